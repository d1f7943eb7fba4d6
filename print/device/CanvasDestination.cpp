// La destination du dessin : mise en page de l'aperçu et relais des opérations vers sa cible.
#include "print/device/CanvasDestination.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <cstdlib>

#include "print/CoquillePourImpression.h"
#include "print/device/VyxPrinter.h"

namespace tvl {

// Relays drawing calls given in printer pixels to either the printer's canvas or a preview image.
// Setters go through Changer and CalculerZone, which picks the target, sizes the image and stores
// echelle_. Each drawing or measuring call then runs AppliquerEchelle before using Cible, so the
// target has the printer canvas's current font and the right transform. A layout throws while a
// document is printing, so the settings must be in place before the document opens.
TVyxCanvasDestination& DestinationDessin() { return CoquilleImpression.Destination(); }

// The product is held in 64 bits, so two large 32-bit factors do not overflow before the division.
// Rounding works on absolute values and the sign is put back afterwards: 5 * 1 / 2 gives (10 + 2)
// / 4 = 3, and -5 * 1 / 2 gives -3.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    const int64_t q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<int64_t>(c)));
    return static_cast<int32_t>(((p < 0) != (c < 0)) ? -q : q);
}

TImageApercu::TImageApercu(QWidget* parent) : QWidget(parent) { setCursor(Qt::ForbiddenCursor); }

void TImageApercu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Bitmap.Image());
}

// Echelle is the number of printer pixels shown by 100 image pixels. At 600 and 96 dots per inch
// it is 600 * 110 / 96 = 688, so a page 4960 by 7016 becomes 721 by 1020 before any fitting.
TZone CalculerZoneApercu(const TEntreeZone& e) {
    TZone z;
    z.Echelle = MulDiv(e.ResolutionImprimante, 110, e.ResolutionEcran);
    const int32_t w100 = MulDiv(e.LargeurPage, 100, z.Echelle);
    const int32_t h100 = MulDiv(e.HauteurPage, 100, z.Echelle);
    // The zoom changes only the image size here. Echelle stays at its base value because
    // AppliquerEchelle multiplies by the zoom itself; including it here would apply it twice.
    if (e.AvecZoom) {
        z.Largeur = MulDiv(w100, e.Zoom, 100);
        z.Hauteur = MulDiv(h100, e.Zoom, 100);
        return z;
    }
    int32_t w = w100, h = h100;
    // Shrinks the current size by one percent more than the ratio asks, so that rounding does not
    // push the page past the box. For a box 500 wide and a page of 721 by 1020, y is 69 and the
    // result is 490 by 694.
    auto reduire = [&](int32_t y) {
        w = MulDiv(w, y - 1, 100);
        h = MulDiv(h, y - 1, 100);
    };
    // Starts again from the unfitted size, so this percentage does not compound with an earlier
    // reduction.
    auto depuisCent = [&](int32_t y) {
        w = MulDiv(w100, y - 1, 100);
        h = MulDiv(h100, y - 1, 100);
    };
    // Landscape fits the height first and portrait the width. If the other side still overflows,
    // PleinePage shrinks again until the whole page shows; otherwise the page is sized to sit
    // beside a scroll bar.
    if (e.Paysage) {
        if (e.HauteurBoite < h) reduire(MulDiv(e.HauteurBoite, 100, h));
        if (e.PleinePage) {
            if (e.LargeurBoite < w) reduire(MulDiv(e.LargeurBoite, 100, w));
        } else if (e.LargeurBoite < w) {
            depuisCent(MulDiv(e.HauteurBoite - e.Barre, 100, h100));
        }
    } else {
        if (e.LargeurBoite < w) reduire(MulDiv(e.LargeurBoite, 100, w));
        if (e.PleinePage) {
            if (e.HauteurBoite < h) reduire(MulDiv(e.HauteurBoite, 100, h));
        } else if (e.HauteurBoite < h) {
            // With a box 500 wide and a bar of 17, 483 * 100 / 721 gives 67, so the page is 66 %
            // of its base size: 476 by 673.
            depuisCent(MulDiv(e.LargeurBoite - e.Barre, 100, w100));
        }
    }
    z.Largeur = w;
    z.Hauteur = h;
    // Derived again from the final width, since fitting changed the size: 4960 * 100 / 490 gives
    // 1012.
    z.Echelle = MulDiv(e.LargeurPage, 100, w);
    return z;
}

