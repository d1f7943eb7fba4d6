#pragma once
// The report-card print dialog: which cards (selected pupils, selected classes, all classes, the
// classes' general cards, blank cards), for whom (guardians, internship masters, the school's
// archive), the page layout of the current layout of ParamImpBulletin, the e-mail headers, and
// whether the cards go to the printer, to the preview, to a PDF file or to the printer and by e-mail. It changes the
// settings block in place and leaves its decision in the modal result and the drawing destination;
// the launcher (LanceurBulletins.h) runs the print engine.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "marks/bulletins/VclPrStp.h"

namespace tvl {

// Mode of the dialog: interactive, direct preview, direct print, interactive for a run the caller
// prepared (no choice of cards, no printer panel).
constexpr int32_t kModeInteractif = 0, kModeApercuDirect = 1, kModeImpressionDirecte = 2, kModePrepare = 4;

struct DemandeImpressionBulletins;
struct SelectionBulletinsImpression;

// The pupils each choice of cards would print from what the view selects (0 the selected pupils, 1
// those of the selected classes or groups, 2 those of every class) and the number of selected classes.
uint32_t CompterElevesAImprimer(const SelectionBulletinsImpression& selection, uint8_t choix);
uint32_t CompterClassesSelectionnees(const SelectionBulletinsImpression& selection);

class TFicheParamImpListeBulletin : public vcl::TForm {
public:
    // The dialog changes the caller's request as the user chooses.
    TFicheParamImpListeBulletin(QWidget* owner, DemandeImpressionBulletins& demande, int32_t mode, uint8_t seulementSelection,
                                uint32_t eleve);
    DemandeImpressionBulletins& Demande;

    int32_t Mode;
    uint8_t SeulementSelection;
    uint32_t Eleve;

    TVyxPanel* PanelImp;
    // printer panel
    TVyxPanel* VyxPanel5;
    vcl::TLabel* LabelImprimante;
    vcl::TLabel* LabelImprimante1;
    vcl::TLabel* LabelFormat;
    vcl::TLabel* LabelFormat1;
    vcl::TLabel* Label1;
    QComboBox* ComboBoxNumCopies;
    vcl::TButton* BtnConfig;
    // the choice of cards
    QGroupBox* GroupBoxChoix;
    QRadioButton* RadioBtnSelection;
    QRadioButton* RadioBtnExtraction;
    QRadioButton* RadioBtnTotalite;
    QRadioButton* RadioBtnImpBulletinClasse;
    QRadioButton* RadioBtnImpBulletinVierge;
    vcl::TCheckBox* CheckBoxBulletinClasse;
    vcl::TCheckBox* CheckBoxReleveAvecBulletin;
    vcl::TLabel* LabelAvecLesParametres;
    // recipients
    QGroupBox* GroupBoxDestinataires;
    vcl::TCheckBox* CBDestResponsables;
    vcl::TCheckBox* CBDestMaitreDeStage;
    vcl::TCheckBox* CBDestEtablissement;
    // pages
    QTabWidget* OngletImpBulletin;
    QWidget* TabMiseEnPage;
    QWidget* TabEmail;
    QGroupBox* Polices;
    QComboBox* NomDuFont;
    vcl::TLabel* TailleSt;
    QComboBox* TailleStandard;
    vcl::TLabel* TailleComm;
    QComboBox* TailleCommentaire;
    QGroupBox* Marges;
    vcl::TLabel* LabelHaut;
    vcl::TLabel* LabelBas;
    vcl::TLabel* LabelGauche;
    vcl::TLabel* LabelDroite;
    QLineEdit* MaskEditHaut;
    QLineEdit* MaskEditBas;
    QLineEdit* MaskEditGauche;
    QLineEdit* MaskEditDroite;
    QGroupBox* GroupBoxTailles;
    QComboBox* ComboBoxTailleMin;
    QComboBox* ComboBoxTailleMax;
    QGroupBox* GBOptions;
    vcl::TCheckBox* CBNomAvantPrenom;
    vcl::TCheckBox* CBFormatEnveloppe;
    vcl::TCheckBox* CBPays;
    vcl::TLabel* LabelMessageAdresse;
    QGroupBox* GroupBox1;
    vcl::TCheckBox* CBNomEleveAvantPrenom;
    QGroupBox* GroupBoxEspacesInutilises;
    vcl::TCheckBox* CBSupprimerEspaces;
    vcl::TCheckBox* CBRemonterPied;
    vcl::TCheckBox* CBGriserFond;
    vcl::TCheckBox* CBAucunDuplicata;
    vcl::TCheckBox* CBMoyenneGeneraleEnGras;
    vcl::TCheckBox* CBImprimerLibelleLongMatiere;
    QGroupBox* GroupBoxPied;
    vcl::TCheckBox* CBPiedsDePage;
    TVyxPanel* PanelPiedDePage;
    vcl::TCheckBox* CBTracerLignes;
    QGroupBox* GroupBoxEnteteEmail;
    vcl::TMemo* MemoEnteteEmail;
    QGroupBox* GroupBoxEnteteEmailMaitreDeStage;
    vcl::TMemo* MemoEnteteEmailMaitreDeStage;
    // buttons
    vcl::TButton* BtnValider;
    vcl::TButton* BtnPrevoir;
    vcl::TButton* BtnImprimerMailer;
    vcl::TButton* BtnPdf;
    vcl::TButton* BtnAnnuler;

    TVyxPrinterSetup VyxPrinterSetup1;

    void AjusterLargeurs();
    void FormShow();
    void FormActivate();
    void FormClose();
    void MettreAJourGroupBoxChoix();
    void BtnImprimerClick();
    void BtnPrevoirClick();
    void BtnImprimerMailerClick();
    // The cards written to a PDF file chosen by the user: the run needs no printer.
    void BtnPdfClick();
    void BtnConfigClick();
    void PanelPiedDePageDblClick();
    // The margin typed in a field (0 top, 1 bottom, 2 left, 3 right).
    void MargeChange(int cote);
    void TailleMinChange();
    void TailleMaxChange();

private:
    void Choisir(QRadioButton* bouton);
    void RadioClick(int choix);
    void DestinatairesClick();
    void NomDuFontRemplir();
    void BtnPaysageClick();
    void BtnPortraitClick();
    void AttendreImprimante();
    bool AccepterAvecDestinataires(int resultat);
    void EnteteEmailChange(bool maitres);
    bool enCoursDestinataires_ = false;
};

} // namespace tvl
