// The scheduled import's idle check when it is due and nothing changed: the watched files of the
// product's folder (a folder of 20 product files, the five the check watches among them) looked up
// and their last-write dates compared with those saved. Beside it, the peer: a plain stat() loop over
// the same five files, and over the folder's 20. Target 1 ms.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/QzFile.h"
#include "timetable/ImportAutoVyx.h"

using namespace tvl;

namespace {

struct DossierImportAuto {
    QTemporaryDir dossier;
    std::vector<std::string> tous, surveilles;
    ParametresImportAuto p;
    DossierImportAuto() {
        std::vector<std::string> noms(std::begin(kFichiersSurveillesVyx), std::end(kFichiersSurveillesVyx));
        for (int i = 0; noms.size() < 20; ++i) noms.push_back("VYX_AUTRE" + std::to_string(i) + ".DBF");
        for (const std::string& n : noms) {
            QFile f(dossier.filePath(QString::fromStdString(n)));
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(4096, 'x'));
            tous.push_back(dossier.filePath(QString::fromStdString(n)).toStdString());
        }
        for (const char* n : kFichiersSurveillesVyx) surveilles.push_back(dossier.filePath(n).toStdString());
        p.Mode = 3;
        p.Dossier = dossier.path().toStdString();
        for (size_t i = 0; i < 5; ++i) p.DatesSauvees[i] = TFile::DateModification(surveilles[i]);
    }
};

DossierImportAuto& Dossier() {
    static DossierImportAuto d;
    return d;
}

void BM_ImportAutoDetection(benchmark::State& state) {
    DossierImportAuto& d = Dossier();
    const double maintenant = Maintenant();
    bool change = false;
    for (auto _ : state) benchmark::DoNotOptimize(change = DetecterFichiersModifies(d.p, maintenant));
    if (change) state.SkipWithError("the saved dates are the files'");
}
BENCHMARK(BM_ImportAutoDetection)->Unit(benchmark::kMicrosecond);

void Stat(benchmark::State& state, const std::vector<std::string>& fichiers) {
    for (auto _ : state) {
        long total = 0;
        for (const std::string& f : fichiers) {
            struct stat s;
            if (::stat(f.c_str(), &s) == 0) total += long(s.st_mtim.tv_sec);
        }
        benchmark::DoNotOptimize(total);
    }
}
void BM_ImportAutoStatCinq(benchmark::State& state) { Stat(state, Dossier().surveilles); }
BENCHMARK(BM_ImportAutoStatCinq)->Unit(benchmark::kMicrosecond);
void BM_ImportAutoStatVingt(benchmark::State& state) { Stat(state, Dossier().tous); }
BENCHMARK(BM_ImportAutoStatVingt)->Unit(benchmark::kMicrosecond);

} // namespace
