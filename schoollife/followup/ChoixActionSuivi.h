#pragma once
// The two-list chooser of a follow-up action kind: the sending kinds above, the reception kinds below;
// the user clicks one kind and the caller writes it into the follow-up.
#include <QEvent>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QWidget;

namespace tvl {

struct ActionSuiviChoisie {
    bool Reception = false; // picked in the receptions list
    uint32_t Action = 0;    // the action kind's record number; 0 in the receptions list: the "none" row
};

// Opens beside the anchor with the lists asked for, the current kind selected where it is listed.
// True when validated, the choice then filled; cancelled: false, the choice untouched.
bool ChoisirActionSuivi(QWidget* ancre, bool envois, bool receptions, uint32_t actionCourante, ActionSuiviChoisie& choix);

class TFicheDoubleSelection : public vcl::TForm {
public:
    explicit TFicheDoubleSelection(QWidget* owner = nullptr);
    ~TFicheDoubleSelection() override;

    TVyxPanel* PanelListes;
    TVyxPanel* PanelListe1;
    TVyxPanel* PanelTitreListe1;
    TVyxStringList* ListeDoubleSelection;
    TVyxPanel* PanelNouveau;
    TVyxPanel* PanelListe2;
    TVyxPanel* PanelTitreListe2;
    TVyxStringList* ListeDoubleSelection2;
    TVyxPanel* PanelNouveau2;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonAnnuler;
    vcl::TButton* BoutonValider;

    // Each list's rows in display order: action kind record numbers, 0 for the "none" row.
    std::vector<uint32_t> Envois, Receptions;
    bool EnvoisMontres = true, ReceptionsMontrees = true;
    bool ModifierMontre = false;

    void Preparer(bool envois, bool receptions, uint32_t actionCourante);
    void Remplir();
    // The client size the rows ask for (8 to 12 rows a list), then the panels laid out in it; without
    // hauteur the height is kept (the monitor may have cut it).
    void CalculTailleFenetre(bool hauteur);
    void SurSelection(bool receptions);
    void Valider();
    void EditerActions(bool envois);
    // The row selected in a shown list, the sendings first; false when none.
    bool Choix(ActionSuiviChoisie& choix) const;

protected:
    bool event(QEvent* e) override;

private:
    // Only a window active since it was shown closes on losing the activation; the editor of the kinds
    // takes it away on purpose.
    bool actif_ = false;
    bool edition_ = false;
};

extern TFicheDoubleSelection* FicheDoubleSelection;

// Where a window of that frame size goes for an anchor (its rectangle on the screen) within the
// monitor: 12 pixels above the anchor's top, on the right of the anchor's rectangle moved 225 pixels
// right, on the left of that rectangle near the right edge, centred where it does not fit; a window
// taller than two thirds of the monitor that would pass its bottom is cut first (to two thirds when
// that fits below its top, else to the room left less 10 when over 150, else 330). The rectangle
// keeps the width.
QRect PlacerChoixActionSuivi(const QRect& ancre, const QSize& taille, const QRect& ecran);

void InitialiserChoixActionSuivi();
void FinaliserChoixActionSuivi();

} // namespace tvl
