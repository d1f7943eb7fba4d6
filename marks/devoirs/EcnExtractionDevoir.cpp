// The tests' extraction dialog. It edits CriteresExtractionDevoirs in place, so a Cancel keeps the
// criteria changed for the next opening and extracts nothing.
#include "marks/devoirs/EcnExtractionDevoir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlExtractionDevoir.h"
#include "objectdb/Traduction.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"

namespace tvl {

// Shows the shared extraction criteria in a modal dialog opened from the tests list, and passes
// the chosen action on to that list. A criterion's control writes its value straight into
// CriteresExtractionDevoirs, then AfficherCriteresExtractionDevoirs redraws the whole dialog from
// them, with miseAJour_ raised so that the redraw is not taken for user input. The four resource
// lists are known by number: 1 subjects, 2 teachers, 3 groups, 4 classes. The drawing and editing
// callbacks are free functions that reach the dialog through this pointer, so it is set before the
// first display and cleared by the destructor.
TFicheExtractionDevoir* FicheExtractionDevoir = nullptr;

namespace {

constexpr int kMargeEXD = 4;

QString QEXD(const std::string& t) { return win::ToQString(t); }
std::string TexteEXD(const char* cle) { return TraduireCle(cle); }
CriteresExtractionDevoir& CEXD() { return CriteresExtractionDevoirs; }

// Returns the criteria's own vector, so adding to or erasing from the result changes the criteria
// directly. Any number outside 1 to 3 gives the classes, which is why callers check the range 1 to
// 4 first.
std::vector<uint32_t>& EnsembleEXD(int liste) {
    CriteresExtractionDevoir& c = CEXD();
    switch (liste) {
    case 1: return c.Matieres;
    case 2: return c.Professeurs;
    case 3: return c.Groupes;
    default: return c.Classes;
    }
}

// The numbering must stay the same as in EnsembleEXD, kTitresEXD and ChoisirRessourcesEXD: the
// numbers stored in a list's vector are looked up in the table returned here.
TUniteTable& UniteEXD(int liste) {
    switch (liste) {
    case 1: return UniteMatieres();
    case 2: return UniteProfesseurs();
    case 3: return UniteGroupes();
    default: return UniteClasses();
    }
}

// Indexed by list number minus 1. The same keys title the list's header and the column of its
// selection dialog.
const char* const kTitresEXD[] = {"EcnExtractionDevoirMatiere", "EcnExtractionDevoirProfesseurs", "EcnExtractionDevoirGroupes",
                                  "EcnExtractionDevoirClasses"};

// The row text of a listed resource; empty when its record has gone.
std::string LibelleRessourceEXD(int liste, uint32_t numero) {
    TUniteTable& u = UniteEXD(liste);
    if (!u.Table() || numero == 0) return {};
    // The lookup below moves the table's current record, and this runs while cells are being
    // painted; the guard is there so that the position is kept for the other users of the table.
    TPositionSauvee garde(u.Table());
    if (!StockageAllerAuRecord(u.Table(), numero)) return {};
    switch (liste) {
    case 1: {
        const Matiere& m = EnregistrementCourant<Matiere>(u.Table());
        // A subject with neither code nor label must give an empty text, not a lone " - ", because
        // TotalEXD leaves out records whose text is empty.
        if (m.Code.Texte().empty() && m.Libelle.Texte().empty()) return {};
        // The cut is at 49 bytes for the whole text: a code of 4 bytes and the 3 of the separator
        // leave 42 for the label.
        return (m.Code.Texte() + " - " + m.Libelle.Texte()).substr(0, 49);
    }
    case 2: return FormaterNomProfesseurCourant(false, 2);
    case 3: return EnregistrementCourant<Groupe>(u.Table()).Nom.Texte();
    default: return EnregistrementCourant<Classe>(u.Table()).Nom.Texte();
    }
}

// The records that can be picked: an empty default record, where a table keeps one, is not counted.
uint32_t TotalEXD(int liste) {
    TUniteTable& u = UniteEXD(liste);
    if (!u.Table()) return 0;
    uint32_t n = 0;
    TPositionSauvee garde(u.Table());
    ParcourirNumeros(u.Table(), [&] {
        // Counting by the row text rather than by the records keeps the total in step with what a
        // row could show. It costs one lookup per record each time a header is painted.
        n += !LibelleRessourceEXD(liste, StockageNumeroRecordCourant(u.Table())).empty() ? 1 : 0;
        return false;
    });
    return n;
}

int TaillePoliceEXD() { return GrandesPolices ? 8 : 7; }

// Draws the header for both columns, but the one above the scroll bar gets only its background.
// The number comes from the list being painted, since the four lists share this function.
void DessinerTitreEXD(TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    if (col != 0 || !FicheExtractionDevoir) return;
    const int n = FicheExtractionDevoir->MultiListesExtractionDevoirs->NumeroListe(liste);
    if (n < 1 || n > 4) return;
    int x = r.Left + 2;
    // Loaded once, at the first header painted, then kept for the life of the process. Without the
    // image the title simply starts further left.
    static const QImage image = vcl::LoadResource("IMAGERESSOURCE", vcl::TResourceType::Bitmap);
    if (!image.isNull()) {
        c.Draw(x, r.Top + std::max(0, (r.Height() - image.height()) / 2), image);
        x += image.width() + 4;
    }
    c.Font.SetSize(TaillePoliceEXD());
    c.Font.SetStyle(vcl::fsBold);
    c.TextOutClipped(r, x, r.Top + 2, TexteEXD(kTitresEXD[n - 1]));
    // Chosen over pickable: 3 subjects taken from a table with 42 non-empty ones shows "3 / 42".
    // The position is relative to x, so it moves along with the title when there is an image.
    c.TextOutClipped(r, x + 100, r.Top + 2, std::to_string(EnsembleEXD(n).size()) + " / " + std::to_string(TotalEXD(n)));
    // The canvas is shared by the cells of the list, so the bold set above is taken off again.
    c.Font.SetStyle(0);
}

void DessinerCelluleEXD(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
    auto& c = liste->Canvas();
    if (col == 1) {  // beside the scroll bar
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        return;
    }
    c.Brush.Color = (etat & gdSelected) ? vcl::clHighlight : vcl::clWhite;
    c.Font.SetColor((etat & gdSelected) ? vcl::clHighlightText : vcl::clBlack);
    // the rows have no line between them: the cell also covers the line's pixel row
    vcl::TRect fond = r;
    fond.Bottom += 1;
    c.FillRect(fond);
    if (!FicheExtractionDevoir) return;
    const int n = FicheExtractionDevoir->MultiListesExtractionDevoirs->NumeroListe(liste);
    // Grid rows count the fixed ones, the vector does not. With one fixed row and 3 entries, rows
    // 1 to 3 read entries 0 to 2; row 4 fails the size test below and keeps only its background.
    const int i = row - liste->FixedRows();
    if (n < 1 || n > 4 || i < 0 || size_t(i) >= EnsembleEXD(n).size()) return;
    c.Font.SetSize(TaillePoliceEXD());
    c.Font.SetStyle(vcl::fsBold);
    // The offset follows the two default row heights: a row of 17 pixels starts its text 1 pixel
    // down, a row of 20 starts it 4 down. An entry whose record has gone is drawn as a blank row,
    // which can still be selected and removed.
    c.TextRect(r, r.Left + 5, r.Top + 4 - (r.Height() < 18 ? 3 : 0), LibelleRessourceEXD(n, EnsembleEXD(n)[size_t(i)]));
    c.Font.SetStyle(0);
}

// The creation row: the selection dialog of the list's kind, nothing ticked.
bool ChoisirRessourcesEXD(int liste, vcl::TPoint point, std::vector<uint32_t>& choisis) {
    // The same set serves both ways: empty, it tells the filling routines that nothing is ticked,
    // then it receives the ticks. It is released at the end whether the dialog was accepted or
    // not.
    LongSet e{};
    LongSetInitialiser(e);
    // The selection table has to exist before it is filled, and is released only after the ticks
    // have been read from it.
    CreerTableListeSelection();
    const char* titre = "EcnExtractionDevoirSelectionMatieres";
    const char* commentaire = "EcnExtractionDevoirCochezMatieres";
    switch (liste) {
    case 1: RemplirListeSelectionMatieres(e); break;
    case 2:
        RemplirListeSelectionProfesseurs(e, false);
        titre = "EcnExtractionDevoirSelectionProfesseurs", commentaire = "EcnExtractionDevoirCochezProfesseurs";
        break;
    case 3:
        RemplirListeSelectionGroupes(e, false);
        titre = "EcnExtractionDevoirSelectionGroupes", commentaire = "EcnExtractionDevoirCochezGroupes";
        break;
    default:
        RemplirListeSelectionClasses(e, false);
        titre = "EcnExtractionDevoirSelectionClasses", commentaire = "EcnExtractionDevoirCochezClasses";
        break;
    }
    const bool valide = OuvrirListeSelection(point, TexteEXD(titre), TexteEXD(commentaire),
                                             [liste] { DefinirColonnesLibelleCoche(TexteEXD(kTitresEXD[liste - 1]), ""); }) ==
                        vcl::mrOk;
    if (valide) {
        RecupererCochesListeSelection(e);
        // A LongSet counts from 1, so the loop includes Nombre. choisis is left untouched when the
        // dialog is cancelled.
        for (uint32_t i = 1; i <= e.Nombre; ++i) choisis.push_back(e[i]);
    }
    LibererTableListeSelection();
    LongSetLiberer(e);
    return valide;
}

// Set to false on every path, so the entry never goes on inside the cell: an existing row has
// nothing to type, and the creation row opens the selection dialog instead.
void EditerCreationEXD(TVyxCustomList* liste, int, int, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!FicheExtractionDevoir) return;
    const int n = FicheExtractionDevoir->MultiListesExtractionDevoirs->NumeroListe(liste);
    if (n >= 1 && n <= 4 && (liste->EtatSaisie & esCreation)) FicheExtractionDevoir->AjouterRessources(n);
}

} // namespace

