#pragma once
// La liste des professeurs ancrée à gauche d'un écran qui garde la droite de la page (la page des
// professeurs des résultats) : sa disposition dans la largeur qu'il lui laisse. En-tête à part pour
// les écrans qui ne peuvent voir les noms de colonnes de la liste.

namespace tvl {

// DisposerListeProfesseurs, puis le titre et la fenêtre de la liste ramenés dans la largeur.
void DisposerListeProfesseursDansLargeur(int largeur);

} // namespace tvl
