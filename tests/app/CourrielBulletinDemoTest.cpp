// One pupil's report card of the demonstration base, printed and mailed in the same run to the local
// SMTP listener: what pdftotext reads on the paper copy (averages, appraisals, the general average,
// the signatory, the guidance kinds) the mail's HTML shows too, both from the run's prepared card.
// The base is opened without the main window and without a login (no user connected); the mail is
// kept as HTML and drawn as PNG under build/test-artifacts/.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTextDocument>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "communication/EcouteurSmtp.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {
namespace {

// Blanks run together, so that a text reads the same in the PDF's layout and in the HTML.
std::string SansBlancsCourrielDemo(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') r += c;
    return r;
}

class CourrielBulletinDemo : public essai_demo::BaseDemoOuverte {
protected:
    ::essai::GardeCrochet<TParamImpBulletin> bloc_{ParamImpBulletin};
    void TearDown() override {
        DestinationDessin().SetSurEmail(false);
        ::essai::EffacerReglagesCourrier();
        if (BaseChargee()) FermerBase();
    }
};

TEST_F(CourrielBulletinDemo, LeCourrielDitCeQueDitLePapier) {
    test::ImprimantesEssai imprimantes;
    const uint32_t classe = essai_demo::ClasseDeNom("3A");
    ASSERT_NE(classe, 0u);
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, 0, 1e6);
    ASSERT_FALSE(eleves.empty());
    const uint32_t eleve = eleves.front();
    // the standard template with the averages, the teachers' appraisals, the signatory and guidance
    ASSERT_TRUE(essai_demo::AllerAuBulletinStandard());
    Bulletin b = BulletinCourant();
    b.Portrait = 1;
    b.MoyenneEleve = b.MoyenneClasse = b.MoyenneGenerale = 1;
    b.Professeurs[0].Affichee = 1;
    b.FonctionImprimee = 1;
    b.FonctionSignataire.Affecter("Le Principal du coll\xE8ge");
    for (uint8_t& o : b.Orientations) o = 1;
    ASSERT_TRUE(BulletinModifier(b));
    // its family's first guardian takes the card by mail, and on paper too (print everything)
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    const uint32_t famille = EleveCourant().Responsables;
    ASSERT_NE(famille, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), famille));
    Responsables r = EnregistrementCourant<Responsables>(UniteResponsables().Table());
    r.R[0].Email.Affecter("famille@exemple.example");
    r.R[0].AutorisationEmail = 1;
    r.R[0].DestinataireBulletin = 1;
    r.R[1].DestinataireBulletin = 0;
    EnregistrementCourant<Responsables>(UniteResponsables().Table()) = r;
    ASSERT_TRUE(StockageModifierRecord(UniteResponsables().Table()));

    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT2);
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = 0;
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    VyxPrinter().SetPrinterIndex(0);
    DestinationDessin().SetSurImprimante(true);
    DestinationDessin().SetSurEmail(true);
    DemandeImpressionBulletins demande;
    demande.Eleve = eleve;
    demande.Selection.GenreRessource = kRessourceClasses;
    demande.Selection.Classes = {classe};
    demande.Selection.Eleves = {eleve};
    demande.PublipostageImprimerTout = demande.PublipostageEnvoyerEmails = 1;
    LireOptionsImpressionBulletins(demande.Services);
    ExecuterImpressionBulletins(demande);
    EXPECT_TRUE(BilanBulletins.CourrielsOmis.empty()) << BilanBulletins.Message;
    ASSERT_EQ(BilanBulletins.CourrielsEnvoyes, 1) << BilanBulletins.Message;
    ASSERT_GE(BilanBulletins.CopiesImprimees, 1) << BilanBulletins.Message;
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    const std::string html = recus[0].toObject()["html"].toString().toStdString();
    {
        QFile f(::essai::DossierArtefacts() + "/courriel-bulletin-demo.html");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.data(), qint64(html.size()));
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(html));
        doc.setTextWidth(900);
        QImage image(900, int(doc.size().height()) + 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        doc.drawContents(&p);
        p.end();
        image.save(::essai::DossierArtefacts() + "/courriel-bulletin-demo.png");
    }
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    const std::string papier = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(papier.empty());
    test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                               ::essai::DossierArtefacts() + "/courriel-bulletin-demo-papier"});
    const std::string papierSerre = SansBlancsCourrielDemo(papier), htmlSerre = SansBlancsCourrielDemo(html);

    // the same card, prepared as the run prepares it, names what both must show
    TDonneesBulletin carte;
    carte.Selection = demande.Services;
    ASSERT_TRUE(PreparerBulletinEleve(carte, eleve, classe, true)) << carte.Motif;
    std::vector<std::string> attendus;
    int appreciations = 0;
    for (size_t rang = 0; rang < carte.Services.size(); ++rang) {
        AllerLigneBulletin(carte, 0, int32_t(rang));
        attendus.push_back(LireMoyenneEleveLigne(carte, 0));
        attendus.push_back(LireMoyenneClasseLigne(carte, 0));
        const auto& lignes = carte.Services[rang].Lignes[0].Appreciations[0];
        // the appraisal's first words: the paper wraps it, the mail does not
        if (!lignes.empty() && lignes[0].size() >= 12) {
            attendus.push_back(lignes[0].substr(0, 12));
            ++appreciations;
        }
    }
    attendus.push_back(LireMoyenneGeneraleEleve(carte));
    attendus.push_back("Le Principal du coll\xE8ge");
    for (const auto& o : carte.RubriquesOrientation)
        if (o.Affichee && !o.Titre.empty()) attendus.push_back(o.Titre);
    EXPECT_GT(appreciations, 0) << "the demonstration base's card carries appraisals";
    int vus = 0;
    for (const std::string& a : attendus) {
        if (SansBlancsCourrielDemo(a).empty()) continue;
        const std::string t = SansBlancsCourrielDemo(win::Cp1252ToUtf8(a));
        SCOPED_TRACE(t);
        if (papierSerre.find(t) == std::string::npos) continue;  // not on paper: nothing to compare
        ++vus;
        EXPECT_NE(htmlSerre.find(t), std::string::npos) << "on paper, not in the mail";
    }
    EXPECT_GE(vus, 8) << papier;
    EXPECT_NE(html.find("Le Principal du coll"), std::string::npos);
}

} // namespace
} // namespace tvl
