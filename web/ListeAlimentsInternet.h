#pragma once
// The dishes of one kind with a check mark each, opened from the meal entry; its edit mode creates,
// renames and deletes dishes. The ticks of every kind of one meal are kept together until the meal
// entry ends, and only then become the meal's links (tables/web/SelectionAlimentsInternet.h).
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/web/SelectionAlimentsInternet.h"

namespace tvl {

class TFicheListeSelectionInternetAliment : public vcl::TForm {
public:
    explicit TFicheListeSelectionInternetAliment(QWidget* owner = nullptr);
    ~TFicheListeSelectionInternetAliment() override;

    TVyxPanel* PanelBtnModifier;
    vcl::TButton* BtnModifier;
    TVyxSortedStringList* ListeSelection;
    TVyxPanel* PanelBouton;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;
    vcl::TButton* BtnQuitter;

    uint32_t Repas = 0;
    uint8_t Plat = 0;
    bool ModeEdition = false;
    QImage ImageCoche;
    // The listed rows, read again after each change; the list draws from this copy.
    std::vector<LigneSelectionAliment> Lignes;

    // Shows the buttons of the mode and lays the list out for it.
    void MontrerMode();
    void ConstruireListe();
    void ActualiserNombreLignes();
    // The dishes may be created, renamed and deleted: menus entry outside the teacher mode, in
    // modification mode.
    static bool EditionPermise();

    void BtnModifierClick();
    void BtnQuitterClick();
    void BtnValiderClick();
    void BtnAnnulerClick();
    void ListeSelectionKeyDown(uint16_t& key);
    // The in-place entry of a name on that row (the creation row in creation).
    void SaisirNom(int col, int row, bool creation, TypeToucheDeValidation& touche);
    void SupprimerSelection();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    // The row the last clicks toggled, and how many in a row.
    int RangeeBasculee = -1;
    int BasculesRangee = 0;
};

extern TFicheListeSelectionInternetAliment* FicheListeSelectionInternetAliment;

// vcl::mrOk or vcl::mrCancel. repas 0: a meal not created yet.
int SelectionnerAliments(uint32_t repas, uint8_t plat);
// The ticked dishes of the kind last listed, in name order, joined by "/ ".
void TexteAlimentsSelectionnes(std::string& texte);
// With a meal, the ticks become its links; with 0 they are dropped. The ticks are freed either way.
void AppliquerSelectionAliments(uint32_t repas);

void FinaliserListeAlimentsInternet();

} // namespace tvl
