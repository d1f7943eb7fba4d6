/*
 * Shows the class profile of a level as three linked grids: the rows by class, the class totals
 * beneath and the category totals at the right. The anchor object drives the form's life and calls
 * back into refreshing and resizing. A refresh runs the computation on the form's own data,
 * declares the columns again, then sizes the lists and places the band bounds. Two of the grids
 * paint by walking one shared current row in the computation module. The bounds of the average
 * bands are small clickable panels laid over the grid, not painted cells, so scrolling and
 * resizing must place them again.
 */
#include "results/statistics/ProfilClasseEcran.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PeriodeAffichee.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/statistics/DemandesImpStatistiques.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

TFicheProfilClasse* FicheProfilClasse = nullptr;
bool ProfilClassesAffiche = false;
// The position in the level combo, kept here so that a form created later opens on the same level.
// The constructor puts it back to 0 when the combo has become too short for it.
int IndexNiveauProfil = 0;

namespace {

constexpr int kHauteurLigneProfil = 19;
constexpr vcl::TColor kFondTotauxProfil = 0xDFBFFF;
constexpr uint32_t kFormatProfil = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_CENTER;
// Pixel widths by size class of the main window, 1 to 10, read at index class - 1: class 5 gives
// 90 for the rubric column here and 80 for a class column below.
constexpr int kLargeursRubriqueProfil[10] = {80, 80, 80, 80, 90, 100, 120, 120, 120, 120};
constexpr int kLargeursClasseProfil[10] = {75, 75, 75, 75, 80, 90, 100, 100, 100, 100};
constexpr int kLargeurCategorieProfil = 110;

// Translation keys read directly by rubric number. Rubrics start at 1, so slot 0 only keeps the
// numbers and the indexes equal; a new rubric needs its key here and a higher limit where the
// label is painted.
const char* const kClesRubriquesProfil[6] = {"",
                                             "EcnAffProfilClasseSexe",
                                             "EcnAffProfilClasseAnneeNaissance",
                                             "EcnAffProfilClasseRdb",
                                             "EcnAffProfilClasseMoyenneGenerale",
                                             "EcnAffProfilClasseEtablissementLong"};

// Falls back to the smallest class while the main window has no layout. The clamp to 1..10 is what
// allows the callers to index the two width tables with the result minus 1.
int ClasseTailleProfil() {
    const int s = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(s, 1, 10);
}

// Turns a 0-based grid row into a 1-based profile position: with 2 title rows, grid row 2 is
// position 1. A title row gives null. The call also makes the row found the current one, which the
// cell painters then read.
const TLigneProfil* LigneDuRangProfil(int row, int fixes) {
    return row >= fixes ? ProfilAllerALaLigne(uint32_t(row - fixes + 1)) : nullptr;
}

// Reads the class's record and gives an empty name when it cannot be read, so a column still gets
// a title cell.
std::string NomClasseProfil(uint32_t classe) {
    const std::optional<Classe> c = LireEnregistrement<Classe>(classe);
    return c ? c->Nom.Texte() : std::string();
}

// One decimal, the decimal digit left out when it is 0; without the leading 0 for a class cell.
std::string PourcentageProfil(double valeur, bool zeroDevant) {
    // The rounding is done once, on whole tenths, so that a carry reaches the integer part: 9.96
    // becomes 100 tenths and prints "10". 12.34 becomes 123 tenths and prints "12,3"; 0.5 prints
    // ",5" without the leading zero and "0,5" with it.
    const long dixiemes = std::lround(valeur * 10.0);
    std::string texte = (dixiemes / 10 == 0 && !zeroDevant) ? std::string() : std::to_string(dixiemes / 10);
    if (dixiemes % 10 != 0) texte += std::string(1, SeparateurDecimal ? SeparateurDecimal : ',') + std::to_string(dixiemes % 10);
    return texte;
}

void PeindreFondProfil(TVyxCustomList* liste, const vcl::TRect& r, vcl::TColor fond) {
    auto& c = liste->Canvas();
    c.Brush.Color = fond;
    c.FillRect(r);
}

// Style and colour are set again at each call because the canvas keeps those of the cell painted
// before; a bold title would otherwise carry over to the plain counts.
void EcrireProfil(TVyxCustomList* liste, const vcl::TRect& r, const std::string& texte, bool gras, uint32_t format = kFormatProfil) {
    auto& c = liste->Canvas();
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetColor(vcl::clBlack);
    DessinerTexteCellule(c, r, 2, 1, texte, format);
}

// The callbacks capture nothing and receive the form as a parameter, because this object is built
// during static initialisation, before a form exists. The panel is given as a pointer to member
// for the same reason.
TEcranAncre<TFicheProfilClasse> ecranProfilClasse = [] {
    using F = TFicheProfilClasse;
    TEcranAncre<F> e(&FicheProfilClasse, &ProfilClassesAffiche);
    e.Panneaux = {&F::PanelAffichageProfilClasse};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    // the marks, the pupils, their classes and the services the profile counts
    e.TablesSuivies = {".NOE", ".DEV", ".ELE", ".RCE", ".SER", ".RNM", ".MTM", ".ETA"};
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        // Must come before CreerBornes, which reads five entries in both bound lists for its
        // captions and would read past the end of an empty one.
        RemplirBornesProfilParDefaut();
        f.PanelAffichageProfilClasse->SetAlign(vcl::TAlign::alClient);
        TFicheAffichageResultatGroupeClasse* r = FicheAffichageResultatGroupeClasse;
        if (r && hote == r->PanelResultatGroupeClasse) {
            // The host's button panel is borrowed and put in this form's title. Qt hides a widget
            // when its parent changes, hence the explicit show after the move.
            r->PanelBoutonsResultatGroupeClasse->setParent(f.PanelBoutons);
            r->PanelBoutonsResultatGroupeClasse->move(0, 0);
            r->PanelBoutonsResultatGroupeClasse->show();
            f.PanelBoutons->show();
        } else {
            f.PanelBoutons->hide();
        }
        f.CreerBornes();
        AfficherPanelPeriode(f.VyxPanelComboPeriode, 5, false);
        f.VyxPanelComboPeriode->show();
    };
    // Showing the screen passes true, so the chosen subjects are rebuilt from the kept selection;
    // the refresh callback further down passes false and works on the set the form already holds.
    e.SurAfficher = [](F&, QWidget*, int32_t) { ActualiserProfilClasses(true); };
    e.SurRetirer = [](F& f) {
        f.VyxPanelComboPeriode->hide();
        RetirerPanelPeriode();
        TFicheAffichageResultatGroupeClasse* r = FicheAffichageResultatGroupeClasse;
        // Gives the borrowed buttons back, provided they are still in this form. Qt deletes
        // children with their parent, so buttons left here would disappear with the form and the
        // host would keep a dangling pointer.
        if (r && r->PanelBoutonsResultatGroupeClasse->parentWidget() == f.PanelBoutons) {
            r->PanelBoutonsResultatGroupeClasse->setParent(r->PanelResultatGroupeClasse->parentWidget());
            r->PanelBoutonsResultatGroupeClasse->show();
        }
        f.LibererBornes();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RetaillerProfilClasses(); };
    e.SurActualiser = [](F&, int32_t) { ActualiserProfilClasses(false); };
    return e;
}();

} // namespace

