/*
 * Gathers pupils' absences, lates, missed meals, punishments and infirmary visits into one
 * in-memory table of uniform rows. A fill empties the table, makes each pupil in turn the current
 * record, and walks his records; a callback then hands the current one to the add function of its
 * kind, which tests it against the displayed period, fills a shared buffer row and inserts it.
 * Readers fetch rows by position in one of four orders, sorted again only when asked for after a
 * change. The add functions take no record as argument: they read the stores' current records, so
 * the pupil and the event must both be positioned first.
 */
#include "schoollife/pupil/EvenementsEleve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>

#include "dialogs/PanelEleves.h"
#include "foundation/ComparateursCles.h"
#include "dialogs/PeriodeAbsence.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

// Consulted by PeriodeEvenementsAffichee only when no period panel is docked; it then selects the
// dates of AffichagePeriodes instead of the school-life weeks.
bool VueDossierEleveAffichee = false;

namespace {

// The rows in the order added; the position of a row is its number (from 1), as the store gave it.
struct TableauEvenements {
    // Tells a created table that holds no rows from no table at all; the adds and the ordered
    // reads refuse to work while it is false.
    bool existe = false;
    std::vector<LigneEvenementEleve> lignes;
    // Counts in the order added, not in the order used to reach the row, so a new sort leaves it
    // on the same row.
    size_t atteinte = 0;                // number of the row last reached by position, 0 none
    LigneEvenementEleve tampon{};       // the row written before it is added
    std::set<std::tuple<uint32_t, uint32_t, uint8_t>> cles; // pupil, place, kind: one row each
    // The four orders and each row's position in them, made again after a change.
    mutable std::vector<size_t> ordres[4];
    // The inverse of ordres: ordres[i] = {2, 0, 1} gives rangs[i] = {2, 3, 1}, because row 0
    // stands second, row 1 third and row 2 first.
    mutable std::vector<uint32_t> rangs[4];
    // Cleared when a row is added, when a kind is given new keys and when the table is freed. Code
    // that changes a field used by AvantDansOrdre has to clear it too.
    mutable bool ordresAJour = false;
} tableau;

// Each order sorts as the store's index did; ties keep the order added, as its record numbers did.
bool AvantDansOrdre(uint32_t ordre, const LigneEvenementEleve& a, const LigneEvenementEleve& b) {
    switch (ordre) {
    case kIndexEvenementsDansPeriode:
        // Greater-than puts the in-period rows first, so they fill positions 1 to
        // LignesEvenementsCompterDansPeriode(); within each half the pupil order decides.
        if (a.DansPeriode != b.DansPeriode) return a.DansPeriode > b.DansPeriode;
        [[fallthrough]];
    case kIndexEvenementsEleve:
        if (a.PositionEleve != b.PositionEleve) return a.PositionEleve < b.PositionEleve;
        if (a.Place != b.Place) return a.Place < b.Place;
        return a.Genre < b.Genre;
    case kIndexEvenementsGenre:
        if (a.Genre != b.Genre) return a.Genre < b.Genre;
        // CleTri stays zero until LignesEvenementsTrierGenre writes it, so before that a kind's
        // rows keep the order added.
        return a.CleTri < b.CleTri;
    case kIndexEvenementsAccompagnateur:
        return ComparerChaineCourte(&a.Accompagnateur, &b.Accompagnateur, sizeof a.Accompagnateur) < 0;
    default: return false;
    }
}

// Gives the row indices in the wanted order, or null without a table or for an unknown order. The
// four orders are rebuilt together on the first request after a change, so a run of adds costs no
// sorting.
const std::vector<size_t>* Ordre(uint32_t ordre) {
    if (!tableau.existe || ordre < kIndexEvenementsDansPeriode || ordre > kIndexEvenementsAccompagnateur) return nullptr;
    if (!tableau.ordresAJour) {
        for (uint32_t i = 0; i < 4; ++i) {
            std::vector<size_t>& o = tableau.ordres[i];
            o.resize(tableau.lignes.size());
            for (size_t k = 0; k < o.size(); ++k) o[k] = k;
            // The order constants must run from 1 to 4: i + 1 names the order here, and ordre - 1
            // picks its array below.
            std::stable_sort(o.begin(), o.end(), [i](size_t x, size_t y) {
                return AvantDansOrdre(i + 1, tableau.lignes[x], tableau.lignes[y]);
            });
            tableau.rangs[i].resize(o.size());
            for (size_t p = 0; p < o.size(); ++p) tableau.rangs[i][o[p]] = uint32_t(p + 1);
        }
        tableau.ordresAJour = true;
    }
    return &tableau.ordres[ordre - 1];
}

// The pupils' name index, whose positions the rows sort by.
constexpr uint32_t kIndexNomElevesEvenements = 2;


// Never gives zero, as SemaineDePlace64 divides by it.
uint32_t PlacesParSemaine() { return uint32_t(PlacesParSemaineGrille() > 0 ? PlacesParSemaineGrille() : 1); }

// The range is tested in 64 bits before narrowing, so a huge week cannot wrap into a valid one.
// Week 0, which stands for a date that has no place, belongs to no set.
bool SemaineMembre(const TypeDomaineHebdomadaire& s, int64_t semaine) {
    return semaine >= 1 && semaine <= TypeDomaineHebdomadaire::Maximum && s.Contient(int32_t(semaine));
}

// An absence's span of weeks [debut, fin] meets the span from the set's first to its last week.
bool SpanRencontreSemaines(int64_t debut, int64_t fin, const TypeDomaineHebdomadaire& s) {
    // An empty set has no first or last week to compare with.
    if (s.EstVide()) return false;
    // With weeks 3 and 10 in the set, an absence over weeks 5 and 6 matches, since 5 <= 10 and 6
    // >= 3, although neither week is in the set.
    return debut <= TMethodesDomaine::DerniereSemaine(s) && fin >= TMethodesDomaine::PremiereSemaine(s);
}

// Both bounds are whole days and included: a period ending at 100.0 still takes an event at
// 100.75, as both floor to 100.
bool JourDansPeriode(double date, const PeriodeEvenements& p) {
    const double jour = std::floor(date);
    return jour >= std::floor(p.De) && jour <= std::floor(p.A);
}

// Weeks count from 1: with 480 places a week, place 479 is in week 1 and place 480 in week 2. The
// 64-bit result leaves room for the largest place.
int64_t SemaineDePlace64(uint32_t place) { return int64_t(place / PlacesParSemaine()) + 1; }

int64_t SemaineDeDate64(double date) {
    uint32_t place = 0;
    if (!EssayerConvertirDateEnPlace(date, place)) return 0;
    return SemaineDePlace64(place);
}

// Gives the position in the name index rather than the record number, so comparing two rows by it
// sorts them by name; 0 when no pupil is current.
uint32_t PositionEleveCourant() {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return 0;
    const uint32_t eleve = StockageNumeroRecordCourant(te);
    return eleve ? StockagePositionDuRecord(te, eleve, kIndexNomElevesEvenements) : 0;
}

// A fresh zero-filled row of the kind for the current pupil.
LigneEvenementEleve& NouvelleLigne(uint8_t genre, int32_t source) {
    // There is a single buffer: a row must be inserted before the next one is begun, or it is
    // overwritten.
    LigneEvenementEleve& l = tableau.tampon;
    // Zeroing the bytes requires the row type to hold plain data only; a member such as
    // std::string would be corrupted. It also gives zero to the fields an add does not set.
    std::memset(&l, 0, sizeof l);
    l.Genre = genre;
    l.Source = source;
    l.PositionEleve = PositionEleveCourant();
    return l;
}

// A second row of a pupil's kind at one place is refused: the record is simply not listed. (The
// in-period order's key holds that one, so it can clash only where this one does.)
bool Inserer() {
    const LigneEvenementEleve& n = tableau.tampon;
    // One call both tests and reserves the key, so the first record met wins: of two absences of a
    // pupil starting at the same place, only the first walked is listed.
    if (!tableau.cles.emplace(n.PositionEleve, n.Place, n.Genre).second) return false;
    // Growing the vector may move the rows, so pointers and references to rows obtained earlier do
    // not outlive an add.
    tableau.lignes.push_back(n);
    tableau.ordresAJour = false;
    return true;
}

uint32_t EleveCourantNumero() {
    TTableStockage* te = UniteEleves().Table();
    return te ? StockageNumeroRecordCourant(te) : 0;
}

bool SMSPossibleEleveCourant() { return !EleveSansSMSAutorise(); }

// What a fill passes through the walks' untyped pointer. With recap set, events outside the period
// are dropped instead of being listed with DansPeriode false; visibles is a further week filter
// for absences and lates, and null means none.
struct ContexteAjout {
    PeriodeEvenements periode;
    bool recap = false;
    const TypeDomaineHebdomadaire* visibles = nullptr;
};

// The result is false whether the row was added, filtered out or refused as a duplicate, so the
// walk learns nothing of it.
bool AjouterAbsenceWalk(void* p) {
    const auto& c = *static_cast<const ContexteAjout*>(p);
    if (c.visibles && !AbsenceEstDansSemainesVisibles(*c.visibles)) return false;
    LignesEvenementsAjouterAbsence(c.periode, c.recap);
    return false;
}

bool AjouterRetardWalk(void* p) {
    const auto& c = *static_cast<const ContexteAjout*>(p);
    if (c.visibles && !RetardEstDansSemainesVisibles(*c.visibles)) return false;
    LignesEvenementsAjouterRetard(c.periode, c.recap);
    return false;
}

int AjouterRepasWalk(void* p) {
    const auto& c = *static_cast<const ContexteAjout*>(p);
    LignesEvenementsAjouterRepas(c.periode, c.recap);
    return 0;
}

bool AjouterPunitionWalk(void* p) {
    const auto& c = *static_cast<const ContexteAjout*>(p);
    LignesEvenementsAjouterPunition(c.periode, c.recap);
    return false;
}

int AjouterPassageWalk(void* p) {
    const auto& c = *static_cast<const ContexteAjout*>(p);
    LignesEvenementsAjouterPassage(c.periode, c.recap);
    return 0;
}

bool AllerAEleve(uint32_t eleve) { return UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve); }

} // namespace

