/*
 * Shows, checks and tests the SMTP parameters in a dialog, and loads them for the code that sends
 * mail. ChargerParametresSmtp reads the stored parameters and, only when they are incomplete, has
 * TDemandeParametresSmtp run the dialog, then stores what was accepted. In the form,
 * AfficherParametres fills the fields, ParametresValides checks them and LireParametres copies
 * them back; that order matters, because LireParametres reports no bad value. The test button
 * follows the same path with a temporary copy and stores nothing.
 */
#include "communication/mail/FicheParametresSmtp.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/net/SmtpMail.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Surveillance.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Trimmed, so that a field holding only blanks counts as empty in the checks.
std::string Texte1252(const QLineEdit* e) { return win::FromQString(e->text().trimmed()); }

// A port typed in decimal; none for anything else, 0 and above 65535 included.
std::optional<uint16_t> PortDuTexte(const QString& texte) {
    // " 587 " gives 587, while "", "abc" and "-1" fail in toUInt. The range is tested before the
    // cast, which would otherwise turn 65536 into 0.
    bool ok = false;
    const uint v = texte.trimmed().toUInt(&ok, 10);
    if (!ok || v == 0 || v > 65535) return std::nullopt;
    return static_cast<uint16_t>(v);
}

QLabel* EtiquetteSmtp(QWidget* parent, const char* nom, const char* cle, int x, int y, int largeur) {
    // Two pixels lower and two less in height than a field placed at the same y, so that both end
    // at y + 22.
    return vcl::Child<QLabel>(parent, nom).Caption(TraduireCle(cle)).Bounds(x, y + 2, largeur, 20);
}

// Label and field are separate widgets: the caller gives both the same y to put them on one row.
QLineEdit* SaisieSmtp(QWidget* parent, const char* nom, int x, int y, int largeur) {
    return vcl::Child<QLineEdit>(parent, nom).Bounds(x, y, largeur, 22);
}

// The box of a failed check: the field to correct takes the focus; quietly, nothing is shown.
bool RefusSmtp(QLineEdit* champ, QWidget* controle, const char* cle, bool signaler) {
    // The result is false in both modes, so a check can return this call directly. controle, when
    // given, takes the focus instead of champ.
    if (!signaler) return false;
    (controle ? controle : champ)->setFocus();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK, controle ? controle : champ);
    return false;
}

} // namespace

