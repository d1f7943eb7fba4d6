// Placeholder until the dialog is written.
#include "schoollife/discipline/CreationPunition.h"

namespace tvl {

bool CreerPunitionsElevesSelectionnes(uint32_t, std::vector<uint32_t>& lignes) {
    lignes.clear();
    return false;
}

} // namespace tvl
