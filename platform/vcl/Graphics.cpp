/*
 * Offers a Windows-style drawing surface over QPainter, with its colours, fonts, bitmaps and a
 * table of named images. A drawing call turns colours into QColor through ToQColor and text into a
 * QFont through TFont::ToQFont, then works on the painter that Begin or Attach has set. Without a
 * painter nothing is drawn, though text can still be measured. Font names and built fonts are
 * remembered in tables shared by the whole process, each behind its own mutex. A TBitmap opens its
 * canvas on its own image when first asked and has to end it before that image is replaced.
 */
#include "platform/vcl/Graphics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tvl::vcl {

// ---- Colours ----------------------------------------------------------------------------------
namespace {
QColor SystemColor(uint32_t index) {
    // A palette needs a QGuiApplication. Without one, as in a console program, fixed colours are
    // returned so that a system colour still resolves to something.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        switch (index) {
            case 5: case 14: case 20: return QColor(255, 255, 255);
            case 8: case 9: case 18: case 21: case 23: return QColor(0, 0, 0);
            case 13: return QColor(0, 120, 215);
            case 16: case 17: return QColor(160, 160, 160);
            case 24: return QColor(255, 255, 225);
            default: return QColor(240, 240, 240);
        }
    }
    const QPalette p = QGuiApplication::palette();
    switch (index) {
        case 1: return p.color(QPalette::Window);
        case 2: case 13: return p.color(QPalette::Highlight);
        case 5: return p.color(QPalette::Base);
        case 6: case 21: return p.color(QPalette::Shadow);
        case 8: return p.color(QPalette::WindowText);
        case 9: case 14: return p.color(QPalette::HighlightedText);
        case 0: case 15: return p.color(QPalette::Button);
        case 16: return p.color(QPalette::Dark);
        case 17: return p.color(QPalette::Disabled, QPalette::WindowText);
        case 18: return p.color(QPalette::ButtonText);
        case 20: return p.color(QPalette::Light);
        case 22: return p.color(QPalette::Midlight);
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        // An index not listed above falls back to the window background.
        default: return p.color(QPalette::Window);
    }
}
} // namespace

