// La bande de page : colonnes, lignes peintes par la bande, dessin des cellules et formes des graphes.
#include "print/engine/VclQrBande.h"

#include <algorithm>
#include <cmath>

#include "print/engine/VclQrReport.h"

namespace tvl {

// Holds the columns of a printed table and paints them page by page on the report's printer
// canvas. Columns are registered first; Print then runs either in measuring mode, where it stores
// the row height and rows per page in the report, or in painting mode, which reads those values
// back, so measuring has to come first. Painting sets the page origin, walks the rows and columns,
// hands each cell to its drawing routine and then adds the automatic borders. The line counter
// lives in the report and carries on from page to page. When a vector of needed widths is
// attached, cell texts are measured instead of drawn.
int32_t NombreColonnesAjoutees = 0;

namespace {
// L'origine de la bande en cours d'impression, en dixièmes de millimètre. L'impression n'a qu'un fil.
double gX0 = 0;
// Print sets both values before any cell routine runs. The row and column geometry methods add
// them to their offsets, so their results hold only for the band being printed.
double gY0 = 0;

// The limit counts bytes of the std::string, not displayed characters.
constexpr size_t kLongueurMaxTexte = 255;
constexpr double kPi = 3.14159265358979323846;

// Rounds towards positive infinity: 24.2 gives 25, and -2.5 gives -2.
int Plafond(double v) { return static_cast<int>(std::ceil(v)); }
double Tangente(double angle) { return std::tan(angle * kPi / 180.0); }
} // namespace

// The report is kept as a plain pointer and is not freed here, so it must outlive the band.
TQRVCLBande::TQRVCLBande(report::Band* porteuse, TQRVCLReport* rapport) : Printable(porteuse), rapport_(rapport) {
    NombreColonnesAjoutees = 0;
}

TQRVCLBande::~TQRVCLBande() = default;

const report::ReportPrinter& TQRVCLBande::Imprimante() const { return rapport_->Imprimante(); }

// ---- Colonnes ---------------------------------------------------------------------------------

TColonneBande& TQRVCLBande::NouvelleColonne(uint8_t attribut1, int32_t attribut2, double largeur) {
    // LibererColonnes and GarderColonnes do not lower this total, so it can exceed NombreColonnes.
    ++NombreColonnesAjoutees;
    auto c = std::make_unique<TColonneBande>();
    ++NombreColonnes;
    c->Numero = NombreColonnes;
    c->Largeur = largeur;
    c->Attribut1 = attribut1;
    c->Attribut2 = attribut2;
    Colonnes.push_back(std::move(c));
    // The column is a separate heap object, so this reference survives later growth of the vector,
    // until the column itself is removed.
    return *Colonnes.back();
}

// Each of the four Ajouter methods fills a different routine slot of the new column; Print runs
// the first slot it finds filled.
void TQRVCLBande::AjouterColonne(uint8_t a1, int32_t a2, double largeur, TDessinCelluleBande dessiner) {
    NouvelleColonne(a1, a2, largeur).Dessiner = std::move(dessiner);
}
void TQRVCLBande::AjouterColonneIndicee(uint8_t a1, int32_t a2, double largeur, TDessinCelluleBandeIndicee dessiner,
                                        int32_t indice) {
    TColonneBande& c = NouvelleColonne(a1, a2, largeur);
    c.DessinerIndicee = std::move(dessiner);
    c.Indice = indice;
}
void TQRVCLBande::AjouterColonneMethode(uint8_t a1, int32_t a2, double largeur, TDessinCelluleBande methode) {
    NouvelleColonne(a1, a2, largeur).DessinerMethode = std::move(methode);
}
void TQRVCLBande::AjouterColonneMethodeIndicee(uint8_t a1, int32_t a2, double largeur, TDessinCelluleBandeIndicee methode,
                                               int32_t indice) {
    TColonneBande& c = NouvelleColonne(a1, a2, largeur);
    c.DessinerMethodeIndicee = std::move(methode);
    c.Indice = indice;
}

void TQRVCLBande::LibererColonnes() {
    Colonnes.clear();
    // Must stay equal to Colonnes.size(): Print and the column geometry use it as the bound when
    // indexing the vector.
    NombreColonnes = 0;
}

// ---- Géométrie --------------------------------------------------------------------------------

void TQRVCLBande::CalculerPositionColonnes(vcl::TRect& rect, int32_t premiere, int32_t derniere) const {
    // Columns count from 1 and both ends are included. With widths 100, 200 and 300, asking for 2
    // to 3 gives a left edge at gX0 + 100 and a right edge at gX0 + 600, before conversion to
    // pixels. Top and Bottom of rect are left alone.
    derniere = std::min(derniere, NombreColonnes);
    double x = gX0;
    for (int32_t c = 1; c < premiere && c <= NombreColonnes; ++c) x += Colonnes[c - 1]->Largeur;
    double largeur = 0;
    for (int32_t c = std::max(1, premiere); c <= derniere; ++c) largeur += Colonnes[c - 1]->Largeur;
    rect.Left = Imprimante().XPos(x);
    // An empty range gives a rectangle of zero width. Asking for column 5 of 3 clamps derniere to
    // 3 and puts both edges at the right end of the table.
    rect.Right = derniere < premiere ? rect.Left : Imprimante().XPos(x + largeur);
}

void TQRVCLBande::CalculerPositionLignes(vcl::TRect& rect, int32_t premiere, int32_t derniere) const {
    // Rows count from 0, title rows included, and derniere is part of the range, hence the + 1.
    // The formula is the one Print uses for its cells, so the edges fall on the same pixels. Left
    // and Right are left alone.
    rect.Top = Imprimante().YPos(gY0 + premiere * HauteurLigne);
    rect.Bottom = Imprimante().YPos(gY0 + (derniere + 1) * HauteurLigne);
}

void TQRVCLBande::DonnerRectLigneEntiere(const vcl::TRect& rect, vcl::TRect& rectLigne) const {
    rectLigne = vcl::Rect(rapport_->DonnerGaucheZone(), rect.Top, rapport_->DonnerDroiteZone(), rect.Bottom);
}

void TQRVCLBande::DonnerRectZone(vcl::TRect& rect) const {
    rect = vcl::Rect(rapport_->DonnerGaucheZone(), rapport_->DonnerBasLignesFixes(), rapport_->DonnerDroiteZone(),
                     rapport_->DonnerBasCorps());
}

// ---- Dessin des cellules ----------------------------------------------------------------------

void TQRVCLBande::DessinerCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, uint16_t format,
                                  uint8_t bords, vcl::TColor couleurFond, vcl::TFontStyles style, vcl::TColor couleurTexte,
                                  bool ajuster) const {
    // The order matters: the solid fill would cover text or borders drawn before it.
    RemplirFondCellule(canvas, rect, couleurFond, true);
    DefinirPoliceCellule(canvas, couleurTexte, style);
    if (texte.size() > kLongueurMaxTexte) texte.resize(kLongueurMaxTexte);
    EcrireTexteCellule(canvas, rect, texte, format, ajuster, ".");
    TracerBordsCellule(canvas, rect, bords, vcl::clBlack);
}

