/*
 * Puts a strip of up to two draggable sort cursors above an inner column list and turns cursor
 * moves into sort or inversion events. Drops, names set by the screen and re-layouts all end in
 * PlacerSurColonne, which settles the column and hands a change to DeciderTri; that one swaps two
 * colliding cursors or raises the event. depot_ tells a user's drop from other placements, and
 * trisChanges_ gathers which cursors changed. Cursor positions are visible pixels while the list's
 * abscissas ignore scrolling, so placing and dropping convert in opposite directions.
 */
#include "controls/VclListeTriee.h"

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <algorithm>

#include "controls/VclSaisie.h"

namespace tvl {

using namespace vcl;

namespace {
constexpr int kHauteurEntete = 20;

// The inner list tells its wrapper to redo the layout before the events that move columns.
class TListeInterne : public TVyxStringList {
public:
    explicit TListeInterne(TVyxSortedStringList* proprietaire) : TVyxStringList(proprietaire), proprietaire_(proprietaire) {}
    // Can arrive while the wrapper is itself resizing the list; disposition_ then makes Disposer
    // return at once.
    void AvantEvenementDisposition() override { proprietaire_->Disposer(); }

private:
    TVyxSortedStringList* proprietaire_;
};
} // namespace

// ---- Sort cursor ------------------------------------------------------------------------------

TCurseurTri::TCurseurTri(TVyxSortedStringList* liste, int numero, QWidget* parent)
    : TVyxCustomPanel(parent), liste_(liste), numero_(numero) {
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    image_ = LoadResource(numero == 1 ? "CURSEURTRI1" : "CURSEURTRI2", TResourceType::Bitmap);
    libelle_ = new TLabel(this);
    libelle_->SetAutoSize(true);
    // Presses on the text reach the cursor, where MouseDown refuses a drag that starts right of
    // the picture.
    libelle_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // As wide as the picture alone until DefinirLibelleTri adds the text's width; the height
    // leaves one pixel of strip above and below.
    SetBounds(0, 1, LargeurImage(), kHauteurEntete - 2);
    Disposer();
}

// Moves only the text. A caller that changed the caption must also widen the cursor, as
// DefinirLibelleTri does.
void TCurseurTri::Disposer() {
    libelle_->SetBounds(LargeurImage(), (Height() - libelle_->Height()) / 2, libelle_->Width(), libelle_->Height());
}

void TCurseurTri::Paint() {
    TVyxCustomPanel::Paint();
    if (!image_.isNull()) Canvas().Draw(0, (Height() - HauteurImage()) / 2, image_);
}

// Centres the picture, without its text, over the column as currently scrolled. A cursor with no
// column (0) stays put.
void TCurseurTri::Repositionner() {
    if (colonne_ == 0) return;
    TVyxStringList* l = liste_->Liste;
    const std::string nom = l->LireNomColonne(colonne_);
    int x = l->LireAbscisseColonneNommee(nom);
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    // Columns past the fixed ones shift by the scrolled distance: if the first scrolling column
    // has abscissa 50 and the leftmost visible one 250, a column at 250 is drawn at 50.
    if (x >= i.LimiteFixeX)
        x += l->LireAbscisseColonneNommee(l->LireNomColonneAffichee(l->FixedCols() + 1)) -
             l->LireAbscisseColonneNommee(l->LireNomColonneAffichee(l->LeftCol() + 1));
    const int gauche = x + (l->LireLargeurColonne(colonne_) - LargeurImage()) / 2;
    const int largeur = LargeurImage() + libelle_->Width();
    if (gauche != Left() || largeur != Width()) SetBounds(gauche, Top(), largeur, Height());
}

// Takes the wanted column, or the nearest acceptable one in the full order when it is hidden or
// excluded. Numbers outside 1 to the column count are ignored, and with no acceptable column the
// cursor keeps its place.
void TCurseurTri::PlacerSurColonne(int numero) {
    TVyxStringList* l = liste_->Liste;
    if (numero < 1 || numero > l->LireNombreColonnes()) return;
    auto acceptable = [&](int n) { return n != ColonneExclue && l->EstColonneAffichee(n); };
    if (!acceptable(numero)) {
        const int rang = l->LireRangColonne(numero);
        int trouve = 0;
        // Lower ranks are tried first, then higher ones: from rank 3 the search goes 3, 2, 1, then
        // 3, 4 and on.
        for (int r = rang; r >= 1 && !trouve; --r)
            if (acceptable(l->LireNumeroColonneOrdre(r))) trouve = l->LireNumeroColonneOrdre(r);
        for (int r = rang; r <= l->LireNombreColonnes() && !trouve; ++r)
            if (acceptable(l->LireNumeroColonneOrdre(r))) trouve = l->LireNumeroColonneOrdre(r);
        if (!trouve) return;
        numero = trouve;
    }
    const int ancienne = colonne_;
    colonne_ = numero;
    Repositionner();
    // A re-layout that finds the cursor on the same column must not sort again; a drop there must
    // go on, since it asks for an inversion.
    if (ancienne == numero && !liste_->depot_) return;
    liste_->trisChanges_ |= TriBit(numero_);
    liste_->DeciderTri(this, false, numero, ancienne);
}

// The mask restarts only if the cursor already had a column. At start-up the bits add up: placing
// cursor 1 raises nothing while cursor 2 has no column, then placing cursor 2 raises one sort with
// mask 3.
void TCurseurTri::PlacerSurColonneNommee(const std::string& nom) {
    if (colonne_ != 0) liste_->trisChanges_ = 0;
    PlacerSurColonne(liste_->Liste->LireNumeroColonne(nom));
}

// Keeps a point within the cursor's travel. With a picture 16 wide, a strip of 400 and a cursor of
// 60, x = 5 gives 9 and x = 350 gives 348.
int TCurseurTri::XBorne(int x) const {
    const int demi = LargeurImage() / 2;
    const int limite = liste_->Entete()->Width() - Width();
    if (x <= demi) return demi + 1;
    if (x - demi > limite) return limite + demi;
    return x;
}

void TCurseurTri::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TVyxCustomPanel::MouseDown(b, s, x, y);
    if (b != TMouseButton::mbLeft || x >= LargeurImage() || (s & ssDouble)) return;
    // A true answer from the entry field gives up the drag before any state is changed.
    if (TerminerChampSaisieActif(false)) return;
    // Distance from the grabbed point to the picture's centre: 5 for a press at x = 3 on a picture
    // 16 wide. MouseMove adds it back so the picture does not jump under the pointer.
    decalage_ = LargeurImage() / 2 - x;
    BringToFront();
    // Qt stacks override cursors, so this one needs the matching restore in MouseUp, which glisse_
    // guards.
    QApplication::setOverrideCursor(Qt::BlankCursor);
    glisse_ = true;
    liste_->depot_ = true;
}

