// Drawing helpers, the drag ghost, the column lists and the shared cursors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "Ecran.h"
#include "controls/Fantome.h"
#include "controls/ListesChainees.h"
#include "controls/Ressources.h"
#include "controls/VclDessin.h"

namespace tvl {
namespace {

using namespace vcl;

TEST(Dessin, TexteFormate) {
    TCanvas c;
    c.Font.SetName("Arial");
    c.Font.SetHeight(-12);
    const std::string t = "Colonne";
    const int w = c.TextWidth(t);
    TRect juste = Rect(0, 0, w + 3, 16);
    EXPECT_EQ(PreparerTexteFormate(c, juste, t, DT_CENTER), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(juste, Rect(0, 0, w + 3, 16));
    TRect etroit = Rect(0, 0, w + 2, 16);
    EXPECT_EQ(PreparerTexteFormate(c, etroit, t, DT_CENTER), DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(etroit, Rect(3, 0, w - 1, 16));
    TRect r = Rect(0, 0, 10, 10);
    EXPECT_EQ(PreparerTexteFormate(c, r, t, DT_WORDBREAK), DT_WORDBREAK | DT_NOPREFIX);
}

QImage SurfaceDessin(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TEST(Dessin, TexteVideEtEsperluette) {
    QImage img = SurfaceDessin(60, 20);
    TCanvas c;
    c.Begin(&img);
    c.Brush.Color = clYellow;
    DessinerTexteCentreMultiligne(c, Rect(0, 0, 60, 20), "", true);
    c.End();
    for (int x = 0; x < 60; x += 7) ASSERT_EQ(img.pixelColor(x, 10), QColor(Qt::yellow));
    // The ampersand is drawn: wider than the same text without it.
    QImage a = SurfaceDessin(80, 20), b = SurfaceDessin(80, 20);
    for (auto [img2, texte] : {std::pair{&a, "A&B"}, std::pair{&b, "AB"}}) {
        TCanvas k;
        k.Begin(img2);
        k.Font.SetName("Arial");
        k.Font.SetHeight(-14);
        DessinerTexteCellule(k, Rect(0, 0, 80, 20), 2, 2, texte, 0);
    }
    auto droite = [](const QImage& i) {
        int x = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int xx = 0; xx < i.width(); ++xx)
                if (i.pixelColor(xx, y).lightness() < 128) x = std::max(x, xx);
        return x;
    };
    EXPECT_GT(droite(a), droite(b) + 4);
}

// A device whose engine counts the painter's transform and clip changes that reach it and keeps
// where each text was drawn, in device pixels.
class RepereCompte : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &moteur_; }
    int Reperes() const { return moteur_.reperes; }
    int Decoupes() const { return moteur_.decoupes; }
    const std::vector<QPointF>& Textes() const { return moteur_.textes; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: case PdmHeight: return 400;
            case PdmWidthMM: case PdmHeightMM: return 100;
            case PdmDepth: return 32;
            case PdmNumColors: return 1 << 24;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return QPaintDevice::metric(m);
        }
    }

private:
    struct Moteur : QPaintEngine {
        Moteur() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& e) override {
            if (e.state() & QPaintEngine::DirtyTransform) ++reperes;
            if (e.state() & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled)) ++decoupes;
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem&) override { textes.push_back(painter()->transform().map(p)); }
        Type type() const override { return QPaintEngine::User; }
        int reperes = 0, decoupes = 0;
        std::vector<QPointF> textes;
    };
    mutable Moteur moteur_;
};

// A pen and a font of the painter's own, which the canvas's texts must give back.
void PreparerPeintre(QPainter& p) {
    p.setPen(QPen(Qt::blue, 3));
    QFont courier("Liberation Mono");
    courier.setPixelSize(20);
    p.setFont(courier);
}

