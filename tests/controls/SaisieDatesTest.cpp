// Dates typed as a user writes them, with their separators, in the date editor: in place over a
// control and as a field of a form. A text that is no date is refused with a message and the date
// shown before stays; it never becomes another date.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"

namespace tvl {
namespace {

using namespace vcl;

const QDate kOrigine(1899, 12, 30);
double Jour(int a, int m, int j) { return double(kOrigine.daysTo(QDate(a, m, j))); }

// The reading of the typed text alone, today being 16/12/2026 and the field showing 11/10/2006.
TEST(SaisieDates, LectureDuTexteTape) {
    const QDate aujourdhui(2026, 12, 16), reference(2006, 10, 11);
    struct Cas {
        const char* tape;
        std::optional<QDate> attendu;
    };
    const QDate d(2014, 3, 12);
    const Cas cas[] = {
        {"12/03/2014", d}, {"12-03-2014", d}, {"12.03.2014", d}, {"12 03 2014", d}, {"12/3/2014", d},
        {" 12 / 3 / 2014 ", d}, {"12032014", d}, {"120314", d}, {"12/03/14", d}, {"12/03/", QDate(2006, 3, 12)},
        {"1/3/14", QDate(2014, 3, 1)}, {"1-3-2014", QDate(2014, 3, 1)}, {"29/02/2016", QDate(2016, 2, 29)},
        // no year: the field's; two figures: this century up to ten years ahead, else the last one
        {"1203", QDate(2006, 3, 12)}, {"12/3", QDate(2006, 3, 12)}, {"5/6/36", QDate(2036, 6, 5)},
        {"5/6/37", QDate(1937, 6, 5)}, {"5/6/85", QDate(1985, 6, 5)},
        // refused: no such day, a month beyond 12, a year of one or three figures, too few or too many
        // figures, a lone number, letters
        {"31/02/2014", std::nullopt}, {"29/02/2015", std::nullopt}, {"12/13/2014", std::nullopt},
        {"0/3/2014", std::nullopt}, {"12/03/201", std::nullopt}, {"12/03/2", std::nullopt},
        {"1203201", std::nullopt}, {"120320145", std::nullopt}, {"12", std::nullopt}, {"12/", std::nullopt},
        {"123/3/2014", std::nullopt}, {"12/3/2014/5", std::nullopt}, {"12/mars/2014", std::nullopt},
        {"", std::nullopt}, {"//", std::nullopt}};
    for (const Cas& c : cas)
        EXPECT_EQ(LireDateTapee(QString::fromLatin1(c.tape), reference, aujourdhui), c.attendu) << c.tape;
}

// A shown, active form with a panel to edit over, a date field and a control to leave to; the
// messages are noted.
class ChampsDates : public ::testing::Test {
protected:
    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(mrOk);
        };
        fiche.SetBounds(100, 100, 400, 200);
        panel = new TVyxPanel(&fiche);
        panel->SetBounds(0, 0, 400, 100);
        champ = new TSaisieDate(&fiche);
        champ->setGeometry(0, 110, 120, 22);
        autre = new TCustomEdit(&fiche);
        autre->SetBounds(0, 160, 100, 22);
        fiche.Show();
        fiche.activateWindow();
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    }
    void TearDown() override { ProcAfficherMessage = ancien; }

    TProcAfficherMessage ancien;
    std::vector<std::string> messages;
    TForm fiche;
    TVyxPanel* panel = nullptr;
    TSaisieDate* champ = nullptr;
    TCustomEdit* autre = nullptr;
};

struct CasTape {
    const char* tape;
    double attendu;  // 0: refused, the date before stays
};

// Typed strings and what comes back; every way of ending reads the whole text.
const std::vector<CasTape>& Tableau() {
    static const std::vector<CasTape> t = {
        {"12/03/2014", Jour(2014, 3, 12)}, {"12-03-2014", Jour(2014, 3, 12)}, {"12.03.2014", Jour(2014, 3, 12)},
        {"12 03 2014", Jour(2014, 3, 12)}, {"12/3/2014", Jour(2014, 3, 12)}, {"1/3/14", Jour(2014, 3, 1)},
        {"12032014", Jour(2014, 3, 12)}, {"120314", Jour(2014, 3, 12)}, {"31/12/1999", Jour(1999, 12, 31)},
        {"31/02/2014", 0}, {"12/13/2014", 0}, {"12/03/201", 0}, {"12", 0}};
    return t;
}

