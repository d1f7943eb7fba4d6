// The first page of the levels and of the reference subjects as the general lists tab draws it: 19
// rows in label order (the levels from their second, the first is never listed), each row's text
// read and, for the red of the unused ones, the "used" test of the row; beside it the same page
// without the test, in the same run. The base: 2,000 pupils in 80 classes, 40 levels (the built-in
// ones and 32 more, a class on every other one) and 60 reference subjects (a subject on every other
// one). Counters: microseconds per page with and without the test, and their ratio.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"
#include <cstdio>
#include <string>
#include <vector>

#include "admin/settings/OngletGeneral.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

constexpr int kLignesPage = 19;

void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_onglet_general");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

void RemplirBase(uint32_t eleves) {
    LibererTables();
    DefinirTables();
    CalendrierBase c = LireCalendrier();
    c.PremierJour = 45900;
    c.DernierJour = 45900 + 364;
    EcrireCalendrier(c);
    CreerNiveauxParDefaut();
    for (int i = 0; i < 32; ++i) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "N%02d", i);
        NiveauxCreer(nom, true);
    }
    // a class on every other level, in label order
    std::vector<uint32_t> niveaux;
    {
        TTableStockage* t = UniteNiveaux().Table();
        for (bool ok = StockageAllerALaPosition(t, 2, 2); ok; ok = StockageAllerAuSuivant(t, 2))
            niveaux.push_back(StockageNumeroRecordCourant(t));
    }
    std::vector<uint32_t> classes;
    for (int i = 0; i < 80; ++i) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "C%02d", i);
        CreerClasse(nom);
        ModifierNiveauClasse(niveaux[size_t(i % ((niveaux.size() + 1) / 2)) * 2]);
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
    }
    std::vector<uint32_t> metas;
    for (int i = 0; i < 60; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "Equivalence %02d", i);
        MetaMatieresCreer(nom, " ", 1);
        metas.push_back(StockageNumeroRecordCourant(UniteMetaMatieres().Table()));
    }
    for (int i = 0; i < 30; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "M%02d", i);
        CreerMatiere(std::string("Matiere ") + code, code, metas[size_t(i) * 2], 0, false);
    }
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        CreerEleve(nom, "Prenom", classes[i % 80], 40000 + i % 700);
    }
}

// One page walked as the list does it; the number of rows drawn in red.
int Page(int32_t genre, bool avecTest) {
    TTableStockage* t = TableDuGenre(genre);
    TPositionSauvee garde(t);
    int rouges = 0;
    std::string texte;
    bool ok = StockageAllerALaPosition(t, 2, 1 + SautDuGenre(genre));
    for (int ligne = 0; ok && ligne < kLignesPage; ++ligne, ok = StockageAllerAuSuivant(t, 2)) {
        if (genre == sgNiveaux) NiveauDonnerLibelle(true, texte);
        else texte = MetaMatiereCourante().Nom.Texte();
        benchmark::DoNotOptimize(texte);
        if (avecTest && !ArticleCourantUtilise(genre)) ++rouges;
    }
    return rouges;
}

void PremierePage(benchmark::State& etat) {
    Preparer();
    const int32_t genre = int32_t(etat.range(0));
    static bool rempli = false;
    if (!rempli) {
        RemplirBase(bench::Taille(2000u));
        rempli = true;
    }
    if (ElevesCompter() == 0) etat.SkipWithError("base vide");
    double avec = 0, sans = 0;
    int64_t n = 0;
    int rouges = 0;
    for (auto _ : etat) {
        const double a = bench::Mesurer<std::micro>([&] { rouges = Page(genre, true); });
        const double b = bench::Mesurer<std::micro>([&] { Page(genre, false); });
        etat.SetIterationTime(a / 1e6);
        avec += a;
        sans += b;
        ++n;
    }
    etat.counters["us_avec_test"] = avec / double(n);
    etat.counters["us_sans_test"] = sans / double(n);
    etat.counters["x_test"] = avec / sans;
    etat.counters["rouges"] = rouges;
}

} // namespace

BENCHMARK(PremierePage)->Arg(sgNiveaux)->Arg(sgMetaMatieres)->UseManualTime()->Unit(benchmark::kMicrosecond);
