#pragma once
// The pictures of a document as the reader and the writer share them: PNG or JPEG bytes checked
// against the limits before they are decoded, and kept in the document under a name made of their
// content, beside the decoded image that Qt shows.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/rtf/Rtf.h"

class QTextDocument;

namespace tvl::rtf {

struct ImageRtf {
    QByteArray Octets;
    bool Jpeg = false;
    QImage Image;
};

// The picture, or nothing when the bytes are not a PNG or JPEG that decodes; refus is set when
// the picture announces more than the limits (its bytes are then not decoded). The pixels it
// announces are taken from pixelsRestants, the budget of the whole text, before it is decoded.
std::optional<ImageRtf> DecoderImageRtf(QByteArrayView octets, RefusRtf& refus, int64_t* pixelsRestants = nullptr);

// Puts the picture into the document's resources; its name for a QTextImageFormat.
QString PoserImage(QTextDocument& document, const ImageRtf& image);

// The bytes kept under a name of kSchemaImage, or empty: a name of another scheme is never looked
// up, since Qt would read it as a file.
QByteArray OctetsImage(const QTextDocument& document, const QString& nom);
bool EstNomImage(const QString& nom);

} // namespace tvl::rtf