void TQRVCLBande::RemplirFondCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, vcl::TColor couleur,
                                     bool blanchirEnNoirEtBlanc) const {
    // In black and white, a background other than black or the listed greys turns white. A caller
    // that needs the colour kept passes false for blanchirEnNoirEtBlanc.
    if (!rapport_->Couleur && blanchirEnNoirEtBlanc && couleur != vcl::clBlack && couleur != vcl::clSilver &&
        couleur != vcl::clGray && couleur != 0xD9D9D9)
        couleur = vcl::clWhite;
    canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
    canvas.Brush.Color = couleur;
    canvas.FillRect(rect);
}

void TQRVCLBande::DefinirPoliceCellule(vcl::TCanvas& canvas, vcl::TColor couleur, vcl::TFontStyles style) const {
    // Goes with the whitening of backgrounds: white text on a red cell becomes black text on a
    // white cell, and so stays readable.
    if (!rapport_->Couleur && couleur != vcl::clBlack && couleur != vcl::clGray && couleur != vcl::clSilver &&
        couleur != vcl::clBtnFace)
        couleur = vcl::clBlack;
    canvas.Font.SetColor(couleur);
    canvas.Font.SetStyle(style);
}

void TQRVCLBande::EcrireTexteCellule(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, uint16_t format,
                                     bool ajuster, const std::string& suffixe) const {
    if (texte.size() > kLongueurMaxTexte) texte.resize(kLongueurMaxTexte);
    // The width of an "i" in the current font is the margin on each side of the text, so the font
    // must be set before this call.
    const int i = canvas.TextWidth("i");
    if (besoins_) {
        // le texte de sa seule cellule : la place qu'il lui faut entier
        const report::ReportPrinter* p = rapport_->QRPrinter();
        // Only adjustable single-line text whose left and right edges match the current cell is
        // measured. A rectangle spread over several columns is left out, since its need cannot be
        // assigned to one of them. The caller sizes the vector; columns beyond its end are
        // ignored.
        if (ajuster && !texte.empty() && !(format & vcl::DT_WORDBREAK) && p && colonneCourante_ >= 0 &&
            size_t(colonneCourante_) < besoins_->size() && rect.Left == celluleCourante_.Left &&
            rect.Right == celluleCourante_.Right) {
            double& besoin = (*besoins_)[size_t(colonneCourante_)];
            // Keeps the largest need seen in the column. A text of 100 pixels with an "i" of 4
            // asks for 109 pixels, one more than the 108 at which TronquerTexte leaves it whole;
            // dividing by XFactor gives tenths of a millimetre.
            besoin = std::max(besoin, (canvas.TextWidth(texte) + 2 * i + 1) / p->XFactor());
        }
        // While measuring, no text is drawn, including text that did not meet the conditions
        // above.
        return;
    }
    // Takes the full rectangle, because TronquerTexte subtracts the two margins itself; passing
    // the narrowed one would count them twice.
    if (ajuster) TronquerTexte(texte, canvas, rect, suffixe, 0);
    vcl::TRect r = rect;
    r.Left += i;
    r.Right -= i;
    // Without DT_NOPREFIX, an ampersand in the data would be taken as a shortcut mark instead of
    // being printed.
    uint32_t drapeaux = format | vcl::DT_NOPREFIX;
    // DrawText honours vertical centring and bottom alignment only for single-line text.
    if (!(format & vcl::DT_WORDBREAK)) drapeaux |= vcl::DT_SINGLELINE;
    const bool transparent = canvas.TransparentText;
    // Keeps the text from painting its own background over the cell fill; the previous setting is
    // put back after drawing.
    canvas.TransparentText = true;
    canvas.DrawText(texte, r, drapeaux);
    canvas.TransparentText = transparent;
}

