// The SAX reader over outside files: events and places on sound files in every accepted encoding,
// and one table of hostile files, each refused with its reason and place.
#include "platform/xml/SaxReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace tvl {
namespace {

// The bytes go out in binary mode and by count, so NULs and line ends reach the file as given. The
// stream closes on return, which means the file is complete before the caller parses it. A name
// used again replaces the earlier file.
std::string SaxReaderTestWrite(const QTemporaryDir& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Every event as one line, with the place the locator gives at starts of elements.
class SaxReaderTestRecorder : public SaxContentHandler {
public:
    // Only the pointer is kept, and StartElement reads through it, so the reader has to hand over
    // its locator before the first element and keep it alive during the parse.
    void SetDocumentLocator(const SaxLocator* locator) override { locator_ = locator; }
    // Each event flushes first, so that pending text is logged before the event that ended it.
    void StartDocument() override { Flush(); log += "doc\n"; }
    void EndDocument() override { Flush(); log += "/doc\n"; }
    void StartPrefixMapping(const std::string& prefix, const std::string& uri) override {
        Flush();
        log += "ns " + prefix + "=" + uri + "\n";
    }
    void EndPrefixMapping(const std::string& prefix) override { Flush(); log += "/ns " + prefix + "\n"; }
    void StartElement(const std::string& uri, const std::string& local, const std::string& qname,
                      const SaxAttributes& a) override {
        Flush();
        log += "<" + qname + " {" + uri + "}" + local;
        for (int i = 0; i < a.Count(); ++i) log += " " + a.QualifiedName(i) + "=" + a.Value(i);
        // The place is the one just after the tag. In the first test, the root's tag fills columns
        // 1 to 41 of its line and is logged as 3:42.
        log += " @" + std::to_string(locator_->Line()) + ":" + std::to_string(locator_->Column()) + "\n";
        ++elements;
    }
    void EndElement(const std::string&, const std::string&, const std::string& qname) override {
        Flush();
        log += "</" + qname + "\n";
    }
    // Joined here, so that the log does not depend on how the reader split the text.
    void Characters(const std::string& text) override { text_ += text; }
    void ProcessingInstruction(const std::string& target, const std::string& data) override {
        Flush();
        log += "?" + target + " " + data + "\n";
    }

    std::string log;
    int elements = 0;

private:
    // Text made only of blanks, such as the indentation between tags, is dropped, but blanks
    // beside other characters are kept. The buffer is emptied in both cases, otherwise dropped
    // blanks would lead the next text.
    void Flush() {
        bool blank = true;
        for (char c : text_) blank = blank && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
        if (!blank) log += "'" + text_ + "'\n";
        text_.clear();
    }
    const SaxLocator* locator_ = nullptr;
    std::string text_;
};

// The count is kept beside the last error so that a test can require exactly one report, not
// merely the right one.
class SaxReaderTestErrors : public SaxErrorHandler {
public:
    void FatalError(const SaxParseError& e) override {
        ++count;
        last = e;
    }
    int count = 0;
    SaxParseError last;
};

// Text, places and order of events have to be independent of where the reads happen to cut the
// file.
TEST(SaxReader, EventsAreTheSameWhateverTheChunksTheFileIsReadIn) {
    QTemporaryDir dir;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?tri a=\"1\"?>\n"
        "<r:RACINE xmlns:r=\"urn:r\" code=\"A&amp;B\">\n"
        "  <NOM>\xC3\xA9l\xC3\xA8ve \xE2\x82\xAC<!-- c --> fin</NOM>\n"
        "  <VIDE attr='x\xC5\x92y' b=\"2\"/>\n"
        "  <T><![CDATA[<pas une balise>]]></T>\n"
        "</r:RACINE>\n";
    const std::string path = SaxReaderTestWrite(dir, "a.xml", doc);
    // The texts are expected in 1252: the euro sign is the single byte 0x80 and the OE ligature
    // 0x8C. The comment leaves no event, so the text on both sides of it is one. VIDE ends at
    // column 27 because columns count characters: its ligature takes two bytes in the file but one
    // column.
    const std::string expected =
        "doc\n"
        "?tri a=\"1\"\n"
        "ns r=urn:r\n"
        "<r:RACINE {urn:r}RACINE code=A&B @3:42\n"
        "<NOM {}NOM @4:8\n"
        "'\xE9l\xE8ve \x80 fin'\n"
        "</NOM\n"
        "<VIDE {}VIDE attr=x\x8Cy b=2 @5:27\n"
        "</VIDE\n"
        "<T {}T @6:6\n"
        "'<pas une balise>'\n"
        "</T\n"
        "</r:RACINE\n"
        "/ns r\n"
        "/doc\n";
    // Chunks of 1 and 2 bytes cut inside the three bytes of the euro sign, and small ones also cut
    // tags and the CDATA marks. With 64 KiB the whole file arrives at once.
    for (int64_t chunk : {1, 2, 3, 7, 64 * 1024}) {
        SCOPED_TRACE(chunk);
        SaxReader reader;
        SaxLimits limits;
        limits.ChunkSize = chunk;
        reader.SetLimits(limits);
        SaxReaderTestRecorder rec;
        SaxReaderTestErrors errors;
        reader.SetContentHandler(&rec);
        reader.SetErrorHandler(&errors);
        ASSERT_TRUE(reader.Parse(path)) << reader.LastError().Message;
        EXPECT_EQ(errors.count, 0);
        EXPECT_EQ(rec.log, expected);
        EXPECT_LE(reader.BytesRead(), static_cast<int64_t>(doc.size()));
        EXPECT_EQ(reader.FileSize(), static_cast<int64_t>(doc.size()));
    }
}

// Writes the byte order mark, then each 16-bit unit in the chosen order. A character beyond U+FFFF
// is already two units in the string, and a lone surrogate passes through unchanged, which a
// hostile case makes use of.
std::string SaxReaderTestUtf16(const std::u16string& s, bool bigEndian) {
    std::string out = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (char16_t u : s) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        // Built from a list of two characters and not from a C string, because one of the bytes is
        // zero for plain ASCII.
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// Each accepted encoding gives the same 1252 texts; a character 1252 lacks comes out as '?'.
TEST(SaxReader, TheFiveEncodingsAreReadIntoThe1252OfTheProgram) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Omega is one unit and U+1F600 a surrogate pair. The expected text shows three question
    // marks: one for omega and two for the pair.
    const std::u16string utf16 = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<A>\u00E9\u20AC\u0152\u03A9\U0001F600</A>";
    // Bytes A4, BC and BD tell the two Latin sets apart. ISO-8859-1 keeps A4 and BC as they are in
    // 1252, while in ISO-8859-15 they are the euro sign and the ligatures, which 1252 has at 80,
    // 8C and 9C.
    const Case cases[] = {
        {"utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><A>\xC3\xA9\xE2\x82\xAC\xC5\x92\xCE\xA9</A>", "\xE9\x80\x8C?"},
        {"utf-8 with its mark, no declaration", "\xEF\xBB\xBF<A>\xC3\xA9\xE2\x82\xAC\xC5\x92</A>", "\xE9\x80\x8C"},
        {"no declaration", "<A>\xC3\xA9</A>", "\xE9"},
        {"utf-16 little-endian", SaxReaderTestUtf16(utf16, false), "\xE9\x80\x8C???"},
        {"utf-16 big-endian", SaxReaderTestUtf16(utf16, true), "\xE9\x80\x8C???"},
        {"iso-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A>\xE9\xA4\xBC</A>", "\xE9\xA4\xBC"},
        {"iso-8859-15", "<?xml version='1.0' encoding='ISO-8859-15'?><A>\xE9\xA4\xBC\xBD</A>", "\xE9\x80\x8C\x9C"},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><A>\xE9\x80\x8C</A>", "\xE9\x80\x8C"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SaxReaderTestWrite(dir, "e.xml", c.bytes);
        SaxReader reader;
        SaxReaderTestRecorder rec;
        reader.SetContentHandler(&rec);
        ASSERT_TRUE(reader.Parse(path)) << reader.LastError().Message;
        // The quotes and the line end are part of the search, so the text must match in full and
        // not just contain the expected bytes.
        EXPECT_NE(rec.log.find("'" + c.text + "'\n"), std::string::npos) << rec.log;
    }
}

TEST(SaxReader, AHandlerEndsTheReadingEarlyWithoutAnError) {
    class StopAtFirst : public SaxContentHandler {
    public:
        void StartElement(const std::string&, const std::string& local, const std::string&, const SaxAttributes&) override {
            root = local;
            // The exception leaves through the reader, which treats it as a wish to stop: it calls
            // no error handler and does not let it reach the caller of Parse.
            throw SaxStop{};
        }
        std::string root;
    };
    QTemporaryDir dir;
    // What follows the first tag is never looked at: here it is not even XML.
    const std::string path = SaxReaderTestWrite(dir, "r.xml", "<BEE_ELEVES><\x01\x02" + std::string(300000, '\xFF'));
    SaxReader reader;
    StopAtFirst stop;
    SaxReaderTestErrors errors;
    reader.SetContentHandler(&stop);
    reader.SetErrorHandler(&errors);
    // Parse also returns true for a reading cut short; a caller that needs the whole file has to
    // ask Stopped().
    EXPECT_TRUE(reader.Parse(path));
    EXPECT_TRUE(reader.Stopped());
    EXPECT_EQ(stop.root, "BEE_ELEVES");
    EXPECT_EQ(errors.count, 0);
    // The file exceeds 300,000 bytes, so at most 64 KiB read shows that the reading did end at the
    // first tag.
    EXPECT_LE(reader.BytesRead(), 64 * 1024);
}

// A handler may give the reading to another one and be freed inside its own event, as a level of
// the import does when it closes: nothing of that element reaches it afterwards.
TEST(SaxReader, AHandlerMayHandTheReadingOnAndBeFreedInsideItsOwnEvent) {
    struct Child : SaxContentHandler {
        std::function<void(const std::string&)> end;
        // Nothing of this object may be used after the call. Running the member itself would
        // destroy the function while it is executing, so a local copy runs.
        void EndElement(const std::string&, const std::string&, const std::string& qname) override {
            const auto f = end; // the call frees this handler
            f(qname);
        }
    };
    struct Parent : SaxContentHandler {
        SaxReader* reader = nullptr;
        std::unique_ptr<Child> child;
        std::string log;
        void StartElement(const std::string&, const std::string&, const std::string& qname, const SaxAttributes&) override {
            log += "<" + qname + ";";
            // Only t is handed on; the root stays with the parent, whose log then shows where the
            // events went.
            if (qname != "t") return;
            child = std::make_unique<Child>();
            child->end = [this](const std::string& q) {
                log += "child</" + q + ";";
                // The reader gets its new handler before the child is freed. In the other order it
                // would still point at the freed one.
                reader->SetContentHandler(this);
                child.reset();
            };
            // From here on the events inside t, its end included, go to the child.
            reader->SetContentHandler(child.get());
        }
        void EndElement(const std::string&, const std::string&, const std::string& qname) override { log += "</" + qname + ";"; }
        void EndPrefixMapping(const std::string& prefix) override { log += "/ns " + prefix + ";"; }
    };
    QTemporaryDir dir;
    // Two prefixes are declared on t because their ends come after the end of t, that is, after
    // the child is gone.
    const std::string path = SaxReaderTestWrite(dir, "n.xml", "<r><t xmlns:x=\"urn:x\" xmlns:y=\"urn:y\"/></r>");
    SaxReader reader;
    Parent parent;
    parent.reader = &reader;
    reader.SetContentHandler(&parent);
    ASSERT_TRUE(reader.Parse(path));
    EXPECT_EQ(parent.child, nullptr);
    // Both prefix ends reach the parent, in the order of declaration, between the end of t and
    // that of the root. The starts of prefixes are not logged here.
    EXPECT_EQ(parent.log, "<r;<t;child</t;/ns x;/ns y;</r;");
}

// Gives the depth asked for in three characters per opening tag. With 33 levels the last opening
// tag fills columns 97 to 99, which is why the refusal stands at column 100 with 32 elements
// handed out.
std::string SaxReaderTestNested(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += "<e>";
    for (int i = 0; i < levels; ++i) s += "</e>";
    return s;
}

// Each file must give one error with its code, detail and place, after a known number of elements.
// The places are exact, so a change in when a check runs shows up here.
TEST(SaxReader, HostileFilesAreRefusedWithTheirReasonAndPlace) {
    struct Case {
        const char* name;
        std::string bytes;
        SaxErrorCode code;
        std::string detail;
        int line, column;
        int elementsBefore; // starts of elements handed out before the refusal
    };
    // Expanding lol4 would give 10 x 10 x 10 = 1000 copies of lol. The refusal at 7:3, just after
    // the declaration closes, comes before the reference on the next line is met.
    const std::string laughs =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE lolz [\n"
        " <!ENTITY lol \"lol\">\n"
        " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        "]>\n"
        "<lolz>&lol4;</lolz>\n";
    // Each level repeats the one before ten times, so p9 would stand for 10 to the power 10
    // characters. The fault is placed at 4:18, just after the first percent sign in the value of
    // p1, so the chain is not even defined.
    std::string parameterLaughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n <!ENTITY % p0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i < 10; ++i) {
        const std::string prev = "%p" + std::to_string(i - 1) + ";";
        std::string v;
        for (int k = 0; k < 10; ++k) v += prev;
        parameterLaughs += " <!ENTITY % p" + std::to_string(i) + " \"" + v + "\">\n";
    }
    parameterLaughs += " %p9;\n]>\n<a/>\n";
    // The cuts are counted in this string. Its first line takes 39 bytes with the line end, so 50
    // bytes stop after the 11 characters of the unfinished root tag, at column 12.
    const std::string sound = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BEE_ELEVES>\n  <NOM>x</NOM>\n</BEE_ELEVES>\n";
    // A comment does not restart the count of a text: 40,000 + 30,000 characters exceed 65,536 and
    // are refused. An invalid byte is placed on itself: after two blanks and three letters it
    // stands at column 6. A comment of 1,200,000 characters passes 1,048,576 and is placed where
    // it starts, not where the reading stopped.
    const Case cases[] = {
        {"empty", "", SaxErrorCode::EmptyFile, "", 1, 1, 0},
        {"blanks only", " \n\t\n", SaxErrorCode::EmptyFile, "", 1, 1, 0},
        {"binary", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR", SaxErrorCode::InvalidByte, "UTF-8", 1, 1, 0},
        {"crossed tags", "<a>\n<b></a>", SaxErrorCode::Malformed, "", 2, 8, 2},
        {"forbidden character", "<a>x\x01y</a>", SaxErrorCode::Malformed, "", 1, 6, 1},
        {"text outside the root", "not xml at all", SaxErrorCode::Malformed, "", 1, 2, 0},
        {"cut in a tag", sound.substr(0, 50), SaxErrorCode::Truncated, "", 2, 12, 0},
        {"cut in a text", sound.substr(0, 62), SaxErrorCode::Truncated, "", 3, 11, 2},
        {"cut before the root closes", sound.substr(0, sound.size() - 5), SaxErrorCode::Truncated, "", 4, 10, 2},
        {"declaration only", "<?xml version=\"1.0\"?>\n", SaxErrorCode::Truncated, "", 2, 1, 0},
        {"nested entities", laughs, SaxErrorCode::DocumentType, "", 7, 3, 0},
        // A parameter entity inside the internal subset is already a fault of form, met before the end.
        {"nested parameter entities", parameterLaughs, SaxErrorCode::Malformed, "", 4, 18, 0},
        {"external document type", "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a.dtd\">\n<a/>", SaxErrorCode::DocumentType, "", 2, 28, 0},
        {"text of 64 Kio and one", "<a>\n<b>" + std::string(65537, 'x') + "</b></a>", SaxErrorCode::TextTooLong, "", 2, 65542, 2},
        {"text split by comments", "<a>" + std::string(40000, 'x') + "<!---->" + std::string(30000, 'y') + "</a>",
         SaxErrorCode::TextTooLong, "", 1, 70012, 1},
        {"attribute of 64 Kio and one", "<a>\n<b v=\"" + std::string(65537, 'x') + "\"/></a>", SaxErrorCode::AttributeTooLong, "v", 2, 65547, 1},
        {"33 levels", SaxReaderTestNested(33), SaxErrorCode::TooDeep, "", 1, 100, 32},
        {"10,000 levels", SaxReaderTestNested(10000), SaxErrorCode::TooDeep, "", 1, 100, 32},
        {"comment above 1 Mio", "<a><!--" + std::string(1200000, 'c') + "--></a>",
         SaxErrorCode::TokenTooLong, "", 1, 4, 1},
        {"utf-8 declared over latin-1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  caf\xE9</a>",
         SaxErrorCode::InvalidByte, "UTF-8", 3, 6, 1},
        {"overlong utf-8", "<a>\xC0\xAF</a>", SaxErrorCode::InvalidByte, "UTF-8", 1, 4, 1},
        {"utf-8 cut inside a character", "<a>x\xE2\x82", SaxErrorCode::InvalidByte, "UTF-8", 1, 5, 1},
        {"byte 1252 leaves undefined", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a>\x81</a>",
         SaxErrorCode::InvalidByte, "windows-1252", 2, 4, 1},
        {"lone utf-16 surrogate", SaxReaderTestUtf16(u"<a>\xDC00</a>", false), SaxErrorCode::InvalidByte, "UTF-16", 1, 4, 1},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<a/>", SaxErrorCode::UnknownEncoding, "KOI8-R", 1, 1, 0},
        {"utf-16 declared without its mark", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a/>", SaxErrorCode::EncodingMismatch, "UTF-16", 1, 1, 0},
        {"utf-8 mark over another name", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a/>",
         SaxErrorCode::EncodingMismatch, "ISO-8859-1", 1, 1, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SaxReaderTestWrite(dir, "h.xml", c.bytes);
        SaxReader reader;
        SaxReaderTestRecorder rec;
        SaxReaderTestErrors errors;
        reader.SetContentHandler(&rec);
        reader.SetErrorHandler(&errors);
        EXPECT_FALSE(reader.Parse(path));
        // A single report: closing the document after a refusal must not add a second one.
        EXPECT_EQ(errors.count, 1);
        EXPECT_EQ(errors.last.Code, c.code) << errors.last.Message;
        // The detail names the encoding or the attribute concerned and is empty for the other
        // reasons.
        EXPECT_EQ(errors.last.Detail, c.detail);
        EXPECT_EQ(errors.last.Line, c.line);
        EXPECT_EQ(errors.last.Column, c.column);
        EXPECT_EQ(reader.LastError().Code, c.code);
        EXPECT_EQ(rec.elements, c.elementsBefore);
        // Nothing follows a refusal: the last event is the last start or end before it.
        EXPECT_EQ(rec.log.find("/doc"), std::string::npos);
    }
}

// What follows the root is read to the end of the file, wherever a chunk ends: only blanks may
// stand there, and an invalid byte is refused at its place.
TEST(SaxReader, WhatFollowsTheRootIsCheckedWhateverTheChunks) {
    struct Case {
        const char* name;
        std::string bytes;
        int64_t chunk;
        SaxErrorCode code; // None: read
        int line, column;
    };
    // The stray byte is half a unit, so it cannot be decoded. It follows four whole characters,
    // hence column 5.
    const std::string oddUtf16 = SaxReaderTestUtf16(u"<a/>", false) + "x";
    const Case cases[] = {
        {"text after the root, one byte at a time", "<a/>junk", 1, SaxErrorCode::Malformed, 1, 5},
        {"a second root in the next chunk", "<a/>\n<a/>", 4, SaxErrorCode::Malformed, 2, 1},
        {"a second root far on", "<a/>" + std::string(200, '\n') + "  <b/>", 64, SaxErrorCode::Malformed, 201, 3},
        {"an invalid byte right after the root", "<a/>\xFF", 65536, SaxErrorCode::InvalidByte, 1, 5},
        {"an invalid byte in a later chunk", "<a/>\n \xFF", 4, SaxErrorCode::InvalidByte, 2, 2},
        {"an odd byte closing utf-16", oddUtf16, 65536, SaxErrorCode::InvalidByte, 1, 5},
        {"blanks after the root", "<a/>\r\n \t\n\n", 2, SaxErrorCode::None, 0, 0},
        {"a comment after the root in the same chunk", "<a/><!-- fin -->\n", 65536, SaxErrorCode::None, 0, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SaxReaderTestWrite(dir, "r.xml", c.bytes);
        SaxReader reader;
        SaxReaderTestRecorder rec;
        reader.SetContentHandler(&rec);
        SaxLimits limits;
        limits.ChunkSize = c.chunk;
        reader.SetLimits(limits);
        // One table serves both outcomes: None means that Parse returns true, the place stays 0:0
        // and the end of the document is announced.
        EXPECT_EQ(reader.Parse(path), c.code == SaxErrorCode::None);
        EXPECT_EQ(reader.LastError().Code, c.code) << reader.LastError().Message;
        EXPECT_EQ(reader.LastError().Line, c.line);
        EXPECT_EQ(reader.LastError().Column, c.column);
        EXPECT_EQ(rec.log.find("/doc") != std::string::npos, c.code == SaxErrorCode::None);
    }
}

// The place of a token refused for its length is where it starts, however the file is cut.
TEST(SaxReader, ATokenTooLongIsPlacedWhereItStarts) {
    QTemporaryDir dir;
    const std::string path = SaxReaderTestWrite(dir, "t.xml", "<a>\n  texte\n  <b v=\"" + std::string(1000, 'v') + "\"/></a>");
    for (int64_t chunk : {1, 2, 7, 64}) {
        SCOPED_TRACE(chunk);
        SaxReader reader;
        SaxLimits limits;
        limits.ChunkSize = chunk;
        // The limit is far below the 1,000 characters of the value, so the tag is refused while
        // still incomplete. Chunks of 1 to 64 bytes reach the limit after a different number of
        // reads, yet must report the same start.
        limits.MaxPendingInput = 200;
        reader.SetLimits(limits);
        EXPECT_FALSE(reader.Parse(path));
        EXPECT_EQ(reader.LastError().Code, SaxErrorCode::TokenTooLong);
        EXPECT_EQ(reader.LastError().Line, 3);
        EXPECT_EQ(reader.LastError().Column, 3);
    }
}

// The counterpart of the refusals: 65,536 characters pass where 65,537 do not, and 32 levels pass
// where 33 do not.
TEST(SaxReader, TheLimitsLetTheLongestAllowedValuesThrough) {
    QTemporaryDir dir;
    const std::string path = SaxReaderTestWrite(
        dir, "l.xml", "<a v=\"" + std::string(65536, 'v') + "\">" + SaxReaderTestNested(31) + std::string(65536, 't') + "</a>");
    SaxReader reader;
    SaxReaderTestRecorder rec;
    reader.SetContentHandler(&rec);
    EXPECT_TRUE(reader.Parse(path)) << reader.LastError().Message;
    EXPECT_EQ(rec.elements, 32);
}

TEST(SaxReader, AMissingFileIsRefusedWithoutAPlace) {
    QTemporaryDir dir;
    SaxReader reader;
    SaxReaderTestErrors errors;
    reader.SetErrorHandler(&errors);
    // filePath() only builds the name, so nothing exists there.
    EXPECT_FALSE(reader.Parse(dir.filePath("absent.xml").toStdString()));
    EXPECT_EQ(errors.last.Code, SaxErrorCode::FileMissing);
    // Zero cannot be a real place, since lines count from 1; it marks an error that belongs to the
    // file as a whole.
    EXPECT_EQ(errors.last.Line, 0);
}

// The external subset and an external entity name files beside the document: the kernel's open
// notifications prove that neither is ever opened.
TEST(SaxReader, ADocumentTypeNamingLocalFilesIsRefusedWithoutOpeningThem) {
    QTemporaryDir dir;
    const std::string dtd = SaxReaderTestWrite(dir, "secret.dtd", "<!ENTITY y \"z\">");
    const std::string secret = SaxReaderTestWrite(dir, "secret.txt", "mot de passe");
    const std::string path = SaxReaderTestWrite(
        dir, "x.xml",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"" + dtd + "\" [\n <!ENTITY x SYSTEM \"file://" + secret +
            "\">\n]>\n<a>&x;&y;</a>\n");
    // The watches are set after the files are written, or the test's own writing would be
    // reported. Without blocking, a read with nothing to report fails at once instead of waiting
    // for ever.
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_GE(inotify_add_watch(fd, dtd.c_str(), IN_OPEN | IN_ACCESS), 0);
    ASSERT_GE(inotify_add_watch(fd, secret.c_str(), IN_OPEN | IN_ACCESS), 0);

    SaxReader reader;
    SaxReaderTestRecorder rec;
    reader.SetContentHandler(&rec);
    EXPECT_FALSE(reader.Parse(path));
    EXPECT_EQ(reader.LastError().Code, SaxErrorCode::DocumentType);
    // The fourth line is the one that closes the declaration, so both outside names had been
    // passed by then and the references in the root not yet reached.
    EXPECT_EQ(reader.LastError().Line, 4);
    EXPECT_EQ(rec.elements, 0);

    char events[4096];
    // A negative result means that no event is waiting. Had the parser opened either file, the
    // read would return its events.
    EXPECT_LT(read(fd, events, sizeof events), 0) << "a named file was opened";
    // The watch itself works: opening the file here is seen.
    { std::ifstream touch(secret); }
    // Without this check, a watch that reports nothing would let the test above pass for the wrong
    // reason.
    EXPECT_GT(read(fd, events, sizeof events), 0);
    close(fd);
}

// Returns one memory figure of this process in KiB, or -1 if no line starts with the field. The
// number is taken from the seventh character on, so the field must be six characters long with its
// colon, as VmHWM: and VmRSS: are. stoll skips the blanks and stops before the unit.
int64_t SaxReaderTestStatusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

// A 100 MB attribute is refused once 1 Mio of it has been read: neither the file nor the value is
// ever held, which the peak resident memory shows.
TEST(SaxReader, AHundredMegabyteAttributeIsRefusedAtOnceInBoundedMemory) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("grand.xml").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<ELEVE NOM=\"";
        // The file is written from one block of 1 MiB used a hundred times, so the test does not
        // itself hold the value whose memory it measures.
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 100; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << "\"/>\n</BEE_ELEVES>\n";
    }
    { std::ofstream reset("/proc/self/clear_refs"); reset << "5"; } // the peak starts again from here
    const int64_t before = SaxReaderTestStatusKib("VmHWM:");
    // VmHWM is the peak and VmRSS the present use. Unless the peak has come down to within 4 MiB
    // of the present use, an older and higher peak could hide what the parse adds, and the last
    // check would prove nothing.
    ASSERT_LT(before - SaxReaderTestStatusKib("VmRSS:"), 4096) << "the peak was not reset";

    SaxReader reader;
    SaxReaderTestRecorder rec;
    reader.SetContentHandler(&rec);
    EXPECT_FALSE(reader.Parse(path));
    EXPECT_EQ(reader.LastError().Code, SaxErrorCode::TokenTooLong);
    EXPECT_EQ(reader.LastError().Line, 3); // where the element whose attribute is refused starts
    EXPECT_EQ(reader.LastError().Column, 1);
    // Only the root was handed out; the element with the long attribute was not.
    EXPECT_EQ(rec.elements, 1);
    // Less than 2 MiB was read of a file of more than 100 MiB, so the refusal came from the limit
    // and not from reaching the end.
    EXPECT_LT(reader.BytesRead(), 2 << 20);
    EXPECT_GT(reader.FileSize(), 100 << 20);
    // Both figures are in KiB, so 16 * 1024 is 16 MiB, well below the 100 MiB that holding the
    // value would take.
    EXPECT_LT(SaxReaderTestStatusKib("VmHWM:") - before, 16 * 1024) << "peak grew by more than 16 MiB";
}

} // namespace
} // namespace tvl
