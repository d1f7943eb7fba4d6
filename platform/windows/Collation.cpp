#include "platform/windows/Collation.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tvl::win {

namespace {

// Accent classes, the secondary key.
enum : std::uint8_t {
    kSans = 0, kAigu, kGrave, kCirconflexe, kTilde, kTrema, kRond, kCedille, kBarre, kCaron,
    kVariante, kVariante2, kVariante3, kLigature,
};

struct Poids {
    std::uint16_t primaire = 0;
    std::uint16_t primaire2 = 0; // second element of a ligature, 0 when none
    std::uint8_t secondaire = 0;
    std::uint8_t tertiaire = 0; // 1 for upper case
};

// One line of the order: `nouveau` opens a new base character; `suite` names the byte whose base
// gives the second element of a ligature.
struct Ligne {
    unsigned char octet;
    bool nouveau;
    std::uint8_t secondaire;
    std::uint8_t tertiaire;
    unsigned char suite;
};

constexpr Ligne N(unsigned char c) { return {c, true, kSans, 0, 0}; }
constexpr Ligne V(unsigned char c, std::uint8_t s, std::uint8_t t = 0) { return {c, false, s, t, 0}; }
constexpr Ligne U(unsigned char c) { return {c, false, kSans, 1, 0}; }                 // upper case
constexpr Ligne L(unsigned char c, unsigned char suite, std::uint8_t t) { return {c, false, kLigature, t, suite}; }

// The whole order, lowest first. Every byte appears exactly once (checked below).
constexpr Ligne kOrdre[] = {
    // Controls and the bytes that 1252 leaves undefined, by byte value.
    N(0x00), N(0x01), N(0x02), N(0x03), N(0x04), N(0x05), N(0x06), N(0x07), N(0x08),
    N(0x0E), N(0x0F), N(0x10), N(0x11), N(0x12), N(0x13), N(0x14), N(0x15), N(0x16), N(0x17),
    N(0x18), N(0x19), N(0x1A), N(0x1B), N(0x1C), N(0x1D), N(0x1E), N(0x1F), N(0x7F),
    N(0x81), N(0x8D), N(0x8F), N(0x90), N(0x9D),
    // White space: tab, line ends, space (no-break space as its variant).
    N(0x09), N(0x0A), N(0x0B), N(0x0C), N(0x0D), N(0x20), V(0xA0, kVariante),
    // Punctuation. Apostrophe and hyphen first, with their typographic forms as variants.
    N('\''), V(0x91, kVariante), V(0x92, kVariante2), V(0x82, kVariante3),
    N('-'), V(0xAD, kVariante), V(0x96, kVariante2), V(0x97, kVariante3),
    N('!'), N(0xA1), N('"'), V(0x93, kVariante), V(0x94, kVariante2), V(0x84, kVariante3),
    N('#'), N('%'), N(0x89), N('&'), N('('), N(')'), N('*'), N(','), N('.'), N(0x85), N('/'),
    N(':'), N(';'), N('?'), N(0xBF), N('@'), N('['), N('\\'), N(']'), N('^'), V(0x88, kVariante),
    N('_'), N('`'), N('{'), N('|'), N(0xA6), N('}'), N('~'), V(0x98, kVariante),
    N(0xA8), N(0xAF), N(0xB4), N(0xB8), N(0xB7), N(0x95), N(0x86), N(0x87), N(0xA7), N(0xB6),
    N(0xA9), N(0xAE), N(0x99), N(0xB0),
    N(0x8B), N(0x9B), N(0xAB), N(0xBB),
    // Symbols: mathematical, then currency.
    N('+'), N(0xB1), N('<'), N('='), N('>'), N(0xAC), N(0xD7), N(0xF7), N(0xBC), N(0xBD), N(0xBE),
    N('$'), N(0xA2), N(0xA3), N(0xA4), N(0xA5), N(0x80),
    // Digits, superscripts as variants.
    N('0'), N('1'), V(0xB9, kVariante), N('2'), V(0xB2, kVariante), N('3'), V(0xB3, kVariante),
    N('4'), N('5'), N('6'), N('7'), N('8'), N('9'),
    // Letters.
    N('a'), U('A'), V(0xE1, kAigu), V(0xC1, kAigu, 1), V(0xE0, kGrave), V(0xC0, kGrave, 1),
    V(0xE2, kCirconflexe), V(0xC2, kCirconflexe, 1), V(0xE3, kTilde), V(0xC3, kTilde, 1),
    V(0xE4, kTrema), V(0xC4, kTrema, 1), V(0xE5, kRond), V(0xC5, kRond, 1), V(0xAA, kVariante),
    L(0xE6, 'e', 0), L(0xC6, 'e', 1),
    N('b'), U('B'),
    N('c'), U('C'), V(0xE7, kCedille), V(0xC7, kCedille, 1),
    N('d'), U('D'), V(0xF0, kBarre), V(0xD0, kBarre, 1),
    N('e'), U('E'), V(0xE9, kAigu), V(0xC9, kAigu, 1), V(0xE8, kGrave), V(0xC8, kGrave, 1),
    V(0xEA, kCirconflexe), V(0xCA, kCirconflexe, 1), V(0xEB, kTrema), V(0xCB, kTrema, 1),
    N('f'), U('F'), V(0x83, kVariante),
    N('g'), U('G'), N('h'), U('H'),
    N('i'), U('I'), V(0xED, kAigu), V(0xCD, kAigu, 1), V(0xEC, kGrave), V(0xCC, kGrave, 1),
    V(0xEE, kCirconflexe), V(0xCE, kCirconflexe, 1), V(0xEF, kTrema), V(0xCF, kTrema, 1),
    N('j'), U('J'), N('k'), U('K'), N('l'), U('L'), N('m'), U('M'),
    N('n'), U('N'), V(0xF1, kTilde), V(0xD1, kTilde, 1),
    N('o'), U('O'), V(0xF3, kAigu), V(0xD3, kAigu, 1), V(0xF2, kGrave), V(0xD2, kGrave, 1),
    V(0xF4, kCirconflexe), V(0xD4, kCirconflexe, 1), V(0xF5, kTilde), V(0xD5, kTilde, 1),
    V(0xF6, kTrema), V(0xD6, kTrema, 1), V(0xF8, kBarre), V(0xD8, kBarre, 1), V(0xBA, kVariante),
    L(0x9C, 'e', 0), L(0x8C, 'e', 1),
    N('p'), U('P'), N('q'), U('Q'), N('r'), U('R'),
    N('s'), U('S'), V(0x9A, kCaron), V(0x8A, kCaron, 1), L(0xDF, 's', 0),
    N('t'), U('T'),
    N('u'), U('U'), V(0xFA, kAigu), V(0xDA, kAigu, 1), V(0xF9, kGrave), V(0xD9, kGrave, 1),
    V(0xFB, kCirconflexe), V(0xDB, kCirconflexe, 1), V(0xFC, kTrema), V(0xDC, kTrema, 1),
    N('v'), U('V'), N('w'), U('W'), N('x'), U('X'),
    N('y'), U('Y'), V(0xFD, kAigu), V(0xDD, kAigu, 1), V(0xFF, kTrema), V(0x9F, kTrema, 1),
    N('z'), U('Z'), V(0x9E, kCaron), V(0x8E, kCaron, 1),
    N(0xFE), U(0xDE), N(0xB5),
};

struct Table {
    std::array<Poids, 256> poids{};
    bool complete = false;
};

constexpr Table Construire() {
    Table t;
    std::array<int, 256> vus{};
    std::uint16_t p = 0;
    for (const Ligne& l : kOrdre) {
        if (l.nouveau) ++p;
        t.poids[l.octet] = Poids{p, 0, l.secondaire, l.tertiaire};
        ++vus[l.octet];
    }
    for (const Ligne& l : kOrdre)
        if (l.suite) t.poids[l.octet].primaire2 = t.poids[l.suite].primaire;
    t.complete = true;
    for (int v : vus)
        if (v != 1) t.complete = false;
    return t;
}

constexpr Table kTable = Construire();
static_assert(kTable.complete, "every 1252 byte has exactly one place in the order");
constexpr bool PoidsSurUnOctet() {
    for (const Poids& w : kTable.poids)
        if (w.primaire < 1 || w.primaire > 255 || w.primaire2 > 255) return false;
    return true;
}
static_assert(PoidsSurUnOctet(), "every primary weight fits in 1..255: the primary prefix packs one per byte");
static_assert(kTable.poids['e'].primaire < kTable.poids[0xE9].primaire + 1 &&
              kTable.poids[0xE9].primaire < kTable.poids['f'].primaire, "é sorts with e");

// Walks the collation elements of a text: one per byte, two for a ligature.
struct Curseur {
    const unsigned char* p;
    const unsigned char* fin;
    const Poids* attente = nullptr; // ligature whose second element is due

