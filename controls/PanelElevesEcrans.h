#pragma once
// The docked pupil panel as the screens that host it see it. The panel lives above the pupil
// screens that dock it (the pupil file, the pupil information page...): they reach it through this
// struct, which the panel's folder fills from its module start. Unset, nothing is docked or shown.
#include <cstdint>
#include <functional>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

struct PanelElevesPourEcrans {
    // Docks the panel into the host's control (nothing when docked already); undocks it.
    std::function<void(QWidget* hote)> Afficher = [](QWidget*) {};
    std::function<void()> Retirer = [] {};
    // Refreshes the docked panel, its rows computed again when asked.
    std::function<void(bool reconstruire)> Actualiser = [](bool) {};
    // Lays it out again after the main window or the host changed size.
    std::function<void()> Dimensionner = [] {};
    // Its list's selection mode, after a host docked it or changed its page.
    std::function<void(bool toutes)> ConfigurerOptions = [](bool) {};
    // The panel is docked in some host.
    std::function<bool()> Ancre = [] { return false; };
    // The pupil (record number) of the i-th selected row of its list, counted from 1 in row order;
    // 0 when there is no such row.
    std::function<uint32_t(int i)> EleveDeLigneSelectionnee = [](int) { return 0u; };
    // Empties its list's selection, when the panel exists.
    std::function<void()> ViderSelection = [] {};
};
extern PanelElevesPourEcrans PanelElevesEcrans;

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
