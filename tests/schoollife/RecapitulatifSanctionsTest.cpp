// The recap page's weeks over the timetable fixture's year (week 1 from the grid's first Monday):
// the weeks a period selects and the period a range of weeks gives, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>

#include "marks/ConnexionNotes.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/PlacesHoraires.h"

using namespace tvl;

namespace {

class SemainesRecapitulatifEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    double d = 0; // week 1's Monday

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        d = std::trunc(OrigineGrille());
        ASSERT_GT(d, 0);
    }
};

TEST_F(SemainesRecapitulatifEssai, LesSemainesDUnePeriode) {
    struct Cas {
        const char* nom;
        double debut, fin; // days from week 1's Monday
        int32_t premiere, derniere;
    };
    const Cas cas[] = {
        {"one whole week", 0, 6, 1, 1},
        {"a start in the middle of a week takes that week", 2, 4, 1, 1},
        {"the second week, ending on its Sunday: no extra week", 7, 13, 2, 2},
        {"ending on the next Monday adds that week", 7, 14, 2, 3},
        {"a start before week 1 gives week 0", -2, 4, 0, 1},
        {"three weeks from a Thursday", 10, 27, 2, 4},
        {"a time of day on the last day", 7, 13.4, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const SemainesRecapitulatif s = SemainesDePeriodeRecapitulatif(d + c.debut, d + c.fin);
        EXPECT_EQ(s.Premiere, c.premiere);
        EXPECT_EQ(s.Derniere, c.derniere);
    }
}

TEST_F(SemainesRecapitulatifEssai, LaPeriodeDesSemainesResteDansLAnnee) {
    const CalendrierBase cal = LireCalendrier();
    const double premierJour = std::trunc(cal.PremierJour), dernierJour = std::trunc(cal.DernierJour);
    struct Cas {
        const char* nom;
        int32_t premiere, derniere;
        double debut, fin;
    };
    const Cas cas[] = {
        {"the second week, Monday to Sunday", 2, 2, d + 7, d + 13},
        {"weeks far apart: every day between", 2, 5, d + 7, d + 34},
        {"week 0 starts on the year's first day", 0, 1, std::max(d - 7, premierJour), std::min(d + 6, dernierJour)},
        {"past the year the end is its last day", 50, 54, d + 7 * 49, dernierJour},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        double debut = 0, fin = 0;
        PeriodeDeSemainesRecapitulatif(c.premiere, c.derniere, debut, fin);
        EXPECT_EQ(debut, std::max(c.debut, premierJour));
        EXPECT_EQ(fin, std::min(c.fin, dernierJour));
        EXPECT_GE(debut, premierJour);
        EXPECT_LE(fin, dernierJour);
    }
}

} // namespace
