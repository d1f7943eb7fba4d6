/*
 * Runs the modal dialog in which a teacher ticks which of their documents, files or web links,
 * belong to one target, the pair Travail and Entree. OuvrirDocumentsJoints sets the context
 * fields, then ActualiserListeDocuments(true) fills the working table Lignes, which the list
 * columns draw from. A tick changes only Lignes and the sets Coches and Decoches; BtnValiderClick
 * later turns ticks into links. Creating, renaming, replacing and deleting act on the stored
 * documents at once. Much of the code works on the current record of shared tables, so it must
 * position a table before reading it, and often puts the earlier position back.
 */
#include "homework/SelectionDocumentJoint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "controls/DialogueOuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "foundation/ComparateursCles.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {

TFicheSelectionDocumentJoint* FicheSelectionDocumentJoint = nullptr;

namespace {

using namespace vcl;

// Index numbers inside Lignes, as defined by ConstruireDocumentsJoints: the first orders the rows
// for display, the second keeps one row per document.
constexpr uint32_t kIndexPositionLignesDJ = 1, kIndexDocumentLignesDJ = 2;
// The documents' (teacher, label) index.
constexpr uint32_t kIndexProfesseurLibelleDocumentsDJ = 2;
// the title row, two rows high, then the creation row
constexpr int kLignesTitreDJ = 2, kRangsTitreDJ = 3;
constexpr int kHauteurLigneDJ = 19, kLargeurCocheDJ = 30, kLargeurLibelleDJ = 220, kLargeurDateDJ = 85;
constexpr int kLargeurFicheDJ = 463, kHauteurOptionsDJ = 70, kHauteurBoutonsDJ = 25;
constexpr uint32_t kFormatLibelleDJ = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr const char* kPrefixesUrl[] = {"http://", "ftp.", "https://", "www."};

TTableStockage* T_DocumentsDJ() { return UniteDocumentsJoints().Table(); }
TTableStockage* T_RelationsDJ() { return UniteRelationsDocumentJointTAF().Table(); }

// Gives a reference into the current record of Lignes, not a copy. Moving Lignes changes what it
// shows, and a change made through it needs StockageModifierRecord or StockageAjouterRecord to
// reach the table.
LigneDocumentJointSelection& LigneDJ(TFicheSelectionDocumentJoint* f) {
    return EnregistrementCourant<LigneDocumentJointSelection>(f->Lignes);
}

bool EstFichiers(const TFicheSelectionDocumentJoint* f) { return f->Nature == kSelectionDocumentsFichiers; }
uint8_t NatureTable(const TFicheSelectionDocumentJoint* f) { return EstFichiers(f) ? kNatureDocumentFichier : kNatureDocumentLien; }

bool Contient(const LongSet& ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return LongSetChercher(valeur, ensemble, position);
}

// A ticked document leaves the unticked set, and the other way round.
void RetenirChoix(TFicheSelectionDocumentJoint* f, uint32_t document, bool coche) {
    // The choice is kept here as well as in the row because ConstruireDocumentsJoints throws all
    // rows away; LigneDepuisLienDJ reads it back from these sets. Removing before adding keeps a
    // document from sitting in both.
    LongSetSupprimer(document, coche ? f->Decoches : f->Coches);
    LongSetAjouter(document, coche ? f->Coches : f->Decoches);
}

// Turns a grid row into a rank counted from 1. With two fixed rows, grid row 2 gives 2 - 2 + 1 =
// 1, and the creation row, grid row 1, gives 0, which the functions below refuse.
int RangDJ(TVyxCustomList* liste, int row) { return row - liste->FixedRows() + 1; }

// The row table and the documents table on the row of that rank (from 1).
bool AllerALaLigneDJ(TFicheSelectionDocumentJoint* f, int rang) {
    // True means that both tables stand on the wanted row. On false the current document must not
    // be used: Lignes may have moved although its document could not be reached.
    if (!f || !f->Lignes || rang < 1 || !StockageAllerALaPosition(f->Lignes, kIndexPositionLignesDJ, uint32_t(rang))) return false;
    return StockageAllerAuRecord(T_DocumentsDJ(), LigneDJ(f).Document);
}

// Drawing code gets its own copy of the row here, so it does not depend on which record of Lignes
// is current. The result is empty for a rank below 1, a rank past the last row or a missing table.
std::optional<LigneDocumentJointSelection> LigneDeRangDJ(TFicheSelectionDocumentJoint* f, int rang) {
    if (!f || !f->Lignes || rang < 1) return std::nullopt;
    const uint32_t numero = StockageRecordALaPosition(f->Lignes, uint32_t(rang), kIndexPositionLignesDJ);
    LigneDocumentJointSelection l{};
    if (!numero || !StockageLireRecord(f->Lignes, numero, &l, sizeof l)) return std::nullopt;
    return l;
}

// A row made from the current link of the current document; a document already listed keeps its row.
bool LigneDepuisLienDJ(void* donnees) {
    auto* f = static_cast<TFicheSelectionDocumentJoint*>(donnees);
    const RelationDocumentJoint lien = RelationDocumentJointCourante();
    const DocumentJoint document = DocumentJointCourant();
    LigneDocumentJointSelection& l = LigneDJ(f);
    // The record is cleared first because Adresse is filled only for files; otherwise a value left
    // from the previous row could stay in it.
    l = LigneDocumentJointSelection{};
    l.Document = lien.Document;
    l.Travail = lien.Travail;
    l.Entree = lien.Entree;
    {
        // Position is the document's place in the teacher and label index, which makes the rows
        // follow label order. The guard puts the documents table back, since this runs while a
        // walk over the documents is under way.
        TPositionSauvee garde(T_DocumentsDJ());
        l.Position = StockagePositionDuRecord(T_DocumentsDJ(), lien.Document, kIndexProfesseurLibelleDocumentsDJ);
    }
    l.Libelle.Affecter(document.Libelle.Texte());
    if (document.Nature == kNatureDocumentFichier) l.Adresse.Affecter(document.Adresse.Texte());
    // The stored link gives the starting state, then the user's pending choice overrides it. A
    // document linked to the target but present in Decoches therefore comes back unticked after a
    // change of filter.
    l.Coche = lien.Travail == f->Travail && lien.Entree == f->Entree;
    if (Contient(f->Coches, l.Document)) l.Coche = 1;
    if (Contient(f->Decoches, l.Document)) l.Coche = 0;
    StockageAjouterRecord(f->Lignes); // refused for a document listed already
    return false;
}

// Returning true ends a walk at its first hit, where the row-building callbacks return false to go
// on.
bool ArreterAuPremierDJ(void*) { return true; }

// Some link of the current document leads to an entry that passes the dialog's filters, compared
// with the target entry.
bool PasseLesFiltresDJ(TFicheSelectionDocumentJoint* f) {
    TPositionSauvee garde(UniteCahiersDeTexte().Table());
    // The criteria are compared with the current entry, so the target has to be made current
    // before the walk. If it can't be reached, the document counts as filtered out.
    if (!StockageAllerAuRecord(UniteCahiersDeTexte().Table(), f->Entree)) return false;
    return DocumentJointParcourirCahiersSelonCriteres(f->CBMatiereCourante->isChecked(), f->CBClasseGrpCourante->isChecked(), f->DebutPeriode,
                                                      f->FinPeriode, ArreterAuPremierDJ, nullptr);
}

// Decides whether the current document gets a row. The wrong nature is skipped. A document linked
// to the target is listed whatever the filters say, and so is one the user has ticked; the others
// must pass the filters.
bool AjouterDocumentDJ(void* donnees) {
    auto* f = static_cast<TFicheSelectionDocumentJoint*>(donnees);
    if (DocumentJointCourant().Nature != NatureTable(f)) return false;
    const uint32_t document = StockageNumeroRecordCourant(T_DocumentsDJ());
    TPositionSauvee garde(T_RelationsDJ());
    // The link to the target is tried first because the first link added gives the row its Travail
    // and Entree, and later ones are refused as duplicates. BtnValiderClick compares these two
    // fields with the target to know whether a link already exists.
    if (RelationsTrouverDocumentTravailCahier(document, f->Travail, f->Entree)) LigneDepuisLienDJ(f);
    else if (Contient(f->Coches, document) || PasseLesFiltresDJ(f)) DocumentJointParcourirRelations(LigneDepuisLienDJ, f);
    return false;
}

// Replaces the first "%s" only, and returns a text without one unchanged.
std::string FormaterAvec(std::string texte, const std::string& valeur) {
    if (const auto p = texte.find("%s"); p != std::string::npos) texte.replace(p, 2, valeur);
    return texte;
}

// A file above the maximum shows its message and is not taken.
bool TailleAcceptee(const TFicheSelectionDocumentJoint* f, const std::string& fichier) {
    // The maximum is multiplied by 1000: 5000 allows a size up to and including 5,000,000. A
    // negative maximum counts as 0, and the widening to 64 bits comes before the product so that
    // it cannot overflow.
    if (LireTailleFichier(fichier) <= uint64_t(std::max<int32_t>(0, f->TailleMaximum)) * 1000) return true;
    const std::string mega = f->TailleMaximum == 1000 ? "1" : f->TailleMaximum == 5000 ? "5" : f->TailleMaximum == 10000 ? "10" : "";
    AfficherMessage(true, FormaterAvec(TraduireCle("EcnSelectionDocumentJointInfosTaille"), mega), "", gmInformation, mbOK);
    return false;
}

bool PrefixeNu(const std::string& adresse) {
    return std::any_of(std::begin(kPrefixesUrl), std::end(kPrefixesUrl), [&](const char* p) { return adresse == p; });
}

// Drops only the last extension: "plan.v2.pdf" becomes "plan.v2".
std::string NomSansDossierNiExtension(const std::string& chemin) {
    return vcl::QStringToAnsi(QFileInfo(vcl::AnsiToQString(chemin)).completeBaseName());
}

// The open-file dialog of the creation: the user's documents folder, every file. Empty when
// cancelled.
std::string ChoisirFichierDocument(TFicheSelectionDocumentJoint* f) {
    QFileDialog d(f, QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), "*.*");
    d.setObjectName("OpenDialog");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    // The previous value is kept and put back, rather than false, so that a file dialog opened
    // while the flag was already set leaves it set.
    const bool avant = DialogueFichierOuvert;
    DialogueFichierOuvert = true;
    const bool accepte = d.exec() == QDialog::Accepted;
    DialogueFichierOuvert = avant;
    if (!accepte || d.selectedFiles().isEmpty()) return {};
    return vcl::QStringToAnsi(d.selectedFiles().front());
}

