#pragma once
// The pupil's annual summary drawn in the pupil appraisal screen while its all-services entry is
// chosen: one tall row per shown main service (period averages, annual average, rank, the annual
// appraisal written in place), the general row under them, the marks graph of a service opened from
// its row's icon; and the dialog of its display options. One instance of each at most.
#include <QDialog>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QRadioButton;
class QPushButton;
class QGroupBox;

namespace tvl {

class TVyxStringList;
enum TypeToucheDeValidation : uint8_t;
class TVyxCustomList;
namespace vcl {
struct TRect;
}

class TFicheAffichageBilanAnnuel : public QWidget {
public:
    TFicheAffichageBilanAnnuel();
    QWidget* PanelAffichageBilanAnnuel;
    TVyxStringList* ListeBilanAnnuel;
    TVyxStringList* ListeMoyenne;

    void DeclarerColonnes();
    void DimensionnerColonnes();
    void DisposerLignes();
    // The annual appraisal of the row (1..) edited in place.
    void EditerAppreciation(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    // The list row (1..) whose graph icon holds the point, 0 none.
    int LigneIconeGraphe(int x, int y);
};

class TFicheOptionBilanAnnuel : public QDialog {
public:
    TFicheOptionBilanAnnuel();
    QGroupBox* GroupOptionTableau;
    QCheckBox* CheckBoxMoyennesAnnuelles;
    QCheckBox* CheckBoxMoyenneHaute;
    QCheckBox* CheckBoxMoyenneBasse;
    QCheckBox* CheckBoxMoyenneClasse;
    QCheckBox* CheckBoxRangEleve;
    QCheckBox* CBAfficherServicesSansNotes;
    QRadioButton* RBSansRegroupement;
    QRadioButton* RBAvecRegroupement;
    QPushButton* BtnFermer;
    uint8_t OptionsAuDebut = 0;
    bool SansNotesAuDebut = true;

    void Montrer();
    void CocherBit(QCheckBox* boite, uint8_t bit);
};

// Where the grouping label of the block of rows premier..dernier runs, seen from the cell r of row:
// from the block's first visible row (the first one shown when the block starts above) to its last.
void EtendueRegroupement(TVyxCustomList* liste, int row, const vcl::TRect& r, int premier, int dernier, int& haut, int& bas);

TFicheAffichageBilanAnnuel* FicheAffichageBilanAnnuel();
bool BilanAnnuelExiste();

void AfficherBilanAnnuel(QWidget* hote);
void FermerBilanAnnuel();
void ActualiserBilanAnnuel(uint32_t classe, uint32_t eleve);
void DisposerBilanAnnuel();
// The spell check of the annual appraisals the user may change, row after row; an entry in
// progress is only ended; closing the dialog stops the walk. The texts corrected.
int LancerLeCorrecteurBilan();
// The options dialog, modal; the summary is refreshed when the options changed.
void OuvrirOptionsBilanAnnuel();
TFicheOptionBilanAnnuel* FicheOptionBilanAnnuel();

} // namespace tvl
