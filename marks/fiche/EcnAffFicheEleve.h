#pragma once
// The pupil sheet that the pupil appraisal screen embeds under its marks: for the current pupil,
// class and the host's service, his report-card appraisals of every period (written in place), his
// absences and lateness per period, his guidance and his guardians, in four tabs. One instance at
// most; the last tab shown is kept for the next one.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QTabWidget;
class QToolButton;

namespace tvl {

class TVyxStringList;
enum TypeToucheDeValidation : uint8_t;

// What the sheet reads of the screen that embeds it, written by that screen.
struct HoteFicheEleve {
    // The all-services (annual summary) mode: no period appraisal is written here then.
    bool ModeTousServices = false;
    // The screen's current service, 0 none.
    uint32_t Service = 0;
    // A printout drives the screen: the tabs are not redrawn.
    bool ImpressionEnCours = false;
    // The results view is open: the annual appraisal of a main service is written here too.
    bool ResultatsOuverts = false;
};
extern HoteFicheEleve HoteFiche;
// The screen that embeds the sheet lays itself out again (the sheet was folded or unfolded); nothing
// while no screen embeds it. Defined with that screen.
void DisposerHoteFicheEleve();
// The sheet unfolded: the host gives it the lower row; set again at each creation.
extern bool FicheEleveDeployee;
// The tab shown last, for the life of the program.
extern int OngletFicheEleveMemorise;

class TPeriodesVerticales;

class TFicheAffFicheEleve : public QWidget {
public:
    TFicheAffFicheEleve();
    QTabWidget* OngletFicheEleve;
    QWidget* TabAppreciations;
    QWidget* TabAbsencesRetards;
    QWidget* TabOrientations;
    QWidget* TabResponsables;
    QWidget* PanelBtnDeploiement;
    QToolButton* BtnDeploiement;
    QWidget* PanelAppreciations;
    TPeriodesVerticales* PanelRotatedLabel;
    QWidget* PanelListesAppreciations;
    std::array<TVyxStringList*, 3> ListesAppreciation{};
    TVyxStringList* ListeAppreciationAnnuelle;
    TVyxStringList* ListeAbsencesPeriodes;
    std::array<QWidget*, 2> PanelsResponsables{};
    std::array<std::array<QWidget*, 5>, 2> ValeursResponsables{};
    std::array<std::array<QWidget*, 5>, 2> LibellesResponsables{};
    std::array<QWidget*, 3> ValeursCharges{};

    // The class shown and its number of periods (3 trimesters, 2 semesters, 1 the year).
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    int NombrePeriodes = 1;
    bool MemeMaquetteToutesPeriodes = true;
    // The annual list is shown (results view open, one main service chosen).
    bool AnnuelleAffichee = false;
    // The cell the appraisal assistant stands over (drawn yellow), none by default.
    TVyxStringList* ListeAssistant = nullptr;
    int ColonneAssistant = -1, LigneAssistant = -1;

    void BtnDeploiementClick();
    void ActualiserAppreciations();
    void ActualiserAbsences();
    void ActualiserResponsables();
    void DisposerAppreciations();
    // The period record of list t (1..3) in the class's scheme.
    uint32_t PeriodeListe(int t) const;
    // The appraisal blocks (1..3) enabled in the template of list t's period.
    std::array<bool, 3> BlocsListe(int t) const;
    int NombreBlocs() const;
    // Edits the block cell of list t (the in-place rich text), writing through the appraisals.
    void EditerBloc(int t, int bloc, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    // The evolution sign of list t (2..3) chosen on its cell: "+", "=", "-" or none.
    void EditerEvolution(int t, int col, int row);
    // The annual appraisal of the pupil in the service's subject, written in place.
    void EditerAnnuelle(int col, int row, TypeToucheDeValidation& touche, bool& continuer);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
};

TFicheAffFicheEleve* FicheAffFicheEleve();

// The longest appraisal with that many blocks enabled: 180 with three, 210 with two, else 255.
int LongueurMaxAppreciationBlocs(int blocs);
// The appraisals may be written here: the host has a service, not in all-services mode, the user
// may write subject appraisals, and a sub-service or an attached service enters them by sub-service.
bool FicheElevePeutSaisirAppreciations();
// The annual appraisal may be written: the user's right, and the base not in consultation.
bool FicheElevePeutSaisirAnnuelle();

// The spell check of the sheet's appraisals: an entry in progress is only ended; otherwise every
// written appraisal the user may change is checked, the dialog shown for those with mistakes, and a
// corrected text stored. Closing the dialog stops the walk; what was stored stays. The texts
// corrected.
int LancerLeCorrecteurFiche();

void AfficherFicheEleve(QWidget* hote);
void MasquerFicheEleve();
void ActualiserFicheEleve(uint32_t eleve, uint32_t classe);
void DisposerFicheEleve();

} // namespace tvl
