#pragma once
// Code pages of the program's texts. Code page 0 ("the system's ANSI code page") is always
// Windows-1252, whatever the Linux locale; its table is our own. Other code pages go through iconv.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvl::win {

constexpr int kCodePageAnsi = 0;
constexpr int kCodePage1252 = 1252;
constexpr int kCodePageAscii = 20127;
constexpr int kCodePageUtf8 = 65001;

// UTF-16 code unit of a 1252 byte. The five bytes that 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) give the C1 control of the same number, so that every byte survives a round trip.
char16_t Char1252ToUtf16(unsigned char c) noexcept;

// 1252 byte of a code unit, or nothing when 1252 has no such character.
std::optional<unsigned char> Utf16ToChar1252(char16_t u) noexcept;

std::u16string Cp1252ToUtf16(std::string_view s);

// Units without a 1252 byte take the byte that bestFit gives for them (a table of 65,536 bytes
// indexed by code unit) or '?' when no table is given.
std::string Utf16ToCp1252(std::u16string_view w, const unsigned char* bestFit = nullptr);

// UTF-8 of UTF-16: a surrogate pair gives one four-byte sequence; a lone surrogate gives U+FFFD.
std::string Utf16ToUtf8(std::u16string_view w);

// UTF-16 of UTF-8, or nothing when the text holds a malformed, overlong or truncated sequence or a
// code point outside Unicode. Code points beyond U+FFFF give a surrogate pair.
std::optional<std::u16string> Utf8ToUtf16(std::string_view s);

std::string Cp1252ToUtf8(std::string_view s);
// Nothing when the UTF-8 is malformed; characters without a 1252 byte give '?'.
std::optional<std::string> Utf8ToCp1252(std::string_view s);

// Conversions of any other code page, through iconv. Nothing when the code page is unknown here.
// Bytes that the code page cannot decode give U+FFFD; units it cannot encode give '?'.
std::optional<std::u16string> CodePageToUtf16(std::string_view s, int codePage);
std::optional<std::string> Utf16ToCodePage(std::u16string_view w, int codePage);

// The one boundary of file names: 1252 inside the program, UTF-8 in every system call (open,
// rename, link, lock, list, stat). NativePath gives the bytes the system takes; ProgramPath gives
// back the program's form of a name the system gave (a listing, the command line, a dialog), or
// nothing when it is not UTF-8 or holds a character that 1252 cannot hold.
std::string NativePath(std::string_view path1252);
std::optional<std::string> ProgramPath(std::string_view native);

// The one pair of conversions at the boundary of the windows.
QString ToQString(std::string_view s1252);
std::string FromQString(const QString& s);

} // namespace tvl::win