// A text leaves the painter's pen, font and transform as it found them, whatever its own; unturned,
// it is drawn at its place without moving the painter (a PDF page writes its whole graphics state
// again after each move), and so is a run of texts.
TEST(Dessin, TexteLaisseLePeintreCommeIlLATrouve) {
    struct Cas {
        const char* nom;
        int orientation;
        bool transparent;
        TColor couleur;
    };
    const Cas cas[] = {
        {"noir sur fond", 0, false, clBlack},
        {"rouge transparent", 0, true, clRed},
        {"tourne", 900, false, clBlack},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        RepereCompte d;
        QPainter p(&d);
        PreparerPeintre(p);
        p.translate(5, 7);
        p.drawPoint(0, 0);  // the translation reaches the engine before the texts
        const int avant = d.Reperes();
        const QPen crayon = p.pen();
        const QFont police = p.font();
        const QTransform repere = p.transform();
        TCanvas c;
        c.Attach(&p);
        c.Font.SetName("Arial");
        c.Font.SetHeight(-12);
        c.Font.SetColor(k.couleur);
        c.Font.SetOrientation(k.orientation);
        c.Brush.Color = clYellow;
        c.TransparentText = k.transparent;
        c.TextOut(40, 30, "Texte");
        c.TextOut(40, 60, "Suite");
        EXPECT_EQ(p.pen(), crayon);
        EXPECT_TRUE(p.font() == police);
        EXPECT_EQ(p.transform(), repere);
        EXPECT_EQ(c.PenPos().Y, 60);
        EXPECT_GT(c.PenPos().X, 40);
        if (k.orientation != 0) continue;
        EXPECT_EQ(d.Reperes(), avant);
        const int ascent = QFontMetrics(c.Font.ToQFont()).ascent();
        ASSERT_EQ(d.Textes().size(), 2u);
        EXPECT_EQ(d.Textes()[0], QPointF(45, 37 + ascent));
        EXPECT_EQ(d.Textes()[1], QPointF(45, 67 + ascent));
    }
}

// A text in a rectangle leaves the painter's pen, font and clip as it found them; one that fits is
// drawn without a clip reaching the engine (a PDF page writes a clip and the whole graphics state
// for each), one that overflows is clipped to its rectangle.
TEST(Dessin, TexteDansUnRectangleDecoupeSeulementSIlDeborde) {
    struct Cas {
        const char* nom;
        const char* texte;
        TRect rect;
        uint32_t format;
        bool decoupe;
    };
    const Cas cas[] = {
        {"tient sur une ligne", "Nom", Rect(20, 20, 220, 50), DT_SINGLELINE | DT_VCENTER, false},
        {"tient, centre", "Nom", Rect(20, 20, 220, 50), DT_SINGLELINE | DT_CENTER | DT_VCENTER, false},
        {"plus large que sa case", "Un texte bien plus large que sa case", Rect(20, 20, 80, 50), DT_SINGLELINE | DT_VCENTER, true},
        {"lignes plus hautes que la case", "Des mots assez nombreux pour plusieurs lignes", Rect(20, 20, 90, 34), DT_WORDBREAK, true},
        {"vide", "", Rect(20, 20, 30, 25), DT_SINGLELINE, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        RepereCompte d;
        QPainter p(&d);
        PreparerPeintre(p);
        p.setClipRect(QRect(0, 0, 300, 300));
        p.drawPoint(0, 0);  // the clip reaches the engine before the text
        const int avant = d.Decoupes();
        const QPen crayon = p.pen();
        const QFont police = p.font();
        const QRegion decoupe = p.clipRegion();
        TCanvas c;
        c.Attach(&p);
        c.Font.SetName("Arial");
        c.Font.SetHeight(-14);
        c.Font.SetColor(clRed);
        TRect r = k.rect;
        c.DrawText(k.texte, r, k.format);
        p.drawPoint(1, 1);  // what the text left dirty reaches the engine
        EXPECT_EQ(p.pen(), crayon);
        EXPECT_TRUE(p.font() == police);
        EXPECT_EQ(p.clipRegion(), decoupe);
        EXPECT_EQ(d.Decoupes() > avant, k.decoupe);
        // on an image: the ink stays inside the rectangle
        QImage img = SurfaceDessin(300, 80);
        TCanvas i;
        i.Begin(&img);
        i.Font.SetName("Arial");
        i.Font.SetHeight(-14);
        TRect ri = k.rect;
        i.DrawText(k.texte, ri, k.format);
        i.End();
        const QRect dedans = k.rect.ToQRect();
        int encreDedans = 0, encreDehors = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != QColor(Qt::white)) ++(dedans.contains(x, y) ? encreDedans : encreDehors);
        EXPECT_EQ(encreDehors, 0);
        EXPECT_EQ(encreDedans > 0, *k.texte != 0);
    }
}

