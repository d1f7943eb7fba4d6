// The recap list: its form and two lists, the view's activation, refresh and layout in the recaps
// host, the class rows and their opening, the sort keys, the row and totals getters.
#include "schoollife/recap/RecapListe.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/ImpRecapListeAbsRet.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "platform/windows/CodePages.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {

using namespace vcl;

// Shows absences and lateness per pupil, grouped under class rows when cumulate is on, in a main
// list with a one-row totals list beneath it. A refresh copies the criteria into the context,
// rebuilds the rows, adds the class rows, sets the sort keys, and only then declares the columns
// and the row count. The lists are given no texts: as a list walks its rows it sets one shared
// drawn position, and the cell drawers find the row there and format it. Totals and printout use
// the same text functions as the screen.
const std::array<const char*, kNombreColonnesRecapListe> NomsColonnesRecapListe = {
    "ColRecapListeAbsRetEleves",     "ColRecapListeAbsRetClasses",    "ColRecapListeAbsRetNombreAbs",
    "ColRecapListeAbsRetTotalAbs",   "ColRecapListeAbsRetRecevableO", "ColRecapListeAbsRetRecevableN",
    "ColRecapListeAbsRetHorsEtabO",  "ColRecapListeAbsRetHorsEtabN",  "ColRecapListeAbsRetSanteO",
    "ColRecapListeAbsRetSanteN",     "ColRecapListeAbsRetRetards",
};
// The user's sort column, as an index into the names above. It is a number of its own and not read
// back from the list, because the list's cursor may stand on a fallback column.
int ColonneTriRecapListe = 0;
namespace {
// The columns are being declared: placing the cursor there is no choice of the user's, and a kept
// column that is hidden for now must stay kept.
bool placementTriRecapListe = false;
} // namespace

// The clamp keeps the lookup inside the array: a negative value gives the pupil column's name, one
// past the end the last column's.
std::string NomColonneTriRecapListe() {
    return NomsColonnesRecapListe[size_t(std::clamp(ColonneTriRecapListe, 0, kNombreColonnesRecapListe - 1))];
}

