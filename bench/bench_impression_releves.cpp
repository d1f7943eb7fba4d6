// The transcripts of a class of 30 pupils printed to PDF by the whole transcript run (pupil list,
// recipients, each pupil's transcript computed, the page table, the report engine drawing each page
// from its row); beside it, a plain QPainter loop drawing the same texts and rules of each page into
// a QPdfWriter, with the transcripts already computed. Medians of rounds alternating the two in one
// process; the process's resident memory before a first run and its peak during it.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "EcoleImpression.h"
#include "Essai.h"
#include "Memoire.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

constexpr int kServicesIr = tvl::bench::kServicesImpression, kDevoirsIr = tvl::bench::kDevoirsImpression;

void PreparerIr() {
    tvl::bench::PreparerBancImpression("bench_impression_releves", tvl::bench::FichierPdfBanc("bench_impression_releves.pdf"));
}

std::vector<uint32_t> RemplirEcoleIr(uint32_t classes, uint32_t taille) { return tvl::bench::RemplirEcoleImpression(classes, taille); }

// The peer's pages: one a pupil with his name, a title, and per line the subject and its marks;
// the transcripts computed here, outside the measure.
struct FeuilleIr {
    std::string nom;
    std::vector<std::vector<std::string>> lignes;
};
std::vector<FeuilleIr> FeuillesPairIr(uint32_t classe) {
    std::vector<FeuilleIr> feuilles;
    ContexteReleve x;
    InitialiserContexteReleve(x, classe, ContexteCalculAffiche());
    for (uint32_t e : ElevesDeClasseEntreDates(classe, 45900, 45990)) {
        CalculerReleveEleve(x, classe, e, ContexteCalculAffiche());
        CalculerLignes(x, true);
        if (x.NbNotesMax <= 0) continue;
        FeuilleIr p;
        p.nom = "NOM " + std::to_string(e);
        for (int32_t r = 0; r < NombreLignesAfficheesReleve(x); ++r) {
            if (!AllerLigneReleve(x, r)) break;
            std::vector<std::string> l{LibelleMatiereLigneReleve(x, r, false)};
            for (int32_t n = 1; n <= LigneReleveCourante(x)->NbNotes; ++n) l.push_back(TexteNote(x, n));
            p.lignes.push_back(std::move(l));
        }
        feuilles.push_back(std::move(p));
    }
    return feuilles;
}

// The peer: those pages in ruled cells, straight into a QPdfWriter.
void DessinerPairIr(const std::vector<FeuilleIr>& feuilles) {
    QPdfWriter w(QString::fromStdString(tvl::bench::FichierPdfBanc("bench_impression_releves_pair.pdf")));
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    QFont f("Liberation Sans");
    f.setPixelSize(64);
    for (size_t i = 0; i < feuilles.size(); ++i) {
        if (i) w.newPage();
        p.setFont(f);
        p.drawText(100, 200, QString::fromStdString(feuilles[i].nom));
        p.drawText(2400, 200, "Releve de notes du 1er trimestre");
        int y = 1000;
        for (const auto& l : feuilles[i].lignes) {
            int x = 60;
            for (const std::string& t : l) {
                p.drawRect(x - 20, y, x == 60 ? 1200 : 300, 480);
                p.drawText(x, y + 400, QString::fromStdString(t));
                x += x == 60 ? 1200 : 300;
            }
            y += 480;
        }
    }
}

struct ResultatIr {
    int32_t copies = 0, pages = 0, pagesPair = 0, tours = 0;
    tvl::bench::Medianes temps;
    tvl::bench::MemoireAppel memoire;
};
ResultatIr R30;

void ImprimerRelevesIr() {
    TFicheImpNotesReleve f;
    f.LancerImpressionReleve(2, false, 0, nullptr, false);
}

void BM_Releves30(benchmark::State& etat) {
    for (auto _ : etat) {
        PreparerIr();
        const std::vector<uint32_t> ecole = RemplirEcoleIr(1, bench::Taille(30u, 3u));
        GardeContexteCalcul contexte;
        AffichagePeriodes.GenreAffiche = 1;
        ChoisirPeriodeCalcul(2, 1);
        MaquettesReleveCreerParDefaut();
        LibererVyxPrinter();
        CreerVyxPrinter();
        VyxPrinter().SetPrinterIndex(0);
        ImpParametresReleve = TypeImpParametresReleve{};
        ImpParametresReleve.Destinataires = 1;
        SelectionReleves = {ecole, {}};
        // the first run carries the process's first print: its memory only, not its time
        R30.memoire = tvl::bench::MesurerMemoire(ImprimerRelevesIr);
        R30.copies = BilanReleves.Copies;
        R30.pages = BilanReleves.Pages;
        const std::vector<FeuilleIr> feuilles = FeuillesPairIr(ecole.front());
        R30.pagesPair = int32_t(feuilles.size());
        R30.tours = bench::EssaiRapide() ? 3 : 15;
        R30.temps = tvl::bench::MedianesAlternees(R30.tours, ImprimerRelevesIr, [&] { DessinerPairIr(feuilles); });
    }
    if (R30.copies == 0) etat.SkipWithError("aucun releve imprime");
}

void ResumeIr(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| eleves | pages | moteur (ms) | pair QPainter (ms) | pages du pair | moteur / pair | tours | memoire avant (Mio) | crete pendant (Mio) |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::printf("| %d | %d | %.1f | %.1f | %d | %.2f | %d | %.1f | %.1f |\n", R30.copies, R30.pages, R30.temps.notre, R30.temps.pair,
                R30.pagesPair, R30.temps.Rapport(), R30.tours, R30.memoire.Avant, R30.memoire.Crete);
}

} // namespace

BENCHMARK(BM_Releves30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeIr)->Iterations(1);
