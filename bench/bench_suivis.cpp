// What 60,000 follow-ups and 5,000 infirmary visits add to a base's save and to its reading as a
// single file: the same base (2,000 pupils, 20,000 meal absences) written and read without them, with
// its follow-ups only (three per meal absence: the empty one and two with a comment), then with the
// visits too (made through their orders), beside the physical limit for the bytes of both tables
// alone (written with write + fsync + rename, read with read).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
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
#include "recordstore/BaseTavelin.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

// The static local makes the set-up run once per process, whichever benchmark calls it first;
// later calls only pass through.
void PreparerSuivis() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_suivis");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        // Both hooks work without a window: the waiting hook runs the procedure it is given at
        // once, in the same call, and the message hook drops its text, so a measured save or
        // reading never stops for a user.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauInactif = true;
        return true;
    }();
    (void)pret;
}

// The directory is created on the first call and removed at program exit. It has to outlive each
// benchmark, since the reading takes the files the writing left there.
std::string DossierSuivis() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

// Set by each fill that has follow-ups, and left as they were by a bare one. After the writing
// benchmark they describe the fullest base, which is what the reading benchmark checks against.
uint32_t NombreSuivisBanc = 0, NombrePassagesBanc = 0;
std::vector<uint8_t> OctetsSuivis;

enum class Contenu { Nus, Suivis, SuivisEtPassages };

// Two and a half visits a pupil, on different mornings, each created then given its return by order.
void AjouterPassagesBanc(uint32_t eleves) {
    // the orders go through the program's object base, made as when no window is open and gone before
    // the base is written
    TInterlocuteur* avant = TGestionnaireTypesInterlocuteur::InterlocuteurCourant();
    // `remettre` is declared after `objets`, so it is destroyed first: the previous interlocutor
    // is back in place before the object base goes, on the early return as well.
    auto objets = std::make_unique<TBaseTavelin>(kNomBaseTavelin);
    struct Remettre {
        TInterlocuteur* avant;
        ~Remettre() { TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(avant); }
    } remettre{avant};
    const uint32_t passages = bench::Taille(5000u);
    for (uint32_t i = 0; i < passages; ++i) {
        // The integer division gives the day and the remainder the pupil. With 2,000 pupils, visit
        // 4,500 goes to pupil 501 on day 46302 at 9:00, with a return at 9:30, so no pupil has two
        // visits on the same day.
        const double depart = 46300 + i / eleves + 9.0 / 24;
        // The return order names no visit: it applies to the one just created, so the two calls
        // must stay in this order. A refusal ends the filling, and the count is read from the
        // table afterwards, not assumed.
        if (!CreerPassageInfirmerie(i % eleves + 1, depart) || !ModifierHeureRetourPassageInfirmerie(depart + 0.5 / 24)) return;
    }
}

// The pupils and their meal absences; three follow-ups for each meal absence, and the visits.
void RemplirBaseSuivis(Contenu contenu) {
    // Each fill starts again from newly defined tables, so nothing from the previous content is
    // carried into the next file.
    LibererTables();
    DefinirTables();
    const uint32_t eleves = bench::Taille(2000u), parEleve = 10;
    for (uint32_t i = 0; i < eleves; ++i) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ELEVE" + std::to_string(i));
        UniteEleves().Creer(&e, CM_CREER_ELEVE);
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        for (uint32_t k = 0; k < parEleve; ++k) {
            AbsenceRepas& a = AbsenceRepasCourante();
            AbsencesRepasInitialiserEnregistrement(a);
            // The record is added straight to storage, with no creation order in between, so its
            // identifier is drawn from the unit's counter here.
            a.Ident = ++UniteAbsencesRepas().Compteur();
            a.Eleve = eleve;
            // One meal a week for each pupil, from day 46300 to day 46363, so the ten absences
            // fall on different dates.
            a.Date = 46300 + k * 7;
            a.Repas = 1;
            StockageAjouterRecord(UniteAbsencesRepas().Table());
        }
    }
    if (contenu == Contenu::Nus) return;
    const uint32_t faits = UniteAbsencesRepas().Compter();
    TTableStockage* t = UniteSuivis().Table();
    // The references run from 1 to the count, which relies on the meal absences having been added
    // consecutively to a fresh table.
    for (uint32_t fait = 1; fait <= faits; ++fait)
        for (const char* commentaire : {"", "appel", "rappel"}) {
            Suivi& s = SuiviCourant();
            SuiviVider(s);
            s.Ident = ++UniteSuivis().Compteur();
            s.Genre = kSuiviAbsenceRepas;
            s.Reference = fait;
            s.Commentaire.Affecter(commentaire);
            // The test is on the first character: the follow-up with an empty comment keeps a zero
            // sending date, the other two get noon of day 46301.
            s.DateEnvoi = *commentaire ? 46301.5 : 0;
            StockageAjouterRecord(t);
        }
    NombreSuivisBanc = UniteSuivis().Compter();
    if (contenu == Contenu::SuivisEtPassages) AjouterPassagesBanc(eleves);
    NombrePassagesBanc = UnitePassagesInfirmerie().Compter();
    // The two tables alone, serialised in memory, become the payload of the raw file. After a fill
    // without visits, the second table adds no visit records.
    FluxBaseMemoire flux;
    UniteSuivis().Enregistrer(flux, nullptr);
    UnitePassagesInfirmerie().Enregistrer(flux, nullptr);
    OctetsSuivis = flux.Octets();
}

