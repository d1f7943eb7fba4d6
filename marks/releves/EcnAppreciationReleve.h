#pragma once
// The transcript appraisal entry page of the transcripts sheet: for the service chosen beside it and
// the period shown, one row per pupil (or per pupil and sub-service) with his marks and average and
// the appraisal, entered in place, assigned at once to the selected rows, copied from one service and
// pasted on another, and spell-checked from the main menu. Pages 3 (classes) and 4 (groups).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/notes/TvlAffAppreciationReleve.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace tvl {

class TDataCopieAppreciation;
class TVyxStringList;

class TFicheAppreciationReleve : public QWidget {
public:
    TFicheAppreciationReleve();
    ~TFicheAppreciationReleve() override;

    QWidget* PanelAppreciationReleve;
    QLabel* PanelTitreAppreciationReleve;
    QWidget* PanelListe;
    TVyxStringList* ListeAppreciationReleve;
    QToolButton* BoutonAffectation;
    QWidget *PanelMoyenne, *PanelMoyenneInf, *PanelMoyenneSup;
    QLabel *Label1, *Label2, *Label3, *LabelMoyenne, *LabelMoyenneInf, *LabelMoyenneSup;
    QTextEdit* AddictRichEditCorrecteur;

    bool ParGroupes = false;
    // The service whose rows are shown, 0 none.
    uint32_t Service = 0;

    void Actualiser();
    void ListeAppreciationReleveSurSelection();
    void BoutonAffectationClick();
    void LancerLeCorrecteur();
    void Disposer();
    // Row heights from the rows' line counts.
    void DefinirHauteursLignes();
    // The edit routine of the appraisal column.
    void EditerAppreciation(int col, int row, uint8_t& touche, bool& continuer);
};

extern TFicheAppreciationReleve* FicheAppreciationReleve;
// The page's rows, kept while it is shown.
TableauAppreciationsReleve& TableauAppreciationReleve();
std::vector<LigneAppreciationReleve>& LignesAppreciationReleve();

// The text assigned to the selected rows: True with the text chosen (empty deletes), False when the
// user gave up. Unset, the text is typed in place over the appraisal column's title; a seam that
// only tests set.
extern std::function<bool(std::string& texte)> ChoisirAppreciationAAffecter;

// kind 3 classes, 4 groups (any other counts as 3).
void AfficherPanelAppreciationReleve(QWidget* hote, int32_t genre);
void RetirerPanelAppreciationReleve();
// Whether the page is shown (the print command then prints its appraisals).
bool PanelAppreciationReleveAffiche();
void ActualiserPanelAppreciationReleve();
void DimensionnerPanelAppreciationReleve();
// The copy of the chosen service's appraisals, and its paste on the service chosen then.
void CopierAppreciationsReleve();
void CollerAppreciationsReleve();

void InitialiserAppreciationReleveEcran();
void FinaliserAppreciationReleveEcran();

} // namespace tvl
