// The mail parameters of this computer: read back from the "Courrier" key as an earlier version
// wrote it, saved and reread whole with the passwords kept out of the settings file, the trace and
// standard error; the dialog's checks in their order, a login or a remote server in clear refused;
// the test button on a closed port; and nobody asked for them when nobody watches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/EcouteurSmtp.h"
#include "controls/Ecran.h"
#include "communication/mail/FicheParametresSmtp.h"
#include "communication/mail/ParametresSmtp.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "platform/secrets/SecretStore.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/SettingsStore.h"

using namespace tvl;

namespace {

// Long, with blanks and a letter of 1252: neither cut nor trimmed.
const std::string kMotDePasseLong = "Cl\xE9 tr\xE8s longue 2026 !";
// Plain ASCII, so its bytes are the same in 1252 and in UTF-8 and one search covers both; the mail
// password has accented letters and needs one search for each encoding.
const std::string kMotDePasseProxy = "proxy-secret-0123456789";

// Each test starts with no "Courrier" key and no password in memory, so its outcome does not
// depend on the test before it. messages_ is built over the message hook before a test replaces
// it: Capturer puts there a lambda that holds this, which must not be called once the fixture is
// gone.
class ParametresSmtp : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // The message texts in the order they were shown, filled only after Capturer; a test that
    // checks several actions clears it between them.
    std::vector<std::string> vus;

    // The passwords live apart from the settings key, so deleting the key is not enough: those
    // kept in memory are dropped as well, or a test that expects a missing password would find
    // one.
    void SetUp() override {
        win::SettingsStore s;
        s.DeleteKey("Courrier");
        s.Flush();
        secrets::ForgetMemory();
    }
    void TearDown() override {
        // the passwords leave the store too (no login: both are erased)
        EcrireParametresSmtp(ParametresSmtpParDefaut());
        secrets::ForgetMemory();
    }
    void Capturer() {
        // Stands in for the message box: it keeps the text, ignores the title, buttons and parent,
        // and answers mrOk at once, so a refused check cannot block the run waiting for a click.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            vus.push_back(texte);
            return int(vcl::mrOk);
        };
    }
    // A set that passes every check with the proxy and both logins on. The tests copy it and
    // change what their case is about, so a new required field must be filled here too, or the
    // cases expected to pass will fail. Accented letters are written as 1252 bytes, as the
    // program's strings are.
    static TypeParametresSmtp Complets() {
        TypeParametresSmtp p;
        p.NomServeur = "smtp.academie.example";
        p.PortIpServeur = 587;
        p.NomExpediteur = "Secr\xE9tariat du coll\xE8ge";
        p.AdresseExpediteur = "secretariat@college.example";
        p.AdresseReponse = "vie.scolaire@college.example";
        p.Securite = SecuriteSmtp::TlsImplicite;
        p.AvecAuthentification = true;
        p.Identifiant = "secretariat";
        p.MotDePasse = kMotDePasseLong;
        p.UtiliserProxy = true;
        p.NomProxy = "proxy.college.example";
        p.PortIpProxy = 3128;
        p.AvecAuthentificationProxy = true;
        p.IdentifiantProxy = "poste12";
        p.MotDePasseProxy = kMotDePasseProxy;
        p.AdresseAssistance = "assistance@editeur.example";
        return p;
    }
    // Reads the raw bytes from the disk rather than through SettingsStore, so a search sees all
    // that was written, under whatever name. A file that cannot be opened gives an empty string,
    // in which nothing is found: look first for a value known to be there before relying on an
    // absence.
    static std::string FichierReglages() {
        QFile f(QString::fromStdString(win::NativePath(win::SettingsStore().Path())));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};


