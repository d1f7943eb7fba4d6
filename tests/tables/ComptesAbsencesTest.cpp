// The half-day counts of absences over a fortnight worked out by hand: each absence counted raw, raw
// without the half-days exempted from anyway, and computed, with its report-card half-days, then the
// counts between two dates of a pupil and of a class.
//
// Week of 7 September 2026 and the next; four places a day (two morning, two afternoon), Wednesday
// afternoons not worked, Tuesday 15 a public holiday, "now" Saturday 19 at 10h. Stand-in courses every
// week: sport (the pupil is exempted from it) on Thursday morning, music on Monday 09h-11h and on
// Thursday at 10h.
#include <gtest/gtest.h>

#include <string>

#include "EssaiQuinzaine.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

double cptSamedi() { return Q::Jour(19) + 10 / 24.0; }
double cptMaintenant = 0;
double cptVariable() { return cptMaintenant; }

class ComptesAbsences_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        AujourdhuiPeriodes = cptSamedi;
        eleve = cptEleve("DURAND");
        autre = cptEleve("MARTIN");
        ASSERT_TRUE(CreerMatiere("EPS", "EPS", 0, 0, false));
        eps = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerMatiere("MUSIQUE", "MUS", 0, 0, false));
        musique = StockageNumeroRecordCourant(UniteMatieres().Table());
        // Places of the week among the open days: Monday 0-3, ..., Thursday 12-15.
        quinzaine.Cours({{1, eps, 0, 12, 2}, {2, musique, 0, 1, 2}, {3, musique, 0, 14, 1}});
        ASSERT_TRUE(CreerJourFerie(Q::Jour(15), Q::Jour(15)));
        ASSERT_TRUE(DispenseCreer(eleve, eps, "", Q::Jour(1), Q::Jour(30, 6)));
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t cptEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static bool AllerEleve(uint32_t n) { return StockageAllerAuRecord(UniteEleves().Table(), n); }
    static bool AllerAbsence(uint32_t eleve, uint32_t debut) {
        if (!AllerEleve(eleve)) return false;
        // The walk keeps the cursor: go to the record it found.
        uint32_t numero = 0;
        struct T {
            uint32_t debut, *numero;
        } t{debut, &numero};
        EleveParcourirAbsences(
            [](void* d) {
                auto& t = *static_cast<T*>(d);
                if (AbsenceCourante().PlaceDebut != t.debut) return false;
                *t.numero = StockageNumeroRecordCourant(UniteAbsences().Table());
                return true;
            },
            &t);
        return numero != 0 && StockageAllerAuRecord(UniteAbsences().Table(), numero);
    }

    essai::Quinzaine quinzaine;
    ::essai::GardeCrochet<double (*)()> maintenant_{AujourdhuiPeriodes};
    uint32_t eleve = 0, autre = 0, eps = 0, musique = 0;
};

