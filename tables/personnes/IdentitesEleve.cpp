/*
 * Brings names to a common form for comparison and clears redundant other first names. The text is
 * handled byte by byte as 1252, without locale. ChaineEnAscii is the shared step:
 * ChainesDifferentes trims before it and upper-cases after it, while NettoyerAutresPrenoms
 * compares the raw bytes.
 */
#include "tables/personnes/IdentitesEleve.h"

#include <cstdint>

namespace tvl {

namespace {

// The base letters of 1252's upper half, from 0xC0; 0 keeps the character.
constexpr char kBasesLatin[64] = {
    'A', 'A', 'A', 'A', 'A', 'A', 0,   'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I', // C0-CF
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   0,   // D0-DF
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i', // E0-EF
    'd', 'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y', // F0-FF
};

std::string Rogner(const std::string& s) {
    size_t debut = 0, fin = s.size();
    while (debut < fin && (s[debut] == ' ' || s[debut] == '\t')) ++debut;
    while (fin > debut && (s[fin - 1] == ' ' || s[fin - 1] == '\t')) --fin;
    return s.substr(debut, fin - debut);
}

// Only the start of the word is tested: "Ann" is found in "Marie Anne", but "Paul" is not in
// "Jean-Paul". The search resumes after a hit inside a word, so "an" in "Jean andre" fails at 2
// and succeeds at 5.
bool DebutDeMot(const std::string& texte, const std::string& mot) {
    for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1))
        if (p == 0 || texte[p - 1] == ' ') return true;
    return false;
}

} // namespace

std::string ChaineEnAscii(const std::string& texte) {
    std::string r;
    r.reserve(texte.size());
    for (char c : texte) {
        // Where char is signed, an accented letter is negative and would miss both the cases and
        // the range test.
        const uint8_t o = static_cast<uint8_t>(c);
        switch (o) {
        case 0x8A: r += 'S'; continue;
        case 0x9A: r += 's'; continue;
        case 0x8E: r += 'Z'; continue;
        case 0x9E: r += 'z'; continue;
        case 0x9F: r += 'Y'; continue;
        case 0x8C: r += "OE"; continue;
        case 0x9C: r += "oe"; continue;
        case 0xC6: r += "AE"; continue;
        case 0xE6: r += "ae"; continue;
        case 0xDF: r += "ss"; continue;
        default: break;
        }
        // For example 0xE9 gives index 41, an 'e'. A 0 entry, as for 0xD7, keeps the byte.
        if (o >= 0xC0 && kBasesLatin[o - 0xC0]) r += kBasesLatin[o - 0xC0];
        else r += c;
    }
    return r;
}

bool ChainesDifferentes(const std::string& a, const std::string& b) {
    auto forme = [](const std::string& s) {
        std::string r = ChaineEnAscii(Rogner(s));
        // Accents are already gone, so a-z is enough: " Hélène" and "HELENE" both become "HELENE".
        for (char& c : r)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return r;
    };
    return forme(a) != forme(b);
}

void NettoyerAutresPrenoms(const std::string& prenom, const std::string& ancienSecond, const std::string& ancienTroisieme,
                           std::string& nouveauSecond, std::string& nouveauTroisieme) {
    for (auto [nouveau, ancien] : {std::pair{&nouveauSecond, &ancienSecond}, {&nouveauTroisieme, &ancienTroisieme}}) {
        // The old name is taken before the test, so it can be cleared too: with "Marie Anne", an
        // empty new name and the old "Anne", the result is empty.
        if (nouveau->empty()) *nouveau = *ancien;
        if (!nouveau->empty() && (*nouveau == prenom || DebutDeMot(prenom, *nouveau))) nouveau->clear();
    }
}

} // namespace tvl
