// The mail path against the Python listener of 127.0.0.1: headers written as encoded words (a CR LF
// in a subject stays inside its word), messages read back whole (accents, a 2,500-character line, a
// lone dot, three To and a Bcc), the TLS and login rules (a login never leaves in clear, credentials
// reach the listener only after STARTTLS), and the failures of each step in French with nothing
// counted sent. The certificates are made by openssl at the start, their authority given as the
// extra CA file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "communication/CourrierHtml.h"
#include "communication/CertificatsEssai.h"
#include "communication/EcouteurSmtp.h"
#include "communication/mail/ClientSmtp.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mail/DocumentMhtml.h"
#include "communication/mail/EnvoiCourriersHtml.h"
#include "GardeCrochet.h"
#include "communication/mail/ObjetMime.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"

using namespace tvl;

namespace {

constexpr const char* kUtilisateur = "secretariat";
// The listener is given this password as the one it accepts, and TlsEtLogin also searches for it
// in the error output and in the error texts. Its form is unusual enough that a match there can
// only come from the settings.
constexpr const char* kMotDePasse = "Pa55-mot-de-passe";

using essai::LesCertificats;

// The sender's name is in Windows-1252, where \xE9 is an e with an acute accent. Without a login,
// Identifiant and MotDePasse keep their defaults, so motDePasse counts only when login is true.
// Callers that need another server, sender or authority change the returned copy before handing it
// to the client.
TypeParametresSmtp Parametres(int port, SecuriteSmtp securite, bool login, const std::string& motDePasse = kMotDePasse) {
    TypeParametresSmtp p;
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = static_cast<uint16_t>(port);
    p.NomExpediteur = "Secr\xE9tariat";
    p.AdresseExpediteur = "secretariat@college.example";
    p.Securite = securite;
    p.AvecAuthentification = login;
    if (login) p.Identifiant = kUtilisateur, p.MotDePasse = motDePasse;
    p.FichierAutorites = win::FromQString(LesCertificats().ca);
    return p;
}

// Builds a whole message, with the empty line that ends its headers. The subject goes in as it is,
// so pass ASCII without line breaks. The To header plays no part in delivery: the tests set the
// envelope separately through Destinataires, usually to another address.
std::string Message(const std::string& sujet = "Essai") {
    return "From: <secretariat@college.example>\r\nTo: <a@exemple.example>\r\nSubject: " + sujet + "\r\n\r\nCorps\r\n";
}

// ---------------------------------------------------------------- headers and bodies

TEST(EnteteMime, MotsCodes) {
    struct Cas {
        const char* ligne;
        const char* attendu;
    } cas[] = {
        {"Subject: R\xE9union des parents", "Subject: =?utf-8?Q?R=C3=A9union?= des parents"},
        {"Subject: \xC9l\xE8ve absent \xE0 8h", "Subject: =?utf-8?Q?=C3=89l=C3=A8ve=20absent=20=C3=A0?= 8h"},
        {"Subject: Tout en ASCII", "Subject: Tout en ASCII"},
        // a line break in a value stays inside an encoded word: no header of its own
        {"Subject: Bonjour\r\nBcc: x@pirate.example", "Subject: =?utf-8?Q?Bonjour=0D=0ABcc=3A?= x@pirate.example"},
        // one quoted word encoded: every quoted one goes with it
        {"To: \"H\xE9l\xE8ne Dupont\" <h@exemple.example>", "To: =?utf-8?Q?=22H=C3=A9l=C3=A8ne=20Dupont=22?= <h@exemple.example>"},
        {"Subject: \x80 et \x9C", "Subject: =?utf-8?Q?=E2=82=AC=20et=20=C5=93?="},
    };
    // The input is Windows-1252: \x80 becomes E2 82 AC and \x9C becomes C5 93. One encoded word
    // runs from the first word that needs it to the last, taking in the plain words between. In
    // the second case "absent" and its blanks, written =20, are inside, while the final "8h" stays
    // outside in clear.
    for (const Cas& c : cas) EXPECT_EQ(EncoderEnteteMime(c.ligne), c.attendu) << c.ligne;
    // a long accented subject is cut into encoded words of at most 75 characters, between characters
    std::string long_(300, '\xE9');
    // One accented letter takes six characters, =C3=A9, and the wrapping =?utf-8?Q? and ?= take
    // twelve. Ten letters give 72 characters and eleven would give 78, so 300 letters need many
    // words.
    const std::string e = EncoderEnteteMime("Subject: " + long_);
    for (size_t debut = e.find("=?"); debut != std::string::npos; debut = e.find("=?", debut + 2)) {
        // The ten characters skipped are the opening =?utf-8?Q?. Searched from its start, the word
        // would seem to end at once, because the last question mark of the opening followed by the
        // = of =C3 also reads as ?=.
        const size_t fin = e.find("?=", debut + 10);
        ASSERT_NE(fin, std::string::npos);
        EXPECT_LE(fin + 2 - debut, 75u) << e;
        debut = fin;
    }
    // The letter is the byte pair C3 A9. A cut between the two would leave =C3 just before the
    // closing ?=, and a reader that decodes words one by one would find an incomplete character.
    EXPECT_EQ(e.find("=C3?="), std::string::npos) << "a character cut in two";
}

TEST(EnteteMime, SectionsEtConteneurs) {
    TDocumentMhtml d("Frontiere1");
    // The blanks and line breaks around the paragraph are there to be trimmed. The expected part
    // below starts directly with <p> and has only one empty line between the text and the closing
    // boundary.
    d.DefinirHtml("  \r\n<p>\xE9t\xE9</p>\r\n  ");
    std::string t;
    d.Ecrire(nullptr, true, t);
    EXPECT_NE(t.find("MIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"Frontiere1\"\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("This is a multi-part message in MIME format.\r\n\r\n--Frontiere1\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Content-Type: text/html;\r\n\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                     "<p>=C3=A9t=C3=A9</p>\r\n\r\n--Frontiere1--\r\n"),
              std::string::npos)
        << "the HTML in UTF-8, trimmed: " << t;
    // The same document is written a second time with only this flag changed. The multipart
    // wrapper, its boundary and the introductory sentence must all go, and the headers of the HTML
    // part become those of the message.
    d.PartieUnique = true;
    std::string seule;
    d.Ecrire(nullptr, true, seule);
    EXPECT_EQ(seule.find("Frontiere1"), std::string::npos) << seule;
    EXPECT_EQ(seule.find("This is a multi-part"), std::string::npos) << seule;
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The same form is used for error texts further down.
    EXPECT_EQ(seule.rfind("MIME-Version: 1.0\r\nContent-Type: text/html;\r\n\tcharset=", 0), 0u) << seule;
}

TEST(EnteteMime, QuotedPrintableSansLigneLongue) {
    std::string ligne;
    // This text is already UTF-8, unlike the input of EncoderEnteteMime above. Every seventh
    // position holds a two-byte letter that grows to six characters once encoded, so the places
    // where a line may be cut do not fall at regular columns.
    for (int i = 0; i < 2500; ++i) ligne += i % 7 == 0 ? "\xC3\xA9" : "a";
    const std::string qp = EncoderQuotedPrintable(ligne + "\r\n.\r\nfin ");
    size_t debut = 0;
    while (debut < qp.size()) {
        size_t fin = qp.find("\r\n", debut);
        // The last line has no CR LF after it, so its end is the end of the text. Adding 2 then
        // takes debut past the size and ends the loop.
        if (fin == std::string::npos) fin = qp.size();
        EXPECT_LE(fin - debut, 76u);
        debut = fin + 2;
    }
    EXPECT_NE(qp.find("\r\n.\r\n"), std::string::npos) << "the dot is left to the transport";
    // The input ends in "fin " with one blank. A blank at the end of a line may be dropped in
    // transit, so it has to come out as =20.
    EXPECT_EQ(qp.substr(qp.size() - 6), "fin=20") << "a trailing blank is encoded";
}

TEST(AdresseSimple, Regles) {
    struct Cas {
        std::string adresse;
        bool simple;
    } cas[] = {
        {"parent@exemple.example", true},
        {"a.b-c+d@sous.exemple.example", true},
        {"parent@localhost", false},
        {"a@@exemple.example", false},
        {"a@b@exemple.example", false},
        {"@exemple.example", false},
        {"a@exemple..example", false},
        {"a@-exemple.example", false},
        {"a b@exemple.example", false},
        {"a@exemple.example\r\nRCPT TO:<x@y.example>", false},
        {"<a@exemple.example>", false},
        {std::string(242, 'a') + "@exemple.com", true},
        {std::string(243, 'a') + "@exemple.com", false},
    };
    // The last two cases fix the length limit: "@exemple.com" has 12 characters, so 242 letters
    // give 254, accepted, and 243 give 255, refused. Blanks, angle brackets and line breaks are
    // refused because the address is placed inside an SMTP command line, where they would change
    // the command or start another.
    for (const Cas& c : cas) EXPECT_EQ(net::PlainAddress(c.adresse), c.simple) << c.adresse;
}

// ---------------------------------------------------------------- TLS and logins

struct CasTls {
    const char* nom;
    SecuriteSmtp securite;
    bool login;
    const char* mode;          // the listener's, nullptr: a closed port
    const char* autorite;      // "ca", "autre"
    // What the client sends. The listener is always set up with kMotDePasse, so any other value
    // here produces the refused login.
    const char* motDePasse;
    // Key of the text that gives the cause. A failure is expected to open with the general
    // TvlSmtpConnexionImpossible text and to contain this one after it.
    const char* cleAttendue;   // empty: sent
    // False also for a login refused by the client itself: the listener is running in that case,
    // yet its journal must stay empty.
    bool contacte;             // the listener saw a session
};

class TlsEtLogin : public ::testing::TestWithParam<CasTls> {};

TEST_P(TlsEtLogin, Envoi) {
    const CasTls& c = GetParam();
    ASSERT_TRUE(LesCertificats().ok) << "openssl";
    // Stays null for the closed port. That is also what ends the test early below, since there is
    // then no journal to read.
    std::unique_ptr<essai::EcouteurSmtp> ecouteur;
    int port = essai::PortFerme();
    if (c.mode) {
        ecouteur = std::make_unique<essai::EcouteurSmtp>(c.mode, LesCertificats().certificat, LesCertificats().cle,
                                                         QString(kUtilisateur) + ":" + kMotDePasse);
        ASSERT_GT(ecouteur->port, 0);
        port = ecouteur->port;
    }
    TypeParametresSmtp p = Parametres(port, c.securite, c.login, c.motDePasse);
    // Replaces the authority with one that did not sign the listener's certificate, so the TLS
    // handshake has to fail although the listener itself behaves normally.
    if (std::string(c.autorite) == "autre") p.FichierAutorites = win::FromQString(LesCertificats().autreCa);
    // the process's error output kept aside while the client runs, then searched for the password
    QTemporaryDir sortie;
    const std::string chemin = sortie.path().toStdString() + "/stderr.txt";
    // Text still buffered must reach the real error output before descriptor 2 is turned to the
    // file. The second flush, before the descriptor is put back, does the reverse and sends what
    // the client wrote into the file.
    std::fflush(stderr);
    const int sauve = dup(2);
    const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // From here until descriptor 2 is restored there must be no ASSERT: it returns from the
    // function at once, and the error output of the whole process would stay in the temporary
    // file.
    dup2(fd, 2);
    TClientSmtp client;
    client.DefinirParametres(p);
    // A null pointer means success, here as for EnvoyerCourrier. The variable keeps the error of
    // whichever step failed, so the checks below are the same for a failed connection and a failed
    // send.
    std::unique_ptr<TErreur> e = client.Connecter();
    if (!e) {
        client.Destinataires = {"parent@exemple.example"};
        client.TexteMessage = Message();
        e = client.EnvoyerCourrier();
    }
    // Called even after a failure, and inside the redirected stretch, so that anything written
    // while closing is searched as well.
    client.Deconnecter();
    std::fflush(stderr);
    dup2(sauve, 2);
    close(sauve);
    close(fd);
    QFile erreurs(QString::fromStdString(chemin));
    ASSERT_TRUE(erreurs.open(QIODevice::ReadOnly));
    EXPECT_FALSE(erreurs.readAll().contains(kMotDePasse)) << "the password on the error output";
    const std::string texte = e ? e->GetMessage() : std::string();
    if (*c.cleAttendue) {
        ASSERT_TRUE(e) << c.nom;
        EXPECT_EQ(texte.rfind(TexteCle("TvlSmtpConnexionImpossible", {"127.0.0.1"}), 0), 0u) << texte;
        EXPECT_NE(texte.find(TexteCle(c.cleAttendue)), std::string::npos) << texte;
    } else {
        EXPECT_FALSE(e) << texte;
    }
    EXPECT_EQ(texte.find(kMotDePasse), std::string::npos) << "no password in a text";
    // The checks that follow are about what the listener saw, as opposed to what the client
    // reported.
    if (!ecouteur) return;
    const QJsonArray journal = ecouteur->Journal();
    EXPECT_EQ(!journal.isEmpty(), c.contacte) << c.nom;
    EXPECT_EQ(ecouteur->Recus().size(), *c.cleAttendue ? 0 : 1) << "nothing counted sent on a failure";
    for (const QJsonValue& s : journal) {
        const QJsonObject session = s.toObject();
        EXPECT_FALSE(session["avant_tls"].toArray().contains(QString("AUTH"))) << "a login before TLS";
        for (const QJsonValue& i : session["identifiants"].toArray()) EXPECT_TRUE(i.toObject()["apres_tls"].toBool());
        // Limited to the logins that succeed: a wrong password also reaches the listener, and how
        // many attempts it records is not fixed here. The size is asserted first because the next
        // line reads element 0.
        if (c.login && !*c.cleAttendue) {
            ASSERT_EQ(session["identifiants"].toArray().size(), 1);
            EXPECT_EQ(session["identifiants"].toArray()[0].toObject()["utilisateur"].toString(), kUtilisateur);
        }
    }
}

// Loopback in clear is the only plain connection; "TvlSmtp..." keys name what kept the message back.
INSTANTIATE_TEST_SUITE_P(
    Courriel, TlsEtLogin,
    ::testing::Values(CasTls{"StartTlsEtLogin", SecuriteSmtp::StartTls, true, "accepte,starttls,auth", "ca", kMotDePasse, "", true},
                      CasTls{"TlsImpliciteEtLogin", SecuriteSmtp::TlsImplicite, true, "accepte,tls,auth", "ca", kMotDePasse, "", true},
                      CasTls{"StartTlsSansLogin", SecuriteSmtp::StartTls, false, "accepte,starttls", "ca", kMotDePasse, "", true},
                      CasTls{"ClairVersCePoste", SecuriteSmtp::Aucune, false, "accepte", "ca", kMotDePasse, "", true},
                      CasTls{"LoginEnClair", SecuriteSmtp::Aucune, true, "accepte,auth", "ca", kMotDePasse,
                             "TvlSmtpIdentifiantSansChiffrement", false},
                      CasTls{"PasDeStartTls", SecuriteSmtp::StartTls, true, "accepte,auth", "ca", kMotDePasse,
                             "TvlSmtpChiffrementNonOffert", true},
                      CasTls{"MauvaisCertificat", SecuriteSmtp::StartTls, true, "accepte,starttls,auth", "autre", kMotDePasse,
                             "TvlSmtpChiffrementEchoue", true},
                      CasTls{"MauvaisMotDePasse", SecuriteSmtp::StartTls, true, "accepte,starttls,auth", "ca", "faux",
                             "TvlSmtpIdentificationRefusee", true},
                      CasTls{"PortFerme", SecuriteSmtp::StartTls, false, nullptr, "ca", kMotDePasse, "TvlSmtpPasDeReponse", false}),
    [](const ::testing::TestParamInfo<CasTls>& i) { return std::string(i.param.nom); });

// The settings have neither encryption nor login, so what is refused is the distance alone.
// Looking for the specific text matters: a name that cannot be resolved would also give an error,
// but not this one.
TEST(ClientSmtp, ClairVersUnAutrePosteRefuseAvantDeSeConnecter) {
    TypeParametresSmtp p = Parametres(25, SecuriteSmtp::Aucune, false);
    p.NomServeur = "smtp.exemple.example";
    TClientSmtp client;
    client.DefinirParametres(p);
    const std::unique_ptr<TErreur> e = client.Connecter();
    ASSERT_TRUE(e);
    EXPECT_NE(e->GetMessage().find(TexteCle("TvlSmtpClairVersDistant")), std::string::npos) << e->GetMessage();
}

// Second message: RSET before MAIL FROM, on the same session; the test's MAIL FROM still says QUIT.
TEST(ClientSmtp, UneSessionRsetEntreLesMessagesEtTest) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    // Collects the message boxes that would be shown. Textes being empty at the end is the proof
    // that no confirmation was asked for a recipient.
    test::MessagesScriptes questions;
    TClientSmtp client;
    client.DefinirParametres(Parametres(ecouteur.port, SecuriteSmtp::Aucune, false));
    ASSERT_FALSE(client.Connecter());
    // Three messages, the middle one to another recipient, so that RSET is seen twice and a change
    // of recipient is shown to need no new session.
    for (int i = 0; i < 3; ++i) {
        // no domain is internal: whatever the addresses, nothing is asked
        client.Destinataires = {i == 1 ? "direction@exemple.example" : "parent@exemple.example"};
        client.TexteMessage = Message("n" + std::to_string(i));
        EXPECT_FALSE(client.EnvoyerCourrier());
    }
    client.Deconnecter();
    EXPECT_TRUE(questions.Textes.empty());
    EXPECT_FALSE(TClientSmtp::EstAdresseInterne("x@exemple.example"));
    const QJsonArray journal = ecouteur.Journal();
    ASSERT_EQ(journal.size(), 1);
    QStringList commandes;
    for (const QJsonValue& v : journal[0].toObject()["commandes"].toArray()) commandes << v.toString();
    // The first MAIL has no RSET before it, and the third DATA goes straight to QUIT: the reset is
    // sent at the start of the next message, not at the end of the one just delivered. EHLO and
    // NOOP appear once, as the session is not reopened.
    EXPECT_EQ(commandes.join(" ").toStdString(),
              "EHLO NOOP MAIL RCPT DATA RSET MAIL RCPT DATA RSET MAIL RCPT DATA QUIT");

