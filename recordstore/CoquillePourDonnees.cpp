/*
 * Holds the shared port to the application shell and its remembered supervisor answer.
 */
#include "recordstore/CoquillePourDonnees.h"

namespace tvl {

CoquillePourDonnees CoquilleDonnees;

bool TEstSuperviseurConnecte::operator()(std::optional<bool>& retenu) const {
    if (!retenu) retenu = (*this)();
    return *retenu;
}

} // namespace tvl
