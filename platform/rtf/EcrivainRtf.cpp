// The writer: what the reader understands, written so that reading it gives the same document.
// Every run carries all its character words after \plain, every paragraph all its words after
// \pard: nothing depends on what came before, and the same document always gives the same bytes.
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTextTableFormat>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/rtf/ImagesRtf.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"

namespace tvl::rtf {

namespace {

// Rounds halves away from zero (2.5 gives 3, -2.5 gives -3). NaN and infinities become 0, and the
// clamp keeps huge values inside what llround can return.
long long Arrondi(double v) {
    if (!std::isfinite(v)) return 0;
    return std::llround(std::clamp(v, -1e9, 1e9));
}
long long EnTwips(double pixels) { return Arrondi(pixels * kTwipsParPixel); }

// Walks the document once, building the body in corps_ while numbering the fonts and colours it
// meets, then puts the header with the finished tables in front. It holds references, so both
// documents must outlive it. Call Ecrire once per object: corps_ is appended to and not cleared.
class Ecrivain {
public:
    // source: the document the pictures' bytes are kept in (the one a selection was taken from).
    Ecrivain(const QTextDocument& d, const QTextDocument& source) : d_(d), source_(source) {
        const QFont police = d.defaultFont();
        policeDefaut_ = police.families().value(0, police.family());
        if (policeDefaut_.isEmpty()) policeDefaut_ = QStringLiteral("Arial");
        // pointSizeF is -1 for a font sized in pixels; 12 points then stands in, and MotsCaractere
        // uses it for runs without a point size.
        taillePoints_ = police.pointSizeF() > 0 ? police.pointSizeF() : 12.0;
        // Registering the default font before the walk gives it number 0, the one \deff0 names in
        // the header.
        Police(policeDefaut_);
        // This placeholder keeps indexes in step with the table: Couleur hands out numbers from 1,
        // and entry 0 is written as a bare semicolon.
        couleurs_.push_back(QColor()); // 0: automatic
    }

    QByteArray Ecrire() {
        // The walk must come first: it fills polices_ and couleurs_, which the header below writes
        // out in full.
        Cadre(d_.rootFrame(), false);
        QByteArray s = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        s += "\\deftab" + QByteArray::number(std::max<long long>(EnTwips(d_.defaultTextOption().tabStopDistance()), 1));
        s += "\n{\\fonttbl";
        for (std::size_t k = 0; k < polices_.size(); ++k) {
            s += "{\\f" + QByteArray::number(static_cast<qulonglong>(k)) + "\\fnil\\fcharset0 ";
            QString nom = polices_[k];
            // A semicolon ends a font table entry and Echappe lets it through, so a name
            // containing one would cut its entry short.
            nom.remove(QLatin1Char(';'));
            s += Echappe(nom) + ";}";
        }
        // The lone semicolon is entry 0, the automatic colour; the loop therefore starts at 1.
        s += "}\n{\\colortbl;";
        for (std::size_t k = 1; k < couleurs_.size(); ++k)
            s += "\\red" + QByteArray::number(couleurs_[k].red()) + "\\green" + QByteArray::number(couleurs_[k].green()) + "\\blue" +
                 QByteArray::number(couleurs_[k].blue()) + ";";
        s += "}\n";
        const PageRtf page = LirePage(d_);
        s += "\\paperw" + QByteArray::number(page.Largeur) + "\\paperh" + QByteArray::number(page.Hauteur) + "\\margl" +
             QByteArray::number(page.MargeGauche) + "\\margr" + QByteArray::number(page.MargeDroite) + "\\margt" +
             QByteArray::number(page.MargeHaut) + "\\margb" + QByteArray::number(page.MargeBas) + "\n";
        s += corps_;
        s += "}\n";
        return s;
    }

private:
    // Returns the font's table index, adding the name on first use. The candidate number is the
    // size before the push, so the first name gets 0 and the second 1; a known name keeps its
    // number.
    int Police(const QString& nom) {
        const auto [it, nouvelle] = numerosPolices_.try_emplace(nom, static_cast<int>(polices_.size()));
        if (nouvelle) polices_.push_back(nom);
        return it->second;
    }

    // Same numbering as Police, with alpha dropped first: a half-transparent red and an opaque red
    // share one entry, since the table holds just red, green and blue.
    int Couleur(const QColor& c) {
        const QColor opaque(c.red(), c.green(), c.blue());
        const auto [it, nouvelle] = numerosCouleurs_.try_emplace(opaque.rgb(), static_cast<int>(couleurs_.size()));
        if (nouvelle) couleurs_.push_back(opaque);
        return it->second;
    }

