// Wait windows: sizes, the count-down's repaints, the import window's gauge and the run of a procedure.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "Ecran.h"
#include "controls/EcranPatience.h"
#include "controls/Patienc3.h"
#include "controls/Patience.h"

namespace tvl {
namespace {

using namespace vcl;

// Drives the wait windows as a long job would: a message or a counter is set, progress and trace
// lines are pushed in, then the end is signalled. Checks read the windows' own controls, such as
// captions and the trace memo, so they see what a user would. Terminer holds the caller in an
// event loop until Interrompu is set, so a test that calls it first arms a timer to click the
// button. SauverImage calls only leave pictures behind; the assertions do not depend on them.
TEST(Attente, LaFenetreSElargitPourUnLongMessage) {
    TPatienter court(nullptr, "Un instant");
    EXPECT_EQ(court.ClientWidth(), 172);
    EXPECT_EQ(court.ClientHeight(), 203);
    const std::string long_ = test::A("Chargement de la base de l'établissement en cours ...");
    TPatienter large(nullptr, long_);
    TCanvas m;
    // The canvas borrows the label's own font, because a measure in another font would not match
    // the width the window computed.
    m.Font.Assign(large.Texte->Font());
    // Width is the measured text plus 16 pixels in all; the short message above stays at 172.
    EXPECT_EQ(large.ClientWidth(), m.TextWidth(long_) + 16);
    EXPECT_EQ(large.Texte->Caption(), long_);
    large.Show();
    test::SauverImage(&large, "attente-patienter");
}

TEST(Attente, LaProcedureQuiEchoueLibereTout) {
    TForm principale;
    principale.Show();
    bool vue = false;
    // The exception must come out of the call unchanged, with the main form enabled again and the
    // wait window destroyed.
    EXPECT_THROW(PatienterPendantProcedure("Travail", [&] {
                     EXPECT_FALSE(principale.isEnabled());
                     vue = true;
                     throw std::runtime_error("échec");
                 }),
                 std::runtime_error);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(principale.isEnabled());
    // topLevelWidgets also lists hidden windows, so this catches a wait window that was merely
    // hidden instead of freed.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TPatienter*>(w), nullptr);
}

TEST(Attente, CompteARebours) {
    TPatienceCompteur f(nullptr, test::A("Mise à jour des élèves"));
    EXPECT_EQ(f.ClientWidth(), 268);
    EXPECT_EQ(f.Pas(), 10);
    // A step of 0 is refused and the previous one, 10, is kept.
    f.DefinirPasAffichage(0);
    EXPECT_EQ(f.Pas(), 10);
    f.DefinirCompteur(25);
    // Setting the counter counts as one immediate repaint, which is why the loop compares before
    // and after instead of testing for zero.
    EXPECT_EQ(f.AffichagesImmediats(), 1);
    std::vector<int> immediats;
    // One turn more than the counter holds: the 25th brings it to 0 and the 26th must leave it
    // there, without a second immediate repaint at 0.
    for (int i = 0; i < 26; ++i) {
        const int avant = f.AffichagesImmediats();
        f.DecrementerCompteur();
        // The caption follows every decrement, even those that force no repaint.
        EXPECT_EQ(f.Compteur->Caption(), std::to_string(f.Restant()));
        if (f.AffichagesImmediats() != avant) immediats.push_back(f.Restant());
    }
    // With a step of 10, only the multiples of 10 met on the way down from 25 are painted at once.
    EXPECT_EQ(immediats, (std::vector<int>{20, 10, 0}));
    EXPECT_EQ(f.Restant(), 0);
    f.DefinirCompteur(1234);
    f.Show();
    test::SauverImage(&f, "attente-compteur");
    TPatience2 p(nullptr, test::A("Attente de la libération de la base partagée"));
    p.Show();
    test::SauverImage(&p, "attente-patience2");
}

TEST(Attente, FenetreDesImports) {
    std::unique_ptr<TFichePatience> nue(CreerFichePatience("Import", "Lecture", false, false, false, false));
    EXPECT_EQ(nue->ClientHeight(), 51);
    EXPECT_EQ(nue->BtnInterrompre->Caption(), "Fermer");
    EXPECT_FALSE(nue->BtnInterrompre->Enabled());
    EXPECT_EQ(nue->ClientWidth(), 250);

    std::unique_ptr<TFichePatience> f(CreerFichePatience("Import", test::A("Lecture du fichier des élèves"), true, true, true, true));
    EXPECT_EQ(f->ClientHeight(), 51 + 45 + 44 + 300);
    EXPECT_EQ(f->ClientWidth(), 590);
    // A position past the maximum is shown as 100%, not 150%.
    f->DefinirPosition(150);
    EXPECT_EQ(f->PanelPourcent->Caption(), "100%");
    f->DefinirPosition(37);
    EXPECT_EQ(f->PanelPourcent->Caption(), "37%");
    // With a maximum of 0 no percentage can be computed, so the label keeps the last one, 37%.
    f->Maximum = 0;
    f->DefinirPosition(80);
    EXPECT_EQ(f->PanelPourcent->Caption(), "37%");
    f->AjouterTrace("ancienne\r\n");
    f->AjouterTrace("nouvelle\r\n");
    // rfind from position 0 is a "starts with" test: the last flag puts the newest line first.
    EXPECT_EQ(f->Memo1->Text().rfind("nouvelle", 0), 0u);
    f->Show();
    test::SauverImage(f.get(), "attente-import");
    // Queued before Terminer, since nothing after that call runs until the wait ends.
    QTimer::singleShot(0, [&] { QTest::mouseClick(f->BtnInterrompre, Qt::LeftButton); });
    f->Terminer();
    EXPECT_TRUE(f->Termine);
    EXPECT_TRUE(f->Interrompu);
    EXPECT_EQ(f->BtnInterrompre->Caption(), "Fermer");
    EXPECT_NE(f->Memo1->Text().find("Fin de traitement"), std::string::npos);
}

// A traced import that cannot be interrupted keeps its button's band below the window while it
// works; once done, the window holds its "Fermer" button, which a click inside the window reaches
// and which ends the wait.
TEST(Attente, LaFenetreTraceeNonInterruptibleMontreSonBoutonFermer) {
    std::unique_ptr<TFichePatience> f(CreerFichePatience("Import", "Lecture", true, false, true, false));
    f->Show();
    QApplication::processEvents();
    // The 45 pixels of the button's band are missing from this height; they come back once the
    // work is done.
    EXPECT_EQ(f->ClientHeight(), 51 + 44 + 300);
    // Computed again at each call, in the window's coordinates, because the window grows between
    // two uses.
    const auto rectBouton = [&] { return QRect(f->BtnInterrompre->mapTo(f.get(), QPoint(0, 0)), f->BtnInterrompre->size()); };
    EXPECT_FALSE(f->rect().contains(rectBouton())) << "the disabled button shows before the work ends";

    bool dedans = false, clique = false;
    // Counts the ticks that had no click to send; at 20 ms each, passing 100 gives up after about
    // two seconds.
    int tours = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        if (!clique && f->BtnInterrompre->Enabled()) {
            // Lets pending resizes and layout finish before the button's rectangle is read.
            QApplication::processEvents();
            const QRect r = rectBouton();
            dedans = f->rect().contains(r);
            test::SauverImage(f.get(), "attente-import-trace-fin-bouton-fermer-sans-utilisateur");
            clique = true;
            // a click where the user sees the button, delivered by the window to what lies there
            QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, r.center());
        } else if (++tours > 100) {
            f->Interrompu = true; // never left waiting
        }
    });
    minuteur.start(20);
    f->Terminer();
    minuteur.stop();
    EXPECT_TRUE(dedans) << "button at y " << rectBouton().y() << ", window " << f->ClientHeight() << " high";
    EXPECT_EQ(f->ClientHeight(), 51 + 45 + 44 + 300);
    EXPECT_TRUE(clique);
    EXPECT_TRUE(f->Interrompu);
    // Interrompu alone proves nothing here, since the give-up branch sets it too; a count within
    // 100 shows the click ended the wait.
    EXPECT_LE(tours, 100) << "the click did not reach the button";
}

