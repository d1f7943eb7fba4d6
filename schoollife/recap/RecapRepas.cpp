/*
 * Counts pupils' absences and the midday and evening meals they missed over a window of days,
 * shows one row per pupil (plus one per class when cumulating) above a line of totals, and hands
 * the same texts to the printout. Everything goes through one shared context, RecapRepasAbsRet: a
 * refresh copies the window and criteria into it, builds the rows from it, then redeclares the
 * columns and sets the row count. Cells, totals, hints and print source read that context
 * afterwards, so the window must be set before the build and the build done before the texts are
 * read. The host drives the view through the four callbacks registered by InitialiserRecapRepas.
 * Sorting by another column rewrites the sort keys of the existing rows without counting again.
 */
#include "schoollife/recap/RecapRepas.h"

#include <QComboBox>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapRepasAbsRet.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"

namespace tvl {

using namespace vcl;

// The rows, the window as a range of places, the chosen classes and regimes, the unit of the
// absences and the cumulate flag. The rows hold index positions instead of names, so a text is
// looked up each time it is read.
ContexteRecapRepasAbsRet RecapRepasAbsRet{};
// Points to the context from the moment the view is shown until it is withdrawn, and is null the
// rest of the time.
ContexteRecapRepasAbsRet* RecapRepasAbsRetActif = nullptr;
// The index in this table is the column number used by the sort keys, the cell texts and the print
// slots. Reordering the names means changing those switches too.
const char* const NomsColonnesRecapRepas[kNombreColonnesRecapRepas] = {"ColRecapRepasEleves",   "ColRecapRepasClasses",
                                                                       "ColRecapRepasRegimes",  "ColRecapRepasAbsences",
                                                                       "ColRecapRepasMidi",     "ColRecapRepasSoir"};
// The sort column is kept by name, so it survives a refresh that deletes and recreates the
// columns, and a switch of the first two columns.
std::string ColonneTriRecapRepas = "ColRecapRepasEleves";

namespace {

// The pupils', classes' and regimes' name (label) indexes.
constexpr uint32_t kIndexNomElevesRecapRepas = 2, kIndexNomClassesRecapRepas = 2, kIndexLibelleRegimesRecapRepas = 2;
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name
// from being drawn as an underline.
constexpr uint32_t kTexteRecapRepas = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kNombreRecapRepas = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kTitreRecapRepas = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

TableauLignesRecap<LigneRecapRepas>& T_RecapRepas() { return RecapRepasAbsRet.Lignes; }

// A target that already holds values is emptied before the union. Without that, classes unticked
// since the previous refresh would stay in the set and still be counted.
void CopierEnsembleRecapRepas(const LongSet& de, LongSet& vers) {
    if (vers.Valeurs) {
        LongSetVider(vers);
        LongSetReunir(de, vers);
    } else {
        LongSetCopier(de, vers);
    }
}

bool UneClasseChoisieRecapRepas(uint32_t eleve, double debut, double fin) { return UneClasseChoisieRecap(RecapRepasAbsRet.Classes, eleve, debut, fin); }

// The window is stored as places alone, and both dates are worked back from it, so the day tests
// and the place counts can't disagree.
double DateDebutRecapRepas() { return ConvertirPlaceEnDate(RecapRepasAbsRet.PremierePlace); }
double DateFinRecapRepas() { return ConvertirPlaceEnDate(RecapRepasAbsRet.DernierePlace); }

// The pupil being counted: his record, his row's index (none yet: kPasDeLigneRecapRepas), and the two counters
// (morning, afternoon) of each day of the window.
struct ElevesRecapRepas {
    // Eleve and Regime are record numbers here, while a LigneRecapRepas holds index positions.
    // CreerLigneRecapRepas converts one into the other.
    uint32_t Eleve = 0;
    uint32_t Regime = 0;
    // Doubles as the mark that the pupil already has a row: the first absence or meal kept for him
    // creates it, the next ones add to it.
    size_t Ligne = kPasDeLigneRecapRepas;
    // Entry i is the day that starts at PremierePlace + i * places per day. Each counter holds
    // open places missed, not half-days.
    std::vector<std::array<int32_t, 2>> Compteurs;
};

bool EleveRetenuRecapRepas(const Eleve& e, uint32_t numero) {
    // The class is tested over the whole window at this stage. Each absence and each meal is
    // tested again on its own days, for a pupil who changes class along the way.
    return UneClasseChoisieRecapRepas(numero, DateDebutRecapRepas(), DateFinRecapRepas()) &&
           DansEnsembleRecap(RecapRepasAbsRet.Regimes, e.AnneeCourante.Regime);
}

// The class of the row is the first of the pupil's classes over the window by name.
void ClassesEleveRecapRepas(uint32_t eleve, uint32_t& classe, uint32_t& nombre) {
    PremiereClasseEleveRecap(eleve, DateDebutRecapRepas(), DateFinRecapRepas(), classe, nombre);
}

// Makes the pupil's row from the current counting state and returns its index. That index is good
// as long as the rows aren't rearranged, which is why class rows and sort keys come after all
// counting.
size_t CreerLigneRecapRepas(const ElevesRecapRepas& e, int32_t midi, int32_t soir) {
    LigneRecapRepas l{};
    // The position in the name index is stored instead of the record number: comparing two
    // positions as integers then orders the pupils by name. Zero is kept for class rows, which
    // have no pupil.
    l.Eleve = StockagePositionDuRecord(UniteEleves().Table(), e.Eleve, kIndexNomElevesRecapRepas);
    ClassesEleveRecapRepas(e.Eleve, l.Classe, l.NombreClasses);
    // Zero means a pupil without a regime, and LireRegimeLigneRecapRepas turns it into a label of
    // its own.
    l.Regime = e.Regime ? StockagePositionDuRecord(UniteRegimesEleve().Table(), e.Regime, kIndexLibelleRegimesRecapRepas) : 0;
    l.RepasMidi = midi;
    l.RepasSoir = soir;
    // When cumulating, pupil rows start hidden under their class row and appear once the class is
    // opened.
    l.Visible = RecapRepasAbsRet.CumulParClasse ? 0 : 1;
    T_RecapRepas().Ajouter(l);
    return T_RecapRepas().Nombre() - 1;
}

// Works on the current absence. One with no open place inside the window is dropped, so an absence
// lying wholly on closed days gives the pupil no row.
bool AbsenceRetenueRecapRepas(const ElevesRecapRepas& e) {
    if (AbsenceCompterPlacesOuvreesEntre(RecapRepasAbsRet.PremierePlace, RecapRepasAbsRet.DernierePlace) == 0) return false;
    const uint32_t debut = AbsenceCourante().PlaceDebut;
    // The class is tested over the absence's own dates, not the window's. The max turns an end
    // before the start into a single place.
    return UneClasseChoisieRecapRepas(e.Eleve, ConvertirPlaceEnDate(debut), ConvertirPlaceEnDate(std::max(AbsenceDonnerPlaceFin(), debut)));
}

// Every absence counts here, whatever its reason or status. The open-places count already leaves
// out closed days, public holidays and half-days not worked.
bool CompterAbsenceRecapRepas(void* donnees) {
    ElevesRecapRepas& e = *static_cast<ElevesRecapRepas*>(donnees);
    if (!AbsenceRetenueRecapRepas(e)) return false;
    // Number of places in the morning, held between 0 and the places of a day. With 20 places a
    // day and an afternoon starting at place 8, the morning is d to d + 7 and the afternoon d + 8
    // to d + 19.
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), matin = uint32_t(std::clamp(PremierePlaceApresMidiGrille(), 0, int32_t(ppj)));
    const uint32_t premiere = RecapRepasAbsRet.PremierePlace;
    // only the days the absence meets are walked
    const uint32_t de = std::max(premiere, AbsenceCourante().PlaceDebut);
    const uint32_t a = std::min(RecapRepasAbsRet.DernierePlace, AbsenceDonnerPlaceFin());
    // With the window starting at place 100 and 20 places a day, an absence from 130 to 165 starts
    // at i = 1 and visits the days at 120, 140 and 160, then stops at 180. The subtraction is
    // unsigned, so it relies on de being at least premiere, which the max above ensures.
    for (uint32_t i = (de - premiere) / ppj; i < e.Compteurs.size() && premiere + i * ppj <= a; ++i) {
        const uint32_t d = premiere + i * ppj;
        // The two tests skip a half that has no places. With matin at 0, d + matin - 1 would fall
        // before the day's first place. Several absences in the same half-day add up in one
        // counter.
        if (matin > 0) e.Compteurs[i][0] += int32_t(AbsenceCompterPlacesOuvreesEntre(d, d + matin - 1));
        if (matin < ppj) e.Compteurs[i][1] += int32_t(AbsenceCompterPlacesOuvreesEntre(d + matin, d + ppj - 1));
    }
    if (e.Ligne == kPasDeLigneRecapRepas) e.Ligne = CreerLigneRecapRepas(e, 0, 0);
    return false;
}

// Turns the counters into the row's amount once all of the pupil's absences are in, so that two
// absences in one morning make one half-day. A day with counters 3 and 4 gives 7 places when
// counting in hours, otherwise 2 half-days.
void CompterDemiJourneesRecapRepas(const ElevesRecapRepas& e) {
    if (e.Ligne >= T_RecapRepas().Nombre()) return;
    LigneRecapRepas& l = T_RecapRepas().Ligne(e.Ligne);
    for (const auto& jour : e.Compteurs)
        for (int32_t n : jour)
            if (n != 0) l.Absences += RecapRepasAbsRet.EnHeures ? n : 1;
}

bool RepasRetenuRecapRepas(const ElevesRecapRepas& e) {
    // The time of day is cut off, so a meal on the window's last day isn't pushed past its end.
    // The class must be one the pupil had on that very day.
    const double date = std::trunc(AbsenceRepasCourante().Date);
    return date >= DateDebutRecapRepas() && date <= DateFinRecapRepas() && UneClasseChoisieRecapRepas(e.Eleve, date, date);
}

int CompterRepasRecapRepas(void* donnees) {
    ElevesRecapRepas& e = *static_cast<ElevesRecapRepas*>(donnees);
    if (!RepasRetenuRecapRepas(e)) return 0;
    const uint8_t repas = AbsenceRepasCourante().Repas;
    // Bit 0 is the midday meal and bit 1 the evening one: 1 gives (1, 0), 2 gives (0, 1) and 3
    // counts both.
    const int32_t midi = repas & 1, soir = (repas >> 1) & 1;
    // A pupil with missed meals but no counted absence gets his row here, already carrying this
    // first meal, hence the return before the additions below.
    if (e.Ligne == kPasDeLigneRecapRepas) {
        e.Ligne = CreerLigneRecapRepas(e, midi, soir);
        return 0;
    }
    if (e.Ligne < T_RecapRepas().Nombre()) {
        LigneRecapRepas& l = T_RecapRepas().Ligne(e.Ligne);
        l.RepasMidi += midi;
        l.RepasSoir += soir;
    }
    return 0;
}

// The integer a row is sorted by for one column. Names come back as index positions, so their
// numeric order is the order of the index.
int32_t ValeurColonneRecapRepas(const LigneRecapRepas& l, int colonne, const std::map<uint32_t, int32_t>& eleves) {
    switch (colonne) {
    case 0:
        // A class row has no pupil name to sort by, so in the pupil column it takes its number of
        // pupils, looked up by class. A class of 27 pupils gets the key 27, and a class missing
        // from the map gets 0.
        if (l.Eleve == 0) {
            const auto i = eleves.find(l.Classe);
            return i == eleves.end() ? 0 : i->second;
        }
        return int32_t(l.Eleve);
    case 1: return int32_t(l.Classe);
    case 2: return int32_t(l.Regime);
    case 3: return l.Absences;
    case 4: return l.RepasMidi;
    default: return l.RepasSoir;
    }
}

std::string NombreRecapRepas(int32_t n) { return std::to_string(n); }

// Formats the amount in the unit the last refresh chose: a duration when counting places,
// otherwise the count followed by the abbreviated word for half-days. Cells and totals share it,
// so they stay in the same unit.
std::string AbsencesFormateesRecapRepas(int32_t n) {
    std::string t;
    if (RecapRepasAbsRet.EnHeures) FormaterDureeDePlaces(n, t);
    else t = std::to_string(n) + "  " + TraduireCle("TvlAffRecapRepasAbsRetDemiJourneeAbregee");
    return t;
}

struct TotauxRecapRepas {
    int32_t Absences = 0, Midi = 0, Soir = 0;
};
TotauxRecapRepas SommerRecapRepas() {
    TotauxRecapRepas s;
    for (const LigneRecapRepas& l : T_RecapRepas().Lignes()) {
        // Class rows already carry the sum of their pupils. With pupils at 3 and 2 and their class
        // row at 5, adding all three would give 10 instead of 5. Hidden pupil rows do count, so
        // opening or closing a class leaves the totals alone.
        if (l.Eleve == 0) continue;
        s.Absences += l.Absences;
        s.Midi += l.RepasMidi;
        s.Soir += l.RepasSoir;
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------- the rows

void LibererTableRecapRepas() {
    RecapRepasAbsRet.Lignes.Vider();
    // With this flag off, the totals line draws blank cells instead of zeros.
    RecapRepasAbsRet.Construites = false;
}

// Copies the period and the criteria into the context, to be called before
// ConstruireRecapRepasAbsRet, which reads nothing else for its window and its filters.
void DefinirFenetreRecapRepas(double debut, double fin, const CriteresRecapAbsRet& criteres) {
    debut = std::trunc(debut);
    // an end before the start: the start's day alone
    fin = std::max(std::trunc(fin), debut);
    RecapRepasAbsRet.PremierePlace = ConvertirDateEnPlace(debut);
    RecapRepasAbsRet.DernierePlace = std::max(ConvertirDateEnDernierePlace(fin), RecapRepasAbsRet.PremierePlace);
    // Both ends are whole days by now. From 100.4 to 100.9 becomes day 100 alone, counted in
    // hours, and so does 100 to 98, since the end is raised to 100. Two days or more are counted
    // in half-days.
    RecapRepasAbsRet.EnHeures = debut == fin;
    CopierEnsembleRecapRepas(criteres.Classes, RecapRepasAbsRet.Classes);
    CopierEnsembleRecapRepas(criteres.Regimes, RecapRepasAbsRet.Regimes);
    RecapRepasAbsRet.CumulParClasse = criteres.CumulParClasse;
}

void ConstruireRecapRepasAbsRet() {
    T_RecapRepas().Vider();
    // Set before the table test and before the return for an empty selection, so a build that
    // finds nobody shows totals of zero, not blanks.
    RecapRepasAbsRet.Construites = true;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    // The pupils are listed first and counted afterwards, because the counting moves the current
    // record of the same table this walk goes through.
    std::vector<std::pair<uint32_t, uint32_t>> retenus; // pupil, regime
    ParcourirNumeros(te, [&] {
        const Eleve& e = EnregistrementCourant<Eleve>(te);
        const uint32_t n = StockageNumeroRecordCourant(te);
        if (EleveRetenuRecapRepas(e, n)) retenus.push_back({n, e.AnneeCourante.Regime});
        return false;
    });
    if (retenus.empty()) return;
    const uint32_t ppj = uint32_t(PlacesParJourGrille());
    // The window runs from the first place of a day to the last place of a day, so the division is
    // exact: places 100 to 159 at 20 a day make 3 days.
    const uint32_t jours = (RecapRepasAbsRet.DernierePlace - RecapRepasAbsRet.PremierePlace + 1) / ppj;
    ElevesRecapRepas e;
    e.Compteurs.resize(jours);
    TPositionSauvee garde(te);
    // Carries each pupil's row from the absence pass to the meal pass. An entry without a row lets
    // the first missed meal create one.
    std::vector<size_t> lignes(retenus.size(), kPasDeLigneRecapRepas);
    for (size_t i = 0; i < retenus.size(); ++i) {
        // The walk below takes no pupil number and reads the current record, so the table must be
        // on this pupil first. A pupil who can't be reached is passed over.
        if (!StockageAllerAuRecord(te, retenus[i].first)) continue;
        e.Eleve = retenus[i].first;
        e.Regime = retenus[i].second;
        e.Ligne = kPasDeLigneRecapRepas;
        // The counters are shared by all pupils to save an allocation each, so they must go back
        // to zero or one pupil's absences would be added to the next one's.
        std::fill(e.Compteurs.begin(), e.Compteurs.end(), std::array<int32_t, 2>{0, 0});
        EleveParcourirAbsences(CompterAbsenceRecapRepas, &e);
        if (e.Ligne != kPasDeLigneRecapRepas) CompterDemiJourneesRecapRepas(e);
        lignes[i] = e.Ligne;
    }
    // Meals only after every pupil's absences: the rows made by a meal alone come after all the
    // others, which orders the ties of a sort.
    for (size_t i = 0; i < retenus.size(); ++i) {
        if (!StockageAllerAuRecord(te, retenus[i].first)) continue;
        e.Eleve = retenus[i].first;
        e.Regime = retenus[i].second;
        e.Ligne = lignes[i];
        ParcourirAbsencesRepasEleve(CompterRepasRecapRepas, &e);
    }
    // The class rows are added before the sort so that they receive sort keys as well.
    if (RecapRepasAbsRet.CumulParClasse) CumulerParClasseRecapRepas();
    TrierRecapRepas(ColonneTriRecapRepas);
}

void CumulerParClasseRecapRepas() {
    CumulerParClasseRecap(T_RecapRepas(), [](LigneRecapRepas& c, const LigneRecapRepas& l) {
        c.Absences += l.Absences;
        c.RepasMidi += l.RepasMidi;
        c.RepasSoir += l.RepasSoir;
    });
}

void TrierRecapRepas(const std::string& colonne) {
    // A name that isn't in the table, an empty one included, sorts by the pupil column.
    int c = 0;
    for (int i = 0; i < kNombreColonnesRecapRepas; ++i)
        if (colonne == NomsColonnesRecapRepas[i]) c = i;
    // without cumulate, ties keep the order the rows were made in
    PoserClesTriRecap(
        T_RecapRepas(), RecapRepasAbsRet.CumulParClasse,
        [c](const LigneRecapRepas& l, const std::map<uint32_t, int32_t>& eleves) { return ValeurColonneRecapRepas(l, c, eleves); },
        [](const LigneRecapRepas&) { return int32_t(0); });
}

uint32_t CompterLignesVisiblesRecapRepas() { return T_RecapRepas().NombreVisibles(); }

const LigneRecapRepas* LigneRecapRepasALaPosition(uint32_t position) { return T_RecapRepas().ALaPosition(position); }

// The position is that of a row on screen, counted from 1 over the visible rows, and is converted
// to an index over all rows before the class is opened or closed. Without cumulate there are no
// class rows to toggle.
void BasculerClasseRecapRepas(uint32_t position) {
    if (!RecapRepasAbsRet.CumulParClasse) return;
    BasculerClasseRecap(T_RecapRepas(), T_RecapRepas().IndiceALaPosition(position));
}

// ---------------------------------------------------------------- getters

void LireNomEleveLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) { texte = NomEleveDePositionRecap(l.Eleve); }

void LireNombreElevesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) {
    texte.clear();
    if (l.Eleve == 0) texte = std::to_string(CompterElevesClasseRecap(T_RecapRepas(), l));
}

void LireClassesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) {
    texte = ClassesLigneRecap(l.Eleve, l.Classe, DateDebutRecapRepas(), DateFinRecapRepas());
}

