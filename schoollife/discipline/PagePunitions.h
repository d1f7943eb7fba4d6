#pragma once
// The punishments page (page 0 of the discipline tab): one of three views chosen with three toggle
// buttons, 1 the punishments of the selected pupils, 2 the punishment list, 3 the scheduled
// detentions and community work. At most one view is active; the page remembers the last one.
#include <cstdint>

#include "controls/RegistreCoquille.h"
#include "schoollife/discipline/LiensPagePunitions.h"

class QWidget;

namespace tvl {

enum : int { kVuePunitionsAucune = 0, kVueSaisiePunitions = 1, kVueListePunitions = 2, kVuePunitionsProgrammees = 3 };

void InitialiserVuesPunitions();
void AfficherPagePunitions(QWidget* hote);
void RetirerPagePunitions();
void SelectionnerVuePunitions(int vue, int32_t argument);
void ChoisirVuePunitions(int vue);
void ActualiserPagePunitions(int32_t argument);
void DisposerPagePunitions();
void DesactiverPagePunitions();
// 0 none, 1..3.
int VuePunitionsCourante();
bool PagePunitionsCreee();
// View 3 joins from its own module start (views 1 and 2 are the page's own).
void InscrireVuePunitions(int vue, TVueCoquille routines);

// The page's three buttons are lent to the active view's title panel through LiensPagePunitions.h.

// ---- What the page adds for the discipline tab, the menus and the tests
// Puts another view in an entry (1 to 3) and gives back the one it held (tests watch the page this
// way; an entry without Activer has no button). Out of range: nothing, an empty view back.
TVueCoquille RemplacerVuePunitions(int vue, TVueCoquille routines);
bool VuePunitionsInscrite(int vue);
// The view the page opens on next time (1 at program start).
int VuePunitionsMemorisee();
void DefinirVuePunitionsMemorisee(int vue);
// The button of a view while the page is shown, else null.
QWidget* BoutonVuePunitions(int vue);
// The host of the views while the page is shown, else null.
QWidget* PanneauAffichagePunitions();
// An entry's colour: the button face for entry 0, the discipline tab's colour for the views, which
// the tab gives.
uint32_t CouleurVuePunitions(int vue);
void DefinirCouleurVuesPunitions(uint32_t couleur);
// The view has its routines and the logged-in user its button.
bool VuePunitionsOfferte(int vue);

void InitialiserPagePunitions();
void FinaliserPagePunitions();

} // namespace tvl
