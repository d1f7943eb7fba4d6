/*
 * Lists the footer headings shown by the class's report-card template and docks that list in a
 * host widget. Docking, showing and removal go through one anchor object, whose callbacks fill,
 * size and empty the form. The rows live in the form's Elements; both the drawing code and the
 * query for the selected element reach them through ElementDeLigne. A refresh needs the list
 * docked and a class selected. A change of selection is passed straight to the footer entry
 * screen, which can then ask for the chosen element.
 */
#include "marks/bulletins/EcnLstPiedBulletin.h"

#include <algorithm>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

TFicheListePiedBulletin* FicheListePiedBulletin = nullptr;

namespace {

// The list and its title go to the host; the period chooser shows only when asked for.
TEcranAncre<TFicheListePiedBulletin> ecranListePiedBulletin = [] {
    using F = TFicheListePiedBulletin;
    TEcranAncre<F> e(&FicheListePiedBulletin);
    e.Panneaux = {&F::PanelPiedBulletinSelection, &F::PanelTitrePiedBulletinSelection};
    e.ParentQt = e.VisibiliteQt = e.Masquer = e.MasquerAuRetour = true;
    e.SurCreer = [](F& f, QWidget*, int32_t avecPeriode) {
        // The list panel stays hidden until SurAfficher has filled and sized it.
        f.PanelListePiedBulletinSelection->hide();
        f.PanelPeriode->setVisible(avecPeriode != 0);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        ActualiserListePiedBulletin(0);
        f.PanelListePiedBulletinSelection->show();
        // ActualiserListePiedBulletin leaves before sizing when no class is selected, so the
        // sizing is asked for again here.
        DimensionnerListePiedBulletin();
    };
    e.SurRetirer = [](F& f) {
        f.PanelPeriode->hide();
        f.PanelListePiedBulletinSelection->hide();
        // With no elements left, ElementDeLigne answers null for every line until the next
        // refresh.
        f.Elements.clear();
    };
    return e;
}();
constexpr uint32_t kFormatGaucheEcnLstPiedBulletin = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentreEcnLstPiedBulletin = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// Anything other than 1 or 2 falls to the school life key, so the caller must pass a real block
// number.
const char* CleBloc(uint32_t bloc) {
    return bloc == 1 ? "EcnLstPiedBulletinConseilDeClasse" : bloc == 2 ? "EcnLstPiedBulletinCommentaire" : "EcnLstPiedBulletinVieScolaire";
}

const ElementListePiedBulletin* ElementDeLigne(int ligne) {
    const TFicheListePiedBulletin* f = FicheListePiedBulletin;
    if (!f || ligne < 1 || size_t(ligne) > f->Elements.size()) return nullptr;
    return &f->Elements[size_t(ligne - 1)];
}

} // namespace

// Integer division groups the headings by three: 3 gives 5 / 3 = 1, 4 gives 6 / 3 = 2, 6 gives 8 /
// 3 = 2. Values above 7 stay in block 3, and 0 gives 0.
uint32_t BlocPiedBulletin(uint32_t rubrique) { return rubrique >= 7 ? 3 : (rubrique + 2) / 3; }

std::vector<ElementListePiedBulletin> ConstruireListePiedBulletin(uint32_t classe, uint32_t periode) {
    std::vector<ElementListePiedBulletin> e;
    const uint32_t modele = RecupererBulletinPeriodeDeClasse(classe, periode);
    const auto lu = LireEnregistrement<Bulletin>(modele);
    // A template that cannot be read gives an empty list, not an error.
    if (!lu) return e;
    const Bulletin& b = *lu;
    // The range is half open, from `de` up to but not including `a`, in indexes of the Pied array.
    auto bloc = [&](uint8_t de, uint8_t a, uint32_t numero) {
        bool un = false;
        for (uint8_t i = de; i < a; ++i)
            if (b.Pied[i].Affichee) {
                // Headings are numbered one above their index: index 3 becomes heading 4, in block
                // 2.
                e.push_back({i, uint32_t(i + 1), numero});
                un = true;
            }
        // A block gets its own row only if at least one of its headings is shown. It is added
        // after them and the sort moves it up.
        if (un) e.push_back({0, 0, numero});
    };
    bloc(0, 3, 1);
    bloc(3, 6, 2);
    bloc(6, 7, 3);
    // Heading 0 sorts each block's row ahead of its headings. With headings 1, 3 and 5 shown, the
    // rows are (1,0), (1,1), (1,3), (2,0), (2,5).
    std::sort(e.begin(), e.end(), [](const ElementListePiedBulletin& x, const ElementListePiedBulletin& y) {
        return x.Bloc != y.Bloc ? x.Bloc < y.Bloc : x.Rubrique < y.Rubrique;
    });
    return e;
}

