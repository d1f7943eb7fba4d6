#pragma once
// The requester chooser of the punishment lists: a "none" row, the teachers and one group per staff
// function, each group folded under its header, ticked in the small check list of the selection
// dialogs. The filter is the criteria's three requester sets, rewritten only on Valider.
#include <cstdint>

#include "tables/ShortString.h"

namespace tvl {

struct CriteresPunition;

// What a row stands for. The group label alone would put the members of a staff function named like
// the teachers' group among the teachers: the kind keeps them apart, as a punishment's requester
// keeps its teacher and its staff member in two fields.
enum GenreLigneDemandeur : uint8_t { kDemandeurAucun = 0, kDemandeurProfesseur = 1, kDemandeurPersonnel = 2 };

// One row of the dialog's table; Personne 0 for a header and for the "none" row.
struct LigneDemandeur {
    uint8_t Affichee;
    uint8_t Genre;
    uint8_t Cochee;
    uint8_t Remplissage;
    uint32_t Personne;
    uint32_t Ordre; // position in the source order, 0 for a header
    ShortString<100> Groupe;
    ShortString<100> Nom;
};

// 1 when the user validated (Aucun, Professeurs and Personnels rewritten), 2 when he cancelled
// (the filter untouched).
int32_t ChoisirDemandeurs(CriteresPunition& filtre);

} // namespace tvl
