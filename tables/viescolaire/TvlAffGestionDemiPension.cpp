/*
 * Counts the pupils enrolled for a meal, those absent from it, and the difference, with one walk
 * of the pupil table per count. CompterDemiPension refuses closed days and unknown meals, then
 * hands a context to the pupil callback, which filters on the meal, the class and, for absentees,
 * the absences. Both counts pass through the same filter, so the absentees are a subset of the
 * enrolled and the meals to prepare are a subtraction.
 */
#include "tables/viescolaire/TvlAffGestionDemiPension.h"

#include <cmath>

#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

namespace {

// The places of the date's day that decide each meal.
struct PlacesRepasDemiPension {
    uint32_t FinMatin = 0;
    uint32_t DebutApresMidi = 0;
    uint32_t FinJournee = 0;
};

// The afternoon is reached by adding the grid's afternoon offset to the day's first place; the
// ends of each half-day are then looked up from a place inside it.
PlacesRepasDemiPension PlacesDuJourDemiPension(double date) {
    const uint32_t premiere = ConvertirDateEnPlace(date);
    const uint32_t apresMidi = premiere + uint32_t(PremierePlaceApresMidiGrille());
    return {DernierePlaceDemiJournee(premiere), PremierePlaceDemiJournee(apresMidi), DernierePlaceDemiJournee(apresMidi)};
}

struct ComptageDemiPension {
    int32_t Repas;
    int32_t Jour;
    double Date;
    bool Absents;
    PlacesRepasDemiPension Places;
    uint32_t Nombre = 0;
};

bool ContientPlaceDemiPension(uint32_t debut, uint32_t fin, uint32_t place) { return debut <= place && place <= fin; }

bool AbsenceCouvreRepasDemiPension(void* donnees) {
    const auto& c = *static_cast<const ComptageDemiPension*>(donnees);
    const uint32_t debut = AbsenceCourante().PlaceDebut;
    const uint32_t fin = AbsenceDonnerPlaceFin();
    // Midday lies between two half-days, so covering either the last morning place or the first
    // afternoon place is enough to miss it. Both ends of the absence are inclusive.
    if (c.Repas == kRepasMidi)
        return ContientPlaceDemiPension(debut, fin, c.Places.FinMatin) || ContientPlaceDemiPension(debut, fin, c.Places.DebutApresMidi);
    return ContientPlaceDemiPension(debut, fin, c.Places.FinJournee);
}

// Only a pupil in a class on that date is fed: not one who left, nor a historical pupil.
bool EleveCompteDemiPension(void* donnees) {
    auto& c = *static_cast<ComptageDemiPension*>(donnees);
    const Eleve& e = EleveCourant();
    // The weekday's mask has one bit per meal, bit 0 for midday and bit 1 for the evening: a mask
    // of 2 is a pupil who eats in the evening only.
    if (e.Historique || !(e.Repas[c.Jour] & (1u << c.Repas))) return false;
    if (LireClasseEleveCourantALaDate(c.Date) == 0) return false;
    // the walk stops at the first absence that covers the meal: a pupil counts once
    if (c.Absents && !EleveParcourirAbsences(AbsenceCouvreRepasDemiPension, &c)) return false;
    ++c.Nombre;
    return false;
}

uint32_t CompterDemiPension(int32_t repas, double date, bool absents) {
    if ((repas != kRepasMidi && repas != kRepasSoir) || EstJourFermeDemiPension(date)) return 0;
    TTableStockage* table = UniteEleves().Table();
    if (!table) return 0;
    const double jour = std::trunc(date);
    ComptageDemiPension c{repas, CalculerIndiceJourDate(jour), jour, absents, absents ? PlacesDuJourDemiPension(jour) : PlacesRepasDemiPension{}};
    // The callback indexes the pupil's Repas array with this day, so a value outside 0 to 6 must
    // stop here.
    if (c.Jour < 0 || c.Jour > 6) return 0;
    StockageParcourirAvecMethodes(table, 0, &c, EleveCompteDemiPension, [](void*) { return true; }, nullptr, true);
    return c.Nombre;
}

} // namespace

bool EstJourFermeDemiPension(double date) { return !EstJourOuvre(CalculerIndiceJourDate(std::trunc(date))) || EstJourFerie(date); }

uint32_t CompterInscritsRepas(int32_t repas, double date) { return CompterDemiPension(repas, date, false); }
uint32_t CompterAbsentsRepas(int32_t repas, double date) { return CompterDemiPension(repas, date, true); }
uint32_t CompterRepasAPreparer(int32_t repas, double date) {
    const uint32_t inscrits = CompterInscritsRepas(repas, date), absents = CompterAbsentsRepas(repas, date);
    // The counts are unsigned: 120 enrolled and 15 absent give 105, and the test keeps a larger
    // second count from wrapping round to a huge number.
    return inscrits > absents ? inscrits - absents : 0;
}
std::string TexteInscritsRepas(int32_t repas, double date) { return std::to_string(CompterInscritsRepas(repas, date)); }
std::string TexteAbsentsRepas(int32_t repas, double date) { return std::to_string(CompterAbsentsRepas(repas, date)); }
std::string TexteRepasAPreparer(int32_t repas, double date) { return std::to_string(CompterRepasAPreparer(repas, date)); }

} // namespace tvl
