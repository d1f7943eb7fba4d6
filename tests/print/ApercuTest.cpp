// The preview of self-drawn pages driven as a user drives it: next page, zoom and its bounds, closing
// in the middle, and printing from a page, which prints the whole document again.
#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <functional>

#include "PagesDessineesEssai.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"

namespace tvl {
namespace {

using test::ImprimantesEssai;

// A self-drawn document of n pages, as the report-card printing runs it: drawn pages in order, the
// same page again after a zoom, and the whole document on the printer when asked from the preview.
struct Document {
    int pages;
    std::vector<int> dessinees;  // every page drawn, in the order of the drawing
    std::vector<uint32_t> zooms;
    bool imprime = false;

    void Page(int n) {
        TVyxCanvasDestination& d = DestinationDessin();
        dessinees.push_back(n);
        zooms.push_back(d.Zoom());
        TVyxPrinterCanvas& c = VyxPrinter().Canvas();
        c.Brush.Color = vcl::clNavy;
        d.RemplirRectangle(vcl::Rect(300, 300, 4600, 900));
        c.Font.SetHeight(-200);
        c.Font.SetColor(vcl::clBlack);
        c.Brush.Style = vcl::TBrushStyle::bsClear;
        d.SortirTexte(400, 1200, "Page " + std::to_string(n) + " sur " + std::to_string(pages));
        c.Brush.Style = vcl::TBrushStyle::bsSolid;
    }

