// The week selector: its model, the mouse rules of the selection, the hover ghost and its painting.
#include <gtest/gtest.h>

#include <QTest>

#include "Ecran.h"
#include "SemainesEssai.h"
#include "controls/Fantome.h"
#include "controls/VclEdDom.h"
#include "controls/VCLEdit.h"
#include "foundation/Couleurs.h"

namespace tvl {
namespace {

using namespace vcl;
using essai::Semaines;
using essai::Texte;


struct Selecteur : ::testing::Test {
    std::unique_ptr<TCustomDomaine> s;
    std::vector<std::string> journal;
    void SetUp() override {
        s = std::make_unique<TCustomDomaine>();
        s->SetBounds(0, 0, 640, 40);
        s->SetPremierJour("07/09/2026");
        s->SetModeEdition(meDomaineCommeListe);
        s->OnClick = [this](TObject*) { journal.push_back("clic"); };
        s->SurPreModificationDomaine = [this](TObject*) { journal.push_back("pre"); };
        s->SurPostModificationDomaine = [this](TObject*) { journal.push_back("post"); };
    }
    int X(int semaine) { return s->PanelSemaines()->RectCellule(semaine).Left + 2; }
    void Presser(int semaine, TShiftState m = 0) { s->PanelSemaines()->MouseDown(TMouseButton::mbLeft, m | ssLeft, X(semaine), 5); }
    void Glisser(int semaine, TShiftState m = 0) { s->PanelSemaines()->MouseMove(m | ssLeft, X(semaine), 5); }
    void Lacher(int semaine, TShiftState m = 0) { s->PanelSemaines()->MouseUp(TMouseButton::mbLeft, m, X(semaine), 5); }
    void Cliquer(int semaine, TShiftState m = 0) {
        Presser(semaine, m);
        Lacher(semaine, m);
    }
    void Tirer(int de, int a, TShiftState m = 0) {
        Presser(de, m);
        Glisser(a, m);
        Lacher(a, m);
    }
};

TEST_F(Selecteur, DefinirDomaine) {
    const auto d = Semaines({{1, 4}});
    EXPECT_EQ(s->DefinirDomaine(d), 0);
    EXPECT_EQ(s->DefinirDomaine(d), 1);
    // The weeks of September lie in 1..4, not all those of October.
    EXPECT_EQ(s->MoisSelectionnes, 1 << 1);
    // A month counts from the week of its first day to that of its last, however few of its days
    // they hold: November 2026 runs from week 8 (Sunday the 1st) to week 13 (Monday the 30th).
    s->DefinirDomaine(Semaines({{9, 12}}));
    EXPECT_EQ(s->MoisSelectionnes, 0);
    s->DefinirDomaine(Semaines({{8, 13}}));
    EXPECT_EQ(s->MoisSelectionnes, 1 << 3);
    s->DefinirDomaine(d);
    // Only active weeks change.
    s->DefinirSemainesActives(Semaines({{1, 10}}));
    s->DefinirDomaine(Semaines({{20, 20}}));
    s->DefinirDomaineActif(Semaines({{3, 3}, {30, 30}}));
    EXPECT_EQ(Texte(s->Domaine), "[3,20]");
    TypeDomaineHebdomadaire lu;
    s->LireDomaineActif(lu);
    EXPECT_EQ(Texte(lu), "[3]");
}

TEST_F(Selecteur, JoursEtNombreDeSemaines) {
    EXPECT_EQ(s->NombreSemaines(), 52);
    EXPECT_EQ(s->DernierJour(), "05/09/2027");
    // A Wednesday goes to the Sunday that ends its week.
    s->SetDernierJour("30/06/2027");
    EXPECT_EQ(s->DernierJour(), "04/07/2027");
    EXPECT_EQ(s->NombreSemaines(), 43);
    s->SetNombreSemaines(0);
    EXPECT_EQ(s->NombreSemaines(), 43);
    // Week 53 exists and can be chosen; nothing beyond 55 is ever added.
    s->SetNombreSemaines(53);
    auto actives = s->SemainesActives;
    actives.Ajouter(53);
    s->DefinirSemainesActives(actives);
    Cliquer(53);
    EXPECT_EQ(Texte(s->Domaine), "[53]");
    EXPECT_EQ(s->PanelSemaines()->CelluleSous(10000), 53);
    EXPECT_EQ(s->PanelSemaines()->CelluleSous(-5), 1);
    s->Domaine.Ajouter(56);
    EXPECT_FALSE(s->Domaine.Contient(56));
}

TEST_F(Selecteur, BornesDeLaValeur) {
    s->SetValeur(40);
    s->SetValeurMaximale(30);
    EXPECT_EQ(s->Valeur(), 30);
    EXPECT_TRUE(s->PanelValeur()->Enabled());
    s->SetValeurMinimale(30);
    EXPECT_FALSE(s->PanelValeur()->Enabled());
    s->SetValeurMinimale(-1);
    EXPECT_TRUE(s->PanelValeur()->Enabled());
}

TEST_F(Selecteur, CommeListeAvecMajuscule) {
    Cliquer(5);
    Cliquer(9, ssShift);
    EXPECT_EQ(Texte(s->Domaine), "[5..9]");
    Cliquer(7, ssShift);
    EXPECT_EQ(Texte(s->Domaine), "[5..7]");
    // Without a modifier the range alone remains.
    Tirer(20, 22);
    EXPECT_EQ(Texte(s->Domaine), "[20..22]");
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "pre", "post", "clic", "pre", "post", "clic", "pre", "post",
                                                 "clic", "pre", "post"}));
    // A press with Shift and Ctrl had Shift: the next Shift press starts from the domain saved before it.
    Cliquer(5);
    Cliquer(12, ssShift | ssCtrl);
    EXPECT_EQ(Texte(s->Domaine), "[12]");
    Cliquer(9, ssShift);
    EXPECT_EQ(Texte(s->Domaine), "[5]");
}

