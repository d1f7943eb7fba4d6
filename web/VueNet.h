#pragma once
// The web publication tab of the main window (tab 10): a page control whose pages hold the news,
// the agenda, the canteen menus and, for an administrator, the composition of the web spaces. The
// news, agenda and menus screens register themselves here from their own module start; until the
// news screen has, its page shows the news categories list alone, and the agenda and menus pages
// stay hidden. The tab opens when one of its pages is visible to the logged-in user.
#include <QWidget>
#include <cstdint>

#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"

class QTabWidget;

namespace tvl {

class TVyxPanel;
class TVyxSpeedButton;

constexpr int kOngletInternet = 10;
// Pure red, as $00BBGGRR.
constexpr uint32_t kCouleurOngletInternet = 0x000000FF;

enum : int {
    kPageNetActualites = 0,
    kPageNetAgenda = 1,
    kPageNetMenus = 2,
    // Three pages kept for their place, never shown.
    kPageNetCompositionSite = 3,
    kPageNetPublication = 4,
    kPageNetFournituresScolaires = 5,
    kPageNetCompositionSiteProfesseur = 6,
    kNombrePagesNet = 7
};

// The screen of the news (0), agenda (1) or menus (2) page: it takes the place of what the page held
// (a view without Activer leaves the page empty, hidden). The page shows when the user's web rights
// open it and, when the view has an Autorisee, when it agrees. False for another page.
bool InscrirePageNet(int page, TVueCoquille vue);
// The view registered on the news, agenda or menus page (a copy, for a test's guard that puts it
// back); empty for another page.
TVueCoquille VuePageNet(int page);
bool PageNetVisible(int page);
// The page shown plus one (1 news ... 7 composition), 0 while the tab is not shown: the print
// command reads it.
int PageNetAffichee();
// The page control while the tab is shown, else null.
QTabWidget* OngletsNet();
// The panel that hosts a page, null while the tab is not shown.
QWidget* HotePageNet(int page);

// The composition host: two buttons switching between the composition of the establishment's
// spaces (1) and that of the teachers' space (2); the space chosen is kept for the whole run.
constexpr int kEspaceCompositionEtablissement = 1, kEspaceCompositionProfesseurs = 2;
void AfficherCompositionEspaceInternet(QWidget* panneau);
void MasquerCompositionEspaceInternet();
// Another value than 1 or 2 is ignored.
void ChoisirEspaceComposition(int espace);
int EspaceCompositionRetenu();
// The space whose composition is docked now, 0 none.
int EspaceCompositionAffiche();

class TFicheAffichageCompositionEspaceInternet : public vcl::TForm {
public:
    TFicheAffichageCompositionEspaceInternet();
    // The docked panel: the title bar at the top, the chosen composition under it.
    TVyxPanel* PanelAffichageCompositionEspaceInternet;
    TVyxPanel* PanelBoutonsCompositionEspaceInternet;
    TVyxPanel* PanelGrisBouton;
    TVyxSpeedButton* BtnAffParent;
    TVyxSpeedButton* BtnAffProfesseur;
    TVyxPanel* PanelAffichageCompositionEspaceInternetPrincipal;

    void BtnAffichageClick(TVyxSpeedButton* bouton);
    // The buttons at the right end of their panel.
    void PlacerBoutons();
};
// The host while docked, else null.
TFicheAffichageCompositionEspaceInternet* FicheAffichageCompositionEspaceInternet();

void InitialiserVueNet();
void FinaliserVueNet();

} // namespace tvl
