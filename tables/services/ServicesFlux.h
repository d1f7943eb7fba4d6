#pragma once
// What the services and levels do beyond the family's stream routines: the merge of a teacher's
// marks file into the services (found by their unique key, never duplicated, a service naming a
// subject, class, group or teacher the base lacks left out with a trace line) and the reading of
// a levels table file, which only matches levels by name.
#include <cstdint>

#include "tables/CrochetsTables.h"

namespace tvl {

// The services' insertion of a record read is declared with the services (TvlService.h).

// Reads `nombre` level records of a table file: each level of the file found by its name gets its
// Ident correspondence; no level is created or changed. The levels' cursor is kept.
void NiveauxImporterDepuisFichier(FluxBase& flux, uint32_t nombre);

} // namespace tvl
