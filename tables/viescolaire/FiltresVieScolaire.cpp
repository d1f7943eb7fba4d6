/*
 * Tests the current school-life record against a screen's date range and turns the school year
 * into numbered weeks counted from the grid origin. The caller passes its EtatVieScolaire to each
 * filter and keeps it; the dates come from the tables' current records, so the caller moves to a
 * record before testing it. Week numbers worked out from a date are capped at 52.
 * InitialiserVieScolaire lends the week of the day to the record store through TablesDonnees, and
 * FinaliserVieScolaire takes it back.
 */
#include "tables/viescolaire/FiltresVieScolaire.h"

#include <algorithm>
#include <cmath>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/TablesPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"

namespace tvl {

namespace {

// Indexed by GenreEvenement: moving a key here changes the kind its label selects.
constexpr const char* kClesGenres[] = {"EcnAffEleveAbsentAbsencesEtRetards", "EcnAffEleveAbsentAbsences",
                                       "EcnAffEleveAbsentRetards",           "EcnAffEleveAbsentAbsenceRepas",
                                       "EcnAffEleveAbsentPassageInfirmerie", "EcnAffEleveAbsentAbsenceInternat"};

double AujourdhuiFiltresVieScolaire() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

// A record whose dates cannot be given is outside every range; the two doubles count only once
// dates has returned true.
bool CourantFiltresVieScolaire(const EtatVieScolaire& e, const std::function<bool(double&, double&)>& dates) {
    double debut = 0, fin = 0;
    return dates(debut, fin) && EstDansDatesVieScolaire(e, debut, fin);
}

void Criteres(CriteresCourrier& c, bool absences) {
    double debut, fin;
    SemaineCourante(debut, fin);
    c.DateDebut = debut;
    c.DateFin = fin;
    c.EtatRegle = 2;
    c.N = 1;
    // Reason 0 goes in first so that records without a reason are selected beside those of each
    // known reason.
    c.Motifs = {0};
    for (uint32_t m : absences ? MotifsAbsenceNumeros() : MotifsRetardNumeros()) c.Motifs.insert(m);
    if (absences) {
        c.DureeMinimale = 1;
        // 3 sets both the yes and the no bit, so neither answer is filtered out.
        c.Recevable = c.MotifSante = c.HorsEtablissement = 3;
        c.AutreDrapeau = 1;
        c.Urgentes = c.AuMoinsNCourriers = c.SansReponse = 0;
    } else {
        c.SansCourrier = 1;
    }
}

// Whole weeks elapsed plus one: a last day 300 days after the origin gives 300 / 7 + 1 = 43; 364
// days would give 53, brought down to 52.
int32_t DerniereSemaine(double origine, double dernier) {
    return std::min<int32_t>(int32_t(std::trunc(dernier - origine)) / 7 + 1, 52);
}

bool JourOuvert(const CalendrierBase& c, double date) {
    const int32_t indice = (JourDeLaSemaine(date) + 5) % 7; // Monday 0
    return c.DemiJournees[size_t(2 * indice)] || c.DemiJournees[size_t(2 * indice + 1)];
}

} // namespace

// Leaves DateDebut and DateFin of the request as they are; InitialiserDatesVieScolaire sets those.
void InitialiserFiltresVieScolaire(EtatVieScolaire& e) {
    e.Objets[0] = e.Objets[1] = nullptr;
    InitialiserSemaineVieScolaire(e);
    Criteres(e.CriteresAbsences, true);
    Criteres(e.CriteresRetards, false);
}

void InitialiserSemaineVieScolaire(EtatVieScolaire& e) { DomaineSemaineDuJour(e.Semaines); }

void InitialiserDatesVieScolaire(EtatVieScolaire& e) { SemaineCourante(e.DateDebut, e.DateFin); }

// The two ranges overlap, bounds included: against 10 to 16, a record of 16 to 20 passes and one
// of 17 to 20 does not.
bool EstDansDatesVieScolaire(const EtatVieScolaire& e, double premier, double dernier) {
    return !(premier > e.DateFin) && !(dernier < e.DateDebut);
}

bool AbsenceDansDatesVieScolaire(const EtatVieScolaire& e) { return CourantFiltresVieScolaire(e, VieScolaireDonnees.DatesAbsence); }
bool AbsenceRepasDansDatesVieScolaire(const EtatVieScolaire& e) { return CourantFiltresVieScolaire(e, DatesAbsenceRepasCourante); }
bool RetardDansDatesVieScolaire(const EtatVieScolaire& e) { return CourantFiltresVieScolaire(e, DatesRetardCourant); }
bool PassageInfirmerieDansDatesVieScolaire(const EtatVieScolaire& e) {
    return CourantFiltresVieScolaire(e, DatesPassageInfirmerieCourant);
}
bool AbsenceInternatDansDatesVieScolaire(const EtatVieScolaire& e) { return CourantFiltresVieScolaire(e, DatesAbsenceInternatCourant); }

// All six labels are stored though fewer are listed, because ChoisirGenreEvenement compares with
// the stored ones. The items follow the kinds from 0 up, which lets the kind serve as list index.
void RemplirChoixGenreEvenement(EtatVieScolaire& e, std::vector<std::string>& items, int& index) {
    for (size_t i = 0; i < 6; ++i) e.Libelles[i] = TraduireCle(kClesGenres[i]);
    items.assign(e.Libelles.begin(), e.Libelles.begin() + 4);
    if (VieScolaireDonnees.EcranAbsencesEleveActif())
        items.push_back(e.Libelles[4]);
    index = e.GenreEvenement;
}

// Needs the labels RemplirChoixGenreEvenement has stored; a text that matches none leaves the kind
// unchanged.
void ChoisirGenreEvenement(EtatVieScolaire& e, const std::string& texte) {
    for (uint8_t i = 0; i < 6; ++i)
        if (e.Libelles[i] == texte) e.GenreEvenement = i;
}

bool EleveADesEvenementsDuGenre(uint8_t genre, double de, double a) {
    if (genre > 5) return false;
    const auto& compter = VieScolaireDonnees.CompterEvenements;
    if (genre == 0) {
        // Infirmary visits, kind 4, do not count in kind 0.
        for (uint8_t g : {1, 2, 3, 5})
            if (compter(g, de, a) > 0) return true;
        return false;
    }
    return compter(genre, de, a) > 0;
}

void ParametresSemainesAnnee(std::string& premierJour, int32_t& nombreSemaines) {
    const double o = OrigineGrille();
    premierJour = DateEnTexteCourt(o);
    nombreSemaines = DerniereSemaine(o, LireCalendrier().DernierJour);
}

// The set ends with exactly one week: the first when today is before the origin, the last when the
// year is over, otherwise today's; 20 days after the origin gives 20 / 7 + 1 = 3.
void DomaineSemaineDuJour(TypeDomaineHebdomadaire& semaines) {
    const double o = OrigineGrille(), l = LireCalendrier().DernierJour, jour = AujourdhuiFiltresVieScolaire();
    semaines.Vider();
    if (jour < o) semaines.Ajouter(1);
    else if (jour > l) semaines.Ajouter(DerniereSemaine(o, l));
    else semaines.Ajouter(std::min<int32_t>(int32_t(std::trunc(jour - o)) / 7 + 1, 52));
}

void SemaineEnTexte(int32_t n, std::string& texte) {
    const CalendrierBase c = LireCalendrier();
    const double premier = OrigineGrille() + 7.0 * (n - 1);
    int32_t ouverts = 0;
    // A day with a single open half-day counts as an open day.
    for (int32_t j = 0; j < 7; ++j) ouverts += (c.DemiJournees[size_t(2 * j)] || c.DemiJournees[size_t(2 * j + 1)]) ? 1 : 0;
    // The first day is taken as open without a test. With Monday to Friday open and an origin on a
    // Monday, reste starts at 4 and fin stops on the Friday.
    double fin = premier;
    // Open days after the first; a week with none open ends on its first day.
    for (int32_t reste = ouverts - 1, garde = 0; reste > 0 && garde < 366; ++garde) {
        fin += 1;
        if (JourOuvert(c, fin)) --reste;
    }
    texte = TraduireCle("EcnAbsenceEleveSemaine") + " " + std::to_string(n) + " (" + TraduireCle("EcnAbsenceEleveDu") + " " +
            DateEnTexteCourt(premier) + " " + TraduireCle("EcnAbsenceEleveAu") + " " + DateEnTexteCourt(fin) + ")";
}

// Gives 0 for A weeks only, 1 for B weeks only, 2 for both and 3 for an empty set.
uint8_t DomaineDonnerTypeQuinzaine(const TypeDomaineHebdomadaire& semaines) {
    bool a = false, b = false;
    for (int32_t n = 1; n <= 52; ++n) {
        if (!semaines.Contient(n)) continue;
        (EstSemaineB(n) ? b : a) = true;
    }
    if (a && b) return 2;
    if (a) return 0;
    if (b) return 1;
    return 3;
}

void InitialiserVieScolaire() {
    TablesDonnees.SemaineDuJour = [] {
        TypeDomaineHebdomadaire semaines;
        DomaineSemaineDuJour(semaines);
        return semaines;
    };
}

// Empties all of VieScolaireDonnees, so the date and count ports used above are gone after this
// call.
void FinaliserVieScolaire() {
    VieScolaireDonnees = {};
    TablesDonnees.SemaineDuJour = TablesPourDonnees{}.SemaineDuJour;
}

} // namespace tvl
