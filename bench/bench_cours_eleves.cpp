// The course of every pupil at every place of a week, as the counts, recaps and visits ask it one
// place at a time: 1,000 pupils (40 classes of 25, 20 groups of 50 pupils drawn from two classes
// each) over 1,200 courses (26 a class, 8 a group), 20 places a day, five open days: 100,000
// questions a week. Each pass asks another week, so that nothing kept from the pass before answers.
// Beside it, the peer: SQLite in memory, the memberships and courses in two indexed tables, one
// join a question.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Essai.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

const double kPremierCE = EncoderDate(2026, 9, 1), kDernierCE = EncoderDate(2027, 7, 3);
// Shifts group numbers so that classes and groups share one key column: group 7 becomes 100007.
// Class record numbers must stay below this value, and the SQL query's ORDER BY repeats it as a
// literal.
constexpr uint32_t kCleGroupeCE = 100000;

// A course as the SQL side needs it. Cle is the class number or the shifted group number, and
// Semaines has one bit per week.
struct CoursPlat {
    uint32_t Cours, Cle, Place, Duree;
    uint64_t Semaines;
};

// Cles runs parallel to Eleves: entry i of one belongs to entry i of the other, so both must grow
// together.
struct DonneesCE {
    std::vector<uint32_t> Eleves;
    std::vector<std::vector<uint32_t>> Cles;  // by pupil: his class, then his group (kCleGroupeCE + group)
    std::vector<CoursPlat> Cours;
    int32_t PlacesSemaine = 0;
};

// Week w goes to bit w, leaving bit 0 unused, so week 10 alone gives 1024. The query shifts by the
// week number and relies on this layout.
uint64_t SemainesEnBits(const TypeDomaineHebdomadaire& s) {
    uint64_t b = 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (s.Contient(w)) b |= uint64_t(1) << w;
    return b;
}

DonneesCE& PreparerCE() {
    // The static is built on the first call and then shared, so both benchmarks question the same
    // data whichever runs first, and the building stays outside their timed loops.
    static DonneesCE d = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        // Reads the calendar, changes three fields and writes it back, which keeps its other
        // settings.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kPremierCE;
        c.DernierJour = kDernierCE;
        c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
        EcrireCalendrier(c);
        CreerLibellesHeures();
        // Eight o'clock as a fraction of a day. The .0 matters, as an integer division would give
        // 0.
        ConstruireLibellesHeures(8 / 24.0);

        DonneesCE r;
        // Both sizes are even, as they must be: there are nombreClasses / 2 groups, and the last
        // class looks up groupes[k / 2].
        const uint32_t nombreClasses = tvl::bench::Taille<uint32_t>(40, 2), parClasse = 25;
        const uint32_t ppj = uint32_t(PlacesParJourGrille());
        // Places are numbered on through the week: with five days of 20 places they run from 0 to
        // 99, and place 42 is the third one of the third day.
        r.PlacesSemaine = NombreJoursOuvres() * int32_t(ppj);
        std::vector<uint32_t> classes, groupes;
        for (uint32_t k = 0; k < nombreClasses; ++k) {
            CreerClasse("C" + std::to_string(k));
            // The number is that of the current record, so it is read straight after the creation,
            // before another one replaces it.
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        for (uint32_t k = 0; k < nombreClasses / 2; ++k) {
            GroupesCreer("G" + std::to_string(k));
            groupes.push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
        }
        for (uint32_t k = 0; k < nombreClasses; ++k)
            for (uint32_t i = 0; i < parClasse; ++i) {
                Eleve e;
                ElevesInitialiserEnregistrement(e);
                e.Nom.Affecter("ELEVE" + std::to_string(k * parClasse + i));
                UniteEleves().Creer(&e, CM_CREER_ELEVE);
                const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
                CreerRelationClasseEleve(classes[k], eleve, kPremierCE, kDernierCE);
                r.Eleves.push_back(eleve);
                r.Cles.push_back({classes[k]});
                // Two in three pupils of a class follow the group their class shares with the next one.
                if (i % 3 != 0) {
                    const uint32_t g = groupes[k / 2];
                    // With i from 0 to 24, nine pupils stay out and 16 join. The membership is
                    // written twice, in the tables and in Cles, and the two must agree for the SQL
                    // side to answer alike.
                    GroupeAjouterEleve(eleve, g, kPremierCE, kDernierCE);
                    r.Cles.back().push_back(kCleGroupeCE + g);
                }
            }
        // Odd weeks go to a and even weeks to b, so two courses at one place, one with each set,
        // never meet in the same week.
        TypeDomaineHebdomadaire toutes{}, a{}, b{};
        for (int32_t w = 1; w <= 52; ++w) {
            toutes.Ajouter(w);
            (w % 2 ? a : b).Ajouter(w);
        }
        // Writes each course to the tables and to the flat list together. One of classe and groupe
        // is 0, meaning none, and that decides which key is stored.
        auto creer = [&](uint32_t classe, uint32_t groupe, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines) {
            Cours x{};
            x.Classe = classe;
            x.Groupe = groupe;
            x.Place = place;
            x.Duree = duree;
            x.Quinzaine = 2;
            x.Semaines = semaines;
            CoursCreer(x);
            r.Cours.push_back({CoursNumeroCourant(), classe ? classe : kCleGroupeCE + groupe, place, duree, SemainesEnBits(semaines)});
        };
        // A class: 26 courses of two places, the first two places of each half-day left to the
        // group's courses, one in four held in A and B weeks by two courses.
        for (uint32_t k = 0; k < nombreClasses; ++k) {
            uint32_t n = 0;
            // n counts courses, not places. Twenty slots give 26 courses: 14 held every week and
            // six slots with two each. With 20 places a day, the slots start at 2, 4, 6, 8, 12 and
            // so on.
            for (uint32_t place = 0; place + 1 < uint32_t(r.PlacesSemaine) && n < 26; place += 2) {
                if (place % (ppj / 2) < 2) continue;
                if (n % 4 == 3) {
                    creer(classes[k], 0, place, 2, a);
                    creer(classes[k], 0, place, 2, b);
                    n += 2;
                } else {
                    creer(classes[k], 0, place, 2, toutes);
                    ++n;
                }
            }
        }
        // A group: 8 courses of two places at the starts of half-days.
        for (uint32_t g : groupes)
            for (uint32_t n = 0; n < 8; ++n) creer(0, g, n / 2 * ppj + (n % 2) * (ppj / 2), 2, toutes);
        return r;
    }();
    return d;
}

