/*
 * Closes, reopens, merges, repairs and converts pupils' absences. A place is a slot counted from
 * the grid's origin, so dividing it by the places per day gives the day; kPlaceOuverte as the end
 * marks an absence still open, and AbsenceDonnerPlaceFin supplies an end to reckon with. The
 * single-absence functions act on the current record of the absence table, so the caller positions
 * it first, and the code goes back by record number after calls that may move it. The bulk
 * operations list the record numbers before changing anything, then visit them one by one,
 * skipping those that have gone. DJBulletin is held in hundredths and depends on the bounds.
 */
#include "tables/viescolaire/ReglesAbsences.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EtatBase.h"
#include "tables/DeplacementEnregistrements.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/UniteTable.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

TTableStockage* T_ReglesAbsences() { return UniteAbsences().Table(); }
TTableStockage* TE_ReglesAbsences() { return UniteEleves().Table(); }
Absence& C_ReglesAbsences() { return AbsenceCourante(); }
uint32_t NumeroReglesAbsences() { return T_ReglesAbsences() ? StockageNumeroRecordCourant(T_ReglesAbsences()) : 0; }
uint32_t PpjReglesAbsences() { return uint32_t(PlacesParJourGrille()); }
// With 20 places a day, place 45 falls in day 2, and DateDuJour adds those 2 days to the origin.
uint32_t JourDeReglesAbsences(uint32_t place) { return place / PpjReglesAbsences(); }
double DateDuJour(uint32_t jour) { return OrigineGrille() + double(jour); }

// Now, through the tests' seam when it is set.
double MaintenantAbsences() { return AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant(); }

void Montrer(const char* cle) { ControlesDonnees.AfficherMessage(TraduireCle(cle), ""); }

// A weekday closed or a public holiday.
bool JourFerme(uint32_t jour) {
    const double date = DateDuJour(jour);
    return EstJourFerie(date) || !EstJourOuvre(CalculerIndiceJourDate(date));
}

// The calendar's flag of the half-day holding the place is off.
bool DemiJourneeNonTravaillee(uint32_t place) {
    const int32_t i = CalculerIndiceJourPlace(place);
    // Keeps the index into the 14 flags in range; a weekday that cannot be told counts as not
    // worked.
    if (i < 0 || i > 6) return true;
    // Two flags a day, morning then afternoon: the afternoon of weekday 2 is flag 5.
    return LireCalendrier().DemiJournees[size_t(2 * i + (EstPlaceApresMidi(place) ? 1 : 0))] == 0;
}

// A day of the school year, open and no public holiday.
bool JourTravailleAnnee(uint32_t jour) {
    const double date = DateDuJour(jour);
    const CalendrierBase c = LireCalendrier();
    // The bounds are cut to whole days, so a time of day stored with either one does not exclude
    // the first or the last day.
    return date >= std::floor(c.PremierJour) && date <= std::floor(c.DernierJour) && !JourFerme(jour);
}

uint32_t DernierePlaceAnnee() {
    // The first place of the last day plus the rest of that day: with 20 places a day and a first
    // place of 300, the result is 319.
    return ConvertirDateEnPlace(std::floor(LireCalendrier().DernierJour)) + PpjReglesAbsences() - 1;
}

// The absences of a pupil by start, listed first so that they may be deleted on the way.
std::vector<uint32_t> AbsencesDe(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_ReglesAbsences() || !TE_ReglesAbsences()) return v;
    // The walk follows the current pupil, so the pupil table is moved and then restored for the
    // caller.
    TPositionSauvee pe(TE_ReglesAbsences());
    if (!StockageAllerAuRecord(TE_ReglesAbsences(), eleve)) return v;
    EleveParcourirAbsences(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroReglesAbsences());
            return false;
        },
        &v);
    return v;
}

std::vector<uint32_t> ToutesAbsences() {
    // The numbers are gathered before use because callers delete and widen absences while they go
    // through the list.
    std::vector<uint32_t> v;
    AbsencesParcourir(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroReglesAbsences());
            return false;
        },
        &v);
    return v;
}

std::vector<uint32_t> TousEleves() {
    std::vector<uint32_t> v;
    if (!TE_ReglesAbsences()) return v;
    TPositionSauvee pe(TE_ReglesAbsences());
    ParcourirNumeros(TE_ReglesAbsences(), [&] {
        v.push_back(StockageNumeroRecordCourant(TE_ReglesAbsences()));
        return false;
    });
    // Sorted by record number, so that the corrections reported after a load come in an order that
    // does not depend on the walk.
    std::sort(v.begin(), v.end());
    return v;
}

