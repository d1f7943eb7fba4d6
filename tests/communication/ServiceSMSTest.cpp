// The SMS service over HTTPS against a local listener: the provider's scrambling, the requests as
// the listener unscrambles them, batches of 100 stopped by a refusal, the bad answers and bad
// connections that record nothing as sent, the connection cut by the wait window's interruption,
// the identifiers and their dates, the status texts, and who of a pupil's family gets an SMS.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QXmlStreamReader>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/BaseCourrierEssai.h"
#include "communication/EcouteurSMS.h"
#include "communication/mail/ParametresSmtp.h"
#include "communication/sms/CryptageSMS.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/GestionSMS.h"
#include "communication/sms/ParametresSms.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/net/HttpPost.h"
#include "platform/secrets/SecretStore.h"
#include "platform/windows/SettingsStore.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

using namespace tvl;

namespace {

// Runs the preparation, sending, update and recording of SMS against a local listener that is
// given its answers in advance, one for each request. The fixture gathers in vus the texts that
// would be shown to the user and supplies a fixed establishment number. A typical test starts a
// listener, writes its address with Regler, lets Preparer make teachers, records and table
// entries, sends, then compares the result, the messages, the listener's log and the SMS table.
// The listener has to come first because its port is part of the address. Three tests at the top,
// on scrambling, identifiers and addresses, need neither base nor listener.
QJsonObject CodeSMS(int code) { return QJsonObject{{"code", code}}; }

// The message hook captures this, so it must not stay installed after the fixture is gone. The
// guards are members for that reason: they live through SetUp, the test and TearDown, and go with
// the object.
class ServiceSMS : public essai::BaseCourrierEssai {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<decltype(AdministrationEcrans.NumeroEtablissement)> etablissement_{AdministrationEcrans.NumeroEtablissement};
    // Texts shown, in order. Tests compare the whole list or its size, so one that sends several
    // times clears it in between.
    std::vector<std::string> vus;

    void SetUp() override {
        BaseCourrierEssai::SetUp();
        // Answering mrOk at once stands for the user closing the box; a real one would block the
        // test.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            vus.push_back(texte);
            return int(vcl::mrOk);
        };
        AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
    }
    // The SMS key, the mail settings and the secrets held in memory do not belong to the test's
    // base, so they would reach the next test with this one's address or proxy. The base class is
    // taken down last, the reverse of SetUp.
    void TearDown() override {
        win::SettingsStore s;
        s.DeleteKey("SMS");
        s.Flush();
        EcrireParametresSmtp(ParametresSmtpParDefaut());
        secrets::ForgetMemory();
        BaseCourrierEssai::TearDown();
    }
    // Points the service at an address, with the scrambling key the tests share. The default
    // authority file is the one the listener's certificate is checked with; giving another makes
    // the connection fail. A failed ASSERT here returns from this helper only, the calling test
    // goes on.
    static void Regler(const std::string& adresse, const QString& ca = essai::LesCertificats().ca) {
        TypeParametresSms p;
        p.Adresse = adresse;
        p.Client = "C-0042";
        p.Cle = {essai::kGraineEssai, essai::kMultiplicateurEssai, essai::kAdditifEssai};
        p.FichierAutorites = ca.toStdString();
        ASSERT_TRUE(EcrireParametresSms(p));
    }
    // n SMS prepared for n teachers accepting SMS: a record and an entry each.
    static void Preparer(uint32_t n, TTableauSMS& tableau, uint32_t& nombre, const std::string& texte = "Conseil de classe lundi") {
        // Static, so teacher names stay different across calls and across tests of one run,
        // whereas the mobiles start again at 0610000000 on each call.
        static uint32_t suivant = 0;
        for (uint32_t i = 0; i < n; ++i) {
            ASSERT_TRUE(CreerProfesseur("PROF" + std::to_string(suivant++), "Anne"));
            ASSERT_TRUE(ModifierTelPortableProfesseur("06" + std::to_string(10000000 + i)));
            ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
            // The teacher is taken as the unit's current record, so this has to follow his
            // creation before anything moves to another one.
            ASSERT_TRUE(PreparerSMSProfesseur(NumeroCourant(UniteProfesseurs()), 0, texte, tableau, nombre));
        }
        // Compares the total with n, so callers must pass a count that starts at 0.
        ASSERT_EQ(nombre, n);
    }
    // The SMS elements of a request as the listener unscrambled it: identifier, number, text.
    static std::vector<std::array<std::string, 3>> SMSDe(const QByteArray& xml, QString* version = nullptr) {
        std::vector<std::array<std::string, 3>> r;
        QXmlStreamReader x(xml);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            if (x.name() == u"QSMS" && version) *version = x.attributes().value("VERSION").toString();
            if (x.name() != u"SMS") continue;
            // The attributes are copied before readElementText, which moves the reader on to the
            // closing tag, where they can no longer be read.
            const auto a = x.attributes();
            const std::string id = a.value("PNSMID").toString().toStdString(), tel = a.value("TEL").toString().toStdString();
            r.push_back({id, tel, x.readElementText().toStdString()});
        }
        // The loop also ends on an XML error; without this check a request cut short would pass
        // for a shorter but complete list.
        EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
        return r;
    }
};

