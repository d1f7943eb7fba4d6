#pragma once
// A SAX 2 reader over files from outside: the file is read in chunks, decoded by our own strict
// decoders (UTF-8, UTF-16 with its byte-order mark, ISO-8859-1, ISO-8859-15, windows-1252) and fed
// to a QXmlStreamReader, whose tokens become content-handler events. Names and texts reach the
// handlers in the program's 1252. What an outside file could use to hang the program or fill its
// memory is refused with its place: a document type declaration (so no entity is ever expanded and
// no other file read), a text or attribute value above 64 Kio, more than 32 levels, a token still
// incomplete after 1 Mio of input.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Why a reading stopped; the callers turn the code into their own language.
enum class SaxErrorCode : uint8_t {
    None = 0,
    FileMissing,      // the file does not exist
    FileUnreadable,   // it exists but cannot be opened or read
    EmptyFile,        // nothing, or nothing but blanks
    Truncated,        // the file ends inside the document
    Malformed,        // not well-formed XML (forbidden characters included)
    DocumentType,     // a DOCTYPE, internal or external
    UnknownEncoding,  // detail: the declared name
    EncodingMismatch, // detail: the declared name, contradicted by the byte-order mark
    InvalidByte,      // detail: the encoding's name
    TextTooLong,      // an element's text above the limit
    AttributeTooLong, // detail: the attribute's name
    TooDeep,          // more levels than the limit
    TokenTooLong,     // a tag, comment or other token still incomplete after the input limit
};

struct SaxParseError {
    SaxErrorCode Code = SaxErrorCode::None;
    std::string Detail;  // 1252
    std::string Message; // English, for logs
    int Line = 0;        // from 1; 0 when the file was not opened
    int Column = 0;      // from 1, in characters
};

class SaxLocator {
public:
    virtual int Line() const = 0;
    virtual int Column() const = 0;

protected:
    ~SaxLocator() = default;
};

// The attributes of one start of element, read by index.
class SaxAttributes {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& LocalName(int i) const { return items_.at(static_cast<size_t>(i)).LocalName; }
    const std::string& QualifiedName(int i) const { return items_.at(static_cast<size_t>(i)).QualifiedName; }
    const std::string& Uri(int i) const { return items_.at(static_cast<size_t>(i)).Uri; }
    const std::string& Value(int i) const { return items_.at(static_cast<size_t>(i)).Value; }

private:
    friend class SaxReader;
    struct Item {
        std::string Uri, LocalName, QualifiedName, Value;
    };
    std::vector<Item> items_;
};

// Thrown by a handler to end the reading early; the reading then answers true with Stopped() set.
struct SaxStop {};

// The eleven events of the standard, in its order. Any other exception out of a handler passes
// through the reader to its caller.
class SaxContentHandler {
public:
    virtual ~SaxContentHandler() = default;
    virtual void SetDocumentLocator(const SaxLocator* /*locator*/) {}
    virtual void StartDocument() {}
    virtual void EndDocument() {}
    virtual void StartPrefixMapping(const std::string& /*prefix*/, const std::string& /*uri*/) {}
    virtual void EndPrefixMapping(const std::string& /*prefix*/) {}
    virtual void StartElement(const std::string& /*uri*/, const std::string& /*localName*/,
                              const std::string& /*qualifiedName*/, const SaxAttributes& /*attributes*/) {}
    virtual void EndElement(const std::string& /*uri*/, const std::string& /*localName*/,
                            const std::string& /*qualifiedName*/) {}
    virtual void Characters(const std::string& /*text*/) {}
    virtual void IgnorableWhitespace(const std::string& /*text*/) {}
    virtual void ProcessingInstruction(const std::string& /*target*/, const std::string& /*data*/) {}
    virtual void SkippedEntity(const std::string& /*name*/) {}
};

class SaxErrorHandler {
public:
    virtual ~SaxErrorHandler() = default;
    virtual void Warning(const SaxParseError& /*error*/) {}
    virtual void Error(const SaxParseError& /*error*/) {}
    virtual void FatalError(const SaxParseError& /*error*/) {}
};

struct SaxLimits {
    int64_t MaxText = 64 * 1024;            // characters of one element's text or one attribute
    int MaxDepth = 32;                      // open elements
    int64_t MaxPendingInput = 1024 * 1024;  // characters given while one token stays incomplete
    int64_t ChunkSize = 64 * 1024;          // bytes read from the file at a time
};

class SaxReader {
public:
    SaxReader();
    ~SaxReader();
    SaxReader(const SaxReader&) = delete;
    SaxReader& operator=(const SaxReader&) = delete;

    void SetContentHandler(SaxContentHandler* handler) { content_ = handler; }
    void SetErrorHandler(SaxErrorHandler* handler) { errors_ = handler; }
    SaxContentHandler* ContentHandler() const { return content_; }
    SaxErrorHandler* ErrorHandler() const { return errors_; }
    void SetLimits(const SaxLimits& limits) { limits_ = limits; }

    // Reads the file named in 1252. False on a refusal, which the error handler's FatalError has
    // then been given and LastError() holds; no event follows it.
    bool Parse(const std::string& path1252);

    const SaxParseError& LastError() const { return error_; }
    bool Stopped() const { return stopped_; }
    // Bytes of the file read so far and its size, for a gauge.
    int64_t BytesRead() const { return bytesRead_; }
    int64_t FileSize() const { return fileSize_; }
    // Called after each chunk read, with BytesRead() and FileSize().
    void SetProgress(void (*progress)(void* context, int64_t read, int64_t size), void* context) {
        progress_ = progress;
        progressContext_ = context;
    }

private:
    class Run;
    SaxContentHandler* content_ = nullptr;
    SaxErrorHandler* errors_ = nullptr;
    SaxLimits limits_;
    SaxParseError error_;
    bool stopped_ = false;
    int64_t bytesRead_ = 0;
    int64_t fileSize_ = 0;
    void (*progress_)(void*, int64_t, int64_t) = nullptr;
    void* progressContext_ = nullptr;
};

} // namespace tvl
