/*
 * Shows a modal dialog that prepares and runs one of two jobs, assigning a folder's photos to
 * people or exporting stored photos to a folder, for pupils or teachers. OuvrirAttributionPhotos
 * builds it with the two choices fixed; the launch button then turns the widgets' state into a
 * ParametresPhotos, runs the job behind a waiting window and shows the text built from the
 * CompteRenduPhotos. The resource page on view at construction decides whether classes or groups
 * can be chosen. The assignment folder lives in the shared RepertoireEchangePhotos, while an
 * export works on its own copy.
 */
#include "people/pupils/photos/EcnAttributionPhoto.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <system_error>

#include "controls/EcranPatience.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/QzDirectory.h"
#include "foundation/QzPath.h"
#include "objectdb/Traduction.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

// QPointer turns null by itself when the dialog is destroyed, so FicheAttributionPhoto() cannot
// return a dangling address. It stays set after the dialog closes, because closing does not delete
// it.
QPointer<TFicheAffichageAttributionPhoto> gFicheAttributionPhoto;

// Au-delà, une liste du compte rendu s'arrête sur le nombre de ceux qui restent.
constexpr size_t kLignesListeAttributionPhoto = 15;

std::string CleAttributionPhoto(const char* cle) { return TraduireCle(cle); }
QString QCleAttributionPhoto(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// An empty list adds nothing, not even its title. The count in the title is the full one: with 20
// names, the title shows (20), 15 lines follow and the last line announces the 5 left.
void AjouterListeAttributionPhoto(std::string& texte, const char* titre, const std::vector<std::string>& liste) {
    if (liste.empty()) return;
    texte += "\n\n" + CleAttributionPhoto(titre) + " (" + std::to_string(liste.size()) + ")";
    for (size_t i = 0; i < liste.size() && i < kLignesListeAttributionPhoto; ++i) texte += "\n  " + liste[i];
    // Strictly greater: exactly 15 names give no closing line, and the unsigned subtraction below
    // cannot wrap.
    if (liste.size() > kLignesListeAttributionPhoto)
        texte += "\n  " + CleAttributionPhoto("EcnAttributionPhotoEtAutres") + " " +
                 std::to_string(liste.size() - kLignesListeAttributionPhoto);
}

// Existence is not enough, so the folder is also opened for listing. The error_code form reports a
// refusal in ec instead of throwing. Only reading is tested: during an export, files that could
// not be written come back in Refuses.
bool DossierLisibleAttributionPhoto(const std::string& dossier) {
    if (dossier.empty() || !TDirectory::Existe(dossier)) return false;
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(CheminSysteme(dossier)), ec);
    return !ec;
}

} // namespace

