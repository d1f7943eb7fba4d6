#pragma once
// The course exclusions of bases older than 7.0.0.0: a pupil sent out of the course held at a
// place of the grid. Since 7.0.0.0 an exclusion from a course is a punishment of kind 0
// (tables/viescolaire/ExclusionsCours.h): an older base's exclusions become punishments on opening
// and are then removed (tables/viescolaire/ConversionEvenements.h). The table is still read,
// written and walked so that older bases and merged data keep working; creating one also records
// its pupil event (tables/viescolaire/TvlEvenementEleve.h), deleting one deletes it.
#include <cstddef>
#include <cstdint>

#include "tables/UniteTable.h"

namespace tvl {

struct Exclusion {
    int32_t CleFichier;
    uint32_t Ident;
    int32_t Place;  // the excluded course's place on the grid
    uint32_t Eleve; // record number, 0 none
};
static_assert(sizeof(Exclusion) == 16 && offsetof(Exclusion, Place) == 8 && offsetof(Exclusion, Eleve) == 12);

constexpr uint32_t kTailleExclusion = 12;

constexpr uint32_t CM_CREER_EXCLUSION = 0x806F0100;
constexpr uint32_t CM_SUPPRIMER_EXCLUSION = 0x806F0300;

TVL_DECLARER_UNITE(Exclusion, Exclusions, ExclusionCourante)
uint32_t ExclusionsNombre();

// False when the pupil does not exist or already has an exclusion at that place (the counter put
// back).
bool CreerExclusion(uint32_t eleve, int32_t place);
// The current exclusion and its event; answers False so that it can serve as a walk's action.
bool SupprimerExclusion(void* = nullptr);

// Walks: the record current during the callback, which may delete it; the first True stops the
// walk and is its result. Cursor kept.
using RappelExclusion = bool (*)(void* donnees);
bool ParcourirExclusions(RappelExclusion rappel, void* donnees);
// The pupils table's current pupil's, in place order.
bool EleveParcourirExclusionsAnciennes(RappelExclusion rappel, void* donnees);
// Those of the current pupil whose day lies in [de, a].
uint32_t EleveCompterExclusionsAnciennes(double de, double a);

} // namespace tvl