TEST_F(Selecteur, CommeListeAvecControle) {
    s->DefinirDomaine(Semaines({{3, 12}}));
    Cliquer(6, ssCtrl);
    EXPECT_EQ(Texte(s->Domaine), "[3..5,7..12]");
    Tirer(8, 10, ssCtrl);
    EXPECT_EQ(Texte(s->Domaine), "[3..5,7,11..12]");
    // From an unselected week the range is added.
    Tirer(15, 13, ssCtrl);
    EXPECT_EQ(Texte(s->Domaine), "[3..5,7,11..15]");
}

TEST_F(Selecteur, ModeDomaineEtSemainesInertes) {
    s->SetModeEdition(meDomaine);
    s->DefinirDomaine(Semaines({{1, 2}}));
    auto actives = s->SemainesActives;
    actives.Retirer(8);
    s->DefinirSemainesActives(actives);
    Tirer(5, 10);
    EXPECT_EQ(Texte(s->Domaine), "[1..2,5..7,9..10]");
    Tirer(6, 1);
    EXPECT_EQ(Texte(s->Domaine), "[7,9..10]");
    // A press on an inert week changes nothing and fires nothing.
    s->DefinirDomaine(Semaines({{8, 8}}));
    journal.clear();
    Cliquer(8);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Texte(s->Domaine), "[8]");
}

TEST_F(Selecteur, SeuleSemaineEtGlissementRetenu) {
    s->SetModeEdition(meUneSeuleSemaine);
    Tirer(4, 9);
    EXPECT_EQ(Texte(s->Domaine), "[9]");
    // Without drag the pointer stays in the pressed week, whatever the mouse does.
    s->SetModeEdition(meDomaineCommeListe);
    s->WithDrag = false;
    Presser(12);
    EXPECT_EQ(s->PanelSemaines()->CelluleSous(s->PanelSemaines()->LimiteDroite()), 12);
    Glisser(30);
    Lacher(30);
    EXPECT_EQ(Texte(s->Domaine), "[12]");
    // With drag the range stops at the last week.
    s->WithDrag = true;
    Presser(50);
    s->PanelSemaines()->MouseMove(ssLeft, 5000, 5);
    s->PanelSemaines()->MouseUp(TMouseButton::mbLeft, 0, 5000, 5);
    EXPECT_EQ(Texte(s->Domaine), "[50..52]");
}