uint32_t MatiereDuCoursEleve(uint32_t eleve, uint32_t place) {
    // The pupil position is guarded for the length of the search, because the add functions go on
    // to NouvelleLigne, which reads the current pupil.
    TPositionSauvee gardeEleves(UniteEleves().Table());
    int32_t decalage = 0;
    const uint32_t cours = TrouverCoursEleveAPlaceAbsolue(eleve, place, decalage);
    if (cours == 0) return 0;
    const auto c = LireEnregistrement<Cours>(cours);
    return c ? c->Matiere : 0;
}

// ---------------------------------------------------------------- table

bool LignesEvenementsExiste() { return tableau.existe; }
const std::vector<LigneEvenementEleve>& LignesEvenements() { return tableau.lignes; }

const LigneEvenementEleve& LigneEvenementCourante() {
    // Gives callers a valid zero row to refer to when no row has been reached.
    static const LigneEvenementEleve vide{};
    return tableau.atteinte ? tableau.lignes[tableau.atteinte - 1] : vide;
}

void LignesEvenementsCreerTable() {
    LignesEvenementsLibererTable();
    tableau.existe = true;
}

// The sorted arrays keep their old contents, but Ordre gives them out only once a table exists
// again, and rebuilds them first.
void LignesEvenementsLibererTable() {
    tableau.lignes.clear();
    tableau.atteinte = 0;
    tableau.cles.clear();
    tableau.ordresAJour = false;
    tableau.existe = false;
}

