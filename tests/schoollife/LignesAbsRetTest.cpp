// The rows of the school-life list over the two-class timetable: a pupil who changes class inside
// the range gives each record once, a regime left out gives no row, a connected teacher sees his own
// pupils, each kind's range test at both ends, the sort keys and the display order they give, the
// cell texts and the heading groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Each test creates records through the small helpers, sets the list's choices in globals
// (classes, range, kind, regimes), builds the rows with Construire and reads them back as (kind,
// source) pairs. The build takes no arguments, so a choice has to be set before it, and changing
// one afterwards leaves the rows as they are until the next build. Tests that only need texts,
// sort keys or heading groups fill LigneListeAbsRet by hand and skip the build.
class LignesAbsRet_ : public essai::EssaiEmploiDuTemps {
protected:
    // TearDown puts back neither VieScolaire, the date hook nor the chosen regimes: each is handed
    // to a guard here, before SetUp overwrites it.
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<std::vector<uint32_t>> regimes_{RegimesChoisisAbsRet()};

    void SetUp() override {
        // The base comes first because the class numbers in e are read a few lines down.
        EssaiEmploiDuTemps::SetUp();
        // Friday 2 October in the evening: an open absence runs to that day.
        AujourdhuiPeriodes = [] { return Q::Jour(2, 10) + 0.9; };
        // Regime 0 is what the fixture's pupils carry. The choice can't stay empty, since an empty
        // list of regimes gives no row at all.
        RegimesChoisisAbsRet() = {0};
        Classes({e.sixieme, e.cinquieme});
        // Q::Jour takes the day and then the month, September when left out: the range is 1
        // September to 30 October, wide enough for the records of most tests.
        Periode(Q::Jour(1), Q::Jour(30, 10));
    }
    // The class selection is a global without a guard in this class, so it is emptied by hand. The
    // rows and the selection go before the base closes the timetable they were made from.
    void TearDown() override {
        LignesAbsRetLiberer();
        SelectionRessources[kVueRessourceClasses].Vider();
        EssaiEmploiDuTemps::TearDown();
    }

    static void Classes(const std::vector<uint32_t>& classes) { SelectionRessources[kVueRessourceClasses].Definir(classes); }
    static void Periode(double de, double a) {
        VieScolaire.DateDebut = de;
        VieScolaire.DateFin = a;
    }
    // Returns the new record's number, read from the table's current position, so nothing may move
    // the table between the creation and the read. The check is an EXPECT because gtest's ASSERT
    // macros can't be used in a function that returns a value. Pass kPlaceOuverte as fin for an
    // open absence.
    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static uint32_t Retard_(uint32_t eleve, uint32_t place) {
        EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", 5));
        return StockageNumeroRecordCourant(UniteRetards().Table());
    }
    static uint32_t Repas_(uint32_t eleve, double date) {
        EXPECT_TRUE(CreerAbsenceRepas(eleve, 1, date));
        return StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    }
    static uint32_t Passage_(uint32_t eleve, double depart) {
        EXPECT_TRUE(CreerPassageInfirmerie(eleve, depart));
        return PassageInfirmerieNumeroCourant();
    }
    static uint32_t Internat_(uint32_t eleve, double date) {
        EXPECT_TRUE(CreerAbsenceInternat(eleve, 0, date));
        return AbsenceInternatNumeroCourant();
    }
    // The rows' (kind, source) in display order after a build of the choice.
    struct Vue {
        // Both fields are needed to name a row: absences, lateness, meals, visits and boarding
        // absences are numbered in separate tables, so two kinds may share a record number.
        uint8_t Genre;
        uint32_t Source;
        // Lets EXPECT_EQ compare whole vectors, so one check covers the rows, their number and
        // their order.
        bool operator==(const Vue&) const = default;
    };
    // choix 0 mixes absences, lateness and meals; 1 to 5 list a single kind: absences, lateness,
    // meals, infirmary visits, boarding absences. The choice stays in VieScolaire after the call,
    // and the sort columns are remembered per choice.
    static std::vector<Vue> Construire(uint8_t choix) {
        VieScolaire.GenreEvenement = choix;
        LignesAbsRetConstruire();
        return Affichage();
    }
    // Reads the rows as they stand, without building, so it also shows what a sort did or that
    // nothing moved. Positions run from 1 to the count. A position that yields no row is skipped,
    // which makes the vector shorter and fails the comparison.
    static std::vector<Vue> Affichage() {
        std::vector<Vue> v;
        for (uint32_t p = 1; p <= LignesAbsRetNombre(); ++p)
            if (const auto l = LigneAbsRetALaPosition(p)) v.push_back({l->Genre, l->Source});
        return v;
    }
    // Position 0 means the row isn't listed. That fails the test here, and the default row
    // returned lets the caller's remaining checks run without reading an empty optional.
    static LigneListeAbsRet Ligne(uint8_t genre, uint32_t source) {
        const uint32_t p = PositionLigneAbsRet(genre, source);
        EXPECT_NE(p, 0u) << int(genre) << "/" << source;
        return LigneAbsRetALaPosition(p).value_or(LigneListeAbsRet{});
    }
};

