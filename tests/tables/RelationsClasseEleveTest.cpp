// The class memberships: the placement of a pupil over a period as a table of cases (split, trim,
// extend, merge, open ends, same-day changes), the refusals, the walks on the days a membership
// begins and ends, the queries and counts, and the three disk layouts byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

using namespace tvl;

namespace {

// Dates are whole day numbers held in doubles, and the tests write them as offsets from P, so P +
// 99 and P + 100 are neighbouring days.
constexpr double P = 45900; // the year's first date
// Periods include both ends: Y is the last day inside the year, and P to Y covers 365 days.
// Neighbouring memberships therefore differ by one day, as P + 99 and P + 100 do.
constexpr double Y = P + 364;

// Every test starts from three classes and two pupils with no membership between them. Rows are
// written directly with Poser, and Appartenances turns a pupil's rows into text that can be
// compared in one go.
class RelationsClasse : public ::testing::Test {
protected:
    // Tests replace hooks in NotesDonnees without putting them back themselves. As a member, this
    // guard is built before SetUp and destroyed after TearDown, so it spans the whole test.
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    void SetUp() override {
        essai::PreparerBase();
        // The tables must be defined before the classes and pupils below are created in them. The
        // levels table is not in this list, so a test that needs levels has to define it first.
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve()})
            u->DefinirTable();
        // The calendar is read, changed and written back so that its other fields keep their
        // values. The last day matters to placements: when an open membership is split, the part
        // after the period stops at Y.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = P;
        c.DernierJour = Y;
        EcrireCalendrier(c);
        // The creation order is relied upon: K and Nom take the position in classes as the letter,
        // 0 for A, 1 for B, 2 for C. Each handle is read straight after the creation, while the
        // new record is still the current one.
        for (const char* nom : {"A", "B", "C"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        eleve = NouvelEleve("DURAND");
        autre = NouvelEleve("MARTIN");
    }
    void TearDown() override {
        // The file version and the transfer mode are globals that some tests set. Resetting them
        // here also covers a test that an ASSERT ended early.
        VersionFichierLu = VersionFichier{};
        ModeTransfert = false;
        essai::RendreBase();
    }
    // Returns the new pupil's record handle. The check is an EXPECT because ASSERT macros can only
    // be used in functions returning void.
    static uint32_t NouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // '-' gives 0, the handle that stands for no class in a placement. Otherwise the letter must
    // be A, B or C, since it is used directly as an index.
    uint32_t K(char nom) const { return nom == '-' ? 0 : classes[nom - 'A']; }
    // The reverse of K. A handle that belongs to none of the three classes gives '?', which makes
    // the text comparison fail visibly instead of hiding the stray row.
    char Nom(uint32_t classe) const {
        for (size_t i = 0; i < classes.size(); ++i)
            if (classes[i] == classe) return char('A' + i);
        return '?';
    }
    static std::string Jour(double d) {
        // The open end is tested first because it would otherwise be printed as an offset. Other
        // dates show their distance from P: P + 364 gives "P+364" and P - 3 gives "P-3".
        if (d == kFinOuverte) return "open";
        std::ostringstream s;
        s << (d >= P ? "P+" : "P-") << (d >= P ? d - P : P - d);
        return s.str();
    }
    // "A P+0..P+9 B P+10..open", in date order.
    std::string Appartenances(uint32_t qui) const {
        // The start date comes first in the tuple, so the sort below gives date order whatever
        // order the walk delivers. Returning false from the callback lets the walk go on to the
        // next row.
        std::vector<std::tuple<double, double, char>> v;
        UniteRelationsClasseEleve().Parcourir(3, [&] {
            const auto& r = RelationClasseEleveCourante();
            if (r.Eleve == qui) v.emplace_back(r.DateDebut, r.DateFin, Nom(r.Classe));
            return false;
        });
        std::sort(v.begin(), v.end());
        std::string s;
        for (auto [d, f, c] : v) s += std::string(s.empty() ? "" : " ") + c + " " + Jour(d) + ".." + Jour(f);
        return s;
    }
    // Writes one row as given, without the splitting and merging of a placement, so a case can
    // start from two touching rows of the same class. An ASSERT failing here leaves this helper
    // only; the calling test carries on, already marked as failed.
    void Poser(uint32_t qui, char classe, double debut, double fin) {
        ASSERT_TRUE(CreerRelationClasseEleve(K(classe), qui, debut, fin));
    }
    std::vector<uint32_t> classes;
    uint32_t eleve = 0, autre = 0;
};

// One case: the rows in Avant are written, the pupil is placed in Classe from Debut to Fin, and
// Apres is the text expected from Appartenances. An empty Apres means no membership is left.
struct CasRelations {
    const char* Nom;
    std::vector<std::tuple<char, double, double>> Avant;
    char Classe;
    double Debut, Fin;
    const char* Apres;
};

TEST_F(RelationsClasse, PlacementCasParCas) {
    // In the second case A runs from P to P + 364 and B takes P + 120 to P + 150: A is cut to end
    // at P + 119 and a second A row starts at P + 151. In the first case the part after B would
    // start at Y + 1, beyond the year, so no row is kept for it. The merging case places B ten
    // days after the year, which shows that rows of a class are joined even when the period does
    // not touch them.
    const std::vector<CasRelations> cas = {
        {"open A, B to the year's end: A ends the day before, nothing kept after the year",
         {{'A', P, kFinOuverte}}, 'B', P + 100, Y, "A P+0..P+99 B P+100..P+364"},
        {"B for a month inside A's year: A keeps the days after it",
         {{'A', P, Y}}, 'B', P + 120, P + 150, "A P+0..P+119 B P+120..P+150 A P+151..P+364"},
        {"B for a month inside an open A: A keeps the rest of the year only",
         {{'A', P, kFinOuverte}}, 'B', P + 120, P + 150, "A P+0..P+119 B P+120..P+150 A P+151..P+364"},
        {"the same class extended at the front: one membership",
         {{'A', P + 30, Y}}, 'A', P, Y, "A P+0..P+364"},
        {"the same class over a period overlapping its start",
         {{'A', P + 30, Y}}, 'A', P + 10, P + 40, "A P+10..P+364"},
        {"touching memberships of one class merge on any placement",
         {{'A', P, P + 49}, {'A', P + 50, Y}}, 'B', Y + 10, Y + 10, "A P+0..P+364 B P+374..P+374"},
        {"taken out of his class in the middle",
         {{'A', P, Y}}, '-', P + 120, P + 150, "A P+0..P+119 A P+151..P+364"},
        {"taken out from a date with no end",
         {{'A', P, kFinOuverte}}, '-', P + 120, kFinOuverte, "A P+0..P+119"},
        {"one day in another class",
         {{'A', P, Y}}, 'B', P + 60, P + 60, "A P+0..P+59 B P+60..P+60 A P+61..P+364"},
        {"from the first day of the membership",
         {{'A', P, Y}}, 'B', P, P + 9, "B P+0..P+9 A P+10..P+364"},
        {"on its last day",
         {{'A', P, Y}}, 'B', Y, Y, "A P+0..P+363 B P+364..P+364"},
        {"a membership inside the period changes class, the days around it join it",
         {{'A', P + 40, P + 60}}, 'B', P, Y, "B P+0..P+364"},
        {"across a change of class",
         {{'A', P, P + 99}, {'B', P + 100, Y}}, 'C', P + 95, P + 105, "A P+0..P+94 C P+95..P+105 B P+106..P+364"},
        {"over two memberships, the later one ending after the period",
         {{'A', P, P + 99}, {'B', P + 100, Y}}, 'C', P, P + 150, "C P+0..P+150 B P+151..P+364"},
        {"a pupil with no class",
         {}, 'A', P, Y, "A P+0..P+364"},
        {"before a later membership of another class",
         {{'B', P + 200, Y}}, 'A', P, P + 50, "A P+0..P+50 B P+200..P+364"},
        {"the whole year out of every class",
         {{'A', P, P + 99}, {'B', P + 100, Y}}, '-', P, Y, ""},
        {"a membership beginning inside and ending after, taken out",
         {{'A', P + 50, Y}}, '-', P, P + 80, "A P+81..P+364"},
    };
    for (const CasRelations& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Defining the table again empties it, so no case inherits rows from the one before.
        // Pupils and classes are left alone and their handles stay valid.
        UniteRelationsClasseEleve().DefinirTable();
        for (auto [k, d, f] : c.Avant) Poser(eleve, k, d, f);
        // A witness row: the second pupil is in A all year, so a placement that selected rows by
        // date without checking the pupil would change it.
        Poser(autre, 'A', P, Y);
        EXPECT_EQ(AffecterEleveALaClasse(eleve, K(c.Classe), c.Debut, c.Fin), ResultatPlacement::Fait);
        EXPECT_EQ(Appartenances(eleve), c.Apres);
        EXPECT_EQ(Appartenances(autre), "A P+0..P+364") << "another pupil is not touched";
    }
}

TEST_F(RelationsClasse, PlacementRefuseOuImpossible) {
    Poser(eleve, 'A', P, Y);
    essai::Journal journal;
    // Simulates a single grade of this pupil on P + 20. The period P + 10 to P + 30 contains that
    // day and counts 1, while P + 40 to P + 50 counts 0, so the same move is refused first and
    // accepted afterwards.
    NotesDonnees.CompterNotesEntreDates = [&](uint32_t qui, double debut, double fin) {
        return qui == eleve && debut <= P + 20 && fin >= P + 20 ? 1u : 0u;
    };
    EXPECT_EQ(AffecterEleveALaClasse(eleve, K('B'), P + 10, P + 30), ResultatPlacement::RefuseNotes);
    EXPECT_EQ(Appartenances(eleve), "A P+0..P+364");
    // A refusal has to come before any write: the journal must hold no S, the letter under which
    // record writes appear. This is checked before the next placement, which does write.
    EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    EXPECT_EQ(AffecterEleveALaClasse(eleve, K('B'), P + 40, P + 50), ResultatPlacement::Fait);
    // An unknown class or pupil gives Impossible, a different result from the refusal over grades,
    // and leaves the rows as the last successful placement made them.
    EXPECT_EQ(AffecterEleveALaClasse(eleve, 999, P, Y), ResultatPlacement::Impossible);
    EXPECT_EQ(AffecterEleveALaClasse(999, K('B'), P, Y), ResultatPlacement::Impossible);
    EXPECT_EQ(Appartenances(eleve), "A P+0..P+39 B P+40..P+50 A P+51..P+364");
    EXPECT_FALSE(CreerRelationClasseEleve(999, eleve, P, Y));
    EXPECT_FALSE(CreerRelationClasseEleve(K('A'), 999, P, Y));
    // This depends on the split made above, which left A running from P to P + 39; the creation
    // repeats that row and must be refused.
    EXPECT_FALSE(CreerRelationClasseEleve(K('A'), eleve, P, P + 39)) << "the same class, end and pupil";
}

// Every creation, change and deletion of a placement is journalled inside the placement's bracket.
TEST_F(RelationsClasse, PlacementJournalise) {
    Poser(eleve, 'A', P, Y);
    // The observed table is named before the journal is built, and the journal is built after
    // Poser, so the text starts with the placement itself.
    essai::Journal::Observee = &UniteRelationsClasseEleve();
    essai::Journal journal;
    ASSERT_EQ(AffecterEleveALaClasse(eleve, K('B'), P + 10, P + 20), ResultatPlacement::Fait);
    // A ends the day before (S1), A after the period (S0), B (S0), the base marked at the end.
    EXPECT_EQ(journal.Texte(), "V1 V2 S1/0:n1 M D2 V2 S0/0:n2 M D2 V2 S0/0:n3 M D2 M D1 |");
}

// The dates leave P + 100 as a day when nobody is in A: the first pupil left on P + 99 and the
// second arrives on P + 101. Off-by-one errors at either end show up there.
TEST_F(RelationsClasse, ParcoursAuxBornes) {
    Poser(eleve, 'A', P, P + 99);
    Poser(eleve, 'B', P + 100, Y);
    Poser(autre, 'A', P + 101, Y);
    // The walk starts from the current pupil, so the record is selected first. The callback
    // captures nothing, and the result string reaches it through the void pointer; inside it, the
    // visited class is the current one.
    auto classesDe = [&](double debut, double fin) {
        std::string s;
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        EleveParcourirClasses(
            [](void* d) {
                *static_cast<std::string*>(d) += ClasseCourante().Nom.Texte();
                return false;
            },
            &s, true, debut, fin);
        return s;
    };
    // The same walk from the other side: the current class is selected first, and each visited
    // pupil is the current record during the callback.
    auto elevesDeA = [&](double debut, double fin) {
        std::vector<uint32_t> v;
        StockageAllerAuRecord(UniteClasses().Table(), K('A'));
        ClasseParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
                return false;
            },
            &v, false, debut, fin);
        return v;
    };
    EXPECT_EQ(classesDe(P + 99, P + 99), "A") << "the last day of A";
    EXPECT_EQ(classesDe(P + 99, P + 100), "AB");
    EXPECT_EQ(classesDe(P + 100, P + 100), "B");
    EXPECT_EQ(classesDe(P + 98, P + 99), "A") << "B begins the day after the period";
    EXPECT_EQ(elevesDeA(P + 99, P + 200), (std::vector<uint32_t>{eleve, autre}));
    EXPECT_EQ(elevesDeA(P + 100, P + 100), (std::vector<uint32_t>{})) << "A ended the day before, the other begins after";
    EXPECT_EQ(elevesDeA(P, P + 99), (std::vector<uint32_t>{eleve}));
    EXPECT_EQ(LireClasseEleveALaDate(eleve, P + 99), K('A'));
    EXPECT_EQ(LireClasseEleveALaDate(eleve, P + 100), K('B'));
    // Both classes match over the year, so a rule has to choose: B ends on Y and A on P + 99,
    // hence B here and A for the first-class query below.
    EXPECT_EQ(LireClasseEleveEntreDates(eleve, P, Y), K('B')) << "the latest end";
    EXPECT_EQ(LirePremiereClasseEleveEntreDates(eleve, P, Y), K('A'));
    // No membership covers the day after the year, and 0 is the answer for no class.
    EXPECT_EQ(LireClasseEleveALaDate(eleve, Y + 1), 0u);
    EXPECT_EQ(CompterElevesDeClasse(K('A'), P, Y), 2u);
    EXPECT_EQ(CompterElevesDeClasse(K('A'), P + 100, P + 100), 0u);
    // The total is 3 for two pupils: the first counts in A and again in B, the second in A.
    EXPECT_EQ(CompterElevesDesClasses(P, Y), 3u) << "each pupil once per class";
    // Up to P + 50 the second pupil has no membership yet, since his starts on P + 101.
    EXPECT_EQ(CompterElevesSansClasse(P, P + 50), 1u);
    // The calls that follow take no pupil argument and work on the current record, which the
    // earlier walks may have moved.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    EXPECT_EQ(EleveCompterClasses(P, Y), 2u);
    EXPECT_TRUE(EleveEstDansClasseALaDate(K('A'), P + 99));
    EXPECT_FALSE(EleveEstDansClasseALaDate(K('A'), P + 100));
    double debut = 0, fin = 0;
    EleveBornesClasseAnnee(debut, fin);
    // The bounds span both memberships: the start comes from A and the end from B.
    EXPECT_EQ(debut, P);
    EXPECT_EQ(fin, Y);
    std::string fin_;
    FormaterDateFinClasseEleve(eleve, K('A'), fin_);
    EXPECT_EQ(fin_, FormaterDateHeure("dd mmmm yyyy", P + 99));
    // The string still holds the date from the previous call, so this also checks that a class the
    // pupil was never in clears it.
    FormaterDateFinClasseEleve(eleve, K('C'), fin_);
    EXPECT_EQ(fin_, "");
    // Starting from a value other than 0 proves that the function sets the result to 0 even when
    // it returns false.
    uint32_t commune = 77;
    EXPECT_FALSE(ClasseCommuneDesEleves(commune, {eleve, autre})) << "B and A over the year";
    EXPECT_EQ(commune, 0u);
    // Placing the first pupil in A for the whole year replaces his B membership, which gives the
    // two pupils a common class.
    AffecterEleveALaClasse(eleve, K('A'), P, Y);
    EXPECT_TRUE(ClasseCommuneDesEleves(commune, {eleve, autre}));
    EXPECT_EQ(commune, K('A'));
    EXPECT_FALSE(ClasseCommuneDesEleves(commune, {}));
}

