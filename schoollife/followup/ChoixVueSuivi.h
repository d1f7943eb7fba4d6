#pragma once
// The follow-up page of the attendance tab: a strip of three buttons switching between the follow-ups
// of the selected pupils (view 1), the unsettled facts of the selected classes (view 2) and the
// follow-up mail merge (view 3). The views register here and dock the strip in their own title.
#include <cstdint>

#include "controls/RegistreCoquille.h"

class QWidget;

namespace tvl {

constexpr uint8_t kVueSuiviAucune = 0, kVueSuiviParEleve = 1, kVueSuiviNonRegles = 2, kVueSuiviPublipostage = 3;

// A view's four routines, by its number (1 to 3); a number already taken is refused. A view that
// nobody registered (the mail merge today) shows the content panel empty, its number current.
bool InscrireVueSuivi(uint8_t vue, TVueCoquille routines);
// The view put in that number, the one it held given back (tests watch the switching this way).
TVueCoquille RemplacerVueSuivi(uint8_t vue, TVueCoquille routines);

void AfficherPanelSuiviAbsence(QWidget* hote);
void RetirerPanelSuiviAbsence();
void ActualiserPanelSuiviAbsence(bool reconstruire);
void DimensionnerPanelSuiviAbsence();
// Another view than the current one shown and the window fitted again; the buttons show it down.
// While the page is not shown, the view the next docking shows.
void SelectionnerVueSuivi(uint8_t vue);
// Every view left, the current one remembered for the next docking.
void MasquerVuesSuivi();
bool ChoixVueSuiviAffiche();
// The view the next docking shows when none is current: 1 at start.
uint8_t VueSuiviMemorisee();

// The view whose number is current (0 none); the views set it as they activate and deactivate.
uint8_t VueSuiviCourante();
void DefinirVueSuiviCourante(uint8_t vue);
// The chooser's strip of buttons, which the active view docks in its own title; given back on leaving,
// it stands at the top of the content panel. Null while the chooser is not docked.
QWidget* BoutonsChoixVueSuivi();
void RendreBoutonsChoixVueSuivi();

void InitialiserChoixVueSuivi();
void FinaliserChoixVueSuivi();

} // namespace tvl
