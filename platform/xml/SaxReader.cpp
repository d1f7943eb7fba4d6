/*
 * Parses an XML file in chunks and reports it as SAX events with texts in 1252. Each chunk goes
 * from the file through a strict decoder, which turns bytes into UTF-16, to QXmlStreamReader,
 * whose tokens become handler calls. The encoding is settled from the first chunk, before anything
 * is decoded for parsing. When the stream reader runs dry the loop feeds it another chunk, until
 * the document ends, a limit is passed or an error is found. Errors are stored in the reader and
 * passed to its error handler if there is one; a SaxStop thrown by a handler ends the parse early.
 */
#include "platform/xml/SaxReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <optional>

#include "platform/windows/CodePages.h"

namespace tvl {

// Named rather than anonymous: the reader's run, a member class, holds these.
namespace saxreader {

enum class SaxReaderEncoding : uint8_t { Utf8, Utf16LE, Utf16BE, Latin1, Latin9, Cp1252 };

// Used for error details; both byte orders share one name, as they do in a declaration.
const char* SaxReaderEncodingName(SaxReaderEncoding e) {
    switch (e) {
    case SaxReaderEncoding::Utf8: return "UTF-8";
    case SaxReaderEncoding::Utf16LE:
    case SaxReaderEncoding::Utf16BE: return "UTF-16";
    case SaxReaderEncoding::Latin1: return "ISO-8859-1";
    case SaxReaderEncoding::Latin9: return "ISO-8859-15";
    case SaxReaderEncoding::Cp1252: return "windows-1252";
    }
    return "";
}

// Compares without regard to case, so "utf-8" and "UTF-8" are the same. Nothing is returned for a
// name outside these lists, which the caller reports as an unknown encoding.
std::optional<SaxReaderEncoding> SaxReaderEncodingOfName(const QString& name) {
    const QString n = name.toUpper();
    if (n == QLatin1String("UTF-8") || n == QLatin1String("UTF8")) return SaxReaderEncoding::Utf8;
    // The byte-order mark decides the order; the name only says UTF-16.
    if (n == QLatin1String("UTF-16") || n == QLatin1String("UTF16")) return SaxReaderEncoding::Utf16LE;
    if (n == QLatin1String("ISO-8859-1") || n == QLatin1String("ISO8859-1") || n == QLatin1String("ISO_8859-1") ||
        n == QLatin1String("LATIN1") || n == QLatin1String("LATIN-1"))
        return SaxReaderEncoding::Latin1;
    if (n == QLatin1String("ISO-8859-15") || n == QLatin1String("ISO8859-15") || n == QLatin1String("ISO_8859-15") ||
        n == QLatin1String("LATIN9") || n == QLatin1String("LATIN-9"))
        return SaxReaderEncoding::Latin9;
    if (n == QLatin1String("WINDOWS-1252") || n == QLatin1String("CP1252")) return SaxReaderEncoding::Cp1252;
    return std::nullopt;
}

// The encoding named by the XML declaration at the head of the text, or nothing without one.
std::optional<QString> SaxReaderDeclaredEncoding(const QString& head) {
    // The blank after "<?xml" is required so that "<?xml-stylesheet" is not taken for a
    // declaration.
    if (!head.startsWith(QLatin1String("<?xml")) || head.size() < 6 || !head[5].isSpace()) return std::nullopt;
    const qsizetype end = head.indexOf(QLatin1String("?>"));
    // When "?>" lies beyond the text given, the search runs over all of it.
    const QString decl = head.mid(0, end < 0 ? head.size() : end);
    qsizetype i = decl.indexOf(QLatin1String("encoding"));
    if (i < 0) return std::nullopt;
    // Steps over the 8 letters of "encoding"; blanks may stand on either side of the equals sign.
    i += 8;
    while (i < decl.size() && decl[i].isSpace()) ++i;
    if (i >= decl.size() || decl[i] != QLatin1Char('=')) return std::nullopt;
    ++i;
    while (i < decl.size() && decl[i].isSpace()) ++i;
    if (i >= decl.size() || (decl[i] != QLatin1Char('"') && decl[i] != QLatin1Char('\''))) return std::nullopt;
    const QChar quote = decl[i++];
    // The value ends at the same kind of quote that opened it. An unclosed one counts as no
    // declaration.
    const qsizetype close = decl.indexOf(quote, i);
    if (close < 0) return std::nullopt;
    return decl.mid(i, close - i);
}

// ISO-8859-15 differs from Latin-1 at these eight places; for instance 0xA4 is the euro sign.
// Other bytes are their own code points.
char16_t SaxReaderLatin9(unsigned char b) {
    switch (b) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return b;
    }
}

// A strict decoder that keeps the place of the next character, so that a byte the encoding does
// not allow is refused where it stands rather than replaced.
class SaxReaderDecoder {
public:
    explicit SaxReaderDecoder(SaxReaderEncoding e) : encoding_(e) {}