std::string NomEleve(uint32_t eleve) {
    if (!TE_ReglesAbsences()) return {};
    TPositionSauvee pe(TE_ReglesAbsences());
    if (!StockageAllerAuRecord(TE_ReglesAbsences(), eleve)) return {};
    std::string t = EleveCourant().Nom.Texte();
    const std::string prenom = EleveCourant().Prenom.Texte();
    return prenom.empty() ? t : t + " " + prenom;
}

// One message naming each pupil once, in the order met.
void NommerEleves(const char* cle, const std::vector<uint32_t>& eleves) {
    // With nobody to name, no message is shown.
    if (eleves.empty()) return;
    std::vector<uint32_t> vus;
    std::string t = TraduireCle(cle);
    for (uint32_t e : eleves) {
        if (std::find(vus.begin(), vus.end(), e) != vus.end()) continue;
        vus.push_back(e);
        t += "\n" + NomEleve(e);
    }
    ControlesDonnees.AfficherMessage(t, "");
}

} // namespace

// ---------------------------------------------------------------- closing and reopening

bool AbsenceFermer(uint32_t fin, bool demander) {
    if (!T_ReglesAbsences() || NumeroReglesAbsences() == 0) return false;
    if (demander && !ControlesDonnees.DemanderConfirmation(TraduireCle("EcnAffGrilleAbsRetEleveFermerAbsenceProf"))) return false;
    // Zero stands for the end the absence already has, or the one reckoned for it while it is
    // open.
    if (fin == 0) fin = AbsenceDonnerPlaceFin();
    const uint32_t n = NumeroReglesAbsences();
    if (!AbsenceModifierPlaceFin(fin)) return false;
    // The count below is taken from the current absence, so the record is made current again after
    // the change.
    StockageAllerAuRecord(T_ReglesAbsences(), n);
    // Stored in hundredths: a count of 1.5 becomes 150.
    AbsenceModifierDJBulletin(int32_t(AbsenceCompterDJHorsDispenses() * 100));
    return true;
}

void EleveFermerAbsencesOuvertesAuJour(uint32_t eleve, double date) {
    const CalendrierBase c = LireCalendrier();
    // The last day of the year is left out as well as the dates outside it: from that day on,
    // nothing is closed here.
    if (!T_ReglesAbsences() || date < std::floor(c.PremierJour) || date >= std::floor(c.DernierJour)) return;
    // The absence runs to the last place of that day, not to its first.
    const uint32_t fin = ConvertirDateEnPlace(date) + PpjReglesAbsences() - 1;
    TPositionSauvee pa(T_ReglesAbsences());
    for (uint32_t n : AbsencesDe(eleve))
        if (StockageAllerAuRecord(T_ReglesAbsences(), n) && C_ReglesAbsences().PlaceFin == kPlaceOuverte) AbsenceFermer(fin, false);
}

void AbsenceFermerSiOuverte(uint32_t place) {
    // A place before the start would give an absence that ends before it begins, so it is ignored,
    // as is an absence already closed.
    if (!T_ReglesAbsences() || NumeroReglesAbsences() == 0 || C_ReglesAbsences().PlaceFin != kPlaceOuverte || place < C_ReglesAbsences().PlaceDebut) return;
    C_ReglesAbsences().PlaceFin = place;
    // The new end is stored first because the figure is then computed from the record; the second
    // write stores that figure.
    StockageModifierRecord(T_ReglesAbsences());
    C_ReglesAbsences().DJBulletin = AbsenceCalculerDJBulletin();
    StockageModifierRecord(T_ReglesAbsences());
}

// Gives the open absences the last place of the year as their end. AbsencesApresChargement calls
// it once the year's last day has passed.
void AbsencesFermerEnFinDAnnee() {
    if (!T_ReglesAbsences()) return;
    const uint32_t fin = DernierePlaceAnnee();
    TPositionSauvee pa(T_ReglesAbsences());
    for (uint32_t n : ToutesAbsences())
        // One that starts after the year has no end in it: left open rather than ending before its start.
        if (StockageAllerAuRecord(T_ReglesAbsences(), n) && C_ReglesAbsences().PlaceFin == kPlaceOuverte && C_ReglesAbsences().PlaceDebut <= fin) AbsenceModifierPlaceFin(fin);
}

