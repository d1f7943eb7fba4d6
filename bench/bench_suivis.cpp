// What 60,000 follow-ups add to a base's save and to its reading as a single file: the same base
// (2,000 pupils, 20,000 meal absences) written and read with and without its follow-ups (three per
// meal absence: the empty one and two with a comment), beside the physical limit for the
// follow-ups' bytes alone (written with write + fsync + rename, read with read).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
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
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

void PreparerSuivis() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_suivis");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauInactif = true;
        return true;
    }();
    (void)pret;
}

std::string DossierSuivis() {
    static QTemporaryDir d;
    return d.path().toStdString();
}

uint32_t NombreSuivisBanc = 0;
std::vector<uint8_t> OctetsSuivis;

// The pupils and their meal absences, and with `suivis` three follow-ups for each meal absence.
void RemplirBaseSuivis(bool suivis) {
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
            a.Ident = ++UniteAbsencesRepas().Compteur();
            a.Eleve = eleve;
            a.Date = 46300 + k * 7;
            a.Repas = 1;
            StockageAjouterRecord(UniteAbsencesRepas().Table());
        }
    }
    if (!suivis) return;
    const uint32_t faits = UniteAbsencesRepas().Compter();
    TTableStockage* t = UniteSuivis().Table();
    for (uint32_t fait = 1; fait <= faits; ++fait)
        for (const char* commentaire : {"", "appel", "rappel"}) {
            Suivi& s = SuiviCourant();
            SuiviVider(s);
            s.Ident = ++UniteSuivis().Compteur();
            s.Genre = kSuiviAbsenceRepas;
            s.Reference = fait;
            s.Commentaire.Affecter(commentaire);
            s.DateEnvoi = *commentaire ? 46301.5 : 0;
            StockageAjouterRecord(t);
        }
    NombreSuivisBanc = UniteSuivis().Compter();
    FluxBaseMemoire flux;
    UniteSuivis().Enregistrer(flux, nullptr);
    OctetsSuivis = flux.Octets();
}

struct MesuresSuivis {
    double sans = 0, avec = 0, brut = 0;
    int n = 0;
};
MesuresSuivis EcritureSuivis, LectureSuivis;

void BM_EnregistrementSuivis(benchmark::State& etat) {
    PreparerSuivis();
    const std::string sans = DossierSuivis() + "/Sans.TVL", avec = DossierSuivis() + "/Avec.TVL", brut = DossierSuivis() + "/Suivis.bin";
    for (auto _ : etat) {
        RemplirBaseSuivis(false);
        EcritureSuivis.sans += Mesurer([&] { EnregistrerFichierBase(sans, true); });
        RemplirBaseSuivis(true);
        EcritureSuivis.avec += Mesurer([&] { EnregistrerFichierBase(avec, true); });
        EcritureSuivis.brut += Mesurer([&] { bench::EcrireBrut(brut, OctetsSuivis); });
        ++EcritureSuivis.n;
    }
    etat.counters["suivis"] = double(NombreSuivisBanc);
    etat.counters["ajout_ms"] = (EcritureSuivis.avec - EcritureSuivis.sans) / EcritureSuivis.n;
}

void BM_LectureSuivis(benchmark::State& etat) {
    PreparerSuivis();
    const std::string sans = DossierSuivis() + "/Sans.TVL", avec = DossierSuivis() + "/Avec.TVL", brut = DossierSuivis() + "/Suivis.bin";
    size_t lus = 0;
    for (auto _ : etat) {
        LectureSuivis.sans += Mesurer([&] {
            InitialiserEnteteBase();
            if (!LireFichierBase(sans)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        LectureSuivis.avec += Mesurer([&] {
            InitialiserEnteteBase();
            if (!LireFichierBase(avec)) etat.SkipWithError("lecture refus\xE9" "e");
        });
        if (UniteSuivis().Compter() != NombreSuivisBanc) etat.SkipWithError("suivis perdus");
        LectureSuivis.brut += Mesurer([&] { lus += bench::LireBrut(brut).size(); });
        ++LectureSuivis.n;
    }
    benchmark::DoNotOptimize(lus);
    etat.counters["ajout_ms"] = (LectureSuivis.avec - LectureSuivis.sans) / LectureSuivis.n;
}

void ResumeSuivis(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::printf("\n%u suivis, %.1f Mo\n", NombreSuivisBanc, double(OctetsSuivis.size()) / 1e6);
    std::printf("| mesure | sans suivis (ms) | avec (ms) | ajout (ms) | fichier brut des suivis (ms) |\n|---|---:|---:|---:|---:|\n");
    for (auto [nom, m] : {std::pair<const char*, MesuresSuivis*>{"enregistrement", &EcritureSuivis}, {"lecture", &LectureSuivis}})
        if (m->n)
            std::printf("| %s | %.1f | %.1f | %.1f | %.1f |\n", nom, m->sans / m->n, m->avec / m->n, (m->avec - m->sans) / m->n,
                        m->brut / m->n);
}

} // namespace

BENCHMARK(BM_EnregistrementSuivis)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LectureSuivis)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ResumeSuivis)->Iterations(1);