    essai::EcouteurSmtp refus("accepte,expediteur");
    ASSERT_GT(refus.port, 0);
    TClientSmtp test;
    test.DefinirParametres(Parametres(refus.port, SecuriteSmtp::Aucune, false));
    // Tester opens the connection itself, which is why Connecter is not called on this client.
    const std::unique_ptr<TErreur> e = test.Tester();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage().rfind(TexteCle("TvlSmtpExpediteurRejete", {"\"Secr\xE9tariat\" <secretariat@college.example>"}), 0), 0u)
        << e->GetMessage();
    EXPECT_NE(e->GetMessage().find("553 expediteur refuse"), std::string::npos) << e->GetMessage();
    // Read before TesterConnexionSmtp connects to this listener again below, so a single session
    // is expected.
    const QJsonArray j = refus.Journal();
    ASSERT_EQ(j.size(), 1);
    EXPECT_TRUE(j[0].toObject()["commandes"].toArray().contains(QString("QUIT")));

    // the settings' test button runs this same handshake
    EXPECT_FALSE(TesterConnexionSmtp(Parametres(ecouteur.port, SecuriteSmtp::Aucune, false)));
    // The result is the error text, and an empty optional means the settings work. It has the
    // opposite sense of a success flag, hence the EXPECT_FALSE on the accepting listener just
    // above.
    const std::optional<std::string> t = TesterConnexionSmtp(Parametres(refus.port, SecuriteSmtp::Aucune, false));
    ASSERT_TRUE(t);
    EXPECT_NE(t->find("553 expediteur refuse"), std::string::npos) << *t;
}

