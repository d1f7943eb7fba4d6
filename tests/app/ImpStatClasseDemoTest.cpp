// The class rates' printouts in the real program on the demonstration base, for the administrator:
// the school-life tab, the absence (then lateness) statistics page and its class rates' button
// reached with the mouse, the whole year chosen with the keys, Ctrl+P, which opens the printout and
// prints to the office printer; the PDF read back against the view's getters, the view the same
// after. Pictures of the form and of the pages.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/ImpStatClasseAbsRet.h"
#include "schoollife/stats/StatClasseAbsRet.h"

namespace tvl {
namespace {

using test::ToutLePdf;

class ImpStatClasseDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<2, 1> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatClasse};
    test::ImprimantesEssai imprimantes_;
    std::array<uint8_t, 3> dernieres_{};

    void SetUp() override {
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
        ViderOptions();
    }
    static void ViderOptions() {
        for (const char* n : {"impStatAbsenceClasse", "impStatRetardClasse"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    void Cliquer(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisibleTo(f)) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The view's rows: rate, label, then each class cell.
    static std::vector<std::vector<std::string>> Rangees() {
        std::vector<std::vector<std::string>> v;
        StatClasseSauverPosition();
        for (uint32_t p = 1; AllerALaLigneStatClasse(p); ++p) {
            std::vector<std::string> r(2);
            LireTauxLigneStatClasse(r[0]);
            LireLibelleLigneStatClasse(r[1]);
            for (uint32_t k = 1; k <= NombreClassesStatClasse(); ++k) {
                std::string t;
                LireCelluleStatClasse(k, t);
                r.push_back(t);
            }
            v.push_back(r);
        }
        StatClasseRestaurerPosition();
        return v;
    }
};

TEST_F(ImpStatClasseDemo, LesPartsParClasseImprimeesDepuisLeursVues) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    struct Cas {
        int page;
        bool retards;
        const char* titre;
        const char* image;
    };
    const Cas cas[] = {{kPageStatistiquesAbsences, false, "EcnImpStatAbsenceClasseTitreFenetre", "impression-stat-classe-absences-administrateur"},
                       {kPageStatistiquesRetards, true, "EcnImpStatRetardClasseTitreFenetre", "impression-stat-classe-retards-administrateur"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        ASSERT_NO_FATAL_FAILURE(CliquerPage(c.page));
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        ASSERT_NE(hote, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(c.retards ? hote->BtnTauxParClasseRet : hote->BtnTauxParClasseAbs));
        ASSERT_EQ(VueStatAbsenceRetard(), c.retards ? kVueTauxClasseRet : kVueTauxClasseAbs);
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo("Ann\xE9" "e compl\xE8" "te"));
        ASSERT_GT(NombreLignesStatClasse(), 0u);
        const std::vector<std::vector<std::string>> avant = Rangees();
        std::remove(Pdf().c_str());
        messages.clear();
        bool ouvert = false;
        {
            test::Repondeur<TFicheImpStatClasse> script([&](TFicheImpStatClasse* fi) {
                ouvert = true;
                EXPECT_EQ(fi->windowTitle().toStdString(), U(TraduireCle(c.titre)));
                test::SauverImage(fi, std::string(c.image) + "-fiche");
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (fi->isVisible()) fi->Close();
            });
            ASSERT_NO_FATAL_FAILURE(CtrlP());
        }
        ASSERT_TRUE(ouvert) << EtatCtrlP;
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_GE(test::PagesImprimees(), 1);
        const std::string t = ToutLePdf();
        for (const std::vector<std::string>& r : avant) {
            // the label, then its cells of the first block in order on the same printed line
            const size_t ou = t.find(U(r[1]));
            ASSERT_NE(ou, std::string::npos) << r[1] << "\n" << t;
            const std::string ligne = t.substr(ou, t.find('\n', ou) - ou);
            size_t p = 0;
            for (size_t k = 2; k < r.size() && k < 2 + ClassesParBlocStatClasse(1850); ++k) {
                if (r[k].empty()) continue;
                const size_t q = ligne.find(U(r[k]), p);
                EXPECT_NE(q, std::string::npos) << r[1] << " cell " << k - 1 << "\n" << ligne;
                if (q != std::string::npos) p = q + r[k].size();
            }
        }
        EXPECT_EQ(Rangees(), avant) << "the view as it was";
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                                   QString::fromStdString(test::DossierArtefacts() + "/" + c.image)});
    }
}

} // namespace
} // namespace tvl
