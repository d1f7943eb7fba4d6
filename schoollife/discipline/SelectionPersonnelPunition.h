#pragma once
// The chooser of a person of the school named by a punishment (a detention's supervisor): the staff
// functions on the left, the chosen function's members on the right. The teachers are one more
// function, the one named like the teachers' group; the inspectors' function is never offered. The
// two lists are also docked, without the buttons, into a host panel of the settings dialog.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheSelectionAgent : public vcl::TForm {
public:
    explicit TFicheSelectionAgent(QWidget* owner = nullptr);
    ~TFicheSelectionAgent() override;

    TVyxPanel* PanelFondListe;
    TVyxPanel* PanelTitreCategorie;
    TVyxPanel* PanelTitreAgents;
    TVyxSortedStringList* ListeFonctionAgent;
    TVyxSortedStringList* ListeAgent;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

    // The function row selected on the left (0: the "none" row) and the person selected on the
    // right (0 until one is): a teacher when the function is the teachers', else a staff member.
    uint32_t FonctionChoisie = 0;
    uint32_t PersonneChoisie = 0;
    bool Ancree = false;

    // The rows of both lists: record numbers, the "none" function row first (0).
    std::vector<uint32_t> Fonctions, Personnes;
    bool FonctionProfesseurs() const;

    void ConstruireListes();
    void ActualiserListeAgents();
    void ListeFonctionAgentSurSelection();
    void ListeAgentSurSelection();
    void SelectionnerFonction(uint32_t fonction);
    void SelectionnerPersonne(uint32_t personne);
};

extern TFicheSelectionAgent* FicheSelectionAgent;

// Opens the dialog with both values preselected; True when the user validated, both variables then
// hold the chosen function and person (the person may be 0); False leaves them as they were.
bool ChoisirFonctionOuAgent(uint32_t& fonction, uint32_t& personne);
// Docks the two lists into the host, the "none" row chosen; undocking gives them back to the form.
void AfficherPanelSelectionAgent(QWidget* hote);
void RetirerPanelSelectionAgent();

void FinaliserSelectionPersonnelPunition();

} // namespace tvl
