// The chart base: its scale setters, the layout of columns, titles and scroll bars, and the grid it paints.
#include <gtest/gtest.h>

#include <QTest>

#include "Ecran.h"
#include "controls/VclGraphe.h"

namespace tvl {
namespace {

using namespace vcl;

struct GrapheGrille : ::testing::Test {
    std::unique_ptr<TVyxControlGrille> g = std::make_unique<TVyxControlGrille>();
};

TEST_F(GrapheGrille, Construction) {
    EXPECT_EQ(g->Width(), 200);
    EXPECT_EQ(g->NombreColonnes(), 20);
    for (int i : {0, 1, 19}) EXPECT_EQ(g->PositionColonne(i), 50 * i);
    EXPECT_EQ(g->PositionColonne(20), 0);
    EXPECT_EQ(g->LargeurColonne(20), 0);
    // 20 columns of 50 do not fit in 180 pixels: the bar scrolls away all but the last three.
    EXPECT_TRUE(g->BarreHorizontale()->Visible());
    EXPECT_EQ(g->BarreHorizontale()->maximum(), 17);
    EXPECT_FALSE(g->BarreVerticale()->Visible());
    EXPECT_EQ(g->HauteurLigne(), 15);
    EXPECT_EQ(g->ZoneGraphique()->Width(), 20 * 50 + 1);
    EXPECT_EQ(g->ZoneGraphique()->Height(), 15 * 20 + 1);
    EXPECT_EQ(g->PanelClient()->BoundsRect(), Rect(20, 0, 200, 200 - 30 - 13));
}

TEST_F(GrapheGrille, GrapheVide) {
    g->SurMessageGrapheVide = [](TObject*) { return std::string("Aucune note"); };
    g->SurTitreLigne = [](TObject*, int i) { return std::to_string(20 - i); };
    g->SetNombreColonnes(0);
    EXPECT_EQ(g->PanelClient()->Caption(), "Aucune note");
    EXPECT_EQ(g->ZoneGraphique()->Width(), 0);
    EXPECT_FALSE(g->BarreHorizontale()->Visible());
    EXPECT_EQ(g->TitreLigne(0)->Caption(), "");
    g->SetNombreColonnes(2);
    EXPECT_EQ(g->PanelClient()->Caption(), "");
    EXPECT_EQ(g->TitreLigne(0)->Caption(), "20");
    EXPECT_EQ(g->TitreLigne(20)->Caption(), "0");
}

TEST_F(GrapheGrille, HauteurDeLigneBornee) {
    g->SetBounds(0, 0, 400, 330);  // client 300 high without the bar
    g->SetNombreColonnes(3);
    ASSERT_EQ(g->PanelClient()->Height(), 300);
    EXPECT_EQ(g->HauteurLigne(), 15);
    for (int refusee : {4, 301}) {
        g->SetHauteurLigne(refusee);
        EXPECT_EQ(g->HauteurLigne(), 15) << refusee;
        EXPECT_EQ(g->LignesVisibles(), 20) << refusee;
    }
    // A taller line shows fewer lines: the vertical bar scrolls the rest.
    g->SetHauteurLigne(30);
    EXPECT_EQ(g->HauteurLigne(), 30);
    EXPECT_EQ(g->LignesVisibles(), 10);
    EXPECT_EQ(g->MaxLignesVisibles(), 20);
    EXPECT_TRUE(g->BarreVerticale()->Visible());
    EXPECT_EQ(g->BarreVerticale()->maximum(), 10);
    g->DefinirPremiereLigneVisible(4);
    EXPECT_EQ(g->ZoneGraphique()->Top(), -120);
    EXPECT_EQ(g->PanelTitresLignes()->Top(), -120);
}

TEST_F(GrapheGrille, ReglagesDesLignes) {
    g->SetBounds(0, 0, 400, 330);
    g->SetNombreColonnes(3);
    struct Cas {
        const char* nom;
        std::function<void(TVyxControlGrille&)> regler;
        int hauteur, visibles, maxVisibles, minHauteur;
    };
    const Cas cas[] = {
        // Fewer lines than shown: they share the client's height.
        {"NombreLignes 10", [](auto& c) { c.SetNombreLignes(10); }, 30, 20, 20, 15},
        {"LignesVisibles 25", [](auto& c) { c.SetLignesVisibles(25); }, 15, 25, 25, 12},
        {"MaxLignesVisibles 12", [](auto& c) { c.SetMaxLignesVisibles(12); }, 25, 12, 12, 15},
        {"MinHauteurLigne 20", [](auto& c) { c.SetMinHauteurLigne(20); }, 20, 15, 15, 20},
        {"NombreLignes 0 refusé", [](auto& c) { c.SetNombreLignes(0); }, 15, 20, 20, 15},
    };
    for (const Cas& c : cas) {
        auto graphe = std::make_unique<TVyxControlGrille>();
        graphe->SetBounds(0, 0, 400, 330);
        graphe->SetNombreColonnes(3);
        c.regler(*graphe);
        EXPECT_EQ(graphe->HauteurLigne(), c.hauteur) << c.nom;
        EXPECT_EQ(graphe->LignesVisibles(), c.visibles) << c.nom;
        EXPECT_EQ(graphe->MaxLignesVisibles(), c.maxVisibles) << c.nom;
        EXPECT_EQ(graphe->MinHauteurLigne(), c.minHauteur) << c.nom;
    }
    g->SetNombreLignes(10);
    EXPECT_EQ(g->ZoneGraphique()->Height(), 301);
    EXPECT_EQ(g->TitreLigne(10)->Top(), 10 * 30 - 15);
}

TEST_F(GrapheGrille, LargeursDeColonne) {
    g->SetLargeurColonneDefaut(4);
    EXPECT_EQ(g->LargeurColonneDefaut(), 50);
    g->SetLargeurColonneDefaut(500);  // wider than the client
    EXPECT_EQ(g->LargeurColonneDefaut(), 50);
    g->SetMinLargeurColonne(60);
    EXPECT_EQ(g->LargeurColonneDefaut(), 60);
    EXPECT_EQ(g->PositionColonne(3), 180);
    g->SetNombreColonnes(2);
    EXPECT_FALSE(g->BarreHorizontale()->Visible());
    EXPECT_EQ(g->PanelTitresColonnes()->Width(), 2 * 60 + 2);
}

class GrilleLargeurs : public TVyxControlGrille {
public:
    std::vector<int> largeurs{40, 30, 30, 50};
    std::vector<int> couvrante{0, 0, 2, 3};
    GrilleLargeurs() {
        SurLargeurColonne = [this](TObject*, int c) { return largeurs[size_t(c)]; };
        SurColonneLibelleInf = [this](TObject*, int c) { return couvrante[size_t(c)]; };
        SetNombreColonnes(4);
        SetBounds(0, 0, 400, 200);
    }
};

TEST(GrapheTitres, TitreInferieurCouvrant) {
    GrilleLargeurs g;
    EXPECT_EQ(g.PositionColonne(2), 70);
    // Column 1's lower title is column 0's, which spans both.
    EXPECT_EQ(g.Colonne(1)->LibelleInf->Width(), 0);
    EXPECT_EQ(g.Colonne(0)->LibelleInf->Width(), 40 - 1 + 30);
    EXPECT_EQ(g.Colonne(2)->LibelleInf->Width(), 29);
    EXPECT_EQ(g.Colonne(2)->LibelleInf->BoundsRect(), Bounds(71, 14, 29, 15));
    EXPECT_EQ(g.Colonne(3)->LibellesSup.at(0)->BoundsRect(), Bounds(100, 0, 49, 14));
    // Without a second row: upper titles take the whole margin, lower ones are hidden.
    g.SetDblLabelColonne(false);
    EXPECT_FALSE(g.Colonne(0)->LibelleInf->Visible());
    EXPECT_EQ(g.Colonne(3)->LibellesSup.at(0)->Height(), 29);
}

TEST(GrapheTitres, CouleursEtTextes) {
    TVyxControlGrille g;
    g.SetBounds(0, 0, 400, 200);
    g.SurTitreColSup = [](TObject*, int c, int) { return "Sup" + std::to_string(c); };
    g.SurTitreColInf = [](TObject*, int c, int) { return "Inf" + std::to_string(c); };
    g.SurCouleurTitreInf = [](TObject*, int c, int) { return c == 0 ? clNavy : clWhite; };
    g.SetNombreColonnes(2);
    EXPECT_EQ(g.Colonne(1)->LibellesSup[0]->Caption(), "Sup1");
    EXPECT_EQ(g.Colonne(0)->LibelleInf->Caption(), "Inf0");
    // A readable text colour for each background.
    EXPECT_EQ(g.Colonne(0)->LibelleInf->Font().Color(), clYellow);
    EXPECT_EQ(g.Colonne(1)->LibelleInf->Font().Color(), clBlack);
}

TEST(GrapheDefilement, DerniereColonneAlignee) {
    TVyxControlGrille g;
    g.SetBounds(0, 0, 220, 200);  // 200 available: 4 columns of 50 (+1) do not fit
    g.SetNombreColonnes(6);
    ASSERT_TRUE(g.BarreHorizontale()->Visible());
    EXPECT_EQ(g.BarreHorizontale()->maximum(), 3);
    g.BarreHorizontale()->SetPosition(1);
    EXPECT_EQ(g.ZoneGraphique()->Left(), -50);
    EXPECT_EQ(g.PanelTitresColonnes()->Left(), 20 - 50);
    // At the end the last column sits on the right edge.
    g.BarreHorizontale()->SetPosition(3);
    EXPECT_EQ(g.ZoneGraphique()->Left(), -(301 + 20 - 220));
    EXPECT_EQ(g.PremiereColonneVisible(), 2);
}

TEST(GrapheDessin, LigneDOrigineEtColonnes) {
    TVyxControlGrille g;
    g.SetBounds(0, 0, 300, 360);
    g.SetNombreColonnes(4);
    g.FondDegrade = false;
    g.SurCouleurOrigine = [](TObject*) { return clRed; };
    g.SurCouleurColonne = [](TObject*, int c) { return c == 1 ? clBlue : clWhite; };
    const int HL = g.HauteurLigne();
    ASSERT_EQ(HL, 16);
    QImage img(g.ZoneGraphique()->Width(), g.ZoneGraphique()->Height(), QImage::Format_RGB32);
    {
        TCanvas c;
        c.Begin(&img);
        g.DessinerZoneGraphique(c);
    }
    auto couleur = [&](int x, int y) { return FromQColor(img.pixelColor(x, y)); };
    const int x = 25;
    EXPECT_EQ(couleur(x, 10 * HL), clRed);
    EXPECT_EQ(couleur(x, 10 * HL + 1), clRed);
    EXPECT_EQ(couleur(x, 9 * HL), clWhite);
    EXPECT_EQ(couleur(x, 9 * HL + 1), clSilver);
    EXPECT_EQ(couleur(50, 5), clBlue);
    EXPECT_EQ(couleur(200, 5), clWhite);  // the right edge of the last column
    EXPECT_EQ(couleur(0, 20 * HL), clWhite);
}

TEST(GrapheDessin, DoubleClicSurLaZone) {
    TVyxControlGrille g;
    int clics = 0;
    g.OnDblClick = [&](TObject* s) { clics += s == &g; };
    g.show();
    QTest::mouseDClick(g.ZoneGraphique(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clics, 1);
}

TEST(GrapheImage, Apparence) {
    TVyxControlGrille g;
    g.SetBounds(0, 0, 420, 400);
    g.SurTitreLigne = [](TObject*, int i) { return std::to_string(20 - i); };
    g.SurTitreColSup = [](TObject*, int c, int) { return c % 2 ? "2nde B" : "2nde A"; };
    g.SurTitreColInf = [](TObject*, int c, int) { return c < 2 ? "FRANCAIS" : "MATHS"; };
    g.SurCouleurTitreInf = [](TObject*, int c, int) { return c < 2 ? TColor(0x804000) : TColor(0x80FFFF); };
    g.SurCouleurOrigine = [](TObject*) { return clRed; };
    g.SetLargeurColonneDefaut(90);
    g.SetNombreColonnes(5);
    g.show();
    test::SauverImage(&g, "graphe-grille");
    // The lower titles in their two colours, the first two columns in one, the others in the other,
    // and the origin mark in red.
    const QImage img = g.grab().toImage();
    const int fonce = test::CompterPixels(img, img.rect(), ToQColor(0x804000));
    const int clair = test::CompterPixels(img, img.rect(), ToQColor(0x80FFFF));
    EXPECT_GT(fonce, 0);
    EXPECT_GT(clair, 0);
    EXPECT_GT(test::CompterPixels(img, img.rect(), QColor(255, 0, 0)), 0);
    QRect zoneFonce, zoneClair;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == ToQColor(0x804000)) zoneFonce |= QRect(x, y, 1, 1);
            else if (c == ToQColor(0x80FFFF)) zoneClair |= QRect(x, y, 1, 1);
        }
    EXPECT_LT(zoneFonce.right(), zoneClair.left());
}

} // namespace
} // namespace tvl
