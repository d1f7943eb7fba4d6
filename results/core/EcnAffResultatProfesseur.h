#pragma once
// The Professeurs page of the results: beside the docked teachers list, a container of two
// sub-views (the averages table by teacher, the graph), one docked at a time in its results panel
// and chosen by two buttons or the display menu. The averages table registers itself from its own
// module start; a sub-view nobody registered has no button.
#include <QWidget>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"

namespace tvl {

enum : int {
    kSousVueResultatProfesseurAucune = 0,
    kSousVueResultatProfesseurMoyennes = 1,
    kSousVueResultatProfesseurGraphique = 2,
    kNombreSousVuesResultatProfesseur = 3
};

class TFicheAffichageResultatProfesseur : public vcl::TForm {
public:
    explicit TFicheAffichageResultatProfesseur(QWidget* owner = nullptr);
    ~TFicheAffichageResultatProfesseur() override;

    TVyxPanel* PanelResultatProfesseur;
    TVyxPanel* PanelBoutonsResultatProfesseur;
    TVyxSpeedButton* BtnAffResultatMoyenne;
    TVyxSpeedButton* BtnAffResultatGraphique;

    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // Each button shown when its sub-view is registered, down when it is the current one.
    void AfficherEtatBoutons();
};

extern TFicheAffichageResultatProfesseur* FicheAffichageResultatProfesseur;
extern bool ResultatProfesseurActif;
// The current sub-view (0 none), and the one the page reopens on (1 at program start).
extern int SousVueResultatProfesseur;
extern int DerniereSousVueResultatProfesseur;

void ActiverResultatProfesseur(QWidget* hote);
void DesactiverResultatProfesseur();
void ActualiserResultatProfesseur();
void DimensionnerResultatProfesseur();
void ChoisirSousVueResultatProfesseur(int sousVue);
// Switches to the sub-view with its argument: nothing when it is already shown with that argument.
void AfficherSousVueResultatProfesseur(int sousVue, int32_t argument);

// The averages table's routines, from its module start: false for a number out of 1..2 or taken.
// A sub-view's resize writes the sub-view area's width; the container gives it the height.
bool InscrireSousVueResultatProfesseur(int sousVue, TVueCoquille routines);
bool SousVueResultatProfesseurInscrite(int sousVue);
// The routines put in that number, closed first when shown, the ones it held given back (tests
// watch the switching this way).
TVueCoquille RemplacerSousVueResultatProfesseur(int sousVue, TVueCoquille routines);

void InitialiserResultatProfesseur();
void FinaliserResultatProfesseur();

} // namespace tvl
