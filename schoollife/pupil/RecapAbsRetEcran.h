#pragma once
// The per-pupil recap's screen: one pupil's absences with their total and missed time per subject,
// beside his lateness, missed meals or infirmary visits after the display choice. Docked as view 1 of
// the recaps host (the pupil chosen in the docked pupil panel among the classes chosen here) or in the
// pupil file's absences page (the pupil file's pupil and period). Its figures come from RecapAbsRet.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "schoollife/pupil/RecapAbsRet.h"

class QComboBox;
class QGroupBox;
class QWidget;

namespace tvl {

namespace vcl {
class TLabel;
}

class TFicheAffichageRecapAbsRet : public vcl::TForm {
public:
    explicit TFicheAffichageRecapAbsRet(QWidget* owner = nullptr);

    TVyxPanel* PanelAffichageRecapAbsRet;
    vcl::TLabel* LabelTitrePanelAffichageRecapAbsRet;
    TVyxPanel* PanelAffichageDesListes;
    TVyxPanel* PanelCBAbsRet;
    QComboBox* ComboChoixAbsRet;
    TVyxPanel* PanelComboClasse;
    QGroupBox* GroupBoxCriteres;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    TVyxPanel* PanelListeAbsences;
    TVyxPanel* PanelTitreAbsence;
    TVyxPanel* PanelChoix;
    QComboBox* ComboChoixComptabilisation;
    TVyxSortedStringList* ListeRecapAbsence;
    TVyxSortedStringList* ListeRecapTotAbsence;
    vcl::TLabel* LabelDetailParMatiere;
    TVyxSortedStringList* ListeAbsenceDetailParMatiere;
    TVyxPanel* PanelListeAbsenceRepas;
    TVyxPanel* PanelTitreAbsenceRepas;
    TVyxSortedStringList* ListeRecapAbsenceRepas;
    TVyxPanel* PanelTotaliteAbsenceRepas;
    TVyxPanel* PanelListeRetards;
    TVyxPanel* PanelTitreRetard;
    TVyxSortedStringList* ListeRecapRetard;
    TVyxPanel* PanelTotaliteRetard;
    TVyxPanel* PanelListeInfirmerie;
    TVyxPanel* PanelTitreInfirmerie;
    TVyxSortedStringList* ListeRecapInfirmerie;
    TVyxPanel* PanelTotaliteInfirmerie;

    void FormCreate();
    void Actualiser();
    void Disposer();
    void ComboChoixAbsRetChange();
    void ComboChoixComptabilisationChange();
    void BtnSelectionClassesClick();
    void ListeSurSelection();
    // The subject detail as last computed (the selected absence's subjects bold).
    const std::vector<DetailMatiereRecap>& Detail() const { return detail_; }

private:
    void MontrerPanneauxDuChoix();
    void DeclarerColonnes();
    void ActualiserTitres();
    void ActualiserClasses();
    void CalculerDetail();
    std::string TexteCellule(uint8_t genre, const std::string& colonne, int rangee) const;
    // The kind's rows as its list shows them, read again after each fill and sort.
    void LireLignes(uint8_t genre);
    // The kind's row at that list row (grid row), null past them.
    const LigneEvenementEleve* LigneDeRangee(uint8_t genre, int rangee) const;
    std::array<std::vector<LigneEvenementEleve>, 5> lignes_;
    std::vector<DetailMatiereRecap> detail_;
    bool enCreation_ = false;
};

// The view's routines. Opening docks the screen in the host's display panel (view 1) or, from the pupil
// file, in the absences page's panel; each is nothing when the screen is already open (not open).
void AfficherRecapAbsRet(QWidget* hote);
void AfficherRecapAbsRetFicheEleve(QWidget* hote);
void RetirerRecapAbsRet();
void ActualiserRecapAbsRet();
void DisposerRecapAbsRet();
bool RecapAbsRetAffiche();
bool RecapAbsRetDansFicheEleve();
// The form while docked, else null.
TFicheAffichageRecapAbsRet* FicheRecapAbsRet();

// What the printout of the screen needs: the display choice, the counting mode, the period shown and
// the pupils the screen is about (the pupil file's selection, else those chosen in the pupil panel).
uint8_t ChoixAffichageRecapAbsRetEcran();
uint8_t ModeDJRecapAbsRetEcran();
PeriodeRecapAbsRet PeriodeRecapAbsRetEcran();
std::vector<uint32_t> ElevesRecapAbsRetEcran();

void InitialiserRecapAbsRetEcran();
void FinaliserRecapAbsRetEcran();

} // namespace tvl
