#pragma once
// Ce que la liste des maîtres de stage montre et ses textes, que l'impression de sa liste prend sans
// lire l'écran.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"

namespace tvl {

struct ListeMaitresDeStageMontree {
    bool Construite = false;        // la liste existe
    ListeMontree Liste;             // sa sélection et ses colonnes
    std::vector<uint32_t> Maitres;  // les maîtres de ses lignes, dans son ordre
    // L'entrée choisie du filtre des classes : son rang (0 « Toutes », -1 aucune), si elle est la
    // dernière (« Aucune »), sa classe (ChoixClasse : l'entrée en nomme une) et son texte.
    int Choix = -1;
    bool ChoixDernier = false;
    bool ChoixClasse = false;
    uint32_t Classe = 0;
    std::string TexteChoix;
};
// La liste des maîtres de stage maintenant.
ListeMaitresDeStageMontree LireListeMaitresDeStageMontree();

// Le texte d'une colonne (0 à 16, l'ordre du catalogue) pour le maître courant, tel que la liste le
// montre.
std::string TexteColonneMaitreDeStage(int code);
// Les maîtres dans l'ordre de la liste : sa colonne de tri, puis le nom.
void TrierMaitresDeStageCommeLaListe(std::vector<uint32_t>& maitres);
// Les maîtres des élèves de ces classes pendant l'année, chacun une fois, dans l'ordre de la marche.
std::vector<uint32_t> MaitresDeStageDesClasses(const std::vector<uint32_t>& classes);
// Les maîtres qu'aucun élève n'a, dans l'ordre des numéros.
std::vector<uint32_t> MaitresDeStageSansStagiaire();

} // namespace tvl
