// The report-card appraisals by service of a class of 30 pupils (12 services, an appraisal for every
// pupil in every service) printed to PDF by the whole printout run (the services walked, each
// service's rows built, the line document, the report engine drawing each page from its lines);
// beside it, a plain QPainter loop drawing the same texts in ruled cells into a QPdfWriter, the rows
// already built. Measured once.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <string>
#include <vector>

#include "EcoleImpression.h"
#include "Essai.h"
#include "Mesure.h"
#include "controls/EtatFenetre.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/TvlAffBulletinClient.h"
#include "marks/impressions/EcnImpBulletinClient.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

// The one text given to each appraisal created below, so the amount of text to lay out does not
// vary from pupil to pupil.
const char* const kAppreciationIas =
    "Ensemble correct et regulier ; des efforts a poursuivre a l'oral comme a l'ecrit pour progresser encore.";

// The template of two appraisal blocks, made before the classes take it.
void ModeleIas() {
    BulletinsCreerParDefaut();
    // BulletinCourant takes no record number, so record 1 has to be reached first; if it cannot
    // be, the template stays as it was created.
    if (!StockageAllerAuRecord(UniteBulletins().Table(), 1)) return;
    Bulletin b = BulletinCourant();
    // The block count and the flags go together: two blocks, hence entries 0 and 1 shown. The
    // changes are made on the local b and passed on by BulletinModifier.
    b.NombreRubriquesProfesseurs = 2;
    b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
    BulletinModifier(b);
}

// The peer: a page a service with its title, the column titles and per pupil the name, the tests,
// the average and the appraisal in ruled cells.
double PairIas(uint32_t classe, int32_t& pages) {
    // One page to draw, held as plain strings so that the timed part does no lookup in the tables.
    struct Feuille {
        std::string titre;
        std::vector<std::vector<std::string>> lignes;
    };
    std::vector<Feuille> feuilles;
    ContexteBulletinClient x;
    // The bulletinclient functions are not passed x; they reach it through this global pointer,
    // which must therefore be set before the first ConstruireLignesBulletinClient.
    ContexteBulletinClientCourant = &x;
    std::vector<uint32_t> services;
    ParcourirNumeros(UniteServices().Table(), [&] {
        if (ServiceCourant().Classe == classe) services.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
        return false;
    });
    for (uint32_t s : services) {
        bulletinclient::ConstruireLignesBulletinClient(s, 1, false);
        Feuille f;
        f.titre = "Service " + std::to_string(s) + " - 1er trimestre";
        for (size_t r = 0; r < x.Lignes.size(); ++r) {
            // Makes row r current. The four readers below take no row number, so they must follow
            // this call.
            bulletinclient::AllerLigneBulletinClient(int32_t(r));
            f.lignes.push_back({bulletinclient::LireNomEleveLigne(), bulletinclient::LireNombreNotesLigne(),
                                bulletinclient::LireMoyenneLigne(), bulletinclient::LireAppreciationLigne(1)});
        }
        feuilles.push_back(std::move(f));
    }
    // x is a local, so the global pointer is cleared before the function returns and x is
    // destroyed.
    ContexteBulletinClientCourant = nullptr;
    pages = int32_t(feuilles.size());
    // Only this lambda is timed. The painter and then the writer are destroyed at its end, so
    // finishing the PDF is counted too.
    return Mesurer([&] {
        QPdfWriter w(QString::fromStdString(tvl::bench::FichierPdfBanc("bench_impression_appreciations_services_pair.pdf")));
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        QFont f("Liberation Sans");
        f.setPixelSize(64);
        // One width for each of the four strings of a row; a fifth string would need a fifth
        // width. From x = 60 the cells start at 60, 1060, 1360 and 1660, and the last ends at
        // 4660.
        const int largeurs[] = {1000, 300, 300, 3000};
        for (size_t i = 0; i < feuilles.size(); ++i) {
            // The writer already has its first page open, so a new one is asked for only from the
            // second sheet on.
            if (i) w.newPage();
            p.setFont(f);
            p.drawText(100, 200, QString::fromStdString(feuilles[i].titre));
            int y = 400;
            for (const auto& l : feuilles[i].lignes) {
                int x = 60;
                for (size_t k = 0; k < l.size(); ++k) {
                    const QRect cellule(x, y, largeurs[k], 240);
                    p.drawRect(cellule);
                    // The text is inset by 10 on the left and right, so the 3000-wide appraisal
                    // cell wraps its text at 2980.
                    p.drawText(cellule.adjusted(10, 0, -10, 0), Qt::TextWordWrap, QString::fromStdString(l[k]));
                    x += largeurs[k];
                }
                y += 240;
            }
        }
    });
}

