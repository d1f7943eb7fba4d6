/*
 * Runs the modal dialog that ticks the dishes of one kind for a meal, and the second mode of the
 * same dialog that edits the dishes themselves. SelectionnerAliments prepares the table for the
 * meal and the kind, builds the form and waits for its result. Ticks, creations, renames and
 * deletions go straight to the TableAlimentsInternet functions, after which ActualiserNombreLignes
 * copies the rows back into Lignes. The cell drawing functions reach that copy through the global
 * FicheListeSelectionInternetAliment, so it has to be set before the list paints. ModeEdition
 * decides the layout, and MontrerMode must follow a change of it.
 */
#include "web/ListeAlimentsInternet.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <functional>

#include "controls/AdministrationPourEcrans.h"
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

namespace tvl {

TFicheListeSelectionInternetAliment* FicheListeSelectionInternetAliment = nullptr;

namespace {

using vcl::TRect;

constexpr vcl::TColor kCouleurPanelListeAliments = 0x00F0C8A4;
constexpr uint32_t kFormatNomListeAliments = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatNouveauListeAliments = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
// Heights of the button bands above and below the list. In a client height of 400 the list gets
// 400 - 33 - 35 = 332 pixels while ticking, and 365 in edit mode, where the upper band is hidden.
constexpr int kHautPanelListeAliments = 33, kBasPanelListeAliments = 35;
constexpr int kLargeurCocheListeAliments = 50, kLargeurNomListeAliments = 190;
// Indexed by the kind of dish, 0 to 5, so the order of the keys matters; SelectionnerAliments uses
// the first one for a kind of 6 or more.
constexpr const char* kCaptionsListeAliments[] = {
    "EcnLstSelectionInternetAlimentEntree",        "EcnLstSelectionInternetAlimentPlatPrincipal",
    "EcnLstSelectionInternetAlimentAccompagnement", "EcnLstSelectionInternetAlimentBoisson",
    "EcnLstSelectionInternetAlimentDessert",       "EcnLstSelectionInternetAlimentFromage"};

// Turns a row of the list into its entry in Lignes, or null for the creation row, a row past the
// end or a missing form. The fixed rows are taken off first: with none, row 0 is the first dish;
// in edit mode there is one, so row 1 is. The pointer goes stale as soon as ActualiserNombreLignes
// replaces Lignes.
const LigneSelectionAliment* LigneVueListeAliments(TVyxCustomList* liste, int row) {
    TFicheListeSelectionInternetAliment* f = FicheListeSelectionInternetAliment;
    const int i = row - liste->FixedRows();
    if (!f || i < 0 || size_t(i) >= f->Lignes.size()) return nullptr;
    return &f->Lignes[size_t(i)];
}

// Besides filling the cell, leaves the font colour that suits the background, so it has to run
// before the text of the cell is drawn.
void FondListeAliments(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
}

// The background is painted before the row is looked up, so that a row without a dish, or with an
// unticked one, still gets a clean cell. A row found implies that the global form exists, hence no
// second test on it.
void DessinerCocheListeAliments(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    FondListeAliments(liste->Canvas(), r, etat);
    const LigneSelectionAliment* l = LigneVueListeAliments(liste, row);
    if (!l || l->Etat != kAlimentChoisi) return;
    DessinerImageCentreeListesInternet(liste->Canvas(), r, FicheListeSelectionInternetAliment->ImageCoche);
}

void DessinerNomListeAliments(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    FondListeAliments(liste->Canvas(), r, etat);
    if (const LigneSelectionAliment* l = LigneVueListeAliments(liste, row))
        DessinerTexteCellule(liste->Canvas(), r, 2, 0, l->Nom.Texte(), kFormatNomListeAliments);
}

void DessinerCreationBlancheListeAliments(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    liste->Canvas().Brush.Color = vcl::clWhite;
    liste->Canvas().FillRect(r);
}

void DessinerCreationListeAliments(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Brush.Color = vcl::clWhite;
    c.FillRect(r);
    // The canvas serves the other cells too: its font is kept here and put back at the end,
    // otherwise the names drawn next would come out bold and in the creation size.
    const vcl::TFont avant = c.Font;
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatNouveauListeAliments);
    c.Font.Assign(avant);
}

// Entry point of the list for editing a name. The entry itself is done by SaisirNom, and continuer
// is false on every path, even when the form is absent or out of edit mode. The esCreation bit
// tells a new dish from a rename.
void EditerNomListeAliments(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    TFicheListeSelectionInternetAliment* f = FicheListeSelectionInternetAliment;
    if (f && f->ModeEdition) f->SaisirNom(col, row, (liste->EtatSaisie & esCreation) != 0, touche);
}

} // namespace

