/*
 * Opens a small modal picker over a one-column list and, for natures, sectors and zones, a modal
 * editor of the same list. The Choisir functions go through Ouvrir, which makes a new picker,
 * fills the rows, places it by its anchor and returns true only for a validated row. The caller
 * then reads the row, text or element from the shared state, which lasts until the next opening or
 * release. The "Modifier" panel closes the picker as cancelled, after which Ouvrir runs the editor
 * and reports no choice. Picker and editor share the row table and its parallel vector of texts,
 * so a refill by one changes what the other sees.
 */
#include "guidance/settings/EcnSecondeSelection.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheSecondeSelection* FicheSecondeSelection = nullptr;
TFicheSecondeEdition* FicheSecondeEdition = nullptr;
// Entry i belongs to grid row i after the fixed rows and to text i of textesSeconde; chosen row
// numbers count from 1, hence the "- 1" at each lookup. It stays empty for the guardians and the
// stream types.
std::vector<EntreeSecondeSelection> TableSecondeSelection;

namespace {

constexpr int kHauteurLigneSeconde = 16, kHauteurBoutonsSeconde = 32, kHauteurNouveauSeconde = 17,
              kLignesMinSeconde = 8, kLignesMaxSeconde = 12, kMargeSeconde = 4;
constexpr uint32_t kCouleurNouveauSeconde = 0x00F0C8A4;
constexpr uint32_t kGaucheSeconde = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// The row validated last, from 1, and its kind; 0 after a release or a cancelled opening.
int ligneChoisie = 0;
// Kept after the picker closes, because ElementSecondeSelectionChoisi needs the kind to know
// whether the row number or a table entry is the answer.
uint8_t genreChoisi = 0;

// The key of the window's title and the width of the single column for one kind.
struct GenreDecrit {
    uint8_t Genre;
    const char* Titre;
    int Largeur;
};
constexpr GenreDecrit kGenresSeconde[] = {
    {gssNature, "EcnSecondeSelectionNature", 150},
    {gssCycle, "EcnSecondeSelectionCycles", 100},
    {gssSecteur, "EcnSecondeSelectionSecteurs", 200},
    {gssZone, "EcnSecondeSelectionZones", 200},
    {gssResponsableAdministratif, "EcnSecondeSelectionResponsableAdm", 220},
    {gssResponsableEleve, "EcnSecondeSelectionResponsableEleve", 250},
    {gssGenreFiliere, "EcnSelectionGenreFiliere", 200},
};

// Null for a kind outside the table; Preparer then keeps the constructor's title and takes a width
// of 200.
const GenreDecrit* DecrireGenre(uint8_t genre) {
    for (const GenreDecrit& g : kGenresSeconde)
        if (g.Genre == genre)
            return &g;
    return nullptr;
}

// The rows of the guardians and of the stream types are not entries of the rows' table.
bool SansEntrees(uint8_t genre) {
    return genre == gssResponsableEleve || genre == gssGenreFiliere;
}

// Whatever is neither nature nor sector becomes a zone, so only those three kinds may be passed
// here.
ReferenceRangee RangeeDuGenre(uint8_t genre) {
    return genre == gssNature    ? ReferenceRangee::Nature
           : genre == gssSecteur ? ReferenceRangee::Secteur
                                 : ReferenceRangee::Zone;
}

// The texts of the rows, read with them.
std::vector<std::string> textesSeconde;
// The pupil whose guardians are listed. It is set only while ChoisirResponsableEleve runs, since
// Ouvrir and Preparer have no parameter for it, and is 0 otherwise.
uint32_t eleveSeconde = 0;

// The usable area of the main form's screen, else of the primary screen, else a fixed 1024 by 768,
// so that the centring always has a rectangle to work with.
QRect EcranSeconde() {
    QScreen* s = vcl::Application().MainForm ? vcl::Application().MainForm->screen() : nullptr;
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void LibererFicheSeconde() {
    if (!FicheSecondeSelection)
        return;
    DesinscrireFicheOuverte(FicheSecondeSelection);
    delete FicheSecondeSelection;
    FicheSecondeSelection = nullptr;
}

void LibererFicheEdition() {
    if (!FicheSecondeEdition)
        return;
    DesinscrireFicheOuverte(FicheSecondeEdition);
    delete FicheSecondeEdition;
    FicheSecondeEdition = nullptr;
}

// Beeps and shows the translated message; the caller decides whether to ask again.
void RefuserSeconde(const std::string& cle) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
}

// The anchor of an opening in screen coordinates, by the rule of its kind, from the control's
// rectangle on the screen.
QRect AncreSeconde(const QRect& r, uint8_t genre) {
    // A null rectangle stays null: its left and top are 0, which Afficher takes as "no anchor" and
    // centres the window.
    if (r.isNull())
        return {};
    switch (genre) {
    case gssCycle:
        return r.adjusted(0, 0, 0, -50);
    case gssSecteur:
        // Afficher uses only left, top and right of the anchor. A control at x 100, y 300, 80 wide
        // has right() 179, so the point is 380, 300; with no width, right() + 1 is again 380 and
        // the picker opens there, 12 pixels higher at y 288.
        return {QPoint(r.right() + 1 + 200, r.top()), QSize(0, std::max(0, r.height() - 50))};
    case gssZone:
        return {r.topLeft() + QPoint(20, 20), QSize(0, std::max(0, r.height() - 50))};
    default:
        return r;
    }
}

// Without a widget the rectangle is null, which leads to a centred picker.
QRect RectangleEcran(QWidget* ancre) {
    return ancre ? QRect(ancre->mapToGlobal(QPoint(0, 0)), ancre->size()) : QRect();
}

// The edition routine of the "Modifier" panel for the kind.
std::function<void()> RoutineDuGenre(uint8_t genre) {
    switch (genre) {
    case gssNature:
        return [] { EditerNatures(); };
    case gssSecteur:
        return [] { EditerSecteursDActivite(); };
    case gssZone:
        return [] { EditerZones(); };
    default:
        return {};
    }
}

// Makes, fills and shows a picker, and leaves it alive afterwards for the next opening to free.
// False covers a cancelled picker and also a detour through the editor.
bool Ouvrir(uint8_t genre, const QRect& ancre) {
    // Cleared before anything else, so a caller that reads the choice after a failed opening gets
    // 0 and not the row of an earlier one.
    ligneChoisie = 0;
    genreChoisi = genre;
    LibererFicheSeconde();
    FicheSecondeSelection = new TFicheSecondeSelection();
    TFicheSecondeSelection* f = FicheSecondeSelection;
    // The panel needs both a kind that has an editor and the right to edit the references.
    const bool panneau =
        (genre == gssNature || genre == gssSecteur || genre == gssZone) && EditionReferencesOffertes();
    f->Preparer(genre, RoutineDuGenre(genre), panneau);
    // The guardians and the stream types put nothing in the row table, so its size would give 0
    // rows for them; their count comes from the texts, or is the fixed three.
    const int lignes = genre == gssResponsableEleve ? int(textesSeconde.size())
                       : genre == gssGenreFiliere   ? 3
                                                    : int(NombreLignesSecondeSelection());
    const int resultat = f->Afficher(AncreSeconde(ancre, genre), lignes, true, false);
    // "Modifier" hid the picker: the user chooses again once the list is edited
    if (FicheSecondeSelection == f && f->EditionDemandee && f->RoutineNouveau) {
        // The request is cleared before the editor starts, and the editor starts only now, once
        // the picker's modal loop has ended. Comparing the pointer first avoids reading a form
        // freed during that loop.
        f->EditionDemandee = false;
        f->RoutineNouveau();
        return false;
    }
    return resultat == vcl::mrOk && ligneChoisie > 0;
}

} // namespace

