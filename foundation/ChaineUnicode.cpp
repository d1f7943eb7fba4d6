/*
 * Holds one text in two forms, code page and UTF-8, and converts only when the other form is asked
 * for. Etat says which copy is current: EtatTexte, EtatUtf8 or EtatLesDeux; a setter makes the
 * other copy stale, and a getter refreshes it and moves to EtatLesDeux. Conversions go through
 * UTF-16 except for a few direct cases. Getters return references to the object's own fields, so a
 * later call can change what the caller is reading.
 */
#include "foundation/ChaineUnicode.h"

#include <span>

#include "foundation/RetourChariot.h"
#include "platform/windows/CodePages.h"

namespace tvl {

std::span<const unsigned char> RessourceUsAsciiNls(); // générée à la construction

TVL_DEFINIR_CLASSE(TChaineUnicode, TObjet, CreerInstance<TChaineUnicode>)

namespace {

// One byte for each possible UTF-16 unit, so a char16_t index cannot leave the table.
constexpr std::size_t kTailleTableRepli = 65536;

// Chargée au premier usage, gardée jusqu'à la sortie.
const unsigned char* gTableRepli = nullptr;

// Must not return: callers dereference the missing conversion result straight after it.
[[noreturn]] void PageInconnue(int32_t codePage) {
    throw EConvertError(ChargerChaineRessourceFmt(RS_PageDeCodeInconnue_D, {int64_t{codePage}}));
}

// CP_ANSI is taken as 1252 whatever the machine's own ANSI page is.
bool Est1252(int32_t codePage) { return codePage == CP_ANSI || codePage == win::kCodePage1252; }

} // namespace

const unsigned char* TableRepliAscii() {
    if (!gTableRepli) {
        const std::span<const unsigned char> r = RessourceUsAsciiNls();
        if (r.size() < kTailleTableRepli) throw std::runtime_error("US_ASCII_NLS");
        // The table is the last 65536 bytes of the resource, and anything before it is skipped.
        // The pointer refers to the resource itself, not to a copy.
        gTableRepli = r.data() + (r.size() - kTailleTableRepli);
    }
    return gTableRepli;
}

// --- La machine à états ----------------------------------------------------------------------

void TChaineUnicode::SetTexte(int32_t codePage, const std::string& texte) {
    // In EtatUtf8 the old Texte is stale, so finding it equal proves nothing. In the other states,
    // setting the same text and page again keeps a UTF-8 copy already computed.
    if (Etat == EtatUtf8 || codePage != CodePage || texte != Texte) {
        CodePage = codePage;
        AffecterSiDifferent(texte, Texte);
        Etat = EtatTexte;
    }
}

const std::string& TChaineUnicode::GetTexte(int32_t codePage) {
    // Must come first: a change of page leaves the state at EtatUtf8, which makes the test below
    // encode the text again in the new page.
    ChangerCodePage(codePage);
    if (Etat == EtatUtf8) {
        std::string t;
        Utf8VersCodePage(TexteUtf8, CodePage, t);
        AffecterSiDifferent(t, Texte);
        Etat = EtatLesDeux;
    }
    return Texte;
}

void TChaineUnicode::SetTexteUtf8(const std::string& texte) {
    // Mirror of SetTexte: in EtatTexte the UTF-8 copy is stale and cannot be compared.
    if (Etat == EtatTexte || texte != TexteUtf8) {
        AffecterSiDifferent(texte, TexteUtf8);
        Etat = EtatUtf8;
    }
}

const std::string& TChaineUnicode::GetTexteUtf8() {
    if (Etat == EtatTexte) {
        std::string u;
        CodePageVersUtf8(Texte, CodePage, u);
        AffecterSiDifferent(u, TexteUtf8);
        Etat = EtatLesDeux;
    }
    return TexteUtf8;
}

void TChaineUnicode::ChangerCodePage(int32_t codePage) {
    if (codePage == CodePage) return;
    // Texte can be read only with its old page, so UTF-8 is produced before CodePage changes. In
    // the other states TexteUtf8 is already current.
    if (Etat == EtatTexte) {
        std::string u;
        CodePageVersUtf8(Texte, CodePage, u);
        AffecterSiDifferent(u, TexteUtf8);
    }
    // UTF-8 becomes the reference, so a character lost in one page comes back in another: a euro
    // sign read as US-ASCII, then as 1252, is intact.
    Etat = EtatUtf8;
    CodePage = codePage;
}

void TChaineUnicode::ConvertirFinsDeLigne(uint8_t mode) {
    std::string r;
    // Each current copy is converted and a stale one is skipped. Etat need not change, since both
    // copies get the same mode. The tvl:: prefix is needed because the method hides the free
    // function of the same name.
    if (Etat != EtatUtf8) {
        tvl::ConvertirFinsDeLigne(Texte, mode, r);
        AffecterSiDifferent(r, Texte);
    }
    if (Etat != EtatTexte) {
        tvl::ConvertirFinsDeLigne(TexteUtf8, mode, r);
        AffecterSiDifferent(r, TexteUtf8);
    }
}

// --- Conversions --------------------------------------------------------------------------------

void TChaineUnicode::CodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie) {
    ConvertirCodePageVersUnicode(texte, codePage, sortie);
}

