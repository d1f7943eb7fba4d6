#pragma once
// The letter-template screen as a page of the communication view: the template list on the left,
// the editor pane of the selected template on the right.
#include <QWidget>

namespace tvl {

// The page's callbacks: shown into the host panel, hidden (the body saved first), the live spell
// check preference applied.
void AfficherPageLettresTypes(QWidget* hote);
void MasquerPageLettresTypes();
void AppliquerVerificationOrthographeLettresTypes();
// Rebuilds the list, the selection kept, when the screen is built; nothing otherwise.
void RafraichirListeLettresTypes();

// Menu commands while the letter page is current.
void SupprimerSelectionLettresTypes();
void ToutSelectionnerLettresTypes();
void ToutExtraireLettresTypes();
void ExtraireSelectionLettresTypes();
void EnleverSelectionLettresTypes();
void DupliquerSelectionLettresTypes();
void RestaurerOriginalLettreType();
void LancerCorrecteurLettresTypes();

} // namespace tvl
