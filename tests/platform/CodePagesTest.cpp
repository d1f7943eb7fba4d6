/*
 * Checks the conversions between code page 1252, UTF-8, UTF-16, other numbered pages and QString,
 * with expected values written out byte by byte. Two policies meet here: a character the target
 * page lacks becomes a question mark, while malformed UTF-8 or an unknown page number yields an
 * empty optional. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/windows/CodePages.h"

using namespace tvl::win;

TEST(CodePages, Cp1252AllerRetourDesTroisCentCinquanteSixOctets) {
    std::string tous;
    for (int c = 0; c < 256; ++c) tous.push_back(static_cast<char>(c));
    const std::u16string w = Cp1252ToUtf16(tous);
    ASSERT_EQ(w.size(), 256u);
    EXPECT_EQ(w[0x80], u'\u20AC');
    EXPECT_EQ(w[0x81], u'\u0081'); // undefined in 1252: kept as the C1 control
    EXPECT_EQ(w[0x9C], u'\u0153');
    EXPECT_EQ(w[0xE9], u'\u00E9');
    EXPECT_EQ(Utf16ToCp1252(w), tous);
    EXPECT_EQ(*Utf8ToCp1252(Cp1252ToUtf8(tous)), tous);
}

TEST(CodePages, Cp1252CaracteresAbsents) {
    // U+0080 is refused because byte 0x80 already stands for the euro sign, unlike 0x81, which
    // keeps its control character.
    EXPECT_EQ(Utf16ToCp1252(u"\u0101\u0080x"), "??x");
    // The table is indexed by UTF-16 unit. Its '?' at 0x00E9 is not used, since that character
    // exists in 1252.
    unsigned char approche[65536];
    for (auto& b : approche) b = '?';
    approche[0x0101] = 'a';
    EXPECT_EQ(Utf16ToCp1252(u"\u0101\u00E9", approche), "a\xE9");
}

TEST(CodePages, Utf8HorsPlanDeBase) {
    const std::string utf8 = "\xF0\x9F\x98\x80"; // U+1F600
    const auto w = Utf8ToUtf16(utf8);
    ASSERT_TRUE(w);
    // 0x1F600 - 0x10000 = 0xF600: the high ten bits give 0xD83D, the low ten 0xDE00.
    EXPECT_EQ(*w, std::u16string(u"\xD83D\xDE00"));
    EXPECT_EQ(Utf16ToUtf8(*w), utf8);
    EXPECT_EQ(Utf16ToUtf8(u"\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC");
    // A lone surrogate cannot be written as such.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(CodePages, Utf8MalFormeRefuse) {
    const char* cas[] = {
        "\xC3",             // truncated
        "a\xE2\x82",        // truncated at the end
        "\x80",             // stray continuation byte
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // surrogate written as a character
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xC3(",
    };
    for (const char* s : cas) {
        EXPECT_FALSE(Utf8ToUtf16(s)) << s;
        EXPECT_FALSE(Utf8ToCp1252(s)) << s;
    }
    // Empty text is valid, so the optional holds an empty string.
    EXPECT_EQ(*Utf8ToUtf16(""), u"");
}

TEST(CodePages, AutresPagesParIconv) {
    EXPECT_EQ(*CodePageToUtf16("\x82t\x82", 850), u"\u00E9t\u00E9");
    EXPECT_EQ(*Utf16ToCodePage(u"\u00E9\u20AC", 28591), "\xE9?");
    EXPECT_EQ(*Utf16ToCodePage(u"\u0161", 1250), "\x9A");
    EXPECT_FALSE(CodePageToUtf16("x", 12345));
    EXPECT_FALSE(Utf16ToCodePage(u"x", 12345));
    // Undecodable bytes are replaced, not dropped nor read past.
    EXPECT_EQ(*CodePageToUtf16("a\xFF" "b", 65001), u"a\uFFFDb");
}

TEST(CodePages, FrontiereQString) {
    EXPECT_EQ(ToQString("\x80\xE9t\xE9"), QString::fromUtf8("€été"));
    EXPECT_EQ(FromQString(QString::fromUtf8("€été ŝ")), "\x80\xE9t\xE9 ?");
    // Replacement counts UTF-16 units, so one surrogate pair gives two marks.
    EXPECT_EQ(FromQString(QString::fromUtf8("😀")), "??");
}