TEST(Dessin, Hachures) {
    QImage img = SurfaceDessin(20, 10);
    TCanvas c;
    c.Begin(&img);
    c.Pen.Color = clRed;
    HachurerRectangle(c, Rect(0, 0, 20, 10), 4, clRed, clBlue);
    c.End();
    // Line c = 0 (empty) takes the pen's colour, so line c = 4 from (3, 0) is in the other one and
    // line c = 8 from (7, 0) in the pen's again.
    EXPECT_EQ(img.pixelColor(3, 0), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(0, 3), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(7, 0), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(2, 0), QColor(Qt::white));
    // The last line, c = 28, crosses the bottom right corner.
    EXPECT_NE(img.pixelColor(19, 8), QColor(Qt::white));
}

TEST(Dessin, Image) {
    TForm f;
    f.SetBounds(0, 0, 360, 120);
    f.SetColor(clWhite);
    f.OnPaint = [&](TObject*) {
        TCanvas& c = f.Canvas();
        c.Font.SetName("Arial");
        c.Font.SetHeight(-12);
        c.Brush.Color = 0xD9D9D9;
        DessinerTexteCentreMultiligne(c, Rect(5, 5, 95, 55), test::A("Titre de colonne sur deux lignes"), true);
        DessinerTexteCentreMultiligne(c, Rect(100, 5, 190, 55), test::A("Titre inactif gravé"), false);
        c.Font.SetColor(clBlack);
        c.Brush.Color = clWhite;
        DessinerTexteVerticalCentre(c, Rect(195, 5, 225, 115), "Vertical", true);
        c.Font.Assign(TFont());
        c.Font.SetName("Arial");
        c.Font.SetHeight(-12);
        c.Brush.Color = 0xE0FFFF;
        DessinerTexteCellule(c, Rect(5, 60, 95, 80), 2, 2, "Cellule", DT_CENTER);
        DessinerTexteCellule(c, Rect(100, 60, 140, 80), 2, 2, test::A("Trop large, à gauche"), DT_CENTER);
        c.Pen.Color = clGray;
        HachurerRectangle(c, Rect(5, 85, 95, 115), 4, clGray, clSilver);
        DessinerTexteTourne(c, test::A("45 degrés"), 240, 100, 45);
        DessinerTexteIncline(c, Rect(290, 5, 355, 115), 5, 5, 90, test::A("Incliné"));
    };
    f.Show();
    test::SauverImage(&f, "dessin");
    const QImage img = f.grab().toImage();
    const QColor cellule = ToQColor(0xE0FFFF);
    // The cell text stands inside its cell, centred within a few pixels.
    const QRect texte = test::BoiteEncre(img, QRect(7, 62, 86, 16), cellule);
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_LE(std::abs((texte.left() - 7) - (93 - texte.right())), 3);
    // A text wider than its cell is cut at the cell's edge: nothing of it past x = 140.
    EXPECT_FALSE(test::BoiteEncre(img, QRect(102, 62, 38, 16), cellule).isEmpty());
    EXPECT_TRUE(test::BoiteEncre(img, QRect(141, 60, 50, 21), QColor(Qt::white)).isEmpty());
    // The hatching shows both of its colours inside its rectangle, none outside.
    EXPECT_GT(test::CompterPixels(img, QRect(5, 85, 90, 30), ToQColor(clGray)), 0);
    EXPECT_GT(test::CompterPixels(img, QRect(5, 85, 90, 30), ToQColor(clSilver)), 0);
    EXPECT_EQ(test::CompterPixels(img, QRect(96, 85, 90, 30), ToQColor(clSilver)), 0);
    // The vertical text is taller than wide and stays in its band.
    const QRect vertical = test::BoiteEncre(img, QRect(195, 5, 30, 110), QColor(Qt::white));
    ASSERT_FALSE(vertical.isEmpty());
    EXPECT_GT(vertical.height(), 2 * vertical.width());
}

