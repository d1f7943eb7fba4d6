// The publication options' declaration pass on a copy of the demonstration base given 30 teacher
// authorisation profiles: the first pass (the tree emptied first, every node created, each
// creation journalled to the base's files) and the pass repeated (nothing to create or change).
// Beside them, in the same run: SQLite writing the same nodes (ident, parent, name, index, kind,
// value and flags, unique on parent, name and index) into a file in one transaction. Targets:
// 300 ms the first pass, 50 ms the repeated one. Measured once.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/ModulesTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

using namespace tvl;

namespace {

constexpr uint32_t kProfilsOP = 30;

struct BaseOP {
    bool pret = false;
    QTemporaryDir dossier;
};

BaseOP& PreparerOP() {
    static BaseOP b;
    static bool fait = [] {
        static QTemporaryDir reglages;
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        tvl::bench::ApplicationBanc("bench_options_publication");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
#ifdef TVL_BASE_DEMO
        if (bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, b.dossier)) {
            uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
            for (uint32_t i = 1; AutorisationsProfCompter() < kProfilsOP; ++i)
                CreerAutorisationProfesseur("Profil du banc " + std::to_string(i), horsLigne, enseignant, web);
            b.pret = AutorisationsProfCompter() >= kProfilsOP;
        }
#endif
        return true;
    }();
    (void)fait;
    return b;
}

struct NoeudOP {
    uint32_t Ident, Pere, Indice;
    std::string Nom, Valeur, ValeurDefaut;
    int Genre, Rang, Publie;
};

std::vector<NoeudOP> NoeudsOP() {
    std::vector<NoeudOP> v;
    OptionsPublicationParcourir([&] {
        const OptionPublication& r = OptionPublicationCourante();
        v.push_back({r.Ident, r.Pere, r.Indice, r.Nom.Texte(), r.Valeur.Texte(), r.ValeurDefaut.Texte(), r.Genre, r.Rang, r.Publie});
        return false;
    });
    return v;
}

// The same nodes into a new SQLite file, in one transaction; false on any refusal.
bool EcrireSqliteOP(const std::string& chemin, const std::vector<NoeudOP>& noeuds) {
    std::remove(chemin.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(chemin.c_str(), &db) != SQLITE_OK) return false;
    bool ok = sqlite3_exec(db,
                           "CREATE TABLE option (ident INTEGER PRIMARY KEY, pere INTEGER, nom TEXT COLLATE NOCASE, indice INTEGER,"
                           " genre INTEGER, valeur TEXT, valeur_defaut TEXT, valeur_modifiee INTEGER, rang INTEGER, rang_defaut INTEGER,"
                           " rang_modifie INTEGER, publie INTEGER, publie_defaut INTEGER, publie_modifie INTEGER,"
                           " UNIQUE (pere, nom, indice)); CREATE INDEX option_rang ON option (pere, nom, rang, indice);"
                           " CREATE INDEX option_pere ON option (pere); BEGIN",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO option VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, ?, ?, 0)", -1, &s, nullptr) == SQLITE_OK;
    for (const NoeudOP& n : noeuds) {
        if (!ok) break;
        sqlite3_bind_int64(s, 1, n.Ident);
        sqlite3_bind_int64(s, 2, n.Pere);
        sqlite3_bind_text(s, 3, n.Nom.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 4, n.Indice);
        sqlite3_bind_int(s, 5, n.Genre);
        sqlite3_bind_text(s, 6, n.Valeur.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 7, n.ValeurDefaut.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 8, n.Rang);
        sqlite3_bind_int(s, 9, n.Rang);
        sqlite3_bind_int(s, 10, n.Publie);
        sqlite3_bind_int(s, 11, n.Publie);
        ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

void BM_PasseOptionsPublication(benchmark::State& etat) {
    BaseOP& b = PreparerOP();
    if (!b.pret) {
        etat.SkipWithError("demonstration base missing or without its profiles");
        return;
    }
    double premiere = 0, repetee = 0, sqlite = 0;
    size_t noeuds = 0;
    int64_t tours = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        // an empty tree, as a new base or a base older than the table has it; emptied through the
        // table's own deletion, so that the base's files lose the nodes too
        {
            TCrochetTable crochet;
            OptionsPublicationParcourir([] {
                OptionsPublicationSupprimer();
                return false;
            });
        }
        etat.ResumeTiming();
        premiere += bench::Mesurer([] { OptionsPublicationDeclarerDefauts(); });
        repetee += bench::Mesurer([] { OptionsPublicationDeclarerDefauts(); });
        etat.PauseTiming();
        const std::vector<NoeudOP> v = NoeudsOP();
        noeuds = v.size();
        bool ok = true;
        sqlite += bench::Mesurer([&] { ok = EcrireSqliteOP(b.dossier.filePath("options.sqlite").toStdString(), v); });
        if (!ok) etat.SkipWithError("SQLite refused the nodes");
        etat.ResumeTiming();
        ++tours;
    }
    if (tours == 0) return;
    etat.counters["ms_premiere"] = premiere / double(tours);
    etat.counters["ms_repetee"] = repetee / double(tours);
    etat.counters["ms_sqlite"] = sqlite / double(tours);
    etat.counters["x_sqlite"] = sqlite > 0 ? premiere / sqlite : 0;
    etat.counters["noeuds"] = double(noeuds);
    etat.counters["profils"] = double(AutorisationsProfCompter());
}
BENCHMARK(BM_PasseOptionsPublication)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
