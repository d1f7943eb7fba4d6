#pragma once
// The follow-up categories: the headings under which the event kinds are filed, each with the
// colour that paints the rows of the follow-up lists. The four built-in ones are made with the base
// and again, when missing, at each opening; no screen adds or removes one. Labels are unique
// without regard to case.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct CategorieSuivi {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<40> Libelle;
    uint8_t Reserve[3];
    uint32_t Couleur; // $00BBGGRR
};
static_assert(sizeof(CategorieSuivi) == 56 && offsetof(CategorieSuivi, Libelle) == 8 && offsetof(CategorieSuivi, Couleur) == 52);

constexpr uint32_t kTailleCategorieSuivi = 52;
constexpr uint32_t kCouleurCategorieSuiviNeuve = 0x0000FFFF;

constexpr uint32_t CM_CREER_CATEGORIESUIVI_PAR_DEFAUT = 0x80630000;
constexpr uint32_t CM_CREER_CATEGORIESUIVI = 0x80630100;
constexpr uint32_t CM_MODIFIER_COULEUR_CATEGORIESUIVI = 0x80630202;

TVL_DECLARER_UNITE(CategorieSuivi, CategoriesSuivi, CategorieSuiviCourante)

uint32_t CategoriesSuiviNombre();
uint32_t CategoriesSuiviTailleFichier();

// Label cut to 40, the colour $0000FFFF; the cursor on the new record. False, the counter put
// back, when the label exists (case ignored).
bool CreerCategorieSuivi(const std::string& libelle);
bool ModifierCouleurCategorieSuivi(uint32_t couleur);
bool TrouverCategorieSuiviParLibelle(const std::string& libelle);
bool CategorieSuiviTrouverParIdent(uint32_t ident);
// Each built-in category missing is made with its colour; one that exists keeps its own.
void CreerCategoriesSuiviParDefaut();

} // namespace tvl