// Genre 1 means teachers, any other value pupils. All positions are fixed coordinates, and the
// widgets are children of the dialog or of its group boxes, so Qt destroys them with it.
TFicheAffichageAttributionPhoto::TFicheAffichageAttributionPhoto(QWidget* parent, int genre, bool exporter)
    : QDialog(parent), Genre(genre), Export(exporter) {
    setObjectName("FicheAffichageAttributionPhoto");
    setModal(true);
    const bool profs = Genre == 1;
    const char* titre = Export ? (profs ? "EcnAttributionPhotoExportPhotosProf" : "EcnAttributionPhotoExportPhotosEleve")
                               : (profs ? "EcnAttributionPhotoDesPhotosProf" : "EcnAttributionPhotoDesPhotosEleve");
    setWindowTitle(QCleAttributionPhoto("EcnAttributionPhotoDesPhotos") + " " + QCleAttributionPhoto(titre));
    constexpr int L = 560;
    // Provisional height; the final one is set once the position of the buttons is known.
    resize(L, 470);

    std::string p1;
    if (Export)
        p1 = CleAttributionPhoto("EcnAttributionPhotosExportParag1") + "\n" +
             CleAttributionPhoto(profs ? "EcnAttributionPhotosExportProfParag1Bis" : "EcnAttributionPhotosExportParag1Bis");
    else if (profs)
        p1 = CleAttributionPhoto("EcnAttributionPhotosProfParag1") + " " + CleAttributionPhoto("EcnAttributionPhotosProfParag1Bis");
    else
        p1 = CleAttributionPhoto("EcnAttributionPhotosParag1") + " " + CleAttributionPhoto("EcnAttributionPhotosParag1Bis");
    auto paragraphe = [this](const char* nom, const std::string& texte, int y, int h) {
        auto* l = new QLabel(win::ToQString(texte), this);
        l->setObjectName(nom);
        l->setWordWrap(true);
        l->setGeometry(10, y, L - 20, h);
        return l;
    };
    LabelParag1 = paragraphe("LabelParag1", p1, 8, 48);
    LabelParag2 = paragraphe("LabelParag2", CleAttributionPhoto("EcnAttributionPhotosParag2"), 58, 34);
    LabelParag3 = paragraphe("LabelParag3",
                             CleAttributionPhoto("EcnAttributionPhotosParag3") + " 250 " + CleAttributionPhoto("EcnAttributionPhotoKo") + " " +
                                 CleAttributionPhoto("EcnAttributionPhotosParag3Bis"),
                             94, 34);
    // An export keeps only the first paragraph. The other two are hidden but their space remains,
    // since nothing below is moved.
    LabelParag2->setVisible(!Export);
    LabelParag3->setVisible(!Export);

    GroupBoxRepertoire = new QGroupBox(QCleAttributionPhoto(Export ? "EcnAttributionPhotoCheminRepertoireExport" : "EcnAttributionPhotoCheminRepertoire"), this);
    GroupBoxRepertoire->setObjectName("GroupBoxRepertoire");
    GroupBoxRepertoire->setGeometry(10, 132, L - 20, 52);
    LabelRepertoire = new QLabel(GroupBoxRepertoire);
    LabelRepertoire->setObjectName("LabelRepertoire");
    LabelRepertoire->setGeometry(10, 22, L - 90, 22);
    ButtonSelectRep = new QPushButton("...", GroupBoxRepertoire);
    ButtonSelectRep->setObjectName("ButtonSelectRep");
    ButtonSelectRep->setGeometry(L - 70, 20, 40, 24);
    connect(ButtonSelectRep, &QPushButton::clicked, this, [this] { ButtonSelectRepClick(); });

    GroupBoxDonnees = new QGroupBox(QCleAttributionPhoto(Export ? "EcnAttributionPhotosDonneesExporter" : "EcnAttributionPhotosDonneesAttribuer"), this);
    GroupBoxDonnees->setObjectName("GroupBoxDonnees");
    GroupBoxDonnees->setGeometry(10, 190, L - 20, 72);
    RBTous = new QRadioButton(QCleAttributionPhoto("EcnAttributionPhotoTous"), GroupBoxDonnees);
    RBTous->setObjectName("RBTous");
    RBTous->setGeometry(10, 20, L - 40, 22);
    RBSelection = new QRadioButton(GroupBoxDonnees);
    RBSelection->setObjectName("RBSelection");
    // Same place as RBTous, but the two are never seen together: either RBTous is hidden, or the
    // whole group is.
    RBSelection->setGeometry(10, 20, L - 40, 22);
    RBExtraction = new QRadioButton(GroupBoxDonnees);
    RBExtraction->setObjectName("RBExtraction");
    RBExtraction->setGeometry(10, 44, L - 40, 22);

    // Les données ne se choisissent que pour les élèves, sur la page des classes ou des groupes.
    const bool classes = VueRessourceCourante == kVueRessourceClasses, groupes = VueRessourceCourante == kVueRessourceGroupes;
    if (!profs && (classes || groupes)) {
        Groupes = groupes;
        // These counts only serve the captions and the default choice. The sets themselves are
        // read again by Ensembles() at launch.
        const uint32_t selectionnes = SelectionRessources[VueRessourceCourante].Nombre();
        const auto extraits = uint32_t(EnsemblesExtraitsPhotos(Groupes).size());
        // Zero takes the singular caption, like one; the plural starts at two.
        const char* cleSel = Groupes ? (selectionnes < 2 ? "EcnAttributionPhotoGroupeSelectionne" : "EcnAttributionPhotoGroupesSelectionnes")
                                     : (selectionnes < 2 ? "EcnAttributionPhotoClasseSelectionnee" : "EcnAttributionPhotoClassesSelectionnees");
        const char* cleExt = Groupes ? (extraits < 2 ? "EcnAttributionPhotoGroupeExtrait" : "EcnAttributionPhotoGroupesExtraits")
                                     : (extraits < 2 ? "EcnAttributionPhotoClasseExtraite" : "EcnAttributionPhotoClassesExtraites");
        RBSelection->setText(QCleAttributionPhoto(cleSel) + QString(" (%1)").arg(selectionnes));
        RBExtraction->setText(QCleAttributionPhoto(cleExt) + QString(" (%1)").arg(extraits));
        RBTous->hide();
        // The selection is the default when there is one. Otherwise extraction is checked and the
        // selection button is disabled, so an empty selection cannot be launched.
        if (selectionnes > 0) RBSelection->setChecked(true);
        else {
            RBExtraction->setChecked(true);
            RBSelection->setEnabled(false);
        }
    } else {
        // The hidden group still carries the answer: with RBTous checked, Donnees() returns
        // kDonneesPhotoTous and Ensembles() an empty list.
        GroupBoxDonnees->hide();
        RBTous->setChecked(true);
    }
    // isHidden() reads the explicit hide() above. isVisible() would not do, being false for every
    // child until the dialog is shown. When the data group is hidden, the syntax group takes its
    // place at 190; otherwise it goes below it, at 190 + 72 + 6 = 268.
    const int ySyntaxe = GroupBoxDonnees->isHidden() ? 190 : 268;

    GroupBoxSyntaxe = new QGroupBox(QCleAttributionPhoto("EcnAttributionPhotoSyntaxe"), this);
    GroupBoxSyntaxe->setObjectName("GroupBoxSyntaxe");
    GroupBoxSyntaxe->setGeometry(10, ySyntaxe, L - 20, 96);
    RBSyntaxeNumeroNational = new QRadioButton(QCleAttributionPhoto("EcnAttributionPhotoNumeroNational"), GroupBoxSyntaxe);
    RBSyntaxeNumeroNational->setObjectName("RBSyntaxeNumeroNational");
    RBSyntaxeNumeroNational->setGeometry(10, 20, L - 40, 22);
    RBSyntaxeNomPrenom = new QRadioButton(GroupBoxSyntaxe);
    RBSyntaxeNomPrenom->setObjectName("RBSyntaxeNomPrenom");
    RBSyntaxeNomPrenom->setGeometry(10, 52, 20, 22);
    ComboBoxNomenclature = new QComboBox(GroupBoxSyntaxe);
    ComboBoxNomenclature->setObjectName("ComboBoxNomenclature");
    ComboBoxNomenclature->setGeometry(34, 50, 170, 26);
    // The order of these two items is a rule: Syntaxe() and ComboBoxNomenclatureChange() read the
    // index, 0 for the name first and 1 for the first names first.
    ComboBoxNomenclature->addItem(QCleAttributionPhoto("EcnAttributionPhotoNomenclatureNom"));
    ComboBoxNomenclature->addItem(QCleAttributionPhoto("EcnAttributionPhotoNomenclaturePrenoms"));
    PanelEditDelimiteur = new QLabel(win::ToQString(Delimiteur), GroupBoxSyntaxe);
    PanelEditDelimiteur->setObjectName("PanelEditDelimiteur");
    PanelEditDelimiteur->setGeometry(210, 50, 26, 26);
    PanelEditDelimiteur->setAlignment(Qt::AlignCenter);
    PanelEditDelimiteur->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelEditDelimiteur->setToolTip(QCleAttributionPhoto("EcnAttributionPhotoDelimiteur"));
    // A QLabel has no click signal, so the mouse release is caught in eventFilter().
    PanelEditDelimiteur->installEventFilter(this);
    PanelAutrePartie = new QLabel(GroupBoxSyntaxe);
    PanelAutrePartie->setObjectName("PanelAutrePartie");
    PanelAutrePartie->setGeometry(242, 50, 170, 26);
    PanelAutrePartie->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    connect(ComboBoxNomenclature, &QComboBox::currentIndexChanged, this, [this] { ComboBoxNomenclatureChange(); });
    connect(RBSyntaxeNomPrenom, &QRadioButton::toggled, this, [this] { RBSyntaxeNomPrenomClick(); });
    RBSyntaxeNomPrenom->setChecked(true);
    // With the name syntax checked just above and this button disabled, Syntaxe() cannot return
    // the national number for teachers.
    if (profs) RBSyntaxeNumeroNational->setEnabled(false);
    // The combo went from index -1 to 0 when its first item was added, before the signal was
    // connected, so the panel must be filled by hand here.
    ComboBoxNomenclatureChange();
    RBSyntaxeNomPrenomClick();

    ButtonLancer = new QPushButton(QCleAttributionPhoto(Export ? "EcnAttributionPhotosBtnExport" : "EcnAttributionPhotosBtnAttribution"), this);
    ButtonLancer->setObjectName("ButtonLancer");
    // The buttons follow the syntax group: 190 + 128 = 318 gives a dialog 362 high, 268 + 128 =
    // 396 gives one 440 high.
    const int yBoutons = ySyntaxe + 128;
    ButtonLancer->setGeometry(L - 290, yBoutons, 170, 30);
    ButtonLancer->setDefault(true);
    connect(ButtonLancer, &QPushButton::clicked, this, [this] { LancerAttributionClick(); });
    ButtonAnnuler = new QPushButton(QCleAttributionPhoto("EcnAttributionPhotoAnnuler"), this);
    ButtonAnnuler->setObjectName("ButtonAnnuler");
    ButtonAnnuler->setGeometry(L - 110, yBoutons, 100, 30);
    resize(L, yBoutons + 44);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // An export starts from the shared folder, but choosing another one later changes only this
    // copy.
    RepertoireExport = RepertoireEchangePhotos;
    AfficherRepertoire();
}

