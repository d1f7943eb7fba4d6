#pragma once
// The forms of address chosen for teachers and guardians. The five created with a new base stay:
// they are never deleted, and neither is a civility whose label is one of the default texts.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Civilite {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Libelle;
    uint8_t Remplissage[3];
};
static_assert(sizeof(Civilite) == 32 && offsetof(Civilite, Libelle) == 8);

constexpr uint32_t CM_CREER_CIVILITES_PAR_DEFAUT = 0x800C0000;
constexpr uint32_t CM_CREER_CIVILITE = 0x800C0100;
constexpr uint32_t CM_MODIFIER_NOM_CIVILITE = 0x800C0201;
constexpr uint32_t CM_SUPPRIMER_CIVILITE = 0x800C0300;

// The kinds of the civilities' count (record events of ".CIV"), in the order a civility's deletion
// clears them: the teachers', then the guardians' (each guardians record rewritten once).
constexpr int kCiviliteProfesseurs = 0;
constexpr int kCiviliteResponsables = 1;

TVL_DECLARER_UNITE(Civilite, Civilites, CiviliteCourante)

void CivilitesCreerParDefaut();

bool CreerCivilite(const std::string& libelle);
bool ModifierNomCivilite(const std::string& libelle);
void SupprimerCivilite();
bool CiviliteEstPredefinie();
bool CiviliteEstUtilisee();
bool CiviliteEstCouple(uint32_t civilite);
bool CivilitesTrouverParLibelle(const std::string& libelle);
uint32_t IdentCiviliteParLibelle(const std::string& libelle);
bool CiviliteExiste(uint32_t civilite);

} // namespace tvl