// Empty for a class row, a "without regime" label for position 0, otherwise the regime's label. If
// the position no longer leads to a readable record, the text stays empty.
void LireRegimeLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) {
    texte.clear();
    if (l.Eleve == 0) return;
    if (l.Regime == 0) {
        texte = TraduireCle("TvlAffRecapRepasAbsRetSansRegime");
        return;
    }
    TTableStockage* tr = UniteRegimesEleve().Table();
    RegimeEleve r{};
    // Goes back from position to record through the index CreerLigneRecapRepas used. The two calls
    // must name the same index, or the row would show another regime.
    if (const uint32_t n = StockageRecordALaPosition(tr, l.Regime, kIndexLibelleRegimesRecapRepas); n && StockageLireRecord(tr, n, &r, sizeof r))
        texte = r.Libelle.Texte();
}

void LireAbsencesLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) { texte = AbsencesFormateesRecapRepas(l.Absences); }
void LireRepasMidiLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) { texte = NombreRecapRepas(l.RepasMidi); }
void LireRepasSoirLigneRecapRepas(const LigneRecapRepas& l, std::string& texte) { texte = NombreRecapRepas(l.RepasSoir); }
void LireTotalAbsencesRecapRepas(std::string& texte) { texte = AbsencesFormateesRecapRepas(SommerRecapRepas().Absences); }
void LireTotalRepasMidiRecapRepas(std::string& texte) { texte = NombreRecapRepas(SommerRecapRepas().Midi); }
void LireTotalRepasSoirRecapRepas(std::string& texte) { texte = NombreRecapRepas(SommerRecapRepas().Soir); }
void LireHintAbsencesRecapRepas(std::string& texte) {
    texte = TraduireCle(RecapRepasAbsRet.EnHeures ? "TvlAffRecapRepasAbsRetNbrHeures" : "TvlAffRecapRepasAbsRetNbrDemiJournees");
}

