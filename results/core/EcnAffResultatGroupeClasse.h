#pragma once
// The results of the classes or groups chosen in the resource list docked beside them: a container
// of three views (the averages table, the graphs, the class profile), one docked at a time in its
// results panel and chosen by three buttons. For groups only the averages table exists. Each view
// registers itself from its own module start; a view nobody registered has no button.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"

namespace tvl {

enum : int {
    kVueResultatAucune = 0,
    kVueResultatMoyenne = 1,
    kVueResultatGraphique = 2,
    kVueResultatProfil = 3,
    kNombreVuesResultatGroupeClasse = 4
};

class TFicheAffichageResultatGroupeClasse : public vcl::TForm {
public:
    explicit TFicheAffichageResultatGroupeClasse(QWidget* owner = nullptr);
    ~TFicheAffichageResultatGroupeClasse() override;

    TVyxPanel* PanelResultatGroupeClasse;
    TVyxPanel* PanelBoutonsResultatGroupeClasse;
    TVyxSpeedButton* BtnAffResultatMoyenne;
    TVyxSpeedButton* BtnAffResultatGraphique;
    TVyxSpeedButton* BtnAffResultatProfil;

    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // Each button down when its view is the current one.
    void AfficherEtatBoutons();
};

extern TFicheAffichageResultatGroupeClasse* FicheAffichageResultatGroupeClasse;
// The current view (0 none), the view the Classes page reopens on, and the docking.
extern int VueResultatGroupeClasse;
extern int VueClasseMemorisee;
extern bool ResultatGroupeClasseAffiche;

void AfficherPanelResultatGroupeClasse(QWidget* hote);
void RetirerPanelResultatGroupeClasse();
void ActualiserPanelResultatGroupeClasse(int32_t argument);
void DisposerPanelResultatGroupeClasse();
void SelectionnerVueResultatGroupeClasse(int vue, int32_t argument);
void ChoisirVueResultatGroupeClasse(int vue);
void FermerVuesResultatGroupeClasse();

// A view's screen, from its module start: false for a number out of 1..3 or already taken.
bool InscrireVueResultatGroupeClasse(int vue, TVueCoquille routines);
bool VueResultatGroupeClasseInscrite(int vue);
// Another screen in that view, closed first, and the one it held given back (none: the view free
// again); for the tests' guards.
TVueCoquille RemplacerVueResultatGroupeClasse(int vue, TVueCoquille routines);
// The view may be chosen now: registered, open to the user (the profile) and to the kind shown
// (groups: the averages table alone).
bool VueResultatGroupeClasseOfferte(int vue);

// A view's registered routines called for a host other than the container (the Zentil page docks
// the averages table in its own panel): activating makes it the current view, deactivating sets
// the current view back to 0; refreshing and laying out reach it only while it is the current one.
// False when nobody registered the view.
bool ActiverVueResultatGroupeClasse(int vue, QWidget* hote, int32_t argument);
void DesactiverVueResultatGroupeClasse(int vue);
void ActualiserVueResultatGroupeClasse(int vue, int32_t argument);
void RedimensionnerVueResultatGroupeClasse(int vue);
// For the tests that watch a host calling a view: puts another entry in that number and gives the
// one it held back (an entry without Activer leaves the number free).
TVueCoquille EchangerVueResultatGroupeClasse(int vue, TVueCoquille routines);

// The width of the results beside the docked lists in a zone that wide: the width the averages
// table asked for at its resize (the main window's layout holds it), at most the zone's; without
// that view, the zone less the lists' own share.
int LargeurContenuResultats(int zone);
// What the lists get at the results' left: the rest of the zone, 10 apart when it is wider than the
// lists' margin and those 10.
int LargeurListesResultats(int zone, int contenu);

void InitialiserVuesResultatGroupeClasse();
void FinaliserVuesResultatGroupeClasse();

} // namespace tvl