QColor ToQColor(TColor c) {
    // The two special values are compared whole before the system bit is tested, so neither can be
    // mistaken for a system index.
    if (c == clNone) return QColor(Qt::transparent);
    if (c == clDefault) return SystemColor(5);
    if (c & clSystem) return SystemColor(c & 0xFF);
    // Red sits in the low byte, the reverse of QRgb: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The alpha is dropped, so the transparent colour made from clNone comes back as 0, plain black.
TColor FromQColor(const QColor& q) {
    return static_cast<TColor>(q.red()) | (static_cast<TColor>(q.green()) << 8) | (static_cast<TColor>(q.blue()) << 16);
}

TColor ColorToRGB(TColor c) {
    // System colours are resolved against the palette of the moment; the result is a fixed colour
    // that does not follow later palette changes.
    if ((c & clSystem) || c == clDefault) return FromQColor(ToQColor(c));
    return c & 0xFFFFFF;
}

// ---- Fonts ----------------------------------------------------------------------------------
namespace {
// Every family scripts/install-deps installs. A name this machine lacks falls on the first one,
// never on whatever fontconfig finds nearest (another machine, another font, other widths).
const QString kPoliceSans = QStringLiteral("Liberation Sans");
const QString kPoliceSerif = QStringLiteral("Liberation Serif");
const QString kPoliceMono = QStringLiteral("Liberation Mono");
const QString kPoliceLarge = QStringLiteral("DejaVu Sans");

// Names the forms and printouts use, and the installed family standing in for each.
QString PoliceConnue(const QString& n) {
    // Expects a trimmed, lower-case name. An empty name counts as known, while an empty result
    // tells the caller that the name is not in the list.
    if (n.isEmpty() || n == "arial" || n == "arial black" || n == "ms sans serif" || n == "ms shell dlg" ||
        n == "ms shell dlg 2" || n == "helvetica")
        return kPoliceSans;
    if (n == "times new roman" || n == "times") return kPoliceSerif;
    if (n == "courier new" || n == "courier") return kPoliceMono;
    if (n == "tahoma" || n == "verdana" || n == "system") return kPoliceLarge;
    return {};
}

// QFontDatabase may be used only once a QGuiApplication exists.
bool AvecBasePolices() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
} // namespace

QString MapFontName(const std::string& name) {
    const QString propre = AnsiToQString(name).trimmed();
    // The lower-case form serves for comparing and as the key, so spellings that differ in case
    // share one lookup: " Arial " becomes "arial" and gives kPoliceSans without touching the font
    // base.
    const QString n = propre.toLower();
    const QString connue = PoliceConnue(n);
    if (!connue.isEmpty()) return connue;
    // The name is returned unchecked and not recorded, so the same name is looked up properly once
    // a QGuiApplication exists.
    if (!AvecBasePolices()) return propre;
    // Asked for each text drawn: the font base is only read once per name.
    static QMutex verrou;
    static QHash<QString, QString> vues;
    QMutexLocker garde(&verrou);
    auto it = vues.find(n);
    if (it == vues.end()) it = vues.insert(n, QFontDatabase::hasFamily(propre) ? propre : kPoliceSans);
    return it.value();
}

TFont::TFont() = default;

void TFont::Changed() {
    // The setters call this only when a value really differs, so a handler that sets the same
    // value again does not set off an endless round.
    if (OnChange) OnChange();
}
void TFont::SetName(const std::string& n) {
    if (n != name_) { name_ = n; Changed(); }
}
void TFont::SetHeight(int h) {
    if (h != height_) { height_ = h; Changed(); }
}
int TFont::Size() const {
    // A negative height is the character height, a positive one the whole cell; the sign is
    // dropped here. At 96 ppi a height of -16 gives 16 * 72 / 96 = 12 points.
    if (height_ < 0) return static_cast<int>(std::lround(-height_ * 72.0 / ppi_));
    return static_cast<int>(std::lround(height_ * 72.0 / ppi_));
}
// Stored as a negative height, rounded to whole pixels: 10 points at 96 ppi is 13.33, kept as -13,
// which Size turns back into 10.
void TFont::SetSize(int points) { SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(ppi_) / 72.0))); }
void TFont::SetColor(TColor c) {
    if (c != color_) { color_ = c; Changed(); }
}
void TFont::SetStyle(TFontStyles s) {
    if (s != style_) { style_ = s; Changed(); }
}
void TFont::SetPitch(TFontPitch p) {
    if (p != pitch_) { pitch_ = p; Changed(); }
}
void TFont::SetOrientation(int tenths) {
    if (tenths != orientation_) { orientation_ = tenths; Changed(); }
}
void TFont::Assign(const TFont& f) {
    // Between devices of different resolutions the size in points is what is kept.
    const int hauteur = f.ppi_ == ppi_ ? f.height_
                                       : -static_cast<int>(std::lround(f.Size() * static_cast<double>(ppi_) / 72.0));
    if (name_ == f.name_ && height_ == hauteur && color_ == f.color_ && style_ == f.style_ && pitch_ == f.pitch_ &&
        orientation_ == f.orientation_)
        return;
    name_ = f.name_; height_ = hauteur; color_ = f.color_; style_ = f.style_; pitch_ = f.pitch_;
    orientation_ = f.orientation_;
    // One notification for the whole copy, sent after all fields are set, so a handler does not
    // see a half-copied font.
    Changed();
}
bool TFont::operator==(const TFont& o) const {
    // The resolution is not compared: equal heights in pixels make equal fonts even when their
    // sizes in points differ.
    return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_ &&
           pitch_ == o.pitch_ && orientation_ == o.orientation_;
}

