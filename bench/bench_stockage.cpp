// The record store beside SQLite in memory (same indexes, prepared statements, one transaction per
// workload) and beside one std::set per index over a vector of records, at 10^4, 10^5 and 10^6
// records of 48 bytes with three indexes: a unique ident, a name compared without case, a date.
// Each case runs the three in the same process; the counters give nanoseconds per operation and
// the peers' times divided by the store's (x_sqlite 5 means the store is five times faster). A
// summary table is printed last. The machine is shared: every case runs several times and keeps
// each peer's best time.
#include "Mesure.h"
#include "Essai.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"

using namespace tvl;

namespace {

// The members fill 48 bytes: 16 for the four integers, 8 for the date, 21 for the name and 3 of
// explicit padding. The assertion below guards that size, which is also the record size given to
// the store.
struct Rec48 {
    uint32_t CleFichier;
    uint32_t Ident;
    int32_t Valeur;
    uint32_t Reserve;
    double Date;
    // A short string: the first byte holds the length and up to 20 characters follow.
    uint8_t Nom[21];
    uint8_t Fin[3];
};
static_assert(sizeof(Rec48) == 48);

template <typename F>
double Mesurer(F&& f) { return tvl::bench::Mesurer<std::nano>(f); }

// Records whose three keys all rise with the number.
Rec48 Fabriquer(uint32_t i) {
    // Zeroes the whole record, so CleFichier, Reserve and the unused end of the name have the same
    // value in each record.
    Rec48 r{};
    // Idents are all even, which leaves the odd values free as keys that Recherches is sure to
    // miss.
    r.Ident = i * 2;
    r.Valeur = int32_t(i % 1000);
    r.Date = 40000.0 + i * 0.001;
    char nom[16];
    uint32_t x = i;
    // Writes the number in base 26 from the last letter, padded with A to seven letters, so that
    // alphabetical order is numeric order: 27 gives AAAAABB. Seven letters hold more values than a
    // uint32_t, so no two numbers share a name.
    for (int k = 6; k >= 0; --k, x /= 26)
        nom[k] = char('A' + x % 26);
    r.Nom[0] = 7;
    std::memcpy(r.Nom + 1, nom, 7);
    return r;
}

// ---- the record store
struct Magasin {
    TTableStockage* t = nullptr;
    Magasin() {
        StockageCreerTable(t, 0, sizeof(Rec48), 3);
        // The key parts are described by the address of their field inside this buffer, the
        // table's current record, and not inside some other Rec48.
        Rec48& b = EnregistrementCourant<Rec48>(t);
        StockageDefinirIndex(t, 1, 1, true);
        StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal);
        StockageDefinirIndex(t, 2, 1, false);
        StockageDefinirPartieCle(t, 2, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
        StockageDefinirIndex(t, 3, 1, false);
        StockageDefinirPartieCle(t, 3, 1, &b.Date, 8, ComparerReels);
    }
    ~Magasin() { StockageLibererTable(t); }
    // The one buffer through which records enter and leave the store: callers fill it before an
    // add, a change or a search, and read it after a move.
    Rec48& Tampon() { return EnregistrementCourant<Rec48>(t); }
    void Charger(const std::vector<Rec48>& recs) {
        for (const Rec48& r : recs) {
            Tampon() = r;
            StockageAjouterRecord(t);
        }
        // Kept inside Charger so that the measured load includes any index work the adds have put
        // off; otherwise the first later read would pay for it.
        for (uint32_t i = 1; i <= 3; ++i)
            StockageAllerAuPremier(t, i); // every index complete
    }
};

// ---- SQLite
struct Sqlite {
    sqlite3* db = nullptr;
    // Statements by their SQL text, prepared at first use and kept until the destructor.
    std::map<std::string, sqlite3_stmt*> req;
    Sqlite() {
        sqlite3_open(":memory:", &db);
        // The id is given explicitly and equals the record number in the store and in the sets, so
        // one number designates the same record in all three peers.
        Executer("CREATE TABLE t(id INTEGER PRIMARY KEY, cle INTEGER, ident INTEGER, valeur INTEGER, date "
                 "REAL, nom TEXT)");
        Executer("CREATE UNIQUE INDEX i1 ON t(ident)");
        // The index serves the walk by name only because that query orders with the same
        // collation; the column itself compares with case.
        Executer("CREATE INDEX i2 ON t(nom COLLATE NOCASE)");
        Executer("CREATE INDEX i3 ON t(date)");
    }
    ~Sqlite() {
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        for (auto& [_, s] : req)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void Executer(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", err);
            sqlite3_free(err);
        }
    }
    sqlite3_stmt* R(const char* sql) {
        // A text not seen before creates a null entry, filled by reference just below. The reset
        // serves the later uses: a statement already stepped cannot be bound again before it. Old
        // bindings survive the reset, so callers bind every parameter each time.
        auto& s = req[sql];
        if (!s)
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        sqlite3_reset(s);
        return s;
    }
    void Inserer(uint32_t id, const Rec48& r) {
        auto* s = R("INSERT INTO t(id, cle, ident, valeur, date, nom) VALUES(?,?,?,?,?,?)");
        sqlite3_bind_int64(s, 1, id);
        sqlite3_bind_int64(s, 2, r.CleFichier);
        sqlite3_bind_int64(s, 3, r.Ident);
        sqlite3_bind_int(s, 4, r.Valeur);
        sqlite3_bind_double(s, 5, r.Date);
        // The text begins after the length byte, which is passed as its size. SQLITE_STATIC makes
        // no copy, so r must stay alive until the step has run.
        sqlite3_bind_text(s, 6, reinterpret_cast<const char*>(r.Nom + 1), r.Nom[0], SQLITE_STATIC);
        sqlite3_step(s);
    }
    void Charger(const std::vector<Rec48>& recs) {
        Executer("BEGIN");
        uint32_t id = 0;
        for (const Rec48& r : recs)
            Inserer(++id, r);
        Executer("COMMIT");
    }
    // Reads every column of the current row, as the store copies the whole record.
    static int64_t Lire(sqlite3_stmt* s) {
        // The query must select id, cle, ident, valeur, date and nom in this order, since columns
        // are read by position.
        int64_t x = sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 1) + sqlite3_column_int64(s, 2) +
                    sqlite3_column_int(s, 3) + int64_t(sqlite3_column_double(s, 4));
        return x + sqlite3_column_bytes(s, 5) + (sqlite3_column_text(s, 5) ? 1 : 0);
    }
};

