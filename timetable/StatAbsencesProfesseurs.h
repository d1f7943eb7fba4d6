#pragma once
// The teacher-absence statistics: for a period, per subject or per teacher, the places of course
// planned and those lost or replaced because a teacher was away, personal and administrative
// reasons apart. A page of the teacher data screen; the printout runs the same computation.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

class QRadioButton;

namespace tvl {

class TObjetDomaine;
class TVyxSpeedButton;
class TVyxStringList;

// Counts of places of the time grid.
struct LigneStatAbsencesProfesseurs {
    ShortString<50> Libelle{};
    uint32_t Cle = 0; // the subject or the teacher
    int32_t Prevues = 0;
    int32_t PerduesPersonnel = 0, RemplaceesPersonnel = 0, TotalPersonnel = 0;
    int32_t PerduesAdministratif = 0, RemplaceesAdministratif = 0, TotalAdministratif = 0;
};

enum ModeStatAbsencesProfesseurs : int32_t { kStatParProfesseur = 0, kStatParMatiere = 1 };

// The program-wide state of the view: the mode, the period (whole days), the subjects and teachers
// chosen (kept in step with their records by the data layer, which this screen gives them to).
extern int32_t ModeStatistiquesAbsencesProfesseurs;
extern PeriodeDates PeriodeStatistiquesAbsencesProfesseurs;
extern SelectionAbsencesProfesseurs SelectionStatistiqueAbsencesProfesseurs;

// The rows for the period and the selection, in label order (ties by key).
void StatistiquesAbsencesProfesseursCalculer(int32_t mode);
const std::vector<LigneStatAbsencesProfesseurs>& LignesStatistiquesAbsencesProfesseurs();
void StatistiquesAbsencesProfesseursLiberer();
// Rows with any place lost or replaced.
uint32_t StatistiquesAbsencesProfesseursCompterLignesAvecAbsences();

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
