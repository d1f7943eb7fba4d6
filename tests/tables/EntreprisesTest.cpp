// Companies and internship masters: the old address split, the old layout read in a base before
// 9, the address orders and their errors, the deletion of unused companies, the masters' logins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlOrdresEntreprise.h"

using namespace tvl;

namespace {

using essai::Disque;

// Each test runs on a freshly prepared base with the tables defined, and TearDown undoes that
// set-up. The tests rely on a current record per table: creating or moving selects it, and the
// modify and read calls without a record number act on it.
class Entreprises : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        // VersionFichierLu is global, so it is reset here as well: a test that stops early cannot
        // pass an old version on to the next one.
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    // The new company is left as the current record, which is how its number is obtained. EXPECT
    // does not stop a failed creation, so the number would then be that of whatever record is
    // current.
    static uint32_t Creer(const std::string& nom) {
        EXPECT_TRUE(CreerEntreprise(nom));
        return StockageNumeroRecordCourant(UniteEntreprises().Table());
    }
};

TEST(DecoupageAdresse, CasDesAnciennesAdresses) {
    // 31 + 1 + 16 = 48 characters, with the space as the 32nd: the cut falls on it and the space
    // is dropped from both lines.
    const std::string quarante8 = std::string(31, 'a') + " " + std::string(16, 'b');
    struct Cas {
        std::string P1, P2, L1, L2, L3, L4;
    } cas[] = {
        {quarante8, "", std::string(31, 'a'), std::string(16, 'b'), "", ""},
        {"12 rue", "des Lilas", "12 ruedes Lilas", "", "", ""}, // joined with no separator
        {"", "", "", "", "", ""},
        {std::string(40, 'x'), "", std::string(32, 'x'), std::string(8, 'x'), "", ""}, // no space: cut at 32
        {std::string(50, 'a'), std::string(50, 'b'), std::string(32, 'a'), std::string(18, 'a') + std::string(14, 'b'),
         std::string(32, 'b'), std::string(4, 'b')},
    };
    for (const Cas& c : cas) {
        std::string l[4];
        DecouperAncienneAdresse(c.P1, c.P2, l);
        EXPECT_EQ(l[0], c.L1) << c.P1;
        EXPECT_EQ(l[1], c.L2) << c.P1;
        EXPECT_EQ(l[2], c.L3) << c.P1;
        EXPECT_EQ(l[3], c.L4) << c.P1;
    }
}

TEST_F(Entreprises, AncienneDispositionPuisCourante) {
    // The version is set only around the load, so that the 200-byte record is read with the old
    // layout.
    VersionFichierLu = {8, 0, 0, 0};
    const std::vector<uint8_t> ancien = Disque(200)
                                            .U32(0, 7)
                                            .Chaine(4, "Garage Martin")
                                            .Chaine(55, std::string(31, 'a') + " " + std::string(16, 'b'))
                                            .Chaine(157, "69003")
                                            .Chaine(168, "Lyon");
    FluxBaseMemoire flux(ancien);
    UniteEntreprises().Charger(flux, 1);
    VersionFichierLu = VersionFichier{};
    FluxBaseMemoire sortie;
    UniteEntreprises().Enregistrer(sortie, nullptr);
    // The two old address fields of 51 bytes become four lines of 33 (a length byte and 32
    // characters). The postcode therefore moves from 157 to 55 + 4 * 33 = 187, and the town by the
    // same 30 bytes, from 168 to 198.
    const std::vector<uint8_t> attendu = Disque(236)
                                             .U32(0, 7)
                                             .Chaine(4, "Garage Martin")
                                             .Chaine(55, std::string(31, 'a'))
                                             .Chaine(88, std::string(16, 'b'))
                                             .Chaine(187, "69003")
                                             .Chaine(198, "Lyon");
    EXPECT_EQ(sortie.Octets(), attendu);
}

