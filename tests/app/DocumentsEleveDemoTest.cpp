// The pupils' documents reached in the real main window on the demonstration base, by users made on
// the users screen: an office user with the default rights picks a class and three of its pupils with
// the mouse on the classes' pupil files, presses Ctrl+P, ticks the sheet, the totals and the
// sanctions recap and saves them to one PDF, read back pupil after pupil; an office user without the
// pupil-file, absences, punishments and sanctions rights finds none of their documents on the form;
// a teacher of the base, through the teacher's entry, gets the form on the same display with the
// documents his profile and the office's teachers' group leave him.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <array>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "GardeCrochet.h"
#include "marks/ConnexionNotes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "dialogs/ElevesPanel.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "printouts/BaseImpressionEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl::essai_demo {
namespace {
// apart from the other screens' tests built in the same unit
namespace documents_eleve_demo {

constexpr ::essai::CompteEssai kBureauDocuments{"BD", "DOCUMENTS"};
constexpr ::essai::CompteEssai kBureauSansDocuments{"BS", "SANSDOCS"};
constexpr int kAffichageInfosElevesClasse = 2;

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

class DocumentsEleveDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // An office user made on the users screen in a group of his own, those boxes unticked; logged in,
    // then the window.
    void OuvrirBureau(::essai::CompteEssai compte, const char* nom, std::vector<essai_comptes::DroitDecoche> decoches) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{compte, nom, "Bureau", decoches, {}}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The classes page, its first class clicked, its pupils' files shown, then its first n pupils
    // clicked (the next ones with Ctrl).
    void ChoisirEleves(int n) {
        ASSERT_TRUE(AtteindrePageDonnees(kPageClasses));
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        ASSERT_GT(classes->Liste->count(), 0);
        QListWidget* l = classes->Liste;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheDonneeClasse(), nullptr);
        QPushButton* b = FicheDonneeClasse()->Boutons[kAffichageInfosElevesClasse];
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(FicheListeElevesSelection, nullptr);
        CliquerPremiersEleves(n);
    }
    // Ctrl+P: the pupils' documents' form, `sur` run on it while it shows; the forms that opened.
    int CtrlPDocuments(const std::function<void(TFicheImpDocumentsEleve*)>& sur) {
        int formes = 0;
        {
            test::Repondeur<TFicheImpDocumentsEleve> repondeur([&](TFicheImpDocumentsEleve* fi) {
                ++formes;
                sur(fi);
                if (fi->isVisible()) QTest::mouseClick(fi->ButtonFermer, Qt::LeftButton);
            });
            CtrlP();
        }
        return formes;
    }
};

void Cliquer(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }

