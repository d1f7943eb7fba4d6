/*
 * Checks, decodes, encodes and transforms photos held in memory. Decoding goes from the header to
 * a pixel limit, a completeness test for JPEG, the full read and a last size check, so an
 * oversized or truncated file is refused before its pixels are decoded. The pixel routines convert
 * to RGB888 first, because they address three bytes per pixel. Qt's global allocation limit is the
 * one state they share, and it is set under a mutex before image readers are created.
 */
#include "people/pupils/photos/ImagesPhotos.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace tvl {

// In the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ArrondiPair(double v) { return int(std::nearbyint(v)); }

namespace {

// Le décodeur de Qt a sa propre limite d'allocation ; on la garde à 256 Mo au plus.
constexpr int kLimiteAllocationMo = 256;

// La limite est une variable globale de Qt : posée sous verrou avant tout lecteur d'image, pour que
// des fils qui décodent en même temps ne l'écrivent pas pendant qu'un autre la lit.
std::mutex gVerrouAllocationPhotos;

void BornerAllocation() {
    const std::lock_guard<std::mutex> verrou(gVerrouAllocationPhotos);
    const int limite = QImageReader::allocationLimit();
    // In Qt, 0 means no limit, so it is replaced like a value that is too high. A limit of 512
    // comes down to 256, while 128 is kept.
    if (limite == 0 || limite > kLimiteAllocationMo) QImageReader::setAllocationLimit(kLimiteAllocationMo);
}

} // namespace

// Finds the format and size without decoding the pixels. On failure format may already be filled
// in, so callers must rely on the return value.
bool LireEnteteImage(const QByteArray& octets, QByteArray& format, QSize& taille) {
    format.clear();
    taille = QSize();
    if (octets.isEmpty()) return false;
    BornerAllocation();
    // QBuffer needs a modifiable array, hence the copy of the constant argument.
    QByteArray copie(octets);
    QBuffer tampon(&copie);
    if (!tampon.open(QIODevice::ReadOnly)) return false;
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    format = lecteur.format();
    if (format.isEmpty()) return false;
    // Some formats give no size from their header; the size is then invalid and the image is
    // refused.
    taille = lecteur.size();
    return taille.isValid() && taille.width() > 0 && taille.height() > 0;
}

bool EstDonneeJPEG(const QByteArray& octets) {
    const auto* p = reinterpret_cast<const uint8_t*>(octets.constData());
    const qsizetype n = octets.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8 || p[2] != 0xFF) return false;
    // Dans les données compressées un 0xFF est toujours suivi de 0x00 ou d'un marqueur de reprise :
    // la dernière image (après le dernier début de balayage) doit être fermée par son marqueur de fin.
    qsizetype dernierBalayage = -1, derniereFin = -1;
    for (qsizetype i = 2; i + 1 < n; ++i) {
        if (p[i] != 0xFF) continue;
        if (p[i + 1] == 0xDA) dernierBalayage = i;
        else if (p[i + 1] == 0xD9) derniereFin = i;
    }
    // An embedded thumbnail has an end marker of its own. In a truncated file with that marker at
    // 300 and the last scan at 600, the end comes before the scan and the file is refused; with no
    // end marker at all, -1 fails the same test.
    if (dernierBalayage < 0 || derniereFin < dernierBalayage) return false;
    QByteArray format;
    QSize taille;
    return LireEnteteImage(octets, format, taille) && format == "jpeg";
}

// Returns an RGB888 image, or a null one with the reason in erreur when the caller supplied it.
QImage DecoderImage(const QByteArray& octets, QString* erreur) {
    auto echec = [&](const QString& raison) {
        if (erreur) *erreur = raison;
        return QImage();
    };
    QByteArray format;
    QSize taille;
    if (!LireEnteteImage(octets, format, taille)) return echec(QStringLiteral("contenu qui n'est pas une image connue"));
    // The product is computed in 64 bits, since two large header dimensions could overflow an int.
    if (int64_t(taille.width()) * taille.height() > kPixelsMaxDecodage)
        return echec(QStringLiteral("image trop grande (%1 x %2)").arg(taille.width()).arg(taille.height()));
    // Qt's reader can accept a truncated JPEG and fill in the missing part, so completeness is
    // tested beforehand.
    if (format == "jpeg" && !EstDonneeJPEG(octets)) return echec(QStringLiteral("JPEG incomplet"));
    BornerAllocation();
    QByteArray copie(octets);
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, format);
    QImage image;
    if (!lecteur.read(&image) || image.isNull()) return echec(lecteur.errorString());
    if (image.size() != taille) return echec(QStringLiteral("taille lue différente de l'en-tête"));
    return image.convertToFormat(QImage::Format_RGB888);
}

