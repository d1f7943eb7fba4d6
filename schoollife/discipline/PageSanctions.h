#pragma once
// The sanctions page (page 1 of the discipline tab): one sub-screen at a time, 1 the sanctions of the
// selected pupils, 2 the sanction list, switched with a small bar of buttons that the shown
// sub-screen takes into its title.
#include <cstdint>

class QWidget;

namespace tvl {

void InitialiserSousEcransSanctions();
void AfficherPageSanctions(QWidget* hote);
void RetirerPageSanctions();
void ChoisirSousEcranSanctions(int sousEcran);
void ActualiserPageSanctions();
void DisposerPageSanctions();
bool PageSanctionsCreee();

void InitialiserPageSanctions();
void FinaliserPageSanctions();

} // namespace tvl
