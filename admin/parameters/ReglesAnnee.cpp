/*
 * Answers whether a date belongs to the school year and is worked, and carries a change of the
 * year's first date through to what depends on it. The day tests read the bounds, open weekdays
 * and half-days of the current base's header, then ask the holiday table. Counting, adding and
 * snapping to a worked day are built on those tests. Changing the first date rewrites the header
 * first, then the grid origin, the last date, the periods and the current weeks, and finally the
 * dated data, since later steps rest on earlier ones. The remaining functions hand dated tables
 * the old grid, origin or half-days they need to convert from.
 */
#include "admin/parameters/ReglesAnnee.h"

#include <cmath>

#include "admin/AccesDroits.h"
#include "admin/parameters/VoisinsParametres.h"
#include "basefile/EnteteBase.h"
#include "basefile/ReglagesEntete.h"
#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/UniteTable.h"
#include "timetable/ModulesTimetable.h"

namespace tvl {

// Both ends are inclusive: CalculerSemaineCourante sets Fin six days after Debut.
TPlageDates SemaineCouranteGrille;
TPlageDates PeriodeStatAbsenceProfesseur;

namespace {

// Fetched anew on each call and returned by reference, so the rules follow the current base and a
// write through it lands in that base's parameters.
ParametresBase& P_ReglesAnnee() { return ParametresBaseCourante(); }

// Lundi 0 ... dimanche 6.
size_t IndiceJourReglesAnnee(double date) { return size_t((JourDeLaSemaine(TDateTime(date)) + 5) % 7); }

// Une heure sur le dernier jour le laisse dans l'année : seul le numéro du jour est comparé à la
// dernière date.
bool DansAnnee(double date) { return P_ReglesAnnee().PremierJour <= date && std::floor(date) <= P_ReglesAnnee().DernierJour; }

// Une date que le calendrier sait écrire : du 01/01/0001 au 31/12/9999.
bool DateCalendaire(double d) { return std::isfinite(d) && d >= -693593 && d <= 2958466; }

// The motifs are the codes returned by DonnerEtatJourAnnee; 0, a worked day, falls to the default
// and shows nothing.
void MontrerRefus(int motif, double date) {
    std::string raison;
    switch (motif) {
    case 1: raison = TraduireCle("TvlParametreLaDateChoisieEstFerie"); break;
    case 2: raison = TraduireCle("TvlParametreLaDateChoisieNEstPasOuvree"); break;
    case 3: raison = TraduireCle("TvlParametreLaDateChoisieNEstPasUnJourComprisDansLAnnee"); break;
    default: return;
    }
    // une date hors de tout calendrier n'a pas de forme courte
    const std::string texte = DateCalendaire(date) ? DateEnTexteCourt(TDateTime(date)) : std::string();
    ControlesDonnees.AfficherMessage(TraduireCle("TvlParametreLe") + " " + texte + " " + raison, {});
}

// Le jour de la semaine configuré comme premier, au plus tard la première date.
double OrigineDe(double premiere) {
    double origine = std::trunc(premiere);
    if (!std::isfinite(origine)) return origine;
    const int32_t premierJour = PremierJourSemaine();
    // Six steps back reach any weekday, and the bound also ends the loop should the setting match
    // no weekday. With Monday (2) as first day, a Tuesday steps back one day and a Sunday six.
    for (int pas = 0; pas < 6 && JourDeLaSemaine(TDateTime(origine)) != premierJour; ++pas) origine -= 1;
    return origine;
}

} // namespace

// The AujourdhuiPeriodes hook, when set, takes precedence over the clock. The time is dropped so
// that the result compares as a whole day.
double AujourdhuiAnnee() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

bool EstDateDansAnneeScolaire(bool avecMessage, double date) {
    if (DansAnnee(date)) return true;
    if (avecMessage) MontrerRefus(3, date);
    return false;
}

// Returns 0 worked, 1 holiday, 2 closed weekday, 3 outside the year. The order decides which
// reason wins: a holiday falling on a closed weekday gives 1, not 2.
int DonnerEtatJourAnnee(double date) {
    if (!DansAnnee(date)) return 3;
    if (EstJourFerie(date)) return 1;
    return P_ReglesAnnee().JoursOuvres[IndiceJourReglesAnnee(date)] ? 0 : 2;
}

// Despite how it reads, avecFeries set to true makes holidays count as closed; false looks at the
// weekday alone.
bool EstJourOuvreAnnee(bool avecFeries, double date) {
    if (!DansAnnee(date)) return false;
    if (!P_ReglesAnnee().JoursOuvres[IndiceJourReglesAnnee(date)]) return false;
    return !avecFeries || !EstJourFerie(date);
}

bool EstDemiJourneeOuvreeAnnee(int demiJournee, bool avecFeries, double date) {
    if (!DansAnnee(date) || demiJournee < 0 || demiJournee > 1) return false;
    // Two bytes per day, Monday first: Wednesday afternoon is 2 * 2 + 1, index 5.
    if (!P_ReglesAnnee().DemiJournees[2 * IndiceJourReglesAnnee(date) + size_t(demiJournee)]) return false;
    return !avecFeries || !EstJourFerie(date);
}

int32_t CompterJoursOuvresSemaine() {
    int32_t n = 0;
    // The bytes are added, not tested, so the total is a number of days only while they hold 0 or
    // 1.
    for (uint8_t j : P_ReglesAnnee().JoursOuvres) n += j;
    return n;
}

// The unnamed flag has no effect: holidays are left out whatever it says. Both ends are included,
// and a reversed range gives 0.
int32_t CompterJoursOuvresPeriode(bool, double debut, double fin) {
    // les jours hors de l'année ne comptent jamais : seuls ceux de l'année sont parcourus
    const double premier = std::max(std::trunc(debut), std::ceil(P_ReglesAnnee().PremierJour));
    const double dernier = std::min(std::trunc(fin), std::floor(P_ReglesAnnee().DernierJour));
    int32_t n = 0;
    for (double d = premier; d <= dernier; d += 1)
        if (EstJourOuvreAnnee(true, d)) ++n;
    return n;
}

double AjouterJoursOuvresAnnee(uint32_t nombre, bool, double date) {
    const double d = std::trunc(date);
    double e = d;
    // The starting day counts as the first one, worked or not, so 0 and 1 both return it. Asking
    // for 3 from a Friday, with the weekend closed and no holiday, finds Monday as 2 and returns
    // Tuesday.
    uint32_t trouves = 1;
    int pas = 1;
    while (trouves < nombre && pas < 364) {
        e += 1;
        if (EstJourOuvreAnnee(true, e)) ++trouves;
        ++pas;
    }
    // After 363 days walked the search is given up and the starting day comes back, which also
    // ends a search running past the year's end.
    return pas >= 364 ? d : e;
}

double RamenerSurJourOuvre(bool avecMessage, double date) {
    const int etat = DonnerEtatJourAnnee(date);
    // A worked date comes back untouched, time included, whereas a moved one is cut to its day at
    // the end. Zero comes back as it is, without a message.
    if (etat == 0 || date == 0) return date;
    if (avecMessage) MontrerRefus(etat, date);
    const double premiere = P_ReglesAnnee().PremierJour, derniere = P_ReglesAnnee().DernierJour;
    // Les jours hors de l'année ne sont jamais ouvrés : on part du premier jour pas à pas qui y
    // entre, sans parcourir l'écart jour par jour. L'heure garde le dernier jour dans l'année : le
    // premier pas qui y entre est celui dont le jour est le dernier.
    if (std::floor(date) > derniere) date -= std::floor(date) - std::floor(derniere);
    while (date > 1 && !EstJourOuvreAnnee(true, date) && date >= premiere) date -= 1;
    // Getting here means no worked day was found going backwards, or the date preceded the year.
    // The jump adds the fewest whole days that re-enter the year, then the search goes forwards.
    // If the year opens on a closed Sunday, the backward walk ends on Saturday, the jump returns
    // to Sunday and the next step gives Monday.
    if (date < premiere) {
        if (date > 1) date += std::ceil(premiere - date);
        while (date > 1 && !EstJourOuvreAnnee(true, date) && date <= derniere) date += 1;
    }
    return std::trunc(date);
}

void InitialiserJoursOuvres() { P_ReglesAnnee().JoursOuvres = {1, 1, 1, 1, 1, 1, 0}; }

// Derived from JoursOuvres, which must therefore be set beforehand. With Monday to Saturday open,
// the flag leaves 10 half-days instead of 12, dropping the afternoons of Wednesday (2) and
// Saturday (5).
void InitialiserDemiJourneesOuvrees(bool mercrediSamediMatinSeulement) {
    ParametresBase& p = P_ReglesAnnee();
    p.DemiJournees.fill(0);
    for (size_t i = 0; i < 7; ++i) {
        if (!p.JoursOuvres[i]) continue;
        p.DemiJournees[2 * i] = 1;
        if (!(mercrediSamediMatinSeulement && (i == 2 || i == 5))) p.DemiJournees[2 * i + 1] = 1;
    }
}

void CalculerSemaineCourante() {
    const double aujourdhui = AujourdhuiAnnee();
    double n = 0;
    // Outside the year n stays 0, which selects the first week of the grid. Seventeen days after
    // the origin, 17 / 7 gives n = 2, so the week runs from origin + 14 to origin + 20.
    if (DansAnnee(aujourdhui)) n = std::floor(std::trunc(aujourdhui - OrigineGrille()) / 7);
    SemaineCouranteGrille.Debut = OrigineGrille() + 7 * n;
    SemaineCouranteGrille.Fin = SemaineCouranteGrille.Debut + 6;
}

// Depends on the grid origin and the year's bounds, so it has to run once those are settled.
void ReinitialiserSemainesCourantes() {
    InitialiserSemaineVieScolaire(VieScolaire);
    InitialiserDatesVieScolaire(VieScolaire);
    CalculerSemaineCourante();
    ReinitialiserSemainesEmploiDuTemps();
    ReinitialiserSemainesCahierDeTexte(droits::AutoriseConsultationCahierDeTexte());
    PlacerRecapSurSemaineCourante();
}

double DonnerDateParDefaut(bool premiereDateSeule) {
    const double premiere = P_ReglesAnnee().PremierJour;
    if (premiereDateSeule) return premiere;
    const double aujourdhui = AujourdhuiAnnee();
    // The window is 364 days from the first date, not the stored last date, so today can be
    // returned although the year has already ended.
    return premiere <= aujourdhui && aujourdhui < premiere + 364 ? aujourdhui : premiere;
}

void CalculerBornesDatesVieScolaire(TPlageDates& bornes) { TablesDateesBornes(bornes.Debut, bornes.Fin); }

void CalculerBornesDatesDonnees(TPlageDates& bornes) {
    CalculerBornesDatesVieScolaire(bornes);
    DevoirsBornesDates(bornes.Debut, bornes.Fin);
}

void CalculerBornesDatesVieScolaireOuAnnee(TPlageDates& bornes) { CalculerBornesDatesVieScolaire(bornes); }

void ChangerPremiereDateAnnee(bool ajusterDerniereDate, bool libelleToujours, bool deplacerEleves, double date,
                              bool redaterDonnees, bool journaliser) {
    // en consultation, rien de ce qui suit la première date ne bouge non plus
    if (journaliser && ReseauRefuserChangement()) return;
    // The old date and origin are taken before anything is written, because moving the pupils and
    // redating the data at the end still need them.
    const double ancienne = P_ReglesAnnee().PremierJour;
    const double ancienneOrigine = OrigineGrille();
    if (journaliser) parametres::ModifierPremiereDate(date);
    else P_ReglesAnnee().PremierJour = date;
    const auto annee = [](double d) {
        int32_t a = 0, m = 0, j = 0;
        if (DateCalendaire(d)) DecoderDate(TDateTime(d), a, m, j);
        return a;
    };
    // Within the same calendar year the existing label is kept unless libelleToujours is set:
    // moving from 2 to 4 September leaves it alone. A date outside the calendar counts as year 0
    // and yields an empty label.
    if (libelleToujours || annee(ancienne) != annee(date)) {
        const std::string libelle = DateCalendaire(date) ? TMethodesCalendrier::LibelleAnneeScolaire(TDateTime(date)) : std::string();
        if (journaliser) parametres::ModifierAnneeScolaire(libelle);
        else P_ReglesAnnee().LibelleAnnee.Affecter(libelle.substr(0, 12));
    }
    // The first date is read back from the header rather than taken from the argument, so what
    // follows agrees with what is stored. The origin must precede ModifierDerniereDate, whose
    // limit is measured from it.
    FixerOrigineGrille(OrigineDe(P_ReglesAnnee().PremierJour));
    const double premiere = P_ReglesAnnee().PremierJour, derniere = P_ReglesAnnee().DernierJour;
    // Origin + 363 is the last day of the 52nd week (52 * 7 = 364 days). A last date that still
    // fits the new year is kept unless adjustment is requested.
    if (ajusterDerniereDate || derniere < premiere || derniere >= premiere + 364) ModifierDerniereDate(OrigineGrille() + 363);
    CalculerBornesPeriodesParDefaut(journaliser);
    ReinitialiserSemainesCourantes();
    if (deplacerEleves) ElevesSuivreAnneeScolaire(ancienne, date);
    // Only the old origin is passed; the new one is already in place by now.
    if (redaterDonnees) RedaterPlacesSurOrigine(ancienneOrigine);
}

void RedaterPlacesSurOrigine(double ancienneOrigine) { TablesDateesSuivreOrigine(ancienneOrigine, false); }

void BornerDispensesAnnee() { TablesDateesBornerAnnee(); }

void RecalerDonneesSurNouvelleOrigine(double ancienneOrigine) { TablesDateesSuivreOrigine(ancienneOrigine, true); }

// Takes the old step and places per day because the header already holds the new ones. The bracket
// lasts until the function returns, covering both the conversion and the refilling of the slot
// selections that follows it.
void ConvertirPlacesDonneesVieScolaire(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour) {
    TCrochetTable crochet;
    // les conversions lisent le pas de la grille que la base tient maintenant
    SuivreGrilleHoraireEntete();
    TablesDateesConvertirGrille(anciennesMinutesParPlace, anciennesPlacesParJour);
    SelectionsAbsencesRemplirCreneaux();
}

void SupprimerDonneesVieScolaireJoursFermes() {
    TCrochetTable crochet;
    TablesDateesSupprimerJoursFermes();
    SelectionsAbsencesRemplirJours();
}

void RecompterDemiJourneesAbsences(const std::array<uint8_t, 14>& anciennes) {
    AbsencesMajDJBulletinSurModificationDJEtablissement(anciennes);
    SelectionsAbsencesRemplirJours();
}

void RecompterDemiJourneesApresMiJournee(const std::array<int32_t, 8>& ancienneGrille) {
    ParametresBase& p = P_ReglesAnnee();
    // This must be a copy, not a reference: the first callback puts the old grid into the same
    // array, and the second needs the new values to restore them. The caller therefore has to
    // store the new grid before calling.
    const std::array<int32_t, 8> nouvelle = p.Grille.Valeurs;
    AbsencesMajDJBulletinApresChangement([&] { p.Grille.Valeurs = ancienneGrille; }, [&] { p.Grille.Valeurs = nouvelle; });
}

void InitialiserReglesAnnee() {
    SemaineCouranteGrille = {};
    PeriodeStatAbsenceProfesseur = {};
}

void FinaliserReglesAnnee() {}

} // namespace tvl
