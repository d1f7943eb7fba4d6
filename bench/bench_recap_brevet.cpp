// The national-exam recap's points: 200 final-year pupils in 8 classes of the level "3EME", 9
// subjects a class (one service each, one reference subject each, all in the pupils' exam with
// coefficients 1 to 3), 3 trimesters of 4 tests, every pupil marked in every test (21,600 marks).
// Each pupil's points are the marks model's own, computed by the recap's build as its first points
// command does; beside it, SQLite's GROUP BY gives the same points from the same marks (the period
// averages, their mean over the year, times the coefficient, summed per pupil). Measured once each,
// in one process, the figures compared pupil by pupil.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "EcoleNotesBanc.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/RecapBrevet.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/temps/CalendrierAnnee.h"

using namespace tvl;

namespace {

// 200 pupils with 9 subjects, 3 trimesters and 4 tests make the 21,600 marks.
constexpr int kClassesRb = 8, kMatieresRb = 9, kDevoirsRb = 4;
// The first test of each trimester; the others follow on the next days, so the first trimester's
// fall on 45950 to 45953.
constexpr double kDatesRb[3] = {45950, 46030, 46120};

// Matiere is the subject's rank, 0 to 8, and not a record number. The coefficient table uses the
// same rank, which is what joins the two in SQL.
struct NoteRb {
    uint32_t Eleve, Matiere, Periode;
    int32_t Centiemes;
};

// Eleves and Notes hold only what the tables accepted. The comparison runs over Eleves, so a pupil
// refused at creation is not counted as a difference.
struct EcoleRb {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Eleves;
    std::vector<NoteRb> Notes;
    std::vector<int> Coefficients; // by subject
};

void PreparerRecapBrevet() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_recap_brevet");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

// A pupil's marks in a subject rise by one point a test and by three a trimester: each period's
// average and the year's are exact half points, so that the exam's rounding keeps them and SQLite's
// plain means give the same points.
int32_t CentiemesRb(size_t eleve, int matiere, uint32_t periode, int devoir) {
    // The base is 1 to 10, so the highest mark is 10 + 6 + 3 = 19 and stays under 20. Pupil rank 4
    // in subject 2 has a base of (28 + 6) % 10 + 1 = 5: 5, 6, 7, 8 in the first trimester,
    // averaging 6.5, then 9.5 and 12.5, so 9.5 over the year. With that subject's coefficient of
    // 3, it brings 28.5 points.
    const int base = int((eleve * 7 + size_t(matiere) * 3) % 10) + 1;
    return (base + int(periode - 1) * 3 + devoir) * 100;
}

// Fills empty tables in the order of their links: level and exam, subjects with their teachers,
// classes with their services, pupils, and last the tests and marks. Each new record's number is
// read as the current one before the next creation in its table.
EcoleRb RemplirEcoleRb(uint32_t eleves) {
    EcoleRb e;
    LibererTables();
    DefinirTables();
    bench::EcrireAnneeNotesBanc();
    // The level is created only if its label is not found, so there are never two called 3EME
    // after this line.
    if (NiveauParLibelle("3EME") == 0) NiveauxCreer("3EME", true);
    const uint32_t niveau = NiveauParLibelle("3EME");
    CreerExamenScolaire("BREVET", "COL", "Brevet des colleges", "");
    const uint32_t examen = NumeroCourant(UniteExamensScolaires());
    std::vector<uint32_t> matieres, profs;
    for (int i = 0; i < kMatieresRb; ++i) {
        const std::string n = "M" + std::to_string(i);
        MetaMatieresCreer(n, n, 1);
        const uint32_t meta = NumeroCourant(UniteMetaMatieres());
        e.Coefficients.push_back(i % 3 + 1);
        // The coefficient is passed as a mark, with whole points above the low byte: 2 becomes
        // 512. The plain integer kept just above serves SQLite, and both must come from the same
        // formula.
        CreerRelationExamenMetaMatiere(meta, examen, uint32_t(i + 1), std::to_string(101 + i), TNote((i % 3 + 1) * 256), false, false);
        CreerMatiere("Matiere" + std::to_string(i), n, meta, 0, false);
        // matieres and profs grow together, so the same index gives a subject and its teacher.
        matieres.push_back(NumeroCourant(UniteMatieres()));
        CreerProfesseur("PROF" + std::to_string(i), "P");
        profs.push_back(NumeroCourant(UniteProfesseurs()));
    }
    std::vector<std::vector<uint32_t>> services(kClassesRb);
    for (int k = 0; k < kClassesRb; ++k) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "3E%02d", k);
        CreerClasse(nom);
        const uint32_t classe = NumeroCourant(UniteClasses());
        // This reads and changes the current class, so it must stay after the class's creation and
        // before any other one.
        if (ClasseCourante().Niveau != niveau) ModifierNiveauClasse(niveau);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        e.Classes.push_back(classe);
        // The marks loop reads this list by subject rank, so it relies on the services coming back
        // in the order of matieres.
        services[size_t(k)] = bench::CreerServicesClasseBanc(classe, matieres, profs);
    }
    std::vector<std::vector<uint32_t>> elevesClasse(kClassesRb);
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        // Pupils are dealt out to the classes in turn: pupil 10 goes to class 2, and 200 pupils
        // give 25 a class.
        const size_t k = i % kClassesRb;
        if (!CreerEleve(nom, "Prenom", e.Classes[k], 40000)) continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(e.Classes[k], eleve, 45900, 46200);
        // No pupil number is passed: the exam is set on the current pupil, the one just created.
        // Without it the pupil would not be tied to the exam whose coefficients weigh the points.
        ModifierChampEleve(ChampEleve::ExamenScolaire, examen);
        elevesClasse[k].push_back(eleve);
        e.Eleves.push_back(eleve);
    }
    for (size_t k = 0; k < e.Classes.size(); ++k)
        for (int s = 0; s < kMatieresRb; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsRb; ++d) {
                    const uint32_t service = services[k][size_t(s)];
                    // A refused test is skipped with all its marks, on both sides.
                    if (!CreerDevoir(service, kNoteUn, false, kDatesRb[p - 1] + d, false, false, "", kNoteVingt, false, {{service, p, 0}}))
                        continue;
                    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                    for (uint32_t eleve : elevesClasse[k]) {
                        const int32_t centiemes = CentiemesRb(eleve, s, p, d);
                        // Whole points go in the high part and hundredths in the low byte: 700
                        // becomes 7 << 8 = 1792. SQLite's copy is kept only when the table accepts
                        // the mark, so both sides compute from the same ones.
                        if (NoteDEleveCreer(TNote((centiemes / 100) << 8 | (centiemes % 100)), eleve, devoir, false))
                            e.Notes.push_back({eleve, uint32_t(s), p, centiemes});
                    }
                }
    return e;
}

