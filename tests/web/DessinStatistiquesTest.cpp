// The statistics drawing objects: bar heights, ticks and widths by their formulas, the nine slots of
// each kind (a tenth element refused), a zero maximum or step, the bar graph's rows and its narrow
// widths, the switching of a page by a mouse click on a month's bar, and a document made again
// freeing the former one with its stores and controls.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "web/DessinStatistiques.h"

using namespace tvl;

namespace {

class DessinStatistiques : public ::testing::Test {
protected:
    void SetUp() override {
        hote_ = std::make_unique<TVyxPanel>();
        hote_->SetBounds(0, 0, 900, 700);
        hote_->show();
    }
    void TearDown() override {
        doc_.reset();
        hote_.reset();
    }
    TObjetGraphique& Nouveau() {
        doc_.reset();
        doc_ = std::make_unique<TObjetGraphique>(hote_.get());
        return *doc_;
    }
    std::unique_ptr<TVyxPanel> hote_;
    std::unique_ptr<TObjetGraphique> doc_;
};

DefinitionHistogramme DefinitionDessinStat(int32_t maximum, int32_t pas, const std::string& message = {}) {
    DefinitionHistogramme d;
    d.Numero = 1;
    d.Maximum = maximum;
    d.Pas = pas;
    d.Legende = "L";
    d.Message = message;
    d.Couleur = vcl::clAqua;
    return d;
}

TEST_F(DessinStatistiques, HauteursDesBarresGraduationsEtLargeurs) {
    struct Cas {
        const char* quoi;
        int32_t hauteur, largeur, maximum, pas, barres, valeur;
        const char* message;
        int32_t h, w, graduations, b;
    };
    const Cas cas[] = {
        // 190 - 30 - 10 - 30 = 120 pixels of graph: 1 against 1000 is raised to 10
        {"petite valeur", 190, 800, 1000, 500, 1, 1, "", 120, 800 - 50 - 2, 2, 10},
        {"pleine hauteur", 200, 800, 40, 10, 2, 40, "", 130, (800 - 50 - 4) / 2, 4, 130},
        {"moitie", 200, 800, 40, 0, 2, 20, "m", 100, (800 - 50 - 4) / 2, 0, 50},
        {"trente et une barres", 200, 800, 31, 31, 31, 3, "", 130, 22, 1, 12},
        {"maximum nul", 200, 800, 0, 0, 12, 7, "", 130, (800 - 50 - 24) / 12, 0, 0},
        {"maximum nul et pas", 200, 800, 0, 5, 12, 7, "", 130, (800 - 50 - 24) / 12, 0, 0},
        {"valeur nulle", 200, 800, 10, 5, 3, 0, "", 130, (800 - 50 - 6) / 3, 2, 0},
        {"trop de barres pour la largeur", 200, 100, 10, 5, 25, 5, "", 130, 0, 2, 65},
        // a step of 1 against a huge maximum draws no more ticks than the area holds
        {"pas minuscule", 200, 800, 1000000, 1, 1, 1, "", 130, 748, 65, 10},
    };
    for (const Cas& c : cas) {
        TObjetComposeHistogramme h(hote_.get());
        h.DisposerCadre(c.hauteur, c.largeur, DefinitionDessinStat(c.maximum, c.pas, c.message), c.barres, nullptr);
        for (int i = 0; i < c.barres; ++i) h.AjouterColonne(c.valeur, 0, vcl::clRed, std::to_string(i + 1), false, false, false);
        EXPECT_EQ(h.HauteurGraphe(), c.h) << c.quoi;
        EXPECT_EQ(h.LargeurBarre(), c.w) << c.quoi;
        EXPECT_EQ(h.NombreGraduations(), c.graduations) << c.quoi;
        ASSERT_EQ(int(h.Barres().size()), c.barres) << c.quoi;
        EXPECT_EQ(h.Barres().back()->Height(), c.b) << c.quoi;
        EXPECT_EQ(h.Barres().back()->Top(), c.h - c.b) << c.quoi;
        EXPECT_EQ(h.Barres().back()->Left(), (c.barres - 1) * (c.w + 2)) << c.quoi;
    }
}

TEST_F(DessinStatistiques, EtiquettesDeLOrdonneeEtCasesDesValeurs) {
    TObjetComposeHistogramme h(hote_.get());
    DefinitionHistogramme d = DefinitionDessinStat(10, 5);
    d.SecondeLegende = "moyenne";
    d.ASecondeLegende = true;
    h.DisposerCadre(200, 800, d, 3, nullptr);
    h.AjouterColonne(10, 4, vcl::clRed, "a", false, false, true);
    h.AjouterColonne(1, 0, vcl::clRed, "b", true, false, true);  // no box for a zero boxed value
    h.AjouterColonne(2, 9, vcl::clRed, "c", false, false, true);
    ASSERT_EQ(h.EtiquettesOrdonnee().size(), 2u);
    EXPECT_EQ(h.EtiquettesOrdonnee()[0]->Caption(), "5");
    EXPECT_EQ(h.EtiquettesOrdonnee()[1]->Caption(), "10");
    // interval (130 - 4) / 2 = 63: ticks at 170 - 65 and 170 - 130 from the top of the frame
    EXPECT_EQ(h.EtiquettesOrdonnee()[0]->Top(), 105);
    EXPECT_EQ(h.EtiquettesOrdonnee()[1]->Top(), 40);
    ASSERT_NE(h.PanelLegendeTexte, nullptr);
    EXPECT_EQ(h.PanelLegendeTexte->Caption(), "  moyenne");
    EXPECT_EQ(h.PanelLegendeCarre->Caption(), "X");
    const int32_t w = (800 - 50 - 6) / 3;
    ASSERT_NE(h.Cases()[0], nullptr);
    EXPECT_EQ(h.Cases()[0]->Caption(), "4");
    EXPECT_EQ(h.Cases()[0]->Left(), w / 2 - 7);
    EXPECT_EQ(h.Cases()[0]->Top(), 0 + 130 / 2 - 7);
    EXPECT_EQ(h.Cases()[1], nullptr);
    // a bar of 26 pixels: its box in its middle; a short bar would put it at 15
    EXPECT_EQ(h.Cases()[2]->Top(), (130 - 26) + 13 - 7);
    EXPECT_TRUE(h.Libelles()[1]->Font().Style() & vcl::fsBold);
    EXPECT_FALSE(h.Libelles()[0]->Font().Style() & vcl::fsBold);
    EXPECT_EQ(h.Barres()[0]->Hint(), "10");
}

// The value box of the first bar: at the bar's middle unless that is not right of the edge or the
// bar is a pixel wide, half way up a bar taller than the box, else 15 pixels down.
TEST_F(DessinStatistiques, CaseDeValeurAuBordOuSurUneBarreCourte) {
    struct Cas {
        const char* quoi;
        int32_t largeur, barres, valeur, maximum;
        int32_t w, gauche, haut;
    };
    const Cas cas[] = {
        {"barre basse", 800, 3, 1, 10, 248, 124 - 7, 15},  // 13 pixels of bar
        {"barre d'un pixel", 60, 3, 10, 10, 1, 0, 65 - 7},
        {"milieu au bord", 66, 1, 16, 130, 14, 0, (130 - 16) + 8 - 7},
        {"juste a droite du bord", 68, 1, 15, 130, 16, 1, 15},
    };
    for (const Cas& c : cas) {
        TObjetComposeHistogramme h(hote_.get());
        DefinitionHistogramme d = DefinitionDessinStat(c.maximum, 0);
        d.SecondeLegende = "moyenne";
        d.ASecondeLegende = true;
        h.DisposerCadre(200, c.largeur, d, c.barres, nullptr);
        for (int i = 0; i < c.barres; ++i) h.AjouterColonne(c.valeur, 3, vcl::clRed, "x", false, false, true);
        ASSERT_EQ(h.LargeurBarre(), c.w) << c.quoi;
        ASSERT_NE(h.Cases()[0], nullptr) << c.quoi;
        EXPECT_EQ(h.Cases()[0]->Left(), c.gauche) << c.quoi;
        EXPECT_EQ(h.Cases()[0]->Top(), c.haut) << c.quoi;
        EXPECT_EQ(h.Cases()[0]->Width(), 15) << c.quoi;
        EXPECT_EQ(h.Cases()[0]->Height(), 15) << c.quoi;
        EXPECT_EQ(h.Cases()[0]->Color(), vcl::clWhite) << c.quoi;
    }
}

TEST_F(DessinStatistiques, UnDixiemeElementDeChaqueSorteEstRefuse) {
    TObjetGraphique& d = Nouveau();
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(d.AjouterZoneTexte("zone " + std::to_string(i))) << i;
    EXPECT_FALSE(d.AjouterZoneTexte("zone 10"));
    // switchable histograms shown count with the plain ones
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(d.AjouterHistogramme(10, 5, "h", "", "", "", vcl::clRed, false, 0)) << i;
    for (int i = 5; i <= 9; ++i) EXPECT_TRUE(d.AjouterHistogrammeBasculable(10, 5, "hb", "", "", "", vcl::clRed, false, "t", true)) << i;
    EXPECT_FALSE(d.AjouterHistogramme(10, 5, "dixieme", "", "", "", vcl::clRed, false, 0));
    d.AjouterBarre(3, 0, kCouleurBarreDuGraphe, "x");
    EXPECT_TRUE(d.AjouterHistogrammeBasculable(10, 5, "cache", "", "", "", vcl::clRed, false, "t", false))
        << "a switchable histogram not shown needs no slot";
    EXPECT_EQ(d.Histogrammes().Definitions.size(), 11u);
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(d.AjouterGraphBarres(2, "g", "a", "m", true)) << i;
    EXPECT_FALSE(d.AjouterGraphBarres(2, "g", "a", "m", true));
    d.AjouterLigneGraphBarres(10, 20, "p", vcl::clRed, vcl::clBlue);

    // the refused histogram's bar stays with its own definition, not the ninth's
    EXPECT_EQ(d.Histogrammes().CompterBarres(10), 1);
    EXPECT_EQ(d.Histogrammes().CompterBarres(9), 0);
    EXPECT_EQ(d.GraphesBarres().CompterLignes(10), 1);
    EXPECT_EQ(d.GraphesBarres().CompterLignes(9), 0);
    EXPECT_EQ(d.Elements().size(), 27u);

    d.Construire();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_NE(d.Histogrammes().Emplacements[size_t(k)], nullptr) << k;
        EXPECT_NE(d.GraphesBarres().Emplacements[size_t(k)], nullptr) << k;
        EXPECT_NE(d.ZonesTexte().Emplacements[size_t(k)], nullptr) << k;
    }
    EXPECT_EQ(d.Histogrammes().Emplacements[0], nullptr);
    int histogrammes = 0, textes = 0, graphes = 0;
    for (QObject* o : d.Defilement()->PanelPrincipal->children()) {
        histogrammes += dynamic_cast<TObjetComposeHistogramme*>(o) != nullptr;
        textes += dynamic_cast<TObjetComposeZoneTexte*>(o) != nullptr;
        graphes += dynamic_cast<TObjetComposeGraphBarres*>(o) != nullptr;
    }
    EXPECT_EQ(histogrammes, 9);
    EXPECT_EQ(textes, 9);
    EXPECT_EQ(graphes, 9);
    d.Redimensionner(hote_.get());
}

