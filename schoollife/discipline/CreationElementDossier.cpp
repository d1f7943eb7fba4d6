/*
 * Gathers the absences, lateness, exemptions, punishments, sanctions or communications of given
 * pupils into a module-wide table of candidates, shows them in a modal dialog and files the chosen
 * ones in a pupil file. ChoisirElementsDossier drives the whole path: it builds the dialog,
 * Preparer fills the table and lays out the panels, ShowModal runs, then Valider writes the links
 * and the table is released. Rows are known by their 1-based position in the display order, so
 * drawing, sorting and selection all go through CandidatALaPosition. The table, its cached order
 * and the dialog pointer are shared state of the module, which serves one dialog at a time. The
 * record helpers mostly work on the record current in its table, so each record is made current
 * before its row is built or its letter converted.
 */
#include "schoollife/discipline/CreationElementDossier.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

using namespace vcl;

namespace {

// The candidates in the order added, absent between two openings; their display order is by CleTri,
// ties in the order added.
std::optional<std::vector<CandidatElement>> candidatsElement;
// Indices into candidatsElement, first displayed first. Meaningful only while ordreCandidatsAJour
// is true, so read it through OrdreCandidats().
std::vector<size_t> ordreCandidats;
// Lowered by whatever changes the rows or their keys: an insertion, a sort, a release. A new
// function that touches CleTri must lower it too, or the list keeps showing the old order.
bool ordreCandidatsAJour = false;
// The last dialog made by ChoisirElementsDossier. The destructor sets it back to null, which is
// how the caller learns that the dialog died while it was running.
TFicheCreationElementDossier* ficheCreationElementDossier = nullptr;

constexpr int kLargeurMinCreationElement = 390;
// Ceiling in pixels for the list's height; from there on Disposer widens the list by a scroll bar.
constexpr int kHauteurMaxListeCreationElement = 400;
constexpr int kHauteurChoixCreationElement = 24;
constexpr int kHauteurExtractionCreationElement = 24;
constexpr int kHauteurMoyenneCreationElement = 20;
constexpr int kHauteurCommentaireCreationElement = 64;
constexpr int kHauteurCommunicationCreationElement = 118;
constexpr int kHauteurBoutonsCreationElement = 40;
// Limit in characters for a new communication's comment, applied while typing and again when the
// record is filled.
constexpr int kLongueurCommentaireCreationElement = 50;
// One line, vertically centred, with an ampersand drawn as itself rather than as a shortcut mark.
constexpr uint32_t kFormatCreationElement = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;


// The columns of each kind: name, width, title key.
struct ColonneCreationElement {
    // Serves as the column's identity as well: the drawing, the text lookup and the sort index all
    // compare this string, so a renamed column must be renamed in each of them.
    const char* Nom;
    int Largeur;
    // A translation key, turned into text when DeclarerColonnes runs, not the title itself.
    const char* Titre;
};
const std::vector<ColonneCreationElement>& ColonnesCreationElement(uint8_t genre) {
    // Indexed by the kind's number, so the six rows must stay in the order absence, lateness,
    // exemption, punishment, sanction, communication. The same LibelleN field carries a different
    // meaning in each row: Libelle2 is a count of half-days for an absence but a reason for a
    // punishment.
    static const std::vector<ColonneCreationElement> kColonnes[6] = {
        {{"LibelleDate", 174, "EcnCreationElementDossierColDate"},
         {"Libelle1", 180, "EcnCreationElementDossierColMotif"},
         {"Libelle2", 35, "EcnCreationElementDossierColDemiJournees"},
         {"Libelle3", 50, "EcnCreationElementDossierColHeuresCours"},
         {"LibelleRA", 30, "EcnCreationElementDossierColRA"}},
        {{"LibelleDate", 100, "EcnCreationElementDossierColDate"},
         {"Libelle1", 130, "EcnCreationElementDossierColMotif"},
         {"Libelle2", 50, "EcnCreationElementDossierColDuree"},
         {"Libelle3", 150, "EcnCreationElementDossierColMatiere"},
         {"LibelleRA", 30, "EcnCreationElementDossierColRA"}},
        {{"Libelle1", 170, "EcnCreationElementDossierColMatiere"},
         {"LibelleDate", 180, "EcnCreationElementDossierColPeriode"},
         {"Libelle2", 55, "EcnCreationElementDossierColHeuresPerdues"}},
        {{"LibelleDate", 66, "EcnCreationElementDossierColDate"},
         {"Libelle1", 120, "EcnCreationElementDossierColPunition"},
         {"Libelle2", 110, "EcnCreationElementDossierColMotif"},
         {"Libelle3", 110, "EcnCreationElementDossierColDemandeur"},
         {"Libelle4", 92, "EcnCreationElementDossierColProgrammee"}},
        {{"LibelleDate", 66, "EcnCreationElementDossierColDate"},
         {"Libelle1", 120, "EcnCreationElementDossierColSanction"},
         {"Libelle2", 110, "EcnCreationElementDossierColMotif"},
         {"Libelle3", 90, "EcnCreationElementDossierColDecideur"}},
        {{"LibelleNatureCommunication", 60, "EcnCreationElementDossierColNature"},
         {"Libelle1", 100, "EcnCreationElementDossierColLettre"},
         {"LibelleDate", 72, "EcnCreationElementDossierColEnvoyeRecu"},
         {"Libelle2", 130, "EcnCreationElementDossierColInterlocuteur"}},
    };
    // A kind of 6 or more falls back on the communications' columns instead of reading past the
    // table.
    return kColonnes[genre < 6 ? genre : 5];
}

// The candidates' order on a column's key.
int32_t ComparerCandidats(uint32_t index, const CandidatElement& a, const CandidatElement& b) {
    // The comparers take the addresses of the two fields and the size of one, so the size must be
    // that of the very field compared.
    switch (index) {
    case kIndexCandidatsTri: return ComparerEntier(&a.CleTri, &b.CleTri, sizeof a.CleTri);
    case kIndexCandidatsDate: return ComparerReels(&a.DateCandidat, &b.DateCandidat, sizeof a.DateCandidat);
    case kIndexCandidatsLibelle1: return ComparerChaineCourte(&a.Libelle1, &b.Libelle1, sizeof a.Libelle1);
    case kIndexCandidatsLibelle2: return ComparerChaineCourte(&a.Libelle2, &b.Libelle2, sizeof a.Libelle2);
    case kIndexCandidatsLibelle3: return ComparerChaineCourte(&a.Libelle3, &b.Libelle3, sizeof a.Libelle3);
    case kIndexCandidatsLibelle4: return ComparerChaineCourte(&a.Libelle4, &b.Libelle4, sizeof a.Libelle4);
    case kIndexCandidatsNom: return ComparerChaineCourte(&a.NomEleve, &b.NomEleve, sizeof a.NomEleve);
    case kIndexCandidatsRA: return ComparerChaineCourte(&a.MarqueRA, &b.MarqueRA, sizeof a.MarqueRA);
    // An index without a key makes all candidates equal, and the stable sort then leaves them in
    // the order added.
    default: return 0;
    }
}

// The candidates' indices in a column's order, ties in the order added.
std::vector<size_t> OrdreCandidatsSelon(uint32_t index) {
    std::vector<size_t> ordre;
    // Without a table the order is empty, which makes every position asked for out of range.
    if (!candidatsElement) return ordre;
    const std::vector<CandidatElement>& v = *candidatsElement;
    ordre.resize(v.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    // Only indices are moved. The candidates keep their places in the vector, and that is what
    // preserves the order added for the next sort.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return ComparerCandidats(index, v[a], v[b]) < 0; });
    return ordre;
}

// Rebuilds the order on the first read after a change, so filling a long list costs one sort and
// not one per insertion. The reference returned is to the shared vector: its content changes at
// the next rebuild or release.
const std::vector<size_t>& OrdreCandidats() {
    if (!ordreCandidatsAJour) {
        ordreCandidats = OrdreCandidatsSelon(kIndexCandidatsTri);
        ordreCandidatsAJour = true;
    }
    return ordreCandidats;
}

// Translates a column's name into its sort key. The names must match those of
// ColonnesCreationElement, plus NomEleve, which DeclarerColonnes adds itself.
uint32_t IndexColonneCreationElement(const std::string& colonne) {
    if (colonne == "NomEleve") return kIndexCandidatsNom;
    if (colonne == "LibelleDate") return kIndexCandidatsDate;
    if (colonne == "Libelle1") return kIndexCandidatsLibelle1;
    if (colonne == "Libelle2") return kIndexCandidatsLibelle2;
    if (colonne == "Libelle3") return kIndexCandidatsLibelle3;
    if (colonne == "Libelle4") return kIndexCandidatsLibelle4;
    // the settled mark sorts on itself: the fourth label is empty for absences and lateness
    if (colonne == "LibelleRA") return kIndexCandidatsRA;
    // No key for this column, as with LibelleNatureCommunication, which is drawn from a contact
    // type; TrierCandidats then refuses the sort.
    return 0;
}

// ---------------------------------------------------------------- filling

struct RemplissageCandidatsCreationElement {
    // Context handed to the row callbacks through their void pointer. The name is formatted once
    // per pupil and copied into each of his rows.
    std::string NomEleve;
    // Needed by the lateness rows, which look up the pupil's course at the place of the lateness.
    uint32_t Eleve = 0;
    // When true, the absence, lateness, exemption and punishment callbacks leave out records that
    // are already filed.
    bool Extraction = false;
};

// Takes the candidate by value because the pupil's name is completed here, so the callbacks need
// not set it. Does nothing when the table has not been opened by CreerTableCandidats.
void InsererCandidat(const RemplissageCandidatsCreationElement& r, CandidatElement c) {
    if (!candidatsElement) return;
    c.NomEleve.Affecter(r.NomEleve);
    candidatsElement->push_back(c);
    ordreCandidatsAJour = false;
}

uint32_t NumeroCourantCreationElement(TUniteTable& unite) { return NumeroCourant(unite); }

// No file is passed, so an element held by any file counts, not just by the one being completed.
// DossierContientDejaCreationElement is the test for one given file.
bool DejaRangeCreationElement(uint8_t genre, uint32_t numero) { return ElementsDossierCompterDe(genre, numero) > 0; }

// Subject 0, or a subject that cannot be read, gives an empty text and so an empty cell.
std::string LibelleMatiereCreationElement(uint32_t matiere) {
    const auto m = matiere ? LireEnregistrement<Matiere>(matiere) : std::nullopt;
    return m ? m->Libelle.Texte() : std::string();
}

// Builds one row from the absence current in its table. The answer is false whether the row was
// added or skipped, and RemplirCandidats does not read it.
bool AjouterAbsenceCandidate(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const uint32_t numero = NumeroCourantCreationElement(UniteAbsences());
    if (r.Extraction && DejaRangeCreationElement(kElementAbsence, numero)) return false;
    // The period, end place and missed places below are asked without a record argument: they
    // refer to the current absence, so it must still be current when they are called.
    const Absence a = AbsenceCourante();
    CandidatElement c{};
    c.NumeroObjet = numero;
    c.LibelleDate.Affecter(AbsenceTextePeriode(true));
    if (const auto m = a.Motif ? LireEnregistrement<MotifAbsence>(a.Motif) : std::nullopt) c.Libelle1.Affecter(m->Libelle.Texte());
    c.Libelle2.Affecter(std::to_string(AbsenceCompterDJBrutesEntre(a.PlaceDebut, AbsenceDonnerPlaceFin())));
    const uint32_t places = AbsenceCompterPlacesCoursManquees();
    // The dash stays when no course place was missed; otherwise the number of places is formatted
    // as a duration.
    std::string heures = "-";
    if (places > 0) FormaterDureeDePlaces(int32_t(places), heures);
    c.Libelle3.Affecter(heures);
    // The text doubles as data: DessinerCandidat compares it with "RA" to draw the tick, and the
    // sort on that column compares it too.
    if (a.Regle) c.MarqueRA.Affecter("RA");
    // Two keys are kept for time: DateCandidat serves the sort on the date column and is not
    // altered by sorting, while CleTri gives the starting order and is overwritten by
    // TrierCandidats.
    c.DateCandidat = ConvertirPlaceEnDate(a.PlaceDebut);
    c.CleTri = int32_t(a.PlaceDebut);
    InsererCandidat(r, c);
    return false;
}

bool AjouterRetardCandidat(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const uint32_t numero = NumeroCourantCreationElement(UniteRetards());
    if (r.Extraction && DejaRangeCreationElement(kElementRetard, numero)) return false;
    // Read into a local before anything else, since t.Place, t.Motif and t.Regle are used after
    // calls that read other tables.
    const Retard t = RetardCourant();
    CandidatElement c{};
    c.NumeroObjet = numero;
    // The texts are single-byte ANSI, so the accented letter is given as its byte. The space after
    // it also ends the hexadecimal escape, which would otherwise swallow a following digit.
    c.LibelleDate.Affecter("le " + RetardTexteDate() + " \xE0 " + RetardTexteHeure());
    if (const auto m = t.Motif ? LireEnregistrement<MotifRetard>(t.Motif) : std::nullopt) c.Libelle1.Affecter(m->Libelle.Texte());
    c.Libelle2.Affecter(RetardDonnerDureeTexte());
    // the lateness is read: the course's lookup may move its table's cursor
    c.Libelle3.Affecter(LibelleMatiereCreationElement(MatiereDuCoursEleve(r.Eleve, t.Place)));
    if (t.Regle) c.MarqueRA.Affecter("RA");
    c.DateCandidat = ConvertirPlaceEnDate(t.Place);
    c.CleTri = int32_t(t.Place);
    InsererCandidat(r, c);
    return false;
}

bool AjouterDispenseCandidate(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const uint32_t numero = NumeroCourantCreationElement(UniteDispenses());
    if (r.Extraction && DejaRangeCreationElement(kElementDispense, numero)) return false;
    const Dispense d = DispenseCourante();
    CandidatElement c{};
    c.NumeroObjet = numero;
    c.LibelleDate.Affecter("du " + DateEnTexteCourt(TDateTime(d.Debut)) + " au " + DateEnTexteCourt(TDateTime(d.Fin)));
    c.Libelle1.Affecter(LibelleMatiereCreationElement(d.Matiere));
    c.Libelle2.Affecter(DispenseTexteDureeCours());
    c.DateCandidat = d.Debut;
    // A date is a count of days with the time as its fraction, so the floor keeps the day:
    // 45000.75 gives 45000. Records of one day therefore tie and stay in the order added.
    c.CleTri = int32_t(std::floor(d.Debut));
    InsererCandidat(r, c);
    return false;
}

// A date of 0 or less means none and gives ten spaces; formatted as it stands, 0 would come out as
// a day of 1899.
std::string DateCourteCreationElement(double date) { return date > 0 ? DateEnTexteCourt(TDateTime(date)) : std::string(10, ' '); }

// Its date, DateCandidat and starting key all come from the day of the request; the day of
// execution appears in Libelle4 alone.
bool AjouterPunitionCandidate(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const uint32_t numero = NumeroCourantCreationElement(UnitePunitions());
    if (r.Extraction && DejaRangeCreationElement(kElementPunition, numero)) return false;
    const Punition u = PunitionCourante();
    CandidatElement c{};
    c.NumeroObjet = numero;
    c.LibelleDate.Affecter(DateCourteCreationElement(u.DateDemande));
    if (const auto n = LireEnregistrement<NaturePunition>(u.Nature)) c.Libelle1.Affecter(n->Nom.Texte());
    if (const auto o = u.ObjetDossier ? LireEnregistrement<ObjetDossier>(u.ObjetDossier) : std::nullopt) c.Libelle2.Affecter(o->Libelle.Texte());
    std::string demandeur;
    PunitionTexteDemandeur(demandeur);
    c.Libelle3.Affecter(demandeur);
    // A punishment without an execution date keeps an empty fourth label.
    if (u.DateExecution > 0) c.Libelle4.Affecter(DateEnTexteCourt(TDateTime(u.DateExecution)));
    c.DateCandidat = u.DateDemande;
    c.CleTri = int32_t(std::floor(u.DateDemande));
    InsererCandidat(r, c);
    return false;
}

// Extraction is not consulted here, in keeping with Preparer, which offers the filter box for no
// kind beyond the punishments.
bool AjouterSanctionCandidate(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const uint32_t numero = NumeroCourantCreationElement(UniteSanctions());
    const Sanction s = SanctionCourante();
    CandidatElement c{};
    c.NumeroObjet = numero;
    c.LibelleDate.Affecter(DateCourteCreationElement(s.Date));
    if (const auto n = LireEnregistrement<NatureSanction>(s.Nature)) c.Libelle1.Affecter(n->Libelle.Texte());
    if (const auto o = s.ObjetDossier ? LireEnregistrement<ObjetDossier>(s.ObjetDossier) : std::nullopt) c.Libelle2.Affecter(o->Libelle.Texte());
    std::string decideur;
    // The number is passed explicitly here, whereas the punishment's counterpart works on the
    // current record.
    SanctionTexteNomDemandeur(numero, decideur);
    c.Libelle3.Affecter(decideur);
    c.DateCandidat = s.Date;
    c.CleTri = int32_t(std::floor(s.Date));
    InsererCandidat(r, c);
    return false;
}

bool AjouterCommunicationCandidate(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    // Letters are listed apart by AjouterCourrierCandidat, so skipping their communications keeps
    // one exchange from showing on two rows.
    const Communication m = CommunicationCourante();
    // a letter's communication is offered as its letter
    if (m.CourrierEnvoye != 0) return false;
    CandidatElement c{};
    c.NumeroObjet = NumeroCourantCreationElement(UniteCommunications());
    c.LibelleDate.Affecter(DateCourteCreationElement(m.Date));
    // This column carries the letter's name for a sent letter; a dash marks a communication that
    // has none.
    c.Libelle1.Affecter("-");
    c.Libelle2.Affecter(m.Nom.Texte());
    c.Libelle3.Affecter(m.Texte.Texte());
    // The contact type is what the nature column draws from and what the hint in
    // ListeElementMouseMove names.
    c.TypeContact = m.ActionSuivi;
    c.DateCandidat = m.Date;
    c.CleTri = int32_t(std::floor(m.Date));
    InsererCandidat(r, c);
    return false;
}

bool AjouterCourrierCandidat(void* p) {
    const auto& r = *static_cast<const RemplissageCandidatsCreationElement*>(p);
    const CourrierEnvoye l = CourrierEnvoyeCourant();
    CandidatElement c{};
    // A number in the letters' table, not in the communications' one. EstCourrier, set below, is
    // what tells Valider to convert it before filing.
    c.NumeroObjet = NumeroCourantCreationElement(UniteCourriersEnvoyes());
    c.LibelleDate.Affecter(DateCourteCreationElement(l.Date));
    if (const auto m = l.LettreType ? LireEnregistrement<LettreType>(l.LettreType) : std::nullopt) c.Libelle1.Affecter(m->Libelle.Texte());
    c.Libelle2.Affecter(l.Titre.Texte());
    // Asks for the letters' contact type only when the contact types have a table; with 0 the
    // nature column has no type to show.
    c.TypeContact = UniteActionsDeSuivi().Table() ? ActionDeSuiviCourrier() : 0;
    c.DateCandidat = l.Date;
    c.CleTri = int32_t(std::floor(l.Date));
    c.EstCourrier = 1;
    InsererCandidat(r, c);
    return false;
}

// The pupil's letters, in the walk's order.
std::vector<uint32_t> CourriersDeLEleveCreationElement() {
    // The numbers are gathered first and the rows built afterwards, so reading letter templates
    // and contact types does not happen in the middle of the walk.
    std::vector<uint32_t> v;
    EleveParcourirCourriersEnvoyes(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteCourriersEnvoyes()));
            return 0;
        },
        &v);
    return v;
}

