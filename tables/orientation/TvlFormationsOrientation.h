#pragma once
// The specialities an orientation is split into: a label unique within its orientation, a sector
// of activity and a short code that the reference file's import sets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Specialite {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<40> Libelle;
    uint8_t Reserve1[3];
    uint32_t Orientation; // record numbers, 0: none
    uint32_t Secteur;
    ShortString<5> Code;
    uint8_t Reserve2[2];
};
static_assert(sizeof(Specialite) == 68 && offsetof(Specialite, Orientation) == 52 && offsetof(Specialite, Code) == 60);

constexpr uint32_t kTailleSpecialiteDisque = 64;
constexpr uint32_t CM_CREER_SPECIALITE = 0x80500100;
constexpr uint32_t CM_MODIFIER_SPECIALITE = 0x80500200;
constexpr uint32_t CM_SUPPRIMER_SPECIALITE = 0x80500300;

TVL_DECLARER_UNITE(Specialite, Specialites, SpecialiteCourante)

using RappelSpecialite = bool (*)(void* donnees);

// Only for an orientation that exists; sector 0 and no code.
bool SpecialitesCreer(const std::string& libelle, uint32_t orientation);
bool SpecialitesModifier(const Specialite& r);
bool SpecialitesTrouverParLibelle(uint32_t orientation, const std::string& libelle);
bool SpecialitesParcourir(RappelSpecialite rappel, void* donnees);
// A pupil's guidance wish names the current speciality.
bool SpecialitesEstUtilisee();
// The specialities of the current orientation in label order.
bool OrientationParcourirSpecialites(RappelSpecialite rappel, void* donnees);
uint32_t OrientationCompterSpecialites(uint32_t orientation);
bool OrientationAllerASpecialite(uint32_t n, uint32_t orientation);
// In a teacher's base, a sector the school's base brought is never counted as used; otherwise a
// speciality has the current sector.
bool SecteursDActiviteEstUtilise();

} // namespace tvl
