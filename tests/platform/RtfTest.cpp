// The RTF reader and writer over Qt's text document: each control word the reader understands,
// what it leaves out, what it refuses, and the round trip of what it reads.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <string>

#include "platform/rtf/Rtf.h"

using namespace tvl::rtf;

namespace {

// The point size follows the family names without a space and each attribute adds its mark in a
// fixed order, so a run can be expected as one literal: Arial, 12 points, bold and red gives
// Arial12 b cf#ff0000. An attribute that is not set leaves no mark, which lets an expected string
// closed by a brace prove that nothing else was set.
QString DecrireCaractereRtf(const QTextCharFormat& f) {
    QString s = f.fontFamilies().toStringList().join('/') + QString::number(f.fontPointSize());
    // Medium is 500, so DemiBold and heavier count as bold; a format without a weight reports
    // Normal and gets no mark.
    if (f.fontWeight() > QFont::Medium) s += " b";
    if (f.fontItalic()) s += " i";
    if (f.fontUnderline()) s += " u";
    if (f.fontStrikeOut()) s += " s";
    // A colour is printed only when its property is present, since the brush alone would not tell
    // a colour that was set from a default one. \cf7, past the end of the test colour table, must
    // leave a bare Arial12.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) s += " cf" + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush)) s += " bg" + f.background().color().name();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) s += " sup";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) s += " sub";
    if (f.isAnchor()) s += " lien";
    return s;
}

// Gives the block format, then in square brackets the character format of the block itself, then
// its runs. The bracket matters for an empty paragraph, which has no run to show its font.
QString DecrireBlocRtf(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    // Margins are in pixels. The alignment is Qt's flag: 1 left, 2 right, 4 centred, 8 justified.
    // The line height comes with its type: 0 single, 1 proportional, 2 fixed, 3 minimum.
    QString s = QString("P a%1 l%2 r%3 fi%4 sb%5 sa%6 lh%7/%8")
                    .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                    .arg(f.leftMargin())
                    .arg(f.rightMargin())
                    .arg(f.textIndent())
                    .arg(f.topMargin())
                    .arg(f.bottomMargin())
                    .arg(f.lineHeight())
                    .arg(f.lineHeightType());
    // The number after the colon is Qt's tab type: 0 left, 1 right, 2 centre, 3 decimal.
    for (const QTextOption::Tab& t : f.tabPositions()) s += QString(" tab%1:%2").arg(t.position).arg(int(t.type));
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) s += " saut";
    s += " [" + DecrireCaractereRtf(b.charFormat()) + "]";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment m = it.fragment();
        // An image is a fragment too, with U+FFFC as its text, so it is recognised by its format
        // before the text branch can print that character.
        if (m.charFormat().isImageFormat()) {
            const QTextImageFormat fi = m.charFormat().toImageFormat();
            s += QString(" <image %1 %2x%3>").arg(fi.name()).arg(fi.width()).arg(fi.height());
        } else {
            s += " \u00AB" + m.text() + "\u00BB{" + DecrireCaractereRtf(m.charFormat()) + "}";
        }
    }
    return s;
}

