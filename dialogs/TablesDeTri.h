#pragma once
// Les tables de tri des écrans de listes et des impressions : une ligne de travail par enregistrement
// à montrer, jusqu'à trois clés de texte tirées des colonnes choisies, la référence de l'enregistrement
// et les octets propres de l'appelant. L'écran parcourt l'index 1 (croissant), l'index 3 (décroissant)
// ou trouve la ligne d'un enregistrement par l'index 2.
#include <cstdint>
#include <string_view>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

struct LigneTableDeTri {
    ShortString<40> Cle1;
    ShortString<40> Cle2;
    ShortString<40> Cle3;
    uint32_t Enregistrement;
    uint8_t Libre[268]; // les valeurs de l'appelant
};
static_assert(sizeof(LigneTableDeTri) == 396);

constexpr uint32_t kIndexTriCroissant = 1, kIndexTriEnregistrement = 2, kIndexTriDecroissant = 3;

// L'ordre décroissant d'une partie de clé : l'exact inverse de l'ordre croissant (le même ordre du
// français, sans tenir compte de la casse), pour qu'inverser un tri inverse la liste.
int32_t ComparerCleDeTriDecroissant(const void* a, const void* b, uint32_t taille);

// Libère la table que tient la variable, puis y en crée une vide.
void CreerTableDeTri(TTableStockage*& table);
void LibererTableDeTri(TTableStockage*& table);
inline LigneTableDeTri& LigneTri(TTableStockage* table) { return EnregistrementCourant<LigneTableDeTri>(table); }
// Les 40 premiers caractères du texte.
void CopierCleDeTri(std::string_view texte, ShortString<40>& cle);
// "yyyymmdd", pour que les dates, triées comme du texte, suivent l'ordre du temps.
void CopierDateDansCleDeTri(ShortString<40>& cle, double date);

} // namespace tvl
