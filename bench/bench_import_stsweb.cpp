// The import of the ministry's staff extract into the open base: an extract written here for a large
// school (150 teachers, 50 classes of 10 services each, 30 groups of one service, 10 subjects),
// imported through the real import base and its transfer into a copy of the demonstration base, whose
// correspondence screens are the program's, answered with the mouse as soon as they show (the
// teachers, classes, groups and subjects created). Measured once: the import, its screens' user time
// taken off. Beside it the physical limit: a bare QXmlStreamReader pass over the same file, every
// token read and nothing converted, and an SQLite transaction on disk (WAL) writing the same
// teachers, classes, groups, subjects and services with their teachers. The smoke run writes an
// extract of 6 teachers and 3 classes.
#include <benchmark/benchmark.h>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "imports/structures/TransfertStsWeb.h"
#include "platform/Modules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/OrdresReseau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "timetable/FicheCorrespondanceVyx.h"

using namespace tvl;

namespace {

using HorlogeSts = std::chrono::steady_clock;

// These counts drive both the extract writer and the SQLite peer, so the two write the same
// records. Teachers, subjects and classes serve as divisors in modulo expressions and must not be
// zero.
struct TailleExtraitSts {
    int professeurs, classes, servicesParClasse, groupes, matieres;
};

// The full size gives 50 * 10 + 30 = 530 services, the quick one 3 * 3 + 2 = 11.
TailleExtraitSts TailleSts() {
    return bench::EssaiRapide() ? TailleExtraitSts{6, 3, 3, 2, 3} : TailleExtraitSts{150, 50, 10, 30, 10};
}

// Subject 0 gives "020100" and subject 9 "021000". The nomenclature, the services and the SQLite
// peer take their codes from here, so a service's reference matches its subject's declaration.
std::string CodeMatiereSts(int m) { return "0" + std::to_string(20100 + m * 100); }

// The extract: parameters, civilities, subjects, teachers, then classes and groups with services,
// each service taught by one teacher in turn.
void EcrireExtraitSts(const std::string& chemin, const TailleExtraitSts& t) {
    // The document is built in memory and written in one go at the end.
    std::ostringstream o;
    // The civility codes 1 and 2 and the course mode CG declared here are the ones that the
    // teachers and services below refer to.
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STS_EDT><PARAMETRES><UAJ CODE=\"0990001X\"><DENOM_PRINC>LYCEE</DENOM_PRINC>"
         "<DENOM_COMPL>DU BANC</DENOM_COMPL><CODE_CATEGORIE>LYC</CODE_CATEGORIE><ACADEMIE><CODE>99</CODE><LIBELLE>BANC</LIBELLE>"
         "</ACADEMIE></UAJ><ANNEE_SCOLAIRE ANNEE=\"2026\"/></PARAMETRES><NOMENCLATURES><CIVILITES>"
         "<CIVILITE CODE=\"1\"><LIBELLE_COURT>M.</LIBELLE_COURT></CIVILITE><CIVILITE CODE=\"2\"><LIBELLE_COURT>Mme</LIBELLE_COURT>"
         "</CIVILITE></CIVILITES><MODS_COURS><MOD_COURS CODE=\"CG\"><LIBELLE_COURT>COURS</LIBELLE_COURT></MOD_COURS></MODS_COURS>"
         "<MATIERES>";
    for (int m = 0; m < t.matieres; ++m)
        o << "<MATIERE CODE=\"" << CodeMatiereSts(m) << "\"><CODE_GESTION>MAT" << m << "</CODE_GESTION><LIBELLE_COURT>Banc " << m
          << "</LIBELLE_COURT></MATIERE>";
    o << "</MATIERES></NOMENCLATURES><DONNEES><INDIVIDUS>";
    // Identifiers start at 1000 and the civility alternates: teacher 0 is 1000 with code 1,
    // teacher 1 is 1001 with code 2. The services name their teachers by the same 1000-based
    // identifiers.
    for (int p = 0; p < t.professeurs; ++p)
        o << "<INDIVIDU ID=\"" << 1000 + p << "\" TYPE=\"EPP\"><CIVILITE>" << 1 + p % 2 << "</CIVILITE><NOM_USAGE>BANC" << p
          << "</NOM_USAGE><PRENOM>Prof</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>";
    o << "</INDIVIDUS><STRUCTURE><DIVISIONS>";
    // The counter runs on across classes and groups without a reset. At full size, service 150,
    // the first of class B15, comes back to teacher 1000.
    int enseignant = 0;
    // The hours are passed as text so that "2.5" goes into the file unchanged; the service and its
    // one teacher get the same figure.
    auto service = [&](int m, const char* heures) {
        o << "<SERVICE CODE_MATIERE=\"" << CodeMatiereSts(m) << "\" CODE_MOD_COURS=\"CG\"><HEURES_STRUCTURE>" << heures
          << "</HEURES_STRUCTURE><ENSEIGNANTS><ENSEIGNANT ID=\"" << 1000 + enseignant % t.professeurs << "\" TYPE=\"epp\"><HEURES_AGENT>"
          << heures << "</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>";
        ++enseignant;
    };
    for (int c = 0; c < t.classes; ++c) {
        o << "<DIVISION CODE=\"B" << c << "\"><LIBELLE_LONG>CLASSE " << c << "</LIBELLE_LONG><SERVICES>";
        // Services 0, 3, 6 and 9 get 2.5 hours and the others 3, so a class of ten services totals
        // 4 * 2.5 + 6 * 3 = 28 hours.
        for (int s = 0; s < t.servicesParClasse; ++s) service(s % t.matieres, s % 3 ? "3" : "2.5");
        o << "</SERVICES></DIVISION>";
    }
    o << "</DIVISIONS><GROUPES>";
    for (int g = 0; g < t.groupes; ++g) {
        // The modulo keeps the parent class among those written above even if there were more
        // groups than classes; with 2 classes, G2 would belong to B0.
        o << "<GROUPE CODE=\"G" << g << "\"><LIBELLE_LONG>GROUPE " << g << "</LIBELLE_LONG><DIVISIONS_APPARTENANCE>"
          << "<DIVISION_APPARTENANCE CODE=\"B" << g % t.classes << "\"/></DIVISIONS_APPARTENANCE><SERVICES>";
        service(g % t.matieres, "1");
        o << "</SERVICES></GROUPE>";
    }
    o << "</GROUPES></STRUCTURE></DONNEES></STS_EDT>\n";
    // The stream is a temporary destroyed at the end of the statement, so the file is flushed and
    // closed before the caller opens it.
    std::ofstream(chemin, std::ios::binary) << o.str();
}

// The work sits in the initialiser of a static variable, so it runs at the first call and later
// calls do nothing.
void PreparerModulesSts() {
    static bool pret = [] {
        // Static, because the settings paths below point into it: an ordinary local would delete
        // the directory as soon as the lambda returned.
        static QTemporaryDir reglages;
        // A value already in the environment is kept. Both variables are set before the
        // application and the modules start, so that whatever reads them from then on finds them.
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        bench::ApplicationBanc("bench_import_stsweb");
        InitialiserModulesDesCouches();
        // The procedure is run on the spot, with no waiting window around it; without the call to
        // p() its work would not be done.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
        // This copies the silent handler assigned just above, so that assignment has to come
        // first.
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        // The buttons are a bit mask: Yes is answered when offered, otherwise OK, otherwise No. A
        // message therefore returns at once instead of holding up the measured run.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOui) ? vcl::mrYes : (boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        // Finaliser comes before the new interlocutor is created and made current. That one is
        // built as a network interlocutor but takes its behaviour from the local class.
        TGestionnaireTypesInterlocuteur::Finaliser();
        auto* i = new TInterlocuteurReseau(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe()), nullptr);
        i->Comportement = TComportementLocal::Classe();
        TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i);
        return true;
    }();
    (void)pret;
}

