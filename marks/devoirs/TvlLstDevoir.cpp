// The tests list's rows and commands. Every routine that moves a table's cursor puts it back
// before it returns, also when it stops on a message: the screens around read those cursors.
#include "marks/devoirs/TvlLstDevoir.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "dialogs/EcnSaisieChaine.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/RefusDroits.h"
#include "marks/saisie/EcnSaisieDate.h"
#include "objectdb/Traduction.h"
#include "people/DialoguesServices.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

// Holds the rows of the tests list in gListeLD and the selected test numbers in gSelectionLD, and
// runs the list's commands on that selection. ConstruireLignesDevoirs fills the rows from the
// extracted tests, and TrierLignesLD then computes the keys, sorts, and drops from the selection
// the tests that have no row. Cells, totals and printouts start from a row and read the records
// again by number. A command usually copies the selection, checks rights and which tests may
// change, asks for a value through QuestionsDevoirs, writes it, and ends with ActualiserLD.
const char* const kColonnesListeDevoirs[18] = {
    "ColProfesseurDuDevoir", "ColClasseDuDevoir",     "ColMatiereDuDevoir",     "ColSousMatiereDuDevoir",
    "ColDateDuDevoir",       "ColPeriodeDuDevoir",    "ColPeriode2DuDevoir",    "ColFacultatifDevoir",
    "ColCommentaireDuDevoir", "ColBaremeDuDevoir",    "ColMoyenneDuDevoir",     "ColNoteHauteDuDevoir",
    "ColNoteBasseDuDevoir",  "ColNoteMedianeDuDevoir", "ColCoeffDuDevoir",      "ColEtatDuDevoir",
    "ColDevoirImporte",      "ColDevoirDateCreation"};

// Each question receives the starting value by reference, overwrites it with the answer, and
// returns false to make the calling command stop without writing. They are held as callable
// members of a global, so another function can take the place of a dialog.
QuestionsListeDevoirs::QuestionsListeDevoirs()
    : Commentaire([](std::string& texte) { return SaisirChaine(mscCommentaire, texte, int(kLongueurCommentaireDevoir), false); }),
      // the dialog counts in 256ths, a test's coefficient in units and hundredths
      Coefficient([](TNote& coefficient) {
          uint16_t v = uint16_t(std::lround(NoteEnReel(coefficient) * 256));
          if (!SaisirCoefficient(v)) return false;
          // Rounding keeps the hundredths through the trip: 1.33 becomes 340 in 256ths, which
          // gives 132.8, rounded to 133 and composed as 1 and 33. A plain truncation would lose a
          // hundredth here.
          const long centiemes = std::lround(v * 100.0 / 256);
          NoteComposer(uint32_t(centiemes / 100), uint32_t(centiemes % 100), coefficient);
          return true;
      }),
      Date([](double& date) { return SaisirDate(date); }) {}
QuestionsListeDevoirs QuestionsDevoirs;

namespace {

constexpr uint32_t kIndexNomLD = 2;  // the name index of teachers, classes, groups, subjects, pupils
// The largest key, which puts rows without a value after the others when the sort is ascending.
constexpr int32_t kSansValeurLD = std::numeric_limits<int32_t>::max();

EtatListeDevoirs gListeLD;
LongSet gSelectionLD{};

// Every cursor a command or a query may move, saved at its start and put back at its end.
class CurseursLD {
public:
    // The destructors of the five members put the cursors back on every return path. Groups,
    // pupils and pupils' marks are not covered, so a function that moves one of those cursors
    // needs its own TPositionSauvee, as NotesDuDevoirSelectionne has.
    CurseursLD()
        : d_(UniteTableDevoirs().Table()), s_(UniteServices().Table()), c_(UniteClasses().Table()),
          p_(UniteProfesseurs().Table()), l_(UniteRelationsDevoirService().Table()) {}

private:
    TPositionSauvee d_, s_, c_, p_, l_;
};

// A working set of tests, freed on every path.
struct EnsembleLD {
    LongSet S;
    EnsembleLD() { LongSetInitialiser(S); }
    ~EnsembleLD() { LongSetLiberer(S); }
    // The destructor frees the set, so a copy would free the same storage a second time.
    EnsembleLD(const EnsembleLD&) = delete;
    EnsembleLD& operator=(const EnsembleLD&) = delete;
};

// After a command changed data: the list is built again, and shown again when on screen.
void ActualiserLD() {
    // The flag goes up before the refresh because ConstruireLignesDevoirs reads it to decide
    // whether to refill the rows.
    ListeDevoirs().Reconstruire = true;
    ActualiserListeDevoirs();
}

void MessageLD(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }
// Only the Yes button counts as agreement; any other way of leaving the message is a refusal.
bool ConfirmerLD(const std::string& texte) {
    return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}
std::string T_LstDevoir(const char* cle) { return TraduireCle(cle); }

} // namespace

// Whatever reached the command (its menu, the list's Delete key, an in-place editor), tests and
// marks change only under the right to enter marks, in modification mode.
bool RefuserSansSaisieNotes() { return RefuserSansDroit(AdministrationEcrans.AutoriseSaisieNotes(), "TvlLstDevoirSaisieNotesNonAutorisee"); }

namespace {

template <class R>
R LireLD(const TUniteTable& unite, uint32_t numero) {
    // The record is copied, so the result stays usable after the cursor has moved on. The
    // value-initialised r is what the caller gets if the lambda does not run.
    R r{};
    SurEnregistrement(unite, numero, [&] { r = Courant<R>(unite); });
    return r;
}

// Gives the rank of a record in an index, used as a sort key so that names need not be compared. A
// zero number or an absent table gives 0.
uint32_t PositionLD(const TUniteTable& unite, uint32_t numero, uint32_t index) {
    if (!unite.Table() || numero == 0) return 0;
    return StockagePositionDuRecord(unite.Table(), numero, index);
}

std::string NomProfesseurLD(uint32_t p) {
    const Professeur r = LireLD<Professeur>(UniteProfesseurs(), p);
    return r.Nom.Texte();
}
std::string NomClasseLD(uint32_t c) {
    std::string t;
    if (c) LireNomClasse(c, t);
    return t;
}
std::string NomGroupeLD(uint32_t g) {
    std::string t;
    if (g) GroupeDonnerNomDe(g, t);
    return t;
}

// Copies the selection so that a loop is not disturbed when a rebuild trims the set or a command
// empties it. Positions in a LongSet start at 1.
std::vector<uint32_t> SelectionLD() {
    const LongSet& s = SelectionDevoirs();
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
    return v;
}

// The pointer leads into gListeLD.Lignes and is valid only until the rows are rebuilt or sorted
// again. Null means that the test has no row, so callers must check it.
const LigneListeDevoir* LigneLD(uint32_t devoir) {
    for (const auto& l : gListeLD.Lignes)
        if (l.Devoir == devoir) return &l;
    return nullptr;
}

// The teacher's: no teacher connected, or the connected teacher teaches the test's service.
bool DuProfesseurLD(uint32_t devoir) {
    if (ProfesseurConnecte < 2) return true;
    // A displayed row already holds the teacher; the service is looked up only for a test without
    // a row.
    if (const LigneListeDevoir* l = LigneLD(devoir)) return l->Professeur == ProfesseurConnecte;
    return ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(devoir), ProfesseurConnecte);
}

