/*
 * Runs the text import assistant: a window that reads a text file or the clipboard, previews it in
 * columns, lets each column be tied to a field, then applies the lines to the base. Settings live
 * in the shared import/export catalogue rather than in the form, so nearly every control writes
 * there and starts a new preview. Previews and real runs both go through Importer, which
 * configures the component of the chosen kind; real runs are also wrapped by ExecuterPasseReelle,
 * which can bring the tables back. OuvrirImportationDonnees prepares the form in a fixed order,
 * and two menu commands lead to it.
 */
#include "imports/texte/FicheNewImport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "foundation/ChaineRessource.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExportFormat.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "print/dialogs/VclDlgs.h"
#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kExtensionFormatNewImport[] = "FIM";

// The form's import components, one per importable kind.
constexpr int32_t kGenresComposantsNewImport[] = {0, 1, 2, 3, kGenreNewImportEleves, 5, kGenreNewImportGroupesEleves,
                                                  kGenreNewImportMaitresDeStage, kGenreNewImportEntreprises, 13, kGenreNewImportInspecteurs};



// Empties an edit on a mouse press, then tells the owner through the callback. The callback is
// needed because QLineEdit::clear does not emit textEdited, the signal the form listens to for
// typing.
class ViderAuClicNewImport : public QObject {
public:
    // Parented to the edit it watches, so Qt deletes the filter with it and edit_ cannot outlive
    // its target.
    ViderAuClicNewImport(QLineEdit* e, std::function<void()> vide) : QObject(e), edit_(e), vide_(std::move(vide)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && !edit_->text().isEmpty()) {
            edit_->clear();
            // emptied by the click as by the keyboard: the screen and the format say the same
            if (vide_) vide_();
        }
        // Returning false lets the press go on to the edit, which still takes the focus and places
        // its caret.
        return false;
    }

private:
    QLineEdit* edit_;
    std::function<void()> vide_;
};

// Width given to columns that no field occupies, in the preview as in a real run.
constexpr int32_t kLargeurColonneHorsChampNewImport = 7;

// The pupils' fields of the internships: company, supervisor's name and first names.
constexpr int32_t kChampsStagesNewImport[] = {70, 91, 92};

// The marker drawn in the preview's titles: a blue triangle pointing down, where a click chooses
// the column's field.
QImage MarqueurTitresNewImport() {
    QImage image(12, 12, QImage::Format_ARGB32);
    // A QImage built from a size holds undefined pixels, so the background has to be cleared
    // before the triangle is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kCouleurMarqueurTitresNewImport));
    const QPointF pointe[] = {{1, 3}, {11, 3}, {6, 9}};
    p.drawPolygon(pointe, 3);
    return image;
}

// Arrêter pressed during a real run: the run unwinds to the assistant, which brings the base back.
struct ArretDemandeNewImport {};

std::string QuelleFichierNewImport(const std::string& chemin) { return QFileInfo(win::ToQString(chemin)).fileName().toStdString(); }

// Gives the folder part of a path. A path ending in a slash is taken as a folder: "/x/y/" gives
// "/x/y", while "/x/y" gives "/x". An empty path stays empty instead of becoming the current
// directory.
std::string DossierDeNewImport(const std::string& chemin) {
    if (chemin.empty()) return {};
    const QFileInfo fi(win::ToQString(chemin));
    return win::FromQString(fi.absolutePath());
}

// Removes only the last extension: "a.b.FIM" gives "a.b".
std::string NomSansExtensionNewImport(const std::string& chemin) {
    return win::FromQString(QFileInfo(win::ToQString(chemin)).completeBaseName());
}

// Builds a dialog filter in the label|pattern form, with the same extension shown in the label and
// used in the pattern.
std::string FiltreFormatNewImport() {
    const std::string libelle = TraduireCle("EcnExportLabelFormatImport");
    return libelle + " (*." + kExtensionFormatNewImport + ")|*." + kExtensionFormatNewImport;
}

// The two translation keys of one end message, for a count of one and for the other counts.
struct CleFinImport {
    const char* Singulier;
    const char* Pluriel;
};

// The order of this table is part of its meaning: message codes are computed from the position,
// two per row starting at 1. Inserting or moving a row changes the text of the codes after it, so
// new rows belong at the end.
constexpr CleFinImport kClesFinImport[] = {
    {"EcnImportFormatMessageFinEleve", "EcnImportFormatMessageFinEleveP"},
    {"EcnImportFormatMessageFinLieu", "EcnImportFormatMessageFinLieuP"},
    {"EcnImportFormatMessageFinMEF", "EcnImportFormatMessageFinMEFP"},
    {"EcnImportFormatMessageFinPays", "EcnImportFormatMessageFinPaysP"},
    {"EcnImportFormatMessageFinEtab", "EcnImportFormatMessageFinEtabP"},
    {"EcnImportFormatMessageFinRegime", "EcnImportFormatMessageFinRegimeP"},
    {"EcnImportFormatMessageFinQualite", "EcnImportFormatMessageFinQualiteP"},
    {"EcnImportFormatMessageFinStatut", "EcnImportFormatMessageFinStatutP"},
    {"EcnImportFormatMessageFinCiv", "EcnImportFormatMessageFinCivP"},
    {"EcnImportFormatMessageFinResp", "EcnImportFormatMessageFinRespP"},
    {"EcnImportFormatMessageFinTel", "EcnImportFormatMessageFinTelP"},
    {"EcnImportFormatMessageFinClasse", "EcnImportFormatMessageFinClasseP"},
    {"EcnImportFormatMessageFinMatiere", "EcnImportFormatMessageFinMatiereP"},
    {"EcnImportFormatMessageFinGroupeEleve", "EcnImportFormatMessageFinGroupeEleveP"},
    {"EcnImportFormatMessageFinGroupe", "EcnImportFormatMessageFinGroupeP"},
    {"EcnImportFormatMessageFinGroupeEleveImp", "EcnImportFormatMessageFinGroupeEleveImPP"},
    {"EcnImportFormatMessageFinEleve1", "EcnImportFormatMessageFinEleveP1"},
    {"EcnImportFormatMessageFinMetaMatiere", "EcnImportFormatMessageFinMetaMatiereP"},
    {"EcnImportFormatMessageFinProfesseur", "EcnImportFormatMessageFinProfesseurP"},
    {"EcnImportFormatMessageFinService", "EcnImportFormatMessageFinServiceP"},
    {"EcnImportFormatMessageFinRelationGroupeClasse", "EcnImportFormatMessageFinRelationGroupeClasseP"},
    {"EcnImportFormatMessageFinNiveau", "EcnImportFormatMessageFinNiveauP"},
    {"EcnImportFormatMessageFinBulletin", "EcnImportFormatMessageFinBulletinP"},
    {"EcnImportFormatMessageLongFinMatiere", "EcnImportFormatMessageLongFinMatiereP"},
    {"EcnImportFormatMessageLongFinProfesseur", "EcnImportFormatMessageLongFinProfesseurP"},
    {"EcnImportFormatMessageLongFinClasse", "EcnImportFormatMessageLongFinClasseP"},
    {"EcnImportFormatMessageLongFinGroupe", "EcnImportFormatMessageLongFinGroupeP"},
    {"EcnImportFormatMessageFinSousMatiere", "EcnImportFormatMessageFinSousMatiereP"},
    {"EcnImportFormatMessageLongFinAgent", "EcnImportFormatMessageLongFinAgentP"},
    {"EcnImportFormatMessageLongFinFonction", "EcnImportFormatMessageLongFinFonctionP"},
    {"EcnImportFormatMessageLongFinAgentIPR", "EcnImportFormatMessageLongFinAgentIPRP"},
    {"EcnImportFormatMessageLongFinEntreprise", "EcnImportFormatMessageLongFinEntrepriseP"},
    {"EcnImportFormatMessageFinEntreprise", "EcnImportFormatMessageFinEntrepriseP"},
    {"EcnImportFormatMessageLongFinMDS", "EcnImportFormatMessageLongFinMDSP"},
};

