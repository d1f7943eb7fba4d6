#pragma once
// The arithmetic of the numbered buttons along a class block holding several courses: the button
// side, how many buttons the strip holds, the scrolling with arrows at both ends, which course number
// each button shows, and what a press on a button chooses. Pure values, so that the block's strip
// (lessons/EcnBlocs.h) only paints and forwards.
#include <cstdint>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace tvl {

// Orientation 2: days across, the strip runs down the left side; orientation 1: along the top.
int TailleBoutonBloc(int orientation, int largeurCellule, int hauteurCellule, int longueurBloc);

// What a press on the strip did.
enum class TEffetClicBande : uint8_t { Aucun, Defilement, Choix };

struct TDispositionBoutons {
    int Orientation = 2;
    int NombreCours = 0;
    // The strip in the shape's coordinates.
    vcl::TRect Bande{};
    // Derived by Disposer.
    int Pas = 0;
    int BoutonsVisibles = 0;
    int PremierNumero = 1;
    bool Defilement = false;
    // 1-based positions in the block's course set, sorted.
    std::vector<uint32_t> Choisis;
    std::vector<uint32_t> Affiches{1};

    // Recomputes the pitch, the buttons that fit and the scrolling after a change of count or strip.
    void Disposer();
    // Stores the count and lays out again when it changed; an empty shown set gets position 1.
    bool ChangerNombre(int n);
    // Stores the strip and lays out again when it differs.
    bool ChangerZone(const vcl::TRect& r);

    int NombreBoutonsDessines() const;
    // Button k (from 1) in the shape's coordinates.
    vcl::TRect RectangleBouton(int k) const;
    // The button under the point, 0 when none.
    int BoutonSousPoint(vcl::TPoint p) const;
    bool EstFleche(int k) const { return Defilement && (k == 1 || k == NombreBoutonsDessines()); }
    // The course number (position) button k shows.
    int NumeroBouton(int k) const { return k + PremierNumero - 1 - (Defilement ? 1 : 0); }

    // A left press on the strip: scrolls on an arrow, else chooses (alone, or toggled with Ctrl) the
    // position under the point, written to position.
    TEffetClicBande Cliquer(vcl::TPoint p, bool ctrl, uint32_t& position);
    // The shown positions follow the chosen ones, position 1 when none is chosen.
    void SuivreChoix();
};

} // namespace tvl
