#include "controls/QzGraphiques.h"

#include <QPainter>

namespace tvl {

using namespace vcl;

namespace {
template <class G> TGraphic* Creer() { return new G; }
} // namespace
const TGraphicClass TQzPngObject::Class{"TQzPngObject", &Creer<TQzPngObject>};

void TQzPngObject::CopierVersBitmap(TBitmap& bitmap, TColor couleur) const {
    bitmap.SetSize(Width(), Height());
    TCanvas& c = bitmap.Canvas();
    const TBrush ancien = c.Brush;
    c.Brush.Color = couleur;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect(Rect(0, 0, Width(), Height()));
    c.Draw(0, 0, Image());
    bitmap.Transparent = true;
    bitmap.TransparentColor = couleur;
    c.Brush = ancien;
    bitmap.EndPaint();
}

std::unique_ptr<TGraphic> ChargerGraphiqueRessource(const TGraphicClass& classe, const std::string& nom) {
    std::unique_ptr<TGraphic> g(classe.Create());
    TResourceType type;
    if (&classe == &TBitmap::Class) type = TResourceType::Bitmap;
    else if (&classe == &TIcon::Class) type = TResourceType::Icon;
    else if (&classe == &TQzPngObject::Class) type = TResourceType::Png;
    else if (&classe == &TJPEGImage::Class) type = TResourceType::Jpeg;
    else return g;
    const QImage img = LoadResource(nom, type);
    if (img.isNull()) g->SetSize(2, 2);
    else g->SetImage(img);
    return g;
}

const std::array<TJeuxCouleurs, 20> JeuxDeCouleurs = {{
    {{0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}, "Souris"},
    {{0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}, "Ardoise"},
    {{0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}, "Tomette"},
    {{0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}, "Olive"},
    {{0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}, "Caramel"},
    {{0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}, "Iris"},
    {{0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}, "Menthe"},
    {{0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}, "Givr\xE9"},
    {{0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}, "Violette"},
    {{0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}, "Chocolat"},
    {{0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}, "Noisette"},
    {{0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}, "Amande"},
    {{0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}, "Bonbon"},
    {{0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}, "Mauve"},
    {{0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}, "Bleuet"},
    {{0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}, "Mandarine"},
    {{0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}, "Prairie"},
    {{0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}, "Fraise"},
    {{0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}, "Chamois"},
    {{0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}, "Banquise"},
}};

TQzCustomPuceTitre::TQzCustomPuceTitre(QWidget* parent) : TControl(parent), CouleurTrait(JeuxDeCouleurs[0].Couleurs[3]) {
    ParentFont = false;
    TFont f;
    f.SetName("Arial");
    f.SetSize(8);
    f.SetColor(clBlack);
    SetFont(f);
}

TQzCustomPuceTitre::Disposition TQzCustomPuceTitre::Disposer() {
    TCanvas m;
    m.Font.Assign(font_);
    const int H = m.TextHeight("W"), W = m.TextWidth(caption_);
    const int PW = LargeurImage(), PH = HauteurImage();
    if (VertAutoSize) SetHeight(std::max(H, PH) + 3);
    const int hauteur = Height(), e = hauteur - H / 2;
    Disposition d;
    if (UseRightToLeftAlignment(BiDiMode)) {
        // The rule keeps its thickness: it stops 3 pixels above the bottom as from the left.
        d.image = Rect(Width() - PW - 6, e - PH / 2, Width() - 1, e + PH / 2);
        d.texte = Rect(std::max(0, d.image.Left - W), hauteur - H, d.image.Left, hauteur);
        d.trait = Rect(0, hauteur - LargeurTrait - 3, d.texte.Left - 5, hauteur - 3);
        return d;
    }
    d.image = Rect(0, e - PH / 2, PW + 6, e + PH / 2);
    d.texte = Rect(d.image.Right, hauteur - H, d.image.Right + W, hauteur);
    d.trait = Rect(d.texte.Right + 2, hauteur - LargeurTrait - 3, Width(), hauteur - 3);
    return d;
}

void TQzCustomPuceTitre::Paint() {
    const Disposition d = Disposer();
    if (Width() <= 0) return;
    TCanvas& c = canvas_;
    if (!Transparent) {
        c.Brush.Color = color_;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.FillRect(ClientRect());
    }
    if (const QImage* g = GraphiqueImage()) c.Draw(d.image.Left, d.image.Top, *g);
    c.Brush.Color = CouleurTrait;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect(d.trait);
    c.Brush.Style = TBrushStyle::bsClear;
    c.TransparentText = true;
    TRect t = d.texte;
    const uint32_t cote = UseRightToLeftAlignment(BiDiMode) ? DT_RIGHT : DT_LEFT;
    c.DrawText(caption_, t, DT_SINGLELINE | DT_BOTTOM | cote | DT_NOCLIP);
}

} // namespace tvl
