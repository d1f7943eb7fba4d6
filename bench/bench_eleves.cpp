// Opening and saving a base of pupils, in its two forms: the single base file (written whole, read
// whole) and the per-table files of a shared base (each table written into its own file, then the
// base connected and every table read back). Beside each, the same bytes written with write +
// fsync + rename and read with read: the physical limit.
// The base: 80 classes, four subjects, n pupils each with a guardians record, two class memberships
// (one class until the winter, another after) and four subject options; n = 250, 1,000 and 4,000
// to show the cost linear in the pupils. The openings are medians of rounds alternating our code
// and the plain read in one process. The summary prints our times and the limit's, and their
// ratio (x_brut 0.2 means plain file I/O takes a fifth of our time).
// With TAVELIN_BANC_EMPREINTES set to a folder, BM_Empreintes writes every table of a base opened
// (its records and each index's order) beside the bases it keeps there, made once: a 1,000-pupil
// base and, with TAVELIN_BANC_DEMO naming the demonstration base, that one, each in both forms;
// two builds' prints are then compared byte for byte.
#include <benchmark/benchmark.h>

#include "Mesure.h"
#include "Application.h"
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "Essai.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

constexpr double kPremierJour = 45900;

void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_eleves");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls()});
        // The wait windows and messages are not what is measured.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

std::string Dossier() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

// A new base of n pupils made by the tables' own routines, kept in memory until saved as a new
// base is (no shared files to lock).
void RemplirBase(uint32_t n) {
    const bool inactif = ReseauInactif;
    ReseauInactif = true;
    LibererTables();
    DefinirTables();
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kPremierJour;
    c.DernierJour = kPremierJour + 364;
    EcrireCalendrier(c);
    std::vector<uint32_t> classes, matieres;
    for (int i = 0; i < 80; ++i) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "C%02d", i);
        CreerClasse(nom);
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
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
        famille.R[0].Ville.Affecter("Lyon");
        EleveEnregistrerResponsables(famille);
        AffecterEleveALaClasse(eleve, classes[(i + 1) % 80], kPremierJour + 150, kPremierJour + 364);
        for (int32_t rang = 1; rang <= 4; ++rang) CreerRelationMatiereEleve(matieres[rang - 1], eleve, rang, true, 1);
    }
    ReseauInactif = inactif;
}

// The files of a folder and their bytes.
std::map<std::string, std::vector<uint8_t>> Fichiers(const std::string& dossier) {
    std::map<std::string, std::vector<uint8_t>> f;
    for (const auto& e : std::filesystem::directory_iterator(dossier))
        if (e.is_regular_file()) f[e.path().filename().string()] = bench::LireBrut(e.path().string());
    return f;
}

// Rounds of each opening, ours and the plain read taking turns.
constexpr int kTours = 7;

// A shared base's opening as the program makes it: the tables defined and declared, the base's own
// files (lock, users, journal) prepared beside the tables', then the connection reading each table.
bool OuvrirParTable(const std::string& base) {
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    DeclarerTables();
    ModeFichiersParTable = true;
    return ReseauPreparerFichiersBase(base, 0, true) && ReseauConnecter([](bool*) {}, "");
}

void FermerParTable() {
    ReseauDeconnecter(nullptr);
    ModeFichiersParTable = false;
}

struct Mesure {
    double tvl = 0, brut = 0;
    int n = 0;
};
// (form, operation, pupils) -> times
std::map<std::tuple<std::string, std::string, int64_t>, Mesure> Mesures;
std::map<std::pair<std::string, int64_t>, int64_t> Octets;

void Noter(benchmark::State& etat, const std::string& forme, const std::string& operation, int64_t eleves, double tvl,
           double brut) {
    Mesure& m = Mesures[{forme, operation, eleves}];
    m.tvl += tvl;
    m.brut += brut;
    ++m.n;
    etat.counters["x_brut"] = m.brut / m.tvl;
}

