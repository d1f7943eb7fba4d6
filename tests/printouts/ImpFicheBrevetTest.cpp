// The national-exam sheet printout on the small school of the averages: which pages each pupil
// gets for each document and option, one document a printed page (a table of cases), then the form
// previewed to PDF and read back (the school sheet with both annexes for a pupil without A2 nor
// B2i, only the sheet for one who has both), the screen's own sheet rebuilt after the print, and
// the options kept from one opening to the next.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "tables/AdministrationPourDonnees.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/MargesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpFicheBrevet2008.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {
namespace {
namespace imp_fiche_brevet {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// A: exam, neither A2 nor B2i acquired; B: the same exam, both acquired; C: no exam information.
class ImpFicheBrevet : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
        const uint32_t examen = EleveCourant().ExamenScolaire;
        ASSERT_TRUE(CreerInfosBrevetEleve(A, francais));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), B));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
        ASSERT_TRUE(CreerInfosBrevetEleve(B, francais));
        ASSERT_TRUE(ModifierEvaluationA2InfosBrevet(1));
        ASSERT_TRUE(ModifierEvaluationB2IInfosBrevet(1));
    }
    void TearDown() override {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impResultatBrevet")) p->Vider();
        FicheBrevetLibererTable();
        FicheBrevetCourante = nullptr;
        essai::EcoleDesMoyennes::TearDown();
    }
    std::vector<std::string> Plan(const TOptionsFicheBrevet& o, uint32_t parPage) {
        const ListesElevesBrevet l = ConstruireListesElevesBrevet({{A, B, C}, {}}, 0);
        std::vector<std::string> t;
        for (const LignePageBrevet& p : PlanPagesBrevet(o, l, true, parPage))
            t.push_back(std::to_string(p.Genre) + (p.Eleve == A ? "A" : p.Eleve == B ? "B" : p.Eleve ? "?" : ""));
        return t;
    }
};

TEST_F(ImpFicheBrevet, PagesParElevesEtOptions) {
    struct Cas {
        const char* quoi;
        uint8_t choix;
        uint32_t parPage;
        bool lvPourTous, sansAnnexes;
        std::vector<std::string> pages;
    };
    const Cas cas[] = {
        {"sheet and both annexes for A, the sheet alone for B, nothing for C", 1, 1, false, false, {"1A", "2A", "3A", "1B"}},
        {"two rows a page: each document followed by a blank row", 1, 2, false, false, {"1A", "0", "2A", "0", "3A", "0", "1B", "0"}},
        {"the language annex for all", 1, 1, true, false, {"1A", "2A", "3A", "1B", "2B"}},
        {"no annex", 1, 1, false, true, {"1A", "1B"}},
        {"language sheets for those without A2", 2, 1, false, false, {"2A"}},
        {"language sheets for all selected", 2, 1, true, false, {"2A", "2B"}},
        {"B2i sheets for those without B2i", 3, 1, false, false, {"3A"}},
        {"certificates only for an acquired B2i", 4, 1, false, false, {"4B"}},
    };
    for (const Cas& c : cas) {
        TOptionsFicheBrevet o;
        o.Choix = c.choix;
        o.TousLVPourFiche = o.TousLVPourLV = c.lvPourTous;
        if (c.sansAnnexes) o.AnnexeLV = o.AnnexeB2i = 0;
        EXPECT_EQ(Plan(o, c.parPage), c.pages) << c.quoi;
    }
    const ListesElevesBrevet l = ConstruireListesElevesBrevet({{A, B, C}, {}}, 0);
    EXPECT_EQ(l.Extraction, l.Selection) << "no extraction: the selection";
    EXPECT_EQ(l.SelectionSansA2, std::vector<uint32_t>{A});
    EXPECT_EQ(ConstruireListesElevesBrevet({{A, B}, {C}}, B).Selection, std::vector<uint32_t>{B}) << "a pupil given";
}

