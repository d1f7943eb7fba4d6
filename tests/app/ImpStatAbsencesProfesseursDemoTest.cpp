// The teacher-absence statistics printed from the running program on the demonstration base: an
// office user whose group ticks the teachers' absences alone reaches the statistics by the data tab
// and the teachers' page, clicks week 4, and Ctrl+P opens their printout; its preview, read back from
// the PDF, holds every row of the screen in the screen's order, cell by cell as the screen gives them,
// per teacher then per subject, and the screen shows what it showed. Pictures:
// imp-stat-absences-professeurs-demo-*.png.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/PagesDessineesEssai.h"
#include "FenetreDemoEssai.h"
#include "SemainesStatAbsencesEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "app/FicheMenus.h"
#include "controls/VclObDom.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "platform/windows/CodePages.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpStatAbsenceProfesseur.h"
#include "timetable/StatAbsencesProfesseurs.h"

namespace tvl {
namespace {

class ImpStatAbsencesProfesseursDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<PeriodeDates> periode_{PeriodeStatistiquesAbsencesProfesseurs};
    ::essai::GardeCrochet<int32_t> mode_{ModeStatistiquesAbsencesProfesseurs};

    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    // The screen's rows, each its label then its counts as the screen writes them.
    static std::vector<std::vector<std::string>> RowsOfScreen() {
        std::vector<std::vector<std::string>> v;
        if (!FicheStatAbsencesProfesseurs() || FicheStatAbsencesProfesseurs()->NombreLignesAffichees() == 0) return v;
        for (const LigneStatAbsencesProfesseurs& l : LignesStatistiquesAbsencesProfesseurs()) {
            std::vector<std::string> cells{Utf8(l.Libelle.Texte())};
            for (int colonne = 2; colonne <= 8; ++colonne)
                cells.push_back(Utf8(TexteHeuresStatAbsencesProfesseurs(PlacesColonneStatAbsencesProfesseurs(l, colonne))));
            v.push_back(cells);
        }
        return v;
    }
    static void ClickWeek(int semaine) { essai_demo::CliquerSemaineStatAbsences(semaine); }
    // Ctrl+P answered by a scripted user who previews into a PDF and a PNG and closes the form; the
    // PDF's text, empty when no form came.
    std::string PrintWithCtrlP(const std::string& nom) {
        const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
        QFile::remove(QString::fromStdString(pdf));
        int fiches = 0;
        test::Repondeur<TFicheImpStatAbsenceProfesseur> repondeur([&](TFicheImpStatAbsenceProfesseur* fi) {
            ++fiches;
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf));
                r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
            };
            QTest::mouseClick(fi->QRVCLImprimante1->BtnApercu, Qt::LeftButton);
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
        EXPECT_EQ(fiches, 1) << EtatCtrlP;
        if (!QFile::exists(QString::fromStdString(pdf))) return {};
        return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    }
};

std::vector<std::string> PrintedCells(const std::string& ligne) {
    std::vector<std::string> v;
    for (const QString& c : QString::fromStdString(ligne).trimmed().split(QRegularExpression("\\s{2,}"), Qt::SkipEmptyParts))
        v.push_back(c.toStdString());
    return v;
}

TEST_F(ImpStatAbsencesProfesseursDemo, CtrlPImprimeLesLignesDeLEcran) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsenceProfesseur}, 1280, 800));
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageStatAbsencesProfesseurs));
    ASSERT_NE(FicheStatAbsencesProfesseurs(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickWeek(4));
    struct Cas {
        const char* nom;
        bool parMatiere;
    };
    for (const Cas& c : {Cas{"imp-stat-absences-professeurs-demo-par-professeur-bureau", false},
                         Cas{"imp-stat-absences-professeurs-demo-par-matiere-bureau", true}}) {
        SCOPED_TRACE(c.nom);
        TFicheAffStatAbsenceProfesseur* s = FicheStatAbsencesProfesseurs();
        QRadioButton* radio = c.parMatiere ? s->RadioButtonMatiere : s->RadioButtonProfesseur;
        if (!radio->isChecked()) QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(ModeStatistiquesAbsencesProfesseurs == kStatParMatiere, c.parMatiere);
        const std::vector<std::vector<std::string>> avant = RowsOfScreen();
        ASSERT_GE(avant.size(), 2u) << "a row with an absence and one without";
        messages.clear();
        const std::string texte = PrintWithCtrlP(c.nom);
        ASSERT_FALSE(texte.empty()) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        std::vector<std::vector<std::string>> imprimees;
        for (const QString& l : QString::fromStdString(texte).split('\n')) {
            const std::vector<std::string> cells = PrintedCells(l.toStdString());
            if (cells.size() == 8) imprimees.push_back(cells);
        }
        EXPECT_EQ(imprimees, avant) << texte;
        EXPECT_NE(texte.find(Utf8(TraduireCle(c.parMatiere ? "EcnAffStatAbsenceProfesseurMatiere" : "EcnAffStatAbsenceProfesseurProfesseur"))),
                  std::string::npos)
            << texte;
        EXPECT_EQ(RowsOfScreen(), avant) << "the screen shows what it showed";
        EXPECT_EQ(ModeStatistiquesAbsencesProfesseurs == kStatParMatiere, c.parMatiere);
    }
    test::SauverImage(f, "imp-stat-absences-professeurs-demo-ecran-bureau");
}

// A week without any absence: the command stays offered, Ctrl+P shows the refusal and opens no form,
// and the screen shows what it showed.
TEST_F(ImpStatAbsencesProfesseursDemo, SansAbsenceLeRefusSansFiche) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsenceProfesseur}, 1280, 800));
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageStatAbsencesProfesseurs));
    ASSERT_NE(FicheStatAbsencesProfesseurs(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickWeek(2));
    ASSERT_EQ(StatistiquesAbsencesProfesseursCompterLignesAvecAbsences(), 0u) << "week 2 holds an absence";
    EXPECT_TRUE(FicheMenus()->Action("PrintBtn")->isEnabled());
    const size_t lignes = LignesStatistiquesAbsencesProfesseurs().size();
    messages.clear();
    int fiches = 0;
    {
        test::Repondeur<TFicheImpStatAbsenceProfesseur> repondeur([&](TFicheImpStatAbsenceProfesseur* fi) {
            ++fiches;
            fi->Close();
        });
        CtrlP();
    }
    EXPECT_EQ(fiches, 0);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")})) << EtatCtrlP;
    EXPECT_EQ(LignesStatistiquesAbsencesProfesseurs().size(), lignes);
    EXPECT_EQ(FicheStatAbsencesProfesseurs()->NombreLignesAffichees(), 0);
    EXPECT_TRUE(FicheStatAbsencesProfesseurs()->LabelAucuneAbsenceProfesseur->isVisible());
}

} // namespace
} // namespace tvl
