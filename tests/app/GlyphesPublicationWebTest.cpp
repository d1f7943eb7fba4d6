// The publication glyphs of the web screens: "Info" (published) and "InfoNonPub" (not published) are
// pictures of the shared-resources form, two distinct pictures with a transparent surround, which the
// web screens also load as resources while the window lives.
#include <gtest/gtest.h>

#include <QImage>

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
}

} // namespace
} // namespace tvl