TEST(Fantome, Placement) {
    const TRect d = Screen().Desktop();
    TApparenceListe liste;
    liste.largeurColonneDefaut = 80;
    liste.hauteurLigneDefaut = 20;
    CreerFantomeListe(liste);
    ASSERT_TRUE(Fantome);
    const int w = Fantome->LargeurTexte() + 10, h = Fantome->Height();
    PlacerFantome({d.Left - 50, 100}, false);
    EXPECT_EQ(Fantome->Left(), d.Left + 3);
    EXPECT_EQ(Fantome->Top(), 103);
    EXPECT_EQ(Fantome->Width(), w);
    PlacerFantome({d.Width() - 2, d.Height() - 1}, false);
    EXPECT_EQ(Fantome->Left(), d.Width() - w - 3);
    EXPECT_EQ(Fantome->Top(), d.Height() - h - 3);
    PlacerFantomeSurListe({100, 100}, {10, 10}, 50, 50);
    EXPECT_EQ(Fantome->Color(), clYellow);
    PlacerFantomeSurListe({100, 100}, {60, 10}, 50, 50);
    EXPECT_EQ(Fantome->Color(), clRed);
    LibererFantome();
    EXPECT_EQ(Fantome, nullptr);
    LibererFantome();

    TFont f;
    CreerFantomeDomaine(40, true, -11, f);
    EXPECT_EQ(Fantome->Height(), 40 - 15);
    const int q = Fantome->Height() * 3 / 4;
    PlacerFantome({300, q - 1}, false);
    EXPECT_EQ(Fantome->Top(), 0);
    Fantome->Show();
    test::SauverImage(Fantome, "fantome-domaine");
    LibererFantome();

    CreerFantomeBulleListe(liste);
    Fantome->SetCaption(test::A("Une bulle d'aide sur plusieurs lignes pour le titre de la colonne"));
    Fantome->SetBounds(0, 0, 160, 20);
    Fantome->Show();
    Fantome->grab();
    TCanvas m;
    m.Font.Assign(Fantome->PoliceCanevas);
    TRect r = Rect(0, 0, 160, 0);
    m.DrawText(Fantome->Caption(), r, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER);
    EXPECT_EQ(Fantome->Height(), r.Height() + 4);
    EXPECT_EQ(Fantome->Width(), r.Width() + 6);
    test::SauverImage(Fantome, "fantome-bulle");
    LibererFantome();
}

TEST(ListesChainees, Positions) {
    ListeChainee* l = ListeCreer();
    int a = 1, b = 2, c = 3;
    auto noeud = [](int* p) {
        NoeudListe* n = NoeudCreer();
        n->donnee = p;
        return n;
    };
    NoeudListe* na = noeud(&a);
    NoeudListe* nb = noeud(&b);
    ListeInserer(na, 1, l);
    ListeInserer(nb, 1, l);
    NoeudListe* nc = noeud(&c);
    ListeInserer(nc, 5, l);  // beyond the end: last
    EXPECT_EQ(ListePosition(nc, l), 3);
    NoeudListe* nd = noeud(&c);
    ListeInserer(nd, 2, l);
    EXPECT_EQ(ListeNoeud(2, l), nd);
    EXPECT_EQ(ListeNoeud(3, l), na);
    EXPECT_EQ(ListeCompter(l), 4);
    ListeChainee* autre = ListeCreer();
    NoeudListe* etranger = NoeudCreer();
    ListeInserer(etranger, 1, autre);
    EXPECT_EQ(ListePosition(etranger, l), 0);
    EXPECT_FALSE(ListeRetirer(etranger, l));
    EXPECT_EQ(ListeCompter(l), 4);
    EXPECT_EQ(ListeExtraire(1, l), nb);
    EXPECT_EQ(l->premier, nd);
    EXPECT_EQ(ListeExtraire(9, l), nullptr);
    NoeudLiberer(nb, l);
    NoeudLiberer(nc, l);
    EXPECT_EQ(l->dernier, na);
    ListeLiberer(l);
    EXPECT_EQ(l, nullptr);
    ListeLiberer(autre);
    EXPECT_EQ(a + b + c, 6);  // payloads untouched
}

TEST(Curseurs, ChargesAuPremierUsageSeulement) {
    ASSERT_EQ(CompteurCurseurs(), 0);
    ChargerCurseurs();
    EXPECT_TRUE(Screen().HasCursor(crAbsence));
    Screen().RemoveCursor(crAbsence);
    ChargerCurseurs();
    EXPECT_FALSE(Screen().HasCursor(crAbsence));
    LibererCurseurs();
    LibererCurseurs();
    EXPECT_FALSE(Screen().HasCursor(crAbsence));
    ChargerCurseurs();
    EXPECT_TRUE(Screen().HasCursor(crAbsence));
    LibererCurseurs();
    EXPECT_EQ(CompteurCurseurs(), 0);
}

} // namespace
} // namespace tvl
