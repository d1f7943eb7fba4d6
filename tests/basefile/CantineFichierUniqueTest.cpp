// The canteen's menus outlive a whole-base file: every meal keeps its dishes once the base is
// saved as a single file, closed and reopened.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "basefile/EcritureBase.h"
#include "basefile/EssaiBaseDisque.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "tables/web/TvlCantine.h"

using namespace tvl;

namespace {

class CantineFichierUnique : public essai::BaseSurDisque {
protected:
    void SetUp() override {
        PreparerCoquille();
        CoquilleDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    }
    // Each meal's dishes, kind by kind, keyed by its date.
    static std::map<double, std::string> Menus() {
        std::map<double, std::string> m;
        TTableStockage* t = UniteRepas().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const uint32_t repas = StockageNumeroRecordCourant(t);
            std::string s = RepasCourant().Nom.Texte();
            for (int ligne = 1; ligne <= 6; ++ligne) {
                std::string texte;
                TexteAlimentsDuRepas(repas, PlatDeLigneMenu(ligne), ",", texte);
                s += "|" + texte;
            }
            m[RepasCourant().Date] = s;
            StockageAllerAuRecord(t, repas);
        }
        return m;
    }
};

TEST_F(CantineFichierUnique, UnMoisDeMenusRouvert) {
    choix = Chemin("b.TVL");
    ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    const char* noms[] = {"Carottes", "Poisson", "Riz", "Eau", "Yaourt", "Comt\xE9", "Salade", "R\xF4ti", "P\xE2tes"};
    const uint8_t plats[] = {kPlatEntree, kPlatPrincipal, kPlatAccompagnement, kPlatBoisson, kPlatDessert,
                             kPlatFromage, kPlatEntree, kPlatPrincipal, kPlatAccompagnement};
    std::vector<uint32_t> numeros;
    for (size_t i = 0; i < std::size(noms); ++i) {
        ASSERT_TRUE(CreerAliment(noms[i], plats[i]));
        numeros.push_back(StockageNumeroRecordCourant(UniteAliments().Table()));
    }
    // A month of lunches and dinners, each with its own choice of dishes.
    const double premier = 46419; // 1st of February 2027
    for (int jour = 0; jour < 28; ++jour)
        for (double demi : {0.0, 0.5}) {
            ASSERT_TRUE(CreerRepas("Menu " + std::to_string(jour), demi == 0.0, premier + jour + demi));
            const uint32_t repas = StockageNumeroRecordCourant(UniteRepas().Table());
            LongSet e;
            LongSetInitialiser(e);
            for (size_t i = 0; i < numeros.size(); ++i)
                if ((i + jour + (demi > 0 ? 1 : 0)) % 3 != 0) LongSetAjouter(numeros[i], e);
            CreerRelationsRepasAliments(e, repas);
            LongSetLiberer(e);
        }
    // One dish and one meal gone before the save: none of their links is written.
    ASSERT_TRUE(AlimentsTrouverParNom("Eau"));
    SupprimerAliment();
    ASSERT_TRUE(RepasTrouverParDate(premier + 3.5));
    SupprimerRepas();
    const std::map<double, std::string> avant = Menus();
    ASSERT_EQ(avant.size(), 55u);
    const uint32_t liens = UniteRelationsRepasAliment().Unite.Compter();
    ASSERT_GT(liens, 200u);

    ASSERT_TRUE(EnregistrerFichierBase(Chemin("unique.TVL"), true));
    FermerBase();
    choix = Chemin("converti.TVL");
    OuvrirBase(Chemin("unique.TVL"), false);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(UniteRelationsRepasAliment().Unite.Compter(), liens);
    EXPECT_EQ(Menus(), avant);
    EXPECT_EQ(avant.at(premier + 0.5).substr(0, 10), "Menu 0|Car");

    // The converted base's own files keep them too.
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("converti.TVL"), false));
    EXPECT_EQ(Menus(), avant);
}

} // namespace
