#pragma once
// The follow-up action entry dialog: how the school reached a family (a sending action) or how the
// family answered (a reception action), the staff member in charge (never an inspector), the pupil's
// guardian concerned and a comment. It opens beside the control it serves, on its left near the
// screen's right edge, and hands the choice back to the caller, which writes the follow-ups.
#include <QRect>
#include <QSize>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

struct DemandeActionSuivi {
    QWidget* Ancre = nullptr;        // the window opens beside it; none: centred
    bool Envoi = true;               // the lists shown
    bool Reception = true;
    std::string Interlocuteur;       // preselected guardian text
    uint32_t Agent = 0;              // preselected; 0: the connected user's staff member
    uint32_t Action = 0;             // preselected in its list
    bool ChoixObligatoire = false;   // Validate waits for an action other than "none"
    bool AvecResponsables = false;   // the pupil's guardians shown
    uint32_t Eleve = 0;              // whose guardians
};

struct ChoixActionSuivi {
    bool AvecAction = false;         // a row is selected in one of the action lists
    bool Reception = false;          // it is the reception list's
    uint32_t Action = 0;             // 0: the reception list's "none" row
    uint32_t Agent = 0;
    std::string Interlocuteur;       // at most 20 characters; empty without guardians
    std::string Commentaire;         // at most 50 characters
};

class TFicheSaisieActionDeSuivi : public vcl::TForm {
public:
    explicit TFicheSaisieActionDeSuivi(QWidget* owner = nullptr);
    ~TFicheSaisieActionDeSuivi() override;

    TVyxPanel* PanelActions;
    TVyxPanel* PanelTitreActions;
    TVyxPanel* PanelListeEnvoi;
    TVyxPanel* PanelTitreEnvoi;
    TVyxPanel* PanelModifierEnvoi;
    TVyxSortedStringList* ListeEnvoi;
    TVyxPanel* PanelListeReception;
    TVyxPanel* PanelTitreReception;
    TVyxPanel* PanelModifierReception;
    TVyxSortedStringList* ListeReception;
    TVyxPanel* PanelResponsables;
    TVyxPanel* PanelTitreResponsables;
    TVyxPanel* PanelListeResponsableAdministratif;
    TVyxPanel* PanelTitreResponsableAdministratif;
    TVyxSortedStringList* ListeResponsableAdministratif;
    TVyxPanel* PanelListeResponsableEleve;
    TVyxPanel* PanelTitreResponsableEleve;
    TVyxSortedStringList* ListeResponsableEleve;
    TVyxPanel* PanelBas;
    TVyxPanel* PanelTitreCommentaire;
    vcl::TCustomEdit* Commentaire;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonAnnuler;
    vcl::TButton* BoutonValider;

    // The rows of the four lists: action and staff record numbers (the reception list's first row 0,
    // "none"), the guardians' texts ("Autre" first).
    std::vector<uint32_t> ActionsEnvoi, ActionsReception, Agents;
    std::vector<std::string> Responsables;
    // The choice being made: an action record (-1 none chosen), a staff row and a guardian row (0 none).
    int64_t ActionChoisie = -1;
    int AgentChoisi = 0, ResponsableChoisi = 0;
    bool ChoixObligatoire = false;
    bool EditionResponsable = false;

    void Remplir(const DemandeActionSuivi& demande);
    // The two action lists read again, as after the editor of the action kinds: no action chosen.
    void RemplirActions();
    // Guidance's editor of the sending or reception kinds, when it offers one ("Modifier" shown).
    void ModifierListeActions(bool envoi);
    void Montrer(bool envoi, bool reception, bool responsables);
    void CalculTailleFenetre();
    void ListeActionsSurSelection(bool reception);
    void ListeAgentsSurSelection();
    void ListeResponsablesSurSelection();
    void EditerResponsable(int ligne);
    ChoixActionSuivi Choix() const;

protected:
    bool event(QEvent* e) override;

private:
    // Active since shown: only then does losing the activation cancel.
    bool actif_ = false;
    bool edition_ = false;
};

extern TFicheSaisieActionDeSuivi* FicheSaisieActionDeSuivi;

// An action kind's cell in a list: its picture (or its code) in column 0, its label in column 1; the
// built-in kinds on grey, receptions in blue; action 0 is the "none" row, grey, aucune as its label.
void DessinerCelluleActionSuivi(TVyxCustomList* liste, int colonne, vcl::TRect& r, TListVyxDrawState etat, uint32_t action,
                                const std::string& aucune);

// The two columns of an action kind list over actions (DessinerCelluleActionSuivi's), cleAucune the
// key of the "none" row's label.
void AjouterColonnesActionSuivi(TVyxStringList* liste, const std::vector<uint32_t>* actions, const char* cleAucune);
// The action kinds in their displayed order (by sending flag, then their own order), split by that
// flag; the receptions headed by 0, the "none" row, when avecAucune.
void LireActionsDeSuivi(std::vector<uint32_t>& envois, std::vector<uint32_t>& receptions, bool avecAucune);
// A borderless panel of the two action dialogs, with its bold title when it has one.
TVyxPanel* PanneauActionSuivi(QWidget* parent, const char* nom, const std::string& titre = {});
// Their Cancel and Validate buttons, named and captioned, in that panel.
void CreerBoutonsActionSuivi(TVyxPanel* panneau, vcl::TButton*& annuler, vcl::TButton*& valider);

// Where the window of that size goes for an anchor (its rectangle on the screen) within the screen's
// available area: 12 pixels above the anchor's top, at 225 pixels from its left, on the left of that
// point when the right side would pass the screen's edge; centred on an axis where it does not fit.
QPoint PlacerSaisieActionSuivi(const QRect& ancre, const QSize& taille, const QRect& ecran);

// True when the user validated, the choice then filled.
bool SaisirActionDeSuivi(const DemandeActionSuivi& demande, ChoixActionSuivi& choix);

void FinaliserSaisieActionSuivi();

} // namespace tvl
