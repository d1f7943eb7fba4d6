// The report cards mailed by the print run to a small SMTP listener of Python's on 127.0.0.1,
// which serves every session it is offered and keeps each message; read back, the mail holds the
// pupil's name and appraisal with "<", "&" and quotes as text, never as markup. A refused
// connection prints nothing; one mail refused names its address, the pupil's paper copy still goes
// out, and the run stops before the next pupil.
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
#include <functional>
#include <string>
#include <vector>

#include "communication/EcouteurSmtp.h"
#include "communication/CourrierHtml.h"
#include "foundation/DateHeure.h"
#include "marks/EcoleMoyennes.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

using namespace tvl;

namespace {

class CourrielsBulletins : public essai::EcoleDesMoyennes {
protected:
    // A name and an appraisal that would break the mail's markup if they were joined into it.
    const std::string nomPiege = "AB<&\"L'X\"";
    const std::string appreciationPiege = "Tres \"bien\" <b>& plus</b>";
    uint32_t E = 0;

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneEleve = b.MoyenneClasse = 1;
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        ASSERT_TRUE(BulletinModifier(b));
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("PARENT");
        famille.R[0].Email.Affecter("parent@exemple.example");
        famille.R[0].AutorisationEmail = 1;
        famille.R[0].DestinataireBulletin = 1;
        famille.R[1].Nom.Affecter("SECOND");
        famille.R[1].DestinataireBulletin = 1;
        famille.R[1].Adresse1.Affecter("3 rue du Lac");
        ASSERT_TRUE(CreerResponsables(famille));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nomPiege);
        e.Responsables = NumeroCourant(UniteResponsables());
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 46200));
        Noter(Test(FR, 1, essai::kEmT1), {});
        ASSERT_TRUE(NoteDEleveCreer(essai::EmN(11), E, NumeroCourant(UniteTableDevoirs()), true));
        ASSERT_TRUE(CreerAppreciation(E, classe, FR, 1, 1, appreciationPiege));
        ParamImpBulletinParDefaut();
        // the defaults leave these three alone
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
        ParamImpBulletin.Destinataires = 6;
        MiseEnPageCourante = 3;
        ParamImpBulletin.Portrait[3] = 1;
        demande_.Selection = {};
        demande_.Selection.GenreRessource = kRessourceClasses;
        demande_.Selection.Classes = {classe};
        demande_.Selection.Eleves = {E};
        demande_.ChoixEleves = 0;
        demande_.Eleve = 0;
        demande_.PublipostageImprimerTout = demande_.PublipostageEnvoyerEmails = 0;
        fenetre_ = ProcExecuterAvecFenetrePatienter;
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        VyxPrinter().SetPrinterIndex(0);
        DestinationDessin().SetSurImprimante(true);
        DestinationDessin().SetSurEmail(true);
    }
    void TearDown() override {
        DestinationDessin().SetSurEmail(false);
        ProcExecuterAvecFenetrePatienter = fenetre_;
        essai::EffacerReglagesCourrier();
        ParamImpBulletinParDefaut();
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
        MiseEnPageCourante = 0;
        essai::EcoleDesMoyennes::TearDown();
    }
    static void Reglages(int port) { essai::ReglerCourrierLocal(port); }
    std::string TextePdf() const {
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau")), "-"});
    }

    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    TProcFenetrePatienter fenetre_;
    DemandeImpressionBulletins demande_;
};

// The guardian with an address gets the mail, the other one a paper copy.
TEST_F(CourrielsBulletins, NomEtAppreciationEnTexte) {
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanBulletins.CourrielsEnvoyes, 1);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1) << "the second guardian's paper copy";
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    const QJsonObject m = recus[0].toObject();
    EXPECT_EQ(m["a"].toString().toStdString(), "parent@exemple.example");
    EXPECT_NE(m["sujet"].toString().toStdString().find(nomPiege), std::string::npos) << m["sujet"].toString().toStdString();
    const std::string html = m["html"].toString().toStdString();
    // the texts come back escaped, so that they read as written
    EXPECT_NE(html.find("AB&lt;&amp;"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;b&gt;&amp; plus&lt;/b&gt;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>& plus"), std::string::npos) << html;
    EXPECT_NE(html.find("Francais"), std::string::npos);
    EXPECT_NE(html.find("11,00"), std::string::npos) << html;
    EXPECT_NE(TextePdf().find("SECOND"), std::string::npos) << "the paper copy's address block";
}

// The identity lines of the mail follow the template of the card: the birth date and the national
// number when it shows them, neither when it does not.
TEST_F(CourrielsBulletins, LIdentiteSuitLaMaquette) {
    TTableStockage* t = UniteEleves().Table();
    ASSERT_TRUE(StockageAllerAuRecord(t, E));
    EnregistrementCourant<Eleve>(t).DateNaissance = 40000;
    EnregistrementCourant<Eleve>(t).NumeroNational.Affecter("0123456789K");
    ASSERT_TRUE(StockageModifierRecord(t));
    const std::string naissance = DateEnTexteCourt(40000);
    struct Cas {
        uint8_t naissance, numero;
    } cas[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.naissance) + std::to_string(c.numero));
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.DateNaissance = c.naissance;
        b.INE = c.numero;
        ASSERT_TRUE(BulletinModifier(b));
        essai::EcouteurSmtp ecouteur("accepte");
        ASSERT_GT(ecouteur.port, 0);
        Reglages(ecouteur.port);
        ExecuterImpressionBulletins(demande_);
        const QJsonArray recus = ecouteur.Recus();
        ASSERT_EQ(recus.size(), 1);
        const std::string html = recus[0].toObject()["html"].toString().toStdString();
        EXPECT_EQ(html.find(naissance) != std::string::npos, c.naissance != 0) << html;
        EXPECT_EQ(html.find("0123456789K") != std::string::npos, c.numero != 0) << html;
    }
}

// Nobody listening: nothing printed, nothing sent, said in French.
TEST_F(CourrielsBulletins, ConnexionRefusee) {
    // a port just given back by the system: nobody listens on it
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
    ExecuterImpressionBulletins(demande_);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnCtrlsParametresInternetInvalides"));
    EXPECT_FALSE(BilanBulletins.DocumentOuvert);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 0);
}

// The server refuses the recipient: the address is named, the pupil's paper copy still printed,
// and the next pupil (B, after him by name) is not.
TEST_F(CourrielsBulletins, UnCourrielRefuseArreteAvantLElevesSuivant) {
    essai::EcouteurSmtp ecouteur("refuse");
    ASSERT_GT(ecouteur.port, 0);
    Reglages(ecouteur.port);
    demande_.Selection.Eleves = {B, E};
    ExecuterImpressionBulletins(demande_);
    ASSERT_FALSE(messages_.Textes.empty());
    EXPECT_NE(messages_.Textes[0].find("parent@exemple.example"), std::string::npos) << messages_.Textes[0];
    EXPECT_EQ(messages_.Titres[0], TraduireCle("EcnCtrlsEnvoiEmailImpossible"));
    EXPECT_EQ(BilanBulletins.CourrielsEchoues.size(), 1u);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1) << "E's second guardian only";
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"))}), "Pages"),
              "1")
        << "B's card is not printed";
    EXPECT_FALSE(VyxPrinter().Printing());
}

} // namespace
