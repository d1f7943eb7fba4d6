/*
 * Turns HTML text into plain text and back by replacing entities one kind at a time on a copy, so
 * input and output may be the same string.
 */
#include "objectdb/NoeudTexteHtml.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TNoeudTexteHtml, TFragmentHtml, &CreerInstance<TNoeudTexteHtml>)

namespace {
void RemplacerPartout(std::string& texte, const std::string& motif, const std::string& par) {
    // The search resumes after the inserted text: "&amp;" itself contains "&" and would otherwise
    // be matched again without end.
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + par.size()))
        texte.replace(p, motif.size(), par);
}
} // namespace

void TNoeudTexteHtml::TexteBrutUtf8(std::string& sortie) { Desechapper(GetTexteUtf8(), sortie); }

void TNoeudTexteHtml::TexteBrut(int32_t codePage, std::string& sortie) {
    std::string u;
    TexteBrutUtf8(u);
    TChaineUnicode::ConvertirUtf8VersCodePage(u, codePage, sortie);
}

void TNoeudTexteHtml::Echapper(const std::string& texte, bool avecGuillemets, std::string& sortie) {
    std::string t = texte;
    // The ampersand goes first, or the "&lt;" made from "<" would become "&amp;lt;".
    RemplacerPartout(t, "&", "&amp;");
    RemplacerPartout(t, "<", "&lt;");
    RemplacerPartout(t, ">", "&gt;");
    if (avecGuillemets) RemplacerPartout(t, "\"", "&quot;");
    sortie = std::move(t);
}

void TNoeudTexteHtml::Desechapper(const std::string& texte, std::string& sortie) {
    std::string t = texte;
    RemplacerPartout(t, "&amp;", "&");
    RemplacerPartout(t, "&lt;", "<");
    RemplacerPartout(t, "&gt;", ">");
    RemplacerPartout(t, "&quot;", "\"");
    sortie = std::move(t);
}

} // namespace tvl
