#include "controls/QzEcrireTexte.h"

#include "controls/VclDessin.h"

namespace tvl {

void TQzEcrireTexte::EcrireTexte(vcl::TCanvas& canvas, const vcl::TRect& rectangle, uint16_t format, const std::string& texte) {
    DessinerTexteFormate(canvas, rectangle, texte, format);
}

void TQzEcrireTexte::TronquerTexte(std::string& texte, const vcl::TCanvas* canvas, const std::string& suffixe, int largeurMaximale) {
    if (texte.empty() || !canvas) return;
    if (largeurMaximale <= 0) {
        texte.clear();
        return;
    }
    std::string tige = texte, candidat = texte;
    while (!tige.empty() && canvas->TextWidth(candidat) >= largeurMaximale) {
        tige.pop_back();
        candidat = tige + suffixe;
    }
    if (!tige.empty()) texte = candidat;
}

} // namespace tvl