void TQRVCLBande::EcrireLigneTexte(vcl::TCanvas& canvas, vcl::TRect& rect, const std::string& texte, uint16_t format,
                                   int32_t hauteurMin) const {
    EcrireTexteCellule(canvas, rect, texte, format, false, "");
    // A negative minimum leaves rect where it was. Otherwise its top moves down, so repeated calls
    // with the same rect stack lines: with a minimum of 40 and a "T" 16 high, it moves by 40.
    if (hauteurMin < 0) return;
    // La hauteur de "T" sur le canevas d'écran de la bande (police du rapport à 96 points par pouce).
    vcl::TCanvas ecran;
    ecran.Font.Assign(rapport_->Font);
    rect.Top += std::max(hauteurMin, ecran.TextHeight("T"));
}

void TQRVCLBande::TracerBordsCellule(vcl::TCanvas& canvas, const vcl::TRect& r, uint8_t bords, vcl::TColor couleur) {
    // The pen's colour and style stay changed after the call, and its width is whatever the canvas
    // already had.
    canvas.Pen.Color = couleur;
    canvas.Pen.Style = vcl::TPenStyle::psSolid;
    if (bords & bcHaut) {
        canvas.MoveTo(r.Left, r.Top);
        canvas.LineTo(r.Right, r.Top);
    }
    if (bords & bcDroite) {
        canvas.MoveTo(r.Right, r.Top);
        canvas.LineTo(r.Right, r.Bottom);
    }
    if (bords & bcBas) {
        canvas.MoveTo(r.Right, r.Bottom);
        canvas.LineTo(r.Left, r.Bottom);
    }
    if (bords & bcGauche) {
        canvas.MoveTo(r.Left, r.Bottom);
        canvas.LineTo(r.Left, r.Top);
    }
}

