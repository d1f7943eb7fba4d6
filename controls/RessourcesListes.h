#pragma once
// The pictures of the lists: the creation-row indicators and the two sort cursors, drawn on demand.

namespace tvl {

void InitialiserRessourcesListes();
void FinaliserRessourcesListes();

} // namespace tvl
