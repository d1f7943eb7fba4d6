// The letter merge over a small catalogue of our own: tokens replaced once each, as plain text in
// the token's format, blocks expanded kind by kind, hostile values kept as typed in the RTF and the
// mail's HTML, the pages painted with letterhead and frame, and a merged letter printed to PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "basefile/EnteteBase.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/mail/CourrierHtml.h"
#include "objectdb/Traduction.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/CanvasDestination.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/device/VyxPrinter.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

// Tokens are written between guillemets, U+00AB and U+00BB. Building them from code points keeps
// the tests independent of the encoding of this source; J("Nom") gives «Nom».
const QString kG = QString(QChar(0xAB)), kD = QString(QChar(0xBB));
QString J(const QString& nom) { return kG + nom + kD; }

// Entry 0 «Nom», 1 «Prénom», 2 «Titre» (no value); block field 0 «DebutAbsence», 1 «Motif».
const std::vector<QString> kJetons = {J("Nom"), J(QString::fromUtf8("Prénom")), J("Titre")};
// The position in this list is the champ index handed to the value callback of the blocks: 0 asks
// Elements for an element's date, 1 for its motive.
const std::vector<QString> kChamps = {J("DebutAbsence"), J("Motif")};

// The keys are positions in kJetons. Fusionner reads the map with at(), which throws on a missing
// key, so an entry without value needs its own empty string, as entry 2 has.
std::map<int, QString> Valeurs(const QString& nom) { return {{0, nom}, {1, "Jean"}, {2, ""}}; }

// Runs the token replacement alone, without blocks, on a fresh document. The result is read back
// as plain text, where each paragraph break is one \n; the count of replacements goes out through
// remplaces when the caller gives a pointer.
QString Fusionner(const QString& texte, const std::map<int, QString>& valeurs, int* remplaces = nullptr) {
    QTextDocument d;
    d.setPlainText(texte);
    const int n = RemplacerJetonsDocument(d, kJetons, [&](int i) { return valeurs.at(i); });
    if (remplaces) *remplaces = n;
    return d.toPlainText();
}

// The count covers the tokens found in the letter, not those a value brings in: «Nom» et «Nom»
// with the value «Nom» counts 2 and leaves the text as it was. For line ends, "a\r\n\r\nb\rc"
// holds two CR LF pairs and one lone CR, so three breaks, and "a\n\rb\n\r" holds two.
TEST(FusionCourrier, ChaqueJetonRemplaceUneFoisParSaValeurTelleQuelle) {
    struct Cas {
        QString texte, nom, attendu;
        int remplaces;
    } cas[] = {
        {"Cher " + J("Nom") + ", " + J("Nom") + ".", "DUPONT", "Cher DUPONT, DUPONT.", 2},
        {J(QString::fromUtf8("Prénom")) + " " + J("Nom"), "DUPONT", "Jean DUPONT", 2},
        // a space before the closing guillemet, a name of no entry: as typed
        {kG + "Nom " + kD, "DUPONT", kG + "Nom " + kD, 0},
        {J("Inconnu") + J("nom"), "DUPONT", J("Inconnu") + J("nom"), 0},
        // the innermost opening holds the token
        {kG + J("Nom"), "DUPONT", kG + "DUPONT", 1},
        // an entry without value leaves nothing
        {"a" + J("Titre") + "b", "X", "ab", 1},
        // a value holding its own token, or another one, is text: read once, never again
        {J("Nom") + " et " + J("Nom"), J("Nom"), J("Nom") + " et " + J("Nom"), 2},
        {J("Nom") + J(QString::fromUtf8("Prénom")), J(QString::fromUtf8("Prénom")), J(QString::fromUtf8("Prénom")) + "Jean", 2},
        {J("Nom"), "{\\field{\\*\\fldinst HYPERLINK x}}", "{\\field{\\*\\fldinst HYPERLINK x}}", 1},
        {J("Nom"), "<img src=\"http://x/y.png\">", "<img src=\"http://x/y.png\">", 1},
        {J("Nom"), "a\nb", "a\nb", 1},
        // one line break per line, whichever pair ends it: the missed subjects' lines end LF CR
        {J("Nom") + ".", "a\n\rb\n\r", "a\nb\n.", 1},
        {J("Nom") + ".", "a\r\n\r\nb\rc", "a\n\nb\nc.", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + " / " + c.nom.toStdString());
        // Starting at -1 keeps the rows that expect 0 meaningful: a count never written would fail
        // them.
        int n = -1;
        EXPECT_EQ(Fusionner(c.texte, Valeurs(c.nom), &n), c.attendu);
        EXPECT_EQ(n, c.remplaces);
    }
}