uint32_t LignesEvenementsNombre() { return uint32_t(tableau.lignes.size()); }

// Positions start at 1; 0 or one past the end gives null. The pointer holds until the next add or
// until the table is freed.
const LigneEvenementEleve* LigneEvenementALaPosition(uint32_t ordre, uint32_t position) {
    const std::vector<size_t>* o = Ordre(ordre);
    return o && position >= 1 && position <= o->size() ? &tableau.lignes[(*o)[position - 1]] : nullptr;
}

uint32_t PositionDeLaLigneEvenement(uint32_t ordre, const LigneEvenementEleve& ligne) {
    const std::vector<size_t>* o = Ordre(ordre);
    // The row is recognised by its address, not its contents: a copy of a row, or the empty row of
    // LigneEvenementCourante, gives 0.
    if (!o || &ligne < tableau.lignes.data() || &ligne >= tableau.lignes.data() + tableau.lignes.size()) return 0;
    return tableau.rangs[ordre - 1][size_t(&ligne - tableau.lignes.data())];
}

std::vector<const LigneEvenementEleve*> LignesEvenementsDuGenre(uint8_t genre) {
    std::vector<const LigneEvenementEleve*> v;
    if (const std::vector<size_t>* o = Ordre(kIndexEvenementsGenre))
        for (const size_t i : *o)
            if (tableau.lignes[i].Genre == genre) v.push_back(&tableau.lignes[i]);
    return v;
}