// Writes a baseline JPEG, neither progressive nor optimised; a failed write returns an empty
// array.
QByteArray EncoderJPEG(const QImage& image) {
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(kQualiteJPEG);
    ecrivain.setProgressiveScanWrite(false);
    ecrivain.setOptimizedWrite(false);
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB888))) return {};
    return jpeg;
}

// The angle is in radians and the vertical axis comes out flipped: at angle 0, a point 2 below the
// centre lands 2 above it. TournerBitmap uses only absolute distances to the centre, which the
// flip doesn't change.
void TournerPoint(int cx, int cy, int x, int y, float angle, int& rx, int& ry) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = x - cx, dy = y - cy;
    rx = cx + ArrondiPair(c * dx + s * dy);
    ry = cy + ArrondiPair(s * dx - c * dy);
}

void TournerBitmap(QImage& image, float angle) {
    if (angle == 0.0f || image.isNull()) return;
    image = image.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    // The floor of 1 avoids a division by zero below for an image one pixel wide or high.
    const int cx = std::max(1, w / 2), cy = std::max(1, h / 2);
    int L = 0, O = 0;
    const int coins[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (const auto& c : coins) {
        int rx = 0, ry = 0;
        TournerPoint(cx, cy, c[0], c[1], angle, rx, ry);
        L = std::max(L, std::abs(rx - cx));
        O = std::max(O, std::abs(ry - cy));
    }
    // L and O are the largest distances from the centre, scaled back to full sides. A 200 x 100
    // image turned by a quarter gives L = 50 and O = 100, hence 50 * 200 / 100 = 100 wide and 100
    // * 100 / 50 = 200 high.
    const int nw = std::max(1, int(int64_t(L) * w / cx)), nh = std::max(1, int(int64_t(O) * h / cy));
    const int cote = std::max(nw, nh);
    const QColor argent(192, 192, 192);
    QImage carre(cote, cote, QImage::Format_RGB888);
    if (carre.isNull()) return;
    carre.fill(argent);
    {
        // The block ends the painter before the pixels of the square are read.
        QPainter p(&carre);
        p.drawImage((cote - w) / 2, (cote - h) / 2, image);
    }
    QImage resultat(nw, nh, QImage::Format_RGB888);
    if (resultat.isNull()) return;
    const double c = std::cos(angle), s = std::sin(angle);
    const int ncx = nw / 2, ncy = nh / 2, scx = cote / 2, scy = cote / 2;
    // Lignes prises une à une par QImage : aucune borne sur le nombre de lignes.
    for (int y = 0; y < nh; ++y) {
        uint8_t* cible = resultat.scanLine(y);
        const int dy = y - ncy;
        for (int x = 0; x < nw; ++x) {
            const int dx = x - ncx;
            // Works backwards from each target pixel to its source, so rounding can't leave holes
            // in the result.
            const int sx = scx + ArrondiPair(dx * c - dy * s);
            const int sy = scy + ArrondiPair(dx * s + dy * c);
            uint8_t* d = cible + 3 * x;
            if (sx >= 0 && sy >= 0 && sx < cote && sy < cote) {
                std::memcpy(d, carre.constScanLine(sy) + 3 * sx, 3);
            } else {
                d[0] = d[1] = d[2] = 192;
            }
        }
    }
    image = resultat;
}

void AjusterTailleDansCadre(int largeurCadre, int hauteurCadre, int largeurImage, int hauteurImage, int& largeur,
                            int& hauteur) {
    if (largeurImage <= 0 || hauteurImage <= 0) {
        largeur = hauteur = 0;
        return;
    }
    // With a 78 x 100 frame, a 600 x 400 image has a ratio of 1.5 and would need 150 in width, so
    // width rules and gives 78 x 52; a 300 x 600 image gives 50 x 100. A small image is enlarged
    // to fit.
    const double r = double(largeurImage) / hauteurImage;
    if (largeurCadre >= hauteurCadre * r) {
        largeur = ArrondiPair(hauteurCadre * r);
        hauteur = hauteurCadre;
    } else {
        largeur = largeurCadre;
        hauteur = ArrondiPair(largeurCadre / r);
    }
}

QImage AppliquerLuminositeContraste(const QImage& source, double luminosite, double contraste) {
    QImage r = source.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < r.height(); ++y) {
        uint8_t* ligne = r.scanLine(y);
        for (int i = 0; i < 3 * r.width(); ++i) {
            // Brightness multiplies first, then contrast spreads values around 127. With 1.2 and
            // 0.5, a value of 100 becomes 120, then 116.5, rounded to 116. Brightness 1 with
            // contrast 0 changes nothing.
            const int t = ArrondiPair(luminosite * ligne[i]);
            // Clamped before the cast, as a value above 255 would otherwise wrap round to a dark
            // one.
            ligne[i] = uint8_t(std::clamp(ArrondiPair(t + contraste * (t - 127)), 0, 255));
        }
    }
    return r;
}

} // namespace tvl