// CLARA is in 6A up to 6 October and in 5B from the 7th: with both classes chosen the walk meets her
// twice, and each of her records still gives one row, placed in the class she was in that day.
TEST_F(LignesAbsRet_, UnEleveDeDeuxClassesDonneChaqueEnregistrementUneFois) {
    // The two dates lie on either side of CLARA's move: 1 October falls in her 6A days, 8 October
    // in her 5B days.
    const uint32_t en6A = Absence_(e.clara, Q::Place(1, 0, 10), Q::Place(1, 1, 10));
    const uint32_t en5B = Retard_(e.clara, Q::Place(8, 1, 10));
    const uint32_t alice = Absence_(e.alice, Q::Place(22, 1), Q::Place(22, 2));

    const std::vector<Vue> lignes = Construire(0);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetAbsence), 2u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetRetard), 1u);
    // RangClasse holds the class's position in the class table's order, not its record number, so
    // the expected value is looked up the same way.
    const uint32_t rang6A = StockagePositionDuRecord(UniteClasses().Table(), e.sixieme, 2);
    const uint32_t rang5B = StockagePositionDuRecord(UniteClasses().Table(), e.cinquieme, 2);
    EXPECT_EQ(Ligne(kLigneAbsRetAbsence, en6A).RangClasse, rang6A);
    EXPECT_EQ(Ligne(kLigneAbsRetRetard, en5B).RangClasse, rang5B);
    EXPECT_EQ(Ligne(kLigneAbsRetAbsence, alice).Eleve, e.alice);
    EXPECT_EQ(PremierePositionEleveAbsRet(e.bruno), 0u);
    // Built pupil after pupil; on the A or R column, by kind and then record.
    EXPECT_EQ(lignes, (std::vector<Vue>{{kLigneAbsRetAbsence, alice}, {kLigneAbsRetAbsence, en6A}, {kLigneAbsRetRetard, en5B}}));
    // CLARA's absence was created before ALICE's, so with the same kind it now comes first,
    // although the walk met ALICE earlier. The last argument false makes the list remember the
    // pair of columns, which is read back just below.
    LignesAbsRetTrier("ColAbsenceEleveAouR", "", false);
    EXPECT_EQ(Affichage(), (std::vector<Vue>{{kLigneAbsRetAbsence, en6A}, {kLigneAbsRetAbsence, alice}, {kLigneAbsRetRetard, en5B}}));
    EXPECT_EQ(ColonnesTriAbsRet(0).first, "ColAbsenceEleveAouR");

    // One class alone lists its pupils only; no class chosen, no row.
    Classes({e.cinquieme});
    // The class picks the pupils, not the days: CLARA's absence of 1 October is listed through 5B
    // although she was still in 6A then.
    EXPECT_EQ(Construire(0).size(), 2u) << "CLARA's two records through 5B";
    Classes({});
    EXPECT_TRUE(Construire(0).empty());
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetAbsence), 0u);
}

// Rows built for a request read that request alone, not the list's classes, range, kind or
// regimes; the list's own rows stay as they were.
TEST_F(LignesAbsRet_, LignesDUneDemandeSansLEtatDeLaListe) {
    const uint32_t octobre = Absence_(e.alice, Q::Place(1, 0, 10), Q::Place(1, 1, 10));
    Absence_(e.alice, Q::Place(22, 1), Q::Place(22, 2));
    const uint32_t retard = Retard_(e.alice, Q::Place(23, 1));
    // The list is built on lateness only, so its single row differs from the absence the request
    // will ask for.
    const std::vector<Vue> liste = Construire(2);
    ASSERT_EQ(liste, (std::vector<Vue>{{kLigneAbsRetRetard, retard}}));
    DemandeLignesAbsRet d;
    // The request carries its own classes, regimes, range and kind. Starting on 1 October, it
    // leaves out the absence of 22 September and keeps the one of 1 October.
    d.Classes = {e.sixieme, e.cinquieme};
    d.Regimes = {0};
    d.DateDebut = Q::Jour(1, 10);
    d.DateFin = Q::Jour(30, 10);
    d.Genre = 1;
    // From here the list's own choices would give nothing: no class, no regime, and a range of 1
    // to 2 September. If the request read one of them, its result would come back empty.
    Classes({});
    Periode(Q::Jour(1), Q::Jour(2));
    RegimesChoisisAbsRet().clear();
    const std::vector<LigneListeAbsRet> lignes = LignesAbsRetTrieesPour(d, "ColAbsenceEleveDateAbsence", "");
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Genre, kLigneAbsRetAbsence);
    EXPECT_EQ(lignes[0].Source, octobre);
    EXPECT_EQ(Affichage(), liste) << "the list's rows untouched";
}

