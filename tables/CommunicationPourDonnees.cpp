/*
 * Holds the single shared set of letter hooks, starting with its default.
 */
#include "tables/CommunicationPourDonnees.h"

namespace tvl {

CommunicationPourDonnees CommunicationDonnees;

} // namespace tvl
