/*
 * Converts HTML character references between named and numeric form, using a table keyed by
 * character code. Both directions look for the opening mark and the next semicolon, copy the text
 * in between by runs, and assign the result only at the end. An exception therefore leaves the
 * output as it was, and input and output may be the same string. The shared table is built on
 * first request and deleted by the finaliser.
 */
#include "objectdb/EntiteHtml.h"

#include "foundation/ChaineUnicode.h"
#include "foundation/ChainesRessources.h"
#include "platform/windows/CodePages.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TEntitesHtml, TAssociationCardinalString)
TVL_DEFINIR_CLASSE(TEntitesHTMLParDefaut, TClasseFinalisable, nullptr, nullptr, &TEntitesHTMLParDefaut::Finaliser)

namespace {

// Names keep their ampersand and semicolon because NommeesVersNumeriques looks up the whole piece
// cut from the text, delimiters included.
struct Entite {
    uint32_t Code;
    const char* Nom;
};

// Les ensembles latin-1, symboles et spéciaux de HTML 4.01.
constexpr Entite kEntites[] = {
    {34, "&quot;"}, {38, "&amp;"}, {60, "&lt;"}, {62, "&gt;"}, {160, "&nbsp;"}, {161, "&iexcl;"},
    {162, "&cent;"}, {163, "&pound;"}, {164, "&curren;"}, {165, "&yen;"}, {166, "&brvbar;"}, {167, "&sect;"},
    {168, "&uml;"}, {169, "&copy;"}, {170, "&ordf;"}, {171, "&laquo;"}, {172, "&not;"}, {173, "&shy;"},
    {174, "&reg;"}, {175, "&macr;"}, {176, "&deg;"}, {177, "&plusmn;"}, {178, "&sup2;"}, {179, "&sup3;"},
    {180, "&acute;"}, {181, "&micro;"}, {182, "&para;"}, {183, "&middot;"}, {184, "&cedil;"}, {185, "&sup1;"},
    {186, "&ordm;"}, {187, "&raquo;"}, {188, "&frac14;"}, {189, "&frac12;"}, {190, "&frac34;"},
    {191, "&iquest;"}, {192, "&Agrave;"}, {193, "&Aacute;"}, {194, "&Acirc;"}, {195, "&Atilde;"},
    {196, "&Auml;"}, {197, "&Aring;"}, {198, "&AElig;"}, {199, "&Ccedil;"}, {200, "&Egrave;"},
    {201, "&Eacute;"}, {202, "&Ecirc;"}, {203, "&Euml;"}, {204, "&Igrave;"}, {205, "&Iacute;"},
    {206, "&Icirc;"}, {207, "&Iuml;"}, {208, "&ETH;"}, {209, "&Ntilde;"}, {210, "&Ograve;"},
    {211, "&Oacute;"}, {212, "&Ocirc;"}, {213, "&Otilde;"}, {214, "&Ouml;"}, {215, "&times;"},
    {216, "&Oslash;"}, {217, "&Ugrave;"}, {218, "&Uacute;"}, {219, "&Ucirc;"}, {220, "&Uuml;"},
    {221, "&Yacute;"}, {222, "&THORN;"}, {223, "&szlig;"}, {224, "&agrave;"}, {225, "&aacute;"},
    {226, "&acirc;"}, {227, "&atilde;"}, {228, "&auml;"}, {229, "&aring;"}, {230, "&aelig;"},
    {231, "&ccedil;"}, {232, "&egrave;"}, {233, "&eacute;"}, {234, "&ecirc;"}, {235, "&euml;"},
    {236, "&igrave;"}, {237, "&iacute;"}, {238, "&icirc;"}, {239, "&iuml;"}, {240, "&eth;"},
    {241, "&ntilde;"}, {242, "&ograve;"}, {243, "&oacute;"}, {244, "&ocirc;"}, {245, "&otilde;"},
    {246, "&ouml;"}, {247, "&divide;"}, {248, "&oslash;"}, {249, "&ugrave;"}, {250, "&uacute;"},
    {251, "&ucirc;"}, {252, "&uuml;"}, {253, "&yacute;"}, {254, "&thorn;"}, {255, "&yuml;"}, {338, "&OElig;"},
    {339, "&oelig;"}, {352, "&Scaron;"}, {353, "&scaron;"}, {376, "&Yuml;"}, {402, "&fnof;"}, {710, "&circ;"},
    {732, "&tilde;"}, {913, "&Alpha;"}, {914, "&Beta;"}, {915, "&Gamma;"}, {916, "&Delta;"},
    {917, "&Epsilon;"}, {918, "&Zeta;"}, {919, "&Eta;"}, {920, "&Theta;"}, {921, "&Iota;"}, {922, "&Kappa;"},
    {923, "&Lambda;"}, {924, "&Mu;"}, {925, "&Nu;"}, {926, "&Xi;"}, {927, "&Omicron;"}, {928, "&Pi;"},
    {929, "&Rho;"}, {931, "&Sigma;"}, {932, "&Tau;"}, {933, "&Upsilon;"}, {934, "&Phi;"}, {935, "&Chi;"},
    {936, "&Psi;"}, {937, "&Omega;"}, {945, "&alpha;"}, {946, "&beta;"}, {947, "&gamma;"}, {948, "&delta;"},
    {949, "&epsilon;"}, {950, "&zeta;"}, {951, "&eta;"}, {952, "&theta;"}, {953, "&iota;"}, {954, "&kappa;"},
    {955, "&lambda;"}, {956, "&mu;"}, {957, "&nu;"}, {958, "&xi;"}, {959, "&omicron;"}, {960, "&pi;"},
    {961, "&rho;"}, {962, "&sigmaf;"}, {963, "&sigma;"}, {964, "&tau;"}, {965, "&upsilon;"}, {966, "&phi;"},
    {967, "&chi;"}, {968, "&psi;"}, {969, "&omega;"}, {977, "&thetasym;"}, {978, "&upsih;"}, {982, "&piv;"},
    {8194, "&ensp;"}, {8195, "&emsp;"}, {8201, "&thinsp;"}, {8204, "&zwnj;"}, {8205, "&zwj;"},
    {8206, "&lrm;"}, {8207, "&rlm;"}, {8211, "&ndash;"}, {8212, "&mdash;"}, {8216, "&lsquo;"},
    {8217, "&rsquo;"}, {8218, "&sbquo;"}, {8220, "&ldquo;"}, {8221, "&rdquo;"}, {8222, "&bdquo;"},
    {8224, "&dagger;"}, {8225, "&Dagger;"}, {8226, "&bull;"}, {8230, "&hellip;"}, {8240, "&permil;"},
    {8242, "&prime;"}, {8243, "&Prime;"}, {8249, "&lsaquo;"}, {8250, "&rsaquo;"}, {8254, "&oline;"},
    {8260, "&frasl;"}, {8364, "&euro;"}, {8465, "&image;"}, {8472, "&weierp;"}, {8476, "&real;"},
    {8482, "&trade;"}, {8501, "&alefsym;"}, {8592, "&larr;"}, {8593, "&uarr;"}, {8594, "&rarr;"},
    {8595, "&darr;"}, {8596, "&harr;"}, {8629, "&crarr;"}, {8656, "&lArr;"}, {8657, "&uArr;"},
    {8658, "&rArr;"}, {8659, "&dArr;"}, {8660, "&hArr;"}, {8704, "&forall;"}, {8706, "&part;"},
    {8707, "&exist;"}, {8709, "&empty;"}, {8711, "&nabla;"}, {8712, "&isin;"}, {8713, "&notin;"},
    {8715, "&ni;"}, {8719, "&prod;"}, {8721, "&sum;"}, {8722, "&minus;"}, {8727, "&lowast;"},
    {8730, "&radic;"}, {8733, "&prop;"}, {8734, "&infin;"}, {8736, "&ang;"}, {8743, "&and;"}, {8744, "&or;"},
    {8745, "&cap;"}, {8746, "&cup;"}, {8747, "&int;"}, {8756, "&there4;"}, {8764, "&sim;"}, {8773, "&cong;"},
    {8776, "&asymp;"}, {8800, "&ne;"}, {8801, "&equiv;"}, {8804, "&le;"}, {8805, "&ge;"}, {8834, "&sub;"},
    {8835, "&sup;"}, {8836, "&nsub;"}, {8838, "&sube;"}, {8839, "&supe;"}, {8853, "&oplus;"},
    {8855, "&otimes;"}, {8869, "&perp;"}, {8901, "&sdot;"}, {8968, "&lceil;"}, {8969, "&rceil;"},
    {8970, "&lfloor;"}, {8971, "&rfloor;"}, {9001, "&lang;"}, {9002, "&rang;"}, {9674, "&loz;"},
    {9824, "&spades;"}, {9827, "&clubs;"}, {9829, "&hearts;"}, {9830, "&diams;"},
};
// Adding or dropping an entry stops the build until this count is updated too, which catches a
// line lost while editing.
static_assert(std::size(kEntites) == 252);

TEntitesHtml* gDefaut = nullptr;

// Being noreturn, it lets callers use the semicolon position afterwards without another test. The
// position reported counts from 1: an ampersand at index 0 is announced as 1.
[[noreturn]] void NonTerminee(const std::string& texte, size_t esperluette) {
    throw EConvertError(ChargerChaineRessourceFmt(RS_EntiteHtmlNonTerminee_SD,
                                                  {std::string_view(texte), static_cast<int64_t>(esperluette + 1)}));
}

// Le code d'une référence numérique, entre "&#" et ";" ; lève hors de 0 à 65535.
uint32_t CodeReference(const std::string& texte, size_t esperluette, size_t pointVirgule) {
    // Skips the two opening characters and stops before the semicolon. In "&#233;" the semicolon
    // is at index 5, so 3 characters are taken from index 2: "233". For "&#;" the piece is empty
    // and the reader below refuses it.
    const std::string milieu = texte.substr(esperluette + 2, pointVirgule - esperluette - 2);
    int64_t v = 0;
    // The bounds are those of one UTF-16 unit: "&#x41;" gives 65, while "&#x1F600;" is 128512 and
    // raises. Zero is accepted.
    if (!LireEntierPlateforme(milieu, v) || v < 0 || v > 65535)
        throw EConvertError(ChargerChaineRessourceFmt(
            RS_EntiteHtmlHorsBorne_SSD, {std::string_view(milieu), std::string_view(texte), static_cast<int64_t>(esperluette + 1)}));
    return static_cast<uint32_t>(v);
}

} // namespace

