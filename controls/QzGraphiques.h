#pragma once
// Pictures of the program's resources, the PNG graphic that turns into a bitmap over a colour, the
// twenty colour sets, and the section title with its bullet and rule.
#include <array>
#include <memory>
#include <string>

#include "platform/vcl/BiDi.h"
#include "platform/vcl/Controls.h"

namespace tvl {

class TQzPngObject : public vcl::TPngImage {
public:
    static const vcl::TGraphicClass Class;
    const vcl::TGraphicClass& ClassType() const override { return Class; }
    // The PNG blended over the colour into the bitmap, which takes that colour as transparent.
    void CopierVersBitmap(vcl::TBitmap& bitmap, vcl::TColor couleur) const;
};

// A new graphic of that class from the program's resources; a 2 x 2 picture when the resource is missing.
// Classes are compared by identity; any other class gives an empty graphic.
std::unique_ptr<vcl::TGraphic> ChargerGraphiqueRessource(const vcl::TGraphicClass& classe, const std::string& nom);

struct TJeuxCouleurs {
    std::array<vcl::TColor, 7> Couleurs;  // lightest first
    std::string Nom;
};
extern const std::array<TJeuxCouleurs, 20> JeuxDeCouleurs;

class TQzCustomPuceTitre : public vcl::TControl {
public:
    explicit TQzCustomPuceTitre(QWidget* parent = nullptr);
    bool VertAutoSize = true;
    vcl::TColor CouleurTrait;
    int LargeurTrait = 1;
    bool Transparent = true;
    vcl::TAlignment Alignment = vcl::TAlignment::taLeftJustify;
    vcl::TBiDiMode BiDiMode = vcl::TBiDiMode::bdLeftToRight;
    const QImage& Picture() const { return image_; }
    void SetPicture(const QImage& img) {
        image_ = img;
        Invalidate();
    }
    virtual int LargeurImage() const { return image_.width(); }
    virtual int HauteurImage() const { return image_.height(); }
    virtual const QImage* GraphiqueImage() const { return image_.isNull() ? nullptr : &image_; }

    // Where the picture, the caption and the rule go for the control's size (the height adjusted first).
    struct Disposition {
        vcl::TRect image, texte, trait;
    };
    Disposition Disposer();
    void Paint() override;

private:
    QImage image_;
};

class TQzPuceTitre : public TQzCustomPuceTitre {
public:
    using TQzCustomPuceTitre::TQzCustomPuceTitre;
};

} // namespace tvl
