// The index of a pupil's appraisals in one service on the school of the averages: the columns the
// template shows, the evolution rows and flags by scheme, the annual appraisal, the masking of other
// teachers' appraisals (never for the class's head teacher) and no row without a service.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "marks/fiche/IndexAppreciationsEleve.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

class IndexAppreciations_ : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        // The class's template: columns 1 and 2 shown of 3, the evolution entered by hand.
        ASSERT_TRUE(BulletinsCreer("MODELE"));
        modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 3;
        b.Professeurs[0].Affichee = 1;
        b.Professeurs[1].Affichee = 1;
        b.Professeurs[2].Affichee = 0;
        b.Evolution = 1;
        b.ReferenceEvolution = 0;
        ASSERT_TRUE(BulletinModifier(b));
        for (uint32_t p : {kPeriodeT1, kPeriodeT2, kPeriodeT3, kPeriodeS1, kPeriodeS2}) IaLier(p, modele);
        for (int genre : {1, 2, 3}) ASSERT_TRUE(CreerAppreciation(A, classe, FR, genre, kPeriodeT1, "T1 " + std::to_string(genre)));
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 2, kPeriodeT2, "T2 2"));
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 8, kPeriodeT2, "+"));
        ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, kPeriodeT1, "B"));
        ASSERT_TRUE(NiveauxCreer("NIVEAU DE L'INDEX", true));
        const uint32_t niveau = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
        ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, niveau, FR, "Bonne année."));
    }
    void TearDown() override {
        LibererIndexAppreciationsEleve();
        essai::EcoleDesMoyennes::TearDown();
    }
    void IaLier(uint32_t periode, uint32_t bulletin) {
        if (!RelationsPeriodeClasseTrouver(classe, periode)) return;
        // Unchanged answers False; a period outside the class's scheme keeps no template.
        ModifierBulletinRelationPeriodeClasse(bulletin);
    }
    void IaConstruire(uint32_t service) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ConstruireIndexAppreciationsEleve({true, service, A});
    }
    static std::vector<std::string> IaLignes() {
        std::vector<std::string> v;
        for (const ElementIndexAppreciations& e : ElementsIndexAppreciations())
            v.push_back(std::to_string(e.Periode) + "/" + std::to_string(e.Colonne));
        return v;
    }

    uint32_t modele = 0;
    essai::ConnexionNotes connexion_;
};

TEST_F(IndexAppreciations_, ColonnesEvolutionsEtAnnuelleParGenre) {
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        // A's French appraisals of the case: (kind, period).
        std::vector<std::pair<int32_t, uint32_t>> Appreciations;
        std::vector<std::string> Lignes;
        std::array<uint8_t, 3> Evolution;
    } cas[] = {
        // Column 3 is not shown; the evolution rows since the second period shows the evolution.
        {"trimesters",
         1,
         {{1, kPeriodeT1}, {2, kPeriodeT1}, {3, kPeriodeT1}, {2, kPeriodeT2}, {8, kPeriodeT2}},
         {"1/1", "1/2", "2/0", "2/2", "10/4"},
         {1, 1, 1}},
        {"semesters", 2, {{3, kPeriodeS1}, {1, kPeriodeS2}, {8, kPeriodeS2}}, {"5/0", "5/1", "10/4"}, {1, 1, 0}},
        // The year alone has no evolution flag: no evolution row.
        {"the year", 3, {{1, kPeriodeAnnee}, {8, kPeriodeAnnee}}, {"6/1", "10/4"}, {0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        CreerRelationsPeriodeClassePourClasse(classe);
        for (uint32_t p : {kPeriodeT1, kPeriodeT2, kPeriodeT3, kPeriodeS1, kPeriodeS2, kPeriodeAnnee}) IaLier(p, modele);
        SupprimerAppreciationsEleve(A);
        for (const auto& [genre, periode] : c.Appreciations)
            ASSERT_TRUE(CreerAppreciation(A, classe, FR, genre, periode, "texte"));
        IaConstruire(FR);
        EXPECT_EQ(IaLignes(), c.Lignes);
        EXPECT_EQ(IndexAppreciations.EvolutionAffichee, c.Evolution);
        EXPECT_EQ(IndexAppreciations.Professeur, p1);
    }
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    SupprimerAppreciationsEleve(A);
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 2, kPeriodeT2, "T2 2"));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, kPeriodeT2, "B"));
    // The record found is the appraisal's.
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
    IaConstruire(FR);
    const ElementIndexAppreciations* e = TrouverElementIndexAppreciations(kPeriodeT2, 2);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAppreciations().Table(), e->Appreciation));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "T2 2");
}

// Only the second period showing the evolution: the first's flag stays; none of the later periods
// showing it clears the first's too.
TEST_F(IndexAppreciations_, EvolutionSelonLesPeriodesSuivantes) {
    ASSERT_TRUE(BulletinsCreer("SANS"));
    const uint32_t sans = NumeroCourant(UniteBulletins());
    Bulletin s = BulletinCourant();
    s.NombreRubriquesProfesseurs = 1;
    s.Professeurs[0].Affichee = 1;
    s.Evolution = 0;
    ASSERT_TRUE(BulletinModifier(s));
    IaLier(kPeriodeT2, sans);
    IaLier(kPeriodeT3, sans);
    IaConstruire(FR);
    EXPECT_EQ(IndexAppreciations.EvolutionAffichee, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(IaLignes(), (std::vector<std::string>{"1/1", "1/2", "10/4"})) << "T2's column 2 is not shown";
    IaLier(kPeriodeT3, modele);
    IaConstruire(FR);
    EXPECT_EQ(IndexAppreciations.EvolutionAffichee, (std::array<uint8_t, 3>{1, 0, 1}));
    EXPECT_EQ(IaLignes(), (std::vector<std::string>{"1/1", "1/2", "2/0", "10/4"}));
}

TEST_F(IndexAppreciations_, MasquageEtSansService) {
    // P2 teaches Latin, not French; his profile does not let him read the others' appraisals
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_EQ(AutorisationProfVoirAppreciationsAutresProfs(p2, false), 0);
    struct Cas {
        const char* Nom;
        bool Professeur;
        bool Principal;
        bool Masquer;
    } cas[] = {
        {"the secretary", false, false, false},
        {"another teacher without the right", true, false, true},
        {"that teacher as the class's head teacher", true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasse(c.Principal ? p2 : 0));
        ASSERT_TRUE(c.Professeur ? connexion_.ConnecterProfesseur(p2) : connexion_.Connecter(essai::kSecretaire));
        IaConstruire(FR);
        EXPECT_EQ(IndexAppreciations.Masquer, c.Masquer);
    }
    ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    IaConstruire(0);
    EXPECT_TRUE(ElementsIndexAppreciations().empty());
    EXPECT_EQ(IndexAppreciations.Professeur, 0u);
    EXPECT_EQ(IndexAppreciations.AutreProfesseur, 0u);
    // Without the screen's pupil list nothing is built.
    IaConstruire(FR);
    ASSERT_FALSE(ElementsIndexAppreciations().empty());
    LibererIndexAppreciationsEleve();
    ConstruireIndexAppreciationsEleve({false, FR, A});
    EXPECT_TRUE(ElementsIndexAppreciations().empty());
}

} // namespace
