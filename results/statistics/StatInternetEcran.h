#pragma once
// The web-space usage page of the statistics tab: the choice of the space ("responsables" or
// "élèves") above the usage panel of that space, which the web folder docks through its port.
#include <QComboBox>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QWidget;

namespace tvl {

class TFicheAffStatInternet : public vcl::TForm {
public:
    TFicheAffStatInternet();
    void CBGenreEspaceChange();

    TVyxPanel* PanelAffStatInternet = nullptr;
    TVyxPanel* PanelTitre = nullptr;
    QComboBox* CBGenreEspace = nullptr;
    TVyxPanel* PanelAffichageStatistique = nullptr;
};

void AfficherStatInternet(QWidget* hote);
void RetirerStatInternet();
void ActualiserStatInternet();
void RetaillerStatInternet();
// The form while the page is shown, else null.
TFicheAffStatInternet* FicheAffStatInternet();

void InitialiserEcranStatInternet();
void FinaliserEcranStatInternet();

} // namespace tvl
