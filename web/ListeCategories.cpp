/*
 * Shows the news categories in a panel of the main window, each with its publication tick, its
 * name and its picture, and lets an administrator change them in place. The anchored screen
 * ecranListeCategories drives the form: posing it fills the rows and loads the pictures, showing
 * or resizing lays it out, and a change of the followed table does all of this again. The cell
 * functions read Lignes and Images through the global form. The chosen category is kept outside
 * the form, so it survives between showings, and the hook of CrochetListeCategoriesInfos passes it
 * on to the news list.
 */
#include "web/ListeCategories.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/DialogueOuvertureBase.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "web/ListesCochesInternet.h"
#include "platform/windows/CodePages.h"
#include "tables/EtatBase.h"

namespace tvl {

TFicheAffInternetListeCategories* FicheAffInternetListeCategories = nullptr;

namespace {

using vcl::TRect;

// These names are the keys by which the columns are declared, sized and recognised under the
// mouse; a column is never addressed by a fixed index.
constexpr const char* kColPublieeCategories = "ColPubliee";
constexpr const char* kColNomCategories = "ColNom";
constexpr const char* kColImageCategories = "ColNomImage";
constexpr int kHauteurLigneCategories = 75, kHauteurTitreCategories = 20, kHauteurLigneNomCategories = 15;
constexpr int kHauteurLibelleCategories = 20;
constexpr int kLargeurTitreLongCategories = 150;
constexpr int kLongueurNomCategories = 50;
constexpr uint32_t kFormatNomCategories = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatTitreCategories = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;

bool AfficheeListeCategories = false;
// The selection kept between showings: the row, and the category it stood for.
int LigneChoisieCategories = 0;
// The record number of the chosen category, 0 when there is none. It takes precedence over the
// row, which shifts when categories come or go.
uint32_t CategorieChoisieCategories = 0;

// Ties the form to its host panel. The callbacks hold no state of their own and receive the form,
// so they stay valid if it is built again.
TEcranAncre<TFicheAffInternetListeCategories> ecranListeCategories = [] {
    using F = TFicheAffInternetListeCategories;
    TEcranAncre<F> e(&FicheAffInternetListeCategories, &AfficheeListeCategories);
    e.Panneaux = {&F::PanelAffichage};
    e.SuivreTailleHote = true;
    e.MasquerAuRetour = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.Remplir();
        f.ChargerImages();
        f.PanelAffichage->show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Disposer(); };
    // the work rows go with the screen
    e.SurRendre = [](F& f) { f.Lignes.clear(); };
    // A resize moves and sizes the controls without reading the table again.
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // a change of the categories, here or on another station, reads them again
    e.SurActualiser = [](F& f, int32_t) {
        f.Remplir();
        f.ChargerImages();
        f.Disposer();
    };
    e.TablesSuivies = {".ICA"};
    return e;
}();

// The width class of the main window held between 1 and 10: a class of 12 gives 10, and 1 is used
// while there is no layout yet.
int TailleListesCategories() {
    const int s = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(s, 1, 10);
}

void FondCategories(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clHighlight : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
}

// Makes the drawing function of a column title. The key is captured as a pointer, so it must
// outlive the list, as a literal does; it is translated at each drawing. The bold style is taken
// off at the end because the rows are drawn with the same canvas.
TDessinColonne TitreCategories(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(vcl::clBlack);
        DessinerTexteCellule(c, r, 1, 1, TraduireCle(cle), kFormatTitreCategories);
        c.Font.SetStyle(0);
    };
}

void DessinerPublieeCategories(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = liste->Canvas();
    FondCategories(c, r, etat);
    TFicheAffInternetListeCategories* f = FicheAffInternetListeCategories;
    const LigneCategorieActualites* l = f ? f->LigneDe(row) : nullptr;
    if (!l || !l->Publiee) return;
    // Centres the tick: in a column of 25, an image 13 wide starts 6 pixels from the left. The
    // form needs no test here, since a row was found through it.
    c.Draw(r.Left + (r.Width() - f->ImageCoche.width()) / 2, r.Top + (r.Height() - f->ImageCoche.height()) / 2, f->ImageCoche);
}

