#pragma once
// What the screens ask of the guidance folder, installed by it.
#include <QRect>
#include <functional>

class QWidget;

namespace tvl {

struct OrientationPourEcrans {
    // The establishment type of a stream chosen in a small list dropped under a list cell: the row
    // chosen (1 lower secondary, 2 upper secondary, 3 vocational), 0 for none. Unset: no choice.
    std::function<int(QWidget* liste, const QRect& cellule, int genreActuel)> ChoisirGenreFiliere =
        [](QWidget*, const QRect&, int) { return 0; };
};
extern OrientationPourEcrans OrientationEcrans;

} // namespace tvl