TFicheExtractionDevoir::TFicheExtractionDevoir(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheExtractionDevoir");
    SetCaption("Extraction des devoirs");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    resize(640, 470);
    // Raised for the whole construction, so that a handler testing it ignores whatever the
    // controls signal before they are all in place.
    miseAJour_ = true;
    auto entete = [this](TVyxPanel*& p, const char* nom, const char* cle, int x, int y, int w) {
        p = new TVyxPanel(this);
        p->SetName(nom);
        p->SetCaption(TexteEXD(cle));
        p->SetBounds(x, y, w, 20);
    };
    entete(PanelMatiereRessources, "PanelMatiereRessources", "EcnExtractionDevoirMatiereEtRessources", 8, 8, 300);
    MultiListesExtractionDevoirs = vcl::Child<TMultiListes>(this, "MultiListesExtractionDevoirs").Bounds(8, 32, 300, 320);
    MultiListesExtractionDevoirs->SetListCount(4);
    MultiListesExtractionDevoirs->SetDefaultRowHeight(GrandesPolices ? 20 : 17);
    MultiListesExtractionDevoirs->SetVyxOptions(AvecCreation | AvecSuppression);
    MultiListesExtractionDevoirs->SupprimerColonnes();
    const int ascenseur = 16;
    // The two columns share the width of 300: 300 - 16 - 4 = 280 for the text and 16 for the strip
    // beside the scroll bar. The strip has no edit routine.
    MultiListesExtractionDevoirs->AjouterColonne("1", 300 - ascenseur - kMargeEXD, DessinerTitreEXD, DessinerTitreEXD,
                                                 DessinerCelluleEXD, EditerCreationEXD);
    MultiListesExtractionDevoirs->AjouterColonne("2", ascenseur, DessinerTitreEXD, DessinerTitreEXD, DessinerCelluleEXD, nullptr);
    for (int n = 1; n <= 4; ++n) {
        TMListe* l = MultiListesExtractionDevoirs->Liste(n);
        l->setObjectName(QString("ListeExtractionDevoirs%1").arg(n));
        l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    }
    // One handler serves the four lists; the sender tells which one, and its number selects the
    // vector to shorten.
    MultiListesExtractionDevoirs->SurSuppression = [this](vcl::TObject* s) {
        SupprimerRessource(MultiListesExtractionDevoirs->NumeroListe(static_cast<TVyxCustomList*>(s)));
    };

    BtnRadioAuMoinsUneRessource = vcl::Child<QRadioButton>(this, "BtnRadioAuMoinsUneRessource")
            .Caption(TexteEXD("EcnExtractionDevoirAuMoinsUneDeCes"))
            .Bounds(8, 360, 130, 20);
    LabelSuiteAuMoinsUneRessource = vcl::Child<QLabel>(this, "LabelSuiteAuMoinsUneRessource")
            .Caption(TexteEXD("EcnExtractionDevoirRessources"))
            .Bounds(140, 362, 160, 16);
    BtnRadioToutesLesRessources = vcl::Child<QRadioButton>(this, "BtnRadioToutesLesRessources")
            .Caption(TexteEXD("EcnExtractionDevoirToutesCesRessources"))
            .Bounds(8, 382, 290, 20);
    // All the radio buttons have the form as parent, so Qt would treat them as a single group and
    // choosing a date option would clear the resource option. Exclusion within each pair comes
    // from AfficherCriteresExtractionDevoirs, which sets both from one boolean.
    for (QRadioButton* r : {BtnRadioAuMoinsUneRessource, BtnRadioToutesLesRessources}) r->setAutoExclusive(false);

    entete(VyxPanelPeriode, "VyxPanelPeriode", "EcnExtractionDevoirPeriode", 320, 8, 312);
    CBPeriode = vcl::Child<QComboBox>(this, "CBPeriode").Bounds(320, 34, 220, 22);

    entete(VyxPanelDates, "VyxPanelDates", "EcnExtractionDevoirDates", 320, 68, 312);
    RadioButtonToutesLesDates = vcl::Child<QRadioButton>(this, "RadioButtonToutesLesDates")
            .Caption(TexteEXD("EcnExtractionDevoirToutesLesDates"))
            .Bounds(320, 94, 200, 20);
    RadioButtonEntreLe = vcl::Child<QRadioButton>(this, "RadioButtonEntreLe")
            .Caption(TexteEXD("EcnExtractionDevoirEntreLe"))
            .Bounds(320, 120, 80, 20);
    for (QRadioButton* r : {RadioButtonToutesLesDates, RadioButtonEntreLe}) r->setAutoExclusive(false);
    SaisieDateDebutPeriode = vcl::Child<vcl::TDateTimePicker>(this, "SaisieDateDebutPeriode").Bounds(402, 118, 100, 22);
    LabelEtLe = vcl::Child<QLabel>(this, "LabelEtLe").Caption(TexteEXD("EcnExtractionDevoirEtLe")).Bounds(506, 121, 24, 16);
    SaisieDateFinPeriode = vcl::Child<vcl::TDateTimePicker>(this, "SaisieDateFinPeriode").Bounds(530, 118, 100, 22);
    // a date outside the school year is refused by the pickers
    double debutAnnee = 0, finAnnee = 0;
    AnneeScolaire(debutAnnee, finAnnee);
    for (vcl::TDateTimePicker* d : {SaisieDateDebutPeriode, SaisieDateFinPeriode}) {
        d->SetDropDown(true);
        // When AnneeScolaire gives no valid range, for instance with both values left at 0, the
        // pickers get no limits.
        if (finAnnee > debutAnnee) {
            d->SetMinDate(debutAnnee);
            d->SetMaxDate(finAnnee);
        }
    }

    entete(VyxPanelObliFacult, "VyxPanelObliFacult", "EcnExtractionDevoirObliFacult", 320, 152, 312);
    auto coche = [this](QCheckBox*& c, const char* nom, const char* cle, int x, int y, int w) {
        c = new QCheckBox(QEXD(TexteEXD(cle)), this);
        c->setObjectName(nom);
        c->setGeometry(x, y, w, 20);
    };
    coche(CheckBoxObligatoire, "CheckBoxObligatoire", "EcnExtractionDevoirObligatoires", 320, 178, 300);
    coche(CheckBoxCommeUneNote, "CheckBoxCommeUneNote", "EcnExtractionDevoirFacultNote", 320, 202, 300);
    coche(CheckBoxCommeUnBonus, "CheckBoxCommeUnBonus", "EcnExtractionDevoirFacultBonus", 320, 226, 300);
    coche(CheckBoxLimiterAuxDevoirsExtraits, "CheckBoxLimiterAuxDevoirsExtraits", "EcnExtractionDevoirLimiter", 8, 412, 420);

    const char* boutons[] = {"TvlConstAnnuler", "TvlConstAjouter", "EcnExtractionDevoirEnlever", "EcnExtractionDevoirExtraire"};
    const char* noms[] = {"ButtonAnnuler", "ButtonAjouter", "ButtonEnlever", "ButtonExtraire"};
    // Addresses of the members, so that the loop can create each button straight into its field.
    // The three arrays must keep the same order. The buttons start at 250, 346, 442 and 538, and
    // the last ends at 628 in a form 640 wide.
    QPushButton** cibles[] = {&ButtonAnnuler, &ButtonAjouter, &ButtonEnlever, &ButtonExtraire};
    for (int i = 0; i < 4; ++i) {
        *cibles[i] = new QPushButton(QEXD(TexteEXD(boutons[i])), this);
        (*cibles[i])->setObjectName(noms[i]);
        (*cibles[i])->setGeometry(250 + 96 * i, 436, 90, 26);
    }
    ButtonExtraire->setDefault(true);

    // activated is emitted only for a choice made by the user, unlike dateChanged, which also
    // fires when the program sets a date; the date handler therefore depends on miseAJour_.
    QObject::connect(CBPeriode, qOverload<int>(&QComboBox::activated), [this](int i) { CBPeriodeChange(i); });
    for (vcl::TDateTimePicker* d : {SaisieDateDebutPeriode, SaisieDateFinPeriode})
        QObject::connect(d, &QDateEdit::dateChanged, [this] { SaisieDateChange(); });
    // Common path of the radio buttons and check boxes: write one criterion, then redraw
    // everything, which also updates what depends on it, such as the enabled state of the date
    // pickers.
    auto clic = [this](QAbstractButton* b, std::function<void(bool)> f) {
        QObject::connect(b, &QAbstractButton::clicked, [this, b, f] {
            if (miseAJour_) return;
            f(b->isChecked());
            AfficherCriteresExtractionDevoirs();
        });
    };
    // The radio handlers ignore the checked state. Without auto-exclusion, clicking a button that
    // is already on turns it off; the same value is written again and the redraw turns it back on.
    clic(RadioButtonToutesLesDates, [](bool) { CEXD().ToutesLesDates = true; });
    clic(RadioButtonEntreLe, [](bool) { CEXD().ToutesLesDates = false; });
    clic(BtnRadioAuMoinsUneRessource, [](bool) { CEXD().AuMoinsUne = true; });
    clic(BtnRadioToutesLesRessources, [](bool) { CEXD().AuMoinsUne = false; });
    clic(CheckBoxObligatoire, [](bool v) { CEXD().Obligatoires = v; });
    clic(CheckBoxCommeUneNote, [](bool v) { CEXD().CommeUneNote = v; });
    clic(CheckBoxCommeUnBonus, [](bool v) { CEXD().CommeUnBonus = v; });
    clic(CheckBoxLimiterAuxDevoirsExtraits, [](bool v) { CEXD().LimiterAuxExtraits = v; });
    QObject::connect(ButtonAjouter, &QPushButton::clicked, [this] { DefinirActionExtraction(aeAjouter); });
    QObject::connect(ButtonEnlever, &QPushButton::clicked, [this] { DefinirActionExtraction(aeEnlever); });
    QObject::connect(ButtonExtraire, &QPushButton::clicked, [this] { DefinirActionExtraction(aeExtraire); });
    QObject::connect(ButtonAnnuler, &QPushButton::clicked, [this] { SetModalResult(vcl::mrCancel); });
    miseAJour_ = false;
}

