/*
 * Shows the class averages of past years as a sortable, multi-selection list docked in the history
 * page. The list stores no row text: Construire has the rows built, Trier orders them and gives
 * their number, and drawing moves a shared cursor in the averages module from which each column
 * reads its cell. Line numbers change with each sort or rebuild, so selections are carried across
 * as history records and turned back into lines afterwards. The docked-screen object drives the
 * form, and a static vector keeps the selection between two openings.
 */
#include "results/history/EcnAffListeMoyenneClasseHistorique.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/history/DemandeListeMoyenneClasseHistorique.h"
#include "results/history/EcnAffHistorique.h"
#include "results/history/SousVuesHistorique.h"
#include "tables/notes/ListeMoyennesHistorique.h"

namespace tvl {

TFicheAffichageListeMoyenneClasseHistorique* FicheAffichageListeMoyenneClasseHistorique = nullptr;

namespace {

constexpr uint32_t kGrisLigneListeHistorique = 0x00E2E2E2;
// DT_NOPREFIX keeps an ampersand in a school or class name as it is, instead of turning it into an
// underline.
constexpr uint32_t kFormatListeHistorique = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;

// A column: its name, its title's key, its widths for the size classes 1 to 9, the text of the
// current row, its alignment.
struct ColonneListeHistorique {
    // Besides naming the column in the list, this name is the sort criterion looked up by
    // NumeroCritereTriHistorique and stored in ColonnesTriListeHistorique, so renaming it here
    // alone would break sorting on that column.
    const char* Nom;
    const char* Titre;
    std::array<int, 9> Largeurs;
    // Takes no row number: it reads the row under the shared cursor, which must have been placed
    // first.
    void (*Lire)(std::string&);
    uint32_t Alignement;
};
const std::array<ColonneListeHistorique, 7> kColonnesListeHistorique = {{
    {"ColListeAnnee", "EcnAffListeHistoriqueAnnee", {70, 70, 70, 70, 80, 90, 100, 100, 100}, LireAnneeLigneHistorique, vcl::DT_CENTER},
    {"ColListeEtab", "EcnAffListeHistoriqueEtablissement", {60, 60, 120, 185, 220, 250, 300, 300, 300}, LireEtablissementLigneHistorique, vcl::DT_LEFT},
    {"ColListeNiveau", "EcnAffListeHistoriqueNiveau", {35, 35, 60, 60, 80, 90, 100, 100, 100}, LireNiveauLigneHistorique, vcl::DT_LEFT},
    {"ColListeMetaMatiere", "EcnAffListeHistoriqueMetaMatiere", {60, 60, 150, 200, 250, 300, 350, 350, 350}, LireMetaMatiereLigneHistorique,
     vcl::DT_LEFT},
    {"ColListeClasse", "EcnAffListeHistoriqueClasse", {50, 50, 100, 139, 180, 220, 300, 300, 300}, LireClasseLigneHistorique, vcl::DT_LEFT},
    {"ColListeProfesseur", "EcnAffListeHistoriqueProfesseur", {60, 60, 130, 180, 230, 270, 350, 350, 350}, LireProfesseursLigneHistorique,
     vcl::DT_LEFT},
    {"ColListeMoyEleve", "EcnAffListeHistoriqueMCL", {40, 40, 40, 40, 50, 60, 70, 70, 70}, LireMoyenneLigneHistorique, vcl::DT_RIGHT},
}};

// The history records of the rows selected at the last close, selected again at the next opening.
std::vector<uint32_t>& SelectionMemoriseeListeHistorique() {
    static std::vector<uint32_t> s;
    return s;
}
bool listeHistoriqueOuverte = false;

int ClasseTailleListeHistorique() {
    // The bounds 1 to 9 match the nine widths of a column, indexed by class minus one; without a
    // main window layout the middle class, 5, is used.
    return DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 9) : 5;
}

TEcranAncre<TFicheAffichageListeMoyenneClasseHistorique> ecranListeHistorique = [] {
    using F = TFicheAffichageListeMoyenneClasseHistorique;
    TEcranAncre<F> e(&FicheAffichageListeMoyenneClasseHistorique, &listeHistoriqueOuverte);
    e.Panneaux = {&F::PanelListe};
    e.PanneauxQt = {[](F& f) -> QWidget* { return f.PanelTitre; }};
    e.ParentQt = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        // the title stands in the page above the display panel, beside the container's buttons
        f.PanelTitre->setParent(hote && hote->parentWidget() ? hote->parentWidget() : hote);
        f.PanelTitre->show();
        f.PanelListe->show();
        // The order matters: records can be converted into lines only once the rows are built and
        // sorted.
        f.Construire();
        f.SelectionnerRecords(SelectionMemoriseeListeHistorique());
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        // Read while the rows are still there, since each selected line is converted into its
        // record through them; SurRendre is what releases them.
        SelectionMemoriseeListeHistorique() = f.RecordsSelectionnes();
        f.PanelTitre->hide();
        f.PanelListe->hide();
    };
    e.SurRendre = [](F&) { ListeMoyennesHistoriqueLiberer(); };
    e.SurActualiser = [](F& f, int32_t) {
        // Taken before Construire, which empties the selection and may give the same record
        // another line.
        const std::vector<uint32_t> choisis = f.RecordsSelectionnes();
        f.Construire();
        f.SelectionnerRecords(choisis);
        f.Disposer();
    };
    return e;
}();

} // namespace

