#pragma once
// L'écran des données des élèves, à droite de la liste des élèves dans l'onglet des données : une
// petite rangée de boutons en haut à droite et un panneau où se pose l'une des quatre sous-vues :
// les élèves en liste, les fiches des élèves (la fiche à onglets), les statistiques web des élèves
// et les services des élèves choisis. La sous-vue quittée est retirée avant que la nouvelle soit
// ancrée ; un clic pendant une saisie en place la termine et ne change rien. La sous-vue choisie
// survit au retrait de l'écran : la prochaine ouverture y revient, la première ouvre la liste.
#include <QWidget>
#include <cstdint>

#include "controls/EtatEcransImpression.h"
#include "controls/VclPanel.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TVyxSpeedButton;

// Les écrans des autres sous-systèmes : les statistiques web des élèves (sous-vue 3) et la page
// d'informations des élèves pour un professeur que son profil prive des fiches (sous-vue 2 à la
// place de la fiche à onglets). Non inscrits, un écran d'attente les remplace. False quand déjà pris.
bool InscrireStatistiquesDonneeEleve(TVueCoquille ecran);
bool InscrirePageInformationsEleveClient(TVueCoquille ecran);

class TFicheAffichageDonneeEleve : public vcl::TForm {
public:
    explicit TFicheAffichageDonneeEleve(QWidget* owner = nullptr);
    ~TFicheAffichageDonneeEleve() override;

    TVyxPanel* PanelDonneeEleve;
    TVyxPanel* PanelBoutonsDonneeEleve;
    TVyxSpeedButton* BtnAfficherInfosEleves;
    TVyxSpeedButton* BtnAfficherListeClasses;
    TVyxSpeedButton* BtnAfficherStatistique;
    TVyxSpeedButton* BtnAfficherServiceEleve;

    void FormCreate();
    void BtnAfficherClick(TVyxSpeedButton* bouton);
    // Le bouton d'une sous-vue 1 à 4, nul sinon.
    TVyxSpeedButton* Bouton(int sousVue) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// La sous-vue montrée (0 aucune).
extern int SousVueDonneeEleveCourante;

void DisposerDonneeEleve(QWidget* hote);
void RetirerDonneeEleve();
void RafraichirDonneeEleve();
void RedimensionnerDonneeEleve();
// 0 retire tout.
void ChoisirSousVueDonneeEleve(int sousVue, int32_t argument);
void InitialiserSousVuesDonneeEleve();
// La couleur d'une sous-vue de la table ($00BBGGRR), 0 hors bornes.
uint32_t CouleurSousVueDonneeEleve(int sousVue);
// Les articles du menu d'affichage des élèves (étiquettes 151 à 154) : l'onglet des données sur les
// élèves, puis la sous-vue par le même chemin qu'un clic sur son bouton.
void AfficherDonneeEleveDepuisMenu(int32_t etiquette);

bool DonneeEleveAncree();
// La fiche ancrée, nulle sinon.
TFicheAffichageDonneeEleve* FicheAffichageDonneeEleve();

void InscrireDonneeEleve();
void FinaliserDonneeEleve();

} // namespace tvl