// A refused RSET stops the next message with the reset's error, and stays due; the test button,
// whose sender was accepted, does not blame the sender for the reset that follows it.
TEST(ClientSmtp, ReinitialisationRefusee) {
    essai::EcouteurSmtp ecouteur("accepte,rset");
    ASSERT_GT(ecouteur.port, 0);
    TClientSmtp client;
    client.DefinirParametres(Parametres(ecouteur.port, SecuriteSmtp::Aucune, false));
    ASSERT_FALSE(client.Connecter());
    client.Destinataires = {"parent@exemple.example"};
    client.TexteMessage = Message("n0");
    // Goes through although the listener refuses RSET, because nothing has been sent yet on this
    // session and no reset is due.
    EXPECT_FALSE(client.EnvoyerCourrier());
    client.TexteMessage = Message("n1");
    const std::unique_ptr<TErreur> e = client.EnvoyerCourrier();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage().rfind(TexteCle("TvlSmtpReinitialisationRejetee", {"127.0.0.1"}), 0), 0u) << e->GetMessage();
    EXPECT_NE(e->GetMessage().find("502 reinitialisation refusee"), std::string::npos) << e->GetMessage();
    // Still true after the refusal: it records that a message went out since the last accepted
    // reset. Cleared here, it would let a further attempt start MAIL on a session that was never
    // reset.
    EXPECT_TRUE(client.CourrierEnvoye);
    client.Deconnecter();
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].toObject()["sujet"].toString(), "n0");
    QStringList commandes;
    for (const QJsonValue& s : ecouteur.Journal())
        for (const QJsonValue& v : s.toObject()["commandes"].toArray()) commandes << v.toString();
    // The one MAIL belongs to n0. The refused reset stopped n1 before its own, so the server never
    // began a second transaction.
    EXPECT_EQ(commandes.count("MAIL"), 1) << commandes.join(" ").toStdString();

    EXPECT_FALSE(TesterConnexionSmtp(Parametres(ecouteur.port, SecuriteSmtp::Aucune, false)));
}

