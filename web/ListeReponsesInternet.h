#pragma once
// The answer lists of the information items' questions, edited all at once on working copies and
// written when the user validates; the selected list then goes to the current item. A list that
// another item uses cannot change.
#include <functional>
#include <string>

namespace tvl {

// The modal result: 1 validated, 2 cancelled (at once without a preparation).
int ChoisirListeReponses(const std::string& titre, std::function<void()> fermeture, std::function<void()> preparation);
// The dialog for the item selected in the news list, its working copies built and its list chosen;
// on validation the list goes to the item through the entry panel. True when validated.
bool ChoisirListeReponsesInfoDiverse(const std::string& titre, const std::string& commentaire);

void FinaliserListeReponsesInternet();

} // namespace tvl
