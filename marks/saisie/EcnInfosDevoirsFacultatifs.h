#pragma once
// The help window of the test dialog: how an optional test counts (mode 0), how a test on a scale
// other than 20 counts (mode 1).
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheInfosDevoirsFacultatifs : public vcl::TForm {
public:
    explicit TFicheInfosDevoirsFacultatifs(int mode);
    TVyxPanel* PanelFondInfoBonus;
    TVyxPanel* PanelFondInfoNote;
    TVyxPanel* PanelFondInfosMoyenne;
    TVyxPanel* PanelBoutonFermer;
    vcl::TButton* BtnFermer;
};

int AfficherInfosDevoirsFacultatifs(int mode);

} // namespace tvl