// Our points: the recap built with its points asked, under a wait window that is shown and never
// interrupted. Answers the points by pupil record number.
std::map<uint32_t, double> NosPoints(const EcoleRb& e) {
    // The reset comes before the request for the points, as it would erase it, and both come
    // before the build, which reads this state.
    RecapBrevetEtat() = EtatRecapBrevet{};
    RecapBrevetEtat().PointsDemandes = true;
    SuiviRecapBrevet s;
    s.Montre = [] { return true; };
    RecapBrevetConstruire(e.Classes, 0, &s);
    std::map<uint32_t, double> points;
    for (const PointsLigneRecapBrevet& l : RecapBrevetPointsLignes()) {
        // A line's own pupil value is not the key the caller compares with. It is put into an
        // otherwise zeroed pupil row, and RecapBrevetEleveDeLigne turns it into the record number.
        RecapBrevetEleve r{};
        r.Eleve = l.Eleve;
        points[RecapBrevetEleveDeLigne(r)] = NoteCumulEnReel(l.Points);
    }
    return points;
}

// SQLite's: the same marks, the same coefficients, in memory.
std::map<uint32_t, double> SesPoints(sqlite3* db) {
    // The averages are nested on purpose: tests into a period average, periods into a year
    // average, then the weighted sum. A single mean over the marks would weigh the periods by
    // their number of tests if one were missing. A subject without a coefficient row would drop
    // out of the sum through the join.
    std::map<uint32_t, double> points;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT a.eleve, SUM(a.moyenne * c.coefficient) FROM "
                       "(SELECT eleve, matiere, AVG(moyenne) AS moyenne FROM "
                       "(SELECT eleve, matiere, periode, AVG(centiemes) / 100.0 AS moyenne FROM note GROUP BY eleve, matiere, periode) "
                       "GROUP BY eleve, matiere) a JOIN coefficient c ON c.matiere = a.matiere GROUP BY a.eleve",
                       -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) points[uint32_t(sqlite3_column_int64(q, 0))] = sqlite3_column_double(q, 1);
    sqlite3_finalize(q);
    return points;
}

