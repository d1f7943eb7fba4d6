// The report and its page bands: pages, rows, OnLire, automatic lines, header and footer, messages,
// confirmation, abort, and the recorded pages played back to PDF (read with poppler-utils) and PNG.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ImpressionEssai.h"
#include "basefile/EnteteBase.h"
#include "controls/Traduction.h"
#include "objectdb/Traduction.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ProgressWindow.h"

namespace tvl {
namespace {

using test::ImpressionEssai;
using test::MessagesScriptes;

// ---- Pages ------------------------------------------------------------------------------------

struct CasPagination {
    // Rows handed to the trial printout, before any are split into pages.
    uint32_t lignes;
    // What Preparer must return; false goes with zero pages and one message.
    bool prete;
    int32_t pages;
    const char* message;  // key of the message shown, nullptr for none
};

// The page count is the rows divided by ten, rounded up: 25 rows need 3 pages, 30 fill exactly 3,
// 10 fit on 1. With no row at all, Preparer refuses, shows one message and leaves no page behind.
TEST(Rapport, DixLignesParPageDonnentLesPagesEtLesMessagesAttendus) {
    const CasPagination cas[] = {
        {25, true, 3, nullptr},
        {30, true, 3, nullptr},
        {10, true, 1, nullptr},
        {0, false, 0, "VclQrReportAucuneDonneeAImprimer"},
    };
    for (const CasPagination& c : cas) {
        SCOPED_TRACE(c.lignes);
        ImpressionEssai imp(c.lignes);
        imp.FixerLignesParPage(10);
        ASSERT_EQ(imp.R.LignesParPage, 10u);
        // Created before Preparer, so that the texts and titles shown during the preparation end
        // up in its lists.
        MessagesScriptes messages;
        EXPECT_EQ(imp.Preparer(), c.prete);
        EXPECT_EQ(imp.R.NombrePages, c.pages);
        EXPECT_EQ(imp.R.Pages.size(), static_cast<size_t>(c.pages));
        if (c.message) {
            ASSERT_EQ(messages.Textes.size(), 1u);
            EXPECT_EQ(messages.Textes[0], TraduireCle(c.message));
            EXPECT_EQ(messages.Titres[0], TraduireCle("VclQrReportImpressionImpossible"));
            // A refused printout has no page to generate, so the drawing checks below apply to the
            // accepted cases alone.
            continue;
        }
        EXPECT_TRUE(messages.Textes.empty());
        ASSERT_TRUE(imp.R.Generate());
        EXPECT_EQ(static_cast<int32_t>(imp.R.RecordedPages().size()), c.pages);
        // The counter goes by whole pages, not by data: 25 rows on 3 pages give 30, the five empty
        // rows at the end of page 3 included.
        EXPECT_EQ(imp.R.LignesImprimees, static_cast<uint32_t>(c.pages) * 10u);
        // Freeing the pages must also take their children out of the detail band, which is why
        // both Pages and Detail are checked afterwards.
        imp.R.LibererPages();
        EXPECT_TRUE(imp.R.Pages.empty());
        EXPECT_FALSE(imp.R.Detail()->HasChild());
    }
}

// The widths of a page's columns from what their texts need (tenths of a millimetre; 0: nothing
// measured) and the page's width.
TEST(Rapport, LargeursDesColonnesDApresLeursTextesEtLaPage) {
    // Each case gives the widths asked for, the widths the texts need and the page width, then the
    // widths expected. In the second case the first column lacks 30 (90 - 60); the second can
    // spare 60 (100 - 40) and gives 30, so the row becomes 90 + 70 + 100 + 40 = 300. In the fifth,
    // three needs of 110 make 330, too much for 300, so two columns remain and share the page at
    // 150 each.
    const struct {
        const char* quoi;
        std::vector<double> largeurs, besoins;
        double page;
        std::vector<double> attendues;
    } cas[] = {
        {"room enough, nothing cut: kept", {100, 100, 100}, {50, 50, 50}, 300, {100, 100, 100}},
        {"a cut date takes from the others' spare room, an unmeasured column keeps its own",
         {60, 100, 100, 40}, {90, 40, 0, 0}, 300, {90, 70, 100, 40}},
        {"columns past the page give back their spare room", {200, 200, 200}, {50, 50, 50}, 300, {100, 100, 100}},
        {"a long free text takes a third of the page at most", {60, 120, 120}, {400, 20, 20}, 300, {100, 100, 100}},
        {"not enough room: the columns that fit whole, widened to the page", {120, 120, 120}, {110, 110, 110}, 300, {150, 150}},
        {"not enough room: a column starting at the page's edge is not printed",
         {100, 100, 100, 100}, {100, 100, 100, 100}, 300, {100, 100, 100}},
        {"a first column wider than the page is cut at it", {400, 100}, {400, 50}, 300, {300}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A working copy, because the function rewrites the widths in place and shortens the
        // vector when columns are dropped.
        std::vector<double> l = c.largeurs;
        // The returned number of columns must agree with the length left in the vector, which the
        // next assertion checks before the elements are compared.
        EXPECT_EQ(RepartirLargeursColonnes(l, c.besoins, c.page), int32_t(c.attendues.size()));
        ASSERT_EQ(l.size(), c.attendues.size());
        for (size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(l[i], c.attendues[i], 0.01) << i;
    }
}

// Preparing twice without freeing in between must not add up: 45 rows make 5 pages, then 25 rows
// make 3. If the first pages stayed, 8 would be recorded.
TEST(Rapport, UneNouvellePreparationRemplaceLesPagesDeLaPrecedente) {
    ImpressionEssai imp(45);
    imp.FixerLignesParPage(10);
    ASSERT_TRUE(imp.Preparer());
    imp.Lignes.resize(25);
    ASSERT_TRUE(imp.Preparer());
    ASSERT_TRUE(imp.R.Generate());
    EXPECT_EQ(imp.R.RecordedPages().size(), 3u);
    imp.R.LibererPages();
}

TEST(Rapport, PageTropPetiteOuSansColonneNePrepareRien) {
    // Both refusals run in mode 0, where one message is shown, and in mode 2, where the same
    // failure must stay silent and be known by the return value alone.
    for (uint8_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        {
            ImpressionEssai imp(5);
            imp.R.ModeImpression = mode;
            // A body of one row and a half: the title row fits, not one data row.
            imp.R.CalculerMiseEnPage();
            // The bottom margin is worked out backwards: page length less top margin, header,
            // footer and the wanted body. It needs the band heights and the row height, hence the
            // layout calculation just before. HauteurLigne is in tenths of the page's unit, so a
            // row height of 60 would leave a body of 9.
            imp.R.SetBottomMargin(imp.R.PageLength() - imp.R.TopMargin() - imp.R.PageHeader()->Height() -
                                  imp.R.PageFooter()->Height() - 1.5 * imp.R.HauteurLigne / 10);
            MessagesScriptes messages;
            EXPECT_FALSE(imp.Preparer());
            // One row and a half less the title row leaves half a row, which counts as zero data
            // rows and not as one.
            EXPECT_EQ(imp.R.LignesParPage, 0u);
            EXPECT_TRUE(imp.R.Pages.empty());
            EXPECT_EQ(messages.Textes.size(), mode == 2 ? 0u : 1u);
            if (mode != 2) {
                EXPECT_EQ(messages.Textes[0], TraduireCle("VclQrReportEspaceImpressionInsuffisant"));
            }
        }
        {
            ImpressionEssai imp(25);
            imp.FixerLignesParPage(10);
            imp.R.ModeImpression = mode;
            // The refusal concerns the whole job: whatever was prepared for other pages must be
            // gone too, so Pages is empty and the detail band has no child left.
            imp.SansColonneDernierePage = true;
            MessagesScriptes messages;
            EXPECT_FALSE(imp.Preparer());
            EXPECT_TRUE(imp.R.Pages.empty());
            EXPECT_FALSE(imp.R.Detail()->HasChild());
            EXPECT_EQ(messages.Textes.size(), mode == 2 ? 0u : 1u);
            if (mode != 2) {
                EXPECT_EQ(messages.Textes[0], TraduireCle("VclQrReportAucuneColonnesSelectionnee"));
            }
        }
    }
}

// ---- Rows and their states --------------------------------------------------------------------

struct CasLigne {
    // Pages count from 1, but rows count from 0 and include the title rows: with three of them,
    // row 3 is the first data row of a page.
    int page, ligne;
    bool titre, donnee, premiere, dernierePage, derniereImpression, lue;
};

// Each page visits its 3 title rows and 10 data rows, even the last one, where 5 data rows remain:
// 3 pages of 13 make 39 visits. The flags are then sampled where they change.
TEST(Bande, TroisLignesDeTitreEtDixDeDonneesVisitentTreizeLignesParPage) {
    ImpressionEssai imp(25);
    imp.R.LignesFixes = 3;
    imp.FixerLignesParPage(10);
    ASSERT_TRUE(imp.Preparer());
    ASSERT_TRUE(imp.R.Generate());
    // Fatal on purpose: the table below indexes directly into the visits.
    ASSERT_EQ(imp.Visites.size(), 3u * 13u);
    const CasLigne cas[] = {
        {1, 0, true, false, false, false, false, false},
        {1, 2, true, false, false, false, false, false},
        {1, 3, false, true, true, false, false, true},
        {1, 4, false, true, false, false, false, true},
        {1, 12, false, true, false, true, false, true},
        {2, 0, true, false, false, false, false, false},
        {2, 3, false, true, true, false, false, true},
        {3, 3, false, true, true, false, false, true},
        {3, 7, false, true, false, false, true, true},   // the 25th row
        {3, 8, false, true, false, false, false, false},  // after the data: visited, not read
        {3, 12, false, true, false, true, false, false},
    };
    for (const CasLigne& c : cas) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " ligne " << c.ligne);
        // Visits are stored in drawing order, so page 3 row 7 is at 2 * 13 + 7 = 33. It is the
        // fifth data row of that page, after the twenty on pages 1 and 2, thus the 25th.
        const test::VisiteLigne& v = imp.Visites[static_cast<size_t>((c.page - 1) * 13 + c.ligne)];
        EXPECT_EQ(v.page, c.page);
        EXPECT_EQ(v.ligne, c.ligne);
        EXPECT_EQ(v.etat.LigneTitre, c.titre);
        EXPECT_EQ(v.etat.LigneDonnee, c.donnee);
        EXPECT_EQ(v.etat.PremiereLigneDonnee, c.premiere);
        // The last row of a page is a position, flagged on row 12 even when it is empty; the last
        // row of the printout is the last one with data, here row 7 of page 3. The two flags
        // therefore fall on different rows of page 3.
        EXPECT_EQ(v.etat.DerniereLignePage, c.dernierePage);
        EXPECT_EQ(v.etat.DerniereLigneImpression, c.derniereImpression);
        EXPECT_EQ(v.etat.LigneLue, c.lue);
    }
}

// Titles may depend on the data of their page, so the page's first row is read before them and
// then read again as a data row. The expected calls are 1, 1, 2 to 10, then 11, 11, 12 to 20, then
// 21, 21, 22 to 25: 28 calls for 25 rows.
TEST(Bande, OnLireRecoitLaPremiereLigneDeLaPageAvantLesTitresPuisChaqueLigne) {
    ImpressionEssai imp(25);
    imp.FixerLignesParPage(10);
    ASSERT_TRUE(imp.Preparer());
    ASSERT_TRUE(imp.R.Generate());
    std::vector<uint32_t> attendues;
    for (uint32_t page = 0; page < 3; ++page) {
        attendues.push_back(page * 10 + 1);
        // The minimum stops the last page at row 25; the five empty rows after it must not call
        // OnLire.
        for (uint32_t n = page * 10 + 1; n <= std::min(25u, page * 10 + 10); ++n) attendues.push_back(n);
    }
    EXPECT_EQ(imp.Lues, attendues);
    // A second run starts again from the first row.
    imp.Lues.clear();
    ASSERT_TRUE(imp.R.Generate());
    EXPECT_EQ(imp.Lues, attendues);
}

struct CasBords {
    bool cadre, separation, separationColonne;
    uint32_t horsCadre;
    int page, ligne;
    // Sides expected on the first, middle and last column, added up as bits: 1 left, 2 bottom, 4
    // right, 8 top. A left cell with 9 has its left and top lines, a right cell with 6 its right
    // and bottom lines.
    uint8_t gauche, milieu, droite;
};

// 12 rows, 10 a page, 1 title row: page 1 holds rows 1 to 10, page 2 rows 11 and 12.
TEST(Bande, LesTraitsAutomatiquesSuiventLeCadreLesSeparateursEtLesLignesHorsCadre) {
    // Row 0 is the title, so row 10 of page 1 is data row 10, and rows 1 and 2 of page 2 are data
    // rows 11 and 12. Row 3 of page 2 comes after the data and gets no line in any setting tested.
    const CasBords cas[] = {
        // Frame only: the title row closes the frame above, the first row of a page gets a top line,
        // the last row of a page and of the printout a bottom line, the outer columns their sides.
        {true, false, false, 0, 1, 0, 3, 2, 6},
        {true, false, false, 0, 1, 1, 9, 8, 12},
        {true, false, false, 0, 1, 5, 1, 0, 4},
        {true, false, false, 0, 1, 10, 3, 2, 6},
        {true, false, false, 0, 2, 1, 9, 8, 12},
        {true, false, false, 0, 2, 2, 3, 2, 6},
        {true, false, false, 0, 2, 3, 0, 0, 0},
        // Two last rows outside the frame: a bottom line under row 10, a top line over row 11, then nothing.
        {true, false, false, 2, 1, 10, 3, 2, 6},
        {true, false, false, 2, 2, 1, 8, 8, 8},
        {true, false, false, 2, 2, 2, 0, 0, 0},
        // Separators, not on the title row nor on the rows outside the frame.
        {false, true, false, 2, 1, 0, 0, 0, 0},
        {false, true, false, 2, 1, 4, 10, 10, 10},
        {false, true, false, 2, 2, 1, 0, 0, 0},
        {false, false, true, 0, 1, 0, 0, 0, 0},
        {false, false, true, 0, 2, 2, 5, 5, 5},
        {false, false, true, 0, 2, 3, 0, 0, 0},
    };
    for (const CasBords& c : cas) {
        SCOPED_TRACE(testing::Message() << "cadre " << c.cadre << " sep " << c.separation << " col "
                                        << c.separationColonne << " hors " << c.horsCadre << " page " << c.page
                                        << " ligne " << c.ligne);
        // A new printout for each case, since the visits are counted from the start: 2 pages of 1
        // title and 10 data rows make 22.
        ImpressionEssai imp(12);
        imp.R.EncadreImpression = c.cadre;
        imp.R.ImprimerTraitSeparation = c.separation;
        imp.R.ImprimerTraitSeparationColonne = c.separationColonne;
        // With 2, data rows 11 and 12 lie outside the frame, so the frame ends at the foot of page
        // 1, and row 11 shows just the line above it.
        imp.R.LignesFinHorsCadre = c.horsCadre;
        imp.FixerLignesParPage(10);
        ASSERT_TRUE(imp.Preparer());
        ASSERT_TRUE(imp.R.Generate());
        ASSERT_EQ(imp.Visites.size(), 22u);
        const test::VisiteLigne& v = imp.Visites[static_cast<size_t>((c.page - 1) * 11 + c.ligne)];
        EXPECT_EQ(v.bords[0], c.gauche);
        EXPECT_EQ(v.bords[1], c.milieu);
        EXPECT_EQ(v.bords[2], c.droite);
    }
}

// ---- Header and footer ------------------------------------------------------------------------

TEST(Rapport, UnTitreTropLargeEstCoupeEtFinitParUnPoint) {
    ImpressionEssai imp(5);
    imp.R.TitrePage = std::string(300, 'M');
    // Keeps the labels after the layout has measured them, so that the test can read their
    // captions and sizes; LibererPages at the end lets them go.
    imp.R.LibererLibellesApresMesure = false;
    imp.R.CalculerMiseEnPage();
    const std::string titre = imp.R.LibelleTitre->Caption();
    ASSERT_GT(titre.size(), 2u);
    EXPECT_EQ(titre.back(), '.');
    // Apart from the final point, the caption must be an unchanged beginning of the title, with
    // nothing replaced or reordered.
    EXPECT_EQ(titre.substr(0, titre.size() - 1), std::string(titre.size() - 1, 'M'));
    // The width open to the title is the page less both side margins; the label's screen width is
    // scaled to the same unit before the comparison.
    const double zone = imp.R.PageWidth() - imp.R.LeftMargin() - imp.R.RightMargin();
    EXPECT_LE(imp.R.LibelleTitre->ScreenWidth() * 0.267, zone);
    // One character more would not fit.
    imp.R.LibelleTitre->SetCaption(std::string(titre.size(), 'M') + ".");
    // Shows that the cut is no shorter than needed. If 40 letters and a point were kept, the
    // caption has 41 characters, and the retry with 41 letters and a point must overflow.
    EXPECT_GT(imp.R.LibelleTitre->ScreenWidth() * 0.267, zone);
    imp.R.LibererPages();
}

TEST(Rapport, LaHauteurDeLEnTeteVientDesLibellesImprimes) {
    ImpressionEssai imp(5);
    // With neither date nor page number the expression is empty and its label must add nothing to
    // the header height.
    imp.R.ImprimeDate = false;
    imp.R.ImprimeNumeroPage = false;
    imp.R.LibererLibellesApresMesure = false;
    imp.R.CalculerMiseEnPage();
    const double titre = imp.R.LibelleTitre->Height(), sous = imp.R.LibelleSousTitre->Height();
    // The header is one and a half title heights, one and a half subtitle heights and a further
    // half subtitle as a gap. Heights of 6 and 4 would give 9 + 6 + 2 = 17.
    EXPECT_NEAR(imp.R.PageHeader()->Height(), 1.5 * titre + 1.5 * sous + sous / 2, 1e-9);
    EXPECT_EQ(imp.R.ExpressionDatePage->Expression(), "");
    const double sansDate = imp.R.PageHeader()->Height();

    imp.R.ImprimeDate = true;
    imp.R.ImprimeNumeroPage = true;
    imp.R.ProportionFontBande = -2;
    // The layout is calculated again after the settings change. Font sizes change with it, so the
    // heights below are read afresh from the labels instead of reusing the values saved above.
    imp.R.CalculerMiseEnPage();
    EXPECT_EQ(imp.R.ExpressionDatePage->Expression(), "DATE+' '+TIME+'  Page : '+PAGENUMBER");
    EXPECT_EQ(imp.R.ExpressionDatePage->Font().Size(), 5);  // 8 - 2, small size
    EXPECT_EQ(imp.R.LibelleTitre->Font().Size(), 8);
    // The date line enters with its plain height, between the title and the subtitle, without the
    // factor of one and a half that those two have.
    EXPECT_NEAR(imp.R.PageHeader()->Height(),
                1.5 * imp.R.LibelleTitre->Height() + imp.R.ExpressionDatePage->Height() +
                    1.5 * imp.R.LibelleSousTitre->Height() + imp.R.LibelleSousTitre->Height() / 2,
                1e-9);
    EXPECT_NE(imp.R.PageHeader()->Height(), sansDate);
    // The footer: its text, and the maker's line with the year of the clock.
    EXPECT_EQ(imp.R.LibellePied->Caption(), "Pied de page du college");
    EXPECT_EQ(imp.R.PageFooter()->Height(), imp.R.LibellePied->Height());
    EXPECT_EQ(imp.R.LibelleMention->Caption(), TraduireCle("VclQrReportMention") + " 2027");
    imp.R.LibererPages();
    // The labels kept for reading are released with the pages, and the pointer is reset, so no
    // label may be used after this call.
    EXPECT_EQ(imp.R.LibelleTitre, nullptr);
}

// Text between quotes is copied as it stands, with a quote inside it written twice; DATE, TIME and
// PAGENUMBER outside quotes are replaced by their values. The plus sign joins without adding a
// space, hence the quoted blank between date and time. An empty expression gives an empty text.
TEST(Moteur, LesExpressionsDonnentDateHeureEtNumeroDePage) {
    const QDateTime t(QDate(2027, 3, 5), QTime(14, 7, 9));
    const struct {
        const char* expression;
        const char* texte;
    } cas[] = {
        {"DATE+' '+TIME+'  Page : '+PAGENUMBER", "05/03/2027 14:07:09  Page : 3"},
        {"DATE+' '+TIME", "05/03/2027 14:07:09"},
        {"'  Page : '+PAGENUMBER", "  Page : 3"},
        {"'l''heure'", "l'heure"},
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(report::EvaluateExpression(c.expression, t, 3), c.texte) << c.expression;
}

// ---- Preview and print ------------------------------------------------------------------------

TEST(Rapport, UneConfirmationRefuseeNImprimeRienEtLApercuRendFaux) {
    ImpressionEssai imp(25);
    imp.FixerLignesParPage(10);
    ASSERT_TRUE(imp.Preparer());
    const QString fichier = QString::fromStdString(test::DossierArtefacts()) + "/confirmation-refusee.pdf";
    // A file left by an earlier run would make the check for an absent file fail, and could hide a
    // printout that was never made.
    QFile::remove(fichier);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imp.R.SetPrinter(&imprimante);
    {
        // Answers No to the question, in a block of its own so that this script has ended before
        // the one answering Yes is created.
        MessagesScriptes non(vcl::mrNo);
        // The first argument asks for the preview, the second for the confirmation. The question
        // must name the number of pages, 3 for 25 rows at 10 a page.
        EXPECT_FALSE(imp.R.LancerImpression(false, true));
        ASSERT_EQ(non.Textes.size(), 1u);
        EXPECT_NE(non.Textes[0].find("3 pages"), std::string::npos);
        EXPECT_EQ(non.Titres[0], TraduireCle("VclQrReport_RS_Attention"));
    }
    // The question comes before any work: after a No, no row has been read and the printer has not
    // created its file.
    EXPECT_TRUE(imp.Lues.empty());
    EXPECT_FALSE(QFile::exists(fichier));

    int apercus = 0;
    // Stands in for the preview window and does not print. The pages must already be recorded when
    // it is called.
    imp.R.ShowPreview = [&](report::Report& r) {
        ++apercus;
        EXPECT_EQ(r.RecordedPages().size(), 3u);
    };
    // False here means that nothing was printed, not that the preview failed; the counter shows
    // that the preview did take place, once.
    EXPECT_FALSE(imp.R.LancerImpression(true, false));
    EXPECT_EQ(apercus, 1);

    MessagesScriptes oui(vcl::mrYes);
    // The pages prepared at the start still serve: neither the refusal nor the preview uses them
    // up, so no new Preparer is needed.
    EXPECT_TRUE(imp.R.LancerImpression(false, true));
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_EQ(test::ChampPdfinfo(test::Poppler("pdfinfo", {fichier}), "Pages"), "3");
    imp.R.LibererPages();
}

TEST(Rapport, LaPreferenceDesGrandesImpressionsDemandeConfirmationAuDelaDuSeuil) {
    // The preferences are global to the test program and are put back on the last line. The checks
    // between are non-fatal, because a fatal one would leave the function before the restoration.
    const auto ancien = Entete.Supplementaires;
    InitialiserParametresSupplementaires();
    EXPECT_FALSE(ConfirmerGrandeImpression(1000)) << "a new base: never asked";
    // Entry 4 switches the question on and entry 5 holds the threshold. The comparison is strict:
    // at a threshold of 100, 100 pages pass without a question and 101 ask.
    Entete.Supplementaires[4] = 1;
    EXPECT_FALSE(ConfirmerGrandeImpression(100)) << "100 pages by default";
    EXPECT_TRUE(ConfirmerGrandeImpression(101));
    Entete.Supplementaires[5] = 10;
    EXPECT_FALSE(ConfirmerGrandeImpression(10));
    EXPECT_TRUE(ConfirmerGrandeImpression(11));
    Entete.Supplementaires = ancien;
}

// 45 rows at 10 a page make 5 pages, and Cancel is clicked from the callback of page 2. The job
// must stop before page 3, return false, show no message and close its progress window.
TEST(Rapport, AnnulerPendantLImpressionArreteLeTravailSansMessage) {
    ImpressionEssai imp(45);
    imp.FixerLignesParPage(10);
    ASSERT_TRUE(imp.Preparer());
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString(test::DossierArtefacts()) + "/impression-annulee.pdf");
    imp.R.SetPrinter(&imprimante);
    std::vector<int> pages;
    imp.R.AfterPagePrinted = [&](int page, int nombre) {
        pages.push_back(page);
        EXPECT_EQ(nombre, 5);
        // A fatal check inside the lambda leaves just the lambda, which is enough to keep the
        // click below from using a null window.
        ASSERT_NE(imp.R.Progress(), nullptr);
        // The click is delivered at once, within the callback, so the abort is already known when
        // the report goes on to its next page.
        if (page == 2) QTest::mouseClick(imp.R.Progress()->CancelButton(), Qt::LeftButton);
    };
    MessagesScriptes messages;
    EXPECT_FALSE(imp.R.LancerImpression(false, false));
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    EXPECT_TRUE(messages.Textes.empty());
    EXPECT_EQ(imp.R.Progress(), nullptr);

    // In mode 2 no progress window is shown, so nothing can abort the job.
    imp.R.ModeImpression = 2;
    // Prepared again after the aborted job, so that the second run starts from a full set of 5
    // pages.
    ASSERT_TRUE(imp.Preparer());
    pages.clear();
    imp.R.AfterPagePrinted = [&](int page, int) {
        pages.push_back(page);
        EXPECT_EQ(imp.R.Progress(), nullptr);
    };
    EXPECT_TRUE(imp.R.LancerImpression(false, false));
    EXPECT_EQ(pages.size(), 5u);
    imp.R.LibererPages();
}

// ---- Recorded pages played back ---------------------------------------------------------------

// A reader searching the PDF looks for letters: a font that draws "ff" or "ffi" as one glyph must not
// leave one ligature character in the text (in the fonts that join them, the row once read back
// "E\uFB00ectif o\uFB03ciel" and a search for "Effectif" failed).
TEST(Rapport, LesMotsDuPdfSeRelisentLettreParLettre) {
    for (const char* police : {"Arial", "Times New Roman", "Tahoma", "Century Schoolbook"}) {
        SCOPED_TRACE(police);
        ImpressionEssai imp;
        // The font is set before the layout is calculated, since row and label heights depend on
        // it.
        imp.R.Font.SetName(police);
        imp.Lignes = {"Effectif officiel", "Filiere", "fleurs"};
        imp.R.CalculerMiseEnPage();
        ASSERT_TRUE(imp.Preparer());
        const std::string fichier = test::DossierArtefacts() + "/liste-ligatures.pdf";
        ASSERT_TRUE(imp.R.ExportPdf(fichier));
        // The final dash makes pdftotext write to its standard output, which is the text searched
        // below. The same file is rewritten for each font, so it has to be read before the next
        // turn.
        const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(fichier), "-"});
        for (const char* mot : {"Effectif officiel", "Filiere", "fleurs"}) EXPECT_NE(texte.find(mot), std::string::npos) << mot << "\n" << texte;
    }
}