// The office user with the group's default rights: three pupils of the first class chosen with the
// mouse, "Élèves sélectionnés" clicked, the sheet, the totals and the sanctions recap ticked; one PDF,
// each pupil's pages in the selection's order, his sheet, then his totals, then his recap.
TEST_F(DocumentsEleveDemo, BureauAvecDroitsTroisElevesDansUnPdf) {
    test::ImprimantesEssai imprimantes({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kBureauDocuments, "Bureau des documents", {}));
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesFicheEleve() && AdministrationEcrans.AutoriseAccesAbsencesEleve() &&
                (AdministrationEcrans.AutoriseAccesPunition() || AdministrationEcrans.AutoriseAccesSanction()));
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(3));
    const std::vector<uint32_t> choisis = ElevesCourants();
    ASSERT_EQ(choisis.size(), 3u);
    std::vector<std::string> noms;
    for (const uint32_t e : choisis) noms.push_back(Utf8(LireEnregistrement<Eleve>(e)->Nom.Texte()));
    test::SauverImage(f, "documents-eleve-demo-classe-bureau-avec-droits");
    const std::string pdf = test::DossierArtefacts() + "/documents-eleve-demo-bureau.pdf";
    QFile::remove(QString::fromStdString(pdf));
    const int formes = CtrlPDocuments([&](TFicheImpDocumentsEleve* fi) {
        for (const uint16_t bit : {kDocFiche, kDocCumulAbsence, kDocSanction})
            EXPECT_TRUE(fi->CheckBox[size_t(RangDocumentEleve(bit))]->isVisible()) << DocumentsEleve()[size_t(RangDocumentEleve(bit))].Mot;
        // both choices wide enough for their counts, then the selection rather than the class's pupils
        const TQRVCLImprimante* p = fi->QRVCLImprimanteBidon;
        EXPECT_EQ(p->RadioSelection->width(), 240);
        EXPECT_EQ(p->RadioExtraction->geometry().left(), 260);
        EXPECT_EQ(p->RadioExtraction->width(), 280);
        EXPECT_TRUE(p->RadioSelection->text().endsWith("(3)")) << p->RadioSelection->text().toStdString();
        Cliquer(fi->QRVCLImprimanteBidon->RadioSelection);
        EXPECT_TRUE(fi->QRVCLImprimanteBidon->RessourceSelection());
        for (size_t i = 0; i < kNombreDocumentsEleve; ++i) {
            const bool voulu = DocumentsEleve()[i].Bit & (kDocFiche | kDocCumulAbsence | kDocSanction);
            if (fi->CheckBox[i]->isVisible() && fi->CheckBox[i]->isChecked() != voulu) Cliquer(fi->CheckBox[i]);
        }
        test::SauverImage(fi, "documents-eleve-demo-fiche-bureau-avec-droits");
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* d) { test::ChoisirFichier(d, QString::fromStdString(pdf)); });
        QTest::mouseClick(fi->ButtonImprimerDocCoche, Qt::LeftButton);
        EXPECT_EQ(fi->Compteur, 9) << "three documents for each of three pupils";
        EXPECT_NE(fi->ModalResult(), vcl::mrNone) << "printed: the form closes";
    });
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    const std::string fiche = Utf8(TraduireCle("EcnImpRessourceClasseIdentIdentite"));
    // the totals' column title; the recap's sanctions section, empty or counted
    const std::string cumul = Utf8(TraduireCle("EcnAffAbsenceVSAbsences"));
    const std::string aucune = Utf8(TraduireCle("EcnImpRecapPunitionSanctionAucuneSanction"));
    const std::string nombre = Utf8(TraduireCle("EcnImpRecapPunitionSanctionNombreSanctions"));
    // one word a run of pages: the pupil's rank in the selection, F the sheet, C the totals, S the recap
    std::string suite;
    for (const std::string& page : pages) {
        std::string qui;
        for (size_t i = 0; i < noms.size(); ++i)
            if (page.find(noms[i]) != std::string::npos) qui += char('1' + i);
        ASSERT_EQ(qui.size(), 1u) << page;
        const bool recap = page.find(aucune) != std::string::npos || page.find(nombre) != std::string::npos;
        const char genre = page.find(cumul) != std::string::npos ? 'C' : recap ? 'S' : page.find(fiche) != std::string::npos ? 'F' : '?';
        const std::string mot = qui + genre;
        if (suite.size() < 2 || suite.substr(suite.size() - 2) != mot) suite += mot;
    }
    EXPECT_EQ(suite, "1F1C1S2F2C2S3F3C3S");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf + ".partiel")));
}

