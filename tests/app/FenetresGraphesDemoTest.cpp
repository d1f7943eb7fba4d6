// The windows of the class results graphs in the real program on the demonstration base, for an
// administrator made on the users screen (every right): a double click on a bar opens the entry's
// evolution curves.
#include <gtest/gtest.h>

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
#include "people/ListesRessources.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheGrapheCourbe.h"

namespace tvl::essai_demo {
namespace {
namespace fenetres_graphes_demo {

constexpr ::essai::CompteEssai kAdministrateurFenetresGraphes{"AF", "FENETRES"};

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
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    QTest::mouseClick(c->BtnAffResultatGraphique, Qt::LeftButton, {},
                      QPoint(c->BtnAffResultatGraphique->width() / 2, c->BtnAffResultatGraphique->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageResultatClasseGraphique* g = FicheAffichageResultatClasseGraphique;
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->GrapheBarre->NombreColonnes(), 0);
    ASSERT_FALSE(g->GrapheBarre->Objets(0).Notes.empty());
    QWidget* barre = g->GrapheBarre->Objets(0).Notes.front();

    int courbes = -1;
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

} // namespace fenetres_graphes_demo
} // namespace
} // namespace tvl::essai_demo