void TCurseurTri::MouseMove(TShiftState s, int x, int y) {
    TVyxCustomPanel::MouseMove(s, x, y);
    if (!glisse_) return;
    const int demi = LargeurImage() / 2;
    int px = Left() + x + decalage_;
    TVyxStringList* l = liste_->Liste;
    const bool barre = l->horizontalScrollBar()->isVisible();
    // At either edge the cursor is held inside the strip, and each further mouse move scrolls the
    // list by one column if its scroll bar is visible.
    if (px <= demi) {
        px = demi + 1;
        if (barre) l->EcrirePremiereColVisible(l->LeftCol() - 1);
    } else if (px - demi > liste_->Entete()->Width() - Width()) {
        px = liste_->Entete()->Width() - Width() + demi;
        if (barre) l->EcrirePremiereColVisible(l->LeftCol() + 1);
    }
    SetBounds(px - demi, Top(), Width(), Height());
}

void TCurseurTri::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    TVyxCustomPanel::MouseUp(b, s, x, y);
    if (!glisse_) return;
    glisse_ = false;
    QApplication::restoreOverrideCursor();
    TVyxStringList* l = liste_->Liste;
    int px = XBorne(Left() + x);
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    // The reverse of the shift in Repositionner: with the abscissas 50 and 250, a release at 60
    // looks up the column at 260.
    if (px >= i.LimiteFixeX)
        px += l->LireAbscisseColonneNommee(l->LireNomColonneAffichee(l->LeftCol() + 1)) -
              l->LireAbscisseColonneNommee(l->LireNomColonneAffichee(l->FixedCols() + 1));
    // DeciderTri may have cleared depot_ since the press; the release then decides nothing.
    if (liste_->depot_) PlacerSurColonneNommee(l->LireNomColonneAbscisse(px));
    liste_->depot_ = false;
    // Snaps the cursor back over its column when the drop changed nothing.
    Repositionner();
}

// Raises SurTrierColonnes with this cursor's bit alone: the true argument keeps DeciderTri from
// treating the unchanged column as a drop in place.
void TCurseurTri::DblClick() {
    TVyxCustomPanel::DblClick();
    liste_->trisChanges_ = TriBit(numero_);
    liste_->DeciderTri(this, true, colonne_, colonne_);
}

// ---- The list of every screen -----------------------------------------------------------------

