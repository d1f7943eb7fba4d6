#pragma once
// The history purge, second sub-view of the history page: the classes that have archived averages
// against the history's years, the cells, classes or years an administrator selects, and the
// deletion of the selection's archived averages in one change.
#include <QPushButton>
#include <cstdint>
#include <set>
#include <vector>

#include "controls/VclGrille.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/PurgeHistorique.h"

namespace tvl {

// The grid: a fixed column of class names and a fixed row of year labels.
class TListePurgeHistorique : public TVyxCustomList {
public:
    explicit TListePurgeHistorique(QWidget* parent = nullptr);
    std::function<void(int col, int row, vcl::TRect& rect, TListVyxDrawState state)> DessinCellule;
    std::function<void(vcl::TShiftState s, int col, int row)> SurClicCellule;
    void DessinerCellule(int col, int row, vcl::TRect& rect, TListVyxDrawState state) override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
};

class TFicheAffPurgeHistorique : public vcl::TForm {
public:
    explicit TFicheAffPurgeHistorique(QWidget* owner = nullptr);
    ~TFicheAffPurgeHistorique() override;

    TVyxPanel* PanelAffPurgeHistorique;
    TVyxPanel* PanelEnTete;
    TVyxPanel* PanelListePurgeHistorique;
    TListePurgeHistorique* ListePurgeHistorique;
    TVyxPanel* PanelBoutons;
    QPushButton* BtnPurger;

    // 0 none or everything, 1 cells, 2 classes, 3 years.
    uint8_t ModeSelection = 0;
    DonneesPurgeHistorique Donnees;
    // The selected years of each row of Donnees.Classes.
    std::vector<std::set<int32_t>> Selection;

    void Construire();
    void Disposer();
    // A click on the grid (col, row of the whole grid) with the keys held.
    void ListePurgeHistoriqueMouseDown(vcl::TShiftState s, int col, int row);
    void BtnPurgerClick();
    void SelectionnerTout();
    bool SelectionNonVide() const;

private:
    void ViderSelection();
    void Compter();
};

extern TFicheAffPurgeHistorique* FicheAffPurgeHistorique;

void OuvrirPurgeHistorique(QWidget* hote);
void FermerPurgeHistorique();
void ActualiserPurgeHistorique();
void DimensionnerPurgeHistorique();
bool PurgeHistoriqueSelectionNonVide();
void SelectionnerToutPurgeHistorique();

void InitialiserPurgeHistorique();
void FinaliserPurgeHistorique();

} // namespace tvl