TEST_F(LignesAbsRet_, UnRegimeNonChoisiNeDonneAucuneLigne) {
    ASSERT_TRUE(CreerRegimeEleve("INTERNE", 3));
    const uint32_t interne = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    Eleve d;
    ElevesInitialiserEnregistrement(d);
    d.Nom.Affecter("DAVID");
    // The regime must be set before the creation, which stores the record as it is. DAVID becomes
    // the only pupil here with a regime other than 0.
    d.AnneeCourante.Regime = interne;
    ASSERT_TRUE(UniteEleves().Creer(&d, CM_CREER_ELEVE));
    const uint32_t david = StockageNumeroRecordCourant(UniteEleves().Table());
    // Rows are reached through the chosen classes, so DAVID needs a place in 6A that covers his
    // absence of 22 September. Otherwise the regime would not be what keeps him out.
    ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, Q::Jour(1), Q::Jour(4, 7)));
    const uint32_t absDavid = Absence_(david, Q::Place(22, 0), Q::Place(22, 1));
    const uint32_t absAlice = Absence_(e.alice, Q::Place(23, 0), Q::Place(23, 1));

    EXPECT_EQ(Construire(1), (std::vector<Vue>{{kLigneAbsRetAbsence, absAlice}})) << "regime 0 only";
    RegimesChoisisAbsRet() = {interne};
    EXPECT_EQ(Construire(1), (std::vector<Vue>{{kLigneAbsRetAbsence, absDavid}}));
    RegimesChoisisAbsRet() = {0, interne};
    EXPECT_EQ(Construire(1).size(), 2u);
    // An empty choice means no regime, not every regime.
    RegimesChoisisAbsRet().clear();
    EXPECT_TRUE(Construire(1).empty());
}

// MARTIN teaches the LATIN group and LEROY 5B, DURAND nothing: logged in, each sees the rows of his own
// pupils over the range, CLARA's through 5B, which she joins within it, whatever class she was in that day
// (rows in the walk's order: 6A's pupils, then 5B's).
TEST_F(LignesAbsRet_, UnProfesseurConnecteNeVoitQueSesEleves) {
    // A service is given to a class or to a group, and the other one is passed as 0.
    const auto service = [](uint32_t professeur, uint32_t classe, uint32_t groupe, uint32_t matiere) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Professeur = professeur;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Matiere = matiere;
        EXPECT_TRUE(ServicesCreer(s, nullptr, false));
    };
    service(e.martin, 0, e.latin, e.matiereLatin);
    service(e.leroy, e.cinquieme, 0, e.francais);
    ASSERT_TRUE(CreerProfesseur("DURAND", "Lucie"));
    const uint32_t durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const Vue alice{kLigneAbsRetAbsence, Absence_(e.alice, Q::Place(22, 1), Q::Place(22, 2))};
    const Vue bruno{kLigneAbsRetAbsence, Absence_(e.bruno, Q::Place(22, 1), Q::Place(22, 2))};
    const Vue clara{kLigneAbsRetAbsence, Absence_(e.clara, Q::Place(22, 1), Q::Place(22, 2))};
    struct Cas {
        uint32_t Professeur;
        std::vector<Vue> Lignes;
    };
    // The expected order is that of the walk, not of the teacher's classes. CLARA is met in 6A,
    // before BRUNO in 5B, even for LEROY, who only has her through 5B. Her absence of 22 September
    // predates her move and is still his to see. DURAND has no service, hence no pupil and no row.
    const Cas cas[] = {
        {e.martin, {alice, bruno}},
        {e.leroy, {clara, bruno}},
        {durand, {}},
    };
    for (const Cas& c : cas) {
        // Declared inside the loop so that each login ends before the next one starts, and so that
        // nobody is connected for the last check after the loop.
        essai::ConnexionNotes connexion;
        ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(c.Professeur));
        ASSERT_TRUE(connexion.ConnecterProfesseur(c.Professeur));
        EXPECT_EQ(Construire(1), c.Lignes) << c.Professeur;
    }
    EXPECT_EQ(Construire(1), (std::vector<Vue>{alice, clara, bruno})) << "nobody connected";
}