namespace {
QFont ConstruireQFont(const std::string& nom, int hauteur, TFontStyles style, TFontPitch pas) {
    QFont f;
    // A glyph the family lacks is taken from the broadest installed family, not fontconfig's choice.
    f.setFamilies({MapFontName(nom), kPoliceLarge});
    // No shaping for Latin text: no ligature glyph, so "ff" in a PDF reads back as two letters.
    f.setStyleStrategy(QFont::PreferNoShaping);
    int px = hauteur < 0 ? -hauteur : hauteur;
    if (hauteur > 0) {
        // A positive height is the whole cell: take the internal leading off.
        QFont probe(f);
        // Measuring at 100 pixels gives the ratio of cell to font size with little rounding. If
        // ascent and descent add up to 116 there, a cell of 20 gives 2000 / 116, so 17 pixels.
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        px = static_cast<int>(std::lround(hauteur * 100.0 / (m.ascent() + m.descent())));
    }
    // Qt refuses a pixel size of zero or less; a height of 0 ends up as 1 pixel.
    f.setPixelSize(std::max(1, px));
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    if (pas == TFontPitch::fpFixed) f.setFixedPitch(true);
    return f;
}

} // namespace

// A printout asks the same few fonts for each text it draws or measures: each is built (and, for a
// cell height, probed) once.
QFont TFont::ToQFont() const {
    using Cle = std::tuple<std::string, int, TFontStyles, TFontPitch, bool>;
    static QMutex verrou;
    static std::map<Cle, QFont> faites;
    // The last part of the key keeps apart fonts built before and after a QGuiApplication exists,
    // since MapFontName can answer differently. Colour and orientation are absent because they are
    // applied when drawing.
    Cle cle{name_, height_, style_, pitch_, AvecBasePolices()};
    // Held while ConstruireQFont runs, which in turn takes the mutex in MapFontName. The order is
    // this one first, then that one; MapFontName must not call back here, or two threads could
    // block each other.
    QMutexLocker garde(&verrou);
    if (auto it = faites.find(cle); it != faites.end()) return it->second;
    // Bounds the table. Fonts are handed out by value, so those already returned survive the
    // clearing.
    if (faites.size() > 1024) faites.clear();
    return faites.emplace(std::move(cle), ConstruireQFont(name_, height_, style_, pitch_)).first->second;
}

// ---- Canvas -----------------------------------------------------------------------------------
TCanvas::~TCanvas() { End(); }

void TCanvas::Begin(QPaintDevice* device) {
    // A painter left from an earlier Begin must be finished first, because Qt allows one active
    // painter per device. The device has to outlive the drawing.
    End();
    painter_ = new QPainter(device);
    owns_ = true;
}
void TCanvas::Attach(QPainter* painter) {
    End();
    painter_ = painter;
    // An attached painter stays the caller's; End merely forgets it.
    owns_ = false;
}
void TCanvas::End() {
    // Deleting the painter ends its work on the device, which frees the device for another painter
    // or for being replaced.
    if (owns_) delete painter_;
    painter_ = nullptr;
    owns_ = false;
}

QFont TCanvas::qfont() const { return Font.ToQFont(); }

void TCanvas::ApplyPen() {
    if (Pen.Style == TPenStyle::psClear) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    QPen p(ToQColor(Pen.Color));
    // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the painter's scale.
    p.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
    switch (Pen.Style) {
        case TPenStyle::psDash: p.setStyle(Qt::DashLine); break;
        case TPenStyle::psDot: p.setStyle(Qt::DotLine); break;
        case TPenStyle::psDashDot: p.setStyle(Qt::DashDotLine); break;
        default: break;
    }
    painter_->setPen(p);
}
void TCanvas::ApplyBrush() {
    if (Brush.Style == TBrushStyle::bsClear) painter_->setBrush(Qt::NoBrush);
    else painter_->setBrush(ToQColor(Brush.Color));
}