// The extended view: the connected teacher's flag, unless his preference hides the others' data.
bool VueEtendueLD() {
    // The flag is a callback that may not be set, hence the test before the call.
    return AdministrationEcrans.DrapeauProfesseurConnecte && AdministrationEcrans.DrapeauProfesseurConnecte() &&
           !ReglagesUtilisateur.MasquerDonneesAutresProfesseurs;
}

// EtatModificationDevoir returns bits: 1 for locked, 2 for closed. A state of 3 is both at once,
// so the two tests are independent.
bool VerrouilleLD(uint32_t devoir) { return (EtatModificationDevoir(devoir) & 1) != 0; }
bool ClotureLD(uint32_t devoir) { return (EtatModificationDevoir(devoir) & 2) != 0; }

// Compares the stored name with the translations of the long names, so it recognises a standard
// period in the current language. Any other name comes back unchanged.
std::string AbregerPeriodeLD(const std::string& nom) {
    static const char* const longs[] = {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3",
                                        "TvlConstSemestre1",  "TvlConstSemestre2",  "TvlPeriodeAnnuelle",
                                        "TvlPeriodeBacBlanc", "TvlPeriodeBrevetBlanc", "TvlPeriodeHorsPeriode"};
    // Paired with longs by index: a new period name needs an entry at the same place in both
    // arrays, as the loop is bounded by the size of longs alone.
    static const char* const courts[] = {"TvlLstDevoirT1", "TvlLstDevoirT2", "TvlLstDevoirT3",   "TvlLstDevoirS1",
                                         "TvlLstDevoirS2", "TvlLstDevoirAn", "TvlLstDevoirBacB", "TvlLstDevoirBrevB",
                                         "TvlLstDevoirHP"};
    for (size_t i = 0; i < std::size(longs); ++i)
        if (TraduireCle(longs[i]) == nom) return TraduireCle(courts[i]);
    return nom;
}

std::vector<uint32_t> PeriodesDevoirLD(uint32_t devoir, bool principale) {
    // The set keeps one copy of a period shared by several links of the test and yields them in
    // ascending number. A period of 0 means none and is left out.
    std::set<uint32_t> periodes;
    SurEnregistrement(UniteTableDevoirs(), devoir, [&] {
        for (const LienDevoir& l : LiensDuDevoirCourant()) {
            const uint32_t p = principale ? l.PeriodePrincipale : l.PeriodeSecondaire;
            if (p) periodes.insert(p);
        }
    });
    return {periodes.begin(), periodes.end()};
}

int32_t CleNoteLD(TNote n) {
    // Subtracting reverses the order, so higher marks come first in an ascending sort: a raw value
    // of 1500 gives 63935 and 1200 gives 64235.
    if (NoteEstNumerique(n)) return 65435 - int32_t(n);
    return n <= 0xFFFE ? int32_t(n) : 0xFFFF;
}

std::string CommentaireLD(uint32_t devoir) { return CommentaireDevoir(LireLD<Devoir>(UniteTableDevoirs(), devoir)); }

std::string DateLD(double date) {
    // Dates are day counts from 30 December 1899, with the time of day in the fraction, which is
    // floored away. For example 36526.5 gives 01/01/00.
    const QDate d = QDate(1899, 12, 30).addDays(int64_t(std::floor(date)));
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%02d", d.day(), d.month(), d.year() % 100);
    return t;
}

} // namespace

EtatListeDevoirs& ListeDevoirs() { return gListeLD; }

LongSet& SelectionDevoirs() { return gSelectionLD; }

void ViderSelectionDevoirs() {
    // nothing to empty once the module has freed it at shutdown
    if (gSelectionLD.Valeurs) LongSetVider(gSelectionLD);
}

// Has to run before tests are added to the selection; LibererSelectionDevoirs is its counterpart.
void InitialiserSelectionDevoirs() { LongSetInitialiser(gSelectionLD); }

void LibererSelectionDevoirs() {
    LongSetLiberer(gSelectionLD);
    // Clearing the structure after the release leaves Valeurs null, which is what
    // ViderSelectionDevoirs tests before it touches the set.
    gSelectionLD = LongSet{};
}

// The index returned is the column number that CleTriDevoir and TexteCelluleDevoir switch on, so
// the order of the names array and those cases must change together. An unknown name gives -1,
// which both functions send to their default case.
int NumeroColonneListeDevoirs(const std::string& nom) {
    for (int i = 0; i < 18; ++i)
        if (nom == kColonnesListeDevoirs[i]) return i;
    return -1;
}

