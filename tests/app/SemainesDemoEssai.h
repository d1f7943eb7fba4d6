#pragma once
// The demonstration year's weeks as the absence screens' tests pick them: the n-th week whose five
// school days are all worked (no holiday, inside the year), and a day of a week by its rank.
#include <cmath>
#include <cstdint>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace essai_demo {

inline double JourSemaineDemo(int32_t semaine, int jour) {
    return tvl::ConvertirPlaceEnDate(tvl::ConvertirPlaceSemaineEnPlace(jour * tvl::PlacesParJourGrille(), semaine));
}

// 0 when the year has fewer such weeks.
inline int32_t SemaineDeClasseDemo(int32_t rang = 1) {
    const tvl::CalendrierBase c = tvl::LireCalendrier();
    int32_t trouvees = 0;
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) {
            const double d = JourSemaineDemo(s, j);
            if (d < c.PremierJour || d > c.DernierJour || tvl::EstJourFerie(d)) complete = false;
        }
        if (complete && ++trouvees == rang) return s;
    }
    return 0;
}

// A day (0 = Monday) of the year's rang-th whole week, looked up once per base: `premier` keeps the first
// day of the year it was found for, `trouve` the day; 0 while the base has no such week.
inline double JourDeSemaineDeClasseDemo(int32_t rang, int jour, double& premier, double& trouve) {
    const double p = tvl::LireCalendrier().PremierJour;
    if (p > 0 && p != premier) {
        const int32_t s = SemaineDeClasseDemo(rang);
        if (s > 0) {
            premier = p;
            trouve = std::trunc(JourSemaineDemo(s, jour));
        }
    }
    return trouve;
}

} // namespace essai_demo
