#pragma once
// The criteria panel of the absence mail-merge screen: which kinds, pupils, absences and lateness
// become rows. It edits settings held outside the screen (the kinds, the pupil criteria and the two
// letters' criteria records of the school-life state), each change followed by the host's refresh,
// after which every control shows the stored values again. Nothing is saved with the base.
#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace tvl {

class TVyxPanel;
class TVyxSpeedButton;
struct CriteresCourrier;
namespace vcl {
class TLabel;
}

class TVoletCriteresPublipostage : public QWidget {
public:
    explicit TVoletCriteresPublipostage(QWidget* parent = nullptr);

    // Set by the host. ActualiserListe rebuilds the rows (by default the program's fill); the panel
    // puts the criteria back into its controls after it. Redimensionner lays the lists out again.
    std::function<void()> ActualiserListe;
    std::function<void()> Redimensionner;
    // The handlers that change the rows do nothing while the host's events are off (a fill running).
    bool EvenementsActifs = true;
    bool ParametresMasques = false;

    // The host's refresh, then the controls from the stored criteria.
    void ActualiserListePublipostage();
    void ActualiserVisibiliteCriteres();
    // The kinds into the six kind boxes, then every block from the stored criteria.
    void ActualiserChoixGenres();
    void ActualiserFiltreSurLesEleves();
    void ActualiserFiltreEleveAbsent();
    void ActualiserFiltreEleveEnRetard();
    void RemplirCBCritereEleveAbsRet();

    // Handlers.
    void CBAvecCritereAbsenceOuRetardClick(QCheckBox* emetteur, int tag);
    void RBTousElevesClick();
    void RdBtnChoixSourceExtractionEleveClick(int tag);
    void BtnSelectionEleveClick();
    void BtnSelectionRegimeClick();
    void CheckBoxMineurClick();
    void CBAvecCritereEleveAbsRetClick();
    void CBCritereEleveAbsRetChange();
    void RBTousAbsenceClick();
    void CheckBoxDureeClick();
    void ComboBoxUniteDureeChange();
    // 0 admissible, 1 health, 2 outside the school; oui: the "OUI" box of the pair.
    void CheckBoxOuiNonMouseUp(int paire, bool oui);
    void BtnMotifAbsencesClick();
    void CBNombreCourrierAbsenceMouseUp();
    void CBSeulCourrierAbsenceAvecReponseMouseUp();
    void RBTousRetardClick();
    void BtnMotifRetardClick();
    void CBNombreCourrierRetardMouseUp();
    void CBSeulCourrierRetardAvecReponseMouseUp();
    void CBUniquementAbsencesNonRegleesMouseUp();
    void CBUniquementEnvoisUrgentsMouseUp();
    // The in-place entry over one of the four number panels.
    void PanelNombreClick(TVyxPanel* panneau);
    // Mode 4's kind of event: the kind chosen by its label, the kinds shown from it.
    void ComboBoxAbsenceChange();
    // The period chooser's new period, into both records.
    void ModificationFiltrePeriodeEleveAbsent(double debut, double fin);

    // The kinds bar and the block titles' kinds boxes (tags 1 absences, 2 lateness, 3 meals).
    TVyxPanel* PanelChoixAbsenceOuRetard;
    QCheckBox *CbAfficherAbsences, *CBAfficherRetards, *CBAfficherAbsencesRepas;
    QCheckBox *CBAfficherAbsencesCritere, *CBAfficherRetardsCritere, *CBAfficherAbsencesRepasCritere;
    TVyxPanel* PanelCritere;
    TVyxPanel* PanelPeriode; // where the host docks the period chooser
    TVyxSpeedButton* BtnAffichageParametres;
    QComboBox* ComboBoxAbsence; // mode 4 only; the host may place it beside its class choice