// The range is week 3, Monday 14 to Friday 18 September; each kind's record on each side of each end.
TEST_F(LignesAbsRet_, ChaqueGenreRencontreLaPeriodeAuxDeuxBouts) {
    // Both ends count as whole days. DateFin is the 18th at midnight, yet the visit at 11h45 that
    // day, about 0.49 of a day later, has to be listed: a plain comparison with DateFin would lose
    // it.
    Periode(Q::Jour(14), Q::Jour(18));
    struct Cas {
        const char* Quoi;
        uint8_t Choix;
        uint32_t Source;
        bool Listee;
    };
    // The table creates its records as it is filled, in the order written, so they all exist
    // before the first build. A record expected out of the range is therefore left out by the
    // range test, not because it doesn't exist yet.
    const std::vector<Cas> cas = {
        {"absence ending on the first day", 1, Absence_(e.alice, Q::Place(11, 2), Q::Place(14, 0)), true},
        {"absence ending the day before", 1, Absence_(e.alice, Q::Place(10, 0), Q::Place(11, 3)), false},
        {"absence starting on the last day", 1, Absence_(e.alice, Q::Place(18, 3), Q::Place(21, 1)), true},
        {"absence starting the day after", 1, Absence_(e.alice, Q::Place(22, 0), Q::Place(22, 1)), false},
        {"open absence begun before", 1, Absence_(e.bruno, Q::Place(9, 0), kPlaceOuverte), true},
        {"lateness on the first day", 2, Retard_(e.alice, Q::Place(14, 0)), true},
        {"lateness the day before", 2, Retard_(e.alice, Q::Place(11, 3)), false},
        {"lateness on the last day", 2, Retard_(e.alice, Q::Place(18, 3)), true},
        {"lateness the day after", 2, Retard_(e.alice, Q::Place(21, 0)), false},
        {"meal on the first day", 3, Repas_(e.alice, Q::Jour(14)), true},
        {"meal the day before", 3, Repas_(e.alice, Q::Jour(11)), false},
        {"meal on the last day", 3, Repas_(e.alice, Q::Jour(18)), true},
        {"meal the day after", 3, Repas_(e.alice, Q::Jour(21)), false},
        {"visit on the first day", 4, Passage_(e.alice, Q::Jour(14) + EncoderHeure(8, 30, 0, 0)), true},
        {"visit the day before", 4, Passage_(e.alice, Q::Jour(11) + EncoderHeure(11, 30, 0, 0)), false},
        {"visit late on the last day", 4, Passage_(e.alice, Q::Jour(18) + EncoderHeure(11, 45, 0, 0)), true},
        {"visit the day after", 4, Passage_(e.alice, Q::Jour(21) + EncoderHeure(8, 5, 0, 0)), false},
        {"boarding on the first day", 5, Internat_(e.alice, Q::Jour(14)), true},
        {"boarding the day before", 5, Internat_(e.alice, Q::Jour(11)), false},
        {"boarding on the last day", 5, Internat_(e.alice, Q::Jour(18)), true},
        {"boarding the day after", 5, Internat_(e.alice, Q::Jour(21)), false},
    };
    // The same number serves as the list's choice and as the row's kind, which is why choix is
    // passed to PositionLigneAbsRet as well.
    for (uint8_t choix = 1; choix <= 5; ++choix) {
        Construire(choix);
        for (const Cas& c : cas) {
            if (c.Choix != choix) continue;
            EXPECT_NE(c.Source, 0u) << c.Quoi;
            EXPECT_EQ(PositionLigneAbsRet(choix, c.Source) != 0, c.Listee) << c.Quoi;
        }
    }
    // Choice 0 takes absences, meals and lateness, not the visits nor the boarding absences.
    Construire(0);
    // The three are ALICE's absence ending on the 14th, hers starting on the 18th, and BRUNO's
    // open one from the 9th. Visits and boarding absences also have two records each inside the
    // range, so their zeros below come from the choice alone.
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetAbsence), 3u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetRetard), 2u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetRepas), 2u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetInfirmerie), 0u);
    EXPECT_EQ(LignesAbsRetCompterGenre(kLigneAbsRetInternat), 0u);
    // An open absence entered ahead, from Monday 5 October while it is still the 2nd: nothing worked
    // yet, it is listed over its first day all the same.
    const uint32_t aVenir = Absence_(e.clara, Q::Place(5, 0, 10), kPlaceOuverte);
    Periode(Q::Jour(5, 10), Q::Jour(9, 10));
    // BRUNO's open absence is still in the table, but it runs only to today, 2 October, and so
    // doesn't reach this range.
    EXPECT_EQ(Construire(1), (std::vector<Vue>{{kLigneAbsRetAbsence, aVenir}}));
}