TEST(CryptageSMS, BrouillageDuFournisseur) {
    // by hand: K = 0x1234, 'A' ^ 0x12 = 0x53, K = ((0x1234 + 0x53) * 3 + 5) mod 65536 = 0x379A, 'B' ^ 0x37 = 0x75
    const CleCryptageSMS cle{0x1234, 3, 5};
    EXPECT_EQ(CrypterChaine("AB", cle), "\x53\x75");
    // The key moves on with the scrambled byte, 0x53 here, not with the plain 'A'. The reader
    // holds that byte too, so it can rebuild 0x379A and turn 0x75 back into 'B'.
    EXPECT_EQ(DecrypterChaine("\x53\x75", cle), "AB");
    std::string tout;
    // All 256 byte values, zero included: a version that treated the text as a C string would stop
    // at the first byte, and the size check below would show it.
    for (int i = 0; i < 256; ++i) tout.push_back(char(i));
    const CleCryptageSMS autre{essai::kGraineEssai, essai::kMultiplicateurEssai, essai::kAdditifEssai};
    EXPECT_EQ(DecrypterChaine(CrypterChaine(tout, autre), autre), tout);
    EXPECT_EQ(CrypterChaine(tout, autre).size(), 256u);
}

TEST(IdentifiantsSMS, RangsDatesEtLibelles) {
    // The last second of a year: an instant rounded up by one second would change every field of
    // the identifier, from 061231235959 to 070101000000.
    const TDateTime quand = EncoderDate(2006, 12, 31) + EncoderHeure(23, 59, 59, 0);
    struct Cas {
        uint32_t Rang;
        const char* Attendu;
    };
    // Only the rank modulo 1000 is kept: 1234 ends in 234 and 1000 in 000. Two ranks 1000 apart
    // therefore give the same identifier within one second.
    for (const Cas& c : {Cas{1, "061231235959001"}, Cas{1234, "061231235959234"}, Cas{999, "061231235959999"}, Cas{1000, "061231235959000"}})
        EXPECT_EQ(GenererIdentSMS(c.Rang, quand), c.Attendu) << c.Rang;
    EXPECT_EQ(DateDeIdentSMS("061231235959001"), quand);
    EXPECT_EQ(DateDeIdentSMS("061231235959"), quand) << "twelve characters are enough";
    // In order: eleven characters, nothing, a letter in the month, month 13, hour 24, 30 February.
    // An unreadable identifier gives the date 0.0, which callers have to tell from a real one.
    for (const char* illisible : {"06123123595", "", "06A231235959001", "061331235959001", "061231245959001", "060230120000001"})
        EXPECT_EQ(DateDeIdentSMS(illisible), 0.0) << illisible;

    struct Libelle {
        int32_t Statut;
        const char* Erreur;
        std::string Attendu;
    };
    // Status -1 is sent, with any error text added after a dash; 0 is received and ignores the
    // error text; another status shows the error text alone, or a general text holding the number
    // when there is none.
    for (const Libelle& l : {Libelle{-1, "", TraduireCle("GestionSMSStatutEnvoye")},
                             Libelle{-1, "en attente", TraduireCle("GestionSMSStatutEnvoye") + " - en attente"},
                             Libelle{0, "ignor\xE9", TraduireCle("GestionSMSStatutRecu")},
                             Libelle{12, "Num\xE9ro inconnu", "Num\xE9ro inconnu"},
                             Libelle{12, "", FormaterTexte(TraduireCle("GestionSMSStatutInconnu"), {int64_t(12)})}})
        EXPECT_EQ(LibelleStatutSMS(l.Statut, l.Erreur), l.Attendu) << l.Statut;
}

TEST(AdresseServiceSMS, HttpsSeulementHorsDeCePoste) {
    struct Cas {
        const char* Url;
        bool Admise;
    };
    for (const Cas& c : {Cas{"https://sms.fournisseur.example", true}, Cas{"https://127.0.0.1:8443", true},
                         Cas{"http://sms.fournisseur.example", false}, Cas{"http://127.0.0.1:8080", true},
                         Cas{"http://[::1]:8080", true}, Cas{"ftp://sms.fournisseur.example", false}, Cas{"", false},
                         Cas{"http://127.0.0.1.sms.example", false}})
        EXPECT_EQ(net::PostUrlAllowed(c.Url), c.Admise) << c.Url;
}

// Plain http towards another computer is refused before anything leaves, with the request's text.
TEST_F(ServiceSMS, HttpEnClairRefuse) {
    Regler("http://sms.fournisseur.example");
    TTableauSMS tableau;
    uint32_t nombre = 0;
    Preparer(1, tableau, nombre);
    EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
    // Preparer had already made one record, so zero here shows that the failed send took it away
    // again.
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], TraduireCle("GestionSMSServiceNonParametre"));
}

