#pragma once
// The pupil file's absences page when school life is managed: the current pupil's absences in one of
// three displays chosen in a combo, the per-pupil recap docked inside the page, the pupil's
// follow-ups (read-only for a teacher), or his totals per period of his class and per month.
#include <cstdint>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QComboBox;
class QWidget;

namespace tvl {

// The displays, kept between openings.
constexpr uint8_t kAbsencesVSRecap = 1, kAbsencesVSSuivis = 2, kAbsencesVSPeriodes = 3;

class TFicheAbsencesElevesVS : public vcl::TForm {
public:
    explicit TFicheAbsencesElevesVS(QWidget* owner = nullptr);

    TVyxPanel* PanelAffichageAbsencesVS;
    TVyxPanel* PanelTitreAbsencesVS;
    TVyxPanel* PanelTitre;
    QComboBox* CBAffichage;
    TVyxPanel* PanelPeriode;
    TVyxPanel* PanelAbsencesVS;
    TVyxSortedStringList* ListeAbsencesPeriodesOuSuivis;
    TVyxSortedStringList* ListeAbsencesMois;

    void FormCreate();
    void CBAffichageChange();
    void Actualiser();
    void Disposer();
};

void AfficherAbsencesElevesVS(QWidget* hote);
void RetirerAbsencesElevesVS();
void ActualiserAbsencesElevesVS();
void DisposerAbsencesElevesVS();
// The form while docked, else null; the display shown.
TFicheAbsencesElevesVS* FicheAbsencesElevesVS();
uint8_t AffichageAbsencesElevesVS();

void InitialiserAbsencesElevesVS();
void FinaliserAbsencesElevesVS();

} // namespace tvl