// Makes the current absence open again. That is possible when nothing of the pupil's lies after
// its end and it began before the present place, since an absence without an end would cover
// whatever follows. False means that it was left as it was.
bool AbsenceOuvrir(bool montrerRefus, bool demander) {
    if (!T_ReglesAbsences() || NumeroReglesAbsences() == 0) return false;
    // In teacher mode, entering an open period needs a right of its own; without it the refusal is
    // silent.
    if (ModeEnseignant() && AutorisationProfSaisirAbsencesPeriodeOuverte(ProfesseurConnecte) == 0) return false;
    const uint32_t n = NumeroReglesAbsences();
    TPositionSauvee pe(TE_ReglesAbsences());
    // The last lateness and the last absence are asked of the current pupil, so the absence's
    // pupil is made current first.
    if (!StockageAllerAuRecord(TE_ReglesAbsences(), C_ReglesAbsences().Eleve)) return false;
    // Each refusal passes through here so that the caller finds its absence current again, whether
    // or not a message was shown.
    const auto refuser = [&](const char* cle) {
        if (montrerRefus) Montrer(cle);
        StockageAllerAuRecord(T_ReglesAbsences(), n);
        return false;
    };
    const double maintenant = MaintenantAbsences();
    if (std::floor(maintenant) > std::floor(LireCalendrier().DernierJour) || maintenant < OrigineGrille())
        return refuser("EcnAffGrilleAbsRetEleveVousNePouvez");
    // Read before the checks, which may move the absence table away from this record.
    const uint32_t fin = C_ReglesAbsences().PlaceFin;
    if (ElevePlaceDernierRetard() > fin) return refuser("EcnAffGrilleAbsRetEleveChevauchementRetard");
    StockageAllerAuRecord(T_ReglesAbsences(), n);
    if (EleveDebutDerniereAbsence() > fin) return refuser("EcnAffGrilleAbsRetEleveChevauchementAbsence");
    StockageAllerAuRecord(T_ReglesAbsences(), n);
    // An absence that starts at the present place or later cannot be open yet. This refusal shows
    // no message, even when montrerRefus is set.
    if (int32_t(C_ReglesAbsences().PlaceDebut) >= int32_t(ConvertirDateHeureEnPlace(maintenant))) return false;
    if (demander) {
        const std::string q = TraduireCle("EcnAffGrilleAbsRetEleveVoulezVousOuvrirLABsence") + " " + AbsenceTexteDateDebut() + " " +
                              TraduireCle("EcnAffGrilleAbsRetEleveA") + " " + AbsenceTexteHeureDebut() + "?";
        if (!ControlesDonnees.DemanderConfirmation(q)) return false;
        // The record is made current again after the question, before its end is changed.
        StockageAllerAuRecord(T_ReglesAbsences(), n);
    }
    if (!AbsenceModifierPlaceFin(kPlaceOuverte)) return false;
    StockageAllerAuRecord(T_ReglesAbsences(), n);
    // The setting chooses between the raw count, put into hundredths here, and the calculated one,
    // stored as it is returned.
    AbsenceModifierDJBulletin(AdministrationDonnees.DJBruteBulletin() ? int32_t(AbsenceCompterDJHorsDispenses() * 100)
                                                                      : AbsenceCompterDJCalculees());
    return true;
}

// ---------------------------------------------------------------- merging

bool AbsencesSontContigues(const Absence& p) {
    // `p` is the earlier absence and the current record the later one; the test does not work the
    // other way round.
    if (!T_ReglesAbsences() || NumeroReglesAbsences() == 0) return false;
    const Absence& a = C_ReglesAbsences();
    if (p.Eleve != a.Eleve || p.Motif != a.Motif) return false;
    // Places that follow each other directly, such as an end at 39 and a start at 40, need no look
    // at the calendar.
    if (p.PlaceFin + 1 == a.PlaceDebut) return true;
    const uint32_t ppj = PpjReglesAbsences();
    // Across a gap, the first must end on the last place of its day and the second start on the
    // first place of its own. With 20 places a day, an end at 99 and a start at 140 qualify, but a
    // start at 141 does not.
    if (p.PlaceFin % ppj != ppj - 1 || a.PlaceDebut % ppj != 0) return false;
    uint32_t fin = p.PlaceFin;
    uint32_t d = JourDeReglesAbsences(fin) + 1;
    const uint32_t c = JourDeReglesAbsences(a.PlaceDebut);
    // A week at most: a calendar with nothing open must not hold the program.
    for (int i = 0; i < 7 && !EstJourOuvre(CalculerIndiceJourPlace(d * ppj)); ++i) ++d;
    // Unworked half-days push the end further. With 20 places a day, day 0 a Monday and the
    // weekend off, an end at 99 goes to 109, 119, 129 and 139; `d` becomes day 7, so an absence
    // starting at 140 is contiguous. The count stops the loop on a calendar with no worked
    // half-day.
    for (int i = 0; i < 14 && DemiJourneeNonTravaillee(fin + 1); ++i) {
        // At least one place per step, so that a grid of one place a day still moves forward.
        fin += std::max<uint32_t>(ppj / 2, 1);
        d = JourDeReglesAbsences(fin) + 1;
    }
    // A start before the next worked day is accepted too, since only unworked time lies between.
    return c <= d;
}