TFicheAffichageListeMoyenneClasseHistorique::TFicheAffichageListeMoyenneClasseHistorique(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeMoyenneClasseHistorique");
    SetCaption("FicheAffichageListeMoyenneClasseHistorique");
    PanelTitre = vcl::Child<TVyxPanel>(this, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetCaption(TraduireCle("EcnAffListeMoyenneClasseHistoriqueTitre"));
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    PanelCompteurSelection = vcl::Child<TVyxPanel>(PanelTitre, "PanelCompteurSelection");
    PanelCompteurSelection->hide();
    PanelListe = vcl::Child<TVyxPanel>(this, "PanelListe");
    PanelListe->SetBevelOuter(TBevelCut::bvNone);
    ListeMoyenneClasseHistorique = vcl::Child<TVyxSortedStringList>(PanelListe, "ListeMoyenneClasseHistorique");
    // The columns and callbacks are declared once, when the form is created; later openings only
    // rebuild the rows and the layout. Both panels then stay hidden until SurPoser shows them.
    DeclarerListe();
    PanelTitre->hide();
    PanelListe->hide();
}

TFicheAffichageListeMoyenneClasseHistorique::~TFicheAffichageListeMoyenneClasseHistorique() {
    if (FicheAffichageListeMoyenneClasseHistorique == this) FicheAffichageListeMoyenneClasseHistorique = nullptr;
}

void TFicheAffichageListeMoyenneClasseHistorique::DeclarerListe() {
    TVyxSortedStringList* l = ListeMoyenneClasseHistorique;
    // Two sort levels, matching the two names held by ColonnesTriListeHistorique and the loops
    // that go through them.
    l->SetNombreTris(2);
    l->Liste->SetFixedCols(0);
    l->Liste->SetFixedRows(1);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->SetVyxOptions(TVyxOptions(AvecMultiSelec));
    l->SupprimerColonnes();
    l->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        // Converts a grid row into a position counted from 1: with one fixed row, grid row 5 gives
        // position 5. The heading row gives 0, and the lower bound keeps a negative result from
        // wrapping round to a huge unsigned number.
        position_ = uint32_t(std::max(0, c.Y - ListeMoyenneClasseHistorique->Liste->FixedRows() + 1));
        return ListeMoyennesHistoriqueAllerALaLigne(position_);
    };
    // Moves on from position_, so this member and the module's cursor have to stay in step.
    l->SurAvancer = [this](vcl::TObject*, TListCoord) { return ListeMoyennesHistoriqueAllerALaLigne(++position_); };
    // The position and the cursor are saved and restored together, otherwise the next SurAvancer
    // would continue from the wrong row. There is one saved slot in the form, so a second save
    // before a restore replaces the first.
    l->SurSauverPointeurs = [this](vcl::TObject*) {
        positionSauvee_ = position_;
        ListeMoyennesHistoriqueSauverPosition();
    };
    l->SurRestaurerPointeurs = [this](vcl::TObject*) {
        position_ = positionSauvee_;
        ListeMoyennesHistoriqueRestaurerPosition();
    };
    l->SurParseur = [](vcl::TObject*, const std::string&) { return -1; };
    l->SurSelection = [this](vcl::TObject*) {
        if (ListeMoyenneClasseHistorique->NombreLignesSelectionnees() > 0) {
            // Selected lines are numbered from 1; the cursor goes to the first of them, and an
            // answer of 0 or less leaves it where it was.
            const int r = ListeMoyenneClasseHistorique->LigneSelectionnee(1);
            if (r > 0) ListeMoyennesHistoriqueAllerALaLigne(uint32_t(r));
        }
        AfficherInfos();
    };
    l->SurAfficherInfos = [this](vcl::TObject*) { AfficherInfos(); };
    for (const ColonneListeHistorique& colonne : kColonnesListeHistorique) {
        // Points into the constant table, which outlives the form, so the drawing functions can
        // keep it after the loop ends.
        const ColonneListeHistorique* c = &colonne;
        // The width for class 5 is only a starting value; Disposer sets the one for the actual
        // size class.
        l->AjouterColonne(
            c->Nom, c->Largeurs[4],
            [c](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                auto& canvas = liste->Canvas();
                canvas.Brush.Color = liste->FixedColor();
                canvas.FillRect(r);
                canvas.Font.SetStyle(vcl::fsBold);
                canvas.Font.SetColor(vcl::clBlack);
                DessinerTexteCellule(canvas, r, 2, 0, TraduireCle(c->Titre), vcl::DT_CENTER | kFormatListeHistorique);
            },
            nullptr,
            [this, c](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                auto& canvas = liste->Canvas();
                const bool choisie = etat & gdSelected;
                const int ligne = row - ListeMoyenneClasseHistorique->Liste->FixedRows() + 1;
                canvas.Brush.Color = choisie ? vcl::clHighlight : ligne % 2 == 0 ? vcl::TColor(kGrisLigneListeHistorique) : vcl::clWhite;
                canvas.FillRect(r);
                // The headings set bold on the list's canvas, so the style is cleared before a
                // row's text is drawn.
                canvas.Font.SetStyle(0);
                canvas.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                std::string texte;
                // Doesn't use the row argument: the text is right only if SurAccederAuPremier or
                // SurAvancer has brought the cursor to this row.
                c->Lire(texte);
                DessinerTexteCellule(canvas, r, 2, 0, texte, c->Alignement | kFormatListeHistorique);
            },
            nullptr, "");
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    const std::array<std::string, 2>& colonnes = ColonnesTriListeHistorique();
    const char* defauts[2] = {"ColListeAnnee", "ColListeMetaMatiere"};
    // Comes after the columns are added, since the remembered names are looked up among them. A
    // name that isn't found gives way to the default of its level, the year first and the
    // meta-subject second.
    for (int i = 0; i < 2; ++i)
        l->DefinirColonneTri(i + 1, l->LireNumeroColonne(colonnes[size_t(i)]) > 0 ? colonnes[size_t(i)] : std::string(defauts[i]));
    // Assigned after the initial sort columns are set, so that setting them can't start a sort
    // before any row is built. The selected records are read before Trier moves the lines, then
    // selected again at their new places.
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        const std::vector<uint32_t> choisis = RecordsSelectionnes();
        Trier();
        SelectionnerRecords(choisis);
        ListeMoyenneClasseHistorique->Liste->update();
    };
    l->SurInverserTri = l->SurTrierColonnes;
}

