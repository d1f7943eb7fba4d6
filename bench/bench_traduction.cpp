// The translation dictionary: building it from a language module of 20,000 entries, and looking
// keys up with TraduireCle, beside a std::unordered_map filled from the same entries.
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "objectdb/ChangementDeLangue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/ResourceModules.h"

namespace {

// Compares the program's translation dictionary with a hash map, first for building, then for
// look-up. Chaines generates the entries once; Module writes them to a temporary module file for
// the dictionary, while CarteDepuis parses the same text directly. Both look-up cases draw their
// keys from ClesDemandees, so they ask for the same entries in the same order.
const int kEntrees = tvl::bench::Taille(20000);

std::string Cle(int i) { return "EcnCleEssai" + std::to_string(i); }

const std::string& Chaines() {
    static const std::string c = [] {
        std::string s;
        // The texts are UTF-8. The literal is cut after \xA7 because a hex escape takes every hex
        // digit that follows, and the "a" of "ais" is one.
        for (int i = 0; i < kEntrees; ++i)
            s += "<chaine cle=\"" + Cle(i) + "\">Texte fran\xC3\xA7" "ais num\xC3\xA9ro " + std::to_string(i) +
                 " &amp; suite</chaine>\n";
        return s;
    }();
    return c;
}

// The peer: the same entries read into a hash map of 1252 texts, with the same entity and
// code-page work done once at load.
std::unordered_map<std::string, std::string> CarteDepuis(const std::string& r) {
    std::unordered_map<std::string, std::string> m;
    m.reserve(kEntrees);
    size_t p = 0;
    for (;;) {
        // The offsets are the lengths of the markers: 5 for cle=", 2 for "> and 9 for </chaine>.
        // For entry 7 the key runs from o + 5 over f - o - 5 = 12 characters, EcnCleEssai7. The
        // text must have the exact form Chaines writes.
        const size_t o = r.find("cle=\"", p);
        if (o == std::string::npos) break;
        const size_t f = r.find("\">", o + 5);
        const size_t t = r.find("</chaine>", f + 2);
        std::string texte = r.substr(f + 2, t - f - 2);
        // The search resumes after the restored &, so each entity is decoded once only.
        for (size_t a = texte.find("&amp;"); a != std::string::npos; a = texte.find("&amp;", a + 1)) texte.replace(a, 5, "&");
        m.emplace(r.substr(o + 5, f - o - 5), *tvl::win::Utf8ToCp1252(texte));
        p = t + 9;
    }
    return m;
}

// dossier has to stay declared before fichier, whose initialiser uses its path; members are
// initialised in declaration order.
struct ModuleEssai {
    QTemporaryDir dossier;
    std::string fichier = (dossier.path() + "/essai.tlr").toStdString();
    ModuleEssai() { tvl::win::WriteModuleFile(fichier, {{"CHAINES", Chaines()}}); }
};

ModuleEssai& Module() {
    static ModuleEssai m;
    return m;
}

void ConstruireDictionnaire(benchmark::State& state) {
    const tvl::ModuleHandle h = tvl::win::LoadDataModule(Module().fichier);
    tvl::TDictionnaire* d = tvl::TDictionnaire::Acquerir();
    for (auto _ : state) {
        // A new table in each iteration makes LireChaines fill it from nothing; its destruction is
        // timed too.
        tvl::TTableTraductions t;
        d->LireChaines(h, t);
        benchmark::DoNotOptimize(t.NombreEntrees());
    }
    tvl::TDictionnaire::Liberer();
    tvl::win::FreeDataModule(h);
    state.SetItemsProcessed(state.iterations() * kEntrees);
}

void ConstruireUnorderedMap(benchmark::State& state) {
    // The map is a temporary, so its destruction also counts.
    for (auto _ : state) benchmark::DoNotOptimize(CarteDepuis(Chaines()).size());
    state.SetItemsProcessed(state.iterations() * kEntrees);
}

std::vector<std::string> ClesDemandees() {
    std::mt19937 gen(7);
    std::vector<std::string> v;
    // 4096 is a power of two, which lets the look-up loops wrap with & 4095: request 4096 takes
    // key 0 again. Changing one means changing the other.
    for (int i = 0; i < 4096; ++i) {
        std::string c = Cle(static_cast<int>(gen() % kEntrees));
        if (i % 3 == 0) c[0] = 'e';  // asked with another case now and then
        v.push_back(std::move(c));
    }
    return v;
}

void TraduireCle(benchmark::State& state) {
    // Loading comes before the loop, so only the look-ups are timed.
    tvl::TImplChangementDeLangue::ChargerModule(Module().fichier, nullptr);
    const std::vector<std::string> cles = ClesDemandees();
    std::string t;
    size_t i = 0, trouvees = 0;
    for (auto _ : state) {
        tvl::TraduireCle(cles[i++ & 4095], 0, t);
        trouvees += !t.empty();
    }
    benchmark::DoNotOptimize(trouvees);
    state.SetItemsProcessed(state.iterations());
}

void UnorderedMapFind(benchmark::State& state) {
    const auto m = CarteDepuis(Chaines());
    std::vector<std::string> cles = ClesDemandees();
    for (auto& c : cles) c[0] = 'E';  // a hash map knows only the exact case
    std::string t;
    size_t i = 0, trouvees = 0;
    for (auto _ : state) {
        auto it = m.find(cles[i++ & 4095]);
        // The text is copied into a string reused between iterations, as TraduireCle fills t, so
        // both sides deliver their result in the same way.
        if (it != m.end()) t = it->second;
        else t.clear();
        trouvees += !t.empty();
    }
    benchmark::DoNotOptimize(trouvees);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ConstruireDictionnaire)->Unit(benchmark::kMillisecond);
BENCHMARK(ConstruireUnorderedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(TraduireCle);
BENCHMARK(UnorderedMapFind);

} // namespace
