#pragma once
// The news page of the web tab: the information items in one of three modes chosen with three
// buttons (the list, the entry of an item, the answers to an item). The mode is kept between
// showings; the entry mode comes first.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

constexpr int kModeInfosDiversesAucun = 0, kModeInfosDiversesListe = 1, kModeInfosDiversesSaisie = 2,
              kModeInfosDiversesReponses = 3;

void AfficherInfosDiverses(QWidget* hote);
void MasquerInfosDiverses(int32_t argument = 0);
void ChangerModeInfosDiverses(int mode);
void RafraichirModeInfosDiverses(int32_t argument = 0);
// The mode shown, 0 when none.
int ModeInfosDiverses();

class TFicheAffichageInternetInfosDiverses : public vcl::TForm {
public:
    TFicheAffichageInternetInfosDiverses();

    // Hosts the mode shown.
    TVyxPanel* PanelInternetInfosDiverses;
    TVyxPanel* PanelBoutonsInternetInfosDiverses;
    TVyxSpeedButton* BtnAfficherListeInfosDiverses;
    TVyxSpeedButton* BtnAfficherSaisieInfosDiverses;
    TVyxSpeedButton* BtnAfficherReponsesInfosDiverses;

    TVyxSpeedButton* BoutonDuMode(int mode) const;
    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // The buttons at the top right of the host, the mode's panel in the rest.
    void PanelInternetInfosDiversesPreResize();
};
// The view while shown, else null.
TFicheAffichageInternetInfosDiverses* FicheAffichageInternetInfosDiverses();

void InitialiserInternetInfosDiverses();
void FinaliserInternetInfosDiverses();

} // namespace tvl
