/*
 * Computes a pupil's raw, weighted and third averages for a service, a list of services,
 * meta-subjects or the whole set, over the selected period or the year. The public functions
 * resolve the pupil and the context, then go down to CalculerService, which answers from kept
 * results or walks a plan: the tests of the gathered services with their settings and marks. Year
 * figures call the period computations back through CalculerAnnee and weight what they return.
 * Kept plans and results live in one shared state, which is checked against the store's change
 * counts before use and trimmed by the record events that SuivreChangementsMoyennes subscribes to.
 * Many helpers read the current record of a table, so cursors are saved before they are moved and
 * put back afterwards.
 */
#include "tables/notes/MoyennesEleves.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "recordstore/ChangementsStockage.h"
#include "recordstore/Stockage.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Only the value 1 is tested for in the computations below: it sends each service to the year
// computation. Other values compute over the selection as a single period.
uint8_t ModeCalculMoyennes = 2;

// Copies the mode and the period display fields on entry; the destructor writes the same ones
// back. A field that a computation changes in the globals has to appear in both places, or its
// change outlives the guard.
GardeContexteCalcul::GardeContexteCalcul()
    : mode_(ModeCalculMoyennes), genreSelection_(AffichagePeriodes.GenreSelection),
      genreAffiche_(AffichagePeriodes.GenreAffiche), periodeAffichee_(AffichagePeriodes.PeriodeAffichee), selection_(AffichagePeriodes.Selection),
      positions_(AffichagePeriodes.Positions) {}

GardeContexteCalcul::~GardeContexteCalcul() {
    ModeCalculMoyennes = mode_;
    AffichagePeriodes.GenreSelection = genreSelection_;
    AffichagePeriodes.GenreAffiche = genreAffiche_;
    AffichagePeriodes.PeriodeAffichee = periodeAffichee_;
    AffichagePeriodes.Selection = selection_;
    AffichagePeriodes.Positions = positions_;
}

// The new context is built whole on a copy of the displayed one, and only then are the two globals
// written. Use GardeContexteCalcul around it when the screens' choice must come back.
void ChoisirPeriodeCalcul(uint8_t mode, uint32_t periode) {
    const ContexteCalcul c = ContexteCalculPeriode(ContexteCalculAffiche(), mode, periode);
    ModeCalculMoyennes = c.Mode;
    AffichagePeriodes = c.Periodes;
}

ContexteCalcul ContexteCalculAffiche() { return {AffichagePeriodes, ModeCalculMoyennes}; }

// The context comes by value, so the caller's own stays as it was and several periods can be
// derived from one base.
ContexteCalcul ContexteCalculPeriode(ContexteCalcul c, uint8_t mode, uint32_t periode) {
    c.Mode = mode;
    c.Periodes.GenreSelection = 2;
    c.Periodes.PeriodeAffichee = periode;
    // Called after the kind and the period are set, so that the selection is worked out from the
    // new values and not from those of the context copied.
    RecalculerSelection(c.Periodes);
    return c;
}

namespace {

constexpr TNote kMoyVide = kNoteSansValeurEncore;

// Gates everything about the third average: harmonised marks are gathered, computed and written
// out only when this holds.
bool TroisiemeActive() { return TroisiemeMoyenne.FormeActive != 0; }

// Every cursor a computation moves, put back when it ends.
class GardeCurseursMoyennes {
public:
    // A table that is not there gives a null pointer and is passed over. The list holds six tables
    // for the six places of gardes_: a table added here needs one more place there.
    GardeCurseursMoyennes() {
        size_t i = 0;
        for (TTableStockage* t : {UniteServices().Table(), UniteTableDevoirs().Table(), UniteNotesDEleve().Table(),
                                  UniteEleves().Table(), UniteClasses().Table(), UniteRelationsPeriodeService().Table()})
            if (t) gardes_[i++].emplace(t);
    }

private:
    std::array<std::optional<TPositionSauvee>, 6> gardes_;
};

// Copies the service while it is current. Callers take a false result as a service that cannot be
// read and skip it or give up.
bool MoyLireService(uint32_t numero, Service& s) {
    return SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
}

uint32_t MoyEleveCourant() { return NumeroCourant(UniteEleves()); }

// The pupil made current for the computations that read the current pupil.
class EleveRendCourant {
public:
    // The position is saved in the initialiser list, before the body moves the cursor; the former
    // pupil is therefore the one that comes back when the object dies.
    explicit EleveRendCourant(uint32_t eleve) : position_(UniteEleves().Table()) {
        if (UniteEleves().Table()) StockageAllerAuRecord(UniteEleves().Table(), eleve);
    }

private:
    TPositionSauvee position_;
};

// A negative coefficient stands for none set and becomes kNoteUn, while zero is kept as a real
// coefficient: -1 gives kNoteUn, 0 gives 0, 200 gives 200.
uint16_t CoefficientValide(int16_t c) { return c >= 0 ? uint16_t(c) : kNoteUn; }

// One row of a service: the services of one (subject, sub-subject, group, teacher).
struct LigneMoyenne {
    // Two gathered services with equal keys share one row, hence one list of marks and one set of
    // settings. ConstruirePlan puts 0 in the second place for a principal service.
    std::tuple<uint32_t, uint32_t, uint32_t, uint32_t> Cle;
    // When set, the row is averaged first and enters the service's average as a single mark
    // weighted by Coefficient; otherwise its marks go in one by one and Coefficient is not used.
    bool ParSousMatiere = false;
    bool SupA10 = false;
    uint16_t Coefficient = kNoteUn;
    uint16_t PoidsMeilleure = kNoteUn;
    uint16_t PoidsPire = kNoteUn;
    uint8_t Arrondi = 0;
};

// The settings of the current service for the selection's period (defaults without link).
void LireReglages(const SelectionPeriode& sel, LigneMoyenne& l) {
    l.ParSousMatiere = TesterMoyenneParSousMatierePeriodeService(sel);
    l.SupA10 = TesterNotesSupA10PeriodeService(sel);
    l.Coefficient = CoefficientValide(RecupererCoefficientPeriodeService(sel));
    l.PoidsMeilleure = CoefficientValide(RecupererCoefficientNoteHautePeriodeService(sel));
    l.PoidsPire = CoefficientValide(RecupererCoefficientNoteBassePeriodeService(sel));
    l.Arrondi = RecupererArrondiPeriodeService(sel);
}

// Puts one code in all three averages, for a result that has no figure to give.
MoyennesTrois Suivi(TNote code) { return {code, code, code}; }

// ---- What a service's averages read once for all its pupils in one context: the services
// gathered with their rows' settings, each one's tests in the walk's order, and each test's marks,
// read the first time a pupil asks for one. A pupil's average is then arithmetic over them.

// What beside the pupil every result depends on.
using CleContexte = std::tuple<uint8_t, uint8_t, uint32_t, uint16_t, double, double, uint8_t, uint32_t, uint8_t, int32_t>;
// (service, teacher, class considered, with sub-services, with attached services, context)
using ClePlan = std::tuple<uint32_t, uint32_t, uint32_t, bool, bool, CleContexte>;

// Builds the part of the key that separates results of different contexts. A context field that
// the computations start to read must be added here and to CleContexte, or a result kept under one
// value would be handed out under another.
CleContexte ContexteMoyennes(const ContexteCalcul& c) {
    const SelectionPeriode& sel = c.Periodes.Selection;
    const uint8_t genre = c.Periodes.GenreAffiche;
    return {c.Mode, sel.Genre, sel.Periode, sel.MotGenre, sel.DateDebut, sel.DateFin, TroisiemeMoyenne.FormeActive,
            c.Periodes.PeriodeAffichee, genre, c.Periodes.Position(genre)};
}

// A bit per pupil record number.
using BitsEleves = std::vector<uint64_t>;

// A number past the end of the vector reads as not set, so the sets need no common size. Pupil 130
// is bit 2 of word 2.
bool BitEleve(const BitsEleves& b, uint32_t eleve) { return eleve / 64 < b.size() && (b[eleve / 64] >> (eleve % 64) & 1); }

// One test of a plan, with the answers about it that do not depend on the pupil. It belongs to one
// plan, whose key holds the context, so these answers hold as long as the plan does.
struct DevoirDuPlan {
    uint32_t Numero = 0;
    // The record as the walk found it, refreshed by DevoirChangeMoyennes. It serves both to
    // compute and to tell which fields a later write changed.
    Devoir Lu{};
    // Set back to false when a mark of the test changes; NoteDuPlan then reads the whole list
    // again at the next request.
    bool NotesLues = false;
    std::vector<std::pair<uint32_t, TNote>> Notes;  // by pupil
    std::map<uint32_t, bool> DansSelection;          // by class considered
    // The pupils of the class last asked for at the test's date, kept by (class, date) below.
    uint32_t ClasseMembres = 0;
    // Points into the shared Membres map, whose nodes do not move when others are added.
    // ToutOublierMoyennes clears the plans and that map together, so the pointer does not outlive
    // its target.
    const BitsEleves* Membres = nullptr;
};

struct ServiceRassemble {
    uint32_t Service = 0;
    // An index into Lignes and not a pointer, since that vector grows while the plan is built.
    // Devoirs below holds indexes for the same reason.
    size_t Ligne = 0;
    std::vector<size_t> Devoirs;  // the plan's tests, in the walk's order
};

// Its address is kept in PlansParDevoir and beside each result in ParEleve, so a plan must stay in
// its map node and not be copied or moved once built.
struct PlanMoyennesService {
    // Stays false when the service cannot be read. Such a plan is kept all the same, and requests
    // that find it get the code without a value.
    bool Lu = false;
    uint32_t Service = 0;
    bool Principal = false;
    std::vector<LigneMoyenne> Lignes;  // their settings, no mark yet
    std::vector<ServiceRassemble> Rassembles;
    std::vector<DevoirDuPlan> Devoirs;
    std::vector<std::pair<uint32_t, size_t>> ParNumero;  // test number -> its place, sorted
    uint8_t Arrondi = 0;
    bool ParSousMatiere = false;
    uint16_t Meilleure = kNoteUn, Pire = kNoteUn;
    uint32_t LienBonus = 0;  // the service's link to the period when it takes bonuses