TFicheExtractionDevoir::~TFicheExtractionDevoir() {
    // The test keeps the destruction of one instance from clearing the pointer to another.
    if (FicheExtractionDevoir == this) FicheExtractionDevoir = nullptr;
}

bool TFicheExtractionDevoir::event(QEvent* e) {
    // Handled ahead of the base form so that Escape ends with mrCancel, exactly like the Cancel
    // button.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        SetModalResult(vcl::mrCancel);
        return true;
    }
    return vcl::TForm::event(e);
}

void TFicheExtractionDevoir::AfficherCriteresExtractionDevoirs() {
    miseAJour_ = true;
    CriteresExtractionDevoir& c = CEXD();
    // The row counts come from the vectors. The repaint that follows is still needed, because a
    // list can keep its count while its contents or the header's total change.
    for (int n = 1; n <= 4; ++n) MultiListesExtractionDevoirs->DefinirNombreLignes(n, int(EnsembleEXD(n).size()));
    for (int n = 1; n <= 4; ++n) MultiListesExtractionDevoirs->Liste(n)->Invalidate();
    BtnRadioAuMoinsUneRessource->setChecked(c.AuMoinsUne);
    BtnRadioToutesLesRessources->setChecked(!c.AuMoinsUne);
    RadioButtonToutesLesDates->setChecked(c.ToutesLesDates);
    RadioButtonEntreLe->setChecked(!c.ToutesLesDates);
    SaisieDateDebutPeriode->setEnabled(!c.ToutesLesDates);
    SaisieDateFinPeriode->setEnabled(!c.ToutesLesDates);
    // A date of 0 means none was entered yet: the picker then keeps the date it already shows.
    if (c.DateDebut > 0) SaisieDateDebutPeriode->SetDate(c.DateDebut);
    if (c.DateFin > 0) SaisieDateFinPeriode->SetDate(c.DateFin);
    CheckBoxObligatoire->setChecked(c.Obligatoires);
    CheckBoxCommeUneNote->setChecked(c.CommeUneNote);
    CheckBoxCommeUnBonus->setChecked(c.CommeUnBonus);
    CheckBoxLimiterAuxDevoirsExtraits->setChecked(c.LimiterAuxExtraits);
    // the periods: all, the six standard ones, then the free periods while they last
    CBPeriode->clear();
    // Rebuilt together with the combo box, because the two are read in parallel: entry 7 + k of
    // the box is PeriodesLibres[k].
    PeriodesLibres.clear();
    CBPeriode->addItem(QEXD(TexteEXD("EcnExtractionDevoirToutesPeriodes")));
    for (const char* cle : {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3", "TvlConstSemestre1", "TvlConstSemestre2",
                            "EcnPeriodeAnneeContinue"})
        CBPeriode->addItem(QEXD(TexteEXD(cle)));
    for (uint32_t i = 0;; ++i) {
        const uint32_t p = PeriodeLibreALaPosition(i);
        if (p == 0) break;
        std::string nom;
        RecupererNomPeriode(p, nom);
        PeriodesLibres.push_back(p);
        CBPeriode->addItem(QEXD("* " + nom.substr(0, 22)));
    }
    // Entry 0, all periods, is also what is shown when the free period kept in the criteria is no
    // longer listed. For a period found in second place among the free ones, the index is 7 + 1 =
    // 8.
    int index = 0;
    if (c.GenrePeriode >= 1 && c.GenrePeriode <= 6) index = c.GenrePeriode;
    else if (c.GenrePeriode == 7) {
        const auto it = std::find(PeriodesLibres.begin(), PeriodesLibres.end(), c.Periode);
        if (it != PeriodesLibres.end()) index = 7 + int(it - PeriodesLibres.begin());
    }
    CBPeriode->setCurrentIndex(index);
    miseAJour_ = false;
}

