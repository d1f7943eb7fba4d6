/*
 * Builds the ordered rows of follow-ups to absences, lateness and missed meals, for pupils or
 * classes over a period. Pupils lead to facts, facts to follow-ups, and each follow-up kept
 * becomes one row of a table sorted by integer keys. The Construire functions fill a single
 * module-wide table, which the functions working on positions then read and change, while the Pour
 * functions fill a local table and return copies. Positions start at 1 and shift whenever a row is
 * added, removed or sorted. Sorting the module-wide table reuses the period of its last build, so
 * a build has to come first.
 */
#include "schoollife/followup/LignesSuivis.h"

#include <cmath>
#include <algorithm>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

// The demand behind the module-wide table, to be set before a Construire call. The Pour functions
// take their own and ignore this one.
DemandeLignesSuivis EtatSuivis{};

namespace {

// The other tables' orders the keys read: pupils and classes by name, reasons by label.
constexpr uint32_t kIndexNomElevesLignesSuivis = 2, kIndexNomClassesLignesSuivis = 2, kIndexLibelleMotifsLignesSuivis = 2;
// Lateness rows keep their own band of settlement keys.
constexpr uint32_t kReglementRetardLignesSuivis = 0x7FFFFFFF;

// The period of the last build, which the class criterion reads.
PeriodeSuivis periodeLignesSuivis{};

// What the rows need of one absence, lateness or meal absence.
struct FaitSuivi {
    uint8_t Genre = 0;
    uint32_t Numero = 0;
    uint32_t Eleve = 0;
    double Debut = 0;   // date and time of its start
    double JourFin = 0; // its last day
    uint32_t Place = 0; // its start place; 0 for a meal
    uint32_t Motif = 0;
    bool Regle = false;
};

// Brings the three kinds of record to one shape. It gives nothing for another kind or for a number
// that cannot be read, and callers then skip the fact.
std::optional<FaitSuivi> LireFaitSuivi(uint8_t genre, uint32_t numero) {
    FaitSuivi f;
    f.Genre = genre;
    f.Numero = numero;
    if (genre == kSuiviAbsence) {
        TTableStockage* t = UniteAbsences().Table();
        if (!t) return std::nullopt;
        // Stands before the move, so that the position it keeps is the one a caller's walk relies
        // on.
        TPositionSauvee garde(t);
        if (!StockageAllerAuRecord(t, numero)) return std::nullopt;
        const Absence a = AbsenceCourante();
        f.Eleve = a.Eleve;
        f.Place = a.PlaceDebut;
        f.Debut = ConvertirPlaceEnDateHeure(a.PlaceDebut, false);
        // The end is asked of the current absence rather than taken from the record, whose stored
        // end may be the marker of an absence still open. This is why the absence is read through
        // the cursor and not as a copy.
        f.JourFin = std::floor(ConvertirPlaceEnDate(AbsenceDonnerPlaceFin()));
        f.Motif = a.Motif;
        f.Regle = a.Regle != 0;
    } else if (genre == kSuiviRetard) {
        const auto r = LireEnregistrement<Retard>(numero);
        if (!r) return std::nullopt;
        f.Eleve = r->Eleve;
        f.Place = r->Place;
        f.Debut = ConvertirPlaceEnDateHeure(r->Place, false);
        f.JourFin = std::floor(f.Debut);
        f.Motif = r->Motif;
        f.Regle = r->Regle != 0;
    } else if (genre == kSuiviAbsenceRepas) {
        // Place and Motif stay 0 for a meal absence: it has no start place, and the reason
        // criterion gives it key 0.
        const auto r = LireEnregistrement<AbsenceRepas>(numero);
        if (!r) return std::nullopt;
        f.Eleve = r->Eleve;
        f.Debut = r->Date;
        f.JourFin = std::floor(r->Date);
        f.Regle = r->Regle != 0;
    } else {
        return std::nullopt;
    }
    return f;
}

// Keeps a fact that overlaps the period, both ends included and times ignored. An absence from day
// 100 to day 105 passes for a period of 103 to 110. A period start of 0 or less means no limit.
bool DansPeriodeSuivis(const FaitSuivi& f, PeriodeSuivis p) {
    if (p.Debut <= 0) return true;
    return std::floor(f.Debut) <= std::floor(p.Fin) && f.JourFin >= std::floor(p.Debut);
}

// Turns a name or label into its rank in the table's index, so that rows sort on integers without
// comparing texts. The missing number 0 has rank 0 and comes first.
uint32_t PositionDansLignesSuivis(TUniteTable& unite, uint32_t numero, uint32_t index) {
    TTableStockage* t = unite.Table();
    return t && numero ? StockagePositionDuRecord(t, numero, index) : 0;
}

// Clamped at 0 because converting a negative real to an unsigned integer is undefined.
uint32_t JourSuivis(double date) { return uint32_t(std::max(0.0, std::floor(date))); }

bool AccesModificationSuivis() { return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AccesModification(); }

// The settled follow-ups of a fact are hidden: a printout without "show everything", or on screen a
// collapsed fact for a user who works on it (consultation, or no absence right, shows them all).
bool MasquerTraitesSuivis(const DemandeLignesSuivis& d, uint8_t genre, bool deploye) {
    // For a printout only its own option decides. The unfolded state and the user's rights belong
    // to the screen.
    if (d.ImpressionParEleve || d.ImpressionNonRegles) return !d.ImpressionToutDeployer;
    if (deploye || !AccesModificationSuivis()) return false;
    // Absences and lateness need the right to enter absences before anything is hidden. A meal
    // absence needs only the right to modify.
    if (genre == kSuiviAbsence || genre == kSuiviRetard) return AdministrationEcrans.AutoriseSaisieAbsences();
    return true;
}

// Starts from a blank row, so any key set by an earlier sort is lost: ActualiserLigneSuivi has to
// put the old keys back afterwards.
void RemplirLigneSuivi(LigneSuivi& l, const FaitSuivi& f, uint32_t numero, const Suivi& r, uint32_t premier) {
    l = LigneSuivi{};
    l.NumeroSuivi = numero;
    l.IdentSuivi = r.Ident;
    l.Genre = f.Genre;
    l.NumeroFait = f.Numero;
    l.Eleve = f.Eleve;
    l.PositionEleve = PositionDansLignesSuivis(UniteEleves(), f.Eleve, kIndexNomElevesLignesSuivis);
    l.PremierSuivi = premier;
    // This is the state of the follow-up itself. The fact's own Regle is separate, and
    // LigneFaitRegle reads it.
    l.NonRegle = SuiviEstTraite(r) ? 0 : 1;
    // An untreated follow-up has no date of its own yet and shows the start of the fact. A treated
    // one sorts by its sending date, or by reception when nothing was sent.
    if (l.NonRegle) {
        l.Date = l.DateTri = f.Debut;
    } else {
        l.Date = r.DateEnvoi;
        l.DateReponse = r.DateReception;
        l.DateTri = r.DateEnvoi != 0 ? r.DateEnvoi : r.DateReception;
    }
    l.Action = r.ActionEnvoi;
    l.Agent = r.AgentEnvoi;
    l.ActionReponse = r.ActionReception;
    l.AgentReponse = r.AgentReception;
    l.LettreType = r.LettreType;
    l.SMSType = r.SMSType;
    l.Interlocuteur = r.InterlocuteurEnvoi;
    l.InterlocuteurReponse = r.InterlocuteurReception;
    l.Commentaire = r.Commentaire;
    l.Deploye = r.Deploye;
    // Default order, used until TrierTableau replaces these keys: pupil by name, then day, then
    // place.
    l.CleTri1 = l.PositionEleve;
    l.CleTri2 = JourSuivis(f.Debut);
    // two facts of one kind on one day stay apart, in the day's order
    l.CleTri3 = f.Place;
    const bool retard = f.Genre == kSuiviRetard;
    // Gives 0 for untreated and 1 for treated, or 0x7FFFFFFF and 0x80000000 for a lateness.
    // Untreated rows thus come first within a fact. The field has to stay unsigned, as the last
    // value does not fit a signed integer.
    l.CleReglement = l.NonRegle ? (retard ? kReglementRetardLignesSuivis : 0) : (retard ? kReglementRetardLignesSuivis + 1 : 1);
}

// An unknown filter value shows nothing rather than everything.
bool GenreMontreSuivis(const DemandeLignesSuivis& d, uint8_t genre) {
    switch (d.GenreFiltre) {
    case 0: return true;
    case 1: return genre == kSuiviAbsence;
    case 2: return genre == kSuiviRetard;
    case 3: return genre == kSuiviAbsenceRepas;
    default: return false;
    }
}

// Every fact of the pupil that passes the kind and the period, absences, meal absences, lateness.
std::vector<FaitSuivi> FaitsEleveSuivis(const DemandeLignesSuivis& d, uint32_t eleve, PeriodeSuivis periode) {
    std::vector<FaitSuivi> faits;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return faits;
    TPositionSauvee garde(te);
    // The walks below start from the current pupil, so one who cannot be found has no facts.
    if (!StockageAllerAuRecord(te, eleve)) return faits;
    // The walks only note numbers, and the facts are read once they have ended. Reading inside a
    // walk would move the cursors it runs on.
    std::vector<std::pair<uint8_t, uint32_t>> numeros;
    // The callbacks capture nothing, so the list reaches them as an untyped pointer. Their
    // parameter d hides the demand of the same name.
    if (GenreMontreSuivis(d, kSuiviAbsence) && UniteAbsences().Table())
        EleveParcourirAbsences(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviAbsence, StockageNumeroRecordCourant(UniteAbsences().Table()));
                return false;
            },
            &numeros);
    if (GenreMontreSuivis(d, kSuiviAbsenceRepas) && UniteAbsencesRepas().Table())
        ParcourirAbsencesRepasEleve(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviAbsenceRepas,
                                                                  StockageNumeroRecordCourant(UniteAbsencesRepas().Table()));
                return 0;
            },
            &numeros);
    if (GenreMontreSuivis(d, kSuiviRetard) && UniteRetards().Table())
        EleveParcourirRetards(
            [](void* d) {
                static_cast<decltype(numeros)*>(d)->emplace_back(kSuiviRetard, StockageNumeroRecordCourant(UniteRetards().Table()));
                return false;
            },
            &numeros);
    // The period is tested on the fact, not on its follow-ups: a letter sent after the period
    // still shows if the absence falls inside it.
    for (const auto& [genre, numero] : numeros)
        if (const auto f = LireFaitSuivi(genre, numero); f && DansPeriodeSuivis(*f, periode)) faits.push_back(*f);
    return faits;
}