void TChaineUnicode::UnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie) {
    ConvertirUnicodeVersCodePage(texte, codePage, sortie);
}

void TChaineUnicode::CodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie) {
    ConvertirCodePageVersUtf8(texte, codePage, sortie);
}

void TChaineUnicode::Utf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie) {
    ConvertirUtf8VersCodePage(texte, codePage, sortie);
}

void TChaineUnicode::ConvertirCodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie) {
    if (codePage == CP_UTF8) {
        auto w = win::Utf8ToUtf16(texte);
        // UTF-8 that cannot be decoded gives an empty text, whereas an unknown page throws.
        sortie = w ? std::move(*w) : std::u16string();
    } else if (codePage == CP_US_ASCII) {
        ConvertirAsciiVersUnicode(texte, sortie);
    } else if (texte.empty()) {
        // Tested before the page is looked up, so an empty text does not raise an error for an
        // unknown page.
        sortie.clear();
    } else if (Est1252(codePage)) {
        sortie = win::Cp1252ToUtf16(texte);
    } else {
        auto w = win::CodePageToUtf16(texte, codePage);
        if (!w) PageInconnue(codePage);
        sortie = std::move(*w);
    }
}

void TChaineUnicode::ConvertirUnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie) {
    if (codePage == CP_UTF8) {
        // Un caractère hors du plan de base prend une séquence de quatre octets, non deux de trois
        // (qu'aucun lecteur UTF-8 n'accepte), et cette séquence se relit : les textes partent dans des
        // courriels et des pages lus ailleurs.
        sortie = win::Utf16ToUtf8(texte);
    } else if (codePage == CP_US_ASCII) {
        ConvertirUnicodeVersAscii(texte, sortie);
    } else if (texte.empty()) {
        sortie.clear();
    } else if (Est1252(codePage)) {
        // Un caractère sans octet 1252 prend son sosie, comme dans la correspondance approchée du système.
        sortie = win::Utf16ToCp1252(texte, TableRepliAscii());
    } else {
        auto s = win::Utf16ToCodePage(texte, codePage);
        if (!s) PageInconnue(codePage);
        sortie = std::move(*s);
    }
}

void TChaineUnicode::ConvertirCodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie) {
    if (codePage == CP_UTF8) {
        // Copied as is, without checking that it is well-formed UTF-8.
        sortie = texte;
    } else if (Est1252(codePage)) {
        sortie = win::Cp1252ToUtf8(texte);
    } else {
        std::u16string w;
        // Pages other than 1252 and UTF-8 go through UTF-16, and an unknown one throws from here.
        ConvertirCodePageVersUnicode(texte, codePage, w);
        sortie = win::Utf16ToUtf8(w);
    }
}

void TChaineUnicode::ConvertirUtf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie) {
    if (codePage == CP_UTF8) {
        sortie = texte;
        return;
    }
    std::u16string w;
    // Malformed UTF-8 becomes empty here, so the result is empty too.
    ConvertirCodePageVersUnicode(texte, CP_UTF8, w);
    ConvertirUnicodeVersCodePage(w, codePage, sortie);
}

void TChaineUnicode::ConvertirAsciiVersUnicode(const std::string& texte, std::u16string& sortie) {
    sortie.resize(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        // Bytes from 0x80 up have no ASCII meaning and become a question mark, which keeps one
        // unit per byte.
        sortie[i] = c < 0x80 ? char16_t(c) : u'?';
    }
}

void TChaineUnicode::ConvertirUnicodeVersAscii(const std::u16string& texte, std::string& sortie) {
    const unsigned char* table = TableRepliAscii();
    sortie.resize(texte.size());
    // Gives one byte per UTF-16 unit, so a character outside the basic plane, stored as two units,
    // yields two bytes.
    for (std::size_t i = 0; i < texte.size(); ++i) sortie[i] = static_cast<char>(table[texte[i]]);
}

void TChaineUnicode::AffecterSiDifferent(const std::string& texte, std::string& cible) {
    // An equal text leaves the target's buffer untouched, so pointers into it stay valid.
    if (cible != texte) cible = texte;
}

} // namespace tvl
