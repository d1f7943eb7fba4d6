#include "tables/NotesPourDonnees.h"

namespace tvl {

NotesPourDonnees NotesDonnees;

} // namespace tvl
