#pragma once
// The catalogue of reusable appraisals outside any entry: one tab per group of report-card slots,
// one sub-tab per category, each showing the assistant's two lists; texts changed in place,
// families and texts deleted with two buttons, the whole catalogue run through the spell checker,
// and the assistant switched on or off for the whole program.
#include <cstdint>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QTextEdit;

namespace tvl {

class TOngletsVeto;
class TVyxPanel;

class TFicheParamAppreciation : public vcl::TForm {
public:
    explicit TFicheParamAppreciation(QWidget* owner = nullptr);
    ~TFicheParamAppreciation() override;

    TOngletsVeto* OngletGeneraux;
    QWidget *PageAppProf, *PageCommentaire, *PageAppGenerale, *PageVieScolaire, *PageBilan;
    // The sub-tabs of the three first tabs, and the panel of every sub-tab or tab, by category.
    TOngletsVeto *OngletsAppProf, *OngletsCommentaire, *OngletsAppGenerale;
    QWidget *TabComportement, *TabProgression, *TabConseil, *TabDemande, *TabAvis, *TabDecision, *TabAssiduite,
        *TabAutonomie, *TabGlobale;
    TVyxPanel* Panels[11];
    TVyxPanel* PanelBas;
    vcl::TButton* ButtonSuppressionCat;
    vcl::TButton* ButtonSuppressionSel;
    vcl::TCheckBox* CBAffichageAssistant;
    vcl::TButton* BtnImprimer;
    vcl::TButton* BtnFermer;
    TVyxPanel* PanelCorrecteur;
    vcl::TButton* SpeedButtonCorrecteur;
    QTextEdit* AddictRichEditCorrecteur;

    // The category of the sub-tab (or tab) shown.
    uint8_t CategorieAffichee() const;
    // Shows the tab and sub-tab of a category and embeds its lists.
    void AfficherCategorie(uint8_t categorie);
    void SpeedButtonCorrecteurClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Disposer();
    void OngletChange();
    void SousOngletChange();
    void Integrer(uint8_t categorie);
    // One pass over the category shown; False when the user cancelled.
    bool PasseCorrection();
    bool enCorrection_ = false;
};

extern TFicheParamAppreciation* FicheParamAppreciation;

void OuvrirEditionAppreciations();
// Whether the catalogue is open (existing texts are then changed in place).
bool EditionAppreciationsOuverte();
// The two delete buttons follow the lists' selection; the print and close buttons wait while a
// cell is entered.
void ActualiserBoutonsParamAppreciation();
void SuspendreBoutonsParamAppreciation(bool suspendre);

void InitialiserEditionAppreciations();
void FinaliserEditionAppreciations();

} // namespace tvl
