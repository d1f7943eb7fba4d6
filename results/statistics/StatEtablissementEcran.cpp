// The establishment statistics screen: its form, the three lists drawn from the current statistics,
// the level combo, the layout by the main window's size class, and the rubrics' visibility dialog.
#include "results/statistics/StatEtablissementEcran.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "results/statistics/OngletStatistiques.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

// Shows one set of statistics through three lists kept in step: a central grid, a strip of
// headcounts below it and a column of totals on its right, which alone scrolls vertically. A
// refresh always runs in the same order: compute into the data held by the form, declare the
// columns again from that data, then lay everything out. The painters of the grid and of the
// totals are not handed their row of statistics; they read the shared current row, which the
// lists' navigation callbacks move beforehand. The visibility dialog writes straight into the
// global flags, and the screen is recomputed once it closes.
TFicheAffStatEtablissement* FicheAffStatEtablissement = nullptr;
bool StatEtablissementAffichee = false;
// Index in the level combo, 0 being the whole establishment. It is held outside the form so that a
// form built later reopens on the same choice; the constructor brings it back into range if the
// levels have changed meanwhile.
int IndexNiveauStat = 1;
// Points to a dialog living on the stack of OuvrirVisibiliteRubriques, so it is non-null only
// while that dialog runs.
TFicheParamAffStatEtablissement* FicheParamAffStatEtablissement = nullptr;

namespace {

constexpr int kHauteurLigneSEE = 19;
constexpr vcl::TColor kFondTotauxSEE = 0xDFBFFF;
constexpr vcl::TColor kVertSEE = 0x008000;
// One width per size class, read at class - 1. The ten entries match the 1 to 10 range that
// ClasseTailleSEE guarantees, so a change to one must be carried to the other and to
// kLargeursColonneSEE.
constexpr int kLargeursRubriqueSEE[10] = {80, 80, 80, 80, 90, 100, 120, 120, 120, 120};
constexpr int kLargeurCategorieSEE = 225;
constexpr int kLargeursColonneSEE[10] = {75, 75, 75, 75, 80, 90, 100, 100, 100, 100};
// Rubrics whose single category takes a double row: establishment of origin, category, situation.
constexpr int kRubriquesDoublesSEE[3] = {8, 10, 11};

// Without a main window layout the smallest class is used. The clamp is what makes the unchecked
// reads at s - 1 in the width tables valid.
int ClasseTailleSEE() {
    const int s = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(s, 1, 10);
}

void FondSEE(TVyxCustomList* liste, const vcl::TRect& r, vcl::TColor fond) {
    auto& c = liste->Canvas();
    c.Brush.Color = fond;
    c.FillRect(r);
}

// Style and colour are set at each call, because the canvas keeps those of the previous text.
// DT_NOPREFIX makes an ampersand in a class or level name appear as such instead of underlining
// the next letter.
void TexteSEE(TVyxCustomList* liste, const vcl::TRect& r, const std::string& texte, bool gras, uint32_t format,
              vcl::TColor couleur = vcl::clBlack) {
    auto& c = liste->Canvas();
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetColor(couleur);
    DessinerTexteDansMarges(c, r, 2, 1, texte, format | vcl::DT_NOPREFIX);
}

constexpr uint32_t kLigneSEE = vcl::DT_SINGLELINE | vcl::DT_VCENTER;

// The count bold then the percentage in green, from 4 pixels when both fit, else centred.
void DeuxPartiesSEE(TVyxCustomList* liste, const vcl::TRect& r, const std::pair<std::string, std::string>& t) {
    // Each part is measured in the style it will be drawn in, since bold text is wider. In a cell
    // 75 pixels wide, parts of 30 and 35 need 69 with the margin and start at 4; parts of 30 and
    // 42 need 76, so they are centred and start at (75 - 72) / 2 = 1.
    auto& c = liste->Canvas();
    c.Font.SetStyle(vcl::fsBold);
    const int w1 = c.TextWidth(t.first);
    c.Font.SetStyle(0);
    const int w2 = t.second.empty() ? 0 : c.TextWidth(t.second);
    int x = r.Left + 4;
    if (w1 + w2 + 4 > r.Right - r.Left) x = r.Left + std::max(0, (r.Right - r.Left - w1 - w2) / 2);
    vcl::TRect a = r;
    // The text is drawn with a margin of 2, so the rectangle begins 2 pixels before the wanted
    // start. Both right edges are held to the cell's, which keeps a long count from spilling into
    // the next column.
    a.Left = x - 2;
    a.Right = std::min(r.Right, x + w1 + 4);
    TexteSEE(liste, a, t.first, true, kLigneSEE | vcl::DT_LEFT);
    if (!t.second.empty()) {
        a.Left = std::min(r.Right, x + w1 + 1);
        a.Right = r.Right;
        TexteSEE(liste, a, t.second, false, kLigneSEE | vcl::DT_LEFT, kVertSEE);
    }
}

// A black line two pixels wide along the bottom of the last category of a sub-rubric.
void TraitSEE(TVyxCustomList* liste, const vcl::TRect& r, const LigneStatEtablissement* l) {
    // To be called after the cell's background and text, as a later fill would cover the line.
    // Each column draws its own piece, and together the pieces form one line across the grid and
    // the totals.
    if (!l || !l->DerniereCategorie) return;
    auto& c = liste->Canvas();
    c.Brush.Color = vcl::clBlack;
    vcl::TRect b = r;
    b.Top = r.Bottom - 2;
    c.FillRect(b);
}

// Converts a list row into a row of statistics and, as a side effect, makes it the shared current
// row. With 2 title rows, list row 5 selects statistics row 3. A title row gives null and leaves
// the current row where it was; a row past the end gives null too.
const LigneStatEtablissement* LigneDuRangSEE(int row, int fixes) {
    return row >= fixes && StatAllerALaLigne(size_t(row - fixes)) ? StatLigneCourante() : nullptr;
}

// The screen's life cycle, handed to the generic anchored screen: it computes on display and on
// each refresh, lays out again on resize, and drops the data on withdrawal.
TEcranAncre<TFicheAffStatEtablissement> ecranStatEtablissement = [] {
    using F = TFicheAffStatEtablissement;
    TEcranAncre<F> e(&FicheAffStatEtablissement, &StatEtablissementAffichee);
    e.Panneaux = {&F::PanelAffichageStatEtablissement};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    // the pupils, their classes, guardians, options, families and establishments
    e.TablesSuivies = {".ELE", ".RCE", ".CLA", ".NIV", ".ETA", ".RFA"};
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageStatEtablissement->SetAlign(vcl::TAlign::alClient);
        DeselectionnerVueRessource();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { ActualiserStatEtablissement(); };
    e.SurRetirer = [](F& f) {
        // The shared pointer is cleared only if it still designates this form's data, then the
        // data is emptied. The next display therefore has to compute again, which SurAfficher
        // does.
        if (StatEtablissementCourante == &f.Donnees) StatEtablissementCourante = nullptr;
        f.Donnees = DonneesStatEtablissement{};
    };
    e.SurRedimensionner = [](F&, QWidget*) { RetaillerStatEtablissement(); };
    e.SurActualiser = [](F&, int32_t) { ActualiserStatEtablissement(); };
    return e;
}();

// A column title: its name on the first row, "Nb" and the green "%" centred together on the second.
void TitreNbPourcentSEE(TVyxCustomList* liste, vcl::TRect& r, int row, const std::string& nom) {
    // Painter shared by the class or level columns and the totals column; any title row other than
    // the first gets the "Nb %" pair.
    FondSEE(liste, r, liste->FixedColor());
    if (row == 0) {
        TexteSEE(liste, r, nom, true, kLigneSEE | vcl::DT_CENTER);
        return;
    }
    auto& c = liste->Canvas();
    // The trailing space belongs to the measured text, so the gap before the percent sign is
    // already counted in w1 and in the centring.
    const std::string nb = TraduireCle("EcnAffStatEtablissementNb") + " ";
    const std::string pc = TraduireCle("EcnAffStatEtablissementPourcent");
    c.Font.SetStyle(vcl::fsBold);
    const int w1 = c.TextWidth(nb), w2 = c.TextWidth(pc);
    vcl::TRect a = r;
    a.Left = r.Left + std::max(0, (r.Right - r.Left - w1 - w2) / 2) - 2;
    TexteSEE(liste, a, nb, true, kLigneSEE | vcl::DT_LEFT);
    a.Left += w1;
    TexteSEE(liste, a, pc, true, kLigneSEE | vcl::DT_LEFT, kVertSEE);
}

} // namespace

