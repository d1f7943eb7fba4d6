/*
 * Draws a push button with a glyph and a caption and turns mouse, keyboard and linked action into
 * clicks. MouseDown starts tracking, MouseMove adapts the look while the button is held, and
 * MouseUp settles it; they share state_, down_ and tracking_ with SetDown and Paint. Paint first
 * brings state_ in line with Enabled, then takes the state's picture from ImageEtat, measures the
 * caption, has Placer compute both rectangles and draws. The pictures are cached per state, so a
 * change to the glyph, its count or its transparent colour must empty the cache before repainting.
 */
#include "controls/VclBtns.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/Forms.h"

namespace tvl {

using namespace vcl;

TVyxSpeedButton::TVyxSpeedButton(QWidget* parent) : TGraphicControl(parent) {
    color_ = clBtnFace;
    SetBounds(Left(), Top(), 22, 23);
}

void TVyxSpeedButton::LibererImages() {
    for (QImage& i : images_) i = QImage();
}

void TVyxSpeedButton::SetGlyph(const QImage& img) {
    glyph_ = img.convertToFormat(QImage::Format_ARGB32);
    // A strip whose width is a multiple of its height is taken as square pictures: 64 by 16 gives
    // four, while 80 by 16 would give five and counts as one. With other proportions the previous
    // count stays.
    if (glyph_.height() > 0 && glyph_.width() % glyph_.height() == 0) {
        const int n = glyph_.width() / glyph_.height();
        numGlyphs_ = n < 5 ? std::max(1, n) : 1;
    }
    LibererImages();
    Invalidate();
}

// Zero and negative counts are ignored, and larger ones stop at 4, one picture per state. Call it
// after SetGlyph, which may recompute the count.
void TVyxSpeedButton::SetNumGlyphs(int n) {
    if (n <= 0) return;
    numGlyphs_ = std::min(n, 4);
    LibererImages();
    Invalidate();
}

void TVyxSpeedButton::SetGlyphTransparentColor(TColor c) {
    glyphTransparent_ = c;
    // The cached pictures already have the old colour cleared out of them.
    LibererImages();
    Invalidate();
}

void TVyxSpeedButton::SetTransparent(bool v) {
    transparent_ = v;
    // This attribute promises Qt that the widget paints all its pixels, which holds only when
    // Paint fills the background.
    setAttribute(Qt::WA_OpaquePaintEvent, !v);
    Invalidate();
}

void TVyxSpeedButton::SetDown(bool v) {
    // Outside a group a button cannot stay down.
    if (GroupIndex == 0) v = false;
    if (v == down_) return;
    // The pressed button of a group refuses to come up by itself unless allowAllUp_ permits it; it
    // comes up when another one goes down.
    if (down_ && !allowAllUp_) return;
    down_ = v;
    state_ = v ? TEtatBouton::bsExclusive : TEtatBouton::bsUp;
    Invalidate();
    if (!v || !Parent()) return;
    // The neighbours' fields are written directly, because SetDown(false) on them would be refused
    // when allowAllUp_ is false. Only buttons with the same parent and the same GroupIndex are
    // touched.
    for (QObject* o : Parent()->children()) {
        auto* b = dynamic_cast<TVyxSpeedButton*>(o);
        if (!b || b == this || b->GroupIndex != GroupIndex) continue;
        if (b->down_) {
            b->down_ = false;
            b->state_ = TEtatBouton::bsUp;
            b->Invalidate();
        }
        // The whole group takes over the setting of the button just pressed, so its members answer
        // alike.
        b->allowAllUp_ = allowAllUp_;
    }
}

QImage TVyxSpeedButton::ImageEtat(TEtatBouton s) {
    if (glyph_.isNull() || glyph_.height() == 0) return QImage();
    int index = static_cast<int>(s);
    // The state's number is also its position in the strip. With two pictures, bsDown (2) and
    // bsExclusive (3) fall back to the first one.
    if (index >= numGlyphs_) index = s == TEtatBouton::bsDown || s == TEtatBouton::bsExclusive ? 0 : index;
    if (!images_[static_cast<int>(s)].isNull()) return images_[static_cast<int>(s)];
    const int gw = glyph_.width() / numGlyphs_, gh = glyph_.height();
    // The comparison leaves alpha out, so a pixel of the key colour is cleared whatever its
    // opacity.
    const QRgb cle = ToQColor(glyphTransparent_).rgb() & 0xFFFFFF;
    auto part = [&](int i) {
        QImage p = glyph_.copy(std::min(i, numGlyphs_ - 1) * gw, 0, gw, gh).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < gh; ++y) {
            auto* l = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < gw; ++x)
                if ((l[x] & 0xFFFFFF) == cle) l[x] = 0;
        }
        return p;
    };
    QImage img;
    if (s == TEtatBouton::bsDisabled) {
        // Embossed: the shape in highlight one pixel down and right, then in shadow.
        const bool second = numGlyphs_ >= 2;
        // With two or more pictures the second one serves as the disabled shape; otherwise the
        // normal picture does.
        const QImage src = part(second ? 1 : 0);
        img = QImage(gw, gh, QImage::Format_ARGB32);
        img.fill(0);
        const QRgb clair = ToQColor(clBtnHighlight).rgb(), ombre = ToQColor(clBtnShadow).rgb();
        // In a picture made for the disabled state only the dark pixels, grey below 128, form the
        // shape. In the normal picture every pixel not fully transparent counts.
        auto marque = [&](int x, int y) {
            const QRgb p = src.pixel(x, y);
            if (qAlpha(p) == 0) return false;
            return !second || qGray(p) < 128;
        };
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                if (marque(x, y) && x + 1 < gw && y + 1 < gh) img.setPixel(x + 1, y + 1, clair);
        // The shadow comes second so that it covers the highlight where they overlap, leaving only
        // a light edge below and to the right.
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                if (marque(x, y)) img.setPixel(x, y, ombre);
    } else {
        img = part(index);
    }
    images_[static_cast<int>(s)] = img;
    return img;
}

