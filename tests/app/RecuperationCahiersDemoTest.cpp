// The debug menu's recovery of the notebooks, on a copy of the demonstration base in the running
// program, the supervisor logged in: the file chosen in the open dialog is another copy of the base,
// and the entries this base lost come back with their content and work, on their course.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl::essai_demo {
namespace {

class RecuperationCahiersDemo : public FenetreSurDemo {};

TEST_F(RecuperationCahiersDemo, LeMenuDeDebogageRameneLesEntreesPerdues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_GT(CompterCours(), 0u);
    ASSERT_TRUE(StockageAllerAuPremier(UniteCours().Table(), 1));
    const uint32_t cours = CoursNumeroCourant();
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(TMethodesDomaine::PremiereSemaine(CoursCourant().Semaines));
    ASSERT_TRUE(CreerCahierDeTexte("Fractions", cours, semaine));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Additionner deux fractions")));
    ASSERT_TRUE(CreerTravailAFaire("Exercices 1 et 2", kTravailAFaire, cahier, ParametresBases[0].PremierJour + 9));
    EnregistrerBase(0);
    const std::string copie = dossier.filePath("Copie.TVL").toStdString();
    ASSERT_TRUE(EnregistrerFichierBase(copie, true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    SupprimerCahierDeTexte();
    ASSERT_EQ(CoursCompterCahiersDeTexte(cours), 0u);

    bool choisi = false;
    test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
        choisi = true;
        d->selectFile(QString::fromStdString(copie));
        static_cast<QDialog*>(d)->accept();
    });
    QMenu* debogage = FicheMenus()->Menu(kMenuDebogage);
    ASSERT_NE(debogage, nullptr);
    QMenuBar* barre = FicheMenus()->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(debogage->menuAction()).center());
    ASSERT_TRUE(debogage->isVisible());
    QAction* recuperer = FicheMenus()->Action("CmdDebugRecupCDT");
    ASSERT_NE(recuperer, nullptr);
    ASSERT_TRUE(recuperer->isVisible() && recuperer->isEnabled());
    EXPECT_EQ(recuperer->text().toStdString(), "R\xC3\xA9" "cup\xC3\xA9rer les cahiers de textes");
    QTest::mouseClick(debogage, Qt::LeftButton, {}, debogage->actionGeometry(recuperer).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(choisi);
    const std::vector<uint32_t> revenus = CahiersDeTexteDuCours(cours);
    ASSERT_EQ(revenus.size(), 1u);
    const CahierDeTexte r = *LireEnregistrement<CahierDeTexte>(revenus.front());
    EXPECT_EQ(r.Titre.Texte(), "Fractions");
    EXPECT_TRUE(r.Semaines == semaine);
    std::string contenu;
    RecupererTexteChaine(r.Contenu, contenu);
    EXPECT_EQ(contenu, "Additionner deux fractions");
    ASSERT_EQ(CahierDeTexteCompterTravaux(revenus.front()), 1u);
    EXPECT_EQ(LireLibelleTravailAFaire(TravauxDuCahier(revenus.front()).front()), "Exercices 1 et 2");
    EXPECT_FALSE(messages.empty());
}

} // namespace
} // namespace tvl::essai_demo
