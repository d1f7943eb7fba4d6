#pragma once
// L'onglet des services (onglet 2) : à gauche le genre de la liste et, pour les classes et les
// groupes, leur liste de ressources (sous-vues 3 et 4) qui choisit de qui on voit les services ; à
// droite la liste des services avec ses colonnes, une colonne de coefficient par période quand la
// sélection partagée est l'année entière, et la fiche service ancrée sous la liste. La fiche
// service est créée au démarrage ; elle s'ancre, se détache ou se montre seule, et garde dans les
// réglages son mode détaché et la visibilité de ses paramètres.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "people/ServicesMontres.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTableWidget;
class QVBoxLayout;

namespace tvl {

// ---------------------------------------------------------------- la liste des services

class TFicheAffichageService : public QWidget {
public:
    explicit TFicheAffichageService(QWidget* parent = nullptr);
    QTableWidget* Grille;
    // Les colonnes de tri de l'écran, appliquées à la liste (noms de colonnes des services).
    std::string ColonneTri1, ColonneTri2;
    // Reconstruit la liste depuis ces ressources ; la sélection de services est gardée.
    void Construire(uint8_t genre, const std::vector<uint32_t>& ressources);
    // Les services (numéros d'enregistrement) des lignes sélectionnées, triés.
    std::vector<uint32_t> ServicesSelectionnes() const;
    int LigneCourante() const;
    // Les périodes d'une colonne de coefficient, dans l'ordre des colonnes ; vide hors année entière.
    std::vector<uint32_t> PeriodesCoefficients;
    // Supprime les services sélectionnés après la question ; False quand rien n'a été supprimé.
    bool SupprimerSelection();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Remplir();
    // La dernière colonne prend la largeur qui reste, jamais moins que son titre et ses valeurs.
    void RemplirLargeur();
    int largeurDerniere_ = 0;
};


// ---------------------------------------------------------------- la fiche service

class TFicheService : public QWidget {
public:
    TFicheService();
    QLabel* Titre;
    QPushButton* BoutonDetacher;
    QPushButton* BoutonParametres;
    QLabel* ValeurMatiere;
    QLabel* ValeurClasseGroupe;
    QLabel* ValeurProfesseur;
    QLabel* ValeurVolume;
    QLabel* ValeurFacultatif;
    QWidget* PanelParametres;
    QCheckBox* CaseSousServices;
    QCheckBox* CaseAppreciations;

    bool Detachee() const { return detachee_; }
    // Ancrée dans l'écran qui l'héberge (ni détachée ni seule).
    bool Ancree() const { return hote_ && !detachee_; }
    bool ParametresVisibles() const { return parametresVisibles_; }
    // Dans l'hôte (son QVBoxLayout) quand elle n'est pas détachée ; sinon fenêtre à part.
    void Ancrer(QWidget* hote);
    void Desancrer();
    void FixerDetachee(bool detachee);
    void FixerParametresVisibles(bool visibles);
    // Le service montré (numéro d'enregistrement, 0 aucun).
    void Rafraichir(uint32_t service);
    uint32_t ServiceMontre() const { return service_; }
    // Assez large, les cases des paramètres se rangent à droite des champs : la fiche ancrée sous
    // une grille lui prend moins de hauteur.
    int heightForWidth(int largeur) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void closeEvent(class QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Placer();
    void Enregistrer() const;
    bool CoteACote(int largeur) const;
    void Ranger(bool coteACote);
    QHBoxLayout* haut_ = nullptr;
    QFormLayout* formulaire_ = nullptr;
    QGridLayout* corps_ = nullptr;
    bool coteACote_ = false;
    QWidget* hote_ = nullptr;
    bool detachee_ = false;
    bool parametresVisibles_ = true;
    bool rafraichissement_ = false;
    uint32_t service_ = 0;
};

// La fiche du programme, créée au démarrage ; nulle avant.
TFicheService* FicheService();
void CreerFicheService();
void LibererFicheService();

// ---------------------------------------------------------------- l'onglet

class TFicheServices : public QWidget {
public:
    TFicheServices();
    ~TFicheServices() override;
    QComboBox* ComboGenre;
    QWidget* HoteListe;
    TFicheAffichageService* AffichageService;
    QWidget* HoteFicheService;
    // Le genre affiché (1 matières ... 5 élèves).
    uint8_t Genre() const;
    void Actualiser();
    // La fiche service suit la ligne courante.
    void SuivreLigneCourante();

private:
    void ChoisirGenre(int index);
    bool conteneurClasse_ = false;
};

// L'onglet montré, nul sinon.
TFicheServices* FicheServices();

// Les routines de l'affichage des services qu'un autre écran héberge (la quatrième sous-vue des
// données des élèves) ; l'actualisation ne fait rien tant qu'il n'est pas montré.
void DisposerAffichageServices(QWidget* hote, int32_t argument);
void RetirerAffichageServices();
void RafraichirAffichageServices(int32_t argument);
void RedimensionnerAffichageServices();
void ActualiserAffichageServices();

// Le panneau de la fiche service est ancré dans un écran hôte : le choix des professeurs coche
// alors ceux du service courant.
extern bool ChoixProfesseursService;
// L'écran des services est montré dans la vue d'onglet 1 (lu par le rafraîchissement après avis).
extern bool ServicesDansVue1;
// Ce que l'onglet donne aux autres écrans : les services sélectionnés (numéros d'enregistrement,
// triés), la ligne courante de sa liste (-1 aucune), et si sa fiche est ancrée.
std::vector<uint32_t> ServicesSelectionnes();
int32_t LigneCouranteServices();
bool PanelServiceAncre();

// La liste des services des classes sélectionnées, ancrée dans un hôte (affichage 7 des données
// d'une classe) : ouvrir, fermer, rafraîchir, redimensionner.
void OuvrirListeServicesClasse(QWidget* hote, int32_t mode);
void FermerListeServicesClasse();
void RafraichirListeServicesClasse();
void RedimensionnerListeServicesClasse();
TFicheAffichageService* ListeServicesClasse();

// Les services du professeur (numéro d'enregistrement en argument ; 0 garde celui qui est montré),
// page de l'écran des données d'un professeur : ouvrir, fermer, rafraîchir, disposer.
void OuvrirServicesProfesseur(QWidget* hote, int32_t professeur);
void FermerServicesProfesseur();
void RafraichirServicesProfesseur(int32_t professeur);
void DisposerServicesProfesseur();
TFicheAffichageService* ServicesDuProfesseur();

void InscrireFicheServices();
void FinaliserFicheServices();

} // namespace tvl