void DessinerNomCategories(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = liste->Canvas();
    FondCategories(c, r, etat);
    TFicheAffInternetListeCategories* f = FicheAffInternetListeCategories;
    const LigneCategorieActualites* l = f ? f->LigneDe(row) : nullptr;
    if (!l) return;
    // one line of 15 pixels in the middle of the row
    const int haut = r.Top + (r.Height() - kHauteurLigneNomCategories) / 2;
    DessinerTexteCellule(c, TRect{r.Left, haut, r.Right, haut + kHauteurLigneNomCategories}, 2, 0, l->Nom, kFormatNomCategories);
}

// Ident, counted from 1, gives the place of the picture in Images. A category with no picture, an
// Ident out of range or a cell too small keeps just its background.
void DessinerImageCategories(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = liste->Canvas();
    FondCategories(c, r, etat);
    TFicheAffInternetListeCategories* f = FicheAffInternetListeCategories;
    const LigneCategorieActualites* l = f ? f->LigneDe(row) : nullptr;
    if (!l || l->Ident < 1 || l->Ident > f->Images.size()) return;
    const QImage& image = f->Images[l->Ident - 1];
    TRect dessin;
    if (image.isNull() || !RectangleImageCategorie(image.width(), image.height(), r, dessin)) return;
    c.StretchDraw(dessin, image);
}

// Hands the entry to the form and answers false in continuer whatever happens, as
// ChoisirImageCategories does for the pictures.
void RenommerCategories(TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (FicheAffInternetListeCategories) FicheAffInternetListeCategories->Renommer(col, row, touche);
}

void ChoisirImageCategories(TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (FicheAffInternetListeCategories) FicheAffInternetListeCategories->ChoisirImage(row);
}

// Gives the message key for a refused picture. Gardee is not a refusal, and ChoisirImage does not
// ask for its key; it is listed with Illisible so that the switch names the states without a
// default, and both end on the last return.
const char* CleRefusImageCategories(EtatImageCategorie etat) {
    switch (etat) {
    case EtatImageCategorie::FormatRefuse: return "EcnAffInternetListeCategoriesImageFormatRefuse";
    case EtatImageCategorie::TropGrande: return "EcnAffInternetListeCategoriesImageTropGrande";
    case EtatImageCategorie::Tronquee: return "EcnAffInternetListeCategoriesImageTronquee";
    case EtatImageCategorie::NonEnregistree: return "EcnAffInternetListeCategoriesImageNonEnregistree";
    case EtatImageCategorie::Illisible:
    case EtatImageCategorie::Gardee: break;
    }
    return "EcnAffInternetListeCategoriesImageIllisible";
}

