/*
 * Adds up the absences or lateness of the pupils walked, reason by reason, and turns the sums into
 * shares in hundredths of a percent, kept as sorted rows in one global context. The window, the
 * counting mode and the class set must be in that context before the build, which reads them and
 * replaces the rows. The walks work through current records: a loop places the pupils table on a
 * pupil, and the counting callbacks then read the current absence or lateness. The mean rates and
 * lateness totals use the same window and mode but not the rows, and give 0 while no context is
 * active.
 */
#include "schoollife/stats/StatMotifAbsRet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

// The single context: the pointer below is either null or its address. Releasing it empties the
// rows and the class set, while the window, the mode and the view keep their last values.
ContexteStatMotifAbsRet StatMotifAbsRet{};
ContexteStatMotifAbsRet* StatMotifAbsRetActif = nullptr;
// The order matters: TrierStatMotif compares with these entries by index, and the screen declares
// its columns from the same array.
const char* const NomsColonnesStatMotif[kNombreColonnesStatMotif] = {"ColStatClasseNomMotif", "ColStatClasseTauxClasse",
                                                                     "ColStatClasseTauxEtab"};
std::string ColonneTriStatMotif = "ColStatClasseNomMotif";

namespace {

// The same index must serve to find a reason's position during the build and to read the reason
// back from that position, otherwise a row would show another reason's label.
constexpr uint32_t kIndexLibelleMotifsStatMotif = 2;
constexpr uint32_t kBlancStatMotif = 0x00FFFFFF;

// The row the list's walks and the forms without a row read: its rank in the display order.
size_t ligneCouranteStatMotif = SIZE_MAX;
bool RetardsStatMotif() { return StatMotifAbsRet.Vue == kVueTauxMotifRet; }
// Row positions have a meaning in this one table, so the view must not change between the build of
// the rows and their reading.
TTableStockage* T_MotifsStatMotif() { return RetardsStatMotif() ? UniteMotifsRetard().Table() : UniteMotifsAbsence().Table(); }
double DebutStatMotif() { return ConvertirPlaceEnDate(StatMotifAbsRet.PremierePlace); }
double FinStatMotif() { return ConvertirPlaceEnDate(StatMotifAbsRet.DernierePlace); }

// montant × echelle ÷ somme rounded half to even, in integers: in floating point 17 of 800 gives
// 212.50000000000003 and rounds up, and two shares of 800 then add up to 100.01 %.
uint32_t PartStatMotif(uint64_t montant, uint64_t somme, uint64_t echelle) {
    // An empty total gives a share of 0 instead of a division by zero.
    if (somme == 0 || montant == 0) return 0;
    const uint64_t n = montant * echelle, r = n % somme;
    uint64_t q = n / somme;
    // For 17 of 800 at scale 10000, n is 170000, q 212 and r 400: an exact half with q even, so
    // 212 stays. The other 783 give 9787 and a half, odd, so 9788; together they make 10000.
    if (2 * r > somme || (2 * r == somme && q % 2 == 1)) ++q;
    // An amount greater than the total gives more than the scale; the clamp stops a huge quotient
    // from wrapping when narrowed to 32 bits.
    return uint32_t(std::min<uint64_t>(q, UINT32_MAX));
}

// A set without storage or without values contains nothing, so both are tested before the search.
// The position written to p is not used.
bool DansEnsembleStatMotif(uint32_t valeur, const LongSet& ensemble) {
    uint32_t p;
    return ensemble.Valeurs && ensemble.Nombre > 0 && LongSetChercher(valeur, ensemble, p);
}

// The counting steps shared by the build, the class means and the establishment's figures. The
// pupil walked is the pupils table's current record.
struct ComptageStatMotif {
    // When set, a record counts only if its pupil belonged to Classe on the record's date. Without
    // it Classe is not read.
    bool ControleClasse = false;
    // Chooses what is fed: false adds to Somme alone, true fills the per-reason arrays and needs
    // Cases set and the arrays sized beforehand.
    bool ParMotif = false;
    uint32_t Classe = 0;
    // True while the class being walked is one of the selected ones: its amounts then go to the
    // selected figures as well as to the establishment's.
    bool Choisie = false;
    uint64_t Somme = 0;
    // Per reason: the slot of a reason's record number; the last slot stands for no reason.
    const std::unordered_map<uint32_t, size_t>* Cases = nullptr;
    // Both hold one slot more than there are reasons. An amount added to Choisis is also added to
    // Tous, so a selected sum cannot exceed the establishment's.
    std::vector<uint64_t> Choisis, Tous;
    // The three categories are independent: one absence may enter several or none, so their shares
    // need not add up to 100 %.
    uint64_t Sante[2] = {0, 0}, NonRecevable[2] = {0, 0}, DansEtab[2] = {0, 0}; // selected, establishment
};

size_t CaseMotifStatMotif(const ComptageStatMotif& c, uint32_t motif) {
    // a reason deleted since keeps its number in its absences: it counts as none
    const auto i = c.Cases->find(motif);
    // With three reasons the arrays have four slots: a known reason gives 0 to 2, any other number
    // gives 3.
    return i == c.Cases->end() ? c.Tous.size() - 1 : i->second;
}

// Amount of the current absence inside the window, in the unit of the counting mode: course places
// or half-days.
uint64_t MontantAbsenceStatMotif(const ComptageStatMotif& c) {
    const Absence& a = AbsenceCourante();
    // Membership is tested at the absence's start and not day by day: an absence that runs on
    // after a change of class counts whole for the class held when it began.
    if (c.ControleClasse && !EleveEstDansClasseALaDate(c.Classe, ConvertirPlaceEnDate(a.PlaceDebut))) return 0;
    const uint32_t de = StatMotifAbsRet.PremierePlace, jusque = StatMotifAbsRet.DernierePlace;
    // An absence that touches no open place of the window is worth nothing, whatever the mode.
    if (AbsenceCompterPlacesOuvreesEntre(de, jusque) == 0) return 0;
    switch (StatMotifAbsRet.Comptabilisation) {
    case kComptageHeuresCours: return AbsenceCompterPlacesCoursManqueesEntre(de, jusque);
    case kComptageDJBrutes: return AbsenceCompterDJBrutesEntre(de, jusque);
    // The half-day counts are signed. A negative one is brought to 0 before the cast, which would
    // otherwise turn it into an enormous amount.
    case kComptageDJCalculees: return uint64_t(std::max(0, AbsenceCompterDJCalculeesEntre(de, jusque)));
    default: return uint64_t(std::max(0, AbsenceDJBulletinEntre(de, jusque)));
    }
}

// Callback of the absence walk, used both for a plain total and for the split by reason. It
// returns false on every path, since the sums need all the absences.
bool CompterAbsenceStatMotif(void* donnees) {
    ComptageStatMotif& c = *static_cast<ComptageStatMotif*>(donnees);
    const uint64_t a = MontantAbsenceStatMotif(c);
    // The plain total leaves here, before the reason lookup: in this mode Cases is null and the
    // arrays are empty.
    if (!c.ParMotif) {
        c.Somme += a;
        return false;
    }
    if (a == 0) return false;
    const Absence& r = AbsenceCourante();
    const size_t k = CaseMotifStatMotif(c, r.Motif);
    c.Tous[k] += a;
    if (c.Choisie) c.Choisis[k] += a;
    // Index 1 takes the amount for the establishment in every case, index 0 only when the class is
    // selected.
    auto ajouter = [&](uint64_t (&v)[2]) {
        v[1] += a;
        if (c.Choisie) v[0] += a;
    };
    if (r.CauseSante) ajouter(c.Sante);
    if (!r.Recevable) ajouter(c.NonRecevable);
    if (!r.HorsEtablissement) ajouter(c.DansEtab);
    return false;
}

// Lateness counterpart of CompterAbsenceStatMotif: a record is worth 1 whatever its duration, and
// the counting mode plays no part.
bool CompterRetardStatMotif(void* donnees) {
    ComptageStatMotif& c = *static_cast<ComptageStatMotif*>(donnees);
    const Retard& r = RetardCourant();
    if (!EstPlaceOuvree(r.Place)) return false;
    // Both ends of the window are included, and membership is judged on the day of the lateness
    // itself.
    const bool dedans = r.Place >= StatMotifAbsRet.PremierePlace && r.Place <= StatMotifAbsRet.DernierePlace &&
                        (!c.ControleClasse || EleveEstDansClasseALaDate(c.Classe, ConvertirPlaceEnDate(r.Place)));
    if (!dedans) return false;
    if (!c.ParMotif) {
        ++c.Somme;
        return false;
    }
    const size_t k = CaseMotifStatMotif(c, r.Motif);
    ++c.Tous[k];
    if (c.Choisie) ++c.Choisis[k];
    return false;
}

// Each pupil once, though he left the class and came back within the window.
template <class F>
void PourElevesDeClasseStatMotif(uint32_t classe, F f) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    // The callbacks move the pupils table; the guard puts its position back on leaving, so a
    // caller's current pupil survives the loop.
    TPositionSauvee garde(te);
    // The dates come from the window's places, so a pupil who was in the class for just part of
    // the window is still walked. A number that can no longer be reached in the table is skipped.
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, DebutStatMotif(), FinStatMotif()))
        if (StockageAllerAuRecord(te, eleve)) f(eleve);
}