TEST_F(LignesAbsRet_, ClesDeTriParColonne) {
    LigneListeAbsRet absence;
    absence.Genre = kLigneAbsRetAbsence;
    absence.RangEleve = 7;
    absence.RangClasse = 3;
    // The fraction is the time of day, 0.375 being 9h. The date column's key keeps only the day,
    // 46280, so two rows of one day tie on it.
    absence.Debut = 46280.375;
    absence.PlaceFin = 12;
    absence.Heures = 3;
    absence.DJBrutes = 2;
    absence.DJCalculees = 150;
    absence.Recevable = true;
    absence.Regle = true;
    // The copy differs from absence in two fields only: PlaceFin at -1, which marks an open
    // absence, and Regle. A difference between their keys comes from one of these.
    LigneListeAbsRet ouverte = absence;
    ouverte.PlaceFin = -1;
    ouverte.Regle = false;
    LigneListeAbsRet repas;
    repas.Genre = kLigneAbsRetRepas;
    LigneListeAbsRet passage;
    passage.Genre = kLigneAbsRetInfirmerie;
    passage.Debut = 46280.5;
    // Dates count in days, so half an hour is 1/48. The key expected for it below is 41, so this
    // key is not a number of minutes.
    passage.Fin = 46280.5 + 1.0 / 48; // half an hour

    struct Cas {
        const char* Colonne;
        const LigneListeAbsRet* Ligne;
        uint32_t Cle;
    };
    // Keys are unsigned and sorted upwards. Counts are inverted to put the largest first: 3 hours
    // gives 0xFFFFFFFC, 2 would give 0xFFFFFFFD, and 0 gives 0xFFFFFFFF, the same key as a row
    // without a count. Open and settled rows get 0 and go first, while Rece gives 1 for yes. An
    // unknown or empty column gives every row the same key, so it changes no order.
    const Cas cas[] = {
        {"ColAbsenceEleveHeures", &absence, ~3u},
        {"ColAbsenceEleveHeures", &repas, 0xFFFFFFFFu},
        {"ColAbsenceEleveDJBrute", &absence, ~2u},
        {"ColAbsenceEleveDJCalc", &absence, ~150u},
        {"ColAbsenceEleveDJBull", &absence, 0xFFFFFFFFu},
        {"ColAbsenceEleveDJBrute", &repas, 0xFFFFFFFFu},
        {"ColAbsenceEleveOuverture", &ouverte, 0},
        {"ColAbsenceEleveOuverture", &absence, 1},
        {"ColAbsenceEleveOuverture", &repas, 1},
        {"ColAbsenceEleveRegle", &absence, 0},
        {"ColAbsenceEleveRegle", &ouverte, 1},
        {"ColAbsenceEleveRece", &absence, 1},
        {"ColAbsenceEleveHorsEtab", &absence, 0},
        {"ColAbsenceEleveNomEleve", &absence, 7},
        {"ColAbsenceEleveCommentaire", &absence, 7},
        {"ColAbsenceEleveClasseEleve", &absence, 3},
        {"ColAbsenceEleveDateAbsence", &absence, 46280},
        {"ColAbsenceEleveMotif", &repas, 0xFFFFFFFFu},
        {"ColAbsenceEleveMotif", &absence, 0},
        {"ColAbsenceEleveDuree", &absence, 0},
        {"ColAbsenceEleveDuree", &passage, 41},
        {"ColAbsenceEleveResponsable", &absence, 0xFFFFFFFFu},
        {"", &absence, 0xFFFFFFFFu},
        {"ColAbsenceEleveInconnue", &absence, 0xFFFFFFFFu},
    };
    for (const Cas& c : cas) EXPECT_EQ(LignesAbsRetCleTri(*c.Ligne, c.Colonne), c.Cle) << c.Colonne;
}

