#pragma once
// The start of every report-card run: the layout chosen by the resource view, the printer's copies and
// job title, the print dialog shown as often as the user previews, the backdrop that covers the main
// window's monitor while the preview runs, and the print engine (ImpressionBulletins.h). The print
// command of the main window reaches it through TesterImpressionBulletins.
#include <cstdint>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheParamImpListeBulletin;
struct DemandeImpressionBulletins;

// The number of copies of the run (1 to 50).
extern int32_t NombreCopiesBulletin;
// The run in progress previews its cards.
extern bool ApercuBulletins;
// The report-cards tab of the main window.
constexpr int kOngletBulletins = 4;

// The backdrop of the preview: borderless, disabled, on top, as large as the main window's monitor.
class TFichePrevoirPanel : public vcl::TForm {
public:
    TFichePrevoirPanel();
    TVyxPanel* PanelPrevoir;
    void FormResize();
};

// The dialog and the backdrop of the last run (each registered as an open form until the next run).
extern TFicheParamImpListeBulletin* FicheParamImpListeBulletin;
extern TFichePrevoirPanel* FichePrevoirPanel;

// The request the launcher builds from the view and hands its dialog, kept between runs: the choice
// of cards left in a closed dialog comes back with the next one, until a class or blank run is done
// (previewed then printed from the preview, it prints class or blank cards both times).
DemandeImpressionBulletins& DemandeDuLanceurBulletins();
// Mode 0 interactive, 1 direct preview, 2 direct print, 4 interactive for a prepared run; eleve: the
// one pupil (record number, 0 none). True when cards were printed or previewed.
bool ImprimerBulletins(int32_t Mode, uint8_t SeulementSelection, int32_t copies, uint32_t Eleve);
// With requete, whether cards can be printed from the current view; otherwise starts the run
// (interactive) and answers false. A non-zero context answers false.
bool TesterImpressionBulletins(int32_t contexte, bool requete);

// What the report-card tab shows besides the cards, each set by its screen while it is docked: the
// checking of the cards, the class appraisals (the entry by service of the classes or groups), the
// layout customisation.
struct EcransOngletBulletins {
    bool Verification = false;
    bool AppreciationsClasse = false;
    bool Personnalisation = false;
};
extern EcransOngletBulletins SousEcransBulletins;

void InitialiserLanceurBulletins();
void FinaliserLanceurBulletins();

} // namespace tvl
