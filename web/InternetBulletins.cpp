/*
 * Shows two docked pages listing the classes, one for publishing the report cards of three
 * periods, one for the guidance entry dates, where a click on a cell or on the button above a
 * column changes the classes table. Shared helpers build the frame, grid, name column and buttons;
 * each page adds its own columns and click routines. Both keep a copy of the classes in Lignes,
 * which the painters read, so a routine writes to the table, reads the class back into Lignes,
 * then repaints. Column index, button tag and the bit sent to the table follow one fixed
 * numbering, so a column cannot be moved alone.
 */
#include "web/InternetBulletins.h"

#include <QApplication>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/ChoixDate.h"
#include "web/ListesCochesInternet.h"
#include "tables/structure/TvlClasses.h"
#include "web/PagesOptionsInternet.h"

namespace tvl {

TFicheInternetBulletins* FicheInternetBulletins = nullptr;
TFicheInternetSaisieOrientations* FicheInternetSaisieOrientations = nullptr;
// The last action dialog shown stays here after it closes, until the next one opens or the pages
// are finalised.
TFicheChoixAction* FicheChoixAction = nullptr;

namespace {

using vcl::TRect;

// RGB 225, 225, 225: a cell that does not apply.
constexpr vcl::TColor kGrisInternetBulletins = 0x00E1E1E1;
constexpr uint32_t kFormatNomInternetBulletins = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatDateInternetBulletins = vcl::DT_RIGHT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatTitreInternetBulletins = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
// The widths of the name, check and date columns by width class of the main window (1 to 6).
constexpr std::array<int, 6> kLargeurNomInternetBulletins = {100, 100, 110, 120, 130, 150};
constexpr std::array<int, 6> kLargeurCocheInternetBulletins = {20, 20, 20, 22, 24, 26};
constexpr std::array<int, 6> kLargeurDateInternetBulletins = {50, 50, 54, 58, 62, 70};
constexpr int kLargeurBoutonCocheInternetBulletins = 20, kLargeurBoutonDateInternetBulletins = 28,
              kHauteurBoutonInternetBulletins = 20, kHauteurPanelBoutonsInternetBulletins = 26;

// Falls back to class 1 when no main window layout is set. The clamp keeps the result within 1 to
// 6, which LargeurParClasseInternetBulletins relies on to index its six entry tables without a
// check.
int ClasseEcranInternetBulletins() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 6);
}
int LargeurParClasseInternetBulletins(const std::array<int, 6>& t) { return t[size_t(ClasseEcranInternetBulletins() - 1)]; }

// The table's routines take a set of periods, flags or dates as a bit mask counted from bit 1:
// period 1 is 0x02, period 3 is 0x08, and date index 5 goes in as bit 6, 0x40. Bit 0 is not used
// by these pages.
uint8_t BitInternetBulletins(int i) { return uint8_t(1u << i); }

// A zero date means that none is set and gives an empty text.
std::string TexteDateInternetBulletins(double d) { return d > 0 ? FormaterDateHeure("dd/mm/yy", d) : std::string(); }

// The check image is registered before it is looked up by name.
QImage ImageCocheInternetBulletins() {
    InscrireCocheListesInternet();
    return ImageSansBlancListesInternet("CHECK");
}

bool EnModificationInternetBulletins() { return ModeAccesEnModification(); }

// A cell's background: the selection's colours, else white or the grey of what does not apply.
void FondInternetBulletins(vcl::TCanvas& c, const TRect& r, bool blanc, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : blanc ? vcl::clWhite : kGrisInternetBulletins;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
}

// A title cell: its text over the cells it is merged with; from the row `depuis` on (when not −1),
// the text of that row under the title rows from that one down.
TDessinColonne TitreInternetBulletins(std::vector<std::string> textes, int depuis = -1) {
    // The texts are captured by copy, because the painter runs long after the call that built it.
    // The list must be a TVyxStringList, as the cast below is unchecked. Columns arrive counted
    // from 0, while the list's naming functions count from 1, hence col + 1.
    return [textes, depuis](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        auto* l = static_cast<TVyxStringList*>(liste);
        TRect t = r;
        // one text alone stands for every title row (the column covers them all)
        const size_t rang = textes.size() == 1 ? 0 : size_t(row);
        std::string texte = rang < textes.size() ? textes[rang] : std::string();
        if (depuis >= 0 && row >= depuis) {
            // the rows from `depuis` down share one text, written in the last of them
            texte = row == l->FixedRows() - 1 && size_t(depuis) < textes.size() ? textes[size_t(depuis)] : std::string();
        } else {
            // Widens t to the whole merged group, so that each of its cells paints the same
            // centred text over the same area.
            l->EtendreCelluleFusionnee(l->LireNomColonneAffichee(col + 1), col + 1, row, t);
        }
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(t);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, t, 2, 0, texte, kFormatTitreInternetBulletins);
        // The canvas is shared by the painters of the other cells, so bold is switched off again.
        c.Font.SetStyle(0);
    };
}

// The grid's common set-up: font and row height of the size class, the selection and modification
// allowed in modification mode only, clicks on a cell running its column's routine.
void PreparerListeInternetBulletins(TVyxSortedStringList* liste, int lignesTitre, bool modification) {
    auto* l = liste->Liste;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    l->SetVyxOptions(modification ? TVyxOptions(AvecMultiSelec | AvecModification) : TVyxOptions(0));
    l->Editable = modification;
    const int classe = ClasseEcranInternetBulletins();
    // The font is changed on a copy and then set back as a whole. The canvas gets it too, since
    // the column painters write with the canvas font.
    vcl::TFont police = l->Font();
    police.SetName("Arial");
    police.SetSize(TaillePoliceListe(classe));
    l->SetFont(police);
    l->Canvas().Font.Assign(police);
    l->SetDefaultRowHeight(HauteurLigneListe(classe));
    // A grid must have more rows than fixed rows, so the count is raised before the title rows are
    // fixed: 2 title rows need at least 3 rows, even with no class to list.
    if (l->RowCount() < lignesTitre + 1) l->SetRowCount(lignesTitre + 1);
    l->SetFixedRows(lignesTitre);
    // The list's own entry never opens: the request keeps the first selected row alone, current,
    // and a click runs the column's routine itself.
    liste->SurRequeteModification = [liste](vcl::TObject*, TListCoord) {
        auto* li = liste->Liste;
        if (li->NombreLignesSelectionnees() > 0) {
            // Read before the selection is cleared, which would lose it. Selected rows count from
            // 1 below the titles: with 2 title rows, selected row 1 is grid row 2, hence +
            // FixedRows - 1.
            const int premiere = li->LigneSelectionnee(1);
            li->ViderSelection();
            li->SelectionnerLigne(premiere);
            li->DefinirCourante({li->Courante().X, premiere + li->FixedRows() - 1});
        }
        return false;
    };
    l->OnMouseDown = [liste](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        auto* li = liste->Liste;
        if (!(li->VyxOptions() & AvecModification)) return;
        // Clicks with Shift or Ctrl are left to the multiple selection. The second press of a
        // double click is dropped as well, or it would toggle a check straight back.
        if (b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble))) return;
        const TListCoord c = li->CelluleSousSouris(x, y);
        // Title rows and the space outside the cells run nothing.
        if (c.X < 0 || c.Y < li->FixedRows() || c.Y >= li->RowCount()) return;
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = true;
        // The column's routine is the one given to AjouterColonne, here built by
        // ClicLigneInternetBulletins. Both reference arguments are required by the call and their
        // values are not read afterwards.
        li->EditerColonne(c.X, c.Y, touche, continuer);
    };
}