// Sets the kind's sort keys; the next read in kind order puts them in ascending order. Equal keys
// fall back to the order added, not to the previous sort, so two successive sorts do not combine.
void LignesEvenementsTrierGenre(uint8_t genre, const std::function<uint32_t(const LigneEvenementEleve&)>& cle) {
    // The keys are all computed before one is written, in the kind's present order.
    std::vector<std::pair<size_t, uint32_t>> cles;
    for (const LigneEvenementEleve* l : LignesEvenementsDuGenre(genre)) cles.emplace_back(size_t(l - tableau.lignes.data()), cle(*l));
    for (const auto& [i, c] : cles) tableau.lignes[i].CleTri = c;
    tableau.ordresAJour = false;
}

// Stops at the first non-zero result of the action and returns it; 0 means that the walk reached
// its end.
int LignesEvenementsParcourirGenre(ActionEvenementEleve action, uint8_t genre, void* donnees) {
    if (!tableau.existe || !action) return 0;
    // The kind's rows are taken before the first call: an action that re-keys its row moves it
    // within the run, and a walk by position would meet it again.
    std::vector<size_t> indices;
    // Indices rather than pointers are kept, so they still designate the same rows if an action
    // adds some and the storage moves. Rows added meanwhile are not visited.
    for (const LigneEvenementEleve* l : LignesEvenementsDuGenre(genre)) indices.push_back(size_t(l - tableau.lignes.data()));
    for (const size_t i : indices)
        if (const int r = action(tableau.lignes[i], donnees)) return r;
    return 0;
}

uint32_t LignesEvenementsCompterGenre(uint8_t genre) { return uint32_t(LignesEvenementsDuGenre(genre).size()); }

// Counts straight from the rows, without causing a sort.
uint32_t LignesEvenementsCompterDansPeriode() {
    uint32_t n = 0;
    for (const LigneEvenementEleve& l : tableau.lignes)
        if (l.DansPeriode) ++n;
    return n;
}

// On failure the row reached before stays the current one.
bool LignesEvenementsAllerALaPosition(uint32_t ordre, uint32_t position) {
    const std::vector<size_t>* o = Ordre(ordre);
    if (!o || position < 1 || position > o->size()) return false;
    tableau.atteinte = (*o)[position - 1] + 1;
    return true;
}

// The reverse of PositionEleveCourant. The row holds only a position, so the table must be
// refilled once the pupils' name index has changed.
uint32_t EleveDeLaLigneEvenement(const LigneEvenementEleve& ligne) {
    if (!UniteEleves().Table()) return 0;
    return StockageRecordALaPosition(UniteEleves().Table(), ligne.PositionEleve, kIndexNomElevesEvenements);
}

uint32_t EleveDeLaLigneEvenement() { return tableau.atteinte ? EleveDeLaLigneEvenement(LigneEvenementCourante()) : 0; }

