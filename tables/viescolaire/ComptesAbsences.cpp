/*
 * Measures absences over time places numbered from the grid's origin, with a fixed number per day,
 * so that a division gives the day and a remainder the slot. Public functions build a Modele of
 * the grid and calendar and pass it to the helpers; the sums over a pupil share one for all his
 * absences. Half-day counts trim the absence to the window and to open days, then go through it by
 * halves. Helpers read the absence through the table's cursor, so one that moves it has to put it
 * back.
 */
#include "tables/viescolaire/ComptesAbsences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

namespace tvl {

namespace {

// The absences' index of pupil then start.
constexpr uint32_t kIndexEleveDebutComptesAbsences = 2;

TTableStockage* T_ComptesAbsences() { return UniteAbsences().Table(); }
Absence& C_ComptesAbsences() { return AbsenceCourante(); }

// What the counts need of the grid, the calendar and the holidays, read once per count.
struct Modele {
    // Places per day, and the slot of the first afternoon place. With ppj 10 and midi 4, slots 0
    // to 3 are the morning and 4 to 9 the afternoon; midi 0 is a grid without a morning.
    uint32_t ppj = 1, midi = 0;
    double origine = 0;
    int32_t indiceOrigine = 0; // day index of the origin
    std::array<uint8_t, 7> ouverts{};
    // Two flags per weekday, the morning's at 2 * i and the afternoon's at 2 * i + 1, with the
    // same index i as ouverts.
    std::array<uint8_t, 14> demiJournees{};
    double premierJour = 0, dernierJour = 0;
    std::vector<std::pair<double, double>> feries;

