/*
 * Runs the text export: the user picks a kind of data, the fields to write and their order, the
 * file type and the separators, and watches a preview before the file is written. The settings
 * live outside the dialog, in the shared list of kinds and in the state returned by
 * ParcoursExport(); the widgets mirror them. A user's change is written there first, then
 * SignalerParametresModifies refreshes the buttons and the preview. File, preview and clipboard
 * copy go through the one method Exporter, told apart by its destination number. Initialiser has
 * to run after construction and before the dialog is shown or BtnExporterClick is called, since it
 * chooses the kind and places the fields.
 */
#include "imports/exports/FicheNewExport.h"

#include <QCheckBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ListeMontree.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "foundation/Trace.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/ListeDonneesImportExportFormat.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/NetQa.h"
#include "basefile/OuvertureBase.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

// Translated texts, paths and format names are ANSI strings here while the widgets hold QString;
// this helper and AnsiExport convert between the two.
QString TexteExport(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }
std::string AnsiExport(const QString& t) { return vcl::QStringToAnsi(t); }

// Default file names, indexed by the Ident of the kind: Ident 2 gives EXP_CLA, Ident 19 gives
// EXP_CDT. The table has 21 entries, the bound InitialiserChamps tests before reading it, so a new
// kind needs both a name here and a larger bound there. Entry 10 is empty.
const char* const kNomsFichiersExport[] = {"EXP_MAT", "EXP_PRO", "EXP_CLA", "EXP_GRO", "EXP_ELEV", "EXP_SER", "EXP_NOT",
                                           "EXP_ORI", "EXP_SEQ", "EXP_RES", "",        "EXP_MDS", "EXP_ENT", "EXP_PER",
                                           "EXP_INS", "EXP_ABS", "EXP_ABR", "EXP_RET", "EXP_DIS", "EXP_CDT", "EXP_INF"};
constexpr int32_t kGenreCahierDeTextesExport = 19;
constexpr const char* kChampMotDePasseExport = "ColProfMotDePasseInternet";

// Keeps the trailing slash so that a file name can be appended directly: "/base/x.TXT" gives
// "/base/". A path without a slash gives an empty string, and the name appended to it is then
// relative.
std::string DossierFichierExport(const std::string& chemin) {
    const size_t p = chemin.find_last_of('/');
    return p == std::string::npos ? std::string() : chemin.substr(0, p + 1);
}
// Only the last extension is dropped, so "/base/a.b.FEX" gives "a.b".
std::string SansDossierNiExtension(const std::string& chemin) {
    return AnsiExport(QFileInfo(vcl::AnsiToQString(chemin)).completeBaseName());
}
// Compares backwards from the last character, ignoring case, so "x.txt" ends with ".TXT". The
// length test must come first: std::equal reads as many characters of t as fin holds. The casts
// matter because toupper is undefined for a negative char, which accented ANSI letters can be.
bool FinitPar(const std::string& t, const std::string& fin) {
    if (t.size() < fin.size()) return false;
    return std::equal(fin.rbegin(), fin.rend(), t.rbegin(), [](char a, char b) { return std::toupper((unsigned char)a) == std::toupper((unsigned char)b); });
}

// The save dialog of the export file, and the dialogs of the format files; nothing when cancelled.
std::optional<std::string> ChoisirFichierExport(const std::string& fichier, const std::string& filtre, const std::string& extension) {
    // The parent is the modal window on top, so the file dialog opens above the assistant and not
    // behind it.
    QFileDialog d(QApplication::activeModalWidget(), QString(), vcl::AnsiToQString(fichier), vcl::AnsiToQString(filtre));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(vcl::AnsiToQString(extension));
    // the replacement question is the assistant's own
    d.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog and an accepted one without a file both come back as nullopt, so callers
    // have a single case to test.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return vcl::QStringToAnsi(d.selectedFiles().front());
}
// One dialog for both directions. When saving, Qt's own overwrite question is off because
// SauverFormat asks it under its own conditions; when opening, only an existing file can be
// accepted.
std::optional<std::string> ChoisirFichierFormat(bool enregistrer, const std::string& fichier, const std::string& filtre) {
    QFileDialog d(QApplication::activeModalWidget(), QString(), vcl::AnsiToQString(fichier), vcl::AnsiToQString(filtre));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (enregistrer) d.setOption(QFileDialog::DontConfirmOverwrite);
    else d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix("FEX");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return vcl::QStringToAnsi(d.selectedFiles().front());
}

} // namespace

// Gives the Ident of the kind to propose, from the tab and view on screen: on tab 1 with the
// classes shown it returns 2. Teacher mode is tested first and wins over the tab, because
// InitialiserDonneesAExporter leaves a teacher no other kind. Any place without a kind of its own
// falls back to 0.
int32_t GenreExportParDefaut() {
    if (ModeEnseignant()) return kGenreCahierDeTextesExport;
    switch (OngletCourant) {
    case 1:
        switch (VueRessourceCourante) {
        case kVueRessourceProfesseurs: return 1;
        case kVueRessourceClasses: return 2;
        case kVueRessourceGroupes: return 3;
        case kVueRessourceEleves: return 4;
        case kVueRessourceResponsables: return 9;
        case kVueRessourceMaitresStage: return 11;
        case kVueRessourcePersonnels: return 13;
        case kVueRessourceInspecteurs: return 14;
        default: return 0;
        }
    case 2: return 5;
    case 3: return 6;
    // Tab 5 proposes kind 7 only while its page 8 is the one shown; its other pages fall back to
    // 0.
    case 5: return PagesOnglets[5] == 8 ? 7 : 0;
    case 11: return kGenreCahierDeTextesExport;
    case 12: return 7;
    default: return 0;
    }
}