TFicheListePiedBulletin::TFicheListePiedBulletin(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListePiedBulletin");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelTitrePiedBulletinSelection = panneau(this, "PanelTitrePiedBulletinSelection");
    TitreSelectionListePiedBulletinSelection = panneau(PanelTitrePiedBulletinSelection, "TitreSelectionListePiedBulletinSelection");
    TitreSelectionListePiedBulletinSelection->SetCaption("0");
    TitreListePiedBulletinSelection = panneau(PanelTitrePiedBulletinSelection, "TitreListePiedBulletinSelection");
    LabelPiedBulletinSelection = vcl::Child<vcl::TLabel>(TitreListePiedBulletinSelection, "LabelPiedBulletinSelection")
            .Caption(TraduireCle("EcnLstPiedBulletinPiedBulletins"));
    LabelPiedBulletinSelection->Font().SetStyle(vcl::fsBold);
    PanelPeriode = panneau(this, "PanelPeriode");
    PanelPeriode->hide();
    PanelPiedBulletinSelection = panneau(this, "PanelPiedBulletinSelection");
    PanelListePiedBulletinSelection = panneau(PanelPiedBulletinSelection, "PanelListePiedBulletinSelection");
    ListePiedBulletin = vcl::Child<TVyxStringList>(PanelListePiedBulletinSelection, "ListePiedBulletin");
    ListePiedBulletin->SetVyxOptions(0);
    ListePiedBulletin->SetFixedRows(1);
    ListePiedBulletin->SetDefaultRowHeight(19);
    ListePiedBulletin->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListePiedBulletin->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    // The title shows how many rows are selected, a block row counting as one like any other.
    ListePiedBulletin->SurAfficherInfos = [this](vcl::TObject*) {
        TitreSelectionListePiedBulletinSelection->SetCaption(std::to_string(ListePiedBulletin->NombreLignesSelectionnees()));
    };
    ListePiedBulletin->SurSelection = [](vcl::TObject*) { ActualiserSaisiePiedBulletin(0); };
    ListePiedBulletin->AjouterColonne(
        "1", 200,
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = l->Canvas();
            c.Brush.Color = l->FixedColor();
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 2, TraduireCle("EcnLstPiedBulletinAppreciation"), kFormatCentreEcnLstPiedBulletin);
        },
        nullptr,
        [](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            const ElementListePiedBulletin* e = ElementDeLigne(row - l->FixedRows() + 1);
            // The selection colour wins over the yellow of a block row. A row without an element
            // is drawn white and empty.
            c.Brush.Color = choisie ? vcl::clNavy : (e && e->Rubrique == 0 ? vcl::clYellow : vcl::clWhite);
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(e && e->Rubrique == 0 ? vcl::fsBold : 0);
            std::string texte;
            if (e && e->Rubrique == 0) texte = TraduireCle(CleBloc(e->Bloc));
            else if (e)
                texte = TitreRubriquePiedBulletin(
                    e->Rubrique, RecupererBulletinPeriodeDeClasse(SelectionRessources[kVueRessourceClasses].Premier(),
                                                                  AffichagePeriodes.PeriodeAffichee));
            DessinerTexteCellule(c, r, 2, 2, texte, kFormatGaucheEcnLstPiedBulletin);
        },
        nullptr, "");
}