// A base without its establishment number sends nothing and keeps no record.
TEST_F(ServiceSMS, SansNumeroEtablissementRienNePart) {
    essai::EcouteurSMS ecouteur({CodeSMS(0)});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    // Replaces the number given by SetUp. The listener is up and would accept, so its empty log
    // shows that the number is checked before any request is made.
    AdministrationEcrans.NumeroEtablissement = [] { return std::string(); };
    TTableauSMS tableau;
    uint32_t nombre = 0;
    Preparer(2, tableau, nombre);
    EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    EXPECT_EQ(ecouteur.Journal().size(), 0);
    EXPECT_EQ(vus, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant")});
}

// 250 SMS go as 100, 100 and 50; the second request refused, the third is never made: the first
// hundred stay recorded as sent, the others leave no record. What the listener unscrambled is what
// was prepared, the text cut to 160 characters on the wire only.
TEST_F(ServiceSMS, LotsDeCentLeDeuxiemeRefuse) {
    // The third answer would be an acceptance: a client that went on after the refusal would be
    // seen in the log and in the records left.
    essai::EcouteurSMS ecouteur({CodeSMS(0), CodeSMS(3), CodeSMS(0)});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    TTableauSMS tableau;
    uint32_t nombre = 0;
    const std::string long200(200, 'x');
    Preparer(250, tableau, nombre, long200);
    // Records exist before anything is sent. The send then removes those not accepted: 250 less
    // the 100 refused and the 50 never tried leaves 100.
    EXPECT_EQ(SMSEnvoyesNombre(), 250u);

    EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
    const QJsonArray journal = ecouteur.Journal();
    ASSERT_EQ(journal.size(), 2) << "no third request";
    for (const auto& e : journal) {
        EXPECT_EQ(e.toObject()["chemin"].toString(), kCheminEnvoiSMS);
        EXPECT_EQ(e.toObject()["type"].toString(), "application/xml");
        EXPECT_TRUE(e.toObject()["prefixe"].toBool());
        EXPECT_EQ(e.toObject()["racine"].toString(), "QSMS");
    }
    for (int r = 0; r < 2; ++r) {
        QString version;
        const auto sms = SMSDe(ecouteur.Requete(r), &version);
        EXPECT_EQ(version, "2.0");
        ASSERT_EQ(sms.size(), 100u);
        for (size_t i = 0; i < sms.size(); ++i) {
            // Requests keep the order of the table, so element 5 of the second request is entry 1
            // * 100 + 5 = 105.
            const TypeSMS& prepare = tableau[size_t(r) * 100 + i];
            EXPECT_EQ(sms[i][0], prepare.PNSMID);
            EXPECT_EQ(sms[i][1], prepare.Telephone);
            EXPECT_EQ(sms[i][2], long200.substr(0, 160));
        }
    }
    EXPECT_TRUE(ecouteur.Requete(0).startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(ecouteur.Requete(0).contains("CLIENT=\"C-0042\" ETABLISSEMENT=\"0751234A\" PRODUIT=\"TAVELIN\""));
    EXPECT_EQ(SMSEnvoyesNombre(), 100u);
    for (uint32_t i = 0; i < 250; ++i) EXPECT_EQ(SMSEnvoyesTrouverParPNSMID(tableau[i].PNSMID), i < 100) << i;
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(tableau[0].PNSMID));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSEnvoye);
    EXPECT_EQ(SMSEnvoyeCourant().Texte.Texte(), long200.substr(0, 160)) << "the record holds what its field can";
    // One message for the whole send: the refusal is told, with nothing apart for the hundred that
    // went.
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], TraduireCle("GestionSMSContratResilie"));
}

