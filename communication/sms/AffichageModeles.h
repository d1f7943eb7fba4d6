#pragma once
// The templates page of the communication view: two flat page buttons switch between the letter
// templates and the SMS templates; one of them is docked at a time. The SMS button shows only for a
// user who may use the text messages of a base whose text-message service is set up.
#include <QWidget>
#include <cstdint>

namespace tvl {

class TVyxSpeedButton;

constexpr int kPageModelesAucune = 0, kPageModelesLettres = 1, kPageModelesSMS = 2;

// The user may use the text messages and the base's service is set up.
bool SMSOfferts();

void InitialiserPagesModeles();
void MasquerPagesModeles();
void ActiverModeles(QWidget* hote);
void DesactiverModeles();
void ActualiserModeles();
void RedimensionnerModeles();
void SelectionnerPageModeles(int page);
void AfficherPageModeles(int page, int32_t argument);

// The page shown (0 none), and the two page buttons while the container is docked (else null).
int PageModelesCourante();
int DernierePageModeles();
bool ModelesActifs();
TVyxSpeedButton* BoutonPageModeles(int page);

void InitialiserAffichageModeles();
void FinaliserAffichageModeles();

} // namespace tvl
