#pragma once
// The discipline tab (main tab 7, "Punitions et sanctions"): four pages, the punishments page, the
// sanctions page, the recap and the statistics. Showing one hides every other; the tab remembers
// the page last shown. Pages other than the punishments page join from their own module start.
#include <cstdint>

#include "controls/RegistreCoquille.h"

class QWidget;

namespace tvl {

constexpr int kOngletSanctions = 7;

enum : int { kPagePunitions = 0, kPageSanctions = 1, kPageRecapitulatifSanctions = 2, kPageStatistiquesSanctions = 3, kNombrePagesSanctions = 4 };

// Pages 1 to 3; a page nobody registered has no tab.
void InscrirePageSanctions(int page, TVueCoquille vue);
// The page shown, -1 when the tab is not.
int PageSanctionsCourante();
void ChoisirPageSanctions(int page);

// A screen docked outside the attendance page that keeps its own period (the discipline lists; the
// recaps and the notebook's join later): the period chooser asks whether one is docked.
void InscrireEcranHorsAbsences(bool (*ancre)());

// ---- Added for the tests
// Puts another screen in a page (1 to 3) and gives back the one it held.
TVueCoquille RemplacerPageSanctions(int page, TVueCoquille vue);

void InitialiserOngletSanctions();
void FinaliserOngletSanctions();

} // namespace tvl
