// The XML layer's CDATA sections, processing instructions, declared encodings and the filter of the
// characters XML 1.0 forbids, each checked by parsing the saved text back with libxml2.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/xml/XmlDocument.h"

namespace tvl {
namespace {

TEST(XmlSectionsEtInstructions, CaracteresInterditsRetiresDuTexte) {
    const std::tuple<std::string, std::string> cas[] = {
        {"abc", "abc"},
        {"a\x01" "b\x08\x0B\x0C\x1F" "c", "abc"},
        {"\t\n\r", "\t\n\r"},
        {"\xC3\xA9\xC5\x93\xE2\x82\xAC", "\xC3\xA9\xC5\x93\xE2\x82\xAC"},  // é œ €
        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz"},                            // U+FFFE, U+FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                          // beyond the BMP
        {"a\xC3" "b", "ab"},                                               // truncated sequence
        {"a\xC0\xA9" "b", "ab"},                                           // overlong
        {"a\xED\xA0\x80" "b", "ab"},                                       // surrogate
        {"\xE2\x82", ""},                                                  // cut at the end
        {"\xC2\x85", "\xC2\x85"},                                          // C1 controls are allowed
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(XmlAllowedText(texte), attendu) << texte;
}

TEST(XmlSectionsEtInstructions, SectionsRelues) {
    const std::tuple<std::string, std::string, const char*> cas[] = {
        // text, read back, encoding
        {"a]]>b<&c", "a]]>b<&c", "ISO-8859-1"},
        {"\xC5\x93\xE2\x82\xAC\xE2\x80\x99", "\xC5\x93\xE2\x82\xAC\xE2\x80\x99", "ISO-8859-1"},
        {"\xC5\x93]]>\xC3\xA9", "\xC5\x93]]>\xC3\xA9", "ISO-8859-1"},
        {"a\x02z", "az", "ISO-8859-1"},
        {"\xC5\x93]]>", "\xC5\x93]]>", ""},
        {"", "", ""},
    };
    for (const auto& [texte, relu, encodage] : cas) {
        XmlDocument d;
        if (*encodage) {
            ASSERT_TRUE(d.AddProcessingInstruction("xml", std::string("version=\"1.0\" encoding=\"") + encodage + "\""));
        }
        d.Root("R").AddChild("V").AddCData(texte);
        XmlDocument lu;
        ASSERT_TRUE(lu.LoadFromString(d.SaveToString(false))) << d.SaveToString(false);
        EXPECT_EQ(lu.Root().FirstChild("V").Text(), relu) << d.SaveToString(false);
    }
    XmlDocument vide;
    vide.Root("R").AddCData("");
    EXPECT_NE(vide.SaveToString(false).find("<R><![CDATA[]]></R>"), std::string::npos) << vide.SaveToString(false);
}

TEST(XmlSectionsEtInstructions, InstructionsAvantLaRacine) {
    XmlDocument d;
    EXPECT_TRUE(d.AddProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"a.xsl\""));
    d.Root("R");
    EXPECT_TRUE(d.AddProcessingInstruction("suite", ""));
    const std::tuple<const char*, const char*> refusees[] = {
        {"1nom", "x"},         // not a name
        {"", "x"},
        {"cible", "a ?> b"},   // would close the instruction
        {"xml", "version=\"1.0\" encoding=\"pas-un-codage\""},
    };
    for (const auto& [cible, donnees] : refusees) EXPECT_FALSE(d.AddProcessingInstruction(cible, donnees)) << cible;
    EXPECT_EQ(d.Encoding(), "");
    const std::string t = d.SaveToString(false);
    EXPECT_EQ(t, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?>\n<?suite?>\n<R/>\n");
    XmlDocument lu;
    EXPECT_TRUE(lu.LoadFromString(t));
    EXPECT_EQ(lu.Root().Name(), "R");

    XmlDocument latin;
    EXPECT_TRUE(latin.AddProcessingInstruction("XML", "version='1.0' encoding='iso-8859-1'"));
    EXPECT_EQ(latin.Encoding(), "iso-8859-1");
    latin.Root("R").SetAttribute("L", "\xC3\xA9");
    EXPECT_EQ(latin.SaveToString(false).rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u);
    EXPECT_NE(latin.SaveToString(false).find("\xE9"), std::string::npos) << "saved in its declared encoding";
}

} // namespace
} // namespace tvl
