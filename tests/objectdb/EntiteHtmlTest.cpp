/*
 * Checks HTML entity handling at three levels: translating between named and numeric entities,
 * storing a fragment and rendering it in a code page, and escaping or unescaping node text.
 * Expected strings are spelled as raw bytes, so accented results depend on the code page passed
 * in. Malformed entities must raise EConvertError with an exact message.
 */
#include <gtest/gtest.h>

#include "foundation/ChaineUnicode.h"
#include "objectdb/EntiteHtml.h"
#include "objectdb/FragmentHtml.h"
#include "objectdb/NoeudTexteHtml.h"

namespace tvl {
namespace {

TEST(EntitesHtml, NommeesEtNumeriques) {
    TEntitesHtml& e = *EntitesHtmlParDefaut();
    std::string s;
    e.NommeesVersNumeriques("caf&eacute; &Eacute;t&eacute; &#65; &amp;", s);
    EXPECT_EQ(s, "caf&#233; &#201;t&#233; &#65; &#38;");
    // The second call replaces what s held. &#9731; has no name and &#x41; is hexadecimal: both
    // come back unchanged.
    e.NumeriquesVersNommees("&#233; &#9731; &#x41; &#34;", s);
    EXPECT_EQ(s, "&eacute; &#9731; &#x41; &quot;");
    EXPECT_EQ(e.Nombre(), 252);

    const struct {
        const char* texte;
        bool nommees;  // dans quel sens
        // Positions count from 1: the ampersand in 'a & b' is at index 2, hence 3. Literals are
        // split after \xE9 because a hex escape would swallow the following e.
        const char* message;
    } erreurs[] = {
        {"a & b", true, "Une entit\xE9 html n'est pas termin\xE9" "e dans la cha\xEEne 'a & b' \xE0 la position 3"},
        {"&foo;", true, "L'entit\xE9 HTML '&foo;' est inconnue"},
        {"x&#70000;", true, "L'entit\xE9 HTML '&#70000;' est invalide, cha\xEEne 'x&#70000;', position 2"},
        {"&#70000;", false, "L'entit\xE9 HTML '&#70000;' est invalide, cha\xEEne '&#70000;', position 1"},
        {"&#12", false, "Une entit\xE9 html n'est pas termin\xE9" "e dans la cha\xEEne '&#12' \xE0 la position 1"},
        {"&#abc;", false, "L'entit\xE9 HTML '&#abc;' est invalide, cha\xEEne '&#abc;', position 1"},
    };
    for (const auto& c : erreurs) {
        try {
            if (c.nommees) e.NommeesVersNumeriques(c.texte, s);
            else e.NumeriquesVersNommees(c.texte, s);
            // Reached only when nothing was thrown; the loop still goes on to the next case.
            ADD_FAILURE() << c.texte;
        } catch (const EConvertError& x) {
            EXPECT_EQ(std::string(x.what()), c.message);
        }
    }
}

TEST(FragmentHtml, ConversionsEntreFormes) {
    TFragmentHtml f;
    f.SetTexte(1252, "&lt;b&gt; caf&eacute;");
    EXPECT_EQ(f.GetTexteUtf8(), "&lt;b&gt; caf\xC3\xA9");
    // Les caractères qui manquent à une page de codes sortent en références, nommées quand HTML les nomme.
    const struct {
        const char* utf8;
        // The euro is byte 0x80 in 1252 but absent from 28591, and 20127 is plain ASCII, so even é
        // becomes a reference there.
        int32_t page;
        const char* attendu;
    } cas[] = {
        {"\xE2\x82\xAC", 1252, "\x80"},
        {"\xE2\x82\xAC", 28591, "&euro;"},
        {"\xE2\x98\x83 et \xE2\x98\x83", 1252, "&#9731; et &#9731;"},
        {"\xC3\xA9t\xC3\xA9", 1252, "\xE9t\xE9"},
        {"\xC3\xA9t\xC3\xA9", 20127, "&eacute;t&eacute;"},
        {"a &lt; b", 1252, "a &lt; b"},
    };
    for (const auto& c : cas) {
        TFragmentHtml g;
        g.SetTexteUtf8(c.utf8);
        EXPECT_EQ(g.GetTexte(c.page), c.attendu) << c.utf8 << " " << c.page;
    }
    std::string html;
    TFragmentHtml::TexteVersHtml(nullptr, "a<b & \"c\" \x80", 28591, html);
    EXPECT_EQ(html, "a&lt;b &amp; \"c\" &euro;");
}

TEST(NoeudTexteHtml, EchappementEtTexteBrut) {
    std::string s;
    // Decoding &amp; yields an ampersand that joins the following lt; so the result is < and not
    // &lt;.
    TNoeudTexteHtml::Desechapper("&amp;lt;", s);
    EXPECT_EQ(s, "<");
    TNoeudTexteHtml::Echapper("a\"b<&>", true, s);
    EXPECT_EQ(s, "a&quot;b&lt;&amp;&gt;");
    TNoeudTexteHtml::Echapper("a\"b", false, s);
    EXPECT_EQ(s, "a\"b");
    TNoeudTexteHtml n;
    n.SetTexteUtf8("&lt;\xC3\xA9\xE2\x98\x83&gt;");
    // Unlike GetTexte, a character missing from the page becomes a question mark here, not a
    // reference.
    n.TexteBrut(1252, s);
    EXPECT_EQ(s, "<\xE9?>");
}

} // namespace
} // namespace tvl
