// The bar chart of marks: widths of bars and group boxes, placement of the shapes, the mark bars'
// painting rules and the dark zone, from a small class whose marks the test holds.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "Ecran.h"
#include "controls/Traduction.h"
#include "controls/VclGrapheBarre.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

using namespace vcl;

constexpr uint16_t N(int entier, int centiemes = 0) { return uint16_t(entier << 8 | centiemes); }

struct Groupe {
    int haut, bas;
    std::vector<uint16_t> notes;
};
struct ColonneNotes {
    std::string matiere;
    std::vector<Groupe> groupes;
    uint16_t zone;
};

// Two subjects: French in two ranges of values, maths in one range holding a 0, a code and low marks.
std::vector<ColonneNotes> Classe() {
    return {
        {"FRANCAIS", {{10, 0, {N(4, 50), N(8), N(9, 50)}}, {20, 10, {N(12), N(12), N(15), N(17, 25)}}}, N(11)},
        {"MATHS", {{20, 0, {N(0), N(0, 95), N(1), 0xFFF5, N(14)}}}, N(9, 50)},
    };
}

struct Barres : ::testing::Test {
    std::vector<ColonneNotes> donnees = Classe();
    std::unique_ptr<TVyxGrapheBarre> g = std::make_unique<TVyxGrapheBarre>();
    std::vector<std::tuple<int, int>> doubleClics;

    const Groupe& G(int c, int k) { return donnees[size_t(c)].groupes[size_t(k)]; }
    uint16_t Note(int c, int n) {
        for (const Groupe& gr : donnees[size_t(c)].groupes) {
            if (n < int(gr.notes.size())) return gr.notes[size_t(n)];
            n -= int(gr.notes.size());
        }
        return 0xFFFF;
    }
    uint16_t Moyenne(int c, int k) {
        int somme = 0, n = 0;
        for (uint16_t v : G(c, k).notes)
            if (v < kPremierCodeNote) somme += (v >> 8) * 100 + (v & 0xFF), ++n;
        const int m = n ? somme / n : 0;
        return N(m / 100, m % 100);
    }
    void Brancher() {
        g->SurInitialiserObjetFils = [this](TObject*, int c) {
            TypeDecompteObjets d;
            for (const Groupe& gr : donnees[size_t(c)].groupes) d.NombreNotes += int(gr.notes.size());
            d.NombreGroupes = int(donnees[size_t(c)].groupes.size());
            return d;
        };
        g->SurValeurHaute = [this](TObject*, int c, int k) { return uint16_t(G(c, k).haut); };
        g->SurValeurBasse = [this](TObject*, int c, int k) { return uint16_t(G(c, k).bas); };
        g->SurNObjetNoteLie = [this](TObject*, int c, int k) { return int(G(c, k).notes.size()); };
        g->SurNombreValeurs = [this](TObject*, int c, int k, int valeur) {
            return uint16_t(std::count_if(G(c, k).notes.begin(), G(c, k).notes.end(),
                                          [&](uint16_t v) { return v < kPremierCodeNote && (v >> 8) == valeur; }));
        };
        g->SurMaxValeursIdentiques = [this](TObject*, int c, int k) {
            std::map<int, int> n;
            int m = 0;
            for (uint16_t v : G(c, k).notes)
                if (v < kPremierCodeNote) m = std::max(m, ++n[v >> 8]);
            return m;
        };
        g->SurMoyenneClasse = [this](TObject*, int c, int k) { return Moyenne(c, k); };
        g->SurValeurEleveColonne = [this](TObject*, int c, int n) { return Note(c, n); };
        g->SurNomEleve = [](TObject*, int, int n) { return std::string(n % 2 ? "MARTIN" : "DUPONT Lea"); };
        g->SurCouleurObjet = [](TObject*, int c, int) { return c == 0 ? TColor(0xC06000) : TColor(0x3070D0); };
        g->SurDebutZoneFoncee = [this](TObject*, int c) { return donnees[size_t(c)].zone; };
        g->SurLibelleZoneFoncee = [](TObject*, int) { return std::string("Niveau"); };
        g->SurLibelleObjetMultinote = [this](TObject*, int c, int k) {
            return std::to_string(G(c, k).bas) + "-" + std::to_string(G(c, k).haut);
        };
        g->SurTitreColInf = [this](TObject*, int c, int) { return donnees[size_t(c)].matiere; };
        g->SurTitreColSup = [this](TObject*, int c, int k) { return std::to_string(G(c, k).notes.size()) + " notes"; };
        g->SurTitreLigne = [](TObject*, int i) { return std::to_string(20 - i); };
        g->OnDblClickObjet = [this](TObject*, int c, int n) { doubleClics.emplace_back(c, n); };
    }
    void Remplir() {
        g->SetNombreColonnes(0);
        g->SetNombreColonnes(int(donnees.size()));
        g->InitialiserObjetsFils();
    }
    void SetUp() override {
        g->SetBounds(0, 0, 700, 400);
        Brancher();
        Remplir();
    }
};