// Writes a count and its share in percent: 3 out of 24 gives "3 (12,5)". A zero count stays a bare
// "0", and a zero divisor gives the count alone, which avoids the division. The flag keeps the
// leading zero of shares below 1: 1 out of 200 is "1 (0,5)" in the totals and "1 (,5)" in a class
// cell.
std::string TexteNombreProfil(int32_t nombre, int32_t diviseur, bool total) {
    if (nombre == 0) return "0";
    std::string texte = std::to_string(nombre);
    if (diviseur > 0) texte += " (" + PourcentageProfil(double(nombre) * 100.0 / double(diviseur), total) + ")";
    return texte;
}

std::string LibelleCategorieProfil(const TDonneesProfilClasses& d, const TLigneProfil& l) {
    switch (l.Rubrique) {
    case kRubriqueProfilSexe: return TraduireCle(l.Categorie == 1 ? "EcnAffProfilClasseFilles" : "EcnAffProfilClasseGarcons");
    case kRubriqueProfilAnneeNaissance:
        // For years and establishments the category is a 1-based index into the lists of the data,
        // so category 1 reads element 0. A category outside the list gives an empty label instead
        // of reading out of bounds.
        return l.Categorie >= 1 && l.Categorie <= d.AnneesNaissance.size() ? std::to_string(d.AnneesNaissance[l.Categorie - 1]) : "";
    case kRubriqueProfilRedoublant: return TraduireCle(l.Categorie == 1 ? "EcnAffProfilClasseOui" : "EcnAffProfilClasseNon");
    // The text is the same for the five bands: the figures that tell them apart are the bound
    // panels PlacerBornes lays over this cell.
    case kRubriqueProfilTranche: return TraduireCle("EcnAffProfilClasseEntreEt");
    case kRubriqueProfilEtablissement: {
        if (l.Categorie < 1 || l.Categorie > d.Etablissements.size()) return "";
        const uint32_t position = d.Etablissements[l.Categorie - 1];
        // The data hold a position in the name index, not a record number, so it is converted
        // before reading. Position 0, a position without a number and an unreadable record all end
        // with the "Inconnu" label.
        const uint32_t numero = position ? NumeroALaPosition(UniteEtablissements(), position, 4) : 0;
        const std::optional<Etablissement> e = numero ? LireEnregistrement<Etablissement>(numero) : std::nullopt;
        return e ? e->Nom.Texte() : TraduireCle("EcnAffProfilClasseInconnu");
    }
    default: return "";
    }
}

// Builds the hint from the name and the Sigle, cut to 39 bytes. It answers an empty text for the
// other rubrics, a category out of range and an establishment that is unknown or unreadable, which
// the hint handler takes as no hint.
std::string BulleEtablissementProfil(const TDonneesProfilClasses& d, const TLigneProfil& l) {
    if (l.Rubrique != kRubriqueProfilEtablissement || l.Categorie < 1 || l.Categorie > d.Etablissements.size()) return "";
    const uint32_t position = d.Etablissements[l.Categorie - 1];
    const uint32_t numero = position ? NumeroALaPosition(UniteEtablissements(), position, 4) : 0;
    const std::optional<Etablissement> e = numero ? LireEnregistrement<Etablissement>(numero) : std::nullopt;
    if (!e) return "";
    return (e->Nom.Texte() + " - " + e->Sigle.Texte()).substr(0, 39);
}

