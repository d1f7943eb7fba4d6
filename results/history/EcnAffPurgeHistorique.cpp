/*
 * Shows a grid of classes against school years, lets an administrator pick cells, whole classes or
 * whole years that hold archived averages, and passes the pick to PurgerHistorique. Donnees,
 * Selection and ModeSelection are the shared state: Construire reloads the first and resets the
 * other two, a click changes the last two, and Compter closes each change by settling the mode and
 * the button. Disposer sizes the grid from its row and column counts, so it has to run after
 * Construire. The anchored screen object calls both through its hooks, and
 * InitialiserPurgeHistorique links the screen to the history page and to two shell commands.
 */
#include "results/history/EcnAffPurgeHistorique.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/history/SousVuesHistorique.h"
#include "tables/notes/TvlHistorique.h"

namespace tvl {

TFicheAffPurgeHistorique* FicheAffPurgeHistorique = nullptr;

namespace {

// Disposer counts one more pixel per column and row for the grid line, so 80 takes 81 across and
// 20 takes 21 down.
constexpr int kLargeurColonnePurgeHistorique = 80, kHauteurLignePurgeHistorique = 20;
constexpr int kHauteurTitrePurgeHistorique = 20, kHauteurBoutonsPurgeHistorique = 31;
// RGB(0, 204, 51)
constexpr vcl::TColor kVertTitrePurgeHistorique = vcl::TColor(0x0033CC00);

// Handed to the anchored screen with the form pointer; the free functions and command responders
// below test both before they touch the form.
bool AffichePurgeHistorique = false;

// The mark of a cell holding archived averages: a green cross on white made transparent.
const QImage& CroixVertePurgeHistorique() {
    // Drawn once at the first call and kept for the life of the program, so the returned reference
    // stays valid and repainting the grid builds no new image.
    static const QImage image = [] {
        QImage i(12, 12, QImage::Format_ARGB32);
        // The transparent ground lets the highlight colour of a selected cell show around the
        // cross.
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 160, 0), 2.5));
        p.drawLine(2, 2, 9, 9);
        p.drawLine(9, 2, 2, 9);
        return i;
    }();
    return image;
}

// SurPoser loads the data before the panels show, SurAfficher then lays them out, and a refresh
// does both steps in the same order.
TEcranAncre<TFicheAffPurgeHistorique> ecranPurgeHistorique = [] {
    using F = TFicheAffPurgeHistorique;
    TEcranAncre<F> e(&FicheAffPurgeHistorique, &AffichePurgeHistorique);
    e.Panneaux = {&F::PanelEnTete, &F::PanelAffPurgeHistorique};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.Construire();
        f.PanelEnTete->show();
        f.PanelAffPurgeHistorique->show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    // Data and selection are dropped together because Selection is indexed by the rows of
    // Donnees.Classes; the next Construire sizes them again and resets the mode.
    e.SurRendre = [](F& f) {
        f.Donnees = {};
        f.Selection.clear();
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // the other stations' purges and the classes they delete rebuild the grid here too
    e.SurActualiser = [](F& f, int32_t) {
        f.Construire();
        f.Disposer();
    };
    e.TablesSuivies = {".HIS", ".CLA"};
    return e;
}();

// A school year is stored as its first calendar year: 2020 is shown as "2020 - 2021".
std::string TexteAnneePurgeHistorique(int32_t annee) { return std::to_string(annee) + " - " + std::to_string(annee + 1); }

} // namespace

// ---------------------------------------------------------------- the grid

TListePurgeHistorique::TListePurgeHistorique(QWidget* parent) : TVyxCustomList(parent) {}

// The grid knows nothing of the data; the form, which owns it, paints through this callback, and a
// cell stays unpainted while none is set.
void TListePurgeHistorique::DessinerCellule(int col, int row, vcl::TRect& rect, TListVyxDrawState state) {
    if (DessinCellule) DessinCellule(col, row, rect, state);
}

// A left click does not reach the base class, so the form's Selection is the one record of what is
// chosen; other buttons keep the inherited handling.
void TListePurgeHistorique::MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
    if (b != vcl::TMouseButton::mbLeft) {
        TVyxCustomList::MouseDown(b, s, x, y);
        return;
    }
    if (CanFocus()) SetFocus();
    const TListCoord c = CelluleSousSouris(x, y);
    // A click beside the cells is dropped here, so SurClicCellule gets a column and row inside the
    // grid and can index with them after its own checks for empty data.
    if (c.X < 0 || c.Y < 0 || c.X >= ColCount() || c.Y >= RowCount()) return;
    if (SurClicCellule) SurClicCellule(s, c.X, c.Y);
}

