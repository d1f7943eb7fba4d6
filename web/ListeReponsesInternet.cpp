/*
 * Runs the modal dialog that edits answer lists and their choices on working copies held by the
 * ListesReponsesTravail functions. ChoisirListeReponses creates the form, stores it in the global
 * pointer, runs the caller's preparation to build the copies, then shows it. An edit goes to a
 * ListesReponsesTravail call and then through ChoisirListe, which reloads the rows, the radio
 * buttons and the button states, so the form's vectors are just a cache of the copies. The
 * selection is held as numbers, with 0 for none, not as rows. Validating writes the copies and
 * passes the resulting record to AffecterListe before FormClose releases them.
 */
#include "web/ListeReponsesInternet.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ListesCochesInternet.h"

namespace tvl {

// Set by ChoisirListeReponses after construction, reset by LibererFicheListesReponses or the
// destructor. The form outlives its modal run, so a non-null pointer does not mean that the dialog
// is showing.
TFicheListeSelectionInternetListeReponse* FicheListeSelectionInternetListeReponse = nullptr;

namespace {

using vcl::TRect;

constexpr vcl::TColor kGrisListesReponses = 0x00E1E1E1; // RGB 225, 225, 225
constexpr uint32_t kFormatNomListesReponses = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatCentreListesReponses = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr int kLargeurGaucheListesReponses = 161, kHautBoutonsListesReponses = 31;
constexpr int kLargeurFlechesListesReponses = 29, kHautRadiosListesReponses = 48, kHautLabelListesReponses = 20;

// Null while the constructor runs, since the pointer is assigned afterwards, so the drawing
// callbacks test it before they ask for a row.
TFicheListeSelectionInternetListeReponse* FicheListesReponses() { return FicheListeSelectionInternetListeReponse; }

// Selection wins over the grey of a locked row: a selected locked row is navy with white text, an
// unselected one is grey with black text.
void FondListesReponses(vcl::TCanvas& c, const TRect& r, TListVyxDrawState etat, bool modifiable) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : modifiable ? vcl::clWhite : kGrisListesReponses;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.FillRect(r);
}

// The lambda keeps the raw pointer cle, not a copy of the text, so the key must outlive the
// column; the callers pass string literals. The translation is looked up at each drawing.
TDessinColonne TitreListesReponses(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        DessinerTexteCellule(c, r, 1, 1, TraduireCle(cle), kFormatCentreListesReponses);
    };
}

void DessinerCreationListesReponses(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    c.Brush.Color = vcl::clWhite;
    c.FillRect(r);
    // The canvas is shared with the cells drawn next, so its font is saved here and put back after
    // the bold navy text.
    const vcl::TFont avant = c.Font;
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatCentreListesReponses);
    c.Font.Assign(avant);
}

void DessinerListeListesReponses(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    // A row with no list behind it gives null: its background is painted as for an editable row,
    // without text.
    const LigneListeReponses* l = FicheListesReponses() ? FicheListesReponses()->ListeDeRangee(row) : nullptr;
    FondListesReponses(liste->Canvas(), r, etat, !l || l->Ligne.Modifiable);
    if (l) DessinerTexteCellule(liste->Canvas(), r, 2, 0, l->Ligne.Nom.Texte(), kFormatNomListesReponses);
}

void DessinerChoixListesReponses(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const LigneChoixReponse* c = FicheListesReponses() ? FicheListesReponses()->ChoixDeRangee(row) : nullptr;
    FondListesReponses(liste->Canvas(), r, etat, !c || c->Ligne.Modifiable);
    if (c) DessinerTexteCellule(liste->Canvas(), r, 2, 0, c->Ligne.Libelle.Texte(), kFormatNomListesReponses);
}

// The lists take their rows from the form; their engine asks nothing of a cursor.
void BrancherListeListesReponses(TVyxStringList* l) {
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    l->Editable = true;
}

// Title row, then the creation row when creating is allowed.
void OptionsListeListesReponses(TVyxStringList* l, bool edition) {
    l->SetVyxOptions(edition ? TVyxOptions(AvecCreation | AvecSuppression | AvecModification) : TVyxOptions(0));
    const int fixes = edition ? 2 : 1;
    // Raising the row count first keeps at least one row under the fixed ones: with edition and 2
    // rows, the count becomes 3 before 2 rows are fixed.
    if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
    l->SetFixedRows(fixes);
}

} // namespace

