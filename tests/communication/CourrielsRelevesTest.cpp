// The transcripts mailed from the print form's e-mail button to a small SMTP listener of Python's on
// 127.0.0.1: the guardian who accepts e-mail and has an address gets one HTML mail whose pupil name
// and appraisal come back as text (with "<", "&" and quotes), never as markup; the archive copy and
// the guardian who accepts e-mail without an address are printed. A refused connection prints and
// sends nothing.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "communication/EcouteurSmtp.h"
#include "GardeCrochet.h"
#include "communication/CourrierHtml.h"
#include "marks/EcoleMoyennes.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

using namespace tvl;

namespace {

// Plays the print form's e-mail button against a small school and checks the outcome on three
// sides: the tallies in BilanReleves, the messages kept by the SMTP listener and the text of the
// printed PDF. SetUp stores the template, the family, the pupil, his mark and his appraisal, then
// fills the global print settings and answers the choice dialog through a hook. The two tests that
// reach the mail step call Reglages with a port before the click. The settings are globals, so
// TearDown puts them back before the base class takes the school down.
class CourrielsReleves : public essai::EcoleDesMoyennes {
protected:
    const std::string nomPiege = "AB<&\"L'X\"";
    const std::string appreciationPiege = "Tres \"bien\" <b>& plus</b>";
    uint32_t E = 0;
    essai::GardeCrochet<std::function<bool(int32_t&)>> choix_{CommunicationBulletins.DemanderModePublipostageReleve};
    // Starts at -1, which is no item of the dialog, so a test that reads 0 here knows that the
    // hook ran and which item it was opened on.
    int32_t choixDemande = -1;

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the records below would be created in a school that was not built.
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        const uint32_t maquette = MaquetteReleveStandard();
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, maquette));
        // The appraisal switch below takes no template number: it works on the current record, so
        // the table has to stand on the class's template first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), maquette));
        MaquetteReleveModifierAfficherAppreciations(true);
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("PARENT");
        famille.R[0].Email.Affecter("parent@exemple.example");
        famille.R[0].AutorisationEmail = 1;
        famille.R[0].DestinataireBulletin = 1;
        // accepts e-mail but has no address: printed
        famille.R[1].Nom.Affecter("SECOND");
        famille.R[1].AutorisationEmail = 1;
        famille.R[1].DestinataireBulletin = 1;
        famille.R[1].Adresse1.Affecter("3 rue du Lac");
        ASSERT_TRUE(CreerResponsables(famille));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nomPiege);
        // The link to the family is the number of the current guardians' record, so the family is
        // created before the pupil.
        e.Responsables = NumeroCourant(UniteResponsables());
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 46200));
        const uint32_t devoir = Test(FR, 1, essai::kEmT1);
        // The mark of 11 is what the mail must show as "11,00".
        ASSERT_TRUE(NoteDEleveCreer(essai::EmN(11), E, devoir, true));
        ASSERT_TRUE(CreerAppreciation(E, classe, FR, kGenreReleve, 1, appreciationPiege));
        ImpParametresReleve = TypeImpParametresReleve{};
        // 1 | 6 is 7, three bits set; the first test finds three recipients, one served by mail
        // and two on paper.
        ImpParametresReleve.Destinataires = 1 | 6;
        ImpParametresReleve.EnTeteEMailResponsables = "Madame, Monsieur,";
        SelectionReleves = {{classe}, {E}};
        BilanReleves = {};
        // Both flags start at 1 so that either outcome shows: an accepted choice must bring them
        // to 0, the return button must leave them at 1.
        PublipostageImprimerTout = PublipostageEnvoyerEmails = 1;
        // the second item: mail those who accept it, print the others
        CommunicationBulletins.DemanderModePublipostageReleve = [this](int32_t& c) {
            // The argument brings in the item the dialog opens on and takes out the one chosen, so
            // it is noted before it is overwritten. Returning true stands for a validated dialog.
            choixDemande = c;
            c = 1;
            return true;
        };
        VyxPrinter().SetPrinterIndex(0);
        // A PDF left by an earlier test would look like a print of this one; the tests that expect
        // no paper check that the file does not exist. Removing a missing file merely returns an
        // error, which is ignored.
        std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
    }
    void TearDown() override {
        essai::EffacerReglagesCourrier();
        TGestionnaireTypesInterlocuteur::Finaliser();
        ImpParametresReleve = TypeImpParametresReleve{};
        SelectionReleves = {};
        PublipostageImprimerTout = PublipostageEnvoyerEmails = 0;
        essai::EcoleDesMoyennes::TearDown();
    }
    static void Reglages(int port) { essai::ReglerCourrierLocal(port); }
    // The "-" makes pdftotext write to its standard output instead of a file, and -layout keeps
    // the text placed as on the page.
    static std::string TextePdf() {
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), "-"});
    }

    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
};

