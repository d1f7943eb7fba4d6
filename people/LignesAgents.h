#pragma once
// Les lignes de la liste des personnels et leurs textes, que l'impression de la liste reprend sans
// lire l'écran.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"

namespace tvl {

// Une ligne de la liste des personnels ou des inspecteurs : ses deux clés de tri et le membre.
struct LigneListeAgents {
    std::string Cle1, Cle2;
    uint32_t Agent = 0;
};

// Les lignes de la liste des personnels dans son ordre, sa sélection et ses colonnes ; vides sans
// la liste active.
std::vector<LigneListeAgents> LignesPersonnelsMontrees();
ListeMontree ListePersonnelsMontree();
// Des lignes triées comme la liste des personnels trie les siennes ; sans la liste, laissées.
void TrierLignesPersonnels(std::vector<LigneListeAgents>& lignes);
// Le texte d'une colonne de la liste des personnels (son rang dans kColonnesPersonnels) pour le
// membre courant, tel que la liste le montre ; "1" ou "0" pour une case.
std::string TexteColonnePersonnel(int indice);
// Les mêmes pour la liste des inspecteurs (le rang dans kColonnesInspecteurs).
std::vector<LigneListeAgents> LignesInspecteursMontrees();
ListeMontree ListeInspecteursMontree();
void TrierLignesInspecteurs(std::vector<LigneListeAgents>& lignes);
std::string TexteColonneInspecteur(int indice);

} // namespace tvl
