/*
 * Defines the one shared set of dialog hooks, initially its defaults.
 */
#include "people/DialoguesPourPersonnes.h"

namespace tvl {

DialoguesPourPersonnes DialoguesPersonnes;

} // namespace tvl
