#pragma once
// The menu's commands on the rows selected in the follow-up list in front, by their display positions
// (from 1): settle the facts of the fact rows, change the sending or reception part of the action
// rows through the action entry dialog, delete the action rows. Each keeps, in the selection, only
// the rows it works on; a command that finds none does nothing.
#include <QWidget>
#include <cstdint>
#include <vector>

namespace tvl {

class TVyxSortedStringList;

// A selected row is a fact's own row (unsettled) / an action row (settled).
bool SelectionContientNonRegle(const std::vector<uint32_t>& positions);
bool SelectionContientRegle(const std::vector<uint32_t>& positions);

// The absences and lateness of the selected fact rows settled and their planned letters dropped; the
// caller rebuilds the rows. The number of facts settled.
uint32_t ReglerFaitsLignesSelectionnees(std::vector<uint32_t>& positions);

// The dialog opens beside the anchor with the values the selected action rows share; once validated,
// the chosen action, staff member, guardian and comment go to each of them whose fact is not settled
// (a follow-up sent with a letter keeps its sending action). True when the dialog was validated.
bool ModifierActionsLignesSelectionnees(bool envoi, std::vector<uint32_t>& positions, QWidget* ancre);

// Asks, then deletes the selected action rows' follow-ups and their rows; the selection emptied.
// The number deleted.
uint32_t SupprimerLignesSuivisSelectionnees(std::vector<uint32_t>& positions);

// A new row under each selected fact row whose fact is not a settled absence or lateness, the fact
// expanded; the new rows selected go through the creation of follow-up actions (CellulesSuivis.h).
// Created: the current view refreshed; otherwise the new rows go and the former selection comes back.
// Without a fitting row, the information that nothing can be created. True when created.
bool CreerSuivisLignesSelectionnees(TVyxSortedStringList* liste);

// The staff member of the sending or reception part of the selected action rows whose fact is not
// settled, chosen in guidance's staff chooser (none offered yet: nothing changes). The number changed.
uint32_t ModifierAgentLignesSelectionnees(bool envoi, std::vector<uint32_t>& positions, QWidget* ancre);

} // namespace tvl