// ALICE's absences miss 2, 1 and 0 course places (Latin on Friday from 8h, French on Monday at 9h,
// nothing on Monday at 8h) and the open one, from 11h on the day it still runs, none; the open one
// and the settled one go first on their columns.
TEST_F(LignesAbsRet_, LeTriRangeLesLignesEtRetientSesColonnes) {
    const uint32_t zero = Absence_(e.alice, Q::Place(14, 0), Q::Place(14, 0));
    const uint32_t une = Absence_(e.alice, Q::Place(21, 0), Q::Place(21, 1));
    const uint32_t deux = Absence_(e.alice, Q::Place(25, 0), Q::Place(25, 1));
    const uint32_t ouverte = Absence_(e.alice, Q::Place(2, 3, 10), kPlaceOuverte);
    // Settling acts on the table's current record, which is still the open absence created last,
    // so the table has to be moved back first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), une));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    const Vue Z{kLigneAbsRetAbsence, zero}, U{kLigneAbsRetAbsence, une}, D{kLigneAbsRetAbsence, deux}, O{kLigneAbsRetAbsence, ouverte};

    const std::vector<Vue> ajout = Construire(1);
    ASSERT_EQ(ajout, (std::vector<Vue>{Z, U, D, O})) << "built in the walk's order";
    EXPECT_EQ(Ligne(kLigneAbsRetAbsence, deux).Heures, 2u);
    EXPECT_EQ(Ligne(kLigneAbsRetAbsence, zero).Heures, 0u);

    struct Cas {
        const char* Colonne1;
        const char* Colonne2;
        std::vector<Vue> Ordre;
    };
    // The rows aren't rebuilt between cases: each sort starts from the order the previous one
    // left. Rows with equal keys stand in creation order, as Z and O do with 0 hours each. In the
    // second case only O is open, the other three tie, and the second column ranks them by 2, 1
    // and 0 hours.
    const Cas cas[] = {
        {"ColAbsenceEleveHeures", "", {D, U, Z, O}},
        {"ColAbsenceEleveOuverture", "ColAbsenceEleveHeures", {O, D, U, Z}},
        {"ColAbsenceEleveRegle", "", {U, Z, D, O}},
        {"ColAbsenceEleveDateAbsence", "", {Z, U, D, O}},
        {"", "", {Z, U, D, O}},
        {"ColAbsenceEleveInconnue", "ColAbsenceEleveInconnue", {Z, U, D, O}},
    };
    // Taken before the sorts, to show that sorting under choice 1 leaves the pair of choice 3
    // alone.
    const auto autreChoix = ColonnesTriAbsRet(3);
    for (const Cas& c : cas) {
        LignesAbsRetTrier(c.Colonne1, c.Colonne2, false);
        EXPECT_EQ(Affichage(), c.Ordre) << c.Colonne1 << " / " << c.Colonne2;
    }
    // Column names are remembered as given, even when no column bears them.
    EXPECT_EQ(ColonnesTriAbsRet(1), (std::pair<std::string, std::string>{"ColAbsenceEleveInconnue", "ColAbsenceEleveInconnue"}));
    EXPECT_EQ(ColonnesTriAbsRet(3), autreChoix) << "another choice's pair";
    // Kept: the remembered pair of the choice stays.
    LignesAbsRetTrier("ColAbsenceEleveHeures", "", true);
    // With true as its last argument the sort still reorders the rows, now D, U, Z, O, but the
    // pair remembered from the last case remains.
    EXPECT_EQ(ColonnesTriAbsRet(1).first, "ColAbsenceEleveInconnue");
    EXPECT_EQ(Affichage().front(), D);
    EXPECT_EQ(PositionLigneAbsRet(kLigneAbsRetAbsence, zero), 3u);
    EXPECT_EQ(PremierePositionEleveAbsRet(e.alice), 1u);

}

