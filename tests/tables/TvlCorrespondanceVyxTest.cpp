// The correspondences of the timetable import: their 64-byte records, the search and the unique
// key on the names, and the entries that go with a deleted teacher, subject, class or group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OctetsHex.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

using essai::Disque;

class CorrespondancesVyx_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    // Every entry as "kind:name/second>entity", in ident order.
    static std::string Entrees() {
        std::string s;
        UniteCorrespondancesVyx().Parcourir(1, [&] {
            const CorrespondanceVyx& c = CorrespondanceVyxCourante();
            s += (s.empty() ? "" : " ") + std::to_string(c.Genre) + ":" + c.Nom.Texte() + "/" + c.Second.Texte() + ">" +
                 std::to_string(c.Entite);
            return false;
        });
        return s;
    }
};

// Two records out of ident order are read and written back in ident order; the padding is not
// kept, and the counter rises to the highest ident read.
TEST_F(CorrespondancesVyx_, OctetsDuDisque) {
    const std::vector<uint8_t> prof = Disque(64).U32(0, 9).U32(4, 0x01020304).Chaine(8, "MARTIN").Chaine(34, "Jean").Octet(60, 1);
    const std::vector<uint8_t> matiere =
        Disque(64).U32(0, 4).U32(4, 12).Chaine(8, "MATHEMATIQUES ET SCIENCES").Chaine(34, "MATHS").Octet(60, 0);
    EXPECT_EQ(essai::Hex("09000000 04030201 064d415254494e") , std::vector<uint8_t>(prof.begin(), prof.begin() + 15));
    std::vector<uint8_t> lu = prof;
    lu.insert(lu.end(), matiere.begin(), matiere.end());
    lu[62] = 0x55; // padding
    FluxBaseMemoire flux(lu);
    CorrespondancesVyxCharger(flux, 2);
    ASSERT_EQ(CorrespondancesVyxNombre(), 2u);
    EXPECT_EQ(Entrees(), "0:MATHEMATIQUES ET SCIENCES/MATHS>12 1:MARTIN/Jean>16909060");
    FluxBaseMemoire sortie;
    CorrespondancesVyxEnregistrer(sortie, nullptr);
    std::vector<uint8_t> attendu = matiere;
    attendu.insert(attendu.end(), prof.begin(), prof.end());
    EXPECT_EQ(sortie.Octets(), attendu);
    EXPECT_EQ(CorrespondancesVyxTailleFichier(), 128u);
    EXPECT_EQ(UniteParTag(".COR"), &UniteCorrespondancesVyx());
    EXPECT_EQ(UniteCorrespondancesVyx().TailleBase(), 64u);

    CorrespondancesVyxAjusterDernierIdent();
    ASSERT_TRUE(CreerCorrespondance(5, "DURAND", "", kCorrespondanceClasse));
    EXPECT_EQ(CorrespondanceVyxCourante().Ident, 10u);
}

// A table cut short refuses the load and keeps nothing.
TEST_F(CorrespondancesVyx_, FichierTronqueRefuse) {
    std::vector<uint8_t> un = Disque(64).U32(0, 1).Chaine(8, "X").Octet(60, 2);
    un.insert(un.end(), un.begin(), un.end() - 1);
    FluxBaseMemoire flux(un);
    EXPECT_THROW(CorrespondancesVyxCharger(flux, 2), EChargementBase);
    EXPECT_EQ(CorrespondancesVyxNombre(), 0u);
}

