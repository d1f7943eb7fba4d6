/*
 * Shows the modal dialog that edits the automatic import settings of one of two products, and
 * registers the two menu commands that open it. The constructor fills the controls from p_; the
 * click handlers then change p_ and redraw the controls from it. Nothing is handed to
 * ModifierParametresImportAuto until "Valider". miseAJour_ makes the handlers return at once while
 * the code itself sets controls. A closed form stays allocated and registered with the open forms
 * until the next opening or their release.
 */
#include "timetable/FicheImportAutoVyx.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "basefile/EnteteBase.h"

namespace tvl {

namespace {

// The last form opened. It stays set after the dialog closes, so the next opening can unregister
// and free that form.
TFicheImportAutoVyx* FicheImportAutoVyx = nullptr;

QString TImportAuto(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// The moment used for every schedule computation here: HorlogeImportAuto when one is set,
// otherwise the real clock.
double MaintenantFicheImportAuto() { return HorlogeImportAuto ? HorlogeImportAuto() : Maintenant(); }

// Keeps the fraction of the day, rounded to the minute, so a value with a date part works too:
// 0.75 gives "18:00". The modulo catches rounding up to a full day: 0.99999 rounds to 1440 minutes
// and gives "00:00", not "24:00".
std::string HeureEnTexteImportAuto(double heure) {
    const int32_t minutes = int32_t(std::lround((heure - std::floor(heure)) * 24 * 60)) % (24 * 60);
    char t[8];
    std::snprintf(t, sizeof t, "%02d:%02d", minutes / 60, minutes % 60);
    return t;
}

// Black for active, grey for inactive. The folder panel is permanently disabled, so its colour is
// what shows whether the import is on.
void Couleur(QWidget* w, bool noir) { w->setStyleSheet(noir ? "color: rgb(0, 0, 0);" : "color: rgb(128, 128, 128);"); }

} // namespace

TFicheImportAutoVyx::TFicheImportAutoVyx(bool vyx, QWidget* parent)
    : QDialog(parent), produit_(vyx ? kProduitImportAutoVyx : kProduitImportAutoPlanning), p_(ParametresImportAutoCourants()) {
    setObjectName("FicheImportAutoVyx");
    setWindowTitle(TImportAuto("EcnImportAutoVyxTitre"));
    setFixedSize(420, 300);

    LabelMessage = new QLabel(TImportAuto(vyx ? "EcnImportAutoVyxMessageTitre" : "EcnImportAutomatiqueMessageTitreDm"), this);
    LabelMessage->setObjectName("LabelMessage");
    QFont gras = LabelMessage->font();
    gras.setBold(true);
    LabelMessage->setFont(gras);
    LabelMessage->setWordWrap(true);
    LabelMessage->setGeometry(12, 8, 396, 36);

    CBActivationImportAuto = new QCheckBox(TImportAuto(vyx ? "EcnImportAutoVyxCBActiver" : "EcnImportAutomatiqueCBActiverDm"), this);
    CBActivationImportAuto->setObjectName("CBActivationImportAuto");
    CBActivationImportAuto->setGeometry(12, 48, vyx ? 260 : 333, 20);

    GBParametreImportAutoVYX = new QGroupBox(this);
    GBParametreImportAutoVYX->setObjectName("GBParametreImportAutoVYX");
    GBParametreImportAutoVYX->setGeometry(12, 74, 396, 176);
    // Children of the group box: their coordinates are relative to it, which PanelHeureImportClick
    // relies on when it places the time entry.
    QWidget* g = GBParametreImportAutoVYX;
    LabelRepertoire = new QLabel(TImportAuto("EcnImportAutoVyxRepertoire"), g);
    LabelRepertoire->setObjectName("LabelRepertoire");
    LabelRepertoire->setGeometry(10, 14, 376, 18);
    PanelRepertoire = new QLabel(g);
    PanelRepertoire->setObjectName("PanelRepertoire");
    PanelRepertoire->setFrameShape(QFrame::StyledPanel);
    PanelRepertoire->setGeometry(10, 34, 340, 22);
    PanelRepertoire->setEnabled(false);
    BtnParcourir = new QPushButton("...", g);
    BtnParcourir->setObjectName("BtnParcourir");
    BtnParcourir->setGeometry(356, 34, 30, 22);

    RBHeureFixe = new QRadioButton(TImportAuto("EcnImportAutoVyxAHeureFixe"), g);
    RBHeureFixe->setObjectName("RBHeureFixe");
    // The Tag of each radio button is the p_.Mode value it stands for (1 fixed hour, 2 frequency,
    // 3 permanent); the click handler reads it back.
    RBHeureFixe->setProperty("Tag", 1);
    RBHeureFixe->setGeometry(10, 70, 200, 22);
    PanelHeureImport = new QPushButton(g);
    PanelHeureImport->setObjectName("PanelHeureImport");
    PanelHeureImport->setFlat(true);
    PanelHeureImport->setGeometry(216, 70, 60, 22);
    RBFrequenceFixe = new QRadioButton(TImportAuto("EcnImportAutoVyxToutesLes"), g);
    RBFrequenceFixe->setObjectName("RBFrequenceFixe");
    RBFrequenceFixe->setProperty("Tag", 2);
    RBFrequenceFixe->setGeometry(10, 104, 200, 22);
    CBFrequence = new QComboBox(g);
    CBFrequence->setObjectName("CBFrequence");
    CBFrequence->setGeometry(216, 104, 120, 22);
    RBPermanence = new QRadioButton(TImportAuto("EcnImportAutoVyxToutesLes5Minutes"), g);
    RBPermanence->setObjectName("RBPermanence");
    RBPermanence->setProperty("Tag", 3);
    RBPermanence->setGeometry(10, 138, 300, 22);

    BtnValider = new QPushButton(TImportAuto("TvlConstValider"), this);
    BtnValider->setObjectName("BtnValider");
    BtnValider->setGeometry(236, 262, 82, 26);
    BtnValider->setDefault(true);
    BtnAnnuler = new QPushButton(TImportAuto("TvlConstAnnuler"), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnAnnuler->setGeometry(326, 262, 82, 26);

    miseAJour_ = true;
    CBFrequence->addItem(TImportAuto("EcnImportAutoVyx1Heure"));
    // The item index is the number of hours less one: index 0 is 1 hour, index 11 is 12 hours.
    for (int n = 2; n <= 12; ++n) CBFrequence->addItem(QString::number(n) + " " + TImportAuto("EcnImportAutoHeures"));
    // Ticked only when the active mode belongs to this product; a mode set for the other product
    // leaves the box clear.
    CBActivationImportAuto->setChecked(p_.Mode != 0 && p_.Produit == produit_);
    RBHeureFixe->setChecked(p_.Mode == 1);
    RBFrequenceFixe->setChecked(p_.Mode == 2);
    RBPermanence->setChecked(p_.Mode == 3);
    // A folder kept for the other product is not reused: this product's default replaces it, as it
    // does an empty one.
    if (p_.Dossier.empty() || p_.Produit != produit_) p_.Dossier = DossierParDefautImportAuto(produit_);
    AfficherDossier();
    ActualiserControlesImportAuto();
    miseAJour_ = false;

    // Connected after the filling above, because addItem and setCurrentIndex emit
    // currentIndexChanged, which would otherwise reach CBFrequenceChange.
    QObject::connect(CBActivationImportAuto, &QCheckBox::clicked, this, [this] { CBActivationImportAutoClick(); });
    for (QRadioButton* rb : {RBHeureFixe, RBFrequenceFixe, RBPermanence})
        QObject::connect(rb, &QRadioButton::clicked, this, [this, rb] { RBFrequenceDActivationClick(rb->property("Tag").toInt()); });
    QObject::connect(CBFrequence, &QComboBox::currentIndexChanged, this, [this](int i) { CBFrequenceChange(i); });
    QObject::connect(PanelHeureImport, &QPushButton::clicked, this, [this] { PanelHeureImportClick(); });
    QObject::connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
    // The settings are stored before the dialog closes with 1; "Annuler" closes with 2 and stores
    // nothing.
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] {
        BtnValiderClick();
        done(1);
    });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(2); });
}