// Gives one integer, smaller coming first, for a sort criterion. Some criteria depend on whether
// they are the first or the second.
uint32_t CleCritereSuivis(uint8_t critere, bool premier, const LigneSuivi& l, uint32_t positionDate, PeriodeSuivis periode) {
    switch (critere) {
    case kTriSuivisEleve: return l.PositionEleve;
    case kTriSuivisClasse: {
        // Without a period the class is looked up from day 0 to day 1000000, a range wide enough
        // for any ordinary date.
        const double de = periode.Debut > 0 ? periode.Debut : 0;
        const double a = periode.Debut > 0 ? periode.Fin : 1e6;
        return PositionDansLignesSuivis(UniteClasses(), LireClasseEleveEntreDates(l.Eleve, de, a), kIndexNomClassesLignesSuivis);
    }
    case kTriSuivisJour:
        // no pupil event reaches these rows: their category is not read
        if (l.Genre == kSuiviEvenement) return 2;
        // Inverting the bits reverses the order: day 45001 gets a smaller key than day 45000, so
        // the latest comes first. As second criterion this one separates the kinds instead: meals
        // 0, absences 1, lateness 2.
        if (premier) return ~JourSuivis(l.Date);
        return l.Genre == kSuiviAbsence ? 1 : l.Genre == kSuiviRetard ? 2 : 0;
    case kTriSuivisDate: return positionDate;
    case kTriSuivisMotif: {
        // The row does not carry the reason, so the fact is read again. A fact that has gone sorts
        // first, with 0.
        const auto f = LireFaitSuivi(l.Genre, l.NumeroFait);
        if (!f) return 0;
        if (l.Genre == kSuiviAbsence) return PositionDansLignesSuivis(UniteMotifsAbsence(), f->Motif, kIndexLibelleMotifsLignesSuivis);
        if (l.Genre == kSuiviRetard) return PositionDansLignesSuivis(UniteMotifsRetard(), f->Motif, kIndexLibelleMotifsLignesSuivis);
        return 0;
    }
    // An unknown criterion keeps the key the row already has, so that part of the previous order
    // survives.
    default: return premier ? l.CleTri1 : l.CleTri2;
    }
}

} // namespace