// Turns a cell into an integer where the smaller key is shown first. The premier flag tells
// whether the column is the first sort criterion, which changes where rows without a value go.
int32_t CleTriDevoir(const LigneListeDevoir& l, int colonne, bool premier) {
    const Devoir d = LireLD<Devoir>(UniteTableDevoirs(), l.Devoir);
    switch (colonne) {
    case 0: return int32_t(PositionLD(UniteProfesseurs(), l.Professeur, kIndexNomLD));
    case 1: {
        // The factor leaves room for the groups after the last class. With 30 classes, the class
        // at position 4 gets 4000 and the group at position 5 gets 30005, beyond the 30000 of the
        // last class.
        if (l.Classe) return int32_t(PositionLD(UniteClasses(), l.Classe, kIndexNomLD) * 1000);
        const int32_t g = int32_t(PositionLD(UniteGroupes(), l.Groupe, kIndexNomLD));
        // groups after the classes
        const int32_t n = UniteClasses().Table() ? int32_t(StockageNombreRecords(UniteClasses().Table())) : 0;
        return n * 1000 + g;
    }
    case 2: return int32_t(PositionLD(UniteMatieres(), l.Matiere, kIndexNomLD));
    case 3:
        // Rows without a sub-subject go to the end under the first criterion, but to the start
        // under the second.
        if (!l.SousMatiere) return premier ? kSansValeurLD : 0;
        return int32_t(PositionLD(UniteSousMatieres(), l.SousMatiere, kIndexNomLD));
    // Negated so that the latest day comes first. The floor makes tests of one day equal, leaving
    // the next criterion to decide between them.
    case 4: return -int32_t(std::floor(d.Date));
    case 5:
    case 6: {
        // Columns 5 and 6 share the computation and differ only in which period of the links is
        // read: the main one for 5, the secondary one for 6.
        const auto ps = PeriodesDevoirLD(l.Devoir, colonne == 5);
        std::vector<int32_t> pos;
        for (uint32_t p : ps) pos.push_back(int32_t(PositionLD(UnitePeriodes(), p, 1)));
        int32_t k = 0;
        for (size_t i = 0; i < pos.size(); ++i) k += (pos.size() >= 3 && i == 0) ? pos[i] * 10 : pos[i];
        return k;
    }
    // With flags of 0 or 1, a compulsory test gives 0, an optional one counted as a mark 1, and an
    // optional one counted as a bonus 3.
    case 7: return d.Facultatif + 2 * d.FacultatifCommeBonus;
    case 8: {
        const std::string c = CommentaireDevoir(d);
        if (c.empty()) return premier ? kSansValeurLD : 0;
        int32_t s = 0;
        for (size_t i = 0; i < c.size() && i < 4; ++i) s += uint8_t(c[i]);
        return s;
    }
    case 9: return int32_t(NoteUnites(d.Bareme));
    case 10: return CleNoteLD(d.Moyenne);
    case 11: return CleNoteLD(l.Haute);
    case 12: return CleNoteLD(l.Basse);
    case 13: return CleNoteLD(l.Mediane);
    case 14: return int32_t(NoteUnites(d.Coefficient));
    // Counts the bits that are not set: a test both locked and closed gives 0 and comes first, one
    // with a single bit gives 1, and a free one gives 2.
    case 15: return int32_t(!(l.Etat & 1)) + int32_t(!(l.Etat & 2));
    // A day has 1440 minutes, so tests created on the same day are still ordered by time, the
    // newest first.
    case 17: return -int32_t(std::floor(d.DateCreation * 1440.0));
    default: return 0;
    }
}

namespace {

// The row of the current test.
LigneListeDevoir LigneDuDevoirCourantLD() {
    // The tests cursor must stand on the wanted test: the highest, lowest and median marks are
    // asked for without a number and so concern the current record.
    const Devoir& d = DevoirEnCours();
    LigneListeDevoir l;
    l.Devoir = NumeroCourant(UniteTableDevoirs());
    l.Haute = DevoirPlusHauteNote();
    l.Basse = DevoirPlusBasseNote();
    l.Mediane = DevoirMediane();
    l.Etat = EtatModificationDevoir(l.Devoir);
    const Service s = LireLD<Service>(UniteServices(), d.Service);
    l.Classe = s.Classe;
    // A row carries a class or a group, never both. The cell text, the sort key and the printout's
    // colours all test Classe first and rely on this.
    l.Groupe = s.Classe ? 0 : s.Groupe;
    l.Professeur = s.Professeur;
    // ServiceDonnerMatiere works on the current service, so it is called with the cursor placed
    // there, not on the copy in s.
    SurEnregistrement(UniteServices(), d.Service, [&] { l.Matiere = ServiceDonnerMatiere(); });
    // Only a service that is not the main one holds a sub-subject, in its own Matiere field. For a
    // main service 0 means there is none.
    l.SousMatiere = s.Principal ? 0 : s.Matiere;
    return l;
}

// The keys of both criteria, the rows in display order, the selection trimmed to the rows.
void TrierLignesLD();

} // namespace

bool DevoirVisibleDuProfesseurConnecte() {
    if (ProfesseurConnecte < 2 || DevoirEstDuProfesseurConnecte()) return true;
    // with the extended view, also the tests of the classes he is head teacher of
    return VueEtendueLD() && DevoirEstDUneClasseDuProfPrincipalConnecte();
}

// A connected teacher sees the column only when his flag is set. His preference to hide the other
// teachers' data has no effect here, unlike in VueEtendueLD.
bool ColonneProfesseurListeDevoirsVisible() {
    return ProfesseurConnecte < 2 || (AdministrationEcrans.DrapeauProfesseurConnecte && AdministrationEcrans.DrapeauProfesseurConnecte());
}

void ConstruireLignesDevoirs() {
    // The walk, the row builder and the sort keys all move cursors, so they are saved once for the
    // whole build.
    CurseursLD garde;
    auto& e = gListeLD;
    if (!UniteTableDevoirs().Table()) {
        e.Lignes.clear();
        return;
    }
    if (e.Reconstruire) {
        // Must come before the walk, whose filter reads the EstExtraitPeriode flag that goes with
        // the displayed periods.
        DevoirsActualiserExtractionPeriode(AffichagePeriodes);
        e.Lignes.clear();
        DevoirsParcourirExtraits(
            [](void*) {
                const Devoir& d = DevoirEnCours();
                if (!d.EstExtraitPeriode || !d.EstExtraitListe || d.Supprime) return false;
                if (!DevoirVisibleDuProfesseurConnecte()) return false;
                // The callback is passed with a separate context pointer and captures nothing, so
                // it reaches the rows through the global, not through e.
                gListeLD.Lignes.push_back(LigneDuDevoirCourantLD());
                return false;
            },
            nullptr);
        e.Reconstruire = true;
    }
    // Runs even when the rows were not refilled, so a change of sort column or of lock state shows
    // without a new walk.
    TrierLignesLD();
}

// Replaces the rows of the displayed list and ignores the extraction flags, keeping any test that
// is not deleted and that the teacher may print. The final sort also trims the selection, so a
// caller that needs the screen's state must save both beforehand, as DevoirsAImprimer does.
void ConstruireListeDevoirsImpression() {
    CurseursLD garde;
    auto& e = gListeLD;
    e.Lignes.clear();
    if (!UniteTableDevoirs().Table()) return;
    DevoirsActualiserExtractionPeriode(AffichagePeriodes);
    // a teacher whose profile shows the other teachers' services prints every test, unless his
    // extended view has the others' data hidden
    const bool tous = ProfesseurConnecte < 2 ||
                      (AutorisationProfVoirServicesAutresProfs(ProfesseurConnecte, false) != 0 &&
                       !(AdministrationEcrans.DrapeauProfesseurConnecte && AdministrationEcrans.DrapeauProfesseurConnecte() &&
                         ReglagesUtilisateur.MasquerDonneesAutresProfesseurs));
    // Carries the decision to the callback through its void pointer; it only has to live until the
    // walk returns.
    struct Etat {
        bool Tous;
    } etat{tous};
    DevoirsParcourirExtraitsParNumero(
        [](void* p) {
            if (DevoirEnCours().Supprime) return false;
            if (!static_cast<Etat*>(p)->Tous && !DevoirEstDuProfesseurConnecte()) return false;
            gListeLD.Lignes.push_back(LigneDuDevoirCourantLD());
            return false;
        },
        &etat);
    TrierLignesLD();
}