void TFicheImportAutoVyx::AfficherDossier() {
    PanelRepertoire->setText(win::ToQString(p_.Dossier));
    PanelRepertoire->setToolTip(win::ToQString(p_.Dossier));
}

// Brings the controls in line with p_ and the activation box. The hour button is enabled only in
// mode 1 and the frequency list only in mode 2, both only while the box is ticked.
void TFicheImportAutoVyx::ActualiserControlesImportAuto() {
    const bool a = CBActivationImportAuto->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelRepertoire, BtnParcourir, RBHeureFixe, RBFrequenceFixe, RBPermanence})
        w->setEnabled(a);
    Couleur(PanelRepertoire, a);
    PanelHeureImport->setEnabled(a && p_.Mode == 1);
    if (p_.Heure == 0) p_.Heure = MaintenantFicheImportAuto();
    PanelHeureImport->setText(win::ToQString(HeureEnTexteImportAuto(p_.Heure)));
    Couleur(PanelHeureImport, a && RBHeureFixe->isChecked());
    CBFrequence->setEnabled(a && p_.Mode == 2);
    // setCurrentIndex would run CBFrequenceChange, which resets the next execution to now. The
    // previous flag is restored rather than cleared, since the constructor calls this with the
    // flag already set.
    const bool avant = miseAJour_;
    miseAJour_ = true;
    // A frequency outside the list is brought to its nearest end: 0 selects 1 hour, 30 selects 12
    // hours.
    CBFrequence->setCurrentIndex(std::clamp(p_.Frequence, 1, 12) - 1);
    miseAJour_ = avant;
}