// Counts of up to three digits are padded in front with two spaces for each digit short of four,
// so that they line up roughly in a proportional font: 7 gets six spaces, 12 four, 350 two, and
// 1200 none.
std::pair<std::string, std::string> TexteCelluleStatEtablissement(int32_t nombre, double pourcentage, bool total) {
    std::string n = std::to_string(nombre);
    const size_t chiffres = n.size();
    if (chiffres <= 3) n.insert(0, std::string(size_t(8 - 2 * chiffres), ' '));
    // A zero count carries no percentage; the empty second part tells DeuxPartiesSEE to measure
    // and draw the count alone.
    if (nombre == 0) return {n, ""};
    return {n, " (" + (total ? TextePourcentageTotalStat(pourcentage) : TextePourcentageColonneStat(pourcentage)) + ")"};
}

TFicheAffStatEtablissement::TFicheAffStatEtablissement(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffStatEtablissement");
    PanelAffichageStatEtablissement = vcl::Child<TVyxPanel>(this, "PanelAffichageStatEtablissement");
    PanelAffichageStatEtablissement->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageStatEtablissement->SetColor(vcl::clWhite);
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichageStatEtablissement, "PanelTitre");
    PanelTitre->SetBounds(0, 0, 800, 30);
    PanelTitre->SetAlign(vcl::TAlign::alTop);
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelTitreEtNiveau = vcl::Child<TVyxPanel>(PanelTitre, "PanelTitreEtNiveau");
    PanelTitreEtNiveau->SetBounds(0, 0, 480, 30);
    PanelTitreEtNiveau->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEtNiveau->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitreEtNiveau->SetCaption("  " + TraduireCle("EcnAffStatEtablissementTitre"));
    PanelTitreEtNiveau->Font().SetStyle(vcl::fsBold);
    PanelTitreEtNiveau->Font().SetColor(vcl::clWhite);
    PanelTitreEtNiveau->SetColor(PanelTitre->Color());
    CBNiveau = vcl::Child<QComboBox>(PanelTitreEtNiveau, "CBNiveau");
    CBNiveau->setGeometry(280, 4, 175, 22);
    CBNiveau->setMaxVisibleItems(16);
    QFont gras = CBNiveau->font();
    gras.setBold(true);
    CBNiveau->setFont(gras);
    PanelBouton = vcl::Child<TVyxPanel>(PanelTitre, "PanelBouton");
    PanelBouton->SetBounds(500, 2, 220, 26);
    PanelBouton->SetBevelOuter(TBevelCut::bvNone);
    PanelBouton->SetColor(PanelTitre->Color());
    PanelBouton->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelBouton->SetCaption(TraduireCle("EcnAffStatEtablissementVisibiliteRubriques"));
    PanelBouton->Font().SetColor(vcl::clWhite);
    BoutonParametres = vcl::Child<TVyxSpeedButton>(PanelBouton, "BoutonParametres");
    BoutonParametres->SetCaption("...");
    BoutonParametres->SetBounds(190, 1, 24, 22);

    PanelAffichage = vcl::Child<TVyxPanel>(PanelAffichageStatEtablissement, "PanelAffichage");
    PanelAffichage->SetBounds(0, 30, 800, 500);
    PanelAffichage->SetAlign(vcl::TAlign::alClient);
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichage->SetColor(vcl::clWhite);
    PanelListes = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListes");
    PanelListes->SetBounds(0, 0, 600, 500);
    PanelListes->SetAlign(vcl::TAlign::alLeft);
    PanelListes->SetBevelOuter(TBevelCut::bvNone);
    PanelListes1 = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListes1");
    PanelListes1->SetBounds(600, 0, 80, 500);
    PanelListes1->SetAlign(vcl::TAlign::alLeft);
    PanelListes1->SetBevelOuter(TBevelCut::bvNone);
    ListeStat = vcl::Child<TVyxStringList>(PanelListes, "ListeStat");
    ListeTotalClasse = vcl::Child<TVyxStringList>(PanelListes, "ListeTotalClasse");
    ListeTotal = vcl::Child<TVyxStringList>(PanelListes1, "ListeTotal");
    ListeTotal->Tag = 1;
    for (TVyxStringList* l : {ListeStat, ListeTotalClasse, ListeTotal}) l->SetDefaultRowHeight(kHauteurLigneSEE);
    // The grid has no scroll bar of its own: the headcount list moves it sideways and the totals
    // list moves it up and down, through the OnTopLeftChanged handlers below.
    ListeStat->SetScrollBars(TScrollStyle::ssNone);
    ListeStat->SetVyxOptions(SansSelection);
    for (TVyxStringList* l : {ListeStat, ListeTotal}) l->SetOptions(l->Options() & ~goFixedVertLine);
    ListeTotalClasse->SetScrollBars(TScrollStyle::ssHorizontal);
    ListeTotalClasse->SetVyxOptions(SansSelection);
    ListeTotal->SetScrollBars(TScrollStyle::ssVertical);
    ListeTotal->SetVyxOptions(SansSelection);
    ListeTotal->SetColor(kFondTotauxSEE);
    // Only the two lists that show rows of statistics walk the shared cursor. Since both use the
    // same one, each can save and restore the position around its own walk. The headcount list
    // reads the columns directly and needs none of this.
    for (TVyxStringList* l : {ListeStat, ListeTotal}) {
        // The number of title rows is read at call time through l, because DeclarerColonnes
        // changes it after this handler is installed.
        l->SurAccederAuPremier = [l](vcl::TObject*, TListCoord c) { return LigneDuRangSEE(c.Y, l->FixedRows()) != nullptr; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) {
            DonneesStatEtablissement* d = StatEtablissementCourante;
            return d && StatAllerALaLigne(d->Courante + 1);
        };
        l->SurSauverPointeurs = [](vcl::TObject*) { StatSauverPosition(); };
        l->SurRestaurerPointeurs = [](vcl::TObject*) { StatRestaurerPosition(); };
    }
    // The link goes one way, from the totals to the grid, so the two lists cannot set each other
    // off in a loop. It holds only while both have the same row count, title rows and row heights.
    ListeTotal->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeStat->EcrirePremiereLigneVisible(ListeTotal->TopRow());
        ListeStat->Invalidate();
    };
    ListeTotalClasse->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeStat->EcrirePremiereColVisible(ListeTotalClasse->LeftCol());
        ListeStat->Invalidate();
    };

    Donnees = DonneesStatEtablissement();
    // The form owns the data and the shared readers only borrow it, which is why both the
    // withdrawal handler and the destructor take the pointer back.
    StatEtablissementCourante = &Donnees;
    // entry 0 the whole establishment, then the levels in display order, the default level left out
    CBNiveau->addItem(vcl::AnsiToQString(TraduireCle("EcnAffStatEtablissementToutLetab")));
    // Niveaux runs parallel to the combo: element i is the level record of entry i, and 0 stands
    // for the whole establishment. An entry added to one must be added to the other, or Demande
    // would ask for the wrong level.
    Niveaux.push_back(0);
    const uint32_t defaut = NumeroALaPosition(UniteNiveaux(), 1, 1);
    for (uint32_t position = 1;; ++position) {
        const uint32_t niveau = NumeroALaPosition(UniteNiveaux(), position, 2);
        // The walk has no known length; the first position that gives no record number ends it. A
        // number whose record cannot be read is merely skipped, without ending the list.
        if (!niveau) break;
        const std::optional<Niveau> r = LireEnregistrement<Niveau>(niveau);
        if (niveau == defaut || !r) continue;
        Niveaux.push_back(niveau);
        CBNiveau->addItem(vcl::AnsiToQString(r->Nom.Texte()));
    }
    // An index left over from a longer list falls back to the first level: a remembered 5 with 4
    // entries becomes 1. If the whole establishment is the only entry, it becomes 0.
    if (IndexNiveauStat < 0 || IndexNiveauStat >= CBNiveau->count()) IndexNiveauStat = CBNiveau->count() > 1 ? 1 : 0;
    CBNiveau->setCurrentIndex(IndexNiveauStat);
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex above starts
    // no computation.
    QObject::connect(CBNiveau, qOverload<int>(&QComboBox::activated), this, [this](int i) { CBNiveauChange(i); });
    BoutonParametres->OnClick = [](vcl::TObject*) { OuvrirVisibiliteRubriques(); };
    // RetaillerStatEtablissement itself changes the width of this panel, so this handler can call
    // it back while it is running; its enCours flag stops that recursion.
    PanelListes->OnPostResize = [](vcl::TObject*) { RetaillerStatEtablissement(); };
    PanelAffichageStatEtablissement->hide();
}

