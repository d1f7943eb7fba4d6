// The roll call's rules in the real program on the demonstration base, staff logged in: where the
// classes and groups display puts its two slots when the present time lies before the day's first
// slot, inside the day or after its last slot; which rows carry the padlock of their latest absence
// when the list is built.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>

#include "Boucle.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "SemainesDemoEssai.h"
#include "lessons/TvlGrille.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

constexpr int kOngletVieScolaireRegles = 6;

double maintenantRegles = 0;

class SaisieAppelReglesDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatGrillesZoom> grilles_{EtatGrilles()};

    void TearDown() override {
        AppelDesactiver();
        essai_demo::FenetreSurDemo::TearDown();
    }
    static void Aujourdhui(double jourEtHeure) {
        maintenantRegles = jourEtHeure;
        AujourdhuiPeriodes = [] { return maintenantRegles; };
    }
    // The first week of the year whose five school days are all worked, and its day of rank j.
    static int32_t SemaineDeClasse() { return ::essai_demo::SemaineDeClasseDemo(); }
    static double JourSemaine(int32_t s, int j) { return ::essai_demo::JourSemaineDemo(s, j); }
    // A slot's start (from 0), or its end, as a time of day.
    static double HeureCreneau(int32_t place, bool fin) {
        std::string t;
        if (fin) RecupererLibelleFinPlace(place, t);
        else RecupererLibelleHeureDebut(place, t);
        return ConvertirLibelleHeureEnHeure(t);
    }
    static TFicheSaisieAbsRetParProf* Fiche() { return FicheSaisieAbsRetParProf(); }

    // The school-life tab, then the roll-call button, as the user clicks them.
    void OuvrirAppel() {
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaireRegles));
        if (ModeCourantAbsences() != kModeSaisieProfesseur) {
            QWidget* b = BoutonModeAbsences(kModeSaisieProfesseur);
            ASSERT_TRUE(b && b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_NE(Fiche(), nullptr);
    }
    // Then the classes and groups display and the teacher's first class.
    void OuvrirPremiereClasse() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        if (EtatAppel().AffichageCours) {
            QRadioButton* rb = Fiche()->RBAffichageClasseGroupe;
            ASSERT_TRUE(rb->isVisible());
            QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(6, rb->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_FALSE(EtatAppel().AffichageCours);
        TVyxStringList* classes = Fiche()->ListeDesClasses->Liste;
        ASSERT_GT(classes->RowCount(), classes->FixedRows()) << "the teacher has classes";
        vcl::TRect r;
        classes->RectangleCellule(0, classes->FixedRows(), r);
        QTest::mouseClick(classes->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EtatAppel().ModeListe, kListeAppelClasse);
    }
};

// Two slots from the present one, kept inside the day: before the first slot they are the day's
// first two, after the last one its last two.
TEST_F(SaisieAppelReglesDemo, PlageDeDeuxCreneauxSelonLHeure) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    const double mardi = JourSemaine(semaine, 1);
    const int32_t P = PlacesParJourGrille();
    const double premiereHeure = HeureCreneau(0, false);
    ASSERT_GT(premiereHeure, 1.0 / 24);
    struct Cas {
        const char* nom;
        double heure;
        int32_t premier;  // 0: the day's first two slots; -1: its last two
    };
    const Cas cas[] = {
        {"before the first slot", premiereHeure - 1.0 / 24, 0},
        {"in the third slot", HeureCreneau(2, false) + 1.0 / 1440, 3},
        {"after the last slot", HeureCreneau(P - 1, true) + 1.0 / 24, -1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        AppelDesactiver();
        essai_coquille::TournerJusquAOisivete();
        Aujourdhui(mardi + k.heure);
        ASSERT_NO_FATAL_FAILURE(OuvrirPremiereClasse());
        const EtatSaisieAppel& e = EtatAppel();
        ASSERT_GE(e.BorneHaute - e.BorneBasse, 2);
        const int32_t attendu = k.premier == 0 ? e.BorneBasse : k.premier < 0 ? e.BorneHaute - 2 : k.premier;
        EXPECT_EQ(e.Premier, attendu);
        EXPECT_EQ(e.Limite, attendu + 2);
        EXPECT_EQ(Fiche()->CBBorneInf->currentIndex(), attendu - 1);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A pupil marked absent today on a lesson that has not begun yet: his absence starts after now, so
// the list built again shows no padlock on it, as the mark itself left none.
TEST_F(SaisieAppelReglesDemo, CadenasAbsenceCommenceeSeulement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const int32_t semaine = SemaineDeClasse();
    ASSERT_GT(semaine, 0);
    const uint32_t cours = essai_demo::CoursDIdent(101);  // Monday at eight, teacher 2's
    ASSERT_NE(cours, 0u);
    const auto c = LireEnregistrement<Cours>(cours);
    ASSERT_TRUE(c);
    const int32_t P = PlacesParJourGrille();
    // an hour before the lesson, on its day
    Aujourdhui(JourSemaine(semaine, int(c->Place / uint32_t(P))) + HeureCreneau(int32_t(c->Place % uint32_t(P)), false) -
               1.0 / 24);
    auto choisirCours = [&] {
        ASSERT_NO_FATAL_FAILURE(OuvrirAppel());
        ASSERT_EQ(EtatAppel().Professeur, 2u);
        ASSERT_TRUE(EtatAppel().AffichageCours);
        TGrilleZoom& g = *Fiche()->GrilleVyxProf;
        essai_demo::CliquerPlaceGrille(g, int32_t(c->Place) - (g.PremierJour() - 1) * P);
        ASSERT_EQ(EtatAppel().Cours, cours);
        ASSERT_GT(LignesAppelNombre(), 0) << "the lesson has pupils";
    };
    ASSERT_NO_FATAL_FAILURE(choisirCours());
    TVyxStringList* l = Fiche()->ListeAbsenceEtRetard->Liste;
    vcl::TRect r;
    l->RectangleCellule(EtatAppel().Premier, l->FixedRows(), r);
    const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(l->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    const LigneAppel* ligne = LigneAppelA(1);
    ASSERT_TRUE(ligne && CreneauDans(ligne->CreneauxAbsence, EtatAppel().Premier)) << "marked absent";
    ASSERT_FALSE(Fiche()->CreneauxIcone.empty());
    EXPECT_EQ(Fiche()->CreneauxIcone[0], 0) << "after the mark";

    AppelDesactiver();
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(choisirCours());
    ASSERT_FALSE(Fiche()->CreneauxIcone.empty());
    EXPECT_EQ(Fiche()->CreneauxIcone[0], 0) << "the list built again";
}

} // namespace
} // namespace tvl