// A filter of the picture dialog: its name and its extensions, in both cases since the system's
// names are case-sensitive.
QString FiltreCategories(const char* cle, std::initializer_list<const char*> extensions) {
    // For jpg and jpeg the result is the translated name followed by (*.jpg *.jpeg *.JPG *.JPEG).
    // The extensions are to be given in lower case, as only the upper case is derived.
    QStringList motifs;
    for (const char* e : extensions) motifs << QStringLiteral("*.") + QString::fromLatin1(e);
    for (const char* e : extensions) motifs << QStringLiteral("*.") + QString::fromLatin1(e).toUpper();
    return win::ToQString(TraduireCle(cle)) + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The file chosen in the picture dialog; empty when cancelled.
std::string ChoisirFichierImageCategories(QWidget* parent) {
    QFileDialog d(parent, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    d.setObjectName("OpenPictureDialogImage");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters({FiltreCategories("EcnAffInternetListeCategoriesFiltreTous", {"jpg", "jpeg", "gif", "bmp"}),
                      FiltreCategories("EcnAffInternetListeCategoriesFiltreJpeg", {"jpg", "jpeg"}),
                      FiltreCategories("EcnAffInternetListeCategoriesFiltreGif", {"gif"}),
                      FiltreCategories("EcnAffInternetListeCategoriesFiltreBmp", {"bmp"})});
    // The previous value is put back rather than false, so that a dialog opened while the flag was
    // already set does not clear it for the outer one.
    const bool avant = DialogueFichierOuvert;
    DialogueFichierOuvert = true;
    const bool accepte = d.exec() == QDialog::Accepted;
    DialogueFichierOuvert = avant;
    if (!accepte || d.selectedFiles().isEmpty()) return {};
    return win::FromQString(d.selectedFiles().front());
}

} // namespace

// Fits a picture into a cell, keeping its proportions and a margin of 5 pixels a side, and centres
// it. For 130 x 65 in a cell of 75 x 75 the scale is max(2, 1) = 2, the size 65 x 32 and the
// corner (5, 21). Smaller pictures are enlarged the same way, as the scale then falls below 1.
bool RectangleImageCategorie(int largeur, int hauteur, const TRect& cellule, TRect& dessin) {
    const int W = cellule.Right - cellule.Left, H = cellule.Bottom - cellule.Top;
    if (W <= 10 || H <= 10 || largeur <= 0 || hauteur <= 0) return false;
    const double s = std::max(double(largeur) / (W - 10), double(hauteur) / (H - 10));
    const int w = int(largeur / s), h = int(hauteur / s);
    const int gauche = (cellule.Left + cellule.Right - w) / 2, haut = (cellule.Top + cellule.Bottom - h) / 2;
    dessin = TRect{gauche, haut, gauche + w, haut + h};
    // A very flat or narrow picture can shrink to nothing: 1000 x 1 in the same cell gives a
    // height of 0. The result is then false although dessin has been written, so callers must test
    // it.
    return w > 0 && h > 0;
}

// Takes the class given by TailleListesCategories, as does LargeurColonneNomCategories; Disposer
// gives the picture column what these two leave.
int LargeurColonnePublieeCategories(int taille) { return taille <= 3 ? 20 : 25; }

int LargeurColonneNomCategories(int taille) {
    if (taille <= 3) return 45;
    if (taille == 4) return 70;
    if (taille == 5) return 85;
    return 100;
}

uint32_t CategorieSelectionneeListeCategories() { return CategorieChoisieCategories; }

// The hook lives inside the function, so it is built at the first call and can be filled before
// anything here has run. Its members may stay empty; they are tested before each use.
ListeCategoriesPourInfos& CrochetListeCategoriesInfos() {
    static ListeCategoriesPourInfos crochet;
    return crochet;
}

namespace {
// The news list follows the category chosen here; it is told of a new one only when it changed.
void SignalerCategorieAuxInfos(uint32_t avant) {
    // The caller reads the old category before changing it and calls this after, because the new
    // one is taken from the global. AfficherCategorie is called at each signal, ChoisirCategorie
    // only on a difference.
    const ListeCategoriesPourInfos& infos = CrochetListeCategoriesInfos();
    if (infos.AfficherCategorie) infos.AfficherCategorie();
    if (avant != CategorieChoisieCategories && infos.ChoisirCategorie) infos.ChoisirCategorie(CategorieChoisieCategories);
}
} // namespace

TFicheAffInternetListeCategories::TFicheAffInternetListeCategories(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffInternetListeCategories");
    SetCaption("FicheAffInternetListeCategories");
    PanelAffichage = vcl::Child<TVyxPanel>(this, "PanelAffichage");
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichage->SetColor(vcl::clWhite);
    LabelLibelleCategorie = vcl::Child<vcl::TLabel>(PanelAffichage, "LabelLibelleCategorie");
    QFont gras = LabelLibelleCategorie->font();
    gras.setBold(true);
    LabelLibelleCategorie->setFont(gras);
    ListeCategories = vcl::Child<TVyxStringList>(PanelAffichage, "ListeCategories");
    ImageCoche = ImageSansBlancListesInternet("CHECK");
    // Comes after the list is created, as DeclarerListe works on it. The panel then stays hidden
    // until the screen poses it with its rows and pictures loaded.
    DeclarerListe();
    PanelAffichage->hide();
}

TFicheAffInternetListeCategories::~TFicheAffInternetListeCategories() {
    if (FicheAffInternetListeCategories == this) FicheAffInternetListeCategories = nullptr;
}

// Declares the list once for the life of the form: options, callbacks and the three columns. The
// widths given here are provisional, as Disposer sets them from the host.
void TFicheAffInternetListeCategories::DeclarerListe() {
    TVyxStringList* l = ListeCategories;
    l->SupprimerColonnes();
    l->SetColor(vcl::clWhite);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    l->SetFixedCols(0);
    // Two rows before one fixed row: a grid needs at least one row more than its fixed ones. The
    // title height likewise follows the default height, which would otherwise overwrite it.
    l->SetRowCount(2);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(kHauteurLigneCategories);
    l->EcrireHauteurLigne(0, kHauteurTitreCategories);
    l->SetScrollBars(TScrollStyle::ssVertical);
    // The rows are read from Lignes by number, so there is no record position to move, save or
    // restore: these four callbacks merely agree or do nothing.
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    // The news list can forbid leaving the current category through the hook; with no hook set,
    // selecting is free.
    l->SurRequeteSelection = [](vcl::TObject*, TListCoord) {
        const ListeCategoriesPourInfos& infos = CrochetListeCategoriesInfos();
        return !infos.SelectionPermise || infos.SelectionPermise();
    };
    l->SurSelection = [this](vcl::TObject*) { ListeCategoriesSurSelection(); };
    l->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const LigneCategorieActualites* c = LigneDe(row);
        return c ? c->Nom : std::string();
    };
    l->AjouterColonne(kColPublieeCategories, 25, TitreCategories("EcnAffInternetListeCategoriesColPubliee"), nullptr,
                      DessinerPublieeCategories, nullptr, TraduireCle("EcnAffInternetListeCategorieHintPublier"));
    l->AjouterColonne(kColNomCategories, 50, TitreCategories("EcnAffInternetListeCategoriesColNom"), nullptr,
                      DessinerNomCategories, RenommerCategories, "");
    l->AjouterColonne(kColImageCategories, 75, TitreCategories("EcnAffInternetListeCategoriesColImages"), nullptr,
                      DessinerImageCategories, ChoisirImageCategories, "");
    l->ShowVyxHint = true;
    // A click on a tick publishes or withdraws the category; the other columns edit on a double
    // click, as every list does.
    l->DefinirColonneNommeeEditable(kColPublieeCategories, false);
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        if (b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble))) return;
        // CelluleSousSouris counts columns from 0 and LireNomColonneAffichee from 1, hence the +
        // 1. The test on the fixed rows keeps a click on the title from toggling.
        const TListCoord c = ListeCategories->CelluleSousSouris(x, y);
        if (c.X < 0 || c.Y < ListeCategories->FixedRows() || ListeCategories->LireNomColonneAffichee(c.X + 1) != kColPublieeCategories)
            return;
        BasculerPubliee(c.Y);
    };
    // over the names, the name (a long one is cut in its cell)
    l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        const TListCoord c = ListeCategories->CelluleSousSouris(x, y);
        // Over the title, another column or the space below the rows there is no line, and the
        // hint is emptied instead of keeping the last name.
        const LigneCategorieActualites* ligne = c.X >= 0 && ListeCategories->LireNomColonneAffichee(c.X + 1) == kColNomCategories ? LigneDe(c.Y) : nullptr;
        ListeCategories->SetHint(ligne ? ligne->Nom : std::string());
    };
}

