// The web-data XML documents: entity nodes and their attribute order, typed values in CDATA and their
// readers, texts that CDATA or ISO-8859-1 cannot hold read back by libxml2, and the entity writers
// on the real tables.
#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <QTemporaryDir>
#include <fstream>
#include <tuple>

#include "platform/windows/CodePages.h"
#include "platform/xml/TransformationXslt.h"
#include "print/device/XmlDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {
namespace {

using HttpDonneesEssai = THttpDonnees;

// The element alone, as the document writes it.
std::string EnTexteXmlDonnees(XmlDocument& d) {
    std::string t = d.SaveToString(false);
    // The search starts at the end of the XML declaration. A document saved without one gives
    // npos, and the text is then kept from its first character.
    const size_t debut = t.find("?>");
    t = t.substr(debut == std::string::npos ? 0 : debut + 2);
    while (!t.empty() && (t.front() == '\n' || t.front() == '\r')) t.erase(0, 1);
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
    return t;
}

// Parsed by libxml2 itself, strictly: no recovery, errors not hidden.
bool BienFormeXmlDonnees(const std::string& texte) {
    // Without the recover option libxml2 returns null for a malformed text, so the pointer itself
    // is the verdict. NONET keeps the parser from fetching anything over the network.
    xmlDocPtr d = xmlReadMemory(texte.data(), int(texte.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
    const bool ok = d != nullptr;
    // xmlFreeDoc accepts null, so the failed parse needs no branch of its own.
    xmlFreeDoc(d);
    return ok;
}

// Zero is a real value and is written, while a negative number means no attribute: the last case
// drops both P = -2 and G = -5. An empty label writes no L, and A appears only when the node is
// inactive.
TEST(XmlDonneesNoeuds, AttributsEcritsSeulementAvecUneValeurDansLOrdreGNPLA) {
    // The columns follow the argument order of XmlAjouterNoeud (active, P, L, N, G), not the order
    // G N P L A expected in the output. Swapping two integers here would still compile.
    const std::tuple<bool, int32_t, const char*, int32_t, int32_t, const char*> cas[] = {
        // actif, P, L, N, G, element
        {true, -1, "", -1, -1, "<E/>"},
        {true, 0, "", 0, 0, "<E G=\"0\" N=\"0\" P=\"0\"/>"},
        {false, 3, "Maths", 12, 2, "<E G=\"2\" N=\"12\" P=\"3\" L=\"Maths\" A=\"false\"/>"},
        {false, -1, "", -1, -1, "<E A=\"false\"/>"},
        {true, -2, "a<b & \"c\"", 7, -5, "<E N=\"7\" L=\"a&lt;b &amp; &quot;c&quot;\"/>"},
    };
    for (const auto& [actif, P, L, N, G, attendu] : cas) {
        // The third argument false leaves out the encoding declaration, and each case gets a new
        // document so that nodes from earlier cases do not add up under the root.
        auto d = HttpDonneesEssai::XmlCreerDocument("", "", false);
        XmlElement r = HttpDonneesEssai::XmlCreerRacine(*d, "R");
        HttpDonneesEssai::XmlAjouterNoeud(r, "E", actif, P, L, N, G);
        EXPECT_EQ(EnTexteXmlDonnees(*d), std::string("<R>") + attendu + "</R>") << attendu;
    }
}

// The arguments are a source text, a file name and whether to declare an encoding. The test goes
// through each source in turn, then the failures, which give a document object without a root and
// not a null pointer.
TEST(XmlDonneesNoeuds, CreationDuDocumentDUnTexteDUnFichierOuAvecEntete) {
    auto avec = HttpDonneesEssai::XmlCreerDocument("", "", true);
    EXPECT_EQ(avec->Encoding(), "iso-8859-1");
    HttpDonneesEssai::XmlCreerRacine(*avec, "Racine");
    // rfind with position 0 can match only at the very start, so this is a "begins with" check:
    // nothing may come before the declaration.
    EXPECT_EQ(avec->SaveToString(false).rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u)
        << avec->SaveToString(false);
    EXPECT_EQ(HttpDonneesEssai::XmlCreerDocument("", "", false)->Encoding(), "");

    // Both a text and a file name are given: the text wins and the file is not read. The header
    // flag is true as well, yet it adds no encoding to a parsed text.
    auto texte = HttpDonneesEssai::XmlCreerDocument("<A><B N=\"4\"/></A>", "ignore.xml", true);
    ASSERT_TRUE(texte->Root());
    EXPECT_EQ(texte->Root().Name(), "A");
    EXPECT_EQ(texte->Encoding(), "") << "a source text keeps its own declaration";

    // The directory and its contents are deleted when this object goes out of scope. In the path
    // below the literal is cut after \xE9 because the following "e" is a hex digit and would
    // otherwise be taken into the escape.
    QTemporaryDir dossier;
    // The file name in the program's code page, as the callers hold it.
    const std::string chemin = dossier.path().toStdString() + "/donn\xE9" "es.xml";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before XmlCreerDocument opens it. Naming the stream would leave it open during
    // the read.
    std::ofstream(win::NativePath(chemin)) << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><F L=\"\xE9t\xE9\"/>";
    auto fichier = HttpDonneesEssai::XmlCreerDocument("", chemin, true);
    ASSERT_TRUE(fichier->Root());
    // Attribute gives UTF-8 whatever the source encoding: the single byte E9 in the file comes
    // back as C3 A9.
    EXPECT_EQ(fichier->Root().Attribute("L"), "\xC3\xA9t\xC3\xA9");

    EXPECT_FALSE(HttpDonneesEssai::XmlCreerDocument("<A><B></A>", "", true)->Root()) << "a broken text gives an empty document";
    EXPECT_FALSE(HttpDonneesEssai::XmlCreerDocument("", dossier.filePath("absent.xml").toStdString(), true)->Root());

    // A second root replaces the first.
    auto d = HttpDonneesEssai::XmlCreerDocument("", "", false);
    HttpDonneesEssai::XmlCreerRacine(*d, "Un");
    HttpDonneesEssai::XmlCreerRacine(*d, "Deux").AddChild("x");
    EXPECT_EQ(EnTexteXmlDonnees(*d), "<Deux><x/></Deux>");
}

// A text the program holds is in its code page; a saved document says its own encoding.
TEST(XmlDonneesNoeuds, TexteSansCodageDeclareLuEnWindows1252) {
    // The leading U+FEFF is the byte order mark. The string's raw bytes are passed on in the
    // machine's own order, two per character, and no declaration names the encoding, so the mark
    // is what identifies it.
    const std::u16string utf16 = u"\uFEFF<R L=\"\u00E9\"><V T=\"3\">c\u0153ur \u00E9t\u00E9</V></R>";
    // XML without a declaration is UTF-8 by default, where a lone E9 byte is malformed, so the
    // undeclared code page cases need converting before the parse. The second of them has a
    // declaration that names no encoding, and is treated alike.
    const std::tuple<std::string, std::string> cas[] = {
        {std::string(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2), "\xC3\xA9"},
        // text, "L" in UTF-8
        {"<R L=\"\xE9l\xE8ve \x9C\x80\"><V T=\"3\"><![CDATA[c\x9C" "ur \xE9t\xE9]]></V></R>", "\xC3\xA9l\xC3\xA8ve \xC5\x93\xE2\x82\xAC"},
        {"<?xml version=\"1.0\"?><R L=\"\xE9\"><V T=\"3\"><![CDATA[c\x9C" "ur \xE9t\xE9]]></V></R>", "\xC3\xA9"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R L=\"\xE9\"><V T=\"3\">c&#339;ur \xE9t\xE9</V></R>", "\xC3\xA9"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><R L=\"\xC3\xA9\"><V T=\"3\">c\xC5\x93ur \xC3\xA9t\xC3\xA9</V></R>", "\xC3\xA9"},
        {"\xEF\xBB\xBF<R L=\"\xC3\xA9\"><V T=\"3\">c\xC5\x93ur \xC3\xA9t\xC3\xA9</V></R>", "\xC3\xA9"},
    };
    for (const auto& [texte, libelle] : cas) {
        auto d = HttpDonneesEssai::XmlCreerDocument(texte, "", false);
        ASSERT_TRUE(d->Root()) << texte;
        EXPECT_EQ(d->Root().Attribute("L"), libelle) << texte;
        std::string valeur;
        // The two readers answer in different encodings: Attribute in UTF-8, XmlLireTexteValeur in
        // the program's code page. The same "c\x9Cur" is therefore expected from every source,
        // even the one that writes the ligature as &#339; (U+0153).
        EXPECT_EQ(HttpDonneesEssai::XmlLireTexteValeur(d->Root(), "V", 3, valeur), 0) << texte;
        EXPECT_EQ(valeur, "c\x9C" "ur \xE9t\xE9") << texte;
    }
}

// The finders return an empty element when nothing matches. The overloads and readers that fill an
// output argument return true for an error, so EXPECT_FALSE on those means success.
TEST(XmlDonneesNoeuds, ChercheursEtLecteursDAttributs) {
    auto d = HttpDonneesEssai::XmlCreerDocument("<R><S N=\"3\" G=\"x1\"/><S/><S N=\"9\" T=\"10\"/><V T=\"300\"/></R>", "", false);
    const XmlElement r = d->Root();
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverFils(r, "").Node(), r.Node()) << "an empty name is the parent itself";
    // Three children are named S; a search by name alone stops at the first, the one with N = 3.
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverFils(r, "S").Attribute("N"), "3");
    XmlElement fils;
    EXPECT_TRUE(HttpDonneesEssai::XmlTrouverFils(r, "Z", fils));
    EXPECT_FALSE(fils);
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverFils(r, "S", fils));
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverFils(XmlElement(), "S"));
    // The number is compared with the N attribute and not with the child's rank: 9 finds the third
    // S, recognised by its T.
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverFilsNumero(r, "S", 9).Attribute("T"), "10");
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverFilsNumero(r, "S", 0)) << "an element without N is no number 0";
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverFilsNumero(r, "S", 4));

    // Only a missing child counts as an error. An attribute that is absent or not an integer reads
    // as 0 without one, so a caller cannot tell it from a written 0.
    const std::tuple<const char*, const char*, bool, int32_t> lectures[] = {
        // child, attribute, error, value
        {"S", "N", false, 3},
        {"S", "G", false, 0},  // not an integer
        {"S", "P", false, 0},  // absent
        {"Z", "N", true, 0},   // no such child
        {"", "N", false, 0},   // the node itself
    };
    for (const auto& [nomFils, attribut, erreur, valeur] : lectures) {
        // The start value -7 is expected in no row, which shows that the output is set to 0 even
        // when the child is missing.
        int32_t v = -7;
        EXPECT_EQ(HttpDonneesEssai::XmlLireAttributEntier(r, nomFils, attribut, v), erreur) << nomFils << attribut;
        EXPECT_EQ(v, valeur) << nomFils << attribut;
    }
    int32_t n = 0;
    EXPECT_FALSE(HttpDonneesEssai::XmlLireNumero(r, "S", n));
    EXPECT_EQ(n, 3);
    uint8_t t = 0;
    EXPECT_FALSE(HttpDonneesEssai::XmlLireType(r, "V", t));
    // The type is kept in one byte, so T = 300 is cut to 300 - 256 = 44 and no error is reported.
    EXPECT_EQ(t, 300 & 0xFF);
    EXPECT_TRUE(HttpDonneesEssai::XmlLireType(XmlElement(), "V", t));
}

