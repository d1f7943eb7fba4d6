/*
 * Draws and edits a selection of weeks as a row of cells, with a label, an optional number box, a
 * strip of months and a strip of movable period starts. TCustomDomaine holds the state and places
 * its child strips; the strips turn a mouse position into a week or a month, change the selector's
 * state and call its handlers. A week or month drag is always recomputed from a copy saved at the
 * press, from the anchor to the cell under the pointer. Changes of size or options go through
 * Disposer, which lays out all the strips in one pass. The hover ghost is a single object shared
 * by every selector.
 */
#include "controls/VclEdDom.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/Fantome.h"
#include "controls/Traduction.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "foundation/Calendrier.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"

namespace tvl {

using namespace vcl;

namespace {

// Rounded a * b / c, as the scale of the month strip expects.
int MulDiv(int a, int b, int c) {
    // A zero divisor gives -1. The product is made in floating point, so it cannot overflow an
    // int, and halves round away from zero.
    if (c == 0) return -1;
    return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

// Indexed by the period's rank modulo 10: the first period takes entry 1, the tenth entry 0, the
// eleventh entry 1 again.
const TColor CouleursPeriodes[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                     0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};

// The number cut to its last digit when asked, or when wider than the cell less 4.
std::string CouperVclEdDom(TCanvas& c, const std::string& t, bool sur1Chiffre, int largeur) {
    // The test for an empty text also protects size() - 1. Week 27 in a cell too narrow for it
    // shows as 7.
    if (!t.empty() && (sur1Chiffre || c.TextWidth(t) > largeur - 4)) return t.substr(t.size() - 1);
    return t;
}

// The rectangle is taken by value because Frame3D shrinks the one it is given; the caller's stays
// as it was.
void Cadre3D(TCanvas& c, TRect r, TColor haut, TColor bas) { Frame3D(c, r, haut, bas, 1); }

// The pending hover ghost, one for every selector.
struct FantomeEnAttente {
    TTimer* minuterie = nullptr;
    // Non-null as long as a ghost exists, waiting or shown; this is the field tested before hiding
    // it.
    TCustomPanelDomaine* bande = nullptr;
    TCustomDomaine* selecteur = nullptr;
    // True only between the creation of the ghost and the moment the timer shows it.
    bool enAttente = false;
} attente;

// A windowing system without activation (offscreen) counts as active.
bool ProgrammeActif() {
    return QApplication::applicationState() == Qt::ApplicationActive || QApplication::platformName() == "offscreen";
}

} // namespace

void CacherFantomeDomaine() {
    if (!attente.bande) return;
    // The timer goes first, so that it cannot fire for a ghost that is about to be freed.
    delete attente.minuterie;
    attente = {};
    LibererFantome();
}

bool FantomeDomaineEnAttente() { return attente.enAttente; }

// ---- Selector ---------------------------------------------------------------------------------

TCustomDomaine::TCustomDomaine(QWidget* parent) : TVyxCustomPanel(parent) {
    for (int w = 1; w <= 52; ++w) SemainesActives.Ajouter(w);
    FontLibelle.Assign(Font());
    FontValeur.Assign(Font());
    FontInfosMois.Assign(Font());
    FontInfosPeriodes.Assign(Font());
    FontNombres.SetName("Arial");
    FontNombres.SetSize(7);
    libelle_p_ = new TGraphicPanel(this);
    libelle_p_->SetBevelOuter(TBevelCut::bvNone);
    libelle_p_->OnPaint = [this](TObject*) { PeindreLibelle(); };
    libelle_p_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b == TMouseButton::mbLeft) CliquerLibelle(x, y);
    };
    semaines_ = new TCustomPanelDomaine(this);
    mois_ = new TMoisDomaine(this);
    valeur_p_ = new TGraphicPanel(this);
    valeur_p_->SetColor(clWhite);
    valeur_p_->SetBevelOuter(TBevelCut::bvNone);
    valeur_p_->SetBorderStyle(TBorderStyle::bsSingle);
    valeur_p_->SetVisible(false);
    valeur_p_->OnPaint = [this](TObject*) { PeindreValeur(); };
    valeur_p_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
        if (b == TMouseButton::mbLeft) CliquerValeur();
    };
    periodes_ = new TVyxPanel(this);
    periodes_->SetBevelOuter(TBevelCut::bvNone);
    periodes_->SetVisible(false);
    periodes_->OnDblClick = [this](TObject*) {
        // The double-click event carries no position, so the cursor's is converted to the strip's
        // coordinates.
        const QPoint q = periodes_->mapFromGlobal(QCursor::pos());
        DoubleClicPeriodes(q.x());
    };
    periodes_->setMouseTracking(true);
    periodes_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState sh, int x, int) { PresserPeriodes(b, sh, x); };
    periodes_->OnMouseMove = [this](TObject*, TShiftState, int x, int) { GlisserPeriodes(x); };
    periodes_->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int) {
        if (b == TMouseButton::mbLeft) LacherPeriodes(x);
    };
    numeros_ = new TGraphicPanel(this);
    numeros_->SetBevelOuter(TBevelCut::bvNone);
    TFont f;
    f.SetName("Arial");
    f.SetSize(7);
    numeros_->SetFont(f);
    numeros_->SetVisible(false);
    numeros_->OnPaint = [this](TObject*) { PeindreNumeros(); };
    // Each strip handles its own mouse: a click on a week must not reach the selector as a second click.
    for (QWidget* w : std::initializer_list<QWidget*>{libelle_p_, semaines_, mois_, valeur_p_, periodes_, numeros_})
        w->setAttribute(Qt::WA_NoMousePropagation);
    // The time of day is dropped, so that day differences are whole numbers; 363 days more make 52
    // weeks with both ends included.
    premierJour_ = std::floor(Maintenant());
    dernierJour_ = premierJour_ + 363;
    // Comes last because the size triggers Disposer, which places every child and needs them all
    // created.
    SetBounds(0, 0, 400, 40);
}

TCustomDomaine::~TCustomDomaine() {
    // The pending ghost keeps a pointer to its selector and must not outlive it.
    if (attente.selecteur == this) CacherFantomeDomaine();
}

void TCustomDomaine::SetBounds(int l, int t, int w, int h) {
    const bool change = w != Width() || h != Height();
    TVyxCustomPanel::SetBounds(l, t, w, h);
    // A mere move needs no new layout, and before the strips exist there is nothing to place.
    if (change && semaines_) Disposer();
}

// The month mask is derived from the weeks and the first day, so it must be refreshed when either
// changes. Bit k stands for the k-th month, counted from the month of the first day.
void TCustomDomaine::RecalculerMois() { MoisSelectionnes = TMethodesDomaine::MoisComplets(Domaine, false, premierJour_); }

// Returns 1 when nothing changed and 0 when the weeks were replaced. No modification handler is
// called, so a handler may use it without calling itself.
int TCustomDomaine::DefinirDomaine(const TypeDomaineHebdomadaire& d) {
    if (d == Domaine) return 1;
    Domaine = d;
    RecalculerMois();
    if (editionDomaine_) semaines_->Invalidate();
    libelle_p_->Invalidate();
    return 0;
}

// Only active weeks take the new value; the others keep theirs. With weeks 1 to 10 active, a
// selection of {5, 20} and a request for {3, 30}, the result is {3, 20}.
int TCustomDomaine::DefinirDomaineActif(const TypeDomaineHebdomadaire& d) {
    TypeDomaineHebdomadaire r{};
    for (int w = 1; w <= 52; ++w)
        if (SemainesActives.Contient(w) ? d.Contient(w) : Domaine.Contient(w)) r.Ajouter(w);
    return DefinirDomaine(r);
}

void TCustomDomaine::LireDomaineActif(TypeDomaineHebdomadaire& d) const {
    d = Domaine;
    d &= SemainesActives;
}

void TCustomDomaine::DefinirSemainesActives(const TypeDomaineHebdomadaire& d) {
    if (d == SemainesActives) return;
    SemainesActives = d;
    ToutRepeindre();
}

void TCustomDomaine::DefinirSemainesHachurees(const TypeDomaineHebdomadaire& d) {
    if (d == SemainesHachurees) return;
    SemainesHachurees = d;
    semaines_->Invalidate();
}

