#pragma once
// The entry chooser: the host that either entry page of the notebook view docks, and that docks in
// turn one of its entry views (both the notebook entry screen). It keeps the current view and the
// last one, so that the chooser docked again shows what was left.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// The entry views: 0 none, 1 and 2 the entry screen.
enum : int { kVueSaisieCahierAucune = 0, kVueSaisieCahier = 1, kVueListeCahier = 2, kNombreVuesSaisieCahier = 3 };

class TFicheAffCahierDeTexteDefinition : public vcl::TForm {
public:
    TFicheAffCahierDeTexteDefinition();

    // A view button (its tag, 1 or 2): refused while an entry typed in place was in progress.
    void BtnAfficherClick(int32_t tag);

    TVyxPanel* PanelAffichageCahierDeTexteDefinition = nullptr;
    TVyxPanel* PanelBoutonsCahierDeTexte = nullptr;
    TVyxSpeedButton* BtnAffSaisie = nullptr;
    TVyxSpeedButton* BtnAffListe = nullptr;
};

// The notebook view's routines for the chooser.
void AfficherDefinitionCahierDeTexte(QWidget* hote);
void RetirerDefinitionCahierDeTexte();
void ActualiserDefinitionCahierDeTexte(int32_t argument);
void DisposerDefinitionCahierDeTexte();

void ChoisirVueSaisieCahier(int vue, int32_t argument);
// A view other than the current one, with the argument its table row keeps.
void ChoisirVueDefinitionCahier(int vue);
// The current view, else the last one, with argument 0.
void AfficherVueSaisieCourante();
// The current view remembered as the last one, then none shown.
void RetenirEtMasquerVuesSaisie();
void MasquerVuesSaisieCahier();
// The views' table, filled once at start.
void InitialiserVuesSaisieCahier();

int VueSaisieCahierCourante();
int DerniereVueSaisieCahier();
bool DefinitionCahierDeTexteAffichee();
// The chooser's form while docked, else null.
TFicheAffCahierDeTexteDefinition* FicheAffCahierDeTexteDefinition();

void InitialiserAffCahierDeTexteDefinition();
void FinaliserAffCahierDeTexteDefinition();

} // namespace tvl
