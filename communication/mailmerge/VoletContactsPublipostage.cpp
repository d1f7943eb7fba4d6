/*
 * Builds the contacts panel in code and ties its fields to the tables. ActualiserContacts blanks
 * the fields, reads the contacts of the single selected pupil and fills them in. Leaving a
 * modified number field runs an exit handler that asks the host again for the selected pupil and
 * writes the number for that one. While fields are being filled, remplissage_ turns those handlers
 * off, so a refresh writes nothing back.
 */
#include "communication/mailmerge/VoletContactsPublipostage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/communication/ContactsPublipostage.h"

namespace tvl {

namespace {

QString QContactsPub(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }
std::string AContactsPub(const QString& texte) { return vcl::QStringToAnsi(texte); }

vcl::TLabel* LibelleContactsPub(QWidget* parent, const char* nom, int x, int y, const std::string& texte = {}) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 16);
    l->SetAutoSize(true);
    l->SetCaption(texte);
    return l;
}

TChampTelephonePublipostage* ChampContactsPub(QWidget* parent, const char* nom, const QRect& r) {
    TChampTelephonePublipostage* c = vcl::Child<TChampTelephonePublipostage>(parent, nom);
    c->setGeometry(r);
    return c;
}

void OuvrirContactsPub(QLineEdit* champ, bool ouvert) {
    champ->setEnabled(ouvert);
    champ->setCursor(ouvert ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

} // namespace

TChampTelephonePublipostage::TChampTelephonePublipostage(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(17);
    // The star accepts an empty text, so a number can be erased. The validator is a child of the
    // field and is freed with it.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 ]*"), this));
}

void TChampTelephonePublipostage::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // Escape does not cancel: like Enter it leads to SurValidation, which moves the focus away,
    // and the edited number is then stored by focusOutEvent.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) && SurValidation)
        SurValidation();
}

void TChampTelephonePublipostage::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Typing sets the modified mark, while setText from the program does not, so only a user's
    // change is stored. The mark is cleared after the callback; otherwise the next loss of focus
    // would store the same text again.
    if (isModified() && SurSortie) SurSortie();
    setModified(false);
}

