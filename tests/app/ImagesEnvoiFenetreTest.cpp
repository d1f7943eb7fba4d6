// The print columns of sending by letter and by text message show the program's pictures, which
// the shared-resources form of the main window gives: two distinct pictures while the window
// lives, none once it is gone.
#include <gtest/gtest.h>

#include <QImage>

#include "FenetreEssai.h"
#include "app/FicheGlobale.h"
#include "print/CoquillePourImpression.h"

namespace tvl {
namespace {

class ImagesEnvoiFenetre : public essai_coquille::FenetreEssai {};

TEST_F(ImagesEnvoiFenetre, LettreEtSmsOntChacunLeurImage) {
    OuvrirFenetre(1000, 700);
    ASSERT_NE(FicheGlobale(), nullptr);
    const QImage lettre = CoquilleImpression.ImageCourrier(), sms = CoquilleImpression.ImageSms();
    ASSERT_FALSE(lettre.isNull());
    ASSERT_FALSE(sms.isNull());
    EXPECT_NE(lettre, sms);
    EXPECT_EQ(lettre, FicheGlobale()->Image("COURRIER1").toImage());
    LibererFenetrePrincipale();
    f = nullptr;
    EXPECT_TRUE(CoquilleImpression.ImageCourrier().isNull()) << "no window, no picture";
}

} // namespace
} // namespace tvl
