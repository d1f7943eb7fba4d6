#pragma once
// The pupils a teacher logged in by name may mark: those of the classes and groups of her courses
// and of her services at the date. Outside teacher mode, and for the default teacher, every pupil.
#include <cstdint>

namespace tvl {

// Cursors kept.
bool ElevePermisAuProfesseurConnecte(uint32_t eleve, double date);
// The same for the pupil of a record of the school-life tables at that hour-grid place.
bool ElevePermisALaPlace(uint32_t eleve, uint32_t place);

} // namespace tvl
