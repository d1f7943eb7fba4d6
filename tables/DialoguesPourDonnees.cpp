#include "tables/DialoguesPourDonnees.h"

namespace tvl {

DialoguesPourDonnees DialoguesDonnees;

} // namespace tvl