// The title row is as high as two rows.
void DessinerTitreDJ(TVyxCustomList* liste, int, int, TRect& r, const std::string& texte, const QImage* image) {
    // An image, when given, is centred and replaces the text; otherwise the title is drawn in bold
    // and may take several lines.
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    if (image) {
        c.Draw(r.Left + (r.Width() - image->width()) / 2, r.Top + (r.Height() - image->height()) / 2, *image);
        return;
    }
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(fsBold);
    DessinerTexteCentreMultiligne(c, r, texte, true);
}

void DessinerCreationDJ(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    c.FillRect(r);
    // over the whole row: each cell draws the row's text from the row's left edge
    TRect premiere;
    liste->RectangleCellule(0, row, premiere);
    TRect ligne = r;
    ligne.Left = premiere.Left;
    ligne.Right = premiere.Left + static_cast<TVyxStringList*>(liste)->CalculerLargeurTotale();
    c.Font.SetColor(clNavy);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, ligne, 2, 0, TraduireCle("TvlConstNouveau"), kFormatLibelleDJ);
}

// Fills the cell and also sets the font colour and style, so it has to run before the cell's text
// is drawn.
void PreparerFondDJ(TCanvas& c, const TRect& r, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clNavy : clWhite;
    c.Font.SetColor(choisie ? clWhite : clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
}

} // namespace

bool VerifierUrl(const std::string& adresse) {
    const bool acceptee = !PrefixeNu(adresse) && std::any_of(std::begin(kPrefixesUrl), std::end(kPrefixesUrl), [&](const char* p) {
                              return adresse.compare(0, std::char_traits<char>::length(p), p) == 0;
                          });
    if (!acceptee) AfficherMessage(true, TraduireCle("EcnSelectionDocumentJointURLIncorrecte"), "", gmSimple, mbOK);
    return acceptee;
}

