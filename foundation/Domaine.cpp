/*
 * Searches, counts, compares and rewrites small bit sets of weeks, month days and month ranks,
 * turns them into text and passes them through a formatter. Week and day sets both come down to
 * bytes read through BitPose, so one text routine and one stream writer serve the two. A week set
 * can store 0 to 55, but the searches for its first week, last week and count look at 1 to 52
 * only. Calendar questions go to TMethodesCalendrier with the start date the caller gives, so no
 * state is kept between calls.
 */
#include "foundation/Domaine.h"

#include <algorithm>
#include <cmath>

#include "foundation/Calendrier.h"
#include "foundation/ChaineRessource.h"
#include "foundation/ChainesRessources.h"
#include "foundation/Mathematique.h"
#include "foundation/Serialisation.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TMethodesDomaine, TClasseNonInstanciable)

namespace {

// A number outside the buffer reads as absent, so callers may ask past its end. Number 10 is found
// in byte 1 (10 / 8) at bit 2 (10 % 8).
bool BitPose(const void* ensemble, std::size_t tailleOctets, int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) / 8 >= tailleOctets) return false;
    return (static_cast<const uint8_t*>(ensemble)[i / 8] >> (i % 8)) & 1;
}

// Control characters are cut along with spaces. The cast to unsigned char matters where char is
// signed: accented 1252 letters would otherwise be negative, pass the test and be trimmed.
std::string Rogner(std::string_view t) {
    std::size_t i = 0, f = t.size();
    while (i < f && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    while (f > i && static_cast<unsigned char>(t[f - 1]) <= ' ') --f;
    return std::string(t.substr(i, f - i));
}

// Only A to Z change; bytes above 127 stay as they are, whatever the process locale.
std::string Minuscules(std::string_view t) {
    std::string s(t);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Compte les lettres c en tête du style, les retire et rogne le reste.
int32_t PrendreLettres(std::string& style, char c) {
    // Only a run at the very start counts, so the order of calls sets the grammar: with "jjj dd
    // mmm", asking for 'j' gives 3 and leaves "dd mmm", ready for 'd'. Asking for a letter that is
    // not in front gives 0 and merely trims.
    std::size_t n = 0;
    while (n < style.size() && style[n] == c) ++n;
    style = Rogner(std::string_view(style).substr(n));
    return static_cast<int32_t>(n);
}

// Each argument is a number of pattern letters, and 0 leaves that part out. j becomes a run of 'd'
// of its own, kept apart by a space: j = 4, dd = 2, m = 2, y = 4 builds "dddd dd/mm/yyyy".
std::string FormaterDateDomaine(TDateTime date, int32_t j, int32_t dd, int32_t m, int32_t y) {
    const std::string sep = m == 2 ? "/" : " ";
    std::string motif = std::string(j, 'd') + " " + std::string(dd, 'd') + sep + std::string(m, 'm') + sep +
                        std::string(y, 'y');
    motif = Rogner(motif);
    // With no year the pattern ends on its separator: "dd/mm/" must become "dd/mm". Trimming alone
    // removes spaces but not the slash.
    if (!motif.empty() && motif.back() == '/') motif.pop_back();
    return Rogner(FormaterDateHeure(motif, date));
}

} // namespace

bool TypeDomaineHebdomadaire::Contient(int32_t semaine) const {
    return BitPose(Octets, sizeof Octets, semaine);
}

void TypeDomaineHebdomadaire::Ajouter(int32_t semaine) {
    // Numbers 0 and 53 to 55 are accepted; beyond 55 the index would leave the seven bytes.
    if (semaine < 0 || semaine > Maximum) return;
    Octets[semaine / 8] = static_cast<uint8_t>(Octets[semaine / 8] | (1u << (semaine % 8)));
}

void TypeDomaineHebdomadaire::Retirer(int32_t semaine) {
    if (semaine < 0 || semaine > Maximum) return;
    Octets[semaine / 8] = static_cast<uint8_t>(Octets[semaine / 8] & ~(1u << (semaine % 8)));
}

// Looks at all 56 bits, so a set holding just week 53 is not empty here although NombreSemaines
// gives 0 for it.
bool TypeDomaineHebdomadaire::EstVide() const {
    for (uint8_t o : Octets)
        if (o) return false;
    return true;
}

void TypeDomaineHebdomadaire::Vider() {
    for (uint8_t& o : Octets) o = 0;
}

TypeDomaineHebdomadaire& TypeDomaineHebdomadaire::operator|=(const TypeDomaineHebdomadaire& autre) {
    for (int i = 0; i < 7; ++i) Octets[i] |= autre.Octets[i];
    return *this;
}

TypeDomaineHebdomadaire& TypeDomaineHebdomadaire::operator&=(const TypeDomaineHebdomadaire& autre) {
    for (int i = 0; i < 7; ++i) Octets[i] &= autre.Octets[i];
    return *this;
}

// Compares every stored bit, including 0 and 53 to 55. Comparer ignores those, so it can return 0
// for two sets that differ here.
bool TypeDomaineHebdomadaire::operator==(const TypeDomaineHebdomadaire& autre) const {
    for (int i = 0; i < 7; ++i)
        if (Octets[i] != autre.Octets[i]) return false;
    return true;
}

// The range test comes before the shift because shifting a 32-bit value by a negative count or by
// 32 and more is undefined in C++.
bool TypeDomaineJours::Contient(int32_t jour) const { return jour >= 0 && jour <= 31 && ((Bits >> jour) & 1u); }

void TypeDomaineJours::Ajouter(int32_t jour) {
    if (jour >= 0 && jour <= 31) Bits |= 1u << jour;
}

void TypeDomaineJours::Retirer(int32_t jour) {
    if (jour >= 0 && jour <= 31) Bits &= ~(1u << jour);
}

// Returns 0 when no week from 1 to 52 is present; callers use that as "none".
int32_t TMethodesDomaine::PremiereSemaine(const TypeDomaineHebdomadaire& d) {
    for (int32_t w = 1; w <= 52; ++w)
        if (d.Contient(w)) return w;
    return 0;
}

int32_t TMethodesDomaine::DerniereSemaine(const TypeDomaineHebdomadaire& d) {
    for (int32_t w = 52; w >= 1; --w)
        if (d.Contient(w)) return w;
    return 0;
}

int32_t TMethodesDomaine::NombreSemaines(const TypeDomaineHebdomadaire& d) {
    int32_t n = 0;
    for (int32_t w = 1; w <= 52; ++w) n += d.Contient(w);
    return n;
}

// Ranks the week among those that share its state, present or absent, counting from week 1 up to
// and including it. With {2, 3, 5}, week 5 gives 3 (2, 3 and 5) and week 4 gives 2 (1 and 4 are
// absent).
int32_t TMethodesDomaine::RangSemaine(int32_t semaine, const TypeDomaineHebdomadaire& d) {
    if (semaine < 1) return 0;
    const bool etat = d.Contient(semaine);
    int32_t n = 0;
    const int32_t dernier = std::min(semaine, TypeDomaineHebdomadaire::Maximum);
    for (int32_t w = 1; w <= dernier; ++w) n += d.Contient(w) == etat;
    // Au-delà du type, toutes les semaines sont absentes.
    if (semaine > dernier && !etat) n += semaine - dernier;
    return n;
}

// The latest week on which the sets disagree decides. {1, 10} against {2, 9} stops at week 10 and
// returns -1; the earlier weeks are never reached.
int32_t TMethodesDomaine::Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
    for (int32_t w = 52; w >= 1; --w) {
        const bool da = a.Contient(w), db = b.Contient(w);
        if (da != db) return da ? -1 : 1;
    }
    return 0;
}

