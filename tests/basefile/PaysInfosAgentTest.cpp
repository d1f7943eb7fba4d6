// A staff member's country, set by its order as the station carrying it out does, outlives the
// base: it comes back after reopening the base's table files without a save, after a save, and in a
// whole-base file; a country deleted meanwhile comes back as none.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "basefile/EssaiBaseDisque.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlOrdresInfosAgent.h"
#include "tables/personnes/TvlPays.h"

using namespace tvl;

namespace {

class PaysInfosAgent : public essai::BaseSurDisque {
protected:
    void SetUp() override {
        PreparerCoquille();
        CoquilleDonnees.AfficherMessage = [](const std::string& t, const std::string&) { ADD_FAILURE() << t; };
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
    }
    static uint32_t Pays(const std::string& nom) {
        TPositionSauvee p(UnitePays().Table());
        return PaysTrouverParNom(nom) ? StockageNumeroRecordCourant(UnitePays().Table()) : 0;
    }
    // The country of the details of that ident, by name ("" for none).
    static std::string PaysDe(uint32_t ident) {
        if (!InfosAgentsTrouverParIdent(ident)) return "?";
        const uint32_t pays = InfosAgentCourant().Pays;
        if (pays == 0) return "";
        TPositionSauvee p(UnitePays().Table());
        return StockageAllerAuRecord(UnitePays().Table(), pays) ? PaysCourant().Nom.Texte() : "?";
    }
    static void DonnerPays(uint32_t ident, uint32_t pays) {
        TOrdreModifierPaysInfosAgent ordre{TVierge{}};
        ordre.SetCardinal(0, ident);
        ordre.SetCardinal(1, pays);
        std::unique_ptr<TErreur> e(ordre.Executer());
        ASSERT_EQ(e, nullptr) << e->GetMessage();
    }
};

TEST_F(PaysInfosAgent, GardeApresReouvertureEtEnregistrement) {
    choix = Chemin("b.TVL");
    ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    // Countries created before and after the details, so that record numbers and idents differ.
    ASSERT_TRUE(CreerPays("ITA", "Italie", "Italienne"));
    ASSERT_TRUE(CreerInfosAgent("a@exemple.fr", TLogin::Coder("AAAAA", ""), TMotDePasse::Coder("secret", ""), false));
    const uint32_t a = InfosAgentCourant().Ident;
    ASSERT_TRUE(CreerInfosAgent("b@exemple.fr", TLogin::Coder("BBBBB", ""), TMotDePasse::Coder("secret", ""), false));
    const uint32_t b = InfosAgentCourant().Ident;
    ASSERT_TRUE(CreerPays("ESP", "Espagne", "Espagnole"));
    DonnerPays(a, Pays("Espagne"));
    DonnerPays(b, Pays("Italie"));
    ASSERT_EQ(PaysDe(a), "Espagne");

    FermerBase(); // not saved: the journal wrote the changed records to the table files
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(PaysDe(a), "Espagne");
    EXPECT_EQ(PaysDe(b), "Italie");

    // The Italian country deleted: its member comes back without a country.
    ASSERT_TRUE(PaysTrouverParNom("Italie"));
    SupprimerPays();
    EnregistrerBase(0);
    FermerBase();
    ASSERT_TRUE(OuvrirBase(Chemin("b.TVL"), false));
    EXPECT_EQ(PaysDe(a), "Espagne");
    EXPECT_EQ(PaysDe(b), "");

    // The whole-base file keeps it too: opening it converts it under a new name.
    ASSERT_TRUE(EnregistrerFichierBase(Chemin("unique.TVL"), true));
    FermerBase();
    choix = Chemin("converti.TVL");
    OuvrirBase(Chemin("unique.TVL"), false);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(PaysDe(a), "Espagne");
    EXPECT_EQ(PaysDe(b), "");
}

} // namespace
