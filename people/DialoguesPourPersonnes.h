#pragma once
// Ce que les écrans des personnes demandent aux dialogues avec leurs propres types ; posé par les
// dialogues à leur démarrage. Non posé : rien n'est choisi, les colonnes gardent leur déclaration.
#include <functional>
#include <vector>

#include "people/pupils/picklists/ListesChoixIdentite.h"

namespace tvl {

struct ColonneCatalogueEleves;

struct DialoguesPourPersonnes {
    // Les lignes du genre 8 du catalogue des colonnes, dans son ordre ; non posé : aucune.
    std::function<std::vector<ColonneCatalogueEleves>()> LignesCatalogueEleves;
    // Une liste de choix ouverte dans sa fenêtre de sélection : vrai sur Valider, la table de la liste
    // étant alors sur l'élément choisi ; faux par défaut.
    std::function<bool(ListeChoix liste)> Choisir = [](ListeChoix) { return false; };
};
extern DialoguesPourPersonnes DialoguesPersonnes;

} // namespace tvl