// Values of each kind are written, saved, parsed again and read by child name and kind. The kind
// is stored in the T attribute, and the reader compares it with the kind asked for.
TEST(XmlDonneesValeurs, GenresEcritsEtRelus) {
    auto d = HttpDonneesEssai::XmlCreerDocument("", "", true);
    XmlElement r = HttpDonneesEssai::XmlCreerRacine(*d, "R");
    HttpDonneesEssai::XmlAjouterEntier(r, "Entier", -42);
    // The three line endings, CR LF, LF and lone CR, are mixed on purpose. An XML parser reduces
    // line ends to LF, and the reader gives each back as CR LF, as the expected text below shows.
    HttpDonneesEssai::XmlAjouterChaine(r, "Chaine", "ligne 1\r\nligne 2\nligne 3\rfin");
    HttpDonneesEssai::XmlAjouterNote(r, "Note", 0x0C32);  // 12.50
    HttpDonneesEssai::XmlAjouterNote(r, "Absent", 0xFFFD);
    // The whole part sits above the low byte, which holds the hundredths: 37 * 256 + 5 reads back
    // as "37,05", with the zero kept. The mark above is packed the same way: 0x0C is 12 and 0x32
    // is 50.
    HttpDonneesEssai::XmlAjouterNoteCumul(r, "Cumul", (uint32_t(37) << 8) | 5);
    EXPECT_TRUE(HttpDonneesEssai::XmlAjouterBooleen(r, "Vrai", true));
    EXPECT_FALSE(HttpDonneesEssai::XmlAjouterBooleen(r, "Faux", false)) << "false writes nothing";

    // Saved, parsed again: what a reader of the mail or the web page gets.
    ASSERT_TRUE(BienFormeXmlDonnees(d->SaveToString(true)));
    auto relu = HttpDonneesEssai::XmlCreerDocument(d->SaveToString(true), "", false);
    const XmlElement lu = relu->Root();
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverFils(lu, "Faux"));
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverFils(lu, "Note").Attribute("T"), "10");

    // The result is 0 when the child exists, even if its kind differs from the one asked, and 1
    // when it is missing. In both of those cases the text comes back empty.
    const std::tuple<const char*, uint8_t, int32_t, std::string> cas[] = {
        // child, kind asked, result, text
        {"Entier", 1, 0, "-42"},
        {"Chaine", 3, 0, "ligne 1\r\nligne 2\r\nligne 3\r\nfin"},
        {"Note", 10, 0, "12,50"},
        {"Note", 3, 0, ""},  // another kind: empty, no error
        {"Cumul", 12, 0, "37,05"},
        {"Vrai", 2, 0, "true"},
        {"Manque", 3, 1, ""},
    };
    for (const auto& [nom, genre, resultat, texte] : cas) {
        // The string starts filled so that the rows expecting an empty text prove that the reader
        // clears it, not that it was left alone.
        std::string t = "avant";
        EXPECT_EQ(HttpDonneesEssai::XmlLireTexteValeur(lu, nom, genre, t), resultat) << nom;
        EXPECT_EQ(t, texte) << nom;
    }
    std::string absent;
    HttpDonneesEssai::XmlLireTexteValeur(lu, "Absent", 10, absent);
    EXPECT_FALSE(absent.empty());
    EXPECT_EQ(absent.find_first_of("0123456789"), std::string::npos) << "a code is written as its abbreviation: " << absent;

    bool b = false;
    EXPECT_FALSE(HttpDonneesEssai::XmlLireBooleen(lu, "Vrai", b));
    EXPECT_TRUE(b);
    // Set to true first, so that the check below shows the reader resets it. Since false writes no
    // element, a false value comes back as an error together with false, and a caller may use the
    // value without looking at the error.
    b = true;
    EXPECT_TRUE(HttpDonneesEssai::XmlLireBooleen(lu, "Faux", b)) << "a missing boolean is an error";
    EXPECT_FALSE(b);
}

