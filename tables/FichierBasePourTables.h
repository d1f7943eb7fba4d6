#pragma once
// What the tables ask of the base files (basefile) in the tables' own types: the calendar and the
// hour grid kept in the main file's header, installed by basefile at its start. Without it (a base
// of no file, the tables' own tests) each open base number keeps a calendar and a grid here, which
// the calendar's and the labels' starts forget.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

// B0 first day of T2, B1 first day of T3, B2 last day of T3, B3 first day of S2, B4 last day of
// S2, B5 last day of the continuous year.
struct CalendrierBase {
    double PremierJour = 0, DernierJour = 0;
    double NotationDebut = 0, NotationFin = 0;
    std::array<double, 6> Bornes{};
    int32_t PremierJourSemaine = 2; // 1 Sunday ... 7 Saturday
    // Two bytes a weekday, Monday first: the morning, then the afternoon is open.
    std::array<uint8_t, 14> DemiJournees{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// One entry of the hour grid's labels: 0 label string[5], 8 time of day (double), 16 and 17 the
// hour-mark flags.
using LibellePlace = std::array<uint8_t, 24>;

// A new base's fortnights: its odd weeks are A weeks, week 1 first.
constexpr std::array<uint8_t, 52> SemainesAImpaires() {
    std::array<uint8_t, 52> a{};
    for (size_t s = 0; s < a.size(); s += 2) a[s] = 1;
    return a;
}

// The grid values and the two label arrays of the current base.
struct GrilleLibelles {
    int32_t PlacesParHeure = 0;
    int32_t PlacesParJour = 0;
    int32_t HeuresParJour = 0;
    int32_t PremierePlaceApresMidi = 0;
    int32_t DureeSequence = 60; // minutes
    bool RepriseApresMidi = false;
    // The worked weekdays, Monday first.
    std::array<uint8_t, 7> JoursOuvres{1, 1, 1, 1, 1, 1, 1};
    // The A weeks of the fortnights (1 set), week 1 first.
    std::array<uint8_t, 52> SemainesA = SemainesAImpaires();
    std::vector<LibellePlace>* Debut = nullptr;
    std::vector<LibellePlace>* Fin = nullptr;
};

// Without a header: the current base number's own calendar, and its grid of two places an hour,
// twenty a day, ten before the afternoon, whose worked days are those with an open half-day and
// whose A weeks are a new base's.
CalendrierBase CalendrierSansEntete();
void EcrireCalendrierSansEntete(const CalendrierBase& c);
GrilleLibelles GrilleSansEntete();
// Without a header the worked weekdays written are kept beside the calendar, until forgotten.
void EcrireJoursOuvresSansEntete(const std::array<uint8_t, 7>& jours);
void OublierCalendriersSansEntete();
void OublierGrillesSansEntete();

struct FichierBasePourTables {
    // The current base's calendar, read and written where the base keeps it.
    std::function<CalendrierBase()> LireCalendrier = CalendrierSansEntete;
    std::function<void(const CalendrierBase&)> EcrireCalendrier = EcrireCalendrierSansEntete;
    // The current base's hour grid and its labels.
    std::function<GrilleLibelles()> GrilleHeures = GrilleSansEntete;
    // The current base's worked weekdays (Monday first), written where the grid reads them.
    std::function<void(const std::array<uint8_t, 7>&)> EcrireJoursOuvres = EcrireJoursOuvresSansEntete;
};
extern FichierBasePourTables FichierBaseTables;

} // namespace tvl
