// Reading the ministry's pupils extract into the staging tables: the pupils file scaled to 8.5 MB by
// scripts/agrandir-extrait.py with the guardians file of the same pupils, after the fixture's small
// geography, common and nomenclatures files that their codes name, read through the real import base
// (no transfer) while a base is open. Beside it, the floor: a bare QXmlStreamReader pass over the same
// files, every token read and nothing converted. Targets: 3 s, and a peak resident memory above that of
// the program with its base open under twice the size of the files. Measured once, each case in a
// process of its own (--benchmark_filter); the smoke run reads the same description at 40 pupils.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Application.h"
#include "Essai.h"
#include "Memoire.h"

#include <malloc.h>

#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "foundation/ServicesApplication.h"
#include "imports/eleves/BaseDbXMLSconet.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/ModulesTables.h"

using namespace tvl;

namespace {

// TVL_BANC_EXTRAIT names another folder of the same three files (an extract of the transfer's sizes).
std::string DossierGrand() {
    if (const char* d = std::getenv("TVL_BANC_EXTRAIT"); d && *d && !bench::EssaiRapide()) return d;
    return bench::EssaiRapide() ? TVL_DONNEES_ELEVES_PETIT : TVL_DONNEES_ELEVES_GRAND;
}

std::vector<std::pair<std::string, std::string>> FichiersExtrait() {
    const std::string fixture = TVL_SOURCE_DONNEES_ELEVES;
    return {{"BEE_GEOGRAPHIQUE", fixture + "/Geographie.xml"},
            {"BEE_COMMUN", fixture + "/Commun.xml"},
            {"BEE_NOMENCLATURES", fixture + "/Nomenclatures.xml"},
            {"BEE_ELEVES", DossierGrand() + "/Eleves.xml"},
            {"BEE_RESPONSABLES", DossierGrand() + "/Responsables.xml"}};
}

double TailleMio() {
    double t = 0;
    for (const auto& [racine, chemin] : FichiersExtrait()) t += double(std::filesystem::file_size(chemin));
    return t / (1024 * 1024);
}

void PreparerExtrait() {
    static bool pret = [] {
        bench::ApplicationBanc("bench_import_eleves");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        CreerBaseVide();
        InitialiserBaseDbXMLSconet();
        return true;
    }();
    (void)pret;
}

class TBaseBancExtrait : public TBaseDbXMLSconet {
public:
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
};

struct CompteExtrait {
    uint64_t articles = 0, traces = 0;
    bool lu = false;
};

CompteExtrait LireExtrait() {
    TBaseBancExtrait base;
    base.AvecTraces = true;
    base.CreerFichiersEtTables();
    for (auto& f : base.Fichiers) f->Selectionne = false;
    for (const auto& [racine, chemin] : FichiersExtrait()) {
        TFichierXML* f = base.FichierDeRacine(racine);
        f->Chemin = chemin;
        f->Selectionne = true;
    }
    bool abandon = false;
    std::unique_ptr<TErreurStatut> statut(base.LireFichiers(abandon));
    CompteExtrait c;
    c.lu = !statut;
    for (TTable* t : base.Tables)
        for (uint32_t p = 1; t->NumeroEnPosition(p, 0) != kIndiceArticleNul; ++p) ++c.articles;
    c.traces = base.LignesTrace().size();
    return c;
}

void BM_ExtraitEleves(benchmark::State& state) {
    PreparerExtrait();
    CompteExtrait c;
    bench::MemoireAppel m;
    const size_t tasAvant = mallinfo2().uordblks;
    double anon = 0, fichier = 0;
    for (auto _ : state)
        m = bench::MesurerMemoire([&] {
            const double a = bench::LigneStatutMio("RssAnon"), f = bench::LigneStatutMio("RssFile");
            c = LireExtrait();
            anon = bench::LigneStatutMio("RssAnon") - a;
            fichier = bench::LigneStatutMio("RssFile") - f;
        });
    // Resident memory grown by the reading once the import base is gone: the heap kept by the
    // allocator, and the program's own code and data pages read in for the first time.
    state.counters["anonyme_en_plus_Mio"] = anon;
    state.counters["code_en_plus_Mio"] = fichier;
    // What the heap still holds once the import base is gone and the program has been idle once
    // (the staging tables' article factories go with the collector).
    TServicesApplication::ExecuterServices();
    state.counters["tas_restant_Mio"] = (double(mallinfo2().uordblks) - double(tasAvant)) / (1024 * 1024);
    if (!c.lu) state.SkipWithError("extrait refusé");
    state.counters["articles"] = double(c.articles);
    state.counters["traces"] = double(c.traces);
    state.counters["fichiers_Mio"] = TailleMio();
    state.counters["base_ouverte_Mio"] = m.Avant;
    state.counters["crete_en_plus_Mio"] = m.Crete - m.Avant;
}
BENCHMARK(BM_ExtraitEleves)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExtraitElevesPlancher(benchmark::State& state) {
    PreparerExtrait();
    uint64_t jetons = 0;
    bench::MemoireAppel m;
    for (auto _ : state)
        m = bench::MesurerMemoire([&] {
            jetons = 0;
            for (const auto& [racine, chemin] : FichiersExtrait()) {
                QFile f(QString::fromStdString(chemin));
                f.open(QIODevice::ReadOnly);
                QXmlStreamReader x(&f);
                while (!x.atEnd()) {
                    x.readNext();
                    ++jetons;
                }
                if (x.hasError()) state.SkipWithError("XML illisible");
            }
        });
    state.counters["jetons"] = double(jetons);
    state.counters["fichiers_Mio"] = TailleMio();
    state.counters["crete_en_plus_Mio"] = m.Crete - m.Avant;
}
BENCHMARK(BM_ExtraitElevesPlancher)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