// Only the pair of server and StartTls flag decides the security read back: flag set gives
// StartTls, flag clear gives StartTls for the distant name and Aucune for the loopback address.
// The other values are the same in the three cases.
TEST_F(ParametresSmtp, UnPosteDejaRegleSeRelitEtLeClairVersUnServeurDistantDevientSTARTTLS) {
    struct Cas {
        const char* serveur;
        bool startTls;
        SecuriteSmtp attendue;
    };
    const Cas cas[] = {
        {"smtp.academie.example", true, SecuriteSmtp::StartTls},
        // in clear only towards this computer; a remote one now asks for TLS
        {"smtp.academie.example", false, SecuriteSmtp::StartTls},
        {"127.0.0.1", false, SecuriteSmtp::Aucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.serveur) + (c.startTls ? " starttls" : " clair"));
        {
            // the values as the report cards' mail wrote them
            win::SettingsStore s;
            // SetUp runs once for the whole test, not for each case, so the key is emptied here to
            // keep one case's values out of the next.
            s.DeleteKey("Courrier");
            ASSERT_TRUE(s.OpenKey("Courrier", true));
            s.WriteString("ServeurSmtp", c.serveur);
            s.WriteInteger("PortSmtp", 2525);
            s.WriteBool("StartTls", c.startTls);
            s.WriteString("Expediteur", "notes@college.example");
            s.WriteString("AdresseAssistance", "assistance@editeur.example");
            ASSERT_TRUE(s.Flush());
        }
        TypeParametresSmtp p;
        // A leftover put in before reading: a reader that skipped values missing from the key
        // would leave it in place, and the check for an empty NomProxy below would fail.
        p.NomProxy = "reste d'avant";
        LireParametresSmtp(p);
        EXPECT_EQ(p.NomServeur, c.serveur);
        EXPECT_EQ(p.PortIpServeur, 2525);
        EXPECT_EQ(p.Securite, c.attendue);
        EXPECT_EQ(p.AdresseExpediteur, "notes@college.example");
        EXPECT_EQ(p.AdresseAssistance, "assistance@editeur.example");
        // what that version did not write takes its default
        EXPECT_EQ(p.NomProxy, "");
        EXPECT_EQ(p.PortIpProxy, 8080);
        EXPECT_FALSE(p.AvecAuthentification);
        // no sender's name yet: the dialog will ask for it
        EXPECT_TRUE(ParametresSmtpIncomplets(p));
    }
}

