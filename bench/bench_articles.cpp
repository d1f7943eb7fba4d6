// The object base beside std::map: 100,000 articles written through the table (columns, a unique
// index on the code, an index without rule on the name), then 100,000 look-ups through the unique
// index. The counters give nanoseconds per operation and std::map's time divided by ours (above 1:
// ours is faster).
#include "Mesure.h"
#include "Essai.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/CustomTable.h"
#include "objectdb/ListeArticles.h"

namespace tvl {

// The row class defines its own indexes, and the benchmark then names them by creation order: 1
// for the code, 2 for the name. Swapping the two calls would send ChercherArticle(a, 1, r) to the
// name index.
class TArticleBanc : public TArticle {
    TVL_CLASSE(TArticleBanc)
public:
    void DefinirIndex(TTable& table) const override {
        table.CreerIndex("Code", {{0, 0, 0}}, ruiCleUnique);
        table.CreerIndex("Nom", {{1, 0, 0}}, ruiSansRegle);
    }
};
TVL_DEFINIR_CLASSE(TArticleBanc, TArticle, &CreerInstance<TArticleBanc>)

namespace {

// The last number is the property's position, used again by SetCardinal(0), SetString(1),
// SetDouble(2) and the column lists of DefinirIndex, so these must change together.
const TInfoPropriete kProprietes[] = {
    {"Code", "CARDINAL", tkInteger, nullptr, 0},
    {"Nom", "STRING", tkLString, nullptr, 1},
    {"Note", "Double", tkFloat, nullptr, 2},
};

template <typename F>
double Mesurer(F&& f) { return tvl::bench::Mesurer<std::nano>(f); }

struct Ligne {
    std::string nom;
    double note;
};

const size_t kNombre = tvl::bench::Taille<size_t>(100000);

std::vector<uint32_t> Codes() {
    std::vector<uint32_t> v(kNombre);
    std::mt19937 rng(42);
    // Distinct codes, as the unique index needs: 1, 8, 15, up to 699,994 for 100,000 rows. The
    // shuffle then makes them arrive out of order.
    for (size_t i = 0; i < kNombre; ++i) v[i] = static_cast<uint32_t>(i * 7 + 1);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

void Collecter() {
    if (TServiceCollectables* s = TServiceCollectablesApplication::Service()) delete s->Executer();
}

void Articles(benchmark::State& etat) {
    static bool inscrit = false;
    if (!inscrit) {
        EnregistrerProprietesPubliees(TArticleBanc::Classe(), kProprietes);
        inscrit = true;
    }
    const std::vector<uint32_t> codes = Codes();
    for (auto _ : etat) {
        TBase base;
        TTable* t = nullptr;
        delete base.CreerTable(TArticleBanc::Classe(), &t);
        // One transient article serves as the buffer for every insert and, later, as the search
        // key; it is released once the look-ups are done.
        TArticle* a = TArticle::CreerTransitoire(TArticleBanc::Classe(), nullptr, kIndiceArticleNul);
        const double insTvl = Mesurer([&] {
            for (uint32_t c : codes) {
                a->SetCardinal(0, c);
                // The remainder leaves at most 1,000 names, so about 100 rows share each one at
                // full size; this is why the name index cannot be unique.
                a->SetString(1, "Nom " + std::to_string(c % 1000));
                a->SetDouble(2, c * 0.5);
                a->DetacherReference();
                t->AjouterArticle(a);
            }
            // Asked for inside the timed block so that the postponed sort is charged to the
            // inserts.
            t->ListeArticles(2);  // the index without rule sorts its pending rows
        });
        uint64_t trouves = 0;
        const double chTvl = Mesurer([&] {
            for (uint32_t c : codes) {
                a->SetCardinal(0, c);
                uint8_t r;
                // The search gives a position in index 1, which NumeroEnPosition turns into a
                // record number; it counts only when r comes back 0.
                const uint32_t p = t->ChercherArticle(a, 1, r);
                trouves += r == 0 ? t->NumeroEnPosition(p, 1) : 0;
            }
        });
        a->Relacher();
        std::map<uint32_t, Ligne> m;
        // A second ordered container, so that the map side also maintains an order by name.
        std::multimap<std::string, uint32_t> parNom;
        const double insMap = Mesurer([&] {
            for (uint32_t c : codes) {
                auto [it, neuf] = m.try_emplace(c, Ligne{"Nom " + std::to_string(c % 1000), c * 0.5});
                if (neuf) parNom.emplace(it->second.nom, c);
            }
        });
        const double chMap = Mesurer([&] {
            for (uint32_t c : codes) {
                auto it = m.find(c);
                trouves += it != m.end() ? it->first : 0;
            }
        });
        benchmark::DoNotOptimize(trouves);
        // Only the table's time is reported, converted from nanoseconds to the seconds
        // SetIterationTime expects; the map's time appears in the counters alone.
        etat.SetIterationTime((insTvl + chTvl) / 1e9);
        etat.counters["ins_ns_tvl"] = insTvl / kNombre;
        etat.counters["ins_ns_map"] = insMap / kNombre;
        etat.counters["ins_x_map"] = insMap / insTvl;
        etat.counters["ch_ns_tvl"] = chTvl / kNombre;
        etat.counters["ch_ns_map"] = chMap / kNombre;
        etat.counters["ch_x_map"] = chMap / chTvl;
        Collecter();
    }
}
BENCHMARK(Articles)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvl
