// The pieces the punishment list and the scheduled detentions list both edit their cells with, so
// that a date, an hour or a person chosen in either goes through the same checks.
#include "schoollife/discipline/EditionEnPlacePunitions.h"

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "controls/VclGrille.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/DatesExecutionPunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

using namespace vcl;

// Example: with 4 and 9 selected, an edit on row 9 changes both, while an edit on row 12 changes
// 12 alone and leaves the selection as it is.
std::vector<uint32_t> PunitionsCiblesEnPlace(uint32_t punitionDeLaLigne) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= PunitionsSelectionnees.Nombre; ++i) v.push_back(PunitionsSelectionnees[i]);
    if (std::find(v.begin(), v.end(), punitionDeLaLigne) == v.end()) v.assign(1, punitionDeLaLigne);
    return v;
}

// The set must be initialised before the first addition. The destructor frees it, so an early
// return in the functions below needs no cleanup of its own.
EnsemblePunitionsEnPlace::EnsemblePunitionsEnPlace(const std::vector<uint32_t>& punitions) {
    LongSetInitialiser(e);
    for (uint32_t n : punitions) LongSetAjouter(n, e);
}

EnsemblePunitionsEnPlace::~EnsemblePunitionsEnPlace() { LongSetLiberer(e); }

// This moves the shared table's current record, so whatever the caller reads or writes next
// through the table applies to this punishment. The table is tested first, as it may not be open.
bool AllerALaPunitionEnPlace(uint32_t punition) {
    return UnitePunitions().Table() && StockageAllerAuRecord(UnitePunitions().Table(), punition);
}

bool ChoisirPersonnePunitionEnPlace(uint32_t agent, uint32_t professeur, uint32_t& nouvelAgent, uint32_t& nouveauProfesseur) {
    const uint32_t fonctionProfesseurs = RecupererFonctionProfesseur();
    uint32_t fonction = 0, personne = 0;
    // The teacher wins if both numbers are given. With neither, the chooser opens on function 0
    // and person 0.
    if (professeur) {
        fonction = fonctionProfesseurs;
        personne = professeur;
    } else if (agent) {
        if (const auto a = LireEnregistrement<Agent>(agent)) fonction = a->Fonction;
        personne = agent;
    }
    if (!ChoisirFonctionOuAgent(fonction, personne)) return false;
    // Both results are written only after validation, so a cancelled choice leaves the caller's
    // values alone. At most one of them ends up non-zero.
    nouvelAgent = nouveauProfesseur = 0;
    // The test on 0 matters when there is no teachers' function: both sides would then be 0, and a
    // staff member without a function would be taken for a teacher.
    if (fonction != 0 && fonction == fonctionProfesseurs) nouveauProfesseur = personne;
    else nouvelAgent = personne;
    return true;
}

std::optional<double> SaisirDatePunitionEnPlace(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, double depart) {
    const CalendrierBase cal = LireCalendrier();
    // Now carries a time of day; the truncation on return drops it, so a whole day comes back.
    double date = depart > 0 ? depart : double(Maintenant());
    const TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirDateDansRectangle(liste->Controle(), r, true, cal.PremierJour, cal.DernierJour, true, TesterToucheEntree, touche, date))
        return std::nullopt;
    return std::trunc(date);
}

// An empty result means "write nothing", while a result of 0 means "write an empty date"; callers
// have to tell the two apart.
std::optional<double> DateExecutionVerifieeEnPlace(uint8_t genre, const std::vector<uint32_t>& cibles, double date) {
    EnsemblePunitionsEnPlace e(cibles);
    // a "no" to another detention or community work that day answers 0: the date is cleared, as in
    // the entry window; for the other kinds 0 only means the calendar has no open day
    const double retenue = std::max(0.0, VerifierDateExecutionPunition(genre, e.e, date));
    // Example: a detention answered no comes back as 0 and passes this test, so 0 is written. The
    // same 0 for another kind gives nothing, and the stored date stays.
    if (retenue <= 0 && genre != kGenrePunitionRetenue && genre != kGenrePunitionTIG) return std::nullopt;
    return retenue;
}

