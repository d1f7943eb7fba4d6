#pragma once
// The French school calendar the program carries itself: academies and their holiday zones, the
// school holidays of each zone by school year, Easter and the national public holidays, and the
// pure computation that turns them into a base's holiday periods. Nothing here touches a table:
// the caller writes the returned periods.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/DateHeure.h"

namespace tvl {

struct Academie {
    const char* Nom;            // Windows-1252
    uint8_t Zone;               // the zone of the original table (school years before the 2015 reform)
    uint16_t Departements[7];   // 0 = empty slot
};
constexpr int NB_ACADEMIES = 35;
const std::array<Academie, NB_ACADEMIES>& Academies();

// 1 zone A, 2 zone B, 3 zone C, 4 Corse … 13 Wallis et Futuna.
constexpr uint8_t ZONE_A = 1, ZONE_B = 2, ZONE_C = 3;
// The zone an academy belongs to for the school year starting in `anneeScolaire`: from 2015 on, the
// reformed map (Bordeaux in A, Montpellier and Toulouse in C, …). -1 index gives 0.
uint8_t ZoneAcademie(int indexAcademie, int32_t anneeScolaire);

// A holiday element: both ends are days with classes, the holidays are the days strictly between.
struct PeriodeConges {
    TDateTime Debut;
    TDateTime Fin;
    bool operator==(const PeriodeConges&) const = default;
};

// The row (zone, year) of the school-holiday table; empty when not held ("not available").
std::vector<PeriodeConges> DonnerVacancesScolaires(int32_t annee, uint8_t zone);

// Easter Sunday of any Gregorian year (1583 and later), else 0.
TDateTime DatePaques(int32_t annee);
// The 13 national public holidays of a calendar year: Easter, Easter Monday, Ascension, Whit Sunday,
// Whit Monday, then 1 January, 25 December, 14 July, 15 August, 1 November, 11 November, 1 May, 8 May.
std::array<TDateTime, 13> JoursFeriesNationaux(int32_t annee);
// The key of the name of the national public holiday that falls on the day ("TvlJourFerieToussaint"
// for 1 November), nullptr for any other day.
const char* CleJourFerieNational(TDateTime jour);

// The table year for a school year: zones 10 and 13 follow the calendar year nearest the first date;
// the others step back a year when 1 August of the first date's year is on or after `borne`
// (the last date for the availability test, the marking end date for the chooser).
int32_t AnneeTableVacances(uint8_t zone, TDateTime premiere, TDateTime borne);
// True when the table covers the school year for the zone; zone 0 tests every zone.
bool VacancesZoneDisponibles(uint8_t zone, TDateTime premiere, TDateTime derniere);

// The base's holiday periods as day spans [Debut, Fin], one day being [d, d].
using PeriodesFeriees = std::vector<PeriodeConges>;

bool EstDansPeriodes(const PeriodesFeriees& periodes, TDateTime date);
// Adds the public holidays of the 364 days from `premiere` to the periods: a day inside a period
// changes nothing, a day next to a period extends it (joining the neighbour across a one-day gap),
// any other day becomes [d, d]. Periods keep their order; new ones go last.
void AjouterJoursFeriesNationaux(PeriodesFeriees& periodes, TDateTime premiere);
// Sorts and joins the periods that touch or overlap.
void FusionnerPeriodes(PeriodesFeriees& periodes);

enum class ReponseEffacer { Oui, Non, Annuler };
struct ChoixConges {
    int Academie = -1;                // index in Academies(), -1 none
    bool VacancesScolaires = true;
    bool JoursFeries = true;
    // Answer to "clear the existing periods?" when zone holidays exist and the base has periods.
    ReponseEffacer EffacerAvantVacances = ReponseEffacer::Non;
    // The public holidays' own confirmation, asked when periods remain: declined, or which choice.
    bool ConfirmerJoursFeries = true;
    bool EffacerAvantJoursFeries = false;
};
struct AnneeScolaireConges {
    TDateTime Premiere;
    TDateTime Derniere;
    TDateTime NotationFin;
};
struct ResultatConges {
    PeriodesFeriees Periodes;
    bool MarquerModifiee = false;
};
// The chooser's whole computation over the data. nullopt: the user cancelled, nothing changes.
std::optional<ResultatConges> CalculerConges(const PeriodesFeriees& existantes, const AnneeScolaireConges& annee,
                                             const ChoixConges& choix);

} // namespace tvl
