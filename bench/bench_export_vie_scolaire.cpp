// The former absence module's ten dBase files written from a base of 1,000 pupils with 20,000
// absences and 15,000 lateness (target: 2 s), beside the dBase writer alone writing the same
// absence and lateness rows from texts prepared beforehand: what the export adds over the writer is
// reading the records, their pupils and reasons, and putting ten files in place together.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Essai.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "imports/exports/ExportVieScolaireDBase.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EcritureDBase.h"
#include "tables/ModulesTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

struct BaseExportVS {
    std::string Dossier;
    uint32_t Absences = 0, Retards = 0;
};

// Builds the base on the first call and returns the same object afterwards, so the two benchmarks
// share one set of records whichever runs first. Both call it ahead of their measuring loop, which
// keeps the filling out of the times.
BaseExportVS& ExpVSPreparer() {
    static BaseExportVS d = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ReseauLibererRegistre();
        LibererTables();
        DefinirTables();
        // The calendar is read, changed and written back, so that its fields other than the two
        // end dates keep their values.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 9, 1);
        c.DernierJour = EncoderDate(2027, 7, 3);
        EcrireCalendrier(c);
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);
        // The draws further down pick a reason from 1 to 4 for absences and 1 to 3 for lateness:
        // adding or removing a name here means changing the matching modulo.
        for (const char* m : {"MALADIE", "FAMILLE", "TRANSPORT", "INCONNU"}) MotifAbsenceCreer(m);
        for (const char* m : {"BUS", "REVEIL", "AUTRE"}) MotifRetardCreer(m);

        const uint32_t nombreEleves = tvl::bench::Taille<uint32_t>(1000, 5);
        const uint32_t nombreAbsences = tvl::bench::Taille<uint32_t>(20000, 40), nombreRetards = tvl::bench::Taille<uint32_t>(15000, 30);
        // A fixed seed gives the same records on every run, and mt19937 yields the same sequence
        // on every standard library; taking a modulo keeps that, where the library's distributions
        // may differ.
        std::mt19937 alea(20270102);
        std::vector<uint32_t> eleves;
        for (uint32_t i = 0; i < nombreEleves; ++i) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter("ELEVE" + std::to_string(i));
            // The accented letter is written as a single byte, not as UTF-8. The escape ends by
            // itself because the n after it is not a hexadecimal digit.
            e.Prenom.Affecter("Pr\xE9nom" + std::to_string(i % 37));
            // Days stop at 28, so each month gets valid dates: i = 13 gives 14 February 2012.
            e.DateNaissance = EncoderDate(2012, 1 + i % 12, 1 + i % 28);
            UniteEleves().Creer(&e, CM_CREER_ELEVE);
            // Read straight after the creation, while the new pupil is still the current record;
            // the absences and lateness refer to pupils by these numbers.
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        // Starts are drawn from debut up to but not including fin, so fin must stay the larger of
        // the two for the modulo to work.
        const uint32_t debut = ConvertirDateEnPlace(c.PremierJour), fin = ConvertirDateEnPlace(EncoderDate(2027, 6, 1));
        const uint32_t ppj = uint32_t(PlacesParJourGrille());
        TTableStockage* t = UniteAbsences().Table();
        for (uint32_t k = 0; k < nombreAbsences; ++k) {
            // This is a reference to the table's current record, filled in place and then added;
            // it is reset at each turn so that nothing is left over from the previous absence.
            Absence& a = AbsenceCourante();
            AbsenceInitialiserEnregistrement(a);
            a.Ident = ++UniteAbsences().Compteur();
            // Pupils are taken in rotation: 20,000 absences over 1,000 pupils make 20 for each.
            a.Eleve = eleves[k % eleves.size()];
            a.PlaceDebut = debut + alea() % (fin - debut);
            // One absence in forty is left open, 500 out of 20,000. The others end 0 to 2 * ppj -
            // 1 places after their start, so the end never comes before the beginning.
            a.PlaceFin = k % 40 == 0 ? kPlaceOuverte : a.PlaceDebut + alea() % (ppj * 2);
            a.Motif = 1 + alea() % 4;
            a.DJBulletin = 100;
            a.Regle = k % 3 == 0;
            StockageAjouterRecord(t);
        }
        TTableStockage* tr = UniteRetards().Table();
        for (uint32_t k = 0; k < nombreRetards; ++k) {
            // Same method as for the absences, on the lateness table's own current record and
            // counter; the duration drawn goes from 0 to 29.
            Retard& l = RetardCourant();
            RetardInitialiserEnregistrement(l);
            l.Ident = ++UniteRetards().Compteur();
            l.Eleve = eleves[k % eleves.size()];
            l.Place = debut + alea() % (fin - debut);
            l.Motif = 1 + alea() % 3;
            l.Duree = int32_t(alea() % 30);
            StockageAjouterRecord(tr);
        }
        BaseExportVS r;
        // The process number in the name keeps two runs at the same time out of each other's
        // folder.
        r.Dossier = (std::filesystem::temp_directory_path() / ("tvl-bench-export-vs-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(r.Dossier);
        // The counts come from the tables themselves, and the writer's benchmark sizes its rows
        // from them.
        r.Absences = UniteAbsences().Compter();
        r.Retards = UniteRetards().Compter();
        return r;
    }();
    return d;
}