// Refused in teacher mode whatever the administration allows.
bool EditionReferencesOffertes() {
    return !ModeEnseignant() && AdministrationEcrans.AutoriseModifListesOrientation();
}

uint32_t NombreLignesSecondeSelection() {
    return uint32_t(TableSecondeSelection.size());
}

// Replaces all rows by those of the kind. The pupil matters for the guardians only. An unknown
// kind leaves both vectors empty.
void RemplirTableSecondeSelection(uint8_t genre, uint32_t eleve) {
    TableSecondeSelection.clear();
    textesSeconde.clear();
    auto ajouter = [](uint32_t element, const std::string& texte) {
        // The size is read before the entry is added, so the second field is the position from 0:
        // the third row gets 2. Pushing the text in the same step keeps both vectors aligned.
        TableSecondeSelection.push_back({element, int32_t(TableSecondeSelection.size()), true});
        textesSeconde.push_back(texte);
    };
    switch (genre) {
    case gssNature:
    case gssSecteur:
    case gssZone:
        for (const ElementListeOrientation& e : ReferencesRangees(RangeeDuGenre(genre)))
            ajouter(e.Numero, e.Libelle);
        break;
    case gssCycle:
        // The element is the cycle itself, from 0 to 2, so the first row's element is 0.
        for (uint8_t cycle = 0; cycle < 3; ++cycle) {
            std::string texte;
            OrientationLibelleCycle(cycle, texte);
            ajouter(cycle, texte);
        }
        break;
    case gssResponsableAdministratif:
        for (const ElementListeOrientation& e : AgentsPourChoix())
            ajouter(e.Numero, e.Libelle);
        break;
    case gssResponsableEleve:
        // The "Autre" entry takes row 1, so the guardians start at row 2 and a caller must
        // subtract 2 from the chosen row to index the guardians' list.
        textesSeconde.push_back(TraduireCle("EcnSecondeSelectionAutre"));
        for (const std::string& nom : ResponsablesPourChoix(eleve))
            textesSeconde.push_back(nom);
        break;
    case gssGenreFiliere:
        for (const char* cle : {"TvlFiliereCollege", "TvlFiliereLycee", "TvlFiliereLyceeProfessionnel"})
            textesSeconde.push_back(TraduireCle(cle));
        break;
    default:
        break;
    }
    // The picker draws from its own copy of the texts; a refill made while it exists has to reach
    // that copy too.
    if (FicheSecondeSelection)
        FicheSecondeSelection->Textes = textesSeconde;
}

// The texts are left in place, but with the row back to 0 TexteSecondeSelectionChoisi no longer
// gives any of them.
void LibererTableSecondeSelection() {
    TableSecondeSelection.clear();
    ligneChoisie = 0;
}

int LigneSecondeSelectionChoisie() {
    return ligneChoisie;
}

// The upper bound is tested because the texts may have been refilled with fewer rows since the
// choice was made. No choice gives an empty string.
std::string TexteSecondeSelectionChoisi() {
    return ligneChoisie > 0 && size_t(ligneChoisie) <= textesSeconde.size()
               ? textesSeconde[size_t(ligneChoisie - 1)]
               : std::string();
}

