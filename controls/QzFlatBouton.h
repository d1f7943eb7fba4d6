#pragma once
// A borderless button drawn from a strip of five frames (normal, disabled, pressed, down, hovered),
// with an optional caption over the frame and radio groups.
#include <memory>

#include "platform/vcl/Controls.h"

namespace tvl {

class TQzFlatBoutonImage : public vcl::TGraphicControl {
public:
    explicit TQzFlatBoutonImage(QWidget* parent = nullptr);

    int GroupIndex = 0;
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v);
    vcl::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(vcl::TColor c);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    void SetCaption(const std::string& c) override;

    // The strip (the graphic stays the caller's); null removes it.
    void AffecterImage(const vcl::TGraphic* graphique);
    void MettreAJourImage();
    void LibererCache() { imageEtat_.reset(); }
    bool EstEnfonce() const { return etat_ & kEnfonce; }
    bool EstAppuye() const { return etat_ & kAppuye; }
    bool EstSurvole() const { return etat_ & kSurvole; }
    // The frame the button shows: 0 normal, 1 disabled, 2 pressed, 3 down, 4 hovered.
    int IndexEtat() const;
    const vcl::TBitmap* ImageEtat() const { return imageEtat_.get(); }
    void SignalerGroupe();

    void Paint() override;
    void Click() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;

private:
    static constexpr uint8_t kDesactive = 2, kAppuye = 4, kEnfonce = 8, kSurvole = 16;
    void Recevoir(TQzFlatBoutonImage* emetteur);
    std::unique_ptr<vcl::TBitmap> bande_;
    std::unique_ptr<vcl::TBitmap> imageEtat_;
    bool allowAllUp_ = false;
    uint8_t etat_ = 0;
    vcl::TColor transparentColor_ = 0xFF00FF;
    bool appuiEnCours_ = false;
    bool transparent_ = true;
};

} // namespace tvl
