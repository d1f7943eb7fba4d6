#pragma once
// The discipline tab (main tab 7, "Punitions et sanctions"): four pages, the punishments page, the
// sanctions page, the recap and the statistics. Showing one hides every other; the tab remembers
// the page last shown. Pages other than the punishments page join from their own module start.
#include <cstdint>

#include "controls/RegistreCoquille.h"
#include "schoollife/discipline/LiensPagePunitions.h"

class QWidget;

namespace tvl {

constexpr int kOngletSanctions = 7;

enum : int { kPagePunitions = 0, kPageSanctions = 1, kPageRecapitulatifSanctions = 2, kPageStatistiquesSanctions = 3, kNombrePagesSanctions = 4 };

// Pages 1 to 3; a page nobody registered, or whose Autorisee refuses the logged-in user, has no tab.
void InscrirePageSanctions(int page, TVueCoquille vue);
// The page shown, -1 when the tab is not.
int PageSanctionsCourante();
void ChoisirPageSanctions(int page);

// The screens that keep their own period register through LiensPagePunitions.h
// (InscrireEcranHorsAbsences); the tab answers the period chooser with them.

// ---- Added for the tests
// Puts another screen in a page (1 to 3) and gives back the one it held.
TVueCoquille RemplacerPageSanctions(int page, TVueCoquille vue);

void InitialiserOngletSanctions();
void FinaliserOngletSanctions();

} // namespace tvl