void TCanvas::FillRect(const TRect& r) {
    if (!painter_ || Brush.Style == TBrushStyle::bsClear || r.Empty()) return;
    painter_->fillRect(r.ToQRect(), ToQColor(Brush.Color));
}

void TCanvas::FrameRect(const TRect& r) {
    if (!painter_ || r.Empty()) return;
    // The frame takes the brush's colour, not the pen's, and is one pixel thick inside r. Right
    // and bottom are exclusive: for 0,0,10,10 the last row and column are at 9.
    const QColor c = ToQColor(Brush.Color);
    painter_->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    painter_->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    painter_->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    painter_->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TCanvas::Rectangle(const TRect& r) {
    if (!painter_ || r.Empty()) return;
    if (Brush.Style == TBrushStyle::bsSolid) painter_->fillRect(r.ToQRect(), ToQColor(Brush.Color));
    if (Pen.Style != TPenStyle::psClear) {
        ApplyPen();
        // The inside is already filled, so drawRect must only stroke the outline.
        painter_->setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than the given size, hence the -1: a
        // rectangle 10 wide reaches columns 0 to 9.
        painter_->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    }
}

void TCanvas::LineTo(int x, int y) {
    if (painter_ && Pen.Style != TPenStyle::psClear) {
        // The end point is not drawn, as with the platform's lines.
        const int dx = x - pos_.X, dy = y - pos_.Y;
        const int n = std::max(std::abs(dx), std::abs(dy));
        if (n > 0) {
            ApplyPen();
            // Steps back from the end by one pixel along the longer axis. From 0,0 to 10,5, n is
            // 10 and the end becomes 9,4.5, rounded to 9,5. When n is 0 there is nothing to draw
            // and no division takes place.
            const double ex = x - static_cast<double>(dx) / n, ey = y - static_cast<double>(dy) / n;
            painter_->drawLine(QPoint(pos_.X, pos_.Y), QPoint(static_cast<int>(std::lround(ex)), static_cast<int>(std::lround(ey))));
        }
    }
    // The position moves even when nothing is drawn, so a following LineTo starts from the right
    // place.
    pos_ = {x, y};
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
    if (!painter_ || pts.empty()) return;
    QPolygon poly;
    for (const TPoint& p : pts) poly << QPoint(p.X, p.Y);
    ApplyPen();
    ApplyBrush();
    painter_->drawPolygon(poly);
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
    if (pts.empty()) return;
    MoveTo(pts[0].X, pts[0].Y);
    // Each segment leaves out its end point, which the next one draws as its start; the very last
    // point stays undrawn, and the position rests on it.
    for (size_t i = 1; i < pts.size(); ++i) LineTo(pts[i].X, pts[i].Y);
}

void TCanvas::Ellipse(const TRect& r) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    // Smoothing is switched on for the curve alone and left off afterwards, since the straight
    // shapes rely on whole pixels.
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::Pixel(int x, int y, TColor c) {
    if (painter_) painter_->fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

int TCanvas::TextWidth(std::string_view text) const {
    // Measured from the font alone, so a layout can be computed before any painter is set.
    return QFontMetrics(qfont()).horizontalAdvance(AnsiToQString(text));
}
int TCanvas::TextHeight(std::string_view) const { return QFontMetrics(qfont()).height(); }

namespace {
// A text's font and pen set on the painter for one drawing and put back after it, without save and
// restore: a PDF page would otherwise write its whole graphics state again at the next stroke, which
// made up most of a report card's page and of a list's cells.
class PoliceProvisoire {
public:
    // The old font is kept and put back only when it differs from f; a run of texts in one font
    // leaves the painter's font untouched.
    PoliceProvisoire(QPainter& p, const QFont& f) : p_(p), autre_(!(p.font() == f)) {
        if (!autre_) return;
        avant_ = p.font();
        p.setFont(f);
    }
    ~PoliceProvisoire() {
        if (autre_) p_.setFont(avant_);
    }
    PoliceProvisoire(const PoliceProvisoire&) = delete;
    PoliceProvisoire& operator=(const PoliceProvisoire&) = delete;

private:
    QPainter& p_;
    bool autre_;
    QFont avant_;
};
class CrayonProvisoire {
public:
    // avant_ copies the pen in the initialiser list, before the body replaces it. The painter must
    // outlive the object.
    CrayonProvisoire(QPainter& p, const QColor& c) : p_(p), avant_(p.pen()) { p.setPen(c); }
    ~CrayonProvisoire() { p_.setPen(avant_); }
    CrayonProvisoire(const CrayonProvisoire&) = delete;
    CrayonProvisoire& operator=(const CrayonProvisoire&) = delete;

private:
    QPainter& p_;
    QPen avant_;
};
} // namespace

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!painter_) return;
    const QString s = AnsiToQString(text);
    const QFont f = qfont();
    const QFontMetrics m(f);
    const int largeur = m.horizontalAdvance(s);
    // The position goes to the right end of the text on the same y, computed along the horizontal
    // even for rotated text.
    pos_ = {x + largeur, y};
    if (Font.Orientation() != 0) {
        painter_->save();
        painter_->setFont(f);
        painter_->translate(x, y);
        // Orientation counts tenths of a degree counterclockwise while Qt turns clockwise, hence
        // the minus: 900 becomes -90 and the text reads upwards. As x,y is now the origin,
        // background and text are placed from 0,0.
        painter_->rotate(-Font.Orientation() / 10.0);
        if (!TransparentText && Brush.Style == TBrushStyle::bsSolid)
            painter_->fillRect(QRect(0, 0, largeur, m.height()), ToQColor(Brush.Color));
        painter_->setPen(ToQColor(Font.Color()));
        painter_->drawText(0, m.ascent(), s);
        painter_->restore();
        return;
    }
    const PoliceProvisoire police(*painter_, f);
    if (!TransparentText && Brush.Style == TBrushStyle::bsSolid)
        painter_->fillRect(QRect(x, y, largeur, m.height()), ToQColor(Brush.Color));
    const CrayonProvisoire crayon(*painter_, ToQColor(Font.Color()));
    // y is the top of the text, but Qt draws from the baseline, so the ascent is added.
    painter_->drawText(x, y + m.ascent(), s);
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text) {
    if (!painter_) return;
    painter_->save();
    // Intersecting keeps a clip the caller has already set; replacing it could let text out of
    // that area.
    painter_->setClipRect(r.ToQRect(), Qt::IntersectClip);
    if (!TransparentText && Brush.Style == TBrushStyle::bsSolid) painter_->fillRect(r.ToQRect(), ToQColor(Brush.Color));
    const bool t = TransparentText;
    // The whole rectangle has its background already, so TextOut is kept from painting its own box
    // behind the text. The flag is put back after the call.
    TransparentText = true;
    TextOut(x, y, text);
    TransparentText = t;
    painter_->restore();
}