// Builds the controls, wires their events and lays them out, but loads no data: Listes and Choix
// stay empty until ChoisirListe runs.
TFicheListeSelectionInternetListeReponse::TFicheListeSelectionInternetListeReponse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeSelectionInternetListeReponse");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetBounds(0, 0, 470, 360);

    PanelGauche = vcl::Child<TVyxPanel>(this, "PanelGauche");
    PanelGauche->SetBevelOuter(TBevelCut::bvNone);
    ListeSelection = vcl::Child<TVyxStringList>(PanelGauche, "ListeSelection");
    BrancherListeListesReponses(ListeSelection);
    ListeSelection->AjouterColonne(
        "1", 100, TitreListesReponses("TvlConstListes"), DessinerCreationListesReponses, DessinerListeListesReponses,
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // SaisirListe handles the whole entry, storing included; the esCreation state tells it
            // whether the cell is the creation row or an existing list.
            continuer = false;
            SaisirListe(col, row, (liste->EtatSaisie & esCreation) != 0, touche);
        },
        "");
    // Creation is allowed here from the start; a list that is locked is refused row by row in the
    // two SurRequete callbacks.
    OptionsListeListesReponses(ListeSelection, true);
    ListeSelection->SurSelection = [this](vcl::TObject*) { ListeSelectionSurSelection(); };
    ListeSelection->SurRequeteModification = [this](vcl::TObject*, TListCoord c) { return ListeSelectionSurRequeteModification(c.Y); };
    ListeSelection->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) { return ListeSelectionSurRequeteSuppression(c.Y); };
    ListeSelection->SurSuppression = [this](vcl::TObject*) { ListeSelectionSurSuppression(); };
    ListeSelection->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const LigneListeReponses* l = ListeDeRangee(row);
        return l ? l->Ligne.Nom.Texte() : std::string();
    };

    PanelDroit = vcl::Child<TVyxPanel>(this, "PanelDroit");
    PanelDroit->SetBevelOuter(TBevelCut::bvNone);
    LabelListeReponse = vcl::Child<vcl::TLabel>(PanelDroit, "LabelListeReponse");
    ListeSelectionReponse = vcl::Child<TVyxStringList>(PanelDroit, "ListeSelectionReponse");
    BrancherListeListesReponses(ListeSelectionReponse);
    ListeSelectionReponse->AjouterColonne(
        "2", 100, TitreListesReponses("TvlConstReponses"), DessinerCreationListesReponses, DessinerChoixListesReponses,
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            SaisirChoix(col, row, (liste->EtatSaisie & esCreation) != 0, touche);
        },
        "");
    // Starts without editing because no list is selected yet; ActualiserChoix sets these options
    // again at each reload.
    OptionsListeListesReponses(ListeSelectionReponse, false);
    ListeSelectionReponse->SurSelection = [this](vcl::TObject*) { ListeSelectionReponseSurSelection(); };
    // Locking applies to the whole list here: the choices of a locked list can be neither renamed
    // nor deleted, and unlike on the left the refusal shows no message.
    ListeSelectionReponse->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        return ListeChoisieModifiable() && ChoixDeRangee(c.Y) != nullptr;
    };
    ListeSelectionReponse->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return ListeChoisieModifiable() && ChoixDeRangee(c.Y) != nullptr;
    };
    ListeSelectionReponse->SurSuppression = [this](vcl::TObject*) { ListeSelectionReponseSurSuppression(); };
    auto fleche = [this](const char* image, const char* nom) {
        auto* b = new TVyxSpeedButton(PanelDroit);
        b->SetName(nom);
        b->SetGlyph(vcl::LoadResource(image, vcl::TResourceType::Bitmap));
        b->SetNumGlyphs(2);
        b->Layout = TPlaceBouton::pbCentre;
        b->Show();
        return b;
    };
    BtnUp = fleche("FLECHEHAUTSELEC", "BtnUp");
    BtnDown = fleche("FLECHEBASSELEC", "BtnDown");
    BtnUp->OnClick = [this](vcl::TObject*) { BtnUpClick(); };
    BtnDown->OnClick = [this](vcl::TObject*) { BtnDownClick(); };
    RadioButtonChoixMultiple = vcl::Child<QRadioButton>(PanelDroit, "RadioButtonChoixMultiple").Get();
    RadioButtonChoixUnique = vcl::Child<QRadioButton>(PanelDroit, "RadioButtonChoixUnique").Get();
    for (QRadioButton* b : {RadioButtonChoixMultiple, RadioButtonChoixUnique}) {
        // with no list selected both are off
        b->setAutoExclusive(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // setChecked does not emit released, so ChoisirListe can set both buttons without calling
    // these handlers back.
    QObject::connect(RadioButtonChoixMultiple, &QRadioButton::released, [this] { RadioButtonChoixMultipleMouseUp(); });
    QObject::connect(RadioButtonChoixUnique, &QRadioButton::released, [this] { RadioButtonChoixUniqueMouseUp(); });

    PanelBouton = vcl::Child<TVyxPanel>(this, "PanelBouton");
    PanelBouton->SetBevelOuter(TBevelCut::bvNone);
    BtnValider = new TBoutonDialogue(PanelBouton, false);
    BtnValider->setObjectName("BtnValider");
    BtnAnnuler = new TBoutonDialogue(PanelBouton, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    ButtonDupliquer = vcl::Child<vcl::TButton>(PanelBouton, "ButtonDupliquer");
    // Without a focus policy of their own, these buttons leave the keyboard focus in the list when
    // clicked.
    for (vcl::TButton* b : {BtnValider, BtnAnnuler, ButtonDupliquer}) b->setFocusPolicy(Qt::NoFocus);
    BtnValider->OnClick = [this](vcl::TObject*) { BtnValiderClick(); };
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    ButtonDupliquer->OnClick = [this](vcl::TObject*) { ButtonDupliquerClick(); };

    LabelListeReponse->SetCaption(TraduireCle("TvlConstListeReponses"));
    RadioButtonChoixMultiple->setText(vcl::AnsiToQString(TraduireCle("TvlConstChoixMultiple")));
    RadioButtonChoixUnique->setText(vcl::AnsiToQString(TraduireCle("TvlConstChoixUnique")));
    ButtonDupliquer->SetCaption(TraduireCle("TvlConstDupliquer"));
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    OnShow = [this](vcl::TObject*) { ListeSelection->setFocus(); };
    PoliceFenetrePrincipaleListesInternet(ListeSelection);
    PoliceFenetrePrincipaleListesInternet(ListeSelectionReponse);
    // Both calls use the child controls, and Disposer sizes columns that must already have been
    // added, so they come last.
    Disposer();
    MisesAJourBouton();
}

TFicheListeSelectionInternetListeReponse::~TFicheListeSelectionInternetListeReponse() {
    // A form that is no longer the current one must not clear the pointer to its successor.
    if (FicheListeSelectionInternetListeReponse == this) FicheListeSelectionInternetListeReponse = nullptr;
}

void TFicheListeSelectionInternetListeReponse::resizeEvent(QResizeEvent* e) {
    vcl::TForm::resizeEvent(e);
    Disposer();
}

// Lays everything out from the client size: a left panel of fixed width, a right panel taking the
// rest and a strip of buttons at the bottom. The std::max calls keep sizes from turning negative
// or too small in a tiny window. For a client area of 470 by 360, haut is 329, droite is 309 and
// the right list measures 272 by 257.
void TFicheListeSelectionInternetListeReponse::Disposer() {
    const int w = ClientWidth(), h = ClientHeight();
    const int haut = std::max(0, h - kHautBoutonsListesReponses);
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    PanelGauche->SetBounds(0, 0, kLargeurGaucheListesReponses, haut);
    ListeSelection->SetBounds(4, 4, kLargeurGaucheListesReponses - 6, std::max(0, haut - 8));
    // Leaves room for the vertical scroll bar, so that the single column does not run under it.
    ListeSelection->EcrireLargeurColonneNommee("1", std::max(20, ListeSelection->Width() - barre - 6));
    const int droite = std::max(0, w - kLargeurGaucheListesReponses);
    PanelDroit->SetBounds(kLargeurGaucheListesReponses, 0, droite, haut);
    LabelListeReponse->SetBounds(4, 4, std::max(0, droite - 8), kHautLabelListesReponses - 4);
    const int largeurListe = std::max(40, droite - kLargeurFlechesListesReponses - 8);
    const int hautListe = std::max(40, haut - kHautLabelListesReponses - kHautRadiosListesReponses - 4);
    ListeSelectionReponse->SetBounds(4, kHautLabelListesReponses, largeurListe, hautListe);
    ListeSelectionReponse->EcrireLargeurColonneNommee("2", std::max(20, largeurListe - barre - 6));
    // 46 is the height of the two 22 pixel arrows with 2 pixels between them, which centres the
    // pair on the list: hautListe 257 gives yFleches 20 + 105 = 125 and puts BtnDown at 149.
    const int xFleches = 4 + largeurListe + 2, yFleches = kHautLabelListesReponses + (hautListe - 46) / 2;
    BtnUp->SetBounds(xFleches, yFleches, 25, 22);
    BtnDown->SetBounds(xFleches, yFleches + 24, 25, 22);
    const int yRadios = kHautLabelListesReponses + hautListe + 4;
    RadioButtonChoixUnique->setGeometry(8, yRadios, std::max(0, largeurListe - 8), 20);
    RadioButtonChoixMultiple->setGeometry(8, yRadios + 22, std::max(0, largeurListe - 8), 20);
    PanelBouton->SetBounds(0, haut, w, kHautBoutonsListesReponses);
    ButtonDupliquer->SetBounds(8, 3, 100, 25);
    BtnAnnuler->SetBounds(std::max(0, w - 108), 3, 100, 25);
    BtnValider->SetBounds(std::max(0, w - 216), 3, 100, 25);
}

// Turns a grid row into an index in Listes by taking off the fixed rows: with 2 of them, row 2 is
// Listes[0] and rows 0 and 1 give null. The pointer holds until the vector is reloaded or cleared,
// so callers copy what they need before a refresh.
const LigneListeReponses* TFicheListeSelectionInternetListeReponse::ListeDeRangee(int row) const {
    const int i = row - ListeSelection->FixedRows();
    if (i < 0 || size_t(i) >= Listes.size()) return nullptr;
    return &Listes[size_t(i)];
}

// The number of fixed rows varies here with the selected list, so row 2 is Choix[0] when the list
// can be edited and Choix[1] when it cannot.
const LigneChoixReponse* TFicheListeSelectionInternetListeReponse::ChoixDeRangee(int row) const {
    const int i = row - ListeSelectionReponse->FixedRows();
    if (i < 0 || size_t(i) >= Choix.size()) return nullptr;
    return &Choix[size_t(i)];
}

// Reads the working copy rather than the cached Listes, and also gives false when the list cannot
// be read.
bool TFicheListeSelectionInternetListeReponse::ListeChoisieModifiable() const {
    ListeReponsesTravail l;
    return ListesReponsesTravailLireListe(ListeChoisie, l) && l.Modifiable;
}

void TFicheListeSelectionInternetListeReponse::Refuser(const char* cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK, this);
}

// Reloads the left rows and finds the selection again by number, since a row's position may differ
// after an edit.
void TFicheListeSelectionInternetListeReponse::ActualiserListes() {
    Listes = ListesReponsesTravailListes();
    ListeSelection->ViderSelection();
    ListeReponsesTravail choisie;
    // A number whose list no longer exists falls back to 0, which the rest of ChoisirListe then
    // treats as no selection.
    if (ListeChoisie && !ListesReponsesTravailLireListe(ListeChoisie, choisie)) ListeChoisie = 0;
    for (size_t i = 0; i < Listes.size(); ++i)
        if (Listes[i].Numero == ListeChoisie) ListeSelection->SelectionnerLigne(int(i) + 1);
    ListeSelection->DefinirNombreLignes(int(Listes.size()), 2, 0);
    ListeSelection->Invalidate();
}

// Must follow ActualiserListes, which may have reset ListeChoisie to 0; Choix is then emptied.
void TFicheListeSelectionInternetListeReponse::ActualiserChoix() {
    Choix = ListeChoisie ? ListesReponsesTravailChoix(ListeChoisie) : std::vector<LigneChoixReponse>{};
    // Done at each reload, since an editable list has a creation row and a locked one does not.
    OptionsListeListesReponses(ListeSelectionReponse, ListeChoisieModifiable());
    ListeSelectionReponse->ViderSelection();
    bool trouve = false;
    for (size_t i = 0; i < Choix.size(); ++i)
        if (Choix[i].Numero == ChoixChoisi) {
            ListeSelectionReponse->SelectionnerLigne(int(i) + 1);
            trouve = true;
        }
    // A choice that was deleted or belongs to another list is forgotten here, so the arrows cannot
    // act on it.
    if (!trouve) ChoixChoisi = 0;
    ListeSelectionReponse->DefinirNombreLignes(int(Choix.size()), 2, 0);
    ListeSelectionReponse->Invalidate();
}

// The common route for changing or refreshing the selection: handlers call it with the current
// number after an edit to reload everything from the working copies. 0 selects no list, empties
// the right side and turns both radio buttons off.
void TFicheListeSelectionInternetListeReponse::ChoisirListe(uint32_t liste) {
    // Calling again with the same list keeps the choice, so a choice just moved or renamed stays
    // selected.
    if (liste != ListeChoisie) ChoixChoisi = 0;
    ListeChoisie = liste;
    ActualiserListes();
    ActualiserChoix();
    ListeReponsesTravail l;
    // Read after ActualiserListes, which may have changed ListeChoisie. When the read fails,
    // choisie is false and the fields of l are not looked at.
    const bool choisie = ListesReponsesTravailLireListe(ListeChoisie, l);
    RadioButtonChoixMultiple->setEnabled(choisie && l.Modifiable);
    RadioButtonChoixUnique->setEnabled(choisie && l.Modifiable);
    RadioButtonChoixMultiple->setChecked(choisie && l.Multiple);
    RadioButtonChoixUnique->setChecked(choisie && !l.Multiple);
    MisesAJourBouton();
}

void TFicheListeSelectionInternetListeReponse::ListeSelectionSurSelection() {
    const int r = ListeSelection->NombreLignesSelectionnees() ? ListeSelection->LigneSelectionnee(1) : 0;
    const LigneListeReponses* l = r > 0 ? ListeDeRangee(r - 1 + ListeSelection->FixedRows()) : nullptr;
    ChoisirListe(l ? l->Numero : 0);
}

// Selecting a choice changes neither list, so updating the buttons is enough and no rows are
// reloaded.
void TFicheListeSelectionInternetListeReponse::ListeSelectionReponseSurSelection() {
    const int r = ListeSelectionReponse->NombreLignesSelectionnees() ? ListeSelectionReponse->LigneSelectionnee(1) : 0;
    const LigneChoixReponse* c = r > 0 ? ChoixDeRangee(r - 1 + ListeSelectionReponse->FixedRows()) : nullptr;
    ChoixChoisi = c ? c->Numero : 0;
    MisesAJourBouton();
}

// A row with no list behind it is refused in silence, a locked list with a message.
bool TFicheListeSelectionInternetListeReponse::ListeSelectionSurRequeteModification(int row) {
    const LigneListeReponses* l = ListeDeRangee(row);
    if (!l) return false;
    if (!l->Ligne.Modifiable) {
        AfficherMessage(true, TraduireCle("EcnLstSelectionInternetListeReponseModificationRefusee"), "", gmInformation, mbOK, this);
        return false;
    }
    return true;
}

bool TFicheListeSelectionInternetListeReponse::ListeSelectionSurRequeteSuppression(int row) {
    const LigneListeReponses* l = ListeDeRangee(row);
    if (!l) return false;
    if (!l->Ligne.Modifiable) {
        AfficherMessage(true, TraduireCle("EcnLstSelectionInternetListeReponseSuppressionRefusee"), "", gmInformation, mbOK, this);
        return false;
    }
    return true;
}

void TFicheListeSelectionInternetListeReponse::ListeSelectionSurSuppression() {
    // The numbers are gathered first and deleted afterwards, so each line is looked up while the
    // selection and Listes are unchanged.
    std::vector<uint32_t> listes;
    for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
        if (const LigneListeReponses* l = ListeDeRangee(ListeSelection->LigneSelectionnee(i) - 1 + ListeSelection->FixedRows()))
            listes.push_back(l->Numero);
    for (uint32_t liste : listes) ListesReponsesTravailSupprimerListe(liste);
    // The selected list may be among those deleted, so the dialog goes back to no selection.
    ChoisirListe(0);
}

// The list itself stays selected when its choices go; if none is left, the reload disables
// BtnValider.
void TFicheListeSelectionInternetListeReponse::ListeSelectionReponseSurSuppression() {
    std::vector<uint32_t> choix;
    for (int i = 1; i <= ListeSelectionReponse->NombreLignesSelectionnees(); ++i)
        if (const LigneChoixReponse* c = ChoixDeRangee(ListeSelectionReponse->LigneSelectionnee(i) - 1 + ListeSelectionReponse->FixedRows()))
            choix.push_back(c->Numero);
    for (uint32_t c : choix) ListesReponsesTravailSupprimerChoix(c);
    ChoixChoisi = 0;
    ChoisirListe(ListeChoisie);
}

// Runs the cell entry for a new or renamed list, then stores the text. A cancelled entry or an
// empty text changes nothing, and a name already taken is reported once the rows have been
// reloaded.
void TFicheListeSelectionInternetListeReponse::SaisirListe(int col, int row, bool creation, TypeToucheDeValidation& touche) {
    const LigneListeReponses* l = creation ? nullptr : ListeDeRangee(row);
    if (!creation && (!l || !l->Ligne.Modifiable)) return;
    // Number and text are copied out before the entry, so nothing depends on l once Listes is
    // reloaded.
    const uint32_t liste = l ? l->Numero : 0;
    std::string texte = l ? l->Ligne.Nom.Texte() : std::string();
    // While this is set, MisesAJourBouton keeps both arrows disabled, so they cannot move a choice
    // under an open cell.
    EditionCellule = true;
    MisesAJourBouton();
    const bool saisi =
        SaisirDansCelluleListe(*ListeSelection, TTypeDonnee::tdChaine, col, row, kSaisieNomListeReponses, true, true, nullptr, touche, texte);
    EditionCellule = false;
    if (!saisi || texte.empty()) {
        MisesAJourBouton();
        return;
    }
    // A rename keeps its own number; a creation receives the new one through this variable.
    uint32_t nouvelle = liste;
    const EditionListesReponses r =
        creation ? ListesReponsesTravailCreerListe(texte, nouvelle) : ListesReponsesTravailRenommerListe(liste, texte);
    // Without success the former selection is kept, and the reload still brings the rows back in
    // line with the working copies.
    ChoisirListe(r == EditionListesReponses::Faite ? nouvelle : ListeChoisie);
    if (r == EditionListesReponses::NomPris)
        Refuser(creation ? "EcnLstSelectionInternetListeReponseCreationImpossible" : "EcnLstSelectionInternetListeReponseModificationImpossible");
}

// Follows the same steps as SaisirListe for the choices of ListeChoisie, and gives up at once when
// that list is locked.
void TFicheListeSelectionInternetListeReponse::SaisirChoix(int col, int row, bool creation, TypeToucheDeValidation& touche) {
    if (!ListeChoisieModifiable()) return;
    const LigneChoixReponse* c = creation ? nullptr : ChoixDeRangee(row);
    if (!creation && !c) return;
    const uint32_t choix = c ? c->Numero : 0;
    std::string texte = c ? c->Ligne.Libelle.Texte() : std::string();
    EditionCellule = true;
    MisesAJourBouton();
    const bool saisi = SaisirDansCelluleListe(*ListeSelectionReponse, TTypeDonnee::tdChaine, col, row, kSaisieChoixListeReponses, true,
                                              true, nullptr, touche, texte);
    EditionCellule = false;
    if (!saisi || texte.empty()) {
        MisesAJourBouton();
        return;
    }
    uint32_t nouveau = choix;
    const EditionListesReponses r =
        creation ? ListesReponsesTravailCreerChoix(ListeChoisie, texte, nouveau) : ListesReponsesTravailRenommerChoix(choix, texte);
    // Set before ChoisirListe, which keeps ChoixChoisi because the list is the same;
    // ActualiserChoix then finds the new choice and selects it.
    if (r == EditionListesReponses::Faite) ChoixChoisi = nouveau;
    ChoisirListe(ListeChoisie);
    if (r == EditionListesReponses::NomPris)
        Refuser(creation ? "EcnLstSelectionInternetListeReponseCreationImpossible" : "EcnLstSelectionInternetListeReponseModificationImpossible");
}

// With auto-exclusion off, a click alters just the button clicked. ChoisirListe then sets both
// from the stored value, so one goes on and the other off.
void TFicheListeSelectionInternetListeReponse::RadioButtonChoixMultipleMouseUp() {
    ListesReponsesTravailModifierMultiple(ListeChoisie, true);
    ChoisirListe(ListeChoisie);
}

void TFicheListeSelectionInternetListeReponse::RadioButtonChoixUniqueMouseUp() {
    ListesReponsesTravailModifierMultiple(ListeChoisie, false);
    ChoisirListe(ListeChoisie);
}

// The choice is tracked by number, so ActualiserChoix selects it at its new place and repeated
// clicks carry it further up.
void TFicheListeSelectionInternetListeReponse::BtnUpClick() {
    if (!BtnUp->Enabled()) return;
    ListesReponsesTravailMonterChoix(ChoixChoisi);
    ChoisirListe(ListeChoisie);
}

void TFicheListeSelectionInternetListeReponse::BtnDownClick() {
    if (!BtnDown->Enabled()) return;
    ListesReponsesTravailDescendreChoix(ChoixChoisi);
    ChoisirListe(ListeChoisie);
}

// The copy becomes the selected list; for a result other than Faite the selection stays as it was.
void TFicheListeSelectionInternetListeReponse::ButtonDupliquerClick() {
    uint32_t copie = 0;
    if (ListesReponsesTravailDupliquer(ListeChoisie, copie) == EditionListesReponses::Faite) ChoisirListe(copie);
}

// Writes the working copies, names the lists that were refused, then hands over the record of the
// selected list and closes with mrOk. A refusal does not keep the dialog open.
void TFicheListeSelectionInternetListeReponse::BtnValiderClick() {
    if (!BtnValider->isEnabled()) return;
    RefusValidationListesReponses refus;
    const uint32_t enumere = ListesReponsesTravailValider(ListeChoisie, refus);
    for (const std::string& nom : refus.UtiliseesAilleurs)
        AfficherMessage(true, FormaterTexte(TraduireCle("EcnLstSelectionInternetListeReponseUtiliseeAilleurs"), {nom}), "",
                        gmInformation, mbOK, this);
    for (const std::string& nom : refus.NomsPris)
        AfficherMessage(true, FormaterTexte(TraduireCle("EcnLstSelectionInternetListeReponseNomPrisEntreTemps"), {nom}), "",
                        gmInformation, mbOK, this);
    // Called while the dialog is still open, so before FormClose releases the working copies. The
    // callback must cope with a record of 0.
    if (AffecterListe) AffecterListe(enumere);
    SetModalResult(vcl::mrOk);
}

// Called by ChoisirListeReponses once ShowModal has returned. The cached rows go together with the
// working copies, and Fermeture runs last, for mrOk alone.
void TFicheListeSelectionInternetListeReponse::FormClose(int resultat) {
    ListesReponsesTravailLiberer();
    Listes.clear();
    Choix.clear();
    if (resultat == vcl::mrOk && Fermeture) Fermeture();
}

// Looks up the rank of the selected choice, Choix.size() meaning not found. With 3 editable
// choices and one selected, rank 0 allows only down, rank 1 both ways and rank 2 only up.
void TFicheListeSelectionInternetListeReponse::MisesAJourBouton() {
    const int choisis = ListeSelectionReponse->NombreLignesSelectionnees();
    size_t rang = Choix.size();
    for (size_t i = 0; i < Choix.size(); ++i)
        if (Choix[i].Numero == ChoixChoisi) rang = i;
    // The comparison of rang with the size comes before Choix[rang], so the not-found value never
    // indexes the vector.
    const bool monter = ChoixChoisi != 0 && !EditionCellule && rang < Choix.size() && Choix[rang].Ligne.Modifiable && rang > 0;
    const bool descendre =
        ChoixChoisi != 0 && !EditionCellule && rang < Choix.size() && Choix[rang].Ligne.Modifiable && choisis == 1 && rang + 1 < Choix.size();
    BtnUp->SetEnabled(monter);
    BtnDown->SetEnabled(descendre);
    MisesAJourBoutonValider();
    MisesAJourBoutonDupliquer();
}

// A locked list can be validated too, since choosing it does not change it; a list without choices
// cannot.
void TFicheListeSelectionInternetListeReponse::MisesAJourBoutonValider() {
    BtnValider->SetEnabled(ListeChoisie != 0 && !ListesReponsesTravailChoix(ListeChoisie).empty());
}

void TFicheListeSelectionInternetListeReponse::MisesAJourBoutonDupliquer() { ButtonDupliquer->SetEnabled(ListeChoisie != 0); }

namespace {

// The form is unregistered before the delete, while the pointer still designates a live object.
void LibererFicheListesReponses() {
    if (!FicheListeSelectionInternetListeReponse) return;
    DesinscrireFicheOuverte(FicheListeSelectionInternetListeReponse);
    delete FicheListeSelectionInternetListeReponse;
    FicheListeSelectionInternetListeReponse = nullptr;
}

} // namespace

// Returns mrOk for a validated dialog and mrCancel otherwise. The form kept from the previous call
// is destroyed first, so each run starts with a new one.
int ChoisirListeReponses(const std::string& titre, std::function<void()> fermeture, std::function<void()> preparation) {
    if (!preparation) return vcl::mrCancel;
    LibererFicheListesReponses();
    auto* f = new TFicheListeSelectionInternetListeReponse();
    FicheListeSelectionInternetListeReponse = f;
    f->SetCaption(titre);
    // Needs the global pointer already set, since the preparation reaches the form through it.
    preparation();
    f->Fermeture = std::move(fermeture);
    f->SetModalResult(vcl::mrNone);
    int resultat = f->ShowModal();
    QApplication::processEvents();
    // An application that is terminating counts as a cancel, so Fermeture is not called.
    if (vcl::Application().Terminated() || resultat != vcl::mrOk) resultat = vcl::mrCancel;
    // The modal loop and processEvents run other code, which may have freed the form, for example
    // through FinaliserListeReponsesInternet. f is therefore used only if it is still the current
    // form; otherwise just the working copies are released.
    if (FicheListeSelectionInternetListeReponse == f) {
        f->FormClose(resultat);
        // The form is left alive here; LibererFicheListesReponses unregisters and deletes it
        // later.
        InscrireFicheOuverte(f, &FicheListeSelectionInternetListeReponse);
    } else {
        ListesReponsesTravailLiberer();
    }
    return resultat;
}

// The working copies are built even when no form exists; with one, the item's list is remembered
// but not yet selected.
void ConstruireListesReponses() {
    TFicheListeSelectionInternetListeReponse* f = FicheListeSelectionInternetListeReponse;
    const uint32_t liste = ListesReponsesTravailConstruire(InformationDiverseCouranteNumero());
    if (!f) return;
    f->ListeDeLItem = liste;
    // Numbers taken from earlier copies must not carry over. ChoixChoisi is reset by hand because
    // ChoisirListe clears it only when the list changes, and ListeChoisie is already 0 by then.
    f->ListeChoisie = 0;
    f->ChoixChoisi = 0;
    f->ChoisirListe(0);
}

// Needs ConstruireListesReponses to have run, as that is what sets ListeDeLItem.
void ChoisirListeDeLItem() {
    if (TFicheListeSelectionInternetListeReponse* f = FicheListeSelectionInternetListeReponse) f->ChoisirListe(f->ListeDeLItem);
}

bool ChoisirListeReponsesInfoDiverse(const std::string& titre, const std::string&) {
    // the row's item, found by its ident: another station may have deleted it meanwhile
    if (ListeInfosDiversesLigneSelectionnee() && !ListeInfosDiversesPositionnerItem()) {
        AfficherMessage(true, TraduireCle("TvlFicheSupprimeeAutrePoste"), "", gmInformation, mbOK, nullptr);
        return false;
    }
    // The order inside the preparation counts: the copies are built, the item's list is selected
    // from them, and the callback is attached before the dialog is shown.
    const int resultat = ChoisirListeReponses(titre, {}, [] {
        ConstruireListesReponses();
        ChoisirListeDeLItem();
        FicheListeSelectionInternetListeReponse->AffecterListe = [](uint32_t enumere) {
            // With no record to assign, the item keeps the list it had.
            if (enumere == 0) return;
            // The item is located again because it may have been deleted while the dialog was
            // open.
            if (!ListesReponsesTravailPositionnerItem()) {
                AfficherMessage(true, TraduireCle("TvlFicheSupprimeeAutrePoste"), "", gmInformation, mbOK, nullptr);
                return;
            }
            InformationDiverseAffecterEnumere(enumere);
        };
    });
    // True says that the dialog was validated, even if the callback assigned nothing.
    return resultat == vcl::mrOk;
}

// The form goes first, so it is no longer there to read the working copies when they are released.
void FinaliserListeReponsesInternet() {
    LibererFicheListesReponses();
    ListesReponsesTravailLiberer();
}

} // namespace tvl
