#pragma once
// The comparisons of identities that the pupils' imports make between a file and the base, and the
// cleaning of the other first names an import writes. Texts are 1252 as in the records.
#include <string>

namespace tvl {

// Each accented letter of the text to its base letter (the ligatures to their two letters, ß to
// "ss"); every other character kept as it is, so nothing turns into a question mark.
std::string ChaineEnAscii(const std::string& texte);
// The two texts differ once trimmed, taken through ChaineEnAscii and upper-cased.
bool ChainesDifferentes(const std::string& a, const std::string& b);
// The other first names an import writes beside `prenom`: an empty new one takes the old one; one
// equal to `prenom`, or found in it at its start or after a blank, is cleared.
void NettoyerAutresPrenoms(const std::string& prenom, const std::string& ancienSecond, const std::string& ancienTroisieme,
                           std::string& nouveauSecond, std::string& nouveauTroisieme);

} // namespace tvl