// The rows a button acts on: every row, or the selected ones.
std::vector<size_t> LignesViseesInternetBulletins(TVyxSortedStringList* liste, size_t nombre, bool selection) {
    // Returns indices from 0 into the page's Lignes, while the list counts its selected rows from
    // 1. Rows outside the data are skipped, and an empty selection gives an empty result, so the
    // button then changes nothing.
    std::vector<size_t> v;
    if (!selection) {
        for (size_t i = 0; i < nombre; ++i) v.push_back(i);
        return v;
    }
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
        const int r = liste->LigneSelectionnee(i);
        if (r >= 1 && size_t(r) <= nombre) v.push_back(size_t(r - 1));
    }
    return v;
}

// Each button over its column, centred: 3, plus each earlier column's width and line, plus half the
// room the button leaves in its own.
void PlacerBoutonsInternetBulletins(TVyxSortedStringList* liste, TVyxSpeedButton* const* boutons, size_t nombre) {
    for (size_t i = 0; i < nombre; ++i) {
        TVyxSpeedButton* b = boutons[i];
        // Button i stands over grid column i + 1, because column 0 holds the names and has no
        // button. With widths of 100, 20 and 50, the first button goes to 3 + 101 + (20 - 20) / 2
        // = 104 and the second to 3 + 101 + 21 + (50 - 28) / 2 = 136.
        const int colonne = int(i) + 1;
        int gauche = 3;
        for (int c = 0; c < colonne; ++c) gauche += liste->LireLargeurColonne(c + 1) + 1;
        gauche += (liste->LireLargeurColonne(colonne + 1) - b->Width()) / 2;
        b->SetLeft(gauche);
    }
}

// The left position stays at 0 until PlacerBoutonsInternetBulletins computes it from the column
// widths.
TVyxSpeedButton* BoutonColonneInternetBulletins(QWidget* parent, int tag, bool date, const QImage& coche) {
    auto* b = vcl::Child<TVyxSpeedButton>(parent, ("BoutonColonne" + std::to_string(tag)).c_str()).Get();
    b->Tag = tag;
    b->SetBounds(0, 3, date ? kLargeurBoutonDateInternetBulletins : kLargeurBoutonCocheInternetBulletins, kHauteurBoutonInternetBulletins);
    if (date)
        b->SetCaption("+/-");
    else
        b->SetGlyph(coche);
    return b;
}

// The page's frame: the main panel, the explanation, the buttons and the grid's panel.
void ConstruireCadreInternetBulletins(vcl::TForm* f, TVyxPanel*& principal, TVyxPanel*& texte, TVyxPanel*& boutons, TVyxPanel*& panneauListe,
                                      TVyxSortedStringList*& liste, const char* nomPanneau, const char* nomListe, int hauteurTexte) {
    f->SetBounds(0, 0, 600, 400);
    f->Font().SetName("Arial");
    principal = vcl::Child<TVyxPanel>(f, "PanelPrincipal");
    principal->SetBevelOuter(TBevelCut::bvNone);
    principal->SetAlign(vcl::TAlign::alClient);
    texte = vcl::Child<TVyxPanel>(principal, "PanelTexte");
    texte->SetBevelOuter(TBevelCut::bvNone);
    texte->SetBorderWidth(5);
    // The top is given before the alignment: panels aligned to the top stack by position, and this
    // keeps the explanation above the buttons.
    texte->SetBounds(0, 0, 600, hauteurTexte);
    texte->SetAlign(vcl::TAlign::alTop);
    boutons = vcl::Child<TVyxPanel>(principal, "PanelBoutons");
    boutons->SetBevelOuter(TBevelCut::bvNone);
    boutons->SetBounds(0, hauteurTexte, 600, kHauteurPanelBoutonsInternetBulletins);
    boutons->SetAlign(vcl::TAlign::alTop);
    panneauListe = vcl::Child<TVyxPanel>(principal, nomPanneau);
    panneauListe->SetBevelOuter(TBevelCut::bvNone);
    panneauListe->SetBounds(0, hauteurTexte + kHauteurPanelBoutonsInternetBulletins, 400, 300);
    panneauListe->SetAlign(vcl::TAlign::alLeft);
    liste = vcl::Child<TVyxSortedStringList>(panneauListe, nomListe);
    liste->SetAlign(vcl::TAlign::alClient);
}

vcl::TLabel* LibelleInternetBulletins(TVyxPanel* parent, const char* nom, const std::string& texte, int top) {
    auto* l = vcl::Child<vcl::TLabel>(parent, nom).Bounds(8, top, 580, 16).Caption(texte).Get();
    return l;
}

// The panel around the grid: the grid's width and a vertical scroll bar.
void AjusterPanneauListeInternetBulletins(TVyxPanel* panneau, TVyxSortedStringList* liste) {
    // The scroll bar's width comes from the current style, so the last column is not hidden under
    // it when the classes overflow the panel.
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    panneau->SetWidth(liste->CalculerLargeurTotale() + barre + 4);
}

template <class Fiche>
void LibererAttenteInternetBulletins(Fiche*& globale) {
    // The form is deleted only if the register of open forms still held it. The pointer is cleared
    // in both cases, and a null pointer passes through unharmed.
    if (globale && DesinscrireFicheOuverte(globale)) delete globale;
    globale = nullptr;
}

vcl::TPoint PointCelluleInternetBulletins(TVyxSortedStringList* liste, size_t ligne, int col) {
    vcl::TRect r;
    // The data row is shifted down by the title rows. The point is the cell's bottom left corner
    // in screen coordinates, so the calendar opens just under the cell.
    liste->Liste->RectangleCellule(col, int(ligne) + liste->Liste->FixedRows(), r);
    const QPoint p = liste->Liste->Client()->mapToGlobal(QPoint(r.Left, r.Bottom));
    return vcl::TPoint{p.x(), p.y()};
}

