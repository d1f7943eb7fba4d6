// The time model over a small grid of four places a day (08h00 to 12h00, the afternoon from the
// third place), a year from Tuesday 1 September 2026, and the first weekday and open days of each
// case.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"

using namespace tvl;

namespace {

double DPlaces(int a, int m, int j) { return EncoderDate(a, m, j); }
double HPlaces(int h, int m, int s = 0) { return (h * 3600.0 + m * 60.0 + s) / 86400.0; }

constexpr int32_t kPpj = 4; // places per day
constexpr int32_t kPps = 7 * kPpj;

// Open days by day index, Monday first.
constexpr std::array<uint8_t, 7> kLundiVendredi{1, 1, 1, 1, 1, 0, 0};
constexpr std::array<uint8_t, 7> kSansMercredi{1, 1, 0, 1, 1, 0, 0};

class Places : public ::testing::Test {
protected:
    essai::GardeCrochet<FichierBasePourDonnees> entete_{FichierBaseDonnees};
    essai::GardeCrochet<FichierBasePourTables> calendrier_{FichierBaseTables};
    CalendrierBase calendrier;
    GrilleLibelles grille;
    std::vector<LibellePlace> debut{1}, fin{1};

    void SetUp() override {
        essai::PreparerBase();
        JoursFeriesDefinirTable();
        calendrier.PremierJour = DPlaces(2026, 9, 1);
        calendrier.DernierJour = DPlaces(2027, 7, 4);
        calendrier.PremierJourSemaine = 2;
        calendrier.DemiJournees.fill(1);
        grille.PlacesParHeure = 1;
        grille.PlacesParJour = kPpj;
        grille.HeuresParJour = 4;
        grille.PremierePlaceApresMidi = 2;
        grille.DureeSequence = 60;
        grille.JoursOuvres = kLundiVendredi;
        grille.Debut = &debut;
        grille.Fin = &fin;
        FichierBaseTables.LireCalendrier = [this] { return calendrier; };
        FichierBaseTables.GrilleHeures = [this] { return grille; };
        FichierBaseDonnees.AnneeScolaire = [this](double& premier, double& dernier) {
            premier = calendrier.PremierJour;
            dernier = calendrier.DernierJour;
        };
        FixerOrigineGrille(0);
        CreerLibellesHeures();
        ConstruireLibellesHeures(HPlaces(8, 0));
    }
    void TearDown() override {
        FixerOrigineGrille(0);
        essai::RendreBase();
    }
    void PremierJour(int32_t numero) {
        calendrier.PremierJourSemaine = numero;
        FixerOrigineGrille(0);
    }
};

TEST_F(Places, ArithmetiqueDesJours) {
    struct Cas {
        int32_t Entree, Indice;
    } numeros[] = {{1, 6}, {2, 0}, {4, 2}, {7, 5}};
    for (const Cas& c : numeros) EXPECT_EQ(ConvertirNumeroJourEnIndice(c.Entree), c.Indice) << c.Entree;
    Cas indices[] = {{6, 1}, {0, 2}, {5, 7}, {9, 1}};
    for (const Cas& c : indices) EXPECT_EQ(ConvertirIndiceEnNumeroJour(c.Entree), c.Indice) << c.Entree;
    EXPECT_EQ(CalculerIndiceJourDate(DPlaces(2026, 9, 2) + HPlaces(15, 0)), 2) << "a Wednesday afternoon";
    EXPECT_EQ(CompterJoursOuvresAvant(0), 0);
    EXPECT_EQ(CompterJoursOuvresAvant(3), 3);
    EXPECT_EQ(CompterJoursOuvresAvant(7), 5);
}

// Monday first: the origin is Monday 31 August, places of the week and calendar places agree on an
// ordinary week; with Wednesday closed Thursday moves one day back in open-day coordinates.
TEST_F(Places, PlacesDeLaSemaineLundiPremier) {
    EXPECT_DOUBLE_EQ(OrigineGrille(), DPlaces(2026, 8, 31));
    bool ouvre = false;
    for (int32_t p = 0; p < 5 * kPpj; ++p) {
        EXPECT_EQ(ConvertirPlaceCalendaireEnPlaceOuvree(p, ouvre), p);
        EXPECT_EQ(ConvertirPlaceOuvreeEnPlaceCalendaire(p), p);
    }
    grille.JoursOuvres = kSansMercredi;
    EXPECT_EQ(ConvertirPlaceCalendaireEnPlaceOuvree(3 * kPpj, ouvre), 2 * kPpj);
    EXPECT_TRUE(ouvre);
    EXPECT_EQ(ConvertirPlaceOuvreeEnPlaceCalendaire(2 * kPpj + 1), 3 * kPpj + 1);
    EXPECT_EQ(ConvertirPlaceCalendaireEnPlaceOuvree(2 * kPpj + 3, ouvre), -1) << "Wednesday";
    EXPECT_FALSE(ouvre);
    int32_t semaine = 0;
    EXPECT_EQ(ConvertirPlaceEnPlaceSemaine(kPps + 2 * kPpj + 1, semaine, ouvre), -1);
    EXPECT_FALSE(ouvre);
    EXPECT_EQ(semaine, 2) << "the week is given on a closed day too";
    EXPECT_EQ(ConvertirPlaceEnPlaceSemaine(kPps + 3 * kPpj, semaine, ouvre), 2 * kPpj);
    EXPECT_TRUE(ouvre);
    EXPECT_EQ(ConvertirPlaceSemaineEnPlace(2 * kPpj, 2), uint32_t(kPps + 3 * kPpj));
    EXPECT_EQ(TrouverJourDuNiemeJourOuvre(2), 3) << "Thursday";
    EXPECT_EQ(ConvertirJourOuvreEnDecalage(2), 3);
    EXPECT_EQ(ConvertirJourOuvreEnDecalage(4 + 1), 7 + 1) << "the next week's Tuesday";
    EXPECT_EQ(ConvertirDecalageEnJourOuvre(2, ouvre), -1);
    EXPECT_EQ(ConvertirDecalageEnJourOuvre(4, ouvre), 3);
}

// Sunday first and closed: the origin is Sunday 30 August; open-day number 0 is Monday, so a course
// kept in open-day coordinates is found again on the day it was put on.
TEST_F(Places, PlacesDeLaSemaineDimanchePremier) {
    PremierJour(1);
    EXPECT_DOUBLE_EQ(OrigineGrille(), DPlaces(2026, 8, 30));
    EXPECT_EQ(TrouverJourDuNiemeJourOuvre(0), 0) << "Monday, the first open day";
    EXPECT_EQ(ConvertirJourOuvreEnDecalage(0), 1);
    EXPECT_EQ(ConvertirIndiceJourEnDecalage(0), 1);
    EXPECT_EQ(ConvertirDecalageEnIndiceJour(0), 6);
    EXPECT_EQ(CalculerDecalageJourDate(DPlaces(2026, 9, 7)), 1);
    bool ouvre = true;
    EXPECT_EQ(ConvertirDecalageEnJourOuvre(0, ouvre), -1);
    EXPECT_FALSE(ouvre);
    EXPECT_EQ(ConvertirDecalageEnJourOuvre(1, ouvre), 0);
    EXPECT_TRUE(ouvre);
    // The first open day's places in week 1 are one closed day further on; week 2 a week more.
    EXPECT_EQ(ConvertirPlaceSemaineEnPlace(1, 1), uint32_t(1 + kPpj));
    EXPECT_EQ(ConvertirPlaceSemaineEnPlace(1, 2), uint32_t(1 + kPpj + kPps));
}

// Every open place of two weeks goes to open-day coordinates and back unchanged, whatever the first
// weekday and the closed days.
TEST_F(Places, AllerRetourDesPlacesOuvertes) {
    struct Cas {
        int32_t Premier;
        std::array<uint8_t, 7> Ouverts;
    } cas[] = {{2, kLundiVendredi}, {2, kSansMercredi}, {1, kLundiVendredi}, {1, kSansMercredi},
               {4, kSansMercredi},  {7, {1, 1, 1, 1, 1, 1, 0}}, {1, {0, 0, 0, 0, 0, 0, 1}}};
    for (const Cas& c : cas) {
        PremierJour(c.Premier);
        grille.JoursOuvres = c.Ouverts;
        for (uint32_t p = 0; p < uint32_t(2 * kPps); ++p) {
            int32_t semaine = 0;
            bool ouvre = false;
            const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, semaine, ouvre);
            EXPECT_EQ(ouvre, EstJourOuvre(CalculerIndiceJourPlace(p))) << c.Premier << " place " << p;
            if (ouvre) {
                EXPECT_EQ(ConvertirPlaceSemaineEnPlace(ps, semaine), p) << c.Premier << " place " << p;
            }
        }
    }
}

