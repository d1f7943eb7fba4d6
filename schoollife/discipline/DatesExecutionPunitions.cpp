/*
 * Guards the day and hour at which a selection of punishments is to be carried out, asking the
 * user or refusing where another punishment of the same pupil is in the way. A date goes through
 * the calendar first, then through a search for other punishments on the day that came out of it;
 * one set of code serves detentions and community work, told apart by a table of a search function
 * and text keys. An hour is checked for detentions alone, and the clashing ones are handed back
 * instead of being asked about. In dates, 0 means no date, both as input and as the answer after a
 * refusal.
 */
#include "schoollife/discipline/DatesExecutionPunitions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

namespace {

using ChercherAutre = bool (*)(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau);

// The keys of one kind's questions.
struct ClesDatesPunition {
    // Finds another punishment of the pupil on that date, leaving out the one passed as `ignorer`.
    // An hour of 0 matches whatever the hour.
    ChercherAutre Chercher;
    const char* UnEleve;
    const char* PlusieursEleves;
    const char* Confirmez;
    const char* JourNonOuvre;
};
// Keys go in the order of the struct's fields; swapping two of them compiles and shows the wrong
// question.
constexpr ClesDatesPunition kClesRetenue{EleveRetenueMemeCreneau, "EcnSaisiePunitionUneRetenueEstProgrammeePourEleve",
                                         "EcnSaisiePunitionUneRetenueEstProgrammeePourEleves",
                                         "EcnSaisiePunitionConfirmezDateRetenue", "EcnSaisiePunitionConfirmeRetenueSurJourNonOuvre"};
constexpr ClesDatesPunition kClesTIG{EleveTIGMemeCreneau, "EcnSaisiePunitionUneTIGEstProgrammeePourEleve",
                                     "EcnSaisiePunitionUneTIGEstProgrammeePourEleves", "EcnSaisiePunitionConfirmezDateTIG",
                                     "EcnSaisiePunitionConfirmeTIGSurJourNonOuvre"};

const char* const kRetourLigneDatesPunitions = "\r\n";

std::string NomPrenom(uint32_t eleve) {
    std::string t;
    FormaterNomEleve(eleve, 2, t);
    return t;
}

// The other punishment's hour without blanks; empty when it has none.
std::string HeureSansBlancs(uint32_t punition) {
    // An unreadable punishment and one without a slot both give an empty text, and the messages
    // then leave the hour out.
    const auto p = LireEnregistrement<Punition>(punition);
    if (!p || p->PlaceExecution <= 0) return {};
    std::string t, sans;
    PunitionDonnerHeureExecution(punition, t);
    for (char c : t)
        if (c != ' ') sans += c;
    return sans;
}

// Only an explicit no refuses: another way of leaving the box counts as a yes.
bool Confirme(const std::string& texte) {
    return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) != vcl::mrNo;
}

// `date` is both input and answer: it is left alone when nothing is found or the user agrees, and
// becomes 0 when he says no. The return value tells that a question was asked, not what was
// answered.
bool ChercherMemeJour(const ClesDatesPunition& cles, double& date, const LongSet& selection) {
    // each pupil with the other punishment found, in selection order, repeats kept
    std::vector<std::pair<uint32_t, uint32_t>> trouves;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) {
        const auto p = LireEnregistrement<Punition>(selection[i]);
        if (!p) continue;
        uint32_t autre = 0;
        // The punishment itself is passed as the one to ignore, otherwise one already set on that
        // date would find itself. Hour 0 widens the search to the whole day.
        if (cles.Chercher(p->Eleve, selection[i], autre, date, 0)) trouves.emplace_back(p->Eleve, autre);
    }
    if (trouves.empty()) return false;
    const std::string jour = DateEnTexteCourt(TDateTime(date));
    std::string message;
    // This counts punishments found, not pupils: two selected punishments of one pupil that both
    // find another give the plural message, with the name on two lines.
    if (trouves.size() == 1) {
        const std::string heure = HeureSansBlancs(trouves[0].second);
        message = TraduireCle(cles.UnEleve) + " " + NomPrenom(trouves[0].first) + " " + TraduireCle("EcnSaisiePunitionALaDateDu") + " " +
                  jour + (heure.empty() ? "." : " (" + heure + ").") + kRetourLigneDatesPunitions;
    } else {
        message = FormaterTexte(TraduireCle(cles.PlusieursEleves), {jour}) + kRetourLigneDatesPunitions;
        for (const auto& [eleve, autre] : trouves) {
            const std::string heure = HeureSansBlancs(autre);
            message += " - " + NomPrenom(eleve) + (heure.empty() ? "" : " " + TraduireCle("TvlConstA") + " " + heure) +
                       kRetourLigneDatesPunitions;
        }
    }
    message += TraduireCle(cles.Confirmez);
    if (!Confirme(message)) date = 0;
    return true;
}

// The last day counts in full: with DernierJour at 45000, a date of 45000.6 is floored to 45000
// and is still inside.
bool DansAnneeScolaire(double date) {
    const CalendrierBase c = LireCalendrier();
    return c.PremierJour <= date && std::floor(date) <= c.DernierJour;
}