// Written by the responder just before it clicks and read by the wrapper in ImporterSts. Its
// initial value, the clock's epoch, marks that no click has happened yet.
HorlogeSts::time_point dernierClicSts;

// The correspondence screens validated on show: what they list is created.
class RepondeurBancSts : public QObject {
public:
    // The timer fires only while an event loop is running, which includes the loop of a modal
    // screen; that is how a screen gets answered while the import call is still blocked on it.
    RepondeurBancSts() {
        connect(&minuterie_, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheCorrespondanceVyx*>(w); f && f->isVisible()) {
                    // The time is taken before the click, so the work that validation starts
                    // counts as import and not as screen time.
                    dernierClicSts = HorlogeSts::now();
                    QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
                }
        });
        minuterie_.start(5);
    }

private:
    QTimer minuterie_;
};

// The three record counts are read after the import with nothing subtracted, so they are totals
// and not the number of records created.
struct PassageSts {
    double importMs = 0, ecransMs = 0;
    bool importe = false;
    uint32_t professeurs = 0, classes = 0, services = 0;
};

PassageSts ImporterSts(const std::string& chemin) {
    PassageSts p;
    HorlogeSts::duration ecrans{};
    ::essai::GardeCrochet<EcransPourImportStsWeb> garde{EcransImportStsWeb};
    // This copy keeps the program's own screens. The wrapper below must call through it: going
    // through EcransImportStsWeb would make it call itself without end.
    const EcransPourImportStsWeb programme = EcransImportStsWeb;
    RepondeurBancSts repondeur;
    // Only the path is filled in; the choice of data is left as the import passed it.
    EcransImportStsWeb.ChoisirFichier = [&](const std::string&, std::string& c, ChoixDonneesStsWeb&) {
        c = chemin;
        return true;
    };
    EcransImportStsWeb.MettreEnCorrespondanceRessources = [&](uint8_t genre) {
        const auto debut = HorlogeSts::now();
        const int r = programme.MettreEnCorrespondanceRessources(genre);
        // With a click, only the time from the call to the last click is taken off: start at 100
        // ms, click at 112, return at 130 removes 12 ms and leaves 18 in the import. Without a
        // click during this call, its whole duration is removed.
        ecrans += (dernierClicSts > debut ? dernierClicSts : HorlogeSts::now()) - debut;
        return r;
    };
    // The report is swallowed, so no final screen waits for an answer inside the measured time.
    EcransImportStsWeb.AfficherBilan = [](const std::vector<LigneBilanImprimee>&) {};
    const double total = bench::Mesurer([&] { p.importe = ImporterDepuisExtraitPersonnel(true); });
    p.ecransMs = std::chrono::duration<double, std::milli>(ecrans).count();
    // What remains includes the work done after each validation, which the wrapper left in.
    p.importMs = total - p.ecransMs;
    p.professeurs = ProfesseursCompter();
    p.classes = ClassesCompter();
    p.services = ServicesCompter();
    return p;
}

