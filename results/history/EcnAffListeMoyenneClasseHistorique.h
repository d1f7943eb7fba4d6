#pragma once
// Sub-view 3 of the history page: the list of every class's annual average per reference subject and
// teacher over the years of the history, with level and establishment, sorted on two criteria that
// the user drags the list's two cursors onto.
#include <QWidget>
#include <cstdint>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheAffichageListeMoyenneClasseHistorique : public vcl::TForm {
public:
    explicit TFicheAffichageListeMoyenneClasseHistorique(QWidget* owner = nullptr);
    ~TFicheAffichageListeMoyenneClasseHistorique() override;

    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelCompteurSelection;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* ListeMoyenneClasseHistorique;

    void DeclarerListe();
    // The rows rebuilt for every year and sorted, the selected ones kept.
    void Construire();
    void Trier();
    void Disposer();
    void AfficherInfos();
    // The history records of the selected rows, in the list's order.
    std::vector<uint32_t> RecordsSelectionnes() const;
    void SelectionnerRecords(const std::vector<uint32_t>& records);

private:
    uint32_t position_ = 0, positionSauvee_ = 0;
};

extern TFicheAffichageListeMoyenneClasseHistorique* FicheAffichageListeMoyenneClasseHistorique;

void OuvrirListeMoyenneClasseHistorique(QWidget* hote, uint32_t parametre);
void FermerListeMoyenneClasseHistorique();
void ConstruireListeMoyenneClasseHistorique();
void DimensionnerListeMoyenneClasseHistorique();
// The results screen's refresh: rebuilt when open, the rows remembered at the last close selected.
void ActualiserListeMoyenneClasseHistorique();

void InitialiserListeMoyenneClasseHistorique();
void FinaliserListeMoyenneClasseHistorique();

} // namespace tvl