TFicheAffStatEtablissement::~TFicheAffStatEtablissement() {
    // Each global is cleared only if it still designates this form, so that destroying an old form
    // cannot detach a newer one.
    if (StatEtablissementCourante == &Donnees) StatEtablissementCourante = nullptr;
    if (FicheAffStatEtablissement == this) FicheAffStatEtablissement = nullptr;
}

// Entry 0, no selection (-1 in Qt) and an index beyond Niveaux all ask for the whole
// establishment, by level. With Niveaux holding 0, 7 and 9, index 2 asks for the classes of level
// record 9.
DemandeStatEtablissement TFicheAffStatEtablissement::Demande() const {
    DemandeStatEtablissement q;
    const int i = CBNiveau->currentIndex();
    q.ParNiveau = i <= 0 || size_t(i) >= Niveaux.size();
    q.Niveau = q.ParNiveau ? 0 : Niveaux[size_t(i)];
    return q;
}

// The choice is remembered before the refresh, so it outlives the form.
void TFicheAffStatEtablissement::CBNiveauChange(int index) {
    IndexNiveauStat = std::max(0, index);
    ActualiserStatEtablissement();
}

// Rebuilds the columns of the three lists from Donnees, to be called after each computation
// because the number of columns follows the data. The names given here ("0", "01", then "1a", "2a"
// and so on) are the keys by which RetaillerStatEtablissement sets the widths.
void TFicheAffStatEtablissement::DeclarerColonnes() {
    const size_t colonnes = Donnees.Colonnes.size();
    for (TVyxStringList* l : {ListeStat, ListeTotalClasse, ListeTotal}) l->SupprimerColonnes();
    const int lignes = int(Donnees.Lignes.size());
    // There are two title rows as soon as the statistics have two rows, and fewer below that. Code
    // that turns a list row into a statistics row must therefore subtract FixedRows(), not a
    // constant 2.
    const int fixes = std::min(2, lignes);
    // the corner: a black diagonal over the first two columns, "Classes" above it, "Rubriques" below
    auto coin = [](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
        FondSEE(liste, r, liste->FixedColor());
        if (col != 1) return;
        // The second column widens its rectangle over the first, plus one pixel for the grid line,
        // to draw a diagonal spanning both: with a first column of 80, the left edge moves back by
        // 81. The first column only fills its background and must be painted earlier, or it would
        // cover the drawing.
        r.Left -= liste->LireLargeurCol(0) + 1;
        DessinerCoinDiagonal(liste->Canvas(), r, row, TraduireCle("EcnAffStatEtablissementCoinClasses"),
                             TraduireCle("EcnAffStatEtablissementCoinRubriques"));
    };
    ListeStat->AjouterColonne(
        "0", 50, coin, nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            FondSEE(liste, r, liste->FixedColor());
            const LigneStatEtablissement* l = StatLigneCourante();
            if (!l) return;
            // the rubric's title centred over its sub-rubric's rows, written by its middle row
            const int i = row - liste->FixedRows();
            // Searches both ways for the neighbouring rows of the same rubric and sub-rubric. This
            // relies on Lignes being sorted, which keeps the rows of a sub-rubric next to each
            // other.
            int premier = i, dernier = i;
            auto meme = [&](int j) {
                const LigneStatEtablissement& m = Donnees.Lignes[size_t(j)];
                return m.Rubrique == l->Rubrique && m.SousRubrique == l->SousRubrique;
            };
            while (premier > 0 && meme(premier - 1)) --premier;
            while (dernier + 1 < int(Donnees.Lignes.size()) && meme(dernier + 1)) ++dernier;
            // With rows 4 to 7 the title goes on row 5, since 4 + 3 / 2 is 5; a single row is its
            // own middle. The other rows only show the background and, on the last one, the
            // closing line.
            if (i != premier + (dernier - premier) / 2) {
                TraitSEE(liste, r, l);
                return;
            }
            std::string texte;
            StatLibelleRubrique(texte);
            vcl::TRect tout = r;
            auto& c = liste->Canvas();
            c.Font.SetStyle(vcl::fsBold);
            // Usable width once the margins of 2 on either side are removed, kept at 1 or more
            // because it is the divisor just below.
            const int largeur = std::max(1, tout.Right - tout.Left - 4);
            // The number of text lines is estimated by a division rounded up: a title of 150
            // pixels in a usable width of 76 gives (150 + 75) / 76 = 2. Word wrapping may need
            // more, as it does not fill each line.
            const int lignesTexte = std::max(1, (c.TextWidth(texte) + largeur - 1) / largeur);
            if (premier == dernier && lignesTexte * c.TextHeight("Xg") > tout.Bottom - tout.Top) {
                // a rubric of one row whose title wraps would lose its lower half: one line, shortened
                TexteSEE(liste, tout, texte, true, kLigneSEE | vcl::DT_CENTER | vcl::DT_END_ELLIPSIS);
                TraitSEE(liste, r, l);
                return;
            }
            tout.Top += std::max(0, (tout.Bottom - tout.Top - lignesTexte * c.TextHeight("Xg")) / 2);
            TexteSEE(liste, tout, texte, true, vcl::DT_CENTER | vcl::DT_WORDBREAK);
            TraitSEE(liste, r, l);
        },
        nullptr, "");
    ListeStat->AjouterColonne(
        "01", 100, coin, nullptr,
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            FondSEE(liste, r, liste->FixedColor());
            const LigneStatEtablissement* l = StatLigneCourante();
            if (!l) return;
            std::string texte;
            StatLibelleCategorie(texte);
            TexteSEE(liste, r, " " + texte, true, kLigneSEE | vcl::DT_LEFT);
            TraitSEE(liste, r, l);
        },
        nullptr, "");
    for (size_t k = 0; k < colonnes; ++k) {
        // The title painter keeps its own copy of the name, while the cell painter keeps only the
        // index k and reads the current row when it draws.
        const std::string nom = Donnees.Colonnes[k].Nom;
        ListeStat->AjouterColonne(
            std::to_string(k + 1) + "a", 60,
            [nom](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                TitreNbPourcentSEE(liste, r, row, nom);
            },
            nullptr,
            [this, k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                FondSEE(liste, r, vcl::clWhite);
                const LigneStatEtablissement* l = StatLigneCourante();
                // Guards against a row with fewer counts than there are declared columns; the cell
                // then stays blank.
                if (!l || k >= l->Comptes.size()) return;
                DeuxPartiesSEE(liste, r, TexteCelluleStatEtablissement(l->Comptes[k], PourcentageColonneStat(Donnees, *l, k), false));
                TraitSEE(liste, r, l);
            },
            nullptr, "");
    }
    // The two extra rows are for the titles. The totals list must get the same row count and the
    // same fixed rows, since its top row is copied as it stands into the grid.
    ListeStat->SetRowCount(lignes + 2);
    ListeStat->SetFixedRows(fixes);
    ListeStat->SetFixedCols(colonnes ? 2 : 0);

    // the column headcounts
    auto titreTotal = [](TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
        FondSEE(liste, r, kFondTotauxSEE);
        if (col != 1) return;
        vcl::TRect deux = r;
        deux.Left -= liste->LireLargeurCol(0) + 1;
        TexteSEE(liste, deux, "   " + TraduireCle("EcnAffStatEtablissementTotalClasse"), true, kLigneSEE | vcl::DT_LEFT);
    };
    ListeTotalClasse->AjouterColonne("0", 50, nullptr, nullptr, titreTotal, nullptr, "");
    ListeTotalClasse->AjouterColonne("01", 100, nullptr, nullptr, titreTotal, nullptr, "");
    // Same column names and order as in the grid, so that one loop can give both lists the same
    // widths and each headcount falls under its column.
    for (size_t k = 0; k < colonnes; ++k)
        ListeTotalClasse->AjouterColonne(
            std::to_string(k + 1) + "a", 60, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                FondSEE(liste, r, kFondTotauxSEE);
                if (k >= Donnees.Colonnes.size()) return;
                liste->Canvas().Font.SetSize(9);
                TexteSEE(liste, r, std::to_string(Donnees.Colonnes[k].Effectif), true, kLigneSEE | vcl::DT_CENTER);
            },
            nullptr, "");
    ListeTotalClasse->SetRowCount(1);
    ListeTotalClasse->SetFixedRows(0);
    ListeTotalClasse->SetFixedCols(colonnes ? 2 : 0);

    // the category totals
    ListeTotal->AjouterColonne(
        "a", 60,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            TitreNbPourcentSEE(liste, r, row, TraduireCle("EcnAffStatEtablissementTotal"));
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            FondSEE(liste, r, kFondTotauxSEE);
            const LigneStatEtablissement* l = StatLigneCourante();
            if (!l) return;
            DeuxPartiesSEE(liste, r, TexteCelluleStatEtablissement(l->Total, PourcentageTotalStat(Donnees, *l), true));
            TraitSEE(liste, r, l);
        },
        nullptr, "");
    ListeTotal->SetRowCount(lignes + 2);
    ListeTotal->SetFixedRows(fixes);
    ListeTotal->SetFixedCols(0);
}