void BM_ExportModuleAbsences(benchmark::State& state) {
    BaseExportVS& d = ExpVSPreparer();
    for (auto _ : state) {
        const BilanExportVieScolaire b = ExporterVieScolaireDBase(kExportVieScolaireModule, d.Dossier);
        if (!b.Reussi) state.SkipWithError(b.Message.c_str());
    }
    state.counters["absences"] = double(d.Absences);
    state.counters["retards"] = double(d.Retards);
}

// The peer: the writer alone, the same two tables' fields, every row's texts ready in memory.
void BM_EcrivainSeulMemesLignes(benchmark::State& state) {
    BaseExportVS& d = ExpVSPreparer();
    struct LigneVS {
        std::vector<std::string> Valeurs;
    };
    // Names and widths of the 21 columns. Lateness rows use this same layout, so every row of the
    // peer has the width of an absence.
    const std::vector<std::pair<const char*, uint8_t>> champsAbs = {
        {"IDENT", 6},  {"PLACEDEB", 6}, {"PLACEFIN", 6}, {"NOMEL", 25}, {"PRENOMEL", 25}, {"DATENAIS", 8}, {"LIBMOTIF", 28},
        {"DJBUL", 6},  {"SANTE", 1},    {"COURRIER", 1}, {"RECEV", 1},  {"HE", 1},        {"REGLEE", 1},   {"NATIO", 13},
        {"LETTRE", 20}, {"SMS", 20},    {"SMSSEL", 1},   {"SEL", 1},    {"ECH", 8},       {"NOMPR", 30},   {"PRENOMPR", 16}};
    std::vector<LigneVS> lignes(d.Absences + d.Retards);
    for (auto& l : lignes) {
        // Each row has one text per column, which lets the index c serve for both below. Eight are
        // filled and the other thirteen stay empty, but are still written.
        l.Valeurs.assign(champsAbs.size(), std::string());
        l.Valeurs[0] = "123", l.Valeurs[1] = "4567", l.Valeurs[2] = "4568", l.Valeurs[3] = "ELEVE123", l.Valeurs[4] = "Pr\xE9nom4";
        l.Valeurs[5] = "20120304", l.Valeurs[6] = "MALADIE", l.Valeurs[7] = "100";
    }
    const std::string chemin = d.Dossier + "/SEUL.DBF";
    for (auto _ : state) {
        // A new writer at each iteration, so creating the file and declaring its columns are
        // measured along with the rows.
        EcritureDBase e(chemin);
        for (const auto& [n, lg] : champsAbs) e.AjouterChamp(n, TypeChampDBase::Chaine, lg);
        size_t i = 0;
        e.SetProprietaireSeul(true);
        // The callback writes one row per call and returns false to be called again; true, once i
        // has passed the last row, ends the file. i is declared inside the loop so that every
        // iteration starts from the first row.
        e.Ecrire([&](EcritureDBase& w) {
            if (i >= lignes.size()) return true;
            for (size_t c = 0; c < champsAbs.size(); ++c) w.EcrireTexte(champsAbs[c].first, lignes[i].Valeurs[c]);
            ++i;
            return false;
        });
    }
    state.counters["lignes"] = double(lignes.size());
}

BENCHMARK(BM_ExportModuleAbsences)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EcrivainSeulMemesLignes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