namespace {

// The longest name above has 29 characters, so the cut leaves each of them whole. A name longer
// than 30 would no longer match its entry in IndexColonneRecapListe and would sort as the pupil
// column.
constexpr size_t kLongueurNomColonneRecapListe = 30;

// Totals list: its columns by the main list's column they stand under.
constexpr const char* kColonnesTotalRecapListe[kNombreColonnesRecapListe] = {
    "NombreEleves",      "NombreClasses",     "NombreTotalAbs",   "DureeTotalAbs",
    "TotalRecevableOui", "TotalRecevableNon", "TotalHorsEtabOui", "TotalHorsEtabNon",
    "TotalSanteOui",     "TotalSanteNon",     "TotalRetards",
};

// Column widths by width class 1 to 6.
constexpr int kLargeurPremiereRecapListe[6] = {60, 60, 95, 158, 200, 260};
// First and second go by displayed place, not by column: the class column takes the first width
// with cumulate and the second without.
constexpr int kLargeurSecondeRecapListe[6] = {60, 50, 70, 135, 200, 280};
// A starting width only: LargeurMontantsRecapListe raises it when the bold titles need more room.
constexpr int kLargeurMontantRecapListe[6] = {30, 30, 41, 52, 63, 74};
constexpr int kLargeurRetardsRecapListe[6] = {50, 50, 51, 68, 80, 100};

// This pointer and the flag below are handed by address to ecranRecapListe; no function here
// assigns them directly.
TFicheAffichageRecapListeAbsRet* ficheRecapListe = nullptr;
bool afficheeRecapListe = false;
// True only while a refresh runs, so that a second one cannot rebuild the rows under the first.
bool actualisationRecapListe = false;

// The criteria panels lent to the host's title strip.
TPanneauxPretes panneauxPretesRecapListe;

// The rows of the context shown, none while hidden.
TableauLignesRecap<LigneRecapListeAbsRet>* TableRecapListe() { return RecapListeAbsRetActif ? &RecapListeAbsRetActif->Lignes : nullptr; }
// The display position of the row the list draws, set as the list walks its rows: a position and
// not a pointer, which a rebuild of the rows would leave dangling.
uint32_t positionDessineeRecapListe = 0;

// Null without a context, for a position outside the rows, and for a hidden row. The last case is
// what ends a list's walk at the closed pupil rows.
const LigneRecapListeAbsRet* LigneDessineeRecapListe() {
    const TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe();
    const LigneRecapListeAbsRet* l = t ? t->ALaPosition(positionDessineeRecapListe) : nullptr;
    return l && l->Visible ? l : nullptr;
}
// Read from the shared criteria at each use. The refresh does not copy this one into the context
// as it does the thresholds and the counting mode.
bool CumulRecapListe() { return CriteresRecapitulatifs().CumulParClasse; }


// The window's dates, for the pupils' classes over it.
double DebutFenetreRecapListe() { return RecapListeAbsRetActif ? ConvertirPlaceEnDate(RecapListeAbsRetActif->PremierePlace) : 0; }
// The context keeps its window as places, while class membership is asked by date, hence the
// conversion back. Without a context the date is 0.
double FinFenetreRecapListe() { return RecapListeAbsRetActif ? ConvertirPlaceEnDate(RecapListeAbsRetActif->DernierePlace) : 0; }


// Returns a reference so that CumulerParClasseRecapListe can add into the field in place. The
// default branch takes column 9 and also any number outside 4 to 9, so callers must check the
// range first.
uint32_t& MontantRecapListe(LigneRecapListeAbsRet& l, int colonne) {
    switch (colonne) {
        case 4: return l.Recevable;
        case 5: return l.NonRecevable;
        case 6: return l.HorsEtab;
        case 7: return l.DansEtab;
        case 8: return l.Sante;
        default: return l.NonSante;
    }
}

uint32_t MontantRecapListe(const LigneRecapListeAbsRet& l, int colonne) {
    // Casting const away holds here because the result is returned by value and the row is never
    // written.
    return MontantRecapListe(const_cast<LigneRecapListeAbsRet&>(l), colonne);
}

// The pupil rows of a class row's class.
uint32_t CompterElevesClasseRecapListe(const LigneRecapListeAbsRet& l) {
    const TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe();
    return t ? CompterElevesClasseRecap(*t, l) : 0;
}

std::string TexteNombreElevesRecapListe(uint32_t n) {
    // The singular comes first: the key ending in 3 is used for 0 and 1 pupil, the one ending in 2
    // for more.
    return TexteNombreRecap(n, "TvlAffRecapListeAbsRetEleves3", "TvlAffRecapListeAbsRetEleves2");
}

// The sum of one field over the pupil rows.
template <class F>
int64_t SommeRecapListe(F champ) {
    int64_t s = 0;
    const TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe();
    if (!t) return 0;
    // Class rows are skipped because they already hold their pupils' sums: pupils with 2 and 3
    // under a class row of 5 must total 5, not 10. Pupil rows hidden under a closed class still
    // count, so opening or closing a class leaves the totals unchanged.
    for (const LigneRecapListeAbsRet& l : t->Lignes())
        if (l.Eleve != 0) s += champ(l);
    return s;
}

// The list row of the grid found in the display order for drawing; false past the visible rows.
bool AllerALaLigneRecapListe(int ligneGrille, int lignesFixes) {
    // Grid rows count from 0 and positions from 1. With the main list's two title rows, grid row 2
    // gives position 1, and grid row 1 gives 0, which stands for no row.
    const int position = ligneGrille - lignesFixes + 1;
    positionDessineeRecapListe = position >= 1 ? uint32_t(position) : 0;
    return LigneDessineeRecapListe() != nullptr;
}

// ---- drawing

void ColorerLigneRecapListe(TCanvas& c, const LigneRecapListeAbsRet* l, bool selection) {
    // Returns before the selection is looked at, so a selected class row keeps its class colours.
    if (l && l->Eleve == 0) return ColorerLigneClasseRecap(c);
    c.Font.SetColor(selection ? clHighlightText : clBlack);
    c.Brush.Color = selection ? clHighlight : clWhite;
}

// Takes the row as a parameter instead of reading the drawn position, so the printout can call it
// for rows no list is drawing. A null row gives an empty cell.
std::string TexteCelluleRecapListe(const LigneRecapListeAbsRet* l, int colonne) {
    std::string texte;
    if (!l) return texte;
    switch (colonne) {
        case kColonneElevesRecapListe:
            // A class row has no pupil to name, so its pupil cell shows how many pupils it groups.
            if (l->Eleve == 0) texte = TexteNombreElevesRecapListe(CompterElevesClasseRecapListe(*l));
            else LireNomEleveLigneRecapListe(*l, texte);
            break;
        case kColonneClassesRecapListe: LireClassesLigneRecapListe(*l, texte); break;
        case kColonneNombreAbsRecapListe: LireNombreAbsencesLigneRecapListe(*l, texte); break;
        case kColonneTotalRecapListe: LireTotalLigneRecapListe(*l, texte); break;
        case kColonneRetardsRecapListe: LireNombreRetardsLigneRecapListe(*l, texte); break;
        default: LireCategorieLigneRecapListe(*l, colonne, texte); break;
    }
    return texte;
}

// Nothing is cached: each call walks the rows again, so repainting the totals list is enough after
// a rebuild.
std::string TexteTotalRecapListe(int colonne) {
    std::string texte;
    switch (colonne) {
        case kColonneElevesRecapListe: LireTotalElevesRecapListe(texte); break;
        case kColonneClassesRecapListe: LireTotalClassesRecapListe(texte); break;
        case kColonneNombreAbsRecapListe: LireTotalNombreAbsencesRecapListe(texte); break;
        case kColonneTotalRecapListe: LireTotalDureeRecapListe(texte); break;
        case kColonneRetardsRecapListe: LireTotalRetardsRecapListe(texte); break;
        default: LireTotalCategorieRecapListe(colonne, texte); break;
    }
    return texte;
}

uint32_t FormatRecapListe(int colonne) {
    // The two name columns come first in the numbering and align left; the figures align right.
    // The totals use the same format and so line up under their column.
    const uint32_t alignement = colonne <= kColonneClassesRecapListe ? DT_LEFT : DT_RIGHT;
    return alignement | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;
}

// The two title rows: a title over both rows, or the pair's title over two columns above "yes"/"no".
void DessinerTitreRecapListe(TVyxCustomList* liste, int col, int row, TRect& r, int colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TCanvas& c = liste->Canvas();
    TRect t = r;
    // t grows to the merged area and r stays the single cell. Background, text and strokes below
    // all use t, otherwise a merged title would be cut at its first cell.
    sl->EtendreCelluleFusionnee(NomsColonnesRecapListe[size_t(colonne)], col + 1, row, t);
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    const char* cle = nullptr;
    bool retour = false;
    switch (colonne) {
        case kColonneElevesRecapListe: cle = "TvlAffRecapListeAbsRetEleves"; break;
        case kColonneClassesRecapListe: cle = "TvlAffRecapListeAbsRetClasses"; break;
        case kColonneNombreAbsRecapListe: cle = "TvlAffRecapListeAbsRetNombreAbs", retour = true; break;
        case kColonneTotalRecapListe: cle = "TvlAffRecapListeAbsRetTotalAbs", retour = true; break;
        case kColonneRetardsRecapListe: cle = "TvlAffRecapListeAbsRetRetards"; break;
        default:
            // The pairs start at column 4, so even columns are "yes" and odd ones "no". On the
            // upper row, columns 4 and 5 share one title, 6 and 7 the next, 8 and 9 the last.
            if (row == 1) cle = colonne % 2 == 0 ? "TvlAffRecapListeAbsRetOui" : "TvlAffRecapListeAbsRetNon";
            else cle = colonne <= 5 ? "TvlAffRecapListeAbsRetRecevable" : colonne <= 7 ? "TvlAffRecapListeAbsRetHorsEtab" : "TvlAffRecapListeAbsRetSante";
            break;
    }
    // These two titles may break over lines, which is why LargeurMontantsRecapListe measures them
    // word by word and not whole.
    if (retour) DessinerTexteCentreMultiligne(c, t, TraduireCle(cle), liste->isEnabled());
    else DessinerTexteCellule(c, t, 2, 0, TraduireCle(cle), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

void DessinerCelluleRecapListe(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, int colonne) {
    TCanvas& c = liste->Canvas();
    const bool selection = etat & gdSelected;
    // The canvas keeps its font from one cell to the next. A class row sets bold and
    // ColorerLigneRecapListe sets only colours on a pupil row, so without this reset the pupils
    // below a class row would be bold too.
    c.Font.SetStyle(0);
    c.Font.SetColor(selection ? clHighlightText : clBlack);
    // The row is the one AllerALaLigneRecapListe last moved to, so that walk must have run for
    // this grid row before its cells are drawn.
    const LigneRecapListeAbsRet* l = LigneDessineeRecapListe();
    ColorerLigneRecapListe(c, l, selection);
    DessinerTexteCellule(c, r, 5, 2, TexteCelluleRecapListe(l, colonne), FormatRecapListe(colonne));
}

void DessinerTotalRecapListe(TVyxCustomList* liste, TRect& r, int colonne) {
    DessinerCelluleGrasRecap(liste->Canvas(), r, TexteTotalRecapListe(colonne), kFondTotalRecap, FormatRecapListe(colonne));
}

// The columns shown, in their order: class and pupil (the other way without cumulate), the
// absence columns when absences are shown, lateness when lateness is.
std::vector<int> ColonnesAfficheesRecapListe() {
    // The order set here also decides the widths, since DisposerRecapListeAbsRet sizes the first
    // two columns by their displayed place.
    std::vector<int> colonnes;
    if (CumulRecapListe()) colonnes = {kColonneClassesRecapListe, kColonneElevesRecapListe};
    else colonnes = {kColonneElevesRecapListe, kColonneClassesRecapListe};
    if (AfficherAbsencesRecap)
        for (int c = kColonneNombreAbsRecapListe; c <= kColonneSanteNRecapListe; ++c) colonnes.push_back(c);
    if (AfficherRetardsRecap) colonnes.push_back(kColonneRetardsRecapListe);
    return colonnes;
}

// Provisional widths: DisposerRecapListeAbsRet replaces them by name once the columns exist, so
// changing them here does not change the final layout.
int LargeurDeclareeRecapListe(int colonne) {
    switch (colonne) {
        case kColonneElevesRecapListe: return 100;
        case kColonneRetardsRecapListe: return 30;
        default: return 50;
    }
}

std::string HintDeclareRecapListe(int colonne) {
    if (colonne == kColonneNombreAbsRecapListe) return TraduireCle("EcnAffRecapListeAbsRetHintNbAbs");
    if (colonne == kColonneRetardsRecapListe) return TraduireCle("EcnAffRecapListeAbsRetHintNbRetard");
    // The hint's kind is the column less 2: the total (3) gives 1, the first category (4) gives 2
    // and the last (9) gives 7, the range LireHintColonneRecapListe accepts.
    if (colonne >= kColonneTotalRecapListe && colonne <= kColonneSanteNRecapListe) return LireHintColonneRecapListe(colonne - 2);
    return {};
}

// Each drawer captures its column number by value, because the col it receives is a displayed
// place that shifts with cumulate and with the kinds shown. In the upper title row, columns 4 and
// 5 get merge group 1, 6 and 7 group 2, 8 and 9 group 3.
void DeclarerColonnesRecapListe(TVyxSortedStringList* l) {
    // The columns are rebuilt from nothing each time, since both their set and their order depend
    // on the criteria.
    l->SupprimerColonnes();
    for (int colonne : ColonnesAfficheesRecapListe()) {
        l->AjouterColonne(
            NomsColonnesRecapListe[size_t(colonne)], LargeurDeclareeRecapListe(colonne),
            [colonne](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreRecapListe(liste, col, row, r, colonne); },
            nullptr,
            [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) { DessinerCelluleRecapListe(liste, r, etat, colonne); },
            TEditionColonne(), HintDeclareRecapListe(colonne));
    }
    // the three pairs share their upper title row
    for (int colonne = kColonneRecevableORecapListe; colonne <= kColonneSanteNRecapListe; ++colonne)
        l->Liste->FusionnerCellule(NomsColonnesRecapListe[size_t(colonne)], (colonne - kColonneRecevableORecapListe) / 2 + 1, 0);
    // The grid gets its two rows first, so that both title rows exist when they are made fixed.
    if (l->Liste->RowCount() < 2) l->Liste->SetRowCount(2);
    l->Liste->SetFixedRows(2);
    l->Liste->SetFixedCols(0);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    const std::string tri = NomColonneTriRecapListe();
    // ListeSurTrierColonnes returns at once while this is set, so the DefinirColonneTri calls
    // below cannot overwrite ColonneTriRecapListe. The flag must therefore cover both branches.
    placementTriRecapListe = true;
    if (l->LireNumeroColonne(tri) > 0) {
        l->DefinirColonneTri(1, tri);
    } else {
        // the kept column is not shown: the rows follow the pupil column the cursor falls back on
        l->DefinirColonneTri(1, NomsColonnesRecapListe[0]);
        // The empty name resolves to the pupil column. Only the keys are set again and
        // ColonneTriRecapListe is left alone, so a lateness sort, for instance, comes back once
        // lateness is shown again.
        TrierRecapListe("");
    }
    placementTriRecapListe = false;
}

void DeclarerColonnesTotalRecapListe(TVyxSortedStringList* l) {
    l->SupprimerColonnes();
    for (int colonne : ColonnesAfficheesRecapListe())
        l->AjouterColonne(
            kColonnesTotalRecapListe[colonne], LargeurDeclareeRecapListe(colonne),
            [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTotalRecapListe(liste, r, colonne); }, nullptr,
            nullptr, TEditionColonne(), "");
    // The totals row is itself a fixed row: the list has no body rows, which is why its drawer is
    // passed above in the place of the title drawer.
    l->Liste->SetRowCount(1);
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
}

// Never fails: an empty or unknown name gives the pupil column, so a sort always has a valid
// column.
int IndexColonneRecapListe(const std::string& nom) {
    if (nom.empty()) return kColonneElevesRecapListe;
    for (int c = 0; c < kNombreColonnesRecapListe; ++c)
        if (nom == NomsColonnesRecapListe[size_t(c)]) return c;
    return kColonneElevesRecapListe;
}

// ---- the screen's docking

TEcranAncre<TFicheAffichageRecapListeAbsRet> ecranRecapListe = [] {
    using F = TFicheAffichageRecapListeAbsRet;
    // Built during static initialisation, when no form exists yet. Only addresses and hooks are
    // stored here; the hooks look up the host and the criteria form when they run.
    TEcranAncre<F> e(&ficheRecapListe, &afficheeRecapListe);
    e.Panneaux = {&F::PanelAffichageRecapListeAbsRet};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F&, QWidget*, int32_t) {
        if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) {
            hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffRecapListeAbsRetTitre"));
            // The criteria panel is shown before its form is asked for, because two of that form's
            // panels are then lent to the host's strip.
            AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
            hote->PanelBoutonLigneColonne->SetVisible(false);
            hote->PanelChoixComptabilisationStatistiques->SetVisible(true);
            if (TFicheCriteresSelectionAbsRet* criteres = FicheCriteresSelectionAbsRet()) {
                panneauxPretesRecapListe.Preter(criteres->PanelChoixComptabilisation, hote->PanelChoixComptabilisationStatistiques, TAlign::alClient);
                panneauxPretesRecapListe.Preter(criteres->PanelCritereRA, hote->PanelTitreEtChoixComptabilisationAffichageStatistiques, TAlign::alRight);
            }
        }
        // The sets are emptied here, filled from the criteria by each refresh, and released in
        // SurRetirer.
        for (LongSet* e : {&RecapListeAbsRet.Classes, &RecapListeAbsRet.MotifsAbsence, &RecapListeAbsRet.MotifsRetard}) LongSetVider(*e);
        // Must precede the refresh, which returns without doing anything when there is no active
        // context.
        RecapListeAbsRetActif = &RecapListeAbsRet;
        ActualiserRecapListeAbsRet();
        panneauxPretesRecapListe.Montrer(true);
    };
    e.SurRetirer = [](F& f) {
        panneauxPretesRecapListe.Montrer(false);
        f.hide();
        LibererTableRecapListeAbsRet();
        // From here TableRecapListe answers null, so a late paint or mouse move finds no rows.
        RecapListeAbsRetActif = nullptr;
        for (LongSet* e : {&RecapListeAbsRet.Classes, &RecapListeAbsRet.MotifsAbsence, &RecapListeAbsRet.MotifsRetard}) LongSetLiberer(*e);
        // The lent panels go back before the criteria panel they belong to is withdrawn.
        panneauxPretesRecapListe.Rendre();
        RetirerCriteresSelectionAbsRet();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerRecapListeAbsRet(); };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageRecapListeAbsRet::TFicheAffichageRecapListeAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageRecapListeAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageRecapListeAbsRet = vcl::Child<TVyxPanel>(this, "PanelAffichageRecapListeAbsRet");
    PanelAffichageRecapListeAbsRet->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageRecapListeAbsRet->SetAlign(TAlign::alClient);
    ListeRecapListeAbsRet = vcl::Child<TVyxSortedStringList>(PanelAffichageRecapListeAbsRet, "ListeRecapListeAbsRet");
    ListeTotalListeAbsRet = vcl::Child<TVyxSortedStringList>(PanelAffichageRecapListeAbsRet, "ListeTotalListeAbsRet");
    // One sort cursor only; it is the number 1 passed to DefinirColonneTri and LireColonneTri.
    ListeRecapListeAbsRet->SetNombreTris(1);
    ListeRecapListeAbsRet->Liste->SetScrollBars(TScrollStyle::ssVertical);
    ListeRecapListeAbsRet->Liste->ShowHint = true;
    ListeRecapListeAbsRet->Liste->ShowVyxHint = true;
    // The totals list has no scroll bar of its own: the handler below moves it to the main list's
    // first visible column, so the totals stay under their columns.
    ListeTotalListeAbsRet->Liste->SetScrollBars(TScrollStyle::ssNone);
    ListeTotalListeAbsRet->Liste->SetFixedColor(clBtnFace);
    // a list cut at its panel scrolls sideways, its totals with it
    ListeRecapListeAbsRet->Liste->OnTopLeftChanged = [this](TObject*) {
        ListeTotalListeAbsRet->EcrirePremiereColVisible(ListeRecapListeAbsRet->Liste->LeftCol());
        ListeTotalListeAbsRet->Liste->Invalidate();
    };
    for (TVyxSortedStringList* l : {ListeRecapListeAbsRet, ListeTotalListeAbsRet}) {
        // the single titles span both title rows: no relief line between them
        l->Liste->Ctl3D = false;
        l->Liste->SetVyxOptions(0);
        // One function serves both the first step and the following ones, because the position is
        // computed from the grid row and not from the step before. Each list subtracts its own
        // number of fixed rows.
        const auto aller = [l](TObject*, TListCoord c) { return AllerALaLigneRecapListe(c.Y, l->Liste->FixedRows()); };
        l->SurAccederAuPremier = aller;
        l->SurAvancer = aller;
        // Saving and restoring do nothing, as the walk moves no record pointer: the next step sets
        // the drawn position afresh.
        l->SurSauverPointeurs = [](TObject*) {};
        l->SurRestaurerPointeurs = [](TObject*) {};
        l->SurSelection = [](TObject*) {};
        l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    }
    ListeRecapListeAbsRet->Liste->OnDblClick = [this](TObject*) { ListeRecapListeAbsRetDblClick(); };
    ListeRecapListeAbsRet->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeRecapListeAbsRetMouseMove(x, y); };
}