    Modele() {
        ppj = uint32_t(PlacesParJourGrille());
        midi = uint32_t(PremierePlaceApresMidiGrille());
        origine = std::trunc(OrigineGrille());
        indiceOrigine = CalculerIndiceJourDate(origine);
        for (int32_t i = 0; i < 7; ++i) ouverts[size_t(i)] = EstJourOuvre(i) ? 1 : 0;
        const CalendrierBase c = LireCalendrier();
        demiJournees = c.DemiJournees;
        premierJour = c.PremierJour;
        dernierJour = c.DernierJour;
        if (UniteJoursFeries().Table())
            JoursFeriesParcourir(
                [](void* v) {
                    static_cast<Modele*>(v)->feries.emplace_back(JourFerieCourant().DateDebut, JourFerieCourant().DateFin);
                    return false;
                },
                this);
    }
    uint32_t Jour(uint32_t place) const { return place / ppj; }
    uint32_t Creneau(uint32_t place) const { return place % ppj; }
    bool Matinee(uint32_t place) const { return Creneau(place) < midi; }
    size_t Indice(uint32_t jour) const { return size_t((uint32_t(indiceOrigine) + jour) % 7); }
    bool Ferie(uint32_t jour) const {
        const double d = origine + jour;
        for (const auto& [debut, fin] : feries)
            if (debut <= d && d <= fin) return true;
        return false;
    }
    bool JourOuvert(uint32_t jour) const { return ouverts[Indice(jour)] && !Ferie(jour); }
    bool Matin(uint32_t jour) const { return JourOuvert(jour) && demiJournees[2 * Indice(jour)]; }
    bool ApresMidi(uint32_t jour) const { return JourOuvert(jour) && demiJournees[2 * Indice(jour) + 1]; }
    bool PlaceOuvree(uint32_t place) const { return Matinee(place) ? Matin(Jour(place)) : ApresMidi(Jour(place)); }
    // Worked in the school year (an open absence's end).
    bool PlaceTravaillee(uint32_t place) const {
        const double d = origine + Jour(place);
        return premierJour <= d && d <= dernierJour && PlaceOuvree(place);
    }
    // The last place counted: the school year's last day. A damaged record ending billions of places
    // later is then not walked day after day for ever.
    uint32_t Limite() const {
        const double jours = dernierJour - origine;
        if (dernierJour <= 0 || jours < 0) return kPlaceOuverte - 1;
        // Last slot of the last day: 10 days after the origin with 20 places a day, 11 * 20 - 1 =
        // 219. Computed in double so that a far date is capped before the conversion to 32 bits.
        return uint32_t(std::min<double>((jours + 1) * ppj - 1, double(kPlaceOuverte) - 1));
    }
    // Places of [de, a] (one day) in the morning and in the afternoon.
    uint32_t PlacesMatin(uint32_t de, uint32_t a) const {
        // With ppj 10 and midi 4, places 21 to 26 are on day 2, whose morning ends at 23: 3 count
        // here and 3 in PlacesApresMidi. Only the day of de is looked at, so a must be on it too.
        const uint32_t j0 = Jour(de) * ppj, fin = std::min(a, j0 + midi - 1);
        return midi == 0 || fin < de ? 0 : fin - de + 1;
    }
    uint32_t PlacesApresMidi(uint32_t de, uint32_t a) const {
        const uint32_t debut = std::max(de, Jour(de) * ppj + midi);
        return a < debut ? 0 : a - debut + 1;
    }
};

uint32_t FinAbsence(const Modele& m);

// The effective span of the current absence in [de, a], moved off closed days and holidays at both
// ends; False when nothing is left.
bool RognerComptesAbsences(const Modele& m, uint32_t de, uint32_t a, uint32_t& s, uint32_t& e) {
    s = std::max(C_ComptesAbsences().PlaceDebut, de);
    e = std::min({FinAbsence(m), a, m.Limite()});
    if (e < s) return false;
    const uint32_t js = m.Jour(s);
    // Stopping at the start's day reports an empty span and also keeps je * ppj - 1 from wrapping
    // on day 0. With 10 places a day and only day 6 open, 52 to 78 becomes 60 to 69.
    while (!m.JourOuvert(m.Jour(e))) {
        const uint32_t je = m.Jour(e);
        if (je <= js) return false;
        e = je * m.ppj - 1;
    }
    while (!m.JourOuvert(m.Jour(s)) && m.Jour(s) < m.Jour(e)) s = (m.Jour(s) + 1) * m.ppj;
    // Only whole closed days are trimmed. A half-day off at either end stays in the span, and
    // callers leave it out with Matin and ApresMidi.
    return true;
}

// End of the current absence: a closed one's own place, otherwise the last worked place before
// now. That search only goes back and gives 0 when it finds none, so the result can precede the
// absence's start and callers that need a span compare the two.
uint32_t FinAbsence(const Modele& m) {
    if (C_ComptesAbsences().PlaceFin != kPlaceOuverte) return C_ComptesAbsences().PlaceFin;
    const double maintenant = AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant());
    uint32_t p = ConvertirDateHeureEnPlace(maintenant);
    if (p == 0) return 0;
    --p;
    // Back over whole days, then half-days, that are not worked.
    for (;;) {
        const uint32_t jour = m.Jour(p);
        const double d = m.origine + jour;
        if (!(m.premierJour <= d && d <= m.dernierJour) || !m.JourOuvert(jour)) {
            // Day 0 has no day before it: without this exit, jour * ppj - 1 would wrap to a huge
            // place and the walk would go on from there.
            if (jour == 0) return 0;
            // Past the school year: straight to its last day.
            if (d > m.dernierJour && m.dernierJour >= m.origine) p = std::min(p, uint32_t(m.dernierJour - m.origine + 1) * m.ppj - 1);
            else p = jour * m.ppj - 1;
            continue;
        }
        if (m.PlaceOuvree(p)) return p;
        if (m.Matinee(p)) {
            if (jour == 0) return 0;
            p = jour * m.ppj - 1;
        } else {
            // An afternoon off leads back to the last morning place. Without a morning in the
            // grid, midi is 0 and the step reaches the previous day, which day 0 does not have.
            p = jour * m.ppj + m.midi;
            if (p == jour * m.ppj) {
                if (jour == 0) return 0;
            }
            p -= 1;
        }
    }
}

// Worked places, day by day and half by half. With ppj 10, midi 4 and open days, 12 to 25 gives 2
// + 6 on day 1 and 4 + 2 on day 2, so 14. Callers pass overlaps untested: reversed bounds give 0.
uint32_t OuvreesEntre(const Modele& m, uint32_t de, uint32_t a) {
    if (a < de) return 0;
    a = std::min(a, m.Limite());
    uint32_t n = 0;
    for (uint32_t jour = m.Jour(de); jour <= m.Jour(a) && de <= a; ++jour) {
        const uint32_t debut = std::max(de, jour * m.ppj), fin = std::min(a, jour * m.ppj + m.ppj - 1);
        if (m.Matin(jour)) n += m.PlacesMatin(debut, fin);
        if (m.ApresMidi(jour)) n += m.PlacesApresMidi(debut, fin);
    }
    return n;
}

// The previous absence of the pupil by start.
bool Partage(const Modele&) {
    const uint32_t n = StockageNumeroRecordCourant(T_ComptesAbsences());
    // The index sorts by pupil then start, so the record just before is this pupil's previous
    // absence or belongs to another pupil, which is why Eleve is compared after the move.
    const uint32_t position = StockagePositionDuRecord(T_ComptesAbsences(), n, kIndexEleveDebutComptesAbsences);
    if (position <= 1) return false;
    const uint32_t precedente = StockageRecordALaPosition(T_ComptesAbsences(), position - 1, kIndexEleveDebutComptesAbsences);
    // Copied before the cursor moves, as C_ComptesAbsences() then shows the previous absence.
    const uint32_t eleve = C_ComptesAbsences().Eleve, debut = C_ComptesAbsences().PlaceDebut;
    TPositionSauvee garde(T_ComptesAbsences());
    if (!StockageAllerAuRecord(T_ComptesAbsences(), precedente) || C_ComptesAbsences().Eleve != eleve) return false;
    // The end read here is the previous absence's, up to now if it is open. With ppj 10 and midi
    // 4, an end at 11 and a start at 13 both fall in the half-day beginning at 10.
    return PremierePlaceDemiJournee(debut) == PremierePlaceDemiJournee(AbsenceDonnerPlaceFin());
}

// The half-days of the span [s, e] worked, in order: the callback gets the day, whether it is the
// afternoon, and the absence's places in it.
template <class F>
void DemiJourneesTouchees(const Modele& m, uint32_t s, uint32_t e, F f) {
    // With ppj 10 and midi 4, the span 16 to 32 on open days gives the afternoon of day 1, both
    // halves of day 2 and the morning of day 3.
    const uint32_t js = m.Jour(s), je = m.Jour(e);
    for (uint32_t j = js; j <= je; ++j) {
        // Clipped to the day, not to the half-day: callers that count places narrow these bounds
        // with PlacesMatin or PlacesApresMidi.
        const uint32_t debut = std::max(s, j * m.ppj), fin = std::min(e, j * m.ppj + m.ppj - 1);
        // The first day's morning only when the span starts in it, the last day's afternoon only
        // when it ends in it.
        const bool matin = (j != js || m.Matinee(s)) && m.Matin(j);
        const bool apresMidi = (j != je || !m.Matinee(e)) && m.ApresMidi(j);
        if (matin) f(j, false, debut, fin);
        if (apresMidi) f(j, true, debut, fin);
    }
}

uint32_t Brutes(const Modele& m, uint32_t de, uint32_t a) {
    uint32_t s = 0, e = 0;
    if (!RognerComptesAbsences(m, de, a, s, e)) return 0;
    uint32_t n = 0;
    bool debutCompte = false;
    const uint32_t demiDebut = PremierePlaceDemiJournee(C_ComptesAbsences().PlaceDebut);
    DemiJourneesTouchees(m, s, e, [&](uint32_t j, bool apresMidi, uint32_t, uint32_t) {
        // Only the first half-day counted can be the shared one. When the window begins later, or
        // the absence's first half-day is not worked, the places differ and nothing is taken off.
        if (n == 0) debutCompte = j * m.ppj + (apresMidi ? m.midi : 0) == demiDebut;
        ++n;
    });
    // The half-day shared with the previous absence is that one's: only when it is counted here.
    if (n > 0 && debutCompte && Partage(m)) --n;
    return n;
}

// A half-day counts as soon as one missed place in it was not exempted: 6 missed with 4 exempted
// count, 6 with 6 do not. Unlike Brutes, this keeps the half-day shared with the previous absence.
uint32_t HorsDispenses(const Modele& m, uint32_t de, uint32_t a) {
    uint32_t s = 0, e = 0;
    if (!RognerComptesAbsences(m, de, a, s, e)) return 0;
    const uint32_t eleve = C_ComptesAbsences().Eleve;
    uint32_t n = 0;
    DemiJourneesTouchees(m, s, e, [&](uint32_t, bool apresMidi, uint32_t debut, uint32_t fin) {
        // The upper bound is passed one past the last place. Matin is the morning part of Places,
        // so the afternoon is their difference.
        const PlacesDispensees d = EleveCompterPlacesDispenseesEntrePlaces(eleve, debut, fin + 1);
        const uint32_t absent = apresMidi ? m.PlacesApresMidi(debut, fin) : m.PlacesMatin(debut, fin);
        const uint32_t dispense = apresMidi ? d.Places - d.Matin : d.Matin;
        if (dispense < absent) ++n;
    });
    return n;
}

// Adds the missed places of each half over the span, takes off the exempted ones and converts to
// hundredths of a half-day. With ppj 10 and midi 4, 2 morning places and 3 afternoon ones give 50
// + 50 = 100.
int32_t Calculees(const Modele& m, uint32_t de, uint32_t a) {
    uint32_t s = 0, e = 0;
    if (!RognerComptesAbsences(m, de, a, s, e)) return 0;
    uint32_t matin = 0, apresMidi = 0;
    for (uint32_t j = m.Jour(s); j <= m.Jour(e); ++j) {
        const uint32_t debut = std::max(s, j * m.ppj), fin = std::min(e, j * m.ppj + m.ppj - 1);
        if (m.Matin(j)) matin += m.PlacesMatin(debut, fin);
        if (m.ApresMidi(j)) apresMidi += m.PlacesApresMidi(debut, fin);
    }
    const PlacesDispensees d = EleveCompterPlacesDispenseesEntrePlaces(C_ComptesAbsences().Eleve, s, e + 1);
    // The counts are unsigned, so a subtraction is made only when it cannot go below zero;
    // otherwise that half keeps its count.
    if (d.Matin <= matin) matin -= d.Matin;
    if (d.Places - d.Matin <= apresMidi) apresMidi -= d.Places - d.Matin;
    // A grid without a morning or without an afternoon counts that half for nothing.
    double cent = 0;
    if (m.midi > 0) cent += matin * 100.0 / m.midi;
    if (m.ppj > m.midi) cent += apresMidi * 100.0 / (m.ppj - m.midi);
    // Rounded once for both halves: one place of 6 in each gives 16.67 + 16.67, so 33, where
    // rounding each would give 34.
    return int32_t(std::nearbyint(cent));
}

bool EstMotifDispense(uint32_t motif) { return motif != 0 && MotifAbsenceDispense(motif) != 0; }

// Nothing under an exemption reason, whole half-days times 100 when the administration option is
// set (3 give 300), fractions otherwise. BulletinEntre compares a stored figure with both forms.
int32_t CalculerDJBulletin(const Modele& m) {
    if (EstMotifDispense(C_ComptesAbsences().Motif)) return 0;
    if (AdministrationDonnees.DJBruteBulletin()) return int32_t(HorsDispenses(m, 0, kPlaceOuverte) * 100);
    return Calculees(m, 0, kPlaceOuverte);
}

int32_t Stocke(const Modele& m) {
    // An open absence is counted afresh because its end moves with now; a negative stored figure
    // stands for none.
    if (C_ComptesAbsences().PlaceFin == kPlaceOuverte || C_ComptesAbsences().DJBulletin < 0) return CalculerDJBulletin(m);
    return C_ComptesAbsences().DJBulletin;
}

// Share of the report-card figure inside the window. Comparing the figure with both counts of the
// whole absence tells how it was obtained, and the matching count is then made again on the window
// alone.
int32_t BulletinEntre(const Modele& m, uint32_t de, uint32_t a) {
    const uint32_t debut = C_ComptesAbsences().PlaceDebut, fin = FinAbsence(m);
    if (a < de || debut > a || fin < de || fin < debut) return 0;
    const int32_t stocke = Stocke(m);
    const int32_t brut = int32_t(HorsDispenses(m, 0, kPlaceOuverte) * 100);
    if (de > debut || a < fin) {
        if (stocke == brut) return int32_t(HorsDispenses(m, de, a) * 100);
        if (stocke == Calculees(m, 0, kPlaceOuverte)) return Calculees(m, de, a);
        // A value typed by hand: in proportion of the worked places. An absence without any worked
        // place would divide by zero: it has none to share.
        const uint32_t toutes = OuvreesEntre(m, debut, fin);
        if (toutes == 0) return 0;
        // A typed 150 over 20 worked places, 8 of them in the window, gives 150 * 8 / 20 = 60.
        return int32_t(std::nearbyint(double(stocke) * OuvreesEntre(m, std::max(de, debut), std::min(a, fin)) / toutes));
    }
    if (stocke != brut) return stocke;
    // Reached with the whole absence in the window and a raw figure. The half-day shared with the
    // previous absence is left to that one: 300 becomes 200, and the result stays at 0 or above.
    return Partage(m) ? std::max(stocke - 100, 0) : stocke;
}

// The pupil's course places in [s, e] of the classes and groups he belongs to on the date of the
// place debut (an absence's start).
std::vector<uint32_t> PlacesManqueesEleve(const Modele& m, uint32_t eleve, uint32_t debut, uint32_t s, uint32_t e) {
    if (e < s || !UniteEleves().Table()) return {};
    // Places in a week, closed days included. Weeks count from 1: with ppj 10, places 65 to 150
    // run from week 1 to week 3.
    const uint32_t pps = 7 * m.ppj;
    std::vector<SeanceCours> seances;
    const double date = ConvertirPlaceEnDate(debut);
    SeancesEleve(eleve, date, date, int32_t(s / pps) + 1, int32_t(e / pps) + 1, seances);
    if (seances.empty()) return {};
    // EleveEstDispenseSeance is given no pupil and relies on the current one, so the cursor goes
    // to him for the loop and pe puts it back.
    TPositionSauvee pe(UniteEleves().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return {};
    std::vector<uint32_t> places;
    for (const SeanceCours& c : seances) {
        // The first place decides for the whole course, for worked time as for exemption; its
        // places are then tested one by one against the span.
        if (c.Duree <= 0 || !m.PlaceOuvree(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, c.Semaine))) continue;
        if (EleveEstDispenseSeance(c.Matiere, c.PlaceSemaine, c.Semaine)) continue;
        for (int32_t k = 0; k < c.Duree; ++k) {
            const uint32_t p = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine);
            if (p >= s && p <= e) places.push_back(p);
        }
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

uint32_t ManqueesEleve(const Modele& m, uint32_t eleve, uint32_t debut, uint32_t s, uint32_t e) {
    return uint32_t(PlacesManqueesEleve(m, eleve, debut, s, e).size());
}

// The same places, counted per subject of their courses (a place counted once per subject).
std::vector<std::pair<uint32_t, uint32_t>> ManqueesParMatiere(const Modele& m, uint32_t de, uint32_t a) {
    std::vector<std::pair<uint32_t, uint32_t>> parMatiere;
    const uint32_t eleve = C_ComptesAbsences().Eleve, debut = C_ComptesAbsences().PlaceDebut;
    const uint32_t s = std::max(debut, de), e = std::min({FinAbsence(m), a, m.Limite()});
    if (e < s || !UniteEleves().Table()) return parMatiere;
    const uint32_t pps = 7 * m.ppj;
    std::vector<SeanceCours> seances;
    const double date = ConvertirPlaceEnDate(debut);
    SeancesEleve(eleve, date, date, int32_t(s / pps) + 1, int32_t(e / pps) + 1, seances);
    TPositionSauvee pe(UniteEleves().Table());
    if (seances.empty() || !StockageAllerAuRecord(UniteEleves().Table(), eleve)) return parMatiere;
    // Sorting by subject then place makes each subject a single run for the grouping below. Place
    // 34 taken by courses of subjects 5 and 8 counts once in each, so the sum over subjects can
    // exceed the count of PlacesManqueesEleve.
    std::vector<std::pair<uint32_t, uint32_t>> places; // (subject, place)
    for (const SeanceCours& c : seances) {
        if (c.Duree <= 0 || !m.PlaceOuvree(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, c.Semaine))) continue;
        if (EleveEstDispenseSeance(c.Matiere, c.PlaceSemaine, c.Semaine)) continue;
        for (int32_t k = 0; k < c.Duree; ++k) {
            const uint32_t p = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine);
            if (p >= s && p <= e) places.emplace_back(c.Matiere, p);
        }
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const auto& [matiere, place] : places) {
        if (parMatiere.empty() || parMatiere.back().first != matiere) parMatiere.emplace_back(matiere, 0);
        ++parMatiere.back().second;
    }
    return parMatiere;
}