// Builds the widgets and connects them, without choosing a kind or reading the settings;
// Initialiser does that. The rights are put on the kinds before the combo is filled, so the
// filling already finds them set.
TFicheNewExport::TFicheNewExport(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheNewExport");
    InitialiserDonneesAExporter();
    setWindowTitle(TexteExport(ModeEnseignant() ? "EcnExportTitreModeEnseignant" : "EcnExportTitre"));
    auto* racine = new QVBoxLayout(this);

    PanelTypeDonnees = new QWidget(this);
    auto* haut = new QHBoxLayout(PanelTypeDonnees);
    haut->addWidget(new QLabel(TexteExport("EcnExportTypeDonnees"), PanelTypeDonnees));
    CBTypeDonnees = new QComboBox(PanelTypeDonnees);
    CBTypeDonnees->setObjectName("CBTypeDonnees");
    CBTypeDonnees->setMaxVisibleItems(16);
    // Without the shared list the combo stays empty, ExportChoisi returns null and the methods
    // that need a kind do nothing.
    if (ListeDonneesImportExport()) ListeDonneesImportExport()->RemplirListeDonnees(kSensExport, *CBTypeDonnees);
    haut->addWidget(CBTypeDonnees, 1);
    racine->addWidget(PanelTypeDonnees);
    // In teacher mode the notebook is the only kind permitted, so there is nothing to choose.
    PanelTypeDonnees->setVisible(!ModeEnseignant());

    auto* format = new QHBoxLayout;
    format->addWidget(new QLabel(TexteExport("EcnExportNom_du_format3") + " :", this));
    LabelNomFichierFormat = new QLabel("Defaut", this);
    LabelNomFichierFormat->setObjectName("LabelNomFichierFormat");
    format->addWidget(LabelNomFichierFormat, 1);
    BtnLoadFormat = new QPushButton(TexteExport("EcnExportCharger"), this);
    BtnLoadFormat->setObjectName("BtnLoadFormat");
    BtnSaveFormat = new QPushButton(TexteExport("EcnExportEnregistrerSous"), this);
    BtnSaveFormat->setObjectName("BtnSaveFormat");
    format->addWidget(BtnLoadFormat);
    format->addWidget(BtnSaveFormat);
    auto* cadreFormat = new QGroupBox(TexteExport("EcnExportGestionFormat"), this);
    cadreFormat->setLayout(format);
    racine->addWidget(cadreFormat);
    cadreFormat_ = cadreFormat;

    auto* champs = new QGridLayout;
    champs->addWidget(new QLabel(TexteExport("EcnExportDisponibles1"), this), 0, 0);
    champs->addWidget(new QLabel(TexteExport("EcnExporAExporter"), this), 0, 2);
    ListeDisponibles = new QListWidget(this);
    ListeDisponibles->setObjectName("ListeDisponibles");
    ListeAExporter = new QListWidget(this);
    ListeAExporter->setObjectName("ListeAExporter");
    champs->addWidget(ListeDisponibles, 1, 0);
    champs->addWidget(ListeAExporter, 1, 2);
    auto* boutons = new QVBoxLayout;
    auto bouton = [&](const QString& texte, const char* nom) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        boutons->addWidget(b);
        return b;
    };
    BtnAjouterChamps = bouton(">>", "BtnAjouterChamps");
    BtnSupprimerChamps = bouton("<<", "BtnSupprimerChamps");
    BtnTous = bouton(TexteExport("EcnExportTous1") + " >", "BtnTous");
    BtnAucun = bouton("< " + TexteExport("EcnExportAucun1"), "BtnAucun");
    BtnUp = bouton(QString::fromUtf8("\u2191"), "BtnUp");
    BtnDown = bouton(QString::fromUtf8("\u2193"), "BtnDown");
    boutons->addStretch();
    champs->addLayout(boutons, 1, 1);
    auto* cadreChamps = new QGroupBox(" " + TexteExport("EcnExporChampsExporter") + " ", this);
    cadreChamps->setLayout(champs);
    racine->addWidget(cadreChamps, 1);

    auto* type = new QGridLayout;
    ChoixDBase = new QRadioButton(TexteExport("EcnExportFormatDBase"), this);
    ChoixFixe = new QRadioButton(TexteExport("EcnExportFormatFixe"), this);
    ChoixSeparateur = new QRadioButton(TexteExport("EcnExportFormatSeparateur"), this);
    ChoixDBase->setObjectName("ChoixDBase");
    ChoixFixe->setObjectName("ChoixFixe");
    ChoixSeparateur->setObjectName("ChoixSeparateur");
    // a click on the checked choice keeps it checked
    auto* groupeType = new QButtonGroup(this);
    for (QRadioButton* b : {ChoixDBase, ChoixFixe, ChoixSeparateur}) groupeType->addButton(b);
    type->addWidget(ChoixDBase, 0, 0, 1, 5);
    type->addWidget(ChoixFixe, 1, 0, 1, 5);
    type->addWidget(ChoixSeparateur, 2, 0, 1, 5);
    auto* groupeSep = new QWidget(this);
    auto* seps = new QHBoxLayout(groupeSep);
    // The separator buttons have no button group: they exclude one another because they share the
    // parent groupeSep, apart from the file type buttons, which are children of the dialog. Moving
    // them to another parent would change which buttons uncheck each other.
    SepTabulation = new QRadioButton(TexteExport("EcnExportTabulation1"), groupeSep);
    SepEspace = new QRadioButton(TexteExport("EcnExportEspace1"), groupeSep);
    SepVirgule = new QRadioButton(TexteExport("EcnExportVirgule1"), groupeSep);
    SepPointVirgule = new QRadioButton(TexteExport("EcnExporPointVirgule"), groupeSep);
    SepAutre = new QRadioButton(TexteExport("EcnExportAutre1") + " :", groupeSep);
    SepTabulation->setObjectName("SepTabulation");
    SepPointVirgule->setObjectName("SepPointVirgule");
    SepVirgule->setObjectName("SepVirgule");
    SepAutre->setObjectName("SepAutre");
    EditAutre = new QLineEdit(groupeSep);
    EditAutre->setObjectName("EditAutre");
    // The separator is stored as a single char, so one character is all that can be typed; the
    // handlers read only the first.
    EditAutre->setMaxLength(1);
    for (QWidget* w : {static_cast<QWidget*>(SepTabulation), static_cast<QWidget*>(SepEspace), static_cast<QWidget*>(SepVirgule),
                       static_cast<QWidget*>(SepPointVirgule), static_cast<QWidget*>(SepAutre), static_cast<QWidget*>(EditAutre)})
        seps->addWidget(w);
    type->addWidget(groupeSep, 3, 0, 1, 5);
    auto* cadreType = new QGroupBox(" " + TexteExport("EcnExporSelectionTypeExport") + " ", this);
    cadreType->setLayout(type);
    racine->addWidget(cadreType);

    PanelOptions = new QWidget(this);
    PanelOptions->setObjectName("PanelOptions");
    auto* lignesOptions = new QVBoxLayout(PanelOptions);
    lignesOptions->setContentsMargins(0, 0, 0, 0);
    auto* options = new QHBoxLayout;
    CBChampsPremiereLigne = new QCheckBox(TexteExport("EcnExportChampsPremiereLigne"), this);
    CBChampsPremiereLigne->setObjectName("CBChampsPremiereLigne");
    options->addWidget(CBChampsPremiereLigne);
    PanelSeparateurGroupe = new QWidget(this);
    auto* sg = new QHBoxLayout(PanelSeparateurGroupe);
    sg->setContentsMargins(0, 0, 0, 0);
    sg->addWidget(new QLabel(TexteExport("EcnExportSeparateurGroupe"), PanelSeparateurGroupe));
    EditSeparateurGroupe = new QLineEdit(PanelSeparateurGroupe);
    EditSeparateurGroupe->setObjectName("EditSeparateurGroupe");
    EditSeparateurGroupe->setMaxLength(1);
    EditSeparateurGroupe->setFixedWidth(30);
    sg->addWidget(EditSeparateurGroupe);
    options->addWidget(PanelSeparateurGroupe);
    options->addStretch();
    lignesOptions->addLayout(options);
    PanelServices = new QWidget(PanelOptions);
    PanelServices->setObjectName("PanelServices");
    auto* services = new QHBoxLayout(PanelServices);
    services->setContentsMargins(0, 0, 0, 0);
    ChoixServicesSelectionnes = new QRadioButton(PanelServices);
    ChoixServicesAffiches = new QRadioButton(PanelServices);
    ChoixServicesTous = new QRadioButton(PanelServices);
    ChoixServicesSelectionnes->setObjectName("ChoixServicesSelectionnes");
    ChoixServicesAffiches->setObjectName("ChoixServicesAffiches");
    ChoixServicesTous->setObjectName("ChoixServicesTous");
    auto* groupeServices = new QButtonGroup(this);
    for (QRadioButton* b : {ChoixServicesSelectionnes, ChoixServicesAffiches, ChoixServicesTous}) {
        groupeServices->addButton(b);
        services->addWidget(b);
    }
    services->addStretch();
    lignesOptions->addWidget(PanelServices);
    racine->addWidget(PanelOptions);

    auto* apercu = new QVBoxLayout;
    CBToutVisualiser = new QCheckBox(TexteExport("EcnExportToutVisualiser"), this);
    CBToutVisualiser->setObjectName("CBToutVisualiser");
    apercu->addWidget(CBToutVisualiser);
    AffListe = new QListWidget(this);
    AffListe->setObjectName("AffListe");
    AffListe->setSelectionMode(QAbstractItemView::NoSelection);
    // A fixed-pitch font keeps the columns of a fixed-width export aligned in the preview.
    AffListe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    apercu->addWidget(AffListe);
    auto* cadreApercu = new QGroupBox(" " + TexteExport("EcnExporVisualisation"), this);
    cadreApercu->setLayout(apercu);
    racine->addWidget(cadreApercu, 1);

    panelBoutons_ = new QWidget(this);
    auto* bas = new QHBoxLayout(panelBoutons_);
    bas->setContentsMargins(0, 0, 0, 0);
    bas->addStretch();
    BtnExporter = new QPushButton(TexteExport("EcnExporExport"), this);
    BtnExporter->setObjectName("BtnExporter");
    BtnFermer = new QPushButton(TexteExport("EcnExportFermer"), this);
    BtnFermer->setObjectName("BtnFermer");
    bas->addWidget(BtnExporter);
    bas->addWidget(BtnFermer);
    racine->addWidget(panelBoutons_);
    resize(760, 680);

    // Fires for the user's choice and for setCurrentIndex alike; enMiseAJour_ mutes it while
    // Initialiser sets the index. The fields are laid out first, as the buttons and the preview
    // depend on them.
    connect(CBTypeDonnees, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (enMiseAJour_) return;
        InitialiserChamps();
        indexKind_ = CBTypeDonnees->currentIndex();
        MettreAJourOptions();
        MettreAJourBoutons();
        Previsualiser();
    });
    // At most one of the two lists keeps a selection. Clearing the other list emits its own
    // signal, but that handler finds nothing selected and clears nothing back, so the two do not
    // call each other endlessly.
    connect(ListeDisponibles, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListeDisponibles->selectedItems().isEmpty()) ListeAExporter->clearSelection();
        MettreAJourBoutons();
    });
    connect(ListeAExporter, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListeAExporter->selectedItems().isEmpty()) ListeDisponibles->clearSelection();
        MettreAJourBoutons();
    });
    connect(BtnAjouterChamps, &QPushButton::clicked, this, [this] { Ajouter(); });
    connect(BtnSupprimerChamps, &QPushButton::clicked, this, [this] { Supprimer(); });
    connect(BtnTous, &QPushButton::clicked, this, [this] { Tous(); });
    connect(BtnAucun, &QPushButton::clicked, this, [this] { Aucun(); });
    connect(BtnUp, &QPushButton::clicked, this, [this] { Deplacer(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { Deplacer(1); });
    // The buttons are connected to clicked, which setChecked does not emit.
    // MettreAJourFormatExport can therefore set them from the list without writing back to it or
    // marking the format as modified; click(), used in MettreAJourOptions, does run the handler.
    connect(ChoixDBase, &QRadioButton::clicked, this, [this] { ChoixExportClick(0); });
    connect(ChoixFixe, &QRadioButton::clicked, this, [this] { ChoixExportClick(1); });
    connect(ChoixSeparateur, &QRadioButton::clicked, this, [this] { ChoixExportClick(2); });
    connect(SepTabulation, &QRadioButton::clicked, this, [this] { ChoixSeparateurClick('\t'); });
    connect(SepEspace, &QRadioButton::clicked, this, [this] { ChoixSeparateurClick(' '); });
    connect(SepVirgule, &QRadioButton::clicked, this, [this] { ChoixSeparateurClick(','); });
    connect(SepPointVirgule, &QRadioButton::clicked, this, [this] { ChoixSeparateurClick(';'); });
    // Code 0 stands for "other": the character is then read from EditAutre.
    connect(SepAutre, &QRadioButton::clicked, this, [this] { ChoixSeparateurClick(0); });
    // textChanged is also emitted by setText, hence the enMiseAJour_ test. Text typed while
    // another separator is checked is left in the box and read later by ChoixSeparateurClick(0).
    // An emptied box stores 0, which Exporter turns into an empty separator.
    connect(EditAutre, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (enMiseAJour_ || !SepAutre->isChecked() || !ListeDonneesImportExport()) return;
        const std::string a = AnsiExport(t);
        ListeDonneesImportExport()->Separateur = a.empty() ? 0 : a[0];
        SignalerParametresModifies();
    });
    connect(EditSeparateurGroupe, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (enMiseAJour_ || !ListeDonneesImportExport()) return;
        const std::string a = AnsiExport(t);
        // An empty box means a space, the same value that MettreAJourFormatExport and Exporter use
        // when the stored character is 0.
        ListeDonneesImportExport()->SeparateurGroupe = a.empty() ? ' ' : a[0];
        SignalerParametresModifies();
    });
    connect(CBChampsPremiereLigne, &QCheckBox::clicked, this, [this](bool v) {
        if (ListeDonneesImportExport()) ListeDonneesImportExport()->AvecEntete = v;
        SignalerParametresModifies();
    });
    for (QRadioButton* b : {ChoixServicesSelectionnes, ChoixServicesAffiches, ChoixServicesTous})
        connect(b, &QRadioButton::clicked, this, [this] { ChoixOptionServicesClick(); });
    connect(CBToutVisualiser, &QCheckBox::clicked, this, [this] { Previsualiser(); });
    connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { SauverFormat(); });
    connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { ChargerFormat(); });
    connect(BtnExporter, &QPushButton::clicked, this, [this] { BtnExporterClick(); });
    // Closing by this button accepts the dialog, which is what makes done() offer to save a
    // modified format.
    connect(BtnFermer, &QPushButton::clicked, this, [this] { accept(); });
}

