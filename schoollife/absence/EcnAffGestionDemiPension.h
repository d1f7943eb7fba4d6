#pragma once
// The canteen's daily control: for a date picked in the calendar, the pupils registered for the
// midday and the evening meal, those absent, and the meals to prepare; "fermé" on a day without
// meals. Opened modally by the school-life tab's command.
#include <QWidget>
#include <array>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxPanel;

class TFicheGestionDemiPension : public vcl::TForm {
public:
    explicit TFicheGestionDemiPension(QWidget* owner = nullptr);

    TVyxPanel* PanelTitreGestionDemiPension;
    vcl::TLabel* LabelTitre;
    TVyxPanel* DTDate;
    // [meal][0 registered, 1 absent, 2 to prepare]
    std::array<TVyxPanel*, 2> PanelRepas{};
    std::array<std::array<TVyxPanel*, 3>, 2> Valeurs{};

    double DateChoisie = 0;

    void FormCreate();
    void DTDateDblClick();
    void ActualiserAffichageGestionDemiPension(double date);
};

void OuvrirGestionDemiPension();
void InscrireGestionDemiPension();

} // namespace tvl
