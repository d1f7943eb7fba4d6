// The week selector's padlock on locked weeks and the dragging of its period markers.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Ecran.h"
#include "SemainesEssai.h"
#include "controls/VclEdDom.h"

namespace tvl {
namespace {

using namespace vcl;
using essai::Texte;

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> semaines) {
    TypeDomaineHebdomadaire d{};
    for (int w : semaines) d.Ajouter(w);
    return d;
}

// Whether the cell of a week shows a pixel of the padlock's golden body.
bool AvecCadenas(TCustomDomaine& s, const QImage& img, int semaine) {
    const TRect r = s.PanelSemaines()->RectCellule(semaine);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const QPoint p = s.PanelSemaines()->mapTo(&s, QPoint(x, y));
            if (img.pixelColor(p) == QColor(200, 150, 20)) return true;
        }
    return false;
}

TEST(SelecteurCadenas, SemainesVerrouillees) {
    TCustomDomaine s;
    s.SetBounds(0, 0, 720, 40);
    s.SetPremierJour("07/09/2026");
    s.Options = Ocd_Rect3d | Ocd_Nombres;
    s.SemainesVerrouillees = Semaines({5, 6, 30});
    s.SemainesNumerotees = Semaines({30});
    s.DefinirDomaine(Semaines({6, 7}));
    const QImage img = s.grab().toImage();
    EXPECT_TRUE(AvecCadenas(s, img, 5));
    EXPECT_TRUE(AvecCadenas(s, img, 6));
    EXPECT_FALSE(AvecCadenas(s, img, 7));
    // A numbered week shows its rank before any padlock.
    EXPECT_FALSE(AvecCadenas(s, img, 30));
    test::SauverImage(&s, "selecteur-semaines-cadenas");
}

struct Marqueurs : ::testing::Test {
    std::unique_ptr<TCustomDomaine> s;
    std::vector<std::string> journal;
    bool accepter = true;
    void SetUp() override {
        s = std::make_unique<TCustomDomaine>();
        s->SetBounds(0, 0, 640, 50);
        s->SetPremierJour("07/09/2026");
        s->SetModeEdition(mePeriode);
        s->DefinirDebutsPeriodes(Semaines({10, 20, 30}));
        s->SurRequeteModificationPeriode = [this](TObject*, int w) {
            journal.push_back("req modif " + std::to_string(w));
            return accepter;
        };
        s->SurRequeteSuppressionPeriode = [this](TObject*, int w) {
            journal.push_back("req suppr " + std::to_string(w));
            return accepter;
        };
        s->SurModificationPeriode = [this](TObject*, int a, int b) {
            journal.push_back("modif " + std::to_string(a) + ">" + std::to_string(b));
        };
        s->SurSuppressionPeriode = [this](TObject*, int w, bool agrandir) {
            journal.push_back("suppr " + std::to_string(w) + (agrandir ? " suivant" : " precedent"));
        };
        s->SurSelectionPeriode = [this](TObject*, int w) { journal.push_back("selection " + std::to_string(w)); };
        s->SurPostModificationDomaine = [this](TObject*) { journal.push_back("post"); };
    }
    int cw() const { return s->PanelSemaines()->LargeurCellule(); }
    TPeriodeDomaine* Marqueur(int semaine) const {
        for (auto* m : s->Marqueurs())
            if (m->Semaine == semaine) return m;
        return nullptr;
    }
    int Milieu(int semaine) const {
        TPeriodeDomaine* m = Marqueur(semaine);
        return m->Left() + m->Width() / 2;
    }
    // Drags the marker of a week by its middle to the boundary in front of another week.
    void Tirer(int semaine, int vers) {
        const int x = Milieu(semaine);
        s->PresserPeriodes(TMouseButton::mbLeft, ssLeft, x);
        ASSERT_EQ(s->MarqueurGlisse(), Marqueur(semaine));
        s->GlisserPeriodes((vers - 1) * cw());
        s->LacherPeriodes((vers - 1) * cw());
    }
};

