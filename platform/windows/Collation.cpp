#include "platform/windows/Collation.h"

// Provisional byte-folding order; the French collation table replaces it.
namespace tvl::win {

namespace {
unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }
} // namespace

int CompareIgnoreCase1252(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Fold(static_cast<unsigned char>(a[i]));
        const unsigned char y = Fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareCase1252(std::string_view a, std::string_view b) noexcept {
    const int r = CompareIgnoreCase1252(a, b);
    if (r != 0) return r;
    const int c = a.compare(b);
    return c == 0 ? 0 : (c > 0 ? -1 : 1);
}

} // namespace tvl::win
