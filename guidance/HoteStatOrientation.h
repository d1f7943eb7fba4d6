#pragma once
// The guidance statistics host: two buttons switching between the orientation rates by class or
// level (view 1) and the averages observed by orientation (view 2). The statistics page of the
// guidance tab docks it; each view registers its routines here.
#include <QWidget>
#include <cstdint>

#include "controls/VueCoquille.h"

class QToolButton;

namespace tvl {

constexpr int kVueStatOrientationAucune = 0, kVueStatOrientationClasse = 1, kVueStatOrientationMoyennes = 2;

// A view's routines (views 1 and 2); False otherwise.
bool InscrireVueStatOrientation(int vue, TVueCoquille routines);

void OuvrirHoteStatOrientation(QWidget* panneau);
void FermerHoteStatOrientation();
void BasculerVueStatOrientation(int vue, int32_t valeur);
// What the buttons and the menu command call.
void ChoisirVueStatOrientation(int vue);
void ActualiserHoteStatOrientation(int32_t argument);
void RetaillerHoteStatOrientation();
void FermerVuesStatOrientation();

int VueStatOrientationCourante();
bool HoteStatOrientationOuvert();
// The views show their open and close through the host's current view.
void DefinirVueStatOrientationCourante(int vue);
// The button panel, which a view moves into its own title while it is shown and gives back on close.
QWidget* BoutonsHoteStatOrientation();
void RendreBoutonsHoteStatOrientation();
QToolButton* BoutonVueStatOrientation(int vue);
// The host's content, where the views are laid.
QWidget* PanneauHoteStatOrientation();

void InitialiserHoteStatOrientation();
void FinaliserHoteStatOrientation();

} // namespace tvl