void BM_ImportExtraitPersonnel(benchmark::State& state) {
    PreparerModulesSts();
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Personnels.xml").toStdString();
    // The extract is written once, ahead of the loop, and stays out of the timing.
    EcrireExtraitSts(chemin, TailleSts());
    PassageSts p;
    // The library's own time also covers copying and opening the base and closing it; the
    // import_ms counter holds the import alone.
    for (auto _ : state) {
        // A new directory for each iteration gives the import an unmodified copy. The base is
        // closed at the end of the body, before this directory is deleted.
        QTemporaryDir base;
        if (BaseChargee()) FermerBase();
        if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, base)) {
            state.SkipWithError("base de démonstration absente");
            return;
        }
        p = ImporterSts(chemin);
        FermerBase();
    }
    // A refused import marks the benchmark as failed, so its counters are not taken for a valid
    // result.
    if (!p.importe) state.SkipWithError("import refusé");
    state.counters["import_ms"] = p.importMs;
    state.counters["ecrans_ms"] = p.ecransMs;
    state.counters["professeurs"] = p.professeurs;
    state.counters["classes"] = p.classes;
    state.counters["services"] = p.services;
    state.counters["fichier_Kio"] = double(QFile(QString::fromStdString(chemin)).size()) / 1024;
}
BENCHMARK(BM_ImportExtraitPersonnel)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ImportExtraitPersonnelLectureNue(benchmark::State& state) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("Personnels.xml").toStdString();
    EcrireExtraitSts(chemin, TailleSts());
    uint64_t jetons = 0;
    for (auto _ : state) {
        QFile f(QString::fromStdString(chemin));
        f.open(QIODevice::ReadOnly);
        QXmlStreamReader x(&f);
        // Reset here so that the counter gives the tokens of one pass, however many iterations
        // run.
        jetons = 0;
        // atEnd() also becomes true on a parse error, so a malformed file ends the loop too;
        // hasError() afterwards tells the two cases apart.
        while (!x.atEnd()) {
            x.readNext();
            ++jetons;
        }
        if (x.hasError()) state.SkipWithError("XML illisible");
    }
    state.counters["jetons"] = double(jetons);
}
BENCHMARK(BM_ImportExtraitPersonnelLectureNue)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same records in one SQLite transaction on disk: subjects, teachers, classes and groups by
// code, each service with its subject, class or group and teacher looked up by code.
void BM_ImportExtraitPersonnelSqlite(benchmark::State& state) {
    const TailleExtraitSts t = TailleSts();
    QTemporaryDir dossier;
    const std::string chemin = dossier.filePath("pair.db").toStdString();
    int ecrits = 0;
    // Opening the file and creating the tables are timed along with the inserts.
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(chemin.c_str(), &db);
        // The UNIQUE constraints create the indexes that serve the lookups by code, and the one on
        // service is what the upsert's conflict clause reacts to.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL;"
                     "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT UNIQUE, libelle TEXT);"
                     "CREATE TABLE prof(id INTEGER PRIMARY KEY, ident INTEGER UNIQUE, nom TEXT, prenom TEXT, civilite INTEGER);"
                     "CREATE TABLE classe(id INTEGER PRIMARY KEY, code TEXT UNIQUE, groupe INTEGER);"
                     "CREATE TABLE service(id INTEGER PRIMARY KEY, matiere INTEGER, classe INTEGER, prof INTEGER, places INTEGER,"
                     " UNIQUE(matiere, classe, prof));",
                     nullptr, nullptr, nullptr);
        ecrits = 0;
        // One transaction round the inserts means a single commit; without it SQLite would commit
        // after each row.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *im, *ip, *ic, *is;
        sqlite3_prepare_v2(db, "INSERT INTO matiere(code, libelle) VALUES(?, ?)", -1, &im, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO prof(ident, nom, prenom, civilite) VALUES(?, ?, 'Prof', ?)", -1, &ip, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO classe(code, groupe) VALUES(?, ?)", -1, &ic, nullptr);
        // The subqueries turn codes into row ids, so subjects, classes and teachers must be
        // inserted first. A second row for the same subject, class and teacher adds its places: 4
        // then 6 leaves one row with 10.
        sqlite3_prepare_v2(db,
                           "INSERT INTO service(matiere, classe, prof, places) VALUES((SELECT id FROM matiere WHERE code = ?),"
                           " (SELECT id FROM classe WHERE code = ?), (SELECT id FROM prof WHERE ident = ?), ?)"
                           " ON CONFLICT DO UPDATE SET places = places + excluded.places",
                           -1, &is, nullptr);
        // The reset is needed before the statement can be bound again. The count covers successful
        // steps, at full size 10 + 150 + 80 + 530 = 770.
        auto pas = [&](sqlite3_stmt* s) {
            if (sqlite3_step(s) == SQLITE_DONE) ++ecrits;
            sqlite3_reset(s);
        };
        for (int m = 0; m < t.matieres; ++m) {
            const std::string code = CodeMatiereSts(m), libelle = "Banc " + std::to_string(m);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the local strings may go out of
            // scope after the call.
            sqlite3_bind_text(im, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(im, 2, libelle.c_str(), -1, SQLITE_TRANSIENT);
            pas(im);
        }
        for (int p = 0; p < t.professeurs; ++p) {
            const std::string nom = "BANC" + std::to_string(p);
            sqlite3_bind_int(ip, 1, 1000 + p);
            sqlite3_bind_text(ip, 2, nom.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(ip, 3, 1 + p % 2);
            pas(ip);
        }
        // The same rotation as in the extract: calling in the same order, classes then groups,
        // gives each service the same teacher as in the file.
        int enseignant = 0;
        auto service = [&](int m, const std::string& classe, int places) {
            const std::string code = CodeMatiereSts(m);
            sqlite3_bind_text(is, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(is, 2, classe.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(is, 3, 1000 + enseignant++ % t.professeurs);
            sqlite3_bind_int(is, 4, places);
            pas(is);
        };
        // Classes and groups share one table. At full size index 49 is "B49" with the flag at 0,
        // and index 50 is "G0" with the flag at 1.
        for (int c = 0; c < t.classes + t.groupes; ++c) {
            const std::string code = c < t.classes ? "B" + std::to_string(c) : "G" + std::to_string(c - t.classes);
            sqlite3_bind_text(ic, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(ic, 2, c >= t.classes);
            pas(ic);
        }
        // The places are 6 where the extract says 3 hours, 4 where it says 2.5, and 2 for a
        // group's 1 hour.
        for (int c = 0; c < t.classes; ++c)
            for (int s = 0; s < t.servicesParClasse; ++s) service(s % t.matieres, "B" + std::to_string(c), s % 3 ? 6 : 4);
        for (int g = 0; g < t.groupes; ++g) service(g % t.matieres, "G" + std::to_string(g), 2);
        // Statements are finalised before the close, because sqlite3_close refuses a connection
        // that still has some open.
        for (sqlite3_stmt* s : {im, ip, ic, is}) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        state.PauseTiming();
        // Removed so that another iteration would create its tables in an empty file; the timer is
        // paused meanwhile. The two side files usually vanish when the last connection closes, and
        // removing a missing file does no harm.
        QFile::remove(QString::fromStdString(chemin));
        QFile::remove(QString::fromStdString(chemin + "-wal"));
        QFile::remove(QString::fromStdString(chemin + "-shm"));
        state.ResumeTiming();
    }
    state.counters["enregistrements"] = ecrits;
}
BENCHMARK(BM_ImportExtraitPersonnelSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