TVoletContactsPublipostage::TVoletContactsPublipostage(QWidget* parent) : QWidget(parent) {
    setObjectName("VoletContactsPublipostage");
    resize(260, 370);
    CBAfficherContacts = vcl::Child<QCheckBox>(this, "CBAfficherContacts");
    CBAfficherContacts->setGeometry(4, 0, 250, 20);
    CBAfficherContacts->setText(QContactsPub("EcnContactsPublipostageAfficherContacts"));
    PanelContact = vcl::Child<QWidget>(this, "PanelContact");
    PanelContact->setGeometry(0, 22, 260, 348);
    GBContacts = vcl::Child<QGroupBox>(PanelContact, "GBContacts");
    GBContacts->setGeometry(2, 0, 256, 346);
    GBContacts->setTitle(QContactsPub("EcnContactsPublipostageContacts"));
    // the fields are left for the box, which takes the focus
    GBContacts->setFocusPolicy(Qt::StrongFocus);

    QWidget* g = GBContacts;
    // Lays out one guardian's row and returns its widgets through the reference parameters, so
    // both rows share the same offsets. With y at 78 for the second guardian, the number field
    // sits at 112 and the SMS box at 113.
    const auto responsable = [&](int rang, int y, const char* titre, vcl::TLabel*& nom, vcl::TLabel*& tel,
                                 TChampTelephonePublipostage*& portable, QCheckBox*& sms) {
        LibelleContactsPub(g, rang == 1 ? "LabelTitrePremierResponsable" : "LabelTitreSecondResponsable", 8, y, TraduireCle(titre));
        nom = LibelleContactsPub(g, rang == 1 ? "LabelPremierResponsable" : "LabelSecondResponsable", 8, y + 16);
        tel = LibelleContactsPub(g, rang == 1 ? "LabelTelResp1" : "LabelTelResp2", 8, y + 38, TraduireCle("EcnAffPublipostageTelephone"));
        portable = ChampContactsPub(g, rang == 1 ? "MaskPortable1" : "MaskPortable2", QRect(45, y + 34, 130, 22));
        sms = vcl::Child<QCheckBox>(g, rang == 1 ? "CheckBoxSMSPortable1" : "CheckBoxSMSPortable2");
        sms->setGeometry(182, y + 35, 60, 20);
        sms->setText(QContactsPub("EcnContactsPublipostageSMS"));
        sms->setToolTip(QContactsPub("EcnContactsPublipostageDestinataireSMS"));
    };
    responsable(1, 18, "EcnContactsPublipostagePremierResponsable", LabelPremierResponsable, LabelTelResp1, MaskPortable1,
                CheckBoxSMSPortable1);
    responsable(2, 78, "EcnContactsPublipostageSecondResponsable", LabelSecondResponsable, LabelTelResp2, MaskPortable2,
                CheckBoxSMSPortable2);
    LibelleContactsPub(g, "LabelUrgence", 8, 140, TraduireCle("EcnContactsPublipostageUrgence"));
    // The addresses of the members are listed, not their values, because the loop below is what
    // gives these pointers their widgets.
    vcl::TLabel** noms[] = {&LabelResp1, &LabelResp2, &LabelResp3};
    TChampTelephonePublipostage** persos[] = {&MEPerso1, &MEPerso2, &MEPerso3};
    TChampTelephonePublipostage** profes[] = {&MEProfe1, &MEProfe2, &MEProfe3};
    for (int n = 1; n <= 3; ++n) {
        // The three blocks start at 158, 216 and 274. The last fields end at 274 + 32 + 22 = 328,
        // within the box's height of 346; a fourth block would not fit.
        const int y = 158 + (n - 1) * 58;
        const std::string s = std::to_string(n);
        *noms[n - 1] = LibelleContactsPub(g, ("LabelResp" + s).c_str(), 8, y);
        LibelleContactsPub(g, ("LabelPerso" + s).c_str(), 8, y + 16, TraduireCle("EcnContactsPublipostagePersonnel"));
        LibelleContactsPub(g, ("LabelProfe" + s).c_str(), 130, y + 16, TraduireCle("EcnContactsPublipostageProfessionnel"));
        *persos[n - 1] = ChampContactsPub(g, ("MEPerso" + s).c_str(), QRect(8, y + 32, 118, 22));
        *profes[n - 1] = ChampContactsPub(g, ("MEProfe" + s).c_str(), QRect(130, y + 32, 118, 22));
    }

    // The clicked signal comes from the user only. With toggled, the setChecked calls of a refresh
    // would run these handlers and write consents.
    QObject::connect(CBAfficherContacts, &QCheckBox::clicked, this, [this] { CBAfficherContactsMouseUp(); });
    QObject::connect(CheckBoxSMSPortable1, &QCheckBox::clicked, this, [this] { CheckBoxSMSPortableMouseUp(1); });
    QObject::connect(CheckBoxSMSPortable2, &QCheckBox::clicked, this, [this] { CheckBoxSMSPortableMouseUp(2); });
    MaskPortable1->SurSortie = [this] { MaskPortable1Exit(1); };
    MaskPortable2->SurSortie = [this] { MaskPortable1Exit(2); };
    for (int n = 1; n <= 3; ++n) {
        // The rank n is captured by value, since the loop variable no longer exists when the field
        // is left.
        Perso(n)->SurSortie = [this, n] { MEPerso1Exit(n); };
        Profe(n)->SurSortie = [this, n] { MEProfe1Exit(n); };
    }
    for (TChampTelephonePublipostage* c : {MaskPortable1, MaskPortable2, MEPerso1, MEPerso2, MEPerso3, MEProfe1, MEProfe2, MEProfe3})
        c->SurValidation = [this] { MaskPortable1KeyUp(); };
    // The SMS boxes stay hidden until the host asks for them.
    DefinirSMSVisibles(false);
}