TEST_F(Places, DatesHeuresEtPlaces) {
    const double mardi = DPlaces(2026, 9, 1);
    const uint32_t p = ConvertirDateEnPlace(mardi);
    EXPECT_EQ(p, uint32_t(kPpj));
    struct Cas {
        double Heure;
        uint32_t Place, Contenante;
    } cas[] = {
        {0, p, p - 1},                              // midnight: the day's first place; held by none
        {HPlaces(8, 30), p + 1, p},                 // inside the first slot: the next
        {HPlaces(8, 59, 59), p + 1, p},             // a second before a start: that slot (tolerance)
        {HPlaces(9, 0), p + 1, p + 1},
        {HPlaces(7, 0), p, p - 1},                  // before the first slot
        {HPlaces(12, 30), p + kPpj, p - 1},         // after every start: the next day's first place
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ConvertirDateHeureEnPlace(mardi + c.Heure), c.Place) << c.Heure;
        EXPECT_EQ(ConvertirDateHeureEnPlaceContenante(mardi + c.Heure), c.Contenante) << c.Heure;
    }
    EXPECT_EQ(ConvertirDateHeureEnPlaceContenante(OrigineGrille() + HPlaces(7, 0)), 0u)
        << "never the end of an open absence";
    EXPECT_DOUBLE_EQ(ConvertirPlaceEnDate(p + 3), mardi);
    EXPECT_NEAR(ConvertirPlaceEnDateHeure(p + 1, false), mardi + HPlaces(9, 0), 1e-9);
    EXPECT_NEAR(ConvertirPlaceEnDateHeure(p + 1, true), mardi + HPlaces(10, 0), 1e-9);
    EXPECT_NEAR(ConvertirPlaceEnDateHeure(p + 3, true), mardi + HPlaces(12, 0), 1e-9);
    // A date before the origin has no place.
    uint32_t place = 7;
    EXPECT_FALSE(EssayerConvertirDateEnPlace(OrigineGrille() - 1, place));
    EXPECT_EQ(ConvertirDateEnPlace(OrigineGrille() - 1), 0u);
    EXPECT_EQ(ConvertirDateHeureEnPlace(OrigineGrille() - 0.5), 0u);
    EXPECT_TRUE(EssayerConvertirDateEnPlace(OrigineGrille() + 2.75, place));
    EXPECT_EQ(place, uint32_t(2 * kPpj));
}

