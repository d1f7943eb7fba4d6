// The Internet tab of the settings dialog, reached from the Paramètres menu by an administrator of
// a "Direction" group logged in through the login window: the mail parameters typed with the
// keyboard, the test button tried on a closed port, the tab closed and the parameters read back
// from the settings file at the next opening, the password out of that file; the tab not offered to
// a user without the administration kind.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStackedWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "admin/settings/ParametresGeneraux.h"
#include "communication/EcouteurSmtp.h"
#include "communication/mail/ParametresSmtp.h"
#include "communication/sms/ParametresSms.h"
#include "controls/Ecran.h"
#include "platform/secrets/SecretStore.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/SettingsStore.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

constexpr ::essai::CompteEssai kDirection{"ADM", "ADMIN"};

class OngletInternetFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionEssai connexion_{std::vector<::essai::GroupeEssai>{{kDirection, "Direction", ngAdministration}}};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOngletsParametres>> sousPages_{SousPagesParametres};
    ::essai::GardeCrochet<int> ongletCourant_{OngletParametresCourant};
    std::vector<std::string> messages;

    void SetUp() override {
        win::SettingsStore s;
        s.DeleteKey("Courrier");
        s.DeleteKey("SMS");
        s.Flush();
        secrets::ForgetMemory();
        ASSERT_TRUE(connexion_.Connecter(kDirection));
        ASSERT_EQ(ModeAcces, kAccesModification);
        OuvrirFenetre(1024, 700);
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        TournerJusquAOisivete();
    }
    void TearDown() override {
        EcrireParametresSmtp(ParametresSmtpParDefaut());
        secrets::ForgetMemory();
        FenetreEssai::TearDown();
    }
    template <class W> static W* Champ(TFicheParamGeneraux* d, const char* nom) {
        W* w = d->Hotes[opInternet]->findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    // The field clicked, emptied with the keys, then the text typed.
    static void Taper(TFicheParamGeneraux* d, const char* nom, const QString& texte) {
        QLineEdit* e = Champ<QLineEdit>(d, nom);
        if (!e) return;
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        // QTest knows no key for a letter outside ASCII: its key event carries the text, as a
        // keyboard's does
        for (const QChar c : texte) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(e, c.toLatin1());
                continue;
            }
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &appui);
            QApplication::sendEvent(e, &relache);
        }
    }
};