void TFicheExtractionDevoir::DefinirActionExtraction(int action) {
    // The tvl:: prefix is required: inside the class the bare name finds this member, which takes
    // a single argument. With the tests list shown the action is handed over at once with the
    // criteria; otherwise it is only remembered as the last one.
    if (ListeDevoirsAffichee()) tvl::DefinirActionExtraction(action, CEXD());
    else DerniereActionExtractionDevoirs = action;
    SetModalResult(vcl::mrOk);
}

void TFicheExtractionDevoir::CBPeriodeChange(int index) {
    if (miseAJour_ || index < 0) return;
    CriteresExtractionDevoir& c = CEXD();
    // Entries 0 to 6 carry their own number as kind and as period, 0 standing for all periods.
    if (index <= 6) {
        c.GenrePeriode = uint8_t(index);
        c.Periode = uint32_t(index);
    } else if (size_t(index - 7) < PeriodesLibres.size()) {
        // Kind 7 marks a free period, and Periode then holds its number rather than a position in
        // the box: entry 9 stores PeriodesLibres[2]. This stays right if the list of free periods
        // changes before the next opening.
        c.GenrePeriode = 7;
        c.Periode = PeriodesLibres[size_t(index - 7)];
    }
    AfficherCriteresExtractionDevoirs();
}

