// The next pupil on the pupil appraisal screen. First one class of 35 pupils, one service with 30
// tests in the first trimester, every pupil marked; then the demonstration base, each service of
// its first class walked pupil after pupil. Measured for each click on ">": the pupil's results by
// test and period, his appraisals index and the sheet, his graph and identity computed and laid out
// again; beside it, the 50 ms a screen may take. Measured once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Souris.h"
#include "basefile/ModulesBasefile.h"
#include "basefile/OuvertureBase.h"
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

// Used both to create the tests and to check what the screen holds, so the two stay equal when it
// changes. The last test falls on 45910 + 29 * 2 = 45968, before the calendar's first bound at
// 45990.
constexpr uint32_t kDevoirsAE = 30;

// Both benches call this; the static's initialiser runs once per process, so whichever comes first
// sets everything up and later calls do nothing.
void PreparerAE() {
    static bool pret = [] {
        // the settings that opening a base reads and writes stay out of the user's
        static QTemporaryDir reglages;
        // A directory already set in the environment wins. The temporary one is static so that it
        // outlives this lambda: as a local it would be deleted on return, with the variables still
        // pointing to it.
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        tvl::bench::ApplicationBanc("bench_appreciation_eleve");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // Answers 1 at once without opening a window, which would otherwise wait for a click in
        // the middle of a run.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
        AdministrationEcrans.AutoriseSaisieAppreciationService = [] { return true; };
        return true;
    }();
    (void)pret;
}

// Starts from emptied tables. Each creation leaves its record current, so its number is read
// straight after, before another creation in the same table moves it.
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
        // A refused pupil gets no number here and so no marks; the bench then sees fewer pupils
        // than it asked for and reports the screen as incomplete.
        if (!CreerEleve(nom, "Prenom", classe, 40000)) continue;
        numeros.push_back(NumeroCourant(UniteEleves()));
        CreerRelationClasseEleve(classe, numeros.back(), 45900, 46200);
    }
    for (uint32_t d = 0; d < kDevoirsAE; ++d) {
        CreerDevoir(service, kNoteUn, false, 45910 + d * 2, false, false, "", kNoteVingt, false, {{service, 1, 0}});
        const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
        // Whole points go in the high byte and the low byte stays 0. They run from 5 to 19: pupil
        // 0 on test 0 gets 5 (1280), pupil 34 on test 29 gets 5 + 63 % 15 = 8 (2048).
        for (size_t e = 0; e < numeros.size(); ++e) NoteDEleveCreer(TNote((5 + (e + d) % 15) * 256), numeros[e], devoir, true);
    }
}

// Filled by the two benches and read by the summary. They stay empty when a bench is skipped
// before its clicks.
std::vector<double> DelaisAE, DelaisDemoAE;
size_t ElevesAE = 0, ServicesDemoAE = 0;

