// The reader: one pass over the bytes into a model of paragraphs, tables and pictures, every
// limit checked on the way, then the model built into the document. A refused input therefore
// never reaches the document. The pass keeps its groups on a vector, not on the call stack.
#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTextTableFormat>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtf/ImagesRtf.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"

namespace tvl::rtf {

namespace {

// Twips beyond this are taken as this (some 2.2 m): a length of an outside file never reaches the
// layout as an absurd size.
constexpr int kTwipsLecteurMax = 31680 * 4;
// A \tx past this count is ignored; the input is still read.
constexpr int kTabsLecteurMax = 64;
// Counted in UTF-16 units; a longer name is cut, not refused.
constexpr int kNomPoliceLecteurMax = 128;

// Clamps while the value is still 64 bits wide, so that the narrowing cast cannot wrap. Both
// bounds must fit an int themselves.
int Borner(int64_t v, int64_t bas, int64_t haut) { return static_cast<int>(std::clamp(v, bas, haut)); }
int Twips(int64_t v) { return Borner(v, -kTwipsLecteurMax, kTwipsLecteurMax); }

// The character state at one point of the text. Ajouter compares two of these to decide whether
// new text joins the run before it, so a field added here also splits runs.
struct CaractereLu {
    // -1 stands for the font of \deff. It is resolved when it is used, so a \deff read later still
    // counts.
    int Police = -1;
    // In half-points: 24 is 12 points.
    int DemiPoints = 24;
    bool Gras = false, Italique = false, Souligne = false, Barre = false, Cache = false;
    // Indexes into Lecteur::Couleurs; 0 leaves the colour unset.
    int Couleur = 0, Fond = 0;
    int Position = 0; // 1 superscript, 2 subscript
    bool operator==(const CaractereLu&) const = default;
};

struct TabLu {
    int Position = 0;
    int Genre = 0; // 0 left, 1 centre, 2 right, 3 decimal
};

// Lengths are twips, already clamped by Mot. Alignement and the tab kinds index fixed arrays in
// FormatParagraphe, so whoever sets them must stay within 0 to 3.
struct ParagrapheFormat {
    int Alignement = 0; // 0 left, 1 centre, 2 right, 3 justified
    int Gauche = 0, Droite = 0, Retrait = 0, Avant = 0, Apres = 0;
    // 0 leaves the line height alone. With Multiple it counts 240ths of a line; without it, a
    // positive value is a minimum height and a negative one an exact height.
    int Interligne = 0;
    bool Multiple = false;
    std::vector<TabLu> Tabs;
    // The kind given by \tqr, \tqc or \tqdec, waiting for the \tx that uses it and sets it back to
    // left.
    int GenreTab = 0;
    bool DansTableau = false;
    bool SautPage = false;
};

// Either a run of text in one format or, when Image is 0 or more, a picture: Image is then its
// index in Lecteur::Images and Texte is empty.
struct Morceau {
    QString Texte;
    CaractereLu Car;
    int Image = -1;
    int Largeur = 0, Hauteur = 0; // a picture's shown size, twips
};

struct ParagrapheLu {
    ParagrapheFormat Format;
    // The character format in force where the paragraph ends. It becomes the block's own character
    // format, which is all an empty paragraph has to take its height from.
    CaractereLu Marque;
    std::vector<Morceau> Morceaux;
};

struct BordureLue {
    bool Presente = false;
    int Largeur = 15;
    int Couleur = 0;
    int Style = 0; // 0 single, 1 double, 2 dotted, 3 dashed
};

struct DefCellule {
    // The position of the right edge, not a width: Tableau subtracts the edge before it.
    int Droite = 0;
    std::array<BordureLue, 4> Bordures{}; // top, left, bottom, right
    int Fond = 0;
    int Vertical = 0; // 0 top, 1 centre, 2 bottom
    int FusionH = 0, FusionV = 0; // 1 first of a merge, 2 merged into the one before
};

struct DefRangee {
    int Gauche = 0, Marge = 0, Alignement = 0;
    std::vector<DefCellule> Cellules;
};

struct CelluleLue {
    std::vector<ParagrapheLu> Paragraphes;
    // Left at its defaults until FinRangee pairs the cell with the row definition.
    DefCellule Def;
};

struct RangeeLue {
    std::vector<CelluleLue> Cellules;
    DefRangee Def;
};

struct TableauLu {
    std::vector<RangeeLue> Rangees;
};

// One item of the body, in reading order: a table when Tableau is an index into Lecteur::Tableaux,
// else the paragraph.
struct ElementLu {
    ParagrapheLu Paragraphe;
    int Tableau = -1;
};

struct PoliceLue {
    QString Nom;
    // 0 means that the code page of the document applies.
    int CodePage = 0;
};

struct CouleurLue {
    // Stays true until \red, \green or \blue is read, so an empty entry of the colour table leaves
    // the colour to the document.
    bool Auto = true;
    int R = 0, V = 0, B = 0;
};

enum class Destination { Texte, Sauter, Polices, Couleurs, Image };

// The state that braces save and restore: Lire copies the top group at an opening brace and
// Depiler drops it at the closing one, which brings the outer formats back.
struct Groupe {
    CaractereLu Car;
    ParagrapheFormat Para;
    Destination Dest = Destination::Texte;
    int Uc = 1;
};

struct ImageEnCours {
    int Genre = 0; // 1 PNG, 2 JPEG, 0 any other kind (skipped)
    int64_t LargeurBut = 0, HauteurBut = 0;
    int EchelleX = 100, EchelleY = 100;
    QByteArray Octets;
    int Demi = -1; // a hex digit waiting for its pair
};

// The destinations that hold nothing the document shows (or only what it cannot hold).
bool DestinationSautee(std::string_view mot) {
    // A word listed here silences its whole group, nested groups included. \nonshppict is among
    // them because it repeats, for older readers, the picture that \shppict holds.
    static const char* const kMots[] = {
        "stylesheet", "info",      "header",    "headerl",    "headerr",   "headerf",   "footer",   "footerl",
        "footerr",    "footerf",   "footnote",  "annotation", "object",    "nonshppict", "pn",      "pnseclvl",
        "fldinst",    "xe",        "tc",        "txe",        "template",  "filetbl",   "revtbl",   "rxe",
        "bkmkstart",  "bkmkend",   "comment",   "author",     "operator",  "title",     "subject",  "keywords",
        "doccomm",    "company",   "buptim",    "creatim",    "revtim",    "printim",   "listtable", "listoverridetable",
        "rsidtbl",    "pgdsctbl",  "private",   "do",         "shp",       "shpinst",   "picprop",  "blipuid",
        "atnid",      "atnauthor", "atrfstart", "atrfend",    "ftnsep",    "ftnsepc",   "ftncn",    "aftnsep",
        "aftnsepc",   "aftncn",    "mmathPr",   "themedata",  "colorschememapping", "latentstyles", "datastore",
        "generator",  "xmlnstbl",  "pxe",       "hlinkbase",  "userprops", "docvar",    "nesttableprops", "fchars",
        "lchars",     "objdata",   "result",    "shptxt",     "sp",        "sn",        "sv",
    };
    for (const char* m : kMots)
        if (mot == m) return true;
    return false;
}

// The characters a run of text never holds: controls, and those the document takes for a
// paragraph's end or a picture.
bool CaractereGarde(char16_t u) {
    // U+2028 passes, as \line and \nestrow are written with it. Surrogates pass too, since a pair
    // arrives one half at a time.
    return u == u'\t' || (u >= 0x20 && u != 0x2029 && u != 0xFFFC && u != 0x85);
}

QString Garde(const QString& texte) {
    QString s;
    s.reserve(texte.size());
    for (const QChar q : texte)
        if (CaractereGarde(q.unicode())) s += q;
    return s;
}

// The Windows code page for a \fcharset number, so that bytes typed in that font decode in its own
// script: 204 gives 1251, which is Cyrillic.
int CodePageDuJeu(int jeu) {
    switch (jeu) {
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0; // the document's own
    }
}

// Lire drives the pass: MotDeControle cuts out the control words, Mot applies them to the top
// group, Octet and Unite gather the text. Bytes wait in enAttente_ until VerserTexte decodes them,
// which has to happen before the format they were typed in changes. A finished paragraph goes
// straight to Elements, or through parasCellule_ and cellules_ into a row of Tableaux. An object
// reads one input, and s_ only views the bytes, which must outlive the pass.
class Lecteur {
public:
    Lecteur(QByteArrayView octets) : s_(octets.data(), static_cast<std::size_t>(octets.size())) {}

