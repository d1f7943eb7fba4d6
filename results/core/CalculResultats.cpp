/*
 * Reads the resource sub-view at call time and passes it to the three-argument overload.
 */
#include "results/core/CalculResultats.h"

#include "controls/LiensCoquille.h"

namespace tvl {

void TableauMoyennesConstruire(const std::vector<uint32_t>& ressources, bool silencieux) {
    TableauMoyennesConstruire(uint32_t(VueRessourceCourante), ressources, silencieux);
}

} // namespace tvl
