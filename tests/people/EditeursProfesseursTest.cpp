// Les règles des éditeurs de la liste des professeurs, en tables : les identifiants (5 caractères
// au moins après rognage, uniques, en majuscules, codés), les mots de passe (6 au moins, en
// majuscules, codés ; le masque revalidé tel quel ne recode rien), le nom et le prénom, et la
// création sur la ligne de création qui ne crée rien sans nom.
#include <gtest/gtest.h>

#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "foundation/Codage.h"
#include "people/EditeursProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class Editeurs : public ::testing::Test {
public:
    uint32_t martin = 0, durand = 0;
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Durand", "Paul"));
        durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(ModifierLoginProfesseur("PDURAND"));
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    }
    void TearDown() override {
        ImageProfesseurEnSaisie = {};
        FermerBase();
    }
    void AllerA(uint32_t p) { ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p)); }
};

TEST_F(Editeurs, Identifiants) {
    struct Cas {
        const char* saisi;
        bool accepte;
        const char* refus;
        const char* stocke; // l'identifiant lu ensuite
    } cas[] = {
        {"amart", true, "", "AMART"},
        {"  amartin  ", true, "", "AMARTIN"},
        // son propre identifiant revalidé n'est pas un doublon
        {"AMartin", true, "", "AMARTIN"},
        {"abcd", false, "TvlProfesseurLoginTropPetit", "AMARTIN"},
        {"   abcd   ", false, "TvlProfesseurLoginTropPetit", "AMARTIN"},
        {"", false, "TvlProfesseurLoginTropPetit", "AMARTIN"},
        {"pdurand", false, "TvlProfesseurLoginDejaExistant", "AMARTIN"},
        {"PDurand", false, "TvlProfesseurLoginDejaExistant", "AMARTIN"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisi);
        AllerA(martin);
        std::string refus = "x";
        EXPECT_EQ(ValiderLoginProfesseur(c.saisi, refus), c.accepte);
        EXPECT_EQ(refus, c.refus);
        AllerA(martin);
        EXPECT_EQ(LireLoginProfesseurCourant(), c.stocke);
    }
    AllerA(durand);
    EXPECT_EQ(LireLoginProfesseurCourant(), "PDURAND");
}

TEST_F(Editeurs, MotsDePasse) {
    struct Cas {
        const char* saisi;
        bool accepte;
        const char* refus;
        const char* stocke; // en clair, décodé
    } cas[] = {
        {"secret", true, "", "SECRET"},
        {"  abc123  ", true, "", "ABC123"},
        {"court", false, "EcnProfesseurMotDePasseTropCours", "ABC123"},
        {"  cinq  ", false, "EcnProfesseurMotDePasseTropCours", "ABC123"},
        {"", false, "EcnProfesseurMotDePasseTropCours", "ABC123"},
        // le masque que l'éditeur propose, revalidé tel quel, garde le mot de passe
        {"*****", true, "", "ABC123"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisi);
        AllerA(martin);
        std::string refus = "x";
        EXPECT_EQ(ValiderMotDePasseInternetProfesseur(c.saisi, refus), c.accepte);
        EXPECT_EQ(refus, c.refus);
        AllerA(martin);
        EXPECT_EQ(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()), c.stocke);
        // jamais relu en clair, ni par l'éditeur ni par la fiche, la liste et ses impressions
        EXPECT_EQ(MotDePasseInternetAEditer(), kMotDePasseMasque);
        EXPECT_EQ(MotDePasseInternetAffiche(), kMotDePasseMasque);
    }
}

TEST_F(Editeurs, MasqueRevalideSansRecodage) {
    AllerA(martin);
    ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(TCustomCodage::Coder("CACHE1", ""), true));
    AllerA(martin);
    const std::string avant = LireMotDePasseInternetCodeProfesseurCourant();
    EXPECT_EQ(MotDePasseInternetAEditer(), kMotDePasseMasque);
    std::string refus;
    EXPECT_TRUE(ValiderMotDePasseInternetProfesseur(kMotDePasseMasque, refus));
    AllerA(martin);
    EXPECT_EQ(LireMotDePasseInternetCodeProfesseurCourant(), avant);
    EXPECT_EQ(TCustomCodage::Decoder(avant), "CACHE1");
}

TEST_F(Editeurs, NomsPrenomsEtLigneDeCreation) {
    std::string refus;
    const uint32_t avant = ProfesseursCompter();
    struct Cas {
        const char* nom;
        const char* prenom;
        bool creee;
        const char* refus;
    } cas[] = {
        {"Petit", "Lea", true, ""},
        {"  Roux  ", " Tom ", true, ""},
        {"", "Lea", false, "TvlConstNomVide"},
        {"   ", "Lea", false, "TvlConstNomVide"},
        {"petit", "LEA", false, "EcnProfesseurDejaDansListe"},
    };
    uint32_t crees = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ImageProfesseurEnSaisie.Nom = c.nom;
        EXPECT_EQ(ValiderPrenomProfesseur(c.prenom, true, refus), c.creee);
        EXPECT_EQ(refus, c.refus);
        EXPECT_TRUE(ImageProfesseurEnSaisie.Nom.empty());
        crees += c.creee ? 1 : 0;
    }
    EXPECT_EQ(ProfesseursCompter(), avant + crees);
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Roux", "Tom"));
    // renommer en un autre professeur courant est refusé, le nom reste
    AllerA(martin);
    EXPECT_TRUE(ValiderPrenomProfesseur("Paul", false, refus)) << "Martin Paul n'existe pas";
    AllerA(martin);
    EXPECT_FALSE(ValiderNomProfesseur("Durand", refus));
    EXPECT_EQ(refus, "TvlConstNomDejaDansListe");
    AllerA(martin);
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "Martin");
    EXPECT_TRUE(ValiderNomProfesseur("  Martineau ", refus));
    AllerA(martin);
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "Martineau");
    EXPECT_FALSE(ValiderNomProfesseur("  ", refus));
    EXPECT_EQ(refus, "TvlConstNomVide");
}

// Les classes dont il est professeur principal, premier ou second, dans l'ordre des classes de la
// base (celui de leur création), non dans celui de leur rôle ou de leur nom.
TEST_F(Editeurs, ClassesPrincipalesDansLOrdreDesClasses) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t sixieme = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t troisieme = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_LT(sixieme, troisieme);
    ModifierProfsPrincipauxClasse(martin, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), sixieme));
    ModifierProfsPrincipauxClasse(durand, martin);
    EXPECT_EQ(TexteClassesPrincipalesProfesseur(martin), "6A, 3B");
    EXPECT_EQ(TexteClassesPrincipalesProfesseur(durand), "6A");
}

} // namespace
} // namespace tvl