TEST_F(ParametresSmtp, ToutSeRelitEtLesMotsDePasseNeSontNiDansLeFichierNiTracesNiSurStderr) {
    std::vector<std::string> trace;
    TCustomTraceur* traceur = TraceurParDefaut();
    // Declared after trace, so it is destroyed before it: the lambda set on the next line holds
    // trace by reference and must not stay on the shared tracer once the vector is gone.
    essai::GardeCrochet<std::function<void(TCustomTraceur*, const std::string&)>> gardeTrace{traceur->SurLigne};
    traceur->SurLigne = [&trace](TCustomTraceur*, const std::string& l) { trace.push_back(l); };
    // Started before the first write, so that whatever the saving, the reading and the dialog
    // print is all searched below.
    testing::internal::CaptureStderr();

    const TypeParametresSmtp p = Complets();
    ASSERT_TRUE(EcrireParametresSmtp(p));
    TypeParametresSmtp lu;
    LireParametresSmtp(lu);
    EXPECT_EQ(lu.NomServeur, p.NomServeur);
    EXPECT_EQ(lu.PortIpServeur, p.PortIpServeur);
    EXPECT_EQ(lu.NomExpediteur, p.NomExpediteur);
    EXPECT_EQ(lu.AdresseExpediteur, p.AdresseExpediteur);
    EXPECT_EQ(lu.AdresseReponse, p.AdresseReponse);
    EXPECT_EQ(lu.Securite, p.Securite);
    EXPECT_EQ(lu.AvecAuthentification, true);
    EXPECT_EQ(lu.Identifiant, p.Identifiant);
    EXPECT_EQ(lu.MotDePasse, kMotDePasseLong);
    EXPECT_EQ(lu.UtiliserProxy, true);
    EXPECT_EQ(lu.NomProxy, p.NomProxy);
    EXPECT_EQ(lu.PortIpProxy, 3128);
    EXPECT_EQ(lu.AvecAuthentificationProxy, true);
    EXPECT_EQ(lu.IdentifiantProxy, p.IdentifiantProxy);
    EXPECT_EQ(lu.MotDePasseProxy, kMotDePasseProxy);
    EXPECT_EQ(lu.AdresseAssistance, p.AdresseAssistance);
    EXPECT_FALSE(ParametresSmtpIncomplets(lu));

    // the dialog over them: a failed check and a failed test show their boxes on standard error
    // and in the trace, as a run without anybody watching does
    {
        // The dialog has its own scope so that it is destroyed while standard error is still
        // captured. Capturer is not called in this test: the messages must take their ordinary way
        // out, since that output is what is searched.
        TFicheParametreInternet fiche;
        fiche.AfficherParametres(lu);
        EXPECT_EQ(win::FromQString(fiche.EditMotDePasseSMTP->text()), kMotDePasseLong);
        fiche.EditPortSmtp->setText(QString::number(essai::PortFerme()));
        fiche.EditSmtp->setText("127.0.0.1");
        // The order matters: the fields are still valid here, so the click gets past the checks
        // and reaches the connection, which fails on the closed port. The sender's name is cleared
        // only afterwards, to make the second call fail on a check instead.
        fiche.BtnTesterClick();
        fiche.EditName->clear();
        EXPECT_FALSE(fiche.ParametresValides());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Proves that the failure message really went through the capture; without it, the searches
    // for passwords below would also succeed on an empty text. The checks on the settings file and
    // the trace play the same part.
    EXPECT_NE(err.find("La connexion avec le serveur SMTP a "), std::string::npos) << err;

    const std::string ini = FichierReglages();
    ASSERT_NE(ini.find("smtp.academie.example"), std::string::npos);
    std::string journal;
    for (const std::string& l : trace) journal += l + "\n";
    EXPECT_FALSE(journal.empty());
    // as 1252 and as UTF-8, and the part that a cut at 12 characters would leave
    const std::string utf8 = QString::fromLatin1(kMotDePasseLong.c_str()).toUtf8().toStdString();
    // The forms do not cover one another: an accented letter such as E9 in 1252 becomes the two
    // bytes C3 A9 in UTF-8, so a search for one form misses the other. The shortened form catches
    // a leak of the beginning alone.
    for (const std::string& secret : {kMotDePasseLong, utf8, kMotDePasseLong.substr(0, 12), kMotDePasseProxy}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(ini.find(secret), std::string::npos);
        EXPECT_EQ(journal.find(secret), std::string::npos);
        EXPECT_EQ(err.find(secret), std::string::npos);
    }
    // Not even a value's name may appear; the search also covers longer names that contain this
    // one, such as MotDePasseProxy.
    EXPECT_EQ(ini.find("MotDePasse"), std::string::npos);

    // a login switched off takes its password out of memory and out of the store
    TypeParametresSmtp sans = lu;
    sans.AvecAuthentification = false;
    ASSERT_TRUE(EcrireParametresSmtp(sans));
    // The copy still holds the password, so this write stores it again. The last write, with the
    // login on and an empty password, therefore has something to erase, and the reading shows that
    // empty means erased, not left as it was.
    sans.AvecAuthentification = true;
    ASSERT_TRUE(EcrireParametresSmtp(sans));
    // written with no password: none comes back
    TypeParametresSmtp relu;
    sans.MotDePasse.clear();
    ASSERT_TRUE(EcrireParametresSmtp(sans));
    LireParametresSmtp(relu);
    EXPECT_EQ(relu.MotDePasse, "");
    EXPECT_TRUE(ParametresSmtpIncomplets(relu));
}

TEST_F(ParametresSmtp, LesParametresIncompletsOuEnClairHorsDeCePosteSontRedemandes) {
    struct Cas {
        const char* nom;
        // Applied to a fresh copy of Complets, so a case states only what differs from a set known
        // to pass.
        std::function<void(TypeParametresSmtp&)> changer;
        bool incomplets;
    };
    const Cas cas[] = {
        {"complets", [](TypeParametresSmtp&) {}, false},
        {"sans serveur", [](TypeParametresSmtp& p) { p.NomServeur.clear(); }, true},
        {"port 0", [](TypeParametresSmtp& p) { p.PortIpServeur = 0; }, true},
        {"sans nom d'expediteur", [](TypeParametresSmtp& p) { p.NomExpediteur.clear(); }, true},
        {"sans adresse d'expediteur", [](TypeParametresSmtp& p) { p.AdresseExpediteur.clear(); }, true},
        {"proxy sans nom", [](TypeParametresSmtp& p) { p.NomProxy.clear(); }, true},
        {"proxy port 0", [](TypeParametresSmtp& p) { p.PortIpProxy = 0; }, true},
        {"proxy sans mot de passe", [](TypeParametresSmtp& p) { p.MotDePasseProxy.clear(); }, true},
        {"proxy arrete, son mot de passe ne compte pas",
         [](TypeParametresSmtp& p) {
             // The proxy's login stays ticked while its name and password are emptied: with
             // UtiliserProxy off, none of the proxy's fields may count, whatever the other boxes
             // say.
             p.UtiliserProxy = false;
             p.NomProxy.clear();
             p.MotDePasseProxy.clear();
         },
         false},
        {"identifiant sans mot de passe", [](TypeParametresSmtp& p) { p.MotDePasse.clear(); }, true},
        {"en clair avec identifiant, vers ce poste",
         [](TypeParametresSmtp& p) {
             // The server is this computer, so the distant server rule cannot be the cause: the
             // login alone makes the set incomplete. The two cases after this one drop the login,
             // and then only the server's place decides: localhost passes, the distant name does
             // not.
             p.Securite = SecuriteSmtp::Aucune;
             p.NomServeur = "127.0.0.1";
         },
         true},
        {"en clair sans identifiant, vers ce poste",
         [](TypeParametresSmtp& p) {
             p.Securite = SecuriteSmtp::Aucune;
             p.NomServeur = "localhost";
             p.AvecAuthentification = false;
         },
         false},
        {"en clair sans identifiant, vers un serveur distant",
         [](TypeParametresSmtp& p) {
             p.Securite = SecuriteSmtp::Aucune;
             p.AvecAuthentification = false;
         },
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeParametresSmtp p = Complets();
        c.changer(p);
        EXPECT_EQ(ParametresSmtpIncomplets(p), c.incomplets);
    }
}

TEST_F(ParametresSmtp, SeulsLesServeursDeCePosteSontDeLaBoucleLocale) {
    for (const char* oui : {"127.0.0.1", "127.1.2.3", "localhost", "::1"}) EXPECT_TRUE(EstServeurBoucleLocale(oui)) << oui;
    for (const char* non : {"", "127.0.0.1.example", "127.0.0", "127.0.0.256", "127.0.0.1:25", "1270.0.0.1", "10.0.0.1",
                            "smtp.example", "127..0.1", "localhost.example"})
        EXPECT_FALSE(EstServeurBoucleLocale(non)) << non;
}

// Each case types its fields over a dialog that passes and says which message the validation shows
// and on which field it leaves the focus; the cases run in the order of the checks.
TEST_F(ParametresSmtp, LaValidationMontreLePremierManqueDansLOrdreDesControles) {
    Capturer();
    struct Cas {
        const char* nom;
        std::function<void(TFicheParametreInternet&)> saisir;
        // Compared whole with the text shown, byte for byte in 1252, so rewording a message in the
        // dialog means changing it here.
        const char* message;  // empty: the validation passes
        std::function<QWidget*(TFicheParametreInternet&)> champ;
    };
    using F = TFicheParametreInternet;
    // Some literals are cut in two after an escape, as in \xE9 followed by "cifier": a hexadecimal
    // escape takes in every hexadecimal digit that follows, so the c would become part of it.
    const Cas cas[] = {
        {"tout vide",
         [](F& f) {
             // Four fields are empty at once, yet the message expected is the server's: it is
             // checked before the port, the sender's name and the address.
             for (QLineEdit* e : {f.EditName, f.EditEmail, f.EditSmtp, f.EditPortSmtp}) e->clear();
         },
         "Vous devez sp\xE9" "cifier le nom ou l'adresse IP du serveur de messagerie.", [](F& f) { return f.EditSmtp; }},
        {"port du serveur hors bornes", [](F& f) { f.EditPortSmtp->setText("70000"); },
         "Le num\xE9ro de port du courrier sortant doit \xEAtre un nombre de 1 \xE0 65535.", [](F& f) { return f.EditPortSmtp; }},
        {"port du serveur qui n'est pas un nombre", [](F& f) { f.EditPortSmtp->setText("25a"); },
         "Le num\xE9ro de port du courrier sortant doit \xEAtre un nombre de 1 \xE0 65535.", [](F& f) { return f.EditPortSmtp; }},
        {"sans nom d'expediteur", [](F& f) { f.EditName->setText("   "); }, "Vous devez sp\xE9" "cifier le nom de l'exp\xE9" "diteur.",
         [](F& f) { return f.EditName; }},
        {"sans adresse d'expediteur", [](F& f) { f.EditEmail->clear(); },
         "Vous devez sp\xE9" "cifier l'adresse \xE9lectronique de l'exp\xE9" "diteur.", [](F& f) { return f.EditEmail; }},
        {"adresse d'expediteur forgee", [](F& f) { f.EditEmail->setText("a@b.example>\rBcc: x@y.example"); },
         "L'adresse \xE9lectronique de l'exp\xE9" "diteur n'est pas valide.", [](F& f) { return f.EditEmail; }},
        {"adresse de reponse forgee", [](F& f) { f.EditReplyTo->setText("deux mots@college.example"); },
         "L'adresse de r\xE9ponse n'est pas valide.", [](F& f) { return f.EditReplyTo; }},
        {"proxy sans adresse",
         [](F& f) {
             // The base has the proxy off, so one click turns it on and brings its checks into
             // play. The same holds for the login boxes in the cases below; starting from a ticked
             // base would make these clicks switch them off.
             QTest::mouseClick(f.CBProxy, Qt::LeftButton);
             f.EditAdresseProxy->clear();
         },
         "Vous devez sp\xE9" "cifier le nom ou l'adresse IP du serveur proxy.", [](F& f) { return f.EditAdresseProxy; }},
        {"port du proxy nul",
         [](F& f) {
             QTest::mouseClick(f.CBProxy, Qt::LeftButton);
             f.EditPortProxy->setText("0");
         },
         "Le num\xE9ro de port du serveur proxy doit \xEAtre un nombre de 1 \xE0 65535.", [](F& f) { return f.EditPortProxy; }},
        {"identifiant vide",
         [](F& f) {
             QTest::mouseClick(f.CheckBoxRequiertAuthentification, Qt::LeftButton);
             f.EditNomCompteSMTP->clear();
         },
         "Vous devez sp\xE9" "cifier un identifiant pour la connexion au serveur de messagerie.", [](F& f) { return f.EditNomCompteSMTP; }},
        {"identifiant du proxy vide",
         [](F& f) {
             // The proxy must be switched on first: the box for its login is greyed until then and
             // would ignore the click.
             QTest::mouseClick(f.CBProxy, Qt::LeftButton);
             QTest::mouseClick(f.CheckBoxProxyRequiertAuthentification, Qt::LeftButton);
             f.EditNomCompteProxy->clear();
         },
         "Vous devez sp\xE9" "cifier un identifiant pour la connexion au serveur de messagerie.", [](F& f) { return f.EditNomCompteProxy; }},
        {"identifiant sans chiffrement, meme vers ce poste",
         [](F& f) {
             f.EditSmtp->setText("127.0.0.1");
             QTest::mouseClick(f.CheckBoxRequiertAuthentification, Qt::LeftButton);
             // The combo's entries are taken to be in the order of the SecuriteSmtp values;
             // inserting or moving one without the other would make this choose another mode.
             f.ComboSecurite->setCurrentIndex(int(SecuriteSmtp::Aucune));
         },
         "Une connexion avec authentification doit \xEAtre chiffr\xE9" "e : choisissez STARTTLS ou TLS implicite.",
         [](F& f) { return f.ComboSecurite; }},
        {"en clair vers un serveur distant", [](F& f) { f.ComboSecurite->setCurrentIndex(int(SecuriteSmtp::Aucune)); },
         "Une connexion sans chiffrement n'est permise que vers un serveur de cet ordinateur (127.0.0.1).",
         [](F& f) { return f.ComboSecurite; }},
        {"fichier d'autorites absent", [](F& f) { f.EditFichierAutorites->setText("/nulle/part/autorites.pem"); },
         "Le fichier des autorit\xE9s de certification est introuvable.", [](F& f) { return f.EditFichierAutorites; }},
        // a password is not required by the dialog, and an empty port takes its default
        {"identifiant sans mot de passe, ports vides",
         [](F& f) {
             QTest::mouseClick(f.CheckBoxRequiertAuthentification, Qt::LeftButton);
             f.EditMotDePasseSMTP->clear();
             f.EditPortSmtp->clear();
             f.EditPortProxy->clear();
         },
         "", [](F&) -> QWidget* { return nullptr; }},
        {"en clair sans identifiant vers ce poste",
         [](F& f) {
             f.EditSmtp->setText("localhost");
             f.ComboSecurite->setCurrentIndex(int(SecuriteSmtp::Aucune));
         },
         "", [](F&) -> QWidget* { return nullptr; }},
    };
    TypeParametresSmtp base = Complets();
    // Only the three switches are turned off; the names and passwords of Complets stay in the
    // fields. A case that ticks a box therefore finds the rest filled in and fails only on what it
    // clears itself.
    base.UtiliserProxy = base.AvecAuthentification = base.AvecAuthentificationProxy = false;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TFicheParametreInternet f;
        f.AfficherParametres(base);
        // Shown before the fields are typed, because the simulated clicks need visible widgets.
        f.show();
        c.saisir(f);
        vus.clear();
        const bool valide = f.ParametresValides();
        EXPECT_EQ(valide, *c.message == 0);
        if (*c.message) {
            // Exactly one message: the validation stops at the first fault rather than listing
            // them all. ASSERT, because vus[0] is read next.
            ASSERT_EQ(vus.size(), 1u);
            EXPECT_EQ(vus[0], c.message);
            // Qt's focusWidget gives the child last given the focus in this window even when the
            // window is not the active one, so the check does not depend on the desktop activating
            // it.
            EXPECT_EQ(f.focusWidget(), c.champ(f));
        } else {
            EXPECT_TRUE(vus.empty());
            // The case is picked by words in its name, so keep them there when renaming it. The
            // validation itself writes the defaults into the empty fields, the proxy's port
            // included although the proxy is off.
            if (std::string(c.nom).find("ports vides") != std::string::npos) {
                EXPECT_EQ(f.EditPortSmtp->text(), "25");
                EXPECT_EQ(f.EditPortProxy->text(), "8080");
            }
        }
    }
}

TEST_F(ParametresSmtp, LesCasesGrisentLeursPanneauxEtLaLectureNeChangeQueLesChampsDuDialogue) {
    TFicheParametreInternet f;
    TypeParametresSmtp p = Complets();
    p.UtiliserProxy = false;
    f.AfficherParametres(p);
    EXPECT_TRUE(f.PanelAuthentificationSMTP->isEnabled());
    EXPECT_FALSE(f.PanelProxy->isEnabled());
    EXPECT_FALSE(f.CheckBoxProxyRequiertAuthentification->isEnabled());
    // ticked but greyed with the proxy off
    EXPECT_TRUE(f.CheckBoxProxyRequiertAuthentification->isChecked());
    // This panel needs both boxes, the proxy's and its login's: here the second is ticked but the
    // first is not. That is why the single click on CBProxy below enables both panels at once.
    EXPECT_FALSE(f.PanelAuthentificationProxy->isEnabled());
    f.show();
    QTest::mouseClick(f.CBProxy, Qt::LeftButton);
    EXPECT_TRUE(f.PanelProxy->isEnabled());
    EXPECT_TRUE(f.PanelAuthentificationProxy->isEnabled());
    QTest::mouseClick(f.CheckBoxRequiertAuthentification, Qt::LeftButton);
    EXPECT_FALSE(f.PanelAuthentificationSMTP->isEnabled());
    // the password field shows stars and takes a long password whole
    EXPECT_EQ(f.EditMotDePasseSMTP->echoMode(), QLineEdit::Password);
    f.EditMotDePasseSMTP->setText(QString(40, 'x'));
    TypeParametresSmtp lu;
    // The dialog has no field for this address, so LireParametres must leave the caller's value
    // alone. A caller has to pass the parameters it already holds, not an empty set, or the
    // address would be lost on saving.
    lu.AdresseAssistance = "gardee@editeur.example";
    f.LireParametres(lu);
    EXPECT_EQ(lu.MotDePasse, std::string(40, 'x'));
    EXPECT_EQ(lu.AdresseAssistance, "gardee@editeur.example");
    EXPECT_TRUE(lu.UtiliserProxy);
    EXPECT_FALSE(lu.AvecAuthentification);
    // a port that is not a number reads as none
    f.EditPortProxy->setText("huit");
    f.LireParametres(lu);
    EXPECT_EQ(lu.PortIpProxy, 0);
}

TEST_F(ParametresSmtp, LeBoutonDeTestSurUnPortFermeDitLEchec) {
    Capturer();
    TFicheParametreInternet f;
    TypeParametresSmtp p = Complets();
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = essai::PortFerme();
    p.UtiliserProxy = false;
    f.AfficherParametres(p);
    f.show();
    QTest::mouseClick(f.BtnTester, Qt::LeftButton);
    ASSERT_EQ(vus.size(), 1u);
    // Only the start and the end are compared, since the reason between the brackets comes from
    // the failed connection and may differ from one system to another.
    const std::string debut = "La connexion avec le serveur SMTP a \xE9" "chou\xE9 (";
    EXPECT_EQ(vus[0].substr(0, debut.size()), debut) << vus[0];
    EXPECT_EQ(vus[0].substr(vus[0].size() - 2), ").");
    EXPECT_EQ(vus[0].find(kMotDePasseLong), std::string::npos);
    // a check that fails tests nothing
    vus.clear();
    // With no server, the click must stop at the validation: the single message is the check's
    // own, and no second one about a connection follows it.
    f.EditSmtp->clear();
    QTest::mouseClick(f.BtnTester, Qt::LeftButton);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].rfind("Vous devez", 0), 0u);
}

