#pragma once
// Les lignes de la liste des professeurs et leurs textes, que les impressions reprennent sans lire
// l'écran.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"

namespace tvl {

struct LigneTriProfesseur {
    std::string Cle1, Cle2;
    uint32_t Professeur = 0;
};

// Les lignes dans l'ordre de la liste.
const std::vector<LigneTriProfesseur>& TableTriProfesseurs();
// Des lignes triées comme la liste trie les siennes : la colonne de tri, puis le nom.
void TrierLignesProfesseurs(std::vector<LigneTriProfesseur>& lignes);
// Le texte d'une colonne (son rang dans kNomsColonnesProfesseurs) pour le professeur courant, tel que
// la liste le montre ; "1" ou "0" pour une case.
std::string TexteColonneProfesseur(int genre);
// Le mot de passe Internet tel que la liste le montre à l'utilisateur connecté.
std::string TexteMotDePasseInternetProfesseur();
// La sélection et les colonnes de la liste des professeurs ; vide sans la liste.
ListeMontree ListeProfesseursMontree();

} // namespace tvl