TChampTelephonePublipostage* TVoletContactsPublipostage::Perso(int n) const {
    // Ranks start at 1, and a value other than 1 or 2 gives the third field, so callers must stay
    // within 1 to 3.
    return n == 1 ? MEPerso1 : n == 2 ? MEPerso2 : MEPerso3;
}
TChampTelephonePublipostage* TVoletContactsPublipostage::Profe(int n) const {
    return n == 1 ? MEProfe1 : n == 2 ? MEProfe2 : MEProfe3;
}

void TVoletContactsPublipostage::DefinirSMSVisibles(bool visibles) {
    CheckBoxSMSPortable1->setVisible(visibles);
    CheckBoxSMSPortable2->setVisible(visibles);
}

uint32_t TVoletContactsPublipostage::EleveChoisi() const {
    const std::vector<uint32_t> eleves = ElevesDesLignesChoisies ? ElevesDesLignesChoisies() : std::vector<uint32_t>{};
    // Rows are counted, not distinct pupils: two selected rows of the same pupil give 0. A host
    // that has set no callback counts as an empty selection.
    return eleves.size() == 1 ? eleves.front() : 0;
}

void TVoletContactsPublipostage::InitialiserContacts() {
    for (vcl::TLabel* l : {LabelPremierResponsable, LabelSecondResponsable, LabelResp1, LabelResp2, LabelResp3}) l->SetCaption("");
    for (QLineEdit* c : {static_cast<QLineEdit*>(MaskPortable1), static_cast<QLineEdit*>(MaskPortable2),
                         static_cast<QLineEdit*>(MEPerso1), static_cast<QLineEdit*>(MEPerso2), static_cast<QLineEdit*>(MEPerso3),
                         static_cast<QLineEdit*>(MEProfe1), static_cast<QLineEdit*>(MEProfe2), static_cast<QLineEdit*>(MEProfe3)}) {
        c->clear();
        // The modified mark goes with the text; if it stayed, leaving the blanked field would
        // store an empty number for the selected pupil.
        c->setModified(false);
    }
    for (QCheckBox* b : {CheckBoxSMSPortable1, CheckBoxSMSPortable2}) {
        b->setEnabled(false);
        b->setChecked(false);
    }
}

void TVoletContactsPublipostage::ActualiserContacts() {
    // Only mode 1 has contacts. In another mode the check box is hidden too, but AfficherContacts
    // keeps its value, so the panel returns as it was when mode 1 comes back.
    if (Mode != 1) {
        PanelContact->setVisible(false);
        CBAfficherContacts->setVisible(false);
        return;
    }
    CBAfficherContacts->setVisible(true);
    CBAfficherContacts->setChecked(AfficherContacts);
    PanelContact->setVisible(AfficherContacts);
    if (!AfficherContacts) return;
    // Set after the early returns, so it cannot stay on. Disabling a widget that has the focus
    // makes it lose it, and the exit handlers must not take that for the end of an edit.
    remplissage_ = true;
    InitialiserContacts();
    const uint32_t eleve = EleveChoisi();
    ContactsPublipostage c;
    // With no single pupil, or when the read fails, the fields stay blank and the whole group is
    // disabled.
    const bool lu = eleve != 0 && LireContactsPublipostage(eleve, c);
    GBContacts->setEnabled(lu);
    if (lu) {
        vcl::TLabel* noms[] = {LabelPremierResponsable, LabelSecondResponsable};
        TChampTelephonePublipostage* portables[] = {MaskPortable1, MaskPortable2};
        QCheckBox* sms[] = {CheckBoxSMSPortable1, CheckBoxSMSPortable2};
        for (int i = 0; i < 2; ++i) {
            noms[i]->SetCaption(c.NomsResponsables[i]);
            if (!c.Portables[i].empty()) portables[i]->setText(vcl::AnsiToQString(c.Portables[i]));
            portables[i]->setModified(false);
            // Depends on the text set just above: a guardian without a mobile number gets a
            // disabled, unticked box, even if a consent is recorded in c.SMS.
            sms[i]->setEnabled(!portables[i]->text().isEmpty());
            sms[i]->setChecked(sms[i]->isEnabled() && c.SMS[i]);
        }
        OuvrirContactsPub(MaskPortable1, c.AvecResponsables);
        // the second guardian's number needs a second guardian
        OuvrirContactsPub(MaskPortable2, c.AvecResponsables && c.SecondNomme);
        vcl::TLabel* contacts[] = {LabelResp1, LabelResp2, LabelResp3};
        for (int n = 1; n <= 3; ++n) {
            // Ranks run from 1 for Perso and Profe but from 0 in the record's arrays, hence n - 1.
            // A rank without a contact keeps blank fields that are closed to typing.
            const bool existe = c.Contacts[n - 1];
            if (existe) {
                contacts[n - 1]->SetCaption(c.NomsContacts[n - 1]);
                if (!c.Domiciles[n - 1].empty()) Perso(n)->setText(vcl::AnsiToQString(c.Domiciles[n - 1]));
                if (!c.Bureaux[n - 1].empty()) Profe(n)->setText(vcl::AnsiToQString(c.Bureaux[n - 1]));
            }
            OuvrirContactsPub(Perso(n), existe);
            OuvrirContactsPub(Profe(n), existe);
            Perso(n)->setModified(false);
            Profe(n)->setModified(false);
        }
    }
    remplissage_ = false;
}

