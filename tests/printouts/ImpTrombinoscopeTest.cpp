// The photo board printout: its measures and its page plan as tables (never more photo rows on a
// page than its height holds), the photo size typed in centimetres, and a class printed to PDF from
// its form with the administrator logged in: a photo, a damaged photo and no photo, each an
// equal slot with the name under it, the second page titled with the continuation word.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpTrombinoscope.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

// A translated text as pdftotext writes it.
std::string TexteTrombi(const char* cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }

// Runs the measure calculation over a table of photo sizes and page sizes. Lengths are in
// millimetres except the text line height, which comes in tenths, so 50 means 5 mm. Each
// expectation carries the case's text, so a failure names its row.
TEST(MiseEnPageTrombinoscope, PhotosParRangeeEtRangeesParPage) {
    struct Cas {
        const char* quoi;
        int32_t w, h;
        double largeur, corps, ligne;  // mm, mm, tenths of mm
        uint32_t parPage;
        int32_t ecart;
        // Expected photos per row, photo rows per page and text lines per photo row. The last one
        // agrees with the page's lines divided by its photo rows, truncated: 19 / 4 gives 4, 19 /
        // 2 gives 9 and 19 / 7 gives 2. It is 1 when no photo row fits.
        uint32_t n, m, f;
    };
    // The gap follows the photo's width and not its height: 4 for 15 mm, 10 for 35 mm whether the
    // photo is 45 or 90 high, 20 for 70 mm. A photo exactly as wide as the page gives 0 per row,
    // although the formula would yield trunc(0 / 90) + 1 = 1. In the last case trunc(1985 / 19) +
    // 1 = 105 is cut down to 50.
    const Cas cas[] = {
        {"identity size on 190 mm: gap 10, trunc(155 / 45) + 1", 35, 45, 190, 277, 50, 19, 10, 4, 4, 4},
        {"70 mm wide: gap 20", 70, 90, 190, 277, 50, 19, 20, 2, 2, 9},
        {"a photo as wide as the page", 70, 90, 70, 277, 50, 19, 20, 0, 2, 9},
        {"too tall for the body", 35, 90, 190, 100, 50, 19, 10, 4, 0, 1},
        {"at most 50 a row", 15, 20, 2000, 277, 50, 19, 4, 50, 7, 2},
    };
    for (const Cas& c : cas) {
        const MiseEnPageTrombinoscope m = CalculerMiseEnPageTrombinoscope(c.w, c.h, c.largeur, c.corps, c.ligne, 2, c.parPage);
        EXPECT_EQ(m.Ecart, c.ecart) << c.quoi;
        EXPECT_EQ(m.ParRangee, c.n) << c.quoi;
        EXPECT_EQ(m.RangeesParPage, c.m) << c.quoi;
        EXPECT_EQ(m.LignesParRangee, c.f) << c.quoi;
    }
}

// The rows (from 1) that open a photo row, and the page of the resource each falls on.
struct Rangees {
    // Parallel lists: entry i of both describes the same photo row. The line numbers count from
    // the top of the whole plan, while the pages count from 1 for the class being planned.
    std::vector<uint32_t> lignes, pages;
    size_t total = 0;
};
// Fills in just the three measures that the plan depends on, so a page plan can be tested without
// any photo size. The last argument stands for the lines that earlier classes have already put in
// the plan.
Rangees Planifier(uint32_t personnes, uint32_t n, uint32_t m, uint32_t f, uint32_t parPage, uint32_t deja = 0) {
    MiseEnPageTrombinoscope mise;
    mise.ParRangee = n;
    mise.RangeesParPage = m;
    mise.LignesParRangee = f;
    // The parentheses create that many default lines; braces would be easier to misread as a list
    // of values. The planner appends to this vector, so these lines have to be there before it is
    // called.
    std::vector<LignePlanTrombinoscope> plan(deja);
    PlanifierRessourceTrombinoscope(plan, personnes, mise, parPage);
    Rangees r;
    // Starts after the lines that were there beforehand, so they are never reported as rows of
    // this class. The index still counts them: with 19 earlier lines, the first new one is
    // reported as 20.
    for (size_t i = deja; i < plan.size(); ++i)
        if (plan[i].Photos) {
            r.lignes.push_back(uint32_t(i + 1));
            r.pages.push_back(plan[i].Page);
        }
    // The total includes the earlier lines and the blank ones that complete the last page, which
    // is how the cases check that a class ends on a page boundary.
    r.total = plan.size();
    return r;
}