TEST(XmlDonneesValeurs, TexteDeBooleenAccepteUnEtTrueSansCasse) {
    const std::tuple<const char*, bool> cas[] = {{"true", true}, {"True", true}, {"TRUE", true}, {"1", true},
                                                 {"false", false}, {"yes", false}, {"", false}, {"truee", false}};
    for (const auto& [texte, attendu] : cas) {
        auto d = HttpDonneesEssai::XmlCreerDocument(std::string("<R><B T=\"2\"><![CDATA[") + texte + "]]></B></R>", "", false);
        // Starting from the opposite of the expected value makes the test fail if the reader
        // leaves the variable untouched. Unknown words such as "yes" and the empty text read as
        // false without an error.
        bool v = !attendu;
        EXPECT_FALSE(HttpDonneesEssai::XmlLireBooleen(d->Root(), "B", v)) << texte;
        EXPECT_EQ(v, attendu) << texte;
    }
}

// Texts in the program's code page that a plain CDATA section in ISO-8859-1 would break: each is
// saved, parsed back strictly by libxml2 and read back the same, less what XML 1.0 forbids.
TEST(XmlDonneesValeurs, TextesQueLaSectionCDataNePortePasSeRelisentPareils) {
    // "]]>" ends a CDATA section, so it cannot stand inside one, and a text ending in "]]" meets
    // the section's own end. Bytes 80, 92 and 9C are characters that ISO-8859-1 lacks. The last
    // row puts one between "]]" and ">", where both difficulties meet. Control characters other
    // than tab, LF and CR are dropped.
    const std::tuple<std::string, std::string> cas[] = {
        // written, read back
        {"a]]>b", "a]]>b"},
        {"]]>]]>", "]]>]]>"},
        {"]]]>>", "]]]>>"},
        {"fin]]", "fin]]"},
        {"c\x9C" "ur \x80 l\x92" "ami", "c\x9C" "ur \x80 l\x92" "ami"},  // œ € ’
        {"\x9C\x80\x92", "\x9C\x80\x92"},
        {"\xE9t\xE9 \xE0 No\xEBl", "\xE9t\xE9 \xE0 No\xEBl"},
        {"bip\x01" "bop\x1F\x0B", "bipbop"},
        {"tab\tfin", "tab\tfin"},
        {"\x01", ""},
        {"", ""},
        {"x]]\x80>y", "x]]\x80>y"},
    };
    for (const auto& [ecrit, lu] : cas) {
        auto d = HttpDonneesEssai::XmlCreerDocument("", "", true);
        XmlElement r = HttpDonneesEssai::XmlCreerRacine(*d, "Racine");
        HttpDonneesEssai::XmlAjouterChaine(r, "Texte", ecrit);
        // The same text also goes into a label, because attributes are escaped by other rules than
        // CDATA and must survive as well.
        HttpDonneesEssai::XmlAjouterNoeud(r, "Eleve", true, -1, ecrit, -1, -1);
        // Indented output must not add white space to the value, so both forms have to read back
        // the same.
        for (bool indente : {false, true}) {
            const std::string sauve = d->SaveToString(indente);
            ASSERT_TRUE(BienFormeXmlDonnees(sauve)) << sauve;
            auto relu = HttpDonneesEssai::XmlCreerDocument(sauve, "", false);
            std::string texte;
            EXPECT_EQ(HttpDonneesEssai::XmlLireTexteValeur(relu->Root(), "Texte", 3, texte), 0);
            EXPECT_EQ(texte, lu) << sauve;
            const XmlElement eleve = HttpDonneesEssai::XmlTrouverFils(relu->Root(), "Eleve");
            // The label is read in UTF-8, hence the conversion of the expected text. For "\x01"
            // the written text is not empty but the expected one is, and this comparison holds
            // whether L is empty or absent.
            if (!ecrit.empty()) EXPECT_EQ(eleve.Attribute("L"), win::Cp1252ToUtf8(lu)) << sauve;
            else EXPECT_FALSE(eleve.HasAttribute("L"));
        }
    }
}

