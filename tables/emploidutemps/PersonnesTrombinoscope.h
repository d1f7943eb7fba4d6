#pragma once
// The people of a photo board, which the screen and its printout show alike.
#include <cstdint>
#include <vector>

namespace tvl {

// What the photo board shows.
enum class GenreTrombinoscope : uint8_t { ElevesClasse, ProfesseursClasse, ElevesGroupe };

// The people of a class's (group's) photo board: its pupils over the period, in the order of names,
// first names and birth dates; or the teachers of its services and courses, by record number. The
// cursors of the tables read are put back.
std::vector<uint32_t> PersonnesTrombinoscope(GenreTrombinoscope genre, uint32_t ressource, double debut, double fin);

} // namespace tvl
