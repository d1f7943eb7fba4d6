// Outils de dessin des pages libres et conversion d'unités.
#include "print/engine/ImpressionDessin.h"

#include <QPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tvl {

namespace {
// Draws borders, fills, text and images on a canvas, and converts between centimetres and device
// pixels. Text output funnels into EcrireTexte, which aligns and truncates one line; the
// multi-line version first cuts the text with CouperEnLignes, which hands each paragraph to
// CouperParagraphe. All fitting is measured with the font currently on the canvas, so that font
// must be set before cutting or drawing. Methods that change the font height or the brush put them
// back before returning.
constexpr int32_t kResolutionVirtuelle = 600;
constexpr int32_t kResolutionEcran = 96;

// Strips blanks and control characters, line ends included, from both ends. The unsigned cast
// keeps accented bytes, which may be negative as char, from being taken for blanks. A text of
// blanks alone gives an empty string.
std::string Rogner(const std::string& s) {
    size_t d = 0, f = s.size();
    while (d < f && static_cast<unsigned char>(s[d]) <= ' ') ++d;
    while (f > d && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
    return s.substr(d, f - d);
}

bool Tient(vcl::TCanvas& canvas, const std::string& t, int32_t largeur) { return canvas.TextWidth(t) <= largeur; }
} // namespace

// ---- TDessinImp -------------------------------------------------------------------------------

void TDessinImp::TracerBords(vcl::TCanvas& c, const vcl::TRect& r, uint8_t bords) {
    // Bit 0x10 draws the closed frame and overrides the others. Otherwise the bits add up: 1 top,
    // 8 right, 2 bottom, 4 left, so 3 draws top and bottom.
    if (bords & 0x10) {
        c.MoveTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        c.LineTo(r.Right, r.Bottom);
        c.LineTo(r.Left, r.Bottom);
        c.LineTo(r.Left, r.Top);
        return;
    }
    if (bords & 1) {
        c.MoveTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
    }
    if (bords & 8) {
        c.MoveTo(r.Right, r.Top);
        c.LineTo(r.Right, r.Bottom);
    }
    if (bords & 2) {
        c.MoveTo(r.Left, r.Bottom);
        c.LineTo(r.Right, r.Bottom);
    }
    if (bords & 4) {
        c.MoveTo(r.Left, r.Bottom);
        c.LineTo(r.Left, r.Top);
    }
}

void TDessinImp::RemplirRect(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleur) {
    const vcl::TBrush sauvee = c.Brush;
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.Brush.Color = couleur;
    c.FillRect(r);
    c.Brush = sauvee;
}

void TDessinImp::EcrireTexte(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, int32_t alignH,
                             int32_t alignV, bool tronquer, const std::string& suffixe) {
    std::string t = texte;
    if (tronquer) TronquerTexteLargeur(c, r.Width(), texte, suffixe, t);
    // Measured after truncation, so right and centre alignment place the text actually written.
    const int w = c.TextWidth(t), h = c.TextHeight(t);
    const bool tourne = c.Font.Orientation() == 900;
    int y = r.Top;
    // For both alignments 0 keeps the left or top edge, 1 takes the right or bottom, and 2
    // centres. Text at 900 tenths of a degree runs upwards from y, hence the added width: between
    // 0 and 100, a text 40 long starts at 70 and ends at 30.
    if (alignV == 1) y = r.Bottom - h;
    else if (alignV == 2) y = tourne ? (r.Top + r.Bottom + w) / 2 : (r.Top + r.Bottom - h) / 2;
    int x = r.Left;
    if (alignH == 1) x = r.Right - w;
    else if (alignH == 2) {
        if (tourne) y = (r.Top + r.Bottom + h) / 2;
        else x = (r.Left + r.Right - w) / 2;
    }
    const vcl::TBrushStyle brosse = c.Brush.Style;
    // A clear brush keeps the text background from painting over what is already drawn in the
    // rectangle.
    c.Brush.Style = vcl::TBrushStyle::bsClear;
    c.TextOut(x, y, t);
    c.Brush.Style = brosse;
}

void TDessinImp::EcrireTexteAjuste(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, int32_t hauteurMin,
                                   int32_t alignH, int32_t alignV, bool tronquer, const std::string& suffixe) {
    const int hauteur = c.Font.Height();
    // The font shrinks to fit but never below hauteurMin; at that floor the text may still be too
    // wide, and tronquer decides whether it is cut. A hauteurMin of 0 or less leaves the font
    // alone.
    if (hauteurMin > 0) c.Font.SetHeight(std::max(hauteurMin, HauteurPoliceAjustee(c, r, texte)));
    EcrireTexte(c, r, texte, alignH, alignV, tronquer, suffixe);
    c.Font.SetHeight(hauteur);
}

void TDessinImp::TronquerTexteLargeur(vcl::TCanvas& c, int32_t largeur, const std::string& texte,
                                      const std::string& suffixe, std::string& resultat) {
    resultat = texte;
    std::string t = texte;
    // The suffix appears only if something was removed: "Dupont" with suffix "..." is tried as
    // "Dupon...", then "Dupo...". When no character is left, the result is the suffix alone, even
    // if it is too wide.
    while (c.TextWidth(resultat) > largeur && !t.empty()) {
        t.pop_back();
        resultat = t + suffixe;
    }
}

// Finds a height by proportion, not by trial: a font of 30 in a box 100 wide and 20 high first
// drops to 20; if the text then measures 160, 100 / 160 * 20 gives 12. An empty rectangle gives 0,
// and the canvas font is restored.
int32_t TDessinImp::HauteurPoliceAjustee(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte) {
    if (r.Top >= r.Bottom || r.Left >= r.Right) return 0;
    const int sauvee = c.Font.Height();
    int h = std::abs(sauvee);
    if (r.Height() < h) {
        h = r.Height();
        c.Font.SetHeight(h);
    }
    int w = c.TextWidth(texte);
    if (w > r.Width()) {
        h = std::max(1, static_cast<int>(std::floor(static_cast<double>(r.Width()) / w * h)));
        c.Font.SetHeight(h);
        w = c.TextWidth(texte);
    }
    int32_t resultat = h;
    // Widths do not scale exactly with height, so one unit is taken off when the new measure still
    // overflows; that last height is not measured again.
    if (w > r.Width()) resultat = std::max(1, h - 1);
    c.Font.SetHeight(sauvee);
    return resultat;
}

bool TDessinImp::EcrireTexteMultiligne(vcl::TCanvas& c, const vcl::TRect& rect, const std::string& texte,
                                       int32_t alignH, int32_t alignV, int32_t interligne,
                                       const std::string& separateurs, const std::string& suffixe) {
    const int pas = std::abs(c.Font.Height()) + interligne;
    // The number of whole lines that fit: a height of 50 with a step of 12 gives 4. With no room
    // or a blank text, nothing is drawn.
    int n = pas > 0 ? rect.Height() / pas : 0;
    if (n <= 0 || Rogner(texte).empty()) return false;
    std::vector<std::string> lignes;
    // When a word had to be cut, the partial lines are dropped and the whole text goes on one
    // truncated line; false tells the caller so.
    if (!CouperEnLignes(c, texte, rect.Width(), separateurs, lignes)) {
        EcrireTexte(c, rect, texte, alignH, alignV, true, suffixe);
        return false;
    }
    // The first line left out is joined to the last one shown, so that EcrireTexte can truncate it
    // with the suffix and show that text is missing.
    if (static_cast<int>(lignes.size()) > n) lignes[n - 1] = lignes[n - 1] + separateurs + lignes[n];
    n = std::min(n, static_cast<int>(lignes.size()));
    vcl::TRect r = rect;
    if (alignV == 2) {
        const int hauteur = r.Height();
        // Shrinks the rectangle to the block of lines around its middle: from 0 to 100, 4 lines of
        // 10 give 30 to 70.
        r.Top = r.Top + hauteur / 2 - n * pas / 2;
        r.Bottom = n * pas / 2 + r.Bottom - hauteur / 2;
    }
    for (int g = 0; g < n; ++g) {
        vcl::TRect l;
        if (alignV == 1)
            l = vcl::Rect(r.Left, std::max(r.Top, r.Bottom - (n - g) * pas), r.Right, r.Bottom - (n - g - 1) * pas);
        else
            l = vcl::Rect(r.Left, r.Top + g * pas, r.Right, std::min(r.Top + (g + 1) * pas, r.Bottom));
        EcrireTexte(c, l, lignes[static_cast<size_t>(g)], alignH, 2, true, suffixe);
    }
    return true;
}

bool TDessinImp::CouperEnLignes(vcl::TCanvas& c, const std::string& texte, int32_t largeur,
                                const std::string& separateurs, std::vector<std::string>& liste) {
    // Trimming removes empty lines at both ends, while inner ones survive as empty paragraphs.
    // Only the pair CR LF separates: "A", two pairs, then "B" gives three lines, the second empty.
    const std::string t = Rogner(texte);
    std::vector<std::string> paragraphes;
    size_t debut = 0;
    for (;;) {
        const size_t p = t.find("\r\n", debut);
        if (p == std::string::npos) {
            paragraphes.push_back(t.substr(debut));
            break;
        }
        paragraphes.push_back(t.substr(debut, p - debut));
        debut = p + 2;
    }
    // Lines are appended to liste, which is not cleared. The first paragraph that fails stops the
    // work, but the lines already added remain.
    for (const std::string& p : paragraphes)
        if (!CouperParagraphe(c, p, largeur, separateurs, liste)) return false;
    return true;
}

// Moves the tail after the last separator from t to reste until t fits, stores t, then starts
// again with reste. If "un deux" fits but "un deux trois" does not, "trois" goes to reste, "un
// deux" is stored, and "trois" follows. An empty paragraph gives one empty line.
bool TDessinImp::CouperParagraphe(vcl::TCanvas& c, const std::string& texte, int32_t largeur,
                                  const std::string& separateurs, std::vector<std::string>& liste) {
    std::string t = Rogner(texte);
    if (t.empty()) liste.emplace_back();
    std::string reste;
    bool resultat = true;
    // Position (à partir de 1) du dernier séparateur dans les n premiers caractères, 0 sans séparateur.
    const auto dernierSeparateur = [&separateurs](const std::string& s, size_t n) -> size_t {
        for (size_t i = n; i > 0; --i)
            if (separateurs.find(s[i - 1]) != std::string::npos) return i;
        return 0;
    };
    while (!t.empty()) {
        if (Tient(c, t, largeur)) {
            liste.push_back(t);
            break;
        }
        size_t pos = dernierSeparateur(t, t.size());
        // A separator at the very end would leave an empty tail and no progress, so the one before
        // it is sought. Without any, pos is 0 and the whole text becomes the tail.
        if (pos == t.size() && t.size() > 1) pos = dernierSeparateur(t, t.size() - 1);
        std::string queue = Rogner(t.substr(pos));
        if (queue.empty()) {
            resultat = false;
            break;
        }
        std::string tete = Rogner(t.substr(0, pos));
        // This waits until the head fits: while the head is still too wide, the long tail just
        // goes to reste and is dealt with when its turn comes.
        if (!Tient(c, queue, largeur) && Tient(c, tete, largeur)) {
            // Le dernier mot ne tient pas seul : il est coupé à ses espaces, sinon caractère par caractère.
            tete = t;
            queue.clear();
            while (!tete.empty() && !Tient(c, tete, largeur)) {
                const size_t espace = tete.rfind(' ');
                if (espace != std::string::npos && espace > 0) {
                    const std::string morceau = Rogner(tete.substr(espace + 1));
                    tete = Rogner(tete.substr(0, espace));
                    queue = Rogner(queue.empty() ? morceau : morceau + " " + queue);
                } else {
                    // Characters pass one by one to the front of queue: if five fit,
                    // "Anticonstitution" gives "Antic", and "onstitution" is cut in turn. If not
                    // even one fits, tete ends empty and the outer loop stops.
                    queue = Rogner(std::string(1, tete.back()) + queue);
                    tete.pop_back();
                    tete = Rogner(tete);
                }
            }
            // False reports a cut word even though the pieces are still added to liste.
            resultat = false;
        }
        // The new tail goes in front of earlier ones to keep reading order, with a space in place
        // of the blanks trimmed at the cut.
        reste = reste.empty() ? queue : queue + " " + reste;
        t = tete;
        if (!t.empty() && Tient(c, t, largeur)) {
            liste.push_back(t);
            t = reste;
            reste.clear();
        }
    }
    return resultat;
}

// The image is stretched to fill the rectangle, without keeping its proportions; an empty one
// draws nothing.
void TDessinImp::DessinerBitmap(vcl::TCanvas& c, const vcl::TRect& r, const vcl::TGraphic& bitmap) {
    if (!bitmap.Empty()) c.StretchDraw(r, bitmap.Image());
}

// ---- TConvertisseurUnitesImp ------------------------------------------------------------------

TConvertisseurUnitesImp::TConvertisseurUnitesImp(QPaintDevice* peripherique) {
    // The resolution comes from the given device, else from a default high-resolution printer if
    // the system lists one, else from the virtual sheet, so conversions work without a printer.
    if (peripherique) {
        ResolutionX = peripherique->logicalDpiX();
        ResolutionY = peripherique->logicalDpiY();
    } else if (!QPrinterInfo::availablePrinters().isEmpty()) {
        QPrinter imprimante(QPrinter::HighResolution);
        ResolutionX = ResolutionY = imprimante.resolution();
    } else {
        ResolutionX = ResolutionY = kResolutionVirtuelle;
    }
    // Le canevas de la fenêtre principale : les polices de l'écran sont à 96 points par pouce.
    ResolutionEcranX = ResolutionEcranY = kResolutionEcran;
}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() { ResolutionX = ResolutionY = ResolutionEcranX = ResolutionEcranY = 0; }

// L'arrondi courant de l'unité flottante : au plus proche, une moitié exacte vers le pair.
int32_t TConvertisseurUnitesImp::CmEnPixelsX(double x) const {
    // 10 cm at 600 dots per inch gives 2362.2, hence 2362 pixels.
    return static_cast<int32_t>(std::nearbyint(x * ResolutionX / 2.54));
}
int32_t TConvertisseurUnitesImp::CmEnPixelsY(double y) const {
    return static_cast<int32_t>(std::nearbyint(y * ResolutionY / 2.54));
}
// The inverse of CmEnPixelsX, but in tenths of a millimetre and unrounded: 600 pixels at 600 dots
// per inch give 254. It uses the horizontal resolution, so it suits widths; a resolution of 0
// gives 0 instead of a division by zero.
double TConvertisseurUnitesImp::PixelsEnDixiemesMm(int32_t n) const { return ResolutionX ? n * 254.0 / ResolutionX : 0; }

} // namespace tvl
