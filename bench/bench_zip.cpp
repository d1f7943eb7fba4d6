// Packing and unpacking a realistic base's archive: 10 MB of table files and 2,000 photos of 30 KB,
// through our zip layer beside the zip and unzip tools in the same run. The restore writes every
// entry into a staging folder and pushes the folder to the disk once before the entries would be
// moved in; the per-entry push it replaced is measured too. Counters: times in ms and the ratios
// x_zip (zip's time / ours) and x_unzip (unzip's time / ours).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Essai.h"
#include "platform/zip/Zip.h"

using namespace tvl;

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void EcrireAleatoire(const std::string& chemin, size_t taille, std::mt19937& g) {
    std::vector<char> o(taille);
    // half random, half repeated: photos compress little, tables much
    for (size_t i = 0; i < taille; ++i) o[i] = i % 2 ? char(g()) : char(i / 64);
    if (FILE* f = std::fopen(chemin.c_str(), "wb")) {
        std::fwrite(o.data(), 1, o.size(), f);
        std::fclose(f);
    }
}

int Lancer(const std::string& commande) { return std::system(commande.c_str()); }

void BM_ArchiveBase(benchmark::State& state) {
    QTemporaryDir d;
    const std::string R = d.path().toStdString();
    const int photos = bench::Taille(2000, 20);
    const int tables = 10;
    const size_t tailleTable = size_t(bench::Taille(1 << 20, 1 << 14));
    std::mt19937 g(7);
    std::filesystem::create_directories(R + "/source/PHOTO/1/ELEVES");
    std::vector<zip::FichierAAjouter> fichiers;
    for (int t = 0; t < tables; ++t) {
        const std::string nom = "College.T" + std::to_string(t);
        EcrireAleatoire(R + "/source/" + nom, tailleTable, g);
        fichiers.push_back({R + "/source/" + nom, nom});
    }
    for (int p = 0; p < photos; ++p) {
        const std::string nom = "PHOTO/1/ELEVES/" + std::to_string(p) + ".jpg";
        EcrireAleatoire(R + "/source/" + nom, 30 * 1024, g);
        fichiers.push_back({R + "/source/" + nom, nom});
    }
    double archive = 0, zipOutil = 0, restaure = 0, restaureParEntree = 0, unzipOutil = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        zip::EcrireArchive(R + "/a.zip", fichiers);
        auto t1 = std::chrono::steady_clock::now();
        Lancer("cd '" + R + "/source' && rm -f ../b.zip && zip -q -r ../b.zip . && sync");
        auto t2 = std::chrono::steady_clock::now();
        for (bool parEntree : {false, true}) {
            std::filesystem::remove_all(R + "/etape");
            std::filesystem::create_directories(R + "/etape");
            const auto t3 = std::chrono::steady_clock::now();
            zip::LecteurArchive a(R + "/a.zip");
            a.VerifierNoms();
            int n = 0;
            for (const zip::EntreeArchive& e : a.Entrees())
                if (!e.Dossier) a.Extraire(e, R + "/etape/" + std::to_string(n++), parEntree);
            if (!parEntree) zip::PousserDossier(R + "/etape");
            const auto t4 = std::chrono::steady_clock::now();
            (parEntree ? restaureParEntree : restaure) += Ms(t3, t4);
        }
        std::filesystem::remove_all(R + "/dezip");
        auto t5 = std::chrono::steady_clock::now();
        Lancer("unzip -q -o '" + R + "/a.zip' -d '" + R + "/dezip' && sync");
        auto t6 = std::chrono::steady_clock::now();
        archive += Ms(t0, t1);
        zipOutil += Ms(t1, t2);
        unzipOutil += Ms(t5, t6);
        state.SetIterationTime(Ms(t0, t1) / 1000);
    }
    const double n = double(state.iterations());
    state.counters["archive_ms"] = archive / n;
    state.counters["zip_ms"] = zipOutil / n;
    state.counters["x_zip"] = archive > 0 ? zipOutil / archive : 0;
    state.counters["restaure_ms"] = restaure / n;
    state.counters["restaure_fsync_par_entree_ms"] = restaureParEntree / n;
    state.counters["unzip_ms"] = unzipOutil / n;
    state.counters["x_unzip"] = restaure > 0 ? unzipOutil / restaure : 0;
}
BENCHMARK(BM_ArchiveBase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
