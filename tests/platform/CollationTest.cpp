#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/windows/Collation.h"

using namespace tvl::win;

// Each list is in strictly increasing case-insensitive order.
TEST(Collation, OrdreFrancais) {
    const std::vector<std::vector<std::string>> listes = {
        {"a", "B", "c", "D"},
        {"cote", "cot\xE9", "c\xF4te", "c\xF4t\xE9", "cotes"},        // accents after letters
        {"ecole", "\xE9" "cole", "\xC9" "coles", "ecolier"},
        {"oeuvre", "\x9C" "uvre", "oeuvres", "of"},                     // œ sorts as oe
        {"ae", "\xE6", "af"},
        {"ss", "\xDF", "st"},
        {"", " ", "'", "-", "!", "0", "9", "a", "z", "\xFE", "\xB5"}, // space, punctuation, digits, letters
        {"de la", "de-la", "dela"},
        {"l'a", "l\x92" "a", "la"},                                      // typographic apostrophe
        {"1", "\xB9", "10", "2"},                                      // no numeric order
        {"N", "\xD1", "O", "\xD8", "P"},
        {"S", "\x8A", "T", "Z", "\x8E"},
        {"Y", "\xDD", "\x9F", "z"},
    };
    for (const auto& l : listes) {
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            EXPECT_EQ(CompareIgnoreCase1252(l[i], l[i + 1]), -1) << l[i] << " < " << l[i + 1];
            EXPECT_EQ(CompareIgnoreCase1252(l[i + 1], l[i]), 1) << l[i + 1] << " > " << l[i];
            EXPECT_EQ(CompareCase1252(l[i], l[i + 1]), -1) << l[i] << " < " << l[i + 1];
        }
    }
}