    DevoirDuPlan* Trouver(uint32_t devoir) {
        // A pair with place 0 sorts before or level with any other pair of the same number, so the
        // search lands on the test's own entry when there is one, else on a greater number or the
        // end.
        const auto it = std::lower_bound(ParNumero.begin(), ParNumero.end(), std::make_pair(devoir, size_t(0)));
        return it != ParNumero.end() && it->first == devoir ? &Devoirs[it->second] : nullptr;
    }
};

// Kept until a change of the records says otherwise: the store's counts of changes tell whether
// every change since was a mark or a test announced to us (those drop only what they touch), or a
// teacher's record of his tests' statistics, which only the third average reads.
struct MoyennesGardees {
    std::map<ClePlan, PlanMoyennesService> Plans;
    // Each result stands beside the plan it came from; a changed mark thus drops only the pupil's
    // results whose plan contains the test.
    std::map<uint32_t, std::map<ClePlan, std::pair<MoyennesTrois, PlanMoyennesService*>>> ParEleve;
    // A mark record may be rewritten for another pupil or test. This remembers whom it was read
    // for, which the record itself can no longer tell after the write.
    std::vector<std::pair<uint32_t, uint32_t>> NotesLues;  // by mark record: its pupil and test when read
    // A typed mark finds the plans of its test here, whatever the number of plans kept.
    std::unordered_map<uint32_t, std::vector<PlanMoyennesService*>> PlansParDevoir;
    std::map<std::pair<uint32_t, double>, BitsEleves> Membres;  // by (class, date)
    // Whether a pupil follows a service: the pupils asked, and those who do, by (service, class, start, end).
    std::map<std::tuple<uint32_t, uint32_t, double, double>, std::pair<BitsEleves, BitsEleves>> Suivis;
    // The store's counts and the tables' births as they stood at the last validation. Only their
    // differences with the present values matter.
    uint64_t Tous = 0, Notes = 0, Devoirs = 0, Professeurs = 0, NaissanceNotes = 0, NaissanceDevoirs = 0, NaissanceProfesseurs = 0;
    // Changes that came through the events since that same validation; they are reset whenever the
    // counts above are taken again.
    uint64_t NotesAnnoncees = 0, DevoirsAnnonces = 0;
    int32_t Base = -1;
    ParametresTroisiemeMoyenne Troisieme{};
};
MoyennesGardees EtatMoyennesGardees;

// Plans, the pointers to them and the sets of members go in one stroke, so no pointer is left to a
// destroyed plan. The counts stay for ValiderMoyennesGardees to renew, and the averages held for a
// living GardeMoyennesEleves are not touched.
void ToutOublierMoyennes() {
    EtatMoyennesGardees.Plans.clear();
    EtatMoyennesGardees.ParEleve.clear();
    EtatMoyennesGardees.NotesLues.clear();
    EtatMoyennesGardees.PlansParDevoir.clear();
    EtatMoyennesGardees.Membres.clear();
    EtatMoyennesGardees.Suivis.clear();
}

void PoserBit(BitsEleves& b, uint32_t eleve) {
    // Grows just enough to hold the bit, with the new words at zero: pupil 130 in an empty set
    // makes it three words long.
    if (eleve / 64 >= b.size()) b.resize(eleve / 64 + 1, 0);
    b[eleve / 64] |= uint64_t(1) << (eleve % 64);
}

// EleveSuitServiceEntreDates, each answer kept while the memberships cannot have changed.
bool EleveSuitServiceGarde(uint32_t eleve, uint32_t service, uint32_t classe, double debut, double fin) {
    // Two sets are needed because a clear bit in the second alone could mean either no or not yet
    // asked. The first set tells the two apart, so a negative answer is kept as well.
    auto& [demandes, suivent] = EtatMoyennesGardees.Suivis[std::make_tuple(service, classe, debut, fin)];
    if (BitEleve(demandes, eleve)) return BitEleve(suivent, eleve);
    const bool suit = EleveSuitServiceEntreDates(eleve, service, classe, debut, fin);
    PoserBit(demandes, eleve);
    if (suit) PoserBit(suivent, eleve);
    return suit;
}

// Gives an empty list for a test that no plan holds, so callers can loop without a check. The
// reference leads into the kept state and dies with ToutOublierMoyennes.
const std::vector<PlanMoyennesService*>& PlansDuDevoir(uint32_t devoir) {
    static const std::vector<PlanMoyennesService*> aucun;
    const auto it = EtatMoyennesGardees.PlansParDevoir.find(devoir);
    return it != EtatMoyennesGardees.PlansParDevoir.end() ? it->second : aucun;
}

// Keeps what is stored only if the announced changes account for every change counted since the
// last validation. It may clear everything, so it has to run before a reference or pointer into
// the kept state is taken.
void ValiderMoyennesGardees() {
    MoyennesGardees& g = EtatMoyennesGardees;
    TTableStockage* notes = UniteNotesDEleve().Table();
    TTableStockage* devoirs = UniteTableDevoirs().Table();
    TTableStockage* professeurs = UniteRelationsProfMetaMatiere().Table();
    const uint64_t tous = StockageChangements(), n = StockageChangementsTable(notes), d = StockageChangementsTable(devoirs);
    const uint64_t p = StockageChangementsTable(professeurs);
    const ParametresTroisiemeMoyenne& t = TroisiemeMoyenne;
    // The total the store may have moved by. With 3 marks and 1 test announced, and 2 writes to
    // the teachers' table while the third average is off, this is 6; a seventh change, in whatever
    // table, makes the totals differ and everything goes. With the third average on, the teachers'
    // writes are not allowed for and have the same effect.
    const uint64_t permis = g.NotesAnnoncees + g.DevoirsAnnonces + (TroisiemeActive() ? 0 : p - g.Professeurs);
    // Exact equality is wanted, not an upper bound: a change announced but not yet counted by the
    // store also fails the test, which costs a new computation but keeps no doubtful result.
    const bool memes = g.Base == int32_t(NumeroBaseCourante) && g.NaissanceNotes == StockageNaissanceTable(notes) &&
                       g.NaissanceDevoirs == StockageNaissanceTable(devoirs) &&
                       g.NaissanceProfesseurs == StockageNaissanceTable(professeurs) && n - g.Notes == g.NotesAnnoncees &&
                       d - g.Devoirs == g.DevoirsAnnonces && tous - g.Tous == permis &&
                       g.Troisieme.Reglage == t.Reglage && g.Troisieme.FormeActive == t.FormeActive &&
                       g.Troisieme.SeuilDessus == t.SeuilDessus && g.Troisieme.SeuilDessous == t.SeuilDessous;
    if (!memes) ToutOublierMoyennes();
    // Whether or not anything was dropped, the present state becomes the new starting point, and
    // the announcements counted up to here are used up.
    g.Base = int32_t(NumeroBaseCourante);
    g.NaissanceNotes = StockageNaissanceTable(notes);
    g.NaissanceDevoirs = StockageNaissanceTable(devoirs);
    g.NaissanceProfesseurs = StockageNaissanceTable(professeurs);
    g.Professeurs = p;
    g.Tous = tous;
    g.Notes = n;
    g.Devoirs = d;
    g.NotesAnnoncees = g.DevoirsAnnonces = 0;
    g.Troisieme = t;
}

// A mark of the pupil in the test changed: the tests' marks read again, his averages that walked it
// computed again.
void OublierNoteMoyennes(uint32_t eleve, uint32_t devoir) {
    // The list of marks belongs to the test and serves all pupils, so it is dropped in each plan
    // that holds the test, whoever the pupil is. The plans themselves stay, since their tests and
    // settings have not changed.
    for (PlanMoyennesService* plan : PlansDuDevoir(devoir))
        if (DevoirDuPlan* d = plan->Trouver(devoir)) {
            d->NotesLues = false;
            d->Notes.clear();
        }
    const auto e = EtatMoyennesGardees.ParEleve.find(eleve);
    if (e == EtatMoyennesGardees.ParEleve.end()) return;
    // Erasing gives the next iterator, so the loop steps forward by itself only when the entry is
    // kept. Other pupils' results are left, as this mark does not enter them.
    for (auto it = e->second.begin(); it != e->second.end();)
        it = it->second.second->Trouver(devoir) ? e->second.erase(it) : std::next(it);
}

void NoteChangeeMoyennes(uint32_t numero) {
    // Counted before anything can return early: the store counts the write whatever is done about
    // it here, and the two have to agree at the next validation.
    ++EtatMoyennesGardees.NotesAnnoncees;
    NoteDEleve r{};
    // Without the record neither the pupil nor the test is known, so nothing narrower than a full
    // clearing would do.
    if (!StockageLireRecord(UniteNotesDEleve().Table(), numero, &r, sizeof r)) {
        ToutOublierMoyennes();
        return;
    }
    OublierNoteMoyennes(r.Eleve, r.Devoir);
    // Its pupil or test may have changed too: what was read under the former ones goes as well.
    if (numero < EtatMoyennesGardees.NotesLues.size()) {
        // If a mark of test 51 passes from pupil 7 to pupil 9, the call above drops the results of
        // 9 and this one those of 7. The pair is copied, not referenced.
        const auto [eleve, devoir] = EtatMoyennesGardees.NotesLues[numero];
        if (eleve != r.Eleve || devoir != r.Devoir) OublierNoteMoyennes(eleve, devoir);
    }
}

// A test rewritten: nothing is kept when a field the averages read changed (its statistics count
// only for the third average); a test no plan walked may have been left out of the walks.
void DevoirChangeMoyennes(uint32_t numero) {
    ++EtatMoyennesGardees.DevoirsAnnonces;
    Devoir r{};
    bool trouve = false;
    if (StockageLireRecord(UniteTableDevoirs().Table(), numero, &r, sizeof r))
        for (PlanMoyennesService* plan : PlansDuDevoir(numero)) {
            // One test can be in several plans, each with its own copy, so the comparison and the
            // refresh are made plan by plan.
            DevoirDuPlan* d = plan->Trouver(numero);
            if (!d) continue;
            trouve = true;
            const Devoir& a = d->Lu;
            // The fields that decide whether a mark counts, for which service, and with what
            // weight and scale. A field of the test that the averages come to read has to be added
            // to this comparison.
            const bool memes = a.Service == r.Service && a.Date == r.Date && a.Coefficient == r.Coefficient &&
                               a.Supprime == r.Supprime && a.Facultatif == r.Facultatif &&
                               a.FacultatifCommeBonus == r.FacultatifCommeBonus && a.Bareme == r.Bareme &&
                               a.RamenerSur20 == r.RamenerSur20;
            const bool statistiques =
                a.Moyenne == r.Moyenne && a.EcartSuperieur == r.EcartSuperieur && a.EcartInferieur == r.EcartInferieur;
            if (!memes || (!statistiques && TroisiemeActive())) {
                // The return has to follow at once: the loop runs over a list that the clearing
                // has just destroyed.
                ToutOublierMoyennes();
                return;
            }
            // Taking the new record keeps the next comparison against the latest state, and
            // refreshes the statistics even when they were not worth a clearing.
            d->Lu = r;
        }
    // Also reached when the record could not be read. A test that no plan holds may now belong to
    // a service already walked, and nothing tells which plans would need it.
    if (!trouve) ToutOublierMoyennes();
}

// What the walk's callback needs, passed through its untyped pointer. Rassemble points to the last
// element of a growing vector, so one of these serves a single walk, before the next service is
// added.
struct MarcheDuPlan {
    const ContexteCalcul* Contexte;
    PlanMoyennesService* Plan;
    ServiceRassemble* Rassemble;
    std::map<uint32_t, size_t>* Places;
    uint32_t Classe;
};

bool RappelDevoirDuPlan(void* donnees) {
    auto& m = *static_cast<MarcheDuPlan*>(donnees);
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    // The place offered is the next free one and is used only if the test is new. When two
    // gathered services share test 51, the first walk gives it place 0 and the second finds 0
    // again: both lists point to the same entry, and its marks are read once.
    const auto [place, nouveau] = m.Places->emplace(devoir, m.Plan->Devoirs.size());
    if (nouveau) {
        m.Plan->Devoirs.emplace_back();
        m.Plan->Devoirs.back().Numero = devoir;
        m.Plan->Devoirs.back().Lu = DevoirEnCours();
    }
    // Taken only after the possible insertion above, which may move the vector's elements.
    DevoirDuPlan& d = m.Plan->Devoirs[place->second];
    // With the class given, whether the test lies in the selection is asked while it is current.
    if (m.Classe != 0 && !d.DansSelection.count(m.Classe)) {
        uint32_t classe = m.Classe;
        d.DansSelection[m.Classe] = TesterDevoirDansPeriodeSelectionnee(m.Contexte->Periodes, &classe);
    }
    m.Rassemble->Devoirs.push_back(place->second);
    return false;
}

// Gathers the services, groups them in rows, walks their tests, then reads the asked service's own
// settings. No pupil's mark is read here. The plan must already stand in its final place, because
// its address is recorded.
void ConstruirePlan(const ContexteCalcul& c, PlanMoyennesService& p, uint32_t service, uint32_t professeur, uint32_t classe, bool avecSous, bool avecRattaches) {
    Service s{};
    // Leaves Lu at false, which the caller checks before it computes.
    if (!MoyLireService(service, s)) return;
    p.Lu = true;
    p.Service = service;
    p.Principal = s.Principal;
    // A set, so a service reached by two ways is walked once. It also fixes the order by rising
    // number, which decides which of two services sharing a test gets it first.
    std::set<uint32_t> rassembles{service};
    const auto ajouterSous = [&](uint32_t n) {
        for (uint32_t sous : ServicesParcourus(n, ServiceParcourirSousServices)) rassembles.insert(sous);
    };
    if (avecSous) ajouterSous(service);
    if (avecRattaches)
        for (uint32_t r : ServicesParcourus(service, ServiceParcourirRattaches)) {
            rassembles.insert(r);
            ajouterSous(r);
        }
    std::map<uint32_t, size_t> places;
    for (uint32_t x : rassembles) {
        Service sx{};
        if (!MoyLireService(x, sx)) continue;
        // The filter applies to the asked service as much as to its sub-services and attached
        // ones; a plan may therefore end up with no row at all.
        if (professeur != 0 && sx.Professeur != professeur) continue;
        SurEnregistrement(UniteServices(), x, [&] {
            // For a principal service the sub-subject is put at 0, so the key does not depend on
            // what its Matiere field holds.
            const auto cle = std::make_tuple(ServiceDonnerMatiere(), sx.Principal ? 0u : sx.Matiere, sx.Groupe, sx.Professeur);
            auto it = std::find_if(p.Lignes.begin(), p.Lignes.end(), [&](const LigneMoyenne& l) { return l.Cle == cle; });
            if (it == p.Lignes.end()) {
                p.Lignes.emplace_back();
                it = p.Lignes.end() - 1;
                it->Cle = cle;
                // Settings come from the first service that opens the row; later ones with the
                // same key only add their tests to it.
                LireReglages(c.Periodes.Selection, *it);
            }
            p.Rassembles.push_back({x, size_t(it - p.Lignes.begin()), {}});
            MarcheDuPlan m{&c, &p, &p.Rassembles.back(), &places, classe};
            PourChaqueDevoirDuService(RappelDevoirDuPlan, &m, false, false, false, false, nullptr, nullptr);
        });
    }
    // The map is run through in rising order of test number, so ParNumero comes out sorted, as
    // Trouver's binary search requires, without a sort.
    for (const auto& [numero, place] : places) {
        p.ParNumero.emplace_back(numero, place);
        EtatMoyennesGardees.PlansParDevoir[numero].push_back(&p);
    }
    // The asked service's own settings, used on the rows once merged. They are distinct from the
    // settings of each row, read above.
    SurEnregistrement(UniteServices(), service, [&] {
        p.Arrondi = RecupererArrondiPeriodeService(c.Periodes.Selection);
        p.ParSousMatiere = TesterMoyenneParSousMatierePeriodeService(c.Periodes.Selection);
        p.Meilleure = CoefficientValide(RecupererCoefficientNoteHautePeriodeService(c.Periodes.Selection));
        p.Pire = CoefficientValide(RecupererCoefficientNoteBassePeriodeService(c.Periodes.Selection));
    });
    const SelectionPeriode& sel = c.Periodes.Selection;
    // Stays at 0 without a kind or a period in the selection; MoyennesDesLignes makes the same
    // test before it asks for the pupil's points.
    if (sel.Genre != 0 && sel.Periode != 0) p.LienBonus = LienBonusService(service, sel.Periode);
}

// Whether the pupil was in the class on the test's date: the class's pupils at that date read once.
bool EleveDansClasseAuDevoir(DevoirDuPlan& d, uint32_t classe, uint32_t eleve) {
    // The last class asked for is remembered on the test itself, so a walk over the pupils of one
    // class searches the map once per test and not once per pupil.
    if (d.Membres == nullptr || d.ClasseMembres != classe) {
        auto& membres = EtatMoyennesGardees.Membres;
        // Keyed by date and not by test, so that tests held on the same date share one reading of
        // the class.
        const auto cle = std::make_pair(classe, d.Lu.Date);
        auto it = membres.find(cle);
        if (it == membres.end()) {
            BitsEleves bits;
            for (uint32_t e : ElevesDeClasseEntreDates(classe, d.Lu.Date, d.Lu.Date)) PoserBit(bits, e);
            it = membres.emplace(cle, std::move(bits)).first;
        }
        d.ClasseMembres = classe;
        d.Membres = &it->second;
    }
    return BitEleve(*d.Membres, eleve);
}

// Empty again, its room kept: what it held is cleared, as in a list just made.
void RemettreAZero(TListeNotes& l) {
    // A capacity of zero marks a list never initialised: there is nothing to clear, and its arrays
    // have yet to be set up.
    if (l.Capacite == 0) {
        ListeNotesInitialiser(l);
        return;
    }
    // Clears only the first Nombre places, the ones that were filled, which keeps the cost down to
    // what was used. Nombre itself must therefore be reset after this and not before.
    const auto effacer = [&](auto& v) { std::fill(v.begin(), v.begin() + l.Nombre, 0); };
    effacer(l.Notes);
    effacer(l.Coefficients);
    effacer(l.Bonus);
    effacer(l.Optionnelles);
    effacer(l.SurMoitie);
    effacer(l.Baremes);
    effacer(l.RameneesSur20);
    l.Nombre = l.NombreNormales = l.NombreBonus = l.NombreOptionnelles = l.NombreAutresBaremes = 0;
}

// Three empty lists lent for one call, given back when it ends; one set by depth, since the year's
// computation can call itself through the general average. Each caller its own kind, so that the
// year's list handed out grows as a list just made would.
template <int Genre>
class ListesPretees {
public:
    ListesPretees() {
        // A general average over a single whole year goes from CalculerAnnee to the services and
        // back into CalculerAnnee. The outer call holds set 0, so the inner one must get set 1,
        // added here the first time that depth is reached.
        if (profondeur_ == reserve_.size()) reserve_.emplace_back();
        listes_ = &reserve_[profondeur_++];
        // Cleared when lent and not when given back, so a caller may leave whatever it likes in
        // them.
        for (TListeNotes& l : *listes_) RemettreAZero(l);
    }
    ~ListesPretees() { --profondeur_; }
    ListesPretees(const ListesPretees&) = delete;
    ListesPretees& operator=(const ListesPretees&) = delete;
    TListeNotes& R() { return (*listes_)[0]; }
    TListeNotes& W() { return (*listes_)[1]; }
    TListeNotes& H() { return (*listes_)[2]; }

private:
    // A deque, because adding a set at its end leaves the existing ones in place; outer calls
    // still hold references to theirs.
    static inline thread_local std::deque<std::array<TListeNotes, 3>> reserve_;
    static inline thread_local size_t profondeur_ = 0;
    std::array<TListeNotes, 3>* listes_;
};

bool DevoirDansSelectionDuPlan(const ContexteCalcul& contexte, DevoirDuPlan& d, uint32_t classe) {
    // Already answered during the plan's walk when a class was given. With class 0 the class
    // depends on the pupil, and the first pupil of each class brings the question here.
    const auto it = d.DansSelection.find(classe);
    if (it != d.DansSelection.end()) return it->second;
    TTableStockage* devoirs = UniteTableDevoirs().Table();
    // The selection test reads the current test record, so the cursor is moved to it and then put
    // back.
    TPositionSauvee position(devoirs);
    if (devoirs) StockageAllerAuRecord(devoirs, d.Numero);
    uint32_t c = classe;
    return d.DansSelection[classe] = TesterDevoirDansPeriodeSelectionnee(contexte.Periodes, &c);
}

bool RappelNoteDuPlan(void* donnees) {
    const NoteDEleve& n = NoteDEleveCourante();
    static_cast<DevoirDuPlan*>(donnees)->Notes.emplace_back(n.Eleve, n.Note);
    const uint32_t numero = NumeroCourant(UniteNotesDEleve());
    // Grows with 1024 places to spare, so that rising record numbers do not each cause a resize:
    // record 5000 makes room for 6024. Places not yet filled hold (0, 0).
    if (numero >= EtatMoyennesGardees.NotesLues.size()) EtatMoyennesGardees.NotesLues.resize(size_t(numero) + 1024);
    // Lets NoteChangeeMoyennes find the former pupil and test if this record is later rewritten
    // for others.
    EtatMoyennesGardees.NotesLues[numero] = {n.Eleve, n.Devoir};
    return false;
}

bool NoteDuPlan(DevoirDuPlan& d, uint32_t eleve, TNote& note) {
    // All the marks of the test are read at the first request, whoever the pupil is; later pupils
    // only search the sorted list.
    if (!d.NotesLues) {
        TPositionSauvee position(UniteNotesDEleve().Table());
        d.Notes.clear();
        NotesDEleveParcourirDevoirDonne(d.Numero, RappelNoteDuPlan, &d);
        std::sort(d.Notes.begin(), d.Notes.end());
        d.NotesLues = true;
    }
    const auto it = std::lower_bound(d.Notes.begin(), d.Notes.end(), std::make_pair(eleve, TNote(0)));
    // The search may stop on another pupil's mark, hence the second check. When the answer is
    // false, note is left as it was.
    if (it == d.Notes.end() || it->first != eleve) return false;
    note = it->second;
    return true;
}

// A pupil's marks and harmonised marks in one row of a plan, during a walk.
struct ListesDeLigne {
    TListeNotes Notes, Harmonisees;
};

// What the walks of the plans lend their pupils, kept from one walk to the next so that a walk
// allocates nothing once the lists have grown: by pupil walked, his rows' lists, then the tests he
// has seen and whether he follows the service gathered at hand.
struct TravailDesMarches {
    // Indexed by the pupil's rank in the walk, then by row. It never shrinks, so entries beyond
    // the present walk's pupils may hold old marks and must not be read.
    std::vector<std::vector<ListesDeLigne>> Eleves;
    // Vus is a flat table of pupils by tests: with 3 tests, pupil 2 and test 1 are at 2 * 3 + 1 =
    // 7.
    std::vector<char> Vus, Suit;
    TListeNotes R, W, H;
};
// Shared by all walks, so one walk must not start another before it ends: both would write in the
// same lists.
TravailDesMarches TravailMarches;

// One pupil's averages from his rows' lists.
MoyennesTrois MoyennesDesLignes(const SelectionPeriode& sel, const PlanMoyennesService& p, uint32_t eleve,
                                std::vector<ListesDeLigne>& listes) {
    TListeNotes &r = TravailMarches.R, &w = TravailMarches.W, &h = TravailMarches.H;
    RemettreAZero(r);
    RemettreAZero(w);
    RemettreAZero(h);
    for (size_t i = 0; i < p.Lignes.size(); ++i) {
        const LigneMoyenne& l = p.Lignes[i];
        const ListesDeLigne& notes = listes[i];
        if (l.ParSousMatiere) {
            // The raw average ignores the weights of the best and worst marks and the rounding;
            // the two others take the row's own.
            const TNote brute = ListeNotesCalculerMoyenne(notes.Notes, false, kNoteUn, kNoteUn, 0, kNoteVingt);
            const TNote ponderee = ListeNotesCalculerMoyenne(notes.Notes, true, l.PoidsMeilleure, l.PoidsPire, l.Arrondi, kNoteVingt);
            const TNote troisieme =
                ListeNotesCalculerMoyenne(notes.Harmonisees, true, l.PoidsMeilleure, l.PoidsPire, l.Arrondi, kNoteVingt);
            // The raw figure enters with a coefficient of one whatever the row's, while the
            // weighted and third ones carry the row's coefficient.
            ListeNotesAjouter(brute, kNoteUn, false, false, false, kNoteVingt, false, r);
            ListeNotesAjouter(ponderee, l.Coefficient, false, false, false, kNoteVingt, false, w);
            ListeNotesAjouter(troisieme, l.Coefficient, false, false, false, kNoteVingt, false, h);
        } else {
            // Here the row's marks join the common lists as they are, so a row with many marks
            // weighs more than one with few.
            ListeNotesFiltrer(notes.Notes, r, true, false, false, false, false);
            ListeNotesFiltrer(notes.Notes, w, true, false, false, false, false);
            ListeNotesFiltrer(notes.Harmonisees, h, true, false, false, false, false);
        }
    }

    TNote points = 0;
    if (sel.Genre != 0 && sel.Periode != 0)
        points = TNote(BonusEleveLien(eleve, p.LienBonus));
    // Has to come before the average is taken. With averages by sub-subject, the weights of best
    // and worst were already applied within each row, so they are not applied again to the row
    // averages.
    if (p.Principal && !p.ParSousMatiere) ListeNotesPonderer(w, p.Meilleure, p.Pire);

    MoyennesTrois m;
    m.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Ponderee = ListeNotesCalculerMoyenne(w, true, kNoteUn, kNoteUn, p.Arrondi, kNoteVingt);
    if (TroisiemeActive()) m.Troisieme = ListeNotesCalculerMoyenne(h, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    // The points are added after the rounding, and to the weighted average alone. Zero and the
    // code without a value both mean that there is nothing to add.
    if (points != 0 && points != TNote(kMoyVide)) m.Ponderee = NoteAjouterPoints(m.Ponderee, points);
    return m;
}

// The averages over the plan of the pupils given, who follow its service, in one walk of its tests,
// in the pupils' order: a test counts for a pupil when it lies in the selection for the class
// considered, he was in that class on its date and has a mark in it. A test that two gathered
// services share counts once, in the first of them the pupil follows.
std::vector<MoyennesTrois> CalculerSurPlan(const ContexteCalcul& contexte, PlanMoyennesService& p,
                                          const std::vector<uint32_t>& eleves, uint32_t classe) {
    const SelectionPeriode& sel = contexte.Periodes.Selection;
    TravailDesMarches& t = TravailMarches;
    const size_t n = eleves.size(), devoirs = p.Devoirs.size();
    if (t.Eleves.size() < n) t.Eleves.resize(n);
    for (size_t k = 0; k < n; ++k) {
        // The rows differ from one plan to another, so the lists are fitted to this plan and
        // cleared before the walk, whatever an earlier one left.
        t.Eleves[k].resize(p.Lignes.size());
        for (ListesDeLigne& l : t.Eleves[k]) {
            RemettreAZero(l.Notes);
            RemettreAZero(l.Harmonisees);
        }
    }
    t.Vus.assign(n * devoirs, 0);
    t.Suit.assign(n, 0);
    for (const ServiceRassemble& x : p.Rassembles) {
        const LigneMoyenne& reglages = p.Lignes[x.Ligne];
        for (size_t k = 0; k < n; ++k) {
            // Settled once per service and pupil, before its tests are run through, so that the
            // inner loops have only a flag to read.
            t.Suit[k] = EleveSuitServiceGarde(eleves[k], x.Service, classe, sel.DateDebut, sel.DateFin);
            if (t.Suit[k]) continue;
            ListesDeLigne& l = t.Eleves[k][x.Ligne];
            // A pupil who does not follow this service gets a code without a value in its row, so
            // that the row is not an empty list when it is averaged.
            ListeNotesAjouter(kNoteSansValeurEncore, kNoteUn, false, false, false, kNoteVingt, false, l.Notes);
            ListeNotesAjouter(kNoteSansValeurEncore, kNoteUn, false, false, false, kNoteVingt, false, l.Harmonisees);
        }
        for (size_t i : x.Devoirs) {
            DevoirDuPlan& dp = p.Devoirs[i];
            const Devoir& d = dp.Lu;
            // An optional test is either optional proper or a bonus, never both; a compulsory one
            // is neither.
            const bool optionnelle = d.Facultatif && !d.FacultatifCommeBonus;
            const bool bonus = d.Facultatif && d.FacultatifCommeBonus;
            // A scale of 0 means none was given and is read as twenty.
            const TNote bareme = d.Bareme != 0 ? d.Bareme : kNoteVingt;
            for (size_t k = 0; k < n; ++k) {
                if (!t.Suit[k] || t.Vus[k * devoirs + i]) continue;
                // Marked before the checks on class, selection and mark. If services 3 and 8 share
                // a test and the pupil follows both, it is settled under 3 even when he has no
                // mark in it, and 8 does not look at it again.
                t.Vus[k * devoirs + i] = 1;
                const uint32_t eleve = eleves[k];
                // Without a class given, the pupil's class on the test's own date is used, so a
                // pupil who changed class is judged by the right one for each test. A result of 0
                // leaves the test out.
                const uint32_t c = classe != 0 ? classe : LireClasseEleveALaDate(eleve, d.Date);
                if (c == 0 || !DevoirDansSelectionDuPlan(contexte, dp, c)) continue;
                if (!EleveDansClasseAuDevoir(dp, c, eleve)) continue;
                TNote note;
                if (!NoteDuPlan(dp, eleve, note)) continue;
                ListesDeLigne& l = t.Eleves[k][x.Ligne];
                ListeNotesAjouter(note, d.Coefficient, optionnelle, bonus, reglages.SupA10, bareme, d.RamenerSur20 != 0, l.Notes);
                if (TroisiemeActive()) {
                    // Uses the statistics held in the plan, which is why DevoirChangeMoyennes
                    // watches them while the third average is active.
                    const StatistiquesDevoir s{d.Moyenne, d.EcartSuperieur, d.EcartInferieur};
                    ListeNotesAjouter(NoteHarmoniserSelonRelationsProf(dp.Numero, s, note), d.Coefficient, optionnelle, bonus,
                                      reglages.SupA10, bareme, d.RamenerSur20 != 0, l.Harmonisees);
                }
            }
        }
    }
    std::vector<MoyennesTrois> moyennes;
    moyennes.reserve(n);
    for (size_t k = 0; k < n; ++k) moyennes.push_back(MoyennesDesLignes(sel, p, eleves[k], t.Eleves[k]));
    return moyennes;
}

// What a living GardeMoyennesEleves gave, by pupil and the rest of the key.
std::unique_ptr<std::map<std::pair<uint32_t, ClePlan>, MoyennesTrois>> MoyennesDeLaPortee;

MoyennesTrois CalculerServiceGarde(const ContexteCalcul& c, uint32_t eleve, const ClePlan& cle, uint32_t service,
                                   uint32_t professeur, uint32_t classe, bool avecSous, bool avecRattaches);

// The averages of the pupil in one service for the calculation period.
MoyennesTrois CalculerService(const ContexteCalcul& c, uint32_t eleve, uint32_t service, uint32_t professeur, uint32_t classe,
                              bool avecSous, bool avecRattaches) {
    const ClePlan cle{service, professeur, classe, avecSous, avecRattaches, ContexteMoyennes(c)};
    // With a living guard its own results come first, without validation: within the guard's life
    // a pupil's figure stays the one first given, even if records are written in between.
    // Otherwise the request goes to the validated results.
    if (!MoyennesDeLaPortee) return CalculerServiceGarde(c, eleve, cle, service, professeur, classe, avecSous, avecRattaches);
    const auto it = MoyennesDeLaPortee->find({eleve, cle});
    if (it != MoyennesDeLaPortee->end()) return it->second;
    const MoyennesTrois m = CalculerServiceGarde(c, eleve, cle, service, professeur, classe, avecSous, avecRattaches);
    MoyennesDeLaPortee->emplace(std::make_pair(eleve, cle), m);
    return m;
}

MoyennesTrois CalculerServiceGarde(const ContexteCalcul& c, uint32_t eleve, const ClePlan& cle, uint32_t service,
                                   uint32_t professeur, uint32_t classe, bool avecSous, bool avecRattaches) {
    ValiderMoyennesGardees();
    // This reference stays good while other pupils are added further down, since a std::map does
    // not move its nodes.
    auto& gardees = EtatMoyennesGardees.ParEleve[eleve];
    const auto it = gardees.find(cle);
    if (it != gardees.end()) return it->second.first;
    const SelectionPeriode& sel = c.Periodes.Selection;
    // Returned without entering the pupil's results; the answer about his following the service is
    // itself kept, so asking again costs little.
    if (!EleveSuitServiceGarde(eleve, service, classe, sel.DateDebut, sel.DateFin)) return Suivi(kNoteSansValeurEncore);
    GardeCurseursMoyennes curseurs;
    EleveRendCourant courant(eleve);
    std::vector<uint32_t> eleves{eleve};
    auto plan = EtatMoyennesGardees.Plans.find(cle);
    if (plan == EtatMoyennesGardees.Plans.end()) {
        // Inserted before it is built, because ConstruirePlan records the plan's address and that
        // must be its final one in the map.
        plan = EtatMoyennesGardees.Plans.emplace(cle, PlanMoyennesService{}).first;
        ConstruirePlan(c, plan->second, service, professeur, classe, avecSous, avecRattaches);
        // The class's figures, a table or a report card ask the class's every pupil next: a new
        // plan is walked once for all those who follow the service, each then finding his own.
        if (classe != 0)
            for (uint32_t e : ElevesDeClasseEntreDates(classe, sel.DateDebut, sel.DateFin))
                if (e != eleve && EleveSuitServiceGarde(e, service, classe, sel.DateDebut, sel.DateFin)) eleves.push_back(e);
    }
    if (!plan->second.Lu) return Suivi(kNoteSansValeurEncore);
    const std::vector<MoyennesTrois> m = CalculerSurPlan(c, plan->second, eleves, classe);
    // Kept for the others as if each had asked now; a living GardeMoyennesEleves keeps them too,
    // since a caller's own writes between two pupils (a table's rows) drop what is kept here.
    for (size_t k = 1; k < eleves.size(); ++k) {
        EtatMoyennesGardees.ParEleve[eleves[k]].emplace(cle, std::make_pair(m[k], &plan->second));
        if (MoyennesDeLaPortee) MoyennesDeLaPortee->emplace(std::make_pair(eleves[k], cle), m[k]);
    }
    gardees.emplace(cle, std::make_pair(m.front(), &plan->second));
    return m.front();
}
// The class whose period coefficients and roundings apply: the one given, else the pupil's over
// the selection.
uint32_t ClasseDeReference(const ContexteCalcul& c, uint32_t eleve, uint32_t classe) {
    if (classe != 0) return classe;
    const SelectionPeriode& sel = c.Periodes.Selection;
    return LireClasseEleveEntreDates(eleve, sel.DateDebut, sel.DateFin);
}

// The year from the period averages, each weighted by the class's period coefficient.
MoyennesTrois CalculerAnnee(const ContexteCalcul& contexte, uint32_t eleve, uint32_t classe, bool deuxTrimestres, bool generale,
                            uint8_t arrondiService, TListeNotes* liste,
                            const std::function<MoyennesTrois(const ContexteCalcul&)>& periode) {
    ContexteCalcul k = contexte;
    const uint8_t genre = GenrePeriodesCalcul(k, ClasseDeReference(k, eleve, classe));
    struct Pas {
        uint32_t Periode;
        int32_t Position;
    };
    std::vector<Pas> pas;
    // Pairs of period number and display position: kind 1 has periods 1 to 3 and kind 2 has 4 and
    // 5. Any other kind leaves the list empty, and the year is then computed in one piece.
    if (genre == 1) pas = {{1, 2}, {2, 3}, {3, 4}};
    else if (genre == 2) pas = {{4, 2}, {5, 3}};
    if (deuxTrimestres) {
        // Two terms only make sense for kind 1; otherwise the result is a default one and liste is
        // not filled.
        if (genre != 1) return {};
        pas.resize(2);
    }
    ListesPretees<0> listes;
    TListeNotes &r = listes.R(), &w = listes.W(), &h = listes.H();
    const auto ajouter = [&](const MoyennesTrois& m, uint16_t coefficient) {
        ListeNotesAjouter(m.Brute, coefficient, false, false, false, kNoteVingt, false, r);
        ListeNotesAjouter(m.Ponderee, coefficient, false, false, false, kNoteVingt, false, w);
        ListeNotesAjouter(m.Troisieme, coefficient, false, false, false, kNoteVingt, false, h);
    };
    uint32_t reference = classe;
    if (pas.empty()) {
        k = ContexteCalculPeriode(k, 1, kPeriodeAnnee);
        // Set after the context is derived, since the selection has just been recalculated and
        // must carry the year as its period.
        k.Periodes.Selection.Periode = kPeriodeAnnee;
        reference = ClasseDeReference(k, eleve, classe);
        ajouter(periode(k), kNoteUn);
    } else {
        for (const Pas& p : pas) {
            // Set before the context is derived, so that the recalculated selection takes this
            // position into account.
            k.Periodes.Position(genre) = p.Position;
            // Mode 2 matters: with mode 1 the general average would send each service back to the
            // year, and every period would be computed as a whole year.
            k = ContexteCalculPeriode(k, 2, p.Periode);
            const uint32_t c = ClasseDeReference(k, eleve, classe);
            // The pupil's class may differ from one period to the next. The last one found gives
            // the year's rounding, and a period without a class does not erase it.
            if (c != 0) reference = c;
            MoyennesTrois m = periode(k);
            // Only a general average rounds each period before it is weighted; a service's own
            // period averages are already rounded by its settings.
            if (generale) NoteArrondir(m.Ponderee, RecupererArrondiPeriodeClasse(c, p.Periode));
            // With weighted averages of 10, 12 and 14 and coefficients 1, 1 and 2, the year comes
            // to (10 + 12 + 28) / 4 = 12.5 before the last rounding.
            ajouter(m, CoefficientValide(RecupererCoefficientPeriodeClasse(c, p.Periode)));
        }
    }
    // Period 0 asks for the class's rounding of the year as a whole.
    const uint8_t arrondi = generale ? RecupererArrondiPeriodeClasse(reference, 0) : arrondiService;
    MoyennesTrois m;
    m.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Ponderee = ListeNotesCalculerMoyenne(w, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
    if (TroisiemeActive()) m.Troisieme = ListeNotesCalculerMoyenne(h, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
    if (liste) *liste = w;
    return m;
}

MoyennesTrois CalculerServiceAnnee(const ContexteCalcul& c, uint32_t eleve, uint32_t service, uint32_t professeur, uint32_t classe,
                                   bool deux, TListeNotes* liste) {
    return CalculerAnnee(c, eleve, classe, deux, false, RecupererArrondiServiceSansPeriode(service), liste,
                         [&](const ContexteCalcul& k) { return CalculerService(k, eleve, service, professeur, classe, true, true); });
}

// One service's three averages appended to the set's lists.
void AjouterServiceAuxListes(const ContexteCalcul& c, uint32_t eleve, uint32_t service, uint32_t professeur, uint32_t classe,
                             TListeNotes& r, TListeNotes& w, TListeNotes& h) {
    const MoyennesTrois m = c.Mode == 1 ? CalculerServiceAnnee(c, eleve, service, professeur, classe, false, nullptr)
                                        : CalculerService(c, eleve, service, professeur, classe, true, true);
    bool facultatif = false;
    // An optional service is passed on as a bonus entry, in the place where a test's bonus flag
    // goes, and not as an optional one.
    SurEnregistrement(UniteServices(), service, [&] { facultatif = ServiceEstFacultatif(); });
    ListeNotesAjouter(m.Brute, kNoteUn, false, facultatif, false, kNoteVingt, false, r);
    // Only the weighted average takes the pupil's general coefficient; the raw and third ones
    // count each service for one.
    ListeNotesAjouter(m.Ponderee, CoefficientGeneralEleveService(c, eleve, service), false, facultatif, false, kNoteVingt, false,
                      w);
    if (TroisiemeActive()) ListeNotesAjouter(m.Troisieme, kNoteUn, false, facultatif, false, kNoteVingt, false, h);
}

bool EstServicePrincipal(uint32_t service) {
    Service s{};
    return MoyLireService(service, s) && s.Principal;
}

MoyennesTrois CalculerServices(const ContexteCalcul& c, uint32_t eleve, const std::vector<uint32_t>& services, uint32_t professeur,
                               uint32_t classe) {
    GardeCurseursMoyennes curseurs;
    EleveRendCourant courant(eleve);
    TListeNotes r, w, h;
    ListeNotesInitialiser(r);
    ListeNotesInitialiser(w);
    ListeNotesInitialiser(h);
    bool un = false;
    for (uint32_t s : services) {
        // Services that are not principal, or that cannot be read, are passed over. If none is
        // left, the result is a default one and not the average of empty lists.
        if (!EstServicePrincipal(s)) continue;
        un = true;
        AjouterServiceAuxListes(c, eleve, s, professeur, classe, r, w, h);
    }
    if (!un) return {};
    MoyennesTrois m;
    m.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Ponderee = ListeNotesCalculerMoyenne(w, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    if (TroisiemeActive()) m.Troisieme = ListeNotesCalculerMoyenne(h, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    return m;
}

// The pupil's services over the selection that count by themselves and pass the filter.
std::vector<uint32_t> ServicesDeLEleve(const ContexteCalcul& contexte, uint32_t eleve,
                                       const std::function<bool(const Service&)>& retenir) {
    const SelectionPeriode& sel = contexte.Periodes.Selection;
    EleveRendCourant courant(eleve);
    struct Collecte {
        const std::function<bool(const Service&)>* Retenir;
        std::vector<uint32_t> Services;
    } c{&retenir, {}};
    // The walk takes a plain function, which cannot capture, so the filter and the result travel
    // through the untyped pointer. The filter is called while the service is current, and the
    // filters below rely on that.
    EleveParcourirServices(
        [](void* d) {
            auto& c = *static_cast<Collecte*>(d);
            if (ServiceEstPrincipalAutonome() && (*c.Retenir)(ServiceCourant()))
                c.Services.push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &c, sel.DateDebut, sel.DateFin);
    return c.Services;
}

std::vector<uint32_t> ServicesMetaMatieres(const ContexteCalcul& c, uint32_t eleve, const std::set<uint32_t>& metaMatieres,
                                           uint32_t professeur) {
    return ServicesDeLEleve(c, eleve, [&](const Service&) {
        if (!metaMatieres.count(ServiceDonnerMetaMatiere())) return false;
        // Teacher 0 means no filter on the teacher.
        return professeur == 0 || ServiceEstEnseignePar(NumeroCourant(UniteServices()), professeur);
    });
}

MoyennesTrois CalculerMetaMatieres(const ContexteCalcul& c, uint32_t eleve, const std::set<uint32_t>& metaMatieres,
                                   uint32_t professeur, uint32_t classe) {
    const std::vector<uint32_t> services = ServicesMetaMatieres(c, eleve, metaMatieres, professeur);
    if (services.empty()) return {};
    return CalculerServices(c, eleve, services, professeur, classe);
}

MoyennesTrois CalculerMetaMatieresAnnee(const ContexteCalcul& c, uint32_t eleve, const std::set<uint32_t>& metaMatieres,
                                        uint32_t professeur, uint32_t classe) {
    // Mode 1 makes AjouterServiceAuxListes take each service's year average; the services are also
    // chosen over the selection derived from it.
    return CalculerMetaMatieres(ContexteCalculPeriode(c, 1, c.Periodes.PeriodeAffichee), eleve, metaMatieres, professeur, classe);
}

MoyennesTrois CalculerGenerale(const ContexteCalcul& c, uint32_t eleve, uint32_t professeur, uint32_t classe,
                               const FiltreServicesMoyennes* retenir = nullptr) {
    GardeCurseursMoyennes curseurs;
    const std::vector<uint32_t> services = ServicesDeLEleve(c, eleve, [classe, retenir](const Service& s) {
        // A class filter drops services of another class but keeps those whose class is 0, as they
        // are tied to none.
        if (classe != 0 && s.Classe != classe && s.Classe != 0) return false;
        return !retenir || (*retenir)(NumeroCourant(UniteServices()));
    });
    EleveRendCourant courant(eleve);
    ListesPretees<1> listes;
    TListeNotes &r = listes.R(), &w = listes.W(), &h = listes.H();
    for (uint32_t s : services) AjouterServiceAuxListes(c, eleve, s, professeur, classe, r, w, h);
    const uint8_t arrondi = RecupererArrondiPeriodeClasse(ClasseDeReference(c, eleve, classe), c.Periodes.Selection.Periode);
    MoyennesTrois m;
    m.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Ponderee = ListeNotesCalculerMoyenne(w, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
    if (TroisiemeActive()) m.Troisieme = ListeNotesCalculerMoyenne(h, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
    return m;
}

MoyennesTrois CalculerGeneraleAnnee(const ContexteCalcul& c, uint32_t eleve, uint32_t professeur, uint32_t classe,
                                    TListeNotes* liste) {
    // The service rounding passed is 0 and is not read: with the general flag set, the class's
    // roundings apply.
    return CalculerAnnee(c, eleve, classe, false, true, 0, liste,
                         [&](const ContexteCalcul& k) { return CalculerGenerale(k, eleve, professeur, classe); });
}

void EcrireMoyennesEleves(const MoyennesTrois& m, TNote& brute, TNote& ponderee, TNote& troisieme) {
    brute = m.Brute;
    ponderee = m.Ponderee;
    // When the third average is off, the caller's variable keeps the value it had, so callers that
    // read it must set it beforehand.
    if (TroisiemeActive()) troisieme = m.Troisieme;
}

} // namespace

// Guards may be nested: only the outermost creates the store, and only it destroys the store, so
// an inner one ending does not lose what the outer one still shares.
GardeMoyennesEleves::GardeMoyennesEleves() : premiere_(!MoyennesDeLaPortee) {
    if (premiere_) MoyennesDeLaPortee = std::make_unique<std::map<std::pair<uint32_t, ClePlan>, MoyennesTrois>>();
}
GardeMoyennesEleves::~GardeMoyennesEleves() {
    if (premiere_) MoyennesDeLaPortee.reset();
}

// The same name has to serve for subscribing and unsubscribing, as CesserSuiviMoyennes removes the
// subscriptions by it.
constexpr const char* kAbonneMoyennesGardees = "MoyennesGardees";

void SuivreChangementsMoyennes() {
    EvenementsTable& notes = EvenementsDe(".NOE");
    notes.AbonnerCreation(kAbonneMoyennesGardees, NoteChangeeMoyennes);
    notes.AbonnerModification(kAbonneMoyennesGardees, ChampModifie::Enregistrement, [](uint32_t n, const Modification&) { NoteChangeeMoyennes(n); });
    // Announced while the record is still there, before the store takes it.
    notes.AbonnerSuppression(kAbonneMoyennesGardees, NoteChangeeMoyennes);
    // Only rewrites of tests are announced. The creation or deletion of a test moves the store's
    // count without an announcement, and the next validation then drops everything.
    EvenementsDe(".DEV").AbonnerModification(kAbonneMoyennesGardees, ChampModifie::Enregistrement,
                                             [](uint32_t n, const Modification&) { DevoirChangeMoyennes(n); });
}

void CesserSuiviMoyennes() {
    EvenementsEnregistrements.Desabonner(kAbonneMoyennesGardees);
    ToutOublierMoyennes();
}

// Leaves alone the averages that a living GardeMoyennesEleves holds, which last until that guard
// ends.
void OublierMoyennesGardees() { ToutOublierMoyennes(); }

// A displayed kind from 1 to 3 wins over the class's own. Without one, the class decides, and
// without a class the answer is 0, which CalculerAnnee treats as a year in one piece.
uint8_t GenrePeriodesCalcul(const ContexteCalcul& c, uint32_t classe) {
    const uint8_t affiche = c.Periodes.GenreAffiche;
    if (affiche >= 1 && affiche <= 3) return affiche;
    return classe != 0 ? LireGenreNotationClasse(classe) : 0;
}

TNote CoefficientGeneralEleveService(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service) {
    const uint32_t periode = contexte.Periodes.Selection.Periode;
    const uint32_t jeu = JeuCoefficientsDeEleveDonne(eleve, periode);
    // The value returned if the service cannot be made current, so such a service counts for one.
    TNote c = kNoteUn;
    SurEnregistrement(UniteServices(), service, [&] { c = CoefficientGeneralDuService(0, jeu, periode); });
    return c;
}

MoyennesTrois MoyennesEleveService(const ContexteCalcul& c, uint32_t eleve, uint32_t service, uint32_t professeur,
                                   uint32_t classe, bool avecSous, bool avecRattaches) {
    return CalculerService(c, eleve, service, professeur, classe, avecSous, avecRattaches);
}
MoyennesTrois MoyennesEleveServiceAnnee(const ContexteCalcul& c, uint32_t eleve, uint32_t service, uint32_t professeur,
                                        uint32_t classe) {
    return CalculerServiceAnnee(c, eleve, service, professeur, classe, false, nullptr);
}
MoyennesTrois MoyennesEleveServicePeriode(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service,
                                          uint32_t professeur, uint32_t classe, uint8_t mode, uint32_t periode) {
    // Mode 0 means that the caller makes no choice and is read as 2, a single period.
    const ContexteCalcul c = ContexteCalculPeriode(contexte, mode != 0 ? mode : 2, periode);
    return c.Mode == 1 ? CalculerServiceAnnee(c, eleve, service, professeur, classe, false, nullptr)
                       : CalculerService(c, eleve, service, professeur, classe, true, true);
}
MoyennesTrois MoyennesEleveMetaMatieres(const ContexteCalcul& c, uint32_t eleve, const std::set<uint32_t>& metaMatieres,
                                        uint32_t professeur, uint32_t classe) {
    return CalculerMetaMatieres(c, eleve, metaMatieres, professeur, classe);
}
MoyennesTrois MoyenneGeneraleEleve(const ContexteCalcul& c, uint32_t eleve, uint32_t professeur, uint32_t classe) {
    return CalculerGenerale(c, eleve, professeur, classe);
}
MoyennesTrois MoyenneGeneraleEleve(const ContexteCalcul& c, uint32_t eleve, uint32_t professeur, uint32_t classe,
                                   const FiltreServicesMoyennes& retenir) {
    return CalculerGenerale(c, eleve, professeur, classe, &retenir);
}
MoyennesTrois MoyenneGeneraleEleveAnnee(const ContexteCalcul& c, uint32_t eleve, uint32_t professeur, uint32_t classe) {
    return CalculerGeneraleAnnee(c, eleve, professeur, classe, nullptr);
}

// ---- The forms without a context compute in the one the screens show.

MoyennesTrois MoyennesEleveService(uint32_t eleve, uint32_t service, uint32_t professeur, uint32_t classe, bool avecSous,
                                   bool avecRattaches) {
    return MoyennesEleveService(ContexteCalculAffiche(), eleve, service, professeur, classe, avecSous, avecRattaches);
}

// ---- The current pupil's forms, in the context given.

void CalculerMoyennesEleveService(const ContexteCalcul& contexte, uint32_t service, uint32_t professeur,
                                  uint32_t classe, bool avecSousServices, bool avecRattaches, TNote& brute,
                                  TNote& ponderee, TNote& troisieme) {
    // The pupil is read from the cursor once, on entry, and passed on by number. The forms below
    // do the same, so cursor moves during the computation do not change whose average it is.
    EcrireMoyennesEleves(CalculerService(contexte, MoyEleveCourant(), service, professeur, classe,
                                         avecSousServices, avecRattaches),
                         brute, ponderee, troisieme);
}

void CalculerMoyennesEleveServicePeriode(const ContexteCalcul& contexte, uint32_t service,
                                         uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                         TNote& troisieme, uint8_t mode, uint32_t periode) {
    EcrireMoyennesEleves(
        MoyennesEleveServicePeriode(contexte, MoyEleveCourant(), service, professeur, classe, mode, periode),
        brute, ponderee, troisieme);
}

void CalculerMoyennesEleveServiceAnnee(const ContexteCalcul& contexte, uint32_t service, uint32_t professeur,
                                       uint32_t classe, TListeNotes* liste, TNote& brute, TNote& ponderee,
                                       TNote& troisieme) {
    EcrireMoyennesEleves(
        CalculerServiceAnnee(contexte, MoyEleveCourant(), service, professeur, classe, false, liste), brute,
        ponderee, troisieme);
}

void CalculerMoyennesEleveServiceDeuxTrimestres(const ContexteCalcul& contexte, uint32_t service,
                                                uint32_t professeur, uint32_t classe, TListeNotes* liste,
                                                TNote& brute, TNote& ponderee, TNote& troisieme) {
    const ContexteCalcul& c = contexte;
    const uint32_t eleve = MoyEleveCourant();
    // Outside kind 1 the three outputs and the list are left as the caller had them, with no code
    // written to say so.
    if (GenrePeriodesCalcul(c, ClasseDeReference(c, eleve, classe)) != 1) return;
    EcrireMoyennesEleves(CalculerServiceAnnee(c, eleve, service, professeur, classe, true, liste), brute, ponderee, troisieme);
}

void CalculerMoyennesEleveServices(const ContexteCalcul& contexte, const std::vector<uint32_t>& services,
                                   uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                   TNote& troisieme) {
    EcrireMoyennesEleves(CalculerServices(contexte, MoyEleveCourant(), services, professeur, classe), brute,
                         ponderee, troisieme);
}

void CalculerMoyennesEleveMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                  uint32_t classe, TNote& brute, TNote& ponderee, TNote& troisieme) {
    EcrireMoyennesEleves(CalculerMetaMatieres(contexte, MoyEleveCourant(), {metaMatiere}, professeur, classe),
                         brute, ponderee, troisieme);
}

void CalculerMoyennesEleveMetaMatiere(const ContexteCalcul& contexte, const std::set<uint32_t>& metaMatieres,
                                      uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                      TNote& troisieme) {
    EcrireMoyennesEleves(CalculerMetaMatieres(contexte, MoyEleveCourant(), metaMatieres, professeur, classe),
                         brute, ponderee, troisieme);
}

void CalculerMoyennesEleveMatiereAnnee(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                       uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                       TNote& troisieme) {
    EcrireMoyennesEleves(
        CalculerMetaMatieresAnnee(contexte, MoyEleveCourant(), {metaMatiere}, professeur, classe), brute,
        ponderee, troisieme);
}

void CalculerMoyennesEleveMetaMatiereAnnee(const ContexteCalcul& contexte,
                                           const std::set<uint32_t>& metaMatieres, uint32_t professeur,
                                           uint32_t classe, TNote& brute, TNote& ponderee, TNote& troisieme) {
    EcrireMoyennesEleves(
        CalculerMetaMatieresAnnee(contexte, MoyEleveCourant(), metaMatieres, professeur, classe), brute,
        ponderee, troisieme);
}

void CalculerMoyenneGeneraleEleve(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                  TNote& brute, TNote& ponderee, TNote& troisieme) {
    EcrireMoyennesEleves(CalculerGenerale(contexte, MoyEleveCourant(), professeur, classe), brute, ponderee,
                         troisieme);
}

void CalculerMoyenneGeneraleElevePeriode(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                         uint32_t periode, TNote& brute, TNote& ponderee, TNote& troisieme) {
    // Mode 2 is forced, so the period given is computed as such even when the context received is
    // set to the year.
    EcrireMoyennesEleves(
        CalculerGenerale(ContexteCalculPeriode(contexte, 2, periode), MoyEleveCourant(), professeur, classe),
        brute, ponderee, troisieme);
}

void CalculerMoyenneGeneraleAnnee(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                  TListeNotes* liste, TNote& brute, TNote& ponderee, TNote& troisieme) {
    EcrireMoyennesEleves(CalculerGeneraleAnnee(contexte, MoyEleveCourant(), professeur, classe, liste), brute,
                         ponderee, troisieme);
}

void CalculerMoyennesServiceEleves(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                   bool avecSousServices, bool avecRattaches, TNote& brute, TNote& ponderee,
                                   TNote& troisieme) {
    const ContexteCalcul& c = contexte;
    // Read before the work starts, as the computations move the services' cursor.
    const uint32_t service = NumeroCourant(UniteServices());
    const SelectionPeriode& sel = c.Periodes.Selection;
    std::vector<uint32_t> eleves;
    {
        TPositionSauvee position(UniteEleves().Table());
        // The numbers are collected first and the averages computed afterwards: the computations
        // move the pupils' cursor, on which this walk depends.
        ServiceParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteEleves()));
                return false;
            },
            &eleves, sel.DateDebut, sel.DateFin);
    }
    TListeNotes r, w, h;
    ListeNotesInitialiser(r);
    ListeNotesInitialiser(w);
    ListeNotesInitialiser(h);
    for (uint32_t e : eleves) {
        // In year mode the two gathering flags have no effect, since the year computation always
        // includes sub-services and attached ones.
        const MoyennesTrois m = c.Mode == 1 ? CalculerServiceAnnee(c, e, service, professeur, classe, false, nullptr)
                                            : CalculerService(c, e, service, professeur, classe, avecSousServices, avecRattaches);
        ListeNotesAjouter(m.Brute, kNoteUn, false, false, false, kNoteVingt, false, r);
        // Each pupil counts for one, so the group's figure is the plain mean of the pupils'
        // averages, with no rounding of its own.
        ListeNotesAjouter(m.Ponderee, kNoteUn, false, false, false, kNoteVingt, false, w);
        ListeNotesAjouter(m.Troisieme, kNoteUn, false, false, false, kNoteVingt, false, h);
    }
    MoyennesTrois m;
    m.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Ponderee = ListeNotesCalculerMoyenne(w, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    m.Troisieme = ListeNotesCalculerMoyenne(h, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    EcrireMoyennesEleves(m, brute, ponderee, troisieme);
}

// ---- Again in the context the screens show.

TNote MoyenneAnneeEleveMetaMatiere(uint32_t metaMatiere, uint32_t classe) {
    // Teacher 0 keeps the services of all teachers; only the weighted average is returned.
    return CalculerMetaMatieresAnnee(ContexteCalculAffiche(), MoyEleveCourant(), {metaMatiere}, 0, classe).Ponderee;
}

TNote MoyenneExamenEleveMetaMatiere(uint32_t metaMatiere, uint32_t classe) {
    TNote moyenne = MoyenneAnneeEleveMetaMatiere(metaMatiere, classe);
    // A second rounding, by the class's setting for the year, on a figure already combined over
    // the subject's services.
    NoteArrondir(moyenne, RecupererArrondiPeriodeClasse(classe, 0));
    return moyenne;
}

void NoteExamenEleveMetaMatiere(uint32_t metaMatiere, TNote& valeur, uint32_t classe) {
    // the class's rounding first, as the exam points and the sheet round: the ministry's file adds
    // the same marks
    valeur = MoyenneExamenEleveMetaMatiere(metaMatiere, classe);
    // The order counts, because two roundings do not amount to the last alone: with the tenth and
    // then the unit, 12.45 becomes 12.5 and then 13, whereas the unit alone would give 12.
    NoteArrondir(valeur, GenreArrondiPointsExamen());
}

} // namespace tvl