// Builds the controls and connects the handlers, but knows neither the target nor the nature of
// the documents yet. OuvrirDocumentsJoints sets those afterwards, then declares the columns and
// fills the list.
TFicheSelectionDocumentJoint::TFicheSelectionDocumentJoint(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSelectionDocumentJoint");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetSize(8);
    SetCaption(TraduireCle("EcnSelectionDocumentJointTitrePieceJointe"));
    LongSetInitialiser(Coches);
    LongSetInitialiser(Decoches);

    PanelOptions = Child<TVyxPanel>(this, "PanelOptions");
    PanelOptions->SetBevelOuter(TBevelCut::bvNone);
    LabelPeriode = new QLabel(PanelOptions);
    LabelPeriode->setObjectName("LabelPeriode");
    CBPeriode = new QComboBox(PanelOptions);
    CBPeriode->setObjectName("CBPeriode");
    CBMatiereCourante = new QCheckBox(PanelOptions);
    CBMatiereCourante->setObjectName("CBMatiereCourante");
    CBClasseGrpCourante = new QCheckBox(PanelOptions);
    CBClasseGrpCourante->setObjectName("CBClasseGrpCourante");

    ListeDocuments = Child<TVyxSortedStringList>(this, "ListeDocuments");
    auto* l = ListeDocuments->Liste;
    l->SetColor(clWhite);
    l->SetDefaultRowHeight(kHauteurLigneDJ);
    l->Font().SetName("Arial");
    l->Font().SetSize(8);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goThumbTracking);
    l->SetVyxOptions(AvecModification | AvecSuppression | AvecCreation);

    PanelBtnSelection = Child<TVyxPanel>(this, "PanelBtnSelection");
    PanelBtnSelection->SetBevelOuter(TBevelCut::bvNone);
    BtnModificationDJ = Child<TButton>(PanelBtnSelection, "BtnModificationDJ");
    BtnSupprimerDJ = Child<TButton>(PanelBtnSelection, "BtnSupprimerDJ");
    BtnModificationDJ->setEnabled(false);
    BtnSupprimerDJ->setEnabled(false);
    PanelBtnExit = Child<TVyxPanel>(this, "PanelBtnExit");
    PanelBtnExit->SetBevelOuter(TBevelCut::bvNone);
    BtnValider = Child<TButton>(PanelBtnExit, "BtnValider");
    BtnValider->Font().SetName("Arial");
    BtnValider->Font().SetStyle(fsBold);
    // Without a focus policy, a click on one of these buttons does not take the keyboard focus
    // away from the list.
    for (TButton* b : {BtnModificationDJ, BtnSupprimerDJ, BtnValider}) b->setFocusPolicy(Qt::NoFocus);

    // The list reads its rows through the current records, so this handler and the next one move
    // Lignes and the documents table together. Moving only one would pair a row with another row's
    // document.
    ListeDocuments->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        AllerALaLigneDJ(this, RangDJ(ListeDocuments->Liste, c.Y));
        return false;
    };
    ListeDocuments->SurAvancer = [this](TObject*, TListCoord) {
        if (Lignes && StockageAllerAuSuivant(Lignes, kIndexPositionLignesDJ)) StockageAllerAuRecord(T_DocumentsDJ(), LigneDJ(this).Document);
        return false;
    };
    ListeDocuments->SurSelection = [this](TObject*) {
        // Selecting a row makes its document current, which SupprimerDocumentSelectionne relies on
        // when it is reached through the list's own deletion event.
        if (ListeDocuments->NombreLignesSelectionnees() > 0) AllerALaLigneDJ(this, ListeDocuments->LigneSelectionnee(1));
        ActualiserBoutons();
    };
    ListeDocuments->SurSauverPointeurs = [this](TObject*) {
        // Saves the position of each table that the list may move; SurRestaurerPointeurs restores
        // them in the reverse order, with Lignes saved first and restored last. A table added to
        // one handler must be added to the other.
        if (Lignes) StockageSauverPosition(Lignes);
        for (TTableStockage* t : {T_DocumentsDJ(), UniteTravauxAFaire().Table(), UniteCahiersDeTexte().Table(), T_RelationsDJ()})
            if (t) StockageSauverPosition(t);
    };
    ListeDocuments->SurRestaurerPointeurs = [this](TObject*) {
        for (TTableStockage* t : {T_RelationsDJ(), UniteCahiersDeTexte().Table(), UniteTravauxAFaire().Table(), T_DocumentsDJ()})
            if (t) StockageRestaurerPosition(t);
        if (Lignes) StockageRestaurerPosition(Lignes);
    };
    ListeDocuments->SurAccederInfoFantome = [this](TObject*, int, int) {
        return StockageNumeroRecordCourant(T_DocumentsDJ()) ? LireLibelleDocumentJoint() : std::string();
    };
    ListeDocuments->SurSuppression = [this](TObject*) { SupprimerDocumentSelectionne(); };
    // a click on the tick of a row ticks or unticks it
    l->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        auto* liste = ListeDocuments->Liste;
        if (b != TMouseButton::mbLeft || (s & (ssShift | ssCtrl | ssAlt | ssDouble))) return;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        // Only a data row of the tick column reacts; the title and creation rows are fixed rows
        // and stop here. The grid counts columns from 0 and the name lookup from 1, hence the + 1.
        if (c.Y < liste->FixedRows() || c.Y >= liste->RowCount() || ListeDocuments->LireNomColonneAffichee(c.X + 1) != "1") return;
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = true;
        // Starts the edit function declared for column "1", so the state changes in that one
        // place.
        liste->EditerColonne(c.X, c.Y, touche, continuer);
    };

    // These signals come from user actions only. Filling the combo box or setting a check box in
    // code does not emit them, so the setup does not rebuild the list once per control.
    QObject::connect(CBPeriode, &QComboBox::activated, this, [this](int) { CBPeriodeChange(); });
    QObject::connect(CBMatiereCourante, &QCheckBox::clicked, this, [this] { CBMatiereCouranteClick(); });
    QObject::connect(CBClasseGrpCourante, &QCheckBox::clicked, this, [this] { CBClasseGrpCouranteClick(); });
    BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
    BtnModificationDJ->OnClick = [this](TObject*) { BtnModificationDJClick(); };
    BtnSupprimerDJ->OnClick = [this](TObject*) { BtnSupprimerDJClick(); };
    OnCloseQuery = [](TObject*, bool& fermer) { fermer = true; };
    // Comes last because it writes to the check boxes created above.
    FormCreate();
}