    static QByteArray Echappe(const QString& texte) {
        QByteArray s;
        for (const QChar q : texte) {
            const char16_t u = q.unicode();
            switch (u) {
            case u'\\': s += "\\\\"; continue;
            case u'{': s += "\\{"; continue;
            case u'}': s += "\\}"; continue;
            // The trailing space ends the control word and is swallowed by the reader; without it,
            // a following letter would be read as part of the word. Symbols such as \~ need no
            // such space.
            case u'\t': s += "\\tab "; continue;
            case u'\u2028': s += "\\line "; continue;
            case u'\u00A0': s += "\\~"; continue;
            case u'\u00AD': s += "\\-"; continue;
            case u'\u2011': s += "\\_"; continue;
            // The object placeholder is dropped from text; Bloc writes the picture it stands for
            // through Image.
            case u'\uFFFC': continue;
            default: break;
            }
            if (u < 0x20) continue;
            if (u < 0x80) {
                s += static_cast<char>(u);
                continue;
            }
            if (const auto octet = win::Utf16ToChar1252(u); octet && *octet >= 0x80) {
                static const char kHex[] = "0123456789abcdef";
                s += "\\'";
                // High half then low half of the byte: 0xE9 gives 14 and 9, hence "e9".
                s += kHex[*octet >> 4];
                s += kHex[*octet & 15];
                continue;
            }
            s += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + "?";
        }
        return s;
    }

    // sansFond: the mark of a cell's first paragraph, whose format is the cell's and whose
    // background is the cell's own.
    void Caractere(const QTextCharFormat& f, bool sansFond = false) { corps_ += MotsCaractere(f, sansFond); }

    // Returns the words instead of appending them, so that Bloc can compare two runs before
    // writing. Their order is fixed, so equal strings mean equal formatting in RTF. It also
    // registers the fonts and colours it names.
    QByteArray MotsCaractere(const QTextCharFormat& f, bool sansFond = false) {
        // This local hides the member of the same name: nothing here reaches the document body
        // until a caller appends the result.
        QByteArray corps_;
        QString famille = f.fontFamilies().toStringList().value(0);
        if (famille.isEmpty()) famille = policeDefaut_;
        corps_ += "\\f" + QByteArray::number(Police(famille));
        const double points = f.fontPointSize() > 0 ? f.fontPointSize() : taillePoints_;
        // \fs counts half-points: 10.5 points gives 21. The clamp keeps sizes between 1 and 1638
        // points.
        corps_ += "\\fs" + QByteArray::number(std::clamp<long long>(Arrondi(points * 2), 2, 3276));
        // Weights above 500 count as bold, so a demi-bold (600) run is written as plain bold and a
        // medium one as normal.
        if (f.fontWeight() > QFont::Medium) corps_ += "\\b";
        if (f.fontItalic()) corps_ += "\\i";
        if (f.fontUnderline()) corps_ += "\\ul";
        if (f.fontStrikeOut()) corps_ += "\\strike";
        // An absent foreground writes no \cf, which leaves the automatic colour that \plain
        // restored.
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            corps_ += "\\cf" + QByteArray::number(Couleur(f.foreground().color()));
        if (!sansFond && f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            corps_ += "\\highlight" + QByteArray::number(Couleur(f.background().color()));
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) corps_ += "\\super";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) corps_ += "\\sub";
        return corps_;
    }