// Previewed to PDF: A's three documents and B's sheet, four pages; the screen showing B's sheet
// gets it back after the print; the choice and an option kept when the form is opened again.
TEST_F(ImpFicheBrevet, ApercuEnPdfEtFicheDeLEcran) {
    test::ImprimantesEssai imprimantes;
    TypeFicheBrevet ecran;
    FicheBrevetCourante = &ecran;
    ConstruireFicheBrevet(0, B, false);
    ASSERT_EQ(ecran.Eleve, B);
    const std::string pdf = test::DossierArtefacts() + "/fiche-brevet-impression-administrateur.pdf";
    {
        TFicheImpResultatFicheBrevet fiche(DemandeImpFicheBrevet{{A, B}, {}});
        ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            EXPECT_TRUE(r.ExportPdf(pdf));
            r.ExportPng(test::DossierArtefacts() + "/fiche-brevet-impression-administrateur", 50);
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        EXPECT_EQ(ecran.Eleve, B) << "the screen's sheet is its own pupil's again";
        EXPECT_EQ(FicheBrevetCourante, &ecran);
        // an option changed by the user, kept at closing
        QTest::mouseClick(fiche.CheckBoxNoteGlobale, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    }
    const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 4u);
    const std::string titreFiche = Utf8(TraduireCle("EcnImpFicheBrevet2008TitreFiche"));
    EXPECT_NE(pages[0].find(titreFiche), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find(Utf8(TraduireCle("EcnImpFicheBrevet2008TitreLV"))), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find(Utf8(TraduireCle("EcnImpFicheBrevet2008TitreB2i"))), std::string::npos) << pages[2];
    EXPECT_NE(pages[3].find(titreFiche), std::string::npos) << pages[3];
    TFicheImpResultatFicheBrevet encore(DemandeImpFicheBrevet{{A}, {}});
    encore.show();
    EXPECT_FALSE(encore.CheckBoxNoteGlobale->isChecked()) << "kept from the last closing";
    EXPECT_EQ(encore.Options.AvecNoteGlobale, 0);
    // The certificate chosen from the keyboard: the selection counts who has the B2i (A has not).
    encore.ComboChoix->setFocus();
    QTest::keyClick(encore.ComboChoix, Qt::Key_End);
    EXPECT_EQ(encore.Options.Choix, 4);
    EXPECT_TRUE(encore.QRVCLImprimante1->RadioSelection->text().endsWith(
        win::ToQString(TraduireCle("EcnImpResultatBrevetQuiOntLeB2i") + " (0/1)")))
        << encore.QRVCLImprimante1->RadioSelection->text().toStdString();
    EXPECT_FALSE(encore.CheckBoxNoteGlobale->isVisible()) << "the sheet's own options hidden";
    encore.close();
}