void TVoletContactsPublipostage::CBAfficherContactsMouseUp() {
    // The choice is stored first because ActualiserContacts reads AfficherContacts, not the box.
    // The host lays out the screen last, once the panel is shown or hidden.
    AfficherContacts = CBAfficherContacts->isChecked();
    ActualiserContacts();
    if (Redimensionner) Redimensionner();
}

void TVoletContactsPublipostage::CheckBoxSMSPortableMouseUp(int tag) {
    const std::vector<uint32_t> eleves = ElevesDesLignesChoisies ? ElevesDesLignesChoisies() : std::vector<uint32_t>{};
    QCheckBox* boite = tag == 1 ? CheckBoxSMSPortable1 : CheckBoxSMSPortable2;
    // Without a pupil, or when ContactsModifierSMS returns false, the box ends unticked. This
    // setChecked emits no clicked signal, so the handler is not entered again. The rows are
    // rebuilt in either case.
    if (eleves.empty() || !ContactsModifierSMS(eleves.front(), uint32_t(tag), boite->isChecked())) boite->setChecked(false);
    if (ActualiserListePublipostage) ActualiserListePublipostage();
}

void TVoletContactsPublipostage::MaskPortable1Exit(int tag) {
    if (remplissage_) return;
    const uint32_t eleve = EleveChoisi();
    TChampTelephonePublipostage* champ = tag == 1 ? MaskPortable1 : MaskPortable2;
    // The SMS box follows the number only after a successful write. A field holding just blanks
    // counts as empty once trimmed, and its box is disabled.
    if (eleve == 0 || !ContactsModifierPortable(eleve, uint32_t(tag), AContactsPub(champ->text()))) return;
    (tag == 1 ? CheckBoxSMSPortable1 : CheckBoxSMSPortable2)->setEnabled(!champ->text().trimmed().isEmpty());
}

void TVoletContactsPublipostage::MEPerso1Exit(int tag) {
    if (remplissage_) return;
    // The field takes the text that ContactsModifierTelephone returns, which may differ from what
    // was typed. The argument true stands for the home number here, and false for the work number
    // in MEProfe1Exit.
    if (const uint32_t eleve = EleveChoisi())
        Perso(tag)->setText(vcl::AnsiToQString(ContactsModifierTelephone(eleve, tag, true, AContactsPub(Perso(tag)->text()))));
}

void TVoletContactsPublipostage::MEProfe1Exit(int tag) {
    if (remplissage_) return;
    if (const uint32_t eleve = EleveChoisi())
        Profe(tag)->setText(vcl::AnsiToQString(ContactsModifierTelephone(eleve, tag, false, AContactsPub(Profe(tag)->text()))));
}

void TVoletContactsPublipostage::MaskPortable1KeyUp() {
    update();
    // Taking the focus is what stores the number: the field loses it, and focusOutEvent calls
    // SurSortie if the text was modified.
    GBContacts->setFocus();
}

} // namespace tvl