void TFicheAffichageAttributionPhoto::AfficherRepertoire() {
    LabelRepertoire->setText(win::ToQString(Export ? RepertoireExport : RepertoireEchangePhotos));
}

// The national number is tested first because the combo keeps its index even when disabled.
int TFicheAffichageAttributionPhoto::Syntaxe() const {
    if (RBSyntaxeNumeroNational->isChecked()) return kSyntaxePhotoNumeroNational;
    return ComboBoxNomenclature->currentIndex() == 1 ? kSyntaxePhotoPrenomsNom : kSyntaxePhotoNomPrenoms;
}

int TFicheAffichageAttributionPhoto::Donnees() const {
    if (RBSelection->isChecked()) return kDonneesPhotoSelection;
    if (RBExtraction->isChecked()) return kDonneesPhotoExtraction;
    return kDonneesPhotoTous;
}

// Read at the moment of the call, not when the dialog opened. Groupes, set by the constructor,
// picks the list, so the answer stays on the kind of set shown in the captions.
std::vector<uint32_t> TFicheAffichageAttributionPhoto::Ensembles() const {
    switch (Donnees()) {
    case kDonneesPhotoSelection: return SelectionRessources[Groupes ? kVueRessourceGroupes : kVueRessourceClasses].OrdreSelection();
    case kDonneesPhotoExtraction: return EnsemblesExtraitsPhotos(Groupes);
    default: return {};
    }
}

