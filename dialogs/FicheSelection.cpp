/*
 * Runs a pick-list window whose content depends on a kind number, genre. Fill functions registered
 * per kind write rows into the shared work table TableSelection, and the grid numbers its lines by
 * position in that table's display index. A use goes through Preparer, which rebuilds and fills
 * the table, then Executer, which pumps messages until ModalResult is set. The option boxes store
 * their state in OptionsSelection and refill through ActualiserSelection. Moving in the table
 * changes the row that LigneSel() exposes, so methods save record numbers and go back to them.
 */
#include "dialogs/FicheSelection.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/GenresSelection.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Null until CreerTableSelection has run; the counting and positioning functions test for this and
// return 0 or false.
TTableStockage* TableSelection = nullptr;
std::array<OptionSelection, kNombreGenresSelection> OptionsSelection;
// Raised before each refill. If it is still true afterwards, EstSelectionVide reports kinds 5, 8,
// 10, 12, 13 and 14 as empty.
bool AucunElementAjoute = true;
// While true, FormShow leaves the validate button as it finds it, and cancelling also calls
// MarquerElementSansCorrespondant.
bool ModeCorrespondanceVyx = false;
TFicheSelection* FicheSelection = nullptr;

namespace {

std::array<GenreSelection, kNombreGenresSelection> gGenres;
// Tells a registered kind from a blank slot, since gGenres has an entry for each number either
// way.
std::array<bool, kNombreGenresSelection> gInscrits{};

// The arguments of a Preparer call, kept so that the window can be lent to another use and set up
// again afterwards. There is a single slot, so a second save overwrites the first.
struct PreparationMemorisee {
    uint8_t genre = 0;
    std::function<void()> nouveau;
    bool avecAucun = false, panelNouveau = false;
} gMemoire;

constexpr int kHauteurLigneFicheSelection = 17;
constexpr int kHauteurOption = 17;
constexpr int kHauteurBoutons = 32;

// Le français sans tenir compte de la casse, comme les noms des tables.
int32_t ComparerTexteSelection(const void* a, const void* b, uint32_t taille) { return ComparerChaineCourte(a, b, taille); }

// Qt gives the modifiers as of the last input event it handled, not a direct reading of the
// keyboard.
bool CtrlTenue() { return QGuiApplication::keyboardModifiers() & Qt::ControlModifier; }

bool GenreDans(uint8_t g, std::initializer_list<int> genres) {
    return std::find(genres.begin(), genres.end(), int(g)) != genres.end();
}

// Un service principal partag� en sous-services ne se choisit pas.
bool ServiceDivise(uint32_t service) {
    TTableStockage* t = UniteServices().Table();
    if (!t) return false;
    TPositionSauvee garde(t);
    // The order counts: ServiceCourant() is read only after the move to the record has succeeded,
    // and sub-services are counted only for a principal service.
    return StockageAllerAuRecord(t, service) && ServiceCourant().Principal && ServiceCompterSousServices(false, 0) > 0;
}

} // namespace

// ---- Les genres ---------------------------------------------------------------------------------

void InscrireGenreSelection(uint8_t genre, GenreSelection g) {
    // A number out of range is ignored, so registration cannot write past the arrays. Registering
    // a kind twice replaces its former functions.
    if (genre >= kNombreGenresSelection) return;
    gGenres[genre] = std::move(g);
    gInscrits[genre] = true;
}
void DesinscrireGenreSelection(uint8_t genre) {
    if (genre >= kNombreGenresSelection) return;
    gGenres[genre] = {};
    gInscrits[genre] = false;
}
// Null means that the number is out of range or that the kind is not registered. The pointer aims
// into gGenres, so what it shows changes if the kind is registered again.
const GenreSelection* GenreSelectionInscrit(uint8_t genre) {
    return genre < kNombreGenresSelection && gInscrits[genre] ? &gGenres[genre] : nullptr;
}

// Puts each entry back to its defaults, then sets per kind which boxes are shown (the fields
// ending in Visible) and which start ticked. Kind 8, for example, gets the Extrait box shown and
// ticked, while kind 5 gets it shown and leaves the tick at its default. Choices the user had made
// are lost.
void InitialiserOptionsSelection() {
    OptionsSelection = {};
    auto& o = OptionsSelection;
    o[5].ExtraitVisible = true;
    o[8].ExtraitVisible = o[8].Extrait = true;
    o[9].ExtraitVisible = o[9].Extrait = true;
    o[9].TousProfsVisible = true;
    o[10].TousProfsVisible = true;
    o[12].ExtraitVisible = o[12].Extrait = true;
    o[13].ExtraitVisible = o[13].Extrait = true;
    o[14].SansPPVisible = true;
    o[15].ExtraitVisible = true;
    o[15].RadiosVisibles = true;
    o[41].ExtraitVisible = true;
    // Three boxes are shown for this kind, so DisposerOptions makes the panel 17 * 3 = 51 pixels
    // high.
    o[56].ExtraitVisible = o[56].TousProfsVisible = o[56].ToutesMatieresVisible = true;
    o[57].ExtraitVisible = o[57].Extrait = true;
}

// ---- La table de travail ------------------------------------------------------------------------

void CreerTableSelection() {
    // Releasing the former table first lets Preparer and each refill call this repeatedly and
    // start from an empty table.
    LibererTableSelection();
    StockageCreerTable(TableSelection, 0, sizeof(LigneSelection), 4);
    // The key parts below are described by the address and size of fields in this row buffer, so a
    // change to the fields of LigneSelection must be carried over here.
    auto& l = LigneSel();
    // Display index: shown rows first, thanks to the inverse comparison on Affichee, then Ordre,
    // the two texts and the element number. CompterLignesAffichees and
    // ReconstruireSelectionDepuisCoches stop at the first hidden row, so they depend on Affichee
    // being the first key part.
    StockageDefinirIndex(TableSelection, kIndexSelectionAffichage, 5, true);
    StockageDefinirPartieCle(TableSelection, 1, 1, &l.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableSelection, 1, 2, &l.Ordre, 4, ComparerEntier);
    StockageDefinirPartieCle(TableSelection, 1, 3, &l.Texte1, sizeof l.Texte1, ComparerTexteSelection);
    StockageDefinirPartieCle(TableSelection, 1, 4, &l.Texte2, sizeof l.Texte2, ComparerTexteSelection);
    StockageDefinirPartieCle(TableSelection, 1, 5, &l.Element, 4, ComparerCardinal);
    StockageDefinirIndex(TableSelection, kIndexSelectionElement, 1, false);
    StockageDefinirPartieCle(TableSelection, 2, 1, &l.Element, 4, ComparerCardinal);
    // Ordre alone, whether or not a row is shown. BasculerLignesRattachees walks this index to
    // find the rows that follow a heading; in the display index the hidden ones would be far from
    // it, at the end.
    StockageDefinirIndex(TableSelection, kIndexSelectionOrdre, 1, false);
    StockageDefinirPartieCle(TableSelection, 3, 1, &l.Ordre, 4, ComparerEntier);
    StockageDefinirIndex(TableSelection, kIndexSelectionCochee, 1, false);
    StockageDefinirPartieCle(TableSelection, 4, 1, &l.Cochee, 1, ComparerOctet);
}