void CreerTableCandidats() {
    // Releasing first also clears the cached order; the new table is empty but present, which is
    // what InsererCandidat requires.
    LibererCandidats();
    candidatsElement.emplace();
}

// ---------------------------------------------------------------- drawing

TDessinColonne TitreColonneCreationElement(std::string texte) {
    // The text is moved into the closure because the list calls it at each repaint, long after the
    // function has returned.
    return [texte = std::move(texte)](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetStyle(fsBold);
        c.Font.SetColor(clBlack);
        DessinerTexteCentreMultiligne(c, r, texte, liste->isEnabled());
    };
}

// Text of the plainly drawn columns. The two columns drawn otherwise, the tick and the nature, are
// handled before this is called, and an unknown name gives an empty text.
std::string TexteCandidat(const CandidatElement& c, const std::string& colonne) {
    if (colonne == "NomEleve") return c.NomEleve.Texte();
    if (colonne == "LibelleDate") return c.LibelleDate.Texte();
    if (colonne == "Libelle1") return c.Libelle1.Texte();
    if (colonne == "Libelle2") return c.Libelle2.Texte();
    if (colonne == "Libelle3") return c.Libelle3.Texte();
    if (colonne == "Libelle4") return c.Libelle4.Texte();
    return {};
}

// The contact type's picture (or its code), and a red "R" for a contact the family made.
void DessinerNatureCommunicationCreationElement(TCanvas& c, const TRect& r, uint32_t type) {
    // A contact type that cannot be read leaves the cell with just the background already painted
    // by DessinerCandidat.
    const auto action = LireEnregistrement<ActionDeSuivi>(type);
    if (!action) return;
    std::optional<IconeActionDeSuivi> lue;
    // ActionDeSuiviIcone reads the current contact type, hence the detour through
    // SurEnregistrement; lue stays empty if the record could not be made current.
    SurEnregistrement(UniteActionsDeSuivi(), type, [&] { lue = ActionDeSuiviIcone(); });
    if (!lue) return;
    const IconeActionDeSuivi& icone = *lue;
    const bool reception = !action->Envoi;
    // An empty image gives a null QImage, and the code text is drawn in its place.
    const QImage image = icone.Image.empty() ? QImage() : ImageActionDeSuivi(icone.Image);
    // The picture starts 4 pixels in, and the fallback text is confined to the first 30 pixels,
    // because the red letter begins at 30.
    if (!image.isNull()) c.Draw(r.Left + 4, r.Top + (r.Height() - image.height()) / 2, image);
    else DessinerTexteCellule(c, Rect(r.Left, r.Top, r.Left + 30, r.Bottom), 4, 0, icone.Texte, kFormatCreationElement);
    if (!reception) return;
    c.Font.SetColor(clRed);
    c.Font.SetStyle(fsBold | fsItalic);
    c.TextOutClipped(r, r.Left + 30, r.Top + (r.Height() - c.TextHeight("R")) / 2, "R");
}