void EleveFusionnerAbsences(uint32_t eleve) {
    if (!T_ReglesAbsences()) return;
    TPositionSauvee pa(T_ReglesAbsences());
    // Merging compares neighbours, so it relies on the list being in order of start.
    const std::vector<uint32_t> liste = AbsencesDe(eleve);
    if (liste.empty() || !StockageAllerAuRecord(T_ReglesAbsences(), liste.front())) return;
    const uint32_t derniere = DernierePlaceAnnee();
    // A working copy of the earlier absence. Its end is stretched for the comparison and is not
    // written to the table.
    Absence copie = C_ReglesAbsences();
    if (copie.PlaceFin == kPlaceOuverte) copie.PlaceFin = AbsenceDonnerPlaceFin();
    uint32_t precedente = liste.front();
    for (size_t i = 1; i < liste.size(); ++i) {
        if (!StockageAllerAuRecord(T_ReglesAbsences(), liste[i])) continue;
        // What follows the copy and cannot be worked belongs to it.
        for (uint32_t suite = copie.PlaceFin + 1; copie.PlaceFin < derniere; suite = copie.PlaceFin + 1) {
            if (JourTravailleAnnee(JourDeReglesAbsences(suite)) && !DemiJourneeNonTravaillee(suite)) break;
            // Goes on by whole half-days and stops at the year's last place, which also ends the
            // loop.
            copie.PlaceFin = std::min(DernierePlaceDemiJournee(suite), derniere);
        }
        if (AbsencesSontContigues(copie)) {
            // The stored end is kept, not a reckoned one, so merging with an open absence leaves
            // the result open.
            const uint32_t fin = C_ReglesAbsences().PlaceFin;
            // The later absence goes before the earlier one is widened, so that the two do not
            // overlap in the table.
            AbsenceSupprimer();
            StockageAllerAuRecord(T_ReglesAbsences(), precedente);
            AbsenceModifierPlaceFin(fin);
            StockageAllerAuRecord(T_ReglesAbsences(), precedente);
            AbsenceModifierDJBulletin(AbsenceCalculerDJBulletin());
            StockageAllerAuRecord(T_ReglesAbsences(), precedente);
        }
        // After a merge the current record is the widened absence, so a chain joins up: 40 to 59
        // and 60 to 79 become 40 to 79, which can then take in one that starts at 80.
        copie = C_ReglesAbsences();
        if (copie.PlaceFin == kPlaceOuverte) copie.PlaceFin = AbsenceDonnerPlaceFin();
        precedente = NumeroReglesAbsences();
    }
}

// ---------------------------------------------------------------- after a load

double AbsenceHeureDePlace(uint32_t place, int32_t heure, bool fin) {
    // Gives the time of a place as a fraction of a day, counted from the hour at which the grid
    // starts. With two places an hour of 30 minutes and a start at 8, place 45 of a 20-place day
    // is slot 5: 10:30, or 630 / 1440 = 0.4375.
    const GrilleLibelles g = GrilleCourante();
    const int32_t ppj = std::max(g.PlacesParJour, 1), pph = std::max(g.PlacesParHeure, 1);
    const int32_t minutesParPlace = (g.DureeSequence > 0 ? g.DureeSequence : 60) / pph;
    // An end is the close of its place, which is the start of the next one: slot 5 taken as an end
    // gives 11:00.
    const int32_t s = int32_t(place % uint32_t(ppj)) + (fin ? 1 : 0);
    const int32_t minutes = (heure + s / pph) * 60 + (s % pph) * minutesParPlace;
    // From 24:00 on, the result is the end of the day, 1.0, whatever the excess.
    if (minutes / 60 > 23) return 1.0;
    return minutes / 1440.0;
}

