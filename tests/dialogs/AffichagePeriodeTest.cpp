// The period chooser docked in a screen's header, driven with the keyboard: the list by mode and
// scheme, the shared selection it writes, the dates it shows, the marking range typed in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

using namespace tvl;

namespace {

double DAffichage(int a, int m, int j) { return EncoderDate(a, m, j); }

class ChoixPeriode : public ::testing::Test {
protected:
    // the shell's hooks put back as the modules left them
    essai::GardeCrochet<CoquillePourEcrans> coquille_{CoquilleEcrans};
    void SetUp() override {
        // the open-form registry empty, as the program's idle time leaves it
        LibererFichesOuvertes();
        essai::PreparerBase();
        PeriodesDefinirTable();
        PeriodesCreerParDefaut();
        UniteClasses().DefinirTable();
        ClassesCreerParDefaut();
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(ModifierGenreNotationClasse(1));
        CalendrierBase c = LireCalendrier();
        c.PremierJour = DAffichage(2024, 9, 1);
        c.DernierJour = DAffichage(2025, 6, 30);
        EcrireCalendrier(c);
        CalculerBornesPeriodesParDefaut(false);
        InitialiserSelectionPeriodes();
        InitialiserAffichagePeriodes({1});
        CoquilleEcrans.ActualiserVueCourante = [this](bool, int32_t) { ++actualisations; };
        hote.setObjectName("EnTete");
        hote.resize(600, 26);
        hote.show();
        hote.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
        AfficherPanelPeriode(&hote, 0, true);
        ASSERT_NE(FicheAffichagePeriode, nullptr);
        f = FicheAffichagePeriode;
    }
    void TearDown() override {
        RetirerPanelPeriode();
        LibererFichesOuvertes();
        InitialiserSelectionPeriodes();
        UniteClasses().LibererTable();
        essai::RendreBase();
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> v;
        for (int i = 0; i < f->CBPeriode->count(); ++i) v.push_back(f->CBPeriode->Item(i));
        return v;
    }
    // The user moves down the list to item i with the keyboard.
    void Choisir(int i) {
        f->CBPeriode->setFocus();
        while (f->CBPeriode->ItemIndex() < i) QTest::keyClick(f->CBPeriode, Qt::Key_Down);
        while (f->CBPeriode->ItemIndex() > i) QTest::keyClick(f->CBPeriode, Qt::Key_Up);
    }
    // The list dropped down with the mouse and item i clicked: no other item is passed on the way.
    void ChoisirALaSouris(int i) {
        QTest::mouseClick(f->CBPeriode, Qt::LeftButton);
        QAbstractItemView* vue = f->CBPeriode->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vue->window()));
        // the drop-down takes no release so soon after it opened (press, drag, release)
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint centre = vue->visualRect(vue->model()->index(i, 0)).center();
        QTest::mouseMove(vue->viewport(), centre);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(QTest::qWaitFor([vue] { return !vue->isVisible(); }));
        ASSERT_EQ(f->CBPeriode->ItemIndex(), i);
    }
    static void TaperDate(vcl::TDateTimePicker* p, const char* texte) {
        p->setFocus();
        p->setSelectedSection(QDateTimeEdit::DaySection); // where the click on the day puts the user
        QTest::keyClicks(p, texte);
        QTest::keyClick(p, Qt::Key_Return);
    }
    // A date picked in the drop-down calendar (no single section typed reaches it within the year's
    // bounds), then the picker closed with Return.
    static void ChoisirDate(vcl::TDateTimePicker* p, double date) {
        p->setFocus();
        p->SetDate(date);
        QTest::keyClick(p, Qt::Key_Return);
    }
    QWidget hote;
    TFicheAffichagePeriode* f = nullptr;
    int actualisations = 0;
    essai::GardeCrochet<CoquillePourEcrans> ecrans_{CoquilleEcrans};
};