void TFicheAffichageRecapListeAbsRet::ListeSurTrierColonnes() {
    if (placementTriRecapListe) return;
    const std::string nom = ListeRecapListeAbsRet->LireColonneTri(1).substr(0, kLongueurNomColonneRecapListe);
    // Sorts by the name before storing its index. An unknown name resolves to the pupil column in
    // both calls, so the keys and the kept column agree.
    TrierRecapListe(nom);
    ColonneTriRecapListe = IndexColonneRecapListe(nom);
    // A sort changes the rows' order but not how many are visible, so a repaint is enough and the
    // row count stays.
    ListeRecapListeAbsRet->Invalidate();
}

void TFicheAffichageRecapListeAbsRet::ListeRecapListeAbsRetDblClick() {
    // Without cumulate no class rows are made, so there is nothing to open.
    if (!CumulRecapListe()) return;
    if (TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe()) OuvrirClasseSelectionneeRecap(ListeRecapListeAbsRet, *t);
}

void TFicheAffichageRecapListeAbsRet::ListeRecapListeAbsRetMouseMove(int x, int y) {
    if (const TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe()) PointeurSurLigneRecap(ListeRecapListeAbsRet->Liste, *t, x, y);
}

// ---------------------------------------------------------------- the view's routines

void AfficherRecapListeAbsRet(QWidget* hote) {
    if (afficheeRecapListe) return;
    // the criteria panel takes the record of the host's current view as it is made
    DefinirVueStatAbsenceRetard(kVueRecapListe);
    // The view number was set before docking, so it has to be taken back when docking fails.
    if (!ecranRecapListe.Afficher(hote)) DefinirVueStatAbsenceRetard(kVueStatAucune);
}