// Builds every control in code, then connects the signals, and only then fills the fields, so that
// ActualiserPanneaux finds all the panels it greys. Positions are relative to the direct parent, a
// group box or an inner panel, so moving a parent moves its content.
TFicheParametreInternet::TFicheParametreInternet(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheParametreInternet");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnParamSmtpTitre"));
    resize(746, 412);

    // the settings' Internet page borrows this panel: it holds every field and the test button
    PanelParamInternet = vcl::Child<QWidget>(this, "PanelParamInternet").Bounds(0, 0, 746, 412);

    GroupBoxUtilisateur = vcl::Child<QGroupBox>(PanelParamInternet, "GroupBoxUtilisateur")
                                  .Caption(TraduireCle("EcnParamSmtpInformationsUtilisateur"))
                                  .Bounds(8, 4, 360, 116);
    LabelName = EtiquetteSmtp(GroupBoxUtilisateur, "LabelName", "EcnParamSmtpNom", 10, 24, 150);
    EditName = SaisieSmtp(GroupBoxUtilisateur, "EditName", 165, 24, 185);
    LabelEmail = EtiquetteSmtp(GroupBoxUtilisateur, "LabelEmail", "EcnParamSmtpAdresseMessagerie", 10, 52, 150);
    EditEmail = SaisieSmtp(GroupBoxUtilisateur, "EditEmail", 165, 52, 185);
    LabelReplyTo = EtiquetteSmtp(GroupBoxUtilisateur, "LabelReplyTo", "EcnParamSmtpAdresseReponse", 10, 80, 150);
    EditReplyTo = SaisieSmtp(GroupBoxUtilisateur, "EditReplyTo", 165, 80, 185);

    GroupBoxSMTP = vcl::Child<QGroupBox>(PanelParamInternet, "GroupBoxSMTP")
                           .Caption(TraduireCle("EcnParamSmtpServeurSortant"))
                           .Bounds(8, 126, 360, 236);
    LabelSmtp = EtiquetteSmtp(GroupBoxSMTP, "LabelSmtp", "EcnParamSmtpCourrierSortant", 10, 24, 150);
    EditSmtp = SaisieSmtp(GroupBoxSMTP, "EditSmtp", 165, 24, 185);
    LabelPortSmtp = EtiquetteSmtp(GroupBoxSMTP, "LabelPortSmtp", "EcnParamSmtpPortSortant", 10, 52, 270);
    EditPortSmtp = SaisieSmtp(GroupBoxSMTP, "EditPortSmtp", 285, 52, 65);
    // Five digits are enough for 65535, but 99999 can still be typed: PortDuTexte does the real
    // range check.
    EditPortSmtp->setMaxLength(5);
    LabelSecurite = EtiquetteSmtp(GroupBoxSMTP, "LabelSecurite", "EcnParamSmtpSecurite", 10, 80, 150);
    ComboSecurite = vcl::Child<QComboBox>(GroupBoxSMTP, "ComboSecurite").Bounds(165, 80, 185, 22);
    // The index is cast to and from SecuriteSmtp, so the order of these entries must stay that of
    // the enumeration's values; a new mode also needs the upper bound in LireParametres raised.
    for (const char* cle : {"EcnParamSmtpSecuriteStartTls", "EcnParamSmtpSecuriteTls", "EcnParamSmtpSecuriteAucune"})
        ComboSecurite->addItem(win::ToQString(TraduireCle(cle)));
    LabelFichierAutorites = EtiquetteSmtp(GroupBoxSMTP, "LabelFichierAutorites", "EcnParamSmtpFichierAutorites", 10, 108, 150);
    EditFichierAutorites = SaisieSmtp(GroupBoxSMTP, "EditFichierAutorites", 165, 108, 185);
    CheckBoxRequiertAuthentification = vcl::Child<QCheckBox>(GroupBoxSMTP, "CheckBoxRequiertAuthentification")
                                               .Caption(TraduireCle("EcnParamSmtpRequiertAuthentification"))
                                               .Bounds(10, 138, 340, 20);
    // The account and password sit in a panel of their own, so that one setEnabled greys labels
    // and fields together.
    PanelAuthentificationSMTP = vcl::Child<QWidget>(GroupBoxSMTP, "PanelAuthentificationSMTP").Bounds(10, 162, 340, 60);
    LabelNomCompteSMTP = EtiquetteSmtp(PanelAuthentificationSMTP, "LabelNomCompteSMTP", "EcnParamSmtpNomCompte", 10, 4, 140);
    EditNomCompteSMTP = SaisieSmtp(PanelAuthentificationSMTP, "EditNomCompteSMTP", 155, 4, 185);
    LabelMotDePasseSMTP = EtiquetteSmtp(PanelAuthentificationSMTP, "LabelMotDePasseSMTP", "EcnParamSmtpMotDePasse", 10, 32, 140);
    EditMotDePasseSMTP = SaisieSmtp(PanelAuthentificationSMTP, "EditMotDePasseSMTP", 155, 32, 185);

    GroupBoxProxy = vcl::Child<QGroupBox>(PanelParamInternet, "GroupBoxProxy")
                            .Caption(TraduireCle("EcnParamSmtpServeurProxy"))
                            .Bounds(378, 4, 360, 204);
    CBProxy = vcl::Child<QCheckBox>(GroupBoxProxy, "CBProxy").Caption(TraduireCle("EcnParamSmtpUtiliserProxy")).Bounds(10, 24, 340, 20);
    // The address and port are kept apart from the login panel below, because the two are not
    // enabled under the same condition.
    PanelProxy = vcl::Child<QWidget>(GroupBoxProxy, "PanelProxy").Bounds(10, 48, 340, 60);
    LabelAdresseProxy = EtiquetteSmtp(PanelProxy, "LabelAdresseProxy", "EcnParamSmtpAdresseProxy", 10, 4, 80);
    EditAdresseProxy = SaisieSmtp(PanelProxy, "EditAdresseProxy", 95, 4, 245);
    LabelPortProxy = EtiquetteSmtp(PanelProxy, "LabelPortProxy", "EcnParamSmtpPortProxy", 10, 32, 80);
    EditPortProxy = SaisieSmtp(PanelProxy, "EditPortProxy", 95, 32, 65);
    // The same limit as for the server's port, with the same check by PortDuTexte.
    EditPortProxy->setMaxLength(5);
    CheckBoxProxyRequiertAuthentification = vcl::Child<QCheckBox>(GroupBoxProxy, "CheckBoxProxyRequiertAuthentification")
                                                    .Caption(TraduireCle("EcnParamSmtpProxyRequiertAuthentification"))
                                                    .Bounds(10, 114, 340, 20);
    PanelAuthentificationProxy = vcl::Child<QWidget>(GroupBoxProxy, "PanelAuthentificationProxy").Bounds(10, 138, 340, 60);
    LabelNomCompteProxy = EtiquetteSmtp(PanelAuthentificationProxy, "LabelNomCompteProxy", "EcnParamSmtpNomCompte", 10, 4, 140);
    EditNomCompteProxy = SaisieSmtp(PanelAuthentificationProxy, "EditNomCompteProxy", 155, 4, 185);
    LabelMotDePasseProxy = EtiquetteSmtp(PanelAuthentificationProxy, "LabelMotDePasseProxy", "EcnParamSmtpMotDePasse", 10, 32, 140);
    EditMotDePasseProxy = SaisieSmtp(PanelAuthentificationProxy, "EditMotDePasseProxy", 155, 32, 185);
    // shown as stars, and whole: no cut at any length
    for (QLineEdit* e : {EditMotDePasseSMTP, EditMotDePasseProxy}) e->setEchoMode(QLineEdit::Password);

    // The buttons lie inside PanelParamInternet, so they go with it when another window borrows
    // it.
    PanelBoutons = vcl::Child<QWidget>(PanelParamInternet, "PanelBoutons").Bounds(8, 372, 730, 34);
    BtnTester = vcl::Child<QPushButton>(PanelBoutons, "BtnTester").Caption(TraduireCle("EcnParamSmtpTester")).Bounds(0, 2, 180, 28);
    BtnAnnuler = vcl::Child<QPushButton>(PanelBoutons, "BtnAnnuler").Caption(TraduireCle("EcnParamSmtpAnnuler")).Bounds(520, 2, 100, 28);
    BtnValider = vcl::Child<QPushButton>(PanelBoutons, "BtnValider").Caption(TraduireCle("EcnParamSmtpValider")).Bounds(630, 2, 100, 28);
    // Enter in a field validates nothing by itself
    for (QPushButton* b : {BtnTester, BtnAnnuler, BtnValider}) b->setAutoDefault(false);
    // the panel may be lent to another window: the buttons answer in the form's context
    QObject::connect(BtnTester, &QPushButton::clicked, this, [this] { BtnTesterClick(); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
    // Cancel reads no field: Demander sees a result other than mrOk and leaves the caller's
    // parameters as they were.
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(vcl::mrCancel); });
    // One handler serves the three boxes, since ActualiserPanneaux works everything out again from
    // their current state.
    for (QCheckBox* c : {CheckBoxRequiertAuthentification, CBProxy, CheckBoxProxyRequiertAuthentification})
        QObject::connect(c, &QCheckBox::toggled, this, [this] { ActualiserPanneaux(); });
    // Gives the fields a starting content even if the caller never calls AfficherParametres; it
    // also sets the first state of the panels.
    AfficherParametres(ParametresSmtpParDefaut());
}