// In place over a control, as the lists and the forms open it: Enter, Tab, leaving for another
// control, or a click elsewhere that ends it from outside.
TEST_F(ChampsDates, EnPlace) {
    const double avant = Jour(2006, 10, 11);
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> fins = {
        {"Entrée", [](QWidget* c) { QTest::keyClick(c, Qt::Key_Return); }},
        {"Tab", [](QWidget* c) { QTest::keyClick(c, Qt::Key_Tab); }},
        {"sortie", [this](QWidget*) { autre->setFocus(); }},
        {"de dehors", [](QWidget*) { TerminerChampSaisieActif(false); }}};
    for (const auto& [nomFin, fin] : fins)
        for (const CasTape& c : Tableau()) {
            SCOPED_TRACE(std::string(nomFin) + " " + c.tape);
            messages.clear();
            double date = avant;
            TypeToucheDeValidation t = tvAucune;
            QTimer::singleShot(0, [&, f = fin] {
                QWidget* d = ChampSaisieDate.data();
                ASSERT_NE(d, nullptr);
                QTest::keyClicks(d, QString::fromLatin1(c.tape));
                f(d);
            });
            const bool ok = SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false,
                                                    TesterToucheNavigation, t, date);
            QApplication::processEvents();
            if (c.attendu > 0) {
                EXPECT_TRUE(ok);
                EXPECT_EQ(date, c.attendu);
                EXPECT_TRUE(messages.empty()) << messages.front();
            } else {
                EXPECT_FALSE(ok) << "a refused text validates nothing";
                EXPECT_EQ(date, avant);
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_NE(messages[0].find(c.tape), std::string::npos) << messages[0];
                EXPECT_NE(messages[0].find("n'est pas une date valide"), std::string::npos) << messages[0];
            }
        }
}

// Typing, then Backspace and Escape in place: Backspace takes the last character back, Escape
// abandons; Delete still empties the date.
TEST_F(ChampsDates, CorrectionsEnPlace) {
    double date = Jour(2006, 10, 11);
    TypeToucheDeValidation t = tvAucune;
    QTimer::singleShot(0, [] {
        QTest::keyClicks(ChampSaisieDate, "12/03/20145");
        QTest::keyClick(ChampSaisieDate, Qt::Key_Backspace);
        QTest::keyClick(ChampSaisieDate, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false, nullptr, t, date));
    EXPECT_EQ(date, Jour(2014, 3, 12));
    QTimer::singleShot(0, [] {
        QTest::keyClicks(ChampSaisieDate, "01/01/2000");
        QTest::keyClick(ChampSaisieDate, Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false, nullptr, t, date));
    EXPECT_EQ(date, Jour(2014, 3, 12));
    QTimer::singleShot(0, [] {
        QTest::keyClicks(ChampSaisieDate, "01/01");
        QTest::keyClick(ChampSaisieDate, Qt::Key_Delete);
    });
    EXPECT_TRUE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false, nullptr, t, date));
    EXPECT_EQ(date, 0.0);
    // a date out of the field's bounds is refused like a wrong one
    date = Jour(2020, 9, 1);
    QTimer::singleShot(0, [] {
        QTest::keyClicks(ChampSaisieDate, "01/01/2019");
        QTest::keyClick(ChampSaisieDate, Qt::Key_Return);
    });
    EXPECT_FALSE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, Jour(2020, 9, 1), Jour(2021, 7, 6),
                                         false, nullptr, t, date));
    EXPECT_EQ(date, Jour(2020, 9, 1));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.empty() || messages[0].find("01/01/2019") != std::string::npos);
}

// The date field of a form: Enter and leaving read the text; a refused one brings the date before
// back, says why, and Enter does not go on to the form.
TEST_F(ChampsDates, ChampDUneFiche) {
    const double avant = Jour(2006, 10, 11);
    int finis = 0;
    QObject::connect(champ, &QDateEdit::editingFinished, [&] { ++finis; });
    for (const bool sortie : {false, true})
        for (const CasTape& c : Tableau()) {
            SCOPED_TRACE(std::string(sortie ? "sortie " : "Entrée ") + c.tape);
            messages.clear();
            champ->SetDate(avant);
            champ->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(champ, QString::fromLatin1(c.tape));
            EXPECT_TRUE(champ->FrappeEnCours());
            EXPECT_EQ(champ->text(), QString::fromLatin1(c.tape)) << "the text shows as typed";
            const int finisAvant = finis;
            if (sortie) autre->setFocus();
            else QTest::keyClick(champ, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(champ->FrappeEnCours());
            if (c.attendu > 0) {
                EXPECT_EQ(champ->Date(), c.attendu);
                EXPECT_EQ(champ->text(), QDate(kOrigine.addDays(qint64(c.attendu))).toString("dd/MM/yyyy"));
                EXPECT_TRUE(messages.empty()) << messages.front();
                EXPECT_EQ(finis, finisAvant + 1);
            } else {
                EXPECT_EQ(champ->Date(), avant);
                EXPECT_EQ(champ->text(), "11/10/2006");
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_NE(messages[0].find(c.tape), std::string::npos) << messages[0];
                if (!sortie) {
                    EXPECT_EQ(finis, finisAvant) << "a refused date ends nothing";
                }
            }
        }
    // a date the program sets replaces what was being typed
    champ->setFocus();
    QTest::keyClicks(champ, "01/02");
    champ->SetDate(avant);
    EXPECT_FALSE(champ->FrappeEnCours());
    QTest::keyClick(champ, Qt::Key_Return);
    EXPECT_EQ(champ->Date(), avant);
}

} // namespace
} // namespace tvl
