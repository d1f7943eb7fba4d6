#pragma once
// The history display parameters' dialog of the multi-year follow-up: years shown by kind, the
// graphs, the teachers' names, the class counts, the repeated levels and, for a pupil, which
// reference subjects are shown and in which order. Every change is written to the base at once.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSelec.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/DonneesParamHisto.h"

class QComboBox;
class QGroupBox;

namespace tvl {

class TFicheParamHisto : public vcl::TForm {
public:
    explicit TFicheParamHisto(QWidget* owner = nullptr);
    ~TFicheParamHisto() override;

    TVyxPanel* PanelGroupeMatieres;
    QGroupBox* GroupeMatieres;
    TVyxSelection* SelectionMatieres;
    TVyxPanel* PanelAnnees;
    vcl::TLabel* LabelAnnees;
    QComboBox* ComboAnnees;
    TVyxPanel* PanelRedoublement;
    vcl::TCheckBox* CheckBoxDerniereAnnee;
    TVyxPanel* PanelGraphes;
    vcl::TCheckBox* CheckBoxSansGraphes;
    TVyxPanel* PanelNomsProfesseurs;
    vcl::TCheckBox* CheckBoxNomsProfesseurs;
    TVyxPanel* PanelNombreClasses;
    vcl::TCheckBox* CheckBoxNombreClasses;
    TVyxSpeedButton* BtnFermer;

    uint8_t Genre;               // the follow-up's kind when the dialog was made
    uint32_t Eleve = 0;          // pupil kinds: the pupil followed (record number), 0 none
    int32_t NombreAnneesHistorique = 0;
    std::vector<int32_t> Annees; // pupil kinds: the years shown for him
    std::vector<LigneParamHisto> Lignes;

    void CollecterAnneesParamHisto();
    void ConstruireMatieresParamHisto();
    void RemplirSelection();
    void ComboAnneesChange(int index);
    void CaseClic(vcl::TCheckBox* c);
    void BtnFermerClick();
    // The sum of the visible panels' heights, the close button's and 45.
    int HauteurCalculee() const;

private:
    void Disposer();
    void DefinirColonnes();
    void Passer(const TypeTableauIndices& elements, bool affichee);
    bool enCreation_ = true;
};

extern TFicheParamHisto* FicheParamHisto;

// The pupil whom the pupil kinds' dialog reads, the one the follow-up follows: the first of the
// pupils' selection, or for former pupils the first one selected; 0 none.
uint32_t EleveParamHisto();

void InitialiserParamAffichageHisto();
void FinaliserParamAffichageHisto();

} // namespace tvl