// The date chosen in the plain calendar; a date before the calendar's 2 January 1900 would be read
// by the classes table as "the default date", so none is taken.
bool ChoisirDateCelluleInternetBulletins(TVyxSortedStringList* liste, size_t ligne, int col, double& date) {
    TDateTime d = date;
    // The caller's date is left untouched when the choice is cancelled or refused.
    if (!ChoisirDate("", PointCelluleInternetBulletins(liste, ligne, col), d, 0, 0, 1)) return false;
    d = std::floor(d);
    // In this day count 2 is 1 January 1900, so the first date accepted is 3. Values 1 and 2 are
    // commands elsewhere in these pages: 1 asks for the default date, 2 keeps a set date and fills
    // an empty one.
    if (d <= 2) return false;
    date = d;
    return true;
}

// The row of the grid's data under a grid row, or none on the title rows and past the end.
const ClassePublicationInternet* LigneGrilleInternetBulletins(const std::vector<ClassePublicationInternet>& lignes, TVyxSortedStringList* liste,
                                                              int row) {
    const int i = row - liste->Liste->FixedRows();
    // The pointer goes into the page's own vector and holds only until Lignes is read again.
    return i >= 0 && size_t(i) < lignes.size() ? &lignes[size_t(i)] : nullptr;
}

// The buttons over the columns, tags from 1: a date button opens the date, a check button the action.
template <class Fiche, size_t N>
void CreerBoutonsColonneInternetBulletins(Fiche* f, std::array<TVyxSpeedButton*, N>& boutons, bool (*estDate)(int)) {
    for (int tag = 1; tag <= int(N); ++tag) {
        const bool date = estDate(tag);
        // The panel and the check image must be ready at this point: the page builds its frame and
        // loads ImageCoche before it calls this.
        TVyxSpeedButton* b = boutons[size_t(tag - 1)] = BoutonColonneInternetBulletins(f->PanelBoutons, tag, date, f->ImageCoche);
        // The tag and the kind are captured by value, since both change at the next turn of the
        // loop.
        b->OnClick = [f, tag, date](vcl::TObject*) {
            if (date)
                f->BoutonColonneDateClick(tag);
            else
                f->BoutonColonneCocheClick(tag);
        };
    }
}

// The start of a page's filling: the mode read, the explanation and buttons shown in modification
// only, the classes read again and the grid emptied and set up.
template <class Fiche>
void CommencerRemplirInternetBulletins(Fiche& f, TVyxSortedStringList* liste, int lignesTitre) {
    // The mode is read once per filling and kept; the click routines and the list options use this
    // copy, so a change of mode shows at the next filling.
    f.Modification = EnModificationInternetBulletins();
    f.PanelTexte->SetVisible(f.Modification);
    f.PanelBoutons->SetVisible(f.Modification);
    f.Lignes = LireClassesPublicationInternet();
    // A page is filled each time it docks, so the columns of the previous filling go first, or
    // they would be added a second time.
    liste->SupprimerColonnes();
    PreparerListeInternetBulletins(liste, lignesTitre, f.Modification);
}

// The classes' name column, in bold on white.
template <class Fiche>
void AjouterColonneNomInternetBulletins(Fiche& f, TVyxSortedStringList* liste) {
    // The page is captured by reference. The row is looked up at each painting, so the column
    // follows Lignes when it is read again.
    const auto nom = [&f](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
        const ClassePublicationInternet* c = f.LigneGrille(row);
        auto& cv = l->Canvas();
        FondInternetBulletins(cv, r, true, etat);
        // A grid row with no class behind it gets its background only.
        if (!c) return;
        cv.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(cv, r, 2, 0, c->Nom, kFormatNomInternetBulletins);
        cv.Font.SetStyle(0);
    };
    liste->AjouterColonne("ColLibelleClasse", 100, TitreInternetBulletins({TraduireCle("EcnInternetBulletinsNom")}), nullptr, nom, nullptr, "");
}

// A click on a data cell, in modification mode only, runs the routine on that row (counted from 0).
TEditionColonne ClicLigneInternetBulletins(const std::vector<ClassePublicationInternet>& lignes, std::function<void(size_t)> routine) {
    // Keeps a reference to the vector, so it must be given the page's own member, not a temporary.
    // The index is checked at the click, against the size the vector has then.
    return [&lignes, routine](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
        // Set before the tests, so that it is false whether or not the routine runs.
        continuer = false;
        if (!(liste->VyxOptions() & AvecModification)) return;
        const int i = row - liste->FixedRows();
        if (i >= 0 && size_t(i) < lignes.size()) routine(size_t(i));
    };
}

// The grid's panel fitted to the grid, the buttons over their columns.
template <size_t N>
void DisposerInternetBulletins(TVyxPanel* panneau, TVyxSortedStringList* liste, std::array<TVyxSpeedButton*, N>& boutons) {
    // Column widths must be set before this call: both the panel's width and the buttons'
    // positions are computed from them.
    AjusterPanneauListeInternetBulletins(panneau, liste);
    PlacerBoutonsInternetBulletins(liste, boutons.data(), boutons.size());
    liste->Invalidate();
}

// On the report cards page the columns alternate, so tags 1, 3 and 5 are checks and 2, 4 and 6 are
// the dates of the same periods.
bool EstBoutonDateInternetBulletins(int tag) { return tag % 2 == 0; }
// On the guidance page only columns 1, 6 and 8 are checks. The same three numbers are tested in
// Remplir and in BoutonColonneCocheClick and have to agree with them.
bool EstBoutonDateOrientationInternet(int tag) { return tag != 1 && tag != 6 && tag != 8; }

} // namespace

// Periods run from 1 to 3. Genre 2 has the last two, genre 3 only the third, and any other genre
// all three. It decides both the grey of a check cell and whether a click or a button may change
// it.
bool PeriodeBulletinApplicable(uint8_t genre, int periode) {
    switch (genre) {
    case 2: return periode != 1;
    case 3: return periode == 3;
    default: return true;
    }
}