void AbsencesTransfererVersFormatGEP() {
    // Runs only where the base uses that format and may be changed, and not for a teacher's file.
    if (!T_ReglesAbsences() || FichierProfesseurEnCours || !AccesEnModification() || !AdministrationDonnees.AbsencesAuFormatGEP()) return;
    if (AbsencesNombre() == 0 && RetardsNombre() == 0) return;
    // The target table has to be empty, so a base already converted is not converted again at its
    // next load.
    if (!UniteAbsencesFormatGEP().Table() || UniteAbsencesFormatGEP().Compter() != 0) return;
    TCrochetTable crochet;
    TPositionSauvee pa(T_ReglesAbsences());
    RecreerSequencesAbsenceDepuisGrille();
    CalculerDebutSemaineAnnee();
    const GrilleLibelles g = GrilleCourante();
    // The hour of the first label, or 0 without labels. The small addition makes up for rounding:
    // 8:00 held as a fraction of a day may come back as 7.999... and would be cut to 7.
    const int32_t h = g.Debut && !g.Debut->empty() ? int32_t(std::floor(HeureLibelle((*g.Debut)[0]) * 24 + 1e-9)) : 0;
    for (uint32_t n : ToutesAbsences()) {
        if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
        const Absence r = C_ReglesAbsences();
        const uint32_t fin = AbsenceDonnerPlaceFin();
        // The whole day comes from the place and the time from the helper, because the two are
        // worked out separately.
        const double debut = std::floor(ConvertirPlaceEnDate(r.PlaceDebut)) + AbsenceHeureDePlace(r.PlaceDebut, h, false);
        const double finDate = std::floor(ConvertirPlaceEnDate(fin)) + AbsenceHeureDePlace(fin, h, true);
        // An absence the table refuses stays where it is.
        if (!CreerAbsenceFormatGEP(kGenreGEPAbsence, r.Eleve, r.Motif, debut, finDate, float(r.DJBulletin) / 100, 0)) continue;
        // Deleted only once its copy exists, so an absence is not lost between the two tables.
        if (StockageAllerAuRecord(T_ReglesAbsences(), n)) AbsenceSupprimer();
    }
    RetardsConvertirEnAbsencesFormatGEP();
}

void AbsencesApresChargement() {
    if (!T_ReglesAbsences() || FichierProfesseurEnCours) return;
    // Comes first because the absences it moves leave this table and need none of the repairs
    // below.
    AbsencesTransfererVersFormatGEP();
    CalculerDebutSemaineAnnee();
    TPositionSauvee pa(T_ReglesAbsences());
    TCrochetTable crochet;
    if (std::floor(MaintenantAbsences()) > std::floor(LireCalendrier().DernierJour)) AbsencesFermerEnFinDAnnee();
    const std::vector<uint32_t> toutes = ToutesAbsences();
    // A closed absence keeps its stored figure; an open one has no fixed end, so its figure is
    // computed again at each load.
    for (uint32_t n : toutes)
        if (StockageAllerAuRecord(T_ReglesAbsences(), n) && C_ReglesAbsences().PlaceFin == kPlaceOuverte) AbsenceModifierDJBulletin(AbsenceCalculerDJBulletin());
    // Overlaps: an absence after an open one closes it (both kept), one inside a closed one goes.
    std::vector<std::string> lignes;
    // Reads the current absence, so it has to be called before that absence is deleted.
    const auto ligne = [&](const char* cle) {
        lignes.push_back(NomEleve(C_ReglesAbsences().Eleve) + " : " + AbsenceTextePeriode(true) + " " + TraduireCle(cle));
    };
    for (uint32_t eleve : TousEleves()) {
        uint32_t finGardee = 0, precedente = 0;
        for (uint32_t n : AbsencesDe(eleve)) {
            if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
            const uint32_t debut = C_ReglesAbsences().PlaceDebut, fin = C_ReglesAbsences().PlaceFin;
            // A start of 0 is left alone because closing the earlier absence at debut - 1 would
            // wrap round.
            if (precedente != 0 && debut != 0 && debut <= finGardee) {
                if (finGardee == kPlaceOuverte && StockageAllerAuRecord(T_ReglesAbsences(), precedente)) {
                    // An absence open from 40 followed by one that starts at 60 is closed at 59,
                    // and both stay.
                    AbsenceFermerSiOuverte(debut - 1);
                    ligne("TvlAbsenceFermeeAuChargement");
                    StockageAllerAuRecord(T_ReglesAbsences(), n);
                } else {
                    ligne("TvlAbsenceSupprimeeAuChargement");
                    AbsenceSupprimer();
                }
            }
            finGardee = fin;
            precedente = n;
        }
    }
    if (EstVersionFichierAnterieure(4, 0, 0, 0))
        for (uint32_t n : ToutesAbsences())
            if (StockageAllerAuRecord(T_ReglesAbsences(), n)) CreerSuiviAbsence();
    // The corrections were gathered along the way and are shown in one message at the end.
    if (!lignes.empty()) {
        std::string t = TraduireCle("TvlAbsencesCorrigeesAuChargement");
        for (const std::string& l : lignes) t += "\n" + l;
        ControlesDonnees.AfficherMessage(t, "");
    }
}