    // Pupils.
    TVyxPanel* PanelSousCritereEleve;
    QRadioButton *RBTousEleves, *RBSelonCriteresEleve;
    TVyxPanel *PanelCritereEleve2, *PanelCritereEleve3;
    QRadioButton *RdBtnClasse, *RdBtnGroupe, *RdBtnNiveau;
    vcl::TLabel *LabelNClasse, *LabelNGroupe, *LabelNNiveau;
    TVyxSpeedButton* BtnSelectionEleve;
    vcl::TLabel *LabelRegime, *LabelNRegime;
    TVyxSpeedButton* BtnSelectionRegime;
    QCheckBox* CheckBoxMineur;
    QCheckBox* CBAvecCritereEleveAbsRet;
    TVyxPanel* PanelCritereEleveAbsRet;
    QComboBox* CBCritereEleveAbsRet;

    // Absences.
    TVyxPanel *PanelCritereAbsEtRet, *PanelCritereAbsence, *PanelAfficherAbsencesCritere;
    QRadioButton *RBTousAbsence, *RBSelonCriteresAbsence;
    TVyxPanel *CritereSelMotifAbs1, *CritereSelectioAbsenceCourrier;
    QCheckBox* CheckBoxDuree;
    QComboBox* ComboBoxUniteDuree;
    vcl::TLabel* LabelSuperieur;
    TVyxPanel* PanelDureeAbsence;
    TVyxSpeedButton* BtnMotifAbsences;
    vcl::TLabel *LabelMotifAbsence, *LabelNExtraitAbsence;
    vcl::TLabel *LabelRecevable, *LabelSante, *LabelHorsEtab;
    QCheckBox *CheckBoxOuiRecevable, *CheckBoxNonRecevable, *CheckBoxOuiSante, *CheckBoxNonSante, *CheckBoxOuiHorsEtab,
        *CheckBoxNonHorsEtab;
    QCheckBox* CBNombreCourrierAbsence;
    TVyxPanel* PanelNombreCourrierAbsence;
    vcl::TLabel* LabelCourrier;
    QCheckBox* CBSeulCourrierAbsenceAvecReponse;

    // Meals' block title (its kinds box is above).
    TVyxPanel* PanelAfficherAbsenceRepasCritere;

    // Lateness.
    TVyxPanel *PanelCritereRetard, *PanelAfficherRetardsCritere;
    QRadioButton *RBTousRetard, *RBSelonCriteresRetard;
    TVyxSpeedButton* BtnMotifRetard;
    vcl::TLabel *LabelMotifRetard, *LabelNExtraitRetard;
    TVyxPanel* PanelCritereCourrierRetard;
    QCheckBox* CBNombreCourrierRetard;
    TVyxPanel* PanelNombreCourrierRetard;
    vcl::TLabel* LabelCourrierRetard;
    QCheckBox* CBSeulCourrierRetardAvecReponse;

    // Bottom.
    TVyxPanel *PanelBas, *PanelBoutonsBas;
    QCheckBox *CBUniquementAbsencesNonReglees, *CBUniquementEnvoisUrgents;
    vcl::TLabel* LabelUniquementEnvoiUrgent;

private:
    void ActualiserAccesComposantsCriteresAbsence();
    void ActualiserAccesComposantsCriteresRetard();
    void PoserCourriers(const CriteresCourrier& c, bool acces, QCheckBox* cb, TVyxPanel* panneau, vcl::TLabel* libelle,
                        QCheckBox* sansReponse);
    void ChoisirMotifs(bool absences);
    void ChoisirPourEleves(int liste);
    void Rafraichir();
    bool remplissage_ = false;
};

// The captions of the counters: what the panel shows for n chosen among a total.
std::string TexteCompteurCriteres(uint32_t n, uint32_t total, const std::string& tous, const std::string& aucun,
                                  const std::string& un);
// Kinds from the absence-kind choice (0 absences and lateness gives 7); others leave it.
uint8_t GenresDuChoixPublipostage(int choix, uint8_t genres);
// The stored form of a yes/no pair's byte after a click on one of its boxes (bit 1 yes, bit 2 no).
uint8_t BasculerOuiNonCriteres(uint8_t valeur, bool oui);

} // namespace tvl
