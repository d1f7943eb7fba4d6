// The per-pupil recap's printout in the real program on the demonstration base, the supervisor
// logged in: on the school-life tab, while the recap screen says it is active, Ctrl+P opens the
// printout with the pupil panel's pupils counted, which prints them to the office printer (a PDF
// read back, one pupil heading per pupil listed); without the recap screen the command opens
// another printout or none, never this one. A picture of the form.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclBtns.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class ImpRecapAbsRetDemo : public essai_demo::FenetreSurDemo {
public:
    test::ImprimantesEssai imprimantes_;
    ::essai::GardeCrochet<uint8_t> choix_{ChoixAffichageAbsRet};
    // other suites leave pupils chosen in the main window: the form would offer them first
    ::essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(test::ImprimantesEssai::Fichier("Bureau").c_str());
        ViderOptions();
        ElevesCourants().clear();
    }
    void TearDown() override {
        ViderOptions();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impRecapAbsRetListe")) p->Vider();
    }
};

TEST_F(ImpRecapAbsRetDemo, SuperviseurImprimeLesRecapitulatifsDesElevesListes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    // without the recap screen this printout does not answer
    ASSERT_FALSE(VieScolaireDonnees.EcranAbsencesEleveActif());
    FicheMenus()->ActualiserCommandes();
    bool ouvert = false;
    {
        test::Repondeur<TFicheimpAbsenceRecapAbsRetListe> script([&](TFicheimpAbsenceRecapAbsRetListe* f) {
            ouvert = true;
            f->Close();
        });
        test::Repondeur<vcl::TForm> autres([](vcl::TForm* f) {
            if (auto* p = f->findChild<TQRVCLImprimante*>(); p && p->BtnFermer) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_FALSE(ouvert);

    // the recaps page clicked: its first view is the per-pupil recap
    auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageRecapitulatifs).center());
    essai_coquille::TournerJusquAOisivete();
    // the page shows its last view again: the per-pupil recap's button, unless it is down already
    if (VueStatAbsenceRetard() != kVueRecapAbsRet) {
        ASSERT_NE(FicheStatAbsenceRetard(), nullptr);
        for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
            if (b->Tag == kVueRecapAbsRet) QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
    ASSERT_TRUE(VieScolaireDonnees.EcranAbsencesEleveActif());
    // the panel lists the first class chosen in the main window
    const std::vector<uint32_t> classes = SelectionPanelEleves();
    ASSERT_FALSE(classes.empty()) << "the window chooses a class";
    ConstruireLignesPanelElevesSelection({classes.front()});
    const std::vector<uint32_t> eleves = ElevesListesImpRecapAbsRet();
    ASSERT_GE(eleves.size(), 2u);
    ChoixAffichageAbsRet = kRecapAbsences;
    FicheMenus()->ActualiserCommandes();
    ResultatPassage passage;
    std::string tout, titre;
    {
        test::Repondeur<TFicheimpAbsenceRecapAbsRetListe> script([&](TFicheimpAbsenceRecapAbsRetListe* f) {
            ouvert = true;
            titre = f->windowTitle().toStdString();
            tout = f->QRVCLImprimante1->RadioTout->text().toStdString();
            EXPECT_TRUE(f->QRVCLImprimante1->RadioTout->isChecked());
            test::SauverImage(f, "impression-recap-absret-superviseur");
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = f->DernierPassage;
            if (f->isVisible()) f->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(titre, win::ToQString(TraduireCle("EcnImpAbsenceRecapAbsRetListeTitreFenetre")).toStdString());
    EXPECT_NE(tout.find("(" + std::to_string(eleves.size()) + ")"), std::string::npos) << tout;
    // one page at least per pupil, each opening with him
    ASSERT_GE(test::PagesImprimees(), int(eleves.size()));
    std::string nom;
    LireNomClasse(classes.front(), nom);
    size_t entetes = 0;
    for (int p = 1; p <= test::PagesImprimees(); ++p) {
        const std::string page = test::PageImprimee(p);
        for (size_t i = page.find(" - Classe : "); i != std::string::npos; i = page.find(" - Classe : ", i + 1)) ++entetes;
    }
    EXPECT_GE(entetes, eleves.size());
    EXPECT_EQ(passage.Pages, test::PagesImprimees());
    ConstruireLignesPanelElevesSelection({});
}

} // namespace
} // namespace tvl
namespace tvl {
namespace {

// One pupil clicked in the panel: the printout offers her as the selection, ticked, and prints her
// recap, as the screen shows it, instead of saying there is nothing to print.
TEST_F(ImpRecapAbsRetDemo, SuperviseurImprimeLEleveSelectionne) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageRecapitulatifs).center());
    essai_coquille::TournerJusquAOisivete();
    if (VueStatAbsenceRetard() != kVueRecapAbsRet) {
        ASSERT_NE(FicheStatAbsenceRetard(), nullptr);
        for (TVyxSpeedButton* b : FicheStatAbsenceRetard()->Boutons())
            if (b->Tag == kVueRecapAbsRet) QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
    const std::vector<uint32_t> classes = SelectionPanelEleves();
    ASSERT_FALSE(classes.empty());
    ConstruireLignesPanelElevesSelection({classes.front()});
    ASSERT_TRUE(FicheListeElevesSelection);
    TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
    vcl::TRect r;
    l->RectangleCellule(0, l->Liste->FixedRows() + 1, r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(ElevesCourants().size(), 1u);
    ChoixAffichageAbsRet = kRecapAbsences;
    FicheMenus()->ActualiserCommandes();
    ResultatPassage passage;
    std::string selection;
    {
        test::Repondeur<TFicheimpAbsenceRecapAbsRetListe> script([&](TFicheimpAbsenceRecapAbsRetListe* f) {
            selection = f->QRVCLImprimante1->RadioSelection->text().toStdString();
            EXPECT_TRUE(f->QRVCLImprimante1->RadioSelection->isChecked());
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = f->DernierPassage;
            if (f->isVisible()) f->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_NE(selection.find("(1)"), std::string::npos) << selection;
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GE(passage.Pages, 1);
    ASSERT_GE(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find(" - Classe : "), std::string::npos) << "her heading";
    ConstruireLignesPanelElevesSelection({});
}

} // namespace
} // namespace tvl
