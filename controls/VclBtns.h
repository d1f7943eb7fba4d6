#pragma once
// The program's push button: flat or raised, glyph and caption placed apart, a face colour per state,
// double bevels, default and cancel roles, radio groups and a modal result for its form.
#include <QImage>
#include <array>
#include <memory>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Controls.h"

namespace tvl {

enum class TEtatBouton : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };
enum class TPlaceBouton : uint8_t { pbGauche, pbDroite, pbHaut, pbBas, pbCentre };

class TVyxSpeedButton : public vcl::TGraphicControl {
public:
    explicit TVyxSpeedButton(QWidget* parent = nullptr);

    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    vcl::TColor BevelInnerLightColor = vcl::clBtnHighlight, BevelInnerShadowColor = vcl::clBtnShadow;
    vcl::TColor BevelOuterLightColor = vcl::clBtnHighlight, BevelOuterShadowColor = vcl::clBtnShadow;
    int BevelInnerWidth = 0, BevelOuterWidth = 1;
    vcl::TBorderStyle BorderStyle = vcl::TBorderStyle::bsSingle;
    bool Cancel = false;
    bool Default = false;
    vcl::TColor ColorBtnUp = vcl::clBtnFace, ColorBtnDisabled = vcl::clBtnFace, ColorBtnDown = vcl::clBtnFace,
                ColorBtnExclusive = vcl::clBtnFace;
    vcl::TColor GlyphTransparentColor() const { return glyphTransparent_; }
    void SetGlyphTransparentColor(vcl::TColor c);
    int GroupIndex = 0;
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool Flat = false;
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& img);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int n);
    TPlaceBouton Layout = TPlaceBouton::pbGauche;
    TPlaceBouton GlyphAlign = TPlaceBouton::pbCentre, CaptionAlign = TPlaceBouton::pbCentre;
    vcl::TAlignment CaptionAlignment = vcl::TAlignment::taLeftJustify;
    int CaptionHorizMargin = -1, CaptionVertMargin = -1, GlyphHorizMargin = -1, GlyphVertMargin = -1;
    int Spacing = 4;
    int ModalResult = 0;
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool WithFontDisabled = true;
    bool WordWrap = false;

    // The linked action gives its caption, state and hint, runs for a click without OnClick, and
    // lends its picture while the button has no glyph of its own.
    vcl::TAction* Action() const { return lien_.Action(); }
    void SetAction(vcl::TAction* action) { lien_.SetAction(action); }

    TEtatBouton State() const { return state_; }
    bool MouseInControl() const { return mouseIn_; }
    // The glyph of a state, made once: transparent colour cleared, embossed when disabled.
    QImage ImageEtat(TEtatBouton s);
    // Where the last paint put the glyph and the caption (for the focus rectangle and for tests).
    vcl::TRect RectangleGlyphe() const { return glyphRect_; }
    vcl::TRect RectangleTexte() const { return textRect_; }

    void Click() override;
    void DblClick() override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogChar(char c) override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;
    void Paint() override;

private:
    void ActionChange(vcl::TAction* action);
    void LibererImages();
    void Placer(const vcl::TRect& zone, int gw, int gh, int tw, int th);
    bool allowAllUp_ = false;
    bool down_ = false;
    bool transparent_ = true;
    bool mouseIn_ = false;
    bool tracking_ = false;
    vcl::TColor glyphTransparent_ = 0x008080;
    QImage glyph_;
    int numGlyphs_ = 1;
    TEtatBouton state_ = TEtatBouton::bsUp;
    std::array<QImage, 4> images_;
    vcl::TRect glyphRect_, textRect_;
    vcl::TControlActionLink lien_{this, [this](vcl::TAction* a) { ActionChange(a); }};
};

} // namespace tvl