uint32_t Manquees(const Modele& m, uint32_t de, uint32_t a) {
    const uint32_t s = std::max(C_ComptesAbsences().PlaceDebut, de), e = std::min({FinAbsence(m), a, m.Limite()});
    return ManqueesEleve(m, C_ComptesAbsences().Eleve, C_ComptesAbsences().PlaceDebut, s, e);
}

bool Passe(const Absence& r, const FiltreAbsences& f) {
    // An absence shows one bit for each mask, 1 or 2, and needs it in both: Recevables 1 with
    // Reglees 2 keeps the receivable ones that are not settled.
    if (!(f.Recevables & (r.Recevable ? 1 : 2)) || !(f.Reglees & (r.Regle ? 1 : 2))) return false;
    uint32_t position = 0;
    return !f.Motifs || LongSetChercher(r.Motif, *f.Motifs, position);
}

// Each of the pupils table's current pupil's absences that pass the filter, with one model.
template <class F>
void SurAbsencesEleve(const FiltreAbsences& filtre, F f) {
    if (!T_ComptesAbsences()) return;
    const Modele m;
    struct Etat {
        const Modele* m;
        const FiltreAbsences* filtre;
        F* f;
    } etat{&m, &filtre, &f};
    EleveParcourirAbsences(
        [](void* d) {
            auto& e = *static_cast<Etat*>(d);
            // f finds the absence under the walk's own cursor, so whatever it moves must be put
            // back before it returns, as Partage does.
            if (Passe(C_ComptesAbsences(), *e.filtre)) (*e.f)(*e.m);
            return false;
        },
        &etat);
}