// Every block, table and cell of a document, with the formats the reader sets.
QString DecrireRtf(const QTextDocument& d) {
    QString s;
    // The page belongs to no block or frame, so it is asked for apart. Having it in the
    // description makes a lost margin fail the round trip as well.
    const PageRtf p = LirePage(d);
    s += QString("page %1x%2 %3 %4 %5 %6 police %7 tab %8\n")
             .arg(p.Largeur).arg(p.Hauteur).arg(p.MargeGauche).arg(p.MargeDroite).arg(p.MargeHaut).arg(p.MargeBas)
             .arg(d.defaultFont().families().join('/')).arg(d.defaultTextOption().tabStopDistance());
    // The iterator gives either a child frame or a block. A table stands in this list once, as a
    // frame, and its paragraphs are reached through its cells; a child frame of another kind is
    // passed over.
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            const QTextTableFormat ft = t->format();
            s += QString("T %1x%2 pad%3 g%4 a%5 w").arg(t->rows()).arg(t->columns()).arg(ft.cellPadding()).arg(ft.leftMargin())
                     .arg(int(ft.alignment()));
            // rawValue() is the number without its length type. A cell that ends at \cellx1500 has
            // 1500 / 15 = 100 here.
            for (const QTextLength& l : ft.columnWidthConstraints()) s += QString(" %1").arg(l.rawValue());
            s += "\n";
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cell = t->cellAt(r, c);
                    // cellAt() returns the same merged cell for each grid place it covers. Only
                    // its top left place is described, otherwise a 1x2 cell would appear twice.
                    if (cell.row() != r || cell.column() != c) continue;
                    const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                    // Each arg() fills the lowest marker left, so the calls must stay in the order
                    // of the numbers. A border reads width/style/colour, with style 1 dotted, 2
                    // dashed, 3 solid and 4 double. The dash after fond stands for no background,
                    // and v3 and v5 are middle and bottom.
                    s += QString(" C%1,%2 %3x%4 bt%5/%6/%7 bb%8/%9/%10 fond%11 v%12\n")
                             .arg(r).arg(c).arg(cell.rowSpan()).arg(cell.columnSpan())
                             .arg(cf.topBorder()).arg(int(cf.topBorderStyle())).arg(cf.topBorderBrush().color().name())
                             .arg(cf.bottomBorder()).arg(int(cf.bottomBorderStyle())).arg(cf.bottomBorderBrush().color().name())
                             .arg(cf.hasProperty(QTextFormat::BackgroundBrush) ? cf.background().color().name() : "-")
                             .arg(int(cf.verticalAlignment()));
                    // lastPosition() is still inside the cell, hence the <=: an empty last
                    // paragraph starts exactly there.
                    for (QTextBlock b = d.findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition();
                         b = b.next())
                        s += "  " + DecrireBlocRtf(b) + "\n";
                }
        } else if (!it.currentFrame()) {
            s += DecrireBlocRtf(it.currentBlock()) + "\n";
        }
    }
    return s;
}

// The text of each block, as typed (no-break spaces kept).
QStringList LignesRtf(const QTextDocument& d) {
    QStringList l;
    // toPlainText() would turn U+00A0 into an ordinary space and hide the difference PagesDeCode
    // looks for.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) l << b.text();
    return l;
}

// A PNG chunk's check value, so that a header made up here is read as written.
uint32_t Crc32Rtf(const QByteArray& octets) {
    // This is the bitwise form of CRC-32, with all ones at the start and an inversion at the end.
    // Refus uses it to make a changed PNG header consistent again, so that the announced size is
    // what gets judged and not a wrong check value.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : octets) {
        // Without the cast a byte such as 0x89 could be sign-extended and would flip the upper 24
        // bits as well.
        crc ^= static_cast<unsigned char>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero when not, so the polynomial
        // is applied without a branch. Unsigned wrap-around is well defined.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A fatal assertion needs a void function, so a file that cannot be opened is reported with
// EXPECT_TRUE and gives empty bytes, which LireRtf then refuses as PasRtf.
QByteArray FichierRtf(const char* nom) {
    QFile f(QString(TVL_SOURCE_DIR) + "/tests/data/rtf/" + nom);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll();
}

// Wraps a body in a header whose values the expected strings rely on: font 0, the default, is
// Arial and font 1 Times New Roman; colour 0 is the empty entry, 1 is red and 2 blue. The last
// brace closes the group opened here, so the groups of the body must balance by themselves.
QByteArray EnTeteRtf(const QByteArray& corps) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n" +
           corps + "}";
}

// Encodes a plain l by h image in memory with the Qt image writer named by format, so the picture
// tests need no data file.
QByteArray ImageRtfEssai(const char* format, int l, int h) {
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return b;
}

// Reading what the writer wrote gives the same document, and writing it again the same bytes.
void VerifierAllerRetourRtf(const QByteArray& rtf) {
    QTextDocument d1;
    // A fatal failure leaves this helper only; the calling test goes on with its next case.
    ASSERT_TRUE(LireRtf(rtf, d1)) << rtf.constData();
    // s1 is not compared with the source, which may hold skipped destinations or another spelling
    // of the same formats. The first comparison below shows that nothing the reader kept was lost,
    // the second that the writer's output is stable from its first pass.
    const QByteArray s1 = EcrireRtf(d1);
    QTextDocument d2;
    ASSERT_TRUE(LireRtf(s1, d2)) << s1.constData();
    EXPECT_EQ(DecrireRtf(d1).toStdString(), DecrireRtf(d2).toStdString()) << s1.constData();
    EXPECT_EQ(EcrireRtf(d2).toStdString(), s1.toStdString());
}

