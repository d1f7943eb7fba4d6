// Garbage collector: 100,000 temporaries registered then collected when idle, against the same load
// held in a std::vector and freed by hand (the same object, not registered).
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "foundation/ServicesApplication.h"
#include "foundation/Temporaires.h"

namespace {

const int kNombre = tvl::bench::Taille(100000);

class TTemp : public tvl::TObjetTemporaire {
public:
    explicit TTemp(bool inscrire) : TObjetTemporaire(inscrire) {}
};

using Horloge = std::chrono::steady_clock;

double Vecteur(std::vector<tvl::TObjet*>& v) {
    const auto t0 = Horloge::now();
    for (int i = 0; i < kNombre; ++i) v.push_back(new TTemp(false));
    for (tvl::TObjet* o : v) delete o;
    v.clear();
    return std::chrono::duration<double>(Horloge::now() - t0).count();
}

// Our pass, then the peer's off the clock; the ratio of the two times as a counter.
template <class F> void MesurerFaceAuVecteur(benchmark::State& state, F passe) {
    std::vector<tvl::TObjet*> v;
    v.reserve(kNombre);
    double nous = 0, pair = 0;
    for (auto _ : state) {
        const auto t0 = Horloge::now();
        passe();
        nous += std::chrono::duration<double>(Horloge::now() - t0).count();
        state.PauseTiming();
        pair += Vecteur(v);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNombre);
    state.counters["ratio_vs_vector"] = nous / pair;
}

// Registered when made, all freed by one pass of the collector.
void BM_RamasseMiettes(benchmark::State& state) {
    MesurerFaceAuVecteur(state, [] {
        for (int i = 0; i < kNombre; ++i) new TTemp(true);
        tvl::TServicesApplication::ExecuterServices();
    });
}
BENCHMARK(BM_RamasseMiettes)->Unit(benchmark::kMillisecond);

// Registered, then freed by their caller before idle time (each destructor unregisters).
void BM_LibereParLAppelant(benchmark::State& state) {
    std::vector<tvl::TObjet*> garde;
    garde.reserve(kNombre);
    MesurerFaceAuVecteur(state, [&] {
        for (int i = 0; i < kNombre; ++i) garde.push_back(new TTemp(true));
        for (tvl::TObjet* o : garde) delete o;
        garde.clear();
        tvl::TServicesApplication::ExecuterServices();
    });
}
BENCHMARK(BM_LibereParLAppelant)->Unit(benchmark::kMillisecond);

// The peer alone: new, push_back, delete.
void BM_VecteurStd(benchmark::State& state) {
    std::vector<tvl::TObjet*> v;
    v.reserve(kNombre);
    for (auto _ : state) Vecteur(v);
    state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_VecteurStd)->Unit(benchmark::kMillisecond);

} // namespace
