/*
 * Holds the one NotesImpression object, whose hook starts at its default.
 */
#include "print/NotesPourImpression.h"

namespace tvl {

NotesPourImpression NotesImpression;

} // namespace tvl