void LibererTableSelection() {
    StockageLibererTable(TableSelection);
    TableSelection = nullptr;
}

// Copies the row into the shared buffer and adds it to the table. Returns false when there is no
// table or when StockageAjouterRecord fails.
bool AjouterLigneSelection(const NouvelleLigne& n) {
    if (!TableSelection) return false;
    auto& l = LigneSel();
    // Clears what the last row read left in the buffer, so that no old value slips into the new
    // row.
    l = {};
    l.Selectionnable = n.Selectionnable;
    l.Rattachee = n.Rattachee;
    l.Affichee = n.Affichee;
    l.Cochee = n.Cochee;
    l.Cochable = n.Cochable;
    l.Entete = n.Entete;
    l.ClasseDuGroupe = n.ClasseDuGroupe;
    l.GenreLigne = n.Genre;
    l.Element = n.Element;
    l.Ordre = n.Ordre;
    l.Texte1.Affecter(n.Texte1);
    l.Texte2.Affecter(n.Texte2);
    l.NombreLignesTexte = n.NombreLignesTexte;
    return StockageAjouterRecord(TableSelection);
}

// Walks the display index up to the first hidden row. With 5 shown rows and 3 hidden ones, the
// walk stops at p = 6 and returns 5; with none hidden it returns the record total. The current
// record is moved.
int CompterLignesAffichees() {
    if (!TableSelection) return 0;
    const int total = static_cast<int>(StockageNombreRecords(TableSelection));
    int p = 0;
    for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage)) {
        ++p;
        if (!LigneSel().Affichee) return p - 1;
    }
    return total;
}

// Counts over the whole table, hidden rows included. The walk leaves the current record elsewhere,
// so a caller that still needs its row must go back to it, as ListeSelectionSurSelection does for
// kind 10.
int CompterLignesCochees() {
    if (!TableSelection) return 0;
    int n = 0;
    for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage))
        if (LigneSel().Cochee) ++n;
    return n;
}

// Positions start at 1, like the grid's data lines. Zero and negative values are refused before
// the cast to unsigned, where -1 would become a huge position. On success LigneSel() is the row
// asked for.
bool AllerALigneSelection(int position) {
    return TableSelection && position > 0 &&
           StockageAllerALaPosition(TableSelection, kIndexSelectionAffichage, static_cast<uint32_t>(position));
}

// Returns the display position of an element, or 0 if it is not in the table. A hidden row has a
// position too, after the shown ones.
int PositionElementSelection(uint32_t element) {
    if (!TableSelection) return 0;
    // The search key is passed through the row buffer, which overwrites the element number of the
    // row held there.
    LigneSel().Element = element;
    // The element is compared again after the search, so that landing on another key counts as not
    // found.
    if (!StockageChercherCle(TableSelection, kIndexSelectionElement) || LigneSel().Element != element) return 0;
    return static_cast<int>(StockagePositionCourante(TableSelection, kIndexSelectionAffichage));
}

namespace {

void RemplirTableSelection(uint8_t genre) {
    CreerTableSelection();
    // No fill function is called for kind 0: the table stays empty and the caller gives Executer
    // its own line count.
    if (genre == 0) return;
    if (const auto* g = GenreSelectionInscrit(genre); g && g->Remplir) g->Remplir();
}

// La table d'une des unités n'a que son premier élément vide.
bool SeulElementVide(TUniteTable& u) { return u.Table() && u.Compter() == 1; }

// Decides, once Executer has been given zero lines, whether the "no element" message replaces the
// window. Kinds without a case here are not treated as empty, so they open with a blank list.
bool EstSelectionVide(uint8_t genre, const TVyxSortedStringList* liste) {
    switch (genre) {
        // La grille garde toujours une ligne : sans ligne fixe, n'avoir aucune ligne de données, c'est
        // n'avoir aucune ligne.
        case 0: return liste->Liste->FixedRows() == 0;
        case 5: return AucunElementAjoute || SeulElementVide(UniteMatieres());
        case 8: case 10: return AucunElementAjoute || SeulElementVide(UniteProfesseurs());
        case 12: return AucunElementAjoute || SeulElementVide(UniteGroupes());
        case 13: case 14: return AucunElementAjoute || SeulElementVide(UniteClasses());
        default: return false;
    }
}

} // namespace

// ---- La fenêtre ---------------------------------------------------------------------------------