TEST_F(DessinStatistiques, LignesDuGraphEnBarresEtLargeursEtroites) {
    TObjetComposeGraphBarres g(hote_.get());
    g.DisposerCadre(16 * 30, 600, "Taux", "Ann\xe9" "e", "Mois", 3);
    // half = (600 - 50 - 150) / 2 = 200; a bar is value x 155 / 100
    g.AjouterLigne(50, 0, "Accueil", vcl::clRed, vcl::clBlue);
    g.AjouterLigne(1, 100, "Notes", vcl::clRed, vcl::clBlue);  // 155 > 100: one pixel
    EXPECT_EQ(g.Height(), 480) << "the declared rows set the height";
    ASSERT_EQ(g.Lignes().size(), 2u);
    const auto& a = g.Lignes()[0];
    EXPECT_EQ(a.Barres[0]->Width(), 77);
    EXPECT_EQ(a.Textes[0]->Left(), 77);
    EXPECT_EQ(a.Textes[0]->Caption(), "  50 %");
    EXPECT_EQ(a.Barres[1]->Width(), 0);
    EXPECT_EQ(a.Textes[1]->Caption(), "  0 %") << "no bar, the text still shown";
    EXPECT_EQ(a.Moities[1]->Left(), 200);
    EXPECT_EQ(g.Lignes()[1].Barres[0]->Width(), 1);
    EXPECT_EQ(g.Lignes()[1].Barres[1]->Width(), 155);

    struct Cas {
        int32_t largeur;
        int32_t barreCinquante;
    };
    // usable widths of 200 or less keep the layout of before
    const Cas cas[] = {{1000, (1000 - 50 - 150) / 2 - 45}, {200, -1}, {50, -1}, {0, -1}, {250, 0}};
    int32_t avant = 77;
    for (const Cas& c : cas) {
        g.AjusterLargeur(c.largeur);
        const int32_t attendu = c.barreCinquante < 0 ? avant : c.barreCinquante * 50 / 100;
        EXPECT_EQ(g.Lignes()[0].Barres[0]->Width(), attendu) << c.largeur;
        avant = attendu;
    }
    // halves of 25 pixels leave no room beside the 45 of the text: no bar, the text still there
    EXPECT_EQ(g.Lignes()[1].Barres[0]->Width(), 0);
    EXPECT_EQ(g.Lignes()[1].Textes[0]->Caption(), "  1 %");

    // built narrower than 200 pixels: the captions' share would be negative
    TObjetComposeGraphBarres etroit(hote_.get());
    etroit.DisposerCadre(60, 120, "T", "a", "b", 1);
    etroit.AjouterLigne(80, 80, "x", vcl::clRed, vcl::clRed);
    EXPECT_EQ(etroit.PanelsLegendes[0]->Width(), 0);
    EXPECT_EQ(etroit.Lignes()[0].Barres[0]->Width(), 0);
}

