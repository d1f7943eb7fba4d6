#pragma once
// The sanctions page (page 1 of the discipline tab): one sub-screen at a time, 1 the sanctions of the
// selected pupils, 2 the sanction list, switched with a small bar of buttons that the shown
// sub-screen takes into its title. Sub-screens 3 (recap) and 4 (statistics) have no button shown
// and open nothing. The page remembers the sub-screen last shown.
#include <cstdint>

#include "controls/RegistreCoquille.h"

class QWidget;

namespace tvl {

enum : int {
    kSousEcranSanctionsAucun = 0,
    kSousEcranSaisieSanctions = 1,
    kSousEcranListeSanctions = 2,
    kSousEcranRecapitulatifSanctions = 3,
    kSousEcranStatistiquesSanctions = 4,
};

void InitialiserSousEcransSanctions();
void AfficherPageSanctions(QWidget* hote);
void RetirerPageSanctions();
// Also the menu's display command of the sub-screens; a sub-screen without its button is refused.
void ChoisirSousEcranSanctions(int sousEcran);
void ActualiserPageSanctions();
void DisposerPageSanctions();
bool PageSanctionsCreee();

// The sub-screen shown is SousEcranSanctionsCourant (LiensPagePunitions.h), set by the sub-screens.
// The one the page opens on next time (1 at program start).
int SousEcranSanctionsMemorise();
void DefinirSousEcranSanctionsMemorise(int sousEcran);

// ---- Added for the tests
// Puts other routines in a slot (1 to 4) and gives back those it held.
TVueCoquille RemplacerSousEcranSanctions(int sousEcran, TVueCoquille routines);
// The button of a sub-screen while the page is shown, else null.
QWidget* BoutonSousEcranSanctions(int sousEcran);
// The host of the sub-screens while the page is shown, else null.
QWidget* PanneauAffichageSanctions();

void InitialiserPageSanctions();
void FinaliserPageSanctions();

} // namespace tvl
