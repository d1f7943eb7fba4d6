#pragma once
// L'onglet GENERAUX de la fenêtre des paramètres : les listes de référence de l'établissement
// (niveaux, matières d'équivalence, filières, disciplines, régimes). Chaque liste montre ses
// éléments, en rouge ceux que rien n'utilise, les crée, les renomme et les supprime en place, refuse
// de toucher aux éléments d'origine et purge d'un coup ceux qui ne servent pas. Tout va aux tables à
// l'instant ; fermer l'onglet n'applique rien de plus.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QLabel;
class QStackedWidget;

namespace tvl {

class TBarreOngletsVeto;
class TVyxCustomList;
class TVyxSortedStringList;
class TVyxSpeedButton;
class TTableStockage;

// Les sous-pages que passent les appelants.
enum SousPageGeneral : int32_t {
    sgNiveaux = 1,
    sgMetaMatieres = 2,
    sgRegimes = 5,
    sgFilieres = 7,
    sgDisciplines = 8,
};

class TFicheParametre : public vcl::TForm {
public:
    explicit TFicheParametre(QWidget* owner = nullptr);
    ~TFicheParametre() override;

    QWidget* PanelParametres;
    // La barre des pages (dans l'ordre des sous-pages 1, 2, 7, 8, 5) au-dessus de leur pile.
    TBarreOngletsVeto* OngletParametre;
    QStackedWidget* Pages;
    // La liste commune aux niveaux, matières d'équivalence, filières et disciplines, portée par la
    // page montrée avec son panneau.
    QWidget* PanelArticles;
    TVyxSortedStringList* ListeArticles;
    QLabel* LabelArticles;
    QLabel* TitreSelectionListeArticles;
    QWidget* PanelFondCommentaire;
    std::vector<QLabel*> Commentaires; // L1 à L9
    TVyxSpeedButton* BtnPurgerArticles;
    TVyxSpeedButton* ModifierCouleurEquivalences;
    // La page des régimes.
    QWidget* PanelRegime;
    TVyxSortedStringList* ListeRegimeEleve;
    QLabel* LabelRegime;
    std::vector<QLabel*> CommentairesRegime; // Commentaire1 à Commentaire3

    // La sous-page montrée (genre de liste courant).
    int32_t Genre = sgNiveaux;
    // Les enregistrements choisis dans la liste, dans l'ordre de la sélection.
    std::vector<uint32_t> Selection;

    // La page de cette sous-page montrée, sa liste refaite ; une sous-page inconnue ne fait rien.
    void MontrerSousPage(int32_t sousPage);
    // La liste commune refaite : colonnes, lignes, largeur, légende, sélection.
    void ActualiserListeArticles();
    void ActualiserListeRegimeEleve();
    void ActualiserBoutonPurger();
    // Ce que montre le bouton de purge et le nombre d'éléments qu'il purgerait.
    std::string LibellePurge(uint32_t& nombre) const;
    // Le nombre d'éléments du genre courant que la purge supprimerait.
    uint32_t CompterPurgeables() const;

    // Les gestes, sous leur nom d'événement.
    void ListeArticlesSurSuppression();
    void BtnPurgerArticlesClick();
    void ModifierCouleurEquivalencesClick();
    void ListeRegimeEleveSurSuppression();

    // La place (depuis 1) de l'unique enregistrement choisi dans l'index des libellés, 0 sinon.
    uint32_t PositionChoisie() const;

private:
    bool ChangementPermis();
    void PageChangee(int place);
    void DeclarerColonnes();
    void ListeArticlesKeyDown(uint16_t& key, uint32_t shift);
    void ReconstruireSelection();
    void Disposer();
    bool Modifiable = false;
};

extern TFicheParametre* FicheParametre;

// L'ouvreur et le fermeur de l'onglet, tels que la fenêtre des paramètres les appelle.
int32_t OuvrirOngletGeneral(QWidget* hote, int32_t sousPage);
void FermerOngletGeneral();

// Les routines de l'onglet sur la table du genre, hors écran (aussi pour les mesures).
TTableStockage* TableDuGenre(int32_t genre);
// 1 pour les niveaux (le premier dans l'ordre des libellés n'est jamais listé), 0 sinon.
uint32_t SautDuGenre(int32_t genre);
// L'élément courant de la table du genre sert-il ?
bool ArticleCourantUtilise(int32_t genre);

void InitialiserOngletGeneral();
void FinaliserOngletGeneral();

} // namespace tvl