void TFicheParametreInternet::ActualiserPanneaux() {
    // Greying leaves the text in place: clearing the box and ticking it again brings back the
    // account as typed.
    PanelAuthentificationSMTP->setEnabled(CheckBoxRequiertAuthentification->isChecked());
    const bool proxy = CBProxy->isChecked();
    PanelProxy->setEnabled(proxy);
    CheckBoxProxyRequiertAuthentification->setEnabled(proxy);
    // Needs both boxes: with the proxy off, the login panel is grey even if its own box is still
    // ticked.
    PanelAuthentificationProxy->setEnabled(proxy && CheckBoxProxyRequiertAuthentification->isChecked());
}

// Replaces the content of all fields without checking it, so incomplete parameters can be shown
// for the user to finish.
void TFicheParametreInternet::AfficherParametres(const TypeParametresSmtp& p) {
    EditName->setText(win::ToQString(p.NomExpediteur));
    EditEmail->setText(win::ToQString(p.AdresseExpediteur));
    EditReplyTo->setText(win::ToQString(p.AdresseReponse));
    EditSmtp->setText(win::ToQString(p.NomServeur));
    // A port of 0 is shown as "0", not as an empty field, so ParametresValides refuses it instead
    // of putting the default in its place.
    EditPortSmtp->setText(QString::number(p.PortIpServeur));
    // The enumeration's value serves directly as the index of the entry.
    ComboSecurite->setCurrentIndex(static_cast<int>(p.Securite));
    EditFichierAutorites->setText(win::ToQString(p.FichierAutorites));
    CheckBoxRequiertAuthentification->setChecked(p.AvecAuthentification);
    EditNomCompteSMTP->setText(win::ToQString(p.Identifiant));
    EditMotDePasseSMTP->setText(win::ToQString(p.MotDePasse));
    CBProxy->setChecked(p.UtiliserProxy);
    EditAdresseProxy->setText(win::ToQString(p.NomProxy));
    EditPortProxy->setText(QString::number(p.PortIpProxy));
    CheckBoxProxyRequiertAuthentification->setChecked(p.AvecAuthentificationProxy);
    EditNomCompteProxy->setText(win::ToQString(p.IdentifiantProxy));
    EditMotDePasseProxy->setText(win::ToQString(p.MotDePasseProxy));
    // setChecked emits toggled only when the state changes. Without this call, boxes that already
    // had the right state would leave the panels as they were.
    ActualiserPanneaux();
}