TFicheSelectionDocumentJoint::~TFicheSelectionDocumentJoint() {
    FormDestroy();
    // The global is cleared only if it still points to this dialog, so that destroying an old one
    // does not erase the pointer to its successor.
    if (FicheSelectionDocumentJoint == this) FicheSelectionDocumentJoint = nullptr;
}

void TFicheSelectionDocumentJoint::FormCreate() {
    // While this is set, the two check box handlers do not rebuild the list.
    Initialisation = true;
    CBMatiereCourante->setChecked(false);
    CBClasseGrpCourante->setChecked(false);
    Initialisation = false;
}

// Frees the row table and both sets, which belong to the dialog. Lignes is reset to null so that
// later tests on it see no table.
void TFicheSelectionDocumentJoint::FormDestroy() {
    if (Lignes) StockageLibererTable(Lignes);
    Lignes = nullptr;
    LongSetLiberer(Coches);
    LongSetLiberer(Decoches);
}

bool TFicheSelectionDocumentJoint::event(QEvent* e) { return vcl::TForm::event(e); }

int TFicheSelectionDocumentJoint::NombreLignes() const { return Lignes ? int(StockageNombreRecords(Lignes)) : 0; }

// Fills the period choices and computes the dates for the preselected one. JourCours must be set
// before the call. The order of the entries is a contract with CalculerPeriodeDocuments, which
// works from the index alone.
void TFicheSelectionDocumentJoint::RemplirPeriodesDocuments() {
    CBPeriode->clear();
    // Compares whole days, so the time of day has no effect. The result changes the wording only:
    // both key lists hold the same periods in the same order.
    const bool aujourdhui = NumeroJour(JourCours) == NumeroJour(Maintenant());
    static const char* const kAvant[] = {"EcnSelectionDocumentJointPeriode15joursAvant", "EcnSelectionDocumentJointPeriode1moisAvant",
                                         "EcnSelectionDocumentJointPeriode3moisAvant", "EcnSelectionDocumentJointPeriode6moisAvant",
                                         "EcnSelectionDocumentJointPeriodeAnneeComplete"};
    static const char* const kJusqua[] = {"EcnSelectionDocumentJointPeriode15jours", "EcnSelectionDocumentJointPeriode1mois",
                                          "EcnSelectionDocumentJointPeriode3mois", "EcnSelectionDocumentJointPeriode6mois",
                                          "EcnSelectionDocumentJointPeriodeAnneeComplete"};
    const std::string premier = aujourdhui ? TraduireCle("EcnSelectionDocumentJointAujourdhui")
                                           : TraduireCle("EcnSelectionDocumentJointLeJourDeCeCours") + " " + FormaterDateHeure("dd mmmm", JourCours);
    CBPeriode->addItem(AnsiToQString(premier));
    for (const char* cle : aujourdhui ? kJusqua : kAvant) CBPeriode->addItem(AnsiToQString(TraduireCle(cle)));
    CBPeriode->setCurrentIndex(1);
    CalculerPeriodeDocuments();
}

// Turns the chosen entry into a range of days ending on the lesson's day. With JourCours at 45000
// and entry 2, the range is 44970 to 45000. Entry 5 covers the year from the calendar's first day
// instead.
void TFicheSelectionDocumentJoint::CalculerPeriodeDocuments() {
    const double premierJour = std::floor(LireCalendrier().PremierJour);
    static const int kJours[] = {0, 15, 30, 90, 180};
    // With nothing selected the index is -1 and counts as 0, the lesson's day alone. Entry 5 is
    // handled before the lookup, since kJours holds values for 0 to 4 only.
    const int choix = std::clamp(CBPeriode->currentIndex(), 0, 5);
    if (choix == 5) {
        DebutPeriode = premierJour;
        FinPeriode = premierJour + 363;
    } else {
        DebutPeriode = JourCours - kJours[choix];
        FinPeriode = JourCours;
    }
    // The range does not start before the calendar's first day: if that is 44980, the 44970 of a
    // 30-day choice becomes 44980.
    DebutPeriode = std::max(DebutPeriode, premierJour);
}

void TFicheSelectionDocumentJoint::CBPeriodeChange() {
    // The dates come first because the rebuild filters the documents with them.
    CalculerPeriodeDocuments();
    ActualiserListeDocuments(true);
}

void TFicheSelectionDocumentJoint::CBMatiereCouranteClick() {
    if (!Initialisation) ActualiserListeDocuments(true);
}

void TFicheSelectionDocumentJoint::CBClasseGrpCouranteClick() {
    if (!Initialisation) ActualiserListeDocuments(true);
}

// Throws the rows away and collects them again from the teacher's documents under the current
// filters. Changes made only in a row are lost here; ticks survive because RetenirChoix has put
// them in the sets.
void TFicheSelectionDocumentJoint::ConstruireDocumentsJoints() {
    if (Lignes) StockageLibererTable(Lignes);
    Lignes = nullptr;
    StockageCreerTable(Lignes, 0, sizeof(LigneDocumentJointSelection), 2);
    // The key parts below are given as addresses inside this record, so the table has to exist
    // before they can be defined.
    LigneDocumentJointSelection& l = LigneDJ(this);
    StockageDefinirIndex(Lignes, kIndexPositionLignesDJ, 1, false);
    StockageDefinirPartieCle(Lignes, kIndexPositionLignesDJ, 1, &l.Position, 4, ComparerCardinal);
    // This index is unique, and that is what makes a second row for the same document fail in
    // LigneDepuisLienDJ.
    StockageDefinirIndex(Lignes, kIndexDocumentLignesDJ, 1, true);
    StockageDefinirPartieCle(Lignes, kIndexDocumentLignesDJ, 1, &l.Document, 4, ComparerCardinal);
    // From here on the table exists and is valid even if empty, so leaving early without a teacher
    // simply shows no rows.
    if (Professeur == 0 || !T_DocumentsDJ()) return;
    TTableStockage* professeurs = UniteProfesseurs().Table();
    TPositionSauvee garde(professeurs);
    if (!StockageAllerAuRecord(professeurs, Professeur)) return;
    // Walks the documents of the teacher made current above; the guard then returns the teachers
    // table to its earlier position.
    ProfesseurParcourirDocumentsJoints(AjouterDocumentDJ, this);
}

