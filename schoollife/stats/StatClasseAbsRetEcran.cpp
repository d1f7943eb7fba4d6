// The class rates' screen: its form with the cross table, the totals row or column and the two
// scroll bars; the columns, title rows and cells; the layout by width and height class; and its
// docking as views 5 and 9 of the statistics host, with the criteria sub-panels it borrows.
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>
#include <QCursor>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "basefile/FichiersAnnexes.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"
#include "dialogs/PeriodeAbsence.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

using namespace vcl;

namespace {

// TColor keeps its bytes in blue, green, red order, so this is a pale pink: red FF, green E1, blue
// F0. It marks the share column and the row of class rates.
constexpr TColor kFondPartStatClasse = 0x00F0E1FF;
// Taken when the user's alternate row colour is white (alternation off).
constexpr TColor kFondAlterneParDefautStatClasse = 0x00FFFF80;
// Grid row 0 holds the spanning words, row 1 the rate of each class and row 2 the column titles.
// Data starts at grid row 3, so a line's 1-based position is row - 3 + 1: grid row 3 gives
// position 1.
constexpr int kLignesFixesStatClasse = 3;
constexpr uint32_t kNombreStatClasse = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr uint32_t kTexteStatClasse = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr uint32_t kTitreStatClasse = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// By width class 1 to 10: the list font, the share column, the label column, a class column; by
// height class: the row height.
constexpr std::array<int, 10> kPoliceStatClasse = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
// This table and the ones beside it are read at class - 1. Width class 4 gives a 40 pixel share
// column, 100 pixel labels and 60 pixel class columns. A new width class needs an entry in each of
// them and a wider clamp in Disposer.
constexpr std::array<int, 10> kLargeurPartStatClasse = {30, 35, 38, 40, 50, 60, 80, 80, 80, 80};
constexpr std::array<int, 10> kLargeurNomStatClasse = {60, 70, 85, 100, 120, 140, 160, 200, 200, 200};
constexpr std::array<int, 10> kLargeurClasseStatClasse = {35, 40, 50, 60, 70, 80, 100, 100, 100, 100};
constexpr std::array<int, 10> kHauteurLigneStatClasse = {16, 17, 18, 19, 20, 20, 20, 20, 20, 20};

// The docking object below receives the addresses of this pointer and of the flag after it. Other
// code goes through FicheStatClasseAbsRet, which gives null while the flag is false.
TFicheAffichageStatClasseAbsRet* ficheStatClasse = nullptr;
bool afficheeStatClasse = false;
// The refresh runs behind a wait window that lets events through: a second one would free the
// tables being filled.
bool actualisationStatClasse = false;
// True while the code itself moves the sort cursor. ListeSurTrierColonnes then returns at once,
// otherwise setting the cursor would start another sort or call the handler again from within
// itself.
bool retourCurseurStatClasse = false;

bool RetardsStatClasse() { return StatClasseAbsRet.Vue == kVueTauxClasseRet; }

// The criteria sub-panels lent to the host's strips, and where each goes back.
TPanneauxPretes panneauxPretesStatClasse;

TVyxPanel* PanneauStatClasse(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

// Common set-up of the three lists. They have no scroll bars of their own because the form's two
// bars move the table and its totals together, and their pointer and selection handlers are
// deliberately empty.
TVyxSortedStringList* ListeStatClasseDans(QWidget* parent, const char* nom) {
    TVyxSortedStringList* l = vcl::Child<TVyxSortedStringList>(parent, nom);
    l->SetAlign(TAlign::alClient);
    l->Liste->SetVyxOptions(SansSelection);
    l->Liste->SetScrollBars(TScrollStyle::ssNone);
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
    return l;
}

// Paints the whole cell background before the text, then picks a text colour that contrasts with
// that background, so callers choose only the fill. The font style is set on each call, so bold
// does not leak from one cell to the next.
void TexteStatClasse(TCanvas& c, const TRect& r, const std::string& texte, TColor fond, bool gras, uint32_t format, int marge) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(gras ? fsBold : 0);
    c.Font.SetColor(CouleurTexteContrastee(fond));
    DessinerTexteCellule(c, r, marge, 0, texte, format);
}

TColor FondAlterneStatClasse() {
    // The mask drops the top byte, so the comparison with clWhite looks at the three colour bytes
    // alone.
    const TColor c = TColor(Configuration.CouleurAlternance & 0x00FFFFFFu);
    return c == clWhite ? kFondAlterneParDefautStatClasse : c;
}

// The stripes run along the direction that adds up to 100.
TColor FondRayeStatClasse(int col, int row) {
    // With totals per class the stripe depends on the column: column 2, the first class, is white
    // and column 3 is coloured. Otherwise it depends on the row: grid row 3 is white and row 4 is
    // coloured.
    if (StatClasseAbsRet.LigneOuColonne == 1) return col % 2 ? FondAlterneStatClasse() : clWhite;
    return row % 2 == 0 ? FondAlterneStatClasse() : clWhite;
}

const char* MotChoixStatClasse() {
    static const char* const mots[] = {"TvlAffStatClasseAbsRetJours", "TvlAffStatClasseAbsRetHeures", "TvlAffStatClasseAbsRetProfesseurs",
                                       "TvlAffStatClasseAbsRetMatieres"};
    // Choices above 3 are read as 3, which keeps the index inside the table.
    return mots[std::min<uint8_t>(StatClasseAbsRet.ChoixPourTaux, 3)];
}

const char* MotChoixSingulierStatClasse() {
    static const char* const mots[] = {"EcnAffStatClasseAbsRetJour", "EcnAffStatClasseAbsRetHeure", "EcnAffStatClasseAbsRetProfesseur",
                                       "EcnAffStatClasseAbsRetMatiere"};
    return mots[std::min<uint8_t>(StatClasseAbsRet.ChoixPourTaux, 3)];
}

// Draws the three fixed rows. Some captions span several cells: one cell of the span draws the
// text over a widened rectangle and the others only lay down their background. The widths added
// must include the grid line between cells, or the caption would sit off centre.
void DessinerTitresStatClasse(TVyxCustomList* liste, int col, int row, TRect& r) {
    TCanvas& c = liste->Canvas();
    // Class number for this column, counted from 1: grid column 2 is class 1. The two leading
    // columns give 0.
    const uint32_t n = col >= 2 ? uint32_t(col - 1) : 0;
    if (row == 0) {
        if (col == 1) {
            TRect z = r;
            // The word covers columns 0 and 1 and is drawn with column 1, so the rectangle is
            // stretched left over column 0. Column 0 itself draws nothing in row 0.
            z.Left -= liste->LireLargeurCol(0) + liste->ListLineWidth();
            TexteStatClasse(c, z, TraduireCle(MotChoixStatClasse()), liste->FixedColor(), true, kTitreStatClasse, 2);
        } else if (col >= 2) {
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            // the word centred across the class columns in the window, drawn with the last of them
            TInfosDessin infos;
            liste->CalculerInfosDessin(infos);
            // Walks right from the first scrolled column and keeps the last one that starts inside
            // the window. With the fixed part ending at 200, columns of 70 plus a 1 pixel line and
            // a client width of 400, columns start at 200, 271 and 342; the next would start at
            // 413, so the third is the last.
            int derniere = std::max(2, liste->LeftCol());
            for (int k = derniere, x = infos.LimiteFixeX; k < liste->ColCount() && x < infos.LargeurClient; ++k) {
                derniere = k;
                x += liste->LireLargeurCol(k) + liste->ListLineWidth();
            }
            if (col != derniere) return;
            TRect z = r;
            // Extends the rectangle back to the first scrolled column, so the centring follows
            // what is on screen and not the full set of classes.
            for (int k = col - 1; k >= std::max(2, liste->LeftCol()); --k) z.Left -= liste->LireLargeurCol(k) + liste->ListLineWidth();
            TexteStatClasse(c, z, TraduireCle("TvlAffStatClasseAbsRetClasses"), liste->FixedColor(), true, kTitreStatClasse, 2);
        }
        return;
    }
    if (col == 0) {
        if (row == 1) return TexteStatClasse(c, r, "", kFondPartStatClasse, true, kTitreStatClasse, 2);
        // The percentage caption wraps over rows 1 and 2. Row 1 has only its background painted,
        // and row 2 raises the top by one row and its line before drawing the text.
        TRect z = r;
        z.Top -= liste->DefaultRowHeight() + liste->ListLineWidth();
        return TexteStatClasse(c, z, TraduireCle(RetardsStatClasse() ? "TvlAffStatClasseAbsRetPourcentageRet" : "TvlAffStatClasseAbsRetPourcentageAbs"),
                               kFondPartStatClasse, true, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX, 2);
    }
    if (col == 1) {
        if (row == 1) return TexteStatClasse(c, r, "", kFondPartStatClasse, true, kTitreStatClasse, 2);
        static const char* const titres[] = {"TvlAffStatClasseAbsRetJour2", "TvlAffStatClasseAbsRetHeure2", "TvlAffStatClasseAbsRetNom",
                                             "TvlAffStatClasseAbsRetNom"};
        TexteStatClasse(c, r, TraduireCle(titres[std::min<uint8_t>(StatClasseAbsRet.ChoixPourTaux, 3)]), liste->FixedColor(), true,
                        kTitreStatClasse, 2);
        // Draws the left and top edges of the label title by hand, going from bottom left to top
        // left to top right.
        c.Pen.Color = clBlack;
        c.MoveTo(r.Left, r.Bottom);
        c.LineTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        return;
    }
    // A number with no matching class gives null, and the cell is then painted with empty text.
    const ClasseStatClasse* k = ClasseStatClasseDuNumero(n);
    if (row == 1) return TexteStatClasse(c, r, k ? TexteTauxClasseStatClasse(*k) : "", kFondPartStatClasse, true, kTitreStatClasse, 2);
    TexteStatClasse(c, r, k ? k->Nom : "", liste->FixedColor(), true, kTitreStatClasse, 2);
}

void DessinerCelluleStatClasse(TVyxCustomList* liste, int col, int row, TRect& r) {
    TCanvas& c = liste->Canvas();
    const TColor fond = col == 0 ? kFondPartStatClasse : col == 1 ? clBtnFace : FondRayeStatClasse(col, row);
    std::string texte;
    // The line is looked up by position, not through the list's cursor, so cells can be repainted
    // in any order. A null line leaves the text empty but the background is still painted, which
    // keeps the stripes whole.
    const LigneStatClasse* l = row >= liste->FixedRows() ? LigneStatClasseALaPosition(uint32_t(row - liste->FixedRows() + 1)) : nullptr;
    if (l) {
        if (col == 0) texte = TexteTauxLigneStatClasse(*l);
        else if (col == 1) texte = l->Libelle;
        else texte = TexteCelluleStatClasse(*l, uint32_t(col - 1));
    }
    TexteStatClasse(c, r, texte, fond, false, col == 1 ? kTexteStatClasse : kNombreStatClasse, 5);
}

// This list has columns only when LigneOuColonne is 1, where the stripe depends on the column
// alone; that is why a row of 0 can be passed for the background. Its column 0 is the label, so
// column k is class k directly, without the shift of 1 used in the table.
void DessinerTotalClasseStatClasse(TVyxCustomList* liste, int col, TRect& r) {
    TCanvas& c = liste->Canvas();
    if (col == 0) return TexteStatClasse(c, r, TraduireCle("TvlAffStatClasseAbsRetTotalParClasse"), clBtnFace, true, kTexteStatClasse, 5);
    const ClasseStatClasse* k = ClasseStatClasseDuNumero(uint32_t(col));
    const std::string t = k ? TexteTotalClasseStatClasse(*k) : "";
    // column k of the totals stands under grid column k + 1 of the table
    TexteStatClasse(c, r, t, FondRayeStatClasse(col + 1, 0), true, kNombreStatClasse, 5);
}

// The counts read in the criteria record the request was made from.
void AfficherSelectionsCriteresStatClasse(const CriteresRecapAbsRet& criteres) {
    TFicheCriteresSelectionAbsRet* f = FicheCriteresSelectionAbsRet();
    const DemandeStatClasse& x = StatClasseAbsRet;
    // Indexed by ChoixPourTaux, so the order must stay that of the choice values: days, time
    // slots, teachers, subjects.
    const LongSet* choix[] = {&criteres.Jours, &criteres.Creneaux, &criteres.Professeurs, &criteres.Matieres};
    // Gives the "all" word as soon as the chosen count reaches the total, otherwise a fraction: 3
    // of 12 gives "3/12". A total of 0 also gives the "all" word.
    auto resume = [](uint32_t choisis, uint32_t total, const char* tous) {
        return choisis >= total ? TraduireCle(tous) : std::to_string(choisis) + "/" + std::to_string(total);
    };
    if (f) {
        f->LabelClassesChoisies->SetCaption(resume(criteres.Classes.Nombre, ClassesCompterNonHistoriques(), "EcnAffStatClasseAbsRetToutes"));
        if (x.Vue == kVueTauxClasseRet)
            f->LabelMotifsRetardsChoisis->SetCaption(
                resume(CompterMotifsRetardUtilisesDe(criteres.MotifsRetard), CompterMotifsRetardUtilises(), "EcnAffStatClasseAbsRetTous"));
        else
            f->LabelMotifsAbsencesChoisis->SetCaption(
                resume(CompterMotifsAbsenceUtilisesDe(criteres.MotifsAbsence), CompterMotifsAbsenceUtilises(), "EcnAffStatClasseAbsRetTous"));
        uint32_t total = 0;
        switch (x.ChoixPourTaux) {
        case kTauxParJour: total = uint32_t(NombreJoursOuvres()); break;
        // Only the marked places of the day's grid count, so choosing each usable hour reads as
        // "all" even when the grid has further places.
        case kTauxParHeure:
            for (int32_t p = 0; p < PlacesParJourGrille(); ++p)
                if (EstPlaceMarqueeStatClasse(uint32_t(p))) ++total;
            break;
        // When the table is not there the total stays at 0, and the summary falls back on the
        // "all" word.
        case kTauxParProfesseur: total = UniteProfesseurs().Table() ? ProfesseursCompter() - 1 : 0; break;
        default: total = UniteMatieres().Table() ? MatieresCompter() - 1 : 0; break;
        }
        // The French word for "all" agrees in gender with what is counted: hours and subjects take
        // the feminine form, days and teachers the masculine one.
        const bool feminin = x.ChoixPourTaux == kTauxParHeure || x.ChoixPourTaux == kTauxParMatiere;
        f->LabelChoixChoisis->SetCaption(
            resume(choix[x.ChoixPourTaux]->Nombre, total, feminin ? "EcnAffStatClasseAbsRetToutes" : "EcnAffStatClasseAbsRetTous"));
    }
    // The host's title does not depend on the criteria form, so it is written even when that form
    // is absent.
    if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard())
        hote->PanelTitreStatistiques->SetCaption(
            " " + TraduireCle(x.Vue == kVueTauxClasseRet ? "EcnAffStatClasseAbsRetRetards" : "EcnAffStatClasseAbsRetAbsences") + " " +
            TraduireCle(MotChoixSingulierStatClasse()));
}

