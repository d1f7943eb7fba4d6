#pragma once
// The ministry's training modules: a formation code, a speciality code and a label. Pupils refer to
// a module for the current and the previous year; classes and subjects are tied to modules by the
// link tables.
#include <cstdint>
#include <string>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Mef {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<6> CodeFormation;
    ShortString<6> CodeSpecialite;
    ShortString<40> Libelle;
    uint8_t Remplissage[1];
};
static_assert(sizeof(Mef) == 64 && offsetof(Mef, CodeFormation) == 8 && offsetof(Mef, CodeSpecialite) == 15 &&
              offsetof(Mef, Libelle) == 22);

constexpr uint32_t CM_CREER_MEF = 0x801C0100;
constexpr uint32_t CM_MODIFIER_MEF = 0x801C0200;
constexpr uint32_t CM_SUPPRIMER_MEF = 0x801C0300;

// The kinds of the modules' count (record events of ".MEF"), in the order a module's deletion
// clears them: the subject-module links, the class-module links (clearing deletes the links), and
// the pupils' either-year module (each pupil rewritten whole). The links to classes and the pupils
// make a module used.
constexpr int kMefMatieres = 0;
constexpr int kMefClasses = 1;
constexpr int kMefEleves = 2;

TVL_DECLARER_UNITE(Mef, Mefs, MefCourant)

bool CreerMef(const std::string& codeFormation, const std::string& codeSpecialite, const std::string& libelle);
bool ModifierMef(const Mef& r);
void SupprimerMefCourant();
// Searches the two codes with the label the buffer already holds.
bool MefsChercherParCodes(const std::string& codeFormation, const std::string& codeSpecialite);
bool MefCourantEstUtilise();

} // namespace tvl
