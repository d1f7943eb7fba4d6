#pragma once
// The guidance area's chooser: three buttons that switch between the entry by pupil (view 1), the
// recapitulative list (2) and the yearly averages by requested orientation (3); the guidance tab and
// the results screen's guidance page host it. Also what several guidance screens share: the period
// scheme and the level of the selected classes, and the label of a step.
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/VueCoquille.h"

class QToolButton;

namespace tvl {

constexpr int kVueOrientationAucune = 0, kVueOrientationSaisie = 1, kVueOrientationListe = 2,
              kVueOrientationMoyennes = 3;

// A view's routines, registered by the screen that provides it (views 1 to 3); False otherwise.
bool InscrireVueOrientation(int vue, TVueCoquille routines);

void ActiverChoixVueOrientation(QWidget* hote);
void DesactiverChoixVueOrientation();
void ActualiserChoixVueOrientation();
void RedimensionnerChoixVueOrientation();
void SelectionnerVueOrientation(int vue, int32_t argument);
// What the buttons and the menu command call.
void ChoisirVueOrientation(int vue);
void FermerVuesOrientation();
int VueOrientationCourante();
bool ChoixVueOrientationAffiche();
// The chooser's button panel, which the entry screen moves into the classes list's title.
QWidget* BoutonsChoixVueOrientation();
QToolButton* BoutonVueOrientation(int vue);
// Where the classes list and the pupils panel go beside the chooser: the list area of the tab's page.
QWidget* HoteListesChoixVueOrientation();

// The period scheme shared by every selected class, 4 when two differ or none is selected.
uint8_t GenrePeriodesClasses();
// The level shared by every selected class, 0 when they differ or none is selected.
uint32_t NiveauCommunClasses();
// The label of a kind of step; the short form is the step chooser's.
std::string LibelleEtape(uint8_t genre, bool formeLongue, uint8_t genrePeriodes);

void InitialiserChoixVueOrientation();
void FinaliserChoixVueOrientation();

} // namespace tvl