void TFicheAffichageListeMoyenneClasseHistorique::Trier() {
    std::array<std::string, 2>& colonnes = ColonnesTriListeHistorique();
    for (int i = 0; i < 2; ++i) {
        const std::string nom = ListeMoyenneClasseHistorique->LireColonneTri(i + 1);
        // A column name that isn't a known criterion is ignored and the level keeps its previous
        // one, so the module never receives it from here.
        if (NumeroCritereTriHistorique(nom) >= 0) colonnes[size_t(i)] = nom;
    }
    ListeMoyennesHistoriqueCalculerTris();
    ListeMoyenneClasseHistorique->DefinirNombreLignes(int(ListeMoyennesHistoriqueNombreLignes()), 1, 0);
    AfficherInfos();
}

void TFicheAffichageListeMoyenneClasseHistorique::Construire() {
    ListeMoyennesHistoriqueConstruire(-1);
    // The old line numbers would designate other rows after the rebuild. A caller wanting to keep
    // the selection must therefore read RecordsSelectionnes before calling Construire.
    ListeMoyenneClasseHistorique->ViderSelection();
    Trier();
}

std::vector<uint32_t> TFicheAffichageListeMoyenneClasseHistorique::RecordsSelectionnes() const {
    std::vector<uint32_t> records;
    for (int i = 1; i <= ListeMoyenneClasseHistorique->NombreLignesSelectionnees(); ++i) {
        const int r = ListeMoyenneClasseHistorique->LigneSelectionnee(i);
        // Both a line of 0 or less and a record of 0 are left out, so the result may be shorter
        // than the number of selected lines.
        if (const uint32_t h = r > 0 ? ListeMoyennesHistoriqueRecordALaLigne(uint32_t(r)) : 0) records.push_back(h);
    }
    return records;
}

