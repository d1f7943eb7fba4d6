// The teacher-absence grid in the running program on the demonstration base: the attendance tab
// reached by its button, mode 5 opened by its menu command, the teacher of the Monday French course
// chosen in the teachers list; his two consecutive absences of that day make one summary row that a
// click of the mouse unfolds, and a click on the course in his week fills the pupils list. The
// command is refused to a user without the teacher-absence right. Pictures under
// build/test-artifacts, named with the user's rights.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "CoursDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeModesPages.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsenceProf.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {
namespace {

constexpr int kOngletVieScolaireEssai = 6;
// The attendance menu's command that shows the teacher-absence grid.
const char* const kCmdGrilleAbsenceProfEssai = "CmdAbsencesGrilleProfesseurs";

// A Wednesday of the demonstration year's third week.
double JourDemoGrilleAbsenceProf() { return std::floor(PremiereDateAnneeRelations()) + 16; }

class GrilleAbsenceProfDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // the tab opens on the pupil grid with no reason chosen, as at program start, whatever an earlier
    // test left
    ::essai::GardeEtatGrilleAbsences etatGrille_;
    uint32_t cours = 0, professeur = 0;

    // before the base opens: the week it shows first follows today, which must not fall in a holiday
    GrilleAbsenceProfDemo() { AujourdhuiPeriodes = [] { return JourDemoGrilleAbsenceProf(); }; }

    void Preparer() {
        cours = essai_demo::CoursDIdent(101);
        ASSERT_NE(cours, 0u);
        const std::vector<uint32_t> p = ListerProfesseursDuCours(cours);
        ASSERT_EQ(p.size(), 1u);
        professeur = p.front();
    }

    QAction* Commande() { return FicheMenus() ? FicheMenus()->Action(kCmdGrilleAbsenceProfEssai) : nullptr; }

    // The menu command as the menu triggers it; false when it is not offered.
    bool OuvrirModeGrille() {
        FicheMenus()->ActualiserCommandes();
        QAction* a = Commande();
        if (!a || !a->isEnabled() || !a->isVisible()) return false;
        a->trigger();
        essai_coquille::TournerJusquAOisivete();
        return FicheGrilleAbsenceProf() != nullptr;
    }

    // The place of the week where the course lies in the displayed week.
    int32_t PlaceDuCours() {
        for (int32_t p = 0; p < PlacesParJourGrille() * NombreJoursOuvres(); ++p)
            if (TrouverCoursProfesseurAPlace(professeur, p, SemaineGrilleAbsenceProf()) == cours) return p;
        return -1;
    }

    // Two absences of the teacher in the displayed week, the second starting right after the
    // first: from the day's start to the course's place, then to the day's end.
    void DeuxAbsences(int32_t placeSemaine) {
        const uint32_t motif = [] {
            EXPECT_TRUE(CreerMotifAbsenceProfesseur("Stage", 0x0000A5FF, kGenreMotifAdministratif));
            return StockageNumeroRecordCourant(UniteMotifsAbsenceProfesseur().Table());
        }();
        const int32_t ppj = PlacesParJourGrille();
        const uint32_t place = ConvertirPlaceSemaineEnPlace(placeSemaine, SemaineGrilleAbsenceProf());
        const int32_t jour = int32_t(place) / ppj * ppj;
        AbsenceProfesseur a{};
        a.Professeur = professeur;
        a.Motif = motif;
        a.PremierePlace = jour;
        a.DernierePlace = int32_t(place);
        ASSERT_TRUE(CreerAbsenceProfesseur(a));
        a.PremierePlace = int32_t(place) + 1;
        a.DernierePlace = jour + ppj - 1;
        ASSERT_TRUE(CreerAbsenceProfesseur(a));
        premiere = jour;
        derniere = jour + ppj - 1;
    }

    // A row of the absences list clicked with the mouse (from 1).
    void CliquerLigne(int n) {
        TVyxStringList* l = FicheGrilleAbsenceProf()->ListeAbsenceProfesseur;
        vcl::TRect r;
        l->RectangleCellule(1, n + l->FixedRows() - 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    void CliquerPlace(int32_t placeSemaine) {
        ASSERT_TRUE(FicheGrilleAbsenceProf()->Grille);
        essai_demo::CliquerPlaceGrille(*FicheGrilleAbsenceProf()->Grille, placeSemaine);
    }

    int32_t premiere = 0, derniere = 0;
};

TEST_F(GrilleAbsenceProfDemo, ChaineDeplieeEtElevesDuCoursAuSuperviseur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(Preparer());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaireEssai));
    ASSERT_TRUE(OuvrirModeGrille());
    EXPECT_EQ(ModeCourantAbsences(), kModeGrilleAbsenceProf);
    ASSERT_GE(SemaineGrilleAbsenceProf(), 1);
    ASSERT_LE(SemaineGrilleAbsenceProf(), 52);
    const int32_t place = PlaceDuCours();
    ASSERT_GE(place, 0) << "the course lies in the displayed week";
    ASSERT_NO_FATAL_FAILURE(DeuxAbsences(place));
    ASSERT_NO_FATAL_FAILURE(essai_demo::ChoisirProfesseurDansListe(professeur));