bool CouranteComptesAbsences() { return T_ComptesAbsences() && StockageNumeroRecordCourant(T_ComptesAbsences()) != 0; }

} // namespace

uint32_t AbsenceDonnerPlaceFin() {
    if (!CouranteComptesAbsences()) return 0;
    // A closed absence answers without building a Modele, which would read the grid, the calendar
    // and the holidays.
    if (C_ComptesAbsences().PlaceFin != kPlaceOuverte) return C_ComptesAbsences().PlaceFin;
    return FinAbsence(Modele());
}

int32_t AbsenceCalculerDJBulletin() { return CouranteComptesAbsences() ? CalculerDJBulletin(Modele()) : 0; }

uint32_t CompterPlacesOuvrees(uint32_t de, uint32_t a) { return OuvreesEntre(Modele(), de, a); }

uint32_t AbsenceCompterPlacesOuvreesEntre(uint32_t de, uint32_t a) {
    if (!CouranteComptesAbsences()) return 0;
    const Modele m;
    return OuvreesEntre(m, std::max(de, C_ComptesAbsences().PlaceDebut), std::min(a, FinAbsence(m)));
}

uint32_t EleveCompterPlacesOuvreesAbsentEntre(uint32_t de, uint32_t a) {
    uint32_t n = 0;
    // Each absence is counted for itself, so a place covered by two of them counts twice. A window
    // that misses one gives reversed bounds, hence 0.
    SurAbsencesEleve({}, [&](const Modele& m) { n += OuvreesEntre(m, std::max(de, C_ComptesAbsences().PlaceDebut), std::min(a, FinAbsence(m))); });
    return n;
}

