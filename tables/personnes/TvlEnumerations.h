#pragma once
// The school-defined pick lists of the pupil and guardian records, one table ordered by kind then
// label: kind 0 the guardians' social category, 1 and 2 two pairs of pupil fields, 3 the pupil's
// status. Kind 2 held the pupils' regimes in old bases; they live in the regimes table now.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Enumeration {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<35> Libelle;
    uint8_t Genre;
    uint8_t Remplissage[3];
};
static_assert(sizeof(Enumeration) == 48 && offsetof(Enumeration, Libelle) == 8 && offsetof(Enumeration, Genre) == 44);

constexpr uint32_t CM_CREER_ENUMERATION_PAR_DEFAUT = 0x80230000;
constexpr uint32_t CM_CREER_ENUMERATION = 0x80230100;
constexpr uint32_t CM_MODIFIER_ENUMERATION = 0x80230200;
constexpr uint32_t CM_MODIFIER_LIBELLE_ENUMERATION = 0x80230201;
constexpr uint32_t CM_MODIFIER_GENRE_ENUMERATION = 0x80230202;
constexpr uint32_t CM_SUPPRIMER_ENUMERATION = 0x80230300;

// The kinds of the labels' count (record events of ".ENU") are the labels' own kinds: whether some
// guardian (kind 0, the social category) or some pupil (the others) refers to a label through a
// field of its kind; the status's (kind 3) also answers for 0: some pupil has no status. The same
// tables clear those fields before a label goes (the current record then), each record rewritten.
constexpr uint8_t kGenreStatut = 3;

TVL_DECLARER_UNITE(Enumeration, Enumerations, EnumerationCourante)

void CreerEnumerationsParDefaut();

bool CreerEnumeration(const std::string& libelle, uint8_t genre);
bool ModifierLibelleEnumeration(const std::string& libelle);
void SupprimerEnumeration();
bool EnumerationEstUtilisee();
bool EnumerationsTrouverParLibelle(const std::string& libelle, uint8_t genre);
void EnumerationsPositionnerSurGenre(uint8_t genre);
bool EnumerationsAllerAuNieme(uint8_t genre, uint32_t n);
uint32_t EnumerationsPositionPremierDuGenre(uint8_t genre);
uint32_t EnumerationRangDansGenre();
uint32_t EnumerationsCompterGenre(uint8_t genre);
using RappelEnumeration = bool (*)(void* donnees);
bool EnumerationsParcourir(RappelEnumeration rappel, void* donnees);
bool StatutEstUtilise(uint32_t numero);
uint32_t PremierStatutUtilise(const std::vector<uint32_t>& liste, bool& trouve);
uint32_t EnumerationsCompterStatutsUtilises();
uint32_t EnumerationsCompterStatutsUtilisesDans(const std::vector<uint32_t>& liste);
void EnumerationsConvertirRegimes();
// An old base's regime labels (record numbers of the labels, each with its regime's record number
// or 0) replaced by their regimes in either year's regime of the pupils, each rewritten whole once:
// all at once, since a regime's number may be another label's. Written by the pupils table, which
// includes this header, so that the labels need not include the pupils'.
void ElevesRemplacerLibellesParRegimes(const std::map<uint32_t, uint32_t>& regimes);

} // namespace tvl