namespace {

// Draws a head above a pair of shoulders on a transparent ground. The disc takes rows 0 to 6 and
// the rounded rectangle rows 7 to 12, which fills the 13 pixels without overlap.
QImage ImagePP() {
    QImage img(13, 13, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(QRect(3, 0, 7, 7));
    p.drawRoundedRect(QRect(1, 7, 11, 6), 2, 2);
    return img;
}

} // namespace

// Builds the controls once for the life of the window. Captions, option boxes, line count and
// button states that depend on the kind are set again by Preparer.
TFicheSelection::TFicheSelection(QWidget* owner) : vcl::TForm(owner) {
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    SetStayOnTop(true);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetStyle(vcl::fsBold);
    SetCaption(TraduireCle("EcnSelectionSelectionner"));
    // Only a starting size: Executer calls Dimensionner before each showing.
    SetBounds(0, 0, 182, 373);

    PanelBoutons = new TVyxPanel(this);
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    BoutonAnnuler = new TBoutonDialogue(PanelBoutons, true);
    BoutonValider = new TBoutonDialogue(PanelBoutons, false);
    BoutonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BoutonValider->SetCaption(TraduireCle("TvlConstValider"));
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { BoutonAnnulerClick(); };
    BoutonValider->OnClick = [this](vcl::TObject*) { BoutonValiderClick(); };

    PanelCheckBox = new TVyxPanel(this);
    PanelCheckBox->SetBevelOuter(TBevelCut::bvNone);
    PanelCheckBox->SetColor(vcl::clGray);
    CheckBoxExtrait = new vcl::TCheckBox(PanelCheckBox);
    RBClasses = new QRadioButton(PanelCheckBox);
    RBGroupes = new QRadioButton(PanelCheckBox);
    RBClasses->setChecked(true);
    RBClasses->setText(QString::fromLatin1(TraduireCle("TvlConstClasses").c_str()));
    RBGroupes->setText(QString::fromLatin1(TraduireCle("TvlConstGroupes").c_str()));
    CheckBoxTousLesProfs = new vcl::TCheckBox(PanelCheckBox);
    CheckBoxTousLesProfs->SetCaption(TraduireCle("EcnSelectionTousLesProfs"));
    CheckBoxToutesLesMatieres = new vcl::TCheckBox(PanelCheckBox);
    // \xE8 is è in Latin-1, the encoding in which the radio button captions are read above. The r
    // that follows is not a hexadecimal digit, so the escape ends there.
    CheckBoxToutesLesMatieres->SetCaption("Toutes les mati\xE8res");
    CheckBoxClassesSansPP = new vcl::TCheckBox(PanelCheckBox);
    CheckBoxClassesSansPP->SetCaption("Classes sans professeurs principaux");
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxExtrait), static_cast<QWidget*>(RBClasses),
                       static_cast<QWidget*>(RBGroupes), static_cast<QWidget*>(CheckBoxTousLesProfs),
                       static_cast<QWidget*>(CheckBoxToutesLesMatieres), static_cast<QWidget*>(CheckBoxClassesSansPP)})
        w->setStyleSheet("color: white; font-weight: bold;");
    // Les cases suivent le relâché de la souris, comme les autres contrôles de la fenêtre.
    QObject::connect(CheckBoxExtrait, &QCheckBox::clicked, [this] { CheckBoxExtraitMouseUp(); });
    // Qt emits clicked for a user's click and not for setChecked, so ticking a box from code does
    // not start a refill by itself.
    QObject::connect(CheckBoxTousLesProfs, &QCheckBox::clicked, [this] { CheckBoxTousLesProfsMouseUp(); });
    QObject::connect(CheckBoxToutesLesMatieres, &QCheckBox::clicked, [this] { CheckBoxToutesLesMatieresMouseUp(); });
    QObject::connect(CheckBoxClassesSansPP, &QCheckBox::clicked, [this] { CheckBoxClassesSansPPMouseUp(); });
    QObject::connect(RBClasses, &QRadioButton::clicked, [this] { RBClicked(false); });
    QObject::connect(RBGroupes, &QRadioButton::clicked, [this] { RBClicked(true); });

    PanelNouveau = new TVyxPanel(this);
    PanelNouveau->SetBevelInner(TBevelCut::bvRaised);
    PanelNouveau->SetColor(15780004);
    PanelNouveau->SetCaption(TraduireCle("TvlConstNouveau"));
    PanelNouveau->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { PanelNouveauMouseUp(); };

    ListeSelection = new TVyxSortedStringList(this);
    auto* l = ListeSelection->Liste;
    l->SetColCount(2);
    l->SetDefaultColWidth(74);
    l->SetDefaultRowHeight(kHauteurLigneFicheSelection);
    l->SetVyxOptions(AvecModification);
    // With no fixed row, position 1 is grid row 0. The methods add FixedRows() all the same, so
    // they still hold if a caller gives the grid a fixed row after Preparer.
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goHorzLine | goVertLine | goRangeSelect | goThumbTracking);
    ListeSelection->SurSelection = [this](vcl::TObject*) { ListeSelectionSurSelection(); };
    ListeSelection->SurRequeteModification = [this](vcl::TObject*, TListCoord) { return ListeSelectionSurRequeteModification(); };
    ListeSelection->SurParseur = [this](vcl::TObject*, const std::string& t) { return ListeSelectionSurParseur(t); };
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState s, int x, int y) {
        ListeSelectionMouseDown(s, x, y);
    };

    ImageCoche = DessinerImageCoche(QColor(0, 128, 0), 13);
    ImageCocheFixe = DessinerImageCoche(QColor(128, 128, 128), 13);
    ImageProfPrincipal = ImagePP();
    DisposerOptions();
}

TFicheSelection::~TFicheSelection() {
    // Whoever deletes the window, the global goes back to null and FicheSelectionUnique can build
    // a new one.
    if (FicheSelection == this) FicheSelection = nullptr;
}

// What the title bar and borders add to the client height. Dimensionner reasons on the whole
// window but resize() takes the client size, so it adds this value and later takes it off.
int TFicheSelection::HauteurCadres() const { return frameGeometry().height() - geometry().height(); }
int TFicheSelection::LargeurCadres() const { return frameGeometry().width() - geometry().width(); }

void TFicheSelection::DefinirValider(bool actif) { BoutonValider->setEnabled(actif); }

bool TFicheSelection::event(QEvent* e) {
    // Une désactivation tardive d'un emploi précédent ne doit pas fermer celui-ci : seule une fenêtre
    // active depuis qu'elle est montrée perd l'activation.
    if (e->type() == QEvent::WindowActivate && isVisible()) actif_ = true;
    // desactivationDetachee_ is raised while RemplirSousAttente shows its waiting window; without
    // that test, the waiting window would take the activation and cancel the choice in progress.
    if (e->type() == QEvent::WindowDeactivate && actif_ && !desactivationDetachee_) FormDeactivate();
    if (e->type() == QEvent::Show) {
        // The base class handles the event first, so the boxes, focus and button state set by
        // FormShow have the last word.
        const bool r = vcl::TForm::event(e);
        FormShow();
        return r;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape acts as the cancel button only while that button is visible. Kinds 21 and 22 hide
        // it, and the key then goes on to the base class.
        if (k->key() == Qt::Key_Escape && BoutonAnnuler->isVisible()) {
            BoutonAnnulerClick();
            return true;
        }
    }
    return vcl::TForm::event(e);
}

// Refills the table for genre_ behind a waiting message. genre_ must already hold the new kind,
// since the lambda reads it when it runs.
void TFicheSelection::RemplirSousAttente() {
    desactivationDetachee_ = true;
    PatienterPendantProcedure(TraduireCle("EcnSelectionEnCours"), [this] { RemplirTableSelection(genre_); });
    // Les changements d'activation de la fenêtre d'attente arrivent plus tard : ils ne doivent pas fermer
    // la fenêtre de sélection.
    actif_ = false;
    desactivationDetachee_ = false;
}