// The same client on its own: the entries of the accepted request keep -1, the refused and the
// unsent are marked back, and the count of leading entries accepted is given.
TEST_F(ServiceSMS, EntreesMarqueesParLot) {
    essai::EcouteurSMS ecouteur({CodeSMS(0), CodeSMS(2)});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    TTableauSMS t(250);
    // Status 0 and error "x" are starting marks that differ from what a send writes, so an entry
    // the client touched can be told from one it left alone. These entries have no record in the
    // base.
    for (uint32_t i = 0; i < 250; ++i) t[i] = {GenererIdentSMS(i + 1), "0612345678", "Bonjour", 0, "x", 0};
    // Three entries of the first hundred each lack one thing, the text, the number or the
    // identifier, and each must get its own error without stopping the others.
    t[3].Texte.clear();
    t[5].Telephone.clear();
    t[7].PNSMID.clear();
    // Starts at a value that is not the expected one, so the test fails if the count is never
    // written.
    uint32_t acceptes = 99;
    EXPECT_FALSE(EnvoyerSMS(TypeEnteteSMS{}, 250, t, &acceptes));
    EXPECT_EQ(acceptes, 100u);
    EXPECT_EQ(t[0].Statut, -1);
    EXPECT_EQ(t[0].Erreur, "");
    EXPECT_EQ(t[3].Statut, 100);
    EXPECT_EQ(t[3].Erreur, TraduireCle("GestionSMSMessageVide"));
    EXPECT_EQ(t[5].Erreur, TraduireCle("GestionSMSNumeroManquant"));
    EXPECT_EQ(t[7].Erreur, TraduireCle("GestionSMSIDManquant"));
    EXPECT_EQ(t[150].Statut, 100) << "refused with its request";
    // Entries 200 to 249 keep their starting status, whereas 100 to 199 went out and got 100 when
    // their request was refused.
    EXPECT_EQ(t[249].Statut, 0) << "never put in a request";
    // Batches are cut by entries, not by what can be sent: the first hundred entries give 97
    // elements, yet the accepted count is 100 because it covers the three skipped ones too.
    EXPECT_EQ(SMSDe(ecouteur.Requete(0)).size(), 97u);

    // no entry that can be sent: no request, and nothing to refuse
    essai::EcouteurSMS muet({CodeSMS(0)});
    Regler(muet.Adresse());
    // Three default entries, with no identifier, number or text.
    TTableauSMS vides(3);
    EXPECT_TRUE(EnvoyerSMS(TypeEnteteSMS{}, 3, vides));
    EXPECT_EQ(muet.Journal().size(), 0);
    vus.clear();
    // The count passed rules, not the size of the table: with 0 the three entries are not looked
    // at, and the user is told that nothing was sent.
    EXPECT_FALSE(EnvoyerSMS(TypeEnteteSMS{}, 0, vides));
    EXPECT_EQ(vus, std::vector<std::string>{TraduireCle("GestionSMSAucunSMSEnvoye")});
}

