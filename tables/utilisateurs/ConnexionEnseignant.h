#pragma once
// Teacher mode, read from the connected teacher: 0 none, 1 the generic teacher (the first teacher
// record, the client of any teacher), above 1 one teacher's own file.
#include <cstdint>

namespace tvl {

// Teacher mode: the connected teacher (a record number, 0 outside teacher mode, 1 the default
// teacher), its Ident as read from the base header, and whether it is head teacher of some class
// (the brevet-level flag is the classes' ProfesseurConnecteEstProfPrincipalTroisieme). The teachers
// table keeps them; they are declared here so that asking the mode includes no table.
extern uint32_t ProfesseurConnecte;
extern uint32_t IdentProfesseurConnecte;
extern bool ProfesseurConnecteEstProfPrincipal;

// A teacher is connected, the generic one included.
inline bool ModeEnseignant() { return ProfesseurConnecte >= 1; }
// One teacher in particular is connected: the base is that teacher's file.
inline bool ProfesseurIndividuelConnecte() { return ProfesseurConnecte >= 2; }

} // namespace tvl