TEST_F(ComptesAbsences_, UneQuinzaineCompteeALaMain) {
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        uint32_t Brutes, HorsDispenses;
        int32_t Calculees, Bulletin, BulletinEntier;
        uint32_t Manquees;
    } cas[] = {
        // Monday 09h to 10h: the morning and the afternoon; music at 09h and 10h missed.
        {"Monday 7 across midday", Q::Place(7, 1), Q::Place(7, 2), 2, 2, 100, 200, 200, 2},
        // Monday 11h to Tuesday 08h: Monday afternoon is the previous one's already.
        {"Monday 7 evening to Tuesday morning", Q::Place(7, 3), Q::Place(8, 0), 1, 2, 100, 200, 100, 0},
        // Wednesday's afternoon is not worked.
        {"Wednesday 9 all day", Q::Place(9, 0), Q::Place(9, 3), 1, 1, 100, 100, 100, 0},
        // Thursday morning is all sport, from which the pupil is exempted: no half-day missed.
        {"Thursday 10 all day", Q::Place(10, 0), Q::Place(10, 3), 2, 1, 100, 100, 100, 1},
        // Monday afternoon, the Tuesday holiday, Wednesday morning.
        {"Monday 14 to Wednesday 16 over the holiday", Q::Place(14, 2), Q::Place(16, 1), 2, 2, 200, 200, 200, 1},
        // Still open on Saturday: it ends on Friday's last place.
        {"open since Thursday 17 afternoon", Q::Place(17, 2), kPlaceOuverte, 3, 3, 300, 300, 300, 1},
    };
    for (const Cas& c : cas) ASSERT_TRUE(AbsenceCreer(eleve, 0, c.Debut, c.Fin, 0)) << c.Nom;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(AllerAbsence(eleve, c.Debut));
        EXPECT_EQ(AbsenceCompterDJBrutesEntre(0, kPlaceOuverte), c.Brutes);
        EXPECT_EQ(AbsenceCompterDJHorsDispenses(), c.HorsDispenses);
        EXPECT_EQ(AbsenceCompterDJCalculees(), c.Calculees);
        EXPECT_EQ(AbsenceCourante().DJBulletin, c.Bulletin) << "stored at creation";
        EXPECT_EQ(AbsenceDJBulletinEntre(0, kPlaceOuverte), c.BulletinEntier);
        EXPECT_EQ(AbsenceCompterPlacesCoursManquees(), c.Manquees);
    }
    ASSERT_TRUE(AllerAbsence(eleve, Q::Place(17, 2)));
    EXPECT_EQ(AbsenceDonnerPlaceFin(), Q::Place(18, 3));
    EXPECT_TRUE(AbsenceEstOuverte());

    // The counts between two dates: whole days, shares of the absences the range cuts; two lateness,
    // on Friday 11 at 08h and Thursday 17 at 09h, each counted on its day.
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(11, 0), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(eleve, Q::Place(17, 1), 0, 0, "", 10));
    ASSERT_TRUE(RetardCreer(autre, Q::Place(11, 0), 0, 0, "", 5)) << "another pupil's is not counted";
    ASSERT_TRUE(AllerEleve(eleve));
    struct Plage {
        const char* Nom;
        double De, A;
        float DemiJournees;
        uint32_t Manquees;
        uint32_t Retards;
    } plages[] = {
        {"the first week", Q::Jour(7), Q::Jour(11), 5.0f, 3, 1},
        {"Tuesday 8 to Wednesday 16: the second absence cut", Q::Jour(8), Q::Jour(16), 5.0f, 2, 1},
        {"Monday 14 to Thursday 17: the open one cut", Q::Jour(14), Q::Jour(17), 3.0f, 2, 1},
        {"Saturday and Sunday", Q::Jour(12), Q::Jour(13), 0.0f, 0, 0},
        {"one day", Q::Jour(10), Q::Jour(10), 1.0f, 1, 0},
        {"Thursday 17: the lateness and the open absence", Q::Jour(17), Q::Jour(17), 1.0f, 1, 1},
        {"before the grid", EncoderDate(2026, 8, 1), EncoderDate(2026, 8, 20), 0.0f, 0, 0},
        {"the whole year", Q::Jour(1), Q::Jour(4, 7), 10.0f, 5, 2},
    };
    for (const Plage& p : plages) {
        SCOPED_TRACE(p.Nom);
        EXPECT_FLOAT_EQ(CompterAbsencesEleveEntreDates(false, p.De, p.A), p.DemiJournees);
        EXPECT_EQ(CompterCoursManquesEleveEntreDates(p.De, p.A), p.Manquees);
        EXPECT_EQ(CompterRetardsEleveEntreDates(p.De, p.A), p.Retards);
    }
    // Only the admissible ones: the Thursday 10 absence.
    ASSERT_TRUE(AllerAbsence(eleve, Q::Place(10, 0)));
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    ASSERT_TRUE(AllerEleve(eleve));
    EXPECT_FLOAT_EQ(CompterAbsencesEleveEntreDates(true, Q::Jour(7), Q::Jour(11)), 1.0f);
    EXPECT_FLOAT_EQ(CompterAbsencesEleveEntreDates(false, Q::Jour(7), Q::Jour(11)), 5.0f);
    // The sums of the pupil, filtered.
    FiltreAbsences recevables;
    recevables.Recevables = 1;
    const uint32_t semaine1 = Q::Place(7, 0), semaine1Fin = Q::Place(11, 3);
    EXPECT_FLOAT_EQ(EleveCompterDJBulletin(semaine1, semaine1Fin), 5.0f);
    EXPECT_FLOAT_EQ(EleveCompterDJBulletin(semaine1, semaine1Fin, recevables), 1.0f);
    EXPECT_EQ(EleveCompterDJBrutes(semaine1, semaine1Fin), 6u);
    EXPECT_FLOAT_EQ(EleveCompterDJCalculees(semaine1, semaine1Fin), 4.0f);
    EXPECT_EQ(CompterDemiJourneesOuvrees(semaine1, semaine1Fin), 9u);
    EXPECT_EQ(CompterPlacesOuvrees(Q::Place(14, 0), Q::Place(18, 3)), 14u) << "holiday and Wednesday afternoon out";
}

