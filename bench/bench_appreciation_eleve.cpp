// The next pupil on the pupil appraisal screen: one class of 35 pupils, one service with 30 tests in
// the first trimester, every pupil marked. Measured for each click on ">": the pupil's results by
// test and period, his appraisals index and the sheet, his graph and identity computed and laid out
// again; beside it, the 50 ms a screen may take. Measured once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "basefile/ModulesBasefile.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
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

constexpr uint32_t kDevoirsAE = 30;

void PreparerAE() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_appreciation_eleve");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
        AdministrationEcrans.AutoriseSaisieAppreciationService = [] { return true; };
        return true;
    }();
    (void)pret;
}

void ClicAE(QWidget* w) {
    const QPointF l(w->width() / 2.0, w->height() / 2.0), g(w->mapToGlobal(l));
    QMouseEvent appui(QEvent::MouseButtonPress, l, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, l, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

void RemplirAE(uint32_t eleves) {
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    CreerClasse("3A");
    const uint32_t classe = NumeroCourant(UniteClasses());
    ModifierGenreNotationClasseParHandle(classe, 1);
    CreerRelationsPeriodeClassePourClasse(classe);
    MetaMatieresCreer("M", "M", 1);
    CreerMatiere("Matiere", "MAT", NumeroCourant(UniteMetaMatieres()), 0, false);
    CreerProfesseur("PROF", "P");
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Matiere = NumeroCourant(UniteMatieres());
    r.Classe = classe;
    r.Professeur = NumeroCourant(UniteProfesseurs());
    ServicesCreer(r, nullptr, true);
    const uint32_t service = NumeroCourant(UniteServices());
    std::vector<uint32_t> numeros;
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%03u", i);
        if (!CreerEleve(nom, "Prenom", classe, 40000)) continue;
        numeros.push_back(NumeroCourant(UniteEleves()));
        CreerRelationClasseEleve(classe, numeros.back(), 45900, 46200);
    }
    for (uint32_t d = 0; d < kDevoirsAE; ++d) {
        CreerDevoir(service, kNoteUn, false, 45910 + d * 2, false, false, "", kNoteVingt, false, {{service, 1, 0}});
        const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
        for (size_t e = 0; e < numeros.size(); ++e) NoteDEleveCreer(TNote((5 + (e + d) % 15) * 256), numeros[e], devoir, true);
    }
}

std::vector<double> DelaisAE;
size_t ElevesAE = 0;

void BM_EleveSuivant(benchmark::State& etat) {
    PreparerAE();
    const uint32_t eleves = bench::Taille(35u, 4u);
    RemplirAE(eleves);
    GardeContexteCalcul contexte;
    QWidget hote;
    hote.resize(1500, 1000);
    hote.show();
    for (auto _ : etat) {
        AfficherAppreciationBulletin(&hote);
        TFicheAppreciationBulletin* f = FicheAppreciationBulletin();
        if (!f || ElevesAffiches.size() != eleves || NombreMaxDevoirs() != int(kDevoirsAE)) {
            etat.SkipWithError("écran incomplet");
            break;
        }
        DelaisAE.clear();
        for (uint32_t i = 0; i < eleves; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            ClicAE(f->BtnSuivant);
            QApplication::processEvents();
            DelaisAE.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        ElevesAE = eleves;
        MasquerAppreciationBulletin();
    }
}

void ResumeEleveSuivant(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::vector<double> d = DelaisAE;
    std::sort(d.begin(), d.end());
    const auto quantile = [&](double q) { return d.empty() ? 0.0 : d[std::min(d.size() - 1, size_t(q * double(d.size())))]; };
    std::printf("\n%zu élèves, %u devoirs, %zu délais mesurés\n", ElevesAE, kDevoirsAE, d.size());
    std::printf("| mesure | temps (ms) | rapport aux 50 ms d'un écran |\n|---|---:|---:|\n");
    for (const auto& [nom, q] : {std::pair{"médiane", 0.5}, std::pair{"p95", 0.95}, std::pair{"le plus lent", 1.0}})
        std::printf("| %s | %.1f | %.2f |\n", nom, quantile(q), quantile(q) / 50);
}

} // namespace

BENCHMARK(BM_EleveSuivant)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeEleveSuivant)->Iterations(1);