// The rows in slots numbered as a table numbers its records (a freed number is taken again, the
// smallest first), kept in display order by the seven-part key and, between equal keys, by slot
// number: the order the lists have always shown.
class TableauLignesSuivis {
public:
    // Counts the displayed rows only, since lignes_ also holds freed slots.
    uint32_t Nombre() const { return uint32_t(ordre_.size()); }
    // The pointer leads into lignes_ and is lost when a later Ajouter makes the vector grow. Copy
    // the row if it has to last.
    const LigneSuivi* ALaPosition(uint32_t position) const {
        return position >= 1 && position <= Nombre() ? &lignes_[ordre_[position - 1] - 1] : nullptr;
    }
    // Display position of the row of that follow-up (new row: sub-row); 0 without one.
    uint32_t Position(uint32_t numeroSuivi, uint32_t sousLigne) const {
        const auto c = parNumero_.find({numeroSuivi, sousLigne});
        if (c == parNumero_.end()) return 0;
        const uint32_t slot = c->second;
        // the order is sorted once a build has ended: a search, as the lists' selection asks it
        // for every selected row; a walk while a build adds in bulk
        auto p = std::partition_point(ordre_.begin(), ordre_.end(), [&](uint32_t s) { return Avant(s, slot); });
        if (p == ordre_.end() || *p != slot) p = std::find(ordre_.begin(), ordre_.end(), slot);
        return p == ordre_.end() ? 0 : uint32_t(p - ordre_.begin()) + 1;
    }
    // Looks up by identity and not through the order, so it also works in the middle of a bulk
    // build.
    const LigneSuivi* De(uint32_t numeroSuivi, uint32_t sousLigne) const {
        const auto c = parNumero_.find({numeroSuivi, sousLigne});
        return c == parNumero_.end() ? nullptr : &lignes_[c->second - 1];
    }