void BM_FichierUnique(benchmark::State& etat) {
    Preparer();
    // A single-file base is open with the shared files' machinery off, as the program opens one.
    const bool inactif = ReseauInactif;
    ReseauInactif = true;
    const uint32_t n = bench::Taille(uint32_t(etat.range(0)));
    RemplirBase(n);
    const std::string dossier = Dossier() + "/unique" + std::to_string(n);
    std::filesystem::create_directories(dossier);
    const std::string base = dossier + "/Ecole.TVL", brut = dossier + "/Brut.bin";
    for (auto _ : etat) {
        const double ecriture = Mesurer([&] {
            if (!EnregistrerFichierBase(base, true)) etat.SkipWithError("enregistrement refus\xE9");
        });
        const std::vector<uint8_t> octets = bench::LireBrut(base);
        Octets[{"fichier unique", n}] = int64_t(octets.size());
        Noter(etat, "fichier unique", "enregistrement", n, ecriture, Mesurer([&] { bench::EcrireBrut(brut, octets); }));
        int64_t lus = 0;
        const bench::Medianes ouverture = bench::MedianesAlternees(
            kTours,
            [&] {
                InitialiserEnteteBase();
                if (!LireFichierBase(base)) etat.SkipWithError("lecture refus\xE9" "e");
            },
            [&] { lus += int64_t(bench::LireBrut(brut).size()); });
        Noter(etat, "fichier unique", "ouverture", n, ouverture.notre, ouverture.pair);
        benchmark::DoNotOptimize(lus);
        if (ElevesCompter() < n) etat.SkipWithError("des \xE9l\xE8ves manquent");
    }
    ReseauInactif = inactif;
}

void BM_FichiersParTable(benchmark::State& etat) {
    Preparer();
    const uint32_t n = bench::Taille(uint32_t(etat.range(0)));
    int tour = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        RemplirBase(n);
        const std::string dossier = Dossier() + "/partage" + std::to_string(n) + "_" + std::to_string(tour++);
        std::filesystem::create_directories(dossier);
        const std::string base = dossier + "/Ecole.TVL";
        etat.ResumeTiming();
        const double ecriture = Mesurer([&] {
            DeclarerToutesLesTables();
            if (!EcrireFichiersTables(base, false)) etat.SkipWithError("enregistrement refus\xE9");
        });
        const auto fichiers = Fichiers(dossier);
        int64_t total = 0;
        for (const auto& [nom, o] : fichiers) total += int64_t(o.size());
        Octets[{"fichiers par table", n}] = total;
        const std::string brut = Dossier() + "/brut" + std::to_string(n);
        std::filesystem::create_directories(brut);
        Noter(etat, "fichiers par table", "enregistrement", n, ecriture, Mesurer([&] {
                  for (const auto& [nom, o] : fichiers) bench::EcrireBrut(brut + "/" + nom, o);
              }));
        int64_t lus = 0;
        uint32_t relus = n;
        const bench::Medianes ouverture = bench::MedianesAlternees(
            kTours, [&] { if (!OuvrirParTable(base)) etat.SkipWithError("connexion refus\xE9" "e"); },
            [&] {
                for (const auto& [nom, o] : fichiers) lus += int64_t(bench::LireBrut(brut + "/" + nom).size());
            },
            [&] {
                relus = std::min(relus, ElevesCompter());
                FermerParTable();
            });
        Noter(etat, "fichiers par table", "ouverture", n, ouverture.notre, ouverture.pair);
        benchmark::DoNotOptimize(lus);
        if (relus < n) etat.SkipWithError("des \xE9l\xE8ves manquent");
    }
}

// Creating the pupils themselves (with their guardians, memberships and options): the time per
// 1,000 pupils must not grow with the school.
std::map<int64_t, double> Creations;

void BM_Creation(benchmark::State& etat) {
    Preparer();
    const uint32_t n = bench::Taille(uint32_t(etat.range(0)));
    for (auto _ : etat) {
        const double ms = Mesurer([&] { RemplirBase(n); });
        Creations[n] = ms;
        etat.counters["ms_par_1000"] = ms * 1000.0 / double(n);
        if (ElevesCompter() < n) etat.SkipWithError("des \xE9l\xE8ves manquent");
    }
}

// ---- the bases opened, printed whole

// Every table of the open base: its counts, each index's order as record numbers, then each record's
// bytes in number order.
void Empreinte(const std::string& chemin) {
    FILE* f = std::fopen(chemin.c_str(), "w");
    if (!f) return;
    PourChaqueTable([&](TUniteTable& u) {
        TTableStockage* t = u.Table();
        if (!t) return;
        const uint32_t n = StockageNombreRecords(t), taille = StockageTailleRecord(t);
        std::fprintf(f, "%s %u %u %u\n", u.Description().Tag.c_str(), n, taille, StockageCapacite(t));
        for (uint32_t i = 0; i < StockageNombreIndex(t); ++i) {
            std::fprintf(f, "index %u:", i);
            for (uint32_t p = 1; p <= n; ++p) std::fprintf(f, " %u", StockageRecordALaPosition(t, p, i));
            std::fputc('\n', f);
        }
        std::vector<uint8_t> r(taille);
        for (uint32_t p = 1; p <= n; ++p) {
            const uint32_t numero = StockageRecordALaPosition(t, p, 0);
            StockageLireRecord(t, numero, r.data(), taille);
            std::fprintf(f, "%u ", numero);
            for (uint8_t o : r) std::fprintf(f, "%02x", o);
            std::fputc('\n', f);
        }
    });
    std::fclose(f);
}

