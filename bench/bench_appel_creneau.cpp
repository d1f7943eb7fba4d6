// One slot of the roll call marked for the 30 selected pupils of a class, as the roll call marks
// it: the grid's interval entry over the one place inside one update bracket, then the 30 rows
// rebuilt from the tables. On a copy of the demonstration base whose first class gets the pupils it
// lacks; each pass marks the next worked slot of the weeks from 2 on, so that every mark creates or
// extends the 30 absences. The peer: SQLite in WAL mode writing the same 30 absence records in one
// transaction. The program's modules up to the school-life screens, as the program starts them.
// Printed: the median, p95 and slowest mark, beside the peer's. Target: p95 at 50 ms on one station
// (three stations on one shared base: scripts/mesurer-appel-creneau).
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using HorlogeAC = std::chrono::steady_clock;

constexpr size_t kElevesAC = 30;

// The SQLite peer: the 30 absences of the mark in one WAL transaction.
class PairAC {
public:
    explicit PairAC(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("PRAGMA journal_mode=WAL");
        Executer("PRAGMA synchronous=NORMAL");
        Executer("CREATE TABLE absence (ident INTEGER PRIMARY KEY, eleve INTEGER, motif INTEGER, debut INTEGER, fin INTEGER, "
                 "dj INTEGER, lettre INTEGER, sms INTEGER, regle INTEGER, commentaire TEXT)");
        Executer("CREATE INDEX absence_eleve ON absence (eleve, debut)");
        sqlite3_prepare_v2(db_, "INSERT INTO absence VALUES (NULL, ?, 0, ?, ?, -1, 0, 0, 0, '')", -1, &creer_, nullptr);
    }
    ~PairAC() {
        sqlite3_finalize(creer_);
        sqlite3_close(db_);
    }
    void Marquer(const std::vector<uint32_t>& eleves, int64_t place) {
        Executer("BEGIN");
        for (uint32_t e : eleves) {
            sqlite3_bind_int64(creer_, 1, e);
            sqlite3_bind_int64(creer_, 2, place);
            sqlite3_bind_int64(creer_, 3, place);
            sqlite3_step(creer_);
            sqlite3_reset(creer_);
        }
        Executer("COMMIT");
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* creer_ = nullptr;
};

double QuantileAC(std::vector<double> d, double q) {
    if (d.empty()) return 0;
    std::sort(d.begin(), d.end());
    return d[std::min(d.size() - 1, size_t(q * double(d.size())))];
}

void BM_AppelCreneauClasse(benchmark::State& etat) {
    bench::ClasseDemoBanc* classe = bench::ClasseDemoPourGrille(etat, "bench_appel_creneau", kElevesAC, "APPEL");
    if (!classe) return;
    bench::ClasseDemoBanc& b = *classe;
    QTemporaryDir dossierPair;
    PairAC pair(dossierPair.filePath("pair.sqlite").toStdString());
    EtatSaisieAppel& appel = EtatAppel();
    appel.ModeListe = kListeAppelClasse;
    appel.ClasseOuGroupe = b.classe;
    const int32_t ppj = PlacesParJourGrille(), places = NombreJoursOuvres() * ppj;
    std::vector<double> marques, pairs;
    int64_t absents = 0;
    int32_t semaine = 2, placeSemaine = -1;
    for (auto _ : etat) {
        etat.PauseTiming();
        // the next worked slot
        uint32_t place = 0;
        do {
            if (++placeSemaine >= places) placeSemaine = 0, semaine = semaine % 50 + 2;
            place = ConvertirPlaceSemaineEnPlace(placeSemaine, semaine);
        } while (!EstPlaceOuvree(place));
        // the screen as it stands before the press: that week's grid, the day's rows
        const double jour = ConvertirPlaceEnDate(place);
        if (appel.Jour != jour) {
            appel.Jour = jour;
            appel.Semaine = semaine;
            SemainesGrilleAbsence().Vider();
            SemainesGrilleAbsence().Ajouter(semaine);
            GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
            GrilleAbsenceConstruire(GrilleEcranAbsences());
            LignesAppelRemplir();
        }
        etat.ResumeTiming();
        const auto t0 = HorlogeAC::now();
        {
            TCrochetTable crochet;
            GrilleAbsenceSaisirIntervalle(GrilleEcranAbsences(), placeSemaine, placeSemaine, true, true);
        }
        for (int32_t p = 1; p <= LignesAppelNombre(); ++p)
            if (LignesAppelAllerPosition(p)) LigneAppelReconstruire();
        const auto t1 = HorlogeAC::now();
        pair.Marquer(b.eleves, place);
        const auto t2 = HorlogeAC::now();
        etat.PauseTiming();
        const int32_t creneau = int32_t(place % uint32_t(ppj)) + 1;
        for (int32_t p = 1; p <= LignesAppelNombre(); ++p) absents += CreneauDans(LigneAppelA(p)->CreneauxAbsence, creneau) ? 1 : 0;
        etat.ResumeTiming();
        marques.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        pairs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    LignesAppelLibererTable();
    if (marques.empty()) return;
    // a pupil late or exempted at that slot is left out, as the grid leaves him out
    if (absents < int64_t(marques.size()) * int64_t(kElevesAC - 2)) etat.SkipWithError("a mark did not reach the rows");
    etat.counters["ms_p95"] = QuantileAC(marques, 0.95);
    etat.counters["ms_p95_sqlite"] = QuantileAC(pairs, 0.95);
    etat.counters["absents"] = double(absents) / double(marques.size());
    std::printf("\n%zu marques : médiane %.1f ms, p95 %.1f ms, la plus lente %.1f ms ; SQLite WAL : médiane %.2f ms, p95 %.2f ms\n",
                marques.size(), QuantileAC(marques, 0.5), QuantileAC(marques, 0.95), QuantileAC(marques, 1), QuantileAC(pairs, 0.5),
                QuantileAC(pairs, 0.95));
}
BENCHMARK(BM_AppelCreneauClasse)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
