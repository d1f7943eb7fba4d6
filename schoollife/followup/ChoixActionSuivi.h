#pragma once
// The two-list chooser of a follow-up action kind: the sending kinds above, the reception kinds below;
// the user clicks one kind and the caller writes it into the follow-up.
#include <cstdint>

class QWidget;

namespace tvl {

struct ActionSuiviChoisie {
    bool Reception = false; // picked in the receptions list
    uint32_t Action = 0;    // the action kind's record number; 0 in the receptions list: the "none" row
};

// Opens beside the anchor with the lists asked for, the current kind selected where it is listed.
// True when validated, the choice then filled; cancelled: false, the choice untouched.
bool ChoisirActionSuivi(QWidget* ancre, bool envois, bool receptions, uint32_t actionCourante, ActionSuiviChoisie& choix);

void InitialiserChoixActionSuivi();
void FinaliserChoixActionSuivi();

} // namespace tvl