// The row labels are the pages' names: the longest of them shows in full in its 150-pixel column,
// the short ones keep the page's font.
TEST_F(DessinStatistiques, LeLibelleDUneLigneSeLitEnEntier) {
    TObjetComposeGraphBarres g(hote_.get());
    g.DisposerCadre(3 * 30, 800, "Taux", "Ann\xe9" "e", "Mois", 2);
    const std::string longue = TraduireCle("EcnPrincipalServeurHttpOrientations");
    ASSERT_EQ(win::ToQString(longue), QString::fromUtf8("Saisie des v\xc5\x93ux d'orientation"));
    g.AjouterLigne(10, 20, longue, vcl::clRed, vcl::clBlue);
    g.AjouterLigne(10, 20, "Accueil", vcl::clRed, vcl::clBlue);
    ASSERT_EQ(g.Lignes().size(), 2u);
    for (const auto& l : g.Lignes()) {
        EXPECT_EQ(l.Libelle->Width(), 150);
        const QFontMetrics m(l.Libelle->Font().ToQFont());
        EXPECT_LE(m.horizontalAdvance(win::ToQString(l.Libelle->Caption())), l.Libelle->Width()) << l.Libelle->Caption();
        EXPECT_FALSE(l.Libelle->Font().Style() & vcl::fsBold);
    }
    EXPECT_EQ(g.Lignes()[1].Libelle->Font().Size(), 9);
    EXPECT_GE(g.Lignes()[0].Libelle->Font().Size(), 7);
}

