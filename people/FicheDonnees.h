#pragma once
// L'onglet des données (onglet principal 1) : un classeur de dix pages (matières, professeurs,
// classes, groupes, élèves, responsables, maîtres de stage, personnels, inspecteurs et la page
// cachée des cours), chacune portant la liste de sa vue de ressources et l'écran de données que
// son sous-système inscrit. Ouvert sur une page cachée, l'onglet avance jusqu'à la suivante visible.
#include <QWidget>
#include <cstdint>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "people/ConteneurPages.h"

class QTabWidget;

namespace tvl {

// L'écran de données d'une page (0 à 9), ouvert dans la partie droite de la page (la page entière
// pour les professeurs et les cours). False quand la page est hors bornes ou déjà prise.
bool InscrireEcranDonnees(int page, TVueCoquille ecran);
// La page se montre à l'utilisateur connecté, selon ses droits et le mode d'accès.
bool PageDonneesAutorisee(int page);
void DesinscrireEcransDonnees();

class TFicheDonnees : public QWidget {
public:
    explicit TFicheDonnees(QWidget* parent = nullptr);
    QTabWidget* OngletDonnees;
    QWidget* Panels[kNombrePagesDonnees];
    QWidget* HotesListes[kNombrePagesDonnees];
    QWidget* HotesDonnees[kNombrePagesDonnees];
    bool PageVisible(int page) const;
    // Le changement de page : refusé (False) quand il termine une saisie en place.
    bool OngletDonneesChanging();
    void OngletDonneesChange();

private:
    int page_ = -1;
};

void OuvrirOngletDonnees(QWidget* hote, int32_t page);
void FermerOngletDonnees();
void ActualiserOngletDonnees(int32_t a, int32_t b, int32_t c);
void DisposerOngletDonnees();
TFicheDonnees* FicheDonnees();
// La page montrée, −1 quand l'onglet est fermé.
int PageDonneesCourante();

void InscrireOngletDonnees();
void FinaliserOngletDonnees();

} // namespace tvl