TEST(XmlDonneesValeurs, EnIso88591SansOctetUtf8) {
    auto d = HttpDonneesEssai::XmlCreerDocument("", "", true);
    XmlElement r = HttpDonneesEssai::XmlCreerRacine(*d, "Racine");
    HttpDonneesEssai::XmlAjouterChaine(r, "Texte", "\xE9l\xE8ve \x9C" "uvre");
    const std::string sauve = d->SaveToString(false);
    EXPECT_NE(sauve.find("\xE9l\xE8ve"), std::string::npos) << "Latin-1 letters stay bytes in the section: " << sauve;
    // C3 is the first byte of é and è in UTF-8, so its absence shows that no UTF-8 slipped into a
    // document declared as ISO-8859-1.
    EXPECT_EQ(sauve.find("\xC3"), std::string::npos) << sauve;
    EXPECT_NE(sauve.find("&#"), std::string::npos) << "the oe ligature goes as a reference: " << sauve;
}

// The mail's path: the saved document through a stylesheet, which reads CDATA as text.
TEST(XmlDonneesValeurs, LaFeuilleDeStyleLitLeMemeTexte) {
    auto d = HttpDonneesEssai::XmlCreerDocument("", "", true);
    XmlElement r = HttpDonneesEssai::XmlCreerRacine(*d, "Racine");
    // One text gathers the hard cases: a section end, two characters outside ISO-8859-1 and a
    // control character. The stylesheet must see one continuous string, however the writer split
    // it.
    HttpDonneesEssai::XmlAjouterChaine(r, "Appreciation", "Bon ]]> travail, c\x9C" "ur \x80\x01");
    const std::string feuille =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"text\" encoding=\"UTF-8\"/>"
        "<xsl:template match=\"/\"><xsl:value-of select=\"Racine/Appreciation\"/></xsl:template>"
        "</xsl:stylesheet>";
    std::string sortie, erreur;
    ASSERT_TRUE(TransformerXslt(feuille, d->SaveToString(false), sortie, &erreur)) << erreur;
    // The output is UTF-8 as the stylesheet asks: 9C becomes C5 93, 80 becomes E2 82 AC, and the
    // 01 byte is gone.
    EXPECT_EQ(sortie, "Bon ]]> travail, c\xC5\x93ur \xE2\x82\xAC");
}

