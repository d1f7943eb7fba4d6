#pragma once
// The rows of the counters view: for every table of the current base's catalogue, its ident
// counter, the ident of the last record of its index 1 and its record count; "NC" where the table
// has no such value. Nothing is changed; cursors are kept.
#include <cstdint>
#include <string>

namespace tvl {

inline constexpr const char* kTexteNonCompteur = "NC";

// One row per table of the catalogue, in its order.
int32_t NombreTablesCompteur();
std::string NomTableCompteur(int32_t numero);
std::string CompteurTable(int32_t numero);
std::string DernierIdentTable(int32_t numero);
std::string NombreEnregistrementsTable(int32_t numero);
// The counter is behind an ident already taken: the next record created would take it again.
bool CompteurEnRetard(int32_t numero);

} // namespace tvl