// About sixty rows exported to PDF and read back page by page.
TEST(Rapport, UnExempleDeSoixanteLignesSeRelitDansLePdf) {
    for (bool paysage : {false, true}) {
        SCOPED_TRACE(paysage);
        ImpressionEssai imp(62);
        imp.R.PageOrientation = paysage ? report::Orientation::Landscape : report::Orientation::Portrait;
        // A printout in 12 points with taller rows: two pages in portrait, three in landscape.
        imp.R.Font.SetSize(12);
        imp.R.CoeffHauteurLigne = 1.2;
        imp.Largeurs[0] = 220;
        imp.R.CalculerMiseEnPage();
        // These bounds keep the sample meaningful: more than 10 rows a page, yet fewer than 62, so
        // that the list really runs over several pages.
        ASSERT_GT(imp.R.LignesParPage, 10u);
        ASSERT_LT(imp.R.LignesParPage, 62u);
        ASSERT_TRUE(imp.Preparer());
        const int32_t pages = imp.R.NombrePages;
        // Division rounded up: at 40 rows a page (62 + 39) / 40 gives 2, and at 25 a page (62 +
        // 24) / 25 gives 3.
        EXPECT_EQ(pages, static_cast<int32_t>((62 + imp.R.LignesParPage - 1) / imp.R.LignesParPage));
        const std::string fichier = test::DossierArtefacts() + (paysage ? "/liste-paysage.pdf" : "/liste-portrait.pdf");
        ASSERT_TRUE(imp.R.ExportPdf(fichier));
        EXPECT_TRUE(imp.R.ExportPng(test::DossierArtefacts() + (paysage ? "/liste-paysage-100dpi" : "/liste-portrait-100dpi"), 100));
        const QString f = QString::fromStdString(fichier);
        const std::string info = test::Poppler("pdfinfo", {f});
        EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), std::to_string(pages)) << info;
        EXPECT_EQ(test::ChampPdfinfo(info, "Page size"), paysage ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)") << info;

        // Next row expected, carried from page to page: every row must be found once the pages
        // before it are done, with no gap at a page break.
        uint32_t suivante = 1;
        for (int32_t p = 1; p <= pages; ++p) {
            SCOPED_TRACE(p);
            const std::string texte = test::Poppler(
                "pdftotext", {"-layout", "-f", QString::number(p), "-l", QString::number(p), f, "-"});
            EXPECT_NE(texte.find("Liste des eleves"), std::string::npos);
            // The date, the time and the page number on one line (pdftotext joins the spaces).
            EXPECT_NE(texte.find("05/03/2027 14:07:09 Page : " + std::to_string(p) + "\n"), std::string::npos) << texte;
            EXPECT_NE(texte.find("Pied de page du college"), std::string::npos);
            EXPECT_NE(texte.find("2027"), std::string::npos);
            EXPECT_NE(texte.find("Numero"), std::string::npos);
            // Each search starts where the previous name was found, so the rows must also come in
            // order down the page. It starts again at 0 for each page's text.
            size_t position = 0;
            const uint32_t derniere = std::min<uint32_t>(62, p * imp.R.LignesParPage);
            for (; suivante <= derniere; ++suivante) {
                char nom[16];
                // Three digits, so that no name is the beginning of another: without the zeros,
                // NOM6 would also be found in NOM62.
                std::snprintf(nom, sizeof nom, "NOM%03u", suivante);
                const size_t trouve = texte.find(nom, position);
                ASSERT_NE(trouve, std::string::npos) << nom;
                position = trouve;
            }
            char apres[16];
            std::snprintf(apres, sizeof apres, "NOM%03u", suivante);
            // The row after the page's last one must not appear on it. On the last page this looks
            // for NOM063, which does not exist.
            EXPECT_EQ(texte.find(apres), std::string::npos);
        }
        EXPECT_EQ(suivante, 63u);
        imp.R.LibererPages();
    }
}

