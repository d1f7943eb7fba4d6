// The school-life marks of the week grid, sampled on offscreen pictures, and the arithmetic of a class
// block's numbered buttons.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "Ecran.h"
#include "controls/BandeBoutons.h"
#include "controls/MarquesGrille.h"
#include "controls/Traduction.h"
#include "foundation/Couleurs.h"

namespace tvl {
namespace {

using namespace vcl;

QImage SurfaceMarques(int w, int h, QColor fond = Qt::white) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fond);
    return img;
}

QColor Q(TColor c) { return ToQColor(c); }

bool Encre(const QImage& img, int x, int y, QColor c) { return img.pixelColor(x, y) == c; }

// Cells laid side by side each hatch with their own phase; the lines must run on across every edge,
// as the absence grid shows them under a selection.
TEST(MarquesGrille, LesHachuresSeSuiventDUneCelluleALautre) {
    struct Cas {
        int largeur, hauteur;
    };
    for (Cas cas : std::vector<Cas>{{40, 24}, {36, 20}, {30, 16}, {52, 12}}) {
        SCOPED_TRACE(cas.largeur * 1000 + cas.hauteur);
        const int W = cas.largeur, H = cas.hauteur;
        QImage img = SurfaceMarques(3 * W, 3 * H);
        TCanvas c;
        c.Begin(&img);
        for (int jour = 0; jour < 3; ++jour)
            for (int place = 0; place < 3; ++place)
                HachurerCellule(c, Bounds(jour * W, place * H, W, H), 10, W, H, jour, place, kGrisMarques);
        c.End();
        const QColor gris = Q(kGrisMarques);
        int traits = 0;
        // a "/" line leaving the bottom row of a cell goes on one pixel to the left in the cell below
        for (int jour = 0; jour < 3; ++jour)
            for (int place = 0; place < 2; ++place)
                for (int x = jour * W + 1; x < (jour + 1) * W; ++x) {
                    const int y = (place + 1) * H - 1;
                    ASSERT_EQ(Encre(img, x, y, gris), Encre(img, x - 1, y + 1, gris)) << x << "," << y;
                    traits += Encre(img, x, y, gris);
                }
        // and leaving the right column of a cell, one pixel up in the cell at its right
        for (int jour = 0; jour < 2; ++jour)
            for (int y = 1; y < 3 * H; ++y) {
                const int x = (jour + 1) * W - 1;
                ASSERT_EQ(Encre(img, x, y, gris), Encre(img, x + 1, y - 1, gris)) << x << "," << y;
            }
        EXPECT_GT(traits, 0);
    }
}

TEST(MarquesGrille, PhaseDesHachures) {
    struct Cas {
        int largeur, hauteur, jour, place, attendu;
    };
    // m = 10 - (w/2) mod 10 or 10 mod (w/2); n = 10 - h mod 10 or 10 mod h; 10 for a missing size
    for (Cas cas : std::vector<Cas>{{40, 24, 0, 0, 3},
                                    {40, 24, 0, 1, 9},   // n = 6
                                    {36, 24, 1, 0, 7},   // m = 2
                                    {12, 24, 1, 2, 3},   // w/2 = 6 <= 10: m = 10 mod 6 = 4; 8 + 12 + 3
                                    {40, 4, 0, 1, 5},    // h = 4 < 10: n = 2
                                    {0, 0, 3, 5, 3}}) {  // no grid: m = n = 10
        EXPECT_EQ(DecalageHachureCellule(10, cas.largeur, cas.hauteur, cas.jour, cas.place), cas.attendu)
            << cas.largeur << "x" << cas.hauteur << " " << cas.jour << "/" << cas.place;
    }
}