// A base that names the competences MS, ME, AB, MN (its setting, read through the data port) gets them on the printed sheet too, with their
// legend, as the screen shows them; the other base keeps "acquired / not acquired".
TEST_F(ImpFicheBrevet, LesSiglesDesCompetencesSuiventLaBase) {
    test::ImprimantesEssai imprimantes;
    essai::GardeCrochet<AdministrationPourDonnees> garde(AdministrationDonnees);
    for (const bool sigles : {true, false}) {
        AdministrationDonnees.NomenclatureNotanet = [sigles] { return sigles; };
        const std::string pdf = test::DossierArtefacts() + "/fiche-brevet-sigles-" + (sigles ? "ms" : "acquis") + ".pdf";
        {
            TFicheImpResultatFicheBrevet fiche(DemandeImpFicheBrevet{{A}, {}});
            ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
            EXPECT_EQ(fiche.Options.FormulationAlternative, sigles ? 1 : 0);
            fiche.show();
            QTest::mouseClick(fiche.QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
            QTest::mouseClick(fiche.QRVCLImprimante1->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(fiche.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        }
        const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
        ASSERT_FALSE(pages.empty());
        const std::string legende = Utf8(TraduireCle("EcnImpFicheBrevet2008Legende1"));
        EXPECT_EQ(pages[0].find(legende) != std::string::npos, sigles) << pages[0];
    }
}

// The options follow the document chosen, with the mouse and the keyboard. The school sheet: the
// attached documents, each pair of buttons with the count of the resource's pupils who lack the item.
// The language sheet: no attached documents; the language pair counts the selection's side, the B2i
// pair the extraction's, the pair of the resource not chosen greyed; "for all" on the selection's
// side prints B's sheet too. The certificate: neither pair. Pictures of the school sheet's and the
// language sheet's options.
TEST_F(ImpFicheBrevet, OptionsSelonLeDocumentEtLaRessource) {
    test::ImprimantesEssai imprimantes;
    TFicheImpResultatFicheBrevet fiche(DemandeImpFicheBrevet{{A, B}, {A, B, C}});
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    const auto radio = [](QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2)); };
    radio(p->RadioSelection);
    fiche.ComboChoix->setFocus();
    QTest::keyClick(fiche.ComboChoix, Qt::Key_Home);
    ASSERT_EQ(fiche.Options.Choix, 1);
    EXPECT_TRUE(fiche.GBAnnexes->isVisible());
    EXPECT_TRUE(fiche.GBAnnexes->isAncestorOf(fiche.PanelChoixA2));
    EXPECT_TRUE(fiche.GBAnnexes->isAncestorOf(fiche.PanelChoixB2i));
    EXPECT_FALSE(fiche.LabelNbSelec->isVisible());
    EXPECT_EQ(fiche.LabelNbLV->text(), "(1/2)") << "A lacks the A2 level among A and B";
    EXPECT_EQ(fiche.LabelNbB2i->text(), "(1/2)");
    EXPECT_GT(fiche.GBAnnexes->y(), fiche.GroupBoxContenu->y()) << "under the content";
    EXPECT_EQ(fiche.GBTitre->x(), fiche.GBOrientation->x() + fiche.GBOrientation->width() + 5) << "beside the orientation";
    test::SauverImage(&fiche, "fiche-brevet-options-fiche-administrateur");
    radio(p->RadioExtraction);
    EXPECT_EQ(fiche.LabelNbLV->text(), "(1/3)") << "C, without exam information, is not counted as lacking";

    QTest::keyClick(fiche.ComboChoix, Qt::Key_Down);
    ASSERT_EQ(fiche.Options.Choix, 2);
    EXPECT_FALSE(fiche.GBAnnexes->isVisible());
    EXPECT_TRUE(fiche.PanelChoixA2->isVisible());
    EXPECT_TRUE(fiche.PanelChoixB2i->isVisible());
    EXPECT_FALSE(fiche.CheckBoxNoteGlobale->isVisible());
    EXPECT_EQ(fiche.LabelNbLV->text(), "(1/2)");
    EXPECT_EQ(fiche.LabelNbSelec->text(), "(2/2)");
    EXPECT_EQ(fiche.LabelNbB2i->text(), "(1/3)");
    EXPECT_EQ(fiche.LabelNbExtrac->text(), "(3/3)");
    EXPECT_FALSE(fiche.PanelChoixA2->isEnabled()) << "the extraction is chosen";
    EXPECT_TRUE(fiche.PanelChoixB2i->isEnabled());
    radio(p->RadioSelection);
    EXPECT_TRUE(fiche.PanelChoixA2->isEnabled());
    EXPECT_FALSE(fiche.PanelChoixB2i->isEnabled());
    radio(fiche.RBPourTousA2);
    EXPECT_FALSE(fiche.RBSansA2->isChecked());
    test::SauverImage(&fiche, "fiche-brevet-options-langue-administrateur");
    const std::string pdf = test::DossierArtefacts() + "/fiche-brevet-langue-pour-tous-administrateur.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_EQ(fiche.Options.TousLVPourLV, 1);
    EXPECT_EQ(fiche.Options.TousLVPourLVExtraction, 0) << "the extraction's side untouched";
    const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 2u) << "A's and B's language sheets";
    for (const std::string& page : pages) EXPECT_NE(page.find(Utf8(TraduireCle("EcnImpFicheBrevet2008TitreLV"))), std::string::npos) << page;

    QTest::keyClick(fiche.ComboChoix, Qt::Key_End);
    ASSERT_EQ(fiche.Options.Choix, 4);
    EXPECT_FALSE(fiche.PanelChoixA2->isVisible());
    EXPECT_FALSE(fiche.PanelChoixB2i->isVisible());
    EXPECT_FALSE(fiche.GBAnnexes->isVisible());
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
}

