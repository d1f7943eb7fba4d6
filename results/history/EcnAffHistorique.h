#pragma once
// The "Suivi pluriannuel" page of the results tab: a container switching with a row of speed buttons
// between the three history sub-views (the multi-year follow-up, the purge, the class-averages recap),
// each docked in its display panel through the operations its own unit entered in the sub-view table.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheAffichageHistorique : public vcl::TForm {
public:
    explicit TFicheAffichageHistorique(QWidget* owner = nullptr);
    ~TFicheAffichageHistorique() override;

    TVyxPanel* PanelAffichageHistorique;
    TVyxPanel* PanelBoutonsHistorique;
    TVyxSpeedButton* BtnAffGrapheHistorique;
    TVyxSpeedButton* BtnAffPurgeHistorique;
    TVyxSpeedButton* BtnAffListeMoyenneClasseHistorique;
    TVyxSpeedButton* BtnAffListeMoyenneEleveHistorique;

    void BtnAffHistoriqueClick(TVyxSpeedButton* bouton);
    // The purge's button shown and enabled for an administrator in modification mode only.
    bool PurgeVisible() const;
    void AfficherEtatBoutons();
};

extern TFicheAffichageHistorique* FicheAffichageHistorique;

// The current sub-view (0 none) and the one the container shows when none is (1 at start).
int32_t SousVueHistoriqueCourante();
int32_t DerniereSousVueHistorique();

void InitialiserSousVuesHistorique();
// Nothing when it is the current one with the same parameter; else every other sub-view closed and,
// unless it is 0, that one opened in the display panel with the parameter.
void SelectionnerSousVueHistorique(int32_t sousVue, uint32_t parametre);
void FermerSousVuesHistorique();
void ChoisirSousVueHistorique(int32_t sousVue);
void MontrerSousVueHistorique();
void MemoriserSousVueHistorique();

void OuvrirAffichageHistorique(QWidget* hote);
void FermerAffichageHistorique();
void ActualiserAffichageHistorique(int32_t argument);
void DimensionnerAffichageHistorique();
// The button panel's width while the container is docked, else 0 (a sub-view's title stops before it).
int LargeurBoutonsAffichageHistorique();

void InitialiserAffichageHistorique();
void FinaliserAffichageHistorique();

} // namespace tvl