TEST(BarresLargeurs, SansNotesNiGroupes) {
    TVyxGrapheBarre g;
    g.SetBounds(0, 0, 900, 300);
    g.SurInitialiserObjetFils = [](TObject*, int c) { return TypeDecompteObjets{c == 0 ? 3 : 0, 0}; };
    g.SetNombreColonnes(2);
    g.InitialiserObjetsFils();
    EXPECT_EQ(g.LargeurMultiNote(), 52);
    EXPECT_EQ(g.LargeurNote(), 26);
}

TEST_F(Barres, LargeursSelonLaLargeurDuGraphe) {
    // 12 marks and 3 groups in 2 columns: the bars widen while everything fits, up to 44 pixels.
    const struct {
        int largeurGraphe, barre, boite;
    } cas[] = {{400, 25, 50}, {600, 28, 56}, {700, 34, 68}, {3000, 44, 88}};
    for (auto c : cas) {
        g->SetBounds(0, 0, c.largeurGraphe, 400);
        EXPECT_EQ(g->LargeurNote(), c.barre) << c.largeurGraphe;
        EXPECT_EQ(g->LargeurMultiNote(), c.boite) << c.largeurGraphe;
    }
    g->AvecMultiNotes = false;
    g->SetBounds(0, 0, 400, 400);
    EXPECT_EQ(g->LargeurMultiNote(), 52);  // no box in the sum: only the bars widen
    EXPECT_EQ(g->LargeurNote(), 26);
}

TEST_F(Barres, Placement) {
    ASSERT_EQ(g->HauteurLigne(), 18);
    const int b = 34, gb = 68, HL = 18, T = 360;
    EXPECT_EQ(g->LargeurColonne(0), 25 + 7 * (b + 1) + 2 * (gb + 1));
    EXPECT_EQ(g->PositionColonne(1), g->LargeurColonne(0));
    const TObjetListeObjetFils& o = g->Objets(0);
    ASSERT_EQ(o.Notes.size(), 7u);
    ASSERT_EQ(o.MultiNotes.size(), 2u);
    ASSERT_EQ(o.Moyennes.size(), 2u);
    // Group 0 (0 to 10): its box, its caption above it, then its three bars.
    EXPECT_EQ(o.MultiNotes[0]->BoundsRect(), Bounds(25, 10 * HL, gb, 10 * HL));
    EXPECT_EQ(o.MultiNotes[0]->Libelle->BoundsRect(), Bounds(25, 10 * HL - 14, gb, 14));
    EXPECT_EQ(o.MultiNotes[0]->Libelle->Caption(), "0-10");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(o.Notes[size_t(n)]->BoundsRect(), Bounds(25 + gb + 1 + n * (b + 1), 0, b, T)) << n;
    // Group 1 reaches the top line: its caption sits at the top.
    const int x1 = 25 + gb + 1 + 3 * (b + 1);
    EXPECT_EQ(o.MultiNotes[1]->BoundsRect(), Bounds(x1, 0, gb, 10 * HL));
    EXPECT_EQ(o.MultiNotes[1]->Libelle->Top(), 0);
    EXPECT_EQ(o.Notes[3]->Left(), x1 + gb + 1);
    // The class average over each group, from the middle of its box across its bars.
    const uint16_t m0 = Moyenne(0, 0);
    EXPECT_EQ(m0, N(7, 33));
    EXPECT_EQ(o.Moyennes[0]->BoundsRect(), Bounds(25 + gb / 2, T - g->HauteurValeur(m0) - HL, gb / 2 + 3 * (b + 1), 2 * HL));
    EXPECT_TRUE(o.Moyennes[0]->Visible());
    // The dark-zone marker straddles the reference value.
    EXPECT_EQ(o.MoyenneFond->BoundsRect(), Bounds(1, T - 11 * HL - HL, g->LargeurColonne(0) - 2, 2 * HL));
    EXPECT_EQ(g->Colonne(0)->LibellesSup.size(), 2u);
    EXPECT_EQ(g->Colonne(0)->LibellesSup[1]->Left(), 25 + gb + 1 + 3 * (b + 1));
    EXPECT_EQ(g->Colonne(0)->LibellesSup[1]->Width(), 4 * (b + 1) + gb + 1 - 1);
}