// The counts kept to a sex, to the classes of the current level, to the connected teacher's classes
// and to a coefficient set: each pupil once per class over the period.
TEST_F(RelationsClasse, ComptesRestreints) {
    const uint32_t troisieme = NouvelEleve("PETIT");
    Poser(eleve, 'A', P, P + 99);
    Poser(eleve, 'B', P + 100, Y);
    Poser(autre, 'A', P, Y);
    Poser(troisieme, 'C', P, Y);
    const uint32_t sansClasse = NouvelEleve("SEUL");
    // The field change applies to the current pupil, so each one is selected first. The pupil
    // without a class gets a sex too, for the counts of pupils outside every class.
    for (auto [qui, sexe] : {std::pair{eleve, 1u}, {autre, 0u}, {troisieme, 1u}, {sansClasse, 0u}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), qui));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::Sexe, sexe));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), K('A')));
    EXPECT_EQ(ClasseCompterElevesDeSexe(1, P, Y), 1u);
    EXPECT_EQ(ClasseCompterElevesDeSexe(0, P, Y), 1u);
    EXPECT_EQ(ClasseCompterElevesDeSexe(1, P + 100, Y), 0u) << "DURAND left A the day before";
    EXPECT_EQ(CompterElevesDesClassesDeSexe(1, P, Y), 3u) << "DURAND in A and in B";
    EXPECT_EQ(CompterElevesDesClassesDeSexe(0, P, Y), 1u);
    EXPECT_EQ(CompterElevesSansClasseDeSexe(0, P, Y), 1u) << "SEUL";
    EXPECT_EQ(CompterElevesSansClasseDeSexe(1, P, Y), 0u);

    // The fixture does not define the levels table, so it is done here before a level is created.
    UniteNiveaux().DefinirTable();
    ASSERT_TRUE(NiveauxCreer("6EME", true));
    const uint32_t niveau = StockageNumeroRecordCourant(UniteNiveaux().Table());
    // A and C join the level and B stays out. Over the year the level counts the first two pupils
    // through A and the third through C, which makes 3; from P + 100 the first pupil is in B alone
    // and drops out, leaving 2.
    for (char c : {'A', 'C'}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), K(c)));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteNiveaux().Table(), niveau));
    EXPECT_EQ(NiveauCompterElevesEntreDates(P, Y), 3u);
    EXPECT_EQ(NiveauCompterElevesEntreDates(P + 100, Y), 2u);
    EXPECT_EQ(NiveauCompterElevesEntreDatesDeSexe(1, P, Y), 2u);
    EXPECT_EQ(ProfesseurConnecteCompterEleves(P, Y), 0u) << "no teacher connected";

    // A's pupils by their coefficient set for the current period; none given: those without.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), K('A')));
    EXPECT_EQ(ClasseCompterElevesDuJeuCoefficients(0), 2u) << "unset: nobody has a set";
    EXPECT_FALSE(ClasseAElevesAvecJeuCoefficients());
    // The second pupil gets set 9 in period 1 and set 7 in any other, and everybody else gets 0.
    // Finding one pupil under 7 shows that the count asks about a period other than 1. The first
    // pupil then becomes the one counted under 0.
    NotesDonnees.JeuCoefficientsEleve = [this](uint32_t qui, int periode) {
        return qui == autre ? (periode == 1 ? 9u : 7u) : 0u;
    };
    EXPECT_EQ(ClasseCompterElevesDuJeuCoefficients(7), 1u);
    EXPECT_EQ(ClasseCompterElevesDuJeuCoefficients(0), 1u);
    EXPECT_TRUE(ClasseAElevesAvecJeuCoefficients());
}