// For the guardians and the stream types this is the row number, so the second stream type gives
// 2; for the others it is the element of the entry. A 0 can mean no choice or the first cycle, so
// the result of the opening or the row number must be used to tell them apart.
uint32_t ElementSecondeSelectionChoisi() {
    if (ligneChoisie <= 0)
        return 0;
    if (SansEntrees(genreChoisi))
        return uint32_t(ligneChoisie);
    return size_t(ligneChoisie) <= TableSecondeSelection.size()
               ? TableSecondeSelection[size_t(ligneChoisie - 1)].Element
               : 0;
}

TFicheSecondeSelection::TFicheSecondeSelection(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSecondeSelection");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The position is left to the move done in the OnShow of Afficher.
    Position = vcl::TPosition::poDesigned;
    Font().SetName("Arial");
    Font().SetHeight(-11);
    SetCaption(TraduireCle("EcnSecondeSelectionTitre"));

    PanelCheckBox = vcl::Child<TVyxPanel>(this, "PanelCheckBox");
    PanelCheckBox->SetBevelOuter(TBevelCut::bvNone);
    // no kind of these lists shows the extract box, the classes or groups choice, nor "all teachers"
    PanelCheckBox->setVisible(false);
    PanelNouveau = vcl::Child<TVyxPanel>(this, "PanelNouveau");
    PanelNouveau->SetCaption(TraduireCle("TvlConstModifier"));
    PanelNouveau->SetColor(kCouleurNouveauSeconde);
    PanelNouveau->SetCursor(vcl::crHandPoint);
    // Only notes the request and closes the picker; Ouvrir starts the editor later, so the two
    // modal windows do not nest. A click that comes when a result is already set is ignored.
    PanelNouveau->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
        if (b != vcl::TMouseButton::mbLeft || !NouveauMontre || !RoutineNouveau ||
            ModalResult() != vcl::mrNone)
            return;
        EditionDemandee = true;
        SetModalResult(vcl::mrCancel);
    };

    ListeSecondeSelection = vcl::Child<TVyxStringList>(this, "ListeSecondeSelection");
    ListeSecondeSelection->SetColor(vcl::clWhite);
    ListeSecondeSelection->SetFixedRows(0);
    ListeSecondeSelection->SetFixedCols(0);
    ListeSecondeSelection->SetScrollBars(TScrollStyle::ssVertical);
    ListeSecondeSelection->SetOptions(
        static_cast<TListOptions>(goFixedHorzLine | goHorzLine | goThumbTracking));
    ListeSecondeSelection->SetDefaultRowHeight(kHauteurLigneSeconde);
    ListeSecondeSelection->SetVyxOptions(AvecModification);
    // The rows are held in memory, so these four handlers have no position to move, save or
    // restore.
    ListeSecondeSelection->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeSecondeSelection->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    ListeSecondeSelection->SurSauverPointeurs = [](vcl::TObject*) {};
    ListeSecondeSelection->SurRestaurerPointeurs = [](vcl::TObject*) {};
    ListeSecondeSelection->SurSelection = [this](vcl::TObject*) { SurSelection(); };
    // Enter or a click on a row validates when the row may be
    ListeSecondeSelection->SurRequeteModification = [this](vcl::TObject*, TListCoord) {
        // An enabled button stands for a row that may be chosen, as decided by SurSelection; a
        // result already set must not be replaced.
        if (BoutonValider->isEnabled() && ModalResult() == vcl::mrNone) {
            ligneChoisie = ListeSecondeSelection->NombreLignesSelectionnees()
                               ? ListeSecondeSelection->LigneSelectionnee(1)
                               : 0;
            if (ligneChoisie > 0)
                SetModalResult(vcl::mrOk);
        }
        // Refused in every case: the request serves to validate the row, not to edit its text.
        return false;
    };
    // a click on a row chooses it and validates
    ListeSecondeSelection->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x,
                                              int y) {
        TVyxStringList* l = ListeSecondeSelection;
        if (b != vcl::TMouseButton::mbLeft || ModalResult() != vcl::mrNone)
            return;
        TInfosDessin i;
        l->CalculerInfosDessin(i);
        // The point is turned into a cell, and a click outside the rows is dropped.
        const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
        if (c.X < 0 || c.Y < l->FixedRows() || c.Y >= l->RowCount())
            return;
        // Grid rows count from 0 and selected rows from 1: with no fixed rows, grid row 2 is
        // selected row 3. The picker validates only if the row under the mouse is the selected
        // one.
        if (l->EstLigneSelectionnee(c.Y - l->FixedRows() + 1))
            BoutonValider->OnClick(BoutonValider);
    };

    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BoutonAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BoutonAnnuler->setObjectName("BoutonAnnuler");
    BoutonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BoutonValider = new TBoutonDialogue(PanelBoutons, false);
    BoutonValider->setObjectName("BoutonValider");
    BoutonValider->SetCaption(TraduireCle("TvlConstValider"));
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Also called directly by the mouse handler and by the column's edit routine, which do not
    // pass through the button's own disabled state; hence the test here. An empty selection closes
    // the picker as cancelled.
    BoutonValider->OnClick = [this](vcl::TObject*) {
        if (!BoutonValider->isEnabled() || ModalResult() != vcl::mrNone)
            return;
        ligneChoisie = ListeSecondeSelection->NombreLignesSelectionnees()
                           ? ListeSecondeSelection->LigneSelectionnee(1)
                           : 0;
        SetModalResult(ligneChoisie > 0 ? vcl::mrOk : vcl::mrCancel);
    };
}

