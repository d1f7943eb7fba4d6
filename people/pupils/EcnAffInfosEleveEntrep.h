#pragma once
// L'onglet du stage de la fiche de l'élève : l'entreprise et le maître de stage des élèves
// sélectionnés, ou ceux qu'ils ont en commun, modifiables sur place. Le bouton de l'entreprise
// l'affecte à toute la sélection (les autres élèves des maîtres de stage la suivent) ou la retire
// (le maître part avec elle) ; celui du maître de stage de même. Son panneau principal s'ancre
// dans l'hôte qu'on lui donne.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tvl {

class TFicheAffichageInfosEleveEntrep : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleveEntrep(QWidget* owner = nullptr);
    ~TFicheAffichageInfosEleveEntrep() override;

    TVyxPanel* PanelInfosEleveEntrep;
    TVyxPanel* PanelTitreEleveEntrep;
    // Les deux cadres, côte à côte quand la page a la place pour les deux, l'un sous l'autre sinon.
    QScrollArea* Defilement;
    TVyxPanel* PanelSociete;
    TVyxPanel* PanelMaitreDeStage;
    QLabel *LabelEntreprise, *LabelMaitreStage;
    TVyxPanel *PanelRaisonSociale, *PanelAdres1Entrep, *PanelAdres2Entrep, *PanelAdres3Entrep, *PanelAdres4Entrep,
        *PanelCodePostalEntrep, *PanelVilleEntrep;
    QPushButton* BtAffecterSupprimerEntreprise;
    QComboBox* CBCiviliteMaitreDeStage;
    QPushButton* OvcAttachedBtnCBMaitreStage;
    TVyxPanel *PanelNomMaitreStage, *PanelPrenomMaitreStage, *PanelEMailMaitreStage;
    QCheckBox* CheckBoxEMail;
    QLineEdit *MaskFixeMaitreStage, *MaskPortMaitreStage;
    QCheckBox *CheckBoxSMSMStg, *CBDestinataireBulletin, *CBDestinataireCourrier;
    TVyxPanel *PanelIdentifiant, *VyxPanelIdentifiant, *PanelMotDePasse, *VyxPanelMotDePasse;
    QPushButton* BtAffecterSupprimerMaitreDeStage;

    bool MiseAJour = false;

    // Le rafraîchissement ; la disposition selon la taille du panneau principal.
    void Rafraichir();
    void Disposer();

    void BtAffecterSupprimerEntrepriseClick();
    void BtAffecterSupprimerMaitreDeStageClick();
    void SaisirChamp(TVyxPanel* panel);
    void CheckBoxEMailClick();
    void CaseDestinataireClick(QCheckBox* caseACocher);
    void MaskExit(QLineEdit* mask);
    void CBCiviliteMaitreDeStageChange(int index);
    void OvcAttachedBtnCBMaitreStageClick();
    void VyxPanelIdentifiantMouseUp();
    void VyxPanelMotDePasseMouseUp();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Vider();
    void AfficherEntreprise();
    void AfficherMaitreDeStage();
    void RegleMaitreDeStage(const std::vector<uint32_t>& eleves);
};

// L'instance ancrée, nulle sinon.
TFicheAffichageInfosEleveEntrep* FicheAffichageInfosEleveEntrep();
bool InfosEleveEntrepAncree();
void DisposerInfosEleveEntrep(QWidget* hote);
void RetirerInfosEleveEntrep();
// Sans effet quand l'onglet n'est pas ancré.
void RafraichirInfosEleveEntrep();
void FinaliserInfosEleveEntrep();

// Les changements des élèves sélectionnés, sans fenêtre. L'entreprise : chaque élève la reçoit,
// ses maîtres de stage aussi, et tous les élèves de ces maîtres avec eux ; 0 ne change rien.
void AffecterEntrepriseSelection(uint32_t entreprise);
// Chaque élève perd son entreprise et son maître de stage.
void RetirerEntrepriseSelection();
// Chaque élève reçoit le maître ; quand il a une entreprise, les élèves sélectionnés d'une autre
// et tous ceux qu'il encadre la reçoivent ; 0 ne change rien.
void AffecterMaitreDeStageSelection(uint32_t maitre);
// Chaque élève perd son maître de stage, garde son entreprise.
void RetirerMaitreDeStageSelection();

} // namespace tvl
