// The discipline pages' bar of view buttons: its buttons, their layout and the bar's lending.
#include "schoollife/discipline/BarreBoutonsPage.h"

#include <QImage>
#include <algorithm>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

namespace {

// Bar width counted for each shown button: its 25 pixels and 3 of spacing.
constexpr int kPasBarreBoutonsPage = 28;
constexpr int kMargeBarreBoutonsPage = 5;

} // namespace

TVyxSpeedButton* CreerBoutonBarrePage(TVyxPanel* barre, const BoutonBarrePage& bouton, int tag) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(barre, bouton.Nom).Tag(tag);
    // Buttons with the same non-zero GroupIndex release one another, so at most one is down.
    b->Flat = true;
    b->GroupIndex = 1;
    b->SetAllowAllUp(true);
    return b;
}

void HabillerBoutonBarrePage(TVyxSpeedButton* b, const BoutonBarrePage& bouton) {
    const QImage glyphe = bouton.Glyphe ? vcl::LoadResource(bouton.Glyphe, vcl::TResourceType::Bitmap) : QImage();
    // A missing picture leaves the button without a glyph; a null image has no corner pixel to
    // read.
    if (!glyphe.isNull()) {
        // the ground of the picture, in its bottom left corner, shows through
        b->SetGlyphTransparentColor(vcl::FromQColor(glyphe.pixelColor(0, glyphe.height() - 1)));
        b->SetGlyph(glyphe);
    }
    b->SetHint(TraduireCle(bouton.Bulle));
}

// With three buttons, all shown, the left edges are 3, 31 and 56, and the bar is 3 * 28 + 6 = 90
// wide.
void DisposerBoutonsBarrePage(TVyxPanel* barre, std::span<TVyxSpeedButton* const> boutons, bool (*montre)(int tag)) {
    int gauche = 3, avant = 0, montres = 0;
    for (size_t i = 0; i < boutons.size(); ++i) {
        TVyxSpeedButton* b = boutons[i];
        const bool visible = montre(int(b->Tag));
        b->SetVisible(visible);
        if (!visible) continue;
        // The test is on the index in the span, not on the shown buttons: when the first is
        // hidden, the next one starts at 6.
        if (i > 0) gauche = 6 + avant;
        b->SetBounds(gauche, 0, kCoteBoutonBarrePage, kCoteBoutonBarrePage);
        avant += kCoteBoutonBarrePage;
        ++montres;
    }
    // Left and top are kept, so after a change of width the bar must be placed again to end at the
    // right.
    barre->SetBounds(barre->Left(), barre->Top(), montres * kPasBarreBoutonsPage + 6, kCoteBoutonBarrePage);
}

void PlacerBarrePage(TVyxPanel* barre, const QWidget* hote) {
    if (!hote || barre->Parent() != hote) return;
    // A bar 90 wide in a host 800 wide goes to 705. A host too narrow puts it at 0 rather than off
    // the left edge.
    barre->SetBounds(std::max(0, hote->width() - barre->Width() - kMargeBarreBoutonsPage), 0, barre->Width(), kCoteBoutonBarrePage);
    barre->BringToFront();
}

void EmprunterBarrePage(TVyxPanel* barre, QWidget* titre) {
    barre->SetParent(titre);
    barre->SetBounds(std::max(0, titre->width() - barre->Width() - kMargeBarreBoutonsPage),
                     std::max(0, (titre->height() - kCoteBoutonBarrePage) / 2), barre->Width(), kCoteBoutonBarrePage);
    // Qt hides a widget when its parent changes, hence the explicit Show.
    barre->Show();
    barre->BringToFront();
}

bool RendreBarrePage(TVyxPanel* barre, QWidget* chez) {
    if (barre->Parent() == chez) return false;
    // Only the parent changes here; true tells the caller that the bar has still to be placed.
    barre->SetParent(chez);
    return true;
}

} // namespace tvl