// An address refused before anything is asked: the error says why, not with the server's "250" to
// the step before as if it were its reply.
TEST(ClientSmtp, AdresseRefuseeSansLaReponsePrecedente) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    // The first turn has a good sender and a recipient without a dotted domain, the second a
    // sender without any domain and a good recipient. Both sides of the envelope are thus tried,
    // one at a time.
    for (const char* expediteur : {"secretariat@college.example", "secretariat"}) {
        TypeParametresSmtp p = Parametres(ecouteur.port, SecuriteSmtp::Aucune, false);
        p.AdresseExpediteur = expediteur;
        TClientSmtp client;
        client.DefinirParametres(p);
        // Succeeds even with the sender "secretariat": the address is examined when a message is
        // sent, not at the connection.
        ASSERT_FALSE(client.Connecter());
        client.Destinataires = {std::string(expediteur) == "secretariat" ? "parent@exemple.example" : "parent@exemple"};
        client.TexteMessage = Message();
        const std::unique_ptr<TErreur> e = client.EnvoyerCourrier();
        ASSERT_TRUE(e) << expediteur;
        EXPECT_NE(e->GetMessage().find(TexteCle("TvlSmtpAdresseRefusee")), std::string::npos) << e->GetMessage();
        // An accepted step is answered with 250, and such a reply is the last thing the server
        // said before the address was examined. Repeated in the error, it would look like the
        // reason.
        EXPECT_EQ(e->GetMessage().find("250 "), std::string::npos) << e->GetMessage();
        client.Deconnecter();
    }
    EXPECT_TRUE(ecouteur.Recus().isEmpty());
}

