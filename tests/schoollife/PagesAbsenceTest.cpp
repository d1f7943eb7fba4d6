// The absence page's mode switching, through modes that count what the page asks of them: the
// first docking shows mode 1, asking again for the mode shown rebuilds nothing and its button stays
// down, a mode nobody registered moves nothing and has no button, the page left while mode 5 is
// shown opens on it again, the page's buttons lent to a screen come back home.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <string>

#include "GardeModesPages.h"
#include "controls/VclBtns.h"
#include "schoollife/absence/PagesAbsence.h"

using namespace tvl;

namespace {

class PagesAbsence_ : public ::testing::Test {
protected:
    void SetUp() override {
        hote.resize(900, 600);
        hote.show();
    }
    void TearDown() override { RetirerPageAbsences(); }

    TVyxSpeedButton* Bouton(int mode) { return static_cast<TVyxSpeedButton*>(BoutonModeAbsences(mode)); }
    // "1:up 5:down" for the buttons of the modes given, "-" for a hidden one.
    std::string Boutons(std::initializer_list<int> modes) {
        std::string s;
        for (int m : modes) {
            TVyxSpeedButton* b = Bouton(m);
            s += (s.empty() ? "" : " ") + std::to_string(m) + ":" +
                 (!b || !b->isVisibleTo(&hote) ? "-" : b->Down() ? "down" : "up");
        }
        return s;
    }

    // Modes 1 and 5 register spies; 2, 3 and 4 are left unregistered whatever the program has.
    essai::GardeModesPages modes{{kModeGrilleAbsences, kModeGrilleAbsenceProf}, {}};
    essai::EspionMode& grille = modes.Absences(kModeGrilleAbsences);
    essai::EspionMode& professeurs = modes.Absences(kModeGrilleAbsenceProf);
    QWidget hote;
};

TEST_F(PagesAbsence_, PremiereActivationSurLeModeUn) {
    AfficherPageAbsences(&hote);
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsences);
    EXPECT_EQ(grille.Activations, 1);
    EXPECT_NE(grille.Hote, nullptr) << "docked in the page's content panel";
    EXPECT_TRUE(grille.Hote && hote.isAncestorOf(grille.Hote));
    EXPECT_EQ(professeurs.Activations, 0);
    EXPECT_EQ(Boutons({1, 2, 3, 4, 5}), "1:down 2:- 3:- 4:- 5:-")
        << "only registered modes have a button, and mode 5 none: its menu command reaches it";

    AfficherPageAbsences(&hote);
    EXPECT_EQ(grille.Activations, 1) << "already docked";
}

TEST_F(PagesAbsence_, LeBoutonDuModeCourantResteEnfonce) {
    AfficherPageAbsences(&hote);
    TVyxSpeedButton* b = Bouton(kModeGrilleAbsences);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    EXPECT_TRUE(b->Down()) << "a button of a group that can all be up is not lifted by a click on the current mode";
    EXPECT_EQ(grille.Appels, 1) << "nothing is asked of the screen again";
    EXPECT_EQ(grille.Desactivations, 0);
    ChangerModeAbsences(kModeGrilleAbsences, 0);
    EXPECT_EQ(grille.Appels, 1) << "same mode and argument: nothing";
    ChangerModeAbsences(kModeGrilleAbsences, 7);
    EXPECT_EQ(grille.Appels, 2) << "another argument goes to the screen";
}