// ---- one std::set per index over a vector of records
struct Ensembles {
    // Record number n is at index n - 1. A deletion leaves the record in place, so its keys can
    // still be read to erase it from the sets or to put it back.
    std::vector<Rec48> recs;
    std::vector<uint8_t> vivant;
    // Orders numbers by the name they lead to, so a record must be in the vector before its number
    // enters the set. Equal names are separated by number; without that, the set would take the
    // second for a duplicate and drop it. The pointer aims at the recs of one Ensembles, so a
    // copied object would still read the vector of the first.
    struct ParNom {
        const std::vector<Rec48>* recs;
        bool operator()(uint32_t a, uint32_t b) const {
            const int32_t c = ComparerChaineCourte((*recs)[a - 1].Nom, (*recs)[b - 1].Nom, 21);
            return c < 0 || (c == 0 && a < b);
        }
    };
    std::set<std::pair<uint32_t, uint32_t>> parIdent;
    std::set<uint32_t, ParNom> parNom{ParNom{&recs}};
    std::set<std::pair<double, uint32_t>> parDate;
    void Inserer(const Rec48& r) {
        // Numbers start at 1, so {ident, 0} sorts before any pair with that ident and lower_bound
        // lands on the pair if there is one.
        const auto it = parIdent.lower_bound({r.Ident, 0});
        if (it != parIdent.end() && it->first == r.Ident)
            return; // unique ident
        recs.push_back(r);
        vivant.push_back(1);
        // Taken after push_back, which makes the first record number 1.
        const uint32_t n = uint32_t(recs.size());
        parIdent.insert({r.Ident, n});
        parNom.insert(n);
        parDate.insert({r.Date, n});
    }
    void Charger(const std::vector<Rec48>& v) {
        recs.reserve(v.size());
        for (const Rec48& r : v)
            Inserer(r);
    }
};

// The largest size repeats less to keep the run short; two passes still leave a choice of the
// better one.
int Repetitions(uint32_t n) {
    return n >= 1000000 ? 2 : 5;
}

// Each peer's best time over the repetitions.
struct Meilleurs {
    double a = 1e300, b = 1e300, c = 1e300;
    // Each minimum is kept on its own, so the three may come from different repetitions: (5, 9, 4)
    // then (6, 7, 8) leaves (5, 7, 4).
    void Garder(double x, double y, double z) {
        a = std::min(a, x);
        b = std::min(b, y);
        c = std::min(c, z);
    }
};