// An unknown code gives an empty text, so the caller's count is then shown without a label.
std::string TexteCodeFinImport(int32_t code) {
    const char* cle = CleMessageFinImport(code);
    return cle ? TraduireCle(cle) : std::string();
}

} // namespace

// Finds the key from the code alone: odd codes are singular, even ones plural. Code 5 gives row (5
// - 1) / 2 = 2, the MEF row, in the singular; code 6 gives the same row in the plural.
const char* CleMessageFinImport(int32_t code) {
    constexpr int32_t n = int32_t(std::size(kClesFinImport));
    // With 34 rows the valid codes run from 1 to 68; anything else gives null, which callers must
    // test.
    if (code < 1 || code > 2 * n) return nullptr;
    const CleFinImport& c = kClesFinImport[(code - 1) / 2];
    return (code % 2) ? c.Singulier : c.Pluriel;
}

// Chooses the title of the detailed report shown after a real run; a kind without its own title
// gets the general one.
const char* CleTitreBilanImportTexte(int32_t genre) {
    switch (genre) {
    case kGenreImportMatieres: return "EcnBilanImportTexteTitreMatieres";
    case kGenreImportProfesseurs: return "EcnBilanImportTexteTitreProfesseurs";
    case kGenreImportClasses: return "EcnBilanImportTexteTitreClasses";
    case kGenreImportGroupes: return "EcnBilanImportTexteTitreGroupes";
    case kGenreImportEleves: return "EcnBilanImportTexteTitreEleves";
    case kGenreImportServices: return "EcnBilanImportTexteTitreServices";
    case kGenreImportGroupesEleves: return "EcnBilanImportTexteTitreGroupesEleves";
    case kGenreImportMaitresDeStage: return "EcnBilanImportTexteTitreMaitresDeStage";
    case kGenreImportEntreprises: return "EcnBilanImportTexteTitreEntreprises";
    case kGenreImportPersonnels: return "EcnBilanImportTexteTitrePersonnels";
    case kGenreImportInspecteurs: return "EcnBilanImportTexteTitreInspecteurs";
    default: return "EcnBilanImportTexteTitre";
    }
}

// The first count is the main one and its text holds the number as a format argument; the
// following counts are listed one per line after an introductory sentence. Counts 3, 0, 2 give the
// main text with 3, the introduction, then one line for 2, the zero being skipped.
std::string ConstruireMessageFinImport(const std::vector<TripletMessageFinImport>& comptes) {
    if (comptes.empty()) return TraduireCle("EcnImportAucuneDonnee");
    std::string reste;
    for (size_t i = 1; i < comptes.size(); ++i) {
        const TripletMessageFinImport& t = comptes[i];
        if (t.Nombre == 0) continue;
        // Each line ends with a comma, and the last comma is turned into the full stop below. The
        // singular code serves for exactly 1.
        reste += "\r\n" + std::to_string(t.Nombre) + " " + TexteCodeFinImport(t.Nombre == 1 ? t.CodeSingulier : t.CodePluriel) + ",";
    }
    // The introduction is put in front only when at least one secondary count was kept, so it
    // never stands alone.
    if (!reste.empty()) {
        reste.back() = '.';
        reste = TraduireCle("EcnImportSuiteMessageFin") + reste;
    }
    const TripletMessageFinImport& premier = comptes.front();
    // records made on the way are data imported too: the no-data text only when nothing was
    if (premier.Nombre == 0) return reste.empty() ? TraduireCle("EcnImportAucuneDonnee") : reste;
    const std::string texte = TexteCodeFinImport(premier.Nombre == 1 ? premier.CodeSingulier : premier.CodePluriel);
    return FormaterChaine(texte, {int64_t(premier.Nombre)}) + "\r\n" + reste;
}

// The current view is refreshed before the message, which waits for the user's answer.
void AfficherMessageFinImport(const std::vector<TripletMessageFinImport>& comptes) {
    const std::string message = ConstruireMessageFinImport(comptes);
    ActualiserVueCourante(false, 0);
    AfficherMessage(true, message, "", gmInformation, mbOK);
}

// ---- the form

// companies and supervisors follow the setting their pages and the export read
bool GenreOffertNewImport(int32_t genre) {
    return GenreImportOffert(genre, GestionnairesImport(genre) != nullptr, AdministrationEcrans.ActiviteEntreprises(),
                             AdministrationEcrans.AutoriseGestionInspecteurs());
}

// Decides from its arguments alone, without reading the session or the base, so each combination
// of settings can be tried directly. The kind must be in the form's list and have handlers
// registered; only then do the settings for internships and inspectors count.
bool GenreImportOffert(int32_t genre, bool gestionnairesEnregistres, bool stagesActifs, bool gestionInspecteurs) {
    if (std::find(std::begin(kGenresComposantsNewImport), std::end(kGenresComposantsNewImport), genre) == std::end(kGenresComposantsNewImport))
        return false;
    if (!gestionnairesEnregistres) return false;
    if (genre == kGenreNewImportMaitresDeStage || genre == kGenreNewImportEntreprises) return stagesActifs;
    if (genre == kGenreNewImportInspecteurs) return gestionInspecteurs;
    return true;
}

// Order matters here: components are created first, then the controls, then the catalogue is tied
// to both. The kind list is left without a selection, which the opening function then makes.
TFicheNewImport::TFicheNewImport(QWidget* owner) : TForm(owner) {
    SetName("FicheNewImport");
    SetBorderStyle(TFormBorderStyle::bsSizeable);
    Position = TPosition::poScreenCenter;
    for (int32_t genre : kGenresComposantsNewImport)
        if (GenreOffertNewImport(genre)) composants_[genre] = std::make_unique<TVyxFichierImport>();
    Construire();
    TraduireLibelles();
    // Until the window has been shown, PrevisualiserFichierImport ignores calls that are not
    // forced, so the preparation steps do not each read the source.
    OnShow = [this](TObject*) { montre_ = true; };
    // each kind's component is the one the catalogue declares that kind's columns on
    if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) {
        // The catalogue receives plain pointers while composants_ keeps the ownership, which is
        // why the destructor has to detach them.
        for (auto& [genre, c] : composants_)
            if (TDonneeImportExport* d = liste->DonneeParIdent(genre)) d->SetComposantImport(c.get());
        // a base without internships offers no pupil's company nor supervisor: neither in the popup
        // nor from a saved format, so that no line makes one
        if (TDonneeImportExport* eleves = liste->DonneeParIdent(kGenreNewImportEleves))
            for (int32_t champ : kChampsStagesNewImport)
                if (TChampImportExport* c = eleves->ChampParIdent(champ)) c->SetActif(kSensImport, AdministrationEcrans.ActiviteEntreprises());
        // Qt selects the first item added to an empty combo box and emits currentIndexChanged;
        // with the signals on, filling the list would run the handler for a kind nobody chose.
        CBChoixDonnees->blockSignals(true);
        CBChoixDonnees->clear();
        for (int32_t n = 1; n <= liste->NombreDonnees(kSensImport); ++n) {
            // Catalogue entries are numbered from 1. The pointer stored with each item belongs to
            // the catalogue, so the list must not be used after those entries are gone.
            TDonneeImportExport* d = liste->NiemeDonnee(kSensImport, n);
            if (d && GenreOffertNewImport(d->Ident))
                CBChoixDonnees->addItem(win::ToQString(d->Libelle), QVariant::fromValue(static_cast<void*>(d)));
        }
        // Undoes the automatic selection of the first item, so that ImportChoisi returns null
        // until a kind is chosen.
        CBChoixDonnees->setCurrentIndex(-1);
        CBChoixDonnees->blockSignals(false);
    }
    InitialiserLeMenuPopUp();
    DefinirMarqueurTitresApercu(MarqueurTitresNewImport());
}