// Nom labels a failure, and Corps is the body without the header EnTeteRtf adds. Attendu is UTF-8
// and is searched for as it stands, so it may run over a line end to tie a format to what follows
// it.
struct CasRtf {
    const char* Nom;
    QByteArray Corps;
    const char* Attendu; // a piece of the document's description
};

} // namespace

// Each case is read once for its expected piece, then goes through the round trip, so a control
// word added to the reader needs its counterpart in the writer before its case can pass.
TEST(RtfTest, ChaqueMotCompris) {
    const CasRtf cas[] = {
        {"gras", "\\b gras\\b0  maigre", "\u00ABgras\u00BB{Arial12 b} \u00AB maigre\u00BB{Arial12}"},
        {"italique souligne barre", "{\\i i}{\\ul u}{\\uldb d}{\\ul\\ulnone n}{\\strike s}",
         "\u00ABi\u00BB{Arial12 i} \u00ABud\u00BB{Arial12 u} \u00ABn\u00BB{Arial12} \u00ABs\u00BB{Arial12 s}"},
        {"taille et police", "{\\f1\\fs21 t}", "\u00ABt\u00BB{Times New Roman10.5}"},
        {"police inconnue: celle du document", "{\\f9 t}", "\u00ABt\u00BB{Arial12}"},
        {"couleurs", "{\\cf1\\highlight2 c}{\\cb2 d}{\\cf7 hors table}",
         "\u00ABc\u00BB{Arial12 cf#ff0000 bg#0000ff} \u00ABd\u00BB{Arial12 bg#0000ff} \u00ABhors table\u00BB{Arial12}"},
        {"exposant indice", "{\\super 2}{\\sub 3}{\\super\\nosupersub n}",
         "\u00AB2\u00BB{Arial12 sup} \u00AB3\u00BB{Arial12 sub} \u00ABn\u00BB{Arial12}"},
        {"plain", "\\b\\i\\f1\\fs30 x\\plain y", "\u00ABx\u00BB{Times New Roman15 b i} \u00ABy\u00BB{Arial12}"},
        {"alignements", "\\qc c\\par\\qr r\\par\\qj j\\par\\pard\\ql l", "P a4 l0"},
        {"retraits", "\\li720\\ri360\\fi-180\\sb120\\sa240 x", "P a1 l48 r24 fi-12 sb8 sa16 lh0/0"},
        {"interligne multiple", "\\sl360\\slmult1 x", "lh150/1"},
        {"interligne minimum", "\\sl300\\slmult0 x", "lh20/3"},
        {"interligne exact", "\\sl-300 x", "lh20/2"},
        {"tabulations", "\\tx720\\tqr\\tx1440\\tqc\\tx2160\\tqdec\\tx2880 a\\tab b",
         "tab48:0 tab96:1 tab144:2 tab192:3 [Arial12] \u00ABa\tb\u00BB"},
        {"saut de page", "a\\page b\\par\\pard\\pagebb c", " saut [Arial12] \u00ABb\u00BB"},
        {"symboles", "\\{\\}\\\\\\~\\-\\_\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
         "\u00AB{}\\\u00A0\u00AD\u2011\u2014\u2013\u2018\u2019\u201C\u201D\u2022\u00BB"},
        {"ligne", "a\\line b", "\u00ABa\u2028b\u00BB"},
        {"1252 et unicode", "\\'e9\\'80\\u8364?\\uc2\\u8805 xy\\uc0\\u-10179\\u-8704 z",
         "\u00AB\u00E9\u20AC\u20AC\u2265\U0001F600z\u00BB"},
        {"champ: le resultat seul",
         "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt {\\ul lien}}}{\\field{\\*\\fldinst INCLUDEPICTURE \"/tmp/x.png\"}{\\fldrslt }}",
         "\u00ABlien\u00BB{Arial12 u}\n"},
        {"destinations sautees",
         "{\\*\\inconnu x}{\\stylesheet{s}}{\\info{\\title t}}{\\header h}{\\footer f}{\\footnote n}{\\object{\\*\\objdata 00}{\\result r}}"
         "{\\v cache}{\\*\\bkmkstart b}ok",
         "[Arial12] \u00ABok\u00BB{Arial12}\n"},
        {"controles et fins de paragraphe hors du texte", "a\\uc0\\u10 b\\u8233 c\\'01d\\u65532 e", "\u00ABabcde\u00BB{Arial12}\n"},
        {"police nommee en unicode", "{\\fonttbl{\\f2 Po\\u1102?lice\\tab ;}}{\\f2 x}", "\u00ABx\u00BB{Po\u044Elice12}"},
        {"cellule au-dela de toute page", "\\trowd\\cellx999999999\\intbl a\\cell b\\cell\\row", "T 1x2"},
        {"rangee centree, bordure pointillee, cellule en bas",
         "\\trowd\\trqc\\trgaph60\\clbrdrt\\brdrdot\\brdrw45\\clbrdrb\\brdrdash\\clvertalb\\cellx1500\\intbl a\\cell\\row",
         "T 1x1 pad4 g0 a4 w 100\n C0,0 1x1 bt3/1/#000000 bb1/2/#000000 fond- v5"},
        {"rangee a droite, bordure retiree", "\\trowd\\trqr\\clbrdrt\\brdrs\\brdrnone\\cellx1500\\intbl a\\cell\\row",
         "T 1x1 pad0 g0 a2 w 100\n C0,0 1x1 bt0/0/#000000"},
        {"cellule sans rangee: le texte reste a sa place", "a\\cell b\\par c", "\u00ABa\u00BB{Arial12}\nP a1 l0 r0 fi0 sb0 sa0 lh0/0 [Arial12] \u00ABb\u00BB"},
        {"paragraphe de rangee apres sa derniere cellule", "\\trowd\\cellx1500\\cellx3000\\intbl a\\cell x\\par\\row",
         " C0,1 1x1 bt0/0/#000000 bb0/0/#000000 fond- v0\n  P a1 l0 r0 fi0 sb0 sa0 lh0/0 [Arial12] \u00ABx\u00BB{Arial12}\nP"},
        {"page", "\\paperw11906\\paperh16838\\margl1134\\margr567\\margt1417\\margb850 x", "page 11906x16838 1134 567 1417 850"},
        {"tabulation par defaut", "\\deftab708 x", "tab 47.2"},
    };
    for (const CasRtf& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTextDocument d;
        const QByteArray rtf = EnTeteRtf(c.Corps);
        ASSERT_TRUE(LireRtf(rtf, d));
        // A piece is enough here because each case concerns one trait. Pieces that end with a line
        // break also prove that nothing follows in that paragraph.
        EXPECT_TRUE(DecrireRtf(d).contains(QString::fromUtf8(c.Attendu))) << DecrireRtf(d).toStdString();
        VerifierAllerRetourRtf(rtf);
    }
}