// ---------------------------------------------------------------- the form

TFicheAffPurgeHistorique::TFicheAffPurgeHistorique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffPurgeHistorique");
    SetCaption("FicheAffPurgeHistorique");
    PanelEnTete = vcl::Child<TVyxPanel>(this, "PanelEnTete");
    PanelEnTete->SetBevelOuter(TBevelCut::bvNone);
    PanelEnTete->SetColor(kVertTitrePurgeHistorique);
    PanelEnTete->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelEnTete->SetCaption("  " + TraduireCle("EcnAffPurgeHistoriqueTitre"));
    QFont gras = PanelEnTete->font();
    gras.setBold(true);
    PanelEnTete->setFont(gras);
    PanelAffPurgeHistorique = vcl::Child<TVyxPanel>(this, "PanelAffPurgeHistorique");
    PanelAffPurgeHistorique->SetBevelOuter(TBevelCut::bvNone);
    PanelAffPurgeHistorique->SetColor(vcl::clWhite);
    PanelAffPurgeHistorique->SetCaption(TraduireCle("EcnAffPurgeHistoriquePasDeHistorique"));
    PanelListePurgeHistorique = vcl::Child<TVyxPanel>(PanelAffPurgeHistorique, "PanelListePurgeHistorique");
    PanelListePurgeHistorique->SetBevelOuter(TBevelCut::bvNone);
    ListePurgeHistorique = vcl::Child<TListePurgeHistorique>(PanelListePurgeHistorique, "ListePurgeHistorique");
    ListePurgeHistorique->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    ListePurgeHistorique->SetVyxOptions(TVyxOptions(0));
    ListePurgeHistorique->Editable = false;
    ListePurgeHistorique->SetFixedCols(1);
    ListePurgeHistorique->SetFixedRows(1);
    ListePurgeHistorique->SetDefaultColWidth(kLargeurColonnePurgeHistorique);
    ListePurgeHistorique->SetDefaultRowHeight(kHauteurLignePurgeHistorique);
    // Grid row 1 is class 0 and grid column 1 is year 0, hence the two subtractions; index -1
    // marks the fixed row or column.
    ListePurgeHistorique->DessinCellule = [this](int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
        vcl::TCanvas& c = ListePurgeHistorique->Canvas();
        const bool fixe = col == 0 || row == 0;
        const int ligne = row - 1, annee = col - 1;
        // The grid can still have rows and columns when Donnees has been emptied by SurRendre, so
        // both indices are checked before use. Selection has one entry per class, which makes this
        // test cover it too.
        const bool donnee = ligne >= 0 && size_t(ligne) < Donnees.Classes.size();
        const bool colonne = annee >= 0 && size_t(annee) < Donnees.Annees.size();
        bool choisie = false, presente = false;
        if (donnee && colonne) {
            const int32_t a = Donnees.Annees[size_t(annee)];
            choisie = Selection[size_t(ligne)].count(a) != 0;
            presente = Donnees.Classes[size_t(ligne)].Annees.count(a) != 0;
        }
        // The background is filled first for every cell, so a cell without archive is left blank
        // and the fixed cells keep the grid's own fixed colour.
        c.Brush.Color = fixe ? ListePurgeHistorique->FixedColor() : choisie ? vcl::clHighlight : vcl::clWindow;
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(fixe ? vcl::fsBold : 0);
        if (row == 0 && col == 0) {
            DessinerTexteCellule(c, r, 5, 2, TraduireCle("EcnAffPurgeHistoriqueClasse"), vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        } else if (row == 0 && colonne) {
            DessinerTexteCellule(c, r, 2, 2, TexteAnneePurgeHistorique(Donnees.Annees[size_t(annee)]),
                                 vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        } else if (col == 0 && donnee) {
            DessinerTexteCellule(c, r, 5, 2, Donnees.Classes[size_t(ligne)].Nom, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        } else if (presente) {
            const QImage& croix = CroixVertePurgeHistorique();
            // Centres the 12 pixel cross: a cell from 0 to 80 puts it at (0 + 80 - 12) / 2 = 34,
            // with 34 pixels on each side.
            c.Draw((r.Left + r.Right - croix.width()) / 2, (r.Top + r.Bottom - croix.height()) / 2, croix);
        }
        (void)etat;
    };
    ListePurgeHistorique->SurClicCellule = [this](vcl::TShiftState s, int col, int row) { ListePurgeHistoriqueMouseDown(s, col, row); };
    PanelBoutons = vcl::Child<TVyxPanel>(PanelAffPurgeHistorique, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BtnPurger = vcl::Child<QPushButton>(PanelBoutons, "BtnPurger");
    BtnPurger->setText(vcl::AnsiToQString(TraduireCle("EcnAffPurgeHistoriqueBtnPurger")));
    BtnPurger->setGeometry(0, 3, 150, 25);
    BtnPurger->setVisible(AdministrationEcrans.EstAdministrateur());
    BtnPurger->setEnabled(false);
    QObject::connect(BtnPurger, &QPushButton::clicked, this, [this] { BtnPurgerClick(); });
    // Both panels stay hidden until SurPoser has loaded the data and shows them.
    PanelEnTete->hide();
    PanelAffPurgeHistorique->hide();
}

TFicheAffPurgeHistorique::~TFicheAffPurgeHistorique() {
    // The global is cleared only if it still designates this form, so destroying another instance
    // leaves it alone.
    if (FicheAffPurgeHistorique == this) FicheAffPurgeHistorique = nullptr;
}

// Reloads everything and starts from an empty selection: after a reload the same row index may
// stand for another class, so old choices cannot be carried over by index.
void TFicheAffPurgeHistorique::Construire() {
    Donnees = ConstruireDonneesPurgeHistorique();
    Selection.assign(Donnees.Classes.size(), {});
    ModeSelection = 0;
    // With no class or no year there is nothing to cross; the grid and button are hidden and the
    // panel's own caption carries the message, which is why the caption is blanked in the other
    // case.
    const bool grille = !Donnees.Classes.empty() && !Donnees.Annees.empty();
    if (grille) {
        ListePurgeHistorique->SetColCount(1 + int(Donnees.Annees.size()));
        ListePurgeHistorique->DefinirNombreLignes(int(Donnees.Classes.size()), 0, 0);
        for (int col = 0; col < ListePurgeHistorique->ColCount(); ++col) ListePurgeHistorique->EcrireLargeurCol(col, kLargeurColonnePurgeHistorique);
        PanelAffPurgeHistorique->SetCaption("");
    } else {
        PanelAffPurgeHistorique->SetCaption(TraduireCle("EcnAffPurgeHistoriquePasDeHistorique"));
    }
    PanelListePurgeHistorique->setVisible(grille);
    PanelBoutons->setVisible(grille);
    PanelBoutons->SetEnabled(grille);
    // The administrator right is read again at each rebuild, since the constructor's answer may
    // have changed by then.
    BtnPurger->setVisible(AdministrationEcrans.EstAdministrateur());
    BtnPurger->setEnabled(false);
    ListePurgeHistorique->Invalidate();
}

// Gives the title band the top 20 pixels and the rest to the panel, then fits the grid to its
// content and puts the button right below it. Without a host there is no size to work from and
// nothing moves.
void TFicheAffPurgeHistorique::Disposer() {
    QWidget* hote = ecranPurgeHistorique.Hote();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    PanelEnTete->SetBounds(0, 0, w, kHauteurTitrePurgeHistorique);
    PanelAffPurgeHistorique->SetBounds(0, kHauteurTitrePurgeHistorique, w, std::max(0, h - kHauteurTitrePurgeHistorique));
    const int hauteurListe = std::max(0, PanelAffPurgeHistorique->Height() - kHauteurBoutonsPurgeHistorique - 5);
    // the grid no larger than it needs: the bars only where it does not fit
    int largeur = 0;
    for (int col = 0; col < ListePurgeHistorique->ColCount(); ++col) largeur += ListePurgeHistorique->LireLargeurCol(col) + 1;
    // Four rows, the title row included, need 4 * 21 + 4 = 88 pixels; a vertical bar appears when
    // the panel offers less.
    const int hauteur = ListePurgeHistorique->RowCount() * (kHauteurLignePurgeHistorique + 1) + 4;
    const bool barreV = hauteur > hauteurListe, barreH = largeur + 4 > w - 10;
    ListePurgeHistorique->SetScrollBars(barreV && barreH ? TScrollStyle::ssBoth
                                        : barreV         ? TScrollStyle::ssVertical
                                        : barreH         ? TScrollStyle::ssHorizontal
                                                         : TScrollStyle::ssNone);
    // A bar takes 18 pixels from the grid, so they are added to the other dimension. Four columns
    // need 4 * 81 + 4 = 328 pixels, or 346 with a vertical bar, and never more than the host's
    // width less 10.
    const int lw = std::min(w - 10, largeur + 4 + (barreV ? 18 : 0)), lh = std::min(hauteurListe, hauteur + (barreH ? 18 : 0));
    PanelListePurgeHistorique->SetBounds(5, 5, std::max(0, lw), std::max(0, lh));
    ListePurgeHistorique->SetBounds(0, 0, std::max(0, lw), std::max(0, lh));
    PanelBoutons->SetBounds(5, 5 + std::max(0, lh) + 5, 160, kHauteurBoutonsPurgeHistorique);
}

// Empties each set but keeps one set per class, because the click code goes on indexing Selection
// by row right after this call.
void TFicheAffPurgeHistorique::ViderSelection() {
    for (auto& s : Selection) s.clear();
}

// ModeSelection remembers which kind of selection is in progress. A plain click replaces it, Ctrl
// adds to it when the kind is the same or the mode is 0, and Shift extends it over a range of
// rows. A click of another kind starts afresh and sets its own mode; Compter has the last word on
// it.
void TFicheAffPurgeHistorique::ListePurgeHistoriqueMouseDown(vcl::TShiftState s, int col, int row) {
    if (!AdministrationEcrans.EstAdministrateur() || Donnees.Classes.empty() || Donnees.Annees.empty()) return;
    if (col == 0 && row == 0) return;
    const bool ctrl = s & vcl::ssCtrl, shift = s & vcl::ssShift;
    const int n = int(Donnees.Classes.size());
    // Only years present in the class may enter Selection. Compter's subtraction and the
    // full-class test further down depend on each set being a subset of the class's years.
    const auto presente = [&](int ligne, int32_t annee) { return Donnees.Classes[size_t(ligne)].Annees.count(annee) != 0; };
    const auto choisirClasse = [&](int ligne) { Selection[size_t(ligne)] = Donnees.Classes[size_t(ligne)].Annees; };
    if (row > 0 && col > 0) {
        const int ligne = row - 1;
        const int32_t annee = Donnees.Annees[size_t(col - 1)];
        if (!shift) {
            // within a selection of cells the toggle reads the cell as it was, so that a second
            // plain click unselects it; another kind of selection is replaced
            const bool choisie = ModeSelection == 1 && Selection[size_t(ligne)].count(annee) != 0;
            // The cell's state was read just above, before this clearing. With two cells selected,
            // a plain click on one of them leaves nothing selected, while Ctrl leaves the other.
            if (!(ctrl && (ModeSelection == 0 || ModeSelection == 1))) ViderSelection();
            ModeSelection = 1;
            if (choisie) Selection[size_t(ligne)].erase(annee);
            else if (presente(ligne, annee)) Selection[size_t(ligne)].insert(annee);
        } else if (ModeSelection == 2 || ModeSelection == 3) {
            // Whole classes or years give no cell to extend from, so Shift behaves like a first
            // click on the cell.
            ViderSelection();
            if (presente(ligne, annee)) Selection[size_t(ligne)].insert(annee);
            ModeSelection = 1;
        } else {
            // The range runs within the clicked year, from its first to its last selected row,
            // stretched to the click. With rows 2 and 4 selected, Shift on row 7 covers 2 to 7 and
            // Shift on row 0 covers 0 to 4; classes without that year are passed over. If the year
            // has no selected cell, nothing is added.
            int premiere = -1, derniere = -1;
            for (int i = 0; i < n; ++i)
                if (Selection[size_t(i)].count(annee)) {
                    if (premiere < 0) premiere = i;
                    derniere = i;
                }
            if (premiere >= 0)
                for (int i = std::min(ligne, premiere); i <= std::max(ligne, derniere); ++i)
                    if (presente(i, annee)) Selection[size_t(i)].insert(annee);
            ModeSelection = 1;
        }
    } else if (col == 0) {
        // The corner cell was turned away at the top, so row is at least 1 here and the index
        // cannot be negative.
        const int ligne = row - 1;
        if (!shift) {
            // a class taking every present cell brings the mode back to 0: clicked again, it is
            // still the class alone that is selected, and it is unselected
            const bool pleine = Selection[size_t(ligne)].size() == Donnees.Classes[size_t(ligne)].Annees.size();
            // The clicked row is recognised by the address of its set, not by its content, since
            // another class may hold the same years.
            const bool seule = std::all_of(Selection.begin(), Selection.end(),
                                           [&](const std::set<int32_t>& a) { return &a == &Selection[size_t(ligne)] || a.empty(); });
            // True when the click must select the class, false when it must unselect it. A class
            // with 2 of its 3 years picked as cells counts as partial and gets all 3.
            const bool partielle = !(pleine && (ModeSelection == 2 || (ModeSelection == 0 && seule)));
            if (!(ctrl && (ModeSelection == 0 || ModeSelection == 2))) ViderSelection();
            ModeSelection = 2;
            if (partielle) choisirClasse(ligne);
            else Selection[size_t(ligne)].clear();
        } else if (ModeSelection == 1 || ModeSelection == 3) {
            ViderSelection();
            choisirClasse(ligne);
            ModeSelection = 2;
        } else {
            // Here a row counts as soon as it has a selected year, and each class in the stretched
            // range takes all its own years, as in the cell case but across the full width.
            int premiere = -1, derniere = -1;
            for (int i = 0; i < n; ++i)
                if (!Selection[size_t(i)].empty()) {
                    if (premiere < 0) premiere = i;
                    derniere = i;
                }
            if (premiere >= 0)
                for (int i = std::min(ligne, premiere); i <= std::max(ligne, derniere); ++i) choisirClasse(i);
            ModeSelection = 2;
        }
    } else {
        // Years have no range selection: Shift on a title leaves the selection and the mode as
        // they are.
        if (shift) return;
        const int32_t annee = Donnees.Annees[size_t(col - 1)];
        // likewise a year alone selected everywhere it is present is back in mode 0
        const bool seule = std::all_of(Selection.begin(), Selection.end(),
                                       [&](const std::set<int32_t>& a) { return a.empty() || (a.size() == 1 && *a.begin() == annee); });
        // Ticks made as cells or classes do not count as a selected year, so a click on the title
        // then selects the whole year instead of unselecting it.
        const bool lue = ModeSelection == 3 || (ModeSelection == 0 && seule);
        int choisies = 0, presentes = 0;
        for (int i = 0; i < n; ++i) {
            choisies += lue ? int(Selection[size_t(i)].count(annee)) : 0;
            presentes += presente(i, annee) ? 1 : 0;
        }
        // The counts above must be taken before this clearing, otherwise a second plain click
        // would find nothing selected and select the year again.
        if (!(ctrl && (ModeSelection == 0 || ModeSelection == 3))) ViderSelection();
        ModeSelection = 3;
        for (int i = 0; i < n; ++i) {
            // For a year present in 5 classes, the first click counts 0 against 5 and selects
            // them; the second counts 5 against 5 and erases them.
            if (choisies < presentes) {
                if (presente(i, annee)) Selection[size_t(i)].insert(annee);
            } else {
                Selection[size_t(i)].erase(annee);
            }
        }
    }
    Compter();
}

// Ends every click and SelectionnerTout. The subtraction is unsigned and cannot wrap, because a
// class's selected years are all among its present ones.
void TFicheAffPurgeHistorique::Compter() {
    size_t choisies = 0, libres = 0;
    for (size_t i = 0; i < Donnees.Classes.size(); ++i) {
        choisies += Selection[i].size();
        libres += Donnees.Classes[i].Annees.size() - Selection[i].size();
    }
    // With nothing or everything selected the kind no longer matters; mode 0 lets the next Ctrl
    // click be of any kind without clearing first.
    if (choisies == 0 || libres == 0) ModeSelection = 0;
    BtnPurger->setEnabled(choisies > 0);
    ListePurgeHistorique->Invalidate();
}

// Copies each class's present years; no cell is then left free, so Compter puts the mode back to
// 0.
void TFicheAffPurgeHistorique::SelectionnerTout() {
    for (size_t i = 0; i < Donnees.Classes.size(); ++i) Selection[i] = Donnees.Classes[i].Annees;
    Compter();
}

// Looks at the sets themselves, as mode 0 stands both for nothing and for everything.
bool TFicheAffPurgeHistorique::SelectionNonVide() const {
    return std::any_of(Selection.begin(), Selection.end(), [](const std::set<int32_t>& s) { return !s.empty(); });
}

void TFicheAffPurgeHistorique::BtnPurgerClick() {
    // Checked here as well as on the button because the delete command calls this method too.
    // Selecting asks for an administrator, purging for one in modification mode, so a selection
    // can exist that this line refuses to purge.
    if (!SelectionNonVide() || !AdministrationEcrans.EstAdministrateurEnModification()) return;
    bool brevet = false;
    std::vector<SelectionPurgeHistorique> selection;
    for (size_t i = 0; i < Donnees.Classes.size(); ++i) {
        if (Selection[i].empty()) continue;
        const ClassePurgeHistorique& c = Donnees.Classes[i];
        // One selected class with Quatrieme set is enough to switch the whole question to the
        // brevet wording, which comes before the wording chosen by mode.
        brevet = brevet || c.Quatrieme;
        // The request is copied out by class and identifier before the question is asked, so a
        // rebuild of the grid in the meantime resets Selection but not this list. The years come
        // out in ascending order from the set.
        selection.push_back({c.Classe, c.Ident, std::vector<int32_t>(Selection[i].begin(), Selection[i].end())});
    }
    const char* cle = brevet                ? "EcnAffPurgeHistoriqueConfirmerSuppressionAvecBrevet"
                      : ModeSelection == 2 ? "EcnAffPurgeHistoriqueConfirmerSuppressionClasse"
                      : ModeSelection == 3 ? "EcnAffPurgeHistoriqueConfirmerSuppressionAnnee"
                                           : "EcnAffPurgeHistoriqueConfirmerSuppressionCellule";
    // Any answer but yes leaves the data and the selection untouched.
    if (AfficherMessage(true, TraduireCle(cle), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    PatienterPendantProcedure(TraduireCle("EcnAffPurgeHistoriqueEffacementEnCours"), [&] { PurgerHistorique(selection); });
    // Purged classes or years may have gone from the data, so the grid is rebuilt and then resized
    // to its new counts.
    Construire();
    Disposer();
    BtnPurger->setEnabled(false);
}

// ---------------------------------------------------------------- entries

void OuvrirPurgeHistorique(QWidget* hote) { ecranPurgeHistorique.Afficher(hote); }
void FermerPurgeHistorique() { ecranPurgeHistorique.Retirer(); }
void ActualiserPurgeHistorique() {
    ecranPurgeHistorique.Actualiser();
}
void DimensionnerPurgeHistorique() { ecranPurgeHistorique.Redimensionner(); }

bool PurgeHistoriqueSelectionNonVide() { return AffichePurgeHistorique && FicheAffPurgeHistorique && FicheAffPurgeHistorique->SelectionNonVide(); }

void SelectionnerToutPurgeHistorique() {
    if (AffichePurgeHistorique && FicheAffPurgeHistorique && AdministrationEcrans.EstAdministrateur()) FicheAffPurgeHistorique->SelectionnerTout();
}

void InitialiserPurgeHistorique() {
    OperationsSousVueHistorique o;
    o.Ouvrir = [](QWidget* hote, uint32_t) { OuvrirPurgeHistorique(hote); };
    o.Fermer = FermerPurgeHistorique;
    o.Actualiser = ActualiserPurgeHistorique;
    o.Dimensionner = DimensionnerPurgeHistorique;
    // Makes the history page open, close, refresh and size this screen through the operations
    // filled in above.
    InscrireSousVueHistorique(kSousVueHistoriquePurge, std::move(o));
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterRepondeur("CmdToutSelectionner",
                       {"PurgeHistorique",
                        [] { return AffichePurgeHistorique && FicheAffPurgeHistorique && AdministrationEcrans.EstAdministrateur() &&
                                    !FicheAffPurgeHistorique->Donnees.Classes.empty(); },
                        [](int32_t) { SelectionnerToutPurgeHistorique(); }});
    // Leads to the same method as the button, so the keyboard or menu route asks the same
    // confirmation.
    r.AjouterRepondeur("CmdSupprimerSelection",
                       {"PurgeHistorique", [] { return PurgeHistoriqueSelectionNonVide() && AdministrationEcrans.EstAdministrateurEnModification(); },
                        [](int32_t) {
                            if (FicheAffPurgeHistorique) FicheAffPurgeHistorique->BtnPurgerClick();
                        }});
}

// The screen is taken down first, then empty operations replace those registered at start-up.
void FinaliserPurgeHistorique() {
    ecranPurgeHistorique.Finaliser();
    InscrireSousVueHistorique(kSousVueHistoriquePurge, {});
}

} // namespace tvl