// The import trace grows line by line: the text shown is the one the whole text set again at each
// line would give, the newest line stays in view, and thousands of lines cost no more than adding them.
TEST(Attente, LaTraceDesImportsSAllongeSansToutRecopier) {
    for (const bool recentEnPremier : {false, true}) {
        SCOPED_TRACE(recentEnPremier ? "newest first" : "newest last");
        std::unique_ptr<TFichePatience> f(CreerFichePatience("Import", "Lecture", true, false, true, recentEnPremier));
        f->Show();
        std::string attendu;
        QElapsedTimer chrono;
        chrono.start();
        for (int i = 0; i < 3000; ++i) {
            // Import lines end with "\n", the closing one with "\r\n"; \xE9 is 1252.
            const std::string ligne = "WARNING : L'article de cl\xE9 " + std::to_string(i) + (i % 7 ? "\n" : "\r\n");
            attendu = recentEnPremier ? ligne + attendu : attendu + ligne;
            f->AjouterTrace(ligne);
        }
        const qint64 ms = chrono.elapsed();
        // The time measured includes building the expected text, not only the calls to
        // AjouterTrace.
        EXPECT_LT(ms, 3000) << "3000 lignes en " << ms << " ms";
        // The expected text goes through a memo too, so both sides have had their mixed line ends
        // treated alike.
        TMemo reference;
        reference.SetText(attendu);
        EXPECT_EQ(f->Memo1->Text(), reference.Text());
        // 3000 ended lines make 3000 blocks plus the empty one after the last line end.
        EXPECT_EQ(f->Memo1->document()->blockCount(), 3001);
        QApplication::processEvents();
        const QScrollBar* barre = f->Memo1->verticalScrollBar();
        // Without a real scroll range, minimum and maximum would be equal and the next check would
        // pass for nothing.
        EXPECT_GT(barre->maximum(), 0);
        EXPECT_EQ(barre->value(), recentEnPremier ? barre->minimum() : barre->maximum());
        test::SauverImage(f.get(), recentEnPremier ? "attente-import-3000-lignes-recentes-en-haut-sans-utilisateur"
                                                   : "attente-import-3000-lignes-sans-utilisateur");
    }
}

} // namespace
} // namespace tvl
