#pragma once
// The main window's classes and groups lists as the work given and the workload use them while
// they are shown: the list itself (a list widget, not the virtual grid), its multiple selection
// with the first selected row kept alone when it goes, and another choice in either list
// refreshing the shown view, since the main window does not follow these lists itself.

#include <functional>

namespace tvl {

class TFicheListeRessources;

// The list of that resource view (classes, else groups); null outside a loaded base.
TFicheListeRessources* ListeRessourceRecapCahier(int vue);
// Multiple selection on or off. Off keeps only the first selected row, in the list and so in the
// window's selection.
void MultiSelectionRecapCahier(int vue, bool avec);
// From now on another choice in either list refreshes the window's current view, after the lists'
// own follow-up; Rendre gives the lists their own follow-up back. A second Suivre does nothing.
// While enPause answers true (the screen choosing in the list itself), a choice refreshes nothing.
void SuivreListesRecapCahier(std::function<bool()> enPause = {});
void RendreListesRecapCahier();

} // namespace tvl
