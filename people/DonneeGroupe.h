#pragma once
// L'écran des données des groupes (page Groupes de l'onglet des données) : une rangée de cinq
// boutons, un par vue (1 la liste des élèves du groupe, 2 les informations des élèves, 3 le
// trombinoscope, 4 le cahier de textes, 5 les services), et la zone où la vue choisie se pose. Les
// vues 1 et 5 sont bâties ici, et la vue 2 quand elle montre la fiche des élèves à onglets (le choix
// des élèves dans son propre emplacement à gauche) ; la page des informations que la vue 2 montre au
// professeur privé des fiches, et les vues 3 et 4, sont inscrites par leurs sous-systèmes : la vue 4
// montre un écran d'attente tant que le cahier de textes ne l'a pas fait, les autres rien.
#include <QWidget>
#include <cstdint>

#include "controls/EtatEcransImpression.h"
#include "people/ConteneurPages.h"

class QToolButton;

namespace tvl {

constexpr int kNombreVuesGroupe = 6; // 0 (aucune) à 5
// Une vue 2 à 4 inscrite par son sous-système ; False hors bornes ou pour une vue déjà prise.
bool InscrireVueDonneeGroupe(int vue, TVueCoquille page);
void DesinscrireVuesDonneeGroupe();

class TFicheAffichageService;
// Les services des groupes choisis (vue 5), nuls tant qu'elle n'est pas montrée.
TFicheAffichageService* ServicesDonneeGroupe();

class TFicheAffichageDonneeGroupe : public QWidget {
public:
    explicit TFicheAffichageDonneeGroupe(QWidget* parent = nullptr);
    QWidget* PanelBoutonsDonneeGroupe;
    QWidget* PanelDonneeGroupe;
    QToolButton* Boutons[kNombreVuesGroupe] = {};
    void BtnAfficherClick(int vue);
    bool BoutonVisible(int vue) const;
};

void AttacherDonneeGroupe(QWidget* hote);
void DetacherDonneeGroupe();
void InitialiserVuesDonneeGroupe();
void SelectionnerVueDonneeGroupe(int vue, int32_t argument);
void AfficherVueDonneeGroupe(int vue);
void ReafficherVueDonneeGroupe();
void ViderVueDonneeGroupe();
void FermerVuesDonneeGroupe();
void ActualiserDonneeGroupe(int32_t argument);
void DisposerDonneeGroupe();
int VueDonneeGroupeCourante();
TFicheAffichageDonneeGroupe* FicheDonneeGroupe();

void InscrireDonneeGroupe();
void FinaliserDonneeGroupe();

} // namespace tvl
