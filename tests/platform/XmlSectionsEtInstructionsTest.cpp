// The XML layer's CDATA sections, processing instructions, declared encodings and the filter of the
// characters XML 1.0 forbids, each checked by parsing the saved text back with libxml2.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>
#include <tuple>

#include "platform/xml/XmlDocument.h"

namespace tvl {
namespace {

TEST(XmlSectionsEtInstructions, CaracteresInterditsRetiresDuTexte) {
    // Only the offending bytes go, their neighbours stay: in the truncated case C3 announces a
    // continuation byte, b is not one, so C3 is dropped and b kept. C0 A9 would decode to a plain
    // ")" and ED A0 80 to U+D800. Some literals are split so that a following b or c is not taken
    // as another hex digit of the escape.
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
    // Two things cannot stand inside one section: "]]>", which ends it, and a character the
    // encoding lacks, such as U+0153 or the euro sign in ISO-8859-1. The forbidden \x02 is the one
    // case where the text read back differs from the text given.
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
        // An empty encoding adds no declaration, and the document is then saved as UTF-8.
        if (*encodage) {
            ASSERT_TRUE(d.AddProcessingInstruction("xml", std::string("version=\"1.0\" encoding=\"") + encodage + "\""));
        }
        d.Root("R").AddChild("V").AddCData(texte);
        XmlDocument lu;
        ASSERT_TRUE(lu.LoadFromString(d.SaveToString(false))) << d.SaveToString(false);
        // Text() is compared as a whole, so the saver may cut the content into several pieces as
        // long as they join up again.
        EXPECT_EQ(lu.Root().FirstChild("V").Text(), relu) << d.SaveToString(false);
    }
    // Reading back gives "" with or without a section, so the empty one is looked for in the saved
    // text itself.
    XmlDocument vide;
    vide.Root("R").AddCData("");
    EXPECT_NE(vide.SaveToString(false).find("<R><![CDATA[]]></R>"), std::string::npos) << vide.SaveToString(false);
}

// In an encoding narrower than ISO-8859-1 the section cannot hold a Latin-1 letter either: the saver
// would write its reference inside the section, where it reads as six characters.
TEST(XmlSectionsEtInstructions, SectionsReluesDansUnCodagePlusEtroit) {
    // US-ASCII lacks both accented letters, windows-1252 has them but not U+0085, and UTF-16 can
    // hold everything, the last character as a surrogate pair. UTF-16 output also contains zero
    // bytes, so saving and loading must go by length.
    const std::tuple<const char*, std::string> cas[] = {
        {"US-ASCII", "\xC3\xA9t\xC3\xA9 ]]> \xC5\x93"},
        {"windows-1252", "\xC3\xA9 \xC5\x93 \xC2\x85 ]]>"},  // U+0085 has no byte in 1252
        {"UTF-16", "\xC3\xA9 \xC5\x93 \xF0\x9F\x98\x80"},
    };
    for (const auto& [encodage, texte] : cas) {
        XmlDocument d;
        ASSERT_TRUE(d.AddProcessingInstruction("xml", std::string("version=\"1.0\" encoding=\"") + encodage + "\""));
        d.Root("R").AddChild("V").AddCData(texte);
        XmlDocument lu;
        ASSERT_TRUE(lu.LoadFromString(d.SaveToString(false))) << encodage;
        EXPECT_EQ(lu.Root().FirstChild("V").Text(), texte) << encodage << ": " << d.SaveToString(false);
    }
}

// A loaded document names a file and a server in its DTD: neither is read nor reached.
TEST(XmlSectionsEtInstructions, ChargementSansEntiteExterneNiReseau) {
    // The address leaves the port at 0, so the system picks a free one and getsockname tells
    // which. Once listen has run, a connection waits in the queue without accept, so an attempt
    // made during the loads can still be seen at the end.
    const int ecoute = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(ecoute, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(ecoute, 4), 0);
    socklen_t taille = sizeof adresse;
    ASSERT_EQ(getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille), 0);
    // Otherwise accept would block for ever in the good case, where nobody connects.
    fcntl(ecoute, F_SETFL, O_NONBLOCK);
    const std::string serveur = "http://127.0.0.1:" + std::to_string(ntohs(adresse.sin_port));