// Times are totals in nanoseconds for ops operations; the division is made when they are shown.
struct Resultat {
    double tvl, sqlite, ensembles;
    std::size_t ops;
};
std::map<std::string, std::map<uint32_t, Resultat>> gResultats;
// The map sorts workloads by name, so this list keeps the order in which they were first reported,
// for the summary table.
std::vector<std::string> gOrdre;

void Rapporter(benchmark::State& etat, const char* charge, uint32_t n, double a, double b, double c,
               std::size_t ops) {
    // The store's time alone becomes the benchmark's time, converted from nanoseconds to seconds;
    // the peers appear only in the counters. For a = 2,000,000, b = 10,000,000 and 10,000
    // operations, the store shows 200 ns, SQLite 1,000 ns and x_sqlite 5.
    etat.SetIterationTime(a / 1e9);
    etat.counters["ns_tvl"] = a / double(ops);
    etat.counters["ns_sqlite"] = b / double(ops);
    etat.counters["ns_set"] = c / double(ops);
    etat.counters["x_sqlite"] = b / a;
    etat.counters["x_set"] = c / a;
    // Must come before the assignment below, whose operator[] would add the workload and make it
    // look already known.
    if (!gResultats.count(charge))
        gOrdre.push_back(charge);
    gResultats[charge][n] = Resultat{a, b, c, ops};
}

std::vector<Rec48> Donnees(uint32_t n) {
    std::vector<Rec48> v(n);
    for (uint32_t i = 0; i < n; ++i)
        v[i] = Fabriquer(i + 1);
    return v;
}

// The state the read and change workloads share at one size, loaded in key order.
struct Etat {
    uint32_t n;
    std::vector<Rec48> donnees;
    std::unique_ptr<Magasin> m;
    std::unique_ptr<Sqlite> s;
    std::unique_ptr<Ensembles> e;
};
// Built by ChargementOrdonne, read and changed by the cases from Recherches to Suppressions, which
// releases it. Those cases dereference it directly, so the ordered load must have run first at the
// same size.
std::unique_ptr<Etat> gEtat;

void ChargementOrdonne(benchmark::State& etat, uint32_t n) {
    for (auto _ : etat) {
        Meilleurs m;
        for (int r = 0; r < Repetitions(n); ++r) {
            // Replacing the state frees the peers of the previous repetition before new ones are
            // created. Those of the last repetition stay for the cases that follow.
            gEtat = std::make_unique<Etat>();
            gEtat->n = n;
            gEtat->donnees = Donnees(n);
            gEtat->m = std::make_unique<Magasin>();
            gEtat->s = std::make_unique<Sqlite>();
            gEtat->e = std::make_unique<Ensembles>();
            // The tables and indexes are created above, outside the measures. The compiler may
            // evaluate the three arguments in any order, which does not matter since the loads
            // share only the data they read.
            m.Garder(Mesurer([&] { gEtat->m->Charger(gEtat->donnees); }),
                     Mesurer([&] { gEtat->s->Charger(gEtat->donnees); }),
                     Mesurer([&] { gEtat->e->Charger(gEtat->donnees); }));
        }
        Rapporter(etat, "bulk insert, key order", n, m.a, m.b, m.c, n);
    }
}

void ChargementDesordre(benchmark::State& etat, uint32_t n) {
    auto donnees = Donnees(n);
    // A fixed seed gives the same order at each run, and all peers and repetitions load this one
    // shuffled vector.
    std::shuffle(donnees.begin(), donnees.end(), std::mt19937(1));
    for (auto _ : etat) {
        Meilleurs best;
        for (int r = 0; r < Repetitions(n); ++r) {
            // Local peers, so that gEtat keeps the records loaded in key order.
            Magasin m;
            Sqlite s;
            Ensembles e;
            best.Garder(Mesurer([&] { m.Charger(donnees); }), Mesurer([&] { s.Charger(donnees); }),
                        Mesurer([&] { e.Charger(donnees); }));
        }
        Rapporter(etat, "random-order insert", n, best.a, best.b, best.c, n);
    }
}

