// The block chart and the radar chart: the blocks' width and bounds, their count asked at a column's
// creation, the double click on a block; the radar's radius and graduations, the polygons that skip
// an axis without the pupil's mark, the axis under a point; each pictured.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "Ecran.h"
#include "controls/VclGrapheBloc.h"
#include "controls/VclGrapheSecteur.h"

namespace tvl {
namespace {

using namespace vcl;

constexpr uint16_t NB(int entier, int centiemes = 0) { return uint16_t(entier << 8 | centiemes); }

TEST(GrapheBloc, LargeurDesBlocs) {
    struct Cas {
        int Largeur, Marge, Blocs, Attendue;
    };
    const Cas cas[] = {
        {500, 20, 12, 40},   // c = 40, c - 8 = 32 held at the lower limit
        {500, 20, 0, 0},
        {520, 20, 10, 42},
        {1000, 20, 10, 60},  // c - 8 = 90 held at the upper limit
        {100, 20, 20, 40},
    };
    for (const Cas& c : cas) EXPECT_EQ(LargeurBlocGraphe(c.Largeur, c.Marge, c.Blocs), c.Attendue) << c.Largeur << " " << c.Blocs;
}

TEST(GrapheBloc, BornesParValeur) {
    struct Cas {
        const char* Nom;
        double Valeur;
        bool Place;
        TRect Bornes;
    };
    // column at 100, rank 1, blocks 40 wide, middle line 190, lines 19 high: x = 100 + 44 + 4
    const Cas cas[] = {
        {"zero: 8 pixels about the middle", 0.0, true, Rect(148, 187, 188, 195)},
        {"0.1 line: 6 pixels at least", 0.1, true, Rect(148, 184, 188, 189)},
        {"-0.1 line", -0.1, true, Rect(148, 190, 188, 196)},
        {"2 lines above", 2.0, true, Rect(148, 152, 188, 189)},
        {"-2.5 below", -2.5, true, Rect(148, 190, 188, 237)},
        {"65523: no value", 65523.0, false, {}},
        {"65531: no value", 65531.0, false, {}},
    };
    for (const Cas& c : cas) {
        TRect b{};
        EXPECT_EQ(BornesBlocGraphe(100, 1, 40, 190, 19, c.Valeur, b), c.Place) << c.Nom;
        if (!c.Place) continue;
        EXPECT_EQ(b.Left, c.Bornes.Left) << c.Nom;
        EXPECT_EQ(b.Top, c.Bornes.Top) << c.Nom;
        EXPECT_EQ(b.Right, c.Bornes.Right) << c.Nom;
        EXPECT_EQ(b.Bottom, c.Bornes.Bottom) << c.Nom;
    }
}

struct Blocs : ::testing::Test {
    std::unique_ptr<TVyxGrapheBloc> g = std::make_unique<TVyxGrapheBloc>();
    std::map<std::pair<int, int>, double> valeurs{{{0, 0}, 3.5}, {{0, 1}, -2.0}, {{0, 2}, 0.0}, {{1, 0}, 65531.0}, {{1, 1}, 1.25}};
    std::vector<uint32_t> nombres{3, 2};
    std::vector<std::pair<int, int>> doubleClics;