TEST_F(Places, DemiJourneesEtPlacesOuvrees) {
    const uint32_t mercredi = ConvertirDateEnPlace(DPlaces(2026, 9, 2));
    struct Cas {
        uint32_t Place;
        bool ApresMidi;
        uint32_t Premiere, Derniere;
    } cas[] = {{mercredi, false, mercredi, mercredi + 1},
               {mercredi + 1, false, mercredi, mercredi + 1},
               {mercredi + 2, true, mercredi + 2, mercredi + 3},
               {mercredi + 3, true, mercredi + 2, mercredi + 3}};
    for (const Cas& c : cas) {
        EXPECT_EQ(EstPlaceApresMidi(c.Place), c.ApresMidi) << c.Place;
        EXPECT_EQ(PremierePlaceDemiJournee(c.Place), c.Premiere) << c.Place;
        EXPECT_EQ(DernierePlaceDemiJournee(c.Place), c.Derniere) << c.Place;
    }
    calendrier.DemiJournees[2 * 2 + 1] = 0; // Wednesday afternoon closed
    ASSERT_TRUE(CreerJourFerie(DPlaces(2026, 9, 3), DPlaces(2026, 9, 3)));
    const uint32_t samedi = ConvertirDateEnPlace(DPlaces(2026, 9, 5));
    struct Ouvree {
        uint32_t Place;
        bool Ouvre;
    } ouvrees[] = {{mercredi, true}, {mercredi + 2, false}, {mercredi + kPpj, false} /* holiday */,
                   {mercredi + 2 * kPpj + 3, true}, {samedi, false} /* closed day, half-days open */};
    for (const Ouvree& o : ouvrees) EXPECT_EQ(EstPlaceOuvree(o.Place), o.Ouvre) << o.Place;
}

