// The cost on disk of an update bracket in a base of table files: one mark changed in its own
// bracket (as a mark typed on the marks screen writes it, the test's statistics computed again),
// and 1,000 marks changed in one bracket. A school of 40 pupils and 25 tests, every pupil marked in
// every test (1,000 marks), written in per-table files then opened as a station of a shared base.
// Beside it, the peer: SQLite in WAL mode, the same rows (a mark, its test's statistics) in one
// transaction each, with a disk flush at each commit (FULL) and without (NORMAL).
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseFichiersBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/FamillesTables.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;
using tvl::bench::Mesurer;

namespace {

// The SQLite side uses the same two constants, so both sides hold the same number of marks: 40 x
// 25 = 1,000, or 4 x 3 = 12 with the second values.
const uint32_t kEleves = bench::Taille(40u, 4u);
const uint32_t kDevoirs = bench::Taille(25u, 3u);

void Preparer() {
    // The static initialiser runs once per process, so calling the benchmark again does not
    // initialise the modules twice.
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_crochet_disque");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        // The hook must call the procedure it is given, or the work handed to it would not be
        // done. Here it runs at once, in place.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

// One temporary folder for the process, made at the first call and removed at exit. The table
// files and the SQLite files both live in it, so both sides write to the same file system.
std::string Dossier() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

// The school in memory, written in per-table files, then read from them as a station does.
bool OuvrirEcole() {
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    CreerClasse("3A");
    // The record just created is the current one of its table, so its number is read before
    // another creation moves on. The same holds for the subject, the teacher, the service, the
    // pupils and the tests below.
    const uint32_t classe = NumeroCourant(UniteClasses());
    CreerRelationsPeriodeClassePourClasse(classe);
    MetaMatieresCreer("M", "M", 1);
    CreerMatiere("Matiere", "MAT", NumeroCourant(UniteMetaMatieres()), 0, false);
    CreerProfesseur("PROF", "P");
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Matiere = NumeroCourant(UniteMatieres());
    r.Classe = classe;
    r.Professeur = NumeroCourant(UniteProfesseurs());
    ServicesCreer(r, nullptr, true);
    const uint32_t service = NumeroCourant(UniteServices());
    std::vector<uint32_t> eleves, devoirs;
    for (uint32_t i = 0; i < kEleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%03u", i);
        if (!CreerEleve(nom, "Prenom", classe, 40000)) return false;
        eleves.push_back(NumeroCourant(UniteEleves()));
        CreerRelationClasseEleve(classe, eleves.back(), 45900, 46200);
    }
    for (uint32_t d = 0; d < kDevoirs; ++d) {
        // Tests are three days apart: the 25th falls on 45910 + 24 x 3 = 45982, still before the
        // calendar's first bound, 45990.
        CreerDevoir(service, kNoteUn, false, 45910 + d * 3, false, false, "", kNoteVingt, false, {{service, 1, 0}});
        devoirs.push_back(NumeroCourant(UniteTableDevoirs()));
    }
    // The modulo keeps the marks between 1024 and 3071, below the 4000 from which the benchmark
    // starts its changes. Pupil 2 in test 3 gets 1024 + 17 = 1041.
    for (uint32_t d : devoirs)
        for (uint32_t e : eleves) NoteDEleveCreer(TNote(1024 + (e * 7 + d) % 2048), e, d, false);
    const std::string dossier = Dossier() + "/ecole";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const std::string base = dossier + "/Ecole.TVL";
    return bench::OuvrirEnFichiersParTable(base);
}

void FermerEcole() {
    bench::FermerFichiersParTable();
}

// The walk moves the current record, which the callback reads; returning false lets it go on to
// the end. The numbers are gathered beforehand so that the timed part has no walk in it.
std::vector<uint32_t> Notes() {
    std::vector<uint32_t> n;
    ParcourirNumeros(UniteNotesDEleve().Table(), [&] {
        n.push_back(NumeroCourant(UniteNotesDEleve()));
        return false;
    });
    return n;
}

// The change applies to the current record, hence the move first; when the move fails, nothing is
// modified and the result is false.
bool ChangerNote(uint32_t numero, TNote valeur) {
    return StockageAllerAuRecord(UniteNotesDEleve().Table(), numero) && NoteDEleveModifierValeur(valeur, true);
}

// Samples in milliseconds, added by the two benchmarks and read by Resume. In the SQLite arrays
// index 1 is FULL and index 0 is NORMAL, as given by the benchmark's argument.
std::vector<double> UneNote, MilleNotes, UneNoteSql[2], MilleNotesSql[2];
size_t NombreNotes = 0;

// Takes a copy, so sorting leaves the samples in their order. With 300 values, 0.95 gives index
// 285; the min keeps q = 1 inside the vector. No sample gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void BM_NotesFichiersParTable(benchmark::State& etat) {
    Preparer();
    if (!OuvrirEcole()) {
        // The literal is cut after \xE9 because "e" is a hexadecimal digit and would otherwise be
        // read as part of the escape.
        etat.SkipWithError("base refus\xE9" "e");
        for (auto _ : etat) {
        }
        return;
    }
    const std::vector<uint32_t> notes = Notes();
    NombreNotes = notes.size();
    // Same seed as the SQLite side, so both follow the same sequence of draws.
    std::mt19937 alea(7);
    // above every mark of the school: a change is never to the value the mark holds
    uint16_t valeur = 4000;
    for (auto _ : etat) {
        for (int i = 0; i < bench::Taille(300, 5); ++i) {
            const uint32_t n = notes[alea() % notes.size()];
            // Raised outside the timed part. The 300 single changes take 4001 to 4300, then the
            // five full passes 4301 to 4305, so each value is new to the mark that receives it.
            ++valeur;
            UneNote.push_back(Mesurer([&] {
                if (!ChangerNote(n, valeur)) etat.SkipWithError("note refus\xE9" "e");
            }));
        }
        for (int i = 0; i < bench::Taille(5, 1); ++i) {
            ++valeur;
            MilleNotes.push_back(Mesurer([&] {
                // Declared inside the timed lambda so that the bracket ends before the clock
                // stops; the changes of the loop all fall within it.
                TCrochetTable crochet;
                for (uint32_t n : notes)
                    if (!ChangerNote(n, valeur)) etat.SkipWithError("note refus\xE9" "e");
            }));
        }
    }
    FermerEcole();
}

// The same school's marks and tests as SQLite rows; the mark and its test's statistics changed in
// one transaction, or every mark in one.
void BM_NotesSQLite(benchmark::State& etat) {
    const bool complet = etat.range(0) == 1;
    const std::string chemin = Dossier() + (complet ? "/notes_full.db" : "/notes_normal.db");
    // A file kept from an earlier run would already hold these tables and idents, and the inserts
    // would clash with them.
    std::filesystem::remove(chemin);
    sqlite3* db = nullptr;
    sqlite3_open(chemin.c_str(), &db);
    // Set before BEGIN, since SQLite cannot switch to WAL inside a transaction.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, complet ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE devoir(ident INTEGER PRIMARY KEY, moyenne INTEGER, haut INTEGER, bas INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE note(ident INTEGER PRIMARY KEY, eleve INTEGER, devoir INTEGER, note INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE INDEX note_devoir ON note(devoir, eleve)", nullptr, nullptr, nullptr);
    // One transaction for the whole load; otherwise each insert would be a commit of its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (uint32_t d = 1; d <= kDevoirs; ++d) {
        sqlite3_exec(db, ("INSERT INTO devoir VALUES(" + std::to_string(d) + ",0,0,0)").c_str(), nullptr, nullptr, nullptr);
        // Idents follow test by test from 1: pupil 3 of test 2 gets 40 + 3 = 43. The update below
        // finds the test again from this numbering.
        for (uint32_t e = 1; e <= kEleves; ++e)
            sqlite3_exec(db, ("INSERT INTO note VALUES(" + std::to_string((d - 1) * kEleves + e) + "," + std::to_string(e) + "," + std::to_string(d) + ",1024)").c_str(),
                         nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt *note = nullptr, *devoir = nullptr;
    sqlite3_prepare_v2(db, "UPDATE note SET note=? WHERE ident=?", -1, &note, nullptr);
    sqlite3_prepare_v2(db,
                       "UPDATE devoir SET (moyenne, haut, bas) = (SELECT avg(note), max(note), min(note) FROM note WHERE devoir=?1) WHERE ident=?1",
                       -1, &devoir, nullptr);
    // The caller opens the transaction. The mark is written first, so the statistics are computed
    // from its new value. Each statement is reset after its step, or SQLite would refuse the next
    // bind.
    const auto changer = [&](uint32_t ident, int valeur) {
        sqlite3_bind_int(note, 1, valeur);
        sqlite3_bind_int64(note, 2, ident);
        sqlite3_step(note);
        sqlite3_reset(note);
        // Inverse of the numbering at load: 40 gives 39 / 40 + 1 = 1, and 41 gives 40 / 40 + 1 =
        // 2.
        sqlite3_bind_int64(devoir, 1, (ident - 1) / kEleves + 1);
        sqlite3_step(devoir);
        sqlite3_reset(devoir);
    };
    std::mt19937 alea(7);
    int valeur = 1000;
    const uint32_t total = kEleves * kDevoirs;
    for (auto _ : etat) {
        for (int i = 0; i < bench::Taille(300, 5); ++i) {
            const uint32_t n = alea() % total + 1;
            ++valeur;
            // BEGIN and COMMIT are inside the timed part, so the cost of the commit is counted.
            UneNoteSql[complet].push_back(Mesurer([&] {
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                changer(n, valeur);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }));
        }
        for (int i = 0; i < bench::Taille(5, 1); ++i) {
            ++valeur;
            MilleNotesSql[complet].push_back(Mesurer([&] {
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                // The statistics are computed again after each mark, so 40 times per test in a
                // full pass.
                for (uint32_t n = 1; n <= total; ++n) changer(n, valeur);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }));
        }
    }
    // Statements go before the connection: sqlite3_close refuses to close while one is still
    // prepared.
    sqlite3_finalize(note);
    sqlite3_finalize(devoir);
    sqlite3_close(db);
}

// Measures nothing itself: it prints what the others left in the shared vectors. A benchmark that
// did not run shows as 0.
void Resume(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n%zu notes ; une note : %zu crochets mesurés ; toutes les notes : %zu crochets\n", NombreNotes, UneNote.size(), MilleNotes.size());
    std::printf("| mesure | fichiers par table (ms) | SQLite WAL FULL (ms) | SQLite WAL NORMAL (ms) |\n|---|---:|---:|---:|\n");
    for (const auto& [nom, q] : {std::pair{"une note, médiane", 0.5}, std::pair{"une note, p95", 0.95}})
        std::printf("| %s | %.2f | %.2f | %.2f |\n", nom, Quantile(UneNote, q), Quantile(UneNoteSql[1], q), Quantile(UneNoteSql[0], q));
    // Median only: with five samples, the 0.95 quantile would be index 4, simply the slowest pass.
    std::printf("| toutes les notes en un crochet, médiane | %.1f | %.1f | %.1f |\n", Quantile(MilleNotes, 0.5), Quantile(MilleNotesSql[1], 0.5),
                Quantile(MilleNotesSql[0], 0.5));
}

} // namespace

// One iteration is enough, as the repeats are inside the benchmark. Benchmarks run in the order
// they are registered, so Resume must stay last.
BENCHMARK(BM_NotesFichiersParTable)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotesSQLite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Resume)->Iterations(1);
