/*
 * Turns PNG or JPEG bytes into a checked, decoded picture and keeps it in a QTextDocument under a
 * name derived from its content. InsererImage runs the whole path: DecoderImageRtf checks and
 * decodes, PoserImage registers the bytes and the image, and the cursor then inserts a format that
 * refers to them by name. OctetsImage goes the other way, from the name to the bytes, so both must
 * agree on the scheme and on kRessourceOctets.
 */
#include "platform/rtf/ImagesRtf.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

namespace tvl::rtf {

namespace {

// The raw bytes sit beside the decoded image, under the same name, as a resource of our own type.
constexpr int kRessourceOctets = QTextDocument::UserResource + 0x52;

bool CommencePar(QByteArrayView octets, QByteArrayView debut) {
    // The size test comes first, since first() requires at least that many bytes.
    return octets.size() >= debut.size() && octets.first(debut.size()) == debut;
}

} // namespace

std::optional<ImageRtf> DecoderImageRtf(QByteArrayView octets, RefusRtf& refus, int64_t* pixelsRestants) {
    if (static_cast<std::size_t>(octets.size()) > kOctetsImageMax) {
        refus = RefusRtf::ImageTropGrande;
        return std::nullopt;
    }
    ImageRtf image;
    if (CommencePar(octets, "\x89PNG\r\n\x1A\n")) {
        image.Jpeg = false;
    } else if (CommencePar(octets, "\xFF\xD8\xFF")) {
        image.Jpeg = true;
    } else {
        // refus is left as it was: a kind not read here gives no picture, but it is not a refusal.
        return std::nullopt;
    }
    image.Octets = octets.toByteArray();
    QBuffer tampon(&image.Octets);
    tampon.open(QIODevice::ReadOnly);
    // The format is named and never guessed, so that no other decoder reads bytes sent as these.
    QImageReader lecteur(&tampon, image.Jpeg ? "jpeg" : "png");
    lecteur.setAutoDetectImageFormat(false);
    lecteur.setDecideFormatFromContent(false);
    // size() works from the header, so the limits below are checked before the pixels are decoded.
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty()) return std::nullopt;
    // Widened before the product: 50000 by 50000 makes 2.5 thousand million, past what a 32-bit
    // int holds.
    const int64_t pixels = int64_t(taille.width()) * taille.height();
    if (pixels > kPixelsImageMax || (pixelsRestants && pixels > *pixelsRestants)) {
        refus = RefusRtf::ImageTropGrande;
        return std::nullopt;
    }
    if (pixelsRestants) *pixelsRestants -= pixels;
    image.Image = lecteur.read();
    if (image.Image.isNull()) return std::nullopt;
    return image;
}

bool EstNomImage(const QString& nom) {
    return nom.startsWith(QLatin1String(kSchemaImage) + QLatin1Char(':'));
}

QString PoserImage(QTextDocument& document, const ImageRtf& image) {
    const QString nom = QLatin1String(kSchemaImage) + QLatin1Char(':') +
                        QString::fromLatin1(QCryptographicHash::hash(image.Octets, QCryptographicHash::Sha1).toHex());
    // The same bytes give the same name, so a picture put twice replaces its own entry instead of
    // adding another.
    const QUrl url(nom);
    document.addResource(QTextDocument::ImageResource, url, image.Image);
    document.addResource(kRessourceOctets, url, image.Octets);
    return nom;
}

QByteArray OctetsImage(const QTextDocument& document, const QString& nom) {
    if (!EstNomImage(nom)) return {};
    return document.resource(kRessourceOctets, QUrl(nom)).toByteArray();
}

bool InsererImage(QTextCursor& curseur, QByteArrayView octets, int32_t largeurTwips, int32_t hauteurTwips) {
    QTextDocument* document = curseur.document();
    if (!document) return false;
    RefusRtf refus = RefusRtf::Aucun;
    // No pixel budget is passed: only the limits on a single picture apply.
    const std::optional<ImageRtf> image = DecoderImageRtf(octets, refus);
    if (!image) return false;
    QTextImageFormat format;
    format.setName(PoserImage(*document, *image));
    format.setWidth(largeurTwips > 0 ? largeurTwips / kTwipsParPixel : image->Image.width());
    format.setHeight(hauteurTwips > 0 ? hauteurTwips / kTwipsParPixel : image->Image.height());
    curseur.insertImage(format);
    return true;
}

} // namespace tvl::rtf
