// The cleaning that turns last year's base into the new year's (`NettoyerBase`), beside what the
// user waits for around it: opening the same base (its single file read whole) and saving it (the
// single file written, pushed to the disk and renamed).
// The base: 80 classes, four subjects, n pupils each with a guardians record, two class memberships
// in the ending year, a group membership and four subject options of this year; n = 2,000 (and
// 4,000 to show how the cleaning grows). The base is built again before each cleaning, outside the
// time measured. The summary prints the three times and the cleaning's share of an open and a save.
#include <benchmark/benchmark.h>

#include "Mesure.h"
#include "Application.h"
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Essai.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/ModulesBasefile.h"
#include "basefile/NettoyageBase.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

constexpr double kPremierJour = 46265; // 31/08/2026

void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_nettoyage");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // the base lives in memory, as last year's base does while it is cleaned
        ReseauInactif = true;
        return true;
    }();
    (void)pret;
}

std::string Dossier() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

void RemplirBase(uint32_t n) {
    LibererTables();
    DefinirTables();
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kPremierJour;
    c.DernierJour = kPremierJour + 364;
    EcrireCalendrier(c);
    std::vector<uint32_t> classes, matieres, groupes;
    for (int i = 0; i < 80; ++i) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "C%02d", i);
        CreerClasse(nom);
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        std::snprintf(nom, sizeof nom, "G%02d", i);
        GroupesCreer(nom);
        groupes.push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
    }
    for (const char* code : {"ANG", "ESP", "LAT", "GRE"}) {
        CreerMatiere(std::string("Option ") + code, code, 0, 0, false);
        matieres.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
    }
    for (uint32_t i = 0; i < n; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        if (!CreerEleve(nom, "Prenom", classes[i % 80], 40000 + i % 700)) continue;
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter(nom);
        EleveEnregistrerResponsables(famille);
        AffecterEleveALaClasse(eleve, classes[(i + 1) % 80], kPremierJour + 150, kPremierJour + 364);
        GroupeAjouterEleve(eleve, groupes[i % 80], kPremierJour, kPremierJour + 364);
        for (int32_t rang = 1; rang <= 4; ++rang) CreerRelationMatiereEleve(matieres[rang - 1], eleve, rang, true, 1);
    }
}

struct Mesure {
    double nettoyage = 0, ouverture = 0, enregistrement = 0;
    int n = 0;
};
std::map<int64_t, Mesure> Mesures;

void BM_Nettoyage(benchmark::State& etat) {
    Preparer();
    const uint32_t n = bench::Taille(uint32_t(etat.range(0)));
    const std::string base = Dossier() + "/Ecole" + std::to_string(n) + ".TVL";
    Mesure& m = Mesures[n];
    for (auto _ : etat) {
        etat.PauseTiming();
        RemplirBase(n);
        etat.ResumeTiming();
        m.enregistrement += Mesurer([&] {
            if (!EnregistrerFichierBase(base, true)) etat.SkipWithError("enregistrement refus\xE9");
        });
        m.ouverture += Mesurer([&] {
            InitialiserEnteteBase();
            if (!LireFichierBase(base)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kPremierJour;
        c.DernierJour = kPremierJour + 364;
        EcrireCalendrier(c);
        OptionsNettoyageBase = {};
        OptionsNettoyageBase.PremierJour = kPremierJour + 365;
        m.nettoyage += Mesurer([] { NettoyerBase(); });
        ++m.n;
        if (ElevesCompter() < n) etat.SkipWithError("des \xE9l\xE8ves manquent");
        if (UniteRelationsClasseEleve().Compter() != 0) etat.SkipWithError("des appartenances restent");
        etat.counters["nettoyage_ms"] = m.nettoyage / m.n;
        etat.counters["x_ouverture"] = m.ouverture / m.nettoyage;
        etat.counters["x_enregistrement"] = m.enregistrement / m.nettoyage;
    }
}

void Resume(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| élèves | nettoyage (ms) | ouverture (ms) | enregistrement (ms) | nettoyage / (ouverture + enregistrement) |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    for (const auto& [eleves, m] : Mesures) {
        if (!m.n) continue;
        std::printf("| %lld | %.1f | %.1f | %.1f | %.2f |\n", static_cast<long long>(eleves), m.nettoyage / m.n, m.ouverture / m.n,
                    m.enregistrement / m.n, m.nettoyage / (m.ouverture + m.enregistrement));
    }
}

} // namespace

BENCHMARK(BM_Nettoyage)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Resume)->Iterations(1);