// Rebuilds the markers and the name panels from the set of starts. An equal set is ignored only
// once markers exist, so the first call always builds them.
void TCustomDomaine::DefinirDebutsPeriodes(const TypeDomaineHebdomadaire& d) {
    if (d == DebutsPeriodes && !marqueurs_.empty()) return;
    DebutsPeriodes = d;
    // Freed later: the change may come from a handler of the strip that holds them.
    glisse_ = nullptr;
    for (auto* m : marqueurs_) {
        m->hide();
        m->deleteLater();
    }
    for (auto* n : noms_) {
        n->hide();
        n->deleteLater();
    }
    marqueurs_.clear();
    noms_.clear();
    // Entry 0 is a hidden marker standing for the start of the year; the real starts follow in
    // week order. Starts {10, 30} give indexes 1, 2 and 3 for weeks 1, 10 and 30.
    marqueurs_.push_back(new TPeriodeDomaine(periodes_, 1, 1));
    for (int w = 1; w <= 52; ++w)
        if (d.Contient(w)) marqueurs_.push_back(new TPeriodeDomaine(periodes_, w, int(marqueurs_.size()) + 1));
    // One name per marker, in the same order: DisposerPeriodes pairs the two lists by position.
    for (auto* m : marqueurs_) {
        auto* n = new TGraphicPanel(periodes_);
        n->SetBevelOuter(TBevelCut::bvNone);
        n->SetEnabled(false);
        // A disabled panel leaves the mouse to the strip under it.
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        n->SetFont(FontInfosPeriodes);
        // Copied into the paint handler, which then never needs the marker itself.
        const int semaine = m->Semaine;
        n->OnPaint = [this, n, semaine](TObject*) {
            std::string t = " ";
            TCanvas& c = n->Canvas();
            // A period no wider than one cell stays blank. Otherwise the full name is tried, then
            // the abbreviation if the name does not fit; an empty abbreviation leaves the full
            // name.
            if (SurAccederNomPeriode && n->Width() > semaines_->LargeurCellule()) {
                t = SurAccederNomPeriode(this, semaine);
                if (c.TextWidth(t) >= n->Width() && SurAccederAbreviationPeriode) {
                    const std::string a = SurAccederAbreviationPeriode(this, semaine);
                    if (!a.empty()) t = a;
                }
            }
            TRect r = n->ClientRect();
            c.Brush.Style = TBrushStyle::bsClear;
            c.DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            c.Brush.Style = TBrushStyle::bsSolid;
        };
        n->SetVisible(true);
        // The markers must stay above the names they may touch.
        n->SendToBack();
        noms_.push_back(n);
    }
    Disposer();
    ToutRepeindre();
}

// A double click on a marker removes that start; elsewhere it creates one at the nearest line
// between two weeks.
void TCustomDomaine::DoubleClicPeriodes(int x) {
    if (attente.bande) CacherFantomeDomaine();
    const int cw = semaines_->LargeurCellule();
    for (auto* m : marqueurs_) {
        if (m->Index == 1 || x < m->Left() || x >= m->Left() + m->Width()) continue;
        if (!AvecSuppressionPeriodeSurDblClick) return;
        const int w = m->Semaine;
        // The request handlers act as a veto: a missing one means yes, one that returns false
        // leaves everything as it is.
        if (SurRequeteSuppressionPeriode && !SurRequeteSuppressionPeriode(this, w)) return;
        if (SurSuppressionPeriode) SurSuppressionPeriode(this, w, true);
        TypeDomaineHebdomadaire debuts = DebutsPeriodes;
        debuts.Retirer(w);
        // This replaces the list being walked, so the loop must be left at once.
        DefinirDebutsPeriodes(debuts);
        return;
    }
    int e = semaines_->CelluleSous(x);
    // Past the middle of a cell the next week is meant. With cells 20 wide, x = 75 falls in week
    // 4, whose left is 61; 75 is beyond 71, so the start goes to week 5.
    if (x > semaines_->RectCellule(e).Left + cw / 2) ++e;
    // The first period always begins at week 1, so no start is created there, nor on an existing
    // one.
    if (e < 2 || e > 52 || DebutsPeriodes.Contient(e)) return;
    if (SurRequeteCreationPeriode && !SurRequeteCreationPeriode(this, e)) return;
    TypeDomaineHebdomadaire debuts = DebutsPeriodes;
    debuts.Ajouter(e);
    DefinirDebutsPeriodes(debuts);
    if (SurCreationPeriode) {
        SurCreationPeriode(this, e);
        if (SurPostModificationDomaine) SurPostModificationDomaine(this);
    }
}

void TCustomDomaine::PresserPeriodes(TMouseButton b, TShiftState sh, int x) {
    // The second press of a double click is excluded, so that DoubleClicPeriodes alone handles it.
    if (mode_ != mePeriode || b != TMouseButton::mbLeft || (sh & (ssRight | ssMiddle | ssDouble))) return;
    // Starts at 1: entry 0 is the hidden marker, which also makes k - 1 valid for every marker
    // that can be seized.
    for (std::size_t k = 1; k < marqueurs_.size(); ++k) {
        TPeriodeDomaine* m = marqueurs_[k];
        if (m->Index < 2 || x < m->Left() || x >= m->Left() + m->Width()) continue;
        const int milieu = m->Left() + m->Width() / 2;
        glisse_ = m;
        // Where the marker was seized, measured from its middle; without it the marker would jump
        // under the pointer at the first move.
        decalage_ = x - milieu;
        // The pointer cannot be confined here: its logical position is held between the neighbours.
        const TPeriodeDomaine* precedent = marqueurs_[k - 1];
        // A marker moves between the middles of its neighbours. The first one can go back to 0,
        // the last one up to the end of the strip.
        limiteG_ = precedent->Index == 1 ? 0 : precedent->Left() + precedent->Width() / 2;
        limiteD_ = k + 1 < marqueurs_.size() ? marqueurs_[k + 1]->Left() + marqueurs_[k + 1]->Width() / 2
                                             : semaines_->LargeurCellule() * nombreSemaines_ + 1;
        periodes_->SetCursor(crNone);
        return;
    }
}

void TCustomDomaine::GlisserPeriodes(int x) {
    if (!glisse_) return;
    // std::clamp needs a lower limit no greater than the upper one; the inner max guarantees it
    // when neighbours lie very close together.
    x = std::clamp(x, limiteG_, std::max(limiteG_, limiteD_));
    glisse_->SetLeft(x - decalage_ - glisse_->Width() / 2);
}

// Turns the final position into a week, then treats the gesture as a deletion, a move or a plain
// click on the marker.
void TCustomDomaine::LacherPeriodes(int x) {
    if (!glisse_) return;
    GlisserPeriodes(x);
    periodes_->SetCursor(crDefault);
    TPeriodeDomaine* m = glisse_;
    // Cleared before any handler runs, so that a handler that moves the mouse or rebuilds the
    // markers finds no drag in progress.
    glisse_ = nullptr;
    const int debut = m->Semaine;
    const int milieu = m->Left() + m->Width() / 2;
    // The cell under the marker's middle, plus one when its left edge has passed that cell's line.
    // With cells of 20, week 10 rests at 171 with its middle at 180 and gives 10; moved 15 to the
    // right, 186 is beyond 181 and gives 11.
    int w = semaines_->CelluleSous(milieu);
    if (m->Left() > semaines_->RectCellule(w).Left) ++w;
    const auto it = std::find(marqueurs_.begin(), marqueurs_.end(), m);
    const int precedente = it != marqueurs_.begin() ? (*(it - 1))->Semaine : 1;
    // 0 means there is no later start; week numbers begin at 1, so it cannot be mistaken for one.
    const int suivante = it + 1 != marqueurs_.end() ? (*(it + 1))->Semaine : 0;
    const bool auDela = milieu >= semaines_->LargeurCellule() * nombreSemaines_ + 1;
    TypeDomaineHebdomadaire debuts = DebutsPeriodes;
    // The step above can give one week too many, such as 53 on a strip of 52, and such a number
    // must not enter the set.
    auto dansAnnee = [](int s) { return s >= 1 && s <= 52; };
    bool change = false;
    // Dropped on a neighbouring start or past the end, the period has no length left and is
    // deleted. The handler's last argument is false only when the marker landed on the previous
    // start.
    if (w == precedente || (suivante && w == suivante) || auDela) {
        if (!SurRequeteSuppressionPeriode || SurRequeteSuppressionPeriode(this, debut)) {
            if (SurSuppressionPeriode) SurSuppressionPeriode(this, debut, w != precedente);
            if (dansAnnee(debut)) debuts.Retirer(debut);
            change = true;
        }
    } else if (w != debut) {
        if (!SurRequeteModificationPeriode || SurRequeteModificationPeriode(this, debut)) {
            if (SurModificationPeriode) SurModificationPeriode(this, debut, w);
            if (dansAnnee(debut)) debuts.Retirer(debut);
            if (dansAnnee(w)) debuts.Ajouter(w);
            change = true;
        }
    } else if (SurSelectionPeriode) {
        SurSelectionPeriode(this, debut);
    }
    if (change) DefinirDebutsPeriodes(debuts);
    if (SurPostModificationDomaine) SurPostModificationDomaine(this);
    // Puts a marker back in its place when the change was refused or it was released between two
    // lines.
    Disposer();
}