void Recherches(benchmark::State& etat, uint32_t n) {
    Etat& g = *gEtat;
    std::mt19937 rng(2);
    std::vector<uint32_t> cles(n);
    for (uint32_t& k : cles)
        k = (rng() % n + 1) * 2 + (rng() & 1); // odd idents miss
    for (auto _ : etat) {
        Meilleurs best;
        for (int rep = 0; rep < Repetitions(n); ++rep) {
            int64_t sa = 0, sb = 0, sc = 0;
            const double a = Mesurer([&] {
                for (uint32_t k : cles) {
                    // The key goes into its field of the current record, then index 1 is searched.
                    // The record is read only when the status is 1, that is for the even keys.
                    g.m->Tampon().Ident = k;
                    StockageChercherCle(g.m->t, 1);
                    if (StockageStatut == 1)
                        sa += g.m->Tampon().Valeur;
                }
            });
            const double b = Mesurer([&] {
                // One transaction around the loop, so that SQLite does not open and close a read
                // transaction for each search.
                g.s->Executer("BEGIN");
                for (uint32_t k : cles) {
                    auto* st = g.s->R("SELECT id, cle, ident, valeur, date, nom FROM t WHERE ident = ?");
                    sqlite3_bind_int64(st, 1, k);
                    if (sqlite3_step(st) == SQLITE_ROW)
                        sb += Sqlite::Lire(st);
                }
                g.s->Executer("COMMIT");
            });
            const double c = Mesurer([&] {
                for (uint32_t k : cles) {
                    auto it = g.e->parIdent.lower_bound({k, 0});
                    if (it != g.e->parIdent.end() && it->first == k)
                        sc += g.e->recs[it->second - 1].Valeur;
                }
            });
            // Uses the sums so that the compiler cannot remove the reads being measured.
            benchmark::DoNotOptimize(sa + sb + sc);
            best.Garder(a, b, c);
        }
        Rapporter(etat, "search by key, half hits", n, best.a, best.b, best.c, n);
    }
}

void Parcours(benchmark::State& etat, uint32_t n) {
    Etat& g = *gEtat;
    for (auto _ : etat) {
        Meilleurs best;
        for (int rep = 0; rep < Repetitions(n); ++rep) {
            int64_t sa = 0, sb = 0, sc = 0;
            const double a = Mesurer([&] {
                // Index 2 gives the order of names, the same as NOCASE in the query and ParNom in
                // the set. The loop ends when a move returns false, which also covers an empty
                // table.
                for (bool ok = StockageAllerAuPremier(g.m->t, 2); ok; ok = StockageAllerAuSuivant(g.m->t, 2))
                    sa += g.m->Tampon().Valeur;
            });
            const double b = Mesurer([&] {
                g.s->Executer("BEGIN");
                auto* st =
                    g.s->R("SELECT id, cle, ident, valeur, date, nom FROM t ORDER BY nom COLLATE NOCASE");
                while (sqlite3_step(st) == SQLITE_ROW)
                    sb += Sqlite::Lire(st);
                g.s->Executer("COMMIT");
            });
            const double c = Mesurer([&] {
                for (uint32_t k : g.e->parNom)
                    sc += g.e->recs[k - 1].Valeur;
            });
            benchmark::DoNotOptimize(sa + sb + sc);
            best.Garder(a, b, c);
        }
        Rapporter(etat, "full walk of an index", n, best.a, best.b, best.c, n);
    }
}

void PositionVersRecord(benchmark::State& etat, uint32_t n) {
    Etat& g = *gEtat;
    // Fewer operations at a million records because two of the peers count their way to the
    // position: OFFSET skips rows and std::next follows the set one element at a time, about
    // 500,000 steps on average.
    const uint32_t ops = n >= 1000000 ? 200 : 2000;
    std::mt19937 rng(3);
    std::vector<uint32_t> positions(ops);
    for (uint32_t& p : positions)
        p = rng() % n + 1;
    for (auto _ : etat) {
        Meilleurs best;
        for (int rep = 0; rep < Repetitions(n); ++rep) {
            int64_t sa = 0, sb = 0, sc = 0;
            const double a = Mesurer([&] {
                for (uint32_t p : positions)
                    sa += StockageRecordALaPosition(g.m->t, p, 3);
            });
            const double b = Mesurer([&] {
                g.s->Executer("BEGIN");
                for (uint32_t p : positions) {
                    auto* st = g.s->R("SELECT id FROM t ORDER BY date LIMIT 1 OFFSET ?");
                    // Positions start at 1 and OFFSET at 0.
                    sqlite3_bind_int64(st, 1, p - 1);
                    if (sqlite3_step(st) == SQLITE_ROW)
                        sb += sqlite3_column_int64(st, 0);
                }
                g.s->Executer("COMMIT");
            });
            const double c = Mesurer([&] {
                for (uint32_t p : positions)
                    sc += std::next(g.e->parDate.begin(), p - 1)->second;
            });
            // The dates still rise with the record number here, so position p must give record p
            // in all three peers. This holds because the case runs before Modifications, which
            // draws new dates.
            if (sa != sb || sa != sc)
                std::fprintf(stderr, "position: different answers %ld %ld %ld\n", long(sa), long(sb),
                             long(sc));
            best.Garder(a, b, c);
        }
        Rapporter(etat, "position to record", n, best.a, best.b, best.c, ops);
    }
}

