/*
 * Turns web option values into their stored texts and back. TexteDeValeur chooses the writer from
 * the kind byte and reads an untyped pointer accordingly; the other functions can also be called
 * directly. Integers, booleans, colours, alignments, styles and day sets have a reader matching
 * their writer, and both sides share the name tables and constants at the top, so a change there
 * alters both directions. Those readers report no error: a text they do not recognise gives zero,
 * false, left or an empty set. Dates, marks, flag arrays and reals are only written here.
 */
#include "tables/web/ConversionsWeb.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace tvl::web {

namespace {

// The system's decimal separator of a number written here replaced by ",": the web pages read ",".
std::string AvecVirguleWeb(std::string texte) {
    // Each occurrence is replaced, so the caller must pass the text of a number, not free text.
    const char separateur = Reglages().SeparateurDecimal;
    for (char& c : texte)
        if (c == separateur) c = ',';
    return texte;
}

// Accepts both cases; -1 marks a character that is no digit, since 0 is a valid result.
int ChiffreHexaWeb(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Characters `debut` (from 1) and the next of `texte`, as many as there are.
std::string_view PaireWeb(std::string_view texte, size_t debut) {
    // Tested before substr, which throws when its start lies past the end. With "ABC", position 3
    // gives "C" and position 5 gives an empty view.
    if (debut > texte.size()) return {};
    return texte.substr(debut - 1, 2);
}

// Indexed by the alignment value: reordering the names changes what stored values mean.
constexpr const char* kAlignementsWeb[] = {"taLeftJustify", "taRightJustify", "taCenter"};
// Indexed by bit number. No name contains another, which lets TexteEnStyle search for each one in
// a run-together text.
constexpr const char* kStylesWeb[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr int kJoursEcritsWeb = 52;

} // namespace

// The casts are unchecked: `valeur` must point to exactly the type that goes with `genre`. A kind
// of 0x82 is masked to 2 and read as a boolean byte.
std::string TexteDeValeur(uint8_t genre, const void* valeur) {
    switch (genre & 0x7F) {
    case kGenreEntier: return EntierEnTexte(*static_cast<const int32_t*>(valeur));
    case kGenreBooleen: return BooleenEnTexte(*static_cast<const uint8_t*>(valeur) != 0);
    case kGenreChaine:
    case kGenreCle: return *static_cast<const std::string*>(valeur);
    case kGenreCouleur: return CouleurEnTexte(*static_cast<const uint32_t*>(valeur));
    case kGenreAlignement: return AlignementEnTexte(*static_cast<const uint8_t*>(valeur));
    case kGenreStyle: return StyleEnTexte(*static_cast<const uint8_t*>(valeur));
    case kGenreDate: return DateEnTexte(true, *static_cast<const TDateTime*>(valeur));
    case kGenreJours: return JoursEnTexte(*static_cast<const EnsembleJoursWeb*>(valeur));
    case kGenreNote: return NoteEnTexteHttp(*static_cast<const TNote*>(valeur));
    case kGenreChampsDeBits: return ChampsDeBitsEnTexte(*static_cast<const ChampsDeBits*>(valeur));
    case kGenreNoteCumul: return NoteCumulEnTexteHttp(*static_cast<const TNoteCumul*>(valeur));
    case kGenreReel: return ReelEnTexte(*static_cast<const double*>(valeur));
    default: return {};
    }
}

// The width includes the minus sign: -5 on 3 characters is padded to "05", then becomes "-05". A
// longer number is never cut.
std::string EntierEnTexte(int32_t valeur, int largeur) {
    // Widened to 64 bits first, because the absolute value of the smallest int32 does not fit in
    // 32 bits.
    std::string texte = std::to_string(std::abs(int64_t(valeur)));
    const size_t voulu = valeur < 0 && largeur > 0 ? size_t(largeur) - 1 : size_t(std::max(largeur, 0));
    if (texte.size() < voulu) texte.insert(0, voulu - texte.size(), '0');
    return valeur < 0 ? "-" + texte : texte;
}

// A result of 0 does not tell a stored "0" from an unreadable text; call EssayerTexteEnEntier
// where that matters.
int32_t TexteEnEntier(std::string_view texte) {
    int32_t valeur = 0;
    return EssayerTexteEnEntier(texte, valeur) ? valeur : 0;
}

std::string BooleenEnTexte(bool valeur) { return valeur ? "true" : "false"; }

bool TexteEnBooleen(std::string_view texte) {
    if (texte == "1") return true;
    if (texte.size() != 4) return false;
    // The length is already known to be 4, so both indexes stay in range. The cast matters because
    // toupper is undefined for a negative char.
    for (size_t i = 0; i < 4; ++i)
        if (std::toupper(static_cast<unsigned char>(texte[i])) != "TRUE"[i]) return false;
    return true;
}

std::string CouleurEnTexte(uint32_t couleur) {
    // BBGGRR, at least six digits; a value above 24 bits keeps its high digits in front
    char hexa[16];
    std::snprintf(hexa, sizeof hexa, "%06X", couleur);
    const std::string_view h(hexa);
    // Pure red, 0x0000FF, is printed "0000FF"; taking pairs 5, 3 and 1 gives "#FF0000".
    return "#" + std::string(PaireWeb(h, 5)) + std::string(PaireWeb(h, 3)) + std::string(PaireWeb(h, 1));
}

uint32_t TexteEnCouleur(std::string_view texte) {
    std::string sans;
    for (char c : texte)
        if (c != '#') sans += c;
    // "#FF0000" becomes "0000FF", hence 0xFF. At most six characters are taken, so the shifts
    // below stay within 24 bits; missing pairs are simply empty.
    const std::string ordonne = std::string(PaireWeb(sans, 5)) + std::string(PaireWeb(sans, 3)) + std::string(PaireWeb(sans, 1));
    uint32_t valeur = 0;
    for (char c : ordonne) {
        const int chiffre = ChiffreHexaWeb(c);
        // a text that is not hexadecimal reads as no colour; the text itself stays as stored
        if (chiffre < 0) return 0;
        valeur = valeur << 4 | uint32_t(chiffre);
    }
    return valeur;
}

// Values above 2 fall back to left, which also keeps the table index in range.
std::string AlignementEnTexte(uint8_t alignement) { return kAlignementsWeb[alignement <= 2 ? alignement : 0]; }

uint8_t TexteEnAlignement(std::string_view texte) {
    if (texte == kAlignementsWeb[2]) return 2;
    if (texte == kAlignementsWeb[1]) return 1;
    return 0;
}

// Names follow each other without a separator: bits 0 and 2 give "fsBoldfsUnderline". Higher bits
// are ignored and no bit gives "".
std::string StyleEnTexte(uint8_t style) {
    std::string texte;
    for (int bit = 0; bit < 4; ++bit)
        if (style & (1 << bit)) texte += kStylesWeb[bit];
    return texte;
}

uint8_t TexteEnStyle(std::string_view texte) {
    uint8_t style = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (texte.find(kStylesWeb[bit]) != std::string_view::npos) style |= uint8_t(1 << bit);
    return style;
}

std::string JoursEnTexte(EnsembleJoursWeb jours) {
    std::string texte(kJoursEcritsWeb, '0');
    // Member i sits at character i - 1: members 1 and 3 give "101" followed by 49 zeros.
    for (int membre = 1; membre <= kJoursEcritsWeb; ++membre)
        if (jours & MembreJoursWeb(membre)) texte[size_t(membre) - 1] = '1';
    return texte;
}

EnsembleJoursWeb TexteEnJours(std::string_view texte) {
    EnsembleJoursWeb jours = 0;
    // A shorter text leaves the remaining members out; characters after the 52nd are not read.
    for (int membre = 1; membre <= kJoursEcritsWeb && size_t(membre) <= texte.size(); ++membre)
        if (texte[size_t(membre) - 1] == '1') jours |= MembreJoursWeb(membre);
    return jours;
}

std::string DateEnTexte(bool avecHeure, TDateTime valeur) {
    int32_t annee, mois, jour, heure, minute, seconde, milli;
    DecoderDate(valeur, annee, mois, jour);
    char texte[40];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", int(jour), int(mois), int(annee));
    std::string resultat = texte;
    DecoderHeure(valeur, heure, minute, seconde, milli);
    // Milliseconds count too: a value 5 ms after midnight is written with " 00:00:00".
    if (avecHeure && (heure || minute || seconde || milli)) {
        std::snprintf(texte, sizeof texte, " %02d:%02d:%02d", int(heure), int(minute), int(seconde));
        resultat += texte;
    }
    return resultat;
}

std::string NoteEnTexteHttp(TNote note) {
    // the codes' abbreviations ("N.Not", "N.Rdu") keep their points: only a number's separator changes
    if (!NoteEstNumerique(note)) return NoteEnTexte(note, true, false);
    return AvecVirguleWeb(NoteEnTexte(note, true, false));
}

std::string NoteCumulEnTexteHttp(TNoteCumul cumul) {
    // ".00": two decimals, and no digit before them for a value below one
    const double x = NoteCumulEnReel(cumul);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.2f", x);
    std::string t = texte;
    // The leading zero goes but the sign stays: 0.5 ends as ",50" and -0.25 as "-,25".
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    // A tiny negative such as -0.001 rounds to "-0.00"; its sign is dropped so that it reads as
    // zero.
    if (t == "-.00") t = ".00";
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

std::string ChampsDeBitsEnTexte(const ChampsDeBits& champs) {
    std::string texte;
    texte.reserve(champs.size());
    for (uint8_t b : champs) texte += b ? '1' : '0';
    return texte;
}

std::string ReelEnTexte(double valeur) {
    // The qualification is needed: an unqualified call would find this function again and recurse
    // without end.
    std::string texte = tvl::ReelEnTexte(valeur);
    for (char& c : texte)
        if (c == '.') c = Reglages().SeparateurDecimal;
    return texte;
}

void CouperChaine(std::string& texte, std::string_view separateur, std::string& avant) {
    // An empty separator counts as not found; find would otherwise match at 0, and a loop over the
    // fields would never shorten `texte`.
    const size_t position = separateur.empty() ? std::string::npos : texte.find(separateur);
    if (position == std::string::npos) {
        avant = texte;
        texte.clear();
        return;
    }
    // Copied before the erase. "a;b;c" cut at ";" gives "a" and leaves "b;c", ready for the next
    // call.
    avant = texte.substr(0, position);
    texte.erase(0, position + separateur.size());
}

bool EssayerCouperChaine(std::string& texte, std::string_view separateur, std::string& avant) {
    // The string copies can throw when memory runs out; the catch turns that into false.
    try {
        CouperChaine(texte, separateur, avant);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tvl::web
