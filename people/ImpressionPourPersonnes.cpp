/*
 * Defines the one shared hook object, which initially chooses no date.
 */
#include "people/ImpressionPourPersonnes.h"

namespace tvl {

ImpressionPourPersonnes ImpressionPersonnes;

} // namespace tvl
