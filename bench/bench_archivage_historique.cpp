// The year of the averages' bench school (1,000 pupils in 40 classes, 12 services a class, 10 tests
// a service a trimester, trimester coefficients 1, 1 and 2) archived into the multi-year history:
// every pupil's year average in each service and his class's average in its reference subject,
// merged row by row into the history table, in one bracket as the new year's cleaning runs it.
// Measured once beside SQLite: a GROUP BY computing the same year averages from the same marks and
// inserting them into a history table in one transaction. The school is made as bench_moyennes.cpp
// makes it, so both benches speak of the same base.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "NotesSqlBanc.h"
#include "Application.h"
#include "EcoleNotesBanc.h"
#include "Essai.h"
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
#include "tables/UniteTable.h"
#include "tables/notes/ArchivageHistorique.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

constexpr int kClassesArch = 40, kServicesArch = 12, kDevoirsArch = 10;
constexpr double kDatesArch[3] = {45950, 46030, 46120};

// One mark as SQLite holds it; the service by its rank in the class (its reference subject).
using NoteArch = tvl::bench::NoteSqlBanc;

struct EcoleArch {
    std::vector<NoteArch> Notes;
    uint32_t Eleves = 0;
    uint32_t PremierEleve = 0, PremierService = 0;
};

void PreparerArchivage() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_archivage_historique");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

EcoleArch RemplirEcoleArch(uint32_t eleves) {
    EcoleArch e;
    LibererTables();
    DefinirTables();
    tvl::bench::EcrireAnneeNotesBanc();
    std::vector<uint32_t> matieres, profs, classes;
    std::vector<std::vector<uint32_t>> services;
    tvl::bench::CreerMatieresProfesseursBanc(kServicesArch, matieres, profs);
    for (int i = 0; i < kClassesArch; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "C%02d", i);
        CreerClasse(nom);
        const uint32_t classe = NumeroCourant(UniteClasses());
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        if (RelationsPeriodeClasseTrouver(classe, 3)) ModifierCoefficientRelationPeriodeClasse(0x200);
        classes.push_back(classe);
        services.push_back(tvl::bench::CreerServicesClasseBanc(classe, matieres, profs));
    }
    std::vector<std::vector<uint32_t>> elevesClasse(kClassesArch);
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        const size_t k = i % kClassesArch;
        if (!CreerEleve(nom, "Prenom", classes[k], 40000)) continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(classes[k], eleve, 45900, 46200);
        elevesClasse[k].push_back(eleve);
        ++e.Eleves;
    }
    for (size_t k = 0; k < classes.size(); ++k)
        for (int s = 0; s < kServicesArch; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsArch; ++d) {
                    const uint32_t service = services[k][size_t(s)];
                    if (!CreerDevoir(service, kNoteUn, false, kDatesArch[p - 1] + d, false, false, "", kNoteVingt, false,
                                     {{service, p, 0}}))
                        continue;
                    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                    for (size_t j = 0; j < elevesClasse[k].size(); ++j) {
                        const int32_t centiemes = int32_t(((j * 37 + size_t(d) * 11 + size_t(s) * 7 + p) % 19 + 1) * 100 + (j % 4) * 25);
                        const TNote note = TNote((centiemes / 100) << 8 | (centiemes % 100));
                        if (!NoteDEleveCreer(note, elevesClasse[k][j], devoir, false)) continue;
                        e.Notes.push_back({elevesClasse[k][j], classes[k], uint32_t(s), p, centiemes});
                    }
                }
    if (!elevesClasse[0].empty()) {
        e.PremierEleve = elevesClasse[0].front();
        e.PremierService = services[0].front();
    }
    return e;
}

struct BaseSqlArch {
    sqlite3* Db = nullptr;
    ~BaseSqlArch() { sqlite3_close(Db); }
};

void ChargerSqlArch(BaseSqlArch& b, const EcoleArch& e) {
    sqlite3_open(":memory:", &b.Db);
    sqlite3_exec(b.Db,
                 "CREATE TABLE notes(eleve INTEGER, classe INTEGER, service INTEGER, periode INTEGER, note INTEGER);"
                 "CREATE TABLE coef(periode INTEGER PRIMARY KEY, c REAL);"
                 "INSERT INTO coef VALUES (1, 1), (2, 1), (3, 2);"
                 "CREATE TABLE historique(annee INTEGER, eleve INTEGER, classe INTEGER, service INTEGER, nombre INTEGER,"
                 " moyenne REAL, moyenne_classe REAL, PRIMARY KEY (annee, eleve, service));",
                 nullptr, nullptr, nullptr);
    tvl::bench::ChargerNotesSqlBanc(b.Db, e.Notes);
}

