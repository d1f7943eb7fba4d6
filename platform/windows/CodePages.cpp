/*
 * Converts text between Windows-1252, UTF-8, UTF-16, other code pages and QString. UTF-16 units
 * are the meeting point: 1252 bytes reach them through a 32-entry table, and UTF-8 is encoded and
 * decoded here by hand. Other code pages go to iconv, through an owner object that lives for one
 * call. The strict conversions answer nothing on input they cannot take, while the lossy ones put
 * a substitute and carry on. No state is kept between calls.
 */
#include "platform/windows/CodePages.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace tvl::win {

namespace {

// 0x80 to 0x9F; the rest of 1252 is Latin-1.
constexpr char16_t kHaut1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Appends one code point as one to four bytes without checking it: callers must pass no surrogate
// and nothing above 0x10FFFF. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
void AjouterUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The iconv name of a Windows code page number.
std::string NomIconv(int cp) {
    // The ISO parts follow each other from 28591, so 28605 gives ISO-8859-15.
    if (cp >= 28591 && cp <= 28606) return "ISO-8859-" + std::to_string(cp - 28590);
    switch (cp) {
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 10000: return "MACINTOSH";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 20127: return "ASCII";
    case 65001: return "UTF-8";
    // 1250 becomes CP1250; whether such a converter exists is left to iconv_open.
    default: return "CP" + std::to_string(cp);
    }
}

// Owns one iconv descriptor and cannot be copied, because two owners would close it twice. Ouvert
// must be true before Convertir is called.
class Iconv {
public:
    Iconv(const std::string& vers, const std::string& depuis) : cd_(iconv_open(vers.c_str(), depuis.c_str())) {}
    ~Iconv() {
        if (Ouvert()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Ouvert() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; an input unit that cannot be converted is skipped (inStep bytes)
    // and replaced by `remplacement`.
    std::string Convertir(std::string_view in, std::size_t inStep, std::string_view remplacement) {
        std::string out;
        // Only a first guess, doubled on E2BIG; the added 16 keeps the buffer non-empty for empty
        // input.
        out.resize(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        std::size_t resteIn = in.size();
        std::size_t ecrit = 0;
        // Puts the descriptor back in its initial shift state.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (true) {
            // Recomputed on each pass, because a resize may have moved the buffer.
            char* dst = out.data() + ecrit;
            std::size_t resteOut = out.size() - ecrit;
            const std::size_t r = resteIn ? iconv(cd_, &src, &resteIn, &dst, &resteOut)
                                          : iconv(cd_, nullptr, nullptr, &dst, &resteOut);
            // Recorded before the result is looked at: iconv may have written part of the output
            // before it failed.
            ecrit = static_cast<std::size_t>(dst - out.data());
            if (r != static_cast<std::size_t>(-1)) {
                if (resteIn == 0) break;
                continue;
            }
            if (errno == E2BIG) {
                // src and resteIn already stand at the first unconverted byte, so the next pass
                // resumes there.
                out.resize(out.size() * 2);
            } else if (errno == EILSEQ || errno == EINVAL) {
                // Unconvertible or truncated input unit: replace it and go on.
                const std::size_t saut = resteIn < inStep ? resteIn : inStep;
                // The skip is clamped to what is left, so a lone odd byte at the end of UTF-16
                // input cannot push resteIn below zero.
                src += saut;
                resteIn -= saut;
                if (out.size() - ecrit < remplacement.size()) out.resize(out.size() * 2 + remplacement.size());
                // Overwrites as many bytes as it writes, so the buffer keeps its length and ecrit
                // alone marks the end of the text.
                out.replace(ecrit, remplacement.size(), remplacement);
                ecrit += remplacement.size();
                if (resteIn == 0) break;
            } else {
                break;
            }
        }
        out.resize(ecrit);
        return out;
    }

private:
    iconv_t cd_;
};

} // namespace

char16_t Char1252ToUtf16(unsigned char c) noexcept {
    return (c >= 0x80 && c < 0xA0) ? kHaut1252[c - 0x80] : static_cast<char16_t>(c);
}

std::optional<unsigned char> Utf16ToChar1252(char16_t u) noexcept {
    // Units 0x80 to 0x9F are left to the table: U+0081 is found there, but U+0080 is not, since
    // byte 0x80 stands for U+20AC.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (unsigned i = 0; i < 32; ++i)
        if (kHaut1252[i] == u) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::u16string Cp1252ToUtf16(std::string_view s) {
    // One unit per byte, so offsets in the two texts agree.
    std::u16string w(s.size(), u'\0');
    for (std::size_t i = 0; i < s.size(); ++i) w[i] = Char1252ToUtf16(static_cast<unsigned char>(s[i]));
    return w;
}

std::string Utf16ToCp1252(std::u16string_view w, const unsigned char* bestFit) {
    std::string s(w.size(), '\0');
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto c = Utf16ToChar1252(w[i]);
        // A surrogate pair is two units here and therefore gives two substitutes.
        s[i] = static_cast<char>(c ? *c : (bestFit ? bestFit[w[i]] : '?'));
    }
    return s;
}

std::string Utf16ToUtf8(std::u16string_view w) {
    std::string out;
    out.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        char32_t c = w[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
            // Ten bits come from each half: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AjouterUtf8(out, c);
    }
    return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view s) {
    std::u16string w;
    w.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c;
        std::size_t n;
        char32_t min;
        // The lead byte sets n, the continuation bytes to read, and min, the smallest code point
        // that needs that length.
        if (b < 0x80) { c = b; n = 0; min = 0; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 1; min = 0x80; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 2; min = 0x800; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 3; min = 0x10000; }
        else return std::nullopt;
        // i is below the size here, so the subtraction cannot wrap.
        if (s.size() - i - 1 < n) return std::nullopt;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        // C0 80 decodes to 0, below its min of 0x80, and is refused as overlong. Encoded
        // surrogates are refused too, so accepted text has exactly one UTF-8 spelling.
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        if (c >= 0x10000) {
            // The reverse of the pairing in Utf16ToUtf8: 0x1F600 leaves 0xF600, whose halves are
            // 0x3D and 0x200, so D83D DE00.
            c -= 0x10000;
            w.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            w.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            w.push_back(static_cast<char16_t>(c));
        }
        i += n + 1;
    }
    return w;
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) AjouterUtf8(out, Char1252ToUtf16(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view s) {
    const auto w = Utf8ToUtf16(s);
    if (!w) return std::nullopt;
    return Utf16ToCp1252(*w);
}

std::optional<std::u16string> CodePageToUtf16(std::string_view s, int codePage) {
    Iconv cv("UTF-16LE", NomIconv(codePage));
    if (!cv.Ouvert()) return std::nullopt;
    // The substitute is U+FFFD in little-endian bytes, matching the output encoding. Skipping one
    // byte at a time lets decoding pick up again at the next byte.
    const std::string brut = cv.Convertir(s, 1, std::string_view("\xFD\xFF", 2));
    std::u16string w(brut.size() / 2, u'\0');
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<char16_t>(static_cast<unsigned char>(brut[2 * i]) |
                                     (static_cast<unsigned char>(brut[2 * i + 1]) << 8));
    return w;
}

std::optional<std::string> Utf16ToCodePage(std::u16string_view w, int codePage) {
    Iconv cv(NomIconv(codePage), "UTF-16LE");
    if (!cv.Ouvert()) return std::nullopt;
    // The bytes are laid out low first by hand, to match the UTF-16LE named above whatever the
    // byte order of the machine.
    std::string brut(w.size() * 2, '\0');
    for (std::size_t i = 0; i < w.size(); ++i) {
        brut[2 * i] = static_cast<char>(w[i] & 0xFF);
        brut[2 * i + 1] = static_cast<char>(w[i] >> 8);
    }
    return cv.Convertir(brut, 2, "?");
}

QString ToQString(std::string_view s1252) {
    // The characters start uninitialized, so the loop must write each position.
    QString q(static_cast<qsizetype>(s1252.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < s1252.size(); ++i)
        q[static_cast<qsizetype>(i)] = QChar(Char1252ToUtf16(static_cast<unsigned char>(s1252[i])));
    return q;
}

std::string FromQString(const QString& s) {
    // The length is passed explicitly, so a null character inside the text does not cut it short.
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                             static_cast<std::size_t>(s.size())));
}

// Cannot fail, since each 1252 byte has a code unit.
std::string NativePath(std::string_view path1252) { return Cp1252ToUtf8(path1252); }

std::optional<std::string> ProgramPath(std::string_view native) {
    const std::optional<std::u16string> w = Utf8ToUtf16(native);
    if (!w) return std::nullopt;
    std::string s;
    s.reserve(w->size());
    for (char16_t u : *w) {
        const std::optional<unsigned char> c = Utf16ToChar1252(u);
        // Unlike Utf8ToCp1252, no '?' is put in: the altered name would no longer designate the
        // same file. A name that is accepted comes back byte for byte through NativePath.
        if (!c) return std::nullopt;
        s.push_back(static_cast<char>(*c));
    }
    return s;
}

} // namespace tvl::win
