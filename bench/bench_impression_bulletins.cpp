// The report cards of a class printed to PDF by the whole print run (pupil list, recipients, card
// data, fitting, drawing through the printer object), for a class of 30 pupils and for 800 pupils
// (32 classes of 25); beside it, a plain QPainter loop drawing the same texts and rules of each
// page into a QPdfWriter, with the card data already built. Targets: 1 s for 30, 30 s for 800.
// Measured once, with the process's resident memory before the run and its peak during it.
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
#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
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

using tvl::bench::Mesurer;

constexpr int kServicesIb = tvl::bench::kServicesImpression, kDevoirsIb = tvl::bench::kDevoirsImpression;
void PreparerIb() {
    tvl::bench::PreparerBancImpression("bench_impression_bulletins", tvl::bench::FichierPdfBanc("bench_impression_bulletins.pdf"));
}

// The printout benches' school, with a standard template showing the averages, rank and coefficients.
std::vector<uint32_t> RemplirEcoleIb(uint32_t classes, uint32_t taille) {
    return tvl::bench::RemplirEcoleImpression(classes, taille, [] {
        BulletinsCreerParDefaut();
        // The template is edited only if record 1 can be made current, since BulletinCourant reads
        // whichever record is current.
        if (StockageAllerAuRecord(UniteBulletins().Table(), 1)) {
            Bulletin b = BulletinCourant();
            b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = 1;
            b.NombreRubriquesProfesseurs = 1;
            b.Professeurs[0].Affichee = 1;
            BulletinModifier(b);
        }
    });
}

// The peer: the same texts and rules of one card a page, straight into a QPdfWriter.
double PairIb(const std::vector<uint32_t>& classes, int32_t& pages) {
    // the card data first, outside the measure
    struct Carte {
        std::string nom;
        std::vector<std::vector<std::string>> lignes;
    };
    // Everything the drawing needs is copied here as strings, so the timed part touches neither
    // the tables nor d.
    std::vector<Carte> cartes;
    // One object reused for each pupil, which is why the texts are copied into a Carte before the
    // next pupil is prepared.
    TDonneesBulletin d;
    {
        // Spans all the classes, and its block closes before the timed drawing begins.
        GardeFiguresClasses garde;
        for (uint32_t classe : classes)
            for (uint32_t e : ElevesDeClasseEntreDates(classe, 45900, 45990)) {
                // A pupil whose card cannot be prepared is skipped and gets no page, so the peer's
                // page count may be lower than the number of pupils.
                if (!PreparerBulletinEleve(d, e, classe, true)) continue;
                Carte c;
                c.nom = "NOM " + std::to_string(e);
                for (size_t r = 0; r < d.Services.size(); ++r) {
                    // Selects row r inside d; the readers below are given d but no row number, so
                    // they depend on this call.
                    AllerLigneBulletin(d, 0, int32_t(r));
                    // The order of these seven texts is the order of the columns on the page, the
                    // wide subject column first.
                    c.lignes.push_back({LireLibelleMatiereBulletin(d, false), LireCoefficientLigne(d, 0), LireRangLigne(d, 0),
                                        LireMoyenneEleveLigne(d, 0), LireMoyenneClasseLigne(d, 0), LireMoyenneBasseLigne(d, 0),
                                        LireMoyenneHauteLigne(d, 0)});
                }
                cartes.push_back(std::move(c));
            }
    }
    pages = int32_t(cartes.size());
    // The times of the peer start here, with the cards ready. The painter and the writer are
    // destroyed inside the lambda, so completing the file is included.
    return Mesurer([&] {
        QPdfWriter w(QString::fromStdString(tvl::bench::FichierPdfBanc("bench_impression_bulletins_pair.pdf")));
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        QFont f("Liberation Sans");
        f.setPixelSize(64);
        for (size_t i = 0; i < cartes.size(); ++i) {
            // The first page exists as soon as painting starts; asking for one at i = 0 would
            // leave a blank page in front.
            if (i) w.newPage();
            p.setFont(f);
            p.drawText(100, 200, QString::fromStdString(cartes[i].nom));
            p.drawText(2400, 200, "Bulletin du 1er trimestre");
            int y = 1000;
            // The frame runs from y = 900 to 3100. Rows start at 1000 and take 160 each, so 13
            // rows end at 3080, still inside it.
            p.drawRect(0, 900, 4900, 2200);
            for (const auto& l : cartes[i].lignes) {
                int x = 60;
                for (const std::string& t : l) {
                    p.drawText(x, y + 80, QString::fromStdString(t));
                    // x equals 60 only for the first column, which makes it 1200 wide and the
                    // others 300: columns start at 60, 1260, 1560 and so on.
                    x += x == 60 ? 1200 : 300;
                    // x has already moved to the next column, so this rule closes the one just
                    // written: the first is at 1240, 20 before the next text.
                    p.drawLine(x - 20, y, x - 20, y + 160);
                }
                p.drawLine(0, y + 160, 4900, y + 160);
                y += 160;
            }
            p.drawText(2000, 6900, "pied de page");
        }
    });
}

