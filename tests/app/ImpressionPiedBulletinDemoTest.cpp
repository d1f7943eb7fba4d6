// The footer appraisals printout in the real main window on the demo base: the report-cards tab's
// entry sheet, its footer view, a class and the council's heading chosen with the mouse, then the
// toolbar's print button and the form's; the PDF read back. Taken with the rights of a user in
// modification mode who may see and enter the report cards.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QToolBar>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/EcnLstPiedBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/impressions/EcnImpAppPiedBulletin.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {
namespace {

// Runs the tool and blocks until it ends, for at most 30 seconds, then returns its standard
// output. Neither the exit code nor the error output is read: a tool that can't start gives an
// empty string, and the callers' searches in that text fail.
std::string IpdPoppler(const QString& outil, const QStringList& arguments) {
    QProcess p;
    p.start(outil, arguments);
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

class PiedBulletinDemo : public essai_demo::FenetreSurDemo {};

TEST_F(PiedBulletinDemo, ConseilDUneClasseEnPdf) {
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    // The work runs directly inside the call, with no waiting window, so what the form builds is
    // there when the click on its print button returns. The guard above is given the hook before
    // this line replaces it.
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& fn, bool, bool) { fn(); };
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesBulletin}, 1300, 860));
    // the standard template, whose council block shows the overall appraisal (heading 3)
    ASSERT_TRUE(essai_demo::AllerAuBulletinStandard());
    // Pied is indexed from 0, so heading 3 is Pied[2]. The assertion below makes sure the template
    // shows it, and its label is kept to be looked for on each printed page.
    const Bulletin b = BulletinCourant();
    ASSERT_EQ(b.Pied[2].Affichee, 1);
    const std::string rubrique = b.Pied[2].Libelle.Texte();
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsSaisie, true);
    essai_coquille::TournerJusquAOisivete();
    // 5A, the fourth class in name order
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(3)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageSaisieBulletin, nullptr);
    QTest::mouseClick(FicheAffichageSaisieBulletin->BtnAffPiedBulletin, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(SaisiePiedBulletinActive());
    ASSERT_NE(FicheListePiedBulletin, nullptr);
    const auto& elements = FicheListePiedBulletin->Elements;
    int rang = -1;
    // The row in the list is the element's index plus one, so an element at index 4 gives row 5.
    // Without a match rang stays at -1 and the assertion on it stops the test before a cell is
    // clicked.
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].Bloc == 1 && elements[i].Rubrique == 3) rang = int(i) + 1;
    ASSERT_GT(rang, 0) << elements.size() << " elements, classes " << SelectionRessources[kVueRessourceClasses].Nombre()
                       << " view " << VueRessourceCourante;
    TVyxStringList* liste = FicheListePiedBulletin->ListePiedBulletin;
    vcl::TRect r;
    liste->RectangleCellule(0, rang, r);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    const size_t eleves = ContextePiedBulletin.Lignes.size();
    ASSERT_GE(eleves, 20u);
    test::SauverImage(f, "pied-bulletin-demo-grille");

    // Both values are copied out of the form while it is still there, after the print click and
    // before Close, since the checks on the PDF come later.
    uint32_t parPage = 0;
    size_t lignes = 0;
    test::Repondeur<TFicheImpAppPiedBulletin> fiche([&](TFicheImpAppPiedBulletin* x) {
        QTest::mouseClick(x->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
        parPage = x->LignesParPage;
        lignes = x->LignesConstruites.size();
        if (x->isVisible()) x->Close();
    });
    // The click goes to the button the toolbar made for the action, so a button that is absent or
    // greyed fails the test, which triggering the action would not show for an absent one.
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("PrintBtn"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    // It also protects the division by parPage in the page count below.
    ASSERT_GT(parPage, 0u);
    ASSERT_GE(lignes, eleves);
    const QString pdf = QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"));
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string info = IpdPoppler("pdfinfo", {pdf});
    const size_t p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos);
    // "Pages:" is six characters long; stoi skips the blanks after it and stops at the end of the
    // number.
    const int pages = std::stoi(info.substr(p + 6));
    // Division rounded up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages, and 40 rows give 2.
    EXPECT_EQ(size_t(pages), (lignes + parPage - 1) / parPage);
    std::string tout;
    for (int n = 1; n <= pages; ++n) {
        // Extracted one page at a time, because the class and the heading must be repeated on
        // every page; a search in the whole text would be satisfied by the first.
        const std::string t = IpdPoppler("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
        EXPECT_NE(t.find("5A"), std::string::npos) << "page " << n;
        // Only the first eight bytes of the heading are sought, so a title cut or wrapped further
        // on still matches. A shorter heading is sought whole.
        EXPECT_NE(t.find(win::ToQString(rubrique).toStdString().substr(0, 8)), std::string::npos) << "page " << n << "\n" << t;
        tout += t;
    }
    EXPECT_NE(tout.find("conseil de classe"), std::string::npos) << tout;
    // With -singlefile the tool adds ".png" to the given name and no page number, which is the
    // name checked below.
    IpdPoppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                            QString::fromStdString(test::DossierArtefacts() + "/pied-bulletin-demo-impression")});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(test::DossierArtefacts() + "/pied-bulletin-demo-impression.png")));
    SelectionnerOnglet(kOngletDonnees, 0, true);
}

} // namespace
} // namespace tvl
