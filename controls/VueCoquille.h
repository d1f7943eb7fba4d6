#pragma once
// The entry a host keeps for each of its views, apart from the shell's registry so that the host
// table and the registry can both hold it.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/LongSet.h"

namespace tvl {

// A tab view, a resource sub-view, or a page, mode or sheet of a screen that shows one of several:
// what its host calls when it shows, leaves, refreshes or resizes it. Every routine may stay empty.
struct TVueCoquille {
    std::function<void(QWidget* hote, int32_t argument)> Activer;
    std::function<void()> Desactiver;
    std::function<void(int32_t argument)> Actualiser;
    std::function<void()> Redimensionner;
    // Sub-views: keep and give back the list's selection around a refill of the list.
    std::function<void(LongSet& selection)> MemoriserSelection;
    std::function<void(const LongSet& selection)> RestaurerSelection;
    // Tabs: the logged-in user's rights open it (empty: every user); a tab they close keeps its
    // button hidden and cannot be chosen.
    std::function<bool()> Autorisee;
    // Pages of a screen: the argument its host opens it with, and the colour it gives the host.
    int32_t Argument = 0;
    uint32_t Couleur = 0;
};
// The entry of a screen docked without an argument.
inline TVueCoquille VueEcran(std::function<void(QWidget* hote)> activer, std::function<void()> desactiver,
                             std::function<void(int32_t argument)> actualiser = {}, std::function<void()> redimensionner = {}) {
    TVueCoquille v;
    if (activer) v.Activer = [activer = std::move(activer)](QWidget* hote, int32_t) { activer(hote); };
    v.Desactiver = std::move(desactiver);
    v.Actualiser = std::move(actualiser);
    v.Redimensionner = std::move(redimensionner);
    return v;
}
// The view of a number nobody registered: it does nothing, and its tab button stays hidden.
const TVueCoquille& VueNeutre();

} // namespace tvl