// The three runs have different formats, so the test sees both that the value takes over the bold
// 14 point of its token and that this format does not spread to the text after it.
TEST(FusionCourrier, LaValeurPrendLeFormatDuJeton) {
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText("Bonjour ");
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    gras.setFontPointSize(14);
    c.insertText(J("Nom"), gras);
    c.insertText(" !", QTextCharFormat());
    // The replacement looks like HTML on purpose: the tags must come out as characters and the
    // bold must come from the token.
    RemplacerJetonsDocument(d, kJetons, [](int) { return QStringLiteral("<b>DUPONT</b>"); });
    ASSERT_EQ(d.toPlainText(), "Bonjour <b>DUPONT</b> !");
    QTextCursor l(&d);
    // charFormat() describes the character before the cursor. "Bonjour " takes positions 0 to 7,
    // so position 10 reads the character at index 9, the b of the inserted "<b>".
    l.setPosition(10);
    EXPECT_EQ(l.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(l.charFormat().fontPointSize(), 14);
    // " !" starts at 21, after 8 characters of greeting and 13 of value; two further on, the
    // cursor stands at 23 and reads the format of the exclamation mark.
    l.setPosition(d.toPlainText().indexOf(" !") + 2);
    EXPECT_NE(l.charFormat().fontWeight(), QFont::Bold);
}

// A fake merge context: the elements of each kind, and the calls made in their order.
struct Elements {
    // The default argument lets Elements{} stand for a pupil with nothing to report: every
    // positioning then fails.
    Elements(std::map<int, std::vector<QString>> d = {}) : debuts(std::move(d)) {}
    std::map<int, std::vector<QString>> debuts;  // kind -> the "DebutAbsence" of each element
    std::vector<std::pair<int, int>> appels;     // (kind, n) of positionings that found an element
    // The n of the last successful positioning, kept so that Valeur can check it is asked about
    // that same element.
    int courant = 0;
    // Plays the part of the database: n counts from 1, and the refusal past the last element, or
    // for a kind with no list, is what tells the expansion to stop copying the block. With two
    // elements, n = 1 and 2 succeed and n = 3 returns false. Refused calls are left out of appels.
    bool Positionner(int n, int genre) {
        auto it = debuts.find(genre);
        if (it == debuts.end() || n > static_cast<int>(it->second.size())) return false;
        appels.push_back({genre, n});
        courant = n;
        return true;
    }
    // The expectation fixes the order of calls: an element must be positioned before its fields
    // are read. Element n sits at index n - 1. debuts.at() throws on a kind without a list, which
    // a successful positioning rules out.
    QString Valeur(int champ, int n, int genre) const {
        EXPECT_EQ(n, courant);
        return champ == 0 ? debuts.at(genre)[size_t(n - 1)] : QStringLiteral("motif");
    }
};

// What one expansion gives back: whether it ran to the end, the final text, and the positionings
// in the order they were made.
struct Developpe {
    bool complet;
    QString texte;
    std::vector<std::pair<int, int>> appels;
};

// Merges as a letter is merged here, the entries first and the blocks after, so that a marker
// brought in by a name is already in the document when blocks are looked for. Elements comes by
// value: each call records into its own copy, and a table row or a shared constant can be used
// again with an empty appels.
Developpe Developper(const QString& texte, Elements e, const QString& nom = "DUPONT") {
    QTextDocument d;
    d.setPlainText(texte);
    // The lambda returns a QString by value, so the text is copied out before the temporary map is
    // destroyed.
    RemplacerJetonsDocument(d, kJetons, [&](int i) { return Valeurs(nom).at(i); });
    // The value callback receives the field and the element number but no kind. The positioning
    // callback notes the kind here, which works because it runs before the values of that element
    // are read.
    int genreCourant = 0;
    const bool ok = DevelopperBlocsDocument(
        d, kChamps,
        [&](int n, int genre) {
            genreCourant = genre;
            return e.Positionner(n, genre);
        },
        [&](int champ, int n) { return e.Valeur(champ, n, genreCourant); });
    return {ok, d.toPlainText(), e.appels};
}

// Each copy of a block ends with a line break of its own. In the first row, three absences give
// three lines, and the \n already typed after the closing marker adds the empty line before "Fin".
// A block that is malformed returns false and leaves the text untouched: in the fourth row the
// kind 1 block stays too, although it is well formed and has an element.
TEST(FusionCourrier, BlocsDeveloppesGenreParGenre) {
    const QString abs = QString(QChar(0xA7)) + "*", absF = "*" + QString(QChar(0xA7));
    const QString ret = MarqueurOuvertureBloc(1), retF = MarqueurFermetureBloc(1);
    ASSERT_EQ(MarqueurOuvertureBloc(0), abs);
    ASSERT_EQ(MarqueurFermetureBloc(0), absF);
    const Elements trois{{{0, {"lundi", "mardi", "jeudi"}}}};
    struct Cas {
        const char* nom;
        QString texte;
        Elements elements;
        bool complet;
        QString attendu;
    } cas[] = {
        {"le nom deux fois et trois absences", J("Nom") + " " + J("Nom") + "\n" + abs + "Le " + J("DebutAbsence") + absF + "\nFin", trois,
         true, "DUPONT DUPONT\nLe lundi\nLe mardi\nLe jeudi\n\nFin"},
        {"un champ principal dans le bloc, le même dans chaque copie", abs + J("Nom") + ":" + J("DebutAbsence") + absF, trois, true,
         "DUPONT:lundi\nDUPONT:mardi\nDUPONT:jeudi\n"},
        {"un bloc sans élément disparaît", "A " + abs + "x " + J("DebutAbsence") + absF + " B", Elements{}, true, "A  B"},
        {"sans marqueur de fin, le texte reste et aucun bloc suivant n'est développé",
         "A " + abs + "x " + J("DebutAbsence") + " " + ret + "y" + retF, Elements{{{0, {"lundi"}}, {1, {"8h05"}}}}, false,
         "A " + abs + "x " + J("DebutAbsence") + " " + ret + "y" + retF},
        {"un bloc qui tient une ouverture de son genre s'arrête", abs + "a" + abs + "b" + absF + "c" + absF, trois, false,
         abs + "a" + abs + "b" + absF + "c" + absF},
        {"un jeton de bloc hors de tout bloc reste", J("DebutAbsence"), trois, true, J("DebutAbsence")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Developpe r = Developper(c.texte, c.elements);
        EXPECT_EQ(r.complet, c.complet);
        EXPECT_EQ(r.texte, c.attendu);
    }
}

// The letter holds kinds 7, 1, 0, 1 in that order, but the calls run by rising kind: 0 twice, then
// 1 for each of its two blocks, then 7. The second kind 1 block starts again at element 1, hence
// the repeated {1, 1}. Each result still lands where its block stood, so the text keeps the order
// of the letter.
TEST(FusionCourrier, ToutesLesAbsencesAvantLesRetardsChaqueBlocRetrouveDepuisLeDebut) {
    const QString r = MarqueurOuvertureBloc(1) + "R" + J("DebutAbsence") + MarqueurFermetureBloc(1);
    const QString a = MarqueurOuvertureBloc(0) + "A" + J("DebutAbsence") + MarqueurFermetureBloc(0);
    const QString s = MarqueurOuvertureBloc(7) + "S" + J("DebutAbsence") + MarqueurFermetureBloc(7);
    const Developpe d = Developper(s + r + a + r, Elements{{{0, {"1", "2"}}, {1, {"x"}}, {7, {"z"}}}});
    EXPECT_TRUE(d.complet);
    EXPECT_EQ(d.texte, "Sz\nRx\nA1\nA2\nRx\n");
    const std::vector<std::pair<int, int>> attendus = {{0, 1}, {0, 2}, {1, 1}, {1, 1}, {7, 1}};
    EXPECT_EQ(d.appels, attendus);
}

// Two ways for a value to be taken for a block. The name puts an opening marker ahead of the real
// block; read as an opening, it would meet a second opening and stop the expansion. The first
// motive is a whole block; expanded in its turn, it would insert itself again without end.
TEST(FusionCourrier, UnMarqueurVenuDUneValeurNOuvreAucunBloc) {
    const QString bloc = MarqueurOuvertureBloc(0) + J("DebutAbsence") + MarqueurFermetureBloc(0);
    // a motive typed as a block, a guardian named as one: both printed as typed, the loop ends
    const Developpe d = Developper(J("Nom") + "|" + bloc, Elements{{{0, {bloc, "x"}}}}, MarqueurOuvertureBloc(0) + "q");
    EXPECT_TRUE(d.complet);
    EXPECT_EQ(d.texte, MarqueurOuvertureBloc(0) + "q|" + bloc + "\nx\n");
}

// The text is laid out as ab at 0 and 1, the opening at 2 and 3, "Le x" from 4 to 7, the closing
// at 8 and 9, cd at 10 and 11. The block found runs from the first character of the opening to the
// last of the closing, so 2 to 9. A caret touching either marker from inside, at 4 or 8, counts as
// within.
TEST(FusionCourrier, LeBlocAutourDuCurseur) {
    QTextDocument d;
    const QString o = MarqueurOuvertureBloc(0), f = MarqueurFermetureBloc(0);
    d.setPlainText("ab" + o + "Le x" + f + "cd");  // o at 2, f at 8..9
    struct Cas {
        int caret;
        bool trouve;
        int debut, fin;
    } cas[] = {{5, true, 2, 9}, {4, true, 2, 9}, {8, true, 2, 9}, {1, false, 0, 0}, {11, false, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.caret);
        QTextCursor k(&d);
        k.setPosition(c.caret);
        int debut = -1, fin = -1;
        // The end comes before the start among the output arguments; swapping them would still
        // compile, both being int.
        EXPECT_EQ(TrouverBlocAutourDuCurseur(k, o, f, fin, debut), c.trouve);
        // The search works from the caller's cursor but must leave it in place, otherwise the
        // user's caret would jump.
        EXPECT_EQ(k.position(), c.caret);
        if (c.trouve) {
            EXPECT_EQ(debut, c.debut);
            EXPECT_EQ(fin, c.fin);
        }
    }
}

// The resolution matters as soon as pixels are on one side: 1440 twips are one inch, so 96 pixels
// at 96 dpi, while 1 cm gives 10 mm whatever it is. A resolution of 0 gives 0, even from pixels to
// pixels.
TEST(FusionCourrier, UneSeuleRoutinePourLesUnites) {
    using U = UniteLongueur;
    struct Cas {
        double valeur;
        U de, vers;
        double resolution;
        double attendu;
    } cas[] = {
        {10.9, U::Centimetres, U::Twips, 96, 6179.5261}, {1440, U::Twips, U::Pixels, 96, 96}, {15, U::Twips, U::Pixels, 96, 1},
        {25.4, U::Millimetres, U::Pixels, 600, 600},     {1, U::Centimetres, U::Millimetres, 96, 10},
        {96, U::Pixels, U::Twips, 96, 1440},             {3, U::Pixels, U::Pixels, 0, 0},
    };
    for (const Cas& c : cas) EXPECT_NEAR(ConvertirLongueur(c.valeur, c.de, c.vers, c.resolution), c.attendu, 0.01) << c.valeur;
    // Whole pixels are rounded to the nearest: 109 mm at 96 dpi is 411.97 and gives 412, 44 mm at
    // 600 dpi is 1039.37 and gives 1039.
    EXPECT_EQ(PixelsDeMillimetres(109, 96), 412);
    EXPECT_EQ(PixelsDeMillimetres(44, 600), 1039);
}

// A letter with hostile values merged by the engine, as a launch would.
struct LettreHostile {
    // Declared before lettre, whose initializer takes its address: members are built in this order
    // and destroyed in the reverse one, so the document outlives the letter.
    QTextDocument document;
    TTvlCourrier lettre{&document};
    static inline const QString kRtf = "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://x/p.png\"}}";
    static inline const QString kHtml = "<img src=\"http://x/p.png\">";
    LettreHostile() {
        document.setPlainText("Madame " + J("Nom") + ",\n" + J(QString::fromUtf8("Prénom")) + " / " + J("Titre") + "\nSalutations.");
        // The third value is itself the token of entry 0. It must remain as «Nom» in the merged
        // letter, and the later tests look for it in the mail and in the PDF.
        const std::map<int, QString> v = {{0, kRtf}, {1, kHtml}, {2, J("Nom")}};
        RemplacerJetonsDocument(document, kJetons, [&](int i) { return v.at(i); });
        const QString attendu = "Madame " + kRtf + ",\n" + kHtml + " / " + J("Nom") + "\nSalutations.";
        // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor
        // does not allow.
        EXPECT_EQ(document.toPlainText(), attendu);
    }
};

// One merged letter goes through both outputs: the stream, written and read back into a second
// document, then the mail's HTML. In each, the values have to arrive as characters and not as
// markup.
TEST(FusionCourrier, ValeursHostilesTellesQuellesDansLeFluxEtLeCourriel) {
    LettreHostile h;
    h.lettre.Entete.LibelleLettreType = "Absences";
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    ASSERT_TRUE(h.lettre.SauverDansFlux(flux));
    const QByteArray octets = flux.data();
    // the RTF escapes the braces and backslashes: the value is text, not a field
    EXPECT_TRUE(octets.contains("\\{\\\\field")) << octets.toStdString();
    EXPECT_FALSE(octets.contains("{\\field"));
    QTextDocument relu;
    TTvlCourrier autre(&relu);
    // The buffer is not rewound between the two calls; the load has to find the letter that was
    // just saved into it.
    ASSERT_TRUE(autre.ChargerDepuisFlux(flux));
    EXPECT_EQ(relu.toPlainText(), h.document.toPlainText());
    EXPECT_EQ(autre.Entete.LibelleLettreType, "Absences");
    // Loading fills the document, which must not count as an edit by the user.
    EXPECT_FALSE(autre.EstModifie());

    TCourrierHtml courriel;
    // A line left from earlier use: the size of 1 checked below shows that the body replaces it
    // and is not appended.
    courriel.Lignes = {"avant"};
    h.lettre.RemplirCourriel(courriel, 10);
    EXPECT_EQ(courriel.Sujet, "Email TAVELIN");
    ASSERT_EQ(courriel.Lignes.size(), 1u);
    const std::string& html = courriel.Lignes[0];
    EXPECT_NE(html.find("&lt;img src=&quot;http://x/p.png&quot;&gt;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<img"), std::string::npos) << html;
    EXPECT_NE(html.find("{\\field{\\*\\fldinst INCLUDEPICTURE"), std::string::npos);
    // The guillemets are expected as single bytes, AB and BB, not as the two-byte sequences of
    // UTF-8.
    EXPECT_NE(html.find("\xAB" "Nom\xBB"), std::string::npos);

    // nor a font's name read from a template file, with both quotes in it
    QTextCursor c(&h.document);
    c.select(QTextCursor::Document);
    QTextCharFormat police;
    police.setFontFamilies({QStringLiteral("Arial'\"><img src=\"http://x/f.png\">")});
    // Merging changes the family and leaves the text and the other properties, so the same letter
    // is sent again with this one difference.
    c.mergeCharFormat(police);
    h.lettre.RemplirCourriel(courriel, 10);
    // The family has to be written at all, or the absence of "<img" on the next line would prove
    // nothing.
    EXPECT_NE(courriel.Lignes[0].find("font-family:"), std::string::npos) << courriel.Lignes[0];
    EXPECT_EQ(courriel.Lignes[0].find("<img"), std::string::npos) << courriel.Lignes[0];
}

// Three endings of the stream functions: a letter without a document still loads, a stream cut
// after 100 bytes is refused, and a save into a buffer that was never opened reports failure. The
// text "garde" shows that the refused load did not empty the document it was meant for.
TEST(FusionCourrier, FluxRefusesEtFluxSansEditeur) {
    LettreHostile h;
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    ASSERT_TRUE(h.lettre.SauverDansFlux(flux));
    // without an editor only the header is read
    TTvlCourrier seul;
    EXPECT_TRUE(seul.ChargerDepuisFlux(flux));
    QBuffer court;
    court.setData(flux.data().left(100));
    court.open(QIODevice::ReadOnly);
    QTextDocument d;
    d.setPlainText("garde");
    TTvlCourrier lettre(&d);
    EXPECT_FALSE(lettre.ChargerDepuisFlux(court));
    QBuffer fermeture;
    EXPECT_FALSE(lettre.SauverDansFlux(fermeture));
    EXPECT_EQ(d.toPlainText(), "garde");
}

class CourrielEleve : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(CreerClasse("3A"));
        // The class comes first because the pupil is attached to the number of the current class,
        // the one just created. The subject test selects no pupil itself and expects the name
        // given here.
        ASSERT_TRUE(CreerEleve("DUPONT", "Jean", NumeroCourant(UniteClasses()), 40000));
    }
    void TearDown() override { essai::RendreBase(); }
};