// Binds the form to the docking mechanism through callbacks. They hold no state of their own: they
// work on the file's globals and ask for the host and the criteria form at each call, since either
// may be absent.
TEcranAncre<TFicheAffichageStatClasseAbsRet> ecranStatClasse = [] {
    using F = TFicheAffichageStatClasseAbsRet;
    TEcranAncre<F> e(&ficheStatClasse, &afficheeStatClasse);
    e.Panneaux = {&F::PanelAffichageStatClasseAbsRet};
    e.Masquer = true;
    e.SurPoser = [](F&, QWidget*, int32_t) {
        // Both views share this screen, and the host's current group decides which one is being
        // placed. Vue is set here because the refresh in SurAfficher reads it to choose the
        // criteria record and the period's data.
        const uint8_t vue = GroupeStatAbsenceRetard() == kGroupeStatistiquesRetards ? kVueTauxClasseRet : kVueTauxClasseAbs;
        DefinirVueStatAbsenceRetard(vue);
        StatClasseAbsRet.Vue = vue;
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        hote->PanelBoutonLigneColonne->SetVisible(true);
        // The accounting choice applies to absences only: its strip is hidden for lateness, and
        // its sub-panel is borrowed only in the absence view.
        hote->PanelChoixComptabilisationStatistiques->SetVisible(vue == kVueTauxClasseAbs);
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) {
            panneauxPretesStatClasse.Preter(c->PanelBtnAffichageLigneColonne, hote->PanelBoutonLigneColonne);
            if (vue == kVueTauxClasseAbs) panneauxPretesStatClasse.Preter(c->PanelChoixComptabilisation, hote->PanelChoixComptabilisationStatistiques);
            panneauxPretesStatClasse.Preter(c->PanelChoixPourTaux, hote->PanelChoixStatistiques);
        }
        hote->PanelChoixStatistiques->SetHeight(30);
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // The context is initialised before the refresh that fills it, and the borrowed panels are
        // shown once the content is ready.
        InitialiserContexteStatClasse();
        ActualiserStatClasseAbsRet();
        panneauxPretesStatClasse.Montrer(true);
    };
    // Undoes the placing in the opposite direction. The borrowed panels are hidden first and
    // handed back before the criteria form is withdrawn, because they belong to that form.
    e.SurRetirer = [](F& f) {
        panneauxPretesStatClasse.Montrer(false);
        static_cast<QWidget*>(f.PanelAffichageStatClasseAbsRet)->hide();
        if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) {
            hote->PanelMessagePasDVyx->hide();
            hote->PanelChoixStatistiques->SetHeight(0);
        }
        LibererContexteStatClasse();
        panneauxPretesStatClasse.Rendre();
        RetirerCriteresSelectionAbsRet();
    };
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerStatClasseAbsRet(); };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageStatClasseAbsRet::TFicheAffichageStatClasseAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatClasseAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(688, 446);
    PanelAffichageStatClasseAbsRet = PanneauStatClasse(this, "PanelAffichageStatClasseAbsRet", TAlign::alClient);
    PanelTotauxVert = PanneauStatClasse(PanelAffichageStatClasseAbsRet, "PanelTotauxVert", TAlign::alBottom);
    ListeStatClasseTotalVert = ListeStatClasseDans(PanelTotauxVert, "ListeStatClasseTotalVert");
    PanelScrollBarHrz = PanneauStatClasse(PanelAffichageStatClasseAbsRet, "PanelScrollBarHrz", TAlign::alBottom);
    // The two bars are not aligned inside their panels: Disposer places them so that they run
    // along the scrolling part and leave out the fixed columns and rows.
    ScrollBarHrz = vcl::Child<TScrollBar>(PanelScrollBarHrz, "ScrollBarHrz");
    ScrollBarHrz->setOrientation(Qt::Horizontal);
    PanelScrollBarVert = PanneauStatClasse(PanelAffichageStatClasseAbsRet, "PanelScrollBarVert", TAlign::alRight);
    ScrollBarVert = vcl::Child<TScrollBar>(PanelScrollBarVert, "ScrollBarVert");
    ScrollBarVert->setOrientation(Qt::Vertical);
    PanelTotauxHrz = PanneauStatClasse(PanelAffichageStatClasseAbsRet, "PanelTotauxHrz", TAlign::alRight);
    ListeStatClasseTotalHrz = ListeStatClasseDans(PanelTotauxHrz, "ListeStatClasseTotalHrz");
    PanelStats = PanneauStatClasse(PanelAffichageStatClasseAbsRet, "PanelStats", TAlign::alClient);
    ListeStatClasse = ListeStatClasseDans(PanelStats, "ListeStatClasse");
    PanelScrollBarHrz->SetHeight(17);
    PanelScrollBarVert->SetWidth(17);

    TVyxSortedStringList* l = ListeStatClasse;
    l->SetNombreTris(1);
    l->SurAccederAuPremier = [](TObject*, TListCoord c) { return AllerALaLigneStatClasse(uint32_t(c.Y - kLignesFixesStatClasse + 1)); };
    l->SurAvancer = [](TObject*, TListCoord) { return AvancerLigneStatClasse(); };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeMouseMove(x, y); };
    l->Liste->ShowHint = true;
    ListeStatClasseTotalVert->SetNombreTris(0);
    ListeStatClasseTotalHrz->SetNombreTris(0);
    ListeStatClasseTotalHrz->SurAccederAuPremier = [](TObject*, TListCoord c) { return AllerALaLigneStatClasse(uint32_t(c.Y)); };
    ListeStatClasseTotalHrz->SurAvancer = [](TObject*, TListCoord) { return AvancerLigneStatClasse(); };
    QObject::connect(ScrollBarVert, &QScrollBar::valueChanged, this, [this](int) { ScrollBarVertChange(); });
    QObject::connect(ScrollBarHrz, &QScrollBar::valueChanged, this, [this](int) { ScrollBarHrzChange(); });
}

