#pragma once
// L'onglet des responsables de la fiche de l'élève : la fiche des responsables de l'élève
// sélectionné (les deux responsables côte à côte, les charges de famille et les trois personnes à
// prévenir en cas d'urgence), chaque champ saisi sur place. La fiche des responsables est partagée
// par les frères et sœurs et enregistrée entière après chaque changement ; le nom du premier
// responsable la crée et la lie à l'élève. Plusieurs élèves : les champs restent vides et seules
// les cases des destinataires et des accords agissent, sur les responsables de chacun (cases à trois
// états). Son panneau principal s'ancre dans l'hôte qu'on lui donne.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tvl {

class TFicheAffichageInfosEleveResp : public vcl::TForm {
public:
    explicit TFicheAffichageInfosEleveResp(QWidget* owner = nullptr);
    ~TFicheAffichageInfosEleveResp() override;

    // Les contrôles d'un responsable ; les noms d'objet portent son numéro (1 ou 2).
    struct Bloc {
        QLabel* LabelResp;
        QComboBox *CBCivilite, *CBSituation, *CBCategorieSociale, *CBPays;
        QPushButton *BtnCivilite, *BtnSituation, *BtnCategorieSociale, *BtnNationalite;
        TVyxPanel *VyxPanelNom, *VyxPanelPrenoms, *VyxPanelAdresse[4], *VyxPanelCP, *VyxPanelVille, *VyxPanelEmail;
        QLineEdit *MaskFixe, *MaskPortable, *MaskBureau;
        TVyxPanel *VyxPanelMDP, *VyxPanelIdentifiant;
        QLabel *LabelMDP, *LabelIdentifiant;
        QCheckBox *CheckBoxDestinataire, *CheckBoxDestCourrier, *CheckBoxSMSResp, *CheckBoxEmail, *CBDEmailProf;
    };

    TVyxPanel* PanelInfosEleveResp;
    TVyxPanel* PanelTitreEleveResp;
    QScrollArea* Defilement;
    QWidget* PanelEleveResp;
    Bloc R[2];
    TVyxPanel *VyxPanelNbACharge, *VyxPanelEnfantsDansSecondDegre, *VyxPanelEnfantsDansEts;
    TVyxPanel* VyxPanelPersonne[3];
    QLineEdit* MaskPerso[3];
    QLineEdit* MaskProf[3];

    bool MiseAJour = false;
    // L'onglet montre un élève (ou plusieurs) dont les responsables peuvent être touchés.
    bool Utilisable = false;

    void Rafraichir();
    // Place les champs pour la largeur du panneau principal.
    void Disposer();

    // Les gestes de l'utilisateur, publics pour le clavier et la souris des tests.
    void SaisirChamp(TVyxPanel* panel);
    void SaisirMotDePasse(uint32_t rang);
    void SaisirIdentifiant(uint32_t rang);
    void SaisirNombre(TVyxPanel* panel);
    void SaisirPersonne(int numero);
    void QuitterTelephone(QLineEdit* champ);
    void QuitterTelephoneUrgence(QLineEdit* champ);
    void CaseCliquee(QCheckBox* caseACocher);
    void ComboChange(QComboBox* combo);
    void BoutonClic(QPushButton* bouton);

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    TVyxPanel* Champ(QWidget* parent, const std::string& nom);
    QLabel* Libelle(QWidget* parent, const std::string& texte, const std::string& nom = {});
    void CreerBloc(uint32_t rang);
    void Vider();
    void RemplirCombos();
    void AfficherResponsables();
    void AfficherCasesCommunes();
    void Activer(bool modifier, bool seul, bool avecFiche);
    int Rang(QObject* o) const;
};

// L'instance ancrée, nulle sinon.
TFicheAffichageInfosEleveResp* FicheAffichageInfosEleveResp();
bool InfosEleveRespAncree();
void DisposerInfosEleveResp(QWidget* hote);
void RetirerInfosEleveResp();
void RafraichirInfosEleveResp();
void RedimensionnerInfosEleveResp();

void FinaliserInfosEleveResp();

} // namespace tvl