void Modifications(benchmark::State& etat, uint32_t n) {
    Etat& g = *gEtat;
    // A tenth of the records but at least 1,000: 10,000 records give 1,000 changes, a million give
    // 100,000.
    const uint32_t ops = std::max<uint32_t>(n / 10, 1000);
    std::mt19937 rng(4);
    std::vector<std::pair<uint32_t, double>> changes(ops);
    for (auto _ : etat) {
        Meilleurs best;
        for (int rep = 0; rep < Repetitions(n); ++rep) {
            // New dates at each repetition: a date set again would change no index.
            for (auto& [num, date] : changes) {
                num = rng() % n + 1;
                // Covers the same span as the loaded dates with steps ten times finer: for n =
                // 10,000, from 40000 to just under 40010. Two records can now have the same date.
                date = 40000.0 + (rng() % (n * 10)) * 0.0001;
            }
            const double a = Mesurer([&] {
                for (auto [num, date] : changes) {
                    // The record is read first because the change writes the whole buffer back;
                    // only the date must differ.
                    StockageAllerAuRecord(g.m->t, num);
                    g.m->Tampon().Date = date;
                    StockageModifierRecord(g.m->t);
                }
            });
            const double b = Mesurer([&] {
                g.s->Executer("BEGIN");
                for (auto [num, date] : changes) {
                    auto* st = g.s->R("UPDATE t SET date = ? WHERE id = ?");
                    sqlite3_bind_double(st, 1, date);
                    sqlite3_bind_int64(st, 2, num);
                    sqlite3_step(st);
                }
                g.s->Executer("COMMIT");
            });
            const double c = Mesurer([&] {
                for (auto [num, date] : changes) {
                    Rec48& r = g.e->recs[num - 1];
                    // The old date is part of the set's key, so the pair is erased before the
                    // record is overwritten. A number drawn twice works too, since the date is
                    // read again from the record each time.
                    g.e->parDate.erase({r.Date, num});
                    r.Date = date;
                    g.e->parDate.insert({date, num});
                }
            });
            best.Garder(a, b, c);
        }
        Rapporter(etat, "key update", n, best.a, best.b, best.c, ops);
    }
}