TFicheListePiedBulletin::~TFicheListePiedBulletin() {
    // The global is cleared only if it points to this form, so destroying another instance leaves
    // it alone.
    if (FicheListePiedBulletin == this) FicheListePiedBulletin = nullptr;
}

void DockerListePiedBulletin(QWidget* hote, bool avecPeriode) { ecranListePiedBulletin.Afficher(hote, avecPeriode); }
void UndockerListePiedBulletin() { ecranListePiedBulletin.Retirer(); }

bool ListePiedBulletinDockee() { return ecranListePiedBulletin.Affichee() && FicheListePiedBulletin; }

void ActualiserListePiedBulletin(int32_t) {
    TFicheListePiedBulletin* f = FicheListePiedBulletin;
    if (!ecranListePiedBulletin.Affichee() || !f) return;
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    // with no class selected the list keeps what it shows
    if (classe == 0) return;
    // The rows are rebuilt before the selection and the line count, since drawing and selection
    // queries both read Elements.
    f->Elements = ConstruireListePiedBulletin(classe, AffichagePeriodes.PeriodeAffichee);
    // A line selected in the former rows could stand for a different heading in the new ones.
    f->ListePiedBulletin->ViderSelection();
    f->ListePiedBulletin->DefinirNombreLignes(int(f->Elements.size()), 2, 0);
    f->ListePiedBulletin->Invalidate();
    DimensionnerListePiedBulletin();
}

// Places everything from the host's size. For a host 310 high, the offset is 300 / 3 = 100, the
// title sits at 115, the list panel at 140 with a height of 310 - 100 - 40 = 170, so it ends at
// the host's bottom edge. The max calls keep a very small host from giving negative sizes.
void DimensionnerListePiedBulletin() {
    TFicheListePiedBulletin* f = FicheListePiedBulletin;
    if (!ecranListePiedBulletin.Affichee() || !f) return;
    QWidget* hote = f->PanelPiedBulletinSelection->parentWidget();
    if (!hote) return;
    const int hh = hote->height();
    const int decalage = std::max(0, (hh - 10) / 3);
    TVyxStringList* l = f->ListePiedBulletin;
    const int disponible = std::max(0, hote->width() - 10);
    // The list takes the width of its columns plus 4, limited by what the host offers.
    const int largeur = std::min(disponible, l->CalculerLargeurTotale() + 4);
    f->PanelTitrePiedBulletinSelection->SetBounds(5, decalage + 15, largeur + 16, 20);
    f->TitreSelectionListePiedBulletinSelection->SetBounds(0, 0, 40, 20);
    f->TitreListePiedBulletinSelection->SetBounds(40, 0, std::max(0, largeur + 16 - 40), 20);
    f->LabelPiedBulletinSelection->SetBounds(4, 2, std::max(0, largeur + 16 - 48), 16);
    const int hauteur = std::max(0, hh - decalage - 40);
    f->PanelPiedBulletinSelection->SetBounds(5, decalage + 15 + 25, largeur <= 0 ? 0 : largeur + 16, hauteur);
    f->PanelListePiedBulletinSelection->SetBounds(2, 2, std::max(0, largeur + 12), std::max(0, hauteur - 4));
    l->SetBounds(0, 0, std::max(0, largeur + 12), std::max(0, hauteur - 6));
}

// Only the first selected line counts. The result points into Elements and holds until the next
// refresh or removal.
const ElementListePiedBulletin* ElementPiedBulletinSelectionne() {
    const TFicheListePiedBulletin* f = FicheListePiedBulletin;
    if (!ecranListePiedBulletin.Affichee() || !f || f->ListePiedBulletin->NombreLignesSelectionnees() == 0) return nullptr;
    return ElementDeLigne(f->ListePiedBulletin->LigneSelectionnee(1));
}

void InitialiserListePiedBulletin() {}

void FinaliserListePiedBulletin() {
    ecranListePiedBulletin.Finaliser();
}

} // namespace tvl
