// The day table's two tables, their build from the window's absences and lateness, and the getters
// that the screen and the school-life printout read them through.
#include "schoollife/recap/RecapTableau.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

// Builds a grid of pupils against worked days from the absences and lateness of a window, then
// answers queries on it by row and column. Preparing the context fixes the window and the criteria
// sets; building must follow, since the filters read them from this shared context. The build
// lists the worked days, collects the pupils with a retained absence or lateness, marks each
// pupil's half-days and flattens the result into rows and cells. The getters count rows and
// columns from 1 and answer out-of-range requests with blank, zero or white values.
ContexteRecapTableauAbsRet RecapTableauAbsRet{};
ContexteRecapTableauAbsRet* RecapTableauAbsRetActif = nullptr;

namespace {

// The name order of the pupils' table.
constexpr uint32_t kIndexNomElevesRecapTableau = 2;


double PremiereDateRecapTableau() { return ConvertirPlaceEnDate(RecapTableauAbsRet.PremierePlace); }
double DerniereDateRecapTableau() { return ConvertirPlaceEnDate(RecapTableauAbsRet.DernierePlace); }

// A column needs both tests: the weekday must be a worked one and the date must not be a holiday.
bool JourOuvreRecapTableau(double date) { return EstJourOuvre(CalculerIndiceJourDate(date)) && !EstJourFerie(date); }

bool UneClasseRetenueRecapTableau(uint32_t eleve, double debut, double fin) { return UneClasseChoisieRecap(RecapTableauAbsRet.Classes, eleve, debut, fin); }

// The current absence counts in the table.
bool AbsenceRetenueRecapTableau() {
    // Works on whichever absence the walk has made current, so it is called from inside the walk
    // callbacks.
    const Absence& a = AbsenceCourante();
    const ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    // An absence lying wholly on unworked places of the window, such as a holiday, is rejected
    // before the class and motive tests.
    if (AbsenceCompterPlacesOuvreesEntre(c.PremierePlace, c.DernierePlace) == 0) return false;
    // An open absence has no end place, so it is taken to run to the end of the window. The max
    // keeps the end from falling before the start when the absence begins after the window.
    const uint32_t fin = a.PlaceFin == kPlaceOuverte ? std::max(a.PlaceDebut, c.DernierePlace) : a.PlaceFin;
    if (!UneClasseRetenueRecapTableau(a.Eleve, ConvertirPlaceEnDate(a.PlaceDebut), ConvertirPlaceEnDate(fin))) return false;
    return DansEnsembleRecap(c.MotifsAbsence, a.Motif);
}

// The current lateness counts in the table: placed at a worked place.
bool RetardRetenuRecapTableau() {
    const Retard& r = RetardCourant();
    if (!EstPlaceOuvree(r.Place)) return false;
    // A lateness is a single moment, so the same date serves as both ends of the class test.
    const double date = ConvertirPlaceEnDate(r.Place);
    if (!UneClasseRetenueRecapTableau(r.Eleve, date, date)) return false;
    return DansEnsembleRecap(RecapTableauAbsRet.MotifsRetard, r.Motif);
}

// Chooses the darker of the two colours of the chosen status. The sense differs by status: the
// first two are strong when their flag is zero, the health one when its flag is set. Any other
// status gives false.
bool StatutFortAbsenceRecapTableau() {
    const Absence& a = AbsenceCourante();
    switch (RecapTableauAbsRet.GenreStatut) {
        case kStatutRecevable: return a.Recevable == 0;
        case kStatutHorsEtablissement: return a.HorsEtablissement == 0;
        case kStatutSante: return a.CauseSante != 0;
        default: return false;
    }
}

// The eight flags of one pupil's day, and the day's places.
struct JourRecapTableau {
    // Absolute places: the day's first, the first of its afternoon, and its last, inclusive.
    uint32_t Debut = 0, ApresMidi = 0, Fin = 0;
    // Index 0 is the morning and 1 the afternoon. Flags are only ever set, so several absences in
    // one half-day add up, and both motive flags can be true together.
    bool Fort[2] = {false, false}, AvecMotif[2] = {false, false}, SansMotif[2] = {false, false}, Retard[2] = {false, false};
    // The number of lateness records in each half, where the flag above only tells that there is
    // one.
    int32_t Retards[2] = {0, 0};
};

// Marks the halves of the day that the current absence touches. Returns true once an absence
// starts after the day, false otherwise, including for absences that leave no mark.
bool MarquerAbsenceJourRecapTableau(void* donnees) {
    JourRecapTableau& j = *static_cast<JourRecapTableau*>(donnees);
    const Absence& a = AbsenceCourante();
    if (a.PlaceDebut > j.Fin) return true;
    // Both bounds are inclusive. With a day starting at place 20, 10 places a day and an afternoon
    // from the fifth offset, the halves are 20 to 24 and 25 to 29.
    const uint32_t bornes[2][2] = {{j.Debut, j.ApresMidi - 1}, {j.ApresMidi, j.Fin}};
    for (int demi = 0; demi < 2; ++demi) {
        // Skips an empty half. An afternoon offset of 0 gives a morning ending before it starts;
        // on a day starting at place 0 that end wraps to 0xFFFFFFFF, which the first test would
        // miss. An offset equal to the day's length leaves the afternoon empty.
        if (bornes[demi][1] < bornes[demi][0] || bornes[demi][1] == 0xFFFFFFFFu) continue;
        // The half must hold a worked place of the absence itself; the retained test alone looks
        // at the whole window and would mark days the absence does not reach.
        if (AbsenceCompterPlacesOuvreesEntre(bornes[demi][0], bornes[demi][1]) == 0 || !AbsenceRetenueRecapTableau()) continue;
        if (StatutFortAbsenceRecapTableau()) j.Fort[demi] = true;
        (a.Motif != 0 ? j.AvecMotif : j.SansMotif)[demi] = true;
    }
    return false;
}

bool MarquerRetardJourRecapTableau(void* donnees) {
    JourRecapTableau& j = *static_cast<JourRecapTableau*>(donnees);
    const Retard& r = RetardCourant();
    if (r.Place > j.Fin) return true;
    // A lateness before the day is passed over with false, so that the walk goes on to later ones.
    if (r.Place < j.Debut || !RetardRetenuRecapTableau()) return false;
    const int demi = r.Place < j.ApresMidi ? kMatinRecapTableau : kApresMidiRecapTableau;
    j.Retard[demi] = true;
    ++j.Retards[demi];
    return false;
}

// Adds the pupil of a retained absence to the set passed as data. It returns false throughout, as
// one pupil's absence says nothing about the next record.
bool CollecterAbsenceRecapTableau(void* donnees) {
    const Absence& a = AbsenceCourante();
    const ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    // Overlap test: the absence ends at or after the window's start, or is still open, and begins
    // no later than its end.
    const bool fenetre = (a.PlaceFin == kPlaceOuverte || a.PlaceFin >= c.PremierePlace) && a.PlaceDebut <= c.DernierePlace;
    if (a.Eleve && fenetre && AbsenceRetenueRecapTableau()) LongSetAjouter(a.Eleve, *static_cast<LongSet*>(donnees));
    return false;
}

// The lateness counterpart, filling the same set, so a pupil who was late but not absent still
// gets a row.
bool CollecterRetardRecapTableau(void* donnees) {
    const Retard& r = RetardCourant();
    const ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    if (r.Eleve && r.Place >= c.PremierePlace && r.Place <= c.DernierePlace && RetardRetenuRecapTableau())
        LongSetAjouter(r.Eleve, *static_cast<LongSet*>(donnees));
    return false;
}

// A pupil's row and his cells, one per worked day of the window, before the rows are put in order.
struct EleveConstruitRecapTableau {
    LigneEleveRecapTableau Ligne{};
    std::vector<CaseRecapTableau> Cases;
};

// The cells of a pupil (his position in the name order) over the worked days, and his row's counts.
void ConstruireJoursRecapTableau(EleveConstruitRecapTableau& e) {
    ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    const int32_t parJour = PlacesParJourGrille();
    // Clamped so that the afternoon starts within the day or just past its end; the half bounds
    // computed from it rely on this.
    const uint32_t apresMidi = uint32_t(std::clamp(PremierePlaceApresMidiGrille(), 0, parJour));
    int32_t retards[2] = {0, 0}, absences[2] = {0, 0};
    for (const double date : c.Jours) {
        CaseRecapTableau k{};
        k.Eleve = e.Ligne.Eleve;
        k.Date = date;
        JourRecapTableau j;
        j.Debut = ConvertirDateEnPlace(date);
        j.ApresMidi = j.Debut + apresMidi;
        j.Fin = j.Debut + uint32_t(parJour) - 1;
        // The walk takes no pupil argument: it depends on the pupil being current in the pupils'
        // table, which the caller arranges.
        EleveParcourirAbsences(MarquerAbsenceJourRecapTableau, &j);
        EleveParcourirRetards(MarquerRetardJourRecapTableau, &j);
        k.CodeMatin = CodeCaseRecapTableau(j.Retard[0], j.AvecMotif[0], j.SansMotif[0]);
        k.CouleurMatin = CouleurCaseRecapTableau(c.GenreStatut, j.Fort[0], j.AvecMotif[0], j.SansMotif[0]);
        k.CodeApresMidi = CodeCaseRecapTableau(j.Retard[1], j.AvecMotif[1], j.SansMotif[1]);
        k.CouleurApresMidi = CouleurCaseRecapTableau(c.GenreStatut, j.Fort[1], j.AvecMotif[1], j.SansMotif[1]);
        for (int demi = 0; demi < 2; ++demi) {
            // Lateness is counted per record, absence per half-day. Three late arrivals in one
            // morning add 3, while two absences in the same morning add 1.
            retards[demi] += j.Retards[demi];
            if (j.AvecMotif[demi] || j.SansMotif[demi]) ++absences[demi];
        }
        // Pushed even when the day is blank: the cell lookup assumes that each row holds exactly
        // as many cells as there are days.
        e.Cases.push_back(k);
    }
    e.Ligne.AbsencesMatin = absences[0];
    e.Ligne.AbsencesApresMidi = absences[1];
    e.Ligne.RetardsMatin = retards[0];
    e.Ligne.RetardsApresMidi = retards[1];
}

// The pupil's row with its class, its cells and its counts; the pupil is current in his table. A
// pupil has one row.
void AjouterEleveRecapTableau(std::map<uint32_t, EleveConstruitRecapTableau>& eleves, uint32_t eleve) {
    EleveConstruitRecapTableau e;
    // The key is the name-order position, not the record number, so iterating the map yields the
    // rows in name order.
    e.Ligne.Eleve = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomElevesRecapTableau);
    if (eleves.count(e.Ligne.Eleve)) return;
    PremiereClasseEleveRecap(eleve, PremiereDateRecapTableau(), DerniereDateRecapTableau(), e.Ligne.Classe, e.Ligne.NombreClasses);
    ConstruireJoursRecapTableau(e);
    eleves.emplace(e.Ligne.Eleve, std::move(e));
}

