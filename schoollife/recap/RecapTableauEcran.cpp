// The day table's screen: its form with the main list, the right-hand and bottom totals, the corner
// and the two scroll bars; its columns, cells and title rows; its layout by width class; and its
// docking as view 3 of the recaps host.
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclListe.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapTableauAbsRet.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "schoollife/recap/RecapTableau.h"
#include "dialogs/EtatVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

using namespace vcl;

namespace {

// Width in pixels of the black rule drawn down the left edge of a day that opens a week.
constexpr int kLigneEpaisseRecapTableau = 2;
constexpr uint32_t kFormatCentreRecapTableau = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// Widths in pixels: the pupil column, the class column, one of the four total columns, and the
// bounds between which Disposer keeps a day column.
struct DispositionRecapTableau {
    int Eleve, Classe, Total, JourMin, JourMax;
};
// Disposer takes its row from here with the width class as a direct index, so there must be a row
// for every class that can come. The day bounds are even numbers on purpose: a width held to
// either bound still splits into two equal halves.
constexpr std::array<DispositionRecapTableau, 6> kDispositionsRecapTableau = {{
    {60, 60, 20, 24, 40}, {60, 50, 25, 24, 40}, {95, 75, 30, 26, 50},
    {120, 100, 33, 28, 60}, {140, 130, 36, 30, 70}, {170, 160, 40, 32, 80},
}};

// The pointer and the flag are both handed by address to the docking object below. The pointer
// alone does not tell that the view is shown; FicheRecapTableauAbsRet gives the form out only
// while the flag is set.
TFicheAffichageRecapTableauAbsRet* ficheRecapTableau = nullptr;
bool ancreRecapTableau = false;

TVyxPanel* PanneauRecapTableau(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// The lists have no scroll bars of their own, since the form's two bars move several of them
// together, and no selection. Hints are on for the column hints given when the columns are
// declared.
TVyxStringList* ListeRecapTableau(QWidget* parent, const char* nom, TAlign a) {
    TVyxStringList* l = vcl::Child<TVyxStringList>(parent, nom);
    l->SetAlign(a);
    l->SetScrollBars(TScrollStyle::ssNone);
    l->SetVyxOptions(SansSelection);
    l->SetBorderStyle(TBorderStyle::bsNone);
    l->ShowHint = true;
    l->ShowVyxHint = true;
    return l;
}

// Day column n of a list (its grid column), 0 for the pupil and class columns.
uint32_t ColonneJourRecapTableau(int col) { return col >= 2 ? uint32_t(col - 1) : 0; }
// Turns a grid row into a pupil row counted from 1. In a list with two fixed rows, grid row 2
// gives 1 and row 5 gives 4. Title rows are not meant to come here: row 0 would give -1, which
// wraps to a huge unsigned number.
uint32_t LigneDonneeRecapTableau(TVyxCustomList* liste, int row) { return uint32_t(row - liste->FixedRows() + 1); }

// A row the list shows only in part is left empty: its top strip alone would show a stray colour
// without its pupil; the vertical bar reaches the last row whole.
bool LignePartielleRecapTableau(TVyxCustomList* liste, const TRect& r, TColor fond) {
    // A row that ends exactly at the client height counts as whole. True tells the caller that the
    // cell has been blanked and that it must draw nothing more.
    if (r.Bottom <= liste->HauteurClient()) return false;
    // The ground is the caller's, so that the blank strip matches its list: white for the pupils,
    // the totals' colour on the right.
    liste->Canvas().Brush.Color = fond;
    liste->Canvas().FillRect(r);
    return true;
}

// The rectangle of a title cell with the cells merged with it.
TRect TitreFusionneRecapTableau(TVyxCustomList* liste, int col, int row, const TRect& r) {
    // The list must really be a TVyxStringList, as the cast is unchecked. The drawing callbacks
    // count columns from 0 while the two calls below count from 1, hence the col + 1. The name
    // looked up is the one under which FusionnerCellule recorded the merge.
    TRect t = r;
    auto* sl = static_cast<TVyxStringList*>(liste);
    sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
    return t;
}

// Call this after the cell's text: TexteRecapTableau fills its whole rectangle and would cover the
// rule, which lies inside the cell's left edge and not between two cells.
void LigneEpaisseRecapTableau(TCanvas& c, const TRect& r, uint32_t jour) {
    if (!EstDebutSemaineRecapTableau(jour)) return;
    c.Brush.Color = clBlack;
    c.FillRect(Rect(r.Left, r.Top, r.Left + kLigneEpaisseRecapTableau, r.Bottom));
}

// Fills the whole rectangle, then writes the text one pixel in from either side. It sets the
// brush, font style and colours it needs itself, so callers need not restore what a previous cell
// left on the canvas.
void TexteRecapTableau(TCanvas& c, TRect r, const std::string& texte, TColor fond, TColor couleur, bool gras, uint32_t format) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(gras ? fsBold : 0);
    c.Font.SetColor(couleur);
    // With a clear brush the text is drawn over the ground just filled, without a box of its own
    // behind it.
    c.Brush.Style = TBrushStyle::bsClear;
    TRect t = r;
    t.Left += 1;
    t.Right -= 1;
    c.DrawText(texte, t, format);
    // Back to solid, or the next FillRect on this canvas would paint nothing.
    c.Brush.Style = TBrushStyle::bsSolid;
}

// The two halves of a day cell of a pupil row.
void DessinerCaseRecapTableau(TVyxCustomList* liste, int col, int row, TRect& r) {
    TCanvas& c = liste->Canvas();
    const uint32_t jour = ColonneJourRecapTableau(col), ligne = LigneDonneeRecapTableau(liste, row);
    if (LignePartielleRecapTableau(liste, r, clWhite)) return;
    // An odd width gives its spare pixel to the afternoon: 25 splits into 12 and 13. Disposer
    // chooses even widths, so the halves normally match.
    const int milieu = r.Left + r.Width() / 2;
    for (uint8_t demi : {kMatinRecapTableau, kApresMidiRecapTableau}) {
        const TRect moitie = demi == kMatinRecapTableau ? Rect(r.Left, r.Top, milieu, r.Bottom) : Rect(milieu, r.Top, r.Right, r.Bottom);
        // The ground comes first because the text colour is derived from it, white on the dark
        // ones.
        const TColor fond = LireCouleurCaseRecapTableau(jour, ligne, demi);
        TexteRecapTableau(c, moitie, LireCodeCaseRecapTableau(jour, ligne, demi), fond, CouleurTexteCaseRecapTableau(fond), false,
                          kFormatCentreRecapTableau);
    }
    // Drawn last, over the morning half, whose fill has just covered the left edge.
    LigneEpaisseRecapTableau(c, r, jour);
}

// A day's totals in the bottom list: "#" for a count wider than its half.
void DessinerTotalJourRecapTableau(TVyxCustomList* liste, int col, TRect& r) {
    TCanvas& c = liste->Canvas();
    const uint32_t jour = ColonneJourRecapTableau(col);
    const int milieu = r.Left + r.Width() / 2;
    // Bold before measuring: TextWidth below uses the font in force, and the count is drawn in
    // bold. Measured in the regular style, a count could pass the test and still be cut.
    c.Font.SetStyle(fsBold);
    for (uint8_t demi : {kMatinRecapTableau, kApresMidiRecapTableau}) {
        const TRect moitie = demi == kMatinRecapTableau ? Rect(r.Left, r.Top, milieu, r.Bottom) : Rect(milieu, r.Top, r.Right, r.Bottom);
        std::string texte = std::to_string(LireTotalJourRecapTableau(jour, demi));
        // The 2 is the one-pixel margin that TexteRecapTableau keeps on either side. In a day 24
        // wide, a half has 12 pixels and the count may take 10. A "#" is shown rather than a
        // number cut short, which would read as another number.
        if (c.TextWidth(texte) > moitie.Width() - 2) texte = "#";
        TexteRecapTableau(c, moitie, texte, clWhite, clBlack, true, kFormatCentreRecapTableau);
    }
    LigneEpaisseRecapTableau(c, r, jour);
}

// The upper title row of a day column: the month across itself and the visible columns of its
// month before it, at its month's end or at the last column the list shows.
void DessinerMoisRecapTableau(TVyxCustomList* liste, int col, TRect& r) {
    TCanvas& c = liste->Canvas();
    // The cell is cleared even when no month is written from it. The column that does write the
    // month then paints across this one, so it has to be drawn after the columns to its left.
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    const uint32_t jour = ColonneJourRecapTableau(col);
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    // The last column shown must write its month even in mid-month, since the month's real end is
    // scrolled out of sight and would never be drawn.
    const bool derniereVisible = col >= infos.DerniereColVisible;
    if (!EstFinDeMoisRecapTableau(jour) && !derniereVisible) return;
    // Days scrolled off to the left must not be counted, or the title would stretch under the
    // fixed columns. A LeftCol of 2 gives day 1, one of 7 gives day 6.
    const uint32_t premiereVisible = ColonneJourRecapTableau(liste->LeftCol());
    const uint32_t avant = CompterColonnesMoisRecapTableau(jour, premiereVisible);
    TRect zone = r;
    // Walks back over the earlier columns of the month, adding each one's width and its separating
    // line. Three columns of 24 with a line of 1 move the left edge back by 75.
    for (uint32_t k = 1; k <= avant; ++k) zone.Left -= liste->LireLargeurCol(col - int(k)) + liste->ListLineWidth();
    const std::string texte = LireMoisColonneRecapTableau(jour);
    c.Font.SetStyle(fsBold);
    // When the text is too wide, a month that ends here is aligned right and keeps the end of its
    // name, while one cut by the list's edge is aligned left and keeps the beginning.
    const bool tient = c.TextWidth(texte) <= zone.Width() - 4;
    TexteRecapTableau(c, zone, texte, liste->FixedColor(), clBlack, true,
                      (tient || derniereVisible ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DessinerTitreJourRecapTableau(TVyxCustomList* liste, int col, int row, TRect& r) {
    // Row 0 is the month row and gets no week rule, which would cut through the month's name. Row
    // 1 holds the day itself.
    if (row == 0) {
        DessinerMoisRecapTableau(liste, col, r);
        return;
    }
    TCanvas& c = liste->Canvas();
    TexteRecapTableau(c, r, LireJourColonneRecapTableau(ColonneJourRecapTableau(col)), liste->FixedColor(), clBlack, false,
                      kFormatCentreRecapTableau);
    LigneEpaisseRecapTableau(c, r, ColonneJourRecapTableau(col));
}

// A bold title across both title rows (the column is merged with no other).
void DessinerTitreDeuxLignesRecapTableau(TVyxCustomList* liste, int col, int row, TRect& r, const char* cle) {
    TexteRecapTableau(liste->Canvas(), TitreFusionneRecapTableau(liste, col, row, r), TraduireCle(cle), liste->FixedColor(), clBlack,
                      true, kFormatCentreRecapTableau);
}

// A pupil-row text of the main list, left-aligned.
void DessinerTexteLigneRecapTableau(TVyxCustomList* liste, TRect& r, const std::string& texte) {
    if (LignePartielleRecapTableau(liste, r, clWhite)) return;
    TexteRecapTableau(liste->Canvas(), r, texte, clWhite, clBlack, false, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Built once at start-up by a lambda called on the spot; the hooks stored in it run later, as the
// view is docked, shown and withdrawn. What SurPoser sets up, SurRetirer and SurRendre undo, so a
// change to one calls for a look at the others.
TEcranAncre<TFicheAffichageRecapTableauAbsRet> ecranRecapTableau = [] {
    using F = TFicheAffichageRecapTableauAbsRet;
    TEcranAncre<F> e(&ficheRecapTableau, &ancreRecapTableau);
    e.Panneaux = {&F::PanelAffichageRecapTableauAbsRet};
    e.Masquer = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageRecapTableauAbsRet->SetAlign(TAlign::alClient);
        DefinirVueStatAbsenceRetard(kVueRecapTableau);
        // Without the host's form, its title, its buttons and the criteria panel are left alone,
        // but the context below is still made active.
        if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) {
            hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffRecapTableauAbsRetTitre"));
            static_cast<QWidget*>(hote->PanelBoutonLigneColonne)->hide();
            static_cast<QWidget*>(hote->PanelChoixComptabilisationStatistiques)->hide();
            AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        }
        // The sets start empty; the refresh that follows fills them from the criteria by way of
        // PreparerRecapTableauAbsRet.
        LibererEnsemblesRecapTableau();
        RecapTableauAbsRetActif = &RecapTableauAbsRet;
    };
    // The docked flag must already be set at this point, because the refresh returns at once when
    // FicheRecapTableauAbsRet gives null.
    e.SurAfficher = [](F&, QWidget*, int32_t) { ActualiserRecapTableauAbsRet(); };
    // The panel is hidden before the tables go, so that no list is on screen while its rows are
    // being freed.
    e.SurRetirer = [](F& f) {
        static_cast<QWidget*>(f.PanelAffichageRecapTableauAbsRet)->hide();
        LibererTablesRecapTableau();
        RecapTableauAbsRetActif = nullptr;
        LibererEnsemblesRecapTableau();
        RetirerCriteresSelectionAbsRet();
    };
    // Gives back the view number that SurPoser set, leaving the host with no current view.
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageRecapTableauAbsRet::TFicheAffichageRecapTableauAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageRecapTableauAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapTableauAbsRet = PanneauRecapTableau(this, "PanelAffichageRecapTableauAbsRet", TAlign::alClient);
    // The two names follow the sums and not the place: PanelTotauxVert is the bottom strip, with
    // the day totals and the horizontal bar, and PanelTotauxHrz is the right-hand one, with the
    // pupils' totals and the vertical bar.
    PanelTotauxVert = PanneauRecapTableau(PanelAffichageRecapTableauAbsRet, "PanelTotauxVert", TAlign::alBottom);
    PanelTotauxHrz = PanneauRecapTableau(PanelAffichageRecapTableauAbsRet, "PanelTotauxHrz", TAlign::alRight);
    PanelAffichageTableau = PanneauRecapTableau(PanelAffichageRecapTableauAbsRet, "PanelAffichageTableau", TAlign::alClient);

    ListeRecapTableauAbsRet = ListeRecapTableau(PanelAffichageTableau, "ListeRecapTableauAbsRet", TAlign::alClient);
    // Two title rows, month over day, and two columns that stay put, pupil and class. Much of the
    // arithmetic relies on these counts: ColonneJourRecapTableau takes column 2 as the first day.
    ListeRecapTableauAbsRet->SetFixedRows(2);
    ListeRecapTableauAbsRet->SetFixedCols(2);

    ScrollBarVert = vcl::Child<TScrollBar>(PanelTotauxHrz, "ScrollBarVert");
    ScrollBarVert->setOrientation(Qt::Vertical);
    ScrollBarVert->SetAlign(TAlign::alRight);
    ScrollBarVert->SetWidth(17);
    ListeRecapTableauTotalHrz = ListeRecapTableau(PanelTotauxHrz, "ListeRecapTableauTotalHrz", TAlign::alClient);
    ListeRecapTableauTotalHrz->SetColor(clWhite);
    // The same number of fixed rows as the main list, so that one grid row stands for the same
    // pupil in both and one scroll position serves both.
    ListeRecapTableauTotalHrz->SetFixedRows(2);
    ListeRecapTableauTotalHrz->SetFixedCols(0);

    ScrollBarHrz = vcl::Child<TScrollBar>(PanelTotauxVert, "ScrollBarHrz");
    ScrollBarHrz->setOrientation(Qt::Horizontal);
    ScrollBarHrz->SetAlign(TAlign::alBottom);
    ScrollBarHrz->SetHeight(17);
    ListeRecapTableauTotalHrzVert = ListeRecapTableau(PanelTotauxVert, "ListeRecapTableauTotalHrzVert", TAlign::alRight);
    ListeRecapTableauTotalHrzVert->SetFixedRows(0);
    ListeRecapTableauTotalHrzVert->SetFixedCols(0);
    ListeRecapTableauTotalVert = ListeRecapTableau(PanelTotauxVert, "ListeRecapTableauTotalVert", TAlign::alClient);
    ListeRecapTableauTotalVert->SetFixedRows(0);
    // Two fixed columns as in the main list, which keeps every day total under its day when both
    // are scrolled to the same column.
    ListeRecapTableauTotalVert->SetFixedCols(2);

    // The main list and the right-hand totals show the pupil rows in their index.
    for (TVyxStringList* l : {ListeRecapTableauAbsRet, ListeRecapTableauTotalHrz}) {
        // Neither callback keeps a cursor: each turns the grid row into a pupil row and answers
        // whether the table still has it. They follow a rebuilt table without being set again.
        l->SurAccederAuPremier = [l](TObject*, TListCoord c) { return LigneRecapTableau(LigneDonneeRecapTableau(l, c.Y)) != nullptr; };
        l->SurAvancer = [l](TObject*, TListCoord c) { return LigneRecapTableau(LigneDonneeRecapTableau(l, c.Y)) != nullptr; };
    }

    // Static, so that the title lambdas can read these arrays without capturing them, long after
    // the constructor has returned.
    static const char* const titresBas[] = {"TvlAffRecapTableauAbsRetMat", "TvlAffRecapTableauAbsRetSoir"};
    static const char* const titresHaut[] = {"TvlAffRecapTableauAbsRetAbsences", "TvlAffRecapTableauAbsRetRetards"};
    // k follows the count numbers of LireCompteLigneRecapTableau: k / 2 picks absences or
    // lateness, k % 2 morning or afternoon. So k = 2 is late mornings, titled by titresHaut[1]
    // over titresBas[0].
    for (int k = 0; k < 4; ++k) {
        const std::string nom = std::to_string(k + 1);
        ListeRecapTableauTotalHrz->AjouterColonne(
            nom, 30,
            [k](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                const bool haut = row == 0;
                // k can stand for the grid column here, as the four columns are declared in order
                // and the list has no fixed one before them.
                TexteRecapTableau(liste->Canvas(), TitreFusionneRecapTableau(liste, k, row, r),
                                  TraduireCle(haut ? titresHaut[k / 2] : titresBas[k % 2]), liste->FixedColor(), clBlack, haut,
                                  kFormatCentreRecapTableau);
            },
            nullptr,
            [k](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                if (LignePartielleRecapTableau(liste, r, kFondTotalRecap)) return;
                TexteRecapTableau(liste->Canvas(), r, LireCompteLigneRecapTableau(LigneDonneeRecapTableau(liste, row), k), kFondTotalRecap, clBlack, false,
                                  kFormatCentreRecapTableau);
            },
            TEditionColonne(), TraduireCle(k < 2 ? "EcnAffRecapTableauAbsRetNbAbsences" : "EcnAffRecapTableauAbsRetNbRetards"));
        // Absences over columns 1 and 2, lateness over 3 and 4; each lower title alone.
        ListeRecapTableauTotalHrz->FusionnerCellule(nom, 1 + k / 2, 0);
        // Cells of a row that share a number are merged. Over the four columns the upper row gets
        // 1, 1, 2, 2 and the lower one 3, 4, 5, 6, so nothing merges there.
        ListeRecapTableauTotalHrz->FusionnerCellule(nom, 3 + k, 1);
        // The corner has the same four names as the list above it, which lets Disposer set both
        // widths in one loop.
        ListeRecapTableauTotalHrzVert->AjouterColonne(
            nom, 30, nullptr, nullptr,
            [k](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TexteRecapTableau(liste->Canvas(), r, LireTotalCompteRecapTableau(k), kFondTotalRecap, clBlack, true,
                                  kFormatCentreRecapTableau);
            },
            TEditionColonne(), "");
    }
    ListeRecapTableauTotalHrzVert->DefinirNombreLignes(1, 0, 0);

    // The wheel and the keys scroll the main list itself: the bars follow it, and move the totals.
    ListeRecapTableauAbsRet->OnTopLeftChanged = [this](TObject*) {
        // A bar counts from 0 and the grid from its fixed rows, so a top row of 2 is position 0.
        // This cannot loop: the bar's handler writes the same row back, and Qt sends valueChanged
        // only when the value differs.
        ScrollBarVert->setValue(ListeRecapTableauAbsRet->TopRow() - ListeRecapTableauAbsRet->FixedRows());
        ScrollBarHrz->setValue(ListeRecapTableauAbsRet->LeftCol() - ListeRecapTableauAbsRet->FixedCols());
    };
    QObject::connect(ScrollBarVert, &QScrollBar::valueChanged, this, [this](int) { ScrollBarVertChange(); });
    QObject::connect(ScrollBarHrz, &QScrollBar::valueChanged, this, [this](int) { ScrollBarHrzChange(); });
}

TFicheAffichageRecapTableauAbsRet::~TFicheAffichageRecapTableauAbsRet() = default;

// Call it after the rows are rebuilt, since the number of days and their hints come from them, and
// before Disposer, which sets widths by column name. Both lists are emptied first and must receive
// the same names in the same order to stay aligned.
void TFicheAffichageRecapTableauAbsRet::DeclarerColonnes() {
    TVyxStringList* liste = ListeRecapTableauAbsRet;
    TVyxStringList* bas = ListeRecapTableauTotalVert;
    liste->SupprimerColonnes();
    bas->SupprimerColonnes();
    liste->AjouterColonne(
        "1", 100,
        [](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) {
            DessinerTitreDeuxLignesRecapTableau(l, col, row, r, "TvlAffRecapTableauAbsRetEleves");
        },
        nullptr,
        [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
            DessinerTexteLigneRecapTableau(l, r, LireNomEleveLigneRecapTableau(LigneDonneeRecapTableau(l, row)));
        },
        TEditionColonne(), "");
    liste->AjouterColonne(
        "2", 100,
        [](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) {
            DessinerTitreDeuxLignesRecapTableau(l, col, row, r, "TvlAffRecapTableauAbsRetClasses");
        },
        nullptr,
        [](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
            DessinerTexteLigneRecapTableau(l, r, LireClassesLigneRecapTableau(LigneDonneeRecapTableau(l, row)));
        },
        TEditionColonne(), "");
    bas->AjouterColonne(
        "1", 30, nullptr, nullptr,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TexteRecapTableau(l->Canvas(), r, LireTotalElevesRecapTableau(), clWhite, clBlack, true, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        },
        TEditionColonne(), "");
    bas->AjouterColonne(
        "2", 30, nullptr, nullptr,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TexteRecapTableau(l->Canvas(), r, LireTotalClassesRecapTableau(), clWhite, clBlack, true, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        },
        TEditionColonne(), "");
    // The drawing lambdas below capture nothing: they find their day from the grid column when
    // they draw. The names only serve for widths and merges.
    const uint32_t jours = NombreColonnesRecapTableau();
    for (uint32_t n = 1; n <= jours; ++n) {
        const std::string nom = std::to_string(n + 2);
        liste->AjouterColonne(
            nom, 30, [](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreJourRecapTableau(l, col, row, r); },
            nullptr, [](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerCaseRecapTableau(l, col, row, r); },
            TEditionColonne(), "");
        // Unlike the cell texts, the hint is read now and stored with the column, so it is as old
        // as the last declaration.
        bas->AjouterColonne(
            nom, 30, nullptr, nullptr, [](TVyxCustomList* l, int col, int, TRect& r, TListVyxDrawState) { DessinerTotalJourRecapTableau(l, col, r); },
            TEditionColonne(), LireHintJourRecapTableau(n));
        // The upper title's edge goes round the month, not through its text; day numbers alone.
        const double date = LireDateColonneRecapTableau(n);
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(date, a, m, j);
        // Year times 12 plus month gives each month its own number, even across a new year:
        // December 2023 is 24288 and January 2024 is 24289. Days of one month share it and merge.
        liste->FusionnerCellule(nom, a * 12 + m, 0);
        // The day's position differs in every column, so the lower title row merges nothing.
        liste->FusionnerCellule(nom, int(n), 1);
    }
    // A list keeps one column beyond its fixed ones: over a period without a school day the class
    // column is it, else the refresh stopped short here, the totals left at their first widths.
    liste->SetFixedCols(std::clamp(liste->ColCount() - 1, 0, 2));
    // With no day there are 2 columns and 1 is fixed; from one day on, 3 columns or more, and 2
    // are fixed.
    bas->SetFixedCols(std::clamp(bas->ColCount() - 1, 0, 2));
    bas->DefinirNombreLignes(1, 0, 0);
}

// Position 0 puts grid row 2, the first pupil, at the top. Both lists must move together, or the
// totals would stand beside the wrong pupils.
void TFicheAffichageRecapTableauAbsRet::ScrollBarVertChange() {
    const int premiere = ListeRecapTableauAbsRet->FixedRows() + ScrollBarVert->Position();
    ListeRecapTableauAbsRet->EcrirePremiereLigneVisible(premiere);
    ListeRecapTableauTotalHrz->EcrirePremiereLigneVisible(premiere);
    if (isVisible()) PanelTotauxHrz->setFocus();
}

void TFicheAffichageRecapTableauAbsRet::ScrollBarHrzChange() {
    const int premiere = ListeRecapTableauAbsRet->FixedCols() + ScrollBarHrz->Position();
    ListeRecapTableauAbsRet->EcrirePremiereColVisible(premiere);
    ListeRecapTableauTotalVert->EcrirePremiereColVisible(premiere);
    // The main list is repainted whole because its month titles depend on the first and last
    // columns in view. Shifting the pixels already drawn would leave month names cut or in the
    // wrong place.
    ListeRecapTableauAbsRet->Invalidate();
    if (isVisible()) PanelTotauxVert->setFocus();
}

// Sets every width, then the range of both bars, from the space at hand. It reads no absences, so
// it serves a mere resize, but columns and row counts must already be in place.
void TFicheAffichageRecapTableauAbsRet::Disposer() {
    AdapterTailleEcran(false);
    const DispositionListesRecap classes = LireDispositionListesRecap();
    const DispositionRecapTableau& d = kDispositionsRecapTableau[classes.Largeur];
    TVyxStringList* liste = ListeRecapTableauAbsRet;
    TVyxStringList* bas = ListeRecapTableauTotalVert;
    for (TVyxStringList* l : {liste, ListeRecapTableauTotalHrz, bas, ListeRecapTableauTotalHrzVert}) l->Font().SetSize(classes.Police);
    const int hauteurBas = classes.HauteurLigne;
    bas->SetDefaultRowHeight(hauteurBas);
    ListeRecapTableauTotalHrzVert->SetDefaultRowHeight(hauteurBas);
    const int hauteurLigne = liste->DefaultRowHeight();
    const int trait = liste->ListLineWidth();
    // Four total columns with their lines, the bar and a margin of 10. With totals of 20, a line
    // of 1 and a bar of 17, that makes 84 + 17 + 10 = 111.
    PanelTotauxHrz->SetWidth(4 * (d.Total + trait) + ScrollBarVert->Width() + 10);
    PanelTotauxVert->SetHeight(hauteurBas + 4 + ScrollBarHrz->Height());
    // Same width as the panel above, so that the corner's four sums fall under their columns.
    ListeRecapTableauTotalHrzVert->SetWidth(PanelTotauxHrz->Width());
    for (int k = 1; k <= 4; ++k) {
        ListeRecapTableauTotalHrz->EcrireLargeurColonneNommee(std::to_string(k), d.Total);
        ListeRecapTableauTotalHrzVert->EcrireLargeurColonneNommee(std::to_string(k), d.Total);
    }
    liste->EcrireLargeurColonneNommee("1", d.Eleve);
    liste->EcrireLargeurColonneNommee("2", d.Classe);
    bas->EcrireLargeurColonneNommee("1", d.Eleve);
    bas->EcrireLargeurColonneNommee("2", d.Classe);
    const int jours = int(NombreColonnesRecapTableau());
    // Stands when there is no day: the share below would divide by zero, and the count of visible
    // columns still needs a width.
    int largeurJour = d.JourMin;
    if (jours > 0) {
        const int reste = liste->LargeurClient() - d.Eleve - d.Classe - 2 * trait;
        int part = (reste + jours - 1) / jours - trait;
        if (part % 2) ++part;
        // Many days stop at the minimum and scroll; few days stop at the maximum and leave room at
        // the right.
        largeurJour = std::clamp(part, d.JourMin, d.JourMax);
    }
    for (int n = 1; n <= jours; ++n) {
        liste->EcrireLargeurColonneNommee(std::to_string(n + 2), largeurJour);
        bas->EcrireLargeurColonneNommee(std::to_string(n + 2), largeurJour);
    }
    // The bars: how many whole columns and rows fit, the rest to scroll. The day columns' room, not
    // the bar's own width, which also runs under the corner totals and would leave the last days
    // out of its reach.
    const int colonnesVisibles = std::max(1, (liste->LargeurClient() - d.Eleve - d.Classe - 2 * trait) / (largeurJour + trait));
    // Rounding up can leave the last day partly out. In the example above, 720 / 37 gives 19 whole
    // columns, so 1 of the 20 remains to scroll.
    const int maxHrz = std::max(0, jours - colonnesVisibles);
    const int lignes = int(NombreLignesRecapTableau());
    // The two title rows are taken off first. Two lines per row instead of one makes the count
    // lean low, which lengthens the scroll range rather than hiding the last pupil: 400 high with
    // rows of 18 and a line of 1 gives 362 / 20 = 18.
    const int lignesVisibles = std::max(1, (PanelAffichageTableau->Height() - 2 * (hauteurLigne + trait)) / (hauteurLigne + 2 * trait));
    const int maxVert = std::max(0, lignes - lignesVisibles);
    // The position is kept across a resize, but drawn back when the range has shrunk: at 5 with a
    // new maximum of 3, it becomes 3.
    ScrollBarHrz->SetParams(std::min(ScrollBarHrz->Position(), maxHrz), 0, maxHrz);
    ScrollBarHrz->setEnabled(maxHrz > 0);
    ScrollBarVert->SetParams(std::min(ScrollBarVert->Position(), maxVert), 0, maxVert);
    ScrollBarVert->setEnabled(maxVert > 0);
}

// ---------------------------------------------------------------- view routines

TFicheAffichageRecapTableauAbsRet* FicheRecapTableauAbsRet() { return ancreRecapTableau ? ficheRecapTableau : nullptr; }
bool RecapTableauAbsRetAffiche() { return ancreRecapTableau; }

void AfficherRecapTableauAbsRet(QWidget* hote) { ecranRecapTableau.Afficher(hote, 0); }
void RetirerRecapTableauAbsRet() { ecranRecapTableau.Retirer(); }

// Runs in a fixed order: criteria into the context, rows from the context, columns from the rows,
// then row counts, layout and repaint. Each step reads what the one before it left.
void ActualiserRecapTableauAbsRet() {
    TFicheAffichageRecapTableauAbsRet* f = FicheRecapTableauAbsRet();
    // A refresh asked for from within one would free the tables it is filling.
    static bool enCours = false;
    if (!f || enCours) return;
    enCours = true;
    // The destructor lowers the flag on every way out, an exception included; left raised, it
    // would block all later refreshes.
    struct Fin {
        ~Fin() { enCours = false; }
    } fin;
    PreparerRecapTableauAbsRet(VieScolaire.DateDebut, VieScolaire.DateFin, CriteresRecapitulatifs());
    AfficherSelectionsCriteresRecap(kVueRecapTableau);
    // The lambda needs no capture, as the build works on the global context prepared just above.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ConstruireRecapTableauAbsRet(); });
    f->DeclarerColonnes();
    const int lignes = int(NombreLignesRecapTableau());
    f->ListeRecapTableauAbsRet->DefinirNombreLignes(lignes, 0, 0);
    f->ListeRecapTableauTotalHrz->DefinirNombreLignes(lignes, 0, 0);
    // Both bars go back to the start, because Disposer keeps the position it finds and would open
    // the new table part-way down.
    f->ScrollBarVert->SetParams(0, 0, 0);
    f->ScrollBarHrz->SetParams(0, 0, 0);
    f->Disposer();
    f->ListeRecapTableauAbsRet->Invalidate();
    f->ListeRecapTableauTotalHrz->Invalidate();
    f->ListeRecapTableauTotalVert->Invalidate();
    f->ListeRecapTableauTotalHrzVert->Invalidate();
}

// A resize only lays out again; rows and columns stay as they are. Nothing happens while the view
// is not docked.
void DisposerRecapTableauAbsRet() {
    if (TFicheAffichageRecapTableauAbsRet* f = FicheRecapTableauAbsRet()) f->Disposer();
}

namespace {

// The names of the chosen reasons in use, in the selection's order; the reasonless absences' entry
// named as the pick lists name it.
template <class Motif>
std::vector<std::string> NomsMotifsRecapTableau(const LongSet& motifs, bool (*tenu)(uint32_t)) {
    std::vector<std::string> noms;
    // LongSet is read from 1 to Nombre inclusive.
    for (uint32_t k = 1; k <= motifs.Nombre; ++k) {
        const uint32_t m = motifs[k];
        if (!tenu(m)) continue;
        // Reason 0 has no record to read, so its name comes from the translations.
        if (m == 0) {
            noms.push_back(TraduireCle("EcnLstSelectionMotifNonConnu"));
        } else if (const std::optional<Motif> r = LireEnregistrement<Motif>(m)) {
            // A reason whose record cannot be read adds no name, so the list may be shorter than
            // the set.
            noms.push_back(r->Libelle.Texte());
        }
    }
    return noms;
}

// Prefers the caption now shown on the criteria form and falls back on the translated key when the
// form or the label is missing, so the printout has a legend either way.
std::string LibelleCriteresRecapTableau(const TFicheCriteresSelectionAbsRet* f, const char* nom, const char* cle) {
    const vcl::TLabel* l = f ? f->findChild<vcl::TLabel*>(nom) : nullptr;
    return l ? l->Caption() : TraduireCle(cle);
}

} // namespace

// Gathers the printout's contents through the same getters as the screen, so that both show the
// same cells and totals. Call it once the table has been built.
DemandeImpressionRecapTableau DemandeImpressionRecapTableauEcran() {
    DemandeImpressionRecapTableau d;
    const ContexteRecapTableauAbsRet& c = RecapTableauAbsRet;
    // The period shown in the pickers comes first; the school-life dates serve when that form does
    // not exist.
    const PeriodeDates periode = FichePeriodeAbsence ? FichePeriodeAbsence->PeriodePickers() : PeriodeDates{VieScolaire.DateDebut, VieScolaire.DateFin};
    d.DateDebut = periode.Debut;
    d.DateFin = periode.Fin;
    d.GenreStatut = c.GenreStatut;
    const TFicheCriteresSelectionAbsRet* f = FicheCriteresSelectionAbsRet();
    d.TexteStatut = f ? QStringToAnsi(f->ComboChoixStatut->currentText()) : TraduireCle("EcnCriteresSelectionAbsRetAucun");
    // Without the criteria form both colour captions stay empty, as they have no translated
    // fallback.
    if (f) {
        d.LibelleCouleurClaire = f->LabelCouleurClaire->Caption();
        d.LibelleCouleurFoncee = f->LabelCouleurFoncee->Caption();
    }
    static const char* const legende[4][2] = {{"EcnCriteresSelectionAbsRetLegendeAbsAvecMotif", "EcnCriteresSelectionAbsRetLegendeAbsAvecMotif2"},
                                              {"EcnCriteresSelectionAbsRetLegendeAbsSansMotif", "EcnCriteresSelectionAbsRetLegendeAbsSansMotif2"},
                                              {"EcnCriteresSelectionAbsRetLegendeRetard", "EcnCriteresSelectionAbsRetLegendeRetard2"},
                                              {"EcnCriteresSelectionAbsRetLegendeMultiple", "EcnCriteresSelectionAbsRetLegendeMultiple2"}};
    // Each legend entry takes two places, the letter and then its meaning, while the labels are
    // numbered from 1: i = 1 reads LabelLegendeLettre2 and LabelLegendeSens2 into places 2 and 3.
    for (size_t i = 0; i < 4; ++i) {
        d.Legende[2 * i] = LibelleCriteresRecapTableau(f, ("LabelLegendeLettre" + std::to_string(i + 1)).c_str(), legende[i][0]);
        d.Legende[2 * i + 1] = LibelleCriteresRecapTableau(f, ("LabelLegendeSens" + std::to_string(i + 1)).c_str(), legende[i][1]);
    }
    d.ClassesChoisies = ClassesNommeesChoisiesRecap(c.Classes);
    d.ClassesTotal = ClassesCompterNonHistoriques();
    d.MotifsAbsenceChoisis = CompterMotifsAbsenceUtilisesDe(c.MotifsAbsence);
    d.MotifsAbsenceTotal = CompterMotifsAbsenceUtilises();
    d.NomsMotifsAbsence = NomsMotifsRecapTableau<MotifAbsence>(c.MotifsAbsence, AbsencesAvecMotif);
    d.MotifsRetardChoisis = CompterMotifsRetardUtilisesDe(c.MotifsRetard);
    d.MotifsRetardTotal = CompterMotifsRetardUtilises();
    d.NomsMotifsRetard = NomsMotifsRecapTableau<MotifRetard>(c.MotifsRetard, RetardsAvecMotif);
    const uint32_t colonnes = NombreColonnesRecapTableau(), lignes = NombreLignesRecapTableau();
    d.Jours.reserve(colonnes);
    for (uint32_t n = 1; n <= colonnes; ++n) {
        JourImpRecapTableau j;
        j.Jour = LireJourColonneRecapTableau(n);
        j.Mois = LireMoisColonneRecapTableau(n);
        j.FinDeMois = EstFinDeMoisRecapTableau(n);
        // Counted from day 1, not from the first visible column as on screen, since the printout
        // must not depend on how far the list is scrolled.
        j.JoursDuMoisAvant = CompterColonnesMoisRecapTableau(n, 1);
        // The first day always counts as a break, even when the period begins in mid-week.
        j.RuptureAvant = n == 1 || EstDebutSemaineRecapTableau(n);
        d.Jours.push_back(std::move(j));
    }
    d.Eleves.reserve(lignes);
    for (uint32_t l = 1; l <= lignes; ++l) {
        EleveImpRecapTableau e;
        e.Nom = LireNomEleveLigneRecapTableau(l);
        e.Classes = LireClassesLigneRecapTableau(l);
        for (int k = 0; k < 4; ++k) e.Comptes[size_t(k)] = LireCompteLigneRecapTableau(l, k);
        // Sized before the loop, which writes by index: day n goes to place n - 1.
        e.Cases.resize(colonnes);
        for (uint32_t n = 1; n <= colonnes; ++n)
            for (uint8_t demi : {kMatinRecapTableau, kApresMidiRecapTableau}) {
                // The code is kept as a number and not as text; TextesCodes below gives the
                // wording.
                e.Cases[n - 1].Code[demi] = LireNumeroCodeCaseRecapTableau(n, l, demi);
                e.Cases[n - 1].Couleur[demi] = LireCouleurCaseRecapTableau(n, l, demi);
            }
        d.Eleves.push_back(std::move(e));
    }
    d.TotalEleves = LireTotalElevesRecapTableau();
    d.TotalClasses = LireTotalClassesRecapTableau();
    for (int k = 0; k < 4; ++k) d.TotalComptes[size_t(k)] = LireTotalCompteRecapTableau(k);
    // The order must follow the kCaseRecapTableau codes, 0 empty to 4 absence and lateness, as the
    // cells carry those numbers.
    d.TextesCodes = {"", TraduireCle("TvlAffRecapTableauAbsRetAvecMotif"), TraduireCle("TvlAffRecapTableauAbsRetSansMotif"),
                     TraduireCle("TvlAffRecapTableauAbsRetRetard"), TraduireCle("TvlAffRecapTableauAbsRetAbsEtRet")};
    return d;
}

// With requeteSeule the answer is merely whether there is a table to print, and nothing is opened.
// Otherwise the result is that of opening the print form.
bool LancerImpressionRecapTableauAbsRet(bool requeteSeule) {
    if (!FicheRecapTableauAbsRet()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpRecapTableauAbsRet>(DemandeImpressionRecapTableauEcran());
}

// Only registers the view: no form is made here, and the host calls these lambdas when it needs
// them. Must run before the host is asked for this view.
void InitialiserRecapTableau() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherRecapTableauAbsRet(hote); };
    v.Desactiver = [] { RetirerRecapTableauAbsRet(); };
    v.Actualiser = [](int32_t) { ActualiserRecapTableauAbsRet(); };
    v.Redimensionner = [] { DisposerRecapTableauAbsRet(); };
    InscrireVueStatAbsenceRetard(kVueRecapTableau, std::move(v));
}

// Withdraws the view first, so that its panel is hidden before the data goes. The withdrawal hook
// frees the same tables and sets, so both freeing routines must accept being called on what is
// already empty.
void FinaliserRecapTableau() {
    RetirerRecapTableauAbsRet();
    LibererTablesRecapTableau();
    LibererEnsemblesRecapTableau();
}

} // namespace tvl
