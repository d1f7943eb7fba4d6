#pragma once
// The letter and SMS columns of the pupil absence grid's list, which the list declares and this unit
// fills: the template and due date of the letter to send, the letter sent at once through the
// mail-merge launch on a one-row table, the SMS template and the SMS sent at once to the guardians
// who accept them (only with a template: the editor of an SMS without one is not there). A column
// whose letter or SMS already went (a follow-up records it) is greyed and no longer reacts.
#include <cstdint>

namespace tvl {

struct LigneEvenementEleve;

// The row's absence or lateness has a follow-up with a letter other than the internship masters'.
bool LigneAbsRetASuiviCourrier(const LigneEvenementEleve& ligne);
// The row's absence or lateness has a follow-up of an SMS sent with its template.
bool LigneAbsRetASuiviParSMS(const LigneEvenementEleve& ligne);

void InitialiserEnvoisListeAbsRet();
void FinaliserEnvoisListeAbsRet();

} // namespace tvl
