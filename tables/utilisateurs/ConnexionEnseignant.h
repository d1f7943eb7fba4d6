#pragma once
// Teacher mode, read from the connected teacher: 0 none, 1 the generic teacher (the first teacher
// record, the client of any teacher), above 1 one teacher's own file.
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

// A teacher is connected, the generic one included.
inline bool ModeEnseignant() { return ProfesseurConnecte >= 1; }
// One teacher in particular is connected: the base is that teacher's file.
inline bool ProfesseurIndividuelConnecte() { return ProfesseurConnecte >= 2; }

} // namespace tvl