// ---------------------------------------------------------------- the screen

namespace {

TFicheAffichageRecapRepasAbsRet* ficheRecapRepas = nullptr;
bool afficheeRecapRepas = false;
// A refresh asked while one runs (the wait window lets events through) would free the rows being built.
bool actualisationRecapRepas = false;

TEcranAncre<TFicheAffichageRecapRepasAbsRet> ecranRecapRepas = [] {
    using F = TFicheAffichageRecapRepasAbsRet;
    TEcranAncre<F> e(&ficheRecapRepas, &afficheeRecapRepas);
    e.Panneaux = {&F::PanelAffichageRecapRepasAbsRet};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F&, QWidget*, int32_t) {
        // The host is told which view is current before its title and panels are adapted. The two
        // panels hidden below have no use here, as this view takes its unit from the length of the
        // window.
        DefinirVueStatAbsenceRetard(kVueRecapRepas);
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        hote->PanelTitreStatistiques->SetCaption(TraduireCle("EcnAffRecapRepasAbsRetRepasNonPris"));
        AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        static_cast<QWidget*>(hote->PanelBoutonLigneColonne)->hide();
        static_cast<QWidget*>(hote->PanelChoixComptabilisationStatistiques)->hide();
        // Fetched after AfficherCriteresSelectionAbsRet, which puts the criteria form in place.
        // The panel hidden here is shown again when the view is withdrawn.
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet())
            static_cast<QWidget*>(c->PanelChoixComptabilisation)->hide();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // Both sets are made ready and empty before the refresh below copies the criteria into
        // them.
        for (LongSet* s : {&RecapRepasAbsRet.Classes, &RecapRepasAbsRet.Regimes}) {
            if (s->Valeurs) LongSetVider(*s);
            else LongSetInitialiser(*s);
        }
        RecapRepasAbsRetActif = &RecapRepasAbsRet;
        // The refresh comes before the layout, because it creates the main list's columns and the
        // layout gives widths to existing columns only.
        ActualiserRecapRepasAbsRet();
        DisposerRecapRepasAbsRet();
    };
    e.SurRetirer = [](F& f) {
        // The panel is hidden before the rows are freed, so it isn't left on screen over an
        // emptied table.
        static_cast<QWidget*>(f.PanelAffichageRecapRepasAbsRet)->hide();
        LibererTableRecapRepas();
        RecapRepasAbsRetActif = nullptr;
        LongSetLiberer(RecapRepasAbsRet.Classes);
        LongSetLiberer(RecapRepasAbsRet.Regimes);
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet())
            static_cast<QWidget*>(c->PanelChoixComptabilisation)->show();
        RetirerCriteresSelectionAbsRet();
    };
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    return e;
}();