// The rows leave a gap from P + 21 to P + 29, and the second one is open, so it still answers for
// the last day of the year. '-' becomes handle 0, which never has a pupil.
TEST_F(RelationsClasse, UneClasseAUnEleveALaDate) {
    Poser(eleve, 'A', P + 10, P + 20);
    Poser(autre, 'A', P + 30, kFinOuverte);
    const struct {
        char Classe;
        double Date;
        bool Attendu;
    } cas[] = {{'A', P + 9, false}, {'A', P + 10, true}, {'A', P + 20, true}, {'A', P + 25, false},
               {'A', P + 30, true}, {'A', Y, true},      {'B', P + 15, false}, {'-', P + 15, false}};
    // Every question is asked without the guard and then with it, and the answers must agree. The
    // optional keeps the guard alive for the whole inner loop and ends it with the iteration.
    for (bool garde : {false, true}) {
        std::optional<GardeClassesAEleves> g;
        if (garde) g.emplace();
        for (const auto& c : cas)
            EXPECT_EQ(ClasseAEleveALaDate(K(c.Classe), c.Date), c.Attendu) << c.Classe << " " << Jour(c.Date) << (garde ? " (kept)" : "");
    }
    // A membership written under the guard is seen at once.
    GardeClassesAEleves g;
    // The negative answer is asked for first on purpose: if the guard kept it, the row written
    // next would be missed by the second question.
    EXPECT_FALSE(ClasseAEleveALaDate(K('B'), P + 15));
    Poser(eleve, 'B', P + 15, P + 16);
    EXPECT_TRUE(ClasseAEleveALaDate(K('B'), P + 15));
}

