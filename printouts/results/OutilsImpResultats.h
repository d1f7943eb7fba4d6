#pragma once
// Ce que les impressions des résultats font toutes de la même façon : la police d'une cellule rendue
// après elle, la police du rapport agrandie le temps d'un passage, et « Sélection » offerte selon ce
// que l'écran a choisi.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

// Les changements de police d'une cellule, défaits après elle.
struct PoliceCelluleImp {
    vcl::TCanvas& c;
    const int32_t taille;
    PoliceCelluleImp(vcl::TCanvas& canvas, int32_t nouvelle) : c(canvas), taille(canvas.Font.Size()) { c.Font.SetSize(std::max(1, nouvelle)); }
    ~PoliceCelluleImp() {
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
        c.Font.SetColor(vcl::clBlack);
    }
    PoliceCelluleImp(const PoliceCelluleImp&) = delete;
    PoliceCelluleImp& operator=(const PoliceCelluleImp&) = delete;
};

// Le rapport en police du panneau + 2 le temps du passage (ses bandes à - 2), rendue sur tous les chemins.
struct PoliceRapportImp {
    TQRVCLReport& r;
    const int32_t taille;
    explicit PoliceRapportImp(TQRVCLReport& rapport) : r(rapport), taille(rapport.Font.Size()) {
        r.ProportionFontBande = -2;
        r.Font.SetSize(taille + 2);
    }
    ~PoliceRapportImp() { r.Font.SetSize(taille); }
    PoliceRapportImp(const PoliceRapportImp&) = delete;
    PoliceRapportImp& operator=(const PoliceRapportImp&) = delete;
};

// "Sélection" demande une ressource choisie, deux pour le comparatif ; désactivée, « Extraction »
// prend sa place quand elle était cochée.
inline void ActiverSelectionImp(TQRVCLImprimante& panneau, size_t choisies, bool comparatif) {
    const bool tropPeu = comparatif ? choisies < 2 : choisies == 0;
    if (!tropPeu) {
        panneau.ActiverRessourceSelection(true);
        return;
    }
    const bool cochee = panneau.RessourceSelection();
    panneau.ActiverRessourceSelection(false);
    if (cochee) {
        panneau.CocherRessourceSelection(false);
        panneau.CocherRessourceExtraction(true);
    }
}

} // namespace tvl