// Must run once Nature is known, because the title of column "2" and the presence of the date
// column "3" depend on it. The names "1" and "2" are used elsewhere to find the columns.
void TFicheSelectionDocumentJoint::DeclarerColonnesDocuments() {
    ListeDocuments->SupprimerColonnes();
    // The lambdas capture the image by copy because they are called long after this function has
    // returned.
    const QImage coche = DessinerImageCoche(QColor(0, 0, 0), 10);
    ListeDocuments->AjouterColonne(
        "1", kLargeurCocheDJ, [coche](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreDJ(l, col, row, r, "", &coche); },
        DessinerCreationDJ,
        [this, coche](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerFondDJ(c, r, etat);
            const auto ligne = LigneDeRangDJ(this, RangDJ(l, row));
            if (ligne && ligne->Coche) c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
        },
        [this](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
            // on the creation row the entry goes on to the label
            continuer = (l->EtatSaisie & esCreation) != 0;
            if (continuer || !AllerALaLigneDJ(this, RangDJ(l, row))) return;
            LigneDocumentJointSelection& ligne = LigneDJ(this);
            ligne.Coche = !ligne.Coche;
            // Both values are copied before the record is stored and the list refreshed, since the
            // reference follows the current record of Lignes.
            const uint32_t document = ligne.Document;
            const bool coche = ligne.Coche;
            StockageModifierRecord(Lignes);
            RetenirChoix(this, document, coche);
            // No rebuild is needed for a tick: the row is already up to date, and links are
            // written only on validation.
            ActualiserListeDocuments(false);
        },
        "");
    const std::string titre = TraduireCle(EstFichiers(this) ? "EcnSelectionDocumentJointListeTitreNomDoc" : "EcnSelectionDocumentJointListeTitreSiteInternet");
    ListeDocuments->AjouterColonne(
        "2", kLargeurLibelleDJ, [titre](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreDJ(l, col, row, r, titre, nullptr); },
        DessinerCreationDJ,
        [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            PreparerFondDJ(c, r, etat);
            const auto ligne = LigneDeRangDJ(this, RangDJ(l, row));
            if (ligne) DessinerTexteCellule(c, r, 2, 0, ligne->Libelle.Texte(), kFormatLibelleDJ);
        },
        [this](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            continuer = false;
            // The same column serves two purposes: typing on the creation row makes a new
            // document, typing on an existing row renames it.
            if (l->EtatSaisie & esCreation) CreerDocument(l, col, row, touche);
            else RenommerDocument(l, col, row, touche);
        },
        "");
    if (EstFichiers(this)) {
        const std::string titreDate = TraduireCle("EcnAffSaisieCahierListeDocDate");
        ListeDocuments->AjouterColonne(
            "3", kLargeurDateDJ,
            [titreDate](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitreDJ(l, col, row, r, titreDate, nullptr); },
            DessinerCreationDJ,
            [this](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                TCanvas& c = l->Canvas();
                PreparerFondDJ(c, r, etat);
                const auto ligne = LigneDeRangDJ(this, RangDJ(l, row));
                if (!ligne) return;
                // The date is not held in the row, so it is read from the document itself, and the
                // guard undoes the move that drawing makes in the shared table.
                TPositionSauvee garde(T_DocumentsDJ());
                if (StockageAllerAuRecord(T_DocumentsDJ(), ligne->Document))
                    DessinerTexteCellule(c, r, 2, 0, LireDateDocumentJoint(), DT_CENTER | DT_SINGLELINE | DT_VCENTER);
            },
            nullptr, TraduireCle("EcnSelectionDocumentJointDateDocModifie"));
        ListeDocuments->DefinirColonneNommeeEditable("3", false);
    }
    auto* l = ListeDocuments->Liste;
    // The grid gets at least three rows before two of them are fixed, so one ordinary row remains
    // even when there are no documents.
    if (l->RowCount() <= kLignesTitreDJ) l->SetRowCount(kLignesTitreDJ + 1);
    l->SetFixedRows(kLignesTitreDJ);
    // Two rows of 19 plus the line between them: the title row is 39 high.
    l->EcrireHauteurLigne(0, 2 * kHauteurLigneDJ + 1);
}

// Lays out the dialog around the rows. With true the rows are first collected again, which is
// needed when filters, labels or links have changed; with false the existing rows are kept and
// only shown again.
void TFicheSelectionDocumentJoint::ActualiserListeDocuments(bool reconstruire) {
    if (reconstruire) ConstruireDocumentsJoints();
    auto* l = ListeDocuments->Liste;
    // The selection is dropped because it is held by rank, and after a rebuild the same rank can
    // mean another document.
    ListeDocuments->ViderSelection();
    const int lignes = NombreLignes();
    // Title and creation row take three row heights, and at most ten documents add to them. Four
    // documents give (3 + 4) * 20 + 4 = 144 plus the frame; ten or more give 264 plus the frame.
    const int titres = kRangsTitreDJ;
    // the rows asked, inside the list's frame
    const int hauteurListe = (titres + std::min(lignes, 10)) * (kHauteurLigneDJ + 1) + 4 + 2 * l->frameWidth();
    const int largeurPanneau = kLargeurFicheDJ - 10;
    // the panels under the list follow its height
    int y = 5 + kHauteurOptionsDJ;
    ListeDocuments->SetBounds(5, y, largeurPanneau, hauteurListe);
    y += hauteurListe + 10;
    PanelBtnSelection->SetBounds(5, y, largeurPanneau, kHauteurBoutonsDJ);
    y += kHauteurBoutonsDJ + 5;
    PanelBtnExit->SetBounds(5, y, largeurPanneau, kHauteurBoutonsDJ);
    y += kHauteurBoutonsDJ + 5;
    setFixedSize(kLargeurFicheDJ, y);
    BtnModificationDJ->SetBounds(0, 0, 225, kHauteurBoutonsDJ);
    // For links the replace button is hidden, so the delete button takes its place on the left.
    BtnSupprimerDJ->SetBounds(EstFichiers(this) ? largeurPanneau - 225 : 0, 0, 225, kHauteurBoutonsDJ);
    BtnValider->SetBounds(largeurPanneau - 120, 0, 120, kHauteurBoutonsDJ);
    // the rows once the list has its height: its scroll bar follows what they need of it
    ListeDocuments->DefinirNombreLignes(lignes, 0, 0);

    // The label column takes what the others leave: for files, 453 - 30 - 12 - 85 = 326.
    int libelle = largeurPanneau - kLargeurCocheDJ - 12 - (EstFichiers(this) ? kLargeurDateDJ : l->ListLineWidth());
    // Room for the scroll bar is taken off only when the rows exceed the height. Ten documents
    // need 263 out of 264 and fit; eleven need 283 and do not.
    if (hauteurListe - 2 * l->frameWidth() < (lignes + titres) * (kHauteurLigneDJ + 1) + 3)
        libelle -= QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ListeDocuments->EcrireLargeurColonneNommee("2", std::max(20, libelle));
    ListeDocuments->Invalidate();
    ActualiserBoutons();
}