// Sets the window up for one use without showing it; Executer must follow. A kind number out of
// range falls back to 0, which keeps the indexing of OptionsSelection within bounds.
void TFicheSelection::Preparer(uint8_t genre, std::function<void()> nouveau, bool avecAucun, bool afficherNouveau) {
    // Needed here for kind 0, which skips the refill below and would otherwise keep the rows of
    // the previous use.
    CreerTableSelection();
    AucunElementAjoute = true;
    genre_ = genre < kNombreGenresSelection ? genre : 0;
    avecAucun_ = avecAucun;
    panelNouveau_ = afficherNouveau;
    nouveau_ = std::move(nouveau);
    const auto* g = GenreSelectionInscrit(genre_);
    recherche_ = g ? g->Rechercher : nullptr;

    // The same boxes serve for different filters, so their captions follow the kind. A case that
    // skips a caption belongs to a kind that does not show that box: 5, 13 and 57 show only
    // CheckBoxExtrait, and 14 shows neither of the two captioned in the default case.
    switch (genre_) {
        case 5: case 13: CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionUniquementExtraites")); break;
        case 9:
            CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionUniquementExtraits"));
            CheckBoxTousLesProfs->SetCaption(TraduireCle("EcnSelectionServiceCoEnseignement"));
            break;
        case 14: break;
        case 41:
            CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionUniquementEtablissement"));
            CheckBoxTousLesProfs->SetCaption(TraduireCle("EcnSelectionTousLesProfs"));
            break;
        case 56:
            CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionToutesLesClasses"));
            CheckBoxTousLesProfs->SetCaption(TraduireCle("EcnSelectionToutesLesJours"));
            CheckBoxToutesLesMatieres->SetCaption(TraduireCle("EcnSelectionToutesLesMatieres"));
            break;
        case 57: CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionUniquementMatieresTavelin")); break;
        default:
            CheckBoxExtrait->SetCaption(TraduireCle("EcnSelectionUniquementExtraits"));
            CheckBoxTousLesProfs->SetCaption(TraduireCle("EcnSelectionTousLesProfs"));
    }
    if (genre_ != 0) RemplirSousAttente();
    DisposerOptions();

    auto* l = ListeSelection->Liste;
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    // Cleared before the new count is set, so that no selected line number outlives the rows it
    // pointed to.
    ListeSelection->ViderSelection();
    ListeSelection->DefinirNombreLignes(CompterLignesAffichees(), 1, 0);

    // Kinds 21 and 22 are left through a single close button, enabled from the start; FormShow has
    // them in its exception list so that it stays enabled.
    if (genre_ == 21 || genre_ == 22) {
        BoutonAnnuler->setVisible(false);
        BoutonValider->setEnabled(true);
        BoutonValider->SetCaption(TraduireCle("TvlConstFermer"));
    } else {
        BoutonAnnuler->setVisible(true);
        // For kinds 16 and 18 the button reads "close" but still gives mrCancel.
        BoutonAnnuler->SetCaption(TraduireCle(genre_ == 16 || genre_ == 18 ? "TvlConstFermer" : "TvlConstAnnuler"));
        BoutonValider->setEnabled(false);
        BoutonValider->SetCaption(TraduireCle("TvlConstValider"));
    }
}

// Shows the window and returns once a result is set by a button, an accepted edit request, a loss
// of activation or the end of the application. Returns 0 without opening when the list is declared
// empty, otherwise the modal result. lignes is the number of lines to show, which the caller works
// out.
int TFicheSelection::Executer(int lignes, bool sansMessageVide, bool garderSelection) {
    if (lignes == 0 && !sansMessageVide && EstSelectionVide(genre_, ListeSelection)) {
        AfficherMessage(true, TraduireCle("EcnSelectionPasDElement"), "", gmInformation, mbOK);
        Hide();
        return 0;
    }
    // A kept selection is run through the selection handler, with its side effects: for kinds 10
    // and 57, for example, the tick of the first selected row changes.
    if (garderSelection) {
        ListeSelection->DefinirNombreLignes(lignes, 2, 0);
        ListeSelectionSurSelection();
    } else {
        ListeSelection->ViderSelection();
        ListeSelection->DefinirNombreLignes(lignes, 1, 0);
    }
    CtrlADesactivation = false;
    Dimensionner(true);
    // The loop below ends as soon as the result differs from mrNone, so a result left by the
    // previous use would close the window at once.
    SetModalResult(vcl::mrNone);
    enCours_ = true;
    actif_ = false;
    PlaceOnShow();
    Show();
    activateWindow();
    raise();
    auto& app = vcl::Application();
    while (ModalResult() == vcl::mrNone) {
        app.HandleMessage();
        // The end of the application counts as a cancel; otherwise this loop would keep waiting
        // for a click.
        if (app.Terminated() || QCoreApplication::closingDown()) SetModalResult(vcl::mrCancel);
        else if (ModalResult() != vcl::mrNone) Hide();
    }
    // Covers the exit through the end of the application, where the loop sets the result without
    // hiding the window.
    if (isVisible()) Hide();
    enCours_ = false;
    return ModalResult();
}

// Changes the line count while the window is open, for instance after a heading is unfolded.
// Putting the result back to mrNone keeps the loop of Executer running.
void TFicheSelection::RedefinirNombreLignes(int lignes, int mode) {
    // Cacher puis remontrer la fenêtre la désactiverait : elle garde sa place et change de taille.
    SetModalResult(vcl::mrNone);
    ListeSelection->ViderSelection();
    ListeSelection->DefinirNombreLignes(lignes, mode, 0);
    Dimensionner(true);
    // A window hidden by a loss of activation with Ctrl held comes back, provided Executer is
    // still in its loop.
    if (!isVisible() && CtrlADesactivation && enCours_) Show();
}