void TFicheAffichageListeMoyenneClasseHistorique::SelectionnerRecords(const std::vector<uint32_t>& records) {
    TVyxSortedStringList* l = ListeMoyenneClasseHistorique;
    l->ViderSelection();
    for (uint32_t h : records)
        if (const uint32_t p = ListeMoyennesHistoriquePositionDuRecord(h)) l->SelectionnerLigne(int(p));
    if (!records.empty()) l->MontrerSelection();
    AfficherInfos();
}

void TFicheAffichageListeMoyenneClasseHistorique::AfficherInfos() {
    LabelTitre->SetCaption(TraduireCle("EcnAffListeMoyenneClasseHistoriqueTitre") + " : " + std::to_string(ListeMoyennesHistoriqueNombreLignes()) +
                           " " + TraduireCle("EcnAffListeMoyenneClasseHistoriqueTitreSuite"));
}

void TFicheAffichageListeMoyenneClasseHistorique::Disposer() {
    QWidget* affichage = PanelListe->parentWidget();
    // Without a parent the list isn't docked and there is nothing to measure against.
    if (!affichage) return;
    QWidget* page = PanelTitre->parentWidget();
    const int largeurPage = page ? page->width() : affichage->width();
    // The title stops where the buttons begin: on a page 1000 wide with a button panel of 59, it
    // is 931 wide from 5 and ends at 936, the left edge of that panel.
    PanelTitre->SetBounds(5, 5, std::max(0, largeurPage - LargeurBoutonsAffichageHistorique() - 10), 20);
    LabelTitre->SetBounds(10, 2, std::max(0, PanelTitre->Width() - 10), 16);
    PanelTitre->raise();
    PanelListe->SetBounds(0, 0, affichage->width(), affichage->height());
    TVyxSortedStringList* l = ListeMoyenneClasseHistorique;
    const int classe = ClasseTailleListeHistorique();
    vcl::TFont police = l->Liste->Font();
    police.SetSize(TaillePoliceListe(classe));
    l->Liste->SetFont(police);
    // The cells are drawn with the canvas font, so it receives the new size as well as the list.
    l->Liste->Canvas().Font.Assign(police);
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(classe));
    // Has to precede the total width computed below. For class 5 the seven widths add up to 1090;
    // if the display panel is narrower than the total plus 20, the list is cut to the panel's
    // width.
    for (const ColonneListeHistorique& c : kColonnesListeHistorique) l->EcrireLargeurColonneNommee(c.Nom, c.Largeurs[size_t(classe - 1)]);
    l->SetBounds(0, 0, std::min(affichage->width(), l->CalculerLargeurTotale() + 20), affichage->height());
}

