#pragma once
// The pupil events: something that happened to or around a pupil (family, health, behaviour,
// discipline), of a kind of ".EVT", dated, with an optional staff member and a short text. Bases
// from 7.0.0.0 keep them as pupil files: an older base's events are turned into files on opening
// and then removed (tables/viescolaire/ConversionEvenements.h).
// Announces through the common unit: created, before deletion and deleted (ahead of the record's
// removal: the event's follow-ups leave then). A new event gets its empty follow-up. A staff member
// named by an event is in use (the staff's veto). Not the web agenda's events (tables/web/TvlEvenements, ".IEV").
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct EvenementEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve; // record numbers, 0 none
    uint32_t Type;
    uint32_t Agent;
    uint32_t Reserve;
    double Date;
    uint8_t Publie;  // 1 on every new event; the pupil file's published flag on conversion
    uint8_t Drapeau; // kept as read
    ShortString<50> Texte;
    uint8_t Reserve2[3];
};
static_assert(sizeof(EvenementEleve) == 88 && offsetof(EvenementEleve, Type) == 12 && offsetof(EvenementEleve, Agent) == 16 &&
              offsetof(EvenementEleve, Date) == 24 && offsetof(EvenementEleve, Publie) == 32 &&
              offsetof(EvenementEleve, Texte) == 34);

constexpr uint32_t kTailleEvenementEleve = 80;
constexpr uint32_t kTailleEvenementEleveAvant6 = 32;

constexpr uint32_t CM_CREER_EVENEMENTELEVE = 0x80650100;
constexpr uint32_t CM_MODIFIER_EVENEMENTELEVE = 0x80650200;
constexpr uint32_t CM_SUPPRIMER_EVENEMENTELEVE = 0x80650300;

TVL_DECLARER_UNITE(EvenementEleve, EvenementsEleve, EvenementEleveCourant)
uint32_t EvenementsEleveNombre();

// Zeroed, dated today (no time), published.
void EvenementEleveInitialiser(EvenementEleve& r);
// Text cut to 50. False when the pupil or the kind does not exist, or when the pupil already has
// an event of that kind at that date and time (the counter put back).
bool CreerEvenementEleve(uint32_t eleve, uint32_t type, uint8_t publie, const std::string& texte, uint32_t agent, double date);
// The event of a course exclusion (".EXC") of the pupil at that place, under the exclusion kind;
// False without that kind.
bool CreerEvenementExclusion(uint32_t eleve, int32_t place);
// Every field of the current event but its file key and ident.
bool ModifierEvenementEleve(const EvenementEleve& r);
void SupprimerEvenementEleve();
bool SupprimerEvenementEleveNumero(uint32_t numero);
// Every event of the pupils table's current pupil.
void SupprimerEvenementsEleve();
// The event of that course exclusion: True when it was found and deleted.
bool SupprimerEvenementExclusion(uint32_t eleve, int32_t place);
bool EvenementEleveTrouverParIdent(uint32_t ident);

// Walks: the record current during the callback, which may delete it; the first True stops the
// walk and is its result. Cursor kept.
using RappelEvenementEleve = bool (*)(void* donnees);
bool ParcourirEvenementsEleve(RappelEvenementEleve rappel, void* donnees);
// The pupils table's current pupil, by kind, the latest first.
bool EleveParcourirEvenements(RappelEvenementEleve rappel, void* donnees);
// The current pupil's events whose kind is filed under that follow-up category.
uint32_t EleveCompterEvenementsCategorie(uint32_t categorie);

} // namespace tvl
