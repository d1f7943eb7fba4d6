#include "controls/NotesPourEcrans.h"

namespace tvl {

NotesPourEcrans NotesEcrans;

} // namespace tvl