TFicheSecondeSelection::~TFicheSecondeSelection() {
    // The column's routines capture this form, so they are removed while its members still exist.
    ListeSecondeSelection->SupprimerColonnes();
    if (FicheSecondeSelection == this)
        FicheSecondeSelection = nullptr;
}

// Loads the rows of the kind and rebuilds the single column. It must run before Afficher, which
// sizes the window from this column and needs Genre.
void TFicheSecondeSelection::Preparer(uint8_t genre, std::function<void()> routineNouveau,
                                      bool nouveauMontre) {
    Genre = genre;
    RoutineNouveau = std::move(routineNouveau);
    NouveauMontre = nouveauMontre;
    // Removed first so that preparing the same form again does not add a second column.
    ListeSecondeSelection->SupprimerColonnes();
    // gssAucun loads nothing and takes the texts as they stand.
    if (genre != gssAucun)
        PatienterPendantProcedure(TraduireCle("EcnSecondeSelectionEnCours"),
                                  [genre] { RemplirTableSecondeSelection(genre, eleveSeconde); });
    // Needed besides the copy made by the fill, which reaches only the form held in the global
    // pointer and does not take place for gssAucun.
    Textes = textesSeconde;
    PanelNouveau->setVisible(NouveauMontre);
    const GenreDecrit* g = DecrireGenre(genre);
    if (g)
        SetCaption(TraduireCle(g->Titre));
    ListeSecondeSelection->AjouterColonne(
        "1", g ? g->Largeur : 200, nullptr, nullptr,
        [this](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.FillRect(r);
            // A row above the first data row becomes a huge unsigned value, so the single test
            // below rejects both ends and leaves the cell blank.
            const size_t i = size_t(row - l->FixedRows());
            if (i < Textes.size())
                DessinerTexteCellule(c, r, 2, 0, Textes[i], kGaucheSeconde);
        },
        [this](TVyxCustomList*, int, int, TypeToucheDeValidation&, bool& continuer) {
            // Ends the list's own entry at once; what follows is the same validation as a click on
            // the button.
            continuer = false;
            BoutonValider->OnClick(BoutonValider);
        },
        "");
    ListeSecondeSelection->ViderSelection();
    ListeSecondeSelection->DefinirNombreLignes(int(Textes.size()), 1, 0);
}

// Sizes the window to its rows and lays out the three bands from top to bottom: the "Modifier"
// panel, the list, the buttons. With hauteur false the present client height is kept and the list
// takes what remains.
void TFicheSecondeSelection::CalculTailleFenetre(bool hauteur) {
    const int ligne = kHauteurLigneSeconde + ListeSecondeSelection->ListLineWidth();
    const int nombre = ListeSecondeSelection->RowCount() - ListeSecondeSelection->FixedRows();
    // Three rows still get the height of 8, and 20 rows get that of 12.
    const int visibles = std::clamp(nombre, kLignesMinSeconde, kLignesMaxSeconde);
    const int nouveau = NouveauMontre ? kHauteurNouveauSeconde : 0;
    if (hauteur)
        SetClientHeight(nouveau + visibles * ligne + kMargeSeconde + kHauteurBoutonsSeconde);
    // Read back after the height is set, so the list fits the height the window really has.
    const int hauteurListe = std::max(0, ClientHeight() - nouveau - kHauteurBoutonsSeconde);
    int largeur = ListeSecondeSelection->CalculerLargeurTotale() +
                  ListeSecondeSelection->LireNombreColonnes() + kMargeSeconde;
    // Room for the scroll bar is added only when the rows overflow. With a line width of 1 a row
    // takes 17: 12 rows need 204 in a list of 208 less the margin of 4, and fit; 13 need 221 and
    // do not.
    if (nombre * ligne > hauteurListe - kMargeSeconde)
        largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SetClientWidth(largeur);
    PanelNouveau->SetBounds(0, 0, largeur, nouveau);
    ListeSecondeSelection->SetBounds(0, nouveau, largeur, hauteurListe);
    PanelBoutons->SetBounds(0, nouveau + hauteurListe, largeur, kHauteurBoutonsSeconde);
    // "Annuler" the smaller half
    const int moitie = largeur / 2;
    // For a width of 205 the half is 102: "Annuler" is 98 wide and "Valider" 99.
    BoutonAnnuler->SetBounds(2, 4, moitie - 4, 25);
    BoutonValider->SetBounds(moitie + 2, 4, largeur - moitie - 4, 25);
}

// Decides whether "Valider" is enabled. A selected row is enough for the kinds without entries;
// for the others the entry must exist and be marked as one that may be validated.
void TFicheSecondeSelection::SurSelection() {
    const int ligne =
        ListeSecondeSelection->NombreLignesSelectionnees() ? ListeSecondeSelection->LigneSelectionnee(1) : 0;
    bool permis = ligne > 0;
    if (permis && !SansEntrees(Genre) && Genre != gssAucun)
        permis = size_t(ligne) <= TableSecondeSelection.size() &&
                 TableSecondeSelection[size_t(ligne - 1)].Validable;
    BoutonValider->setEnabled(permis);
    if (permis)
        BoutonValider->setDefault(true);
}