// The entity writers over the real tables.
class XmlDonneesEntites : public ::testing::Test {
protected:
    // The base is prepared before the tables are defined on it, and each test starts with an empty
    // root named Racine, the name that Ecrit relies on.
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteMatieres(), &UniteCorrespondancesMetaMatiere(), &UniteMetaMatieres(), &UniteProfesseurs(),
                               &UniteSurMatieres(), &UniteServices(), &UniteAppreciations()})
            u->DefinirTable();
        // In UTF-8, the labels' letters read as they stand.
        document_ = HttpDonneesEssai::XmlCreerDocument("", "", false);
        racine_ = HttpDonneesEssai::XmlCreerRacine(*document_, "Racine");
    }
    void TearDown() override {
        document_.reset();
        essai::RendreBase();
    }
    // Returns what stands between the root's tags, by cutting 8 characters at the front and 17 in
    // all. At least one child must have been written, since an empty root is saved as <Racine/>
    // and has no closing tag to cut.
    std::string Ecrit() {
        const std::string t = EnTexteXmlDonnees(*document_);
        return t.substr(std::string("<Racine>").size(), t.size() - std::string("<Racine></Racine>").size());
    }
    // Owns the tree that racine_ points into. Replacing the document means creating the root again
    // straight after, as the subject test does between its two halves.
    std::unique_ptr<XmlDocument> document_;
    XmlElement racine_;
};