    // Appends what the bytes decode to; false at the first invalid byte, out holding what came
    // before it. last: no byte follows, so an incomplete sequence is invalid.
    bool Decode(const char* data, size_t size, bool last, QString& out) {
        // Bytes left from the previous chunk come first, so a character cut in two by a chunk
        // boundary is decoded whole.
        carry_.append(data, size);
        const auto* p = reinterpret_cast<const unsigned char*>(carry_.data());
        const size_t n = carry_.size();
        size_t i = 0;
        bool ok = true;
        out.reserve(out.size() + static_cast<qsizetype>(n));
        switch (encoding_) {
        case SaxReaderEncoding::Utf8: ok = DecodeUtf8(p, n, i, out); break;
        case SaxReaderEncoding::Utf16LE:
        case SaxReaderEncoding::Utf16BE: ok = DecodeUtf16(p, n, i, out); break;
        case SaxReaderEncoding::Latin1:
            for (; i < n; ++i) Put(out, p[i]);
            break;
        case SaxReaderEncoding::Latin9:
            for (; i < n; ++i) Put(out, SaxReaderLatin9(p[i]));
            break;
        case SaxReaderEncoding::Cp1252:
            for (; i < n; ++i) {
                // The five bytes 1252 leaves undefined come back as C1 controls.
                if (p[i] >= 0x80 && p[i] < 0xA0 && win::Char1252ToUtf16(p[i]) < 0xA0) {
                    ok = false;
                    break;
                }
                Put(out, win::Char1252ToUtf16(p[i]));
            }
            break;
        }
        // The decoders stop before an incomplete sequence without failing, so bytes still unread
        // at the end of the file are refused here.
        if (ok && last && i < n) ok = false;
        // Keeps what was not consumed: the start of a cut character, or the refused byte and what
        // follows it.
        carry_.erase(0, i);
        return ok;
    }

    // The place of the next character, counted from 1. Columns count UTF-16 units, so a character
    // outside the basic plane takes two.
    int Line() const { return line_; }
    int Column() const { return column_; }
    bool SawNonBlank() const { return nonBlank_; }

private:
    // Every decoded unit must pass through here, or the position given for an invalid byte would
    // drift.
    void Put(QString& out, char16_t u) {
        out.append(QChar(u));
        if (u == u'\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
            // A byte-order mark counts as blank, so a file holding only marks and blanks is
            // reported as empty rather than truncated.
            if (!nonBlank_ && u != u' ' && u != u'\t' && u != u'\r' && u != 0xFEFF) nonBlank_ = true;
        }
    }

    bool DecodeUtf8(const unsigned char* p, size_t n, size_t& i, QString& out) {
        while (i < n) {
            const unsigned char b = p[i];
            if (b < 0x80) {
                Put(out, b);
                ++i;
                continue;
            }
            size_t len;
            char32_t cp, min;
            // The lead byte gives the length, its payload bits and the smallest value allowed at
            // that length. 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4
            // would pass U+10FFFF.
            if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; min = 0x80; }
            else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; min = 0x800; }
            else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; min = 0x10000; }
            else return false;
            for (size_t k = 1; k < len; ++k) {
                // i stays on the lead byte, so the whole sequence is carried over and read again
                // with the next chunk.
                if (i + k >= n) return true; // completed by the next chunk, or refused as last
                if ((p[i + k] & 0xC0) != 0x80) return false;
                cp = (cp << 6) | (p[i + k] & 0x3F);
            }
            // Refuses overlong forms, surrogates and values beyond Unicode: E0 80 80 decodes to 0,
            // below the minimum of 0x800 for three bytes.
            if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            if (cp >= 0x10000) {
                // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its low
                // ten bits, 0x200, give 0xDE00.
                Put(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                Put(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                Put(out, static_cast<char16_t>(cp));
            }
            i += len;
        }
        return true;
    }

