// The annual reviews of a class of 30 pupils printed to PDF by the whole printout ("every pupil of
// the list" from the pupil appraisal screen's all-services entry: each pupil's review recomputed,
// the line document built with its page breaks, the report engine painting each page's ten columns
// from it); beside it, a plain QPainter loop drawing the same texts and cells of each page into a
// QPdfWriter, the reviews already computed. Measured once.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "EcoleImpression.h"
#include "Essai.h"
#include "Mesure.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/impressions/EcnImpBilanAnnuel.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/notes/MoyennesClasses.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;


struct ResultatBa {
    uint32_t eleves = 0, lignes = 0, parPage = 0;
    int32_t pages = 0, pagesPair = 0;
    double moteur = 0, pair = 0, calcul = 0;
};
ResultatBa RBa;

// The peer: per pupil one page with his name and class, then per service its four rows (subject and
// values, teacher, class averages) as ruled cells, and the general row; reviews computed outside.
double PairBa(int32_t& pages) {
    struct Page {
        std::string nom;
        std::vector<std::vector<std::string>> lignes;
    };
    std::vector<Page> feuilles;
    TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
    // As the printout computes them: the class's figures kept for the run.
    GardeBilansAnnuelsClasse classements;
    for (size_t i = 0; i < ElevesAffiches.size(); ++i) {
        RBa.calcul += Mesurer([i] { BilanAnnuelActualiser(ClasseCouranteAppreciation, ElevesAffiches[i]); });
        Page p;
        p.nom = f->ComboEleve->itemText(int(i)).toStdString();
        for (uint32_t r = 1; r <= BilanAnnuelNombreLignes(); ++r) {
            BilanAnnuelAllerLigne(r);
            std::vector<std::string> l{BilanAnnuelTexteMatiere()};
            for (int k = 1; k <= 4; ++k) l.push_back(BilanAnnuelTexteMoyenneEleve(k));
            p.lignes.push_back(l);
            p.lignes.push_back({BilanAnnuelTexteProfesseur()});
            std::vector<std::string> c{"Moyenne de la classe"};
            for (int k = 1; k <= 4; ++k) c.push_back(BilanAnnuelTexteMoyenneClasse(k));
            p.lignes.push_back(c);
        }
        std::vector<std::string> g{p.nom};
        for (int k = 1; k <= 4; ++k) g.push_back(BilanAnnuelTexteMoyenneGeneraleEleve(k));
        p.lignes.push_back(g);
        feuilles.push_back(std::move(p));
    }
    pages = int32_t(feuilles.size());
    return Mesurer([&] {
        QPdfWriter w(QString::fromStdString(tvl::bench::FichierPdfBanc("bench_impression_bilan_annuel_pair.pdf")));
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        QFont police("Liberation Sans");
        police.setPixelSize(64);
        for (size_t i = 0; i < feuilles.size(); ++i) {
            if (i) w.newPage();
            p.setFont(police);
            p.drawText(100, 200, QString::fromStdString(feuilles[i].nom));
            p.drawText(100, 300, "Classe : C0 (30 eleves)");
            p.drawText(100, 450, "Notes et moyennes");
            int y = 700;
            for (const auto& l : feuilles[i].lignes) {
                int x = 60;
                for (const std::string& t : l) {
                    const int largeur = x == 60 ? 1050 : 380;
                    p.fillRect(x, y, largeur, 110, QColor(225, 225, 225));
                    p.drawRect(x, y, largeur, 110);
                    p.drawText(x + 10, y + 90, QString::fromStdString(t));
                    x += largeur;
                }
                y += 110;
            }
        }
    });
}

void BM_BilansAnnuels30(benchmark::State& etat) {
    for (auto _ : etat) {
        tvl::bench::PreparerBancImpression("bench_impression_bilan_annuel", tvl::bench::FichierPdfBanc("bench_impression_bilan_annuel.pdf"));
        tvl::bench::RemplirEcoleImpression(1, bench::Taille(30u, 3u));
        GardeContexteCalcul contexte;
        LibererVyxPrinter();
        CreerVyxPrinter();
        VyxPrinter().SetPrinterIndex(0);
        OptionsBilanAnnuel = kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelMoyenneClasse | kBilanAnnuelRang;
        ResultatsEcrans.EcranResultatsCourant = [] { return true; };
        QWidget hote;
        hote.resize(1200, 700);
        AfficherAppreciationBulletin(&hote);
        TFicheAppreciationBulletin* ecran = FicheAppreciationBulletin();
        ecran->ComboService->setCurrentIndex(0);
        if (!ModeTousServices) {
            etat.SkipWithError("pas de bilan annuel");
            return;
        }
        RBa.eleves = uint32_t(ecran->ComboEleve->count());
        {
            TFicheImpBilanAnnuel f;
            f.FormShow();
            f.QRVCLImprimante1->RadioExtraction->setChecked(true);
            f.BAvecOrientations = false;
            RBa.moteur = Mesurer([&f] { f.Imprimer(false); });
            RBa.lignes = f.LignesConstruites;
            RBa.parPage = f.LignesParPage;
            RBa.pages = f.QRVCLReport1.NombrePages;
        }
        RBa.pair = PairBa(RBa.pagesPair);
        MasquerAppreciationBulletin();
    }
    if (RBa.pages == 0) etat.SkipWithError("aucun bilan imprime");
}

void ResumeBa(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| eleves | lignes | lignes par page | pages | moteur (ms) | dont bilans recalcules (ms) | pair QPainter (ms) | pages du pair "
                "| moteur / pair | (moteur - bilans) / pair |\n|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::printf("| %u | %u | %u | %d | %.0f | %.0f | %.0f | %d | %.1f | %.1f |\n", RBa.eleves, RBa.lignes, RBa.parPage, RBa.pages,
                RBa.moteur, RBa.calcul, RBa.pair, RBa.pagesPair, RBa.pair > 0 ? RBa.moteur / RBa.pair : 0.0,
                RBa.pair > 0 ? (RBa.moteur - RBa.calcul) / RBa.pair : 0.0);
}

} // namespace

BENCHMARK(BM_BilansAnnuels30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeBa)->Iterations(1);