int TCustomDomaine::IndexPeriode(int semaine) const {
    int index = 1;
    // The markers are in week order, so the last one not after the week wins. With starts {10,
    // 30}, week 9 gives 1, week 10 gives 2 and week 35 gives 3.
    for (auto* m : marqueurs_)
        if (m->Semaine <= semaine) index = m->Index;
    return index;
}

void TCustomDomaine::DefinirSelectionne(bool s) {
    Selectionne = s;
    libelle_p_->Invalidate();
    numeros_->Invalidate();
}

void TCustomDomaine::AutoriserValeur(bool a) {
    valeurAutorisee_ = a;
    valeur_p_->SetEnabled(a);
    valeur_p_->SetColor(a ? clWhite : Color());
}

// A font height given in characters is negative, so it is subtracted: -11 gives 15.
int TCustomDomaine::HauteurMois() const { return infosMois_ ? 4 - FontInfosMois.Height() : 0; }

void TCustomDomaine::SetCouleurSelection(TColor c) {
    // From now on SetColor leaves this colour alone; until then it follows the background.
    selectionExplicite_ = true;
    couleurSelection_ = c;
    ToutRepeindre();
}

void TCustomDomaine::SetCouleurNonSelection(TColor c) {
    nonSelectionExplicite_ = true;
    couleurNonSelection_ = c;
    ToutRepeindre();
}

void TCustomDomaine::SetColor(TColor c) {
    TVyxCustomPanel::SetColor(c);
    if (!selectionExplicite_) couleurSelection_ = c;
    if (!nonSelectionExplicite_) couleurNonSelection_ = c;
    // The colour can be set before the strips exist.
    if (semaines_) {
        for (TControlState* p : {static_cast<TControlState*>(libelle_p_), static_cast<TControlState*>(semaines_),
                                 static_cast<TControlState*>(mois_), static_cast<TControlState*>(periodes_),
                                 static_cast<TControlState*>(numeros_)})
            p->SetColor(c);
        // The number box is white while entry is allowed and takes the background only when it is
        // not.
        if (!valeurAutorisee_) valeur_p_->SetColor(c);
        ToutRepeindre();
    }
}

void TCustomDomaine::SetLibelle(const std::string& l) {
    libelle_ = l;
    libelle_p_->SetCaption(l);
    Disposer();
}

void TCustomDomaine::SetNombreSemaines(int n) {
    if (n <= 0 || n == nombreSemaines_) return;
    nombreSemaines_ = n;
    // The last day belongs to the last week: 10 weeks end 69 days after the first day.
    dernierJour_ = premierJour_ + 7.0 * n - 1;
    Disposer();
    ToutRepeindre();
}

void TCustomDomaine::SetInfosMois(bool b) { infosMois_ = b; Disposer(); }
void TCustomDomaine::SetInfosSemaines(bool b) { infosSemaines_ = b; Disposer(); }
void TCustomDomaine::SetInfosPeriodes(bool b) { infosPeriodes_ = b; Disposer(); }
void TCustomDomaine::SetSeparateursMois(bool b) { separateursMois_ = b; Disposer(); }
void TCustomDomaine::SetLeftDomaine(int v) { leftDomaine_ = v; Disposer(); }
void TCustomDomaine::SetEditionValeur(bool b) { editionValeur_ = b; Disposer(); }

void TCustomDomaine::SetModeEdition(TypeModeEditionCustomDomaine m) {
    mode_ = m;
    // Months are chosen on their strip, so this mode forces it to be shown with its names.
    if (m == meMois) infosMois_ = true;
    // The period modes expect at least the hidden first marker; the markers are built on first
    // use.
    if ((m == mePeriode || m == meFrequence) && marqueurs_.empty()) DefinirDebutsPeriodes(DebutsPeriodes);
    Disposer();
    ToutRepeindre();
}

void TCustomDomaine::SetEditionDomaine(bool b) {
    editionDomaine_ = b;
    semaines_->SetVisible(b);
    if (b) semaines_->Invalidate();
    if (AfficherTotal) libelle_p_->Invalidate();
}

void TCustomDomaine::SetValeur(int v) {
    valeur_ = v;
    valeur_p_->Invalidate();
}

void TCustomDomaine::SetValeurMinimale(int v) {
    // A negative number means "not set", for the value as for the limits. A value below the new
    // minimum is raised to it.
    if (valeur_ >= 0 && v >= 0 && valeur_ < v) SetValeur(v);
    valeurMin_ = v;
    // With both limits set and no room between them, as with 5 and 5, there is nothing to choose
    // and entry is disabled.
    AutoriserValeur(valeurMin_ < 0 || valeurMax_ < 0 || valeurMin_ < valeurMax_);
}

void TCustomDomaine::SetValeurMaximale(int v) {
    if (valeur_ >= 0 && v >= 0 && valeur_ > v) SetValeur(v);
    valeurMax_ = v;
    AutoriserValeur(valeurMin_ < 0 || valeurMax_ < 0 || valeurMin_ < valeurMax_);
}

std::string TCustomDomaine::PremierJour() const { return DateEnTexteCourt(premierJour_); }
std::string TCustomDomaine::DernierJour() const { return DateEnTexteCourt(dernierJour_); }

void TCustomDomaine::SetPremierJour(const std::string& texte) {
    // An empty text means today.
    const TDateTime d = texte.empty() ? std::floor(Maintenant()) : TexteCourtEnDate(texte);
    if (d == premierJour_) return;
    premierJour_ = d;
    dernierJour_ = d + 7.0 * nombreSemaines_ - 1;
    // Which months the selected weeks fill depends on the first day, so the mask is computed
    // again.
    RecalculerMois();
    Disposer();
    ToutRepeindre();
}

void TCustomDomaine::SetDernierJour(const std::string& texte) {
    // An empty text means the end of the current span. Any other date is rounded up to the end of
    // its week: with a Monday start, a Wednesday gets (-2 + 6) % 7 = 4 days more and becomes the
    // Sunday.
    TDateTime d = texte.empty() ? premierJour_ + 7.0 * nombreSemaines_ - 1 : TexteCourtEnDate(texte);
    if (d == dernierJour_) return;
    // To the last day of its week.
    d += ((JourDeLaSemaine(premierJour_) - JourDeLaSemaine(d) + 6) % 7 + 7) % 7;
    dernierJour_ = d;
    // After the rounding the last day lies 7k + 6 days after the first, so the division gives k:
    // 69 days give 9, hence 10 weeks.
    nombreSemaines_ = static_cast<int>(std::floor((dernierJour_ - premierJour_) / 7)) + 1;
    Disposer();
    ToutRepeindre();
}

void TCustomDomaine::ToutRepeindre() {
    Invalidate();
    // The search includes the children of children, so the markers and name panels are repainted
    // too.
    for (QWidget* w : findChildren<QWidget*>()) w->update();
}

void TCustomDomaine::EnabledChanged() {
    TVyxCustomPanel::EnabledChanged();
    // A disabled selector must not keep a ghost on the screen or one about to appear.
    if (!Enabled() && attente.selecteur == this) CacherFantomeDomaine();
    libelle_p_->SetEnabled(Enabled());
    ToutRepeindre();
}

