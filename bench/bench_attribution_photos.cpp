// Photos assigned to 1,000 pupils from a folder of 1,000 JPEG files of 150 KB named after them
// (target: within twice the time cp takes to copy the same files), measured once each: the
// assignment reads each file, checks and decodes it before storing it; cp only copies the bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "Essai.h"
#include "Mesure.h"
#include "basefile/EnteteBase.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "people/pupils/photos/AttributionPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/personnes/TvlEleves.h"
#include "platform/windows/Folders.h"

using namespace tvl;

namespace {

struct DossierPhotosBanc {
    std::string Source, Copie;
    uint32_t Eleves = 0;
    qsizetype Taille = 0;
};

// A noisy picture, so that its JPEG is close to the size wanted, then zeros after its end marker.
QByteArray JpegBanc(qsizetype taille) {
    // The fixed seed gives the same picture on every run. Noise compresses badly, which keeps the
    // JPEG large for 300 by 220 pixels.
    std::mt19937 alea(20270102);
    QImage image(300, 220, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(alea() % 256, alea() % 256, alea() % 256));
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPEG", 90);
    // Padding only ever adds bytes: a JPEG already above the wanted size is kept whole, so callers
    // must read the real size from the result, as r.Taille does.
    if (jpeg.size() < taille) jpeg.append(QByteArray(taille - jpeg.size(), '\0'));
    return jpeg;
}

DossierPhotosBanc& PhotosBancPreparer() {
    // The static initialiser runs once, in whichever benchmark asks first, and the others share
    // its folders and pupils. Nothing rebuilds them after they are deleted.
    static DossierPhotosBanc d = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        // Messages are swallowed, so that no dialogue can hold up an unattended run.
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        // This identifier also names the PHOTO subfolder that the assignment benchmark deletes
        // when it ends.
        Entete.IdentifiantBase = 18700;
        DossierPhotosBanc r;
        // The process number keeps two simultaneous runs out of each other's folders.
        const auto racine = std::filesystem::temp_directory_path() / ("tvl-bench-photos-" + std::to_string(::getpid()));
        r.Source = (racine / "source").string();
        r.Copie = (racine / "copie").string();
        std::filesystem::create_directories(r.Source);
        std::filesystem::create_directories(r.Copie);
        const QByteArray jpeg = JpegBanc(150 * 1024);
        r.Taille = jpeg.size();
        const uint32_t nombre = tvl::bench::Taille<uint32_t>(1000, 5);
        for (uint32_t i = 0; i < nombre; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            // Surname and first name must match the file name built below, since the assignment
            // pairs them by that syntax: pupil 12 is ELEVE12 Prenom12 and his file is
            // ELEVE12.Prenom12.jpg. BM_LecturePhotosSeule rebuilds the same name.
            e.Nom.Affecter("ELEVE" + std::to_string(i));
            e.Prenom.Affecter("Prenom" + std::to_string(i));
            UniteEleves().Creer(&e, CM_CREER_ELEVE);
            QFile f(QString::fromStdString(r.Source + "/ELEVE" + std::to_string(i) + ".Prenom" + std::to_string(i) + ".jpg"));
            // A missing or short file would distort all three measurements, so the set-up stops
            // the program at once.
            if (!f.open(QIODevice::WriteOnly) || f.write(jpeg) != jpeg.size()) std::abort();
        }
        r.Eleves = nombre;
        return r;
    }();
    return d;
}

void BM_AttribuerPhotos1000Eleves(benchmark::State& state) {
    DossierPhotosBanc& d = PhotosBancPreparer();
    ParametresPhotos p;
    p.Syntaxe = kSyntaxePhotoNomPrenoms;
    p.Dossier = d.Source;
    // The list of people is built before the loop and so stays out of the measured time.
    p.Personnes = PersonnesPhotos(false, false, kDonneesPhotoTous, {});
    for (auto _ : state) {
        const CompteRenduPhotos c = AttribuerPhotos(p);
        // A run that missed a pupil did less work than cp, so it is reported as an error and not
        // as a time. The clean-up after the loop still runs.
        if (c.Attribuees != int(d.Eleves)) state.SkipWithError("not every pupil got his photo");
    }
    state.counters["eleves"] = double(d.Eleves);
    state.counters["octets"] = double(d.Taille);
    // With an error code, remove_all reports a failure there instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(win::DataFolder()) / "PHOTO" / std::to_string(Entete.IdentifiantBase), ec);
    // The parent of the source folder is the folder of this process, so the copies made by cp go
    // with it.
    std::filesystem::remove_all(std::filesystem::path(d.Source).parent_path(), ec);
}

void BM_CpMemesFichiers(benchmark::State& state) {
    DossierPhotosBanc& d = PhotosBancPreparer();
    // The quotes protect the folder names but leave *.jpg outside, where the shell can expand it.
    // The time includes starting the shell and cp.
    for (auto _ : state)
        if (std::system(("cp '" + d.Source + "'/*.jpg '" + d.Copie + "'/").c_str()) != 0) state.SkipWithError("cp");
    state.counters["fichiers"] = double(d.Eleves);
}

// The files read and checked by the store's reader alone, nothing stored: what the assignment
// spends before writing.
void BM_LecturePhotosSeule(benchmark::State& state) {
    DossierPhotosBanc& d = PhotosBancPreparer();
    for (auto _ : state)
        for (uint32_t i = 0; i < d.Eleves; ++i)
            if (PhotoJPEGDuFichier(d.Source + "/ELEVE" + std::to_string(i) + ".Prenom" + std::to_string(i) + ".jpg").isEmpty())
                state.SkipWithError("refused");
    state.counters["fichiers"] = double(d.Eleves);
}

// Benchmarks run in the order they are registered. The assignment must stay last because it
// deletes the source files that the two others read.
BENCHMARK(BM_CpMemesFichiers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LecturePhotosSeule)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AttribuerPhotos1000Eleves)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