void DessinerCandidat(TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat, const std::string& colonne) {
    TCanvas& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    // Painted before the candidate is looked up, so a row without one still gets a clean
    // background rather than leftovers of the previous drawing.
    c.FillRect(r);
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    // Turns a grid row into a candidate position by taking off the heading rows: with one fixed
    // row, row 1 is position 1 and row 3 is position 3.
    const int position = row - l->FixedRows() + 1;
    const auto candidat = position >= 1 ? CandidatALaPosition(uint32_t(position)) : std::nullopt;
    if (!candidat) return;
    if (colonne == "LibelleRA") {
        // Drawn once and kept for all later cells, as the tick does not depend on the row.
        static const QImage coche = DessinerImageCoche(QColor(0, 128, 0), 12);
        if (candidat->MarqueRA.Texte() == "RA") c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
        return;
    }
    if (colonne == "LibelleNatureCommunication") {
        DessinerNatureCommunicationCreationElement(c, r, candidat->TypeContact);
        return;
    }
    DessinerTexteCellule(c, r, 3, 0, TexteCandidat(*candidat, colonne), kFormatCreationElement);
}

TLabel* EtiquetteCreationElement(QWidget* parent, const char* nom, const std::string& texte, int x, int y, int largeur) {
    TLabel* e = vcl::Child<TLabel>(parent, nom);
    e->SetCaption(texte);
    e->SetBounds(x, y, largeur, 18);
    return e;
}

