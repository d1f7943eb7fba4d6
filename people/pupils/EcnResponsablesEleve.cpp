/*
 * Shows the telephone numbers of one pupil's two guardians and three contacts in two panels that
 * another screen can dock into its own hosts. The form must be attached before a pupil is
 * displayed: AfficherResponsablesEleve does nothing until then. It fills the names and the lists
 * of number kinds, then has the form's own methods look up the number for the chosen kind, the
 * same methods that run when the user picks another kind. The form keeps record numbers rather
 * than data, so each lookup rereads the tables under a saved position.
 */
#include "people/pupils/EcnResponsablesEleve.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "controls/EcranAncre.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {

namespace {

// This pointer and the flag below are handed by address to the docking helper; the functions here
// only read them.
TFicheInfosResponsablesEleve* gFicheEcnResponsablesEleve = nullptr;
bool gAncreeEcnResponsablesEleve = false;
// Le second hôte, celui des contacts, le temps d'un ancrage.
QPointer<QWidget> gHoteContactsEcnResponsablesEleve;

// Hiding comes first because a panel whose parent becomes null turns into a top-level window.
// Without a host it stays hidden and parentless; with one, it is appended to the existing layout,
// or to a new one without margins.
void PoserDansMiseEnPageEcnResponsablesEleve(QWidget* panneau, QWidget* hote) {
    panneau->hide();
    panneau->setParent(hote);
    if (!hote) return;
    if (!hote->layout()) {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
    }
    hote->layout()->addWidget(panneau);
}

// Les deux panneaux vont chacun dans la mise en page de son hôte, et reviennent dans celle de la fiche.
TEcranAncre<TFicheInfosResponsablesEleve> gEcranResponsablesEleve = [] {
    using F = TFicheInfosResponsablesEleve;
    TEcranAncre<F> e(&gFicheEcnResponsablesEleve, &gAncreeEcnResponsablesEleve);
    e.HoteFacultatif = true;
    // The helper passes a single host, which takes the guardians' panel. The contacts' host comes
    // from the global, a QPointer that reads as null once its widget is destroyed.
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        PoserDansMiseEnPageEcnResponsablesEleve(f.PanelResponsables, hote);
        PoserDansMiseEnPageEcnResponsablesEleve(f.PanelContacts, gHoteContactsEcnResponsablesEleve);
    };
    e.SurRendre = [](F& f) {
        // Appending in this order restores the constructor's arrangement, guardians above
        // contacts.
        for (QWidget* p : {f.PanelResponsables, f.PanelContacts}) {
            p->setParent(&f);
            f.layout()->addWidget(p);
        }
    };
    return e;
}();

QString Q_EcnResponsablesEleve(const std::string& s) { return win::ToQString(s); }
std::string TexteEcnResponsablesEleve(const char* cle) { return TraduireCle(cle); }
// A field holding nothing but spaces counts as empty, so it adds no entry to a list.
bool Renseigne(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }
QString Formate(const std::string& telephone) {
    std::string t;
    FormaterNumeroTelephone(telephone, t);
    return Q_EcnResponsablesEleve(t);
}

// Le bloc du responsable (1 ou 2) de l'enregistrement, lu sans déplacer la table.
bool LireBloc(uint32_t responsables, int rang, BlocResponsable& bloc) {
    // The rank must be 1 or 2, as it indexes the array without a check. On failure the caller's
    // block is left untouched.
    const auto r = LireEnregistrement<Responsables>(responsables);
    if (!r) return false;
    bloc = r->R[rang - 1];
    return true;
}

// Le contact de ce numéro de l'élève, lu sans déplacer les tables.
bool LireContact(uint32_t eleve, int numero, TelephoneEleve& contact) {
    TTableStockage* e = UniteEleves().Table();
    TTableStockage* t = UniteTelephones().Table();
    if (!e || !t || eleve == 0) return false;
    // Both positions are saved before anything moves. The contact search takes only a number, so
    // the pupil has to be made current first, and the result is copied out before the saved
    // positions go out of scope.
    TPositionSauvee pe(e), pt(t);
    if (!StockageAllerAuRecord(e, eleve) || !ChercherTelephoneEleve(numero)) return false;
    contact = TelephoneCourant();
    return true;
}

QWidget* Panneau(QWidget* parent, const char* nom) {
    auto* p = new QWidget(parent);
    p->setObjectName(nom);
    return p;
}

// Names and numbers sit in separate layouts, so they line up only because both use these values:
// rows start at 0, 26 and 52 pixels.
constexpr int kHauteurLigneEcnResponsablesEleve = 24, kEspace = 2;

