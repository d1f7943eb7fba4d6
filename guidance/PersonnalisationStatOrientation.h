#pragma once
// The columns of the guidance statistics: which rubriques the lists show, in which order, which
// also decides the grouping levels. It edits the chosen model in place, one write per change.
#include <cstdint>

#include "controls/VclSelec.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QLabel;

namespace tvl {

class TVyxSpeedButton;

class TFicheParamOrientation : public vcl::TForm {
public:
    explicit TFicheParamOrientation(uint32_t modele, QWidget* owner = nullptr);
    ~TFicheParamOrientation() override;

    TVyxPanel* PanelTitreListe;
    vcl::TLabel* TitreEditionListe;
    TVyxSelection* VyxSelectionColonnes;
    vcl::TLabel* PanelTitreOrigine;
    vcl::TLabel* PanelTitreDestination;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    TVyxSpeedButton* BtnFermer;

    uint32_t Modele; // the record number of the model edited
    // The model's writes made by the dialog, each a journalled change.
    uint32_t Ecritures = 0;

    void RemplirPersonnalisationStatOrientation();
    void VyxSelectionColonnesListeChange();
    void VyxSelectionColonnesClic();
    void BtnFermerClick();

private:
    void Ecrire(bool renumeroter);
    bool flecheEnCours_ = false;
};

extern TFicheParamOrientation* FicheParamOrientation;

// Opens the dialog modally on the model (record number); does nothing while an in-place entry
// ends. Calls `apresFermer` when closed with its button, before the caller refreshes.
void OuvrirPersonnalisationStatOrientation(uint32_t modele, void (*apresFermer)());

} // namespace tvl
