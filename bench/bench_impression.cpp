// A list of 2,000 rows exported to PDF through the report (layout, one page band a page, rows painted
// through the cell routines, each page drawn straight into the PDF writer), beside the floor: a plain
// QPainter loop writing the same texts at the same places straight into a QPdfWriter.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "PlancherPdf.h"
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/engine/VclQrReport.h"

namespace {

constexpr uint32_t kLignes = 2000;
const double kLargeurs[3] = {150, 500, 300};  // tenths of a millimetre

void Application() { tvl::bench::ApplicationBanc("bench_impression"); }

std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    for (uint32_t i = 1; i <= kLignes; ++i) {
        char n[48];
        std::snprintf(n, sizeof n, "NOM%04u Prenom%04u", i, i);
        noms.push_back(n);
    }
    return noms;
}

std::string Classe(uint32_t i) { return "Classe " + std::to_string(i % 12 + 1); }

void BM_ListePdf_Rapport(benchmark::State& state) {
    Application();
    QTemporaryDir dossier;
    const std::string fichier = (dossier.path() + "/liste.pdf").toStdString();
    const std::vector<std::string> noms = Noms();
    int pages = 0;
    for (auto _ : state) {
        tvl::TQRVCLReport r;
        r.TitrePage = "Liste des eleves";
        r.TextePied = "Pied";
        r.ImprimeDate = false;
        uint32_t courante = 0;
        r.OnLire = [&](tvl::TQRVCLBande&, uint32_t n) {
            courante = n;
            return true;
        };
        r.OnDefinirColonne = [&](tvl::TQRVCLReport& rapport, tvl::TQRVCLBande*& b) {
            b->LibererColonnes();
            if (rapport.PageEnCours == 0) return;
            for (int32_t c = 0; c < 3; ++c)
                b->AjouterColonneIndicee(0, 255, kLargeurs[c],
                                         [&](tvl::TQRVCLBande& bande, int32_t, const tvl::TEtatLigne& etat,
                                             tvl::vcl::TCanvas& canvas, tvl::vcl::TRect& rect, int32_t indice) {
                                             if (!etat.LigneLue) return;
                                             const std::string t = indice == 0   ? std::to_string(courante)
                                                                   : indice == 1 ? noms[courante - 1]
                                                                                 : Classe(courante);
                                             bande.DessinerCellule(canvas, rect, t, tvl::vcl::DT_VCENTER, 0, tvl::vcl::clWhite,
                                                                   0, tvl::vcl::clBlack, true);
                                         },
                                         c);
        };
        r.PreparerPages(kLignes, true);
        if (!r.ExportPdf(fichier)) state.SkipWithError("export");
        pages = r.NombrePages;
        r.LibererPages();
    }
    state.counters["pages"] = pages;
}

// The floor: the same texts, at the same places, painted directly into the PDF writer.
void BM_ListePdf_QPainter(benchmark::State& state) {
    Application();
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/plancher.pdf";
    const std::vector<std::string> noms = Noms();
    // The report's geometry at 600 dpi, measured once outside the loop.
    tvl::TQRVCLReport mesure;
    mesure.TitrePage = "Liste des eleves";
    mesure.TextePied = "Pied";
    mesure.ImprimeDate = false;
    mesure.CalculerMiseEnPage();
    tvl::bench::PagePlancher g;
    g.Titre = QStringLiteral("Liste des eleves");
    g.Pied = QStringLiteral("Pied");
    g.LignesParPage = mesure.LignesParPage;
    g.HauteurLigne = mesure.HauteurLigne;
    g.HautCorps = 100 + mesure.PageHeader()->HeightNative();
    g.BasCorps = 2970 - 100 - mesure.PageFooter()->HeightNative();
    g.Largeurs.assign(std::begin(kLargeurs), std::end(kLargeurs));
    int pages = 0;
    for (auto _ : state)
        pages = tvl::bench::EcrirePlancherPdf(fichier, g, kLignes, [&](uint32_t i, size_t c) {
            const std::string t = c == 0 ? std::to_string(i) : c == 1 ? noms[i - 1] : Classe(i);
            return QString::fromLatin1(t.c_str());
        });
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_ListePdf_Rapport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListePdf_QPainter)->Unit(benchmark::kMillisecond)->Iterations(3);