// Compares with the first selected test. An empty selection, or a selected test that has no row,
// gives false.
bool SelectionMemeClasseEtGroupe() {
    const auto sel = SelectionLD();
    const LigneListeDevoir* premier = sel.empty() ? nullptr : LigneLD(sel.front());
    if (!premier) return false;
    for (uint32_t d : sel) {
        const LigneListeDevoir* l = LigneLD(d);
        if (!l || l->Classe != premier->Classe || l->Groupe != premier->Groupe) return false;
    }
    return true;
}

namespace {

// Keys are computed once per row before sorting, since each one reads records; doing that inside
// the comparison would repeat the reads many times.
void TrierLignesLD() {
    auto& e = gListeLD;
    for (auto& l : e.Lignes) {
        // Locks may have changed since the row was built, and both the state column's key and its
        // display depend on this value.
        l.Etat = EtatModificationDevoir(l.Devoir);
        l.Cle1 = CleTriDevoir(l, e.Tri1, true);
        l.Cle2 = CleTriDevoir(l, e.Tri2, false);
    }
    std::stable_sort(e.Lignes.begin(), e.Lignes.end(), [](const LigneListeDevoir& a, const LigneListeDevoir& b) {
        if (a.Cle1 != b.Cle1) return a.Cle1 < b.Cle1;
        if (a.Cle2 != b.Cle2) return a.Cle2 < b.Cle2;
        // Test numbers settle the remaining ties, so the same data always comes out in the same
        // order.
        return a.Devoir < b.Devoir;
    });
    LongSet& sel = SelectionDevoirs();
    // Goes backwards because removing a position shifts those after it. Positions start at 1, so
    // the unsigned counter stops at 0 and an empty set skips the loop.
    for (uint32_t i = sel.Nombre; i >= 1; --i)
        if (!LigneLD(sel[i])) LongSetSupprimerPosition(i, sel);
}

} // namespace

// Row numbers start at 1, which leaves 0 to say that the test is not in the list.
int LigneDuDevoir(uint32_t devoir) {
    for (size_t i = 0; i < gListeLD.Lignes.size(); ++i)
        if (gListeLD.Lignes[i].Devoir == devoir) return int(i) + 1;
    return 0;
}

uint32_t CompterDevoirsDansPeriode() {
    uint32_t n = 0;
    if (UniteTableDevoirs().Table())
        ParcourirIndex(UniteTableDevoirs(), 0, [&] { n += DevoirEnCours().EstExtraitPeriode ? 1 : 0; return false; });
    return n;
}

uint32_t CompterDevoirsNonSupprimes() {
    uint32_t n = 0;
    if (UniteTableDevoirs().Table())
        ParcourirIndex(UniteTableDevoirs(), 0, [&] { n += DevoirEnCours().Supprime ? 0 : 1; return false; });
    return n;
}

std::string TitreListeDevoirs() {
    // Three counts follow the label: rows shown, tests in the period, tests not deleted. An ending
    // such as 12 / 40 / 95 means that 12 of the 40 tests in the period are listed.
    return T_LstDevoir("EcnLstDevoirListeDevoirs") + " " + std::to_string(gListeLD.Lignes.size()) + " / " +
           std::to_string(CompterDevoirsDansPeriode()) + " / " + std::to_string(CompterDevoirsNonSupprimes());
}

std::string LibellesPeriodesDevoir(uint32_t devoir, bool principale) {
    std::string t;
    for (uint32_t p : PeriodesDevoirLD(devoir, principale)) {
        if (!t.empty()) t += ", ";
        t += AbregerPeriodeLD(LireLD<Periode>(UnitePeriodes(), p).Nom.Texte());
    }
    return t;
}

// Gives the text of one cell from the row and a fresh copy of the test. Column 16 has no text and,
// like an unknown number, falls to the default case.
std::string TexteCelluleDevoir(const LigneListeDevoir& l, int colonne) {
    const Devoir d = LireLD<Devoir>(UniteTableDevoirs(), l.Devoir);
    switch (colonne) {
    case 0: {
        const Professeur p = LireLD<Professeur>(UniteProfesseurs(), l.Professeur);
        // The first name is cut to 17 bytes to fit the cell; the printout composes its own text
        // with the full name.
        return p.Nom.Texte() + " " + p.Prenom.Texte().substr(0, 17);
    }
    case 1: return l.Classe ? NomClasseLD(l.Classe) : NomGroupeLD(l.Groupe);
    case 2: return LireLD<Matiere>(UniteMatieres(), l.Matiere).Libelle.Texte();
    case 3: return l.SousMatiere ? LireLD<SousMatiere>(UniteSousMatieres(), l.SousMatiere).Libelle.Texte() : "";
    case 4: return DateLD(d.Date);
    case 5: return LibellesPeriodesDevoir(l.Devoir, true);
    case 6: return LibellesPeriodesDevoir(l.Devoir, false);
    // B is an optional test counted as a bonus, N one counted as a mark. A compulsory test leaves
    // the cell empty.
    case 7: return d.Facultatif ? (d.FacultatifCommeBonus ? "B" : "N") : "";
    case 8: return CommentaireDevoir(d);
    case 9: {
        std::string t;
        // BaremeDevoirEnTexte takes no argument and reads the current test, hence the move to the
        // record instead of using the copy d.
        SurEnregistrement(UniteTableDevoirs(), l.Devoir, [&] { t = BaremeDevoirEnTexte(); });
        return t;
    }
    case 10: return NoteEnTexte(d.Moyenne, false, false);
    case 11: return NoteEnTexte(l.Haute, false, false);
    case 12: return NoteEnTexte(l.Basse, false, false);
    case 13: return NoteEnTexte(l.Mediane, false, false);
    case 14: return NoteEnTexte(d.Coefficient, false, false);
    case 15: return (l.Etat & 2) ? T_LstDevoir("EcnLstDevoirCloture") : "";  // the padlock is drawn
    case 17: {
        std::string t;
        SurEnregistrement(UniteTableDevoirs(), l.Devoir, [&] { t = DateCreationDevoirEnTexte(); });
        return t;
    }
    default: return "";
    }
}

