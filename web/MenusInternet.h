#pragma once
// The canteen menus page of the web tab: a month grid of the lunches and dinners with their dishes,
// the month picker, and the modal entry of one meal.
#include <QWidget>
#include <cstdint>

namespace tvl {

void AfficherMenusInternet(QWidget* hote);
void MasquerMenusInternet();
// The entry of the selected day's meal, as a double click does.
void SaisirMenuInternet();
void SupprimerMenuInternet();
// The state of the screen's three buttons, for the main menu.
bool CreerMenuInternetPossible();
bool ModifierMenuInternetPossible();
bool SupprimerMenuInternetPossible();
// The month shown and the grid's selected week (0: none), for the menus printout; false while the
// page is not shown.
bool PeriodeMenusInternet(int& annee, int& mois, int& semaine);

void InitialiserMenusInternet();
void FinaliserMenusInternet();

} // namespace tvl