// Categories 0 and 2 share the lateness subject, and 3 and 8 share the one for punishments; 1, 9
// and 19 each have their own. The wording is looked up by key so that the test does not depend on
// the language.
TEST_F(CourrielEleve, SujetDuCourrielParCategorie) {
    QTextDocument d;
    d.setPlainText("x");
    TTvlCourrier lettre(&d);
    const std::pair<uint8_t, const char*> cas[] = {
        {0, "EcnPageCourrierRetardDe"},   {2, "EcnPageCourrierRetardDe"},   {1, "EcnPageCourrierAbsenceDe"},
        {3, "EcnPageCourrierPunitionDe"}, {8, "EcnPageCourrierPunitionDe"}, {9, "EcnPageCourrierSanctionDe"},
        {19, "EcnPageCourrierAbsenceRepasDe"},
    };
    for (const auto& [categorie, cle] : cas) {
        TCourrierHtml courriel;
        lettre.RemplirCourriel(courriel, categorie);
        EXPECT_EQ(courriel.Sujet, TraduireCle(cle) + " Jean DUPONT") << int(categorie);
        // Were a key returned untranslated, both sides of the comparison above would hold it and
        // agree; this line catches that.
        EXPECT_NE(TraduireCle(cle), cle);
    }
    TTvlCourrier sansEditeur;
    TCourrierHtml courriel;
    // Category 1 has a subject, as the table shows, yet without a document the mail is left as it
    // came, with no subject and no lines.
    sansEditeur.RemplirCourriel(courriel, 1);
    EXPECT_TRUE(courriel.Sujet.empty());
    EXPECT_TRUE(courriel.Lignes.empty());
}