// Builds the controls and their handlers once. The columns are left to ConstruireListe, since they
// differ by mode, and the captions of BtnValider and BtnAnnuler to SelectionnerAliments.
TFicheListeSelectionInternetAliment::TFicheListeSelectionInternetAliment(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeSelectionInternetAliment");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetBounds(0, 0, 300, 420);

    PanelBtnModifier = vcl::Child<TVyxPanel>(this, "PanelBtnModifier");
    PanelBtnModifier->SetBevelOuter(TBevelCut::bvNone);
    PanelBtnModifier->SetColor(kCouleurPanelListeAliments);
    BtnModifier = vcl::Child<vcl::TButton>(PanelBtnModifier, "BtnModifier").Caption(TraduireCle("EcnLstSelectionInternetAlimentModifier"));
    BtnModifier->OnClick = [this](vcl::TObject*) { BtnModifierClick(); };

    ListeSelection = vcl::Child<TVyxSortedStringList>(this, "ListeSelection");
    auto* l = ListeSelection->Liste;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    // Out of edit mode, Enter and the double click validate the list: no entry in place.
    ListeSelection->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        if (ModeEdition) return EditionPermise();
        // The platform presses a second time before the double click: that press toggled the dish
        // back, and one click's toggle is what the user asked for.
        if (c.Y == RangeeBasculee && BasculesRangee >= 2) {
            // Worked through on an unticked dish: the first press ticks it, the second unticks it,
            // and this third toggle ticks it again before the list is validated. Table positions
            // count from 1, so row 4 without a fixed row is position 5.
            TableAlimentsInternetBasculer(uint32_t(c.Y - ListeSelection->Liste->FixedRows() + 1));
            ActualiserNombreLignes();
        }
        BtnValiderClick();
        return false;
    };
    // Refuses the creation row, for which LigneVueListeAliments gives null, and everything while
    // ticking.
    ListeSelection->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return ModeEdition && EditionPermise() && LigneVueListeAliments(ListeSelection->Liste, c.Y) != nullptr;
    };
    ListeSelection->SurSuppression = [this](vcl::TObject*) { SupprimerSelection(); };
    ListeSelection->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const LigneSelectionAliment* a = LigneVueListeAliments(ListeSelection->Liste, row);
        return a ? a->Nom.Texte() : std::string();
    };
    // A click on a dish ticks or unticks it; the engine has selected its row before.
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        auto* liste = ListeSelection->Liste;
        // Only a plain left press ticks. In edit mode a press merely selects, and a press flagged
        // as double is left to the double click handling in SurRequeteModification.
        if (ModeEdition || b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble))) return;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        if (c.X < 0 || !LigneVueListeAliments(liste, c.Y)) return;
        TableAlimentsInternetBasculer(uint32_t(c.Y - liste->FixedRows() + 1));
        // Counts the presses in a row on the same dish: rows 4, 4, 7 give 1, 2, 1.
        // SurRequeteModification reads this count to know whether a second press undid the first.
        BasculesRangee = c.Y == RangeeBasculee ? BasculesRangee + 1 : 1;
        RangeeBasculee = c.Y;
        ActualiserNombreLignes();
    };
    l->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { ListeSelectionKeyDown(key); };

    PanelBouton = vcl::Child<TVyxPanel>(this, "PanelBouton");
    PanelBouton->SetBevelOuter(TBevelCut::bvNone);
    BtnValider = new TBoutonDialogue(PanelBouton, false);
    BtnValider->setObjectName("BtnValider");
    BtnAnnuler = new TBoutonDialogue(PanelBouton, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnQuitter = vcl::Child<vcl::TButton>(PanelBouton, "BtnQuitter").Caption(TraduireCle("EcnLstSelectionInternetAlimentQuitter"));
    for (vcl::TButton* b : {BtnModifier, BtnValider, BtnAnnuler, BtnQuitter}) {
        b->Font().SetStyle(vcl::fsBold);
        // Without this a click on a button would take the keyboard focus from the list, and the
        // arrows and Enter would no longer reach ListeSelectionKeyDown.
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnValider->OnClick = [this](vcl::TObject*) { BtnValiderClick(); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { BtnAnnulerClick(); };
    BtnQuitter->OnClick = [this](vcl::TObject*) { BtnQuitterClick(); };

    // the arrows and the first click go to the list at once
    OnShow = [this](vcl::TObject*) { ListeSelection->Liste->setFocus(); };
    InscrireCocheListesInternet();
    ImageCoche = ImageSansBlancListesInternet("CHECK");
    Disposer();
}

// Clears the global only when it still designates this form, so that destroying an older one
// cannot detach the drawing functions from its successor.
TFicheListeSelectionInternetAliment::~TFicheListeSelectionInternetAliment() {
    if (FicheListeSelectionInternetAliment == this) FicheListeSelectionInternetAliment = nullptr;
}

// Both conditions are needed. It is asked again at each creation, rename and deletion, not just
// when the edit mode opens, so a right lost in the meantime stops the change.
bool TFicheListeSelectionInternetAliment::EditionPermise() {
    return AdministrationEcrans.AutoriseSaisieMenusHorsModeEnseignant() && ModeAccesEnModification();
}

void TFicheListeSelectionInternetAliment::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    Disposer();
}

// Places everything from the client size. For a width of 300 the two lower buttons are min(120,
// 135) = 120 wide, at 10 and 170, and BtnQuitter sits at 70. It overlaps them, which works because
// MontrerMode never shows it together with them.
void TFicheListeSelectionInternetAliment::Disposer() {
    const int w = ClientWidth(), h = ClientHeight();
    // isVisibleTo answers whether the panel would show once the form does. isVisible would be
    // false before ShowModal and the list would cover the panel.
    const int haut = PanelBtnModifier->isVisibleTo(this) ? kHautPanelListeAliments : 0;
    PanelBtnModifier->SetBounds(0, 0, w, kHautPanelListeAliments);
    BtnModifier->SetBounds(10, 4, std::min(120, w - 20), 25);
    ListeSelection->SetBounds(0, haut, w, std::max(0, h - haut - kBasPanelListeAliments));
    PanelBouton->SetBounds(0, h - kBasPanelListeAliments, w, kBasPanelListeAliments);
    const int largeur = std::min(120, (w - 30) / 2);
    BtnValider->SetBounds(10, 5, largeur, 25);
    BtnAnnuler->SetBounds(w - 10 - largeur, 5, largeur, 25);
    BtnQuitter->SetBounds((w - 160) / 2, 5, 160, 25);
    // The constructor calls Disposer before ConstruireListe has added the columns, so the width
    // waits until both are there. The name takes what is left: in a list of 300 with a scroll bar
    // of 16, 300 - 16 - 5 - 51 = 228 while ticking, and 279 in edit mode.
    if (ListeSelection->LireNombreColonnes() == 2) {
        const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        ListeSelection->EcrireLargeurColonneNommee(
            "2", std::max(20, ListeSelection->Width() - barre - 5 - (ModeEdition ? 0 : kLargeurCocheListeAliments + 1)));
    }
}

// Applies ModeEdition to the whole form. The visibility of the panels is set first because
// ConstruireListe ends with Disposer, which reads it to place the list.
void TFicheListeSelectionInternetAliment::MontrerMode() {
    PanelBtnModifier->setVisible(!ModeEdition);
    BtnModifier->setVisible(!ModeEdition);
    BtnModifier->SetEnabled(EditionPermise());
    BtnValider->setVisible(!ModeEdition);
    BtnAnnuler->setVisible(!ModeEdition);
    BtnQuitter->setVisible(ModeEdition);
    ConstruireListe();
}

// Rebuilds the columns for the mode: ticks and names while ticking, names alone with a creation
// row while editing. The selection is emptied first, as the same row number stands for another
// dish once the fixed row comes or goes.
void TFicheListeSelectionInternetAliment::ConstruireListe() {
    auto* l = ListeSelection->Liste;
    ListeSelection->ViderSelection();
    ListeSelection->SupprimerColonnes();
    ListeSelection->AjouterColonne("1", kLargeurCocheListeAliments, nullptr, DessinerCreationBlancheListeAliments,
                                   DessinerCocheListeAliments, nullptr, "");
    ListeSelection->AjouterColonne("2", kLargeurNomListeAliments, nullptr, DessinerCreationListeAliments, DessinerNomListeAliments,
                                   EditerNomListeAliments, "");
    ListeSelection->DefinirColonneNommeeEditable("1", false);
    ListeSelection->DefinirColonneNommeeEditable("2", ModeEdition);
    ListeSelection->AfficherColonneNommee("1", !ModeEdition);
    // AvecModification stays on while ticking although no name can be typed: the double click
    // arrives as a modification request, which SurRequeteModification turns into a validation.
    l->SetVyxOptions(ModeEdition ? TVyxOptions(AvecCreation | AvecSuppression | AvecModification) : TVyxOptions(AvecModification));
    l->Editable = true;
    PoliceFenetrePrincipaleListesInternet(l);
    const int fixes = ModeEdition ? 1 : 0;
    // A grid needs more rows than fixed rows, so the count is raised before SetFixedRows. Entering
    // edit mode with a single row first makes it 2.
    if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
    l->SetFixedRows(fixes);
    ActualiserNombreLignes();
    Disposer();
}

// To be called after each change in the table, as Lignes is a copy. Pointers taken earlier from
// LigneVueListeAliments must not be used afterwards.
void TFicheListeSelectionInternetAliment::ActualiserNombreLignes() {
    Lignes = TableAlimentsInternetLignesListees();
    ListeSelection->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    ListeSelection->Invalidate();
}

void TFicheListeSelectionInternetAliment::BtnModifierClick() {
    if (!EditionPermise()) return;
    ModeEdition = true;
    MontrerMode();
}

// Leaves the edit mode only: the dialog stays open, with no modal result set, and goes back to
// ticking.
void TFicheListeSelectionInternetAliment::BtnQuitterClick() {
    ModeEdition = false;
    MontrerMode();
}

void TFicheListeSelectionInternetAliment::BtnValiderClick() {
    TableAlimentsInternetValider();
    SetModalResult(vcl::mrOk);
}

// SelectionnerAliments cancels again for any result other than mrOk, so
// TableAlimentsInternetAnnuler runs twice on this path and has to bear it.
void TFicheListeSelectionInternetAliment::BtnAnnulerClick() {
    TableAlimentsInternetAnnuler();
    SetModalResult(vcl::mrCancel);
}

// Any key ends the series of presses counted for the double click, so the next press counts as the
// first. Setting key to 0 marks it as handled, which keeps the list from acting on it as well.
void TFicheListeSelectionInternetAliment::ListeSelectionKeyDown(uint16_t& key) {
    RangeeBasculee = -1;
    if (key == vcl::VK_RETURN && !ModeEdition) {
        key = 0;
        BtnValiderClick();
        return;
    }
    if (key != vcl::VK_UP && key != vcl::VK_DOWN) return;
    const bool haut = key == vcl::VK_UP;
    key = 0;
    // The dishes count from 1, the creation row aside; Down reaches the last one.
    if (DeplacerSelectionListesInternet(ListeSelection, haut, int(Lignes.size()))) ListeSelection->Invalidate();
}

// Creates or renames a dish from the text typed in the cell. An abandoned entry returns before the
// table is touched. The rows are read again even when the name is refused, and only then does the
// message appear, over an up-to-date list.
void TFicheListeSelectionInternetAliment::SaisirNom(int col, int row, bool creation, TypeToucheDeValidation& touche) {
    if (!EditionPermise()) return;
    const LigneSelectionAliment* l = creation ? nullptr : LigneVueListeAliments(ListeSelection->Liste, row);
    if (!creation && !l) return;
    const uint32_t position = uint32_t(row - ListeSelection->Liste->FixedRows() + 1);
    std::string texte = l ? l->Nom.Texte() : std::string();
    if (!SaisirDansCelluleListe(*ListeSelection->Liste, TTypeDonnee::tdChaine, col, row, int(kLongueurNomAliment), true, true,
                                nullptr, touche, texte))
        return;
    const EditionAlimentInternet r = creation ? TableAlimentsInternetCreer(texte, Plat) : TableAlimentsInternetRenommer(position, texte);
    ActualiserNombreLignes();
    if (r == EditionAlimentInternet::NomPris) {
        QApplication::beep();
        AfficherMessage(true,
                        TraduireCle(creation ? "EcnLstSelectionInternetAlimentCreationImpossible"
                                             : "EcnLstSelectionInternetAlimentModificationImpossible"),
                        "", gmInformation, mbOK, this);
    }
}

void TFicheListeSelectionInternetAliment::SupprimerSelection() {
    if (!ModeEdition || !EditionPermise()) return;
    std::vector<uint32_t> positions;
    // The selection is numbered from 1, and its rows equal the table positions because edit mode
    // has one fixed row. Numbers outside Lignes, such as the creation row, are left out.
    for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
        if (const int r = ListeSelection->LigneSelectionnee(i); r >= 1 && size_t(r) <= Lignes.size()) positions.push_back(uint32_t(r));
    // from the last, so that the positions still to go stay where they are
    std::sort(positions.rbegin(), positions.rend());
    // With 2, 3 and 5 selected the calls are 5, 3, 2. Beginning with 2 would turn the old 3 into 2
    // and the wrong dish would go next.
    for (uint32_t p : positions) TableAlimentsInternetSupprimer(p);
    ListeSelection->ViderSelection();
    ActualiserNombreLignes();
}

// The form of the previous call is still alive, since it is kept registered after closing; it is
// taken off the register and destroyed before a new one is built.
int SelectionnerAliments(uint32_t repas, uint8_t plat) {
    if (FicheListeSelectionInternetAliment) {
        DesinscrireFicheOuverte(FicheListeSelectionInternetAliment);
        delete FicheListeSelectionInternetAliment;
        FicheListeSelectionInternetAliment = nullptr;
    }
    auto* f = new TFicheListeSelectionInternetAliment();
    FicheListeSelectionInternetAliment = f;
    f->Repas = repas;
    f->Plat = plat;
    f->ModeEdition = false;
    f->SetCaption(TraduireCle(kCaptionsListeAliments[plat < 6 ? plat : 0]));
    f->BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    f->BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    // Order matters: the meal is prepared, then the kind is listed, and only then does MontrerMode
    // read the rows into the form.
    TableAlimentsInternetPreparer(repas);
    TableAlimentsInternetLister(plat);
    f->MontrerMode();
    f->SetModalResult(vcl::mrNone);
    int resultat = f->ShowModal();
    QApplication::processEvents();
    // The end of the program overrides even mrOk, so the caller never goes on with a selection
    // while the application is closing.
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    // Closed by its frame or by the end of the program: the ticks go back as Annuler leaves them.
    if (resultat != vcl::mrOk) {
        resultat = vcl::mrCancel;
        TableAlimentsInternetAnnuler();
    }
    // The events processed above may have destroyed the form, and its destructor then cleared the
    // global. Comparing the pointers avoids registering a form that is gone.
    if (FicheListeSelectionInternetAliment == f) InscrireFicheOuverte(f, &FicheListeSelectionInternetAliment);
    return resultat;
}

void TexteAlimentsSelectionnes(std::string& texte) { texte = TableAlimentsInternetTexteChoisis(); }

void AppliquerSelectionAliments(uint32_t repas) { TableAlimentsInternetAppliquer(repas); }

// The form goes before the table data, since its handlers call the table functions.
void FinaliserListeAlimentsInternet() {
    if (FicheListeSelectionInternetAliment) {
        DesinscrireFicheOuverte(FicheListeSelectionInternetAliment);
        delete FicheListeSelectionInternetAliment;
        FicheListeSelectionInternetAliment = nullptr;
    }
    TableAlimentsInternetLiberer();
}

} // namespace tvl