// A filter runs before the label's own handling, so a disabled label would still react without the
// isEnabled() test. Returning true consumes the release; everything else goes on to QDialog.
bool TFicheAffichageAttributionPhoto::eventFilter(QObject* o, QEvent* e) {
    if (o == PanelEditDelimiteur && e->type() == QEvent::MouseButtonRelease && PanelEditDelimiteur->isEnabled()) {
        PanelEditDelimiteurMouseUp();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFicheAffichageAttributionPhoto::ComboBoxNomenclatureChange() {
    PanelAutrePartie->setText(QCleAttributionPhoto(ComboBoxNomenclature->currentIndex() == 0 ? "EcnAttributionPhotoNomenclaturePrenoms"
                                                                                              : "EcnAttributionPhotoNomenclatureNom"));
}

// Connected to toggled, so it runs when the button is checked and when it is unchecked, and the
// three widgets follow in both directions.
void TFicheAffichageAttributionPhoto::RBSyntaxeNomPrenomClick() {
    const bool nom = RBSyntaxeNomPrenom->isChecked();
    ComboBoxNomenclature->setEnabled(nom);
    PanelEditDelimiteur->setEnabled(nom);
    PanelAutrePartie->setEnabled(nom);
}

void TFicheAffichageAttributionPhoto::PanelEditDelimiteurMouseUp() {
    if (TerminerChampSaisieActif(true)) return;
    const QRect g = PanelEditDelimiteur->geometry();
    // QRect::right() and bottom() are inclusive, hence the + 1: the panel at 210, 50 sized 26 by
    // 26 gives {210, 50, 236, 76}. The coordinates are relative to GroupBoxSyntaxe, which is the
    // parent passed to the input.
    vcl::TRect r{g.left(), g.top(), g.right() + 1, g.bottom() + 1};
    TypeToucheDeValidation touche = tvAucune;
    // Input works on a copy: if it is abandoned, empty or refused, the previous delimiter stays in
    // use and on display.
    std::string texte = Delimiteur;
    if (!SaisirDansRectangle(GroupBoxSyntaxe, TTypeDonnee::tdChaine, r, 1, true, true, true, TesterToucheEntree, touche, texte)) return;
    if (texte.empty()) return;
    // The delimiter becomes part of file names, so it is checked before it reaches the member.
    if (!DelimiteurPhotoAutorise(texte)) {
        AfficherMessage(true,
                        CleAttributionPhoto("EcnAttributionPhotoTexteCarateresInterdits") + "\r" +
                            CleAttributionPhoto("EcnAttributionPhotoCaracteresInterdits"),
                        "", gmSimple, mbOK);
        return;
    }
    Delimiteur = texte;
    PanelEditDelimiteur->setText(win::ToQString(Delimiteur));
}

void TFicheAffichageAttributionPhoto::ButtonSelectRepClick() {
    const std::string propose = Export ? std::string() : CheminSysteme(RepertoireEchangePhotos);
    const std::string choisi = ChoisirDossierSimple(win::FromQString(windowTitle()), propose, "DialogueDossierPhotos");
    if (choisi.empty()) return;
    std::string dossier = CheminDepuisSysteme(choisi);
    // A chosen folder is kept with a final slash: "D:/Photos" becomes "D:/Photos/". An empty path
    // is left empty, because a lone slash would pass the later tests for an undefined folder.
    if (!dossier.empty() && dossier.back() != '/') dossier += '/';
    if (Export) RepertoireExport = dossier;
    else RepertoireEchangePhotos = dossier.substr(0, 255);
    AfficherRepertoire();
}

// The dialog closes as accepted whatever happened, even after a folder error or an interruption.
// Accepted therefore means that the launch was requested; the outcome is in Compte.
void TFicheAffichageAttributionPhoto::LancerAttributionClick() {
    if (Export) LancerExportPhotos();
    else ButtonLancerAttributionClick();
    accept();
}

namespace {

// Le travail derrière la fenêtre d'attente : la jauge suit l'avancement, Interrompre l'arrête.
CompteRenduPhotos AvecAttenteAttributionPhoto(const std::string& texte,
                                              const std::function<CompteRenduPhotos(const TAvancementPhotos&)>& travail) {
    std::unique_ptr<TFichePatience> attente(CreerFichePatience("", texte, true, true, false, false));
    // cachée sur tous les chemins : c'est ce qui réactive les autres fenêtres
    struct FinAttenteAttributionPhoto {
        TFichePatience* f;
        // Declared after attente, this guard is destroyed first, so the window is hidden while it
        // still exists, including when the job throws.
        ~FinAttenteAttributionPhoto() { f->Hide(); }
    } fin{attente.get()};
    attente->Show();
    // Lets the window paint before the job takes over this thread.
    QApplication::processEvents();
    TFichePatience* f = attente.get();
    // Called before each person. Processing events here keeps the gauge moving and lets a click on
    // the interrupt button be seen; returning false then stops the job. Since it touches widgets,
    // it must be called from the interface thread.
    CompteRenduPhotos compte = travail([f](uint32_t rang, uint32_t total) {
        if (f->Maximum != int32_t(total)) f->Maximum = int32_t(total);
        f->DefinirPosition(int32_t(rang));
        QApplication::processEvents();
        return !f->Interrompu;
    });
    return compte;
}

} // namespace

// Compte is cleared first, so a refused folder leaves an empty report and not the figures of an
// earlier run.
void TFicheAffichageAttributionPhoto::ButtonLancerAttributionClick() {
    Compte = {};
    // A local copy, because events are processed during the run and the shared folder could change
    // meanwhile.
    const std::string dossier = RepertoireEchangePhotos;
    // A folder equal to the group box caption counts as not chosen, like an empty one.
    if (dossier.empty() || dossier == CleAttributionPhoto("EcnAttributionPhotoCheminRepertoire") || !DossierLisibleAttributionPhoto(dossier)) {
        AfficherMessage(true, CleAttributionPhoto("EcnAttributionPhotoCheminNExistePas") + "\r" + dossier, "", gmSimple, mbOK);
    } else {
        ParametresPhotos p;
        p.Professeurs = Genre == 1;
        p.Syntaxe = Syntaxe();
        p.Delimiteur = Delimiteur;
        p.Dossier = dossier;
        // For teachers Donnees() gives everyone, so the list of sets is empty. p.Fils is left at
        // 0, which means one thread per processor.
        p.Personnes = PersonnesPhotos(p.Professeurs, Groupes, Donnees(), Ensembles());
        Compte = AvecAttenteAttributionPhoto(" " + CleAttributionPhoto("EcnAttributionPhotoAttributionEnCours"),
                                             [&p](const TAvancementPhotos& a) { return AttribuerPhotos(p, a); });
        AfficherMessage(true, TexteCompteRenduPhotos(Compte, false), "", gmInformation, mbOK);
    }
    // The views are refreshed on both paths, including after an interruption. The export has no
    // such step, as it writes its photos to a folder.
    RafraichirTrombinoscope();
    ActualiserVueCourante(false, 0);
}

void TFicheAffichageAttributionPhoto::LancerExportPhotos() {
    Compte = {};
    // An undefined folder has its own message, without a path to show; a folder that cannot be
    // opened is quoted in the next one.
    if (RepertoireExport.empty()) {
        AfficherMessage(true, CleAttributionPhoto("EcnAttributionPhotoCheminNonDefini"), "", gmSimple, mbOK);
        return;
    }
    if (!DossierLisibleAttributionPhoto(RepertoireExport)) {
        AfficherMessage(true, CleAttributionPhoto("EcnAttributionPhotoCheminNExistePas") + "\r" + RepertoireExport, "", gmSimple, mbOK);
        return;
    }
    ParametresPhotos p;
    p.Professeurs = Genre == 1;
    p.Syntaxe = Syntaxe();
    p.Delimiteur = Delimiteur;
    p.Dossier = RepertoireExport;
    const std::string texte = " " + CleAttributionPhoto("EcnAttributionPhotoExportEnCours");
    // Everyone is passed as a list of people. For classes or groups, p.Personnes stays empty and
    // the sets are handed over instead, so that a pupil in two of them is written and counted
    // once.
    if (Donnees() == kDonneesPhotoTous) {
        p.Personnes = PersonnesPhotos(p.Professeurs, false, kDonneesPhotoTous, {});
        Compte = AvecAttenteAttributionPhoto(texte, [&p](const TAvancementPhotos& a) { return ExporterPhotos(p, a); });
    } else {
        const std::vector<uint32_t> ensembles = Ensembles();
        const bool groupes = Groupes;
        // Capturing by reference is fine here, because the call returns only when the job has
        // ended.
        Compte = AvecAttenteAttributionPhoto(
            texte, [&](const TAvancementPhotos& a) { return ExporterPhotosEnsembles(groupes, ensembles, p, a); });
    }
    AfficherMessage(true, TexteCompteRenduPhotos(Compte, true), "", gmInformation, mbOK);
}

// The first line has three forms, for none, one or several photos; the second is for reductions
// and stays blank when there are none. With 12 assigned and 2 reduced, the text is the number 12
// and its caption, then 2, its caption, 250 and the unit.
std::string TexteCompteRenduPhotos(const CompteRenduPhotos& compte, bool exporter) {
    std::string texte;
    const int n = compte.Attribuees;
    if (exporter)
        texte = n == 0 ? CleAttributionPhoto("EcnAttributionPhotoAucunePhotoExportee")
                : n == 1 ? CleAttributionPhoto("EcnAttributionPhotoUnePhotoExportee")
                         : std::to_string(n) + " " + CleAttributionPhoto("EcnAttributionPhotoPhotosExportees");
    else
        texte = n == 0 ? CleAttributionPhoto("EcnAttributionPhotoAucunePhotoAttribuee")
                : n == 1 ? CleAttributionPhoto("EcnAttributionPhotoUnePhotoAttribuee")
                         : std::to_string(n) + " " + CleAttributionPhoto("EcnAttributionPhotoPhotosAttribuees");
    texte += "\n";
    if (compte.Reduites == 1) texte += CleAttributionPhoto("EcnAttributionPhotoUnePhotoReduite");
    else if (compte.Reduites > 1) texte += std::to_string(compte.Reduites) + " " + CleAttributionPhoto("EcnAttributionPhotoPhotosReduites");
    if (compte.Reduites > 0) texte += " 250 " + CleAttributionPhoto("EcnAttributionPhotoKo");
    if (compte.Interrompu) texte += "\n" + CleAttributionPhoto("EcnAttributionPhotoInterrompu");
    // Refuses and Homonymes change meaning with the direction, so their titles do too; SansNom
    // keeps the same title in both.
    AjouterListeAttributionPhoto(texte, exporter ? "EcnAttributionPhotoListeNonEcrits" : "EcnAttributionPhotoListeRefuses", compte.Refuses);
    AjouterListeAttributionPhoto(texte, exporter ? "EcnAttributionPhotoListeHomonymesExport" : "EcnAttributionPhotoListeHomonymes",
                                 compte.Homonymes);
    AjouterListeAttributionPhoto(texte, "EcnAttributionPhotoListeSansNom", compte.SansNom);
    return texte;
}

// Null when no dialog has been opened or the last one has been destroyed. A closed dialog that
// still exists is returned.
TFicheAffichageAttributionPhoto* FicheAttributionPhoto() { return gFicheAttributionPhoto.data(); }

// Returns true if the launch button was used, false if the dialog was cancelled. The dialog
// outlives this call, so the previous one is deleted here at the next opening, provided that
// DesinscrireFicheOuverte returns true for it.
bool OuvrirAttributionPhotos(int genre, bool exporter) {
    if (gFicheAttributionPhoto && DesinscrireFicheOuverte(gFicheAttributionPhoto.data())) delete gFicheAttributionPhoto.data();
    auto* f = new TFicheAffichageAttributionPhoto(vcl::Application().MainForm, genre, exporter);
    // Set before exec(), which blocks until closing, so that FicheAttributionPhoto() already finds
    // the dialog while it is open.
    gFicheAttributionPhoto = f;
    const bool lance = f->exec() == QDialog::Accepted;
    // Registered only after closing. The callback clears the pointer only if it still designates
    // this dialog, so a newer one is not forgotten by mistake.
    InscrireFicheOuverte(f, [f] {
        if (gFicheAttributionPhoto == f) gFicheAttributionPhoto = nullptr;
    });
    return lance;
}

} // namespace tvl
