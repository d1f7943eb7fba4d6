/*
 * Runs the week grids, where a grid owns one column object per shown day and passes it the first
 * place, the fortnight and the resource. One state record, shared by all grids, holds the
 * displayed week, its first date and the chosen courses; columns read the week back through
 * SemaineAffichee, so it must be stored before they rebuild. The teacher and class routines go
 * through one FamilleGrille table, while the pupil routines follow a similar path of their own.
 * Both set the week first, then the resource, then take it away from holidays.
 * TReconstructionUnique holds back the rebuilds until the outermost routine ends.
 */
#include "lessons/TvlGrille.h"

#include <algorithm>
#include <cmath>

#include "controls/CahierTextesPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "lessons/JourneeCours.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlSequencesGrille.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

// Read each time row titles are built, so a change shows only at the next title update.
bool AffichageSequencesGrille = false;

using namespace vcl;

namespace {

// A single record serves every grid: moving one grid to another week also changes the week that
// the others will use at their next rebuild.
EtatGrillesZoom gEtatGrilles;
// The open-day number of each weekday (Sunday first) from the base's first weekday, 0 for a closed
// one; rebuilt by every grid a family creates.
std::array<int32_t, 7> gColonnesDesJours{};

constexpr TColor kGrisMoyenGrilleZoom = 0xA4A0A0;
constexpr int32_t kLignesVisiblesMaxGrilleZoom = 48;

// At least 1, because it is used as a number of cells per line.
int32_t PlacesParHeureGrilleZoom() { return std::max(1, GrilleCourante().PlacesParHeure); }
// Can be 0 when the hour grid has no places; code that divides by it has to test first.
int32_t PlacesParJourGrilleZoom() { return std::max(0, GrilleCourante().PlacesParJour); }

// Week 1 starts at the origin itself, so week 3 starts 14 days after it.
double PremiereDateDeSemaine(int32_t semaine) { return OrigineGrille() + 7.0 * (semaine - 1); }

// A day shows its resource unless it is a public holiday or before the school year.
bool JourAffichable(double date) { return !EstJourFerie(date) && !(date < LireCalendrier().PremierJour); }

void ConstruireColonnesDesJours() {
    gColonnesDesJours.fill(0);
    const int32_t premier = PremierJourSemaineGrille();
    int32_t colonne = 0;
    for (int32_t pas = 0; pas < 7; ++pas) {
        // Turns round the week from its first day: with 2 (Monday) first, step 0 gives 2 and step
        // 6 gives 1, Sunday.
        const int32_t numero = (premier - 1 + pas) % 7 + 1;
        // Only open days advance the count. With Monday first and Wednesday closed, Monday is 0,
        // Tuesday 1 and Thursday 2.
        if (EstJourOuvre(ConvertirNumeroJourEnIndice(numero))) gColonnesDesJours[size_t(numero - 1)] = colonne++;
    }
}

int32_t ColonneDuJour(double date) { return gColonnesDesJours[size_t(JourDeLaSemaine(date) - 1)]; }

// The open days of the displayed week from the grid's first shown day, each giving the next column
// (as long as columns remain) the resource, or none on a day that does not show it.
void AffecterJournees(TCustomGrilleZoom& grille, const std::function<void(int32_t colonne, bool affiche)>& affecter) {
    // PremierJour counts open days from 1, while the conversion takes a rank from 0.
    const int32_t decalage = ConvertirJourOuvreEnDecalage(grille.PremierJour() - 1);
    const double premiere = EtatGrilles().PremiereDateSemaine;
    int32_t colonne = 0;
    for (int32_t pas = 0; pas < 7 && colonne < grille.NombreJournees(); ++pas) {
        const double date = premiere + decalage + pas;
        // A closed day uses up no column, whereas a holiday does and is passed on with affiche
        // false.
        if (!EstJourOuvre(CalculerIndiceJourDate(date))) continue;
        affecter(colonne++, JourAffichable(date));
    }
}

// The family routines change the week, the first day and the resource in turn: the columns
// rebuild once, when the routine ends.
class TReconstructionUnique {
public:
    // deja_ has to read the flag before the body sets it. That is how a nested object knows that
    // an outer one already holds the rebuilds back.
    explicit TReconstructionUnique(TCustomGrilleZoom& g) : g_(g), deja_(g.ReconstructionsDifferees()) { g_.DiffererReconstructions(); }
    ~TReconstructionUnique() {
        // Only the outermost object resumes, so inner routines can end without showing a
        // half-changed grid.
        if (!deja_) g_.ReprendreReconstructions();
    }
    TReconstructionUnique(const TReconstructionUnique&) = delete;
    TReconstructionUnique& operator=(const TReconstructionUnique&) = delete;

private:
    TCustomGrilleZoom& g_;
    bool deja_;
};

// The week becomes the program's displayed week: every column takes its fortnight, and the first
// shown day follows the date when there is one.
void PlacerSurSemaine(TCustomGrilleZoom& grille, int32_t semaine, double date) {
    EtatGrillesZoom& e = EtatGrilles();
    // The week is stored before ChangerQuinzaine, since a column that rebuilds reads it from this
    // state.
    e.Semaine = semaine;
    e.PremiereDateSemaine = PremiereDateDeSemaine(semaine);
    TypeDomaineHebdomadaire une{};
    une.Ajouter(semaine);
    grille.ChangerQuinzaine(DomaineDonnerTypeQuinzaine(une));
    if (date > 0) {
        e.DateReference = date;
        // ColonneDuJour counts from 0 and the first shown day from 1. ChangerPremierJour may
        // refuse the move, in which case a grid showing the whole week keeps its first day.
        grille.ChangerPremierJour(ColonneDuJour(date) + 1);
    } else {
        e.DateReference = e.PremiereDateSemaine;
    }
    // Comes last because the titles depend on both the week and the first shown day.
    grille.MettreAJourTitres();
}

// The look every family's grid shares; nombre day columns, at most visiblesMax rows shown.
void ConfigurerGrilleSemaine(TGrilleZoom& g, int32_t titreColonnes, int32_t margeDroite, int32_t margeBasse, int32_t nombre,
                             int32_t visiblesMax) {
    // PlacerSurSemaine looks up a date's column in this table, so it must be ready before the grid
    // is placed on a week.
    ConstruireColonnesDesJours();
    g.SetAlign(TAlign::alClient);
    g.SetBevelInner(TBevelCut::bvNone);
    g.SetBevelOuter(TBevelCut::bvLowered);
    TFont police = g.Font();
    police.SetColor(clWindowText);
    police.SetName("Arial");
    police.SetSize(9);
    police.SetStyle(0);
    g.SetFont(police);
    g.SetEpaisseurTitreColonnes(titreColonnes);
    g.SetEpaisseurTitreLignes(45);
    g.SetMargeDroite(margeDroite);
    g.SetMargeBasse(margeBasse);
    // The columns are made before SetColCount so that ApresChangementColonnes finds matching
    // counts and does not create them again.
    g.CreerJournees(nombre);
    g.ChangerPremierJour(1);
    const int32_t ppj = PlacesParJourGrilleZoom();
    g.SetCellulesParLigne(PlacesParHeureGrilleZoom());
    g.SetRowCount(ppj);
    // At least one row is kept visible even when the day has no places.
    g.SetVisibleRow(std::max(1, std::min(ppj, visiblesMax)));
    g.SetColCount(nombre);
    g.SetVisibleCol(std::max(1, nombre));
    g.SetGrilleOption(TGrilleOption::go_ColSelection);
}

// The row titles, one per place boundary: with the sequences shown, the next sequence's name in the
// middle of each hour (a sequence not shown on screen leaves its row empty); otherwise the hour
// labels where the hour grid marks one.
std::vector<std::string> TitresLignesGrilleZoom(bool sequences) {
    const GrilleLibelles g = GrilleCourante();
    const int32_t ppj = std::max(0, g.PlacesParJour);
    // One more title than places, for the boundary that closes the day.
    std::vector<std::string> titres(size_t(ppj) + 1);
    if (sequences) {
        const std::vector<SequenceGrille> sequences = SequencesGrilleDansLOrdre();
        const int32_t c = std::max(1, g.PlacesParHeure);
        size_t suivante = 0;
        for (int32_t n = 0; n <= ppj; ++n) {
            // With 4 places an hour, this keeps boundaries 2, 6, 10 and so on; with 1 place an
            // hour it keeps every boundary.
            if ((n + c / 2) % c != 0) continue;
            if (suivante < sequences.size() && sequences[suivante].Ecran != 0) titres[size_t(n)] = sequences[suivante].Nom.Texte();
            // Advances for a hidden sequence too, so that the following names stay level with
            // their own hours.
            ++suivante;
        }
        return titres;
    }
    for (int32_t n = 0; n <= ppj; ++n) {
        // A missing or too short list of start times leaves the title empty.
        if (!g.Debut || size_t(n) >= g.Debut->size() || !HeurePleine((*g.Debut)[size_t(n)])) continue;
        RecupererLibelleHeureDebut(n, titres[size_t(n)]);
    }
    return titres;
}

// The open days from the first shown day to the week's end: weekday number (1 Sunday) and offset
// from the first weekday.
void ParcourirJoursAffiches(int32_t premierJour, const std::function<void(int32_t numero, int32_t decalage)>& f) {
    const int32_t premierNumero = PremierJourSemaineGrille();
    // Stops at offset 6, so the walk never runs into the next week. Holidays are not skipped:
    // their column still needs a title.
    for (int32_t decalage = ConvertirJourOuvreEnDecalage(premierJour - 1); decalage <= 6; ++decalage) {
        const int32_t numero = (premierNumero - 1 + decalage) % 7 + 1;
        if (EstJourOuvre(ConvertirNumeroJourEnIndice(numero))) f(numero, decalage);
    }
}

// A column shows the resource; given the one it shows, it is rebuilt all the same.
void DonnerRessource(TVyxJourneeCours* j, uint32_t valeur, uint32_t (TVyxJourneeCours::*lire)() const,
                     void (TVyxJourneeCours::*changer)(uint32_t)) {
    if (!j) return;
    // The setter ignores an equal value, yet the week may have changed behind it, so the rebuild
    // is requested directly.
    if ((j->*lire)() == valeur) j->Reconstruire();
    else (j->*changer)(valeur);
}

std::string TitreDate(double date) {
    if (EstJourFerie(date)) return TraduireCle("TvlGrilleZoomFerie");
    return FormaterDateHeure("dd/mm", date);
}

// The column titles of one week: each shown day's date, or the holiday caption.
std::vector<std::string> TitresColonnesSemaine(int32_t premierJour, int32_t semaine) {
    std::vector<std::string> colonnes;
    ParcourirJoursAffiches(premierJour, [&](int32_t, int32_t decalage) { colonnes.push_back(TitreDate(PremiereDateDeSemaine(semaine) + decalage)); });
    return colonnes;
}

} // namespace

