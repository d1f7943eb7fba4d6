#include "schoollife/followup/ListeSuivisNonRegles.h"

namespace tvl {
void InitialiserListeSuivisNonRegles() {}
void FinaliserListeSuivisNonRegles() {}
} // namespace tvl