TEST(FusionCourrier, LettreDeMaitreDeStageSansBlocDeSanctions) {
    QTextDocument d;
    d.setPlainText("Avant " + MarqueurOuvertureBloc(7) + "Sanction " + J("DebutAbsence") + MarqueurFermetureBloc(7) + " apres");
    TTvlCourrier lettre(&d);
    // With a default context and the second argument true, the kind 7 block is taken out whole,
    // markers included. The call still returns true, and the spaces typed on either side both
    // remain.
    EXPECT_TRUE(lettre.DevelopperBlocs(TContexteFusion{}, true));
    EXPECT_EQ(d.toPlainText(), "Avant  apres");
}

TEST(FusionCourrier, RaccourcisEtAidesDEdition) {
    QTextDocument d;
    d.setPlainText("Votre NumeroCourrier");
    d.setModified(false);
    TTvlCourrier lettre(&d);
    EXPECT_TRUE(lettre.ContientNumeroCourrier());
    EXPECT_FALSE(lettre.EstModifie());
    QTextCursor c(&d);
    c.setPosition(0);
    // Selects the first five characters, "Votre", which the shortcuts below format.
    c.setPosition(5, QTextCursor::KeepAnchor);
    struct Cas {
        char lettre;
        bool consomme;
    } cas[] = {{'G', true}, {'I', true}, {'U', true}, {'G', true}, {'A', false}};
    for (const Cas& k : cas) {
        int touche = k.lettre - 64;
        lettre.TraiterRaccourci(touche, c);
        EXPECT_EQ(touche == 0, k.consomme) << k.lettre;
    }
    QTextCursor l(&d);
    l.setPosition(3);
    // bold twice is bold no more; italic and underline once
    EXPECT_NE(l.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(l.charFormat().fontItalic());
    EXPECT_TRUE(l.charFormat().fontUnderline());
    EXPECT_TRUE(lettre.EstModifie());
    int sansCurseur = 'G' - 64;
    lettre.TraiterRaccourci(sansCurseur);
    // Without a cursor there is nothing to format, so the key stays at 7, not consumed.
    EXPECT_EQ(sansCurseur, 'G' - 64);
    TTvlCourrier vide;
    EXPECT_FALSE(vide.ContientNumeroCourrier());
}

// The test looks for the word NumeroCourrier anywhere in the text, with or without guillemets, so
// a letter that merely mentions it counts as numbered.
TEST(FusionCourrier, LettreNumeroteeParLeNomDuChamp) {
    const std::pair<QString, bool> cas[] = {
        {"Lettre " + J("NumeroCourrier"), true},
        {"NumeroCourrier en clair", true},
        // the guardians' field is written with spaces; the case counts
        {J("Numero du courrier"), false},
        {"numerocourrier", false},
    };
    for (const auto& [texte, numerote] : cas) {
        QTextDocument d;
        d.setPlainText(texte);
        EXPECT_EQ(TTvlCourrier(&d).ContientNumeroCourrier(), numerote) << texte.toStdString();
    }
}

// The letterhead belongs to the parameters of the current base, shared by the whole test program.
// SetUp keeps the former block and TearDown puts it back, so that later tests do not inherit this
// one.
class PagesCourrier : public ::testing::Test {
protected:
    void SetUp() override {
        avant_ = ParametresBaseCourante().ParametresEtablissement;
        TEnTeteEtablissement e;
        e.FixerAfficherTexte(true);
        e.FixerAfficherCadre(true);
        e.FixerNomPolice1("Arial");
        e.FixerNomPolice2("Arial");
        e.FixerLigne(0, "COLLEGE DES ESSAIS");
        e.FixerLigne(1, "1 rue de la Gare");
        // All five lines get a size, though two have text.
        for (int i = 0; i < 5; ++i) e.FixerTaille(i, 9);
        ParametresBaseCourante().ParametresEtablissement = e.Octets;
    }
    void TearDown() override { ParametresBaseCourante().ParametresEtablissement = avant_; }
    BlocEnTete avant_{};
};

TEST_F(PagesCourrier, UnePageAvecEnTeteEtCadreVueALEcran) {
    QTextDocument d;
    // the first lines empty: no text where the letterhead goes
    QString texte(8, '\n');
    // Eighty lines after the eight empty ones are more than a page holds, which gives the second
    // page needed below.
    for (int i = 0; i < 80; ++i) texte += "Ligne " + QString::number(i) + " de la lettre.\n";
    d.setPlainText(texte);
    // a picture of the letter goes to the pages with it
    QImage rouge(40, 40, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    rouge.save(&tampon, "PNG");
    QTextCursor c(&d);
    // At the end of the text, the picture falls on the last page, where its pixels are counted.
    c.movePosition(QTextCursor::End);
    ASSERT_TRUE(rtf::InsererImage(c, png));
    TTvlCourrier lettre(&d);
    lettre.ModifierEnteteEtablissement(true);
    lettre.ModifierCadreAdresse(true);
    const TPagesCourrier pages(lettre);
    EXPECT_GE(pages.NombrePages(), 2);
    // An A4 sheet at 96 dpi, 794 by 1123 pixels, so that millimetres convert to pixels of this
    // image at the same resolution.
    QImage image(PixelsDeMillimetres(210, 96), PixelsDeMillimetres(297, 96), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved and read.
        QPainter p(&image);
        pages.Peindre(p, 0, 96, 96, false);
    }
    image.save(essai::DossierArtefacts() + "/lettre-entete-cadre.png");
    auto gris = [&](int x, int y) { return image.pixelColor(x, y); };
    // the frame's dashed silver top side, 109 mm from the left and 44 mm from the top
    int argent = 0;
    for (int x = PixelsDeMillimetres(109, 96); x < PixelsDeMillimetres(187, 96); ++x)
        argent += gris(x, PixelsDeMillimetres(44, 96)) == QColor(192, 192, 192);
    // The side checked is 295 pixels long, from 412 to 706. It is dashed, so a good part of it
    // stays white and the threshold sits well under the full length.
    EXPECT_GT(argent, 100);
    // the letterhead's ink within its box, none above it
    int encre = 0, dehors = 0;
    // The scan stops at 41 mm down and 85 mm across, short of the frame, which starts at 109 mm
    // across and 44 mm down. Dark pixels from 19 mm down and 18 mm across count as letterhead, the
    // others as ink out of place.
    for (int y = 0; y < PixelsDeMillimetres(41, 96); ++y)
        for (int x = 0; x < PixelsDeMillimetres(85, 96); ++x) {
            const bool noir = qGray(image.pixel(x, y)) < 100;
            if (y >= PixelsDeMillimetres(19, 96) && x >= PixelsDeMillimetres(18, 96)) encre += noir;
            else dehors += noir;
        }
    EXPECT_GT(encre, 50);
    EXPECT_EQ(dehors, 0);
    QImage derniere(image.size(), QImage::Format_RGB32);
    derniere.fill(Qt::white);
    {
        QPainter p(&derniere);
        pages.Peindre(p, pages.NombrePages() - 1, 96, 96, false);
    }
    int rouges = 0;
    for (int y = 0; y < derniere.height(); ++y)
        for (int x = 0; x < derniere.width(); ++x) rouges += derniere.pixelColor(x, y) == QColor(Qt::red);
    // 40 by 40 pixels of exact red: the picture is drawn once, at its own size, without scaling
    // that would blend its edges.
    EXPECT_EQ(rouges, 1600);
    // printed, the frame is not drawn; page 1 has neither
    QImage seconde(image.size(), QImage::Format_RGB32);
    seconde.fill(Qt::white);
    {
        QPainter p(&seconde);
        pages.Peindre(p, 1, 96, 96, false);
    }
    EXPECT_NE(seconde.pixelColor(PixelsDeMillimetres(120, 96), PixelsDeMillimetres(44, 96)), QColor(192, 192, 192));
}

TEST_F(PagesCourrier, LettreFusionneeImprimeeEnPdfSansImprimante) {
    // Replaces the list of printers by an empty one with no default, so the outcome does not
    // depend on the machine running the tests.
    test::ImprimantesEssai imprimantes({}, "");
    LettreHostile h;
    h.lettre.ModifierEnteteEtablissement(true);
    h.lettre.ModifierCadreAdresse(true);
    // no printer and no PDF file: refused with its reason, the printer and the destination as they were
    const bool surImprimante = DestinationDessin().SurImprimante();
    EXPECT_FALSE(h.lettre.Imprimer());
    EXPECT_FALSE(h.lettre.DerniereErreur().empty());
    EXPECT_FALSE(VyxPrinter().Printing());
    EXPECT_EQ(DestinationDessin().SurImprimante(), surImprimante);
    const std::string fichier = test::DossierArtefacts() + "/lettre-fusionnee.pdf";
    // A file left by an earlier run would otherwise let the checks below pass without anything
    // being printed.
    QFile::remove(QString::fromStdString(fichier));
    VyxPrinter().DefinirFichierPdf(fichier);
    const bool imprime = h.lettre.Imprimer();
    // Cleared before the assertion, which leaves the test on failure: the shared printer would
    // otherwise keep writing to this file in later tests.
    VyxPrinter().DefinirFichierPdf("");
    ASSERT_TRUE(imprime) << h.lettre.DerniereErreur();
    QString lu = QString::fromStdString(test::Poppler("pdftotext", {"-layout", QString::fromStdString(fichier), "-"}));
    // the PDF's fonts join f and i, f and l
    lu.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    const std::string texte = lu.toStdString();
    EXPECT_NE(texte.find("COLLEGE DES ESSAIS"), std::string::npos) << texte;
    for (const QString& v : {LettreHostile::kRtf, LettreHostile::kHtml, J("Nom")})
        EXPECT_NE(texte.find(v.toStdString()), std::string::npos) << v.toStdString() << "\n" << texte;
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(fichier)});
    // 595 by 842 points is A4 at 72 points to the inch: 210 mm is 595.3 points and 297 mm is
    // 841.9.
    EXPECT_EQ(test::ChampPdfinfo(info, "Page size"), "595 x 842 pts (A4)") << info;
    // the first line, typed where the letterhead's box lies, is seen over it
    const QString png = QString::fromStdString(test::DossierArtefacts() + "/lettre-fusionnee");
    // Rendering at 96 dpi matches the resolution passed to PixelsDeMillimetres below, and
    // -singlefile keeps the page number out of the name, so the result is the given path plus
    // ".png".
    test::Poppler("pdftoppm", {"-r", "96", "-png", "-singlefile", QString::fromStdString(fichier), png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    int encre = 0;
    for (int y = PixelsDeMillimetres(26, 96); y < PixelsDeMillimetres(30, 96); ++y)
        for (int x = PixelsDeMillimetres(33, 96); x < PixelsDeMillimetres(84, 96); ++x) encre += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(encre, 30);
}

} // namespace
} // namespace tvl
