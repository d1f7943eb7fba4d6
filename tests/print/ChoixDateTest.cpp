// The shared date chooser driven as a user drives it: validate, no date, immediate, Escape, bounds,
// the placing inside the main window, the two radios, and the layouts of the modes.
#include <gtest/gtest.h>

#include <QDate>
#include <QTest>
#include <functional>

#include "ImpressionEssai.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"

namespace tvl {
namespace {

TDateTime Jour(int a, int m, int j) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(a, m, j))); }

// Runs the chooser with a scripted user acting on the shown form.
struct Essai {
    std::function<void(TFicheChoixDate*)> action;
    bool vue = false;
    QImage image{};
    bool Choisir(TDateTime& date, int32_t mode, TDateTime mini = 0, TDateTime maxi = 0, vcl::TPoint pos = {},
                 const std::string& photo = {}, const std::string& c1 = {}, const std::string& c2 = {}) {
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* f) {
            vue = true;
            if (!photo.empty()) test::SauverImage(f, photo);
            image = f->grab().toImage();
            action(f);
        });
        return ChoisirDate("", pos, date, mini, maxi, mode, c1, c2);
    }
};

TEST(ChoixDate, ValiderAucuneDateImmediatEtEchap) {
    const TDateTime initiale = Jour(2027, 3, 15);
    {
        Essai e{[](TFicheChoixDate* f) { QTest::mouseClick(f->BtnOk, Qt::LeftButton); }};
        TDateTime d = initiale;
        EXPECT_TRUE(e.Choisir(d, 1, Jour(2026, 9, 1), Jour(2027, 7, 5), {}, "choix-date-mode1"));
        EXPECT_EQ(d, initiale);
        EXPECT_FALSE(FicheChoixDate->PanelAucune->Visible());
        EXPECT_EQ(FicheChoixDate->ClientHeight(), 212);
        EXPECT_EQ(FicheChoixDate->Caption(), TraduireCle("EcnChoixDateTitreFenetre"));
        // The picture: the calendar at the top, the two buttons under it at 184.
        EXPECT_EQ(e.image.height(), 212);
        EXPECT_EQ(FicheChoixDate->BtnOk->Top(), 184);
        EXPECT_EQ(FicheChoixDate->Calendrier->locale().monthName(3), "mars");
    }
    {
        Essai e{[](TFicheChoixDate* f) {
            EXPECT_EQ(f->PanelAucune->Left(), 55);
            QTest::mouseClick(f->PanelAucune, Qt::LeftButton);
        }};
        TDateTime d = initiale;
        EXPECT_TRUE(e.Choisir(d, 0, 0, 0, {}, "choix-date-mode0"));
        EXPECT_EQ(d, 0);
    }
    {
        Essai e{[](TFicheChoixDate* f) {
            // Keyboard: a day later, then Enter validates it. Enter and Escape are shortcuts of the
            // window, heard only once it is the active one.
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            QWidget* jours = f->Calendrier->focusProxy() ? f->Calendrier->focusProxy() : f->Calendrier;
            jours->setFocus();
            QTest::keyClick(jours, Qt::Key_Right);
            QTest::keyClick(f, Qt::Key_Return);
        }};
        TDateTime d = initiale;
        EXPECT_TRUE(e.Choisir(d, 2, 0, 0, {}, "choix-date-mode2"));
        EXPECT_EQ(d, initiale + 1);
    }
    {
        Essai e{[](TFicheChoixDate* f) {
            EXPECT_EQ(f->Bouton1->Caption(), TraduireCle("EcnChoixDateImmediate"));
            QTest::mouseClick(f->Bouton1, Qt::LeftButton);
        }};
        TDateTime d = initiale;
        EXPECT_TRUE(e.Choisir(d, 2));
        EXPECT_EQ(d, 1);
    }
    for (const bool echap : {true, false}) {
        Essai e{[echap](TFicheChoixDate* f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f->Calendrier, Qt::Key_Left);
            if (echap)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        }};
        TDateTime d = initiale;
        EXPECT_FALSE(e.Choisir(d, 2));
        EXPECT_EQ(d, initiale);
    }
}

