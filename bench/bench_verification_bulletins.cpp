// The checking of the report cards of a whole school: 1,000 pupils in 40 classes of 25 under one
// level, 12 services a class, 3 tests a service in the first trimester with one mark in twenty left
// out, the subject appraisal A entered for six pupil-services in seven. Measured: the check of
// every level, and the delay from the interrupt button to the stop (the button is read between two
// classes: the delay is at most one class's check, given as the mean and the slowest class). Beside
// it, the peer: one pass over the appraisal and mark records the check reads. Measured once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

// RemplirEcole sizes the school from these, and the summary prints the first. The 25 pupils also
// fix how many classes are needed.
constexpr int kServicesVb = 12, kDevoirsVb = 3, kElevesParClasseVb = 25;

// The static initialiser runs its body on the first call only, so later calls leave the
// application and the modules as they are.
void PreparerVb() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_verification_bulletins");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesMarks()});
        // The procedure is run by a direct call, so it has finished when the hook returns and
        // nothing else adds to its time.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

// Counts of what was really created, not of what was asked for: a refused creation isn't counted.
// Classes is later compared with the number of progress calls.
struct EcoleVb {
    size_t Eleves = 0, Notes = 0, Appreciations = 0, Classes = 0;
};

// Builds the school from redefined tables, in order of dependence: calendar and periods, levels,
// subjects, teachers, then for each class its pupils, services, tests, marks and appraisals. Each
// creation leaves its record current, so its number is read with NumeroCourant straight
// afterwards, before another creation can move on.
EcoleVb RemplirEcole(uint32_t eleves) {
    EcoleVb e;
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    // The pupils are enrolled over this whole span, 45900 to 46200, and the tests fall on days
    // 45950 to 45952, before the first bound 45990.
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    BulletinsCreerParDefaut();
    if (StockageAllerAuRecord(UniteBulletins().Table(), 1)) {
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        // Of the seven footer entries, only the first and the last are shown.
        for (int k = 0; k < 7; ++k) b.Pied[k].Affichee = uint8_t(k == 0 || k == 6);
        BulletinModifier(b);
    }
    CreerNiveauxParDefaut();
    ClassesCreerParDefaut();
    NiveauxCreer("NIVB", true);
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    std::vector<uint32_t> matieres, profs;
    for (int i = 0; i < kServicesVb; ++i) {
        const std::string n = "M" + std::to_string(i);
        MetaMatieresCreer(n, n, 1);
        CreerMatiere("Matiere" + std::to_string(i), n, NumeroCourant(UniteMetaMatieres()), 0, false);
        matieres.push_back(NumeroCourant(UniteMatieres()));
    }
    for (int i = 0; i < 48; ++i) {
        CreerProfesseur("PROF" + std::to_string(i), "P");
        profs.push_back(NumeroCourant(UniteProfesseurs()));
    }
    // Rounded up so that a partly filled class still exists: 1000 pupils give 1024 / 25 = 40
    // classes, 50 give 74 / 25 = 2.
    const uint32_t classes = (eleves + kElevesParClasseVb - 1) / kElevesParClasseVb;
    for (uint32_t k = 0; k < classes; ++k) {
        char nomClasse[16];
        std::snprintf(nomClasse, sizeof nomClasse, "C%02u", k);
        if (!CreerClasse(nomClasse)) continue;
        const uint32_t classe = NumeroCourant(UniteClasses());
        ModifierNiveauClasse(niveau);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        ++e.Classes;
        std::vector<uint32_t> inscrits;
        // The second condition stops at the requested total, so the last class may be smaller. The
        // index counts attempts, so a refused pupil leaves the class one short.
        for (int i = 0; i < kElevesParClasseVb && e.Eleves < eleves; ++i) {
            char nom[16];
            std::snprintf(nom, sizeof nom, "NOM%04zu", e.Eleves);
            if (!CreerEleve(nom, "Prenom", classe, 40000)) continue;
            const uint32_t eleve = NumeroCourant(UniteEleves());
            CreerRelationClasseEleve(classe, eleve, 45900, 46200);
            inscrits.push_back(eleve);
            ++e.Eleves;
        }
        for (int s = 0; s < kServicesVb; ++s) {
            Service r;
            ServicesInitialiserEnregistrement(r);
            r.Matiere = matieres[size_t(s)];
            r.Classe = classe;
            // Teachers are dealt out in turn: class 0 takes 0 to 11, class 3 takes 36 to 47, and
            // class 4 starts again at 0. With 40 classes each teacher has ten services.
            r.Professeur = profs[(k * kServicesVb + uint32_t(s)) % profs.size()];
            if (!ServicesCreer(r, nullptr, true)) continue;
            const uint32_t service = NumeroCourant(UniteServices());
            for (int d = 0; d < kDevoirsVb; ++d) {
                if (!CreerDevoir(service, kNoteUn, false, 45950 + d, false, false, "", kNoteVingt, false, {{service, 1, 0}})) continue;
                const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                // The gap shifts with the test and the service: for service 0, test 0 skips pupils
                // 0 and 20, test 1 only pupil 19. Marks run from 1 to 19 held above the low eight
                // bits, so pupil 0 gets 256, pupil 18 gets 4864 and pupil 19 gets 256 again.
                for (size_t j = 0; j < inscrits.size(); ++j)
                    if ((j + size_t(d) + size_t(s)) % 20 != 0 && NoteDEleveCreer(TNote((j % 19 + 1) << 8), inscrits[j], devoir, false))
                        ++e.Notes;
            }
            // Service 0 leaves out pupils 0, 7, 14 and 21, so 21 of 25 have an appraisal; the next
            // service shifts the gaps by one.
            for (size_t j = 0; j < inscrits.size(); ++j)
                if ((j + size_t(s)) % 7 != 0 && CreerAppreciation(inscrits[j], classe, service, 1, 1, "Bon trimestre."))
                    ++e.Appreciations;
        }
    }
    return e;
}