// The same byte means different letters under different fonts, so the code page must follow the
// current font and fall back on the document's own.
TEST(RtfTest, PagesDeCode) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(FichierRtf("pages-de-code.rtf"), d));
    const QStringList lignes = LignesRtf(d);
    // Fatal, because the lines are indexed just below.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[0], QString::fromUtf8("\u00E9t\u00E9 \u20AC \u0153"));
    EXPECT_EQ(lignes[1], QString::fromUtf8("\u0105\u015B\u0107")); // the font's 1250
    EXPECT_EQ(lignes[2], QString::fromUtf8("\u041F\u0440\u0438\u0432\u0435\u0442")); // the font's 1251
    EXPECT_EQ(lignes[3], QString::fromUtf8("\u20AC\u05D0\U0001F600"));
    EXPECT_EQ(lignes[4], QString::fromUtf8("\u00AB\u00A0Nom\u00A0\u00BB \u2014\u2018x\u2019\u00AD \u2011 {}\\"));
    // The document's own code page.
    QTextDocument cyr;
    // There is no font table here, so only \ansicpg1251 can decide: 0xC0 and 0xE1 are then
    // Cyrillic letters, where 1252 would give accented Latin ones.
    ASSERT_TRUE(LireRtf("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", cyr));
    EXPECT_EQ(cyr.toPlainText(), QString::fromUtf8("\u0410\u0431"));
    VerifierAllerRetourRtf(FichierRtf("pages-de-code.rtf"));
}