// Takes the month strip from the bottom, then the period and number strips from the top, and gives
// the remaining height to the weeks. In the code, a is that height and g the top of the week
// strip.
void TCustomDomaine::Disposer() {
    // Moving the children can lead back here, and the flag stops that second pass.
    if (enDisposition_ || !semaines_) return;
    enDisposition_ = true;
    const int W = Width(), H = Height();
    int a;
    if (infosMois_) {
        int h = -FontInfosMois.Height();
        // Half as high again when the months are what the user clicks. In a selector 40 high with
        // a font of -11, the weeks keep 25 normally and 20 in month mode.
        if (mode_ == meMois) h = h * 3 / 2;
        mois_->SetBounds(1, H - h - 5, W - 2, h + 2);
        a = H - (h + 2) - 2;
    } else if (separateursMois_) {
        mois_->SetBounds(1, H - 11, W - 2, 10);
        a = H - 12;
    } else {
        // An unused strip is parked outside the visible area, so that no test on its visibility is
        // needed elsewhere.
        mois_->SetBounds(-2, -2, 1, 1);
        a = H - 2;
    }
    const bool avecPeriodes = infosPeriodes_ && (mode_ == mePeriode || mode_ == meFrequence);
    const int cw0 = semaines_->LargeurCellule();
    int e = 0, g = 1;
    if (avecPeriodes) {
        // At least one line of text; beyond that a third of the height, but no more than the width
        // of a marker, so that the triangles do not get taller than wide.
        e = std::max(-FontInfosPeriodes.Height(), std::min(a / 3, cw0 - 2));
        a -= e + 2;
        g = e + 1;
    }
    periodes_->SetVisible(avecPeriodes);
    const bool avecNumeros = infosSemaines_ && mode_ == meFrequence;
    if (avecNumeros) {
        a -= 15;
        g += 14;
    }
    if (!libelle_.empty()) {
        // -1 asks for an automatic position, an eighth of the width: 50 for 400. The number box
        // needs at least 32 to its left edge.
        int o = leftDomaine_ == -1 ? W / 8 : leftDomaine_;
        if (editionValeur_) o = std::max(o, 32);
        libelle_p_->SetBounds(1, g, editionValeur_ ? o - 32 : o - 1, a);
        valeur_p_->SetBounds(o - 31, 1, 30, a);
        semaines_->SetBounds(o, g, W - o, a);
    } else {
        libelle_p_->SetBounds(-2, -2, 1, 1);
        valeur_p_->SetBounds(1, g, 30, a);
        if (editionValeur_) semaines_->SetBounds(31, g, W - 31, a);
        else semaines_->SetBounds(1, g, W - 2, a);
    }
    valeur_p_->SetVisible(editionValeur_);
    numeros_->SetVisible(avecNumeros);
    if (avecNumeros) numeros_->SetBounds(semaines_->Left(), e * int(infosPeriodes_) + 1, semaines_->Width(), 20);
    if (avecPeriodes) {
        // The strip takes the left and width of the week strip, so that both use the same x for a
        // week. This must come after the week strip has its bounds.
        periodes_->SetBounds(semaines_->Left(), 1, semaines_->Width(), e);
        DisposerPeriodes(semaines_->LargeurCellule());
    }
    enDisposition_ = false;
    ToutRepeindre();
}

void TCustomDomaine::DisposerPeriodes(int cw) {
    const int hauteur = periodes_->Height();
    for (auto* m : marqueurs_) {
        if (m->Index == 1) {
            m->SetBounds(0, 0, 0, 0);
            m->SetVisible(false);
            continue;
        }
        const int l = cw - 2;
        // Centres the marker on the left line of its week: with cells of 20, week 10 gives 180 - 9
        // = 171 for a width of 18. The next line keeps the marker inside the strip.
        int x = (m->Semaine - 1) * cw - (cw - 2) / 2;
        x = std::max(1, std::min(x, periodes_->Width() - l - 1));
        m->SetBounds(x, 0, l, hauteur);
        m->SetVisible(true);
        m->BringToFront();
    }
    for (std::size_t k = 0; k < noms_.size(); ++k) {
        // With no start but the hidden one there is a single period, and no name is written.
        if (noms_.size() == 1) {
            noms_[k]->SetBounds(0, 0, 0, 0);
            continue;
        }
        // A name fills the space from its own marker to the next one, or to the end of the last
        // week; starts too close together leave it a width of 0.
        const int gauche = marqueurs_[k]->Index == 1 ? 1 : marqueurs_[k]->Left() + marqueurs_[k]->Width();
        const int droite = k + 1 < marqueurs_.size() ? marqueurs_[k + 1]->Left() : cw * nombreSemaines_ + 1;
        noms_[k]->SetBounds(gauche, 0, std::max(0, droite - gauche), hauteur);
        noms_[k]->SendToBack();
    }
}

TRect TCustomDomaine::RectBoiteNombre() const {
    TRect r = libelle_p_->ClientRect();
    r.Inflate(-1, -1);
    r.Left += 2;
    // As wide as the label is high, but at least 15, which leaves room for a two-digit total.
    r.Right = r.Left + std::max(15, libelle_p_->Height());
    return r;
}