void BM_CoursDesElevesSurUneSemaine(benchmark::State& state) {
    DonneesCE& d = PreparerCE();
    // Moves on by one at each pass, so three passes ask weeks 10, 11 and 12, touching both odd and
    // even ones. More than 43 passes would go beyond week 52.
    int32_t semaine = 10;
    uint64_t trouves = 0;
    for (auto _ : state) {
        // Reset at each pass, so the counter reports the last week alone and not a sum.
        trouves = 0;
        for (uint32_t eleve : d.Eleves)
            for (int32_t p = 0; p < d.PlacesSemaine; ++p) trouves += TrouverCoursEleveAPlace(eleve, p, semaine) != 0;
        benchmark::DoNotOptimize(trouves);
        ++semaine;
    }
    state.counters["cours"] = double(d.Cours.size());
    state.counters["questions"] = double(d.Eleves.size()) * d.PlacesSemaine;
    state.counters["trouves"] = double(trouves);
}

// Closes the database on leaving the benchmark. Statements must be finalized before that, because
// sqlite3_close refuses a connection that still has some.
struct BaseSqlCE {
    sqlite3* Db = nullptr;
    ~BaseSqlCE() { sqlite3_close(Db); }
};

void BM_SqliteJointureIndexee(benchmark::State& state) {
    DonneesCE& d = PreparerCE();
    BaseSqlCE b;
    sqlite3_open(":memory:", &b.Db);
    sqlite3_exec(b.Db,
                 "CREATE TABLE appartenances(eleve INTEGER, cle INTEGER);"
                 "CREATE TABLE cours(id INTEGER, cle INTEGER, place INTEGER, duree INTEGER, semaines INTEGER);"
                 "CREATE INDEX appartenances_eleve ON appartenances(eleve, cle);"
                 "CREATE INDEX cours_cle ON cours(cle, place);",
                 nullptr, nullptr, nullptr);
    // One transaction around all the inserts, rather than an implicit one for each row.
    sqlite3_exec(b.Db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(b.Db, "INSERT INTO appartenances VALUES (?, ?)", -1, &st, nullptr);
    for (size_t i = 0; i < d.Eleves.size(); ++i)
        for (uint32_t cle : d.Cles[i]) {
            sqlite3_bind_int(st, 1, int(d.Eleves[i]));
            sqlite3_bind_int(st, 2, int(cle));
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(b.Db, "INSERT INTO cours VALUES (?, ?, ?, ?, ?)", -1, &st, nullptr);
    for (const CoursPlat& c : d.Cours) {
        sqlite3_bind_int(st, 1, int(c.Cours));
        sqlite3_bind_int(st, 2, int(c.Cle));
        sqlite3_bind_int(st, 3, int(c.Place));
        sqlite3_bind_int(st, 4, int(c.Duree));
        // The highest bit used is 52, so the value stays positive as a signed 64-bit integer and
        // the query's right shift is exact.
        sqlite3_bind_int64(st, 5, int64_t(c.Semaines));
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(b.Db, "COMMIT", nullptr, nullptr, nullptr);
    // The class's course first, as the walk answers; a course covers its places.
    sqlite3_prepare_v2(b.Db,
                       "SELECT c.id FROM appartenances a JOIN cours c ON c.cle = a.cle "
                       "WHERE a.eleve = ?1 AND c.place <= ?2 AND c.place + c.duree > ?2 AND (c.semaines >> ?3) & 1 "
                       "ORDER BY a.cle >= 100000, c.place LIMIT 1",
                       -1, &st, nullptr);
    int32_t semaine = 10;
    uint64_t trouves = 0;
    for (auto _ : state) {
        trouves = 0;
        for (uint32_t eleve : d.Eleves)
            for (int32_t p = 0; p < d.PlacesSemaine; ++p) {
                // The numbers match ?1, ?2 and ?3 in the query, where ?2 serves twice. A course at
                // place 12 lasting 2 answers for 12 and 13, but not for 14, as 12 + 2 > 14 is
                // false.
                sqlite3_bind_int(st, 1, int(eleve));
                sqlite3_bind_int(st, 2, p);
                sqlite3_bind_int(st, 3, semaine);
                // One step is enough, since LIMIT 1 leaves at most one row. A free place returns
                // SQLITE_DONE and is not counted.
                if (sqlite3_step(st) == SQLITE_ROW) ++trouves;
                // Needed before the next binds, which SQLite rejects on a statement that has been
                // stepped and not reset.
                sqlite3_reset(st);
            }
        benchmark::DoNotOptimize(trouves);
        ++semaine;
    }
    sqlite3_finalize(st);
    state.counters["questions"] = double(d.Eleves.size()) * d.PlacesSemaine;
    state.counters["trouves"] = double(trouves);
}

BENCHMARK(BM_CoursDesElevesSurUneSemaine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteJointureIndexee)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