// Every named class (the default class has no name), cursor kept.
template <class F>
void PourClassesStatMotif(F f) {
    TTableStockage* tc = UniteClasses().Table();
    if (!tc) return;
    // The numbers are collected first and the callback runs after the walk, so it may move the
    // classes table without disturbing the enumeration.
    std::vector<uint32_t> classes;
    ParcourirNumeros(tc, [&] {
        if (ClasseCourante().Nom.Longueur > 0) classes.push_back(StockageNumeroRecordCourant(tc));
        return false;
    });
    for (uint32_t c : classes) f(c);
}

bool ClasseAElevesDansLAnneeStatMotif(uint32_t classe) {
    // The test covers the year and not the window: a class with pupils in the year but none in the
    // window passes here and then gets 0 from its empty sum.
    const double p = PremiereDateAnneeRelations();
    return CompterElevesDeClasse(classe, p, p + 364) > 0;
}

// The current pupil's rate in hundredths of a percent; every pupil counts, those without absence too.
uint32_t TauxEleveStatMotif(uint32_t eleve, bool controle, uint32_t classe) {
    // The absence walk takes no pupil number, so the caller must already have made this pupil
    // current; eleve only serves the course count below.
    ComptageStatMotif c;
    c.ControleClasse = controle;
    c.Classe = classe;
    EleveParcourirAbsences(CompterAbsenceStatMotif, &c);
    const uint32_t de = StatMotifAbsRet.PremierePlace, jusque = StatMotifAbsRet.DernierePlace;
    // Numerator and denominator change together with the mode. One half-day missed out of 8 gives
    // 1 × 10000 ÷ 8 = 1250, that is 12.50 %; the last case scales by 100 because its amounts are
    // already in hundredths: 100 × 100 ÷ 8 = 1250 too.
    switch (StatMotifAbsRet.Comptabilisation) {
    // the places an absence over the whole window would miss, so that a cancelled course is out of both
    case kComptageHeuresCours: return PartStatMotif(c.Somme, EleveCompterPlacesCoursEntre(eleve, de, jusque), 10000);
    case kComptageDJBrutes: return PartStatMotif(c.Somme, CompterDemiJourneesOuvrees(de, jusque), 10000);
    default: return PartStatMotif(c.Somme, CompterDemiJourneesOuvrees(de, jusque), 100);
    }
}

