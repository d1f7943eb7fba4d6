// The identity sheets reached in the real main window on the demonstration base, as an administrator
// made on the users screen: the teachers' files display and the staff member's identity screen, each
// by its button, Ctrl+P, Tout previewed and its PDF read back (one sheet a page, in the list's order);
// the teachers' list shows the same rows in the same order afterwards.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "dialogs/DonneeAgents.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/LignesProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/EcnImpFicheIP.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "people/LignesAgents.h"
#include "people/ListeAgents.h"
#include "tables/personnes/TvlFonctions.h"
#include "printouts/sheets/EcnImpRessourceProfesseurIdent.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl::essai_demo {
namespace {
// apart from the other screens' tests built in the same unit
namespace fiches_identite_demo {

// The same pair creates the account on the users screen and then logs in with it, so both steps of
// OuvrirAdministrateur must keep using this constant.
constexpr ::essai::CompteEssai kAdministrateurFiches{"AF", "FICHES"};

// Program texts are in the ANSI code page while pdftotext writes UTF-8. Searching for an accented
// label without this conversion would miss it.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The pages of `pdftotext -layout` output, a last empty page left out.
std::vector<std::string> Pages(const std::string& texte) {
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into "A", "B" and an
    // empty piece.
    for (const QString& p : QString::fromStdString(texte).split('\f')) pages.push_back(p.toStdString());
    // Only one trailing piece is dropped. A blank sheet printed before it still counts as a page,
    // so the page counts of the tests notice it. An empty text gives no page at all.
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

class FichesIdentiteDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // The order matters: the account is written to the profiles file, the connection then opens
    // that existing file, and the main window comes up after the login.
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurFiches, "Administrateur des fiches"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurFiches, [] { return ConnecterEtChoisirModeAcces({}); }));
        // A fatal assertion leaves only the function it is in, so each nested call is wrapped like
        // this to stop the caller too.
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The data tab's page, then the display's button.
    void Afficher(int page, QWidget* (*bouton)()) {
        ASSERT_TRUE(OngletCourant == kOngletDonnees || CliquerOnglet(kOngletDonnees));
        TFicheDonnees* d = FicheDonnees();
        ASSERT_NE(d, nullptr);
        // The page constant doubles as the tab's index in tabRect below. The click is skipped when
        // the page is already current.
        if (PageDonneesCourante() != page) {
            QTabBar* barre = d->OngletDonnees->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(PageDonneesCourante(), page);
        // The button is asked for only now, after the page is shown: the callers' functions return
        // null while the page's form does not exist.
        QWidget* b = bouton();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // Ctrl+P, Tout previewed to PDF under the form's user: the PDF's pages.
    template <class Fiche> std::vector<std::string> ToutParCtrlP(const std::string& nom, ResultatPassage& passage) {
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        // A PDF left by an earlier run would otherwise be read back as this run's result.
        QFile::remove(QString::fromStdString(pdf));
        int formes = 0;
        {
            // Installed before Ctrl+P because the form is answered while CtrlP() is still running.
            // The count and the messages are checked once the block is over.
            test::Repondeur<Fiche> repondeur([&](Fiche* fi) {
                ++formes;
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                // A radio button reacts only on its indicator and label, so the click goes near
                // the left edge; the centre of a wide one could miss.
                QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
                EXPECT_TRUE(p->RadioTout->isChecked());
                test::SauverImage(fi, nom + "-fenetre");
                // Replaced before the preview button is clicked, so that the finished report goes
                // to the PDF and to images instead of a preview window.
                fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                    EXPECT_TRUE(r.ExportPdf(pdf));
                    r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
                };
                QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
                // Copied out before the form is closed, since the caller checks it after the form
                // has been answered.
                passage = fi->DernierPassage;
                QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            });
            CtrlP();
        }
        EXPECT_EQ(formes, 1) << "Ctrl+P opens the sheets; " << EtatCtrlP;
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
        // Without a PDF the result is an empty list, which the callers' page counts then report.
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return Pages(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    }
};

std::vector<uint32_t> ProfesseursMontres() {
    std::vector<uint32_t> v;
    for (const LigneTriProfesseur& l : TableTriProfesseurs()) v.push_back(l.Professeur);
    return v;
}

TEST_F(FichesIdentiteDemo, CtrlPFichesDesProfesseursEtDuPersonnel) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(Afficher(kPageProfesseurs, []() -> QWidget* { return FicheDonneeProfesseur() ? FicheDonneeProfesseur()->Boutons[kPageFichesProfesseurs] : nullptr; }));
    // Taken before printing and compared, order included, with the list afterwards, so a printout
    // that re-sorts or filters the shown table fails the test.
    const std::vector<uint32_t> avant = ProfesseursMontres();
    ASSERT_FALSE(avant.empty());
    test::SauverImage(f, "fiches-professeurs-ecran-administrateur");
    ResultatPassage passage;
    const std::vector<std::string> pages = ToutParCtrlP<TFicheImpRessourceProfesseurIdent>("fiches-professeurs-demo-administrateur", passage);
    EXPECT_EQ(pages.size(), size_t(ProfesseursCompterNonHistoriques())) << "every current teacher, not the default one";
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(ProfesseursMontres(), avant) << "the list shows what it showed";
    // Each sheet fills whole pages: at 40 lines a page, three sheets would make 120 lines and
    // leave 0, while 130 would leave 10.
    EXPECT_EQ(passage.Lignes % passage.LignesParPage, 0u);

    ASSERT_NO_FATAL_FAILURE(Afficher(kPagePersonnels, []() -> QWidget* { return FicheDonneePersonnel() ? FicheDonneePersonnel()->Boutons[kPageFicheAgents] : nullptr; }));
    test::SauverImage(f, "fiches-personnels-ecran-administrateur");
    const std::vector<std::string> personnels = ToutParCtrlP<TFicheImpFichePersonnel>("fiches-personnels-demo-administrateur", passage);
    EXPECT_EQ(personnels.size(), size_t(CompterAgentsSaufInspecteurs()));
    for (const std::string& p : personnels)
        EXPECT_NE(p.find(Utf8(TraduireCle("EcnAffInfosPersonnelIdentIdentite"))), std::string::npos) << p;
}

std::vector<uint32_t> InspecteursMontres() {
    std::vector<uint32_t> v;
    for (const LigneListeAgents& l : LignesInspecteursMontrees()) v.push_back(l.Agent);
    return v;
}

// The inspectors' screen showing an inspector's sheet: Ctrl+P without any inspector shows the refusal
// and no form; with two, it opens the inspectors' sheets, Tout gives one page each with the academic
// box and the password decoded for this administrator, and the inspectors' list shows the rows it
// showed.
TEST_F(FichesIdentiteDemo, CtrlPFichesDesInspecteurs) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    auto fiche = []() -> QWidget* { return FicheDonneeInspecteur() ? FicheDonneeInspecteur()->Boutons[kPageFicheAgents] : nullptr; };
    auto liste = []() -> QWidget* { return FicheDonneeInspecteur() ? FicheDonneeInspecteur()->Boutons[kPageListeAgents] : nullptr; };
    ASSERT_NO_FATAL_FAILURE(Afficher(kPageInspecteurs, fiche));
    // Both halves of the test depend on this: the refusal needs an empty list, and the later
    // counts of two need no other inspector.
    ASSERT_EQ(CompterInspecteurs(), 0u) << "the demonstration base has no inspector";
    {
        int formes = 0;
        test::Repondeur<TFicheImpFicheInspecteur> repondeur([&](TFicheImpFicheInspecteur*) { ++formes; });
        CtrlP();
        EXPECT_EQ(formes, 0);
        // The whole list is compared, so a second message fails as well as a missing one.
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
        // ToutParCtrlP expects no message at all, so the refusal must not remain in the list.
        messages.clear();
    }
    // Created in reverse alphabetical order, so that finding ARNAUD on the first page proves a
    // sort and not the order of creation.
    for (const char* nom : {"VIGNAL", "ARNAUD"}) {
        ASSERT_TRUE(CreerAgent(nom, "Claire"));
        // This call and the next two name no agent: they rely on the one just created being the
        // current one, so they must stay right after CreerAgent.
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        ASSERT_TRUE(ModifierLoginAgent(std::string("L") + nom));
        ASSERT_TRUE(ModifierMotDePasseCodeAgent(TMotDePasse::Coder(std::string("P") + nom, "")));
    }
    // The inspectors were created by direct calls, not through the screen, so its list is
    // refreshed before it is shown.
    ActualiserListeInspecteurs();
    ASSERT_NO_FATAL_FAILURE(Afficher(kPageInspecteurs, liste));
    ASSERT_NO_FATAL_FAILURE(Afficher(kPageInspecteurs, fiche));
    const std::vector<uint32_t> avant = InspecteursMontres();
    EXPECT_EQ(avant.size(), 2u) << "the list beside the sheet";
    test::SauverImage(f, "fiches-inspecteurs-ecran-administrateur");
    ResultatPassage passage;
    const std::vector<std::string> pages = ToutParCtrlP<TFicheImpFicheInspecteur>("fiches-inspecteurs-demo-administrateur", passage);
    // Fatal because both pages are indexed below.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("ARNAUD"), std::string::npos) << "sorted as the list sorts\n" << pages[0];
    EXPECT_NE(pages[1].find("VIGNAL"), std::string::npos) << pages[1];
    // The login and password are the name prefixed with L and P. PARNAUD was stored coded, so
    // finding it in clear shows that the sheet decoded it.
    for (const char* t : {"LARNAUD", "PARNAUD"}) EXPECT_NE(pages[0].find(t), std::string::npos) << t << "\n" << pages[0];
    for (const std::string& p : pages) EXPECT_NE(p.find(Utf8(TraduireCle("EcnAffInfosIPAcademie"))), std::string::npos) << p;
    EXPECT_EQ(passage.Lignes % passage.LignesParPage, 0u);
    EXPECT_EQ(InspecteursMontres(), avant) << "the list shows what it showed";
}

} // namespace fiches_identite_demo
} // namespace
} // namespace tvl::essai_demo
