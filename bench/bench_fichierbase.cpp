// Writing and loading a whole base as a single file, beside the physical limit (the same bytes
// written with write + fsync + rename, read with read) and beside an SQLite file holding the same
// rows (one table per record table, the record as a blob keyed by its Ident, one transaction).
// The base: 200,000 records of 12 bytes in one table, and about 2,000 pupils' worth of records in
// six other tables (letters, notebook entries, work to do, places, situations, departments).
// Each measure runs the three in the same process; the summary prints the peers' times divided by
// ours (x_brut 2 means our code takes twice the time of plain file I/O).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "Mesure.h"
#include "Application.h"
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Essai.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichierBase.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetQa.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

struct Contenu {
    const char* Tag;
    uint32_t Nombre;
};
constexpr Contenu kContenu[] = {
    {".COU", 200000}, {".RCP", 200000}, {".ENV", 6000}, {".CDC", 10000}, {".TAF", 10000}, {".LIE", 2000}, {".SIT", 2000}, {".DEP", 100},
};

// The modules up to the base files, once, on an offscreen platform.
void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_fichierbase");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls()});
        // The wait windows are not what is measured.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // Only single files here: the shared files' machinery is off, as the program opens them.
        ReseauInactif = true;
        return true;
    }();
    (void)pret;
}

// The tables with a unique index ending on a short text: the text at its offset is written as the
// record's number, so that no two records collide whatever their count (the filler bytes repeat
// every 256). The work to do is unique on its entry, due date and text.
struct CleUnique {
    const char* Tag;
    uint32_t Decalage;
    int Chiffres;
};
constexpr CleUnique kClesUniques[] = {{".LIE", 12, 8}, {".SIT", 4, 4}, {".DEP", 4, 2}, {".TAF", 16, 8}};

void RemplirTable(const char* tag, uint32_t nombre) {
    TUniteTable& u = *UniteParTag(tag);
    const uint32_t taille = u.Description().TailleDisque;
    const CleUnique* cle = nullptr;
    for (const CleUnique& c : kClesUniques)
        if (std::string_view(c.Tag) == tag) cle = &c;
    std::vector<uint8_t> octets(size_t(nombre) * taille);
    for (uint32_t i = 0; i < nombre; ++i) {
        uint8_t* r = octets.data() + size_t(i) * taille;
        EcrireU32(i + 1, r);
        for (uint32_t k = 4; k < taille; ++k) r[k] = uint8_t(i * 31 + k);
        // a course's teacher link names its own course (read before it), and no teacher
        if (std::string_view(tag) == ".RCP") {
            EcrireU32(i + 1, r + 4);
            EcrireU32(0, r + 8);
        }
        if (cle) {
            char texte[16];
            std::snprintf(texte, sizeof texte, "%0*u", cle->Chiffres, i);
            r[cle->Decalage] = uint8_t(cle->Chiffres);
            std::memcpy(r + cle->Decalage + 1, texte, size_t(cle->Chiffres));
        }
    }
    FluxBaseMemoire flux(std::move(octets));
    try {
        u.Charger(flux, nombre);
    } catch (const EChargementBase& e) {
        // a filler the tables refuse ends the benchmark with the load's own message
        std::fprintf(stderr, "Mise en place refus\xE9" "e : %s\n", e.what());
        std::exit(2);
    }
    u.Compteur() = nombre;
}

void RemplirBase() {
    LibererTables();
    DefinirTables();
    ParametresBaseCourante().Grille.Valeurs[3] = 20;
    ParametresBaseCourante().LibellesDebut.assign(21, LibellePlace{});
    ParametresBaseCourante().LibellesFin.assign(21, LibellePlace{});
    for (const Contenu& c : kContenu) RemplirTable(c.Tag, bench::Taille(c.Nombre));
}

struct Mesures {
    double tvl = 0, brut = 0, sqlite = 0;
    int n = 0;
};
Mesures Ecriture, Lecture;
int64_t Octets = 0;

std::string Dossier() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

