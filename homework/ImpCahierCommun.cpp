#include "homework/ImpCahierCommun.h"

#include <cmath>

#include "marks/impressions/EcnImpAppPiedBulletin.h"
#include "print/engine/VclQrReport.h"

namespace tvl {

int32_t PointsImpCahier(const TQRVCLReport& r) { return r.Font.Size() > 0 ? r.Font.Size() : 8; }

int32_t ResolutionImpCahier(const TQRVCLReport& r) { return r.ResolutionImprimante > 0 ? r.ResolutionImprimante : 600; }

std::vector<std::string> CouperTexteImpCahier(const TQRVCLReport& r, const std::string& texte, double largeur, bool gras) {
    std::string t;
    t.reserve(texte.size());
    for (const char c : texte) {
        if (c == '\r') continue;
        t += c == '\t' ? ' ' : c;
    }
    const int32_t resolution = ResolutionImpCahier(r);
    const int32_t pixels = std::max<int32_t>(1, int32_t(largeur / 254.0 * resolution));
    std::vector<std::string> mots = CouperLignesImp(t, r.Font.Name(), PointsImpCahier(r), gras, resolution, pixels);
    // a word wider than the line (an address) is cut where the line ends, as an edit box cuts it:
    // left whole, its end would be clipped off the page
    std::vector<std::string> lignes;
    for (std::string& l : mots) {
        while (l.size() > 1 && LargeurTexteImp(l, r.Font.Name(), PointsImpCahier(r), gras, resolution) > pixels) {
            size_t n = 1;
            while (n + 1 < l.size() && LargeurTexteImp(l.substr(0, n + 1), r.Font.Name(), PointsImpCahier(r), gras, resolution) <= pixels) ++n;
            lignes.push_back(l.substr(0, n));
            l.erase(0, n);
        }
        lignes.push_back(std::move(l));
    }
    if (lignes.empty()) lignes.emplace_back();
    return lignes;
}

double LargeurTexteImpCahier(const TQRVCLReport& r, const std::string& texte, bool gras) {
    const int32_t resolution = ResolutionImpCahier(r);
    return std::ceil(LargeurTexteImp(texte, r.Font.Name(), PointsImpCahier(r), gras, resolution) * 254.0 / resolution);
}

double LargeurImprimableImpCahier(const TQRVCLReport& r) { return (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10; }

bool CommenceParVoyelleImpCahier(const std::string& libelle) {
    return !libelle.empty() && std::string("AEIOUaeiou").find(libelle[0]) != std::string::npos;
}

std::string MajusculeInitialeImpCahier(std::string texte) {
    if (texte.empty()) return texte;
    unsigned char c = uint8_t(texte[0]);
    if (c >= 'a' && c <= 'z') c = uint8_t(c - 32);
    // Latin-1 lower-case letters but the division sign and the y with diaeresis
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = uint8_t(c - 32);
    texte[0] = char(c);
    return texte;
}

} // namespace tvl
