/*
 * Shows one floating label that follows a drag. Each creation function gets a window from Nouveau,
 * which stores it in Fantome, and dresses it for its source: a list row, a multi-line hint or the
 * week selector. The placing functions then move it and do nothing while Fantome is null. Nouveau
 * overwrites the pointer, so LibererFantome has to be called before another ghost is created.
 */
#include "controls/Fantome.h"

#include <algorithm>

#include "controls/VclDessin.h"
#include "controls/Traduction.h"

namespace tvl {

using namespace vcl;

TFantome* Fantome = nullptr;

TFantome::TFantome() {
    SetName("Fantome");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetStayOnTop(true);
    // This attribute and the flag below leave the focus where it was when the ghost appears, so
    // the control being dragged from keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    SetColor(clBtnFace);
    TFont f;
    f.SetName("System");
    f.SetHeight(13);
    SetFont(f);
    PoliceCanevas.Assign(f);
    SetBounds(0, 0, 132, 23);
}

int TFantome::LargeurTexte() const {
    // Measures on a canvas of its own with the drawing font, so the width can be asked for before
    // the first paint.
    TCanvas c;
    c.Font.Assign(PoliceCanevas);
    return c.TextWidth(caption_);
}

void TFantome::Paint() {
    TCanvas& c = canvas_;
    c.Font.Assign(PoliceCanevas);
    c.Pen = CrayonCanevas;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = color_;
    c.FillRect(ClientRect());
    c.TransparentText = true;
    if (Multiligne) {
        TRect m = Rect(0, 0, ClientWidth(), 0);
        // DT_CALCRECT draws nothing: it fits m to the text wrapped at the client width. The window
        // then takes that size plus a margin, so a text of 100 by 26 gives a window of 106 by 30.
        c.DrawText(caption_, m, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER);
        SetBounds(Left(), Top(), m.Width() + 6, m.Height() + 4);
        TRect t = m;
        t.Offset(3, 1);
        c.DrawText(caption_, t, DT_WORDBREAK | DT_VCENTER);
        c.Brush.Color = c.Font.Color();
        c.FrameRect(m);
        return;
    }
    uint32_t format = DT_VCENTER | DT_SINGLELINE;
    // Centred only when the text fits with 2 pixels to spare; a longer one stays left-aligned so
    // that its beginning is what shows.
    if (ClientWidth() >= c.TextWidth(caption_) + 2) format |= DT_CENTER;
    DessinerTexteFormate(c, ClientRect(), caption_, format);
    if (!SansCadre) {
        c.Brush.Color = c.Font.Color();
        c.FrameRect(ClientRect());
    }
}

namespace {
TFantome* Nouveau() {
    Fantome = new TFantome();
    return Fantome;
}
} // namespace

void CreerFantomeListe(const TApparenceListe& liste) {
    TFantome* f = Nouveau();
    f->SetCaption(QStringToAnsi(QString::fromUtf8("Sélection")));
    f->SetColor(liste.retraitEnCours ? clRed : clGreen);
    f->SansCadre = true;
    f->Multiligne = false;
    f->SetBounds(0, 0, liste.largeurColonneDefaut, liste.hauteurLigneDefaut);
    f->SetFont(liste.police);
    f->PoliceCanevas.Assign(liste.police);
    f->PinceauCanevas = liste.pinceau;
    f->CrayonCanevas = liste.crayon;
    // The white has to come after the Assign above, which brings the list's own font colour.
    f->PoliceCanevas.SetColor(clWhite);
    f->Font().SetColor(clWhite);
}

// Sets no caption: the text has to be given through Fantome afterwards, and Paint then sizes the
// window to it.
void CreerFantomeBulleListe(const TApparenceListe& liste) {
    TFantome* f = Nouveau();
    f->SansCadre = true;
    f->Multiligne = true;
    f->SetBounds(0, 0, liste.largeurColonneDefaut, liste.hauteurLigneDefaut);
    TFont p;
    p.Assign(liste.police);
    p.SetColor(clBlack);
    p.SetName("Arial");
    p.SetStyle(0);
    f->SetFont(p);
    f->PoliceCanevas.Assign(p);
    f->PinceauCanevas = liste.pinceau;
    f->CrayonCanevas = liste.crayon;
    f->SetColor(0xE1FFFF);
}

void CreerFantomeDomaine(int hauteurSelecteur, bool avecBandeMois, int hauteurPoliceMois, const TFont& policeLibelles) {
    TFantome* f = Nouveau();
    f->SetCaption(QStringToAnsi(QString::fromUtf8("Sélection")));
    f->SetColor(clYellow);
    f->SansCadre = false;
    f->Multiligne = false;
    // The month font's height is expected negative, as VCL gives it for a character height: -11
    // makes a strip of 15, so a selector of 60 gets a ghost of 45.
    const int bande = avecBandeMois ? 4 - hauteurPoliceMois : 0;
    f->SetHeight(hauteurSelecteur - bande);
    TFont p;
    p.Assign(policeLibelles);
    p.SetColor(clBlack);
    f->PoliceCanevas.Assign(p);
}

void PlacerFantome(TPoint p, bool garder) {
    TFantome* f = Fantome;
    if (!f) return;
    const TRect d = Screen().Desktop();
    const int dl = d.Left, dt = d.Top, dw = d.Width(), dh = d.Height();
    int gauche, haut;
    if (p.X < dl) gauche = dl + 3;
    else if (p.X > dw - f->Width() - 3) gauche = dw - f->Width() - 3;
    else gauche = p.X + 3;
    if (f->SansCadre) {
        if (p.Y < dt) haut = dt + 3;
        else if (p.Y > dh - f->Height() - 3) haut = dh - f->Height() - 3;
        else haut = p.Y + 3;
    } else {
        // A framed ghost sits mostly above the pointer, which falls in its lower quarter: with a
        // height of 40, q is 30 and a pointer at 200 puts the top at 170. A pointer less than q
        // from the top puts it at 0.
        const int q = f->Height() * 3 / 4;
        if (p.Y < q) haut = 0;
        else if (p.Y > dh - f->Height() - q) haut = dh - f->Height() - q;
        else haut = p.Y - q;
    }
    const int largeur = f->LargeurTexte() + 10;
    // The limits above used the window's width before this call, so they are applied again with
    // the width about to be set: on a desktop 1920 wide, a ghost of 120 goes no further than 1797.
    // The left and top limits come last and win when the ghost is too large.
    if (garder) {
        if (gauche + largeur > dw - 3) gauche = dw - 3 - largeur;
        gauche = std::max(gauche, dl + 3);
        if (haut + f->Height() > dh - 3) haut = dh - 3 - f->Height();
        haut = std::max(haut, dt + 3);
    }
    f->SetBounds(gauche, haut, largeur, f->Height());
}

void PlacerFantomeSurListe(TPoint p, TPoint q, int largeur, int hauteur) {
    PlacerFantome(p, false);
    if (!Fantome) return;
    // p places the window on the screen, while q is tested against a rectangle starting at 0, 0
    // and so must be in the list's own coordinates. Yellow means inside the list, red outside.
    const bool dedans = Rect(0, 0, largeur, hauteur).Contains(q);
    Fantome->SetColor(dedans ? clYellow : clRed);
    Fantome->PoliceCanevas.SetColor(dedans ? clBlack : clWhite);
    Fantome->Invalidate();
}

void LibererFantome() {
    if (!Fantome) return;
    Fantome->Hide();
    delete Fantome;
    // Cleared so that later placing calls return at once and a second release does nothing.
    Fantome = nullptr;
}

} // namespace tvl