uint32_t RetardsEleveStatMotif(bool controle, uint32_t classe) {
    ComptageStatMotif c;
    c.ControleClasse = controle;
    c.Classe = classe;
    // As for the rate, the pupil must be current; ParMotif stays false, so the walk counts into
    // Somme.
    EleveParcourirRetards(CompterRetardStatMotif, &c);
    return uint32_t(c.Somme);
}

std::optional<MotifAbsence> MotifAbsenceDeLigneStatMotif(const LigneStatMotif& l) {
    if (l.Motif == 0) return std::nullopt;
    // The row holds a position in the label index, not a record number. Adding or renaming a
    // reason can shift it, so the rows must be rebuilt after such a change.
    return LireEnregistrement<MotifAbsence>(StockageRecordALaPosition(UniteMotifsAbsence().Table(), l.Motif, kIndexLibelleMotifsStatMotif));
}

std::optional<MotifRetard> MotifRetardDeLigneStatMotif(const LigneStatMotif& l) {
    if (l.Motif == 0) return std::nullopt;
    return LireEnregistrement<MotifRetard>(StockageRecordALaPosition(UniteMotifsRetard().Table(), l.Motif, kIndexLibelleMotifsStatMotif));
}

void ViderLignesStatMotif() {
    // Swapping with an empty vector gives the memory back, which clear() need not do. The current
    // rank goes too, or it would point into the next rows.
    std::vector<LigneStatMotif>().swap(StatMotifAbsRet.Lignes);
    ligneCouranteStatMotif = SIZE_MAX;
}

} // namespace