TEST_F(Entreprises, OrdresDAdresse) {
    // Overlong text is cut, not refused: 60 characters become 50 here, and the 40 of the address
    // line below become 32.
    const uint32_t e = Creer(std::string(60, 'n'));
    EXPECT_EQ(RecupererRaisonSocialeEntreprise().size(), 50u);
    ASSERT_TRUE(ModifierAdresse2Entreprise(std::string(40, 'r')));
    EXPECT_EQ(RecupererAdresse2EntrepriseDe(e), std::string(32, 'r'));
    EXPECT_EQ(RecupererAdresse2EntrepriseDe(0), "");
    auto* ordre = new TOrdreModifierAdresse1Entreprise(e, "x");
    // Slot 0 holds the company's Ident. Overwriting it with 999, which no company has, makes the
    // order fail when it is processed.
    ordre->SetCardinal(0, 999);
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    ASSERT_NE(erreur, nullptr);
    ASSERT_EQ(erreur->NombreFils(), 1);
    // The reason is carried by the single child error, and the comparison includes the message's
    // trailing space.
    EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->GetMessage(), "Impossible de modifier un article inexistant ");
    EXPECT_EQ(RecupererAdresse1EntrepriseDe(e), "");
    // The country only arrives serialised.
    auto* pays = new TOrdreModifierPaysEntreprise(TVierge{});
    // The order takes the Ident, not the record number, hence the conversion.
    pays->SetCardinal(0, EntrepriseIdentDeNumero(e));
    pays->SetCardinal(1, 33);
    std::unique_ptr<TOrdreReseau> garde2(pays);
    EXPECT_EQ(std::unique_ptr<TErreur>(pays->Executer()), nullptr); // as the receiving station does
    ASSERT_TRUE(StockageAllerAuRecord(UniteEntreprises().Table(), e));
    EXPECT_EQ(EntrepriseCourante().Pays, 33u);
}

TEST_F(Entreprises, SuppressionDesInutilisees) {
    SupprimerEntreprisesNonUtilisees(); // none: nothing happens
    const uint32_t tenue = Creer("Tenue");
    Creer("Libre");
    Creer("Libre"); // two companies may share a name
    ASSERT_TRUE(CreerMaitreDeStage("Dupont", "Jean"));
    ASSERT_TRUE(ModifierEntrepriseMaitreDeStage(tenue));
    // The refusal must leave the master's link to "Tenue" intact, since that link alone keeps the
    // company from the deletion below.
    EXPECT_FALSE(ModifierEntrepriseMaitreDeStage(77)) << "an unknown company";
    EXPECT_TRUE(ExisteEntrepriseNonUtilisee());
    SupprimerEntreprisesNonUtilisees();
    EXPECT_EQ(EntreprisesCompter(), 1u);
    EXPECT_EQ(RecupererRaisonSocialeEntrepriseDe(tenue), "Tenue");
    EXPECT_FALSE(ExisteEntrepriseNonUtilisee());
}

TEST_F(Entreprises, LoginsDesMaitres) {
    ASSERT_TRUE(CreerMaitreDeStage("Dupont", "Jean"));
    ASSERT_TRUE(CreerMaitreDeStage("Martin", "Paul"));
    EXPECT_FALSE(CreerMaitreDeStage("DUPONT", "jean")) << "name and first names are unique";
    EXPECT_FALSE(ModifierLoginMaitreDeStage(" abcd ")) << "under 5 characters once trimmed";
    // The refused duplicate left Martin current, so the login goes to him. It is trimmed and put
    // in upper case.
    ASSERT_TRUE(ModifierLoginMaitreDeStage(" martinp "));
    EXPECT_EQ(RecupererLoginMaitreDeStage(), "MARTINP");
    EXPECT_NE(MaitreDeStageCourant().LoginCrypte.Texte(), "MARTINP") << "stored coded";
    uint32_t entreprise = 0;
    ASSERT_TRUE(MaitresDeStageTrouverParNomPrenoms("Dupont", "Jean", entreprise));
    EXPECT_EQ(RecupererNomMaitreDeStage(), "Martin") << "the position is kept";
    ASSERT_TRUE(StockageAllerAuRecord(UniteMaitresDeStage().Table(), 1));
    // Dupont must be current here: on Martin's own record the refusal below would not prove that
    // logins are unique across masters. "MartinP" has 7 characters, so length is not the cause.
    ASSERT_EQ(RecupererNomMaitreDeStage(), "Dupont");
    EXPECT_FALSE(ModifierLoginMaitreDeStage("MartinP")) << "another master has it";
}

} // namespace