// Runs before the members are destroyed: the preview, the shared title marker and the catalogue's
// pointers to the components are released while the components still exist.
TFicheNewImport::~TFicheNewImport() {
    LibererApercu();
    DefinirMarqueurTitresApercu(QImage());
    if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) liste->DetacherComposants();
}

// Creates the controls at fixed places and connects them. Handlers share one pattern: leave when
// miseAJour_ is set, write the setting into the catalogue, mark the format as changed, then
// preview again.
void TFicheNewImport::Construire() {
    SetBounds(0, 0, 780, 600);
    // the settings' panels and the buttons stay whole however the form is resized
    setMinimumSize(780, 600);
    LabelSource = Child<TLabel>(this, "LabelSource").Bounds(10, 10, 120, 18);
    LabelFichier = Child<TLabel>(this, "LabelFichier").Bounds(130, 10, 520, 18);
    LabelFichier->SetAutoSize(false);
    BtnChangerSource = Child<TButton>(this, "BtnChangerSource").Bounds(660, 6, 108, 25);
    QObject::connect(BtnChangerSource, &QPushButton::clicked, [this] {
        // BtnChangerSourceClick reports through Abandon: a cancelled dialog or a refused extension
        // leaves the former file and preview as they are.
        BtnChangerSourceClick();
        if (!Abandon) PrevisualiserFichierImport(false);
    });
    LabelChoixDonnees = Child<TLabel>(this, "LabelChoixDonnees").Bounds(10, 42, 160, 18);
    CBChoixDonnees = new QComboBox(this);
    CBChoixDonnees->setObjectName("CBChoixDonnees");
    CBChoixDonnees->setGeometry(180, 38, 260, 24);
    QObject::connect(CBChoixDonnees, qOverload<int>(&QComboBox::currentIndexChanged), [this](int) {
        // setCurrentIndex emits this signal for changes made by the code too, so the flag is what
        // separates them from the user's choice.
        if (miseAJour_) return;
        // Comes before the preview because the component of the newly chosen kind does not yet
        // have the file name, and InitialiserChamps gives it.
        InitialiserChamps();
        SignalerParametresModifies(true);
        MettreAJourPopupChoixColonne();
        PrevisualiserFichierImport(false);
    });

    GroupeFormats = new QGroupBox(this);
    GroupeFormats->setObjectName("GroupeFormats");
    GroupeFormats->setGeometry(10, 70, 300, 92);
    LabelTitreNomFormat = Child<TLabel>(GroupeFormats, "LabelTitreNomFormat").Bounds(10, 24, 110, 18);
    LabelNomFormat = Child<TLabel>(GroupeFormats, "LabelNomFormat").Bounds(120, 24, 170, 18);
    LabelNomFormat->SetAutoSize(false);
    BtnLoadFormat = Child<TButton>(GroupeFormats, "BtnLoadFormat").Bounds(10, 54, 130, 25);
    BtnSaveFormat = Child<TButton>(GroupeFormats, "BtnSaveFormat").Bounds(156, 54, 130, 25);
    QObject::connect(BtnLoadFormat, &QPushButton::clicked, [this] { BtnLoadFormatClick(); });
    QObject::connect(BtnSaveFormat, &QPushButton::clicked, [this] { BtnSaveFormatClick(); });

    GroupeSeparateur = new QGroupBox(this);
    GroupeSeparateur->setObjectName("GroupeSeparateur");
    GroupeSeparateur->setGeometry(320, 70, 448, 92);
    auto radio = [this](const char* nom, int x, int y, int l) {
        auto* rb = new QRadioButton(GroupeSeparateur);
        rb->setObjectName(nom);
        rb->setGeometry(x, y, l, 22);
        return rb;
    };
    RBTabulation = radio("RBTabulation", 10, 22, 130);
    RBEspace = radio("RBEspace", 150, 22, 130);
    RBVirgule = radio("RBVirgule", 290, 22, 140);
    RBPointVirgule = radio("RBPointVirgule", 10, 54, 130);
    RBAutre = radio("RBAutre", 150, 54, 90);
    EditAutre = Child<TCustomEdit>(GroupeSeparateur, "EditAutre").Bounds(244, 54, 36, 22);
    EditAutre->SetMaxLength(1);
    RadioSeparateurClick(RBTabulation, '\t');
    RadioSeparateurClick(RBEspace, ' ');
    RadioSeparateurClick(RBVirgule, ',');
    RadioSeparateurClick(RBPointVirgule, ';');
    QObject::connect(RBAutre, &QRadioButton::clicked, [this] {
        if (miseAJour_) return;
        TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
        if (!liste) return;
        const std::string t = EditAutre->Text();
        // An empty box is stored as 0, which Importer passes on as an empty separator and
        // ChoisirSeparateur shows as the "other" button.
        liste->Separateur = t.empty() ? 0 : t[0];
        SignalerParametresModifies(true);
        PrevisualiserFichierImport(false);
    });
    QObject::connect(EditAutre, &QLineEdit::textEdited, [this](const QString&) {
        // Text typed while another button is selected changes nothing yet; it is read when RBAutre
        // is clicked.
        if (miseAJour_ || !RBAutre->isChecked()) return;
        TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
        if (!liste) return;
        const std::string t = EditAutre->Text();
        liste->Separateur = t.empty() ? 0 : t[0];
        SignalerParametresModifies(true);
        PrevisualiserFichierImport(false);
    });

    GroupeOptions = new QGroupBox(this);
    GroupeOptions->setObjectName("GroupeOptions");
    GroupeOptions->setGeometry(10, 168, 758, 52);
    CBEntete = Child<TCheckBox>(GroupeOptions, "CBEntete").Bounds(10, 22, 250, 22);
    QObject::connect(CBEntete, &QCheckBox::clicked, [this](bool coche) {
        if (miseAJour_) return;
        if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) liste->AvecEntete = coche;
        SignalerParametresModifies(true);
        PrevisualiserFichierImport(false);
    });
    LabelSeparateurGroupe = Child<TLabel>(GroupeOptions, "LabelSeparateurGroupe").Bounds(276, 24, 170, 18);
    EditSeparateurGroupe = Child<TCustomEdit>(GroupeOptions, "EditSeparateurGroupe").Bounds(450, 22, 30, 22);
    EditSeparateurGroupe->SetMaxLength(1);
    // clicking into it empties it: the character typed next is the separator
    auto separateurGroupeChange = [this] {
        if (miseAJour_) return;
        const std::string t = EditSeparateurGroupe->Text();
        // An emptied box falls back to a space here, unlike the column separator, which becomes 0.
        // There is no new preview: only the setting and the changed mark are updated.
        if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) liste->SeparateurGroupe = t.empty() ? ' ' : t[0];
        SignalerParametresModifies(true);
    };
    // The same function serves the click that empties the box and the typing that follows, so both
    // store the separator in the same way.
    EditSeparateurGroupe->installEventFilter(new ViderAuClicNewImport(EditSeparateurGroupe, separateurGroupeChange));
    QObject::connect(EditSeparateurGroupe, &QLineEdit::textEdited, [separateurGroupeChange](const QString&) { separateurGroupeChange(); });
    CBVoirTout = Child<TCheckBox>(GroupeOptions, "CBVoirTout").Bounds(510, 22, 240, 22);
    // Changes only how many lines the preview reads, so the format is not marked as changed.
    QObject::connect(CBVoirTout, &QCheckBox::clicked, [this](bool) { PrevisualiserFichierImport(false); });

    LabelTitreApercu = Child<TLabel>(this, "LabelTitreApercu").Bounds(10, 228, 500, 18);
    AffListe = Child<TVyxStringList>(this, "AffListe");
    AffListe->setGeometry(10, 248, 758, 270);
    AffListe->SetScrollBars(TScrollStyle::ssBoth);
    // With no fixed column and one fixed row, grid row 0 holds the titles. Grid row n is then
    // preview line n, while grid column n is file column n + 1; the handlers below rely on both.
    AffListe->SetFixedCols(0);
    AffListe->SetFixedRows(1);
    AffListe->SetVyxOptions(SansSelection);
    // The choice opens on release rather than on press, so that a drag resizing a column can be
    // recognised before it.
    AffListe->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b == TMouseButton::mbLeft) TitreCliquer(x, y);
    };
    AffListe->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        const TListCoord c = AffListe->CelluleSousSouris(x, y);
        // A press on another title forgets the column being chosen, so its release opens the menu.
        // A press on the same title keeps it, and TitreCliquer then takes the release as a closing
        // click.
        if (c.Y < AffListe->FixedRows() && c.X + 1 != ColonneEnChoix) ColonneEnChoix = 0;
    };
    // The value -1 marks a resize: the release that ends the drag reaches TitreCliquer, which
    // resets the mark instead of opening the menu.
    AffListe->SurTailleColonneChangee = [this](TObject*, int) { ColonneEnChoix = -1; };
    BulleApercu = new TErreurHintWindow(this);
    AffListe->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
        const TListCoord c = AffListe->CelluleSousSouris(x, y);
        const bool donnee = c.Y >= AffListe->FixedRows() && c.X >= 0;
        const std::string bulle = donnee ? BulleCelluleApercu(c.X + 1, c.Y) : std::string();
        // The pair 0, 0 stands for no bubble; it cannot be a real cell, since columns and lines
        // are both counted from 1 here.
        const std::pair<int32_t, int32_t> cellule = bulle.empty() ? std::pair<int32_t, int32_t>{0, 0} : std::pair<int32_t, int32_t>{c.X + 1, c.Y};
        // The mouse moves many times inside one cell; the bubble is touched only when the cell
        // that owns it changes.
        if (cellule == celluleBulle_) return;
        celluleBulle_ = cellule;
        BulleApercu->ActiverHint(AffListe->Client()->mapToGlobal(QPoint(x, y + 16)), bulle);
    };
    AffListe->OnMouseLeave = [this](TObject*) {
        // Forgetting the cell lets the bubble appear again when the mouse comes back to the same
        // place.
        celluleBulle_ = {0, 0};
        BulleApercu->ActiverHint(QPoint(), "");
    };
    LabelLegende = Child<TLabel>(this, "LabelLegende").Bounds(10, 524, 200, 18);
    LabelChampsManquants = Child<TLabel>(this, "LabelChampsManquants").Bounds(220, 524, 540, 18);
    LabelChampsManquants->SetAutoSize(false);
    LabelChampsManquants->Font().SetColor(clRed);
    PopupChoixColonne = new QMenu(this);
    PopupChoixColonne->setObjectName("PopupChoixColonne");

    BtnImporter = Child<TButton>(this, "BtnImporter").Bounds(540, 560, 110, 27);
    BtnFermer = Child<TButton>(this, "BtnFermer").Bounds(658, 560, 110, 27);
    QObject::connect(BtnImporter, &QPushButton::clicked, [this] { BtnImporterClick(); });
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { BtnFermerClick(); });
}