// ---------------------------------------------------------------- the context and its rows

void ActiverContexteStatMotifAbsRet(uint8_t vue) {
    // Storage already present means an earlier activation: the set is emptied and kept. The first
    // time it has to be initialised.
    if (StatMotifAbsRet.Classes.Valeurs) LongSetVider(StatMotifAbsRet.Classes);
    else LongSetInitialiser(StatMotifAbsRet.Classes);
    StatMotifAbsRet.Vue = vue == kVueTauxMotifRet ? kVueTauxMotifRet : kVueTauxMotifAbs;
    StatMotifAbsRetActif = &StatMotifAbsRet;
}

void LibererStatMotifAbsRet() {
    ViderLignesStatMotif();
    LongSetLiberer(StatMotifAbsRet.Classes);
    StatMotifAbsRetActif = nullptr;
}

void DefinirFenetreStatMotif(double debut, double fin) {
    debut = std::trunc(debut);
    // An end before the start is brought up to it: 45000.6 to 44998.2 becomes the single day
    // 45000.
    fin = std::max(std::trunc(fin), debut);
    StatMotifAbsRet.PremierePlace = ConvertirDateEnPlace(debut);
    StatMotifAbsRet.DernierePlace = std::max(ConvertirDateEnDernierePlace(fin), StatMotifAbsRet.PremierePlace);
}

const LigneStatMotif& LigneCouranteStatMotif() {
    // Static, so the reference stays valid after the return. Its reason is 0, which the getters
    // show as white, without code and with the unknown-reason label.
    static const LigneStatMotif aucune{};
    return ligneCouranteStatMotif < StatMotifAbsRet.Lignes.size() ? StatMotifAbsRet.Lignes[ligneCouranteStatMotif] : aucune;
}