int32_t TMethodesDomaine::ComparerJours(TypeDomaineJours a, TypeDomaineJours b) {
    for (int32_t j = 31; j >= 1; --j) {
        const bool da = a.Contient(j), db = b.Contient(j);
        if (da != db) return da ? -1 : 1;
    }
    return 0;
}

int32_t TMethodesDomaine::AppliquerPeriodicite(bool valeur, bool depuisLeDebut, int32_t nombre, int32_t cycle,
                                               TypeDomaineHebdomadaire& d) {
    // A cycle below 1 must stop here, since p % cycle would divide by zero.
    if (d.EstVide() || cycle < 1) return 0;
    // Both ends are fixed before the loop, because the loop edits d itself and removing weeks
    // would move them. f is 0 when the set holds only numbers outside 1 to 52.
    const int32_t f = PremiereSemaine(d), l = DerniereSemaine(d);
    if (f == 0) return 0;
    int32_t p = 1;
    int32_t cycles = 0;
    for (int32_t w = f; w <= l; ++w) {
        const bool touche = depuisLeDebut ? p < nombre : p > cycle - nombre;
        if (touche) {
            if (valeur)
                d.Ajouter(w);
            else
                d.Retirer(w);
        }
        // p runs from 1 to cycle and then restarts. Weeks 3 to 10 with a cycle of 3 take positions
        // 1 2 3 1 2 3 1 2, which makes 2 full cycles; the unfinished one is not counted.
        if (p == cycle) ++cycles;
        p = p % cycle + 1;
    }
    return cycles;
}

