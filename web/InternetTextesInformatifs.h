#pragma once
// The option page under the guidance entry of the web settings: the label of the button that opens
// the informative texts on the web site, and for each named level its text and whether it is
// published. Every change is written at once; emptying a level's text unpublishes it.
#include <QGroupBox>
#include <cstdint>
#include <vector>

#include "controls/VclPanel.h"
#include "controls/VclZoneTexte.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// The longest button label an entry takes: the 80 characters an option of the tree keeps, so that no
// typed character is dropped unseen.
constexpr int kLongueurLibelleBoutonTextesInformatifs = 80;
// The longest informative text of a level.
constexpr size_t kLongueurTexteInformatifNiveau = 255;

class TFicheInternetTextesInformatifs : public vcl::TForm {
public:
    explicit TFicheInternetTextesInformatifs(QWidget* owner = nullptr);
    ~TFicheInternetTextesInformatifs() override;

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelBouton;
    vcl::TLabel* LabelLibelle;
    TVyxPanel* VyxPanelLibelle;
    QGroupBox* GroupBox;
    TVyxPanel* PanelTextesInformatifs;

    // Filled from the tree and the levels each time the page is shown.
    void Remplir();
    void VyxPanelLibelleMouseUp();

    // The record number of the level of each section, section n + 1 for the n-th named level.
    std::vector<uint32_t> NiveauxDesSections;

private:
    void Disposer();
};

extern TFicheInternetTextesInformatifs* FicheInternetTextesInformatifs;
// The text zone of the page while it is shown, else null.
TAffichageTexte* ZoneTextesInformatifs();
void FinaliserInternetTextesInformatifs();

} // namespace tvl
