#pragma once
// Short labels that group teaching services above the subject level; a service refers to at most
// one super-subject.
#include <cstdint>
#include <string>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SurMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<12> Libelle;
    uint8_t Remplissage[3];
};
static_assert(sizeof(SurMatiere) == 24 && offsetof(SurMatiere, Libelle) == 8);

constexpr uint32_t CM_CREER_SURMATIERE = 0x80160100;
constexpr uint32_t CM_MODIFIER_LIBELLE_SURMATIERE = 0x80160201;
constexpr uint32_t CM_SUPPRIMER_SURMATIERE = 0x80160300;

// The kind of the super-subjects' count (record events of ".SRM"), subscribed by the teaching
// services with what sets the services and their sub-services to none before a super-subject goes.
constexpr int kSurMatiereServices = 0;

TVL_DECLARER_UNITE(SurMatiere, SurMatieres, SurMatiereCourante)

bool CreerSurMatiere(const std::string& libelle);
bool ModifierLibelleSurMatiere(const std::string& libelle);
bool SurMatiereEstUtilisee();
void SupprimerSurMatiere();
bool EstSurMatiereParDefaut();
void RecupererLibelleSurMatiere(std::string& texte);
void RecupererLibelleSurMatiereNumero(uint32_t numero, std::string& texte);
uint32_t IdentSurMatiere(uint32_t numero);

} // namespace tvl
