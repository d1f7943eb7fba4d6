/*
 * Paints a news item on one page and stores or reads back its five text styles in a property tree.
 * One rectangle passes through the parts of the page, and each text written moves its top down, so
 * the order of the calls is the order on paper. The style must be applied before each text,
 * because line cutting and line height are measured in the canvas's current font. The cutter
 * receives its measure as a function and needs no canvas.
 */
#include "web/ImpInternetActualite.h"

#include <QPainter>
#include <algorithm>

#include "objectdb/Traduction.h"
#include "print/engine/ImpressionDessin.h"
#include "print/options/Proprietes.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

using namespace vcl;

namespace {

// A word run this long or longer is not kept whole: the line is cut where it is full.
constexpr size_t kLongueurMotImpInfo = 255;
// Ends a line by its length even when the measured width never reaches the limit.
constexpr size_t kLongueurLigneImpInfo = 256;
// Measured in the answer style, this run gives the text width of a column of choices.
constexpr char kLargeurColonneImpInfo[] = "MMMMMMMMMMMMMMMMMMMMMMMMM";

TStyleImpInformation StyleImpInfo(int32_t taille, TColor couleur, uint8_t style, uint8_t alignement) {
    return {"arial", taille, couleur, style, alignement};
}

// Index 2 and "Police" give "2.Police".
std::string CheminStyleImpInfo(size_t i, const char* valeur) { return std::to_string(i) + "." + valeur; }

void AppliquerStyleImpInfo(TCanvas& c, const TStyleImpInformation& s, bool couleur) {
    c.Font.SetName(s.Police);
    c.Font.SetSize(s.Taille);
    TColor k = s.Couleur;
    // Just these three values pass in black and white; the default blue of the question becomes
    // black.
    if (!couleur && k != clBlack && k != clGray && k != clSilver) k = clBlack;
    c.Font.SetColor(k);
    // The style byte may come from a stored tree, so bits other than these three are dropped.
    c.Font.SetStyle(TFontStyles(s.Style & (fsBold | fsItalic | fsUnderline)));
    c.Pen.Color = k;
}

QImage DessinerRondVide() {
    // large and thick: drawn a few pixels high, the scaled ring stays whole
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 7));
    // The pen reaches 3.5 beyond the outline: 4.5 - 3.5 = 1 and 59.5 + 3.5 = 63, so the ring stays
    // inside the 64 pixels.
    p.drawEllipse(QRectF(4.5, 4.5, 55, 55));
    return image;
}

} // namespace

StylesImpInformation StylesImpInformationParDefaut() {
    return {StyleImpInfo(14, clBlack, kGrasImpInfo | kSouligneImpInfo, kAGaucheImpInfo), StyleImpInfo(10, clBlack, 0, kAGaucheImpInfo),
            StyleImpInfo(8, clBlack, kItaliqueImpInfo, kADroiteImpInfo), StyleImpInfo(12, clBlue, kSouligneImpInfo, kAGaucheImpInfo),
            StyleImpInfo(10, clBlue, 0, kAGaucheImpInfo)};
}

const std::array<const char*, kNombreStylesImpInfo>& NomsStylesImpInformation() {
    static const std::array<const char*, kNombreStylesImpInfo> noms = {
        "FicheImpListeInformationsDiversesStyleTitres", "FicheImpListeInformationsDiversesStyleCorps",
        "FicheImpListeInformationsDiversesStyleSignataires", "FicheImpListeInformationsDiversesStyleTitreReponse",
        "FicheImpListeInformationsDiversesStyleTexteReponse"};
    return noms;
}

void AjouterStylesImpInformation(TProprietes& arbre, const StylesImpInformation& styles) {
    TValeur v;
    for (size_t i = 0; i < styles.size(); ++i) {
        const TStyleImpInformation& s = styles[i];
        // The empty sub-tree goes in before the values whose paths run through it.
        ConstruireValeurProprietes(new TProprietes(), v);
        arbre.Ajouter(std::to_string(i), v);
        ConstruireValeurChaine(s.Police.substr(0, kLongueurPoliceImpInfo), v);
        arbre.Ajouter(CheminStyleImpInfo(i, "Police"), v);
        ConstruireValeurEntier(s.Taille, v);
        arbre.Ajouter(CheminStyleImpInfo(i, "Taille"), v);
        ConstruireValeurInt64(int64_t(s.Couleur), v);
        arbre.Ajouter(CheminStyleImpInfo(i, "Couleur"), v);
        // Stored as a one-byte record, not as a number; the reader must ask for the same size.
        arbre.AjouterEnregistrement(CheminStyleImpInfo(i, "Style"), &s.Style, sizeof s.Style);
        ConstruireValeurEntier(s.Alignement, v);
        arbre.Ajouter(CheminStyleImpInfo(i, "Alignement"), v);
    }
}

