#include "controls/BandeBoutons.h"

#include <algorithm>
#include <limits>

namespace tvl {

namespace {
// The platform's MulDiv for the non-negative sizes of a grid: rounded to the nearest.
int MulDivBande(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    return static_cast<int>((p + c / 2) / c);
}
} // namespace

int TailleBoutonBloc(int orientation, int largeurCellule, int hauteurCellule, int longueurBloc) {
    const int cote = orientation == 1
                         ? std::min(MulDivBande(longueurBloc * largeurCellule, 25, 100), MulDivBande(hauteurCellule, 15, 100))
                         : std::min(MulDivBande(largeurCellule, 15, 100), MulDivBande(longueurBloc * hauteurCellule, 25, 100));
    return std::max(cote, 8);
}

void TDispositionBoutons::Disposer() {
    // the strip starts one pixel inside the shape, so its far edge is the pitch of side + 1
    Pas = Orientation == 1 ? Bande.Bottom : Bande.Right;
    const int longueur = Orientation == 1 ? Bande.Right : Bande.Bottom;
    BoutonsVisibles = Pas <= 0 ? std::numeric_limits<int>::max() : longueur / Pas;
    Defilement = BoutonsVisibles < NombreCours;
    if (!Defilement)
        PremierNumero = 1;
    else if (NombreCours < BoutonsVisibles + PremierNumero - 3)
        PremierNumero = NombreCours - BoutonsVisibles + 3;
}

bool TDispositionBoutons::ChangerNombre(int n) {
    if (n == NombreCours) return false;
    NombreCours = n;
    if (Affiches.empty()) Affiches.push_back(1);
    Disposer();
    return true;
}

bool TDispositionBoutons::ChangerZone(const vcl::TRect& r) {
    if (r == Bande) return false;
    Bande = r;
    Disposer();
    return true;
}

int TDispositionBoutons::NombreBoutonsDessines() const { return std::max(0, std::min(NombreCours, BoutonsVisibles)); }

vcl::TRect TDispositionBoutons::RectangleBouton(int k) const {
    const int debut = (k - 1) * Pas;
    if (Orientation == 1) return vcl::Rect(Bande.Left + debut, Bande.Top, Bande.Left + debut + Pas, Bande.Bottom);
    return vcl::Rect(Bande.Left, Bande.Top + debut, Bande.Right, Bande.Top + debut + Pas);
}

int TDispositionBoutons::BoutonSousPoint(vcl::TPoint p) const {
    for (int k = 1; k <= NombreBoutonsDessines(); ++k)
        if (RectangleBouton(k).Contains(p)) return k;
    return 0;
}

void TDispositionBoutons::SuivreChoix() {
    Affiches = Choisis;
    if (Affiches.empty()) Affiches.push_back(1);
}

TEffetClicBande TDispositionBoutons::Cliquer(vcl::TPoint p, bool ctrl, uint32_t& position) {
    const int k = BoutonSousPoint(p);
    if (k == 0) return TEffetClicBande::Aucun;
    if (Defilement && k == NombreBoutonsDessines()) {
        if (NombreCours >= BoutonsVisibles + PremierNumero - 2) ++PremierNumero;
        return TEffetClicBande::Defilement;
    }
    if (Defilement && k == 1) {
        if (PremierNumero >= 2) --PremierNumero;
        return TEffetClicBande::Defilement;
    }
    position = uint32_t(NumeroBouton(k));
    const auto it = std::lower_bound(Choisis.begin(), Choisis.end(), position);
    if (!ctrl)
        Choisis = {position};
    else if (it != Choisis.end() && *it == position)
        Choisis.erase(it);
    else
        Choisis.insert(it, position);
    SuivreChoix();
    return TEffetClicBande::Choix;
}

} // namespace tvl
