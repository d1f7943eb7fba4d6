// The courses' import of the timetable product: 1,200 staged courses modelled on the tests' fixture
// (tests/data/edt: one teacher link and one class link a course, as its course 101), 60 classes of
// 20 places each, 60 teachers, 10 subjects, 240 cancellations, applied to a copy of the
// demonstration base (its files on disk, each change journalled in the import's one bracket) through the driver
// with the real steps (the old courses cut, the courses built teacher by teacher with their services
// and links, the cancellations, the duplicates, the services' volumes). Measured: the import into a
// base without courses, the import over the same earlier timetable (every course merged back), and
// the rollback of an import abandoned after its courses. The peer: the same rows inserted into
// SQLite in memory (one transaction, an index per search the import makes), then that transaction
// rolled back. Targets: 5 s for the import, 1 s for the rollback.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"

#include <sqlite3.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/EnteteBase.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EcnDonnee.h"
#include "tables/ModulesTables.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/ImportVyx.h"
#include "timetable/PiloteImportVyx.h"

using namespace tvl;

namespace {

constexpr int32_t kClasses = 60, kPlaces = 20, kProfesseurs = 60, kMatieres = 10;


void PreparerModules() {
    static bool pret = [] {
        static QTemporaryDir reglages;
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        bench::ApplicationBanc("bench_import_cours_edt");
        InitialiserModulesDesCouches();
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
        TGestionnaireTypesInterlocuteur::Finaliser();
        auto* i = new TInterlocuteurReseau(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe()), nullptr);
        i->Comportement = TComportementLocal::Classe();
        TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i);
        return true;
    }();
    (void)pret;
}

// A fresh copy of the demonstration base with the classes, teachers and subjects added; the stores
// filled with the staged timetable, each entity matched.
bool PreparerBase() {
    PreparerModules();
    static std::unique_ptr<QTemporaryDir> dossier;
    if (BaseChargee()) FermerBase();
    dossier = std::make_unique<QTemporaryDir>();
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, *dossier)) return false;
    const CalendrierBase c = LireCalendrier();
    const int32_t classes = bench::Taille(kClasses, 2);
    StockagesImportCreer();
    for (int32_t k = 1; k <= classes; ++k) {
        CreerClasse("C" + std::to_string(k));
        LigneImportClasse l{};
        l.Ident = k, l.Classe = ClasseCourante().Ident;
        AjouterLigneImport(ImportClasses, l);
    }
    for (int32_t k = 1; k <= kProfesseurs; ++k) {
        CreerProfesseur("PROF" + std::to_string(k), "A");
        LigneImportProfesseur l{};
        l.Ident = k, l.Professeur = ProfesseurCourant().Ident, l.NombreOccurrences = 1;
        AjouterLigneImport(ImportProfesseurs, l);
    }
    for (int32_t k = 1; k <= kMatieres; ++k) {
        CreerMatiere("MATIERE" + std::to_string(k), "M" + std::to_string(k), 0, 0, false);
        LigneImportMatiere l{};
        l.Ident = k, l.Matiere = MatiereCourante().Ident;
        AjouterLigneImport(ImportMatieres, l);
    }
    int32_t lien = 0;
    for (int32_t k = 0; k < classes; ++k)
        for (int32_t p = 0; p < kPlaces; ++p) {
            LigneImportCours l{};
            l.Ident = 1 + k * kPlaces + p, l.PremierePlace = p, l.Duree = 1, l.Matiere = 1 + p % kMatieres, l.GenrePeriode = 2;
            l.Traitement = 1;
            for (int32_t w = 1; w <= 44; ++w) l.Semaines.Ajouter(w);
            AjouterLigneImport(ImportCours, l);
            LigneImportRelationCours r{};
            r.Ident = ++lien, r.Cours = l.Ident, r.GenreRessource = 0, r.Ressource = 1 + (k + p) % kProfesseurs;
            AjouterLigneImport(ImportRelationsCours, r);
            r.Ident = ++lien, r.GenreRessource = 2, r.Ressource = k + 1;
            AjouterLigneImport(ImportRelationsCours, r);
            if (p % 15 < 2) {
                LigneImportAnnulationCours a{};
                a.Ident = l.Ident, a.Cours = l.Ident, a.Semaines.Ajouter(5 + p % 7);
                AjouterLigneImport(ImportAnnulationsCours, a);
            }
        }
    ReinitialiserImportVyx();
    EtatImportVyx& imp = ImportVyx();
    imp.TypeImport = kImportDonneesVyx;
    imp.DonneesAImporter = kDonneesEmploiDuTemps;
    imp.VersionVyx13 = true;
    imp.DebutProduit = OrigineGrille();
    imp.Grille.JoursOuvres = ParametresBaseCourante().JoursOuvres;
    imp.Grille.PremierJourSemaine = PremierJourSemaineGrille();
    imp.DateDebutImport = c.PremierJour;
    for (int32_t w = 1; w <= 52; ++w) imp.SemainesImport.Ajouter(w);
    EtapesImportVyx& e = EtapesImportVyxCourantes();
    e = EtapesImportVyxParDefaut();
    e.LireFichiers = [] { return true; };
    e.Correspondances = [](bool, bool&) { return true; };
    PanneImportVyx = nullptr;
    return true;
}

uint32_t Compter(TUniteTable& u) { return u.Table() ? StockageNombreRecords(u.Table()) : 0; }

void Compteurs(benchmark::State& state) {
    state.counters["cours"] = Compter(UniteCours());
    state.counters["liens"] = Compter(UniteRelationsCoursProfesseur());
    state.counters["services"] = Compter(UniteServices());
    state.counters["annulations"] = Compter(UniteAnnulationsCours());
}

