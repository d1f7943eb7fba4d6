#pragma once
// The situations a guardian can be given: a short code and a label, the pair unique.
#include <cstdint>
#include <string>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Situation {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<4> Code;
    ShortString<40> Libelle;
    uint8_t Remplissage[2];
};
static_assert(sizeof(Situation) == 56 && offsetof(Situation, Code) == 8 && offsetof(Situation, Libelle) == 13);

constexpr uint32_t CM_CREER_SITUATION = 0x80250100;
constexpr uint32_t CM_MODIFIER_CODE_SITUATION = 0x80250201;
constexpr uint32_t CM_MODIFIER_LIBELLE_SITUATION = 0x80250202;
constexpr uint32_t CM_SUPPRIMER_SITUATION = 0x80250300;

// The kind of the situations' count (record events of ".SIT"): the guardians', subscribed by their
// table with what clears it before a situation goes (both guardians of a record, rewritten once).
constexpr int kSituationResponsables = 0;

TVL_DECLARER_UNITE(Situation, Situations, SituationCourante)

bool CreerSituation(const std::string& code, const std::string& libelle);
bool ModifierCodeSituation(const std::string& code);
bool ModifierLibelleSituation(const std::string& libelle);
bool SituationEstUtilisee();
void SupprimerSituation();

} // namespace tvl