void RetirerRecapListeAbsRet() {
    // When nothing was withdrawn, the host's view number is left alone, as it may by then belong
    // to another view.
    if (!ecranRecapListe.Retirer()) return;
    DefinirVueStatAbsenceRetard(kVueStatAucune);
}

void ActualiserRecapListeAbsRet() {
    // A call that meets any of these conditions is dropped, not queued.
    if (!afficheeRecapListe || !RecapListeAbsRetActif || actualisationRecapListe) return;
    // a refresh asked while one runs (the wait window lets events through) is not started
    struct EnCoursRecapListe {
        EnCoursRecapListe() { actualisationRecapListe = true; }
        // Clearing the flag in the destructor covers each way out, an exception from the build
        // included; otherwise later refreshes would be refused.
        ~EnCoursRecapListe() { actualisationRecapListe = false; }
    } enCours;
    ContexteRecapListeAbsRet& x = RecapListeAbsRet;
    const CriteresRecapAbsRet& c = CriteresRecapitulatifs();
    x.PremierePlace = ConvertirDateEnPlace(VieScolaire.DateDebut);
    // The end uses the last-place conversion, so that the end date's own places belong to the
    // window.
    x.DernierePlace = ConvertirDateEnDernierePlace(VieScolaire.DateFin);
    for (auto [de, vers] : {std::pair{&c.Classes, &x.Classes}, std::pair{&c.MotifsAbsence, &x.MotifsAbsence},
                            std::pair{&c.MotifsRetard, &x.MotifsRetard}}) {
        // Emptied first because LongSetReunir adds to what is there: without this, a class
        // unticked since the last refresh would stay chosen. The context ends with its own copy of
        // each set.
        LongSetVider(*vers);
        LongSetReunir(*de, *vers);
    }
    CalculerAffichageMotifsRecap();
    x.MinimumParAbsenceActif = c.MinimumParAbsenceActif;
    x.MinimumParAbsence = c.MinimumParAbsence;
    x.MinimumParEleveActif = c.MinimumParEleveActif;
    x.MinimumParEleve = c.MinimumParEleve;
    // Amounts are formatted from this copy, so rows already built keep the unit they were counted
    // in until the next refresh, even if the user changes the criterion meanwhile.
    x.Comptabilisation = c.Comptabilisation;
    x.NonReglesSeulement = c.NonReglesSeulement;
    AfficherSelectionsCriteresRecap(kVueRecapListe);
    // Only the row table is built under the wait window; the lists are touched once it is done.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ConstruireLignesRecapListe(); });
    AfficherLignesRecapListe();
}

