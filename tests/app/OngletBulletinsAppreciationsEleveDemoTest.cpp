// The report-card appraisals printout of one pupil on the demonstration base, from the real main
// window: the report-cards tab on the pupil appraisal screen, the print command, every pupil of the
// list printed to PDF and read back page by page. Taken with the rights of the demo's user in
// modification mode, who may see and enter the report cards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GardeCrochet.h"
#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/impressions/EcnImpAppreciationBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {
namespace {

class AppreciationsEleveDemo : public essai_demo::FenetreSurDemo {
protected:
    test::ImprimantesEssai imprimantes_;
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string AedPage(int n) {
        return test::Poppler("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n), QString::fromStdString(Pdf()), "-"});
    }
};

TEST_F(AppreciationsEleveDemo, TousLesElevesDuServiceEnPdf) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesBulletin, Droit::SBSaisieAppProf}, 1300, 860));
    std::remove(Pdf().c_str());
    VyxPrinter().SetPrinterIndex(0);
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsSaisie, true);
    essai_coquille::TournerJusquAOisivete();
    ChoisirVueBulletin(kVueBulletinAppreciationsEleve);
    essai_coquille::TournerJusquAOisivete();
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    ASSERT_NE(e, nullptr);
    // the first class whose first service has pupils, chosen as a user does
    for (int c = 0; c < e->ComboClasse->count() && (e->ComboEleve->count() == 0 || ServiceCourantAppreciation() == 0); ++c) {
        e->ComboClasse->setFocus();
        e->ComboClasse->setCurrentIndex(c);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_GT(e->ComboEleve->count(), 0);
    ASSERT_NE(ServiceCourantAppreciation(), 0u);
    const int eleves = e->ComboEleve->count();
    const std::string service = win::FromQString(e->ComboService->currentText());
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheImpResultatApreciation*>(w); fiche && fiche->isVisible()) {
                ouvert = true;
                QTest::mouseClick(fiche->Imp2, Qt::LeftButton);
                QTest::mouseClick(fiche->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                return;
            }
    });
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    ASSERT_TRUE(ouvert);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(Pdf())));
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    const size_t p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos);
    const int pages = std::atoi(info.c_str() + p + 6);
    ASSERT_GE(pages, eleves);
    // each pupil's block starts a page with his name and the service
    int blocs = 0;
    for (int n = 1; n <= pages; ++n) {
        const std::string t = AedPage(n);
        EXPECT_NE(t.find(win::ToQString(TraduireCle("EcnImpAppreciationBulletinBILANANNUEL")).toStdString()), std::string::npos) << n;
        for (int k = 0; k < eleves; ++k) {
            const std::string titre = e->ComboEleve->itemText(k).toStdString() + " - ";
            if (t.find(titre) != std::string::npos && t.find("(suite)") == std::string::npos) ++blocs;
        }
    }
    EXPECT_EQ(blocs, eleves);
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               ::essai::DossierArtefacts() + "/appreciations-eleve-demo"});
    EXPECT_EQ(win::FromQString(e->ComboService->currentText()), service);
}

} // namespace
} // namespace tvl
