#pragma once
// The multi-year follow-up screen: for a pupil, a class or a level, a teacher, a reference subject or
// a former pupil, one column per school year, two lines per row, a general-average row and small
// bar graphs. Sub-view 1 of the history page, and the multi-year tab of the pupil file (pupil kind
// only). It owns its follow-up context, current while it is open.
#include <QComboBox>
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/TvlAffNoteHistorique.h"

namespace tvl {

class TFicheAffichageNoteHistorique : public vcl::TForm {
public:
    explicit TFicheAffichageNoteHistorique(QWidget* owner = nullptr);
    ~TFicheAffichageNoteHistorique() override;

    TVyxPanel* PanelAffichageNoteHistorique; // lent to the host
    TVyxPanel* PanelTitreSuivi;               // green, the kind combo
    QComboBox* ComboTypeSuivi;
    TVyxPanel* PanelTitre;                    // black, the title and the parameters button
    vcl::TLabel* LabelTitre;
    TVyxSpeedButton* BtnParametres;
    TVyxPanel* PanelNotes;
    TVyxStringList* ListeHistorique;
    TVyxStringList* ListeHistoriqueGenerale;
    vcl::TLabel* LabelInformation;
    TVyxPanel* PanelGraphe;
    TVyxStringList* ListeGrapheHistorique;
    TVyxStringList* ListeGrapheHistoriqueGenerale;

    // The table's work row of a display row; nullptr on a fixed row or outside.
    const LigneSuiviPluriannuel* LigneDeLigneAffichee(int row) const;
    bool LigneHaute(int row) const;
    void DeclarerColonnes();
    void ComboTypeSuiviChange();
    void BtnParametresClick();
    std::string BulleCellule(int col, int row) const;
    std::string BulleGenerale(int col) const;

    std::vector<const LigneSuiviPluriannuel*> Lignes; // display order
};

extern TFicheAffichageNoteHistorique* FicheAffichageNoteHistorique;
extern ContexteSuiviPluriannuel ContexteEcranSuiviPluriannuel;

// `ficheEleve`: the pupil file's tab (pupil kind only, no chooser).
void OuvrirAffichageNoteHistorique(QWidget* hote, bool ficheEleve);
void FermerAffichageNoteHistorique();
bool AffichageNoteHistoriqueOuvert();
void ActualiserAffichageNoteHistorique(bool recalculer);
void DimensionnerAffichageNoteHistorique();

void InitialiserAffichageNoteHistorique();
void FinaliserAffichageNoteHistorique();

} // namespace tvl
