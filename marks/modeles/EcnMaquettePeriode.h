#pragma once
// The templates of every class for every period, on the class-period links: one row per class, one
// column per period used, a cell's template chosen from a pop-up list, and the "+/-" buttons that
// give one template to the selected classes or to every class, for one period or for all. A closed
// link (marks or appraisals) is grey and never changed.
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tvl {

// A shown class: its record, name and the periods whose link is open.
struct LigneMaquettes {
    uint32_t Classe = 0;
    std::string Nom;
    std::vector<uint32_t> PeriodesOuvertes;
    std::vector<uint32_t> PeriodesLiees;
};
struct ColonneMaquettes {
    uint32_t Periode = 0;
    std::string Nom;
    uint32_t Ordre = 0;
};
struct DonneesMaquettesPeriodes {
    std::vector<LigneMaquettes> Lignes;   // by class name
    std::vector<ColonneMaquettes> Colonnes; // trimesters, semesters, the year, then the others by name
};
// The rows and columns from the links: historical classes and the default class left out, a period
// used only by them gives no column.
DonneesMaquettesPeriodes ConstruireMaquettesPeriodes();

class TFicheAffichageMaquettePeriode : public QWidget {
public:
    TFicheAffichageMaquettePeriode();
    QWidget* PanelMaquette = nullptr;
    QLabel* LabelTitre = nullptr;
    QLabel* LabelVide = nullptr;
    QTableWidget* ListeMaquette = nullptr;
    QWidget* PanelBoutons = nullptr;
    std::vector<QPushButton*> Boutons; // "Classe" first, then one per period column
    DonneesMaquettesPeriodes Donnees;
    bool Modifiable = false;

    void ActualiserMaquettesParPeriode(bool redeclarer);
    void DisposerMaquettesParPeriode();
    // The pop-up list of templates over a cell; the chosen one on the class's link.
    void ChoisirCellule(int ligne, int colonne);
    void BoutonAffectationClick(uint32_t periode);
    std::vector<uint32_t> ClassesSelectionnees() const;

private:
    void PlacerBoutons();
};

class TFicheAffectationMaquette : public QDialog {
public:
    TFicheAffectationMaquette(bool avecSelection, uint32_t periode, QWidget* parent = nullptr);
    QLabel* LabelTitre = nullptr;
    QComboBox* CBModeleBulletin = nullptr;
    QRadioButton* RBSelectionToutesClasse = nullptr;
    QRadioButton* RBSelectionsClasses = nullptr;
    QPushButton* BtnValider = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    // The template chosen in the combo (record number).
    uint32_t ModeleChoisi() const;
};

extern TFicheAffichageMaquettePeriode* FicheAffichageMaquettePeriode;

// The dialog; true when validated (the assignment then done).
bool AffecterMaquetteClasses(const std::vector<uint32_t>& classes, uint32_t periode, QWidget* parent);
// Gives the template to the links of the classes (every class when toutes) for the period (0: all
// its periods); closed links are left as they are. Returns the links changed.
uint32_t AppliquerAffectationMaquette(const std::vector<uint32_t>& classes, bool toutes, uint32_t periode, uint32_t modele);

void AfficherMaquettesParPeriode(QWidget* hote);
void RetirerMaquettesParPeriode();
void ActualiserMaquettesParPeriode(bool redeclarer);
void RedimensionnerMaquettesParPeriode();
void FinaliserMaquettesParPeriode();

} // namespace tvl
