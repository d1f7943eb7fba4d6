// The national-exam sheet printout on the small school of the averages: which pages each pupil
// gets for each document and option, one document a printed page (a table of cases), then the form
// previewed to PDF and read back (the school sheet with both annexes for a pupil without A2 nor
// B2i, only the sheet for one who has both), the screen's own sheet rebuilt after the print, and
// the options kept from one opening to the next.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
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

} // namespace imp_fiche_brevet
} // namespace
} // namespace tvl