// The list of kinds is shared and outlives the dialog. The components are detached in the
// destructor's body, while the dialog's members, composant_ among them, still exist.
TFicheNewExport::~TFicheNewExport() {
    if (ListeDonneesImportExport()) ListeDonneesImportExport()->DetacherComposants();
}

TVyxFichierExport& TFicheNewExport::Composant() { return composant_; }

// Kinds the user may export: those whose walk is built, the inspectors for an administrator only,
// internship masters and companies when the base uses internships, school life and the notebook by
// their rights.
void TFicheNewExport::InitialiserDonneesAExporter() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    for (auto& d : liste->Donnees) {
        // The permission starts from whether the walk is built and is then only narrowed with &&,
        // so no right can open a kind that cannot be exported. A new condition should be added in
        // the same way.
        const bool construit = GenreExportConstruit(d->Ident);
        bool permis = construit;
        if (d->Ident == kGenreExportInspecteurs) permis = permis && AdministrationEcrans.EstAdministrateur();
        if (d->Ident == kGenreExportMaitresDeStage || d->Ident == kGenreExportEntreprises)
            permis = permis && AdministrationEcrans.ActiviteEntreprises();
        // the pupils' absences, lateness, meals, exemptions and infirmary visits: a school-life right
        if (GenreExportVieScolaire(d->Ident)) permis = permis && AdministrationEcrans.AutoriseAccesAbsencesEleve();
        // the notebook: the base has courses and the user (or the connected teacher) may see it
        if (d->Ident == kGenreCahierDeTextesExport) permis = permis && AdministrationEcrans.AutoriseAccesCahierDeTexte();
        // a connected teacher exports his notebook only
        if (ModeEnseignant()) permis = permis && d->Ident == kGenreCahierDeTextesExport;
        // Kind 10 is left as it stands: its availability is not decided here.
        if (d->Ident != 10) d->SetDisponible(kSensExport, permis);
    }
}

