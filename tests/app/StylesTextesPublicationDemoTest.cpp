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

class StylesTextesPublicationDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};

    ~StylesTextesPublicationDemo() override {
        MasquerCompositionEspaceInternet();
        ChoisirEspaceComposition(kEspaceCompositionEtablissement);
    }
    void OuvrirAdministrateur(const std::vector<std::string>& ligne) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurStyles, "Administrateur des styles"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurStyles, [ligne] { return ConnecterEtChoisirModeAcces(ligne); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    }
    void OuvrirComposition() {
        ASSERT_TRUE(CliquerOnglet(kOngletInternet));
        QTabWidget* o = OngletsNet();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(kPageNetCompositionSiteProfesseur));
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageNetCompositionSiteProfesseur).center());
        essai_coquille::TournerJusquAOisivete();
        TFicheAffichageCompositionEspaceInternet* c = FicheAffichageCompositionEspaceInternet();
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->BtnAffParent, Qt::LeftButton, {}, QPoint(c->BtnAffParent->width() / 2, c->BtnAffParent->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EspaceCompositionAffiche(), kEspaceCompositionEtablissement);
        ASSERT_TRUE(PublicationInternetAffichee);
    }
    TVyxStringList* Grille() const { return f->findChild<TVyxStringList*>("ListeOngletSite"); }
    // A click on the label of the first row of that tab.
    void CliquerLigne(uint32_t onglet) {
        const CompositionWeb c = DonnerCompositionEtablissement();
        TVyxStringList* g = Grille();
        ASSERT_NE(g, nullptr);
        int ligne = -1;
        for (size_t i = 0; i < c.Lignes.size() && ligne < 0; ++i)
            if (c.Lignes[i].Onglet == onglet) ligne = int(i) + g->FixedRows();
        ASSERT_GE(ligne, 0) << onglet;
        g->EcrirePremiereLigneVisible(std::max(g->FixedRows(), ligne - 3));
        QApplication::processEvents();
        vcl::TRect r;
        g->RectangleCellule(int(c.Colonnes.size()), ligne, r);
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static void Cocher(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    static uint8_t TextePublie(uint32_t niveau) {
        const auto r = LireEnregistrement<Niveau>(niveau);
        return r ? r->TextePublie : 0xFF;
    }
    void Rouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_FALSE(BaseModifiee());
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(Base(), false));
        essai_coquille::TournerJusquAOisivete();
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
