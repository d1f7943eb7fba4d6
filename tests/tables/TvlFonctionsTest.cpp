/*
 * Checks the functions table: its default records, the fixed ones that cannot be deleted, the
 * positions counted with or without the inspector, and the three ways a file is loaded. Each test
 * starts from an empty table, and defining the table again in mid-test empties it before a reload.
 * The loader's path depends on global state, namely the version read, transfer mode and the table
 * selection, so these are set before the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/personnes/TvlFonctions.h"

using namespace tvl;

namespace {

class Fonctions : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        FonctionsDefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    // Collects the names in the order of the chosen walk. The callback captures nothing: the
    // vector reaches it through the void*, and returning false continues the walk.
    static std::vector<std::string> Noms(bool modifiables) {
        std::vector<std::string> noms;
        auto rappel = [](void* d) {
            static_cast<std::vector<std::string>*>(d)->push_back(FonctionCourante().Nom.Texte());
            return false;
        };
        if (modifiables) FonctionsParcourirModifiables(rappel, &noms);
        else FonctionsParcourirSaufIPR(rappel, &noms);
        return noms;
    }
};

TEST_F(Fonctions, DefautsEtFonctionsFixes) {
    CreerFonctionsParDefaut();
    ASSERT_EQ(FonctionsCompter(), 6u);
    ASSERT_TRUE(FonctionsTrouverParIdent(1));
    EXPECT_EQ(FonctionCourante().Nom.Texte(), "Professeur");
    EXPECT_TRUE(FonctionEstFixe());
    ASSERT_TRUE(FonctionsTrouverParIdent(2));
    EXPECT_EQ(FonctionCourante().Nom.Texte(), "Inspecteur");
    EXPECT_EQ(FonctionsCompterModifiables(), 4u);
    EXPECT_EQ(Noms(true), (std::vector<std::string>{"Assistante sociale", "CPE", "Proviseur", "Surveillant"}));
    // The teacher function is fixed, so it is missing from the modifiable list, but this walk
    // leaves out the inspector alone: 6 - 1 = 5.
    EXPECT_EQ(Noms(false),
              (std::vector<std::string>{"Assistante sociale", "CPE", "Professeur", "Proviseur", "Surveillant"}));
    EXPECT_EQ(FonctionsCompterSaufIPR(), 5u);

    // A fixed function is never deleted, and no command is pushed for it.
    ASSERT_TRUE(FonctionsTrouverParIdent(1));
    essai::Journal journal;
    SupprimerFonction();
    EXPECT_EQ(journal.Texte(), "");
    EXPECT_EQ(FonctionsCompter(), 6u);

    // The four modifiable ones deleted come back with the next default creation.
    for (const char* nom : {"CPE", "Proviseur", "Surveillant", "Assistante sociale"}) {
        // The search makes the function current, and the deletion acts on the current record.
        ASSERT_TRUE(FonctionsTrouverParNom(nom));
        SupprimerFonction();
    }
    ASSERT_EQ(FonctionsCompter(), 2u);
    // Only what is missing is created: the two fixed functions stay and four are added, then a
    // further call adds none.
    CreerFonctionsParDefaut();
    EXPECT_EQ(FonctionsCompter(), 6u);
    CreerFonctionsParDefaut();
    EXPECT_EQ(FonctionsCompter(), 6u);
}

TEST_F(Fonctions, PositionsAvecEtSansInspecteur) {
    // Name order: Adjoint, Bibliothécaire, Inspecteur (3), Professeur.
    CreerFonction("Inspecteur", false);
    CreerFonction("Professeur", false);
    CreerFonction("Adjoint", true);
    CreerFonction("Biblioth\xE9" "caire", true);
    // From a position in the list without the inspector to one in the full list: the inspector is
    // third, so 3 becomes 4.
    const uint32_t avec[][2] = {{1, 1}, {2, 2}, {3, 4}};
    for (const auto& c : avec) EXPECT_EQ(FonctionsPositionAvecIPR(c[0]), c[1]);
    // The opposite way, 4 becomes 3, and the inspector's own position, 3, falls back to the one
    // before it, 2.
    const uint32_t sans[][2] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}};
    for (const auto& c : sans) EXPECT_EQ(FonctionsPositionSansIPR(c[0]), c[1]);
    ASSERT_TRUE(FonctionsTrouverParNom("Inspecteur"));
    ASSERT_TRUE(FonctionsTrouverParNom("Professeur"));
    EXPECT_TRUE(ModifierNomFonction("Enseignant"));
    // "adjoint" differs from the existing "Adjoint" by case alone, and that is not enough to be
    // accepted.
    EXPECT_FALSE(ModifierNomFonction("adjoint")) << "the name index is unique";
    std::string nom;
    NomFonctionDe(RecupererFonctionIPR(), nom);
    EXPECT_EQ(nom, "Inspecteur");
    // Once "Professeur" is renamed, no record answers for the teacher function and the result is
    // 0.
    EXPECT_EQ(RecupererFonctionProfesseur(), 0u);
}

TEST_F(Fonctions, AncienneBaseRemplaceeParLesDefauts) {
    // Two 36-byte records of an older file: consumed unread, the defaults created instead, and
    // the byte after them is where the next table starts.
    std::vector<uint8_t> octets(72, 0x41);
    // A marker after the 2 × 36 = 72 bytes: a load that read too far would move the position past
    // 72.
    octets.push_back(0x99);
    FluxBaseMemoire flux(octets);
    VersionFichierLu = {8, 0, 1, 0};
    FonctionsCharger(flux, 2);
    EXPECT_EQ(flux.Position(), 72u);
    EXPECT_EQ(FonctionsCompter(), 6u);
    // Functions are never merged from a teacher's marks file.
    VersionFichierLu = {9, 0, 1, 6};
    // The six defaults are saved first so that a merge would have something to add; the count of 0
    // then comes from transfer mode.
    FluxBaseMemoire sortie;
    FonctionsEnregistrer(sortie, nullptr);
    FonctionsDefinirTable();
    ModeTransfert = true;
    FonctionsCharger(sortie, 6);
    EXPECT_EQ(FonctionsCompter(), 0u);
}

TEST_F(Fonctions, ImportPartielDUneAncienneBaseLitLesFonctions) {
    // A partial import that chose the table reads an older file's functions as they stand.
    CreerFonctionsParDefaut();
    // A seventh function outside the defaults tells the two paths apart: replacement by the
    // defaults would give 6 and lose this name.
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    FluxBaseMemoire sortie;
    FonctionsEnregistrer(sortie, nullptr);
    FonctionsDefinirTable();
    VersionFichierLu = {8, 0, 1, 0};
    // The version is as old as in the replacement test; selecting table 92 is what makes the
    // loader read the records.
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 92; };
    FonctionsCharger(sortie, 7);
    EXPECT_EQ(sortie.Position(), 7u * 36);
    EXPECT_EQ(FonctionsCompter(), 7u);
    EXPECT_TRUE(FonctionsTrouverParNom("Documentaliste"));
    // The version is global, so the old one is not left in place after the test.
    VersionFichierLu = {9, 0, 1, 6};
}

} // namespace
