#pragma once
// La page de la liste des responsables dans l'écran des données des responsables : elle pose la vue
// de ressources des responsables dans le panneau qu'on lui donne et la retire en partant. Une seule
// instance, ancrée puis retirée.
#include <QWidget>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheAffichageListeResponsable : public vcl::TForm {
public:
    explicit TFicheAffichageListeResponsable(QWidget* owner = nullptr);
    ~TFicheAffichageListeResponsable() override;
    TVyxPanel* PanelListeResponsable;
};

void AttacherListeResponsable(QWidget* hote);
void DetacherListeResponsable();
void ActualiserListeResponsable();
void DisposerListeResponsable();
// La largeur propre de la page pour la classe de largeur de la fenêtre : nulle, la liste prend l'hôte.
int LargeurListeResponsable();

bool ListeResponsableAncree();
TFicheAffichageListeResponsable* FicheListeResponsable();
void FinaliserListeResponsable();

} // namespace tvl
