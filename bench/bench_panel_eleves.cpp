// Rebuilding the docked pupil panel over 2,000 pupils in 80 classes (both selected), beside sorting
// the same name and first-name keys in a std::vector with std::sort. Counters: milliseconds of each
// and the rebuild's time divided by the sort's (how much the panel's tables, memberships and sort
// keys cost over the bare sort).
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
#include "dialogs/ModulesDialogs.h"
#include "dialogs/PanelEleves.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/ModulesTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

// The keys stay in creation order, one pair a pupil, so that the reference sort handles the same
// names as the panel; classes holds record numbers, which the panel's selection takes.
struct Base {
    std::vector<uint32_t> classes;
    std::vector<std::pair<std::string, std::string>> cles;
};

// The base is a static built by the first call, so the sizes given to later calls change nothing.
// The benchmark library may enter the benchmark function several times while it settles its number
// of iterations, and the pupils must not be created again each time.
Base& Preparer(int eleves, int nombreClasses) {
    static Base b = [&] {
        tvl::bench::ApplicationBanc("bench_panel_eleves");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        CreerBaseVide();
        Base r;
        for (int c = 0; c < nombreClasses; ++c) {
            CreerClasse("C" + std::to_string(1000 + c));
            // The number is that of the current record, so it is read straight after the creation,
            // before another one moves it.
            r.classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        static const char* const noms[] = {"MARTIN", "BERNARD", "DUBOIS", "DURAND", "LEFEVRE", "MOREAU", "GIRARD", "ROUX"};
        for (int i = 0; i < eleves; ++i) {
            // Pupil 17 becomes BERNARD2 (17 % 8 = 1, 17 / 8 = 2). No two pupils share a name, so
            // the reference sort never has to compare first names.
            const std::string nom = std::string(noms[i % 8]) + std::to_string(i / 8);
            const std::string prenom = "Prenom" + std::to_string(i);
            CreerEleve(nom, prenom, r.classes[size_t(i % nombreClasses)], 0);
            r.cles.emplace_back(nom, prenom);
        }
        double d = 0, f = 0;
        AnneeScolairePanel(d, f);
        AffichagePeriodes.Selection.DateDebut = d;
        AffichagePeriodes.Selection.DateFin = f;
        return r;
    }();
    return b;
}

void ReconstruirePanel(benchmark::State& etat) {
    const int eleves = tvl::bench::Taille(2000, 100), classes = tvl::bench::Taille(80, 4);
    Base& b = Preparer(eleves, classes);
    QWidget hote;
    hote.resize(400, 700);
    SelectionRessources.Genre = kVueRessourceClasses;
    // Every class is selected, so every pupil must have a row; the row count tested in the loop
    // rests on this.
    SelectionRessources[kVueRessourceClasses].Definir(b.classes);
    DispositionFenetrePrincipale->ZoneTravail.Hauteur = 700;
    OngletCourant = 4;
    AfficherPanelElevesSelection(&hote);
    double panel = 0, tri = 0;
    int64_t tours = 0;
    for (auto _ : etat) {
        auto t0 = Horloge::now();
        ActualiserPanelElevesSelection(true);
        auto t1 = Horloge::now();
        // A fresh copy each round: sorting b.cles itself would hand the later rounds keys already
        // in order. The copy is counted in the sort's time.
        std::vector<std::pair<std::string, std::string>> cles = b.cles;
        std::sort(cles.begin(), cles.end());
        benchmark::DoNotOptimize(cles.data());
        auto t2 = Horloge::now();
        panel += std::chrono::duration<double, std::milli>(t1 - t0).count();
        tri += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ++tours;
        // The rows are counted after t2, so the test enters neither of the two sums.
        if (StockageNombreRecords(TableLignesEleves) != uint32_t(eleves)) etat.SkipWithError("rows missing");
    }
    // The panel is withdrawn while hote still exists, as this local widget is destroyed when the
    // function returns.
    RetirerPanelElevesSelection();
    OngletCourant = 0;
    etat.counters["ms_panneau"] = panel / double(tours);
    etat.counters["ms_std_sort"] = tri / double(tours);
    etat.counters["x_sort"] = tri > 0 ? panel / tri : 0;
}
BENCHMARK(ReconstruirePanel)->Unit(benchmark::kMillisecond);

} // namespace