TEST(Collation, CasseIgnoreeOuDepartageante) {
    const std::pair<std::string, std::string> egaux[] = {
        {"dupont", "DUPONT"}, {"\xE9t\xE9", "\xC9T\xC9"}, {"\x9C" "uvre", "\x8C" "UVRE"},
        {"\xFF", "\x9F"}, {"", ""}, {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& [a, b] : egaux) {
        EXPECT_EQ(CompareIgnoreCase1252(a, b), 0) << a;
        EXPECT_EQ(CompareCase1252(a, b), a == b ? 0 : -1) << a; // lower case first
    }
    EXPECT_EQ(CompareCase1252("dupont", "Dupont"), -1);
    EXPECT_EQ(CompareCase1252("Dupont", "dupond"), 1); // letters decide before case
    EXPECT_EQ(CompareIgnoreCase1252(std::string("a\0", 2), "a"), 1);
}

// Every byte folds to its upper case; each byte has a place of its own in the case-sensitive order.
TEST(Collation, TousLesOctets) {
    for (int x = 0; x < 256; ++x) {
        const std::string a(1, static_cast<char>(x));
        const std::string up(1, static_cast<char>(UpperCase1252(static_cast<unsigned char>(x))));
        EXPECT_EQ(CompareIgnoreCase1252(a, up), 0) << x;
        for (int y = 0; y < 256; ++y) {
            const std::string b(1, static_cast<char>(y));
            const int c = CompareCase1252(a, b);
            EXPECT_EQ(c, -CompareCase1252(b, a));
            if ((c == 0) != (x == y)) ADD_FAILURE() << x << " " << y;
        }
    }
}

// A sort by the order is consistent: every pair of the sorted list agrees with its positions.
TEST(Collation, OrdreTotalSurDesTextesAuHasard) {
    const std::string alphabet = std::string("aAeE\xE9\xC9\xE8\x9C\x8C\xE6\xDFoOsS -'\x92" "09", 21) + std::string(1, '\0');
    std::mt19937 gen(12345);
    std::vector<std::string> textes;
    for (int i = 0; i < 400; ++i) {
        std::string s;
        const int n = static_cast<int>(gen() % 6);
        for (int k = 0; k < n; ++k) s.push_back(alphabet[gen() % alphabet.size()]);
        textes.push_back(s);
    }
    for (auto cmp : {&CompareIgnoreCase1252, &CompareCase1252}) {
        std::sort(textes.begin(), textes.end(), [cmp](const std::string& a, const std::string& b) { return cmp(a, b) < 0; });
        for (std::size_t i = 0; i < textes.size(); ++i)
            for (std::size_t j = i + 1; j < textes.size(); ++j)
                ASSERT_LE(cmp(textes[i], textes[j]), 0) << textes[i] << " / " << textes[j];
    }
}

TEST(Collation, MajusculesEtMinuscules) {
    EXPECT_EQ(UpperCase1252("\xE9l\xE8ve \x9C\x9A\x9E\xFF\xDF\xB5\xF7"), "\xC9L\xC8VE \x8C\x8A\x8E\x9F\xDF\xB5\xF7");
    EXPECT_EQ(LowerCase1252("\xC9L\xC8VE \x8C\x8A\x8E\x9F\xD7"), "\xE9l\xE8ve \x9C\x9A\x9E\xFF\xD7");
}

// The shortcuts of the two compares (common prefix skipped, first level byte against byte) against
// the plain walk, over random texts built to share prefixes and to differ by accent, case, ligature
// or punctuation only.
TEST(Collation, RaccourcisContreLeParcoursComplet) {
    const std::string lettres = "aAeEoOsSyY\xE9\xC9\xE8\xEA\xE0\xC0\xE7\xC7\x9C\x8C\xE6\xC6\xDF\xFF\x9F\x9A\x8A"
                                " -'\x92\xAD\x96.,0129\xB9\xB2";
    std::mt19937 gen(20261213);
    auto texte = [&](int max) {
        std::string s;
        const int n = static_cast<int>(gen() % (max + 1));
        for (int k = 0; k < n; ++k)
            s.push_back(gen() % 8 == 0 ? static_cast<char>(gen() % 256) : lettres[gen() % lettres.size()]);
        return s;
    };
    // A variant of s: same text with one or two bytes changed, cut or lengthened.
    auto voisin = [&](std::string s) {
        const int coups = 1 + static_cast<int>(gen() % 2);
        for (int c = 0; c < coups; ++c) {
            switch (gen() % 4) {
            case 0:
                if (!s.empty()) s[gen() % s.size()] = lettres[gen() % lettres.size()];
                break;
            case 1:
                if (!s.empty()) {
                    const auto k = gen() % s.size();
                    s[k] = static_cast<char>(UpperCase1252(static_cast<unsigned char>(s[k])));
                }
                break;
            case 2: s.resize(s.size() - (s.empty() ? 0 : 1)); break;
            default: s += texte(3); break;
            }
        }
        return s;
    };
    for (int i = 0; i < 200000; ++i) {
        const std::string a = texte(i % 2 ? 24 : 6);
        const std::string b = gen() % 4 == 0 ? texte(24) : voisin(a);
        ASSERT_EQ(CompareIgnoreCase1252(a, b), CompareLevels1252(a, b, 2)) << a << " / " << b;
        ASSERT_EQ(CompareCase1252(a, b), CompareLevels1252(a, b, 3)) << a << " / " << b;
    }
    // Equal prefixes longer than a word, then a ligature against its two letters.
    const std::string p(17, 'x');
    const std::pair<std::string, std::string> cas[] = {
        {p + "\x9C", p + "oe"}, {p + "oe", p + "\x9C" "a"}, {p + "\xDF" "a", p + "ssa"}, {p + "\xE6", p + "AE"},
        {p + "\xE9" + p, p + "e" + p}, {p, p + "\x9C"}, {p + "\xC6" "z", p + "\xE6"},
    };
    for (const auto& [a, b] : cas) {
        for (int niveaux : {2, 3}) {
            const auto cmp = niveaux == 2 ? &CompareIgnoreCase1252 : &CompareCase1252;
            EXPECT_EQ(cmp(a, b), CompareLevels1252(a, b, niveaux)) << a << " / " << b;
            EXPECT_EQ(cmp(b, a), CompareLevels1252(b, a, niveaux)) << b << " / " << a;
        }
    }
}

// The primary prefix: eight first-level weights, ligatures as two letters, shorter texts padded.
// Wherever two prefixes differ they order the texts as both compares do; texts equal without case
// share their prefix.
TEST(Collation, PrefixePrimaireDAccordAvecLaComparaison) {
    EXPECT_EQ(PrimaryPrefix1252(""), 0u);
    EXPECT_EQ(PrimaryPrefix1252("\x9C"), PrimaryPrefix1252("oe"));
    EXPECT_EQ(PrimaryPrefix1252("\xDF" "a"), PrimaryPrefix1252("SSA"));
    EXPECT_EQ(PrimaryPrefix1252("\xE9l\xE8ve"), PrimaryPrefix1252("ELEVE"));
    EXPECT_LT(PrimaryPrefix1252("ab"), PrimaryPrefix1252("ab "));
    EXPECT_EQ(PrimaryPrefix1252("abcdefgh"), PrimaryPrefix1252("abcdefghij"));  // eight elements only
    EXPECT_EQ(PrimaryPrefix1252("abcdefg\xE6"), PrimaryPrefix1252("abcdefga"));  // the ligature's second half is cut
    EXPECT_GT(PrimaryPrefix1252(std::string("a\0", 2)), PrimaryPrefix1252("a"));  // a NUL byte weighs too
    const std::string lettres = "aAbBeEoOsSzZ\xE9\xC9\xE8\xE0\xE7\x9C\x8C\xE6\xC6\xDF\xFF\x9F -'\x92.09";
    std::mt19937 gen(314);
    auto texte = [&] {
        std::string s;
        const int n = static_cast<int>(gen() % 13);
        for (int k = 0; k < n; ++k)
            s.push_back(gen() % 10 == 0 ? static_cast<char>(gen() % 256) : lettres[gen() % lettres.size()]);
        return s;
    };
    for (int i = 0; i < 300000; ++i) {
        std::string a = texte(), b = i % 3 ? texte() : a;
        // Neighbours: the same text with a changed case or a tail, so that prefixes tie often.
        if (i % 3 == 0 && !b.empty()) b[gen() % b.size()] = static_cast<char>(UpperCase1252(static_cast<unsigned char>(b[0])));
        if (i % 5 == 0) b += texte();
        const uint64_t x = PrimaryPrefix1252(a), y = PrimaryPrefix1252(b);
        const int c = CompareIgnoreCase1252(a, b);
        if (c == 0) {
            ASSERT_EQ(x, y) << a << " / " << b;
        }
        if (x != y) {
            ASSERT_EQ(c, x < y ? -1 : 1) << a << " / " << b;
            ASSERT_EQ(CompareCase1252(a, b), c) << a << " / " << b;
        }
    }
}
