#include "communication/letters/FicheLettreType.h"

namespace tvl {

void AfficherPageLettresTypes(QWidget*) {}
void MasquerPageLettresTypes() {}
void AppliquerVerificationOrthographeLettresTypes() {}
void RafraichirListeLettresTypes() {}
void SupprimerSelectionLettresTypes() {}
void ToutSelectionnerLettresTypes() {}
void ToutExtraireLettresTypes() {}
void ExtraireSelectionLettresTypes() {}
void EnleverSelectionLettresTypes() {}
void DupliquerSelectionLettresTypes() {}
void RestaurerOriginalLettreType() {}
void LancerCorrecteurLettresTypes() {}

} // namespace tvl
