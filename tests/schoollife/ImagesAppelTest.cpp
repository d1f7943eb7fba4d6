// The roll call's pictures: every name the screens ask for is drawn at the size its button or
// cell expects, once; a check strip shows its tick only on its pressed and down glyphs, in its
// mode's own colour; the open and closed padlocks differ; an unknown name draws nothing. All of
// them, enlarged, go to a sheet to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/rollcall/ImagesAppel.h"

using namespace tvl;

namespace {

struct NomImageAppel {
    const char* nom;
    int largeur, hauteur;
};

const std::vector<NomImageAppel>& NomsImagesAppel() {
    static const std::vector<NomImageAppel> n = {
        {"SaisieAbsProfCocheAbsence", 64, 16}, {"SaisieAbsProfCocheRetard", 64, 16},
        {"SaisieAbsProfCocheExclusion", 64, 16}, {"SaisieAbsProfCocheInfirmerie", 64, 16},
        {"SaisieAbsProfIconeAbsence", 16, 16}, {"SaisieAbsProfIconeRetard", 16, 16},
        {"SaisieAbsProfIconeExclusion", 16, 16}, {"SaisieAbsProfIconeInfirmerie", 16, 16},
        {"OUVERTE", 14, 14}, {"FERME", 14, 14},
        {"ExclusionDansPlage", 16, 16}, {"ExclusionHorsPlage", 16, 16},
        {"InfirmerieDansPlage", 16, 16}, {"InfirmerieHorsPlage", 16, 16},
    };
    return n;
}

// How many opaque pixels of the glyph at index i (16 wide) are close to that colour.
int PixelsImageAppel(const QImage& img, int i, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = i * 16; x < (i + 1) * 16; ++x) {
            const QColor p = img.pixelColor(x, y);
            if (p.alpha() == 255 && std::abs(p.red() - c.red()) < 24 && std::abs(p.green() - c.green()) < 24 &&
                std::abs(p.blue() - c.blue()) < 24)
                ++n;
        }
    return n;
}

TEST(ImagesAppel, ChaqueNomEstDessineUneFoisASaTaille) {
    for (const NomImageAppel& n : NomsImagesAppel()) {
        SCOPED_TRACE(n.nom);
        const QPixmap a = ImageAppel(n.nom);
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a.width(), n.largeur);
        EXPECT_EQ(a.height(), n.hauteur);
        EXPECT_EQ(ImageAppel(n.nom).cacheKey(), a.cacheKey());
        // The button clears only its transparent colour: the ground must already be clear.
        EXPECT_EQ(a.toImage().pixelColor(0, 0).alpha(), 0);
    }
    EXPECT_TRUE(ImageAppel("SaisieAbsProfCocheAutre").isNull());
    EXPECT_TRUE(ImageAppel("").isNull());
}

TEST(ImagesAppel, LaCocheEstDansLaCouleurDuModeSurLesSeulsEtatsEnfonces) {
    struct Cas {
        const char* nom;
        QColor couleur;
    };
    const Cas cas[] = {
        {"SaisieAbsProfCocheAbsence", QColor(214, 128, 0)},
        {"SaisieAbsProfCocheRetard", QColor(64, 32, 192)},
        {"SaisieAbsProfCocheExclusion", QColor(255, 51, 0)},
        {"SaisieAbsProfCocheInfirmerie", QColor(0, 153, 51)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage img = ImageAppel(c.nom).toImage();
        EXPECT_EQ(PixelsImageAppel(img, 0, c.couleur), 0) << "up";
        EXPECT_EQ(PixelsImageAppel(img, 1, c.couleur), 0) << "disabled";
        EXPECT_GT(PixelsImageAppel(img, 2, c.couleur), 8) << "pressed";
        EXPECT_GT(PixelsImageAppel(img, 3, c.couleur), 8) << "down";
        // The disabled glyph is embossed from its dark pixels only.
        const QImage grisee = img.copy(16, 0, 16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (grisee.pixelColor(x, y).alpha() > 0) {
                    EXPECT_LT(qGray(grisee.pixel(x, y)), 128);
                }
    }
}

TEST(ImagesAppel, LesIconesDansEtHorsPlageEtLesCadenasDifferent) {
    // The roll call's padlocks are the pupil absence grid's own.
    for (const char* cadenas : {"OUVERTE", "FERME"})
        EXPECT_EQ(ImageAppel(cadenas).toImage().convertToFormat(QImage::Format_ARGB32),
                  vcl::LoadResource(cadenas, vcl::TResourceType::Bitmap).convertToFormat(QImage::Format_ARGB32))
            << cadenas;
    const std::pair<const char*, const char*> paires[] = {
        {"OUVERTE", "FERME"},
        {"ExclusionDansPlage", "ExclusionHorsPlage"},
        {"InfirmerieDansPlage", "InfirmerieHorsPlage"},
    };
    for (const auto& [a, b] : paires) EXPECT_NE(ImageAppel(a).toImage(), ImageAppel(b).toImage()) << a << " " << b;
}

TEST(ImagesAppel, PlancheAVoir) {
    const int echelle = 4;
    QImage planche(64 * echelle + 16, int(NomsImagesAppel().size()) * (16 * echelle + 4), QImage::Format_RGB32);
    planche.fill(QColor(212, 208, 200));
    QPainter p(&planche);
    int y = 0;
    for (const NomImageAppel& n : NomsImagesAppel()) {
        const QPixmap a = ImageAppel(n.nom);
        p.drawPixmap(QRect(8, y, a.width() * echelle, a.height() * echelle), a);
        y += 16 * echelle + 4;
    }
    p.end();
    EXPECT_TRUE(planche.save(essai::DossierArtefacts() + "/images-appel.png"));
}

} // namespace