void TFicheExtractionDevoir::SaisieDateChange() {
    if (miseAJour_) return;
    // Both pickers are read whichever one moved, so the first change also records the other date
    // as it is displayed.
    CEXD().DateDebut = SaisieDateDebutPeriode->Date();
    CEXD().DateFin = SaisieDateFinPeriode->Date();
    AfficherCriteresExtractionDevoirs();
}

void TFicheExtractionDevoir::AjouterRessources(int liste) {
    if (liste < 1 || liste > 4) return;
    TMListe* l = MultiListesExtractionDevoirs->Liste(liste);
    // The top left corner of the list, in screen coordinates, is where the selection dialog is
    // asked to open.
    const QPoint coin = l->mapToGlobal(QPoint(0, 0));
    std::vector<uint32_t> choisis;
    if (ChoisirRessourcesEXD(liste, vcl::TPoint{coin.x(), coin.y()}, choisis)) {
        std::vector<uint32_t>& e = EnsembleEXD(liste);
        // Number 0 and resources already in the list are skipped, so an entry appears once however
        // often it is picked. New ones go to the end and the existing order is kept.
        for (uint32_t v : choisis)
            if (v != 0 && std::find(e.begin(), e.end(), v) == e.end()) e.push_back(v);
    }
    AfficherCriteresExtractionDevoirs();
}

