#pragma once
// What the data layers ask of web publication.
#include <functional>

namespace tvl {

struct WebPourDonnees {
    // Deletes the answers of a class's pupils to the item of the current item-class relation; none
    // while web/ is not built.
    std::function<void()> SupprimerReponsesClasseInfoDiverse = [] {};
};
extern WebPourDonnees WebDonnees;

} // namespace tvl