// The row at a position (from 1), or none.
const LigneEleveRecapTableau* LigneALaPositionRecapTableau(uint32_t ligne) {
    const auto& lignes = RecapTableauAbsRet.Eleves;
    return ligne >= 1 && ligne <= lignes.size() ? &lignes[ligne - 1] : nullptr;
}

// The count codes shared by the row and total getters: 0 and 1 for morning and afternoon absences,
// 2 and 3 for lateness. Another code gives 0.
int32_t CompteLigneRecapTableau(const LigneEleveRecapTableau& l, int compte) {
    switch (compte) {
        case 0: return l.AbsencesMatin;
        case 1: return l.AbsencesApresMidi;
        case 2: return l.RetardsMatin;
        case 3: return l.RetardsApresMidi;
        default: return 0;
    }
}

// Numbers months continuously so that the same month of two years differs: December 2023 gives
// 24288 and January 2024 gives 24289.
int32_t MoisRecapTableau(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return a * 12 + m;
}

} // namespace

// ---------------------------------------------------------------- build

void LibererTablesRecapTableau() {
    // The three are emptied together because cells are found from the row and day counts. The
    // window and criteria sets are left as they are.
    ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    c.Eleves.clear();
    c.Jours.clear();
    c.Cases.clear();
}

void LibererEnsemblesRecapTableau() {
    ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    for (LongSet* e : {&c.Classes, &c.MotifsAbsence, &c.MotifsRetard}) {
        LongSetLiberer(*e);
        *e = LongSet{};
    }
}