// ---------------------------------------------------------------- conversions

void AbsencesMajDJBulletinApresChangement(const std::function<void()>& ancien, const std::function<void()>& nouveau) {
    if (!T_ReglesAbsences()) return;
    TCommandeEnCours cmd(CM_MAJ_DJBULLETIN_SUR_MODIFICATION_DJETABLISSEMENT_ABSENCE);
    TCrochetTable crochet;
    TPositionSauvee pa(T_ReglesAbsences());
    for (uint32_t n : ToutesAbsences()) {
        if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
        // The two callbacks put the former and the new setting in force. Under the former one the
        // figure is computed and compared with the stored one: stored 200 and computed 200 means
        // it was not changed by hand, so it is replaced; stored 150 stays. Ending each round with
        // `nouveau` leaves the new setting in force after the loop.
        ancien();
        const int32_t avant = AbsenceCalculerDJBulletin();
        nouveau();
        // A value changed by hand stays.
        if (C_ReglesAbsences().DJBulletin == avant) AbsenceModifierDJBulletin(AbsenceCalculerDJBulletin());
    }
}

void AbsencesMajDJBulletinSurModificationDJEtablissement(const std::array<uint8_t, 14>& anciennes) {
    // The calendar now in force already has the new half-days. `avant` is the same calendar with
    // the former flags, so the two figures differ by those flags alone.
    const CalendrierBase actuel = LireCalendrier();
    CalendrierBase avant = actuel;
    avant.DemiJournees = anciennes;
    AbsencesMajDJBulletinApresChangement([&] { EcrireCalendrier(avant); }, [&] { EcrireCalendrier(actuel); });
}

void AbsencesConvertirJoursOuvres(bool recalculer) {
    if (!T_ReglesAbsences()) return;
    TCommandeEnCours cmd(CM_CONVERTIRABS_JOURSOUVRES);
    TCrochetTable crochet;
    TPositionSauvee pa(T_ReglesAbsences());
    const uint32_t ppj = PpjReglesAbsences();
    // A first pass removes the absences that lie within a single closed day; the second one trims
    // the ends of those that remain.
    for (uint32_t n : ToutesAbsences()) {
        if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
        const uint32_t jour = JourDeReglesAbsences(C_ReglesAbsences().PlaceDebut);
        if (jour == JourDeReglesAbsences(AbsenceDonnerPlaceFin()) && JourFerme(jour)) AbsenceSupprimer();
    }
    for (uint32_t n : ToutesAbsences()) {
        // The merge at the end of each round can delete absences still to come in this list, and
        // those are passed over here.
        if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
        Absence r = C_ReglesAbsences();
        const uint32_t fin = AbsenceDonnerPlaceFin();
        while (JourFerme(JourDeReglesAbsences(r.PlaceDebut)) && r.PlaceDebut <= fin) r.PlaceDebut = (JourDeReglesAbsences(r.PlaceDebut) + 1) * ppj;
        // Only a start moved past the end empties the absence: one still open that starts after
        // now has no end yet to pass.
        bool supprimer = r.PlaceDebut != C_ReglesAbsences().PlaceDebut && r.PlaceDebut > fin;
        if (!supprimer && r.PlaceFin != kPlaceOuverte) {
            // Goes back one day at a time to the last place of the day before: with 20 places a
            // day and days 5 and 6 closed, 139 becomes 119, then 99.
            while (JourFerme(JourDeReglesAbsences(r.PlaceFin))) {
                // Day 0 has no day before it, and subtracting there would wrap round to a huge
                // place.
                if (JourDeReglesAbsences(r.PlaceFin) == 0) {
                    supprimer = true;
                    break;
                }
                r.PlaceFin = JourDeReglesAbsences(r.PlaceFin) * ppj - 1;
            }
        }
        if (supprimer) {
            AbsenceSupprimer();
            continue;
        }
        if (r.PlaceDebut != C_ReglesAbsences().PlaceDebut || r.PlaceFin != C_ReglesAbsences().PlaceFin) AbsenceModifier(r);
        StockageAllerAuRecord(T_ReglesAbsences(), n);
        if (recalculer) {
            AbsenceModifierDJBulletin(AbsenceCalculerDJBulletin());
            StockageAllerAuRecord(T_ReglesAbsences(), n);
        }
        // Once closed days are trimmed, absences that were apart may be contiguous, so the pupil's
        // list is merged straight away.
        EleveFusionnerAbsences(C_ReglesAbsences().Eleve);
    }
}