// Takes a whole letter with many features at once, first as plain text to show what is left out,
// then through chosen pieces of the description.
TEST(RtfTest, LettreDUnTraitementDeTexte) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(FichierRtf("traitement-texte.rtf"), d));
    // What a reader shows, without headers, notes, hidden text, objects, links or the other picture.
    EXPECT_EQ(d.toPlainText().toStdString(),
              QString::fromUtf8("Paris, le 2 septembre 2024\nMadame, Monsieur,\n"
                                "Nous vous informons que \u00AB NomEl\u00E8ve \u00BB sera convoqu\u00E9 le  jeudi.\n"
                                "\tLe principal\tsite\n\uFFFC\n")
                  .toStdString());
    const QString description = DecrireRtf(d);
    EXPECT_TRUE(description.startsWith("page 11906x16838 1134 1134 1417 1134 police Times New Roman tab 47.2")) << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromUtf8("\u00ABNous vous informons que \u00BB{Times New Roman12} "
                                                       "\u00AB\u00AB NomEl\u00E8ve \u00BB\u00BB{Times New Roman12 b cf#c00000}")))
        << description.toStdString();
    // Justified, with a left margin of 37.8 pixels or 567 twips, and a first line hanging 19
    // pixels to its left.
    EXPECT_TRUE(description.contains("P a8 l37.8 r0 fi-19 sb8 sa8 lh150/1")) << description.toStdString();
    // Only the start of the image name is fixed; the size is checked apart.
    EXPECT_TRUE(description.contains(" <image tvlimage:")) << description.toStdString();
    EXPECT_TRUE(description.contains(" 30x20>")) << description.toStdString();
    // This word would come from the mark DecrireCaractereRtf gives an anchor, or from kept text
    // that holds it.
    EXPECT_FALSE(description.contains("lien"));
    VerifierAllerRetourRtf(FichierRtf("traitement-texte.rtf"));
}

// Merged cells are checked through their spans: in a 3x3 grid the description must show 1x2, 2x1
// and 1x3 at the merged places.
TEST(RtfTest, TableauxEtFusions) {
    QTextDocument d;
    ASSERT_TRUE(LireRtf(FichierRtf("tableau-fusions.rtf"), d));
    const QString description = DecrireRtf(d);
    // Several pieces join the end of one cell to the start of the next, which fixes their order as
    // well as their content. In the first cell the top border is solid and black, one pixel wide,
    // and the bottom one double and blue, two pixels wide.
    const char* attendus[] = {
        "T 3x3 pad7 g-7 a1 w 140 133 133\n",
        // The first cell spans two columns, the third two rows; the short row's cell the whole row.
        " C0,0 1x2 bt1/3/#000000 bb2/4/#0000ff fond- v0\n  P a1",
        "\u00ABTitre\u00BB{Arial12}\n  P a1",
        "\u00ABdeux lignes\u00BB{Arial12}\n C0,2 2x1 bt0/0/#000000 bb0/0/#000000 fond#ffff00 v3\n",
        " C1,0 1x1", " C1,1 1x1", " C2,0 1x3",
        "\u00ABcourt\u00BB",
    };
    for (const char* a : attendus) EXPECT_TRUE(description.contains(QString::fromUtf8(a))) << a << "\n" << description.toStdString();
    // At 1440 twips to the inch this is 8.5 by 11 inches, with margins of 1.25 inch at the sides
    // and 1 inch above and below, the default page of RTF.
    EXPECT_TRUE(description.startsWith("page 12240x15840 1800 1800 1440 1440 police Arial")) << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromUtf8("\u00ABApr\u00E8s\u00BB"))) << description.toStdString();
    VerifierAllerRetourRtf(FichierRtf("tableau-fusions.rtf"));
}