struct ResultatIas {
    int32_t eleves = 0, pages = 0, pagesPair = 0;
    double moteur = 0, pair = 0;
};
// Filled by BM_AppreciationsServices30 and read by ResumeIas. Being at namespace scope, it can
// also be written from the lambda below that captures nothing.
ResultatIas R30;

void BM_AppreciationsServices30(benchmark::State& etat) {
    for (auto _ : etat) {
        tvl::bench::PreparerBancImpression("bench_impression_appreciations_services", tvl::bench::FichierPdfBanc("bench_impression_appreciations_services.pdf"));
        const std::vector<uint32_t> ecole = tvl::bench::RemplirEcoleImpression(1, bench::Taille(30u, 3u), ModeleIas);
        ClassesCreerParDefaut();
        const uint32_t classe = ecole.front();
        std::vector<uint32_t> services;
        ParcourirNumeros(UniteServices().Table(), [&] {
            if (ServiceCourant().Classe == classe) services.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
            return false;
        });
        const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, 45900, 46200);
        // Each service is paired with each pupil: 30 pupils and 12 services give 360 appraisals,
        // all created before the timing starts.
        for (uint32_t s : services)
            for (uint32_t e : eleves) CreerAppreciation(e, classe, s, 1, 1, kAppreciationIas);
        // Lives to the end of the iteration, so both the engine's run and the peer's row building
        // happen while it exists.
        GardeContexteCalcul contexte;
        AffichagePeriodes.GenreAffiche = 1;
        AffichagePeriodes.PeriodeAffichee = 1;
        ChoisirPeriodeCalcul(2, 1);
        VueBulletinCourante = kVueBulletinServicesClasses;
        SelectionRessources.Genre = kVueRessourceClasses;
        LibererVyxPrinter();
        CreerVyxPrinter();
        VyxPrinter().SetPrinterIndex(0);
        R30.eleves = int32_t(eleves.size());
        // The time covers creating the form, showing it, ticking the resources, printing and
        // destroying the form. The page count is read inside because the report belongs to f.
        R30.moteur = Mesurer([] {
            TFicheImpBulletinClient f;
            f.FormShow();
            f.QRVCLImprimante1->CocherRessourceTout(true);
            f.Imprimer(false);
            R30.pages = f.QRVCLReport1.NombrePages;
        });
        R30.pair = PairIas(classe, R30.pagesPair);
    }
    // Without this, a run that printed nothing would be reported as a very fast one.
    if (R30.pages == 0) etat.SkipWithError("aucune page imprimee");
}

// The empty loop is there because the library expects a benchmark to run its iterations; the work
// is the table printed after it.
void ResumeIas(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| eleves | pages | moteur (ms) | pair QPainter (ms) | pages du pair | moteur / pair |\n|---|---:|---:|---:|---:|---:|\n");
    std::printf("| %d | %d | %.0f | %.0f | %d | %.1f |\n", R30.eleves, R30.pages, R30.moteur, R30.pair, R30.pagesPair,
                R30.pair > 0 ? R30.moteur / R30.pair : 0.0);
}

} // namespace

// The library's own figure for this benchmark also includes filling the school and running the
// peer; the times to compare are those taken by Mesurer and shown in the table.
BENCHMARK(BM_AppreciationsServices30)->Unit(benchmark::kMillisecond)->Iterations(1);
// Registered after the measuring benchmark so that R30 is filled when the table is printed; run
// alone through a filter, it would print zeros.
BENCHMARK(ResumeIas)->Iterations(1);
