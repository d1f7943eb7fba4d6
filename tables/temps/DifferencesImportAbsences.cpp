/*
 * Keeps one process-wide bit word: noted differences accumulate by OR until the word is cleared
 * for the next reading.
 */
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

namespace {
uint32_t MotDifferencesImportAbsences = 0;
} // namespace

uint32_t DifferencesImportAbsences() { return MotDifferencesImportAbsences; }
void NoterDifferenceImportAbsences(uint32_t bit) { MotDifferencesImportAbsences |= bit; }
void EffacerDifferencesImportAbsences() { MotDifferencesImportAbsences = 0; }

} // namespace tvl