    ResultatRtf Lire();

    std::vector<ElementLu> Elements;
    std::vector<TableauLu> Tableaux;
    std::vector<ImageRtf> Images;
    std::map<int, PoliceLue> Polices;
    std::vector<CouleurLue> Couleurs;
    PageRtf Page;
    int PoliceDefaut = 0;
    int TabDefaut = 720;
    bool TabDefautLu = false;

private:
    // Keeps the first refusal, with the position reached, and ignores later ones. It returns false
    // so that a caller can return the call itself.
    bool Refuser(RefusRtf r) {
        if (refus_.Refus == RefusRtf::Aucun) refus_ = {r, i_};
        return false;
    }
    // Needs an open group. Lire ensures it by starting on a brace and leaving the root group in
    // place until the end.
    Groupe& G() { return groupes_.back(); }
    bool MotDeControle();
    bool Mot(std::string_view mot, bool aParametre, int64_t p);
    void Octet(unsigned char c);
    void Unite(char16_t u);
    void VerserTexte();
    void Ajouter(const QString& texte);
    void FinParagraphe();
    void FinCellule();
    void FinRangee();
    bool FinImage(const ImageEnCours& image, const CaractereLu& car);
    bool Depiler();
    void FinDocument();
    void LibererCellules();
    void FermerCellule();
    int CodePageCourante() const;
    void AlaLigne() {
        paragraphe_.Morceaux.clear();
        contenu_ = false;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    ResultatRtf refus_;
    std::vector<Groupe> groupes_;
    // Set by \* and consumed by the next control word; other input in between clears it.
    bool etoile_ = false;
    int aSauter_ = 0;
    int codePage_ = 1252;
    // Bytes not yet decoded, all in codePageEnAttente_. They wait because one character may take
    // two bytes, written as two separate escapes.
    std::string enAttente_;
    int codePageEnAttente_ = 1252;

    ParagrapheLu paragraphe_;
    bool contenu_ = false; // anything since the last paragraph end
    // Paragraphs of the cell being read. FermerCellule moves them into cellules_, and FinRangee
    // moves those into a row.
    std::vector<ParagrapheLu> parasCellule_;
    std::vector<CelluleLue> cellules_;
    // \row does not clear it: a row without its own \trowd takes the definition of the row before.
    DefRangee rangee_;
    DefCellule cellule_;
    int bordure_ = -1; // which border of the cell being defined the \brdr words describe
    bool tableauOuvert_ = false;
    // Counted over the whole input, all tables together.
    int cellulesLues_ = 0;
    // What is left for the pictures of the whole text; DecoderImageRtf lowers it.
    int64_t pixelsRestants_ = kPixelsTexteMax;

    int policeEnCours_ = 0;
    PoliceLue policeLue_;
    CouleurLue couleurLue_;
    ImageEnCours image_;
};

int Lecteur::CodePageCourante() const {
    if (!groupes_.empty()) {
        const int police = groupes_.back().Car.Police;
        // The font of the group decides first. A font that is missing from the table, or that
        // names no code page, falls back to the document's.
        const auto p = Polices.find(police < 0 ? PoliceDefaut : police);
        if (p != Polices.end() && p->second.CodePage) return p->second.CodePage;
    }
    return codePage_;
}

// Decodes the waiting bytes and hands them to the place the current group writes to: a font name
// or the text. It reads G(), so it must run before the group or its formats change.
void Lecteur::VerserTexte() {
    if (enAttente_.empty()) return;
    std::u16string w;
    if (codePageEnAttente_ == 1252) {
        w = win::Cp1252ToUtf16(enAttente_);
    } else if (auto autre = win::CodePageToUtf16(enAttente_, codePageEnAttente_)) {
        w = std::move(*autre);
    } else {
        // Without a conversion for that code page the bytes are read as 1252: the text is kept in
        // some form and the input is not refused.
        w = win::Cp1252ToUtf16(enAttente_);
    }
    enAttente_.clear();
    const QString texte = Garde(QString::fromUtf16(w.data(), static_cast<qsizetype>(w.size())));
    if (G().Dest == Destination::Polices) {
        // A name may arrive in several pieces, so each is appended and the length is checked every
        // time.
        policeLue_.Nom += QString(texte).remove(QLatin1Char('\t'));
        if (policeLue_.Nom.size() > kNomPoliceLecteurMax) policeLue_.Nom.truncate(kNomPoliceLecteurMax);
        return;
    }
    Ajouter(texte);
}

void Lecteur::Ajouter(const QString& texte) {
    // Hidden text is dropped here and so never reaches the document.
    if (G().Dest != Destination::Texte || G().Car.Cache || texte.isEmpty()) return;
    contenu_ = true;
    // Text in an unchanged format extends the last run: "ab" then "cd" give one Morceau "abcd". A
    // picture ends the run, even when the format stays the same.
    if (!paragraphe_.Morceaux.empty() && paragraphe_.Morceaux.back().Image < 0 &&
        paragraphe_.Morceaux.back().Car == G().Car) {
        paragraphe_.Morceaux.back().Texte += texte;
    } else {
        paragraphe_.Morceaux.push_back({texte, G().Car, -1});
    }
}

void Lecteur::Octet(unsigned char c) {
    if (aSauter_ > 0) {
        --aSauter_;
        return;
    }
    const Destination d = G().Dest;
    if (d == Destination::Sauter || d == Destination::Image) {
        if (d == Destination::Image) {
            const int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            // Line breaks and spaces between the digits are passed over, even between the two
            // digits of one byte.
            if (v < 0) return;
            // Digits of a kind that is not read are dropped here and take no memory.
            if (image_.Genre == 0) return;
            // Two digits make a byte: '8' waits in Demi, then '9' gives 8 * 16 + 9 = 137.
            if (image_.Demi < 0) {
                image_.Demi = v;
            } else {
                if (static_cast<std::size_t>(image_.Octets.size()) >= kOctetsImageMax) {
                    // Octet has no result to return: Lire finds the refusal in refus_ before its
                    // next turn and stops.
                    Refuser(RefusRtf::ImageTropGrande);
                    return;
                }
                image_.Octets.append(static_cast<char>(image_.Demi * 16 + v));
                image_.Demi = -1;
            }
        }
        return;
    }
    if (d == Destination::Couleurs) {
        if (c == ';') {
            // A semicolon ends an entry, even an empty one, so that indexes match the file. In
            // {\colortbl;\red255\green0\blue0;} the first stores an automatic entry 0 and the
            // second stores red as entry 1.
            Couleurs.push_back(couleurLue_);
            couleurLue_ = {};
        }
        return;
    }
    if (d == Destination::Polices) {
        if (c == ';') {
            // The bytes still waiting are the end of this name, so they must be added before it is
            // stored.
            VerserTexte();
            PoliceLue p = policeLue_;
            p.Nom = p.Nom.trimmed();
            // A font number defined twice keeps the later definition.
            Polices[policeEnCours_] = p;
            policeLue_ = {};
            return;
        }
    }
    // A font's name is decoded in the code page of the font being defined, not in that of the font
    // in use.
    const int cp = d == Destination::Polices ? (policeLue_.CodePage ? policeLue_.CodePage : codePage_) : CodePageCourante();
    if (cp != codePageEnAttente_) {
        // The waiting bytes belong to the former code page and have to be decoded with it.
        VerserTexte();
        codePageEnAttente_ = cp;
    }
    // In code page 932 the escapes \'82\'a0 are one character, U+3042. Decoded one at a time they
    // would be lost.
    enAttente_.push_back(static_cast<char>(c));
}

void Lecteur::Unite(char16_t u) {
    // Bytes read earlier go in first, otherwise this character would overtake them.
    VerserTexte();
    if (!CaractereGarde(u)) return;
    if (G().Dest == Destination::Polices) {
        if (policeLue_.Nom.size() < kNomPoliceLecteurMax && u != u'\t') policeLue_.Nom += QChar(u);
        return;
    }
    // The halves of a surrogate pair meet again here, as Ajouter appends the second to the run
    // that holds the first.
    Ajouter(QString(QChar(u)));
}

// Ends the current paragraph with the formats in force now: the mark decides, not the start of the
// text. With \intbl it waits for its cell, otherwise it goes to the body.
void Lecteur::FinParagraphe() {
    VerserTexte();
    paragraphe_.Format = G().Para;
    paragraphe_.Marque = G().Car;
    if (paragraphe_.Format.DansTableau) {
        parasCellule_.push_back(paragraphe_);
    } else {
        tableauOuvert_ = false;
        // Cells still waiting for a row mark go out before this paragraph, which keeps the order
        // of the text.
        LibererCellules();
        Elements.push_back({paragraphe_, -1});
    }
    AlaLigne();
    // The flag serves one paragraph; left set, it would break the page before each one that
    // follows.
    G().Para.SautPage = false;
}

// A cell mark also ends a paragraph, with or without \intbl. The paragraph is added even when
// empty, so a cell closed here holds at least one.
void Lecteur::FinCellule() {
    VerserTexte();
    paragraphe_.Format = G().Para;
    paragraphe_.Marque = G().Car;
    parasCellule_.push_back(paragraphe_);
    AlaLigne();
    FermerCellule();
}

void Lecteur::FermerCellule() {
    if (static_cast<int>(cellules_.size()) >= kColonnesMax) {
        // Past the column limit the cell is dropped with its paragraphs and reading goes on; past
        // the cell limit below, the whole input is refused.
        parasCellule_.clear();
        return;
    }
    if (++cellulesLues_ > kCellulesMax) {
        Refuser(RefusRtf::TableauTropGrand);
        return;
    }
    cellules_.push_back({std::move(parasCellule_), {}});
    // A vector that was moved from is only promised to be valid, so it is emptied explicitly.
    parasCellule_.clear();
}

// Turns the waiting cells into a row. The definition is paired with them only now, so it counts
// whether \trowd came before the cells or after them.
void Lecteur::FinRangee() {
    VerserTexte();
    // Paragraphs of the row after its last cell mark make one more cell: nothing typed is lost.
    if (!paragraphe_.Morceaux.empty()) {
        FinCellule();
    } else if (!parasCellule_.empty()) {
        FermerCellule();
    }
    AlaLigne();
    parasCellule_.clear();
    // A row without cells is not kept. Tableau relies on this, since it takes its model from a row
    // that has some.
    if (cellules_.empty()) return;
    RangeeLue rangee;
    rangee.Def = rangee_;
    int droite = rangee_.Gauche;
    for (std::size_t k = 0; k < cellules_.size(); ++k) {
        if (k < rangee_.Cellules.size()) {
            cellules_[k].Def = rangee_.Cellules[k];
        } else {
            cellules_[k].Def = {};
            // A cell beyond the definition is given one inch, 1440 twips, after the edge before
            // it. With Gauche at 0 and no \cellx the edges fall at 1440, 2880 and 4320.
            cellules_[k].Def.Droite = Twips(int64_t(droite) + 1440);
        }
        droite = cellules_[k].Def.Droite;
    }
    rangee.Cellules = std::move(cellules_);
    cellules_.clear();
    // The row joins the table of the row before it, unless a paragraph outside any table has come
    // in between.
    if (!tableauOuvert_ || Elements.empty() || Elements.back().Tableau < 0) {
        Tableaux.emplace_back();
        Elements.push_back({{}, static_cast<int>(Tableaux.size()) - 1});
        tableauOuvert_ = true;
    }
    Tableaux[static_cast<std::size_t>(Elements.back().Tableau)].Rangees.push_back(std::move(rangee));
}

// Runs once the group of the picture is closed, so G() is already the group around it; car is the
// format inside. It returns false only for a refusal: a picture that does not decode is left out
// and reading goes on.
bool Lecteur::FinImage(const ImageEnCours& image, const CaractereLu& car) {
    if (image.Genre == 0) return true;
    RefusRtf refus = RefusRtf::Aucun;
    std::optional<ImageRtf> decodee = DecoderImageRtf(image.Octets, refus, &pixelsRestants_);
    if (refus != RefusRtf::Aucun) return Refuser(refus);
    if (!decodee) return true;
    // The shown size: the goal in twips scaled, else the picture's pixels.
    const int64_t l = image.LargeurBut > 0 ? image.LargeurBut : int64_t(decodee->Image.width()) * 15;
    const int64_t h = image.HauteurBut > 0 ? image.HauteurBut : int64_t(decodee->Image.height()) * 15;
    // Tested after the decoding, so a hidden picture still counts against the pixel budget.
    if (G().Dest != Destination::Texte || car.Cache) return true;
    Images.push_back(std::move(*decodee));
    contenu_ = true;
    paragraphe_.Morceaux.push_back({QString(), car, static_cast<int>(Images.size()) - 1,
                                    Borner(l * image.EchelleX / 100, 15, kTwipsLecteurMax),
                                    Borner(h * image.EchelleY / 100, 15, kTwipsLecteurMax)});
    return true;
}

bool Lecteur::Depiler() {
    // The waiting text belongs to the group about to close and needs its formats.
    VerserTexte();
    // A copy, because pop_back destroys the group and its destination and format are needed
    // afterwards.
    const Groupe sortant = groupes_.back();
    groupes_.pop_back();
    aSauter_ = 0;
    if (groupes_.empty()) return true;
    // Groups nested in \pict inherit its destination, so the picture is complete only when the
    // outermost of them closes.
    if (sortant.Dest == Destination::Image && G().Dest != Destination::Image) {
        const ImageEnCours image = std::move(image_);
        image_ = {};
        if (!FinImage(image, sortant.Car)) return false;
    }
    // A font named without its closing semicolon ends with its group.
    if (sortant.Dest == Destination::Polices && !policeLue_.Nom.trimmed().isEmpty()) {
        // After a semicolon policeLue_ is already empty, so a font closed the usual way is not
        // stored again here.
        PoliceLue p = policeLue_;
        p.Nom = p.Nom.trimmed();
        Polices[policeEnCours_] = p;
        policeLue_ = {};
    }
    return true;
}

bool Lecteur::Mot(std::string_view mot, bool aParametre, int64_t p) {
    Groupe& g = G();
    const bool debutGroupe = etoile_;
    etoile_ = false;
    // A word right after {\* names a destination this reader does not know: skipped, whole.
    if (debutGroupe) {
        // \shppict only wraps a \pict group: it keeps the inherited destination, so that the
        // picture inside is read.
        if (mot != "shppict") g.Dest = Destination::Sauter;
        return true;
    }
    if (g.Dest == Destination::Sauter) return true;
    if (aSauter_ > 0 && mot != "bin") {
        // A whole control word counts as one fallback character.
        --aSauter_;
        return true;
    }
    // A word without a number gives 0 here; the words for which that would be wrong look at
    // aParametre.
    const int n = aParametre ? Borner(p, INT32_MIN, INT32_MAX) : 0;
    // A switch is on when it stands alone or with a non-zero number: \b turns bold on, \b0 turns
    // it off.
    auto drapeau = [&] { return !aParametre || p != 0; };
    CaractereLu& c = g.Car;
    ParagrapheFormat& f = g.Para;

    if (mot == "uc") { g.Uc = Borner(n, 0, 10); return true; }
    if (mot == "u" && (g.Dest == Destination::Texte || g.Dest == Destination::Polices)) {
        Unite(static_cast<char16_t>(n < 0 ? n + 65536 : n));
        aSauter_ = g.Uc;
        return true;
    }
    if (g.Dest == Destination::Couleurs) {
        // One component is enough to make the colour explicit; those not given stay at 0.
        if (mot == "red") couleurLue_.R = Borner(n, 0, 255), couleurLue_.Auto = false;
        else if (mot == "green") couleurLue_.V = Borner(n, 0, 255), couleurLue_.Auto = false;
        else if (mot == "blue") couleurLue_.B = Borner(n, 0, 255), couleurLue_.Auto = false;
        return true;
    }
    if (g.Dest == Destination::Polices) {
        if (mot == "f") {
            VerserTexte();
            // policeEnCours_ is the key under which the coming name is stored, so the number must
            // be read before the semicolon.
            policeEnCours_ = n;
            policeLue_ = {};
        } else if (mot == "fcharset") {
            policeLue_.CodePage = CodePageDuJeu(n);
        } else if (mot == "cpg") {
            policeLue_.CodePage = n == 1252 ? 0 : n;
        }
        return true;
    }
    if (g.Dest == Destination::Image) {
        if (mot == "pngblip") image_.Genre = 1;
        else if (mot == "jpegblip") image_.Genre = 2;
        else if (mot == "emfblip" || mot == "wmetafile" || mot == "macpict" || mot == "dibitmap" || mot == "wbitmap" ||
                 mot == "pmmetafile")
            image_.Genre = 0, image_.Octets.clear();
        else if (mot == "picwgoal") image_.LargeurBut = Borner(p, 0, kTwipsLecteurMax);
        else if (mot == "pichgoal") image_.HauteurBut = Borner(p, 0, kTwipsLecteurMax);
        else if (mot == "picscalex") image_.EchelleX = Borner(p, 1, 1000);
        else if (mot == "picscaley") image_.EchelleY = Borner(p, 1, 1000);
        return true;
    }

    // Destinations.
    if (mot == "fonttbl") { g.Dest = Destination::Polices; policeLue_ = {}; return true; }
    if (mot == "colortbl") { g.Dest = Destination::Couleurs; couleurLue_ = {}; return true; }
    if (mot == "pict") { g.Dest = Destination::Image; image_ = {}; return true; }
    if (DestinationSautee(mot)) { g.Dest = Destination::Sauter; return true; }

    // Document.
    if (mot == "ansicpg") { codePage_ = n > 0 ? n : 1252; return true; }
    if (mot == "ansi") { codePage_ = 1252; return true; }
    if (mot == "mac") { codePage_ = 10000; return true; }
    if (mot == "pc") { codePage_ = 437; return true; }
    if (mot == "pca") { codePage_ = 850; return true; }
    if (mot == "deff") { PoliceDefaut = n; return true; }
    // TabDefautLu records that the file gave a width, so LireRtf leaves the document's own one
    // alone otherwise.
    if (mot == "deftab") { TabDefaut = Borner(n, 1, kTwipsLecteurMax); TabDefautLu = true; return true; }
    if (mot == "paperw") { Page.Largeur = Borner(n, 1, kTwipsLecteurMax); return true; }
    if (mot == "paperh") { Page.Hauteur = Borner(n, 1, kTwipsLecteurMax); return true; }
    if (mot == "margl") { Page.MargeGauche = Borner(n, 0, kTwipsLecteurMax); return true; }
    if (mot == "margr") { Page.MargeDroite = Borner(n, 0, kTwipsLecteurMax); return true; }
    if (mot == "margt") { Page.MargeHaut = Borner(n, 0, kTwipsLecteurMax); return true; }
    if (mot == "margb") { Page.MargeBas = Borner(n, 0, kTwipsLecteurMax); return true; }

    // Text.
    if (mot == "par") { contenu_ = true; FinParagraphe(); return true; }
    if (mot == "cell") { FinCellule(); return true; }
    if (mot == "row") { FinRangee(); return true; }
    // Nested tables are flattened into the outer cell: a tab after each inner cell, a line break
    // after each inner row.
    if (mot == "nestcell") { Unite(u'\t'); return true; }
    if (mot == "nestrow") { Unite(QChar::LineSeparator); return true; }
    if (mot == "page") {
        contenu_ = true;
        FinParagraphe();
        // Set after FinParagraphe, which clears the flag: the break goes before the next
        // paragraph, not the one just ended.
        G().Para.SautPage = true;
        return true;
    }
    if (mot == "line") { Unite(QChar::LineSeparator); return true; }
    if (mot == "tab") { Unite(u'\t'); return true; }
    if (mot == "emdash") { Unite(u'\u2014'); return true; }
    if (mot == "endash") { Unite(u'\u2013'); return true; }
    if (mot == "lquote") { Unite(u'\u2018'); return true; }
    if (mot == "rquote") { Unite(u'\u2019'); return true; }
    if (mot == "ldblquote") { Unite(u'\u201C'); return true; }
    if (mot == "rdblquote") { Unite(u'\u201D'); return true; }
    if (mot == "bullet") { Unite(u'\u2022'); return true; }
    if (mot == "emspace") { Unite(u'\u2003'); return true; }
    if (mot == "enspace") { Unite(u'\u2002'); return true; }

    // The words below change formats, so text typed so far is added first, in the format it was
    // typed in.
    VerserTexte();
    // A format word counts as content: after \par\pard} FinDocument adds a last paragraph, after
    // \par} it adds none.
    contenu_ = true;
    // Character formats.
    if (mot == "plain") {
        c = {};
    } else if (mot == "f") {
        c.Police = n;
    } else if (mot == "fs") {
        // Limited to 1 to 1638 points; \fs without a number returns to 12.
        c.DemiPoints = Borner(aParametre ? p : 24, 2, 3276);
    } else if (mot == "b") {
        c.Gras = drapeau();
    } else if (mot == "i") {
        c.Italique = drapeau();
    } else if (mot == "ul" || mot == "uld" || mot == "uldash" || mot == "uldashd" || mot == "uldashdd" || mot == "uldb" ||
               mot == "ulth" || mot == "ulw" || mot == "ulwave" || mot == "ulhwave" || mot == "ululdbwave") {
        c.Souligne = drapeau();
    } else if (mot == "ulnone") {
        c.Souligne = false;
    } else if (mot == "strike" || mot == "striked") {
        c.Barre = drapeau();
    } else if (mot == "v") {
        c.Cache = drapeau();
    } else if (mot == "cf") {
        c.Couleur = std::max(n, 0);
    } else if (mot == "cb" || mot == "highlight" || mot == "chcbpat") {
        // Three words share one field, so the last one read sets the background.
        c.Fond = std::max(n, 0);
    } else if (mot == "super") {
        c.Position = 1;
    } else if (mot == "sub") {
        c.Position = 2;
    } else if (mot == "nosupersub") {
        c.Position = 0;
    }
    // Paragraph formats.
    else if (mot == "pard") {
        // This also ends \intbl: the next paragraph leaves the table unless the word is repeated.
        f = {};
    } else if (mot == "ql") {
        f.Alignement = 0;
    } else if (mot == "qc") {
        f.Alignement = 1;
    } else if (mot == "qr") {
        f.Alignement = 2;
    } else if (mot == "qj") {
        f.Alignement = 3;
    } else if (mot == "li") {
        f.Gauche = Twips(n);
    } else if (mot == "ri") {
        f.Droite = Twips(n);
    } else if (mot == "fi") {
        f.Retrait = Twips(n);
    } else if (mot == "sb") {
        f.Avant = Borner(n, 0, kTwipsLecteurMax);
    } else if (mot == "sa") {
        f.Apres = Borner(n, 0, kTwipsLecteurMax);
    } else if (mot == "sl") {
        f.Interligne = Twips(n);
    } else if (mot == "slmult") {
        // Kept apart from \sl, since the two may come in either order; FormatParagraphe combines
        // them.
        f.Multiple = n != 0;
    } else if (mot == "tqr") {
        f.GenreTab = 2;
    } else if (mot == "tqc") {
        f.GenreTab = 1;
    } else if (mot == "tqdec") {
        f.GenreTab = 3;
    } else if (mot == "tx") {
        if (static_cast<int>(f.Tabs.size()) < kTabsLecteurMax) f.Tabs.push_back({Borner(n, 0, kTwipsLecteurMax), f.GenreTab});
        // Reset even when the tab was not kept, so that its kind does not pass to the next one.
        f.GenreTab = 0;
    } else if (mot == "intbl") {
        f.DansTableau = true;
    } else if (mot == "pagebb") {
        f.SautPage = drapeau();
    }
    // Table rows, as the paragraphs of a row read them.
    else if (mot == "trowd") {
        // Drops the edges and the half-defined cell of the row before.
        rangee_ = {};
        cellule_ = {};
        bordure_ = -1;
    } else if (mot == "trgaph") {
        rangee_.Marge = Borner(n, 0, kTwipsLecteurMax);
    } else if (mot == "trleft") {
        rangee_.Gauche = Twips(n);
    } else if (mot == "trql") {
        rangee_.Alignement = 0;
    } else if (mot == "trqc") {
        rangee_.Alignement = 1;
    } else if (mot == "trqr") {
        rangee_.Alignement = 2;
    } else if (mot == "clbrdrt" || mot == "clbrdrl" || mot == "clbrdrb" || mot == "clbrdrr") {
        bordure_ = mot == "clbrdrt" ? 0 : mot == "clbrdrl" ? 1 : mot == "clbrdrb" ? 2 : 3;
        // Naming a side starts it afresh; the \brdr words that follow describe it until another
        // side is named or \cellx ends the cell.
        cellule_.Bordures[static_cast<std::size_t>(bordure_)] = {};
    } else if (mot == "brdrs" || mot == "brdrth" || mot == "brdrsh" || mot == "brdrdb" || mot == "brdrdot" || mot == "brdrdash") {
        // Border words met while no cell side is selected, such as those of a paragraph, change
        // nothing.
        if (bordure_ >= 0) {
            BordureLue& b = cellule_.Bordures[static_cast<std::size_t>(bordure_)];
            b.Presente = true;
            b.Style = mot == "brdrdb" ? 1 : mot == "brdrdot" ? 2 : mot == "brdrdash" ? 3 : 0;
        }
    } else if (mot == "brdrnone") {
        if (bordure_ >= 0) cellule_.Bordures[static_cast<std::size_t>(bordure_)].Presente = false;
    } else if (mot == "brdrw") {
        if (bordure_ >= 0) cellule_.Bordures[static_cast<std::size_t>(bordure_)].Largeur = Borner(n, 1, 255);
    } else if (mot == "brdrcf") {
        if (bordure_ >= 0) cellule_.Bordures[static_cast<std::size_t>(bordure_)].Couleur = std::max(n, 0);
    } else if (mot == "clcbpat") {
        cellule_.Fond = std::max(n, 0);
    } else if (mot == "clvertalt") {
        cellule_.Vertical = 0;
    } else if (mot == "clvertalc") {
        cellule_.Vertical = 1;
    } else if (mot == "clvertalb") {
        cellule_.Vertical = 2;
    } else if (mot == "clmgf") {
        cellule_.FusionH = 1;
    } else if (mot == "clmrg") {
        cellule_.FusionH = 2;
    } else if (mot == "clvmgf") {
        cellule_.FusionV = 1;
    } else if (mot == "clvmrg") {
        cellule_.FusionV = 2;
    } else if (mot == "cellx") {
        // \cellx closes a definition: all cell words since the one before apply to this cell. In
        // \trowd\clbrdrt\brdrs\cellx1440\cellx2880 the first cell has a top border and the second
        // has none.
        cellule_.Droite = Twips(n);
        if (static_cast<int>(rangee_.Cellules.size()) < kColonnesMax) rangee_.Cellules.push_back(cellule_);
        cellule_ = {};
        bordure_ = -1;
    }
    return true;
}

// Reads what follows a backslash: a word with its optional number, a \bin block, a hex escape or a
// symbol. It moves i_ past what it consumed and returns false only for a refusal.
bool Lecteur::MotDeControle() {
    // s_[i_] is the backslash.
    const std::size_t n = s_.size();
    if (i_ + 1 >= n) return Refuser(RefusRtf::Tronque);
    const unsigned char c = static_cast<unsigned char>(s_[i_ + 1]);
    if (std::isalpha(c)) {
        std::size_t j = i_ + 1;
        while (j < n && std::isalpha(static_cast<unsigned char>(s_[j]))) ++j;
        // Cut at 32 letters, more than the longest known word, so an overlong one matches nothing;
        // j has still passed all of it.
        const std::string_view mot = s_.substr(i_ + 1, std::min<std::size_t>(j - i_ - 1, 32));
        bool aParametre = false;
        bool negatif = false;
        int64_t p = 0;
        // A hyphen belongs to the number only when a digit follows; otherwise it is text.
        if (j < n && s_[j] == '-' && j + 1 < n && std::isdigit(static_cast<unsigned char>(s_[j + 1]))) {
            negatif = true;
            ++j;
        }
        while (j < n && std::isdigit(static_cast<unsigned char>(s_[j]))) {
            aParametre = true;
            // Stops growing past 2^40, far from overflowing 64 bits, while the remaining digits
            // are still consumed.
            if (p < int64_t(1) << 40) p = p * 10 + (s_[j] - '0');
            ++j;
        }
        if (negatif) p = -p;
        // A single space ends the word and is part of it; a second one would be text.
        if (j < n && s_[j] == ' ') ++j;
        i_ = j;
        if (mot == "bin") {
            // Raw bytes follow: they are counted before anything is kept.
            const int64_t taille = std::max<int64_t>(p, 0);
            if (G().Dest == Destination::Image && taille > static_cast<int64_t>(kOctetsImageMax))
                return Refuser(RefusRtf::ImageTropGrande);
            // Compared with what is left of the input before the bytes are touched, so a false
            // length cannot read past the end.
            if (taille > static_cast<int64_t>(n - i_)) return Refuser(RefusRtf::Tronque);
            const std::size_t t = static_cast<std::size_t>(taille);
            // As a fallback character, the whole block counts as one.
            if (aSauter_ > 0) {
                --aSauter_;
            } else if (G().Dest == Destination::Image && image_.Genre != 0) {
                image_.Octets.append(s_.data() + i_, static_cast<qsizetype>(t));
            }
            etoile_ = false;
            // Jumps over the block in one step: a brace or backslash among its raw bytes must not
            // be taken for markup.
            i_ += t;
            return true;
        }
        return Mot(mot, aParametre, p);
    }
    i_ += 2;
    if (c == '\'') {
        if (i_ + 2 > n) return Refuser(RefusRtf::Tronque);
        const auto hex = [](char h) {
            return (h >= '0' && h <= '9') ? h - '0' : (h >= 'a' && h <= 'f') ? h - 'a' + 10 : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : -1;
        };
        const int a = hex(s_[i_]), b = hex(s_[i_ + 1]);
        // Both characters are consumed even when they are not hex digits; such an escape adds
        // nothing.
        i_ += 2;
        etoile_ = false;
        if (a < 0 || b < 0) return true;
        if (G().Dest == Destination::Image || G().Dest == Destination::Couleurs) return true;
        // Goes through Octet like a typed byte, so it waits for its code page and may count as a
        // fallback character.
        Octet(static_cast<unsigned char>(a * 16 + b));
        return true;
    }
    if (c == '*') {
        etoile_ = true;
        return true;
    }
    etoile_ = false;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // An escaped brace is no picture data.
        if (G().Dest == Destination::Image) return true;
        Octet(c);
        return true;
    case '~': Unite(u'\u00A0'); return true;
    case '-': Unite(u'\u00AD'); return true;
    case '_': Unite(u'\u2011'); return true;
    case '\n':
    // A backslash at the end of a line means the same as \par.
    case '\r': return Mot("par", false, 0);
    default: return true;
    }
}

void Lecteur::LibererCellules() {
    // Cells that no row mark closed: their paragraphs stay where they were, as plain ones.
    for (CelluleLue& cellule : cellules_)
        for (ParagrapheLu& p : cellule.Paragraphes) {
            // Without this the paragraph would still claim to stand in a table that was not built.
            p.Format.DansTableau = false;
            Elements.push_back({p, -1});
        }
    for (ParagrapheLu& p : parasCellule_) {
        p.Format.DansTableau = false;
        Elements.push_back({p, -1});
    }
    // A row that comes later must not join the table above these paragraphs.
    if (!cellules_.empty() || !parasCellule_.empty()) tableauOuvert_ = false;
    cellules_.clear();
    parasCellule_.clear();
}

// Called at the closing brace of the root, while that group is still on the stack, since its
// formats serve the last paragraph.
void Lecteur::FinDocument() {
    VerserTexte();
    LibererCellules();
    // The text after the last paragraph mark is a paragraph when anything was written there, or
    // when nothing else was: a file that ends with \par has no empty paragraph after it.
    if (contenu_ || Elements.empty()) {
        paragraphe_.Format = G().Para;
        paragraphe_.Format.DansTableau = false;
        paragraphe_.Marque = G().Car;
        Elements.push_back({paragraphe_, -1});
    }
}

// Runs the pass and gives the first refusal, or none. The model is meant to be used only when
// nothing was refused.
ResultatRtf Lecteur::Lire() {
    const std::size_t n = s_.size();
    while (i_ < n && (s_[i_] == ' ' || s_[i_] == '\r' || s_[i_] == '\n' || s_[i_] == '\t')) ++i_;
    // i_ stays on the brace, so the loop opens the root group itself and then reads \rtf as an
    // ordinary word.
    if (s_.substr(i_, 5) != "{\\rtf") {
        Refuser(RefusRtf::PasRtf);
        return refus_;
    }
    const Groupe racine;
    bool fini = false;
    // Octet and FinCellule can refuse without returning it, so refus_ is tested at each turn.
    while (i_ < n && refus_.Refus == RefusRtf::Aucun) {
        const unsigned char c = static_cast<unsigned char>(s_[i_]);
        if (c == '{') {
            VerserTexte();
            // The limit bounds the memory the group stack can take.
            if (static_cast<int>(groupes_.size()) >= kProfondeurMax) {
                Refuser(RefusRtf::TropImbrique);
                break;
            }
            // The new group starts with the formats of the one around it.
            groupes_.push_back(groupes_.empty() ? racine : groupes_.back());
            aSauter_ = 0;
            etoile_ = false;
            ++i_;
        } else if (c == '}') {
            ++i_;
            etoile_ = false;
            // The root is not popped, because FinDocument reads its formats. Bytes after this
            // brace are ignored.
            if (groupes_.size() == 1) {
                VerserTexte();
                FinDocument();
                fini = true;
                break;
            }
            if (!Depiler()) break;
        } else if (c == '\\') {
            if (!MotDeControle()) break;
        } else {
            ++i_;
            etoile_ = false;
            // Line breaks in the source are layout of the file, not text, and do not use up a
            // fallback character.
            if (c == '\r' || c == '\n' || c == 0) continue;
            if (c == '\t') {
                Unite(u'\t');
                continue;
            }
            Octet(c);
        }
    }
    // The input ended before the root group was closed.
    if (refus_.Refus == RefusRtf::Aucun && !fini) Refuser(RefusRtf::Tronque);
    if (refus_.Refus == RefusRtf::Aucun) {
        // The document holds every table at its widest row's width.
        int64_t cellules = 0;
        for (const TableauLu& t : Tableaux) {
            std::size_t colonnes = 0;
            for (const RangeeLue& r : t.Rangees) colonnes = std::max(colonnes, r.Cellules.size());
            // FermerCellule counts the cells read, but short rows are filled up in the grid: one
            // row of 10 cells and 99 rows of one are 109 cells read and 1000 in the document.
            cellules += int64_t(colonnes) * int64_t(t.Rangees.size());
        }
        if (cellules > kCellulesMax) Refuser(RefusRtf::TableauTropGrand);
    }
    return refus_;
}

// ---- Building the document

QTextCharFormat FormatCaractere(const Lecteur& l, const CaractereLu& c) {
    QTextCharFormat f;
    // A font the table does not hold is the document's.
    auto p = l.Polices.find(c.Police < 0 ? l.PoliceDefaut : c.Police);
    // If the default font has no name either, the family is left unset.
    if (p == l.Polices.end() || p->second.Nom.isEmpty()) p = l.Polices.find(l.PoliceDefaut);
    if (p != l.Polices.end() && !p->second.Nom.isEmpty()) f.setFontFamilies({p->second.Nom});
    // Divided by 2.0 to keep half sizes: 23 gives 11.5 points.
    f.setFontPointSize(c.DemiPoints / 2.0);
    if (c.Gras) f.setFontWeight(QFont::Bold);
    if (c.Italique) f.setFontItalic(true);
    if (c.Souligne) f.setFontUnderline(true);
    if (c.Barre) f.setFontStrikeOut(true);
    const auto couleur = [&](int k) -> std::optional<QColor> {
        // Entry 0, an index outside the table and an automatic entry all leave the property unset.
        if (k <= 0 || k >= static_cast<int>(l.Couleurs.size()) || l.Couleurs[static_cast<std::size_t>(k)].Auto) return std::nullopt;
        const CouleurLue& x = l.Couleurs[static_cast<std::size_t>(k)];
        return QColor(x.R, x.V, x.B);
    };
    if (auto x = couleur(c.Couleur)) f.setForeground(*x);
    if (auto x = couleur(c.Fond)) f.setBackground(*x);
    if (c.Position == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (c.Position == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return f;
}

QTextBlockFormat FormatParagraphe(const ParagrapheFormat& p) {
    QTextBlockFormat f;
    static const Qt::Alignment kAlignements[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The order of the array is that of the codes in ParagrapheFormat: 0 left, 1 centre, 2 right,
    // 3 justified.
    f.setAlignment(kAlignements[p.Alignement]);
    f.setLeftMargin(p.Gauche / kTwipsParPixel);
    f.setRightMargin(p.Droite / kTwipsParPixel);
    f.setTextIndent(p.Retrait / kTwipsParPixel);
    f.setTopMargin(p.Avant / kTwipsParPixel);
    f.setBottomMargin(p.Apres / kTwipsParPixel);
    if (p.Interligne != 0) {
        if (p.Multiple) {
            // The value is in 240ths of a line and Qt wants a percentage: 240 gives 100, 360 gives
            // 150. A negative multiple is ignored.
            if (p.Interligne > 0) f.setLineHeight(p.Interligne / 2.4, QTextBlockFormat::ProportionalHeight);
        } else if (p.Interligne > 0) {
            // A positive height may grow with the text; the negative one below is exact, and its
            // sign is removed.
            f.setLineHeight(p.Interligne / kTwipsParPixel, QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(-p.Interligne / kTwipsParPixel, QTextBlockFormat::FixedHeight);
        }
    }
    if (!p.Tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        // In the order of the kinds in TabLu; the decimal kind is a delimiter tab that aligns on a
        // comma.
        static const QTextOption::TabType kGenres[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                                                       QTextOption::DelimiterTab};
        for (const TabLu& t : p.Tabs)
            tabs.append(QTextOption::Tab(t.Position / kTwipsParPixel, kGenres[t.Genre], t.Genre == 3 ? QChar(',') : QChar()));
        f.setTabPositions(tabs);
    }
    if (p.SautPage) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

// Writes a model that Lire accepted into the document. It holds references only, so the Lecteur
// and the document must outlive it.
class Constructeur {
public:
    Constructeur(const Lecteur& l, QTextDocument& d) : l_(l), d_(d) {}

    // Builds the elements at the cursor; the first paragraph joins the block the cursor is in,
    // keeping its format unless entier (a whole document, whose first block is ours).
    void Construire(QTextCursor& c, bool entier) {
        // One slot for each picture, filled with its resource name when it is first placed.
        noms_.resize(l_.Images.size());
        bool premier = true;
        bool apresTableau = false;
        // The blocks Qt keeps around a table that no paragraph of the file fills read as a
        // paragraph of the defaults would.
        const auto parDefaut = [&] {
            c.setBlockFormat(FormatParagraphe({}));
            c.setBlockCharFormat(FormatCaractere(l_, {}));
        };
        if (entier) parDefaut();
        for (const ElementLu& e : l_.Elements) {
            if (e.Tableau >= 0) {
                // Leaves the cursor in the block after the table.
                Tableau(c, l_.Tableaux[static_cast<std::size_t>(e.Tableau)]);
                apresTableau = true;
            } else if (premier || apresTableau) {
                // After a table the block that Qt keeps there is taken over; inserting another
                // would leave an empty line between the two.
                if (entier || apresTableau) {
                    c.setBlockFormat(FormatParagraphe(e.Paragraphe.Format));
                    c.setBlockCharFormat(FormatCaractere(l_, e.Paragraphe.Marque));
                }
                Morceaux(c, e.Paragraphe);
                apresTableau = false;
            } else {
                c.insertBlock(FormatParagraphe(e.Paragraphe.Format), FormatCaractere(l_, e.Paragraphe.Marque));
                Morceaux(c, e.Paragraphe);
            }
            premier = false;
        }
        // A document that ends on a table has a block behind it which no paragraph of the file has
        // formatted.
        if (entier && apresTableau) parDefaut();
    }

private:
    void Morceaux(QTextCursor& c, const ParagrapheLu& p) {
        for (const Morceau& m : p.Morceaux) {
            const QTextCharFormat f = FormatCaractere(l_, m.Car);
            if (m.Image < 0) {
                c.insertText(m.Texte, f);
                continue;
            }
            const std::size_t k = static_cast<std::size_t>(m.Image);
            const ImageRtf& image = l_.Images[k];
            if (noms_[k].isEmpty()) noms_[k] = PoserImage(d_, image);
            QTextImageFormat fi;
            // The character format is merged in first, so that the picture keeps such things as
            // its vertical alignment.
            fi.merge(f);
            fi.setName(noms_[k]);
            fi.setWidth(m.Largeur / kTwipsParPixel);
            fi.setHeight(m.Hauteur / kTwipsParPixel);
            c.insertImage(fi);
        }
    }

    QTextTableCellFormat FormatCellule(const DefCellule& d) const {
        QTextTableCellFormat f;
        const auto couleur = [&](int k) -> QColor {
            // A border needs a colour, so here an unset one is black, whereas in FormatCaractere
            // it is left out.
            if (k <= 0 || k >= static_cast<int>(l_.Couleurs.size()) || l_.Couleurs[static_cast<std::size_t>(k)].Auto) return Qt::black;
            const CouleurLue& x = l_.Couleurs[static_cast<std::size_t>(k)];
            return QColor(x.R, x.V, x.B);
        };
        static const QTextFrameFormat::BorderStyle kStyles[] = {QTextFrameFormat::BorderStyle_Solid, QTextFrameFormat::BorderStyle_Double,
                                                                QTextFrameFormat::BorderStyle_Dotted, QTextFrameFormat::BorderStyle_Dashed};
        // The member pointers let one body serve the four sides; k follows the order of Bordures:
        // top, left, bottom, right.
        const auto bord = [&](std::size_t k, auto largeur, auto style, auto brosse) {
            const BordureLue& b = d.Bordures[k];
            if (!b.Presente) return;
            (f.*largeur)(b.Largeur / kTwipsParPixel);
            (f.*style)(kStyles[b.Style]);
            (f.*brosse)(QBrush(couleur(b.Couleur)));
        };
        bord(0, &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setTopBorderBrush);
        bord(1, &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle, &QTextTableCellFormat::setLeftBorderBrush);
        bord(2, &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderStyle,
             &QTextTableCellFormat::setBottomBorderBrush);
        bord(3, &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderStyle,
             &QTextTableCellFormat::setRightBorderBrush);
        if (d.Fond > 0 && d.Fond < static_cast<int>(l_.Couleurs.size()) && !l_.Couleurs[static_cast<std::size_t>(d.Fond)].Auto)
            f.setBackground(couleur(d.Fond));
        if (d.Vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (d.Vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return f;
    }

    // Builds the grid from the widest row, then goes through it cell by cell, working out the span
    // of each, writing its paragraphs and merging. Every row is known to have a cell, so modele is
    // set.
    void Tableau(QTextCursor& c, const TableauLu& t) {
        std::size_t colonnes = 0;
        const RangeeLue* modele = nullptr;
        for (const RangeeLue& r : t.Rangees)
            if (r.Cellules.size() > colonnes) colonnes = r.Cellules.size(), modele = &r;
        const int nr = static_cast<int>(t.Rangees.size()), nc = static_cast<int>(colonnes);
        QTextTableFormat ft;
        // The table draws no border of its own: those shown come from the cells.
        ft.setBorder(0);
        ft.setBorderCollapse(true);
        ft.setCellSpacing(0);
        ft.setCellPadding(modele->Def.Marge / kTwipsParPixel);
        ft.setLeftMargin(modele->Def.Gauche / kTwipsParPixel);
        static const Qt::Alignment kAlignements[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        ft.setAlignment(kAlignements[modele->Def.Alignement]);
        QList<QTextLength> largeurs;
        int gauche = modele->Def.Gauche;
        for (const CelluleLue& cellule : modele->Cellules) {
            // Widths are the differences between edges. Edges 2000, 1500 and 3000 from 0 give
            // 2000, 0 and 1000: one that steps back gives no negative width, and the next is
            // measured from the furthest edge.
            largeurs.append(QTextLength(QTextLength::FixedLength, std::max(cellule.Def.Droite - gauche, 0) / kTwipsParPixel));
            gauche = std::max(gauche, cellule.Def.Droite);
        }
        ft.setColumnWidthConstraints(largeurs);
        QTextTable* table = c.insertTable(nr, nc, ft);

        // Which grid cell each read cell stands on: a short row's last cell spans the rest.
        std::vector<std::vector<const CelluleLue*>> grille(static_cast<std::size_t>(nr),
                                                          std::vector<const CelluleLue*>(colonnes, nullptr));
        for (int r = 0; r < nr; ++r) {
            const auto& cellules = t.Rangees[static_cast<std::size_t>(r)].Cellules;
            for (std::size_t k = 0; k < cellules.size(); ++k) grille[static_cast<std::size_t>(r)][k] = &cellules[k];
        }
        // Marks the squares already taken by a cell, its own included, so that no two spans
        // overlap.
        std::vector<std::vector<bool>> couverte(static_cast<std::size_t>(nr), std::vector<bool>(colonnes, false));
        for (int r = 0; r < nr; ++r) {
            for (int k = 0; k < nc; ++k) {
                const CelluleLue* cl = grille[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                // A square under an earlier span is passed over, along with any paragraphs read
                // for it.
                if (couverte[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] || !cl) continue;
                const auto& cellules = t.Rangees[static_cast<std::size_t>(r)].Cellules;
                int largeur = 1;
                if (static_cast<std::size_t>(k) + 1 == cellules.size()) {
                    // In a table of 4 columns, a row of two cells has its second at k = 1 spanning
                    // 4 - 1 = 3 columns. This goes before the merge flags.
                    largeur = nc - k;
                } else if (cl->Def.FusionH == 1) {
                    // Takes in the cells marked as merged that follow: flags 1, 2, 2, 0 give a
                    // width of 3.
                    while (k + largeur < nc) {
                        const CelluleLue* suivante = grille[static_cast<std::size_t>(r)][static_cast<std::size_t>(k + largeur)];
                        if (!suivante || suivante->Def.FusionH != 2 ||
                            couverte[static_cast<std::size_t>(r)][static_cast<std::size_t>(k + largeur)])
                            break;
                        ++largeur;
                    }
                }
                int hauteur = 1;
                if (cl->Def.FusionV == 1) {
                    while (r + hauteur < nr) {
                        const CelluleLue* dessous = grille[static_cast<std::size_t>(r + hauteur)][static_cast<std::size_t>(k)];
                        // The row below joins only if its cell continues the merge and the whole
                        // width under the span is free and filled, which keeps the merged area a
                        // rectangle.
                        bool libre = dessous && dessous->Def.FusionV == 2;
                        for (int x = k; libre && x < k + largeur; ++x)
                            libre = !couverte[static_cast<std::size_t>(r + hauteur)][static_cast<std::size_t>(x)] &&
                                    grille[static_cast<std::size_t>(r + hauteur)][static_cast<std::size_t>(x)];
                        if (!libre) break;
                        ++hauteur;
                    }
                }
                for (int y = r; y < r + hauteur; ++y)
                    for (int x = k; x < k + largeur; ++x) couverte[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
                QTextTableCell cellule = table->cellAt(r, k);
                QTextCursor dedans = cellule.firstCursorPosition();
                bool premier = true;
                for (const ParagrapheLu& p : cl->Paragraphes) {
                    if (premier) {
                        // A new cell already has one block, which the first paragraph takes; the
                        // others insert their own.
                        dedans.setBlockFormat(FormatParagraphe(p.Format));
                        dedans.setBlockCharFormat(FormatCaractere(l_, p.Marque));
                    } else {
                        dedans.insertBlock(FormatParagraphe(p.Format), FormatCaractere(l_, p.Marque));
                    }
                    Morceaux(dedans, p);
                    premier = false;
                }
                // The other squares lie to the right or below, so nothing has been written in them
                // yet.
                if (largeur > 1 || hauteur > 1) table->mergeCells(r, k, hauteur, largeur);
                // The cell's format is its first paragraph's mark: one format holds both.
                QTextCharFormat format = cl->Paragraphes.empty() ? QTextCharFormat() : FormatCaractere(l_, cl->Paragraphes.front().Marque);
                format.merge(FormatCellule(cl->Def));
                // The cell is fetched again after the merge, so the format goes to the merged
                // cell.
                table->cellAt(r, k).setFormat(format);
            }
        }
        // One past the last position inside the table is the start of the block behind it.
        c.setPosition(table->lastPosition() + 1);
    }

    const Lecteur& l_;
    QTextDocument& d_;
    std::vector<QString> noms_;
};

} // namespace

// Replaces the whole document. The input is read in full first, so a refusal leaves the document
// as it was.
ResultatRtf LireRtf(QByteArrayView octets, QTextDocument& document) {
    Lecteur l(octets);
    const ResultatRtf r = l.Lire();
    if (!r) return r;
    const bool annulation = document.isUndoRedoEnabled();
    // Loading is no step to undo; the former setting is put back once the content is in place.
    document.setUndoRedoEnabled(false);
    document.clear();
    QFont police = document.defaultFont();
    const auto p = l.Polices.find(l.PoliceDefaut);
    if (p != l.Polices.end() && !p->second.Nom.isEmpty()) police.setFamilies({p->second.Nom});
    // The same 12 points as a run without \fs.
    police.setPointSizeF(12);
    document.setDefaultFont(police);
    if (l.TabDefautLu) {
        QTextOption option = document.defaultTextOption();
        option.setTabStopDistance(l.TabDefaut / kTwipsParPixel);
        document.setDefaultTextOption(option);
    }
    DefinirPage(document, l.Page);
    QTextCursor c(&document);
    Constructeur(l, document).Construire(c, true);
    document.setUndoRedoEnabled(annulation);
    // The content just loaded counts as the unmodified state.
    document.setModified(false);
    return r;
}

// Inserts at the cursor in place of the selection. The page, default font and default tab width of
// the input are not applied: those stay the document's.
ResultatRtf InsererRtf(QByteArrayView octets, QTextCursor& curseur) {
    QTextDocument* document = curseur.document();
    if (!document) return {RefusRtf::PasRtf, 0};
    Lecteur l(octets);
    const ResultatRtf r = l.Lire();
    if (!r) return r;
    // One edit block makes the removal and the insertion a single undo step.
    curseur.beginEditBlock();
    curseur.removeSelectedText();
    // With entier false, the first paragraph joins the block the cursor is in and takes that
    // block's format.
    Constructeur(l, *document).Construire(curseur, false);
    curseur.endEditBlock();
    return r;
}

} // namespace tvl::rtf
