// Ramasse-miettes : 100 000 temporaires inscrits puis ramassés au repos, face à la même charge tenue
// dans un std::vector et libérée à la main (même objet, sans inscription).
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

// Notre passe, puis celle du pair hors chronomètre ; le rapport des deux temps en compteur.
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

// Inscrits à la création, tous libérés par une passe du ramasse-miettes.
void BM_RamasseMiettes(benchmark::State& state) {
    MesurerFaceAuVecteur(state, [] {
        for (int i = 0; i < kNombre; ++i) new TTemp(true);
        tvl::TServicesApplication::ExecuterServices();
    });
}
BENCHMARK(BM_RamasseMiettes)->Unit(benchmark::kMillisecond);

// Inscrits puis libérés par leur appelant avant le repos (chaque destructeur se désinscrit).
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

// Le pair seul : new, push_back, delete.
void BM_VecteurStd(benchmark::State& state) {
    std::vector<tvl::TObjet*> v;
    v.reserve(kNombre);
    for (auto _ : state) Vecteur(v);
    state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_VecteurStd)->Unit(benchmark::kMillisecond);

} // namespace