    // False, nothing added, when that follow-up (sub-row) has a row already. A build adds in bulk
    // and puts the order right once at its end.
    bool Ajouter(const LigneSuivi& l, bool enBloc = false) {
        // Unsaved rows all have number 0, and only the sub-row tells them apart.
        const std::pair<uint32_t, uint32_t> cle{l.NumeroSuivi, l.NumeroSousLigne};
        if (parNumero_.count(cle)) return false;
        uint32_t slot;
        if (libres_.empty()) {
            lignes_.push_back(l);
            slot = uint32_t(lignes_.size());
        } else {
            slot = *libres_.begin();
            libres_.erase(libres_.begin());
            lignes_[slot - 1] = l;
        }
        parNumero_[cle] = slot;
        // After a bulk add the order is unsorted until Ordonner runs. Placer must not be used in
        // between, as its binary search needs sorted rows.
        if (enBloc) ordre_.push_back(slot);
        else Placer(slot);
        return true;
    }
    // The row's content stays in lignes_ until its slot is taken again. Leaving the map and the
    // order is what removes it.
    bool Supprimer(uint32_t numeroSuivi, uint32_t sousLigne) {
        const auto c = parNumero_.find({numeroSuivi, sousLigne});
        if (c == parNumero_.end()) return false;
        const uint32_t slot = c->second;
        parNumero_.erase(c);
        ordre_.erase(std::find(ordre_.begin(), ordre_.end(), slot));
        libres_.insert(slot);
        return true;
    }
    // The row rewritten; it moves only when its key no longer compares equal. False when the new
    // number and sub-row name another row.
    template <class Modifier>
    bool Changer(uint32_t numeroSuivi, uint32_t sousLigne, Modifier modifier) {
        const auto c = parNumero_.find({numeroSuivi, sousLigne});
        if (c == parNumero_.end()) return false;
        const uint32_t slot = c->second;
        // The change is made on a copy, so a refused renumbering leaves the stored row and the map
        // as they were.
        LigneSuivi l = lignes_[slot - 1];
        modifier(l);
        const std::pair<uint32_t, uint32_t> cle{l.NumeroSuivi, l.NumeroSousLigne};
        if (cle != c->first) {
            if (parNumero_.count(cle)) return false;
            parNumero_.erase(c);
            parNumero_[cle] = slot;
        }
        // Must be compared before the old row is overwritten on the next line.
        const bool bouge = ComparerTri(lignes_[slot - 1], l) != 0;
        lignes_[slot - 1] = l;
        if (bouge) {
            // The slot is searched by number because the row already holds its new key and is no
            // longer where that key belongs. It has to leave the order before Placer searches, so
            // that the remaining rows are sorted.
            ordre_.erase(std::find(ordre_.begin(), ordre_.end(), slot));
            Placer(slot);
        }
        return true;
    }
    // Every row, in slot order, for keys computed on the rows as they stand.
    template <class Action>
    void PourChaqueSlot(Action action) {
        // Works on a copy of the slots, so the action may rewrite keys freely. The caller then has
        // to call Ordonner.
        std::vector<uint32_t> numeros(ordre_);
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t s : numeros) action(lignes_[s - 1], s);
    }
    // The slot's position in the sending-date order (latest first).
    std::vector<uint32_t> PositionsParDate() const {
        std::vector<uint32_t> numeros(ordre_);
        std::sort(numeros.begin(), numeros.end(), [this](uint32_t a, uint32_t b) {
            // Equal dates fall back on the slot number, which makes the result the same at each
            // call.
            const int32_t r = ComparerReelsDecroissants(&lignes_[a - 1].Date, &lignes_[b - 1].Date, 8);
            return r != 0 ? r < 0 : a < b;
        });
        // Indexed by slot, hence one extra entry for the unused 0. Slots 1, 2 and 3 with dates 10,
        // 30 and 20 give positions 3, 1 and 2. Freed slots keep 0.
        std::vector<uint32_t> positions(lignes_.size() + 1, 0);
        for (size_t i = 0; i < numeros.size(); ++i) positions[numeros[i]] = uint32_t(i + 1);
        return positions;
    }
    void Ordonner() {
        std::sort(ordre_.begin(), ordre_.end(), [this](uint32_t a, uint32_t b) { return Avant(a, b); });
    }

