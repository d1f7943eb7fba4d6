#pragma once
// The kinds of pupil events, each filed under one follow-up category (".CAT"): the list a pupil
// event takes its kind from. A base gets a fixed set of default kinds, made once and compared
// without case; the exclusion-from-course kind is what the course exclusions of older bases are
// recorded under. Bases older than 7.0.0.0 turn their kinds into pupil-file objects and punishment
// or sanction natures (tables/viescolaire/ConversionEvenements.h).
// Not the web agenda's events (tables/web/TvlEvenements, ".IEV").
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct TypeEvenement {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Categorie; // record number of the follow-up categories, 0 none
    ShortString<50> Libelle;
    uint8_t Reserve;
};
static_assert(sizeof(TypeEvenement) == 64 && offsetof(TypeEvenement, Categorie) == 8 && offsetof(TypeEvenement, Libelle) == 12);

constexpr uint32_t kTailleTypeEvenement = 60;

constexpr uint32_t CM_CREER_EVENEMENT_PAR_DEFAUT = 0x80640000;
constexpr uint32_t CM_CREER_EVENEMENT = 0x80640100;

TVL_DECLARER_UNITE(TypeEvenement, TypesEvenement, TypeEvenementCourant)
uint32_t TypesEvenementNombre();

// Label cut to 50; False (counter put back) when the category already has that label, case ignored.
bool CreerTypeEvenement(const std::string& libelle, uint32_t categorie);
// A base without kinds gets every default kind whose category exists; one that has kinds only
// gets back the exclusion kind when it is missing.
void CreerTypesEvenementParDefaut();
bool TypeEvenementTrouverParIdent(uint32_t ident);
// Positions the table on the exclusion-from-course kind of the sanction category.
bool TrouverTypeEvenementExclusion();
// The exclusion kind's record number, 0 when none; cursor kept.
uint32_t TypeEvenementExclusion();
// Goes to the kind and puts the categories on its category: True when that category exists.
bool TypeEvenementAllerACategorie(uint32_t numero);
using RappelTypeEvenement = bool (*)(void* donnees);
bool ParcourirTypesEvenement(RappelTypeEvenement rappel, void* donnees);

// The follow-up categories as the kinds read them: the record whose label is that one (case
// ignored), 0 when none; the label of a record, empty when none. Cursor of the categories kept.
uint32_t CategorieSuiviParLibelle(const std::string& libelle);
std::string LibelleCategorieSuivi(uint32_t numero);

} // namespace tvl
