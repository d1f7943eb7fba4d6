/*
 * Rewrites line endings by chained replacements, using a lone LF as the common form from which the
 * other modes are produced, except CR, which is reached directly.
 */
#include "foundation/RetourChariot.h"

#include <string_view>

namespace tvl {

namespace {
// quoi must not be empty, or i would never advance. The search resumes after each match, so
// inserted text is not scanned again.
std::string Remplacer(std::string_view s, std::string_view quoi, std::string_view par) {
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (true) {
        const std::size_t p = s.find(quoi, i);
        if (p == std::string_view::npos) break;
        r.append(s.substr(i, p - i)).append(par);
        i = p + quoi.size();
    }
    r.append(s.substr(i));
    return r;
}
} // namespace

void ConvertirFinsDeLigne(const std::string& texte, uint8_t mode, std::string& resultat) {
    if (mode == 2) {
        // The pair goes first; otherwise CR LF would become two CRs.
        resultat = Remplacer(Remplacer(texte, "\r\n", "\r"), "\n", "\r");
        return;
    }
    if (mode > 4) {
        resultat = texte;
        return;
    }
    const std::string lf = Remplacer(Remplacer(texte, "\r\n", "\n"), "\r", "\n");
    switch (mode) {
    case 0: resultat = Remplacer(lf, "\n", "\r\n"); break;
    case 3: resultat = Remplacer(lf, "\n", "<BR/>"); break;
    case 4: resultat = Remplacer(lf, "\n", "\\n"); break;
    default: resultat = lf; break;
    }
}

} // namespace tvl