// Writes only the members that have a field and leaves the others alone, so p must already hold
// sensible values: the defaults for a test, the current parameters in Demander.
void TFicheParametreInternet::LireParametres(TypeParametresSmtp& p) const {
    p.NomExpediteur = Texte1252(EditName);
    p.AdresseExpediteur = Texte1252(EditEmail);
    p.AdresseReponse = Texte1252(EditReplyTo);
    p.NomServeur = Texte1252(EditSmtp);
    // Text that is no valid port becomes 0 without a word, hence the need to call
    // ParametresValides first.
    p.PortIpServeur = PortDuTexte(EditPortSmtp->text()).value_or(0);
    // With nothing selected Qt gives -1, which the clamp turns into 0, the first entry.
    p.Securite = static_cast<SecuriteSmtp>(std::clamp(ComboSecurite->currentIndex(), 0, 2));
    p.FichierAutorites = Texte1252(EditFichierAutorites);
    p.AvecAuthentification = CheckBoxRequiertAuthentification->isChecked();
    p.Identifiant = Texte1252(EditNomCompteSMTP);
    // a password keeps its blanks
    p.MotDePasse = win::FromQString(EditMotDePasseSMTP->text());
    // Greyed fields are read like the others, so the proxy's settings are kept while it is
    // switched off.
    p.UtiliserProxy = CBProxy->isChecked();
    p.NomProxy = Texte1252(EditAdresseProxy);
    // With the proxy off its port is not checked, so an unreadable text can reach this line and be
    // kept as 0.
    p.PortIpProxy = PortDuTexte(EditPortProxy->text()).value_or(0);
    p.AvecAuthentificationProxy = CheckBoxProxyRequiertAuthentification->isChecked();
    p.IdentifiantProxy = Texte1252(EditNomCompteProxy);
    p.MotDePasseProxy = win::FromQString(EditMotDePasseProxy->text());
}

