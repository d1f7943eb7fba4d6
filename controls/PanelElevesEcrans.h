#pragma once
// The docked pupil panel as the screens that host it see it. The panel lives above the pupil
// screens that dock it (the pupil file, the pupil information page...): they reach it through this
// struct, which the panel's folder fills from its module start. Unset, nothing is docked or shown.
#include <cstdint>
#include <functional>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

// The shared set of selected pupil rows: the row numbers of the selected pupils in the order of the
// list that filled it last (the pupils list, or the docked panel). The screens that follow pupils
// by row read it.
extern LongSet LignesElevesSelectionnees;

// A screen that keeps the panel at its own side gives it a slot of its own: the panel docked into a
// marked slot fills it, wherever the shell would place it otherwise.
void MarquerEmplacementPanelEleves(QWidget* emplacement);
bool EstEmplacementPanelEleves(const QWidget* w);
// The width of that slot for the main window's width class 1..10.
int LargeurEmplacementPanelEleves(int classe);

void InitialiserPanelElevesEcrans();
void FinaliserPanelElevesEcrans();

} // namespace tvl