QCheckBox* CaseCreationElement(QWidget* parent, const char* nom, int x, int y, int largeur) {
    QCheckBox* b = vcl::Child<QCheckBox>(parent, nom);
    b->setGeometry(x, y, largeur, 20);
    return b;
}

QComboBox* ComboCreationElement(QWidget* parent, const char* nom, int x, int y, int largeur) {
    QComboBox* c = vcl::Child<QComboBox>(parent, nom);
    // Not being editable, the combo can only yield one of its own entries, which Valider relies on
    // when it looks a contact type up by its text.
    c->setEditable(false);
    c->setGeometry(x, y, largeur, 22);
    return c;
}

// Height available to the dialog: the main window's client area when it is known, else the primary
// screen's usable height, else 768 when there is no screen.
int HauteurFenetrePrincipaleCreationElement() {
    if (DispositionFenetrePrincipale && DispositionFenetrePrincipale->TailleZoneClient.Hauteur > 0)
        return DispositionFenetrePrincipale->TailleZoneClient.Hauteur;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry().height() : 768;
}

// The file already holds that record: it is not added twice.
bool DossierContientDejaCreationElement(uint32_t dossier, uint8_t genre, uint32_t numero) {
    // Walks the elements that point at this record, then looks for the file among them. Kind and
    // number go together, since the same number can exist in the tables of two kinds.
    const auto elements = NumerosDuParcours(UniteElementsDossier(), [genre, numero](RappelElementDossier rappel, void* donnees) {
        return ElementsDossierParcourirDe(genre, numero, rappel, donnees);
    });
    return std::any_of(elements.begin(), elements.end(), [dossier](uint32_t n) {
        const auto e = LireEnregistrement<ElementDossier>(n);
        return e && e->Dossier == dossier;
    });
}

// The communication that files a letter: the one made for it before, else one made now; 0 when
// none could be.
uint32_t CommunicationDuCourrierCreationElement(uint32_t courrier) {
    // Looked for before any creation, so filing the same letter in a second file reuses its
    // communication instead of making another.
    if (const uint32_t c = CommunicationDuCourrier(courrier)) return c;
    uint32_t creee = 0;
    // The creation works on the current letter and leaves the new communication current, whose
    // number is then read. The number is taken only if the creation succeeded.
    SurEnregistrement(UniteCourriersEnvoyes(), courrier, [&] {
        if (CreerCommunicationDepuisCourrier()) creee = NumeroCourant(UniteCommunications());
    });
    return creee;
}

bool AjouterAuDossierCreationElement(uint32_t dossier, uint8_t genre, uint32_t numero) {
    // Number 0 is what a failed letter conversion returns, so such a letter is dropped here, as is
    // a record the file already holds.
    if (numero == 0 || DossierContientDejaCreationElement(dossier, genre, numero)) return false;
    ElementDossier e;
    // Emptied first so that every field not set below has the table's blank value rather than
    // chance content.
    ElementDossierVider(e);
    e.Dossier = dossier;
    e.Genre = genre;
    e.Enregistrement = numero;
    e.Web = 0;
    return ElementDossierCreer(e);
}

} // namespace

// ---------------------------------------------------------------- candidates

const std::vector<CandidatElement>* CandidatsElement() { return candidatsElement ? &*candidatsElement : nullptr; }

// After this CandidatsElement() is null and the count is 0; a pointer obtained from it earlier is
// no longer valid. Safe to repeat, since each step works on an empty table as well.
void LibererCandidats() {
    candidatsElement.reset();
    ordreCandidats.clear();
    ordreCandidatsAJour = false;
}

// Counts the filtered table, so after an extraction it is the number of rows shown and not of
// records the pupils have.
uint32_t CandidatsNombre() { return candidatsElement ? uint32_t(candidatsElement->size()) : 0; }

// Positions start at 1: position 3 reads ordre[2], which gives the index in the vector. The answer
// is a copy, so it survives a later sort or release.
std::optional<CandidatElement> CandidatALaPosition(uint32_t position) {
    const std::vector<size_t>& ordre = OrdreCandidats();
    // Covers the absent table too: its order is empty, so any position is too high and the
    // dereference below is never reached.
    if (position == 0 || position > ordre.size()) return std::nullopt;
    return (*candidatsElement)[ordre[position - 1]];
}

void RemplirCandidats(uint8_t genre, const std::vector<uint32_t>& eleves, bool extraction) {
    // Done before every early return, so a missing table or an unknown kind leaves an empty list
    // and not the candidates of the previous call.
    CreerTableCandidats();
    if (!UniteEleves().Table()) return;
    // each record of the kind is read current in its table, with its pupil current, by the callback
    // that makes its row
    TUniteTable* unite = nullptr;
    // Each kind supplies its table, its row callback and its walk, so the loop below is the same
    // for all. The lambdas capture nothing, which lets them convert to plain function pointers.
    bool (*ajouter)(void*) = nullptr;
    bool (*parcourir)(bool (*)(void*), void*) = nullptr;
    switch (genre) {
    case kElementAbsence:
        unite = &UniteAbsences();
        ajouter = AjouterAbsenceCandidate;
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirAbsences(rappel, d); };
        break;
    case kElementRetard:
        unite = &UniteRetards();
        ajouter = AjouterRetardCandidat;
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirRetards(rappel, d); };
        break;
    case kElementDispense:
        unite = &UniteDispenses();
        ajouter = AjouterDispenseCandidate;
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirDispenses(rappel, d); };
        break;
    case kElementPunition:
        unite = &UnitePunitions();
        ajouter = AjouterPunitionCandidate;
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirPunitions(rappel, d); };
        break;
    case kElementSanction:
        unite = &UniteSanctions();
        ajouter = AjouterSanctionCandidate;
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirSanctions(rappel, d); };
        break;
    case kElementCommunication:
        unite = &UniteCommunications();
        ajouter = AjouterCommunicationCandidate;
        // The lambda hides the third argument that this walk takes, so that it fits the common
        // signature.
        parcourir = [](bool (*rappel)(void*), void* d) { return EleveParcourirCommunications(rappel, d, false); };
        break;
    default:
        // An unknown kind stops here, before unite, which is still null, is used.
        return;
    }
    if (!unite->Table()) return;
    // The order of the pupils given sets the order added, and so decides between rows whose keys
    // are equal.
    for (uint32_t eleve : eleves) {
        RemplissageCandidatsCreationElement r;
        r.Eleve = eleve;
        r.Extraction = extraction;
        // The name, the letters and the walks are asked without naming a pupil: they take the
        // current one, so everything for a pupil stays inside this call.
        SurEleve(eleve, [&] {
            FormaterNomEleveCourant(2, r.NomEleve);
            // the letters sent about the pupil come before his communications
            if (genre == kElementCommunication)
                for (uint32_t numero : CourriersDeLEleveCreationElement())
                    SurEnregistrement(UniteCourriersEnvoyes(), numero, [&] { AjouterCourrierCandidat(&r); });
            // The numbers are collected before any row is made; each record is then made current
            // in turn. A callback may thus move cursors without upsetting the walk.
            for (uint32_t numero : NumerosDuParcours(*unite, parcourir)) SurEnregistrement(*unite, numero, [&] { ajouter(&r); });
        });
    }
}

