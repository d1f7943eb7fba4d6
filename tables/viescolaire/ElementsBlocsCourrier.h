#pragma once
// What a letter's repeated blocks read of the school-life tables: one event made current by kind
// (absences and lateness by their position in index 2, punishments and sanctions by record number),
// and the texts of the 84 block fields for the current event of their kind. Texts in 1252.
#include <cstdint>
#include <string>

namespace tvl {

// Kinds: 0 absences, 1 lateness, 2 to 6 punishments, 7 sanctions. False when the event is not
// there (a deleted record, a position past the index): the previous one must not be read as it.
bool AllerElementBlocCourrier(int genre, uint32_t valeur);
// The text of block field `champ` (0 to 83) for the current event of its kind; empty above 83 or
// without a current event. rangDestinataire: 1 the first guardian, 2 the second (the letters'
// dates read it).
std::string TexteSousRubriqueCourrier(int champ, uint32_t rangDestinataire);

} // namespace tvl
