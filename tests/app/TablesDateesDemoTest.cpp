// The dated tables of the demonstration base through the real settings dialog, as the supervisor
// logged in reaches it: the first date typed a week earlier on the school-year tab, the time grid's
// step clicked to an hour then back to half an hour on the absences tab. Every absence, lateness,
// exclusion, teacher's absence and exemption keeps its calendar date and time, read again after the
// base is saved and reopened; a run that fails on one table leaves every table as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QScrollArea>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DatesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ParametresFenetreEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/AnneeScolaire.h"
#include "admin/settings/GrilleHoraire.h"
#include "admin/settings/OngletAbsences.h"
#include "admin/settings/ParametresGeneraux.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/TablesDatees.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {
namespace {

using namespace essai_dates;
using essai_coquille::ParametresFenetreEssai;
using essai_coquille::TournerJusquAOisivete;

class TablesDateesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::function<bool(const char*)>> panne_{PanneTableDatee};
    ::essai::GardeCrochet<int> sousPageGrille_{SousPageAbsencesRetenue};

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
        ASSERT_NO_FATAL_FAILURE(AjouterDatesManquantes());
        ASSERT_EQ(MinutesParPlace(), 30);
    }

    // Paramètres > Année scolaire: the first date typed on the keyboard, then the dialog closed.
    static void TaperPremiereDate(double date) {
        ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresAnneeScolaire", [&](TFicheParamGeneraux*) {
            TFicheParametreAnneeScolaire* f = FicheParametreAnneeScolaire;
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->OngletParametreAnneeScolaire->currentIndex(), 0);
            const QDate jour = QDate(1899, 12, 30).addDays(int64_t(date));
            ASSERT_GE(jour, f->DT1erJour->minimumDate());
            f->DT1erJour->setFocus();
            QTest::keyClicks(f->DT1erJour, jour.toString("dd/MM/yyyy"));
            QTest::keyClick(f->DT1erJour, Qt::Key_Return);
            EXPECT_EQ(PremiereDate(), date);
        });
    }
    // Paramètres > Absences, its tab clicked to the time grid's sub-page; `faire` on that page, then
    // the dialog closed.
    static void SurGrilleHoraire(const std::function<void(TPageGrilleHoraire*)>& faire) {
        ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresAbsences", [&](TFicheParamGeneraux*) {
            TFicheParametreGrille* f = FicheParametreGrille;
            ASSERT_NE(f, nullptr);
            if (f->PageAbsences->currentIndex() != spaGrilleHoraire) {
                auto* onglets = f->PageAbsences->findChild<QTabBar*>();
                ASSERT_NE(onglets, nullptr);
                QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(spaGrilleHoraire).center());
            }
            ASSERT_EQ(f->PageAbsences->currentIndex(), int(spaGrilleHoraire));
            faire(f->PageGrille);
        });
    }
    // The time grid's step clicked (0: an hour, 1: half an hour).
    static void CliquerPas(int pas) {
        SurGrilleHoraire([&](TPageGrilleHoraire* page) {
            QTest::mouseClick(page->BoutonsPas[size_t(pas)], Qt::LeftButton);
            EXPECT_TRUE(page->GrilleChangee());
        });
    }
    void EnregistrerFermerRouvrir() {
        const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
    }
};

TEST_F(TablesDateesDemo, ChaqueDateGardeSonJourEtSonHeureParLesOnglets) {
    const std::vector<Date> avant = DatesDeLaBase();
    const double origine = OrigineGrille();
    // each kind the change must carry is there
    for (const char* genre : {"absence", "retard", "exclusion", "retenue", "absence professeur", "dispense"})
        EXPECT_TRUE(std::any_of(avant.begin(), avant.end(), [&](const Date& d) { return std::get<0>(d) == genre; })) << genre;

    const double premiere = PremiereDate() - 7;
    const struct {
        const char* Etape;
        std::function<void()> Faire;
        int32_t Minutes;
    } etapes[] = {
        {"première date une semaine plus tôt", [&] { TaperPremiereDate(premiere); }, 30},
        {"grille d'une heure", [] { CliquerPas(0); }, 60},
        {"grille d'une demi-heure", [] { CliquerPas(1); }, 30},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Etape);
        ASSERT_NO_FATAL_FAILURE(e.Faire());
        EXPECT_EQ(MinutesParPlace(), e.Minutes);
        EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
    }
    EXPECT_EQ(OrigineGrille(), origine - 7);
    EXPECT_TRUE(messages.empty()) << messages.front();

    ASSERT_NO_FATAL_FAILURE(EnregistrerFermerRouvrir());
    EXPECT_EQ(PremiereDate(), premiere);
    EXPECT_EQ(MinutesParPlace(), 30);
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
}