TEST_F(LignesAbsRet_, TextesDesDates) {
    // fin is signed so that -1 can stand for an open absence. The start is also given as a date
    // and time, worked out from its place.
    const auto absence = [](uint32_t debut, int32_t fin) {
        LigneListeAbsRet l;
        l.Genre = kLigneAbsRetAbsence;
        l.PlaceDebut = int32_t(debut);
        l.PlaceFin = fin;
        l.Debut = ConvertirPlaceEnDateHeure(debut, false);
        return l;
    };
    // For the kinds that hold dates rather than places. PlaceDebut is taken from the day alone,
    // the floor dropping the hour, and fin at 0 means there is no end, as for a visit not yet
    // back.
    const auto autre = [](uint8_t genre, double debut, double fin, uint8_t repas = 0) {
        LigneListeAbsRet l;
        l.Genre = genre;
        l.Debut = debut;
        l.Fin = fin;
        l.GenreRepas = repas;
        l.PlaceDebut = int32_t(ConvertirDateEnPlace(std::floor(debut)));
        return l;
    };
    LigneListeAbsRet retard;
    retard.Genre = kLigneAbsRetRetard;
    retard.PlaceDebut = int32_t(Q::Place(23, 1));
    retard.Debut = ConvertirPlaceEnDateHeure(Q::Place(23, 1), false);

    // Day names come from the formatter itself, so the expected texts hold whatever language it
    // uses.
    const std::string jeudi = FormaterDateHeure("ddd", Q::Jour(24)), vendredi = FormaterDateHeure("ddd", Q::Jour(25)),
                      mercredi = FormaterDateHeure("ddd", Q::Jour(23));
    const double v1030 = Q::Jour(25) + EncoderHeure(10, 30, 0, 0), v1050 = Q::Jour(25) + EncoderHeure(10, 50, 0, 0);
    struct Cas {
        const char* Quoi;
        LigneListeAbsRet Ligne;
        int Taille;
        std::string Texte;
    };
    // A start shows when its slot begins and an end when its slot finishes: slots last an hour
    // from 8h, so slots 1 to 2 read 09h00 to 11h00. The leading Le or Du appears from size 4 up in
    // these cases. GenreRepas is a set of bits, 1 for midday and 2 for evening, and the evening
    // text keeps its trailing space. \xE0 is the single byte of the accented a, and the space
    // after it ends the escape.
    const Cas cas[] = {
        {"one day, narrow", absence(Q::Place(22, 1), int32_t(Q::Place(22, 2))), 3, "22/09 de 09h00 \xE0 11h00"},
        {"one day, wide", absence(Q::Place(22, 1), int32_t(Q::Place(22, 3))), 4, "Le 22/09 de 09h00 \xE0 12h00"},
        {"two days, narrow", absence(Q::Place(22, 1), int32_t(Q::Place(23, 0))), 1, "22/09 \xE0 09h00 au 23/09 \xE0 09h00"},
        {"two days, wide", absence(Q::Place(22, 1), int32_t(Q::Place(23, 0))), 7, "Du 22/09 \xE0 09h00 au 23/09 \xE0 09h00"},
        {"open, wide", absence(Q::Place(22, 1), -1), 4, "Du 22/09 \xE0 09h00 (Ouverte)"},
        {"open, narrow", absence(Q::Place(22, 1), -1), 3, "22/09 \xE0 09h00 (Ouverte)"},
        {"lateness", retard, 5, mercredi + " 23/09-09h00"},
        {"both meals", autre(kLigneAbsRetRepas, Q::Jour(24), 0, 3), 5, jeudi + " 24/09 midi soir "},
        {"midday meal", autre(kLigneAbsRetRepas, Q::Jour(24), 0, 1), 5, jeudi + " 24/09 midi"},
        {"evening meal", autre(kLigneAbsRetRepas, Q::Jour(24), 0, 2), 5, jeudi + " 24/09 soir "},
        {"no meal bit", autre(kLigneAbsRetRepas, Q::Jour(24), 0, 0), 5, jeudi + " 24/09"},
        {"visit with its return", autre(kLigneAbsRetInfirmerie, v1030, v1050), 5, vendredi + " 25/09 de 10h30 \xE0 10h50"},
        {"visit not back", autre(kLigneAbsRetInfirmerie, v1030, 0), 5, vendredi + " 25/09 \xE0 10h30"},
        {"boarding", autre(kLigneAbsRetInternat, Q::Jour(24), 0), 5, "le " + jeudi + " 24/09"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesAbsRetTexteDate(c.Ligne, c.Taille), c.Texte) << c.Quoi;
        EXPECT_EQ(LignesAbsRetTexteCellule(c.Ligne, "ColAbsenceEleveDateAbsence", c.Taille), c.Texte) << c.Quoi;
    }
    const LigneListeAbsRet deuxJours = absence(Q::Place(22, 1), int32_t(Q::Place(23, 0)));
    EXPECT_EQ(LignesAbsRetTexteDateDebut(deuxJours), "22/09");
    EXPECT_EQ(LignesAbsRetTexteHeureDebut(deuxJours), "09h00");
    EXPECT_EQ(LignesAbsRetTexteDateFin(deuxJours), "23/09");
    EXPECT_EQ(LignesAbsRetTexteHeureFin(deuxJours), "09h00");
    EXPECT_EQ(LignesAbsRetTexteDateFin(absence(Q::Place(22, 1), -1)), "") << "an open absence has no end";
    // 10h50 less 10h30. Without a return the duration can't be known and shows as a question mark,
    // not as an empty cell.
    EXPECT_EQ(LignesAbsRetTexteCellule(autre(kLigneAbsRetInfirmerie, v1030, v1050), "ColAbsenceEleveDuree", 5), "20min");
    EXPECT_EQ(LignesAbsRetTexteCellule(autre(kLigneAbsRetInfirmerie, v1030, 0), "ColAbsenceEleveDuree", 5), "?");
}

