// The pages that publish the report cards and the guidance by class, reached in the real program on
// the demonstration base: Internet tab, "Composition du site", a click on the row "Bulletins" (tab
// 13) or on the guidance entry's row (tab 15), and the page at the right. An administrator made on
// the users screen unticks a class's third period and publishes a class's families' requests, saved
// and read back after the base is reopened; the same administrator in consultation mode finds no
// buttons and no explanation, and his clicks leave the base unchanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "CompositionSiteDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclListe.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/web/ClassesPublicationInternet.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "web/FichePublicationInternet.h"
#include "web/InternetBulletins.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace bulletins_internet_demo {

constexpr ::essai::CompteEssai kAdministrateurBulletinsInternet{"RB", "BULLE"};

class BulletinsInternetDemo : public CompositionSiteDemoEssai {
public:
    void OuvrirAdministrateur(const std::vector<std::string>& ligne) {
        OuvrirAdministrateurComposition(kAdministrateurBulletinsInternet, "Administrateur des bulletins", ligne);
    }
    // Internet tab, composition page, the establishment's space.
    void OuvrirComposition() { OuvrirEspaceComposition(kEspaceCompositionEtablissement); }
    // A click in a cell of the first data row of a page's grid.
    static void CliquerPremiereLigne(TVyxSortedStringList* l, int col) {
        vcl::TRect r;
        l->Liste->RectangleCellule(col, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
};

TEST_F(BulletinsInternetDemo, AdministrateurPublieParClasseDepuisLaComposition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({}));
    ASSERT_EQ(ModeAcces, kAccesModification);
    const std::vector<ClassePublicationInternet> avant = LireClassesPublicationInternet();
    ASSERT_FALSE(avant.empty());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition());
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(13));
    QPointer<TFicheInternetBulletins> b = FicheInternetBulletins;
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->PanelPrincipal->isVisible()) << "docked at the right of the composition";
    EXPECT_TRUE(b->PanelBoutons->isVisible());
    ASSERT_EQ(b->Lignes.size(), avant.size());
    CliquerPremiereLigne(b->ListeDatesInternetBulletins, 5);
    EXPECT_EQ(LireClassesPublicationInternet()[0].PublierBulletins[2], avant[0].PublierBulletins[2] ? 0 : 1);
    test::SauverImage(f, "bulletins-internet-programme-RB-administrateur-modification");

    ASSERT_NO_FATAL_FAILURE(CliquerLigne(15));
    EXPECT_EQ(FicheInternetBulletins, nullptr) << "released with the tab";
    QPointer<TFicheInternetSaisieOrientations> o = FicheInternetSaisieOrientations;
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->PanelPrincipal->isVisible());
    CliquerPremiereLigne(o->ListeInternetSaisieOrientations, 1);
    const uint8_t demandes = LireClassesPublicationInternet()[0].PublierOrientations[0];
    EXPECT_EQ(demandes, avant[0].PublierOrientations[0] ? 0 : 1);
    test::SauverImage(f, "orientations-internet-programme-RB-administrateur-modification");

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    const std::vector<ClassePublicationInternet> apres = LireClassesPublicationInternet();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres[0].PublierBulletins[2], avant[0].PublierBulletins[2] ? 0 : 1);
    EXPECT_EQ(apres[0].PublierOrientations[0], demandes);
    for (size_t i = 1; i < apres.size(); ++i) EXPECT_EQ(apres[i].PublierBulletins[2], avant[i].PublierBulletins[2]) << apres[i].Nom;
}

TEST_F(BulletinsInternetDemo, EnConsultationRienNeChange) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({"/consultation"}));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    const std::vector<ClassePublicationInternet> avant = LireClassesPublicationInternet();
    ASSERT_FALSE(avant.empty());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition());
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(13));
    QPointer<TFicheInternetBulletins> b = FicheInternetBulletins;
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->PanelBoutons->isVisible());
    EXPECT_FALSE(b->PanelTexte->isVisible());
    CliquerPremiereLigne(b->ListeDatesInternetBulletins, 5);
    test::SauverImage(f, "bulletins-internet-programme-RB-administrateur-consultation");
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(15));
    QPointer<TFicheInternetSaisieOrientations> o = FicheInternetSaisieOrientations;
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->PanelBoutons->isVisible());
    CliquerPremiereLigne(o->ListeInternetSaisieOrientations, 1);
    test::SauverImage(f, "orientations-internet-programme-RB-administrateur-consultation");
    const std::vector<ClassePublicationInternet> apres = LireClassesPublicationInternet();
    EXPECT_EQ(apres[0].PublierBulletins[2], avant[0].PublierBulletins[2]);
    EXPECT_EQ(apres[0].PublierOrientations[0], avant[0].PublierOrientations[0]);
    EXPECT_FALSE(BaseModifiee());
}

} // namespace bulletins_internet_demo
} // namespace
} // namespace tvl::essai_demo
