#pragma once
// The docked pupil panel as the screens that host it see it. The panel lives above the pupil
// screens that dock it (the pupil file, the pupil information page...): they reach it through this
// struct, which the panel's folder fills from its module start. Unset, nothing is docked or shown.
#include <functional>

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
};
extern PanelElevesPourEcrans PanelElevesEcrans;

void FinaliserPanelElevesEcrans();

} // namespace tvl
