#pragma once
// The communication tab of the main window: a page control whose pages (letter templates, letters
// sent, text messages sent) show by the user's rights. One page's screen is docked at a time.
#include <QTabWidget>
#include <cstdint>

#include "controls/VueCoquille.h"

namespace tvl {

constexpr int kOngletCommunication = 8;
constexpr uint32_t kCouleurOngletCommunication = 0x00FF0000;
constexpr int kPageCommunicationModeles = 0, kPageCommunicationCourriersEnvoyes = 1, kPageCommunicationSMSEnvoyes = 2;
constexpr int kNombrePagesCommunication = 3;

// The page shown plus one (1 to 3), 0 while the tab is not shown: the print command reads it.
extern int OngletCourrierCourant;
// Set while the tab is shown.
extern bool VueCommunicationAffichee;

// The screen of page 1 or 2, registered by its own module; the page stays hidden until then, and
// afterwards for a user whose rights the view's Autorisee refuses.
bool InscrirePageCommunication(int page, TVueCoquille vue);
bool PageCommunicationVisible(int page);
// The page shown, -1 while the tab is not.
int PageCommunicationCourante();
QTabWidget* OngletsCommunication();

void InitialiserConteneurCommunication();
void FinaliserConteneurCommunication();

} // namespace tvl