EtatGrillesZoom& EtatGrilles() { return gEtatGrilles; }

// ---- TCustomGrilleZoom

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* parent, uint8_t contenuBlocs, UsageGrille usage)
    : TGrilleBlocs(parent), contenuBlocs_(contenuBlocs), usage_(usage) {
    // A provisional pair of columns: ApresChangementColonnes replaces them when the column count
    // turns out different.
    CreerJournees(2);
    SetBounds(0, 0, 200, 200);
    SetMargeDroite(10);
    SetMargeBasse(10);
    SetEpaisseurTitreColonnes(30);
    SetEpaisseurTitreLignes(40);
    SetHorzCadreAdjust(TCadreAdjust::caCenter);
    SetVertCadreAdjust(TCadreAdjust::caBarre);
    SetCadrePrioritaire(TDirectionCadre::ssVertical);
    GrilleBevelWidth = 2;
    SetBevelWidth(1);
    SetGrilleColor(kGrisMoyenGrilleZoom);
    // The frame belongs to the grid and to no day, hence the null column.
    cadreSelection_ = std::make_unique<TBloc>(this, nullptr, kBlocSelection, this);
    Initialiser();
}

TCustomGrilleZoom::~TCustomGrilleZoom() {
    enDestruction_ = true;
    // The frame and the columns' blocks were given a pointer to this grid, so they are destroyed
    // here while it is still whole, ahead of the base class.
    cadreSelection_.reset();
    journees_.clear();
    premierJour_ = 1;
}

