#pragma once
// The criteria panel of the absence recaps and statistics: a column of criteria that the host shows
// at its left for every view but the per-pupil recap. Each change goes at once into the criteria
// record of the view shown and makes the host compute the view again.
#include <array>
#include <cstdint>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QWidget;

namespace tvl {

class TVyxSpeedButton;
namespace vcl {
class TLabel;
}

// A whole number typed through a picture of digits ("99") and checked against a range when the
// entry ends. A refused key shows the error colours until the next accepted one; an entry that
// refused a key, or that ends outside the range, gives the previous value back.
class TChampNumeriqueCriteresAbsRet : public vcl::TCustomEdit {
public:
    explicit TChampNumeriqueCriteresAbsRet(QWidget* parent = nullptr);
    void DefinirMasque(int chiffres, uint32_t minimum, uint32_t maximum);
    uint32_t Valeur() const { return valeur_; }
    void DefinirValeur(uint32_t v);
    bool EnErreur() const { return erreur_; }

    void KeyPress(char& key) override;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    void DoExit() override;

private:
    void MontrerErreur(bool erreur);
    int chiffres_ = 2;
    uint32_t minimum_ = 0, maximum_ = 99, valeur_ = 0;
    bool erreur_ = false;
};

class TFicheCriteresSelectionAbsRet : public vcl::TForm {
public:
    explicit TFicheCriteresSelectionAbsRet(QWidget* owner = nullptr);
    ~TFicheCriteresSelectionAbsRet() override;

    TVyxPanel* PanelCriteresSelectionAbsRet; // docked into the host's PanelCriteresOuListe
    TVyxPanel* PanelChoixPourTaux;
    QComboBox* ComboChoixPourTaux;
    TVyxPanel* PanelCritereRA;               // the recap list moves it into the host's title strip
    QCheckBox* CBRA;

    TVyxPanel* PanelGroupeCriteres;          // holds the group, sized to its visible rows
    QGroupBox* GroupeCriteresSelectionAbsRet;
    TVyxPanel* PanelLignesCriteres;          // the group's rows, top-aligned
    TVyxPanel* PanelSelectionClasses;
    vcl::TLabel *LabelClasses, *LabelClassesChoisies;
    TVyxSpeedButton* BtnSelectionClasses;
    QCheckBox* CBCumulParClasse;
    TVyxPanel* PanelSelectionRegime;
    vcl::TLabel *LabelRegime, *LabelRegimesChoisis;
    TVyxSpeedButton* BtnSelectionQualite;
    TVyxPanel* PanelSelectionChoix;
    vcl::TLabel *LabelChoix, *LabelChoixChoisis;
    TVyxSpeedButton* BtnSelectionChoix;
    TVyxPanel* PanelSelectionMotifsAbsences;
    vcl::TLabel *LabelMotifsAbsence, *LabelMotifsAbsencesChoisis;
    TVyxSpeedButton* BtnSelectionMotifsAbsence;
    TVyxPanel* PanelSelectionMinimumAbsence;
    QCheckBox* CheckBoxDuree;
    vcl::TLabel *LabelUniquementSuperieures1, *LabelUniquementSuperieures2, *LabelUniquementSuperieures3;
    TChampNumeriqueCriteresAbsRet* MinimumPrisEnCompte;
    TVyxPanel* PanelSelectionMinimumAbsenceEleve;
    QCheckBox* CheckBoxNombre;
    vcl::TLabel *LabelUniquementEleves1, *LabelUniquementEleves2, *LabelEstSuperieureEleves, *LabelUniquementEleves3;
    TChampNumeriqueCriteresAbsRet* MinimumAbsence;
    TVyxPanel* PanelSelectionMotifsRetards;
    vcl::TLabel *LabelMotifsRetard, *LabelMotifsRetardsChoisis;
    TVyxSpeedButton* BtnSelectionMotifsRetard;
    TVyxPanel* PanelDureeRetard;
    QCheckBox* CBDureeRetard;
    vcl::TLabel* LabelDureeRetard;
    TChampNumeriqueCriteresAbsRet* OVCDureeRetard;

    TVyxPanel* PanelCriteresAffichageAbsence;
    QGroupBox* GroupeCriteresAffichageAbsence;
    QComboBox* ComboChoixStatut;
    TVyxPanel *PanelCouleurClaire, *PanelCouleurFoncee;
    vcl::TLabel *LabelCouleurClaire, *LabelCouleurFoncee;
    TVyxPanel* PanelChoixComptabilisation;   // the recap list moves it into the host's counting panel
    QComboBox* ComboChoixComptabilisation;
    TVyxPanel* PanelBtnAffichageLigneColonne;
    TVyxSpeedButton* BtnAffichageLigneColonne;
    TVyxPanel* PanelChoixGenreFiliere;
    QComboBox* ComboChoixGenreFiliere;
    TVyxPanel* PanelLegendeTableau;
    QGroupBox* GroupeLegendeTableau;

    // The handlers; each writes into CriteresCourants.
    void FormCreate();
    void FormClose();
    void CheckBoxDureeClick();
    void CheckBoxNombreClick();
    void CBDureeRetardClick();
    void CBCumulParClasseClick();
    void CBRAClick();
    void ComboChoixGenreFiliereChange();
    void ComboChoixComptabilisationChange();
    void ComboChoixStatutChange();
    void ComboChoixPourTauxChange();
    void BtnAffichageLigneColonneClick();
    void BtnSelectionClick(int tag);
    void MinimumPrisEnCompteExit();
    void MinimumAbsenceExit();
    void OVCDureeRetardExit();

    void AfficherUniteMinimums();
    void AfficherLegendeStatut();
    void AfficherBoutonLigneColonne();
    void AfficherLibelleChoix();
    void AjusterHauteurCriteres();

    // The view the panel was filled for.
    uint8_t Vue() const { return vue_; }
    // The counting combo offers course hours (the item index is then the counting mode).
    bool OffreHeuresCours() const { return offreHeuresCours_; }

private:
    void AppliquerLignesDeLaVue();
    void OrdonnerLignes();
    // The group's rows in their order from the top.
    std::array<TVyxPanel*, 8> LignesDuGroupe() const;
    void MontrerLigneClasseOuChoix();
    void SuivreModeDansLaListe();
    int IndexComptabilisation(uint8_t mode) const;
    uint8_t vue_ = 0;
    bool offreHeuresCours_ = true;
};

// The record of the view whose panel exists; null once the panel's form is closed.
extern CriteresRecapAbsRet* CriteresCourants;
// The panel is filling its controls: the handlers write the record but do not make the host refresh.
extern bool RemplissageCriteresEnCours;

// The panel of the current host view docked into the host's criteria column (its form created, the
// one left among the open forms freed), and given back (its form among the open forms). Null while
// no panel is docked.
void AfficherCriteresSelectionAbsRet(QWidget* hote);
void RetirerCriteresSelectionAbsRet();
TFicheCriteresSelectionAbsRet* FicheCriteresSelectionAbsRet();

// The selection summaries of the set rows, at each refresh of a recap view (2, 3 or 4).
void AfficherSelectionsCriteresRecap(uint8_t vue);

void InitialiserCriteresSelectionAbsRet();
void FinaliserCriteresSelectionAbsRet();

} // namespace tvl