StylesImpInformation LireStylesImpInformation(const TProprietes& arbre) {
    StylesImpInformation styles;
    TValeur v;
    for (size_t i = 0; i < styles.size(); ++i) {
        TStyleImpInformation& s = styles[i];
        arbre.LireValeur(CheminStyleImpInfo(i, "Police"), v);
        ValeurEnChaine(v, s.Police);
        // The same 32-byte limit as when saving, since the tree may hold a longer name.
        if (s.Police.size() > kLongueurPoliceImpInfo) s.Police.resize(kLongueurPoliceImpInfo);
        arbre.LireValeur(CheminStyleImpInfo(i, "Taille"), v);
        s.Taille = ValeurEnEntier(v);
        arbre.LireValeur(CheminStyleImpInfo(i, "Couleur"), v);
        // Keeps the low 32 bits, so a colour stored as a negative number gives back the same bits.
        s.Couleur = TColor(uint32_t(uint64_t(ValeurEnInt64(v)) & 0xFFFFFFFFu));
        // A missing record is reported by the return value, so the exception is thrown here. The
        // literal is split after \xE9 because the following "e" would be read as another
        // hexadecimal digit.
        if (!arbre.LireEnregistrement(CheminStyleImpInfo(i, "Style"), &s.Style, sizeof s.Style))
            throw EExceptionProprieteInexistante("Propri\xE9t\xE9 non trouv\xE9" "e : " + CheminStyleImpInfo(i, "Style"));
        arbre.LireValeur(CheminStyleImpInfo(i, "Alignement"), v);
        s.Alignement = uint8_t(ValeurEnEntier(v));
    }
    return styles;
}

// Adds one character at a time and closes the line before a word that would not fit. With one unit
// per character and a width of 6, "abc defg" gives "abc " and "defg", while "abcdefgh" gives
// "abcdef" and "gh". Each pass consumes at least one character, so it ends even with a width of
// zero or less, at one character per line.
std::vector<std::string> CouperTexteRenvoiLignes(const std::string& texte, int32_t largeurUtile,
                                                 const std::function<int32_t(std::string_view)>& largeur) {
    std::vector<std::string> lignes;
    std::string ligne;
    const size_t n = texte.size();
    for (size_t i = 0; i < n;) {
        const char ch = texte[i];
        if (ch == '\r' && i + 1 < n && texte[i + 1] == '\n') {
            // Pushed even when empty, which keeps blank lines between paragraphs.
            lignes.push_back(std::move(ligne));
            // A moved-from string has an unspecified content; clearing makes it usable again.
            ligne.clear();
            i += 2;
            continue;
        }
        // the run up to the next blank, measured where a word starts: the end of a paragraph ends it
        // too, so that the last word of a paragraph goes whole to the next line like the others, and
        // the rest of a word cut where the line was full goes on filling the next line
        std::string_view mot;
        const bool debutMot = i == 0 || texte[i - 1] == ' ' || texte[i - 1] == '\n';
        if (ch == ' ') {
            // A blank counts as a word of its own and is not dropped at a cut: it may start the
            // next line.
            mot = std::string_view(texte).substr(i, 1);
        } else if (debutMot) {
            size_t fin = texte.find_first_of(" \r", i);
            if (fin == std::string::npos) fin = n;
            if (fin - i < kLongueurMotImpInfo) mot = std::string_view(texte).substr(i, fin - i);
        }
        // The last test leaves a word wider than a whole line where it is, as moving it would not
        // make it fit: at width 6, "ab cdefghi" gives "ab cde" and "fghi".
        if (!mot.empty() && !ligne.empty() && largeur(ligne + std::string(mot)) >= largeurUtile && largeur(mot) < largeurUtile) {
            lignes.push_back(std::move(ligne));
            ligne.clear();
        }
        ligne.push_back(ch);
        ++i;
        if (largeur(ligne) >= largeurUtile || ligne.size() >= kLongueurLigneImpInfo) {
            lignes.push_back(std::move(ligne));
            ligne.clear();
        }
    }
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
    return lignes;
}