// Connects a button to its separator; it is called once per button while the form is built, not at
// each click. The character is captured by value because the parameter is gone when the click
// comes.
void TFicheNewImport::RadioSeparateurClick(QRadioButton* rb, char separateur) {
    QObject::connect(rb, &QRadioButton::clicked, [this, separateur] {
        if (miseAJour_) return;
        if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) liste->Separateur = separateur;
        SignalerParametresModifies(true);
        PrevisualiserFichierImport(false);
    });
}

// Has to run after Construire, since it writes into the controls created there.
void TFicheNewImport::TraduireLibelles() {
    SetCaption(TraduireCle("EcnImportTitre"));
    LabelSource->SetCaption(TraduireCle("EcnImportSource"));
    BtnChangerSource->SetCaption(TraduireCle("EcnImportParcourir"));
    LabelChoixDonnees->SetCaption(TraduireCle("EcnImportChoixDonnees"));
    GroupeFormats->setTitle(win::ToQString(" " + TraduireCle("TvlConstGestion_des_formats3") + " "));
    LabelTitreNomFormat->SetCaption(TraduireCle("TvlConstNom_du_format3") + " : ");
    BtnLoadFormat->SetCaption(TraduireCle("TvlConstCharger1"));
    BtnSaveFormat->SetCaption(TraduireCle("TvlConstEnregistrer1"));
    GroupeSeparateur->setTitle(win::ToQString(" " + TraduireCle("EcnImportSelectionTypeImport") + " "));
    RBTabulation->setText(win::ToQString(TraduireCle("TvlConstTabulation1")));
    RBEspace->setText(win::ToQString(TraduireCle("TvlConstEspace1")));
    RBVirgule->setText(win::ToQString(TraduireCle("TvlConstVirgule1")));
    RBPointVirgule->setText(win::ToQString(TraduireCle("EcnImportPointVirgule")));
    RBAutre->setText(win::ToQString(TraduireCle("TvlConstAutre1") + " :"));
    LabelTitreApercu->SetCaption(TraduireCle("EcnImportVisualisation"));
    LabelLegende->SetCaption(TraduireCle("EcnImportLegendeChampsObligatoires"));
    // the missing fields are said just after the legend, whatever the legend's length
    const int droite = LabelChampsManquants->Left() + LabelChampsManquants->Width();
    // Moves the left edge and keeps the right one. With the legend at 10 and 260 wide, the label
    // starts at 280 and, its right edge staying at 760, becomes 480 wide.
    LabelChampsManquants->SetBounds(LabelLegende->Left() + LabelLegende->Width() + 10, LabelChampsManquants->Top(),
                                    droite - (LabelLegende->Left() + LabelLegende->Width() + 10), LabelChampsManquants->Height());
    GroupeOptions->setTitle(win::ToQString(" " + TraduireCle("TvlConstOptions1") + " "));
    CBEntete->SetCaption(TraduireCle("EcnImportChampsLigneUn"));
    LabelSeparateurGroupe->SetCaption(TraduireCle("EcnImportSeparateurGroupes"));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
    BtnImporter->SetCaption(TraduireCle("EcnImportImporter"));
    CBVoirTout->SetCaption(TraduireCle("EcnImportVoir"));
}

// Called at the start of every pass, so a component used for a preview and then for a real run
// gets its events set again each time.
void TFicheNewImport::AttacherEvenements(TVyxFichierImport& c, int32_t genre) {
    // the kind's handlers between the common start and end; a kind without handlers yet previews
    // its lines and applies nothing
    const TGestionnairesImport* g = GestionnairesImport(genre);
    // The handlers are copied, and the copies captured, so the events do not depend on the
    // registered entry staying in place. A kind without an entry gets empty handlers, which are
    // tested before each call.
    const TGestionnairesImport gestionnaires = g ? *g : TGestionnairesImport{};
    // The common start comes before the kind's own, which can therefore rely on the pass having
    // been opened.
    c.SurDebutImport = [genre, gestionnaires](TVyxFichierImport& composant) {
        CommencerPasseImport(composant, genre);
        if (gestionnaires.SurDebutImport) gestionnaires.SurDebutImport(composant);
    };
    c.SurDebutDeLigne = gestionnaires.SurDebutDeLigne;
    // When the kind has its own line end, it replaces the common one; the two are not chained.
    c.SurFinDeLigne = [gestionnaires](TVyxFichierImport& composant) {
        if (gestionnaires.SurFinDeLigne) gestionnaires.SurFinDeLigne(composant);
        else TerminerLigneImport(composant);
        // The stop is tested after the line is finished and leaves by an exception, which
        // ExecuterPasseReelle catches to bring the tables back. Previews are left out because
        // Importer runs them outside that try block.
        if (!composant.Visualisation && ArretFicheProgressionDemande()) throw ArretDemandeNewImport{};
    };
    // The kind's own handler wins; without one, only pupils get columns added on demand, and other
    // kinds have the event cleared.
    if (gestionnaires.SurColonneNonDefinie) c.SurColonneNonDefinie = gestionnaires.SurColonneNonDefinie;
    else if (genre == kGenreNewImportEleves)
        // the pupils' preview grows to every column of the file
        c.SurColonneNonDefinie = [](TVyxFichierImport& composant, int32_t colonne, bool&, std::string&) {
            composant.AjouterColonne(std::to_string(colonne), kTypeValeurChaineImportExport, kLargeurColonneHorsChampNewImport, 0,
                                     TraiterColonneNonPlacee);
        };
    else c.SurColonneNonDefinie = nullptr;
    // The kind's end handler runs first, while the progress window is still there.
    c.SurFinImport = [this, gestionnaires](TVyxFichierImport& composant) {
        if (gestionnaires.SurFinImport) gestionnaires.SurFinImport(composant);
        FermerFicheProgression();
        const TApercuImport* apercu = ApercuImport();
        if (composant.Visualisation && apercu && !apercu->Vide()) {
            const bool resteALire = composant.PositionSource() < composant.TailleSource();
            // Seeing everything is offered when lines lie beyond the limit or part of the source
            // is unread. A ticked box also stays enabled, otherwise a complete preview would leave
            // no way to untick it.
            CBVoirTout->setEnabled(apercu->DerniereLigne() > kLimiteApercuNewImport || resteALire || CBVoirTout->isChecked());
        }
    };
}

