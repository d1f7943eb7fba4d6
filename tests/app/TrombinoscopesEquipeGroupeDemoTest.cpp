// The class team's and a group's photo boards reached in the real main window on the demonstration
// base, as an administrator made on the users screen: the resource clicked in its list, the display's
// button, Ctrl+P, the selection previewed to PDF and read back: every person's name, each page titled
// with the resource ("(suite)" after the first), no more pages than the page plan gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpTrombinoscope.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/PersonnesTrombinoscope.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl::essai_demo {
namespace {
namespace trombinoscopes_demo {

constexpr ::essai::CompteEssai kAdministrateurTrombi{"AT", "TROMBI"};

// Translated captions and names from the base go through here before they are compared, so that
// they match the UTF-8 text pdftotext returns; accented letters would not be found otherwise.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// Splits at the form feed that pdftotext writes after each page, so a text of two pages gives
// three pieces, the last one empty. That last piece is dropped if it holds nothing but spaces and
// newlines; a blank page in the middle still counts.
std::vector<std::string> Pages(const std::string& texte) {
    std::vector<std::string> pages;
    for (const QString& p : QString::fromStdString(texte).split('\f')) pages.push_back(p.toStdString());
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

// The steps build on each other: log in, reach a data page, click a resource, switch its display,
// print, check the pages. A fatal assertion leaves only the helper it is in, so the calls to those
// that return nothing are mostly wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class TrombinoscopesDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // The account has to be written to the profiles file before the connection is built on it,
    // since the connection is told that the file exists. The window opens last, once the login has
    // succeeded.
    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurTrombi, "Administrateur trombi"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurTrombi, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    void AllerPage(int page) {
        ASSERT_TRUE(OngletCourant == kOngletDonnees || CliquerOnglet(kOngletDonnees));
        TFicheDonnees* d = FicheDonnees();
        ASSERT_NE(d, nullptr);
        if (PageDonneesCourante() != page) {
            // The page number serves as the tab's index in the bar; the assertion at the end
            // catches a mismatch between the two.
            QTabBar* barre = d->OngletDonnees->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(PageDonneesCourante(), page);
    }
    // The resource of the list with the most people on its board, clicked.
    void CliquerLaPlusNombreuse(TFicheListeRessources* liste, GenreTrombinoscope genre, uint32_t& ressource,
                                std::vector<uint32_t>& personnes) {
        ASSERT_NE(liste, nullptr);
        double debut = 0, fin = 0;
        AnneeScolaire(debut, fin);
        int rang = -1;
        for (size_t i = 0; i < liste->Lignes.size(); ++i) {
            // The same kind of board and a period starting on the school year's first day are used
            // for each row, so the counts compare like with like.
            std::vector<uint32_t> p = PersonnesTrombinoscope(genre, liste->Lignes[i], debut, debut + 364);
            // Strictly greater, so the first of equals wins and a resource with nobody is not
            // chosen: boards of 3, 5 and 5 people give row 1. This relies on the caller passing an
            // empty vector; people left in it would raise the bar.
            if (p.size() > personnes.size()) personnes = p, rang = int(i);
        }
        ASSERT_GE(rang, 0) << "a demo resource with people";
        QListWidget* l = liste->Liste;
        // The row found in Lignes is used as the item's row in the list, so both must be in the
        // same order. The rectangle is in viewport coordinates, hence the click on the viewport.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rang)).center());
        essai_coquille::TournerJusquAOisivete();
        ressource = liste->Lignes[size_t(rang)];
    }
    void Cliquer(QWidget* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // Ctrl+P, the selection previewed to PDF: its pages, and the page plan used.
    std::vector<std::string> SelectionParCtrlP(const std::string& nom, GenreTrombinoscope genre, MiseEnPageTrombinoscope& mise) {
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        // A PDF left by an earlier run would pass the existence test below and be read as this
        // run's result.
        QFile::remove(QString::fromStdString(pdf));
        int formes = 0;
        {
            // The answer is set up before Ctrl+P is sent, and its block ends before the count of
            // forms is checked.
            test::Repondeur<TFicheImpTrombinoscope> repondeur([&](TFicheImpTrombinoscope* fi) {
                ++formes;
                // Also shows that the display button clicked beforehand led to the right kind of
                // board.
                EXPECT_TRUE(fi->Demande.Genre == genre);
                TQRVCLImprimante* p = fi->QRVCLImprimante1;
                QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
                // Set before the preview button is clicked, because that click runs it: the report
                // goes to files, and the PDF is what the checks read.
                fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                    EXPECT_TRUE(r.ExportPdf(pdf));
                    r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
                };
                QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
                // Read after the preview, which lays out the pages, and before the click that
                // closes the form.
                mise = fi->DerniereMiseEnPage;
                QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
            });
            CtrlP();
        }
        EXPECT_EQ(formes, 1) << "Ctrl+P opens the photo board; " << EtatCtrlP;
        // The streamed front() is evaluated only when the expectation fails, so it is not called
        // on an empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
        // An empty result stands for no PDF; the caller asserts on it before checking pages.
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return Pages(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    }
    void VerifierPages(const std::vector<std::string>& pages, const std::string& titre, const std::vector<std::string>& noms,
                       const MiseEnPageTrombinoscope& m) {
        // Keeps the division below from dividing by zero if no layout was recorded.
        ASSERT_GT(m.ParRangee * m.RangeesParPage, 0u);
        const size_t parPage = m.ParRangee * m.RangeesParPage;
        // Division rounded up, and the count must be exact: 31 people at 12 a page give (31 + 11)
        // / 12 = 3 pages.
        EXPECT_EQ(pages.size(), (noms.size() + parPage - 1) / parPage) << noms.size() << " people, " << parPage << " a page";
        const std::string suite = Utf8(TraduireCle("TvlRepImpressionSuite"));
        std::string tout;
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_NE(pages[i].find(titre), std::string::npos) << "page " << i + 1 << "\n" << pages[i];
            // Compares two truths: the first page must lack the continuation mark and each later
            // page must have it.
            EXPECT_EQ(pages[i].find(titre + " " + suite) != std::string::npos, i > 0) << "page " << i + 1 << "\n" << pages[i];
            tout += pages[i];
        }
        // a long name may be cut under its frame: its first word is enough
        for (const std::string& n : noms) {
            // The search for a space starts at index 4, so a short title is not taken alone: "M.
            // Durand Paul" gives "M. Durand". With no space from there on, the whole name is
            // sought.
            const std::string debut = n.substr(0, n.find(' ', 4));
            EXPECT_NE(tout.find(debut), std::string::npos) << debut << "\n" << tout;
        }
    }
};

// Both boards are printed in one session, and each print expects the message list to be empty, so
// a message raised during the class part would also fail the group part.
TEST_F(TrombinoscopesDemo, EquipePedagogiqueDUneClasseEtElevesDUnGroupe) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());