// Runs the prepared picker modally. It returns 1 for a validated row, 2 for a cancelled picker and
// 0 when there was nothing to show; Ouvrir compares this with mrOk, which is 1 in the VCL.
int TFicheSecondeSelection::Afficher(const QRect& ancre, int lignes, bool garderSelection,
                                     bool permettreVide) {
    // Only a picker without a kind refuses to open on an empty list; the other kinds open with no
    // row, and "Valider" stays disabled.
    if (lignes == 0 && !permettreVide && Genre == gssAucun) {
        AfficherMessage(true, TraduireCle("EcnSecondeSelectionPasDElement"), "", gmInformation, mbOK);
        hide();
        return 0;
    }
    if (garderSelection) {
        ListeSecondeSelection->DefinirNombreLignes(lignes, 1, 0);
        // Preparer has emptied the selection, so a picker opened through Ouvrir starts on its
        // first row and can be validated at once.
        if (lignes > 0 && ListeSecondeSelection->NombreLignesSelectionnees() == 0)
            ListeSecondeSelection->SelectionnerLigne(1);
        ListeSecondeSelection->MontrerSelection();
    } else {
        ListeSecondeSelection->ViderSelection();
        ListeSecondeSelection->DefinirNombreLignes(lignes, 1, 0);
    }
    CalculTailleFenetre(true);
    // Placed on showing, when the frame's real size can be read. The anchor is captured by value
    // because the caller's rectangle may be a temporary.
    OnShow = [this, ancre](vcl::TObject*) {
        const QRect ecran = EcranSeconde();
        const QSize cadre = frameGeometry().size();
        // Starts 12 pixels above the anchor's top, or centred if there is none. On a screen 768
        // high, an anchor at 500 and a frame of 300 give 488 + 300 = 788, too low, so y becomes
        // 234, the centred value.
        int y = ancre.top() > 0 ? ancre.top() - 12 : ecran.top() + (ecran.height() - cadre.height()) / 2;
        if (y + cadre.height() > ecran.bottom() + 1)
            y = ecran.top() + (ecran.height() - cadre.height()) / 2;
        int x = ecran.left() + (ecran.width() - cadre.width()) / 2;
        // Tries the right of the anchor, then its left, and stays centred if neither fits. The "+
        // 1" is there because QRect::right() is the last pixel inside the rectangle.
        if (ancre.left() != 0) {
            if (ancre.right() + 1 + cadre.width() <= ecran.right() + 1)
                x = ancre.right() + 1;
            else if (ancre.left() - cadre.width() > 0)
                x = ancre.left() - cadre.width();
        }
        move(x, y);
    };
    // The mouse and validation handlers do nothing once a result is set, so an old one must be
    // cleared before the loop starts.
    SetModalResult(vcl::mrNone);
    int resultat = ShowModal();
    QApplication::processEvents();
    // When the application is ending, the result of the loop is not taken as a choice.
    if (vcl::Application().Terminated())
        resultat = vcl::mrCancel;
    // A handler may already have noted a row; it counts only with an accepted result.
    if (resultat != vcl::mrOk)
        ligneChoisie = 0;
    // The form is kept and registered, not deleted: Ouvrir still has to read EditionDemandee from
    // it.
    if (FicheSecondeSelection == this)
        InscrireFicheOuverte(this, &FicheSecondeSelection);
    return resultat == vcl::mrOk ? 1 : 2;
}

// Handles activation, loss of focus and showing. A loss of focus counts only after a first
// activation, so the events around the opening do not cancel the picker.
bool TFicheSecondeSelection::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isVisible())
        actif_ = true;
    // a picker that loses the focus without a result is cancelled
    if (e->type() == QEvent::WindowDeactivate && actif_ && isVisible()) {
        actif_ = false;
        if (ModalResult() == vcl::mrNone)
            SetModalResult(vcl::mrCancel);
    }
    if (e->type() == QEvent::Show) {
        // The base class handles the showing first; focus and button state are set on the shown
        // form afterwards.
        const bool r = vcl::TForm::event(e);
        ListeSecondeSelection->Invalidate();
        ListeSecondeSelection->SetFocus();
        const bool validable =
            (Genre >= gssNature && Genre <= gssZone) || (Genre >= 10 && Genre <= gssGenreFiliere);
        BoutonValider->setEnabled(validable);
        // Has the last word on the button, since it sets the state again from the selected row.
        SurSelection();
        return r;
    }
    return vcl::TForm::event(e);
}

// As for the other Choisir functions, true means that a row was validated and can now be read with
// the SecondeSelection accessors. After an edition through "Modifier" the result is false and the
// caller has to open the picker again.
bool ChoisirNatureOrientation(QWidget* ancre) {
    return Ouvrir(gssNature, RectangleEcran(ancre));
}
bool ChoisirCycleOrientation(QWidget* ancre) {
    return Ouvrir(gssCycle, RectangleEcran(ancre));
}
bool ChoisirSecteurDActivite(QWidget* ancre) {
    return Ouvrir(gssSecteur, RectangleEcran(ancre));
}
bool ChoisirZone(QWidget* ancre) {
    return Ouvrir(gssZone, RectangleEcran(ancre));
}
bool ChoisirResponsableAdministratif(QWidget* ancre) {
    return Ouvrir(gssResponsableAdministratif, RectangleEcran(ancre));
}
bool ChoisirGenreFiliere(QWidget* ancre) {
    return Ouvrir(gssGenreFiliere, RectangleEcran(ancre));
}
// For a caller that has a rectangle in screen coordinates and no widget to give.
bool ChoisirGenreFiliereSous(const QRect& ancre) {
    return Ouvrir(gssGenreFiliere, ancre);
}

