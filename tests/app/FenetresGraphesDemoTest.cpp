// The windows of the class results graphs in the real program on the demonstration base, for an
// administrator made on the users screen (every right): a double click on a bar opens the entry's
// evolution curves; Ctrl+P on the bar graph opens its printout, whose "Tout imprimer" writes one
// PDF read back, and on the evolution graph gives the refusal and opens nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclGrapheBarre.h"
#include "controls/VclGrapheCourbe.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheGrapheCourbe.h"
#include "results/graphs/FicheImpGraphe.h"

namespace tvl::essai_demo {
namespace {
namespace fenetres_graphes_demo {

// Clicks and types its way from an administrator's login to the class graphs view, then checks
// which windows open over it and what they print. Both tests take the same road: results tab,
// classes page, first class of the list, graph button. Each step fills the global form pointer
// that the next one uses, so every pointer is asserted before use. The callbacks that answer a
// window are set up before the action that opens it, and hand what they saw back through captured
// locals.
constexpr ::essai::CompteEssai kAdministrateurFenetresGraphes{"AF", "FENETRES"};

// The guard is built on the global GraphesAffiches, which the graph buttons change in the Ctrl+P
// test. As a fixture member it lives from before the login until after the test body.
class FenetresGraphesDemo : public OngletResultatsSurDemo {
public:
    ::essai::GardeCrochet<TGraphesAffiches> affiches_{GraphesAffiches};
};

TEST_F(FenetresGraphesDemo, DoubleClicSurUneBarre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurFenetresGraphes, "Administrateur fenetres"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // The click goes to the viewport because visualItemRect gives its rectangle in viewport
    // coordinates.
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton, {},
                      QPoint(c->BtnAffResultatGraphique->width() / 2, c->BtnAffResultatGraphique->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->GrapheBarre->NombreColonnes(), 0);
    // front() on an empty vector is undefined, so a first column without bars has to stop the test
    // here.
    ASSERT_FALSE(g->GrapheBarre->Objets(0).Notes.empty());
    QWidget* barre = g->GrapheBarre->Objets(0).Notes.front();

    // Stays at -1 if the callback never runs or stops at its own assertion, which tells "no
    // window" from a window with 0 curves.
    int courbes = -1;
    // Queued before the double click so that it fires in the first event loop turned afterwards,
    // even one run by the curves window itself. An ASSERT inside the lambda leaves only the
    // lambda.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FicheGrapheCourbe, nullptr);
        courbes = int(FicheGrapheCourbe->Courbes.size());
        FicheGrapheCourbe->grab().save(::essai::DossierArtefacts() + "/courbes-demo-double-clic.png");
        QTest::keyClick(FicheGrapheCourbe, Qt::Key_Escape);
    });
    QTest::mouseDClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() - 5));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(courbes, 1) << "the class's curve, no pupil selected";

    LibererFichesOuvertes();
}

TEST_F(FenetresGraphesDemo, CtrlPImprimeLeGrapheDesBarres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurFenetresGraphes, "Administrateur fenetres"));
    ASSERT_TRUE(CliquerOnglet(kOngletResultats));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsClasses));
    TFicheAffichageResultatGroupeClasse* c = FicheAffichageResultatGroupeClasse;
    ASSERT_NE(c, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    const std::string classe = classes->Liste->item(0)->text().toStdString();
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton, {},
                      QPoint(c->BtnAffResultatGraphique->width() / 2, c->BtnAffResultatGraphique->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    auto cliquer = [](QWidget* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    // Leaves a single graph shown, so Types[0] alone tells which kind Ctrl+P will act on.
    cliquer(g->BtnGraphe[0]);
    ASSERT_EQ(GraphesAffiches.Nombre, 1);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheBarre);

    test::ImprimantesEssai imprimantes;
    int fenetres = 0;
    std::string page, choix;
    bool apercu = false;
    // Stays in place until the end of the test, so it would also answer a window opened by the
    // second Ctrl+P. The widgets are read into locals before the validation click, since the
    // checks run after CtrlP returns.
    test::Repondeur<TFichePrGraphe> repondeur([&](TFichePrGraphe* fi) {
        ++fenetres;
        apercu = !fi->PanelPreview->pixmap().isNull();
        page = fi->LabelPage->text().toStdString();
        for (QRadioButton* r : fi->Choix)
            if (r->isChecked()) choix = r->objectName().toStdString();
        fi->grab().save(::essai::DossierArtefacts() + "/impression-graphe-demo-ctrlp.png");
        QTest::mouseClick(fi->BtnValider, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    // Fatal on purpose: without a window, apercu, page and choix would still hold their initial
    // values and the checks below would mean nothing.
    ASSERT_EQ(fenetres, 1) << "Ctrl+P opens the graph printout: " << EtatCtrlP;
    EXPECT_TRUE(apercu) << "the first page previewed in the window";
    EXPECT_EQ(page, "Page 1/1");
    EXPECT_EQ(choix, "Choix3") << "no pupil and one class: the class extracted";
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(test::PagesImprimees(), 1) << "one job for the whole choice";
    const std::string texte = test::ToutLePdf();
    EXPECT_NE(texte.find(classe), std::string::npos) << texte;
    EXPECT_NE(FicheAffichageResultatClasseGraphique, nullptr) << "the graphs view stays";

    // one pupil chosen in full screen, then the evolution graph alone: the refusal, no window
    cliquer(g->BtnPleinEcran);
    ASSERT_TRUE(g->PleinEcran);
    // Key_Down needs a second entry to move to; with a single one the selection could not change.
    ASSERT_GE(g->ComboEleve->count(), 2);
    g->ComboEleve->setFocus();
    QTest::keyClick(g->ComboEleve, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesDonneesGraphe().size(), 1u);
    // The graph is chosen while still in full screen. BtnPleinEcran is a toggle, so the same
    // button then leaves that mode, and PleinEcran is checked after each use.
    cliquer(g->BtnGraphe[3]);
    cliquer(g->BtnPleinEcran);
    ASSERT_FALSE(g->PleinEcran);
    ASSERT_EQ(GraphesAffiches.Types[0], kGrapheEvolution);
    // Emptied so that the single message expected below can come only from this second Ctrl+P.
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(CtrlP());
    // The counter runs over the whole test: 1 is the window of the first Ctrl+P, and 2 would mean
    // the evolution graph had opened one too.
    EXPECT_EQ(fenetres, 1) << "no printout window for the evolution graph";
    ASSERT_EQ(messages.size(), 1u) << EtatCtrlP;
    EXPECT_EQ(messages[0], TraduireCle("EcnPrGrapheCeGrapheNestPasImprimable"));

    LibererFichesOuvertes();
}

} // namespace fenetres_graphes_demo
} // namespace
} // namespace tvl::essai_demo