void ConstruireLignesRecapListe() {
    ConstruireRecapListeAbsRet(CriteresRecapitulatifs());
    if (CumulRecapListe()) CumulerParClasseRecapListe();
    // Sorting comes last because, with cumulate, a pupil row takes its class row's value as first
    // key: the class rows must exist and hold their full sums by then.
    TrierRecapListe(NomColonneTriRecapListe());
}

void AfficherLignesRecapListe() {
    TFicheAffichageRecapListeAbsRet* f = FicheRecapListeAbsRet();
    if (!f) return;
    // Columns come before the row count and the layout: declaring them may set the sort keys
    // again, and it brings back the provisional widths that DisposerRecapListeAbsRet then
    // replaces.
    DeclarerColonnesRecapListe(f->ListeRecapListeAbsRet);
    DeclarerColonnesTotalRecapListe(f->ListeTotalListeAbsRet);
    // The selection is held by row number, and after a rebuild the same number may be another
    // pupil or class.
    f->ListeRecapListeAbsRet->ViderSelection();
    f->ListeRecapListeAbsRet->DefinirNombreLignes(int(CompterLignesVisiblesRecapListe()), 0, 0);
    DisposerRecapListeAbsRet();
    f->ListeRecapListeAbsRet->Invalidate();
    f->ListeTotalListeAbsRet->Invalidate();
}