private:
    // The first key that differs decides. The kind is compared before the third key, and the last
    // comparison puts the latest date first.
    static int32_t ComparerTri(const LigneSuivi& a, const LigneSuivi& b) {
        if (const int32_t r = ComparerCardinal(&a.CleGroupe, &b.CleGroupe, 4)) return r;
        if (const int32_t r = ComparerCardinal(&a.CleTri1, &b.CleTri1, 4)) return r;
        if (const int32_t r = ComparerCardinal(&a.CleTri2, &b.CleTri2, 4)) return r;
        if (const int32_t r = ComparerOctet(&a.Genre, &b.Genre, 1)) return r;
        if (const int32_t r = ComparerCardinal(&a.CleTri3, &b.CleTri3, 4)) return r;
        if (const int32_t r = ComparerCardinal(&a.CleReglement, &b.CleReglement, 4)) return r;
        return ComparerReelsDecroissants(&a.DateTri, &b.DateTri, 8);
    }
    // The slot number breaks ties, so no two rows are ever equal. Position relies on this to find
    // one exact row by binary search.
    bool Avant(uint32_t a, uint32_t b) const {
        const int32_t r = ComparerTri(lignes_[a - 1], lignes_[b - 1]);
        return r != 0 ? r < 0 : a < b;
    }
    // The row must already be stored in its slot, and the slot must not yet be in the order.
    void Placer(uint32_t slot) {
        ordre_.insert(std::partition_point(ordre_.begin(), ordre_.end(), [&](uint32_t s) { return Avant(s, slot); }), slot);
    }
    std::vector<LigneSuivi> lignes_;  // by slot, from 1
    // A sorted set, so that its first element is the smallest freed slot, the one Ajouter takes
    // next.
    std::set<uint32_t> libres_;
    std::vector<uint32_t> ordre_;     // numeros in display order
    // From follow-up number and sub-row to slot. Each pair has one row at most.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> parNumero_;
};

namespace {

// Empty until a build or CreerLignesSuivis, which is why the functions below test it before use.
std::optional<TableauLignesSuivis> tableauLignesSuivis;

// Refuses a follow-up that already has a row, so callers may offer all those of a fact without
// checking which are shown.
bool AjouterLigneDeSuivi(TableauLignesSuivis& t, const FaitSuivi& f, uint32_t numero, uint32_t premier, bool enBloc) {
    const auto r = LireEnregistrement<Suivi>(numero);
    if (!r || t.De(numero, 0)) return false;
    LigneSuivi l;
    RemplirLigneSuivi(l, f, numero, *r, premier);
    return t.Ajouter(l, enBloc);
}

// The rows of one fact's follow-ups. Its head (its first follow-up) always has a row: a fact whose
// first follow-up carries an action (older bases) would otherwise vanish from the lists when collapsed.
void AjouterLignesFaitSuivis(TableauLignesSuivis& t, const DemandeLignesSuivis& d, const FaitSuivi& f, bool avecRegles) {
    // avecRegles is true for a list by pupils and false for one by classes: only the latter drops
    // settled facts in the unsettled view.
    if (d.Vue == kVueSuivisNonRegles && f.Regle && !avecRegles) return;
    const std::vector<uint32_t> suivis = SuivisDuFait(f.Genre, f.Numero);
    if (suivis.empty()) return;
    const uint32_t premier = suivis.front();
    const auto tete = LireEnregistrement<Suivi>(premier);
    // The unfolded state is stored on the first follow-up and holds for the whole fact. If that
    // record cannot be read, the fact counts as collapsed.
    const bool masquer = MasquerTraitesSuivis(d, f.Genre, tete && tete->Deploye != 0);
    for (uint32_t s : suivis) {
        const auto r = LireEnregistrement<Suivi>(s);
        if (!r) continue;
        // With a first follow-up A, a treated B and an untreated C, a collapsed fact shows A and
        // C.
        if (s != premier && SuiviEstTraite(*r) && masquer) continue;
        AjouterLigneDeSuivi(t, f, s, premier, true);
    }
}

void RemplirLignesEleves(TableauLignesSuivis& t, const DemandeLignesSuivis& d, const std::vector<uint32_t>& eleves, PeriodeSuivis periode) {
    if (!UniteSuivis().Table()) return;
    for (uint32_t eleve : eleves)
        for (const FaitSuivi& f : FaitsEleveSuivis(d, eleve, periode)) AjouterLignesFaitSuivis(t, d, f, true);
    // The order is made once all rows are in: sorting at the end costs less than placing each row.
    t.Ordonner();
}

void RemplirLignesClasses(TableauLignesSuivis& t, const DemandeLignesSuivis& d, const std::vector<uint32_t>& classes, PeriodeSuivis periode) {
    if (!UniteSuivis().Table()) return;
    const double de = periode.Debut > 0 ? periode.Debut : 0;
    const double a = periode.Debut > 0 ? periode.Fin : 1e6;
    // A pupil met under two of the classes gets no second set of rows, since AjouterLigneDeSuivi
    // refuses numbers already present.
    for (uint32_t classe : classes)
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, de, a))
            for (const FaitSuivi& f : FaitsEleveSuivis(d, eleve, periode)) AjouterLignesFaitSuivis(t, d, f, false);
    t.Ordonner();
}