TEST(ChoixDate, BornesPlacementEtDispositions) {
    {
        // A date after dateMax: the calendar opens on dateMin.
        TDateTime vu = 0;
        Essai e{[&](TFicheChoixDate* f) {
            vu = f->DateCalendrier();
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        }};
        TDateTime d = Jour(2028, 1, 1);
        EXPECT_TRUE(e.Choisir(d, 1, Jour(2026, 9, 1), Jour(2027, 7, 5)));
        EXPECT_EQ(vu, Jour(2026, 9, 1));
        EXPECT_EQ(d, Jour(2026, 9, 1));
    }
    {
        // No bounds: any date.
        Essai e{[](TFicheChoixDate* f) { QTest::mouseClick(f->BtnOk, Qt::LeftButton); }};
        TDateTime d = Jour(1990, 2, 3);
        EXPECT_TRUE(e.Choisir(d, 1));
        EXPECT_EQ(d, Jour(1990, 2, 3));
    }
    {
        vcl::TForm principale;
        principale.SetBounds(0, 0, 1024, 768);
        vcl::Application().MainForm = &principale;
        QRect g, p;
        Essai e{[&](TFicheChoixDate* f) {
            // Positions as the forms set them (x, y of the window), sizes of the client area.
            g = QRect(f->x(), f->y(), f->width(), f->height());
            p = QRect(principale.x(), principale.y(), principale.width(), principale.height());
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        }};
        TDateTime d = Jour(2027, 3, 15);
        e.Choisir(d, 1, 0, 0, vcl::TPoint{5000, 5000});
        vcl::Application().MainForm = nullptr;
        EXPECT_EQ(p.width(), 1024);
        EXPECT_EQ(g.right(), p.right());
        EXPECT_EQ(g.bottom(), p.bottom());
    }
    {
        Essai e{[](TFicheChoixDate* f) {
            EXPECT_TRUE(f->PanelComment->Visible());
            EXPECT_EQ(f->Comment2->Caption(), "Mercredi");
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        }};
        TDateTime d = Jour(2027, 3, 15);
        e.Choisir(d, 4, 0, 0, {}, "choix-date-mode4", "Devoirs du", "Mercredi");
        EXPECT_EQ(FicheChoixDate->ClientHeight(), 45 + 212);
    }
    {
        // Mode 7: the designed form, both top buttons and the radios; the comments stay hidden.
        Essai e{[](TFicheChoixDate* f) {
            EXPECT_TRUE(f->PanelAucune->Visible() && f->Bouton1->Visible() && f->PanelCoches->Visible());
            EXPECT_FALSE(f->PanelComment->Visible());
            QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        }};
        TDateTime d = Jour(2027, 3, 15);
        e.Choisir(d, 7, 0, 0, {}, "choix-date-mode7");
        EXPECT_EQ(FicheChoixDate->ClientHeight(), 349);
    }
}

TEST(ChoixDate, AvecCoche) {
    for (const bool cliquer : {false, true}) {
        int32_t coche = 2;
        test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* f) {
            EXPECT_TRUE(f->Coche2->isChecked());
            if (cliquer) QTest::mouseClick(f->Coche1, Qt::LeftButton);
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        });
        TDateTime d = Jour(2027, 3, 15);
        EXPECT_TRUE(ChoisirDateAvecCoche("Affectation", {}, d, 0, 0, coche, 3));
        EXPECT_EQ(coche, cliquer ? 1 : 2);
        EXPECT_EQ(FicheChoixDate->Caption(), "Affectation");
        EXPECT_EQ(FicheChoixDate->ClientHeight(), 80 + 222);
    }
    LibererFichesOuvertes();
    EXPECT_EQ(FicheChoixDate, nullptr);
}

} // namespace
} // namespace tvl
