#pragma once
// The screen a teacher writes a pupil's report-card appraisals from: for one class, one service and
// one pupil at a time, the pupil's mark in every test of the service period by period beside the
// class's figures, the year's figures, his identity, his marks graph and photo, and below them the
// pupil sheet where the appraisals are written. The all-services entry (head teachers on the results
// screen) shows the annual summary instead. View 4 of the report-card chooser; one screen for the
// program.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/ResultatsPourEcrans.h"
#include "marks/fiche/ResultatsDevoirsEleve.h"

class QComboBox;
class QLabel;
class QCheckBox;
class QRadioButton;
class QToolButton;

namespace tvl {

class TVyxStringList;

// The screen's state, for the printouts and the pupil sheet.
extern bool AppreciationBulletinAffichee;
extern bool ModeTousServices;
extern bool TousServicesPropose;
extern int NombrePeriodesAffichees;
extern uint32_t ClasseCouranteAppreciation;
// The pupils offered in the pupil combo (record numbers, name order) and the service rows (their
// positions in the shared services list).
extern std::vector<uint32_t> ElevesAffiches;
extern std::vector<int32_t> PositionsServices;


// One period's figures as the lists draw them: its own row, then its tests by date.
struct PeriodeAppreciation {
    bool AvecDonnees = false;
    ResultatDevoirEleve Moyennes;
    std::vector<ResultatDevoirEleve> Devoirs;
};

class TFicheAppreciationBulletin : public QWidget {
public:
    TFicheAppreciationBulletin();
    QWidget* PanelAppreciationBulletin;
    QWidget* PanelTitre;
    QLabel* LabelClasse;
    QComboBox* ComboClasse;
    QLabel* LabelService;
    QComboBox* ComboService;
    QLabel* LabelEleve;
    QComboBox* ComboEleve;
    QToolButton* BtnPrecedent;
    QToolButton* BtnSuivant;
    QToolButton* BtnPhoto;
    QToolButton* BtnOutils;
    QWidget* PanelListeNotes;
    std::array<TVyxStringList*, 3> ListesNotes{};
    QWidget* PanelGraphe;
    QWidget* PanelInfosEleve;
    TVyxStringList* ListeInfos;
    QLabel* LabelNom;
    QLabel* PanelNom;
    QLabel* LabelPrenom;
    QLabel* PanelPrenom;
    QLabel* LabelNaissance;
    QLabel* PanelNaissance;
    QLabel* LabelDateEntree;
    QLabel* PanelDateEntree;
    QLabel* LabelSexe;
    QRadioButton* BtnSexeM;
    QRadioButton* BtnSexeF;
    QCheckBox* CheckBoxRedoublant;
    QLabel* PanelAppreciation;

    // The tests work table split by period (1..3) for the lists.
    std::array<PeriodeAppreciation, 3> Periodes;

    void ComboClasseChange();
    void ComboServiceChange();
    void ComboEleveChange();
    void BtnSuivantClick();
    void BtnPrecedentClick();
    void BtnPhotoClick();
    void BtnOutilsClick();
    void ConstruireListesNotes();
    void AfficherIdentiteEleve();
    void PanelAppreciationBulletinPreResize();
    void PanelInfosElevePreResize();
    void PanelListeNotesPreResize();
    void PanelTitrePreResize();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

TFicheAppreciationBulletin* FicheAppreciationBulletin();

void AfficherAppreciationBulletin(QWidget* hote);
void MasquerAppreciationBulletin();
void ActualiserAppreciationBulletin();
void DisposerAppreciationBulletin();
void ChoisirClasseAppreciation();
void ChoisirServiceAppreciation();
void ChoisirEleveAppreciation();

// The classes the class combo offers: the classes view's list, or, for a teacher who heads no class,
// every extracted class in name order.
std::vector<uint32_t> ConstruireClassesAppreciation();
// The service chosen last: the combo's, or in the all-services mode the row picked in the annual
// summary (0 none). Picking a row makes its service the one the sheet shows.
uint32_t ServiceSelectionneAppreciation();
void SelectionnerServiceAppreciation(uint32_t service);

// The current pupil (0 none) and service (0 none, or all services).
uint32_t EleveCourantAppreciation();
uint32_t ServiceCourantAppreciation();

// For the printouts.
std::string TexteNomEleveAbrege();
std::string TexteClasseAppreciation();
int CompterNotesEleve(int periode);
int CompterMoyennesClasse(int periode);
int CompterNotesEleveAnnee();
int CompterMoyennesClasseAnnee();
int NombreMaxDevoirs();

void InitialiserEcranAppreciationBulletin();
void FinaliserEcranAppreciationBulletin();

} // namespace tvl