    void SetUp() override {
        g->resize(600, 300);
        g->SetMargeGauche(20);
        g->SetMargeBasse(30);
        g->SetNombreLignes(12);
        g->SetLignesVisibles(12);
        g->SurNombreBlocColonne = [this](TObject*, int c) { return nombres[size_t(c)]; };
        g->SurValeurBloc = [this](TObject*, int c, int r) { return valeurs[{c, r}]; };
        g->SurCouleurBloc = [](TObject*, int c, int) { return c == 0 ? TColor(0x00FFFF) : TColor(0xFF66FF); };
        g->SurLibelleBloc = [](TObject*, int c, int r) { return "ELEVE " + std::to_string(c) + "." + std::to_string(r); };
        g->SurTitreColSup = [](TObject*, int c, int) { return c == 0 ? std::string("FRANCAIS") : std::string("MATHS"); };
        g->SurTitreLigne = [](TObject*, int l) { return l == 6 ? std::string("0") : l < 6 ? "+" + std::to_string(6 - l) : "-" + std::to_string(l - 6); };
        g->SurAccederTexteCentre = [](TObject*, int c, int r) { return c == 1 && r == 1 ? std::string("11.25") : std::string(); };
        g->OnDblClickObjet = [this](TObject*, int c, int r) { doubleClics.push_back({c, r}); };
        g->SetNombreColonnes(2);
    }
};

TEST_F(Blocs, BlocsPlacesParColonneEtRang) {
    ASSERT_EQ(g->TotalBlocs(), 5);
    const int d = g->LargeurBloc();
    EXPECT_EQ(d, LargeurBlocGraphe(600, 20, 5));
    EXPECT_EQ(g->LargeurColonne(0), 3 * (d + 4) + 4);
    EXPECT_EQ(g->LargeurColonne(1), 2 * (d + 4) + 4);
    const int H = g->HauteurLigne(), M = H * 12 / 2;
    for (auto [cle, v] : valeurs) {
        TRect attendu{};
        TObjetBloc* b = g->Bloc(cle.first, cle.second);
        ASSERT_NE(b, nullptr);
        if (!BornesBlocGraphe(g->PositionColonne(cle.first), cle.second, d, M, H, v, attendu)) continue;
        EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()),
                  QRect(attendu.Left, attendu.Top, attendu.Right - attendu.Left, attendu.Bottom - attendu.Top))
            << cle.first << "." << cle.second;
    }
    EXPECT_EQ(g->Bloc(1, 0)->Width(), 0) << "a pupil without value: never placed, nothing shows";
    // a value gone leaves the block where it was
    TObjetBloc* b = g->Bloc(0, 0);
    const QRect avant(b->Left(), b->Top(), b->Width(), b->Height());
    valeurs[{0, 0}] = 65523.0;
    g->Disposer();
    EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), avant);
}

TEST_F(Blocs, NombreDeBlocsDemandeALaCreationDeLaColonne) {
    nombres = {1, 4};
    g->Disposer();
    EXPECT_EQ(g->NombreBlocs(0), 3);
    EXPECT_EQ(g->NombreBlocs(1), 2);
    g->SetNombreColonnes(0);
    EXPECT_EQ(g->TotalBlocs(), 0);
    g->SetNombreColonnes(2);
    EXPECT_EQ(g->NombreBlocs(0), 1);
    EXPECT_EQ(g->NombreBlocs(1), 4);
}