    ASSERT_NO_FATAL_FAILURE(AllerPage(kPageClasses));
    uint32_t classe = 0;
    std::vector<uint32_t> profs;
    ASSERT_NO_FATAL_FAILURE(CliquerLaPlusNombreuse(FicheListeClasses(), GenreTrombinoscope::ProfesseursClasse, classe, profs));
    ASSERT_NE(FicheDonneeClasse(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(FicheDonneeClasse()->Boutons[9]));
    test::SauverImage(f, "trombinoscope-equipe-ecran-administrateur");
    MiseEnPageTrombinoscope mise;
    const std::vector<std::string> pages =
        SelectionParCtrlP("trombinoscope-equipe-demo-administrateur", GenreTrombinoscope::ProfesseursClasse, mise);
    ASSERT_FALSE(pages.empty());
    std::string nomClasse;
    LireNomClasse(classe, nomClasse);
    std::vector<std::string> noms;
    // Built from the people collected when the row was chosen, so the PDF is checked against the
    // base and not against the screen.
    for (uint32_t p : profs) noms.push_back(Utf8(FormaterNomProfesseur(p, true, 2)));
    VerifierPages(pages, Utf8(TraduireCle("EcnTrombinoscopeProfDeLaClasse") + " " + nomClasse), noms, mise);

    ASSERT_NO_FATAL_FAILURE(AllerPage(kPageGroupes));
    uint32_t groupe = 0;
    std::vector<uint32_t> eleves;
    ASSERT_NO_FATAL_FAILURE(CliquerLaPlusNombreuse(FicheListeGroupes(), GenreTrombinoscope::ElevesGroupe, groupe, eleves));
    ASSERT_NE(FicheDonneeGroupe(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(FicheDonneeGroupe()->Boutons[kVueTrombinoscopeGroupe]));
    test::SauverImage(f, "trombinoscope-groupe-ecran-administrateur");
    const std::vector<std::string> pagesGroupe =
        SelectionParCtrlP("trombinoscope-groupe-demo-administrateur", GenreTrombinoscope::ElevesGroupe, mise);
    ASSERT_FALSE(pagesGroupe.empty());
    std::string nomGroupe;
    GroupeDonnerNomDe(groupe, nomGroupe);
    // The teachers' names must go, or they would be sought in the group's PDF and inflate the
    // expected page count.
    noms.clear();
    for (uint32_t e : eleves) {
        std::string n;
        LireNomPrenomEleve(e, n);
        noms.push_back(Utf8(n));
    }
    VerifierPages(pagesGroupe, Utf8(TraduireCle("EcnTrombinoscopeElevesDuGroupe") + " " + nomGroupe), noms, mise);
}

} // namespace trombinoscopes_demo
} // namespace
} // namespace tvl::essai_demo