// Ticking starts again from the fixed hour mode, whatever mode was held before. Unticking sets
// Mode to 0 but keeps the folder, hour and frequency in p_.
void TFicheImportAutoVyx::CBActivationImportAutoClick() {
    if (miseAJour_) return;
    if (CBActivationImportAuto->isChecked()) {
        p_.JeuDonnees = produit_ == kProduitImportAutoPlanning ? 0x01 : 0x21;
        RBHeureFixe->setChecked(true);
        // setChecked does not emit clicked, so the mode change has to be called explicitly.
        RBFrequenceDActivationClick(1);
        return;
    }
    p_.JeuDonnees = 0;
    p_.Mode = 0;
    ActualiserControlesImportAuto();
}

void TFicheImportAutoVyx::RBFrequenceDActivationClick(int32_t tag) {
    if (miseAJour_) return;
    ChoisirModeImportAuto(p_, tag, MaintenantFicheImportAuto());
    ActualiserControlesImportAuto();
}

// Index 3 means every 4 hours. A new frequency makes the next execution due from the present
// moment; index -1, no selection, is ignored.
void TFicheImportAutoVyx::CBFrequenceChange(int index) {
    if (miseAJour_ || index < 0) return;
    p_.Frequence = index + 1;
    p_.ProchaineExecution = MaintenantFicheImportAuto();
    ActualiserControlesImportAuto();
}

void TFicheImportAutoVyx::PanelHeureImportClick() {
    if (miseAJour_) return;
    std::string texte = HeureEnTexteImportAuto(p_.Heure);
    TypeToucheDeValidation touche = tvAucune;
    // QRect::right() and bottom() are the last pixel inside, hence the + 1 for the exclusive
    // edges: left 216 and width 60 give right() 275 and an edge of 276.
    const QRect r = PanelHeureImport->geometry();
    if (!SaisirImageDansRectangle(GBParametreImportAutoVYX, TTypeDonnee::tdHeure, vcl::TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                  "99:99", true, false, nullptr, touche, texte))
        return;
    // The entry mask uses ':' while the validation is called with 'h' as separator, so the text is
    // converted before it and back after.
    std::replace(texte.begin(), texte.end(), ':', 'h');
    // a blank entry changes nothing; an hour that does not read is refused
    if (texte.find_first_not_of(" h") == std::string::npos) return;
    if (!TCustomTime::ValiderSaisieHeure(texte, 'h')) return;
    std::replace(texte.begin(), texte.end(), 'h', ':');
    // Confirming the same hour leaves the next execution untouched.
    if (texte == HeureEnTexteImportAuto(p_.Heure)) return;
    // Relies on the two-digit "HH:MM" layout: "08:30" gives 8 and 30.
    const int32_t heures = std::stoi(texte.substr(0, 2)), minutes = std::stoi(texte.substr(3, 2));
    p_.Heure = EncoderHeure(heures, minutes, 0, 0);
    p_.ProchaineExecution = ProchaineExecutionPourHeure(p_.Heure, MaintenantFicheImportAuto());
    ActualiserControlesImportAuto();
}

