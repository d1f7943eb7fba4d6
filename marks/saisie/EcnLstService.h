#pragma once
// The service chooser: the narrow list of teaching services of the resources selected in the main
// window's current resource view, docked on the left of the marks entry screen and of the
// appraisal entries. The user's pick is published as the program's current service selection
// (SelectionServices below) and the screens that follow it are refreshed; the
// docked period chooser is told which period schemes the listed services use. One instance at a
// time, never a window of its own: its two panels live in the host.
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/ListeServices.h"

namespace tvl {

// The registry hook lists called after each publication (RegistreCoquille().AjouterCrochet): the
// marks screen, the report-card appraisal entry and the transcript appraisal entry subscribe; each
// does nothing while not shown.
constexpr const char* kCrochetActualiserSaisieBulletinClient = "ActualiserSaisieBulletinClient";
constexpr const char* kCrochetActualiserPanelAppreciationReleve = "ActualiserPanelAppreciationReleve";

// The list kind of the chooser in the list-column catalogue.
constexpr uint8_t kGenreListeServicesSelection = 15;

class TFicheListeServicesSelection : public vcl::TForm {
public:
    TFicheListeServicesSelection();
    ~TFicheListeServicesSelection() override;

    TVyxPanel* PanelServicesSelection;
    TVyxPanel* PanelListeServicesSelection;
    TVyxSortedStringList* ListeServicesSelection;
    TVyxPanel* PanelTitreServicesSelection;
    TVyxPanel* TitreSelectionListeServicesSelection;
    TVyxPanel* TitreListeServicesSelection;
    vcl::TLabel* LabelServicesSelection;
    TVyxPanel* PanelPeriode;

    bool PeriodeAncree = false;

    void ActiverPanelPeriode(bool avec);
    void PanelTitreServicesSelectionPreResize();
    // A column dragged to another place, a column's width changed: written to the catalogue.
    void ColonneDeplacee();
    void LargeurColonneChangee(int numero);
};

extern TFicheListeServicesSelection* FicheListeServicesSelection;
// The chooser's pick, which the marks, appraisal and report-card screens read; empty while it is
// not docked.
extern TSelectionServices SelectionServices;
void ViderSelectionServices();
// True between AfficherListeServicesSelection and RetirerListeServicesSelection.
bool ListeServicesSelectionAncree();
// The host screen tells what it is (the report-card entry docks the chooser without a counter).
extern bool SaisieBulletinClientAncree;

void AfficherListeServicesSelection(QWidget* hote, bool avecPeriode);
void RetirerListeServicesSelection();
void InitialiserListeServicesSelection();
void LibererListeServicesSelection();
void ActualiserListeServicesSelection(bool reconstruire);
// The service list (tables/notes/ListeServices) rebuilt for the resources chosen in the current view, sorted
// as the list shows it; the list's own rows are left as they are.
void ReconstruireListeServicesSelection();
void ValiderSelectionServices();
void RedimensionnerListeServicesSelection();
// The band left above the docked chooser, where its host shows the resource list; 0 undocked.
int BandeHauteListeServicesSelection();
void AfficherNombreServicesSelectionnes();
void DeclarerColonnesServicesSelection();
// The hint of a cell: only the class-and-group column gives one.
void DonnerInfoBulleServiceSelection(const std::string& colonne, int ligne, std::string& texte);
// The period schemes (bit 1 trimesters, 2 semesters, 3 whole year) of the services of the current
// resource view's selection; 0 when none.
uint8_t GenresPeriodesServicesSelection();
// The first selected service (the marks screen's current service), 0 for none.
uint32_t ServiceCourantListeServicesSelection();

} // namespace tvl