TEST_F(OngletInternetFenetre, LAdministrateurRemplitLOngletAuClavierLeTesteEtLeRetrouveALaReouverture) {
    const uint16_t port = ::essai::PortFerme();
    const QString motDePasse = "Mot de passe de plus de douze caract\u00e8res";
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        ASSERT_TRUE(d->OngletVisible(opInternet));
        EXPECT_EQ(d->Pile->currentWidget(), d->Pages[opInternet]);
        // the dialog's own buttons stay behind: the settings dialog has no validation
        ASSERT_NE(Champ<QPushButton>(d, "BtnTester"), nullptr);
        EXPECT_TRUE(Champ<QPushButton>(d, "BtnTester")->isVisible());
        EXPECT_FALSE(Champ<QPushButton>(d, "BtnValider")->isVisible());
        EXPECT_FALSE(Champ<QPushButton>(d, "BtnAnnuler")->isVisible());
        EXPECT_EQ(Champ<QLineEdit>(d, "EditPortSmtp")->text(), "25");
        Taper(d, "EditName", "Secr\u00e9tariat du coll\u00e8ge");
        Taper(d, "EditEmail", "secretariat@college.example");
        Taper(d, "EditReplyTo", "vie.scolaire@college.example");
        Taper(d, "EditSmtp", "127.0.0.1");
        Taper(d, "EditPortSmtp", QString::number(port));
        QComboBox* securite = Champ<QComboBox>(d, "ComboSecurite");
        ASSERT_NE(securite, nullptr);
        EXPECT_EQ(securite->currentIndex(), int(SecuriteSmtp::StartTls));
        QTest::keyClick(securite, Qt::Key_Down);
        EXPECT_EQ(securite->currentIndex(), int(SecuriteSmtp::TlsImplicite));
        QCheckBox* login = Champ<QCheckBox>(d, "CheckBoxRequiertAuthentification");
        ASSERT_NE(login, nullptr);
        EXPECT_FALSE(Champ<QWidget>(d, "PanelAuthentificationSMTP")->isEnabled());
        QTest::mouseClick(login, Qt::LeftButton);
        EXPECT_TRUE(Champ<QWidget>(d, "PanelAuthentificationSMTP")->isEnabled());
        Taper(d, "EditNomCompteSMTP", "secretariat");
        Taper(d, "EditMotDePasseSMTP", motDePasse);
        test::SauverImage(d, "parametres-internet-administrateur-direction");

        messages.clear();
        QTest::mouseClick(Champ<QPushButton>(d, "BtnTester"), Qt::LeftButton);
        TournerJusquAOisivete();
        ASSERT_EQ(messages.size(), 1u);
        const std::string debut = "La connexion avec le serveur SMTP a \xE9" "chou\xE9 (";
        EXPECT_EQ(messages[0].substr(0, debut.size()), debut) << messages[0];
        EXPECT_EQ(messages[0].find(win::FromQString(motDePasse)), std::string::npos);
    });
    // closing the dialog saved the tab
    TypeParametresSmtp p;
    LireParametresSmtp(p);
    EXPECT_EQ(p.NomExpediteur, "Secr\xE9tariat du coll\xE8ge");
    EXPECT_EQ(p.AdresseExpediteur, "secretariat@college.example");
    EXPECT_EQ(p.AdresseReponse, "vie.scolaire@college.example");
    EXPECT_EQ(p.NomServeur, "127.0.0.1");
    EXPECT_EQ(p.PortIpServeur, port);
    EXPECT_EQ(p.Securite, SecuriteSmtp::TlsImplicite);
    EXPECT_TRUE(p.AvecAuthentification);
    EXPECT_EQ(p.Identifiant, "secretariat");
    EXPECT_EQ(p.MotDePasse, win::FromQString(motDePasse));
    EXPECT_FALSE(ParametresSmtpIncomplets(p));
    QFile ini(QString::fromStdString(win::NativePath(win::SettingsStore().Path())));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray octets = ini.readAll();
    EXPECT_TRUE(octets.contains("secretariat@college.example"));
    EXPECT_FALSE(octets.contains(motDePasse.toUtf8()));
    EXPECT_FALSE(octets.contains(motDePasse.left(12).toUtf8()));

    // opened again, the tab shows what was saved
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        EXPECT_EQ(Champ<QLineEdit>(d, "EditName")->text(), "Secr\u00e9tariat du coll\u00e8ge");
        EXPECT_EQ(Champ<QLineEdit>(d, "EditPortSmtp")->text(), QString::number(port));
        EXPECT_EQ(Champ<QComboBox>(d, "ComboSecurite")->currentIndex(), int(SecuriteSmtp::TlsImplicite));
        EXPECT_TRUE(Champ<QCheckBox>(d, "CheckBoxRequiertAuthentification")->isChecked());
        EXPECT_EQ(Champ<QLineEdit>(d, "EditMotDePasseSMTP")->text(), motDePasse);
        EXPECT_EQ(Champ<QLineEdit>(d, "EditMotDePasseSMTP")->echoMode(), QLineEdit::Password);
        test::SauverImage(d, "parametres-internet-administrateur-direction-rouvert");
    });
}

// Values changed and invalid are neither stored in silence nor lost: leaving the tab for another
// and closing the dialog are both refused with the check's message, the focus on the field to
// correct and the typing kept; nothing reaches the settings until it is corrected.
TEST_F(OngletInternetFenetre, UneSaisieInvalideNEstNiEnregistreeNiPerdue) {
    const std::string serveurVide = TraduireCle("EcnParamSmtpServeurVide");
    bool corrige = false;
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        Taper(d, "EditName", "Secr\u00e9tariat");
        Taper(d, "EditEmail", "secretariat@college.example");
        messages.clear();
        // another tab clicked: refused, the page stays
        const QRect etablissement = d->Onglets->tabRect(TFicheParamGeneraux::PlaceDeLOnglet(opEtablissement));
        ASSERT_TRUE(d->OngletVisible(opEtablissement));
        QTest::mouseClick(d->Onglets, Qt::LeftButton, {}, etablissement.center());
        TournerJusquAOisivete();
        EXPECT_EQ(d->Pile->currentWidget(), d->Pages[opInternet]);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], serveurVide);
        EXPECT_EQ(QApplication::focusWidget(), Champ<QLineEdit>(d, "EditSmtp"));
        // then the dialog's own close, clicked by the caller once this returns, is refused too; the
        // field is corrected after it
        QTimer::singleShot(50, [this, d, &corrige, serveurVide] {
            EXPECT_TRUE(d->isVisible()) << "the dialog stays open on the field to correct";
            EXPECT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages.back(), serveurVide);
            TypeParametresSmtp lu;
            LireParametresSmtp(lu);
            EXPECT_EQ(lu.NomExpediteur, "") << "nothing stored while invalid";
            EXPECT_EQ(Champ<QLineEdit>(d, "EditName")->text(), "Secr\u00e9tariat") << "the typing kept";
            test::SauverImage(d, "parametres-internet-saisie-invalide-administrateur-direction");
            Taper(d, "EditSmtp", "127.0.0.1");
            corrige = true;
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
    });
    EXPECT_TRUE(corrige);
    TypeParametresSmtp p;
    LireParametresSmtp(p);
    EXPECT_EQ(p.NomExpediteur, "Secr\xE9tariat");
    EXPECT_EQ(p.AdresseExpediteur, "secretariat@college.example");
    EXPECT_EQ(p.NomServeur, "127.0.0.1");
}