TEST(MiseEnPageTrombinoscope, PlanDesPages) {
    using V = std::vector<uint32_t>;
    struct Cas {
        const char* quoi;
        uint32_t personnes, n, m, f, p, deja;
        V lignes, pages;
        size_t total;
    };
    const Cas cas[] = {
        {"8 pupils, 4 a row: two rows, the page completed", 8, 4, 4, 4, 19, 0, {1, 5}, {1, 1}, 19},
        // 19 rows and m = 4: a fifth row on row 17 would run past the body; it opens the next page
        {"19 rows, m = 4: four rows a page", 20, 4, 4, 4, 19, 0, {1, 5, 9, 13, 20}, {1, 1, 1, 1, 2}, 38},
        {"20 rows, m = 5", 20, 4, 5, 4, 20, 0, {1, 5, 9, 13, 17}, {1, 1, 1, 1, 1}, 20},
        {"a second class starts on a new page", 3, 4, 4, 4, 19, 19, {20}, {1}, 38},
        {"nobody", 0, 4, 4, 4, 19, 0, {}, {}, 0},
        {"no photo fits a row", 5, 0, 4, 4, 19, 0, {}, {}, 0},
        {"no row fits the page", 5, 4, 0, 1, 19, 0, {}, {}, 0},
        {"m not below the rows of a page", 5, 4, 19, 1, 19, 0, {}, {}, 0},
    };
    for (const Cas& c : cas) {
        const Rangees r = Planifier(c.personnes, c.n, c.m, c.f, c.p, c.deja);
        EXPECT_EQ(r.lignes, c.lignes) << c.quoi;
        EXPECT_EQ(r.pages, c.pages) << c.quoi;
        EXPECT_EQ(r.total, c.total) << c.quoi;
    }
}

// The typed text is in centimetres with one decimal and the result in millimetres. The other side
// follows at 7 to 9, rounded to the nearest: a width of 15 gives 19.3, so 19, and a height of 20
// gives 15.6, so 16.
TEST(MiseEnPageTrombinoscope, TailleSaisie) {
    // A refused entry must return this size whole, both sides together, and not just the side that
    // was typed.
    const TaillePhotoTrombinoscope courante{35, 45};
    struct Cas {
        const char* quoi;
        bool largeur;
        const char* texte;
        int32_t w, h;
    };
    // Both ends of each range are tried with their neighbours: widths 15 to 70 and heights 20 to
    // 90 are taken, while 14, 71, 19 and 91 are refused. An underscore is an unfilled position of
    // the input mask and reads as 0, so "4,_" is 40 mm, whereas "_,_" is 0 and falls out of range.
    const Cas cas[] = {
        {"70 mm wide: 90 high", true, "7,0", 70, 90},
        {"71 mm: the previous width", true, "7,1", 35, 45},
        {"14 mm: the previous width", true, "1,4", 35, 45},
        {"15 mm wide", true, "1,5", 15, 19},
        {"blanks count as zeros", true, "4,_", 40, 51},
        {"nothing typed", true, "_,_", 35, 45},
        {"90 mm high: 70 wide", false, "9,0", 70, 90},
        {"91 mm high: the previous height", false, "9,1", 35, 45},
        {"20 mm high", false, "2,0", 16, 20},
        {"19 mm high: the previous height", false, "1,9", 35, 45},
    };
    for (const Cas& c : cas) {
        const TaillePhotoTrombinoscope t =
            c.largeur ? SaisirLargeurTrombinoscope(c.texte, courante) : SaisirHauteurTrombinoscope(c.texte, courante);
        EXPECT_EQ(t.Largeur, c.w) << c.quoi;
        EXPECT_EQ(t.Hauteur, c.h) << c.quoi;
    }
}

// A photo fills its slot at its own proportions, centred, whatever its pixel count.
TEST(MiseEnPageTrombinoscope, PhotoDansSonCadre) {
    // A slot 350 wide and 450 high, the 7 to 9 of a standard photo, placed away from the origin so
    // that a result that forgets the slot's left or top edge fails.
    const vcl::TRect cadre{100, 200, 100 + 350, 200 + 450};
    struct Cas {
        const char* quoi;
        int32_t w, h;
        vcl::TRect attendu;
    };
    // The square picture is reduced to 350 by 350, which leaves 100 of height, 50 above and 50
    // below: top 250, bottom 600. The 90 by 450 one keeps its size, with (350 - 90) / 2 = 130 on
    // either side: left 230, right 320. A picture of size 0 has no proportions to keep and gets
    // the whole slot.
    const Cas cas[] = {
        {"the slot's proportions, few pixels", 70, 90, cadre},
        {"wider: full width, centred in height", 400, 400, {100, 250, 450, 600}},
        {"taller: full height, centred in width", 90, 450, {230, 200, 320, 650}},
        {"no picture", 0, 0, cadre},
    };
    for (const Cas& c : cas) {
        const vcl::TRect r = CadrePhotoTrombinoscope(cadre, c.w, c.h);
        // Putting the four edges in vectors lets a single expectation compare them and print both
        // rectangles in full when they differ.
        EXPECT_EQ(std::vector<int>({r.Left, r.Top, r.Right, r.Bottom}),
                  std::vector<int>({c.attendu.Left, c.attendu.Top, c.attendu.Right, c.attendu.Bottom})) << c.quoi;
    }
}