// Both buttons need a selected row. isVisibleTo tells whether a button would show once the dialog
// does, so the test also works before the dialog opens, when isVisible would be false.
void TFicheSelectionDocumentJoint::ActualiserBoutons() {
    const bool choix = ListeDocuments->NombreLignesSelectionnees() > 0 && NombreLignes() > 0;
    BtnModificationDJ->setEnabled(BtnModificationDJ->isVisibleTo(this) && choix);
    BtnSupprimerDJ->setEnabled(BtnSupprimerDJ->isVisibleTo(this) && choix);
}

// Handles a new entry from the creation row: for a file, choose it and propose its name as label;
// for a link, type the address, which is also the label. Nothing is stored until the label has
// been checked, so each early return leaves the tables without a new document.
void TFicheSelectionDocumentJoint::CreerDocument(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    Nouveau = DocumentJoint{};
    Nouveau.Professeur = Professeur;
    std::string texte;
    if (!EstFichiers(this)) {
        Nouveau.Nature = kNatureDocumentLien;
        texte = "http://";
    } else {
        Nouveau.Nature = kNatureDocumentFichier;
        const std::string fichier = ChoisirFichierDocument(this);
        // The file dialog runs its own event loop, in which this dialog can be replaced or
        // destroyed. The global is compared before any member is touched; the same test follows
        // the other waits for the user.
        if (FicheSelectionDocumentJoint != this) return;
        if (fichier.empty() || !QFileInfo::exists(AnsiToQString(fichier))) return;
        if (!TailleAcceptee(this, fichier)) return;
        Nouveau.Adresse.Affecter(fichier);
        Nouveau.Libelle.Affecter(NomSansDossierNiExtension(fichier));
        // The text is read back from the record so that editing starts from what the field really
        // holds.
        texte = Nouveau.Libelle.Texte();
    }
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 255, false, true, nullptr, touche, texte)) return;
    if (FicheSelectionDocumentJoint != this) return;
    Nouveau.Libelle.Affecter(texte);
    const std::string libelle = Nouveau.Libelle.Texte();
    // A link left at the bare prefix counts as abandoned, and no message is shown.
    if (!EstFichiers(this) && PrefixeNu(libelle)) return;
    bool existe = false;
    {
        // The search moves the documents table, and only its yes or no answer is wanted here. A
        // label may be used once per teacher when a document is created.
        TPositionSauvee garde(T_DocumentsDJ());
        existe = DocumentsJointsTrouverParLibelle(Professeur, libelle);
    }
    if (existe) {
        AfficherMessage(true, TraduireCle("EcnAffSaisieCahierDocJointDejaExistant"), "", gmSimple, mbOK);
        return;
    }
    if (!EstFichiers(this)) {
        if (!VerifierUrl(libelle)) return;
        Nouveau.Adresse.Affecter(libelle);
    }
    bool ajoute = false;
    // The addition works from this local copy, not from Nouveau, which is a member shared with
    // renaming.
    const DocumentJoint image = Nouveau;
    // the document and its copy made behind the wait window; the table copies the file as it takes
    // its checksum
    auto ajouter = [&] { ajoute = AjouterDocumentJoint(image, Travail, Entree, true, EstFichiers(this) ? 0 : DateCours); };
    if (EstFichiers(this)) PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), ajouter);
    else ajouter();
    // The new document is in the tables but not in Lignes, so the rows have to be collected again.
    // A failed addition leaves the list as it was.
    if (ajoute && FicheSelectionDocumentJoint == this) ActualiserListeDocuments(true);
}

void TFicheSelectionDocumentJoint::RenommerDocument(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    if (!AllerALaLigneDJ(this, RangDJ(liste, row))) return;
    // The number is remembered because the current document can change while the user types; it is
    // used to go back to the right one before the label is written.
    const uint32_t document = LigneDJ(this).Document;
    const std::string avant = LireLibelleDocumentJoint();
    std::string texte = avant;
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 255, true, true, nullptr, touche, texte)) return;
    if (FicheSelectionDocumentJoint != this || texte == avant) return;
    Nouveau.Libelle.Affecter(texte);
    if (!EstFichiers(this) && !VerifierUrl(Nouveau.Libelle.Texte())) return;
    if (!StockageAllerAuRecord(T_DocumentsDJ(), document)) return;
    ModifierLibellePublieDocumentJoint(Nouveau.Libelle.Texte());
    // Renaming a document also ticks it, so it stays listed even if the filters would leave it
    // out. The rebuild is needed because the row order follows the labels.
    RetenirChoix(this, document, true);
    ActualiserListeDocuments(true);
}

