// The text order of the indexes (French, case ignored, table-driven) against the byte order of
// strcmp and strcasecmp, on the kind of keys the indexes hold: surnames with accents and hyphens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/windows/Collation.h"

namespace {

std::vector<std::string> Noms(std::size_t n) {
    // The accented letters are single Windows-1252 bytes. One literal is cut after \xE8 because
    // the b that follows is a hexadecimal digit and would be read as part of the escape.
    static const char* racines[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit",
                                    "Durand", "Leroy", "Moreau", "Simon", "Laurent", "Lef\xE8vre", "Michel",
                                    "Garcia", "David", "Bertrand", "Roux", "Vincent", "Fournier", "Morel",
                                    "Girard", "Andr\xE9", "Lef\xE8" "bvre", "Mercier", "Dupont", "Lambert",
                                    "Bonnet", "Fran\xE7ois", "Martinez", "\xC9tienne", "C\xF4t\xE9", "B\x9C" "uf"};
    // The fixed seed gives the same names on every run, so timings can be compared.
    std::mt19937 gen(42);
    std::vector<std::string> r;
    r.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string s = racines[gen() % std::size(racines)];
        if (gen() % 4 == 0) s.append("-").append(racines[gen() % std::size(racines)]);
        // About one name in three is put in capitals, giving keys that differ only by case. The
        // cast to unsigned char matters where char is signed: byte 0xE8 would otherwise be passed
        // as -24.
        if (gen() % 3 == 0) std::transform(s.begin(), s.end(), s.begin(), [](char c) {
            return static_cast<char>(tvl::win::UpperCase1252(static_cast<unsigned char>(c)));
        });
        s.append(" ").append(std::to_string(gen() % 1000));
        r.push_back(std::move(s));
    }
    return r;
}

const std::vector<std::string>& Corpus() {
    // The size is tied to the mask 4095 in Paires, which works because 4096 is a power of two, and
    // to the item count in Tri; change all three together.
    static const std::vector<std::string> c = Noms(4096);
    return c;
}

template <typename Cmp>
void Paires(benchmark::State& state, Cmp cmp) {
    const auto& c = Corpus();
    std::size_t i = 0;
    int somme = 0;
    for (auto _ : state) {
        // Both indexes wrap round the corpus: i = 1000 compares entries 1000 and 7001 & 4095 =
        // 2905. They never meet, since i * 7 + 1 and i differ by the odd number 6i + 1, so no text
        // is compared with itself.
        somme += cmp(c[i & 4095], c[(i * 7 + 1) & 4095]);
        ++i;
    }
    benchmark::DoNotOptimize(somme);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

template <typename Cmp>
void Tri(benchmark::State& state, Cmp cmp) {
    for (auto _ : state) {
        // Every iteration needs a fresh unsorted copy, since sorting an already sorted vector
        // would measure another case. The copy is made with the clock stopped.
        state.PauseTiming();
        std::vector<std::string> v = Corpus();
        state.ResumeTiming();
        // std::sort needs a strict order, so the three-way result is tested with < 0; with <= 0,
        // equal keys would break its precondition.
        std::sort(v.begin(), v.end(), [&](const std::string& a, const std::string& b) { return cmp(a, b) < 0; });
        benchmark::DoNotOptimize(v.data());
    }
    // Counts texts sorted, not comparisons, so the rate cannot be set directly against that of
    // Paires.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}

// These wrappers give the four comparisons one signature, so that Paires and Tri can take any of
// them.
int Strcmp(const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()); }
int Strcasecmp(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()); }
int OrdreIgnoreCasse(const std::string& a, const std::string& b) { return tvl::win::CompareIgnoreCase1252(a, b); }
int OrdreCasse(const std::string& a, const std::string& b) { return tvl::win::CompareCase1252(a, b); }

void BM_Paire_strcmp(benchmark::State& s) { Paires(s, Strcmp); }
void BM_Paire_strcasecmp(benchmark::State& s) { Paires(s, Strcasecmp); }
void BM_Paire_CompareIgnoreCase1252(benchmark::State& s) { Paires(s, OrdreIgnoreCasse); }
void BM_Paire_CompareCase1252(benchmark::State& s) { Paires(s, OrdreCasse); }
void BM_Tri4096_strcmp(benchmark::State& s) { Tri(s, Strcmp); }
void BM_Tri4096_CompareIgnoreCase1252(benchmark::State& s) { Tri(s, OrdreIgnoreCasse); }

// The worst case for the order: texts equal but for case, so that all three levels are read.
void BM_Egaux_CompareIgnoreCase1252(benchmark::State& state) {
    // Each accented letter faces its own capital (E8 and C8, E7 and C7, F4 and D4), so no
    // difference of letter or accent can end the comparison early.
    const std::string a = "Lef\xE8vre-Fran\xE7ois de la C\xF4te", b = "LEF\xC8VRE-FRAN\xC7OIS DE LA C\xD4TE";
    for (auto _ : state) benchmark::DoNotOptimize(tvl::win::CompareIgnoreCase1252(a, b));
}
void BM_Egaux_strcasecmp(benchmark::State& state) {
    // Written without accents because strcasecmp in the C locale folds only ASCII letters; an
    // accented pair would differ at the first accent and stop there.
    const std::string a = "Lefevre-Francois de la Cote", b = "LEFEVRE-FRANCOIS DE LA COTE";
    for (auto _ : state) benchmark::DoNotOptimize(strcasecmp(a.c_str(), b.c_str()));
}

} // namespace

BENCHMARK(BM_Paire_strcmp);
BENCHMARK(BM_Paire_strcasecmp);
BENCHMARK(BM_Paire_CompareIgnoreCase1252);
BENCHMARK(BM_Paire_CompareCase1252);
BENCHMARK(BM_Tri4096_strcmp);
BENCHMARK(BM_Tri4096_CompareIgnoreCase1252);
BENCHMARK(BM_Egaux_strcasecmp);
BENCHMARK(BM_Egaux_CompareIgnoreCase1252);