TypeDomaineHebdomadaire TMethodesDomaine::DomaineEntreDates(TDateTime date1, TDateTime date2, TDateTime debut) {
    TypeDomaineHebdomadaire d{};
    const int32_t e = TMethodesCalendrier::NumeroSemaine(false, date1, debut);
    const int32_t g = TMethodesCalendrier::NumeroSemaine(false, date2, debut);
    // One date outside weeks 1 to 52 gives an empty set, not a range cut at the limit. The two
    // dates may come in either order, and both end weeks are included.
    if (e < 1 || e > 52 || g < 1 || g > 52) return d;
    for (int32_t w = std::min(e, g); w <= std::max(e, g); ++w) d.Ajouter(w);
    return d;
}

std::string TMethodesDomaine::EnTexte(const void* ensemble, std::size_t tailleOctets, int32_t n) {
    std::string t = "[";
    bool premier = true;
    int32_t i = 1;
    while (i <= n) {
        if (!BitPose(ensemble, tailleOctets, i)) {
            ++i;
            continue;
        }
        // f is pushed to the last element of the run, then i restarts just after it. A run of one
        // is written alone and a run of two already takes the dots: {1, 2, 5} gives "[1..2,5]".
        int32_t f = i;
        while (f + 1 <= n && BitPose(ensemble, tailleOctets, f + 1)) ++f;
        if (!premier) t += ",";
        premier = false;
        t += std::to_string(i);
        if (f > i) t += ".." + std::to_string(f);
        i = f + 1;
    }
    return t + "]";
}

std::string TMethodesDomaine::EnTexte(const TypeDomaineHebdomadaire& d, int32_t n) {
    return EnTexte(d.Octets, sizeof d.Octets, n);
}

std::string TMethodesDomaine::EnTexte(TypeDomaineJours d, int32_t n) {
    // Splits the integer by shifts, lowest byte first, so that day i lands where BitPose looks for
    // it whatever the byte order of the machine.
    const uint8_t octets[4] = {static_cast<uint8_t>(d.Bits), static_cast<uint8_t>(d.Bits >> 8),
                               static_cast<uint8_t>(d.Bits >> 16), static_cast<uint8_t>(d.Bits >> 24)};
    return EnTexte(octets, sizeof octets, n);
}

