#pragma once
// The week grid: the open days of one week side by side, the places of the day from top to bottom,
// and over the cells one block per run of courses (lessons/JourneeCours.h, lessons/EcnBlocs.h).
// The timetable screens, the absence grid, roll call, the teacher-absence grid and the notebook all
// show their week on it. The displayed week, the reference date and the chosen courses are shared by
// every grid of the program. Only the days-across layout is built: a grid whose cells per line are
// not fewer than its cells per column, which is every grid this program makes.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/EcnBlocs.h"
#include "controls/GrilleLibellee.h"
#include "foundation/Domaine.h"

namespace tvl {

class TBloc;
class TVyxJourneeCours;
class TCustomGrilleZoom;
class TGrilleZoom;

// What a grid is for, said by the screen that creates it. The block kind of a pupil column and the
// colour of a place follow from it, so painting never asks which screens are open.
enum class UsageGrille : uint8_t {
    Aucun,
    EmploiDuTempsEleve,
    EmploiDuTempsClasse,
    SemaineProfesseur,
    GrilleAbsences,
    JourEleve,
    AbsencesProfesseurs,
    CahierDeTextes,
    Appel,
    ElevesParCours
};

// What the host screen answers while the grid paints, place by place (places of the week). Each
// answer defaults to none: a grid without a host paints no school-life mark.
struct ReponsesGrille {
    // The roll-call mark of the place, 0 (none) to 4.
    std::function<uint8_t(uint32_t place)> MarqueAppel = [](uint32_t) -> uint8_t { return 0; };
    std::function<bool(uint32_t place)> RetardSurGrille = [](uint32_t) { return false; };
    std::function<bool(uint32_t place)> ExclusionSurGrille = [](uint32_t) { return false; };
    // An infirmary visit at the place, with its record (the mark spans the places of one visit).
    std::function<bool(uint32_t place, uint32_t& visite)> PassageInfirmerieSurGrille = [](uint32_t, uint32_t&) { return false; };
    // The shown pupil's exclusion from the course in the displayed week: its first place of the
    // week and its length.
    std::function<bool(uint32_t cours, int32_t& premiere, int32_t& longueur)> ExclusionDuCours =
        [](uint32_t, int32_t&, int32_t&) { return false; };
    // The shown pupil is exempted from the course's subject on its day of the displayed week.
    std::function<bool(uint32_t cours)> DispenseDuCours = [](uint32_t) { return false; };
    // The notebook's entry of the course for the displayed week is flagged, or the course is over.
    std::function<bool(uint32_t cours)> SeanceCahierEchue = [](uint32_t) { return false; };
    // The host's colour of the place; false leaves the grid's own rule.
    std::function<bool(uint32_t place, vcl::TColor& couleur)> CouleurPlace = [](uint32_t, vcl::TColor&) { return false; };
    std::function<vcl::TColor()> CouleurExclusion = [] { return vcl::TColor(0x0033FF); };
    // How many pupils the absence grid shows, and its entry mode (0 absences, 1 lateness,
    // 2 exclusions, 3 infirmary visits).
    std::function<int32_t()> NombreElevesAffiches = [] { return int32_t(0); };
    std::function<uint8_t()> ModeSaisie = [] { return uint8_t(0); };
    // The shown pupils' common absence and lateness reasons at the place (kMotifGrilleAucun,
    // kMotifGrilleMelange or the reason), from the grid the host holds.
    std::function<int32_t(uint32_t place)> MotifAbsenceCommun = [](uint32_t) { return int32_t(-1); };
    std::function<int32_t(uint32_t place)> MotifRetardCommun = [](uint32_t) { return int32_t(-1); };
};

// The program-wide state of the week grids, reset at start.
struct EtatGrillesZoom {
    // The course last chosen on a grid, and the one last chosen on a teacher's week; 0 none.
    uint32_t CoursChoisi = 0;
    uint32_t CoursChoisiProfesseur = 0;
    // The displayed week, from 1, and its first date (grid origin + 7 x (week - 1)).
    int32_t Semaine = 1;
    double PremiereDateSemaine = 0;
    // The date the grid was last placed on; the week's first date when none was given.
    double DateReference = 0;
};
EtatGrillesZoom& EtatGrilles();
// A cell colour equal to it counts as no colour for the course blocks.
constexpr vcl::TColor kCouleurNeutreGrille = 0x808080;

// The chosen course is followed by the notebook entry screen when open (CahierTextesEcrans), else
// by the class timetable screen when shown (EmploiDuTempsEcrans): they give their grid and take the
// course through their ports.
class TCustomGrilleZoom : public TGrilleBlocs {
public:
    // contenuBlocs: what the blocks write (0 default, 1 subject, 2 class or group, 3 subject then
    // class or group, 4 subject then teachers).
    TCustomGrilleZoom(QWidget* parent, uint8_t contenuBlocs, UsageGrille usage = UsageGrille::Aucun);
    ~TCustomGrilleZoom() override;

