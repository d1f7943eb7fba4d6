// The gauge of long printouts (its setters and layout) and the wait window around a run: windows
// disabled and enabled again on every path, the interruption asked once and read by the run.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "ImpressionEssai.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/EssaiTables.h"

namespace tvl {
namespace {

using test::MessagesScriptes;

// One gauge carries its state through the whole test, so each step starts from the values the
// previous one left.
TEST(Jauge, LesValeursHorsBornesSontIgnorees) {
    TJauge j;
    EXPECT_EQ(j.Depart(), 0u);
    EXPECT_EQ(j.Arrive(), 10u);
    j.SetProgress(8);
    // 11 is past the end of 10: the call is dropped, not clamped, and 8 stays.
    j.SetProgress(11);
    EXPECT_EQ(j.Progress(), 8u);
    // Lowering the end under the current value is accepted and pulls the value along, from 8 down
    // to 5, label included.
    j.SetArrive(5);
    EXPECT_EQ(j.Arrive(), 5u);
    EXPECT_EQ(j.Progress(), 5u);
    EXPECT_EQ(j.LabelProgress->Caption(), "5");
    j.SetProgress(2);
    // The same from below: a start of 4 lifts the value from 2 to 4.
    j.SetDepart(4);
    EXPECT_EQ(j.Depart(), 4u);
    EXPECT_EQ(j.Progress(), 4u);
    j.SetDepart(5);  // not below Arrive
    EXPECT_EQ(j.Depart(), 4u);
    // Equal bounds are refused from this side too, so the start stays strictly below the end.
    j.SetArrive(4);
    EXPECT_EQ(j.Arrive(), 5u);

    // The remaining amount can be shown only while the progress value is: asked first, it is
    // ignored.
    j.SetResteVisible(true);
    EXPECT_FALSE(j.ResteVisible());
    j.SetProgressVisible(true);
    j.SetResteVisible(true);
    EXPECT_TRUE(j.ResteVisible());
    // Hiding the progress value hides the remaining amount with it.
    j.SetProgressVisible(false);
    EXPECT_FALSE(j.ResteVisible());

    j.SetDepartVisible(false);
    // A hidden label loses its text and its width, which leaves its room to the frame.
    EXPECT_EQ(j.LabelDepart->Caption(), "");
    EXPECT_EQ(j.LabelDepart->Width(), 0);
}

// Both end labels are hidden first so that the frame's width depends on the bounds alone.
TEST(Jauge, LargeurDuRemplissage) {
    TJauge j;
    j.SetDepartVisible(false);
    j.SetArriveVisible(false);
    // Frame from 2 to width - 2; an inner width of 150 takes a frame of 158 (bevel 1, border 1).
    j.SetBounds(0, 0, 162, 16);
    j.Disposer();
    EXPECT_EQ(j.Cadre->Width(), 158);
    EXPECT_EQ(j.Remplissage->Width(), 0);
    j.SetProgress(5);
    // The widths fit 150 * progress / 10 + 1: 5 gives 75 + 1 = 76 and 10 gives 151, while zero
    // progress has no fill at all rather than one pixel.
    EXPECT_EQ(j.Remplissage->Width(), 76);
    j.SetProgress(10);
    EXPECT_EQ(j.Remplissage->Width(), 151);

    // A gauge as a user sees it: red fill up to the marker, the values on both sides.
    TJauge v;
    v.SetBounds(0, 0, 240, 30);
    v.SetCouleurGauche(vcl::clRed);
    v.SetCouleurDroite(vcl::clWhite);
    v.SetProgressVisible(true);
    v.SetResteVisible(true);
    v.SetProgress(3);
    v.Show();
    test::SauverImage(&v, "jauge");
    const QImage img = v.grab().toImage();
    // Counts red along a single row at the frame's mid-height, across the gauge's full 240 pixels,
    // so the count reads as a length.
    const int rougeLigne = test::CompterPixels(img, QRect(0, v.Cadre->Top() + v.Cadre->Height() / 2, 240, 1), Qt::red);
    EXPECT_NEAR(rougeLigne, v.Remplissage->Width() - 2, 2);
    EXPECT_GT(v.LabelReste->Left(), v.Repere->Left());
    // What remains is the end minus the value: 10 - 3 = 7.
    EXPECT_EQ(v.LabelReste->Caption(), "7");
    EXPECT_LT(v.LabelProgress->Left() + v.LabelProgress->Width(), v.Repere->Left());
}

// A short title keeps the window at 172; a long one sets the width from the measured text plus 16
// pixels.
TEST(FenetreAttente, UnTexteLargeElargitLaFenetre) {
    TPatienterImp court(nullptr, "Bulletins");
    EXPECT_EQ(court.ClientWidth(), 172);
    const std::string long_ = test::A("Impression des bulletins du premier trimestre de toutes les classes");
    TPatienterImp large(nullptr, long_);
    vcl::TCanvas m;
    // Measured with the label's own font; another font would give another width.
    m.Font.Assign(large.Texte->Font());
    EXPECT_EQ(large.ClientWidth(), m.TextWidth(long_) + 16);
    EXPECT_EQ(large.Interrompre->Caption(), "  " + TraduireCle("PatieImpInterrompre"));
    EXPECT_EQ(large.Jauge->CouleurGauche(), vcl::clRed);
}

// The run is the lambda: it moves the gauge, and it must read Interrompu itself, since the click
// only raises that flag and stops nothing.
TEST(FenetreAttente, LaJaugeAvanceEtLInterruptionEstLueParLeTravail) {
    vcl::TForm principale;
    principale.Show();
    MessagesScriptes oui(vcl::mrYes);
    int faits = 0;
    ExecuterAvecFenetrePatienter(
        "Bulletins",
        [&] {
            // ASSERT leaves only the lambda on failure; the checks after the run still execute.
            ASSERT_NE(PatienterImp, nullptr);
            EXPECT_FALSE(principale.isEnabled());
            // The first of the two final flags is true here and selects the gauge; the next test
            // passes false and gets the text instead.
            EXPECT_TRUE(PatienterImp->PanelJauge->Visible());
            EXPECT_FALSE(PatienterImp->Texte->Visible());
            PatienterImp->Jauge->SetArrive(20);
            // The flag is read before each step, so the step under way always finishes.
            for (int i = 1; i <= 20 && !PatienterImp->Interrompu; ++i) {
                PatienterImp->Jauge->SetProgress(i);
                ++faits;
                if (i == 6) {
                    test::SauverImage(PatienterImp, "attente-impression-jauge");
                    const QImage img = PatienterImp->grab().toImage();
                    // The picture has the window's coordinates, so the gauge's origin is mapped
                    // into them before counting its red pixels.
                    const QPoint o = PatienterImp->Jauge->mapTo(PatienterImp, QPoint(0, 0));
                    const QRect zone(o, PatienterImp->Jauge->size());
                    EXPECT_GT(test::CompterPixels(img, zone, Qt::red), 0);
                    EXPECT_TRUE(PatienterImp->Interrompre->Showing());
                    QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton);
                    QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton);
                }
            }
        },
        true, true);
    // The clicks come during step 6, after it was counted; the condition then stops the loop
    // before step 7 of 20.
    EXPECT_EQ(faits, 6);
    // A second click after a confirmed interruption asks nothing.
    EXPECT_EQ(oui.Textes.size(), 1u);
    EXPECT_EQ(oui.Textes[0], TraduireCle("PatieImpVraimentInterrompre"));
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_EQ(PatienterImp, nullptr);
}

