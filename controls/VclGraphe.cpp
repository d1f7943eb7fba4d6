/*
 * Lays out and paints a scrollable column chart: a drawing area in a client panel, line titles on
 * the left, column titles below and two scroll bars. Most setters store a value, adjust the line
 * measures that depend on it and call Disposer, which recomputes the geometry and places the child
 * panels. Scrolling takes a lighter path through Defiler, which moves the panels over the geometry
 * already computed. The drawing area hands its painting and its double click back to the chart,
 * and callbacks supply texts, widths and colours. Panels, titles and painting share the same
 * column X, line height and offset, so they must change together.
 */
#include "controls/VclGraphe.h"

#include <algorithm>

#include "controls/DessinGraphes.h"
#include "foundation/Couleurs.h"

namespace tvl {

using namespace vcl;

namespace {
constexpr int kBarre = 13;
const char* const kPoliceVclGraphe = "Arial";
} // namespace

// ---- Titles ------------------------------------------------------------------------------------

TLibelleGraphe::TLibelleGraphe(QWidget* parent) : TLabel(parent) {
    SetAutoSize(false);
    Alignment = TAlignment::taRightJustify;
    ShowAccelChar = false;
    Font().SetName(kPoliceVclGraphe);
}

// An opaque title lets the base class paint first, then draws its text over it. Left alignment
// adds no flag because DT_LEFT is zero, and DT_NOPREFIX keeps an ampersand in a caption as a plain
// character.
void TLibelleGraphe::Paint() {
    if (!Transparent) TControl::Paint();
    TRect r = ClientRect();
    canvas_.TransparentText = true;
    uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (Alignment == TAlignment::taCenter) flags |= DT_CENTER;
    else if (Alignment == TAlignment::taRightJustify) flags |= DT_RIGHT;
    canvas_.DrawText(caption_, r, flags);
}

// ParentFont is switched off so that the name, size and colour the layout gives a title are not
// replaced by the font of its panel.
TLibelleGraphe* CreerLibelleGraphe(TVyxControlGrille* /*graphe*/, QWidget* parent) {
    auto* l = new TLibelleGraphe(parent);
    l->ParentFont = false;
    l->Show();
    return l;
}

// The column owns its titles although the title panel is their Qt parent. A child deleted first
// leaves its parent's list, so the panel does not delete it again.
TObjetColonne::~TObjetColonne() {
    delete LibelleInf;
    for (TLibelleGraphe* l : LibellesSup) delete l;
}

// ---- Drawing area ------------------------------------------------------------------------------

TVyxControlGraphique::TVyxControlGraphique(TVyxControlGrille* graphe, QWidget* parent)
    : TCustomControl(parent), graphe_(graphe) {
    Font().SetName(kPoliceVclGraphe);
    // Its double click is the chart's: the chart must not get it a second time from the panels under it.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TVyxControlGraphique::Paint() { graphe_->DessinerZoneGraphique(Canvas()); }

// The sender passed on is the chart, not this inner area, so a handler sees the control it was
// attached to.
void TVyxControlGraphique::DblClick() {
    if (graphe_->OnDblClick) graphe_->OnDblClick(graphe_);
}

// ---- Chart base --------------------------------------------------------------------------------

TVyxControlGrille::TVyxControlGrille(QWidget* parent) : TVyxCustomPanel(parent) {
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetBorderWidth(1);
    auto panneau = [this] {
        auto* p = new TVyxCustomPanel(this);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->Show();
        return p;
    };
    // Created bottom to top: the line titles cover the column titles scrolled into the margin.
    titresColonnes_ = panneau();
    titresColonnes_->SetName("TitresColonnes");
    titresLignes_ = panneau();
    titresLignes_->SetName("TitresLignes");
    client_ = panneau();
    client_->SetName("ZoneCliente");
    client_->SetColor(clSilver);
    zone_ = new TVyxControlGraphique(this, client_);
    zone_->SetName("ZoneGraphique");
    zone_->Show();
    barreV_ = new TScrollBar(this, Qt::Vertical);
    barreH_ = new TScrollBar(this, Qt::Horizontal);
    // Both bars start hidden with an empty range; Disposer gives them their real range and
    // visibility.
    for (TScrollBar* b : {barreV_, barreH_}) {
        b->SetParams(0, 0, 0);
        b->Hide();
    }
    // Disposer sets the bar positions itself. A change notified during that time is ignored,
    // otherwise it would scroll with a geometry that is only half computed. The vertical bar
    // follows the same rule.
    barreH_->OnChange = [this](TObject*) {
        if (enDisposition_) return;
        DefinirPremiereColonneVisible(barreH_->Position());
    };
    barreV_->OnChange = [this](TObject*) {
        if (enDisposition_) return;
        DefinirPremiereLigneVisible(barreV_->Position());
    };
    SetBounds(Left(), Top(), 200, 200);
    // Layout is allowed from here on: the panels, the drawing area and the bars that Disposer uses
    // now exist.
    construit_ = true;
    ReconstruireTitresLignes();
    SetNombreColonnes(20);
    Disposer();
}

TVyxControlGrille::~TVyxControlGrille() {
    // Any call that still reaches Disposer during destruction now returns at once instead of
    // placing panels.
    construit_ = false;
    colonnes_.clear();
}

int TVyxControlGrille::LargeurClientDisponible() const { return client_->Width(); }
int TVyxControlGrille::HauteurClientDisponible() const { return client_->Height(); }

// An index outside the columns gives 0, which lets PlacerDecalage ask for the first column of an
// empty chart.
int TVyxControlGrille::PositionColonne(int colonne) const {
    return colonne >= 0 && colonne < NombreColonnes() ? colonnes_[size_t(colonne)]->X : 0;
}
int TVyxControlGrille::LargeurColonne(int colonne) const {
    return colonne >= 0 && colonne < NombreColonnes() ? colonnes_[size_t(colonne)]->Largeur : 0;
}

int TVyxControlGrille::LargeurTotale() const {
    if (colonnes_.empty()) return 0;
    // The extra pixel holds the vertical line that closes the last column: 20 columns of 30 pixels
    // make 601.
    return colonnes_.back()->X + colonnes_.back()->Largeur + 1;
}

// ---- Setters -----------------------------------------------------------------------------------

void TVyxControlGrille::SetMargeGauche(int v) {
    if (v == margeGauche_) return;
    margeGauche_ = v;
    Disposer();
}
void TVyxControlGrille::SetMargeBasse(int v) {
    if (v == margeBasse_) return;
    margeBasse_ = v;
    Disposer();
}
void TVyxControlGrille::SetLargeurColonneDefaut(int v) {
    if (v <= 4 || v > LargeurClientDisponible()) return;
    largeurDefaut_ = v;
    Disposer();
}
// The default width follows the minimum upwards: with a default of 30, a minimum of 40 raises it
// to 40.
void TVyxControlGrille::SetMinLargeurColonne(int v) {
    if (v < 5 || v > LargeurClientDisponible()) return;
    minLargeur_ = v;
    largeurDefaut_ = std::max(largeurDefaut_, v);
    Disposer();
}
void TVyxControlGrille::SetMaxColonnesVisibles(int v) {
    if (v > 0) maxColonnesVisibles_ = v;
}
void TVyxControlGrille::SetNombreLignes(int v) {
    // Refusing zero and negative counts also protects the divisions by the number of lines.
    if (v <= 0) return;
    nombreLignes_ = v;
    ReconstruireTitresLignes();
    if (v < lignesVisibles_) hauteurLigne_ = HauteurClientDisponible() / v;
    premiereLigne_ = std::min(premiereLigne_, std::max(0, nombreLignes_ - lignesVisibles_));
    Disposer();
}
// The count decides the height here. In a client 200 high, 10 lines give 20 pixels; a minimum
// height of 25 drops to 20 and the maximum count rises to at least 10, so the limits never
// contradict the request.
void TVyxControlGrille::SetLignesVisibles(int v) {
    if (v <= 0) return;
    lignesVisibles_ = v;
    maxLignesVisibles_ = std::max(maxLignesVisibles_, v);
    hauteurLigne_ = HauteurClientDisponible() / v;
    minHauteurLigne_ = std::min(minHauteurLigne_, hauteurLigne_);
    Disposer();
}
void TVyxControlGrille::SetMaxLignesVisibles(int v) {
    if (v <= 0) return;
    maxLignesVisibles_ = v;
    if (v < lignesVisibles_) {
        lignesVisibles_ = v;
        hauteurLigne_ = HauteurClientDisponible() / v;
        minHauteurLigne_ = std::min(minHauteurLigne_, hauteurLigne_);
    }
    Disposer();
}
// The height decides the count here, and Disposer then stretches the lines to fill the room. In a
// client 200 high, a height of 30 gives 6 visible lines; if the chart has at least 6 and the bars
// do not change, the final height is 200 / 6 = 33.
void TVyxControlGrille::SetHauteurLigne(int v) {
    if (v < 5 || v > HauteurClientDisponible()) return;
    hauteurLigne_ = v;
    minHauteurLigne_ = std::min(minHauteurLigne_, v);
    lignesVisibles_ = HauteurClientDisponible() / v;
    maxLignesVisibles_ = std::max(maxLignesVisibles_, lignesVisibles_);
    Disposer();
}
// A larger minimum lowers the number of lines that can be shown: 50 pixels in a client 200 high
// allow 4, and a visible count above that is cut to 4.
void TVyxControlGrille::SetMinHauteurLigne(int v) {
    if (v < 5 || v > HauteurClientDisponible()) return;
    minHauteurLigne_ = v;
    maxLignesVisibles_ = HauteurClientDisponible() / v;
    hauteurLigne_ = std::max(hauteurLigne_, v);
    lignesVisibles_ = std::min(lignesVisibles_, maxLignesVisibles_);
    Disposer();
}
void TVyxControlGrille::SetDblLabelColonne(bool v) {
    if (v == dblLabel_) return;
    dblLabel_ = v;
    Disposer();
}
TCursor TVyxControlGrille::CurseurZoneCliente() const { return zone_->Cursor(); }
void TVyxControlGrille::SetCurseurZoneCliente(TCursor c) { zone_->SetCursor(c); }

void TVyxControlGrille::SetNombreColonnes(int n) {
    n = std::max(0, n);
    // The callback runs before the columns change, with negative counts already brought to 0, so
    // it still sees the former columns.
    if (SurChangementNombreColonnes) SurChangementNombreColonnes(this, n);
    if (n < NombreColonnes()) {
        // Shrinking destroys the removed columns, and their titles go with them.
        colonnes_.resize(size_t(n));
    } else {
        while (NombreColonnes() < n) {
            const int i = NombreColonnes();
            auto col = std::make_unique<TObjetColonne>(i, CreerLibelleGraphe(this, titresColonnes_));
            col->Largeur = largeurDefaut_;
            // This places the column right after its predecessor for now; Disposer recomputes both
            // position and width.
            col->X = i == 0 ? 0 : colonnes_.back()->X + colonnes_.back()->Largeur;
            colonnes_.push_back(std::move(col));
        }
    }
    premiereColonne_ = std::min(premiereColonne_, std::max(0, n - 1));
    Disposer();
}

void TVyxControlGrille::ReconstruireTitresLignes() {
    for (TLibelleGraphe* l : titresLigne_) delete l;
    titresLigne_.clear();
    // There is one title per horizontal line, the closing one included: 10 intervals need 11
    // titles. The new titles have no text or place until the next Disposer.
    for (int i = 0; i <= nombreLignes_; ++i) titresLigne_.push_back(CreerLibelleGraphe(this, titresLignes_));
}

void TVyxControlGrille::ApresRedimensionnement() {
    TVyxCustomPanel::ApresRedimensionnement();
    Disposer();
}

// ---- Layout ------------------------------------------------------------------------------------

void TVyxControlGrille::Disposer() {
    // A setter called from a callback during the layout stores its value but starts no nested
    // layout.
    if (!construit_ || enDisposition_) return;
    enDisposition_ = true;
    const int W = Width(), H = Height();

    // 1. Column geometry and the line height that fills the height.
    int x = 0;
    for (int i = 0; i < NombreColonnes(); ++i) {
        TObjetColonne& c = *colonnes_[size_t(i)];
        // Widths from the callback are accumulated: 30, 50 and 20 give X values 0, 30 and 80.
        // Without it, all columns take the default width.
        if (SurLargeurColonne) {
            c.X = x;
            c.Largeur = SurLargeurColonne(this, i);
        } else {
            c.X = i * largeurDefaut_;
            c.Largeur = largeurDefaut_;
        }
        x = c.X + c.Largeur;
    }
    // A full layout returns to the first column, whereas the first visible line is kept and only
    // clamped further down.
    premiereColonne_ = 0;
    const int total = LargeurTotale();
    const int disponible = W - margeGauche_;
    const bool avecH = total > disponible;
    // Finds the first column from which the rest fits. With a total of 601 and 400 available,
    // column 6 at X 180 leaves 421, too much; column 7 at 210 leaves 391, so the bar ends at 7.
    int maxH = 0;
    if (avecH)
        while (maxH < NombreColonnes() - 1 && total - colonnes_[size_t(maxH)]->X > disponible) ++maxH;
    const int n = std::min(nombreLignes_, lignesVisibles_);
    if (n > 0) {
        const int h = (H - margeBasse_ - (avecH ? kBarre : 0)) / n;
        // A computed height at or below the minimum is not taken, and the previous height stays.
        if (h > minHauteurLigne_) hauteurLigne_ = h;
    }

    // 2. Scroll bars.
    const int b = BorderStyle() == TBorderStyle::bsSingle ? 4 : 0;
    const bool avecV = lignesVisibles_ < nombreLignes_;
    premiereLigne_ = std::clamp(premiereLigne_, 0, std::max(0, nombreLignes_ - lignesVisibles_));
    barreH_->SetBounds(0, H - b - kBarre, W - b - (avecV ? kBarre : 0), kBarre);
    barreH_->SetParams(premiereColonne_, 0, avecH ? maxH : 0);
    barreH_->SetVisible(avecH);
    barreV_->SetBounds(W - b - kBarre, 0, kBarre, H - b - kBarre);
    barreV_->SetParams(premiereLigne_, 0, avecV ? nombreLignes_ - lignesVisibles_ : 0);
    barreV_->SetVisible(avecV);

    // 3. Offset and title panels.
    PlacerDecalage();

    // 4-6. Upper and lower column titles: texts and colours first, their natural width decides the alignment.
    TCanvas mesure;
    const int taille = AjusterTaillePolice(this, kPoliceVclGraphe, 0, "FRANCAIS", 7, 9);
    // The caption must be set before this call, since it is measured here. A text too wide for its
    // title is aligned left so that its beginning stays readable; centring would cut both ends.
    auto preparer = [&](TLibelleGraphe* l, int largeur) {
        l->Font().SetName(kPoliceVclGraphe);
        l->Font().SetSize(taille);
        mesure.Font.Assign(l->Font());
        l->Alignment = mesure.TextWidth(l->Caption()) > largeur ? TAlignment::taLeftJustify : TAlignment::taCenter;
    };
    // With a bottom margin of 40, the upper titles are 19 high when there are two rows, and the
    // lower row starts at 19. A single row gets 39.
    const int hauteurSup = margeBasse_ / (1 + (dblLabel_ ? 1 : 0)) - 1;
    for (int i = 0; i < NombreColonnes(); ++i) {
        TObjetColonne& c = *colonnes_[size_t(i)];
        // Without a callback a column has one upper title. A negative answer counts as none, and
        // existing titles are reused, with just the difference created or deleted.
        const int nombreSup = std::max(0, SurNombreLibellesSup ? SurNombreLibellesSup(this, i) : 1);
        while (int(c.LibellesSup.size()) > nombreSup) {
            delete c.LibellesSup.back();
            c.LibellesSup.pop_back();
        }
        while (int(c.LibellesSup.size()) < nombreSup) c.LibellesSup.push_back(CreerLibelleGraphe(this, titresColonnes_));
        for (int j = 0; j < nombreSup; ++j) {
            TLibelleGraphe* l = c.LibellesSup[size_t(j)];
            const int w = (SurLargeurLibelleSup ? SurLargeurLibelleSup(this, i, j) : c.Largeur) - 1;
            if (SurCouleurTitreSup) {
                l->Transparent = false;
                l->SetColor(SurCouleurTitreSup(this, i, j));
            } else {
                l->Transparent = true;
            }
            l->SetCaption(SurTitreColSup ? SurTitreColSup(this, i, j) : "");
            preparer(l, w);
            if (SurCouleurFontLabelSup) l->Font().SetColor(SurCouleurFontLabelSup(this, i, j));
            const int gauche = SurPositionLibelleSup ? SurPositionLibelleSup(this, i, j, hauteurSup, w) : c.X;
            l->SetBounds(gauche, 0, w, hauteurSup);
            l->Invalidate();
        }
        c.LibelleInf->SetVisible(dblLabel_);
        if (!dblLabel_) continue;
        int largeur = 0;
        // One lower title can span several columns. If columns 2, 3 and 4, each 30 wide, all
        // answer 2, title 2 is 29 + 30 + 30 = 89 wide and titles 3 and 4 get width 0. The span
        // stops at the first column that answers otherwise.
        const int couvrante = SurColonneLibelleInf ? SurColonneLibelleInf(this, i) : i;
        if (couvrante == i) {
            largeur = c.Largeur - 1;
            for (int k = i + 1; k < NombreColonnes() && SurColonneLibelleInf && SurColonneLibelleInf(this, k) == i; ++k)
                largeur += colonnes_[size_t(k)]->Largeur;
        }
        const TColor fond = SurCouleurTitreInf ? SurCouleurTitreInf(this, i, 0) : clSilver;
        c.LibelleInf->Transparent = false;
        c.LibelleInf->SetColor(fond);
        c.LibelleInf->SetCaption(SurTitreColInf ? SurTitreColInf(this, i, 0) : "");
        preparer(c.LibelleInf, c.Largeur);
        c.LibelleInf->Font().SetColor(CouleurTexteContrastee(fond));
        c.LibelleInf->SetBounds(c.X + 1, margeBasse_ / 2 - 1, largeur, margeBasse_ / 2);
        c.LibelleInf->Invalidate();
    }

    // 6-7. Line titles.
    const int hauteurPolice = AjusterHauteurPolice(kPoliceVclGraphe, fsBold, "+10", 13, 30, hauteurLigne_, margeGauche_);
    for (int i = 0; i < int(titresLigne_.size()); ++i) {
        TLibelleGraphe* l = titresLigne_[size_t(i)];
        l->SetCaption(!colonnes_.empty() && SurTitreLigne ? SurTitreLigne(this, i) : "");
        l->Font().SetName(kPoliceVclGraphe);
        l->Font().SetStyle(fsBold);
        l->Font().SetHeight(hauteurPolice);
        // Each title is centred on its grid line: at a line height of 20, title 3 runs from 50 to
        // 70 around the line at 60.
        l->SetBounds(0, i * hauteurLigne_ - hauteurLigne_ / 2, margeGauche_, hauteurLigne_);
        l->Invalidate();
    }

    // 8. Client panel.
    client_->SetBounds(margeGauche_, 0, W - margeGauche_ - (avecV ? kBarre : 0), H - margeBasse_ - (avecH ? kBarre : 0));

    // 9. Drawing area.
    PlacerZone();
    // The flag falls before the final callback, so that callback may call setters. One that lays
    // out again also fires the callback again, so a handler must stop once its values are settled.
    enDisposition_ = false;

    // 10.
    if (SurApresDisposition) SurApresDisposition(this);
}

// Turns the first visible column and line into panel positions. It reads the range and visibility
// of the horizontal bar, so Disposer sets the bars before calling it.
void TVyxControlGrille::PlacerDecalage() {
    const int W = Width(), H = Height();
    const bool avecH = barreH_->Visible();
    const int maxH = barreH_->maximum();
    decalage_ = PositionColonne(premiereColonne_);
    // At the end of the bar the offset is the total minus the room beside the margin. With a total
    // of 601, a width of 450 and a margin of 50 it is 201, not the 210 where column 7 starts.
    if (avecH && premiereColonne_ > 0 && premiereColonne_ == maxH) {
        // The last columns are right-aligned on the client's right edge.
        decalage_ = LargeurTotale() + margeGauche_ - W;
        premiereColonne_ = maxH - 1;
    }
    titresColonnes_->SetBounds(margeGauche_ - decalage_, H - margeBasse_ - (avecH ? kBarre : 0), LargeurTotale() + 1, margeBasse_);
    titresLignes_->SetBounds(0, -hauteurLigne_ * premiereLigne_, margeGauche_, std::max(H, hauteurLigne_ * nombreLignes_));
}

void TVyxControlGrille::PlacerZone() {
    // The client panel already starts at the left margin, so the bare offset keeps the columns
    // above their titles. The extra pixel of height leaves room for the bottom grid line.
    zone_->SetBounds(-decalage_, -hauteurLigne_ * premiereLigne_, LargeurTotale(), hauteurLigne_ * nombreLignes_ + 1);
    client_->SetCaption(colonnes_.empty() && SurMessageGrapheVide ? SurMessageGrapheVide(this) : "");
    zone_->Invalidate();
    client_->Invalidate();
}

// Scrolling must not go through Disposer, which would send the chart back to its first column.
void TVyxControlGrille::Defiler() {
    // The offset first, so that the area moves with the bar.
    PlacerDecalage();
    PlacerZone();
    colonneRetenue_ = premiereColonne_;
    ligneRetenue_ = premiereLigne_;
}

void TVyxControlGrille::DefinirPremiereColonneVisible(int c) {
    premiereColonne_ = std::clamp(c, 0, std::max(0, NombreColonnes() - 1));
    Defiler();
}
void TVyxControlGrille::DefinirPremiereLigneVisible(int l) {
    premiereLigne_ = std::clamp(l, 0, std::max(0, nombreLignes_ - lignesVisibles_));
    Defiler();
}

// ---- Painting ----------------------------------------------------------------------------------

void TVyxControlGrille::DessinerZoneGraphique(TCanvas& c) {
    // Painting goes from back to front: background, the callback's own drawing, horizontal lines,
    // then vertical lines over them.
    const TRect r = zone_->ClientRect();
    if (FondDegrade) {
        DessinerDegradeVertical(c, r, clSilver, clGray);
    } else {
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = clSilver;
        c.FillRect(r);
    }
    if (SurDessinerFond) SurDessinerFond(this, c);
    // The callback may have left another brush style on the canvas, and the grid lines need a
    // solid one.
    c.Brush.Style = TBrushStyle::bsSolid;
    const int milieu = nombreLignes_ / 2;
    for (int i = 0; i <= nombreLignes_; ++i) {
        const int y = i * hauteurLigne_;
        const bool origine = i == milieu;
        c.Brush.Color = origine && SurCouleurOrigine ? SurCouleurOrigine(this) : clWhite;
        c.FillRect(Rect(r.Left, y, r.Right, y + (origine ? 2 : 1)));
    }
    for (int i = 0; i < NombreColonnes(); ++i) {
        const TObjetColonne& col = *colonnes_[size_t(i)];
        c.Brush.Color = SurCouleurColonne ? SurCouleurColonne(this, i) : clWhite;
        c.FillRect(Rect(col.X, r.Top, col.X + 1, r.Bottom));
        // The other columns are closed by the left line of their successor; the last one needs its
        // own, in the extra pixel counted by LargeurTotale.
        if (i == NombreColonnes() - 1) {
            const int fin = col.X + col.Largeur;
            c.FillRect(Rect(fin, r.Top, fin + 1, r.Bottom));
        }
    }
}

} // namespace tvl
