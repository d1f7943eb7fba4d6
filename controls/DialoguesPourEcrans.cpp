#include "controls/DialoguesPourEcrans.h"

namespace tvl {

DialoguesPourEcrans DialoguesEcrans;

} // namespace tvl
