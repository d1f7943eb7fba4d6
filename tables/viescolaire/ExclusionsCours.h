#pragma once
// Exclusions from a course: punishments of the exclusion nature (the first nature of kind 0 by
// name) placed on the timetable grid, their place the grid place of their first slot and their
// duration a number of consecutive places. The clicks of the absence grid place, shrink, extend,
// join and remove them; the hour grid's and the grid origin's changes move them; the absence and
// entry rules ask whether a pupil is excluded at a place or during a course. Also the detention or
// community work of a pupil on the same day and slot, which a new one must not double.
// Every change goes through the punishments' mutators.
#include <cstdint>

#include "foundation/LongSet.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

// The pupils table's current pupil's exclusion covering the place, the punishments positioned on it.
bool EleveExclusionAPlace(uint32_t place);
// Some pupil of the set has one; with `verifierEtendue`, the place also lies in its span. Pupils'
// cursor kept.
bool ElevesExclusAPlace(const LongSet& eleves, uint32_t place, bool verifierEtendue);
// The pupil's first exclusion (by date asked) whose place lies within the course's occurrence of
// the week; 0 when none, or course, pupil or week 0. Cursors kept.
uint32_t EleveExclusionPendantCours(uint32_t cours, uint32_t eleve, int32_t semaine);
bool EleveExclusionPendantCoursDetail(uint32_t cours, uint32_t eleve, int32_t semaine, int32_t& duree, int32_t& placeSemaine);

// The click on the absence grid at a place of the week (to an end place of the week when not 0) for
// the grid's selected pupils; the file object given to what is created or changed.
void ExclusionsAppliquerSurGrille(const LongSet& eleves, int32_t placeSemaine, int32_t finPlaceSemaine, uint32_t objet,
                                  int32_t semaine, bool retirer);
// The current exclusion for a click at that place of the week.
void ExclusionModifierSurGrille(int32_t placeSemaine, uint32_t objet, int32_t semaine, bool retirer);
// The current pupil's exclusions ending just before and starting just after the place (record
// numbers, 0 none); never across the first place of a day, nor over a course.
void ExclusionsVoisines(int32_t placeSemaine, int32_t semaine, uint32_t& avant, uint32_t& apres);
void ExclusionsJoindre(uint32_t avant, uint32_t apres, uint32_t place, uint32_t objet);

// The current pupil's exclusions by date asked; the callback may change or delete its record.
bool EleveParcourirExclusions(RappelPunition rappel, void* donnees);
bool EleveParcourirExclusionsEntrePlaces(RappelPunition rappel, void* donnees, int32_t premiere, int32_t derniere);
bool EleveParcourirExclusionsDuJour(RappelPunition rappel, void* donnees, double date);
uint32_t EleveCompterExclusionsEntreDates(double de, double a);

// Another detention (community work) of the pupil at that execution date, and slot when not 0; the
// record to ignore is the one being edited. `trouvee` its record number.
bool EleveRetenueMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau);
bool EleveTIGMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau);

// After the hour grid changed (the old minutes per place and places per day given; the new ones
// are the base's), in one bracket.
void PunitionsConvertirPlacesGrilleHoraire(int32_t ancienneMinutesParPlace, int32_t anciennesPlacesParJour);
// After the grid's origin moved (the current one already the new one), in one bracket.
void PunitionsDecalerOrigine(double ancienneOrigine);

// The pupil deletion's question counts his exclusions (those between its dates) from here.
void InitialiserExclusionsCours();
void FinaliserExclusionsCours();

} // namespace tvl