void TFicheExtractionDevoir::SupprimerRessource(int liste) {
    if (liste < 1 || liste > 4) return;
    TMListe* l = MultiListesExtractionDevoirs->Liste(liste);
    std::vector<uint32_t>& e = EnsembleEXD(liste);
    if (l->NombreLignesSelectionnees() > 0) {
        // Only the first selected row is removed. Selected row 3 gives entry 2; a row beyond the
        // entries, such as the creation row, fails the bounds test. The criteria lose the number,
        // the resource's own record is not touched.
        const int i = l->LigneSelectionnee(1) - 1;  // data rows from 1
        if (i >= 0 && size_t(i) < e.size()) e.erase(e.begin() + i);
    }
    AfficherCriteresExtractionDevoirs();
}

void OuvrirExtractionDevoirs() {
    if (!ListeDevoirsAffichee()) return;
    auto* f = new TFicheExtractionDevoir();
    // Set before the criteria are displayed, since the drawing callbacks paint nothing but
    // backgrounds while it is null.
    FicheExtractionDevoir = f;
    f->AfficherCriteresExtractionDevoirs();
    f->ShowModal();
    // The form has no parent, so nothing else would free it. Its destructor clears
    // FicheExtractionDevoir, and the steps below work from the shared criteria, which outlive the
    // form.
    delete f;
    // the closing, whatever button or key ended the dialog
    FermerExtractionDevoirs(CriteresExtractionDevoirs);
    // The period display may not exist, hence the test. The current view is refreshed in any case,
    // after a Cancel too.
    if (FicheAffichagePeriode) FicheAffichagePeriode->RemplirListePeriodes();
    ActualiserVueCourante(false, 0);
}

void InitialiserExtractionDevoir() {
    InitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs);
    // Gives the remembered action a defined value before the dialog has been used.
    DerniereActionExtractionDevoirs = aeAjouter;
    TRegistreCoquille& r = RegistreCoquille();
    // the criteria start again from nothing with each base loaded
    r.AjouterInitialisationVues([] { ReinitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs); });
    // the menu's extraction command, while the tests list is shown
    r.AjouterRepondeur("CmdDefinirExtraction", {"ListeDevoirs", [] { return ListeDevoirsAffichee(); },
                                                [](int32_t) { OuvrirExtractionDevoirs(); }});
}

void FinaliserExtractionDevoir() {
    // Deleting a null pointer does nothing, so this also holds when no dialog is open, the usual
    // case since OuvrirExtractionDevoirs deletes its own.
    delete FicheExtractionDevoir;
    FicheExtractionDevoir = nullptr;
    InitialiserCriteresExtractionDevoirs(CriteresExtractionDevoirs);
}

} // namespace tvl