// The counted columns' width at the list's font: the width class's own, or what their bold titles
// need where that would cut them (at 1024 px, "d'absences" wants some 60 px of the class's 52). A
// title on two lines breaks at its spaces, so its longest word must fit; the yes/no pairs share a
// title over both columns.
static int LargeurMontantsRecapListe(const TFont& police, int largeurClasse, int trait) {
    int besoin = 0;
    for (const char* cle : {"TvlAffRecapListeAbsRetNombreAbs", "TvlAffRecapListeAbsRetTotalAbs"}) {
        const std::string titre = TraduireCle(cle);
        size_t debut = 0;
        while (debut <= titre.size()) {
            // Without a further space, find returns npos and min brings it back to the length, so
            // the last word is measured too. For "ab cd" the words are 0 to 2 and 3 to 5, then
            // debut becomes 6 and the loop ends. An empty title measures one empty word.
            const size_t fin = std::min(titre.find(' ', debut), titre.size());
            besoin = std::max(besoin, LargeurTitreGras(police, titre.substr(debut, fin - debut)));
            debut = fin + 1;
        }
    }
    for (const char* cle : {"TvlAffRecapListeAbsRetRecevable", "TvlAffRecapListeAbsRetHorsEtab", "TvlAffRecapListeAbsRetSante"})
        besoin = std::max(besoin, (LargeurTitreGras(police, TraduireCle(cle)) - trait + 1) / 2);
    // The titles can only widen the columns, never narrow them below the width class's value.
    return std::max(largeurClasse, besoin);
}

void DisposerRecapListeAbsRet() {
    TFicheAffichageRecapListeAbsRet* f = FicheRecapListeAbsRet();
    if (!f) return;
    AdapterTailleEcran(false);
    const DispositionListesRecap d = LireDispositionListesRecap();
    const size_t k = d.Largeur;
    const int hauteurLigne = d.HauteurLigne;
    TVyxPanel* panneau = f->PanelAffichageRecapListeAbsRet;
    // Realigned first, because the panel's width and height are read below to size both lists.
    panneau->Realign();
    int somme = 0;
    int montant = kLargeurMontantRecapListe[k];
    // The main list must come first: the amount width measured on its font is reused for the
    // totals list, which keeps both lists' columns at equal widths.
    for (TVyxSortedStringList* l : {f->ListeRecapListeAbsRet, f->ListeTotalListeAbsRet}) {
        l->Liste->Font().SetSize(d.Police);
        l->Liste->SetDefaultRowHeight(hauteurLigne);
        // Measured after the font size is set, since the same title needs more room in a larger
        // font.
        if (l == f->ListeRecapListeAbsRet) montant = LargeurMontantsRecapListe(l->Liste->Font(), montant, l->Liste->ListLineWidth());
        // Reset for each list, so that the sum left after the loop is the width of one list and
        // not of both.
        somme = 0;
        for (int p = 1; p <= l->LireNombreColonnes(); ++p) {
            const std::string nom = l->LireNomColonneAffichee(p);
            // Lateness is recognised by name, under either list's naming, before the places are
            // looked at. The first two columns then go by place and the rest share the amount
            // width.
            const int largeur = nom == NomsColonnesRecapListe[kColonneRetardsRecapListe] || nom == kColonnesTotalRecapListe[kColonneRetardsRecapListe]
                                    ? kLargeurRetardsRecapListe[k]
                                : p == 1 ? kLargeurPremiereRecapListe[k]
                                : p == 2 ? kLargeurSecondeRecapListe[k]
                                         : montant;
            l->EcrireLargeurColonneNommee(nom, largeur);
            somme += largeur + l->Liste->ListLineWidth();
        }
    }
    const int ascenseur = d.Ascenseur;
    // At width index 3, with amounts at 52 and lines of 1 px, the eleven columns make 158 + 135 +
    // 8 x 52 + 68 + 11 = 788, so 809 with the 4 px and a 17 px scroll bar. A narrower panel caps
    // the width, and the horizontal bar set below gives access to the rest.
    const int largeur = std::min(somme + 4 + ascenseur, panneau->Width());
    // cut at its panel, the list would hide its last columns out of reach
    f->ListeRecapListeAbsRet->Liste->SetScrollBars(somme + 4 + ascenseur > panneau->Width() ? TScrollStyle::ssBoth : TScrollStyle::ssVertical);
    // One row plus 2 px is kept for the totals: a panel 400 high with rows of 19 leaves 379 for
    // the list and puts the totals from 379 to 400. The max keeps a very low panel from giving a
    // negative height.
    const int hauteurListe = std::max(0, panneau->Height() - hauteurLigne - 2);
    f->ListeRecapListeAbsRet->SetBounds(0, 0, largeur, hauteurListe);
    f->ListeTotalListeAbsRet->SetBounds(0, hauteurListe, largeur, hauteurLigne + 2);
    f->ListeRecapListeAbsRet->Disposer();
    f->ListeTotalListeAbsRet->Disposer();
}

TFicheAffichageRecapListeAbsRet* FicheRecapListeAbsRet() { return ecranRecapListe.FicheAffichee(); }

// ---------------------------------------------------------------- class rows, sort, count