// Sorts by writing ranks into CleTri. With Libelle1 holding "C", "A", "B" in the order added, the
// sorted indices are 1, 2, 0 and the keys become 3, 1, 2.
bool TrierCandidats(const std::string& colonne) {
    const uint32_t index = IndexColonneCreationElement(colonne);
    // False tells the caller that nothing changed and no repaint is needed.
    if (!candidatsElement || index == 0) return false;
    const std::vector<size_t> ordre = OrdreCandidatsSelon(index);
    // The place or day first stored in the key is lost here, so the starting order returns only
    // through RemplirCandidats. Ties follow the order added, not the previous sort.
    for (size_t i = 0; i < ordre.size(); ++i) (*candidatsElement)[ordre[i]].CleTri = int32_t(i + 1);
    ordreCandidatsAJour = false;
    return true;
}

// ---------------------------------------------------------------- the form

TFicheCreationElementDossier::TFicheCreationElementDossier(uint8_t mode, QWidget* owner) : TForm(owner), Mode(mode) {
    setObjectName("FicheCreationElementDossier");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnCreationElementDossierTitre"));

    // The panels are created without alignment because Disposer sets their bounds, according to
    // which are shown.
    PanelListe = PanneauCreationDiscipline(this, "PanelListe", TAlign::alNone);
    PanelChoixSelection = PanneauCreationDiscipline(PanelListe, "PanelChoixSelection", TAlign::alNone);
    CBChoixSelection = CaseCreationElement(PanelChoixSelection, "CBChoixSelection", 6, 2, 20);
    CBChoixSelection->setProperty("Tag", 1);
    LabelChoixSelection = EtiquetteCreationElement(PanelChoixSelection, "LabelChoixSelection", "", 26, 3, 360);
    LabelChoixSelection->Font().SetStyle(fsBold);
    PanelExtraction = PanneauCreationDiscipline(PanelListe, "PanelExtraction", TAlign::alNone);
    CBExtraction = CaseCreationElement(PanelExtraction, "CBExtraction", 6, 2, 380);
    CBExtraction->setText(AnsiToQString(" " + TraduireCle("EcnCreationElementDossierAfficherUniquement")));
    PanelFondListe = PanneauCreationDiscipline(PanelListe, "PanelFondListe", TAlign::alNone);
    ListeElement = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeElement");
    ListeElement->SetNombreTris(1);
    ListeElement->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    PanelChoixCreation = PanneauCreationDiscipline(PanelListe, "PanelChoixCreation", TAlign::alNone);
    CBChoixCreation = CaseCreationElement(PanelChoixCreation, "CBChoixCreation", 6, 2, 20);
    CBChoixCreation->setProperty("Tag", 2);
    LabelChoixCreation = EtiquetteCreationElement(PanelChoixCreation, "LabelChoixCreation", "", 26, 3, 360);
    LabelChoixCreation->Font().SetStyle(fsBold);
    LabelNombreMoyen = EtiquetteCreationElement(PanelListe, "LabelNombreMoyen", "", 0, 0, 380);
    LabelNombreMoyen->Font().SetStyle(fsBold);

    PanelCommentaire = PanneauCreationDiscipline(this, "PanelCommentaire", TAlign::alNone);
    LabelCommentaire = EtiquetteCreationElement(PanelCommentaire, "LabelCommentaire", TraduireCle("EcnCreationElementDossierSaisissezCommentaire"),
                                                6, 2, 360);
    LabelCommentaire->Font().SetStyle(fsBold);
    EditCommentaire = vcl::Child<TMemo>(PanelCommentaire, "EditCommentaire");

    PAnelCommunication = PanneauCreationDiscipline(this, "PAnelCommunication", TAlign::alNone);
    EtiquetteCreationElement(PAnelCommunication, "LabelDate", TraduireCle("EcnCreationElementDossierDate"), 8, 8, 130);
    DTDateCourrier = vcl::Child<TDateTimePicker>(PAnelCommunication, "DTDateCourrier");
    DTDateCourrier->setGeometry(140, 6, 100, 22);
    DTDateCourrier->SetDropDown(true);
    RBEnvoi = vcl::Child<QRadioButton>(PAnelCommunication, "RBEnvoi");
    RBEnvoi->setText(AnsiToQString(TraduireCle("EcnCreationElementDossierEnvoi")));
    RBEnvoi->setGeometry(246, 6, 62, 20);
    RBReception = vcl::Child<QRadioButton>(PAnelCommunication, "RBReception");
    RBReception->setText(AnsiToQString(TraduireCle("EcnCreationElementDossierReception")));
    RBReception->setGeometry(308, 6, 80, 20);
    // Initial state only; when Preparer opens the creation of a communication, it switches to
    // sending.
    RBReception->setChecked(true);
    EtiquetteCreationElement(PAnelCommunication, "LabelTypeContact", TraduireCle("EcnCreationElementDossierTypeContact"), 8, 36, 130);
    ComboAction = ComboCreationElement(PAnelCommunication, "ComboAction", 140, 34, 200);
    EtiquetteCreationElement(PAnelCommunication, "LabelAgent", TraduireCle("EcnCreationElementDossierRespAdministratif"), 8, 64, 130);
    CBAgent = ComboCreationElement(PAnelCommunication, "CBAgent", 140, 62, 200);
    BtnAgent = vcl::Child<QToolButton>(PAnelCommunication, "BtnAgent");
    BtnAgent->setText("...");
    BtnAgent->setGeometry(342, 62, 22, 22);
    EtiquetteCreationElement(PAnelCommunication, "LabelResponsable", TraduireCle("EcnCreationElementDossierRespEleve"), 8, 92, 130);
    CBResponsable = ComboCreationElement(PAnelCommunication, "CBResponsable", 140, 90, 200);

    PanelBoutons = PanneauCreationDiscipline(this, "PanelBoutons", TAlign::alNone);
    BtnAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    for (TButton* b : {BtnAnnuler, BtnValider}) {
        // Keeps a button that merely has the focus from becoming the one Enter presses.
        b->setAutoDefault(false);
        b->Font().SetStyle(fsBold);
    }
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    // Confirming just ends the modal loop. The writing is done by Valider, which
    // ChoisirElementsDossier calls once ShowModal has returned.
    BtnValider->OnClick = [this](TObject*) {
        if (BtnValider->isEnabled()) SetModalResult(mrOk);
    };

    // the form's creation: the date now, and the buttons by mode
    DTDateCourrier->SetDate(AujourdhuiDiscipline());
    // Consultation has nothing to confirm, so the cancel button becomes the close button, and
    // Disposer moves it to the corner left free.
    if (Mode == kModeElementDossierConsultation) {
        PanelChoixCreation->Hide();
        BtnValider->Hide();
        BtnAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    } else {
        BtnValider->SetCaption(TraduireCle("EcnCreationElementDossierAjouter"));
        BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    }

    auto* l = ListeElement;
    // Rows are drawn by position from the candidates' table, so the list has no record cursor to
    // move, save or restore; these handlers answer yes or do nothing.
    l->SurAccederAuPremier = [](TObject*, TListCoord) { return true; };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeElementSurSelection(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeElementSurTrierColonnes(); };
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeElementMouseMove(x, y); };
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    // With no fixed column, grid column 0 is the first declared one, as the hint lookup expects.
    l->Liste->SetFixedCols(0);

    // The signal is clicked and not toggled: setChecked from code does not raise it, so code that
    // ticks a box must call CBChoixClick itself, as Preparer does.
    for (QCheckBox* b : {CBChoixSelection, CBChoixCreation})
        QObject::connect(b, &QCheckBox::clicked, this, [this, b](bool) { CBChoixClick(b); });
    QObject::connect(CBExtraction, &QCheckBox::clicked, this, [this](bool) { CBExtractionClick(); });
    for (QRadioButton* b : {RBEnvoi, RBReception})
        QObject::connect(b, &QRadioButton::clicked, this, [this](bool) { RBEnvoiReceptionClick(); });
    QObject::connect(BtnAgent, &QToolButton::clicked, this, [this] { BtnEditionEtSelectionClick(); });
    // Cuts after the fact, so pasted text is covered as well as typed text: 60 characters pasted
    // into an empty field leave the first 50.
    QObject::connect(EditCommentaire, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = EditCommentaire->toPlainText();
        if (t.size() <= kLongueurCommentaireCreationElement) return;
        // Without the blocker setPlainText would raise textChanged again from within its own
        // handler.
        const QSignalBlocker b(EditCommentaire);
        EditCommentaire->setPlainText(t.left(kLongueurCommentaireCreationElement));
        // Replacing the text sends the cursor to the start; at the end, typing goes on where the
        // user was.
        EditCommentaire->moveCursor(QTextCursor::End);
    });
}

