// L'export XML d'une petite base dans ses trois modes, comparé en documents à des fichiers de référence.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ArticlesEssai.h"
#include "objectdb/Index.h"
#include "platform/xml/XmlDocument.h"

namespace tvl::essai {
namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, not
// an error.
std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ExportXML : public ::testing::TestWithParam<int> {};

TEST_P(ExportXML, CommeLaReference) {
    // Runs once per mode, so registration has to tolerate being repeated in one process.
    EnregistrerClassesEssai();
    const int mode = GetParam();
    {
        TBase base;
        TTable* classes = nullptr;
        TTable* eleves = nullptr;
        ASSERT_EQ(base.CreerTable(TClasseEcole::Classe(), &classes), nullptr);
        ASSERT_EQ(base.CreerTable(TEleve::Classe(), &eleves), nullptr);
        TArticle* a = AjouterClasse(*classes, "6A", 1);
        // The ampersand makes the export escape a value; the pupil Hugo below covers a null class
        // reference.
        AjouterClasse(*classes, "6B & co", 0);
        AjouterEleve(*eleves, "Zo\xE9", 11, a);  // textes en 1252
        AjouterEleve(*eleves, "Hugo", 12, nullptr);
        // Un index créé après la construction n'est pas écrit.
        classes->CreerIndex("Tardif", {{kCode, 1, -1}}, ruiCleUnique);

        XmlDocument doc;
        base.ExporterXML(doc, mode);
        const std::string chemin = std::string(TVL_SOURCE_DIR) + "/tests/data/objectdb/export_mode" +
                                   std::to_string(mode) + ".xml";
        XmlDocument attendu;
        ASSERT_TRUE(attendu.LoadFromString(Lire(chemin))) << chemin;
        std::string difference;
        // Documents are compared rather than text, so indentation in the reference file does not
        // matter.
        EXPECT_TRUE(XmlEqual(doc, attendu, &difference)) << difference << "\n" << doc.SaveToString();
        // The collection runs while base is still alive, since base is destroyed only at the end
        // of this block. The caller owns what Executer returns.
        TServiceCollectables* s = TServiceCollectablesApplication::Service();
        delete s->Executer();
    }
}

// Each value selects its own reference file: mode 2 reads export_mode2.xml, so a new mode needs a
// new file.
INSTANTIATE_TEST_SUITE_P(Modes, ExportXML, ::testing::Values(0, 1, 2));

TEST(XmlDocument, TexteEchappeEtComparaison) {
    XmlDocument a, b;
    XmlElement r = a.Root("r");
    XmlElement e = r.AddChild("e");
    e.SetAttribute("x", "1 < 2");
    e.SetText("a & b");
    ASSERT_TRUE(b.LoadFromString("<r>\n  <e x=\"1 &lt; 2\">a &amp; b</e>\n</r>"));
    EXPECT_TRUE(XmlEqual(a, b));
    // e still refers to the element inside a, so this edit changes the document. An attribute
    // present on one side only is a difference even when empty, reported as element@attribute.
    e.SetAttribute("y", "");
    std::string d;
    EXPECT_FALSE(XmlEqual(a, b, &d));
    EXPECT_EQ(d, "attribute e@y");
    // Mismatched tags are reported by a false return.
    EXPECT_FALSE(b.LoadFromString("<r><e></r>"));
}

} // namespace
} // namespace tvl::essai