TFicheAffichageStatClasseAbsRet::~TFicheAffichageStatClasseAbsRet() = default;

// Rebuilds the columns of the three lists from the current result. It must run after
// ConstruireStatClasseAbsRet, because the number of class columns comes from it, and before
// Disposer, which replaces the provisional widths given here by addressing the columns by name.
void TFicheAffichageStatClasseAbsRet::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeStatClasse;
    const uint32_t n = NombreClassesStatClasse();
    const auto titre = [](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitresStatClasse(liste, col, row, r); };
    const auto cellule = [](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerCelluleStatClasse(liste, col, row, r); };
    l->SupprimerColonnes();
    l->AjouterColonne(kColStatClassePourcentage, 30, titre, nullptr, cellule, TEditionColonne(), "");
    l->AjouterColonne(kColStatClasseNom, 100, titre, nullptr, cellule, TEditionColonne(), "");
    // Class k gets the column name k + 2, so class 1 is "3". Disposer and the merging below build
    // the same names, so the rule has to change in all of them together.
    for (uint32_t k = 1; k <= n; ++k) l->AjouterColonne(std::to_string(k + 2), 60, titre, nullptr, cellule, TEditionColonne(), "");
    // row 0's two words each span their columns: no cell edge drawn through them
    l->Liste->FusionnerCellule(kColStatClassePourcentage, 1, 0);
    l->Liste->FusionnerCellule(kColStatClasseNom, 1, 0);
    for (uint32_t k = 1; k <= n; ++k) l->Liste->FusionnerCellule(std::to_string(k + 2), 2, 0);
    // With no class there are no fixed columns, so the two leading ones are not held as a fixed
    // part with nothing to scroll beside them.
    l->Liste->SetFixedCols(n > 0 ? 2 : 0);
    l->Liste->SetFixedRows(kLignesFixesStatClasse);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // Puts back the sort column remembered from before the rebuild. The flag keeps the list's sort
    // event from being treated as a user's request.
    retourCurseurStatClasse = true;
    l->DefinirColonneTri(1, ColonneTriStatClasse);
    retourCurseurStatClasse = false;

    TVyxSortedStringList* bas = ListeStatClasseTotalVert;
    bas->SupprimerColonnes();
    // Only one of the two totals lists has columns at a time: this one when LigneOuColonne is 1,
    // the right-hand one when it is 0. The other is emptied, and Disposer hides its panel.
    if (StatClasseAbsRet.LigneOuColonne == 1) {
        const auto total = [](TVyxCustomList* liste, int col, int, TRect& r, TListVyxDrawState) { DessinerTotalClasseStatClasse(liste, col, r); };
        bas->AjouterColonne("1", 130, nullptr, nullptr, total, TEditionColonne(), "");
        for (uint32_t k = 1; k <= n; ++k) bas->AjouterColonne(std::to_string(k + 1), 25, nullptr, nullptr, total, TEditionColonne(), "");
    }
    bas->Liste->SetFixedRows(0);
    bas->Liste->SetFixedCols(n > 0 && StatClasseAbsRet.LigneOuColonne == 1 ? 1 : 0);
    // The totals form a single row, whatever the number of lines in the table.
    bas->DefinirNombreLignes(1, 0, 0);

    TVyxSortedStringList* droite = ListeStatClasseTotalHrz;
    droite->SupprimerColonnes();
    if (StatClasseAbsRet.LigneOuColonne == 0) {
        droite->AjouterColonne(
            "1", 60,
            [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(clBlack);
                DessinerTexteCentreMultiligne(c, r, TraduireCle("TvlAffStatClasseAbsRetTotalPar") + " " + TraduireCle(MotChoixSingulierStatClasse()), true);
            },
            nullptr,
            [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                const LigneStatClasse* l =
                    row >= liste->FixedRows() ? LigneStatClasseALaPosition(uint32_t(row - liste->FixedRows() + 1)) : nullptr;
                // The row is shifted to the table's numbering before choosing the stripe. Here row
                // 1 becomes 1 + 3 - 1 = 3, the table's first data row, so both lists show the same
                // colour side by side.
                TexteStatClasse(liste->Canvas(), r, l ? TexteTotalLigneStatClasse(*l) : "",
                                FondRayeStatClasse(0, row + kLignesFixesStatClasse - liste->FixedRows()), true, kNombreStatClasse, 5);
            },
            TEditionColonne(), "");
    }
    droite->Liste->SetFixedRows(1);
    droite->Liste->SetFixedCols(0);
}

