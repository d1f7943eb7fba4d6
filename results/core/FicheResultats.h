#pragma once
// The results tab (main tab 5): a page control whose nine pages each host one screen (the
// teachers', classes' and groups' results, the simulations, the Zentil page, the annual review, the
// multi-year follow-up, the national-exam sheet, the guidance). A page shows when the user's rights
// allow it and its screen is there; a page whose screen comes later stays hidden until that screen
// registers it.
#include <QTabWidget>
#include <QWidget>
#include <cstdint>

#include "controls/VueCoquille.h"

namespace tvl {

constexpr int kOngletResultats = 5;
constexpr uint32_t kCouleurOngletResultats = 0x0099CC66;

enum : int {
    kPageResultatsProfesseurs = 0,
    kPageResultatsClasses = 1,
    kPageResultatsGroupes = 2,
    kPageResultatsSimulation = 3,
    kPageResultatsZentil = 4,
    kPageResultatsBilanAnnuel = 5,
    kPageResultatsSuiviPluriannuel = 6,
    kPageResultatsFicheBrevet = 7,
    kPageResultatsOrientations = 8,
    kNombrePagesResultats = 9
};

// The page shown + 1 while the tab is shown, 0 otherwise.
extern uint8_t PageResultatsCourante;

void AfficherOngletResultats(QWidget* hote, int32_t page);
void RetirerOngletResultats();
void ActualiserOngletResultats(int32_t argument);
void DisposerOngletResultats();
// The pages' tabs shown or hidden by the rights, on the form shown.
void ActualiserOngletsVisibles();

// The rights open the page to the logged-in user and its screen is there.
bool PageResultatsVisible(int page);
// The screen of a page not built here (teachers, Zentil, multi-year follow-up, national-exam sheet,
// guidance), from its module start; its Activer receives the page's panel and the argument 1.
bool InscrirePageResultats(int page, TVueCoquille vue);
bool PageResultatsInscrite(int page);
// The page control while the tab is shown, else null.
QTabWidget* OngletsResultats();

void InitialiserOngletResultats();
void FinaliserOngletResultats();

} // namespace tvl