TFicheProfilClasse::TFicheProfilClasse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheProfilClasse");
    PanelAffichageProfilClasse = vcl::Child<TVyxPanel>(this, "PanelAffichageProfilClasse");
    PanelAffichageProfilClasse->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageProfilClasse->SetColor(vcl::clWhite);
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichageProfilClasse, "PanelTitre");
    PanelTitre->SetBounds(0, 0, 800, 60);
    PanelTitre->SetAlign(vcl::TAlign::alTop);
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelBoutons = vcl::Child<TVyxPanel>(PanelTitre, "PanelBoutons");
    PanelBoutons->SetBounds(710, 0, 90, 25);
    PanelBoutons->SetAlign(vcl::TAlign::alRight);
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEtNiveau = vcl::Child<TVyxPanel>(PanelTitre, "PanelTitreEtNiveau");
    PanelTitreEtNiveau->SetBounds(0, 0, 420, 30);
    PanelTitreEtNiveau->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEtNiveau->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitreEtNiveau->SetCaption("  " + TraduireCle("EcnAffProfilClasseTitre"));
    PanelTitreEtNiveau->Font().SetStyle(vcl::fsBold);
    CBNiveau = vcl::Child<QComboBox>(PanelTitreEtNiveau, "CBNiveau");
    CBNiveau->setGeometry(250, 4, 160, 22);
    CBNiveau->setMaxVisibleItems(16);
    QFont gras = CBNiveau->font();
    gras.setBold(true);
    CBNiveau->setFont(gras);
    LabelMatiere = vcl::Child<vcl::TLabel>(PanelTitre, "LabelMatiere");
    LabelMatiere->SetCaption("     " + TraduireCle("EcnAffProfilClasseTitreMatiere"));
    LabelMatiere->move(0, 36);
    BtnSelectionMatiere = vcl::Child<QToolButton>(PanelTitre, "BtnSelectionMatiere");
    BtnSelectionMatiere->setText("...");
    BtnSelectionMatiere->setGeometry(110, 33, 24, 22);
    LabelMatieresChoisies = vcl::Child<vcl::TLabel>(PanelTitre, "LabelMatieresChoisies");
    LabelMatieresChoisies->SetCaption("(i / j)");
    LabelMatieresChoisies->move(140, 36);
    VyxPanelComboPeriode = vcl::Child<TVyxPanel>(PanelTitre, "VyxPanelComboPeriode");
    VyxPanelComboPeriode->SetBounds(430, 2, 270, 26);
    VyxPanelComboPeriode->SetBevelOuter(TBevelCut::bvNone);
    VyxPanelComboPeriode->SetColor(vcl::TColor(CouleurOngletCourant()));
    VyxPanelComboPeriode->hide();

    PanelAffichage = vcl::Child<TVyxPanel>(PanelAffichageProfilClasse, "PanelAffichage");
    PanelAffichage->SetBounds(0, 60, 800, 500);
    PanelAffichage->SetAlign(vcl::TAlign::alClient);
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichage->SetColor(vcl::clWhite);
    PanelListes = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListes");
    PanelListes->SetBounds(0, 0, 600, 500);
    PanelListes->SetAlign(vcl::TAlign::alLeft);
    PanelListes->SetBevelOuter(TBevelCut::bvNone);
    PanelListes->Font().SetColor(vcl::clRed);
    PanelListes->Font().SetStyle(vcl::fsBold);
    PanelListes1 = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListes1");
    PanelListes1->SetBounds(600, 0, 130, 500);
    PanelListes1->SetAlign(vcl::TAlign::alLeft);
    PanelListes1->SetBevelOuter(TBevelCut::bvNone);
    ListeProfils = vcl::Child<TVyxStringList>(PanelListes, "ListeProfils");
    ListeTotalClasse = vcl::Child<TVyxStringList>(PanelListes, "ListeTotalClasse");
    ListeTotal = vcl::Child<TVyxStringList>(PanelListes1, "ListeTotal");
    LabelTranches = vcl::Child<vcl::TLabel>(PanelListes, "LabelTranches");
    LabelTranches->SetCaption(TraduireCle("EcnAffProfilClasseTranchesChevauchent"));
    ListeTotal->Tag = 1;
    for (TVyxStringList* l : {ListeProfils, ListeTotalClasse, ListeTotal}) l->SetDefaultRowHeight(kHauteurLigneProfil);
    // This list has no scroll bar of its own: the totals at the right move its rows and the class
    // totals beneath move its columns, through the handlers set below.
    ListeProfils->SetScrollBars(TScrollStyle::ssNone);
    // the class names and the corner run over two title columns: no line between them
    for (TVyxStringList* l : {ListeProfils, ListeTotal}) l->SetOptions(l->Options() & ~goFixedVertLine);
    ListeTotalClasse->SetScrollBars(TScrollStyle::ssHorizontal);
    ListeTotalClasse->SetVyxOptions(SansSelection);
    ListeTotal->SetScrollBars(TScrollStyle::ssVertical);
    ListeTotal->SetVyxOptions(SansSelection);
    for (TVyxStringList* l : {ListeProfils, ListeTotal}) {
        // Both lists pull their rows through the same current row of the computation module: go to
        // the first visible one, then advance one by one. Saving and restoring the position around
        // a walk keeps one list's painting from moving the row another walk is on.
        l->SurAccederAuPremier = [l](vcl::TObject*, TListCoord c) { return LigneDuRangProfil(c.Y, l->FixedRows()) != nullptr; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return ProfilLigneSuivante() != nullptr; };
        l->SurSauverPointeurs = [](vcl::TObject*) { ProfilSauverPosition(); };
        l->SurRestaurerPointeurs = [](vcl::TObject*) { ProfilRestaurerPosition(); };
    }
    ListeProfils->SurSelection = [this](vcl::TObject*) { ListeTotal->Invalidate(); };
    // the establishment's whole name, when its category cell is too narrow for it
    ListeProfils->OnVyxHint = [this](vcl::TObject*, int col, int row) -> std::string {
        // Reads the row by index in the data rather than through the current row, so that showing
        // a hint does not disturb a painting walk. A title row gives a negative index and no hint.
        const int i = row - ListeProfils->FixedRows();
        if (col != 1 || i < 0 || size_t(i) >= Donnees.Lignes.size()) return {};
        const std::string texte = BulleEtablissementProfil(Donnees, Donnees.Lignes[size_t(i)]);
        // The width compared is that of the hint text, name and Sigle together, against the
        // category column less 4 pixels; a text that fits shows no hint.
        if (texte.empty() || ListeProfils->Canvas().TextWidth(texte) <= ListeProfils->LireLargeurCol(1) - 4) return {};
        return texte;
    };
    // the lists scroll together
    ListeTotal->OnTopLeftChanged = [this](vcl::TObject*) {
        // Grid rows correspond one to one in the two lists, so the top row is copied as it is. The
        // bound panels are child widgets that do not follow the cells, hence their new placing
        // right after.
        ListeProfils->EcrirePremiereLigneVisible(ListeTotal->TopRow());
        PlacerBornes();
    };
    ListeTotalClasse->OnTopLeftChanged = [this](vcl::TObject*) {
        ListeProfils->EcrirePremiereColVisible(ListeTotalClasse->LeftCol());
        ListeProfils->Invalidate();
    };

    Donnees = TDonneesProfilClasses();
    // The computation functions take no data argument and work through this global pointer, so it
    // must be set before the first of them is called. It aims at a member of the form, which the
    // destructor therefore has to take away.
    DonneesProfilClassesCourantes = &Donnees;
    // the levels in their display order, the default level left out
    const uint32_t defaut = NumeroALaPosition(UniteNiveaux(), 1, 1);
    for (uint32_t position = 1;; ++position) {
        const uint32_t niveau = NumeroALaPosition(UniteNiveaux(), position, 2);
        if (!niveau) break;
        const std::optional<Niveau> r = LireEnregistrement<Niveau>(niveau);
        if (niveau == defaut || !r) continue;
        // The list and the combo are filled in step: item i of the combo is Niveaux[i]. A level
        // left out must be skipped in both, or CBNiveauChange would compute another level than the
        // one displayed.
        Niveaux.push_back(niveau);
        CBNiveau->addItem(win::ToQString(r->Nom.Texte()));
    }
    // The kept index may come from a time when there were more levels. With no level at all the
    // index becomes 0, and the two lines that follow test the empty list before using it.
    if (IndexNiveauProfil >= CBNiveau->count()) IndexNiveauProfil = 0;
    CBNiveau->setCurrentIndex(Niveaux.empty() ? -1 : IndexNiveauProfil);
    Donnees.Niveau = Niveaux.empty() ? 0 : Niveaux[size_t(IndexNiveauProfil)];
    InitialiserProfilClasses(true);

    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so code
    // can set the combo without starting a computation.
    QObject::connect(CBNiveau, qOverload<int>(&QComboBox::activated), this, [this](int i) { CBNiveauChange(i); });
    QObject::connect(BtnSelectionMatiere, &QToolButton::clicked, this, [this] { BtnSelectionMatiereClick(); });
    PanelAffichageProfilClasse->hide();
}