TEST_F(Blocs, DoubleClicSurUnBlocEtApparence) {
    g->show();
    QTest::mouseDClick(g->Bloc(1, 1), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(doubleClics, (std::vector<std::pair<int, int>>{{1, 1}}));
    test::SauverImage(g.get(), "graphe-blocs");
    const QImage img = g->ZoneGraphique()->grab().toImage();
    // the left edge of a block is its colour, the middle white
    TObjetBloc* b = g->Bloc(0, 0);
    EXPECT_EQ(FromQColor(img.pixelColor(b->Left(), b->Top() + b->Height() / 2)), TColor(0x00FFFF));
    EXPECT_EQ(img.pixelColor(b->Left() + b->Width() / 2, b->Top() + b->Height() / 2), QColor(Qt::white));
    // the centre text in red
    EXPECT_GT(test::CompterPixels(img, img.rect(), QColor(Qt::red)), 0);
}

TEST(GrapheSecteur, RayonEtGraduations) {
    struct Cas {
        int Largeur, Hauteur, Rayon, Pas;
    };
    const Cas cas[] = {
        {400, 300, 120, 6},   // min(150, 135) = 135, down to a multiple of 20
        {200, 89, 20, 1},     // min(50, 29)
        {600, 600, 240, 12},  // min(250, 285)
        {90, 300, 0, 0},      // no room for a disc
    };
    for (const Cas& c : cas) {
        const GeometrieSecteur g = CalculerGeometrieSecteur(c.Largeur, c.Hauteur);
        EXPECT_EQ(g.Rayon, c.Rayon) << c.Largeur << "x" << c.Hauteur;
        EXPECT_EQ(g.Pas, c.Pas) << c.Largeur << "x" << c.Hauteur;
    }
    // axis ends and marks: 10.00 on the top axis halfway up, 20.00 at the end
    const TPoint o{200, 150};
    EXPECT_EQ(ExtremiteAxeSecteur(o, 120, 0, 5).Y, 30);
    TPoint p;
    ASSERT_TRUE(PointNoteSecteur(o, 120, 0, 5, NB(10), p));
    EXPECT_EQ(p.X, 200);
    EXPECT_EQ(p.Y, 90);
    ASSERT_TRUE(PointNoteSecteur(o, 120, 1, 4, NB(20), p));
    EXPECT_EQ(p.X, 320);
    EXPECT_EQ(p.Y, 150);
    ASSERT_TRUE(PointNoteSecteur(o, 120, 2, 4, NB(5, 50), p));
    EXPECT_EQ(p.Y, 150 + 33);
    EXPECT_FALSE(PointNoteSecteur(o, 120, 0, 5, 0xFFF3, p));
}

struct Radar : ::testing::Test {
    std::unique_ptr<TVyxGrapheSecteur> g = std::make_unique<TVyxGrapheSecteur>();
    std::vector<uint16_t> eleve{NB(12), NB(15, 50), 0xFFFE, NB(8), NB(17)};
    std::vector<uint16_t> classe{NB(11), NB(12), NB(13), 0xFFF5, NB(14)};

    void SetUp() override {
        g->resize(500, 420);
        g->SetHauteurLigne(400);
        g->SurLibelleAxe = [](TObject*, int, int, int i) { return "MATIERE " + std::to_string(i); };
        g->SurCouleurAxe = [](TObject*, int, int, int i) { return i == 1 ? TColor(0x00FF00) : TColor(0x800000); };
        g->SurCouleurFontAxe = [](TObject*, int, int, int i) { return i == 3 ? TColor(0xFF0000) : TColor(0); };
        g->SurValeurEleve = [this](TObject*, int, int, int i) { return eleve[size_t(i)]; };
        g->SurValeurClasse = [this](TObject*, int, int, int i) { return classe[size_t(i)]; };
        g->SurValeurMoyGeneEleve = [](TObject*) { return NB(13); };
        g->SurValeurMoyGeneClasse = [](TObject*) { return NB(12, 50); };
        g->AfficherMoyenneGeneraleClasse = g->AfficherMoyenneGeneraleEleve = true;
        g->SetNombreSecteurs(5);
        g->Disposer();
    }
};

TEST_F(Radar, UnAxeSansNoteSauteParLesPolygones) {
    std::vector<TPoint> pe, pc;
    std::vector<int> axes;
    g->PointsPolygones(0, 0, pe, pc, axes);
    EXPECT_EQ(axes, (std::vector<int>{0, 1, 3, 4})) << "axis 2 has no pupil mark";
    EXPECT_EQ(pe.size(), 4u);
    EXPECT_EQ(pc.size(), 3u) << "the class has no mark on axis 3, and axis 2 has no pupil point";
    const TPoint o = g->CentreSecteur(0, 0);
    const int R = CalculerGeometrieSecteur(g->LargeurColonne(0), g->HauteurLigne()).Rayon;
    TPoint attendu;
    ASSERT_TRUE(PointNoteSecteur(o, R, 3, 5, NB(8), attendu));
    EXPECT_EQ(pe[2].X, attendu.X);
    EXPECT_EQ(pe[2].Y, attendu.Y);
    g->show();
    test::SauverImage(g.get(), "graphe-radar-axe-manquant");
    const QImage img = g->ZoneGraphique()->grab().toImage();
    EXPECT_GT(test::CompterPixels(img, img.rect(), QColor(Qt::red)), 0) << "the class polygon and its general average";
}

TEST_F(Radar, UnSeulAxeSansPolygone) {
    g->SetNombreSecteurs(1);
    std::vector<TPoint> pe, pc;
    std::vector<int> axes;
    g->PointsPolygones(0, 0, pe, pc, axes);
    EXPECT_EQ(pe.size(), 1u);
    g->AfficherMoyenneGeneraleClasse = g->AfficherMoyenneGeneraleEleve = false;
    g->show();
    test::SauverImage(g.get(), "graphe-radar-un-axe");
    const QImage img = g->ZoneGraphique()->grab().toImage();
    EXPECT_EQ(test::CompterPixels(img, img.rect(), QColor(Qt::red)), 0) << "no class polygon";
}

TEST_F(Radar, SecteurSousLePoint) {
    g->SetNombreSecteurs(4);
    const TPoint o{g->LargeurColonne(0) / 2, g->HauteurLigne() / 2};
    struct Cas {
        int Dx, Dy, Secteur;
    };
    // axes up, right, down, left: sector i runs clockwise from axis i
    const Cas cas[] = {{30, -60, 0}, {60, -5, 0}, {60, 30, 1}, {10, 80, 1}, {-30, 60, 2}, {-60, 5, 2}, {-50, -40, 3}, {-5, -90, 3}};
    for (const Cas& c : cas) EXPECT_EQ(g->SecteurSousPoint({o.X + c.Dx, o.Y + c.Dy}), c.Secteur) << c.Dx << "," << c.Dy;
    g->SetNombreSecteurs(1);
    EXPECT_EQ(g->SecteurSousPoint({o.X + 10, o.Y}), 0);
}

} // namespace
} // namespace tvl
