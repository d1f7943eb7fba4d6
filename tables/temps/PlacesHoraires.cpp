/*
 * Splits a place into a day (place / places per day) and a slot (the remainder), then turns these
 * into dates, times, weekdays and weeks, or goes the other way. Functions that need the grid take
 * a corrected copy of it from LirePlacesHoraires and hand it to the small helpers, which drop or
 * restore closed days by walking the seven day offsets. Times of day go through the labels of the
 * hour grid. The last functions take the old and new grids or origins as arguments instead, and
 * those between grids also read one file-level minute shift, set for a scope by
 * TDebutJourneeDeplace.
 */
#include "tables/temps/PlacesHoraires.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/DateHeure.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/TvlJoursFeries.h"

namespace tvl {

namespace {

// What one conversion needs of the grid, read once. A grid of no place per day counts one, and an
// afternoon start outside the day is brought back into it, so that nothing divides by zero.
struct Grille {
    int32_t ppj = 1;      // places per day
    // Stays within 0..ppj: at 0 the whole day is afternoon, at ppj the day has no afternoon.
    int32_t apresMidi = 0; // first afternoon place
    int32_t premier = 2;  // first weekday number
    std::array<uint8_t, 7> ouverts{};
    int32_t nbOuverts = 0;
};

Grille LirePlacesHoraires() {
    const GrilleLibelles g = GrilleCourante();
    Grille r;
    r.ppj = std::max<int32_t>(g.PlacesParJour, 1);
    r.apresMidi = std::clamp<int32_t>(g.PremierePlaceApresMidi, 0, r.ppj);
    const int32_t premier = LireCalendrier().PremierJourSemaine;
    // A first weekday outside 1..7 falls back to 2, Monday; IndiceDecalage counts on that range.
    r.premier = premier >= 1 && premier <= 7 ? premier : 2;
    r.ouverts = g.JoursOuvres;
    for (uint8_t o : r.ouverts) r.nbOuverts += o ? 1 : 0;
    return r;
}

// Never negative for a positive b, unlike the plain % operator: Modulo(-1, 7) is 6, the last day
// of the week before.
int32_t Modulo(int64_t a, int64_t b) { return int32_t(((a % b) + b) % b); }

// Sunday is number 1 but comes last as an index, hence its own case here and in NumeroDe.
int32_t IndiceDe(int32_t numero) { return numero == 1 ? 6 : numero - 2; }
int32_t NumeroDe(int32_t indice) { return indice > 5 ? 1 : indice + 2; }

// The day index of a day offset (any integer: whole weeks are dropped).
int32_t IndiceDecalage(const Grille& g, int32_t decalage) { return IndiceDe((g.premier - 1 + Modulo(decalage, 7)) % 7 + 1); }
bool OuvertDecalage(const Grille& g, int32_t decalage) {
    const int32_t i = IndiceDecalage(g, decalage);
    return i >= 0 && i < 7 && g.ouverts[size_t(i)];
}

// The day offset (0..6) of open-day number k, 0 <= k < the number of open days. The walk is of
// seven days at most.
int32_t DecalageOuvert(const Grille& g, int32_t k) {
    for (int32_t o = 0, vus = 0; o < 7; ++o) {
        if (!OuvertDecalage(g, o)) continue;
        if (vus == k) return o;
        ++vus;
    }
    // Reached when k is not below the number of open days, or when no day is open.
    return 0;
}

// The open days before a day offset of the week (0..6), that day excluded.
int32_t OuvertsAvant(const Grille& g, int32_t decalage) {
    // With Monday to Friday open and a week starting on Monday, offset 6 gives 5.
    int32_t n = 0;
    for (int32_t o = 0; o < decalage && o < 7; ++o) n += OuvertDecalage(g, o) ? 1 : 0;
    return n;
}

// The day offset of open-day number n, whole weeks included. Without an open day, open-day numbers
// are day offsets: the walk has nothing to find.
int32_t DecalageJourOuvre(const Grille& g, int32_t n) {
    // A negative number also comes back unchanged, and the test on nbOuverts keeps the division
    // below from dividing by zero.
    if (g.nbOuverts == 0 || n < 0) return n;
    // With Monday to Friday open from Monday, open day 7 is one whole week plus open day 2: 7 * 1
    // + 2 = 9, the Wednesday of the second week.
    return 7 * (n / g.nbOuverts) + DecalageOuvert(g, n % g.nbOuverts);
}

// Whole weeks are kept. With 10 places per day and Monday to Friday open from Monday, p = 73 is
// day 7, so week 1, offset 0, slot 3: (1 * 5 + 0) * 10 + 3 = 53.
int32_t CalendaireVersOuvree(const Grille& g, int32_t p, bool& ouvre) {
    ouvre = false;
    if (p < 0) return -1;
    const int32_t jour = p / g.ppj, semaine = jour / 7, decalage = jour % 7;
    if (!OuvertDecalage(g, decalage)) return -1;
    ouvre = true;
    return (semaine * g.nbOuverts + OuvertsAvant(g, decalage)) * g.ppj + p % g.ppj;
}

// Day counts are differences from this value, so any time of day in the origin is dropped first.
double OriginePlacesHoraires() { return std::trunc(OrigineGrille()); }

// The top value is reserved for kPlaceOuverte: a computed place stops one below it, and a negative
// one becomes 0.
uint32_t Borner(int64_t place) { return uint32_t(std::clamp<int64_t>(place, 0, int64_t(kPlaceOuverte) - 1)); }

// Gives the first place of the date's day. On False, place is left untouched.
bool EnPlace(const Grille& g, double date, uint32_t& place) {
    if (!std::isfinite(date)) return false;
    const double jours = std::trunc(date) - OriginePlacesHoraires();
    // The whole day must fit below kPlaceOuverte, not just its first place, so the unsigned
    // product that follows cannot wrap and a slot can still be added.
    if (jours < 0 || (jours + 1) * g.ppj > double(kPlaceOuverte)) return false;
    place = uint32_t(jours) * uint32_t(g.ppj);
    return true;
}

// The time as a fraction of a day, from 0 up to but not including 1: 0.5 is noon.
double HeurePlacesHoraires(double dateHeure) { return dateHeure - std::floor(dateHeure); }

// An open day of the school year: inside the year, an open weekday, no public holiday.
bool OuvertAnnee(const Grille& g, const CalendrierBase& c, double date) {
    // The floor keeps the last day open at any hour: DernierJour + 0.4 is still inside the year.
    if (!(c.PremierJour <= date && std::floor(date) <= c.DernierJour)) return false;
    const int32_t i = CalculerIndiceJourDate(date);
    return i >= 0 && i < 7 && g.ouverts[size_t(i)] && !EstJourFerie(date);
}

} // namespace

int32_t PlacesParJourGrille() { return LirePlacesHoraires().ppj; }
int32_t PlacesParSemaineGrille() { return 7 * LirePlacesHoraires().ppj; }
int32_t PremierePlaceApresMidiGrille() { return LirePlacesHoraires().apresMidi; }
int32_t PremierJourSemaineGrille() { return LirePlacesHoraires().premier; }

bool EstJourOuvre(int32_t indice) {
    return indice >= 0 && indice < 7 && GrilleCourante().JoursOuvres[size_t(indice)] != 0;
}

int32_t NombreJoursOuvres() { return LirePlacesHoraires().nbOuverts; }

int32_t ConvertirNumeroJourEnIndice(int32_t numero) { return IndiceDe(numero); }
int32_t ConvertirIndiceEnNumeroJour(int32_t indice) { return NumeroDe(indice); }

int32_t CalculerIndiceJourDate(double date) {
    if (!std::isfinite(date)) return 0;
    // Weekday numbers start at Sunday = 1: Monday gives (2 + 5) % 7 = 0 and Sunday (1 + 5) % 7 =
    // 6.
    return (JourDeLaSemaine(TDateTime(date)) + 5) % 7;
}

// Goes through the real date, so the answer follows the origin's weekday and not the grid's first
// weekday.
int32_t CalculerIndiceJourPlace(uint32_t place) { return CalculerIndiceJourDate(ConvertirPlaceEnDate(place)); }

int32_t CalculerDecalageJourDate(double date) {
    if (!std::isfinite(date)) return 0;
    // Counted from the weekday of the origin date; it agrees with the other day offsets as long as
    // the origin falls on the first weekday.
    const int32_t d = JourDeLaSemaine(TDateTime(date)) - JourDeLaSemaine(TDateTime(OriginePlacesHoraires()));
    return d < 0 ? d + 7 : d;
}

int32_t ConvertirIndiceJourEnDecalage(int32_t indice) {
    // In a week starting on Monday (2), Sunday gives 1 - 2 = -1, brought back to 6.
    const int32_t d = NumeroDe(indice) - LirePlacesHoraires().premier;
    return d < 0 ? d + 7 : d;
}

int32_t ConvertirDecalageEnIndiceJour(int32_t decalage) { return IndiceDecalage(LirePlacesHoraires(), decalage); }

int32_t TrouverJourDuNiemeJourOuvre(int32_t n) {
    const Grille g = LirePlacesHoraires();
    if (g.nbOuverts == 0) return IndiceDecalage(g, 0);
    // A negative n is read as open day 0.
    return IndiceDecalage(g, DecalageJourOuvre(g, std::max(n, 0)));
}

int32_t ConvertirJourOuvreEnDecalage(int32_t n) { return DecalageJourOuvre(LirePlacesHoraires(), n); }

int32_t ConvertirDecalageEnJourOuvre(int32_t decalage, bool& ouvre) {
    const Grille g = LirePlacesHoraires();
    ouvre = false;
    // The week is dropped, so offsets 8 and -6 both read as 1; CalendaireVersOuvree keeps it.
    const int32_t o = Modulo(decalage, 7);
    if (!OuvertDecalage(g, o)) return -1;
    ouvre = true;
    return OuvertsAvant(g, o);
}

int32_t CompterJoursOuvresAvant(int32_t n) {
    const Grille g = LirePlacesHoraires();
    int32_t c = 0;
    // Counts from Monday whatever the first weekday is; n above 7 counts the seven days once, and
    // a negative n gives 0.
    for (int32_t i = 0; i < n && i < 7; ++i) c += g.ouverts[size_t(i)] ? 1 : 0;
    return c;
}

double ConvertirPlaceEnDate(uint32_t place) { return OriginePlacesHoraires() + double(place / uint32_t(LirePlacesHoraires().ppj)); }

double ConvertirPlaceEnDateHeure(uint32_t place, bool fin) {
    const Grille g = LirePlacesHoraires();
    // The time comes from the slot's label, so it is only as fine as the minutes the label shows.
    const int32_t creneau = int32_t(place % uint32_t(g.ppj));
    std::string libelle; // five characters at most: no allocation
    if (fin) RecupererLibelleFinPlace(creneau, libelle);
    else RecupererLibelleHeureDebut(creneau, libelle);
    return OriginePlacesHoraires() + double(place / uint32_t(g.ppj)) + ConvertirLibelleHeureEnHeure(libelle);
}

bool EssayerConvertirDateEnPlace(double date, uint32_t& place) { return EnPlace(LirePlacesHoraires(), date, place); }

uint32_t ConvertirDateEnPlace(double date) {
    uint32_t p = 0;
    return EnPlace(LirePlacesHoraires(), date, p) ? p : 0;
}

uint32_t ConvertirDateHeureEnPlace(double dateHeure) {
    const Grille g = LirePlacesHoraires();
    uint32_t p = 0;
    if (!EnPlace(g, dateHeure, p)) return 0;
    // A slot equal to ppj is allowed on purpose: added to the day's first place, it is the first
    // place of the next day.
    return Borner(int64_t(p) + std::clamp<int32_t>(PlaceFinDeHeure(HeurePlacesHoraires(dateHeure)), 0, g.ppj));
}

uint32_t ConvertirDateHeureEnPlaceContenante(double dateHeure) {
    const Grille g = LirePlacesHoraires();
    uint32_t p = 0;
    if (!EnPlace(g, dateHeure, p)) return 0;
    const int32_t creneau = PlaceDeHeure(HeurePlacesHoraires(dateHeure));
    // A slot of -1 steps back to the last place of the day before; on the origin's day Borner
    // turns that -1 into 0.
    return Borner(int64_t(p) + (creneau < 0 ? -1 : std::min(creneau, g.ppj - 1)));
}

int32_t ConvertirPlaceEnPlaceSemaine(uint32_t place, int32_t& semaine, bool& ouvre) {
    const Grille g = LirePlacesHoraires();
    const uint32_t pps = 7 * uint32_t(g.ppj);
    semaine = int32_t(place / pps) + 1;
    return CalendaireVersOuvree(g, int32_t(place % pps), ouvre);
}

uint32_t ConvertirPlaceSemaineEnPlace(int32_t placeSemaine, int32_t semaine) {
    const Grille g = LirePlacesHoraires();
    // Weeks count from 1, so week 1 adds nothing. With 10 places per day, place 3 of week 2 is 3 +
    // 70 * 1 = 73. The 64-bit sum lets Borner see a result out of range before it is narrowed.
    return Borner(int64_t(ConvertirPlaceOuvreeEnPlaceCalendaire(placeSemaine)) + int64_t(7) * g.ppj * (int64_t(semaine) - 1));
}

int32_t ConvertirPlaceOuvreeEnPlaceCalendaire(int32_t p) {
    if (p < 0) return p;
    const Grille g = LirePlacesHoraires();
    // Undoes CalendaireVersOuvree: with 10 places per day and Monday to Friday open from Monday,
    // 53 is slot 3 of open day 5, at offset 7, so 3 + 70 = 73.
    return p % g.ppj + DecalageJourOuvre(g, p / g.ppj) * g.ppj;
}

int32_t ConvertirPlaceCalendaireEnPlaceOuvree(int32_t p, bool& ouvre) { return CalendaireVersOuvree(LirePlacesHoraires(), p, ouvre); }

bool EstPlaceApresMidi(uint32_t place) {
    const Grille g = LirePlacesHoraires();
    return int32_t(place % uint32_t(g.ppj)) >= g.apresMidi;
}

uint32_t PremierePlaceDemiJournee(uint32_t place) {
    const Grille g = LirePlacesHoraires();
    const uint32_t jour = place - place % uint32_t(g.ppj);
    // With 10 places per day and the afternoon at slot 5, place 27 is slot 7 of the day starting
    // at 20, so its half-day starts at 25; place 23 gives 20.
    return int32_t(place - jour) >= g.apresMidi ? jour + uint32_t(g.apresMidi) : jour;
}

uint32_t DernierePlaceDemiJournee(uint32_t place) {
    const Grille g = LirePlacesHoraires();
    const uint32_t jour = place - place % uint32_t(g.ppj);
    // On the same grid, place 27 gives 20 + 10 - 1 = 29 and place 23 gives 20 + 5 - 1 = 24. An
    // afternoon at slot 0 never reaches the morning case, which would end before the day.
    return jour + uint32_t(int32_t(place - jour) >= g.apresMidi ? g.ppj : g.apresMidi) - 1;
}

bool EstPlaceOuvree(uint32_t place) {
    const Grille g = LirePlacesHoraires();
    const double date = OriginePlacesHoraires() + double(place / uint32_t(g.ppj));
    if (EstJourFerie(date)) return false;
    const int32_t i = CalculerIndiceJourDate(date);
    if (i < 0 || i > 6 || !g.ouverts[size_t(i)]) return false;
    const bool apresMidi = int32_t(place % uint32_t(g.ppj)) >= g.apresMidi;
    // Two flags per day index, morning then afternoon: Wednesday (2) afternoon reads flag 5.
    return LireCalendrier().DemiJournees[size_t(2 * i + (apresMidi ? 1 : 0))] != 0;
}

double AjouterJoursOuvres(uint32_t nombre, double date) {
    if (!std::isfinite(date)) return date;
    const Grille g = LirePlacesHoraires();
    const CalendrierBase c = LireCalendrier();
    // How far past a step's start closed days are skipped: the closed days of a week and one more,
    // or the number of open days less two when that is wider (a holiday after the weekend of a
    // five-day week is then not skipped).
    const int32_t portee = std::max(g.nbOuverts - 2, 8 - g.nbOuverts);
    double d = date;
    // No step at all returns the date as given, even a closed one. Days before the year are closed
    // too, so steps taken there go the whole reach until an open day comes within it.
    for (uint32_t pas = 0; pas < nombre; ++pas) {
        // After the year no day is open: every remaining step goes the whole reach.
        if (std::floor(d) > c.DernierJour) return d + double(nombre - pas) * portee;
        // With five open days the reach is 3: from a Friday, Saturday and Sunday are passed and
        // the walk stops on Monday at the latest.
        const double depart = d;
        d += 1;
        while (!OuvertAnnee(g, c, d) && d < depart + portee) d += 1;
    }
    return d;
}

namespace {
int32_t MinutesDebutJourneeDeplace_ = 0;
// Floor division, the minutes before the day's start counting in the day before.
int64_t DiviserVersLeBas(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
} // namespace

// The new shift replaces the earlier one, it is not added to it. Nested objects must end in
// reverse order of creation for the right value to come back.
TDebutJourneeDeplace::TDebutJourneeDeplace(int32_t minutesPlusTot) : Precedent(MinutesDebutJourneeDeplace_) {
    MinutesDebutJourneeDeplace_ = minutesPlusTot;
}
TDebutJourneeDeplace::~TDebutJourneeDeplace() { MinutesDebutJourneeDeplace_ = Precedent; }
int32_t MinutesDebutJourneeDeplace() { return MinutesDebutJourneeDeplace_; }

// With places of 30 minutes and a shift of -60, slot 1 gives 30 - 60 = -30 and is before the
// start; slot 2 gives 0 and is not.
bool PlaceAvantDebutJournee(uint32_t place, int32_t ancMinutesParPlace, int32_t ancPlacesParJour) {
    return ancPlacesParJour > 0 &&
           int64_t(place % uint32_t(ancPlacesParJour)) * ancMinutesParPlace + MinutesDebutJourneeDeplace_ < 0;
}

// From 20 places of 30 minutes to 10 of 60, without a shift, place 47 is day 2, slot 7, minute
// 210, so 2 * 10 + 210 / 60 = 23. On False, nouvelle is left untouched.
bool ConvertirPlaceEntreGrilles(uint32_t place, int32_t ancMinutesParPlace, int32_t ancPlacesParJour,
                                int32_t minutesParPlace, int32_t placesParJour, uint32_t& nouvelle) {
    if (ancMinutesParPlace <= 0 || ancPlacesParJour <= 0 || minutesParPlace <= 0 || placesParJour <= 0) return false;
    const int64_t jour = place / uint32_t(ancPlacesParJour);
    const int64_t minutes = int64_t(place % uint32_t(ancPlacesParJour)) * ancMinutesParPlace + MinutesDebutJourneeDeplace_;
    if (minutes < 0 || minutes >= int64_t(placesParJour) * minutesParPlace) return false;
    const int64_t p = jour * placesParJour + minutes / minutesParPlace;
    // A result must not reach kPlaceOuverte, or it would read as an absence still open.
    if (p >= int64_t(kPlaceOuverte)) return false;
    nouvelle = uint32_t(p);
    return true;
}

bool DecalerPlaceOrigine(uint32_t place, double ancienneOrigine, double nouvelleOrigine, int32_t placesParJour,
                         uint32_t& nouvelle) {
    if (placesParJour <= 0 || !std::isfinite(ancienneOrigine) || !std::isfinite(nouvelleOrigine)) return false;
    const double ecart = std::trunc((nouvelleOrigine - ancienneOrigine) * placesParJour);
    // An origin moved 7 days later with 10 places per day gives a shift of 70: place 100 becomes
    // 30, and place 60 is refused.
    const double p = double(place) - ecart;
    // The year holds days 0 to 363: the first place of day 364 is already past it.
    if (p < 0 || p >= double(placesParJour) * 364) return false;
    nouvelle = uint32_t(p);
    return true;
}

// Works on the end of the old place, hence the + 1. From 30 to 60 minutes, slot 3 ends at minute
// 120 and gives 120 / 60 - 1 = 1; slot 2 ends at 90 and gives 0, the half-covered place being left
// out. ancPlacesParJour and minutesParPlace must be positive.
int64_t ConvertirFinEntreGrilles(uint32_t fin, int32_t ancMinutesParPlace, int32_t ancPlacesParJour, int32_t minutesParPlace,
                                 int32_t placesParJour) {
    const int64_t jour = fin / uint32_t(ancPlacesParJour);
    const int64_t minutesFin = int64_t(fin % uint32_t(ancPlacesParJour) + 1) * ancMinutesParPlace + MinutesDebutJourneeDeplace_;
    // Rounding down matters when the shift makes the end negative: -30 minutes on 60-minute places
    // gives -1, then -2, where plain division would give 0, then -1.
    return DiviserVersLeBas(std::min<int64_t>(minutesFin, int64_t(placesParJour) * minutesParPlace), minutesParPlace) +
           jour * placesParJour - 1;
}

bool DecalerPlageOrigine(uint32_t& debut, uint32_t& fin, double ancienneOrigine, double nouvelleOrigine, int32_t placesParJour,
                         int64_t derniere) {
    const int64_t decalage = int64_t(std::trunc((nouvelleOrigine - ancienneOrigine) * placesParJour));
    const int64_t d = int64_t(debut) - decalage, f = int64_t(fin) - decalage;
    // A range that starts before the new origin but ends after it is kept: with a shift of 10, [5,
    // 25] becomes [-5, 15] and then [0, 15]. On False both ends keep their old values.
    if ((d < 0 && f < 0) || d > derniere) return false;
    debut = uint32_t(std::max<int64_t>(d, 0));
    fin = uint32_t(std::min(f, derniere));
    return true;
}

bool EstSemaineB(int32_t semaine) {
    // A week outside 1 to 52 counts as B, and testing that first keeps the array index in range.
    return semaine < 1 || semaine > 52 || GrilleCourante().SemainesA[size_t(semaine - 1)] == 0;
}

} // namespace tvl
