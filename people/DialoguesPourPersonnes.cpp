#include "people/DialoguesPourPersonnes.h"

#include "people/pupils/EcnEleve.h"

namespace tvl {

DialoguesPourPersonnes DialoguesPersonnes;

} // namespace tvl