void TCustomGrilleZoom::Initialiser() {
    const int32_t ppj = PlacesParJourGrilleZoom(), jours = NombreJoursOuvres();
    SetCellulesParLigne(PlacesParHeureGrilleZoom());
    SetRowCount(ppj);
    SetColCount(jours);
    SetVisibleRow(std::max(1, ppj));
    SetVisibleCol(std::max(1, jours));
    std::vector<std::string> colonnes;
    // Index 0 is Sunday: columns 0 to 5 take names 1 to 6 and a seventh column comes back to 0.
    // MettreAJourTitres later replaces these names with dates.
    for (int32_t i = 0; i < jours; ++i) colonnes.emplace_back(Reglages().NomsLongsJours[i < 6 ? i + 1 : 0]);
    SetTitreColonnes(colonnes);
    SetTitreLignes(TitresLignesGrilleZoom(AffichageSequencesGrille));
    SetTitreLignesTransparent(true);
    SetTitreColonnesTransparent(false);
}

// Discards every column and starts again with empty ones. The new columns have no resource and
// show both fortnights, so the caller must give them their contents again.
void TCustomGrilleZoom::CreerJournees(int32_t nombre) {
    journees_.clear();
    const int32_t ppj = PlacesParJourGrilleZoom();
    for (int32_t i = 0; i < std::max(0, nombre); ++i) {
        auto j = std::make_unique<TVyxJourneeCours>(this);
        j->ChangerNombreCellules(ppj);
        // With 24 places a day and first day 1, column 2 starts at place 48. The rebuilds these
        // setters ask for find no resource and leave the column empty.
        j->ChangerPremierePlace((premierJour_ + i - 1) * ppj);
        j->ChangerPlacesParJour(ppj);
        // Added only once configured; until then IndiceColonne does not find it and no cell is
        // invalidated.
        journees_.push_back(std::move(j));
    }
}

// Gives null outside the range, which the per-column setters rely on to ignore a bad index.
TVyxJourneeCours* TCustomGrilleZoom::Journee(int32_t i) const {
    return i >= 0 && size_t(i) < journees_.size() ? journees_[size_t(i)].get() : nullptr;
}

int32_t TCustomGrilleZoom::IndiceColonne(const TColonneBlocs* colonne) const {
    for (size_t i = 0; i < journees_.size(); ++i)
        if (journees_[i].get() == colonne) return int32_t(i);
    return -1;
}

int32_t TCustomGrilleZoom::SemaineAffichee() const { return EtatGrilles().Semaine; }

// The pupil's absence grid and his timetable screen paint kind 0; the day window and any other
// use kind 6.
uint8_t TCustomGrilleZoom::GenreBlocsEleve() const {
    return usage_ == UsageGrille::GrilleAbsences || usage_ == UsageGrille::EmploiDuTempsEleve ? kBlocEleve : kBlocJourEleve;
}

TCustomGrilleZoom* GrilleDuBloc(const TBloc& bloc) { return static_cast<TCustomGrilleZoom*>(bloc.Grille()); }
// Blocks made by a column carry that column, but the grid's frames are built with a null one, so
// test the result where a frame may be passed.
TVyxJourneeCours* JourneeDuBloc(const TBloc& bloc) { return static_cast<TVyxJourneeCours*>(bloc.Journee()); }

