// The coefficient sets reached as a user does, on a copy of the demonstration base: the services
// tab listing by class docks the class-services container under its list; its second button shows
// the coefficient-set screen of the class picked in the classes list, its first one gives the tab's
// service sheet back. An administrator in modification; the picture goes to build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "marks/examens/EcnAffDonneesServiceClasse.h"
#include "marks/examens/EcnAffJeuxCoefficients.h"
#include "marks/examens/TvlAffJeuxCoefficients.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"

namespace tvl {
namespace {

class JeuxOngletServices : public essai_demo::FenetreSurDemo {
public:
    void SetUp() override {
        OuvrirSuperviseur(1024, 700);
    }
};

TEST_F(JeuxOngletServices, ConteneurDeLOngletParClasse) {
    constexpr int kOngletServices = 2;
    SelectionnerOnglet(kOngletServices, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheServices(), nullptr);
    ASSERT_NE(FicheAffichageDonneesServiceClasse, nullptr) << "the tab lists by class at start";
    EXPECT_EQ(SousVueServiceClasse(), 1);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_GT(classes->Liste->count(), 0);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(0)).center());
    essai_coquille::TournerJusquAOisivete();

    QTest::mouseClick(FicheAffichageDonneesServiceClasse->BtnAfficherJeuxCoeff, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SousVueServiceClasse(), 2);
    ASSERT_TRUE(JeuxCoefficientsOuverts());
    auto* e = FicheAffichageJeuxCoefficients;
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->PanelJeuxCoefficients->isVisible());
    EXPECT_EQ(e->BtnCreer->isEnabled(), e->ComboClasse->count() > 0);
    if (e->ComboClasse->count() > 0) {
        EXPECT_FALSE(JeuxCoefficientsEcran.Lignes.empty() && JeuxCoefficientsEcran.Eleves.empty());
    }
    test::SauverImage(f, "fenetre-1024-jeux-coefficients");

    QTest::mouseClick(FicheAffichageDonneesServiceClasse->BtnAfficherServiceClasse, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(SousVueServiceClasse(), 1);
    EXPECT_FALSE(JeuxCoefficientsOuverts());
    EXPECT_FALSE(FicheAffichageDonneesServiceClasse->PanelDonneesServiceClasse->isVisible());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