// Takes four dates that should never decrease and the index of the one just changed, which stays
// as it is while its neighbours give way. Returns the indices of the dates moved, so that the
// caller stores only those; an index outside 0 to 3 moves nothing.
std::vector<int> RemettreOrdreDatesDemandes(double* dates, int change) {
    std::vector<int> deplacees;
    if (change < 0 || change > 3) return deplacees;
    for (int i = change - 1; i >= 0; --i) {
        // Stops at the first pair already in order, equal dates included, or at an unset date,
        // which also shields whatever lies beyond it. If the third of 10, 20, 30, 40 becomes 5,
        // the second goes to 4 and the first to 3.
        if (dates[i] == 0 || dates[i + 1] == 0 || dates[i] <= dates[i + 1]) break;
        dates[i] = dates[i + 1] - 1;
        deplacees.push_back(i);
    }
    for (int i = change + 1; i <= 3; ++i) {
        // The same towards the end, one day later each time. If the second of 10, 20, 30, 40
        // becomes 35, the third goes to 36 and the fourth stays at 40, so only index 2 is
        // returned.
        if (dates[i] == 0 || dates[i - 1] == 0 || dates[i] >= dates[i - 1]) break;
        dates[i] = dates[i - 1] + 1;
        deplacees.push_back(i);
    }
    return deplacees;
}

// ---- The action dialog ----------------------------------------------------------------------------

TFicheChoixAction::TFicheChoixAction() {
    setObjectName("FicheChoixAction");
    SetCaption(TraduireCle("EcnInternetBulletinsChoixActionTitre"));
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    SetBounds(0, 0, 250, 190);
    LabelCocher = vcl::Child<vcl::TLabel>(this, "LabelCocher").Bounds(10, 8, 220, 16).Caption(TraduireCle("EcnInternetBulletinsCocher"));
    LabelDecocher = vcl::Child<vcl::TLabel>(this, "LabelDecocher").Bounds(10, 74, 220, 16).Caption(TraduireCle("EcnInternetBulletinsDecocher"));
    LabelCocher->Font().SetStyle(vcl::fsBold);
    LabelDecocher->Font().SetStyle(vcl::fsBold);
    const auto radio = [this](const char* nom, const char* cle, int top, int choix) {
        auto* b = vcl::Child<QRadioButton>(this, nom).Text(vcl::AnsiToQString(TraduireCle(cle))).Bounds(24, top, 210, 20).Get();
        // Released comes from the user only. Checking a button from code does not record a choice,
        // so ChoisirActionCoche sets Choix itself.
        QObject::connect(b, &QRadioButton::released, [this, choix] { CocheMouseUp(choix); });
        return b;
    };
    // The numbers are read by the callers: 1 and 2 check, 3 and 4 uncheck; 1 and 3 act on every
    // class, 2 and 4 on the selected ones.
    RBSelectionnerCoche = radio("RBSelectionnerCoche", "EcnInternetBulletinsToutesLesClasses", 28, 1);
    RBSelectionnerSelection = radio("RBSelectionnerSelection", "EcnInternetBulletinsClassesSelectionnees", 48, 2);
    RBDeselectionnerCoche = radio("RBDeselectionnerCoche", "EcnInternetBulletinsToutesLesClasses", 94, 3);
    RBDeselectionnerSelection = radio("RBDeselectionnerSelection", "EcnInternetBulletinsClassesSelectionnees", 114, 4);
    BoutonAnnuler = vcl::Child<vcl::TButton>(this, "BoutonAnnuler").Bounds(40, 150, 80, 25).Caption(TraduireCle("TvlConstAnnuler"));
    BoutonValider = vcl::Child<vcl::TButton>(this, "BoutonValider").Bounds(130, 150, 80, 25).Caption(TraduireCle("TvlConstValider"));
    BoutonValider->setDefault(true);
    BoutonValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(vcl::mrCancel); });
    // Valider is the default button; Enter on Annuler, reached with the keyboard, still cancels
    for (int touche : {Qt::Key_Return, Qt::Key_Enter}) {
        // Main and keypad Enter are two different keys for Qt, so each gets its own shortcut.
        auto* entree = new QShortcut(QKeySequence(touche), this);
        QObject::connect(entree, &QShortcut::activated, [this] { SetModalResult(BoutonAnnuler->hasFocus() ? vcl::mrCancel : vcl::mrOk); });
    }
}

void TFicheChoixAction::CocheMouseUp(int32_t choix) { Choix = choix; }

// The argument is both the choice shown at opening and the result. It changes only on validation;
// after a cancel it keeps its value and the answer is false.
bool ChoisirActionCoche(int32_t& choix) {
    // The previous dialog is freed here, at the next opening, not when it closes.
    LibererAttenteInternetBulletins(FicheChoixAction);
    auto* f = FicheChoixAction = new TFicheChoixAction();
    f->Choix = choix;
    const std::array<QRadioButton*, 4> boutons = {f->RBSelectionnerCoche, f->RBSelectionnerSelection, f->RBDeselectionnerCoche,
                                                  f->RBDeselectionnerSelection};
    if (choix >= 1 && choix <= 4) boutons[size_t(choix - 1)]->setChecked(true);
    f->SetModalResult(vcl::mrNone);
    // If the application is ending while the dialog is open, the answer counts as a cancel.
    const bool ok = f->ShowModal() == vcl::mrOk && !vcl::Application().Terminated();
    if (ok) choix = f->Choix;
    // Registers the closed dialog, which LibererAttenteInternetBulletins requires before it
    // deletes it.
    InscrireFicheOuverte(f, &FicheChoixAction);
    return ok;
}

// ---- The report cards -----------------------------------------------------------------------------

TFicheInternetBulletins::TFicheInternetBulletins() {
    // The grid has no columns yet: they come with Remplir, which runs when the page docks.
    setObjectName("FicheInternetBulletins");
    ConstruireCadreInternetBulletins(this, PanelPrincipal, PanelTexte, PanelBoutons, PanelListeDatesInternetBulletins,
                                     ListeDatesInternetBulletins, "PanelListeDatesInternetBulletins", "ListeDatesInternetBulletins", 28);
    LabelTexte1 = LibelleInternetBulletins(PanelTexte, "LabelTexte1", TraduireCle("EcnInternetBulletinsTexte1"), 6);
    ImageCoche = ImageCocheInternetBulletins();
    CreerBoutonsColonneInternetBulletins(this, BoutonColonne, EstBoutonDateInternetBulletins);
}

const ClassePublicationInternet* TFicheInternetBulletins::LigneGrille(int row) const {
    return LigneGrilleInternetBulletins(Lignes, ListeDatesInternetBulletins, row);
}

