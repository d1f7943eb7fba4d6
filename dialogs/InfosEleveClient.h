#pragma once
// La page des informations des élèves d'une vue de classes ou de groupes (vue 2 de leurs écrans de
// données) : à gauche le panneau de choix des élèves de la sélection, à droite la fiche d'identité
// de l'élève choisi. C'est la page restreinte du professeur connecté qui ne consulte pas la fiche
// complète des élèves.
#include <QWidget>

#include "platform/vcl/Forms.h"

namespace tvl {

class TVyxPanel;

class TFicheAffichageInfosEleveClient : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleveClient(QWidget* owner = nullptr);
    TVyxPanel* PanelInfosEleveClient;
    // La place du panneau de choix des élèves, à gauche de la fiche.
    QWidget* PanelSelection;
    QWidget* PanelFiche;
};

void AttacherInfosEleveClient(QWidget* hote);
void DetacherInfosEleveClient();
void ActualiserInfosEleveClient();
void DisposerInfosEleveClient();
TFicheAffichageInfosEleveClient* FicheInfosEleveClient();

// Inscrite comme vue 2 des écrans des données des classes et des groupes.
void InscrireInfosEleveClient();
void FinaliserInfosEleveClient();

} // namespace tvl