TEST_F(LignesAbsRet_, TextesDesNombresEtDesStatuts) {
    LigneListeAbsRet a;
    a.Genre = kLigneAbsRetAbsence;
    a.PlaceFin = -1;
    a.Heures = 0;
    a.DJBrutes = 3;
    // Held in hundredths: 150 shows as 1,50 with a decimal comma, whereas DJBrutes is a plain
    // count and shows as 3.
    a.DJCalculees = 150;
    a.DJBulletin = 0;
    a.Recevable = true;
    LigneListeAbsRet r;
    r.Genre = kLigneAbsRetRetard;
    // For a lateness this field holds minutes, which is why the cell adds the minutes unit after
    // the 12.
    r.Heures = 12;
    LigneListeAbsRet v;
    v.Genre = kLigneAbsRetInfirmerie;
    struct Cas {
        const LigneListeAbsRet* Ligne;
        const char* Colonne;
        std::string Texte;
    };
    // A zero count on an absence shows a dash, but a column that doesn't apply to the row's kind
    // stays empty. False isn't shown alike everywhere either: Sante gives Non, Regle gives
    // nothing.
    const Cas cas[] = {
        {&a, "ColAbsenceEleveAouR", "A"},
        {&r, "ColAbsenceEleveAouR", "R"},
        {&v, "ColAbsenceEleveAouR", ""},
        {&a, "ColAbsenceEleveHeures", "-"},
        {&r, "ColAbsenceEleveHeures", "12 " + TraduireCle("TvlRetardMn")},
        {&v, "ColAbsenceEleveHeures", ""},
        {&a, "ColAbsenceEleveDJBrute", "3"},
        {&a, "ColAbsenceEleveDJCalc", "1,50"},
        {&a, "ColAbsenceEleveDJBull", "-"},
        {&r, "ColAbsenceEleveDJCalc", ""},
        {&a, "ColAbsenceEleveRece", "Oui"},
        {&a, "ColAbsenceEleveSante", "Non"},
        {&r, "ColAbsenceEleveRece", ""},
        {&a, "ColAbsenceEleveOuverture", "O"},
        {&r, "ColAbsenceEleveOuverture", ""},
        {&a, "ColAbsenceEleveRegle", ""},
        {&a, "ColAbsenceEleveInconnue", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(LignesAbsRetTexteCellule(*c.Ligne, c.Colonne, 5), c.Texte) << int(c.Ligne->Genre) << " " << c.Colonne;
    // The separate text functions have to agree with the cells above for the same row.
    EXPECT_EQ(LignesAbsRetTexteHeures(a), "-");
    EXPECT_EQ(LignesAbsRetTexteDJBrutes(a), "3");
    EXPECT_EQ(LignesAbsRetTexteDJCalculees(a), "1,50");
    EXPECT_EQ(LignesAbsRetTexteDJBulletin(a), "-");
}

TEST_F(LignesAbsRet_, GroupesDuTitreSurDeuxLignes) {
    const std::string nom = "ColAbsenceEleveNomEleve", brut = "ColAbsenceEleveDJBrute", calc = "ColAbsenceEleveDJCalc",
                      bull = "ColAbsenceEleveDJBull", rece = "ColAbsenceEleveRece", hors = "ColAbsenceEleveHorsEtab",
                      sante = "ColAbsenceEleveSante";
    struct Cas {
        int Groupe;
        std::vector<std::string> Colonnes;
        int Premier, Nombre, Code;
    };
    // A group needs at least two of its columns side by side; Premier counts from 0 and is -1 when
    // there are none. The code tells which columns and in what order: 1 to 6 for all three, 7 to
    // 12 for a pair. In calc, nom, brut, bull the lone calc is passed over and the pair starts at
    // 2, code 9. Columns of the other group, or an unknown group number, give nothing.
    const Cas cas[] = {
        {kGroupeDemiJourneesAbsRet, {nom, brut, calc, bull}, 1, 3, 1},
        {kGroupeDemiJourneesAbsRet, {brut, bull, calc}, 0, 3, 2},
        {kGroupeDemiJourneesAbsRet, {calc, brut, bull, nom}, 0, 3, 3},
        {kGroupeDemiJourneesAbsRet, {bull, calc, brut}, 0, 3, 6},
        {kGroupeDemiJourneesAbsRet, {nom, brut, calc}, 1, 2, 7},
        {kGroupeDemiJourneesAbsRet, {calc, brut}, 0, 2, 8},
        {kGroupeDemiJourneesAbsRet, {calc, nom, brut, bull}, 2, 2, 9},
        {kGroupeDemiJourneesAbsRet, {bull, brut}, 0, 2, 10},
        {kGroupeDemiJourneesAbsRet, {calc, bull, nom}, 0, 2, 11},
        {kGroupeDemiJourneesAbsRet, {bull, calc}, 0, 2, 12},
        {kGroupeDemiJourneesAbsRet, {brut, nom, calc, nom, bull}, -1, 0, 0},
        {kGroupeDemiJourneesAbsRet, {nom, calc}, -1, 0, 0},
        {kGroupeDemiJourneesAbsRet, {rece, hors, sante}, -1, 0, 0},
        {kGroupeStatutsAbsRet, {rece, hors, sante}, 0, 3, 1},
        {kGroupeStatutsAbsRet, {brut, calc, sante, hors}, 2, 2, 12},
        {7, {brut, calc, bull}, -1, 0, 0},
    };
    for (const Cas& c : cas) {
        const GroupeTitreAbsRet g = LignesAbsRetGroupeTitre(c.Groupe, c.Colonnes);
        EXPECT_EQ(g.Premier, c.Premier) << c.Code;
        EXPECT_EQ(g.Nombre, c.Nombre) << c.Code;
        EXPECT_EQ(g.Code, c.Code) << c.Premier << " " << c.Nombre;
    }
    // The heading's text depends on the code, so the same three columns in another order get
    // another title.
    EXPECT_NE(LignesAbsRetTitreGroupeDemiJournees(3), LignesAbsRetTitreGroupeDemiJournees(2));
    EXPECT_EQ(LignesAbsRetTitreColonne("ColAbsenceEleveHeures"), TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours"));
    EXPECT_EQ(LignesAbsRetTitreColonne("ColAbsenceEleveCommentaire"), TraduireCle("EcnAffGrilleAbsRetEleveCommentaire"));
    // An unknown column gets an empty title rather than its own name.
    EXPECT_EQ(LignesAbsRetTitreColonne("ColAbsenceEleveInconnue"), "");
}

} // namespace
