#pragma once
// The orientations a pupil may be guided to: a unique code, which the screens show as the name,
// and a cycle (0 none, 1 short, 2 long).
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Orientation {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<12> Code;
    uint8_t Cycle;
    uint8_t Reserve[2];
};
static_assert(sizeof(Orientation) == 24 && offsetof(Orientation, Cycle) == 21);

constexpr uint32_t kTailleOrientationDisque = 20;
constexpr uint32_t CM_CREER_ORIENTATION = 0x804C0100;
constexpr uint32_t CM_MODIFIER_ORIENTATION = 0x804C0200;
constexpr uint32_t CM_SUPPRIMER_ORIENTATION = 0x804C0300;

TVL_DECLARER_UNITE(Orientation, Orientations, OrientationCourante)

using RappelOrientation = bool (*)(void* donnees);

bool OrientationsCreer(const std::string& code, uint8_t cycle);
bool OrientationsModifier(const Orientation& r);
bool OrientationsTrouverParCode(const std::string& code);
bool OrientationsParcourir(RappelOrientation rappel, void* donnees);
// A pupil's guidance wish names the current orientation.
bool OrientationsEstUtilisee();
void OrientationCode(std::string& texte);
void OrientationCodeDe(uint32_t orientation, std::string& texte);
// Other values leave the text as it was.
void OrientationLibelleCycle(uint8_t cycle, std::string& texte);
void OrientationLibelleCycleCourt(uint8_t cycle, std::string& texte);
uint8_t OrientationCycleDuCode(const std::string& code);
void OrientationsCreerParDefaut();

} // namespace tvl