// The combo carries a raw pointer to each kind as item data, owned by the shared list and not by
// the dialog. The result is null when nothing is selected, which happens when Initialiser does not
// find the default kind, so callers test it.
TDonneeImportExport* TFicheNewExport::ExportChoisi() const {
    const int i = CBTypeDonnees->currentIndex();
    if (i < 0) return nullptr;
    return static_cast<TDonneeImportExport*>(CBTypeDonnees->itemData(i).value<void*>());
}

// Sets the dialog up for one of two uses. The dialog mode restores the last file and format from
// the session; the other mode places the fields after the columns of the list on screen and forces
// tab-separated text with a header. Both end by copying the settings into the widgets.
void TFicheNewExport::Initialiser(uint8_t mode) {
    mode_ = mode;
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    const int32_t genre = GenreExportParDefaut();
    TDonneeImportExport* eleves = liste->DonneeParIdent(kGenreExportEleves);
    // Does nothing when the pupils' kind or the named field does not exist.
    auto eteindre = [&](const char* nom) {
        if (TChampImportExport* c = eleves ? eleves->ChampParNom(nom) : nullptr) c->SetActif(kSensExport, false);
    };
    // These three pupil fields start switched off. In dialog mode this runs a second time after
    // the format is loaded or reset, so they end off whatever that did to them; in copy mode only
    // the columns on screen switch them back on.
    auto pupilles = [&] {
        for (const char* n : {"ColEleveEntreprise", "ColEleveMDSNom", "ColEleveMDSPrenom"}) eteindre(n);
    };
    pupilles();
    // the web password in clear only for an administrator who may change the base
    if (TDonneeImportExport* profs = liste->DonneeParIdent(kGenreExportProfesseurs))
        if (TChampImportExport* c = profs->ChampParNom(kChampMotDePasseExport))
            c->SetActif(kSensExport, AdministrationEcrans.EstAdministrateurEnModification());
    // Without this flag setCurrentIndex would run the combo's handler, which lays out the fields
    // before the format has been read.
    enMiseAJour_ = true;
    const int index = [&] {
        for (int i = 0; i < CBTypeDonnees->count(); ++i)
            if (static_cast<TDonneeImportExport*>(CBTypeDonnees->itemData(i).value<void*>())->Ident == genre) return i;
        // A kind absent from the combo gives -1: nothing is selected, and ExecuterExportTexte then
        // gives up the copy.
        return -1;
    }();
    CBTypeDonnees->setCurrentIndex(index);
    indexKind_ = index;
    enMiseAJour_ = false;
    if (mode == kModeExportDialogue) {
        nomFichierExport_ = LireParametreSession("Fichier Export");
        // Only a folder is stored here, with its slash; InitialiserChamps adds the default name of
        // the kind.
        if (nomFichierExport_.empty()) nomFichierExport_ = DossierFichierExport(CheminBase);
        nomFichierFormat_ = LireParametreSession("Format Export");
        // With no format remembered, Defaut.FEX is looked for in the folder of the export file;
        // line for line the same path is later offered as the starting point for loading and
        // saving formats.
        if (nomFichierFormat_.empty()) nomFichierFormat_ = DossierFichierExport(nomFichierExport_) + "Defaut.FEX";
        LabelNomFichierFormat->setText(vcl::AnsiToQString(SansDossierNiExtension(nomFichierFormat_)));
        if (QFileInfo::exists(vcl::AnsiToQString(nomFichierFormat_))) {
            std::vector<TCorrectionFormat> corrections;
            bool corrige = false;
            liste->ChargerFormat(kSensExport, nomFichierFormat_, &corrige, &corrections);
            // The corrections made to the file while loading are shown before the assistant opens,
            // so the user knows the settings differ from what the file held.
            if (corrige) AfficherMessage(true, TexteCorrectionsFormat(nomFichierFormat_, corrections), "", gmInformation, mbOK);
        } else {
            liste->ValeursParDefaut();
        }
        pupilles();
    } else if (TDonneeImportExport* d = liste->DonneeParIdent(genre)) {
        // Position 0 means "not placed". Clearing every field first leaves only the columns of the
        // list in the copy.
        d->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
        auto* liste_ = dynamic_cast<TVyxSortedStringList*>(SelectionRessources.Courante().Liste);
        int32_t p = 0;
        for (const ColonneEcran& col : ColonnesMontreesListe(liste_)) {
            if (genre == kGenreExportEleves && (col.Nom == "ColEleveRedoubl" || col.Nom == "ColEleveDernEtb")) continue;
            // A column is matched to a field by name. Columns without a field are skipped by the
            // test below.
            TChampImportExport* c = d->ChampParNom(col.Nom);
            // the internship columns show in the list only for a base that uses internships
            if (c && genre == kGenreExportEleves &&
                (col.Nom == "ColEleveEntreprise" || col.Nom == "ColEleveMDSNom" || col.Nom == "ColEleveMDSPrenom"))
                c->SetActif(kSensExport, true);
            // A field already placed keeps its first position. The counter moves only when a field
            // is placed, so positions run without a gap: for columns A, B, C where A has no field,
            // B gets 1 and C gets 2.
            if (!c || !c->Disponible[kSensExport] || !c->Actif[kSensExport] || c->EstPlace(kSensExport, 0)) continue;
            c->SetPosition(kSensExport, 0, ++p);
        }
        liste->AvecEntete = true;
        liste->Type = 2;
        liste->Separateur = '\t';
    }
    MettreAJourFormatExport();
    // Has to follow MettreAJourFormatExport: for the marks that call may switch the type away from
    // dBase through a simulated click, which marks the format as modified although the user
    // changed nothing.
    modifie_ = false;
    MettreAJourBoutons();
}