TVyxSortedStringList::TVyxSortedStringList(QWidget* parent)
    : TCustomControl(parent),
      Liste(new TListeInterne(this)),
      SurSauverPointeurs(Liste->SurSauverPointeurs), SurRestaurerPointeurs(Liste->SurRestaurerPointeurs),
      SurAccederAuPremier(Liste->SurAccederAuPremier), SurAvancer(Liste->SurAvancer), OnDrawCell(Liste->OnDrawCell),
      SurSelection(Liste->SurSelection), SurAfficherInfos(Liste->SurAfficherInfos),
      SurRequeteSelection(Liste->SurRequeteSelection), SurRequeteCreation(Liste->SurRequeteCreation),
      SurRequeteModification(Liste->SurRequeteModification), SurRequeteSuppression(Liste->SurRequeteSuppression),
      SurRequeteDeplacement(Liste->SurRequeteDeplacement), SurModification(Liste->SurModification),
      SurSuppression(Liste->SurSuppression), SurDeplacement(Liste->SurDeplacement), SurCreation(Liste->SurCreation),
      SurContinuerEdition(Liste->SurContinuerEdition), SurTerminerEdition(Liste->SurTerminerEdition),
      SurTerminerCreation(Liste->SurTerminerCreation), SurParseur(Liste->SurParseur),
      SurAccederInfoFantome(Liste->SurAccederInfoFantome), SurAccederCouleursFantome(Liste->SurAccederCouleursFantome),
      OnVyxHint(Liste->OnVyxHint), SurTailleColonneChangee(Liste->SurTailleColonneChangee),
      OnColWidthsChanged(Liste->OnColWidthsChanged), OnRowHeightsChanged(Liste->OnRowHeightsChanged),
      OnColumnMoved(Liste->OnColumnMoved), OnRowMoved(Liste->OnRowMoved), OnPreTopLeftChanged(Liste->OnPreTopLeftChanged),
      OnTopLeftChanged(Liste->OnTopLeftChanged), OnRowCountChanged(Liste->OnRowCountChanged),
      OnSelectCell(Liste->OnSelectCell) {
    Liste->DefinirEmetteur(this);
    Liste->setFocusPolicy(Qt::StrongFocus);
    entete_ = new TVyxPanel(this);
    entete_->SetBevelOuter(TBevelCut::bvLowered);
    entete_->Hide();
    for (int n = 1; n <= 2; ++n) {
        curseurs_[n - 1] = new TCurseurTri(this, n, entete_);
        curseurs_[n - 1]->Hide();
    }
    // The platform events of the inner list come out of this control.
    Liste->OnClick = [this](TObject*) { if (OnClick) OnClick(this); };
    // The handler is looked up at each event, so a screen may set or clear it at any time after
    // construction.
    Liste->OnDblClick = [this](TObject*) { if (OnDblClick) OnDblClick(this); };
    Liste->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { if (OnMouseDown) OnMouseDown(this, b, s, x, y); };
    Liste->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { if (OnMouseUp) OnMouseUp(this, b, s, x, y); };
    Liste->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { if (OnMouseMove) OnMouseMove(this, s, x, y); };
    Liste->OnMouseEnter = [this](TObject*) { if (OnMouseEnter) OnMouseEnter(this); };
    Liste->OnMouseLeave = [this](TObject*) { if (OnMouseLeave) OnMouseLeave(this); };
    Liste->OnKeyDown = [this](TObject*, uint16_t& k, TShiftState s) { if (OnKeyDown) OnKeyDown(this, k, s); };
    SetBounds(0, 0, Liste->ColCount() * Liste->DefaultColWidth(), Liste->RowCount() * Liste->DefaultRowHeight());
    Disposer();
}

TVyxSortedStringList::~TVyxSortedStringList() {
    delete Liste;
    // Disposer tests this pointer, so a layout call during the rest of the teardown does nothing.
    Liste = nullptr;
    // The cursors go before the strip: it is their Qt parent and would delete them itself, making
    // these deletes a second one.
    delete curseurs_[0];
    delete curseurs_[1];
    delete entete_;
}

// Values are clamped, so 5 gives 2. A hidden cursor keeps its column and returns to it when shown
// again.
void TVyxSortedStringList::SetNombreTris(int n) {
    nombreTris_ = std::clamp(n, 0, 2);
    for (int i = 0; i < 2; ++i) curseurs_[i]->SetVisible(i < nombreTris_);
    entete_->SetVisible(nombreTris_ > 0);
    Disposer();
}

