/*
 * Paints list cells in two ways: some functions draw at once on a canvas, while others return a
 * closure that a column keeps and runs when the cell is drawn. The closures set their own brush
 * and font and put the style back to plain after bold text, since the cells share the list's
 * canvas.
 */
#include "guidance/settings/DessinParametresOrientation.h"

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {
// DT_NOPREFIX draws an ampersand in a label as it is, and DT_VCENTER works only together with
// DT_SINGLELINE.
constexpr uint32_t kGaucheDessinOrientation =
    vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
} // namespace

void FondCelluleOrientation(vcl::TCanvas& c, const vcl::TRect& r, TListVyxDrawState etat, uint32_t fond) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::TColor(fond);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
}

void TexteCelluleOrientation(vcl::TCanvas& c, vcl::TRect& r, const std::string& texte) {
    DessinerTexteCellule(c, r, 2, 0, texte, kGaucheDessinOrientation);
}

TDessinColonne CreationCelluleOrientation(std::function<std::string()> texte) {
    return [texte = std::move(texte)](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = l->Canvas();
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        // An empty function leaves a blank white cell; otherwise the text is asked for at each
        // drawing.
        if (!texte)
            return;
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(GrandesPolices ? 8 : 7);
        TexteCelluleOrientation(c, r, texte());
        c.Font.SetStyle(0);
    };
}

TDessinColonne TitreCelluleOrientation(const char* cle, bool coche) {
    // cle is kept as a pointer, so pass a literal or another string that outlives the list.
    return [cle, coche](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = l->Canvas();
        c.Brush.Color = vcl::clBtnFace;
        c.FillRect(r);
        if (coche)
            CocheCelluleOrientation(c, r);
        if (!cle)
            return;
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        TexteCelluleOrientation(c, r, TraduireCle(cle));
        c.Font.SetStyle(0);
    };
}

void CocheCelluleOrientation(vcl::TCanvas& c, const vcl::TRect& r, bool partielle) {
    // Both images are built once, at the first mark drawn.
    static const QImage pleine = DessinerImageCoche(QColor(0, 150, 0), 16);
    static const QImage partie = DessinerImageCoche(QColor(170, 170, 170), 16);
    const QImage& i = partielle ? partie : pleine;
    c.Draw((r.Left + r.Right - i.width()) / 2, (r.Top + r.Bottom - i.height()) / 2, i);
}

} // namespace tvl