QLabel* LibelleEcnResponsablesEleve(QWidget* parent, const QString& nom) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setFixedHeight(kHauteurLigneEcnResponsablesEleve);
    return l;
}

// Les noms à gauche et les téléphones à droite gardent leurs lignes au même niveau.
void Aligner(QVBoxLayout* gauche, QGridLayout* droite, int lignes) {
    // Call this once the names have been added, since the stretch is appended after them. The row
    // given by lignes is the first unused one: 2 when rows 0 and 1 are filled. Both sides then
    // push spare height below the last row.
    gauche->setSpacing(kEspace);
    gauche->addStretch(1);
    droite->setVerticalSpacing(kEspace);
    droite->setRowStretch(lignes, 1);
    droite->setColumnStretch(3, 1);
}

QComboBox* Combo(QWidget* parent, const QString& nom) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    // The width follows the entries, which are rebuilt for each pupil.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setFixedHeight(kHauteurLigneEcnResponsablesEleve);
    return c;
}

} // namespace

TFicheInfosResponsablesEleve::TFicheInfosResponsablesEleve(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheInfosResponsablesEleve");
    SetCaption(TexteEcnResponsablesEleve("EcnResponsablesEleveTitre"));
    auto* l = new QVBoxLayout(this);

    PanelResponsables = Panneau(this, "PanelResponsables");
    auto* lr = new QHBoxLayout(PanelResponsables);
    lr->setContentsMargins(2, 2, 2, 2);
    PanelRespGauche = Panneau(PanelResponsables, "PanelRespGauche");
    auto* lg = new QVBoxLayout(PanelRespGauche);
    lg->setContentsMargins(0, 0, 0, 0);
    auto* droite = Panneau(PanelResponsables, "PanelRespDroite");
    auto* ld = new QGridLayout(droite);
    ld->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 2; ++i) {
        QLabel* nom = LibelleEcnResponsablesEleve(PanelRespGauche, QString("LabelResponsable%1").arg(i));
        QComboBox* combo = Combo(droite, QString("CBTelResp%1").arg(i));
        QLabel* numero = LibelleEcnResponsablesEleve(droite, QString("LabelNumeroResp%1").arg(i));
        auto* sms = new QCheckBox("SMS", droite);
        sms->setObjectName(QString("CBSMSResp%1").arg(i));
        sms->setFixedHeight(kHauteurLigneEcnResponsablesEleve);
        lg->addWidget(nom);
        ld->addWidget(combo, i - 1, 0);
        ld->addWidget(numero, i - 1, 1);
        ld->addWidget(sms, i - 1, 2);
        (i == 1 ? LabelResponsable1 : LabelResponsable2) = nom;
        (i == 1 ? CBTelResp1 : CBTelResp2) = combo;
        (i == 1 ? LabelNumeroResp1 : LabelNumeroResp2) = numero;
        (i == 1 ? CBSMSResp1 : CBSMSResp2) = sms;
        // The activated signal comes from a user's choice, not from filling the list or setting
        // its index, so code that refills a list must call the display method itself.
        QObject::connect(combo, &QComboBox::activated, this, [this, i] { AfficherNumeroResponsable(i); });
        // Likewise, clicked is not emitted by setChecked, so displaying the stored permission does
        // not write it back.
        QObject::connect(sms, &QCheckBox::clicked, this, [this, i] { CBSMSRespClick(i); });
    }
    Aligner(lg, ld, 2);
    lr->addWidget(PanelRespGauche);
    lr->addWidget(droite, 1);

    PanelContacts = Panneau(this, "PanelContacts");
    auto* lc = new QHBoxLayout(PanelContacts);
    lc->setContentsMargins(2, 2, 2, 2);
    PanelContactsGauche = Panneau(PanelContacts, "PanelContactsGauche");
    auto* lcg = new QVBoxLayout(PanelContactsGauche);
    lcg->setContentsMargins(0, 0, 0, 0);
    auto* droiteC = Panneau(PanelContacts, "PanelContactsDroite");
    auto* lcd = new QGridLayout(droiteC);
    lcd->setContentsMargins(0, 0, 0, 0);
    // Indexes run from 0 here, while object names and AfficherNumeroContact count contacts from 1.
    for (int i = 0; i < 3; ++i) {
        LabelContact[size_t(i)] = LibelleEcnResponsablesEleve(PanelContactsGauche, QString("LabelContact%1").arg(i + 1));
        CBContact[size_t(i)] = Combo(droiteC, QString("CBContact%1").arg(i + 1));
        LabelNumeroContact[size_t(i)] = LibelleEcnResponsablesEleve(droiteC, QString("LabelNumeroContact%1").arg(i + 1));
        lcg->addWidget(LabelContact[size_t(i)]);
        lcd->addWidget(CBContact[size_t(i)], i, 0);
        lcd->addWidget(LabelNumeroContact[size_t(i)], i, 1);
        QObject::connect(CBContact[size_t(i)], &QComboBox::activated, this, [this, i] { AfficherNumeroContact(i + 1); });
    }
    Aligner(lcg, lcd, 3);
    lc->addWidget(PanelContactsGauche);
    lc->addWidget(droiteC, 1);

    l->addWidget(PanelResponsables);
    l->addWidget(PanelContacts);
}

