// The marks grid's work tables over the school of the averages: the grid shows the marks model's
// own averages, ranks and counts, the cells a pupil's membership rules out, and the marks the
// rules set aside in parentheses.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "marks/saisie/CopieTableauNotes.h"
#include "marks/saisie/TvlAffNote.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace essai {
namespace {

using namespace tvl;

class GrilleEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        GrilleNotesCourante = &grille;
    }
    void TearDown() override {
        LibererGrilleNotes();
        GrilleNotesCourante = nullptr;
        EcoleDesMoyennes::TearDown();
    }
    void Construire(uint32_t service, bool chrono = false) { ConstruireGrilleNotes(3, service, LongSet(), false, chrono); }
    const LigneEleveGrille* Ligne(uint32_t eleve) {
        for (size_t i = 0; i < grille.Lignes.size(); ++i)
            if (grille.Lignes[i].Eleve == eleve) {
                grille.LigneCourante = i;
                return &grille.Lignes[i];
            }
        return nullptr;
    }
    GrilleNotes grille;
};

// FR in T1, against the hand-worked table: A 13.83 (raw 14.40), B 11.60 (9.25), C 15.00; the class
// 13.48 (raw 12.88); ranks 2, 3, 1; D arrives in T2 and has no row.
TEST_F(GrilleEcole, MoyennesRangsEtBonusDuTableauALaMain) {
    Construire(FR);
    ASSERT_EQ(grille.Lignes.size(), 3u);
    EXPECT_EQ(Ligne(D), nullptr);
    struct Attendu {
        uint32_t eleve;
        const char *nette, *brute, *bonus;
        int32_t rang;
    };
    for (const Attendu& a : {Attendu{A, "13,83", "14,40", "-1,50", 2}, Attendu{B, "11,60", "9,25", "2,00", 3},
                             Attendu{C, "15,00", "15,00", "", 1}}) {
        const LigneEleveGrille* l = Ligne(a.eleve);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(TexteMoyenneNetteLigne(grille), a.nette);
        EXPECT_EQ(TexteMoyenneBruteLigne(grille), a.brute);
        EXPECT_EQ(TexteBonusLigne(*l), a.bonus);
        EXPECT_EQ(l->Rang, a.rang);
    }
    EXPECT_EQ(TexteMoyenneNetteClasse(grille), "13,48");
    EXPECT_EQ(TexteMoyenneBruteClasse(grille), "12,88");
    EXPECT_TRUE(grille.BonusApplicable);
    ASSERT_EQ(grille.Colonnes.size(), 4u);
    // Marks at or above 10 on /20: A 12, 30/40, 16, 14 -> 4; B 8, 20/40, 9 -> 1; C 15 -> 1.
    EXPECT_EQ(Ligne(A)->NombreNotes, 4);
    EXPECT_EQ(Ligne(B)->NombreNotes, 1);
    // The display order on the net average: C, A, B.
    grille.ColonneTri = 4;
    CalculerClesTriGrilleNotes();
    ASSERT_EQ(grille.Ordre.size(), 3u);
    EXPECT_EQ(grille.Lignes[grille.Ordre[0]].Eleve, C);
    EXPECT_EQ(grille.Lignes[grille.Ordre[2]].Eleve, B);
    // A period-average column keeps name order.
    grille.ColonneTri = 7;
    CalculerClesTriGrilleNotes();
    EXPECT_EQ(grille.Lignes[grille.Ordre[0]].Eleve, A);
    EXPECT_EQ(grille.Lignes[grille.Ordre[1]].Eleve, B);
}

