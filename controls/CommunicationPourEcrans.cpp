/*
 * Defines the one slot object shared by its users, defaults already in place.
 */
#include "controls/CommunicationPourEcrans.h"

namespace tvl {

CommunicationPourEcrans CommunicationEcrans;

} // namespace tvl