struct RapMot {
    int page;
    std::string texte;
    double xMin, yMin, xMax, yMax;
};

// The words of a PDF with their boxes in points (pdftotext -bbox), in reading order.
std::vector<RapMot> RapMotsDuPdf(const std::string& pdf) {
    // Read line by line, relying on pdftotext writing each word element on a line of its own.
    std::istringstream in(test::Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}));
    std::vector<RapMot> mots;
    int page = 0;
    for (std::string ligne; std::getline(in, ligne);) {
        // Counted before the words that follow, so the first page is 1 and each word takes the
        // number of the last page opened.
        if (ligne.find("<page") != std::string::npos) ++page;
        const size_t debut = ligne.find("<word ");
        if (debut == std::string::npos) continue;
        const auto attribut = [&](const std::string& nom) {
            const size_t a = ligne.find(nom + "=\"");
            // Skips the name, the equals sign and the quote, then lets stod stop at the closing
            // quote: for xMin="56.7" it skips 6 characters and reads 56.7. A missing attribute
            // gives NAN, which fails any later nearness check.
            return a == std::string::npos ? NAN : std::stod(ligne.substr(a + nom.size() + 2));
        };
        const size_t d = ligne.find('>', debut), f = ligne.find("</word>");
        // The text lies between the end of the opening tag and the closing tag; if either is
        // missing the word is kept with an empty text, so the word count stays right.
        mots.push_back({page, d != std::string::npos && f != std::string::npos ? ligne.substr(d + 1, f - d - 1) : "",
                        attribut("xMin"), attribut("yMin"), attribut("xMax"), attribut("yMax")});
    }
    return mots;
}

