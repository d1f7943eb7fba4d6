#include "schoollife/followup/ListeSuivisParEleve.h"

namespace tvl {
void InitialiserListeSuivisParEleve() {}
void FinaliserListeSuivisParEleve() {}
} // namespace tvl
