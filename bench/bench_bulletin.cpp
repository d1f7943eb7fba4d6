// The report card of the next pupil of a class, as the report-card screen builds it on each move:
// one class of 30 pupils, 12 services, 10 tests a service a trimester, every pupil marked in every
// test; the first trimester with the class average, extremes and ranks shown. Beside it, the whole
// class printed as one run (30 cards under one GardeFiguresClasses), and the 50 ms a screen may
// take to answer a move. Measured once.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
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

// At full size this makes 12 x 10 = 120 tests and, with 30 pupils, 3,600 marks. The service count
// is also what each finished card is checked against.
constexpr int kServicesBul = 12, kDevoirsBul = 10;

void PreparerBul() {
    // The static initialiser makes the set-up run once per process, however often the function is
    // called.
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_bulletin");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesMarks()});
        // The replacement must still call p, because the procedure handed over is the work itself;
        // here it runs at once, with no waiting display.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

struct ClasseBul {
    uint32_t Classe = 0;
    std::vector<uint32_t> Eleves;
    size_t Notes = 0;
};

// Builds the class from empty tables. Each creation leaves its record current, and NumeroCourant
// is read straight afterwards to link the next records, so another creation in the same table must
// not come between the two.
ClasseBul RemplirClasse(uint32_t eleves) {
    ClasseBul c;
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    BulletinsCreerParDefaut();
    if (StockageAllerAuRecord(UniteBulletins().Table(), 1)) {
        Bulletin b = BulletinCourant();
        // Switches on the figures that need the whole class, so that a card costs more than the
        // pupil's own averages. The change is made on a copy and takes effect through
        // BulletinModifier.
        b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = 1;
        BulletinModifier(b);
    }
    CreerClasse("3A");
    c.Classe = NumeroCourant(UniteClasses());
    ModifierGenreNotationClasseParHandle(c.Classe, 1);
    CreerRelationsPeriodeClassePourClasse(c.Classe);
    std::vector<uint32_t> services;
    for (int i = 0; i < kServicesBul; ++i) {
        const std::string n = "M" + std::to_string(i);
        MetaMatieresCreer(n, n, 1);
        // The subject takes the number of the meta-subject created just before it, and the service
        // below needs both subject and teacher, which fixes the order of this loop.
        CreerMatiere("Matiere" + std::to_string(i), n, NumeroCourant(UniteMetaMatieres()), 0, false);
        const uint32_t matiere = NumeroCourant(UniteMatieres());
        CreerProfesseur("PROF" + std::to_string(i), "P");
        Service r;
        ServicesInitialiserEnregistrement(r);
        r.Matiere = matiere;
        r.Classe = c.Classe;
        r.Professeur = NumeroCourant(UniteProfesseurs());
        ServicesCreer(r, nullptr, true);
        services.push_back(NumeroCourant(UniteServices()));
    }
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%03u", i);
        // A pupil who could not be created is left out of c.Eleves, so the marks, the averages and
        // the printed totals count only real ones.
        if (!CreerEleve(nom, "Prenom", c.Classe, 40000)) continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(c.Classe, eleve, 45900, 46200);
        c.Eleves.push_back(eleve);
    }
    for (size_t s = 0; s < services.size(); ++s)
        for (int d = 0; d < kDevoirsBul; ++d) {
            // The days run from 45950 to 45959, after the calendar's first day 45900 and before
            // its first bound 45990.
            if (!CreerDevoir(services[s], kNoteUn, false, 45950 + d, false, false, "", kNoteVingt, false, {{services[s], 1, 0}}))
                continue;
            const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
            for (size_t j = 0; j < c.Eleves.size(); ++j) {
                // The high byte holds 1 to 19 and the low byte 0, 25, 50 or 75, so the two never
                // overlap. For j = 1, d = 2, s = 3: 80 % 19 + 1 = 5, then 5 << 8 | 25 = 1305. With
                // 30 pupils, those sharing a high byte are 19 apart and differ in the low byte, so
                // no two marks of a test are equal.
                const TNote note = TNote(((j * 37 + size_t(d) * 11 + s * 7) % 19 + 1) << 8 | (j % 4) * 25);
                if (NoteDEleveCreer(note, c.Eleves[j], devoir, false)) ++c.Notes;
            }
        }
    return c;
}

// Results handed from the measuring benchmark to ResumeBulletin, which prints them; they stay at
// zero if the first one has not run.
double EcranMoyen = 0, EcranPire = 0, Impression = 0;
size_t NotesBul = 0, ElevesBul = 0, LignesBul = 0;

void BM_BulletinEleveSuivant(benchmark::State& etat) {
    PreparerBul();
    const ClasseBul c = RemplirClasse(bench::Taille(30u, 6u));
    NotesBul = c.Notes;
    ElevesBul = c.Eleves.size();
    // Lives until the end of the function, so every card, on screen or printed, is built under the
    // same calculation context and period.
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    TDonneesBulletin donnees;
    for (auto _ : etat) {
        // The screen: each move builds the next pupil's card afresh.
        double total = 0, pire = 0;
        for (uint32_t eleve : c.Eleves) {
            bool ok = false;
            const double t = Mesurer([&] { ok = PreparerBulletinEleve(donnees, eleve, c.Classe, false); });
            // Checked outside the timed call. A card with fewer services would look faster than it
            // is, so it turns the run into an error.
            if (!ok || donnees.Services.size() != kServicesBul) etat.SkipWithError("bulletin incomplet");
            total += t;
            // The slowest card is kept beside the mean, since one slow move can be hidden by 29
            // quick ones.
            pire = std::max(pire, t);
        }
        EcranMoyen = total / double(c.Eleves.size());
        EcranPire = pire;
        // The printout: one run over the class, the class figures kept for the run.
        LignesBul = 0;
        Impression = Mesurer([&] {
            // Created inside the timed block, so that setting up and releasing the guard count as
            // part of the printout. A full run gives 30 x 12 = 360 lines.
            GardeFiguresClasses run;
            for (uint32_t eleve : c.Eleves)
                if (PreparerBulletinEleve(donnees, eleve, c.Classe, true)) LignesBul += donnees.Services.size();
        });
    }
}

void ResumeBulletin(benchmark::State& etat) {
    // Nothing is measured here, but Google Benchmark expects the loop to be run; the table is
    // printed after it.
    for (auto _ : etat) {
    }
    std::printf("\n%zu élèves, %d services, %zu notes\n", ElevesBul, kServicesBul, NotesBul);
    std::printf("| mesure | temps (ms) | rapport aux 50 ms d'un écran |\n|---|---:|---:|\n");
    // The last column divides by the 50 ms limit: 25 ms prints 0.50, and anything above 1 is over
    // it.
    std::printf("| élève suivant à l'écran, moyenne | %.1f | %.2f |\n", EcranMoyen, EcranMoyen / 50);
    std::printf("| élève suivant à l'écran, le plus lent | %.1f | %.2f |\n", EcranPire, EcranPire / 50);
    std::printf("| impression de la classe (%zu lignes) | %.1f | %.2f |\n", LignesBul, Impression, Impression / 50);
}

} // namespace

// Must be registered before ResumeBulletin, which only reads the results this one leaves.
BENCHMARK(BM_BulletinEleveSuivant)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeBulletin)->Iterations(1);