    uint8_t ContenuBlocs() const { return contenuBlocs_; }
    // The blocks' contents changed after creation (the absence grid's room option).
    void ChangerContenuBlocs(uint8_t c) { contenuBlocs_ = c; }
    UsageGrille Usage() const { return usage_; }
    void ChangerUsage(UsageGrille u) { usage_ = u; }
    ReponsesGrille Reponses;
    bool EnDestruction() const override { return enDestruction_; }
    int32_t IndiceColonne(const TColonneBlocs* colonne) const override;
    int32_t SemaineAffichee() const override;
    uint8_t GenreBlocsEleve() const override;
    // 2: days across (the only layout built); 1 would put the days down.
    int Orientation() const { return 2; }

    // Counts from the current base's grid; the titles follow.
    void Initialiser();
    void CreerJournees(int32_t nombre);
    int32_t NombreJournees() const { return int32_t(journees_.size()); }
    TVyxJourneeCours* Journee(int32_t i) const;
    TBloc* CadreSelection() const { return cadreSelection_.get(); }

    int32_t PremierJour() const { return premierJour_; }
    void ChangerPremierJour(int32_t n);
    void ChangerQuinzaine(uint8_t quinzaine);
    void ChangerQuinzaineJournee(int32_t i, uint8_t quinzaine);
    void ChangerEleve(uint32_t eleve);
    void ChangerEleveJournee(int32_t i, uint32_t eleve);
    void ChangerProfesseur(uint32_t professeur);
    void ChangerProfesseurJournee(int32_t i, uint32_t professeur);
    void ChangerClasse(uint32_t classe);
    void ChangerClasseJournee(int32_t i, uint32_t classe);
    void ReconstruireJournee(int32_t i);
    // Recomputes the chosen marks of every block holding one of the courses; the course table is
    // left on CoursChoisi.
    void RafraichirCours(const std::vector<uint32_t>& cours);
    void MettreAJourTitres();
    // nombre 0: the number of open days.
    void Redimensionner(int32_t nombre);
    TSeparateurGrille TypeSeparateur(int32_t colonne, int32_t ligne) const;

    // Between the two calls every column rebuilds once at most, at the second: a screen that sets
    // the week, the first day and the resource at once builds its blocks once.
    void DiffererReconstructions();
    void ReprendreReconstructions();

