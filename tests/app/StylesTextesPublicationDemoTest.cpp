// The news character styles and the guidance informative texts reached in the real program on the
// demonstration base: Internet tab, "Composition du site", a click on the news row or on the guidance
// entry row, and the option page docked at the right. An administrator made on the users screen
// presses bold on the message body and publishes a level's text, saved and read back after the base
// is reopened; the same administrator logged in in consultation mode finds both pages read-only and
// the base unchanged.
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
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/FichePublicationInternet.h"
#include "web/InternetStyleCaractere.h"
#include "web/InternetTextesInformatifs.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace styles_textes_publication_demo {

constexpr ::essai::CompteEssai kAdministrateurStyles{"ST", "STYLE"};

class StylesTextesPublicationDemo : public CompositionSiteDemoEssai {
public:
    void OuvrirAdministrateur(const std::vector<std::string>& ligne) {
        OuvrirAdministrateurComposition(kAdministrateurStyles, "Administrateur des styles", ligne);
    }
    void OuvrirComposition() {
        ASSERT_NO_FATAL_FAILURE(OuvrirEspaceComposition(kEspaceCompositionEtablissement));
        ASSERT_TRUE(PublicationInternetAffichee);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static uint8_t TextePublie(uint32_t niveau) {
        const auto r = LireEnregistrement<Niveau>(niveau);
        return r ? r->TextePublie : 0xFF;
    }
};

TEST_F(StylesTextesPublicationDemo, AdministrateurStylesEtTextesAtteintsParLaComposition) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({}));
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition());

    ASSERT_NO_FATAL_FAILURE(CliquerLigne(8));
    QPointer<TFicheInternetStyleCaractere> s = FicheInternetStyleCaractere;
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->PanelPrincipal->isVisible()) << "docked in the composition screen, at the right";
    EXPECT_TRUE(s->BtnGrasTitre->isEnabled());
    s->ComboBoxStyle->setFocus();
    QTest::keyClick(s->ComboBoxStyle, Qt::Key_Down);
    ASSERT_EQ(s->ComboBoxStyle->currentIndex(), 1);
    const uint8_t avant = LireStyleOption(PoliceActualites(1), "Style", 0);
    Cliquer(s->BtnGrasTitre);
    const uint8_t apres = LireStyleOption(PoliceActualites(1), "Style", 0);
    EXPECT_EQ(apres, uint8_t(avant ^ vcl::fsBold));
    EXPECT_EQ(bool(s->LabelTestCorps->Font().Style() & vcl::fsBold), bool(apres & vcl::fsBold));
    test::SauverImage(f, "styles-actualites-programme-ST-administrateur-modification");

    ASSERT_NO_FATAL_FAILURE(CliquerLigne(15));
    EXPECT_EQ(FicheInternetStyleCaractere, nullptr) << "released with the row change";
    QPointer<TFicheInternetTextesInformatifs> t = FicheInternetTextesInformatifs;
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->PanelPrincipal->isVisible());
    ASSERT_NE(ZoneTextesInformatifs(), nullptr);
    ASSERT_FALSE(t->NiveauxDesSections.empty());
    const uint32_t niveau = t->NiveauxDesSections.front();
    const uint8_t publie = TextePublie(niveau);
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(1));
    EXPECT_EQ(TextePublie(niveau), publie ? 0 : 1);
    test::SauverImage(f, "textes-informatifs-programme-ST-administrateur-modification");

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(LireStyleOption(PoliceActualites(1), "Style", 0), apres);
    EXPECT_EQ(TextePublie(niveau), publie ? 0 : 1);
}

TEST_F(StylesTextesPublicationDemo, EnConsultationLesDeuxPagesNeChangentRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({"/consultation"}));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    ASSERT_FALSE(AdministrationEcrans.AccesModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition());

    ASSERT_NO_FATAL_FAILURE(CliquerLigne(8));
    QPointer<TFicheInternetStyleCaractere> s = FicheInternetStyleCaractere;
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->PanelPrincipal->isVisible());
    EXPECT_TRUE(s->ComboBoxStyle->isEnabled());
    EXPECT_FALSE(s->BtnGrasTitre->isEnabled());
    EXPECT_FALSE(s->ComboBoxfontTitre->isEnabled());
    const uint8_t avant = LireStyleOption(PoliceActualites(0), "Style", 0);
    Cliquer(s->BtnGrasTitre);
    EXPECT_EQ(LireStyleOption(PoliceActualites(0), "Style", 0), avant);
    test::SauverImage(f, "styles-actualites-programme-ST-administrateur-consultation");

    ASSERT_NO_FATAL_FAILURE(CliquerLigne(15));
    QPointer<TFicheInternetTextesInformatifs> t = FicheInternetTextesInformatifs;
    ASSERT_NE(t, nullptr);
    ASSERT_NE(ZoneTextesInformatifs(), nullptr);
    const uint32_t niveau = t->NiveauxDesSections.front();
    const uint8_t publie = TextePublie(niveau);
    EXPECT_FALSE(ZoneTextesInformatifs()->CasesTitre.at(1)->isEnabled());
    Cocher(ZoneTextesInformatifs()->CasesTitre.at(1));
    EXPECT_EQ(TextePublie(niveau), publie);
    test::SauverImage(f, "textes-informatifs-programme-ST-administrateur-consultation");
    EXPECT_FALSE(BaseModifiee());
}

} // namespace styles_textes_publication_demo
} // namespace
} // namespace tvl::essai_demo