// Summarises the selected tests: a field keeps its text only if all of them share it, and the
// average is computed over their averages. Selected tests without a row are skipped.
TotauxDevoirs CalculerTotauxDevoirs() {
    CurseursLD garde;
    TotauxDevoirs t;
    TListeNotes notes;
    bool premier = true;
    // The first test sets the field and a later one with a different text empties it. Subjects A,
    // A, B therefore end as an empty text.
    auto commun = [&](std::string& champ, const std::string& valeur) {
        if (premier) champ = valeur;
        else if (champ != valeur) champ.clear();
    };
    bool groupe = false;
    for (uint32_t devoir : SelectionLD()) {
        const LigneListeDevoir* l = LigneLD(devoir);
        if (!l) continue;
        const Devoir d = LireLD<Devoir>(UniteTableDevoirs(), devoir);
        commun(t.Professeur, TexteCelluleDevoir(*l, 0));
        commun(t.Classe, TexteCelluleDevoir(*l, 1));
        // Taken from the first test alone. That is enough because the result is used only when the
        // class or group name is common to all the tests.
        if (premier) groupe = l->Groupe != 0;
        commun(t.Matiere, TexteCelluleDevoir(*l, 2));
        commun(t.SousMatiere, TexteCelluleDevoir(*l, 3));
        commun(t.Date, TexteCelluleDevoir(*l, 4));
        commun(t.Periodes1, TexteCelluleDevoir(*l, 5));
        commun(t.Periodes2, TexteCelluleDevoir(*l, 6));
        commun(t.Commentaire, CommentaireDevoir(d));
        commun(t.Bareme, std::to_string(NoteUnites(d.Bareme)));
        // The test's scale and its reduction to 20 go along with the average, so tests marked on
        // different scales can be averaged together.
        ListeNotesAjouter(d.Moyenne, 100, false, false, false, d.Bareme, d.RamenerSur20 != 0, notes);
        // Must stay after the last call to commun, which uses it to tell the first test from the
        // following ones.
        premier = false;
    }
    t.Groupe = !t.Classe.empty() && groupe;
    // When no test was counted, the average keeps its starting text instead of being computed from
    // an empty list.
    if (!premier) t.Moyenne = NoteEnTexte(ListeNotesCalculerMoyenne(notes, false, 0, 0, 0, kNoteVingt), false, false);
    return t;
}

std::vector<NoteEleveListe> NotesDuDevoirSelectionne(bool triParNote) {
    std::vector<NoteEleveListe> notes;
    // Marks are listed for a single test only; with none or several selected the result is empty.
    if (SelectionDevoirs().Nombre != 1) return notes;
    CurseursLD garde;
    // CurseursLD does not cover the pupils' marks, so the cursor of this walk is saved separately.
    TPositionSauvee gn(UniteNotesDEleve().Table());
    NotesDEleveParcourirDevoirDonne(
        SelectionDevoirs()[1],
        [](void* p) {
            const NoteDEleve& n = NoteDEleveCourante();
            static_cast<std::vector<NoteEleveListe>*>(p)->push_back({n.Eleve, n.Note});
            return false;
        },
        &notes);
    auto cle = [&](const NoteEleveListe& n) {
        int64_t k = PositionLD(UniteEleves(), n.Eleve, kIndexNomLD);
        // The mark weighs more than the pupil's name position: a raw mark of 1200 at position 35
        // gives 1200035. Marks therefore rise and names order equal ones. A mark that is not
        // numeric keeps the bare position. The 64-bit key leaves room for the product.
        if (triParNote && NoteEstNumerique(n.Note)) k += int64_t(n.Note) * 1000;
        return k;
    };
    std::stable_sort(notes.begin(), notes.end(), [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
    return notes;
}

// ---- The printout's rows

std::vector<LigneListeDevoir> DevoirsAImprimer(SourceImpressionDevoirs source) {
    std::vector<LigneListeDevoir> v;
    switch (source) {
    case SourceImpressionDevoirs::Selection:
        // Walks the rows, not the selection, so the printout follows the order on screen.
        for (const auto& l : gListeLD.Lignes)
            if (uint32_t p = 0; LongSetChercher(l.Devoir, SelectionDevoirs(), p)) v.push_back(l);
        return v;
    case SourceImpressionDevoirs::Extraction: return gListeLD.Lignes;
    case SourceImpressionDevoirs::Tout: {
        // the build trims the selection to its rows: both are given back as they were
        const std::vector<LigneListeDevoir> lignes = gListeLD.Lignes;
        // Copied before the build, because the sort at its end removes from the selection the
        // tests that have no row.
        const std::vector<uint32_t> selection = SelectionLD();
        ConstruireListeDevoirsImpression();
        v = std::move(gListeLD.Lignes);
        gListeLD.Lignes = lignes;
        LongSet& sel = SelectionDevoirs();
        LongSetVider(sel);
        for (uint32_t d : selection) LongSetAjouter(d, sel);
        return v;
    }
    }
    return v;
}

LigneImpressionDevoir LigneImpressionDuDevoir(const LigneListeDevoir& l) {
    // Colours hold red in the low byte and blue in the high one.
    constexpr uint32_t kRougeLD = 0x0000FF, kBleuLD = 0xFF0000;
    CurseursLD garde;
    const Devoir d = LireLD<Devoir>(UniteTableDevoirs(), l.Devoir);
    LigneImpressionDevoir r;
    const Professeur p = LireLD<Professeur>(UniteProfesseurs(), l.Professeur);
    r.Professeur = p.Nom.Texte() + " " + p.Prenom.Texte();
    // Marks the tests of other teachers when a teacher is connected; without one no name is
    // coloured.
    if (ProfesseurConnecte >= 2 && l.Professeur != ProfesseurConnecte) r.CouleurProfesseur = kRougeLD;
    // a class or a group that had no pupil over the year is red
    const CalendrierBase annee = LireCalendrier();
    r.Classe = TexteCelluleDevoir(l, 1);
    // A class with pupils prints in black (0), a group with pupils in blue, so that groups stand
    // out in the shared column.
    if (l.Classe) r.CouleurClasse = CompterElevesDeClasse(l.Classe, annee.PremierJour, annee.DernierJour) > 0 ? 0 : kRougeLD;
    else r.CouleurClasse = GroupeAEleves(l.Groupe, annee.PremierJour, annee.DernierJour) ? kBleuLD : kRougeLD;
    r.Matiere = TexteCelluleDevoir(l, 2);
    r.SousMatiere = TexteCelluleDevoir(l, 3);
    // on paper the year in full, where the list's narrow cell shortens it
    r.Date = DateEnTexteCourt(d.Date);
    r.Periode1 = TexteCelluleDevoir(l, 5);
    r.Periode2 = TexteCelluleDevoir(l, 6);
    if (d.Facultatif) r.Facultatif = T_LstDevoir(d.FacultatifCommeBonus ? "EcnImpNotesListeDesDevoirsBonus" : "EcnImpNotesListeDesDevoirsNote");
    r.Commentaire = CommentaireDevoir(d);
    r.Moyenne = NoteEnTexte(d.Moyenne, false, false);
    r.Haute = NoteEnTexte(l.Haute, false, false);
    r.Basse = NoteEnTexte(l.Basse, false, false);
    r.Mediane = NoteEnTexte(l.Mediane, false, false);
    r.Coefficient = MoyenneEnTexte(d.Coefficient, false);
    // The printed column is narrow, so the translated word is cut to its first five bytes.
    if (l.Etat & 2) r.Etat = T_LstDevoir("EcnLstDevoirCloture").substr(0, 5);
    r.Verrouille = (l.Etat & 1) != 0;
    r.Importe = d.Importe != 0;
    r.DateCreation = TexteCelluleDevoir(l, 17);
    return r;
}

// Shown only to a connected teacher who is not a head teacher.
bool ColonneImporteImpressionDevoirs() { return ProfesseurConnecte >= 2 && !ProfesseurEstProfPrincipal(ProfesseurConnecte); }

// ---- List operations

void SelectionnerTousLesDevoirs() {
    // Selects the displayed rows, not the whole table, so tests left out by the period or the
    // extraction are never picked.
    LongSet& s = SelectionDevoirs();
    LongSetVider(s);
    for (const auto& l : gListeLD.Lignes) LongSetAjouter(l.Devoir, s);
    ActualiserLD();
}

namespace {
// Asks the predicate only about tests that are both in the period and already listed, so it can
// narrow the list but never bring a test back. Tests outside the period keep their flag.
void PoserExtraitListeLD(const std::function<bool(uint32_t devoir)>& valeur) {
    CurseursLD garde;
    ParcourirIndex(UniteTableDevoirs(), 0, [&] {
        if (DevoirEnCours().EstExtraitPeriode && DevoirEnCours().EstExtraitListe)
            ModifierEstExtraitListeDevoir(valeur(NumeroCourant(UniteTableDevoirs())));
        return false;
    });
    gListeLD.Reconstruire = true;
}
bool SelectionneLD(uint32_t devoir) {
    uint32_t p = 0;
    return LongSetChercher(devoir, SelectionDevoirs(), p);
}
} // namespace

void AfficherTousLesDevoirs() {
    {
        CurseursLD garde;
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            // Extraction is undone for the current period only; tests of other periods keep the
            // flag they had.
            if (DevoirEnCours().EstExtraitPeriode) ModifierEstExtraitListeDevoir(true);
            return false;
        });
    }
    gListeLD.Reconstruire = true;
    ActualiserLD();
}