struct ResultatIb {
    int32_t eleves = 0, pages = 0, pagesPair = 0;
    double moteur = 0, pair = 0;
    // Resident memory around the engine's run only; the peer is not part of it.
    tvl::bench::MemoireAppel memoire;
};
// One result for each school size, kept apart so that the second run leaves the first one's
// figures for the summary.
ResultatIb R30, R800;

// Sets up a school of the given size, prints it through the engine, then through the peer, and
// leaves all the figures in r. The selections are globals, so they are set on each call before
// printing.
void Mesure(uint32_t classes, uint32_t taille, ResultatIb& r) {
    PreparerIb();
    const std::vector<uint32_t> ecole = RemplirEcoleIb(classes, taille);
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    // Comes before the assignments below so that the defaults do not overwrite them.
    ParamImpBulletinParDefaut();
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    MiseEnPageCourante = 3;
    // The index is the value given to MiseEnPageCourante just above; the two must change together
    // for the setting to apply to the layout in use.
    ParamImpBulletin.Portrait[3] = 1;
    DemandeImpressionBulletins demande;
    demande.Selection.GenreRessource = kRessourceClasses;
    // The whole school is requested in a single run, so the 800 pupils are one print job and not
    // one for each class.
    demande.Selection.Classes = ecole;
    demande.ChoixEleves = 1;
    LibererVyxPrinter();
    CreerVyxPrinter();
    // The printer is chosen on the newly created object, so the choice has to follow
    // CreerVyxPrinter.
    VyxPrinter().SetPrinterIndex(0);
    DestinationDessin().SetSurImprimante(true);
    // The timing is nested inside the memory measurement: the inner call fills r.moteur, the outer
    // one returns the memory figures for the same single run.
    r.memoire = tvl::bench::MesurerMemoire([&] { r.moteur = Mesurer([&] { ExecuterImpressionBulletins(demande); }); });
    // The counts come from the print run's own totals, so they reflect what was printed and not
    // what was requested.
    r.eleves = BilanBulletins.CopiesImprimees;
    r.pages = BilanBulletins.Pages;
    // The peer comes last, outside the memory measurement, so its stored cards do not raise the
    // engine's peak.
    r.pair = PairIb(ecole, r.pagesPair);
}

void BM_Bulletins30(benchmark::State& etat) {
    for (auto _ : etat) Mesure(1, bench::Taille(30u, 3u), R30);
    // A run that printed no card is marked as an error, so that its short time is not taken as a
    // result.
    if (R30.eleves == 0) etat.SkipWithError("aucun bulletin imprimé");
}
void BM_Bulletins800(benchmark::State& etat) {
    // At full size, 32 classes of 25 pupils make the 800.
    for (auto _ : etat) Mesure(bench::Taille(32u, 1u), bench::Taille(25u, 3u), R800);
    if (R800.eleves == 0) etat.SkipWithError("aucun bulletin imprimé");
}

void ResumeIb(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| élèves | pages | moteur (ms) | pair QPainter (ms) | moteur / pair | cible | mémoire avant (Mio) | crête pendant (Mio) |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    // The target is only a label printed beside the figures; nothing compares the measured time
    // with it.
    const auto ligne = [](const ResultatIb& r, const char* cible) {
        std::printf("| %d | %d | %.0f | %.0f | %.1f | %s | %.1f | %.1f |\n", r.eleves, r.pages, r.moteur, r.pair, r.moteur / r.pair, cible,
                    r.memoire.Avant, r.memoire.Crete);
    };
    ligne(R30, "1 s");
    ligne(R800, "30 s");
}

} // namespace

// The time the library reports for these also covers filling the school and the peer's work; the
// engine's own time is the one in the summary table.
BENCHMARK(BM_Bulletins30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Bulletins800)->Unit(benchmark::kMillisecond)->Iterations(1);
// Last in registration order, because it reads R30 and R800, which the two benchmarks above fill.
BENCHMARK(ResumeIb)->Iterations(1);
