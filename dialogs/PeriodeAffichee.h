#pragma once
// Le libellé que montre le choix de période, que les impressions reprennent sans lire le choix.
#include <string>

namespace tvl {

// Le texte de la période que montre le choix de période ; False sans le choix (le texte est laissé).
bool LireTextePeriodeAffichee(std::string& texte);

} // namespace tvl
