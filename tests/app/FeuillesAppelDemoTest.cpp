// The call sheet of the roll call in the real program on the demonstration base, the supervisor
// logged in: the roll call opened by the absence page's button, the French teacher and his Monday
// lesson chosen, then Ctrl+P prints the one sheet of that lesson to the office printer (a PDF read
// back); the attendance menu offers the call sheets of a day while the tab is shown. A picture of
// the printed page under build/test-artifacts.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Boucle.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "lessons/TvlGrille.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/FeuilleAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

constexpr int kOngletFeuilles = 6;
// The French teacher of the demonstration and his lesson 101, 6A's, on Monday at eight.
constexpr uint32_t kProfesseurFeuille = 2;
constexpr int32_t kCoursFeuille = 101;

double maintenantFeuilles = 0;

class FeuillesAppelDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatGrillesZoom> grilles_{EtatGrilles()};
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        AppelDesactiver();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    // The Monday of the first week of the year with five school days.
    static double LundiDeClasse() {
        const CalendrierBase c = LireCalendrier();
        for (int32_t s = 1; s <= 52; ++s) {
            const double lundi = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, s));
            bool complete = true;
            for (int j = 0; j < 5; ++j)
                if (lundi + j < c.PremierJour || lundi + j > c.DernierJour || EstJourFerie(lundi + j)) complete = false;
            if (complete) return lundi;
        }
        return 0;
    }
    // The supervisor logged in on a school Monday at 8h15.
    double lundi = 0;
    void OuvrirSuperviseurLundi() {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
        lundi = LundiDeClasse();
        ASSERT_GT(lundi, 0);
        maintenantFeuilles = lundi + 8.25 / 24;
        AujourdhuiPeriodes = [] { return maintenantFeuilles; };
    }
    // The school-life tab, then its roll-call button unless the page is on it: the roll call shown.
    void AfficherAppel() {
        ASSERT_TRUE(CliquerOnglet(kOngletFeuilles));
        if (ModeCourantAbsences() != kModeSaisieProfesseur) {
            QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
            ASSERT_TRUE(b && b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_TRUE(FicheSaisieAbsRetParProf());
        ASSERT_TRUE(EcranAppelAffiche());
    }
};

TEST_F(FeuillesAppelDemo, PersonnelImprimeLaFeuilleDeLAppelAffiche) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurLundi());

    // the school-life tab, the roll-call button, the teacher in the combo, his lesson on the grid
    ASSERT_NO_FATAL_FAILURE(AfficherAppel());
    QAction* menu = FicheMenus()->Action("CmdAbsencesFeuillesAppel");
    ASSERT_TRUE(menu) << "the attendance menu offers the day's call sheets";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->text().toStdString(), win::ToQString(TraduireCle("EcnImpAbsenceFeuilleAppelCommande")).toStdString());
    TFicheSaisieAbsRetParProf* appel = FicheSaisieAbsRetParProf();
    QComboBox* combo = appel->CBChoixProfesseur;
    const auto& numeros = appel->ProfesseursCombo;
    const auto it = std::find(numeros.begin(), numeros.end(), kProfesseurFeuille);
    ASSERT_NE(it, numeros.end());
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (auto i = numeros.begin(); i != it; ++i) QTest::keyClick(combo, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    const uint32_t cours = essai_demo::CoursDIdent(kCoursFeuille);
    const auto c = LireEnregistrement<Cours>(cours);
    ASSERT_TRUE(c && appel->GrilleVyxProf);
    essai_demo::CliquerPlaceGrille(*appel->GrilleVyxProf, int32_t(c->Place));
    ASSERT_EQ(EtatAppel().Cours, cours);
    ASSERT_GT(LignesAppelNombre(), 0);

    // Ctrl+P: the roll call's sheet, printed from its form
    bool ouvert = false, options = true;
    {
        test::Repondeur<TFicheImpAbsenceFeuilleAppel> script([&](TFicheImpAbsenceFeuilleAppel* fiche) {
            ouvert = true;
            options = fiche->PanelDonnee->isVisible();
            QTest::mouseClick(fiche->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            if (fiche->isVisible()) fiche->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    ASSERT_TRUE(ouvert);
    EXPECT_FALSE(options) << "no option panel for the roll call's sheet";
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string page = test::PageImprimee(1);
    std::string classe;
    LireNomClasse(c->Classe, classe);
    const std::string entete = classe + " - " + FormaterDateHeure("dddd d mmmm", lundi) + " de ";
    EXPECT_NE(page.find(win::ToQString(entete).toStdString()), std::string::npos) << page;
    // every row of the roll call, by its name
    for (int32_t r = 1; r <= LignesAppelNombre(); ++r) {
        const auto eleve = LireEnregistrement<Eleve>(LigneAppelA(r)->Eleve);
        ASSERT_TRUE(eleve);
        const std::string nom = eleve->Nom.Texte();
        EXPECT_NE(page.find(win::ToQString(nom).toStdString()), std::string::npos) << nom;
    }
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/feuille-appel-cours-superviseur")});
}

// The roll call shown with no pupil (the classes and groups display, none chosen yet): Ctrl+P says
// there is no sheet to print and opens no form.
TEST_F(FeuillesAppelDemo, PersonnelSansElevesALAppelNImprimeRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurLundi());
    ASSERT_NO_FATAL_FAILURE(AfficherAppel());
    QRadioButton* classes = FicheSaisieAbsRetParProf()->RBAffichageClasseGroupe;
    ASSERT_TRUE(classes && classes->isVisible());
    QTest::mouseClick(classes, Qt::LeftButton, {}, QPoint(8, classes->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(EtatAppel().AffichageCours);
    ASSERT_EQ(LignesAppelNombre(), 0);

    bool ouvert = false;
    messages.clear();
    {
        test::Repondeur<TFicheImpAbsenceFeuilleAppel> script([&](TFicheImpAbsenceFeuilleAppel* fiche) {
            ouvert = true;
            fiche->Close();
        });
        ASSERT_NO_FATAL_FAILURE(CtrlP());
    }
    EXPECT_FALSE(ouvert) << "a form for a roll call without pupils";
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImAbsenceFeuilleAppelAucuneSelection")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// The attendance menu's call sheets: the day proposed is today; a Sunday or a public holiday typed
// into the date is refused without a word, the date going back; a school day is taken.
TEST_F(FeuillesAppelDemo, PersonnelChoisitLeJourDesFeuilles) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseurLundi());
    const CalendrierBase c = LireCalendrier();
    double ferie = 0;
    for (double d = c.PremierJour; d <= c.DernierJour && ferie == 0; ++d)
        if (EstJourFerie(d) && CalculerIndiceJourDate(d) < 5) ferie = d;
    ASSERT_GT(ferie, 0) << "the demonstration's year has a public holiday on a weekday";
    ASSERT_TRUE(CliquerOnglet(kOngletFeuilles));
    QAction* menu = FicheMenus()->Action("CmdAbsencesFeuillesAppel");
    ASSERT_TRUE(menu && menu->isVisible());

    struct Cas {
        const char* nom;
        double tape, attendu;
    };
    const std::vector<Cas> cas = {{"Sunday", lundi + 6, lundi}, {"public holiday", ferie, lundi}, {"Tuesday", lundi + 1, lundi + 1}};
    bool ouvert = false;
    {
        test::Repondeur<TFicheImpAbsenceFeuilleAppel> script([&](TFicheImpAbsenceFeuilleAppel* fiche) {
            ouvert = true;
            EXPECT_TRUE(fiche->PanelDonnee->isVisible());
            EXPECT_EQ(fiche->Date, lundi) << "today proposed";
            for (const Cas& k : cas) {
                SCOPED_TRACE(k.nom);
                TSaisieDate* d = fiche->SaisieDate;
                d->setFocus();
                d->selectAll();
                QTest::keyClicks(d, QString::fromStdString(DateEnTexteCourt(k.tape)));
                QTest::keyClick(d, Qt::Key_Return);
                essai_coquille::TournerJusquAOisivete();
                EXPECT_EQ(fiche->Date, k.attendu);
                EXPECT_EQ(std::trunc(d->Date()), k.attendu);
            }
            fiche->Close();
        });
        menu->trigger();
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