void EcrireTexteRenvoiLignes(TCanvas& c, TRect& rect, const std::string& texte, uint8_t alignement) {
    const int32_t h = c.TextHeight("T");
    // The cutter closes a line after the character that reaches the limit; the spare "M" leaves
    // room for that character.
    const int32_t utile = rect.Width() - c.TextWidth("M");
    const std::vector<std::string> lignes =
        CouperTexteRenvoiLignes(texte, utile, [&c](std::string_view s) { return int32_t(c.TextWidth(s)); });
    int32_t haut = rect.Top;
    for (const std::string& l : lignes) {
        TDessinImp::EcrireTexte(c, Rect(rect.Left, haut, rect.Right, haut + h), l, alignement, 2, false, "");
        haut += h;
    }
    // After the loop `haut` is the bottom of the last line: two lines of 10 from 100 end at 120,
    // and the next part starts at 150.
    rect.Top = haut + 3 * h;
}

DispositionImpInformation DessinerPageImpInformation(TCanvas& c, const TRect& page, const InformationDiverseLue& info,
                                                     const StylesImpInformation& styles, bool couleur) {
    DispositionImpInformation d;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(page);
    // The copy's top moves down with the text; `page` keeps the limits for the answer columns.
    TRect r = page;
    const auto partie = [&](size_t style, const std::string& texte) {
        AppliquerStyleImpInfo(c, styles[style], couleur);
        EcrireTexteRenvoiLignes(c, r, texte, styles[style].Alignement);
    };
    partie(kStyleImpInfoTitre, info.Titre);
    partie(kStyleImpInfoCorps, info.Corps);
    partie(kStyleImpInfoSignataires, info.Signataire);
    partie(kStyleImpInfoTitreReponse, info.TitreQuestion);
    // Must come before TextHeight and TextWidth below, which size the marks and columns in this
    // font.
    AppliquerStyleImpInfo(c, styles[kStyleImpInfoTexteReponse], couleur);
    d.HautReponse = r.Top;
    const int32_t h = c.TextHeight("T");
    const QImage rond = LoadResource(kImageRondVide, TResourceType::Bitmap);
    // Draws a square if `cadre` is set, else the circle, with the text two line heights right of
    // x. A null image leaves out the circle but not the answer.
    const auto ligneReponse = [&](int32_t x, int32_t y, const TRect& marque, bool cadre, const std::string& texte) {
        if (cadre) TDessinImp::TracerBords(c, marque, 0x10);
        else if (!rond.isNull()) c.StretchDraw(marque, rond);
        d.Cases.push_back(marque);
        TDessinImp::EcrireTexte(c, Rect(x + 2 * h, y, page.Right, y + h), texte, kAGaucheImpInfo, 2, false, "");
    };
    switch (info.GenreReponse) {
    case kReponseOuiNon: {
        int32_t y = r.Top;
        for (const char* cle : {"TvlConstOui", "TvlConstNon"}) {
            ligneReponse(r.Left, y, Rect(r.Left, y, r.Left + h, y + h), false, TraduireCle(cle));
            y += 2 * h;
        }
        d.Colonnes = 1;
        break;
    }
    case kReponseListe: {
        const int32_t pas = c.TextWidth(kLargeurColonneImpInfo) + 3 * h;
        // With h = 12 the inset is 2, which leaves a mark of 8 centred in the line.
        const int32_t retrait = h / 6;
        int32_t x = r.Left, y = r.Top;
        d.Colonnes = info.Choix.empty() ? 0 : 1;
        for (const std::string& choix : info.Choix) {
            if (y + h > page.Bottom) {
                x += pas;
                y = r.Top;
                // A column opens only if the sample width fits; otherwise the remaining choices
                // are not drawn. With h = 10, a sample of 200 and a page from 0 to 500, the step
                // is 230: the second column ends at 430, a third would end at 660, so two are
                // used.
                if (x + pas - 3 * h > page.Right) break;
                ++d.Colonnes;
            }
            ligneReponse(x, y, Rect(x + retrait, y + retrait, x + h - retrait, y + h - retrait), info.ChoixMultiple, choix);
            y += 2 * h;
        }
        break;
    }
    case kReponseTextuelle: {
        std::string points;
        // The dots go through the same line cutting as the texts; a size of zero or less gives
        // none.
        for (int32_t k = 0; k < info.TailleReponse; ++k) points += ". ";
        EcrireTexteRenvoiLignes(c, r, points, kAGaucheImpInfo);
        break;
    }
    default:
        break;
    }
    return d;
}

// Must run before a page is drawn, since the drawing asks for the circle by this name.
void InscrireImageRondVide() { RegisterResource(kImageRondVide, TResourceType::Bitmap, DessinerRondVide); }

} // namespace tvl