// ---------------------------------------------------------------- messages read back

class CourrielLu : public ::testing::Test {
protected:
    // Mail settings are stored outside the test object, so they are cleared before as well as
    // after: a test neither inherits values nor leaves the port of a listener that is gone.
    void SetUp() override { essai::EffacerReglagesCourrier(); }
    void TearDown() override { essai::EffacerReglagesCourrier(); }
    // The batch and the single sender are given no TypeParametresSmtp here and use the stored
    // settings, so this has to run before anything is sent or connected.
    static void Reglages(int port) { essai::ReglerCourrierLocal(port); }
    test::MessagesScriptes messages_;
};

TEST_F(CourrielLu, LotHtmlRelu) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    TEnvoiCourriersHtml lot("Essai", "Tavelin");
    const std::string longue(2500, 'x');
    TCourrierMhtml* m = lot.AjouterCourrier();
    // List 0 holds the To recipients and list 2 the blind copies, as the headers read back below
    // show.
    for (const char* a : {"un@exemple.example", "deux@exemple.example", "trois@exemple.example"}) m->Destinataires(0).push_back(a);
    m->Destinataires(2).push_back("cache@exemple.example");
    // This address is already in To. The listener must see it once: three To and two blind copies
    // make five entries but four RCPT.
    m->Destinataires(2).push_back("un@exemple.example");
    m->Sujet = "R\xE9union\r\nBcc: pirate@exemple.example";
    m->DefinirHtml("<p>\xC9l\xE8ve \x80</p>\r\n" + longue + "\r\n.\r\n<p>fin</p>");
    TCourrierMhtml* m2 = lot.AjouterCourrier();
    m2->Destinataires(0).push_back("quatre@exemple.example");
    m2->Sujet = "Second";
    m2->DefinirHtml("<p>2</p>");
    // Copied now because the batch holds no message after EnvoyerTout, so m and m2 are not to be
    // used beyond that call.
    const std::string id1 = m->MessageId, id2 = m2->MessageId;
    EXPECT_TRUE(lot.EnvoyerTout());
    EXPECT_EQ(lot.Nombre(), 0u);
    EXPECT_TRUE(ecouteur.Erreurs().isEmpty()) << ecouteur.Erreurs().constData();
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TexteCle("TvlEnvoiCourriersTousEnvoyes", {"2"}));
    // Two messages of one batch share the first 14 characters of their identifiers and differ only
    // further on.
    EXPECT_EQ(id1.substr(0, 14), id2.substr(0, 14));
    EXPECT_NE(id1, id2);
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 2);
    const QJsonObject r = recus[0].toObject();
    EXPECT_EQ(r["sujet"].toString(), QString::fromUtf8("R\xC3\xA9union\r\nBcc: pirate@exemple.example"));
    EXPECT_FALSE(r["entetes"].toArray().contains(QString("bcc"))) << "the subject made no header";
    QStringList rcpt;
    for (const QJsonValue& v : r["rcpt"].toArray()) rcpt << v.toString();
    EXPECT_EQ(rcpt.join(" ").toStdString(),
              "<cache@exemple.example> <deux@exemple.example> <trois@exemple.example> <un@exemple.example>");
    // The To header keeps the order in which the addresses were added, while the envelope above is
    // compared in alphabetical order.
    EXPECT_EQ(r["a"].toString().toStdString(), "un@exemple.example, deux@exemple.example, trois@exemple.example");
    EXPECT_EQ(r["brut"].toString().indexOf("cache@"), -1) << "the blind copy in no header";
    // The body holds a line of 2,500 characters, so this passes only if it was cut for transport.
    // The check on the HTML below then shows that the cuts vanish on decoding.
    EXPECT_LE(r["ligne_max"].toInt(), 78);
    const QString html = r["html"].toString().replace("\r\n", "\n");
    EXPECT_TRUE(html.contains(QString::fromUtf8("<p>\xC3\x89l\xC3\xA8ve \xE2\x82\xAC</p>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QString::fromStdString("\n" + longue + "\n.\n"))) << "the long line whole, the dot alone";
    EXPECT_EQ(recus[1].toObject()["sujet"].toString(), "Second");
}

TEST_F(CourrielLu, LotAvecEchecsEtAdresseRefusee) {
    essai::EcouteurSmtp ecouteur("refuse");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    TEnvoiCourriersHtml lot("Essai", "Tavelin");
    lot.AjouterCourrier()->Destinataires(0).push_back("un@exemple.example");
    // The two messages fail in different ways: the first is refused by the server with a 550,
    // while this address has blanks and is refused by the program. The single box must report both
    // reasons.
    lot.AjouterCourrier()->Destinataires(0).push_back("pas une adresse@exemple.example");
    EXPECT_FALSE(lot.EnvoyerTout());
    ASSERT_EQ(messages_.Textes.size(), 1u);
    const std::string& t = messages_.Textes[0];
    EXPECT_EQ(t.rfind(TexteCle("TvlEnvoiCourriersAucunEnvoye", {"2"}) + "\r\n" + TexteCle("TvlEnvoiCourriersDestinataires"), 0), 0u) << t;
    EXPECT_NE(t.find("\tpas une adresse@exemple.example\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find(TexteCle("TvlSmtpAdresseInvalide", {"pas une adresse@exemple.example"})), std::string::npos) << t;
    EXPECT_NE(t.find(TexteCle("TvlSmtpNonDelivreA", {"un@exemple.example"})), std::string::npos) << t;
    EXPECT_NE(t.find("550 boite inconnue"), std::string::npos) << t;
    EXPECT_EQ(lot.DestinatairesEchoues.size(), 2u);
    EXPECT_TRUE(ecouteur.Recus().isEmpty());
}

// The one box of a batch, by how many messages failed: its text as a whole (counts, the failed
// recipients, the detail of each failure) and its genre, information only when none failed. A
// message fails here by an address refused before anything is asked of the server.
TEST_F(CourrielLu, LeBilanDuLotSelonLeNombreDEchecs) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    essai::GardeCrochet garde(ProcAfficherMessage);
    std::vector<std::pair<std::string, uint8_t>> boites;
    // Takes the place of the message box and keeps its text and genre. It captures boites by
    // reference, so it must not be called once this test has ended.
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t genre, uint8_t, QWidget*, bool) {
        boites.emplace_back(t, genre);
        return static_cast<int>(vcl::mrOk);
    };
    // debut holds only the lines with the counts. When some messages succeed and others fail there
    // are two, sent then failed: 5 messages with 2 failures give "3 of 5" followed by "2 of 5".
    // The recipients and details are added in the loop.
    const struct {
        size_t n, echecs;
        std::string debut;
    } cas[] = {
        {1, 0, TexteCle("TvlEnvoiCourriersUnEnvoye")},
        {3, 0, TexteCle("TvlEnvoiCourriersTousEnvoyes", {"3"})},
        {1, 1, TexteCle("TvlEnvoiCourriersUnEchoue")},
        {3, 3, TexteCle("TvlEnvoiCourriersAucunEnvoye", {"3"})},
        {5, 2, TexteCle("TvlEnvoiCourriersPlusieursSurEnvoyes", {"3", "5"}) + "\r\n" +
                   TexteCle("TvlEnvoiCourriersPlusieursSurEchoues", {"2", "5"})},
        {5, 4, TexteCle("TvlEnvoiCourriersUnSurEnvoye", {"5"}) + "\r\n" + TexteCle("TvlEnvoiCourriersPlusieursSurEchoues", {"4", "5"})},
        {5, 1, TexteCle("TvlEnvoiCourriersPlusieursSurEnvoyes", {"4", "5"}) + "\r\n" + TexteCle("TvlEnvoiCourriersUnSurEchoue", {"5"})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.n) + " messages, " + std::to_string(c.echecs) + " failed");
        boites.clear();
        TEnvoiCourriersHtml lot("Essai", "Tavelin");
        std::vector<std::string> echoues;
        for (size_t i = 0; i < c.n; ++i) {
            TCourrierMhtml* m = lot.AjouterCourrier();
            // no dotted domain: refused by the program, never sent
            const std::string a = i < c.echecs ? "echec" + std::to_string(i) + "@sansdomaine" : "parent" + std::to_string(i) + "@exemple.example";
            // The failing messages are the first ones of the batch, so echoues has the order in
            // which the box must list them.
            if (i < c.echecs) echoues.push_back(a);
            m->Destinataires(0).push_back(a);
            m->Sujet = "Bilan";
            m->DefinirHtml("<p>bilan</p>");
        }
        EXPECT_EQ(lot.EnvoyerTout(), c.echecs == 0);
        std::string attendu = c.debut;
        // A single failed recipient is named within its sentence, whereas several come under a
        // heading, one per line after a tab. With 2 failures the text goes on with the heading,
        // echec0, echec1, the detail heading and then two reasons in the same order.
        if (c.echecs == 1) {
            attendu += "\r\n" + TexteCle("TvlEnvoiCourriersDestinataire", {echoues[0]});
        } else if (c.echecs > 1) {
            attendu += "\r\n" + TexteCle("TvlEnvoiCourriersDestinataires");
            for (const std::string& a : echoues) attendu += "\r\n\t" + a;
        }
        if (c.echecs > 0) {
            attendu += "\r\n" + TexteCle("TvlEnvoiCourriersDetail");
            for (const std::string& a : echoues) attendu += "\r\n" + TexteCle("TvlSmtpAdresseInvalide", {a});
        }
        ASSERT_EQ(boites.size(), 1u) << "one box for the batch";
        EXPECT_EQ(boites[0].first, attendu);
        EXPECT_EQ(boites[0].second, c.echecs == 0 ? gmInformation : gmSimple);
        EXPECT_EQ(lot.DestinatairesEchoues, echoues);
    }
    // One term per case, messages less failures: the fifth gives 5 - 2 = 3, the sixth 5 - 4 = 1
    // and the last 5 - 1 = 4, 12 in all.
    EXPECT_EQ(ecouteur.Recus().size(), 1 + 3 + 0 + 0 + 3 + 1 + 4) << "every message not refused was delivered";
}

// The sender of single messages: a copy and a blind copy delivered, names as encoded words, the
// subject cut at 100 characters, a refused address not sent.
TEST_F(CourrielLu, ExpediteurHtml) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    TCourrierHtml c;
    ASSERT_TRUE(c.Connecter()) << c.Erreur;
    c.AdresseDestinataire = "parent@exemple.example";
    // The name has accents, quotes and a line break at once. It must stay one value inside the To
    // header, and the checks on the headers and on the raw text below would show a Bcc line if it
    // did not.
    c.NomDestinataire = "H\xE9l\xE8ne \"Dupont\"\r\nBcc: pirate@exemple.example";
    c.AdresseCopieCachee = "cache@exemple.example";
    c.Sujet = std::string(150, 's');
    c.Lignes = {"<p>\xE9</p>"};
    EXPECT_TRUE(c.Envoyer()) << c.Erreur;
    // Only the address changes; the object and its connection are those of the message just sent.
    c.AdresseDestinataire = "parent@exemple.example\r\nRCPT TO:<pirate@exemple.example>";
    EXPECT_FALSE(c.Envoyer());
    // The full text names the refused address, so only its first ten characters are looked for.
    EXPECT_NE(c.Erreur.find(TexteCle("TvlSmtpAdresseInvalide", {""}).substr(0, 10)), std::string::npos) << c.Erreur;
    c.Deconnecter();
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    const QJsonObject r = recus[0].toObject();
    EXPECT_EQ(r["sujet"].toString(), QString(100, 's'));
    // The recipient and the blind copy. The addresses written inside the name and inside the
    // refused address add none.
    EXPECT_EQ(r["rcpt"].toArray().size(), 2);
    EXPECT_FALSE(r["entetes"].toArray().contains(QString("bcc")));
    EXPECT_FALSE(r["brut"].toString().contains("\nBcc:", Qt::CaseInsensitive)) << r["brut"].toString().toStdString();
    EXPECT_TRUE(r["html"].toString().contains(QString::fromUtf8("<p>\xC3\xA9</p>")));
}

} // namespace