    // Surrogates must come as a high one followed by a low one. An odd last byte, or a high
    // surrogate whose partner has not arrived, is left for the next call.
    bool DecodeUtf16(const unsigned char* p, size_t n, size_t& i, QString& out) {
        const bool le = encoding_ == SaxReaderEncoding::Utf16LE;
        auto unit = [&](size_t k) -> char16_t {
            return le ? static_cast<char16_t>(p[k] | (p[k + 1] << 8)) : static_cast<char16_t>((p[k] << 8) | p[k + 1]);
        };
        while (i + 1 < n) {
            const char16_t u = unit(i);
            // A low surrogate here has no high one before it.
            if (u >= 0xDC00 && u <= 0xDFFF) return false;
            if (u >= 0xD800 && u <= 0xDBFF) {
                if (i + 3 >= n) return true;
                const char16_t v = unit(i + 2);
                if (v < 0xDC00 || v > 0xDFFF) return false;
                Put(out, u);
                Put(out, v);
                i += 4;
                continue;
            }
            Put(out, u);
            i += 2;
        }
        return true;
    }

    SaxReaderEncoding encoding_;
    std::string carry_;
    int line_ = 1;
    int column_ = 1;
    bool nonBlank_ = false;
};

std::string SaxReaderText(QStringView s) {
    return win::Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                                  static_cast<size_t>(s.size())));
}

} // namespace saxreader

using namespace saxreader;

// The state of one parse, which also serves as the handler's locator. It lives on the stack of
// Parse, so a handler must not use the locator after Parse returns.
class SaxReader::Run : public SaxLocator {
public:
    explicit Run(SaxReader& owner) : r_(owner) {}

    int Line() const override { return static_cast<int>(xml_.lineNumber()); }
    // Qt counts columns from 0, while the locator and the errors count from 1.
    int Column() const override { return static_cast<int>(xml_.columnNumber()) + 1; }

    // Runs the whole parse; false means that Fail has recorded the reason. Only the checks before
    // StartDocument can fail without the content handler having received anything.
    bool Go(const std::string& path1252) {
        QFile file(QString::fromUtf8(win::NativePath(path1252)));
        if (!file.exists()) return Fail(SaxErrorCode::FileMissing, "", "file missing", 0, 0);
        if (!file.open(QIODevice::ReadOnly)) return Fail(SaxErrorCode::FileUnreadable, "", "cannot open", 0, 0);
        r_.fileSize_ = file.size();
        // Points at a local of this method, so ReadChunk may be used only while Go is running.
        file_ = &file;

        std::string head;
        if (!ReadChunk(head)) return Fail(SaxErrorCode::FileUnreadable, "", "cannot read", 0, 0);
        if (head.empty()) return Fail(SaxErrorCode::EmptyFile, "", "empty file", 1, 1);
        if (!ChooseEncoding(head)) return false;

        if (r_.content_) {
            r_.content_->SetDocumentLocator(this);
            r_.content_->StartDocument();
        }
        if (!Feed(head)) return false;
        for (;;) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::Invalid) {
                // A premature end only means that the stream reader wants more data; other errors
                // are final.
                if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                    return Fail(SaxErrorCode::Malformed, "", xml_.errorString().toStdString(), Line(), Column());
                // Looked at only once the text before the bad byte is used up, so events and
                // markup errors that precede it come first. It also goes before the end-of-file
                // test, as a cut last character is an invalid byte rather than a truncation.
                if (pendingInvalid_)
                    return Fail(SaxErrorCode::InvalidByte, SaxReaderEncodingName(encoding_), "invalid byte",
                                decoder_->Line(), decoder_->Column());
                if (atEnd_) {
                    if (!decoder_->SawNonBlank()) return Fail(SaxErrorCode::EmptyFile, "", "blank file", 1, 1);
                    return Fail(SaxErrorCode::Truncated, "", "file ends inside the document", Line(), Column());
                }
                // Bounds the memory a never-ending token can take: with 5000 characters given and
                // the last token ended at 1200, 3800 are pending. The position reported is where
                // that last token ended.
                if (fedChars_ - lastOffset_ >= r_.limits_.MaxPendingInput)
                    return Fail(SaxErrorCode::TokenTooLong, "", "token still incomplete", lastLine_, lastColumn_);
                std::string chunk;
                if (!ReadChunk(chunk)) return Fail(SaxErrorCode::FileUnreadable, "", "cannot read", Line(), Column());
                if (!Feed(chunk)) return false;
                continue;
            }
            lastOffset_ = xml_.characterOffset();
            // Runs before Token, so the handler does not get EndDocument for a file with something
            // after its root.
            if (token == QXmlStreamReader::EndDocument && !CheckRest()) return false;
            if (!Token(token)) return false;
            if (token == QXmlStreamReader::EndDocument) return true;
            lastLine_ = Line();
            // A text is known to end only once the '<' after it is read: the next token starts there.
            lastColumn_ = token == QXmlStreamReader::Characters && !xml_.isCDATA() && Column() > 1 ? Column() - 1 : Column();
        }
    }