// Sorts by two criteria without scattering a fact. Each row takes the three keys of the fact's
// first follow-up, and the third, that row's rank by date, belongs to no other fact. Rows of one
// fact thus tie on all three and are ordered among themselves by settlement and date.
void TrierTableau(TableauLignesSuivis& t, PeriodeSuivis periode, uint8_t critere1, uint8_t critere2) {
    struct Cles {
        uint32_t Cle1 = 0, Cle2 = 0, Cle3 = 0;
    };
    // every key from the rows as they stand, before any row moves
    const std::vector<uint32_t> positionsDate = t.PositionsParDate();
    std::map<uint32_t, Cles> propres;
    std::map<uint32_t, uint32_t> tetes;
    t.PourChaqueSlot([&](const LigneSuivi& l, uint32_t slot) {
        const uint32_t positionDate = positionsDate[slot];
        propres[slot] = {CleCritereSuivis(critere1, true, l, positionDate, periode), CleCritereSuivis(critere2, false, l, positionDate, periode),
                         positionDate};
        // Unsaved rows have number 0 and are never taken for the head of a fact.
        if (l.NumeroSuivi != 0 && l.NumeroSuivi == l.PremierSuivi) tetes[l.NumeroSuivi] = slot;
    });
    t.PourChaqueSlot([&](LigneSuivi& l, uint32_t slot) {
        const auto tete = tetes.find(l.PremierSuivi);
        // A row whose head is not in the table sorts by its own keys.
        const Cles& c = tete != tetes.end() ? propres[tete->second] : propres[slot];
        l.CleTri1 = c.Cle1;
        l.CleTri2 = c.Cle2;
        l.CleTri3 = c.Cle3;
    });
    t.Ordonner();
}

// Copies in display order, so a bulk build must have been ordered before.
std::vector<LigneSuivi> LignesDuTableau(const TableauLignesSuivis& t) {
    std::vector<LigneSuivi> v;
    v.reserve(t.Nombre());
    for (uint32_t p = 1; p <= t.Nombre(); ++p) v.push_back(*t.ALaPosition(p));
    return v;
}

} // namespace

// Null while no table exists. The pointer must not be kept across a release or a new build.
const TableauLignesSuivis* LignesSuivis() { return tableauLignesSuivis ? &*tableauLignesSuivis : nullptr; }

void LibererLignesSuivis() { tableauLignesSuivis.reset(); }

// Replaces any table already there by an empty one, unsaved rows included.
void CreerLignesSuivis() { tableauLignesSuivis.emplace(); }

void ConstruireLignesSuivisEleves(const std::vector<uint32_t>& eleves, PeriodeSuivis periode) {
    CreerLignesSuivis();
    // Kept for TrierLignesSuivis, whose class criterion must look for the pupil's class over the
    // same dates.
    periodeLignesSuivis = periode;
    RemplirLignesEleves(*tableauLignesSuivis, EtatSuivis, eleves, periode);
}

void ConstruireLignesSuivisClasses(const std::vector<uint32_t>& classes, PeriodeSuivis periode) {
    CreerLignesSuivis();
    periodeLignesSuivis = periode;
    RemplirLignesClasses(*tableauLignesSuivis, EtatSuivis, classes, periode);
}

// Works on its own table, so a printout can gather rows without disturbing those on screen.
std::vector<LigneSuivi> LignesSuivisElevesPour(const DemandeLignesSuivis& demande, const std::vector<uint32_t>& eleves, PeriodeSuivis periode) {
    TableauLignesSuivis t;
    RemplirLignesEleves(t, demande, eleves, periode);
    return LignesDuTableau(t);
}

std::vector<LigneSuivi> LignesSuivisClassesPour(const DemandeLignesSuivis& demande, const std::vector<uint32_t>& classes, PeriodeSuivis periode,
                                                std::optional<std::pair<uint8_t, uint8_t>> criteres) {
    TableauLignesSuivis t;
    RemplirLignesClasses(t, demande, classes, periode);
    // Without criteria the rows stay in the default order of pupil, day and place.
    if (criteres) TrierTableau(t, periode, criteres->first, criteres->second);
    return LignesDuTableau(t);
}

uint32_t LignesSuivisNombre() { return tableauLignesSuivis ? tableauLignesSuivis->Nombre() : 0; }

