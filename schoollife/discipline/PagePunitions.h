#pragma once
// The punishments page (page 0 of the discipline tab): one of three views chosen with three toggle
// buttons, 1 the punishments of the selected pupils, 2 the punishment list, 3 the scheduled
// detentions and community work. At most one view is active; the page remembers the last one.
#include <cstdint>

#include "controls/RegistreCoquille.h"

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

// The page's three buttons, lent to the active view's title panel and given back when it goes.
QWidget* BoutonsPagePunitions();
void EmprunterBoutonsPagePunitions(QWidget* titre);
void RendreBoutonsPagePunitions();

void InitialiserPagePunitions();
void FinaliserPagePunitions();

} // namespace tvl
