/*
 * Forwards the views' calls to routines kept in one static struct; until they are installed,
 * asking for the buttons gives null and lending or returning them does nothing.
 */
#include "schoollife/discipline/BoutonsPagePunitions.h"

#include <utility>

namespace tvl {

namespace {
RoutinesBoutonsPagePunitions& RoutinesBoutonsPage() {
    // Built at the first call, so installation works whatever the order of static initialisation.
    static RoutinesBoutonsPagePunitions r;
    return r;
}
} // namespace

QWidget* BoutonsPagePunitions() { return RoutinesBoutonsPage().Boutons ? RoutinesBoutonsPage().Boutons() : nullptr; }

void EmprunterBoutonsPagePunitions(QWidget* titre) {
    if (RoutinesBoutonsPage().Emprunter) RoutinesBoutonsPage().Emprunter(titre);
}

void RendreBoutonsPagePunitions() {
    if (RoutinesBoutonsPage().Rendre) RoutinesBoutonsPage().Rendre();
}

void InstallerBoutonsPagePunitions(RoutinesBoutonsPagePunitions routines) { RoutinesBoutonsPage() = std::move(routines); }

} // namespace tvl
