#pragma once
// The texts of the bank of reusable appraisals: a text of at most 255 characters in a family, common
// (no owner) or a teacher's own. A text is unique within its family and owner, letter case aside;
// within a family the common texts come first, then each owner's, each in text order. The unit
// announces nothing.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AppreciationGenerique {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Supprime; // a deletion carried by a teacher's file; every search is made with 0
    uint8_t Remplissage[3];
    uint32_t Famille; // record number of the family
    ShortString<255> Texte;
    uint32_t Proprietaire; // teacher's record number, 0 common
};
static_assert(sizeof(AppreciationGenerique) == 276 && offsetof(AppreciationGenerique, Supprime) == 8 &&
              offsetof(AppreciationGenerique, Famille) == 12 && offsetof(AppreciationGenerique, Texte) == 16 &&
              offsetof(AppreciationGenerique, Proprietaire) == 272);

constexpr uint32_t CM_CREER_APPRECIATIONS_GENERIQUES_PAR_DEFAUT = 0x80690000;
constexpr uint32_t CM_CREER_APPRECIATION_GENERIQUE = 0x80690100;
constexpr uint32_t CM_MODIFIER_APPRECIATION_GENERIQUE = 0x80690200;
constexpr uint32_t CM_MODIFIER_LIBELLE_APPRECIATION_GENERIQUE = 0x80690201;
constexpr uint32_t CM_SUPPRIMER_APPRECIATION_GENERIQUE = 0x80690300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_APPRECIATIONS_GENERIQUES = 0x80690301;

constexpr int kNumeroTableAppreciationsGeneriques = 104;
// Index of (Supprime, Famille, Proprietaire, Texte).
constexpr uint32_t kIndexTexteAppreciationGenerique = 2;

TVL_DECLARER_UNITE(AppreciationGenerique, AppreciationsGeneriques, AppreciationGeneriqueCourante)

uint32_t AppreciationsGeneriquesNombre();

// The text cut to 255 characters; False when the family already holds it for that owner.
bool CreerAppreciationGenerique(uint32_t famille, const std::string& texte, uint32_t proprietaire);
bool ModifierAppreciationGenerique(const AppreciationGenerique& r);
bool ModifierLibelleAppreciationGenerique(const std::string& texte);
void SupprimerAppreciationGenerique();
bool AppreciationGeneriqueNonSupprimable();
// Deletes every text of the family, whatever its owner, in record-number order.
void AppreciationsGeneriquesSupprimerFamille(uint32_t famille);

uint32_t AppreciationsGeneriquesCompterFamille(uint32_t famille);
uint32_t AppreciationsGeneriquesCompterFamilleProprietaire(uint32_t famille, uint32_t proprietaire);
// The cursor on the first text of (family, owner) in text order; False when there is none.
bool AppreciationsGeneriquesAllerAuPremier(uint32_t famille, uint32_t proprietaire);

void AppreciationsGeneriquesVisibles(uint32_t professeur, LongSet& idents);
// Ident order, each current; the next is found before the callback runs, which may delete its record.
using RappelAppreciationGenerique = bool (*)(void* donnees);
bool AppreciationsGeneriquesParcourir(RappelAppreciationGenerique rappel, void* donnees);

} // namespace tvl