void AfficherStatEtablissement(QWidget* hote) {
    // Does nothing if the screen is already shown, so a repeated call does not anchor it twice.
    if (StatEtablissementAffichee) return;
    ecranStatEtablissement.Afficher(hote);
}

void RetirerStatEtablissement() { ecranStatEtablissement.Retirer(); }

void ActualiserStatEtablissement() {
    TFicheAffStatEtablissement* f = ecranStatEtablissement.FicheAffichee();
    if (!f) return;
    // Must come before the computation, which writes into the current data and does nothing when
    // there is none.
    StatEtablissementCourante = &f->Donnees;
    // the computation takes the other stations' changes first
    CalculerStatEtablissement(f->Demande());
    f->DeclarerColonnes();
    // A level may have classes and yet no row to show, for example when the visible rubrics yield
    // none; the grid and the headcounts are then hidden.
    const bool lignes = !f->Donnees.Lignes.empty();
    f->ListeStat->setVisible(lignes);
    f->ListeTotalClasse->setVisible(lignes);
    if (lignes) {
        // Back to the top after each computation, as the old position may no longer exist. The
        // totals move first and the grid then copies their top row.
        f->ListeTotal->EcrirePremiereLigneVisible(f->ListeTotal->FixedRows());
        f->ListeStat->EcrirePremiereLigneVisible(f->ListeTotal->TopRow());
    }
    // Comes last: the widths are set on columns that must already be declared, and the heights
    // depend on the new rows.
    RetaillerStatEtablissement();
}

