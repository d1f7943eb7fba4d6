// Saving and opening a base whose pupils' marks table holds 360,000 marks: 1,000 pupils, 12
// services, 10 tests a service a trimester, every pupil marked in every test. The base is written
// whole (EnregistrerFichierBase) and read whole (LireFichierBase); beside each, the same bytes
// written with write + fsync + rename and read with read: the physical limit. Measured once.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

// First day of the school year used here, as a day count; `RemplirNotes` adds 364 to it for the
// last day, so 45900 to 46264 covers 365 days with both ends included.
constexpr double kPremierJourNotes = 45900;

void PreparerNotes() {
    // The static initialiser runs the lambda on the first call only, so calling this again does
    // not initialise the modules twice.
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_notes");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls()});
        // Runs the procedure directly in the caller, with no waiting display around it.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

// n pupils in 40 classes; 12 x 10 x 3 tests (the tests table is a placeholder here); every pupil
// marked in every test through the unit's own creation.
uint32_t RemplirNotes(uint32_t eleves, uint32_t devoirs) {
    LibererTables();
    DefinirTables();
    // Read, changed and written back, so the other calendar fields keep their values.
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kPremierJourNotes;
    c.DernierJour = kPremierJourNotes + 364;
    EcrireCalendrier(c);
    std::vector<uint32_t> classes, numerosEleves, numerosDevoirs;
    for (int i = 0; i < 40; ++i) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "C%02d", i);
        CreerClasse(nom);
        // The number is taken from the current record, so it must be read straight after the
        // creation, before another class becomes current.
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
    }
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        // A refused pupil is left out of the list; the total returned then falls short, which
        // `BM_BaseNotes` detects.
        if (CreerEleve(nom, "Prenom", classes[i % 40], 40000 + i % 700))
            numerosEleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
    }
    TUniteTable& d = *UniteParTag(".DEV");
    // One buffer of the unit's record size serves all the tests, so it is initialised again before
    // each creation.
    std::vector<uint8_t> m(d.Description().TailleMemoire);
    for (uint32_t i = 0; i < devoirs; ++i) {
        d.InitialiserEnregistrement(m.data());
        if (d.Creer(m.data(), d.Commande(1, 0))) numerosDevoirs.push_back(StockageNumeroRecordCourant(d.Table()));
    }
    uint32_t n = 0;
    // The mark packs a whole part of 0 to 19 in the high byte and 0, 25, 50 or 75 in the low one,
    // so the two never overlap. With k = 1 and devoir = 5: 42 % 20 = 2, 2 << 8 = 512, and 512 | 25
    // = 537.
    for (uint32_t devoir : numerosDevoirs)
        for (size_t k = 0; k < numerosEleves.size(); ++k)
            n += NoteDEleveCreer(TNote(((k * 37 + devoir) % 20) << 8 | (k % 4) * 25), numerosEleves[k], devoir, false);
    return n;
}

// Times of one operation through our code and on the raw file; a zero `tvl` means it was not
// measured.
struct MesureNotes {
    double tvl = 0, brut = 0;
};
// Kept global because `ResumeNotes`, a separate benchmark, prints them.
MesureNotes Enregistrement, Ouverture;
int64_t OctetsBase = 0;
uint32_t NombreNotes = 0;

// Fills the base once outside the measured loop, then saves, copies raw, reopens and rereads raw.
// Each step needs the file or the bytes left by an earlier one.
void BM_BaseNotes(benchmark::State& etat) {
    PreparerNotes();
    const uint32_t eleves = bench::Taille(1000u), devoirs = bench::Taille(360u);
    NombreNotes = RemplirNotes(eleves, devoirs);
    // An error raised before the loop keeps its body from running, so an incomplete base is not
    // measured.
    if (NombreNotes != eleves * devoirs) etat.SkipWithError("des notes manquent");
    // Static, so the directory and its files last until the program ends.
    static QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/Notes.TVL", brut = dossier.path().toStdString() + "/Brut.bin";
    for (auto _ : etat) {
        Enregistrement.tvl = Mesurer([&] {
            if (!EnregistrerFichierBase(base, true)) etat.SkipWithError("enregistrement refus\xE9");
        });
        // Read back outside the timers, so that the raw write handles exactly the bytes just
        // saved.
        const std::vector<uint8_t> octets = bench::LireBrut(base);
        OctetsBase = int64_t(octets.size());
        Enregistrement.brut = Mesurer([&] { bench::EcrireBrut(brut, octets); });
        Ouverture.tvl = Mesurer([&] {
            InitialiserEnteteBase();
            // The literal is split because a hexadecimal escape takes every hex digit after it:
            // unsplit, the final e would join \xE9.
            if (!LireFichierBase(base)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        int64_t lus = 0;
        Ouverture.brut = Mesurer([&] { lus += int64_t(bench::LireBrut(brut).size()); });
        benchmark::DoNotOptimize(lus);
        // The count comes from the reopened base, so it checks the round trip as well as the
        // timing.
        if (NotesDEleveNombre() != NombreNotes) etat.SkipWithError("des notes manquent apr\xE8s relecture");
    }
    etat.counters["notes"] = double(NombreNotes);
}

void ResumeNotes(benchmark::State& etat) {
    // The library expects the loop to be run, even with nothing to time.
    for (auto _ : etat) {
    }
    std::printf("\n| opération | notes | octets | notre code (ms) | fichier brut (ms) | brut / nous |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    // An operation without a time gets no row, which also avoids dividing by zero. The ratio nears
    // 1 as our code nears the raw file: 20 ms raw against 80 ms gives 0.250.
    for (const auto& [nom, m] : {std::pair{"enregistrement", Enregistrement}, std::pair{"ouverture", Ouverture}})
        if (m.tvl > 0)
            std::printf("| %s | %u | %lld | %.1f | %.1f | %.3f |\n", nom, NombreNotes, static_cast<long long>(OctetsBase), m.tvl,
                        m.brut, m.brut / m.tvl);
}

} // namespace

// Registered before the summary, since benchmarks run in registration order and the summary needs
// these results.
BENCHMARK(BM_BaseNotes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeNotes)->Iterations(1);