void TFicheInternetBulletins::Remplir() {
    TVyxSortedStringList* l = ListeDatesInternetBulletins;
    // Two title rows: the period over each pair of columns, then the headings of the single
    // columns.
    CommencerRemplirInternetBulletins(*this, l, 2);
    AjouterColonneNomInternetBulletins(*this, l);
    const char* titres[3] = {"EcnInternetBulletinsT1", "EcnInternetBulletinsT2", "EcnInternetBulletinsT3"};
    for (int p = 1; p <= 3; ++p) {
        // The painters capture the period by value and look the class up at each painting, so
        // reading Lignes again and invalidating the list is enough to refresh the page.
        const auto coche = [this, p](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const ClassePublicationInternet* c = LigneGrille(row);
            FondInternetBulletins(liste->Canvas(), r, !c || PeriodeBulletinApplicable(c->Genre, p), etat);
            if (c && c->PublierBulletins[p - 1]) DessinerImageCentreeListesInternet(liste->Canvas(), r, ImageCoche);
        };
        const auto date = [this, p](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const ClassePublicationInternet* c = LigneGrille(row);
            // A date shows only when its period is published and the date is set. The cell is grey
            // otherwise, which also marks it as closed to clicks: CliquerDate makes the same test.
            const bool visible = c && c->PublierBulletins[p - 1] && c->DatesBulletins[p - 1] != 0;
            FondInternetBulletins(liste->Canvas(), r, visible, etat);
            if (visible) DessinerTexteCellule(liste->Canvas(), r, 2, 0, TexteDateInternetBulletins(c->DatesBulletins[p - 1]), kFormatDateInternetBulletins);
        };
        const auto clicCoche = ClicLigneInternetBulletins(Lignes, [this, p](size_t i) { CliquerCoche(i, p); });
        const auto clicDate = ClicLigneInternetBulletins(Lignes, [this, p](size_t i) { CliquerDate(i, p); });
        const std::string paire = TraduireCle(titres[p - 1]);
        l->AjouterColonne("ColPublier" + std::to_string(p), 20, TitreInternetBulletins({paire, ""}), nullptr, coche, clicCoche, "");
        l->AjouterColonne("ColDateDeb" + std::to_string(p), 50, TitreInternetBulletins({paire, TraduireCle("EcnInternetBulletinsDate")}), nullptr,
                          date, clicDate, "");
        // The third argument is the title row and the second the group: cells of one row with the
        // same group merge. Check and date of period p share group p in row 0, under one title.
        l->Liste->FusionnerCellule("ColPublier" + std::to_string(p), p, 0);
        l->Liste->FusionnerCellule("ColDateDeb" + std::to_string(p), p, 0);
        // the second title row: one group per cell, so that no column runs over both rows
        l->Liste->FusionnerCellule("ColPublier" + std::to_string(p), 10 + 2 * p, 1);
        l->Liste->FusionnerCellule("ColDateDeb" + std::to_string(p), 11 + 2 * p, 1);
    }
    for (int c = 1; c <= l->LireNombreColonnes(); ++c) l->Liste->AfficherColonne(c, true);
    // These widths replace the 20 and 50 given when the columns were added.
    l->EcrireLargeurColonneNommee("ColLibelleClasse", LargeurParClasseInternetBulletins(kLargeurNomInternetBulletins));
    for (int p = 1; p <= 3; ++p) {
        l->EcrireLargeurColonneNommee("ColPublier" + std::to_string(p), LargeurParClasseInternetBulletins(kLargeurCocheInternetBulletins));
        l->EcrireLargeurColonneNommee("ColDateDeb" + std::to_string(p), LargeurParClasseInternetBulletins(kLargeurDateInternetBulletins));
    }
    l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    // Comes last, since the buttons are placed from the final column widths.
    Disposer();
}

void TFicheInternetBulletins::Disposer() {
    DisposerInternetBulletins(PanelListeDatesInternetBulletins, ListeDatesInternetBulletins, BoutonColonne);
}

void TFicheInternetBulletins::CliquerCoche(size_t ligne, int periode) {
    // The row and the period are checked again here, so the routine does not depend on the grid
    // having filtered them.
    if (!Modification || ligne >= Lignes.size() || periode < 1 || periode > 3) return;
    ClassePublicationInternet& c = Lignes[ligne];
    if (!PeriodeBulletinApplicable(c.Genre, periode)) return;
    const bool publier = c.PublierBulletins[periode - 1] == 0;
    // The date follows the check: 1 asks the table for its default date, 0 clears the date.
    ModifierDatesBulletinsClasseParHandle(c.Classe, BitInternetBulletins(periode), publier ? 1 : 0);
    ModifierPublierBulletinsClasseParHandle(c.Classe, BitInternetBulletins(periode), publier);
    // The class is read back because the default date is chosen by the table and is not known
    // here.
    LireClassePublicationInternet(c.Classe, c);
    ListeDatesInternetBulletins->Invalidate();
}

void TFicheInternetBulletins::CliquerDate(size_t ligne, int periode) {
    if (!Modification || ligne >= Lignes.size() || periode < 1 || periode > 3) return;
    ClassePublicationInternet& c = Lignes[ligne];
    // A date can be changed but not created here: checking the period is what gives it one.
    if (!c.PublierBulletins[periode - 1] || c.DatesBulletins[periode - 1] == 0) return;
    double date = c.DatesBulletins[periode - 1];
    // Period p has its date in grid column 2 * p, so period 3 uses column 6. The calendar is
    // placed under that cell.
    if (!ChoisirDateCelluleInternetBulletins(ListeDatesInternetBulletins, ligne, 2 * periode, date)) return;
    ModifierDatesBulletinsClasseParHandle(c.Classe, BitInternetBulletins(periode), date);
    LireClassePublicationInternet(c.Classe, c);
    ListeDatesInternetBulletins->Invalidate();
}

void TFicheInternetBulletins::BoutonColonneDateClick(int tag) {
    // Accepts the date tags 2, 4 and 6 only, which halve into periods 1, 2 and 3.
    if (!Modification || tag < 2 || tag > 6 || tag % 2 != 0) return;
    const int periode = tag / 2;
    TDateTime date = std::floor(Maintenant());
    // Comes back as 2 for the selected classes; any other value acts on all of them.
    int32_t portee = 1;
    if (!ChoisirDateEtPortee("", vcl::TPoint{0, 0}, date, portee)) return;
    date = std::floor(date);
    if (date <= 2) return;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (size_t i : LignesViseesInternetBulletins(ListeDatesInternetBulletins, Lignes.size(), portee == 2)) {
        const ClassePublicationInternet& c = Lignes[i];
        // Classes that do not publish the period, or have no date for it, are left out, so a date
        // chosen for everyone does not reach a grey cell.
        if (c.PublierBulletins[periode - 1] && c.DatesBulletins[periode - 1] != 0) LongSetAjouter(c.Classe, ensemble);
    }
    if (ensemble.Nombre > 0) ModifierDatesBulletinsClassesDuTableau(ensemble, BitInternetBulletins(periode), date);
    LongSetLiberer(ensemble);
    // The whole list is read again, including classes outside the set.
    for (auto& c : Lignes) LireClassePublicationInternet(c.Classe, c);
    ListeDatesInternetBulletins->Invalidate();
}

