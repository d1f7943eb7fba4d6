/*
 * Paints the printed graph pages on a canvas: bars, deviations around an axis, and a spider
 * diagram. The bar and deviation pages walk the columns of a PagePrGraphe, whose widths, right
 * edges and scales are already computed, and read the marks of column premiere + b from the graph
 * data; the spider page reads the axes instead. Marks become pixels through small geometry
 * functions that need no canvas. The drawing helpers share the canvas's font, pen and brush and
 * mostly leave them changed, so a text is measured only after its font has been set.
 */
#include "results/graphs/DessinPagesPrGraphe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/DessinGraphes.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "print/engine/ImpressionDessin.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"
#include "results/graphs/OptionsGraphe.h"

namespace tvl {

using namespace vcl;

namespace {

// Colours are written 0x00BBGGRR: 0x000000FF further down is red and 0x00FF0000 is blue.
constexpr TColor kFondBlocPrGraphe = 0x00E2E2E2;

// Rounds to the nearest pixel, halves away from zero: 31 at scale 0.5 gives 15.5, hence 16. Each
// size is rounded on its own, so the one-pixel gap between a 30 bar and its 31 step can vanish at
// small scales.
int32_t EchelleDPG(int32_t n, double echelle) { return int32_t(std::lround(n * echelle)); }

// Sets every font property it depends on except the orientation, which it expects to be 0.
void TexteDPG(TCanvas& c, int x, int y, const std::string& texte, int taille, TColor couleur, const std::string& police,
              TFontStyles style = 0) {
    c.Font.SetName(police);
    c.Font.SetSize(taille);
    c.Font.SetColor(couleur);
    c.Font.SetStyle(style);
    c.TransparentText = true;
    c.TextOut(x, y, texte);
}

// A text turned 90 degrees, its foot at (x, bas).
void TexteVerticalDPG(TCanvas& c, int x, int bas, const std::string& texte, const std::string& police) {
    c.Font.SetName(police);
    c.Font.SetSize(8);
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(0);
    c.Font.SetOrientation(900);
    c.TransparentText = true;
    c.TextOut(x, bas, texte);
    // TexteDPG does not set the orientation, so without this reset the horizontal texts that
    // follow would be turned too.
    c.Font.SetOrientation(0);
}

// The width goes back to 1 after the line, but the pen keeps the line's colour.
void LigneDPG(TCanvas& c, int x1, int y1, int x2, int y2, TColor couleur, int epaisseur = 1) {
    c.Pen.Color = couleur;
    c.Pen.Width = epaisseur;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.Pen.Width = 1;
}

// Draws lignes + 1 horizontal lines, labelled downwards from premiereEtiquette: 20 lines starting
// at 20 give the labels 20 to 0. The vertical axis stands at x = 10.
void GrilleDPG(TCanvas& c, int lignes, int hauteurPoint, int largeurPage, int premiereEtiquette, const std::string& police) {
    LigneDPG(c, 10, 0, 10, lignes * hauteurPoint, clBlack);
    for (int i = 0; i <= lignes; ++i) {
        LigneDPG(c, 10, hauteurPoint * i, largeurPage, hauteurPoint * i, clGray);
        const std::string t = std::to_string(premiereEtiquette - i);
        c.Font.SetName(police);
        c.Font.SetSize(8);
        const int w = c.TextWidth(t), h = c.TextHeight(t);
        // Labels are right-aligned against x = 9, just before the axis; one wider than 9 pixels
        // starts at 0 rather than off the page.
        TexteDPG(c, std::max(0, 9 - w), hauteurPoint * i - h / 2, t, 8, clBlack, police);
    }
}

void TitreBlocDPG(TCanvas& c, const TRect& r, const TEnregistrementGrapheResultats& bloc, const std::string& police) {
    TDessinImp::RemplirRect(c, r, TColor(bloc.MetaMatiere.Couleur));
    c.Font.SetName(police);
    c.Font.SetSize(8);
    c.Font.SetStyle(0);
    c.Font.SetColor(CouleurTexteContrastee(TColor(bloc.MetaMatiere.Couleur)));
    TDessinImp::EcrireTexte(c, r, bloc.MetaMatiere.Nom, 2, 2, true, "");
}

// One bar with its value on top and its name turned at its foot; "no mark" turned for a value that
// is no number.
void BarreDPG(TCanvas& c, int x, int largeur, TColor couleur, const std::string& nom, TNote valeur, const std::string& police) {
    const TRect barre = RectBarrePrGraphe(x, valeur, largeur);
    // Centres a turned name taken as 12 pixels wide: a 30-pixel bar puts it at x + 9. Without a
    // number it moves to x + 12, to the right of the "no mark" text that starts at x.
    int gaucheNom = x + largeur / 2 - 6;
    if (NoteEstNumerique(valeur)) {
        TDessinImp::RemplirRect(c, barre, couleur);
        const std::string t = NoteEnTexte(valeur, true, false);
        // The font is set before TextWidth, which measures with the canvas's current font.
        c.Font.SetName(police);
        c.Font.SetSize(9);
        TexteDPG(c, x + (largeur - c.TextWidth(t)) / 2, barre.Top + 2, t, 9, clBlack, police);
    } else {
        const std::string pasDeNote = " " + TraduireCle("EcnPrGraphePasDeNote") + " ";
        TexteVerticalDPG(c, x, kBasBarresPrGraphe - 5, pasDeNote, police);
        gaucheNom = x + 12;
    }
    TexteVerticalDPG(c, gaucheNom, kBasBarresPrGraphe - 5, " " + nom + " ", police);
}

// The cells of a distribution: one band a line from its lowest to its highest mark; the group's name
// in blue above its top band, the subject's below the axis.
void RepartitionDPG(TCanvas& c, int x, int largeur, const TypeRepartitionNotes& r, const std::string& matiere,
                    const std::string& serie, const std::string& police) {
    const int hp = kHauteurPointBarresPrGraphe;
    if (!serie.empty()) {
        c.Font.SetName(police);
        c.Font.SetSize(8);
        // The name ends where the top band begins: a highest mark of 15 puts its foot at 5 * hp.
        // At 20 that would be above the page, so it is lowered by one point and ends at hp.
        const int haut = (r.Haute > 19 ? 21 - r.Haute : 20 - r.Haute) * hp - c.TextHeight(serie);
        TexteDPG(c, x, haut, serie, 8, TColor(0x00FF0000), police);
    }
    c.Font.SetName(police);
    c.Font.SetSize(8);
    c.Font.SetStyle(0);
    c.Font.SetColor(clBlack);
    TDessinImp::EcrireTexte(c, Rect(x + 20, 20 * hp, x + 20 + 70, 20 * hp + 14), matiere, 0, 0, true, "");
    // Band k runs from mark k to k + 1, so the highest mark is an exclusive end. When lowest and
    // highest are both 12, the + 1 still gives band 12.
    const int b1 = r.Basse, b2 = std::max<int>(r.Haute, r.Basse + 1);
    // No counted mark means no band, and it also keeps the division by PlusGrandCompte below from
    // dividing by zero.
    if (r.PlusGrandCompte == 0) return;
    for (int k = b1; k < b2 && k < 20; ++k) {
        // A negative k would turn into a huge index in Intervalles; with k < 20 in the loop, only
        // bands 0 to 19 are read.
        if (k < 0) continue;
        const int n = r.Intervalles[size_t(k)];
        const int y = (19 - k) * hp;
        TDessinImp::RemplirRect(c, Rect(x, y, x + largeur, y + hp), clWhite);
        TDessinImp::TracerBords(c, Rect(x, y, x + largeur, y + hp), 0x10);
        // The width per mark is divided first, in integers: 60 pixels for a largest count of 7
        // give 8 a mark, so the fullest band gets 8 * 7 - 1 = 55. An empty band comes out at -1
        // and is not filled.
        const int barre = (largeur / int(r.PlusGrandCompte)) * n - 1;
        if (barre > 0) TDessinImp::RemplirRect(c, Rect(x + 1, y + 1, x + 1 + barre, y + hp - 1), clAqua);
        if (n > 0) TexteDPG(c, x + 2, y + (hp - 12) / 2, std::to_string(n), 7, clBlack, police);
    }
}

} // namespace

// Units and hundredths are converted separately, the second part truncated: 12.50 at 15 pixels a
// point gives 180 + 7 = 187. A value that is no number counts as 0, so callers that must tell it
// from a real zero test it first.
int32_t PixelsNotePrGraphe(TNote valeur, int32_t hauteurPoint) {
    if (!NoteEstNumerique(valeur)) return 0;
    return int32_t(NoteUnites(valeur)) * hauteurPoint + int32_t(NoteCentiemes(valeur)) * hauteurPoint / 100;
}

// The bar includes the row kBasBarresPrGraphe itself: a height of 187 runs from base - 186 to an
// exclusive bottom of base + 1. A mark of zero gives a rectangle of no height, a value that is no
// number an entirely empty one.
TRect RectBarrePrGraphe(int32_t x, TNote valeur, int32_t largeur) {
    if (!NoteEstNumerique(valeur)) return Rect(0, 0, 0, 0);
    const int32_t h = PixelsNotePrGraphe(valeur, kHauteurPointBarresPrGraphe);
    const int32_t haut = kBasBarresPrGraphe - h + 1;
    return Rect(x, haut, x + largeur, haut + h);
}

// Integer division: the pixels left over are not used, and the page takes its height as point
// height times lines. Zero or fewer lines give 0 instead of a division by zero.
int32_t HauteurPointEcartsPrGraphe(int32_t lignes) { return lignes > 0 ? kHauteurEcartsPrGraphe / lignes : 0; }

// z is the axis: a value above the reference rises from it, one below hangs under it. A gap of
// 2.50 at 20 pixels a point measures 50; smaller ones are kept at 6 pixels or more so that they
// stay visible, and equality straddles the axis by 3 on each side. A reference that is no number
// is replaced by TNote(0).
TRect RectEcartPrGraphe(int32_t g, int32_t z, TNote valeur, TNote reference, int32_t hauteurPoint, int32_t largeur) {
    if (!NoteEstNumerique(valeur)) return Rect(0, 0, 0, 0);
    const TNote base = NoteEstNumerique(reference) ? reference : TNote(0);
    const int32_t d = std::max<int32_t>(6, PixelsNotePrGraphe(NoteEcart(valeur, base), hauteurPoint));
    if (valeur == base) return Rect(g, z - 3, g + largeur, z + 3);
    if (valeur > base) return Rect(g, z - d, g + largeur, z);
    return Rect(g, z, g + largeur, z + d);
}

// Each pair holds a point's angle and the next point's. The step is a whole number of degrees and
// the last sector takes the remainder: 7 points give steps of 51, the last going from 306 to 360,
// which closes the circle on angle 0.
std::vector<std::pair<int32_t, int32_t>> AnglesAraigneePrGraphe(int32_t points) {
    std::vector<std::pair<int32_t, int32_t>> v;
    if (points <= 0) return v;
    const int32_t t = 360 / points;
    for (int32_t j = 0; j < points; ++j) v.emplace_back(t * j, j + 1 == points ? 360 : t * (j + 1));
    return v;
}

// Governs only the figures beside the class points of the spider page; the points and lines follow
// the class average option.
bool AfficherLibellesNotesClasse = true;

// Copies the current settings into one value, so a page is drawn entirely from what it receives
// even if the settings change afterwards.
OptionsDessinPrGraphe OptionsDessinPrGrapheCourantes() {
    OptionsDessinPrGraphe o;
    o.LibellesNotesClasse = AfficherLibellesNotesClasse;
    o.MoyenneNiveau = OptionGrapheActive(kOptionGrapheMoyenneNiveau);
    o.Repartition = OptionGrapheActive(kOptionGrapheRepartition);
    o.MoyenneClasseMatiere = OptionGrapheActive(kOptionGrapheMoyenneClasse);
    o.MoyennesGeneralesEleve = OptionGrapheActive(kOptionGrapheMoyennesGeneralesEleve);
    o.MoyennesGeneralesClasse = OptionGrapheActive(kOptionGrapheMoyennesGeneralesClasse);
    o.Police = ImpressionGraphe.Police;
    return o;
}

// premiere is the graph index of the page's first column; the page's own arrays are indexed from
// 0. Each block is painted back to front: background, level average, title, then the entries from
// left to right with x as the running position.
void DessinerPageBarresPrGraphe(TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o) {
    const int hp = kHauteurPointBarresPrGraphe;
    GrilleDPG(c, 20, hp, page.Utilise, 20, o.Police);
    for (int b = 0; b < page.NombreColonnes(); ++b) {
        const TEnregistrementGrapheResultats* bloc = ColonneGraphe(premiere + b);
        // The graph has fewer columns than the page expects: drawing stops there.
        if (!bloc) break;
        const int w = page.Largeurs[size_t(b)], r = page.Bords[size_t(b)];
        const double e = page.Echelles[size_t(b)];
        int fond = kBasBarresPrGraphe;
        const bool niveau = o.MoyenneNiveau && NoteEstNumerique(bloc->Niveau.MoyenneNiveau);
        // The light background stops at the height of the level average and a grey block fills the
        // rest, so the boundary between them marks that average.
        if (niveau) fond = kBasBarresPrGraphe - PixelsNotePrGraphe(bloc->Niveau.MoyenneNiveau, hp);
        TDessinImp::RemplirRect(c, Rect(r - w, 0, r, fond), kFondBlocPrGraphe);
        if (niveau) {
            TDessinImp::RemplirRect(c, Rect(r - w, fond, r, kBasBarresPrGraphe), clGray);
            TexteDPG(c, r - w + 1, fond - 8, bloc->Niveau.Libelle, 6, clBlack, o.Police);
            TexteDPG(c, r - w + 1, fond, NoteEnTexte(bloc->Niveau.MoyenneNiveau, true, false), 6, clBlack, o.Police);
        }
        LigneDPG(c, r, 0, r, kBasBarresPrGraphe, clBlack);
        TitreBlocDPG(c, Rect(r - w + 1, kBasBarresPrGraphe + hp / 2, r - 1, kBasBarresPrGraphe + hp / 2 + 18), *bloc, o.Police);
        // The 20 scaled pixels reserved for the level's texts depend on the option alone, so a
        // block without a level average keeps the same layout as the others.
        int x = r - w + (o.MoyenneNiveau ? EchelleDPG(20, e) : 0);
        for (const TEntreeGraphe& entree : EntreesColonneGraphe(premiere + b)) {
            const int debut = x;
            if (o.Repartition) {
                RepartitionDPG(c, x, EchelleDPG(60, e), entree.Service->Repartition, entree.Matiere->Libelle,
                               EntreeEstDeGroupe(entree) ? entree.Ressource->Nom : std::string(), o.Police);
                x += EchelleDPG(61, e);
            }
            const TNote moyenne = entree.Service->Repartition.Moyenne;
            // An entry without pupils is drawn as a single bar showing its own average, in its
            // resource's colour; otherwise each pupil gets a bar.
            if (entree.Service->Eleves.empty()) {
                BarreDPG(c, x, EchelleDPG(30, e), TColor(entree.Ressource->Couleur), entree.Ressource->Nom, moyenne, o.Police);
                x += EchelleDPG(31, e);
            } else {
                for (const TypeInfosEleveGraphe& v : entree.Service->Eleves) {
                    BarreDPG(c, x, EchelleDPG(30, e), TColor(v.Couleur), v.Nom, v.Valeur, o.Police);
                    x += EchelleDPG(31, e);
                }
                if (o.MoyenneClasseMatiere && NoteEstNumerique(moyenne)) {
                    // The average line starts halfway through the distribution when there is one,
                    // else at the first bar, and ends at x, past the last bar. It is drawn after
                    // the bars so that they do not cover it.
                    const int gauche = debut + (o.Repartition ? EchelleDPG(30, e) : 0);
                    const int y = kBasBarresPrGraphe - PixelsNotePrGraphe(moyenne, hp);
                    TexteDPG(c, gauche, y - 14, NoteEnTexte(moyenne, true, false), 8, TColor(0x000000FF), o.Police, fsBold);
                    LigneDPG(c, gauche, y, x, y, TColor(0x000000FF));
                }
            }
        }
    }
}

void DessinerPageEcartsPrGraphe(TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o) {
    const int L = CalculerNombreLignesEcart();
    const int hp = HauteurPointEcartsPrGraphe(L);
    const int H = hp * L, z = hp * (L / 2);
    TDessinImp::RemplirRect(c, Rect(10, 0, page.Utilise, H), kFondBlocPrGraphe);
    GrilleDPG(c, L, hp, page.Utilise, L - L / 2, o.Police);
    for (int b = 0; b < page.NombreColonnes(); ++b) {
        const TEnregistrementGrapheResultats* bloc = ColonneGraphe(premiere + b);
        if (!bloc) break;
        const int w = page.Largeurs[size_t(b)], r = page.Bords[size_t(b)];
        const double e = page.Echelles[size_t(b)];
        // A block begins at the right edge of the one before; the first begins on the grid's
        // vertical axis, at x = 10.
        const int precedent = b == 0 ? 10 : page.Bords[size_t(b - 1)];
        int i = 0;
        for (const TEntreeGraphe& entree : EntreesColonneGraphe(premiere + b)) {
            const TNote moyenne = entree.Service->Repartition.Moyenne;
            // one column an entry: its first pupil against the entry's average, or the entry against
            // the level
            const bool eleves = !entree.Service->Eleves.empty();
            const TNote v = eleves ? entree.Service->Eleves.front().Valeur : moyenne;
            const TNote a = eleves ? moyenne : bloc->Niveau.MoyenneNiveau;
            // The option decides only whether the reference is written under the axis; the gap is
            // measured against it either way.
            const bool montrer = eleves ? o.MoyenneClasseMatiere : o.MoyenneNiveau;
            const int pas = EchelleDPG(51, e), largeur = EchelleDPG(50, e);
            const int g = precedent + 3 + pas * i;
            // The red axis is drawn piece by piece, 56 wide for a step of 51, so that successive
            // pieces overlap and leave no hole.
            TDessinImp::RemplirRect(c, Rect(precedent + 1 + pas * i, z - 1, precedent + 1 + pas * i + EchelleDPG(56, e), z + 1),
                                    TColor(0x000000FF));
            const TRect ecart = RectEcartPrGraphe(g, z, v, a, hp, largeur);
            // A value that is no number gave an empty rectangle: nothing is filled, though the
            // entry keeps its place and label.
            if (ecart.Right > ecart.Left) TDessinImp::RemplirRect(c, ecart, TColor(bloc->MetaMatiere.Couleur));
            if (montrer && NoteEstNumerique(a)) TexteDPG(c, g + 12, z + 5, NoteEnTexte(a, true, false), 6, TColor(0x000000FF), o.Police);
            c.Font.SetName(o.Police);
            c.Font.SetSize(7);
            c.Font.SetColor(clBlack);
            TDessinImp::EcrireTexte(c, Rect(g, H + 2, g + largeur, H + 20), entree.Matiere->LibelleCourt.substr(0, 16), 2, 2, true, "");
            ++i;
        }
        LigneDPG(c, r, 0, r, H, clBlack);
        TitreBlocDPG(c, Rect(r - w + 1, H + 20, r - 1, H + 38), *bloc, o.Police);
    }
}

namespace {

// A mark's distance from the centre: units x (R div 20) + (R div 20) x hundredths div 100.
int RayonNoteDPG(TNote m, int rayon) {
    // With a radius of 200 a point is worth 10 pixels, so 13.50 lies at 130 + 5 = 135. A value
    // that is no number falls on the centre, hence the tests made before drawing it.
    if (!NoteEstNumerique(m)) return 0;
    const int pas = rayon / 20;
    return int(NoteUnites(m)) * pas + pas * int(NoteCentiemes(m)) / 100;
}

// Angles in degrees, 0 at the top and growing clockwise; the drawing routine takes radians.
TPoint PointDPG(TPoint centre, int rayon, int angle) {
    TPoint p;
    PointSurCercle(centre, rayon, p, double(angle) * 3.14159265358979323846 / 180.0);
    return p;
}

void DisqueDPG(TCanvas& c, TPoint centre, int rayon, TColor fond, TColor crayon) {
    c.Brush.Color = fond;
    c.Pen.Color = crayon;
    c.Pen.Width = 1;
    c.Ellipse(Rect(centre.X - rayon, centre.Y - rayon, centre.X + rayon, centre.Y + rayon));
}

} // namespace

// Later strokes cover earlier ones: discs and scale first, then for each axis its line, curves and
// points, then the dashed circles, and last the legend.
void DessinerPageAraigneePrGraphe(TCanvas& c, int largeur, int hauteur, const OptionsDessinPrGraphe& o,
                                  const std::string& identite) {
    const int n = NombreAxesGraphe();
    // Beyond this point at least one axis exists, which the legend relies on when it takes the
    // colour of axis 0.
    if (n <= 0) return;
    const TPoint centre{largeur / 2, hauteur / 2};
    // Leaves 40 pixels around for the labels, then rounds down to a multiple of 20 so that a point
    // is a whole number of pixels: 700 by 500 gives 250 - 40 = 210, hence 200.
    const int rayon = (std::min(largeur / 2, hauteur / 2) - 40) / 20 * 20;
    DisqueDPG(c, centre, rayon, kFondBlocPrGraphe, kFondBlocPrGraphe);
    // Half the radius is the distance of mark 10, so the edge of the inner disc marks the middle
    // of the scale.
    DisqueDPG(c, centre, rayon / 2, clBtnFace, clBtnFace);
    // The scale stands 3 pixels right of the centre because the first axis, at angle 0, occupies
    // the vertical itself.
    LigneDPG(c, centre.X + 3, centre.Y - rayon, centre.X + 3, centre.Y, clBlack);
    for (int k = 0; k <= 20; ++k)
        TexteDPG(c, centre.X + 4, centre.Y + (rayon / 20) * (k - 20), std::to_string(20 - k), 6, clBlack, o.Police);

    const std::vector<std::pair<int32_t, int32_t>> angles = AnglesAraigneePrGraphe(n);
    // every axis's value and class value first: a point's lines join the next point's
    std::vector<TNote> valeurs, classes;
    for (int j = 0; j < n; ++j) {
        const TAxeGraphe a = AxeGraphe(j);
        const bool eleves = a.Entree.Service && !a.Entree.Service->Eleves.empty();
        // On an axis without pupils the class value becomes the main value, and its place in
        // classes takes kNoteSansValeur. Both lists get one item per axis, so they share the index
        // j.
        valeurs.push_back(eleves ? ValeurEleveAxe(j) : ValeurClasseAxe(j));
        classes.push_back(eleves ? ValeurClasseAxe(j) : kNoteSansValeur);
    }
    for (int j = 0; j < n; ++j) {
        const int theta = angles[size_t(j)].first, phi = angles[size_t(j)].second;
        const TColor couleur = TColor(CouleurAxe(j));
        const TPoint bout = PointDPG(centre, rayon, theta);
        LigneDPG(c, centre.X, centre.Y, bout.X, bout.Y, couleur, 3);
        const std::string libelle = LibelleAxe(j);
        c.Font.SetName(o.Police);
        c.Font.SetSize(10);
        c.Font.SetStyle(fsBold);
        const int lw = c.TextWidth(libelle), lh = c.TextHeight(libelle);
        int lx = bout.X, ly = bout.Y;
        // Labels are pushed outwards from the axis end, by quadrant, to stay off the disc; those
        // at exactly 0 and 180 degrees are centred on it.
        if (theta < 90) lx = theta == 0 ? bout.X - lw / 2 : bout.X, ly = bout.Y - lh;
        else if (theta < 180) lx = bout.X, ly = bout.Y;
        else if (theta < 270) lx = theta == 180 ? bout.X - lw / 2 : bout.X - lw, ly = bout.Y;
        else lx = bout.X - lw, ly = bout.Y - lh;
        TexteDPG(c, lx, ly, libelle, 10, TColor(CouleurFontAxe(j)), o.Police, fsBold);

        // The last axis joins the first, which matches its closing angle of 360.
        const size_t suivant = size_t(j + 1 == n ? 0 : j + 1);
        const TNote v = valeurs[size_t(j)], v2 = valeurs[suivant];
        const TPoint q = PointDPG(centre, RayonNoteDPG(v, rayon), theta);
        // A segment needs a number at both ends: a missing mark opens the curve on both sides,
        // while its neighbours still get their points.
        if (NoteEstNumerique(v) && NoteEstNumerique(v2)) {
            const TPoint q2 = PointDPG(centre, RayonNoteDPG(v2, rayon), phi);
            LigneDPG(c, q.X, q.Y, q2.X, q2.Y, clBlack, 4);
        }
        const TNote k = classes[size_t(j)], k2 = classes[suivant];
        if (o.MoyenneClasseMatiere && NoteEstNumerique(k)) {
            const TPoint p = PointDPG(centre, RayonNoteDPG(k, rayon), theta);
            if (NoteEstNumerique(k2)) {
                const TPoint p2 = PointDPG(centre, RayonNoteDPG(k2, rayon), phi);
                LigneDPG(c, p.X, p.Y, p2.X, p2.Y, TColor(0x000000FF), 3);
            }
            TDessinImp::RemplirRect(c, Rect(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2), TColor(0x000000FF));
            const std::string t = NoteEnTexte(k, true, false);
            c.Font.SetSize(6);
            const int w = c.TextWidth(t);
            // Class figures go on the opposite side of the axis from the main value's, and towards
            // the centre where the other goes outwards at the top, so that two close marks remain
            // readable.
            if (o.LibellesNotesClasse)
                TexteDPG(c, theta > 179 ? p.X + 10 : p.X - w - 10, theta < 90 || theta > 270 ? p.Y + 5 : p.Y - 10, t, 6,
                     TColor(0x000000FF), o.Police);
        }
        if (NoteEstNumerique(v)) {
            // The disc is drawn after this axis's segments, so it covers where they start.
            DisqueDPG(c, q, 6, couleur, couleur);
            const std::string t = NoteEnTexte(v, true, false);
            c.Font.SetSize(8);
            c.Font.SetStyle(fsBold);
            const int w = c.TextWidth(t), h = c.TextHeight(t);
            TexteDPG(c, theta > 179 ? q.X - 6 - w - 1 : q.X + 6 + 1, theta < 90 || theta > 270 ? q.Y - 6 - h : q.Y + 6, t, 8,
                     clBlack, o.Police, fsBold);
        }
    }
    // the general averages of the rank's data: its first pupil's and its first class's
    const auto cercle = [&](const std::vector<TNote>& liste) {
        // Only the first average of the list gets a circle; an empty list, a zero or a value that
        // is no number gets none.
        if (liste.empty() || liste.front() == 0 || !NoteEstNumerique(liste.front())) return;
        DessinerCercleTirets(c, centre, RayonNoteDPG(liste.front(), rayon), clBlack);
    };
    if (o.MoyennesGeneralesEleve) cercle(MoyennesGeneralesEleveGraphe);
    if (o.MoyennesGeneralesClasse) cercle(MoyennesGeneralesClasseGraphe);
    // the legend in its frame, as wide and high as its lines: the value line and point, and the class's
    const int haut = hauteur - 60;
    const std::string ligne1 = ":  " + identite, ligne2 = ":  " + TraduireCle("TvlConstMoyenneClasse");
    // Both legend texts are measured in this font, the same size 8 without style used to write
    // them below.
    c.Font.SetName(o.Police);
    c.Font.SetSize(8);
    c.Font.SetStyle(0);
    const int h1 = c.TextHeight(ligne1), haut2 = haut + 15 + h1 + 5;
    // 65 is the 55 pixels before the text plus 10 after it. With texts 13 high the frame is 28
    // high, or 28 + 18 = 46 with the class line, within the 60 kept at the foot of the page.
    int largeurCadre = c.TextWidth(ligne1) + 65, hauteurCadre = h1 + 15;
    if (o.MoyenneClasseMatiere) {
        largeurCadre = std::max(largeurCadre, c.TextWidth(ligne2) + 65);
        hauteurCadre += c.TextHeight(ligne2) + 5;
    }
    const TRect cadre = Rect(0, haut, largeurCadre, haut + hauteurCadre);
    TDessinImp::RemplirRect(c, cadre, clWhite);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    TDessinImp::TracerBords(c, cadre, 0x10);
    LigneDPG(c, 10, haut + 15, 37, haut + 15, clBlack, 4);
    // The value point has a different colour on each axis; the legend shows that of the first.
    DisqueDPG(c, TPoint{43, haut + 15}, 6, TColor(CouleurAxe(0)), TColor(CouleurAxe(0)));
    TexteDPG(c, 55, haut + 9, ligne1, 8, clBlack, o.Police);
    if (o.MoyenneClasseMatiere) {
        LigneDPG(c, 10, haut2, 40, haut2, TColor(0x000000FF), 3);
        TDessinImp::RemplirRect(c, Rect(40, haut2 - 1, 44, haut2 + 3), TColor(0x000000FF));
        TexteDPG(c, 55, haut2 - 6, ligne2, 8, clBlack, o.Police);
    }
}

} // namespace tvl
