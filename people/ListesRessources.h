#pragma once
// Les listes des classes et des groupes, sous-vues de ressources 3 et 4 : un bandeau de titre, une
// ligne de création en tête (on tape le nom, Entrée), la liste triée par nom à sélection multiple
// et sa table de travail (une ligne par classe ou groupe, qui porte son numéro d'enregistrement).
// Les deux listes sont jumelles : une seule fiche, paramétrée par le genre de ressource.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "people/LignesRessources.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvl {

enum class GenreListe : uint8_t { Classes, Groupes };

// Le texte de la colonne 2 d'une ligne de la liste des classes (vide hors des vues 6 et 10).
constexpr int kRoleColonne2 = 0x0101; // Qt::UserRole + 1



class TFicheListeRessources : public QWidget {
public:
    TFicheListeRessources(GenreListe genre, QWidget* parent = nullptr);

    const GenreListe Genre;
    QWidget* PanelTitre;
    QLabel* Titre;
    QPushButton* BoutonColonnes;
    QLineEdit* SaisieCreation;
    QListWidget* Liste;
    // La table de travail : le numéro d'enregistrement de chaque ligne, dans l'ordre affiché.
    std::vector<uint32_t> Lignes;
    // Appelé après chaque changement de la sélection par l'utilisateur.
    std::function<void()> SurChangementSelection;

    // Remplit la liste depuis la table en gardant la sélection (par numéro d'enregistrement).
    void Remplir();
    // Les numéros sélectionnés, dans l'ordre de la liste ; la remplace (les absents sont ignorés).
    std::vector<uint32_t> Selection() const;
    void Selectionner(const std::vector<uint32_t>& numeros);
    // La ligne de création : False, avec un message, pour un nom vide ou déjà pris.
    bool CreerDepuisSaisie();
    // Supprime la sélection après confirmation ; False quand rien n'a été supprimé.
    bool SupprimerSelection();
    // Mode consultation : ni ligne de création ni suppression.
    void AppliquerModeAcces();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool remplissage_ = false;
};

// La fiche de chaque liste ; nulle hors d'une base chargée.
TFicheListeRessources* FicheListeClasses();
TFicheListeRessources* FicheListeGroupes();

// La zone de la liste des classes dans la largeur w laissée à gauche, b étant la largeur réservée
// de la fenêtre : zone w − 10 ; liste w − b − 10 quand w dépasse b + 10, sinon 0 ; la hauteur de
// la liste est celle de la zone moins b.
struct DispositionListe {
    int LargeurZone = 0;
    int LargeurListe = 0;
    int HauteurListe = 0;
};
DispositionListe CalculerDispositionListe(int largeur, int reserve, int hauteurZone);
// Place la liste dans son hôte quand sa vue est active.
void DisposerListeClasses();
void DisposerListeGroupes();

// Remplissent la liste après un changement en gardant la sélection ; les seconds noms sont ceux
// qu'emploient d'autres écrans.
void RemplirListeClassesCourante();
void RemplirListeGroupesCourante();
void RemplirListeClasses();
void RemplirListeGroupes();

// Recalcule la sélection depuis les classes (groupes) des élèves sélectionnés ; rien tant que la
// vue de la liste elle-même est la vue courante.
void SelectionnerClassesDesElevesSelectionnes(const std::vector<uint32_t>& classesDesEleves);
void SelectionnerGroupesDesElevesSelectionnes(const std::vector<uint32_t>& groupesDesEleves);
// Quand deux lignes ou plus sont sélectionnées, ne garde que la première.
void GarderPremiereClasseSelectionnee();
void GarderPremierGroupeSelectionne();

// Quand plusieurs lignes de la liste de la vue courante (classes ou groupes) sont sélectionnées, ne
// garde que la première.
void GarderPremiereSelection();

// L'élève courant a changé dans le panneau de sélection des élèves : la liste montrée se relit ;
// cachée, rien. L'argument est ignoré (0 ou rien).
void ChangementEleveEcranClasses(int32_t argument = 0);
void ChangementEleveEcranGroupes(int32_t argument = 0);

// Les classes affichées : l'ensemble des classes sélectionnées ; la première donne son genre de
// périodes à l'affichage.
extern LongSet ClassesAffichees;
void ClassesAfficheesActualiser();


// Les listes déroulantes de classes : les noms dans l'ordre des noms, sans la classe vide par
// défaut ; l'élément d'une classe est sa position dans l'index des noms moins 2, texte vide pour
// aucune.
void ClassesRemplirComboParNom(QComboBox* combo);
void ClassesSelectionnerDansCombo(uint32_t classe, QComboBox* combo);

// La liste à cocher des classes, au point (100, 100) de l'écran, les classes de la sélection
// cochées ; validée, les cochées remplacent la sélection et le résultat est True.
bool ChoisirClassesSelectionCourante();
bool ChoisirClassesSelection();

// Les deux vues dans le registre de la coquille.
void InscrireListesRessources();
void FinaliserListesRessources();

} // namespace tvl