TVyxCanvasDestination::TVyxCanvasDestination() = default;

// Une mise en page refusée laisse la valeur d'avant.
template <class T> void TVyxCanvasDestination::Changer(T& champ, T valeur) {
    // The field must hold the new value before the call, because CalculerZone reads the members.
    // On failure it is put back and the exception still reaches the caller.
    const T avant = champ;
    champ = valeur;
    try {
        CalculerZone();
    } catch (...) {
        champ = avant;
        throw;
    }
}

void TVyxCanvasDestination::SetSurImprimante(bool v) {
    // An unchanged value returns before any layout, so repeating a setting does not throw even
    // during printing.
    if (v == surImprimante_) return;
    Changer(surImprimante_, v);
}
void TVyxCanvasDestination::SetSurEmail(bool v) {
    if (v == surEmail_) return;
    Changer(surEmail_, v);
}
void TVyxCanvasDestination::SetAvecZoom(bool v) {
    if (v == avecZoom_) return;
    Changer(avecZoom_, v);
}
void TVyxCanvasDestination::SetPleinePage(bool v) {
    if (v == pleinePage_) return;
    Changer(pleinePage_, v);
}
void TVyxCanvasDestination::SetZoom(uint32_t v) {
    if (v == zoom_) return;
    Changer(zoom_, v);
}
// A null image is accepted: unless printing directly, the layout then clears surImage_ and Cible
// falls back to the printer.
void TVyxCanvasDestination::DefinirImage(TImageApercu* image) {
    image_ = image;
    CalculerZone();
}
void TVyxCanvasDestination::DefinirBoiteDefilement(QScrollArea* boite) {
    boite_ = boite;
    if (image_) CalculerZone();
}

void TVyxCanvasDestination::CalculerZone() {
    TVyxPrinter& imprimante = VyxPrinter();
    // Attendre la fin de l'impression ne peut pas finir sur un seul fil : la refuser.
    if (imprimante.Printing()) throw EVyxPrinter(kImpressionEnCours);
    ++calculs_;
    if (surImprimante_) {
        surImage_ = false;
        imprimante.PageWidth();
        imprimante.PageHeight();
        echelle_ = 100;
        return;
    }
    if (!image_) {
        surImage_ = false;
        return;
    }
    surImage_ = true;
    int32_t w = image_->width(), h = image_->height();
    if (boite_) {
        TEntreeZone e;
        QPrinter* p = imprimante.Handle();
        e.ResolutionImprimante = p ? p->resolution() : 600;
        // Kept at 1 or more because it is a divisor in MulDiv, which would answer -1 for zero.
        e.ResolutionEcran = std::max(1, boite_->logicalDpiX());
        e.LargeurPage = imprimante.PageWidth();
        e.HauteurPage = imprimante.PageHeight();
        e.Paysage = imprimante.Reglages() && imprimante.Orientation() == 1;
        e.AvecZoom = avecZoom_;
        e.PleinePage = pleinePage_;
        e.Zoom = static_cast<int32_t>(zoom_);
        e.LargeurBoite = boite_->width();
        e.HauteurBoite = boite_->height();
        e.Barre = boite_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const TZone z = CalculerZoneApercu(e);
        echelle_ = z.Echelle;
        w = z.Largeur;
        h = z.Hauteur;
        image_->setGeometry(0, 0, w, h);
    } else {
        // Without a scroll box the image keeps its own size, and one printer pixel maps to one
        // image pixel.
        echelle_ = 100;
        zoom_ = 100;
    }
    // The bitmap is at least one pixel each way, even when the computed size is zero.
    image_->Bitmap.SetSize(std::max(1, w), std::max(1, h));
    vcl::TCanvas& c = image_->Bitmap.Canvas();
    if (c.Drawing()) {
        // The previous page may have left a scale on the painter. It is removed first so that the
        // rectangle is in image pixels and covers the whole bitmap.
        c.Painter()->resetTransform();
        c.FillRect(vcl::Rect(0, 0, w, h));
    }
    image_->resize(w, h);
    image_->update();
}