void Suppressions(benchmark::State& etat, uint32_t n) {
    Etat& g = *gEtat;
    const uint32_t ops = std::max<uint32_t>(n / 10, 1000);
    // Shuffling all the numbers and keeping the first ones gives distinct records, where random
    // draws could repeat. This needs n to be at least ops, hence at least 1,000; below that,
    // resize would append zeros, which are no record numbers.
    std::vector<uint32_t> numeros(n);
    std::iota(numeros.begin(), numeros.end(), 1u);
    std::shuffle(numeros.begin(), numeros.end(), std::mt19937(5));
    numeros.resize(ops);
    // What is deleted goes back between repetitions, under the same numbers: the freed numbers
    // are reused smallest first.
    std::vector<uint32_t> remises(numeros);
    std::sort(remises.begin(), remises.end());
    // Parallel to remises: sauves[k] is the content of record remises[k]. It is copied before any
    // deletion and holds the dates left by Modifications.
    std::vector<Rec48> sauves;
    for (uint32_t num : remises) {
        StockageAllerAuRecord(g.m->t, num);
        sauves.push_back(g.m->Tampon());
    }
    for (auto _ : etat) {
        Meilleurs best;
        for (int rep = 0; rep < Repetitions(n); ++rep) {
            if (rep > 0) {
                for (const Rec48& r : sauves) {
                    // The add takes no number, so the ascending order of remises is what returns
                    // each record to its own: with 3 and 7 freed, the first saved record goes back
                    // to 3 and the second to 7.
                    g.m->Tampon() = r;
                    StockageAjouterRecord(g.m->t);
                }
                // The put-back's waiting numbers are placed now, as a load places them, and not
                // by the first delete measured.
                for (uint32_t i = 1; i <= 3; ++i)
                    StockageAllerAuPremier(g.m->t, i);
                g.s->Executer("BEGIN");
                for (std::size_t k = 0; k < remises.size(); ++k)
                    g.s->Inserer(remises[k], sauves[k]);
                g.s->Executer("COMMIT");
                // The vector still holds the deleted records, so only the numbers and keys are put
                // back in the sets.
                for (uint32_t num : remises) {
                    const Rec48& r = g.e->recs[num - 1];
                    g.e->parIdent.insert({r.Ident, num});
                    g.e->parNom.insert(num);
                    g.e->parDate.insert({r.Date, num});
                    g.e->vivant[num - 1] = 1;
                }
                if (StockageNombreRecords(g.m->t) != n)
                    std::fprintf(stderr, "delete: records not put back\n");
            }
            const double a = Mesurer([&] {
                for (uint32_t num : numeros) {
                    StockageAllerAuRecord(g.m->t, num);
                    StockageSupprimerRecord(g.m->t);
                }
            });
            const double b = Mesurer([&] {
                g.s->Executer("BEGIN");
                for (uint32_t num : numeros) {
                    auto* st = g.s->R("DELETE FROM t WHERE id = ?");
                    sqlite3_bind_int64(st, 1, num);
                    sqlite3_step(st);
                }
                g.s->Executer("COMMIT");
            });
            const double c = Mesurer([&] {
                for (uint32_t num : numeros) {
                    Rec48& r = g.e->recs[num - 1];
                    g.e->parIdent.erase({r.Ident, num});
                    // The comparator reads the name through the number, which works because the
                    // record remains in the vector.
                    g.e->parNom.erase(num);
                    g.e->parDate.erase({r.Date, num});
                    g.e->vivant[num - 1] = 0;
                }
            });
            best.Garder(a, b, c);
        }
        Rapporter(etat, "delete", n, best.a, best.b, best.c, ops);
    }
    // Frees the three loaded peers at this size, so that they do not occupy memory during the
    // cases that come after.
    gEtat.reset();
}

void Resume(benchmark::State& etat) {
    // The library expects each benchmark to run its loop, even with nothing to measure; the table
    // is printed after it.
    for (auto _ : etat) {
    }
    std::printf("\n| workload | records | store ns/op | SQLite ns/op | std::set ns/op | SQLite / store | "
                "std::set / store |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const std::string& charge : gOrdre)
        for (auto& [n, r] : gResultats[charge])
            std::printf("| %s | %u | %.0f | %.0f | %.0f | %.1f | %.1f |\n", charge.c_str(), n,
                        r.tvl / double(r.ops), r.sqlite / double(r.ops), r.ensembles / double(r.ops),
                        r.sqlite / r.tvl, r.ensembles / r.tvl);
}

// Registration order is running order, and the cases depend on it: the ordered load builds the
// shared state, the positions are checked before the dates change, the deletions release the
// state, and the summary comes after all sizes.
int Enregistrer() {
    // a smoke run measures one small size (the deletions need a thousand records)
    for (uint32_t n : bench::EssaiRapide() ? std::vector<uint32_t>{1000u} : std::vector<uint32_t>{10000u, 100000u, 1000000u}) {
        auto reg = [&](const char* nom, void (*f)(benchmark::State&, uint32_t)) {
            std::string titre(nom);
            titre += '/';
            titre += std::to_string(n);
            // f and n are captured by value because the lambda runs long after this function and
            // its loop variables are gone.
            benchmark::RegisterBenchmark(titre.c_str(), [f, n](benchmark::State& e) { f(e, n); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        reg("ChargementOrdonne", ChargementOrdonne);
        reg("ChargementDesordre", ChargementDesordre);
        reg("Recherches", Recherches);
        reg("Parcours", Parcours);
        reg("PositionVersRecord", PositionVersRecord);
        reg("Modifications", Modifications);
        reg("Suppressions", Suppressions);
    }
    benchmark::RegisterBenchmark("Resume", Resume)->Iterations(1);
    return 0;
}
// Initialising this constant registers the cases during static initialisation, before main starts;
// the value itself carries nothing.
const int kEnregistre = Enregistrer();

} // namespace