// Sums of milliseconds over `n` passes; they are divided only when reported.
struct MesuresSuivis {
    double sans = 0, suivis = 0, avec = 0, brut = 0;
    int n = 0;
};
MesuresSuivis EcritureSuivis, LectureSuivis;

std::string FichierSuivis(const char* nom) { return DossierSuivis() + "/" + nom; }

// The fills stay outside `Mesurer`, so the sums hold only the saves. The time the library itself
// prints for this benchmark includes the fills.
void BM_EnregistrementSuivis(benchmark::State& etat) {
    PreparerSuivis();
    for (auto _ : etat) {
        RemplirBaseSuivis(Contenu::Nus);
        EcritureSuivis.sans += Mesurer([&] { EnregistrerFichierBase(FichierSuivis("Sans.TVL"), true); });
        RemplirBaseSuivis(Contenu::Suivis);
        EcritureSuivis.suivis += Mesurer([&] { EnregistrerFichierBase(FichierSuivis("Suivis.TVL"), true); });
        RemplirBaseSuivis(Contenu::SuivisEtPassages);
        EcritureSuivis.avec += Mesurer([&] { EnregistrerFichierBase(FichierSuivis("Avec.TVL"), true); });
        // Must follow the third fill, the one that leaves the bytes of both tables in
        // `OctetsSuivis`.
        EcritureSuivis.brut += Mesurer([&] { bench::EcrireBrut(FichierSuivis("Brut.bin"), OctetsSuivis); });
        ++EcritureSuivis.n;
    }
    etat.counters["suivis"] = double(NombreSuivisBanc);
    etat.counters["passages"] = double(NombrePassagesBanc);
    etat.counters["ajout_ms"] = (EcritureSuivis.avec - EcritureSuivis.sans) / EcritureSuivis.n;
}

// Needs the four files of the writing benchmark, and its counts for the checks.
void BM_LectureSuivis(benchmark::State& etat) {
    PreparerSuivis();
    size_t lus = 0;
    auto lire = [&](const char* nom) {
        return Mesurer([&] {
            InitialiserEnteteBase();
            // The literal is cut in two because a hexadecimal escape would otherwise take the
            // following "e" as another digit.
            if (!LireFichierBase(FichierSuivis(nom))) etat.SkipWithError("lecture refus\xE9" "e");
        });
    };
    for (auto _ : etat) {
        LectureSuivis.sans += lire("Sans.TVL");
        LectureSuivis.suivis += lire("Suivis.TVL");
        LectureSuivis.avec += lire("Avec.TVL");
        // These checks hold only because the file with both tables is read last.
        if (UniteSuivis().Compter() != NombreSuivisBanc) etat.SkipWithError("suivis perdus");
        if (UnitePassagesInfirmerie().Compter() != NombrePassagesBanc) etat.SkipWithError("passages perdus");
        LectureSuivis.brut += Mesurer([&] { lus += bench::LireBrut(FichierSuivis("Brut.bin")).size(); });
        ++LectureSuivis.n;
    }
    // Using the summed sizes keeps the raw readings from being optimised away.
    benchmark::DoNotOptimize(lus);
    etat.counters["ajout_ms"] = (LectureSuivis.avec - LectureSuivis.sans) / LectureSuivis.n;
}

// Registered as a benchmark so that the table prints after the measurements; the empty loop is
// there because the library expects its state to be iterated.
void ResumeSuivis(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n%u suivis, %u passages, %.1f Mo\n", NombreSuivisBanc, NombrePassagesBanc, double(OctetsSuivis.size()) / 1e6);
    std::printf("| mesure | sans (ms) | suivis seuls (ms) | suivis et passages (ms) | ajout (ms) | fichier brut (ms) |\n"
                "|---|---:|---:|---:|---:|---:|\n");
    // A benchmark left out by a filter has `n` at zero: its row is skipped, which also avoids
    // dividing by zero.
    for (auto [nom, m] : {std::pair<const char*, MesuresSuivis*>{"enregistrement", &EcritureSuivis}, {"lecture", &LectureSuivis}})
        if (m->n)
            std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.1f |\n", nom, m->sans / m->n, m->suivis / m->n, m->avec / m->n,
                        (m->avec - m->sans) / m->n, m->brut / m->n);
}

} // namespace

// Registration order is run order here: writing, reading, then the summary. The fixed iteration
// counts keep the library from choosing its own number of these long passes.
BENCHMARK(BM_EnregistrementSuivis)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LectureSuivis)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ResumeSuivis)->Iterations(1);
