#pragma once
// La page « B » des données des professeurs : l'historique des échanges de fichiers de notes, une
// ligne par base générée (génération et importation), toutes les opérations, celles depuis une
// date ou la dernière de chaque professeur, triée par professeur ou par date. La suppression de
// lignes n'est offerte qu'en modification ; « Imprimer » lance l'impression de la liste.
#include <QWidget>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace tvl {

class TFicheAffichageListeBasesProf : public QWidget {
public:
    explicit TFicheAffichageListeBasesProf(QWidget* parent = nullptr);
    QLabel* Titre;
    QLabel* PasDeBase;
    QLabel* LibelleProfesseurs;
    QRadioButton* RBToutesLesOperations;
    QRadioButton* RBOperationDepuisDate;
    QRadioButton* RBDerniereOperation;
    QDateEdit* PanelDateCritere;
    QToolButton* BtnTri;
    QToolButton* BtnSelectionClasses;
    QTableWidget* ListeDesBases;
    QPushButton* BtnSupprimer;
    QPushButton* BtnImprimer;

    void Actualiser();
    void RBCriteresClick(int critere);
    void BtnTriClick();
    void BtnSelectionClassesClick();
    void SupprimerBasesProfesseursSelectionnees();
    bool SelectionContientBaseProfesseur() const;
    void SelectionnerToutesBasesProfesseurs();
    // Par professeur : la première ligne de base du premier professeur dont le nom suit le texte
    // tapé, rendue courante ; son rang, -1 sans professeur (et par date, où rien ne bouge).
    int ListeDesBasesSurParseur(const QString& texte);

private:
    void Remplir();
    void SuivreSelection();
    QButtonGroup* criteres_;
};

TFicheAffichageListeBasesProf* FicheListeBasesProf();
void InscrireHistoriqueBasesProfesseurs();
void FinaliserHistoriqueBasesProfesseurs();

} // namespace tvl