// Returns a copy, which stays valid when the table changes afterwards.
std::optional<LigneSuivi> LigneSuiviALaPosition(uint32_t position) {
    const LigneSuivi* l = tableauLignesSuivis ? tableauLignesSuivis->ALaPosition(position) : nullptr;
    return l ? std::optional<LigneSuivi>(*l) : std::nullopt;
}

std::vector<LigneSuivi> LignesSuivisDansLOrdre() { return tableauLignesSuivis ? LignesDuTableau(*tableauLignesSuivis) : std::vector<LigneSuivi>{}; }

uint32_t PositionLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne) {
    return tableauLignesSuivis ? tableauLignesSuivis->Position(numeroSuivi, sousLigne) : 0;
}

void TrierLignesSuivis(uint8_t critere1, uint8_t critere2) {
    if (tableauLignesSuivis) TrierTableau(*tableauLignesSuivis, periodeLignesSuivis, critere1, critere2);
}

// Folds or unfolds the fact of the row at that position. The new state is stored on the first
// follow-up before any row changes, so a refused write leaves the list as it was. Positions read
// before the call may no longer hold after it.
bool BasculerDeploiementLigne(uint32_t position) {
    const std::optional<LigneSuivi> ligne = LigneSuiviALaPosition(position);
    if (!ligne || ligne->Genre == kSuiviEvenement || ligne->PremierSuivi == 0) return false;
    TTableStockage* ts = UniteSuivis().Table();
    if (!ts) return false;
    TPositionSauvee gardeSuivis(ts);
    if (!StockageAllerAuRecord(ts, ligne->PremierSuivi)) return false;
    // Read from the record and not from the row, so the flip starts from the stored state.
    const bool deploye = SuiviCourant().Deploye == 0;
    if (!ModifierDeploiementSuivi(deploye)) return false;
    const auto fait = LireFaitSuivi(ligne->Genre, ligne->NumeroFait);
    tableauLignesSuivis->Changer(ligne->PremierSuivi, 0, [&](LigneSuivi& l) { l.Deploye = deploye ? 1 : 0; });
    for (uint32_t s : SuivisDuFait(ligne->Genre, ligne->NumeroFait)) {
        if (s == ligne->PremierSuivi) continue;
        // Unfolding offers every follow-up, and those already shown are refused. Folding removes
        // the treated ones only, and the head is skipped in both cases.
        if (deploye) {
            if (fait) AjouterLigneDeSuivi(*tableauLignesSuivis, *fait, s, ligne->PremierSuivi, false);
        } else if (const auto r = LireEnregistrement<Suivi>(s); r && SuiviEstTraite(*r)) {
            tableauLignesSuivis->Supprimer(s, 0);
        }
    }
    return true;
}

// Adds a row for a follow-up not yet saved, next to the row at that position, and returns its own
// position, or 0 when nothing was added.
uint32_t AjouterLigneNouveauSuivi(uint32_t position, uint32_t sousLigne) {
    const std::optional<LigneSuivi> ligne = LigneSuiviALaPosition(position);
    if (!ligne) return 0;
    // Starting from a copy keeps the pupil, the fact and the sort keys, which holds the new row
    // inside the same fact.
    LigneSuivi l = *ligne;
    l.NumeroSuivi = 0;
    l.NumeroSousLigne = sousLigne;
    // One more than its model: beside an untreated row (0) it gets 1 and joins the treated ones,
    // where its date of now puts it ahead of earlier ones. Beside a treated row (1) it gets 2 and
    // follows them all.
    l.CleReglement = ligne->CleReglement + 1;
    l.NonRegle = 0;
    l.Deploye = 0;
    l.Action = l.Agent = l.ActionReponse = l.AgentReponse = l.LettreType = l.SMSType = 0;
    l.Interlocuteur.Affecter("");
    l.InterlocuteurReponse.Affecter("");
    l.Commentaire.Affecter("");
    l.Date = l.DateReponse = l.DateTri = double(Maintenant());
    // Refused when an unsaved row already uses this sub-row number.
    if (!tableauLignesSuivis->Ajouter(l)) return 0;
    return PositionLigneSuivi(0, sousLigne);
}

bool SupprimerLigneSuivi(uint32_t numeroSuivi, uint32_t sousLigne) {
    return tableauLignesSuivis && tableauLignesSuivis->Supprimer(numeroSuivi, sousLigne);
}