// Every bad answer and bad connection: nothing recorded as sent, and what the user is told.
TEST_F(ServiceSMS, MauvaisesReponsesRienEnregistre) {
    const std::string communication = TraduireCle("GestionSMSErreurEnvoiSMS");
    const std::string pasDeReponse = TraduireCle("GestionSMSPasDeReponse") + "\r\n" + TraduireCle("GestionSMSContactezVelmar");
    struct Cas {
        const char* Nom;
        QJsonObject Reponse;
        std::vector<std::string> Attendus;  // a text ending with "…" is a prefix
        // True makes the client check the listener's certificate against an authority that did not
        // sign it.
        bool AutreCa = false;
    };
    // Code 4 shows the service's own message just as it came, tags included, and falls back on the
    // unknown error text when there is none. The closed, oversized and malformed answers all end
    // in the same "no answer" text.
    const std::vector<Cas> cas = {
        {"version 1.0", QJsonObject{{"version", "1.0"}, {"code", 0}},
         {TraduireCle("GestionSMSVersionsDifferentes") + "\r\n" + TraduireCle("GestionSMSVeuillezMettreAJour")}},
        {"code 1", CodeSMS(1), {TraduireCle("GestionSMSNonAutorise") + "\r\n" + TraduireCle("GestionSMSImprimerDepuisMenu")}},
        {"code 2", CodeSMS(2), {TraduireCle("GestionSMSNonReference")}},
        {"code 3", CodeSMS(3), {TraduireCle("GestionSMSContratResilie")}},
        {"code 4 with a message", QJsonObject{{"code", 4}, {"message", "<b>Quota</b> atteint"}}, {"<b>Quota</b> atteint"}},
        {"code 4 alone", CodeSMS(4), {FormaterTexte(TraduireCle("GestionSMSErreurInconnue"), {std::string("4")})}},
        {"code 17", CodeSMS(17), {FormaterTexte(TraduireCle("GestionSMSErreurInconnue"), {std::string("17")})}},
        {"no code", QJsonObject{{"version", "2.0"}}, {TraduireCle("GestionSMSContactezVelmar")}},
        {"closed without answer", QJsonObject{{"mode", "fermer"}}, {pasDeReponse}},
        {"10 MB", QJsonObject{{"mode", "gros"}}, {pasDeReponse}},
        {"malformed", QJsonObject{{"mode", "malforme"}}, {pasDeReponse}},
        {"certificate of another authority", CodeSMS(0), {communication + "\r\n…"}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new listener for each case, since each holds one answer; its port changes, so the
        // settings are written again below.
        essai::EcouteurSMS ecouteur({c.Reponse});
        ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
        Regler(ecouteur.Adresse(), c.AutreCa ? essai::LesCertificats().autreCa : essai::LesCertificats().ca);
        TTableauSMS tableau;
        uint32_t nombre = 0;
        // Records and messages are emptied for each case, so that the counts checked below speak
        // of this case only.
        SupprimerTousSMSEnvoyes();
        Preparer(3, tableau, nombre);
        vus.clear();
        EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
        EXPECT_EQ(SMSEnvoyesNombre(), 0u);
        // Fatal on purpose: the loop below indexes Attendus by the position in vus, and would read
        // past its end if the sizes differed.
        ASSERT_EQ(vus.size(), c.Attendus.size());
        for (size_t i = 0; i < vus.size(); ++i) {
            const std::string& a = c.Attendus[i];
            // These three bytes are the UTF-8 ellipsis closing a prefix. Only what precedes it is
            // compared, because the detail after the line break of a connection error is not fixed
            // by the test. The size test comes first so that the subtraction cannot go below zero.
            if (a.size() > 3 && a.compare(a.size() - 3, 3, "\xE2\x80\xA6") == 0)
                EXPECT_EQ(vus[i].substr(0, a.size() - 3), a.substr(0, a.size() - 3)) << vus[i];
            else
                EXPECT_EQ(vus[i], a);
        }
    }
}

// The answer accepted: every record sent, status -1, no text, no cost; the count shown. A send's
// answer is its code: an SMS element in it, even an unreadable one, is not read.
TEST_F(ServiceSMS, EnvoiAccepteCompteAffiche) {
    essai::EcouteurSMS ecouteur(
        {QJsonObject{{"code", 0}, {"message", ""}, {"sms", QJsonArray{QJsonObject{{"PNSMID", "1"}, {"STATUT", "x"}, {"COUT", "?"}}}}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    TTableauSMS tableau;
    uint32_t nombre = 0;
    // The text is in code page 1252, one byte for each character: E9 is the accented e and 80 the
    // euro sign.
    Preparer(3, tableau, nombre, "R\xE9union \x80 10 h");
    EXPECT_TRUE(EnvoyerEtArchiverSMS(nombre, tableau));
    EXPECT_EQ(vus, std::vector<std::string>{"3 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoyes")});
    EXPECT_EQ(SMSEnvoyesNombre(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(tableau[i].PNSMID));
        EXPECT_EQ(SMSEnvoyeCourant().Statut, -1);
        EXPECT_EQ(SMSEnvoyeCourant().LibelleStatut.Texte(), "");
        EXPECT_EQ(SMSEnvoyeCourant().Cout, 0.0);
    }
    // the euro sign of 1252 travels as a character reference of ISO-8859-1
    const auto sms = SMSDe(ecouteur.Requete(0));
    ASSERT_EQ(sms.size(), 3u);
    // SMSDe gives UTF-8, so the single bytes E9 and 80 that were prepared come back as C3 A9 and
    // E2 82 AC.
    EXPECT_EQ(sms[0][2], "R\xC3\xA9union \xE2\x82\xAC 10 h");
    EXPECT_TRUE(ecouteur.Requete(0).contains("&#8364;"));
}

// The wait window's interruption cuts the connection of a request the service is slow to answer.
TEST_F(ServiceSMS, InterrompreCoupeLaConnexion) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"mode", "attendre"}, {"secondes", 20}, {"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    TTableauSMS tableau;
    uint32_t nombre = 0;
    Preparer(2, tableau, nombre);
    // Set before the send because that call does not return until the exchange is over. A Qt timer
    // fires only while events are processed, so the send must keep processing them as it waits.
    QTimer::singleShot(500, [] { CommunicationEcrans.CouperConnexionSms(); });
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
    // Ten seconds lies well between the cut at half a second and the answer at twenty, so waiting
    // for the answer fails the test even on a slow machine.
    EXPECT_LT(chrono.elapsed(), 10000);
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].substr(0, TraduireCle("GestionSMSErreurEnvoiSMS").size()), TraduireCle("GestionSMSErreurEnvoiSMS"));
    // the detail says in the user's words that the cut was asked
    EXPECT_NE(vus[0].find(TraduireCle("GestionSMSConnexionCoupee")), std::string::npos) << vus[0];
}

