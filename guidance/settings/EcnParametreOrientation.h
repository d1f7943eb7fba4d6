#pragma once
// The guidance page of the settings dialog: three inner pages, each hosting a settings screen that is
// made anew at each visit and parked among the open forms when left.
#include <QWidget>
#include <cstdint>

#include "controls/OngletsVeto.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// The inner pages in the callers' numbering.
enum PageParametreOrientation : int { ppoNiveaux = 0, ppoSpecialites = 1, ppoEtablissements = 2 };

class TFicheParametreOrientation : public vcl::TForm {
public:
    explicit TFicheParametreOrientation(QWidget* owner = nullptr);
    ~TFicheParametreOrientation() override;

    TVyxPanel* PanelOrientations;
    TOngletsVeto* PageOrientation;
    QWidget* TabFamilleOrientation;
    QWidget* TabSpecialites;
    QWidget* TabEtablissementAccueil;
};

extern TFicheParametreOrientation* FicheParametreOrientation;
// The inner page last chosen, 0 at start.
extern uint8_t PageParametreOrientationRetenue;

// Shown in the settings dialog's host on that inner page (any other value: the first).
int32_t AfficherParametreOrientation(QWidget* hote, int32_t page);
// Every screen of the page and the page itself parked; nothing without the page.
void FermerParametreOrientation();
// The inner page made active with its screen made anew; other values do nothing.
void ChoisirOngletOrientation(int page);

void FinaliserParametreOrientation();

} // namespace tvl