void TVyxSpeedButton::Click() {
    // The form receives the modal result before the action or OnClick runs.
    if (TForm* f = ParentForm()) f->SetModalResult(ModalResult);
    // OnClick takes precedence over the linked action. Without it, an action that reports having
    // run ends the click here.
    if (!OnClick && lien_.Execute()) return;
    TGraphicControl::Click();
}

// The picture goes over fuchsia, which is then the glyph's transparent colour: the background
// does not show around it.
void TVyxSpeedButton::ActionChange(TAction* action) {
    const QImage* image = action->Picture();
    // A glyph already set wins over the action's picture.
    if (!glyph_.isNull() || !image) return;
    QImage g(image->size(), QImage::Format_ARGB32);
    g.fill(QColor(255, 0, 255));
    QPainter p(&g);
    p.drawImage(0, 0, *image);
    // The painter must finish before the image is handed on and converted.
    p.end();
    // Set directly, since SetGlyph empties the cache and asks for the repaint anyway.
    glyphTransparent_ = clFuchsia;
    SetGlyph(g);
}

void TVyxSpeedButton::DblClick() {
    if (down_) TGraphicControl::DblClick();
}

// Enter needs Default and Escape needs Cancel, both without Shift, Ctrl or Alt. True means the key
// was used; a disabled or hidden button leaves it for others.
bool TVyxSpeedButton::DialogKey(uint16_t key, TShiftState s) {
    if (s & (ssShift | ssCtrl | ssAlt)) return false;
    if (!Enabled() || !isVisible()) return false;
    if ((key == VK_RETURN && Default) || (key == VK_ESCAPE && Cancel)) {
        Click();
        return true;
    }
    return false;
}

bool TVyxSpeedButton::DialogChar(char c) {
    if (!Enabled() || !isVisible() || !IsAccel(c, caption_)) return false;
    Click();
    return true;
}

void TVyxSpeedButton::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (b == TMouseButton::mbLeft && Enabled()) {
        // A button already down in its group keeps its look when pressed again, but is still
        // tracked so that the release can act.
        if (!down_) {
            state_ = TEtatBouton::bsDown;
            Repaint();
        }
        tracking_ = true;
    }
    TGraphicControl::MouseDown(b, s, x, y);
}