// The update: only identifiers go, the answers replace the entries; an answer about an SMS the
// table lacks makes a record of kind 0 dated from its identifier.
TEST_F(ServiceSMS, MiseAJourEtEnregistrement) {
    QJsonArray sms;
    // The service writes the cost with a decimal comma: "0,07" must be read as 0.07, whatever the
    // machine's own separator.
    sms.append(QJsonObject{{"PNSMID", "261231093000001"}, {"TEL", "0611111111"}, {"STATUT", "0"}, {"ERREUR", ""}, {"COUT", "0,07"}, {"texte", "a"}});
    sms.append(QJsonObject{{"PNSMID", "261231093000002"}, {"TEL", "0622222222"}, {"STATUT", "12"}, {"ERREUR", "Inconnu"}, {"COUT", "0"}, {"texte", "b"}});
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}, {"sms", sms}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    Regler(ecouteur.Adresse());
    // Only the first of the two SMS gets a record; the second is left out so that recording its
    // result has to create one.
    ASSERT_TRUE(CreerSMSEnvoye("261231093000001", kSMSResponsable, 0, "0611111111", "M. MARTIN", "a", 0, 46387.4));
    TTableauSMS t;
    uint32_t n = 0;
    ListerSMSAMettreAJour(n, t);
    ASSERT_EQ(n, 1u);
    // Added by hand, since the listing draws on the records and this SMS has none. The count is
    // raised along with the table because the functions go by the count.
    t.push_back(TypeSMS{"261231093000002", "", "", 0, "", 0});
    n = 2;
    ASSERT_TRUE(MettreAJourSMS(EnteteSMSCourante(), n, t, nullptr));
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(t[0].Cout, 0.07);
    EXPECT_EQ(t[1].Statut, 12);
    EXPECT_EQ(ecouteur.Journal()[0].toObject()["chemin"].toString(), kCheminMAJSMS);
    EXPECT_TRUE(SMSDe(ecouteur.Requete(0))[1][1].empty()) << "only the identifier is sent";
    // The update fills the table t; this call carries it into the records, so they are read only
    // after it.
    EnregistrerResultatsSMS(n, t);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("261231093000001"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, 0);
    // An existing record keeps its kind: the answer carries none, and only what the service
    // reports is written over it.
    EXPECT_EQ(SMSEnvoyeCourant().GenreDestinataire, kSMSResponsable);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("261231093000002"));
    EXPECT_EQ(SMSEnvoyeCourant().GenreDestinataire, kSMSEleve);
    EXPECT_EQ(SMSEnvoyeCourant().Destinataire, 0u);
    EXPECT_EQ(SMSEnvoyeCourant().LibelleStatut.Texte(), "Inconnu");
    // The identifier 261231093000002 gives 31 December 2026 at 9:30:00, which is used instead of
    // the moment of recording.
    EXPECT_EQ(SMSEnvoyeCourant().DateEnvoi, EncoderDate(2026, 12, 31) + EncoderHeure(9, 30, 0, 0));

    // an update's SMS whose status or cost does not read refuses the whole answer: nothing returned
    const std::string pasDeReponse = TraduireCle("GestionSMSPasDeReponse") + "\r\n" + TraduireCle("GestionSMSContactezVelmar");
    // One pair has a status that is not a number, the other a cost with two commas. The first SMS
    // of each answer is good, so accepting the readable part alone would leave m above 0.
    for (const auto& [statut, cout] : {std::pair{"x", "0"}, std::pair{"0", "0,0,7"}}) {
        SCOPED_TRACE(std::string(statut) + " / " + cout);
        essai::EcouteurSMS illisible({QJsonObject{
            {"code", 0}, {"sms", QJsonArray{sms[0], QJsonObject{{"PNSMID", "261231093000002"}, {"STATUT", statut}, {"COUT", cout}}}}}});
        ASSERT_GT(illisible.port, 0) << illisible.Erreurs().toStdString();
        Regler(illisible.Adresse());
        TTableauSMS u{TypeSMS{"261231093000001", "", "", 0, "", 0}, TypeSMS{"261231093000002", "", "", 0, "", 0}};
        uint32_t m = 2;
        vus.clear();
        EXPECT_FALSE(MettreAJourSMS(EnteteSMSCourante(), m, u, nullptr));
        EXPECT_EQ(m, 0u);
        EXPECT_EQ(vus, std::vector<std::string>{pasDeReponse});
    }
}

// The proxy's password reaches libcurl only: not the settings file, not the trace, not the message.
TEST_F(ServiceSMS, MotDePasseDuProxyNullePart) {
    const std::string secret = "pr0xy-S3cret-SMS-2026";
    TypeParametresSmtp smtp;
    smtp.NomServeur = "smtp.academie.example";
    smtp.NomExpediteur = "Secr\xE9tariat";
    smtp.AdresseExpediteur = "secretariat@college.example";
    // The proxy is set through the mail settings, which is why TearDown puts their defaults back.
    smtp.UtiliserProxy = true;
    smtp.NomProxy = "127.0.0.1";
    // The connection is bound to fail, and so brings out the error message, where connection
    // details could be quoted.
    smtp.PortIpProxy = 9;  // nothing listens there
    smtp.AvecAuthentificationProxy = true;
    smtp.IdentifiantProxy = "college";
    smtp.MotDePasseProxy = secret;
    ASSERT_TRUE(EcrireParametresSmtp(smtp));
    Regler("https://sms.fournisseur.example");
    TTableauSMS tableau;
    uint32_t nombre = 0;
    Preparer(1, tableau, nombre);
    EXPECT_FALSE(EnvoyerEtArchiverSMS(nombre, tableau));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].find(secret), std::string::npos);
    win::SettingsStore s;
    // The file is read as raw bytes rather than through the settings calls, so the password would
    // be found under whatever key it had been written.
    QFile fichier(QString::fromStdString(s.Path()));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_FALSE(fichier.readAll().contains(secret.c_str()));
}

