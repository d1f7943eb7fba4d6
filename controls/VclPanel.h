#pragma once
// Panels with separate inner and outer bevel colours, a colour for the disabled state and resize hooks.
#include "platform/vcl/Controls.h"

namespace tvl {

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TVyxCustomPanel : public vcl::TCustomControl {
public:
    explicit TVyxCustomPanel(QWidget* parent = nullptr);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    vcl::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(vcl::TBorderStyle b);
    vcl::TColor BevelInnerLightColor() const { return innerLight_; }
    vcl::TColor BevelInnerShadowColor() const { return innerShadow_; }
    vcl::TColor BevelOuterLightColor() const { return outerLight_; }
    vcl::TColor BevelOuterShadowColor() const { return outerShadow_; }
    void SetBevelInnerLightColor(vcl::TColor c) { SetColour(innerLight_, c); }
    void SetBevelInnerShadowColor(vcl::TColor c) { SetColour(innerShadow_, c); }
    void SetBevelOuterLightColor(vcl::TColor c) { SetColour(outerLight_, c); }
    void SetBevelOuterShadowColor(vcl::TColor c) { SetColour(outerShadow_, c); }
    // clNone: a disabled panel keeps its Color.
    vcl::TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(vcl::TColor c) { SetColour(disabledColor_, c); }
    vcl::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(vcl::TAlignment a);
    bool Locked = false;
    // Every "&" of the caption is shown instead of marking an accelerator.
    bool SansRaccourci = false;
    // A caption wider than the panel ends in "…" rather than losing both its ends.
    bool CoupeALaFin = false;
    int TotalBorder() const;

    vcl::TNotifyEvent OnPreResize, OnPostResize;
    virtual void AvantRedimensionnement();
    virtual void ApresRedimensionnement();

    void SetBounds(int l, int t, int w, int h) override;
    void Paint() override;
    void EnabledChanged() override;

private:
    void SetColour(vcl::TColor& field, vcl::TColor c);
    void Changed();
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    vcl::TBorderStyle borderStyle_ = vcl::TBorderStyle::bsNone;
    vcl::TColor innerLight_ = vcl::clBtnHighlight, innerShadow_ = vcl::clBtnShadow;
    vcl::TColor outerLight_ = vcl::clBtnHighlight, outerShadow_ = vcl::clBtnShadow;
    vcl::TColor disabledColor_ = vcl::clBtnFace;
    vcl::TAlignment alignment_ = vcl::TAlignment::taCenter;
};

// The container of every screen: its children are aligned inside the bevels and the border.
class TVyxPanel : public TVyxCustomPanel {
public:
    explicit TVyxPanel(QWidget* parent = nullptr) : TVyxCustomPanel(parent) {}
    vcl::TRect AlignRect() const override;
};

// A panel without bevel, named and aligned in its parent: what the screens build their layout of.
TVyxPanel* PanneauPlat(QWidget* parent, const char* nom, vcl::TAlign a);

// Repaints every child of the control at once (grids), or invalidates it.
void RafraichirControlesEnfants(QWidget* parent);

} // namespace tvl