// The data are freed first, while the global pointer still leads to them. Both globals are cleared
// only if they still designate this form, so that those of another form are left alone.
TFicheProfilClasse::~TFicheProfilClasse() {
    LibererProfilClasses(true);
    if (DonneesProfilClassesCourantes == &Donnees) DonneesProfilClassesCourantes = nullptr;
    if (FicheProfilClasse == this) FicheProfilClasse = nullptr;
}

void TFicheProfilClasse::CreerBornes() {
    // Starting from empty slots lets the screen be placed several times without piling up panels
    // on the list.
    LibererBornes();
    for (int t = 1; t <= kNombreTranchesProfil; ++t)
        for (bool sup : {false, true}) {
            const std::string nom = std::string(sup ? "BorneSup" : "BorneInf") + std::to_string(t);
            TVyxPanel* p = vcl::Child<TVyxPanel>(ListeProfils, nom.c_str());
            p->SetColor(vcl::clWhite);
            p->SetBounds(0, 1, 22, 16);
            p->Tag = t;
            p->SetCaption(std::to_string((sup ? BornesSupMoyenne : BornesInfMoyenne)[size_t(t - 1)]));
            p->setCursor(Qt::PointingHandCursor);
            // Band number and side are captured by value, so each panel knows which bound it
            // edits. Bands are numbered from 1 while the arrays and the bound lists start at 0,
            // hence the t - 1 used around here.
            p->OnClick = [this, t, sup](vcl::TObject*) { BorneClick(t, sup); };
            (sup ? BornesSup : BornesInf)[size_t(t - 1)] = p;
            // A panel stays hidden until PlacerBornes has found the band rows and given it a
            // place.
            p->hide();
        }
}

void TFicheProfilClasse::LibererBornes() {
    for (auto* tableau : {&BornesInf, &BornesSup})
        for (TVyxPanel*& p : *tableau) {
            delete p;
            p = nullptr;
        }
}