// An absence whose reason is an exemption counts 0 on the report card and misses no course; the
// class sums its pupils, each once; a class without pupils counts 0.
TEST_F(ComptesAbsences_, MotifDeDispenseEtClasses) {
    ASSERT_TRUE(MotifAbsenceCreer("Dispense de sport"));
    MotifAbsence m = MotifAbsenceCourant();
    m.Dispense = 1;
    ASSERT_TRUE(MotifAbsenceModifier(m));
    const uint32_t dispense = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(AbsenceCreer(autre, dispense, Q::Place(7, 0), Q::Place(7, 3), 0));
    EXPECT_EQ(AbsenceCourante().DJBulletin, 0);
    EXPECT_EQ(AbsenceCompterDJBrutesEntre(0, kPlaceOuverte), 2u) << "the pupil was away all the same";
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(7, 0), Q::Place(7, 3), 0));
    ASSERT_TRUE(AllerEleve(autre));
    EXPECT_FLOAT_EQ(CompterAbsencesEleveEntreDates(false, Q::Jour(7), Q::Jour(11)), 0.0f);
    EXPECT_EQ(CompterCoursManquesEleveEntreDates(Q::Jour(7), Q::Jour(11)), 0u);
    EXPECT_EQ(EleveCompterPlacesCoursManquees(Q::Place(7, 0), Q::Place(7, 3)), 0u);

    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, Q::Jour(1), Q::Jour(10)));
    ASSERT_TRUE(CreerRelationClasseEleve(classe, autre, Q::Jour(1), Q::Jour(4, 7)));
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, Q::Jour(20), Q::Jour(4, 7)));
    ASSERT_TRUE(CreerClasse("6B"));
    const uint32_t vide = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    EXPECT_FLOAT_EQ(CompterAbsencesClasseEntreDates(false, Q::Jour(7), Q::Jour(30)), 2.0f) << "the pupil who left and came back, once";
    EXPECT_EQ(CompterCoursManquesClasseEntreDates(Q::Jour(7), Q::Jour(30)), 2u);
    EXPECT_EQ(CompterRetardsClasseEntreDates(Q::Jour(7), Q::Jour(30)), 0u) << "no lateness";
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), vide));
    EXPECT_FLOAT_EQ(CompterAbsencesClasseEntreDates(false, Q::Jour(7), Q::Jour(30)), 0.0f);
    EXPECT_EQ(CompterCoursManquesClasseEntreDates(Q::Jour(7), Q::Jour(30)), 0u);
}

// A hand-typed report-card count is shared in proportion of the worked places; an absence without
// any worked place has nothing to share (the division by its worked places would be by zero).
TEST_F(ComptesAbsences_, PartProportionnelleEtAucunePlaceOuvree) {
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(7, 0), Q::Place(8, 3), 0));
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    EXPECT_EQ(AbsenceDJBulletinEntre(Q::Place(7, 0), Q::Place(7, 3)), 75);
    EXPECT_EQ(AbsenceDJBulletinEntre(Q::Place(7, 0), Q::Place(7, 0)), 19) << "1/8 of 150, rounded";
    EXPECT_EQ(AbsenceDJBulletinEntre(0, kPlaceOuverte), 150);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(12, 0), Q::Place(13, 3), 0));
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    EXPECT_EQ(CompterPlacesOuvrees(Q::Place(12, 0), Q::Place(13, 3)), 0u);
    EXPECT_EQ(AbsenceDJBulletinEntre(Q::Place(12, 1), Q::Place(13, 0)), 0);
    EXPECT_EQ(AbsenceDJBulletinEntre(0, kPlaceOuverte), 150) << "a window covering it gives it whole";
}

// Computed half-days are fractions of the half-day's places: one morning place of four is 25; the
// report-card count follows the parameter (computed ones when it is off).
TEST_F(ComptesAbsences_, FractionsDeDemiJournee) {
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.PremierePlaceApresMidi = 4;
    quinzaine.Cours({});
    ::essai::GardeCrochet<AdministrationPourDonnees> garde{AdministrationDonnees};
    AdministrationDonnees.DJBruteBulletin = [] { return false; };
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(7, 2), Q::Place(7, 2), 0));
    EXPECT_EQ(AbsenceCompterDJCalculees(), 25);
    EXPECT_EQ(AbsenceCourante().DJBulletin, 25);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(8, 3), Q::Place(8, 5), 0));
    EXPECT_EQ(AbsenceCompterDJCalculees(), 75) << "one of four, two of four";
    EXPECT_EQ(AbsenceCompterDJBrutesEntre(0, kPlaceOuverte), 2u);
}

// An open absence ends at the last worked place of the school year before now: back over the
// weekend, the holiday and the Wednesday afternoon not worked; the year's last worked place once the
// year is over; 0 when now is before the grid.
TEST_F(ComptesAbsences_, FinDUneAbsenceOuverte) {
    AujourdhuiPeriodes = cptVariable;
    quinzaine.calendrier.DernierJour = Q::Jour(2, 7);
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Q::Place(1, 0), kPlaceOuverte, 0));
    struct Cas {
        const char* Nom;
        double Maintenant;
        uint32_t Fin;
    } cas[] = {
        {"Monday 14 at 08h00: Friday 11's last place", Q::Jour(14) + 8 / 24.0, Q::Place(11, 3)},
        {"Monday 14 at 08h30: the place under way", Q::Jour(14) + 8.5 / 24, Q::Place(14, 0)},
        {"Wednesday 16 at 11h30: its morning", Q::Jour(16) + 11.5 / 24, Q::Place(16, 1)},
        {"Wednesday 16 at midnight: Tuesday 15 is a holiday", Q::Jour(16), Q::Place(14, 3)},
        {"after the year: Friday 2 July", Q::Jour(20, 7), Q::Place(2, 3, 7)},
        {"before the grid", EncoderDate(2026, 8, 1), 0},
    };
    for (const Cas& c : cas) {
        cptMaintenant = c.Maintenant;
        EXPECT_EQ(AbsenceDonnerPlaceFin(), c.Fin) << c.Nom;
    }
}

} // namespace
