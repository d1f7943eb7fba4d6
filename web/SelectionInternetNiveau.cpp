#include "web/SelectionInternetNiveau.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/web/SelectionInternet.h"
#include "web/ListesCochesInternet.h"

namespace tvl {

TFicheListeSelectionInternetNiveau* FicheListeSelectionInternetNiveau = nullptr;

namespace {

using vcl::TRect;

// "#80BFBB" as a Windows colour, red in the low byte.
constexpr vcl::TColor kCouleurBlocSelectionInternet = 0x00BBBF80;
constexpr uint32_t kFormatNomSelectionInternet = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr int kHautPanelSelectionInternet = 33, kBasPanelSelectionInternet = 35;

// The rows the list shows, read once per change and drawn from this copy.
std::vector<LigneSelectionInternet> LignesVuesSelectionInternet;

const LigneSelectionInternet* LigneVueSelectionInternet(TVyxCustomList* liste, int row) {
    const int i = row - liste->FixedRows();
    if (i < 0 || size_t(i) >= LignesVuesSelectionInternet.size()) return nullptr;
    return &LignesVuesSelectionInternet[size_t(i)];
}

void FondSelectionInternet(vcl::TCanvas& c, const TRect& r, const LigneSelectionInternet* l, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : (l && EstBlocSelectionInternet(l->Genre) ? kCouleurBlocSelectionInternet : vcl::clWhite);
    c.FillRect(r);
}

void DessinerCocheSelectionInternet(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const LigneSelectionInternet* l = LigneVueSelectionInternet(liste, row);
    FondSelectionInternet(liste->Canvas(), r, l, etat);
    TFicheListeSelectionInternetNiveau* f = FicheListeSelectionInternetNiveau;
    if (!l || !f || l->Etat == kSelectionDecochee) return;
    DessinerImageCentreeListesInternet(liste->Canvas(), r, l->Etat == kSelectionCochee ? f->ImageCoche : f->ImageCocheGrise);
}

void DessinerNomSelectionInternet(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const LigneSelectionInternet* l = LigneVueSelectionInternet(liste, row);
    auto& c = liste->Canvas();
    FondSelectionInternet(c, r, l, etat);
    if (!l) return;
    const bool bloc = EstBlocSelectionInternet(l->Genre);
    c.Font.SetStyle(bloc ? vcl::fsBold : 0);
    c.Font.SetColor((etat & gdSelected) ? vcl::clWhite : vcl::clBlack);
    DessinerTexteCellule(c, r, bloc ? 2 : 12, 0, l->NomAffiche.Texte(), kFormatNomSelectionInternet);
}

void ApresRequeteSelectionInternet(TVyxCustomList* liste) {
    if (FicheListeSelectionInternetNiveau) FicheListeSelectionInternetNiveau->ActualiserNombreLignes();
    liste->Invalidate();
}

// A click in the check marks toggles the row.
void CliquerCocheSelectionInternet(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!LigneVueSelectionInternet(liste, row)) return;
    TableSelectionInternetBasculer(uint32_t(row - liste->FixedRows() + 1));
    ApresRequeteSelectionInternet(liste);
}

// A click on a name toggles a class, group or teacher, and opens or closes a block.
void CliquerNomSelectionInternet(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const LigneSelectionInternet* l = LigneVueSelectionInternet(liste, row);
    if (!l) return;
    const uint32_t position = uint32_t(row - liste->FixedRows() + 1);
    if (EstBlocSelectionInternet(l->Genre))
        TableSelectionInternetDeplier(position);
    else
        TableSelectionInternetBasculer(position);
    ApresRequeteSelectionInternet(liste);
}

void InscrireImagesSelectionInternet() {
    InscrireCocheListesInternet();
    if (vcl::LoadResource("COCHEGRISE", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("COCHEGRISE", vcl::TResourceType::Bitmap, [] { return DessinerImageCoche(QColor(150, 150, 150), 10); });
}

} // namespace

TFicheListeSelectionInternetNiveau::TFicheListeSelectionInternetNiveau(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeSelectionInternetNiveau");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetBounds(0, 0, 300, 460);

    PanelHaut = vcl::Child<TVyxPanel>(this, "PanelHaut");
    PanelHaut->SetBevelOuter(TBevelCut::bvNone);
    BtnCocher = vcl::Child<vcl::TButton>(PanelHaut, "BtnCocher").Caption(TraduireCle("EcnLstSelectionToutCocher"));
    BtnDecocher = vcl::Child<vcl::TButton>(PanelHaut, "BtnDecocher").Caption(TraduireCle("EcnLstSelectionToutDecocher"));
    for (vcl::TButton* b : {BtnCocher, BtnDecocher}) {
        b->Font().SetStyle(vcl::fsBold);
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnCocher->OnClick = [this](vcl::TObject*) { BtnCocherClick(); };
    BtnDecocher->OnClick = [this](vcl::TObject*) { BtnDecocherClick(); };

    ListeSelection = vcl::Child<TVyxSortedStringList>(this, "ListeSelection");
    auto* l = ListeSelection->Liste;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    // The list's own in-place entry never opens: a click runs the column's routine itself.
    ListeSelection->SurRequeteModification = [](vcl::TObject*, TListCoord) { return false; };
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        auto* liste = ListeSelection->Liste;
        if (b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble))) return;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        if (c.X < 0 || c.Y < liste->FixedRows() || c.Y >= liste->RowCount()) return;
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = true;
        liste->EditerColonne(c.X, c.Y, touche, continuer);
    };
    l->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { ListeSelectionKeyDown(key); };

