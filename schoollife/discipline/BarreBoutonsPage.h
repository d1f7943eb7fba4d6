#pragma once
// The small bar of view buttons that the discipline pages share: speed buttons of one group side by
// side, the bar at the top right of its page while no view holds it, lent to the title panel of
// the view shown and given back when that view goes.
#include <span>

class QWidget;

namespace tvl {

class TVyxPanel;
class TVyxSpeedButton;

struct BoutonBarrePage {
    const char* Nom;
    const char* Glyphe; // null: no picture
    const char* Bulle;  // key of the hint
};

inline constexpr int kCoteBoutonBarrePage = 25;

// A button of the bar's group (every one may be up), with its tag.
TVyxSpeedButton* CreerBoutonBarrePage(TVyxPanel* barre, const BoutonBarrePage& bouton, int tag);
// Its picture and its hint.
void HabillerBoutonBarrePage(TVyxSpeedButton* b, const BoutonBarrePage& bouton);
// Shows the buttons that `montre` keeps, in order, each after the shown ones before it, and sizes
// the bar to them (28 pixels a button and 6).
void DisposerBoutonsBarrePage(TVyxPanel* barre, std::span<TVyxSpeedButton* const> boutons, bool (*montre)(int tag));
// The bar at the top right of `hote`, when it stands there.
void PlacerBarrePage(TVyxPanel* barre, const QWidget* hote);
// Into the title panel, at its right end.
void EmprunterBarrePage(TVyxPanel* barre, QWidget* titre);
// Back into `chez`; false when it already stood there.
bool RendreBarrePage(TVyxPanel* barre, QWidget* chez);

} // namespace tvl