void RetaillerStatEtablissement() {
    TFicheAffStatEtablissement* f = ecranStatEtablissement.FicheAffichee();
    if (!f) return;
    // Stops reentry: the panel widths set below can trigger the resize handler, which calls this
    // function again. The flag must be lowered on each way out after this point, otherwise the
    // layout would stay frozen.
    static bool enCours = false;
    if (enCours) return;
    enCours = true;
    const DonneesStatEtablissement& d = f->Donnees;
    // The width available is the host's; the panel's own width is used only when it has no parent.
    QWidget* hote = f->PanelAffichageStatEtablissement->parentWidget();
    const int g = hote ? hote->width() : f->PanelAffichageStatEtablissement->Width();
    // 1. the empty state
    const bool vide = d.Colonnes.empty();
    f->PanelListes->setVisible(!vide);
    f->PanelListes1->setVisible(!vide);
    f->PanelAffichage->SetCaption(vide ? TraduireCle("EcnAffStatEtablissementPasDeNotesPourMatieres") : "");
    // 2. widths by the size class
    const int s = ClasseTailleSEE();
    // In size class 5, for example, the rubric column is 90 wide and each class or level column
    // 80.
    const int rubrique = kLargeursRubriqueSEE[s - 1], colonne = kLargeursColonneSEE[s - 1];
    for (TVyxStringList* l : {f->ListeStat, f->ListeTotalClasse}) {
        l->EcrireLargeurColonneNommee("0", rubrique);
        l->EcrireLargeurColonneNommee("01", kLargeurCategorieSEE);
        for (size_t k = 0; k < d.Colonnes.size(); ++k) l->EcrireLargeurColonneNommee(std::to_string(k + 1) + "a", colonne);
    }
    f->ListeTotal->EcrireLargeurColonneNommee("a", colonne);
    // 3. row heights: a single category of the establishment, category or situation rubric twice as high
    const int lignes = int(d.Lignes.size());
    const int fixes = f->ListeStat->FixedRows();
    // Height of the rows without grid lines. Ten rows and two title rows make 12 × 19 = 228, and
    // each doubled row adds 19 more.
    int somme = (lignes + fixes) * kHauteurLigneSEE;
    for (int i = 0; i < lignes; ++i) {
        const LigneStatEtablissement& l = d.Lignes[size_t(i)];
        // The first category is also the last one, so the sub-rubric holds a single row and its
        // title has only that row to wrap in.
        const bool seule = l.Categorie == 1 && l.DerniereCategorie;
        const bool double_ = seule && std::find(std::begin(kRubriquesDoublesSEE), std::end(kRubriquesDoublesSEE), int(l.Rubrique)) != std::end(kRubriquesDoublesSEE);
        const int h = double_ ? 2 * kHauteurLigneSEE : kHauteurLigneSEE;
        // Both lists get the same height for each row; otherwise the totals would drift away from
        // the categories they belong to.
        for (TVyxStringList* liste : {f->ListeStat, f->ListeTotal}) liste->EcrireHauteurLigne(i + fixes, h);
        if (double_) somme += kHauteurLigneSEE;
    }
    // Adds one pixel per row for the grid lines and 3 for the edges: 247 for ten rows, one of them
    // doubled, gives 247 + 10 + 2 + 3 = 262. The panel's height less 40 is the ceiling, leaving
    // room for the headcounts underneath.
    const int hauteur = std::max(0, std::min(somme + lignes + fixes + 3, f->PanelListes->Height() - 40));
    const int largeur = f->ListeStat->CalculerLargeurTotale() - 2;
    f->ListeStat->SetBounds(0, 0, largeur, hauteur);
    // 4. the totals
    const int totaux = colonne + 2;
    f->ListeTotal->SetBounds(0, 0, totaux, hauteur);
    // The panel is wider than the column of figures by 20 pixels, which leaves space for the
    // vertical scroll bar: a column of 75 gives a list of 77 and a panel of 95.
    f->PanelListes1->SetWidth(totaux - 2 + 20);
    // 5, 6. as the class profile: the grid no wider than what the totals leave
    const int w = f->PanelListes1->Width();
    // With a host of 1000 and totals of 95, the grid may take 885: a grid of 700 keeps its width,
    // one of 1200 is cut to 885 and scrolls. If 20 pixels or fewer remain, the panel shrinks to 1,
    // and if the totals alone fill the host it gets 10.
    f->PanelListes->SetWidth(w < g ? (g - w <= 20 ? 1 : std::min(largeur, g - w - 20)) : 10);
    // When the grid is cut, the headcount strip goes from 21 to 42 pixels high, so that its
    // horizontal scroll bar does not hide the figures.
    const int hTotal = f->PanelListes->Width() < largeur ? 2 * (kHauteurLigneSEE + 2) : kHauteurLigneSEE + 2;
    f->ListeTotalClasse->SetBounds(0, hauteur, std::min(largeur, f->PanelListes->Width()), hTotal);
    enCours = false;
}

