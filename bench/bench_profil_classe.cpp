// The class profile of one level of 8 classes of 25 pupils, 10 subjects linked to the level, each
// pupil marked once a term in every subject (6,000 marks), year mode, every subject chosen: the
// whole computation measured once, beside SQLite GROUP BY over the same marks giving each band's
// count and its average (the mean of the classes' averages of the band's pupils). Counts and band
// averages are checked between both.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "EcoleNotesBanc.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "results/ModulesResultats.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

// With one test a term in each subject, this gives 8 * 25 * 10 * 3 = 6,000 marks.
constexpr int kClassesBPC = 8, kElevesBPC = 25, kMatieresBPC = 10;
// One test date a term, read with p - 1. All three fall within the pupils' class membership, 45900
// to 46200.
constexpr double kDatesBPC[3] = {45950, 46030, 46120};

// A mark as SQLite receives it. Matiere is the rank of the service in its class, 0 to 9, and not a
// record number; Centiemes is the mark times 100, so 13 points are 1300.
struct NoteBPC {
    uint32_t Eleve, Classe, Matiere;
    int32_t Centiemes;
};

// Notes holds the marks the table accepted and no others, so that both computations start from the
// same set.
struct EcoleBPC {
    uint32_t Niveau = 0;
    std::vector<uint32_t> Classes;
    std::vector<NoteBPC> Notes;
};

// The initialiser of a static local runs once in the process, so calling this again does not
// initialise the modules twice.
void PreparerBPC() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_profil_classe");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks(), ModulesResultats()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // Messages go to the error output and are answered with 1 at once, so that no dialog waits
        // for a click during the measure.
        ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            std::fprintf(stderr, "message: %s\n", t.c_str());
            return 1;
        };
        return true;
    }();
    (void)pret;
}

// Builds the school from empty tables. The order matters: the subjects exist before they are
// linked to the level, the classes before their services, and the pupils of a class before its
// marks.
EcoleBPC RemplirEcoleBPC() {
    EcoleBPC e;
    LibererTables();
    DefinirTables();
    tvl::bench::EcrireAnneeNotesBanc();
    std::vector<uint32_t> matieres, profs;
    tvl::bench::CreerMatieresProfesseursBanc(kMatieresBPC, matieres, profs);
    NiveauxCreer("TROISIEME", true);
    e.Niveau = NumeroCourant(UniteNiveaux());
    // Positions start at 1 and a record number of 0 marks the end of the index. Each reference
    // subject found is linked to the level, and the check after the computation expects exactly
    // kMatieresBPC of them.
    for (uint32_t position = 1;; ++position) {
        const uint32_t m = NumeroALaPosition(UniteMetaMatieres(), position, 1);
        if (!m) break;
        CreerRelationNiveauMetaMatiere(e.Niveau, m);
    }
    for (int c = 0; c < kClassesBPC; ++c) {
        CreerClasse("3" + std::string(1, char('A' + c)));
        const uint32_t classe = NumeroCourant(UniteClasses());
        // ModifierNiveauClasse takes no class number, so the new class is made the current record
        // first.
        StockageAllerAuRecord(UniteClasses().Table(), classe);
        ModifierNiveauClasse(e.Niveau);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        e.Classes.push_back(classe);
        const std::vector<uint32_t> services = tvl::bench::CreerServicesClasseBanc(classe, matieres, profs);
        std::vector<uint32_t> eleves;
        for (int i = 0; i < kElevesBPC; ++i) {
            Eleve x;
            ElevesInitialiserEnregistrement(x);
            char nom[16];
            std::snprintf(nom, sizeof nom, "N%c%02d", char('A' + c), i);
            x.Nom.Affecter(nom);
            // Sex, birth year and repeating vary with different periods, 2, 3 and 7, so the pupils
            // of a class are mixed: in 25 pupils, ranks 0, 7, 14 and 21 repeat the year.
            x.Sexe = uint8_t(i % 2);
            x.DateNaissance = EncoderDate(2011 + i % 3, 3, 10);
            x.AnneeCourante.Redoublant = i % 7 == 0;
            UniteEleves().Creer(&x, CM_CREER_ELEVE);
            const uint32_t eleve = NumeroCourant(UniteEleves());
            CreerRelationClasseEleve(classe, eleve, 45900, 46200);
            eleves.push_back(eleve);
        }
        for (size_t s = 0; s < services.size(); ++s)
            for (uint32_t p = 1; p <= 3; ++p) {
                // A refused test is passed over before any of its marks is made, so it is missing
                // from both sides and shows only as a lower "notes" counter.
                if (!CreerDevoir(services[s], kNoteUn, false, kDatesBPC[p - 1], false, false, "", kNoteVingt, false, {{services[s], p, 0}})) continue;
                const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                for (size_t j = 0; j < eleves.size(); ++j) {
                    // whole points, the same each term: every average is exact to the hundredth
                    const int32_t points = int32_t((j * 7 + s * 3 + size_t(c) * 5) % 20 + 1);
                    // The whole points go above the low byte, which holds the hundredths. For j =
                    // 3, s = 2, c = 1: (21 + 6 + 5) % 20 + 1 = 13 points, passed as 13 << 8 = 3328
                    // and kept for SQLite as 1300. A mark the table refuses is not kept.
                    if (NoteDEleveCreer(TNote(points << 8), eleves[j], devoir, false))
                        e.Notes.push_back({eleves[j], classe, uint32_t(s), points * 100});
                }
            }
    }
    return e;
}

