// The averages-by-teacher printout reached in the real main window on the demonstration base, as an
// administrator made on the users screen: the results tab's Professeurs page, two teachers picked in
// its list with the mouse, Ctrl+P, the comparative mode chosen with the keyboard, "Sélection" previewed
// and its PDF read back (each teacher's row and the level line of the table the page shows).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OngletResultatsEssai.h"
#include "admin/MotDePasse.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/ResultatsProfesseurs.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"

namespace tvl::essai_demo {
namespace {
// apart from the other screens' tests built in the same unit
namespace imp_resultats_professeurs_demo {

// One constant serves both the creation of the account and the connection, so the two cannot drift
// apart.
constexpr ::essai::CompteEssai kAdministrateurImpression{"AI", "TABLEAUX"};

class ImpResultatsProfesseursDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    ::essai::GardeCrochet<int> derniere_{DerniereSousVueResultatProfesseur};

    // The selection is a global that outlives the fixture: left alone, the two teachers picked
    // here would still be selected for a later test in the same process. It is emptied after the
    // base teardown, so that teardown still runs with the selection in place.
    void TearDown() override {
        FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceProfesseurs].Vider();
    }
    // Returns void because the ASSERT macros leave by a plain return; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that a failure here also stops them. The order matters: the
    // account is made in the profiles file, the connection is then built on that same file, and
    // the window opens only once connected.
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurImpression, "Administrateur des impressions"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurImpression, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // Page texts are in the ANSI code page while pdftotext writes UTF-8, so an accented name would
    // not match byte for byte without this conversion.
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
};

TEST_F(ImpResultatsProfesseursDemo, CtrlPComparatifDeDeuxProfesseurs) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletResultats)) << "the administrator reaches the results tab";
    QTabWidget* onglets = OngletsResultats();
    ASSERT_NE(onglets, nullptr);
    ASSERT_TRUE(onglets->isTabVisible(kPageResultatsProfesseurs)) << "the administrator's teachers' page";
    QTabBar* barre = onglets->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageResultatsProfesseurs).center());
    essai_coquille::TournerJusquAOisivete();
    // The global counts pages from one, while the tab bar counts from zero.
    ASSERT_EQ(PageResultatsCourante, kPageResultatsProfesseurs + 1);
    // the averages sub-view by its button, whatever sub-view the page opened on
    ASSERT_NE(FicheAffichageResultatProfesseur, nullptr);
    if (SousVueResultatProfesseur != kSousVueResultatProfesseurMoyennes) {
        QTest::mouseClick(FicheAffichageResultatProfesseur->BtnAffResultatMoyenne, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(SousVueResultatProfesseur, kSousVueResultatProfesseurMoyennes);
    ASSERT_NO_FATAL_FAILURE(ChoisirPremiersProfesseurs(2));
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 2u);
    // the table the page shows, which "Sélection" prints in the comparative mode
    const TableauResultatsProfesseursLu montre = LireTableauResultatsProfesseurs();
    ASSERT_EQ(montre.Rangs.size(), 2u) << "one row per teacher";
    ASSERT_FALSE(montre.Colonnes.empty()) << "the demonstration's teachers have services";
    test::SauverImage(f, "resultats-professeurs-impression-administrateur");

    const std::string pdf = test::DossierArtefacts() + "/resultats-professeurs-comparatif-administrateur.pdf";
    // A PDF left by an earlier run would satisfy the existence check further down even if this run
    // exported nothing.
    QFile::remove(QString::fromStdString(pdf));
    int formes = 0;
    ResultatPassage passage;
    {
        // Installed before Ctrl+P because the form is handled while that call is under way. The
        // checks inside are EXPECT, not ASSERT: an early return would skip the click that closes
        // the form.
        test::Repondeur<TFicheImpResultatProfesseurMoyenne> repondeur([&](TFicheImpResultatProfesseurMoyenne* fi) {
            ++formes;
            fi->ComboBoxModeImpression->setFocus();
            // One Down moves from entry 0 to entry 1; the key is skipped when entry 1 is already
            // current, as it would move past it.
            if (fi->ComboBoxModeImpression->currentIndex() != 1) QTest::keyClick(fi->ComboBoxModeImpression, Qt::Key_Down);
            EXPECT_TRUE(fi->Comparatif);
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            EXPECT_TRUE(p->RadioSelection->isEnabled()) << "two teachers selected";
            EXPECT_NE(p->RadioSelection->text().toStdString().find("(2)"), std::string::npos) << p->RadioSelection->text().toStdString();
            // Aims near the left edge, since a radio button can be wider than its clickable
            // indicator and text.
            QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioSelection->isChecked());
            // Must be set before the preview button is clicked: it receives the finished report
            // and exports it to files.
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/resultats-professeurs-comparatif-apercu-administrateur", 60);
            };
            QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
            // Copied out while the form is still at hand; the checks after the block only have
            // this copy.
            passage = fi->DernierPassage;
            QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    // Fails on zero, when the shortcut opened no such form, and on two or more, when it opened
    // repeatedly.
    ASSERT_EQ(formes, 1) << "Ctrl+P opens the averages-by-teacher printout; " << EtatCtrlP;
    // The streamed text is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GT(passage.Lignes, 0u);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));

    // The -layout option keeps table columns side by side, and the final dash sends the text to
    // standard output.
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const RangResultatsProfesseursLu& r : montre.Rangs) {
        EXPECT_NE(texte.find(Utf8(r.Nom)), std::string::npos) << r.Nom << "\n" << texte;
    }
    EXPECT_NE(texte.find(Utf8(TraduireCle("EcnAffResultatProfesseurMoyenneDuNiveau"))), std::string::npos) << texte;
    EXPECT_NE(texte.find(Utf8(TraduireCle("TvlConstProfesseur"))), std::string::npos) << texte;
    // the level line holds the first column's average over both teachers
    EXPECT_NE(texte.find(NoteDuTableauEnTexte(montre.Colonnes[0].Moyenne)), std::string::npos) << texte;
    EXPECT_EQ(LireTableauResultatsProfesseurs().Rangs.size(), 2u) << "the page keeps its table after the run";
}

} // namespace imp_resultats_professeurs_demo
} // namespace
} // namespace tvl::essai_demo
