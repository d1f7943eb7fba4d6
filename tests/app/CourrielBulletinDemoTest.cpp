// One pupil's report card of the demonstration base, printed and mailed in the same run to the local
// SMTP listener: what pdftotext reads on the paper copy (averages, appraisals, the general average,
// the signatory, the guidance kinds) the mail's HTML shows too, both from the run's prepared card.
// First a direct run on the base opened without the main window and without a login (no user
// connected); then in the real main window, with the rights of a user of the office made on the
// users screen who may print the report cards: the report cards' tab, 3A and its first pupil chosen
// with the mouse, the print dialog's "Imprimer / Envoyer" and "print everything" in the mail-merge
// choice. The mails are kept as HTML and drawn as PNG under build/test-artifacts/, named after the
// user whose rights they were taken with.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTextDocument>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/PanelEleves.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/EcnImpressionBulletin.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "people/ListesRessources.h"
#include "print/dialogs/PatienterImpression.h"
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

// The standard template with the averages, the teachers' appraisals, the signatory and guidance;
// the pupil's family's first guardian takes the card by mail (and on paper when everything is printed).
void PreparerModeleEtFamilleCourrielDemo(uint32_t eleve) {
    ASSERT_TRUE(essai_demo::AllerAuBulletinStandard());
    Bulletin b = BulletinCourant();
    b.Portrait = 1;
    b.MoyenneEleve = b.MoyenneClasse = b.MoyenneGenerale = 1;
    b.Professeurs[0].Affichee = 1;
    b.FonctionImprimee = 1;
    b.FonctionSignataire.Affecter("Le Principal du coll\xE8ge");
    for (uint8_t& o : b.Orientations) o = 1;
    ASSERT_TRUE(BulletinModifier(b));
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
}

// The mail kept as HTML and drawn as PNG under that name.
void GarderCourrielDemo(const std::string& html, const QString& nom) {
    QFile f(::essai::DossierArtefacts() + "/" + nom + ".html");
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
    image.save(::essai::DossierArtefacts() + "/" + nom + ".png");
}

// What the paper copy of the PDF printer reads, for the pupil's card as the run prepares it
// (averages, the first words of each appraisal, the general average, the signatory, the guidance
// titles), the mail's HTML shows too.
void ComparerCourrielEtPapierDemo(const std::string& html, const SelectionServicesBulletin& selection, uint32_t eleve,
                                  uint32_t classe, const QString& imagePapier) {
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    const std::string papier = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_FALSE(papier.empty());
    test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                               ::essai::DossierArtefacts() + "/" + imagePapier});
    const std::string papierSerre = SansBlancsCourrielDemo(papier), htmlSerre = SansBlancsCourrielDemo(html);
    TDonneesBulletin carte;
    carte.Selection = selection;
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
    ASSERT_NO_FATAL_FAILURE(PreparerModeleEtFamilleCourrielDemo(eleve));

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
    ASSERT_NO_FATAL_FAILURE(GarderCourrielDemo(html, "courriel-bulletin-demo-sans-utilisateur"));
    ASSERT_NO_FATAL_FAILURE(
        ComparerCourrielEtPapierDemo(html, demande.Services, eleve, classe, "courriel-bulletin-demo-papier-sans-utilisateur"));
}

constexpr ::essai::CompteEssai kImprimeurCourrielDemo{"IB", "BULLETIN"};

class CourrielBulletinDemoFenetre : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<TParamImpBulletin> bloc_{ParamImpBulletin};
    ::essai::GardeCrochet<uint8_t> imprimerTout_{PublipostageImprimerTout};
    ::essai::GardeCrochet<uint8_t> envoyerEmails_{PublipostageEnvoyerEmails};
    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        essai_demo::FenetreSurDemo::TearDown();
    }
};

TEST_F(CourrielBulletinDemoFenetre, UnImprimeurEnvoieLeBulletinDepuisLOngletBulletins) {
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& t, bool, bool) { t(); };
    test::ImprimantesEssai imprimantes;
    // a user of the office, in a modification group of his own made on the users screen, who keeps
    // the right to print the report cards
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
        profils, {{kImprimeurCourrielDemo, "Imprimeur des bulletins", "Impression des bulletins", {}, {Droit::SBImpBull}}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kImprimeurCourrielDemo, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1100, 760));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_TRUE(AdministrationEcrans.AutoriseImpressionBulletin());
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);

    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT2);
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = 0;
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsImpression, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletBulletins);
    ASSERT_NE(FicheImpressionBulletin, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // 3A is the first in name order
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    const uint32_t classe = essai_demo::ClasseDeNom("3A");
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Premier(), classe);
    ASSERT_NE(FicheListeElevesSelection, nullptr);
    TVyxStringList* liste = FicheListeElevesSelection->ListeElevesSelection->Liste;
    ASSERT_GT(liste->RowCount(), liste->FixedRows());
    vcl::TRect r;
    liste->RectangleCellule(0, liste->FixedRows(), r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesCourants().size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(PreparerModeleEtFamilleCourrielDemo(eleve));
    test::SauverImage(f, "courriel-bulletin-demo-onglet-imprimeur");

    int dialogues = 0, choix = 0;
    test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* p) {
        ++choix;
        // everything printed, and mailed to those who take it by mail
        QTest::mouseClick(p->Choix0, Qt::LeftButton, {}, QPoint(6, 10));
        EXPECT_TRUE(p->Choix0->isChecked());
        test::SauverImage(p, "courriel-bulletin-demo-publipostage-imprimeur");
        QTest::mouseClick(p->ButtonImprimer, Qt::LeftButton);
    });
    test::Repondeur<TFicheParamImpListeBulletin> dialogue([&](TFicheParamImpListeBulletin* d) {
        if (++dialogues > 1) {
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
            return;
        }
        ASSERT_TRUE(d->BtnImprimerMailer->Visible());
        test::SauverImage(d, "courriel-bulletin-demo-dialogue-imprimeur");
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
    });
    messages.clear();
    ASSERT_TRUE(FicheImpressionBulletin->BtnImprimer->isEnabled());
    QTest::mouseClick(FicheImpressionBulletin->BtnImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(BilanBulletins.CourrielsOmis.empty()) << BilanBulletins.Message;
    EXPECT_TRUE(BilanBulletins.CourrielsEchoues.empty());
    ASSERT_EQ(BilanBulletins.CourrielsEnvoyes, 1) << BilanBulletins.Message;
    ASSERT_GE(BilanBulletins.CopiesImprimees, 1) << BilanBulletins.Message;
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].toObject()["a"].toString(), "famille@exemple.example");
    const std::string html = recus[0].toObject()["html"].toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(GarderCourrielDemo(html, "courriel-bulletin-demo-imprimeur"));
    SelectionServicesBulletin selection;
    LireOptionsImpressionBulletins(selection);
    ASSERT_NO_FATAL_FAILURE(ComparerCourrielEtPapierDemo(html, selection, eleve, classe, "courriel-bulletin-demo-papier-imprimeur"));
    SelectionnerOnglet(kOngletDonnees, 0, true);
}

} // namespace
} // namespace tvl
