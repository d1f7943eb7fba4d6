#pragma once
// The families of the bank of reusable appraisals: a name within a category (the slot of the report
// card the texts are meant for) and an owner (a teacher's record number, 0 for the whole school).
// A name is unique within its category and owner, letter case aside. Deleting a family deletes its
// texts first, each journalled before the family. The unit announces nothing.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct FamilleGenerique {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Supprime;  // a deletion carried by a teacher's file; every search is made with 0
    uint8_t Categorie; // 0 to 10
    ShortString<50> Nom;
    uint8_t Remplissage[3];
    uint32_t Proprietaire; // teacher's record number, 0 common
};
static_assert(sizeof(FamilleGenerique) == 68 && offsetof(FamilleGenerique, Supprime) == 8 &&
              offsetof(FamilleGenerique, Categorie) == 9 && offsetof(FamilleGenerique, Nom) == 10 &&
              offsetof(FamilleGenerique, Proprietaire) == 64);

constexpr uint32_t CM_CREER_FAMILLES_GENERIQUES_PAR_DEFAUT = 0x80680000;
constexpr uint32_t CM_CREER_FAMILLE_GENERIQUE = 0x80680100;
constexpr uint32_t CM_MODIFIER_FAMILLE_GENERIQUE = 0x80680200;
constexpr uint32_t CM_MODIFIER_NOM_FAMILLE_GENERIQUE = 0x80680201;
constexpr uint32_t CM_SUPPRIMER_FAMILLE_GENERIQUE = 0x80680300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_FAMILLES_GENERIQUES = 0x80680301;

constexpr int kNumeroTableFamillesGeneriques = 103;
constexpr uint8_t kNombreCategoriesGeneriques = 11;
// Index of (Supprime, Categorie, Nom, Proprietaire).
constexpr uint32_t kIndexNomFamilleGenerique = 2;
// While another base is read and its records applied: the owner of a record whose teacher did not
// come over, and the ident that stands for it on disk.
constexpr uint32_t kProprietaireEtranger = 0xFFFFFFFF;
constexpr uint32_t kIdentProprietaireEtranger = 0xFFFFFFFF;

// The owner read from a file as a teacher's Ident: its record number here, 0 when absent, but
// kProprietaireEtranger for another base's teacher (its records read without its teachers, or
// applied here).
uint32_t ProprietaireGeneriqueLu(uint32_t ident, int numeroTable);
// The teacher's record number of an Ident, 0 when absent.
uint32_t ProfesseurGeneriqueLu(uint32_t ident);
uint32_t IdentProprietaireGenerique(uint32_t professeur);

// The label of a category; empty out of range.
std::string LibelleCategorieGenerique(uint8_t categorie);

TVL_DECLARER_UNITE(FamilleGenerique, FamillesGeneriques, FamilleGeneriqueCourante)

uint32_t FamillesGeneriquesNombre();
bool FamilleGeneriqueTrouverParIdent(uint32_t ident);
// The family of (category, name, owner), made current; False when there is none.
bool FamilleGeneriqueTrouver(uint8_t categorie, const std::string& nom, uint32_t proprietaire);

// The name cut to 50 characters; False when the category already has that name for that owner.
bool CreerFamilleGenerique(uint8_t categorie, const std::string& nom, uint32_t proprietaire);
// The current record replaced by the image, keeping its file key and Ident.
bool ModifierFamilleGenerique(const FamilleGenerique& r);
bool ModifierNomFamilleGenerique(const std::string& nom);
void SupprimerFamilleGenerique();
bool FamilleGeneriqueNonSupprimable();
bool FamilleGeneriqueContientAppreciations();

// Adds the Ident of every family owned by the teacher or common.
void FamillesGeneriquesVisibles(uint32_t professeur, LongSet& idents);
// Record-number order, each current; stops when the callback answers True.
using RappelFamilleGenerique = bool (*)(void* donnees);
bool FamillesGeneriquesParcourir(RappelFamilleGenerique rappel, void* donnees);

} // namespace tvl