// Sets the window and criteria without touching the tables, which keep their earlier content until
// the next build.
void PreparerRecapTableauAbsRet(double premiereDate, double derniereDate, const CriteresRecapAbsRet& criteres) {
    ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    c.PremierePlace = ConvertirDateEnPlace(premiereDate);
    c.DernierePlace = ConvertirDateEnDernierePlace(derniereDate);
    c.GenreStatut = criteres.GenreStatut;
    // The previous sets are released before the copies take their place.
    LibererEnsemblesRecapTableau();
    LongSetCopier(criteres.Classes, c.Classes);
    LongSetCopier(criteres.MotifsAbsence, c.MotifsAbsence);
    LongSetCopier(criteres.MotifsRetard, c.MotifsRetard);
}

void ConstruireRecapTableauAbsRet() {
    LibererTablesRecapTableau();
    ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    // An inverted window leaves the tables empty.
    if (c.DernierePlace < c.PremierePlace) return;
    const double derniere = DerniereDateRecapTableau();
    // The half-day margin keeps the last day in despite small floating-point differences, and is
    // too small to let in the day after.
    for (double date = PremiereDateRecapTableau(); date <= derniere + 0.5; date += 1)
        if (JourOuvreRecapTableau(date)) c.Jours.push_back(date);
    LongSet eleves{};
    LongSetInitialiser(eleves);
    AbsencesParcourir(CollecterAbsenceRecapTableau, &eleves);
    RetardsParcourir(CollecterRetardRecapTableau, &eleves);
    std::map<uint32_t, EleveConstruitRecapTableau> construits; // by position in the pupils' name order
    TTableStockage* tableEleves = UniteEleves().Table();
    {
        // The loop moves the pupils' table from record to record; the saved position covers just
        // this block.
        TPositionSauvee garde(tableEleves);
        // The set is indexed from 1. A number with no record in the pupils' table gets no row.
        for (uint32_t i = 1; i <= eleves.Nombre; ++i)
            if (StockageAllerAuRecord(tableEleves, eleves[i])) AjouterEleveRecapTableau(construits, eleves[i]);
    }
    LongSetLiberer(eleves);
    // Rows and cells are appended in the same pass and order, which is what lets a cell be found
    // by arithmetic alone.
    for (auto& [position, e] : construits) {
        c.Eleves.push_back(e.Ligne);
        c.Cases.insert(c.Cases.end(), e.Cases.begin(), e.Cases.end());
    }
}