// Column widths by width class 1 to 6.
constexpr std::array<std::array<int, 6>, 6> kLargeursRecapRepas = {{{60, 80, 130, 190, 250, 310},
                                                                    {60, 80, 105, 155, 200, 250},
                                                                    {60, 80, 120, 165, 200, 240},
                                                                    {60, 60, 70, 105, 140, 180},
                                                                    {50, 50, 62, 83, 104, 125},
                                                                    {50, 50, 62, 83, 104, 125}}};

void DessinerTitreRecapRepas(TVyxCustomList* liste, TRect& r, const std::string& texte, TColor fond, uint32_t format) {
    DessinerCelluleGrasRecap(liste->Canvas(), r, texte, fond, format);
}

std::string TexteCelluleRecapRepas(const LigneRecapRepas& l, int colonne) {
    std::string t;
    switch (colonne) {
    case 0:
        if (l.Eleve != 0) {
            LireNomEleveLigneRecapRepas(l, t);
        } else {
            // On a class row the pupil column shows how many pupils it groups, with separate words
            // for one and for several.
            t = TexteNombreRecap(CompterElevesClasseRecap(T_RecapRepas(), l), "TvlAffRecapRepasAbsRetEleve",
                                 "TvlAffRecapRepasAbsRetEleves2");
        }
        break;
    case 1: LireClassesLigneRecapRepas(l, t); break;
    case 2: LireRegimeLigneRecapRepas(l, t); break;
    case 3: LireAbsencesLigneRecapRepas(l, t); break;
    case 4: LireRepasMidiLigneRecapRepas(l, t); break;
    default: LireRepasSoirLigneRecapRepas(l, t); break;
    }
    return t;
}

