#pragma once
// The one time model of the base: a place is a slot of the hour grid counted from the first slot of
// the grid origin. Conversions between places, dates, date-times, weekdays and weeks, and what is
// worked (open days, open half-days, public holidays), over the current base's grid and calendar.
// Free functions: no state, no allocation; the grid inner loops and every course walk call them.
//
// Day index: 0 Monday .. 6 Sunday. Weekday number: 1 Sunday .. 7 Saturday. Day offset: calendar
// days from the first weekday (0..6). Open-day number: open days counted from 0, the first open day
// at or after the first weekday. Place of the week: open-day number x places per day + slot (closed
// days take no room); calendar place of the week: day offset x places per day + slot.
#include <cstdint>

namespace tvl {

// The end of an absence still open.
constexpr uint32_t kPlaceOuverte = 0xFFFFFFFF;

// The grid values as the conversions use them: a damaged grid of no place per day counts one.
int32_t PlacesParJourGrille();
int32_t PlacesParSemaineGrille();
int32_t PremierePlaceApresMidiGrille();
int32_t PremierJourSemaineGrille(); // weekday number
// The open-day flag of a day index (False out of 0..6), and how many days are open.
bool EstJourOuvre(int32_t indice);
int32_t NombreJoursOuvres();

int32_t ConvertirNumeroJourEnIndice(int32_t numero);
int32_t ConvertirIndiceEnNumeroJour(int32_t indice);
int32_t CalculerIndiceJourDate(double date);
int32_t CalculerIndiceJourPlace(uint32_t place);
int32_t CalculerDecalageJourDate(double date);
int32_t ConvertirIndiceJourEnDecalage(int32_t indice);
int32_t ConvertirDecalageEnIndiceJour(int32_t decalage);
// The day index of open-day number n (n at or above the open days runs on into the next weeks).
// With no open day at all, the first weekday.
int32_t TrouverJourDuNiemeJourOuvre(int32_t n);
int32_t ConvertirJourOuvreEnDecalage(int32_t n);
// -1 and ouvre False on a closed day.
int32_t ConvertirDecalageEnJourOuvre(int32_t decalage, bool& ouvre);
// Open days among the day indexes 0 .. n - 1.
int32_t CompterJoursOuvresAvant(int32_t n);

double ConvertirPlaceEnDate(uint32_t place);
double ConvertirPlaceEnDateHeure(uint32_t place, bool fin);
// The first place of the date's day. A date before the origin has no place: 0 (see
// EssayerConvertirDateEnPlace).
uint32_t ConvertirDateEnPlace(double date);
// False for a date before the origin, or too far after it for a place.
bool EssayerConvertirDateEnPlace(double date, uint32_t& place);
// The first slot starting at or after the time (2e-5 day of tolerance); the next day's first place
// after every start.
uint32_t ConvertirDateHeureEnPlace(double dateHeure);
// The slot whose span holds the time; one place before the day's first place when none does (the
// origin's first place when that day is the origin's).
uint32_t ConvertirDateHeureEnPlaceContenante(double dateHeure);
// Week number from 1; on a closed day -1 and ouvre False, the week set all the same.
int32_t ConvertirPlaceEnPlaceSemaine(uint32_t place, int32_t& semaine, bool& ouvre);
uint32_t ConvertirPlaceSemaineEnPlace(int32_t placeSemaine, int32_t semaine);
int32_t ConvertirPlaceOuvreeEnPlaceCalendaire(int32_t p);
int32_t ConvertirPlaceCalendaireEnPlaceOuvree(int32_t p, bool& ouvre);

bool EstPlaceApresMidi(uint32_t place);
uint32_t PremierePlaceDemiJournee(uint32_t place);
uint32_t DernierePlaceDemiJournee(uint32_t place);
// Not a public holiday, an open day, and its half-day open.
bool EstPlaceOuvree(uint32_t place);
// The date moved on by that many open days of the school year, keeping its time of day. Closed days
// are skipped only so far past each step's start: a holiday after a weekend is then returned.
double AjouterJoursOuvres(uint32_t nombre, double date);

// The place of the same time of day on a new hour grid, from the old grid's minutes per place and
// places per day to the new ones; False when that time is past the new day (or a grid is damaged).
bool ConvertirPlaceEntreGrilles(uint32_t place, int32_t ancMinutesParPlace, int32_t ancPlacesParJour,
                                int32_t minutesParPlace, int32_t placesParJour, uint32_t& nouvelle);
// While one lives, the conversions between grids read the old places from a day that started that
// many minutes later than the new one (earlier when negative): the day's start moved, the time of
// day stays. A time before the new day's start is then outside it.
struct TDebutJourneeDeplace {
    explicit TDebutJourneeDeplace(int32_t minutesPlusTot);
    ~TDebutJourneeDeplace();
    TDebutJourneeDeplace(const TDebutJourneeDeplace&) = delete;
    TDebutJourneeDeplace& operator=(const TDebutJourneeDeplace&) = delete;
    int32_t Precedent;
};
// The minutes of the live TDebutJourneeDeplace, 0 without one.
int32_t MinutesDebutJourneeDeplace();
// The place's time of day on the old grid falls before the new day's start (a start moved later).
bool PlaceAvantDebutJournee(uint32_t place, int32_t ancMinutesParPlace, int32_t ancPlacesParJour);
// The place of the same date and slot counted from a new origin; False before the new origin or
// past the year's 364 days.
bool DecalerPlaceOrigine(uint32_t place, double ancienneOrigine, double nouvelleOrigine, int32_t placesParJour,
                         uint32_t& nouvelle);
// The last place of a range on a new hour grid: the place before the old end's time of day, cut to
// the new day's end; below the day's first place when nothing of the range is left that day.
int64_t ConvertirFinEntreGrilles(uint32_t fin, int32_t ancMinutesParPlace, int32_t ancPlacesParJour, int32_t minutesParPlace,
                                 int32_t placesParJour);
// A range of places [debut, fin] counted from a new origin, both ends moved by the same days: False
// when nothing of it is left between the new origin and `derniere`; an end past either edge is cut
// to it.
bool DecalerPlageOrigine(uint32_t& debut, uint32_t& fin, double ancienneOrigine, double nouvelleOrigine, int32_t placesParJour,
                         int64_t derniere);

// Week n (1 to 52) of the fortnights is a B week: not one of the A weeks the hour grid holds.
bool EstSemaineB(int32_t semaine);

} // namespace tvl
