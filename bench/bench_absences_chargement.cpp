// The absences' steps after a base is loaded (AbsencesApresChargement: the closing at the year's end,
// the half-days of the open absences, the overlaps cleaned) over 1,000 pupils with 50 absences each
// (50,000 in all, one in ten pupils with his last absence still open, one in fifty with two
// absences that overlap) and 20 lateness each (20,000). Beside it, the time to decode the same two
// tables from the bytes of a base file, which every load pays before those steps.
// Each timed pass starts from the tables freshly decoded (untimed), so that the clean-up has the
// same work to do every time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Essai.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/EtatBase.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/ModulesTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

const double kChgPremier = EncoderDate(2026, 9, 1), kChgDernier = EncoderDate(2027, 7, 3);

struct DonneesChargement {
    uint32_t NombreAbsences = 0, NombreRetards = 0;
    FluxBaseMemoire Absences, Retards;
};

double ChgSamedi() { return EncoderDate(2027, 3, 6) + 0.5; }

DonneesChargement& ChgPreparer() {
    static DonneesChargement d = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        AujourdhuiPeriodes = ChgSamedi;
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kChgPremier;
        c.DernierJour = kChgDernier;
        c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
        EcrireCalendrier(c);
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);

        DonneesChargement r;
        const uint32_t nombreEleves = tvl::bench::Taille<uint32_t>(1000, 5);
        const uint32_t ppj = uint32_t(PlacesParJourGrille());
        const uint32_t debut = ConvertirDateEnPlace(kChgPremier), fin = ConvertirDateEnPlace(EncoderDate(2027, 3, 1));
        std::mt19937 alea(20270306);
        std::vector<uint32_t> eleves;
        for (uint32_t i = 0; i < nombreEleves; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter("ELEVE" + std::to_string(i));
            UniteEleves().Creer(&e, CM_CREER_ELEVE);
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        const uint32_t pas = (fin - debut) / 50;
        TTableStockage* t = UniteAbsences().Table();
        for (uint32_t i = 0; i < eleves.size(); ++i) {
            for (uint32_t k = 0; k < 50; ++k) {
                Absence& a = AbsenceCourante();
                AbsenceInitialiserEnregistrement(a);
                a.Ident = ++UniteAbsences().Compteur();
                a.Eleve = eleves[i];
                a.PlaceDebut = debut + k * pas + alea() % (pas / 3);
                a.PlaceFin = a.PlaceDebut + alea() % (ppj + ppj / 2);
                // Two that overlap for one pupil in fifty; the last one open for one in ten.
                if (i % 50 == 7 && k == 20) a.PlaceDebut -= pas - pas / 3;
                if (i % 10 == 3 && k == 49) a.PlaceFin = kPlaceOuverte;
                a.DJBulletin = 100;
                StockageAjouterRecord(t);
            }
        }
        TTableStockage* tr = UniteRetards().Table();
        const uint32_t pasRetards = (fin - debut) / 20;
        for (uint32_t eleve : eleves) {
            for (uint32_t k = 0; k < 20; ++k) {
                Retard& l = RetardCourant();
                RetardInitialiserEnregistrement(l);
                l.Ident = ++UniteRetards().Compteur();
                l.Eleve = eleve;
                l.Place = debut + k * pasRetards + alea() % (pasRetards / 2);
                l.Duree = int32_t(alea() % 30);
                StockageAjouterRecord(tr);
            }
        }
        r.NombreAbsences = UniteAbsences().Compter();
        r.NombreRetards = UniteRetards().Compter();
        UniteAbsences().Enregistrer(r.Absences, nullptr);
        UniteRetards().Enregistrer(r.Retards, nullptr);
        return r;
    }();
    return d;
}

// The two tables emptied and read back from their bytes, as a load does.
void ChgDecoder(DonneesChargement& d) {
    for (TUniteTable* u : {&UniteAbsences(), &UniteRetards()}) {
        u->LibererTable();
        u->DefinirTable();
    }
    d.Absences.Rembobiner();
    d.Retards.Rembobiner();
    UniteAbsences().Charger(d.Absences, d.NombreAbsences);
    UniteRetards().Charger(d.Retards, d.NombreRetards);
}

void BM_DecodageAbsencesRetards(benchmark::State& state) {
    DonneesChargement& d = ChgPreparer();
    for (auto _ : state) {
        ChgDecoder(d);
        benchmark::DoNotOptimize(UniteAbsences().Compter());
    }
    state.counters["absences"] = double(d.NombreAbsences);
    state.counters["retards"] = double(d.NombreRetards);
}

void BM_AbsencesApresChargement(benchmark::State& state) {
    DonneesChargement& d = ChgPreparer();
    uint32_t restantes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChgDecoder(d);
        state.ResumeTiming();
        AbsencesApresChargement();
        restantes = UniteAbsences().Compter();
    }
    state.counters["absences"] = double(d.NombreAbsences);
    state.counters["retards"] = double(d.NombreRetards);
    state.counters["absences_gardees"] = double(restantes);
}

BENCHMARK(BM_DecodageAbsencesRetards)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AbsencesApresChargement)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
