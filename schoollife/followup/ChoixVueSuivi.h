#pragma once
// The follow-up page of the attendance tab: a strip of three buttons switching between the follow-ups
// of the selected pupils (view 1), the unsettled facts of the selected classes (view 2) and the
// follow-up mail merge (view 3). The views register here and dock the strip in their own title.
#include <cstdint>

#include "controls/RegistreCoquille.h"

class QWidget;

namespace tvl {

constexpr uint8_t kVueSuiviAucune = 0, kVueSuiviParEleve = 1, kVueSuiviNonRegles = 2, kVueSuiviPublipostage = 3;

// A view's four routines, by its number (1 to 3).
void InscrireVueSuivi(uint8_t vue, TVueCoquille routines);

void AfficherPanelSuiviAbsence(QWidget* hote);
void RetirerPanelSuiviAbsence();
void ActualiserPanelSuiviAbsence(bool reconstruire);
void DimensionnerPanelSuiviAbsence();
void SelectionnerVueSuivi(uint8_t vue);
void MasquerVuesSuivi();

// The view whose number is current (0 none); the views set it as they activate and deactivate.
uint8_t VueSuiviCourante();
void DefinirVueSuiviCourante(uint8_t vue);
// The chooser's strip of buttons, which the active view docks in its own title; given back on leaving.
QWidget* BoutonsChoixVueSuivi();
void RendreBoutonsChoixVueSuivi();

void InitialiserChoixVueSuivi();
void FinaliserChoixVueSuivi();

} // namespace tvl