TEST(MarquesGrille, AjustementDuTexteALaPartie) {
    TCanvas c;
    c.Font.SetName("Arial");
    const std::string t = "Retard";
    struct Cas {
        int taille, largeur, hauteur, points;
    };
    for (Cas cas : std::vector<Cas>{{3, 200, 40, 7}, {4, 200, 40, 9}, {6, 200, 40, 9}, {5, 200, 8, 6}}) {
        SCOPED_TRACE(cas.taille * 100 + cas.hauteur);
        TRect r = Bounds(10, 20, cas.largeur, cas.hauteur);
        // narrowed at the size the display gives, before any smaller font for the height
        c.Font.SetSize(cas.taille < 4 ? 7 : 9);
        const int attendu = c.TextWidth(t) + static_cast<int>(t.size()) + 3;
        AjusterTexteMarque(c, r, t, cas.taille);
        EXPECT_EQ(c.Font.Size(), cas.points);
        EXPECT_EQ(r.Width(), attendu);
        EXPECT_NEAR(r.Left - 10, (cas.largeur - attendu) / 2, 1);
        if (c.TextHeight(t) <= cas.hauteur) {
            EXPECT_EQ(r.Height(), c.TextHeight(t));
            EXPECT_NEAR(r.Top - 20, (cas.hauteur - c.TextHeight(t)) / 2, 1);
        } else {
            EXPECT_EQ(r.Height(), cas.hauteur);  // too tall even at 6 points: left as it was
        }
    }
    // a part narrower than the text keeps its width
    TRect etroit = Bounds(0, 0, 10, 40);
    AjusterTexteMarque(c, etroit, t, 5);
    EXPECT_EQ(etroit.Width(), 10);
}

TEST(MarquesGrille, TroncatureAvecPoint) {
    TCanvas c;
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    const std::string t = "Mathematiques";
    EXPECT_EQ(TronquerTexteLargeur(c, t, ".", c.TextWidth(t)), t);
    const std::string court = TronquerTexteLargeur(c, t, ".", c.TextWidth("Math."));
    EXPECT_EQ(court, "Math.");
    EXPECT_EQ(TronquerTexteLargeur(c, t, ".", 1), "");
}

// The strip of a lateness: one grey pixel, two black, then the place's colour with the text on it.
TEST(MarquesGrille, BandeDeRetard) {
    const TColor jaune = 0x80FFFF;
    for (bool hachurer : {false, true}) {
        SCOPED_TRACE(hachurer);
        QImage img = SurfaceMarques(90, 30);
        TCanvas c;
        c.Begin(&img);
        c.Font.SetName("Arial");
        c.Font.SetColor(clBlue);
        c.Brush.Color = clLime;
        c.Pen.Color = clTeal;
        DessinerRetardCellule(c, Bounds(0, 0, 90, 30), hachurer, jaune, nullptr, 0, 0);
        EXPECT_EQ(c.Font.Color(), clBlue);
        EXPECT_EQ(c.Brush.Color, clLime);
        EXPECT_EQ(c.Pen.Color, clTeal);
        c.End();
        img.save(essai::DossierArtefacts() + (hachurer ? "/marque-retard-hachuree.png" : "/marque-retard.png"));
        EXPECT_TRUE(Encre(img, 0, 15, Q(kCouleurSansCouleur)));
        EXPECT_TRUE(Encre(img, 1, 15, Qt::black));
        EXPECT_TRUE(Encre(img, 2, 15, Qt::black));
        EXPECT_TRUE(Encre(img, 3, 4, Q(jaune)));
        EXPECT_TRUE(Encre(img, 88, 28, Qt::black));
        const QRect dedans(3, 3, 84, 24);
        int sombres = 0;  // the text, dark on a light colour
        for (int y = dedans.top(); y <= dedans.bottom(); ++y)
            for (int x = dedans.left(); x <= dedans.right(); ++x) sombres += img.pixelColor(x, y).lightness() < 80;
        EXPECT_GT(sombres, 10);
        EXPECT_EQ(test::CompterPixels(img, dedans, Q(kGrisMarques)) > 0, hachurer);
    }
}

