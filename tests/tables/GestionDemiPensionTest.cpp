// The canteen's count of a day: who is registered for a meal that weekday, who of them is absent at
// it, and the meals to prepare; pupils who left, historical pupils, closed days and holidays.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/FichierBasePourTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAffGestionDemiPension.h"
#include "GardeCrochet.h"

using namespace tvl;

namespace {

class GestionDemiPension_ : public ::testing::Test {
protected:
    essai::GardeCrochet<FichierBasePourTables> entete{FichierBaseTables};
    CalendrierBase calendrier;
    GrilleLibelles grille;
    std::vector<LibellePlace> debut{1}, fin{1};
    uint32_t classe = 0;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        calendrier.PremierJour = EncoderDate(2026, 9, 1);
        calendrier.DernierJour = EncoderDate(2027, 7, 4);
        // four places a day, the afternoon from the third; Monday to Friday open
        grille.PlacesParHeure = 1;
        grille.PlacesParJour = 4;
        grille.HeuresParJour = 4;
        grille.PremierePlaceApresMidi = 2;
        grille.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        grille.Debut = &debut;
        grille.Fin = &fin;
        FichierBaseTables.LireCalendrier = [this] { return calendrier; };
        FichierBaseTables.GrilleHeures = [this] { return grille; };
        FixerOrigineGrille(0);
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    void TearDown() override {
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    // A pupil with those meals, Monday first, in the class from the first day to `sortie`.
    uint32_t Eleve_(const std::string& nom, std::array<uint8_t, 7> repas, double sortie, bool historique = false) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Historique = historique ? 1 : 0;
        for (int j = 0; j < 7; ++j) e.Repas[j] = repas[size_t(j)];
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t n = StockageNumeroRecordCourant(UniteEleves().Table());
        EXPECT_TRUE(CreerRelationClasseEleve(classe, n, calendrier.PremierJour, sortie));
        return n;
    }
};

// Tuesday 8 September 2026: the pupils of each case, then every count of every day asked.
TEST_F(GestionDemiPension_, ComptesDuJour) {
    const double mardi = calendrier.PremierJour + 7;
    ASSERT_EQ(CalculerIndiceJourDate(mardi), 1);
    const uint32_t p = ConvertirDateEnPlace(mardi);
    ASSERT_EQ(DernierePlaceDemiJournee(p), p + 1);
    ASSERT_EQ(PremierePlaceDemiJournee(p + 2), p + 2);
    const std::array<uint8_t, 7> tous = {3, 3, 3, 3, 3, 3, 3};
    const double annee = calendrier.DernierJour;
    Eleve_("MARDIMIDI", {0, 1, 0, 0, 0, 0, 0}, annee);
    const uint32_t matin = Eleve_("MATIN", tous, annee);
    const uint32_t apresMidi = Eleve_("APRESMIDI", tous, annee);
    const uint32_t journee = Eleve_("JOURNEE", tous, annee);
    const uint32_t deux = Eleve_("DEUXFOIS", tous, annee);
    const uint32_t aucun = Eleve_("AUCUNREPAS", {0, 0, 0, 0, 0, 0, 0}, annee);
    const uint32_t parti = Eleve_("PARTI", tous, mardi - 1);
    const uint32_t historique = Eleve_("HISTORIQUE", tous, annee, true);
    ASSERT_TRUE(AbsenceCreer(matin, 0, p, p + 1, 0));             // ends at the morning's last place
    ASSERT_TRUE(AbsenceCreer(apresMidi, 0, p + 2, p + 2, 0));     // starts at the afternoon's first
    ASSERT_TRUE(AbsenceCreer(journee, 0, p, p + 3, 0));           // the whole day
    ASSERT_TRUE(AbsenceCreer(deux, 0, p, p + 1, 0));              // two absences over the midday meal
    ASSERT_TRUE(AbsenceCreer(deux, 0, p + 2, p + 2, 0));
    ASSERT_TRUE(AbsenceCreer(aucun, 0, p, p + 3, 0));             // takes no meal: never counted
    ASSERT_TRUE(AbsenceCreer(parti, 0, p, p + 3, 0));             // left the day before
    ASSERT_TRUE(AbsenceCreer(historique, 0, p, p + 3, 0));
    ASSERT_TRUE(CreerJourFerie(mardi + 2, mardi + 2));

    struct Cas {
        const char* Jour;
        double Date;
        bool Ferme;
        uint32_t Midi[3], Soir[3]; // registered, absent, to prepare
    };
    const Cas cas[] = {
        {"mardi", mardi, false, {5, 4, 1}, {4, 1, 3}},
        {"mercredi: plus le mardi seul, personne absent", mardi + 1, false, {4, 0, 4}, {4, 0, 4}},
        {"jeudi férié", mardi + 2, true, {0, 0, 0}, {0, 0, 0}},
        {"samedi fermé", mardi + 4, true, {0, 0, 0}, {0, 0, 0}},
        {"mardi suivant", mardi + 7, false, {5, 0, 5}, {4, 0, 4}},
        {"l'heure du jour ne compte pas", mardi + 0.75, false, {5, 4, 1}, {4, 1, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Jour);
        EXPECT_EQ(EstJourFermeDemiPension(c.Date), c.Ferme);
        const uint32_t midi[3] = {CompterInscritsRepas(kRepasMidi, c.Date), CompterAbsentsRepas(kRepasMidi, c.Date),
                                  CompterRepasAPreparer(kRepasMidi, c.Date)};
        const uint32_t soir[3] = {CompterInscritsRepas(kRepasSoir, c.Date), CompterAbsentsRepas(kRepasSoir, c.Date),
                                  CompterRepasAPreparer(kRepasSoir, c.Date)};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(midi[i], c.Midi[i]) << "midi " << i;
            EXPECT_EQ(soir[i], c.Soir[i]) << "soir " << i;
        }
    }
    EXPECT_EQ(TexteInscritsRepas(kRepasMidi, mardi), "5");
    EXPECT_EQ(TexteAbsentsRepas(kRepasSoir, mardi), "1");
    EXPECT_EQ(TexteRepasAPreparer(kRepasSoir, mardi), "3");
    EXPECT_EQ(CompterInscritsRepas(2, mardi), 0u); // no third meal
}

// The walks keep the pupils' cursor where the caller left it.
TEST_F(GestionDemiPension_, CurseurGarde) {
    const uint32_t a = Eleve_("A", {3, 3, 3, 3, 3, 0, 0}, calendrier.DernierJour);
    Eleve_("B", {3, 3, 3, 3, 3, 0, 0}, calendrier.DernierJour);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), a));
    EXPECT_EQ(CompterAbsentsRepas(kRepasMidi, calendrier.PremierJour + 7), 0u);
    EXPECT_EQ(CompterInscritsRepas(kRepasMidi, calendrier.PremierJour + 7), 2u);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), a);
}

} // namespace
