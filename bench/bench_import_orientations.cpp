// The guidance reference integrated from 10,000 staged rows naming 400 establishments (200
// orientations after four levels, five specialities each, 300 option triples, eight languages),
// into an empty base, beside SQLite doing the same finds and creations (INSERT OR IGNORE, then the
// row's ident read back) over tables with the same unique indexes, in one transaction in memory.
// Counters: milliseconds of each, ours divided by SQLite's, and the records each one made, which
// must agree.
#include "BaseFichiersBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "basefile/ModulesBasefile.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/UniteTable.h"
#include "tables/orientation/ImportFichierOrientations.h"

using namespace tvl;

namespace {

// Rows are generated by modular arithmetic on their index, so these sizes decide how often a
// record is found instead of created. kOrientations divides kEtablissements, which ties each
// establishment to one orientation at full size; another ratio changes the number of link records.
constexpr int kLignes = 10000, kEtablissements = 400, kOrientations = 200, kOptions = 300, kLangues = 8;
const char* const kNiveaux[] = {"3EME", "2NDE", "1ERE", "TERMINALE"};

// Pads with zeros on the left and never cuts: Numero("O", 35, 4) gives "O0035", while Numero("L",
// 123, 2) gives "L123". The width is compared as int first, because a negative count would become
// a huge size_t in the string constructor.
std::string Numero(const char* prefixe, int n, int largeur) {
    std::string s = std::to_string(n);
    return prefixe + std::string(largeur > int(s.size()) ? largeur - int(s.size()) : 0, '0') + s;
}

// Builds the same rows on each call, with no random source, so both integrations and repeated runs
// work on equal data. Row 10 gets establishment 10 with code "00750010K", orientation "O0070",
// level "1ERE" (70 % 4 = 2), speciality "SPECIALITE 00353" and languages "L02" and "L05".
std::vector<LigneImportOrientations> Lignes(int nombre, int etablissements) {
    std::vector<LigneImportOrientations> lignes;
    for (int i = 0; i < nombre; ++i) {
        LigneImportOrientations l;
        // Clears the fields the loop does not fill. A language slot beyond the two set below then
        // has length 0, which is where the loop in Pair stops.
        std::memset(&l, 0, sizeof l);
        // 7 shares no factor with 200, so any 200 consecutive rows name each orientation once.
        // Level, nature and cycle are derived from o alone, so rows that repeat an orientation
        // never contradict each other.
        const int e = i % etablissements, o = (i * 7) % kOrientations;
        l.CleNiveau.Affecter(kNiveaux[o % 4]);
        l.Nature.Affecter(o % 3 ? "Passage" : "Apprentissage");
        l.Cycle = uint8_t(1 + o % 2);
        l.CodeEtablissement.Affecter(Numero("0", 750000 + e, 7) + char('A' + e % 26));
        l.Departement.Affecter("75");
        l.VilleEtablissement.Affecter("PARIS " + std::to_string(e % 20));
        l.NomEtablissement.Affecter(Numero("LYCEE ", e, 4));
        l.CodeOrientation.Affecter(Numero("O", o, 4));
        // o * 5 + s gives each orientation its own block of five speciality numbers, so none is
        // shared between two orientations. 13 shares no factor with 300, so 300 consecutive rows
        // go through all values of t, and Option1 alone already makes the triples distinct.
        const int s = (i / 3) % 5, t = (i * 13) % kOptions;
        l.Specialite.Affecter(Numero("SPECIALITE ", o * 5 + s, 5));
        l.CodeSpecialite.Affecter(Numero("S", o * 5 + s, 4));
        l.Option1.Affecter(Numero("A", t, 3));
        l.Option2.Affecter(Numero("B", t % 50, 3));
        l.Option3.Affecter(t % 4 ? "" : "C");
        l.Langues[0].Affecter(Numero("L", e % kLangues, 2));
        l.Langues[1].Affecter(Numero("L", (e + 3) % kLangues, 2));
        lignes.push_back(l);
    }
    return lignes;
}

// Apart from .NIV, which the count skips, these tags must cover the same kinds of record as the
// table list in Sqlite::Compter, since the two totals are compared.
const char* const kTagsImportOrientations[] = {".NIV", ".ORI", ".NAT", ".RON", ".ETC", ".ROE", ".LV1",
                                               ".REL", ".SPE", ".RSE", ".OPT", ".RSO", ".ROA"};

// The records of the reference tables, levels left out (those of a new base are there already).
uint64_t RecordsReference() {
    // A tag without a table adds nothing to the total, so it would show up as a difference from
    // SQLite's count.
    uint64_t n = 0;
    for (const char* tag : kTagsImportOrientations)
        if (std::strcmp(tag, ".NIV") != 0)
            if (TUniteTable* u = UniteParTag(tag))
                n += u->Compter();
    return n;
}

// The folder is made on the first call and removed with its contents when the static object is
// destroyed at program exit. The table files and the SQLite file both go in it, so the two sides
// write to the same disk.
std::string DossierBanc() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

// An empty base written in per-table files and opened from them as a station: each creation then
// writes its record in its table's file and in the journal, as right after a new base is made.
bool OuvrirBaseVide() {
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    const std::string dossier = DossierBanc() + "/base";
    // Files of an earlier call must go first: with records already there, the integration would
    // find them where it is meant to create them.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const std::string base = dossier + "/Orientations.TVL";
    return bench::OuvrirEnFichiersParTable(base);
}

void FermerBaseVide() {
    bench::FermerFichiersParTable();
}

// Returns the milliseconds of the integration, or -1 with records left untouched when the base on
// disk cannot be opened. Making and opening the base, counting and closing stay outside the
// measure.
double Nous(const std::vector<LigneImportOrientations>& lignes, uint64_t& records, bool disque) {
    if (disque) {
        // ReseauInactif is global and the two benchmarks share the process, so each branch sets it
        // and neither depends on which one ran before.
        ReseauInactif = false;
        if (!OuvrirBaseVide()) return -1;
    } else {
        // a base in memory, as a new one is until its first save: brackets and journal run, no file
        ReseauInactif = true;
        // Dropping and defining the tables again gives each call an empty set, whatever the
        // previous run left in memory.
        LibererTables();
        DefinirTables();
    }
    const double ms = bench::Mesurer([&] {
        LignesOrientationCreer();
        {
            // The inner braces end the bracket before the staged rows are released and while the
            // clock still runs, so the cost of closing it is measured, as COMMIT is on the SQLite
            // side.
            TCrochetTable crochet;
            for (const LigneImportOrientations& l : lignes) AjouterLigneOrientation(l);
            IntegrerLignesOrientation();
        }
        LignesOrientationLiberer();
    });
    // Counted after the clock stops but before the base is closed, while its tables can still be
    // read.
    records = RecordsReference();
    if (disque) FermerBaseVide();
    return ms;
}

// Owns the connection and each statement made through Preparer. The implicit copy would finalize
// and close the same handles twice, so an instance must not be copied.
struct Sqlite {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> requetes;
    explicit Sqlite(const std::string& chemin) {
        // A missing file is no error here; remove just returns false, as it normally does for
        // ":memory:".
        std::filesystem::remove(chemin);
        sqlite3_open(chemin.c_str(), &db);
        // With WAL and synchronous=FULL, SQLite syncs the log at each commit. Pair commits its
        // rows once, so the timed part pays for one such commit and not one per row.
        if (chemin != ":memory:") sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        // The UNIQUE constraints are what the conflict clauses in Pair rely on to skip existing
        // rows. The index on etablissement is not unique, so establishments need an explicit find
        // before the insert. Generated ids start at 1 in an empty table, which leaves 0 free to
        // mean "not found".
        sqlite3_exec(
            db,
            "CREATE TABLE niveau(id INTEGER PRIMARY KEY, nom TEXT UNIQUE COLLATE NOCASE);"
            "CREATE TABLE etablissement(id INTEGER PRIMARY KEY, code TEXT, nom TEXT, dep TEXT, ville TEXT);"
            "CREATE INDEX etab_code ON etablissement(code COLLATE NOCASE, nom COLLATE NOCASE);"
            "CREATE TABLE orientation(id INTEGER PRIMARY KEY, code TEXT UNIQUE COLLATE NOCASE, cycle INT);"
            "CREATE TABLE nature(id INTEGER PRIMARY KEY, libelle TEXT UNIQUE COLLATE NOCASE);"
            "CREATE TABLE ron(id INTEGER PRIMARY KEY, niveau INT, orientation INT, nature INT, "
            "UNIQUE(niveau, orientation));"
            "CREATE TABLE roe(id INTEGER PRIMARY KEY, o INT, e INT, UNIQUE(o, e));"
            "CREATE TABLE lv1(id INTEGER PRIMARY KEY, code TEXT UNIQUE COLLATE NOCASE);"
            "CREATE TABLE rel(id INTEGER PRIMARY KEY, e INT, l INT, UNIQUE(e, l));"
            "CREATE TABLE spe(id INTEGER PRIMARY KEY, orientation INT, libelle TEXT COLLATE NOCASE, code "
            "TEXT, "
            "UNIQUE(orientation, libelle));"
            "CREATE TABLE rse(id INTEGER PRIMARY KEY, s INT, e INT, UNIQUE(s, e));"
            "CREATE TABLE opt(id INTEGER PRIMARY KEY, a TEXT COLLATE NOCASE, b TEXT COLLATE NOCASE, c TEXT "
            "COLLATE NOCASE, "
            "UNIQUE(a, b, c));"
            "CREATE TABLE rso(id INTEGER PRIMARY KEY, s INT, o INT, UNIQUE(s, o));"
            "CREATE TABLE roa(id INTEGER PRIMARY KEY, r INT, e INT, UNIQUE(r, e));",
            nullptr, nullptr, nullptr);
    }
    // Statements are finalized first, because sqlite3_close refuses to close a connection that
    // still has any.
    ~Sqlite() {
        for (sqlite3_stmt* s : requetes)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // The statement is recorded for the destructor, so callers must not finalize it themselves.
    sqlite3_stmt* Preparer(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        requetes.push_back(s);
        return s;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers often pass a temporary string
    // that is gone before the statement runs. Parameter numbers start at 1.
    static void Lier(sqlite3_stmt* s, int i, const std::string& t) {
        sqlite3_bind_text(s, i, t.c_str(), -1, SQLITE_TRANSIENT);
    }
    // Runs one step and returns the first column of the row, or 0 when there is none, as after a
    // plain insert. One step is enough for INSERT ... RETURNING too, since SQLite makes the
    // changes before it gives the first row. The reset is needed before the next binding; it keeps
    // the old values, so callers bind every parameter again.
    static int64_t Executer(sqlite3_stmt* s) {
        int64_t id = 0;
        if (sqlite3_step(s) == SQLITE_ROW)
            id = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        return id;
    }
    // The niveau table is left out to match RecordsReference. These statements are finalized on
    // the spot and do not enter requetes.
    int64_t Compter() {
        int64_t n = 0;
        for (const char* t : {"etablissement", "orientation", "nature", "ron", "roe", "lv1", "rel", "spe",
                              "rse", "opt", "rso", "roa"}) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM " + std::string(t)).c_str(), -1, &s, nullptr);
            if (sqlite3_step(s) == SQLITE_ROW)
                n += sqlite3_column_int64(s, 0);
            sqlite3_finalize(s);
        }
        return n;
    }
};

// The same steps, row after row in the same order: find, else create, then the links.
double Pair(const std::vector<LigneImportOrientations>& lignes, uint64_t& records, const std::string& chemin) {
    // Opening the database, creating the schema, inserting the levels and preparing the statements
    // all happen before the clock starts.
    Sqlite q(chemin);
    for (const char* n : kNiveaux) {
        sqlite3_stmt* s = q.Preparer("INSERT INTO niveau(nom) VALUES (?)");
        Sqlite::Lier(s, 1, n);
        Sqlite::Executer(s);
    }
    sqlite3_stmt* niveau = q.Preparer("SELECT id FROM niveau WHERE nom = ?");
    // COLLATE NOCASE has to be written in the query because the code column itself has none; it
    // lets the etab_code index serve the search. If several rows share a code, the first by name
    // is taken.
    sqlite3_stmt* etab =
        q.Preparer("SELECT id FROM etablissement WHERE code = ? COLLATE NOCASE ORDER BY code, nom LIMIT 1");
    // RETURNING hands back the new id in the same step, so a created establishment needs no second
    // search.
    sqlite3_stmt* etabCreer =
        q.Preparer("INSERT INTO etablissement(code, nom, dep, ville) VALUES (?, ?, ?, ?) RETURNING id");
    // When the code already exists, this insert does nothing and gives no id, hence the separate
    // SELECT that follows it. nature, lv1, spe, opt and rso work in the same pairs.
    sqlite3_stmt* ori =
        q.Preparer("INSERT INTO orientation(code, cycle) VALUES (?, ?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* oriId = q.Preparer("SELECT id FROM orientation WHERE code = ?");
    sqlite3_stmt* nat = q.Preparer("INSERT INTO nature(libelle) VALUES (?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* natId = q.Preparer("SELECT id FROM nature WHERE libelle = ?");
    // A repeated level and orientation pair takes the nature of the latest row instead of being
    // ignored. In the generated rows the nature depends on the orientation, so the value written
    // is the same.
    sqlite3_stmt* ron = q.Preparer("INSERT INTO ron(niveau, orientation, nature) VALUES (?, ?, ?) "
                                   "ON CONFLICT(niveau, orientation) DO UPDATE SET nature = excluded.nature");
    // Nothing refers to the id of this link, so it is not read back. The same holds for rel, rse
    // and roa, whereas rso needs its id for roa.
    sqlite3_stmt* roe = q.Preparer("INSERT OR IGNORE INTO roe(o, e) VALUES (?, ?)");
    sqlite3_stmt* lv1 = q.Preparer("INSERT INTO lv1(code) VALUES (?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* lv1Id = q.Preparer("SELECT id FROM lv1 WHERE code = ?");
    sqlite3_stmt* rel = q.Preparer("INSERT OR IGNORE INTO rel(e, l) VALUES (?, ?)");
    sqlite3_stmt* spe =
        q.Preparer("INSERT INTO spe(orientation, libelle, code) VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* speId = q.Preparer("SELECT id FROM spe WHERE orientation = ? AND libelle = ?");
    sqlite3_stmt* rse = q.Preparer("INSERT OR IGNORE INTO rse(s, e) VALUES (?, ?)");
    sqlite3_stmt* opt = q.Preparer("INSERT INTO opt(a, b, c) VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* optId = q.Preparer("SELECT id FROM opt WHERE a = ? AND b = ? AND c = ?");
    sqlite3_stmt* rso = q.Preparer("INSERT INTO rso(s, o) VALUES (?, ?) ON CONFLICT DO NOTHING");
    sqlite3_stmt* rsoId = q.Preparer("SELECT id FROM rso WHERE s = ? AND o = ?");
    sqlite3_stmt* roa = q.Preparer("INSERT OR IGNORE INTO roa(r, e) VALUES (?, ?)");
    // the rows in the staging index's order: level, then establishment code
    std::vector<const LigneImportOrientations*> ordre;
    // Only pointers are sorted; they stay valid because lignes is not changed during the call.
    for (const LigneImportOrientations& l : lignes)
        ordre.push_back(&l);
    const double ms = bench::Mesurer([&] {
        // The sort is timed because the other side's measure includes staging its rows. Levels
        // compare as text, so the order is 1ERE, 2NDE, 3EME, TERMINALE. Being stable, the sort
        // keeps rows of equal level and code in generation order.
        std::stable_sort(
            ordre.begin(), ordre.end(), [](const LigneImportOrientations* a, const LigneImportOrientations* b) {
                const std::string na = a->CleNiveau.Texte(), nb = b->CleNiveau.Texte();
                return na != nb ? na < nb : a->CodeEtablissement.Texte() < b->CodeEtablissement.Texte();
            });
        // Without an explicit transaction each insert would commit by itself, and on disk each
        // commit would wait for its own sync.
        sqlite3_exec(q.db, "BEGIN", nullptr, nullptr, nullptr);
        for (const LigneImportOrientations* p : ordre) {
            const LigneImportOrientations& l = *p;
            Sqlite::Lier(niveau, 1, l.CleNiveau.Texte());
            const int64_t n = Sqlite::Executer(niveau);
            Sqlite::Lier(etab, 1, l.CodeEtablissement.Texte());
            int64_t e = Sqlite::Executer(etab);
            // At full size this branch runs 400 times in 10,000 rows; the other rows find their
            // establishment. The id must be known here, since the roe, rel, rse and roa links
            // below use it.
            if (e == 0) {
                Sqlite::Lier(etabCreer, 1, l.CodeEtablissement.Texte());
                Sqlite::Lier(etabCreer, 2, l.NomEtablissement.Texte());
                Sqlite::Lier(etabCreer, 3, l.Departement.Texte());
                Sqlite::Lier(etabCreer, 4, l.VilleEtablissement.Texte());
                e = Sqlite::Executer(etabCreer);
            }
            Sqlite::Lier(ori, 1, l.CodeOrientation.Texte());
            sqlite3_bind_int(ori, 2, l.Cycle);
            Sqlite::Executer(ori);
            Sqlite::Lier(oriId, 1, l.CodeOrientation.Texte());
            const int64_t o = Sqlite::Executer(oriId);
            Sqlite::Lier(nat, 1, l.Nature.Texte());
            Sqlite::Executer(nat);
            Sqlite::Lier(natId, 1, l.Nature.Texte());
            const int64_t na = Sqlite::Executer(natId);
            sqlite3_bind_int64(ron, 1, n), sqlite3_bind_int64(ron, 2, o), sqlite3_bind_int64(ron, 3, na);
            Sqlite::Executer(ron);
            sqlite3_bind_int64(roe, 1, o), sqlite3_bind_int64(roe, 2, e);
            Sqlite::Executer(roe);
            for (const auto& c : l.Langues) {
                // Languages are read up to the first empty slot, so one placed after a gap would
                // not be linked.
                if (c.Longueur == 0)
                    break;
                Sqlite::Lier(lv1, 1, c.Texte());
                Sqlite::Executer(lv1);
                Sqlite::Lier(lv1Id, 1, c.Texte());
                const int64_t lv = Sqlite::Executer(lv1Id);
                sqlite3_bind_int64(rel, 1, e), sqlite3_bind_int64(rel, 2, lv);
                Sqlite::Executer(rel);
            }
            // The orientation is part of the key, so equal labels under two orientations make two
            // specialities. The code is only stored by the insert that creates the row.
            sqlite3_bind_int64(spe, 1, o), Sqlite::Lier(spe, 2, l.Specialite.Texte()),
                Sqlite::Lier(spe, 3, l.CodeSpecialite.Texte());
            Sqlite::Executer(spe);
            sqlite3_bind_int64(speId, 1, o), Sqlite::Lier(speId, 2, l.Specialite.Texte());
            const int64_t s = Sqlite::Executer(speId);
            sqlite3_bind_int64(rse, 1, s), sqlite3_bind_int64(rse, 2, e);
            Sqlite::Executer(rse);
            // Lier binds a text value even for an empty string, never NULL. That matters here, as
            // SQLite's UNIQUE treats NULLs as different from each other and "= NULL" matches
            // nothing, so a triple holding one would be inserted again and not found.
            Sqlite::Lier(opt, 1, l.Option1.Texte()), Sqlite::Lier(opt, 2, l.Option2.Texte()),
                Sqlite::Lier(opt, 3, l.Option3.Texte());
            Sqlite::Executer(opt);
            Sqlite::Lier(optId, 1, l.Option1.Texte()), Sqlite::Lier(optId, 2, l.Option2.Texte()),
                Sqlite::Lier(optId, 3, l.Option3.Texte());
            const int64_t t = Sqlite::Executer(optId);
            sqlite3_bind_int64(rso, 1, s), sqlite3_bind_int64(rso, 2, t);
            Sqlite::Executer(rso);
            sqlite3_bind_int64(rsoId, 1, s), sqlite3_bind_int64(rsoId, 2, t);
            // The id of the speciality and option pair is read back whether the pair is new or
            // not, because roa ties that pair to the establishment.
            const int64_t r = Sqlite::Executer(rsoId);
            sqlite3_bind_int64(roa, 1, r), sqlite3_bind_int64(roa, 2, e);
            Sqlite::Executer(roa);
        }
        // The commit is inside the measure, so the file case includes the flush to disk.
        sqlite3_exec(q.db, "COMMIT", nullptr, nullptr, nullptr);
    });
    records = uint64_t(q.Compter());
    return ms;
}

// Shared body of both benchmarks. The static initializer sets up the modules once per process,
// while the tables are built again by each call to Nous.
void Integrer(benchmark::State& state, bool disque) {
    static bool pret = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile()});
        // The hook must call the procedure it receives, otherwise the work handed to it would not
        // be done; here it runs at once, on the calling thread.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
    // Both sides read this one vector, built before any timing.
    const std::vector<LigneImportOrientations> lignes = Lignes(bench::Taille(kLignes, 100), bench::Taille(kEtablissements, 10));
    double nous = 0, pair = 0;
    uint64_t recordsNous = 0, recordsPair = 0;
    for (auto _ : state) {
        nous = Nous(lignes, recordsNous, disque);
        pair = Pair(lignes, recordsPair, disque ? DossierBanc() + "/pair.sqlite" : ":memory:");
        // SetIterationTime expects seconds: 250 ms is passed as 0.25. Only our own time becomes
        // the benchmark's result; SQLite's appears as a counter.
        state.SetIterationTime(nous / 1000);
    }
    if (nous < 0) state.SkipWithError("the empty base could not be written and opened");
    // The ratio means something only if both sides did the same work, so differing totals mark the
    // run as failed.
    if (recordsNous != recordsPair) state.SkipWithError("the two integrations do not make the same records");
    state.counters["lignes"] = double(lignes.size());
    state.counters["records"] = double(recordsNous);
    state.counters["nous_ms"] = nous;
    state.counters["sqlite_ms"] = pair;
    // 300 ms against 100 ms gives 3, and a value under 1 means faster than SQLite. The test avoids
    // a division by zero.
    state.counters["x_sqlite"] = pair > 0 ? nous / pair : 0;
    LibererTables();
}

// A base in memory beside SQLite in memory.
void BM_IntegrerLignesOrientation(benchmark::State& state) { Integrer(state, false); }
// UseManualTime makes the library report the value given to SetIterationTime; the loop's own clock
// would also count table setup and the whole SQLite pass.
BENCHMARK(BM_IntegrerLignesOrientation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A base of table files beside SQLite in a file (WAL, a flush at the commit).
void BM_IntegrerLignesOrientationDisque(benchmark::State& state) { Integrer(state, true); }
// One iteration is one full integration on each side, starting from an emptied base folder and a
// new SQLite file.
BENCHMARK(BM_IntegrerLignesOrientationDisque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
