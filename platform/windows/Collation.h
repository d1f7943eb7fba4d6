#pragma once
// The one text order of the program for Windows-1252 texts: table-driven French rules, the same on
// every machine, so that unique indexes agree between stations. Never the process locale.
#include <cstddef>
#include <string_view>

namespace tvl::win {

// Case-insensitive order ("the locale's order, case ignored"): letters by base letter, accents
// after letters; answers -1, 0 or +1.
int CompareIgnoreCase1252(std::string_view a, std::string_view b) noexcept;

// Same order with letter case significant (lower case first when all else is equal).
int CompareCase1252(std::string_view a, std::string_view b) noexcept;

} // namespace tvl::win