TEST_F(Selecteur, MoisEnModeMois) {
    s->SetModeEdition(meMois);
    journal.clear();
    Cliquer(1);  // the week strip ignores presses in month mode
    EXPECT_TRUE(journal.empty());
    TMoisDomaine* m = s->PanelMois();
    const int x = m->Width() / 2;
    const int mois = m->MoisSous(x);
    EXPECT_GT(mois, 4);
    EXPECT_LT(mois, 9);
    m->MouseDown(TMouseButton::mbLeft, ssLeft, x, 3);
    m->MouseUp(TMouseButton::mbLeft, 0, x, 3);
    EXPECT_EQ(s->MoisSelectionnes, 1 << mois);
    EXPECT_TRUE(s->Domaine.EstVide());
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "pre", "post"}));
}

// The hover timer of a strip, fired by hand: the test waits for no clock.
vcl::TTimer* MinuterieSurvol(QWidget* bande) {
    for (auto* t : bande->findChildren<vcl::TTimer*>())
        if (t->Enabled() && t->Interval() == 400) return t;
    return nullptr;
}

TEST_F(Selecteur, FantomeDeSurvol) {
    s->CellHint = true;
    s->SurAccederInfoFantome = [](TObject*, int n) { return "Semaine " + std::to_string(n); };
    std::vector<int> survols;
    s->SurCelluleMouseMove = [&](TObject*, int n) { survols.push_back(n); };
    s->show();
    s->PanelSemaines()->MouseMove(0, X(6), 5);
    ASSERT_NE(Fantome, nullptr);
    EXPECT_FALSE(Fantome->isVisible());
    EXPECT_TRUE(FantomeDomaineEnAttente());
    vcl::TTimer* t = MinuterieSurvol(s->PanelSemaines());
    ASSERT_NE(t, nullptr);
    t->OnTimer(t);
    ASSERT_NE(Fantome, nullptr);
    EXPECT_TRUE(Fantome->isVisible());
    EXPECT_FALSE(FantomeDomaineEnAttente());
    EXPECT_EQ(Fantome->Caption(), "Semaine 6");
    // Never while an in-place entry is open: the timer fires and the ghost stays hidden.
    EditionModaleEnCours = true;
    s->PanelSemaines()->MouseMove(0, X(7), 5);
    t = MinuterieSurvol(s->PanelSemaines());
    ASSERT_NE(t, nullptr);
    t->OnTimer(t);
    ASSERT_NE(Fantome, nullptr);
    EXPECT_FALSE(Fantome->isVisible());
    EXPECT_TRUE(FantomeDomaineEnAttente());
    EditionModaleEnCours = false;
    // Leaving the cells hides and frees it.
    s->PanelSemaines()->MouseMove(0, X(7), s->PanelSemaines()->Height() + 5);
    EXPECT_EQ(Fantome, nullptr);
    EXPECT_FALSE(FantomeDomaineEnAttente());
    EXPECT_EQ(survols, (std::vector<int>{6, 7, -1}));
}