void TFicheProfilClasse::PlacerBornes() {
    const int rubrique = kLargeursRubriqueProfil[ClasseTailleProfil() - 1];
    int rangTranche = -1;
    // The rows are in rubric order, so the first band row found is band 1 and the four others
    // follow it. Without band rows the rank stays at -1 and the panels are hidden.
    for (size_t i = 0; i < Donnees.Lignes.size(); ++i)
        if (Donnees.Lignes[i].Rubrique == kRubriqueProfilTranche) {
            rangTranche = int(i);
            break;
        }
    const int fixes = ListeProfils->FixedRows();
    for (int t = 1; t <= kNombreTranchesProfil; ++t)
        for (bool sup : {false, true}) {
            TVyxPanel* p = (sup ? BornesSup : BornesInf)[size_t(t - 1)];
            if (!p) continue;
            const int ligne = rangTranche + t - 1;
            // A row takes 20 pixels, 19 plus its line. With 2 title rows, no scrolling (top row 2)
            // and band 1 at data row 10, the top is (10 + 2 - 0) * 20 + 2 = 242; scrolled down by
            // 3 rows it is 182.
            const int haut = (ligne + fixes - (ListeProfils->TopRow() - fixes)) * (kHauteurLigneProfil + 1) + 2;
            // The offsets count from the left edge of the category column and fit the gaps of its
            // sentence: with a rubric column of 80, the lower bound starts at 118 and the upper
            // one at 165.
            p->SetBounds(rubrique + (sup ? 85 : 38), haut, 22, 16);
            p->setVisible(rangTranche >= 0 && ListeProfils->isVisible());
            p->raise();
        }
}