// Null when no kind is selected; callers have to test it.
TDonneeImportExport* TFicheNewImport::ImportChoisi() const {
    const int i = CBChoixDonnees->currentIndex();
    if (i < 0) return nullptr;
    return static_cast<TDonneeImportExport*>(CBChoixDonnees->itemData(i).value<void*>());
}

// Null for a kind that was not offered when the form was built, since no component was created for
// it.
TVyxFichierImport* TFicheNewImport::Composant(int32_t genre) const {
    const auto it = composants_.find(genre);
    return it == composants_.end() ? nullptr : it->second.get();
}

TVyxFichierImport* TFicheNewImport::ComposantChoisi() const {
    const TDonneeImportExport* d = ImportChoisi();
    return d ? Composant(d->Ident) : nullptr;
}

// Falls back to the last entry when the kind is not in the list, and to no selection when the list
// is empty.
void TFicheNewImport::ChoisirGenre(int32_t genre) {
    int index = CBChoixDonnees->count() - 1;
    for (int i = 0; i < CBChoixDonnees->count(); ++i)
        if (static_cast<TDonneeImportExport*>(CBChoixDonnees->itemData(i).value<void*>())->Ident == genre) index = i;
    // Keeps the combo box's handler quiet: the caller updates the settings, the menu and the
    // preview itself, in its own order.
    miseAJour_ = true;
    CBChoixDonnees->setCurrentIndex(index);
    miseAJour_ = false;
}

// Builds one menu with the fields of all offered kinds; MettreAJourPopupChoixColonne later shows
// only those of the chosen kind. The first entry, with tag 0, means that the column is not
// imported.
void TFicheNewImport::InitialiserLeMenuPopUp() {
    PopupChoixColonne->clear();
    QAction* aucun = PopupChoixColonne->addAction(win::ToQString(TraduireCle("EcnImportChampNonImporte")));
    aucun->setObjectName("ChoixChamp0");
    aucun->setData(0);
    QObject::connect(aucun, &QAction::triggered, [this] { ChoixChampClick(0); });
    PopupChoixColonne->addSeparator();
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    for (int32_t n = 1; n <= liste->NombreDonnees(kSensImport); ++n) {
        TDonneeImportExport* d = liste->NiemeDonnee(kSensImport, n);
        if (!d || !GenreOffertNewImport(d->Ident)) continue;
        d->ParcourirChampsSens(kSensImport, true, false, false, [&](TChampImportExport& champ) {
            // Packs the kind and the field into one number: kind 3 and field 5 give 3 * 256 + 5 =
            // 773. Dividing by 256 gives back 3 and the low byte gives back 5, so field numbers
            // must stay below 256.
            const int32_t tag = d->Ident * 256 + champ.Ident;
            QAction* a = PopupChoixColonne->addAction(win::ToQString(TListeDonneesImportExport::LibelleChamp(&champ, 2, kSensImport)));
            a->setObjectName(QString("ChoixChamp%1").arg(tag));
            a->setData(tag);
            QObject::connect(a, &QAction::triggered, [this, tag] { ChoixChampClick(tag); });
            return false;
        });
    }
}

void TFicheNewImport::MettreAJourPopupChoixColonne() {
    const TDonneeImportExport* d = ImportChoisi();
    for (QAction* a : PopupChoixColonne->actions()) {
        // The "not imported" entry and the separator belong to every kind and stay visible.
        if (a->isSeparator() || a->data().toInt() == 0) continue;
        a->setVisible(d && a->data().toInt() / 256 == d->Ident);
    }
}

void TFicheNewImport::MettreAJourBoutons() {
    const bool actif = ImportChoisi() != nullptr;
    BtnImporter->setEnabled(actif);
    CBVoirTout->setEnabled(actif);
}

// The separator controls can be used only when the format's Type is 2; without a catalogue they
// are disabled.
void TFicheNewImport::MettreAJourChoixSeparateur() {
    const TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    const bool separe = liste && liste->Type == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{RBTabulation, RBEspace, RBVirgule, RBPointVirgule, RBAutre, EditAutre}) w->setEnabled(separe);
}

// Selects the button that matches a stored character. A character without its own button is
// written into the "other" box: '|' fills the box with it and selects RBAutre.
void TFicheNewImport::ChoisirSeparateur(char separateur) {
    switch (separateur) {
    case '\t': RBTabulation->setChecked(true); break;
    case ' ': RBEspace->setChecked(true); break;
    case ',': RBVirgule->setChecked(true); break;
    case ';': RBPointVirgule->setChecked(true); break;
    case 0: RBAutre->setChecked(true); break;
    default:
        EditAutre->SetText(std::string(1, separateur));
        RBAutre->setChecked(true);
        break;
    }
}

// Goes the other way from the handlers: it copies the catalogue's settings to the controls. It
// does not preview, so callers do that once everything is in place.
void TFicheNewImport::MettreAJourFormatImport() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    // Held only while the controls are written, so that their handlers do not take these values
    // for the user's and mark the format as changed.
    miseAJour_ = true;
    CBEntete->SetChecked(liste->AvecEntete);
    EditSeparateurGroupe->SetText(liste->SeparateurGroupe ? std::string(1, liste->SeparateurGroupe) : std::string());
    ChoisirSeparateur(liste->Separateur);
    miseAJour_ = false;
    if (ImportChoisi()) InitialiserChamps();
    MettreAJourChoixSeparateur();
    MettreAJourBoutons();
}

void TFicheNewImport::InitialiserChamps() {
    AffListe->setVisible(true);
    AffListe->setEnabled(true);
    LabelTitreApercu->setVisible(true);
    const TDonneeImportExport* d = ImportChoisi();
    LabelTitreApercu->SetCaption(TraduireCle(d && d->Ident == kGenreNewImportGroupesEleves ? "EcnNewImportTitreListe1" : "EcnImportVisualisation"));
    // The label's caption is where the form keeps the full path, so it is passed to the component
    // again at each change of kind or format.
    if (TVyxFichierImport* c = ComposantChoisi()) c->SetNomFichier(LabelFichier->Caption());
}

// Keeps the flag and the save button together: the button is enabled exactly when there is
// something to save, and BtnFermerClick reads the flag.
void TFicheNewImport::SignalerParametresModifies(bool modifie) {
    FormatModifie = modifie;
    BtnSaveFormat->setEnabled(modifie);
}

