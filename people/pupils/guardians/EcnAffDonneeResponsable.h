#pragma once
// L'écran des données des responsables (page Responsables de l'onglet des données), à droite de la
// liste des responsables : une table de quatre vues (0 aucune, 1 la liste des responsables, 2 les
// élèves des responsables choisis, 3 les statistiques de connexion des responsables, inscrites par
// leur sous-système) et un bandeau de boutons qui reste caché tant que l'écran est ancré. La vue
// courante est gardée d'un ancrage à l'autre ; la première fois, les élèves des responsables.
#include <QWidget>
#include <cstdint>

#include "controls/VclPanel.h"
#include "people/ConteneurPages.h"
#include "controls/EtatEcransImpression.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TVyxSpeedButton;

// Les statistiques de connexion des responsables (vue 3), d'un sous-système ultérieur ; non
// inscrites, la vue ne montre rien. False quand déjà prises ou sans routine d'ancrage.
bool InscrireStatistiquesDonneeResponsable(TVueCoquille ecran);

class TFicheAffichageDonneeResponsable : public vcl::TForm {
public:
    explicit TFicheAffichageDonneeResponsable(QWidget* owner = nullptr);
    ~TFicheAffichageDonneeResponsable() override;

    TVyxPanel* PanelDonneeResponsable;
    TVyxPanel* PanelBoutonsDonneeResponsable;
    TVyxSpeedButton* BtnAfficherListeResponsables;
    TVyxSpeedButton* BtnAfficherListeRespEleve;
    TVyxSpeedButton* BtnAfficherListeRespStatistique;

    void FormCreate();
    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // Le bouton d'une vue 1 à 3, nul sinon.
    TVyxSpeedButton* Bouton(int vue) const;
};

void AttacherDonneeResponsable(QWidget* hote);
void DetacherDonneeResponsable();
void InitialiserVuesDonneeResponsable();
void SelectionnerVueDonneeResponsable(int vue, int32_t argument);
void AfficherVueDonneeResponsable(int vue);
void ReafficherVueDonneeResponsable();
void ViderVueDonneeResponsable();
void ActualiserDonneeResponsable(bool reconstruire);
void DisposerDonneeResponsable();
int VueDonneeResponsableCourante();
// La couleur d'une vue ($00BBGGRR), 0 hors bornes.
uint32_t CouleurVueDonneeResponsable(int vue);

bool DonneeResponsableAncree();
// La fiche ancrée, nulle sinon.
TFicheAffichageDonneeResponsable* FicheDonneeResponsable();

void InscrireDonneeResponsable();
void FinaliserDonneeResponsable();

} // namespace tvl
