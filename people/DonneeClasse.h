#pragma once
// L'écran des données des classes (page 2 de l'onglet des données) : une rangée de boutons, un par
// affichage (1 la liste, 2 les informations des élèves, 3 la clôture des périodes, 4 le
// trombinoscope, 5 le cahier de textes, 6 l'emploi du temps, 7 les services, 8 les jeux de
// coefficients, 9 le trombinoscope des professeurs, 10 sans bouton), et la zone où l'affichage
// choisi se pose. Chaque affichage a sa table de routines (ancrer, retirer, rafraîchir, disposer) ;
// ceux des sous-systèmes ultérieurs s'inscrivent et ne montrent rien tant qu'ils ne l'ont pas fait.
// L'affichage 1 est la liste des élèves des classes sélectionnées avec l'équipe pédagogique de la
// première, l'affichage 3 la grille des classes sélectionnées × les périodes de leur genre,
// l'affichage 7 la liste des services des classes tant qu'un sous-système ne l'a pas remplacé.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/RegistreCoquille.h"

class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace tvl {

constexpr int kNombreAffichagesClasse = 10;

// Le numéro de l'affichage montré ; 0 quand l'écran est quitté.
extern int AffichageDonneeClasse;
// L'affichage montré en dernier, la liste au départ : l'écran rouvert sans numéro y revient, même
// sur une autre base.
extern int DernierAffichageDonneeClasse;

// Les dimensions partagées des onglets : la zone où l'affichage se pose.
struct DimensionsOngletsClasse {
    int Largeur = 0;
    int Hauteur = 0;
};
extern DimensionsOngletsClasse OngletsDonneesClasse;

// Un sous-système inscrit son affichage (1 à 10), ancré dans la zone sous les boutons sans argument ;
// False quand le numéro est pris ou hors bornes.
bool InscrireAffichageClasse(int numero, TVueCoquille affichage);
void DesinscrireAffichagesClasse();

// La grille de clôture : une ligne par (classe, période de son genre), les cases des notes et des
// appréciations clôturées et la date de clôture de la vie scolaire ; en consultation rien n'est
// modifiable.
class TGrilleCloture : public QWidget {
public:
    explicit TGrilleCloture(QWidget* parent = nullptr);
    QTableWidget* Grille;
    // Les liens période-classe des lignes, dans l'ordre.
    std::vector<uint32_t> Liens;
    void Remplir(const std::vector<uint32_t>& classes);

private:
    void CelluleModifiee(int ligne, int colonne);
    bool remplissage_ = false;
};

class TFicheAffichageEquipe;

class TFicheAffichageDonneeClasse : public QWidget {
public:
    explicit TFicheAffichageDonneeClasse(QWidget* parent = nullptr);
    ~TFicheAffichageDonneeClasse() override;
    QPushButton* Boutons[kNombreAffichagesClasse + 1] = {};
    QWidget* Zone;
    TGrilleCloture* Cloture;
    // L'affichage 1 : le panneau où la liste des élèves s'ancre, et l'équipe.
    QWidget* Liste;
    QWidget* PanelEleves;
    TFicheAffichageEquipe* Equipe;
    int Affichage() const { return affichage_; }
    void Afficher(int numero);
    void Rafraichir(int32_t argument);
    void Disposer();

protected:
    void resizeEvent(class QResizeEvent* e) override;

private:
    int affichage_ = 0;
};

// Ouvrir dans un hôte, fermer, rafraîchir, disposer ; la classe change : les jeux de coefficients
// sont rafraîchis (routine d'un sous-système ultérieur).
void OuvrirDonneeClasse(QWidget* hote, int32_t affichage);
void FermerDonneeClasse();
void RafraichirDonneeClasse(int32_t argument);
void DisposerDonneeClasse();
TFicheAffichageDonneeClasse* FicheDonneeClasse();
bool PageDonneesClassesAffichee();

void FinaliserDonneeClasse();

} // namespace tvl
