#pragma once
// The report card of one pupil, or the general report card of one class, for the period shown, laid
// out as the class's template says: the grid of subjects with their figures and appraisals, the row
// of general figures, the absence row, the certificates and the footer (class council, comments,
// school life, guidance). Appraisals are typed in place and spell-checked on demand. The screen is
// docked by the pupil file's report-card tab or by the report-cards tab's chooser of views, through
// the same four routines; one instance at most, which owns the report-card data it shows and hands
// it to every read of the card.
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclGrille.h"
#include "controls/VclSaisie.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace tvl {

class TVyxStringList;
struct TDonneesBulletin;

// The seventeen grid columns, in declaration (and display) order; bit i of TDonneesBulletin::Colonnes
// is column i.
enum ColonneBulletin : int {
    kColMatiere, kColVolumeHoraire, kColCoeff, kColNbDevoirs, kColClassement, kColEvolution, kColMoyenneAnnuelle,
    kColRappel1, kColRappel2, kColNbPoints, kColMoyenneEleve, kColMoyenneClasse, kColMoyenneInf, kColMoyenneSup,
    kColAppreciation1, kColAppreciation2, kColAppreciation3, kNombreColonnesBulletin
};
extern const std::array<const char*, kNombreColonnesBulletin> kNomsColonnesBulletin;

// What the refresh decided.
enum ModeAffichageBulletin : int { kModeBulletinRequete, kModeBulletinPlusieurs, kModeBulletinClasse, kModeBulletinEleve };

class TFicheAffichageBulletin : public QWidget {
public:
    TFicheAffichageBulletin();
    ~TFicheAffichageBulletin() override;

    QWidget* PanelBulletin;
    // The classes list and the pupils panel, at the left of the report-cards tab's sheet.
    QWidget* PanelListesBulletin;
    QWidget* PanelTitreBulletin;
    QWidget* PanelPeriode;
    QLabel* PanelTitre;
    QCheckBox* CheckBoxInfosAssistant;
    QToolButton* BtnPhoto;
    QWidget* PanelFenetreBulletin;
    TVyxStringList* BulletinEleve;
    QTextEdit* MemoAppreciation;
    std::array<QTextEdit*, 4> Correcteurs{};   // grid, school life, council, comments
    QWidget* PanelMoyenne;
    QLabel* LabelMoyenneGenerale;
    QLabel *Panel1, *Panel2, *PanelT1, *PanelT2, *PanelMoyAnnuelle, *PanelVolumeHoraire, *PanelClassementGeneral,
        *PanelNbPoints;
    QLabel* PanelEvolution;
    TVyxStringList* ListeAbsenceRetard;
    QWidget *PanelASSR, *PanelB2I, *PanelAFPS;
    QLabel *LabelASSR, *PanelNiveauASSR, *LabelB2I, *PanelNiveauB2I;
    QCheckBox* CBAFPS;
    QTabWidget* OngletAppreciationsBulletin;
    QWidget *TabOrientation, *TabCPE, *TabConseilDeClasse, *TabCommentaires;
    QWidget* PanelAppreciationsGenerales;
    QLabel* LabelApprGenerales;
    TVyxStringList* ListeAppreciationsGenerales;
    TVyxStringList* ListeCommentaires;
    TVyxStringList* ListeAppreciationCPE;
    QWidget *PanelOrientation, *PanelListeFamille, *PanelListeConseil;
    TVyxStringList* ListeFamille;
    TVyxStringList* ListeConseil;

    // What the last refresh decided, and the title it wrote (red for a request).
    ModeAffichageBulletin Mode = kModeBulletinRequete;
    bool TitreRouge = false;

    // Handlers.
    void PanelBulletinPreResize();
    void PanelTitreBulletinPreResize();
    void OngletAppreciationsBulletinChange();
    void CheckBoxInfosAssistantClick();
    void BtnPhotoClick();
    void CBAFPSClick();
    void PanelNiveauASSRDblClick();
    void PanelNiveauB2IDblClick();
    void PanelEvolutionDblClick();
    void LancerLeCorrecteur();

    // Grid entry (public for the essays of the moves).
    void EditerAppreciationBulletin(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void BulletinEleveContinuerEdition(TListCoord cellule, TypeToucheDeValidation touche, TListCoord& pas);
    bool BulletinElevePassageEnEdition(TListCoord cellule);
    void BulletinEleveSurSuppression();
    // The line of a multi-line row the next entry takes, and the request that picks it.
    int32_t LigneEnCours = 0;
    int32_t RequeteNavigation = 0;   // -2 first, -1 previous, 0 none, 1 next, 2 last
    // Where the mouse was last pressed in the grid (the grid's client coordinates).
    QPoint DerniereSouris;

    // Entry in the council, comments and school-life lists; `decalage` the list's first general row.
    void EditerGenerale(TVyxStringList* liste, int row, int decalage, TypeToucheDeValidation& touche, bool& continuer,
                        bool vieScolaire);

private:
    void FormCreate();
};

extern TFicheAffichageBulletin* FicheAffichageBulletin;
// Set while the screen is docked; its handlers, refresh and resize do nothing while it is clear.
extern bool AffichageBulletinOuvert;
// The footer tab shown again: 0 guidance, 1 school life, 2 class council, 3 comments.
extern int OngletAppreciationsBulletinMemorise;
// The screen's own report-card data (never the print engine's).
TDonneesBulletin& DonneesAffichageBulletin();
// The characters of a subject appraisal the card shown keeps (NotesDonnees.LongueurAppreciationBulletin).
int32_t LongueurAppreciationBulletinAffiche();

void ActiverAffichageBulletin(QWidget* hote);
void DesactiverAffichageBulletin();
void ActualiserAffichageBulletin(int32_t argument);
void DimensionnerAffichageBulletin();

// The grid's columns and layout.
void DeclarerColonnesBulletin();
void AppliquerColonnesBulletin(int mode);
void DisposerColonnesBulletin();
void DefinirHauteursLignesBulletin();
// The family's requests and the council's guidance inside their sheet.
void DisposerListesOrientation();
// The line height of the lists for the main window's height class.
int HauteurLigneBulletin();
// The width a column of averages needs for its figures.
int LargeurFiguresBulletin();
// The width of every appraisal column from the shown columns: the base width of the layout and
// the widths of the hidden columns, shared by the shown appraisal columns (halves to even).
int LargeurAppreciationBulletin(bool ficheEleve, int classeLargeur, int32_t colonnesAffichees);

// The text wrapped into lines at a width in pixels with the grid's font.
std::vector<std::string> EnvelopperTexteBulletin(const std::string& texte, int largeur);

void InscrireAffichageBulletin();
void FinaliserAffichageBulletin();

} // namespace tvl