vcl::TCanvas& TVyxCanvasDestination::Cible() {
    if (surImage_ && image_) return image_->Bitmap.Canvas();
    return VyxPrinter().Canvas();
}

void TVyxCanvasDestination::AppliquerEchelle(bool policeSeule) {
    TVyxPrinterCanvas& imprimante = VyxPrinter().Canvas();
    vcl::TCanvas& cible = Cible();
    if (&cible == &imprimante) {
        imprimante.Changing();
    } else {
        // Copied at every call, because callers may change the printer's font between two
        // drawings. Measuring needs the font alone, so the brush and pen are then skipped.
        cible.Font.Assign(imprimante.Font);
        if (!policeSeule) {
            cible.Brush = imprimante.Brush;
            cible.Pen = imprimante.Pen;
        }
    }
    if (QPainter* p = cible.Painter()) {
        // With a zoom of 90 and echelle_ at 688 the factor is about 0.131, which brings a width of
        // 4960 to 649, the width CalculerZoneApercu chose.
        const int32_t v = avecZoom_ && !surImprimante_ ? static_cast<int32_t>(zoom_) : 100;
        const double f = echelle_ ? static_cast<double>(v) / echelle_ : 1.0;
        // Posée à chaque tracé, une échelle inchangée ferait réécrire à une page PDF tout son état graphique.
        const QTransform echelle = QTransform::fromScale(f, f);
        if (p->worldTransform() != echelle) p->setWorldTransform(echelle);
    }
    if (image_ && surImage_) image_->update();
}

void TVyxCanvasDestination::SortirTexte(int32_t x, int32_t y, const std::string& texte) {
    AppliquerEchelle(false);
    Cible().TextOut(x, y, texte);
}

void TVyxCanvasDestination::SortirTexteRectangle(vcl::TRect& rect, int32_t x, int32_t y, int32_t angle, uint32_t format,
                                                 const std::string& texte) {
    AppliquerEchelle(false);
    vcl::TCanvas& c = Cible();
    // Cible may be the printer's own canvas, so the font is restored at the end; otherwise later
    // text would stay rotated.
    const vcl::TFont sauvee = c.Font;
    // The angle is multiplied by ten for the font: 90 becomes 900.
    if (angle != 0) c.Font.SetOrientation(angle * 10);
    std::string t = texte;
    // An empty text is measured as one space, so the computation has a character to work on.
    if ((format & vcl::DT_CALCRECT) && t.empty()) t = " ";
    // Text beyond 255 bytes is cut, in both the straight and the rotated case.
    if (t.size() > 255) t.resize(255);
    if (angle == 0)
        c.DrawText(t, rect, format | vcl::DT_NOPREFIX);
    else
        c.TextRect(rect, x, y, t);
    c.Font.Assign(sauvee);
}

void TVyxCanvasDestination::TracerRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    AppliquerEchelle(false);
    Cible().Rectangle(vcl::Rect(x1, y1, x2, y2));
}

void TVyxCanvasDestination::RemplirRectangle(const vcl::TRect& rect) {
    AppliquerEchelle(false);
    Cible().FillRect(rect);
}

void TVyxCanvasDestination::DeplacerVers(int32_t x, int32_t y) {
    AppliquerEchelle(false);
    Cible().MoveTo(x, y);
}

void TVyxCanvasDestination::TracerLigneVers(int32_t x, int32_t y) {
    AppliquerEchelle(false);
    Cible().LineTo(x, y);
}

void TVyxCanvasDestination::EtirerGraphique(const vcl::TRect& rect, const vcl::TGraphic& graphique) {
    AppliquerEchelle(false);
    if (!graphique.Empty()) Cible().StretchDraw(rect, graphique.Image());
}

int32_t TVyxCanvasDestination::LargeurTexte(const std::string& texte) {
    AppliquerEchelle(true);
    return Cible().TextWidth(texte);
}

int32_t TVyxCanvasDestination::HauteurTexte(const std::string& texte) {
    AppliquerEchelle(true);
    return Cible().TextHeight(texte);
}

} // namespace tvl