TEST_F(RelationsClasse, DatesDesTableauxEtSortie) {
    Poser(eleve, 'A', P, kFinOuverte);
    Poser(autre, 'A', P, kFinOuverte);
    // The handles are collected before any date is changed, so no row is modified while the table
    // is being walked.
    std::vector<uint32_t> relations;
    UniteRelationsClasseEleve().Parcourir(1, [&] {
        relations.push_back(StockageNumeroRecordCourant(UniteRelationsClasseEleve().Table()));
        return false;
    });
    // An empty list counts as success, not as a failure.
    EXPECT_TRUE(ModifierDateFinTableauRelationClasseEleve({}, P));
    EXPECT_TRUE(ModifierDateFinTableauRelationClasseEleve(relations, Y));
    EXPECT_EQ(Appartenances(eleve), "A P+0..P+364");
    EXPECT_TRUE(ModifierDateDebutTableauRelationClasseEleve(relations, P + 5));
    EXPECT_EQ(Appartenances(autre), "A P+5..P+364");
    // The exit date ends the membership of the year; none: the year's end.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    // The record is changed through a copy that is handed back to Modifier. The exit date has to
    // be stored before the next call, which takes no argument and ends the current pupil's
    // membership on P + 200.
    Eleve e = EleveCourant();
    e.DateSortie = P + 200;
    ASSERT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE));
    EXPECT_TRUE(TerminerClasseEleveADateSortie());
    EXPECT_EQ(Appartenances(eleve), "A P+5..P+200");
}