    // False at the end; otherwise the element's three keys.
    bool Suivant(std::uint16_t& prim, std::uint8_t& sec, std::uint8_t& ter) noexcept {
        if (attente) {
            prim = attente->primaire2;
            sec = attente->secondaire;
            ter = attente->tertiaire;
            attente = nullptr;
            return true;
        }
        if (p == fin) return false;
        const Poids& w = kTable.poids[*p++];
        prim = w.primaire;
        sec = w.secondaire;
        ter = w.tertiaire;
        if (w.primaire2) attente = &w;
        return true;
    }
};

inline int Signe(int d) noexcept { return (d > 0) - (d < 0); }

// Compares from byte `debut` on, level by level up to `niveaux` (1 to 3); the bytes before `debut`
// are known equal on the first level and carry no ligature.
int ComparerNiveaux(const unsigned char* a, std::size_t na, const unsigned char* b, std::size_t nb,
                    std::size_t debut, int niveaux) noexcept {
    for (int niveau = 1; niveau <= niveaux; ++niveau) {
        const std::size_t depart = niveau == 1 ? debut : 0;
        Curseur ca{a + depart, a + na};
        Curseur cb{b + depart, b + nb};
        while (true) {
            std::uint16_t pa, pb;
            std::uint8_t sa, sb, ta, tb;
            const bool ea = ca.Suivant(pa, sa, ta);
            const bool eb = cb.Suivant(pb, sb, tb);
            if (!ea || !eb) {
                if (ea != eb) return ea ? 1 : -1;
                break;
            }
            const int d = niveau == 1 ? int(pa) - int(pb) : niveau == 2 ? int(sa) - int(sb) : int(ta) - int(tb);
            if (d) return Signe(d);
        }
    }
    return 0;
}

// Length of the common byte prefix of a and b, eight bytes at a time.
std::size_t PrefixeCommun(const unsigned char* a, const unsigned char* b, std::size_t n) noexcept {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) break;
    }
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// Equal bytes give equal collation elements on every level, a ligature included (both sides expand
// it alike), so a common byte prefix is skipped on every level; past it, the first level runs byte
// against byte until a ligature differs from its counterpart.
int Comparer(std::string_view a, std::string_view b, int niveaux) noexcept {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const std::size_t premier = PrefixeCommun(pa, pb, n);
    std::size_t i = premier;
    for (; i < n; ++i) {
        if (pa[i] == pb[i]) continue;
        const Poids& x = kTable.poids[pa[i]];
        const Poids& y = kTable.poids[pb[i]];
        if (x.primaire2 | y.primaire2) break;
        if (x.primaire != y.primaire) return x.primaire < y.primaire ? -1 : 1;
    }
    if (i == n && a.size() != b.size()) {
        // One text is a prefix of the other on the first level; a ligature left in the longer one
        // only lengthens it.
        return a.size() < b.size() ? -1 : 1;
    }
    if (i == n) {
        // Equal on the first level, every differing byte free of ligatures: accents and case, byte
        // against byte, in one pass; the first accent difference wins over any case difference.
        int casse = 0;
        for (std::size_t k = premier; k < n; ++k) {
            if (pa[k] == pb[k]) continue;
            const Poids& x = kTable.poids[pa[k]];
            const Poids& y = kTable.poids[pb[k]];
            if (x.secondaire != y.secondaire) return x.secondaire < y.secondaire ? -1 : 1;
            if (!casse) casse = x.tertiaire < y.tertiaire ? -1 : 1;
        }
        return niveaux >= 3 ? casse : 0;
    }
    return ComparerNiveaux(pa, a.size(), pb, b.size(), i, niveaux);
}

} // namespace

int CompareIgnoreCase1252(std::string_view a, std::string_view b) noexcept { return Comparer(a, b, 2); }

int CompareCase1252(std::string_view a, std::string_view b) noexcept { return Comparer(a, b, 3); }

std::uint64_t PrimaryPrefix1252(std::string_view s) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    Curseur c{p, p + s.size()};
    std::uint64_t r = 0;
    std::uint16_t prim;
    std::uint8_t sec, ter;
    for (int decalage = 56; decalage >= 0 && c.Suivant(prim, sec, ter); decalage -= 8)
        r |= std::uint64_t(prim) << decalage;
    return r;
}

int CompareLevels1252(std::string_view a, std::string_view b, int levels) noexcept {
    return ComparerNiveaux(reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                           reinterpret_cast<const unsigned char*>(b.data()), b.size(), 0, levels);
}

unsigned char UpperCase1252(unsigned char c) noexcept {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

unsigned char LowerCase1252(unsigned char c) noexcept {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string UpperCase1252(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(UpperCase1252(static_cast<unsigned char>(c)));
    return r;
}

std::string LowerCase1252(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(LowerCase1252(static_cast<unsigned char>(c)));
    return r;
}

} // namespace tvl::win