// The style is read from left to right: an optional link ("duau", "au" or "tiret"), then runs of
// j, d, m and y, or "fyy" for a year shown only when needed. The result is one date when a single
// week is present and both offsets are equal, otherwise two dates joined by the link. A set
// without any week from 1 to 52 gives "?".
std::string TMethodesDomaine::LibelleDates(const TypeDomaineHebdomadaire& d, int32_t decalagePremier,
                                           TDateTime debut, int32_t decalageDernier, std::string_view style) {
    if (NombreSemaines(d) == 0) return "?";
    const bool seule = NombreSemaines(d) == 1;
    const bool meme = seule && decalagePremier == decalageDernier;
    std::string s = Rogner(Minuscules(style));
    std::string premierMot, motMilieu;
    bool tiret = false;
    if (s.find("au") != std::string::npos) {
        if (!meme) motMilieu = ChargerChaineRessource(RS_DomaineAu);
        if (s.find("du") != std::string::npos) {
            premierMot = ChargerChaineRessource(meme ? RS_DomaineLe : RS_DomaineDu);
            // The link is searched anywhere but erased from the front, so the style has to begin
            // with it.
            s.erase(0, 4);
        } else {
            s.erase(0, 2);
        }
    } else if (s.find("tiret") != std::string::npos) {
        tiret = true;
        if (!meme) motMilieu = "-";
        s.erase(0, 5);
    }
    if (!premierMot.empty()) premierMot += " ";
    if (!motMilieu.empty()) motMilieu = " " + motMilieu + " ";

    s = Rogner(s);
    int32_t j = 0;
    if (s.find('j') != std::string::npos) j = PrendreLettres(s, 'j');
    const int32_t dd = PrendreLettres(s, 'd');
    int32_t m = PrendreLettres(s, 'm');
    bool anneeFacultative = false;
    int32_t y = 0;
    // "fyy" leaves y at 0 for now; it becomes 2 further down if the two dates fall in different
    // years. A single date therefore shows no year.
    if (s.rfind("fyy", 0) == 0)
        anneeFacultative = true;
    else if (s.find('y') != std::string::npos)
        y = PrendreLettres(s, 'y');

    // Drops the time of day, then counts whole weeks from the start date: week 3 with an offset of
    // 4 is 7 * 2 + 4 = 18 days after it.
    const double jourDebut = std::trunc(debut);
    const TDateTime date1 = jourDebut + 7.0 * (PremiereSemaine(d) - 1) + decalagePremier;
    const TDateTime date2 = jourDebut + 7.0 * (DerniereSemaine(d) - 1) + decalageDernier;
    std::string phrase;
    if (meme) {
        phrase = premierMot + FormaterDateDomaine(date1, j, dd, m, y);
    } else {
        int32_t a1, m1, j1, a2, m2, j2;
        DecoderDate(date1, a1, m1, j1);
        DecoderDate(date2, a2, m2, j2);
        if (anneeFacultative && y == 0 && a1 != a2) y = 2;
        // The second date is formatted before y and m are reduced, since it must keep the parts
        // that the first one is about to lose.
        const std::string texte2 = FormaterDateDomaine(date2, j, dd, m, y);
        if (!tiret) {
            const bool memeAnnee = a1 == a2;
            // Within one month, "duau dd mmmm yyyy" formats the first date as "dd" and the second
            // as "dd mmmm yyyy". Numeric months (m of 2 or less) and the dash style keep both
            // dates whole.
            if (y > 0 && m > 2 && memeAnnee) y = 0;
            if (m > 2 && memeAnnee && m1 == m2) m = 0;
        }
        phrase = premierMot + FormaterDateDomaine(date1, j, dd, m, y) + motMilieu + texte2;
    }
    return Rogner(phrase);
}

int32_t TMethodesDomaine::PremierMois(TypeDomaineMois m) {
    for (int32_t r = 1; r <= 13; ++r)
        if ((m >> r) & 1) return r;
    return 0;
}

int32_t TMethodesDomaine::DernierMois(TypeDomaineMois m) {
    for (int32_t r = 13; r >= 1; --r)
        if ((m >> r) & 1) return r;
    return 0;
}

namespace {
// An empty range returns true, so callers must rule out premiere > derniere themselves.
bool SemainesToutesPresentes(const TypeDomaineHebdomadaire& d, int32_t premiere, int32_t derniere) {
    for (int32_t w = premiere; w <= derniere; ++w)
        if (!d.Contient(w)) return false;
    return true;
}
} // namespace

