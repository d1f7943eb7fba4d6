/*
 * Builds SMS identifiers from a moment and a rank, and reads the moment back out of one, ignoring
 * the rank.
 */
#include "tables/communication/TableauSMS.h"

#include <cstdio>

#include "foundation/DateHeure.h"

namespace tvl {

std::string GenererIdentSMS(uint32_t numero, TDateTime moment) {
    char suite[4];
    // The modulo keeps the rank to three digits, which with the final zero just fill suite: 1234
    // gives "234", 7 gives "007".
    std::snprintf(suite, sizeof suite, "%.3u", numero % 1000);
    return FormaterDateHeure("yymmddhhnnss", moment) + suite;
}

std::string GenererIdentSMS(uint32_t numero) { return GenererIdentSMS(numero, Maintenant()); }

TDateTime DateDeIdentSMS(const std::string& ident) {
    if (ident.size() < 12) return 0;
    int32_t v[6];
    for (int i = 0; i < 6; ++i) {
        const char a = ident[size_t(2 * i)], b = ident[size_t(2 * i + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
        v[i] = (a - '0') * 10 + (b - '0');
    }
    TDateTime jour;
    // two-digit years: this century
    if (!EssayerEncoderDate(2000 + v[0], v[1], v[2], jour) || v[3] > 23 || v[4] > 59 || v[5] > 59) return 0;
    return jour + EncoderHeure(v[3], v[4], v[5], 0);
}

} // namespace tvl
