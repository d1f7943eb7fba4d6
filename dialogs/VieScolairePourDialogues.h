#pragma once
// Ce que les listes de sélection demandent aux tables de la vie scolaire, posé par elle. Non posé :
// aucun objet.
#include <cstdint>
#include <functional>
#include <vector>

#include "dialogs/ReglagesListeSelection.h"

namespace tvl {

struct VieScolairePourDialogues {
    // Les objets de dossier de la catégorie, dans l'ordre des libellés.
    std::function<std::vector<ObjetListeSelection>(uint8_t categorie)> ObjetsDossier = [](uint8_t) {
        return std::vector<ObjetListeSelection>{};
    };
    // Les natures de sanction, dans l'ordre des enregistrements.
    std::function<std::vector<ObjetListeSelection>()> NaturesSanction = [] { return std::vector<ObjetListeSelection>{}; };
    // Les natures de punition dans l'ordre des enregistrements ; la première d'un genre (0 à 4).
    std::function<std::vector<ObjetListeSelection>()> NaturesPunition = [] { return std::vector<ObjetListeSelection>{}; };
    std::function<bool(uint8_t genre, ObjetListeSelection& nature)> PremiereNaturePunition =
        [](uint8_t, ObjetListeSelection&) { return false; };
};
extern VieScolairePourDialogues VieScolaireDialogues;

} // namespace tvl