void GarderDevoirsSelectionnes() {
    PoserExtraitListeLD(SelectionneLD);
    ActualiserLD();
}

void RetirerDevoirsSelectionnes() {
    PoserExtraitListeLD([](uint32_t d) { return !SelectionneLD(d); });
    // Emptied only after the pass, since the predicate reads the selection to decide which tests
    // leave.
    LongSetVider(SelectionDevoirs());
    ActualiserLD();
}

// ---- Queries

uint32_t CompterDevoirsSelectionnesNonModifiables() {
    uint32_t n = 0;
    for (uint32_t d : SelectionLD()) n += DevoirModifiable(d) ? 0 : 1;
    return n;
}

uint32_t CompterDevoirsSelectionnesClotures() {
    uint32_t n = 0;
    for (uint32_t d : SelectionLD()) n += ClotureLD(d) ? 1 : 0;
    return n;
}

// Counts the selected tests whose lock would really change to etat: closed tests, tests already in
// that state and tests of other teachers are left out. With etat true it counts those still to be
// locked.
uint32_t CompterDevoirsSelectionnesAVerrouiller(bool etat) {
    uint32_t n = 0;
    for (uint32_t d : SelectionLD()) {
        if (ClotureLD(d) || VerrouilleLD(d) == etat) continue;
        bool sien = ProfesseurConnecte < 2;
        // ProfesseurADevoir asks about the current teacher, so the cursor has to be on the
        // connected one during the call.
        if (!sien) SurEnregistrement(UniteProfesseurs(), ProfesseurConnecte, [&] { sien = ProfesseurADevoir(d); });
        n += sien ? 1 : 0;
    }
    return n;
}

uint32_t CompterDevoirsSelectionnesNonVerrouilles() { return CompterDevoirsSelectionnesAVerrouiller(true); }

// An empty selection passes when entering marks is allowed. One locked test, or one of another
// teacher, is enough to refuse.
bool DevoirsSelectionnesFacultatifModifiables(bool saisieNotesPermise) {
    if (!saisieNotesPermise) return false;
    for (uint32_t d : SelectionLD())
        if (VerrouilleLD(d) || (ProfesseurConnecte >= 2 && !ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(d), ProfesseurConnecte)))
            return false;
    return true;
}

// True when the classes concerned share one GenreNotation. An empty selection gives false.
bool DevoirsSelectionnesMemeGenrePeriode() {
    const auto sel = SelectionLD();
    if (sel.empty()) return false;
    CurseursLD garde;
    // CurseursLD leaves out the groups table, so its position is saved here.
    TPositionSauvee groupes(UniteGroupes().Table());
    std::set<uint8_t> genres;
    for (uint32_t d : sel) {
        const Service s = LireLD<Service>(UniteServices(), ServiceDuDevoirDonne(d));
        const double date = std::floor(LireLD<Devoir>(UniteTableDevoirs(), d).Date);
        // a group's test: the classes its pupils are in on the test's day
        const std::vector<uint32_t> classes = s.Classe ? std::vector<uint32_t>{s.Classe} : ClassesDesElevesDuGroupe(s.Groupe, date, date);
        for (uint32_t c : classes) genres.insert(LireLD<Classe>(UniteClasses(), c).GenreNotation);
        // Two different kinds already settle the answer, which saves reading the remaining tests.
        if (genres.size() > 1) return false;
    }
    return true;
}

// Compares with ProfesseurConnecte directly, without the case of no teacher connected that
// DuProfesseurLD handles. An empty selection gives true.
bool DevoirsSelectionnesDuProfesseurConnecte() {
    for (uint32_t d : SelectionLD())
        if (!ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(d), ProfesseurConnecte)) return false;
    return true;
}

// ---- Commands

