#pragma once
// The criteria panel of the absence recaps and statistics: a column of criteria that the host shows
// at its left for every view but the per-pupil recap. Each change goes at once into the criteria
// record of the view shown and makes the host compute the view again.
#include <cstdint>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/viescolaire/SelectionsAbsences.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace tvl {

class TFicheCriteresSelectionAbsRet : public vcl::TForm {
public:
    explicit TFicheCriteresSelectionAbsRet(QWidget* owner = nullptr);
    ~TFicheCriteresSelectionAbsRet() override;

    TVyxPanel* PanelCriteresSelectionAbsRet; // docked into the host's PanelCriteresOuListe
    TVyxPanel* PanelChoixPourTaux;
    TVyxPanel* PanelCritereRA;               // the recap list moves it into the host's title strip
    QCheckBox* CBRA;
    TVyxPanel* PanelChoixComptabilisation;   // the recap list moves it into the host's counting panel
    QComboBox* ComboChoixComptabilisation;
};

// The record of the view whose panel exists; null once the panel's form is closed.
extern CriteresRecapAbsRet* CriteresCourants;
// The panel is filling its controls: the handlers write the record but do not make the host refresh.
extern bool RemplissageCriteresEnCours;

// The panel of the current host view docked into the host's criteria column (its form created, the
// one left among the open forms freed), and given back (its form among the open forms). Null while
// no panel is docked.
void AfficherCriteresSelectionAbsRet(QWidget* hote);
void RetirerCriteresSelectionAbsRet();
TFicheCriteresSelectionAbsRet* FicheCriteresSelectionAbsRet();

// The selection summaries of the set rows, at each refresh of a recap view (2, 3 or 4).
void AfficherSelectionsCriteresRecap(uint8_t vue);
// AfficherAbsencesRecap and AfficherRetardsRecap from the recaps' record: some chosen reason is in use.
void CalculerAffichageMotifsRecap();

void InitialiserCriteresSelectionAbsRet();
void FinaliserCriteresSelectionAbsRet();

} // namespace tvl
