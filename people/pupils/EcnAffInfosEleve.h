#pragma once
// La fiche des élèves à onglets : un simple conteneur de douze onglets (identité et scolarité,
// responsables, entreprise, emploi du temps, relevé, bulletin, suivi pluriannuel, fiche brevet,
// orientation, suivis, absences et retards, sanctions). Chaque onglet ancre dans son panneau
// l'écran qu'un sous-système a inscrit pour lui, et le retire quand on en choisit un autre ; un
// onglet que personne n'a inscrit reçoit un écran d'attente. Le changement d'onglet est refusé tant
// qu'une saisie en place tourne. Les onglets suivent les droits de l'utilisateur et les réglages de
// la base ; la fiche brevet ne se montre que pour le niveau « 3EME ». Le conteneur lui-même est la
// sous-vue 2 (les fiches des élèves) de l'écran des données des élèves.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/RegistreCoquille.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TOngletsVeto;

// Les pages, dans l'ordre du classeur (l'indice de page est ce qu'on garde et compare).
enum PageFicheEleve : int {
    kFicheIdentite, kFicheResponsables, kFicheEntreprise, kFicheEmploiDuTemps, kFicheReleve, kFicheBulletin,
    kFicheSuiviPluriannuel, kFicheBrevet, kFicheOrientation, kFicheSuivis, kFicheAbsences, kFicheSanctions,
    kNombrePagesFicheEleve
};
// Les écrans qu'on inscrit : un par page, l'écran des absences de la vie scolaire en plus (la page
// des absences montre l'un ou l'autre).
constexpr int kEcranAbsencesVieScolaire = kNombrePagesFicheEleve;
constexpr int kNombreEcransFicheEleve = kNombrePagesFicheEleve + 1;

// Un sous-système inscrit l'écran d'un onglet (0 à 12) depuis le démarrage de son module, sa vue
// ancrée sans argument (celui de l'actualisation est l'argument du rafraîchissement) ; chaque routine
// ne fait rien quand l'écran n'est pas ancré. False quand le numéro est hors bornes ou déjà pris, ou
// sans routine d'ancrage. L'identité est inscrite ici.
bool InscrireEcranFicheEleve(int ecran, TVueCoquille routines);
bool EcranFicheEleveInscrit(int ecran);
void DesinscrireEcransFicheEleve();

class TFicheAffichageInfosEleve : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleve(QWidget* owner = nullptr);
    ~TFicheAffichageInfosEleve() override;

    TVyxPanel* PanelInfosEleve;
    TOngletsVeto* OngletInfosEleve;
    // Les pages du classeur et leur panneau, dans l'ordre des pages.
    std::array<QWidget*, kNombrePagesFicheEleve> Onglets{};
    std::array<TVyxPanel*, kNombrePagesFicheEleve> Panels{};

    bool OngletVisible(int page) const;
    void FormCreate();
    // Refusé (False) quand il termine une saisie en place.
    bool OngletInfosEleveChanging();
    void OngletInfosEleveChange();
};

// L'onglet montré en dernier (0 au départ) ; il survit au retrait, la prochaine ouverture y revient
// quand il est permis.
extern int OngletFichesEleveCourant;

// Les quatre routines de la sous-vue 2 de l'écran des données des élèves. Hors de la vue des élèves,
// le panneau de choix des élèves se pose dans l'emplacement donné, à défaut dans le parent de l'hôte.
void DisposerFichesEleve(QWidget* hote, QWidget* emplacementChoix = nullptr);
void RetirerFichesEleve();
void RafraichirFichesEleve(int32_t argument);
void RedimensionnerFichesEleve();

bool FichesEleveAncrees();
// La fiche ancrée, nulle sinon.
TFicheAffichageInfosEleve* FicheAffichageInfosEleve();
// Y a-t-il un onglet que l'utilisateur peut voir.
bool AccesFichesElevesPossible();
int OngletPremierAutorise();
void AfficherOngletsAutorises(TFicheAffichageInfosEleve* fiche);
void AfficherOngletBrevet(TFicheAffichageInfosEleve* fiche);
// Les libellés des onglets pour une classe de largeur (longs au-delà de 4).
void LibellerOngletsFichesEleve(TFicheAffichageInfosEleve* fiche, int classe);
// La largeur de la fiche pour une classe de largeur 1 à 10.
int LargeurFichesEleve(int classe);

// L'examen a-t-il lieu d'être pour la sélection courante : l'onglet brevet de la fiche, et la fiche
// brevet des documents par élève (par l'état des écrans).
bool OngletBrevetPourSelection();

void InscrireFichesEleve();
void FinaliserFichesEleve();

} // namespace tvl