// Precedence when a half-day holds several events: lateness with an absence has its own code, and
// an absence without motive outranks one with a motive.
uint8_t CodeCaseRecapTableau(bool retard, bool avecMotif, bool sansMotif) {
    if (retard) return avecMotif || sansMotif ? kCaseRecapTableauAbsEtRet : kCaseRecapTableauRetard;
    if (sansMotif) return kCaseRecapTableauSansMotif;
    return avecMotif ? kCaseRecapTableauAvecMotif : kCaseRecapTableauVide;
}

// Colour speaks of absences only: a half-day with just a lateness stays white and is told by its
// code.
uint32_t CouleurCaseRecapTableau(uint8_t genreStatut, bool fort, bool avecMotif, bool sansMotif) {
    if (!avecMotif && !sansMotif) return vcl::clWhite;
    switch (genreStatut) {
        case kStatutRecevable: return fort ? vcl::clPurple : vcl::clFuchsia;
        case kStatutHorsEtablissement: return fort ? vcl::clMaroon : vcl::clRed;
        case kStatutSante: return fort ? vcl::clGreen : vcl::clLime;
        default: return vcl::clWhite;
    }
}

// White text on the three dark backgrounds used for strong absences, black on the others.
uint32_t CouleurTexteCaseRecapTableau(uint32_t fond) {
    return fond == vcl::clMaroon || fond == vcl::clGreen || fond == vcl::clPurple ? vcl::clWhite : vcl::clBlack;
}

