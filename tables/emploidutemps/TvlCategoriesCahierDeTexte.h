#pragma once
// The categories of the notebook entries (course, correction, homework, test...): a label unique
// without regard to case, shared by every teacher of the base. Six defaults are created from the
// language's texts on a new base and whenever the supervisor opens one that lacks some. Categories
// are never merged from another base or a teacher's file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

constexpr size_t kLongueurLibelleCategorieCahierDeTexte = 150;

struct CategorieCahierDeTexte {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<kLongueurLibelleCategorieCahierDeTexte> Libelle;
    uint8_t Reserve[1];
};
static_assert(sizeof(CategorieCahierDeTexte) == 160 && offsetof(CategorieCahierDeTexte, Libelle) == 8);

constexpr uint32_t kTailleCategorieCahierDeTexte = 156;

constexpr uint32_t CM_CREER_CATEGORIECAHIERDETEXTE_PAR_DEFAUT = 0x80920000;
constexpr uint32_t CM_CREER_CATEGORIECAHIERDETEXTE = 0x80920100;
constexpr uint32_t CM_MODIFIER_LIBELLE_CATEGORIECAHIERDETEXTE = 0x80920201;
constexpr uint32_t CM_SUPPRIMER_CATEGORIECAHIERDETEXTE = 0x80920300;

// The index of the categories by label (no case): the lists show them in its order and keep their
// rows by position in it.
constexpr uint32_t kIndexLibelleCategoriesCahierDeTexte = 2;

TVL_DECLARER_UNITE(CategorieCahierDeTexte, CategoriesCahierDeTexte, CategorieCahierDeTexteCourante)

// The keys of the six defaults, in their order of creation.
extern const char* const kClesCategoriesCahierDeTexteParDefaut[6];

// The defaults that are missing (a label already there, in any case, is refused and uses no
// ident), under one command and one bracket.
void CreerCategoriesCahierDeTexteParDefaut();
// The label cut to 150; the cursor on the new category. False, nothing journalled and the counter
// given back, when another category has the label without regard to case.
bool CreerCategorieCahierDeTexte(const std::string& libelle);
// The current category's label, cut to 150; False when another category has it.
bool ModifierLibelleCategorieCahierDeTexte(const std::string& libelle);
// The current category's record only: the entries that point at it keep their reference.
void SupprimerCategorieCahierDeTexte();

bool CategoriesCahierDeTexteTrouverParLibelle(const std::string& libelle);
std::string LireLibelleCategorieCahierDeTexte();
// The label of that record, cursor kept; empty for 0 or a free number.
std::string LireLibelleCategorieCahierDeTexte(uint32_t numero);

// The current category's label is exactly (with its case) the text of one of the six keys.
bool CategorieCahierDeTexteEstParDefaut();
// Some notebook entry has the current category.
bool CategorieCahierDeTexteEstUtilisee();
// Used or a default: the entry screen neither renames a default nor deletes a protected one. The
// table's own operations test neither.
bool CategorieCahierDeTexteEstProtegee();

// Each category in record order, made current, until the callback answers True; the callback may
// delete the current one. Cursor kept.
using RappelCategorieCahierDeTexte = bool (*)(void* donnees);
bool ParcourirCategoriesCahierDeTexte(RappelCategorieCahierDeTexte rappel, void* donnees);

} // namespace tvl
