/*
 * Collects a work placement supervisor in a modal form and turns the result into a record number.
 * The form writes straight into the caller's MaitreDeStage through a reference, field by field as
 * each one is left, so nothing has to be copied back when it closes. The event filter routes
 * Enter, Tab, Escape and focus losses to the exit methods, and MettreAJour then redraws the
 * widgets from the record. Leaving the name may settle on an existing supervisor, whose number in
 * Choisi closes the form at once. After an accepted form, ResultatSaisieMaitreDeStage reuses or
 * creates the record and links it to the company.
 */
#include "people/pupils/EcnAffSaisieMaitreDeStage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffIdentificationEnregistrement.h"
#include "people/pupils/EcnAffInfosEleveEntrep.h"
#include "people/pupils/EcnAffSaisieEntreprise.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

// Set by SaisirMaitreDeStage before the form is shown and reset by the form's destructor, so it is
// null between two entries.
TFicheSaisieMaitreDeStage* FicheSaisieMaitreDeStage = nullptr;

namespace {
QString Q_EcnAffSaisieMaitreDeStage(const std::string& t) { return win::ToQString(t); }
std::string A_EcnAffSaisieMaitreDeStage(const QString& t) { return win::FromQString(t); }
std::string TexteEcnAffSaisieMaitreDeStage(const char* cle) { return TraduireCle(cle); }

void RemplirEcnAffSaisieMaitreDeStage(QComboBox* combo, const std::vector<std::string>& valeurs, const std::string& texte) {
    combo->clear();
    for (const std::string& v : valeurs) combo->addItem(Q_EcnAffSaisieMaitreDeStage(v));
    // The text must be set last: clearing the combo empties the edit field, and adding the first
    // item to an empty combo selects it and would show that item instead of the typed name.
    combo->setEditText(Q_EcnAffSaisieMaitreDeStage(texte));
}

QComboBox* ComboEditable(QWidget* parent, const char* nom, int longueur) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setEditable(true);
    // Enter would otherwise add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(longueur);
    // sans complétion : le début tapé reste tel quel pour la recherche
    c->setCompleter(nullptr);
    return c;
}

QLineEdit* ChampTelephone(QWidget* parent, const char* nom) {
    auto* m = new QLineEdit(parent);
    m->setObjectName(nom);
    // In a Qt mask, 0 accepts a digit without requiring one, so a partial or empty number is
    // allowed. Six pairs and five separators give the 17 characters; the separators stay in
    // text(), which is why CompacterTelephone is applied before storing.
    m->setInputMask("00 00 00 00 00 00");
    m->setMaxLength(17);
    return m;
}
} // namespace