// The SMS service's box beside the mail's: an address in clear towards another computer refused with
// its message and the focus on it, then the https address, the customer number and the provider's
// values typed, stored at the tab's close and shown again at the next opening.
TEST_F(OngletInternetFenetre, LeServiceSMSSeRegleEnHttpsSeulement) {
    bool corrige = false;
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        ASSERT_NE(Champ<QLineEdit>(d, "EditAdresseSMS"), nullptr);
        EXPECT_TRUE(Champ<QLineEdit>(d, "EditAdresseSMS")->isVisible());
        Taper(d, "EditName", "Secr\u00e9tariat");
        Taper(d, "EditEmail", "secretariat@college.example");
        Taper(d, "EditSmtp", "127.0.0.1");
        Taper(d, "EditAdresseSMS", "http://sms.fournisseur.example");
        Taper(d, "EditClientSMS", "C-0042");
        Taper(d, "EditGraineSMS", "11101");
        Taper(d, "EditMultiplicateurSMS", "2623");
        Taper(d, "EditAdditifSMS", "7239");
        messages.clear();
        QTimer::singleShot(50, [this, d, &corrige] {
            EXPECT_TRUE(d->isVisible());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle("EcnParamSmsAdresseRefusee"));
            EXPECT_EQ(QApplication::focusWidget(), Champ<QLineEdit>(d, "EditAdresseSMS"));
            TypeParametresSms lu;
            LireParametresSms(lu);
            EXPECT_EQ(lu.Adresse, "") << "nothing stored while refused";
            Taper(d, "EditAdresseSMS", "https://sms.fournisseur.example");
            test::SauverImage(d, "parametres-internet-service-sms-administrateur-direction");
            corrige = true;
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
    });
    EXPECT_TRUE(corrige);
    TypeParametresSms p;
    LireParametresSms(p);
    EXPECT_EQ(p.Adresse, "https://sms.fournisseur.example");
    EXPECT_EQ(p.Client, "C-0042");
    EXPECT_EQ(p.Cle.Graine, 11101);
    EXPECT_EQ(p.Cle.Multiplicateur, 2623);
    EXPECT_EQ(p.Cle.Additif, 7239);
    EXPECT_TRUE(ParametresSmsComplets(p));
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresInternet", [&](TFicheParamGeneraux* d) {
        EXPECT_EQ(Champ<QLineEdit>(d, "EditAdresseSMS")->text(), "https://sms.fournisseur.example");
        EXPECT_EQ(Champ<QLineEdit>(d, "EditMultiplicateurSMS")->text(), "2623");
    });
    win::SettingsStore s;
    s.DeleteKey("SMS");
    s.Flush();
}

TEST_F(OngletInternetFenetre, UnUtilisateurSansLaNatureAdministrationNeVoitPasLOnglet) {
    ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
    TournerJusquAOisivete();
    ASSERT_EQ(ModeAcces, kAccesModification);
    QMenu* m = OuvrirMenu(kMenuParametres);
    ASSERT_NE(m, nullptr);
    QAction* internet = FicheMenus()->Action("CmdParametresInternet");
    ASSERT_NE(internet, nullptr);
    EXPECT_FALSE(internet->isEnabled());
    QTest::keyClick(m, Qt::Key_Escape);
    essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresFamilles", [&](TFicheParamGeneraux* d) {
        EXPECT_FALSE(d->OngletVisible(opInternet));
    });
}

} // namespace
} // namespace tvl