// The test runs under the wait window with the dialog's own text, a space before its points.
TEST_F(ParametresSmtp, LeTestAttendSousLeTexteDuDialogue) {
    Capturer();
    essai::GardeCrochet garde(ProcPatienterPendantProcedure);
    std::vector<std::string> attentes;
    // Takes the place of the wait window and must run the procedure itself before returning, since
    // the connection attempt is inside it; recording the text alone would leave the test button
    // without a result.
    ProcPatienterPendantProcedure = [&](const std::string& texte, const std::function<void()>& procedure) {
        attentes.push_back(texte);
        procedure();
    };
    TFicheParametreInternet f;
    TypeParametresSmtp p = Complets();
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = essai::PortFerme();
    p.UtiliserProxy = false;
    f.AfficherParametres(p);
    f.show();
    QTest::mouseClick(f.BtnTester, Qt::LeftButton);
    EXPECT_EQ(attentes, std::vector<std::string>{"Traitement en cours ..."});
}

// Without a password anywhere (no store, nothing in memory), the sending asks for the parameters
// once: the user types the password and validates; the next sending of the run finds it in memory,
// and the settings file still holds none.
TEST_F(ParametresSmtp, LeMotDePasseManquantEstDemandeUneFoisPuisGardeEnMemoire) {
    // The login stays on with an empty password, which is the one thing missing; the proxy is off
    // so that its own fields cannot be a second reason for the dialog to open.
    TypeParametresSmtp p = Complets();
    p.UtiliserProxy = false;
    p.MotDePasse.clear();
    ASSERT_TRUE(EcrireParametresSmtp(p));
    int montres = 0;
    {
        // Stays in place over both loads, so a dialog opened by the second one would be answered
        // too and raise montres to 2, instead of going unnoticed.
        test::Repondeur<TFicheParametreInternet> r([&](TFicheParametreInternet* f) {
            ++montres;
            EXPECT_EQ(f->EditNomCompteSMTP->text(), "secretariat");
            EXPECT_TRUE(f->EditMotDePasseSMTP->text().isEmpty());
            QTest::mouseClick(f->EditMotDePasseSMTP, Qt::LeftButton);
            QTest::keyClicks(f->EditMotDePasseSMTP, "tapee une seule fois, 2026");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        TypeParametresSmtp lu;
        ChargerParametresSmtp(lu);
        EXPECT_EQ(montres, 1);
        EXPECT_EQ(lu.MotDePasse, "tapee une seule fois, 2026");
        EXPECT_FALSE(ParametresSmtpIncomplets(lu));
        // what the dialog does not show came through
        EXPECT_EQ(lu.AdresseAssistance, "assistance@editeur.example");
        TypeParametresSmtp encore;
        // Starts from a new, empty structure, so the password can only come from what the first
        // load kept, not from lu.
        ChargerParametresSmtp(encore);
        EXPECT_EQ(montres, 1);
        EXPECT_EQ(encore.MotDePasse, "tapee une seule fois, 2026");
    }
    EXPECT_EQ(FichierReglages().find("tapee une seule fois"), std::string::npos);
}

// No answerer is installed here, so a dialog would have nobody to close it. The load must come
// back by itself with the parameters still incomplete.
TEST_F(ParametresSmtp, SansPersonnePourRepondreRienNEstDemandeEtLesParametresRestentIncomplets) {
    TypeParametresSmtp p;
    ChargerParametresSmtp(p);
    EXPECT_TRUE(ParametresSmtpIncomplets(p));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
    win::SettingsStore s;
    // SetUp deleted the key, so its absence shows that a load nobody answered wrote nothing: no
    // defaults are saved in the user's place.
    EXPECT_FALSE(s.KeyExists("Courrier"));
}

} // namespace