// Prepares the file and the format before the window is shown; false means the window must not
// open. The kind and the source must already be set, since both are read here.
bool TFicheNewImport::QueryFormShow() {
    Abandon = false;
    std::string fichier = LireParametreSession(kSessionFichierImport);
    // The closing slash matters: DossierDeNewImport then keeps the whole folder, and the file
    // dialog opens there without a file name.
    if (fichier.empty()) fichier = DossierDeNewImport(CheminBase) + "/";
    LabelFichier->SetCaption(fichier);
    LabelFichier->SetHint(fichier);
    if (TVyxFichierImport* c = ComposantChoisi()) c->SetNomFichier(fichier);
    CheminFormat = LireParametreSession(kSessionFormatImport);
    // Without a remembered format, the default one is looked for beside the file to import.
    if (CheminFormat.empty()) CheminFormat = DossierDeNewImport(fichier) + "/Defaut." + kExtensionFormatNewImport;
    LabelNomFormat->SetCaption(NomSansExtensionNewImport(CheminFormat));
    if (TListeDonneesImportExportTVL* liste = ListeDonneesImportExport()) {
        std::vector<TCorrectionFormat> corrections;
        bool corrige = false;
        // Loaded before the file is asked for, so the format is in the catalogue even when the
        // user cancels. Whatever had to be corrected is told in a single message.
        liste->ChargerFormat(kSensImport, CheminFormat, &corrige, &corrections);
        if (corrige) AfficherMessage(true, TexteCorrectionsFormat(CheminFormat, corrections), "", gmInformation, mbOK);
    }
    // The clipboard needs no dialog, only some text; when it is empty the user is told and the
    // window does not open.
    if (SourceImport == kSourceNewImportPressePapiers) {
        const QClipboard* pp = QGuiApplication::clipboard();
        if (!pp || pp->text().isEmpty()) {
            AfficherMessage(true, TraduireCle("EcnImportClipboardVide"), "", gmInformation, mbOK);
            return false;
        }
        return true;
    }
    // For a file the dialog is always shown, even when a path was remembered, which then only
    // serves as its starting point.
    BtnChangerSourceClick();
    return !Abandon;
}

// Gives its result through Abandon. The caption, the component and the session change only after
// the extension has been accepted, so a refusal leaves the previous file in use.
void TFicheNewImport::BtnChangerSourceClick() {
    Abandon = false;
    TVyxOpenDialog d(this);
    d.setObjectName("DialogueFichierImport");
    const std::string courant = LabelFichier->Caption();
    d.InitialDir = DossierDeNewImport(courant);
    d.FileName = QuelleFichierNewImport(courant);
    d.DefaultExt = "TXT";
    d.Filter = TraduireCle("EcnExporFiltreTexte") + "|*.TXT;*.CSV|" + TraduireCle("EcnExporFiltreTousFichiers") + "|*.*";
    d.FilterIndex = 1;
    const TDonneeImportExport* genre = ImportChoisi();
    d.Title = FormaterChaine(TraduireCle("EcnImportFormatFichierImport"), {genre ? genre->Libelle : std::string()});
    if (!d.Execute()) {
        Abandon = true;
        return;
    }
    // The second filter shows every file, so the extension is tested again after the choice. It is
    // put in capitals first and only the last part counts: "liste.2.csv" gives CSV and is
    // accepted.
    const std::string extension = win::FromQString(QFileInfo(win::ToQString(d.FileName)).suffix().toUpper());
    if (extension != "TXT" && extension != "CSV") {
        AfficherMessage(true, TraduireCle("EcnNewImportExtensionDuFichierIncorrecte"), "", gmSimple, mbOK);
        Abandon = true;
        return;
    }
    LabelFichier->SetCaption(d.FileName);
    LabelFichier->SetHint(d.FileName);
    if (TVyxFichierImport* c = ComposantChoisi()) c->SetNomFichier(d.FileName);
    EcrireParametreSession(kSessionFichierImport, d.FileName);
}

void TFicheNewImport::BtnSaveFormatClick() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    TVyxSaveDialog d(this, true);
    d.setObjectName("DialogueEnregistrerFormat");
    d.InitialDir = DossierDeNewImport(CheminFormat);
    d.FileName = LabelNomFormat->Caption();
    d.Filter = FiltreFormatNewImport();
    d.DefaultExt = kExtensionFormatNewImport;
    if (!d.Execute()) return;
    const std::string chemin = d.FileName;
    // Saving under the name already displayed asks nothing, and a difference of case alone counts
    // as the same name. The question is asked only when another name meets an existing file.
    const bool autreNom = win::CompareIgnoreCase1252(NomSansExtensionNewImport(chemin), LabelNomFormat->Caption()) != 0;
    if (autreNom && QFileInfo::exists(win::ToQString(chemin)) &&
        AfficherMessage(true, TraduireCle("EcnImportRemplacerFichierFormat"), "", gmConfirmation, mbOui | mbNon) != mrYes)
        return;
    std::string raison;
    if (!liste->SauverFormat(kSensImport, chemin, &raison)) {
        // the former file stays: said, and the format stays the one not saved
        AfficherMessage(true, TexteEchecSauvegardeFormat(chemin, raison), "", gmAlerte, mbOK);
        return;
    }
    // The current format changes only once the file is written, so the path, the displayed name
    // and the session agree with what is on disk.
    CheminFormat = chemin;
    LabelNomFormat->SetCaption(NomSansExtensionNewImport(chemin));
    EcrireParametreSession(kSessionFormatImport, chemin);
    SignalerParametresModifies(false);
}

void TFicheNewImport::BtnLoadFormatClick() {
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!liste) return;
    TVyxOpenDialog d(this);
    d.setObjectName("DialogueChargerFormat");
    d.InitialDir = DossierDeNewImport(CheminFormat);
    d.FileName = QuelleFichierNewImport(CheminFormat);
    d.Filter = FiltreFormatNewImport();
    d.DefaultExt = kExtensionFormatNewImport;
    if (!d.Execute()) return;
    std::vector<TCorrectionFormat> corrections;
    bool corrige = false;
    liste->ChargerFormat(kSensImport, d.FileName, &corrige, &corrections);
    if (corrige) AfficherMessage(true, TexteCorrectionsFormat(d.FileName, corrections), "", gmInformation, mbOK);
    // The controls are filled from the loaded catalogue before the format is marked as unchanged
    // and previewed.
    MettreAJourFormatImport();
    CheminFormat = d.FileName;
    LabelNomFormat->SetCaption(NomSansExtensionNewImport(CheminFormat));
    EcrireParametreSession(kSessionFormatImport, CheminFormat);
    SignalerParametresModifies(false);
    PrevisualiserFichierImport(false);
}

// Offers to save a changed format, then closes the window; answering no closes it without saving.
void TFicheNewImport::BtnFermerClick() {
    if (FormatModifie &&
        AfficherMessage(true, TraduireCle("EcnImportConfirmerEnregistrementFormatImport"), "", gmConfirmation, mbOui | mbNon) == mrYes)
        BtnSaveFormatClick();
    SetModalResult(mrOk);
}

// Opens the field menu on a title, or closes the choice when the same title is clicked again.
// Clicking title 3 sets ColonneEnChoix to 3 and opens the menu; a second click finds 3 and resets
// it to 0.
void TFicheNewImport::TitreCliquer(int x, int y) {
    const TListCoord cellule = AffListe->CelluleSousSouris(x, y);
    if (cellule.Y >= AffListe->FixedRows() || cellule.X < 0) return;
    // The next preview rebuilds all the columns and loses the scroll position, so it is kept here
    // for ChoixChampClick to restore.
    premiereLigneVue_ = AffListe->LirePremiereLigneVisible();
    premiereColonneVue_ = AffListe->LirePremiereColVisible();
    const int32_t c = cellule.X + 1;
    if (c == ColonneEnChoix || ColonneEnChoix == -1) {
        ColonneEnChoix = 0;
        return;
    }
    ColonneEnChoix = c;
    vcl::TRect r;
    AffListe->RectangleCellule(cellule.X, 0, r);
    PopupChoixColonne->popup(AffListe->Client()->mapToGlobal(QPoint(r.Left, r.Top)));
}