// Stacks the visible boxes in steps of 17 pixels, each visibility flag counting as 0 or 1. For
// kind 15, CheckBoxExtrait is at 1, the radio buttons at 17 + 1 = 18, the panel is 34 high and
// PanelNouveau starts at 34.
void TFicheSelection::DisposerOptions() {
    const auto& e = OptionsSelection[genre_];
    const int w = ListeSelection->Width();
    CheckBoxExtrait->SetBounds(3, 1, w - 5, kHauteurOption);
    CheckBoxExtrait->setVisible(e.ExtraitVisible);
    const int topRadios = kHauteurOption * e.ExtraitVisible + 1;
    RBClasses->setGeometry(3, topRadios, w / 2 - 5, kHauteurOption);
    RBGroupes->setGeometry(3 + RBClasses->width() + 2, topRadios, w / 2 - 5, kHauteurOption);
    RBClasses->setVisible(e.RadiosVisibles);
    RBGroupes->setVisible(e.RadiosVisibles);
    CheckBoxToutesLesMatieres->SetBounds(3, kHauteurOption * (e.ExtraitVisible + e.RadiosVisibles) + 1, w - 5, kHauteurOption);
    CheckBoxToutesLesMatieres->setVisible(e.ToutesMatieresVisible);
    CheckBoxClassesSansPP->SetBounds(3, kHauteurOption * e.ExtraitVisible + 1, w - 5, kHauteurOption);
    CheckBoxClassesSansPP->setVisible(e.SansPPVisible);
    // The radio buttons are left out of this sum; no kind set in InitialiserOptionsSelection shows
    // them with this box. For kind 56 it is the third line, at 17 * 2 + 1 = 35.
    CheckBoxTousLesProfs->SetBounds(3, kHauteurOption * (e.ExtraitVisible + e.ToutesMatieresVisible) + 1, w - 5,
                                    kHauteurOption);
    CheckBoxTousLesProfs->setVisible(e.TousProfsVisible);
    const int n = e.ExtraitVisible + e.RadiosVisibles + e.TousProfsVisible + e.ToutesMatieresVisible + e.SansPPVisible;
    PanelCheckBox->SetBounds(2, 0, w - 1, kHauteurOption * n);
    PanelCheckBox->setVisible(n > 0);
    PanelNouveau->SetBounds(2, PanelCheckBox->Height(), w - 1, kHauteurOption);
    PanelNouveau->setVisible(panelNouveau_);
}

// Sizes the rows, then the window, then the controls inside it. With recalculerHauteur false, the
// window keeps its height and the list takes what is left.
void TFicheSelection::Dimensionner(bool recalculerHauteur) {
    auto* l = ListeSelection->Liste;
    const int ligne = l->DefaultRowHeight() + l->ListLineWidth();
    for (int p = 1; p <= l->RowCount() - l->FixedRows(); ++p) {
        int h = l->DefaultRowHeight();
        // Rows with two lines of text exist only for these two kinds. With a grid line of 1 pixel
        // such a row is 18 * 2 = 36 high instead of 17.
        if ((genre_ == 23 || genre_ == 24) && AllerALigneSelection(p) && LigneSel().NombreLignesTexte == 2) h = ligne * 2;
        l->EcrireHauteurLigne(p - 1 + l->FixedRows(), h);
    }
    const int lignes = l->RowCount();
    // Room for at least eight rows, so a short list does not shrink the window. With rows of 17
    // and a line of 1, three rows still give 8 * 18 + 4 = 148, plus 20 when NombreTris() is above
    // zero.
    const int hauteurListe = std::max(lignes, 8) * ligne + 4 + (ListeSelection->NombreTris() > 0 ? 20 : 0);
    const int cadres = HauteurCadres();
    // isVisibleTo answers correctly while the window itself is hidden, as it is when Executer
    // calls this before Show; isVisible would then be false.
    const int hCheck = PanelCheckBox->isVisibleTo(this) ? PanelCheckBox->Height() : 0;
    const int hNouveau = panelNouveau_ ? kHauteurOption : 0;
    int h = height() + cadres;
    if (recalculerHauteur) {
        h = cadres + hCheck + kHauteurBoutons + hauteurListe + hNouveau;
        // sans fen�tre principale, rien n'est coup�
        const int m = CoquilleEcrans.HauteurEcranPrincipal();
        const int haut = std::max(0, y());
        // Cuts the height only if the window exceeds two thirds of the screen and would pass its
        // bottom. Take a screen of 900 and a wanted height of 1000. With the top at 100, 600 + 100
        // fits and h is 600. At 400 it does not fit, and h is 900 - 400 - 10 = 490. At 760 only
        // 130 would remain, which is not above 150, so h is 330.
        if (m > 0 && h > 2 * m / 3 && haut + h > m) {
            if (2 * m / 3 + haut < m) h = 2 * m / 3;
            else if (m - haut - 10 > 150) h = m - haut - 10;
            else h = 330;
        }
    }
    const int disponible = h - kHauteurBoutons - hCheck - hNouveau - cadres;

    int w = 0;
    const int n = ListeSelection->LireNombreColonnes();
    for (int c = 1; c <= n; ++c) w += ListeSelection->LireLargeurColonne(c) + l->ListLineWidth();
    const auto& e = OptionsSelection[genre_];
    // Widens the last column so that the option captions have at least 200 pixels. With two
    // columns of 74 and lines of 1, w is 150, autres is 75, and the last column becomes 200 - 75 -
    // 1 = 124.
    if (w < 200 && (e.ExtraitVisible || e.RadiosVisibles) && n > 0) {
        const int autres = w - ListeSelection->LireLargeurColonne(n) - l->ListLineWidth();
        ListeSelection->EcrireLargeurColonne(n, 200 - autres - (n > 1 ? l->ListLineWidth() : 0));
        w = 200;
    }
    if (l->FixedRows() > 0) w += 4;
    // The scroll bar gets its own width only when the list is too low for its rows, so that it
    // does not cover the last column.
    if (disponible < hauteurListe && lignes > 8) w += style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    resize(w + 4, h - cadres);
    ListeSelection->SetBounds(2, hCheck + hNouveau, w, disponible);
    PanelBoutons->SetBounds(2, h - cadres - kHauteurBoutons, w, kHauteurBoutons);
    BoutonAnnuler->SetBounds(0, 0, w / 2, kHauteurBoutons);
    // The right button takes the odd pixel: a width of 201 gives 100 and 101.
    BoutonValider->SetBounds(w / 2, 0, w - w / 2, kHauteurBoutons);
    // Must come after the list has its new width, from which DisposerOptions computes the others.
    // The widths set just after replace some of its values.
    DisposerOptions();
    PanelCheckBox->SetWidth(w);
    CheckBoxExtrait->SetWidth(w - 2);
    PanelNouveau->SetWidth(w - 1);
}