TFicheCreationElementDossier::~TFicheCreationElementDossier() {
    // Compared first, so destroying an older dialog cannot erase the pointer to a newer one.
    if (ficheCreationElementDossier == this) ficheCreationElementDossier = nullptr;
}

void TFicheCreationElementDossier::DeclarerColonnes() {
    auto* l = ListeElement;
    // Selection and columns are dropped before being declared anew, so a second preparation does
    // not add its columns to the first ones.
    l->ViderSelection();
    l->SupprimerColonnes();
    // Each column's closure keeps its own copy of the name, which DessinerCandidat later uses to
    // choose what to draw.
    const auto colonne = [l](const std::string& nom, int largeur, const std::string& titre, const std::string& info) {
        l->AjouterColonne(nom, largeur, TitreColonneCreationElement(titre), nullptr,
                          [nom](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                              DessinerCandidat(liste, row, r, etat, nom);
                          },
                          TEditionColonne(), info);
    };
    // With a single pupil the name would be the same on every row, so the column appears from two
    // pupils on.
    if (Eleves.size() > 1) colonne("NomEleve", 174, TraduireCle("EcnCreationElementDossierColNom"), "");
    for (const ColonneCreationElement& c : ColonnesCreationElement(Genre)) {
        const std::string nom = c.Nom;
        // the subject of a lateness needs a timetable
        if (Genre == kElementRetard && nom == "Libelle3" && CompterCours() == 0) continue;
        colonne(nom, c.Largeur, TraduireCle(c.Titre), nom == "LibelleRA" ? TraduireCle("EcnCreationElementDossierRA") : std::string());
    }
    // The single heading row is the one DessinerCandidat and ListeElementMouseMove subtract
    // through FixedRows.
    l->Liste->SetFixedRows(1);
    // Disposer reads this height back to size the list, so the columns must be declared before the
    // layout is computed.
    if (Genre == kElementAbsence || Genre == kElementDispense) l->EcrireHauteurLigne(0, 28);
}

// Sets a new dialog up from its arguments. Genre and Eleves are stored first because
// DeclarerColonnes, Disposer's measurements and the handlers depend on them or on what they
// produce.
void TFicheCreationElementDossier::Preparer(const std::string& titre, uint8_t genre, const std::vector<uint32_t>& eleves, uint32_t objet) {
    Genre = genre;
    Eleves = eleves;
    Objet = objet;
    ChoisirExistants = true;
    auto* l = ListeElement->Liste;
    // Rows can be picked only when adding; in consultation the list is read-only.
    l->SetVyxOptions(Mode == kModeElementDossierAjout ? AvecMultiSelec : SansSelection);
    // Everything optional starts hidden and is shown again below by kind and mode. Disposer gives
    // hidden panels no room.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelListe, PAnelCommunication, PanelCommentaire, PanelExtraction, LabelNombreMoyen})
        w->hide();
    SetCaption(titre);
    // Nothing is selected yet; the creation of a communication is the case that enables it again
    // further down.
    BtnValider->setEnabled(false);

    RemplirCandidats(genre, eleves, CBExtraction->isChecked());
    DeclarerColonnes();

    // Filled by ClasseCommuneDesEleves; the average line appears only when the pupils share one
    // class, because the figure is the class's.
    uint32_t classe = 0;
    if (Mode == kModeElementDossierConsultation && genre < kNombreCompteursDossier && ClasseCommuneDesEleves(classe, eleves)) {
        static constexpr const char* kMoyennes[] = {"EcnCreationElementDossierNombreMoyenAbs", "EcnCreationElementDossierNombreMoyenRet",
                                                    "EcnCreationElementDossierNombreMoyenDis", "EcnCreationElementDossierNombreMoyenPun",
                                                    "EcnCreationElementDossierNombreMoyenSan", "EcnCreationElementDossierNombreMoyenCom"};
        CompterEvenementsEleves(eleves);
        const auto c = LireEnregistrement<Classe>(classe);
        LabelNombreMoyen->SetCaption("  " + TraduireCle(kMoyennes[genre]) + " " + (c ? c->Nom.Texte() : std::string()) + " : " +
                                     std::to_string(MoyennesEvenementsClasse[genre]));
        LabelNombreMoyen->show();
    }

    const bool candidats = CandidatsNombre() > 0;
    const bool ajout = Mode == kModeElementDossierAjout;
    // Indexed by the kind. An empty text stands for a kind without an invitation line: punishments
    // and sanctions.
    static constexpr const char* kSelection[] = {"EcnCreationElementDossierSelectionnerAbsence", "EcnCreationElementDossierSelectionnerRetard",
                                                 "EcnCreationElementDossierSelectionnerDispense", "", "",
                                                 "EcnCreationElementDossierSelectionnerCom"};
    static constexpr const char* kExtraction[] = {"EcnCreationElementDossierCBExtractionAbsence", "EcnCreationElementDossierCBExtractionRetard",
                                                  "EcnCreationElementDossierCBExtractionDispense",
                                                  "EcnCreationElementDossierCBExtractionPunition"};
    static constexpr const char* kAucun[] = {"EcnCreationElementDossierPasAbsence", "EcnCreationElementDossierPasRetard",
                                             "EcnCreationElementDossierPasDispense"};
    // the choice label heads the list; only the communications choose between picking and creating
    if (kSelection[genre][0]) LabelChoixSelection->SetCaption(TraduireCle(kSelection[genre]));
    // nothing is picked in consultation: the invitation to pick goes
    PanelChoixSelection->setVisible(kSelection[genre][0] != '\0' && ajout);
    // For the other kinds the panel holds just its label, since picking is the only thing to do
    // there.
    CBChoixSelection->setVisible(genre == kElementCommunication);
    PanelChoixCreation->setVisible(genre == kElementCommunication && ajout);
    // The bound is also that of kExtraction, which has four entries: extending one means extending
    // the other.
    if (genre <= kElementPunition) {
        PanelExtraction->setVisible(ajout);
        CBExtraction->setText(AnsiToQString(" " + TraduireCle(kExtraction[genre])));
    }
    // Replaces the caller's title with a sentence saying there are none. kAucun has entries for
    // the first three kinds, so the others keep their title.
    if (genre <= kElementDispense && !candidats) SetCaption(TraduireCle(kAucun[genre]));
    // Without candidates the whole list panel stays hidden, the two choice boxes with it; for a
    // communication in add mode, only the creation fields then remain.
    if (candidats) PanelListe->show();
    if (genre == kElementCommunication) {
        LabelChoixCreation->SetCaption(TraduireCle("EcnCreationElementDossierCreerCommunication"));
        if (ajout) {
            PAnelCommunication->show();
            PanelCommentaire->show();
            // Creating is the choice offered first, and it needs no selected row.
            BtnValider->setEnabled(true);
            // Checking the button from code does not raise clicked, so the handler that fills the
            // contact types, staff and guardians is called by hand.
            RBEnvoi->setChecked(true);
            RBEnvoiReceptionClick();
            // Ticked before the call because CBChoixClick reads the state after the click: it
            // unticks the other box and sets ChoisirExistants to false, replacing the value given
            // at the top.
            CBChoixCreation->setChecked(true);
            CBChoixClick(CBChoixCreation);
        }
    }
    // the sort cursor on the first shown column
    ListeElement->DefinirColonneTri(1, ListeElement->LireNomColonneAffichee(1));
    ListeElement->DefinirNombreLignes(int(CandidatsNombre()), 2, 0);
    // Last, since it measures the columns, the heading height, the number of candidates and which
    // panels are shown.
    Disposer();
}