    void Executer() {
        ContinuerApercu = true;
        OuvrirApercu();
        for (int n = 1; n <= pages && ContinuerApercu;) {
            Page(n);
            FinDePage(n == pages);
            if (!ZoomModifie) ++n;
        }
        TerminerDocument(true);
        if (ImpressionDemandee) {
            DestinationDessin().SetAvecZoom(false);
            DestinationDessin().SetSurImprimante(true);
            ContinuerApercu = true;
            ImpressionDemandee = false;
            imprime = true;
            Executer();
        }
    }
};

// A user at the preview: one action per shown window, in order; each window is photographed first.
class Utilisateur {
public:
    using Action = std::function<void(TFichePrevoir*)>;
    explicit Utilisateur(std::deque<Action> actions)
        : actions_(std::move(actions)), repondeur_([this](TFichePrevoir* f) { Agir(f); }) {}
    int fenetres = 0;
    std::vector<QImage> images;
    std::vector<bool> suivantActif, moinsActif, plusActif;

private:
    void Agir(TFichePrevoir* f) {
        ++fenetres;
        images.push_back(f->grab().toImage());
        suivantActif.push_back(f->BtnSuivant->isEnabled());
        moinsActif.push_back(f->BtnDiminuer->isEnabled());
        plusActif.push_back(f->BtnGrandir->isEnabled());
        if (actions_.empty()) {
            QTest::mouseClick(f->BtnTerminer, Qt::LeftButton);
            return;
        }
        Action a = actions_.front();
        actions_.pop_front();
        a(f);
    }
    std::deque<Action> actions_;
    test::Repondeur<TFichePrevoir> repondeur_;
};

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

TEST(Apercu, PageSuivanteZoomEtFermetureEnPage3Sur10) {
    // The forms other tests keep open for their next use (the date chooser's) are not the preview's.
    const size_t fichesAvant = NombreFichesOuvertes();
    ImprimantesEssai imprimantes;
    DestinationDessin().SetAvecZoom(true);
    SansZoom = false;
    Document doc{10, {}, {}, false};
    Utilisateur u({
        [](TFichePrevoir* f) {
            test::SauverImage(f, "apercu-page1");
            Cliquer(f->BtnSuivant);
        },
        [](TFichePrevoir* f) { Cliquer(f->BtnGrandir); },
        [](TFichePrevoir* f) {
            test::SauverImage(f, "apercu-page2-zoom110");
            // The next item of the list: one step of 9 more.
            f->BtnPercentage->setFocus();
            QTest::keyClick(f->BtnPercentage, Qt::Key_Down);
        },
        [](TFichePrevoir* f) { Cliquer(f->BtnSuivant); },
        [](TFichePrevoir* f) { Cliquer(f->BtnTerminer); },
    });
    doc.Executer();
    EXPECT_EQ(doc.dessinees, (std::vector<int>{1, 2, 2, 2, 3}));
    EXPECT_EQ(doc.zooms, (std::vector<uint32_t>{90, 90, 99, 108, 108}));
    EXPECT_EQ(IndiceZoom, 11);
    EXPECT_FALSE(doc.imprime);
    EXPECT_FALSE(ContinuerApercu);
    EXPECT_EQ(u.fenetres, 5);
    EXPECT_FALSE(VyxPrinter().Printing());
    EXPECT_EQ(NombreFichesOuvertes(), fichesAvant) << "the preview's form is freed when it closes";

    // What the first picture shows: the page, white, fitted in its box, with the navy band drawn at
    // the page's top and the text under it; the zoom controls at the left under the box.
    ASSERT_EQ(u.images.size(), 5u);
    const QImage& p1 = u.images[0];
    const QColor navy(0, 0, 128);
    const int ppi = 600, zoom = 90;
    const int echelle = MulDiv(ppi, 110, 96);
    auto versEcran = [&](int x) { return x * zoom / echelle; };
    EXPECT_GT(test::CompterPixels(p1, QRect(0, 0, p1.width(), p1.height()), navy), versEcran(4000) * versEcran(500));
    EXPECT_TRUE(u.suivantActif[0]);
    EXPECT_TRUE(u.moinsActif[0] && u.plusActif[0]);
    // The zoomed page is wider than the first one: more navy pixels.
    EXPECT_GT(test::CompterPixels(u.images[2], QRect(0, 0, p1.width(), p1.height()), navy),
              test::CompterPixels(p1, QRect(0, 0, p1.width(), p1.height()), navy));
}

TEST(Apercu, BornesDuZoom) {
    ImprimantesEssai imprimantes;
    DestinationDessin().SetAvecZoom(true);
    SansZoom = false;
    DestinationDessin().SetZoom(9);
    IndiceZoom = 0;
    Document doc{1, {}, {}, false};
    Utilisateur u({
        [](TFichePrevoir* f) {
            test::SauverImage(f, "apercu-zoom10");
            // Disabled at 10 %: a decrease asked anyway is ignored, the page drawn again unchanged.
            f->BtnDiminuerClick();
        },
        [](TFichePrevoir* f) { f->BtnPercentage->setCurrentIndex(19); },
        [](TFichePrevoir* f) { f->BtnGrandirClick(); },
        [](TFichePrevoir* f) { Cliquer(f->BtnTerminer); },
    });
    doc.Executer();
    EXPECT_EQ(doc.zooms, (std::vector<uint32_t>{9, 9, 180, 180}));
    EXPECT_FALSE(u.moinsActif[0]);
    EXPECT_TRUE(u.plusActif[0]);
    EXPECT_TRUE(u.moinsActif[2]);
    EXPECT_FALSE(u.plusActif[2]);
    EXPECT_FALSE(u.suivantActif[0]);  // a one-page document: its only page is the last
    EXPECT_EQ(IndiceZoom, 19);
}

TEST(Apercu, ImprimerDepuisLaPage2ReimprimeToutLeDocument) {
    ImprimantesEssai imprimantes;
    Document doc{4, {}, {}, false};
    Utilisateur u({
        [](TFichePrevoir* f) { Cliquer(f->BtnSuivant); },
        [](TFichePrevoir* f) {
            test::SauverImage(f, "apercu-sans-zoom");
            Cliquer(f->BtnLancerImpression);
        },
    });
    doc.Executer();
    EXPECT_TRUE(doc.imprime);
    EXPECT_EQ(doc.dessinees, (std::vector<int>{1, 2, 1, 2, 3, 4}));
    EXPECT_EQ(u.fenetres, 2);
    // Without zooming the controls stay hidden.
    const QString f = QString::fromStdString(ImprimantesEssai::Fichier("Bureau"));
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {f}), "Pages"), "4");
    const std::string p4 = test::Poppler("pdftotext", {"-f", "4", "-l", "4", f, "-"});
    EXPECT_NE(p4.find("Page 4 sur 4"), std::string::npos) << p4;
}

} // namespace
} // namespace tvl
