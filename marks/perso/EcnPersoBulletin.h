#pragma once
// The customisation of the subjects of a class's report card: beside the classes list, the subject
// lines of the class's card in their order, with groupings, sub-service lines, teachers and the
// average column as the options make them appear. The user moves lines, groups them or takes them
// out, goes back to the alphabetical order, sets the options of one line, opens the default
// options of the services, and copies the layout of a model class onto the selected classes.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/ListeServices.h"

class QRadioButton;
class QGroupBox;

namespace tvl {

class TFichePersoBulletin : public vcl::TForm {
public:
    explicit TFichePersoBulletin(QWidget* owner = nullptr);
    ~TFichePersoBulletin() override;

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTitrePerso;
    TVyxPanel* PanelGauche;
    vcl::TButton* BtnChoixModele;
    TVyxPanel* PanelCommentaireGauche;
    std::array<vcl::TLabel*, 11> LabelsG{};
    vcl::TButton* BtnFlecheHaut;
    vcl::TButton* BtnFlecheBas;
    vcl::TButton* BtnOrdreParDefaut;
    TVyxPanel* PanelBtnRegroupement;
    std::array<vcl::TLabel*, 4> LabelsD{};
    vcl::TButton* BtnRegrouper;
    vcl::TButton* BtnDissocier;
    TVyxPanel* PanelCentre;
    TVyxStringList* ListePerso;
    TVyxPanel* PanelDroite;
    TVyxPanel* PanelTitreParametre;
    TVyxPanel* PanelChoixPerso;
    QRadioButton* RBParametreParDefaut;
    QRadioButton* RBPersonnaliser;
    TVyxPanel* PanelBtnParamParDefaut1;
    vcl::TButton* BtnPersonnaliserParDefaut1;
    vcl::TLabel* LabelAffichageSousServices;
    TVyxPanel* PanelParametreHaut;
    vcl::TCheckBox* CBAfficherSousServices;
    vcl::TCheckBox* CBAfficherMoyenneMatiere;
    vcl::TCheckBox* CBSaisieAppreciation;
    vcl::TCheckBox* CBAfficherMoyennesSousServices;
    vcl::TCheckBox* CBAffProfResponsable;
    vcl::TLabel* LabelSousServiceMultiEnseignant;
    TVyxPanel* PanelParametreBas;
    vcl::TCheckBox* CBAfficherEnseignantResponsable;
    vcl::TCheckBox* CBAfficherEnseignantsSurMemeLigne;
    vcl::TCheckBox* CBAfficherEnseignantSousService;
    vcl::TCheckBox* CBAfficherMatieresSousServices;
    vcl::TCheckBox* CBAfficherMatiereSurMemeLigne;
    vcl::TLabel* LabellSuite1;
    vcl::TLabel* LabelSuite2;
    vcl::TLabel* LabelAffichageService;
    TVyxPanel* PanelAffichageService;
    vcl::TCheckBox* CBAffProfResponsableService;
    QGroupBox* GroupBoxRegroupement;
    vcl::TCheckBox* CheckBoxAfficherMoyenneRegroupement;
    TVyxPanel* BtnAccesParametresParDefaut;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TButton* BtnParamDefaut;
    // The host of the docked classes list, at the left of the report-card area.
    TVyxPanel* PanelListeClasses;

    bool Rafraichissement = false;
    // The selected lines (record numbers of the line table), in display order.
    std::vector<uint32_t> LignesChoisies;
    // The line height of the list.
    int UniteHauteur = 16;
    // Where the last press in the list was (client x), -1 when none is pending.
    int DernierClicX = -1;
    TListeServices ListeServicesPropre;

    void FormCreate();
    void ListePersoSurSelection();
    void MettreAJourApresSelection(int x);
    void AfficherParametresLigne();
    void CalculerHauteursLignes();
    void AppliquerCaseMoyenneRegroupement();
    void DessinerLigneDisciplines(vcl::TCanvas& c, vcl::TRect r, int row, bool choisie);
    void DessinerLigneMoyenne(vcl::TCanvas& c, vcl::TRect r);
    void PanelPrincipalPreResize();

    void BtnFlecheHautClick();
    void BtnFlecheBasClick();
    void BtnRegrouperClick();
    void BtnDissocierClick();
    void BtnOrdreParDefautClick();
    void BtnChoixModeleClick();
    void BtnPersonnaliserParDefautClick();
    void BtnAccesParametresParDefautClick();
    void RBParametreParDefautClick(bool parDefaut);
    void CheckBoxAfficherMoyenneRegroupementClick();
    // The model class's layout copied onto the selected classes.
    void CopierModele(uint32_t modele);
    // A grouping chosen (super-subject record number) for the selected lines.
    void Regrouper(uint32_t surMatiere);
};

// The docked screen: activation in a host, deactivation, refresh on the classes' selection,
// resizing, and the selection of rows emptied.
void ActiverPersoBulletin(QWidget* hote);
void DesactiverPersoBulletin();
void ActualiserPersoBulletin();
void DimensionnerPersoBulletin();
void ViderSelectionPersoBulletin();
TFichePersoBulletin* FichePersoBulletin();
bool PersoBulletinActif();

void InitialiserPersoBulletin();
void FinaliserPersoBulletin();

} // namespace tvl
