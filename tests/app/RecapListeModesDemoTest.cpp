// The recap list in the real program on the demonstration base, today a Tuesday of the year's
// fourth whole week (the second has no absence), the administrator switching the
// counting mode with the keys in the host's title strip: each switch writes the recaps' record,
// computes the rows again in the new unit and leaves counted rows; one picture per mode.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cstdint>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapListe.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

// The sum of the visible rows' totals, and their number.
struct SommeRecapListeModesDemo {
    uint64_t Total = 0;
    uint32_t Lignes = 0;
};
SommeRecapListeModesDemo SommerRecapListeModesDemo() {
    SommeRecapListeModesDemo s;
    for (const LigneRecapListeAbsRet& l : RecapListeAbsRet.Lignes.Lignes()) {
        if (l.Eleve == 0 || !l.Visible) continue;
        s.Total += l.Total;
        ++s.Lignes;
    }
    return s;
}

class RecapListeModesDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<4, 1> {
public:
    ::essai::GardeCrochet<int> tri_{ColonneTriRecapListe};
    ::essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    // the recaps' counting mode and the context's copies as the test found them
    ::essai::GardeCrochet<uint8_t> mode_{CriteresRecapitulatifs().Comptabilisation};
    ::essai_demo::GardeContexteRecapListeDemo contexte_;

    static void Touche(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(RecapListeModesDemo, ChaqueModeRecompteLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    auto* onglets = static_cast<QTabWidget*>(OngletsVieScolaire());
    ASSERT_NE(onglets, nullptr);
    ASSERT_TRUE(onglets->isTabVisible(kPageRecapitulatifs));
    QTabBar* barre = onglets->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageRecapitulatifs).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    const uint8_t vueAvant = VueStatAbsenceRetard();
    auto cliquerVue = [this](const char* nom) {
        QWidget* b = f->findChild<QWidget*>(nom);
        if (!b || !b->isVisibleTo(f)) return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
        return true;
    };
    if (vueAvant != kVueRecapListe) {
        ASSERT_TRUE(cliquerVue("BtnRecapListe")) << "the host opened on view " << int(vueAvant);
    }
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    TFicheAffichageRecapListeAbsRet* liste = FicheRecapListeAbsRet();
    TFicheCriteresSelectionAbsRet* criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(criteres, nullptr);
    ASSERT_TRUE(criteres->OffreHeuresCours()) << "the demonstration base has courses";
    QComboBox* combo = criteres->ComboChoixComptabilisation;
    ASSERT_TRUE(combo->isVisibleTo(f));
    ASSERT_EQ(combo->count(), 4);
    const uint8_t modeAvant = CriteresRecapitulatifs().Comptabilisation;
    ASSERT_NE(modeAvant, kComptageHeuresCours) << "Home must change the item";

    std::array<SommeRecapListeModesDemo, 4> sommes{};
    combo->setFocus();
    for (uint8_t mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Touche(combo, mode == 0 ? Qt::Key_Home : Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), int(mode));
        EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, mode);
        // the refresh copied the new mode into the context and counted in it
        EXPECT_EQ(RecapListeAbsRet.Comptabilisation, mode);
        ASSERT_FALSE(RecapListeAbsRet.Lignes.Vide());
        sommes[mode] = SommerRecapListeModesDemo();
        EXPECT_GT(sommes[mode].Lignes, 0u) << "counted rows";
        EXPECT_EQ(liste->ListeRecapListeAbsRet->Liste->RowCount(), 2 + int(CompterLignesVisiblesRecapListe()));
        test::SauverImage(f, "recap-liste-mode" + std::to_string(mode) + "-administrateur");
    }
    // Hundredths of half-days: each counted half-day weighs more than its one raw half-day.
    EXPECT_GT(sommes[kComptageDJBrutes].Total, 0u);
    EXPECT_GT(sommes[kComptageDJCalculees].Total, sommes[kComptageDJBrutes].Total);
    EXPECT_GT(sommes[kComptageDJBulletin].Total, sommes[kComptageDJBrutes].Total);

    // back to the mode found, the list counted in it again
    Touche(combo, Qt::Key_Home);
    for (uint8_t i = 0; i < modeAvant; ++i) Touche(combo, Qt::Key_Down);
    EXPECT_EQ(CriteresRecapitulatifs().Comptabilisation, modeAvant);
    EXPECT_EQ(RecapListeAbsRet.Comptabilisation, modeAvant);
    if (vueAvant != kVueRecapListe && vueAvant != kVueStatAucune) {
        static constexpr std::array<const char*, 5> kBoutons = {"", "BtnRecapAbsRet", "BtnRecapListe", "BtnRecapTableau", "BtnRecapRepas"};
        if (vueAvant < kBoutons.size() && *kBoutons[vueAvant]) {
            EXPECT_TRUE(cliquerVue(kBoutons[vueAvant]));
        }
    }
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(RecapListeAbsRetActif, nullptr);
}

} // namespace
} // namespace tvl