TEST_F(CourrielsReleves, UnCourrielParDestinataireJoignable) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    TFicheImpNotesReleve f;
    f.QRVCLImprimante1MailOnClickButton();
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(choixDemande, 0) << "the dialog opened on the first item: print everything";
    EXPECT_EQ(PublipostageImprimerTout, 0);
    EXPECT_EQ(PublipostageEnvoyerEmails, 0);
    EXPECT_EQ(BilanReleves.Courriels, 1);
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreEtablissement, kGenreResponsable2}))
        << "the archive copy and the guardian without address on paper";
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    const QJsonObject m = recus[0].toObject();
    EXPECT_EQ(m["a"].toString().toStdString(), "parent@exemple.example");
    // The subject is plain text, so the name is looked for as typed; the HTML body below must hold
    // it escaped.
    EXPECT_NE(m["sujet"].toString().toStdString().find(nomPiege), std::string::npos) << m["sujet"].toString().toStdString();
    const std::string html = m["html"].toString().toStdString();
    EXPECT_NE(html.find("AB&lt;&amp;"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;b&gt;&amp; plus&lt;/b&gt;"), std::string::npos) << html;
    // Finding the escaped form does not rule out a second, raw copy elsewhere in the mail, hence
    // this opposite check.
    EXPECT_EQ(html.find("<b>& plus"), std::string::npos) << html;
    EXPECT_NE(html.find("Madame, Monsieur,"), std::string::npos) << html;
    EXPECT_NE(html.find("11,00"), std::string::npos) << html;
    const std::string pdf = TextePdf();
    EXPECT_NE(pdf.find("SECOND"), std::string::npos) << pdf;
    // The guardian served by mail must not get a paper copy as well.
    EXPECT_EQ(pdf.find("PARENT "), std::string::npos) << pdf;
}

// Nobody listening: said in French, nothing printed, nothing sent.
TEST_F(CourrielsReleves, ConnexionRefusee) {
    // Binding with port 0 lets the system pick a free port, getsockname tells which one, and
    // closing the socket leaves it without a listener, so that a connection to it is refused.
    int port = 0;
    {
        const int sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t l = sizeof a;
        getsockname(sock, reinterpret_cast<sockaddr*>(&a), &l);
        port = ntohs(a.sin_port);
        close(sock);
    }
    Reglages(port);
    TFicheImpNotesReleve f;
    f.QRVCLImprimante1MailOnClickButton();
    // Fatal on purpose: the next line reads element 0, which must exist.
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnCtrlsParametresInternetInvalides"));
    EXPECT_EQ(BilanReleves.Copies, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"))));
}

// The return button of the choice leaves the two flags as they were and sends nothing.
TEST_F(CourrielsReleves, RetourGardeLeChoix) {
    // Replaces the answer given in SetUp by the return button. No listener is started, as nothing
    // may be sent.
    CommunicationBulletins.DemanderModePublipostageReleve = [](int32_t&) { return false; };
    TFicheImpNotesReleve f;
    f.QRVCLImprimante1MailOnClickButton();
    EXPECT_EQ(PublipostageImprimerTout, 1);
    EXPECT_EQ(PublipostageEnvoyerEmails, 1);
    EXPECT_EQ(BilanReleves.Courriels, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"))));
}

} // namespace
