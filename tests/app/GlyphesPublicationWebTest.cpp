// The publication glyphs of the web screens: "Info" (published) and "InfoNonPub" (not published) are
// pictures of the shared-resources form, two distinct pictures with a transparent surround, which the
// web screens also load as resources while the window lives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Artefacts.h"

#include "FenetreEssai.h"
#include "app/FicheGlobale.h"
#include "platform/vcl/Graphics.h"

namespace tvl {
namespace {

class GlyphesPublicationWeb : public essai_coquille::FenetreEssai {};

TEST_F(GlyphesPublicationWeb, PublieEtNonPublieOntChacunLeurGlyphe) {
    OuvrirFenetre(1000, 700);
    ASSERT_NE(FicheGlobale(), nullptr);
    const QImage publie = FicheGlobale()->Image("Info").toImage();
    const QImage nonPublie = FicheGlobale()->Image("InfoNonPub").toImage();
    ASSERT_FALSE(nonPublie.isNull());
    EXPECT_EQ(nonPublie.size(), publie.size());
    EXPECT_NE(nonPublie, publie);
    // the corners show what lies under the glyph
    EXPECT_EQ(qAlpha(nonPublie.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(nonPublie.pixel(nonPublie.width() - 1, 0)), 0);
    for (const char* nom : {"Info", "InfoNonPub"}) {
        const QImage ressource = vcl::LoadResource(nom, vcl::TResourceType::Bitmap);
        EXPECT_EQ(ressource, FicheGlobale()->Image(nom).toImage()) << nom;
    }
    // both on white, four times their size, as a cell or a dialog shows them
    QImage planche(2 * 4 * publie.width() + 12, 4 * publie.height() + 8, QImage::Format_RGB32);
    planche.fill(Qt::white);
    {
        QPainter p(&planche);
        p.drawImage(QRect(4, 4, 4 * publie.width(), 4 * publie.height()), publie);
        p.drawImage(QRect(8 + 4 * publie.width(), 4, 4 * nonPublie.width(), 4 * nonPublie.height()), nonPublie);
    }
    ASSERT_TRUE(planche.save(essai::DossierArtefacts() + "/glyphes-publication-web.png"));
}

} // namespace
} // namespace tvl