// The pupil must be set before Ouvrir, which loads the guardians while preparing the picker, and
// is cleared afterwards so that no later opening uses it.
bool ChoisirResponsableEleve(QWidget* ancre, uint32_t eleve) {
    eleveSeconde = eleve;
    const bool ok = Ouvrir(gssResponsableEleve, RectangleEcran(ancre));
    eleveSeconde = 0;
    return ok;
}

// ---------------------------------------------------------------- the one-column editor

namespace {

// The title key, the column's width and the longest label accepted for one editable kind.
struct EditionDecrite {
    uint8_t Genre;
    const char* Titre;
    int Largeur;
    int Longueur;
};
constexpr EditionDecrite kEditions[] = {
    {gssSecteur, "EcnSecondeEditionSecteurs", 171, 30},
    {gssZone, "EcnSecondeEditionZones", 171, 20},
    {gssNature, "EcnSecondeEditionNatures", 122, 20},
};

// Null for a kind that has no editor, which makes Editer give up before it touches the picker.
const EditionDecrite* DecrireEdition(uint8_t genre) {
    for (const EditionDecrite& e : kEditions)
        if (e.Genre == genre)
            return &e;
    return nullptr;
}

// The element shown on a grid row, or 0 when no entry stands there. With one fixed row, grid row 1
// is entry 0, while row 0 gives -1 and thus 0.
uint32_t ElementDeLigneEdition(TVyxCustomList* l, int row) {
    const int i = row - l->FixedRows();
    return i >= 0 && size_t(i) < TableSecondeSelection.size() ? TableSecondeSelection[size_t(i)].Element : 0;
}

// Finds the text through the element's position, which relies on both vectors having the same
// order. An unknown element gives an empty string.
std::string LibelleElementEdition(uint32_t element) {
    for (size_t i = 0; i < TableSecondeSelection.size(); ++i)
        if (TableSecondeSelection[i].Element == element && i < textesSeconde.size())
            return textesSeconde[i];
    return {};
}

// Shows the editor of the kind modally. True means that the editor was shown, not that something
// was changed.
bool Editer(uint8_t genre) {
    const EditionDecrite* d = DecrireEdition(genre);
    if (!d)
        return false;
    // The corner is read before the picker is hidden, and the editor is moved there on showing;
    // without a picker it is centred on the main form.
    const QPoint coin = FicheSecondeSelection ? FicheSecondeSelection->frameGeometry().topLeft() : QPoint();
    if (FicheSecondeSelection)
        FicheSecondeSelection->hide();
    // the picker's rows are the editor's
    RemplirTableSecondeSelection(genre);
    LibererFicheEdition();
    FicheSecondeEdition = new TFicheSecondeEdition();
    TFicheSecondeEdition* f = FicheSecondeEdition;
    f->SetCaption(TraduireCle(d->Titre));
    f->Preparer(genre);
    if (FicheSecondeSelection)
        f->OnShow = [f, coin](vcl::TObject*) { f->move(coin); };
    f->ShowModal();
    // Like the picker, the editor outlives its modal loop and is freed by the next edition or by
    // the finalisation.
    if (FicheSecondeEdition == f)
        InscrireFicheOuverte(f, &FicheSecondeEdition);
    return true;
}

} // namespace

// Installs a test that answers "no entry open" and keeps the one it replaces; the destructor puts
// that one back. The object must live as long as the modal editor, so it is declared as a local
// before the call to Editer.
GardeSaisieNeutre::GardeSaisieNeutre() : avant_(DefinirTestSaisieEnCours([] { return false; })) {}
GardeSaisieNeutre::~GardeSaisieNeutre() {
    DefinirTestSaisieEnCours(avant_);
}

bool EditerSecteursDActivite() {
    // the editor's entries are its own, whatever entry the caller has open
    GardeSaisieNeutre garde;
    return Editer(gssSecteur);
}
bool EditerZones() {
    GardeSaisieNeutre garde;
    return Editer(gssZone);
}
bool EditerNatures() {
    return Editer(gssNature);
}

TFicheSecondeEdition::TFicheSecondeEdition(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSecondeEdition");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Position = vcl::TPosition::poMainFormCenter;
    Font().SetName("Arial");
    Font().SetHeight(-11);
    ListeEdition = vcl::Child<TVyxSortedStringList>(this, "ListeEdition");
    // Fills the four members passed by reference, so it has to come before the handlers are
    // attached to the two buttons.
    CreerFlechesEdition(this, PanelBoutonsUpDown, PanelUpDown, BtnUp, BtnDown);
    BtnUp->OnClick = [this](vcl::TObject*) { Deplacer(-1); };
    BtnDown->OnClick = [this](vcl::TObject*) { Deplacer(1); };
    PanelQuitter = vcl::Child<TVyxPanel>(this, "PanelQuitter");
    PanelQuitter->SetBevelOuter(TBevelCut::bvNone);
    BtnQuitter = new TVyxSpeedButton(PanelQuitter);
    BtnQuitter->SetName("BtnQuitter");
    BtnQuitter->SetCaption(TraduireCle("EcnSecondeEditionQuitter"));
    BtnQuitter->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
}