// Checks that the main window is enabled again and the wait window gone even when the run ends by
// throwing.
TEST(FenetreAttente, UnNonLaisseLeTravailContinuerEtUneExceptionLibereTout) {
    vcl::TForm principale;
    principale.Show();
    MessagesScriptes non(vcl::mrNo);
    // The exception must come out to the caller with its type kept, after the cleanup checked
    // below.
    EXPECT_THROW(ExecuterAvecFenetrePatienter(
                     "Fichiers",
                     [&] {
                         EXPECT_FALSE(principale.isEnabled());
                         EXPECT_TRUE(PatienterImp->Texte->Visible());
                         EXPECT_FALSE(PatienterImp->PanelJauge->Visible());
                         PatienterImp->InterrompreClick();
                         // Answering No leaves the flag down, so a loop testing it would go on.
                         EXPECT_FALSE(PatienterImp->Interrompu);
                         throw std::runtime_error("disque plein");
                     },
                     false, true),
                 std::runtime_error);
    EXPECT_TRUE(principale.isEnabled());
    EXPECT_EQ(PatienterImp, nullptr);
    // A null global pointer alone would not reveal a window left alive, so the top-level widgets
    // are searched too.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TPatienterImp*>(w), nullptr);

    // The twin of the SMS: its own question, and a confirmed interruption cuts the connection.
    MessagesScriptes oui(vcl::mrYes);
    bool coupee = false;
    {
        essai::GardeCrochet<CommunicationPourEcrans> garde(CommunicationEcrans);
        CommunicationEcrans.CouperConnexionSms = [&] { coupee = true; };
        // The click is made from inside the run because PatienceInterruption is null again once
        // the call returns.
        ExecuterAvecFenetrePatienceInterruption("SMS", [&] { PatienceInterruption->InterrompreClick(); }, false, true);
    }
    EXPECT_TRUE(coupee);
    EXPECT_EQ(oui.Textes, std::vector<std::string>{"Voulez-vous vraiment l'interrompre?"});
    EXPECT_EQ(PatienceInterruption, nullptr);
}

} // namespace
} // namespace tvl
