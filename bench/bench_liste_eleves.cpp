// Rebuilding the pupils list over 2,000 pupils (sort table, keys by name and first name) and
// re-sorting it by birth date, beside sorting the same keys in a std::vector with std::sort.
// Counters: milliseconds of each and the list's time divided by the sort's.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "basefile/CreationBase.h"
#include "basefile/ModulesBasefile.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ModulesControls.h"
#include "controls/RegistreCoquille.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "people/pupils/EcnEleve.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

std::vector<std::pair<std::string, std::string>>& Preparer(int eleves) {
    static std::vector<std::pair<std::string, std::string>> cles = [&] {
        tvl::bench::ApplicationBanc("bench_liste_eleves");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        CreerBaseVide();
        CreerClasse("6A");
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        static const char* const noms[] = {"MARTIN", "BERNARD", "DUBOIS", "DURAND", "LEFEVRE", "MOREAU", "GIRARD", "ROUX"};
        std::vector<std::pair<std::string, std::string>> r;
        for (int i = 0; i < eleves; ++i) {
            const std::string nom = std::string(noms[i % 8]) + std::to_string(i / 8);
            const std::string prenom = "Prenom" + std::to_string(i);
            CreerEleve(nom, prenom, classe, 36000 + (i * 37) % 3000);
            r.emplace_back(nom, prenom);
        }
        RegistreCoquille().InitialiserVues();
        return r;
    }();
    return cles;
}

void ReconstruireEtTrierListe(benchmark::State& etat) {
    const int eleves = tvl::bench::Taille(2000, 100);
    auto& cles = Preparer(eleves);
    QWidget hote;
    hote.resize(900, 700);
    OngletCourant = 1;
    VueRessourceCourante = kVueRessourceEleves;
    ActiverVueEleves(&hote, false);
    double liste = 0, tri = 0;
    int64_t tours = 0;
    for (auto _ : etat) {
        auto t0 = Horloge::now();
        ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
        FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveNom");
        RemplirListeEleves();
        FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveNaissance");
        FicheListeEleves()->ListeElevesSurTrierColonnes();
        auto t1 = Horloge::now();
        std::vector<std::pair<std::string, std::string>> v = cles;
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
        auto t2 = Horloge::now();
        liste += std::chrono::duration<double, std::milli>(t1 - t0).count();
        tri += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++tours;
        if (StockageNombreRecords(listeeleves::TableTriEleves) != uint32_t(eleves)) etat.SkipWithError("rows missing");
    }
    DesactiverVueEleves();
    VueRessourceCourante = 0;
    OngletCourant = 0;
    etat.counters["ms_liste"] = liste / double(tours);
    etat.counters["ms_std_sort"] = tri / double(tours);
    etat.counters["x_sort"] = tri > 0 ? liste / tri : 0;
}
BENCHMARK(ReconstruireEtTrierListe)->Unit(benchmark::kMillisecond);

} // namespace