bool TQRVCLBande::TronquerTexte(std::string& texte, vcl::TCanvas& canvas, const vcl::TRect& rect,
                                const std::string& suffixe, int32_t largeur) {
    if (texte.empty()) return false;
    // A non-zero largeur replaces the width of rect; either way both margins are taken off.
    const int32_t w = (largeur != 0 ? largeur : rect.Width()) - 2 * canvas.TextWidth("i");
    // No room at all empties the text yet returns false, so false does not mean that the text is
    // intact.
    if (w <= 0) {
        texte.clear();
        return false;
    }
    std::string t = texte, r = texte;
    bool resultat = false;
    // Drops one byte at a time and puts the suffix back after what remains. With 10 pixels per
    // character, 30 available and "." as suffix, "ABCDE" becomes "ABCD.", then "ABC.", then "AB.",
    // which fits. If nothing of the text is left, the suffix stands alone even when it is too
    // wide.
    while (!t.empty() && canvas.TextWidth(r) > w) {
        t.pop_back();
        r = t + suffixe;
        resultat = true;
    }
    texte = r;
    return resultat;
}

bool TQRVCLBande::AjusterPoliceTexte(vcl::TCanvas& canvas, std::string& texte, const vcl::TRect& rect, int32_t tailleMin,
                                     bool tronquer, const std::string& suffixe) {
    if (texte.empty()) return false;
    // The margins are measured once, in the starting font, and are not recomputed as the font
    // shrinks. The reduced size stays on the canvas after the call.
    const int32_t w = rect.Width() - 2 * canvas.TextWidth("i");
    while (canvas.TextWidth(texte) > w && canvas.Font.Size() >= tailleMin && canvas.Font.Size() > 1)
        canvas.Font.SetSize(canvas.Font.Size() - 1);
    // True reports a cut text only; a text that fits after shrinking returns false.
    if (tronquer && canvas.TextWidth(texte) > w) return TronquerTexte(texte, canvas, rect, suffixe, 0);
    return false;
}

bool TQRVCLBande::ReduirePoliceTexte(vcl::TCanvas& canvas, const std::string& texte, int32_t largeur, int32_t tailleMin) {
    // The margin is measured again on each pass, so it shrinks along with the text.
    while (canvas.TextWidth(texte) > largeur - 2 * canvas.TextWidth("i") && canvas.Font.Size() >= tailleMin &&
           canvas.Font.Size() > 1)
        canvas.Font.SetSize(canvas.Font.Size() - 1);
    return false;
}

// ---- Formes des graphes -----------------------------------------------------------------------

void TQRVCLBande::DessinerFaceBarre3D(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle,
                                      bool surLigne, int32_t ligne, vcl::TColor couleur) const {
    const int h = rect.Height();
    // The back edge is shifted up by a fraction of the height and sideways by the tangent of the
    // angle: height 100, depth 0.25 and 45 degrees give 25 pixels each way.
    const int dx = Plafond(Tangente(angle) * h * profondeur), dy = Plafond(h * profondeur);
    const int base = rect.Bottom;
    int bord = rect.Bottom;  // sans ligne de référence, le bas du rectangle
    if (surLigne) {
        vcl::TRect r;
        // The front face then runs from the bottom of rect down to the bottom of row ligne + 1.
        // Without surLigne it has no height and only the slanted face shows.
        CalculerPositionLignes(r, ligne, ligne + 1);
        bord = r.Bottom;
    }
    canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
    canvas.Brush.Color = couleur;
    canvas.Polygon({{rect.Left, base}, {rect.Left + dx, base - dy}, {rect.Left + dx + rect.Width(), base - dy},
                    {rect.Right, base}, {rect.Right, bord}, {rect.Left, bord}});
}

