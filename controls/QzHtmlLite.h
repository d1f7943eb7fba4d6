#pragma once
// The light HTML viewer of the screens: short formatted texts, no scroll bar, the parent's colour
// and font, links reported to the screen.
#include <QTextBrowser>
#include <functional>
#include <string>

#include "controls/StyleDefilement.h"
#include "platform/vcl/Controls.h"

namespace tvl {

class TQzhtmlLite : public vcl::TControlT<QTextBrowser> {
public:
    explicit TQzhtmlLite(QWidget* parent = nullptr);

    bool ParentColor = true;
    // Any value written leaves the viewer without scroll bars.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle) { AppliquerStyle(); }

    vcl::TColor DefBackground() const { return defBackground_; }
    void SetDefBackground(vcl::TColor c);
    std::string DefFontName() const { return defFontName_; }
    vcl::TColor DefFontColor() const { return defFontColor_; }
    int DefFontSize() const { return defFontSize_; }
    void SetDefFont(const std::string& nom, vcl::TColor couleur, int taille);

    // An empty text loads nothing: the document shown stays.
    void ChargerTexteHtml(const std::string& texte);
    // The link (1252 text) that was clicked.
    std::function<void(vcl::TObject* sender, const std::string& lien, bool& traite)> OnHotSpotClick;

    // Notices of a change of the parent's colour and font.
    void ParentColorChanged();
    void ParentFontChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void AppliquerStyle();
    void AppliquerDefauts();
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    vcl::TColor defBackground_ = vcl::clWindow;
    std::string defFontName_ = "Times New Roman";
    vcl::TColor defFontColor_ = vcl::clBlack;
    int defFontSize_ = 12;
};

} // namespace tvl