TEST_F(PagesAbsence_, ChangementsDeMode) {
    AfficherPageAbsences(&hote);
    struct Cas {
        int Mode;
        int Attendu;         // the mode shown afterwards
        int ActivationsGrille, ActivationsProf, DesactivationsGrille;
        const char* Boutons; // 1 and 5
    };
    const Cas cas[] = {
        {kModeGrilleAbsenceProf, kModeGrilleAbsenceProf, 1, 1, 1, "1:up 5:-"},
        {kModeListeAbsencesEleve, kModeGrilleAbsenceProf, 1, 1, 1, "1:up 5:-"}, // nobody registered it
        {0, kModeGrilleAbsenceProf, 1, 1, 1, "1:up 5:-"},                       // no button, nothing asked
        {kModeGrilleAbsences, kModeGrilleAbsences, 2, 1, 1, "1:down 5:-"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Mode);
        SelectionnerModeAbsences(c.Mode);
        EXPECT_EQ(ModeCourantAbsences(), c.Attendu);
        EXPECT_EQ(grille.Activations, c.ActivationsGrille);
        EXPECT_EQ(professeurs.Activations, c.ActivationsProf);
        EXPECT_EQ(grille.Desactivations, c.DesactivationsGrille);
        EXPECT_EQ(Boutons({1, 5}), c.Boutons);
    }
    EXPECT_EQ(professeurs.Desactivations, 1);
    EXPECT_FALSE(professeurs.Ancre);
}

// A screen that declines to dock leaves the page without a mode: the page neither claims it shown
// nor opens on it next time.
TEST_F(PagesAbsence_, ModeRefuseParSonEcranNonRetenu) {
    AfficherPageAbsences(&hote);
    professeurs.Refuse = true;
    ChangerModeAbsences(kModeGrilleAbsenceProf, 0);
    EXPECT_EQ(professeurs.Appels, 1);
    EXPECT_FALSE(professeurs.Ancre);
    EXPECT_EQ(ModeCourantAbsences(), 0);
    RetirerPageAbsences();
    EXPECT_NE(ModeMemoriseAbsences(), kModeGrilleAbsenceProf);
    professeurs.Refuse = false;
    AfficherPageAbsences(&hote);
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsences);
}

TEST_F(PagesAbsence_, RetourSurLeModeCinq) {
    AfficherPageAbsences(&hote);
    SelectionnerModeAbsences(kModeGrilleAbsenceProf);
    RetirerPageAbsences();
    EXPECT_FALSE(professeurs.Ancre) << "the page left takes its screen with it";
    EXPECT_EQ(ModeCourantAbsences(), 0);
    EXPECT_EQ(ModeMemoriseAbsences(), kModeGrilleAbsenceProf);
    AfficherPageAbsences(&hote);
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsenceProf);
    EXPECT_TRUE(professeurs.Ancre);
    EXPECT_EQ(grille.Activations, 1) << "only the first docking showed the grid";
}

TEST_F(PagesAbsence_, BoutonsPretesPuisRendus) {
    AfficherPageAbsences(&hote);
    QWidget* boutons = PanneauBoutonsAbsences();
    ASSERT_NE(boutons, nullptr);
    QWidget titre(&hote);
    boutons->setParent(&titre);
    RendrePanneauBoutonsAbsences();
    EXPECT_NE(boutons->parentWidget(), &titre);
    EXPECT_TRUE(boutons->parentWidget() && hote.isAncestorOf(boutons)) << "back in the page";
    RetirerPageAbsences();
    EXPECT_EQ(PanneauBoutonsAbsences(), nullptr);
}

TEST_F(PagesAbsence_, PageDesDispensesSurLeModeUn) {
    essai::GardeModesPages dispenses{{}, {kModeListeDispenses, kModeRecapDispenses}};
    AfficherPageDispenses(&hote);
    EXPECT_EQ(ModeCourantDispenses(), kModeListeDispenses);
    EXPECT_EQ(dispenses.Dispenses(kModeListeDispenses).Activations, 1);
    SelectionnerModeDispenses(kModeRecapDispenses);
    EXPECT_EQ(dispenses.Dispenses(kModeListeDispenses).Desactivations, 1);
    EXPECT_EQ(ModeCourantDispenses(), kModeRecapDispenses);
    auto* recap = static_cast<TVyxSpeedButton*>(BoutonModeDispenses(kModeRecapDispenses));
    ASSERT_NE(recap, nullptr);
    EXPECT_TRUE(recap->Down());
    RetirerPageDispenses();
    EXPECT_FALSE(dispenses.Dispenses(kModeRecapDispenses).Ancre);
}

} // namespace