void OuvrirListeMoyenneClasseHistorique(QWidget* hote, uint32_t) { ecranListeHistorique.Afficher(hote); }
void FermerListeMoyenneClasseHistorique() { ecranListeHistorique.Retirer(); }
// Goes through SurActualiser, which keeps the rows selected at present.
void ConstruireListeMoyenneClasseHistorique() { ecranListeHistorique.Actualiser(0); }

void DimensionnerListeMoyenneClasseHistorique() {
    if (TFicheAffichageListeMoyenneClasseHistorique* f = ecranListeHistorique.FicheAffichee()) f->Disposer();
}

// Unlike ConstruireListeMoyenneClasseHistorique, selects the records remembered at the last close,
// not those selected at the time of the call.
void ActualiserListeMoyenneClasseHistorique() {
    TFicheAffichageListeMoyenneClasseHistorique* f = ecranListeHistorique.FicheAffichee();
    if (!f) return;
    f->Construire();
    f->SelectionnerRecords(SelectionMemoriseeListeHistorique());
    f->Disposer();
}

DemandeListeMoyenneClasseHistorique LireDemandeListeMoyenneClasseHistorique() {
    DemandeListeMoyenneClasseHistorique d;
    TFicheAffichageListeMoyenneClasseHistorique* f = ecranListeHistorique.FicheAffichee();
    if (!f) return d;
    d.Affiche = true;
    const TVyxSortedStringList* l = f->ListeMoyenneClasseHistorique;
    // These are positions in the present order, not records, so they hold only until the next sort
    // or rebuild. When the list isn't shown, the default request has already been returned.
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const int r = l->LigneSelectionnee(i); r > 0) d.Selection.push_back(uint32_t(r));
    std::sort(d.Selection.begin(), d.Selection.end());
    return d;
}

void InitialiserListeMoyenneClasseHistorique() {
    OperationsSousVueHistorique o;
    o.Ouvrir = OuvrirListeMoyenneClasseHistorique;
    o.Fermer = FermerListeMoyenneClasseHistorique;
    o.Actualiser = ConstruireListeMoyenneClasseHistorique;
    o.Dimensionner = DimensionnerListeMoyenneClasseHistorique;
    InscrireSousVueHistorique(kSousVueHistoriqueRecapitulatif, std::move(o));
    // the rows remembered are history records of the base that closes: another base's are others
    RegistreCoquille().AjouterFermetureVues([] {
        // Closing stores the selection again through SurRetirer, so the clearing has to follow it;
        // the other way round, the closed base's records would remain.
        FermerListeMoyenneClasseHistorique();
        SelectionMemoriseeListeHistorique().clear();
    });
}

void FinaliserListeMoyenneClasseHistorique() {
    ecranListeHistorique.Finaliser();
    ListeMoyennesHistoriqueLiberer();
    // Cleared after the screen is finalised, so that a selection stored on the way out doesn't
    // remain.
    SelectionMemoriseeListeHistorique().clear();
    // Empty operations replace the entry: the container tests each one before calling it, so this
    // sub-view then receives no more calls.
    InscrireSousVueHistorique(kSousVueHistoriqueRecapitulatif, {});
}

} // namespace tvl