TEST(RtfTest, ImagesPngEtJpeg) {
    const QByteArray png = ImageRtfEssai("PNG", 8, 5), jpeg = ImageRtfEssai("JPEG", 16, 10);
    // The PNG goes in as hexadecimal digits and the JPEG as raw bytes after \bin, whose count must
    // be exact since those bytes may contain braces. The space after the count only ends the
    // control word. The metafile is a kind of picture that is left out.
    const QByteArray rtf = EnTeteRtf("a{\\pict\\pngblip\\picwgoal600\\pichgoal300 " + png.toHex() + "}b{\\pict\\jpegblip\\picscalex50\\picscaley200\\bin" +
                                     QByteArray::number(jpeg.size()) + " " + jpeg + "}{\\pict\\wmetafile8 0100}c");
    QTextDocument d;
    ASSERT_TRUE(LireRtf(rtf, d));
    // One U+FFFC for each picture kept, and none between b and c for the metafile beyond the
    // JPEG's own.
    EXPECT_EQ(d.toPlainText(), QString("a\uFFFCb\uFFFCc"));
    const QString description = DecrireRtf(d);
    // The wanted size wins over the 8x5 pixels of the PNG: 600 / 15 = 40 and 300 / 15 = 20.
    EXPECT_TRUE(description.contains(" 40x20>")) << description.toStdString();
    // With no wanted size the scales apply to the 16x10 pixels: 50 percent of 16 is 8 and 200
    // percent of 10 is 20.
    EXPECT_TRUE(description.contains(" 8x20>")) << description.toStdString();
    // The bytes written are those read.
    const QByteArray ecrit = EcrireRtf(d).replace("\n", "");
    // Line breaks were removed above, so digits spread over several lines still compare. The JPEG
    // is looked for in hexadecimal too, although it was read from \bin.
    EXPECT_TRUE(ecrit.contains(png.toHex())) << ecrit.constData();
    EXPECT_TRUE(ecrit.contains(jpeg.toHex()));
    EXPECT_TRUE(ecrit.contains("\\jpegblip"));
    VerifierAllerRetourRtf(rtf);

    // A picture put in at the cursor; any other bytes are not.
    QTextDocument autre;
    QTextCursor c(&autre);
    c.insertText("x");
    // The size is given in twips: 1500 and 750 become 100 and 50 pixels.
    EXPECT_TRUE(InsererImage(c, png, 1500, 750));
    EXPECT_FALSE(InsererImage(c, "GIF89a...."));
    // Twenty bytes hold the signature, the chunk's length and type, and the width, but stop before
    // the height. A right signature is thus not enough.
    EXPECT_FALSE(InsererImage(c, png.left(20)));
    EXPECT_TRUE(DecrireRtf(autre).contains(" 100x50>")) << DecrireRtf(autre).toStdString();
    QTextDocument relue;
    ASSERT_TRUE(LireRtf(EcrireRtf(autre), relue));
    EXPECT_TRUE(DecrireRtf(relue).contains(" 100x50>")) << DecrireRtf(relue).toStdString();
    VerifierAllerRetourRtf(EcrireRtf(autre));
}

TEST(RtfTest, RienDExterieurAuTexte) {
    // A picture file beside the program and in the document's folder: a field or a name that
    // names it brings nothing in, and the writer never opens it.
    QTemporaryDir dossier;
    // The file is real and holds a sound PNG, so its absence from the result cannot come from a
    // failed load.
    const QString chemin = dossier.filePath("photo.png");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ImageRtfEssai("PNG", 4, 4));
    f.close();
    QTextDocument d;
    // With this base, the bare name photo.png would resolve to the file; the closing slash makes
    // the path count as a folder.
    d.setBaseUrl(QUrl::fromLocalFile(dossier.path() + "/"));
    const QByteArray rtf = "{\\rtf1 {\\field{\\*\\fldinst INCLUDEPICTURE \"" + chemin.toUtf8() +
                           "\" \\\\d}{\\fldrslt vu}}{\\field{\\*\\fldinst INCLUDEPICTURE photo.png}{\\fldrslt }}"
                           "{\\object\\objlink{\\*\\objdata " + chemin.toUtf8().toHex() + "}}}";
    ASSERT_TRUE(LireRtf(rtf, d));
    // Only the result of the first field shows. The second field has an empty result, and the
    // object gives no text.
    EXPECT_EQ(d.toPlainText(), "vu");
    EXPECT_FALSE(EcrireRtf(d).contains("\\pict"));

    QTextCursor c(&d);
    c.movePosition(QTextCursor::End);
    // The same file is named in three ways: by absolute path, relative to the base, and as a file
    // URL. The images go into the document directly, so this concerns the writer alone.
    for (const QString& nom : {chemin, QString("photo.png"), QUrl::fromLocalFile(chemin).toString()}) {
        QTextImageFormat fi;
        fi.setName(nom);
        c.insertImage(fi);
    }
    EXPECT_FALSE(EcrireRtf(d).contains("\\pict")) << EcrireRtf(d).constData();
}