TEST_F(ChoixPeriode, ModeZeroTrimestres) {
    EXPECT_EQ(Items(), (std::vector<std::string>{"Tous les devoirs", "Ann\xE9" "e (3 trimestres)", "1er trimestre",
                                                 "2e trimestre", "3e trimestre", "P\xE9riode au choix", "* Bac blanc",
                                                 "* Brevet blanc", "* Hors p\xE9riode"}));
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 2) << "T1, the remembered position";
    Choisir(4);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u);
    EXPECT_EQ(AffichagePeriodes.Position(1), 4);
    EXPECT_EQ(f->LabelDatesPeriode->Caption(), " du 29 janvier 2025 au 30 juin 2025");
    EXPECT_GE(actualisations, 1);
    test::SauverImage(&hote, "choix-periode-trimestre");

    // The custom dates: a begin typed after the marking end swaps the two.
    Choisir(5);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 3);
    ASSERT_TRUE(f->PanelDates->Visible());
    TaperDate(f->SaisieDateFinPeriode, "01032025");
    EXPECT_EQ(LireCalendrier().NotationFin, DAffichage(2025, 3, 1));
    ChoisirDate(f->SaisieDateDebutPeriode, DAffichage(2025, 4, 15));
    EXPECT_EQ(LireCalendrier().NotationDebut, DAffichage(2025, 3, 1));
    EXPECT_EQ(LireCalendrier().NotationFin, DAffichage(2025, 4, 15));
    EXPECT_EQ(AffichagePeriodes.Selection.DateDebut, DAffichage(2025, 3, 1));
    test::SauverImage(&hote, "choix-periode-dates");

    // A free period chosen, then deleted: the next rebuild falls back to the remembered period.
    ASSERT_TRUE(CreerPeriode("Stage", 0, true));
    f->RemplirListePeriodes();
    EXPECT_EQ(Items().back(), "* Stage");
    Choisir(9);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 4);
    const uint32_t stage = AffichagePeriodes.PeriodeAffichee;
    ASSERT_TRUE(PeriodesTrouverParNom("Stage"));
    EXPECT_EQ(stage, StockageNumeroRecordCourant(UnitePeriodes().Table()));
    SupprimerPeriode();
    f->RemplirListePeriodes();
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 4) << "back on T3";
}

TEST_F(ChoixPeriode, AnneeSelonLeGenreDeSelection) {
    f->FixerGenreAffiche(3);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Tous les devoirs", "Ann\xE9" "e", "P\xE9riode au choix", "* Bac blanc",
                                                 "* Brevet blanc", "* Hors p\xE9riode"}));
    Choisir(0);
    ASSERT_EQ(AffichagePeriodes.GenreSelection, 0);
    Choisir(1);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2) << "from no filter: the year as a standard period";
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 6u);
    Choisir(2);
    ASSERT_EQ(AffichagePeriodes.GenreSelection, 3);
    Choisir(1);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 1) << "from a range: the whole year";
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 6u);
    test::SauverImage(&hote, "choix-periode-annee");
}

TEST_F(ChoixPeriode, ModesTroisEtQuatre) {
    f->FixerModeListe(3);
    f->FixerGenresProposes(2);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Tous les services", "Ann\xE9" "e (3 trimestres)", "1er trimestre",
                                                 "2e trimestre", "3e trimestre", "* Bac blanc", "* Brevet blanc",
                                                 "* Hors p\xE9riode"}));
    Choisir(3);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 1);
    f->FixerGenresProposes(14);
    EXPECT_EQ(Items()[1], "Ann\xE9" "e compl\xE8te") << "several schemes offered";
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 3) << "T2 kept";
    test::SauverImage(&hote, "choix-periode-mode3");

    // Mode 4 with every scheme and only trimestrial classes: T3 chosen is T3.
    f->FixerModeListe(4);
    f->FixerGenreAffiche(4);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Ann\xE9" "e (3 trimestres)", "1er trimestre", "2e trimestre",
                                                 "3e trimestre", "P\xE9riode au choix"}));
    Choisir(3);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u);
    Choisir(0);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 1);
    test::SauverImage(&hote, "choix-periode-mode4");
}

TEST_F(ChoixPeriode, ModesCinqEtSix) {
    f->FixerModeListe(5);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Ann\xE9" "e compl\xE8te", "1er trimestre", "2e trimestre",
                                                 "3e trimestre"}))
        << "only the schemes of the classes";
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 1);
    Choisir(3);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u);
    Choisir(0);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 1);

    f->FixerModeListe(6);
    EXPECT_EQ(Items(), (std::vector<std::string>{"P\xE9riode standard", "* Bac blanc", "* Brevet blanc",
                                                 "* Hors p\xE9riode"}));
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 0);
    Choisir(2);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 4);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 8u) << "the mock brevet";
    EXPECT_EQ(f->CBPeriode->ItemIndex(), 2);
    Choisir(0);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 1u);
    test::SauverImage(&hote, "choix-periode-mode6");
}

