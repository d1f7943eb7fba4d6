/*
 * Lists former pupils with multiple selection and sends the chosen ones to
 * ReintegrerAnciensEleves. Lignes holds the rows on display, while the chosen pupils live in a set
 * outside the form, so a selection can be put back after the list is reloaded or reopened. Each
 * selection change rewrites that set, then the counter and the button, and refreshes the
 * multi-year follow-up and the brevet appreciation. Construire fills the list and decides whether
 * the button band shows; Disposer depends on both and comes after it.
 */
#include "results/history/EcnListeAnciensEleves.h"

#include <QFont>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/brevet/EcnAffAppreciationBrevet.h"

namespace tvl {

TFicheListeAnciensEleves* FicheListeAnciensEleves = nullptr;

namespace {

constexpr int kLargeurColonneAnciensEleves = 90, kHauteurLigneAnciensEleves = 18;
constexpr int kHauteurTitreAnciensEleves = 20, kHauteurBoutonAnciensEleves = 25;
// These names declare the columns and later read their widths. The same index picks the title
// below and the field drawn in each cell, so the orders must match.
const char* const kColonnesAnciensEleves[4] = {"ColNomAnciensEleves", "ColPrenomAnciensEleves", "ColNaissanceAnciensEleves",
                                               "ColSortieAnciensEleves"};
const char* const kTitresAnciensEleves[4] = {"EcnAnciensElevesNom", "EcnAnciensElevesPrenom", "EcnAnciensElevesNaissance",
                                             "EcnAnciensElevesSortieEtab"};

bool AfficheAnciensEleves = false;

TEcranAncre<TFicheListeAnciensEleves> ecranAnciensEleves = [] {
    using F = TFicheListeAnciensEleves;
    TEcranAncre<F> e(&FicheListeAnciensEleves, &AfficheAnciensEleves);
    e.Panneaux = {&F::PanelTitreAnciensEleves, &F::PanelFenetreAnciensEleves};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.Construire();
        f.PanelTitreAnciensEleves->show();
        f.PanelFenetreAnciensEleves->show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    // The rows go but the set of chosen pupils stays, which lets SurPoser's Construire select them
    // again at the next opening.
    e.SurRendre = [](F& f) { f.Lignes.clear(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // another station's re-integration, or its purge taking a former pupil, rebuilds the list here
    e.SurActualiser = [](F& f, int32_t) {
        f.Construire();
        f.Disposer();
    };
    e.TablesSuivies = {".ELE", ".HIS"};
    return e;
}();

// A date of zero or less counts as unknown and gives an empty cell.
std::string DateAnciensEleves(double date) { return date > 0 ? DateEnTexteCourt(date) : std::string(); }

} // namespace

// Holds pupil numbers, not row numbers, so it still designates the same pupils when rows move.
// Callers get the set itself and may change it.
std::set<uint32_t>& AnciensElevesSelectionnes() {
    static std::set<uint32_t> selection;
    return selection;
}

TFicheListeAnciensEleves::TFicheListeAnciensEleves(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeAnciensEleves");
    SetCaption("FicheListeAnciensEleves");
    const auto panneau = [](QWidget* parent, const char* nom) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        return p;
    };
    // the title band in the colour of the current view, the counter and the title on it
    const vcl::TColor couleurTitre = vcl::TColor(CouleurOngletCourant());
    PanelTitreAnciensEleves = panneau(this, "PanelTitreAnciensEleves");
    PanelTitreAnciensEleves->SetColor(couleurTitre);
    TitreSelectionListeAnciensEleves = panneau(PanelTitreAnciensEleves, "TitreSelectionListeAnciensEleves");
    TitreSelectionListeAnciensEleves->SetColor(couleurTitre);
    TitreSelectionListeAnciensEleves->SetCaption("0");
    TitreListeAnciensEleves = panneau(PanelTitreAnciensEleves, "TitreListeAnciensEleves");
    TitreListeAnciensEleves->SetColor(couleurTitre);
    LabelAnciensEleves = vcl::Child<vcl::TLabel>(TitreListeAnciensEleves, "LabelAnciensEleves");
    LabelAnciensEleves->SetCaption(TraduireCle("EcnAnciensElevesAnciensEleves"));
    QFont gras = LabelAnciensEleves->font();
    gras.setBold(true);
    LabelAnciensEleves->setFont(gras);
    PanelFenetreAnciensEleves = panneau(this, "PanelFenetreAnciensEleves");
    PanelListeAnciensEleves = panneau(PanelFenetreAnciensEleves, "PanelListeAnciensEleves");
    ListeAnciensEleves = vcl::Child<TVyxStringList>(PanelListeAnciensEleves, "ListeAnciensEleves");
    PanelBoutonReintegration = panneau(PanelFenetreAnciensEleves, "PanelBoutonReintegration");
    BoutonReintegration = vcl::Child<QPushButton>(PanelBoutonReintegration, "BoutonReintegration");
    BoutonReintegration->setText(vcl::AnsiToQString(TraduireCle("EcnAnciensElevesReintegration")));
    // Stays disabled until ListeAnciensElevesSurSelection finds at least one chosen pupil.
    BoutonReintegration->setEnabled(false);
    QObject::connect(BoutonReintegration, &QPushButton::clicked, this, [this] { BoutonReintegrationClick(); });
    DeclarerColonnes();
    PanelTitreAnciensEleves->hide();
    PanelFenetreAnciensEleves->hide();
}

TFicheListeAnciensEleves::~TFicheListeAnciensEleves() {
    if (FicheListeAnciensEleves == this) FicheListeAnciensEleves = nullptr;
}

void TFicheListeAnciensEleves::DeclarerColonnes() {
    TVyxStringList* l = ListeAnciensEleves;
    // Starts from no column, so a second call would not double them.
    l->SupprimerColonnes();
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    l->SetVyxOptions(AvecMultiSelec);
    l->Editable = false;
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(kHauteurLigneAnciensEleves);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    for (int i = 0; i < 4; ++i) {
        // Both drawing functions take i by value, since they run long after the loop has ended.
        l->AjouterColonne(
            kColonnesAnciensEleves[i], kLargeurColonneAnciensEleves,
            [i](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                vcl::TCanvas& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCellule(c, r, 2, 2, TraduireCle(kTitresAnciensEleves[i]), vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
            },
            nullptr,
            [this, i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                vcl::TCanvas& c = liste->Canvas();
                const bool choisie = etat & gdSelected;
                c.Brush.Color = choisie ? vcl::clHighlight : vcl::clWhite;
                c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                c.Font.SetStyle(vcl::fsBold);
                // The background is painted before the bounds test, so a row without a pupil comes
                // out blank and keeps no old pixels.
                c.FillRect(r);
                // With one fixed row, grid row 1 reads Lignes[0].
                const int k = row - liste->FixedRows();
                if (k < 0 || size_t(k) >= Lignes.size()) return;
                const AncienEleve& a = Lignes[size_t(k)];
                const std::string texte = i == 0 ? a.Nom : i == 1 ? a.Prenom : i == 2 ? DateAnciensEleves(a.Naissance) : DateAnciensEleves(a.Sortie);
                DessinerTexteCellule(c, r, 2, 2, texte, vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
            },
            nullptr, "");
    }
    l->SurSelection = [this](vcl::TObject*) { ListeAnciensElevesSurSelection(); };
    l->SurParseur = [this](vcl::TObject*, const std::string& texte) { return ListeAnciensElevesSurParseur(texte); };
}

// Reloads the pupils, then selects again those still in the shared set. A pupil who has left the
// list matches no row and so drops out of the set when it is rewritten at the end.
void TFicheListeAnciensEleves::Construire() {
    Lignes = ListerAnciensEleves();
    TVyxStringList* l = ListeAnciensEleves;
    l->ViderSelection();
    l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    std::set<uint32_t>& choisis = AnciensElevesSelectionnes();
    // Row 0 is the title, so pupil i sits on row i + 1.
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (choisis.count(Lignes[i].Eleve)) l->SelectionnerLigne(int(i) + 1);
    choisis.clear();
    // Called directly so that the set, the counter and the button agree with the list even when
    // nothing was selected again.
    ListeAnciensElevesSurSelection();
    l->MontrerSelection();
    // Must be settled before Disposer, which gives the list the button's space when this band is
    // hidden.
    PanelBoutonReintegration->setVisible(ModeAccesEnModification());
    l->Invalidate();
}

// Rewrites the shared set from the list's own selection, which is counted from 1. Selected rows 1
// and 3 give the pupils of Lignes[0] and Lignes[2], and the counter shows 2.
void TFicheListeAnciensEleves::ListeAnciensElevesSurSelection() {
    std::set<uint32_t>& choisis = AnciensElevesSelectionnes();
    choisis.clear();
    TVyxStringList* l = ListeAnciensEleves;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
        const int ligne = l->LigneSelectionnee(i);
        // Passes over the title row and any row beyond the loaded pupils, which would index
        // outside Lignes.
        if (ligne >= 1 && size_t(ligne) <= Lignes.size()) choisis.insert(Lignes[size_t(ligne - 1)].Eleve);
    }
    TitreSelectionListeAnciensEleves->SetCaption(std::to_string(choisis.size()));
    BoutonReintegration->setEnabled(!choisis.empty());
    // The dependent views are refreshed last, once the set is complete.
    ResultatsEcrans.ActualiserAffichageNoteHistorique();
    ActualiserAppreciationBrevet();
}

void TFicheListeAnciensEleves::BoutonReintegrationClick() {
    // Access is tested again at the click, as the button's visibility dates from the last
    // Construire.
    if (!ModeAccesEnModification()) return;
    // A copy, not a reference: the next line empties the shared set, and a reference would pass no
    // pupil at all. Emptying it first also keeps Construire from selecting the same pupils again.
    const std::set<uint32_t> choisis = AnciensElevesSelectionnes();
    AnciensElevesSelectionnes().clear();
    ReintegrerAnciensEleves(choisis);
    Construire();
    Disposer();
}

// Finds the row for typed text by its position in the name order. With rows at positions 10, 20
// and 30, a text placed at 15 gives row 2; this is the nearest row as long as Lignes is in
// ascending Position. Position 0, or one beyond the last row, gives -1.
int TFicheListeAnciensEleves::ListeAnciensElevesSurParseur(const std::string& texte) const {
    const uint32_t position = PositionNomAncienEleve(texte);
    if (position == 0) return -1;
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Position >= position) return int(i) + 1;
    return -1;
}

void TFicheListeAnciensEleves::Disposer() {
    QWidget* hote = ecranAnciensEleves.Hote();
    if (!hote) return;
    const int w = std::max(0, hote->width() - 10), h = hote->height();
    // the font and the rows' height follow the window's size classes, as in every list
    const int taille = TaillePoliceListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4);
    // The size is set on the canvas as well because the cells are drawn through it, not through
    // the list's font.
    ListeAnciensEleves->Font().SetSize(taille);
    ListeAnciensEleves->Canvas().Font.SetSize(taille);
    // Size class 4 stands in when there is no main window layout to ask, as for the font above.
    ListeAnciensEleves->SetDefaultRowHeight(HauteurLigneListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4));
    int largeur = 0;
    for (int i = 0; i < 4; ++i) largeur += ListeAnciensEleves->LireLargeurColonneNommee(kColonnesAnciensEleves[i]) + 1;
    // Four columns at their initial width give 4 * 91 + 22 = 386 pixels. A host 300 wide leaves
    // 290, and the list is cut to that.
    const int lw = std::min(w, largeur + 22);
    PanelTitreAnciensEleves->SetBounds(5, 0, lw, kHauteurTitreAnciensEleves);
    TitreSelectionListeAnciensEleves->SetBounds(0, 0, 40, kHauteurTitreAnciensEleves);
    TitreListeAnciensEleves->SetBounds(40, 0, std::max(0, lw - 40), kHauteurTitreAnciensEleves);
    LabelAnciensEleves->SetBounds(3, 3, std::max(0, lw - 43), kHauteurTitreAnciensEleves - 4);
    const int hf = std::max(0, h - kHauteurTitreAnciensEleves - 2);
    PanelFenetreAnciensEleves->SetBounds(5, kHauteurTitreAnciensEleves + 2, lw, hf);
    // In Qt a child is visible only if its parents are, so this is meaningful after SurPoser has
    // shown the panels. For hf = 300 the button band takes 27, the list gets 270 and the button
    // starts at 273.
    const int hb = PanelBoutonReintegration->isVisible() ? kHauteurBoutonAnciensEleves + 2 : 0;
    PanelListeAnciensEleves->SetBounds(0, 0, lw, std::max(0, hf - hb - 3));
    ListeAnciensEleves->SetBounds(0, 0, lw, std::max(0, hf - hb - 3));
    PanelBoutonReintegration->SetBounds(0, std::max(0, hf - hb), lw - 1, kHauteurBoutonAnciensEleves);
    BoutonReintegration->setGeometry(0, 0, std::max(0, lw - 3), kHauteurBoutonAnciensEleves);
}

void OuvrirListeAnciensEleves(QWidget* hote) { ecranAnciensEleves.Afficher(hote); }
void FermerListeAnciensEleves() { ecranAnciensEleves.Retirer(); }
// Rebuilds only a list that is on display; a closed one is loaded at its next opening anyway.
void ConstruireListeAnciensEleves() {
    if (AfficheAnciensEleves && FicheListeAnciensEleves) {
        FicheListeAnciensEleves->Construire();
        FicheListeAnciensEleves->Disposer();
    }
}
void DimensionnerListeAnciensEleves() { ecranAnciensEleves.Redimensionner(); }

void InitialiserListeAnciensEleves() { AnciensElevesSelectionnes().clear(); }

// The set is emptied after the screen is taken down, so nothing written to it during the closing
// is left behind.
void FinaliserListeAnciensEleves() {
    ecranAnciensEleves.Finaliser();
    AnciensElevesSelectionnes().clear();
}

} // namespace tvl
