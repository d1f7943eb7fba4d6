#pragma once
// The punishment entry window: the request, the execution, the state of the punishments selected
// in the list that opened it, written to every one of them through the punishments table's
// mutators. One window for the program: hidden, docked in the calling list's host, or floating.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "schoollife/discipline/FicheSaisieDiscipline.h"
#include "schoollife/discipline/LignesPunitions.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QPushButton;
class QToolButton;
class QWidget;

namespace tvl {

// The list that opened the window.
enum ListeAppelantePunition : int {
    kListePunitionsEleves = 0,     // punishments of the selected pupils
    kListePunitionsProgrammees = 1, // scheduled detentions and community work
    kListePunitions = 2,            // the punishment list
};

// 0 hidden, 1 docked beside the list, 2 floating; shared by the punishment list and the scheduled
// list (the pupils' view always docks).
extern int ModeFicheSaisiePunition;

// What the window asks of the list that opened it after every change: repaint, and its current
// row (the reference row is copied back from it). Either may stay empty.
struct AppelantSaisiePunition {
    ListeAppelantePunition Liste = kListePunitionsEleves;
    std::function<void()> Repeindre;
    std::function<bool(LignePunition& ligne)> LigneCourante;
};

// Nothing when the window exists. Mode 1 docks the entry panel in `hote`.
void CreerFicheSaisiePunition(int mode, bool avecBoutonFermer, QWidget* hote, AppelantSaisiePunition appelant);
// Nothing unless the window exists: the reference row, the selection and its shared fields, then
// the layout (the entry panel stays hidden unless the natures are shared).
void AfficherSaisiePunitions(const LignePunition& ligne, const LongSet& selection, ChampsCommunsPunitions champs);
// Pending texts stored, the panel back in the window, the window left to the open forms.
void FermerFicheSaisiePunition();
void AppliquerModeFicheSaisiePunition(bool rafraichir);
bool FicheSaisiePunitionCreee();
// The entry panel (docked or not) while the window exists, else null: callers size their host
// from it and test its visibility.
QWidget* PanneauSaisiePunition();

void InitialiserFicheSaisiePunition();
void FinaliserFicheSaisiePunition();

// ---- The window itself (its controls, state and handlers) ------------------------------------

class TTexteRicheCorrige;

using TPanneauDatePunition = TPanneauDateSaisieDiscipline;

// The punishments' sections of the entry window both kinds share: the request, the execution, the
// state, each field written to every selected punishment and the calling list repainted.
class TFicheSaisiePunition : public TFicheSaisieDiscipline {
public:
    explicit TFicheSaisiePunition(QWidget* owner = nullptr);
    ~TFicheSaisiePunition() override;

    QWidget* PanelTitreSaisiePunition;

    QWidget* PanelNotification;
    QLabel* TitreNotification;
    QLabel* LabelDate;
    TPanneauDatePunition* DTDateDemande;
    QLabel* LabelDemandeur;
    QComboBox* CBFonctionDemandeur;
    QComboBox* CBDemandeur;
    QLabel* LabelDuree;
    QComboBox* CBDuree;
    QLabel* LabelMotif;
    QComboBox* CBMotif;
    QToolButton* BtnMotif;
    QToolButton* BtnElementDeDossier;
    QToolButton* BtnPublie;
    QCheckBox* chkbPublicationDossierDansEspaceParents;
    QWidget* PanelDureeExclusion;
    QLabel* LabelDureeExclusion;
    QComboBox* CBDureeExclusion;
    QLabel* LabelTache;
    TTexteRicheCorrige* EditCommentaireDemande;
    QLabel* LabelCirconstance;
    TTexteRicheCorrige* EditCirconstance;

    QWidget* PanelRealisation;
    QLabel* TitreRealisation;
    QLabel* LabelDateExecution;
    TPanneauDatePunition* DTDateExecution;
    QLabel* LabelHeure;
    QComboBox* CBHeure;
    QLabel* LabelLieu;
    QComboBox* CBLieu;
    QToolButton* BtnSalle;
    QLabel* LabelSurveillant;
    QComboBox* CBFonctionSurveillant;
    QComboBox* CBSurveillant;

    QWidget* PanelValidation;
    QLabel* TitreEtat;
    QCheckBox* RBEffectuee;    // tag 1
    QCheckBox* RBNonEffectuee; // tag 2
    TPanneauDatePunition* DTDateEffective;
    QLabel* LabelCommentaire;
    TTexteRicheCorrige* EditCommentaire;

    // The state the window keeps while it exists.
    LignePunition Ligne{};
    LongSet& Selection = Evenements;
    ChampsCommunsPunitions Champs = 0;
    double DateBasse = 0, DateHaute = 0;
    AppelantSaisiePunition Appelant;
    bool TachePendante = false, CommentairePendant = false, CirconstancePendante = false;
    // The record numbers behind the combo items (item 0 the blank one where there is one).
    std::vector<uint32_t> Fonctions, Demandeurs, Surveillants, Motifs, Lieux;

    void InitialiserCombos();
    void RemplirListes() override { InitialiserCombos(); }
    bool DepuisElevesSelectionnes() const override;
    bool DepuisListe() const override;
    void ApresEnvois() override;
    void RemplirComboHeures();
    void RemplirComboPersonnes(QComboBox* combo, uint32_t fonction, std::vector<uint32_t>& personnes);
    void RemplirComboDureeExclusion();
    void DefinirTitre();
    void CalculerBornesDates();
    void Disposer();

    void DTDateDemandeDblClick();
    void CBFonctionDemandeurChange();
    void CBDemandeurChange();
    void CBDureeChange();
    void CBHeureExclusionChange();
    void CBDureeExclusionChange();
    void CBMotifChange();
    void BtnMotifClick();
    void EditCirconstanceExit();
    void EditCommentaireDemandeExit();
    void ChkbPublicationClick();
    void DTDateExecutionDblClick();
    void CBHeureChange();
    void CBLieuChange();
    void BtnSalleClick();
    void CBFonctionSurveillantChange();
    void CBSurveillantChange();
    void EtatClick(QCheckBox* boite);
    void DTDateEffectiveDblClick();
    void EditCommentaireExit();
    void BtnFixerFicheClick();
    // Bound to no control: the staff chooser, its person made supervisor of each punishment.
    void BtnSurveillantClick();
    // Every pending text stored.
    void EnregistrerTextes();

protected:
    // The title bar's close button of the floating window docks the panel back, as Close does.
    void closeEvent(QCloseEvent* e) override;
};

// The window while it exists, else null.
TFicheSaisiePunition* FicheSaisiePunition();

// The places of the exclusion durations offered for the punishment: to the end of the pupil's
// course at its place, else to the start of his next course that day, else to the end of the day;
// at least 1.
int32_t PlacesDureeExclusionPunition(uint32_t punition);

} // namespace tvl
