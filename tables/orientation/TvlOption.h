/*
 * Lays out an option record in memory, gives its size on disk and its command codes, and declares
 * the calls that create, change, find, walk and name options. OptionLibelleComplet and
 * OptionsEstUtilisee take no option and so depend on the table's current record, while
 * OptionLibelleCompletDe is told which one.
 */
#pragma once
// The options a speciality may carry, each of three parts; the three together are unique.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct OptionOrientation {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<12> Libelle1;
    ShortString<12> Libelle2;
    ShortString<12> Libelle3;
    uint8_t Reserve;
};
// Each ShortString<12> takes 13 bytes, so 8 + 3 * 13 + 1 makes 48 with no hidden padding.
static_assert(sizeof(OptionOrientation) == 48);

constexpr uint32_t kTailleOptionDisque = 44;
constexpr uint32_t CM_CREER_OPTION = 0x80520100;
constexpr uint32_t CM_MODIFIER_OPTION = 0x80520200;
constexpr uint32_t CM_SUPPRIMER_OPTION = 0x80520300;
constexpr uint32_t CM_SUPPRIMER_LISTE_OPTIONS = 0x80520301;

TVL_DECLARER_UNITE(OptionOrientation, Options, OptionCourante)

using RappelOption = bool (*)(void* donnees);

bool OptionsCreer(const std::string& libelle1, const std::string& libelle2, const std::string& libelle3);
bool OptionsModifier(const OptionOrientation& r);
bool OptionsTrouverParLibelles(const std::string& libelle1, const std::string& libelle2, const std::string& libelle3);
bool OptionsParcourir(RappelOption rappel, void* donnees);
// A pupil's guidance wish names the current option.
bool OptionsEstUtilisee();
void OptionLibelleComplet(std::string& texte);
void OptionLibelleCompletDe(uint32_t option, std::string& texte);

} // namespace tvl