TEST_F(Places, AjouterJoursOuvres) {
    const double vendredi = DPlaces(2026, 9, 4), lundi = DPlaces(2026, 9, 7);
    struct Cas {
        const char* Nom;
        std::array<uint8_t, 7> Ouverts;
        uint32_t Nombre;
        double Date, Attendu;
    } cas[] = {
        {"zero", kLundiVendredi, 0, vendredi + HPlaces(10, 0), vendredi + HPlaces(10, 0)},
        {"over the weekend", kLundiVendredi, 1, vendredi, lundi},
        {"time kept", kLundiVendredi, 1, vendredi + HPlaces(10, 0), lundi + HPlaces(10, 0)},
        {"a week", kLundiVendredi, 5, DPlaces(2026, 8, 31) + 7, lundi + 7},
        {"two weekends", kLundiVendredi, 10, vendredi, vendredi + 14},
        {"Wednesday closed", kSansMercredi, 1, DPlaces(2026, 9, 8), DPlaces(2026, 9, 10)},
        {"four open days over the weekend", kSansMercredi, 1, vendredi, lundi},
        {"Saturday open", {1, 1, 1, 1, 1, 1, 0}, 1, DPlaces(2026, 9, 5), lundi},
    };
    for (const Cas& c : cas) {
        grille.JoursOuvres = c.Ouverts;
        EXPECT_DOUBLE_EQ(AjouterJoursOuvres(c.Nombre, c.Date), c.Attendu) << c.Nom;
    }
    // A holiday Monday after the weekend: the skipping stops at Friday + 3, on that Monday.
    grille.JoursOuvres = kLundiVendredi;
    ASSERT_TRUE(CreerJourFerie(lundi, lundi));
    EXPECT_DOUBLE_EQ(AjouterJoursOuvres(1, vendredi), lundi);
    EXPECT_DOUBLE_EQ(AjouterJoursOuvres(2, vendredi), lundi + 1);
    // After the school year no day is open: each step goes three days.
    EXPECT_DOUBLE_EQ(AjouterJoursOuvres(4, DPlaces(2027, 7, 2)), DPlaces(2027, 7, 5) + 9);
    EXPECT_DOUBLE_EQ(AjouterJoursOuvres(1000000000u, calendrier.DernierJour + 1), calendrier.DernierJour + 1 + 3e9);
}

// A damaged grid: no open day, no place per day, an afternoon after the day. Nothing hangs or
// divides by zero, and the answers stay inside the grid.
TEST_F(Places, GrilleEndommagee) {
    grille.JoursOuvres.fill(0);
    EXPECT_EQ(NombreJoursOuvres(), 0);
    EXPECT_EQ(TrouverJourDuNiemeJourOuvre(3), 0) << "the first weekday";
    EXPECT_EQ(ConvertirJourOuvreEnDecalage(3), 3);
    EXPECT_EQ(ConvertirPlaceOuvreeEnPlaceCalendaire(kPpj + 1), kPpj + 1);
    bool ouvre = true;
    EXPECT_EQ(ConvertirPlaceCalendaireEnPlaceOuvree(1, ouvre), -1);
    EXPECT_FALSE(EstPlaceOuvree(kPpj));
    EXPECT_DOUBLE_EQ(AjouterJoursOuvres(2, DPlaces(2026, 9, 4)), DPlaces(2026, 9, 4) + 16);
    grille.JoursOuvres = kLundiVendredi;
    grille.PlacesParJour = 0;
    grille.PremierePlaceApresMidi = 9;
    EXPECT_EQ(PlacesParJourGrille(), 1);
    EXPECT_EQ(ConvertirDateEnPlace(DPlaces(2026, 9, 1)), 1u);
    EXPECT_FALSE(EstPlaceApresMidi(1));
    EXPECT_EQ(DernierePlaceDemiJournee(1), 1u);
    int32_t semaine = 0;
    EXPECT_EQ(ConvertirPlaceEnPlaceSemaine(8, semaine, ouvre), 1);
    EXPECT_EQ(semaine, 2);
}

// The one-off answers of the classes come from the open days, not from the half-days.
TEST_F(Places, JoursOuvresDesAutresTables) {
    grille.JoursOuvres = kSansMercredi;
    calendrier.DemiJournees.fill(1);
    EXPECT_FALSE(EstJourOuvre(CalculerIndiceJourDate(DPlaces(2026, 9, 2))));
    EXPECT_TRUE(EstJourOuvre(CalculerIndiceJourDate(DPlaces(2026, 9, 3))));
}

} // namespace
