#pragma once
// Le dialogue d'extraction des élèves : il montre et modifie directement le jeu de critères du
// programme, puis ajoute les élèves retenus à l'extraction, les en enlève, ou fait de l'extraction
// exactement ces élèves, éventuellement parmi les seuls élèves déjà extraits. Annuler ferme sans
// extraire ; les critères modifiés restent pour la prochaine ouverture.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tvl {

class TFicheExtractionEleve : public vcl::TForm {
public:
    explicit TFicheExtractionEleve(QWidget* owner = nullptr);
    ~TFicheExtractionEleve() override;

    QCheckBox* CheckBoxSexe;
    QRadioButton *RadioButtonMasculin, *RadioButtonFeminin;
    QCheckBox* CheckBoxNaissance;
    QLabel *LabelEntre, *LabelEt;
    QComboBox *ComboBoxAnneeDebut, *ComboBoxAnneeFin;
    QRadioButton *RdBtnClasse, *RdBtnGroupe, *RdBtnNiveau;
    QLabel *LabelNClasse, *LabelNGroupe, *LabelNNiveau;
    QPushButton *BtnSelectionEleve, *BtnSelectionGroupe, *BtnSelectionNiveau;
    QCheckBox* CheckBoxRedoublant;
    QLabel *LabelNRegime, *LabelNStatut, *LabelNEtablissement;
    QPushButton *BtnRegime, *BtnStatut, *BtnEtablissement;
    QGroupBox* GroupBoxASSR;
    QCheckBox* CheckBoxASSR[3];
    QGroupBox* GroupBoxB2I;
    QCheckBox* CheckBoxB2I[4];
    QGroupBox* GroupBoxOptions;
    QLabel* LabelNOption[3];
    QPushButton* BtnOption[3];
    QGroupBox* GroupBoxAFPS;
    QCheckBox *CheckBoxTitulaireAFPS, *CheckBoxNonTitulaireAFPS;
    QComboBox* CBFamille;
    QListWidget* ListeSousFamille;
    QCheckBox* CBLimitationExtraction;
    QPushButton *BtnAjouter, *BtnEnlever, *BtnExtraire, *BtnAnnuler;

    // Les familles d'élèves du combo, dans l'ordre des libellés ; les rubriques de la liste (0 d'abord).
    std::vector<uint32_t> Familles, Rubriques;

    void AfficherCriteresExtraction();
    void DefinirActionExtraction(uint8_t action);
    void RdBtnAppartenanceMouseUp(uint8_t mode);
    void BtnSelectionEleveClick();
    // tag : 0 régime, 1 dernier établissement, 2 statut, 3 à 5 options 1 à 3
    void BtnCritereScolaireClick(int tag);
    void CheckBoxSexeMouseUp();
    void RadioButtonMouseSexeUp();
    void ComboAnneeChange(QComboBox* combo);
    void CBFamilleChange(int index);
    void ListeSousFamilleSurSelection(int ligne);

protected:
    bool event(QEvent* e) override;

private:
    bool miseAJour_ = false;
};

extern TFicheExtractionEleve* FicheExtractionEleve;

// Crée le dialogue, le montre et le libère. Les actions n'agissent que lorsque l'écran des élèves
// est montré ; dans tous les cas la liste des élèves est ensuite reconstruite.
void OuvrirExtractionEleves();

void InitialiserExtractionEleve();
void FinaliserExtractionEleve();

} // namespace tvl
