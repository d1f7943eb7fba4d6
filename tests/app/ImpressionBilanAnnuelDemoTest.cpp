// The annual review printout in the real main window on the demo base: the report-cards tab, the
// pupil appraisal view on its all-services entry, the print command, "every pupil of the list" to
// PDF, read back page by page; the base is then saved and read again, unchanged by the printout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/impressions/EcnImpBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

class BilanAnnuelDemo : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<std::function<bool()>> resultats_{ResultatsEcrans.EcranResultatsCourant};
    ::essai::GardeCrochet<uint8_t> options_{OptionsBilanAnnuel};
};

// Taken with the rights of a user who may see the report cards and enter the subject appraisals,
// the results screen standing as the current main screen (the all-services entry is offered there).
TEST_F(BilanAnnuelDemo, TousLesElevesDUneClasse) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesBulletin, Droit::SBSaisieAppProf}, 1300, 860));
    ResultatsEcrans.EcranResultatsCourant = [] { return true; };
    OptionsBilanAnnuel = kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelMoyenneClasse | kBilanAnnuelPlusHaute | kBilanAnnuelRang;
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsSaisie, true);
    essai_coquille::TournerJusquAOisivete();
    ChoisirVueBulletin(kVueBulletinAppreciationsEleve);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AppreciationBulletinAffichee);
    TFicheAppreciationBulletin* e = FicheAppreciationBulletin();
    // the first class whose list offers the all-services entry and has pupils
    bool trouvee = false;
    for (int c = 0; c < e->ComboClasse->count() && !trouvee; ++c) {
        e->ComboClasse->setCurrentIndex(c);
        essai_coquille::TournerJusquAOisivete();
        if (!TousServicesPropose) continue;
        e->ComboService->setCurrentIndex(0);
        essai_coquille::TournerJusquAOisivete();
        trouvee = ModeTousServices && e->ComboEleve->count() > 1;
    }
    ASSERT_TRUE(trouvee);
    ASSERT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    const std::string classe = e->ComboClasse->currentText().toStdString();
    std::vector<std::string> eleves;
    for (int i = 0; i < e->ComboEleve->count(); ++i) eleves.push_back(e->ComboEleve->itemText(i).toStdString());
    const int choisi = e->ComboEleve->currentIndex();

    VyxPrinter().SetPrinterIndex(0);
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    std::remove(pdf.c_str());
    uint32_t parPage = 0, lignes = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fi = dynamic_cast<TFicheImpBilanAnnuel*>(w); fi && fi->isVisible()) {
                QTest::mouseClick(fi->QRVCLImprimante1->RadioExtraction, Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                parPage = fi->LignesParPage;
                lignes = fi->LignesConstruites;
                return;
            }
    });
    ASSERT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_GT(parPage, 0u);
    EXPECT_EQ(lignes % parPage, 0u);
    EXPECT_EQ(e->ComboEleve->currentIndex(), choisi) << "the screen is back on its pupil";

    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
    const size_t p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos) << info;
    const int pages = std::stoi(info.substr(p + 6));
    EXPECT_EQ(uint32_t(pages), lignes / parPage);
    ASSERT_GE(pages, int(eleves.size()));
    // each pupil's name heads the first page of his block, in the list's order, and every page
    // names the class
    size_t suivant = 0;
    for (int n = 1; n <= pages; ++n) {
        const std::string t = test::Poppler("pdftotext", {"-layout", "-f", QString::number(n), "-l", QString::number(n),
                                                         QString::fromStdString(pdf), "-"});
        EXPECT_NE(t.find(classe), std::string::npos) << "page " << n << "\n" << t;
        if (suivant < eleves.size() && t.find(eleves[suivant]) != std::string::npos) ++suivant;
    }
    EXPECT_EQ(suivant, eleves.size());
    QProcess png;
    png.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                           ::essai::DossierArtefacts() + "/bilan-annuel-demo"});
    png.waitForFinished(60000);
    EXPECT_TRUE(QFile::exists(::essai::DossierArtefacts() + "/bilan-annuel-demo.png"));
    EXPECT_TRUE(messages.empty()) << messages.front();

    // The printout changed nothing in the base: saved and read back, the pupils are all there.
    const uint32_t nombre = StockageNombreRecords(UniteEleves().Table());
    ASSERT_TRUE(EnregistrerBase(0));
    const std::string chemin = CheminBase;
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    EXPECT_EQ(StockageNombreRecords(UniteEleves().Table()), nombre);
}

} // namespace
} // namespace tvl
