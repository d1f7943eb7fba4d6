#pragma once
// The work a notebook entry sets the pupils for a later day: a text, a due date and a genre (to
// learn, to do). One entry never holds two items of the same due date and text, letter case aside.
// The entries are a neighbouring table (".CDC"); the attached documents hang on a work item through
// the record events of ".TAF": their unit subscribes the before-deletion (it detaches the item's
// documents, deleting those linked to nothing else) and the count of kind kTravailAFaireDocuments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct TravailAFaire {
    int32_t CleFichier;
    uint32_t Ident;
    double DateEcheance; // 0: none
    ShortString<255> Libelle;
    uint8_t Genre; // GenreTravailAFaire
    uint8_t Reserve[3];
    uint32_t CahierDeTexte; // ".CDC"
};
static_assert(sizeof(TravailAFaire) == 280 && offsetof(TravailAFaire, Libelle) == 16 && offsetof(TravailAFaire, Genre) == 272 &&
              offsetof(TravailAFaire, CahierDeTexte) == 276);

enum GenreTravailAFaire : uint8_t { kTravailTousGenres = 0, kTravailAApprendre = 1, kTravailAFaire = 2 };

constexpr uint32_t kTailleTravailAFaire = 280;
constexpr uint32_t CM_CREER_TRAVAIL_A_FAIRE = 0x80930100;
constexpr uint32_t CM_MODIFIER_TRAVAIL_A_FAIRE = 0x80930200;
constexpr uint32_t CM_MODIFIER_LIBELLE_TRAVAIL_A_FAIRE = 0x80930201;
constexpr uint32_t CM_MODIFIER_DATE_TRAVAIL_A_FAIRE = 0x80930202;
constexpr uint32_t CM_SUPPRIMER_TRAVAIL_A_FAIRE = 0x80930300;
// The kind of the ".TAF" count subscription through which the documents say how many links a
// work item holds.
constexpr int kTravailAFaireDocuments = 1;

TVL_DECLARER_UNITE(TravailAFaire, TravauxAFaire, TravailAFaireCourant)

// The counter of the base kept one above the highest ident read.
void TravauxAFaireRecalerCompteur();

// Each under its command and one bracket; False when the store refused (a duplicate of the entry's
// due date and text, letter case aside): nothing journalled, the ident given back.
bool CreerTravailAFaire(const std::string& libelle, uint8_t genre, uint32_t cahier, double echeance);
// The current work replaced by the image, its slot key and ident kept.
bool ModifierTravailAFaire(const TravailAFaire& r);
bool ModifierLibelleTravailAFaire(const std::string& libelle);
bool ModifierDateTravailAFaire(double echeance);
// The current work, with its documents detached; nothing when it went meanwhile.
void SupprimerTravailAFaire();

bool TravailAFaireExiste(uint32_t cahier, const std::string& libelle, double echeance);
using RappelTravailAFaire = bool (*)(void* donnees);
// The entry's work by due date, then text, each made current, until the callback answers True;
// the callback may delete the current one. Cursor kept.
bool ParcourirTravauxAFaireDuCahier(RappelTravailAFaire rappel, uint32_t cahier, void* donnees);
// The entry's work (record numbers) in that order.
std::vector<uint32_t> TravauxDuCahier(uint32_t cahier);
// Every work due from debut's day to fin's (both included), by due date, each made current, until
// the callback answers True; a work without due date never. Cursor kept.
bool ParcourirTravauxAFaireEntreDates(RappelTravailAFaire rappel, double debut, double fin, void* donnees);
// The same work read as values, each with its record number, in that order.
std::vector<std::pair<uint32_t, TravailAFaire>> TravauxAFaireEntreDates(double debut, double fin);
// The same work's positions in the due-date order of the whole table.
std::vector<uint32_t> PositionsTravauxDuCahier(uint32_t cahier);
uint32_t CahierDeTexteCompterTravaux(uint32_t cahier);
uint32_t CahierDeTexteCompterTravauxAApprendre(uint32_t cahier);
uint32_t CahierDeTexteCompterTravauxAFaire(uint32_t cahier);
bool TravailAFaireEstAApprendre();
bool TravailAFaireEstAFaire();
// False for a record that does not exist; cursor kept.
bool TravailAFaireEstAApprendre(uint32_t travail);
bool TravailAFaireEstAFaire(uint32_t travail);

std::string LireLibelleTravailAFaire();
std::string LireLibelleTravailAFaire(uint32_t travail);
// Day name, day number and month name (long or short names), no year; empty without a due date.
std::string LireDateTravailAFaire(bool nomsLongs);
std::string FormaterEcheanceTravailAFaire(double echeance, bool nomsLongs);
std::string LireGenreTravailAFaire(uint8_t genre);

} // namespace tvl
