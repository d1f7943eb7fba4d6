#pragma once
// The readers of the establishment, subjects, staff, classes, MEF, groups and services of the older
// administrative database, registered with the import under their names.
#include <cstdint>
#include <string>

namespace tvl {

// The subject of a code of the old database made current (a code ending in "O" is also tried
// without it); false when the staged subjects or the base lack it.
bool GepChercherMatiere(const std::string& code);

// The teacher of a staged agent (marked used), 0 when there is none.
uint32_t GepProfesseurDAgent(const std::string& numind);
// The class or group of the base of that name, 0 for none.
uint32_t GepClasseDeNom(const std::string& nom);
uint32_t GepGroupeDeNom(const std::string& nom);

void InitialiserGepStructures();
void FinaliserGepStructures();

} // namespace tvl
