#pragma once
// The sanction entry window: the decision, the reason, the duration and the period, the decider,
// the publication and the comment of the sanctions selected on the screen that opened it, each
// change written to every one of them through the sanctions table's mutators and orders. One
// window for the program: hidden, docked in the calling screen's host, or floating.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "schoollife/discipline/FicheSaisieDiscipline.h"
#include "schoollife/discipline/LignesSanctions.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace tvl {

// The screen that opened the window.
enum EcranAppelantSanction : int {
    kEcranSanctionsEleves = 0, // sanctions of the selected pupils: always docked
    kEcranListeSanctions = 1,  // the sanction list: its own button chooses the mode
};

// 0 or 1 docked, 2 floating (0 on the sanction list: not shown).
extern int ModeFenetreSanction;

// What the window asks of the screen after every change, and when it closes or changes mode.
// `Recharger` rebuilds and selects the rows of the sanctions given, recomputes their shared fields
// and calls ChargerSaisieSanction; left empty, the window refreshes their rows itself. Any may be
// empty.
struct AppelantSaisieSanction {
    EcranAppelantSanction Ecran = kEcranSanctionsEleves;
    std::function<void(const LongSet& sanctions)> Recharger;
    std::function<void()> Redimensionner;
};

// Nothing when the window is open. Mode 1 docks the entry panel in `hote`.
void OuvrirSaisieSanction(int mode, bool avecBoutonFermer, QWidget* hote, AppelantSaisieSanction appelant);
// Nothing unless the window is open: the first selected sanction's row, the selection and its
// shared fields, then the values shown (the entry panel stays hidden unless the nature is shared).
void ChargerSaisieSanction(const LigneSanction& ligne, const LongSet& selection, ChampsCommunsSanctions champs);
void AppliquerModeSaisieSanction(bool rafraichir);
// The pending comment stored, the panel back in the window, the window left to the open forms.
void FermerSaisieSanction();
// The screen (or the window itself) refreshes the rows being edited and loads the window again.
void ActualiserEcranSanctions();
bool FenetreSanctionOuverte();
// The entry panel (docked or not) while the window is open, else null.
QWidget* PanneauSaisieSanction();

// A typed duration: digits and one decimal separator (the user's, or a full stop), read as a
// number of units; 0 when empty or unreadable; at most 365.
double LireDureeSaisieSanction(const std::string& texte);
// The character may be typed in the duration box (digits, the separators, and the editing keys).
bool CaractereDureeSaisieSanction(char c);
// A proposed duration (twice the number of units) as the box lists it: "0,5", "1", "2,5".
std::string TexteDureeProposeeSanction(uint32_t doubleDuree);
// The proposed durations, each twice the number of units, sorted; those typed or loaded join them
// for the rest of the run.
extern std::vector<uint32_t> DureesProposeesSanction;

void InitialiserFicheSaisieSanction();
void FinaliserFicheSaisieSanction();

// ---- The window itself (its controls, state and handlers) ------------------------------------

class TTexteRicheCorrige;

using TPanneauDateSanction = TPanneauDateSaisieDiscipline;

// The sanctions' sections of the entry window both kinds share: the decision, the duration and the
// period, the decider, the publication and the comment, each change written to every selected
// sanction and the calling screen reloaded.
class TFicheSaisieSanction : public TFicheSaisieDiscipline {
public:
    explicit TFicheSaisieSanction(QWidget* owner = nullptr);
    ~TFicheSaisieSanction() override;

    QWidget* PanelTitreSaisieSanction;
    QWidget* PanelSanction;

    QWidget* PanelBase;
    QLabel* PuceTitreNotification;
    QLabel* LabelDate;
    TPanneauDateSanction* DTDateDemande;
    QLabel* LabelMotif;
    QComboBox* ComboObjet;
    QToolButton* BtnMotif;
    QToolButton* BtnPublie;

    QWidget* PanelDuree;
    QLabel* LabelDuree;
    QComboBox* CBDuree; // editable
    QComboBox* CBTypeDuree;

    QWidget* PanelPeriode;
    QLabel* LabelPeriode;
    TPanneauDateSanction* DTSanctionDebut;
    QLabel* LabelNombreJoursOuvres;
    QWidget* PanelFinPeriode;
    QWidget* PanelRBMAM;
    QRadioButton* RBMatin; // tag 0
    QRadioButton* RBAprem; // tag 1
    QWidget* PanelAu;
    QLabel* LabelAu;
    QWidget* PanelCBDateFin;
    TPanneauDateSanction* DTSanctionFin;

    QWidget* PanelDecideur;
    QLabel* LabelDecideur;
    QComboBox* CBDecideur;
    QToolButton* BtnDecideur;

    QCheckBox* chkbPublicationDossierDansEspaceParents;

    QWidget* PanelValidation;
    QLabel* LabelCommentaire;
    TTexteRicheCorrige* EditCommentaire;

    // The state the window keeps while it is open.
    LigneSanction LigneSanctionSaisie{};
    ChampsCommunsSanctions ValeursCommunes = 0;
    LongSet& SanctionsEnSaisie = Evenements;
    double DebutAutorise = 0, FinAutorisee = 0;
    float DureeSaisie = 0;
    AppelantSaisieSanction Appelant;
    bool CommentaireModifie = false, SaisieDureeEnCours = false, ChargementPublication = false;

    // The record numbers behind the combo items (item 0 of the deciders the blank one).
    std::vector<uint32_t> Objets, Decideurs;

    void RemplirListes() override;
    bool DepuisElevesSelectionnes() const override { return Appelant.Ecran == kEcranSanctionsEleves; }
    bool DepuisListe() const override { return Appelant.Ecran == kEcranListeSanctions; }
    void ApresEnvois() override { ActualiserEcranSanctions(); }
    void RemplirDurees();
    void DefinirTitre();
    void CalculerBornes();
    void MontrerValeurs();
    void AppliquerVisibiliteDuree();
    void Empiler();
    // The end implied by the current sanction's duration (the sanctions table's cursor) from `debut`.
    double CalculerFinSanction(double debut) const;

    void DTDateDemandeDblClick();
    void DTSanctionDebutDblClick();
    void DTSanctionFinDblClick();
    void RBMatinAMClick(int tag);
    void ComboObjetChange();
    void BtnMotifClick();
    void CBDecideurChange();
    void BtnDecideurClick();
    void ValiderDureeSaisie();
    void CBTypeDureeChange();
    void ChkbPublicationClick();
    void EditCommentaireExit();
    void BtnFixerFicheClick();
};

// The window while it is open, else null.
TFicheSaisieSanction* FicheSaisieSanction();

} // namespace tvl
