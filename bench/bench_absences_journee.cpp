// A whole-day absence for a class of 30 pupils as the absence grid's day button enters it: the
// grid's interval entry over the day for the 30 shown pupils, then the grid cells rebuilt from their
// absences and the lists' event rows from every record of theirs, on a copy of the demonstration base whose first class gets five more pupils. Each pass
// takes the Tuesday of another week, so that every entry creates its 30 absences and joins none. The peer: SQLite
// in WAL mode writing the same rows in one transaction (30 absences, the update of each one's
// report-card half-days, 30 follow-ups), then reading the week's absences of the class back. The
// program's modules up to the school-life screens, as the program starts them.
// Counters: milliseconds of one entry, of the peer, their ratio, and the pupils absent at the day's
// first place after each entry.
// Target: 300 ms an entry on one station.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

using HorlogeAJ = std::chrono::steady_clock;

constexpr size_t kElevesAJ = 30;

// The day button's interval: the day's places, from the afternoon when the morning is closed.
std::pair<int32_t, int32_t> JourneeAJ(int32_t jour, int32_t semaine) {
    const int32_t ppj = PlacesParJourGrille();
    int32_t debut = jour * ppj;
    if (!EstPlaceOuvree(ConvertirPlaceSemaineEnPlace(debut, semaine))) debut += PremierePlaceApresMidiGrille();
    return {debut, jour * ppj + ppj - 1};
}

// The SQLite peer: one file in WAL mode, as a shared base keeps its changes safe from a process that
// dies, without a flush per change.
class PairAJ {
public:
    explicit PairAJ(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("PRAGMA journal_mode=WAL");
        Executer("PRAGMA synchronous=NORMAL");
        Executer("CREATE TABLE absence (ident INTEGER PRIMARY KEY, eleve INTEGER, motif INTEGER, debut INTEGER, fin INTEGER, "
                 "dj INTEGER, lettre INTEGER, sms INTEGER, regle INTEGER, commentaire TEXT)");
        Executer("CREATE INDEX absence_eleve ON absence (eleve, debut)");
        Executer("CREATE TABLE suivi (ident INTEGER PRIMARY KEY, genre INTEGER, reference INTEGER, date REAL, commentaire TEXT)");
        sqlite3_prepare_v2(db_, "INSERT INTO absence VALUES (NULL, ?, 0, ?, ?, -1, 0, 0, 0, '')", -1, &creer_, nullptr);
        sqlite3_prepare_v2(db_, "UPDATE absence SET dj = ? WHERE ident = ?", -1, &dj_, nullptr);
        sqlite3_prepare_v2(db_, "INSERT INTO suivi VALUES (NULL, 0, ?, ?, '')", -1, &suivi_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT ident, motif, debut, fin FROM absence WHERE eleve = ? AND debut <= ? AND fin >= ?", -1, &lire_,
                           nullptr);
    }
    ~PairAJ() {
        for (sqlite3_stmt* s : {creer_, dj_, suivi_, lire_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // The same rows as the entry, then the week's absences of the class read back; the rows read.
    int64_t Journee(const std::vector<uint32_t>& eleves, int32_t debut, int32_t fin, int32_t debutSemaine, int32_t finSemaine) {
        Executer("BEGIN");
        for (uint32_t e : eleves) {
            Lier(creer_, {int64_t(e), debut, fin});
            const int64_t ident = sqlite3_last_insert_rowid(db_);
            Lier(dj_, {2, ident});
            Lier(suivi_, {ident, 46000});
        }
        Executer("COMMIT");
        int64_t lues = 0;
        for (uint32_t e : eleves) {
            sqlite3_bind_int64(lire_, 1, e);
            sqlite3_bind_int64(lire_, 2, finSemaine);
            sqlite3_bind_int64(lire_, 3, debutSemaine);
            while (sqlite3_step(lire_) == SQLITE_ROW) ++lues;
            sqlite3_reset(lire_);
        }
        return lues;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    static void Lier(sqlite3_stmt* s, std::initializer_list<int64_t> valeurs) {
        int i = 1;
        for (int64_t v : valeurs) sqlite3_bind_int64(s, i++, v);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *creer_ = nullptr, *dj_ = nullptr, *suivi_ = nullptr, *lire_ = nullptr;
};

void BM_JourneeAbsenceClasse(benchmark::State& etat) {
    bench::ClasseDemoBanc* classe = bench::ClasseDemoPourGrille(etat, "bench_absences_journee", kElevesAJ, "BANC");
    if (!classe) return;
    bench::ClasseDemoBanc& b = *classe;
    QTemporaryDir dossierPair;
    PairAJ pair(dossierPair.filePath("pair.sqlite").toStdString());
    const int32_t jours = NombreJoursOuvres();
    double grille = 0, sqlite = 0;
    int64_t tours = 0, creees = 0, lues = 0;
    int32_t semaine = 1;
    for (auto _ : etat) {
        // a day not entered yet and touching no other entered: the Tuesday of the next week from 2
        // on whose Tuesday is a school day
        const int32_t jour = std::min<int32_t>(1, jours - 1);
        do semaine = semaine % 50 + 1;
        while (semaine < 2 || !EstPlaceOuvree(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), semaine)));
        const auto [debut, fin] = JourneeAJ(jour, semaine);
        etat.PauseTiming();
        SemainesGrilleAbsence().Vider();
        SemainesGrilleAbsence().Ajouter(semaine);
        GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
        GrilleAbsenceConstruire(GrilleEcranAbsences());
        etat.ResumeTiming();
        const auto t0 = HorlogeAJ::now();
        GrilleAbsenceSaisirIntervalle(GrilleEcranAbsences(), debut, fin, false, false);
        GrilleAbsenceConstruire(GrilleEcranAbsences());
        LignesEvenementsRemplirGrille(0, b.eleves, nullptr);
        const auto t1 = HorlogeAJ::now();
        const int32_t debutSemaine = int32_t(ConvertirPlaceSemaineEnPlace(0, semaine)),
                      finSemaine = int32_t(ConvertirPlaceSemaineEnPlace(jours * PlacesParJourGrille() - 1, semaine));
        lues += pair.Journee(b.eleves, int32_t(ConvertirPlaceSemaineEnPlace(debut, semaine)),
                             int32_t(ConvertirPlaceSemaineEnPlace(fin, semaine)), debutSemaine, finSemaine);
        const auto t2 = HorlogeAJ::now();
        etat.PauseTiming();
        // absent at the day's first place
        if (const CelluleGrilleAbsence* c = GrilleAbsenceCellule(GrilleEcranAbsences(), 0, debut)) creees += int64_t(c->Absences.size());
        etat.ResumeTiming();
        grille += std::chrono::duration<double, std::milli>(t1 - t0).count();
        sqlite += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++tours;
    }
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    LignesEvenementsLibererTable();
    if (tours == 0) return;
    // a pupil late that day is left out, as the grid leaves him out
    if (creees < tours * int64_t(kElevesAJ - 2)) etat.SkipWithError("an entry did not create one absence per pupil");
    etat.counters["ms_grille"] = grille / double(tours);
    etat.counters["ms_sqlite"] = sqlite / double(tours);
    etat.counters["x_sqlite"] = sqlite > 0 ? grille / sqlite : 0;
    etat.counters["absents"] = double(creees) / double(tours);
    etat.counters["lues_sqlite"] = double(lues) / double(tours);
}
BENCHMARK(BM_JourneeAbsenceClasse)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
