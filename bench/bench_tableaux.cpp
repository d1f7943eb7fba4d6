// The model's arrays and the index array beside the standard containers: sorted insertion and
// look-up of 100,000 values, walking a sparse array by rank, union and intersection. Each case
// measures the two or three in one pass; the counters give nanoseconds per operation and the peer's
// time divided by ours (above 1: ours is faster).
#include "Mesure.h"
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "foundation/ArrayOfInteger.h"
#include "objectdb/TableauIndices.h"

namespace {


// Times the same work done by the program's own arrays and by standard containers within one
// benchmark iteration. Each case prepares repeatable input before its loop, runs each contender
// through Mesurer, which gives nanoseconds, and hands the totals to Rapporter. Rapporter passes
// only our time on as the iteration's time, so a case has to be registered with UseManualTime.
// Results computed in the timed lambdas end in DoNotOptimize, which keeps the compiler from
// dropping the work.
template <typename F>
double Mesurer(F&& f) { return tvl::bench::Mesurer<std::nano>(f); }

// The mask clears the sign bit as well as bit 0, so a draw of 0xFFFFFFFF becomes 2147483646 and no
// value is negative. Values may repeat; the same seed gives the same sequence.
std::vector<int32_t> Aleatoires(std::size_t n, uint32_t graine) {
    std::mt19937 rng(graine);
    std::vector<int32_t> v(n);
    for (auto& x : v) x = static_cast<int32_t>(rng() & 0x7FFFFFFE);  // even ones: the odd ones are absent
    return v;
}

// A set time of 0 means the case has no std::set peer, and its two counters are left out. With
// nous = 2e6 ns, vecteur = 6e6 ns and 100,000 operations, ns_tvl is 20, ns_vector 60 and x_vector
// 3. The counters are overwritten at each iteration, so the last one's values remain.
void Rapporter(benchmark::State& etat, double nous, double set, double vecteur, std::size_t ops) {
    // The library expects seconds here.
    etat.SetIterationTime(nous / 1e9);
    etat.counters["ns_tvl"] = nous / double(ops);
    if (set > 0) {
        etat.counters["ns_set"] = set / double(ops);
        etat.counters["x_set"] = set / nous;
    }
    etat.counters["ns_vector"] = vecteur / double(ops);
    etat.counters["x_vector"] = vecteur / nous;
}

void RemplirTrie(tvl::TArrayOfInteger& t, const std::vector<int32_t>& valeurs) {
    t.SetToujoursTrie(true);
    t.SetAvecDoublons(false);
    for (int32_t x : valeurs) t.Ajouter(x);
}

void InsertionTriee(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto valeurs = Aleatoires(n, 1);
    for (auto _ : etat) {
        // The three containers start empty in each iteration; kept from one to the next, they
        // would already hold the values and nothing would be inserted.
        tvl::TArrayOfInteger t(1024, true, false);
        std::set<int32_t> s;
        std::vector<int32_t> v;
        const double a = Mesurer([&] { RemplirTrie(t, valeurs); });
        const double b = Mesurer([&] { for (int32_t x : valeurs) s.insert(x); });
        const double c = Mesurer([&] {
            for (int32_t x : valeurs) {
                // lower_bound finds the first element not less than x, so inserting there keeps v
                // sorted, and the test drops duplicates as std::set does. With v = {2, 6}, 4 goes
                // in before 6, while a second 6 is skipped.
                auto it = std::lower_bound(v.begin(), v.end(), x);
                if (it == v.end() || *it != x) v.insert(it, x);
            }
        });
        benchmark::DoNotOptimize(t.GetNombreElements() + s.size() + v.size());
        Rapporter(etat, a, b, c, n);
    }
}

void Recherche(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto valeurs = Aleatoires(n, 2);
    auto cherchees = Aleatoires(n, 3);
    for (std::size_t i = 0; i < n; i += 2) cherchees[i] = valeurs[i];  // half of them present
    tvl::TArrayOfInteger t(1024, true, false);
    RemplirTrie(t, valeurs);
    const std::set<int32_t> s(valeurs.begin(), valeurs.end());
    // Copied from the set, v is sorted and without duplicates; binary_search needs that order.
    const std::vector<int32_t> v(s.begin(), s.end());
    for (auto _ : etat) {
        std::size_t ta = 0, tb = 0, tc = 0;
        const double a = Mesurer([&] {
            int32_t r;
            for (int32_t x : cherchees) ta += t.Chercher(x, r);
        });
        const double b = Mesurer([&] { for (int32_t x : cherchees) tb += s.count(x); });
        const double c = Mesurer([&] { for (int32_t x : cherchees) tc += std::binary_search(v.begin(), v.end(), x); });
        benchmark::DoNotOptimize(ta + tb + tc);
        Rapporter(etat, a, b, c, n);
    }
}

// Every other position holds an element: each rank goes through the rank -> position conversion.
void ParcoursParRang(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    tvl::TArrayOfInteger t(1024, false, false);
    std::vector<int32_t> v;
    for (std::size_t i = 0; i < n; ++i) {
        // Value 3 goes to position 6, for instance, yet its rank is 3, so walking the ranks adds
        // up the same values as walking v.
        t.SetElement(static_cast<int32_t>(i), static_cast<int32_t>(2 * i));
        v.push_back(static_cast<int32_t>(i));
    }
    for (auto _ : etat) {
        int64_t sa = 0, sc = 0;
        const double a = Mesurer([&] {
            for (int32_t r = 0; r < t.GetNombreElements(); ++r) sa += t.GetElementDeRang(r);
        });
        const double c = Mesurer([&] { for (int32_t x : v) sc += x; });
        benchmark::DoNotOptimize(sa + sc);
        Rapporter(etat, a, 0, c, n);
    }
}

// Draws until n distinct values below 4n are held, then returns them in ascending order. At most a
// quarter of the range is ever taken, so repeated draws stay few. Two such sets share about n / 4
// values: some 25,000 for n = 100,000.
std::vector<uint32_t> EnsembleTrie(std::size_t n, uint32_t graine) {
    std::mt19937 rng(graine);
    std::set<uint32_t> s;
    while (s.size() < n) s.insert(rng() % (4 * static_cast<uint32_t>(n)));
    return {s.begin(), s.end()};
}

void Reunion(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto a = EnsembleTrie(n, 4), b = EnsembleTrie(n, 5);
    tvl::TTableauIndices ta(512), tb(512);
    for (uint32_t x : a) ta.AjouterEnFin(x);
    for (uint32_t x : b) tb.AjouterEnFin(x);
    for (auto _ : etat) {
        tvl::TTableauIndices r(512);
        r.AjouterEnFin(0);
        r.Vider();
        // Reunir puts the union in r itself, so r has to be made equal to ta again before each
        // measure; the copy stays outside the timed part.
        r.Assigner(ta);
        std::vector<uint32_t> v;
        const double x = Mesurer([&] { r.Reunir(tb); });
        // v starts empty, so its successive growths count in the peer's time.
        const double y = Mesurer([&] { std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v)); });
        benchmark::DoNotOptimize(r.NombreElements() + v.size());
        // A union reads both inputs, hence 2n operations: the time is per input element, not per
        // element of the result.
        Rapporter(etat, x, 0, y, 2 * n);
    }
}

void Intersection(benchmark::State& etat) {
    const std::size_t n = tvl::bench::Taille(std::size_t(etat.range(0)));
    const auto a = EnsembleTrie(n, 6), b = EnsembleTrie(n, 7);
    tvl::TTableauIndices ta(512), tb(512);
    for (uint32_t x : a) ta.AjouterEnFin(x);
    for (uint32_t x : b) tb.AjouterEnFin(x);
    for (auto _ : etat) {
        // Declared outside the lambda so that the result is released at the end of the iteration,
        // after both measures.
        std::unique_ptr<tvl::TTableauIndices> r;
        std::vector<uint32_t> v;
        const double x = Mesurer([&] { r = ta.Intersection(tb); });
        const double y = Mesurer(
            [&] { std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v)); });
        benchmark::DoNotOptimize(r->NombreElements() + v.size());
        Rapporter(etat, x, 0, y, 2 * n);
    }
}

} // namespace

// Without UseManualTime the library would report the whole iteration, peers and container set-up
// included. The iteration count is fixed rather than left to the library.
BENCHMARK(InsertionTriee)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Recherche)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ParcoursParRang)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Reunion)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Intersection)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