void TQRVCLBande::DessinerBarre3D(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle,
                                  int32_t premiereColonne, int32_t nombreColonnes, bool surLigne, int32_t ligne,
                                  bool avecAretes, double profondeurArete, vcl::TColor couleur) const {
    vcl::TRect r = rect;
    // Replaces the left and right of rect with those of the columns covered; its top and bottom
    // are kept.
    CalculerPositionColonnes(r, premiereColonne, premiereColonne + nombreColonnes - 1);
    DessinerFaceBarre3D(canvas, r, profondeur, angle, surLigne, ligne, couleur);
    if (!avecAretes || nombreColonnes <= 1) return;
    for (int32_t k = 1; k < nombreColonnes; ++k) {
        r = rect;
        // One edge is drawn at each inner column boundary. The first uses the caller's rect as it
        // is, so its right side must be that of the first column. For 3 columns from column 2, the
        // second edge falls on the right of column 3.
        if (k > 1) CalculerPositionColonnes(r, premiereColonne, premiereColonne + k - 1);
        TracerAreteOblique(canvas, r, profondeurArete, angle, surLigne, ligne, true);
    }
}

void TQRVCLBande::TracerAreteOblique(vcl::TCanvas& canvas, const vcl::TRect& rect, double profondeur, double angle,
                                     bool surLigne, int32_t, bool aDroite) const {
    const int h = rect.Height();
    const int x = aDroite ? rect.Right : rect.Left;
    // With surLigne the corner sits at the bottom of rect and the vertical stroke goes one rect
    // height below it: from 100 to 150, the stroke runs from 150 to 200.
    const int y = surLigne ? rect.Bottom : rect.Top;
    const int dx = Plafond(Tangente(angle) * h * profondeur), dy = Plafond(h * profondeur);
    canvas.Polyline({{x + dx, y - dy}, {x, y}, {x, y + h}});
}

void TQRVCLBande::CalculerPointOblique(const vcl::TRect& rect, vcl::TPoint& point, double profondeur, double angle) {
    // Measured from the bottom left corner of rect: left 10, bottom 200, height 100, depth 0.5 and
    // angle 0 give the point (10, 150).
    const double d = profondeur * rect.Height();
    point = {rect.Left + Plafond(Tangente(angle) * d), rect.Bottom - Plafond(d)};
}

void TQRVCLBande::DessinerParallelogramme(vcl::TCanvas& canvas, const vcl::TRect& rect, const vcl::TPoint& point,
                                          double angle, vcl::TColor couleur) {
    // point is the top left corner, and the base is shifted left by this amount. It derives from
    // the height of rect, so the sides have the requested angle only when point lies at the level
    // of rect.Top.
    const int c = Plafond(Tangente(angle) * rect.Height());
    canvas.Brush.Style = vcl::TBrushStyle::bsSolid;
    canvas.Brush.Color = couleur;
    canvas.Polygon({{point.X, point.Y}, {point.X + rect.Width(), point.Y}, {point.X + rect.Width() - c, rect.Bottom},
                    {point.X - c, rect.Bottom}});
}

void TQRVCLBande::TracerTraitVertical(vcl::TCanvas& canvas, const vcl::TRect& rect) {
    canvas.Pen.Color = vcl::clBlack;
    canvas.Pen.Style = vcl::TPenStyle::psSolid;
    canvas.MoveTo(rect.Left, rect.Top);
    canvas.LineTo(rect.Left, rect.Bottom);
}

void TQRVCLBande::EcrireTexteVertical(vcl::TCanvas& canvas, const vcl::TRect& rect, std::string texte, double angle,
                                      int32_t alignement) {
    if (texte.size() > kLongueurMaxTexte) texte.resize(kLongueurMaxTexte);
    vcl::TFont sauvee;
    sauvee.SetPixelsPerInch(canvas.Font.PixelsPerInch());
    sauvee.Assign(canvas.Font);
    // The orientation is in tenths of a degree, so 90 degrees gives 900. The font was saved before
    // this, so restoring it also removes the rotation.
    canvas.Font.SetOrientation(Plafond(angle * 10));
    const vcl::TBrushStyle brosse = canvas.Brush.Style;
    canvas.Brush.Style = vcl::TBrushStyle::bsClear;
    const int s = canvas.TextHeight("T") / 2;
    const int y = rect.Bottom - s;
    int x;
    // Here 2 means the right side and values other than 0 and 2 centre the text. For a rect from 0
    // to 100 and a text height of 20, s is 10 and x is 10, 85 or 45 respectively.
    if (alignement == 0) x = rect.Left + s;
    else if (alignement == 2) x = rect.Right - 3 * s / 2;
    else x = rect.Left + (rect.Width() - s) / 2;
    canvas.TextOut(x, y, texte);
    canvas.Brush.Style = brosse;
    canvas.Font.Assign(sauvee);
}