void DessinerCelluleRecapRepas(TVyxCustomList* liste, int colonne, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    // Style and colours are set again for each cell, since all cells share the list's canvas and a
    // class row changes them.
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    c.Brush.Color = choisie ? clHighlight : clWhite;
    // Positions count from 1 below the title: with one fixed row, list row 1 is position 1. A row
    // without a visible line is just filled with the background.
    const int position = row - liste->FixedRows() + 1;
    const LigneRecapRepas* l = position >= 1 ? LigneRecapRepasALaPosition(uint32_t(position)) : nullptr;
    if (!l || !l->Visible) return c.FillRect(r);
    if (l->Eleve == 0) ColorerLigneClasseRecap(c);
    c.FillRect(r);
    // Columns 3 to 5 hold amounts and are aligned right, the names before them left.
    DessinerTexteCellule(c, r, 5, 2, TexteCelluleRecapRepas(*l, colonne), colonne >= 3 ? kNombreRecapRepas : kTexteRecapRepas);
}

} // namespace

TFicheAffichageRecapRepasAbsRet::TFicheAffichageRecapRepasAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageRecapRepasAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapRepasAbsRet = vcl::Child<TVyxPanel>(this, "PanelAffichageRecapRepasAbsRet");
    PanelAffichageRecapRepasAbsRet->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageRecapRepasAbsRet->SetAlign(TAlign::alClient);
    ListeRecapRepasAbsRet = vcl::Child<TVyxSortedStringList>(PanelAffichageRecapRepasAbsRet, "ListeRecapRepasAbsRet");
    ListeTotalRepasAbsRet = vcl::Child<TVyxSortedStringList>(PanelAffichageRecapRepasAbsRet, "ListeTotalRepasAbsRet");
    TVyxSortedStringList* l = ListeRecapRepasAbsRet;
    l->SetNombreTris(1);
    // The list reads its rows through these two callbacks. Rows are reached directly by position,
    // so both ask the same question, whether a line exists at that list row, and there is no
    // cursor to move, save or restore.
    l->SurAccederAuPremier = [](TObject*, TListCoord c) {
        const TFicheAffichageRecapRepasAbsRet* f = FicheRecapRepasAbsRet();
        const int position = f ? c.Y - f->ListeRecapRepasAbsRet->Liste->FixedRows() + 1 : 0;
        return position >= 1 && LigneRecapRepasALaPosition(uint32_t(position)) != nullptr;
    };
    l->SurAvancer = [](TObject*, TListCoord c) {
        const TFicheAffichageRecapRepasAbsRet* f = FicheRecapRepasAbsRet();
        const int position = f ? c.Y - f->ListeRecapRepasAbsRet->Liste->FixedRows() + 1 : 0;
        return position >= 1 && LigneRecapRepasALaPosition(uint32_t(position)) != nullptr;
    };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->OnDblClick = [this](TObject*) { ListeRecapRepasAbsRetDblClick(); };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeRecapRepasAbsRetMouseMove(x, y); };
    l->Liste->ShowHint = true;
    // the columns' hints are shown over the title row
    l->Liste->ShowVyxHint = true;
    TVyxSortedStringList* tot = ListeTotalRepasAbsRet;
    tot->SetNombreTris(0);
    tot->Liste->SetFixedColor(clBtnFace);
    tot->Liste->SetScrollBars(TScrollStyle::ssNone);
    tot->SurSauverPointeurs = [](TObject*) {};
    tot->SurRestaurerPointeurs = [](TObject*) {};
    tot->SurSelection = [](TObject*) {};
}