// Picks the starting folder, then the import folder. Only p_ changes here; a cancelled choice
// leaves it as it was.
void TFicheImportAutoVyx::BtnParcourirClick() {
    std::string depart = p_.Dossier;
    // A folder made only of spaces ends up empty, and the program's directory is then the starting
    // point.
    depart.erase(0, depart.find_first_not_of(' '));
    depart.erase(depart.find_last_not_of(' ') + 1);
    const QString executable = QCoreApplication::applicationDirPath();
    QString dossier = depart.empty() ? executable : win::ToQString(depart);
    // A missing folder is created. If that fails, the directory of the base file is tried, created
    // if need be, and last the program's directory.
    if (!QDir(dossier).exists() && !QDir().mkpath(dossier)) {
        const QString base = QFileInfo(win::ToQString(ParametresBaseCourante().NomBaseEnregistre.Texte())).absolutePath();
        dossier = QDir(base).exists() || QDir().mkpath(base) ? base : executable;
    }
    const QString choisi = QFileDialog::getExistingDirectory(this, TImportAuto("EcnImportAutoVyxRepertoire"), dossier);
    if (choisi.isEmpty()) return;
    // The kept path is limited to 255 bytes, then trimmed of outer spaces.
    std::string t = win::FromQString(QDir::toNativeSeparators(choisi)).substr(0, 255);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    p_.Dossier = t;
    AfficherDossier();
}

// Writing the product makes these settings belong to this product, in place of the other one if it
// held them.
void TFicheImportAutoVyx::BtnValiderClick() {
    p_.Produit = produit_;
    ModifierParametresImportAuto(p_);
}

// Returns the dialog's result. DialogueOuvert is true exactly while exec runs, so the shared
// import state tells that the settings are being edited.
int OuvrirParametresImportAuto(bool vyx) {
    if (FicheImportAutoVyx && DesinscrireFicheOuverte(FicheImportAutoVyx)) delete FicheImportAutoVyx;
    FicheImportAutoVyx = nullptr;
    EtatImportAuto& e = EtatImportAutoVyx();
    e.DialogueOuvert = true;
    // exec runs its own event loop, during which the form can be destroyed, for instance with its
    // parent window. The QPointer then becomes null, and the freed form is neither registered nor
    // left in the global.
    QPointer<TFicheImportAutoVyx> fiche(new TFicheImportAutoVyx(vyx, QApplication::activeWindow()));
    FicheImportAutoVyx = fiche.data();
    const int resultat = fiche->exec();
    e.DialogueOuvert = false;
    if (!fiche) {
        FicheImportAutoVyx = nullptr;
        return resultat;
    }
    InscrireFicheOuverte(fiche.data(), &FicheImportAutoVyx);
    return resultat;
}

void CommandeParametresImportAuto(bool vyx) {
    const ParametresImportAuto p = ParametresImportAutoCourants();
    const uint8_t produit = vyx ? kProduitImportAutoVyx : kProduitImportAutoPlanning;
    // Asks only when the other product has an active mode; any answer but yes leaves without
    // opening the dialog.
    if (p.Mode != 0 && p.Produit != produit) {
        const std::string texte = FormaterChaine(TraduireCle("EcnMenusImportAutoDejaActif"), {vyx ? "DRUMELIN" : "VYX"}) + "\n" +
                                  FormaterChaine(TraduireCle("EcnMenusImportAutoRemplacerPar"), {vyx ? "VYX" : "DRUMELIN"});
        if (AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    }
    OuvrirParametresImportAuto(vyx);
}

void InitialiserFicheImportAutoVyx() {
    // Condition given to both commands. The base is tested first, so the administrator check is
    // not made without a loaded base.
    auto admin = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); };
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterCommande({"CmdImportAutoVyx", "EdtCmdImportAutoVyx", kMenuEchanges, 80, 0, -1, 0,
                       [](int32_t) { CommandeParametresImportAuto(true); }, admin});
    r.AjouterCommande({"CmdImportAutoDm", "EdtCmdImportAutoDm", kMenuEchanges, 81, 0, -1, 0,
                       [](int32_t) { CommandeParametresImportAuto(false); }, admin});
}

// the dialog left is freed with the open forms
void FinaliserFicheImportAutoVyx() {}

} // namespace tvl