TColor Pixel(const QImage& img, QWidget* w, QWidget* racine, vcl::TRect r) {
    const QPoint p = w->mapTo(racine, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    return FromQColor(img.pixelColor(p));
}

TEST_F(Selecteur, CouleursDesPeriodesEtGrise) {
    s->SetModeEdition(mePeriode);
    s->DefinirDebutsPeriodes(Semaines({{10, 10}, {20, 20}}));
    QImage img = s->grab().toImage();
    auto* b = s->PanelSemaines();
    EXPECT_EQ(Pixel(img, b, s.get(), b->RectCellule(3)), clPurple);
    EXPECT_EQ(Pixel(img, b, s.get(), b->RectCellule(12)), clOlive);
    EXPECT_EQ(Pixel(img, b, s.get(), b->RectCellule(25)), clTeal);
    test::SauverImage(s.get(), "selecteur-semaines-periodes");
    // With every week inert, the cells are washed out.
    s->SetModeEdition(meDomaineCommeListe);
    s->SetCouleurNonSelection(clYellow);
    s->DefinirSemainesActives({});
    img = s->grab().toImage();
    EXPECT_EQ(Pixel(img, b, s.get(), b->RectCellule(3)), CouleurAttenuee(true, clYellow));
}

TEST_F(Selecteur, PeriodesAuDoubleClic) {
    s->SetModeEdition(mePeriode);
    std::vector<int> creees, supprimees;
    s->SurCreationPeriode = [&](TObject*, int w) { creees.push_back(w); };
    s->SurSuppressionPeriode = [&](TObject*, int w, bool) { supprimees.push_back(w); };
    const int cw = s->PanelSemaines()->LargeurCellule();
    // Past the middle of week 9's cell: the period starts at week 10.
    s->DoubleClicPeriodes(8 * cw + cw - 2);
    s->DoubleClicPeriodes(14 * cw + 3);
    EXPECT_EQ(Texte(s->DebutsPeriodes), "[10,15]");
    EXPECT_EQ(creees, (std::vector<int>{10, 15}));
    // A marker is removed only when asked for.
    TPeriodeDomaine* m = s->Marqueurs()[1];
    const int milieu = m->Left() + m->Width() / 2;
    s->DoubleClicPeriodes(milieu);
    EXPECT_EQ(Texte(s->DebutsPeriodes), "[10,15]");
    s->AvecSuppressionPeriodeSurDblClick = true;
    s->SurRequeteSuppressionPeriode = [](TObject*, int) { return true; };
    s->DoubleClicPeriodes(milieu);
    EXPECT_EQ(Texte(s->DebutsPeriodes), "[15]");
    EXPECT_EQ(supprimees, (std::vector<int>{10}));
}

TEST(SelecteurImage, Apparence) {
    TCustomDomaine s;
    s.SetBounds(0, 0, 720, 44);
    s.SetPremierJour("07/09/2026");
    s.SetModeEdition(meDomaineCommeListe);
    s.SetInfosMois(true);
    s.AfficherTotal = true;
    s.SetLibelle("Semaines");
    s.SetCouleurSelection(clLime);
    s.CouleurFondMois = clYellow;
    s.Options = Ocd_Rect3d | Ocd_Nombres;
    s.DefinirDomaine(Semaines({{3, 9}, {14, 16}}));
    auto actives = s.SemainesActives;
    actives.Retirer(8);
    actives.Retirer(30);
    s.DefinirSemainesActives(actives);
    s.SemainesFeriees = Semaines({{11, 11}});
    s.SemainesCroix = Semaines({{20, 20}});
    s.SemainesCroixSouples = Semaines({{21, 21}});
    s.SemainesHachurees = Semaines({{25, 26}});
    s.SemainesSignalees = Semaines({{40, 41}});
    test::SauverImage(&s, "selecteur-semaines");
    // The chosen weeks in the selection colour, an inert or unchosen week not (read beside the
    // number, which stands in the middle of the cell); the month band's fill.
    const QImage img = s.grab().toImage();
    auto* b = s.PanelSemaines();
    auto fond = [&](int semaine) {
        const TRect r = b->RectCellule(semaine);
        return FromQColor(img.pixelColor(b->mapTo(&s, QPoint(r.Left + 2, r.Top + 2))));
    };
    EXPECT_EQ(fond(5), clLime);
    EXPECT_EQ(fond(15), clLime);
    EXPECT_NE(fond(8), clLime);
    EXPECT_NE(fond(12), clLime);
    auto* m = s.PanelMois();
    const QRect zoneMois(m->mapTo(&s, QPoint(0, 0)), m->size());
    EXPECT_GT(test::CompterPixels(img, zoneMois, ToQColor(clYellow)), zoneMois.width() * zoneMois.height() / 4);
}

} // namespace
} // namespace tvl