    // Writes the paragraph's properties after a \pard reset, so values equal to the reset state
    // can be left out. The paragraph's end mark is the caller's business.
    void Paragraphe(const QTextBlockFormat& f, bool dansTableau) {
        corps_ += "\\pard";
        if (dansTableau) corps_ += "\\intbl";
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        // An alignment with no horizontal flag falls through to \ql.
        corps_ += (a & Qt::AlignJustify) ? "\\qj" : (a & Qt::AlignHCenter) ? "\\qc" : (a & Qt::AlignRight) ? "\\qr" : "\\ql";
        const auto longueur = [&](const char* mot, double pixels) {
            // A length that rounds to zero twips is skipped, \pard having already set it to zero.
            // Negative ones are kept, which lets \fi carry a hanging indent.
            if (const long long t = EnTwips(pixels)) corps_ += QByteArray(mot) + QByteArray::number(t);
        };
        longueur("\\li", f.leftMargin());
        longueur("\\ri", f.rightMargin());
        longueur("\\fi", f.textIndent());
        longueur("\\sb", std::max(f.topMargin(), 0.0));
        longueur("\\sa", std::max(f.bottomMargin(), 0.0));
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // The height is a percentage, and with \slmult1 a single line is 240: 100 % gives 240,
            // 150 % gives 360.
            corps_ += "\\sl" + QByteArray::number(Arrondi(f.lineHeight() * 2.4)) + "\\slmult1";
            break;
        case QTextBlockFormat::MinimumHeight:
            corps_ += "\\sl" + QByteArray::number(EnTwips(f.lineHeight())) + "\\slmult0";
            break;
        case QTextBlockFormat::FixedHeight:
            // The sign carries the meaning: a negative \sl is an exact height, while the positive
            // one above is a minimum.
            corps_ += "\\sl" + QByteArray::number(-EnTwips(f.lineHeight())) + "\\slmult0";
            break;
        default: break;
        }
        // The kind of a tab must come before its \tx, which closes the definition. A left tab has
        // no kind word.
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (t.type == QTextOption::RightTab) corps_ += "\\tqr";
            if (t.type == QTextOption::CenterTab) corps_ += "\\tqc";
            if (t.type == QTextOption::DelimiterTab) corps_ += "\\tqdec";
            corps_ += "\\tx" + QByteArray::number(std::max<long long>(EnTwips(t.position), 0));
        }
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) corps_ += "\\pagebb";
    }

    // Writes one picture as a group holding its character words and its bytes in hexadecimal.
    // Bytes are looked up in source_, not d_, because a selection's copy need not hold them. A
    // picture with neither bytes nor a decoded image writes nothing.
    void Image(const QTextImageFormat& f) {
        const QString nom = f.name();
        QByteArray octets = OctetsImage(source_, nom);
        if (octets.isEmpty() && EstNomImage(nom)) {
            // A picture put in without its bytes: its decoded image, as PNG.
            const QImage image = source_.resource(QTextDocument::ImageResource, QUrl(nom)).value<QImage>();
            if (image.isNull()) return;
            // This buffer fills octets and is gone at the end of the block, before the second
            // buffer reads the same array.
            QBuffer tampon(&octets);
            tampon.open(QIODevice::WriteOnly);
            image.save(&tampon, "PNG");
        }
        if (octets.isEmpty()) return;
        // FF D8 FF is how a JPEG file begins; it selects both the reader's format and the blip
        // word below.
        const bool jpeg = octets.startsWith("\xFF\xD8\xFF");
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QImageReader lecteur(&tampon, jpeg ? "jpeg" : "png");
        const QSize pixels = lecteur.size();
        // A size set in the format wins over the picture's own. A picture 200 pixels wide shown at
        // 100 gets \picw200, with a \picwgoal worked out from 100.
        const double largeur = f.width() > 0 ? f.width() : pixels.width();
        const double hauteur = f.height() > 0 ? f.height() : pixels.height();
        corps_ += "{\\plain";
        Caractere(f);
        corps_ += "{\\pict";
        corps_ += jpeg ? "\\jpegblip" : "\\pngblip";
        corps_ += "\\picw" + QByteArray::number(pixels.width()) + "\\pich" + QByteArray::number(pixels.height());
        corps_ += "\\picwgoal" + QByteArray::number(std::max<long long>(EnTwips(largeur), 15)) + "\\pichgoal" +
                  QByteArray::number(std::max<long long>(EnTwips(hauteur), 15)) + "\n";
        const QByteArray hex = octets.toHex();
        // Lines of 128 digits, that is 64 bytes; line breaks inside the picture data are ignored
        // by readers.
        for (qsizetype k = 0; k < hex.size(); k += 128) corps_ += hex.mid(k, 128) + "\n";
        corps_ += "}}";
    }

    // Writes a paragraph's words, the format of its mark, then its runs. Runs and pictures are
    // groups, so their formatting ends with them and the mark's is back in force when the caller
    // adds \par or \cell.
    void Bloc(const QTextBlock& bloc, bool dansTableau, bool premierDeCellule = false) {
        Paragraphe(bloc.blockFormat(), dansTableau);
        corps_ += "\\plain";
        Caractere(bloc.charFormat(), premierDeCellule);
        // Ends the last control word, so that it cannot merge with what follows.
        corps_ += " ";
        // Neighbouring fragments whose words are the same are one run: formats that differ only
        // in what RTF does not say would otherwise come back joined.
        QByteArray mots, texte;
        // Writes the pending run, if it has text, and empties it. mots is left alone: the loop
        // replaces it after the flush.
        const auto verser = [&] {
            if (!texte.isEmpty()) corps_ += "{\\plain" + mots + " " + texte + "}";
            texte.clear();
        };
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment morceau = it.fragment();
            if (!morceau.isValid()) continue;
            const QTextCharFormat f = morceau.charFormat();
            if (f.isImageFormat()) {
                // The text gathered so far must go out before the picture, or it would end up
                // after it.
                verser();
                // Identical pictures side by side can share one fragment; each placeholder
                // character in it stands for one picture.
                for (const QChar q : morceau.text())
                    if (q == QChar::ObjectReplacementCharacter) Image(f.toImageFormat());
                continue;
            }
            const QByteArray ceux = MotsCaractere(f);
            // The flush must come before mots changes, since the pending text belongs to the old
            // words. On the first fragment there is no text yet, so nothing is written.
            if (ceux != mots) verser();
            mots = ceux;
            texte += Echappe(morceau.text());
        }
        verser();
    }

    // The blocks of a frame, each followed by its paragraph mark but the document's last; frames
    // that are no tables (none of ours) give their blocks as paragraphs.
    void Cadre(QTextFrame* cadre, bool dansTableau) {
        for (auto it = cadre->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* enfant = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(enfant); table && !dansTableau) {
                    Tableau(table);
                } else {
                    Cadre(enfant, dansTableau);
                }
                continue;
            }
            const QTextBlock bloc = it.currentBlock();
            Bloc(bloc, dansTableau);
            // \par separates paragraphs here: after the last block it would add an empty one on
            // reading.
            if (bloc.next().isValid()) corps_ += "\\par\n";
        }
    }

    // Writes each row as a definition (borders, merges, right edges) followed by its contents.
    // Both passes cover all nc grid positions, merged ones included, so a row has as many \cell as
    // \cellx.
    void Tableau(QTextTable* table) {
        const QTextTableFormat ft = table->format();
        const int nr = table->rows(), nc = table->columns();
        std::vector<long long> largeurs(static_cast<std::size_t>(nc), 0);
        const QList<QTextLength> contraintes = ft.columnWidthConstraints();
        const PageRtf page = LirePage(d_);
        // Columns without a fixed width share the space between the margins equally: 9000 twips
        // over 3 columns gives 3000 each. The floor of 15 keeps widths positive when the margins
        // take up the page.
        const long long parDefaut = std::max<long long>((page.Largeur - page.MargeGauche - page.MargeDroite) / std::max(nc, 1), 15);
        for (int k = 0; k < nc; ++k)
            largeurs[static_cast<std::size_t>(k)] =
                k < contraintes.size() && contraintes[k].type() == QTextLength::FixedLength ? EnTwips(contraintes[k].rawValue()) : parDefaut;
        const long long gauche = EnTwips(ft.leftMargin());
        const Qt::Alignment a = ft.alignment() & Qt::AlignHorizontal_Mask;
        for (int r = 0; r < nr; ++r) {
            corps_ += "\\trowd\\trgaph" + QByteArray::number(std::max<long long>(EnTwips(ft.cellPadding()), 0)) + "\\trleft" +
                      QByteArray::number(gauche);
            if (a & Qt::AlignHCenter) corps_ += "\\trqc";
            else if (a & Qt::AlignRight) corps_ += "\\trqr";
            // \cellx gives a right edge, not a width, so x accumulates from the row's left edge:
            // starting at 100 with widths 1000 and 2000, the edges are 1100 and 3100.
            long long x = gauche;
            for (int k = 0; k < nc; ++k) {
                const QTextTableCell cellule = table->cellAt(r, k);
                // cellAt returns the cell covering a position, so a different row or column means
                // the position is merged. For a 2 by 2 cell at the origin, (0,0) gets
                // \clvmgf\clmgf, (0,1) \clvmgf\clmrg, (1,0) \clvmrg\clmgf and (1,1) \clvmrg\clmrg.
                if (cellule.row() != r) corps_ += "\\clvmrg";
                else if (cellule.rowSpan() > 1) corps_ += "\\clvmgf";
                if (cellule.column() != k) corps_ += "\\clmrg";
                else if (cellule.columnSpan() > 1) corps_ += "\\clmgf";
                // Borders and background are written at the cell's own origin, and before \cellx,
                // which closes the definition.
                if (cellule.row() == r && cellule.column() == k) Cellule(cellule.format().toTableCellFormat());
                x += largeurs[static_cast<std::size_t>(k)];
                corps_ += "\\cellx" + QByteArray::number(x);
            }
            corps_ += "\n";
            for (int k = 0; k < nc; ++k) {
                const QTextTableCell cellule = table->cellAt(r, k);
                // A merged-away position still needs its empty cell, or the later contents of the
                // row would shift one column to the left.
                if (cellule.row() != r || cellule.column() != k) {
                    corps_ += "\\pard\\intbl\\cell\n";
                    continue;
                }
                // \par goes between paragraphs, not after them: \cell itself ends the last one.
                bool premier = true;
                for (auto it = cellule.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame* enfant = it.currentFrame()) {
                        // A table inside a cell: its paragraphs, in the cell.
                        for (QTextBlock b = enfant->firstCursorPosition().block(); b.isValid() && b.position() < enfant->lastPosition();
                             b = b.next()) {
                            if (!premier) corps_ += "\\par\n";
                            Bloc(b, true);
                            premier = false;
                        }
                        continue;
                    }
                    if (!premier) corps_ += "\\par\n";
                    Bloc(it.currentBlock(), true, premier);
                    premier = false;
                }
                corps_ += "\\cell\n";
            }
            corps_ += "\\row\n";
        }
    }

    // Adds the cell's properties to the row definition being written. Top alignment needs no word,
    // being the default.
    void Cellule(const QTextTableCellFormat& f) {
        const auto bord = [&](const char* mot, double largeur, QTextFrameFormat::BorderStyle style, const QBrush& brosse) {
            // A side without width or style writes nothing at all, not even its position word.
            if (largeur <= 0 || style == QTextFrameFormat::BorderStyle_None) return;
            corps_ += mot;
            corps_ += style == QTextFrameFormat::BorderStyle_Double ? "\\brdrdb"
                      : style == QTextFrameFormat::BorderStyle_Dotted ? "\\brdrdot"
                      : style == QTextFrameFormat::BorderStyle_Dashed ? "\\brdrdash"
                                                                       : "\\brdrs";
            // Widths stay within 1 to 255 twips, so a hairline that rounds to 0 still shows.
            corps_ += "\\brdrw" + QByteArray::number(std::clamp<long long>(EnTwips(largeur), 1, 255));
            // Black is left unsaid, which also spares an entry in the colour table.
            if (brosse.style() != Qt::NoBrush && brosse.color() != QColor(Qt::black))
                corps_ += "\\brdrcf" + QByteArray::number(Couleur(brosse.color()));
        };
        bord("\\clbrdrt", f.topBorder(), f.topBorderStyle(), f.topBorderBrush());
        bord("\\clbrdrl", f.leftBorder(), f.leftBorderStyle(), f.leftBorderBrush());
        bord("\\clbrdrb", f.bottomBorder(), f.bottomBorderStyle(), f.bottomBorderBrush());
        bord("\\clbrdrr", f.rightBorder(), f.rightBorderStyle(), f.rightBorderBrush());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            corps_ += "\\clcbpat" + QByteArray::number(Couleur(f.background().color()));
        if (f.verticalAlignment() == QTextCharFormat::AlignMiddle) corps_ += "\\clvertalc";
        if (f.verticalAlignment() == QTextCharFormat::AlignBottom) corps_ += "\\clvertalb";
    }

    const QTextDocument& d_;
    const QTextDocument& source_;
    QString policeDefaut_;
    double taillePoints_ = 12;
    // The position in this list is the font's number in the file; numerosPolices_ is the reverse
    // lookup. Police updates both together, as Couleur does for the two colour members.
    std::vector<QString> polices_;
    std::vector<QColor> couleurs_;
    std::map<QString, int> numerosPolices_;
    std::map<QRgb, int> numerosCouleurs_;
    QByteArray corps_;
};

} // namespace

QByteArray EcrireRtf(const QTextDocument& document) { return Ecrivain(document, document).Ecrire(); }

// Copies the selection into a temporary document and writes that. With no selection the whole
// document is written; a cursor without a document gives an empty result.
QByteArray EcrireSelectionRtf(const QTextCursor& curseur) {
    const QTextDocument* source = curseur.document();
    if (!source) return {};
    if (!curseur.hasSelection()) return EcrireRtf(*source);
    QTextDocument copie;
    // The writer takes its fallback font, size and tab distance from the document it walks, so the
    // copy needs the source's defaults for runs that do not state their own.
    copie.setDefaultFont(source->defaultFont());
    copie.setDefaultTextOption(source->defaultTextOption());
    DefinirPage(copie, LirePage(*source));
    QTextCursor(&copie).insertFragment(curseur.selection());
    // The text comes from the copy, the picture bytes from the source.
    return Ecrivain(copie, *source).Ecrire();
}

} // namespace tvl::rtf
