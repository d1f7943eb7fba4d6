#pragma once
// The passes the base loader runs over the subject folders around the reading of a base, each
// running the folders' own steps in the ranks' order (tables/PassesChargement.h): before the tables
// are read, once they are read (the after-read conversions), and the check-and-repair pass once the
// base is open. Each step decides by itself, from the version of the file read and the conversion
// flags, whether it has anything to do. Also the state a newly opened or created base starts from:
// the grid origin, the hour labels and the school-life filters.
#include <vector>

#include "tables/PassesChargement.h"

namespace tvl {

// Before the tables of a file are read (not for a partial import or another base read as a source).
void AvantChargementUnites();
// Once every table is read, after the default records (not for a partial import).
void ApresChargementUnites(const ContexteChargement& contexte);
// The check-and-repair pass of an opened base, after the counters and the default records, inside
// one update bracket; `reparation`: a repair was asked at the opening.
void VerifierUnitesChargees(bool reparation);
// Raises each table's ident counter to the highest Ident it holds.
void AjusterCompteursUnites();

// A base was opened or created: the grid origin, the hour labels and the school-life dates and
// filters are those of the new base.
void InitialiserEtatBaseOuverte();

// Every folder's steps, in rank order (tables/assemblage/, which names every subject).
const std::vector<PasseChargement>& PassesChargement();

} // namespace tvl
