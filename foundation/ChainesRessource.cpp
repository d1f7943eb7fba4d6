#include "foundation/ChainesRessource.h"

#include <vector>

namespace tvl {

namespace {
std::string TexteCompile(const ChaineRessource& chaine) { return chaine.Texte ? chaine.Texte : ""; }
} // namespace

TTraducteurRessource TraduireChaineRessource = TexteCompile;

std::string TexteRessource(const ChaineRessource& chaine) {
    return TraduireChaineRessource ? TraduireChaineRessource(chaine) : TexteCompile(chaine);
}

std::string FormaterTexte(std::string_view motif, std::initializer_list<ArgumentFormat> arguments) {
    const std::vector<ArgumentFormat> args(arguments);
    std::string sortie;
    std::size_t suivant = 0;
    std::size_t i = 0;
    while (i < motif.size()) {
        const char c = motif[i];
        if (c != '%') {
            sortie += c;
            ++i;
            continue;
        }
        if (i + 1 < motif.size() && motif[i + 1] == '%') {
            sortie += '%';
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = suivant;
        std::size_t k = j;
        while (k < motif.size() && motif[k] >= '0' && motif[k] <= '9') ++k;
        if (k > j && k - j <= 3 && k < motif.size() && motif[k] == ':') {
            index = 0;
            for (std::size_t p = j; p < k; ++p) index = index * 10 + static_cast<std::size_t>(motif[p] - '0');
            j = k + 1;
        }
        if (j >= motif.size() || (motif[j] != 's' && motif[j] != 'd')) {
            sortie += c;
            ++i;
            continue;
        }
        const char type = motif[j];
        bool fait = false;
        if (index < args.size()) {
            if (type == 's' && std::holds_alternative<std::string_view>(args[index])) {
                sortie += std::get<std::string_view>(args[index]);
                fait = true;
            } else if (type == 'd' && std::holds_alternative<int64_t>(args[index])) {
                sortie += std::to_string(std::get<int64_t>(args[index]));
                fait = true;
            }
        }
        if (!fait) sortie.append(motif.substr(i, j + 1 - i));
        suivant = index + 1;
        i = j + 1;
    }
    return sortie;
}

} // namespace tvl