// ---- Impression de la bande -------------------------------------------------------------------

uint8_t TQRVCLBande::BordsAutomatiques(bool ligneTitre, int32_t colonne) const {
    const TQRVCLReport& r = *rapport_;
    // Signed 64-bit copies let the subtractions below go negative instead of wrapping around.
    const int64_t n = r.NombreLignes, f = r.LignesFinHorsCadre, l = r.LignesImprimees, rpp = r.LignesParPage;
    if (n < f) return 0;
    const bool dedans = n - f >= l;
    uint8_t bords = 0;
    if (r.ImprimerTraitSeparationColonne && dedans && !ligneTitre) bords |= bcGauche | bcDroite;
    if (r.EncadreImpression) {
        if (rpp > 0 && l % rpp == 1 && !(n == 1 && f == 1)) bords |= bcHaut;
        if (dedans) {
            // Title rows are painted before the counter moves, so it still holds a multiple of the
            // rows per page, 0 on the first page. They therefore get this bottom edge too while
            // the frame is open.
            if (rpp > 0 && l % rpp == 0) bords |= bcBas;
            if (colonne == 1) bords |= bcGauche;
            if (colonne == NombreColonnes) bords |= bcDroite;
        }
        if (n - f == l) bords |= bcBas;
        if (f > 0 && n - f + 1 == l) bords |= bcHaut;
    }
    if (r.ImprimerTraitSeparation && dedans && !ligneTitre) bords |= bcHaut | bcBas;
    return bords;
}

void TQRVCLBande::MesurerLignesParPage(double h) {
    TQRVCLReport& r = *rapport_;
    const report::ReportPrinter& p = Imprimante();
    vcl::TCanvas& c = const_cast<report::ReportPrinter&>(p).Canvas;
    // Only whole rows count: a height of 2700 with rows of 50 and 2 title rows leaves 52. The
    // signed result lets a page too small for its titles end as 0 rather than a huge unsigned
    // number.
    const int64_t lignes = h > 0 ? static_cast<int64_t>(height_ / h) - static_cast<int64_t>(r.LignesFixes) : 0;
    r.LignesParPage = lignes > 0 ? static_cast<uint32_t>(lignes) : 0;
    r.HauteurLigne = h;
    // These widths depend on the report font, so they are taken before the sample font replaces
    // it.
    r.LargeurCaractereW = c.TextWidth("W") / p.XFactor();
    r.LargeurChiffre = c.TextWidth("9") / p.XFactor();
    r.ResolutionImprimante = p.XPixelsPerInch();
    if (!r.TexteEchantillon.empty()) {
        if (!r.PoliceEchantillon.empty()) c.Font.SetName(r.PoliceEchantillon);
        if (r.TailleEchantillon > 0) c.Font.SetSize(r.TailleEchantillon);
        c.Font.SetStyle(r.StyleEchantillon);
        const int largeur = c.TextWidth(r.TexteEchantillon);
        r.LargeurEchantillon = largeur / p.XFactor();
        // Converts the body width from millimetres to pixels: 600 points per inch and 190 mm give
        // 4488. A sample 9000 pixels wide then needs 9000 / 4488 + 1 = 3 zones.
        const int zone = static_cast<int>(r.ResolutionImprimante * r.LargeurCorps / 25.4);
        r.NombreZonesEchantillon = zone > 0 ? largeur / zone + 1 : 1;
    }
}