// Ties the column chosen in TitreCliquer to a field, or frees it with tag 0. Only the low byte of
// the tag is used, the kind being the chosen one, whose fields are the only ones the menu shows.
void TFicheNewImport::ChoixChampClick(int32_t tag) {
    const int32_t c = ColonneEnChoix;
    // Cleared before the early returns, so that the next click on the same title opens the menu
    // again whatever happens here.
    ColonneEnChoix = 0;
    TDonneeImportExport* d = ImportChoisi();
    if (!d || c <= 0) return;
    // A column holds one field: the former one goes back to position 0, meaning not placed.
    // Choosing the field already there changes nothing and skips the preview.
    if (TChampImportExport* place = d->ChampALaPosition(kSensImport, 0, c)) {
        if (tag != 0 && place->Ident == (tag & 0xFF)) return;
        place->SetPosition(kSensImport, 0, 0);
    }
    if (tag != 0)
        if (TChampImportExport* champ = d->ChampParIdent(tag & 0xFF)) champ->SetPosition(kSensImport, 0, c);
    SignalerParametresModifies(true);
    PrevisualiserFichierImport(false);
    // Restored after the preview, because the columns and lines to scroll to exist again only
    // then.
    AffListe->EcrirePremiereColVisible(premiereColonneVue_);
    AffListe->EcrirePremiereLigneVisible(premiereLigneVue_);
}

// Counts the required fields of the chosen kind that have no column, and shows nothing, the
// singular text or the text with the number. It only informs: the import button does not depend on
// it.
void TFicheNewImport::MettreAJourMessageErreur() {
    const TDonneeImportExport* d = ImportChoisi();
    int32_t n = 0;
    if (d)
        d->ParcourirChampsSens(kSensImport, true, false, false, [&](TChampImportExport& champ) {
            if (champ.EstObligatoire(kSensImport) && champ.EstNonPlace(kSensImport, 0)) ++n;
            return false;
        });
    if (n == 0) LabelChampsManquants->SetCaption("");
    else if (n == 1) LabelChampsManquants->SetCaption(TraduireCle("EcnImportUnChampManquant"));
    else LabelChampsManquants->SetCaption(FormaterChaine(TraduireCle("EcnImportFormatChampsManquants"), {int64_t(n)}));
}

// Forced once by the opening function, before the window is shown; other calls wait for OnShow.
void TFicheNewImport::PrevisualiserFichierImport(bool force) {
    if (!montre_ && !force) return;
    const TDonneeImportExport* d = ImportChoisi();
    // Starts from the last column that holds a field, so all placed fields are covered; Importer
    // then replaces the number with the one the preview counted.
    NombreColonnesApercu = d ? d->PositionMaximale(kSensImport, 0) : 0;
    // A limit of 0 means the whole source, and also makes Importer open the progress window.
    Importer(true, CBVoirTout->isChecked() ? 0 : kLimiteApercuNewImport);
    MettreAJourMessageErreur();
}

// Declares the columns of the pass on the component: the placed fields, with a common handler for
// the columns between them that have none.
void TFicheNewImport::DefinirColonnesAImporter(int32_t colonnes) {
    TDonneeImportExport* d = ImportChoisi();
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!d || !liste) return;
    liste->PreparerColonnes(*d, kSensImport, colonnes, kLargeurColonneHorsChampNewImport, TraiterColonneNonPlacee);
}

// Performs one pass, preview or real, over the source. All settings are copied to the component at
// each call, so nothing from the previous pass or from another kind remains in force. Without a
// chosen component or a catalogue it does nothing.
void TFicheNewImport::Importer(bool apercu, int32_t limite) {
    TVyxFichierImport* c = ComposantChoisi();
    TListeDonneesImportExportTVL* liste = ListeDonneesImportExport();
    if (!c || !liste) return;
    if (limite == 0) OuvrirFicheProgression(this, TraduireCle(apercu ? "EcnImportLectureEnCours" : "EcnImportImportEnCours"));
    c->Source = SourceImport;
    c->TypeFichier = 0;
    c->Visualisation = apercu;
    c->SetSeparateur(liste->Separateur ? std::string(1, liste->Separateur) : std::string());
    c->SetAvecEntete(liste->AvecEntete);
    c->ModeImport = liste->ModeImport;
    // The preview store is created before the pass, whose handlers fill it; a real run leaves the
    // one on screen alone.
    if (apercu) CreerApercu();
    AttacherEvenements(*c, ImportChoisi()->Ident);
    DefinirColonnesAImporter(NombreColonnesApercu);
    // Disabled until the pass is over, so that neither a second pass nor a closing can start from
    // these buttons meanwhile.
    BtnImporter->setEnabled(false);
    BtnFermer->setEnabled(false);
    // a preview reads and changes nothing: no bracket, no mark
    if (apercu) c->Importer(limite);
    else ExecuterPasseReelle(*c);
    FermerFicheProgression();
    BtnImporter->setEnabled(true);
    BtnFermer->setEnabled(true);
    // only a preview counts the file's columns: a real run keeps them for the next click
    if (apercu) NombreColonnesApercu = EtatPasseImport().NombreColonnesApercu;
    const std::string nom = c->NomFichier();
    // Only a finished pass is silent. An abandoned run has already given its own message and comes
    // here with ieTermine.
    switch (c->Erreur) {
    case ieTermine: break;
    case ieSourceAbsente:
        AfficherMessage(true,
                        SourceImport == kSourceNewImportPressePapiers ? TraduireCle("EcnImportClipboardVide")
                                                                      : FormaterChaine(TraduireCle("EcnImportFormatFichierNonExistant"), {nom}),
                        "", gmSimple, mbOK);
        break;
    case ieOuvertureImpossible:
        AfficherMessage(true, FormaterChaine(TraduireCle("EcnImportFormatOuvertureImpossible"), {nom}), "", gmSimple, mbOK);
        break;
    case ieContenuRefuse: AfficherMessage(true, c->TexteRefus(), "", gmSimple, mbOK); break;
    default: AfficherMessage(true, FormaterChaine(TraduireCle("EcnImportFormatErreurDeLecture"), {nom}), "", gmSimple, mbOK); break;
    }
    // The grid is rebuilt after each preview, even after a reading error, with the lines that were
    // obtained.
    if (apercu) InitialiserLaListeImport(DerniereLigneApercu(), NombreColonnesApercu);
    else if (!abandonnee_ && EtatPasseImport().AfficherMessageFin) {
        // The counts are copied into the message's own type in the same order, since the first one
        // is taken as the main count.
        std::vector<TripletMessageFinImport> comptes;
        for (const TCompteFinImport& t : EtatPasseImport().MessageFin) comptes.push_back({t.Nombre, t.CodeSingulier, t.CodePluriel});
        AfficherMessageFinImport(comptes);
        AfficherBilanImport(EtatPasseImport().Bilan, CleTitreBilanImportTexte(EtatPasseImport().Genre));
    }
}