// ---------------------------------------------------------------- getters

uint32_t NombreLignesRecapTableau() { return uint32_t(RecapTableauAbsRet.Eleves.size()); }
uint32_t NombreColonnesRecapTableau() { return uint32_t(RecapTableauAbsRet.Jours.size()); }

const LigneEleveRecapTableau* LigneRecapTableau(uint32_t ligne) { return LigneALaPositionRecapTableau(ligne); }

std::string LireNomEleveLigneRecapTableau(uint32_t ligne) {
    const LigneEleveRecapTableau* l = LigneALaPositionRecapTableau(ligne);
    return l ? NomEleveDePositionRecap(l->Eleve) : std::string();
}

std::string LireClassesLigneRecapTableau(uint32_t ligne) {
    std::string texte;
    const LigneEleveRecapTableau* l = LigneALaPositionRecapTableau(ligne);
    if (!l) return texte;
    TTableStockage* tableEleves = UniteEleves().Table();
    // The lookup below moves the pupils' table, so its position is saved first.
    TPositionSauvee garde(tableEleves);
    if (!StockageAllerALaPosition(tableEleves, kIndexNomElevesRecapTableau, l->Eleve)) return texte;
    EleveParcourirClasses(
        [](void* d) {
            std::string& t = *static_cast<std::string*>(d);
            if (!t.empty()) t += ", ";
            t += ClasseCourante().Nom.Texte();
            return false;
        },
        &texte, false, PremiereDateRecapTableau(), DerniereDateRecapTableau());
    return texte;
}

std::string LireCompteLigneRecapTableau(uint32_t ligne, int compte) {
    const LigneEleveRecapTableau* l = LigneALaPositionRecapTableau(ligne);
    if (!l) return {};
    const int32_t n = CompteLigneRecapTableau(*l, compte);
    // A zero count is shown as blank in a row, whereas the totals print 0.
    return n ? std::to_string(n) : std::string();
}

std::string LireTotalElevesRecapTableau() {
    return TexteNombreRecap(NombreLignesRecapTableau(), "TvlAffRecapTableauAbsRetEleves3", "TvlAffRecapTableauAbsRetEleves2");
}

std::string LireTotalClassesRecapTableau() {
    // A set, so a class shared by several pupils is counted once.
    std::set<uint32_t> classes;
    const double debut = PremiereDateRecapTableau(), fin = DerniereDateRecapTableau();
    for (const LigneEleveRecapTableau& l : RecapTableauAbsRet.Eleves) AjouterClassesLigneRecap(classes, l.Eleve, l.Classe, l.NombreClasses, debut, fin);
    return TexteNombreRecap(uint32_t(classes.size()), "TvlAffRecapTableauAbsRetClasses3", "TvlAffRecapTableauAbsRetClasses2");
}

std::string LireTotalCompteRecapTableau(int compte) {
    int64_t somme = 0;
    for (const LigneEleveRecapTableau& l : RecapTableauAbsRet.Eleves) somme += CompteLigneRecapTableau(l, compte);
    return std::to_string(somme);
}

double LireDateColonneRecapTableau(uint32_t colonne) {
    // Zero stands for no such column, and the day and month texts test for it.
    if (colonne == 0 || colonne > NombreColonnesRecapTableau()) return 0;
    return RecapTableauAbsRet.Jours[colonne - 1];
}

std::string LireJourColonneRecapTableau(uint32_t colonne) {
    const double date = LireDateColonneRecapTableau(colonne);
    if (date == 0) return {};
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return std::to_string(j);
}

std::string LireMoisColonneRecapTableau(uint32_t colonne) {
    const double date = LireDateColonneRecapTableau(colonne);
    return date == 0 ? std::string() : FormaterDateHeure("mmmm yyyy", date);
}

// The last column, or one beyond it, closes its month, so the column after is read only when it
// exists.
bool EstFinDeMoisRecapTableau(uint32_t colonne) {
    if (colonne >= NombreColonnesRecapTableau()) return true;
    return MoisRecapTableau(LireDateColonneRecapTableau(colonne)) != MoisRecapTableau(LireDateColonneRecapTableau(colonne + 1));
}

