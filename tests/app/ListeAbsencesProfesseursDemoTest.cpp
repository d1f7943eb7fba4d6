// The teacher-absence list in the real program on the demonstration base: the administrator reaches
// it by the data tab, its teachers' page and the page's button, sees the base's absences with their
// reasons and an empty month; the base saved, a teacher who logs in through the teacher's entry
// finds the reasons kept and has no way to the list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "marks/ConnexionNotes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "dialogs/PeriodeAbsence.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "timetable/ListeAbsencesProfesseurs.h"

namespace tvl {
namespace {

class ListeAbsencesProfesseursDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;
    // once a teacher has logged in every base opened asks him: the next test's asks nobody
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    // the base's second teacher, who logs in through the teacher's entry
    static constexpr uint32_t kProfesseur = 2;

    // The base's first absence given the training reason, one after it to the end of its day with
    // the same reason, and one of the second teacher for illness, a reason without colour.
    void Absences() {
        ASSERT_TRUE(CreerMotifAbsenceProfesseur("Formation", 0x000000FF, kGenreMotifAdministratif));
        formation = NumeroCourant(UniteMotifsAbsenceProfesseur());
        ASSERT_TRUE(CreerMotifAbsenceProfesseur("Maladie", kCouleurMotifAbsenceProfesseurSans, kGenreMotifPersonnel));
        const uint32_t maladie = NumeroCourant(UniteMotifsAbsenceProfesseur());
        ASSERT_TRUE(StockageAllerAuPremier(UniteAbsencesProfesseurs().Table(), 1)) << "the base has its absence";
        AbsenceProfesseur a = AbsenceProfesseurCourante();
        a.Motif = formation;
        ASSERT_TRUE(ModifierAbsenceProfesseur(a));
        absent = a.Professeur;
        AbsenceProfesseur suite = a;
        suite.PremierePlace = a.DernierePlace + 1;
        suite.DernierePlace = int32_t(a.DernierePlace / PlacesParJourGrille() * PlacesParJourGrille() + PlacesParJourGrille() - 1);
        ASSERT_LE(suite.PremierePlace, suite.DernierePlace) << "the first absence ends before its day";
        ASSERT_TRUE(CreerAbsenceProfesseur(suite));
        AbsenceProfesseur autre{};
        autre.Professeur = kProfesseur;
        autre.Motif = maladie;
        autre.PremierePlace = a.PremierePlace + 7 * PlacesParJourGrille();
        autre.DernierePlace = autre.PremierePlace + 1;
        ASSERT_TRUE(CreerAbsenceProfesseur(autre));
        premiere = a.PremierePlace;
        derniere = suite.DernierePlace;
    }
    // The month, in the period chooser, chosen with the keyboard.
    void ChoisirMois(double jour) {
        ASSERT_NE(FichePeriodeAbsence, nullptr);
        QComboBox* combo = FichePeriodeAbsence->ComboPeriode;
        const int cible = combo->findText(QString::fromStdString(TexteMoisAnnee(jour)));
        ASSERT_GE(cible, 0) << TexteMoisAnnee(jour);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }

    uint32_t formation = 0, absent = 0;
    int32_t premiere = 0, derniere = 0;
};

TEST_F(ListeAbsencesProfesseursDemo, AdministrateurPuisEnseignant) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
    ASSERT_NO_FATAL_FAILURE(Absences());

    // the administrator: the page's button, the year's lines
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAbsencesProfesseurs)) << "a base with courses, a user with the right";
    TFicheAffichageListeAbsenceProf* liste = FicheListeAbsenceProf();
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->ListeDesAbsences->isVisible());
    ASSERT_EQ(NombreLignesAffichees(), 2u) << "the absent teacher's two absences make one line";
    const LigneAbsenceProfesseur* chaine = nullptr;
    for (int i = 1; i <= 2; ++i)
        if (LigneAfficheeAbsences(i)->Professeur == absent) chaine = LigneAfficheeAbsences(i);
    ASSERT_NE(chaine, nullptr);
    EXPECT_TRUE(chaine->Groupee);
    EXPECT_EQ(chaine->PremierePlace, premiere);
    EXPECT_EQ(chaine->DernierePlace, derniere);
    EXPECT_GT(chaine->DureeCours, 0u) << "the day of the demonstration's absence holds his courses";
    test::SauverImage(f, "liste-absences-professeurs-administrateur");

    // a month without absence: the empty-period text in place of the lists
    const CalendrierBase calendrier = LireCalendrier();
    ASSERT_NO_FATAL_FAILURE(ChoisirMois(calendrier.DernierJour - 40));
    EXPECT_EQ(NombreLignesAffichees(), 0u);
    EXPECT_FALSE(liste->ListeDesAbsences->isVisible());
    EXPECT_EQ(liste->PanelFond->Caption(), TraduireCle("EcnAffListeAbsenceProfTitreFond"));
    test::SauverImage(f, "liste-absences-professeurs-administrateur-mois-vide");
    // the teacher's profile lets him in by the teacher's entry; the base saved
    ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(kProfesseur));
    ASSERT_TRUE(connexion.DonnerGroupeAuxEnseignants());
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    // the teacher, through the teacher's entry, on the base opened again
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    ASSERT_TRUE(connexion.ConnecterProfesseur(kProfesseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(kProfesseur, ""));
    ASSERT_TRUE(BaseChargee());
    ASSERT_EQ(ProfesseurConnecte, kProfesseur);
    ASSERT_TRUE(AbsencesProfesseursTrouver(absent, formation, premiere)) << "the reason kept by the saved base";
    const auto motif = ApercuMotifAbsenceProfesseurDe(AbsenceProfesseurCourante().Motif);
    ASSERT_TRUE(motif);
    EXPECT_EQ(motif->Libelle, "Formation");
    EXPECT_EQ(MotifsAbsenceProfesseurNombre(), 2u);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    // his data tab holds no teachers' page, and the list's right is not a teacher's
    EXPECT_FALSE(FicheDonnees()->PageVisible(kPageProfesseurs));
    EXPECT_FALSE(AdministrationEcrans.AutoriseAccesAbsenceProfesseur());
    EXPECT_EQ(FicheListeAbsenceProf(), nullptr);
    test::SauverImage(f, "liste-absences-professeurs-enseignant-sans-la-page");
}

} // namespace
} // namespace tvl