// A month's bit is set only if each week of its range is in d: for a range of 5 to 8, missing week
// 7 is enough to leave it clear. With bornes, the ranges come from asking which month holds week w
// and jumping past its end; without it, each rank from 1 to 13 is asked for its weeks.
TypeDomaineMois TMethodesDomaine::MoisComplets(const TypeDomaineHebdomadaire& d, bool bornes, TDateTime debut) {
    TypeDomaineMois resultat = 0;
    if (d.EstVide()) return 0;
    if (bornes) {
        int32_t w = 1;
        while (w <= 52) {
            int32_t premiere, derniere;
            uint8_t mois, rang;
            TMethodesCalendrier::MoisDeSemaine(w, premiere, debut, derniere, mois, rang);
            if (rang >= 1 && rang <= 13 && premiere <= derniere && SemainesToutesPresentes(d, premiere, derniere))
                resultat = static_cast<TypeDomaineMois>(resultat | (1u << rang));
            // La marche avance toujours, même sur un mois dont les bornes seraient en deçà.
            w = std::max(derniere, w) + 1;
        }
    } else {
        for (int32_t r = 1; r <= 13; ++r) {
            int32_t premiere, derniere;
            TMethodesCalendrier::SemainesDuMois(r, premiere, debut, derniere, true);
            if (premiere > derniere) continue;
            if (SemainesToutesPresentes(d, premiere, derniere))
                resultat = static_cast<TypeDomaineMois>(resultat | (1u << r));
        }
    }
    return resultat;
}

// Ranges of several months simply add up; a week shared by two of them is set once.
TypeDomaineHebdomadaire TMethodesDomaine::DomaineDesMois(TypeDomaineMois m, TDateTime debut) {
    TypeDomaineHebdomadaire d{};
    for (int32_t r = 1; r <= 13; ++r) {
        if (!((m >> r) & 1)) continue;
        int32_t premiere, derniere;
        TMethodesCalendrier::SemainesDuMois(r, premiere, debut, derniere, true);
        for (int32_t w = premiere; w <= derniere; ++w) d.Ajouter(w);
    }
    return d;
}

namespace {

void EcrireEnsemble(IFormatter* formateur, const uint8_t* octets, std::size_t taille, int32_t maximum) {
    // The count covers the whole buffer, so maximum must reach its last bit (55 for 7 bytes, 31
    // for 4). Otherwise the count would announce more numbers than the loop writes.
    formateur->EcrireEntier(TMethodesMathematique::CompterBits(octets, taille));
    for (int32_t i = 0; i <= maximum; ++i)
        if (BitPose(octets, taille, i)) formateur->EcrireEntier(i);
}

// Appelle ajouter pour chaque numéro lu dans 0..maximum.
template <class F>
void LireEnsemble(IFormatter* formateur, int32_t maximum, F ajouter) {
    int32_t nombre = 0;
    if (formateur->LireEntier(nombre) != 4) throw rtl::EReadError("Erreur de lecture du flux");
    for (int32_t k = 0; k < nombre; ++k) {
        int32_t n = 0;
        if (formateur->LireEntier(n) != 4) throw rtl::EReadError("Erreur de lecture du flux");
        // The unsigned comparison rejects negatives too: -1 becomes 4294967295. A rejected number
        // has still been read, so the stream stays in step.
        if (static_cast<uint32_t>(n) <= static_cast<uint32_t>(maximum)) ajouter(n);
    }
}

} // namespace

void EcrireDomaine(IFormatter* formateur, const TypeDomaineHebdomadaire& d) {
    EcrireEnsemble(formateur, d.Octets, sizeof d.Octets, TypeDomaineHebdomadaire::Maximum);
}

void LireDomaine(IFormatter* formateur, TypeDomaineHebdomadaire& d) {
    // Filled aside and assigned at the end: if the read throws, d keeps its former content.
    TypeDomaineHebdomadaire lu{};
    LireEnsemble(formateur, TypeDomaineHebdomadaire::Maximum, [&](int32_t n) { lu.Ajouter(n); });
    d = lu;
}

void EcrireDomaineJours(IFormatter* formateur, TypeDomaineJours d) {
    const uint8_t octets[4] = {static_cast<uint8_t>(d.Bits), static_cast<uint8_t>(d.Bits >> 8),
                               static_cast<uint8_t>(d.Bits >> 16), static_cast<uint8_t>(d.Bits >> 24)};
    EcrireEnsemble(formateur, octets, sizeof octets, 31);
}

void LireDomaineJours(IFormatter* formateur, TypeDomaineJours& d) {
    TypeDomaineJours lu{};
    LireEnsemble(formateur, 31, [&](int32_t n) { lu.Ajouter(n); });
    d = lu;
}

} // namespace tvl