// A pupil who joined the class after a test: its cell does not apply (state 2); the other cells
// of the row do.
TEST_F(GrilleEcole, DevoirAvantLArriveeDUnEleve) {
    Test(FR, 2, 45995);
    Periode(2);
    Construire(FR, true);
    const LigneEleveGrille* d = Ligne(D);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(grille.Colonnes.size(), 2u);
    EXPECT_EQ(grille.Colonnes[0].Date, 45995);  // chronological: the oldest first
    EXPECT_EQ(d->Etats[0], ecHorsClasse);
    EXPECT_EQ(d->Notes[0], kNoteSansValeurEncore);
    EXPECT_EQ(d->Etats[1], ecApplicable);
    EXPECT_EQ(d->Notes[1], EmN(16));
    EXPECT_EQ(Ligne(A)->Etats[0], ecApplicable);
    EXPECT_EQ(Ligne(A)->Notes[0], kNoteSansValeur);
    // Newest first otherwise.
    Construire(FR, false);
    EXPECT_EQ(grille.Colonnes[1].Date, 45995);
}

// Parentheses: a bonus test's mark at most half its scale, and with best weight 0 the best mark.
TEST_F(GrilleEcole, NotesEntreParentheses) {
    Construire(FR);
    size_t bonus = 99, premier = 99;
    for (size_t i = 0; i < grille.Colonnes.size(); ++i) {
        if (grille.Colonnes[i].Bonus) bonus = i;
        if (!grille.Colonnes[i].Bonus && !grille.Colonnes[i].Facultatif && grille.Colonnes[i].Bareme == kNoteVingt) premier = i;
    }
    ASSERT_NE(bonus, 99u);
    ASSERT_NE(premier, 99u);
    // B was absent from the bonus test: 8 there now
    ASSERT_TRUE(NotesDEleveChercher(grille.Colonnes[bonus].Devoir, B));
    ASSERT_TRUE(NoteDEleveModifierValeur(EmN(8), true));
    Construire(FR);
    Ligne(B);
    EXPECT_EQ(TexteNoteCellule(bonus, grille), "(8,00)");
    EXPECT_EQ(TexteNoteCellule(premier, grille), "8,00");
    Ligne(A);
    EXPECT_EQ(TexteNoteCellule(bonus, grille), "14,00");

    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    ASSERT_TRUE(ModifierCoefficientNoteHauteRelationPeriodeService(0));
    Construire(FR);
    const LigneEleveGrille* c = Ligne(C);
    ASSERT_GT(c->MeilleureNote, 0);
    EXPECT_EQ(TexteNoteCellule(size_t(c->MeilleureNote - 1), grille), "(15,00)");
}

TEST_F(GrilleEcole, SansServiceRienNEstConstruit) {
    Construire(FR);
    ASSERT_FALSE(grille.Lignes.empty());
    Construire(0);
    EXPECT_TRUE(grille.Lignes.empty());
    EXPECT_TRUE(grille.Colonnes.empty());
    EXPECT_EQ(grille.Service, 0u);
}

