#pragma once
// The period chooser of the school-life screens: a strip with a list of named periods (today, the
// weeks, the month, the year, trimesters, semesters and every month of the school year) and two
// date pickers, docked by the host screen into a panel of its own. It also bounds what a user may
// see: a user limited to the weeks around the current one, or a teacher limited by his profile,
// gets pickers bounded to his window, and the host always receives the period the pickers allow.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Two day-resolution dates; equal when both are exactly equal.
struct PeriodeDates {
    double Debut = 0, Fin = 0;
    bool operator==(const PeriodeDates&) const = default;
};

// A class's period 1 to 5 (trimesters, semesters) from the period model. Unset: the base's default
// boundaries apply.
struct ElevesPourPeriodeAbsence {
    std::function<PeriodeDates(uint32_t classe, int numero)> DatesPeriodeClasse;
};
extern ElevesPourPeriodeAbsence ElevesPeriodeAbsence;

using TSurModificationPeriode = std::function<void(class TFichePeriodeAbsence* fiche, const PeriodeDates& periode)>;

class TFichePeriodeAbsence : public vcl::TForm {
public:
    explicit TFichePeriodeAbsence(QWidget* owner = nullptr);

    TVyxPanel* PanelPeriodeAbsence;
    vcl::TLabel* LabelPeriode;
    TListeCalendrier* ComboPeriode;
    vcl::TLabel* LabelDu;
    vcl::TDateTimePicker* SaisieDateDebut;
    vcl::TLabel* LabelAu;
    vcl::TDateTimePicker* SaisieDateFin;

    int NumeroPeriode = 0;      // 0 none, 1-3 trimesters, 4-5 semesters
    uint32_t EleveDePeriode = 0; // 0: none
    TSurModificationPeriode SurModificationPeriode;

    void InitialiserPickerDate(const PeriodeDates& periode);
    void RemplirComboPeriodePourAbsence(const PeriodeDates& periode);
    void ComboPeriodeChange();
    void SaisieDateDebutExit();
    void SaisieDateFinExit();
    void PanelPeriodeAbsencePreResize();
    void RecupererLibellePeriode(std::string& texte) const;
    bool EstPeriodeNommee() const { return ComboPeriode->ItemIndex() >= 4; }
    // The pickers' period.
    PeriodeDates PeriodePickers() const;

private:
    void Signaler(const PeriodeDates& periode);
    bool enRemplissage_ = false;
};

extern TFichePeriodeAbsence* FichePeriodeAbsence;
extern bool PanelPeriodeAbsenceAncre;
extern PeriodeDates PeriodeConsultationAbsences;

// The ten fixed items, then one per month of the school year.
extern const char* const kTextesPeriodeAbsence[10];

void AfficherPanelPeriodeAbsence(TVyxPanel* panneauHote, const PeriodeDates& periode, vcl::TColor couleurLibelles,
                                 TSurModificationPeriode surModification);
void RetirerPanelPeriodeAbsence();
void ActualiserPanelPeriodeAbsence(const PeriodeDates& periode);
void DefinirElevePeriodeAbsence(uint32_t eleve);
int IndicePeriodeAbsence(const PeriodeDates& periode);
void PeriodeDuMois(int rang, PeriodeDates& periode);
void CalculerPeriodeConsultationAbsences(PeriodeDates& periode);
// "Septembre 2024": our own French month names, whatever the process locale.
std::string TexteMoisAnnee(double date);

void InitialiserPeriodeAbsence();
void FinaliserPeriodeAbsence();

} // namespace tvl