// Copies the shared list into the widgets, the reverse of what the handlers do. It is called after
// anything that replaces the settings as a whole, namely Initialiser and ChargerFormat.
void TFicheNewExport::MettreAJourFormatExport() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    // Covers the two setText calls, whose textChanged handlers would otherwise write back to the
    // list and report a change. The flag is lowered before the calls at the end, which read the
    // finished state.
    enMiseAJour_ = true;
    CBChampsPremiereLigne->setChecked(liste->AvecEntete);
    EditSeparateurGroupe->setText(vcl::AnsiToQString(std::string(1, liste->SeparateurGroupe ? liste->SeparateurGroupe : ' ')));
    ChoixDBase->setChecked(liste->Type == 0);
    ChoixFixe->setChecked(liste->Type == 1);
    ChoixSeparateur->setChecked(liste->Type == 2);
    switch (liste->Separateur) {
    case '\t': SepTabulation->setChecked(true); break;
    case ' ': SepEspace->setChecked(true); break;
    case ',': SepVirgule->setChecked(true); break;
    case ';': SepPointVirgule->setChecked(true); break;
    // Any other character is shown in the free box. For 0 the button is checked but the box keeps
    // its text, since there is no character to show.
    default:
        SepAutre->setChecked(true);
        if (liste->Separateur) EditAutre->setText(vcl::AnsiToQString(std::string(1, liste->Separateur)));
    }
    enMiseAJour_ = false;
    if (ExportChoisi()) InitialiserChamps();
    MettreAJourChoixSeparateur();
    MettreAJourOptions();
    MettreAJourBoutons();
}

void TFicheNewExport::InitialiserChamps() {
    TDonneeImportExport* d = ExportChoisi();
    if (!d) return;
    // The file name is replaced when the component has none yet or when the kind chosen is not the
    // one of the current walk state. The folder is kept and the name becomes the default one: with
    // "/base/old.TXT" and kind 2 it becomes "/base/EXP_CLA". The extension is left to
    // SpecifierDestination.
    if (composant_.NomFichier().empty() || ParcoursExport().Genre != d->Ident) {
        const std::string nom = d->Ident >= 0 && d->Ident < 21 ? kNomsFichiersExport[d->Ident] : "";
        composant_.SetNomFichier(DossierFichierExport(nomFichierExport_) + nom);
        nomFichierExport_ = composant_.NomFichier();
    }
    MettreAJourOptions();
    InitialiserListes();
}

// Returns the fields to export in their order; element r is row r of ListeAExporter, which
// Supprimer and Deplacer rely on. The loop stops at the first position without a field, so a gap
// would hide the fields after it; that is why the positions are normalised first.
std::vector<TChampImportExport*> TFicheNewExport::ChampsPlaces() const {
    std::vector<TChampImportExport*> v;
    if (TDonneeImportExport* d = ExportChoisi()) {
        ListeDonneesImportExport()->NormaliserPositions(*d, kSensExport, 0);
        for (int32_t p = 1; TChampImportExport* c = d->ChampALaPosition(kSensExport, 0, p); ++p) v.push_back(c);
    }
    return v;
}

// Element r is row r of ListeDisponibles, the link Ajouter uses to get from the current row to a
// field.
std::vector<TChampImportExport*> TFicheNewExport::ChampsNonPlaces() const {
    std::vector<TChampImportExport*> v;
    if (TDonneeImportExport* d = ExportChoisi())
        for (int32_t n = 1; TChampImportExport* c = d->NiemeChampNonPlace(kSensExport, 0, n); ++n) v.push_back(c);
    return v;
}

// Rebuilds both lists from the fields' positions. Clearing them loses the current row and the
// selection, so callers read the row before this call and set the new one after it.
void TFicheNewExport::InitialiserListes() {
    ListeDisponibles->clear();
    ListeAExporter->clear();
    for (TChampImportExport* c : ChampsNonPlaces())
        ListeDisponibles->addItem(vcl::AnsiToQString(TListeDonneesImportExport::LibelleChamp(c, 2, kSensExport)));
    for (TChampImportExport* c : ChampsPlaces())
        ListeAExporter->addItem(vcl::AnsiToQString(TListeDonneesImportExport::LibelleChamp(c, 2, kSensExport)));
}

// Makes the given fields the whole export, numbered from 1 in the order of the vector. Setting
// every position to 0 first is what removes a field missing from it: after A, B, C, placing A and
// C gives A 1, C 2 and B 0.
void TFicheNewExport::Placer(const std::vector<TChampImportExport*>& champs) {
    if (TDonneeImportExport* d = ExportChoisi())
        d->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
    int32_t p = 0;
    for (TChampImportExport* c : champs) c->SetPosition(kSensExport, 0, ++p);
}

// The chosen field goes to the end of the export and becomes the current row there, ready to be
// moved up. The row is checked against the vector because currentRow is -1 when there is none.
void TFicheNewExport::Ajouter() {
    const int r = ListeDisponibles->currentRow();
    const auto non = ChampsNonPlaces();
    if (r < 0 || r >= int(non.size())) return;
    auto places = ChampsPlaces();
    places.push_back(non[size_t(r)]);
    Placer(places);
    InitialiserListes();
    ListeAExporter->setCurrentRow(int(places.size()) - 1);
    SignalerParametresModifies();
}

void TFicheNewExport::Supprimer() {
    const int r = ListeAExporter->currentRow();
    auto places = ChampsPlaces();
    if (r < 0 || r >= int(places.size())) return;
    // a field the export needs stays
    if (places[size_t(r)]->EstObligatoire(kSensExport)) return;
    places.erase(places.begin() + r);
    Placer(places);
    InitialiserListes();
    // The row above becomes current when a row in the middle is removed: taking row 2 out of five
    // selects row 1. After removing the first or the last row nothing is selected, and the remove
    // button goes off until the user selects again.
    if (r < int(places.size()) && r > 0) ListeAExporter->setCurrentRow(r - 1);
    SignalerParametresModifies();
}

// Places every active field in the kind's own order, so an order arranged by hand is replaced.
// Inactive fields, such as those switched off by Initialiser, are not taken.
void TFicheNewExport::Tous() {
    std::vector<TChampImportExport*> tous;
    if (TDonneeImportExport* d = ExportChoisi())
        for (int32_t n = 1; TChampImportExport* c = d->NiemeChampActif(kSensExport, n); ++n) tous.push_back(c);
    Placer(tous);
    InitialiserListes();
    SignalerParametresModifies();
}

// The fields the export requires stay placed, in the kind's order, so the right-hand list is not
// necessarily empty afterwards.
void TFicheNewExport::Aucun() {
    std::vector<TChampImportExport*> gardes;
    if (TDonneeImportExport* d = ExportChoisi())
        for (int32_t n = 1; TChampImportExport* c = d->NiemeChampActif(kSensExport, n); ++n)
            if (c->EstObligatoire(kSensExport)) gardes.push_back(c);
    Placer(gardes);
    InitialiserListes();
    SignalerParametresModifies();
}

void TFicheNewExport::Deplacer(int sens) {
    const int r = ListeAExporter->currentRow();
    auto places = ChampsPlaces();
    const int cible = r + sens;
    // Both rows need testing: moving up from row 0 gives target -1, while moving down with no
    // current row gives target 0, which is valid on its own and is stopped only by r < 0.
    if (r < 0 || cible < 0 || cible >= int(places.size())) return;
    std::swap(places[size_t(r)], places[size_t(cible)]);
    Placer(places);
    InitialiserListes();
    ListeAExporter->setCurrentRow(cible);
    SignalerParametresModifies();
}