// Deletes the current document after confirmation, with all its ties to other entries named in the
// question. The caller must have made the right document current; the selection test alone does
// not ensure it.
void TFicheSelectionDocumentJoint::SupprimerDocumentSelectionne() {
    const uint32_t document = StockageNumeroRecordCourant(T_DocumentsDJ());
    if (document == 0 || ListeDocuments->NombreLignesSelectionnees() == 0) return;
    const std::string simple =
        TraduireCle(EstFichiers(this) ? "EcnSelectionDocumentJointConfirmationSuppressionPieceJointe" : "EcnSelectionDocumentJointConfirmationSuppressionSite");
    std::string question = simple;
    // One link needs no warning about other entries. Several links may still all lead to the
    // target entry, in which case the set stays empty and the simple question is kept.
    if (DocumentJointCompterRelations() >= 2) {
        LongSet autres;
        LongSetInitialiser(autres);
        DocumentJointListerAutresCahiers(Entree, autres);
        if (autres.Nombre > 0) {
            question = TraduireCle("EcnAffSaisieCahierLeDocJointestLie") + " " +
                       TraduireCle(autres.Nombre == 1 ? "EcnAffSaisieCahieraucahiertexte" : "EcnAffSaisieCahierauxcahierstexte") + " ";
            TPositionSauvee gardeCahiers(UniteCahiersDeTexte().Table());
            TPositionSauvee gardeCours(UniteCours().Table());
            for (uint32_t i = 1; i <= autres.Nombre; ++i) {
                // The set is read from 1. An entry that can't be reached is left out of the list
                // of titles, and the guards above restore both tables after the walk.
                if (!StockageAllerAuRecord(UniteCahiersDeTexte().Table(), autres[i])) continue;
                uint32_t cahier = 0, matiere = 0, niveau = 0, groupe = 0, classe = 0;
                double date = 0;
                const std::string titre = CahierDeTexteCourant().Titre.Texte();
                CahierDeTexteInfosCours(cahier, matiere, niveau, date, groupe, classe);
                // The month is held within 1 to 12 before it indexes the array of names, which
                // starts at 0: month 3 reads element 2.
                int32_t annee = 0, mois = 1, jour = 1;
                DecoderDate(date, annee, mois, jour);
                if (i > 1) question += ", ";
                question += " \"" + titre + "\" " + TraduireCle("TvlConstDu") + " " + std::to_string(jour) + " " +
                            Reglages().NomsCourtsMois[std::clamp(mois, 1, 12) - 1] + " " + FormaterDateHeure("yyyy", date);
            }
            question += ". " + TraduireCle("EcnAffSaisieCahierVoulervoussupprimer");
        }
        LongSetLiberer(autres);
    }
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The question waits for the user, so both the dialog and the current document are checked
    // again before anything is deleted.
    if (FicheSelectionDocumentJoint != this || !StockageAllerAuRecord(T_DocumentsDJ(), document)) return;
    SupprimerDocumentJoint();
    // The number is taken out of both sets so that no choice remains for a document that is gone.
    LongSetSupprimer(document, Coches);
    LongSetSupprimer(document, Decoches);
    ListeDocuments->ViderSelection();
    ActualiserListeDocuments(true);
}

void TFicheSelectionDocumentJoint::BtnSupprimerDJClick() {
    // Goes back to the selected row first, since other actions may have moved the current document
    // since the selection.
    if (ListeDocuments->NombreLignesSelectionnees() > 0) AllerALaLigneDJ(this, ListeDocuments->LigneSelectionnee(1));
    SupprimerDocumentSelectionne();
}

// Replaces the file behind the selected document, keeping the document and its links. It applies
// to files only.
void TFicheSelectionDocumentJoint::BtnModificationDJClick() {
    if (!EstFichiers(this) || ListeDocuments->NombreLignesSelectionnees() == 0 || !AllerALaLigneDJ(this, ListeDocuments->LigneSelectionnee(1))) return;
    const uint32_t document = LigneDJ(this).Document;
    const QFileInfo actuel(AnsiToQString(DocumentJointCourant().Adresse.Texte()));
    // Holds the last extension with its dot, ".pdf" for "plan.v2.pdf", or nothing when the name
    // has none, so that the filter has no stray dot.
    const std::string extension = actuel.suffix().isEmpty() ? std::string() : "." + QStringToAnsi(actuel.suffix());
    std::string majuscules = extension;
    // The cast matters: toupper is undefined for negative values, which accented letters give
    // where char is signed.
    for (char& c : majuscules) c = char(std::toupper(static_cast<unsigned char>(c)));
    QFileDialog d(this, AnsiToQString(TraduireCle("EcnAffSaisieCahierSelectFichier")), actuel.absolutePath());
    d.setObjectName("SaveDialog");
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is in save mode but the chosen file is read, not written, so asking to overwrite
    // it would mislead.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filtres;
    for (const std::string& filtre : FiltresDialogue("(*" + extension + ")|*" + majuscules + "|(*.*)|*.*")) filtres << AnsiToQString(filtre);
    d.setNameFilters(filtres);
    if (!filtres.isEmpty()) d.selectNameFilter(filtres.front());
    d.selectFile(actuel.fileName());
    const bool avant = DialogueFichierOuvert;
    DialogueFichierOuvert = true;
    const bool accepte = d.exec() == QDialog::Accepted;
    DialogueFichierOuvert = avant;
    if (!accepte || d.selectedFiles().isEmpty() || FicheSelectionDocumentJoint != this) return;
    const std::string fichier = QStringToAnsi(d.selectedFiles().front());
    // Save mode also lets the user type a name that does not exist, hence this test before the
    // size is checked.
    if (!QFileInfo::exists(AnsiToQString(fichier)) || !TailleAcceptee(this, fichier)) return;
    if (!StockageAllerAuRecord(T_DocumentsDJ(), document)) return;
    // The label and the links are unchanged, so the rows can stay; the date column reads the
    // document again as it is drawn.
    if (RemplacerFichierDocumentJoint(fichier)) ActualiserListeDocuments(false);
}