void TVyxSpeedButton::MouseMove(TShiftState s, int x, int y) {
    if (tracking_) {
        const bool dedans = ClientRect().Contains({x, y});
        // Dragging out of the button shows it raised and coming back shows it pressed; one that is
        // down stays bsExclusive in both cases.
        const TEtatBouton n = down_ ? TEtatBouton::bsExclusive : dedans ? TEtatBouton::bsDown : TEtatBouton::bsUp;
        if (n != state_) {
            state_ = n;
            Invalidate();
        }
    }
    TGraphicControl::MouseMove(s, x, y);
}

void TVyxSpeedButton::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (tracking_ && b == TMouseButton::mbLeft) {
        tracking_ = false;
        const bool dedans = ClientRect().Contains({x, y});
        if (GroupIndex == 0) {
            state_ = TEtatBouton::bsUp;
        } else if (dedans) {
            // SetDown may refuse, as for the pressed button of a group without allowAllUp_. The
            // look is therefore taken from down_ afterwards, not from what was asked.
            SetDown(!down_);
            state_ = down_ ? TEtatBouton::bsExclusive : TEtatBouton::bsUp;
        } else {
            state_ = down_ ? TEtatBouton::bsExclusive : TEtatBouton::bsUp;
        }
        Invalidate();
    }
    TGraphicControl::MouseUp(b, s, x, y);
}

void TVyxSpeedButton::MouseEnter() {
    if (Flat && !mouseIn_) {
        mouseIn_ = true;
        Invalidate();
    }
    TGraphicControl::MouseEnter();
}

void TVyxSpeedButton::MouseLeave() {
    // While a press is being tracked the hover flag stays, so a flat button keeps its frame when
    // the pointer is dragged out.
    if (Flat && mouseIn_ && !tracking_) {
        mouseIn_ = false;
        Invalidate();
    }
    TGraphicControl::MouseLeave();
}

void TVyxSpeedButton::EnabledChanged() {
    // Only the pictures are dropped here; state_ itself enters or leaves bsDisabled in Paint.
    LibererImages();
    Invalidate();
}

namespace {
// Position along one axis: against the start, against the end, or centred when the margin is -1.
int Cote(int debut, int fin, int taille, int marge, bool versFin, bool centre) {
    // For a size of 20 between 0 and 100: centred gives 40, a margin of 5 gives 5 from the start
    // and 75 towards the end.
    if (centre || marge < 0) return debut + (fin - debut - taille) / 2;
    return versFin ? fin - marge - taille : debut + marge;
}
} // namespace