// Only the share and label columns can be sorted. The column is remembered after the sort so that
// the next DeclarerColonnes restores it, and the visible totals list is redrawn too because its
// lines follow the same order.
void TFicheAffichageStatClasseAbsRet::ListeSurTrierColonnes() {
    if (retourCurseurStatClasse) return;
    const std::string nom = ListeStatClasse->LireColonneTri(1).substr(0, 30);
    if (nom != kColStatClassePourcentage && nom != kColStatClasseNom) {
        // the class columns are not sorted: the cursor goes back to the labels
        retourCurseurStatClasse = true;
        ListeStatClasse->DefinirColonneTri(1, kColStatClasseNom);
        retourCurseurStatClasse = false;
        return;
    }
    TrierStatClasse(nom);
    ColonneTriStatClasse = nom;
    ListeStatClasse->Invalidate();
    (StatClasseAbsRet.LigneOuColonne == 0 ? ListeStatClasseTotalHrz : ListeStatClasseTotalVert)->Invalidate();
}

// Finds the cell under the mouse and asks for its hint text. Outside the grid, or while there is
// no result, the text stays empty and a displayed hint is hidden.
void TFicheAffichageStatClasseAbsRet::ListeMouseMove(int x, int y) {
    TVyxStringList* g = ListeStatClasse->Liste;
    TInfosDessin infos;
    g->CalculerInfosDessin(infos);
    const TListCoord c = g->CalculerCelluleDuPoint(x, y, infos);
    std::string texte;
    if (c.X >= 0 && c.Y >= 0 && c.Y < g->RowCount() && StatClasseAbsRet.Lignes)
        texte = TexteHintStatClasse(*StatClasseAbsRet.Lignes, RetardsStatClasse(), c.X, c.Y);
    // The mouse sends many moves within one cell; stopping when the text is unchanged avoids
    // showing the same hint again each time.
    if (texte == g->Hint()) return;
    g->SetHint(texte);
    if (texte.empty()) QToolTip::hideText();
    else QToolTip::showText(QCursor::pos(), AnsiToQString(texte), g->Client());
}