void TFicheNewExport::ChoixExportClick(int type) {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    // Clicking the type already in force changes nothing and must not mark the format as modified.
    if (!liste || liste->Type == type) return;
    liste->Type = uint8_t(type);
    // Removes the extension of the type being left, so "EXP_CLA.TXT" becomes "EXP_CLA" when going
    // to dBase and SpecifierDestination can add the right one. Other extensions are the user's and
    // stay.
    if (type == 0 && FinitPar(nomFichierExport_, ".TXT")) nomFichierExport_.resize(nomFichierExport_.size() - 4);
    if (type != 0 && FinitPar(nomFichierExport_, ".DBF")) nomFichierExport_.resize(nomFichierExport_.size() - 4);
    composant_.SetNomFichier(nomFichierExport_);
    MettreAJourChoixSeparateur();
    MettreAJourOptions();
    SignalerParametresModifies();
}

void TFicheNewExport::ChoixSeparateurClick(char code) {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    if (code == 0) {
        const std::string a = AnsiExport(EditAutre->text());
        // With the free box still empty the previous separator stays in force until a character is
        // typed, which the handler of EditAutre then stores.
        if (!a.empty()) liste->Separateur = a[0];
    } else {
        liste->Separateur = code;
    }
    SignalerParametresModifies();
}

// A separator has a meaning only for type 2, text with separators; for the two other types the
// whole row is greyed but keeps its values.
void TFicheNewExport::MettreAJourChoixSeparateur() {
    const bool separe = ListeDonneesImportExport() && ListeDonneesImportExport()->Type == 2;
    for (QWidget* w : {static_cast<QWidget*>(SepTabulation), static_cast<QWidget*>(SepEspace), static_cast<QWidget*>(SepVirgule),
                       static_cast<QWidget*>(SepPointVirgule), static_cast<QWidget*>(SepAutre), static_cast<QWidget*>(EditAutre)})
        w->setEnabled(separe);
}

// Shows the options that apply to the chosen kind and type, and corrects the settings that no
// longer fit. It runs after a change of kind, of type or of the whole format.
void TFicheNewExport::MettreAJourOptions() {
    TDonneeImportExport* d = ExportChoisi();
    // the marks' blocks have neither a dBase form nor a header line
    const bool notes = d && d->Ident == kGenreExportNotes;
    ChoixDBase->setVisible(!notes);
    // click() and not setChecked, so that ChoixExportClick stores the new type in the list too.
    // That handler calls this method again; the inner call finds dBase unchecked and goes straight
    // through, so the nesting stops there.
    if (notes && ChoixDBase->isChecked()) ChoixSeparateur->click();
    // Read after the click above, which may have changed it. Marks are treated like dBase as far
    // as the header line is concerned.
    const bool dbase = ChoixDBase->isChecked() || notes;
    CBChampsPremiereLigne->setVisible(!dbase);
    // A hidden box must not leave its option on. setChecked does not emit clicked, so AvecEntete
    // is cleared by hand.
    if (dbase && CBChampsPremiereLigne->isChecked()) {
        CBChampsPremiereLigne->setChecked(false);
        if (ListeDonneesImportExport()) ListeDonneesImportExport()->AvecEntete = false;
    }
    PanelSeparateurGroupe->setVisible(d && d->Ident == kGenreExportEleves);
    MettreAJourOptionsServices(d && (d->Ident == kGenreExportServices || notes));
    // isHidden reads the widget's own flag. isVisible would be false for everything until the
    // dialog is on screen, and this method already runs before that.
    PanelOptions->setVisible(!CBChampsPremiereLigne->isHidden() || !PanelSeparateurGroupe->isHidden());
    MettreAJourTailleMinimale();
}

// Only the services selected in the services display, when one is open; those of the resources
// selected in the view shown, when there is one; all. Each checked when it may be, in that order,
// so that all ends checked.
void TFicheNewExport::MettreAJourOptionsServices(bool services) {
    PanelServices->setVisible(services);
    if (!services) return;
    const ContexteServicesExport c = LireContexteServicesExport();
    static const char* const kTextes[][2] = {
            {"", "EcnExportTousLesServices"},
            {"EcnExportServicesDesMatieresSelect", "EcnExportServicesDeToutesLesMatieres"},
            {"EcnExportServicesDesProfsSelect", "EcnExportServicesDeTousLesProfs"},
            {"EcnExportServicesDesClassesSelect", "EcnExportServicesDeToutesLesClasses"},
            {"EcnExportServicesDesGroupesSelect", "EcnExportServicesDeTousLesGroupes"},
            {"EcnExportServicesDesElevesSelect", "EcnExportServicesDeTousLesEleves"},
    };
    // Each row holds the texts for "those selected" and "all" of one view. A view number above 5
    // uses row 0, whose first text is empty because there is no selected resource to speak of.
    const auto& textes = kTextes[c.GenreVue <= 5 ? c.GenreVue : 0];
    ChoixServicesSelectionnes->setText(TexteExport("EcnExportSeulementServicesSelect"));
    ChoixServicesAffiches->setText(*textes[0] ? TexteExport(textes[0]) : QString());
    ChoixServicesTous->setText(TexteExport(textes[1]));
    // A choice is shown when its display or view exists, but enabled only when something is
    // selected there.
    ChoixServicesSelectionnes->setVisible(c.AffichageServices);
    ChoixServicesSelectionnes->setEnabled(!c.ServicesChoisis.empty());
    ChoixServicesAffiches->setVisible(c.GenreVue != 0);
    ChoixServicesAffiches->setEnabled(!c.RessourcesChoisies.empty());
    for (QRadioButton* b : {ChoixServicesSelectionnes, ChoixServicesAffiches, ChoixServicesTous})
        if (b->isEnabled()) b->setChecked(true);
    ChoixServicesTous->setChecked(true);
    // Calling setChecked does not run ChoixOptionServicesClick, so the walk state is set here to
    // match the button. Each refresh of the options therefore goes back to all services.
    ParcoursExport().ChoixServices = ChoixServicesExport::Tous;
    // the texts change while the panel may be hidden: its row is laid out again for them
    PanelServices->layout()->invalidate();
    PanelServices->layout()->activate();
}

void TFicheNewExport::ChoixOptionServicesClick() {
    // The three buttons belong to one group, so testing two of them is enough; anything else means
    // all.
    ParcoursExport().ChoixServices = ChoixServicesSelectionnes->isChecked() ? ChoixServicesExport::Selectionnes
                                     : ChoixServicesAffiches->isChecked()   ? ChoixServicesExport::Affiches
                                                                            : ChoixServicesExport::Tous;
    SignalerParametresModifies();
}

// Keeps the window from being made smaller than its content. A hidden panel counts for 0, and the
// larger of this sum and the layout's own minimum wins: panels 600 wide with margins of 9 on each
// side need 618, but a layout asking for 640 gives 640.
void TFicheNewExport::MettreAJourTailleMinimale() {
    if (!layout()) return;
    // The layout is brought up to date first, as panels have just been shown or hidden and the
    // sizes read below would be the old ones.
    layout()->activate();
    const QMargins m = layout()->contentsMargins();
    int largeur = std::max(PanelTypeDonnees->isHidden() ? 0 : PanelTypeDonnees->minimumSizeHint().width(),
                           cadreFormat_ ? cadreFormat_->minimumSizeHint().width() : 0);
    int hauteur = (PanelTypeDonnees->isHidden() ? 0 : PanelTypeDonnees->minimumSizeHint().height()) +
                  (PanelOptions->isHidden() ? 0 : PanelOptions->minimumSizeHint().height()) +
                  (panelBoutons_ ? panelBoutons_->minimumSizeHint().height() : 0);
    largeur += m.left() + m.right();
    hauteur += m.top() + m.bottom();
    const QSize disposition = layout()->totalMinimumSize();
    setMinimumSize(std::max(largeur, disposition.width()), std::max(hauteur, disposition.height()));
}