void CumulerParClasseRecapListe() {
    if (!CumulRecapListe()) return;
    // A new class row starts as a copy of its first pupil's row, so this sum runs from the second
    // pupil on: 3 copied, then 2 added, gives 5. A field not added here keeps the first pupil's
    // value on the class row, so a new counted field must be added here too.
    CumulerParClasseRecap(RecapListeAbsRet.Lignes, [](LigneRecapListeAbsRet& c, const LigneRecapListeAbsRet& l) {
        c.Total += l.Total;
        c.Absences += l.Absences;
        for (int colonne = kColonneRecevableORecapListe; colonne <= kColonneSanteNRecapListe; ++colonne)
            MontantRecapListe(c, colonne) += MontantRecapListe(l, colonne);
        c.Retards += l.Retards;
    });
}

// Only sets CleTri and SecondeCle on each row of the table; it neither repaints nor changes which
// rows are visible.
void TrierRecapListe(const std::string& nom) {
    const int colonne = IndexColonneRecapListe(nom);
    const auto valeur = [](const LigneRecapListeAbsRet& l, int c, const std::map<uint32_t, int32_t>& elevesParClasse) -> int32_t {
        switch (c) {
            case kColonneElevesRecapListe:
                if (l.Eleve == 0) {
                    const auto i = elevesParClasse.find(l.Classe);
                    // With cumulate and the pupil column, a class row of 12 pupils has key 12, and
                    // its pupil at position 40 gets keys 12 and 40: the pupils stay with their
                    // class and follow the name order inside it.
                    return i == elevesParClasse.end() ? 0 : i->second;
                }
                return int32_t(l.Eleve);
            // Classe is a position in the classes' name order, so comparing the numbers sorts by
            // class name; 0, no class, is the lowest.
            case kColonneClassesRecapListe: return int32_t(l.Classe);
            case kColonneNombreAbsRecapListe: return l.Absences;
            case kColonneTotalRecapListe: return int32_t(l.Total);
            case kColonneRetardsRecapListe: return l.Retards;
            default: return int32_t(MontantRecapListe(l, c));
        }
    };
    // without cumulate, ties follow the pupils' name order
    PoserClesTriRecap(
        RecapListeAbsRet.Lignes, CumulRecapListe(),
        [&](const LigneRecapListeAbsRet& l, const std::map<uint32_t, int32_t>& e) { return valeur(l, colonne, e); },
        [](const LigneRecapListeAbsRet& l) { return int32_t(l.Eleve); });
}

// Counts the class rows plus the pupil rows of opened classes, which is the row count the list
// must be given.
uint32_t CompterLignesVisiblesRecapListe() { return RecapListeAbsRet.Lignes.NombreVisibles(); }

// ---------------------------------------------------------------- row getters

std::string FormaterMontantRecapListe(uint32_t montant) {
    // The active context's mode comes first, since its rows were counted in that mode; the stored
    // context serves while nothing is shown.
    const uint8_t mode = RecapListeAbsRetActif ? RecapListeAbsRetActif->Comptabilisation : RecapListeAbsRet.Comptabilisation;
    std::string texte;
    // The same number means different things by mode: 3 is written as 3 under kComptageDJBrutes
    // but as the duration of three places under kComptageHeuresCours.
    switch (mode) {
        case kComptageHeuresCours: FormaterDureeDePlaces(int32_t(montant), texte); break;
        case kComptageDJBrutes: texte = std::to_string(montant); break;
        default: texte = TexteCentiemesAbsRet(int32_t(montant)); break;
    }
    return texte;
}

std::string LireHintColonneRecapListe(int genre) {
    static constexpr const char* kUnites[4] = {"NbHeures", "NbDJBrutes", "NbDJCalculees", "NbDJBulletin"};
    static constexpr const char* kGenres[8] = {"", "", "Recevable", "NonRecevable", "HorsEtab", "DansEtab", "Sante", "NonSante"};
    if (genre < 1 || genre > 7) return {};
    // Capped at 3, the last index of kUnites, so that a higher mode does not read past the table.
    const uint8_t mode = std::min<uint8_t>(RecapListeAbsRetActif ? RecapListeAbsRetActif->Comptabilisation : RecapListeAbsRet.Comptabilisation, 3);
    // Mode 0 with kind 2 builds the key TvlAffRecapListeAbsRetNbHeuresRecevable; kind 1, the
    // total, adds no suffix. A new unit or kind needs its translation key under that exact
    // spelling.
    return TraduireCle(std::string("TvlAffRecapListeAbsRet") + kUnites[mode] + kGenres[genre]);
}

void LireNomEleveLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) { texte = NomEleveDePositionRecap(l.Eleve); }

void LireNombreElevesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) {
    texte.clear();
    // A pupil row leaves the text empty, as only a class row groups pupils.
    if (l.Eleve == 0) texte = std::to_string(CompterElevesClasseRecapListe(l));
}

void LireClassesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) {
    // On a pupil row, Classe only tells whether there is a class at all; the names are looked up
    // over the window, so a pupil who was in two classes shows both.
    texte = ClassesLigneRecap(l.Eleve, l.Classe, DebutFenetreRecapListe(), FinFenetreRecapListe());
}

void LireNombreAbsencesLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) { texte = std::to_string(l.Absences); }

void LireTotalLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) {
    texte = FormaterMontantRecapListe(l.Total);
    // The dash replaces the formatted text "0", whereas the categories below test the amount
    // itself before formatting.
    if (texte == "0") texte = "-";
}

void LireCategorieLigneRecapListe(const LigneRecapListeAbsRet& l, int colonne, std::string& texte) {
    texte.clear();
    // The range check is needed before MontantRecapListe, whose default branch would return the
    // last category for any other column.
    if (colonne < kColonneRecevableORecapListe || colonne > kColonneSanteNRecapListe) return;
    const uint32_t montant = MontantRecapListe(l, colonne);
    texte = montant == 0 ? "-" : FormaterMontantRecapListe(montant);
}