TFicheSecondeEdition::~TFicheSecondeEdition() {
    ListeEdition->SupprimerColonnes();
    if (FicheSecondeEdition == this)
        FicheSecondeEdition = nullptr;
}

// Sets up the list's routines for the kind, loads the rows, then computes the layout from them.
// The routines read Genre when they run, whereas the longest label is captured by value.
void TFicheSecondeEdition::Preparer(uint8_t genre) {
    Genre = genre;
    const EditionDecrite* d = DecrireEdition(genre);
    const int longueur = d ? d->Longueur : 20;
    ListeEdition->SupprimerColonnes();
    ListeEdition->SurSelection = [](vcl::TObject*) {};
    ListeEdition->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        // Supplies the whole label for the row, which the column may be too narrow to show.
        return LibelleElementEdition(ElementDeLigneEdition(ListeEdition->Liste, row));
    };
    ListeEdition->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        // Rows without an entry, such as the creation row, cannot be deleted.
        return ElementDeLigneEdition(ListeEdition->Liste, c.Y) != 0;
    };
    ListeEdition->SurSuppression = [this](vcl::TObject*) {
        const int ligne = ListeEdition->NombreLignesSelectionnees() ? ListeEdition->LigneSelectionnee(1) : 0;
        if (ligne <= 0 || size_t(ligne) > TableSecondeSelection.size())
            return;
        const uint32_t element = TableSecondeSelection[size_t(ligne - 1)].Element;
        const ReferenceRangee rangee = RangeeDuGenre(Genre);
        // A reference still in use is kept and the user is told. Otherwise the database is marked
        // as modified only if the deletion succeeded.
        if (ReferenceRangeeUtilisee(rangee, element)) {
            AfficherMessage(true, TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr"), "", gmSimple,
                            mbOK);
        } else if (SupprimerReferenceRangee(rangee, element)) {
            FichierBaseDonnees.MarquerBaseModifiee();
        }
        // The selection is emptied before the reload, as its row number may then belong to another
        // entry or to none.
        ListeEdition->ViderSelection();
        Actualiser();
    };
    const auto creation = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        vcl::TCanvas& c = liste->Canvas();
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetSize(GrandesPolices ? 8 : 7);
        DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kGaucheSeconde);
    };
    const auto cellule = [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
        vcl::TCanvas& c = liste->Canvas();
        const bool choisie = etat & gdSelected;
        c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
        c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
        c.FillRect(r);
        DessinerTexteCellule(c, r, 2, 0, LibelleElementEdition(ElementDeLigneEdition(liste, row)),
                             kGaucheSeconde);
    };
    ListeEdition->AjouterColonne(
        "0", d ? d->Largeur : 150, nullptr, creation, cellule,
        [this, longueur](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                         bool& continuer) {
            continuer = false;
            // In creation the row has no element yet, so the text starts empty and the element
            // stays 0; outside creation an element of 0 means that there is nothing to rename.
            const bool enCreation = liste->EtatSaisie & esCreation;
            const uint32_t element = enCreation ? 0 : ElementDeLigneEdition(liste, row);
            if (!enCreation && element == 0)
                return;
            const ReferenceRangee rangee = RangeeDuGenre(Genre);
            std::string texte = enCreation ? std::string() : LibelleElementEdition(element);
            const std::string avant = texte;
            // Asks again until the label is accepted, abandoned, empty or unchanged. After a
            // refusal the typed text is still in texte, so the user corrects it and does not start
            // over.
            for (;;) {
                if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, longueur, !enCreation,
                                            false, TesterToucheEntree, touche, texte))
                    break;
                // Cuts to the kind's limit, counted in bytes of the string: 30 for sectors, 20 for
                // zones and natures.
                texte = texte.substr(0, size_t(longueur));
                // an empty label creates nothing and leaves a label as it was
                if (texte.empty() || (!enCreation && texte == avant))
                    break;
                const bool ok = enCreation ? CreerReferenceRangee(rangee, texte)
                                           : RenommerReferenceRangee(rangee, element, texte);
                if (ok) {
                    FichierBaseDonnees.MarquerBaseModifiee();
                    break;
                }
                RefuserSeconde("EcnLstSelectionLibelleDejaDansListe");
            }
            // Reloads even after an abandoned entry, so the list shows what is stored and not what
            // was typed.
            Actualiser();
        },
        "");
    TVyxStringList* l = ListeEdition->Liste;
    l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    // At least two rows are needed before one is fixed, so that an ordinary row remains below it.
    if (l->RowCount() <= 1)
        l->SetRowCount(2);
    l->SetFixedRows(1);
    Actualiser();

    // 8 to 12 rows, as wide as the column
    const int ligne = l->DefaultRowHeight() + l->ListLineWidth();
    const int visibles = std::clamp(int(TableSecondeSelection.size()), kLignesMinSeconde, kLignesMaxSeconde);
    int largeur = 3 + ListeEdition->CalculerLargeurTotale() + ListeEdition->LireNombreColonnes();
    if (int(TableSecondeSelection.size()) > visibles)
        largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // One row more than the entries counted, for the creation row: 5 entries give 8 visible rows
    // and a height of 9.
    const int hauteurListe = (visibles + 1) * ligne + 12 + ListeEdition->Entete()->height();
    constexpr int kLargeurUpDown = 29, kHauteurQuitter = 30;
    SetClientWidth(largeur + kLargeurUpDown + 4);
    SetClientHeight(hauteurListe + kHauteurQuitter);
    ListeEdition->SetBounds(0, 0, largeur + 4, hauteurListe);
    PanelBoutonsUpDown->SetBounds(largeur + 4, 0, kLargeurUpDown, hauteurListe);
    // The 46 pixels are the two arrows of CreerFlechesEdition, the lower one starting at 24 and 22
    // high; the panel is centred beside the list, at 77 for a list of 200.
    PanelUpDown->SetBounds(0, (hauteurListe - 46) / 2, kLargeurUpDown, 46);
    PanelQuitter->SetBounds(0, hauteurListe, largeur + kLargeurUpDown + 4, kHauteurQuitter);
    BtnQuitter->SetBounds(4, 3, largeur - 4, 24);
}