// Gives each test a base holding one class, 6A, and its record number. The list of pupils starts
// empty; the test fills it in creation order, so index 0 is ELEVE00.
class ImpTrombinoscope : public ::essai::BaseImpressionVide {
protected:
    // SetUp gives this number to the base and TearDown deletes the PHOTO subfolder of the same
    // number, so the two uses must stay in step or photo files stay on disk after the run.
    static constexpr uint32_t kIdentBase = 40377;
    uint32_t classe = 0;
    std::vector<uint32_t> eleves;

    void SetUp() override {
        ::essai::BaseImpressionVide::SetUp();
        Entete.IdentifiantBase = kIdentBase;
        ASSERT_TRUE(CreerClasse("6A"));
        // Read straight after the creation, while the new class is still the table's current
        // record; creating anything else in that table first would give another number.
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    void TearDown() override {
        // The photos are files next to the base and not records in it, so they need a removal of
        // their own. It does no harm when a test wrote no photo.
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO/" + QString::number(kIdentBase)).removeRecursively();
        ::essai::BaseImpressionVide::TearDown();
    }
    // Encodes a plain 70 by 90 picture in memory. Its proportions are those of the 35 by 45 mm
    // slot, so it fills the slot without margins.
    static QByteArray Jpeg() {
        QImage image(70, 90, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "JPG");
        return octets;
    }
};

TEST_F(ImpTrombinoscope, UneClasseEnPdf) {
    // Declared before the form because locals are destroyed in reverse order: the test printers
    // are still there while the form closes.
    test::ImprimantesEssai imprimantes;
    // ELEVE00 has a photo, ELEVE01 a damaged one, the others none
    for (int i = 0; i < 30; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "ELEVE%02d", i);
        // The remainder keeps the day between 1 and 28, so pupil 28 is born on 1 January again and
        // no date is invalid.
        ASSERT_TRUE(CreerEleve(nom, "Jean", classe, EncoderDate(2012, 1, 1 + i % 28)));
        eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
    }
    const QByteArray jpeg = Jpeg();
    TFluxMemoire flux;
    flux.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    ASSERT_TRUE(EcrirePhotoEleve(eleves[0], flux));
    std::string chemin;
    CheminPhotoEleve(eleves[1], chemin);
    QFile abime(QString::fromStdString(chemin + ".jpg"));
    // Opening for writing creates the file but not its folder, so this comes after the first
    // pupil's photo has been stored and stops the test if the folder is not there.
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    // Half of the bytes keep a valid JPEG beginning, so the file looks like a photo until it is
    // decoded.
    abime.write(jpeg.left(jpeg.size() / 2));
    abime.close();
    ASSERT_TRUE(PhotoEleveChargerJPEG(eleves[1]).isNull()) << "the fixture: a photo that does not decode";