TEST_F(RelationsClasse, TroisDispositionsOctetParOctet) {
    Poser(eleve, 'B', P + 1, P + 2);
    // Files carry the idents of classes and pupils, not their record handles, so the expected
    // bytes need both idents looked up.
    const uint32_t identClasse = [&] {
        TPositionSauvee p(UniteClasses().Table());
        StockageAllerAuRecord(UniteClasses().Table(), K('B'));
        return ClasseCourante().Ident;
    }();
    const uint32_t identEleve = EleveIdentParHandle(eleve);
    FluxBaseMemoire flux;
    RelationsClasseEleveEnregistrer(flux, nullptr);
    // In the 32-byte row the three idents fill offsets 0, 4 and 8 and the two dates sit at 16 and
    // 24. No field covers offsets 12 to 15.
    essai::Octets attendu(32);
    attendu.U32(0, 1).U32(4, identClasse).U32(8, identEleve).Double(16, P + 1).Double(24, P + 2);
    EXPECT_EQ(flux.Octets(), attendu.Vecteur());

    struct Ancien {
        VersionFichier Version;
        essai::Octets Octets;
        double Debut;
    };
    essai::Octets o28(28), o20(20);
    // The 28-byte row holds the same fields without the gap, its dates at 12 and 20. The 20-byte
    // row has a single date, at 12, and the start date loaded from it must be 0.
    o28.U32(0, 5).U32(4, identClasse).U32(8, identEleve).Double(12, P + 3).Double(20, P + 4);
    o20.U32(0, 5).U32(4, identClasse).U32(8, identEleve).Double(12, P + 4);
    for (auto [version, octets, debut] : {Ancien{{2, 5, 0, 0}, o28, P + 3}, Ancien{{1, 9, 0, 0}, o20, 0.0},
                                          Ancien{{9, 0, 1, 6}, attendu, P + 1}}) {
        UniteRelationsClasseEleve().DefinirTable();
        // The version is set before loading because the loader is given a number of rows but no
        // row size.
        VersionFichierLu = version;
        std::vector<uint8_t> octetsLus = octets.Vecteur();
        // A membership of a missing pupil and one of a missing class follow: both dropped.
        const size_t taille = octetsLus.size();
        // Offset 8 breaks the pupil's ident and offset 4 the class's. The row idents become 14 and
        // 10, so neither copy repeats the ident of the first row. The size was taken before the
        // loop because the buffer grows, and each copy must come from the first row alone.
        for (size_t decalage : {size_t(8), size_t(4)}) {
            std::vector<uint8_t> copie(octetsLus.begin(), octetsLus.begin() + taille);
            EcrireU32(4242, copie.data() + decalage);
            EcrireU32(6 + decalage, copie.data());
            octetsLus.insert(octetsLus.end(), copie.begin(), copie.end());
        }
        FluxBaseMemoire lu(octetsLus);
        // Three rows are announced and one must remain. Its class and pupil have to come back as
        // record handles, translated from the idents in the file.
        RelationsClasseEleveCharger(lu, 3);
        ASSERT_EQ(RelationsClasseEleveCompter(), 1u) << TexteVersion(version);
        UniteRelationsClasseEleve().Parcourir(1, [&] {
            EXPECT_EQ(RelationClasseEleveCourante().DateDebut, debut);
            EXPECT_EQ(RelationClasseEleveCourante().Classe, K('B'));
            EXPECT_EQ(RelationClasseEleveCourante().Eleve, eleve);
            return false;
        });
    }
}

TEST_F(RelationsClasse, FusionNeCreeRien) {
    Poser(eleve, 'A', P, P + 9);
    ModeTransfert = true;
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // Declared after the vector, this guard is destroyed before it, while the pairs captured by
    // the hook still exist.
    essai::GardeCrochet garde(FichierBaseDonnees);
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.push_back({lu, base}); };
    FluxBaseMemoire flux;
    RelationsClasseEleveEnregistrer(flux, nullptr);
    std::vector<uint8_t> octets = flux.Octets();
    // The second row repeats the class, pupil and dates of the first, with its own ident at offset
    // 0 changed to 99.
    std::vector<uint8_t> inconnu = octets;
    EcrireU32(99, inconnu.data());
    octets.insert(octets.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire lu(octets);
    RelationsClasseEleveCharger(lu, 2);
    EXPECT_EQ(RelationsClasseEleveCompter(), 1u);
    // The row already in the base is matched to itself, ident 1 to ident 1. The row with ident 99
    // adds neither a membership nor a pair.
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 1}}));
}

} // namespace