void TCanvas::TextOutClipped(const TRect& clip, int x, int y, std::string_view text) {
    if (!painter_) return;
    painter_->save();
    painter_->setClipRect(clip.ToQRect(), Qt::IntersectClip);
    const bool t = TransparentText;
    // Unlike TextRect, no background is filled at all: just the glyphs appear, whatever the brush.
    TransparentText = true;
    TextOut(x, y, text);
    TransparentText = t;
    painter_->restore();
}

int TCanvas::DrawText(std::string_view text, TRect& r, uint32_t flags) {
    QString s = AnsiToQString(text);
    const bool single = flags & DT_SINGLELINE;
    int qf = 0;
    qf |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical centring or bottom alignment counts for a single line only; several lines start at
    // the top.
    if (single) qf |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else qf |= Qt::AlignTop;
    if (single) qf |= Qt::TextSingleLine;
    else if (flags & DT_WORDBREAK) qf |= Qt::TextWordWrap;
    if (flags & DT_EXPANDTABS) qf |= Qt::TextExpandTabs;
    // Unless DT_NOPREFIX is given, an ampersand marks the next letter as a shortcut: "&File" shows
    // File with F underlined.
    if (!(flags & DT_NOPREFIX)) qf |= Qt::TextShowMnemonic;
    const QFont f = qfont();
    const QFontMetrics m(f);
    // one line wider than its rectangle ends in an ellipsis instead of being clipped
    if (single && (flags & DT_END_ELLIPSIS) && !(flags & DT_CALCRECT)) s = m.elidedText(s, Qt::ElideRight, std::max(0, r.Width()), qf & Qt::TextShowMnemonic);
    if (flags & DT_CALCRECT) {
        // Wrapped text is measured within the rectangle's own width, at least 1; other text gets 1
        // << 20 pixels, wide enough not to be limited in practice.
        const int w = (flags & DT_WORDBREAK) && !single ? std::max(1, r.Width()) : 1 << 20;
        const QRect b = m.boundingRect(QRect(0, 0, w, 1 << 20), (qf & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom)), s);
        // Left and Top stay put and only the size is taken from the measure. Empty text collapses
        // the rectangle to nothing.
        r.Right = r.Left + (s.isEmpty() ? 0 : b.width());
        r.Bottom = r.Top + (s.isEmpty() ? 0 : b.height());
        return r.Height();
    }
    // Tested after the measuring branch, so DT_CALCRECT works without a painter.
    if (!painter_) return 0;
    // As TextOut, the painter is left as found without save and restore; only a text that overflows
    // its rectangle is clipped to it, under a save of its own: a list's cells, each text already cut
    // to its column, write no clip.
    QRect bound = m.boundingRect(r.ToQRect(), qf, s);
    const bool decoupe = !(flags & DT_NOCLIP) && !s.isEmpty() && !r.ToQRect().contains(bound);
    if (decoupe) {
        painter_->save();
        painter_->setClipRect(r.ToQRect(), Qt::IntersectClip);
    }
    {
        const PoliceProvisoire police(*painter_, f);
        // Only the box of the text is filled here, not all of r as in TextRect.
        if (!TransparentText && Brush.Style == TBrushStyle::bsSolid && !s.isEmpty())
            painter_->fillRect(bound, ToQColor(Brush.Color));
        const CrayonProvisoire crayon(*painter_, ToQColor(Font.Color()));
        painter_->drawText(r.ToQRect(), qf, s, &bound);
    }
    // The block above has closed, so font and pen are put back before restore removes the clip;
    // save and restore stay paired through the same flag.
    if (decoupe) painter_->restore();
    return bound.height();
}

