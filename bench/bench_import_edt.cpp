// Reading the timetable product's files into the staging stores: the hand-written folder of the
// tests (tests/data/edt/v14) scaled to 1,200 courses, every row of its course files written 80
// times by scripts/ecrire-dbf.py --echelle 80, the idents moved on; the timetable import's list
// built and each listed file read through its reader (version, constants, hour labels, periods,
// courses and their after-read pass, resources, rooms, cancellations, substitutions). Beside it,
// the peer: a plain sequential read of the same files, each record's fields copied out. Target 1 s.
#include <benchmark/benchmark.h>

#include "Essai.h"
#include "Mesure.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/UniteTable.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "timetable/ImportVyx.h"
#include "timetable/ListesImportVyx.h"

using namespace tvl;

namespace {

std::string DossierImportEdt() { return TVL_DONNEES_EDT_1200 "/v14"; }

void PreparerImportEdt() {
    static bool pret = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = EncoderDate(2027, 7, 4);
        EcrireCalendrier(c);
        return true;
    }();
    (void)pret;
}

uint32_t Lignes(TTableStockage* t) { return t ? StockageNombreRecords(t) : 0; }

struct CompteImportEdt {
    uint32_t cours = 0, relations = 0, annulations = 0, substitutions = 0;
};

CompteImportEdt ImporterEdt() {
    StockagesImportCreer();
    ReinitialiserImportVyx();
    DefinirDossierImport(DossierImportEdt(), kImportDonneesVyx);
    ImportVyx().TypeImport = kImportDonneesVyx;
    ImportVyx().DonneesAImporter = kDonneesEmploiDuTemps;
    LireVersionProduit(true);
    ConstruireListeFichiersImport();
    LireFichiersImport();
    return {Lignes(ImportCours), Lignes(ImportRelationsCours), Lignes(ImportAnnulationsCours), Lignes(ImportCoursSubstitution)};
}

// The peer: each file read whole with plain reads, then every field of every live record copied
// into a string, with no conversion and nothing kept.
size_t LectureSequentielle() {
    size_t champs = 0;
    for (const auto& e : std::filesystem::directory_iterator(DossierImportEdt())) {
        std::ifstream f(e.path(), std::ios::binary);
        const std::vector<uint8_t> o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (o.size() < 32) continue;
        const uint32_t n = o[4] | o[5] << 8 | o[6] << 16 | uint32_t(o[7]) << 24;
        const uint32_t entete = o[8] | o[9] << 8, longueur = o[10] | o[11] << 8;
        std::vector<uint8_t> longueurs;
        for (size_t p = 32; p + 32 < entete && o[p] != 0x0D; p += 32) longueurs.push_back(o[p + 16]);
        std::string valeur;
        for (uint32_t r = 0; r < n && entete + size_t(r + 1) * longueur <= o.size(); ++r) {
            size_t p = entete + size_t(r) * longueur;
            if (o[p] == '*') continue;
            ++p;
            for (uint8_t l : longueurs) {
                valeur.assign(reinterpret_cast<const char*>(&o[p]), l);
                benchmark::DoNotOptimize(valeur);
                p += l;
                ++champs;
            }
        }
    }
    return champs;
}

void BM_ImportEdt1200Cours(benchmark::State& state) {
    PreparerImportEdt();
    CompteImportEdt compte;
    for (auto _ : state) compte = ImporterEdt();
    state.counters["cours"] = compte.cours;
    state.counters["ressources"] = compte.relations;
    state.counters["annulations"] = compte.annulations;
    state.counters["substitutions"] = compte.substitutions;
    StockagesImportLiberer();
}
BENCHMARK(BM_ImportEdt1200Cours)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportEdtLectureSequentielle(benchmark::State& state) {
    size_t champs = 0;
    for (auto _ : state) champs = LectureSequentielle();
    state.counters["champs"] = double(champs);
}
BENCHMARK(BM_ImportEdtLectureSequentielle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