TEST(MarquesGrille, CrochetsDExclusionEtDInfirmerie) {
    struct Cas {
        int hauteur;
        bool crochet;
    };
    const QColor exclusion = Q(kCouleurTraitExclusion), infirmerie = Q(kCouleurTraitInfirmerie);
    for (Cas cas : std::vector<Cas>{{27, false}, {28, true}, {48, true}}) {
        SCOPED_TRACE(cas.hauteur);
        QImage img = SurfaceMarques(60, cas.hauteur);
        TCanvas c;
        c.Begin(&img);
        DessinerExclusionCellule(c, Bounds(0, 0, 60, cas.hauteur));
        c.End();
        // the icon at the top left, the bracket under it
        EXPECT_GT(test::CompterPixels(img, QRect(0, 0, 13, 13), exclusion), 20);
        EXPECT_EQ(test::CompterPixels(img, QRect(0, 13, 15, cas.hauteur - 13), exclusion) > 0, cas.crochet);
        EXPECT_EQ(test::CompterPixels(img, QRect(20, 0, 40, cas.hauteur), exclusion), 0);
    }
    for (Cas cas : std::vector<Cas>{{30, false}, {31, true}}) {
        SCOPED_TRACE(cas.hauteur);
        QImage img = SurfaceMarques(60, cas.hauteur);
        TCanvas c;
        c.Begin(&img);
        DessinerPassageInfirmerie(c, Bounds(0, 0, 60, cas.hauteur));
        c.End();
        EXPECT_GT(test::CompterPixels(img, QRect(45, 0, 11, 12), infirmerie), 10);
        EXPECT_EQ(test::CompterPixels(img, QRect(40, 13, 20, cas.hauteur - 13), infirmerie) > 0, cas.crochet);
        EXPECT_EQ(test::CompterPixels(img, QRect(0, 0, 40, cas.hauteur), infirmerie), 0);
    }
}

TEST(MarquesGrille, MarqueDeDemiJourneeSelonSonCode) {
    struct Cas {
        uint8_t code;
        bool trait, haut, bas;
    };
    for (Cas cas : std::vector<Cas>{{0, false, false, false},
                                    {1, true, true, false},
                                    {2, true, false, false},
                                    {3, true, false, true},
                                    {4, true, true, true},
                                    {5, false, false, false}}) {
        SCOPED_TRACE(cas.code);
        QImage img = SurfaceMarques(60, 80);
        TCanvas c;
        c.Begin(&img);
        DessinerAppelDemiJournee(c, Bounds(0, 0, 60, 80), cas.code);
        c.End();
        const QColor rouge(Qt::red);
        EXPECT_EQ(Encre(img, 29, 40, rouge) && Encre(img, 30, 40, rouge), cas.trait);
        EXPECT_FALSE(Encre(img, 27, 40, rouge));
        EXPECT_EQ(Encre(img, 20, 2, rouge), cas.haut);  // inside the triangle, off the line
        EXPECT_EQ(Encre(img, 20, 77, rouge), cas.bas);
        EXPECT_FALSE(Encre(img, 20, 20, rouge));
    }
    const uint8_t codes[3] = {0, 3, 1};
    EXPECT_EQ(CodeSanctionJour(codes), 3);
}

TEST(MarquesGrille, CouleurDuTexteDeDispense) {
    EXPECT_EQ(CouleurTexteDispense(kCouleurSansCouleur), clWhite);
    EXPECT_EQ(CouleurTexteDispense(kGrisMarques), clWhite);
    const TColor sombre = 0x400000, clair = 0xE0F0FF;
    EXPECT_EQ(CouleurTexteDispense(sombre), EclaircirCouleur(sombre, 100));
    EXPECT_EQ(CouleurTexteDispense(clair), AssombrirCouleur(clair, 90));
}

// ---- The numbered buttons of a class block ------------------------------------------------------

TEST(BandeBoutons, TailleDuBouton) {
    struct Cas {
        int orientation, largeur, hauteur, longueur, attendu;
    };
    for (Cas cas : std::vector<Cas>{{2, 120, 40, 2, 18},   // 15 % of 120, 25 % of 80 = 20
                                    {2, 120, 20, 2, 10},   // 25 % of 40
                                    {2, 30, 20, 2, 8},     // 4.5 -> 5, never below 8
                                    {2, 110, 40, 4, 17},   // 16.5 rounds up
                                    {1, 40, 120, 2, 18},   // orientation 1: 25 % of 80, 15 % of 120
                                    {1, 20, 120, 2, 10}}) {
        EXPECT_EQ(TailleBoutonBloc(cas.orientation, cas.largeur, cas.hauteur, cas.longueur), cas.attendu)
            << cas.orientation << " " << cas.largeur << "x" << cas.hauteur << " " << cas.longueur;
    }
}

// A strip of side 10 along a 60-pixel shape: pitch 11, five buttons.
TDispositionBoutons Bande(int cours) {
    TDispositionBoutons b;
    b.ChangerZone(Rect(1, 1, 11, 59));
    b.ChangerNombre(cours);
    return b;
}