// Over the year, a test column counts only marks above 10 when the link of the test's own period
// says so, whatever the year's link says: a mark of 10 is then in parentheses, in that column only.
TEST_F(GrilleEcole, AnneeNotesSupA10SelonLaPeriodeDuDevoir) {
    struct Cas {
        const char* nom;
        uint32_t periodeMarquee;
        bool t1, t2;
    };
    const Cas cas[] = {{"T2 marked", 2, false, true}, {"the year marked only", kPeriodeAnnee, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (uint32_t p : {1u, 2u, 3u, kPeriodeAnnee})
            if (ChercherRelationPeriodeService(p, FR)) {
                ASSERT_TRUE(ModifierUniquementNotesSupA10RelationPeriodeService(p == c.periodeMarquee));
            }
        // the year, every period's tests shown
        ChoisirPeriodeCalcul(1, kPeriodeAnnee);
        AffichagePeriodes.GenreSelection = 1;
        RecalculerSelection();
        Construire(FR);
        ASSERT_TRUE(grille.ModeAnnee);
        size_t t1 = 99, t2 = 99;
        for (size_t i = 0; i < grille.Colonnes.size(); ++i) {
            const ColonneDevoirGrille& col = grille.Colonnes[i];
            if (col.Date == kEmT2) t2 = i;
            if (col.Date == kEmT1 && !col.Bonus && !col.Facultatif && col.Bareme == kNoteVingt) t1 = i;
        }
        ASSERT_NE(t1, 99u);
        ASSERT_NE(t2, 99u);
        EXPECT_EQ(grille.Colonnes[t1].SupA10, c.t1);
        EXPECT_EQ(grille.Colonnes[t2].SupA10, c.t2);
        // A has 10 in the T2 test and 12 in the T1 one; B has 8 in the T1 one
        Ligne(A);
        EXPECT_EQ(TexteNoteCellule(t2, grille), c.t2 ? "(10,00)" : "10,00");
        Ligne(B);
        EXPECT_EQ(TexteNoteCellule(t1, grille), c.t1 ? "(8,00)" : "8,00");
    }
}

// The grid's text for the clipboard, byte for byte against texts written by hand: tab-separated
// cells, CR LF line ends, codes as their labels, empty marks as empty cells.
TEST_F(GrilleEcole, CopieOctetParOctet) {
    struct Attendu {
        const char* Nom;
        uint32_t Service;
        std::array<bool, 3> Periodes;
        bool Semestres;
        std::string Texte;
    };
    const Attendu cas[] = {
        // four tests of one day, F2 out of 40 with coefficient 2; A's, B's and C's averages those of
        // the grid's own tests; F3 and F4 unmarked for C: empty cells
        {"francais, T1 affiche", FR, {true, false, false}, false,
         "\tMoyenne\tMoyenne brute\tMoy. T1\t20/10\t20/10\t20/10\t20/10\r\n"
         "\t\t\t\tFrancais\tFrancais\tFrancais\tFrancais\r\n"
         "\t\t\t\t01,00\t02,00\t01,00\t01,00\r\n"
         "A\t13,83\t14,40\t\t12,00\t30,00\t16,00\t14,00\r\n"
         "B\t11,60\t9,25\t\t08,00\t20,00\t09,00\tAbs\r\n"
         "C\t15,00\t15,00\t\t15,00\tAbs\t\t\r\n"},
        // the sub-service columns Ecrit (coefficient 2) and Oral (1) before the tests, each test
        // under its sub-subject; A's Ecrit (10 + 32/40 brought to /20) / 2 = 13.00
        {"maths, sous-services, semestres", MA, {true, true, false}, true,
         "\tMoyenne\tMoyenne brute\tMoy. S1\tMoy. S2\tMoyenne sous service\tMoyenne sous service\t20/10\t20/10\t20/10\r\n"
         "\t\t\t\t\tEcrit - PREMIER P.\tOral - PREMIER P.\tEcrit\tEcrit\tOral\r\n"
         "\t\t\t\t\t02,00\t01,00\t01,00\t01,00\t01,00\r\n"
         "A\t13,33\t14,00\t\t\t13,00\t14,00\t10,00\t32,00\t14,00\r\n"
         "B\t10,67\t10,00\t\t\t12,00\t8,00\t12,00\tAbs\t08,00\r\n"
         "C\t13,00\t12,67\t\t\t13,00\t\t14,00\t24,00\t\r\n"},
    };
    for (const Attendu& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConstruireGrilleNotes(3, c.Service, LongSet(), false, true);
        const std::optional<std::string> t = TexteTableauNotes(grille, c.Periodes, c.Semestres);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, c.Texte);
    }
}

// No service, or no pupil: nothing to copy.
TEST_F(GrilleEcole, CopieRienSansServiceNiEleve) {
    EXPECT_FALSE(TexteTableauNotes(GrilleNotes{}, {true, true, true}, false).has_value());
    ConstruireGrilleNotes(3, FR, LongSet(), false, true);
    grille.Lignes.clear();
    grille.Ordre.clear();
    EXPECT_FALSE(TexteTableauNotes(grille, {true, true, true}, false).has_value());
}

} // namespace
} // namespace essai