void TFicheAffichageStatClasseAbsRet::ScrollBarVertChange() {
    // The bar counts data lines from 0, so the fixed rows are added: position 0 shows grid row 3
    // first. The totals on the right have one fixed row and get 1 + position, which keeps both
    // lists on the same line.
    const int premiere = ListeStatClasse->Liste->FixedRows() + ScrollBarVert->Position();
    ListeStatClasse->EcrirePremiereLigneVisible(premiere);
    if (StatClasseAbsRet.LigneOuColonne == 0) ListeStatClasseTotalHrz->EcrirePremiereLigneVisible(1 + ScrollBarVert->Position());
    if (isVisible()) PanelScrollBarVert->setFocus();
}

void TFicheAffichageStatClasseAbsRet::ScrollBarHrzChange() {
    ListeStatClasse->EcrirePremiereColVisible(ListeStatClasse->Liste->FixedCols() + ScrollBarHrz->Position());
    // The word in row 0 is centred on the visible columns, so the whole row has to be redrawn
    // after a horizontal move.
    ListeStatClasse->InvaliderLigne(0);
    if (StatClasseAbsRet.LigneOuColonne == 1)
        ListeStatClasseTotalVert->EcrirePremiereColVisible(ListeStatClasseTotalVert->Liste->FixedCols() + ScrollBarHrz->Position());
    if (isVisible()) PanelScrollBarHrz->setFocus();
}