// The columns stay within the week's open days: a week grid of every open day keeps its first day,
// where shifting it would show the next week's days undated and hide the first ones.
void TCustomGrilleZoom::ChangerPremierJour(int32_t n) {
    // Falls back to 7 when no open day is defined.
    const int32_t ouverts = NombreJoursOuvres() > 0 ? NombreJoursOuvres() : 7;
    // With 5 open days, a 5-column grid refuses n = 2, because 5 + 1 - 2 = 4 is fewer than its
    // columns. A single-column grid accepts n up to 5.
    if (n == premierJour_ || n <= 0 || ouverts + 1 - n < NombreJournees()) return;
    premierJour_ = n;
    const int32_t ppj = PlacesParJourGrilleZoom();
    for (int32_t i = 0; i < NombreJournees(); ++i) journees_[size_t(i)]->ChangerPremierePlace((n + i - 1) * ppj);
}

void TCustomGrilleZoom::ChangerQuinzaine(uint8_t quinzaine) {
    for (int32_t i = 0; i < NombreJournees(); ++i) ChangerQuinzaineJournee(i, quinzaine);
}

void TCustomGrilleZoom::ChangerQuinzaineJournee(int32_t i, uint8_t quinzaine) {
    TVyxJourneeCours* j = Journee(i);
    if (!j || quinzaine == 3) return;
    // Two successive weeks can have the same fortnight, and the column's setter would then do
    // nothing, leaving the former week's courses in place.
    if (j->Quinzaine() == quinzaine) j->Reconstruire();
    else j->ChangerQuinzaine(quinzaine);
}

void TCustomGrilleZoom::ChangerEleve(uint32_t eleve) {
    // The grid keeps its own copy, which stays set when single columns are emptied for a holiday;
    // GrilleZoomDefinirEleveJours reads it to fill the days again.
    eleve_ = eleve;
    for (int32_t i = 0; i < NombreJournees(); ++i) ChangerEleveJournee(i, eleve);
}

void TCustomGrilleZoom::ChangerEleveJournee(int32_t i, uint32_t eleve) {
    DonnerRessource(Journee(i), eleve, &TVyxJourneeCours::Eleve, &TVyxJourneeCours::ChangerEleve);
}

void TCustomGrilleZoom::ChangerProfesseur(uint32_t professeur) {
    // Kept apart from the columns: a click looks up the course with this value, and the family
    // routines read it to share it out by day.
    professeur_ = professeur;
    for (int32_t i = 0; i < NombreJournees(); ++i) ChangerProfesseurJournee(i, professeur);
}

void TCustomGrilleZoom::ChangerProfesseurJournee(int32_t i, uint32_t professeur) {
    DonnerRessource(Journee(i), professeur, &TVyxJourneeCours::Professeur, &TVyxJourneeCours::ChangerProfesseur);
}

void TCustomGrilleZoom::ChangerClasse(uint32_t classe) {
    // Stored on the grid as well, because ChangerClasseJournee alone changes a column and leaves
    // this field as it was.
    classe_ = classe;
    for (int32_t i = 0; i < NombreJournees(); ++i) ChangerClasseJournee(i, classe);
}

void TCustomGrilleZoom::ChangerClasseJournee(int32_t i, uint32_t classe) {
    DonnerRessource(Journee(i), classe, &TVyxJourneeCours::Classe, &TVyxJourneeCours::ChangerClasse);
}

void TCustomGrilleZoom::ReconstruireJournee(int32_t i) {
    if (TVyxJourneeCours* j = Journee(i)) j->Reconstruire();
}

void TCustomGrilleZoom::RafraichirCours(const std::vector<uint32_t>& cours) {
    for (const auto& j : journees_) {
        // Starts empty for each column, since the positions refer to that column's own blocks.
        std::vector<uint32_t> positions;
        for (uint32_t c : cours) ListerBlocsDuCours(c, j->Blocs(), positions);
        // Positions count from 1, blocks from 0. A block may have no shape, and is then passed
        // over.
        for (uint32_t p : positions)
            if (TBlocShape* f = j->Bloc(int32_t(p) - 1)->Forme()) f->RecalculerChoix();
    }
    // Whatever record the refresh ended on, the course table finishes on the chosen course. With
    // none chosen it is left where it is.
    if (TTableStockage* t = UniteCours().Table(); t && EtatGrilles().CoursChoisi != 0)
        StockageAllerAuRecord(t, EtatGrilles().CoursChoisi);
}

void TCustomGrilleZoom::MettreAJourTitres() {
    SetTitreColonnes(TitresColonnesSemaine(premierJour_, EtatGrilles().Semaine));
    SetTitreLignes(TitresLignesGrilleZoom(AffichageSequencesGrille));
    PanelCellules()->Invalidate();
}

void TCustomGrilleZoom::Redimensionner(int32_t nombre) {
    // Zero or a negative number asks for a column for every open day.
    if (nombre <= 0) nombre = NombreJoursOuvres();
    CreerJournees(nombre);
    const int32_t ppj = PlacesParJourGrilleZoom();
    SetCellulesParLigne(PlacesParHeureGrilleZoom());
    SetRowCount(ppj);
    SetVisibleRow(std::max(1, std::min(ppj, kLignesVisiblesMaxGrilleZoom)));
    SetColCount(nombre);
    SetVisibleCol(nombre);
}