TEST_F(Marqueurs, DeplacementsEtSuppressions) {
    struct Cas {
        int semaine, vers;
        bool accepte;
        const char* debuts;
        std::vector<std::string> evenements;
    };
    const Cas cas[] = {
        {20, 25, true, "[10,25,30]", {"req modif 20", "modif 20>25", "post"}},
        {20, 25, false, "[10,20,30]", {"req modif 20", "post"}},
        {20, 20, true, "[10,20,30]", {"selection 20", "post"}},
        // Onto a neighbour, or held back at it when dragged further: the period goes.
        {20, 10, true, "[10,30]", {"req suppr 20", "suppr 20 precedent", "post"}},
        {20, 45, true, "[10,30]", {"req suppr 20", "suppr 20 suivant", "post"}},
        {20, 30, false, "[10,20,30]", {"req suppr 20", "post"}},
        // The second marker may go back to week 1, which starts the first period.
        {10, 1, true, "[20,30]", {"req suppr 10", "suppr 10 precedent", "post"}},
        {30, 52, true, "[10,20,52]", {"req modif 30", "modif 30>52", "post"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.semaine) + " vers " + std::to_string(c.vers));
        s->DefinirDebutsPeriodes(Semaines({10, 20, 30}));
        journal.clear();
        accepter = c.accepte;
        Tirer(c.semaine, c.vers);
        EXPECT_EQ(Texte(s->DebutsPeriodes), c.debuts);
        EXPECT_EQ(journal, c.evenements);
        EXPECT_EQ(s->MarqueurGlisse(), nullptr);
        // Markers sit on the starts again, a refused move included.
        for (auto* m : s->Marqueurs()) {
            if (m->Index > 1) {
                EXPECT_EQ(m->Left(), std::max(1, (m->Semaine - 1) * cw() - (cw() - 2) / 2));
            }
        }
    }
}

TEST_F(Marqueurs, SourisSurLaBandeDesPeriodes) {
    s->show();
    TVyxPanel* bande = s->PanelPeriodes();
    ASSERT_TRUE(bande->Visible());
    const int y = bande->Height() / 2;
    // The markers leave the mouse to the strip, which drags them.
    QTest::mousePress(bande, Qt::LeftButton, {}, QPoint(Milieu(20), y));
    ASSERT_NE(s->MarqueurGlisse(), nullptr);
    EXPECT_EQ(bande->Cursor(), crNone);
    QTest::mouseMove(bande, QPoint(22 * cw(), y));
    EXPECT_EQ(Milieu(20), 22 * cw());
    QTest::mouseRelease(bande, Qt::LeftButton, {}, QPoint(22 * cw(), y));
    EXPECT_EQ(Texte(s->DebutsPeriodes), "[10,23,30]");
    EXPECT_EQ(bande->Cursor(), crDefault);
    // The right button and presses off the markers drag nothing.
    QTest::mousePress(bande, Qt::RightButton, {}, QPoint(Milieu(10), y));
    EXPECT_EQ(s->MarqueurGlisse(), nullptr);
    QTest::mouseRelease(bande, Qt::RightButton, {}, QPoint(Milieu(10), y));
    QTest::mousePress(bande, Qt::LeftButton, {}, QPoint(Milieu(10) + cw(), y));
    EXPECT_EQ(s->MarqueurGlisse(), nullptr);
    QTest::mouseRelease(bande, Qt::LeftButton, {}, QPoint(Milieu(10) + cw(), y));
    test::SauverImage(s.get(), "selecteur-semaines-marqueurs");
}

} // namespace
} // namespace tvl

namespace tvl {
namespace {

// A real click on a week reaches the selector once: the strips keep their mouse to themselves.
TEST(SelecteurSouris, UnClicReelNeSignaleQuUneFois) {
    TCustomDomaine s;
    s.SetBounds(0, 0, 640, 40);
    s.SetPremierJour("07/09/2026");
    s.SetModeEdition(meDomaineCommeListe);
    std::vector<std::string> journal;
    s.OnClick = [&](TObject*) { journal.push_back("clic"); };
    s.SurPreModificationDomaine = [&](TObject*) { journal.push_back("pre"); };
    s.SurPostModificationDomaine = [&](TObject*) { journal.push_back("post"); };
    s.show();
    const vcl::TRect r = s.PanelSemaines()->RectCellule(5);
    QTest::mouseClick(s.PanelSemaines(), Qt::LeftButton, {}, QPoint(r.Left + 2, 5));
    EXPECT_EQ(Texte(s.Domaine), "[5]");
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "pre", "post"}));
}

} // namespace
} // namespace tvl