// Rebuilds the columns from nothing, since the classes may have changed with the level. The names
// ("0", "01", then "1a" and "1b" for the first class) are what RetaillerProfilClasses uses to set
// the widths, so both must change together. Most cell painters read the data when they paint, not
// when they are declared.
void TFicheProfilClasse::DeclarerColonnes() {
    const size_t classes = Donnees.NumerosClasses.size();
    ListeProfils->SupprimerColonnes();
    ListeTotalClasse->SupprimerColonnes();
    ListeTotal->SupprimerColonnes();
    const int lignes = int(Donnees.Lignes.size());
    const int fixes = std::min(2, lignes);
    // the top-left corner: a diagonal, "Classes" above it, "Rubriques" below it
    auto coin = [](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
        PeindreFondProfil(liste, r, liste->FixedColor());
        if (col != 1) return;
        // the corner over the two columns and the two title rows: each row draws its half of the
        // diagonal; the second column, painted last, writes over both
        r.Left -= liste->LireLargeurCol(0) + 1;
        DessinerCoinDiagonal(liste->Canvas(), r, row, TraduireCle("EcnAffProfilClasseCoinClasses"),
                             TraduireCle("EcnAffProfilClasseCoinRubriques"));
    };
    ListeProfils->AjouterColonne(
        "0", 50, coin, nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            const TLigneProfil* l = ProfilLigneCourante();
            PeindreFondProfil(liste, r, liste->FixedColor());
            if (!l) return;
            // the rubric's label centred over all its rows, written again by each of them
            const int i = row - liste->FixedRows();
            // Walks outward from the painted row to the ends of its rubric: rows 4 to 8 give the
            // middle row 6, rows 0 and 1 give row 0.
            int premier = i, dernier = i;
            while (premier > 0 && Donnees.Lignes[size_t(premier - 1)].Rubrique == l->Rubrique) --premier;
            while (size_t(dernier + 1) < Donnees.Lignes.size() && Donnees.Lignes[size_t(dernier + 1)].Rubrique == l->Rubrique) ++dernier;
            // the label sits in the rubric's middle row (the upper one of two), so that no line crosses it
            if (i != premier + (dernier - premier) / 2) return;
            vcl::TRect tout = r;
            auto& c = liste->Canvas();
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetColor(vcl::clBlack);
            if (l->Rubrique == kRubriqueProfilTranche) c.Font.SetSize(8);
            // The limit of 5 keeps the index inside the six keys whatever the rubric number.
            const std::string texte = TraduireCle(kClesRubriquesProfil[std::min<uint32_t>(l->Rubrique, 5)]);
            // a broken text is laid from the top: it starts lower by half the room it leaves
            const int largeur = std::max(1, tout.Right - tout.Left - 4);
            // Estimates the number of lines by rounding the division up: a text 130 pixels wide in
            // 76 pixels gives (130 + 75) / 76 = 2 lines. The room left is then halved to centre
            // it, and never made negative, so that a tall text does not start above its cell.
            const int lignesTexte = std::max(1, (c.TextWidth(texte) + largeur - 1) / largeur);
            tout.Top += std::max(0, (tout.Bottom - tout.Top - lignesTexte * c.TextHeight("Xg")) / 2);
            DessinerTexteCellule(c, tout, 2, 1, texte, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        },
        nullptr, "");
    ListeProfils->AjouterColonne(
        "01", 70, coin, nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            PeindreFondProfil(liste, r, liste->FixedColor());
            if (const TLigneProfil* l = ProfilLigneCourante())
                EcrireProfil(liste, r, " " + LibelleCategorieProfil(Donnees, *l), true, vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_LEFT);
        },
        nullptr, "");
    for (size_t k = 0; k < classes; ++k) {
        const std::string a = std::to_string(k + 1) + "a", b = std::to_string(k + 1) + "b";
        // The name is read once here and copied into the title painter, which spares a table read
        // at each repaint; a renamed class shows after the next refresh.
        const std::string nom = NomClasseProfil(Donnees.NumerosClasses[k]);
        ListeProfils->AjouterColonne(
            a, 60,
            [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                PeindreFondProfil(liste, r, liste->FixedColor());
                if (row == 1) EcrireProfil(liste, r, TraduireCle("EcnAffProfilClasseNb"), true);
            },
            nullptr,
            [this, k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                const TLigneProfil* l = ProfilLigneCourante();
                // A painter may run with no current row, or on data holding fewer classes than the
                // column was declared for; the cell is then left empty.
                if (!l || k >= l->NombresClasses.size()) return;
                EcrireProfil(liste, r, TexteNombreProfil(l->NombresClasses[k], Donnees.EffectifsComptes[k], false), false);
            },
            nullptr, "");
        ListeProfils->AjouterColonne(
            b, 60,
            [nom](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                PeindreFondProfil(liste, r, liste->FixedColor());
                if (row == 1) {
                    EcrireProfil(liste, r, TraduireCle("EcnAffProfilClasseMoy"), true);
                    return;
                }
                // the class's name over its two columns, written by the second, painted last
                vcl::TRect deux = r;
                deux.Left -= liste->LireLargeurCol(col - 1) + 1;
                EcrireProfil(liste, deux, nom, true);
            },
            nullptr,
            [k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                const TLigneProfil* l = ProfilLigneCourante();
                if (!l || k >= l->MoyennesClasses.size()) return;
                EcrireProfil(liste, r, NoteEnTexte(l->MoyennesClasses[k], false, false), true);
            },
            nullptr, "");
    }
    // The two extra rows are the titles: class names, then the count and average headings.
    // ListeTotal gets the same row numbers below, which the vertical scrolling in step relies on.
    ListeProfils->SetRowCount(lignes + 2);
    ListeProfils->SetFixedRows(fixes);
    ListeProfils->SetFixedCols(classes ? 2 : 0);

    // the class totals: headcount over the period and class average
    // one text over the two first columns: the second one, painted last, writes it over both
    auto titreTotal = [](TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
        PeindreFondProfil(liste, r, kFondTotauxProfil);
        if (col != 1) return;
        vcl::TRect deux = r;
        deux.Left -= liste->LireLargeurCol(0) + 1;
        EcrireProfil(liste, deux, TraduireCle("EcnAffProfilClasseTotalClasse"), true);
    };
    // Same column names, order and number as in ListeProfils, so that a class's totals stand under
    // its own columns and the left column can be copied when scrolling.
    ListeTotalClasse->AjouterColonne("0", 50, nullptr, nullptr, titreTotal, nullptr, "");
    ListeTotalClasse->AjouterColonne("01", 70, nullptr, nullptr, titreTotal, nullptr, "");
    for (size_t k = 0; k < classes; ++k) {
        ListeTotalClasse->AjouterColonne(
            std::to_string(k + 1) + "a", 60, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                PeindreFondProfil(liste, r, kFondTotauxProfil);
                if (k < Donnees.EffectifsClasses.size()) EcrireProfil(liste, r, std::to_string(Donnees.EffectifsClasses[k]), false);
            },
            nullptr, "");
        ListeTotalClasse->AjouterColonne(
            std::to_string(k + 1) + "b", 60, nullptr, nullptr,
            [this, k](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                PeindreFondProfil(liste, r, kFondTotauxProfil);
                if (k < Donnees.MoyennesClasses.size()) EcrireProfil(liste, r, NoteEnTexte(Donnees.MoyennesClasses[k], false, false), true);
            },
            nullptr, "");
    }
    ListeTotalClasse->SetRowCount(1);
    ListeTotalClasse->SetFixedRows(0);
    ListeTotalClasse->SetFixedCols(classes ? 2 : 0);

    // the category totals
    ListeTotal->AjouterColonne(
        "a", 60,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            PeindreFondProfil(liste, r, liste->FixedColor());
            if (row == 1) EcrireProfil(liste, r, TraduireCle("EcnAffProfilClasseNb"), true);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            // Tints one data row out of two: with 2 title rows, grid rows 3, 5, 7 and so on. The
            // counts are then shared over the pupils of the whole level.
            if ((row - liste->FixedRows()) % 2 == 1) PeindreFondProfil(liste, r, kFondTotauxProfil);
            if (const TLigneProfil* l = ProfilLigneCourante()) EcrireProfil(liste, r, TexteNombreProfil(l->Total, Donnees.TotalEleves, true), false);
        },
        nullptr, "");
    ListeTotal->AjouterColonne(
        "b", 60,
        [](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
            PeindreFondProfil(liste, r, liste->FixedColor());
            if (row == 1) {
                EcrireProfil(liste, r, TraduireCle("EcnAffProfilClasseMoy"), true);
                return;
            }
            vcl::TRect deux = r;
            deux.Left -= liste->LireLargeurCol(col - 1) + 1;
            EcrireProfil(liste, deux, TraduireCle("EcnAffProfilClasseTotal"), true);
        },
        nullptr,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            if ((row - liste->FixedRows()) % 2 == 1) PeindreFondProfil(liste, r, kFondTotauxProfil);
            if (const TLigneProfil* l = ProfilLigneCourante()) EcrireProfil(liste, r, NoteEnTexte(l->Moyenne, false, false), true);
        },
        nullptr, "");
    ListeTotal->SetRowCount(lignes + 2);
    ListeTotal->SetFixedRows(fixes);
    ListeTotal->SetFixedCols(0);
}

void TFicheProfilClasse::CBNiveauChange(int index) {
    if (index < 0 || size_t(index) >= Niveaux.size()) return;
    IndexNiveauProfil = index;
    Donnees.Niveau = Niveaux[size_t(index)];
    // The kept subjects belong to the level being left. Emptied before the refresh, the selection
    // makes the computation take every reference subject of the new level.
    SelectionMetaMatieresProfil.clear();
    ActualiserProfilClasses(true);
}