// The kind is recognised by comparing the list's text with the same translated keys that filled
// it, so both places must use identical keys. If the block can't be read or no kind matches, the
// number label keeps its text; AfficherResponsablesEleve clears it when the list is empty.
void TFicheInfosResponsablesEleve::AfficherNumeroResponsable(int responsable) {
    QComboBox* combo = responsable == 1 ? CBTelResp1 : CBTelResp2;
    QLabel* numero = responsable == 1 ? LabelNumeroResp1 : LabelNumeroResp2;
    QCheckBox* sms = responsable == 1 ? CBSMSResp1 : CBSMSResp2;
    // Hidden first, because only the mobile branch shows it again.
    sms->hide();
    BlocResponsable b{};
    // Inside the class, Responsables is the field holding the record number, not the record type
    // used by LireBloc.
    if (!LireBloc(Responsables, responsable, b)) return;
    const std::string genre = win::FromQString(combo->currentText());
    if (genre == TexteEcnResponsablesEleve("EcnAbsenceEleveDomicile")) {
        numero->setText(Formate(b.TelFixe.Texte()));
    } else if (genre == TexteEcnResponsablesEleve("EcnAbsenceElevePortable")) {
        numero->setText(Formate(b.TelPortable.Texte()));
        sms->setChecked(b.AutorisationSMS != 0);
        // A disabled box still shows the permission but emits no click, so CBSMSRespClick is not
        // triggered from it.
        sms->setEnabled(AutoriseModifFicheEleve());
        sms->show();
    } else if (genre == TexteEcnResponsablesEleve("EcnAbsenceEleveBureau")) {
        numero->setText(Formate(b.TelBureau.Texte()));
    }
}

// Expects a contact from 1 to 3. The panel ends up visible even when the contact can't be read, in
// which case its widgets stay as the caller left them.
void TFicheInfosResponsablesEleve::AfficherNumeroContact(int contact) {
    const size_t i = size_t(contact - 1);
    PanelContacts->hide();
    TelephoneEleve c{};
    if (LireContact(Eleve, contact, c)) {
        CBContact[i]->show();
        LabelNumeroContact[i]->show();
        const std::string genre = win::FromQString(CBContact[i]->currentText());
        if (genre == TexteEcnResponsablesEleve("EcnAbsenceEleveDomicile")) {
            LabelNumeroContact[i]->setText(Formate(c.Domicile.Texte()));
        } else if (genre == TexteEcnResponsablesEleve("EcnAbsenceEleveBureau")) {
            LabelNumeroContact[i]->setText(Formate(c.Bureau.Texte()));
        } else {
            // Reached when the list is empty, for a contact with neither number: the name stays,
            // while the list and number disappear.
            LabelNumeroContact[i]->clear();
            CBContact[i]->hide();
        }
    }
    PanelContacts->show();
}

void TFicheInfosResponsablesEleve::CBSMSRespClick(int responsable) {
    // Zero means no guardians' record, so there is nothing to update.
    if (Responsables == 0) return;
    QCheckBox* sms = responsable == 1 ? CBSMSResp1 : CBSMSResp2;
    LongSet references{};
    LongSetInitialiser(references);
    // The set holds a single reference combining record number and rank. It must be initialised
    // before the addition and released after the call.
    LongSetAjouter(CoderReferenceResponsable(Responsables, uint32_t(responsable)), references);
    // Qt emits clicked after the box has toggled, so isChecked already gives the new choice.
    AutoriserSMSResponsablesDuTableau(references, sms->isChecked());
    LongSetLiberer(references);
}

TFicheInfosResponsablesEleve* FicheInfosResponsablesEleve() { return gAncreeEcnResponsablesEleve ? gFicheEcnResponsablesEleve : nullptr; }

void AttacherInfosResponsablesEleve(QWidget* hoteResponsables, QWidget* hoteContacts) {
    // A second call while docked changes nothing; detach first to move to other hosts.
    if (gAncreeEcnResponsablesEleve) return;
    // Must be set before Afficher, since the placing callback reads it.
    gHoteContactsEcnResponsablesEleve = hoteContacts;
    gEcranResponsablesEleve.Afficher(hoteResponsables);
}

