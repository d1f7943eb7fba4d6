// The class results graphs of one class of 35 pupils, 12 services, 3 trimesters of 4 tests, every
// pupil marked (5,040 marks), the first trimester shown and one pupil selected: the graph data
// built and the four graphs (bars, radar, gaps, evolution) laid out and painted offscreen, once,
// beside the same pupils' service averages, class averages and 20 bins of the trimester by SQLite
// GROUP BY over the same marks. The class averages and the bins' total are checked between both.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "EcoleNotesBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "results/ModulesResultats.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

// 35 pupils x 12 services x 3 periods x 4 tests give the 5,040 marks.
constexpr int kElevesBGC = 35, kServicesBGC = 12, kDevoirsBGC = 4;
// First test day of each period; a period's four tests fall on consecutive days, so the first
// period runs from 45950 to 45953.
constexpr double kDatesBGC[3] = {45950, 46030, 46120};

// A plain copy of each mark for SQLite. Service is the index in EcoleBGC::Services, not a record
// number, and Centiemes is the mark times 100.
struct NoteBGC {
    uint32_t Eleve, Service, Periode;
    int32_t Centiemes;
};

// Classe, Services and Eleves hold record numbers; Notes refers to services by their position in
// Services.
struct EcoleBGC {
    uint32_t Classe = 0;
    std::vector<uint32_t> Services, Eleves;
    std::vector<NoteBGC> Notes;
};

void PreparerBGC() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_graphes_classe");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks(), ModulesResultats()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // A message goes to stderr and is answered at once with 1, so no box can block the run.
        ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            std::fprintf(stderr, "message: %s\n", t.c_str());
            return 1;
        };
        return true;
    }();
    (void)pret;
}

EcoleBGC RemplirEcoleBGC() {
    EcoleBGC e;
    // Starts from freshly defined tables, with no base file: the class below is built wholly in
    // memory.
    LibererTables();
    DefinirTables();
    tvl::bench::EcrireAnneeNotesBanc();
    std::vector<uint32_t> matieres, profs;
    tvl::bench::CreerMatieresProfesseursBanc(kServicesBGC, matieres, profs);
    CreerClasse("3A");
    e.Classe = NumeroCourant(UniteClasses());
    ModifierGenreNotationClasseParHandle(e.Classe, 1);
    CreerRelationsPeriodeClassePourClasse(e.Classe);
    e.Services = tvl::bench::CreerServicesClasseBanc(e.Classe, matieres, profs);
    for (int i = 0; i < kElevesBGC; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%02d", i);
        // A pupil that could not be created is left out of the list, so the marks loop never meets
        // a number without a record.
        if (!CreerEleve(nom, "Prenom", e.Classe, 40000)) continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        // The stay in the class, 45900 to 46200, covers all the test days, the last being 46123.
        CreerRelationClasseEleve(e.Classe, eleve, 45900, 46200);
        e.Eleves.push_back(eleve);
    }
    for (size_t s = 0; s < e.Services.size(); ++s)
        for (uint32_t p = 1; p <= 3; ++p)
            for (int d = 0; d < kDevoirsBGC; ++d) {
                const uint32_t service = e.Services[s];
                // The test is linked to its service and to period p, the period by which the
                // averages are later chosen. A refused test simply has no marks on either side.
                if (!CreerDevoir(service, kNoteUn, false, kDatesBGC[p - 1] + d, false, false, "", kNoteVingt, false, {{service, p, 0}}))
                    continue;
                const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                for (size_t j = 0; j < e.Eleves.size(); ++j) {
                    // Spreads the marks without chance, so each run has the same data. The range
                    // is 1.00 to 19.75. For j = 7, d = 1, s = 2, p = 1 the sum is 285, a multiple
                    // of 19, so the mark is 100 + 3 x 25 = 175.
                    const int32_t centiemes = int32_t(((j * 37 + size_t(d) * 11 + s * 7 + p) % 19 + 1) * 100 + (j % 4) * 25);
                    // A TNote holds the whole part in the high byte and the hundredths in the low
                    // one: 175 becomes 1 << 8 | 75, or 331.
                    const TNote note = TNote((centiemes / 100) << 8 | (centiemes % 100));
                    // Copied for SQLite only when the program took the mark, so both sides work on
                    // the same set.
                    if (NoteDEleveCreer(note, e.Eleves[j], devoir, false)) e.Notes.push_back({e.Eleves[j], uint32_t(s), p, centiemes});
                }
            }
    return e;
}

// SQLite: per service, the class average of the pupils' trimester averages and the 20 bins.
struct ResultatSqlBGC {
    // Keyed by the service's index, as in NoteBGC.
    std::map<uint32_t, double> Moyennes;
    // Total of all bins over all services, not a count for each bin.
    size_t Comptes = 0;
};

ResultatSqlBGC CalculSqlBGC(sqlite3* db) {
    ResultatSqlBGC r;
    // Averages in two steps, first each pupil in a service, then the pupils together, so a pupil
    // with fewer marks weighs as much as the others. Dividing by 100.0 returns to marks out of 20.
    const char* moyennes =
        "WITH m AS (SELECT eleve, service, AVG(centiemes) / 100.0 AS v FROM note WHERE periode = 1 GROUP BY eleve, service) "
        "SELECT service, AVG(v) FROM m GROUP BY service";
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, moyennes, -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) r.Moyennes[uint32_t(sqlite3_column_int64(q, 0))] = sqlite3_column_double(q, 1);
    sqlite3_finalize(q);
    // The cast drops the decimals and MIN caps the bin at 19, so 12.75 falls in bin 12 and a full
    // 20 joins the last bin. With every mark present the counts add up to 35 x 12 = 420.
    const char* tranches =
        "WITH m AS (SELECT eleve, service, AVG(centiemes) / 100.0 AS v FROM note WHERE periode = 1 GROUP BY eleve, service) "
        "SELECT service, MIN(CAST(v AS INTEGER), 19) AS t, COUNT(*) FROM m GROUP BY service, t";
    sqlite3_prepare_v2(db, tranches, -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) r.Comptes += size_t(sqlite3_column_int64(q, 2));
    sqlite3_finalize(q);
    return r;
}

