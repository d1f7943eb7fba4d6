/*
 * Provides the element-level helpers shared by the array classes: tracing, number and date texts,
 * checked reads, comparisons and registration of the classes. The readers compare the byte count
 * returned by the formatter with the expected one and stop on a mismatch, so a truncated stream
 * does not yield a made-up element. Wide texts are compared through their 1252 form first, then by
 * the characters that page lacks. InitialiserTableaux registers the classes by name and has to run
 * before they are looked up that way.
 */
#include "foundation/ArrayInstances.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/ArrayOfBooleen.h"
#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfDomaine.h"
#include "foundation/ArrayOfDouble.h"
#include "foundation/ArrayOfDuree.h"
#include "foundation/ArrayOfInt64.h"
#include "foundation/ArrayOfInteger.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayOfReal.h"
#include "foundation/ArrayOfSingle.h"
#include "foundation/ArrayOfString.h"
#include "foundation/ArrayOfTDateTime.h"
#include "foundation/ArrayOfWideString.h"
#include "platform/rtl/Exceptions.h"
#include "platform/windows/Collation.h"

namespace tvl {

std::string TracerElementEtiquete(const char* etiquette, const char* nom, const std::string& valeur,
                                  TCustomTraceur* traceur) {
    return TracerElementEtiquete(etiquette, {{nom, valeur}}, traceur);
}

std::string TracerElementEtiquete(const char* etiquette,
                                  std::initializer_list<std::pair<const char*, std::string>> lignes,
                                  TCustomTraceur* traceur) {
    // A null tracer means the default one.
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->OuvrirBalise("Element", etiquette);
    // The level is raised only around the value lines and brought back before the closing tag, so
    // both tags sit at the same depth and the tracer leaves with the level it came with.
    r->SetNiveau(r->Niveau() + 1);
    for (const auto& [nom, valeur] : lignes) t += r->TracerValeur(nom, valeur);
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("Element");
    return t;
}

std::string TexteReelGeneral(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char tampon[64];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0,3". Scientific
    // notation starts at 1E15 on the large side.
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 15);
    std::string t(tampon, res.ptr);
    // Forme 1.5e-07 -> 1,5E-7 ; la virgule est le séparateur décimal du programme.
    std::string sortie;
    const size_t e = t.find('e');
    // Without an exponent, e is npos and the mantissa is the whole text.
    const std::string mantisse = t.substr(0, e);
    for (char c : mantisse) sortie += c == '.' ? ',' : c;
    if (e != std::string::npos) {
        sortie += 'E';
        size_t i = e + 1;
        if (t[i] == '-') sortie += '-';
        // The sign is skipped after a minus has been copied, so a plus disappears; leading zeros
        // go next, but the last digit stays. "1e+20" becomes "1E20".
        if (t[i] == '+' || t[i] == '-') ++i;
        while (i + 1 < t.size() && t[i] == '0') ++i;
        sortie += t.substr(i);
    }
    return sortie;
}

std::string TexteDateHeure(double v) {
    if (!std::isfinite(v)) return TexteReelGeneral(v);
    // The whole part is the day and the fraction is the time, counted forward even for negative
    // values: -1.25 is 29/12/1899 at 06:00:00, hence the absolute value on the next line.
    const double jours = std::trunc(v);
    int64_t ms = std::llround(std::fabs(v - jours) * 86400000.0);
    // 25569 days separate 30/12/1899, day 0 of a TDateTime, from 1/1/1970, and 719468 separate
    // 1/3/0000 from 1/1/1970. For 45356.75, z is 739255, which the steps below turn into
    // 05/03/2024, followed by 18:00:00.
    int64_t z = static_cast<int64_t>(jours) - 25569 + 719468;  // jours depuis le 1/3/0000
    // A time a hair before midnight can round to a full day; it is held at 23:59:59 so that it
    // still matches the date being shown.
    if (ms >= 86400000) ms = 86399999;
    // An era is 400 years, or 146097 days. The shift for negative z makes the division round down:
    // z = -1 gives era -1 and day 146096, so doe stays between 0 and 146096.
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - ere * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March, which puts the leap day at the end of the year. mp 0 is March
    // and mp 10 is January, so January and February belong to the next calendar year, hence the +
    // 1 on annee.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t jour = doy - (153 * mp + 2) / 5 + 1;
    const int64_t mois = mp < 10 ? mp + 3 : mp - 9;
    const int64_t annee = yoe + ere * 400 + (mois <= 2 ? 1 : 0);
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", static_cast<int>(jour), static_cast<int>(mois),
                  static_cast<int>(annee));
    std::string t = tampon;
    if (ms != 0) {
        const int64_t s = ms / 1000;
        std::snprintf(tampon, sizeof tampon, " %02d:%02d:%02d", static_cast<int>(s / 3600),
                      static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
        t += tampon;
    }
    return t;
}

