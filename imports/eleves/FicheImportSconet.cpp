/*
 * Lets the user pick the XML or zip extracts to import and assigns each one to the row of its
 * kind. The browser half keeps its folder views on one current folder, and each move between
 * folders goes through AllerADossier. ValiderSelection takes the selected files, unpacks the zips,
 * identifies each XML by its root element and writes the result straight into the caller's list of
 * file kinds. The grid draws itself from that list, so code that changes an entry must then call
 * VerifierFichiers, which compares the files with each other, sets the buttons and repaints.
 * ChoisirFichiersSconet runs the dialog modally and copies the two import options to the base only
 * when it ends with OK.
 */
#include "imports/eleves/FicheImportSconet.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <exception>

#include "controls/InfoFantomeListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "imports/eleves/ArchiveSconet.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

using namespace vcl;

namespace {

// Background of a row's cells while no file is chosen for it; kGrisImportSconet is the text colour
// of its column 5 in that state.
constexpr TColor kFondSansFichierImportSconet = 14803425;
constexpr TColor kGrisImportSconet = 8421504;

// One row of the grid: the root element that ties it to an entry of the file list, its height in
// pixels, and translation keys for columns 1, 5 and 6. A cell with several keys splits the row's
// height between them.
struct LigneImportSconet {
    const char* Racine;
    int Hauteur;
    const char* Nom;
    std::vector<const char*> Donnees;
    std::vector<const char*> Formats;
};

// The order here is the row numbering, counted from 1. Row 1 (pupils) and row 2 (responsables) are
// tested by number in DessinerCellule, Importer and the hint code, so moving either means changing
// those tests. FichierDeLigne and DimensionnerListe index the table up to kLignes, so it must hold
// at least that many rows.
const std::vector<LigneImportSconet>& LignesImportSconet() {
    static const std::vector<LigneImportSconet> l = {
        {"BEE_ELEVES", 57, "EcnImportSconetEleves", {"EcnImportSconetEleves"},
         {"EcnImportSconetStructures", "EcnImportSconetNomenclatures", "EcnImportSconetResponsables"}},
        {"BEE_RESPONSABLES", 20, "EcnImportSconetResponsables", {"EcnImportSconetResponsables"}, {"EcnImportSconetEleves"}},
        {"BEE_STRUCTURES", 36, "EcnImportSconetStructures", {"EcnImportSconetClasses", "EcnImportSconetGroupes"},
         {"EcnImportSconetNomenclatures"}},
        {"BEE_NOMENCLATURES", 72, "EcnImportSconetNomenclatures",
         {"EcnImportSconetMatieres", "EcnImportSconetMEF", "EcnImportSconetRegimes", "EcnImportSconetModalites"},
         {"EcnImportSconetStructures"}},
        {"BEE_COMMUN", 36, "EcnImportSconetCommun", {"EcnImportSconetIdentite", "EcnImportSconetAnnee"}, {}},
        {"BEE_ETABLISSEMENTS", 36, "EcnImportSconetEtablissements", {"EcnImportSconetAcademies", "EcnImportSconetEtablissements"}, {}},
        {"BEE_GEOGRAPHIQUE", 36, "EcnImportSconetGeographique", {}, {}},
    };
    return l;
}

// Widths and titles share one index: entry c describes column c + 1, the number that TexteCellule
// and DessinerCellule switch on.
constexpr int kLargeursImportSconet[6] = {120, 140, 73, 63, 155, 100};
constexpr const char* kTitresImportSconet[6] = {"EcnImportSconetColFormat", "EcnImportSconetColFichier", "EcnImportSconetColDate",
                                                "EcnImportSconetColUAJ",    "EcnImportSconetColDonnees", "EcnImportSconetColFormats"};

// Only the part after the last dot counts, in any case: "export.2.ZIP" matches "zip", while a name
// without a dot matches nothing.
bool ExtensionImportSconet(const std::string& chemin, const char* extension) {
    const QString suffixe = QFileInfo(win::ToQString(chemin)).suffix();
    return suffixe.compare(QString::fromLatin1(extension), Qt::CaseInsensitive) == 0;
}

// An empty path counts as missing, without asking the file system.
bool ExisteImportSconet(const std::string& chemin) { return !chemin.empty() && QFileInfo::exists(win::ToQString(chemin)); }

int MessageImportSconet(QWidget* parent, const std::string& texte, const std::string& titre) {
    return AfficherMessage(true, texte, titre, gmInformation, mbOK, parent);
}

// The browser's files with French column titles.
class ModeleFichiersImportSconet : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        static constexpr const char* kTitres[4] = {"EcnImportSconetColNom", "EcnImportSconetColTaille", "EcnImportSconetColType",
                                                   "EcnImportSconetColModifie"};
        // Only the displayed text of the four horizontal titles is replaced; other roles, such as
        // alignment, and other sections still come from QFileSystemModel.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4) return AnsiToQString(TraduireCle(kTitres[section]));
        return QFileSystemModel::headerData(section, o, role);
    }
};

} // namespace

// ------------------------------------------------------------------------------------------ the form