TFicheAffichageRecapRepasAbsRet::~TFicheAffichageRecapRepasAbsRet() = default;

void TFicheAffichageRecapRepasAbsRet::FormCreate() {
    TVyxSortedStringList* tot = ListeTotalRepasAbsRet;
    // The totals columns are declared once, as neither their order nor their texts depend on the
    // criteria. The main list's columns are rebuilt at each refresh.
    tot->SupprimerColonnes();
    const std::array<std::pair<const char*, int>, 4> colonnes = {
        {{"ColTitreTotalRecapRepas", 150}, {"ColRecapRepasTotalAbsences", 50}, {"ColRecapRepasTotalMidi", 50}, {"ColRecapRepasTotalSoir", 50}}};
    for (size_t p = 0; p < colonnes.size(); ++p) {
        // The single row of this list is a fixed one, so the title callback paints it and the cell
        // callbacks stay null. The sums are worked out while drawing, so a repaint is enough to
        // bring them up to date.
        tot->AjouterColonne(
            colonnes[p].first, colonnes[p].second,
            [p](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                std::string t;
                switch (p) {
                case 0: t = TraduireCle("TvlAffRecapRepasAbsRetTotal"); break;
                case 1:
                    if (RecapRepasAbsRet.Construites) LireTotalAbsencesRecapRepas(t);
                    break;
                case 2:
                    if (RecapRepasAbsRet.Construites) LireTotalRepasMidiRecapRepas(t);
                    break;
                default:
                    if (RecapRepasAbsRet.Construites) LireTotalRepasSoirRecapRepas(t);
                    break;
                }
                DessinerTitreRecapRepas(liste, r, t, kFondTotalRecap, p == 0 ? kTexteRecapRepas : kNombreRecapRepas);
            },
            nullptr, nullptr, TEditionColonne(), "");
    }
    tot->Liste->SetRowCount(1);
    tot->Liste->SetFixedRows(1);
    tot->Liste->SetFixedCols(0);
}

