#pragma once
// What the data layers ask of web publication.
#include <functional>

namespace tvl {

struct WebPourDonnees {
    // The answers of a class's pupils to the item of the current item-class relation; unset, none.
    std::function<void()> SupprimerReponsesClasseInfoDiverse;
};
extern WebPourDonnees WebDonnees;

} // namespace tvl