// The move buttons test the selection as well as the row, because clearSelection leaves the
// current row in place: after a click in the other list currentRow still names a line that is no
// longer highlighted.
void TFicheNewExport::MettreAJourBoutons() {
    const bool disponibles = ListeDisponibles->count() > 0, exportes = ListeAExporter->count() > 0;
    const int r = ListeAExporter->currentRow();
    BtnAjouterChamps->setEnabled(!ListeDisponibles->selectedItems().isEmpty());
    BtnSupprimerChamps->setEnabled(!ListeAExporter->selectedItems().isEmpty());
    BtnTous->setEnabled(disponibles);
    BtnAucun->setEnabled(exportes);
    BtnUp->setEnabled(!ListeAExporter->selectedItems().isEmpty() && r > 0);
    BtnDown->setEnabled(!ListeAExporter->selectedItems().isEmpty() && r >= 0 && r < ListeAExporter->count() - 1);
    BtnExporter->setEnabled(exportes);
    BtnSaveFormat->setEnabled(modifie_);
}

// To be called after the new value is stored, since the preview it starts reads the settings.
// Before the first display the preview part only empties the list.
void TFicheNewExport::SignalerParametresModifies() {
    modifie_ = true;
    MettreAJourBoutons();
    Previsualiser();
}

// Runs one export with the settings as they stand. Destination 0 writes the file, 1 fills apercu_
// for the preview and 2 is the copy; limite is the number of lines, 0 meaning no limit. Questions
// and result messages belong to destination 0 only, so a failed preview or copy is reported by the
// return value alone.
bool TFicheNewExport::Exporter(uint8_t destination, int32_t limite) {
    TDonneeImportExport* d = ExportChoisi();
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!d || !liste || !AdministrationEcrans.AutoriseImpressions()) return false;
    TVyxFichierExport& c = Composant();
    c.Destination = destination;
    // Only a file can be in dBase form; the preview and the copy are text even when dBase is
    // chosen, and so are the marks.
    c.TypeFichier = destination == 0 && ChoixDBase->isChecked() && d->Ident != kGenreExportNotes ? 1 : 0;
    std::string separateur;
    if (ChoixSeparateur->isChecked() && liste->Separateur) separateur = std::string(1, liste->Separateur);
    // A tab would be invisible in the preview, so it is shown as an arrow; the file and the copy
    // receive the real tab.
    if (destination == 1 && separateur == "\t") separateur = "->";
    c.SetSeparateur(separateur);
    // The dBase preview gets a header line even with the option off, so the columns can be
    // recognised. The marks get none for any destination.
    c.SetAvecEntete(d->Ident != kGenreExportNotes && (liste->AvecEntete || (destination == 1 && ChoixDBase->isChecked())));
    const TChampImportExport* mdp = d->ChampParNom(kChampMotDePasseExport);
    // The field counts only when it is both placed and active. The flag goes to the component for
    // every destination; the question below is asked only for a file.
    const bool secrets = mdp && mdp->EstPlace(kSensExport, 0) && mdp->Actif[kSensExport];
    c.ProprietaireSeul = secrets;
    if (destination == 0) {
        if (secrets && AfficherMessage(true, TraduireCle("EcnExportMotsDePasseEnClair"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
            return false;
        // Both questions come before any preparation, so answering No to either leaves an existing
        // file as it was.
        if (QFileInfo::exists(vcl::AnsiToQString(c.NomFichier())) &&
            AfficherMessage(true, FormaterTexte(TraduireCle("EcnExporFormatUnFichierPresentSurDisque"), {c.NomFichierCourt()}) + " " +
                                          TraduireCle("EcnExporConfirmationRemplacementFichier"),
                            "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
            return false;
    }
    // The component is attached to the kind just for the time the columns are prepared, then taken
    // off, so the shared list keeps no pointer to this dialog's component.
    d->SetComposantExport(&c);
    liste->PreparerColonnes(*d, kSensExport, -1, 0, nullptr);
    d->SetComposantExport(nullptr);
    BrancherParcoursExport(c, d->Ident);
    EtatParcoursExport& etat = ParcoursExport();
    etat.SeparateurGroupe = liste->SeparateurGroupe ? liste->SeparateurGroupe : ' ';
    // The walk state keeps a pointer to apercu_ during the run, for the preview only. It is reset
    // after the export because the state is shared and outlives the dialog.
    apercu_.clear();
    etat.Apercu = destination == 1 ? &apercu_ : nullptr;
    // Saved after the walk has been connected, so the handler wrapped is the one this run uses.
    // The wrapper notes that the end was reached and then calls it.
    const auto fin = c.SurFinExport;
    bool termine = false;
    c.SurFinExport = [&](TVyxFichierExport& x) {
        termine = true;
        fin(x);
    };
    // a run without a line limit shows its progress
    if (limite == 0) OuvrirFicheProgression(this, TraduireCle(destination == 1 ? "EcnExportTraitementEnCours" : "EcnExportExportEnCours"));
    c.Exporter(0, limite);
    if (limite == 0) FermerFicheProgression();
    etat.Apercu = nullptr;
    // The wrapper refers to local variables of this method, so the former handler must be back
    // before returning. Code added between the two must not return early.
    c.SurFinExport = fin;
    if (destination == 0) {
        // An opening failure has a text of its own in the component; the other errors share a
        // general message.
        if (c.Erreur != ieTermine) {
            AfficherMessage(true, c.Erreur == ieOuvertureImpossible ? c.TexteErreur() : TraduireCle("EcnExportEchec"), "", gmAlerte, mbOK);
            return false;
        }
        if (termine && d->Ident == kGenreCahierDeTextesExport) {
            // the number of distinct notebooks written
            const size_t n = etat.CahiersRencontres.size();
            // The wording follows the count: 3 notebooks give the plural with the number, 1 the
            // singular, 0 the text saying none was written.
            const std::string t = n >= 2 ? FormaterTexte(TraduireCle("EcnExportExportCDTTerminePluriel"), {int64_t(n)})
                                  : n == 1 ? TraduireCle("EcnExportExportCDTTermineSingulier")
                                           : TraduireCle("EcnExportExportCDTTermineAucun");
            AfficherMessage(true, t, "", gmInformation, mbOK);
        } else if (termine) {
            AfficherMessage(true, TraduireCle("EcnExportExportTermine"), "", gmInformation, mbOK);
        }
    }
    return c.Erreur == ieTermine;
}

// Rebuilds the preview by a real export to memory, limited to 30 lines unless the user asks for
// everything. Until the first display it only empties the list, so the changes made during set-up
// do not each start an export.
void TFicheNewExport::Previsualiser() {
    AffListe->clear();
    if (creation_) return;
    Exporter(1, CBToutVisualiser->isChecked() ? 0 : 30);
    // Each line is cut at 255 characters for display only; apercu_ keeps it whole.
    for (const std::string& l : apercu_) AffListe->addItem(vcl::AnsiToQString(l.substr(0, 255)));
}

bool TFicheNewExport::SpecifierDestination() {
    const bool dbase = ChoixDBase->isChecked();
    const std::string filtre = dbase ? TraduireCle("EcnExporFiltreDBase") + " (*.DBF)"
                                     : TraduireCle("EcnExporFiltreTexte") + " (*.TXT);;" + TraduireCle("EcnExporFiltreTousFichiers") + " (*)";
    const std::string extension = dbase ? "DBF" : "TXT";
    const std::optional<std::string> choisi = ChoisirFichierExport(nomFichierExport_, filtre, extension);
    if (!choisi) return false;
    std::string nom = *choisi;
    // The extension is added only to a name without one: "classes" becomes "classes.TXT", while
    // "classes.csv" is kept as typed.
    if (!FinitPar(nom, "." + extension) && QFileInfo(vcl::AnsiToQString(nom)).suffix().isEmpty()) nom += "." + extension;
    nomFichierExport_ = nom;
    composant_.SetNomFichier(nom);
    // Remembered for the session, so the next assistant starts in the same folder.
    EcrireParametreSession("Fichier Export", nom);
    return true;
}

// The copy needs no file and runs at once. Otherwise the destination has to be chosen first,
// because Exporter takes the file name from the component, both to test whether it exists and to
// write it.
void TFicheNewExport::BtnExporterClick() {
    if (mode_ == kModeExportCopie) {
        Exporter(2, 0);
        return;
    }
    if (SpecifierDestination()) Exporter(0, 0);
}

std::string TFicheNewExport::TexteLibelleFormat() const { return AnsiExport(LabelNomFichierFormat->text()); }

void TFicheNewExport::SauverFormat() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    const std::string filtre = TraduireCle("EcnExportLabelFormatExport") + " (*.FEX)";
    const std::optional<std::string> choisi =
            ChoisirFichierFormat(true, DossierFichierExport(nomFichierFormat_) + TexteLibelleFormat(), filtre);
    if (!choisi) return;
    std::string nom = *choisi;
    if (!FinitPar(nom, ".FEX")) nom += ".FEX";
    const QString q = vcl::AnsiToQString(nom);
    // Saving under the name already shown replaces the file without a question; only another name
    // that exists on disk is confirmed. Case is ignored in the comparison.
    if (QFileInfo(q).completeBaseName().compare(LabelNomFichierFormat->text(), Qt::CaseInsensitive) != 0 && QFileInfo::exists(q) &&
        AfficherMessage(true, TraduireCle("EcnExportRemplacerFormat"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    std::string raison;
    // On failure the method leaves before touching the name, the label or modifie_, so the save
    // button stays enabled and the user can try elsewhere.
    if (!liste->SauverFormat(kSensExport, nom, &raison)) {
        AfficherMessage(true, TexteEchecSauvegardeFormat(nom, raison), "", gmAlerte, mbOK);
        return;
    }
    nomFichierFormat_ = nom;
    LabelNomFichierFormat->setText(vcl::AnsiToQString(SansDossierNiExtension(nom)));
    EcrireParametreSession("Format Export", nom);
    modifie_ = false;
    MettreAJourBoutons();
}

void TFicheNewExport::ChargerFormat() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    const std::string filtre = TraduireCle("EcnExportLabelFormatExport") + " (*.FEX)";
    const std::optional<std::string> choisi =
            ChoisirFichierFormat(false, DossierFichierExport(nomFichierFormat_) + TexteLibelleFormat(), filtre);
    if (!choisi) return;
    std::vector<TCorrectionFormat> corrections;
    bool corrige = false;
    liste->ChargerFormat(kSensExport, *choisi, &corrige, &corrections);
    // the fields the assistant keeps off stay off
    InitialiserDonneesAExporter();
    // Once the rights are set again, the widgets take the loaded settings. modifie_ is reset only
    // further down because this call can raise it, as when the marks meet a format in dBase form.
    MettreAJourFormatExport();
    nomFichierFormat_ = *choisi;
    LabelNomFichierFormat->setText(vcl::AnsiToQString(SansDossierNiExtension(*choisi)));
    EcrireParametreSession("Format Export", *choisi);
    modifie_ = false;
    MettreAJourBoutons();
    Previsualiser();
    // Shown last, when the fields and the preview already reflect the corrected format.
    if (corrige) AfficherMessage(true, TexteCorrectionsFormat(*choisi, corrections), "", gmInformation, mbOK);
}

void TFicheNewExport::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown more than once; only the first time starts the preview. It waits until
    // here because Initialiser has then placed the fields and the window exists to carry the
    // messages.
    if (!creation_) return;
    creation_ = false;
    Previsualiser();
}

void TFicheNewExport::done(int r) {
    // closing by the close box never asks
    if (r == QDialog::Accepted && modifie_ &&
        AfficherMessage(true, TraduireCle("EcnExporConfirmerEnregistrementFormatExport"), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes)
        SauverFormat();
    // Closing goes on whatever was answered, even when the save dialog was cancelled or the save
    // failed: the format changes then remain unsaved.
    AffListe->clear();
    apercu_.clear();
    QDialog::done(r);
}

// Entry point of the menu commands and of the copy. In copy mode the dialog is built but not
// shown, so no preview runs. True means the assistant was opened or the copy was started, not that
// the export succeeded.
bool ExecuterExportTexte(uint8_t mode) {
    if (!BaseChargee() || !AdministrationEcrans.AutoriseImpressions() || !ListeDonneesImportExport()) return false;
    TFicheNewExport f;
    f.Initialiser(mode);
    if (mode == kModeExportCopie) {
        if (!f.ExportChoisi()) return false;
        f.BtnExporterClick();
        return true;
    }
    f.exec();
    return true;
}

void InitialiserFicheNewExport() {
    TRegistreCoquille& r = RegistreCoquille();
    // The same test greys the commands and guards the copy; ExecuterExportTexte repeats it, so a
    // call from elsewhere is held to the same conditions.
    auto permis = [] { return BaseChargee() && AdministrationEcrans.AutoriseImpressions(); };
    // Both menu commands open the same dialog; the kind selected at the start comes from the
    // current tab through GenreExportParDefaut, not from the command.
    r.AjouterCommande({"CmdExporterASCII", "EcnCmdExporterASCII", kMenuEchanges, 71, 0, -1, 0,
                       [](int32_t) { ExecuterExportTexte(kModeExportDialogue); }, permis});
    r.AjouterCommande({"CmdExporterCahierDeTextes", "EcnCmdExporterCahierDeTextes", kMenuEchanges, 72, 0, -1, 0,
                       [](int32_t) { ExecuterExportTexte(kModeExportDialogue); }, permis});
    // on the resources tab the copy takes the columns of the list shown
    r.AjouterRepondeur("CmdCopierPressePapier", {"FicheNewExport", [permis] { return OngletCourant == 1 && permis(); },
                                                 [](int32_t) { ExecuterExportTexte(kModeExportCopie); }});
}
void FinaliserFicheNewExport() {}

} // namespace tvl
