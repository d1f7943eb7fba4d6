#pragma once
// An empty sub-view: a form that only lends its raised panel to a host screen.
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheAffichageEnListe : public vcl::TForm {
public:
    TFicheAffichageEnListe();
    TVyxPanel* PanelEnListe;
};

// The one form instance (null when none) and whether the view is open.
extern TFicheAffichageEnListe* FicheAffichageEnListe;
bool VueEnListeOuverte();

void OuvrirVueEnListe(QWidget* hote);
void FermerVueEnListe();
void RafraichirVueEnListe();
void DisposerVueEnListe();

void InitialiserAffichageEnListe();
void FinaliserAffichageEnListe();

} // namespace tvl