// Rebuilds the main list's columns. It runs after the window is set, because the hint of the
// absences column depends on the unit.
void TFicheAffichageRecapRepasAbsRet::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeRecapRepasAbsRet;
    const bool cumul = CriteresRecapitulatifs().CumulParClasse;
    l->ViderSelection();
    l->SupprimerColonnes();
    std::string hint;
    LireHintAbsencesRecapRepas(hint);
    struct Colonne {
        int Numero;
        int Largeur;
        std::string Hint;
    };
    // Cumulating puts the classes first and the pupils second. Numero remains the column's number
    // whatever its place, so names, drawing and sorting aren't affected by the swap.
    const std::vector<Colonne> colonnes = {cumul ? Colonne{1, 50, ""} : Colonne{0, 100, ""},
                                           cumul ? Colonne{0, 100, ""} : Colonne{1, 50, ""},
                                           {2, 50, ""},
                                           {3, 50, hint},
                                           {4, 50, TraduireCle("EcnAffRecapRepasAbsRetRepasMidi")},
                                           {5, 50, TraduireCle("EcnAffRecapRepasAbsRetRepasSoir")}};
    // These titles go by place on screen, not by column number, so they must follow the same swap
    // as the columns above.
    const char* titres[kNombreColonnesRecapRepas] = {cumul ? "TvlAffRecapRepasAbsRetClasses" : "TvlAffRecapRepasAbsRetEleves",
                                                     cumul ? "TvlAffRecapListeAbsRetEleves" : "TvlAffRecapListeAbsRetClasses",
                                                     "TvlAffRecapRepasAbsRetRegimes",
                                                     "TvlAffRecapRepasAbsRetAbsences",
                                                     "TvlAffRecapRepasAbsRetMidi",
                                                     "TvlAffRecapRepasAbsRetSoir"};
    for (size_t p = 0; p < colonnes.size(); ++p) {
        const std::string titre = TraduireCle(titres[p]);
        const int numero = colonnes[p].Numero;
        l->AjouterColonne(
            NomsColonnesRecapRepas[numero], colonnes[p].Largeur,
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                DessinerTitreRecapRepas(liste, r, titre, liste->FixedColor(), kTitreRecapRepas);
            },
            nullptr,
            [numero](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleRecapRepas(liste, numero, row, r, etat);
            },
            TEditionColonne(), colonnes[p].Hint);
    }
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // Deleting the columns loses the list's sort mark, so it is put back by name once the columns
    // exist again.
    l->DefinirColonneTri(1, ColonneTriRecapRepas.empty() ? std::string(NomsColonnesRecapRepas[0]) : ColonneTriRecapRepas);
}

void TFicheAffichageRecapRepasAbsRet::ListeSurTrierColonnes() {
    // The longest column name has 21 characters, so the cut at 30 leaves them whole.
    const std::string nom = ListeRecapRepasAbsRet->LireColonneTri(1).substr(0, 30);
    TrierRecapRepas(nom);
    ColonneTriRecapRepas = nom;
    ListeRecapRepasAbsRet->Invalidate();
}

void TFicheAffichageRecapRepasAbsRet::ListeRecapRepasAbsRetDblClick() {
    // Without cumulate a double click does nothing, as there is no class row to open.
    if (!CriteresRecapitulatifs().CumulParClasse) return;
    OuvrirClasseSelectionneeRecap(ListeRecapRepasAbsRet, T_RecapRepas());
}

void TFicheAffichageRecapRepasAbsRet::ListeRecapRepasAbsRetMouseMove(int x, int y) {
    PointeurSurLigneRecap(ListeRecapRepasAbsRet->Liste, T_RecapRepas(), x, y);
}

void AfficherRecapRepasAbsRet(QWidget* hote) { ecranRecapRepas.Afficher(hote); }
void RetirerRecapRepasAbsRet() { ecranRecapRepas.Retirer(); }
TFicheAffichageRecapRepasAbsRet* FicheRecapRepasAbsRet() { return afficheeRecapRepas ? ficheRecapRepas : nullptr; }

void ActualiserRecapRepasAbsRet() {
    TFicheAffichageRecapRepasAbsRet* f = FicheRecapRepasAbsRet();
    if (!f || actualisationRecapRepas) return;
    // Raised before the wait window can let events in, and lowered once the lists are up to date,
    // so a refresh asked in between returns at once.
    actualisationRecapRepas = true;
    DefinirFenetreRecapRepas(VieScolaire.DateDebut, VieScolaire.DateFin, CriteresRecapitulatifs());
    AfficherSelectionsCriteresRecap(kVueRecapRepas);
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), ConstruireRecapRepasAbsRet);
    f->DeclarerColonnes();
    // The list is given the number of visible rows, known only after the build: when cumulating,
    // that starts as the class rows alone.
    f->ListeRecapRepasAbsRet->DefinirNombreLignes(int(CompterLignesVisiblesRecapRepas()), 0, 0);
    f->ListeRecapRepasAbsRet->Invalidate();
    f->ListeTotalRepasAbsRet->Invalidate();
    actualisationRecapRepas = false;
}