namespace {

// The refusal when no selected test may change (True: stop), or the confirmation when only some may
// (True: stop on No).
bool RefuserNonModifiablesLD(const char* unSeul, const char* plusieurs, const char* certains, bool refusAvant) {
    const auto sel = SelectionLD();
    const uint32_t n = CompterDevoirsSelectionnesNonModifiables();
    // Nothing selected also means stop, but without a message.
    if (sel.empty()) return true;
    if (n == sel.size()) {
        if (sel.size() == 1) {
            // A single test that cannot change is reported as locked if the lock bit is set,
            // otherwise as closed. A test in both states is reported as locked.
            const std::string etat = VerrouilleLD(sel[0]) ? T_LstDevoir("TvlLstDevoirDevoirVerrouille") : T_LstDevoir("TvlLstDevoirDevoirCloture");
            MessageLD(refusAvant ? " " + etat + " " + T_LstDevoir(unSeul) : etat + " " + T_LstDevoir(unSeul));
        } else {
            MessageLD(T_LstDevoir(plusieurs));
        }
        return true;
    }
    // With 2 of 5 tests not modifiable the user is asked whether to go on; with 0 of 5 the command
    // continues silently.
    if (n > 0) return !ConfirmerLD(T_LstDevoir(certains));
    return false;
}

std::string NomProfesseurConnecteLD(bool civilite) {
    if (civilite) {
        std::string t;
        SurEnregistrement(UniteProfesseurs(), ProfesseurConnecte, [&] { t = LireCiviliteProfesseurCourant(); });
        return t + " " + NomProfesseurLD(ProfesseurConnecte);
    }
    return FormaterNomPrenomProfesseur(ProfesseurConnecte, false, true);
}

} // namespace

void SupprimerDevoirsSelectionnes() {
    CurseursLD garde;
    const auto sel = SelectionLD();
    if (sel.empty()) return;
    if (RefuserSansSaisieNotes()) return;
    const uint32_t n = CompterDevoirsSelectionnesNonModifiables();
    if (n == sel.size()) {
        if (sel.size() == 1)
            MessageLD(" " + (VerrouilleLD(sel[0]) ? T_LstDevoir("TvlLstDevoirDevoirVerrouille") : T_LstDevoir("TvlLstDevoirDevoirCloture")) + " " +
                      T_LstDevoir("TvlLstDevoirSuppressionImpossible"));
        else
            MessageLD(T_LstDevoir("TvlLstDevoirDevoirsSuppressionImpossible"));
        return;
    }
    // There is one confirmation in either case; only its text says whether some of the tests will
    // be left out.
    if (!ConfirmerLD(T_LstDevoir(n > 0 ? "TvlLstDevoirCertainsDevoirsSuppressionImpossible" : "TvlLstDevoirVoulezVousSupprimer"))) return;
    EnsembleLD ensemble;
    LongSet& aSupprimer = ensemble.S;
    uint32_t comptes = 0;
    for (uint32_t d : sel) {
        // A selected test must still have a row to be deleted, so nothing that is not on screen
        // disappears.
        if (!DevoirModifiable(d) || !LigneLD(d)) continue;
        ++comptes;
        if (DuProfesseurLD(d)) LongSetAjouter(d, aSupprimer);
    }
    // Fewer tests to delete than modifiable ones means that the rest belong to other teachers.
    // With 5 selected, 1 locked and 1 of a colleague, comptes is 4 and the set holds 3, so the
    // message appears.
    if (aSupprimer.Nombre < comptes)
        MessageLD(T_LstDevoir("EcnLstDevoirSeulsLesDevoirsDuProfesseur") + " " + NomProfesseurConnecteLD(false) + " " +
                  T_LstDevoir("EcnLstDevoirSerontSupprimes"));
    SupprimerDevoirsDuTableau(aSupprimer);
    // The deleted numbers must not stay selected, as later commands would look up tests that are
    // gone.
    LongSetVider(SelectionDevoirs());
    gListeLD.Reconstruire = true;
    ActualiserLD();
}

void ModifierCommentaireDevoirsSelectionnes() {
    CurseursLD garde;
    // The selection is tested first, so an empty one ends the command without a refusal message.
    if (SelectionLD().empty() || RefuserSansSaisieNotes()) return;
    if (RefuserNonModifiablesLD("TvlLstDevoirCommentaireNePeutEtreModifie", "TvlLstDevoirAucunCommentaireNePeutEtreModifie",
                                "TvlLstDevoirAucunCommentaireNeSeraModifie", true))
        return;
    const auto sel = SelectionLD();
    bool seulementLesSiens = false;
    if (ProfesseurConnecte >= 2) {
        size_t i = 0;
        // Counts the connected teacher's own tests. None stops the command, some asks for
        // agreement and sets seulementLesSiens, and all goes on without a question.
        for (uint32_t d : sel) i += DuProfesseurLD(d) ? 1 : 0;
        if (i == 0) {
            MessageLD(T_LstDevoir("TvlLstDevoirCommentaireDevoirs") + " " + NomProfesseurConnecteLD(true) + " " + T_LstDevoir("TvlLstDevoirCoeffMofif2"));
            return;
        }
        if (i < sel.size()) {
            if (!ConfirmerLD(T_LstDevoir("TvlLstDevoirCommentairePourProf") + " " + NomProfesseurConnecteLD(true) + " " +
                             T_LstDevoir("TvlLstDevoirCoeffModif") + "\r\n" + T_LstDevoir("TvlLstDevoirConfirmation")))
                return;
            seulementLesSiens = true;
        }
    }
    std::string texte;
    bool premier = true;
    for (uint32_t d : sel) {
        const std::string c = CommentaireLD(d);
        // The dialog opens with the comment the tests share, or empty as soon as two differ.
        if (premier) texte = c;
        else if (texte != c) texte.clear();
        premier = false;
    }
    if (!QuestionsDevoirs.Commentaire(texte)) return;
    // The limit is applied again here because the question can be replaced by one that does not
    // enforce it.
    texte = texte.substr(0, kLongueurCommentaireDevoir);
    for (uint32_t d : sel) {
        // Tests that cannot change were announced by the earlier confirmation and are skipped one
        // by one here.
        if (!DevoirModifiable(d) || (seulementLesSiens && !DuProfesseurLD(d))) continue;
        SurEnregistrement(UniteTableDevoirs(), d, [&] { ModifierCommentaireDevoir(texte); });
    }
    ActualiserLD();
}

void ModifierCoefficientDevoirsSelectionnes() {
    CurseursLD garde;
    if (SelectionLD().empty() || RefuserSansSaisieNotes()) return;
    if (RefuserNonModifiablesLD("TvlLstDevoirLeCoefficientNePeutEtreModifie", "TvlLstDevoirAucunCommentaireNePeutEtreModifie",
                                "TvlLstDevoirCertainsCoeffNePeuventEtreModifie", false))
        return;
    const auto sel = SelectionLD();
    bool seulementLesSiens = false;
    if (ProfesseurConnecte >= 2) {
        size_t i = 0;
        for (uint32_t d : sel) i += DuProfesseurLD(d) ? 1 : 0;
        if (i == 0) {
            MessageLD(T_LstDevoir("EcnLstDevoirCoeffNonSaisissable"));
            return;
        }
        if (i < sel.size()) {
            if (!ConfirmerLD(T_LstDevoir("EcnLstDevoirCoeffPourProf") + "\r\n" + T_LstDevoir("TvlLstDevoirConfirmation"))) return;
            seulementLesSiens = true;
        }
    }
    TNote coefficient = 0;
    bool premier = true;
    for (uint32_t d : sel) {
        const TNote c = LireLD<Devoir>(UniteTableDevoirs(), d).Coefficient;
        if (premier) coefficient = c;
        else if (coefficient != c) coefficient = kNoteUn;
        premier = false;
    }
    if (!QuestionsDevoirs.Coefficient(coefficient)) return;
    for (uint32_t d : sel) {
        if (seulementLesSiens && !DuProfesseurLD(d)) continue;
        SurEnregistrement(UniteTableDevoirs(), d, [&] { ModifierCoefficientDevoir(coefficient); });
    }
    ActualiserLD();
}