TEST_F(Barres, HauteurEtValeurDesBarres) {
    const TObjetListeObjetFils& o = g->Objets(1);
    const int T = 360;
    // A mark of 0 keeps a 2-pixel bar; a code has none.
    EXPECT_EQ(o.Notes[0]->HauteurBarre(), 2);
    EXPECT_EQ(o.Notes[3]->HauteurBarre(), 0);
    EXPECT_EQ(TraduireCle("VclGrapheBarreP"), test::A("Non noté"));
    // 17 pixels: the value goes to the bottom of the area; 18: at the top of the bar.
    ASSERT_EQ(o.Notes[1]->HauteurBarre(), 17);
    ASSERT_EQ(o.Notes[2]->HauteurBarre(), 18);
    EXPECT_EQ(o.Notes[1]->RectangleValeur().Bottom, T);
    EXPECT_LT(o.Notes[1]->RectangleValeur().Height(), 18);
    EXPECT_EQ(o.Notes[2]->RectangleValeur(), Rect(0, T - 18, 34, T));
    EXPECT_EQ(NoteGrapheEnTexte(N(17, 25)), "17.25");
    EXPECT_EQ(NoteGrapheEnTexte(N(9, 5)), "9.05");
}

TEST_F(Barres, SansMoyenneRienNEstPlace) {
    auto vierge = std::make_unique<TVyxGrapheBarre>();
    std::swap(g, vierge);
    g->SetBounds(0, 0, 700, 400);
    Brancher();
    g->SurMoyenneClasse = nullptr;
    Remplir();
    for (int c = 0; c < 2; ++c) {
        for (auto* n : g->Objets(c).Notes) EXPECT_FALSE(n->Visible());
        for (auto* m : g->Objets(c).MultiNotes) EXPECT_FALSE(m->Visible());
    }
}

TEST_F(Barres, ZoneFonceeMasquee) {
    const int avant = g->LargeurColonne(0);
    ASSERT_NE(g->Objets(0).MoyenneFond, nullptr);
    g->AvecZoneFoncee = false;
    g->InitialiserObjetsFils();
    EXPECT_EQ(g->Objets(0).MoyenneFond, nullptr);
    EXPECT_EQ(g->Objets(1).MoyenneFond, nullptr);
    EXPECT_EQ(g->Objets(0).MultiNotes[0]->Left(), 0);
    // The lead is gone and the bars take the room it left.
    EXPECT_NE(g->LargeurColonne(0), avant);
    EXPECT_EQ(g->LargeurColonne(0), 7 * (g->LargeurNote() + 1) + 2 * (g->LargeurMultiNote() + 1));
}

TEST_F(Barres, ZoneFonceeEtBoitesPeintes) {
    QImage zone = g->ZoneGraphique()->grab().toImage();
    const int T = 360, HL = 18;
    auto couleur = [&](const QImage& img, int x, int y) { return FromQColor(img.pixelColor(x, y)); };
    // Column 0 is dark from the bottom up to 11, lighter above.
    EXPECT_EQ(couleur(zone, 10, T - 11 * HL + 3), g->CouleurZoneFoncee);
    EXPECT_NE(couleur(zone, 10, T - 11 * HL - 3), g->CouleurZoneFoncee);
    // Group 1 of French: two 12s (the widest bar), one 15, one 17.
    TObjetMultiNote* boite = g->Objets(0).MultiNotes[1];
    const QImage img = boite->grab().toImage();
    const int unite = g->LargeurMultiNote() / 2;
    const int y12 = (20 - 12 - 1) * HL + HL / 2, y15 = (20 - 15 - 1) * HL + HL / 2, y13 = (20 - 13 - 1) * HL + HL / 2;
    EXPECT_EQ(couleur(img, 2 * unite - 1, y12 + 3), clAqua);
    EXPECT_EQ(couleur(img, unite + 2, y15 + 3), clWhite);
    EXPECT_EQ(couleur(img, unite - 1, y15 + 3), clAqua);
    EXPECT_EQ(couleur(img, 20, y13), clWhite);
}

TEST_F(Barres, DoubleClicSurUneBarre) {
    g->show();
    int clicsGraphe = 0;
    g->OnDblClick = [&](TObject*) { ++clicsGraphe; };
    TObjetNote* n = g->Objets(1).Notes[4];
    QTest::mouseDClick(n, Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_EQ(doubleClics, (std::vector<std::tuple<int, int>>{{1, 4}}));
    EXPECT_EQ(clicsGraphe, 0);
}

TEST_F(Barres, Apparence) {
    g->show();
    test::SauverImage(g.get(), "graphe-barres");
    // The count labels of the group boxes: one per bar of equal marks, no two covering one another.
    std::vector<QRect> libelles;
    for (auto* l : g->findChildren<TLabelMultiNote*>())
        if (l->isVisible() && !l->Caption().empty()) libelles.push_back(QRect(l->mapTo(g.get(), QPoint(0, 0)), l->size()));
    EXPECT_GE(libelles.size(), 6u);
    for (size_t i = 0; i < libelles.size(); ++i)
        for (size_t j = i + 1; j < libelles.size(); ++j)
            EXPECT_FALSE(libelles[i].intersects(libelles[j])) << i << " / " << j;
    // The class average lines are painted in their colour.
    const QImage img = g->grab().toImage();
    EXPECT_GT(test::CompterPixels(img, img.rect(), ToQColor(g->CouleurObjetMoyenne)), 0);
}

} // namespace
} // namespace tvl
