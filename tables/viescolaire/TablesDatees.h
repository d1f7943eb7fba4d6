#pragma once
// The one list of the tables whose records are dated: by places of the hour grid counted from its
// origin, or by days. When the origin, the grid or the open days change, or the year's dates move,
// every table of the list follows in one update bracket, in the list's order; the year's rules and
// the grid settings call these and name no table. A run that fails on one table puts every table
// back as it was before the run (the store's table snapshot), and says so.
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

// The origin moved from `ancienneOrigine` to the current one: each record keeps its date and time of
// day (one that no longer fits in the year is deleted); with `bornerAnnee` the tables dated by days
// are then cut to the year.
bool TablesDateesSuivreOrigine(double ancienneOrigine, bool bornerAnnee);
// The year's first or last date moved: the tables dated by days are cut to the year.
bool TablesDateesBornerAnnee();
// The grid changed from the old minutes per place and places per day to the base's: each record
// keeps its time of day.
bool TablesDateesConvertirGrille(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
// The open days or the holidays changed: what falls on a closed day goes.
bool TablesDateesSupprimerJoursFermes();
// The day's start moved to `nouveauDebut` (time of day), `decalage` whole places earlier when
// positive: each table's records follow it, those leaving their day deleted. With `simuler`
// nothing is written. The tags of the tables that lose records (would lose, simulating); False in
// `fait` when the run failed and put every table back.
std::vector<const char*> TablesDateesDecalerDebutJournee(int32_t decalage, double nouveauDebut, bool simuler,
                                                         bool* fait = nullptr);
// The earliest and latest dates the tables use; 2^63 and 0 when nothing is dated.
void TablesDateesBornes(double& premiere, double& derniere);

// Test seam, set by nothing in the program: asked after each table's step of a run with the table's
// tag; True makes the run fail there.
extern std::function<bool(const char* tag)> PanneTableDatee;

} // namespace tvl