void CopierDossier(const std::string& de, const std::string& vers) {
    std::filesystem::remove_all(vers);
    std::filesystem::create_directories(vers);
    for (const auto& e : std::filesystem::directory_iterator(de))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), vers + "/" + e.path().filename().string());
}

// The bases kept once in the folder (the pupils' codes are drawn at random: a base made again would
// differ), each opened from a fresh copy and printed.
void BM_Empreintes(benchmark::State& etat) {
    const char* dossier = std::getenv("TAVELIN_BANC_EMPREINTES");
    for (auto _ : etat) {
        if (!dossier || !*dossier) continue;
        Preparer();
        const std::string d = dossier, bases = d + "/bases";
        if (!std::filesystem::exists(bases)) {
            RemplirBase(1000);
            std::filesystem::create_directories(bases + "/unique");
            std::filesystem::create_directories(bases + "/partage");
            ReseauInactif = true;
            EnregistrerFichierBase(bases + "/unique/Ecole.TVL", true);
            ReseauInactif = false;
            DeclarerToutesLesTables();
            EcrireFichiersTables(bases + "/partage/Ecole.TVL", false);
            if (const char* demo = std::getenv("TAVELIN_BANC_DEMO")) {
                const std::string source = std::filesystem::path(demo).parent_path().string();
                CopierDossier(source, bases + "/demo_partage");
                if (OuvrirParTable(bases + "/demo_partage/" + std::filesystem::path(demo).filename().string())) {
                    std::filesystem::create_directories(bases + "/demo_unique");
                    ReseauInactif = true;
                    EnregistrerFichierBase(bases + "/demo_unique/Demo.TVL", true);
                    ReseauInactif = false;
                    FermerParTable();
                } else {
                    etat.SkipWithError("base de d\xE9monstration refus\xE9" "e");
                }
                CopierDossier(source, bases + "/demo_partage");
            }
        }
        for (const auto& e : std::filesystem::directory_iterator(bases)) {
            const std::string nom = e.path().filename().string(), copie = Dossier() + "/empreinte_" + nom;
            CopierDossier(e.path().string(), copie);
            std::string base;
            for (const auto& f : std::filesystem::directory_iterator(copie))
                base = copie + "/" + f.path().stem().string() + ".TVL";
            bool ouverte;
            if (nom.find("unique") != std::string::npos) {
                ReseauInactif = true;
                InitialiserEnteteBase();
                ouverte = LireFichierBase(base);
                if (ouverte) Empreinte(d + "/" + nom + ".txt");
                ReseauInactif = false;
            } else {
                ouverte = OuvrirParTable(base);
                if (ouverte) Empreinte(d + "/" + nom + ".txt");
                FermerParTable();
            }
            if (!ouverte) etat.SkipWithError(("ouverture refus\xE9" "e : " + nom).c_str());
        }
    }
}

void Resume(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| forme | opération | élèves | octets | notre code (ms) | fichier brut (ms) | brut / nous | ms par 1 000 élèves |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& [cle, m] : Mesures) {
        const auto& [forme, operation, eleves] = cle;
        if (!m.n) continue;
        std::printf("| %s | %s | %lld | %lld | %.1f | %.1f | %.3f | %.1f |\n", forme.c_str(), operation.c_str(),
                    static_cast<long long>(eleves), static_cast<long long>(Octets[{forme, eleves}]), m.tvl / m.n,
                    m.brut / m.n, m.brut / m.tvl, m.tvl / m.n * 1000.0 / double(eleves));
    }
    if (!Creations.empty()) {
        std::printf("\n| création des élèves | ms | ms par 1 000 élèves |\n|---:|---:|---:|\n");
        for (const auto& [eleves, ms] : Creations)
            std::printf("| %lld | %.0f | %.0f |\n", static_cast<long long>(eleves), ms, ms * 1000.0 / double(eleves));
    }
}

} // namespace

BENCHMARK(BM_FichierUnique)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FichiersParTable)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Empreintes)->Iterations(1);
BENCHMARK(BM_Creation)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Resume)->Iterations(1);
