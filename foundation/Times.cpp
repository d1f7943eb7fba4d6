/*
 * Converts durations between fractions of a day, whole minutes, hundredths of an hour and text.
 * The integer conversions work on the absolute value in 64 bits and restore the sign at the end,
 * so negative durations round as mirror images of positive ones. Both text parsers go through
 * LireDeuxParties, which raises EConvertError when the total does not fit 32 bits. The text
 * functions read two global separators, so InitialiserTimes has to run before the user's decimal
 * separator takes effect.
 */
#include "foundation/Times.h"

#include <cmath>
#include <cstdlib>

#include "foundation/DateHeure.h"
#include "foundation/Mathematique.h"
#include "foundation/Serialisation.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomTime, TClasseNonInstanciable)

char SeparateurHeures = 'h';
char SeparateurDecimal = ',';

void InitialiserTimes() {
    SeparateurHeures = 'h';
    // The decimal separator comes from the settings, while the hour separator is reset to a fixed
    // 'h'.
    SeparateurDecimal = Reglages().SeparateurDecimal;
}

TypeDuree TypeDuree::DepuisUnites(int32_t n, int64_t c) {
    // Division is done in double, so n = 0 does not trap: it yields an infinity, or NaN when c is
    // 0 too.
    return TypeDuree{static_cast<double>(c) / static_cast<double>(n)};
}

// Adding one half before taking the integer part does the rounding: 0.0625 day with n = 24 is 1.5,
// becomes 2.0 and gives 2.
int32_t TypeDuree::EnUnites(int32_t n) const { return TMethodesMathematique::PartieEntiere(d * n + 0.5); }

double TypeDuree::EnUnitesReelles(int32_t n) const { return d * n; }

bool TypeDuree::EstIndefinie() const { return std::isnan(d); }

bool TypeDuree::EstInfinie() const { return std::isinf(d); }

int32_t TypeDuree::Comparer(double autre) const {
    // A result of 0 therefore also means "not comparable", and Egale returns true when either side
    // is NaN; use EstIndefinie to tell the two apart.
    if (std::isnan(d) || std::isnan(autre)) return 0;
    // Settles two infinities of the same sign; the next line settles the other infinite cases
    // before the tolerance test, where a difference with an infinity would mean nothing.
    if (d == autre) return 0;
    if (std::isinf(d) || std::isinf(autre)) return d < autre ? -1 : 1;
    if (TMethodesMathematique::EgauxATolerance(d, autre)) return 0;
    return d < autre ? -1 : 1;
}

int32_t TypeDuree::ComparerStockee(const TypeDureeStockee& s) const { return Comparer(s.Valeur); }

void EcrireDureeStockee(IFormatter* formateur, const TypeDureeStockee& duree) {
    formateur->EcrireDouble(duree.Valeur);
}

void LireDureeStockee(IFormatter* formateur, TypeDureeStockee& duree) {
    double v = 0;
    // A double takes 8 bytes, so any other count means an incomplete read. The exception leaves
    // duree untouched.
    if (formateur->LireDouble(v) != 8) throw rtl::EReadError("Erreur de lecture du flux");
    duree.DepuisDuree(TypeDuree{v});
}