    DemandeImpTrombinoscope demande;
    demande.Selection = {classe};
    TFicheImpTrombinoscope fiche(demande);
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // typed as the user would: 71 mm is refused, the standard size printed
    QTest::mouseClick(fiche.RadioButtonPhotoPersonnalise, Qt::LeftButton, {}, QPoint(5, 5));
    // The size boxes accept typing only while the custom size is chosen, so without this check the
    // keystrokes below could go nowhere unnoticed.
    ASSERT_TRUE(fiche.MaskEditLargeurPhoto->isEnabled());
    fiche.MaskEditLargeurPhoto->setFocus();
    fiche.MaskEditLargeurPhoto->selectAll();
    // The digits go around the mask's comma: "71" reads as 7,1 cm. Return validates the entry, and
    // since 71 mm is above the limit the box goes back to the 3,5 of the standard width.
    QTest::keyClicks(fiche.MaskEditLargeurPhoto, "71");
    QTest::keyClick(fiche.MaskEditLargeurPhoto, Qt::Key_Return);
    EXPECT_EQ(fiche.MaskEditLargeurPhoto->displayText().toStdString(), "3,5");
    fiche.MaskEditLargeurPhoto->selectAll();
    QTest::keyClicks(fiche.MaskEditLargeurPhoto, "70");
    QTest::keyClick(fiche.MaskEditLargeurPhoto, Qt::Key_Return);
    EXPECT_EQ(fiche.MaskEditHauteurPhoto->displayText().toStdString(), "9,0");
    // The 7,0 by 9,0 just typed is left behind on purpose: the printed width checked further down
    // must be 35, which shows that the unused custom size does not leak into the printout.
    QTest::mouseClick(fiche.RadioButtonPhotoStandard, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(fiche.MaskEditLargeurPhoto->isEnabled());

    QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-trombinoscope-admin.pdf";
    // Replaces the preview by a direct export to files. It has to be set before the preview button
    // is clicked, and it keeps references to locals of this test, so it must not be called once
    // the test has returned.
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-trombinoscope-admin", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    const MiseEnPageTrombinoscope m = fiche.DerniereMiseEnPage;
    // These two stop the test if a measure is 0, because their product divides the number of
    // pupils further down.
    ASSERT_GT(m.ParRangee, 0u);
    ASSERT_GT(m.RangeesParPage, 0u);
    EXPECT_EQ(m.Largeur, 35);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    // The message is built only when the expectation fails, that is when the list holds something,
    // so the first element is never asked of an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();

    // each page holds at most m rows of n names; the names of a row on one line
    const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
    // For each page, the distinct heights at which names are printed. Names within 1 point of each
    // other count as one row, which absorbs rounding in the extracted positions.
    std::map<int, std::vector<double>> lignesParPage;
    std::map<std::string, test::MotPdf> noms;
    for (const test::MotPdf& w : mots)
        if (w.texte.rfind("ELEVE", 0) == 0) {
            noms[w.texte] = w;
            auto& v = lignesParPage[w.page];
            if (std::none_of(v.begin(), v.end(), [&](double y) { return std::abs(y - w.yMin) < 1; })) v.push_back(w.yMin);
        }
    // Compared before the lookups by name below, because the map's brackets insert an empty entry
    // for a missing name and would make the count right by accident.
    EXPECT_EQ(noms.size(), eleves.size());
    // A division rounded up: with 4 photos a row and 4 rows a page, 30 pupils give (30 + 15) / 16
    // = 2 pages.
    const uint32_t pages = (uint32_t(eleves.size()) + m.ParRangee * m.RangeesParPage - 1) / (m.ParRangee * m.RangeesParPage);
    ASSERT_GE(pages, 2u) << "the fixture: a class on two pages";
    EXPECT_EQ(lignesParPage.size(), pages);
    for (const auto& [page, ys] : lignesParPage) EXPECT_LE(ys.size(), m.RangeesParPage) << "page " << page;
    EXPECT_NEAR(noms["ELEVE01"].yMin, noms["ELEVE00"].yMin, 1) << "the damaged photo keeps its slot in the row";
    EXPECT_NEAR(noms["ELEVE02"].yMin, noms["ELEVE00"].yMin, 1);
    // the second name starts one slot and one gap further: 45 mm
    EXPECT_NEAR(noms["ELEVE01"].xMin - noms["ELEVE00"].xMin, 45 / 25.4 * 72, 2);
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    const std::vector<std::string> parPage = ::essai::PagesTextePdf(texte);
    // Stops here on a wrong page count, since the first two elements are read without any further
    // check.
    ASSERT_EQ(parPage.size(), pages) << texte;
    const std::string titre = TexteTrombi("EcnTrombinoscopeElevesDeLaClasse") + " 6A";
    EXPECT_NE(parPage[0].find(titre), std::string::npos) << parPage[0];
    EXPECT_EQ(parPage[0].find(TexteTrombi("TvlRepImpressionSuite")), std::string::npos);
    EXPECT_NE(parPage[1].find(titre + " " + TexteTrombi("TvlRepImpressionSuite")), std::string::npos) << parPage[1];
    // one picture drawn: the damaged file draws none
    const std::string images = test::Poppler("pdfimages", {"-list", QString::fromStdString(pdf)});
    // The listing opens with two heading lines and then has one line per picture, so the line
    // breaks minus 2 give the number of pictures: 3 breaks for the one expected here.
    int n = 0;
    for (size_t at = images.find("\n"); at != std::string::npos; at = images.find("\n", at + 1)) ++n;
    EXPECT_EQ(n - 2, 1) << images;
}

} // namespace
} // namespace tvl