bool TFicheAffInternetListeCategories::Modifiable() const { return AdministrationEcrans.EstAdministrateurEnModification(); }

// Maps a list row to its category, null for the title and beyond the end: with one fixed row, row
// 1 is Lignes[0]. The pointer does not survive Remplir, nor the clearing of Lignes when the screen
// is given back.
const LigneCategorieActualites* TFicheAffInternetListeCategories::LigneDe(int row) const {
    const int i = row - ListeCategories->FixedRows();
    if (i < 0 || size_t(i) >= Lignes.size()) return nullptr;
    return &Lignes[size_t(i)];
}

// Reads the categories again and restores the selection. The rights are read here too, so a change
// of them shows at the next filling.
void TFicheAffInternetListeCategories::Remplir() {
    Lignes = LignesCategories();
    TVyxStringList* l = ListeCategories;
    l->SetVyxOptions(Modifiable() ? AvecModification : 0);
    l->Editable = Modifiable();
    l->DefinirNombreLignes(int(Lignes.size()), 0, 0);
    l->EcrireHauteurLigne(0, kHauteurTitreCategories);
    // the category kept, else its row, else the first one
    int ligne = 0;
    // Rows count from 1, so a category found at index 2 gives row 3; 0 means not found. The test
    // against 0 keeps an absent choice from matching a record.
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (CategorieChoisieCategories != 0 && Lignes[i].Numero == CategorieChoisieCategories) ligne = int(i) + 1;
    // When the category has gone, the old row is held within the list: row 5 of a list cut to 4
    // becomes 4, and a row of 0 becomes 1. An empty list leaves 0, and then no category is chosen.
    if (ligne == 0 && !Lignes.empty()) ligne = std::clamp(LigneChoisieCategories, 1, int(Lignes.size()));
    l->ViderSelection();
    if (ligne > 0) l->SelectionnerLigne(ligne);
    // Read before the assignment below, since SignalerCategorieAuxInfos compares it with the new
    // value to decide whether the news list must follow.
    const uint32_t avant = CategorieChoisieCategories;
    LigneChoisieCategories = ligne;
    CategorieChoisieCategories = ligne > 0 ? Lignes[size_t(ligne - 1)].Numero : 0;
    l->MontrerSelection();
    l->Invalidate();
    SignalerCategorieAuxInfos(avant);
}