void TFicheProfilClasse::BtnSelectionMatiereClick() {
    // the level's reference subjects with a name, in its display order, ticked when chosen
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (uint32_t m : Donnees.MetaMatieresChoisies) LongSetAjouter(m, ensemble);
    CreerTableListeSelection();
    // Puts the cursor on the level's record while the list is filled; the subjects already chosen
    // are passed along so that their rows come up ticked.
    SurEnregistrement(UniteNiveaux(), Donnees.Niveau, [&] { RemplirListeSelectionMetaMatieresNiveau(ensemble); });
    const int32_t reponse = OuvrirListeSelection(
        vcl::TPoint{100, 100}, TraduireCle("EcnCriteresSelectionAbsRetSelectionMetaMatieres"), "",
        [] { DefinirColonnesLibelleCoche(TraduireCle("EcnCriteresSelectionAbsRetMetaMatiere"), ""); },
        [](TFicheListeSelection*, vcl::TCloseAction& action) {
            // validating needs one ticked row
            LongSet cochees;
            LongSetInitialiser(cochees);
            RecupererCochesListeSelection(cochees);
            // Refusing the close action keeps the dialog open, so an empty choice cannot come
            // back. The temporary set is freed at each attempt to close.
            if (cochees.Nombre == 0) action = vcl::TCloseAction::caNone;
            LongSetLiberer(cochees);
        },
        4);
    if (reponse == vcl::mrOk) {
        // Emptied before the ticks are collected, since the set still holds the former choice and
        // an unticked subject would otherwise stay in. The ticks must be read before the dialog's
        // table is freed.
        LongSetVider(ensemble);
        RecupererCochesListeSelection(ensemble);
        Donnees.MetaMatieresChoisies.clear();
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) Donnees.MetaMatieresChoisies.insert(ensemble[i]);
    }
    LibererTableListeSelection();
    LongSetLiberer(ensemble);
    // Passes false because the data already hold the new choice: true would rebuild it from the
    // kept selection, which still has the former one until the next line.
    if (reponse == vcl::mrOk) ActualiserProfilClasses(false);
    SelectionMetaMatieresProfil = Donnees.MetaMatieresChoisies;
}

void TFicheProfilClasse::BorneClick(int tranche, bool superieure) {
    // a click during an entry in place only ends the entry
    if (TerminerSaisieEnCoursPourClic()) return;
    TVyxPanel* p = (superieure ? BornesSup : BornesInf)[size_t(tranche - 1)];
    if (!p) return;
    TypeToucheDeValidation touche{};
    std::string texte = p->Caption();
    const vcl::TRect r{0, 0, p->Width(), p->Height()};
    // An entry given up leaves here with bound and caption unchanged. So do, in the tests that
    // follow, a text that is not a whole number and a value outside 0..20.
    if (!SaisirDansRectangle(p, TTypeDonnee::tdEntier, r, 2, true, true, false, TesterToucheEntreeOuTabulation, touche, texte)) return;
    int32_t v = 0;
    if (!EssayerTexteEnEntier(texte, v) || v < 0 || v > 20) return;
    const size_t i = size_t(tranche - 1);
    // Keeps the lower bound strictly under the upper one within the band: for band 3 at its
    // defaults, 8 to 12, a lower bound of 12 or an upper one of 8 is refused. The neighbouring
    // bands are not compared, since overlaps are allowed.
    if (superieure ? v <= BornesInfMoyenne[i] : v >= BornesSupMoyenne[i]) return;
    (superieure ? BornesSupMoyenne : BornesInfMoyenne)[i] = v;
    p->SetCaption(std::to_string(v));
    ActualiserProfilClasses(false);
}

void AfficherProfilClasses(QWidget* hote) { ecranProfilClasse.Afficher(hote); }

void RetirerProfilClasses() { ecranProfilClasse.Retirer(); }

// Does nothing, not even the computation, while the screen is not shown. The order matters: the
// columns are declared from fresh results, and the sizing comes after because new columns carry
// provisional widths.
void ActualiserProfilClasses(bool recalculerMatieres) {
    TFicheProfilClasse* f = ecranProfilClasse.FicheAffichee();
    if (!f) return;
    CalculerProfilClasses(recalculerMatieres);
    const TDonneesProfilClasses& d = f->Donnees;
    const uint32_t total = NiveauCompterMetaMatieres(d.Niveau);
    f->BtnSelectionMatiere->setEnabled(total > 0);
    std::string bulle;
    if (total == 0) {
        f->LabelMatieresChoisies->SetCaption(TraduireCle("EcnAffProfilClassePasDeMatieres"));
    } else if (int32_t(d.MetaMatieresChoisies.size()) == d.TotalMetaMatieres) {
        f->LabelMatieresChoisies->SetCaption(TraduireCle("EcnAffProfilClasseToutes"));
    } else {
        f->LabelMatieresChoisies->SetCaption("(" + std::to_string(d.MetaMatieresChoisies.size()) + "/" + std::to_string(d.TotalMetaMatieres) + ")");
        for (uint32_t m : d.MetaMatieresChoisies)
            if (const std::optional<MetaMatiere> r = LireEnregistrement<MetaMatiere>(m)) bulle += (bulle.empty() ? "" : " - ") + r->Nom.Texte();
    }
    // Set even when empty, so that the names of an earlier partial choice do not linger. The
    // printout also takes the subject names from this hint.
    for (QWidget* w : std::initializer_list<QWidget*>{f->LabelMatieresChoisies, f->LabelMatiere, f->BtnSelectionMatiere})
        w->setToolTip(win::ToQString(bulle));
    f->DeclarerColonnes();
    const bool lignes = !d.Lignes.empty();
    f->ListeProfils->setVisible(lignes);
    f->ListeTotalClasse->setVisible(lignes);
    RetaillerProfilClasses();
    if (FicheAffichagePeriode) FicheAffichagePeriode->RemplirListePeriodes();
}