    PanelBas = vcl::Child<TVyxPanel>(this, "PanelBas");
    PanelBas->SetBevelOuter(TBevelCut::bvNone);
    BtnValider = new TBoutonDialogue(PanelBas, false);
    BtnValider->setObjectName("BtnValider");
    BtnAnnuler = new TBoutonDialogue(PanelBas, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    for (vcl::TButton* b : {BtnValider, BtnAnnuler}) {
        b->Font().SetStyle(vcl::fsBold);
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnValider->OnClick = [this](vcl::TObject*) { BtnValiderClick(); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { BtnAnnulerClick(); };

    ImageCoche = ImageSansBlancListesInternet("CHECK");
    ImageCocheGrise = ImageSansBlancListesInternet("COCHEGRISE");
    Disposer();
}

TFicheListeSelectionInternetNiveau::~TFicheListeSelectionInternetNiveau() {
    if (FicheListeSelectionInternetNiveau == this) FicheListeSelectionInternetNiveau = nullptr;
}

bool TFicheListeSelectionInternetNiveau::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        BtnAnnulerClick();
        return true;
    }
    return vcl::TForm::event(e);
}

void TFicheListeSelectionInternetNiveau::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    Disposer();
}

void TFicheListeSelectionInternetNiveau::Disposer() {
    const int w = ClientWidth(), h = ClientHeight();
    PanelHaut->SetBounds(0, 0, w, kHautPanelSelectionInternet);
    const int largeur = std::min(120, (w - 30) / 2);
    BtnCocher->SetBounds(10, 4, largeur, 25);
    BtnDecocher->SetBounds(w - 10 - largeur, 4, largeur, 25);
    ListeSelection->SetBounds(0, kHautPanelSelectionInternet, w, std::max(0, h - kHautPanelSelectionInternet - kBasPanelSelectionInternet));
    PanelBas->SetBounds(0, h - kBasPanelSelectionInternet, w, kBasPanelSelectionInternet);
    BtnValider->SetBounds(10, 5, largeur, 25);
    BtnAnnuler->SetBounds(w - 10 - largeur, 5, largeur, 25);
    if (ListeSelection->LireNombreColonnes() == 2) {
        const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        ListeSelection->EcrireLargeurColonneNommee("2", std::max(190, ListeSelection->Width() - barre - 56));
    }
}

void TFicheListeSelectionInternetNiveau::ConstruireListe() {
    auto* l = ListeSelection->Liste;
    ListeSelection->SupprimerColonnes();
    ListeSelection->AjouterColonne("1", 50, nullptr, nullptr, DessinerCocheSelectionInternet, CliquerCocheSelectionInternet, "");
    ListeSelection->AjouterColonne("2", 190, nullptr, nullptr, DessinerNomSelectionInternet, CliquerNomSelectionInternet, "");
    l->SetVyxOptions(l->VyxOptions() | AvecModification);
    PoliceFenetrePrincipaleListesInternet(l);
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(1);
    ActualiserNombreLignes();
    Disposer();
}