void TFicheSelection::FormShow() {
    const auto& e = OptionsSelection[genre_];
    if (e.ExtraitVisible) CheckBoxExtrait->SetChecked(e.Extrait);
    // la case garde sinon l'�tat d'un autre genre : coch�e sur une liste qui ne montre pas tout
    // (le co-enseignement la pose lui-m�me avant d'ouvrir)
    if (e.TousProfsVisible && genre_ != 9) CheckBoxTousLesProfs->SetChecked(e.TousProfs);
    ListeSelection->Invalidate();
    ListeSelection->Liste->setFocus();
    // The kinds listed keep the button as it was before showing. The others start disabled, until
    // ListeSelectionSurSelection or a click handler finds a valid choice.
    if (!ModeCorrespondanceVyx &&
        !(GenreDans(genre_, {1, 2, 3, 9, 21, 22}) || (genre_ >= 32 && genre_ <= 35) || (genre_ >= 37 && genre_ <= 41) ||
          (genre_ >= 45 && genre_ <= 54) || (genre_ >= 56 && genre_ <= 64)))
        DefinirValider(false);
}

// Losing the activation cancels the choice, unless a result is already there: BoutonValiderClick
// sets mrOk before hiding, so the deactivation that follows does not turn it into a cancel. The
// state of Ctrl is kept for RedefinirNombreLignes.
void TFicheSelection::FormDeactivate() {
    actif_ = false;
    CtrlADesactivation = CtrlTenue();
    if (ModalResult() == vcl::mrNone) SetModalResult(vcl::mrCancel);
    if (isVisible()) Hide();
}

// Les lignes rattachées à l'en-tête courant apparaissent ou disparaissent ; décochées en disparaissant
// si demandé. L'en-tête reste la ligne courante.
void TFicheSelection::BasculerLignesRattachees(bool decocherMasquees) {
    // The caller must have made the heading the current record; the walk starts from it.
    const uint32_t depart = StockageNumeroRecordCourant(TableSelection);
    std::vector<uint32_t> rattachees;
    // Stops at the first row that is not attached, so the rows of a heading have to follow it
    // directly in Ordre.
    for (bool ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionOrdre); ok && LigneSel().Rattachee;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionOrdre))
        rattachees.push_back(StockageNumeroRecordCourant(TableSelection));
    // Writes start only once the record numbers are gathered, so the walk does not depend on where
    // a write leaves the current position.
    for (uint32_t r : rattachees) {
        StockageAllerAuRecord(TableSelection, r);
        // Each row is flipped on its own, not set to a common state, so rows of one heading that
        // differed would still differ.
        LigneSel().Affichee = !LigneSel().Affichee;
        if (decocherMasquees && !LigneSel().Affichee) LigneSel().Cochee = 0;
        StockageModifierRecord(TableSelection);
    }
    StockageAllerAuRecord(TableSelection, depart);
}

// Hidden rows keep their ticks here, whereas the click handlers untick what they hide.
void TFicheSelection::DeplierEntete() { BasculerLignesRattachees(false); }

// Les élèves aux options se cochent au clic tant que la vue des groupes ou les élèves par cours en
// mode groupe sont montrés ; sinon ils se choisissent comme les autres listes.
static bool ElevesCochesAuClic() {
    return VueRessourceCourante == kVueRessourceGroupes || EmploiDuTempsEcrans.ModeGroupeElevesParCours();
}

// Updates the ticks of the kinds that use them, then decides whether the validate button is
// enabled. Kind 3, and kind 18 when pupils are ticked on click, leave at once because
// ListeSelectionMouseDown does the work for them.
void TFicheSelection::ListeSelectionSurSelection() {
    if (genre_ == 3 || (genre_ == 18 && ElevesCochesAuClic())) return;
    const int n = ListeSelection->NombreLignesSelectionnees();
    auto finir = [this] {
        if (BoutonValider->isEnabled() && genre_ != 11 && genre_ != 21 && genre_ != 22) {
            BoutonValider->setDefault(true);
        }
    };
    if (n == 0) return finir();
    // For these kinds a selected line is enough; the table is not read.
    if (genre_ == 0 || genre_ == 21 || genre_ == 22) {
        DefinirValider(true);
        return finir();
    }
    if (!AllerALigneSelection(ListeSelection->LigneSelectionnee(1))) return finir();
    // Kept because CompterLignesCochees walks the table for kind 10, after which the buffer behind
    // l holds another row.
    const uint32_t premier = StockageNumeroRecordCourant(TableSelection);
    auto& l = LigneSel();
    // This kind holds its choice in the ticks alone: the row is toggled and the selection dropped
    // at once. The button is enabled further down even though no line stays selected.
    if (genre_ == 57) {
        l.Cochee = !l.Cochee;
        StockageModifierRecord(TableSelection);
        ListeSelection->ViderSelection();
    } else if (genre_ == 10) {
        // At most two rows are ticked by this branch: with two already ticked, selecting a third
        // changes nothing.
        if (l.Cochee) {
            l.Cochee = 0;
            StockageModifierRecord(TableSelection);
        } else if (CompterLignesCochees() < 2) {
            StockageAllerAuRecord(TableSelection, premier);
            LigneSel().Cochee = 1;
            StockageModifierRecord(TableSelection);
        }
    } else if (genre_ == 14) {
        l.Cochee = 1;
        StockageModifierRecord(TableSelection);
    } else if ((genre_ == 23 || genre_ == 24) && ServiceDivise(l.Element)) {
        // Un service principal partagé en sous-services ne se choisit pas.
        ListeSelection->ViderSelection();
        DefinirValider(false);
        return;
    }
    // Selecting a heading of these kinds folds or unfolds its rows instead of choosing it. With
    // Ctrl held, the heading goes through the ordinary checks below.
    if ((genre_ == 16 || genre_ == 18) && StockageAllerAuRecord(TableSelection, premier) && !LigneSel().Rattachee &&
        !CtrlTenue()) {
        DeplierEntete();
        RedefinirNombreLignes(CompterLignesAffichees(), 2);
        return finir();
    }
    // Un choix invalide parmi plusieurs : on retombe sur la première ligne choisie.
    const int m = ListeSelection->NombreLignesSelectionnees();
    bool tousValides = true;
    for (int i = 1; i <= m && tousValides; ++i)
        tousValides = AllerALigneSelection(ListeSelection->LigneSelectionnee(i)) &&
                      (LigneSel().Selectionnable || LigneSel().Rattachee);
    const int premiereLigne = ListeSelection->LigneSelectionnee(1);
    if (!tousValides && m > 1) {
        ListeSelection->ViderSelection();
        ListeSelection->SelectionnerLigne(premiereLigne);
        ListeSelection->Invalidate();
    }
    // Tested apart from tousValides, which still describes the selection before the fallback: an
    // invalid row among several does not block the button if the first one is valid.
    bool premierValide = AllerALigneSelection(premiereLigne) && (LigneSel().Selectionnable || LigneSel().Rattachee);
    // The button of kind 11 depends on its ticks and is set by ListeSelectionMouseDown.
    if (genre_ == 11) {
    } else if (genre_ == 20) {
        // Only an attached row can be validated for this kind; being Selectionnable is not enough.
        DefinirValider(AllerALigneSelection(premiereLigne) && LigneSel().Rattachee);
    } else {
        DefinirValider(m > 0 && (tousValides || premierValide));
    }
    if (genre_ == 56 || genre_ == 57) DefinirValider(true);
    // With the box ticked, kind 9 needs at least two lines, otherwise exactly one. n is the count
    // taken on entry, before any fallback to the first line.
    if (genre_ == 9) {
        const bool co = CheckBoxTousLesProfs->Checked();
        DefinirValider((co && n >= 2) || (!co && n == 1));
    }
    finir();
}

