#pragma once
// The absence, lateness and missed-course counts of a pupil or of a class between two dates, as the
// report cards and transcripts show them. The dates are whole days, both included: from the first
// place of the first day to the last place of the last day; a day before the grid's origin has no
// place. The pupil is the pupils table's current one, the class the classes table's.
#include <cstdint>

namespace tvl {

// Report-card half-days (hundredths / 100); with `justifieesSeulement`, of the receivable absences
// only. An absence cut by the range counts its share.
float CompterAbsencesEleveEntreDates(bool justifieesSeulement, double debut, double fin);
uint32_t CompterRetardsEleveEntreDates(double debut, double fin);
// Course places missed; absences with an exemption reason miss none.
uint32_t CompterCoursManquesEleveEntreDates(double debut, double fin);

// Sums over the pupils of the class whose membership meets the range, each once and counted over the
// whole range.
float CompterAbsencesClasseEntreDates(bool justifieesSeulement, double debut, double fin);
uint32_t CompterRetardsClasseEntreDates(double debut, double fin);
uint32_t CompterCoursManquesClasseEntreDates(double debut, double fin);

// What the current pupil has between the dates, as a pupil leaving his class is told of it: one bit
// for each kind of record found.
enum : uint32_t {
    kEvenementsAbsences = 1,
    kEvenementsNotes = 2,
    kEvenementsPunitions = 4,
    kEvenementsSanctions = 8,
    kEvenementsExclusions = 16
};
uint32_t EleveEvenementsEntreDates(double debut, double fin);

} // namespace tvl