// Stops at the first failure, so the user sees one message at a time. With signaler false the
// answer is the same, without a box or a change of focus.
bool TFicheParametreInternet::ParametresValides(bool signaler) {
    // An empty port is filled with the default rather than refused. This writes into the fields,
    // even when signaler is false.
    if (EditPortSmtp->text().trimmed().isEmpty()) EditPortSmtp->setText(QString::number(ParametresSmtpParDefaut().PortIpServeur));
    if (EditPortProxy->text().trimmed().isEmpty()) EditPortProxy->setText(QString::number(ParametresSmtpParDefaut().PortIpProxy));
    // Kept for the last checks, where the server's name decides whether an unencrypted connection
    // is allowed.
    const std::string serveur = Texte1252(EditSmtp);
    if (serveur.empty()) return RefusSmtp(EditSmtp, nullptr, "EcnParamSmtpServeurVide", signaler);
    // The empty case was settled above, so what fails here is a text that is not a number from 1
    // to 65535.
    if (!PortDuTexte(EditPortSmtp->text())) return RefusSmtp(EditPortSmtp, nullptr, "EcnParamSmtpPortServeurInvalide", signaler);
    if (Texte1252(EditName).empty()) return RefusSmtp(EditName, nullptr, "EcnParamSmtpNomExpediteurVide", signaler);
    const std::string expediteur = Texte1252(EditEmail);
    if (expediteur.empty()) return RefusSmtp(EditEmail, nullptr, "EcnParamSmtpAdresseExpediteurVide", signaler);
    // the addresses go into the envelope and the headers: a forged one must not pass
    if (!net::PlainAddress(expediteur)) return RefusSmtp(EditEmail, nullptr, "EcnParamSmtpAdresseExpediteurInvalide", signaler);
    // The reply address is optional: only one that has been typed is checked.
    const std::string reponse = Texte1252(EditReplyTo);
    if (!reponse.empty() && !net::PlainAddress(reponse)) return RefusSmtp(EditReplyTo, nullptr, "EcnParamSmtpAdresseReponseInvalide", signaler);
    // The proxy's address and port count only while its box is ticked; an odd port left in the
    // greyed field blocks nothing.
    const bool proxy = CBProxy->isChecked();
    if (proxy && Texte1252(EditAdresseProxy).empty()) return RefusSmtp(EditAdresseProxy, nullptr, "EcnParamSmtpProxyVide", signaler);
    if (proxy && !PortDuTexte(EditPortProxy->text())) return RefusSmtp(EditPortProxy, nullptr, "EcnParamSmtpPortProxyInvalide", signaler);
    // Only the account name is required: an empty password passes this check.
    const bool login = CheckBoxRequiertAuthentification->isChecked();
    if (login && Texte1252(EditNomCompteSMTP).empty()) return RefusSmtp(EditNomCompteSMTP, nullptr, "EcnParamSmtpIdentifiantVide", signaler);
    // the proxy's login box is greyed without the proxy: what it holds then does not count
    if (proxy && CheckBoxProxyRequiertAuthentification->isChecked() && Texte1252(EditNomCompteProxy).empty())
        return RefusSmtp(EditNomCompteProxy, nullptr, "EcnParamSmtpIdentifiantVide", signaler);
    // a login or a pupil's data in clear: only to a server of this computer, and never a login
    if (ComboSecurite->currentIndex() == static_cast<int>(SecuriteSmtp::Aucune)) {
        // Tested before the server's location, so a login without encryption is refused even for a
        // server of this computer. The focus goes to ComboSecurite, where the choice can be
        // changed.
        if (login) return RefusSmtp(EditSmtp, ComboSecurite, "EcnParamSmtpIdentifiantSansChiffrement", signaler);
        // What remains is an unencrypted connection without a login, accepted only when
        // EstServeurBoucleLocale recognises the server's name.
        if (!EstServeurBoucleLocale(serveur)) return RefusSmtp(EditSmtp, ComboSecurite, "EcnParamSmtpSansChiffrementDistant", signaler);
    }
    const std::string autorites = Texte1252(EditFichierAutorites);
    // With an error code is_regular_file does not throw: a path that cannot be examined counts as
    // not found. An empty field is accepted, and a folder is refused.
    std::error_code ec;
    if (!autorites.empty() && !std::filesystem::is_regular_file(win::NativePath(autorites), ec))
        return RefusSmtp(EditFichierAutorites, nullptr, "EcnParamSmtpFichierAutoritesIntrouvable", signaler);
    return true;
}

