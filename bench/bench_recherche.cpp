// The search of a disk for bases: our breadth-first walk over a tree of 100,000 files (1,000
// folders of 100 files on three levels, one file in ten a base), beside `find` with the same mask
// (-iname, -xdev, links not followed) in the same run. The counter x_find is find's time divided by
// ours; both must find the same number of files.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Essai.h"
#include "basefile/RechercheFichiers.h"

using namespace tvl;

namespace {

struct ArbreBanc {
    QTemporaryDir dossier;
    std::string racine;
    int64_t bases = 0;
    explicit ArbreBanc(int fichiers) {
        racine = dossier.path().toStdString();
        const int parDossier = 100;
        const int dossiers = std::max(1, fichiers / parDossier);
        for (int d = 0; d < dossiers; ++d) {
            // three levels: 10 groups of 10 sub-groups of folders
            const std::string chemin = racine + "/g" + std::to_string(d % 10) + "/s" + std::to_string((d / 10) % 10) + "/d" + std::to_string(d);
            std::filesystem::create_directories(chemin);
            for (int f = 0; f < parDossier; ++f) {
                const bool base = f % 10 == 0;
                const std::string nom = chemin + "/f" + std::to_string(f) + (base ? ".TVL" : ".dat");
                if (FILE* x = std::fopen(nom.c_str(), "wb")) std::fclose(x);
                bases += base;
            }
        }
    }
};

int64_t Find(const std::string& racine) {
    const std::string cmd = "find '" + racine + "' -xdev -iname '*.TVL' -print | wc -l";
    int64_t n = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        long long v = -1;
        if (std::fscanf(p, "%lld", &v) == 1) n = v;
        pclose(p);
    }
    return n;
}

void BM_Recherche(benchmark::State& state) {
    ArbreBanc arbre(bench::Taille(100000, 1000));
    double nous = 0, find = 0;
    int64_t trouves = 0, trouvesFind = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        TParcoursRecherche p;
        p.Masque = "*.TVL";
        trouves = 0;
        p.Trouve = [&](const FichierTrouve&) { ++trouves; };
        p.Parcourir(arbre.racine);
        const auto t1 = std::chrono::steady_clock::now();
        trouvesFind = Find(arbre.racine);
        const auto t2 = std::chrono::steady_clock::now();
        nous += std::chrono::duration<double>(t1 - t0).count();
        find += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    if (trouves != arbre.bases || trouvesFind != arbre.bases) state.SkipWithError("the walks do not find every base");
    state.counters["fichiers"] = double(arbre.bases * 10);
    state.counters["nous_ms"] = nous * 1000 / double(state.iterations());
    state.counters["find_ms"] = find * 1000 / double(state.iterations());
    state.counters["x_find"] = nous > 0 ? find / nous : 0;
}
BENCHMARK(BM_Recherche)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
