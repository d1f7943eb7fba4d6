#pragma once
// A pupil's exemptions: the pupil is excused from one subject's courses from one day to another (both
// included), with a comment. Also the tests and counts that absence entry and the absence counts ask
// of them: is the pupil exempted from a subject on a day, how many course places of the pupil an
// exemption covers between two places, and how many of them are morning places.
// Announces its creations, changes and deletions through the common unit (no field values).
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Dispense {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;   // record numbers, 0 none
    uint32_t Matiere;
    double Debut;     // first day
    double Fin;       // last day, included
    ShortString<40> Commentaire;
};
static_assert(offsetof(Dispense, Eleve) == 8 && offsetof(Dispense, Debut) == 16 && offsetof(Dispense, Fin) == 24 &&
              offsetof(Dispense, Commentaire) == 32 && sizeof(Dispense) == 80);

constexpr uint32_t kTailleDispense = 80;

constexpr uint32_t CM_CREER_DISPENSE = 0x80710100;
constexpr uint32_t CM_MODIFIER_DISPENSE = 0x80710200;
constexpr uint32_t CM_SUPPRIMER_DISPENSE = 0x80710300;
constexpr uint32_t CM_SUPPRIMER_DISPENSE_DU_TABLEAU = 0x80710301;

TVL_DECLARER_UNITE(Dispense, Dispenses, DispenseCourante)
uint32_t DispensesNombre();

// The pupil and the subject must exist, and no exemption of the pupil for that subject have the same
// dates; a refusal changes nothing, the ident counter included. The comment is cut to 40 characters.
bool DispenseCreer(uint32_t eleve, uint32_t matiere, const std::string& commentaire, double debut, double fin);
// The whole current record, its file key and ident kept; refused on a duplicate.
bool DispenseModifier(const Dispense& r);
bool DispenseSupprimer();
bool DispensesSupprimerParNumero(uint32_t numero);
// On return the set holds the records that could not be deleted.
void DispensesSupprimerDuTableau(LongSet& dispenses);
// Every exemption of the pupils table's current pupil.
void EleveSupprimerDispenses();

// Walks: the record current during the callback, which may delete it; the first True stops the walk
// and is its result. Cursor kept.
using RappelDispense = bool (*)(void* donnees);
bool DispensesParcourir(RappelDispense rappel, void* donnees);
// The pupils table's current pupil's exemptions, by subject and dates.
bool EleveParcourirDispenses(RappelDispense rappel, void* donnees);
// The subjects table's current subject's exemptions.
bool MatiereParcourirDispenses(RappelDispense rappel, void* donnees);
uint32_t EleveCompterDispenses();

// The current pupil is exempted from the subject on the date's day; never on a day before the grid's
// origin or after the school year.
bool EleveEstDispenseMatiereLe(uint32_t matiere, double date);
// ... from the occurrence of a course of that subject at that place of that week.
bool EleveEstDispenseSeance(uint32_t matiere, int32_t placeSemaine, int32_t semaine);
// Some course of the current pupil held between the start of the first place and the end of the last
// is one he is exempted from on the first place's day.
bool EleveEstDispenseEntrePlaces(uint32_t premiere, uint32_t derniere);

// Course places covered by exemptions, and among them those of a morning.
struct PlacesDispensees {
    uint32_t Places = 0;
    uint32_t Matin = 0;
    double Debut = 0, Fin = 0; // the period counted (an exemption's count)
};
// The current exemption's course places from one date to another: each bound is the place of its
// time, or the day's first place for a whole date; a whole end date counts its day.
PlacesDispensees DispenseCompterPlacesCours(double de, double a);
uint32_t DispenseDonnerNombrePlaces();
std::string DispenseTexteDureeCours();
std::string DispenseTexteDureeCoursPeriode(double de, double a);
std::string DispenseTextePeriode();
// Over every exemption of the pupil; the pupils' cursor kept.
PlacesDispensees EleveCompterPlacesDispensees(uint32_t eleve, double de, double a);
// The same over places, from the first to the one before `fin` (the half-day counts' windows).
PlacesDispensees EleveCompterPlacesDispenseesEntrePlaces(uint32_t eleve, uint32_t premiere, uint32_t fin);
// Earliest first day and latest last day of all exemptions; 2^63 and 0 when none.
void DispensesBornesDates(double& premiere, double& derniere);

// Exemptions ending before the school year go; those ending after its last day end there, or go when
// they would then end before they start.
void DispensesSupprimerAvantAnnee();
void DispensesAjusterFinAnnee();

} // namespace tvl
