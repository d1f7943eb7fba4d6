// The establishment's absence statistics (one row per month of the school year) built as the view
// builds them, in course hours and in raw half-days: a copy of the demonstration base grown to
// 1,000 pupils and about 1,200 courses (classes added, each with a weekly timetable), then 50,000
// absences of varied length spread over the pupils and the year, one in eight starting in the
// half-day where the pupil's previous one ended. Measured once, beside SQLite answering the same
// question month by month over the same absences: the headcount, the receivable and total amounts
// in the mode and the pupils absent, then the pupils absent in the year; an error when they differ
// (the smoke run included). Target: 3 s a mode.
// Counters: pupils, courses, absences, months, milliseconds of the build and of SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "SqliteBanc.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

// Classes added, each with a timetable, until the base holds `cours` courses; the pupils brought to
// `eleves`, the new ones spread over the new classes.
bool AgrandirEcoleBSE(uint32_t cours, size_t eleves) {
    std::vector<uint32_t> nouvelles;
    for (uint32_t k = 0; UniteCours().Compter() < cours && k < 200; ++k) {
        if (!CreerClasse("E" + std::to_string(100 + k))) return false;
        const uint32_t c = StockageNumeroRecordCourant(UniteClasses().Table());
        if (!bench::DonnerEmploiDuTempsBanc(c, k)) return false;
        nouvelles.push_back(c);
    }
    if (nouvelles.empty()) nouvelles = bench::ClassesNommeesBanc();
    if (nouvelles.empty()) return false;
    for (size_t i = bench::NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve("ETAB" + std::to_string(i), "Essai", nouvelles[i % nouvelles.size()], 40000)) return false;
    return true;
}

// The absences of the year, half of them receivable; one in eight starts just after the pupil's
// previous one in the same half-day.
bool AjouterAbsencesBSE(const std::vector<uint32_t>& eleves, uint32_t total, uint32_t premiere, uint32_t derniere) {
    bench::TirageAbsencesBanc t;
    t.graine = 20260902;
    t.suites = true;
    t.completer = [](Absence& r, std::mt19937& alea, bool, uint8_t) { r.Recevable = uint8_t(alea() & 1); };
    return bench::AjouterAbsencesBanc(eleves, total, premiere, derniere, t);
}

// What is compared, per month (and for the year: the pupils absent).
struct ChiffresBSE {
    int64_t effectif = 0, recevable = 0, total = 0, absents = 0;
    bool operator==(const ChiffresBSE&) const = default;
};

// The SQLite peer: the common part, the absences indexed by their start.
class PairBSE : public bench::PairAbsencesBanc {
public:
    PairBSE() {
        Executer("CREATE TABLE demi_journee (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE absence (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, recevable INTEGER)");
        Executer("CREATE INDEX absence_debut ON absence (debut)");
    }

    void Charger(uint32_t premiere, uint32_t derniere) {
        CommencerChargement();
        // the year's days and the day after
        ChargerDemiJournees(premiere / ppj_, derniere / ppj_ + 1, {"id"});
        ChargerAbsences({"id", "eleve", "debut", "fin", "recevable"});
        ChargerPlacesCours(premiere, derniere);
        TerminerChargement();
    }