void TQRVCLBande::Print(double decalageX, double decalageY) {
    TQRVCLReport& r = *rapport_;
    report::ReportPrinter* p = r.QRPrinter();
    if (!p) return;
    vcl::TCanvas& c = p->Canvas;
    // Cell routines leave their own font on the canvas, so name and size are set again for each
    // page.
    c.Font.SetName(r.Font.Name());
    c.Font.SetSize(r.Font.Size());
    if (r.ReportTitle.empty()) r.ReportTitle = r.TitreDocument;

    if (r.EnMesure) {
        const double h = c.TextHeight("T") * r.CoeffHauteurLigne / p->YFactor();
        HauteurLigne = h;
        MesurerLignesParPage(h);
        // The sample text may have changed the font, so the report's is put back. Measuring ends
        // before any row is read, leaving the line counter untouched.
        c.Font.SetName(r.Font.Name());
        c.Font.SetStyle(r.Font.Style());
        c.Font.SetSize(r.Font.Size());
        return;
    }

    HauteurLigne = r.HauteurLigne;
    gX0 = left_ + decalageX;
    gY0 = top_ + decalageY;
    c.Font.SetStyle(0);
    // Places the report on the page's first data line before the title rows are painted, so they
    // can show its values. The loop calls OnLire again for that line. With no lines at all, the
    // handler still receives 1.
    if (r.OnLire) r.OnLire(*this, r.LignesImprimees + 1);

    const uint32_t total = r.LignesFixes + r.LignesParPage;
    for (uint32_t j = 0; j < total; ++j) {
        TEtatLigne etat;
        if (j < r.LignesFixes) {
            etat.LigneTitre = true;
        } else {
            etat.LigneDonnee = true;
            ++r.LignesImprimees;
            if (r.LignesImprimees <= r.NombreLignes) {
                etat.LigneLue = true;
                if (r.OnLire) r.OnLire(*this, r.LignesImprimees);
            }
        }
        etat.PremiereLigneDonnee = j == r.LignesFixes;
        etat.DerniereLignePage = j == total - 1;
        etat.DerniereLigneImpression = r.LignesImprimees == r.NombreLignes;

        double x = gX0;
        for (int32_t k = 0; k < NombreColonnes; ++k) {
            TColonneBande& col = *Colonnes[static_cast<size_t>(k)];
            // Both edges are converted from absolute positions rather than by adding pixel widths,
            // so neighbouring cells share the same edge and rounding does not build up.
            vcl::TRect cellule = vcl::Rect(p->XPos(x), p->YPos(gY0 + j * HauteurLigne), p->XPos(x + col.Largeur),
                                           p->YPos(gY0 + (j + 1) * HauteurLigne));
            const int32_t ligne = static_cast<int32_t>(j);
            // Les traits automatiques suivent la cellule, même quand la routine a changé son rectangle.
            vcl::TRect rect = cellule;
            // Lets EcrireTexteCellule know which column a measured text belongs to.
            colonneCourante_ = k;
            celluleCourante_ = cellule;
            // A column without a routine still gets its borders. The routine must not remove
            // columns, since col refers to one of them.
            if (col.Dessiner) col.Dessiner(*this, ligne, etat, c, rect);
            else if (col.DessinerMethode) col.DessinerMethode(*this, ligne, etat, c, rect);
            else if (col.DessinerIndicee) col.DessinerIndicee(*this, ligne, etat, c, rect, col.Indice);
            else if (col.DessinerMethodeIndicee) col.DessinerMethodeIndicee(*this, ligne, etat, c, rect, col.Indice);
            // Text written outside a cell routine, from OnLire for example, is then not credited
            // to a column.
            colonneCourante_ = -1;
            const uint8_t bords = BordsAutomatiques(etat.LigneTitre, k + 1);
            if (bords && !besoins_) TracerBordsCellule(c, cellule, bords, vcl::clBlack);
            x += col.Largeur;
        }
    }
}

void TQRVCLBande::GarderColonnes(int32_t nombre) {
    // A negative count, or one not below the current number, changes nothing, so the resize can
    // only shrink and never adds empty pointers.
    if (nombre < 0 || nombre >= NombreColonnes) return;
    Colonnes.resize(size_t(nombre));
    NombreColonnes = nombre;
}

} // namespace tvl
