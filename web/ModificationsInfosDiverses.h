#pragma once
// The dialog that edits the message, the question title, the period and the audience of the item
// selected in the news list, written only when the user validates.
#include <string>

namespace tvl {

// 1 validated, 2 cancelled.
int ModifierInformationDiverse(const std::string& titre);

void FinaliserModificationsInfosDiverses();

} // namespace tvl