TFicheImportSconet::TFicheImportSconet(TBaseDbXMLSconet& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                       const std::string& dossier, bool avecTraces, QWidget* owner)
    : TForm(owner), base_(base), fichiers_(fichiers) {
    // base_ and fichiers_ are references: a file chosen or removed here changes the caller's own
    // list at once, even if the dialog is then cancelled, and both objects must outlive the form.
    SetName("FicheImportSconet");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnImportSconetTitre"));
    // a kind without a path is not chosen, whatever its flag says
    for (auto& f : fichiers_)
        if (f->Chemin.empty()) f->Selectionne = false;

    Panel1 = vcl::Child<TVyxPanel>(this, "Panel1").Bounds(0, 0, 912, 446);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    TLabel* invite = vcl::Child<TLabel>(Panel1, "LabelSelection").Bounds(8, 6, 440, 16);
    invite->SetCaption(TraduireCle("EcnImportSconetSelectionnez"));

    // --- the browser
    ShellComboBox1 = new QComboBox(Panel1);
    ShellComboBox1->setObjectName("ShellComboBox1");
    ShellComboBox1->setGeometry(8, 26, 150, 22);
    // a folder's path can be typed or pasted there, as in the shell's own combo
    ShellComboBox1->setEditable(true);
    // Text typed and confirmed with Enter is not added to the list, which ActualiserCombo alone
    // fills with the current folder and its parents.
    ShellComboBox1->setInsertPolicy(QComboBox::NoInsert);
    auto bouton = [this](const char* nom, QStyle::StandardPixmap image, int x) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(nom);
        b->setAutoRaise(true);
        b->setIcon(QApplication::style()->standardIcon(image));
        b->setGeometry(x, 26, 23, 22);
        return b;
    };
    SBBack = bouton("SBBack", QStyle::SP_ArrowBack, 161);
    SbParent = bouton("SbParent", QStyle::SP_FileDialogToParent, 186);
    SBPopup = bouton("SBPopup", QStyle::SP_FileDialogListView, 211);

    ModeleDossiers = new QFileSystemModel(this);
    ModeleDossiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    ModeleDossiers->setReadOnly(true);
    ModeleDossiers->setRootPath(QDir::rootPath());
    ShellTreeView1 = new QTreeView(Panel1);
    ShellTreeView1->setObjectName("ShellTreeView1");
    ShellTreeView1->setModel(ModeleDossiers);
    // Column 0 is the name; size, type and date are hidden so that the tree shows folder names
    // only.
    for (int c = 1; c < ModeleDossiers->columnCount(); ++c) ShellTreeView1->hideColumn(c);
    ShellTreeView1->header()->hide();
    ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellTreeView1->setGeometry(8, 52, 226, 140);
    // the tree reads its folders as it goes: the current one is shown once its parents are read
    QObject::connect(ModeleDossiers, &QFileSystemModel::directoryLoaded, this, [this](const QString& lu) {
        // A loaded folder matters only if the current path starts with it, that is, if it lies on
        // the way down to the current folder. When courant_ is "/data/ecole/xml", the loading of
        // "/data" or "/data/ecole" brings the tree a step closer, and the selection is tried
        // again.
        if (!courant_.startsWith(lu)) return;
        const QModelIndex i = ModeleDossiers->index(courant_);
        if (!i.isValid()) return;
        // navigation_ tells the currentChanged handler that the program moved the tree, not the
        // user, so it does not start another navigation.
        navigation_ = true;
        ShellTreeView1->setCurrentIndex(i);
        ShellTreeView1->scrollTo(i);
        navigation_ = false;
    });

    ModeleFichiers = new ModeleFichiersImportSconet(this);
    ModeleFichiers->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    ModeleFichiers->setReadOnly(true); // no renaming
    ShellListView1 = new QTreeView(Panel1);
    ShellListView1->setObjectName("ShellListView1");
    ShellListView1->setModel(ModeleFichiers);
    ShellListView1->setRootIsDecorated(false);
    ShellListView1->setItemsExpandable(false);
    ShellListView1->setSortingEnabled(true);
    ShellListView1->sortByColumn(0, Qt::AscendingOrder);
    ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ShellListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellListView1->setGeometry(8, 196, 226, 210);
    ShellIconView1 = new QListView(Panel1);
    ShellIconView1->setObjectName("ShellIconView1");
    ShellIconView1->setModel(ModeleFichiers);
    // Must follow setModel, which gives the view a selection model of its own. With one model
    // shared by both views, a single selectionChanged connection and a single clearSelection cover
    // the two of them.
    ShellIconView1->setSelectionModel(ShellListView1->selectionModel());
    ShellIconView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ShellIconView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellIconView1->setGeometry(ShellListView1->geometry());
    ShellIconView1->hide();

    PopupAffichage = new QMenu(this);
    PopupAffichage->setObjectName("PopupAffichage");
    auto* groupe = new QActionGroup(PopupAffichage);
    groupe->setExclusive(true);
    const char* styles[4] = {"EcnImportSconetMosaiques", "EcnImportSconetIcones", "EcnImportSconetListe", "EcnImportSconetDetails"};
    // The tag is the position in styles and the value kept in affichage_: 0 and 1 are icon modes,
    // 2 is the list, 3 the detailed tree. ChoisirAffichage relies on that order.
    for (int tag = 0; tag < 4; ++tag) {
        QAction* a = PopupAffichage->addAction(AnsiToQString(TraduireCle(styles[tag])));
        a->setCheckable(true);
        a->setData(tag);
        a->setChecked(tag == affichage_);
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, this, [this, tag] { ChoisirAffichage(tag); });
    }

    BtnAssociation = vcl::Child<TButton>(Panel1, "BtnAssociation").Bounds(8, 412, 226, 25);
    BtnAssociation->SetCaption(TraduireCle("EcnImportSconetValiderSelection"));

    // --- the rows
    ListFichiers = vcl::Child<TVyxStringList>(Panel1, "ListFichiers").Bounds(240, 26, 600, 330);
    ListFichiers->SetFixedCols(0);
    // The single fixed row holds the titles. Handlers given a grid row turn it into a table row
    // with row - FixedRows + 1, so grid row 1 gives 1 - 1 + 1 = 1, the pupils.
    ListFichiers->SetFixedRows(1);
    ListFichiers->SetDefaultRowHeight(20);
    ListFichiers->SetScrollBars(TScrollStyle::ssVertical);
    ListFichiers->SetVyxOptions(AvecSuppression);
    ListFichiers->ShowHint = true;

    // Shares its position with the box below and is hidden further down. It still carries the
    // avecTraces value, which ChoisirFichiersSconet reads back after the run.
    CBAvecTraces = vcl::Child<TCheckBox>(Panel1, "CBAvecTraces").Bounds(240, 362, 120, 20);
    CBAvecTraces->SetCaption(TraduireCle("EcnImportSconetAvecTraces"));
    CBImporterNouvellesDonnees = vcl::Child<TCheckBox>(Panel1, "CBImporterNouvellesDonnees").Bounds(240, 362, 300, 20);
    CBImporterNouvellesDonnees->SetCaption(TraduireCle("EcnImportSconetImporterNouveaux"));
    CBMiseAJour = vcl::Child<TCheckBox>(Panel1, "CBMiseAJour").Bounds(240, 384, 300, 20);
    CBMiseAJour->SetCaption(TraduireCle("EcnImportSconetMettreAJour"));
    GaugeDecompression = vcl::Child<TProgressBar>(Panel1, "GaugeDecompression").Bounds(560, 364, 240, 16);
    GaugeDecompression->setRange(0, 100);
    BtnReinit = vcl::Child<TButton>(Panel1, "BtnReinit").Bounds(240, 412, 170, 25);
    BtnReinit->SetCaption(TraduireCle("EcnImportSconetReinitialiser"));
    // The left edge of 0 is provisional here and for BoutonCharger: both are placed from the right
    // once the list's width is known.
    BtnAnnuler = vcl::Child<TButton>(Panel1, "BtnAnnuler").Bounds(0, 412, 90, 25);
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BoutonCharger = vcl::Child<TButton>(Panel1, "BoutonCharger").Bounds(0, 412, 90, 25);
    BoutonCharger->SetCaption(TraduireCle("EcnImportSconetImporter"));

    // --- events
    QObject::connect(ShellListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChangee(); });
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(ShellListView1), static_cast<QAbstractItemView*>(ShellIconView1)}) {
        // On some platforms a double click also emits activated. The second call then asks for the
        // folder already open, and AllerADossier returns at once.
        QObject::connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { DoubleClicFichier(i); });
        // Enter on a folder opens it as well
        QObject::connect(v, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
            if (i.isValid() && ModeleFichiers->isDir(i)) AllerADossier(ModeleFichiers->filePath(i));
        });
    }
    QObject::connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // retourEnCours_ is passed as the "retour" argument, so a tree move that happens during
        // Retour does not add to the history.
        if (!navigation_ && i.isValid()) AllerADossier(ModeleDossiers->filePath(i), retourEnCours_);
    });
    QObject::connect(ShellTreeView1, &QAbstractItemView::doubleClicked, this, [this] {
        if (BtnAssociation->isEnabled()) ValiderSelection();
    });
    QObject::connect(ShellComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // The item's data holds the path with Qt separators; its text is the native form meant for
        // display.
        const QString d = ShellComboBox1->itemData(i).toString();
        BtnAssociation->setEnabled(false);
        if (!d.isEmpty()) AllerADossier(d);
    });
    QObject::connect(ShellComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString saisi = QDir::fromNativeSeparators(ShellComboBox1->currentText().trimmed());
        if (saisi.isEmpty()) return;
        const QFileInfo i(saisi);
        // A path that is not an existing folder leaves the browser where it was, and
        // ActualiserCombo puts the current folder back in place of the typed text.
        if (!i.isDir()) {
            MessageImportSconet(this, FormaterTexte(TraduireCle("EcnImportSconetDossierInexistant_S"), {win::FromQString(saisi)}),
                                TraduireCle("EcnImportSconetTraitementImpossibleMaj"));
            ActualiserCombo();
            return;
        }
        BtnAssociation->setEnabled(false);
        AllerADossier(i.absoluteFilePath());
    });
    QObject::connect(SBBack, &QToolButton::clicked, this, [this] { Retour(); });
    QObject::connect(SbParent, &QToolButton::clicked, this, [this] { Parent(); });
    QObject::connect(SBPopup, &QToolButton::clicked, this,
                     [this] { PopupAffichage->popup(SBPopup->mapToGlobal(QPoint(0, SBPopup->height()))); });
    QObject::connect(BtnAssociation, &QPushButton::clicked, this, [this] { ValiderSelection(); });
    QObject::connect(BtnReinit, &QPushButton::clicked, this, [this] { Reinitialiser(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    QObject::connect(BoutonCharger, &QPushButton::clicked, this, [this] { Importer(); });
    // Both boxes affect BoutonCharger, which needs at least one of them ticked, so a click on
    // either runs the check again. Before the first display affichee_ is false and nothing is
    // checked.
    for (TCheckBox* c : {CBImporterNouvellesDonnees, CBMiseAJour})
        QObject::connect(c, &QCheckBox::clicked, this, [this] {
            if (affichee_) VerifierFichiers(nullptr);
        });
    // Asked before a deletion: the answer says whether the row may go, and ligneSupprimee_
    // remembers which one for SupprimerLigne, which receives no row number. A row with an entry
    // but no chosen file is refused. A row without an entry is accepted with -1, which
    // SupprimerLigne turns into no action.
    ListFichiers->SurRequeteSuppression = [this](TObject*, TListCoord c) {
        const int ligne = c.Y - ListFichiers->FixedRows() + 1;
        TFichierXMLSconet* f = FichierDeLigne(ligne);
        if (!f) {
            ligneSupprimee_ = -1;
            return true;
        }
        if (!Choisi(f)) return false;
        ligneSupprimee_ = ligne;
        return true;
    };
    ListFichiers->SurSuppression = [this](TObject*) { SupprimerLigne(); };
    ListFichiers->SurAccederInfoFantome = [this](TObject*, int, int row) {
        const TFichierXMLSconet* f = FichierDeLigne(row - ListFichiers->FixedRows() + 1);
        // CheminOrigine is the file the user picked. It differs from Chemin for a zip, where
        // Chemin is the extracted XML, so the origin is shown whenever it is known.
        return f && Choisi(f) ? TUtilitairesSAX::NomSeul(f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine) : std::string();
    };
    ListFichiers->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
        AfficherInfoFantomeListe(ListFichiers, s, x, y, [this](int colonne, int ligne, std::string& nom) {
            // Columns are named "1" to "6" by DeclarerColonnes, hence the comparisons with "2"
            // (file) and "3" (date).
            nom = ListFichiers->LireNomColonneAffichee(colonne);
            const TFichierXMLSconet* f = FichierDeLigne(ligne);
            std::string hint;
            if (nom == "2" && f && Choisi(f)) hint = f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine;
            if (nom == "3" && ligne == 2) hint = TraduireCle("EcnImportSconetHintResponsables");
            // Set even when empty, so that a hint left by the previous cell does not stay on a
            // cell that has none.
            ListFichiers->SetHint(hint);
        });
    };
    OnCloseQuery = [this](TObject*, bool& fermer) { FermetureDemandee(fermer); };

    // FormCreate
    BoutonCharger->setEnabled(false);
    SBBack->setEnabled(false);
    GaugeDecompression->hide();
    // The columns come before the width computed below, which is taken from them.
    DeclarerColonnes();
    DimensionnerListe();
    CBAvecTraces->hide();
    CBImporterNouvellesDonnees->SetChecked(true);
    CBMiseAJour->SetChecked(true);
    ListFichiers->SetWidth(ListFichiers->CalculerLargeurTotale() + 16);
    // The layout runs from left to right: the list's width gives the panel's and the form's, and
    // the controls at the right are placed back from that edge. With buttons 90 wide,
    // BoutonCharger starts at largeur - 96 and BtnAnnuler at largeur - 191.
    const int largeur = ListFichiers->Left() + ListFichiers->Width() + 6;
    Panel1->SetWidth(largeur);
    SetClientWidth(largeur);
    SetClientHeight(Panel1->Height());
    BoutonCharger->SetLeft(largeur - BoutonCharger->Width() - 6);
    BtnAnnuler->SetLeft(BoutonCharger->Left() - BtnAnnuler->Width() - 5);
    GaugeDecompression->SetLeft(largeur - GaugeDecompression->Width() - 6);

    CBAvecTraces->SetChecked(avecTraces);
    const QString donne = win::ToQString(dossier);
    // dossierInitial_ stays empty when the given folder is empty or is not a directory, and
    // browsing then starts in the home folder.
    if (!dossier.empty() && QFileInfo(donne).isDir()) dossierInitial_ = QDir::cleanPath(QFileInfo(donne).absoluteFilePath());
    // Last, because AllerADossier uses both models, the three views, the combo and the buttons,
    // which must all exist by then.
    AllerADossier(dossierInitial_.isEmpty() ? QDir::homePath() : dossierInitial_);
}

TFicheImportSconet::~TFicheImportSconet() = default;

// A kind is chosen only with both its flag and a path. Null is accepted and gives false, so
// callers can pass a lookup or a dynamic_cast result without testing it first.
bool TFicheImportSconet::Choisi(const TFichierXMLSconet* f) { return f && f->Selectionne && !f->Chemin.empty(); }

TFichierXMLSconet* TFicheImportSconet::FichierDeRacine(const std::string& racine) const {
    // The first entry with this root decides. The result is null if no entry has it, or if that
    // entry is not a TFichierXMLSconet; the entry stays owned by fichiers_.
    for (const auto& f : fichiers_)
        if (f->NomRacine == racine) return dynamic_cast<TFichierXMLSconet*>(f.get());
    return nullptr;
}

TFichierXMLSconet* TFicheImportSconet::FichierDeLigne(int ligne) const {
    // Rows count from 1. Title row, -1 and anything past the last row give null, which callers
    // treat as a row without a file.
    if (ligne < 1 || ligne > kLignes) return nullptr;
    return FichierDeRacine(LignesImportSconet()[size_t(ligne - 1)].Racine);
}

// ------------------------------------------------------------------------------------------ the rows

void TFicheImportSconet::DeclarerColonnes() {
    ListFichiers->SupprimerColonnes();
    for (int c = 0; c < 6; ++c) {
        const std::string titre = TraduireCle(kTitresImportSconet[c]);
        // The first function paints the title, the second the data cells. The title is captured by
        // value because the function is called long after this loop's string is gone.
        ListFichiers->AjouterColonne(
            std::to_string(c + 1), kLargeursImportSconet[c],
            [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& canevas = l->Canvas();
                canevas.Brush.Color = l->FixedColor();
                canevas.FillRect(r);
                canevas.Font.SetStyle(fsBold);
                canevas.Font.SetColor(clBlack);
                DessinerTexteCellule(canevas, r, 2, 0, titre, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            },
            nullptr,
            [this, c](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
                // c + 1 is the number the column was declared with, the one DessinerCellule
                // expects; the column received from the list is not used.
                DessinerCellule(c + 1, row - l->FixedRows() + 1, r);
            },
            nullptr, "");
    }
}

void TFicheImportSconet::DimensionnerListe() {
    ListFichiers->DefinirNombreLignes(kLignes, 0, 0);
    // Each row takes its own height from the table, in place of the default of 20, to make room
    // for the texts stacked in its cells.
    for (int l = 1; l <= kLignes; ++l) ListFichiers->EcrireHauteurLigne(l, LignesImportSconet()[size_t(l - 1)].Hauteur);
    ListFichiers->Invalidate();
}

std::string TFicheImportSconet::TexteCellule(int colonne, int ligne) const {
    const TFichierXMLSconet* f = FichierDeLigne(ligne);
    // A row without a chosen file gives empty text, so a date or UAJ still stored in its entry
    // does not show.
    if (!f || !Choisi(f)) return {};
    switch (colonne) {
    case 2: return TUtilitairesSAX::NomSeul(f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine);
    // For a kind not tied to one establishment, date and UAJ read as ignored, in line with
    // VerifierFichiers, which leaves such files out of the comparison.
    case 3: return f->ParEtablissement ? DateEnTexteCourt(f->DateExport) : TraduireCle("EcnImportSconetIgnore");
    case 4: return f->ParEtablissement ? f->UAJ : TraduireCle("EcnImportSconetIgnore");
    default: return {};
    }
}

void TFicheImportSconet::DessinerCellule(int colonne, int ligne, TRect& r) {
    TCanvas& c = ListFichiers->Canvas();
    if (ligne < 1 || ligne > kLignes) {
        c.Brush.Color = clWhite;
        c.FillRect(r);
        return;
    }
    const LigneImportSconet& d = LignesImportSconet()[size_t(ligne - 1)];
    const TFichierXMLSconet* f = FichierDeLigne(ligne);
    const bool choisi = Choisi(f);
    // A responsables file without a pupils file cannot be imported, since Importer requires row 1.
    // Column 5 of row 2 then keeps the unchosen background and turns red, although the row does
    // have a file.
    const bool responsablesSeuls = ligne == 2 && choisi && !Choisi(FichierDeLigne(1));
    c.Brush.Color = choisi && !(colonne == 5 && responsablesSeuls) ? clWhite : kFondSansFichierImportSconet;
    c.FillRect(r);
    c.Font.SetStyle(colonne == 1 ? fsBold : 0);
    c.Font.SetColor(clBlack);
    std::vector<std::string> textes;
    if (colonne == 1) textes.push_back(TraduireCle(d.Nom));
    if (colonne == 5)
        for (const char* k : d.Donnees) textes.push_back(TraduireCle(k));
    if (colonne == 6)
        for (const char* k : d.Formats) textes.push_back(TraduireCle(k));
    if (colonne >= 2 && colonne <= 4) textes.push_back(TexteCellule(colonne, ligne));
    if (colonne == 5) c.Font.SetColor(responsablesSeuls ? clRed : choisi ? clBlack : kGrisImportSconet);
    // Red marks the column that disagrees, on each compared file, the reference included: the
    // check knows that the files differ, not which one is wrong.
    if ((colonne == 3 || colonne == 4) && choisi && f->ParEtablissement &&
        (incoherences_ & (colonne == 3 ? kDatesDifferentes : kEtablissementsDifferents)))
        c.Font.SetColor(clRed);
    if (textes.empty()) return;
    // several texts share the cell's height, one line each
    const int n = int(textes.size());
    for (int i = 0; i < n; ++i) {
        TRect bande = r;
        // Multiplying before dividing makes the bands meet exactly and end at the cell's bottom.
        // Three texts in a height of 57 get 0-19, 19-38 and 38-57; in a height of 20 they would
        // get 0-6, 6-13 and 13-20, with no pixel lost.
        bande.Top = r.Top + r.Height() * i / n;
        bande.Bottom = r.Top + r.Height() * (i + 1) / n;
        TCanvas& k = ListFichiers->Canvas();
        const TColor fond = k.Brush.Color;
        DessinerTexteCellule(k, bande, 3, 0, textes[size_t(i)], DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
        // Drawing may leave another brush colour on the canvas; putting it back gives each band
        // the same starting state.
        k.Brush.Color = fond;
    }
}

void TFicheImportSconet::VerifierFichiers(std::string* texte) {
    // Rebuilt from zero on each call, then read by DessinerCellule for its red texts. Passing null
    // for texte updates the state and the buttons without composing a message.
    incoherences_ = 0;
    bool unChoisi = false, reference = false;
    std::string uaj;
    TDateTime date = 0;
    for (const auto& p : fichiers_) {
        const auto* f = dynamic_cast<const TFichierXMLSconet*>(p.get());
        if (!Choisi(f)) continue;
        unChoisi = true;
        // Counts as chosen for the reset button, but has no date or UAJ to compare.
        if (!f->ParEtablissement) continue;
        const QString code = win::ToQString(f->UAJ).toUpper();
        // The first chosen file of an establishment becomes the reference, and later ones are
        // compared with it alone. That is enough to detect a difference: if all equal the first,
        // they equal each other. Codes are compared in upper case, so "12a" and "12A" agree.
        if (!reference) {
            reference = true;
            uaj = win::FromQString(code);
            date = f->DateExport;
            continue;
        }
        if (win::FromQString(code) != uaj) incoherences_ |= kEtablissementsDifferents;
        if (f->DateExport != date) incoherences_ |= kDatesDifferentes;
    }
    if (texte && incoherences_) {
        if (!texte->empty()) *texte += "\r\n";
        if (incoherences_ & kEtablissementsDifferents) *texte += TraduireCle("EcnImportSconetEtablissementsDifferents") + "\r\n";
        if (incoherences_ & kDatesDifferentes) *texte += TraduireCle("EcnImportSconetDatesDifferentes") + "\r\n";
    }
    // A missing pupils file does not disable the button; Importer checks for it and explains the
    // refusal.
    BoutonCharger->setEnabled(!incoherences_ && (CBImporterNouvellesDonnees->Checked() || CBMiseAJour->Checked()));
    BtnReinit->setEnabled(unChoisi);
    ListFichiers->Invalidate();
}

void TFicheImportSconet::SupprimerLigne() {
    TFichierXMLSconet* f = FichierDeLigne(ligneSupprimee_);
    // Cleared before anything else, so that a later deletion without a remembered row cannot reach
    // this one again.
    ligneSupprimee_ = -1;
    if (!f) return;
    // The entry itself stays in fichiers_, since it stands for the kind of file; only its choice
    // is undone, and the row goes back to its empty look.
    f->Selectionne = false;
    f->Chemin.clear();
    f->CheminOrigine.clear();
    VerifierFichiers(nullptr);
    ListFichiers->Invalidate();
}

void TFicheImportSconet::Reinitialiser() {
    for (auto& p : fichiers_)
        if (auto* f = dynamic_cast<TFichierXMLSconet*>(p.get())) {
            f->Selectionne = false;
            f->Chemin.clear();
            f->CheminOrigine.clear();
        }
    VerifierFichiers(nullptr);
    ListFichiers->Invalidate();
}

// ------------------------------------------------------------------------------------------ validation

std::vector<std::string> TFicheImportSconet::CheminsSelectionnes() const {
    // selectedRows(0) gives one index per fully selected row, where the plain selection would give
    // one for each column and repeat every file.
    QModelIndexList choisis = ShellListView1->selectionModel()->selectedRows(0);
    // in the order the list shows them
    std::sort(choisis.begin(), choisis.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        // Order matters to ValiderSelection, where a later file of the same kind replaces an
        // earlier one. Equal tops are decided by row number, which keeps the comparison consistent
        // for std::sort.
        return ShellListView1->visualRect(a).top() < ShellListView1->visualRect(b).top() ||
               (ShellListView1->visualRect(a).top() == ShellListView1->visualRect(b).top() && a.row() < b.row());
    });
    std::vector<std::string> chemins;
    for (const QModelIndex& i : choisis)
        if (!ModeleFichiers->isDir(i)) chemins.push_back(win::FromQString(QDir::toNativeSeparators(ModeleFichiers->filePath(i))));
    return chemins;
}

void TFicheImportSconet::SelectionChangee() {
    // One xml or zip file in the selection is enough to enable the button; ValiderSelection passes
    // over the files with other extensions.
    BtnAssociation->setEnabled(false);
    for (const std::string& c : CheminsSelectionnes())
        if (ExtensionImportSconet(c, "xml") || ExtensionImportSconet(c, "zip")) {
            BtnAssociation->setEnabled(true);
            break;
        }
}

void TFicheImportSconet::ValiderSelection() {
    std::string texte;
    std::vector<std::string> ignores;
    bool reconnu = false;
    // Plain pointers lent to TrouverInfos for the length of the call; fichiers_ keeps ownership.
    std::vector<TFichierXML*> types;
    for (auto& f : fichiers_) types.push_back(f.get());
    for (const std::string& origine : CheminsSelectionnes()) {
        try {
            const bool zip = ExtensionImportSconet(origine, "zip");
            if (!zip && !ExtensionImportSconet(origine, "xml")) continue;
            std::string chemin = origine;
            if (zip) {
                GaugeDecompression->SetPosition(0);
                GaugeDecompression->show();
                const ArchiveSconetExtraite a = ExtraireArchiveSconet(origine, {}, [this](int p) {
                    // The bar is redrawn only when the percentage changes. repaint draws at once,
                    // where update would wait for an event loop that does not run during the
                    // extraction.
                    if (p != GaugeDecompression->Position()) {
                        GaugeDecompression->SetPosition(p);
                        GaugeDecompression->repaint();
                    }
                });
                GaugeDecompression->hide();
                if (a.Issue == IssueArchiveSconet::Corrompue) {
                    MessageImportSconet(this, TraduireCle("EcnImportSconetZipCorrompu"), TraduireCle("EcnImportSconetTraitementImpossible"));
                    continue;
                }
                if (a.Issue == IssueArchiveSconet::SansXmlUnique) {
                    // Held back for the single message at the end, whereas a corrupt archive is
                    // reported on the spot. In both cases the loop goes on with the next file.
                    ignores.push_back(FormaterTexte(TraduireCle("EcnImportSconetArchiveIgnoree_S"), {TUtilitairesSAX::NomSeul(origine)}));
                    continue;
                }
                // deleted once read, or when the dialog is cancelled
                base_.AjouterDossierTemporaire(a.Dossier);
                chemin = a.Chemin;
            }
            std::string erreur;
            TInfosFichierSconet infos;
            if (!TBaseDbXMLSconet::TrouverInfos(chemin, types, nullptr, erreur, infos)) {
                MessageImportSconet(this, erreur, TraduireCle("EcnImportSconetTraitementImpossibleMaj"));
                continue;
            }
            // An XML that reads well may still have no known root, or one for which the list has
            // no entry. It is then listed as ignored rather than treated as an error.
            TFichierXMLSconet* f = infos.Racine.empty() ? nullptr : FichierDeRacine(infos.Racine);
            if (!f) {
                ignores.push_back(FormaterTexte(TraduireCle("EcnImportSconetFichierIgnore_S"), {TUtilitairesSAX::NomSeul(origine)}));
                continue;
            }
            reconnu = true;
            // When addresses are wanted, a file without them is refused and the row keeps whatever
            // it had. The text is searched first, so two such files produce the sentence once.
            if (f->ChercherAdresses && !infos.AvecAdresses) {
                const std::string refus = TraduireCle("EcnImportSconetResponsablesSansAdresses");
                if (texte.find(refus) == std::string::npos) texte += (texte.empty() ? "" : "\r\n") + refus;
                continue;
            }
            // Replaces any earlier choice for this kind: with two pupils files selected, the lower
            // one in the list remains. For a zip, Chemin is the extracted XML to read and
            // CheminOrigine the archive to show.
            f->Chemin = chemin;
            f->CheminOrigine = origine;
            f->Selectionne = true;
            f->DateExport = infos.DateExport;
            f->UAJ = infos.UAJ;
        } catch (const std::exception&) {
            // An exception ends the whole validation, but the files recorded before it stay chosen
            // and are still checked below. The gauge is hidden here because the throw may have
            // come from the extraction, before its own hide.
            GaugeDecompression->hide();
            MessageImportSconet(this, TraduireCle("EcnImportSconetXmlNonValide"), Caption());
            break;
        }
    }
    ListFichiers->Invalidate();
    // Runs only if a root was recognised. Its remarks about differing files come before the
    // ignored names, and everything goes into one message.
    if (reconnu) VerifierFichiers(&texte);
    for (const std::string& i : ignores) texte += (texte.empty() ? "" : "\r\n") + i;
    if (!texte.empty()) MessageImportSconet(this, texte, TraduireCle("EcnImportSconetFichiersIncorrects"));
}

// ------------------------------------------------------------------------------------------ the browser

QWidget* TFicheImportSconet::VueFichiers() const {
    return affichage_ == 3 ? static_cast<QWidget*>(ShellListView1) : static_cast<QWidget*>(ShellIconView1);
}

void TFicheImportSconet::AllerADossier(const QString& dossier, bool retour) {
    // The clean form makes the comparison below reliable: "/data/xml/" and "/data/./xml" both
    // become "/data/xml", so reopening the current folder changes neither the selection nor the
    // history.
    const QString d = QDir::cleanPath(dossier);
    if (d == courant_) return;
    // Set before the models move, because the directoryLoaded handler reads it to find which
    // folder the tree should show.
    courant_ = d;
    navigation_ = true;
    const QModelIndex racine = ModeleFichiers->setRootPath(d);
    ShellListView1->setRootIndex(racine);
    ShellIconView1->setRootIndex(racine);
    ShellListView1->selectionModel()->clearSelection();
    const QModelIndex arbre = ModeleDossiers->index(d);
    // Invalid when the tree's model cannot resolve the folder; the directoryLoaded handler tries
    // again as folders are read.
    if (arbre.isValid()) {
        ShellTreeView1->setCurrentIndex(arbre);
        ShellTreeView1->scrollTo(arbre);
    }
    navigation_ = false;
    // The last entry is the current folder, so Back needs at least two. Visiting A, B and C gives
    // [A, B, C]; Retour drops C and opens B with retour true, leaving [A, B].
    if (!retour) historique_.push_back(d);
    SBBack->setEnabled(historique_.size() > 1);
    BtnAssociation->setEnabled(false);
    ActualiserCombo();
}

void TFicheImportSconet::ActualiserCombo() {
    // Without it, clearing and refilling the combo would send out its signals as if the choice had
    // changed.
    const QSignalBlocker garde(ShellComboBox1);
    ShellComboBox1->clear();
    // Climbs from the current folder until cdUp fails at the root: "/data/ecole/xml" lists itself,
    // then "/data/ecole", "/data" and "/". Item 0 is therefore the current folder, selected below.
    for (QDir d(courant_);;) {
        ShellComboBox1->addItem(QDir::toNativeSeparators(d.absolutePath()), d.absolutePath());
        if (!d.cdUp()) break;
    }
    ShellComboBox1->setCurrentIndex(0);
}

void TFicheImportSconet::Retour() {
    if (historique_.size() < 2) return;
    // Drops the current folder, so that back() is the one before it.
    historique_.pop_back();
    retourEnCours_ = true;
    AllerADossier(historique_.back(), true);
    retourEnCours_ = false;
    SBBack->setEnabled(historique_.size() > 1);
    BtnAssociation->setEnabled(false);
}

void TFicheImportSconet::Parent() {
    BtnAssociation->setEnabled(false);
    QDir d(courant_);
    // Counts as an ordinary move and enters the history, so Back returns to the subfolder. At the
    // root cdUp fails and nothing moves.
    if (d.cdUp()) AllerADossier(d.absolutePath());
}

void TFicheImportSconet::DoubleClicFichier(const QModelIndex& index) {
    if (index.isValid() && ModeleFichiers->isDir(index)) {
        AllerADossier(ModeleFichiers->filePath(index));
        return;
    }
    // On a file, a double click does what the button does, and only while the button is enabled.
    if (BtnAssociation->isEnabled()) ValiderSelection();
}

void TFicheImportSconet::ChoisirAffichage(int style) {
    // Values outside 0 to 3 are brought to the nearest end. The menu's check marks are then set
    // from affichage_, whichever way the change was asked for.
    affichage_ = std::clamp(style, 0, 3);
    for (QAction* a : PopupAffichage->actions()) a->setChecked(a->data().toInt() == affichage_);
    if (affichage_ == 3) {
        ShellIconView1->hide();
        ShellListView1->show();
        return;
    }
    // Styles 0 to 2 share the icon view and differ by mode, flow and sizes, all set anew at each
    // change so that nothing remains from the previous style. The empty QSize removes the fixed
    // grid in list mode.
    ShellIconView1->setViewMode(affichage_ == 2 ? QListView::ListMode : QListView::IconMode);
    ShellIconView1->setFlow(affichage_ == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    ShellIconView1->setWrapping(true);
    ShellIconView1->setResizeMode(QListView::Adjust);
    ShellIconView1->setIconSize(affichage_ == 0 ? QSize(32, 32) : QSize(16, 16));
    ShellIconView1->setGridSize(affichage_ == 0 ? QSize(72, 64) : affichage_ == 1 ? QSize(96, 22) : QSize());
    ShellListView1->hide();
    ShellIconView1->show();
}

// ------------------------------------------------------------------------------------------ closing

void TFicheImportSconet::Importer() {
    // Row 1 is the pupils file, the only one the import cannot do without. If it is missing, the
    // dialog stays open with a message.
    if (Choisi(FichierDeLigne(1))) {
        SetModalResult(mrOk);
        return;
    }
    MessageImportSconet(this, TraduireCle("EcnImportSconetImportImpossible") + "\r" + TraduireCle("EcnImportSconetElevesObligatoire"), Caption());
}

void TFicheImportSconet::FermetureDemandee(bool& fermer) {
    fermer = true;
    for (const auto& p : fichiers_) {
        const auto* f = dynamic_cast<const TFichierXMLSconet*>(p.get());
        // A chosen file may have been moved or deleted since it was validated, so its presence is
        // checked again on closing. Chemin is tested, the file that will be read, but the message
        // names the origin the user knows. Each missing file gets its own message, and one is
        // enough to keep the dialog open.
        if (!Choisi(f) || ExisteImportSconet(f->Chemin)) continue;
        MessageImportSconet(this, FormaterTexte(TraduireCle("XmlFichierInexistant_S"), {f->CheminOrigine.empty() ? f->Chemin : f->CheminOrigine}),
                            TraduireCle("EcnImportSconetTraitementImpossibleMaj"));
        fermer = false;
    }
}

bool TFicheImportSconet::event(QEvent* e) {
    // Annuler is the cancel button: Escape anywhere the controls leave it
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return true;
    }
    return TForm::event(e);
}

void TFicheImportSconet::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; the button states must not be reset then.
    if (e->spontaneous()) return;
    affichee_ = true;
    VerifierFichiers(nullptr);
    // Overrides what VerifierFichiers has just set: the import button starts disabled, even with
    // files already chosen, until a later check finds them consistent.
    BoutonCharger->setEnabled(false);
    SelectionChangee();
}

// ------------------------------------------------------------------------------------------ opening

bool ChoisirFichiersSconet(TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier,
                           bool& avecTraces) {
    auto fiche = std::make_unique<TFicheImportSconet>(base, fichiers, dossier, avecTraces);
    const bool ok = fiche->ShowModal() == mrOk;
    // Read back whatever the outcome, unlike the two options below, which reach the base only
    // after OK. The form must still exist at this point, since its boxes hold the answers.
    avecTraces = fiche->CBAvecTraces->Checked();
    if (ok) {
        base.ImporterNouveauxEleves = fiche->CBImporterNouvellesDonnees->Checked();
        base.MettreAJourEleves = fiche->CBMiseAJour->Checked();
    } else {
        // nothing will be read: the extracted archives go now
        base.FinLecture();
    }
    return ok;
}

// Installs the dialog behind the ChoisirFichiers function pointer; until this has run, that
// pointer does not lead here.
void InitialiserFicheImportSconet() { EcransImportSconet.ChoisirFichiers = &ChoisirFichiersSconet; }

} // namespace tvl