// The year's rows replaced in one transaction: each pupil's year average in each service (the
// weighted mean of his period averages) and his class's average in that service. Answers the rows
// and, in `controle`, the first pupil's first service average.
double ArchiverSql(BaseSqlArch& b, uint32_t premierEleve, double& controle) {
    sqlite3_exec(b.Db,
                 "BEGIN;"
                 "DELETE FROM historique WHERE annee = 2025;"
                 "WITH p AS (SELECT eleve, classe, service, periode, ROUND(AVG(note)) / 100.0 AS moy FROM notes"
                 " GROUP BY eleve, classe, service, periode),"
                 " s AS (SELECT eleve, classe, service, SUM(moy * c) / SUM(c) AS moy FROM p JOIN coef USING (periode)"
                 " GROUP BY eleve, classe, service),"
                 " cs AS (SELECT classe, service, AVG(moy) AS moy FROM s GROUP BY classe, service)"
                 " INSERT INTO historique SELECT 2025, s.eleve, s.classe, s.service, 1, s.moy, cs.moy FROM s"
                 " JOIN cs USING (classe, service);"
                 "COMMIT;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(b.Db, "SELECT COUNT(*), (SELECT moyenne FROM historique WHERE eleve = ? AND service = 0) FROM historique", -1,
                       &st, nullptr);
    sqlite3_bind_int(st, 1, int(premierEleve));
    double n = 0;
    if (sqlite3_step(st) == SQLITE_ROW) {
        n = sqlite3_column_double(st, 0);
        controle = sqlite3_column_double(st, 1);
    }
    sqlite3_finalize(st);
    return n;
}

// Our archive of the base's own year; answers the group rows and, in `controle`, the first pupil's
// first service average.
double ArchiverNous(const EcoleArch& e, double& controle) {
    {
        TCrochetTable crochet;
        HistoriqueImporterBase(NumeroBaseCourante, NumeroBaseCourante);
    }
    double n = 0;
    controle = 0;
    const auto service = LireEnregistrement<Service>(e.PremierService);
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        const EnregistrementHistorique& h = HistoriqueCourant();
        if (!h.EstGroupe) return false;
        ++n;
        if (service && h.Eleve == e.PremierEleve && h.Matiere == service->Matiere) controle = NoteEnReel(h.MoyenneEleve);
        return false;
    });
    return n;
}

void BM_ArchivageHistorique(benchmark::State& etat) {
    PreparerArchivage();
    EcoleArch e;
    const double miseEnPlace = Mesurer([&] { e = RemplirEcoleArch(bench::Taille(uint32_t(etat.range(0)), 80u)); });
    BaseSqlArch b;
    ChargerSqlArch(b, e);
    for (auto _ : etat) {
        double lignes = 0, nSql = 0, controle = 0, controleSql = 0;
        const double nous = Mesurer([&] { lignes = ArchiverNous(e, controle); });
        const double sql = Mesurer([&] { nSql = ArchiverSql(b, e.PremierEleve, controleSql); });
        // archived again: the year replaced, not doubled
        double encore = 0, controleEncore = 0;
        const double nousEncore = Mesurer([&] { encore = ArchiverNous(e, controleEncore); });
        if (lignes != double(e.Eleves) * kServicesArch || encore != lignes) etat.SkipWithError("des lignes manquent");
        if (nSql != lignes) etat.SkipWithError("des lignes SQL manquent");
        std::printf("\n%u élèves, %d services par classe, %zu notes, mise en place %.0f ms ; une mesure de chaque\n", e.Eleves,
                    kServicesArch, e.Notes.size(), miseEnPlace);
        std::printf("| archivage de l'année | notre code (ms) | SQLite (ms) | nous / SQLite | contrôle (nous, SQLite) |\n"
                    "|---|---:|---:|---:|---|\n");
        std::printf("| %.0f lignes ; %.0f lignes SQL | %.1f | %.1f | %.2f | %.2f, %.2f |\n", lignes, nSql, nous, sql, nous / sql, controle,
                    controleSql);
        std::printf("| la même année archivée de nouveau | %.1f | | | %.2f |\n", nousEncore, controleEncore);
        etat.counters["nous_ms"] = nous;
        etat.counters["sqlite_ms"] = sql;
        etat.counters["cible_3s"] = nous <= 3000 ? 1 : 0;
    }
}

} // namespace

BENCHMARK(BM_ArchivageHistorique)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
