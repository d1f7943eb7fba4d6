// The academy chooser's Validate for one school year (Lyon, 2025-2026, both boxes, a calendar
// without periods): the public holidays through the holiday table, every day of the zone's holidays
// added as a period of its own, then the runs merged, each step a journalled change. Beside it, the
// peer: the same final periods computed in memory and written directly, one creation each, in one
// bracket. Both on the same base, in its two forms: in memory as a single-file base keeps it, and
// open as a shared base in per-table files, where each change reaches its table's file and the
// journal at once. The summary prints the times, the journalled changes and the ratio.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BaseFichiersBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <map>
#include <string>

#include "admin/settings/ChoixDatesAcademie.h"
#include "basefile/EcritureBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "controls/Patience.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/CalendrierScolaire.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

const double kPremiere = EncoderDate(2025, 9, 1), kDerniere = EncoderDate(2026, 7, 3), kNotationFin = EncoderDate(2026, 6, 30);

int Lyon() {
    for (int i = 0; i < NB_ACADEMIES; ++i)
        if (std::string(Academies()[size_t(i)].Nom) == "Lyon") return i;
    return -1;
}

void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_conges");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls()});
        // the wait window is not what is measured
        ProcPatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

std::string Dossier() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

void BaseVide() {
    ReseauLibererRegistre();
    LibererTables();
    DefinirTables();
    CalendrierBase c = LireCalendrier();
    c.PremierJour = kPremiere;
    c.DernierJour = kDerniere;
    c.NotationDebut = kPremiere;
    c.NotationFin = kNotationFin;
    EcrireCalendrier(c);
}

// The same base written in per-table files, then opened from them as a station of a shared base.
bool BaseParTables(const std::string& nom) {
    BaseVide();
    const std::string dossier = Dossier() + "/" + nom;
    std::filesystem::create_directories(dossier);
    const std::string base = dossier + "/Ecole.TVL";
    return bench::OuvrirEnFichiersParTable(base);
}

void FermerParTables() {
    bench::FermerFichiersParTable();
}

// The peer: the final periods computed in memory, then one creation each.
void EcrirePeriodesFinales() {
    ChoixConges choix;
    choix.Academie = Lyon();
    const auto r = CalculerConges({}, {kPremiere, kDerniere, kNotationFin}, choix);
    TCrochetTable crochet;
    for (const PeriodeConges& p : r->Periodes) CreerJourFerie(p.Debut, p.Fin);
}

// The periods in date order, whatever their numbers.
std::string Calendrier() {
    std::vector<std::pair<double, double>> p;
    JoursFeriesParcourir(
        [](void* d) {
            const JourFerie& r = JourFerieCourant();
            static_cast<std::vector<std::pair<double, double>>*>(d)->push_back({r.DateDebut, r.DateFin});
            return false;
        },
        &p);
    std::sort(p.begin(), p.end());
    std::string s;
    for (const auto& [debut, fin] : p) s += DateEnTexteCourt(debut) + "-" + DateEnTexteCourt(fin) + " ";
    return s;
}

struct Mesure {
    double valider = 0, direct = 0;
    uint64_t changementsValider = 0, changementsDirect = 0;
    int n = 0;
    size_t periodes = 0;
};
std::map<std::string, Mesure> Mesures;

uint64_t Changements = 0;

// One iteration: Validate on an empty calendar, then the peer on an empty calendar, each timed alone.
void Tour(benchmark::State& etat, const std::string& forme) {
    Mesure& m = Mesures[forme];
    const auto signaler = ReseauTables.Signaler;
    ReseauTables.Signaler = [signaler](uint8_t op, int32_t table, uint32_t cle) {
        ++Changements;
        signaler(op, table, cle);
    };
    SupprimerJoursFeries();
    Changements = 0;
    m.valider += Mesurer([&] {
        if (!AffecterDatesAcademie(Lyon(), true, true)) etat.SkipWithError("validation refus\xE9" "e");
    });
    m.changementsValider += Changements;
    const std::string attendu = Calendrier();
    m.periodes = UniteJoursFeries().Compter();
    SupprimerJoursFeries();
    Changements = 0;
    m.direct += Mesurer([] { EcrirePeriodesFinales(); });
    m.changementsDirect += Changements;
    if (Calendrier() != attendu) etat.SkipWithError("les deux calendriers diff\xE8rent");
    ++m.n;
    ReseauTables.Signaler = signaler;
    etat.counters["x_direct"] = m.direct / m.valider;
}

void BM_ValiderEnMemoire(benchmark::State& etat) {
    Preparer();
    BaseVide();
    for (auto _ : etat) Tour(etat, "en mémoire");
}

void BM_ValiderFichiersParTable(benchmark::State& etat) {
    Preparer();
    static int base = 0;
    if (!BaseParTables("partage" + std::to_string(base++))) {
        etat.SkipWithError("base partag\xE9" "e refus\xE9" "e");
        for (auto _ : etat) {
        }
        return;
    }
    for (auto _ : etat) Tour(etat, "fichiers par table");
    FermerParTables();
}

void Resume(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n| forme | périodes | Valider (ms) | changements journalisés | écriture directe (ms) | changements | direct / Valider |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& [forme, m] : Mesures) {
        if (!m.n) continue;
        std::printf("| %s | %zu | %.2f | %llu | %.2f | %llu | %.3f |\n", forme.c_str(), m.periodes, m.valider / m.n,
                    static_cast<unsigned long long>(m.changementsValider / uint64_t(m.n)), m.direct / m.n,
                    static_cast<unsigned long long>(m.changementsDirect / uint64_t(m.n)), m.direct / m.valider);
    }
}

} // namespace

BENCHMARK(BM_ValiderEnMemoire)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ValiderFichiersParTable)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Resume)->Iterations(1);