void AbsencesConvertirPlacesParJour(int32_t m0, int32_t p0) {
    // The new grid has to be in force already: it is read here, while the caller passes the former
    // minutes per place and places per day.
    const int32_t m1 = GrilleHoraireBase.MinutesParPlace, p1 = GrilleCourante().PlacesParJour;
    // A damaged grid on either side would delete every absence: nothing is converted.
    if (!T_ReglesAbsences() || m0 <= 0 || p0 <= 0 || m1 <= 0 || p1 <= 0) return;
    TCommandeEnCours cmd(CM_CONVERTIRABS_PLACESPARJOUR);
    TCrochetTable crochet;
    TPositionSauvee pa(T_ReglesAbsences());
    // Each absence moves in place, so that its follow-ups and file elements stay on it; one whose new
    // start another absence of the pupil still holds waits for that one to move.
    const auto deplacer = [&] {
        // Answers true when the absence is settled, whether moved, unchanged or deleted, and false
        // when the table refused the change, so that it can be tried again after the others.
        Absence r = C_ReglesAbsences();
        const uint32_t n = StockageNumeroRecordCourant(T_ReglesAbsences());
        const uint32_t fin = AbsenceDonnerPlaceFin();
        // Days are counted with the former places per day, since these places still belong to the
        // former grid.
        const uint32_t ds = r.PlaceDebut / uint32_t(p0), de = fin / uint32_t(p0);
        const int64_t nouvelleFin = ConvertirFinEntreGrilles(fin, m0, p0, m1, p1);
        int64_t nouveauDebut = 0;
        uint32_t place = 0;
        if (ConvertirPlaceEntreGrilles(r.PlaceDebut, m0, p0, m1, p1, place)) {
            nouveauDebut = place;
        } else if (PlaceAvantDebutJournee(r.PlaceDebut, m0, p0)) {
            // begun before the day's new start: from that start
            nouveauDebut = int64_t(ds) * p1;
        } else if (ds == de) {
            // The start falls after the end of the new day and the absence goes no further than
            // that day, so nothing of it is left in the new grid.
            AbsenceSupprimer();
            return true;
        } else {
            // An absence of several days starts instead on the next day that is not closed,
            // without going past its last day.
            uint32_t jour = ds + 1;
            while (jour < de && JourFerme(jour)) ++jour;
            nouveauDebut = int64_t(jour) * p1;
        }
        if (nouvelleFin < nouveauDebut) {
            AbsenceSupprimer();
            return true;
        }
        const uint32_t finAvant = r.PlaceFin;
        r.PlaceDebut = uint32_t(nouveauDebut);
        // An open absence keeps its open mark; the end computed above served only to see whether
        // something was left of it.
        if (r.PlaceFin != kPlaceOuverte) r.PlaceFin = uint32_t(nouvelleFin);
        if (r.PlaceDebut == C_ReglesAbsences().PlaceDebut && r.PlaceFin == finAvant) return true;
        if (!AbsenceModifier(r)) return false;
        StockageAllerAuRecord(T_ReglesAbsences(), n);
        // The same absence may cover another share of the day in the new grid, so its figure is
        // computed again.
        AbsenceModifierDJBulletin(AbsenceCalculerDJBulletin());
        return true;
    };
    // Still held once every other has moved: two absences of the pupil from one place of the new
    // grid, the later one made again over the other as the pupil's absences merge.
    for (uint32_t n : DeplacerEnregistrements(T_ReglesAbsences(), ToutesAbsences(), deplacer)) {
        if (!StockageAllerAuRecord(T_ReglesAbsences(), n)) continue;
        Absence r = C_ReglesAbsences();
        const int64_t nouvelleFin = ConvertirFinEntreGrilles(AbsenceDonnerPlaceFin(), m0, p0, m1, p1);
        uint32_t place = 0;
        if (!ConvertirPlaceEntreGrilles(r.PlaceDebut, m0, p0, m1, p1, place))
            place = (r.PlaceDebut / uint32_t(p0) + (PlaceAvantDebutJournee(r.PlaceDebut, m0, p0) ? 0 : 1)) * uint32_t(p1);
        r.PlaceDebut = place;
        // The end is kept from falling before the start: at worst the absence covers a single
        // place.
        if (r.PlaceFin != kPlaceOuverte) r.PlaceFin = uint32_t(std::max<int64_t>(nouvelleFin, place));
        // `r` already holds all that is needed, and the old record goes first so that it does not
        // stand in the way of the new one.
        AbsenceSupprimer();
        AbsenceCreerEnregistrement(r, true);
    }
}

