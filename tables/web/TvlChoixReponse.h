#pragma once
// The choices of the named answer lists of the web questionnaires: each choice belongs to one list,
// has a text and a display rank.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ChoixReponse {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Liste; // record number of the answer list, 0 for none
    int32_t RangAffiche;
    ShortString<30> Texte;
    uint8_t Remplissage;
};
static_assert(sizeof(ChoixReponse) == 48 && offsetof(ChoixReponse, Liste) == 8 &&
              offsetof(ChoixReponse, RangAffiche) == 12 && offsetof(ChoixReponse, Texte) == 16);

constexpr uint32_t CM_CREER_INTERNETLISTEREPONSE_PAR_DEFAUT = 0x80750000;
constexpr uint32_t CM_CREER_INTERNETLISTEREPONSE = 0x80750100;
constexpr uint32_t CM_MODIFIER_INTERNETLISTEREPONSE = 0x80750200;
constexpr uint32_t CM_MODIFIER_NUMEROENUMERE_INTERNETLISTEREPONSE = 0x80750201;
constexpr uint32_t CM_MODIFIER_RANGAFFICHE_INTERNETLISTEREPONSE = 0x80750202;
constexpr uint32_t CM_MODIFIER_TEXTE_INTERNETLISTEREPONSE = 0x80750203;
constexpr uint32_t CM_SUPPRIMER_INTERNETLISTEREPONSE = 0x80750300;

// The named answer lists of the web publication, installed by their unit.
extern TableVoisine TableListesReponses;

TVL_DECLARER_UNITE(ChoixReponse, ChoixReponse, ChoixReponseCourant)

void CreerChoixReponseParDefaut();
void ChoixReponseMettreAJourApresChargement();

bool CreerChoixReponse(uint32_t liste, int32_t rang, const std::string& texte);
bool ModifierRangChoixReponse(int32_t rang);
bool ModifierTexteChoixReponse(const std::string& texte);
void SupprimerChoixReponse();
bool SupprimerChoixReponseDe(uint32_t numero);
using RappelChoix = bool (*)(void* donnees);
bool ListeParcourirChoix(RappelChoix rappel, void* donnees);
uint32_t ListeNombreChoix();

} // namespace tvl
