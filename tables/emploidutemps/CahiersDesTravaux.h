#pragma once
// What the work to do asks of the notebook entries it hangs on, kept apart from the entries' unit
// (tables/emploidutemps/TvlCahierDeTexte.h), which deletes the work of an entry: the work calls
// these directly without the two units including each other.
#include <cstdint>

namespace tvl {

// Whether the connected teacher may write the entry of that record number and what hangs on it:
// only for her own courses in a named teacher's mode, always outside it. Cursor kept.
bool CahierPermisAuProfesseurConnecte(uint32_t cahier);

} // namespace tvl
