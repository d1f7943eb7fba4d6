// Placeholder until the view is written.
#include "schoollife/discipline/AffSaisiePunition.h"

namespace tvl {

void ActiverAffSaisiePunition(QWidget*) {}
void DesactiverAffSaisiePunition() {}
void ActualiserAffSaisiePunition() {}
void RedimensionnerAffSaisiePunition() {}
bool AffSaisiePunitionAffichee() { return false; }
bool LireSelectionPunitionsEleves(LongSet& ensemble) {
    LongSetVider(ensemble);
    return false;
}
void InitialiserAffSaisiePunition() {}
void FinaliserAffSaisiePunition() {}

} // namespace tvl
