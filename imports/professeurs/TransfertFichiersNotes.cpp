/*
 * Asks where and how the teachers' notes files are to be generated, shows the progress of that
 * generation, mails the files, and unpacks zipped ones into a temporary folder. Other code reaches
 * the generation steps through the callbacks of ImportsEcrans, which are set at initialisation and
 * put back to their defaults at the end. The dialog leaves its choices in ReglagesTransfert and a
 * pending renumbering in a flag that the opening of the progress window consumes, so the dialog
 * has to come first. At most one progress window is held at a time, and advancing or hiding does
 * nothing without it.
 */
#include "imports/professeurs/TransfertFichiersNotes.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "basefile/ArchivesBase.h"
#include "communication/mail/CourrierHtml.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// Shared by the dialog, which starts from these values and writes them back when accepted, and by
// PreparerGeneration. The next dialog therefore opens with the last accepted choices, until
// FinaliserTransfertFichiersNotes resets them.
ReglagesTransfertFichiersNotes ReglagesTransfert;

namespace {

QString TexteTransfertNotes(const std::string& texte) { return win::ToQString(texte); }
std::string CleTransfert(const char* cle) { return TraduireCle(cle); }
// two parts joined by one blank
std::string Joint(const std::string& a, const std::string& b) { return a + " " + b; }

std::vector<uint32_t> ProfesseursDe(const LongSet& e) {
    std::vector<uint32_t> v;
    // LongSet is indexed from 1, so the last element is e[Nombre] and an empty set gives an empty
    // vector.
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

uint32_t NumeroStockeProfesseur(uint32_t professeur) {
    const std::optional<Professeur> p = LireEnregistrement<Professeur>(UniteProfesseurs(), professeur);
    // A teacher whose record cannot be read counts as 0, which makes the dialog propose number 1.
    return p ? p->NumeroGeneration : 0;
}

// The renumbering chosen in the last dialog, applied once the progress window opens.
bool renumeroterAuDebut = false;
// A QPointer, because the window has a parent that may destroy it: the pointer then becomes null
// by itself and the guards below still hold.
QPointer<TFicheTransfertClient> ficheTransfert;

} // namespace

// n is the number of selected teachers with an address, s the size of the selection. The personal
// copy is tested first, so its wording does not depend on either count. With n = 3 and s = 5 the
// last return puts the number 3 in the text and adds the ending about having an address; with n =
// s = 5 neither is needed. A single address gets that ending only when s is not 1.
std::string TexteCaseEmailTransfert(uint32_t n, uint32_t s, bool copiePersonnelle) {
    const std::string laCopie = CleTransfert("EcnTransfertClientEnvoyerParEmailLaCopie");
    if (copiePersonnelle) return Joint(laCopie, CleTransfert("EcnTransfertClientSurVotreBoiteAuxLettres"));
    if (n == 0) return CleTransfert("VclDlgsEnvoyerParEmail");
    if (n == 1) {
        std::string t = Joint(laCopie, CleTransfert("EcnTransfertClientAuProfesseurSelectionne"));
        return s != 1 ? Joint(t, CleTransfert("EcnTransfertClientDisposantDUnEmail")) : t;
    }
    if (s == n) return Joint(Joint(laCopie, CleTransfert("EcnTransfertClientAux")), CleTransfert("EcnTransfertClientProfesseursSelectionnes"));
    return Joint(Joint(Joint(Joint(laCopie, CleTransfert("EcnTransfertClientAux")), std::to_string(n)),
                       CleTransfert("EcnTransfertClientProfesseursSelectionnes")),
                 CleTransfert("EcnTransfertClientDisposantDUnEmail"));
}

TDialogueTransfertFichiersNotes::TDialogueTransfertFichiersNotes(const std::string& dossier, const LongSet& professeurs,
                                                                 bool modeProfesseur, QWidget* parent)
    : QDialog(parent) {
    setObjectName("DialogueTransfertFichiersNotes");
    setWindowTitle(TexteTransfertNotes(CleTransfert("EcnTransfertClientRepertoireDeGeneration")));
    const std::vector<uint32_t> selection = ProfesseursDe(professeurs);
    selectionnes_ = uint32_t(selection.size());
    const bool connecte = ProfesseurIndividuelConnecte();
    // Both conditions are needed: a connected teacher outside this mode still gets the wording and
    // the rules based on the selection.
    const bool copiePersonnelle = modeProfesseur && connecte;
    const std::string nomConnecte = connecte ? FormaterNomPrenomProfesseur(ProfesseurConnecte, false, true) : std::string();

    auto* colonne = new QVBoxLayout(this);
    std::string entete = CleTransfert("EcnTransfertClientChoisirRepertoire");
    // A connected teacher is named in the heading whatever the selection holds; the count is
    // written only without one, and when it is not exactly 1.
    if (connecte) entete = Joint(Joint(entete, CleTransfert("EcnTransfertClientPour")), nomConnecte) + " :";
    else if (selectionnes_ == 1) entete = Joint(entete, CleTransfert("EcnTransfertClientPourLeProfSelectionne"));
    else
        entete = Joint(Joint(Joint(entete, CleTransfert("EcnTransfertClientPourLes")), std::to_string(selectionnes_)),
                       CleTransfert("EcnTransfertClientProfsSelectionnes"));
    LabelEntete = new QLabel(TexteTransfertNotes(entete), this);
    LabelEntete->setObjectName("LabelEntete");
    LabelEntete->setWordWrap(true);
    colonne->addWidget(LabelEntete);

    auto* ligneDossier = new QHBoxLayout;
    EditDossier = new QLineEdit(QString::fromStdString(dossier), this);
    EditDossier->setObjectName("EditDossier");
    BtnParcourir = new QPushButton(TexteTransfertNotes(CleTransfert("EcnTransfertClientParcourir")), this);
    BtnParcourir->setObjectName("BtnParcourir");
    BtnParcourir->setAutoDefault(false);
    ligneDossier->addWidget(EditDossier, 1);
    ligneDossier->addWidget(BtnParcourir);
    colonne->addLayout(ligneDossier);
    connect(BtnParcourir, &QPushButton::clicked, this, [this] {
        const std::string choisi = ChoisirDossierSimple(CleTransfert("EcnTransfertClientRepertoireDeGeneration"),
                                                        EditDossier->text().toStdString(), "DialogueDossierTransfert");
        if (!choisi.empty()) EditDossier->setText(QString::fromStdString(choisi));
    });

    auto* numeros = new QGridLayout;
    RBNumerotationAuto = new QRadioButton(TexteTransfertNotes(CleTransfert("EcnTransfertClientNumerotationAutomatique")), this);
    RBNumerotationAuto->setObjectName("RBNumerotationAuto");
    RBRenumerotation = new QRadioButton(TexteTransfertNotes(CleTransfert("EcnTransfertClientRenumeroter")), this);
    RBRenumerotation->setObjectName("RBRenumerotation");
    EditNumero = new QSpinBox(this);
    EditNumero->setObjectName("EditNumero");
    // The upper bound keeps the number within the eight trailing digits that
    // NumeroFichierProfesseur reads from a file name. The lower bound of 1 lets PreparerGeneration
    // subtract 1 without going below zero.
    EditNumero->setRange(1, 99999999);
    uint32_t plusGrand = 0;
    if (connecte) plusGrand = NumeroStockeProfesseur(ProfesseurConnecte);
    else
        for (uint32_t p : selection) plusGrand = std::max(plusGrand, NumeroStockeProfesseur(p));
    EditNumero->setValue(int(std::min<uint32_t>(plusGrand + 1, 99999999)));
    numeros->addWidget(RBNumerotationAuto, 0, 0, 1, 2);
    numeros->addWidget(RBRenumerotation, 1, 0);
    numeros->addWidget(EditNumero, 1, 1);
    colonne->addLayout(numeros);
    (ReglagesTransfert.NumerotationAutomatique ? RBNumerotationAuto : RBRenumerotation)->setChecked(true);
    // Set by hand because the signal is connected on the next line, after the radio button was
    // checked, and so has not fired for the initial state.
    EditNumero->setEnabled(RBRenumerotation->isChecked());
    connect(RBRenumerotation, &QRadioButton::toggled, EditNumero, &QWidget::setEnabled);

    CBEmail = new QCheckBox(this);
    CBEmail->setObjectName("CBEmail");
    CBEmail->setEnabled(true);
    if (!selection.empty()) {
        AvecEmail = ProfesseursCompterAvecEmail(professeurs);
        CBEmail->setText(TexteTransfertNotes(TexteCaseEmailTransfert(AvecEmail, selectionnes_, copiePersonnelle)));
        if (copiePersonnelle) {
            // A personal copy concerns one address, so the box is usable only when exactly one was
            // found. The remembered mail choice is applied only then, otherwise a box that cannot
            // be changed could stay ticked.
            CBEmail->setChecked(AvecEmail == 1 && ReglagesTransfert.ParCourrier);
            CBEmail->setEnabled(AvecEmail == 1);
        } else CBEmail->setChecked(AvecEmail > 0 && ReglagesTransfert.ParCourrier);
    }
    // a teacher without an address gets no mail: the box cannot stay checked
    connect(CBEmail, &QCheckBox::toggled, this, [this](bool coche) {
        // Unticking emits toggled again, this time with false, so the handler stops after one more
        // call. It also covers ticking from the keyboard, which the mouse filter does not see.
        if (coche && AvecEmail == 0) CBEmail->setChecked(false);
    });
    CBEmail->installEventFilter(this);
    colonne->addWidget(CBEmail);

    MemoMessage = new QPlainTextEdit(this);
    MemoMessage->setObjectName("MemoMessage");
    MemoMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    std::string message = ReglagesTransfert.Message;
    // The last accepted message is reused; a default is built only when there is none. The default
    // carrying the teacher's name needs both a connected teacher and a selection of exactly one,
    // every other case takes the general text.
    if (message.empty())
        message = selectionnes_ != 1 || !connecte ? CleTransfert("EcnTransfertClientMessageEmail")
                                                  : Joint(CleTransfert("EcnTransfertClientMessageEmailDe"), nomConnecte);
    MemoMessage->setPlainText(win::ToQString(message));
    colonne->addWidget(MemoMessage, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    BtnOui = new QPushButton(TexteTransfertNotes(CleTransfert("EcnTransfertClientValider")), this);
    BtnOui->setObjectName("BtnOui");
    BtnAnnuler = new QPushButton(TexteTransfertNotes(CleTransfert("TvlConstAnnuler")), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    // Enter in the folder field validates the dialog. The two other buttons have autoDefault
    // switched off so that they do not become the default button on taking the focus.
    BtnOui->setDefault(true);
    BtnAnnuler->setAutoDefault(false);
    boutons->addWidget(BtnOui);
    boutons->addWidget(BtnAnnuler);
    colonne->addLayout(boutons);
    connect(BtnOui, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 420);
}

void TDialogueTransfertFichiersNotes::OnMouseDownCBEmail() {
    if (AvecEmail != 0) return;
    AfficherMessage(true,
                    CleTransfert(selectionnes_ == 1 ? "EcnTransfertClientLeProfesseurSelectionneNePossedePasDEmail"
                                                    : "EcnTransfertClientAucunProfesseurSelectionneNePossedeDEmail"),
                    "", gmInformation, mbOK);
}

// The press is only observed: the explanation is shown, then the event goes on to the box, and the
// toggled handler takes back a tick that has no address behind it.
bool TDialogueTransfertFichiersNotes::eventFilter(QObject* objet, QEvent* e) {
    if (objet == CBEmail && e->type() == QEvent::MouseButtonPress) OnMouseDownCBEmail();
    return QDialog::eventFilter(objet, e);
}

// Answers the chosen folder, or an empty string when the dialog is cancelled or the folder is
// blank. In both of those cases the settings, parCourrier and message keep their former values, so
// a caller must test the result before using them.
std::string ChoisirRepertoireTransfert(const std::string& dossier, const LongSet& professeurs, bool modeProfesseur,
                                       bool& parCourrier, std::string& message) {
    TDialogueTransfertFichiersNotes d(dossier, professeurs, modeProfesseur, QApplication::activeWindow());
    // Cleared before the dialog runs, so that a renumbering accepted earlier but never applied
    // does not survive a cancelled dialog.
    renumeroterAuDebut = false;
    if (d.exec() != QDialog::Accepted) return {};
    const std::string choisi = d.EditDossier->text().trimmed().toStdString();
    if (choisi.empty()) return {};
    ReglagesTransfert.NumerotationAutomatique = d.RBNumerotationAuto->isChecked();
    ReglagesTransfert.PremierNumero = uint32_t(d.EditNumero->value());
    ReglagesTransfert.ParCourrier = d.CBEmail->isChecked();
    // the message is kept in two parts of 255 characters
    ReglagesTransfert.Message = win::FromQString(d.MemoMessage->toPlainText().replace('\n', "\r\n")).substr(0, 510);
    renumeroterAuDebut = !ReglagesTransfert.NumerotationAutomatique;
    parCourrier = ReglagesTransfert.ParCourrier;
    message = ReglagesTransfert.Message;
    return choisi;
}

TFicheTransfertClient::TFicheTransfertClient(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheTransfertClient");
    setWindowTitle(TexteTransfertNotes(CleTransfert("EcnTransfertClientGenerationEnCours")));
    auto* colonne = new QVBoxLayout(this);
    auto* titre = new QLabel(TexteTransfertNotes(CleTransfert("EcnTransfertClientGenerationCopie")), this);
    titre->setObjectName("Label10");
    LabelProfesseur = new QLabel(this);
    LabelProfesseur->setObjectName("LabelProfesseur");
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName("ProgressBar");
    BtnAnnuler = new QPushButton(TexteTransfertNotes(CleTransfert("TvlConstAnnuler")), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    colonne->addWidget(titre);
    colonne->addWidget(LabelProfesseur);
    colonne->addWidget(ProgressBar);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BtnAnnuler);
    colonne->addLayout(bas);
    // the generation stops after the teacher being written
    connect(BtnAnnuler, &QPushButton::clicked, this, [] { InterruptionFichiersProfesseurs = true; });
    setWindowModality(Qt::ApplicationModal);
    resize(380, 140);
}

TFicheTransfertClient* FicheTransfertClient() { return ficheTransfert; }

void PreparerGeneration(const LongSet& professeurs) {
    // The dialog proposes the stored number plus one, so what is stored is the number before the
    // first one wanted: choosing 12 passes 11. The subtraction is reached only after an accepted
    // dialog has set PremierNumero to at least 1.
    if (renumeroterAuDebut) ModifierNumeroGenerationProfesseurs(professeurs, ReglagesTransfert.PremierNumero - 1);
    // Makes the renumbering happen once: a later generation that starts without a new choice
    // continues the numbering.
    renumeroterAuDebut = false;
    // A window left by a generation that was not closed is destroyed here; deleting a null pointer
    // does nothing.
    delete ficheTransfert;
    ficheTransfert = new TFicheTransfertClient(QApplication::activeWindow());
    // One step for each teacher, matching the single step AvancerGeneration adds per call. For an
    // empty set the range 0 to 0 makes Qt show a busy bar instead of a percentage.
    ficheTransfert->ProgressBar->setRange(0, int(professeurs.Nombre));
    ficheTransfert->ProgressBar->setValue(0);
    ficheTransfert->show();
    ficheTransfert->BtnAnnuler->setFocus();
    // Lets the window be drawn and clicks on BtnAnnuler be handled even while the caller keeps
    // this thread busy. AvancerGeneration does the same at each step, which is when a cancellation
    // gets noticed.
    QCoreApplication::processEvents();
}

void AvancerGeneration(const std::string& texte) {
    if (!ficheTransfert) return;
    ficheTransfert->LabelProfesseur->setText(win::ToQString(texte));
    ficheTransfert->LabelProfesseur->repaint();
    ficheTransfert->ProgressBar->setValue(ficheTransfert->ProgressBar->value() + 1);
    QCoreApplication::processEvents();
}

void CacherGeneration() {
    if (!ficheTransfert) return;
    ficheTransfert->hide();
    // Deletion waits for the event loop, since this may run while an event of the window is still
    // being handled. The pointer is cleared at once because QPointer would become null only at the
    // real destruction, and a late call could still reach the hidden window.
    ficheTransfert->deleteLater();
    ficheTransfert = nullptr;
}

// Answers true only when both the connection and the sending succeeded. Any failure is told to the
// user here, with the error text of the mail object, so the caller has no message of its own to
// show for it.
bool EnvoyerCourrierFichierNotes(const std::string& adresse, const std::string& objet, const std::string& corps,
                                 const std::string& piece) {
    TCourrierHtml c;
    bool envoye = false;
    if (c.Connecter()) {
        c.AdresseDestinataire = adresse;
        c.Sujet = objet;
        c.Lignes.push_back(corps);
        c.PiecesJointes.insert(piece);
        envoye = c.Envoyer();
        c.Deconnecter();
    }
    if (envoye) return true;
    // the file written, not its archive, which goes once the mail is tried
    std::string ecrit = piece;
    // For notes12.zip the message names notes12.dvr if that file exists beside it, else the
    // archive itself. The error_code form keeps a failed test from throwing; it then counts as
    // absent.
    if (std::filesystem::path(piece).extension() == ".zip") {
        const std::string dvr = std::filesystem::path(piece).replace_extension(".dvr").string();
        std::error_code ec;
        if (std::filesystem::exists(win::NativePath(dvr), ec)) ecrit = dvr;
    }
    AfficherMessage(true,
                    Joint(Joint(Joint(CleTransfert("EcnTransfertClientCourrierNonEnvoye"), FormaterNomPrenomProfesseurCourant(false, true)),
                                CleTransfert("EcnTransfertClientCourrierNonEnvoyeA")),
                          adresse) +
                        ".\r\n" + CleTransfert("EcnTransfertClientFichierResteEcrit") + " " + ecrit + "\r\n" + c.Erreur,
                    "", gmAlerte, mbOK);
    return false;
}

// Answers the state found before the change, which a caller can pass back later to restore it.
// Nothing is called when the state is already the wanted one, and the stored interval is handed
// over unchanged, -1 when there is none. A missing Active value counts as true.
bool ReglerSauvegardesFichiersNotes(bool actives) {
    const TRegistre r("SauvegardeAutomatique");
    const bool avant = r.LireBooleen("Active", true);
    const int intervalle = r.LireEntier("Intervalle", -1);
    if (avant != actives) CoquilleEcrans.ReglerSauvegardeAutomatique(actives, intervalle);
    return avant;
}

// Files extracted into the folder disappear with this object, so it must outlive every use of
// their paths. The error_code form matters here: an exception leaving a destructor would end the
// program.
TDossierArchivesNotes::~TDossierArchivesNotes() {
    if (dossier_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(win::NativePath(dossier_), ec);
}

// The folder is made at the first request and reused afterwards. An empty answer means it could
// not be made, and the next call tries again.
const std::string& TDossierArchivesNotes::Dossier() {
    if (!dossier_.empty()) return dossier_;
    // mkdtemp makes it 0700: the files of other teachers' pupils are not for the other users
    std::string modele = (std::filesystem::path(QDir::tempPath().toStdString()) / "tavelin-notes-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable string that ends with them.
    if (::mkdtemp(modele.data())) {
        if (const auto chemin = win::ProgramPath(modele)) dossier_ = *chemin;
        else {
            std::error_code ec;
            // Without a program path the folder could not be used or found again by the
            // destructor, so it is removed while its native name is still known.
            std::filesystem::remove(modele, ec);
        }
    }
    return dossier_;
}

// A name that is not a zip is accepted untouched. For an archive, nom is replaced by the path of
// the extracted file only on success; after a failure it still names the archive.
bool ExtraireArchiveFichierNotes(std::string& nom, TDossierArchivesNotes& dossier) {
    std::string extension = std::filesystem::path(nom).extension().string();
    // Lets .ZIP and .Zip match as well. The cast is needed because tolower is undefined for
    // negative char values, which accented letters can give.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".zip") return true;
    const std::string& d = dossier.Dossier();
    if (d.empty()) return false;
    std::string entree = nom;
    if (!DecompacterFichierProfesseur(entree, d)) return false;
    // entree goes in as the archive's path and is expected back as the name of the extracted
    // entry; if it is unchanged, no entry was named and there is nothing to open.
    if (entree == nom) return false;
    nom = (std::filesystem::path(d) / entree).string();
    return true;
}

void InitialiserTransfertFichiersNotes() {
    // This and the next setting are read at each call, not once at installation, so a change in
    // the administration options applies without initialising again.
    ImportsEcrans.NomsCourts = [] { return AdministrationEcrans.NomFichierDos(); };
    ImportsEcrans.CompresserFichiers = [] { return AdministrationEcrans.CompressionFichiersNotes(); };
    ImportsEcrans.ChoisirDossier = ChoisirRepertoireTransfert;
    ImportsEcrans.MontrerProgression = PreparerGeneration;
    ImportsEcrans.AfficherFichier = AvancerGeneration;
    ImportsEcrans.CacherProgression = CacherGeneration;
    ImportsEcrans.EnvoyerCourrier = EnvoyerCourrierFichierNotes;
    // The two argument orders differ: the callback takes the file first, CompacterFichier the
    // archive first.
    ImportsEcrans.Compresser = [](const std::string& chemin, std::string& archive) { return CompacterFichier(archive, chemin); };
    ImportsEcrans.SauvegardesAutomatiques = ReglerSauvegardesFichiersNotes;
}

void FinaliserTransfertFichiersNotes() {
    // A freshly built object supplies the default callbacks. They are copied one by one, for
    // exactly the members set at initialisation, so that a callback installed by other code is not
    // overwritten.
    const ImportsPourEcrans d;
    ImportsEcrans.NomsCourts = d.NomsCourts;
    ImportsEcrans.CompresserFichiers = d.CompresserFichiers;
    ImportsEcrans.ChoisirDossier = d.ChoisirDossier;
    ImportsEcrans.MontrerProgression = d.MontrerProgression;
    ImportsEcrans.AfficherFichier = d.AfficherFichier;
    ImportsEcrans.CacherProgression = d.CacherProgression;
    ImportsEcrans.EnvoyerCourrier = d.EnvoyerCourrier;
    ImportsEcrans.Compresser = d.Compresser;
    ImportsEcrans.SauvegardesAutomatiques = d.SauvegardesAutomatiques;
    // Also closes a progress window still open at shutdown; it does nothing when there is none.
    CacherGeneration();
    ReglagesTransfert = {};
    renumeroterAuDebut = false;
}

} // namespace tvl