void TFicheCreationElementDossier::Disposer() {
    auto* l = ListeElement;
    const int titre = l->LireHauteurLigne(0);
    // Heading, one line per candidate with its 1-pixel separator, then 27 pixels of margin. With a
    // heading of 28, rows of 18 and 5 candidates: 28 + 19 * 5 + 27 = 150.
    int hauteurListe = titre + (l->Liste->DefaultRowHeight() + 1) * int(CandidatsNombre()) + 7 + 20;
    int largeurListe = l->CalculerLargeurTotale() + 4;
    if (hauteurListe >= kHauteurMaxListeCreationElement) {
        hauteurListe = kHauteurMaxListeCreationElement;
        // The capped list scrolls, and the bar would otherwise cover the right edge of the last
        // column.
        largeurListe += l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    // Asked relative to the dialog, because the layout is computed before the dialog is shown,
    // when a plain isVisible would be false for every child.
    const bool liste = PanelListe->isVisibleTo(this);
    // A list 520 wide gives a dialog of 536; one of 300 would give 316 and is raised to 390.
    const int largeur = liste ? std::max(kLargeurMinCreationElement, largeurListe + 16) : kLargeurMinCreationElement;
    int y = 0;
    // Stacks a panel under the previous one. A hidden panel returns before y advances and so
    // leaves no gap.
    const auto poser = [&y, largeur](QWidget* w, int hauteur) {
        if (w->isHidden()) return;
        w->setGeometry(0, y, largeur, hauteur);
        y += hauteur;
    };
    if (liste) {
        poser(PanelChoixSelection, kHauteurChoixCreationElement);
        poser(PanelExtraction, kHauteurExtractionCreationElement);
        y += 5;
        PanelFondListe->setGeometry(4, y, largeurListe, hauteurListe);
        l->setGeometry(0, 0, largeurListe, hauteurListe);
        y += hauteurListe;
        poser(PanelChoixCreation, kHauteurChoixCreationElement);
        poser(LabelNombreMoyen, kHauteurMoyenneCreationElement);
        // Keeps the list panel within the main window's height; the comment, communication and
        // button panels are placed after that limit.
        y = std::min(HauteurFenetrePrincipaleCreationElement(), y + 12);
        // The panel sits at the dialog's origin, so the same y counts inside it for its children
        // and, afterwards, in the dialog for the panels below.
        PanelListe->setGeometry(0, 0, largeur, y);
        y += 2;
    }
    if (!PanelCommentaire->isHidden()) {
        PanelCommentaire->setGeometry(0, y, largeur, kHauteurCommentaireCreationElement);
        // Below the label: starting at 22, the field is 64 - 26 = 38 pixels high.
        EditCommentaire->setGeometry(5, 22, largeur - 10, kHauteurCommentaireCreationElement - 26);
        y += kHauteurCommentaireCreationElement + 3;
    }
    if (!PAnelCommunication->isHidden()) {
        PAnelCommunication->setGeometry(0, y, largeur, kHauteurCommunicationCreationElement);
        y += kHauteurCommunicationCreationElement + 5;
    }
    PanelBoutons->setGeometry(0, y, largeur, kHauteurBoutonsCreationElement);
    BtnAnnuler->SetBounds(largeur - 190, 8, 85, 26);
    BtnValider->SetBounds(largeur - 95, 8, 85, 26);
    // With the confirm button hidden, the remaining one takes its place at the right edge.
    if (BtnValider->isHidden()) BtnAnnuler->SetBounds(largeur - 95, 8, 85, 26);
    SetClientWidth(largeur);
    SetClientHeight(y + kHauteurBoutonsCreationElement);
}

void TFicheCreationElementDossier::ListeElementSurSelection() {
    // While a communication is being created the button stays enabled without any row, even if the
    // selection is emptied.
    BtnValider->setEnabled(ListeElement->NombreLignesSelectionnees() > 0 || (Genre == kElementCommunication && !ChoisirExistants));
}

void TFicheCreationElementDossier::CBChoixClick(QCheckBox* clique) {
    // Refuses a nested call while the boxes are being switched, which would flip them back.
    if (dansChoix_) return;
    dansChoix_ = true;
    QCheckBox* autre = clique == CBChoixSelection ? CBChoixCreation : CBChoixSelection;
    // The other box takes the opposite state, so exactly one is ticked: unticking a box amounts to
    // choosing the other.
    autre->setChecked(!clique->isChecked());
    auto* l = ListeElement;
    if (CBChoixSelection->isChecked()) l->Liste->SetVyxOptions(AvecMultiSelec);
    else {
        l->Liste->SetVyxOptions(SansSelection);
        // Rows picked earlier must not linger once the user has chosen to create.
        l->ViderSelection();
    }
    // Comes after the selection is emptied, so this line settles the button whatever the selection
    // handler decided with the former ChoisirExistants.
    BtnValider->setEnabled(CBChoixCreation->isChecked() || l->NombreLignesSelectionnees() > 0);
    l->Invalidate();
    // The fields describe the communication to create; they are inert while existing ones are
    // picked.
    PAnelCommunication->setEnabled(CBChoixCreation->isChecked());
    EditCommentaire->setEnabled(CBChoixCreation->isChecked());
    ChoisirExistants = CBChoixSelection->isChecked();
    dansChoix_ = false;
}

void TFicheCreationElementDossier::CBExtractionClick() {
    // Refilling also returns the rows to their starting order, as a sort survives only in the keys
    // of the rows replaced.
    RemplirCandidats(Genre, Eleves, CBExtraction->isChecked());
    PanelFondListe->show();
    // Selected lines are positions, and after the refill the same position can be another record.
    ListeElement->ViderSelection();
    ListeElement->DefinirNombreLignes(int(CandidatsNombre()), 2, 0);
    ListeElementSurSelection();
    // The number of rows has changed, and the dialog's height follows it.
    Disposer();
    ListeElement->Invalidate();
}

// Rebuilds the fields of a new communication for the chosen direction. The date returns to today
// and the staff member and guardian to their blank entries at each change.
void TFicheCreationElementDossier::RBEnvoiReceptionClick() {
    DTDateCourrier->SetDate(AujourdhuiDiscipline());
    const bool envoi = RBEnvoi->isChecked();
    // the contact types of that direction, in label order
    std::vector<std::string> types;
    for (uint32_t numero : NumerosDuParcours(UniteActionsDeSuivi(), ActionsDeSuiviParcourir))
        if (const auto a = LireEnregistrement<ActionDeSuivi>(numero); a && (a->Envoi != 0) == envoi) types.push_back(a->Libelle.Texte());
    // Labels are compared as short strings of 25 characters, the length to which Valider also cuts
    // the text before searching for the type.
    std::sort(types.begin(), types.end(), [](const std::string& a, const std::string& b) {
        ShortString<25> x, y;
        x.Affecter(a);
        y.Affecter(b);
        return ComparerChaineCourte(&x, &y, sizeof x) < 0;
    });
    ComboAction->clear();
    for (const std::string& t : types) ComboAction->addItem(AnsiToQString(t));
    if (!types.empty()) ComboAction->setCurrentIndex(0);

    CBAgent->clear();
    CBAgent->addItem(QString());
    // Parallel to CBAgent: entry 0 is the blank line and record 0, then each staff member is
    // pushed to both. The two must stay in step, as the combo's index is used directly in Agents.
    Agents.assign(1, 0);
    for (uint32_t numero : NumerosDuParcours(UniteAgents(), AgentsParcourirSaufInspecteurs)) {
        Agents.push_back(numero);
        std::string nom;
        FormaterNomAgent(numero, 2, false, false, nom);
        CBAgent->addItem(AnsiToQString(nom));
    }
    CBAgent->setCurrentIndex(0);

    CBResponsable->clear();
    // The blank entry means no guardian; Valider strips the space and stores an empty name.
    CBResponsable->addItem(" ");
    std::string premier;
    // The guardians are those of the first pupil, the one for whom Valider creates the
    // communication.
    if (const auto eleve = Eleves.empty() ? std::nullopt : LireEnregistrement<Eleve>(Eleves.front()); eleve && eleve->Responsables)
        for (uint32_t rang = 1; rang <= 2; ++rang) {
            std::string nom;
            FormaterNomResponsableDe(eleve->Responsables, rang, false, nom);
            // The first guardian's name decides whether the field is shown at all; an empty second
            // name merely adds no entry.
            if (rang == 1) premier = nom;
            if (!nom.empty()) CBResponsable->addItem(AnsiToQString(nom));
        }
    CBResponsable->setCurrentIndex(0);
    CBResponsable->setVisible(!premier.empty());
    // Found by its object name because the constructor keeps no member for this label.
    if (QWidget* e = PAnelCommunication->findChild<QWidget*>("LabelResponsable")) e->setVisible(!premier.empty());
}

void TFicheCreationElementDossier::BtnEditionEtSelectionClick() {
    if (!SelectionnerPersonnel(this, false)) return;
    const std::vector<uint32_t> choix = ElementsChoisis();
    // The field holds one staff member, so any other number of choices leaves it as it was.
    if (choix.size() != 1) return;
    const auto i = std::find(Agents.begin(), Agents.end(), choix.front());
    // The distance from the start of Agents is the combo's index; someone absent from the list
    // selects the blank entry.
    CBAgent->setCurrentIndex(i == Agents.end() ? 0 : int(i - Agents.begin()));
}

void TFicheCreationElementDossier::ListeElementSurTrierColonnes() {
    // The list itself holds no data, so a repaint is enough for the rows to be read again in their
    // new order.
    if (TrierCandidats(ListeElement->LireColonneTri(1))) ListeElement->Invalidate();
}

void TFicheCreationElementDossier::ListeElementMouseMove(int x, int y) {
    if (Genre != kElementCommunication) return;
    auto* l = ListeElement->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    const int position = c.Y - l->FixedRows() + 1;
    std::string info;
    if (c.X == 0 && position >= 1)
        if (const auto candidat = CandidatALaPosition(uint32_t(position)))
            if (const auto a = LireEnregistrement<ActionDeSuivi>(candidat->TypeContact)) info = a->Libelle.Texte();
    // Set on every move, with an empty text where there is no contact type, so an earlier hint
    // does not remain.
    l->SetHint(info);
}

void TFicheCreationElementDossier::Valider() {
    // Tested here as well as before opening, since the rights are read at the moment of writing.
    if (Mode != kModeElementDossierAjout || !AdministrationEcrans.AutoriseModifSuiviAdministratif()) return;
    // the file may have gone meanwhile (another station)
    if (!LireEnregistrement<Dossier>(Objet)) return;
    if (Genre != kElementCommunication || ChoisirExistants) {
        // The chosen candidates are copied before the first write, so filing them, which may
        // create communications, works on a fixed set.
        std::vector<CandidatElement> choisis;
        // Selected lines count from 1, and each gives a candidate position.
        for (int i = 1; i <= ListeElement->NombreLignesSelectionnees(); ++i)
            if (const auto c = CandidatALaPosition(uint32_t(ListeElement->LigneSelectionnee(i)))) choisis.push_back(*c);
        for (const CandidatElement& c : choisis)
            AjouterAuDossierCreationElement(Objet, Genre, c.EstCourrier ? CommunicationDuCourrierCreationElement(c.NumeroObjet) : c.NumeroObjet);
        return;
    }
    // A new communication belongs to a single pupil, the first one given.
    if (!UniteCommunications().Table() || Eleves.empty()) return;
    Communication c;
    CommunicationVider(c);
    c.Eleve = Eleves.front();
    c.Date = DTDateCourrier->Date();
    const std::string type = QStringToAnsi(ComboAction->currentText()).substr(0, 25);
    // A successful search leaves the type current, and its number is read from there. The
    // direction is part of the search, since the combo listed only types of that direction.
    if (!type.empty() && ActionsDeSuiviTrouverParLibelleEtEnvoi(type, RBEnvoi->isChecked() ? 1 : 0))
        c.ActionSuivi = NumeroCourant(UniteActionsDeSuivi());
    std::string commentaire = QStringToAnsi(EditCommentaire->toPlainText());
    // Each line break becomes a space, so the text fits on one line; the loop ends because every
    // pass removes one.
    for (size_t p; (p = commentaire.find('\n')) != std::string::npos;) commentaire.replace(p, 1, " ");
    c.Texte.Affecter(commentaire.substr(0, kLongueurCommentaireCreationElement));
    // The field is hidden when the pupil has no first guardian, and the name then stays blank.
    if (!CBResponsable->isHidden()) {
        std::string nom = QStringToAnsi(CBResponsable->currentText());
        // For the blank entry no other character is found and the erase takes the whole text,
        // leaving an empty name.
        nom.erase(0, nom.find_first_not_of(' '));
        c.Nom.Affecter(nom.substr(0, 20));
    }
    const int agent = CBAgent->currentIndex();
    // Index 0 is the blank entry and -1 no choice; both store staff member 0.
    c.Agent = agent > 0 && size_t(agent) < Agents.size() ? Agents[size_t(agent)] : 0;
    // Filed only if the creation succeeded, since the number is read from the communication it
    // leaves current.
    if (CommunicationCreer(c)) AjouterAuDossierCreationElement(Objet, kElementCommunication, NumeroCourant(UniteCommunications()));
}

TFicheCreationElementDossier* FicheCreationElementDossier() { return ficheCreationElementDossier; }

vcl::TModalResult ChoisirElementsDossier(const std::string& titre, uint8_t genre, const std::vector<uint32_t>& eleves, uint8_t mode,
                                         uint32_t objet) {
    // The kind indexes the tables of texts in Preparer and the first pupil is read without further
    // test, so both are refused before the dialog exists.
    if (genre >= kNombreGenresElementDossier || eleves.empty()) return mrCancel;
    // adding needs the right to change the files, and a file
    if (mode == kModeElementDossierAjout && (!AdministrationEcrans.AutoriseModifSuiviAdministratif() || !LireEnregistrement<Dossier>(objet)))
        return mrCancel;
    // Any mode other than adding is treated as consultation, which writes nothing.
    if (mode != kModeElementDossierAjout) mode = kModeElementDossierConsultation;
    // A dialog left from an earlier call is destroyed when it was still registered among the open
    // ones; its destructor then resets the pointer.
    if (ficheCreationElementDossier && DesinscrireFicheOuverte(ficheCreationElementDossier)) delete ficheCreationElementDossier;
    ficheCreationElementDossier = new TFicheCreationElementDossier(mode);
    TFicheCreationElementDossier* f = ficheCreationElementDossier;
    f->Preparer(titre, genre, eleves, mode == kModeElementDossierAjout ? objet : 0);
    f->SetModalResult(mrNone);
    int32_t resultat = f->ShowModal();
    // Lets pending events run before the result is used. They may close the application or destroy
    // the dialog, hence the test that follows.
    QApplication::processEvents();
    // f may be dangling at this point. Comparing it with the shared pointer, which the destructor
    // resets, tells whether it can still be used.
    if (Application().Terminated() || ficheCreationElementDossier != f) resultat = mrCancel;
    // Must come before LibererCandidats, because the selected positions are resolved in the
    // candidates' table.
    if (resultat == mrOk) f->Valider();
    // The dialog is not destroyed here: it is registered with the address of the shared pointer,
    // and the next call removes it.
    if (ficheCreationElementDossier == f) InscrireFicheOuverte(f, &ficheCreationElementDossier);
    LibererCandidats();
    // Any other way of closing counts as a cancellation. The answer tells that the user confirmed,
    // not how many elements were filed.
    return resultat == mrOk ? mrOk : mrCancel;
}

} // namespace tvl