void BM_PointsRecapBrevet(benchmark::State& state) {
    PreparerRecapBrevet();
    const uint32_t eleves = tvl::bench::Taille<uint32_t>(uint32_t(state.range(0)), 16);
    const EcoleRb e = RemplirEcoleRb(eleves);
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE note (eleve INTEGER, matiere INTEGER, periode INTEGER, centiemes INTEGER);"
                     "CREATE TABLE coefficient (matiere INTEGER, coefficient INTEGER);",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO note VALUES (?, ?, ?, ?)", -1, &s, nullptr);
    for (const NoteRb& n : e.Notes) {
        sqlite3_bind_int64(s, 1, n.Eleve);
        sqlite3_bind_int64(s, 2, n.Matiere);
        sqlite3_bind_int64(s, 3, n.Periode);
        sqlite3_bind_int64(s, 4, n.Centiemes);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "INSERT INTO coefficient VALUES (?, ?)", -1, &s, nullptr);
    // The rank m is the key, the same one as NoteRb's Matiere.
    for (size_t m = 0; m < e.Coefficients.size(); ++m) {
        sqlite3_bind_int64(s, 1, int64_t(m));
        sqlite3_bind_int64(s, 2, e.Coefficients[m]);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

    for (auto _ : state) {
        std::map<uint32_t, double> notres, siens;
        const double tNotre = tvl::bench::Mesurer([&] { notres = NosPoints(e); });
        const double tPair = tvl::bench::Mesurer([&] { siens = SesPoints(db); });
        // The library wants seconds and gets our time alone; SQLite's appears only in the
        // counters.
        state.SetIterationTime(tNotre / 1000.0);
        // Counts the pupils missing from either side or more than 0.005 apart. As the expected
        // points are multiples of one half, the tolerance only absorbs conversions and does not
        // hide a wrong hundredth.
        uint32_t differents = 0;
        for (uint32_t eleve : e.Eleves)
            if (!notres.count(eleve) || !siens.count(eleve) || std::fabs(notres[eleve] - siens[eleve]) > 0.005) ++differents;
        // The sizes are compared too, as the loop over the created pupils would not see an extra
        // one in our result.
        if (notres.size() != e.Eleves.size() || differents != 0) {
            state.SkipWithError(("points that differ from SQLite's: " + std::to_string(differents)).c_str());
            // The loop is left rather than the function, so that the database, the recap's table
            // and its state are still released.
            break;
        }
        state.counters["eleves"] = double(e.Eleves.size());
        state.counters["notes"] = double(e.Notes.size());
        state.counters["notre_ms"] = tNotre;
        state.counters["sqlite_ms"] = tPair;
        state.counters["rapport"] = tPair > 0 ? tNotre / tPair : 0;
        state.counters["cible_2s"] = tNotre <= 2000 ? 1 : 0;
    }
    sqlite3_close(db);
    RecapBrevetLibererTable();
    // The state is global: putting it back to its defaults keeps the request for points from
    // reaching a later build.
    RecapBrevetEtat() = EtatRecapBrevet{};
}
// The 200 is the number of pupils, read through state.range(0).
BENCHMARK(BM_PointsRecapBrevet)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