// The calendar first, then the other punishments on the day kept: a yes about another one that day
// must not keep a holiday or a day outside the year, and a date moved is the one to ask about.
double VerifierDate(const ClesDatesPunition& cles, const LongSet& selection, double date) {
    // No date means nothing to check, so clearing a date asks no question.
    if (date == 0) return date;
    double jour = date;
    // A holiday or a day outside the year is moved without a choice. A closed weekday is kept if
    // the user confirms it, and is moved only when he says no.
    if (EstJourFerie(date) || !DansAnneeScolaire(date))
        jour = AdministrationEcrans.DonnerJourOuvreProche(true, date);
    else if (!AdministrationEcrans.EstJourOuvreAnnee(false, date) &&
             !Confirme(FormaterTexte(TraduireCle(cles.JourNonOuvre), {DateEnTexteCourt(TDateTime(date))})))
        jour = AdministrationEcrans.DonnerJourOuvreProche(false, date);
    // The returned flag is not needed: a refusal has already put 0 in `jour`, which goes back to
    // the caller.
    ChercherMemeJour(cles, jour, selection);
    return jour;
}

} // namespace

bool ChercherRetenuesMemeJour(double& date, const LongSet& selection) { return ChercherMemeJour(kClesRetenue, date, selection); }
bool ChercherTIGMemeJour(double& date, const LongSet& selection) { return ChercherMemeJour(kClesTIG, date, selection); }

double VerifierDateRetenue(const LongSet& selection, double date) { return VerifierDate(kClesRetenue, selection, date); }
double VerifierDateTIG(const LongSet& selection, double date) { return VerifierDate(kClesTIG, selection, date); }

double VerifierDateExecutionPunition(uint8_t genre, const LongSet& selection, double date) {
    switch (genre) {
    case kGenrePunitionRetenue: return VerifierDateRetenue(selection, date);
    case kGenrePunitionTIG: return VerifierDateTIG(selection, date);
    // The other kinds have no search for a second punishment that day; the date is just brought to
    // an open day.
    default: return AdministrationEcrans.DonnerJourOuvreProche(true, date);
    }
}

// `refusees` must be initialised by the caller; it is emptied here before anything else, so it
// holds no leftovers even when the hour is 0. Nothing is shown: the message is handed back for the
// caller to display.
bool ChercherRetenuesMemeHeure(int32_t heure, const LongSet& selection, LongSet& refusees, std::string& message) {
    LongSetVider(refusees);
    // no hour clashes with nothing: the search would take 0 for any hour of the day
    if (heure <= 0) return false;
    LongSet eleves{};
    LongSetInitialiser(eleves);
    // the pupil and day of each selected detention that takes the hour: a second one of the same
    // pupil that day in the selection would take it too
    std::vector<std::pair<uint32_t, double>> gardees;
    for (uint32_t i = 1; i <= selection.Nombre; ++i) {
        const auto p = LireEnregistrement<Punition>(selection[i]);
        if (!p) continue;
        uint32_t autre = 0;
        const std::pair<uint32_t, double> jour{p->Eleve, p->DateExecution};
        // Example: two detentions of one pupil on the same date are both to take hour 3. The first
        // finds no clash and is remembered; the second matches it and is refused, though neither
        // has that hour stored yet. Undated punishments (0) are not compared in this way.
        const bool doublee = p->DateExecution != 0 && std::find(gardees.begin(), gardees.end(), jour) != gardees.end();
        if (!doublee && !EleveRetenueMemeCreneau(p->Eleve, selection[i], autre, p->DateExecution, heure)) {
            // The selection may mix kinds, and only a detention takes up the hour against the
            // following ones.
            if (NaturePunitionGenreDe(p->Nature) == kGenrePunitionRetenue) gardees.push_back(jour);
            continue;
        }
        LongSetAjouter(selection[i], refusees);
        LongSetAjouter(p->Eleve, eleves);
    }
    const bool refus = refusees.Nombre > 0;
    // The wording depends on the number of pupils, not on the number of punishments refused.
    if (refus && eleves.Nombre == 1) {
        message = TraduireCle("EcnSaisiePunitionModificationImpossiblePourEleve") + " " + NomPrenom(eleves[1]) + " " +
                  TraduireCle("EcnSaisiePunitionADejaUneRetenueALaMemeHeure");
    } else if (refus) {
        message = TraduireCle("EcnSaisiePunitionModificationImpossiblePourEleves");
        // LongSet positions start at 1, so the first name follows a space and the next ones a
        // comma.
        for (uint32_t i = 1; i <= eleves.Nombre; ++i) message += (i == 1 ? " " : ", ") + NomPrenom(eleves[i]);
        message += std::string(".") + kRetourLigneDatesPunitions + TraduireCle("EcnSaisiePunitionUneRetenueDejaProgrammeeALaMemeHeure");
    }
    LongSetLiberer(eleves);
    return refus;
}

// The caller decides what to do with the punishments refused; nothing is written here. For kinds
// other than detention the set comes back empty and the result is 0.
uint32_t VerifierHeureExecutionPunition(uint8_t genre, int32_t heure, const LongSet& selection, LongSet& refusees) {
    LongSetVider(refusees);
    if (genre != kGenrePunitionRetenue) return 0;
    std::string message;
    if (ChercherRetenuesMemeHeure(heure, selection, refusees, message)) AfficherMessage(true, message, "", gmSimple, mbOK);
    return refusees.Nombre;
}

} // namespace tvl
