// The recaps host in the real program on the demonstration base, reached with the mouse through the
// school-life tab and its recaps and statistics pages, today a school day of the demonstration year:
// the administrator sees every recap button, a teacher and an office user without the right to
// every statistic only the per-pupil recap and the class rates. The views switched by the real
// mouse on the buttons (views 2 and 3 watched in their places), the button of the view shown doing
// nothing, and the view last shown coming back when the page is left and entered again. A picture
// of the recaps page for each user.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/parameters/Parametres.h"
#include "controls/VclBtns.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl {
namespace {

enum class QuiRecapitulatifsHote { Administrateur, SansToutesStatistiques, Enseignant };

// Views 2 and 3 replaced by spies that log their activations, the program's put back after.
class GardeVuesRecapitulatifsHote {
public:
    explicit GardeVuesRecapitulatifsHote(std::vector<std::string>& journal) {
        for (uint8_t vue : {kVueRecapListe, kVueRecapTableau}) {
            TVueCoquille espion;
            espion.Activer = [&journal, vue](QWidget*, int32_t) {
                journal.push_back("+" + std::to_string(vue));
                DefinirVueStatAbsenceRetard(vue);
            };
            espion.Desactiver = [&journal, vue] {
                journal.push_back("-" + std::to_string(vue));
                DefinirVueStatAbsenceRetard(kVueStatAucune);
            };
            anciennes_[size_t(vue - kVueRecapListe)] = RemplacerVueStatAbsenceRetard(vue, std::move(espion));
        }
    }
    ~GardeVuesRecapitulatifsHote() {
        for (uint8_t vue : {kVueRecapListe, kVueRecapTableau})
            RemplacerVueStatAbsenceRetard(vue, std::move(anciennes_[size_t(vue - kVueRecapListe)]));
    }
    GardeVuesRecapitulatifsHote(const GardeVuesRecapitulatifsHote&) = delete;
    GardeVuesRecapitulatifsHote& operator=(const GardeVuesRecapitulatifsHote&) = delete;

private:
    std::array<TVueCoquille, 2> anciennes_;
};

class RecapitulatifsHoteDemo : public essai_demo::PunitionsSurDemo, public ::testing::WithParamInterface<QuiRecapitulatifsHote> {
public:
    // the teacher-mode rights: consult every absence, see the absence statistics
    static constexpr int kDroitProfToutesAbsences = 16, kDroitProfStatistiquesAbsences = 29;
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    std::array<uint8_t, 3> dernieres_{};
    ::essai::ConnexionNotes connexion;
    std::vector<std::string> journal;

    RecapitulatifsHoteDemo() {
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
    }
    void TearDown() override {
        PunitionsSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
    }

