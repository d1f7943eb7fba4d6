#include "people/ColonnesListesDonnees.h"

namespace tvl {

DialoguesPourListesDonnees DialoguesListesDonnees;

} // namespace tvl
