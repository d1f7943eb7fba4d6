#pragma once
// The statistics tab (main tab 9): a page control whose pages dock the absence and lateness
// statistics, the punishment and sanction statistics, the guidance statistics, the class profiles,
// the establishment statistics and the web-space usage. A page has a tab only when a screen is
// registered in it and the logged-in user's rights open it; the tab remembers the page last shown.
#include <cstdint>

#include "controls/EtatEcransImpression.h"
#include "controls/VueCoquille.h"

class QTabWidget;
class QWidget;

namespace tvl {

enum : int {
    kPageStatAbsences = 0,
    kPageStatRetards = 1,
    kPageStatPunitions = 2,
    kPageStatSanctions = 3,
    kPageStatOrientations = 4,
    kPageStatProfilsClasse = 5,
    kPageStatEtablissements = 6,
    kPageStatInternet = 7,
    kNombrePagesStatistiques = 8
};

// A page's screen (0 to 7); its Autorisee decides whether the page has a tab.
void InscrirePageStatistiques(int page, TVueCoquille vue);
// Puts another screen in a page and gives back the one it held (tests).
TVueCoquille RemplacerPageStatistiques(int page, TVueCoquille vue);
bool PageStatistiquesVisible(int page);
// The page shown plus one (1 absences, 2 lateness, 3 punishments, ...), 0 while the tab is closed.
int NumeroPageStatistiques();
void ChoisirPageStatistiques(int page);
// The panel that hosts a page, null while the tab is closed.
QWidget* HotePageStatistiques(int page);
// The page control while the tab is shown, else null.
QTabWidget* OngletsStatistiques();

void InitialiserOngletStatistiques();
void FinaliserOngletStatistiques();

} // namespace tvl
