#pragma once
// The punishment and sanction recap of one pupil: the recap page (page 2 of the discipline tab), its
// frame with the title, the period chooser, the week selector kept in step with the period and the
// left column of criteria and pupils; and the recap screen, the page's one view, with the list of
// the pupil's punishments and the list of his sanctions over the period, filtered by nature, each
// with its total. The page works on the request-date period of the punishment list's criteria,
// taken from and handed back to the period the discipline lists share.
#include <cstdint>
#include <string>

#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QWidget;

namespace tvl {

// ---------------------------------------------------------------- the page

class TFicheAffichageRecapitulatifPunitionSanction : public vcl::TForm {
public:
    explicit TFicheAffichageRecapitulatifPunitionSanction(QWidget* owner = nullptr);

    TVyxPanel* PanelAffichageRecapitulatifPunitionSanction;
    TVyxPanel* PanelTitrePeriode;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelBoutons;
    TVyxSpeedButton* BtnRecapListe;
    TVyxPanel* PanelAffStatGauche;
    TVyxPanel* PanelChoixRecapitulatif;
    TVyxPanel* PanelCriteresOuListe;
    // where the pupil panel docks, under the class criteria
    TVyxPanel* PanelElevesRecapitulatif;
    TVyxPanel* PanelAffStatDroit;
    TVyxPanel* PanelDomaineEtTitre;
    TVyxPanel* PanelDomaine;
    TObjetDomaine* DomaineRecapitulatif;
    TVyxPanel* PanelTitreEtChoixAffichageRecapitulatif;
    TVyxPanel* PanelTitreRecapitulatif;
    TVyxPanel* PanelChoixTypesRecapitulatif;
    TVyxPanel* PanelBoutonLigneColonne;
    TVyxPanel* PanelAffichageRecapitulatif;

    void FormCreate();
    void InitialiserSemaines();
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();
};

enum : int { kVueRecapitulatifAucune = 0, kVueRecapitulatifListe = 1 };

void InitialiserVuesRecapitulatif();
void AfficherRecapitulatifPunitionSanction(QWidget* hote);
void RetirerRecapitulatifPunitionSanction();
void ActualiserRecapitulatifPunitionSanction(bool reconstruire);
void DimensionnerRecapitulatifPunitionSanction();
void AfficherVueRecapitulatif(int vue, int32_t argument);
bool RecapitulatifAffiche();
// The page's form while it is docked, else null.
TFicheAffichageRecapitulatifPunitionSanction* FicheRecapitulatif();
// 0 none, 1 the recap screen; the screen sets it as it docks and leaves.
int VueRecapitulatifCourante();
void DefinirVueRecapitulatifCourante(int vue);

// The weeks of a period, counted from the grid's first Monday (week 1; 0 for a period that starts
// before it), and the period of a range of weeks, held inside the school year.
struct SemainesRecapitulatif {
    int32_t Premiere = 0, Derniere = 0;
};
SemainesRecapitulatif SemainesDePeriodeRecapitulatif(double debut, double fin);
void PeriodeDeSemainesRecapitulatif(int32_t premiere, int32_t derniere, double& debut, double& fin);

// ---- Added for the tests
// Puts other routines in view 1 and gives back those it held (out of range: nothing, empty back).
TVueCoquille RemplacerVueRecapitulatif(int vue, TVueCoquille routines);

void InitialiserPageRecapitulatifSanctions();
void FinaliserPageRecapitulatifSanctions();

// ---------------------------------------------------------------- the screen

class TFicheAffichageRecapPunitionSanction : public vcl::TForm {
public:
    explicit TFicheAffichageRecapPunitionSanction(QWidget* owner = nullptr);

    TVyxPanel* PanelAffichageRecapPunitionSanction;
    vcl::TLabel* LabelTitrePanelAffichageRecapPunitionSanction;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelTitreListe1;
    TVyxPanel* PanelChoix;
    TVyxPanel* PanelPeriode;
    TVyxPanel* PanelCBPunitionSanction;
    QComboBox* ComboChoixPunitionSanction;
    TVyxPanel* PanelComboClasse;
    QGroupBox* GroupBox1;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    TVyxPanel* PanelAffichageDesListes;
    TVyxPanel* PanelListePunition;
    TVyxSortedStringList* ListeRecapPunition;
    TVyxPanel* PanelTotalitePunition;
    TVyxPanel* PanelListeSanction;
    TVyxPanel* PanelTitreSanction;
    TVyxPanel* PanelChoixSanction;
    vcl::TLabel* LabelSanction;
    vcl::TLabel* LabelSanctionChoisi;
    TVyxSpeedButton* BtnSelectionSanction;
    TVyxSortedStringList* ListeRecapSanction;
    TVyxPanel* PanelTotaliteSanction;
    TVyxPanel* PanelChoixPunition;
    vcl::TLabel* LabelPunition;
    vcl::TLabel* LabelPunitionChoisi;
    TVyxSpeedButton* BtnSelectionPunition;

    // True while the form is being made: the kind combo's change is not the user's.
    bool EnCreation = false;

    void FormCreate();
    void Actualiser();
    void Dimensionner();
    void DeclarerColonnes();
    void ActualiserCriteres();
    void ActualiserTitres();
    void AppliquerGenre();
    void ComboChoixPunitionSanctionChange();
    void BtnSelectionClassesClick();
    void BtnSelectionPunitionClick();
    void BtnSelectionSanctionClick();
    void ListeSurTrierColonnes(bool punitions);
    // The lists' sorts, for the printouts that run without the view.
    void NoterTris() const;
    std::string TexteCellule(bool punitions, int colonne, int rangee) const;
};

void AfficherRecapPunitionSanction(QWidget* hote);
// Docked as page 11 of the pupil file: its own title bar with the nature filter and the general
// period chooser, the pupil of the resource selection.
void AfficherRecapPunitionSanctionFicheEleve(QWidget* hote);
bool RecapPunitionSanctionDansFicheEleve();
void RetirerRecapPunitionSanction();
void ActualiserRecapPunitionSanction();
void DimensionnerRecapPunitionSanction();
bool RecapPunitionSanctionAffichee();
TFicheAffichageRecapPunitionSanction* FicheRecapPunitionSanction();
// The kind from the rights: both 0, the punishments' alone 1, else 2.
uint8_t GenreRecapSelonDroits();

// The columns each list is sorted on ("1_P" and "1_S" at start-up); the printout reads them.
extern std::string ColonneTriPunitionsRecap, ColonneTriSanctionsRecap;

void InitialiserRecapPunitionSanction();
void FinaliserRecapPunitionSanction();

} // namespace tvl
