#pragma once
// The former pupils: those the base keeps only because the multi-year history still refers to them
// (their history flag set), in name order, and their return among the pupils of the current year.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tvl {

struct AncienEleve {
    uint32_t Position = 0; // in the pupils' name order
    uint32_t Eleve = 0;    // record number
    std::string Nom, Prenom;
    double Naissance = 0;
    double Sortie = 0; // the day he left the establishment, 0 when none was typed
};

// In name order.
std::vector<AncienEleve> ListerAnciensEleves();
// The position in the pupils' name order of the nearest name at or after the text (the last pupil
// when none follows); 0 without pupils.
uint32_t PositionNomAncienEleve(const std::string& nom);
// Each pupil still a former pupil made a pupil of the current year again (history flag cleared,
// extraction set), journalled in one bracket; a pupil another station already brought back, or
// deleted, is left. The number brought back.
uint32_t ReintegrerAnciensEleves(const std::set<uint32_t>& eleves);

} // namespace tvl
