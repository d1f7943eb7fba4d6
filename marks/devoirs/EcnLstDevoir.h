#pragma once
// The tests list screen, page 2 of the marks tab: the rows of the tests list with two sort criteria
// and a multiple selection, the totals of the selection beneath, and the pupils' marks of the one
// selected test beside it. Its panel is docked into the tab's host while shown.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheListeDevoir : public vcl::TForm {
public:
    TFicheListeDevoir();

    TVyxPanel* PanelFondDevoir;
    TVyxPanel* PanelTitreListeDevoir;
    vcl::TLabel* LabelTitre1;
    TVyxPanel* PanelInfosSelection;
    TVyxPanel* PanelAffichagePeriode;
    TVyxSortedStringList* ListeDesDevoirs;
    TVyxPanel* PanelTotaux;
    std::array<vcl::TLabel*, 11> Totaux{};
    vcl::TLabel* LabelCommentaire;
    vcl::TLabel* LabelTitreNotesDevoir;
    TVyxSortedStringList* ListeDesEleves;

    void DeclarerColonnes();
    void Disposer();
};

extern TFicheListeDevoir* FicheListeDevoir;
bool ListeDevoirsAffichee();

void AfficherListeDevoirs(QWidget* hote);
void MasquerListeDevoirs();
void DisposerListeDevoirs();
void ActualiserListeDevoirs();

void InitialiserEcranListeDevoirs();
void FinaliserEcranListeDevoirs();

} // namespace tvl