struct TrancheSqlBPC {
    int64_t Nombre = 0;
    double Moyenne = 0;
};

// Answers the bands by number, starting from 1. A band without pupils yields no row from the join
// and so is missing from the map; the caller reads that as a count of 0.
std::map<int, TrancheSqlBPC> CalculSqlBPC(sqlite3* db) {
    std::map<int, TrancheSqlBPC> r;
    // s gives each pupil's average by subject, g the pupil's general average, b the count and mean
    // of each band within each class. The last step averages the class means, not the pupils: 10
    // and 12 in one class and 14 in another give (11 + 14) / 2 = 12.5, where a mean over the
    // pupils would give 12. A band includes its lower bound and excludes its upper one, except
    // band 5, which includes both so that an average equal to its upper bound is still counted.
    const char* sql =
        "WITH s AS (SELECT eleve, classe, matiere, AVG(centiemes) / 100.0 AS v FROM note GROUP BY eleve, classe, matiere), "
        "g AS (SELECT eleve, classe, AVG(v) AS m FROM s GROUP BY eleve, classe), "
        "b AS (SELECT t.n AS n, g.classe AS classe, COUNT(*) AS c, AVG(g.m) AS moy FROM g JOIN tranche t "
        "ON g.m >= t.inf AND (g.m < t.sup OR (t.n = 5 AND g.m <= t.sup)) GROUP BY t.n, g.classe) "
        "SELECT n, SUM(c), AVG(moy) FROM b GROUP BY n";
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) r[sqlite3_column_int(q, 0)] = {sqlite3_column_int64(q, 1), sqlite3_column_double(q, 2)};
    sqlite3_finalize(q);
    return r;
}