void DetacherInfosResponsablesEleve() { gEcranResponsablesEleve.Retirer(); }

void AfficherResponsablesEleve(uint32_t eleve) {
    TFicheInfosResponsablesEleve* f = FicheInfosResponsablesEleve();
    if (!f) return;
    // Both panels stay hidden if the pupil is zero or can't be found.
    f->PanelResponsables->hide();
    f->PanelContacts->hide();
    if (eleve == 0) return;
    TTableStockage* e = UniteEleves().Table();
    if (!e) return;
    TPositionSauvee position(e);
    if (!StockageAllerAuRecord(e, eleve)) return;
    // Stored before the display methods run, as they and the later user actions read these two
    // fields.
    f->Eleve = eleve;
    f->Responsables = EleveCourant().Responsables;

    int largeur = 0;
    for (int i = 1; i <= 2; ++i) {
        QComboBox* combo = i == 1 ? f->CBTelResp1 : f->CBTelResp2;
        QLabel* nom = i == 1 ? f->LabelResponsable1 : f->LabelResponsable2;
        QLabel* numero = i == 1 ? f->LabelNumeroResp1 : f->LabelNumeroResp2;
        combo->clear();
        BlocResponsable b{};
        const bool lu = LireBloc(f->Responsables, i, b);
        // Only filled numbers become entries, and the first is selected: with a mobile and an
        // office number but no home number, the mobile one is shown at first.
        if (lu && Renseigne(b.TelFixe.Texte())) combo->addItem(Q_EcnResponsablesEleve(TexteEcnResponsablesEleve("EcnAbsenceEleveDomicile")));
        if (lu && Renseigne(b.TelPortable.Texte())) combo->addItem(Q_EcnResponsablesEleve(TexteEcnResponsablesEleve("EcnAbsenceElevePortable")));
        if (lu && Renseigne(b.TelBureau.Texte())) combo->addItem(Q_EcnResponsablesEleve(TexteEcnResponsablesEleve("EcnAbsenceEleveBureau")));
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        std::string texte = lu ? b.Nom.Texte() + " " + b.Prenoms.Texte() + " " : std::string();
        if (combo->count() > 0) {
            texte += i == 1 ? " :" : ":";
            combo->show();
        } else {
            combo->hide();
            numero->clear();
        }
        nom->setText(Q_EcnResponsablesEleve(texte));
        // Measured after the text is set. Both names share the wider hint, so 120 and 150 pixels
        // give 150 and the numbers start at the same column.
        largeur = std::max(largeur, nom->sizeHint().width());
    }
    f->PanelRespGauche->setFixedWidth(largeur);
    // Needed because filling the lists emitted no activated signal. It also sets up the SMS boxes.
    for (int i = 1; i <= 2; ++i) f->AfficherNumeroResponsable(i);

    int largeurContacts = 0;
    for (int i = 1; i <= 3; ++i) {
        const size_t k = size_t(i - 1);
        QComboBox* combo = f->CBContact[k];
        combo->clear();
        TelephoneEleve c{};
        if (LireContact(eleve, i, c)) {
            // Shown for any contact found; AfficherNumeroContact hides it again if no entry was
            // added.
            combo->show();
            f->LabelContact[k]->setText(Q_EcnResponsablesEleve(c.Nom.Texte()));
            if (Renseigne(c.Domicile.Texte())) combo->addItem(Q_EcnResponsablesEleve(TexteEcnResponsablesEleve("EcnAbsenceEleveDomicile")));
            if (Renseigne(c.Bureau.Texte())) combo->addItem(Q_EcnResponsablesEleve(TexteEcnResponsablesEleve("EcnAbsenceEleveBureau")));
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        } else {
            combo->hide();
            f->LabelContact[k]->clear();
            f->LabelNumeroContact[k]->clear();
        }
        largeurContacts = std::max(largeurContacts, f->LabelContact[k]->sizeHint().width());
    }
    // Three pixels are added to the widest name: 90 becomes 93.
    f->PanelContactsGauche->setFixedWidth(largeurContacts + 3);
    for (int i = 1; i <= 3; ++i) f->AfficherNumeroContact(i);
    // The guardians' panel appears only now, with its content ready; the calls above have already
    // shown the contacts' panel.
    f->PanelResponsables->show();
    f->PanelContacts->show();
}

void FinaliserInfosResponsablesEleve() { gEcranResponsablesEleve.Finaliser(); }

} // namespace tvl