void ConstruireStatMotifAbsRet() {
    const SeancesGardeesPendantConstruction seancesGardees; // each timetable unrolled once for all the absences
    ContexteStatMotifAbsRet& x = StatMotifAbsRet;
    // Rows and figures are reset before the tables are tested, so an early return leaves empty
    // results and not those of the previous build.
    ViderLignesStatMotif();
    x.SanteClasses = x.SanteEtab = x.NonRecevableClasses = x.NonRecevableEtab = x.DansEtabClasses = x.DansEtabEtab = 0;
    TTableStockage* tm = T_MotifsStatMotif();
    if (!tm || !UniteEleves().Table()) return;
    std::unordered_map<uint32_t, size_t> cases;
    std::vector<uint32_t> motifs;
    ParcourirNumeros(tm, [&] {
        // The slot is the size before the push, so the first reason walked gets 0 and cases stays
        // in step with motifs.
        cases[StockageNumeroRecordCourant(tm)] = motifs.size();
        motifs.push_back(StockageNumeroRecordCourant(tm));
        return false;
    });
    ComptageStatMotif c;
    c.ControleClasse = c.ParMotif = true;
    c.Cases = &cases;
    c.Choisis.assign(motifs.size() + 1, 0);
    c.Tous.assign(motifs.size() + 1, 0);
    const bool retards = RetardsStatMotif();
    // with no class selected nothing is shown: the establishment's walk would be for nothing
    if (x.Classes.Valeurs && x.Classes.Nombre > 0) {
        TPositionSauvee gardeClasses(UniteClasses().Table());
        // The unselected classes are walked too, because they feed the establishment's column. The
        // class check in the callbacks keeps a pupil who changed class from being counted in both
        // for the same record.
        PourClassesStatMotif([&](uint32_t classe) {
            c.Classe = classe;
            c.Choisie = DansEnsembleStatMotif(classe, x.Classes);
            PourElevesDeClasseStatMotif(classe, [&](uint32_t) {
                if (retards) EleveParcourirRetards(CompterRetardStatMotif, &c);
                else EleveParcourirAbsences(CompterAbsenceStatMotif, &c);
            });
        });
    }
    // The totals include the slot without reason, so unexplained amounts weigh in the denominators
    // of all the shares.
    uint64_t choisis = 0, tous = 0;
    for (size_t k = 0; k < c.Tous.size(); ++k) {
        choisis += c.Choisis[k];
        tous += c.Tous[k];
    }
    for (size_t k = 0; k < c.Tous.size(); ++k) {
        // Reasons unused by the selected classes get no row but stay in the total. With A 3 and B
        // 1 selected, against A 6, B 2 and C 8 in the establishment, A shows 75 % and 37.50 %, B
        // 25 % and 12.50 %, and C is absent.
        if (c.Choisis[k] == 0) continue;
        LigneStatMotif l{};
        l.Motif = k < motifs.size() ? StockagePositionDuRecord(tm, motifs[k], kIndexLibelleMotifsStatMotif) : 0;
        l.TauxClasse = PartStatMotif(c.Choisis[k], choisis, 10000);
        l.TauxEtab = PartStatMotif(c.Tous[k], tous, 10000);
        x.Lignes.push_back(l);
    }
    // The categories exist for absences alone; for lateness they keep the 0 set at the start.
    if (!retards) {
        x.SanteClasses = PartStatMotif(c.Sante[0], choisis, 10000);
        x.SanteEtab = PartStatMotif(c.Sante[1], tous, 10000);
        x.NonRecevableClasses = PartStatMotif(c.NonRecevable[0], choisis, 10000);
        x.NonRecevableEtab = PartStatMotif(c.NonRecevable[1], tous, 10000);
        x.DansEtabClasses = PartStatMotif(c.DansEtab[0], choisis, 10000);
        x.DansEtabEtab = PartStatMotif(c.DansEtab[1], tous, 10000);
    }
    TrierStatMotif(ColonneTriStatMotif);
}

void TrierStatMotif(const std::string& colonne) {
    std::vector<LigneStatMotif>& lignes = StatMotifAbsRet.Lignes;
    // One ascending key serves all columns. Inverting the bits reverses the order: 7500 becomes
    // 4294959795 and 2500 becomes 4294964795, so the larger rate comes first. A name that matches
    // neither of the first two columns sorts on the establishment's rate.
    for (LigneStatMotif& l : lignes) {
        // rates sort in decreasing order
        if (colonne == NomsColonnesStatMotif[0]) l.CleTri = l.Motif;
        else if (colonne == NomsColonnesStatMotif[1]) l.CleTri = ~l.TauxClasse;
        else l.CleTri = ~l.TauxEtab;
    }
    // no two rows share their reason: the order is total
    std::sort(lignes.begin(), lignes.end(), [](const LigneStatMotif& a, const LigneStatMotif& b) {
        return std::tie(a.CleTri, a.Motif, a.TauxClasse, a.TauxEtab) < std::tie(b.CleTri, b.Motif, b.TauxClasse, b.TauxEtab);
    });
    // The rank would now designate another row, so the walk has to be placed again.
    ligneCouranteStatMotif = SIZE_MAX;
}