// Who of a pupil's family and contacts gets the SMS, with the rank of each identifier.
TEST_F(ServiceSMS, ConsentementEtDoublons) {
    struct Cas {
        const char* Nom;
        const char* Tel1;
        bool Sms1;
        const char* Tel2;
        bool Sms2;
        std::vector<std::string> Numeros;
    };
    // A guardian who refuses must not use up a number: in the second case the first guardian is
    // skipped and the second still gets his SMS on that same number. The later cases show that ten
    // characters are not enough: "+611111111" has ten but is not all digits, and 3000000000 is
    // above 2147483647, the largest signed 32-bit value.
    const std::vector<Cas> cas = {
        {"both accept, one number", "0611111111", true, "0611111111", true, {"0611111111"}},
        {"only guardian 2 accepts, one number", "0611111111", false, "0611111111", true, {"0611111111"}},
        {"both accept, two numbers", "0611111111", true, "0622222222", true, {"0611111111", "0622222222"}},
        {"nobody accepts", "0611111111", false, "0622222222", false, {}},
        {"eight digits", "06111111", true, "", false, {}},
        {"ten zeros", "0000000000", true, "", false, {}},
        {"above 32 bits", "3000000000", true, "", false, {}},
        {"spaces", "06 11 11 11", true, "", false, {}},
        {"sign", "+611111111", true, "", false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        SupprimerTousSMSEnvoyes();
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("DURAND");
        famille.R[0].TelPortable.Affecter(c.Tel1);
        famille.R[0].AutorisationSMS = c.Sms1;
        famille.R[1].Nom.Affecter("LEFEBVRE");
        famille.R[1].TelPortable.Affecter(c.Tel2);
        famille.R[1].AutorisationSMS = c.Sms2;
        ASSERT_TRUE(CreerResponsables(famille));
        // Read straight after the creation, while the new family is still the current record.
        const uint32_t responsables = NumeroCourant(UniteResponsables());
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        e.Prenom.Affecter(c.Nom);
        e.Responsables = responsables;
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        TTableauSMS t;
        uint32_t n = 0;
        LongSet atteints;
        // Started anew for each pupil, since the cases reuse the same numbers. No fatal assertion
        // stands between this line and the release below, because its return would skip the
        // release.
        LongSetInitialiser(atteints);
        // The result says whether at least one SMS was prepared, so a family where nobody can be
        // reached gives false.
        EXPECT_EQ(PreparerSMSEleve(NumeroCourant(UniteEleves()), 0, "Absence", &atteints, t, n), !c.Numeros.empty());
        std::vector<std::string> numeros;
        for (uint32_t i = 0; i < n; ++i) numeros.push_back(t[i].Telephone);
        EXPECT_EQ(numeros, c.Numeros);
        EXPECT_EQ(SMSEnvoyesNombre(), n);
        LongSetLiberer(atteints);
        // a guardian row takes the number as it is: only consent and the duplicate rule
        if (std::string(c.Nom) == "eight digits") {
            uint32_t m = 0;
            TTableauSMS u;
            // Guardians count from 1 here: rank 1 is famille.R[0], whose number has eight digits
            // and was refused when reached through the pupil.
            EXPECT_TRUE(PreparerSMSResponsable(responsables, 1, 0, "Absence", u, m));
            EXPECT_EQ(u[0].Telephone, "06111111");
            EXPECT_TRUE(SMSEnvoyesTrouverParPNSMID(u[0].PNSMID));
            EXPECT_EQ(SMSEnvoyeCourant().GenreDestinataire, kSMSResponsable);
        }
    }
}

// One guardian accepting and one contact with both numbers permitted: three SMS ranked 001 to 003.
TEST_F(ServiceSMS, ResponsableEtContact) {
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("DURAND");
    famille.R[0].TelPortable.Affecter("0611111111");
    famille.R[0].AutorisationSMS = 1;
    ASSERT_TRUE(CreerResponsables(famille));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    e.Responsables = NumeroCourant(UniteResponsables());
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerTelephoneEleve(eleve, 1, "Mamie", "0133333333", "0144444444"));
    // Home and office numbers each have their own permission; both are given, so this one contact
    // accounts for two of the three SMS.
    ASSERT_TRUE(TelephoneModifierAutorisationSMSDomicile(true));
    ASSERT_TRUE(TelephoneModifierAutorisationSMSBureau(true));
    TTableauSMS t;
    uint32_t n = 0;
    ASSERT_TRUE(PreparerSMSEleve(eleve, 0, "Absence", nullptr, t, n));
    ASSERT_EQ(n, 3u);
    const std::string seconde = t[0].PNSMID.substr(0, 12);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].PNSMID.size(), 15u);
        // The clock may move to the next second between two SMS, so the rank is compared only for
        // those sharing the first one's second.
        if (t[i].PNSMID.substr(0, 12) == seconde) {
            EXPECT_EQ(t[i].PNSMID.substr(12), "00" + std::to_string(i + 1));
        }
    }
    EXPECT_EQ(t[1].Telephone, "0133333333");
    std::vector<std::string> noms;
    // The listing below takes no pupil number and works on the current record, so the pupil is
    // made current again first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(ListerDestinatairesSMSEleve(noms), 3u);
    // The contact is listed twice, once for each number, which keeps the names in step with the
    // prepared SMS: guardian, home, office.
    EXPECT_EQ(noms[1], "Mamie");
    EXPECT_EQ(noms[2], "Mamie");
    EXPECT_NE(noms[0].find("DURAND"), std::string::npos);
    EXPECT_EQ(t[2].Telephone, "0144444444");
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(t[1].PNSMID));
    EXPECT_EQ(SMSEnvoyeCourant().NomDestinataire.Texte(), "Mamie");
    // The name is the contact's but the recipient number is the pupil's, so a contact's SMS is
    // still found from the pupil.
    EXPECT_EQ(SMSEnvoyeCourant().Destinataire, eleve);
}

