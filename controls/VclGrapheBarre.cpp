/*
 * Lays out and paints bars, counting boxes and average markers over the grid of the base class.
 * The constructor plugs lambdas into the base hooks, so widths and title positions come from the
 * same b_ and g_ that Placer uses for the shapes. InitialiserObjetsFils must run when the counts
 * change: it adjusts the shapes, recomputes b_ and g_, then asks for a new layout, after which
 * Placer sets bounds and font heights. Each shape later asks the chart's events for its value
 * again when it paints, so no mark is stored here.
 */
#include "controls/VclGrapheBarre.h"

#include <algorithm>

#include "controls/DessinGraphes.h"
#include "controls/Traduction.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"

namespace tvl {

using namespace vcl;

namespace {
const char* const kPoliceVclGrapheBarre = "Arial";

// The colour is left out on purpose of the signature: callers set it themselves after this call.
void PolicePartagee(TCanvas& c, int hauteur, TFontStyles style) {
    c.Font.SetName(kPoliceVclGrapheBarre);
    c.Font.SetStyle(style);
    c.Font.SetHeight(hauteur);
}
} // namespace

// Starting heights, in force until a Placer call finds its events set. They are static, so the
// last chart laid out decides for all of them.
int TVyxGrapheBarre::HauteurPoliceNombres = 10;
int TVyxGrapheBarre::HauteurPoliceMoyennes = 14;
int TVyxGrapheBarre::HauteurPoliceNotes = 13;
int TVyxGrapheBarre::HauteurPoliceNoms = 10;

// The high byte is the whole part and the low byte the hundredths: 0x0C05 gives "12.05". The % 10
// on the tens keeps one digit even for a low byte above 99. Codes are not recognised here, so
// callers compare with kPremierCodeNote first.
std::string NoteGrapheEnTexte(uint16_t valeur) {
    const int centiemes = valeur & 0xFF;
    std::string t = std::to_string(valeur >> 8) + ".";
    t += char('0' + centiemes / 10 % 10);
    t += char('0' + centiemes % 10);
    return t;
}

// ---- Shapes ------------------------------------------------------------------------------------

TObjetGraphe::TObjetGraphe(TVyxGrapheBarre* graphe, int colonne, int index)
    : TGraphicControl(graphe->ZoneGraphique()), Colonne(colonne), Index(index), graphe_(graphe) {
    // A double click on a shape is the shape's, not the drawing area's as well.
    setAttribute(Qt::WA_NoMousePropagation);
    // Stays hidden until Placer has given it bounds.
    Hide();
}

// The minimum of 2 pixels keeps a mark of 0.00 visible as a thin bar, distinct from a code, which
// has no bar.
int TObjetNote::HauteurBarre() const {
    if (!graphe_->SurValeurEleveColonne) return 0;
    const uint16_t v = graphe_->SurValeurEleveColonne(graphe_, Colonne, Index);
    return v < kPremierCodeNote ? std::max(2, graphe_->HauteurValeur(v)) : 0;
}

// A bar of 18 pixels or more carries the value in a band of 18 at its top. A lower bar cannot hold
// it, so the text takes its own height at the bottom of the shape and rises above the bar.
TRect TObjetNote::RectangleValeur() {
    TCanvas mesure;
    PolicePartagee(mesure, TVyxGrapheBarre::HauteurPoliceNotes, 0);
    const int a = HauteurBarre(), T = Height();
    if (a >= 18) return Rect(0, T - a, Width(), T - a + 18);
    const int h = mesure.TextHeight("0");
    return Rect(0, T - h, Width(), T);
}

// The shape is as high as the whole scale and the bar is drawn up from its bottom. Without the
// value, name and colour events nothing is painted.
void TObjetNote::Paint() {
    TVyxGrapheBarre& g = *graphe_;
    if (!g.SurValeurEleveColonne || !g.SurNomEleve || !g.SurCouleurObjet) return;
    TCanvas& c = Canvas();
    const uint16_t v = g.SurValeurEleveColonne(&g, Colonne, Index);
    const int T = Height(), w = Width();
    const int a = HauteurBarre();
    c.TransparentText = true;
    if (v < kPremierCodeNote) {
        DessinerDegradeVertical(c, Rect(0, T - a, w, T), g.SurCouleurObjet(&g, Colonne, Index), clWhite);
        PolicePartagee(c, TVyxGrapheBarre::HauteurPoliceNotes, 0);
        c.Font.SetColor(clBlack);
        TRect r = RectangleValeur();
        c.DrawText(NoteGrapheEnTexte(v), r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    PolicePartagee(c, TVyxGrapheBarre::HauteurPoliceNoms, 0);
    c.Font.SetColor(clBlack);
    std::string texte;
    if (v >= kPremierCodeNote) {
        // A code has no bar to limit the text, so the translated text is drawn whatever its
        // length.
        texte = TraduireCle("VclGrapheBarreP");
    } else {
        texte = g.SurNomEleve(&g, Colonne, Index);
        // The name runs upwards along the bar and must leave the 18-pixel value band free, or it
        // is dropped. A name 60 pixels long needs a bar of 78: with lines of 15 pixels, a mark of
        // 5.20 (75 + 3) just suffices.
        if (a < c.TextWidth(texte) + 18) texte.clear();
    }
    if (texte.empty()) return;
    const int th = c.TextHeight(texte);
    // Turned by 90 degrees, the text takes its height th across the bar, so th is what gets
    // centred in the width.
    const int gauche = (w - th) / 2;
    DessinerTexteIncline(c, Rect(gauche, 1, gauche + th, T - 1), 0, 0, 90, texte);
}

void TObjetNote::DblClick() {
    if (graphe_->OnDblClickObjet) graphe_->OnDblClickObjet(graphe_, Colonne, Index);
}

// Placer makes this shape two lines high and centres it on the average, so the 3-pixel stroke at
// mid-height marks the value and the figure sits above it. A code draws nothing.
void TObjetMoyenneObjet::Paint() {
    TVyxGrapheBarre& g = *graphe_;
    if (!g.SurMoyenneClasse) return;
    const uint16_t v = g.SurMoyenneClasse(&g, Colonne, Index);
    if (v >= kPremierCodeNote) return;
    TCanvas& c = Canvas();
    const int milieu = Height() / 2;
    PolicePartagee(c, TVyxGrapheBarre::HauteurPoliceMoyennes, fsBold);
    c.Font.SetColor(g.CouleurObjetMoyenne);
    c.TransparentText = true;
    TRect r = Rect(0, 0, Width(), milieu);
    c.DrawText(NoteGrapheEnTexte(v), r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = g.CouleurObjetMoyenne;
    c.FillRect(Rect(0, milieu - 1, Width(), milieu + 2));
}

TLabelMultiNote::TLabelMultiNote(QWidget* parent) : TLabel(parent) {
    SetAutoSize(false);
    Transparent = true;
    ShowAccelChar = false;
    // Keeps the font name and the colour that Placer sets from being replaced by the parent's
    // font.
    ParentFont = false;
    Font().SetName(kPoliceVclGrapheBarre);
    Hide();
}

// The label is a child of the drawing area, beside the box and not inside it, because it is placed
// above the box. The box therefore has to show, move and delete it separately.
TObjetMultiNote::TObjetMultiNote(TVyxGrapheBarre* graphe, int colonne, int index)
    : TObjetGraphe(graphe, colonne, index), Libelle(new TLabelMultiNote(graphe->ZoneGraphique())) {}

TObjetMultiNote::~TObjetMultiNote() { delete Libelle; }

void TObjetMultiNote::Paint() {
    TVyxGrapheBarre& g = *graphe_;
    TCanvas& c = Canvas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = g.CouleurFondMultiNote;
    c.FillRect(ClientRect());
    if (!g.SurNombreValeurs || !g.SurValeurBasse || !g.SurMaxValeursIdentiques || !g.SurValeurHaute || !g.SurMoyenneClasse)
        return;
    const int HL = g.HauteurLigne();
    const int plusGrand = g.SurMaxValeursIdentiques(&g, Colonne, Index);
    // Pixels per pupil, so that the largest count nearly fills the box: 52 pixels for 5 pupils
    // give 10 each, 50 in all. The test avoids a division by zero when the group is empty.
    const int unite = plusGrand < 1 ? Width() : Width() / plusGrand;
    // These two are whole units of the scale, unlike marks, which carry hundredths in their low
    // byte.
    const int haut = g.SurValeurHaute(&g, Colonne, Index), bas = g.SurValeurBasse(&g, Colonne, Index);
    PolicePartagee(c, TVyxGrapheBarre::HauteurPoliceNombres, 0);
    c.Font.SetColor(clBlack);
    c.TransparentText = true;
    for (int i = 0; i < haut - bas; ++i) {
        if (i > 0) {
            c.Brush.Color = clSilver;
            c.FillRect(Rect(0, i * HL, Width(), i * HL + 1));
        }
        // Rows go down from the top value, which is itself excluded: with haut 12 and bas 8 the
        // four rows count the values 11, 10, 9 and 8.
        const int n = g.SurNombreValeurs(&g, Colonne, Index, haut - i - 1);
        TRect barre = Rect(0, i * HL + 1, n * unite, (i + 1) * HL - 1);
        c.Brush.Color = g.CouleurInfoMultiNote;
        c.FillRect(barre);
        if (n == 0) continue;
        const std::string texte = std::to_string(n);
        // Widens the clipping area past the bar already painted, so that the figure stays readable
        // beside a short bar.
        barre.Right += 10;
        // Text taller than the row is shifted up to share the overflow: a row of 13 and a text of
        // 16 give -1. Smaller text stays at the top of the row.
        const int ecart = std::min(0, (barre.Height() - c.TextHeight(texte)) / 2);
        c.TextOutClipped(barre, barre.Left + 2, barre.Top + ecart, texte);
    }
}

// Placer centres this shape on the upper edge of the dark zone, so the label falls above the edge
// and the value inside the zone.
void TObjetMoyenneFond::Paint() {
    TVyxGrapheBarre& g = *graphe_;
    if (!g.SurLibelleZoneFoncee || !g.SurDebutZoneFoncee) return;
    TCanvas& c = Canvas();
    const int milieu = Height() / 2;
    c.TransparentText = true;
    c.Font.SetName(kPoliceVclGrapheBarre);
    c.Font.SetStyle(fsBold);
    c.Font.SetHeight(11);
    c.Font.SetColor(g.CouleurValeurFond);
    TRect haut = Rect(0, 0, Width(), milieu);
    c.DrawText(g.SurLibelleZoneFoncee(&g, Colonne), haut, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    const uint16_t v = g.SurDebutZoneFoncee(&g, Colonne);
    if (v >= kPremierCodeNote) return;
    c.Font.SetColor(g.CouleurLibelleFond);
    TRect bas = Rect(0, milieu, Width(), Height());
    c.DrawText(NoteGrapheEnTexte(v), bas, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = g.CouleurValeurFond;
    c.FillRect(Rect(0, milieu - 1, Width(), milieu + 2));
}

// Owns the shapes through raw pointers; deleting a box also deletes its label. Qt takes a deleted
// child out of its parent, so the drawing area does not free it again.
TObjetListeObjetFils::~TObjetListeObjetFils() {
    for (auto* o : Notes) delete o;
    for (auto* o : Moyennes) delete o;
    for (auto* o : MultiNotes) delete o;
    delete MoyenneFond;
}

// ---- Chart -------------------------------------------------------------------------------------

TVyxGrapheBarre::TVyxGrapheBarre(QWidget* parent) : TVyxControlGrille(parent) {
    // Keeps one list per column, since the other hooks index listes_ without a check. Dropping a
    // list deletes its shapes; a new one stays empty until InitialiserObjetsFils.
    SurChangementNombreColonnes = [this](TObject*, int n) {
        while (int(listes_.size()) > n) listes_.pop_back();
        while (int(listes_.size()) < n) listes_.push_back(std::make_unique<TObjetListeObjetFils>());
    };
    SurLargeurColonne = [this](TObject*, int col) {
        const TObjetListeObjetFils& l = *listes_[size_t(col)];
        // The flags count as 0 or 1, and each bar or box has a 1-pixel gap. Ten bars of 26 and two
        // boxes of 52 beside the 25-pixel strip give 25 + 270 + 106 = 401.
        return 25 * AvecZoneFoncee + int(l.Notes.size()) * (b_ + 1) + int(l.MultiNotes.size()) * (g_ + 1) * AvecMultiNotes;
    };
    SurNombreLibellesSup = [this](TObject*, int col) {
        return SurInitialiserObjetFils ? int(listes_[size_t(col)]->MultiNotes.size()) : 1;
    };
    SurLargeurLibelleSup = [this](TObject*, int col, int j) { return LargeurGroupe(col, j); };
    SurPositionLibelleSup = [this](TObject*, int col, int j, int, int) {
        // Must follow the same steps as x in Placer, or the upper titles drift away from their
        // groups.
        int x = PositionColonne(col) + 25 * AvecZoneFoncee;
        for (int k = 0; k < j; ++k) x += LargeurGroupe(col, k);
        return x;
    };
    SurColonneLibelleInf = [this](TObject*, int col) {
        return SurNumeroLabelInfDeColonne ? SurNumeroLabelInfDeColonne(this, col) : col;
    };
    SurDessinerFond = [this](TObject*, TCanvas& c) { DessinerZoneFoncee(c); };
    SurApresDisposition = [this](TObject*) { Placer(); };
    // The base constructor ran before the hook was set, so the lists are matched to the existing
    // columns by hand before the layout asks for widths.
    SurChangementNombreColonnes(this, NombreColonnes());
    Disposer();
}

// Frees the shapes while the drawing area, their parent, still exists; if the parent went first it
// would delete them and the lists would do so again.
TVyxGrapheBarre::~TVyxGrapheBarre() { listes_.clear(); }

// Multiplying before dividing keeps the hundredths: with lines of 15 pixels, 12.50 gives 180 + 750
// / 100 = 187, rounded down. A code is not filtered and would count as at least 255 lines.
int TVyxGrapheBarre::HauteurValeur(uint16_t v) const {
    const int HL = HauteurLigne();
    return (v >> 8) * HL + (v & 0xFF) * HL / 100;
}

int TVyxGrapheBarre::LargeurGroupe(int col, int j) const {
    // Without the event, a group is taken to hold one bar.
    if (!SurNObjetNoteLie) return (g_ + 1) * AvecMultiNotes + b_ + 1;
    return SurNObjetNoteLie(const_cast<TVyxGrapheBarre*>(this), col, j) * (b_ + 1) + (g_ + 1) * AvecMultiNotes;
}

void TVyxGrapheBarre::CalculerLargeursObjets() {
    int M = 0, G = 0;
    for (const auto& l : listes_) {
        M += int(l->Notes.size());
        G += int(l->MultiNotes.size());
    }
    // Restarts from the basic sizes each time, so that widths can shrink again after the chart
    // gets narrower.
    g_ = 52;
    b_ = 26;
    if (M * G == 0) return;
    const int amn = AvecMultiNotes, azf = AvecZoneFoncee;
    // Widens bars by 1 and boxes by 2 until the content no longer fits, then the lines below take
    // the last step back. One column with 20 bars, 2 boxes, the strip and a margin of 20 needs 691
    // pixels, plus 24 a step: for a width of 800 it stops at 811 and returns to b_ = 30, g_ = 60.
    // The limit of 45 leaves 44 at most.
    while ((g_ + 1) * G * amn + (b_ + 1) * M + 25 * azf * NombreColonnes() + MargeGauche() < Width() && b_ < 45) {
        ++b_;
        g_ += 2 * amn;
    }
    --b_;
    g_ -= 2 * amn;
}

// Shapes are added and removed at the end of each list, so the survivors keep an Index equal to
// their position. Without SurInitialiserObjetFils the bars and boxes stay as they are.
void TVyxGrapheBarre::InitialiserObjetsFils() {
    for (int i = 0; i < NombreColonnes(); ++i) {
        TObjetListeObjetFils& l = *listes_[size_t(i)];
        if (SurInitialiserObjetFils) {
            const TypeDecompteObjets d = SurInitialiserObjetFils(this, i);
            // The max stops at an empty list when the count given is negative; otherwise back()
            // would be called on an empty vector.
            while (int(l.MultiNotes.size()) > std::max(0, d.NombreGroupes)) {
                delete l.MultiNotes.back();
                l.MultiNotes.pop_back();
            }
            while (int(l.MultiNotes.size()) < d.NombreGroupes)
                l.MultiNotes.push_back(new TObjetMultiNote(this, i, int(l.MultiNotes.size())));
            while (int(l.Notes.size()) > std::max(0, d.NombreNotes)) {
                delete l.Notes.back();
                l.Notes.pop_back();
            }
            while (int(l.Notes.size()) < d.NombreNotes) {
                auto* n = new TObjetNote(this, i, int(l.Notes.size()));
                // Read when the bar is created: a later change of CurseurObjetFils reaches new
                // bars, not existing ones.
                n->SetCursor(CurseurObjetFils);
                l.Notes.push_back(n);
            }
        }
        // One average marker per box, so this comes after the boxes have been adjusted.
        while (l.Moyennes.size() > l.MultiNotes.size()) {
            delete l.Moyennes.back();
            l.Moyennes.pop_back();
        }
        while (l.Moyennes.size() < l.MultiNotes.size())
            l.Moyennes.push_back(new TObjetMoyenneObjet(this, i, int(l.Moyennes.size())));
        if (AvecZoneFoncee && !l.MoyenneFond) {
            l.MoyenneFond = new TObjetMoyenneFond(this, i, 0);
            l.MoyenneFond->SendToBack();
        } else if (!AvecZoneFoncee && l.MoyenneFond) {
            delete l.MoyenneFond;
            l.MoyenneFond = nullptr;
        }
    }
    // Needs the final counts, and must precede the layout, whose column widths use b_ and g_.
    CalculerLargeursObjets();
    Disposer();
}

void TVyxGrapheBarre::ApresRedimensionnement() {
    // The bar widths depend on Width(), so they are recomputed before the base class reacts to the
    // new size.
    CalculerLargeursObjets();
    TVyxControlGrille::ApresRedimensionnement();
}

void TVyxGrapheBarre::Placer() {
    if (!SurValeurHaute || !SurValeurBasse || !SurNObjetNoteLie || !SurMoyenneClasse) return;
    const int HL = HauteurLigne(), T = HauteurTotale(), NL = NombreLignes();
    const int azf = AvecZoneFoncee, amn = AvecMultiNotes;
    HauteurPoliceNombres = AjusterHauteurPolice(kPoliceVclGrapheBarre, 0, "10", 10, 14, HL - 6, g_ / 2);
    HauteurPoliceMoyennes = AjusterHauteurPolice(kPoliceVclGrapheBarre, fsBold, "10,00", 14, 16, HL - 2, g_ / 2);
    HauteurPoliceNotes = AjusterHauteurPolice(kPoliceVclGrapheBarre, 0, "10,00", 13, 16, HL, b_);
    // Names are written along the bar, so the bar width takes the place that the line height has
    // in the calls above.
    HauteurPoliceNoms = AjusterHauteurPolice(kPoliceVclGrapheBarre, 0, "NOMDELELEVE", 10, 16, b_ - 4, 10 * HL);
    for (int i = 0; i < NombreColonnes(); ++i) {
        TObjetListeObjetFils& l = *listes_[size_t(i)];
        const int X = PositionColonne(i);
        if (l.MoyenneFond) {
            // A missing event is treated as a code, which hides the marker.
            const uint16_t v = SurDebutZoneFoncee ? SurDebutZoneFoncee(this, i) : kPremierCodeNote;
            l.MoyenneFond->SetVisible(AvecZoneFoncee && v < kPremierCodeNote);
            if (v < kPremierCodeNote)
                l.MoyenneFond->SetBounds(X + 1, T - HauteurValeur(v) - HL, LargeurColonne(i) - 2, 2 * HL);
        }
        int x = X + 25 * azf;
        // Runs on from group to group, because Notes is one flat list per column: with groups of 3
        // and 4 bars, the first takes 0 to 2 and the second 3 to 6.
        size_t note = 0;
        for (int k = 0; k < int(l.MultiNotes.size()); ++k) {
            const int haut = SurValeurHaute(this, i, k), bas = SurValeurBasse(this, i, k);
            const int n = SurNObjetNoteLie(this, i, k);
            TObjetMultiNote* boite = l.MultiNotes[size_t(k)];
            boite->SetVisible(AvecMultiNotes);
            // On a scale of 20 lines of 15 pixels, haut 12 and bas 8 give a top of 120 and a
            // height of 60.
            boite->SetBounds(x, (NL - haut) * HL, g_, std::max(0, (haut - bas) * HL));
            TLabelMultiNote* libelle = boite->Libelle;
            libelle->SetVisible(AvecMultiNotes);
            // The label sits in the 14 pixels above the box. A box that reaches the top of the
            // scale leaves no room there, so the label is put at 0, over the box.
            libelle->SetBounds(x, haut >= NL ? 0 : (NL - haut) * HL - 14, g_, 14);
            libelle->Alignment = TAlignment::taCenter;
            if (SurLibelleObjetMultinote) libelle->SetCaption(SurLibelleObjetMultinote(this, i, k));
            if (SurCouleurLibelleObjetMultinote) libelle->Font().SetColor(SurCouleurLibelleObjetMultinote(this, i, k));
            // The average marker starts in the middle of the box and runs over the group's bars;
            // without boxes it starts at the first bar.
            const int debutMarqueur = x + (g_ / 2) * amn;
            x += (g_ + 1) * amn;
            // The second test protects the vector when the groups announce more bars than were
            // created.
            for (int m = 0; m < n && note < l.Notes.size(); ++m, ++note) {
                l.Notes[note]->SetBounds(x, 0, b_, T);
                l.Notes[note]->Show();
                x += b_ + 1;
            }
            if (k < int(l.Moyennes.size())) {
                TObjetMoyenneObjet* moyenne = l.Moyennes[size_t(k)];
                moyenne->SetVisible(AvecMoyenneClasse);
                moyenne->SetBounds(debutMarqueur, T - HauteurValeur(SurMoyenneClasse(this, i, k)) - HL,
                                   (g_ / 2) * amn + n * (b_ + 1), 2 * HL);
                // Bars span the full height and would otherwise cover the marker.
                moyenne->BringToFront();
            }
        }
    }
}

// Fills from the reference value down to the bottom of the drawing area, across the whole column.
// Columns scrolled off to the left are skipped, and so is a column whose value is a code.
void TVyxGrapheBarre::DessinerZoneFoncee(TCanvas& c) {
    if (!AvecZoneFoncee || !SurDebutZoneFoncee) return;
    const int T = HauteurTotale(), bas = ZoneGraphique()->Height();
    c.Pen.Color = CouleurZoneFoncee;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = CouleurZoneFoncee;
    for (int i = PremiereColonneVisible(); i < NombreColonnes(); ++i) {
        const uint16_t v = SurDebutZoneFoncee(this, i);
        if (v >= kPremierCodeNote) continue;
        const int X = PositionColonne(i);
        c.FillRect(Rect(X, T - HauteurValeur(v), X + LargeurColonne(i), bas));
    }
}

} // namespace tvl