// A page as the statistics build it: title, clickable yearly histogram, second title, one daily
// histogram and one bar graph per month, the first month shown.
void PageTroisMoisDessinStat(TObjetGraphique& d) {
    d.AjouterZoneTexte("Ann\xe9" "e");
    d.AjouterHistogramme(8, 4, "Connexions", "", "", "info", vcl::clAqua, true, 1);
    const vcl::TColor couleurs[3] = {0x33CC99, 0x66FFFF, 0x66CCFF};
    const int valeurs[3] = {8, 0, 4};
    const char* noms[3] = {"Sept.", "Oct.", "Nov."};
    for (int p = 0; p < 3; ++p) d.AjouterBarre(valeurs[p], 0, couleurs[p], noms[p]);
    d.AjouterZoneTexte("Mois 1");
    for (int p = 1; p <= 3; ++p) {
        d.AjouterHistogrammeBasculable(valeurs[p - 1], valeurs[p - 1] / 2, "Par jour", "", valeurs[p - 1] ? "" : "Rien", "",
                                       couleurs[p - 1], false, "Mois " + std::to_string(p), p == 1);
        for (int j = 1; j <= 31; ++j) d.AjouterBarre(j % 3 == 0 ? valeurs[p - 1] : 0, 0, kCouleurBarreDuGraphe, std::to_string(j));
    }
    for (int p = 1; p <= 3; ++p) {
        d.AjouterGraphBarres(16, "Pages", "Ann\xe9" "e", "Mois " + std::to_string(p), p == 1);
        d.AjouterLigneGraphBarres(60, 10 * p, "Accueil", vcl::clRed, vcl::clRed);
    }
}