TEST_F(XmlDonneesEntites, MatiereCouranteAvecSonLibelleSonIdentEtSaPosition) {
    ASSERT_TRUE(CreerMatiere("MATHEMATIQUES", "MATHS", 0, 0, false));
    const uint32_t maths = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "ANG", 0, 0, false));
    ASSERT_TRUE(CreerMatiere("FRAN\xC7" "AIS", "FRA", 0, 0, false));
    // Creating a record makes it the current one, so the test goes back to the first subject.
    // Otherwise -2 below would designate the last one created.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), maths));
    const uint32_t ident = MatiereCourante().Ident;
    const uint32_t position = StockagePositionDuRecord(UniteMatieres().Table(), maths, 2);

    // After the name come P, L, N and G. Here -2 stands for the current record and its position,
    // "LibelleCourant" for its own label, "NomParDefaut" for the entity's usual element name, and
    // -1 for no value.
    HttpDonneesEssai::XmlNoeudMatiere(racine_, "NomParDefaut", -2, "LibelleCourant", -2, -1);
    EXPECT_EQ(Ecrit(), "<Matiere N=\"" + std::to_string(ident) + "\" P=\"" + std::to_string(position) +
                           "\" L=\"MATHEMATIQUES\"/>");
    // The writer must leave the current record where it was, since callers may be in the middle of
    // walking the table.
    EXPECT_EQ(StockageNumeroRecordCourant(UniteMatieres().Table()), maths);
    // By its number, another name, an explicit label and position.
    document_ = HttpDonneesEssai::XmlCreerDocument("", "", false);
    racine_ = HttpDonneesEssai::XmlCreerRacine(*document_, "Racine");
    // The number passed is the record's number in the table, but the N written is its Ident. An
    // explicit position and label replace the computed ones.
    HttpDonneesEssai::XmlNoeudMatiere(racine_, "Sujet", 5, "Autre", maths, 1);
    EXPECT_EQ(Ecrit(), "<Sujet G=\"1\" N=\"" + std::to_string(ident) + "\" P=\"5\" L=\"Autre\"/>");
}

