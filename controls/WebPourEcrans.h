#pragma once
// What the screens below web/ need of the web publication, installed by the web folder from its own
// start: the usage panels of the parents' and the pupils' spaces that the statistics tab docks.
#include <functional>

class QWidget;

namespace tvl {

struct WebPourEcrans {
    // The usage panel of the parents' space: shown in the host, taken away, placed in the view
    // area. By default there is none: nothing is shown.
    std::function<void(QWidget* hote)> AfficherStatistiquesResponsables = [](QWidget*) {};
    std::function<void()> MasquerStatistiquesResponsables = [] {};
    std::function<void()> DisposerStatistiquesResponsables = [] {};
    // The same for the pupils' space.
    std::function<void(QWidget* hote)> AfficherStatistiquesEleves = [](QWidget*) {};
    std::function<void()> MasquerStatistiquesEleves = [] {};
    std::function<void()> DisposerStatistiquesEleves = [] {};
};
extern WebPourEcrans WebEcrans;

} // namespace tvl
