// The light HTML viewer: no scroll bar ever, the parent's colour and font, links to the screen.
#include <gtest/gtest.h>

#include "Ecran.h"
#include "controls/QzHtmlLite.h"
#include "controls/VclPanel.h"

namespace tvl {
namespace {

using namespace vcl;

// Puts a viewer in a panel and checks how it follows the panel's colour and font, then how it
// loads text and reports a link. The panel's setters are followed by explicit ParentColorChanged
// or ParentFontChanged calls, which make the viewer take the new values. The link signal is
// emitted directly in place of a mouse click.
TEST(Html, SansBarreEtCouleurDuParent) {
    TVyxPanel parent;
    parent.SetBounds(0, 0, 300, 120);
    parent.SetColor(clYellow);
    auto* v = new TQzhtmlLite(&parent);
    v->SetBounds(10, 10, 280, 100);
    EXPECT_EQ(v->DefBackground(), clYellow);
    v->SetScrollBars(TScrollStyle::ssBoth);
    EXPECT_EQ(v->ScrollBars(), TScrollStyle::ssNone);
    EXPECT_EQ(v->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    parent.SetColor(clAqua);
    v->ParentColorChanged();
    EXPECT_EQ(v->DefBackground(), clAqua);
    v->ParentColor = false;
    parent.SetColor(clLime);
    // With ParentColor off the notification is ignored, so the background stays clAqua instead of
    // taking clLime.
    v->ParentColorChanged();
    EXPECT_EQ(v->DefBackground(), clAqua);
    TFont f;
    f.SetName("Arial");
    f.SetSize(10);
    parent.SetFont(f);
    v->ParentFontChanged();
    EXPECT_EQ(v->DefFontName(), "Arial");
    EXPECT_EQ(v->DefFontSize(), 10);
}

TEST(Html, ChargementEtLiens) {
    TVyxPanel parent;
    parent.SetBounds(0, 0, 320, 110);
    parent.SetColor(0xE0F0F0);
    auto* v = new TQzhtmlLite(&parent);
    v->SetBounds(5, 5, 310, 100);
    v->ChargerTexteHtml(test::A("<b>Conseil</b> : vérifiez les <a href=\"menu:semaines\">semaines</a>"
                                "<br>avant&nbsp;la rentrée."));
    const QString avant = v->toPlainText();
    EXPECT_TRUE(avant.contains("Conseil"));
    v->ChargerTexteHtml("");
    // Loading an empty text keeps the previous document on display; it does not clear the viewer.
    EXPECT_EQ(v->toPlainText(), avant);
    std::string lien;
    v->OnHotSpotClick = [&](TObject*, const std::string& l, bool&) { lien = l; };
    emit v->anchorClicked(QUrl("menu:semaines"));
    EXPECT_EQ(lien, "menu:semaines");
    test::SauverImage(&parent, "html-lite");
}

} // namespace
} // namespace tvl