// Builds one box per rubric on the left and one per pupil family on the right. A change is written
// at once into the global flags, so closing the dialog cancels nothing; Modifie only tells the
// caller that a recomputation is due.
TFicheParamAffStatEtablissement::TFicheParamAffStatEtablissement(const DonneesStatEtablissement& donnees, QWidget* owner)
    : vcl::TForm(owner), donnees_(donnees) {
    setObjectName("FicheParamAffStatEtablissement");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetCaption(TraduireCle("EcnAffStatEtablissementParametresAffichage"));
    const bool familles = !donnees.Familles.empty();
    PanelTitre = vcl::Child<TVyxPanel>(this, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->SetCaption("  " + TraduireCle("EcnAffStatEtablissementAfficherRepartition"));
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->Font().SetSize(familles ? 9 : 8);
    // While this is set, the toggled handlers ignore the states given to the boxes during
    // construction, which would otherwise count as changes by the user.
    remplissage_ = true;
    auto groupe = [this](const char* nom, const char* cle, int x, int y, int w, int h) {
        QGroupBox* g = vcl::Child<QGroupBox>(this, nom);
        g->setTitle(vcl::AnsiToQString(TraduireCle(cle)));
        g->setGeometry(x, y, w, h);
        return g;
    };
    GBIdentite = groupe("GBIdentite", "EcnAffStatEtablissementGBIdentite", 8, 32, 320, 96);
    GBResponsable = groupe("GBResponsable", "EcnAffStatEtablissementGBResponsable", 8, 132, 320, 72);
    GBScolarite = groupe("GBScolarite", "EcnAffStatEtablissementGBScolarite", 8, 208, 320, 190);
    struct Case {
        QGroupBox* Groupe;
        const char* Nom;
        const char* Cle;
        int Rubrique;
    };
    // The last field is the rubric number, which serves as index into the flags and into
    // CasesRubriques. The order of the entries sets the order of the boxes within each group.
    const Case cases[] = {{GBIdentite, "CBSexe", "EcnAffStatEtablissementCBSexe", 1},
                          {GBIdentite, "CBAnnee", "EcnAffStatEtablissementCBAnnee", 2},
                          {GBIdentite, "CBMajeur", "EcnAffStatEtablissementCBMajeur", 3},
                          {GBResponsable, "CBCSP", "EcnAffStatEtablissementCBCSP", 10},
                          {GBResponsable, "CBSituation", "EcnAffStatEtablissementCBSituation", 11},
                          {GBScolarite, "CBRdb", "EcnAffStatEtablissementCBRdb", 4},
                          {GBScolarite, "CBRegime", "EcnAffStatEtablissementCBRegime", 5},
                          {GBScolarite, "CBASSR", "EcnAffStatEtablissementCBASSR", 6},
                          {GBScolarite, "CBB2I", "EcnAffStatEtablissementCBB2I", 7},
                          {GBScolarite, "CBEtabOrigine", "EcnAffStatEtablissementCBEtabOrigine", 8},
                          {GBScolarite, "CBStatut", "EcnAffStatEtablissementCBStatut", 9},
                          {GBScolarite, "CBOptions", "EcnAffStatEtablissementCBOptions", 12}};
    std::map<QGroupBox*, int> rangs;
    for (const Case& c : cases) {
        vcl::TCheckBox* b = vcl::Child<vcl::TCheckBox>(c.Groupe, c.Nom);
        b->SetCaption(TraduireCle(c.Cle));
        // A counter per group, starting at 0 when the map creates it, stacks the boxes 24 pixels
        // apart: the third box of a group is at 20 + 24 × 2 = 68.
        b->setGeometry(12, 20 + 24 * rangs[c.Groupe]++, 300, 20);
        const auto& drapeaux = VisibiliteRubriquesStat[size_t(c.Rubrique)];
        // The box shows the first flag only, although for the options it stands for all the ranks.
        b->SetChecked(!drapeaux.empty() && drapeaux[0]);
        CasesRubriques[size_t(c.Rubrique)] = b;
        const int r = c.Rubrique;
        QObject::connect(b, &QCheckBox::toggled, this, [this, r](bool coche) {
            if (remplissage_) return;
            Modifie = true;
            auto& drapeaux = VisibiliteRubriquesStat[size_t(r)];
            const int n = donnees_.NombreSousRubriques[size_t(r)];
            // One box sets the flag of each sub-rubric present in the data: with three option
            // ranks, flags 0 to 2 are written and the following ones keep their value. The second
            // test keeps the loop inside the array.
            for (int s = 1; s <= n && size_t(s - 1) < drapeaux.size(); ++s) drapeaux[size_t(s - 1)] = coche ? 1 : 0;
        });
    }
    PanelDroit = vcl::Child<TVyxPanel>(this, "PanelDroit");
    PanelDroit->SetBevelOuter(TBevelCut::bvNone);
    PanelDroit->SetBounds(336, 32, 270, 366);
    GBFamille = vcl::Child<QGroupBox>(PanelDroit, "GBFamille");
    GBFamille->setTitle(vcl::AnsiToQString(TraduireCle("EcnAffStatEtablissementGBFamille")));
    auto& drapeauxFamilles = VisibiliteRubriquesStat[kRubriqueStatFamilles];
    for (size_t i = 0; i < donnees.Familles.size(); ++i) {
        vcl::TCheckBox* b = vcl::Child<vcl::TCheckBox>(GBFamille, ("CBFamille" + std::to_string(i)).c_str());
        b->Tag = int32_t(i);
        // A row made up only to obtain the label: the rubric and the sub-rubric are enough here.
        // Sub-rubrics count from 1, hence i + 1, while the matching flag is at i.
        LigneStatEtablissement l;
        l.Rubrique = kRubriqueStatFamilles;
        l.SousRubrique = uint32_t(i + 1);
        b->SetCaption(LibelleRubriqueStat(donnees, l));
        b->setGeometry(8, 16 + 25 * int(i), 250, 17);
        QFont police("Arial", 9);
        police.setBold(true);
        b->setFont(police);
        b->SetChecked(i < drapeauxFamilles.size() && drapeauxFamilles[i]);
        QObject::connect(b, &QCheckBox::toggled, this, [this, i](bool coche) {
            if (remplissage_) return;
            Modifie = true;
            auto& f = VisibiliteRubriquesStat[kRubriqueStatFamilles];
            if (i < f.size()) f[i] = coche ? 1 : 0;
        });
        CasesFamilles.push_back(b);
    }
    // The frame grows with the number of families: three give 16 + 75 + 25 = 116 pixels.
    GBFamille->setGeometry(0, 0, 266, 16 + 25 * int(donnees.Familles.size()) + 25);
    PanelDroit->setVisible(familles);
    // Without any family the right-hand panel is hidden and the dialog narrows to the left-hand
    // groups; the title and the close button are placed from this same width.
    const int largeur = familles ? 614 : 345;
    PanelTitre->SetBounds(0, 0, largeur, 28);
    BtnFermer = vcl::Child<vcl::TButton>(this, "BtnFermer");
    BtnFermer->SetCaption(TraduireCle("EcnAffStatEtablissementFermer"));
    BtnFermer->setGeometry(largeur - 96, 404, 88, 26);
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { Close(); });
    resize(largeur, 438);
    // From here on, a toggled box is a choice by the user and is written to the flags.
    remplissage_ = false;
}

