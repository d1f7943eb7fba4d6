#pragma once
// The dialog of the tests' extraction: it edits the criteria kept for the run, then adds the
// matching tests to the tests list, removes them from it, or makes the list exactly them. Every way
// out (a button, Escape, the close box) sets the calculation period from the last action.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/MultiListes.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tvl {

class TFicheExtractionDevoir : public vcl::TForm {
public:
    explicit TFicheExtractionDevoir(QWidget* owner = nullptr);
    ~TFicheExtractionDevoir() override;

    TVyxPanel *PanelMatiereRessources, *VyxPanelPeriode, *VyxPanelDates, *VyxPanelObliFacult;
    TMultiListes* MultiListesExtractionDevoirs;
    QRadioButton *BtnRadioAuMoinsUneRessource, *BtnRadioToutesLesRessources;
    QLabel* LabelSuiteAuMoinsUneRessource;
    QComboBox* CBPeriode;
    QRadioButton *RadioButtonToutesLesDates, *RadioButtonEntreLe;
    vcl::TDateTimePicker *SaisieDateDebutPeriode, *SaisieDateFinPeriode;
    QLabel* LabelEtLe;
    QCheckBox *CheckBoxObligatoire, *CheckBoxCommeUneNote, *CheckBoxCommeUnBonus, *CheckBoxLimiterAuxDevoirsExtraits;
    QPushButton *ButtonAnnuler, *ButtonAjouter, *ButtonEnlever, *ButtonExtraire;

    // The free periods behind the combo's items from 7 on.
    std::vector<uint32_t> PeriodesLibres;

    void AfficherCriteresExtractionDevoirs();
    void DefinirActionExtraction(int action);
    void CBPeriodeChange(int index);
    void SaisieDateChange();
    // The creation row of a list (1 subjects, 2 teachers, 3 groups, 4 classes): the picked records
    // not yet listed are appended.
    void AjouterRessources(int liste);
    // The deletion: the first selected row's entry leaves its list.
    void SupprimerRessource(int liste);

protected:
    bool event(QEvent* e) override;

private:
    bool miseAJour_ = false;
};

extern TFicheExtractionDevoir* FicheExtractionDevoir;

// Shows the dialog modally (only while the tests list is shown), then the closing: the calculation
// period, the period chooser refilled and the current view refreshed.
void OuvrirExtractionDevoirs();

void InitialiserExtractionDevoir();
void FinaliserExtractionDevoir();

} // namespace tvl
