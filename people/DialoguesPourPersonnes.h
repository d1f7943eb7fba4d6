#pragma once
// Ce que les écrans des personnes demandent aux dialogues avec leurs propres types ; posé par les
// dialogues à leur démarrage. Par défaut : rien n'est choisi, les colonnes gardent leur déclaration.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "people/pupils/picklists/ListesChoixIdentite.h"

namespace tvl {

// Une ligne du catalogue des colonnes de la liste des élèves (genre 8).
struct ColonneCatalogueEleves {
    std::string Nom;
    int Largeur = 0; // pour la classe de largeur courante
    uint32_t Ordre = 0;
    uint8_t Drapeaux = 0; // bit 0 affichable, 1 affichée, 2 modifiable
};

struct DialoguesPourPersonnes {
    // Les lignes du genre 8 du catalogue des colonnes, dans son ordre ; aucun catalogue par défaut (la
    // liste des élèves garde alors ses colonnes déclarées).
    std::function<std::optional<std::vector<ColonneCatalogueEleves>>()> LignesCatalogueEleves = [] {
        return std::optional<std::vector<ColonneCatalogueEleves>>();
    };
    // Une liste de choix ouverte dans sa fenêtre de sélection : vrai sur Valider, la table de la liste
    // étant alors sur l'élément choisi ; faux par défaut.
    std::function<bool(ListeChoix liste)> Choisir = [](ListeChoix) { return false; };
};
extern DialoguesPourPersonnes DialoguesPersonnes;

} // namespace tvl