// The pending events are processed before the clock is read again, so work the click only queued,
// such as repainting, counts in the delay.
double ClicMesureAE(QWidget* bouton) {
    const auto t0 = std::chrono::steady_clock::now();
    bench::Cliquer(bouton);
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The screen docked in a host of 1,500 x 1,000; the periods shown put back at the end.
struct HoteAE {
    // Declared before the widget, hence destroyed after it: the saved context is put back once the
    // widget is gone.
    GardeContexteCalcul Contexte;
    QWidget Widget;
    HoteAE() {
        Widget.resize(1500, 1000);
        Widget.show();
    }
    TFicheAppreciationBulletin* Afficher() {
        AfficherAppreciationBulletin(&Widget);
        return FicheAppreciationBulletin();
    }
};

void BM_EleveSuivant(benchmark::State& etat) {
    PreparerAE();
    const uint32_t eleves = bench::Taille(35u, 4u);
    RemplirAE(eleves);
    HoteAE hote;
    for (auto _ : etat) {
        TFicheAppreciationBulletin* f = hote.Afficher();
        // Refuses to time a screen that shows less than was created, for example 34 pupils out of
        // 35, since its delays would look too good.
        if (!f || ElevesAffiches.size() != eleves || NombreMaxDevoirs() != int(kDevoirsAE)) {
            etat.SkipWithError("écran incomplet");
            break;
        }
        DelaisAE.clear();
        // The table uses these separate delays; the library's own time for the pass also includes
        // docking and hiding the screen.
        for (uint32_t i = 0; i < eleves; ++i) DelaisAE.push_back(ClicMesureAE(f->BtnSuivant));
        ElevesAE = eleves;
        MasquerAppreciationBulletin();
    }
}

// A copy of the demonstration base opened as the program opens one; each service of its first class
// with pupils chosen in turn, then ">" clicked once per pupil of the list.
void BM_EleveSuivantDemo(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    PreparerAE();
    // Holds the copied files, so it must outlive the open base; FermerBase runs before it is
    // destroyed.
    QTemporaryDir dossier;
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, dossier)) {
        // The literal is cut after the escape because a hexadecimal escape swallows every hex
        // digit that follows, and "e" is one.
        etat.SkipWithError("base de d\xE9monstration absente ou refus\xE9" "e");
        return;
    }
    HoteAE hote;
    for (auto _ : etat) {
        TFicheAppreciationBulletin* f = hote.Afficher();
        // Stops at the first class giving both pupils and a current service, and changes nothing
        // if the screen already opens on one. If none does, the test below skips the bench.
        for (int c = 0; f && c < f->ComboClasse->count() && (f->ComboEleve->count() == 0 || ServiceCourantAppreciation() == 0); ++c)
            f->ComboClasse->setCurrentIndex(c);
        if (!f || f->ComboEleve->count() == 0 || ServiceCourantAppreciation() == 0) {
            etat.SkipWithError("\xE9" "cran incomplet");
            break;
        }
        DelaisDemoAE.clear();
        // When TousServicesPropose is set, entry 0 of the list is not counted as a service: 12
        // entries give 11 services, at indexes 1 to 11.
        const int services = bench::EssaiRapide() ? 1 : f->ComboService->count() - (TousServicesPropose ? 1 : 0);
        for (int s = 0; s < services; ++s) {
            f->ComboService->setCurrentIndex(s + (TousServicesPropose ? 1 : 0));
            // Finishes the work of changing service here, so that it does not weigh on the first
            // click measured.
            QApplication::processEvents();
            for (int i = 0; i < f->ComboEleve->count(); ++i) DelaisDemoAE.push_back(ClicMesureAE(f->BtnSuivant));
        }
        ServicesDemoAE = size_t(services);
        MasquerAppreciationBulletin();
    }
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de d\xE9monstration");
#endif
}

void ResumeEleveSuivant(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    // Takes the delays by value, so sorting leaves the stored ones in click order.
    const auto tableau = [](std::vector<double> d) {
        std::sort(d.begin(), d.end());
        // The rank is truncated, then capped at the last one: with 35 delays the median is index
        // 17, p95 index 33, and 1.0 gives 35, brought back to 34. An empty list answers 0, which
        // also keeps size() - 1 from wrapping round.
        const auto quantile = [&](double q) { return d.empty() ? 0.0 : d[std::min(d.size() - 1, size_t(q * double(d.size())))]; };
        std::printf("| mesure | temps (ms) | rapport aux 50 ms d'un écran |\n|---|---:|---:|\n");
        for (const auto& [nom, q] : {std::pair{"médiane", 0.5}, std::pair{"p95", 0.95}, std::pair{"le plus lent", 1.0}})
            std::printf("| %s | %.1f | %.2f |\n", nom, quantile(q), quantile(q) / 50);
    };
    std::printf("\n%zu élèves, %u devoirs, %zu délais mesurés\n", ElevesAE, kDevoirsAE, DelaisAE.size());
    tableau(DelaisAE);
    std::printf("\nBase de démonstration : %zu services de la première classe, %zu délais mesurés\n", ServicesDemoAE,
                DelaisDemoAE.size());
    tableau(DelaisDemoAE);
}

} // namespace

// Benchmarks run in the order registered, so the summary must stay last to find the delays filled.
BENCHMARK(BM_EleveSuivant)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EleveSuivantDemo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeEleveSuivant)->Iterations(1);
