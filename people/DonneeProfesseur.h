#pragma once
// L'écran des données des professeurs (page Professeurs de l'onglet des données) : une rangée de
// neuf boutons de pages (1 la liste, 2 l'historique des bases des professeurs, 3 les profils
// d'autorisation, 4 les fiches, 5 les absences, 6 leurs statistiques, 7 les élèves des cours, 8 le
// cahier de textes, 9 les services), la zone où la page choisie se pose, et les deux boutons de
// génération et d'import des fichiers de notes. La page 1 est la page de liste, qui porte la vue
// des professeurs ; les autres pages sont inscrites par leurs sous-systèmes.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "controls/EtatEcransImpression.h"
#include "controls/TableVues.h"
#include "people/ConteneurPages.h"

class QAbstractButton;
class QPushButton;

namespace tvl {

constexpr int kNombrePagesProfesseur = 10; // 0 (aucune) à 9
// Les écrans des pages 2 à 9, inscrits par leurs sous-systèmes ; la table des pages les reprend à
// chaque chargement d'une base. False hors bornes ou pour une page déjà prise.
bool InscrirePageDonneeProfesseur(int page, TVueCoquille ecran);
// Toutes les pages inscrites retirées, la table remise à rien.
void DesinscrirePagesDonneeProfesseur();

class TFicheAffichageDonneeProfesseur : public QWidget {
public:
    explicit TFicheAffichageDonneeProfesseur(QWidget* parent = nullptr);
    QWidget* PanelDonneeProfesseur;
    QWidget* PanelAffDonneeProfesseur;
    QWidget* PanelBoutonsBase;
    QPushButton* BtnImporterBase;
    QPushButton* BtnGenererBase;
    QWidget* PanelBoutonsDonneeProfesseur;
    // Les boutons par numéro de page (l'entrée 0 est nulle).
    QAbstractButton* Boutons[kNombrePagesProfesseur] = {};
    void BtnAfficherClick(int page);
    void MettreAJourBoutonsBase();
    void MettreAJourBoutonsPages();
};

// La page de liste : un panneau qui reçoit la vue des professeurs.
class TFicheAffichageListeProf : public QWidget {
public:
    explicit TFicheAffichageListeProf(QWidget* parent = nullptr);
    QWidget* PanelListeProf;
};

// La table des pages remplie et la page courante effacée (au chargement d'une base).
void RemplirPagesDonneeProfesseur();
void OuvrirDonneeProfesseur(QWidget* panel);
void FermerDonneeProfesseur();
void ActualiserDonneeProfesseur(int32_t a, int32_t b, int32_t c);
void DisposerDonneeProfesseur();
void AfficherPageDonneeProfesseur(int page);
void FermerPagesDonneeProfesseur();
int PageDonneeProfesseurCourante();
const TTableVues<kNombrePagesProfesseur>& PagesDonneeProfesseur();
TFicheAffichageDonneeProfesseur* FicheDonneeProfesseur();

void OuvrirListeProf(QWidget* hote);
void FermerListeProf();
void DisposerListeProf();
TFicheAffichageListeProf* FicheListeProf();

void FinaliserDonneeProfesseur();

} // namespace tvl
