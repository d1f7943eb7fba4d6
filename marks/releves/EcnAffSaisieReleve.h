#pragma once
// The transcripts sheet of the marks tab: one host panel that shows one of five pages (the
// transcript templates, the transcript of a pupil, the appraisals by service of classes or of
// groups, the printing choice), switched by a row of toggle buttons, a classes-or-groups combo and
// the main menu. Each page registers its four routines in the table of pages; a page not registered
// has no button and nothing switches to it. The page shown is remembered when the sheet is left,
// for the life of the process.
#include <QWidget>
#include <cstdint>

#include "controls/FicheChoixVues.h"
#include "controls/RegistreCoquille.h"

class QComboBox;
class QToolButton;

namespace tvl {

enum PageReleve : int {
    kPageReleveAucune = 0,
    kPageReleveMaquettes = 1,
    kPageReleveEleve = 2,
    kPageReleveServicesClasses = 3,
    kPageReleveServicesGroupes = 4,
    kPageReleveImpression = 5,
    kNombrePagesReleve = 6,
};

class TFicheAffichageSaisieReleve : public TFicheChoixVues {
public:
    TFicheAffichageSaisieReleve();
    QWidget* PanelAffichageReleve;
    QWidget* PanelBoutonsReleve;
    QWidget* PanelClasseGroupeAppreciationReleve;
    QComboBox* CBClasseGroupeAppreciationReleve;
    QToolButton* BtnAffMaquetteReleve;
    QToolButton* BtnAffReleve;
    QToolButton* BtnAffListeParClasse;
    QToolButton* BtnAffImpression;

};

extern TFicheAffichageSaisieReleve* FicheAffichageSaisieReleve;

// The page shown (0 none) and the one to show again when the sheet comes back (2 at start).
extern int PageReleveCourante;
extern int PageReleveMemorisee;

// A page's routines: Activer (host panel, argument), Desactiver, Actualiser (argument),
// Redimensionner. False for page 0, a page out of range or one already registered.
bool InscrirePageReleve(int page, TVueCoquille routines);
bool PageReleveInscrite(int page);

// The sheet's routines in the marks tab.
void AfficherPanelSaisieReleve(QWidget* hote);
void RetirerPanelSaisieReleve();
void ActualiserPanelSaisieReleve(int32_t argument);
void DimensionnerPanelSaisieReleve();

// Another page than the current one: shown, and the main window fitted again.
void SelectionnerPageReleve(int page);
void AfficherPageReleve(int page, int32_t argument);
// Every page hidden.
void MasquerPagesReleve();
// The list area beside the sheet where the pages dock the resource view, the pupils and the service
// chooser (the marks tab's page list); nullptr when the sheet's host has none.
QWidget* PanelListesReleve();

// The combo, in front, on the appraisal pages only.
void AfficherChoixClasseGroupeReleve();
void MasquerChoixClasseGroupeReleve();

void InitialiserPagesReleve();
void FinaliserPagesReleve();

} // namespace tvl
