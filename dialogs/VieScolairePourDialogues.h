#pragma once
// Ce que les listes de sélection demandent aux tables de la vie scolaire, posé par elle. Non posé :
// aucun objet.
#include <cstdint>
#include <functional>
#include <vector>

#include "dialogs/ReglagesListeSelection.h"

namespace tvl {

struct VieScolairePourDialogues {
    // Les natures de sanction, dans l'ordre des enregistrements.
    std::function<std::vector<ObjetListeSelection>()> NaturesSanction = [] { return std::vector<ObjetListeSelection>{}; };
};
extern VieScolairePourDialogues VieScolaireDialogues;

} // namespace tvl