// Applies the ticks. A ticked row without the target link gets one; an unticked row with it loses
// the link, or the whole document if that link was its last. The other rows already match. The
// dialog closes only if no question had to be asked.
void TFicheSelectionDocumentJoint::BtnValiderClick() {
    Interrompu = false;
    if (!Lignes) return;
    for (bool ok = StockageAllerAuPremier(Lignes, kIndexPositionLignesDJ); ok; ok = StockageAllerAuSuivant(Lignes, kIndexPositionLignesDJ)) {
        // A copy, because the calls below can change the current record while the row's values are
        // still needed.
        const LigneDocumentJointSelection l = LigneDJ(this);
        const bool lienCible = l.Travail == Travail && l.Entree == Entree;
        if (!l.Coche && lienCible) {
            if (!StockageAllerAuRecord(T_DocumentsDJ(), l.Document)) continue;
            // Other links remain, so removing the one to the target leaves the document in use
            // elsewhere and needs no confirmation.
            if (DocumentJointCompterRelations() > 1) {
                if (RelationsTrouverDocumentTravailCahier(l.Document, Travail, Entree))
                    SupprimerRelationDocumentJointTAFNumero(StockageNumeroRecordCourant(T_RelationsDJ()));
                continue;
            }
            // Unticking the last link means deleting the document. Having asked keeps the dialog
            // open, whatever the answer, so that the user sees the resulting list.
            Interrompu = true;
            const std::string cle =
                EstFichiers(this) ? "EcnSelectionDocumentJointConfirmationSuppressionDocJoint" : "EcnSelectionDocumentJointConfirmationSuppressionSiteInternet";
            if (AfficherMessage(true, FormaterAvec(TraduireCle(cle), l.Libelle.Texte()), "", gmConfirmation, mbOui | mbNon) == mrYes) {
                if (FicheSelectionDocumentJoint != this) return;
                if (StockageAllerAuRecord(T_DocumentsDJ(), l.Document)) SupprimerDocumentJoint();
            } else {
                if (FicheSelectionDocumentJoint != this) return;
                // After a refusal the tick is put back in the row and in the sets; otherwise the
                // rebuild would show the document unticked again and the next validation would ask
                // once more.
                LigneDJ(this).Coche = 1;
                StockageModifierRecord(Lignes);
                RetenirChoix(this, l.Document, true);
            }
        } else if (l.Coche && !lienCible) {
            // The document is found again by teacher and label, and the guard returns the
            // documents table to its place once the link is made.
            TPositionSauvee garde(T_DocumentsDJ());
            if (DocumentsJointsTrouverParLibelle(Professeur, l.Libelle.Texte()))
                CreerRelationDocumentJointTAF(StockageNumeroRecordCourant(T_DocumentsDJ()), Travail, Entree);
        }
    }
    if (!Interrompu) {
        SetModalResult(mrOk);
        return;
    }
    // The rebuild gives rows linked during this pass the target's Travail and Entree, so
    // validating again does not link them twice.
    ActualiserListeDocuments(true);
}

// Prepares the dialog, runs it and returns mrOk only when it was validated without a question;
// closing it another way gives mrCancel. Documents created, renamed or deleted meanwhile are kept
// even then, since those actions do not wait for validation.
int32_t OuvrirDocumentsJoints(uint32_t entree, uint32_t travail, uint32_t professeur, int32_t tailleMaximum, uint8_t nature, double dateCours) {
    if (!T_DocumentsDJ() || !T_RelationsDJ()) return mrCancel;
    // A closed dialog is not destroyed at once but registered, so a leftover one is removed from
    // the register before it is deleted. The register must not keep a pointer to a dead object.
    if (FicheSelectionDocumentJoint && DesinscrireFicheOuverte(FicheSelectionDocumentJoint)) {
        delete FicheSelectionDocumentJoint;
        FicheSelectionDocumentJoint = nullptr;
    }
    delete FicheSelectionDocumentJoint;
    FicheSelectionDocumentJoint = new TFicheSelectionDocumentJoint();
    TFicheSelectionDocumentJoint* f = FicheSelectionDocumentJoint;
    // Any value other than the one for links is treated as files.
    f->Nature = nature == kSelectionDocumentsLiens ? kSelectionDocumentsLiens : kSelectionDocumentsFichiers;
    f->Entree = entree;
    f->Travail = travail;
    f->Professeur = professeur;
    f->TailleMaximum = tailleMaximum;
    f->DateCours = dateCours;
    f->JourCours = std::floor(dateCours);
    // Needs JourCours, and sets the period that the first filling of the list uses. The columns
    // must also exist by then, because the refresh sets the width of column "2".
    f->RemplirPeriodesDocuments();
    f->DeclarerColonnesDocuments();

    const bool fichiers = EstFichiers(f);
    f->BtnValider->SetCaption(TraduireCle("TvlConstFermer"));
    f->CBMatiereCourante->setText(AnsiToQString(TraduireCle("EcnSelectionDocumentJointBtnAfficherMatiereCourante")));
    f->CBClasseGrpCourante->setText(AnsiToQString(TraduireCle("EcnSelectionDocumentJointBtnAfficherClasseGrpCourante")));
    f->BtnModificationDJ->SetCaption(TraduireCle("EcnSelectionDocumentJointBtnMAJDoc"));
    // The visibility is set before the list is refreshed, since ActualiserBoutons takes it into
    // account.
    f->BtnModificationDJ->setVisible(fichiers);
    f->SetCaption(TraduireCle(fichiers ? "EcnSelectionDocumentJointTitrePieceJointe" : "EcnSelectionDocumentJointTitreSiteInternet"));
    f->LabelPeriode->setText(
        AnsiToQString(TraduireCle(fichiers ? "EcnSelectionDocumentJointAfficherLesDocumentsJoints" : "EcnSelectionDocumentJointAfficherLesLiens")));
    f->BtnSupprimerDJ->SetCaption(TraduireCle(fichiers ? "EcnSelectionDocumentJointBtnSuppDoc" : "EcnSelectionDocumentJointBtnSuppSite"));

    f->PanelOptions->SetBounds(0, 5, kLargeurFicheDJ, kHauteurOptionsDJ);
    const int largeurLibelle = QFontMetrics(f->LabelPeriode->font()).horizontalAdvance(f->LabelPeriode->text()) + 5;
    f->LabelPeriode->setGeometry(5, 5, largeurLibelle, 21);
    f->CBPeriode->setGeometry(5 + largeurLibelle + 10, 3, 220, 21);
    f->CBMatiereCourante->setGeometry(5, 28, kLargeurFicheDJ - 10, 18);
    f->CBClasseGrpCourante->setGeometry(5, 48, kLargeurFicheDJ - 10, 18);
    f->ActualiserListeDocuments(true);

    f->SetModalResult(mrNone);
    f->PlaceOnShow();
    const int32_t resultat = f->ShowModal();
    // Lets pending events run while the dialog still exists. They may also destroy it, which is
    // why the global is compared before the dialog is registered.
    QApplication::processEvents();
    if (FicheSelectionDocumentJoint == f) InscrireFicheOuverte(f, &FicheSelectionDocumentJoint);
    return resultat == mrOk ? mrOk : mrCancel;
}

// Removes the dialog that the last opening left behind. It does nothing when there is none, and so
// can be called twice.
void FinaliserSelectionDocumentJoint() {
    if (!FicheSelectionDocumentJoint) return;
    DesinscrireFicheOuverte(FicheSelectionDocumentJoint);
    delete FicheSelectionDocumentJoint;
    FicheSelectionDocumentJoint = nullptr;
}

} // namespace tvl