void BM_GraphesClasse(benchmark::State& state) {
    PreparerBGC();
    const EcoleBGC e = RemplirEcoleBGC();
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE note (eleve INTEGER, service INTEGER, periode INTEGER, centiemes INTEGER)", nullptr, nullptr, nullptr);
    // One transaction for all the inserts; this filling happens before the loop and is not timed.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO note VALUES (?, ?, ?, ?)", -1, &ins, nullptr);
    for (const NoteBGC& n : e.Notes) {
        sqlite3_bind_int64(ins, 1, n.Eleve);
        sqlite3_bind_int64(ins, 2, n.Service);
        sqlite3_bind_int64(ins, 3, n.Periode);
        sqlite3_bind_int64(ins, 4, n.Centiemes);
        sqlite3_step(ins);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

    // Built once, outside the measure, and published through the global before the graphs are
    // configured.
    TFicheAffichageResultatClasseGraphique* f = new TFicheAffichageResultatClasseGraphique();
    FicheAffichageResultatClasseGraphique = f;
    // The window is never shown: the sizes are set by hand and grab() paints the panel into a
    // pixmap.
    f->resize(1000, 700);
    f->PanelAffichageResultatClasseGraphique->setGeometry(0, 0, 1000, 700);
    for (auto _ : state) {
        GardeContexteCalcul contexte;
        AffichagePeriodes.GenreAffiche = 1;
        ChoisirPeriodeCalcul(2, 1);
        // Dropped before the clock starts, so the time includes calculating the averages rather
        // than finding them ready.
        OublierMoyennesGardees();
        int colonnes = 0;
        QPixmap image;
        const double tNotre = tvl::bench::Mesurer([&] {
            // The data must exist before the graphs are configured, laid out and painted. One
            // pupil, the eighth of the list, is selected, so at least eight must have been
            // created.
            ConstruireDonneesGraphe({e.Classe}, {e.Eleves[7]});
            // Emptied first because the next line appends: Nombre serves as the next index and
            // ends at 4.
            GraphesAffiches = {};
            for (int32_t g : {kGrapheBarre, kGrapheAraignee, kGrapheEcart, kGrapheEvolution}) GraphesAffiches.Types[size_t(GraphesAffiches.Nombre++)] = g;
            ConfigurerGraphesResultats();
            f->ActualiserTitre();
            f->Disposer();
            colonnes = f->GrapheBarre->NombreColonnes();
            image = f->PanelAffichageResultatClasseGraphique->grab();
        });
        ResultatSqlBGC sql;
        // Runs after the graphs and outside their time; grouping alone is measured, not the
        // filling of the table.
        const double tSql = tvl::bench::Mesurer([&] { sql = CalculSqlBGC(db); });
        // Mesurer gives milliseconds while the library expects seconds.
        state.SetIterationTime(tNotre / 1000.0);
        // the class averages and the bins of the bar graph's columns against SQLite's
        bool memes = colonnes == kServicesBGC && GraphesAffiches.Nombre == 4 && !image.isNull() && sql.Moyennes.size() == size_t(kServicesBGC);
        size_t comptes = 0;
        for (int c = 0; memes && c < NombreColonnesGraphe(); ++c)
            for (const TEntreeGraphe& entree : EntreesColonneGraphe(c)) {
                // An entry without a service has no class average to compare.
                if (!entree.Service) continue;
                // Turns the service's record number back into its index, the key used on SQLite's
                // side.
                size_t s = 0;
                while (s < e.Services.size() && e.Services[s] != entree.Service->ServicePrincipal) ++s;
                const TypeRepartitionNotes& r = entree.Service->Repartition;
                for (uint16_t n : r.Intervalles) comptes += n;
                // The program's average is a mark in hundredths and SQLite's a double, hence the
                // tolerance: 10.456 matches 10.45 or 10.46 but not 10.47. The index is tested
                // first, so the map is not read with a key outside the list.
                memes = s < e.Services.size() && NoteEstNumerique(r.Moyenne) && std::fabs(NoteEnReel(r.Moyenne) - sql.Moyennes[uint32_t(s)]) < 0.011;
            }
        if (!memes || comptes != sql.Comptes) {
            state.SkipWithError("class averages or bins that differ from SQLite's");
            // Leaves before the counters are set; the cleaning up after the loop still takes
            // place.
            break;
        }
        state.counters["eleves"] = double(e.Eleves.size());
        state.counters["services"] = double(kServicesBGC);
        state.counters["notes"] = double(e.Notes.size());
        state.counters["graphes_ms"] = tNotre;
        state.counters["sqlite_ms"] = tSql;
        state.counters["rapport"] = tSql > 0 ? tNotre / tSql : 0;
        // 1 when the graphs took at most 200 ms, otherwise 0.
        state.counters["cible_200ms"] = tNotre <= 200 ? 1 : 0;
    }
    // The window goes before the graph tables and the base tables, so no widget outlives the data
    // it draws.
    delete f;
    FicheAffichageResultatClasseGraphique = nullptr;
    LibererTablesGraphe();
    sqlite3_close(db);
    LibererTables();
}
// Manual time makes the reported figure that of the graphs alone; SQLite's appears only in the
// counters.
BENCHMARK(BM_GraphesClasse)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