TSeparateurGrille TCustomGrilleZoom::TypeSeparateur(int32_t, int32_t ligne) const {
    const GrilleLibelles g = GrilleCourante();
    const int32_t c = std::max(1, CellulesParLigne());
    // Afternoon rows are counted again from the first afternoon place. With 4 cells an hour and an
    // afternoon starting at row 18, that row becomes 0 and gets a full line, where 18 % 4 = 2
    // would have given a half-hour one.
    if (g.RepriseApresMidi && ligne >= g.PremierePlaceApresMidi) ligne -= g.PremierePlaceApresMidi;
    const int32_t r = ligne % c;
    if (r == 0) return TSeparateurGrille::ssPlein;
    // With 4 cells an hour, remainder 2 is the half hour, and 1 and 3 get the lightest kind. With
    // a single cell the remainder is always 0, so every line is full.
    if (r == c / 2) return TSeparateurGrille::ssDemi;
    return TSeparateurGrille::ssTiers;
}

// A plain flag, not a counter: nested routines should go through TReconstructionUnique, which
// remembers whether it was already set.
void TCustomGrilleZoom::DiffererReconstructions() { differer_ = true; }

void TCustomGrilleZoom::ReprendreReconstructions() {
    // Cleared before the loop, otherwise each Reconstruire would see the deferral and put itself
    // off again.
    differer_ = false;
    for (const auto& j : journees_) j->ReconstruireEnAttente();
}

void TCustomGrilleZoom::MasquerCadreSelection() {
    // The frame is created late in the constructor and released early in the destructor, so it can
    // be null here.
    if (cadreSelection_) cadreSelection_->Afficher(false);
}

void TCustomGrilleZoom::ApresChangementColonnes() {
    // Recreating the columns loses their resources, so it happens only when the count really
    // differs.
    if (ColCount() != NombreJournees()) CreerJournees(ColCount());
}

// The first shown day is kept here, as CreerJournees and ChangerPremierJour keep it.
void TCustomGrilleZoom::ApresChangementLignes() {
    const int32_t ppj = PlacesParJourGrilleZoom();
    for (int32_t i = 0; i < NombreJournees(); ++i) {
        TVyxJourneeCours& j = *journees_[size_t(i)];
        j.ChangerNombreCellules(ppj);
        j.ChangerPremierePlace((premierJour_ + i - 1) * ppj);
        // Called outright because ChangerNombreCellules empties the cells without rebuilding, and
        // ChangerPremierePlace does nothing when the first place is unchanged.
        j.Reconstruire();
    }
}

void TCustomGrilleZoom::ApresDimensionnement() {
    for (const auto& j : journees_) j->ReplacerBlocs();
    if (cadreSelection_) cadreSelection_->Placer();
}

// ---- TGrilleZoom

TGrilleZoom::TGrilleZoom(QWidget* parent, uint8_t contenuBlocs, UsageGrille usage) : TCustomGrilleZoom(parent, contenuBlocs, usage) {
    OnDrawCell = [this](TObject*, int col, int row, const TRect& r) { DessinerCelluleZoom(PanelCellules()->Canvas(), r, col, row); };
    secondCadre_ = std::make_unique<TBloc>(this, nullptr, kBlocSecondCadre, this);
    // A screen or family that installs its own handler replaces this one, and has to call
    // SourisEnfonceeZoom itself to keep the Alt behaviour.
    SurGrilleMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int, TCoordonneeGrille) { SourisEnfonceeZoom(s); };
    // the screens may put their own in its place; the day lines ask for row 0, a full line
    SurRequeteSeparateurGrille = [this](TObject*, TDirectionCadre, TCoordonneeGrille c) { return TypeSeparateur(c.X, c.Y); };
}

TGrilleZoom::~TGrilleZoom() { secondCadre_.reset(); }

void TGrilleZoom::SourisEnfonceeZoom(TShiftState s) {
    if (s & ssAlt) MasquerCadreSelection();
}

void TGrilleZoom::DessinerCelluleZoom(TCanvas& c, const TRect& r, int32_t colonne, int32_t ligne) {
    c.Brush.Color = GrilleColor();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect(r);
    TRect dedans = r;
    dedans.Inflate(-5, -5);
    c.FillRect(dedans);
    const TVyxJourneeCours* j = Journee(colonne);
    const int32_t ppj = PlacesParJourGrilleZoom();
    // The yellow line is for columns longer than one day. With 24 places a day, a 48-cell column
    // has it at rows 0 and 24, and a 24-cell column has none.
    if (!j || ppj <= 0 || j->NombreCellules() <= ppj || ligne % ppj != 0) return;
    // The pen is copied and put back at the end, so that the colour and width do not carry over to
    // whatever is drawn next on this canvas.
    const TPen crayon = c.Pen;
    c.Pen.Color = clYellow;
    c.Pen.Width = 6;
    c.MoveTo(dedans.Left, dedans.Top - 1);
    c.LineTo(dedans.Right, dedans.Top - 1);
    c.Pen = crayon;
}

