#include "controls/CadreLibelles.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "controls/GrilleLibellee.h"
#include "controls/Ressources.h"
#include "controls/VclDessin.h"

namespace tvl {

using namespace vcl;

namespace {

uint32_t FormatColonne(TCadreAdjust a) {
    switch (a) {
        case TCadreAdjust::caLeft: return DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        case TCadreAdjust::caRight: return DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
        default: return DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    }
}

uint32_t FormatLigne(TCadreAdjust a) {
    switch (a) {
        case TCadreAdjust::caLeft: return DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
        case TCadreAdjust::caRight: return DT_CENTER | DT_TOP | DT_SINGLELINE;
        default: return DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    }
}

// Where a text of height h lies in the label, by its vertical placement; the whole label when the text
// is not lower than it.
TRect RectTexte(const TRect& r, int h, uint32_t format) {
    if (h >= r.Height()) return r;
    if (format & DT_VCENTER) {
        const int top = (r.Top + r.Bottom) / 2 - h / 2 - 2;
        return Rect(r.Left, top, r.Right, top + h + 4);
    }
    if (format & DT_BOTTOM) return Rect(r.Left, r.Bottom - h - 3, r.Right, r.Bottom);
    return Rect(r.Left, r.Top, r.Right, r.Top + h + 3);
}

} // namespace

// ---- Label strip ------------------------------------------------------------------------------

TShapeLibelles::TShapeLibelles(TCadreLibelles* cadre, QWidget* parent) : TVyxCustomPanel(parent), cadre_(cadre) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDisabledColor(clNone);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TShapeLibelles::Paint() {
    TVyxCustomPanel::Paint();
    TCanvas& c = Canvas();
    c.Font.Assign(cadre_->Grille()->Font());
    const QRect zone = c.Painter() ? c.Painter()->clipBoundingRect().toAlignedRect() : rect();
    p_ = q_ = 0;
    if (cadre_->Orientation() == 1) PeindreColonnes(c, zone.isEmpty() ? rect() : zone);
    else PeindreLignes(c, zone.isEmpty() ? rect() : zone);
}

void TShapeLibelles::Separateur(TCanvas& c, int i, const TRect& r) {
    TCustomGrille* g = cadre_->Grille();
    const bool colonnes = cadre_->Orientation() == 1;
    if (!(colonnes ? g->SeparateurTitreColonne : g->SeparateurTitreLigne)) return;
    p_ = q_;
    q_ = i;
    if (p_ == 0) return;
    const int k = (p_ + q_ - 1) / 2;
    c.Pen.Style = TPenStyle::psSolid;
    // The strip lies at the cell panel's offset, so a cell boundary is at the same place in both.
    if (colonnes) {
        const int x = g->RectangleCellule({k, 0}).Left;
        c.MoveTo(x, r.Top);
        c.LineTo(x, r.Bottom);
    } else {
        const int y = g->RectangleCellule({0, k}).Top;
        c.MoveTo(r.Left, y);
        c.LineTo(r.Right, y);
    }
}

void TShapeLibelles::PeindreColonnes(TCanvas& c, const QRect& zone) {
    TCustomGrille* g = cadre_->Grille();
    const int cw = g->ColWidth();
    const TCadreAdjust adj = cadre_->Adjust();
    TRect r;
    r.Left = 1;
    r.Right = cw;
    r.Bottom = Top() + Height() - 4;
    r.Top = g->OnDrawLabelTitreColonne ? r.Bottom - 10 : r.Bottom - g->Font().Size() - 10;
    const uint32_t format = FormatColonne(adj);
    const int n = g->ColCount() + (adj == TCadreAdjust::caBarre ? 1 : 0);
    PeindreTitres(c, zone, r, cw, 0, n, g->SeparateurTitreColonne, g->ColonneSelectionnee(),
                  g->OnDrawLabelTitreColonne, bool(g->SurTitreColonneDblClickOnLibelle),
                  [&](const TRect& r, const std::string& t) {
                      if (cadre_->Transparent()) {
                          TRect e = r;
                          const int tw = c.TextWidth(t);
                          if (tw > cw) {
                              const int d = (tw - cw + 5) / 2;
                              e.Inflate(d, 0);
                              if (e.Width() < tw) e.Inflate((tw - e.Width()) / 2, 0);
                          }
                          DessinerTexteFormate(c, e, t, format);
                      } else {
                          c.Brush.Style = TBrushStyle::bsSolid;
                          c.Brush.Color = Color();
                          DessinerTexteCellule(c, r, 0, 0, t, format);
                      }
                      return RectTexte(r, c.TextHeight(t), format);
                  });
}

void TShapeLibelles::PeindreLignes(TCanvas& c, const QRect& zone) {
    TCustomGrille* g = cadre_->Grille();
    const int rh = g->RowHeight();
    const TCadreAdjust adj = cadre_->Adjust();
    const uint32_t format = FormatLigne(adj);
    const int n = g->RowCount() + (adj == TCadreAdjust::caBarre ? 1 : 0);
    const int angle = cadre_->Angle();
    PeindreTitres(c, zone, Rect(1, 1, Width() - 2, 1 + rh), 0, rh, n, g->SeparateurTitreLigne, g->LigneSelectionnee(),
                  g->OnDrawLabelTitreLigne, bool(g->SurTitreLigneDblClickOnLibelle),
                  [&](const TRect& r, const std::string& t) {
                      const int th = c.TextHeight(t);
                      if (angle >= 1) {
                          TRect e = r;
                          const int d = (r.Height() - c.TextWidth(t) - 1) / 2;
                          e.Top += d;
                          e.Bottom -= d;
                          if (!cadre_->Transparent()) {
                              c.Brush.Style = TBrushStyle::bsSolid;
                              c.Brush.Color = Color();
                              c.FillRect(r);
                          }
                          TFont droite;
                          droite.Assign(c.Font);
                          // The turned cell of the text lies right of its reference point.
                          DessinerTexteIncline(c, e, (e.Width() - th) / 2, 0, angle, t);
                          c.Font.Assign(droite);
                          c.Brush.Style = TBrushStyle::bsSolid;
                      } else if (cadre_->Transparent()) {
                          TRect e = r;
                          const int d = (1 + std::abs(c.Font.Height()) - rh) / 2;
                          if (d > 0) e.Inflate(0, d);
                          DessinerTexteFormate(c, e, t, format);
                      } else {
                          c.Brush.Style = TBrushStyle::bsSolid;
                          c.Brush.Color = Color();
                          DessinerTexteCellule(c, r, 0, 0, t, format);
                      }
                      return RectTexte(r, th, format);
                  });
}

void TShapeLibelles::PeindreTitres(TCanvas& c, const QRect& zone, TRect r, int dx, int dy, int n, bool separateurs,
                                   int selection, const TEvenementDessinLibelle& crochet, bool garderRect,
                                   const std::function<TRect(const TRect& r, const std::string& t)>& texte) {
    const auto& titres = cadre_->Titres();
    const TFontStyles style = c.Font.Style();
    for (int i = 1; i <= n; ++i, r.Offset(dx, dy)) {
        if (!(zone.intersects(r.ToQRect()) || separateurs) || i > int(titres.size())) continue;
        const bool selectionne = selection == i;
        if (crochet) {
            TRect copie = r;
            bool dessine = false;
            crochet(this, copie, i, selectionne, dessine);
            if (garderRect && dessine) cadre_->Infos(i - 1)->Rect = copie;
            Separateur(c, i, r);
            continue;
        }
        if (selectionne) c.Font.SetStyle(style | fsUnderline);
        const std::string& t = titres[i - 1];
        if (!t.empty()) {
            Separateur(c, i, r);
            const TRect e = texte(r, t);
            if (garderRect) cadre_->Infos(i - 1)->Rect = e;
        }
        if (selectionne) {
            c.Brush.Color = c.Pen.Color;
            c.FrameRect(r);
        }
        c.Font.SetStyle(style);
    }
}

void TShapeLibelles::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TVyxCustomPanel::MouseDown(b, s, x, y);
    if (b != TMouseButton::mbLeft) return;
    TCustomGrille* g = cadre_->Grille();
    const bool colonnes = cadre_->Orientation() == 1;
    if (s & ssDouble) {
        const auto& evenement = colonnes ? g->SurTitreColonneDblClickOnLibelle : g->SurTitreLigneDblClickOnLibelle;
        if (!evenement) return;
        const int i = cadre_->LibelleDuPoint({x, y});
        if (i < 0) return;
        const TRect r = cadre_->RectLibelle(i);
        const QPoint hg = mapTo(g, QPoint(r.Left, r.Top));
        bool invalider = false;
        evenement(g, Bounds(hg.x(), hg.y(), r.Width(), r.Height()), cadre_->Infos(i), invalider);
        if (invalider) cadre_->RepeindreBande();
        return;
    }
    if ((s & ~ssLeft) != 0) return;
    if (colonnes) {
        if (g->ColWidth() > 0) g->SelectionnerColonne(x / g->ColWidth() + 1);
    } else if (g->RowHeight() > 0) {
        g->SelectionnerLigne(y / g->RowHeight() + 1);
    }
}