// Computes fonts, widths, visible panels and scroll ranges from the window's size classes and the
// current result. It runs after each refresh and on each resize, and changes no data.
void TFicheAffichageStatClasseAbsRet::Disposer() {
    AdapterTailleEcran(false);
    // Classes run from 1 to 10 and become an index from 0 to 9. Without a main window layout,
    // class 4 is used.
    const int cl = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 10) - 1;
    const int ch = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4, 1, 10) - 1;
    const int police = kPoliceStatClasse[size_t(cl)];
    const int hauteur = kHauteurLigneStatClasse[size_t(ch)];
    const int wPart = kLargeurPartStatClasse[size_t(cl)], wNom = kLargeurNomStatClasse[size_t(cl)], wClasse = kLargeurClasseStatClasse[size_t(cl)];
    const uint32_t n = NombreClassesStatClasse();
    TVyxSortedStringList* l = ListeStatClasse;
    for (TVyxSortedStringList* x : {l, ListeStatClasseTotalHrz, ListeStatClasseTotalVert}) {
        x->Liste->Font().SetSize(police);
        x->Liste->SetDefaultRowHeight(hauteur);
    }
    l->EcrireLargeurColonneNommee(kColStatClassePourcentage, wPart);
    l->EcrireLargeurColonneNommee(kColStatClasseNom, wNom);
    for (uint32_t k = 1; k <= n; ++k) l->EcrireLargeurColonneNommee(std::to_string(k + 2), wClasse);
    const int trait = l->Liste->ListLineWidth();
    const bool parClasse = StatClasseAbsRet.LigneOuColonne == 1;
    PanelTotauxHrz->SetVisible(!parClasse);
    PanelTotauxVert->SetVisible(parClasse);
    if (parClasse) {
        // The label cell covers the table's share and label columns plus the line between them, so
        // that the class totals start under the first class column: 40 + 100 + 1 = 141 for width
        // class 4.
        ListeStatClasseTotalVert->EcrireLargeurColonneNommee("1", wPart + wNom + 1);
        for (uint32_t k = 1; k <= n; ++k) ListeStatClasseTotalVert->EcrireLargeurColonneNommee(std::to_string(k + 1), wClasse);
        PanelTotauxVert->SetHeight(hauteur + 4);
    } else {
        ListeStatClasseTotalHrz->EcrireLargeurColonneNommee("1", wClasse);
        // The header is as tall as the table's three fixed rows with the two lines between them,
        // so that the first total is level with the first data row: 3 * 19 + 2 = 59 for height
        // class 4.
        ListeStatClasseTotalHrz->Liste->EcrireHauteurLigne(0, 3 * hauteur + 2);
        PanelTotauxHrz->SetWidth(wClasse + 2 * trait + 4);
        // level with the table's inner list, below its sort strip
        const int haut = l->Liste->mapTo(PanelStats, QPoint(0, 0)).y();
        // Automatic alignment is turned off because this list must start at the height of the
        // table's inner list, not at the top of its panel.
        ListeStatClasseTotalHrz->SetAlign(TAlign::alNone);
        ListeStatClasseTotalHrz->SetBounds(0, haut, PanelTotauxHrz->Width(), std::max(0, l->Liste->Height()));
    }
    // what overflows the list's room takes a bar
    const int largeurTable = wPart + wNom + int(n) * wClasse + (int(n) + 2) * trait;
    const int hauteurTable = l->Liste->RowCount() * (hauteur + 2 * trait);
    // The room is what the visible totals panel leaves: the right-hand one takes width, the bottom
    // one takes height.
    const int wPlace = PanelAffichageStatClasseAbsRet->Width() - (parClasse ? 0 : PanelTotauxHrz->Width());
    const int hPlace = PanelAffichageStatClasseAbsRet->Height() - (parClasse ? PanelTotauxVert->Height() : 0);
    const bool deborde = largeurTable > wPlace, depasse = hauteurTable > hPlace;
    PanelScrollBarHrz->SetVisible(deborde);
    PanelScrollBarVert->SetVisible(depasse);
    ScrollBarHrz->SetBounds(wPart + wNom + 4, 0, std::max(0, PanelScrollBarHrz->Width() - wPart - wNom - 9), 17);
    ScrollBarVert->SetBounds(0, 3 * hauteur + 4, 17, std::max(0, PanelScrollBarVert->Height() - 3 * hauteur - 9));
    // The range is the number of classes that do not fit beside the fixed columns. With 20
    // classes, a bar 500 wide and 61 pixels per column, 8 fit and the last position is 12. The
    // lower bound of 1 on the divisor prevents a division by zero, and the outer bound keeps the
    // range from going negative.
    const int maxHrz = std::max(0, int(n) - ScrollBarHrz->Width() / std::max(1, wClasse + trait));
    const int maxVert = std::max(0, int(NombreLignesStatClasse()) - ScrollBarVert->Height() / std::max(1, hauteur + 2 * trait));
    // Both bars return to position 0, so each layout, including one caused by a resize, starts
    // again at the first line and the first class.
    ScrollBarHrz->SetParams(0, 0, maxHrz);
    ScrollBarVert->SetParams(0, 0, maxVert);
    l->Disposer();

    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    if (!hote) return;
    TVyxPanel* m = hote->PanelMessagePasDVyx;
    if (!MessagePasDeCoursStatClasse()) {
        m->hide();
        return;
    }
    // The message panel belongs to the host, so the origin of the table is converted to the host's
    // coordinates before centring. Qt's mapTo requires the host panel to be an ancestor of
    // PanelStats.
    const QPoint o = PanelStats->mapTo(hote->PanelAffichageStatistiques, QPoint(0, 0));
    // Centres the message over the table, at least 5 pixels from its corner: a 200 pixel message
    // in a 600 pixel panel starts at 200.
    const int x = std::max(5, (PanelStats->Width() - m->Width()) / 2), y = std::max(5, (PanelStats->Height() - m->Height()) / 2);
    m->move(o.x() + x, o.y() + y);
    m->show();
    m->raise();
}

