// The school sheet page of the national-exam documents on the small school of the averages (pupil
// A's exam: French coefficient 2, maths optional, a history no service teaches, Latin for
// information): written to PDF and read back, its figures those of the sheet the screen builds, with
// and without the points and the appraisals; the sheet's context left as it was found.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "printouts/results/PagesFicheBrevet.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {
namespace {
namespace fiche_scolaire_brevet {

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
std::string Cle(const char* cle) { return Utf8(TraduireCle(cle)); }

class FicheScolaireBrevet : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
        const uint32_t examen = EleveCourant().ExamenScolaire;
        ASSERT_TRUE(MetaMatieresCreer("HIS", "HISTOIRE", 1));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(NumeroCourant(UniteMetaMatieres()), examen, 4, "121", kNoteUn, false, false));
        ASSERT_TRUE(CreerInfosBrevetEleve(A, francais));
        ASSERT_TRUE(ModifierEvaluationB2IInfosBrevet(1));
        ASSERT_TRUE(ModifierAvisBrevetInfosBrevet(1));
    }
    void TearDown() override {
        FicheBrevetLibererTable();
        FicheBrevetCourante = nullptr;
        essai::EcoleDesMoyennes::TearDown();
    }
    std::string Texte(const std::string& nom, const TOptionsFicheBrevet& options) {
        const std::string chemin = test::DossierArtefacts() + "/" + nom + ".pdf";
        {
            QPdfWriter pdf(QString::fromStdString(chemin));
            pdf.setResolution(600);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            vcl::TCanvas canvas;
            canvas.Begin(&pdf);
            canvas.Font.SetPixelsPerInch(600);
            const int m = int(10 / 25.4 * 600);
            ImprimerPageBrevet(kPageBrevetFicheScolaire, canvas, options, vcl::Rect(m, m, pdf.width() - m, pdf.height() - m), A);
            canvas.End();
        }
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(chemin), "-"});
    }
    // What the screen's sheet shows for A.
    static std::vector<std::string> TextesDeLaFiche(TypeFicheBrevet& fiche, uint32_t eleve) {
        FicheBrevetCourante = &fiche;
        ConstruireFicheBrevet(0, eleve, false);
        std::vector<std::string> t{Utf8(FicheBrevetTexteTotal(fiche))};
        for (int32_t p = 1; FicheBrevetAllerALaPosition(p); ++p) t.push_back(Utf8(FicheBrevetTextePoints(fiche)));
        FicheBrevetCourante = nullptr;
        return t;
    }
};

TEST_F(FicheScolaireBrevet, PageEnPdfCommeLaFiche) {
    TypeFicheBrevet ecran;
    const std::vector<std::string> attendus = TextesDeLaFiche(ecran, A);
    ASSERT_EQ(attendus.size(), 5u);
    FicheBrevetCourante = nullptr;
    TOptionsFicheBrevet options;
    const std::string texte = Texte("fiche-scolaire-brevet-administrateur", options);
    EXPECT_EQ(FicheBrevetCourante, nullptr) << "no context left behind";
    for (const char* cle : {"EcnImpFicheBrevet2008TitreFiche", "EcnImpFicheBrevet2008TotalPoints", "EcnImpFicheBrevet2008TitreIndicatif",
                            "EcnImpFicheBrevet2008Competences", "EcnImpFicheBrevet2008AvisChef", "EcnImpFicheBrevet2008Favorable",
                            "EcnImpFicheBrevet2008Acquis"})
        EXPECT_NE(texte.find(Cle(cle)), std::string::npos) << cle << "\n" << texte;
    EXPECT_NE(texte.find(attendus[0]), std::string::npos) << "the sheet's total " << attendus[0] << "\n" << texte;
    for (size_t i = 1; i < attendus.size(); ++i) {
        if (!attendus[i].empty()) {
            EXPECT_NE(texte.find(attendus[i]), std::string::npos) << attendus[i] << "\n" << texte;
        }
    }
    EXPECT_NE(texte.find("/40"), std::string::npos) << "French's scale\n" << texte;
    EXPECT_NE(texte.find("HISTOIRE"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("* HISTOIRE"), std::string::npos) << "the mark of a subject without service is the screen's\n" << texte;
    // Latin, for information, after the heading.
    EXPECT_LT(texte.find(Cle("EcnImpFicheBrevet2008TitreIndicatif")), texte.find("Ref2")) << texte;
    EXPECT_LT(texte.find("Ref0"), texte.find(Cle("EcnImpFicheBrevet2008TotalPoints"))) << texte;
}

// Without the points nor the appraisals: no total, no appraisal heading; printing while the screen
// shows a sheet uses its context (the printout rebuilds the screen's sheet afterwards).
TEST_F(FicheScolaireBrevet, OptionsEtContexteDeLEcran) {
    TOptionsFicheBrevet options;
    options.AvecNoteGlobale = 0;
    options.AvecAppreciation = 0;
    options.AvecPied = 1;
    options.Pied = "Pied de la fiche";
    TypeFicheBrevet ecran;
    FicheBrevetCourante = &ecran;
    const std::string texte = Texte("fiche-scolaire-brevet-sans-points-administrateur", options);
    EXPECT_EQ(FicheBrevetCourante, &ecran);
    EXPECT_EQ(ecran.Eleve, A);
    EXPECT_EQ(texte.find(Cle("EcnImpFicheBrevet2008TotalPoints")), std::string::npos) << texte;
    EXPECT_EQ(texte.find(Cle("EcnImpFicheBrevet2008Appreciations")), std::string::npos) << texte;
    EXPECT_NE(texte.find("Pied de la fiche"), std::string::npos) << texte;
    // A pupil without exam: nothing printed rather than another pupil's sheet.
    TOptionsFicheBrevet defaut;
    const std::string chemin = test::DossierArtefacts() + "/fiche-scolaire-brevet-sans-serie-administrateur.pdf";
    {
        QPdfWriter pdf(QString::fromStdString(chemin));
        vcl::TCanvas canvas;
        canvas.Begin(&pdf);
        ImprimerPageBrevet(kPageBrevetFicheScolaire, canvas, defaut, vcl::Rect(0, 0, pdf.width(), pdf.height()), B);
        canvas.End();
    }
    EXPECT_EQ(test::Poppler("pdftotext", {"-layout", QString::fromStdString(chemin), "-"}).find_first_not_of(" \n\f"), std::string::npos);
}

} // namespace fiche_scolaire_brevet
} // namespace
} // namespace tvl