void TFicheParametreInternet::BtnValiderClick() {
    // mrOk is set only after the checks, so Demander can read the fields without checking them
    // again. After a refusal the dialog stays open.
    if (ParametresValides()) SetModalResult(vcl::mrOk);
}

void TFicheParametreInternet::BtnTesterClick() {
    // The same checks as for validation, so a test never starts with a port that would be read as
    // 0.
    if (!ParametresValides()) return;
    // Starts from the defaults because LireParametres fills only the members that have a field.
    // The test works on this copy and stores nothing.
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    LireParametres(p);
    // Set by the lambda through its reference and read once PatienterPendantProcedure has
    // returned; no value means that the test succeeded.
    std::optional<std::string> erreur;
    // the test goes to the server alone: the proxy is not used
    PatienterPendantProcedure(TraduireCle("EcnParamSmtpTraitementEnCours"), [&] { erreur = TesterConnexionSmtp(p); });
    if (erreur) {
        std::string texte = TraduireCle("EcnParamSmtpConnexionEchouee");
        // Only the first "%s" is replaced, and the error is inserted as plain text, so a percent
        // sign in the server's reply is not taken for a format. A translation without "%s" is
        // shown as it stands.
        if (const auto pos = texte.find("%s"); pos != std::string::npos) texte.replace(pos, 2, *erreur);
        AfficherMessage(true, texte, "", gmSimple, mbOK);
    } else {
        AfficherMessage(true, TraduireCle("EcnParamSmtpConnexionReussie"), "", gmInformation, mbOK);
    }
}

// False means that no parameters were accepted, and parametres is then unchanged.
bool TDemandeParametresSmtp::Demander(TypeParametresSmtp& parametres) {
    // nobody to answer: the modal dialog would wait for ever
    if (vcl::SansSurveillance()) return false;
    TFicheParametreInternet fiche;
    fiche.AfficherParametres(parametres);
    // Any closing other than by a successful validation ends here, before a single field is read.
    if (fiche.ShowModal() != vcl::mrOk) return false;
    // what the dialog does not show (the support address) stays
    TypeParametresSmtp lu = parametres;
    // The fields go over a copy of the caller's parameters, which is why the members without a
    // field survive.
    fiche.LireParametres(lu);
    parametres = lu;
    return true;
}

// With the dialog it shows, so that the parameters' unit needs no window.
void ChargerParametresSmtp(TypeParametresSmtp& p) {
    LireParametresSmtp(p);
    // Complete parameters are returned as read, so the dialog opens only when something is
    // missing.
    if (!ParametresSmtpIncomplets(p)) return;
    // Stored only after the dialog was accepted. Otherwise p is still incomplete and nothing is
    // reported, which is why TCourrierHtml::Connecter and EnvoyerTout test
    // ParametresSmtpIncomplets again after this call.
    if (TDemandeParametresSmtp::Demander(p)) EcrireParametresSmtp(p);
}

} // namespace tvl
