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

// Le titre de la colonne sur la ligne 0 : la flèche, puis le titre en gras, centré, coupé en mots.
void DessinerTitreFamille(TVyxCustomList* liste, int row, vcl::TRect& r, const std::string& titre);

// Le menu vidé puis rempli : « Nouveau » (rang 0) quand `nouveau`, puis une entrée par famille avec
// son rang depuis 1 ; `clic` reçoit le rang de l'entrée choisie.
void RemplirMenuFamilles(QMenu* menu, bool nouveau, const std::vector<std::string>& familles,
                         const std::function<void(int rang)>& clic);
// Ouvert au coin haut-gauche de la cellule sous celle du titre, les bulles de la liste suspendues.
void OuvrirMenuFamilles(QMenu* menu, TVyxStringList* liste, int colonne, int ligneTitre);

} // namespace tvl