// Writes valeur only on success; after false it keeps what the caller had put there.
bool LireEntierPlateforme(const std::string& texte, int64_t& valeur) {
    size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
    bool negatif = false;
    // The index moves past the sign whichever it is; only a minus sets the flag.
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    int base = 10;
    // A lone x is accepted as prefix because the middle of "&#x41;" arrives here as "x41".
    if (i < texte.size() && (texte[i] == '$' || texte[i] == 'x' || texte[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < texte.size() && texte[i] == '0' && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses what holds no digit at all: an empty text, a bare "-" or a bare "0x".
    if (i >= texte.size()) return false;
    int64_t v = 0;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        int chiffre;
        if (c >= '0' && c <= '9') chiffre = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
        else return false;
        v = v * base + chiffre;
        // Tested after each digit, so v is at most 0xFFFFFFFF before the next multiplication and
        // the 64-bit product cannot overflow. 4294967295 passes, 4294967296 fails.
        if (v > 0xFFFFFFFFll) return false;
    }
    valeur = negatif ? -v : v;
    return true;
}

std::string ReferenceNumerique(uint32_t code) { return "&#" + std::to_string(code) + ";"; }

TEntitesHtml::TEntitesHtml() : TAssociationCardinalString("", true) {
    // Some names differ only by case, such as "&Eacute;" for 201 and "&eacute;" for 233; a lookup
    // that ignored case would confuse them.
    for (const Entite& e : kEntites) Affecter(e.Code, e.Nom);
}

// Expects text whose plain ampersands are already escaped: "a & b" raises as unterminated, and "a
// & b;" raises because " b" names no entity.
void TEntitesHtml::NommeesVersNumeriques(const std::string& texte, std::string& sortie) {
    std::string r;
    // c marks the first character not yet copied, p the place where the search resumes. They part
    // when a reference is left as it stands.
    size_t c = 0, p = 0;
    for (;;) {
        const size_t a = texte.find('&', p);
        if (a == std::string::npos) break;
        const size_t pv = texte.find(';', a + 1);
        if (pv == std::string::npos) NonTerminee(texte, a);
        if (a + 1 < texte.size() && texte[a + 1] == '#') {
            // Called only for its check. Since c does not move, the numeric reference is copied
            // unchanged with the next run.
            CodeReference(texte, a, pv);
        } else {
            // The length includes the semicolon: 8 characters for "&eacute;". The cap at 255 also
            // bounds the text quoted in the error message when a stray ampersand meets a distant
            // semicolon.
            const std::string entite = texte.substr(a, std::min<size_t>(pv + 1 - a, 255));
            uint32_t code = 0;
            if (!CleDeValeur(entite, code))
                throw EConvertError(ChargerChaineRessourceFmt(RS_EntiteHtmlInconnue_S, {std::string_view(entite)}));
            // In "caf&eacute;!" the ampersand is at 3 and the semicolon at 10: "caf" is copied,
            // "&#233;" added, and c becomes 11, so the final append brings only "!".
            r.append(texte, c, a - c);
            r += ReferenceNumerique(code);
            c = pv + 1;
        }
        p = pv + 1;
    }
    r.append(texte, c, std::string::npos);
    sortie = std::move(r);
}

void TEntitesHtml::NumeriquesVersNommees(const std::string& texte, std::string& sortie) {
    std::string r;
    size_t c = 0, p = 0;
    for (;;) {
        // Searching for both characters lets named entities and lone ampersands through untouched.
        const size_t a = texte.find("&#", p);
        if (a == std::string::npos) break;
        const size_t pv = texte.find(';', a + 2);
        if (pv == std::string::npos) NonTerminee(texte, a);
        const std::string nom = Valeur(CodeReference(texte, a, pv));
        // A code without a name is no error: the reference stays as written. "&#233; &#1234;"
        // becomes "&eacute; &#1234;". A number out of range still raises in CodeReference.
        if (!nom.empty()) {
            r.append(texte, c, a - c);
            r += nom;
            c = pv + 1;
        }
        p = pv + 1;
    }
    r.append(texte, c, std::string::npos);
    sortie = std::move(r);
}

void TEntitesHtml::NumeriquesVersNommeesW(const std::u16string& texte, std::u16string& sortie) {
    std::string u;
    // Passing through UTF-8 is harmless to the scan, as the bytes of "&", "#" and ";" never occur
    // inside a multibyte sequence. Positions in error messages then count bytes, not UTF-16 units.
    NumeriquesVersNommees(win::Utf16ToUtf8(texte), u);
    auto w = win::Utf8ToUtf16(u);
    // If the way back to UTF-16 fails, the output is emptied and nothing is thrown.
    sortie = w ? std::move(*w) : std::u16string();
}

TEntitesHtml* EntitesHtmlParDefaut() {
    if (!gDefaut) {
        gDefaut = new TEntitesHtml();
        // Registered at the moment of creation, so a program that never asks for the table has
        // nothing to finalise. The table stays owned here: callers must not delete it or keep the
        // pointer past Finaliser.
        EnregistrerClasseFinalisable(TEntitesHTMLParDefaut::Classe());
    }
    return gDefaut;
}

void TEntitesHTMLParDefaut::Finaliser() {
    delete gDefaut;
    // Back to null, so a second call deletes nothing and a later request builds a new table.
    gDefaut = nullptr;
}

} // namespace tvl