// Each refusal must give its own reason and leave the target as it was, for a full reading as for
// an insertion.
TEST(RtfTest, Refus) {
    QByteArray profond = "{\\rtf1 ";
    for (int k = 0; k < 10000; ++k) profond += "{";
    for (int k = 0; k < 10000; ++k) profond += "}";
    profond += "}";
    // PNGs whose header announces 100,000 by 100,000 pixels, and 4,200 by 4,200.
    const auto annoncee = [](const char* taille) {
        QByteArray png = ImageRtfEssai("PNG", 2, 2);
        // The width and height start at byte 16, after 8 bytes of signature, 4 of length and 4 of
        // type.
        png.replace(16, 8, QByteArray::fromHex(taille));
        // The check value sits at 29, after the 13 bytes of header data, and covers type and data:
        // 4 + 13 = 17 bytes from byte 12. The padding restores leading zeros that number() drops,
        // without which fewer than four bytes would go in.
        png.replace(29, 4, QByteArray::fromHex(QByteArray::number(Crc32Rtf(png.mid(12, 17)), 16).rightJustified(8, '0')));
        return png;
    };
    // 0x186a0 is 100,000 and 0x1068 is 4,200. The second makes 17.64 million pixels for one image,
    // and the three put in one document announce 52.92 million.
    const QByteArray geant = annoncee("000186a0000186a0"), grande = annoncee("0000106800001068");
    QByteArray trois = "{\\rtf1 ";
    for (int k = 0; k < 3; ++k) trois += "{\\pict\\pngblip " + grande.toHex() + "}";
    trois += "}";
    // One wide row, then rows of one cell each, which the table holds at its width.
    QByteArray larges = "{\\rtf1 \\trowd";
    for (int k = 0; k < kColonnesMax; ++k) larges += "\\cellx" + QByteArray::number(100 * (k + 1));
    for (int k = 0; k < kColonnesMax; ++k) larges += "\\intbl\\cell";
    larges += "\\row";
    // The quotient plus one, times the number of columns, already exceeds kCellulesMax, although
    // few cells are written. The limit therefore has to count the full width of each row.
    for (int k = 0; k <= kCellulesMax / kColonnesMax; ++k) larges += "\\intbl\\cell\\row ";
    larges += "}";
    QByteArray cellules = "{\\rtf1 \\trowd\\cellx100 ";
    // One column and kCellulesMax + 1 rows: a single cell too many.
    for (int k = 0; k <= kCellulesMax; ++k) cellules += "\\intbl\\cell\\row ";
    cellules += "}";
    // Two cases with \bin show which check comes first. A count past the end of the file is
    // Tronque even in a skipped destination, but a huge count in a picture is ImageTropGrande,
    // though that file is too short as well.
    const struct {
        const char* Nom;
        QByteArray Rtf;
        RefusRtf Refus;
    } cas[] = {
        {"pas du RTF", "Bonjour", RefusRtf::PasRtf},
        {"vide", "", RefusRtf::PasRtf},
        {"tronque", "{\\rtf1 {\\b gras} et la suite", RefusRtf::Tronque},
        {"tronque dans un mot", "{\\rtf1 x\\", RefusRtf::Tronque},
        {"tronque dans un octet", "{\\rtf1 x\\'e", RefusRtf::Tronque},
        {"binaire annonce au-dela du fichier", "{\\rtf1 {\\*\\inconnu\\bin5000 abc}}", RefusRtf::Tronque},
        {"imbrique 10 000 niveaux", profond, RefusRtf::TropImbrique},
        {"image annoncee de 1 Go", "{\\rtf1 {\\pict\\pngblip\\bin1000000000 x}}", RefusRtf::ImageTropGrande},
        {"image de 100 000 pixels de cote", "{\\rtf1 {\\pict\\pngblip " + geant.toHex() + "}}", RefusRtf::ImageTropGrande},
        {"tableau demesure", cellules, RefusRtf::TableauTropGrand},
        {"rangees courtes d'un tableau large", larges, RefusRtf::TableauTropGrand},
        {"images trop grandes ensemble", trois, RefusRtf::ImageTropGrande},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTextDocument d;
        d.setPlainText("avant");
        const ResultatRtf r = LireRtf(c.Rtf, d);
        EXPECT_EQ(r.Refus, c.Refus);
        EXPECT_EQ(d.toPlainText(), "avant");
        QTextCursor curseur(&d);
        // In the middle of the word, so that anything put in before the refusal would split it.
        curseur.setPosition(2);
        EXPECT_EQ(InsererRtf(c.Rtf, curseur).Refus, c.Refus);
        EXPECT_EQ(d.toPlainText(), "avant");
    }
}

