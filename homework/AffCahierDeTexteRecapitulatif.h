#pragma once
// The recap chooser: the host that the notebook view's recap page docks, and that docks in turn one
// of the three recaps (1 work given per teacher, 2 notebook recap, 3 workload). Its three buttons go
// into the title of the recap shown. The view last chosen survives undocking.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

struct DemandeImpRecapCdT;

enum : int {
    kVueRecapCahierAucune = 0,
    kVueRecapTravailDonne = 1,
    kVueRecapCahier = 2,
    kVueRecapChargeDeTravail = 3,
    kNombreVuesRecapCahier = 4
};

class TFicheAffCahierDeTexteRecapitulatif : public vcl::TForm {
public:
    TFicheAffCahierDeTexteRecapitulatif();

    // A view button (its tag): while a cell was being entered, that entry is ended and the current
    // view's button stays down.
    void BtnAfficherClick(int32_t tag);
    TVyxSpeedButton* Bouton(int vue) const;

    TVyxPanel* PanelAffichageCahierDeTexteRecapitulatif = nullptr;
    TVyxPanel* PanelBoutonsCahierDeTexteRecapitulatif = nullptr;
    TVyxSpeedButton* BtnAffRecapTAF = nullptr;
    TVyxSpeedButton* BtnAffRecapCDT = nullptr;
    TVyxSpeedButton* BtnAffRecapTAFClasse = nullptr;
};

// The notebook view's routines for its recap page.
void AfficherRecapitulatifsCahierDeTexte(QWidget* hote);
void RetirerRecapitulatifsCahierDeTexte();
void ActualiserRecapitulatifsCahierDeTexte(int32_t argument);
void DisposerRecapitulatifsCahierDeTexte();

// A view other than the current one, with its saved argument (the menu's display commands too).
void ChoisirRecapCahierDeTexte(int vue);
void ChoisirVueRecap(int vue, int32_t argument);
// Every view deactivated, the current view number kept.
void MasquerVuesRecap();
void InitialiserVuesRecap();

int VueRecapCahierCourante();
bool RecapitulatifsCahierDeTexteAffiches();
// The chooser's form while docked, else null.
TFicheAffCahierDeTexteRecapitulatif* FicheAffCahierDeTexteRecapitulatif();

// The recaps' printout request as the screens stand: the period chooser's label, the classes (or
// groups) list's selection and rows, the work-given teacher; no way back to a screen's table.
DemandeImpRecapCdT DemandeImpRecapCdTDesEcrans(bool groupes);
// The same with the notebook recap's class or group and its chosen subjects.
DemandeImpRecapCdT DemandeImpCdTRecapitulatifDesEcrans();

void InitialiserAffCahierDeTexteRecapitulatif();
void FinaliserAffCahierDeTexteRecapitulatif();

} // namespace tvl