namespace {

std::string DeuxChiffres(int64_t v) {
    // Pads 0 to 9 only: 7 gives "07" and 125 stays "125". Callers pass non-negative values.
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}

// Retire le signe « - » et ce qui le précède ; dit si le résultat doit être négatif.
bool RetirerMoins(std::string_view& t) {
    const std::size_t p = t.find('-');
    if (p == std::string_view::npos) return false;
    t.remove_prefix(p + 1);
    return true;
}

int64_t Entier(std::string_view t) { return TexteEnEntier(t); }

int32_t VersEntier32(int64_t v, std::string_view texte) {
    // The lower bound is written as a subtraction because 2147483648 does not fit a 32-bit int.
    // The message quotes the text as entered, sign included.
    if (v > 2147483647 || v < -2147483647 - 1LL)
        throw EConvertError("\"" + std::string(texte) + "\" n'est pas une valeur entière correcte");
    return static_cast<int32_t>(v);
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

} // namespace

char TCustomTime::SeparateurAlternatif() { return SeparateurHeures == 'h' ? '.' : 'h'; }

std::string TCustomTime::DureeEnTexte(int32_t centiemes, bool decimal, bool avecSeparateur,
                                      std::string_view separateur) {
    std::string sep;
    if (avecSeparateur) {
        if (decimal)
            sep = SeparateurDecimal;
        else if (!separateur.empty())
            sep = separateur;
        else
            sep = SeparateurHeures;
    }
    // Widening comes before the absolute value because the smallest 32-bit integer has no positive
    // counterpart in 32 bits.
    const int64_t v = std::llabs(static_cast<int64_t>(centiemes));
    // 125 gives "1,25" in decimal form and "1h15" otherwise, since (25 × 60 + 50) / 100 = 15. The
    // 50 rounds to the nearest minute, and 99 hundredths give 59, so the minutes never reach 60.
    std::string t = std::to_string(v / 100) + sep;
    if (decimal)
        t += DeuxChiffres(v % 100);
    else
        t += DeuxChiffres(((v % 100) * 60 + 50) / 100);
    return centiemes < 0 ? "-" + t : t;
}

// « [-]unités<sep>sous-unités », l'autre séparateur servant quand le premier manque ; sans
// séparateur ou avec le séparateur en tête, tout est en sous-unités.
static int32_t LireDeuxParties(std::string_view texte, char separateur, char autre, int64_t facteur) {
    std::string_view t = texte;
    // The sign is set aside and applied to the whole total: with a factor of 60, "-1h15" is 60 +
    // 15 = 75, then -75. Negating the hours alone would give -45.
    const bool negatif = RetirerMoins(t);
    if (t.find(separateur) == std::string_view::npos) separateur = autre;
    const std::size_t p = t.find(separateur);
    int64_t total;
    if (p == std::string_view::npos)
        total = Entier(t);
    else if (p == 0)
        total = Entier(t.substr(1));
    else
        total = Entier(t.substr(0, p)) * facteur + Entier(t.substr(p + 1));
    return VersEntier32(negatif ? -total : total, texte);
}

int32_t TCustomTime::TexteEnMinutes(std::string_view texte) {
    // With 'h' as the hour separator, "1h30" and "1.30" both give 90, and a plain "90" is taken as
    // 90 minutes.
    return LireDeuxParties(texte, SeparateurHeures, SeparateurAlternatif(), 60);
}

std::string TCustomTime::MinutesEnTexte(int32_t minutes) {
    const int64_t v = std::llabs(static_cast<int64_t>(minutes));
    const std::string t = std::to_string(v / 60) + SeparateurHeures + DeuxChiffres(v % 60);
    return minutes < 0 ? "-" + t : t;
}

int32_t TCustomTime::CentiemesEnMinutes(int32_t centiemes) {
    const int64_t v = std::llabs(static_cast<int64_t>(centiemes));
    // 125 hundredths give 60 + (1500 + 50) / 100 = 75 minutes. The result is smaller than the
    // input, so it needs no range check.
    const int64_t r = v / 100 * 60 + (v % 100 * 60 + 50) / 100;
    return static_cast<int32_t>(centiemes < 0 ? -r : r);
}

int32_t TCustomTime::MinutesEnCentiemes(int32_t minutes) {
    const int64_t v = std::llabs(static_cast<int64_t>(minutes));
    // 80 minutes give 100 + (2000 + 30) / 60 = 133; the 30 is half the divisor and rounds to
    // nearest. The result exceeds the input by up to two thirds, so it is clamped to ±2147483647
    // below.
    const int64_t r = v / 60 * 100 + (v % 60 * 100 + 30) / 60;
    if (r > 2147483647) return minutes < 0 ? -2147483647 : 2147483647;
    return static_cast<int32_t>(minutes < 0 ? -r : r);
}

int32_t TCustomTime::TexteEnCentiemes(std::string_view texte) {
    return LireDeuxParties(texte, SeparateurDecimal, SeparateurDecimal, 100);
}

std::string TCustomTime::CentiemesEnTexte(int32_t centiemes, bool compact) {
    const int64_t v = std::llabs(static_cast<int64_t>(centiemes));
    std::string t = std::to_string(v / 100);
    const int64_t r = v % 100;
    // The full form keeps two decimals, 150 giving "1,50". The compact form drops a final zero, so
    // 150 gives "1,5" and 200 gives "2", but 105 keeps its inner zero as "1,05".
    if (!compact) {
        t += SeparateurDecimal;
        t += DeuxChiffres(r);
    } else if (r != 0) {
        t += SeparateurDecimal;
        std::string f = DeuxChiffres(r);
        if (f[1] == '0') f.pop_back();
        t += f;
    }
    return centiemes < 0 ? "-" + t : t;
}

bool TCustomTime::ValiderSaisieHeure(std::string& t, char separateur) {
    // The text is normalised in place as the checks advance, so it may already have changed when a
    // later check returns false. "9 h 5" becomes " 9h05": the lone hour digit moves right and the
    // blank tens of minutes become 0.
    if (t.size() != 5) return false;
    if (Minuscule(t[2]) != Minuscule(separateur)) return false;
    // A blank entry has to be refused here, since the filling below would turn it into " 0h00".
    if (t[0] == ' ' && t[1] == ' ' && t[3] == ' ' && t[4] == ' ') return false;
    if (EstChiffre(t[0]) && t[1] == ' ') {
        t[1] = t[0];
        t[0] = ' ';
    } else if (!(t[0] == ' ' || (t[0] >= '0' && t[0] <= '2'))) {
        // Les heures vont de 00 à 23 : un premier chiffre au-delà de 2 n'est jamais une heure.
        return false;
    }
    if (t[1] == ' ')
        t[1] = '0';
    else if (!EstChiffre(t[1]) || (t[0] == '2' && t[1] > '3'))
        return false;
    if (t[3] == ' ')
        t[3] = '0';
    else if (!(t[3] >= '0' && t[3] <= '5'))
        return false;
    if (t[4] == ' ')
        t[4] = '0';
    else if (!EstChiffre(t[4]))
        return false;
    return true;
}

bool TCustomTime::ValiderSaisieHeureParDefaut(std::string& texte) {
    return ValiderSaisieHeure(texte, SeparateurHeures);
}

bool TCustomTime::EffacerSaisieVide(std::string& texte) {
    // Position 2 holds the separator and is skipped, so "  h  " counts as empty. Positions past
    // the end are skipped as well, which makes an empty text return true.
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (i < texte.size() && texte[i] != ' ') return false;
    texte.clear();
    return true;
}

double TCustomTime::HeureEnDateTime(uint16_t heure, uint16_t minute) {
    // Minutes are neither added nor checked on this path: 24 h 15 gives 1.0 as well.
    if (heure > 23) return 1.0;
    return EncoderHeure(heure, minute, 0, 0);
}

} // namespace tvl
