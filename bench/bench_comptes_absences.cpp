// The report-card absence figures of every pupil over a trimester: for each of 1,000 pupils, his
// half-days between the trimester's two dates, all of them and the justified ones, and his lateness,
// as a report card asks (50 absences a pupil, 50,000 in all, some over two days, some cut by the
// trimester's end; 20 lateness a pupil, 20,000 in all, a few after it).
// Beside it, the peer: one pass over a flat array of the same records, summing the stored half-days
// of the absences and counting the lateness inside the range, which is the least any count must do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "Essai.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/ModulesTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

const double kPremier = EncoderDate(2026, 9, 1), kDernier = EncoderDate(2027, 7, 3);
const double kTrimestreDebut = EncoderDate(2026, 9, 1), kTrimestreFin = EncoderDate(2026, 11, 30);

struct Plate {
    uint32_t Eleve, Debut, Fin;
    int32_t DJ;
    uint8_t Recevable;
};

struct PlatRetard {
    uint32_t Eleve, Place;
};

struct Donnees {
    std::vector<uint32_t> Eleves;
    std::vector<Plate> Plates;
    std::vector<PlatRetard> Retards;
};

double Samedi() { return EncoderDate(2026, 12, 5) + 0.5; }

Donnees& Preparer() {
    static Donnees d = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        AujourdhuiPeriodes = Samedi;
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kPremier;
        c.DernierJour = kDernier;
        // Saturday and Sunday closed, Wednesday afternoon not worked.
        c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
        EcrireCalendrier(c);
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);

        Donnees r;
        const uint32_t nombreEleves = tvl::bench::Taille<uint32_t>(1000, 5);
        const uint32_t ppj = uint32_t(PlacesParJourGrille());
        const uint32_t debut = ConvertirDateEnPlace(kTrimestreDebut), fin = ConvertirDateEnPlace(kTrimestreFin + 1) - 1;
        std::mt19937 alea(20260901);
        for (uint32_t i = 0; i < nombreEleves; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter("ELEVE" + std::to_string(i));
            UniteEleves().Creer(&e, CM_CREER_ELEVE);
            r.Eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        // 50 absences a pupil spread over the trimester; a few run on past its end.
        const uint32_t pas = (fin - debut + ppj * 7) / 50;
        TTableStockage* t = UniteAbsences().Table();
        for (uint32_t eleve : r.Eleves) {
            for (uint32_t k = 0; k < 50; ++k) {
                Absence& a = AbsenceCourante();
                AbsenceInitialiserEnregistrement(a);
                a.Ident = ++UniteAbsences().Compteur();
                a.Eleve = eleve;
                a.PlaceDebut = debut + k * pas + alea() % (pas / 2);
                a.PlaceFin = a.PlaceDebut + alea() % (ppj + ppj / 2);
                a.Recevable = uint8_t(alea() % 2);
                a.DJBulletin = -1;
                StockageAjouterRecord(t);
                AbsenceCourante().DJBulletin = AbsenceCalculerDJBulletin();
                StockageModifierRecord(t);
                const Absence& s = AbsenceCourante();
                r.Plates.push_back({s.Eleve, s.PlaceDebut, s.PlaceFin, s.DJBulletin, s.Recevable});
            }
        }
        // 20 lateness a pupil, one in each twentieth of the trimester and its following week.
        const uint32_t pasRetards = (fin - debut + ppj * 7) / 20;
        TTableStockage* tr = UniteRetards().Table();
        for (uint32_t eleve : r.Eleves) {
            for (uint32_t k = 0; k < 20; ++k) {
                Retard& l = RetardCourant();
                RetardInitialiserEnregistrement(l);
                l.Ident = ++UniteRetards().Compteur();
                l.Eleve = eleve;
                l.Place = debut + k * pasRetards + alea() % (pasRetards / 2);
                l.Duree = int32_t(alea() % 30);
                StockageAjouterRecord(tr);
                r.Retards.push_back({l.Eleve, l.Place});
            }
        }
        return r;
    }();
    return d;
}

void BM_BulletinsDuTrimestre(benchmark::State& state) {
    Donnees& d = Preparer();
    TTableStockage* eleves = UniteEleves().Table();
    double total = 0;
    uint64_t retards = 0;
    for (auto _ : state) {
        total = 0;
        retards = 0;
        for (uint32_t eleve : d.Eleves) {
            StockageAllerAuRecord(eleves, eleve);
            total += CompterAbsencesEleveEntreDates(false, kTrimestreDebut, kTrimestreFin);
            total += CompterAbsencesEleveEntreDates(true, kTrimestreDebut, kTrimestreFin);
            retards += CompterRetardsEleveEntreDates(kTrimestreDebut, kTrimestreFin);
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(retards);
    }
    state.counters["absences"] = double(d.Plates.size());
    state.counters["demi_journees"] = total;
    state.counters["retards"] = double(d.Retards.size());
    state.counters["retards_comptes"] = double(retards);
}

// The peer: the stored half-days of the records that lie inside the range, both sums in one pass.
void BM_TableauPlat(benchmark::State& state) {
    Donnees& d = Preparer();
    const uint32_t debut = ConvertirDateEnPlace(kTrimestreDebut), fin = ConvertirDateEnPlace(kTrimestreFin + 1) - 1;
    std::vector<int64_t> toutes(d.Eleves.size() + 2), justifiees(d.Eleves.size() + 2);
    std::vector<uint32_t> retards(d.Eleves.size() + 2);
    double total = 0;
    uint64_t nombreRetards = 0;
    for (auto _ : state) {
        std::fill(toutes.begin(), toutes.end(), 0);
        std::fill(justifiees.begin(), justifiees.end(), 0);
        std::fill(retards.begin(), retards.end(), 0);
        for (const Plate& p : d.Plates) {
            if (p.Debut > fin || p.Fin < debut) continue;
            toutes[p.Eleve % toutes.size()] += p.DJ;
            if (p.Recevable) justifiees[p.Eleve % toutes.size()] += p.DJ;
        }
        for (const PlatRetard& p : d.Retards)
            if (p.Place >= debut && p.Place <= fin) ++retards[p.Eleve % retards.size()];
        total = 0;
        nombreRetards = 0;
        for (size_t i = 0; i < toutes.size(); ++i) {
            total += double(toutes[i] + justifiees[i]) / 100;
            nombreRetards += retards[i];
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(nombreRetards);
    }
    state.counters["absences"] = double(d.Plates.size());
    state.counters["demi_journees"] = total;
    state.counters["retards"] = double(d.Retards.size());
    state.counters["retards_comptes"] = double(nombreRetards);
}

BENCHMARK(BM_BulletinsDuTrimestre)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableauPlat)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
