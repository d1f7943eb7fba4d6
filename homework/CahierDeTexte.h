#pragma once
// The notebook view, main tab 11: a page control whose two entry pages dock the entry chooser (per
// teacher, per class) and whose third page hosts the recaps. Which pages show follows the user's
// notebook rights; the page shown is what the entry screen and the print command read.
#include <QWidget>
#include <array>
#include <cstdint>

#include "controls/OngletsVeto.h"
#include "controls/VclPanel.h"
#include "homework/EtatCahierDeTexte.h"
#include "platform/vcl/Forms.h"

namespace tvl {

constexpr int kOngletCahierDeTexte = 11;
// RGB(51, 153, 153) as a stored colour (blue in the high byte).
constexpr uint32_t kCouleurOngletCahierDeTexte = 0x00999933;

// The pages, in the page control's order.
enum : int {
    kPageCahierSaisie = 0,          // TabCahierDeTexte1: entry per teacher
    kPageCahierSaisieParClasse = 1, // TabCahierDeTexte3: entry per class
    kPageCahierRecapitulatif = 2,   // TabCahierDeTexte2: the recaps
    kNombrePagesCahierDeTexte = 3
};

class TFicheCahierDeTexte : public vcl::TForm {
public:
    TFicheCahierDeTexte();

    // Refused while an entry typed in place was in progress (it is ended, committed).
    static bool OngletCahierDeTexteChanging();
    void OngletCahierDeTexteChange();

    TOngletsVeto* OngletCahierDeTexte = nullptr;
    std::array<QWidget*, kNombrePagesCahierDeTexte> Tabs{};
    TVyxPanel* PanelCahierDeTexte1 = nullptr;
    TVyxPanel* PanelCahierDeTexte3 = nullptr;
    TVyxPanel* PanelCahierDeTexte2 = nullptr;
};

// The main window's routines for tab 11; `page` is the page asked for (the tab's stored argument).
void AfficherCahierDeTexte(QWidget* hote, int32_t page);
void RetirerCahierDeTexte();
void ActualiserCahierDeTexte(int32_t argument);
void DisposerCahierDeTexte();

// The user's rights show this page's tab.
bool PageCahierDeTexteVisible(int page);
// The per-class page's right: with no teacher connected, the notebook's consultation right; a
// connected teacher's profile allowing him to consult the notebook.
bool AutoriseAccesCahierDeTexteParClasse();
// The view's form while it is docked, else null.
TFicheCahierDeTexte* FicheCahierDeTexte();

// After a change of the school year: the entry screen opens again on today's week (docked, it is
// docked again). `liste`: the notebook listing's week too, which comes with the notebook printouts.
void ReinitialiserSemainesCahierDeTexte(bool liste);

void InitialiserCahierDeTexte();
void FinaliserCahierDeTexte();

} // namespace tvl
