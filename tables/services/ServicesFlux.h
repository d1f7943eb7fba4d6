#pragma once
// What the services and levels do beyond the family's stream routines: the merge of a teacher's
// marks file into the services (found by their unique key, never duplicated, a service naming a
// subject, class, group or teacher the base lacks left out with a trace line) and the reading of
// a levels table file, which only matches levels by name.
#include <cstdint>

#include "tables/CrochetsTables.h"

namespace tvl {

// Takes over each service record read: the common insertion in a load, the merge in a transfer.
void InsererServiceLu(void* memoire, uint32_t identFichier);
// While a service record is decoded: one of its references names a record the base lacks.
extern bool ReferenceServiceManquante;

// Reads `nombre` level records of a table file: each level of the file found by its name gets its
// Ident correspondence; no level is created or changed. The levels' cursor is kept.
void NiveauxImporterDepuisFichier(FluxBase& flux, uint32_t nombre);

} // namespace tvl