void OuvrirVisibiliteRubriques() {
    TFicheAffStatEtablissement* f = ecranStatEtablissement.FicheAffichee();
    if (!f) return;
    // a click during an entry in place only ends the entry
    if (TerminerSaisieEnCoursPourClic()) return;
    // The dialog reads the form's data while it is open, so the recomputation, which replaces that
    // data, waits until the modal loop has ended, and takes place only if a box was toggled.
    TFicheParamAffStatEtablissement dialogue(f->Donnees);
    FicheParamAffStatEtablissement = &dialogue;
    dialogue.ShowModal();
    FicheParamAffStatEtablissement = nullptr;
    if (dialogue.Modifie) ActualiserStatEtablissement();
}

namespace {

// What the printout takes from the screen shown: the level's text.
DemandeImpStatEtablissement DemandeImpStatEtablissementEcran() {
    // When the screen is not shown, the request goes back with its default values, and Affiche is
    // set only in the other case. The level is passed as the text of the combo, converted from
    // Qt's Unicode, not as a record number.
    DemandeImpStatEtablissement d;
    TFicheAffStatEtablissement* f = ecranStatEtablissement.FicheAffichee();
    if (!f) return d;
    d.Affiche = true;
    d.Niveau = win::FromQString(f->CBNiveau->currentText());
    return d;
}

} // namespace

void InitialiserEcranStatEtablissement() {
    // Each start of the module opens on the first level again, whatever was chosen before.
    IndexNiveauStat = 1;
    InscrireDemandeImpStatEtablissement(DemandeImpStatEtablissementEcran);
    TVueCoquille v = VueEcran(AfficherStatEtablissement, RetirerStatEtablissement, [](int32_t) { ActualiserStatEtablissement(); },
                              RetaillerStatEtablissement);
    // The right is asked for through a function, so it is evaluated when the shell needs it and
    // not fixed at registration.
    v.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesGenerales(); };
    InscrirePageStatistiques(kPageStatEtablissements, std::move(v));
}

void FinaliserEcranStatEtablissement() {
    // The printout's source is withdrawn first, so that it can no longer question a screen being
    // taken down; the screen is then withdrawn before being finalised.
    InscrireDemandeImpStatEtablissement(nullptr);
    ecranStatEtablissement.Retirer();
    ecranStatEtablissement.Finaliser();
}

} // namespace tvl
