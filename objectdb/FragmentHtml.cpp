#include "objectdb/FragmentHtml.h"

#include <memory>

#include "objectdb/EntiteHtml.h"
#include "objectdb/NoeudTexteHtml.h"
#include "platform/windows/CodePages.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TFragmentHtml, TChaineUnicode, &CreerInstance<TFragmentHtml>)

namespace {

std::u16string Ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

} // namespace

TFragmentHtml::TFragmentHtml(TEntitesHtml* entites) : Entites(entites ? entites : EntitesHtmlParDefaut()) {}

std::u16string TFragmentHtml::ConvertirCodePageVersUnicode(const std::string& texte, int32_t codePage) {
    std::string t;
    Entites->NommeesVersNumeriques(texte, t);
    std::u16string w;
    TChaineUnicode::ConvertirCodePageVersUnicode(t, codePage, w);
    // Chaque "&" ouvre maintenant une référence numérique vérifiée : les références des caractères
    // hors ASCII deviennent les caractères eux-mêmes.
    bool resteReference = false;
    size_t i = 0;
    while (i + 1 < w.size()) {
        if (w[i] != u'&') {
            ++i;
            continue;
        }
        size_t fin = w.find(u';', i);
        if (fin == std::u16string::npos) fin = w.size();
        const std::string milieu(w.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, fin)),
                                 w.begin() + static_cast<std::ptrdiff_t>(fin));
        int64_t code = 0;
        if (LireEntierPlateforme(milieu, code) && code >= 128 && code <= 0xFFFF) {
            w.replace(i, std::min(fin + 1, w.size()) - i, 1, static_cast<char16_t>(code));
            ++i;
        } else {
            resteReference = true;
            i = fin;
        }
    }
    if (!resteReference) return w;
    std::u16string r;
    Entites->NumeriquesVersNommeesW(w, r);
    return r;
}

std::string TFragmentHtml::ConvertirUnicodeVersCodePage(const std::u16string& texte, int32_t codePage) {
    std::u16string s = texte;
    std::string a;
    for (;;) {
        TChaineUnicode::ConvertirUnicodeVersCodePage(s, codePage, a);
        std::u16string b;
        TChaineUnicode::ConvertirCodePageVersUnicode(a, codePage, b);
        if (b == s) break;
        size_t i = 0;
        while (i < s.size() && i < b.size() && s[i] == b[i]) ++i;
        // L'ASCII qui ne survit pas à la page ne survivrait pas non plus en référence.
        if (i >= s.size() || s[i] < 128) break;
        RemplacerParEntite(s[i], s, i);
    }
    std::string r;
    Entites->NumeriquesVersNommees(a, r);
    return r;
}

void TFragmentHtml::CodePageVersUnicode(const std::string& texte, int32_t codePage, std::u16string& sortie) {
    sortie = ConvertirCodePageVersUnicode(texte, codePage);
}

void TFragmentHtml::UnicodeVersCodePage(const std::u16string& texte, int32_t codePage, std::string& sortie) {
    sortie = ConvertirUnicodeVersCodePage(texte, codePage);
}

void TFragmentHtml::CodePageVersUtf8(const std::string& texte, int32_t codePage, std::string& sortie) {
    sortie = win::Utf16ToUtf8(ConvertirCodePageVersUnicode(texte, codePage));
}

void TFragmentHtml::Utf8VersCodePage(const std::string& texte, int32_t codePage, std::string& sortie) {
    auto w = win::Utf8ToUtf16(texte);
    sortie = ConvertirUnicodeVersCodePage(w ? *w : std::u16string(), codePage);
}

void TFragmentHtml::RemplacerCaractere(char16_t caractere, const std::u16string& remplacement, size_t position,
                                       std::u16string& texte) {
    if (position >= texte.size()) return;
    std::u16string r(texte, 0, position);
    r.reserve(texte.size());
    for (size_t i = position; i < texte.size(); ++i) {
        if (texte[i] == caractere) r += remplacement;
        else r += texte[i];
    }
    texte = std::move(r);
}

void TFragmentHtml::RemplacerParEntite(char16_t caractere, std::u16string& texte, size_t position) {
    RemplacerCaractere(caractere, Ascii16(ReferenceNumerique(caractere)), position, texte);
}

void TFragmentHtml::TexteVersHtml(TEntitesHtml* entites, const std::string& texte, int32_t codePage,
                                  std::string& sortie) {
    std::string t;
    TNoeudTexteHtml::Echapper(texte, false, t);
    auto simple = std::make_unique<TChaineUnicode>();
    simple->SetTexte(CP_ANSI, t);
    auto fragment = std::make_unique<TFragmentHtml>(entites);
    fragment->SetTexteUtf8(simple->GetTexteUtf8());
    sortie = fragment->GetTexte(codePage);
}

} // namespace tvl