void ChangerDateDevoirsSelectionnes() {
    CurseursLD garde;
    const auto sel = SelectionLD();
    if (sel.empty()) return;
    if (RefuserSansSaisieNotes()) return;
    std::vector<uint32_t> changeables;
    // The modifiable tests of the teacher are gathered before any question, so the count announced
    // and the tests written come from the same list.
    for (uint32_t d : sel)
        if (DevoirModifiable(d) && DuProfesseurLD(d)) changeables.push_back(d);
    const size_t k = sel.size() - changeables.size();
    if (changeables.empty()) {
        MessageLD(T_LstDevoir("EcnLstDevoirAucunDevoirModifiable"));
        return;
    }
    // Just one excluded test has its own sentence, while several are announced with their number.
    // With none excluded the date is asked for at once.
    if (k == 1 && !ConfirmerLD(T_LstDevoir("EcnLstDevoirUnDevoirNonModifiable"))) return;
    if (k > 1 && !ConfirmerLD(std::to_string(k) + "  " + T_LstDevoir("EcnLstDevoirxDevoirNonModifiable"))) return;
    const double debut = LireCalendrier().PremierJour;
    // Proposes today, brought back within the 365 days that start at the calendar's first day:
    // with a first day of 45170 the proposal stays between 45170 and 45534. AujourdhuiPeriodes,
    // when set, replaces the system date.
    double date = std::clamp(std::floor(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(QDate(1899, 12, 30).daysTo(QDate::currentDate()))),
                             debut, debut + 364);
    if (!QuestionsDevoirs.Date(date)) return;
    for (uint32_t d : changeables) SurEnregistrement(UniteTableDevoirs(), d, [&] { ModifierDateDevoir(date); });
    ActualiserLD();
}

void VerrouillerDevoirsSelectionnes(bool verrouiller) {
    CurseursLD garde;
    const auto sel = SelectionLD();
    if (sel.empty()) return;
    if (RefuserSansSaisieNotes()) return;
    // The selection is split into four sets with each test in exactly one, so a set as large as
    // the selection means that all the tests are in that case.
    EnsembleLD e1, e2, e3, e4;
    LongSet &clotures = e1.S, &dejaDansEtat = e2.S, &aChanger = e3.S, &autres = e4.S;
    for (uint32_t d : sel) {
        // Closed is tested first: a closed test counts as closed whatever its lock or its teacher.
        if (ClotureLD(d)) LongSetAjouter(d, clotures);
        else if (VerrouilleLD(d) == verrouiller) LongSetAjouter(d, dejaDansEtat);
        else if (DuProfesseurLD(d)) LongSetAjouter(d, aChanger);
        else LongSetAjouter(d, autres);
    }
    const std::string impossible = T_LstDevoir("TvlLstDevoirModificationImpossible") + "\r\n";
    if (aChanger.Nombre == sel.size()) {
        ModifierVerrouillageDevoirsDuTableau(aChanger, verrouiller);
    } else if (clotures.Nombre == sel.size()) {
        // These early returns skip the refresh, since no test has changed.
        return MessageLD(impossible + T_LstDevoir("TvlLstDevoirsTousDansPeriodeClotures"));
    } else if (dejaDansEtat.Nombre == sel.size()) {
        return MessageLD(impossible + T_LstDevoir("TvlLstDevoirTousDansEtatDemande"));
    } else if (autres.Nombre == sel.size()) {
        return MessageLD(impossible + T_LstDevoir("TvlLstDevoirTousSontPasDuService"));
    } else if (aChanger.Nombre == 0) {
        return MessageLD(T_LstDevoir("TvlLstDevoirCertainsOuTousDevoirsSont") + "\r\n" + T_LstDevoir("TvlLstDevoirOuDansEtatDemande") + "\r\n" +
                         T_LstDevoir("TvlLstDevoirPasDeVosServices") + "\r\n" + T_LstDevoir("TvlLstDevoirEtNeSerontpasmodifi\xE9s"));
    } else if (ConfirmerLD(T_LstDevoir("TvlLstDevoirCertainsOuTousDevoirsSont2") + "\r\n" + T_LstDevoir("TvlLstDevoirLesDevoirsClotures"))) {
        // Reached for a mixed selection after agreement. With 1 closed test, 1 already locked and
        // 3 to change, only the 3 in aChanger are passed on.
        ModifierVerrouillageDevoirsDuTableau(aChanger, verrouiller);
    }
    ActualiserLD();
}

void ModifierPeriodeDevoirsSelectionnes(bool principale, uint32_t periode) {
    CurseursLD garde;
    const auto sel = SelectionLD();
    // A main period is required, so 0 is refused for it; for the secondary period 0 is accepted
    // and passed on.
    if (sel.empty() || (principale && periode == 0)) return;
    if (RefuserSansSaisieNotes()) return;
    EnsembleLD ensemble;
    for (uint32_t d : sel)
        if (DevoirModifiable(d) && DuProfesseurLD(d)) LongSetAjouter(d, ensemble.S);
    if (ensemble.S.Nombre < sel.size() &&
        !ConfirmerLD(T_LstDevoir("TvlLstDevoirPeriodeDevoirsPourProf") + " " + (ProfesseurConnecte >= 2 ? NomProfesseurConnecteLD(false) : "") +
                     " " + T_LstDevoir("TvlLstDevoirCoeffModif") + "\r\n" + T_LstDevoir("TvlLstDevoirConfirmation")))
        return;
    // Comes after the question, so a selection with no modifiable test still gets the explanation
    // before the command ends.
    if (ensemble.S.Nombre == 0) return;
    ModifierPeriodeDevoirsDuTableau(ensemble.S, principale, periode);
    gListeLD.Reconstruire = true;
    ActualiserLD();
}

void ModifierFacultatifDevoirsSelectionnes(int ligne) {
    CurseursLD garde;
    if (ligne < 1 || ligne > 3) return;
    if (RefuserSansSaisieNotes()) return;
    ModifierFacultatifDevoirsDuTableau(SelectionDevoirs(), ligne != 1, ligne == 2);
    ActualiserLD();
}

} // namespace tvl
