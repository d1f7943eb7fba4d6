#pragma once
// An appraisal cut into the lines of a list's text column: each paragraph on lines of its own, the
// words kept whole, the empty lines at the end dropped.
#include <string>
#include <vector>

class QFontMetrics;

namespace tvl {

std::vector<std::string> CouperTexteEnLignesColonne(const QFontMetrics& police, int largeur, const std::string& texte);

} // namespace tvl