uint32_t CompterDemiJourneesOuvrees(uint32_t de, uint32_t a) {
    const Modele m;
    uint32_t n = 0;
    if (a < de) return 0;
    // Goes by days, whatever the slots of the bounds: with 10 places a day, 16 to 21 takes the
    // worked halves of days 1 and 2, up to 4.
    for (uint32_t j = m.Jour(de); j <= m.Jour(std::min(a, m.Limite())); ++j) n += (m.Matin(j) ? 1 : 0) + (m.ApresMidi(j) ? 1 : 0);
    return n;
}

bool AbsencePartageDemiJourneeAvecPrecedente() { return CouranteComptesAbsences() && Partage(Modele()); }

// Without a current absence these give 0 or an empty list. The window from 0 to kPlaceOuverte
// stands for the whole absence.
uint32_t AbsenceCompterDJBrutesEntre(uint32_t de, uint32_t a) { return CouranteComptesAbsences() ? Brutes(Modele(), de, a) : 0; }
uint32_t AbsenceCompterDJHorsDispensesEntre(uint32_t de, uint32_t a) { return CouranteComptesAbsences() ? HorsDispenses(Modele(), de, a) : 0; }
uint32_t AbsenceCompterDJHorsDispenses() { return AbsenceCompterDJHorsDispensesEntre(0, kPlaceOuverte); }
int32_t AbsenceCompterDJCalculeesEntre(uint32_t de, uint32_t a) { return CouranteComptesAbsences() ? Calculees(Modele(), de, a) : 0; }
int32_t AbsenceCompterDJCalculees() { return AbsenceCompterDJCalculeesEntre(0, kPlaceOuverte); }
int32_t AbsenceDJBulletin() { return CouranteComptesAbsences() ? Stocke(Modele()) : 0; }
int32_t AbsenceDJBulletinEntre(uint32_t de, uint32_t a) { return CouranteComptesAbsences() ? BulletinEntre(Modele(), de, a) : 0; }
std::vector<uint32_t> AbsenceListerPlacesCoursManquees() {
    if (!CouranteComptesAbsences()) return {};
    const Modele m;
    const uint32_t s = C_ComptesAbsences().PlaceDebut, e = std::min(FinAbsence(m), m.Limite());
    return PlacesManqueesEleve(m, C_ComptesAbsences().Eleve, C_ComptesAbsences().PlaceDebut, s, e);
}
uint32_t AbsenceCompterPlacesCoursManquees() { return CouranteComptesAbsences() ? Manquees(Modele(), 0, kPlaceOuverte) : 0; }
uint32_t AbsenceCompterPlacesCoursManqueesEntre(uint32_t de, uint32_t a) { return CouranteComptesAbsences() ? Manquees(Modele(), de, a) : 0; }
std::vector<std::pair<uint32_t, uint32_t>> AbsenceCompterPlacesParMatiere(uint32_t de, uint32_t a) {
    return CouranteComptesAbsences() ? ManqueesParMatiere(Modele(), de, a) : std::vector<std::pair<uint32_t, uint32_t>>{};
}