// Each pick sets the averages' calculation: the whole year, as the average of its periods'
// averages; any other pick (a period, every test, a range of dates, a free period), per period.
TEST_F(ChoixPeriode, LeChoixFixeLeModeDeCalcul) {
    essai::GardeCrochet<uint8_t> mode{ModeCalculMoyennes};
    struct Cas {
        uint8_t modeListe;
        int item;
        const char* texte;
        uint8_t genreSelection, modeCalcul;
    };
    const Cas cas[] = {{0, 1, "Ann\xE9" "e (3 trimestres)", 1, 1}, {0, 3, "2e trimestre", 2, 2},
                       {0, 1, "Ann\xE9" "e (3 trimestres)", 1, 1}, {0, 0, "Tous les devoirs", 0, 2},
                       {0, 1, "Ann\xE9" "e (3 trimestres)", 1, 1}, {0, 5, "P\xE9riode au choix", 3, 2},
                       {0, 1, "Ann\xE9" "e (3 trimestres)", 1, 1}, {0, 6, "* Bac blanc", 4, 2},
                       {4, 0, "Ann\xE9" "e (3 trimestres)", 1, 1}, {4, 1, "1er trimestre", 2, 2},
                       // the list of one scheme has no year: a period, whatever the kind before
                       {4, 0, "Ann\xE9" "e (3 trimestres)", 1, 1}, {1, 2, "3e trimestre", 2, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        f->FixerModeListe(c.modeListe);
        ASSERT_EQ(f->CBPeriode->Item(c.item), c.texte);
        ModeCalculMoyennes = c.modeCalcul == 1 ? 2 : 1;
        ASSERT_NO_FATAL_FAILURE(ChoisirALaSouris(c.item));
        EXPECT_EQ(AffichagePeriodes.GenreSelection, c.genreSelection);
        EXPECT_EQ(ModeCalculMoyennes, c.modeCalcul);
    }
    // the year picked, then a list that has no year (another screen's): it falls back on a period,
    // and the averages with it
    f->FixerModeListe(0);
    ASSERT_NO_FATAL_FAILURE(ChoisirALaSouris(1));
    ASSERT_EQ(ModeCalculMoyennes, 1);
    f->FixerModeListe(1);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(ModeCalculMoyennes, 2);
}

// Docking again is ignored; undocked, the form goes to the open-form registry, and docking once
// more frees it and makes a new one.
TEST_F(ChoixPeriode, UneSeuleInstance) {
    AfficherPanelPeriode(&hote, 1, false);
    EXPECT_EQ(FicheAffichagePeriode, f);
    RetirerPanelPeriode();
    EXPECT_FALSE(PanelPeriodeAncre());
    EXPECT_EQ(NombreFichesOuvertes(), 1u);
    AfficherPanelPeriode(&hote, 1, false);
    EXPECT_EQ(NombreFichesOuvertes(), 0u);
    EXPECT_TRUE(PanelPeriodeAncre());
    f = FicheAffichagePeriode;
    EXPECT_EQ(f->ModeListe, 1);
    EXPECT_EQ(Items().front(), "1er trimestre");
}

// A screen asking for its default scheme while the shell shows a tab other than the marks: the
// selection switches to "no filter" and the docked chooser follows; on the marks tab (3) the
// selection keeps its kind and the chooser its scheme.
TEST_F(ChoixPeriode, LeGenreParDefautSuitLOngletDeLaCoquille) {
    struct Cas {
        int onglet;
        bool bascule;
        int genreSelection;
        uint8_t genreAffiche;
    };
    const int ongletAvant = OngletCourant;
    for (const Cas& c : {Cas{3, false, 2, 1}, Cas{2, true, 0, 0}}) {
        SCOPED_TRACE(c.onglet);
        InitialiserSelectionPeriodes();
        InitialiserAffichagePeriodes({2});
        ASSERT_EQ(AffichagePeriodes.GenreSelection, 2);
        const uint8_t choixAvant = f->GenreAffiche;
        OngletCourant = c.onglet;
        ChoisirGenrePeriodes(0);
        EXPECT_EQ(AffichagePeriodes.Bascule, c.bascule);
        EXPECT_EQ(AffichagePeriodes.GenreSelection, c.genreSelection);
        EXPECT_EQ(AffichagePeriodes.GenreAffiche, c.genreAffiche);
        // the chooser's scheme 0 is its scheme 3
        EXPECT_EQ(f->GenreAffiche, c.bascule ? 3 : choixAvant);
    }
    OngletCourant = ongletAvant;
}

} // namespace