// Applies the lines as all or nothing. Its result goes out through abandonnee_, which Importer
// reads to decide whether the end report is shown.
void TFicheNewImport::ExecuterPasseReelle(TVyxFichierImport& c) {
    bool abandon = false;
    {
        // the whole source is read and split before the first line is applied (a refused source
        // reaches no line); then every line under one bracket and one mark, so that an exception, a
        // stop or a refused screen brings every table back as it was
        TCrochetTable crochet;
        // Every path below must end this mark exactly once, either by going back to it or by
        // forgetting it.
        MarquerCrochetBase();
        try {
            c.Importer(0);
            // A missing, unopenable or refused source is not an abandon: no line was applied, and
            // Importer has a message for each case. Other errors may come after lines were
            // written, so they bring the tables back.
            abandon = EtatPasseImport().Abandonnee || (c.Erreur != ieTermine && c.Erreur != ieSourceAbsente && c.Erreur != ieOuvertureImpossible &&
                                         c.Erreur != ieContenuRefuse);
        } catch (...) {
            abandon = true;
        }
        // Done inside the block, while the bracket declared above is still open; it closes at the
        // end of the block.
        if (abandon) RevenirAuCrochetBaseMarque();
        else OublierCrochetBaseMarque();
    }
    abandonnee_ = abandon;
    if (abandon) {
        FermerFicheProgression();
        // The abandon is announced here, so the error is cleared to keep Importer from adding a
        // second message for the same run.
        c.Erreur = ieTermine;
        const std::string& raison = EtatPasseImport().RaisonAbandon;
        AfficherMessage(true, TraduireCle("EcnImportAbandonne") + (raison.empty() ? "" : "\r\n" + raison), "", gmInformation, mbOK);
    }
}

// Null when there is no preview.
const TCelluleApercu* TFicheNewImport::CelluleApercu(int32_t ligne, int32_t colonne) const {
    return ApercuImport() ? ApercuImport()->Cellule(ligne, colonne) : nullptr;
}

int32_t TFicheNewImport::DerniereLigneApercu() const { return ApercuImport() ? ApercuImport()->DerniereLigne() : 0; }

// Gives the text as displayed, which can depend on whether the column holds a field, and not the
// raw content of the cell.
std::string TFicheNewImport::TexteAfficheCellule(int32_t ligne, int32_t colonne) const {
    const TDonneeImportExport* d = ImportChoisi();
    return AspectCelluleApercu(ligne, colonne, d && d->ChampALaPosition(kSensImport, 0, colonne)).Texte;
}

// A column without a field passes null, and LibelleChamp chooses the title for that case.
std::string TFicheNewImport::TitreColonne(int32_t colonne) const {
    const TDonneeImportExport* d = ImportChoisi();
    return TListeDonneesImportExport::LibelleChamp(d ? d->ChampALaPosition(kSensImport, 0, colonne) : nullptr, 1, kSensImport);
}

// Rebuilds the grid from nothing, because the number of columns and their titles may both have
// changed since the last preview.
void TFicheNewImport::InitialiserLaListeImport(int32_t lignes, int32_t colonnes) {
    AffListe->SupprimerColonnes();
    for (int32_t n = 1; n <= colonnes; ++n) {
        const std::string titre = TitreColonne(n);
        // Widths are measured in bold, which is wider than the list's normal font, with 50 pixels
        // added to the title.
        QFont gras = AffListe->font();
        gras.setBold(true);
        const int largeur = QFontMetrics(gras).horizontalAdvance(win::ToQString(titre)) + 50;
        // Columns are named by their number, starting at 1, and the next call finds the column by
        // that name.
        AffListe->AjouterColonne(std::to_string(n), largeur, DessinerTitreColonneApercu, nullptr, DessinerCelluleApercu, nullptr, "");
        AffListe->AfficherColonneNommee(std::to_string(n), true);
    }
    AffListe->DefinirNombreLignes(lignes, 0, 0);
    AffListe->Invalidate();
}

// Takes a column counted from 1 and looks for it in grid row 0, the row of titles.
QRect TFicheNewImport::RectangleTitre(int32_t colonne) const {
    vcl::TRect r;
    AffListe->RectangleCellule(colonne - 1, 0, r);
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QRect TFicheNewImport::RectangleCellule(int32_t ligne, int32_t colonne) const {
    vcl::TRect r;
    AffListe->RectangleCellule(colonne - 1, ligne - 1 + AffListe->FixedRows(), r);
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Finds out whether the layout has a groups column and a class column, and shares the answer with
// the pass's handlers through EtatPasseImport.
void TFicheNewImport::DeterminerColonnesGroupesEtClasse() {
    AvecColonneGroupes = AvecColonneClasse = false;
    // Copies both flags to the shared state when the function ends, whichever way it leaves. An
    // early return therefore also replaces the flags of the previous run, with false.
    struct Poser {
        TFicheNewImport* f;
        ~Poser() {
            EtatPasseImport().AvecColonneGroupes = f->AvecColonneGroupes;
            EtatPasseImport().AvecColonneClasse = f->AvecColonneClasse;
        }
    } poser{this};
    const TDonneeImportExport* d = ImportChoisi();
    if (!d) return;
    // Only the columns counted by the last preview are examined, so the number must be up to date
    // before a real run.
    for (int32_t c = 1; c <= NombreColonnesApercu; ++c) {
        const TChampImportExport* champ = d->ChampALaPosition(kSensImport, 0, c);
        if (!champ) continue;
        // The field numbers belong to the kind: for pupils 6 is the groups and 5 the class, while
        // for the pupils' groups the groups are field 4.
        if (d->Ident == kGenreNewImportEleves) {
            if (champ->Ident == 6) AvecColonneGroupes = true;
            if (champ->Ident == 5) AvecColonneClasse = true;
            if (AvecColonneGroupes && AvecColonneClasse) break;
        } else if (d->Ident == kGenreNewImportGroupesEleves && champ->Ident == 4) {
            AvecColonneGroupes = true;
            break;
        }
    }
}

void TFicheNewImport::BtnImporterClick() {
    // Goes before the run so that the flags match the fields as they are placed at the time of the
    // click.
    DeterminerColonnesGroupesEtClasse();
    Importer(false, 0);
}

// The order is needed: the source and kind come before QueryFormShow, which reads them, and the
// settings reach the controls before the first preview. The result tells whether the window was
// shown, not whether anything was imported.
bool OuvrirImportationDonnees(uint8_t source, int32_t genre) {
    auto fiche = std::make_unique<TFicheNewImport>(QApplication::activeWindow());
    fiche->SourceImport = source;
    fiche->ChoisirGenre(genre);
    if (!fiche->QueryFormShow()) return false;
    // Changing the file has no meaning for the clipboard, so the controls that name the file are
    // hidden for it.
    fiche->LabelFichier->setVisible(source == kSourceNewImportFichier);
    fiche->BtnChangerSource->setVisible(source == kSourceNewImportFichier);
    fiche->LabelSource->setVisible(source == kSourceNewImportFichier);
    fiche->MettreAJourFormatImport();
    fiche->MettreAJourPopupChoixColonne();
    // Filling the controls is not a change by the user, so the save button starts disabled.
    fiche->SignalerParametresModifies(false);
    // Forced because OnShow has not run yet; the window opens with its preview already filled.
    fiche->PrevisualiserFichierImport(true);
    fiche->ShowModal();
    return true;
}

namespace {

// Both commands need an open base and the right to run administrative imports.
bool CommandeNewImportActive() { return BaseChargee() && AdministrationEcrans.AutoriseImportAdministratif(); }

} // namespace

// Registers the two entry points, which differ by their source and both start on pupils; another
// kind can still be chosen in the window.
void InitialiserFicheNewImport() {
    RegistreCoquille().AjouterCommande({"CmdImporterDonneesTexte", "EcnImportCmdImporterDonnees", kMenuEchanges, 70, 0, -1, 0,
                                        [](int32_t) { OuvrirImportationDonnees(kSourceNewImportFichier, kGenreNewImportEleves); },
                                        CommandeNewImportActive});
    // The clipboard command is tied to the data tab and is active only on its pupils page, in
    // addition to the common conditions.
    RegistreCoquille().AjouterCommande({"CmdImporterPressePapiers", "EcnImportCmdImporterPressePapiers", "MenuEdition", 90, 0, -1,
                                        1u << kOngletDonnees,
                                        [](int32_t) { OuvrirImportationDonnees(kSourceNewImportPressePapiers, kGenreNewImportEleves); },
                                        [] { return CommandeNewImportActive() && OngletCourant == kOngletDonnees && PageDonneesCourante() == kPageEleves; }});
}

void FinaliserFicheNewImport() {}

} // namespace tvl