// Rebuilds a row from its record after a change. A missing row, follow-up or fact gives false and
// leaves the table as it was.
bool ActualiserLigneSuivi(uint32_t numeroSuivi) {
    if (!tableauLignesSuivis || numeroSuivi == 0) return false;
    const LigneSuivi* courante = tableauLignesSuivis->De(numeroSuivi, 0);
    if (!courante) return false;
    const LigneSuivi avant = *courante;
    const auto r = LireEnregistrement<Suivi>(numeroSuivi);
    const auto f = LireFaitSuivi(avant.Genre, avant.NumeroFait);
    if (!r || !f) return false;
    LigneSuivi l;
    RemplirLigneSuivi(l, *f, numeroSuivi, *r, avant.PremierSuivi);
    // The group and the three sort keys are carried over, otherwise the row would jump back to its
    // default place after a sort. Settlement and date come from the record, so it can still move
    // within its fact.
    l.CleGroupe = avant.CleGroupe;
    l.CleTri1 = avant.CleTri1;
    l.CleTri2 = avant.CleTri2;
    l.CleTri3 = avant.CleTri3;
    l.NumeroSousLigne = avant.NumeroSousLigne;
    return tableauLignesSuivis->Changer(numeroSuivi, 0, [&](LigneSuivi& ligne) { ligne = l; });
}

// Turns an unsaved row into that of the follow-up just created. The renumbering has to come first,
// because ActualiserLigneSuivi finds the row by its new number. It fails if that number already
// has a row.
bool AttribuerLigneNouveauSuivi(uint32_t sousLigne, uint32_t numeroSuivi) {
    if (!tableauLignesSuivis || numeroSuivi == 0) return false;
    return tableauLignesSuivis->Changer(0, sousLigne, [&](LigneSuivi& l) {
        l.NumeroSuivi = numeroSuivi;
        l.NumeroSousLigne = 0;
    }) && ActualiserLigneSuivi(numeroSuivi);
}

// Read from the fact each time, as the row only knows the state of its follow-up. A fact that
// cannot be read counts as not settled.
bool LigneFaitRegle(const LigneSuivi& ligne) {
    const auto f = LireFaitSuivi(ligne.Genre, ligne.NumeroFait);
    return f && f->Regle;
}

// Counts the stored follow-ups, so neither hidden rows nor unsaved ones change the answer.
bool LigneFaitAUnSeulSuivi(const LigneSuivi& ligne) { return SuivisDuFait(ligne.Genre, ligne.NumeroFait).size() == 1; }

bool PeutModifierSuivis() {
    // Either right is enough, but neither helps in a teacher's base or without general access to
    // modify.
    return AccesModificationSuivis() && !Entete.BaseProfesseur &&
           (AdministrationEcrans.AutoriseModifSuiviAdministratif() || AdministrationEcrans.AutoriseSaisieAbsences());
}

// Sending and reply columns share one formatter per type of value, and envoi picks the side. An
// unknown column name gives an empty text.
std::string TexteCelluleSuivi(const LigneSuivi& l, const std::string& colonne) {
    const bool envoi = colonne == "ColDate" || colonne == "ColAction" || colonne == "ColAgent" || colonne == "ColInterlocuteur";
    // A date of 0 means none and leaves the cell empty.
    auto date = [](double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); };
    auto action = [](uint32_t a) {
        const auto r = a ? LireEnregistrement<ActionDeSuivi>(a) : std::nullopt;
        return r ? r->Libelle.Texte() : std::string();
    };
    auto agent = [](uint32_t a) {
        std::string texte;
        // An agent who no longer exists gives an empty cell.
        if (a && AgentExiste(a)) FormaterNomAgent(a, 2, false, true, texte);
        return texte;
    };
    if (colonne == "ColDate" || colonne == "ColDateReponse") return date(envoi ? l.Date : l.DateReponse);
    if (colonne == "ColAction" || colonne == "ColActionReponse") return action(envoi ? l.Action : l.ActionReponse);
    if (colonne == "ColAgent" || colonne == "ColAgentReponse") return agent(envoi ? l.Agent : l.AgentReponse);
    if (colonne == "ColInterlocuteur") return l.Interlocuteur.Texte();
    if (colonne == "ColInterlocuteurReponse") return l.InterlocuteurReponse.Texte();
    if (colonne == "ColCommentaire") return l.Commentaire.Texte();
    if (colonne == "ColLettre") {
        if (l.NumeroSuivi == 0) return {};
        // the letter templates' table is not part of the base yet: only an SMS template has a name
        if (l.SMSType != 0 && l.Action != 0 && l.Action == ActionDeSuiviSMS())
            if (const auto s = LireEnregistrement<SMSType>(l.SMSType)) return s->Libelle.Texte();
        return {};
    }
    return {};
}

void InitialiserLignesSuivis() { EtatSuivis = {}; }

void FinaliserLignesSuivis() {
    LibererLignesSuivis();
    EtatSuivis = {};
    // Cleared along with the table, so that no later sort works with the dates of an earlier
    // build.
    periodeLignesSuivis = {};
}

} // namespace tvl
