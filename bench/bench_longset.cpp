// LongSet beside std::set and a sorted std::vector: random inserts, searches (half hits) and the
// union of two sets of the same size. Each case times the three in the same run; the counters give
// nanoseconds per operation and the peers' time divided by LongSet's (above 1: LongSet is faster).
#include "Mesure.h"
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <vector>

#include "foundation/LongSet.h"

namespace {


template <typename F>
double Mesurer(F&& f) { return tvl::bench::Mesurer<std::nano>(f); }

std::vector<uint32_t> Aleatoires(std::size_t n, uint32_t graine) {
    std::mt19937 rng(graine);
    std::vector<uint32_t> v(n);
    for (auto& x : v) x = rng() & 0x7FFFFFFE;  // even values: odd ones are sure misses
    return v;
}

void Rapporter(benchmark::State& etat, double tLongSet, double tSet, double tVecteur, std::size_t ops) {
    etat.SetIterationTime(tLongSet / 1e9);
    etat.counters["ns_LongSet"] = tLongSet / double(ops);
    etat.counters["ns_set"] = tSet / double(ops);
    etat.counters["ns_vector"] = tVecteur / double(ops);
    etat.counters["x_set"] = tSet / tLongSet;
    etat.counters["x_vector"] = tVecteur / tLongSet;
}

void Insertion(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto valeurs = Aleatoires(n, 1);
    for (auto _ : etat) {
        tvl::LongSet e{};
        tvl::LongSetInitialiser(e);
        std::set<uint32_t> s;
        std::vector<uint32_t> v;
        const double a = Mesurer([&] { for (uint32_t x : valeurs) tvl::LongSetAjouter(x, e); });
        const double b = Mesurer([&] { for (uint32_t x : valeurs) s.insert(x); });
        const double c = Mesurer([&] {
            for (uint32_t x : valeurs) {
                auto it = std::lower_bound(v.begin(), v.end(), x);
                if (it == v.end() || *it != x) v.insert(it, x);
            }
        });
        benchmark::DoNotOptimize(e.Nombre + s.size() + v.size());
        tvl::LongSetLiberer(e);
        Rapporter(etat, a, b, c, n);
    }
}

void Recherche(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto valeurs = Aleatoires(n, 2);
    tvl::LongSet e{};
    for (uint32_t x : valeurs) tvl::LongSetAjouterEnFin(x, e);
    tvl::LongSetTrier(e);
    std::set<uint32_t> s(valeurs.begin(), valeurs.end());
    std::vector<uint32_t> v(s.begin(), s.end());
    auto cherches = valeurs;
    for (std::size_t i = 1; i < cherches.size(); i += 2) cherches[i] |= 1;  // half misses
    std::shuffle(cherches.begin(), cherches.end(), std::mt19937(3));
    for (auto _ : etat) {
        std::size_t ta = 0, tb = 0, tc = 0;
        uint32_t p;
        const double a = Mesurer([&] { for (uint32_t x : cherches) ta += tvl::LongSetChercher(x, e, p); });
        const double b = Mesurer([&] { for (uint32_t x : cherches) tb += s.count(x); });
        const double c = Mesurer([&] { for (uint32_t x : cherches) tc += std::binary_search(v.begin(), v.end(), x); });
        benchmark::DoNotOptimize(ta + tb + tc);
        Rapporter(etat, a, b, c, n);
    }
    tvl::LongSetLiberer(e);
}

void Union(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    auto va = Aleatoires(n, 4), vb = Aleatoires(n, 5);
    std::sort(va.begin(), va.end());
    va.erase(std::unique(va.begin(), va.end()), va.end());
    std::sort(vb.begin(), vb.end());
    vb.erase(std::unique(vb.begin(), vb.end()), vb.end());
    tvl::LongSet b{};
    for (uint32_t x : vb) tvl::LongSetAjouterEnFin(x, b);
    const std::set<uint32_t> sb(vb.begin(), vb.end());
    for (auto _ : etat) {
        tvl::LongSet a{};
        for (uint32_t x : va) tvl::LongSetAjouterEnFin(x, a);
        std::set<uint32_t> sa(va.begin(), va.end());
        std::vector<uint32_t> r;
        const double ta = Mesurer([&] { tvl::LongSetReunir(b, a); });
        const double tb = Mesurer([&] { sa.insert(sb.begin(), sb.end()); });
        const double tc = Mesurer([&] {
            r.reserve(va.size() + vb.size());
            std::set_union(va.begin(), va.end(), vb.begin(), vb.end(), std::back_inserter(r));
        });
        benchmark::DoNotOptimize(a.Nombre + sa.size() + r.size());
        tvl::LongSetLiberer(a);
        Rapporter(etat, ta, tb, tc, n);
    }
    tvl::LongSetLiberer(b);
}

} // namespace

BENCHMARK(Insertion)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Recherche)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Union)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