// Turns the grid's edit request into a validation, which closes the window if the button is
// enabled. Kinds 11, 21, 22 and 57 can accept the request without closing, and kind 11 does so
// whatever the button's state.
bool TFicheSelection::ListeSelectionSurRequeteModification() {
    const bool accepte = genre_ == 11 || BoutonValider->isEnabled();
    if (accepte && !GenreDans(genre_, {11, 21, 22, 57})) {
        SetModalResult(vcl::mrOk);
        BoutonValiderClick();
    }
    return accepte;
}

// Returns -1 when the kind has no search function.
int TFicheSelection::ListeSelectionSurParseur(const std::string& texte) { return recherche_ ? recherche_(texte) : -1; }

// Makes the grid's selection mirror the ticks after rows were ticked, hidden or shown. p follows
// the display index over shown rows only, so it equals the grid's line number.
void TFicheSelection::ReconstruireSelectionDepuisCoches() {
    ListeSelection->ViderSelection();
    bool dernierValide = false;
    int p = 0;
    for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage)) {
        ++p;
        if (!LigneSel().Affichee) break;
        if (LigneSel().Cochee) {
            ListeSelection->SelectionnerLigne(p);
            // Overwritten at each ticked row, so the last one in display order decides the button.
            // With no ticked row it ends up disabled.
            dernierValide = LigneSel().Selectionnable || LigneSel().Rattachee;
        }
    }
    ListeSelection->DefinirNombreLignes(CompterLignesAffichees(), 2, 0);
    DefinirValider(dernierValide);
    Dimensionner(true);
    ListeSelection->Invalidate();
}

// Mode 0 leaves the clicked row as the only ticked one, mode 1 toggles it, and mode 2 ticks a
// range. On a heading the mode is ignored and its rows are folded or unfolded.
void TFicheSelection::CocherLignesSurClic(int position, int mode, int premiere, int derniere) {
    if (!AllerALigneSelection(position)) return;
    auto ecrire = [](auto&& f) {
        f(LigneSel());
        StockageModifierRecord(TableSelection);
    };
    // Headings have an Ordre that is a multiple of 10000. So 30000 is a heading, 30001 is taken as
    // a row by its remainder of 1, and 30002 is taken only if it is Rattachee.
    if (LigneSel().Ordre % 10000 == 0) {
        // En-tête : ses lignes apparaissent ou disparaissent, décochées quand elles disparaissent.
        BasculerLignesRattachees(true);
    } else if (LigneSel().Ordre % 10000 == 1 || LigneSel().Rattachee) {
        const uint32_t clic = StockageNumeroRecordCourant(TableSelection);
        if (mode == 0) {
            // Ticks are gathered over the whole table, so hidden rows are unticked too.
            std::vector<uint32_t> cochees;
            for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
                 ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage))
                if (LigneSel().Cochee) cochees.push_back(StockageNumeroRecordCourant(TableSelection));
            for (uint32_t n : cochees) {
                StockageAllerAuRecord(TableSelection, n);
                ecrire([](LigneSelection& l) { l.Cochee = 0; });
            }
            StockageAllerAuRecord(TableSelection, clic);
            ecrire([](LigneSelection& l) { l.Cochee = 1; });
        } else if (mode == 1) {
            ecrire([](LigneSelection& l) { l.Cochee = !l.Cochee; });
        } else {
            const int a = std::min(premiere, position), b = std::max(derniere, position);
            for (int p = a; p <= b; ++p)
                if (AllerALigneSelection(p) && LigneSel().Rattachee) ecrire([](LigneSelection& l) { l.Cochee = 1; });
        }
    }
    ReconstruireSelectionDepuisCoches();
}

// Folds or unfolds the rows under the clicked one, except when its GenreLigne is 3. After a fold
// the button is set again from the remaining ticks.
void TFicheSelection::BasculerCategorieSurClic(int position) {
    DefinirValider(true);
    if (!AllerALigneSelection(position)) return;
    if (LigneSel().GenreLigne == 3) return;
    BasculerLignesRattachees(true);
    ReconstruireSelectionDepuisCoches();
}

void TFicheSelection::ListeSelectionMouseDown(vcl::TShiftState s, int x, int y) {
    auto* l = ListeSelection->Liste;
    const TListCoord c = l->CelluleSousSouris(x, y);
    // Turns a grid row into a table position. With one fixed row, Y = 1 gives 1, and Y = 0 gives
    // 0, which AllerALigneSelection refuses.
    const int position = c.Y - l->FixedRows() + 1;
    if (genre_ == 18 && ElevesCochesAuClic() && c.Y >= l->FixedRows() && position >= 1) {
        const int n = ListeSelection->NombreLignesSelectionnees();
        // Ctrl wins when both keys are held. Shift with no line selected acts as a plain click.
        if (s & vcl::ssCtrl) CocherLignesSurClic(position, 1, 0, 0);
        else if ((s & vcl::ssShift) && n > 0)
            CocherLignesSurClic(position, 2, ListeSelection->LigneSelectionnee(1), ListeSelection->LigneSelectionnee(n));
        else CocherLignesSurClic(position, 0, 0, 0);
    } else if (genre_ == 3) {
        BasculerCategorieSurClic(position);
    } else if (genre_ == 11) {
        auto basculer = [&] {
            if (AllerALigneSelection(position) && LigneSel().Cochable) {
                LigneSel().Cochee = !LigneSel().Cochee;
                StockageModifierRecord(TableSelection);
            }
        };
        // Without CocherPlusieurs the tickable rows behave as a single choice: all are unticked,
        // then the clicked one is ticked unless it was ticked before. A second click on the same
        // row thus leaves none.
        if (!CocherPlusieurs) {
            const bool etaitCochee = AllerALigneSelection(position) && LigneSel().Cochee;
            std::vector<uint32_t> r;
            for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
                 ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage))
                if (LigneSel().Cochable && LigneSel().Cochee) r.push_back(StockageNumeroRecordCourant(TableSelection));
            for (uint32_t n : r) {
                StockageAllerAuRecord(TableSelection, n);
                LigneSel().Cochee = 0;
                StockageModifierRecord(TableSelection);
            }
            // The count stays above zero if a ticked row that is not Cochable remains, and that
            // row then prevents the new tick.
            if (CompterLignesCochees() == 0 && !etaitCochee) basculer();
        } else {
            basculer();
        }
        DefinirValider(CompterLignesCochees() > 0);
        ListeSelection->Invalidate();
    }
}