void RetaillerProfilClasses() {
    TFicheProfilClasse* f = ecranProfilClasse.FicheAffichee();
    if (!f) return;
    const TDonneesProfilClasses& d = f->Donnees;
    QWidget* hote = f->PanelAffichageProfilClasse->parentWidget();
    const int g = hote ? hote->width() : f->PanelAffichageProfilClasse->Width();
    // Without classes or rows both list panels are hidden, and the panel behind them shows the
    // message as its caption.
    const bool vide = d.NumerosClasses.empty() || d.Lignes.empty();
    f->PanelListes->setVisible(!vide);
    f->PanelListes1->setVisible(!vide);
    f->PanelAffichage->SetCaption(vide ? TraduireCle("EcnAffProfilClassePasDeNotesPourMatieres") : "");
    const int s = ClasseTailleProfil();
    const int rubrique = kLargeursRubriqueProfil[s - 1], classe = kLargeursClasseProfil[s - 1];
    for (TVyxStringList* l : {f->ListeProfils, f->ListeTotalClasse}) {
        l->EcrireLargeurColonneNommee("0", rubrique);
        l->EcrireLargeurColonneNommee("01", kLargeurCategorieProfil);
        for (size_t k = 0; k < d.NumerosClasses.size(); ++k) {
            l->EcrireLargeurColonneNommee(std::to_string(k + 1) + "a", classe);
            l->EcrireLargeurColonneNommee(std::to_string(k + 1) + "b", classe);
        }
    }
    f->ListeTotal->EcrireLargeurColonneNommee("a", classe);
    f->ListeTotal->EcrireLargeurColonneNommee("b", classe);
    const int lignes = int(d.Lignes.size());
    const int fixes = f->ListeProfils->FixedRows();
    // 20 rows and 2 titles ask for 22 * 20 + 3 = 443 pixels; in a panel 400 high the list is held
    // to 360, and the 40 left go to the class totals beneath.
    int hauteur = std::min((lignes + fixes) * (kHauteurLigneProfil + 1) + 3, std::max(0, f->PanelListes->Height() - 40));
    if (d.Etablissements.size() == 1 && lignes > 0) {
        // The establishments are the last rubric, so its single row is the last one. It is made
        // twice as high because the rubric's label has just that row to be written in; both lists
        // change so that their rows stay level.
        for (TVyxStringList* l : {f->ListeProfils, f->ListeTotal}) l->EcrireHauteurLigne(lignes + fixes - 1, 2 * kHauteurLigneProfil);
        hauteur += kHauteurLigneProfil;
    }
    const int largeur = f->ListeProfils->CalculerLargeurTotale();
    f->ListeProfils->SetBounds(0, 0, largeur, hauteur);
    const int totaux = 2 * classe + 2;
    f->ListeTotal->SetBounds(0, 0, totaux, hauteur);
    f->PanelListes1->SetWidth(totaux);
    const int w = f->PanelListes1->Width();
    // Leaves 20 pixels free beside the totals: a host 1000 wide with totals of 152 allows at most
    // 828, beyond which the classes scroll. Very narrow hosts get a token width of 1 or 10 instead
    // of zero or a negative one.
    f->PanelListes->SetWidth(w < g ? (g - w <= 20 ? 1 : std::min(largeur, g - w - 20)) : 10);
    // When the panel cuts the columns, the class totals show their horizontal scroll bar, so the
    // height goes from 21 to 42 to keep the single row visible.
    const int hTotal = f->PanelListes->Width() < largeur ? 2 * (kHauteurLigneProfil + 2) : kHauteurLigneProfil + 2;
    f->ListeTotalClasse->SetBounds(0, hauteur, std::min(largeur, f->PanelListes->Width()), hTotal);
    f->LabelTranches->move(4, hauteur + hTotal + 6);
    // Comes last: the bounds are shown only if the list is visible, which depends on the panels
    // shown or hidden above.
    f->PlacerBornes();
}

namespace {

// What the printout takes from the screen shown: the level's text, the period's, and the names of
// the chosen subjects when only some are chosen (the label's hint).
DemandeImpProfilClasse DemandeImpProfilClasseEcran() {
    DemandeImpProfilClasse d;
    TFicheProfilClasse* f = ecranProfilClasse.FicheAffichee();
    // With no screen shown the request goes back as it was built, without its Affiche mark, and
    // the fields below are not filled.
    if (!f) return d;
    d.Affiche = true;
    d.Niveau = win::FromQString(f->CBNiveau->currentText());
    // The text of the displayed period comes first; when there is none, the selected period's text
    // is used instead.
    if (!LireTextePeriodeAffichee(d.Periode)) TexteSelectionPeriode(d.Periode);
    if (int32_t(f->Donnees.MetaMatieresChoisies.size()) != f->Donnees.TotalMetaMatieres)
        d.MatieresChoisies = win::FromQString(f->LabelMatieresChoisies->toolTip());
    return d;
}

} // namespace

void InitialiserEcranProfilClasse() {
    IndexNiveauProfil = 0;
    InscrireDemandeImpProfilClasse(DemandeImpProfilClasseEcran);
    // Registers the screen as one of the views of the group results; its refresh keeps the chosen
    // subjects, like the anchor's own.
    InscrireVueResultatGroupeClasse(kVueResultatProfil, VueEcran(AfficherProfilClasses, RetirerProfilClasses,
                                                                 [](int32_t) { ActualiserProfilClasses(false); }, RetaillerProfilClasses));
}

void FinaliserEcranProfilClasse() {
    // The printout's callback is withdrawn before the screen it reads from. The screen is then
    // taken off its host before the anchor is finalised.
    InscrireDemandeImpProfilClasse(nullptr);
    ecranProfilClasse.Retirer();
    ecranProfilClasse.Finaliser();
}

} // namespace tvl