void TCanvas::Draw(int x, int y, const QImage& img) {
    if (painter_ && !img.isNull()) painter_->drawImage(QPoint(x, y), img);
}
void TCanvas::StretchDraw(const TRect& r, const QImage& img) {
    if (painter_ && !img.isNull()) painter_->drawImage(r.ToQRect(), img);
}
void TCanvas::CopyRect(const TRect& dest, const QImage& src, const TRect& srcRect) {
    if (!painter_ || src.isNull()) return;
    const auto mode = painter_->compositionMode();
    // Source mode replaces the target pixels, alpha included; the default mode would blend a
    // translucent image with what lies beneath.
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->drawImage(dest.ToQRect(), src, srcRect.ToQRect());
    painter_->setCompositionMode(mode);
}

void Frame3D(TCanvas& c, TRect& r, TColor topLeft, TColor bottomRight, int width) {
    QPainter* p = c.Painter();
    const QColor tl = ToQColor(topLeft), br = ToQColor(bottomRight);
    for (int i = 0; i < width; ++i) {
        const int L = r.Left, T = r.Top, R = r.Right - 1, B = r.Bottom - 1;
        if (p && R >= L && B >= T) {
            p->fillRect(QRect(L, T, 1, B - T), tl);        // left column, bottom pixel excepted
            p->fillRect(QRect(L, T, R - L, 1), tl);        // top row, right pixel excepted
            p->fillRect(QRect(R, T, 1, B - T + 1), br);    // right column
            p->fillRect(QRect(L, B, R - L + 1, 1), br);    // bottom row
        }
        // Shrinks at each step even when nothing is drawn, so the caller gets the inner area back:
        // 0,0,10,10 with width 2 becomes 2,2,8,8.
        r.Inflate(-1, -1);
    }
}