// Whatever margins the panel keeps (2 cm at the bottom in portrait, at the right in landscape),
// each document is drawn inside 10 mm margins on every side; the orientation chosen with the form's
// own buttons gives landscape pages; the panels' shared margins are left as they were.
TEST_F(ImpFicheBrevet, MargesDeDixMillimetresEtOrientation) {
    test::ImprimantesEssai imprimantes;
    test::GardeMarges garde;
    const std::array<std::string, 8> partagees = TQRVCLImprimante::TextesMarges();
    struct Cas {
        const char* quoi;
        bool paysage;
    };
    for (const Cas c : {Cas{"portrait", false}, Cas{"landscape", true}}) {
        SCOPED_TRACE(c.quoi);
        TFicheImpResultatFicheBrevet fiche(DemandeImpFicheBrevet{{B}, {}});
        fiche.show();
        TQRVCLImprimante* p = fiche.QRVCLImprimante1;
        QTest::mouseClick(p->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
        fiche.ComboChoix->setFocus();
        QTest::keyClick(fiche.ComboChoix, Qt::Key_Home);
        ASSERT_TRUE(fiche.GBOrientation->isVisible());
        QToolButton* b = c.paysage ? fiche.BtnPaysage : fiche.BtnPortrait;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(p->SelectionPortrait(), !c.paysage);
        const std::string pdf = test::DossierArtefacts() + "/fiche-brevet-marges-" + c.quoi + "-administrateur.pdf";
        const std::array<double, 4> avant = {fiche.QRVCLReport1.TopMargin(), fiche.QRVCLReport1.BottomMargin(),
                                             fiche.QRVCLReport1.LeftMargin(), fiche.QRVCLReport1.RightMargin()};
        EXPECT_NE(avant, (std::array<double, 4>{10, 10, 10, 10})) << "the panel's own margins differ";
        std::array<double, 4> marges{};
        fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
            marges = {r.TopMargin(), r.BottomMargin(), r.LeftMargin(), r.RightMargin()};
            EXPECT_TRUE(r.ExportPdf(pdf));
        };
        QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
        EXPECT_EQ(marges, (std::array<double, 4>{10, 10, 10, 10}));
        QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        const std::string boites = test::Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
        std::smatch m;
        ASSERT_TRUE(std::regex_search(boites, m, std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")));
        EXPECT_EQ(std::stod(m[1]) > std::stod(m[2]), c.paysage) << m[0];
        const std::vector<test::MotPdf> mots = test::MotsPdf(pdf);
        ASSERT_FALSE(mots.empty());
        double gauche = 1e9, haut = 1e9;
        for (const test::MotPdf& w : mots) {
            gauche = std::min(gauche, w.xMin);
            haut = std::min(haut, w.yMin);
        }
        // 10 mm is 28.35 points
        EXPECT_GT(gauche, 26.0);
        EXPECT_LT(gauche, 40.0);
        EXPECT_LT(haut, 45.0);
        EXPECT_EQ(TQRVCLImprimante::TextesMarges(), partagees);
    }
}

} // namespace imp_fiche_brevet
} // namespace
} // namespace tvl