TEST_F(DessinStatistiques, UnClicSurLeMoisBasculeHistogrammeTitreEtParts) {
    TObjetGraphique& d = Nouveau();
    PageTroisMoisDessinStat(d);
    d.Construire();
    d.Redimensionner(hote_.get());
    TObjetComposeHistogramme* annee = d.Histogrammes().Emplacements[1];
    TObjetComposeHistogramme* jours = d.Histogrammes().Emplacements[2];
    TObjetComposeGraphBarres* parts = d.GraphesBarres().Emplacements[1];
    TObjetComposeZoneTexte* titre = d.ZonesTexte().Emplacements[2];
    ASSERT_TRUE(annee && jours && parts && titre);
    EXPECT_TRUE(annee->Libelles()[0]->Font().Style() & vcl::fsBold);
    EXPECT_EQ(jours->Barres().size(), 31u);
    EXPECT_EQ(parts->Lignes()[0].Textes[1]->Caption(), "  10 %");
    EXPECT_LT(titre->Top(), jours->Top()) << "title first, in the order of the elements";
    EXPECT_LT(jours->Top(), parts->Top());

    // month 3, by the mouse on its bar
    QWidget* barre = annee->Barres()[2];
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, QPoint(barre->width() / 2, barre->height() / 2));
    EXPECT_EQ(titre->Caption(), "Mois 3");
    EXPECT_EQ(parts->Lignes()[0].Textes[1]->Caption(), "  30 %");
    ASSERT_EQ(jours->Barres().size(), 31u);
    EXPECT_EQ(jours->Barres()[2]->Color(), vcl::TColor(0x66CCFF)) << "every bar in the clicked colour";
    EXPECT_EQ(jours->Barres()[2]->Height(), 130);
    EXPECT_EQ(jours->LargeurBarre(), (d.LargeurDernierRedimensionnement() - 50 - 62) / 31);
    EXPECT_TRUE(annee->Libelles()[2]->Font().Style() & vcl::fsBold);
    EXPECT_FALSE(annee->Libelles()[0]->Font().Style() & vcl::fsBold);
    EXPECT_TRUE(d.Defilement()->PanelPrincipal->isVisible());
    test::SauverImage(hote_.get(), "dessin-statistiques-mois-3");

    // month 2 had no connection: its bar has no height to click, its switch shows its text, no tick
    EXPECT_EQ(annee->Barres()[1]->Height(), 0);
    d.Basculer(2, 0x66FFFF);
    EXPECT_EQ(titre->Caption(), "Mois 2");
    EXPECT_EQ(jours->PanelGraphe->Caption(), "Rien");
    EXPECT_EQ(jours->NombreGraduations(), 0);
    for (auto* b : jours->Barres()) EXPECT_EQ(b->Height(), 0);

    // a number with no switch entry: the title is emptied, both elements left as they were
    d.Basculer(7, vcl::clRed);
    EXPECT_EQ(titre->Caption(), "");
    EXPECT_EQ(jours->PanelGraphe->Caption(), "Rien");
    EXPECT_EQ(parts->Lignes()[0].Textes[1]->Caption(), "  20 %");
}

TEST_F(DessinStatistiques, UnNouveauDocumentLibereLePrecedentEtSesReserves) {
    TObjetGraphique& premier = Nouveau();
    PageTroisMoisDessinStat(premier);
    premier.Construire();
    EXPECT_EQ(ObjetGraphique(), &premier);
    QPointer<TObjetHistogramme> histogrammes = ObjetHistogramme();
    QPointer<TObjetGraphBarres> graphes = ObjetGraphBarres();
    QPointer<TObjetZoneTexte> textes = ObjetZoneTexte();
    QPointer<TObjetComposeGraphique> defilement = premier.Defilement();
    QPointer<TObjetComposeHistogramme> jours = premier.Histogrammes().Emplacements[2];
    ASSERT_TRUE(histogrammes && graphes && textes && defilement && jours);

    TObjetGraphique& second = Nouveau();
    EXPECT_FALSE(histogrammes);
    EXPECT_FALSE(graphes);
    EXPECT_FALSE(textes);
    EXPECT_FALSE(defilement);
    EXPECT_FALSE(jours);
    EXPECT_EQ(ObjetGraphique(), &second);
    EXPECT_EQ(ObjetHistogramme(), &second.Histogrammes());
    EXPECT_EQ(hote_->findChildren<TObjetComposeGraphique*>().size(), 1);
    doc_.reset();
    EXPECT_EQ(ObjetGraphique(), nullptr);
    EXPECT_EQ(ObjetHistogramme(), nullptr);
}

} // namespace
