#pragma once
// Ce que les listes des classes et des groupes montrent, et leurs tables de tri, que les impressions
// de ces listes prennent sans lire les écrans.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Les tables de tri des listes pour les impressions : une ligne par classe (groupe), son numéro et
// son effectif sur la période choisie sur les écrans de ressources (l'année sans elle), dans l'ordre
// des noms ; seulement les extraites (extraits) quand demandé, sinon les classes actives (tous les
// groupes nommés : aucun écran ne marque les groupes).
struct LigneTriRessource {
    uint32_t Numero = 0;
    uint32_t Effectif = 0;
};
std::vector<LigneTriRessource> ReconstruireTableTriClasses(bool extraitesSeulement);
std::vector<LigneTriRessource> ReconstruireTableTriGroupes(bool extraitsSeulement);
uint32_t EffectifClassePeriode(uint32_t classe);
uint32_t EffectifGroupePeriode(uint32_t groupe);
// Le nombre de classes listées, et leurs élèves (chaque classe comptée du premier jour de l'année à
// ce jour + 364).
uint32_t NombreClassesListees();
uint32_t CompterElevesClassesListees();

// Les sélections courantes (numéros d'enregistrement).
std::vector<uint32_t> ClassesSelectionnees();
std::vector<uint32_t> GroupesSelectionnes();
// Les ressources des lignes de chaque liste, dans l'ordre affiché ; vide sans la liste.
std::vector<uint32_t> LignesClassesMontrees();
std::vector<uint32_t> LignesGroupesMontrees();

// Le tri de la liste des élèves de l'affichage des élèves d'une ressource : le genre de sa liste
// (0 sans l'affichage), sa colonne de tri (vide : les noms) et son sens.
struct TriElevesMontre {
    uint8_t Genre = 0;
    std::string ColonneTri;
    bool Decroissant = false;
};
TriElevesMontre TriAffichageEleves();

} // namespace tvl