void TVyxSpeedButton::Placer(const TRect& zone, int gw, int gh, int tw, int th) {
    const bool avecGlyphe = gw > 0, avecTexte = tw > 0;
    auto horizontal = [](TPlaceBouton p) { return p == TPlaceBouton::pbGauche || p == TPlaceBouton::pbDroite; };
    // With the same alignment, glyph and caption move as one block, placed by the glyph's margins;
    // the caption's margins play no part.
    if (GlyphAlign == CaptionAlign) {
        int sp = avecGlyphe && avecTexte ? Spacing : 0;
        int bw, bh;
        const bool cote = Layout == TPlaceBouton::pbGauche || Layout == TPlaceBouton::pbDroite;
        // A negative Spacing spreads the free room evenly: in a width of 100 with a glyph of 16
        // and a caption of 54, the gap is 10, and a centred block of 80 leaves 10 on each side.
        if (sp < 0) sp = cote ? (zone.Width() - gw - tw) / 3 : (zone.Height() - gh - th) / 3;
        if (Layout == TPlaceBouton::pbCentre) {
            bw = std::max(gw, tw);
            bh = std::max(gh, th);
        } else if (cote) {
            bw = gw + sp + tw;
            bh = std::max(gh, th);
        } else {
            bw = std::max(gw, tw);
            bh = gh + sp + th;
        }
        const TPlaceBouton a = GlyphAlign;
        const int hm = GlyphHorizMargin, vm = GlyphVertMargin;
        // An alignment fixes one axis only; the block is centred on the other one, and pbCentre
        // centres it on both.
        const int bx = Cote(zone.Left, zone.Right, bw, hm, a == TPlaceBouton::pbDroite, !horizontal(a));
        const int by = Cote(zone.Top, zone.Bottom, bh, vm, a == TPlaceBouton::pbBas, horizontal(a) || a == TPlaceBouton::pbCentre);
        switch (Layout) {
            case TPlaceBouton::pbGauche:
                glyphRect_ = Bounds(bx, by + (bh - gh) / 2, gw, gh);
                textRect_ = Bounds(bx + gw + sp, by + (bh - th) / 2, tw, th);
                break;
            case TPlaceBouton::pbDroite:
                textRect_ = Bounds(bx, by + (bh - th) / 2, tw, th);
                glyphRect_ = Bounds(bx + tw + sp, by + (bh - gh) / 2, gw, gh);
                break;
            case TPlaceBouton::pbHaut:
                glyphRect_ = Bounds(bx + (bw - gw) / 2, by, gw, gh);
                textRect_ = Bounds(bx + (bw - tw) / 2, by + gh + sp, tw, th);
                break;
            case TPlaceBouton::pbBas:
                textRect_ = Bounds(bx + (bw - tw) / 2, by, tw, th);
                glyphRect_ = Bounds(bx + (bw - gw) / 2, by + th + sp, gw, gh);
                break;
            case TPlaceBouton::pbCentre:
                glyphRect_ = Bounds(bx + (bw - gw) / 2, by + (bh - gh) / 2, gw, gh);
                textRect_ = Bounds(bx + (bw - tw) / 2, by + (bh - th) / 2, tw, th);
                break;
        }
        return;
    }
    // Apart: the glyph against its side, the caption against its own in what is left.
    const TPlaceBouton g = GlyphAlign, c = CaptionAlign;
    const int gx = Cote(zone.Left, zone.Right, gw, GlyphHorizMargin, g == TPlaceBouton::pbDroite, !horizontal(g));
    const int gy = Cote(zone.Top, zone.Bottom, gh, GlyphVertMargin, g == TPlaceBouton::pbBas, horizontal(g) || g == TPlaceBouton::pbCentre);
    glyphRect_ = Bounds(gx, gy, gw, gh);
    TRect reste = zone;
    // The glyph's strip is taken off the side it leans on. With a glyph of 16 at margin 4 in a
    // width of 100, the caption gets 20 to 100, and one of 40 is centred at 40. A centred glyph
    // takes nothing off, so the two may overlap.
    if (avecGlyphe) {
        if (g == TPlaceBouton::pbGauche) reste.Left = glyphRect_.Right;
        else if (g == TPlaceBouton::pbDroite) reste.Right = glyphRect_.Left;
        else if (g == TPlaceBouton::pbHaut) reste.Top = glyphRect_.Bottom;
        else if (g == TPlaceBouton::pbBas) reste.Bottom = glyphRect_.Top;
    }
    const int tx = Cote(reste.Left, reste.Right, tw, CaptionHorizMargin, c == TPlaceBouton::pbDroite, !horizontal(c));
    const int ty = Cote(reste.Top, reste.Bottom, th, CaptionVertMargin, c == TPlaceBouton::pbBas, horizontal(c) || c == TPlaceBouton::pbCentre);
    textRect_ = Bounds(tx, ty, tw, th);
}