void TFicheListeSelectionInternetNiveau::ActualiserNombreLignes() {
    LignesVuesSelectionInternet = TableSelectionInternetLignesAffichees();
    ListeSelection->DefinirNombreLignes(int(LignesVuesSelectionInternet.size()), 2, 0);
    ListeSelection->Invalidate();
}

void TFicheListeSelectionInternetNiveau::BtnCocherClick() {
    TableSelectionInternetCocherTout(GenreSelection, true);
    ActualiserNombreLignes();
}

void TFicheListeSelectionInternetNiveau::BtnDecocherClick() {
    TableSelectionInternetCocherTout(GenreSelection, false);
    ActualiserNombreLignes();
}

void TFicheListeSelectionInternetNiveau::BtnValiderClick() {
    if (TableSelectionInternetReponsesPerdues() &&
        AfficherMessage(true, TraduireCle("TvlSelectionInternetEffacerReponses"), "", gmConfirmation, mbOui | mbNon, this) != vcl::mrYes)
        return;
    TableSelectionInternetValider();
    ActualiserNombreLignes();
    SetModalResult(vcl::mrOk);
}

void TFicheListeSelectionInternetNiveau::BtnAnnulerClick() {
    TableSelectionInternetAnnuler();
    ActualiserNombreLignes();
    SetModalResult(vcl::mrCancel);
}

void TFicheListeSelectionInternetNiveau::ListeSelectionKeyDown(uint16_t& key) {
    if (key != vcl::VK_UP && key != vcl::VK_DOWN) return;
    const bool haut = key == vcl::VK_UP;
    key = 0;
    DeplacerSelectionListesInternet(ListeSelection, haut, int(LignesVuesSelectionInternet.size()));
}

int32_t SelectionInternetOuvrir(uint8_t genreElement, uint8_t genreSelection, uint32_t element, const std::string& titre) {
    if (FicheListeSelectionInternetNiveau) {
        DesinscrireFicheOuverte(FicheListeSelectionInternetNiveau);
        delete FicheListeSelectionInternetNiveau;
        FicheListeSelectionInternetNiveau = nullptr;
    }
    auto* f = new TFicheListeSelectionInternetNiveau();
    FicheListeSelectionInternetNiveau = f;
    f->SetCaption(titre);
    f->BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    f->BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    f->GenreSelection = genreSelection;
    TableSelectionInternetPreparer(genreElement, element);
    TableSelectionInternetMontrer(genreSelection);
    f->ConstruireListe();
    f->SetModalResult(vcl::mrNone);
    int32_t resultat = f->ShowModal();
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    // Closed by its frame or by the end of the program: the choices go back as Annuler leaves them.
    if (resultat != vcl::mrOk) TableSelectionInternetAnnuler();
    if (FicheListeSelectionInternetNiveau == f) InscrireFicheOuverte(f, &FicheListeSelectionInternetNiveau);
    return resultat;
}

void SelectionInternetAppliquer(uint32_t element) { TableSelectionInternetAppliquer(element); }
uint32_t SelectionInternetNombreClasses() { return TableSelectionInternetNombreCochees(kSelectionClasse); }
uint32_t SelectionInternetNombreGroupes() { return TableSelectionInternetNombreCochees(kSelectionGroupe); }
uint32_t SelectionInternetNombreProfesseurs() { return TableSelectionInternetNombreCochees(kSelectionProfesseur); }
bool SelectionInternetExiste() { return TableSelectionInternetExiste(); }

void InitialiserSelectionInternet() { InscrireImagesSelectionInternet(); }

void FinaliserSelectionInternet() {
    if (FicheListeSelectionInternetNiveau) {
        DesinscrireFicheOuverte(FicheListeSelectionInternetNiveau);
        delete FicheListeSelectionInternetNiveau;
        FicheListeSelectionInternetNiveau = nullptr;
    }
    TableSelectionInternetLiberer();
    LignesVuesSelectionInternet.clear();
}

} // namespace tvl