    QTemporaryDir dossier;
    const std::string secret = dossier.filePath("secret.txt").toStdString();
    std::ofstream(secret) << "SECRET";
    // Four ways out of the document: the external DTD, a general entity on a file, one on the
    // server, and a parameter entity that %param; calls within the DTD itself.
    const std::string texte = "<?xml version=\"1.0\"?>\n<!DOCTYPE R SYSTEM \"" + serveur + "/r.dtd\" [\n"
                              "<!ENTITY fichier SYSTEM \"file://" + secret + "\">\n"
                              "<!ENTITY distant SYSTEM \"" + serveur + "/e.txt\">\n"
                              "<!ENTITY % param SYSTEM \"" + serveur + "/p.dtd\">\n"
                              "%param;\n]>\n<R>a&fichier;b&distant;c</R>";
    const std::string chemin = dossier.filePath("doc.xml").toStdString();
    std::ofstream(chemin) << texte;

    XmlDocument deTexte, deFichier;
    // The results are not checked here; the loop below asks instead for a root from both the
    // string and the file.
    deTexte.LoadFromString(texte);
    deFichier.LoadFromFile(chemin);
    for (XmlDocument* d : {&deTexte, &deFichier}) {
        ASSERT_TRUE(d->Root());
        EXPECT_EQ(d->Root().Text().find("SECRET"), std::string::npos) << d->Root().Text();
        // rfind from position 0 tests the beginning only: the text before the first entity
        // reference must survive.
        EXPECT_EQ(d->Root().Text().rfind("a", 0), 0u) << d->Root().Text();
        EXPECT_EQ(d->SaveToString(false).find("SECRET"), std::string::npos);
    }
    XmlDocument deServeur;
    // A URL given as the path itself must fail too, again without a connection.
    EXPECT_FALSE(deServeur.LoadFromFile(serveur + "/doc.xml"));
    const int client = accept(ecoute, nullptr, nullptr);
    EXPECT_LT(client, 0) << "a connection reached the listener";
    if (client >= 0) close(client);
    close(ecoute);
}

TEST(XmlSectionsEtInstructions, InstructionsAvantLaRacine) {
    XmlDocument d;
    EXPECT_TRUE(d.AddProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"a.xsl\""));
    // The root is created between two instructions, yet the saved text below shows both ahead of
    // it, in the order they were added.
    d.Root("R");
    EXPECT_TRUE(d.AddProcessingInstruction("suite", ""));
    // The colon in ISO_8859-1:1987 is outside the characters an XML encoding name may use; the
    // version must match exactly, so even the trailing blank in "1.0 " is refused.
    const std::tuple<const char*, const char*> refusees[] = {
        {"1nom", "x"},         // not a name
        {"", "x"},
        {"cible", "a ?> b"},   // would close the instruction
        {"xml", "version=\"1.0\" encoding=\"pas-un-codage\""},
        // Known to the converter, but declarations that would not parse back.
        {"xml", "version=\"1.0\" encoding=\"ISO_8859-1:1987\""},
        {"xml", "version=\"2.0\""},
        {"xml", "version=\"1.0 \""},
    };
    for (const auto& [cible, donnees] : refusees) EXPECT_FALSE(d.AddProcessingInstruction(cible, donnees)) << cible;
    // A refused declaration must leave no trace: no encoding is kept here, and the exact text
    // below holds only the two accepted instructions.
    EXPECT_EQ(d.Encoding(), "");
    const std::string t = d.SaveToString(false);
    EXPECT_EQ(t, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?>\n<?suite?>\n<R/>\n");
    XmlDocument lu;
    EXPECT_TRUE(lu.LoadFromString(t));
    EXPECT_EQ(lu.Root().Name(), "R");

    XmlDocument latin;
    // The target is matched without regard to case and single quotes are accepted; on saving, the
    // declaration comes out in lower case with double quotes, the encoding spelled as given.
    EXPECT_TRUE(latin.AddProcessingInstruction("XML", "version='1.0' encoding='iso-8859-1'"));
    EXPECT_EQ(latin.Encoding(), "iso-8859-1");
    latin.Root("R").SetAttribute("L", "\xC3\xA9");
    EXPECT_EQ(latin.SaveToString(false).rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u);
    // The letter must be the single byte E9: UTF-8 would give C3 A9, and a character reference
    // only ASCII.
    EXPECT_NE(latin.SaveToString(false).find("\xE9"), std::string::npos) << "saved in its declared encoding";
}

} // namespace
} // namespace tvl