    TFicheGrilleAbsenceProf* fiche = FicheGrilleAbsenceProf();
    ASSERT_TRUE(fiche);
    EXPECT_NE(fiche->LabelTitreGrille->Caption().find(LireEnregistrement<Professeur>(professeur)->Nom.Texte()), std::string::npos);
    ASSERT_EQ(NombreLignesAbsencesGrilleProf(), 1u) << "the two absences under one summary";
    const auto resume = LigneAbsenceGrilleProfALaPosition(1);
    EXPECT_TRUE(resume->Chaine);
    EXPECT_EQ(resume->PremierePlace, premiere);
    EXPECT_EQ(resume->DernierePlace, derniere);
    EXPECT_NE(MotifAbsenceProfPlace(place), 0u) << "the course's place painted";

    // a click on the summary unfolds it; the members' rows follow it
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(1));
    EXPECT_EQ(NombreLignesAbsencesGrilleProf(), 3u);
    EXPECT_EQ(fiche->ListeAbsenceProfesseur->RowCount(), 3 + fiche->ListeAbsenceProfesseur->FixedRows());
    EXPECT_TRUE(LigneAbsenceGrilleProfALaPosition(1)->Deplie);

    // the course clicked on the week: its class's pupils of the week
    ASSERT_NO_FATAL_FAILURE(CliquerPlace(place));
    EXPECT_EQ(CoursChoisiGrilleAbsenceProf(), cours);
    const auto c = LireEnregistrement<Cours>(cours);
    ASSERT_TRUE(c);
    const double lundi = ConvertirPlaceEnDate(uint32_t((SemaineGrilleAbsenceProf() - 1) * PlacesParSemaineGrille()));
    std::vector<uint32_t> attendus = ElevesDeClasseEntreDates(c->Classe, lundi, lundi + 6), montres;
    for (const LigneEleveGrilleAbsenceProf& l : LignesElevesGrilleAbsenceProf()) montres.push_back(l.Eleve);
    std::sort(attendus.begin(), attendus.end());
    std::sort(montres.begin(), montres.end());
    EXPECT_FALSE(montres.empty());
    EXPECT_EQ(montres, attendus);
    EXPECT_EQ(fiche->ListeEleves->RowCount(), int(montres.size()) + fiche->ListeEleves->FixedRows());
    test::SauverImage(f, "grille-absences-professeurs-superviseur-chaine-depliee");

    // a closed half-day keeps the course and its pupils
    int32_t fermee = -1;
    for (int32_t p = 0; p < PlacesParJourGrille() * NombreJoursOuvres() && fermee < 0; ++p)
        if (EstDemiJourneeNonOuvree(p)) fermee = p;
    if (fermee >= 0) {
        ASSERT_NO_FATAL_FAILURE(CliquerPlace(fermee));
        EXPECT_EQ(CoursChoisiGrilleAbsenceProf(), cours);
        EXPECT_EQ(LignesElevesGrilleAbsenceProf().size(), montres.size());
    }
}

// The command is offered with the teacher-absence right only: an office user who reaches the tab
// without it finds it greyed and no grid.
void VerifierCommande(GrilleAbsenceProfDemo& t, bool droit) {
    if (droit) ASSERT_NO_FATAL_FAILURE(t.OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBAccesAbsenceProfesseur}, 1280, 760));
    else ASSERT_NO_FATAL_FAILURE(t.OuvrirAvecDroits({Droit::SBAccesAbsences}, 1280, 760));
    ASSERT_NO_FATAL_FAILURE(t.Preparer());
    ASSERT_TRUE(t.CliquerOnglet(kOngletVieScolaireEssai));
    EXPECT_EQ(t.OuvrirModeGrille(), droit);
    EXPECT_EQ(FicheGrilleAbsenceProf() != nullptr, droit);
    test::SauverImage(t.f, droit ? "grille-absences-professeurs-bureau-avec-droit" : "grille-absences-professeurs-bureau-sans-droit");
}

TEST_F(GrilleAbsenceProfDemo, CommandeRefuseeSansLeDroit) { VerifierCommande(*this, false); }
TEST_F(GrilleAbsenceProfDemo, CommandeOffreAvecLeDroit) { VerifierCommande(*this, true); }

} // namespace
} // namespace tvl
