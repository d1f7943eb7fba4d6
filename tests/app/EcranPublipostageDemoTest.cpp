// The absence mail-merge screen in the real program on the demonstration base: a school-life
// officer logged in through the real login reaches it on the attendance tab's page, goes through
// the modes with the mouse, ticks a letter on a row, and finds the tick in the base saved and
// reopened.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FicheMenus.h"
#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {
namespace {

double jourEcranPublipostage = 0;
double AujourdhuiEcranPublipostage() { return jourEcranPublipostage; }

class EcranPublipostageDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<uint8_t> mode_{ModePublipostage};
    ::essai::GardeCrochet<double> jour_{DateDuJourPublipostage};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};

    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        ASSERT_TRUE(o->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Cliquer(TVyxSpeedButton* b) {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The first event row of the list (absences only are shown): its grid row and its event.
    static int PremiereAbsence(uint32_t& evenement) {
        for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p) {
            const TLignePublipostage& l = LignePublipostageCourante();
            if (l.Evenement) {
                evenement = l.Evenement;
                return int(p) + 1;
            }
        }
        return -1;
    }
};

TEST_F(EcranPublipostageDemo, ModesEtCocheParLeBureauDeVieScolaire) {
    ASSERT_NO_FATAL_FAILURE(
        OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage}, 1280, 800));
    const CalendrierBase c = LireCalendrier();
    jourEcranPublipostage = c.PremierJour + 30;
    AujourdhuiPeriodes = AujourdhuiEcranPublipostage;
    VieScolaire.DateDebut = c.PremierJour;
    VieScolaire.DateFin = c.DernierJour;
    // the whole year in the letters' period (the screen's period chooser is not docked yet)
    for (CriteresCourrier* k : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
        k->DateDebut = c.PremierJour;
        k->DateFin = c.DernierJour;
    }

    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
    TFicheAffPublipostage* e = FichePublipostage();
    ASSERT_NE(e, nullptr) << "the page hosts the screen";
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(AppelDepuisPublipostage);
    EXPECT_TRUE(e->BtnPublipostage->isVisible());

    struct Cas {
        TVyxSpeedButton* Bouton;
        uint8_t Mode;
        const char* Image;
    };
    for (const Cas& cas : {Cas{e->BtnAbsenceDuJour, 1, "publipostage-mode-1-jour"},
                           Cas{e->BtnAbsencesEntreprise, 3, "publipostage-mode-3-stages"},
                           Cas{e->BtnToutesAbsences, 2, "publipostage-mode-2-periode"}}) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(cas.Bouton));
        EXPECT_EQ(ModePublipostage, cas.Mode) << cas.Image;
        EXPECT_TRUE(cas.Bouton->Down()) << cas.Image;
        EXPECT_EQ(e->DTDuJour->isVisible(), cas.Mode == 1) << cas.Image;
        const std::string titre = e->LabelTitreListeAbsence->Caption();
        EXPECT_EQ(titre.substr(titre.rfind(' ') + 1), std::to_string(PublipostageNombreLignes()))
            << "the title ends with the row count: " << titre;
        test::SauverImage(f, std::string(cas.Image) + "-utilisateur-vie-scolaire");
    }

    // a letter ticked with the mouse on the first absence of the period
    uint32_t evenement = 0;
    const int rangee = PremiereAbsence(evenement);
    ASSERT_EQ(GenresPublipostage, kFiltrePublipostageAbsences);
    ASSERT_GT(rangee, 0) << "the demonstration base has absences in the year";
    TVyxSortedStringList* L = e->Liste->ListePublipostage;
    const int n = L->LireNumeroColonne("ColSelectionne");
    ASSERT_GE(n, 0);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), evenement));
    const bool avant = AbsenceCourante().Selection != 0;
    vcl::TRect r;
    L->RectangleCellule(L->LirePositionAfficheeColonne(n) - 1, rangee, r);
    QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), evenement));
    EXPECT_EQ(AbsenceCourante().Selection != 0, !avant) << "the tick is written into the absence";
    EXPECT_EQ(e->BtnPublipostage->isEnabled(), PublipostageCompterCourriers() > 0);
    test::SauverImage(f, "publipostage-coche-utilisateur-vie-scolaire");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), evenement));
    EXPECT_EQ(AbsenceCourante().Selection != 0, !avant) << "read back from the base saved";
}

} // namespace
} // namespace tvl
