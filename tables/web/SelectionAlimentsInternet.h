#pragma once
// The working table behind the dish lists of one meal entry: one row per dish of the base with its
// tick, kept from the first list opened until the meal entry ends, so that the ticks of every kind
// stay together and become the meal's links only then. Screens read its rows as values and change
// them through the routines below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

// States of a row.
constexpr uint8_t kAlimentNonChoisi = 0, kAlimentChoisi = 2;
// The longest dish name.
constexpr size_t kLongueurNomAliment = 100;

struct LigneSelectionAliment {
    ShortString<100> Nom;
    uint8_t Plat;
    uint8_t Etat;
    uint8_t EtatValide; // the state at the last Valider of a list
    uint8_t Liste;      // the dish is of the kind being listed
    uint8_t Remplissage[3];
    uint32_t Aliment;      // the dish record
    uint32_t Lien;         // the meal's link to the dish when the table was filled, 0 for none
    uint32_t IdentAliment; // a record number given since to another dish is not this one
};
static_assert(sizeof(LigneSelectionAliment) == 120 && offsetof(LigneSelectionAliment, Aliment) == 108);

// What a change of the dishes from the list came to.
enum class EditionAlimentInternet : uint8_t {
    Faite,
    NomPris,    // another dish holds that name, whatever its kind or case
    NomVide,    // nothing left once trimmed: nothing changed
    NomTropLong,
    Inchange,   // the name it already had
    Disparu,    // deleted on another station: its row is gone
    Refusee,    // refused by the table itself, which told the user
};

bool TableAlimentsInternetExiste();
// Creates and fills the table for that meal (0 for one not created yet) when it does not exist; an
// existing table is kept as it stands.
void TableAlimentsInternetPreparer(uint32_t repas);
void TableAlimentsInternetLiberer();
// The rows of that kind become the listed ones.
void TableAlimentsInternetLister(uint8_t plat);
// The listed rows by name, case ignored: the list's rows.
std::vector<LigneSelectionAliment> TableAlimentsInternetLignesListees();
// The listed row at that position (from 1) ticked when it was not, unticked otherwise.
void TableAlimentsInternetBasculer(uint32_t position);
// Every row's tick becomes the one kept (Valider of a list), or the one kept comes back (Annuler).
void TableAlimentsInternetValider();
void TableAlimentsInternetAnnuler();
// The names of the ticked listed rows, by name, joined by "/ ".
std::string TableAlimentsInternetTexteChoisis();

// The dish of the listed row at that position renamed; a new dish of that kind added unticked; the
// dish of that row deleted with its links. Names are trimmed.
EditionAlimentInternet TableAlimentsInternetRenommer(uint32_t position, const std::string& nom);
EditionAlimentInternet TableAlimentsInternetCreer(const std::string& nom, uint8_t plat);
EditionAlimentInternet TableAlimentsInternetSupprimer(uint32_t position);

// With a meal, the ticks become its links: the missing ones created, the unticked ones deleted, as
// the base holds them once the other stations' changes are in. The table is freed in every case.
void TableAlimentsInternetAppliquer(uint32_t repas);

} // namespace tvl
