#pragma once
// Rich text in RTF over Qt's text document: a reader and a writer of what a letter holds (fonts,
// colours, paragraph and character formats, tabs, page size and margins, tables, PNG and JPEG
// pictures). The reader takes nothing from outside the bytes it is given: a field keeps only its
// shown result (never a link or a named file), objects and unknown destinations are skipped. Text
// is Windows-1252 (\ansicpg, \'hh) with \uN for the rest; what is written reads back the same.
//
// Lengths in the document are pixels of a 96-dpi device, as Qt's text layout takes them on screen:
// one pixel is 15 twips. Pictures live in the document as resources of their own scheme
// (kSchemaImage), with the bytes they were read from, so that they are written back as they came.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

class QTextCursor;
class QTextDocument;

namespace tvl::rtf {

constexpr double kTwipsParPixel = 15.0;
// The scheme of the pictures' resource names: nothing of it names a file.
inline constexpr const char* kSchemaImage = "tvlimage";

// Why an input was refused; CleRefus gives the key of its French text in lang/.
enum class RefusRtf {
    Aucun,
    PasRtf,           // does not start with {\rtf
    Tronque,          // ends inside a group, or announces more bytes than it holds
    TropImbrique,     // groups nested deeper than kProfondeurMax
    ImageTropGrande,  // a picture over kOctetsImageMax or kPixelsImageMax, or all over kPixelsTexteMax
    TableauTropGrand, // more table cells than kCellulesMax
};
const char* CleRefus(RefusRtf refus);

constexpr int kProfondeurMax = 500;
constexpr std::size_t kOctetsImageMax = std::size_t(32) << 20;
// Pixels of one picture, and of all the pictures of one text, once decoded (4 bytes each).
constexpr int64_t kPixelsImageMax = int64_t(25) * 1000 * 1000;
constexpr int64_t kPixelsTexteMax = int64_t(50) * 1000 * 1000;
// Cells of all the tables of one text, short rows counted at their table's width.
constexpr int kCellulesMax = 10000;
// Columns of a table row beyond this are dropped, as the usual word processors do.
constexpr int kColonnesMax = 63;

struct ResultatRtf {
    RefusRtf Refus = RefusRtf::Aucun;
    std::size_t Position = 0; // the byte where the refusal was found
    explicit operator bool() const { return Refus == RefusRtf::Aucun; }
};

// The page, in twips; the defaults are those an RTF without page words means.
struct PageRtf {
    int32_t Largeur = 12240;
    int32_t Hauteur = 15840;
    int32_t MargeGauche = 1800;
    int32_t MargeDroite = 1800;
    int32_t MargeHaut = 1440;
    int32_t MargeBas = 1440;
    bool operator==(const PageRtf&) const = default;
};
PageRtf LirePage(const QTextDocument& document);
void DefinirPage(QTextDocument& document, const PageRtf& page);

// The whole document from an RTF: content, page and default font replaced, the undo history
// cleared and the document unmodified. On a refusal the document is left as it was.
ResultatRtf LireRtf(QByteArrayView octets, QTextDocument& document);
// An RTF's content inserted at the cursor, as a paste: its first paragraph joins the text before
// the cursor, its last the text after; the page words are ignored. Nothing is inserted on a
// refusal. The cursor ends after what was inserted.
ResultatRtf InsererRtf(QByteArrayView octets, QTextCursor& curseur);

QByteArray EcrireRtf(const QTextDocument& document);
// The selection (the whole document when nothing is selected) with the document's page.
QByteArray EcrireSelectionRtf(const QTextCursor& curseur);

// A PNG or JPEG picture at the cursor, shown at its size in pixels or at the one given (twips).
// False, nothing inserted, for any other bytes or a picture over the limits above.
bool InsererImage(QTextCursor& curseur, QByteArrayView octets, int32_t largeurTwips = 0, int32_t hauteurTwips = 0);

} // namespace tvl::rtf
