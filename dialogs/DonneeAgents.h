#pragma once
// Les écrans des données des personnels et des inspecteurs (pages Personnels et Inspecteurs de
// l'onglet des données), à droite de leurs listes : deux boutons de pages, 1 la page de liste, qui
// laisse toute la largeur à la liste, et 2 la page de la fiche, qui porte la fiche d'identité du
// membre sélectionné. La page courante est gardée d'une ouverture à l'autre ; la liste d'abord.
#include <QWidget>
#include <cstdint>

#include "people/ConteneurPages.h"

class QToolButton;

namespace tvl {

enum PageDonneeAgents : int { kPageAucuneAgents = 0, kPageListeAgents = 1, kPageFicheAgents = 2 };

// Le bandeau des boutons et l'hôte des pages ; un par écran.
class TFicheAffichageDonneeAgents : public QWidget {
public:
    TFicheAffichageDonneeAgents(bool inspecteur, QWidget* parent = nullptr);
    const bool Inspecteur;
    QWidget* PanelBoutons;
    QWidget* PanelDonnee;
    QToolButton* Boutons[3] = {};
    void BtnAfficherClick(int page);
};

// La page de liste et la page de la fiche : un panneau chacune.
class TFicheAffichagePageAgents : public QWidget {
public:
    TFicheAffichagePageAgents(const char* nom, const char* panel, QWidget* parent = nullptr);
    QWidget* Panel;
    // Pour la page de la fiche : le panneau où la fiche d'identité se pose.
    QWidget* PanelIdentite = nullptr;
};

void InitialiserPagesDonneePersonnel();
void OuvrirDonneePersonnel(QWidget* hote);
void FermerDonneePersonnel();
void ActualiserDonneePersonnel();
void DisposerDonneePersonnel();
void ChoisirPageDonneePersonnel(int page);
void AfficherPageDonneePersonnel(int page, int32_t argument);
void MasquerPagesDonneePersonnel();
int PageDonneePersonnelCourante();
TFicheAffichageDonneeAgents* FicheDonneePersonnel();
// La largeur de la page pour la classe de largeur de la fenêtre (1 à 9).
int LargeurPageDonneePersonnel(int page);

void InitialiserPagesDonneeInspecteur();
void OuvrirDonneeInspecteur(QWidget* hote);
void FermerDonneeInspecteur();
void ActualiserDonneeInspecteur();
void DisposerDonneeInspecteur();
void ChoisirPageDonneeInspecteur(int page);
void AfficherPageDonneeInspecteur(int page, int32_t argument);
void MasquerPagesDonneeInspecteur();
int PageDonneeInspecteurCourante();
TFicheAffichageDonneeAgents* FicheDonneeInspecteur();
int LargeurPageDonneeInspecteur(int page);

// Les deux écrans inscrits dans l'onglet des données.
void InscrireDonneesAgents();
void FinaliserDonneesAgents();

} // namespace tvl
