#pragma once
// The one text order of the program for Windows-1252 texts: table-driven French rules, the same on
// every machine, so that unique indexes agree between stations. Never the process locale.
//
// Three levels: base letters first (case and accents ignored; punctuation and symbols are ordinary
// characters, before digits, digits before letters), then accents (none, acute, grave, circumflex,
// tilde, diaeresis, ...) compared from the start of the text, then case (lower case first).
// Ligatures sort as their two letters (œ as oe, æ as ae, ß as ss), just after them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl::win {

// Case-insensitive order ("the locale's order, case ignored"): letters by base letter, accents
// after letters; answers -1, 0 or +1.
int CompareIgnoreCase1252(std::string_view a, std::string_view b) noexcept;

// Same order with letter case significant (lower case first when all else is equal). Answers 0
// only for identical texts.
int CompareCase1252(std::string_view a, std::string_view b) noexcept;

// The plain element-by-element walk over `levels` levels (2: case ignored, 3: case significant),
// without any shortcut: the reference the two compares above must always agree with.
int CompareLevels1252(std::string_view a, std::string_view b, int levels) noexcept;

// The primary weights of a text's first eight collation elements (a ligature gives two), one byte
// each, the first in the highest byte, zeros after a shorter text. Every weight is at least 1 and a
// text that is a first-level prefix of another sorts first, so when the prefixes of two texts differ
// they order the texts as both compares above do; equal prefixes tell nothing.
std::uint64_t PrimaryPrefix1252(std::string_view s) noexcept;

// Case mapping of 1252 letters (accented letters, š, œ, ž and ÿ included; ß and µ have no
// upper case in 1252 and stay).
unsigned char UpperCase1252(unsigned char c) noexcept;
unsigned char LowerCase1252(unsigned char c) noexcept;
std::string UpperCase1252(std::string_view s);
std::string LowerCase1252(std::string_view s);

} // namespace tvl::win