    virtual void MasquerCadreSelection();
    virtual void DessinerCelluleZoom(vcl::TCanvas& c, const vcl::TRect& r, int32_t colonne, int32_t ligne) = 0;
    // The resource last given to every column (0 none).
    uint32_t Eleve() const { return eleve_; }
    uint32_t Professeur() const { return professeur_; }
    uint32_t Classe() const { return classe_; }

protected:
    void ApresChangementColonnes() override;
    void ApresChangementLignes() override;
    // The cells were measured again (a resize, a change of counts): the blocks follow them.
    void ApresDimensionnement() override;

private:
    uint8_t contenuBlocs_;
    UsageGrille usage_;
    int32_t premierJour_ = 1;
    bool enDestruction_ = false;
    uint32_t eleve_ = 0, professeur_ = 0, classe_ = 0;
    std::unique_ptr<TBloc> cadreSelection_;
    std::vector<std::unique_ptr<TVyxJourneeCours>> journees_;
};

class TGrilleZoom : public TCustomGrilleZoom {
public:
    TGrilleZoom(QWidget* parent, uint8_t contenuBlocs, UsageGrille usage = UsageGrille::Aucun);
    ~TGrilleZoom() override;
    TBloc* SecondCadre() const { return secondCadre_.get(); }
    void DessinerCelluleZoom(vcl::TCanvas& c, const vcl::TRect& r, int32_t colonne, int32_t ligne) override;
    void ChoisirCours(TBloc* bloc, uint32_t cours, vcl::TShiftState s) override;
    // The grid's own answer to a press on its cells: Alt hides the selection frame.
    void SourisEnfonceeZoom(vcl::TShiftState s);

private:
    std::unique_ptr<TBloc> secondCadre_;
};

// A block's grid and day column as the week grid's own types.
TCustomGrilleZoom* GrilleDuBloc(const TBloc& bloc);
TVyxJourneeCours* JourneeDuBloc(const TBloc& bloc);

// ---- A teacher's week (the pupils of a course, roll call, the notebook)

// Frees any previous grid; nombre day columns.
void CreerGrilleSemaine(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs, double date,
                        uint32_t professeur, int32_t semaine, int32_t nombre, UsageGrille usage = UsageGrille::SemaineProfesseur);
void LibererGrilleSemaine(std::unique_ptr<TGrilleZoom>& grille);
void AfficherSemaineGrille(TCustomGrilleZoom& grille, int32_t semaine, double date);
// The teachers table stays on the teacher.
void AfficherProfesseurGrille(TCustomGrilleZoom& grille, uint32_t professeur);
void AffecterProfesseurJournees(TCustomGrilleZoom& grille);
double DateReferenceGrille();
// The open-day number of the reference date's weekday (-1 on a closed day).
int32_t RangJourOuvre();
// A click on the cell of a teacher's week.
void ClicGrilleProfesseur(TCustomGrilleZoom& grille, int32_t colonne, int32_t ligne);

// ---- A class's week (the class timetable, the notebook per class)

void CreerGrilleSemaineClasse(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs, double date,
                              uint32_t classe, int32_t semaine, int32_t nombre,
                              UsageGrille usage = UsageGrille::EmploiDuTempsClasse);
void LibererGrilleSemaineClasse(std::unique_ptr<TGrilleZoom>& grille);
void AfficherSemaineGrilleClasse(TCustomGrilleZoom& grille, int32_t semaine, double date);
void AfficherClasseGrille(TCustomGrilleZoom& grille, uint32_t classe);
void AffecterClasseJournees(TCustomGrilleZoom& grille);
// The day column of the shared reference date's weekday, from the table of the last class grid
// made (0 for a closed weekday).
int32_t ColonneDuJourCourant();
// The weekday-to-column table of the last class grid made, Sunday first.
const std::array<int32_t, 7>& ColonnesDesJoursClasse();
void SelectionnerCoursGrille(uint32_t cours);
void GrilleClasseMouseDown();
// The blocks holding CoursChoisi recomputed on the grid.
void RafraichirCoursChoisi(TCustomGrilleZoom& grille);

// ---- One pupil's week (the absence grid's zoom, the pupil's timetable)

void GrilleZoomCreer(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, bool compact, double date, uint32_t eleve,
                     int32_t semaine, int32_t nombre, UsageGrille usage = UsageGrille::EmploiDuTempsEleve);
void GrilleZoomLiberer(std::unique_ptr<TGrilleZoom>& grille);
void GrilleZoomAllerSemaine(TCustomGrilleZoom& grille, int32_t semaine, double date);
void GrilleZoomDefinirEleve(TCustomGrilleZoom& grille, uint32_t eleve);
void GrilleZoomDefinirEleveJours(TCustomGrilleZoom& grille);
// Titles of a set of weeks: dates with one week, short weekday names with several.
void GrilleZoomDefinirTitres(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines);
void GrilleZoomDefinirTitresSemaine(TCustomGrilleZoom& grille);
// With exactly one selected pupil and some week: the pupil on the open days of the set's first
// week that are no holiday and not before the year; otherwise no pupil.
void GrilleZoomMarquerJoursFermes(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines,
                                  const std::vector<uint32_t>& eleves);
void GrilleZoomActualiser(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines,
                          const std::vector<uint32_t>& eleves);

// Program-wide, not per base: the week grids name their hour rows after the sequences
// (tables/emploidutemps/TvlSequencesGrille.h) only while it is set. The timetable import sets it to
// the flag of the last row of the product's hour-labels file it read.
extern bool AffichageSequencesGrille;

void InitialiserGrillesZoom();
void FinaliserGrillesZoom();

} // namespace tvl