void TFicheAffInternetListeCategories::ChargerImages() {
    // All the places are emptied first, so that a category whose picture no longer comes with the
    // stream does not keep the old one.
    for (QImage& image : Images) image = QImage();
    FluxBaseMemoire flux;
    LireToutesImagesCategories(flux);
    // Each picture is moved to the place of its Ident, less 1; one whose Ident falls outside the
    // array is dropped.
    for (ImageCategorie& i : ImagesCategoriesDuFlux(flux.Octets()))
        if (i.Ident >= 1 && i.Ident <= Images.size()) Images[i.Ident - 1] = std::move(i.Image);
    ListeCategories->Invalidate();
}

// Lays the panel out from the size of the host, not of the form, and does nothing while there is
// no host. Below a width of 150 the short title is used.
void TFicheAffInternetListeCategories::Disposer() {
    QWidget* hote = ecranListeCategories.Hote();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    PanelAffichage->SetBounds(0, 0, w, h);
    LabelLibelleCategorie->SetCaption(TraduireCle(w >= kLargeurTitreLongCategories ? "EcnAffInternetListeCategoriesTitre"
                                                                                   : "EcnAffInternetListeCategoriesTitreCourt"));
    LabelLibelleCategorie->SetBounds(4, 2, std::max(0, w - 8), kHauteurLibelleCategories - 4);
    ListeCategories->SetBounds(0, kHauteurLibelleCategories, w, std::max(0, h - kHauteurLibelleCategories));
    const int s = TailleListesCategories();
    const int police = TaillePoliceListe(s);
    // The size is set on the canvas as well, because the cell functions draw with its font and
    // never set a size themselves.
    ListeCategories->Font().SetSize(police);
    ListeCategories->Canvas().Font.SetSize(police);
    const int publiee = LargeurColonnePublieeCategories(s), nom = LargeurColonneNomCategories(s);
    ListeCategories->EcrireLargeurColonneNommee(kColPublieeCategories, publiee);
    ListeCategories->EcrireLargeurColonneNommee(kColNomCategories, nom);
    // The pictures take the rest of the width: for a host of 300 in class 4, 300 - 25 - 70 - 8 =
    // 197. A narrow host gives 0, never a negative width.
    ListeCategories->EcrireLargeurColonneNommee(kColImageCategories, std::max(0, w - publiee - nom - 8));
    ListeCategories->Invalidate();
}

