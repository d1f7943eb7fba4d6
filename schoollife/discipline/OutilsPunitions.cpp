// Placeholder until the services are written.
#include "schoollife/discipline/OutilsPunitions.h"

namespace tvl {

bool PeriodeEleveDansClasses(uint32_t, double& debut, double& fin) {
    debut = fin = 0;
    return false;
}
void BornesDatesEleves(const std::vector<uint32_t>&, double& plusBasse, double& plusHaute) { plusBasse = plusHaute = 0; }
std::vector<uint32_t> ElevesDesPunitions(const std::vector<uint32_t>&) { return {}; }
bool EditerEtSelectionnerLieuDossier(QWidget*, uint32_t&) { return false; }

} // namespace tvl
