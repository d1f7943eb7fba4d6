#pragma once
// La colonne des familles des listes de ressources (professeurs, élèves) : son titre, la famille
// montrée précédée d'une petite flèche, et le menu que le clic sur ce titre ouvre, « Nouveau » pour
// qui peut créer une famille puis les familles du genre par rang.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclGrille.h"

class QMenu;

namespace tvl {

class TVyxStringList;

// Les familles vues de la colonne, posées par les dialogues. Non posées : le titre court de la
// colonne, aucune sous-famille dans les cellules, aucune famille à montrer ni à choisir.
struct DialoguesPourColonneFamille {
    // La famille montrée pour un genre (1 professeurs, 2 classes, 3 élèves), sinon "Famille".
    std::function<std::string(uint8_t genre)> TitreColonne;
    // La sous-famille de l'élément courant de la vue dans la famille montrée.
    std::function<std::string()> LibelleCellule = [] { return std::string(); };
    // Le choix des sous-familles des éléments sélectionnés de la vue ; vrai validé.
    std::function<bool()> ChoisirFamilles = [] { return false; };
    // Les libellés des familles d'un genre, par rang.
    std::function<std::vector<std::string>(uint8_t genre)> Familles = [](uint8_t) { return std::vector<std::string>{}; };
    // La famille de ce rang (depuis 1) devient celle que la colonne montre ; faux quand elle n'existe pas.
    std::function<bool(uint8_t genre, int rang)> AllerAFamille = [](uint8_t, int) { return false; };
    // Les paramètres généraux ouverts sur un onglet et une page.
    std::function<void(int onglet, int page)> OuvrirParametresGeneraux = [](int, int) {};
};
extern DialoguesPourColonneFamille DialoguesColonneFamille;

// Le titre de la colonne sur la ligne 0 : la flèche, puis le titre en gras, centré, coupé en mots.
void DessinerTitreFamille(TVyxCustomList* liste, int row, vcl::TRect& r, const std::string& titre);

// Le menu vidé puis rempli : « Nouveau » (rang 0) quand `nouveau`, puis une entrée par famille avec
// son rang depuis 1 ; `clic` reçoit le rang de l'entrée choisie.
void RemplirMenuFamilles(QMenu* menu, bool nouveau, const std::vector<std::string>& familles,
                         const std::function<void(int rang)>& clic);
// Ouvert au coin haut-gauche de la cellule sous celle du titre, les bulles de la liste suspendues.
void OuvrirMenuFamilles(QMenu* menu, TVyxStringList* liste, int colonne, int ligneTitre);

} // namespace tvl