// FluxInvalide does not return, so v reaches the caller only after a complete read. The numeric
// readers below follow the same pattern with 4 or 8 bytes.
bool LireBooleenElement(IFormatter* f) {
    bool v = false;
    if (f->LireBooleen(v) != 1) detail_tableaux::FluxInvalide("élément manquant");
    return v;
}
int32_t LireEntierElement(IFormatter* f) {
    int32_t v = 0;
    if (f->LireEntier(v) != 4) detail_tableaux::FluxInvalide("élément manquant");
    return v;
}
uint32_t LireCardinalElement(IFormatter* f) {
    uint32_t v = 0;
    if (f->LireCardinal(v) != 4) detail_tableaux::FluxInvalide("élément manquant");
    return v;
}
int64_t LireInt64Element(IFormatter* f) {
    int64_t v = 0;
    if (f->LireInt64(v) != 8) detail_tableaux::FluxInvalide("élément manquant");
    return v;
}
double LireDoubleElement(IFormatter* f) {
    double v = 0;
    if (f->LireDouble(v) != 8) detail_tableaux::FluxInvalide("élément manquant");
    return v;
}
std::string LireChaineElement(IFormatter* f) {
    std::string v;
    const int32_t n = f->LireChaine(v);
    // A count of zero or less is not checked, and the text is returned as it stands.
    if (n > 0 && static_cast<size_t>(n) != v.size()) detail_tableaux::FluxInvalide("texte coupé");
    return v;
}
std::u16string LireChaineLargeElement(IFormatter* f) {
    std::u16string v;
    const int32_t n = f->LireChaineLarge(v);
    // The count is in bytes, two per UTF-16 unit: five units must report 10.
    if (n > 0 && static_cast<size_t>(n) != v.size() * 2) detail_tableaux::FluxInvalide("texte coupé");
    return v;
}

// Values within 1e-9 count as equal whatever their size: 1 and 1.0000000005 are equal, 1 and
// 1.000000002 are not.
int ComparerReelsAbsolu(double a, double b) {
    const long double d = static_cast<long double>(a) - static_cast<long double>(b);
    if (std::fabs(d) <= 1e-9L) return 0;
    return a < b ? -1 : 1;
}

int ComparerReelsRelatif(double a, double b) {
    const long double x = std::fabs(static_cast<long double>(a)), y = std::fabs(static_cast<long double>(b));
    // The tolerance follows the smaller magnitude, with 1e-12 as the floor near zero. Around
    // 1000000 it is 1e-6, so a gap of 0.0000005 still counts as equal.
    const double eps = static_cast<double>(std::max(std::min(x, y) * 1e-12L, 1e-12L));
    const long double d = static_cast<long double>(a) - static_cast<long double>(b);
    if (std::fabs(d) <= eps) return 0;
    // Two equal infinities subtract to NaN, which fails the tolerance test; the last branch then
    // returns 0 for them.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ComparerTextes(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b); }

namespace {
// L'octet 1252 d'un caractère, -1 quand la page ne l'a pas.
int OctetEn1252(char16_t c) {
    // Les caractères de 0x80 à 0x9F de la page 1252, dans l'ordre.
    static constexpr char16_t k80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Outside 0x80 to 0x9F the page matches Unicode, so the code is the byte. Code points U+0080
    // to U+009F themselves are not in the table and give -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // The index gives the byte: U+0153 is entry 28, hence 0x9C. Zero entries mark unassigned bytes
    // and are skipped.
    for (int i = 0; i < 32; ++i)
        if (k80[i] && k80[i] == c) return 0x80 + i;
    return -1;
}
} // namespace

std::string TexteLargeEn1252(const std::u16string& s) {
    std::string t;
    t.reserve(s.size());
    for (char16_t c : s) {
        const int o = OctetEn1252(c);
        t += o < 0 ? '?' : static_cast<char>(o);
    }
    return t;
}

int ComparerTextesLarges(const std::u16string& a, const std::u16string& b) {
    const int c = win::CompareIgnoreCase1252(TexteLargeEn1252(a), TexteLargeEn1252(b));
    if (c != 0) return c;
    // Ramenés à la page 1252, tous les caractères qu'elle n'a pas deviennent '?' : deux textes qui ne
    // diffèrent que par eux se départagent par ces caractères, sans quoi ils seraient égaux (doublons
    // refusés, recherche qui trouve l'autre).
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Pairs that are both on the page were already judged equal by the collation, for instance
        // "A" and "a", and must not decide here. With "A" + U+0142 against "a" + U+0144, the first
        // pair is skipped and the second gives -1.
        if (a[i] == b[i] || (OctetEn1252(a[i]) >= 0 && OctetEn1252(b[i]) >= 0)) continue;
        return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void InitialiserTableaux() {
    TVL_ENREGISTRER_TABLEAUX(Booleen);
    TVL_ENREGISTRER_TABLEAUX(Integer);
    TVL_ENREGISTRER_TABLEAUX(Cardinal);
    TVL_ENREGISTRER_TABLEAUX(Int64);
    TVL_ENREGISTRER_TABLEAUX(Double);
    TVL_ENREGISTRER_TABLEAUX(Real);
    TVL_ENREGISTRER_TABLEAUX(Single);
    TVL_ENREGISTRER_TABLEAUX(TDateTime);
    TVL_ENREGISTRER_TABLEAUX(Duree);
    TVL_ENREGISTRER_TABLEAUX(String);
    TVL_ENREGISTRER_TABLEAUX(WideString);
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArrayOfTObject::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPagedArrayOfTObject::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TFixedArrayOfTObject::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArrayOfClasses::Classe());
    // The domain classes do not share one suffix across their three forms, so the macro cannot
    // build their names and they are listed one by one.
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArrayOfDomaine::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPagedArrayOfTypeDomaine::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TFixedArrayOfTypeDomaine::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArrayOfDomaineJourPage::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TPagedArrayOfDomaineJour::Classe());
    TGestionnaireNomsDeClasse::EnregistrerClasse(TFixedArrayOfDomaineJour::Classe());
}

} // namespace tvl