TEST(BandeBoutons, BoutonsQuiTiennentEtFleches) {
    TDispositionBoutons b = Bande(2);
    EXPECT_EQ(b.Pas, 11);
    EXPECT_EQ(b.BoutonsVisibles, 5);
    EXPECT_FALSE(b.Defilement);
    EXPECT_EQ(b.NombreBoutonsDessines(), 2);
    EXPECT_EQ(b.NumeroBouton(2), 2);
    EXPECT_EQ(b.RectangleBouton(2), Rect(1, 12, 11, 23));
    EXPECT_FALSE(b.EstFleche(1));

    TDispositionBoutons d = Bande(9);
    EXPECT_TRUE(d.Defilement);
    EXPECT_EQ(d.NombreBoutonsDessines(), 5);
    EXPECT_TRUE(d.EstFleche(1));
    EXPECT_TRUE(d.EstFleche(5));
    EXPECT_FALSE(d.EstFleche(3));
    // arrows at both ends: the three buttons between show courses 1 to 3
    EXPECT_EQ(d.NumeroBouton(2), 1);
    EXPECT_EQ(d.NumeroBouton(4), 3);

    // a pitch of 0 holds every button
    TDispositionBoutons z;
    z.ChangerNombre(40);
    EXPECT_FALSE(z.Defilement);
}

TEST(BandeBoutons, LeDefilementSArreteALaPremiereEtALaDernierePage) {
    TDispositionBoutons b = Bande(9);
    uint32_t p = 0;
    const TPoint haut{5, 3}, bas{5, 50};
    // back from the first page: nothing moves
    EXPECT_EQ(b.Cliquer(haut, false, p), TEffetClicBande::Defilement);
    EXPECT_EQ(b.PremierNumero, 1);
    std::vector<int> premiers;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b.Cliquer(bas, false, p), TEffetClicBande::Defilement);
        premiers.push_back(b.PremierNumero);
    }
    // the last page shows courses 7 to 9 and stays there
    EXPECT_EQ(premiers, (std::vector<int>{2, 3, 4, 5, 6, 7, 7, 7, 7, 7}));
    EXPECT_EQ(b.NumeroBouton(4), 9);
    for (int i = 0; i < 10; ++i) b.Cliquer(haut, false, p);
    EXPECT_EQ(b.PremierNumero, 1);
    // fewer courses after a scroll bring the first number back so the last page stays full
    b.PremierNumero = 7;
    b.ChangerNombre(6);
    EXPECT_EQ(b.PremierNumero, 4);
    EXPECT_EQ(b.NumeroBouton(4), 6);
    // and when all fit again, from 1
    b.ChangerNombre(4);
    EXPECT_EQ(b.PremierNumero, 1);
}

TEST(BandeBoutons, ChoixParLesBoutons) {
    TDispositionBoutons b = Bande(4);
    uint32_t p = 0;
    EXPECT_EQ(b.Cliquer({5, 60}, false, p), TEffetClicBande::Aucun);  // past the drawn buttons
    EXPECT_EQ(b.Affiches, (std::vector<uint32_t>{1}));
    EXPECT_EQ(b.Cliquer({5, 25}, false, p), TEffetClicBande::Choix);  // button 3
    EXPECT_EQ(p, 3u);
    EXPECT_EQ(b.Choisis, (std::vector<uint32_t>{3}));
    EXPECT_EQ(b.Affiches, (std::vector<uint32_t>{3}));
    b.Cliquer({5, 13}, true, p);  // Ctrl adds 2
    EXPECT_EQ(b.Choisis, (std::vector<uint32_t>{2, 3}));
    b.Cliquer({5, 25}, true, p);  // and takes 3 back out
    EXPECT_EQ(b.Choisis, (std::vector<uint32_t>{2}));
    b.Cliquer({5, 13}, true, p);  // none chosen: the first course is shown
    EXPECT_TRUE(b.Choisis.empty());
    EXPECT_EQ(b.Affiches, (std::vector<uint32_t>{1}));
    b.Cliquer({5, 36}, true, p);
    b.Cliquer({5, 2}, false, p);  // a plain press keeps only its own
    EXPECT_EQ(b.Choisis, (std::vector<uint32_t>{1}));

    // scrolled, a button's position counts from the first shown number
    TDispositionBoutons d = Bande(9);
    d.Cliquer({5, 50}, false, p);
    d.Cliquer({5, 50}, false, p);
    d.Cliquer({5, 13}, false, p);  // button 2
    EXPECT_EQ(p, 3u);
}

} // namespace
} // namespace tvl