private:
    // Returns false so that callers can record the error and leave in one statement. The error is
    // stored before the handler is told, and so remains set if the handler throws.
    bool Fail(SaxErrorCode code, std::string detail, std::string message, int line, int column) {
        SaxParseError& e = r_.error_;
        e.Code = code;
        e.Detail = std::move(detail);
        e.Message = std::move(message);
        e.Line = line;
        e.Column = column;
        if (r_.errors_) r_.errors_->FatalError(e);
        return false;
    }

    // The stream reader ends the document as soon as the data given runs out after the root closes:
    // what the file still holds is read here, and only blanks may follow.
    bool CheckRest() {
        for (;;) {
            // Tested at the top of each turn, after the text decoded before the bad byte has been
            // checked: a letter ahead of it is reported as extra content instead.
            if (pendingInvalid_)
                return Fail(SaxErrorCode::InvalidByte, SaxReaderEncodingName(encoding_), "invalid byte",
                            decoder_->Line(), decoder_->Column());
            if (atEnd_) return true;
            std::string chunk;
            if (!ReadChunk(chunk)) return Fail(SaxErrorCode::FileUnreadable, "", "cannot read", Line(), Column());
            // Taken before decoding, which moves the decoder's position to the end of the chunk;
            // the loop below then counts up to the offending character.
            int line = decoder_->Line(), column = decoder_->Column();
            QString text;
            if (!decoder_->Decode(chunk.data(), chunk.size(), atEnd_, text)) pendingInvalid_ = true;
            for (const QChar c : text) {
                if (c == u'\n') {
                    ++line;
                    column = 1;
                } else if (c == u' ' || c == u'\t' || c == u'\r') {
                    ++column;
                } else {
                    return Fail(SaxErrorCode::Malformed, "", "Extra content at end of document.", line, column);
                }
            }
        }
    }

    // Sets atEnd_, which Decode needs to judge an incomplete last character, so each read must
    // come before the decoding of its chunk. An empty result is the end of the file, not a
    // failure.
    bool ReadChunk(std::string& out) {
        out.resize(static_cast<size_t>(r_.limits_.ChunkSize));
        const qint64 n = file_->read(out.data(), r_.limits_.ChunkSize);
        if (n < 0) return false;
        out.resize(static_cast<size_t>(n));
        r_.bytesRead_ += n;
        atEnd_ = n == 0 || file_->atEnd();
        // Called after every successful read, including an empty one, with the raw byte counts.
        if (r_.progress_) r_.progress_(r_.progressContext_, r_.bytesRead_, r_.fileSize_);
        return true;
    }

    // Removes the byte-order mark from head, then weighs it against the declared name. Without
    // either, the text is taken as UTF-8.
    bool ChooseEncoding(std::string& head) {
        const auto* b = reinterpret_cast<const unsigned char*>(head.data());
        std::optional<SaxReaderEncoding> bom;
        size_t skip = 0;
        if (head.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) { bom = SaxReaderEncoding::Utf8; skip = 3; }
        else if (head.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) { bom = SaxReaderEncoding::Utf16LE; skip = 2; }
        else if (head.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) { bom = SaxReaderEncoding::Utf16BE; skip = 2; }
        head.erase(0, skip);

        QString start;
        const size_t look = std::min<size_t>(head.size(), 1024);
        if (bom == SaxReaderEncoding::Utf16LE || bom == SaxReaderEncoding::Utf16BE) {
            SaxReaderDecoder probe(*bom);
            probe.Decode(head.data(), look & ~size_t{1}, false, start);
        } else {
            // Latin-1 accepts every byte and leaves ASCII unchanged, which is enough to find the
            // declaration before the encoding is known.
            start = QString::fromLatin1(head.data(), static_cast<qsizetype>(look));
        }
        const std::optional<QString> declared = SaxReaderDeclaredEncoding(start);
        SaxReaderEncoding chosen = bom.value_or(SaxReaderEncoding::Utf8);
        if (declared) {
            const std::optional<SaxReaderEncoding> named = SaxReaderEncodingOfName(*declared);
            const std::string name = SaxReaderText(*declared);
            if (!named) return Fail(SaxErrorCode::UnknownEncoding, name, "unknown encoding", 1, 1);
            // The lookup answers Utf16LE for either byte order, so this one comparison covers
            // both.
            const bool namedUtf16 = *named == SaxReaderEncoding::Utf16LE;
            const bool bomUtf16 = bom == SaxReaderEncoding::Utf16LE || bom == SaxReaderEncoding::Utf16BE;
            // "UTF-16" without a mark is refused, and so is "ISO-8859-1" after a UTF-8 mark.
            // "UTF-16" after a big-endian mark passes and stays big-endian.
            if (namedUtf16 != bomUtf16 || (bom == SaxReaderEncoding::Utf8 && *named != SaxReaderEncoding::Utf8))
                return Fail(SaxErrorCode::EncodingMismatch, name, "declaration against byte-order mark", 1, 1);
            if (!bom) chosen = *named;
        }
        encoding_ = chosen;
        decoder_.emplace(chosen);
        return true;
    }

    bool Feed(const std::string& bytes) {
        QString text;
        // An invalid byte is only noted here, so the text before it still reaches the stream
        // reader and produces its events.
        if (!decoder_->Decode(bytes.data(), bytes.size(), atEnd_, text)) pendingInvalid_ = true;
        // Given as UTF-16, the stream reader keeps to it and ignores the declared name.
        fedChars_ += text.size();
        if (!text.isEmpty()) xml_.addData(text);
        return true;
    }

    bool Token(QXmlStreamReader::TokenType token) {
        // The handler is read again before every call: a handler may hand the reading to another
        // one, and even be freed, from inside its own event.
        auto h = [this] { return r_.content_; };
        switch (token) {
        case QXmlStreamReader::DTD:
            // Refusing the declaration ends the parse before any entity the document defines could
            // be expanded in its content.
            return Fail(SaxErrorCode::DocumentType, "", "document type declaration", Line(), Column());
        case QXmlStreamReader::StartElement: {
            // The root element is level 1, so a document may have exactly MaxDepth nested levels.
            if (++depth_ > r_.limits_.MaxDepth)
                return Fail(SaxErrorCode::TooDeep, "", "too many levels", Line(), Column());
            // Each tag, opening or closing, restarts the count, so the limit applies to the text
            // between two tags and not to the document's total.
            textLength_ = 0;
            // The same list is refilled for every element.
            attributes_.items_.clear();
            for (const QXmlStreamAttribute& a : xml_.attributes()) {
                if (a.value().size() > r_.limits_.MaxText)
                    return Fail(SaxErrorCode::AttributeTooLong, SaxReaderText(a.qualifiedName()), "attribute too long",
                                Line(), Column());
                attributes_.items_.push_back({SaxReaderText(a.namespaceUri()), SaxReaderText(a.name()),
                                              SaxReaderText(a.qualifiedName()), SaxReaderText(a.value())});
            }
            const QXmlStreamNamespaceDeclarations decls = xml_.namespaceDeclarations();
            // Pushed even when the element declares no prefix, so that the list has one entry per
            // open element and the pop at its end takes the right one.
            prefixes_.push_back({});
            for (const QXmlStreamNamespaceDeclaration& d : decls) {
                prefixes_.back().push_back(SaxReaderText(d.prefix()));
                // Mappings are announced before StartElement and ended after EndElement, so they
                // surround the element that declares them.
                if (h()) h()->StartPrefixMapping(prefixes_.back().back(), SaxReaderText(d.namespaceUri()));
            }
            if (h())
                h()->StartElement(SaxReaderText(xml_.namespaceUri()), SaxReaderText(xml_.name()),
                                SaxReaderText(xml_.qualifiedName()), attributes_);
            return true;
        }
        case QXmlStreamReader::EndElement:
            --depth_;
            textLength_ = 0;
            if (h()) h()->EndElement(SaxReaderText(xml_.namespaceUri()), SaxReaderText(xml_.name()),
                                 SaxReaderText(xml_.qualifiedName()));
            if (!prefixes_.empty()) {
                for (const std::string& p : prefixes_.back())
                    if (h()) h()->EndPrefixMapping(p);
                prefixes_.pop_back();
            }
            return true;
        case QXmlStreamReader::Characters:
            // Text can arrive in several pieces, as when a comment or a chunk boundary splits it;
            // the sum is checked so that pieces cannot add up past the limit. Lengths are in
            // UTF-16 units, before conversion to 1252.
            textLength_ += xml_.text().size();
            if (textLength_ > r_.limits_.MaxText)
                return Fail(SaxErrorCode::TextTooLong, "", "text too long", Line(), Column());
            if (h()) h()->Characters(SaxReaderText(xml_.text()));
            return true;
        case QXmlStreamReader::ProcessingInstruction:
            if (h()) h()->ProcessingInstruction(SaxReaderText(xml_.processingInstructionTarget()),
                                            SaxReaderText(xml_.processingInstructionData()));
            return true;
        case QXmlStreamReader::EntityReference:
            if (h()) h()->SkippedEntity(SaxReaderText(xml_.name()));
            return true;
        case QXmlStreamReader::EndDocument:
            if (h()) h()->EndDocument();
            return true;
        // Comments and the start of the document give no event here; StartDocument was already
        // sent by Go.
        default:
            return true;
        }
    }

    SaxReader& r_;
    QFile* file_ = nullptr;
    QXmlStreamReader xml_;
    SaxReaderEncoding encoding_ = SaxReaderEncoding::Utf8;
    // Empty until ChooseEncoding has settled the encoding.
    std::optional<SaxReaderDecoder> decoder_;
    SaxAttributes attributes_;
    // The prefixes declared by each open element, innermost last.
    std::vector<std::vector<std::string>> prefixes_;
    int64_t fedChars_ = 0;   // characters given to the stream reader
    int64_t lastOffset_ = 0; // its offset at the end of the last complete token
    int64_t textLength_ = 0;
    int depth_ = 0;
    int lastLine_ = 1;
    int lastColumn_ = 1;
    bool atEnd_ = false;
    // A refused byte is waiting to be reported once the text before it has been parsed.
    bool pendingInvalid_ = false;
};

SaxReader::SaxReader() = default;
SaxReader::~SaxReader() = default;

// Clears the results of the previous parse first, so a reader can be used again. A handler's
// SaxStop also gives true, so the caller tells a complete parse from a stopped one by stopped_.
bool SaxReader::Parse(const std::string& path1252) {
    error_ = SaxParseError{};
    stopped_ = false;
    bytesRead_ = 0;
    fileSize_ = 0;
    Run run(*this);
    try {
        return run.Go(path1252);
    } catch (const SaxStop&) {
        // A deliberate stop is not an error: error_ stays as it was, and the handler receives no
        // EndDocument for it.
        stopped_ = true;
        return true;
    }
}

} // namespace tvl