// The tables are empty, so -2 finds no current record and N, P and L are all left out. Values
// given outright are still written: label "Libre", G = 0 and P = 40000.
TEST_F(XmlDonneesEntites, SansEntiteNiEnregistrementCourantAucunNumero) {
    HttpDonneesEssai::XmlNoeudMatiere(racine_, "NomParDefaut", -2, "LibelleCourant", -2, -1);
    HttpDonneesEssai::XmlNoeudProfesseur(racine_, "NomParDefaut", -1, "LibelleCourant", -1, -1);
    HttpDonneesEssai::XmlNoeudService(racine_, "NomParDefaut", true, -1, "Libre", -1, 0);
    HttpDonneesEssai::XmlNoeudDevoir(racine_, "NomParDefaut", 40000, "LibelleCourant", -1, -1);
    EXPECT_EQ(Ecrit(), "<Matiere/><Professeur/><Service G=\"0\" L=\"Libre\"/><Devoir P=\"40000\"/>");
}

TEST_F(XmlDonneesEntites, ProfesseurSurMatiereAppreciationEtService) {
    ASSERT_TRUE(CreerProfesseur("DURAND", "Claire"));
    const uint32_t durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("ALBERT", "Marc"));
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), durand));
    const std::string identProf = std::to_string(ProfesseurCourant().Ident);
    const std::string positionProf = std::to_string(StockagePositionDuRecord(UniteProfesseurs().Table(), durand, 2));

    ASSERT_TRUE(CreerSurMatiere("Arts & co"));
    const uint32_t sciences = StockageNumeroRecordCourant(UniteSurMatieres().Table());
    const std::string identSur = std::to_string(SurMatiereCourante().Ident);

    Appreciation a;
    AppreciationsInitialiserEnregistrement(a);
    a.Genre = 1;
    // The trailing 07 byte is a control character that XML forbids; the expected label below ends
    // at "bien".
    a.Texte.Affecter("Tr\xE8s bien\x07");
    ASSERT_TRUE(UniteAppreciations().Creer(&a, CM_CREER_APPRECIATION));
    const std::string identApp = std::to_string(AppreciationCourante().Ident);

    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 1;
    s.Classe = 1;
    ASSERT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
    const uint32_t service = StockageNumeroRecordCourant(UniteServices().Table());
    const std::string identService = std::to_string(ServiceCourant().Ident);

    HttpDonneesEssai::XmlNoeudProfesseur(racine_, "NomParDefaut", -2, "LibelleCourant", -2, -1);
    HttpDonneesEssai::XmlNoeudSurMatiere(racine_, "NomParDefaut", -2, "LibelleCourant", sciences, -1);
    // G comes from the argument, 2, and not from the record, whose Genre is 1.
    HttpDonneesEssai::XmlNoeudAppreciation(racine_, "NomParDefaut", -1, "LibelleCourant", -2, 2);
    XmlElement liste = HttpDonneesEssai::XmlAjouterNoeud(racine_, "ListeServices", true, -1, "", -1, -1);
    HttpDonneesEssai::XmlNoeudService(liste, "NomParDefaut", false, -2, "LibelleCourant", service, -1);
    // The position -2 gives a P for the teacher but none for the other entities here, and the
    // service gets no L either despite "LibelleCourant". The è is in UTF-8 because this document
    // declares no encoding.
    EXPECT_EQ(Ecrit(), "<Professeur N=\"" + identProf + "\" P=\"" + positionProf + "\" L=\"DURAND Claire\"/>" +
                           "<SurMatiere N=\"" + identSur + "\" L=\"Arts &amp; co\"/>" +
                           "<Appreciation G=\"2\" N=\"" + identApp + "\" L=\"Tr\xC3\xA8s bien\"/>" +
                           "<ListeServices><Service N=\"" + identService + "\" A=\"false\"/></ListeServices>");

    // Comparing Node() checks that it is the very same element and not an equal copy. The search
    // takes -2 as the current service, looks only at direct children, and finds nothing for -1.
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverNoeudService(liste, "NomParDefaut", -2).Node(), HttpDonneesEssai::XmlTrouverFils(liste, "Service").Node());
    EXPECT_EQ(HttpDonneesEssai::XmlTrouverNoeudService(liste, "NomParDefaut", service).Attribute("A"), "false");
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverNoeudService(racine_, "NomParDefaut", service)) << "not under the root";
    EXPECT_FALSE(HttpDonneesEssai::XmlTrouverNoeudService(liste, "NomParDefaut", -1));
}

