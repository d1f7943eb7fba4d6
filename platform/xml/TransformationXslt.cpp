/*
 * Parses a stylesheet and a document from memory, applies the one to the other and hands back the
 * serialized output. The first stage that fails ends the call with its reason, and the result then
 * stays empty. The trees, preferences and context sit in smart pointers that release in reverse
 * order of creation, so the output and the context go before the document and stylesheet they
 * refer to.
 */
#include "platform/xml/TransformationXslt.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <memory>

namespace tvl {

namespace {
// No DTD loading and no entity substitution: an input cannot make the parser fetch anything.
constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

xmlDocPtr Lire(const std::string& texte) {
    return xmlReadMemory(texte.data(), static_cast<int>(texte.size()), "memoire.xml", nullptr, kOptions);
}
} // namespace

bool TransformerXslt(const std::string& feuille, const std::string& document, std::string& resultat, std::string* erreur) {
    resultat.clear();
    auto echec = [&](const char* pourquoi) {
        if (erreur) *erreur = pourquoi;
        return false;
    };
    xmlDocPtr docFeuille = Lire(feuille);
    if (!docFeuille) return echec("feuille de style illisible");
    // The stylesheet owns its document from here.
    std::unique_ptr<xsltStylesheet, void (*)(xsltStylesheetPtr)> style(xsltParseStylesheetDoc(docFeuille), xsltFreeStylesheet);
    if (!style) {
        // A failed parse has not taken the tree over, so it is still this function's to free.
        xmlFreeDoc(docFeuille);
        return echec("feuille de style incorrecte");
    }
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> donnees(Lire(document), xmlFreeDoc);
    if (!donnees) return echec("document illisible");
    std::unique_ptr<xsltSecurityPrefs, void (*)(xsltSecurityPrefsPtr)> prefs(xsltNewSecurityPrefs(), xsltFreeSecurityPrefs);
    for (xsltSecurityOption o : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                 XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(prefs.get(), o, xsltSecurityForbid);
    std::unique_ptr<xsltTransformContext, void (*)(xsltTransformContextPtr)> ctxt(
        xsltNewTransformContext(style.get(), donnees.get()), xsltFreeTransformContext);
    // The running context holds the preferences that document() consults, so they must be attached
    // before the stylesheet is applied.
    if (!ctxt || xsltSetCtxtSecurityPrefs(prefs.get(), ctxt.get()) != 0) return echec("contexte de transformation");
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> sortie(
        xsltApplyStylesheetUser(style.get(), donnees.get(), nullptr, nullptr, nullptr, ctxt.get()), xmlFreeDoc);
    // A stylesheet that ends itself through a terminating xsl:message leaves another state even if
    // a tree came back. The literal is split because the hex escape would take the next e as a
    // further digit.
    if (!sortie || ctxt->state != XSLT_STATE_OK) return echec("transformation refus\xE9" "e");
    xmlChar* texte = nullptr;
    int longueur = 0;
    if (xsltSaveResultToString(&texte, &longueur, sortie.get(), style.get()) != 0) return echec("\xE9" "criture du r\xE9sultat");
    // An empty output tree succeeds without a buffer, and resultat then stays empty.
    if (texte) {
        resultat.assign(reinterpret_cast<const char*>(texte), static_cast<size_t>(longueur));
        xmlFree(texte);
    }
    return true;
}

} // namespace tvl