void TCustomDomaine::PeindreLibelle() {
    TCanvas& c = libelle_p_->Canvas();
    // The label is greyed when none of the displayed weeks can be selected, even if the selector
    // is enabled.
    bool aucuneActive = true;
    for (int w = 1; w <= nombreSemaines_; ++w)
        if (SemainesActives.Contient(w)) aucuneActive = false;
    const bool g = !Enabled() || aucuneActive;
    TRect r = libelle_p_->ClientRect();
    c.Brush.Color = libelle_p_->Color();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect(r);
    c.Font.Assign(FontLibelle);
    c.Font.SetColor(CouleurAttenuee(g, ColorToRGB(FontLibelle.Color())));
    if (Selectionne) c.Font.SetStyle(c.Font.Style() | fsBold);
    TRect texte = r;
    // Leaves the space of the number box free. CliquerLibelle computes the same rectangle to find
    // clicks on the text, so both must change together.
    texte.Left += r.Height() + 4;
    if (LibelleEditable) {
        TRect e = texte;
        e.Inflate(-2, -2);
        Frame3D(c, e, clBtnShadow, clBtnHighlight, 2);
        c.Brush.Color = clWhite;
        c.FillRect(e);
    }
    texte.Left += 2;
    uint32_t alignement = Alignment() == TAlignment::taCenter ? DT_CENTER
                          : Alignment() == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT;
    c.TransparentText = true;
    DessinerTexteFormate(c, texte, libelle_, DT_VCENTER | DT_SINGLELINE | alignement);
    const TRect boite = RectBoiteNombre();
    const TColor couleurBoite = Selectionne ? couleurSelection_ : couleurNonSelection_;
    c.Brush.Color = couleurBoite;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect(boite);
    if (mode_ != meMois && EncadreNombre) {
        c.Pen.Color = clBlack;
        c.Rectangle(boite);
        TRect b = boite;
        b.Inflate(-1, -1);
        Cadre3D(c, b, clBtnHighlight, clBtnShadow);
    }
    if (AfficherTotal && editionDomaine_ && !Domaine.EstVide()) {
        int n = 0;
        // Counts only the weeks on display; the selection may hold others after the number of
        // weeks was reduced.
        for (int w = 1; w <= nombreSemaines_; ++w)
            if (Domaine.Contient(w)) ++n;
        c.Font.Assign(semaines_->Font());
        c.Font.SetColor(CouleurTexteContrastee(ColorToRGB(couleurBoite)));
        TRect b = boite;
        c.DrawText(std::to_string(n), b, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    c.TransparentText = false;
}

void TCustomDomaine::PeindreValeur() {
    TCanvas& c = valeur_p_->Canvas();
    TRect r = valeur_p_->ClientRect();
    c.Brush.Color = valeur_p_->Color();
    c.FillRect(r);
    r.Inflate(-2, 0);
    r.Offset(0, 1);
    c.Font.Assign(FontValeur);
    c.Font.SetColor(CouleurAttenuee(!Enabled(), ColorToRGB(FontValeur.Color())));
    c.TransparentText = true;
    // A negative value is undefined and shows as xxx.
    c.DrawText(valeur_ < 0 ? "xxx" : std::to_string(valeur_), r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    c.TransparentText = false;
}

void TCustomDomaine::PeindreNumeros() {
    TCanvas& c = numeros_->Canvas();
    // The same division as LargeurCellule on a strip of the same width, so each number stands
    // above its week.
    const int cw = std::max(1, (numeros_->Width() - 1) / nombreSemaines_);
    c.Font.Assign(numeros_->Font());
    c.Pen.Color = clBlack;
    c.TransparentText = true;
    for (int n = 1; n <= nombreSemaines_; ++n) {
        TRect r = Bounds(1 + (n - 1) * cw, 0, cw, 20);
        if (!(Options & Ocd_Nombres)) continue;
        if (n > 1) {
            c.MoveTo(r.Left + 1, r.Top + 4);
            c.LineTo(r.Left + 1, r.Bottom);
        }
        const std::string t =
            CouperVclEdDom(c, TMethodesCalendrier::LibelleSemaine(n, SemainesCalendaires, premierJour_), Sur1Chiffre, cw);
        c.DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    c.TransparentText = false;
}

void TCustomDomaine::CliquerValeur() {
    // While an entry field is open, a click only closes it; the next click acts.
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    if (!valeurAutorisee_) return;
    if (OnClick) OnClick(this);
    if (SurPreModificationDomaine) SurPreModificationDomaine(this);
    // An undefined value opens the field with 999 as a placeholder.
    std::string texte = valeur_ < 0 ? "999" : std::to_string(valeur_);
    TypeToucheDeValidation touche{};
    const bool valide = SaisirNombreDansRectangle(valeur_p_, TTypeDonnee::tdEntier, valeur_p_->ClientRect(), "999", false, true,
                                                  false, TesterToucheEntree, touche, texte, false);
    if (valide) {
        int n = valeur_;
        // A 999 left untouched over an undefined value keeps it undefined; entered over a defined
        // value it counts as a number.
        if (!(texte == "999" && valeur_ < 0)) EssayerTexteEnEntier(texte, n);
        const bool hors = (valeurMin_ >= 0 && n < valeurMin_) || (valeurMax_ >= 0 && n > valeurMax_);
        // A new number outside the limits is reported and the old value stays. A negative limit is
        // not checked.
        if (n != valeur_ && hors) {
            if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this);
        } else {
            SetValeur(n);
        }
    }
    // Called after a cancelled entry too, so that each SurPreModificationDomaine of this method
    // has its counterpart.
    if (SurPostModificationDomaine) SurPostModificationDomaine(this);
}

void TCustomDomaine::CliquerLibelle(int x, int y) {
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    // The click is reported even when the label cannot be edited.
    if (OnClick) OnClick(this);
    if (!LibelleEditable) return;
    TRect e = libelle_p_->ClientRect();
    e.Left += e.Height() + 4;
    e.Inflate(-2, -2);
    if (!e.Contains({x, y})) return;
    std::string texte = libelle_;
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    while (!texte.empty() && texte.front() == ' ') texte.erase(texte.begin());
    // The entry starts from the trimmed text and is compared with it, so confirming without a
    // change does not strip spaces from the stored label.
    const std::string avant = texte;
    TypeToucheDeValidation touche{};
    if (SaisirDansRectangle(libelle_p_, TTypeDonnee::tdChaine, e, 15, true, false, false, TesterToucheEntree, touche, texte) &&
        texte != avant) {
        SetLibelle(texte);
        if (SurModificationLibelle) SurModificationLibelle(this);
    }
}

// ---- Week strip -------------------------------------------------------------------------------

TCustomPanelDomaine::TCustomPanelDomaine(TCustomDomaine* selecteur) : TVyxPanel(selecteur), sel_(selecteur) {
    SetBevelOuter(TBevelCut::bvNone);
    TFont f;
    f.SetName("Arial");
    f.SetSize(7);
    SetFont(f);
    setMouseTracking(true);
    TBitmap cadenas;
    cadenas.SetImage(LoadResource("CADENASDOMAINE", TResourceType::Bitmap));
    // Without the resource the picture stays null, and Paint goes on to the number for a locked
    // week.
    if (cadenas.Width() > 0 && cadenas.Height() > 0) {
        cadenas.Transparent = true;
        cadenas.TransparentColor = clBlack;
        cadenas_ = cadenas.Masked();
    }
}

TCustomPanelDomaine::~TCustomPanelDomaine() {
    // The ghost's timer is a child of this strip, so the shared record must be cleared before Qt
    // deletes the timer.
    if (attente.bande == this) CacherFantomeDomaine();
}

// One pixel is kept for the right edge and the remainder of the division stays empty at the right:
// a width of 350 with 52 weeks gives 349 / 52 = 6, using 313 pixels.
int TCustomPanelDomaine::LargeurCellule() const {
    return std::max(1, (Width() - 1) / std::max(1, sel_->NombreSemaines()));
}

void TCustomPanelDomaine::Resize() {
    TVyxPanel::Resize();
    update();
}

// Always returns a displayed week: positions before the strip give week 1, those beyond the end
// the last week. With cells of 6, x = 13 gives 3.
int TCustomPanelDomaine::CelluleSous(int x) const {
    if (x < 0) return 1;
    return std::min(sel_->NombreSemaines(), x / LargeurCellule() + 1);
}

TRect TCustomPanelDomaine::RectCellule(int n) const {
    const int cw = LargeurCellule();
    // The right of one cell is the left of the next, so neighbours touch without overlapping.
    return Rect((n - 1) * cw + 1, 0, n * cw + 1, Height());
}

// Takes the two weeks in either order; a week below 1 counts as week 1.
void TCustomPanelDomaine::RepeindreSemaines(int de, int a) {
    if (de > a) std::swap(de, a);
    const TRect r1 = RectCellule(std::max(1, de)), r2 = RectCellule(std::max(1, a));
    update(Rect(r1.Left, 0, r2.Right, Height()).ToQRect());
}

// Draws each week in layers: background and border, hatching or highlight, bevel, then a single
// text or picture, and a cross on top.
void TCustomPanelDomaine::Paint() {
    TCanvas& c = Canvas();
    TCustomDomaine& s = *sel_;
    const int N = s.NombreSemaines();
    const TypeModeEditionCustomDomaine mode = s.ModeEdition();
    const bool periodes = mode == mePeriode || mode == meFrequence;
    const QRect clip = c.Painter() ? c.Painter()->clipBoundingRect().toAlignedRect() : QRect();
    const TColor crayon = c.Pen.Color, pinceau = c.Brush.Color;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
    const int cw = LargeurCellule();
    for (int n = 1; n <= N; ++n) {
        TRect r = RectCellule(n);
        // Weeks outside the area to repaint are skipped, which is what makes the partial updates
        // of RepeindreSemaines cheap.
        if (!clip.isEmpty() && !clip.intersects(r.ToQRect())) continue;
        // The running period colour starts afresh on every week.
        TColor P = 0x008000;
        // The handler decides first, then the palette in period mode; in frequency mode a holiday
        // overrides both with red.
        if (s.SurAccederCouleurPeriode) P = s.SurAccederCouleurPeriode(&s, n);
        else if (mode == mePeriode) P = CouleursPeriodes[s.IndexPeriode(n) % 10];
        if (mode == meFrequence && s.SemainesFeriees.Contient(n)) P = 0x0000FF;
        const bool active = s.SemainesActives.Contient(n);
        const bool g = s.GriserSiInerte && (!active || !s.Enabled() || mode == meMois);
        auto clair = [g](TColor x) { return CouleurAttenuee(g, ColorToRGB(x)); };
        auto sombre = [g](TColor x) { return CouleurAssombrie(g, ColorToRGB(x)); };
        // In month mode the weeks show no selection, since the month strip carries it.
        const bool choisie = s.Domaine.Contient(n) && mode != meMois;
        TColor fond, haut = clair(clBtnHighlight), bas = clair(clBlack);
        // The first case that applies gives the background: configurable colours, disabled
        // selector, period colour, selected week, other week.
        if (s.AvecCouleursParametrables) {
            if (choisie)
                fond = periodes ? sombre(P)
                                : sombre(s.SurCouleurCelluleActive ? s.SurCouleurCelluleActive(this, n) : s.CouleurSelection());
            else
                fond = periodes ? P : (s.SurCouleurCelluleInerte ? s.SurCouleurCelluleInerte(this, n) : s.CouleurInerte);
        } else if (!s.Enabled()) {
            fond = s.CouleurInerte;
        } else if (periodes) {
            fond = P;
        } else if (choisie) {
            fond = sombre(s.CouleurSelection());
        } else {
            fond = clair(s.SemainesFond.Contient(n) ? s.CouleurFond : s.CouleurNonSelection());
            // Exchanging the edge colours makes an unselected week look sunken, where a selected
            // one looks raised.
            std::swap(haut, bas);
        }
        c.Brush.Color = fond;
        c.Pen.Color = clair(clBlack);
        c.Rectangle(r);
        if (s.AvecCouleursParametrables) {
            if (choisie && (s.Options & Ocd_Rect3d)) {
                TRect b = r;
                b.Inflate(-1, -1);
                Cadre3D(c, b, haut, bas);
            }
        } else if (s.Enabled()) {
            if (s.SemainesHachurees.Contient(n)) HachurerRectangle(c, r, 4, c.Pen.Color, c.Pen.Color);
            // The inner fill covers the hatching and leaves the border; a selected week keeps its
            // own colour. The pen must be restored for the drawing that follows.
            if (!s.Domaine.Contient(n) && s.SemainesSignalees.Contient(n)) {
                TRect b = r;
                b.Inflate(-1, -1);
                c.Brush.Color = 0xBBFFBB;
                c.Pen.Color = 0xBBFFBB;
                c.Rectangle(b);
                c.Pen.Color = clair(clBlack);
            }
            if (active && mode != meMois && (s.Options & Ocd_Rect3d)) {
                TRect b = r;
                b.Inflate(-1, -1);
                Cadre3D(c, b, haut, bas);
            }
        }
        c.Brush.Style = TBrushStyle::bsClear;
        c.TransparentText = true;
        const bool croix = s.SemainesCroix.Contient(n), croixSouple = s.SemainesCroixSouples.Contient(n);
        // The holiday letter gives way to a hard cross, and to a soft one unless
        // FeriesSurCroixSouples allows it; in that case the soft cross itself is not drawn.
        if (s.SemainesFeriees.Contient(n) && !croix && !(!s.FeriesSurCroixSouples && croixSouple)) {
            TRect t = r;
            c.Font.Assign(Font());
            // Below 9 pixels the heavy font would not fit, so a smaller plain one is used.
            if (cw < 9) {
                c.Font.SetName("Arial");
                c.Font.SetSize(Font().Size() - 1);
            } else {
                c.Font.SetName("Arial Black");
                t.Inflate(1, 1);
            }
            c.Font.SetColor(periodes ? clWhite : clRed);
            c.DrawText("F", t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        } else {
            // Only one mark is drawn per cell, in this order: the letter, then, on a week without
            // a cross, the rank, the padlock, the value or week number, and last the character of
            // TexteDomaine.
            if (s.SemainesLettreS.Contient(n)) {
                TRect t = r;
                t.Inflate(1, 1);
                t.Offset(1, 1);
                c.Font.Assign(Font());
                c.Font.SetStyle(fsBold);
                c.Font.SetSize(Font().Size() + 1);
                c.Font.SetColor(clRed);
                c.DrawText(TraduireCle("vcleddomS"), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            } else if (!croix && !croixSouple) {
                c.Font.Assign(Font());
                TRect t = r;
                if (s.SemainesNumerotees.Contient(n)) {
                    c.Font.SetColor(clWhite);
                    c.DrawText(CouperVclEdDom(c, std::to_string(TMethodesDomaine::RangSemaine(n, s.SemainesNumerotees)),
                                      s.Sur1Chiffre, cw),
                               t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                } else if (s.SemainesVerrouillees.Contient(n) && !cadenas_.isNull()) {
                    const int x = r.Left + std::max(0, (r.Width() - cadenas_.width()) / 2);
                    const int y = r.Top + std::max(0, (r.Height() - cadenas_.height()) / 2);
                    c.Draw(x, y, cadenas_);
                } else if (s.Options & Ocd_Nombres) {
                    // A text supplied by the handler is drawn as it is; only the week number is
                    // cut to fit.
                    const std::string l =
                        s.SurAccederValeurCellule
                            ? s.SurAccederValeurCellule(&s, n)
                            : CouperVclEdDom(c, TMethodesCalendrier::LibelleSemaine(n, s.SemainesCalendaires, s.DatePremierJour()),
                                     s.Sur1Chiffre, cw);
                    // Period backgrounds go from dark green to yellow, so the text colour is
                    // chosen against the one just drawn.
                    if (mode == mePeriode) c.Font.SetColor(CouleurTexteContrastee(ColorToRGB(fond)));
                    c.DrawText(l, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                } else if ((s.Options & Ocd_Textes) && n <= int(s.TexteDomaine.size())) {
                    // One byte per week: week n takes the one at n - 1, and the test on the size
                    // keeps weeks beyond the text blank.
                    c.DrawText(s.TexteDomaine.substr(n - 1, 1), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                }
            }
            if (croix || croixSouple) {
                TRect x = r;
                // The margins leave the middle third for a hard cross and the middle fifth for a
                // soft one: in a cell 15 wide, 5 to 10 and 6 to 9.
                const int div = croix ? 3 : 5, part = croix ? 1 : 2;
                x.Left += r.Width() * part / div;
                x.Right -= r.Width() * part / div;
                x.Top += r.Height() * part / div;
                x.Bottom -= r.Height() * part / div;
                c.Pen.Color = CouleurSurFond(croix ? 0x0000FF : 0xFF0000, ColorToRGB(fond));
                c.Pen.Width = 2;
                c.MoveTo(x.Left, x.Top);
                c.LineTo(x.Right, x.Bottom);
                c.MoveTo(x.Right, x.Top);
                c.LineTo(x.Left, x.Bottom);
                // The borders of the next cells use the same pen and would otherwise come out
                // double.
                c.Pen.Width = 1;
            }
        }
        c.TransparentText = false;
        c.Brush.Style = TBrushStyle::bsSolid;
    }
    c.Pen.Color = crayon;
    c.Brush.Color = pinceau;
}

// Rebuilds the selection from the saved copy at each step, so weeks the pointer has left return to
// their former state. From {5} with the anchor on 3, dragging to 6 gives {3, 4, 5, 6}, and coming
// back to 4 gives {3, 4, 5}.
void TCustomPanelDomaine::EtendreSelection(int c, TShiftState m) {
    TCustomDomaine& s = *sel_;
    const int p = courante_;
    courante_ = c;
    const int de = std::min(ancre_, c), a = std::max(ancre_, c);
    auto selectionnables = [&](int w) { return w >= de && w <= a && s.SemainesActives.Contient(w); };
    // Read from the saved copy: the current selection already contains the effect of the drag.
    const bool etatAncre = sauve_.Contient(ancre_);
    TypeDomaineHebdomadaire d = sauve_;
    const TShiftState mod = m & (ssShift | ssCtrl);
    auto poser = [&](bool valeur) {
        for (int w = de; w <= a; ++w)
            if (selectionnables(w)) valeur ? d.Ajouter(w) : d.Retirer(w);
    };
    switch (s.ModeEdition()) {
    case meUneSeuleSemaine:
        d = {};
        if (s.SemainesActives.Contient(c)) d.Ajouter(c);
        break;
    case meDomaineCommeListe:
        // As in a list box: Ctrl reverses the range according to the anchor, Shift extends the
        // anchor's state, and a plain click replaces the selection. Inactive weeks in the range
        // are passed over by poser.
        if (mod == ssCtrl) poser(!etatAncre);
        else if (mod == ssShift) poser(etatAncre);
        else {
            d = {};
            poser(true);
        }
        break;
    default:
        // Every active week of the range takes the opposite of the anchor's state, rather than
        // each being reversed on its own.
        poser(!etatAncre);
        break;
    }
    const TypeDomaineHebdomadaire avant = s.Domaine;
    s.Domaine = d;
    s.RecalculerMois();
    if (s.ModeEdition() == meDomaine) {
        RepeindreSemaines(ancre_, c);
    } else {
        // In these modes weeks outside the range can change too, such as those a plain click
        // clears, so the area to repaint runs from the first to the last week that differs.
        int premiere = 0, derniere = 0;
        for (int w = 1; w <= 55; ++w)
            if (d.Contient(w) != sauve_.Contient(w) || d.Contient(w) != avant.Contient(w)) {
                if (!premiere) premiere = w;
                derniere = w;
            }
        if (premiere) RepeindreSemaines(premiere, derniere);
    }
    if (p > 0) RepeindreSemaines(p, p);
    if (s.AfficherTotal) s.PanelLibelle()->Invalidate();
}

void TCustomPanelDomaine::MouseDown(TMouseButton b, TShiftState sh, int x, int y) {
    TVyxPanel::MouseDown(b, sh, x, y);
    TCustomDomaine& s = *sel_;
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    const auto mode = s.ModeEdition();
    // In these modes the weeks are not selected here: starts and months have their own strips, and
    // the double click handles the rest.
    if (mode == mePeriode || mode == meFrequence || mode == meMois) return;
    if (b != TMouseButton::mbLeft || (sh & ssRight)) return;
    const TShiftState m = sh & (ssShift | ssCtrl);
    // Shift keeps the copy and the anchor of the earlier click, so repeated Shift clicks all
    // extend from the same week. In list mode, the first Shift click after another kind of click
    // saves the current selection.
    if (m != ssShift || (mode == meDomaineCommeListe && !avecShift_)) sauve_ = s.Domaine;
    const int c = CelluleSous(x);
    if (m != ssShift) ancre_ = c;
    // An inactive week starts no drag, though it has already become the anchor for a later Shift
    // click.
    if (s.SemainesActives.Contient(c)) {
        if (s.OnClick) s.OnClick(&s);
        if (s.SurPreModificationDomaine) s.SurPreModificationDomaine(&s);
        glisse_ = true;
        // The pointer cannot be confined here: its logical position is held in the rectangle instead.
        const int cw = LargeurCellule();
        // Without dragging, or with Shift, the position is held inside the clicked cell, so moves
        // cannot extend the range: week 3 with cells of 6 allows 13 to 17.
        if (!s.WithDrag || (sh & ssShift)) {
            limiteG_ = (c - 1) * cw + 1;
            limiteD_ = c * cw - 1;
        } else {
            limiteG_ = 1;
            limiteD_ = s.NombreSemaines() * cw - 1;
        }
        // 0 means no previous cell to repaint for this first step.
        courante_ = 0;
        EtendreSelection(c, m);
    }
    avecShift_ = (m & ssShift) != 0;
}

void TCustomPanelDomaine::MouseMove(TShiftState sh, int x, int y) {
    TVyxPanel::MouseMove(sh, x, y);
    TCustomDomaine& s = *sel_;
    if (glisse_) {
        // A drag goes on only with the left button down and the right one up; other moves are
        // ignored until the release.
        if (!(sh & ssLeft) || (sh & ssRight)) return;
        x = std::clamp(x, limiteG_, limiteD_);
        derniereX_ = x;
        const int c = CelluleSous(x);
        // Work is done only when the pointer reaches another week.
        if (c == courante_) return;
        EtendreSelection(c, sh & (ssShift | ssCtrl));
        if (s.SurCelluleMouseMove) s.SurCelluleMouseMove(&s, c);
        if (s.CellHint && s.SurAccederInfoFantome) {
            survol_ = c;
            Survoler(x, y);
        }
        return;
    }
    // An inactive program starts no new hover, but one still recorded is followed so that leaving
    // the week can end it.
    if (survol_ != -1 || ProgrammeActif()) Survoler(x, y);
}

void TCustomPanelDomaine::Survoler(int x, int y) {
    TCustomDomaine& s = *sel_;
    const int cw = LargeurCellule();
    int semaine = -1;
    // -1 means the pointer is outside the weeks, as in the blank space at the right or outside the
    // strip.
    if (x >= 1 && x <= s.NombreSemaines() * cw + 1 && y >= 0 && y <= Height()) semaine = CelluleSous(x);
    if (!glisse_ && semaine == survol_) return;
    survol_ = semaine;
    // During a drag MouseMove has already made this call.
    if (!glisse_ && s.SurCelluleMouseMove) s.SurCelluleMouseMove(&s, semaine);
    if (!s.CellHint || !s.SurAccederInfoFantome) return;
    if (semaine == -1) {
        if (attente.bande) CacherFantomeDomaine();
        return;
    }
    // Each new week gets a fresh ghost, which restarts the delay of 400 ms.
    if (attente.bande) CacherFantomeDomaine();
    CreerFantomeDomaine(s.Height(), s.InfosMois(), s.FontInfosMois.Height(), s.FontLibelle);
    // The shared ghost may not have been created; nothing is recorded then, so there is nothing to
    // hide later.
    if (!Fantome) return;
    Fantome->SetHeight(Height());
    attente.bande = this;
    attente.selecteur = &s;
    attente.enAttente = true;
    attente.minuterie = new TTimer(this);
    attente.minuterie->SetInterval(400);
    attente.minuterie->OnTimer = [](TObject*) {
        // Leaves the timer running: while a field is open or the program is inactive, it tries
        // again at the next interval.
        if (TesterChampSaisieActif() || !ProgrammeActif()) return;
        attente.minuterie->SetEnabled(false);
        attente.enAttente = false;
        if (Fantome) Fantome->Show();
    };
    attente.minuterie->SetEnabled(true);
    Fantome->SetCaption(s.SurAccederInfoFantome(&s, semaine));
    const TRect r = RectCellule(semaine);
    // In period mode the ghost is placed from the cell's bottom right corner, otherwise from its
    // top left.
    const TPoint p = ClientToScreen(s.ModeEdition() == mePeriode ? TPoint{r.Right, r.Bottom} : TPoint{r.Left, r.Top});
    PlacerFantome(p, false);
    Fantome->Invalidate();
}

void TCustomPanelDomaine::MouseUp(TMouseButton b, TShiftState sh, int x, int y) {
    TVyxPanel::MouseUp(b, sh, x, y);
    TCustomDomaine& s = *sel_;
    // In period mode the release reports the week, since MouseDown starts no drag there.
    if (s.ModeEdition() == mePeriode && s.SurSelectionPeriode) s.SurSelectionPeriode(&s, CelluleSous(x));
    survol_ = -1;
    if (attente.bande) CacherFantomeDomaine();
    if (!glisse_) return;
    // Starts again from the saved selection, then applies the final position, so the result does
    // not depend on the moves received on the way.
    s.Domaine = sauve_;
    s.RecalculerMois();
    x = std::clamp(x, limiteG_, limiteD_);
    EtendreSelection(CelluleSous(x), sh & (ssShift | ssCtrl));
    glisse_ = false;
    // One call per gesture, whatever the number of weeks crossed; it closes the
    // SurPreModificationDomaine of the press.
    if (s.SurPostModificationDomaine) s.SurPostModificationDomaine(&s);
}

void TCustomPanelDomaine::DblClick() {
    TVyxPanel::DblClick();
    TCustomDomaine& s = *sel_;
    const QPoint q = mapFromGlobal(QCursor::pos());
    const int d = CelluleSous(q.x());
    if (s.ModeEdition() == meFrequence) {
        if (s.SurDblClickCellule) s.SurDblClickCellule(&s, d);
        return;
    }
    // Week 1 always opens the first period, so it can be neither added nor removed.
    if (s.ModeEdition() != mePeriode || d == 1) return;
    TypeDomaineHebdomadaire debuts = s.DebutsPeriodes;
    if (!debuts.Contient(d)) {
        if (!s.SurRequeteCreationPeriode || s.SurRequeteCreationPeriode(&s, d)) {
            debuts.Ajouter(d);
            // A creation is reported after the set has changed, a deletion before it, so a
            // deletion handler still finds the old starts.
            s.DefinirDebutsPeriodes(debuts);
            if (s.SurCreationPeriode) s.SurCreationPeriode(&s, d);
        }
    } else if (s.AvecSuppressionPeriodeSurDblClick) {
        if (!s.SurRequeteSuppressionPeriode || s.SurRequeteSuppressionPeriode(&s, d)) {
            if (s.SurSuppressionPeriode) s.SurSuppressionPeriode(&s, d, true);
            debuts.Retirer(d);
            s.DefinirDebutsPeriodes(debuts);
        }
    }
    s.ToutRepeindre();
    if (s.SurPostModificationDomaine) s.SurPostModificationDomaine(&s);
}

// ---- Month strip ------------------------------------------------------------------------------

TMoisDomaine::TMoisDomaine(TCustomDomaine* selecteur) : TVyxPanel(selecteur), sel_(selecteur) {
    SetBevelOuter(TBevelCut::bvNone);
}

void TMoisDomaine::Resize() {
    TVyxPanel::Resize();
    update();
}

// Relates days to pixels for painting and for the mouse, so both agree on where a month begins.
TMoisDomaine::Echelle TMoisDomaine::Calculer() const {
    const TCustomDomaine& s = *sel_;
    Echelle e;
    const TDateTime pj = s.DatePremierJour();
    e.dernier = pj + 7.0 * s.NombreSemaines() - 1;
    int32_t an, mo, j;
    DecoderDate(pj, an, mo, j);
    // The scale begins on the first of the month, which may be before the first displayed day.
    e.premier = EncoderDate(an, mo, 1);
    const int cw = s.PanelSemaines()->LargeurCellule();
    // Thousandths of a pixel per day, to keep precision in integers: 52 weeks of 7 pixels give 364
    // * 1000 / 363, rounded to 1003.
    e.s = MulDiv(cw * s.NombreSemaines(), 1000, int(e.dernier - pj));
    // In the strip's own coordinates: the week strip's left is taken relative to the month strip.
    e.x0 = MulDiv(e.s, int(e.premier - pj), 1000) + s.PanelSemaines()->Left() - Left();
    return e;
}

// The inverse of the scale. The rank counts calendar months from the first one: from a September,
// the next February is 12 + (2 - 9) + 1 = 6. It goes up to 13 because a year begun in mid-month
// touches 13 months.
int TMoisDomaine::MoisSous(int x) const {
    const Echelle e = Calculer();
    // Without a usable scale there is no position to convert, and the first month is returned.
    if (e.s <= 0) return 1;
    const TDateTime jour = e.premier + MulDiv(x - e.x0, 1000, e.s);
    int32_t a0, m0, j0, a, m, j;
    DecoderDate(e.premier, a0, m0, j0);
    DecoderDate(jour, a, m, j);
    return std::clamp((a - a0) * 12 + (m - m0) + 1, 1, 13);
}

void TMoisDomaine::Paint() {
    TCanvas& c = Canvas();
    TCustomDomaine& s = *sel_;
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
    TRect r = ClientRect();
    r.Inflate(-1, -1);
    const bool g = !s.Enabled();
    c.Pen.Color = CouleurAttenuee(g, clBlack);
    const Echelle e = Calculer();
    if (e.s <= 0) return;
    c.Font.Assign(s.FontInfosMois);
    // If a month of 31 days cannot hold the long name of September plus 8 pixels, all the months
    // switch to short names together.
    const bool courts = MulDiv(e.s, 31, 1000) < c.TextWidth(Reglages().NomsLongsMois[8]) + 8;
    const int troisQuarts = r.Top + r.Height() * 3 / 4 + 1;
    c.MoveTo(e.x0, r.Top + 1);
    c.LineTo(e.x0, troisQuarts);
    int precedent = e.x0, rang = 1;
    int32_t a, m, j;
    DecoderDate(e.premier, a, m, j);
    // rang is the month's bit number in MoisSelectionnes and must advance with the dates, starting
    // at 1.
    for (TDateTime debut = e.premier; debut < e.dernier; ++rang) {
        const int ms = m + 1 > 12 ? 1 : m + 1, as = m + 1 > 12 ? a + 1 : a;
        const TDateTime suivant = EncoderDate(as, ms, 1);
        // Measured from the origin for each month, not from the month before, so rounding errors
        // do not add up.
        const int x = e.x0 + MulDiv(e.s, int(suivant - e.premier), 1000);
        TRect cellule = Rect(precedent + 3, r.Top + (s.ModeEdition() == meMois ? 3 : 1), x - 2, r.Bottom);
        const bool choisi = (s.MoisSelectionnes >> rang) & 1;
        c.Brush.Color = g ? s.CouleurInerte
                          : (s.ModeEdition() == meMois && choisi ? s.CouleurMoisSelection : s.CouleurFondMois);
        c.FillRect(cellule);
        if (s.InfosMois()) {
            c.TransparentText = true;
            TRect t = cellule;
            c.DrawText(courts ? Reglages().NomsCourtsMois[m - 1] : Reglages().NomsLongsMois[m - 1], t,
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            c.TransparentText = false;
            // Between names the separator is a mark of three quarters of the height; without names
            // it runs the full height.
            c.MoveTo(x, r.Top + 1);
            c.LineTo(x, troisQuarts);
        } else {
            c.MoveTo(x, r.Top);
            c.LineTo(x, r.Bottom);
        }
        if (s.ModeEdition() == meMois && (s.Options & Ocd_Rect3d)) {
            const bool lave = s.GriserSiInerte && g;
            TColor h = CouleurAttenuee(lave, ColorToRGB(clBtnHighlight)), b = CouleurAttenuee(lave, ColorToRGB(clBtnShadow));
            // A selected month looks raised, the others sunken.
            if (choisi) Cadre3D(c, cellule, h, b);
            else Cadre3D(c, cellule, b, h);
        }
        precedent = x;
        debut = suivant;
        a = as;
        m = ms;
    }
}

// Each month from the anchor to this one takes the opposite of the anchor's saved state. From an
// empty mask, months 2 to 4 set bits 2, 3 and 4, which makes 28.
void TMoisDomaine::EtendreSelection(int mois) {
    TCustomDomaine& s = *sel_;
    courant_ = mois;
    // The weeks stay as they were at the press; only MoisSelectionnes carries the new choice.
    s.Domaine = sauve_;
    s.MoisSelectionnes = moisSauves_;
    const bool etat = (moisSauves_ >> ancre_) & 1;
    for (int k = std::min(ancre_, mois); k <= std::max(ancre_, mois); ++k) {
        if (etat) s.MoisSelectionnes &= TypeDomaineMois(~(1u << k));
        else s.MoisSelectionnes |= TypeDomaineMois(1u << k);
    }
    update();
}

void TMoisDomaine::MouseDown(TMouseButton b, TShiftState sh, int x, int y) {
    TVyxPanel::MouseDown(b, sh, x, y);
    TCustomDomaine& s = *sel_;
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    if (s.ModeEdition() != meMois || b != TMouseButton::mbLeft) return;
    const TShiftState m = sh & (ssShift | ssCtrl);
    // As on the week strip, Shift keeps the saved state and the anchor of the earlier click.
    if (m != ssShift) {
        sauve_ = s.Domaine;
        moisSauves_ = s.MoisSelectionnes;
    }
    const int mois = MoisSous(x);
    if (m != ssShift) ancre_ = mois;
    // A month can be chosen only if at least one of its displayed weeks is active; otherwise the
    // press is ignored.
    const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DomaineDesMois(TypeDomaineMois(1u << mois), s.DatePremierJour());
    bool selectionnable = false;
    for (int w = 1; w <= s.NombreSemaines(); ++w)
        if (semaines.Contient(w) && s.SemainesActives.Contient(w)) selectionnable = true;
    if (!selectionnable) return;
    if (s.OnClick) s.OnClick(&s);
    if (s.SurPreModificationDomaine) s.SurPreModificationDomaine(&s);
    glisse_ = true;
    limiteG_ = 0;
    limiteD_ = Width() - 1;
    // Equal limits turn every later position into the clicked one, so the selection cannot grow.
    if (!s.WithDrag || (sh & ssShift)) limiteG_ = limiteD_ = x;
    EtendreSelection(mois);
}

void TMoisDomaine::MouseMove(TShiftState sh, int x, int y) {
    TVyxPanel::MouseMove(sh, x, y);
    if (!glisse_ || !(sh & ssLeft)) return;
    const int mois = MoisSous(std::clamp(x, limiteG_, limiteD_));
    // Repainting is needed only when another month is reached.
    if (mois != courant_) EtendreSelection(mois);
}

void TMoisDomaine::MouseUp(TMouseButton b, TShiftState sh, int x, int y) {
    TVyxPanel::MouseUp(b, sh, x, y);
    if (!glisse_) return;
    TCustomDomaine& s = *sel_;
    // Computed once more from the release position, because the last move may not have been
    // delivered.
    EtendreSelection(MoisSous(std::clamp(x, limiteG_, limiteD_)));
    glisse_ = false;
    if (s.SurPostModificationDomaine) s.SurPostModificationDomaine(&s);
}

// ---- Period markers ---------------------------------------------------------------------------

TPeriodeDomaine::TPeriodeDomaine(QWidget* parent, int semaine, int index)
    : TGraphicPanel(parent), Semaine(semaine), Index(index) {
    SetBevelOuter(TBevelCut::bvNone);
    SetEnabled(false);
    // The marker leaves the mouse to the strip under it, where PresserPeriodes finds it by
    // position.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetVisible(index != 1);
}

void TPeriodeDomaine::Paint() {
    TGraphicPanel::Paint();
    TCanvas& c = Canvas();
    c.Brush.Color = clBlack;
    c.Pen.Color = clBlack;
    // A triangle with its base at the top and its tip at the bottom, in the middle of the marker,
    // pointing at the line where the period begins.
    c.Polygon({{0, 0}, {Width(), 0}, {Width() / 2, Height()}});
}

} // namespace tvl