void TShapeLibelles::MouseMove(TShiftState s, int x, int y) {
    TVyxCustomPanel::MouseMove(s, x, y);
    TCustomGrille* g = cadre_->Grille();
    const bool colonnes = cadre_->Orientation() == 1;
    const bool avecDblClick =
        colonnes ? bool(g->SurTitreColonneDblClickOnLibelle) : bool(g->SurTitreLigneDblClickOnLibelle);
    SetCursor(avecDblClick && cadre_->LibelleDuPoint({x, y}) >= 0 ? TCursor(crDoubleClic) : crDefault);
    if (colonnes) {
        if (g->SurTitreColonneMouseMove) g->SurTitreColonneMouseMove(this, s, x, y, g->ColWidth() > 0 ? x / g->ColWidth() : 0);
    } else if (g->SurTitreLigneMouseMove) {
        g->SurTitreLigneMouseMove(this, s, x, y, g->RowHeight() > 0 ? y / g->RowHeight() : 0);
    }
}

void TShapeLibelles::MouseLeave() {
    TVyxCustomPanel::MouseLeave();
    if (cadre_->Orientation() == 1) cadre_->Grille()->TitresColonnesQuittes();
    else cadre_->Grille()->TitresLignesQuittes();
}

void TShapeLibelles::Click() {
    TVyxCustomPanel::Click();
    cadre_->Click();
}