void TGrilleZoom::ChoisirCours(TBloc*, uint32_t cours, TShiftState s) {
    // Ctrl and Alt held together leave the choice untouched.
    if ((s & ssCtrl) && (s & ssAlt)) return;
    EtatGrillesZoom& e = EtatGrilles();
    std::vector<uint32_t> ensemble;
    // Both the course that loses the choice and the one that gains it need redrawing; the same
    // course pressed again is listed once.
    if (e.CoursChoisi != 0) ensemble.push_back(e.CoursChoisi);
    if (cours != 0 && cours != e.CoursChoisi) ensemble.push_back(cours);
    std::sort(ensemble.begin(), ensemble.end());
    // Stored before the refresh, because RafraichirCours ends by placing the course table on this
    // course. A value of 0 clears the choice.
    e.CoursChoisi = cours;
    // Only one grid is informed: the text book's entry grid if it exists, otherwise the class
    // timetable's.
    TCustomGrilleZoom* cahier = CahierTextesEcrans.GrilleSaisie();
    TCustomGrilleZoom* classe = cahier ? nullptr : EmploiDuTempsEcrans.GrilleEmploiDuTempsClasse();
    if (TCustomGrilleZoom* g = cahier ? cahier : classe) g->RafraichirCours(ensemble);
    if (cahier) CahierTextesEcrans.PrendreCoursChoisi(cours);
    else if (classe) EmploiDuTempsEcrans.PrendreCoursChoisiClasse(cours);
}

// ---- The teacher's and the class's weeks, which follow each other step for step

namespace {

// What tells the two families apart: the chosen course they clear, the resource they show, and
// what a press on the cells does.
struct FamilleGrille {
    // Pointers to members let the same routines serve both families. An entry must keep to one
    // resource throughout, since Changer stores the value that Ressource reads back.
    uint32_t EtatGrillesZoom::*Choix;
    uint32_t (TCustomGrilleZoom::*Ressource)() const;
    void (TCustomGrilleZoom::*ChangerJournee)(int32_t, uint32_t);
    void (TCustomGrilleZoom::*Changer)(uint32_t);
    void (*Clic)(TCustomGrilleZoom& grille, int32_t colonne, int32_t ligne);
};

void ClicGrilleClasse(TCustomGrilleZoom&, int32_t, int32_t) { GrilleClasseMouseDown(); }

const FamilleGrille kFamilleProfesseur{&EtatGrillesZoom::CoursChoisiProfesseur, &TCustomGrilleZoom::Professeur,
                                       &TCustomGrilleZoom::ChangerProfesseurJournee, &TCustomGrilleZoom::ChangerProfesseur,
                                       ClicGrilleProfesseur};
// The class family clears CoursChoisi, the field ChoisirCours writes, while the teacher family has
// a separate field. Moving a teacher's grid therefore leaves the class's choice alone.
const FamilleGrille kFamilleClasse{&EtatGrillesZoom::CoursChoisi, &TCustomGrilleZoom::Classe, &TCustomGrilleZoom::ChangerClasseJournee,
                                   &TCustomGrilleZoom::ChangerClasse, ClicGrilleClasse};

void AffecterRessourceJournees(const FamilleGrille& f, TCustomGrilleZoom& grille) {
    const TReconstructionUnique une(grille);
    // Read from the grid and not from a column, since a column on a holiday holds 0.
    const uint32_t ressource = (grille.*f.Ressource)();
    AffecterJournees(grille, [&](int32_t colonne, bool affiche) { (grille.*f.ChangerJournee)(colonne, affiche ? ressource : 0); });
}

void AfficherSemaineFamille(const FamilleGrille& f, TCustomGrilleZoom& grille, int32_t semaine, double date) {
    const TReconstructionUnique une(grille);
    EtatGrilles().*f.Choix = 0;
    // Must come before the resource is shared out: AffecterJournees works from the first date and
    // first shown day set here.
    PlacerSurSemaine(grille, semaine, date);
    AffecterRessourceJournees(f, grille);
}

void AfficherRessourceFamille(const FamilleGrille& f, TCustomGrilleZoom& grille, uint32_t ressource) {
    const TReconstructionUnique une(grille);
    EtatGrilles().*f.Choix = 0;
    (grille.*f.ChangerJournee)(0, ressource);
    (grille.*f.Changer)(ressource);
    // Changer has just given the resource to every column; this pass takes it back from days that
    // do not show it. The deferral keeps the state in between off the screen.
    AffecterRessourceJournees(f, grille);
}

void LibererFamille(const FamilleGrille& f, std::unique_ptr<TGrilleZoom>& grille) {
    // The choice is cleared even when the pointer holds no grid.
    EtatGrilles().*f.Choix = 0;
    grille.reset();
}

void CreerFamille(const FamilleGrille& f, std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs, double date,
                  uint32_t ressource, int32_t semaine, int32_t nombre, UsageGrille usage) {
    LibererFamille(f, grille);
    grille = std::make_unique<TGrilleZoom>(parent, contenuBlocs, usage);
    TGrilleZoom& g = *grille;
    // Declared after the grid exists and destroyed on return, so the columns rebuild once, when
    // week and resource are both in place.
    const TReconstructionUnique une(g);
    ConfigurerGrilleSemaine(g, 26, 6, 8, nombre, kLignesVisiblesMaxGrilleZoom);
    // Takes the place of the handler set by the constructor, hence the explicit call to
    // SourisEnfonceeZoom. The grid owns this handler, so the captured reference lasts as long as
    // it can be called.
    g.SurGrilleMouseDown = [&g, clic = f.Clic](TObject*, TMouseButton, TShiftState s, int, int, TCoordonneeGrille c) {
        g.SourisEnfonceeZoom(s);
        clic(g, c.X, c.Y);
    };
    // The week goes first so that holidays are judged on the new week's dates when the resource
    // arrives.
    AfficherSemaineFamille(f, g, semaine, date);
    AfficherRessourceFamille(f, g, ressource);
}

} // namespace

