#include "controls/QzHtmlLite.h"

#include <QEvent>
#include <algorithm>

namespace tvl {

using namespace vcl;

TQzhtmlLite::TQzhtmlLite(QWidget* parent) : TControlT<QTextBrowser>(parent) {
    setOpenLinks(false);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    AppliquerStyle();
    QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        bool traite = false;
        if (OnHotSpotClick) OnHotSpotClick(this, QStringToAnsi(url.toString()), traite);
    });
    ParentColorChanged();
    ParentFontChanged();
}

void TQzhtmlLite::AppliquerStyle() {
    scrollBars_ = TScrollStyle::ssNone;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TQzhtmlLite::SetDefBackground(TColor c) {
    defBackground_ = c;
    AppliquerDefauts();
}

void TQzhtmlLite::SetDefFont(const std::string& nom, TColor couleur, int taille) {
    defFontName_ = nom;
    defFontColor_ = couleur;
    defFontSize_ = taille;
    AppliquerDefauts();
}

void TQzhtmlLite::AppliquerDefauts() {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(defBackground_));
    p.setColor(QPalette::Window, ToQColor(defBackground_));
    p.setColor(QPalette::Text, ToQColor(defFontColor_));
    setPalette(p);
    QFont f(MapFontName(defFontName_));
    f.setPixelSize(std::max(1, defFontSize_ * 96 / 72));
    document()->setDefaultFont(f);
    viewport()->update();
}

void TQzhtmlLite::ChargerTexteHtml(const std::string& texte) {
    if (texte.empty()) return;
    setHtml(AnsiToQString(texte));
}

void TQzhtmlLite::ParentColorChanged() {
    if (!ParentColor) return;
    if (auto* p = dynamic_cast<TControlState*>(parentWidget())) SetColor(p->Color());
    SetDefBackground(Color());
}

void TQzhtmlLite::ParentFontChanged() {
    if (!ParentFont) return;
    if (auto* p = dynamic_cast<TControlState*>(parentWidget())) {
        const bool garder = ParentFont;
        Font().Assign(p->Font());
        ParentFont = garder;
    }
    SetDefFont(Font().Name(), ColorToRGB(Font().Color()), Font().Size());
}

void TQzhtmlLite::changeEvent(QEvent* e) {
    TControlT<QTextBrowser>::changeEvent(e);
    if (e->type() == QEvent::ParentChange) {
        ParentColorChanged();
        ParentFontChanged();
    }
}

} // namespace tvl