// The search cuts both names to 25 and ignores case; the kind is part of the key; a pair already
// there is refused, the older entry kept and the counter given back.
TEST_F(CorrespondancesVyx_, RechercheEtCleUnique) {
    const std::string long25 = "DE LA TOUR D'AUVERGNE-LAU";
    essai::Journal journal;
    essai::Journal::Observee = &UniteCorrespondancesVyx();
    ASSERT_TRUE(CreerCorrespondance(3, long25 + "RAGAIS", "Marie-Christine-Sophie-Anne", kCorrespondanceProfesseur));
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 M D1 |") << "a creation is journalled without a key";
    EXPECT_EQ(CorrespondanceVyxCourante().Nom.Texte(), long25);
    EXPECT_EQ(CorrespondanceVyxCourante().Second.Texte(), "Marie-Christine-Sophie-An");
    ASSERT_TRUE(CreerCorrespondance(8, "6A", "", kCorrespondanceClasse));
    ASSERT_TRUE(CreerCorrespondance(9, "6A", "", kCorrespondanceGroupe));

    struct {
        std::string Nom, Second;
        uint8_t Genre;
        std::optional<uint32_t> Attendu;
    } cas[] = {
        {long25 + "X", "Marie-Christine-Sophie-Anne-Y", kCorrespondanceProfesseur, 3u},
        {"de la tour d'auvergne-lau", "MARIE-CHRISTINE-SOPHIE-AN", kCorrespondanceProfesseur, 3u},
        {long25, "Marie", kCorrespondanceProfesseur, std::nullopt},
        {long25, "Marie-Christine-Sophie-An", kCorrespondanceMatiere, std::nullopt},
        {"6A", "", kCorrespondanceClasse, 8u},
        {"6A", "", kCorrespondanceGroupe, 9u},
        {"6B", "", kCorrespondanceClasse, std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(ChercherCorrespondanceVyx(c.Nom, c.Second, c.Genre), c.Attendu) << c.Nom << "/" << c.Second;

    EXPECT_FALSE(CreerCorrespondance(4, "6a", "", kCorrespondanceClasse));
    EXPECT_FALSE(CreerCorrespondance(4, long25 + "Z", "Marie-Christine-Sophie-AnZZ", kCorrespondanceProfesseur));
    EXPECT_EQ(ChercherCorrespondanceVyx("6A", "", kCorrespondanceClasse), 8u) << "the older entry stays";
    ASSERT_TRUE(CreerCorrespondance(4, "6B", "", kCorrespondanceClasse));
    EXPECT_EQ(CorrespondanceVyxCourante().Ident, 4u) << "each refusal gave its ident back";
    EXPECT_EQ(CorrespondancesVyxNombre(), 4u);
}

// Deleting a teacher, subject, class or group deletes the entries of its kind that point to it,
// each journalled with its slot key, and leaves the others; its imported names are then unknown.
TEST_F(CorrespondancesVyx_, SuppressionDesEntites) {
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Jean"));
    const uint32_t prof = ProfesseurCourant().Ident;
    ASSERT_TRUE(CreerProfesseur("DURAND", "Paul"));
    const uint32_t autreProf = ProfesseurCourant().Ident;
    ASSERT_TRUE(CreerMatiere("FRANCAIS", "FR", 0, 0, false));
    const uint32_t matiere = MatiereCourante().Ident;
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = ClasseCourante().Ident;
    ASSERT_TRUE(GroupesCreer("LATIN"));
    const uint32_t groupe = GroupeCourant().Ident;

    ASSERT_TRUE(CreerCorrespondance(prof, "MARTIN", "J.", kCorrespondanceProfesseur));
    ASSERT_TRUE(CreerCorrespondance(prof, "MARTIN", "Jean-Luc", kCorrespondanceProfesseur));
    ASSERT_TRUE(CreerCorrespondance(autreProf, "DURANT", "Paul", kCorrespondanceProfesseur));
    ASSERT_TRUE(CreerCorrespondance(matiere, "Lettres", "LET", kCorrespondanceMatiere));
    ASSERT_TRUE(CreerCorrespondance(classe, "6EME A", "", kCorrespondanceClasse));
    ASSERT_TRUE(CreerCorrespondance(groupe, "LAT", "", kCorrespondanceGroupe));
    // the same ident under other kinds: only the deleted entity's kind counts
    ASSERT_TRUE(CreerCorrespondance(prof, "X", "", kCorrespondanceClasse));
    ASSERT_TRUE(CreerCorrespondance(prof, "Y", "", kCorrespondanceGroupe));
    ASSERT_TRUE(CreerCorrespondance(prof, "Z", "", kCorrespondanceMatiere));
    ASSERT_EQ(prof, classe) << "the fixture wants one ident in every table";
    ASSERT_EQ(prof, groupe);
    ASSERT_EQ(prof, matiere);

    std::vector<uint32_t> cles;
    UniteCorrespondancesVyx().Parcourir(1, [&] {
        const CorrespondanceVyx& c = CorrespondanceVyxCourante();
        if (c.Genre == kCorrespondanceProfesseur && c.Entite == prof) cles.push_back(uint32_t(c.CleFichier));
        return false;
    });
    {
        essai::Journal journal;
        ASSERT_TRUE(ProfesseursTrouverParIdent(prof));
        SupprimerProfesseur();
        ASSERT_FALSE(ProfesseursTrouverParIdent(prof));
        for (uint32_t cle : cles)
            EXPECT_NE(journal.Texte().find("S2/" + std::to_string(cle)), std::string::npos) << journal.Texte();
    }
    EXPECT_FALSE(ChercherCorrespondanceVyx("MARTIN", "J.", kCorrespondanceProfesseur));
    EXPECT_EQ(Entrees(), "1:DURANT/Paul>" + std::to_string(autreProf) + " 0:Lettres/LET>1 2:6EME A/>1 3:LAT/>1 2:X/>1 3:Y/>1 0:Z/>1");

    ASSERT_TRUE(MatieresTrouverParIdent(matiere));
    SupprimerMatiere();
    ASSERT_TRUE(ClassesTrouverParIdent(classe));
    SupprimerClasse();
    ASSERT_TRUE(GroupesTrouverParIdent(groupe));
    ASSERT_TRUE(SupprimerGroupeCourant());
    EXPECT_EQ(Entrees(), "1:DURANT/Paul>" + std::to_string(autreProf));
}


// The per-table file takes the same 64 bytes, its key beside; a deletion's record converts nothing.
TEST_F(CorrespondancesVyx_, FichierDeLaTable) {
    const TUniteTable& u = UniteCorrespondancesVyx();
    EXPECT_EQ(u.DispositionDeclaree().Taille, 64u);
    const std::vector<uint8_t> disque = Disque(64).U32(0, 3).U32(4, 8).Chaine(8, "6A").Octet(60, 2);
    CorrespondanceVyx m{};
    ASSERT_TRUE(u.ConvertirDepuisDisque(disque.data(), &m, 77, kOperationCreation));
    EXPECT_EQ(m.CleFichier, 77);
    EXPECT_EQ(m.Nom.Texte(), "6A");
    EXPECT_EQ(m.Genre, kCorrespondanceClasse);
    std::vector<uint8_t> ecrit(64, 0xAA);
    ASSERT_TRUE(u.ConvertirVersDisque(&m, ecrit.data(), 77, kOperationCreation));
    EXPECT_EQ(ecrit, disque);
    CorrespondanceVyx intact{};
    ASSERT_TRUE(u.ConvertirDepuisDisque(disque.data(), &intact, 77, kOperationSuppression));
    EXPECT_EQ(intact.Ident, 0u);
    EXPECT_EQ(intact.Nom.Texte(), "");
}

} // namespace