uint32_t CompterLignesStatMotif() { return uint32_t(StatMotifAbsRet.Lignes.size()); }

const LigneStatMotif* LigneStatMotifALaPosition(uint32_t position) {
    // Positions start at 1, so 0 gives null. The pointer aims into the vector: a later build or
    // sort changes what it shows or invalidates it.
    return position >= 1 && position <= StatMotifAbsRet.Lignes.size() ? &StatMotifAbsRet.Lignes[position - 1] : nullptr;
}

bool AllerALaLigneStatMotif(uint32_t position) {
    // A refused position leaves the current row as it was.
    if (!LigneStatMotifALaPosition(position)) return false;
    ligneCouranteStatMotif = position - 1;
    return true;
}

bool AvancerLigneStatMotif() {
    // The first test is needed for SIZE_MAX, the value without a current row: adding 1 wraps to 0
    // and would pass the second test, starting a walk nobody had placed.
    if (ligneCouranteStatMotif >= StatMotifAbsRet.Lignes.size() || ligneCouranteStatMotif + 1 >= StatMotifAbsRet.Lignes.size()) return false;
    ++ligneCouranteStatMotif;
    return true;
}

// ---------------------------------------------------------------- getters

uint32_t LireCouleurMotifStatMotif(const LigneStatMotif& l) {
    if (RetardsStatMotif()) {
        const auto m = MotifRetardDeLigneStatMotif(l);
        return m ? m->Couleur : kBlancStatMotif;
    }
    const auto m = MotifAbsenceDeLigneStatMotif(l);
    return m ? m->Couleur : kBlancStatMotif;
}

std::string LireCodeMotifStatMotif(const LigneStatMotif& l) {
    if (RetardsStatMotif()) {
        const auto m = MotifRetardDeLigneStatMotif(l);
        return m ? m->Code.Texte() : std::string();
    }
    const auto m = MotifAbsenceDeLigneStatMotif(l);
    return m ? m->Code.Texte() : std::string();
}

std::string LireLibelleMotifStatMotif(const LigneStatMotif& l) {
    if (RetardsStatMotif()) {
        const auto m = MotifRetardDeLigneStatMotif(l);
        if (m) return m->Libelle.Texte();
    } else if (const auto m = MotifAbsenceDeLigneStatMotif(l)) {
        return m->Libelle.Texte();
    }
    return TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu");
}

std::string TexteTauxStatMotif(uint32_t centiemes) {
    char t[32];
    // The two padded digits matter: 1205 must read 12,05% and not 12,5%.
    std::snprintf(t, sizeof t, "%u,%02u%%", centiemes / 100, centiemes % 100);
    return t;
}

std::string StatMotifTexteColStatClasseTauxClasse(const LigneStatMotif& l) { return TexteTauxStatMotif(l.TauxClasse); }
std::string StatMotifTexteColStatClasseTauxEtab(const LigneStatMotif& l) { return TexteTauxStatMotif(l.TauxEtab); }

// The current row's, as the tests read the rows.
uint32_t LireCouleurMotifStatMotif() { return LireCouleurMotifStatMotif(LigneCouranteStatMotif()); }
std::string LireCodeMotifStatMotif() { return LireCodeMotifStatMotif(LigneCouranteStatMotif()); }
std::string LireLibelleMotifStatMotif() { return LireLibelleMotifStatMotif(LigneCouranteStatMotif()); }
std::string StatMotifTexteColStatClasseTauxClasse() { return StatMotifTexteColStatClasseTauxClasse(LigneCouranteStatMotif()); }
std::string StatMotifTexteColStatClasseTauxEtab() { return StatMotifTexteColStatClasseTauxEtab(LigneCouranteStatMotif()); }
std::string StatMotifTexteTauxSanteClasses() { return TexteTauxStatMotif(StatMotifAbsRet.SanteClasses); }
std::string StatMotifTexteTauxSanteEtab() { return TexteTauxStatMotif(StatMotifAbsRet.SanteEtab); }
std::string StatMotifTexteTauxNonRecevableClasses() { return TexteTauxStatMotif(StatMotifAbsRet.NonRecevableClasses); }
std::string StatMotifTexteTauxNonRecevableEtab() { return TexteTauxStatMotif(StatMotifAbsRet.NonRecevableEtab); }
std::string StatMotifTexteTauxDansEtabClasses() { return TexteTauxStatMotif(StatMotifAbsRet.DansEtabClasses); }
std::string StatMotifTexteTauxDansEtabEtab() { return TexteTauxStatMotif(StatMotifAbsRet.DansEtabEtab); }

