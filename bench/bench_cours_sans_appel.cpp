// The list of courses without roll call over a school year: a copy of the demonstration base brought
// to 1,200 weekly courses held every week, a third of their lessons called, the list built for the
// first 36 weeks with every class, teacher and open day chosen, as the screen builds it (every
// check of a lesson, the teachers' texts, the six indexes, the day headers). Measured once, beside
// the same answer from SQLite: courses x weeks held minus the weeks called, an anti-join over two
// indexed tables, ordered by day and hour. Target: 1 s for the list.
// Counters: courses, lessons listed, milliseconds of the list and of SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/ListeCours.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

constexpr int32_t kSemainesCSA = 36;

// The courses brought to `total`, spread over the week's places, the classes and the teachers of the
// base; one lesson in three called. The base's courses come first in the list given back.
std::vector<uint32_t> PreparerCoursCSA(uint32_t total) {
    std::vector<uint32_t> classes, professeurs, cours;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        return false;
    });
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        if (const uint32_t p = StockageNumeroRecordCourant(UniteProfesseurs().Table()); p > 1) professeurs.push_back(p);
        return false;
    });
    ParcourirNumeros(UniteCours().Table(), [&] {
        cours.push_back(StockageNumeroRecordCourant(UniteCours().Table()));
        return false;
    });
    if (classes.empty() || professeurs.empty()) return {};
    const uint32_t places = uint32_t(std::max(1, NombreJoursOuvres() * PlacesParJourGrille()));
    for (uint32_t k = uint32_t(cours.size()); k < total; ++k) {
        Cours r{};
        r.Classe = classes[k % classes.size()];
        r.Place = (k * 7) % places;
        r.Duree = 1;
        r.Quinzaine = 2;
        for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
        r.Salle.Affecter("S" + std::to_string(k % 40));
        if (!CoursCreer(r)) return {};
        const uint32_t n = CoursNumeroCourant();
        if (!CreerRelationCoursProfesseur(n, professeurs[k % professeurs.size()])) return {};
        cours.push_back(n);
    }
    for (size_t i = 0; i < cours.size(); ++i) {
        if (!StockageAllerAuRecord(UniteCours().Table(), cours[i])) continue;
        Cours r = CoursCourant();
        for (int32_t w = 1 + int32_t(i % 3); w <= kSemainesCSA; w += 3) r.SemainesAppel.Ajouter(w);
        CoursModifier(r);
    }
    return cours;
}

// The SQLite peer: one row per course (its place), per week held and per week called.
class PairCSA {
public:
    explicit PairCSA(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE cours (id INTEGER PRIMARY KEY, place INTEGER, classe INTEGER, salle TEXT)");
        Executer("CREATE TABLE tenue (cours INTEGER, semaine INTEGER, PRIMARY KEY (cours, semaine)) WITHOUT ROWID");
        Executer("CREATE TABLE appel (cours INTEGER, semaine INTEGER, PRIMARY KEY (cours, semaine)) WITHOUT ROWID");
    }
    ~PairCSA() { sqlite3_close(db_); }
    void Charger(const std::vector<uint32_t>& cours) {
        Executer("BEGIN");
        sqlite3_stmt *c = nullptr, *t = nullptr, *a = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO cours VALUES (?, ?, ?, ?)", -1, &c, nullptr);
        sqlite3_prepare_v2(db_, "INSERT INTO tenue VALUES (?, ?)", -1, &t, nullptr);
        sqlite3_prepare_v2(db_, "INSERT INTO appel VALUES (?, ?)", -1, &a, nullptr);
        for (uint32_t n : cours) {
            const std::optional<Cours> k = LireEnregistrement<Cours>(n);
            if (!k) continue;
            sqlite3_bind_int64(c, 1, n);
            sqlite3_bind_int64(c, 2, k->Place);
            sqlite3_bind_int64(c, 3, k->Classe);
            const std::string salle = k->Salle.Texte();
            sqlite3_bind_text(c, 4, salle.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(c);
            sqlite3_reset(c);
            for (int32_t w = 1; w <= 52; ++w) {
                for (auto [s, tenu] : {std::pair{t, k->Semaines.Contient(w)}, std::pair{a, k->SemainesAppel.Contient(w)}}) {
                    if (!tenu) continue;
                    sqlite3_bind_int64(s, 1, n);
                    sqlite3_bind_int64(s, 2, w);
                    sqlite3_step(s);
                    sqlite3_reset(s);
                }
            }
        }
        for (sqlite3_stmt* s : {c, t, a}) sqlite3_finalize(s);
        Executer("COMMIT");
    }
    // The lessons of the weeks not called, by week and place; their number.
    int64_t Lister(int32_t derniere) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT c.id, t.semaine, c.place, c.salle FROM tenue t JOIN cours c ON c.id = t.cours "
                           "WHERE t.semaine <= ? AND NOT EXISTS (SELECT 1 FROM appel a WHERE a.cours = t.cours AND a.semaine = t.semaine) "
                           "ORDER BY t.semaine, c.place",
                           -1, &q, nullptr);
        sqlite3_bind_int64(q, 1, derniere);
        int64_t n = 0;
        while (sqlite3_step(q) == SQLITE_ROW) ++n;
        sqlite3_finalize(q);
        return n;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_CoursSansAppelAnnee(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_cours_sans_appel", 0, "");
    const uint32_t total = bench::Taille(1200u, 60u);
    const std::vector<uint32_t> cours = base.pret ? PreparerCoursCSA(total) : std::vector<uint32_t>{};
    if (cours.size() < total) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    QTemporaryDir dossierPair;
    PairCSA pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(cours);
    ReinitialiserFiltresListeCours();
    TypeDomaineHebdomadaire semaines{};
    for (int32_t w = 1; w <= kSemainesCSA; ++w) semaines.Ajouter(w);
    const double maintenant = LireCalendrier().DernierJour + 0.5;
    TableauCoursSansAppel table;
    double ms = 0, msPair = 0;
    uint32_t lignes = 0, lecons = 0;
    int64_t leconsPair = 0;
    for (auto _ : etat) {
        ms = bench::Mesurer([&] { ConstruireTableCoursSansAppel(table, semaines, false, maintenant); });
        msPair = bench::Mesurer([&] { leconsPair = pair.Lister(kSemainesCSA); });
    }
    lignes = table.Nombre();
    for (uint32_t r = 1; r <= lignes; ++r) {
        const auto l = table.Lire(r);
        if (l && l->Cours != 0) ++lecons;
    }
    // the peer knows neither holidays nor the year's first day: it lists at least as many
    if (lecons == 0 || int64_t(lecons) > leconsPair) etat.SkipWithError("the list and the peer disagree");
    etat.counters["cours"] = double(cours.size());
    etat.counters["lecons"] = lecons;
    etat.counters["lecons_sqlite"] = double(leconsPair);
    etat.counters["ms_liste"] = ms;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf("\n%zu cours, %d semaines : %u leçons listées (%u lignes) en %.0f ms ; SQLite : %lld leçons en %.1f ms\n", cours.size(),
                int(kSemainesCSA), lecons, lignes, ms, static_cast<long long>(leconsPair), msPair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_CoursSansAppelAnnee)->Unit(benchmark::kMillisecond)->Iterations(1);
