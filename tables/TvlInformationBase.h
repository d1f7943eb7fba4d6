#pragma once
// The history of a base: its creation, the conversions from older file versions and every import
// that changed it. Each entry is a kind, a short text (as a rule the event's number within its
// kind) and a date. Adding an entry does not mark the base modified.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct InformationBase {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Genre;
    ShortString<12> Texte;
    uint8_t Remplissage[2];
    double Date;
};
static_assert(sizeof(InformationBase) == 32 && offsetof(InformationBase, Genre) == 8 &&
              offsetof(InformationBase, Texte) == 9 && offsetof(InformationBase, Date) == 24);

constexpr uint32_t CM_CREER_INFORMATION_BASE_PAR_DEFAUT = 0x80700000;
constexpr uint32_t CM_CREER_INFORMATION_BASE = 0x80700100;
constexpr uint32_t CM_SUPPRIMER_INFORMATION_BASE = 0x80700300;

TVL_DECLARER_UNITE(InformationBase, InformationsBase, InformationBaseCourante)

void InformationsBaseCreerParDefaut();

bool AjouterInformationBase(uint8_t genre, const std::string& texte, double date);
void SupprimerInformationBase();
void SupprimerInformationsBase();
using RappelInformationBase = bool (*)(void* donnees);
// By date, then kind, then text.
bool InformationsBaseParcourir(RappelInformationBase rappel, void* donnees);
void FormaterInformationBase(std::string& texte);
void FormaterDateInformationBase(std::string& texte);

} // namespace tvl