// The table is changed first, and the row in memory follows only if that succeeded, so the tick
// shows what is stored. The row is redrawn in both cases.
void TFicheAffInternetListeCategories::BasculerPubliee(int row) {
    const LigneCategorieActualites* l = LigneDe(row);
    if (!l || !Modifiable()) return;
    const bool publiee = !l->Publiee;
    if (ModifierPublieeCategorieDe(l->Numero, publiee)) Lignes[size_t(row - ListeCategories->FixedRows())].Publiee = publiee;
    ListeCategories->InvaliderLigne(row);
}

// Renames a category from the text typed in its cell. The number and the name are copied before
// the entry, because l would point at replaced rows if a refresh ran Remplir meanwhile. A name
// already taken leaves the list as it was; any other result fills it again.
void TFicheAffInternetListeCategories::Renommer(int col, int row, TypeToucheDeValidation& touche) {
    const LigneCategorieActualites* l = LigneDe(row);
    if (!l || !Modifiable()) return;
    const uint32_t numero = l->Numero;
    std::string texte = l->Nom;
    if (!SaisirDansCelluleListe(*ListeCategories, TTypeDonnee::tdChaine, col, row, kLongueurNomCategories, true, true,
                                TesterToucheEntree, touche, texte))
        return;
    const RenommageCategorie r = RenommerCategorieDe(numero, texte);
    if (r == RenommageCategorie::NomPris) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("EcnAffInternetListeCategoriesNomDejaDansListe"), "", gmInformation, mbOK, this);
        return;
    }
    // the row selected again, on its category
    CategorieChoisieCategories = numero;
    Remplir();
}

void TFicheAffInternetListeCategories::ChoisirImage(int row) {
    const LigneCategorieActualites* l = LigneDe(row);
    if (!l || !Modifiable() || l->Ident < 1 || l->Ident > Images.size()) return;
    // The file dialog runs its own event loop, during which a refresh can replace Lignes. The
    // number is therefore copied now and l is not used after the dialog.
    const uint32_t numero = l->Numero;
    const std::string chemin = ChoisirFichierImageCategories(this);
    if (chemin.empty()) return;
    const EtatImageCategorie etat = EnregistrerFichierImageCategorie(numero, chemin);
    if (etat != EtatImageCategorie::Gardee) {
        AfficherMessage(true, TraduireCle(CleRefusImageCategories(etat)), "", gmInformation, mbOK, this);
        return;
    }
    // Only the pictures are read again: the names, the ticks and the selection have not changed.
    ChargerImages();
}

// Takes the first selected row as the new category. With nothing selected the row is 0, LigneDe
// gives null and the previous choice is kept, so an emptied selection does not make the news list
// lose its category.
void TFicheAffInternetListeCategories::ListeCategoriesSurSelection() {
    const int ligne = ListeCategories->NombreLignesSelectionnees() > 0 ? ListeCategories->LigneSelectionnee(1) : 0;
    const LigneCategorieActualites* l = LigneDe(ligne - 1 + ListeCategories->FixedRows());
    if (!l) return;
    const uint32_t avant = CategorieChoisieCategories;
    LigneChoisieCategories = ligne;
    CategorieChoisieCategories = l->Numero;
    SignalerCategorieAuxInfos(avant);
}

void AfficherListeCategories(QWidget* panneau) { ecranListeCategories.Afficher(panneau); }
void MasquerListeCategories() { ecranListeCategories.Retirer(); }

// The form's constructor fetches the CHECK image, so this call belongs before the first showing of
// the screen.
void InitialiserListeCategoriesActualites() { InscrireCocheListesInternet(); }

// The screen is finished first, then the kept choice is forgotten, so that a later showing starts
// from the first category.
void FinaliserListeCategoriesActualites() {
    ecranListeCategories.Finaliser();
    LigneChoisieCategories = 0;
    CategorieChoisieCategories = 0;
}

} // namespace tvl