void TVyxSpeedButton::Paint() {
    TCanvas& c = canvas_;
    // On being enabled again, a button that is down in a group returns to bsExclusive and any
    // other to bsUp.
    if (!Enabled()) state_ = TEtatBouton::bsDisabled;
    else if (state_ == TEtatBouton::bsDisabled) state_ = down_ && GroupIndex != 0 ? TEtatBouton::bsExclusive : TEtatBouton::bsUp;
    TRect zone = ClientRect();
    if (!transparent_) {
        static const auto couleur = [](const TVyxSpeedButton& b) {
            switch (b.state_) {
                case TEtatBouton::bsDisabled: return b.ColorBtnDisabled;
                case TEtatBouton::bsDown: return b.ColorBtnDown;
                case TEtatBouton::bsExclusive: return b.ColorBtnExclusive;
                default: return b.ColorBtnUp;
            }
        };
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = couleur(*this);
        c.FillRect(zone);
    }
    // The background is already filled at full size; only the room for glyph and caption shrinks
    // by a pixel on each side.
    if (Flat) zone.Inflate(-1, -1);
    const bool enfonce = state_ == TEtatBouton::bsDown || state_ == TEtatBouton::bsExclusive;

    const QImage img = ImageEtat(state_);
    const int gw = img.isNull() ? 0 : img.width(), gh = img.isNull() ? 0 : img.height();
    uint32_t flags = DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    if (CaptionAlignment == TAlignment::taCenter) flags |= DT_CENTER;
    else if (CaptionAlignment == TAlignment::taRightJustify) flags |= DT_RIGHT;
    int tw = 0, th = 0;
    if (!caption_.empty()) {
        // A caption beside the glyph is measured in what the glyph and the gap leave: 100 less 16
        // and 4 gives 80. At least 1 is kept so that the width never reaches zero or below.
        TRect m = Rect(0, 0, std::max(1, zone.Width() - (GlyphAlign == CaptionAlign && Layout != TPlaceBouton::pbCentre && (Layout == TPlaceBouton::pbGauche || Layout == TPlaceBouton::pbDroite) ? gw + std::max(0, Spacing) : 0)), 0);
        c.DrawText(caption_, m, flags | DT_CALCRECT);
        tw = std::min(m.Width(), zone.Width());
        th = m.Height();
    }
    Placer(zone, gw, gh, tw, th);
    // The contents shift by the total bevel width, 1 pixel by default. Placer starts afresh at
    // each paint, so the shift does not add up.
    if (enfonce) {
        const int d = BevelOuterWidth + BevelInnerWidth;
        glyphRect_.Offset(d, d);
        textRect_.Offset(d, d);
    }
    if (!img.isNull()) c.Draw(glyphRect_.Left, glyphRect_.Top, img);
    if (!caption_.empty()) {
        c.Painter()->save();
        c.Painter()->setClipRect(ClientRect().ToQRect());
        c.TransparentText = true;
        TRect t = textRect_;
        // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text does without it.
        const uint32_t f = (flags & ~DT_SINGLELINE) | (WordWrap ? 0 : DT_SINGLELINE | DT_VCENTER);
        // The light copy goes first, one pixel down and right, and the shadow text over it.
        // Without WithFontDisabled the caption is drawn once in grey.
        if (state_ == TEtatBouton::bsDisabled && WithFontDisabled) {
            t.Offset(1, 1);
            c.Font.SetColor(clBtnHighlight);
            c.DrawText(caption_, t, f);
            t.Offset(-1, -1);
            c.Font.SetColor(clBtnShadow);
        } else if (state_ == TEtatBouton::bsDisabled) {
            c.Font.SetColor(clGrayText);
        }
        c.DrawText(caption_, t, f);
        c.Painter()->restore();
    }
    if (Default) {
        TRect f = caption_.empty() ? glyphRect_ : textRect_;
        f.Inflate(1, 1);
        QPen p(ToQColor(clWindowText));
        p.setStyle(Qt::DotLine);
        c.Painter()->setPen(p);
        c.Painter()->setBrush(Qt::NoBrush);
        // Qt's outline reaches one pixel beyond the given width and height, hence the -1.
        c.Painter()->drawRect(QRect(f.Left, f.Top, f.Width() - 1, f.Height() - 1));
    }
    if (BorderStyle == TBorderStyle::bsNone) return;
    bool cadre = true;
    bool creux = enfonce;
    // A raised flat button shows its frame only under the pointer; a pressed one shows it
    // regardless.
    if (Flat && !enfonce) cadre = mouseIn_;
    if (!cadre) return;
    TRect r = ClientRect();
    // Light and shadow swap places when pressed, which makes the button look sunken. Frame3D
    // shrinks r, so the inner bevel lands inside the outer one.
    Frame3D(c, r, creux ? BevelOuterShadowColor : BevelOuterLightColor, creux ? BevelOuterLightColor : BevelOuterShadowColor, BevelOuterWidth);
    Frame3D(c, r, creux ? BevelInnerShadowColor : BevelInnerLightColor, creux ? BevelInnerLightColor : BevelInnerShadowColor, BevelInnerWidth);
}

} // namespace tvl