void BM_ImportCoursBaseSansCours(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!PreparerBase()) {
            state.SkipWithError("demonstration base missing");
            break;
        }
        state.ResumeTiming();
        bool annule = true;
        ImporterDonneesVyx(annule);
        if (annule) state.SkipWithError("import abandoned");
    }
    Compteurs(state);
    StockagesImportLiberer();
}
BENCHMARK(BM_ImportCoursBaseSansCours)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same timetable imported a second time: every course cut from the year's start, then taken back
// by the staged course it equals.
void BM_ImportCoursSurLeMemeEmploiDuTemps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!PreparerBase()) {
            state.SkipWithError("demonstration base missing");
            break;
        }
        bool annule = true;
        ImporterDonneesVyx(annule);
        state.ResumeTiming();
        ImporterDonneesVyx(annule);
        if (annule) state.SkipWithError("import abandoned");
    }
    Compteurs(state);
    StockagesImportLiberer();
}
BENCHMARK(BM_ImportCoursSurLeMemeEmploiDuTemps)->Unit(benchmark::kMillisecond)->Iterations(1);

// An import over the earlier timetable abandoned once its courses are built: from the error to the
// base put back (the snapshot swapped back, the header restored, the journal line).
void BM_ImportCoursAnnuleRetourArriere(benchmark::State& state) {
    double retour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!PreparerBase()) {
            state.SkipWithError("demonstration base missing");
            break;
        }
        bool annule = true;
        ImporterDonneesVyx(annule);
        std::chrono::steady_clock::time_point t0;
        PanneImportVyx = [&](const char* etape) {
            if (std::strcmp(etape, "cours") != 0) return false;
            t0 = std::chrono::steady_clock::now();
            return true;
        };
        ImporterDonneesVyx(annule);
        retour = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        PanneImportVyx = nullptr;
        if (!annule) state.SkipWithError("import not abandoned");
        state.ResumeTiming();
    }
    state.counters["retour_ms"] = retour;
    Compteurs(state);
    StockagesImportLiberer();
}
BENCHMARK(BM_ImportCoursAnnuleRetourArriere)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peer: the rows the import writes (courses, teacher links, services, cancellations) inserted
// into SQLite in memory in one transaction, with an index for each search the import makes; then
// the same inserts rolled back.
void SqliteInserer(sqlite3* db) {
    sqlite3_exec(db,
                 "CREATE TABLE cours (id INTEGER PRIMARY KEY, produit INT, matiere INT, classe INT, groupe INT, place INT, duree INT,"
                 " quinzaine INT, semaines BLOB, salle TEXT, appel BLOB, statut INT);"
                 "CREATE INDEX cours_classe ON cours (classe, groupe, place);"
                 "CREATE INDEX cours_groupe ON cours (groupe, classe, place);"
                 "CREATE INDEX cours_matiere_classe ON cours (matiere, classe);"
                 "CREATE TABLE lien (id INTEGER PRIMARY KEY, cours INT, professeur INT, UNIQUE (cours, professeur));"
                 "CREATE INDEX lien_professeur ON lien (professeur, cours);"
                 "CREATE TABLE service (id INTEGER PRIMARY KEY, principal INT, matiere INT, classe INT, groupe INT, professeur INT,"
                 " volume INT, UNIQUE (principal, matiere, classe, groupe, professeur));"
                 "CREATE TABLE annulation (id INTEGER PRIMARY KEY, cours INT, cause INT, semaines BLOB, UNIQUE (cours, cause));",
                 nullptr, nullptr, nullptr);
}

void BM_ImportCoursSqlite(benchmark::State& state) {
    const int32_t classes = bench::Taille(kClasses, 2);
    double retour = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        SqliteInserer(db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *c = nullptr, *l = nullptr, *s = nullptr, *a = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO cours VALUES (?, 0, ?, ?, 0, ?, 1, 2, ?, '', zeroblob(7), 0)", -1, &c, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO lien VALUES (?, ?, ?)", -1, &l, nullptr);
        sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO service VALUES (NULL, 1, ?, ?, 0, ?, 0)", -1, &s, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO annulation VALUES (NULL, ?, 0, ?)", -1, &a, nullptr);
        const uint8_t semaines[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0};
        for (int32_t k = 0; k < classes; ++k)
            for (int32_t p = 0; p < kPlaces; ++p) {
                const int64_t id = 1 + k * kPlaces + p, professeur = 1 + (k + p) % kProfesseurs, matiere = 1 + p % kMatieres;
                sqlite3_bind_int64(c, 1, id), sqlite3_bind_int64(c, 2, matiere), sqlite3_bind_int64(c, 3, k + 1);
                sqlite3_bind_int64(c, 4, p), sqlite3_bind_blob(c, 5, semaines, 7, SQLITE_STATIC);
                sqlite3_step(c), sqlite3_reset(c);
                sqlite3_bind_int64(l, 1, id), sqlite3_bind_int64(l, 2, id), sqlite3_bind_int64(l, 3, professeur);
                sqlite3_step(l), sqlite3_reset(l);
                sqlite3_bind_int64(s, 1, matiere), sqlite3_bind_int64(s, 2, k + 1), sqlite3_bind_int64(s, 3, professeur);
                sqlite3_step(s), sqlite3_reset(s);
                if (p % 15 < 2) {
                    sqlite3_bind_int64(a, 1, id), sqlite3_bind_blob(a, 2, semaines, 7, SQLITE_STATIC);
                    sqlite3_step(a), sqlite3_reset(a);
                }
            }
        for (sqlite3_stmt* st : {c, l, s, a}) sqlite3_finalize(st);
        retour = bench::Mesurer([&] { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); });
        sqlite3_close(db);
    }
    state.counters["retour_ms"] = retour;
}
BENCHMARK(BM_ImportCoursSqlite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