// The teachers' absences fail once the absences, lateness and exclusions have moved: the grid
// keeps its new step, but every table holds its records as before, in memory and in its file, and
// the user is told.
TEST_F(TablesDateesDemo, UneTableQuiEchoueLaisseChaqueTableCommeAvant) {
    const Lecture brute{false};
    const std::vector<Date> avant = DatesDeLaBase(brute);
    const auto fichiers = [this] {
        std::vector<QByteArray> v;
        for (const char* tag : {".ABE", ".RET", ".PUN", ".ABP", ".DIS"}) {
            QFile f(dossier.filePath(QFileInfo(TVL_BASE_DEMO).completeBaseName() + tag));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tag;
            v.push_back(f.readAll());
        }
        return v;
    };
    const std::vector<QByteArray> fichiersAvant = fichiers();
    std::vector<std::string> demandees;
    PanneTableDatee = [&](const char* tag) {
        demandees.push_back(tag);
        return std::strcmp(tag, ".ABP") == 0;
    };
    ASSERT_NO_FATAL_FAILURE(CliquerPas(0));
    EXPECT_EQ(demandees, (std::vector<std::string>{".ABE", ".RET", ".PUN", ".ABP"}));
    EXPECT_EQ(MinutesParPlace(), 60);
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase(brute)), "");
    EXPECT_TRUE(fichiers() == fichiersAvant);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlTablesDateesInchangees"));
}

// Paramètres > Absences: the day's last boundary typed a quarter of an hour earlier on the time grid. At
// the closing a visit leaving after the new end goes, one back after it comes back to it, one within
// it stays; so they read after the base is saved and opened again.
TEST_F(TablesDateesDemo, FinDeJourneeAvanceeAvecDesPassagesApres) {
    JourDemo j;
    ASSERT_NO_FATAL_FAILURE(TrouverJourDemo(j));
    const uint32_t eleve = j.Eleve, place = j.Place;
    const int32_t n = PlacesParJourGrille();
    const double fin = ConvertirPlaceEnDateHeure(place + uint32_t(n) - 1, true), minute = 1.0 / 1440;
    const double nouvelleFin = fin - 15 * minute;
    const struct {
        double Depart, Retour;
        bool Reste;
        double RetourApres;
    } passages[] = {
        {fin - 40 * minute, fin - 10 * minute, true, nouvelleFin},
        {fin - 5 * minute, fin, false, 0},
        {fin - 120 * minute, fin - 90 * minute, true, fin - 90 * minute},
        {fin - 8 * minute, 0, false, 0},
    };
    std::vector<uint32_t> idents;
    for (const auto& p : passages) {
        ASSERT_TRUE(CreerPassageInfirmerie(eleve, p.Depart));
        if (p.Retour > 0) {
            ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(p.Retour));
        }
        idents.push_back(PassageInfirmerieCourant().Ident);
    }
    const std::vector<Date> avant = DatesDeLaBase();

    SurGrilleHoraire([&](TPageGrilleHoraire* page) {
        ASSERT_EQ(page->Bornes.size(), size_t(n) + 1);
        // the in-place field the click opens takes the new time, then Return
        bool tape = false;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieImage* champ = ChampSaisieImage.data();
            if (tape || !champ || !champ->isVisible()) return;
            tape = true;
            QTest::keyClick(champ, Qt::Key_Home);
            QTest::keyClicks(champ, QString::fromStdString(FormaterDateHeure("hhnn", nouvelleFin)));
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        QLabel* derniere = page->Bornes.back();
        page->Defilement->ensureWidgetVisible(derniere);
        QTest::mouseClick(derniere, Qt::LeftButton);
        minuteur.stop();
        ASSERT_TRUE(tape);
        EXPECT_EQ(derniere->text().toStdString(), FormaterDateHeure("hh'h'nn", nouvelleFin));
    });
    const auto verifier = [&] {
        for (size_t i = 0; i < idents.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(PassagesInfirmerieTrouverParIdent(idents[i]), passages[i].Reste);
            if (!passages[i].Reste) continue;
            EXPECT_EQ(PassageInfirmerieCourant().HeureDepart, passages[i].Depart);
            EXPECT_NEAR(PassageInfirmerieCourant().HeureRetour, passages[i].RetourApres, 1e-9);
        }
    };
    verifier();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_NO_FATAL_FAILURE(EnregistrerFermerRouvrir());
    verifier();
    EXPECT_EQ(Ecarts(avant, DatesDeLaBase()), "");
}

} // namespace
} // namespace tvl
