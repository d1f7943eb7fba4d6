// The service chooser.
#include "marks/saisie/EcnLstService.h"

namespace tvl {

uint32_t ServiceCourantListeServicesSelection() { return SelectionServices.Services.empty() ? 0 : SelectionServices.Services.front(); }

} // namespace tvl
