#include "schoollife/followup/ChoixActionSuivi.h"

namespace tvl {

bool ChoisirActionSuivi(QWidget*, bool, bool, uint32_t, ActionSuiviChoisie&) { return false; }

void InitialiserChoixActionSuivi() {}
void FinaliserChoixActionSuivi() {}

} // namespace tvl