// ---- Frame ------------------------------------------------------------------------------------

TCadreLibelles::TCadreLibelles(TCustomGrille* grille, QWidget* parent, int orientation)
    : TVyxCustomPanel(parent), grille_(grille), orientation_(orientation) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDisabledColor(clNone);
    SetColor(grille->Color());
    setAttribute(Qt::WA_NoMousePropagation);
    clip_ = new TVyxPanel(this);
    clip_->setAttribute(Qt::WA_NoMousePropagation);
    clip_->SetBevelOuter(TBevelCut::bvNone);
    clip_->SetDisabledColor(clNone);
    clip_->SetColor(Color());
    clip_->OnClick = [this](TObject*) { Click(); };
    bande_ = new TShapeLibelles(this, clip_);
    bande_->SetColor(Color());
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::SetOrientation(int o) { orientation_ = o; Disposer(); }
void TCadreLibelles::SetAdjust(TCadreAdjust a) { adjust_ = a; Disposer(); }
void TCadreLibelles::SetTransparent(bool t) { transparent_ = t; RepeindreBande(); }
void TCadreLibelles::SetAngle(int a) { angle_ = a; RepeindreBande(); }

void TCadreLibelles::SetTitres(const std::vector<std::string>& t) {
    infos_.clear();
    titres_ = t;
    RepeindreBande();
}

TInfosLibelle* TCadreLibelles::Infos(int i) {
    if (i < 0) return nullptr;
    if (i >= int(infos_.size())) infos_.resize(i + 1);
    if (!infos_[i]) {
        infos_[i] = std::make_unique<TInfosLibelle>();
        infos_[i]->Index = i;
    }
    return infos_[i].get();
}

TRect TCadreLibelles::RectLibelle(int i) const {
    if (i < 0 || i >= int(infos_.size()) || !infos_[i]) return {};
    return infos_[i]->Rect;
}

int TCadreLibelles::LibelleDuPoint(TPoint p) const {
    for (std::size_t i = 0; i < infos_.size(); ++i)
        if (infos_[i] && infos_[i]->Rect.Contains(p)) return int(i);
    return -1;
}

void TCadreLibelles::RepeindreBande() { bande_->update(); }

void TCadreLibelles::SetBounds(int l, int t, int w, int h) {
    TVyxCustomPanel::SetBounds(l, t, w, h);
    Disposer();
}

void TCadreLibelles::Click() {
    TVyxCustomPanel::Click();
    grille_->ClicGrille(this);
}

void TCadreLibelles::Disposer() {
    TGrille* cellules = grille_->PanelCellules();
    if (enDisposition_ || !cellules || !grille_->CadreLignes() || !grille_->CadreColonnes()) return;
    enDisposition_ = true;
    const bool barre = adjust_ == TCadreAdjust::caBarre;
    if (orientation_ == 1) {
        const int cw = grille_->ColWidth();
        int gauche = grille_->CadrePrioritaire() == TDirectionCadre::ssHorizontal ? grille_->CadreLignes()->Width() + 1 : 1;
        if (barre) gauche -= cw / 2;
        clip_->SetBounds(gauche, 1, (grille_->VisibleColEffectif() + (barre ? 1 : 0)) * cw, Height() - 2);
        bande_->SetBounds(cellules->Left(), 1, cellules->Width() + (barre ? cw : 0), Height() - 4);
    } else {
        const int rh = grille_->RowHeight();
        int haut = grille_->CadrePrioritaire() == TDirectionCadre::ssVertical ? grille_->CadreColonnes()->Height() + 1 : 1;
        if (barre) haut -= rh / 2;
        clip_->SetBounds(1, haut, Width() - 2, (grille_->VisibleRowEffectif() + (barre ? 1 : 0)) * rh);
        bande_->SetBounds(1, cellules->Top(), Width() - 4, cellules->Height() + (barre ? rh : 0));
    }
    bande_->update();
    enDisposition_ = false;
}

} // namespace tvl