uint32_t TauxMoyenClasseStatMotif() {
    TTableStockage* tc = UniteClasses().Table();
    return tc ? TauxMoyenClasseStatMotif(StockageNumeroRecordCourant(tc)) : 0;
}

uint32_t TauxMoyenClasseStatMotif(uint32_t classe) {
    if (!StatMotifAbsRetActif || !UniteClasses().Table()) return 0;
    if (classe == 0 || !ClasseAElevesDansLAnneeStatMotif(classe)) return 0;
    uint64_t eleves = 0, somme = 0;
    // Every pupil of the class weighs the same, however few of his days fall within it.
    PourElevesDeClasseStatMotif(classe, [&](uint32_t eleve) {
        ++eleves;
        somme += TauxEleveStatMotif(eleve, true, classe);
    });
    // The rates are already in hundredths, hence the scale of 1: pupils at 1250, 0 and 0 give 416
    // and two thirds, rounded to 417, shown as 4,17%.
    return PartStatMotif(somme, eleves, 1);
}

uint32_t TauxMoyenEtablissementStatMotif() {
    TTableStockage* te = UniteEleves().Table();
    if (!StatMotifAbsRetActif || !te) return 0;
    struct Cumul {
        uint64_t Eleves = 0, Somme = 0;
    } cumul;
    TPositionSauvee garde(te);
    // The callback is a plain function pointer and cannot capture, so the running sums travel
    // through the untyped argument.
    ElevesParcourirActuels(
        [](void* d) {
            Cumul& c = *static_cast<Cumul*>(d);
            ++c.Eleves;
            // No class check here: a pupil is taken once with all his absences of the window,
            // whatever class he was in.
            c.Somme += TauxEleveStatMotif(StockageNumeroRecordCourant(UniteEleves().Table()), false, 0);
            return false;
        },
        &cumul);
    return PartStatMotif(cumul.Somme, cumul.Eleves, 1);
}

uint32_t NombreRetardsClasseStatMotif() {
    TTableStockage* tc = UniteClasses().Table();
    return tc ? NombreRetardsClasseStatMotif(StockageNumeroRecordCourant(tc)) : 0;
}

uint32_t NombreRetardsClasseStatMotif(uint32_t classe) {
    if (!StatMotifAbsRetActif || !UniteClasses().Table()) return 0;
    if (classe == 0 || !ClasseAElevesDansLAnneeStatMotif(classe)) return 0;
    uint32_t n = 0;
    PourElevesDeClasseStatMotif(classe, [&](uint32_t) { n += RetardsEleveStatMotif(true, classe); });
    return n;
}

// Each lateness in the class its pupil belonged to on its date, so that a pupil who changed class
// within the window is not counted twice.
uint32_t NombreRetardsEtablissementStatMotif() {
    if (!StatMotifAbsRetActif || !UniteClasses().Table()) return 0;
    uint32_t n = 0;
    // The per-class loop restores the pupils table but not this one, so the classes cursor is
    // guarded here for the whole walk.
    TPositionSauvee garde(UniteClasses().Table());
    PourClassesStatMotif([&](uint32_t classe) {
        PourElevesDeClasseStatMotif(classe, [&](uint32_t) { n += RetardsEleveStatMotif(true, classe); });
    });
    return n;
}

} // namespace tvl
