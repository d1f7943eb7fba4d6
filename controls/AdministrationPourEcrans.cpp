#include "controls/AdministrationPourEcrans.h"


namespace tvl {

AdministrationPourEcrans AdministrationEcrans;

} // namespace tvl
