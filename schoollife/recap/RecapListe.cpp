#include "schoollife/recap/RecapListe.h"

namespace tvl {

void CumulerParClasseRecapListe() {}
void TrierRecapListe(const std::string&) {}

void InitialiserRecapListe() {}
void FinaliserRecapListe() {}

} // namespace tvl
