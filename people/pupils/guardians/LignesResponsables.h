#pragma once
// Les lignes de la liste des responsables et leurs textes, que les impressions reprennent sans lire
// l'écran.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/ListeMontree.h"

namespace tvl {

struct LigneTriResponsable {
    std::string Nom, Prenoms, Adresse1;
    uint32_t Responsables = 0;
    uint32_t Rang = 1;
    std::string Cle1, Cle2;
};

// Des lignes triées comme la liste trie les siennes : ses deux colonnes de tri, puis le nom.
void TrierLignesResponsables(std::vector<LigneTriResponsable>& lignes);
const std::vector<LigneTriResponsable>& LignesTriResponsables();
// La sélection et les colonnes de la liste des responsables ; vide sans la liste active.
ListeMontree ListeResponsablesMontree();

// Les textes d'un responsable par numéro (1 ou 2) sur la fiche courante des responsables.
std::string LireCiviliteResponsable(uint32_t rang);
std::string LireNomResponsable(uint32_t rang);
std::string LirePrenomsResponsable(uint32_t rang);
std::string LireAdresse1Responsable(uint32_t rang);
std::string LireAdresse2Responsable(uint32_t rang);
std::string LireAdresse3Responsable(uint32_t rang);
std::string LireAdresse4Responsable(uint32_t rang);
std::string LireCodePostalResponsable(uint32_t rang);
std::string LireVilleResponsable(uint32_t rang);
std::string LirePaysResponsable(uint32_t rang);
std::string LireTelFixeResponsable(uint32_t rang);
std::string LireTelPortableResponsable(uint32_t rang);
std::string LireTelBureauResponsable(uint32_t rang);
std::string LireTelFixeFormateResponsable(uint32_t rang);
std::string LireTelPortableFormateResponsable(uint32_t rang);
std::string LireTelBureauFormateResponsable(uint32_t rang);
std::string LireEmailResponsable(uint32_t rang);
bool AccepteEmailResponsable(uint32_t rang);
std::string LireSituationResponsable(uint32_t rang);
std::string LireCategorieResponsable(uint32_t rang);
std::string LireMotDePasseAfficheResponsable(uint32_t rang);
std::string LireLoginResponsable(uint32_t rang);
std::string LireLoginENTResponsable(uint32_t rang);

} // namespace tvl