void TFicheInternetBulletins::BoutonColonneCocheClick(int tag) {
    if (!Modification || tag < 1 || tag > 5 || tag % 2 != 1) return;
    // Tags 1, 3 and 5 give periods 1, 2 and 3.
    const int periode = (tag + 1) / 2;
    int32_t choix = 1;
    if (!ChoisirActionCoche(choix) || choix < 1 || choix > 4) return;
    const bool cocher = choix <= 2;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (size_t i : LignesViseesInternetBulletins(ListeDatesInternetBulletins, Lignes.size(), choix == 2 || choix == 4)) {
        const ClassePublicationInternet& c = Lignes[i];
        if (!PeriodeBulletinApplicable(c.Genre, periode)) continue;
        // Only classes whose check really changes are taken. A class already checked keeps the
        // date chosen for it, which the default date written below would otherwise replace.
        if ((c.PublierBulletins[periode - 1] != 0) != cocher) LongSetAjouter(c.Classe, ensemble);
    }
    // An empty set writes nothing. There is no return between the set's initialisation and its
    // release, so it is freed on both paths.
    if (ensemble.Nombre > 0) {
        ModifierPublierBulletinsClassesDuTableau(ensemble, BitInternetBulletins(periode), cocher);
        ModifierDatesBulletinsClassesDuTableau(ensemble, BitInternetBulletins(periode), cocher ? 1 : 0);
    }
    LongSetLiberer(ensemble);
    for (auto& c : Lignes) LireClassePublicationInternet(c.Classe, c);
    ListeDatesInternetBulletins->Invalidate();
}

// ---- The guidance entry ---------------------------------------------------------------------------

namespace {

// The guidance grid's columns: the date index (0 to 5) of a date column, the flag (0 to 2) of a
// check or date column.
int DateColonneOrientationInternet(int colonne) {
    switch (colonne) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 7: return 4;
    case 9: return 5;
    default: return -1;
    }
}
// Columns 1 to 5 depend on the requests flag, 6 and 7 on the opinion's, 8 and 9 on the decision's.
// Column 0 gives -1, which must not be used as an index.
int DrapeauColonneOrientationInternet(int colonne) {
    if (colonne >= 1 && colonne <= 5) return 0;
    if (colonne == 6 || colonne == 7) return 1;
    if (colonne == 8 || colonne == 9) return 2;
    return -1;
}
// While the requests are published, their check drives all three flags, so opinion and decision
// cannot be changed alone. Genre 3 also has no separate opinion, but may have a separate decision.
bool AvisApplicableOrientationInternet(const ClassePublicationInternet& c) { return !c.PublierOrientations[0] && c.Genre != 3; }
bool DecisionApplicableOrientationInternet(const ClassePublicationInternet& c) { return !c.PublierOrientations[0]; }

} // namespace

TFicheInternetSaisieOrientations::TFicheInternetSaisieOrientations() {
    setObjectName("FicheInternetSaisieOrientations");
    ConstruireCadreInternetBulletins(this, PanelPrincipal, PanelTexte, PanelBoutons, PanelListeInternetSaisieOrientations,
                                     ListeInternetSaisieOrientations, "PanelListeInternetSaisieOrientations", "ListeInternetSaisieOrientations",
                                     64);
    LabelTexte1 = LibelleInternetBulletins(PanelTexte, "LabelTexte1", TraduireCle("EcnInternetOrientationsTexte1"), 6);
    LabelTexte2 = LibelleInternetBulletins(PanelTexte, "LabelTexte2", TraduireCle("EcnInternetOrientationsTexte2"), 24);
    LabelTexte3 = LibelleInternetBulletins(PanelTexte, "LabelTexte3", TraduireCle("EcnInternetOrientationsTexte3"), 42);
    ImageCoche = ImageCocheInternetBulletins();
    CreerBoutonsColonneInternetBulletins(this, BoutonColonne, EstBoutonDateOrientationInternet);
}

const ClassePublicationInternet* TFicheInternetSaisieOrientations::LigneGrille(int row) const {
    return LigneGrilleInternetBulletins(Lignes, ListeInternetSaisieOrientations, row);
}