// Results pass from the measuring benchmark to the summary through these globals; the times are in
// milliseconds.
double Verification = 0, ClasseMoyenne = 0, ClassePire = 0, Pair = 0;
size_t LignesVb = 0, LusVb = 0;
EcoleVb EcoleMesuree;

// Filling the school stays outside the timed loop. The time the library reports covers both the
// check and the peer's pass, so the separate figures are those kept in the globals.
void BM_VerificationEcole(benchmark::State& etat) {
    PreparerVb();
    EcoleMesuree = RemplirEcole(bench::Taille(1000u, 50u));
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    AffichagePeriodes.PeriodeAffichee = 1;
    for (auto _ : etat) {
        // the time of each class, between two readings of the interrupt button
        std::vector<double> instants;
        const auto t0 = std::chrono::steady_clock::now();
        // Each call notes the time elapsed since t0, not the length of one class; the differences
        // are taken after the run.
        SuiviVerification.Avancer = [&](uint32_t) {
            instants.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        RepriseClasseVerification = 1;
        bool fini = false;
        Verification = Mesurer([&] { fini = VerifierBulletins(0, 0, 0); });
        // The hook captures instants and t0 by reference, and both end with this iteration, so it
        // must be cleared before then.
        SuiviVerification = {};
        // One progress call per class is expected; any other number means the delays below would
        // not be per class.
        if (!fini || instants.size() != EcoleMesuree.Classes) etat.SkipWithError("vérification incomplète");
        // Instants of 5, 9 and 16 ms give classes of 5, 4 and 7 ms: slowest 7, mean 16 / 3. What
        // precedes the first call counts in the first class, and what follows the last call counts
        // in none.
        double precedent = 0, total = 0;
        ClassePire = 0;
        for (double t : instants) {
            ClassePire = std::max(ClassePire, t - precedent);
            total += t - precedent;
            precedent = t;
        }
        ClasseMoyenne = instants.empty() ? 0 : total / double(instants.size());
        LignesVb = VerificationsNombre();
        // The peer: every appraisal and mark record read once.
        LusVb = 0;
        Pair = Mesurer([&] {
            size_t vides = 0;
            ParcourirIndex(UniteAppreciations(), 0, [&] {
                ++LusVb;
                vides += AppreciationEstVide() ? 1 : 0;
                return false;
            });
            ParcourirIndex(UniteNotesDEleve(), 0, [&] {
                ++LusVb;
                return false;
            });
            // Keeps the count of empty appraisals in use, so that the compiler can't drop the test
            // that produces it.
            benchmark::DoNotOptimize(vides);
        });
    }
    // The number of lines found was copied to LignesVb beforehand, since the summary prints it
    // after this release.
    LibererVerifications();
}

// Measures nothing: the empty loop only lets the library finish its state. Ratios divide by the
// peer's time and print 0 when that is 0, as when this benchmark is run alone.
void ResumeVerification(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    const EcoleVb& e = EcoleMesuree;
    std::printf("\n%zu élèves, %zu classes, %d services par classe, %zu notes, %zu appréciations, %zu lignes trouvées\n", e.Eleves,
                e.Classes, kServicesVb, e.Notes, e.Appreciations, LignesVb);
    std::printf("| mesure | temps (ms) | rapport au pair |\n|---|---:|---:|\n");
    std::printf("| vérification de tous les niveaux | %.1f | %.0f |\n", Verification, Pair > 0 ? Verification / Pair : 0);
    std::printf("| délai du bouton Interrompre à l'arrêt, moyen (une classe) | %.1f | %.1f |\n", ClasseMoyenne,
                Pair > 0 ? ClasseMoyenne / Pair : 0);
    std::printf("| délai du bouton Interrompre à l'arrêt, le plus long | %.1f | %.1f |\n", ClassePire, Pair > 0 ? ClassePire / Pair : 0);
    std::printf("| pair : un passage sur les %zu appréciations et notes | %.2f | 1 |\n", LusVb, Pair);
}

} // namespace

// Benchmarks run in order of registration by default, so the summary must stay second. The fixed
// single iteration also spares the library's trial runs, each of which would refill the school.
BENCHMARK(BM_VerificationEcole)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeVerification)->Iterations(1);
