#include "results/history/EcnListeAnciensEleves.h"

namespace tvl {

// Until the list is there the follow-up of former pupils has nobody to show.
void OuvrirListeAnciensEleves(QWidget*) {}
void FermerListeAnciensEleves() {}
void ConstruireListeAnciensEleves() {}
void DimensionnerListeAnciensEleves() {}
std::set<uint32_t>& AnciensElevesSelectionnes() {
    static std::set<uint32_t> selection;
    return selection;
}

} // namespace tvl