// A staff member's mobile gets nothing until he accepts SMS; a teacher's likewise.
TEST_F(ServiceSMS, PersonnelEtProfesseurSansConsentement) {
    ASSERT_TRUE(CreerAgent("MARTIN", "Luc"));
    const uint32_t agent = NumeroCourant(UniteAgents());
    ASSERT_TRUE(ModifierTelPortableAgent("0655555555"));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0612345678"));
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    TTableauSMS t;
    uint32_t n = 0;
    EXPECT_FALSE(PreparerSMSAgent(agent, 0, "x", t, n));
    EXPECT_FALSE(PreparerSMSProfesseur(professeur, 0, "x", t, n));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    // The change of consent acts on the current record, so the staff member is made current again
    // after the attempts above.
    ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), agent));
    ASSERT_TRUE(ModifierAutorisationSMSAgent(true));
    ASSERT_TRUE(PreparerSMSAgent(agent, 0, "x", t, n));
    // Index 0, because the two refused attempts added no entry and left the count at 0.
    EXPECT_EQ(t[0].Telephone, "0655555555");
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(t[0].PNSMID));
    EXPECT_EQ(SMSEnvoyeCourant().GenreDestinataire, kSMSPersonnel);
    EXPECT_EQ(SMSEnvoyeCourant().Destinataire, agent);
}

// An identifier another station already took in this second is not dropped: the next rank serves.
TEST_F(ServiceSMS, IdentifiantPrisReessaye) {
    const TDateTime maintenant = Maintenant();
    // the ranks 1 to 5 of this second and the next one, as another station would have made them
    for (TDateTime d : {maintenant, maintenant + 1.0 / 86400})
        for (uint32_t r = 1; r <= 5; ++r) CreerSMSEnvoye(GenererIdentSMS(r, d), kSMSResponsable, 0, "0600000000", "", "x", 0, d);
    // Counted rather than assumed, so the check below rests only on the one record added.
    const uint32_t avant = SMSEnvoyesNombre();
    TTableauSMS t;
    uint32_t n = 0;
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0612345678"));
    ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
    ASSERT_TRUE(PreparerSMSProfesseur(NumeroCourant(UniteProfesseurs()), 0, "x", t, n));
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(SMSEnvoyesNombre(), avant + 1);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(t[0].PNSMID));
    // The records made above hold 0600000000, so this number proves that the identifier leads to
    // the new SMS and not to one of theirs.
    EXPECT_EQ(SMSEnvoyeCourant().Telephone.Texte(), "0612345678");
}

// A second holds 1000 ranks: a batch of 1500 made within a second keeps every SMS, the 1001st taking
// the next second.
TEST_F(ServiceSMS, LotDePlusDeMilleSMSSansPerte) {
    // One teacher serves for the whole batch: separate calls may send to the same number again, as
    // no list of numbers already reached is passed.
    ASSERT_TRUE(CreerProfesseur("DURAND", "Luc"));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0612345678"));
    ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    TTableauSMS t;
    uint32_t n = 0;
    // The results are not looked at one by one; a single refusal would leave n below 1500 and fail
    // the next line.
    for (int i = 0; i < 1500; ++i) PreparerSMSProfesseur(professeur, 0, "x", t, n);
    ASSERT_EQ(n, 1500u);
    EXPECT_EQ(SMSEnvoyesNombre(), 1500u);
    std::set<std::string> identifiants;
    for (uint32_t i = 0; i < n; ++i) identifiants.insert(t[i].PNSMID);
    EXPECT_EQ(identifiants.size(), 1500u);
    // Index 1000 is the 1001st SMS. Identifiers hold whole seconds, so half a second is enough to
    // prove a later one, and it leaves room for the rounding of a difference between two day
    // fractions.
    EXPECT_GE(DateDeIdentSMS(t[1000].PNSMID) - DateDeIdentSMS(t[0].PNSMID), 0.5 / 86400) << t[0].PNSMID << " " << t[1000].PNSMID;
}

} // namespace