void TFicheSelection::BoutonValiderClick() {
    SetModalResult(vcl::mrOk);
    Hide();
    // Cleared after Hide, because a deactivation caused by hiding would set it again from the Ctrl
    // key.
    CtrlADesactivation = false;
}

void TFicheSelection::BoutonAnnulerClick() {
    CtrlADesactivation = false;
    SetModalResult(vcl::mrCancel);
    Hide();
    if (ModeCorrespondanceVyx) EmploiDuTempsEcrans.MarquerElementSansCorrespondant();
}

void TFicheSelection::PanelNouveauMouseUp() {
    // Preparer may have been given an empty function, and the click then does nothing.
    if (nouveau_) nouveau_();
}

void TFicheSelection::CheckBoxExtraitMouseUp() {
    // Stored before the refill, so that the kind's fill function can read the new value, and
    // FormShow finds it at the next showing.
    OptionsSelection[genre_].Extrait = CheckBoxExtrait->Checked();
    ActualiserSelection();
    Dimensionner(true);
    ListeSelection->Liste->setFocus();
    // ActualiserSelection has just disabled the button, but this kind can be validated without a
    // selected line.
    if (genre_ == 57) DefinirValider(true);
}

void TFicheSelection::CheckBoxTousLesProfsMouseUp() {
    const bool v = CheckBoxTousLesProfs->Checked();
    OptionsSelection[genre_].TousProfs = v;
    // For kind 9 the box is not a filter: it switches the grid between one line and several, and
    // the list is kept when the present selection still fits.
    if (genre_ == 9) {
        auto* l = ListeSelection->Liste;
        l->SetVyxOptions(v ? static_cast<TVyxOptions>(l->VyxOptions() | AvecMultiSelec)
                           : static_cast<TVyxOptions>(l->VyxOptions() & ~AvecMultiSelec));
        const int n = ListeSelection->NombreLignesSelectionnees();
        // Switching off with two lines selected resets the list. Off with one line, or on with
        // two, enables the button; on with fewer than two disables it until enough lines are
        // selected.
        if (!v && n == 2) ActualiserSelection();
        else if ((!v && n == 1) || (v && n == 2)) DefinirValider(true);
        else if (v && n < 2) DefinirValider(false);
    } else {
        ActualiserSelection();
    }
    Dimensionner(true);
    ListeSelection->Liste->setFocus();
}

void TFicheSelection::CheckBoxToutesLesMatieresMouseUp() {
    OptionsSelection[genre_].ToutesMatieres = CheckBoxToutesLesMatieres->Checked();
    ActualiserSelection();
    Dimensionner(true);
    ListeSelection->Liste->setFocus();
}

void TFicheSelection::CheckBoxClassesSansPPMouseUp() {
    OptionsSelection[genre_].SansPP = CheckBoxClassesSansPP->Checked();
    ActualiserSelection();
    Dimensionner(true);
    ListeSelection->Liste->setFocus();
}

// The window keeps its present size here, whereas the check box handlers recompute it after the
// refill.
void TFicheSelection::RBClicked(bool groupes) {
    OptionsSelection[genre_].Groupes = groupes;
    ActualiserSelection();
}

// ---- Les opérations de l'unité ------------------------------------------------------------------

TFicheSelection* FicheSelectionUnique() {
    if (!FicheSelection) FicheSelection = new TFicheSelection();
    return FicheSelection;
}

// Refills the table with the options now stored, then leaves the grid without a selection and the
// button disabled. A caller whose kind is valid without a selection has to enable the button again
// afterwards.
void ActualiserSelection() {
    auto* f = FicheSelection;
    if (!f) return;
    AucunElementAjoute = true;
    f->RemplirSousAttente();
    f->DisposerOptions();
    f->ListeSelection->ViderSelection();
    f->ListeSelection->DefinirNombreLignes(CompterLignesAffichees(), 1, 0);
    f->BoutonValider->setEnabled(false);
    f->ListeSelection->Invalidate();
}

void MemoriserPreparationSelection() {
    auto* f = FicheSelection;
    // Nothing is saved for a hidden window or for kind 0, and the preparation saved earlier then
    // stays in place.
    if (!f || !f->isVisible() || f->Genre() == 0) return;
    gMemoire = {f->Genre(), f->Nouveau(), f->AvecAucun(), f->PanelNouveauAffiche()};
}

void RestaurerPreparationSelection() {
    auto* f = FicheSelection;
    if (!f || !f->isVisible() || f->Genre() == 0) return;
    // Only the arguments come back: the table is filled afresh and the selection starts empty.
    f->Preparer(gMemoire.genre, gMemoire.nouveau, gMemoire.avecAucun, gMemoire.panelNouveau);
    f->RedefinirNombreLignes(CompterLignesAffichees(), 2);
}

void ValiderSelectionDepuisListe(TVyxCustomList*, int, int, TypeToucheDeValidation&, bool& continuer) {
    if (FicheSelection) FicheSelection->BoutonValiderClick();
    continuer = false;
}

// Both tests are needed: a window hidden by a loss of activation can still be inside the loop of
// Executer.
bool SelectionLibre() { return !FicheSelection || (!FicheSelection->EnCours() && !FicheSelection->isVisible()); }

void InitialiserFicheSelection() {
    // The pointer is reset without releasing anything, so FinaliserFicheSelection has to run
    // before a second initialisation.
    TableSelection = nullptr;
    AucunElementAjoute = true;
    ModeCorrespondanceVyx = false;
    InitialiserOptionsSelection();
}

void FinaliserFicheSelection() {
    // The window goes first, so that no grid is left reading rows or kinds that are released just
    // after.
    delete FicheSelection;
    FicheSelection = nullptr;
    LibererTableSelection();
    for (int g = 0; g < kNombreGenresSelection; ++g) DesinscrireGenreSelection(static_cast<uint8_t>(g));
}

} // namespace tvl