// The office user without the pupil-file, absences, punishments and sanctions rights: Ctrl+P on
// the same pupils opens the form without the sheet, the two absence documents, the totals and the
// sanctions recap; the transcript and the school-life file stay.
TEST_F(DocumentsEleveDemo, BureauSansDroitsDocumentsAbsents) {
    test::ImprimantesEssai imprimantes({}, "");
    using essai_comptes::DroitDecoche;
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kBureauSansDocuments, "Bureau sans documents",
                                         {{"GBEleves", "SBAccesFicheEleve", Droit::SBAccesFicheEleve},
                                          {"GBAbsence", "SBAccesAbsences", Droit::SBAccesAbsences},
                                          {"GBPunition", "SBAutoriserAccesPunition", Droit::SBAutoriserAccesPunition},
                                          {"GBSanction", "SBAutoriserAccesSanction", Droit::SBAutoriserAccesSanction}}));
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesFicheEleve());
    ASSERT_FALSE(AdministrationEcrans.AutoriseAccesAbsencesEleve());
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(3));
    struct Cas {
        uint16_t bit;
        bool offert;
    };
    const Cas cas[] = {{kDocFiche, false},          {kDocReleve, true},          {kDocVieScolaire, true},
                       {kDocRecapitulatifAbsence, false}, {kDocSuiviAbsence, false}, {kDocCumulAbsence, false},
                       {kDocSanction, false}};
    const int formes = CtrlPDocuments([&](TFicheImpDocumentsEleve* fi) {
        test::SauverImage(fi, "documents-eleve-demo-fiche-bureau-sans-droits");
        for (const Cas& c : cas) {
            const size_t rang = size_t(RangDocumentEleve(c.bit));
            EXPECT_EQ(fi->CheckBox[rang]->isVisible(), c.offert) << DocumentsEleve()[rang].Mot;
            EXPECT_EQ(fi->Label[rang]->isVisible(), c.offert) << DocumentsEleve()[rang].Mot;
        }
        // the default mask's absence recap is ticked yet not offered: it never runs
        for (const size_t d : fi->DocumentsDuPassage()) EXPECT_TRUE(fi->Offert(d)) << DocumentsEleve()[d].Mot;
    });
    EXPECT_EQ(formes, 1) << EtatCtrlP;
}

// A teacher through the teacher's entry, the office's secretary logged in before him: the classes'
// pupil files reached, three pupils clicked, Ctrl+P opens the form with what his profile and the
// teachers' group leave; his PNG shows it. The sanctions recap follows the discipline rights alone,
// the pupil sheet the pupil-file right, as for the office.
TEST_F(DocumentsEleveDemo, ProfesseurSurLesClasses) {
    test::ImprimantesEssai imprimantes({}, "");
    ::essai::ConnexionNotes connexion;
    constexpr uint32_t kProfesseur = 2;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, kProfesseur, true));
    ASSERT_NO_FATAL_FAILURE(ChoisirEleves(3));
    ASSERT_EQ(ElevesCourants().size(), 3u);
    std::array<bool, kNombreDocumentsEleve> visibles{};
    const int formes = CtrlPDocuments([&](TFicheImpDocumentsEleve* fi) {
        test::SauverImage(fi, "documents-eleve-demo-fiche-enseignant");
        for (size_t i = 0; i < kNombreDocumentsEleve; ++i) visibles[i] = fi->CheckBox[i]->isVisible();
    });
    ASSERT_EQ(formes, 1) << EtatCtrlP;
    EXPECT_TRUE(messages.empty()) << messages.front();
    const AdministrationPourEcrans& a = AdministrationEcrans;
    struct Cas {
        uint16_t bit;
        bool offert;
    };
    const Cas cas[] = {{kDocFiche, a.AutoriseAccesFicheEleve()},
                       {kDocCumulAbsence, a.AutoriseAccesAbsencesEleve()},
                       {kDocSanction, a.AutoriseAccesPunition() || a.AutoriseAccesSanction()},
                       {kDocSuiviPluriannuel, false},
                       {kDocBrevet, false},
                       {kDocOrientation, a.AutoriseAccesOrientation()}};
    for (const Cas& c : cas) EXPECT_EQ(visibles[size_t(RangDocumentEleve(c.bit))], c.offert) << DocumentsEleve()[size_t(RangDocumentEleve(c.bit))].Mot;
}

} // namespace documents_eleve_demo
} // namespace
} // namespace tvl::essai_demo