// ---------------------------------------------------------------- view routines

TFicheAffichageStatClasseAbsRet* FicheStatClasseAbsRet() { return afficheeStatClasse ? ficheStatClasse : nullptr; }

void AfficherStatClasseAbsRet(QWidget* hote) { ecranStatClasse.Afficher(hote); }
void RetirerStatClasseAbsRet() { ecranStatClasse.Retirer(); }

// Reads the criteria, builds the result, then rebuilds columns, row counts and layout in that
// order, since each step uses what the previous one produced. It does nothing when the screen is
// not displayed or when a refresh is already running.
void ActualiserStatClasseAbsRet() {
    TFicheAffichageStatClasseAbsRet* f = FicheStatClasseAbsRet();
    if (!f || actualisationStatClasse) return;
    actualisationStatClasse = true;
    // The destructor clears the flag on leaving the function, even through an exception; otherwise
    // later refreshes would be refused.
    struct Fin {
        ~Fin() { actualisationStatClasse = false; }
    } fin;
    const CriteresRecapAbsRet& criteres =
        SelectionsAbsences[StatClasseAbsRet.Vue == kVueTauxClasseRet ? kCriteresStatistiquesRetards : kCriteresStatistiquesAbsences];
    // The request is filled before the captions and the build, because both read it.
    RemplirContexteStatClasse(StatClasseAbsRet.Vue, VieScolaire.DateDebut, VieScolaire.DateFin, criteres);
    AfficherSelectionsCriteresStatClasse(criteres);
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ConstruireStatClasseAbsRet(); });
    f->DeclarerColonnes();
    const int lignes = int(NombreLignesStatClasse());
    f->ListeStatClasse->DefinirNombreLignes(lignes, 2, 0);
    if (StatClasseAbsRet.LigneOuColonne == 0) f->ListeStatClasseTotalHrz->DefinirNombreLignes(lignes, 2, 0);
    f->ListeStatClasse->Invalidate();
    f->ListeStatClasseTotalHrz->Invalidate();
    f->ListeStatClasseTotalVert->Invalidate();
    f->Disposer();
}

void DisposerStatClasseAbsRet() {
    if (TFicheAffichageStatClasseAbsRet* f = FicheStatClasseAbsRet()) f->Disposer();
}