void DisposerRecapRepasAbsRet() {
    TFicheAffichageRecapRepasAbsRet* f = FicheRecapRepasAbsRet();
    if (!f) return;
    AdapterTailleEcran(false);
    const DispositionListesRecap d = LireDispositionListesRecap();
    const size_t largeur = d.Largeur;
    const int police = d.Police;
    const int ligne = d.HauteurLigne;
    TVyxSortedStringList* l = f->ListeRecapRepasAbsRet;
    TVyxSortedStringList* tot = f->ListeTotalRepasAbsRet;
    int somme = 0;
    std::array<int, kNombreColonnesRecapRepas> largeurs{};
    for (int c = 0; c < kNombreColonnesRecapRepas && c < l->Liste->ColCount(); ++c) {
        // c is the place on screen, not the column number, so the wide first entry goes to the
        // classes when cumulating and to the pupils otherwise.
        largeurs[size_t(c)] = kLargeursRecapRepas[size_t(c)][size_t(largeur)];
        l->Liste->EcrireLargeurCol(c, largeurs[size_t(c)]);
        somme += largeurs[size_t(c)] + l->Liste->ListLineWidth();
    }
    // The totals' first cell spans the three name columns plus 2 for the lines between them: 130 +
    // 105 + 120 + 2 = 357 at index 2. The last width can reuse column 4 because the midday and
    // evening rows of the width table are the same.
    const std::array<int, 4> largeursTotal = {largeurs[0] + largeurs[1] + largeurs[2] + 2, largeurs[3], largeurs[4], largeurs[4]};
    for (int c = 0; c < 4 && c < tot->Liste->ColCount(); ++c) tot->Liste->EcrireLargeurCol(c, largeursTotal[size_t(c)]);
    for (TVyxSortedStringList* x : {l, tot}) {
        x->Liste->Font().SetSize(police);
        x->Liste->SetDefaultRowHeight(ligne);
    }
    // The parent's size is used when there is one, falling back on the panel's own size.
    QWidget* panneau = static_cast<QWidget*>(f->PanelAffichageRecapRepasAbsRet)->parentWidget();
    const int h = panneau ? panneau->height() : f->PanelAffichageRecapRepasAbsRet->Height();
    const int w = panneau ? panneau->width() : f->PanelAffichageRecapRepasAbsRet->Width();
    const int ascenseur = d.Ascenseur;
    // As wide as the columns and the scroll bar need, but no wider than the room there is: 600 of
    // columns with a scroll bar of 17 asks for 621, and gets 500 if the parent is 500 wide.
    const int large = std::min(somme + 4 + ascenseur, std::max(w, 0));
    // The totals line takes the bottom and the list the rest. With a height of 400 and rows of 20,
    // the list gets 378 and the totals 22. The max keeps a very small window from giving a
    // negative height.
    l->SetBounds(0, 0, large, std::max(0, h - ligne - 2));
    tot->SetBounds(0, std::max(0, h - ligne - 2), large, ligne + 2);
    l->Disposer();
    tot->Disposer();
}

// Gathers what the printout needs from the rows on screen. Texts and totals go into slots numbered
// like the columns, and a class row gives its pupil count in NombreEleves in place of a name. When
// the view isn't shown the source is returned empty.
SourceImpRecap SourceEcranRecapRepas() {
    SourceImpRecap s;
    if (!FicheRecapRepasAbsRet()) return s;
    s.ParClasse = RecapRepasAbsRet.CumulParClasse;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(s.Periode);
    if (const TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) {
        s.Classes = c->LabelClassesChoisies->Caption();
        s.Regimes = c->LabelRegimesChoisis->Caption();
    }
    s.Lignes = LignesSourceImpRecap(T_RecapRepas(), [](const LigneRecapRepas& l, LigneSourceImpRecap& x) {
        if (l.Eleve == 0) {
            x.NombreEleves = CompterElevesClasseRecap(T_RecapRepas(), l);
        } else {
            LireNomEleveLigneRecapRepas(l, x.Textes[0]);
        }
        LireClassesLigneRecapRepas(l, x.Textes[1]);
        LireRegimeLigneRecapRepas(l, x.Textes[2]);
        LireAbsencesLigneRecapRepas(l, x.Textes[3]);
        LireRepasMidiLigneRecapRepas(l, x.Textes[4]);
        LireRepasSoirLigneRecapRepas(l, x.Textes[5]);
    });
    LireTotalAbsencesRecapRepas(s.Totaux[3]);
    LireTotalRepasMidiRecapRepas(s.Totaux[4]);
    LireTotalRepasSoirRecapRepas(s.Totaux[5]);
    return s;
}

bool LancerImpRecapRepasAbsRet(bool requeteSeule) {
    if (!FicheRecapRepasAbsRet() || VueStatAbsenceRetard() != kVueRecapRepas) return false;
    // The caller just wants to know whether printing is possible, so nothing is opened.
    if (requeteSeule) return true;
    // The print form receives the function, not a finished source, so the rows are read when the
    // form calls it.
    return OuvrirFicheImpression<TFicheImpRecapRepasAbsRet>(std::function<SourceImpRecap()>(SourceEcranRecapRepas));
}

// Registers the view with the host, which reaches it through these four callbacks. Nothing is
// built until the view is activated and refreshed.
void InitialiserRecapRepas() {
    ColonneTriRecapRepas = NomsColonnesRecapRepas[0];
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherRecapRepasAbsRet(hote); };
    v.Desactiver = [] { RetirerRecapRepasAbsRet(); };
    v.Actualiser = [](int32_t) { ActualiserRecapRepasAbsRet(); };
    v.Redimensionner = [] { DisposerRecapRepasAbsRet(); };
    InscrireVueStatAbsenceRetard(kVueRecapRepas, std::move(v));
}

void FinaliserRecapRepas() {
    // The screen is closed first, while the rows and sets used by its callbacks still exist.
    ecranRecapRepas.Finaliser();
    LibererTableRecapRepas();
    RecapRepasAbsRetActif = nullptr;
    LongSetLiberer(RecapRepasAbsRet.Classes);
    LongSetLiberer(RecapRepasAbsRet.Regimes);
    ColonneTriRecapRepas = NomsColonnesRecapRepas[0];
}

} // namespace tvl