void BM_ProfilClasse(benchmark::State& state) {
    PreparerBPC();
    const EcoleBPC e = RemplirEcoleBPC();
    // The bounds are globals. They are refilled here, then copied into the table tranche, so that
    // both sides cut the bands at the same values.
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    RemplirBornesProfilParDefaut();
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE note (eleve INTEGER, classe INTEGER, matiere INTEGER, centiemes INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE tranche (n INTEGER, inf REAL, sup REAL)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO note VALUES (?, ?, ?, ?)", -1, &ins, nullptr);
    for (const NoteBPC& n : e.Notes) {
        sqlite3_bind_int64(ins, 1, n.Eleve);
        sqlite3_bind_int64(ins, 2, n.Classe);
        sqlite3_bind_int64(ins, 3, n.Matiere);
        sqlite3_bind_int64(ins, 4, n.Centiemes);
        sqlite3_step(ins);
        // The statement must be reset before new values can be bound for the next row.
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_prepare_v2(db, "INSERT INTO tranche VALUES (?, ?, ?)", -1, &ins, nullptr);
    // Bands are numbered from 1 but the bounds are stored from 0, hence c - 1.
    for (int c = 1; c <= kNombreTranchesProfil; ++c) {
        sqlite3_bind_int(ins, 1, c);
        sqlite3_bind_double(ins, 2, BornesInfMoyenne[size_t(c - 1)]);
        sqlite3_bind_double(ins, 3, BornesSupMoyenne[size_t(c - 1)]);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

    TDonneesProfilClasses d;
    d.Niveau = e.Niveau;
    // The computation finds its data through this global pointer, which refers to a local: it has
    // to be cleared before the function returns.
    DonneesProfilClassesCourantes = &d;
    for (auto _ : state) {
        GardeContexteCalcul contexte;
        ChoisirPeriodeCalcul(1, 1);
        // Averages already kept would spare the computation part of its work. They are dropped
        // before the clock starts, so the dropping itself is not timed.
        OublierMoyennesGardees();
        const double tNotre = tvl::bench::Mesurer([&] { CalculerProfilClasses(true); });
        std::map<int, TrancheSqlBPC> sql;
        const double tSql = tvl::bench::Mesurer([&] { sql = CalculSqlBPC(db); });
        // Mesurer gives milliseconds and the library expects seconds. Only our time is reported as
        // the benchmark's; SQLite's goes into a counter.
        state.SetIterationTime(tNotre / 1000.0);
        bool memes = d.NumerosClasses.size() == size_t(kClassesBPC) && int32_t(d.MetaMatieresChoisies.size()) == kMatieresBPC;
        int32_t eleves = 0;
        for (int32_t n : d.EffectifsClasses) eleves += n;
        memes = memes && eleves == kClassesBPC * kElevesBPC;
        int tranches = 0;
        for (const TLigneProfil& l : d.Lignes) {
            if (l.Rubrique != kRubriqueProfilTranche) continue;
            ++tranches;
            const auto it = sql.find(int(l.Categorie));
            const int64_t nombre = it == sql.end() ? 0 : it->second.Nombre;
            if (l.Total != nombre) memes = false;
            // The iterator is read only when nombre is above 0, which implies that the band was
            // found. The tolerance is a little over one hundredth, as our averages are marks kept
            // in hundredths while SQLite's are plain reals.
            if (nombre > 0 && (!NoteEstNumerique(l.Moyenne) || std::fabs(NoteEnReel(l.Moyenne) - it->second.Moyenne) > 0.011)) memes = false;
            if (!memes) std::fprintf(stderr, "band %u: %d vs %lld\n", l.Categorie, l.Total, static_cast<long long>(nombre));
        }
        // The number of bands is tested too: a band line missing from the result would otherwise
        // never be compared, and its absence would go unnoticed.
        if (!memes || tranches != kNombreTranchesProfil) {
            state.SkipWithError("counts or band averages that differ from SQLite's");
            // Leaving the loop rather than the function lets the pointer, the database and the
            // tables be released below.
            break;
        }
        state.counters["classes"] = double(kClassesBPC);
        state.counters["eleves"] = double(eleves);
        state.counters["notes"] = double(e.Notes.size());
        state.counters["profil_ms"] = tNotre;
        state.counters["sqlite_ms"] = tSql;
        state.counters["rapport"] = tSql > 0 ? tNotre / tSql : 0;
        state.counters["cible_1s"] = tNotre <= 1000 ? 1 : 0;
    }
    DonneesProfilClassesCourantes = nullptr;
    sqlite3_close(db);
    LibererTables();
}
BENCHMARK(BM_ProfilClasse)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
