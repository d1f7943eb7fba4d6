#pragma once
// Colours, fonts, pens, brushes, bitmaps and the canvas of the window layer, over QPainter.
// Colours are $00BBGGRR values; the high byte 0x80 marks a system colour, resolved through the palette.
// Texts are 1252 byte strings; they become QStrings only here, through AnsiToQString.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/CodePages.h"

class QPainter;
class QPaintDevice;

namespace tvl::vcl {

// ---- 1252 texts at the window boundary --------------------------------------------------------
inline QString AnsiToQString(std::string_view s) { return win::ToQString(s); }
inline std::string QStringToAnsi(const QString& s) { return win::FromQString(s); }

// ---- Geometry ---------------------------------------------------------------------------------
struct TPoint {
    int X = 0, Y = 0;
};
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    void Inflate(int dx, int dy) { Left -= dx; Right += dx; Top -= dy; Bottom += dy; }
    void Offset(int dx, int dy) { Left += dx; Right += dx; Top += dy; Bottom += dy; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect From(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
inline TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }

// ---- Colours ----------------------------------------------------------------------------------
using TColor = uint32_t;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clSystem = 0x80000000;
constexpr TColor clScrollBar = clSystem | 0, clBackground = clSystem | 1, clActiveCaption = clSystem | 2,
                 clWindow = clSystem | 5, clWindowFrame = clSystem | 6, clWindowText = clSystem | 8,
                 clCaptionText = clSystem | 9, clHighlight = clSystem | 13, clHighlightText = clSystem | 14,
                 clBtnFace = clSystem | 15, clBtnShadow = clSystem | 16, clGrayText = clSystem | 17,
                 clBtnText = clSystem | 18, clBtnHighlight = clSystem | 20, cl3DDkShadow = clSystem | 21,
                 cl3DLight = clSystem | 22, clInfoText = clSystem | 23, clInfoBk = clSystem | 24;

// The RGB value of a colour, system colours resolved through the application's palette.
TColor ColorToRGB(TColor c);
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

// ---- Fonts ------------------------------------------------------------------------------------
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;
enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

// The family that stands in for a font name the forms use (bundled metric twins).
QString MapFontName(const std::string& name);

class TFont {
public:
    TFont();
    std::string Name() const { return name_; }
    void SetName(const std::string& n);
    // Negative: character height in pixels; positive: cell height (character plus internal leading).
    int Height() const { return height_; }
    void SetHeight(int h);
    int Size() const;  // points at PixelsPerInch
    void SetSize(int points);
    // The device's resolution that Size converts with: 96 on screens, the printer's on a printer canvas.
    int PixelsPerInch() const { return ppi_; }
    void SetPixelsPerInch(int ppi) { ppi_ = ppi > 0 ? ppi : 96; }
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles s);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch p);
    // Escapement in tenths of a degree, counter-clockwise (rotated text).
    int Orientation() const { return orientation_; }
    void SetOrientation(int tenths);
    void Assign(const TFont& f);
    QFont ToQFont() const;
    bool operator==(const TFont& o) const;

    std::function<void()> OnChange;  // not copied by Assign

private:
    void Changed();
    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    TFontPitch pitch_ = TFontPitch::fpDefault;
    int orientation_ = 0;
    int ppi_ = 96;
};

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psClear };
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};
enum class TBrushStyle : uint8_t { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// ---- DrawText flags ---------------------------------------------------------------------------
constexpr uint32_t DT_LEFT = 0x0, DT_TOP = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
                   DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000,
                   DT_RTLREADING = 0x20000;

// ---- Canvas -----------------------------------------------------------------------------------
// Drawing state of a surface. Bound to a QPainter while painting; without one it still measures texts.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    void Begin(QPaintDevice* device);  // opens a painter of its own
    void Attach(QPainter* painter);    // uses the caller's painter
    void End();
    QPainter* Painter() const { return painter_; }
    bool Drawing() const { return painter_ != nullptr; }

    TFont Font;
    TPen Pen;
    TBrush Brush;
    // Transparent: texts never fill their background (SetBkMode TRANSPARENT).
    bool TransparentText = false;

    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);  // one pixel, brush colour
    void Rectangle(const TRect& r);  // pen frame, brush fill
    void MoveTo(int x, int y) { pos_ = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return pos_; }
    void Polygon(const std::vector<TPoint>& pts);
    void Polyline(const std::vector<TPoint>& pts);
    void Ellipse(const TRect& r);
    void Pixel(int x, int y, TColor c);

    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    void TextOut(int x, int y, std::string_view text);
    // Text at (x, y) clipped to r, background filled with the brush unless transparent.
    void TextRect(const TRect& r, int x, int y, std::string_view text);
    // Text clipped to r, never filling (ExtTextOut with clipping).
    void TextOutClipped(const TRect& clip, int x, int y, std::string_view text);
    // DrawText with its flags; DT_CALCRECT widens or lowers r to the text and draws nothing. Returns the text height.
    int DrawText(std::string_view text, TRect& r, uint32_t flags);

    void Draw(int x, int y, const QImage& img);
    void StretchDraw(const TRect& r, const QImage& img);
    void CopyRect(const TRect& dest, const QImage& src, const TRect& srcRect);

private:
    void ApplyPen();
    void ApplyBrush();
    QFont qfont() const;
    QPainter* painter_ = nullptr;
    bool owns_ = false;
    TPoint pos_;
};

// A 3D frame of the given width around r, r shrinking by that width (top-left colour, bottom-right colour).
void Frame3D(TCanvas& c, TRect& r, TColor topLeft, TColor bottomRight, int width);

// ---- Bitmaps and other graphics ---------------------------------------------------------------
struct TGraphicClass;

class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual const TGraphicClass& ClassType() const = 0;
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
    virtual void SetSize(int w, int h);
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& img) { image_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    virtual bool LoadFromData(const QByteArray& data);
    bool Transparent = false;
    TColor TransparentColor = clNone;

protected:
    QImage image_;
};

// A class reference of a graphic kind: identity compared, with its virtual constructor.
struct TGraphicClass {
    const char* Name;
    TGraphic* (*Create)();
};

class TBitmap : public TGraphic {
public:
    static const TGraphicClass Class;
    const TGraphicClass& ClassType() const override { return Class; }
    ~TBitmap() override;
    void SetSize(int w, int h) override;
    // A canvas over the bitmap; painting ends when the image is next read through Image() or the bitmap goes.
    TCanvas& Canvas();
    void EndPaint() const { canvas_.End(); }
    // Ends painting first: the painter writes into the shared pixels.
    const QImage& Image() const { canvas_.End(); return image_; }
    // Image with the transparent colour made clear, for drawing.
    QImage Masked() const;

private:
    mutable TCanvas canvas_;
};

class TIcon : public TGraphic {
public:
    static const TGraphicClass Class;
    const TGraphicClass& ClassType() const override { return Class; }
};
class TJPEGImage : public TGraphic {
public:
    static const TGraphicClass Class;
    const TGraphicClass& ClassType() const override { return Class; }
};
class TPngImage : public TGraphic {
public:
    static const TGraphicClass Class;
    const TGraphicClass& ClassType() const override { return Class; }
};

// ---- Resources of the program ----------------------------------------------------------------
// Named pictures and cursors, registered by the layers that own them (drawn or decoded on demand).
enum class TResourceType : uint8_t { Bitmap, Icon, Png, Jpeg, Cursor };
void RegisterResource(const std::string& name, TResourceType type, std::function<QImage()> make);
// Null image when no resource of that name and type exists.
QImage LoadResource(const std::string& name, TResourceType type);

} // namespace tvl::vcl