// Source is a record number whose table depends on the kind. Success makes the record current
// there, so the functions that read the current event then apply to it.
bool EvenementAllerALaSource(const LigneEvenementEleve& ligne) {
    if (ligne.Source <= 0) return false;
    TTableStockage* t = nullptr;
    switch (ligne.Genre) {
    case kEvenementAbsence: t = UniteAbsences().Table(); break;
    case kEvenementRetard: t = UniteRetards().Table(); break;
    case kEvenementRepas: t = UniteAbsencesRepas().Table(); break;
    case kEvenementPunition: t = UnitePunitions().Table(); break;
    case kEvenementPassage: t = UnitePassagesInfirmerie().Table(); break;
    default: return false;
    }
    return t && StockageAllerAuRecord(t, uint32_t(ligne.Source));
}

// ---------------------------------------------------------------- period

PeriodeEvenements PeriodeEvenementsAffichee() {
    // The docked period panel comes first, then the pupil's file, then the school-life weeks. De
    // and A are filled for the first two and Semaines for the last, so a reader must look at
    // Source before using them.
    PeriodeEvenements p;
    if (PanelPeriodeAbsenceAncre && FichePeriodeAbsence) {
        const PeriodeDates d = FichePeriodeAbsence->PeriodePickers();
        p.Source = SourcePeriodeEvenements::Choix;
        p.De = d.Debut;
        p.A = d.Fin;
    } else if (VueDossierEleveAffichee) {
        p.Source = SourcePeriodeEvenements::DossierEleve;
        p.De = AffichagePeriodes.Selection.DateDebut;
        p.A = AffichagePeriodes.Selection.DateFin;
    } else {
        p.Source = SourcePeriodeEvenements::Semaines;
        p.Semaines = VieScolaire.Semaines;
    }
    return p;
}

int32_t SemaineDePlaceEvenement(uint32_t place) { return int32_t(SemaineDePlace64(place)); }
int32_t SemaineDeDateEvenement(double date) { return int32_t(SemaineDeDate64(date)); }

bool AbsenceEstDansPeriode(const PeriodeEvenements& p) {
    const Absence& a = AbsenceCourante();
    if (p.Source != SourcePeriodeEvenements::Semaines) {
        // An open absence's end lies far in the future.
        const bool finApres = a.PlaceFin == kPlaceOuverte || std::floor(ConvertirPlaceEnDate(a.PlaceFin)) >= std::floor(p.De);
        // The two spans overlap if the absence starts by the last day and ends no earlier than the
        // first. For days 10 to 14, an absence over days 8 to 10 is in and one over 15 to 16 is
        // out.
        return std::floor(ConvertirPlaceEnDate(a.PlaceDebut)) <= std::floor(p.A) && finApres;
    }
    // Only the set's first and last weeks count.
    return SpanRencontreSemaines(SemaineDePlace64(a.PlaceDebut), SemaineDePlace64(AbsenceDonnerPlaceFin()), p.Semaines);
}

bool RetardEstDansPeriode(const PeriodeEvenements& p) {
    const uint32_t place = RetardCourant().Place;
    if (p.Source != SourcePeriodeEvenements::Semaines) return JourDansPeriode(ConvertirPlaceEnDate(place), p);
    // Unlike an absence, a late needs its own week in the set: with weeks 3 and 10 chosen, one in
    // week 5 is out.
    return SemaineMembre(p.Semaines, SemaineDePlace64(place));
}

bool AbsenceRepasEstDansPeriode(const PeriodeEvenements& p) {
    const double date = AbsenceRepasCourante().Date;
    if (p.Source != SourcePeriodeEvenements::Semaines) return JourDansPeriode(date, p);
    return SemaineMembre(p.Semaines, SemaineDeDate64(date));
}

bool PassageInfirmerieEstDansPeriode(const PeriodeEvenements& p) {
    const double depart = PassageInfirmerieCourant().HeureDepart;
    if (p.Source != SourcePeriodeEvenements::Semaines) return JourDansPeriode(depart, p);
    // Only the day matters for finding the week, so the time of departure is dropped before the
    // conversion.
    return SemaineMembre(p.Semaines, SemaineDeDate64(std::floor(depart)));
}

