#pragma once
// A pupil's averages as the guidance list details them: for every service he follows in a class,
// the average of each period of the class's scheme and of the year, and below them his general
// averages. Computed in the class's scheme in a context of their own: the context the screens
// show, and the period chooser, are left as they are.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct LigneMoyennesEleve {
    uint32_t Service = 0; // 0 for the general row
    uint32_t Matiere = 0;
    std::string Libelle; // the subject's label
    // The periods of the scheme in order; a period the scheme lacks holds 0.
    std::array<TNote, 3> Periodes{};
    TNote Annee = kNoteSansValeur;
    uint32_t PositionMatiere = 0; // in the subjects' label index when built, 0 for the general row
    uint32_t CleTri = 0;
};

struct MoyennesEleveOrientation {
    uint8_t Genre = 1;           // the class's scheme: 1 trimesters, 2 semesters, 3 the year
    uint32_t NombrePeriodes = 3; // 3, 2 or 1
    std::vector<LigneMoyennesEleve> Services;
    LigneMoyennesEleve Generale;
};

MoyennesEleveOrientation CalculerMoyennesEleveOrientation(uint32_t eleve, uint32_t classe);

// Column 1 the subject, 2 to 4 a period, 5 the year; the marks from the highest, then the special
// marks, the empty ones last; ties by subject.
uint32_t CleTriMoyennesEleve(const LigneMoyennesEleve& ligne, uint32_t colonne);
void TrierMoyennesEleve(std::vector<LigneMoyennesEleve>& lignes, uint32_t colonne);

} // namespace tvl