void LireNombreRetardsLigneRecapListe(const LigneRecapListeAbsRet& l, std::string& texte) { texte = std::to_string(l.Retards); }

// ---------------------------------------------------------------- totals

void LireTotalElevesRecapListe(std::string& texte) {
    // Adds 1 per pupil row, which makes the sum a count of pupils, those under closed classes
    // included.
    texte = TexteNombreElevesRecapListe(uint32_t(SommeRecapListe([](const LigneRecapListeAbsRet&) { return 1; })));
}

void LireTotalClassesRecapListe(std::string& texte) {
    std::set<uint32_t> classes; // positions in the classes' name order
    const double debut = DebutFenetreRecapListe(), fin = FinFenetreRecapListe();
    // SommeRecapListe serves here as a walk over the pupil rows: the 0 returned is discarded and
    // the result is gathered in the set. One pupil in class 3 and another in 3 and 7 give two
    // classes, not three.
    SommeRecapListe([&](const LigneRecapListeAbsRet& l) {
        AjouterClassesLigneRecap(classes, l.Eleve, l.Classe, l.NombreClasses, debut, fin);
        return 0;
    });
    texte = TexteNombreRecap(uint32_t(classes.size()), "TvlAffRecapListeAbsRetClasses3", "TvlAffRecapListeAbsRetClasses2");
}

void LireTotalNombreAbsencesRecapListe(std::string& texte) {
    texte = std::to_string(SommeRecapListe([](const LigneRecapListeAbsRet& l) { return l.Absences; }));
}

void LireTotalDureeRecapListe(std::string& texte) {
    // The raw amounts are added and formatted once, so the total carries no rounding from the
    // cells' texts.
    texte = FormaterMontantRecapListe(uint32_t(SommeRecapListe([](const LigneRecapListeAbsRet& l) { return l.Total; })));
}

void LireTotalCategorieRecapListe(int colonne, std::string& texte) {
    texte.clear();
    if (colonne < kColonneRecevableORecapListe || colonne > kColonneSanteNRecapListe) return;
    texte = FormaterMontantRecapListe(
        uint32_t(SommeRecapListe([colonne](const LigneRecapListeAbsRet& l) { return MontantRecapListe(l, colonne); })));
}

void LireTotalRetardsRecapListe(std::string& texte) {
    texte = std::to_string(SommeRecapListe([](const LigneRecapListeAbsRet& l) { return l.Retards; }));
}

// ---------------------------------------------------------------- printout

SourceImpRecap SourceEcranRecapListe() {
    SourceImpRecap s;
    const TableauLignesRecap<LigneRecapListeAbsRet>* t = TableRecapListe();
    // Without the screen or its rows, the source goes back with its default values; the texts
    // below would have nothing to read.
    if (!FicheRecapListeAbsRet() || !t) return s;
    s.ParClasse = CumulRecapListe();
    s.Absences = AfficherAbsencesRecap;
    s.Retards = AfficherRetardsRecap;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(s.Periode);
    // The chosen classes, motives and counting mode are taken as the criteria form displays them,
    // and stay unset when that form is not there.
    if (const TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) {
        s.Classes = c->LabelClassesChoisies->Caption();
        s.Motifs = c->LabelMotifsAbsencesChoisis->Caption();
        s.MotifsRetard = c->LabelMotifsRetardsChoisis->Caption();
        s.Comptage = QStringToAnsi(c->ComboChoixComptabilisation->currentText());
    }
    s.Lignes = LignesSourceImpRecap(*t, [](const LigneRecapListeAbsRet& l, LigneSourceImpRecap& x) {
        // Each column is filled, those hidden on screen too; the Absences and Retards flags above
        // tell which kinds are shown. Using the cells' own function keeps the printed texts equal
        // to the list's.
        for (int c = 0; c < kNombreColonnesRecapListe; ++c) x.Textes[size_t(c)] = TexteCelluleRecapListe(&l, c);
        if (l.Eleve == 0) x.NombreEleves = CompterElevesClasseRecapListe(l);
    });
    for (int c = 0; c < kNombreColonnesRecapListe; ++c) s.Totaux[size_t(c)] = TexteTotalRecapListe(c);
    return s;
}

bool LancerImpRecapListeAbsRet(bool requeteSeule) {
    if (!FicheRecapListeAbsRet() || VueStatAbsenceRetard() != kVueRecapListe) return false;
    // With requeteSeule the caller only asks whether printing is possible now, so no dialog opens.
    if (requeteSeule) return true;
    // The function is passed and not a filled source, so the rows are read when the dialog calls
    // it.
    return OuvrirFicheImpression<TFicheImpRecapListeAbsRet>(std::function<SourceImpRecap()>(SourceEcranRecapListe));
}

// ---------------------------------------------------------------- module

void InitialiserRecapListe() {
    ColonneTriRecapListe = 0;
    TVueCoquille v;
    // The host reaches this view only through these four hooks, stored under kVueRecapListe. Each
    // forwards to a routine that checks for itself whether the screen is shown, so a call on a
    // hidden view does nothing harmful.
    v.Activer = [](QWidget* hote, int32_t) { AfficherRecapListeAbsRet(hote); };
    v.Desactiver = [] { RetirerRecapListeAbsRet(); };
    v.Actualiser = [](int32_t) { ActualiserRecapListeAbsRet(); };
    v.Redimensionner = [] { DisposerRecapListeAbsRet(); };
    InscrireVueStatAbsenceRetard(kVueRecapListe, std::move(v));
}

void FinaliserRecapListe() {
    ecranRecapListe.Finaliser();
    // The context pointer and the sort column are module variables that outlast the screen, so
    // they are put back to their starting values here.
    RecapListeAbsRetActif = nullptr;
    ColonneTriRecapListe = 0;
}

} // namespace tvl