    void OuvrirPour(QuiRecapitulatifsHote qui) {
        switch (qui) {
        case QuiRecapitulatifsHote::Administrateur: ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760)); break;
        case QuiRecapitulatifsHote::SansToutesStatistiques:
            ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat}, 1280, 760));
            break;
        case QuiRecapitulatifsHote::Enseignant:
            ASSERT_NO_FATAL_FAILURE(
                OuvrirEnseignantAvecDroits(connexion, {{kDroitProfToutesAbsences, 1}, {kDroitProfStatistiquesAbsences, 1}}, [] {}));
            break;
        }
    }
    static const char* Nom(QuiRecapitulatifsHote qui) {
        switch (qui) {
        case QuiRecapitulatifsHote::Administrateur: return "administrateur";
        case QuiRecapitulatifsHote::SansToutesStatistiques: return "sans-toutes-statistiques";
        case QuiRecapitulatifsHote::Enseignant: return "enseignant";
        }
        return "";
    }
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageVieScolaireCourante(), page);
    }
    static std::string Boutons() { return ::essai_demo::BoutonsRecapitulatifsDemo(); }
    static void Cliquer(TVyxSpeedButton* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_P(RecapitulatifsHoteDemo, LesBoutonsDesPagesSelonLUtilisateur) {
    const QuiRecapitulatifsHote qui = GetParam();
    const bool tout = qui == QuiRecapitulatifsHote::Administrateur;
    // every group starts on its first view, as at program start
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapAbsRet);
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesAbsences, kVueTauxClasseAbs);
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeStatistiquesRetards, kVueTauxClasseRet);
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(qui));
    EXPECT_EQ(ModeEnseignant(), qui == QuiRecapitulatifsHote::Enseignant);
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire)) << Nom(qui);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    EXPECT_EQ(GroupeStatAbsenceRetard(), kGroupeRecapitulatifs);
    EXPECT_EQ(Boutons(), tout ? "1* 2 3 4" : "1*") << Nom(qui);
    EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet) << "the per-pupil recap";
    const QString png = ::essai::DossierArtefacts() + "/recap-hote-" + Nom(qui) + ".png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    EXPECT_EQ(GroupeStatAbsenceRetard(), kGroupeStatistiquesAbsences);
    // the demonstration base has the statistics per stream on
    ASSERT_TRUE(ActiviteFiliere());
    EXPECT_EQ(Boutons(), tout ? "5* 6 7 8" : "5*") << Nom(qui);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    EXPECT_EQ(GroupeStatAbsenceRetard(), kGroupeStatistiquesRetards);
    EXPECT_EQ(Boutons(), tout ? "9* 10" : "9*") << Nom(qui);
    if (!tout) return;
    // the setting off: the stream rates' button goes at the next docking
    ASSERT_TRUE(parametres::ModifierActiviteFiliere(false));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    EXPECT_EQ(Boutons(), "5* 6 7");
}

TEST_F(RecapitulatifsHoteDemo, LesVuesParLaSourisEtAuRetourSurLaPage) {
    DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapAbsRet);
    GardeVuesRecapitulatifsHote vues(journal);
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(QuiRecapitulatifsHote::Administrateur));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    TFicheAffichageStatAbsenceRetard* h = FicheStatAbsenceRetard();
    ASSERT_NE(h, nullptr);
    ASSERT_NO_FATAL_FAILURE(Cliquer(h->BtnRecapListe));
    EXPECT_EQ(journal, (std::vector<std::string>{"+2"}));
    EXPECT_EQ(Boutons(), "1 2* 3 4");
    ASSERT_NO_FATAL_FAILURE(Cliquer(h->BtnRecapListe));
    EXPECT_EQ(journal, (std::vector<std::string>{"+2"})) << "the view shown: nothing";
    ASSERT_NO_FATAL_FAILURE(Cliquer(h->BtnRecapTableau));
    EXPECT_EQ(journal, (std::vector<std::string>{"+2", "-2", "+3"}));
    const QString png = ::essai::DossierArtefacts() + "/recap-hote-tableau-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    // another page, then back: the recaps come back on the day table
    journal.clear();
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    EXPECT_EQ(journal, (std::vector<std::string>{"-3"}));
    EXPECT_EQ(DerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs), kVueRecapTableau);
    journal.clear();
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    EXPECT_EQ(journal, (std::vector<std::string>{"+3"}));
    EXPECT_EQ(Boutons(), "1 2 3* 4");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, RecapitulatifsHoteDemo,
                         ::testing::Values(QuiRecapitulatifsHote::Administrateur, QuiRecapitulatifsHote::SansToutesStatistiques,
                                           QuiRecapitulatifsHote::Enseignant),
                         [](const ::testing::TestParamInfo<QuiRecapitulatifsHote>& i) {
                             switch (i.param) {
                             case QuiRecapitulatifsHote::Administrateur: return std::string("Administrateur");
                             case QuiRecapitulatifsHote::SansToutesStatistiques: return std::string("SansToutesStatistiques");
                             default: return std::string("Enseignant");
                             }
                         });

} // namespace
} // namespace tvl