// Reloads the table from the stored references, then fits the number of rows to it. To be called
// after each change, since row numbers and elements are matched through that table.
void TFicheSecondeEdition::Actualiser() {
    RemplirTableSecondeSelection(Genre);
    ListeEdition->DefinirNombreLignes(int(TableSecondeSelection.size()), 2, 0);
    ListeEdition->Invalidate();
}

// Moves the selected entry by one place, up for -1 and down for 1, by exchanging its rank with its
// neighbour's. From row 3, -1 exchanges with row 2; from row 1 the neighbour would be 0 and
// nothing happens.
void TFicheSecondeEdition::Deplacer(int sens) {
    if (ListeEdition->NombreLignesSelectionnees() != 1)
        return;
    const int ligne = ListeEdition->LigneSelectionnee(1);
    const int autre = ligne + sens;
    if (ligne < 1 || autre < 1 || size_t(autre) > TableSecondeSelection.size() ||
        size_t(ligne) > TableSecondeSelection.size())
        return;
    // Noted before the reload, which replaces the table the element is read from.
    const uint32_t element = TableSecondeSelection[size_t(ligne - 1)].Element;
    EchangerRangsReferences(RangeeDuGenre(Genre), element, TableSecondeSelection[size_t(autre - 1)].Element);
    Actualiser();
    ListeEdition->ViderSelection();
    // The entry is found again by its element, not by an assumed row, and stays selected so that
    // repeated clicks keep moving the same one.
    for (size_t i = 0; i < TableSecondeSelection.size(); ++i)
        if (TableSecondeSelection[i].Element == element)
            ListeEdition->SelectionnerLigne(int(i) + 1);
    ListeEdition->MontrerSelection();
    ListeEdition->Invalidate();
}

// Cancels an editor that loses the focus, using an activity flag owned by the form. The loss is
// ignored while a list edition routine runs or a modal widget is active, since a message or a
// nested entry also takes the focus.
void AnnulerEditeurDesactive(vcl::TForm& fiche, QEvent* e, bool& actif) {
    if (e->type() == QEvent::WindowActivate && fiche.isVisible())
        actif = true;
    if (e->type() == QEvent::WindowDeactivate && actif && fiche.isVisible() && RoutinesEditionListesEnCours == 0 &&
        !QApplication::activeModalWidget()) {
        // Cleared so that one loss of focus acts once, until the window is activated again. A
        // result already set is respected.
        actif = false;
        if (fiche.ModalResult() == vcl::mrNone)
            fiche.SetModalResult(vcl::mrCancel);
    }
}

bool TFicheSecondeEdition::event(QEvent* e) {
    // Runs before the base class and does not consume the event, which then follows its usual
    // course.
    AnnulerEditeurDesactive(*this, e, actif_);
    return vcl::TForm::event(e);
}

// Creates the panel beside the list, an inner panel and the two arrow buttons, and returns them
// through the references. Sizes of the panels and click handlers are left to the caller.
void CreerFlechesEdition(QWidget* fiche, TVyxPanel*& panneau, TVyxPanel*& upDown, TVyxSpeedButton*& haut,
                         TVyxSpeedButton*& bas) {
    panneau = vcl::Child<TVyxPanel>(fiche, "PanelBoutonsUpDown");
    panneau->SetBevelOuter(TBevelCut::bvNone);
    upDown = vcl::Child<TVyxPanel>(panneau, "PanelUpDown");
    upDown->SetBevelOuter(TBevelCut::bvNone);
    auto fleche = [upDown](const char* image, const char* nom, int y) {
        auto* b = new TVyxSpeedButton(upDown);
        b->SetName(nom);
        b->SetGlyph(vcl::LoadResource(image, vcl::TResourceType::Bitmap));
        // The bitmap holds two images side by side, one for each state of the button.
        b->SetNumGlyphs(2);
        b->Layout = TPlaceBouton::pbCentre;
        b->SetBounds(2, y, 25, 22);
        b->Show();
        return b;
    };
    haut = fleche("FLECHEHAUTSELEC", "BtnUp", 0);
    bas = fleche("FLECHEBASSELEC", "BtnDown", 24);
}

void InitialiserSecondeSelection() {}

// The forms go first because their drawing and selection routines read the table, which is emptied
// last.
void FinaliserSecondeSelection() {
    LibererFicheEdition();
    LibererFicheSeconde();
    LibererTableSecondeSelection();
}

} // namespace tvl