void TVyxSortedStringList::Disposer() {
    if (disposition_ || !Liste) return;
    disposition_ = true;
    // Without sorts the strip has no height and the list fills the control; with them, a control
    // 200 high gives the list 180.
    const int h = nombreTris_ > 0 ? kHauteurEntete : 0;
    entete_->SetBounds(0, 0, Width(), h);
    Liste->SetBounds(0, h, Width(), std::max(0, Height() - h));
    for (TCurseurTri* c : curseurs_) {
        c->SetBounds(c->Left(), 1, c->Width(), std::max(0, h - 2));
        c->Disposer();
    }
    disposition_ = false;
    // Has to follow the reset of disposition_, or ReplacerCurseurs would return at once.
    ReplacerCurseurs();
}

void TVyxSortedStringList::Resize() {
    Disposer();
    TCustomControl::Resize();
}

// Puts the cursors back over their columns after a layout or visibility change. One whose column
// was hidden moves to a neighbour, which can raise a sort.
void TVyxSortedStringList::ReplacerCurseurs() {
    if (disposition_) return;
    disposition_ = true;
    // Each cursor avoids the other's column, so a forced move does not land on it.
    if (nombreTris_ == 2) {
        curseurs_[0]->ColonneExclue = curseurs_[1]->colonne_;
        curseurs_[1]->ColonneExclue = curseurs_[0]->colonne_;
    }
    for (TCurseurTri* c : curseurs_)
        if (c->colonne_ != 0) c->PlacerSurColonne(c->colonne_);
    // Must be cleared, or a later drop on the other cursor's column would be diverted to a
    // neighbour instead of swapping.
    curseurs_[0]->ColonneExclue = curseurs_[1]->ColonneExclue = 0;
    disposition_ = false;
}

void TVyxSortedStringList::DefinirLibelleTri(int curseur, const std::string& texte) {
    TCurseurTri* c = Curseur(curseur);
    if (!c) return;
    c->libelle_->SetCaption(texte);
    // The text is placed first, then the cursor is widened to picture plus text, then recentred.
    c->Disposer();
    c->SetBounds(c->Left(), c->Top(), c->LargeurImage() + c->libelle_->Width(), c->Height());
    c->Repositionner();
}

std::string TVyxSortedStringList::LireColonneTri(int curseur) const {
    const TCurseurTri* c = Curseur(curseur);
    return c && c->colonne_ ? Liste->LireNomColonne(c->colonne_) : std::string();
}

void TVyxSortedStringList::DefinirColonneTri(int curseur, const std::string& nom) {
    if (TCurseurTri* c = Curseur(curseur)) c->PlacerSurColonneNommee(nom);
}

// Receives a settled placement, or a double click when inversion is true, and raises at most one
// event for it. Cursors beyond the number of sorts are ignored.
void TVyxSortedStringList::DeciderTri(TCurseurTri* curseur, bool inversion, int nouvelle, int ancienne) {
    if (nombreTris_ == 0 || (curseur->numero_ == 2 && nombreTris_ == 1)) return;
    const bool meme = !inversion && nouvelle == ancienne;
    // With two sorts, both cursors need a column before the screen is asked to sort.
    const bool possible = nombreTris_ == 2 ? (curseurs_[0]->colonne_ && curseurs_[1]->colonne_) : curseurs_[0]->colonne_ != 0;
    if (nombreTris_ == 2) {
        TCurseurTri* autre = curseurs_[curseur->numero_ == 1 ? 1 : 0];
        // Cursor 1 going from column 1 to column 2, held by cursor 2, sends cursor 2 to column 1.
        // That nested placement adds its bit and raises the single sort with mask 3, so this call
        // stops here. A cursor that had no column has no place to give.
        if (autre->colonne_ == nouvelle && ancienne != 0 && nouvelle != ancienne) {
            // Landed on the other cursor's column: the other one takes the old place.
            autre->ColonneExclue = nouvelle;
            autre->PlacerSurColonne(ancienne);
            autre->ColonneExclue = 0;
            return;
        }
    }
    if (!possible && !meme) return;
    if (meme && depot_) {
        if (SurInverserTri) SurInverserTri(this, trisChanges_);
    } else if (SurTrierColonnes) {
        SurTrierColonnes(this, trisChanges_);
    }
    // The drop is used up, so later re-placements on the same column stay silent.
    depot_ = false;
    RafraichirControlesEnfants(entete_);
    Invalidate();
    Liste->MontrerSelection();
}

void TVyxSortedStringList::AfficherColonne(int numero, bool afficher) {
    Liste->AfficherColonne(numero, afficher);
    ReplacerCurseurs();
}

void TVyxSortedStringList::Invalidate() {
    TCustomControl::Invalidate();
    entete_->Invalidate();
    for (TCurseurTri* c : curseurs_) c->Invalidate();
    // A Qt scroll area paints its content on its viewport, so that is what must be updated.
    Liste->viewport()->update();
}

} // namespace tvl