double DatePunitionCourante() {
    const Punition& r = PunitionCourante();
    // A negative PlaceExclusion means no place. The place gives the date only for genre 0;
    // otherwise the execution date is used if set, else the date of the request.
    if (r.PlaceExclusion >= 0 && PunitionDonnerGenre() == 0) return ConvertirPlaceEnDate(uint32_t(r.PlaceExclusion));
    return r.DateExecution > 0 ? r.DateExecution : r.DateDemande;
}

bool PunitionEstDansPeriode(const PeriodeEvenements& p) {
    const double date = DatePunitionCourante();
    if (p.Source != SourcePeriodeEvenements::Semaines) return JourDansPeriode(date, p);
    const double jours = std::floor(date) - std::floor(OrigineGrille());
    // Needed because integer division rounds towards zero: 3 days before the origin, -3 / 7 + 1
    // would give week 1.
    if (jours < 0) return false;
    // The week comes from days since the grid's origin, not from a place: day 13 gives 13 / 7 + 1
    // = 2 and day 14 gives 3.
    return SemaineMembre(p.Semaines, int64_t(jours) / 7 + 1);
}

// The same first-to-last-week test as for a period given in weeks, but against the weeks on view,
// whatever the source of the period.
bool AbsenceEstDansSemainesVisibles(const TypeDomaineHebdomadaire& s) {
    const Absence& a = AbsenceCourante();
    return SpanRencontreSemaines(SemaineDePlace64(a.PlaceDebut), SemaineDePlace64(AbsenceDonnerPlaceFin()), s);
}

bool RetardEstDansSemainesVisibles(const TypeDomaineHebdomadaire& s) {
    return SemaineMembre(s, SemaineDePlace64(RetardCourant().Place));
}

// ---------------------------------------------------------------- adds

bool LignesEvenementsAjouterAbsence(const PeriodeEvenements& periode, bool recap) {
    if (!tableau.existe || !UniteAbsences().Table()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsences().Table());
    if (numero == 0) return false;
    const bool dans = AbsenceEstDansPeriode(periode);
    // A recap lists in-period events only; a grid fill keeps the others, marked by DansPeriode.
    if (recap && !dans) return false;
    // Taken as a copy, so the fields stay those of this absence even if a later call moves the
    // current record.
    const Absence a = AbsenceCourante();
    const int32_t calculees = AbsenceCompterDJCalculees();
    const uint32_t finEffective = AbsenceDonnerPlaceFin();
    int32_t placesCours = 0, brutes = 0, bulletin = 0;
    bool sms = false;
    // These figures are worked out for in-period absences only; the calculated half-days above are
    // kept for both.
    if (dans) {
        placesCours = int32_t(AbsenceCompterPlacesCoursManquees());
        brutes = int32_t(AbsenceCompterDJBrutesEntre(a.PlaceDebut, finEffective));
        bulletin = AbsenceDJBulletin();
        sms = SMSPossibleEleveCourant();
    }
    LigneEvenementEleve& l = NouvelleLigne(kEvenementAbsence, int32_t(numero));
    l.Place = a.PlaceDebut;
    // The end is stored twice: as recorded, where kPlaceOuverte marks an open absence, and as
    // AbsenceDonnerPlaceFin gives it.
    l.PlaceFin = a.PlaceFin;
    l.PlaceFinEffective = finEffective;
    l.Motif = int32_t(a.Motif);
    l.DansPeriode = dans;
    l.Regle = a.Regle;
    l.DemiJourneesCalculees = calculees;
    // Outside the period these fields stay zero, so a reader must check DansPeriode before taking
    // a zero as a real value.
    if (dans) {
        l.PlacesCours = placesCours;
        l.DemiJourneesBrutes = brutes;
        l.DemiJourneesBulletin = bulletin;
        l.Recevable = a.Recevable;
        l.HorsEtablissement = a.HorsEtablissement;
        l.Sante = a.CauseSante;
        l.LettreType = int32_t(a.LettreType);
        l.SMSType = int32_t(a.SMSType);
        l.DateLettre = a.DateEcheance;
        l.SMSPossible = sms;
    }
    return Inserer();
}

