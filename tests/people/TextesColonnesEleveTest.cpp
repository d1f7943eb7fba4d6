// Les textes des colonnes de la liste des élèves que les impressions de listes lisent aussi : le
// lieu de naissance précédé du département, les options qui sautent une matière sans libellé, les
// groupes de la dernière classe de l'année.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "people/pupils/ColonnesEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

namespace tvl {
namespace {

class TextesColonnesEleve : public ::testing::Test {
public:
    TProcAfficherMessage ancien;
    uint32_t eleve = 0;
    // la secrétaire, avec les droits du programme
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", 0, 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    }
    void TearDown() override {
        FermerBase();
        ProcAfficherMessage = ancien;
    }
    bool AllerEleve() { return StockageAllerAuRecord(UniteEleves().Table(), eleve); }
    std::string Lire(void (*lecteur)(std::string&)) {
        std::string t = "?";
        EXPECT_TRUE(AllerEleve());
        lecteur(t);
        return t;
    }
    uint32_t Matiere(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0, false));
        return StockageNumeroRecordCourant(UniteMatieres().Table());
    }
};

// La colonne donne le libellé du département, un blanc et celui du lieu, coupés à 33 caractères ;
// les listes de choix des lieux gardent leur forme « lieu (code) ».
TEST_F(TextesColonnesEleve, LieuDeNaissancePrecedeDuDepartement) {
    ASSERT_TRUE(CreerDepartement("Z8", "Haute-Corse"));
    const uint32_t corse = StockageNumeroRecordCourant(UniteDepartements().Table());
    ASSERT_TRUE(CreerDepartement("Z9", "Departement au nom tres long"));
    const uint32_t long_ = StockageNumeroRecordCourant(UniteDepartements().Table());
    struct Cas {
        uint32_t departement;
        const char* lieu;
        const char* colonne;
        const char* choix;
    } cas[] = {
        {corse, "Bastia", "Haute-Corse Bastia", "Bastia (Z8)"},
        {0, "Lyon", "Lyon", "Lyon"},
        {long_, "Saint-Jean", "Departement au nom tres long Sain", "Saint-Jean (Z9)"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(CreerLieu(c.departement, 0, c.lieu)) << c.lieu;
        const uint32_t lieu = StockageNumeroRecordCourant(UniteLieux().Table());
        std::string choix;
        FormaterLieu(choix);
        EXPECT_EQ(choix, c.choix);
        ASSERT_TRUE(AllerEleve());
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::LieuNaissance, lieu));
        EXPECT_EQ(Lire(LireColonneEleveLieu), c.colonne);
        EXPECT_EQ(Lire(LireVilleNaissanceEleve), c.lieu) << "the sort key: the place alone";
    }
    ASSERT_TRUE(AllerEleve());
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::LieuNaissance, 0u));
    EXPECT_EQ(Lire(LireColonneEleveLieu), "");
}

// Une matière sans libellé (la matière vide par défaut) est sautée ; un rang absent arrête la liste.
TEST_F(TextesColonnesEleve, OptionsSautentLaMatiereSansLibelle) {
    uint32_t vide = 0;
    {
        TTableStockage* t = UniteMatieres().Table();
        for (uint32_t p = 1; p <= StockageNombreRecords(t) && vide == 0; ++p)
            if (StockageAllerALaPosition(t, 1, p) && MatiereEstParDefaut()) vide = StockageNumeroRecordCourant(t);
    }
    if (vide == 0) vide = Matiere("", "");
    ASSERT_NE(vide, 0u);
    const uint32_t anglais = Matiere("ANGLAIS", "AGL"), latin = Matiere("LATIN", "LAT"), grec = Matiere("GREC", "GRC");
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, eleve, 1, true, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(vide, eleve, 2, true, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, eleve, 3, true, 1));
    EXPECT_EQ(Lire(LireColonneEleveOptions), "ANGLAIS, LATIN");
    EXPECT_EQ(Lire(LireColonneEleveOption2), "");
    std::string cle;
    ASSERT_TRUE(AllerEleve());
    ASSERT_TRUE(CleTriEleve(NumeroColonneEleve("ColEleveOptions"), cle));
    EXPECT_EQ(cle, "ANGLAIS, LATIN");

    // un autre élève : rangs 1 et 3, le rang 2 manque
    ASSERT_TRUE(CreerEleve("DURAND", "Lou", 0, 39000));
    eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerRelationMatiereEleve(grec, eleve, 1, true, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, eleve, 2, true, 1));
    ASSERT_TRUE(AllerEleve());
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, eleve, 4, true, 1));
    EXPECT_EQ(Lire(LireColonneEleveOptions), "GREC, LATIN");
}

// Un élève qui a changé de classe en cours d'année ne montre que les groupes de sa dernière classe.
TEST_F(TextesColonnesEleve, GroupesDeLaDerniereClasse) {
    const double P = PremiereDateAnneeRelations();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t a = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("6B"));
    const uint32_t b = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerRelationClasseEleve(a, eleve, P, P + 100));
    ASSERT_TRUE(CreerRelationClasseEleve(b, eleve, P + 101, P + 364));
    ASSERT_TRUE(GroupesCreer("LATIN 6A"));
    const uint32_t ga = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupesCreer("GREC 6B"));
    const uint32_t gb = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(eleve, ga, P, P + 100));
    ASSERT_TRUE(GroupeAjouterEleve(eleve, gb, P + 101, P + 364));
    EXPECT_EQ(Lire(LireColonneEleveGroupes), "GREC 6B");
    std::string cle;
    ASSERT_TRUE(AllerEleve());
    ASSERT_TRUE(CleTriEleve(NumeroColonneEleve("ColEleveGroupes"), cle));
    EXPECT_EQ(cle, "GREC 6B");

    // sans classe dans l'année : aucun groupe, rangé en dernier
    ASSERT_TRUE(CreerEleve("DURAND", "Lou", 0, 39000));
    eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(GroupeAjouterEleve(eleve, ga, P, P + 100));
    EXPECT_EQ(Lire(LireColonneEleveGroupes), "");
    ASSERT_TRUE(AllerEleve());
    ASSERT_TRUE(CleTriEleve(NumeroColonneEleve("ColEleveGroupes"), cle));
    EXPECT_EQ(cle, "zzzz");
}

} // namespace
} // namespace tvl
