#pragma once
// What measures a pupil's absences over the time places: the worked places of an absence, its
// half-days counted three ways (raw; raw without the half-days the pupil was exempted from anyway;
// computed as fractions of half-days, in hundredths), its report-card half-days and their share in a
// window, the course places it made the pupil miss, and the sums over the pupils table's current
// pupil. Each works on the absences table's current record (its end read through
// AbsenceDonnerPlaceFin: an open one ends at the last worked place before now) and keeps the cursors.
//
// A half-day is worked when its day is an open weekday and no public holiday and the calendar's flag
// of that half of that weekday is set. Windows are places, both bounds included.
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

// Worked places in [de, a].
uint32_t CompterPlacesOuvrees(uint32_t de, uint32_t a);
uint32_t AbsenceCompterPlacesOuvreesEntre(uint32_t de, uint32_t a);
uint32_t EleveCompterPlacesOuvreesAbsentEntre(uint32_t de, uint32_t a);
// Worked half-days of the days from the first place's day to the last's.
uint32_t CompterDemiJourneesOuvrees(uint32_t de, uint32_t a);

// The previous absence of the same pupil ends in the half-day where this one starts.
bool AbsencePartageDemiJourneeAvecPrecedente();

uint32_t AbsenceCompterDJBrutesEntre(uint32_t de, uint32_t a);
uint32_t AbsenceCompterDJHorsDispensesEntre(uint32_t de, uint32_t a);
uint32_t AbsenceCompterDJHorsDispenses();
// Hundredths of half-days.
int32_t AbsenceCompterDJCalculeesEntre(uint32_t de, uint32_t a);
int32_t AbsenceCompterDJCalculees();
// The stored report-card half-days (hundredths); an open absence's are counted again up to now, the
// stored ones being those of the day they were stored.
int32_t AbsenceDJBulletin();
// The share of the report-card half-days inside the window; 0 when they do not meet, and 0 for an
// absence without any worked place.
int32_t AbsenceDJBulletinEntre(uint32_t de, uint32_t a);

// Distinct course places the absence made the pupil miss (courses he is exempted from that week
// excluded); the windowed form counts only those inside [de, a].
uint32_t AbsenceCompterPlacesCoursManquees();
// Those places, ascending.
std::vector<uint32_t> AbsenceListerPlacesCoursManquees();
uint32_t AbsenceCompterPlacesCoursManqueesEntre(uint32_t de, uint32_t a);
// The same places inside [de, a] per subject of their courses (0: a course without subject), as
// (subject, places) in subject record order.
std::vector<std::pair<uint32_t, uint32_t>> AbsenceCompterPlacesParMatiere(uint32_t de, uint32_t a);
// What an absence of the pupil over the whole of [de, a] would miss: his course places there, as a
// capacity to set missed places against.
uint32_t EleveCompterPlacesCoursEntre(uint32_t eleve, uint32_t de, uint32_t a);

// Sums over the current pupil's absences in [de, a]. Receivable and settled sets: bit value 1 lets
// the receivable (settled) ones through, 2 the others; 3 every one. Reasons: none, every reason.
struct FiltreAbsences {
    uint8_t Recevables = 3;
    uint8_t Reglees = 3;
    const LongSet* Motifs = nullptr;
};
float EleveCompterDJBulletin(uint32_t de, uint32_t a, const FiltreAbsences& filtre = {});
float EleveCompterDJCalculees(uint32_t de, uint32_t a, const FiltreAbsences& filtre = {});
uint32_t EleveCompterDJBrutes(uint32_t de, uint32_t a, const FiltreAbsences& filtre = {});
// Absences with an exemption reason are skipped.
uint32_t EleveCompterPlacesCoursManquees(uint32_t de, uint32_t a);

} // namespace tvl
