#pragma once
// The brevet appraisals of a discipline for a class: one row per pupil who follows it, his series and
// his annual average in it, and the appraisal the discipline's teachers write for his brevet sheet
// (at most 150 characters), typed in place or taken from the appraisal assistant, one assistant text
// possibly given to every selected pupil. Sub-screen 2 of the brevet page; the classes list and the
// disciplines list dock at its left.
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QLabel;
class QTextEdit;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;
class TVyxSpeedButton;
class TVyxStringList;

class TFicheAffichageAppreciationBrevet : public vcl::TForm {
public:
    TFicheAffichageAppreciationBrevet();
    ~TFicheAffichageAppreciationBrevet() override;
    TVyxPanel* PanelAffichageAppreciationBrevet;
    TVyxPanel* PanelTitreAppreciationBrevet;
    QLabel* LabelTitreAppreciationBrevet;
    vcl::TCheckBox* CheckBoxAssistantSaisieClient;
    TVyxPanel* PanelFenetreAppreciationBrevet;
    TVyxSortedStringList* ListeAppreciationBrevet;
    TVyxStringList* ListeMoyenneBrevet;
    TVyxPanel* PanelMultiAffectation;
    TVyxSpeedButton* BoutonMultiAffectation;
    QTextEdit* AddictRichEditCorrecteur;

    void PanelAffichageAppreciationBrevetPreResize();
    void CheckBoxAssistantSaisieClientClick();
    void BoutonAffectationClick();
    void ListeAppreciationBrevetSurSelection();
    void ListeAppreciationBrevetSurTrierColonnes();
    // The main menu's spell check over every row the user may write.
    void LancerLeCorrecteur();
    void AppreciationBrevetModifierCellule(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    // The rows' heights from their line counts.
    void AppliquerHauteurs();
    void ActualiserBoutonAffectation();
    // The title shown, for the tests.
    std::string Titre() const;
};

TFicheAffichageAppreciationBrevet* FicheAffichageAppreciationBrevet();
bool AppreciationBrevetAffichee();

void AfficherAppreciationBrevet(QWidget* hote);
void MasquerAppreciationBrevet();
void ActualiserAppreciationBrevet(int32_t argument = 0);
void DisposerAppreciationBrevet();

void InitialiserAppreciationBrevet();
void FinaliserAppreciationBrevet();

} // namespace tvl
