#pragma once
// The SMS sent over a period, the third page of the communication view: every SMS with its date,
// recipient, template or text, number, state and cost, optionally grouped by month, by group of
// recipients and by recipient with counts and costs; the states still waiting asked of the SMS
// service; SMS records deleted. The rows are the screen's own, rebuilt from the sent-SMS table.
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace tvl {

class TVyxSortedStringList;
class TVyxSpeedButton;

// Levels of the rows: 1 month, 2 group of recipients, 3 recipient, 4 SMS.
constexpr int32_t kNiveauMoisSMS = 1, kNiveauGroupeSMS = 2, kNiveauDestinataireSMS = 3, kNiveauSMS = 4;

struct LigneSMSEnvoye {
    uint32_t SMS = 0; // record number in the sent-SMS table, 0 for a group row
    int32_t Niveau = kNiveauSMS;
    double Date = 0;
    std::string Classe, Destinataire, Modele, Destination, Etat;
    uint8_t Erreur = 0;
    int32_t Nombre = 0;
    double Cout = 0;
    int32_t Cles[4] = {0, 0, 0, 0};
    uint8_t Visible = 1, Deplie = 1;
};

// The level mode: 0 SMS rows only, 1 to 4 a tree down to that level; kept for the run.
extern int NiveauAffichageSMS;
// The sort column's name, "DateEnvoi" at start.
extern std::string TriColonneSMS;

// The container's routines.
void AfficherSMSEnvoyes(QWidget* hote);
void MasquerSMSEnvoyes();
void DisposerSMSEnvoyes();
void ActualiserSMSEnvoyes();
int32_t NombreLignesVisiblesSMS();
// The states of the SMS still waiting, asked of the service (the update button).
void MettreAJourEtatSMS();

// The screen's rows in the list's order (every row, visible or not), the visible ones as the list
// shows them, and what the title and the total count.
const std::vector<LigneSMSEnvoye>& LignesSMSEnvoyes();
std::vector<const LigneSMSEnvoye*> LignesVisiblesSMS();
int32_t NombreSMSPeriode();
double CoutSMSPeriode();
bool SMSEnvoyesAffiches();

// The level buttons and the list's other controls while the screen is shown, else null.
struct ControlesSMSEnvoyes {
    TVyxSortedStringList* ListeSMS = nullptr;
    QLabel* PanelTitre = nullptr;
    QLabel* LabelCoutTotal = nullptr;
    QLabel* LabelMAJ = nullptr;
    QWidget* PanelTotal = nullptr;
    QWidget* BtnSupprimerSMS = nullptr;
    QWidget* BtnMAJEtatSMS = nullptr;
    TVyxSpeedButton* BtnStatNiv[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};
ControlesSMSEnvoyes ControlesEcranSMSEnvoyes();
// Selects the list lines (from 1, under the fixed row) and deletes their SMS after the question.
void SupprimerSMSSelectionnes();
// The level mode applied (the level buttons' click).
void AppliquerNiveauSMS(int niveau);
// The expansion of the first selected row inverted (the list's double click in tree mode).
void DeplierLigneSMS();

void InitialiserEcranSMSEnvoyes();
void FinaliserEcranSMSEnvoyes();

} // namespace tvl