TEST(RtfTest, ChaqueRefusAUnTexteFrancais) {
    QFile f(QString(TVL_SOURCE_DIR) + "/lang/fr/Rtf.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString textes = QString::fromUtf8(f.readAll());
    // The reasons are listed by hand: a new value of RefusRtf is checked only once it is added
    // here.
    for (RefusRtf r : {RefusRtf::PasRtf, RefusRtf::Tronque, RefusRtf::TropImbrique, RefusRtf::ImageTropGrande, RefusRtf::TableauTropGrand}) {
        const QString cle = QString(CleRefus(r)) + "=";
        ASSERT_TRUE(textes.contains(cle)) << CleRefus(r);
        // The text runs from the first key and its equals sign to the end of that line, so a value
        // must fit on one line and begin with this article.
        EXPECT_TRUE(textes.section(cle, 1).section('\n', 0, 0).startsWith("Le ")) << CleRefus(r);
    }
}

TEST(RtfTest, InsertionAuCurseurCommeUnCollage) {
    QTextDocument d;
    d.setPlainText("XY");
    QTextCursor c(&d);
    c.setPosition(1);
    // The closing \par ends b and opens no further paragraph, so Y stays on the line of b.
    ASSERT_TRUE(InsererRtf("{\\rtf1 {\\b a}\\par b\\par}", c));
    EXPECT_EQ(d.toPlainText(), "Xa\nbY");
    // The cursor ends after what was inserted: X, a, the paragraph break and b make 4.
    EXPECT_EQ(c.position(), 4);
    // Text within one paragraph stays within it.
    c.setPosition(0);
    ASSERT_TRUE(InsererRtf("{\\rtf1 \\b z\\par }", c));
    EXPECT_EQ(d.toPlainText(), "zXa\nbY");

    // A selection written, then pasted elsewhere, keeps its formats.
    QTextCursor sel(&d);
    // The text is now zXa on its first line, so positions 2 to 3 hold the a that was inserted in
    // bold.
    sel.setPosition(2);
    sel.setPosition(3, QTextCursor::KeepAnchor);
    const QByteArray copie = EcrireSelectionRtf(sel);
    QTextDocument cible;
    QTextCursor ci(&cible);
    ASSERT_TRUE(InsererRtf(copie, ci));
    EXPECT_EQ(cible.toPlainText(), "a");
    EXPECT_EQ(cible.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfTest, EcritureDUnDocumentFaitALaMain) {
    // A document typed in, never read: what the writer gives reads back the same.
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    gras.setForeground(QColor(10, 20, 30));
    c.insertText("Objet : ", gras);
    // An explicit empty format keeps this run from taking over the bold. The text needs three
    // kinds of writing: U+2264 is not in 1252, the accented letters are, and the braces and
    // backslash have to be escaped.
    c.insertText(QString::fromUtf8("convocation \u2264 \u00E9t\u00E9 {x} \\"), QTextCharFormat());
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centre);
    QTextTable* t = c.insertTable(2, 2);
    t->cellAt(1, 1).firstCursorPosition().insertText("case");
    // The merge covers the two cells of the first row, so the text in the second row is not
    // touched.
    t->mergeCells(0, 0, 1, 2);
    PageRtf page;
    page.MargeGauche = 6180;
    DefinirPage(d, page);
    const QByteArray s1 = EcrireRtf(d);
    QTextDocument relu;
    ASSERT_TRUE(LireRtf(s1, relu));
    EXPECT_EQ(relu.toPlainText(), d.toPlainText());
    // The whole page is compared, so the fields left at their defaults must come back too, not
    // just the margin changed above.
    EXPECT_EQ(LirePage(relu), page);
    // No family or size was set on this run; it reads back as Arial 12. The colour 10, 20, 30 is
    // 0a141e in hexadecimal.
    EXPECT_TRUE(DecrireRtf(relu).contains(QString::fromUtf8("\u00ABObjet : \u00BB{Arial12 b cf#0a141e}"))) << s1.constData();
    EXPECT_TRUE(DecrireRtf(relu).contains(" C0,0 1x2")) << DecrireRtf(relu).toStdString();
    VerifierAllerRetourRtf(s1);
}
