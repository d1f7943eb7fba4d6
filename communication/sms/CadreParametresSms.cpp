/*
 * Builds the settings box as rows of labels and edits, and carries values between those edits and
 * a TypeParametresSms. Reading and checking are separate steps: LireParametres reports nothing and
 * stores 0 for a bad number, so a caller that wants bad input refused has to ask ParametresValides
 * first. Both go through the same two helpers, so the address that was checked is the trimmed text
 * that gets stored.
 */
#include "communication/sms/CadreParametresSms.h"

#include <optional>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/net/HttpPost.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

std::string Texte1252(const QLineEdit* e) { return win::FromQString(e->text().trimmed()); }

// Empty text, letters, a negative number and anything above 65535 give no value: "65535" is
// accepted, "65536" is parsed by toUInt but refused by the range test, which keeps the cast from
// wrapping it to 0.
std::optional<uint16_t> MotDuTexte(const QString& texte) {
    bool ok = false;
    const uint v = texte.trimmed().toUInt(&ok, 10);
    if (!ok || v > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(v);
}

// The result is false with or without a message, so that a check can return this call directly.
bool Refus(QLineEdit* champ, const char* cle, bool signaler) {
    if (!signaler) return false;
    champ->setFocus();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK, champ);
    return false;
}

} // namespace

TCadreParametresSms::TCadreParametresSms(QWidget* parent, int x, int y) {
    GroupBoxSMS = vcl::Child<QGroupBox>(parent, "GroupBoxSMS").Caption(TraduireCle("EcnParamSmsServiceSMS")).Bounds(x, y, 360, 148);
    auto etiquette = [&](const char* nom, const char* cle, int ligne) {
        return vcl::Child<QLabel>(GroupBoxSMS, nom).Caption(TraduireCle(cle)).Bounds(10, 26 + 28 * ligne, 150, 20);
    };
    // Rows count from 0 in steps of 28 pixels: row 2 puts its edits at 24 + 56 = 80 and its label
    // 2 pixels lower.
    auto saisie = [&](const char* nom, int x0, int ligne, int largeur) {
        return vcl::Child<QLineEdit>(GroupBoxSMS, nom).Bounds(x0, 24 + 28 * ligne, largeur, 22);
    };
    LabelAdresseSMS = etiquette("LabelAdresseSMS", "EcnParamSmsAdresse", 0);
    EditAdresseSMS = saisie("EditAdresseSMS", 165, 0, 185);
    LabelClientSMS = etiquette("LabelClientSMS", "EcnParamSmsClient", 1);
    EditClientSMS = saisie("EditClientSMS", 165, 1, 185);
    LabelCleSMS = etiquette("LabelCleSMS", "EcnParamSmsCle", 2);
    EditGraineSMS = saisie("EditGraineSMS", 165, 2, 57);
    EditMultiplicateurSMS = saisie("EditMultiplicateurSMS", 229, 2, 57);
    EditAdditifSMS = saisie("EditAdditifSMS", 293, 2, 57);
    // Five characters leave room for 65535 but also for 99999, so the range test of MotDuTexte is
    // still needed.
    for (QLineEdit* e : {EditGraineSMS, EditMultiplicateurSMS, EditAdditifSMS}) e->setMaxLength(5);
    LabelAutoritesSMS = etiquette("LabelAutoritesSMS", "EcnParamSmsFichierAutorites", 3);
    EditAutoritesSMS = saisie("EditAutoritesSMS", 165, 3, 185);
}

void TCadreParametresSms::AfficherParametres(const TypeParametresSms& p) {
    EditAdresseSMS->setText(win::ToQString(p.Adresse));
    EditClientSMS->setText(win::ToQString(p.Client));
    EditGraineSMS->setText(QString::number(p.Cle.Graine));
    EditMultiplicateurSMS->setText(QString::number(p.Cle.Multiplicateur));
    EditAdditifSMS->setText(QString::number(p.Cle.Additif));
    EditAutoritesSMS->setText(win::ToQString(p.FichierAutorites));
}

void TCadreParametresSms::LireParametres(TypeParametresSms& p) const {
    p.Adresse = Texte1252(EditAdresseSMS);
    p.Client = Texte1252(EditClientSMS);
    p.Cle.Graine = MotDuTexte(EditGraineSMS->text()).value_or(0);
    p.Cle.Multiplicateur = MotDuTexte(EditMultiplicateurSMS->text()).value_or(0);
    p.Cle.Additif = MotDuTexte(EditAdditifSMS->text()).value_or(0);
    p.FichierAutorites = Texte1252(EditAutoritesSMS);
}

bool TCadreParametresSms::ParametresValides(bool signaler) const {
    const std::string adresse = Texte1252(EditAdresseSMS);
    if (!adresse.empty() && !net::PostUrlAllowed(adresse)) return Refus(EditAdresseSMS, "EcnParamSmsAdresseRefusee", signaler);
    // These are checked even when the address is empty: a cleared field is refused here, where
    // LireParametres would read it as 0.
    for (QLineEdit* e : {EditGraineSMS, EditMultiplicateurSMS, EditAdditifSMS})
        if (!MotDuTexte(e->text())) return Refus(e, "EcnParamSmsValeurInvalide", signaler);
    return true;
}

} // namespace tvl