TEST_F(XmlDonneesEntites, AppreciationDEvolutionEcriteParSonSigne) {
    Appreciation a;
    AppreciationsInitialiserEnregistrement(a);
    a.Genre = kGenreEvolution;
    // For this kind of appreciation the Longueur field carries the evolution code instead of a
    // text length, so no text is assigned.
    a.Texte.Longueur = kEvolutionPlus;
    ASSERT_TRUE(UniteAppreciations().Creer(&a, CM_CREER_APPRECIATION));
    std::string signe;
    EvolutionEnTexte(kEvolutionPlus, signe);
    // With the number -1 there is no record to take a label from, so only G is written. The next
    // call uses the current record and adds its Ident and its sign.
    HttpDonneesEssai::XmlNoeudAppreciation(racine_, "Evolution", -1, "LibelleCourant", -1, kEvolutionPlus);
    HttpDonneesEssai::XmlNoeudAppreciation(racine_, "Evolution", -1, "LibelleCourant", -2, kEvolutionPlus);
    const std::string ident = std::to_string(AppreciationCourante().Ident);
    EXPECT_EQ(Ecrit(), "<Evolution G=\"" + std::to_string(kEvolutionPlus) + "\"/><Evolution G=\"" +
                           std::to_string(kEvolutionPlus) + "\" N=\"" + ident + "\" L=\"" + signe + "\"/>");
}

} // namespace
} // namespace tvl