// Counts the columns to the left that share this column's month, down to the first visible one and
// without the column itself. For column 5 with column 2 first visible and one month throughout,
// columns 4, 3 and 2 give 3.
uint32_t CompterColonnesMoisRecapTableau(uint32_t colonne, uint32_t premiereVisible) {
    const int32_t mois = MoisRecapTableau(LireDateColonneRecapTableau(colonne));
    uint32_t n = 0;
    for (uint32_t c = colonne; c > premiereVisible && c > 1; --c) {
        if (MoisRecapTableau(LireDateColonneRecapTableau(c - 1)) != mois) break;
        ++n;
    }
    return n;
}

bool EstDebutSemaineRecapTableau(uint32_t colonne) {
    if (colonne < 2 || colonne > NombreColonnesRecapTableau()) return false;
    // Columns hold worked days only, so consecutive days differ by 1 and a larger gap means
    // skipped days: Friday to Monday gives 3. The first column has no predecessor and gives false.
    return LireDateColonneRecapTableau(colonne) - LireDateColonneRecapTableau(colonne - 1) > 1.5;
}

namespace {
// The cells are the rows' in turn, a row's in date order.
bool LireCaseRecapTableau(uint32_t colonne, uint32_t ligne, CaseRecapTableau& k) {
    const uint32_t colonnes = NombreColonnesRecapTableau();
    if (colonne == 0 || colonne > colonnes || ligne == 0 || ligne > NombreLignesRecapTableau()) return false;
    // With 20 columns, row 3 and column 5 read index 2 * 20 + 4 = 44.
    k = RecapTableauAbsRet.Cases[size_t(ligne - 1) * colonnes + (colonne - 1)];
    return true;
}
} // namespace

uint32_t LireCouleurCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi) {
    CaseRecapTableau k{};
    if (!LireCaseRecapTableau(colonne, ligne, k)) return vcl::clWhite;
    return demi == kMatinRecapTableau ? k.CouleurMatin : k.CouleurApresMidi;
}

uint8_t LireNumeroCodeCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi) {
    CaseRecapTableau k{};
    if (!LireCaseRecapTableau(colonne, ligne, k)) return kCaseRecapTableauVide;
    return demi == kMatinRecapTableau ? k.CodeMatin : k.CodeApresMidi;
}

std::string LireCodeCaseRecapTableau(uint32_t colonne, uint32_t ligne, uint8_t demi) {
    // Indexed by the cell code, so the order must follow the code values. The null entry belongs
    // to the blank code, which is answered before the table is read.
    static const char* const cles[] = {nullptr, "TvlAffRecapTableauAbsRetAvecMotif", "TvlAffRecapTableauAbsRetSansMotif",
                                       "TvlAffRecapTableauAbsRetRetard", "TvlAffRecapTableauAbsRetAbsEtRet"};
    const uint8_t code = LireNumeroCodeCaseRecapTableau(colonne, ligne, demi);
    return code == kCaseRecapTableauVide || code > kCaseRecapTableauAbsEtRet ? std::string() : TraduireCle(cles[code]);
}

// Counts the pupils with a mark in that half-day, whether absence or lateness; a pupil with both
// counts once.
uint32_t LireTotalJourRecapTableau(uint32_t colonne, uint8_t demi) {
    uint32_t n = 0;
    const uint32_t lignes = NombreLignesRecapTableau();
    for (uint32_t l = 1; l <= lignes; ++l)
        if (LireNumeroCodeCaseRecapTableau(colonne, l, demi) != kCaseRecapTableauVide) ++n;
    return n;
}

std::string LireHintJourRecapTableau(uint32_t colonne) {
    return TraduireCle("TvlAffRecapTableauAbsRetMatin") + " : " + std::to_string(LireTotalJourRecapTableau(colonne, kMatinRecapTableau)) +
           " / " + TraduireCle("TvlAffRecapTableauAbsRetSoir") + " : " +
           std::to_string(LireTotalJourRecapTableau(colonne, kApresMidiRecapTableau));
}

} // namespace tvl
