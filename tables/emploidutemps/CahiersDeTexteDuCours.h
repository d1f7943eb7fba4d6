#pragma once
// What the courses ask of the notebook entries that hang on them, kept apart from the entries'
// unit (tables/emploidutemps/TvlCahierDeTexte.h), which reads the courses: the courses call these
// directly without the two units including each other.
#include <cstdint>
#include <string>

namespace tvl {

// The number of entries of the course, whatever their weeks; 0 for 0 or without a table.
uint32_t CoursCompterCahiersDeTexte(uint32_t cours);
// Every entry of the course deleted, with what hangs on each.
void CoursSupprimerCahiersDeTexte(uint32_t cours);
// The course's entry for exactly that single week: its ident and title; False when there is none.
// Cursor kept.
bool CahierDeTexteDeSeance(uint32_t cours, int32_t semaine, uint32_t& ident, std::string& titre);

} // namespace tvl
