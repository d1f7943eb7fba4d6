// The service list of a large school (80 classes, 1,200 main services and 300 sub-services): built
// from every class and sorted by teacher, then the list's sort alone, beside the same rows sorted in
// a plain vector by the same keys with std::stable_sort and a byte comparison. Counters: milliseconds
// of each, and each one's time divided by the plain vector's.
#include "Mesure.h"
#include "Essai.h"
#include <benchmark/benchmark.h>

#include "Application.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/ModulesTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/UnitesServices.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

constexpr uint32_t kClasses = 80, kMatieres = 15, kProfesseurs = 110;

// The seven tables of a new base, filled with the school; the journal and the brackets are no-ops.
void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_services");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesControls()});
        return true;
    }();
    (void)pret;
    LibererTables();
    ReseauTables.Verrouiller = [](bool, uint8_t) { return true; };
    ReseauTables.Deverrouiller = [](bool) {};
    ReseauTables.Signaler = [](uint8_t, int32_t, uint32_t) {};
    for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".RNM", ".SER", ".RGE"}) UniteServicesParTag(tag)->DefinirTable();
    // The classes, subjects and teachers the services name, as real records.
    for (const char* tag : {".CLA", ".MAT", ".PRO"}) UniteParTag(tag)->DefinirTable();
    for (uint32_t c = 1; c <= bench::Taille(kClasses, 2u); ++c)
        CreerClasse(std::to_string(6 - (c - 1) / 20) + "EME " + char('A' + (c - 1) % 20));
    static const char* const matieres[] = {"Francais", "Mathematiques", "Histoire-geographie", "Anglais", "Allemand",
                                           "Espagnol", "Physique-chimie", "SVT", "Technologie", "Arts plastiques",
                                           "Education musicale", "EPS", "Latin", "Grec", "Vie de classe"};
    for (const char* m : matieres) CreerMatiere(m, "", 0, 0, false);
    static const char* const professeurs[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "RICHARD", "PETIT", "DURAND", "LEROY", "MOREAU", "SIMON"};
    for (uint32_t p = 1; p <= kProfesseurs; ++p) CreerProfesseur(std::string(professeurs[p % 11]) + " " + std::to_string(p), "");
    // 80 classes x 15 subjects; the maths and French of 75 classes have a written and an oral part.
    std::vector<uint32_t> ecrit(3), oral(3);
    for (uint32_t m : {1u, 2u}) {
        CreerSousMatiere(m, "Ecrit");
        ecrit[m] = StockageNumeroRecordCourant(UniteSousMatieres().Table());
        CreerSousMatiere(m, "Oral");
        oral[m] = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    }
    const uint32_t classes = bench::Taille(kClasses, 2u);
    for (uint32_t c = 1; c <= classes; ++c)
        for (uint32_t m = 1; m <= kMatieres; ++m) {
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = m;
            s.Classe = c;
            s.Professeur = 1 + (c * 7 + m * 13) % kProfesseurs;
            ServicesCreer(s, nullptr, true);
            const uint32_t principal = StockageNumeroRecordCourant(UniteServices().Table());
            if (m <= 2 && c <= classes * 15 / 16) {
                CreerSousService(principal, ecrit[m], 256);
                CreerSousService(principal, oral[m], 256);
            }
        }
}

std::vector<uint32_t> ToutesLesClasses() {
    std::vector<uint32_t> v;
    for (uint32_t c = 1; c <= bench::Taille(kClasses, 2u); ++c) v.push_back(c);
    return v;
}

// The plain pair: the rows' keys in a vector, sorted by teacher then class, each main row's block
// kept together through its position.
struct Rangee {
    std::string Professeur, Classe;
    uint32_t Bloc, Rang;
};
void TrierVecteur(std::vector<Rangee>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Rangee& a, const Rangee& b) {
        if (a.Bloc == b.Bloc) return a.Rang < b.Rang;
        if (int c = a.Professeur.compare(b.Professeur)) return c < 0;
        return a.Classe < b.Classe;
    });
}

void BM_ListeServicesEcole(benchmark::State& etat) {
    Preparer();
    const std::vector<uint32_t> classes = ToutesLesClasses();
    double construireTrier = 0, trier = 0, vecteur = 0;
    size_t lignes = 0;
    for (auto _ : etat) {
        construireTrier += Mesurer([&] {
            ConstruireListeServices(kListeParClasses, classes, true, 0);
            TrierListeServices("ColServiceProfesseur", "ColServiceEleve");
        });
        lignes = ListeServices().Lignes.size();
        // The list's sort alone, from the built order.
        ConstruireListeServices(kListeParClasses, classes, true, 0);
        trier += Mesurer([] { TrierListeServices("ColServiceProfesseur", "ColServiceEleve"); });
        std::vector<Rangee> v;
        uint32_t bloc = 0, rang = 0;
        ConstruireListeServices(kListeParClasses, classes, true, 0);
        for (const LigneService& l : ListeServices().Lignes) {
            if (!l.SousService) ++bloc;
            // A sub-service row sorts by its main row's keys.
            v.push_back({l.SousService ? v.back().Professeur : l.TexteProfesseur, l.TexteClasseGroupe, bloc, rang++});
        }
        vecteur += Mesurer([&] { TrierVecteur(v); });
        benchmark::DoNotOptimize(v.data());
    }
    const double n = static_cast<double>(etat.iterations());
    etat.counters["lignes"] = static_cast<double>(lignes);
    etat.counters["construire_trier_ms"] = construireTrier / n;
    etat.counters["trier_ms"] = trier / n;
    etat.counters["vecteur_ms"] = vecteur / n;
    etat.counters["construire_trier_sur_vecteur"] = construireTrier / vecteur;
    etat.counters["trier_sur_vecteur"] = trier / vecteur;
    LibererListeServices();
}
BENCHMARK(BM_ListeServicesEcole)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