void CreerGrilleSemaine(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs, double date, uint32_t professeur,
                        int32_t semaine, int32_t nombre, UsageGrille usage) {
    CreerFamille(kFamilleProfesseur, grille, parent, contenuBlocs, date, professeur, semaine, nombre, usage);
}

void LibererGrilleSemaine(std::unique_ptr<TGrilleZoom>& grille) { LibererFamille(kFamilleProfesseur, grille); }

void AfficherSemaineGrille(TCustomGrilleZoom& grille, int32_t semaine, double date) {
    AfficherSemaineFamille(kFamilleProfesseur, grille, semaine, date);
}

void AfficherProfesseurGrille(TCustomGrilleZoom& grille, uint32_t professeur) {
    AfficherRessourceFamille(kFamilleProfesseur, grille, professeur);
}

void AffecterProfesseurJournees(TCustomGrilleZoom& grille) { AffecterRessourceJournees(kFamilleProfesseur, grille); }

double DateReferenceGrille() { return EtatGrilles().DateReference; }

int32_t RangJourOuvre() {
    // Filled by the call but not read: the rank is returned whether or not the reference day is
    // open.
    bool ouvre = false;
    return ConvertirDecalageEnJourOuvre(CalculerDecalageJourDate(EtatGrilles().DateReference), ouvre);
}

void ClicGrilleProfesseur(TCustomGrilleZoom& grille, int32_t colonne, int32_t ligne) {
    // A true result stops the click here, before any course is looked up.
    if (TerminerSaisieEnCours(false)) return;
    const int32_t ppj = PlacesParJourGrilleZoom();
    const TVyxJourneeCours* j = grille.Journee(colonne);
    if (!j || ppj <= 0 || ligne < 0 || ligne >= ppj) return;
    // Row 5 of column 2, with first day 1 and 24 places a day, is place 5 + 2 * 24 = 53. Dividing
    // by 24 again gives open day 2, from which the date is worked out.
    const int32_t place = ligne + (colonne + grille.PremierJour() - 1) * ppj;
    if (EstDemiJourneeNonOuvree(place)) return;
    const double date = EtatGrilles().PremiereDateSemaine + ConvertirJourOuvreEnDecalage(place / ppj);
    if (!JourAffichable(date)) return;
    const uint32_t cours = TrouverCoursProfesseurAPlace(grille.Professeur(), place, EtatGrilles().Semaine);
    // A click on a place without a course keeps the earlier choice; the shapes are redrawn in both
    // cases.
    if (cours != 0) EtatGrilles().CoursChoisiProfesseur = cours;
    for (int32_t i = 0; i < grille.NombreJournees(); ++i)
        for (const auto& b : grille.Journee(i)->Blocs())
            if (b->Forme()) b->Forme()->Invalidate();
    grille.RafraichirGrille();
}

void CreerGrilleSemaineClasse(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs, double date, uint32_t classe,
                              int32_t semaine, int32_t nombre, UsageGrille usage) {
    CreerFamille(kFamilleClasse, grille, parent, contenuBlocs, date, classe, semaine, nombre, usage);
}

void LibererGrilleSemaineClasse(std::unique_ptr<TGrilleZoom>& grille) { LibererFamille(kFamilleClasse, grille); }

void AfficherSemaineGrilleClasse(TCustomGrilleZoom& grille, int32_t semaine, double date) {
    AfficherSemaineFamille(kFamilleClasse, grille, semaine, date);
}

void AfficherClasseGrille(TCustomGrilleZoom& grille, uint32_t classe) { AfficherRessourceFamille(kFamilleClasse, grille, classe); }

void AffecterClasseJournees(TCustomGrilleZoom& grille) { AffecterRessourceJournees(kFamilleClasse, grille); }

int32_t ColonneDuJourCourant() { return ColonneDuJour(EtatGrilles().DateReference); }

// Returns the live table, whose contents change when a week grid is next created.
const std::array<int32_t, 7>& ColonnesDesJoursClasse() { return gColonnesDesJours; }

void SelectionnerCoursGrille(uint32_t cours) {
    if (cours == 0) return;
    TCustomGrilleZoom* g = CahierTextesEcrans.GrilleSaisie();
    if (!g) g = EmploiDuTempsEcrans.GrilleEmploiDuTempsClasse();
    // Recomputes the course's blocks without making it the chosen one. CoursChoisi is left as it
    // was, and the course table goes back to it if it is set.
    if (g) g->RafraichirCours({cours});
}