    // One month: the headcount (each pupil once per class he was in), the amounts and the pupils
    // absent; the year's pupils absent over every month with absences, month by month.
    ChiffresBSE Mois(uint8_t mode, double debut, double fin, uint32_t de, uint32_t a) {
        ChiffresBSE r;
        sqlite3_stmt* q = Preparer("SELECT COUNT(*) FROM (SELECT DISTINCT classe, eleve FROM appartenance "
                                   "WHERE classe <> 0 AND debut <= ?2 AND fin >= ?1)");
        sqlite3_bind_double(q, 1, debut);
        sqlite3_bind_double(q, 2, fin);
        if (sqlite3_step(q) == SQLITE_ROW) r.effectif = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
        q = Preparer(("WITH m AS (" + Montants(mode) + ") SELECT COALESCE(SUM(CASE WHEN recevable = 1 THEN n END), 0), "
                      "COALESCE(SUM(n), 0), COUNT(DISTINCT CASE WHEN n > 0 THEN eleve END) FROM m").c_str());
        Parametres(q, debut, fin, de, a);
        if (sqlite3_step(q) == SQLITE_ROW) {
            r.recevable = sqlite3_column_int64(q, 0);
            r.total = sqlite3_column_int64(q, 1);
            r.absents = sqlite3_column_int64(q, 2);
        }
        sqlite3_finalize(q);
        return r;
    }
    void NoterAbsents(uint8_t mode, double debut, double fin, uint32_t de, uint32_t a) {
        sqlite3_stmt* q = Preparer(("WITH m AS (" + Montants(mode) + ") SELECT DISTINCT eleve FROM m WHERE n > 0").c_str());
        Parametres(q, debut, fin, de, a);
        while (sqlite3_step(q) == SQLITE_ROW) absentsAnnee_.push_back(uint32_t(sqlite3_column_int64(q, 0)));
        sqlite3_finalize(q);
    }
    size_t AbsentsAnnee() {
        std::sort(absentsAnnee_.begin(), absentsAnnee_.end());
        absentsAnnee_.erase(std::unique(absentsAnnee_.begin(), absentsAnnee_.end()), absentsAnnee_.end());
        const size_t n = absentsAnnee_.size();
        absentsAnnee_.clear();
        return n;
    }

private:
    // Each absence meeting the window ?3..?4 of a pupil in some class over the month ?1..?2, with its
    // amount n in the window: the distinct course places of the pupil inside it whose occurrence
    // starts on a worked place; or the worked half-days it touches, less the first when it is the
    // one where the pupil's previous absence ended (that one counts it).
    std::string Montants(uint8_t mode) const {
        const std::string r =
            "WITH b AS (SELECT *, LAG(fin) OVER (PARTITION BY eleve ORDER BY debut) AS fp FROM absence), "
            "r AS (SELECT id, eleve, recevable, debut, fp, MAX(debut, ?3) AS s, MIN(fin, ?4) AS e FROM b WHERE debut <= ?4 AND fin >= ?3 "
            "AND fin >= debut AND EXISTS (SELECT 1 FROM appartenance m WHERE m.eleve = b.eleve AND m.classe <> 0 AND m.debut <= ?2 "
            "AND m.fin >= ?1)) ";
        if (mode == kComptageHeuresCours)
            return r + "SELECT eleve, recevable, (SELECT COUNT(DISTINCT p.place) FROM place_cours p JOIN demi_journee h ON h.id = " +
                   DemiJournee("p.premiere") + " WHERE p.eleve = r.eleve AND p.place BETWEEN r.s AND r.e) AS n FROM r";
        return r + "SELECT eleve, recevable, (SELECT COUNT(*) FROM demi_journee h WHERE h.id BETWEEN " + DemiJournee("r.s") + " AND " +
               DemiJournee("r.e") + ") - (CASE WHEN fp IS NOT NULL AND " + DemiJournee("fp") + " = " + DemiJournee("debut") + " AND " +
               DemiJournee("s") + " = " + DemiJournee("debut") + " AND EXISTS (SELECT 1 FROM demi_journee h WHERE h.id = " +
               DemiJournee("debut") + ") THEN 1 ELSE 0 END) AS n FROM r";
    }
    static void Parametres(sqlite3_stmt* q, double debut, double fin, uint32_t de, uint32_t a) {
        sqlite3_bind_double(q, 1, debut);
        sqlite3_bind_double(q, 2, fin);
        sqlite3_bind_int64(q, 3, de);
        sqlite3_bind_int64(q, 4, a);
    }
    std::vector<uint32_t> absentsAnnee_;
};

struct BancBSE {
    PairBSE pair;
    uint32_t eleves = 0, cours = 0, absences = 0;
};

BancBSE* PreparerBSE() {
    static BancBSE b;
    static const bool pret = [] {
#ifdef TVL_BASE_DEMO
        bench::EcoleBanc annee;
        if (!bench::OuvrirAnneeBanc("bench_stat_etab", annee)) return false;
        const uint32_t premiere = annee.premiere, derniere = annee.derniere;
        if (!AgrandirEcoleBSE(bench::EssaiRapide() ? UniteCours().Compter() + 1 : 1200, bench::ElevesAnneeBanc())) return false;
        const std::vector<uint32_t> eleves = bench::ElevesDeLAnneeBanc();
        const uint32_t absences = bench::NombreAbsencesAnneeBanc();
        if (eleves.empty() || !AjouterAbsencesBSE(eleves, absences, premiere, derniere)) return false;
        b.eleves = uint32_t(eleves.size());
        b.cours = UniteCours().Compter();
        b.absences = UniteAbsences().Compter();
        b.pair.Charger(premiere, derniere);
        return true;
#else
        return false;
#endif
    }();
    return pret ? &b : nullptr;
}

