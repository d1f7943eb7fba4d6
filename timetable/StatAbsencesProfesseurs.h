#pragma once
// The teacher-absence statistics: for a period, per subject or per teacher, the places of course
// planned and those lost or replaced because a teacher was away, personal and administrative
// reasons apart. A page of the teacher data screen; its printout reads the rows counted here
// (LignesStatAbsencesProfesseurs.h).
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "timetable/LignesStatAbsencesProfesseurs.h"

class QRadioButton;

namespace tvl {

class TObjetDomaine;
class TVyxSpeedButton;
class TVyxStringList;

// The program-wide state of the view: the mode (LignesStatAbsencesProfesseurs.h), the period (whole days), the subjects and teachers
// chosen (kept in step with their records by the data layer, which this screen gives them to).
extern PeriodeDates PeriodeStatistiquesAbsencesProfesseurs;
extern SelectionAbsencesProfesseurs SelectionStatistiqueAbsencesProfesseurs;

// Counts the rows for the period and the selection.
void StatistiquesAbsencesProfesseursCalculer(int32_t mode);
void StatistiquesAbsencesProfesseursLiberer();

// The weeks whose seven days meet the period (week 1 from the grid's origin, at most 54).
TypeDomaineHebdomadaire SemainesDePeriodeStatistiques(const PeriodeDates& periode);
// The period of the weeks a to b, kept inside the school year.
PeriodeDates PeriodeDesSemainesStatistiques(int32_t a, int32_t b);

class TFicheAffStatAbsenceProfesseur : public vcl::TForm {
public:
    explicit TFicheAffStatAbsenceProfesseur(QWidget* owner = nullptr);

    TVyxPanel* PanelAffStatAbsenceProfesseur;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelChoix;
    QRadioButton* RadioButtonProfesseur;
    QRadioButton* RadioButtonMatiere;
    TVyxSpeedButton* BtnSelectionProfesseur;
    vcl::TLabel* LabelProfesseur;
    TVyxSpeedButton* BtnSelectionMatiere;
    vcl::TLabel* LabelMatiere;
    TVyxPanel* PanelDomaine;
    TObjetDomaine* DomaineStatistique;
    TVyxPanel* PanelAffichageStatAbsenceProfesseur;
    TVyxStringList* ListeStatAbsence;
    vcl::TLabel* LabelAucuneAbsenceProfesseur;

    void RadioButtonMatiereClick();
    void BtnSelectionMatiereClick();
    void BtnSelectionProfesseurClick();
    void Actualiser();
    void Disposer();
    // The rows the list shows: none while no row has an absence place.
    int NombreLignesAffichees() const { return lignesAffichees_; }

private:
    void DeclarerListe();
    void DefinirSemainesDePeriode();
    void SemainesChangees();
    bool initialisation_ = true;
    int lignesAffichees_ = 0;
    TypeDomaineHebdomadaire memorisees_{};
};

TFicheAffStatAbsenceProfesseur* FicheStatAbsencesProfesseurs();
void OuvrirStatAbsencesProfesseurs(QWidget* hote);
void FermerStatAbsencesProfesseurs();
void ActualiserStatAbsencesProfesseurs();
void DisposerStatAbsencesProfesseurs();

void InitialiserStatAbsencesProfesseurs();
void FinaliserStatAbsencesProfesseurs();

} // namespace tvl