void AbsencesDecalerOrigine(double ancienneOrigine) {
    // The new origin is read from the grid, so the calendar must have been changed before this
    // call; the caller passes the former one.
    const double origine = OrigineGrille();
    const int32_t ppj = GrilleCourante().PlacesParJour;
    // Without a school year or with a grid of no place, every absence would go: nothing moves.
    if (!T_ReglesAbsences() || AbsencesNombre() == 0 || ancienneOrigine == origine || !(origine > 0) || !(ancienneOrigine > 0) || ppj <= 0)
        return;
    TCommandeEnCours cmd(CM_DECALER_ORIGINE_ABSENCES);
    TCrochetTable crochet;
    TPositionSauvee pa(T_ReglesAbsences());
    const int64_t derniere = int64_t(DernierePlaceAnnee());
    // Moves the current absence; False when another absence of the pupil still holds its new start.
    const auto deplacer = [&] {
        Absence r = C_ReglesAbsences();
        uint32_t debut = r.PlaceDebut, fin = AbsenceDonnerPlaceFin();
        // Both bounds are changed in place. False means that the range has no place in the new
        // calendar, and the absence is deleted.
        if (!DecalerPlageOrigine(debut, fin, ancienneOrigine, origine, ppj, derniere)) {
            AbsenceSupprimer();
            return true;
        }
        r.PlaceDebut = debut;
        if (r.PlaceFin != kPlaceOuverte) r.PlaceFin = fin;
        // A refusal is handed back as false, so that the move is tried again once other absences
        // have freed their places.
        return AbsenceModifier(r);
    };
    // two absences of a pupil that both land on one start are left over
    const std::vector<uint32_t> enAttente = DeplacerEnregistrements(T_ReglesAbsences(), ToutesAbsences(), deplacer);
    // What is left cannot be placed in the new calendar: deleted as those past it, and told.
    std::vector<uint32_t> eleves;
    for (uint32_t n : enAttente)
        if (StockageAllerAuRecord(T_ReglesAbsences(), n)) {
            // Noted before the deletion, while the current record still names the pupil.
            eleves.push_back(C_ReglesAbsences().Eleve);
            AbsenceSupprimer();
        }
    NommerEleves("TvlAbsencesNonDecalees", eleves);
}

// ---------------------------------------------------------------- former software's movements

uint32_t AbsencesImporterMouvements(const std::vector<MouvementAbsence>& mouvements, const std::string& codeEtablissement) {
    if (!T_ReglesAbsences()) return 0;
    const CalendrierBase c = LireCalendrier();
    const int32_t ppj = PlacesParJourGrille();
    uint32_t crees = 0;
    TCrochetTable crochet;
    for (const MouvementAbsence& m : mouvements) {
        // Slots count from 0 here, so with 20 places a day 0 to 19 are accepted; 20 would spill
        // over into the next day.
        if (!m.Valide || m.CreneauDebut < 0 || m.CreneauFin < 0 || m.CreneauDebut >= ppj || m.CreneauFin >= ppj) continue;
        // The start may be the first day of the year, but the end has to come before its last day.
        if (m.DateDebut < std::floor(c.PremierJour) || m.DateFin >= std::floor(c.DernierJour)) continue;
        uint32_t debut = 0, fin = 0;
        if (!EssayerConvertirDateEnPlace(m.DateDebut, debut) || !EssayerConvertirDateEnPlace(m.DateFin, fin)) continue;
        Absence r;
        AbsenceInitialiserEnregistrement(r);
        // The day's first place plus the slot, with nothing to take off: 300 and slot 2 give 302.
        r.PlaceDebut = debut + uint32_t(m.CreneauDebut);
        r.PlaceFin = fin + uint32_t(m.CreneauFin);
        r.Eleve = m.Eleve;
        r.Motif = m.Motif;
        r.DJBulletin = -1;
        r.CodeEtablissement.Affecter(codeEtablissement);
        // Refused rows are skipped without a message; the count returned covers the absences
        // actually created.
        if (r.PlaceDebut <= r.PlaceFin && r.Eleve != 0 && AbsenceCreerEnregistrement(r, true)) ++crees;
    }
    return crees;
}

} // namespace tvl