int32_t ChoisirHeureExecutionEnPlace(QWidget* ancre, uint8_t genre, const std::vector<uint32_t>& cibles) {
    if (!SelectionnerLibelleHeure(ancre)) return 0;
    const std::vector<int> choisies = LignesChoisies();
    // Line numbers start at 1, which leaves 0 free to mean that nothing was chosen.
    const int32_t rang = choisies.empty() ? 0 : choisies.front();
    if (rang <= 0) return 0;
    EnsemblePunitionsEnPlace e(cibles);
    LongSet refusees{};
    LongSetInitialiser(refusees);
    // a pupil already kept at that hour that day refuses the whole change, after its message
    const uint32_t n = VerifierHeureExecutionPunition(genre, rang, e.e, refusees);
    // Only the number refused is used here, so the set is freed as soon as the check is done.
    LongSetLiberer(refusees);
    return n > 0 ? 0 : rang;
}

int32_t ChoisirDureeEnPlace(QWidget* ancre) {
    if (!SelectionnerDuree(ancre)) return 0;
    const std::vector<int> choisies = LignesChoisies();
    const int rang = choisies.empty() ? 0 : choisies.front();
    return rang > 0 ? 30 * rang : 0;
}

double DateRealisationInitialeEnPlace(const LignePunition& ligne, double debut, double fin) {
    if (ligne.DateRealisation > 0) return ligne.DateRealisation;
    const double jour = AujourdhuiDiscipline();
    if (jour >= debut && jour <= fin) return jour;
    return ligne.DateExecution > 0 ? std::trunc(ligne.DateExecution) : fin;
}

std::optional<double> ChoisirDateRealisationEnPlace(TVyxCustomList* liste, int col, int row, const LignePunition& ligne) {
    const CalendrierBase cal = LireCalendrier();
    double debut = std::trunc(cal.PremierJour), fin = std::trunc(cal.DernierJour);
    double de = 0, a = 0;
    // The pupil's dates can only narrow the year: a year of 100 to 300 and a membership of 150.5
    // to 400 give 150 to 300. Without a membership period the whole year stays open.
    if (PeriodeEleveDansClasses(ligne.Eleve, de, a)) {
        debut = std::max(debut, std::trunc(de));
        fin = std::min(fin, std::trunc(a));
    }
    const TRect r = liste->CalculerRectangleCellule(col, row);
    // The cell's rectangle is relative to the list, while the calendar is placed in screen
    // coordinates.
    const QPoint p = liste->Controle()->mapToGlobal(QPoint(r.Left - 10, r.Bottom));
    TDateTime date(DateRealisationInitialeEnPlace(ligne, debut, fin));
    if (!ChoisirDate(TraduireCle("EcnSaisiePunitionDate"), TPoint{p.x(), p.y()}, date, TDateTime(debut), TDateTime(fin), 0)) return std::nullopt;
    return std::trunc(double(date));
}

bool SupprimerPunitionsChoisiesEnPlace(LongSet& punitions) {
    const uint32_t n = punitions.Nombre;
    if (n == 0) return false;
    const std::string objet = n == 1 ? TraduireCle("EcnAffListePunitionLaPunitionSelectionnee")
                                     : TraduireCle("EcnAffListePunitionLes") + " " + std::to_string(n) + " " +
                                           TraduireCle("EcnAffListePunitionPunitionsSelectionnees");
    // Deletion needs an explicit yes; closing the box another way keeps the punishments, the
    // opposite of the scheduling questions.
    if (AfficherMessage(true, TraduireCle("TvlConstVoulezVoussupprimer") + " " + objet + " ?", "", gmConfirmation, mbOui | mbNon) != mrYes)
        return false;
    // The set is captured by reference, so it has to stay alive until the wait procedure has run.
    if (n > 1) PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&punitions] { PunitionsSupprimerDuTableau(punitions); });
    else PunitionsSupprimerDuTableau(punitions);
    return true;
}

int RangeeTapeePunitions(const std::string& colonneTri1, int courante, const std::string& texte) {
    // Typed letters are matched with names only while the rows are sorted by name first; under
    // another sort the current row is kept.
    if (colonneTri1 != "ColNomEleve") return courante;
    if (!LignesPunitions()) return -1;
    // each listed pupil's first row
    std::map<uint32_t, uint32_t> premieres;
    // Going from the last row up lets the lowest position overwrite the others: a pupil on rows 3,
    // 4 and 5 ends with 3. The test on 1 stops the unsigned counter before it wraps, and an empty
    // list skips the loop.
    for (uint32_t p = LignesPunitionsNombre(); p >= 1; --p)
        if (const auto l = LignePunitionALaPosition(p)) premieres[l->Eleve] = p;
    return PositionEleveTapeDiscipline(texte, premieres);
}

} // namespace tvl