// Drawing each page straight into the PDF or onto the printer must give the pages the recording gave:
// the same words on the same pages, each box within half a point.
TEST(Rapport, LesPagesDessineesDirectementEgalentLesPagesEnregistreesPuisRejouees) {
    struct Cas {
        const char* nom;
        bool paysage;
        bool imprimante;  // through Print on a PDF printer rather than ExportPdf
    };
    const Cas cas[] = {
        {"pdf-portrait", false, false},
        {"pdf-paysage", true, false},
        {"imprimante-portrait", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // 57 rows at 20 a page make 3 pages, the last with 17 rows, so a partly filled page is
        // compared too.
        ImpressionEssai imp(57);
        imp.R.PageOrientation = c.paysage ? report::Orientation::Landscape : report::Orientation::Portrait;
        imp.R.ShowProgress = false;
        imp.FixerLignesParPage(20);
        ASSERT_TRUE(imp.Preparer());
        const std::string rejoue = test::DossierArtefacts() + "/rejoue-" + c.nom + ".pdf";
        const std::string direct = test::DossierArtefacts() + "/direct-" + c.nom + ".pdf";
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        if (c.imprimante) imp.R.SetPrinter(&imprimante);

        // Recording first gives the reference file; the second file is then drawn without a
        // recording. The order matters, because what is recorded decides how ExportPdf works.
        ASSERT_TRUE(imp.R.Generate());
        ASSERT_EQ(imp.R.RecordedPages().size(), 3u);
        if (c.imprimante) {
            imprimante.setOutputFileName(QString::fromStdString(rejoue));
            ASSERT_TRUE(imp.R.PrintRecorded(imprimante));
            // The same printer serves both jobs, so the file name must change between them or the
            // second would overwrite the reference.
            imprimante.setOutputFileName(QString::fromStdString(direct));
            ASSERT_TRUE(imp.R.Print());
        } else {
            ASSERT_TRUE(imp.R.ExportPdf(rejoue));
            // Without this the second export would replay the recorded pages again, and the
            // comparison would prove nothing.
            imp.R.ClearPages();
            ASSERT_TRUE(imp.R.ExportPdf(direct));
        }
        EXPECT_TRUE(imp.R.RecordedPages().empty()) << "nothing recorded when drawing straight on the target";

        const std::vector<RapMot> attendus = RapMotsDuPdf(rejoue), obtenus = RapMotsDuPdf(direct);
        // Two empty documents would also be equal; asking for more than three words per row rules
        // that out.
        ASSERT_GT(attendus.size(), 57u * 3u);
        ASSERT_EQ(obtenus.size(), attendus.size());
        EXPECT_EQ(obtenus.back().page, 3);
        for (size_t i = 0; i < attendus.size(); ++i) {
            const RapMot &a = attendus[i], &o = obtenus[i];
            SCOPED_TRACE(a.texte + " page " + std::to_string(a.page));
            // Page and text are fatal checks, since one word too many or too few shifts all the
            // following pairs; the box edges are not, so every displaced edge of a word is
            // reported.
            ASSERT_EQ(o.page, a.page);
            ASSERT_EQ(o.texte, a.texte);
            EXPECT_NEAR(o.xMin, a.xMin, 0.5);
            EXPECT_NEAR(o.yMin, a.yMin, 0.5);
            EXPECT_NEAR(o.xMax, a.xMax, 0.5);
            EXPECT_NEAR(o.yMax, a.yMax, 0.5);
        }
        imp.R.LibererPages();
    }
}

TEST(Apercu, LaFenetreMontreLaPageDeuxAgrandieEtSonBoutonImprime) {
    ImpressionEssai imp(62);
    imp.FixerLignesParPage(25);
    ASSERT_TRUE(imp.Preparer());
    const QString fichier = QString::fromStdString(test::DossierArtefacts()) + "/imprime-depuis-apercu.pdf";
    QFile::remove(fichier);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imp.R.SetPrinter(&imprimante);
    bool vu = false;
    // The window lives inside this callback, and the clicks are made while LancerImpression is
    // still waiting for the preview to return.
    imp.R.ShowPreview = [&](report::Report& r) {
        report::PreviewWindow w(r);
        w.resize(1000, 760);
        w.show();
        // Lets the window be shown and laid out before its zoom mode is read and its buttons are
        // clicked.
        QApplication::processEvents();
        EXPECT_EQ(w.Mode(), report::PreviewWindow::ZoomMode::FitPage);
        // Buttons and label are found by object name, so these names must stay in step with the
        // window's; an unknown name gives a null pointer.
        QTest::mouseClick(w.findChild<QToolButton*>("BtnPageSuivante"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QToolButton*>("BtnAgrandir"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QToolButton*>("BtnAgrandir"), Qt::LeftButton);
        // The page index starts at 0 while the label starts at 1: index 1 reads as page 2 of the 3
        // that 62 rows fill at 25 a page.
        EXPECT_EQ(w.CurrentPage(), 1);
        EXPECT_EQ(w.findChild<QLabel*>("TextePage")->text().toStdString(),
                  "Page 2 sur " + std::to_string(r.RecordedPages().size()));
        QApplication::processEvents();
        w.grab().save(QString::fromStdString(test::DossierArtefacts()) + "/apercu-page2-agrandie.png");
        QTest::mouseClick(w.findChild<QToolButton*>("BtnImprimer"), Qt::LeftButton);
        vu = true;
    };
    // False even though the preview's button has printed: the result covers direct printing, and
    // PrintedFromPreview is what tells of a printout made from the window.
    EXPECT_FALSE(imp.R.LancerImpression(true, false));
    // Set on the callback's last line, so it proves that the preview was opened and every step in
    // it was reached.
    EXPECT_TRUE(vu);
    EXPECT_TRUE(imp.R.PrintedFromPreview());
    EXPECT_TRUE(QFile::exists(fichier));
    imp.R.LibererPages();
}

} // namespace
} // namespace tvl