void BM_StatEtabAnnee(benchmark::State& etat) {
    const uint8_t mode = uint8_t(etat.range(0));
    BancBSE* b = PreparerBSE();
    if (!b) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    StatEtabAbs.Comptabilisation = mode;
    StatEtabAbs.Niveau = 0;
    StatEtabAbs.Classe = 0;
    double ms = 0, msPair = 0;
    std::vector<ChiffresBSE> pair, vue;
    size_t annee = 0;
    for (auto _ : etat) {
        ms = bench::Mesurer([] { ConstruireStatEtabAbs(); });
        std::vector<MoisStatEtab> mois;
        for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p)
            if (AllerAuMoisStatEtab(p)) mois.push_back(MoisCourantStatEtab());
        msPair = bench::Mesurer([&] {
            pair.clear();
            for (const MoisStatEtab& m : mois) {
                const uint32_t de = ConvertirDateEnPlace(m.PremiereDate), a = ConvertirDateEnPlace(m.DerniereDate + 1) - 1;
                pair.push_back(b->pair.Mois(mode, m.PremiereDate, m.DerniereDate, de, a));
                if (pair.back().total > 0) b->pair.NoterAbsents(mode, m.PremiereDate, m.DerniereDate, de, a);
            }
            annee = b->pair.AbsentsAnnee();
        });
        vue.clear();
        for (const MoisStatEtab& m : mois) vue.push_back({m.Effectif, m.Recevable, m.Total, m.ElevesAbsents});
    }
    size_t differents = 0;
    int64_t total = 0, totalPair = 0;
    for (size_t i = 0; i < vue.size() && i < pair.size(); ++i) {
        total += vue[i].total;
        totalPair += pair[i].total;
        if (vue[i] == pair[i]) continue;
        if (differents++ == 0)
            std::printf("\nmois %zu, vue / SQLite : effectif %lld/%lld recevable %lld/%lld total %lld/%lld absents %lld/%lld\n", i + 1,
                        static_cast<long long>(vue[i].effectif), static_cast<long long>(pair[i].effectif),
                        static_cast<long long>(vue[i].recevable), static_cast<long long>(pair[i].recevable),
                        static_cast<long long>(vue[i].total), static_cast<long long>(pair[i].total), static_cast<long long>(vue[i].absents),
                        static_cast<long long>(pair[i].absents));
    }
    if (vue.size() != pair.size() || annee != StatEtabAbs.ElevesAbsentsAnnee) ++differents;
    if (vue.empty() || total == 0 || differents != 0) etat.SkipWithError("the establishment statistics and SQLite disagree");
    etat.counters["eleves"] = b->eleves;
    etat.counters["cours"] = b->cours;
    etat.counters["absences"] = b->absences;
    etat.counters["mois"] = double(vue.size());
    etat.counters["mois_differents"] = double(differents);
    etat.counters["ms_vue"] = ms;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf("\n%s : %u élèves, %u cours, %u absences : %zu mois en %.0f ms (total %lld, %u absents dans l'année) ; SQLite en %.0f ms "
                "(total %lld, %zu absents) ; %zu mois différents\n",
                mode == kComptageHeuresCours ? "heures de cours" : "demi-journées brutes", b->eleves, b->cours, b->absences, vue.size(), ms,
                static_cast<long long>(total), StatEtabAbs.ElevesAbsentsAnnee, msPair, static_cast<long long>(totalPair), annee, differents);
    LibererStatEtabAbsTable();
    if (mode == kComptageDJBrutes) FermerBase();
}

} // namespace

BENCHMARK(BM_StatEtabAnnee)->ArgName("mode")->Arg(kComptageHeuresCours)->Arg(kComptageDJBrutes)->Unit(benchmark::kMillisecond)->Iterations(1);