uint32_t EleveCompterPlacesCoursEntre(uint32_t eleve, uint32_t de, uint32_t a) {
    if (eleve == 0) return 0;
    const Modele m;
    // de serves twice: as the start of the span and as the date on which the pupil's classes and
    // groups are taken.
    return ManqueesEleve(m, eleve, de, de, std::min(a, m.Limite()));
}

float EleveCompterDJBulletin(uint32_t de, uint32_t a, const FiltreAbsences& filtre) {
    int64_t n = 0;
    SurAbsencesEleve(filtre, [&](const Modele& m) { n += BulletinEntre(m, de, a); });
    // Hundredths are added as integers and divided once at the end: 150 and 75 give 225, then
    // 2.25.
    return float(n) / 100;
}

float EleveCompterDJCalculees(uint32_t de, uint32_t a, const FiltreAbsences& filtre) {
    int64_t n = 0;
    SurAbsencesEleve(filtre, [&](const Modele& m) { n += Calculees(m, de, a); });
    return float(n) / 100;
}

uint32_t EleveCompterDJBrutes(uint32_t de, uint32_t a, const FiltreAbsences& filtre) {
    uint32_t n = 0;
    // Whole half-days, not hundredths. Brutes leaves a half-day shared by two successive absences
    // to the earlier one, so it is not added twice.
    SurAbsencesEleve(filtre, [&](const Modele& m) { n += Brutes(m, de, a); });
    return n;
}

uint32_t EleveCompterPlacesCoursManquees(uint32_t de, uint32_t a) {
    uint32_t n = 0;
    SurAbsencesEleve({}, [&](const Modele& m) {
        if (!EstMotifDispense(C_ComptesAbsences().Motif)) n += Manquees(m, de, a);
    });
    return n;
}

} // namespace tvl