// Registers the same four callbacks for both views. They do not say which view was asked for:
// SurPoser works it out from the host's group.
void InitialiserStatClasseAbsRet() {
    ColonneTriStatClasse = kColStatClasseNom;
    for (uint8_t vue : {kVueTauxClasseAbs, kVueTauxClasseRet}) {
        TVueCoquille v;
        v.Activer = [](QWidget* hote, int32_t) { AfficherStatClasseAbsRet(hote); };
        v.Desactiver = [] { RetirerStatClasseAbsRet(); };
        v.Actualiser = [](int32_t) { ActualiserStatClasseAbsRet(); };
        v.Redimensionner = [] { DisposerStatClasseAbsRet(); };
        InscrireVueStatAbsenceRetard(vue, std::move(v));
    }
}

void FinaliserStatClasseAbsRet() {
    // The screen is finalised before the context, so the form is dealt with while the data it
    // draws from still exists.
    ecranStatClasse.Finaliser();
    LibererContexteStatClasse();
    ColonneTriStatClasse = kColStatClasseNom;
}

// ---------------------------------------------------------------- printout

namespace {

// The chosen reasons still in the table, the reasonless entry first, then in label order.
template <class Motif>
std::vector<std::string> MotifsImpStatClasse(const LongSet& choisis, const std::vector<uint32_t>& parLibelle) {
    std::vector<std::string> noms;
    uint32_t position = 0;
    // Number 0 stands for the entry without a reason, which has no place in the label-ordered list
    // and is therefore looked up separately.
    if (LongSetChercher(0, choisis, position)) noms.push_back(TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu"));
    // Walking the ordered list and testing membership gives label order directly. A chosen number
    // that is no longer in that list is left out.
    for (uint32_t m : parLibelle) {
        if (!LongSetChercher(m, choisis, position)) continue;
        if (const std::optional<Motif> r = LireEnregistrement<Motif>(m)) noms.push_back(r->Libelle.Texte());
    }
    return noms;
}

} // namespace

// Copies the displayed result into plain strings, so the printout does not depend on the live
// tables. With no active screen or no lines it returns a default source.
SourceImpStatClasse SourceImpStatClasseEcran() {
    SourceImpStatClasse s;
    if (!StatClasseAbsRetActif || !StatClasseAbsRet.Lignes || NombreLignesStatClasse() == 0) return s;
    const DemandeStatClasse& x = StatClasseAbsRet;
    s.Retards = x.Vue == kVueTauxClasseRet;
    s.ChoixPourTaux = x.ChoixPourTaux;
    s.Comptabilisation = x.Comptabilisation;
    s.LigneOuColonne = x.LigneOuColonne != 0;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(s.Periode);
    if (const TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet())
        s.Comptage = QStringToAnsi(c->ComboChoixComptabilisation->currentText());
    const uint32_t classes = NombreClassesStatClasse();
    for (uint32_t n = 1; n <= classes; ++n) {
        std::string nom, taux;
        LireNomClasseStatClasse(n, nom);
        LireTauxClasseStatClasse(n, taux);
        s.NomsClasses.push_back(nom);
        s.TauxClasses.push_back(taux);
    }
    // Reading the lines moves the cursor that the lists' own handlers also use. It is saved here
    // and restored after the loop, so the screen's place is not lost.
    StatClasseSauverPosition();
    // The loop ends when there is no line at position p. The readers inside take no line number:
    // they read the line the cursor has just been put on.
    for (uint32_t p = 1; AllerALaLigneStatClasse(p); ++p) {
        SourceImpStatClasse::Ligne l;
        LireTauxLigneStatClasse(l.Taux);
        LireLibelleLigneStatClasse(l.Libelle);
        for (uint32_t n = 1; n <= classes; ++n) {
            std::string t;
            LireCelluleStatClasse(n, t);
            l.Cellules.push_back(t);
        }
        s.Lignes.push_back(std::move(l));
    }
    StatClasseRestaurerPosition();
    const CriteresRecapAbsRet& criteres = SelectionsAbsences[s.Retards ? kCriteresStatistiquesRetards : kCriteresStatistiquesAbsences];
    if (s.Retards) {
        // The reasons are listed only when the selection is partial: 3 chosen of 8 in use gives a
        // list, 8 of 8 gives none.
        s.AvecMotifs = CompterMotifsRetardUtilisesDe(criteres.MotifsRetard) < CompterMotifsRetardUtilises();
        if (s.AvecMotifs) s.Motifs = MotifsImpStatClasse<MotifRetard>(criteres.MotifsRetard, MotifsRetardNumeros());
    } else {
        const std::vector<uint32_t> parLibelle = MotifsAbsenceNumeros();
        // The extra 1 counts the entry without a reason, which is not in the numbered list: with
        // 12 reasons, a full selection holds 13.
        s.AvecMotifs = criteres.MotifsAbsence.Nombre < parLibelle.size() + 1;
        if (s.AvecMotifs) s.Motifs = MotifsImpStatClasse<MotifAbsence>(criteres.MotifsAbsence, parLibelle);
    }
    return s;
}

bool LancerImpressionStatClasse(bool requeteSeule) {
    if (!FicheStatClasseAbsRet()) return false;
    // With requeteSeule the caller only asks whether printing is possible, so the answer is given
    // without opening the print form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatClasse>(StatClasseAbsRet.Vue == kVueTauxClasseRet);
}

} // namespace tvl