// ---- SQLite: the same rows, one table per record table
void EcrireSqlite(const std::string& chemin) {
    std::filesystem::remove(chemin);
    sqlite3* db = nullptr;
    sqlite3_open(chemin.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Contenu& c : kContenu) {
        const std::string nom = std::string("t") + (c.Tag + 1);
        sqlite3_exec(db, ("CREATE TABLE " + nom + "(ident INTEGER PRIMARY KEY, r BLOB)").c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("INSERT INTO " + nom + " VALUES(?,?)").c_str(), -1, &s, nullptr);
        TUniteTable& u = *UniteParTag(c.Tag);
        const uint32_t taille = u.Description().TailleDisque;
        FluxBaseMemoire flux;
        u.Enregistrer(flux, nullptr);
        const auto& o = flux.Octets();
        for (size_t p = 0; p < o.size(); p += taille) {
            sqlite3_reset(s);
            sqlite3_bind_int64(s, 1, LireU32(o.data() + p));
            sqlite3_bind_blob(s, 2, o.data() + p + 4, int(taille - 4), SQLITE_STATIC);
            sqlite3_step(s);
        }
        sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
int64_t LireSqlite(const std::string& chemin) {
    sqlite3* db = nullptr;
    sqlite3_open(chemin.c_str(), &db);
    int64_t total = 0;
    std::vector<uint8_t> lignes;
    for (const Contenu& c : kContenu) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT ident, r FROM t") + (c.Tag + 1)).c_str(), -1, &s, nullptr);
        lignes.clear();
        while (sqlite3_step(s) == SQLITE_ROW) {
            uint8_t ident[4];
            EcrireU32(uint32_t(sqlite3_column_int64(s, 0)), ident);
            const auto* b = static_cast<const uint8_t*>(sqlite3_column_blob(s, 1));
            lignes.insert(lignes.end(), ident, ident + 4);
            lignes.insert(lignes.end(), b, b + sqlite3_column_bytes(s, 1));
        }
        total += int64_t(lignes.size());
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return total;
}

void BM_EcritureFichierUnique(benchmark::State& etat) {
    Preparer();
    RemplirBase();
    const std::string base = Dossier() + "/Ecole.TVL", brut = Dossier() + "/Brut.bin", sql = Dossier() + "/Ecole.sqlite";
    FluxBaseMemoire image;
    EcrireTablesBase(image);
    Octets = int64_t(image.Octets().size());
    for (auto _ : etat) {
        Ecriture.tvl += Mesurer([&] { EnregistrerFichierBase(base, true); });
        Ecriture.brut += Mesurer([&] { bench::EcrireBrut(brut, image.Octets()); });
        Ecriture.sqlite += Mesurer([&] { EcrireSqlite(sql); });
        ++Ecriture.n;
    }
    etat.counters["Mo"] = double(Octets) / 1e6;
    etat.counters["x_brut"] = Ecriture.brut / Ecriture.tvl;
    etat.counters["x_sqlite"] = Ecriture.sqlite / Ecriture.tvl;
}

void BM_LectureFichierUnique(benchmark::State& etat) {
    Preparer();
    const std::string base = Dossier() + "/Ecole.TVL", brut = Dossier() + "/Brut.bin", sql = Dossier() + "/Ecole.sqlite";
    int64_t lus = 0;
    for (auto _ : etat) {
        Lecture.tvl += Mesurer([&] {
            InitialiserEnteteBase();
            if (!LireFichierBase(base)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        Lecture.brut += Mesurer([&] { lus += int64_t(bench::LireBrut(brut).size()); });
        Lecture.sqlite += Mesurer([&] { lus += LireSqlite(sql); });
        ++Lecture.n;
    }
    benchmark::DoNotOptimize(lus);
    etat.counters["x_brut"] = Lecture.brut / Lecture.tvl;
    etat.counters["x_sqlite"] = Lecture.sqlite / Lecture.tvl;
}

// Loading time per record for one table of n records: flat when the load is linear.
std::vector<std::pair<int64_t, double>> Linearite;

void BM_Linearite(benchmark::State& etat) {
    Preparer();
    const uint32_t n = bench::Taille(uint32_t(etat.range(0)));
    LibererTables();
    DefinirTables();
    RemplirTable(".COU", n);
    const std::string base = Dossier() + "/Lineaire.TVL";
    EnregistrerFichierBase(base, true);
    double total = 0;
    int fois = 0;
    for (auto _ : etat) {
        total += Mesurer([&] {
            InitialiserEnteteBase();
            if (!LireFichierBase(base)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        ++fois;
    }
    Linearite.emplace_back(n, total * 1e6 / fois / n);
    etat.counters["ns_par_enregistrement"] = total * 1e6 / fois / n;
}

void Resume(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\nBase de %.1f Mo (%u enregistrements)\n", double(Octets) / 1e6, [] {
        uint32_t n = 0;
        for (const Contenu& c : kContenu) n += bench::Taille(c.Nombre);
        return n;
    }());
    std::printf("| mesure | notre code (ms) | fichier brut (ms) | SQLite (ms) | brut / nous | SQLite / nous |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (auto [nom, m] : {std::pair<const char*, Mesures*>{"écriture", &Ecriture}, {"chargement", &Lecture}})
        if (m->n)
            std::printf("| %s | %.1f | %.1f | %.1f | %.2f | %.2f |\n", nom, m->tvl / m->n, m->brut / m->n, m->sqlite / m->n,
                        m->brut / m->tvl, m->sqlite / m->tvl);
    std::printf("\n| enregistrements d'une table | chargement (ns par enregistrement) |\n|---:|---:|\n");
    for (auto [n, ns] : Linearite) std::printf("| %lld | %.0f |\n", static_cast<long long>(n), ns);
}

} // namespace

BENCHMARK(BM_EcritureFichierUnique)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LectureFichierUnique)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Linearite)->Arg(100000)->Arg(400000)->Arg(1600000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Resume)->Iterations(1);
