/*
 * Defines the global hook table and the default that always throws.
 */
#include "foundation/BaseObjetsPourDonnees.h"

#include "platform/rtl/Exceptions.h"

namespace tvl {

TypeDomaineHebdomadaire SemainesSansFiltre(TObjet*) { throw rtl::EInvalidCast(); }

BaseObjetsPourDonnees BaseObjetsDonnees;

} // namespace tvl