// ---- Graphics ---------------------------------------------------------------------------------
void TGraphic::SetSize(int w, int h) {
    // The old picture is not carried over: the new one starts white. Negative sizes count as 0,
    // and a zero side gives a null image.
    QImage img(std::max(0, w), std::max(0, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    image_ = img;
}
bool TGraphic::LoadFromData(const QByteArray& data) {
    // Decoded into a local image first, so that data Qt cannot read leaves the current picture as
    // it was.
    QImage img;
    if (!img.loadFromData(data)) return false;
    SetImage(img);
    return true;
}

namespace {
// Gives each class a plain function that can stand in its TGraphicClass record. The object comes
// from new and belongs to the caller.
template <class G> TGraphic* Make() { return new G; }
} // namespace
const TGraphicClass TBitmap::Class{"TBitmap", &Make<TBitmap>};
const TGraphicClass TIcon::Class{"TIcon", &Make<TIcon>};
const TGraphicClass TJPEGImage::Class{"TJPEGImage", &Make<TJPEGImage>};
const TGraphicClass TPngImage::Class{"TPngImage", &Make<TPngImage>};

TBitmap::~TBitmap() { canvas_.End(); }
void TBitmap::SetSize(int w, int h) {
    // The painter works on image_, so it must be finished before the image is replaced. When the
    // size is unchanged the pixels are kept, not cleared to white.
    canvas_.End();
    if (w == Width() && h == Height() && !image_.isNull()) return;
    TGraphic::SetSize(w, h);
}
TCanvas& TBitmap::Canvas() {
    // Opened on demand and left open, so successive calls go on with the same painter. An empty
    // image gets no painter, and drawing on its canvas does nothing.
    if (!canvas_.Drawing() && !image_.isNull() && image_.width() > 0 && image_.height() > 0) canvas_.Begin(&image_);
    return canvas_;
}
QImage TBitmap::Masked() const {
    QImage img = Image();
    if (!Transparent || TransparentColor == clNone) return img;
    // This format holds one QRgb per pixel with colours not multiplied by alpha, so they can be
    // compared directly with the key.
    img = img.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so a pixel matches by colour alone. A match becomes 0,
    // fully transparent; scanLine detaches the copy, so the bitmap's own pixels stay as they are.
    const QRgb key = ToQColor(TransparentColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    return img;
}

// ---- Resources --------------------------------------------------------------------------------
namespace {
std::map<std::pair<std::string, TResourceType>, std::function<QImage()>>& Registry() {
    // Created at the first call, so a resource registered while static objects are being set up
    // finds the table ready in whatever order that happens.
    static std::map<std::pair<std::string, TResourceType>, std::function<QImage()>> r;
    return r;
}
std::string Upper(std::string s) {
    // The cast is needed because toupper is undefined for negative char values, which bytes above
    // 127 can be.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

void RegisterResource(const std::string& name, TResourceType type, std::function<QImage()> make) {
    // Names are stored in upper case, so lookups ignore case. Registering the same name and type
    // again replaces the earlier maker.
    Registry()[{Upper(name), type}] = std::move(make);
}

QImage LoadResource(const std::string& name, TResourceType type) {
    auto it = Registry().find({Upper(name), type});
    // The maker runs on each load, as its result is not kept here. An unknown name gives a null
    // image, which the canvas's image calls skip.
    return it == Registry().end() ? QImage() : it->second();
}

} // namespace tvl::vcl