std::vector<uint32_t> CivilitesParLibelle() {
    std::vector<uint32_t> numeros;
    // An unopened table gives an empty list, and CiviliteChange then ignores the index.
    TUniteTable& u = UniteCivilites();
    if (!u.Table()) return numeros;
    u.Parcourir(u.Description().IndexNom, [&] {
        numeros.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    return numeros;
}

void RemplirComboCivilitesStage(QComboBox* combo, uint32_t civilite) {
    combo->clear();
    TUniteTable& u = UniteCivilites();
    int choisie = -1;
    if (u.Table())
        u.Parcourir(u.Description().IndexNom, [&] {
            // The count before the item is added is the position that item will get. Walking the
            // same index as CivilitesParLibelle keeps both orders equal, so position 2 here is
            // element 2 there.
            if (StockageNumeroRecordCourant(u.Table()) == civilite && civilite != 0) choisie = combo->count();
            combo->addItem(Q_EcnAffSaisieMaitreDeStage(CiviliteCourante().Libelle.Texte()));
            return false;
        });
    // Needed even when nothing matches: adding the first item selected it, and -1 brings the combo
    // back to showing no title for 0 or an unknown number.
    combo->setCurrentIndex(choisie);
}

std::string CompacterTelephone(const std::string& texte) {
    std::string t;
    for (char c : texte)
        if (c != ' ') t += c;
    // "06 12 34 56 78" becomes "0612345678". The mask yields at most 12 digits, so the cut matters
    // just for longer text from another caller.
    return t.substr(0, 20);
}

std::string FormaterTelephoneSaisie(const std::string& numero) {
    std::string t;
    for (size_t i = 0; i < numero.size() && i < 12; ++i) {
        // A blank goes before each even position except the first: "0612345678" gives "06 12 34 56
        // 78". Stopping at 12 digits keeps the result within the 17 characters of the mask.
        if (i > 0 && i % 2 == 0) t += ' ';
        t += numero[i];
    }
    return t;
}

TFicheSaisieMaitreDeStage::TFicheSaisieMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise, QWidget* owner)
    : vcl::TForm(owner), Saisie(saisie), Entreprise(entreprise) {
    // Saisie is held by reference, so the caller's record must outlive the form. The lengths 20
    // and 25 given to the two combos match the cuts made when their text is stored.
    setObjectName("FicheSaisieMaitreDeStage");
    SetCaption(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageTitreFiche"));
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    resize(420, 250);
    ComboBoxCivilite = vcl::Child<QComboBox>(this, "ComboBoxCivilite").Bounds(10, 26, 90, 22);
    ComboBoxCivilite->setFocusPolicy(Qt::ClickFocus); // Tab passe par-dessus
    OvcAttachedButtonCivilite = vcl::Child<QPushButton>(this, "OvcAttachedButtonCivilite").Text("...").Bounds(100, 26, 22, 22);
    OvcAttachedButtonCivilite->setFocusPolicy(Qt::ClickFocus);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageNom")), this))->setGeometry(130, 8, 140, 16);
    ComboBoxNom = ComboEditable(this, "ComboBoxNom", 20);
    ComboBoxNom->setGeometry(130, 26, 140, 22);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStagePrenom")), this))->setGeometry(280, 8, 130, 16);
    ComboBoxPrenoms = ComboEditable(this, "ComboBoxPrenoms", 25);
    ComboBoxPrenoms->setGeometry(280, 26, 130, 22);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageEMail")), this))->setGeometry(10, 58, 200, 16);
    VyxPanelEMail = vcl::Child<TVyxPanel>(this, "VyxPanelEMail");
    VyxPanelEMail->SetBevelOuter(TBevelCut::bvLowered);
    VyxPanelEMail->SetColor(vcl::clWhite);
    VyxPanelEMail->SetAlignment(vcl::TAlignment::taLeftJustify);
    VyxPanelEMail->SetBounds(10, 76, 320, 21);
    // The e-mail is a panel, not an edit field: the filter catches the mouse release on it and
    // SaisirEMail opens an editor inside its rectangle.
    VyxPanelEMail->installEventFilter(this);
    CheckBoxDMail = vcl::Child<QCheckBox>(this, "CheckBoxDMail")
            .Caption(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageDMail"))
            .Bounds(340, 76, 75, 21);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageTelFixe")), this))->setGeometry(10, 108, 150, 16);
    MaskFixe = ChampTelephone(this, "MaskFixe");
    MaskFixe->setGeometry(10, 126, 150, 22);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageTelPort")), this))->setGeometry(180, 108, 150, 16);
    MaskPort = ChampTelephone(this, "MaskPort");
    MaskPort->setGeometry(180, 126, 150, 22);
    (new QLabel(Q_EcnAffSaisieMaitreDeStage(TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageSaisieObligatoire")), this))->setGeometry(10, 214, 180, 16);
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler")
            .Caption(TexteEcnAffSaisieMaitreDeStage("TvlConstAnnuler"))
            .Bounds(220, 208, 90, 28);
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider")
            .Caption(TexteEcnAffSaisieMaitreDeStage("TvlConstValider"))
            .Bounds(320, 208, 90, 28);
    BtnValider->setEnabled(false);
    // Both the combo and its inner line edit are watched, since a key may be delivered to either
    // one while the focus loss that matters is the line edit's.
    for (QComboBox* c : {ComboBoxNom, ComboBoxPrenoms}) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    MaskFixe->installEventFilter(this);
    MaskPort->installEventFilter(this);
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { BtnValiderClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, [this] { SetModalResult(vcl::mrCancel); });
    // activated is emitted for a choice made by the user, not when the code sets the index, so
    // refilling the combo does not come back through CiviliteChange.
    QObject::connect(ComboBoxCivilite, qOverload<int>(&QComboBox::activated), [this](int i) { CiviliteChange(i); });
    QObject::connect(OvcAttachedButtonCivilite, &QPushButton::clicked, [this] { OvcAttachedButtonCiviliteClick(); });
    QObject::connect(CheckBoxDMail, &QCheckBox::clicked, [this](bool c) {
        if (!miseAJour_) Saisie.DestinataireEmail = c ? 1 : 0;
    });

    // les listes de valeurs : les maîtres de l'entreprise puis ceux sans entreprise, ou tous
    TUniteTable& u = UniteMaitresDeStage();
    if (u.Table()) {
        u.Parcourir(u.Description().IndexNom, [&] {
                const uint32_t e = MaitreDeStageCourant().Entreprise;
                if (Entreprise == 0 || e == Entreprise || e == 0) {
                    AjouterValeurDistincte(Noms, MaitreDeStageCourant().Nom.Texte());
                    AjouterValeurDistincte(Prenoms, MaitreDeStageCourant().Prenoms.Texte());
                }
                return false;
            });
    }
    MettreAJour();
    BtnAnnuler->setFocus();
}

TFicheSaisieMaitreDeStage::~TFicheSaisieMaitreDeStage() {
    // The test leaves the pointer alone if another form has taken its place.
    if (FicheSaisieMaitreDeStage == this) FicheSaisieMaitreDeStage = nullptr;
}

bool TFicheSaisieMaitreDeStage::event(QEvent* e) {
    // Receives Escape from widgets the filter does not watch, such as the buttons, once they have
    // let the key through.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        SetModalResult(vcl::mrCancel);
        return true;
    }
    return vcl::TForm::event(e);
}

bool TFicheSaisieMaitreDeStage::eventFilter(QObject* o, QEvent* e) {
    // While the form refills its own widgets, the events this causes are not exits by the user and
    // must not write into Saisie.
    if (miseAJour_) return false;
    auto estDe = [o](QComboBox* c) { return o == c || o == c->lineEdit(); };
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool entree = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (k == Qt::Key_Escape) {
            SetModalResult(vcl::mrCancel);
            return true;
        }
        if (entree && estDe(ComboBoxNom)) {
            // la sortie du nom est traitée une fois, même quand le changement de focus la signale aussi
            sortieEnCours_ = true;
            // Queued rather than called here, because the exit can open another modal window and
            // empties the very combo whose key event is still being delivered.
            QMetaObject::invokeMethod(this, [this] { ComboBoxNomExit(false); }, Qt::QueuedConnection);
            ComboBoxPrenoms->setFocus();
            return true;
        }
        // Shift+Tab arrives as a different key, Key_Backtab, and so keeps its usual backward move.
        // Forward, the first names are stored now and the e-mail editor opens once this event is
        // finished.
        if ((entree || k == Qt::Key_Tab) && estDe(ComboBoxPrenoms)) {
            ComboBoxPrenomsExit();
            QMetaObject::invokeMethod(this, [this] { SaisirEMail(); }, Qt::QueuedConnection);
            return true;
        }
        if (entree && o == MaskFixe) {
            // No store is needed here: moving the focus raises FocusOut on MaskFixe, which goes
            // through MaskExit below.
            MaskPort->setFocus();
            return true;
        }
        if (entree && o == MaskPort) {
            // Stored explicitly because MaskPortEntree decides where the focus goes next, and the
            // number must be in Saisie before that.
            MaskExit(MaskPort);
            MaskPortEntree();
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && o == ComboBoxNom->lineEdit()) {
        QWidget* vers = QApplication::focusWidget();
        // Qt has already recorded the new focus widget when FocusOut arrives. A move that stays
        // within the name combo is not an exit.
        if (vers && (ComboBoxNom->isAncestorOf(vers) || vers == ComboBoxNom)) return false;
        if (sortieEnCours_) return false;
        const QPoint p = BtnAnnuler->mapFromGlobal(QCursor::pos());
        // Leaving the name counts as cancelling when the focus goes to Annuler or when the pointer
        // lies over that button, edges included. ComboBoxNomExit then closes the form without
        // proposing existing supervisors.
        const bool versAnnuler = vers == BtnAnnuler ||
                                 (p.x() >= 0 && p.y() >= 0 && p.x() <= BtnAnnuler->width() && p.y() <= BtnAnnuler->height());
        QMetaObject::invokeMethod(this, [this, versAnnuler] { ComboBoxNomExit(versAnnuler); }, Qt::QueuedConnection);
        return false;
    }
    if (e->type() == QEvent::FocusOut && o == ComboBoxPrenoms->lineEdit()) {
        ComboBoxPrenomsExit();
        return false;
    }
    if (e->type() == QEvent::FocusOut && (o == MaskFixe || o == MaskPort)) {
        MaskExit(static_cast<QLineEdit*>(o));
        return false;
    }
    if (o == VyxPanelEMail && e->type() == QEvent::MouseButtonRelease) {
        // While the name still has the focus its exit has not been handled, so the editor stays
        // closed. The release is consumed in either case.
        if (!TesterChampSaisieActif() && !ComboBoxNom->lineEdit()->hasFocus()) SaisirEMail();
        return true;
    }
    return false;
}

void TFicheSaisieMaitreDeStage::ComboBoxNomExit(bool versAnnuler) {
    // Reset before any return, otherwise later focus losses of the name would be ignored.
    sortieEnCours_ = false;
    // This call is queued, so the form may already have been cancelled or accepted by the time it
    // runs.
    if (ModalResult() != vcl::mrNone) return;
    Saisie.Nom.Affecter(A_EcnAffSaisieMaitreDeStage(ComboBoxNom->currentText()).substr(0, 20));
    if (versAnnuler) {
        SetModalResult(vcl::mrCancel);
        return;
    }
    // The identification window opens when its list for this name has at least two lines; with
    // none or one, entry simply goes on. A supervisor already picked, or an empty name, skips the
    // search.
    if (Choisi == 0 && Saisie.Nom.Longueur > 0 && LignesIdentificationMaitreDeStage(Saisie, Entreprise).size() > 1)
        Choisi = IdentifierMaitreDeStage(Saisie, Entreprise);
    MettreAJour();
}

void TFicheSaisieMaitreDeStage::ComboBoxPrenomsExit() {
    if (ModalResult() != vcl::mrNone) return;
    Saisie.Prenoms.Affecter(A_EcnAffSaisieMaitreDeStage(ComboBoxPrenoms->currentText()).substr(0, 25));
    MettreAJour();
}

void TFicheSaisieMaitreDeStage::SaisirEMail() {
    // The second test prevents a new editor from opening over one that is still active.
    if (ModalResult() != vcl::mrNone || TesterChampSaisieActif()) return;
    std::string texte = Saisie.Email.Texte();
    TypeToucheDeValidation touche = tvAucune;
    const vcl::TRect r = vcl::Rect(0, 0, VyxPanelEMail->Width(), VyxPanelEMail->Height());
    if (!SaisirDansRectangle(VyxPanelEMail, TTypeDonnee::tdChaine, r, 50, false, false, false, TesterToucheNavigation, touche,
                             texte))
        return;
    texte = texte.substr(0, 50);
    Saisie.Email.Affecter(texte);
    VyxPanelEMail->SetCaption(texte);
    // Typing an address also makes the supervisor an e-mail recipient. Clearing the address leaves
    // the box as it was.
    if (!texte.empty()) {
        Saisie.DestinataireEmail = 1;
        miseAJour_ = true;
        CheckBoxDMail->setChecked(true);
        miseAJour_ = false;
    }
    MaskFixe->setFocus();
}

void TFicheSaisieMaitreDeStage::MaskExit(QLineEdit* mask) {
    // Once a result is set nothing more is stored, so BtnValiderClick has to call this before it
    // sets mrOk.
    if (ModalResult() != vcl::mrNone) return;
    const std::string t = CompacterTelephone(A_EcnAffSaisieMaitreDeStage(mask->text()));
    if (mask == MaskFixe) Saisie.TelFixe.Affecter(t);
    else Saisie.TelPort.Affecter(t);
}

void TFicheSaisieMaitreDeStage::MaskPortEntree() {
    // With a required field missing, the message is followed by a jump to the first empty one, the
    // name before the first names.
    if (BtnValider->isEnabled()) {
        BtnValider->setFocus();
        return;
    }
    AfficherMessage(true, TexteEcnAffSaisieMaitreDeStage("EcnAffSaisieMaitreDeStageChampsObligatoires"), "", 0, mbOK);
    if (Saisie.Nom.Longueur == 0) ComboBoxNom->setFocus();
    else if (Saisie.Prenoms.Longueur == 0) ComboBoxPrenoms->setFocus();
}

void TFicheSaisieMaitreDeStage::CiviliteChange(int index) {
    if (miseAJour_) return;
    const std::vector<uint32_t> civilites = CivilitesParLibelle();
    // The index is translated by rereading the titles in the order used to fill the combo; an
    // index beyond the list leaves the title unchanged.
    if (index >= 0 && size_t(index) < civilites.size()) Saisie.Civilite = civilites[size_t(index)];
    ComboBoxNom->setFocus();
}

void TFicheSaisieMaitreDeStage::OvcAttachedButtonCiviliteClick() {
    // A cancelled choice keeps the current title, but the combo is refilled either way so that it
    // shows the table as it now stands.
    if (uint32_t civilite = 0; DialoguesEcrans.ChoisirCivilite(nullptr, civilite)) Saisie.Civilite = civilite;
    miseAJour_ = true;
    RemplirComboCivilitesStage(ComboBoxCivilite, Saisie.Civilite);
    miseAJour_ = false;
}

void TFicheSaisieMaitreDeStage::BtnValiderClick() {
    // Read again from the combos, so that what is on screen is what gets stored even if an exit
    // has not been processed.
    Saisie.Nom.Affecter(A_EcnAffSaisieMaitreDeStage(ComboBoxNom->currentText()).substr(0, 20));
    Saisie.Prenoms.Affecter(A_EcnAffSaisieMaitreDeStage(ComboBoxPrenoms->currentText()).substr(0, 25));
    MaskExit(MaskFixe);
    MaskExit(MaskPort);
    RafraichirInfosEleveEntrep();
    SetModalResult(vcl::mrOk);
}

void TFicheSaisieMaitreDeStage::MettreAJour() {
    // An existing supervisor ends the entry: the form closes as accepted and the typed fields are
    // not redrawn.
    if (Choisi != 0) {
        SetModalResult(vcl::mrOk);
        return;
    }
    // Raised around the whole refill, since clearing and setting the widgets would otherwise reach
    // the event filter as user actions.
    miseAJour_ = true;
    BtnValider->setEnabled(Saisie.Nom.Longueur > 0 && Saisie.Prenoms.Longueur > 0);
    RemplirComboCivilitesStage(ComboBoxCivilite, Saisie.Civilite);
    RemplirEcnAffSaisieMaitreDeStage(ComboBoxNom, Noms, Saisie.Nom.Texte());
    RemplirEcnAffSaisieMaitreDeStage(ComboBoxPrenoms, Prenoms, Saisie.Prenoms.Texte());
    VyxPanelEMail->SetCaption(Saisie.Email.Texte());
    CheckBoxDMail->setChecked(Saisie.DestinataireEmail != 0);
    miseAJour_ = false;
}

uint32_t ResultatSaisieMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise, uint32_t choisi) {
    TUniteTable& u = UniteMaitresDeStage();
    if (!u.Table()) return 0;
    // A picked supervisor skips both the search and the creation and goes directly to the company
    // link.
    uint32_t maitre = choisi;
    if (maitre == 0) {
        if (saisie.Nom.Longueur == 0 || saisie.Prenoms.Longueur == 0) return 0;
        TPositionSauvee garde(u.Table());
        // The search takes its key from the current record's fields, so they are loaded with the
        // typed names first. On success the current record is the one found.
        MaitreDeStageCourant().Nom = saisie.Nom;
        MaitreDeStageCourant().Prenoms = saisie.Prenoms;
        // nom et prénoms exacts, sans égard à la casse (la clé de l'index)
        if (u.Chercher(u.Description().IndexNom)) {
            maitre = StockageNumeroRecordCourant(u.Table());
            const uint32_t sienne = MaitreDeStageCourant().Entreprise;
            // Refused only when both companies are known and differ: company 7 on the record
            // against 9 requested returns 0. A record with no company, or a request without one,
            // is accepted.
            if (sienne != 0 && entreprise != 0 && sienne != entreprise) {
                AfficherMessage(true, "Le ma\xEEtre de stage appartient \xE0 une autre entreprise", "", 0, mbOK);
                return 0;
            }
        } else {
            if (!CreerMaitreDeStage(saisie.Nom.Texte(), saisie.Prenoms.Texte())) return 0;
            maitre = StockageNumeroRecordCourant(u.Table());
            const MaitreDeStage& cree = MaitreDeStageCourant();
            // The creation has filled these fields on the new record. They are copied into saisie
            // first because ModifierMaitreDeStage then writes saisie, which would otherwise carry
            // its earlier values for them.
            saisie.LoginCrypte = cree.LoginCrypte;
            saisie.MotDePasseMasque = cree.MotDePasseMasque;
            saisie.MotDePasse = cree.MotDePasse;
            saisie.Extrait = cree.Extrait;
            ModifierMaitreDeStage(saisie);
        }
    }
    // Applies alike to a picked, found or created supervisor; company 0 leaves the existing link
    // untouched.
    if (maitre != 0 && entreprise != 0) ModifierEntrepriseMaitreDeStageDe(entreprise, maitre);
    return maitre;
}

uint32_t SaisirMaitreDeStage(MaitreDeStage& saisie, uint32_t entreprise) {
    auto* f = new TFicheSaisieMaitreDeStage(saisie, entreprise);
    FicheSaisieMaitreDeStage = f;
    const vcl::TModalResult r = f->ShowModal();
    // Read before the form is deleted. The record fields survive it because they live in the
    // caller's saisie, which also keeps what was typed when the form is cancelled.
    const uint32_t choisi = f->Choisi;
    delete f;
    if (r != vcl::mrOk) return 0;
    return ResultatSaisieMaitreDeStage(saisie, entreprise, choisi);
}

} // namespace tvl