bool LignesEvenementsAjouterRetard(const PeriodeEvenements& periode, bool recap) {
    if (!tableau.existe || !UniteRetards().Table()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(UniteRetards().Table());
    if (numero == 0) return false;
    const bool dans = RetardEstDansPeriode(periode);
    if (recap && !dans) return false;
    const Retard r = RetardCourant();
    uint32_t matiere = 0;
    bool sms = false;
    // The subject requires a search through the pupil's lessons, so it is made only for lates in
    // the period.
    if (dans) {
        matiere = MatiereDuCoursEleve(r.Eleve, r.Place);
        sms = SMSPossibleEleveCourant();
    }
    LigneEvenementEleve& l = NouvelleLigne(kEvenementRetard, int32_t(numero));
    l.Place = r.Place;
    l.Motif = int32_t(r.Motif);
    l.DansPeriode = dans;
    l.Regle = r.Regle;
    if (dans) {
        l.Matiere = int32_t(matiere);
        l.LettreType = int32_t(r.LettreType);
        l.SMSType = int32_t(r.SMSType);
        l.DateLettre = r.DateEcheance;
        l.SMSPossible = sms;
    }
    return Inserer();
}

bool LignesEvenementsAjouterRepas(const PeriodeEvenements& periode, bool recap) {
    if (!tableau.existe || !UniteAbsencesRepas().Table()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    if (numero == 0) return false;
    const bool dans = AbsenceRepasEstDansPeriode(periode);
    if (recap && !dans) return false;
    const AbsenceRepas r = AbsenceRepasCourante();
    LigneEvenementEleve& l = NouvelleLigne(kEvenementRepas, int32_t(numero));
    // A meal has a date but no place; the converted one lets it sort among the other kinds, and
    // DateRepas keeps the date itself.
    l.Place = ConvertirDateEnPlace(r.Date);
    l.DansPeriode = dans;
    l.Regle = r.Regle;
    l.Repas = r.Repas;
    l.DateRepas = r.Date;
    return Inserer();
}

bool LignesEvenementsAjouterPunition(const PeriodeEvenements& periode, bool recap) {
    if (!tableau.existe || !UnitePunitions().Table()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(UnitePunitions().Table());
    if (numero == 0) return false;
    const bool dans = PunitionEstDansPeriode(periode);
    if (recap && !dans) return false;
    const Punition r = PunitionCourante();
    // An exclusion place is used here whatever the genre. Without one, DatePunitionCourante can
    // only give the execution or request date, which is turned into a place.
    const uint32_t place = r.PlaceExclusion >= 0 ? uint32_t(r.PlaceExclusion) : ConvertirDateEnPlace(DatePunitionCourante());
    const uint32_t matiere = MatiereDuCoursEleve(r.Eleve, place);
    std::string duree;
    // Duree is counted in places, so it goes through minutes before being written as text.
    FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(r.Duree), duree);
    LigneEvenementEleve& l = NouvelleLigne(kEvenementPunition, int32_t(numero));
    l.Place = place;
    l.DansPeriode = dans;
    // Subject and duration are filled for punishments outside the period too, unlike the details
    // of an absence or a late.
    l.Matiere = int32_t(matiere);
    l.DureePunition.Affecter(duree);
    return Inserer();
}

bool LignesEvenementsAjouterPassage(const PeriodeEvenements& periode, bool recap) {
    if (!tableau.existe || !UnitePassagesInfirmerie().Table()) return false;
    const uint32_t numero = PassageInfirmerieNumeroCourant();
    if (numero == 0) return false;
    const bool dans = PassageInfirmerieEstDansPeriode(periode);
    if (recap && !dans) return false;
    const PassageInfirmerie r = PassageInfirmerieCourant();
    std::string accompagnateur, matiere;
    // Zero means that nobody accompanied the pupil, and the name stays empty.
    if (r.Accompagnateur) FormaterNomEleve(r.Accompagnateur, 2, accompagnateur);
    const std::string texte = PassageInfirmerieLibelle();
    const std::string duree = PassageInfirmerieTexteDuree();
    if (const uint32_t m = PassageInfirmerieMatiere()) matiere = LireLibelleMatiere(m);
    LigneEvenementEleve& l = NouvelleLigne(kEvenementPassage, int32_t(numero));
    // The time of departure is kept here, so visits at different times of a day can take different
    // places and both be listed.
    l.Place = ConvertirDateHeureEnPlaceContenante(r.HeureDepart);
    l.DansPeriode = dans;
    l.Accompagnateur.Affecter(accompagnateur);
    l.TextePassage.Affecter(texte);
    l.DureePassage.Affecter(duree);
    l.MatierePassage.Affecter(matiere);
    l.Commentaire.Affecter(r.Commentaire.Texte());
    return Inserer();
}

// ---------------------------------------------------------------- fills

void LignesEvenementsRemplirGrille(int genreGrille, const std::vector<uint32_t>& eleves,
                                  const TypeDomaineHebdomadaire* semainesVisibles) {
    // Emptied before the pupil table is checked, so a failed fill leaves an existing table without
    // rows rather than the previous ones.
    LignesEvenementsCreerTable();
    if (!tableau.existe || !UniteEleves().Table()) return;
    // The period is read once, so the same bounds apply to the whole fill.
    ContexteAjout c{PeriodeEvenementsAffichee(), false, semainesVisibles};
    // The loop moves the current pupil; the guard is there to keep the caller's position.
    TPositionSauvee garde(UniteEleves().Table());
    for (const uint32_t eleve : eleves) {
        // A pupil whose record cannot be reached adds no rows.
        if (!AllerAEleve(eleve)) continue;
        // The walks take no pupil argument, so AllerAEleve has to succeed first. An unknown grid
        // kind adds nothing.
        switch (genreGrille) {
        case 0: EleveParcourirAbsences(AjouterAbsenceWalk, &c); break;
        case 1: EleveParcourirRetards(AjouterRetardWalk, &c); break;
        case 2: EleveParcourirExclusions(AjouterPunitionWalk, &c); break;
        case 3: EleveParcourirPassagesInfirmerie(AjouterPassageWalk, &c); break;
        default: break;
        }
    }
}

// Appends to the table without emptying it, which lets LignesEvenementsRemplirRecap call it once
// per pupil. It works on the current pupil and does nothing if there is none.
void LignesEvenementsAjouterGenres(int choix) {
    if (!tableau.existe || EleveCourantNumero() == 0) return;
    ContexteAjout c{PeriodeEvenementsAffichee(), true, nullptr};
    // The 0x80 bit is ignored: 0x82 gives the same rows as 2.
    switch (choix & 0x7F) {
    // Choice 0 combines absences, lates and meals; infirmary visits are listed only by choice 4.
    case 0:
        EleveParcourirAbsences(AjouterAbsenceWalk, &c);
        EleveParcourirRetards(AjouterRetardWalk, &c);
        ParcourirAbsencesRepasEleve(AjouterRepasWalk, &c);
        break;
    case 1: EleveParcourirAbsences(AjouterAbsenceWalk, &c); break;
    case 2: EleveParcourirRetards(AjouterRetardWalk, &c); break;
    case 3: ParcourirAbsencesRepasEleve(AjouterRepasWalk, &c); break;
    case 4: EleveParcourirPassagesInfirmerie(AjouterPassageWalk, &c); break;
    default: break;
    }
}

void LignesEvenementsRemplirRecap(int choix) {
    LignesEvenementsCreerTable();
    if (!tableau.existe || !UniteEleves().Table()) return;
    // the pupils clicked in the docked panel are the current ones; the main selection may hold classes
    const std::vector<uint32_t> eleves = ElevesCourants();
    // Taken after the list of pupils is read and before the loop starts to move the current one.
    TPositionSauvee garde(UniteEleves().Table());
    for (const uint32_t eleve : eleves)
        if (AllerAEleve(eleve)) LignesEvenementsAjouterGenres(choix);
}

void InitialiserLignesEvenements() {}

void FinaliserLignesEvenements() {
    LignesEvenementsLibererTable();
    // Cleared as well, so that a later PeriodeEvenementsAffichee does not take its dates from a
    // pupil's file that is no longer shown.
    VueDossierEleveAffichee = false;
}

} // namespace tvl
