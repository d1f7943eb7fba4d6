// The pupil absence grid's week grid over the grid model: the roll-call mark of a half-day from its
// lessons' roll calls, the marks prepared for the one shown pupil over the fixture timetable
// (tests/tables/EssaiCours.h), and the grid the wrappers make and move.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../tables/EssaiCours.h"
#include "lessons/TvlGrille.h"
#include "controls/VclPanel.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

TEST(MarqueAppel, DesAppelsDesLeconsDeLaDemiJournee) {
    struct Cas {
        std::vector<bool> Faits;
        uint8_t Marque;
    } cas[] = {
        {{}, 0},                          // no lesson
        {{false}, 0},                     // a lone lesson not called
        {{true}, 4},                      // a lone lesson called: first and last at once
        {{false, false, false}, 0},
        {{true, false}, 1},               // only the first
        {{true, true, false}, 1},
        {{false, true}, 3},               // only the last
        {{false, true, true}, 3},
        {{true, true}, 4},                // first and last
        {{true, false, true}, 4},         // a middle lesson not called changes nothing
        {{false, true, false}, 2},        // only lessons between them
        {{false, true, true, false}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.Faits));
        EXPECT_EQ(MarqueAppelDemiJournee(c.Faits), c.Marque);
    }
}

using Q = essai::Quinzaine;

class AppelsGrilleAbsence : public essai::EssaiEmploiDuTemps {
protected:
    void TearDown() override {
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
        GrilleAbsencePreparerAppels(0);
        essai::EssaiEmploiDuTemps::TearDown();
    }
    // The roll call of the course done (or not) in the week.
    static void Appel(uint32_t cours, int32_t semaine, bool fait) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), cours));
        ASSERT_TRUE(CoursDefinirSemaineAppel(semaine, fait));
    }
    // The mark of the half-day of a day (0 Monday) and its morning (0) or afternoon (1).
    static uint8_t Marque(int32_t jour, int32_t demi) {
        return GrilleAbsenceMarqueAppel(jour * PlacesParJourGrille() + (demi == 0 ? 0 : PremierePlaceApresMidiGrille()));
    }
};

TEST_F(AppelsGrilleAbsence, DeuxLeconsLeLundiMatin) {
    // week 2: a first lesson at 8h (place 0) before the B-week French at 9h (place 1)
    const uint32_t premier = e.UnCours(e.sixieme, 0, e.maths, 0, 1, essai::EmploiDuTempsEssai::Annee(), e.dupont);
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {e.alice});
    struct Cas {
        bool Premier, Dernier;
        uint8_t Marque;
    } cas[] = {{false, false, 0}, {true, false, 1}, {false, true, 3}, {true, true, 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.Premier << c.Dernier);
        ASSERT_NO_FATAL_FAILURE(Appel(premier, 2, c.Premier));
        ASSERT_NO_FATAL_FAILURE(Appel(e.lundiB, 2, c.Dernier));
        GrilleAbsencePreparerAppels(2);
        EXPECT_EQ(Marque(0, 0), c.Marque);
        EXPECT_EQ(GrilleAbsenceMarqueAppel(1), c.Marque) << "every place of the half-day carries it";
        EXPECT_EQ(Marque(0, 1), 0) << "the afternoon has no lesson";
    }
}

TEST_F(AppelsGrilleAbsence, LAppelDUneAutreSemaineNeComptePas) {
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {e.alice});
    ASSERT_NO_FATAL_FAILURE(Appel(e.mardi, 3, true));
    GrilleAbsencePreparerAppels(2);
    EXPECT_EQ(Marque(1, 0), 0);
    GrilleAbsencePreparerAppels(3);
    EXPECT_EQ(Marque(1, 0), 4) << "a lone lesson called";
    // the Latin lesson covers both Friday morning places: one lesson, called
    ASSERT_NO_FATAL_FAILURE(Appel(e.vendrediLatin, 3, true));
    GrilleAbsencePreparerAppels(3);
    EXPECT_EQ(Marque(4, 0), 4);
}

TEST_F(AppelsGrilleAbsence, SeulementPourUnSeulEleveAffiche) {
    ASSERT_NO_FATAL_FAILURE(Appel(e.vendrediLatin, 2, true));
    struct Cas {
        std::vector<uint32_t> Eleves;
        uint8_t Marque;
    } cas[] = {{{e.alice}, 4}, {{e.bruno}, 4}, {{e.alice, e.bruno}, 0}, {{}, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Eleves.size());
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), c.Eleves);
        GrilleAbsencePreparerAppels(2);
        EXPECT_EQ(Marque(4, 0), c.Marque);
    }
    // a pupil without the course: CLARA's 6A has no Friday lesson
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {e.clara});
    GrilleAbsencePreparerAppels(2);
    EXPECT_EQ(Marque(4, 0), 0);
}

TEST_F(AppelsGrilleAbsence, LaGrilleDesAbsences) {
    TVyxPanel parent;
    parent.SetBounds(0, 0, 700, 500);
    std::unique_ptr<TGrilleZoom> grille;
    GrilleAbsenceCreerGrille(grille, &parent, 4, false, 0, e.alice, 2, NombreJoursOuvres());
    ASSERT_TRUE(grille);
    EXPECT_EQ(grille->Usage(), UsageGrille::GrilleAbsences);
    EXPECT_EQ(grille->ContenuBlocs(), 4) << "the room left out";
    EXPECT_EQ(grille->ColCount(), NombreJoursOuvres());
    EXPECT_EQ(grille->RowCount(), PlacesParJourGrille());
    EXPECT_EQ(grille->Eleve(), e.alice);
    EXPECT_EQ(EtatGrilles().Semaine, 2);
    // several weeks: the grid shows the first; with two pupils shown, no timetable
    GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {e.alice, e.bruno});
    GrilleAbsenceAppliquerSemaines(*grille, essai::Semaines({5, 6}));
    EXPECT_EQ(EtatGrilles().Semaine, 5);
    EXPECT_EQ(grille->Eleve(), 0u);
    GrilleAbsenceDefinirEleveCours(*grille, e.bruno);
    EXPECT_EQ(grille->Eleve(), e.bruno);
    GrilleAbsenceDefinirSemaine(*grille, 7, 0);
    EXPECT_EQ(EtatGrilles().Semaine, 7);
    GrilleAbsenceLibererGrille(grille);
    EXPECT_FALSE(grille);
}

} // namespace
} // namespace tvl