void TFicheInternetSaisieOrientations::Remplir() {
    TVyxSortedStringList* l = ListeInternetSaisieOrientations;
    // Three title rows: the family, then the pair of dates, then the start or end heading.
    CommencerRemplirInternetBulletins(*this, l, 3);
    AjouterColonneNomInternetBulletins(*this, l);
    const auto coche = [this](int colonne) {
        // The inner function copies the page pointer and the column number, so it stays valid
        // after this local helper is gone.
        return [this, colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const ClassePublicationInternet* c = LigneGrille(row);
            bool blanc = true;
            if (c && colonne == 6) blanc = AvisApplicableOrientationInternet(*c);
            if (c && colonne == 8) blanc = DecisionApplicableOrientationInternet(*c);
            FondInternetBulletins(liste->Canvas(), r, blanc, etat);
            // A check is drawn on a grey cell as well: with the requests published, the opinion
            // and decision show their flags though they cannot be clicked.
            if (c && c->PublierOrientations[DrapeauColonneOrientationInternet(colonne)])
                DessinerImageCentreeListesInternet(liste->Canvas(), r, ImageCoche);
        };
    };
    const auto date = [this](int colonne) {
        return [this, colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            const ClassePublicationInternet* c = LigneGrille(row);
            const int d = DateColonneOrientationInternet(colonne);
            // The flag is the one governing the column, so unchecking the requests greys its four
            // dates together.
            const bool visible = c && c->PublierOrientations[DrapeauColonneOrientationInternet(colonne)] && c->DatesOrientations[d] != 0;
            FondInternetBulletins(liste->Canvas(), r, visible, etat);
            if (visible) DessinerTexteCellule(liste->Canvas(), r, 2, 0, TexteDateInternetBulletins(c->DatesOrientations[d]), kFormatDateInternetBulletins);
        };
    };
    const auto clic = [this](int colonne) {
        return ClicLigneInternetBulletins(Lignes, [this, colonne](size_t i) {
            if (colonne == 1) CliquerDemandes(i);
            else if (colonne == 6) CliquerAvis(i);
            else if (colonne == 8) CliquerDecision(i);
            else CliquerDate(i, colonne);
        });
    };
    const std::string demandes = TraduireCle("EcnInternetOrientationsDemandes"), avisDecision = TraduireCle("EcnInternetOrientationsAvisDecision");
    const std::string premiere = TraduireCle("EcnInternetOrientationsPaire1"), seconde = TraduireCle("EcnInternetOrientationsPaire2");
    const std::string du = TraduireCle("EcnInternetOrientationsDu"), au = TraduireCle("EcnInternetOrientationsAu");
    l->AjouterColonne("ColPublierDemandes", 20, TitreInternetBulletins({demandes, ""}, 1), nullptr, coche(1), clic(1), "");
    l->AjouterColonne("ColDateDeb1", 50, TitreInternetBulletins({demandes, premiere, du}), nullptr, date(2), clic(2), "");
    l->AjouterColonne("ColDateFin1", 50, TitreInternetBulletins({demandes, premiere, au}), nullptr, date(3), clic(3), "");
    l->AjouterColonne("ColDateDeb2", 50, TitreInternetBulletins({demandes, seconde, du}), nullptr, date(4), clic(4), "");
    l->AjouterColonne("ColDateFin2", 50, TitreInternetBulletins({demandes, seconde, au}), nullptr, date(5), clic(5), "");
    // The columns of this family are titled from row 1 on without merging: their heading is
    // painted in the last title row alone.
    l->AjouterColonne("ColSaisieAvis", 20, TitreInternetBulletins({avisDecision, ""}, 1), nullptr, coche(6), clic(6), "");
    l->AjouterColonne("ColDateDeb3", 50, TitreInternetBulletins({avisDecision, TraduireCle("EcnInternetOrientationsAvis")}, 1), nullptr, date(7),
                      clic(7), "");
    l->AjouterColonne("ColSaisieDecision", 20, TitreInternetBulletins({avisDecision, ""}, 1), nullptr, coche(8), clic(8), "");
    l->AjouterColonne("ColDateFin3", 50, TitreInternetBulletins({avisDecision, TraduireCle("EcnInternetOrientationsDecision")}, 1), nullptr,
                      date(9), clic(9), "");
    TVyxStringList* li = l->Liste;
    // Row 0 has two groups, the five request columns and the four opinion and decision columns.
    for (const char* n : {"ColPublierDemandes", "ColDateDeb1", "ColDateFin1", "ColDateDeb2", "ColDateFin2"}) li->FusionnerCellule(n, 1, 0);
    for (const char* n : {"ColSaisieAvis", "ColDateDeb3", "ColSaisieDecision", "ColDateFin3"}) li->FusionnerCellule(n, 2, 0);
    // In row 1 each start and end pair shares one heading; row 2 then gives each of the four its
    // own group, 10 to 13, so that the start and end headings stay apart.
    li->FusionnerCellule("ColDateDeb1", 3, 1);
    li->FusionnerCellule("ColDateFin1", 3, 1);
    li->FusionnerCellule("ColDateDeb2", 4, 1);
    li->FusionnerCellule("ColDateFin2", 4, 1);
    int groupe = 10;
    for (const char* n : {"ColDateDeb1", "ColDateFin1", "ColDateDeb2", "ColDateFin2"}) li->FusionnerCellule(n, groupe++, 2);
    for (int c = 1; c <= l->LireNombreColonnes(); ++c) li->AfficherColonne(c, true);
    l->EcrireLargeurColonneNommee("ColLibelleClasse", LargeurParClasseInternetBulletins(kLargeurNomInternetBulletins));
    for (const char* n : {"ColPublierDemandes", "ColSaisieAvis", "ColSaisieDecision"})
        l->EcrireLargeurColonneNommee(n, LargeurParClasseInternetBulletins(kLargeurCocheInternetBulletins));
    for (const char* n : {"ColDateDeb1", "ColDateFin1", "ColDateDeb2", "ColDateFin2", "ColDateDeb3", "ColDateFin3"})
        l->EcrireLargeurColonneNommee(n, LargeurParClasseInternetBulletins(kLargeurDateInternetBulletins));
    l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    Disposer();
}

void TFicheInternetSaisieOrientations::Disposer() {
    DisposerInternetBulletins(PanelListeInternetSaisieOrientations, ListeInternetSaisieOrientations, BoutonColonne);
}

void TFicheInternetSaisieOrientations::CliquerDemandes(size_t ligne) {
    if (!Modification || ligne >= Lignes.size()) return;
    ClassePublicationInternet& c = Lignes[ligne];
    // The first flag decides the direction for all three.
    const bool publier = c.PublierOrientations[0] == 0;
    // dates 1 to 6: kept where set and defaulted where empty, or cleared
    ModifierDatesSaisieOrientationsClasseParHandle(c.Classe, 0x7E, publier ? 2 : 0);
    // 0x0E is bits 1 to 3, the requests, opinion and decision flags. One click therefore sets or
    // clears them together.
    ModifierPublierSaisieOrientationsClasseParHandle(c.Classe, 0x0E, publier);
    LireClassePublicationInternet(c.Classe, c);
    ListeInternetSaisieOrientations->Invalidate();
}

void TFicheInternetSaisieOrientations::CliquerAvis(size_t ligne) {
    if (!Modification || ligne >= Lignes.size()) return;
    ClassePublicationInternet& c = Lignes[ligne];
    if (!AvisApplicableOrientationInternet(c)) return;
    const bool publier = c.PublierOrientations[1] == 0;
    // The opinion has date index 4 and flag index 1, sent as bits 5 and 2.
    ModifierDatesSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(5), publier ? 1 : 0);
    ModifierPublierSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(2), publier);
    LireClassePublicationInternet(c.Classe, c);
    ListeInternetSaisieOrientations->Invalidate();
}

void TFicheInternetSaisieOrientations::CliquerDecision(size_t ligne) {
    if (!Modification || ligne >= Lignes.size()) return;
    ClassePublicationInternet& c = Lignes[ligne];
    if (!DecisionApplicableOrientationInternet(c)) return;
    const bool publier = c.PublierOrientations[2] == 0;
    // The decision has date index 5 and flag index 2, sent as bits 6 and 3.
    ModifierDatesSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(6), publier ? 1 : 0);
    ModifierPublierSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(3), publier);
    LireClassePublicationInternet(c.Classe, c);
    ListeInternetSaisieOrientations->Invalidate();
}

namespace {

// The requests dates of a class put back in order around the one changed, each moved date stored.
void RemettreOrdreClasseOrientationInternet(ClassePublicationInternet& c, int change) {
    // Works on a copy and writes to the table only, so c is out of date afterwards and the caller
    // has to read it again. c must already hold the changed date, or the order would be computed
    // around the old one.
    double dates[4] = {c.DatesOrientations[0], c.DatesOrientations[1], c.DatesOrientations[2], c.DatesOrientations[3]};
    for (int i : RemettreOrdreDatesDemandes(dates, change))
        ModifierDatesSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(i + 1), dates[i]);
}

} // namespace