void GrilleClasseMouseDown() { TerminerSaisieEnCours(false); }

void RafraichirCoursChoisi(TCustomGrilleZoom& grille) {
    // Without this test, a choice of 0 would be looked up as if it were a course number.
    if (EtatGrilles().CoursChoisi != 0) grille.RafraichirCours({EtatGrilles().CoursChoisi});
}

// ---- One pupil's week

void GrilleZoomCreer(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, bool compact, double date, uint32_t eleve, int32_t semaine,
                     int32_t nombre, UsageGrille usage) {
    GrilleZoomLiberer(grille);
    grille = std::make_unique<TGrilleZoom>(parent, uint8_t(0), usage);
    const TReconstructionUnique une(*grille);
    // The compact form shows at most 30 rows at a time; the grid still has all the day's places.
    ConfigurerGrilleSemaine(*grille, 22, 2, 4, nombre, compact ? 30 : kLignesVisiblesMaxGrilleZoom);
    GrilleZoomAllerSemaine(*grille, semaine, date);
    GrilleZoomDefinirEleve(*grille, eleve);
}

void GrilleZoomLiberer(std::unique_ptr<TGrilleZoom>& grille) { grille.reset(); }

void GrilleZoomAllerSemaine(TCustomGrilleZoom& grille, int32_t semaine, double date) {
    const TReconstructionUnique une(grille);
    PlacerSurSemaine(grille, semaine, date);
    GrilleZoomDefinirTitresSemaine(grille);
}

void GrilleZoomDefinirEleve(TCustomGrilleZoom& grille, uint32_t eleve) {
    const TReconstructionUnique une(grille);
    grille.ChangerEleveJournee(0, eleve);
    grille.ChangerEleve(eleve);
    // With no pupil, ChangerEleve has already emptied every column, so there are no days to sort
    // out.
    if (eleve != 0) GrilleZoomDefinirEleveJours(grille);
}

void GrilleZoomDefinirEleveJours(TCustomGrilleZoom& grille) {
    const TReconstructionUnique une(grille);
    const uint32_t eleve = grille.Eleve();
    // The grid's own pupil is not modified here, so a column emptied for a holiday gets the pupil
    // back when the next week shows that day.
    AffecterJournees(grille, [&](int32_t colonne, bool affiche) { grille.ChangerEleveJournee(colonne, affiche ? eleve : 0); });
}

void GrilleZoomDefinirTitres(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines) {
    // one week: its own dates, the displayed week may still be another one
    std::vector<std::string> colonnes;
    if (TMethodesDomaine::NombreSemaines(semaines) == 1)
        colonnes = TitresColonnesSemaine(grille.PremierJour(), TMethodesDomaine::PremiereSemaine(semaines));
    else
        ParcourirJoursAffiches(grille.PremierJour(), [&](int32_t numero, int32_t) { colonnes.emplace_back(Reglages().NomsCourtsJours[numero - 1]); });
    grille.SetTitreColonnes(colonnes);
    grille.SetTitreLignes(TitresLignesGrilleZoom(AffichageSequencesGrille));
    grille.PanelCellules()->Invalidate();
}

void GrilleZoomDefinirTitresSemaine(TCustomGrilleZoom& grille) { grille.MettreAJourTitres(); }

void GrilleZoomMarquerJoursFermes(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines, const std::vector<uint32_t>& eleves) {
    const TReconstructionUnique une(grille);
    // The grid can show only one pupil's week; with none, several, or no week selected, every
    // column is emptied.
    if (eleves.size() != 1 || semaines.EstVide()) {
        grille.ChangerEleve(0);
        return;
    }
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    EtatGrillesZoom& e = EtatGrilles();
    // With several weeks selected, the first one stands for all of them: the columns register only
    // courses held in that week. DateReference is not changed.
    e.Semaine = premiere;
    e.PremiereDateSemaine = PremiereDateDeSemaine(premiere);
    // The fortnight comes from the whole selection, not just from the first week.
    grille.ChangerQuinzaine(DomaineDonnerTypeQuinzaine(semaines));
    grille.ChangerEleve(eleves.front());
    // Holidays empty a column only when a single week is selected, as the dates of the first week
    // say nothing about the others.
    if (TMethodesDomaine::NombreSemaines(semaines) == 1)
        AffecterJournees(grille, [&](int32_t colonne, bool affiche) {
            // Only removal is needed, since ChangerEleve has just given the pupil to every column.
            if (!affiche) grille.ChangerEleveJournee(colonne, 0);
        });
}

void GrilleZoomActualiser(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines, const std::vector<uint32_t>& eleves) {
    // These titles take their week from semaines and not from the shared state, so they can be set
    // before the next call moves that state.
    GrilleZoomDefinirTitres(grille, semaines);
    GrilleZoomMarquerJoursFermes(grille, semaines, eleves);
}

void InitialiserGrillesZoom() {
    // Clears the week, dates and chosen courses together. The sequence switch is not touched here,
    // only when the module is finalised.
    gEtatGrilles = {};
    gColonnesDesJours.fill(0);
}

void FinaliserGrillesZoom() {
    InitialiserGrillesZoom();
    AffichageSequencesGrille = false;
}

} // namespace tvl
