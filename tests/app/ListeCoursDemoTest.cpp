// The courses without roll call in the real program on the demonstration base: the administrator
// reaches the list by its button of the absence page (hidden once the base's setting hides the
// calls not done), picks weeks in its chooser, sorts by teacher, and Ctrl+P prints it to the office
// printer (a PDF read back: every page starts with the column titles, the subtitle names every open
// day); a list with no lesson refuses to print. Pictures of the list (by day, by teacher) and of
// the print form under build/test-artifacts.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "admin/parameters/Parametres.h"
#include "controls/Ecran.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/ImpCoursSansAppel.h"
#include "schoollife/rollcall/ListeCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

constexpr int kOngletListeCours = 6;
double maintenantListeCours = 0;

class ListeCoursDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        ListeCoursDesactiver();
        if (BaseChargee() && VisibiliteAppelsNonFaits() != visibiliteAvant_) parametres::ModifierVisibiliteAppelsNonFaits(visibiliteAvant_);
        essai_demo::FenetreSurDemo::TearDown();
    }
    // The calls not done are shown, as the program starts: the setting is the program's, not the
    // base's, and an earlier test may have left it off; it gets its value back at the end.
    bool visibiliteAvant_ = true;
    void MontrerAppelsNonFaits() {
        visibiliteAvant_ = VisibiliteAppelsNonFaits();
        if (!visibiliteAvant_) {
            ASSERT_TRUE(parametres::ModifierVisibiliteAppelsNonFaits(true));
        }
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }

    // The supervisor logged in; now the Friday of week 20 at noon.
    void OuvrirSuperviseurSemaine20() {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
        ASSERT_NO_FATAL_FAILURE(MontrerAppelsNonFaits());
        maintenantListeCours = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, 20)) + 4.5;
        AujourdhuiPeriodes = [] { return maintenantListeCours; };
    }
    // The school-life tab, its absence page by its tab unless an earlier visit left another page
    // shown.
    void AfficherPageAbsences() {
        ASSERT_TRUE(CliquerOnglet(kOngletListeCours));
        if (PageVieScolaireCourante() == kPageSaisieAbsences) return;
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageSaisieAbsences).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageVieScolaireCourante(), kPageSaisieAbsences);
    }
    // Then the list's button: the list shown.
    void AfficherListe() {
        ASSERT_NO_FATAL_FAILURE(AfficherPageAbsences());
        QWidget* b = BoutonModeAbsences(kModeListeCours);
        ASSERT_TRUE(b && b->isVisible()) << "the list's button";
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(ListeCoursAffichee());
    }
    // A week clicked in the list's chooser, with the keys held, as the user clicks it.
    void Cliquer(int32_t semaine, Qt::KeyboardModifiers touches = {}) {
        TCustomPanelDomaine* p = FicheListeCours()->DomainePourCours->LireDomaine(1)->PanelSemaines();
        QTest::mouseClick(p, Qt::LeftButton, touches, p->RectCellule(semaine).ToQRect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    static uint32_t Lecons() {
        uint32_t n = 0;
        const TableauCoursSansAppel& t = FicheListeCours()->Table;
        for (uint32_t r = 1; r <= t.Nombre(); ++r)
            if (const std::optional<LigneCoursSansAppel> l = LireLigneCoursSansAppel(t, r); l && l->Cours) ++n;
        return n;
    }
};

TEST_F(ListeCoursDemo, AdministrateurListeTrieEtImprimeLesCoursSansAppel) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurSemaine20());
    ASSERT_NO_FATAL_FAILURE(AfficherListe());
    TFicheListeCours* liste = FicheListeCours();
    // weeks 2 to 20: a click, then a Shift+click
    Cliquer(2);
    Cliquer(20, Qt::ShiftModifier);
    ASSERT_EQ(TMethodesDomaine::NombreSemaines(liste->Semaines), 19);
    ASSERT_GT(Lecons(), 60u) << "the demonstration's lessons of those weeks, none called";
    EXPECT_EQ(liste->LabelJoursChoisis->Caption(), "(" + TraduireCle("EcnAffStatAbsenceProfesseurTous") + ")");
    test::SauverImage(f, "liste-cours-sans-appel-par-jour-administrateur");
    QTest::mouseClick(liste->BtnTri, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(liste->ParProfesseur);
    test::SauverImage(f, "liste-cours-sans-appel-par-professeur-administrateur");

    // Ctrl+P: the print form, every lesson
    bool ouvert = false;
    uint32_t tout = 0;
    {
        test::Repondeur<TFicheImpAbsenceSaisieCoursSansAppel> script([&](TFicheImpAbsenceSaisieCoursSansAppel* fiche) {
            ouvert = true;
            tout = fiche->Source.Lecons;
            test::SauverImage(fiche, "impression-cours-sans-appel-administrateur");
            EXPECT_TRUE(fiche->QRVCLImprimante1->RessourceTout()) << "no row selected: every lesson";
            QTest::mouseClick(fiche->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fiche->isVisible()) fiche->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(tout, Lecons());
    EXPECT_TRUE(messages.empty()) << messages.front();
    const int pages = test::PagesImprimees();
    ASSERT_GE(pages, 2);
    const std::string titres = U(TraduireCle("EcnAffListeCoursProfesseur"));
    const std::string sousTitre =
        U(TraduireCle("EcnImpAbsenceSaisieCoursSansAppelJoursSelectionnes") + " : " + TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTous"));
    for (int p = 1; p <= pages; ++p) {
        const std::string page = test::PageImprimee(p);
        EXPECT_NE(page.find(sousTitre), std::string::npos) << "page " << p << "\n" << page;
        // the first line of the grid is the column titles: teacher first when sorted by teacher
        const size_t apres = page.find(sousTitre);
        ASSERT_NE(apres, std::string::npos);
        const size_t ligne = page.find_first_not_of(" \n", page.find('\n', apres));
        EXPECT_EQ(page.compare(ligne, titres.size(), titres), 0) << "page " << p << "\n" << page;
    }
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/cours-sans-appel-page-administrateur")});
}

// Only a week after today: nothing to list, and Ctrl+P says so without a form.
TEST_F(ListeCoursDemo, UneListeVideNImprimePas) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurSemaine20());
    ASSERT_NO_FATAL_FAILURE(AfficherListe());
    TFicheListeCours* liste = FicheListeCours();
    Cliquer(30);
    ASSERT_EQ(liste->Semaines, [] {
        TypeDomaineHebdomadaire s{};
        s.Ajouter(30);
        return s;
    }());
    ASSERT_EQ(liste->Table.Nombre(), 0u);
    bool ouvert = false;
    messages.clear();
    {
        test::Repondeur<TFicheImpAbsenceSaisieCoursSansAppel> script([&](TFicheImpAbsenceSaisieCoursSansAppel* fiche) {
            ouvert = true;
            fiche->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// The base's setting hides the calls not done: the list's button goes, even for the administrator.
TEST_F(ListeCoursDemo, LeReglageDeLaBaseCacheLeBouton) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurSemaine20());
    ASSERT_NO_FATAL_FAILURE(AfficherPageAbsences());
    QWidget* b = BoutonModeAbsences(kModeListeCours);
    ASSERT_TRUE(b && b->isVisible());
    ASSERT_TRUE(parametres::ModifierVisibiliteAppelsNonFaits(false));
    ASSERT_TRUE(CliquerOnglet(1));
    ASSERT_NO_FATAL_FAILURE(AfficherPageAbsences());
    b = BoutonModeAbsences(kModeListeCours);
    EXPECT_TRUE(!b || !b->isVisible());
}

} // namespace
} // namespace tvl