void TFicheInternetSaisieOrientations::CliquerDate(size_t ligne, int colonne) {
    if (!Modification || ligne >= Lignes.size()) return;
    const int d = DateColonneOrientationInternet(colonne);
    if (d < 0) return;
    ClassePublicationInternet& c = Lignes[ligne];
    // The flag can be set with no date behind it; both are needed before the calendar opens.
    if (!c.PublierOrientations[DrapeauColonneOrientationInternet(colonne)] || c.DatesOrientations[d] == 0) return;
    double date = c.DatesOrientations[d];
    if (!ChoisirDateCelluleInternetBulletins(ListeInternetSaisieOrientations, ligne, colonne, date)) return;
    // Column 3 has date index 1 and is sent as bit 2.
    ModifierDatesSaisieOrientationsClasseParHandle(c.Classe, BitInternetBulletins(d + 1), date);
    LireClassePublicationInternet(c.Classe, c);
    // Only the four request dates form a sequence; the opinion and decision dates stand alone. The
    // class is read before the reordering to pick up the new date, and after it to pick up the
    // dates that moved.
    if (d <= 3) {
        RemettreOrdreClasseOrientationInternet(c, d);
        LireClassePublicationInternet(c.Classe, c);
    }
    ListeInternetSaisieOrientations->Invalidate();
}

void TFicheInternetSaisieOrientations::BoutonColonneDateClick(int tag) {
    if (!Modification) return;
    const int d = DateColonneOrientationInternet(tag);
    if (d < 0) return;
    const int drapeau = DrapeauColonneOrientationInternet(tag);
    TDateTime date = std::floor(Maintenant());
    int32_t portee = 1;
    if (!ChoisirDateEtPortee("", vcl::TPoint{0, 0}, date, portee)) return;
    date = std::floor(date);
    if (date <= 2) return;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    // Remembers the rows that received the date, because the reordering below works class by class
    // and must leave the others alone.
    std::vector<size_t> datees;
    for (size_t i : LignesViseesInternetBulletins(ListeInternetSaisieOrientations, Lignes.size(), portee == 2)) {
        const ClassePublicationInternet& c = Lignes[i];
        if (!c.PublierOrientations[drapeau] || c.DatesOrientations[d] == 0) continue;
        LongSetAjouter(c.Classe, ensemble);
        datees.push_back(i);
    }
    if (ensemble.Nombre > 0) ModifierDatesSaisieOrientationsClassesDuTableau(ensemble, BitInternetBulletins(d + 1), date);
    LongSetLiberer(ensemble);
    for (size_t i : datees) {
        ClassePublicationInternet& c = Lignes[i];
        // Read back first, so that the reordering starts from the date just written.
        LireClassePublicationInternet(c.Classe, c);
        if (d <= 3) RemettreOrdreClasseOrientationInternet(c, d);
    }
    // Brings in the neighbouring dates moved by the reordering, which went to the table only.
    for (auto& c : Lignes) LireClassePublicationInternet(c.Classe, c);
    ListeInternetSaisieOrientations->Invalidate();
}

void TFicheInternetSaisieOrientations::BoutonColonneCocheClick(int tag) {
    if (!Modification || (tag != 1 && tag != 6 && tag != 8)) return;
    int32_t choix = 1;
    if (!ChoisirActionCoche(choix) || choix < 1 || choix > 4) return;
    const bool cocher = choix <= 2;
    const int drapeau = DrapeauColonneOrientationInternet(tag);
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (size_t i : LignesViseesInternetBulletins(ListeInternetSaisieOrientations, Lignes.size(), choix == 2 || choix == 4)) {
        const ClassePublicationInternet& c = Lignes[i];
        // The same tests as a single click: a class whose requests are published is passed over,
        // whatever the chosen action.
        if (tag == 6 && !AvisApplicableOrientationInternet(c)) continue;
        if (tag == 8 && !DecisionApplicableOrientationInternet(c)) continue;
        // For tag 1 the requests flag alone decides whether a class is taken, although all three
        // flags are then written.
        if ((c.PublierOrientations[drapeau] != 0) != cocher) LongSetAjouter(c.Classe, ensemble);
    }
    if (ensemble.Nombre > 0) {
        // Tag 1 sends 0x0E and 0x7E, three flags and six dates. Tag 6 sends 0x04 and 0x20, tag 8
        // sends 0x08 and 0x40.
        const uint8_t drapeaux = tag == 1 ? 0x0E : BitInternetBulletins(drapeau + 1);
        const uint8_t dates = tag == 1 ? 0x7E : BitInternetBulletins(tag == 6 ? 5 : 6);
        ModifierPublierSaisieOrientationsClassesDuTableau(ensemble, drapeaux, cocher);
        // Checking the requests uses 2, which keeps the dates already set and fills in the empty
        // ones. An opinion or a decision has a single date and takes the default, 1.
        ModifierDatesSaisieOrientationsClassesDuTableau(ensemble, dates, cocher ? (tag == 1 ? 2 : 1) : 0);
    }
    LongSetLiberer(ensemble);
    for (auto& c : Lignes) LireClassePublicationInternet(c.Classe, c);
    ListeInternetSaisieOrientations->Invalidate();
}

// ---- Showing and releasing ------------------------------------------------------------------------

namespace {

// A page docked by its own base: filled from the classes table each time it docks.
template <class Fiche>
TEcranAncre<Fiche>& PageInternetBulletins(Fiche** publique) {
    // One static page per form type, built at the first call. The pointer passed is used only
    // then, so each type must be called with its own global.
    static TEcranAncre<Fiche> ecran = [publique] {
        TEcranAncre<Fiche> e(publique);
        e.Panneaux = {&Fiche::PanelPrincipal};
        // Filling at docking is also what brings the current access mode and classes into a page
        // shown again.
        e.SurPoser = [](Fiche& f, QWidget*, int32_t) { f.Remplir(); };
        return e;
    }();
    return ecran;
}

} // namespace

void AfficherInternetBulletins(QWidget* panneau) { PageInternetBulletins(&FicheInternetBulletins).Afficher(panneau); }

void LibererInternetBulletins() { PageInternetBulletins(&FicheInternetBulletins).Retirer(); }

void AfficherInternetSaisieOrientations(QWidget* panneau) { PageInternetBulletins(&FicheInternetSaisieOrientations).Afficher(panneau); }

void LibererInternetSaisieOrientations() { PageInternetBulletins(&FicheInternetSaisieOrientations).Retirer(); }

void FinaliserInternetBulletins() {
    PageInternetBulletins(&FicheInternetBulletins).Finaliser();
    PageInternetBulletins(&FicheInternetSaisieOrientations).Finaliser();
    // The dialog is not a docked page, so it is freed on its own through the register of open
    // forms.
    LibererAttenteInternetBulletins(FicheChoixAction);
}

} // namespace tvl
