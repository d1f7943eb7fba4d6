// The parents' statistics page of the web space: 2,000 guardians records of two guardians (every
// guardian 1 and three guardians 2 in four with a web login and a password, one login in fifty
// shared by two records), 3,000 connection records of as many parent accounts spread over the
// school year, and a year of page hits for 16 pages, read through the tables' loader as the web
// server's records arrive. The page is described from them (the accounts, the connected users, the
// monthly totals and averages, the 12 daily histograms and the 12 months' page shares) with the
// panel's summary; then the page is built and shown: laid out with the drawing objects on a host of
// 900 x 1,400 and painted. Beside it, in the same run: SQLite computing the same figures
// with GROUP BY from the same rows. Target: 500 ms for the page. Measured once.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "Mesure.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/ModulesTables.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"
#include "controls/VclPanel.h"
#include "web/DessinStatistiques.h"
#include "web/StatistiquesConnexions.h"

using namespace tvl;

namespace {

// One entry for each login created. A login shared by two records gives two entries with the same
// Login, and the SQLite peer groups them back into one person.
struct CompteBanc {
    uint32_t Famille; // index of the guardians record
    // Starts at 1 for the first guardian, while the record's R array starts at 0.
    int Rang;
    std::string Login;
};
struct ConnexionBanc {
    uint32_t Compte;                 // index in the accounts
    // Bit d stands for day d, so bits 1 to 31 are used and bit 0 stays clear; element 0 is month
    // 1. A value of 10 (bits 1 and 3) means the 1st and the 3rd.
    std::array<uint32_t, 12> Jours{}; // by calendar month
};
struct LecturesBanc {
    uint8_t Page;
    // A day count that gives a Julian day once 2415018.5 is added, which is how the monthly query
    // turns it into a date for strftime.
    double Date;
    int32_t Visites;
};

// The SQLite peer: the accounts, the connections' days one row each, the page hits.
class PairStatistiques {
public:
    // Only the primary keys exist at this point; the two other indexes are created by Charger once
    // the rows are in. NOCASE on the login column makes the GROUP BY and the joins on it ignore
    // the case of ASCII letters.
    explicit PairStatistiques(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE compte (id INTEGER PRIMARY KEY, login TEXT COLLATE NOCASE)");
        Executer("CREATE TABLE connexion (id INTEGER PRIMARY KEY, compte INTEGER)");
        Executer("CREATE TABLE jour (connexion INTEGER, mois INTEGER, jour INTEGER)");
        Executer("CREATE TABLE lecture (page INTEGER, public INTEGER, date REAL, visites INTEGER, PRIMARY KEY (page, public, date))");
    }
    ~PairStatistiques() { sqlite3_close(db_); }
    // Positions in the vectors become the ids of the rows, so connexion.compte joins compte.id
    // with no lookup. Everything goes in one transaction, since otherwise each insert would commit
    // on its own.
    void Charger(const std::vector<CompteBanc>& comptes, const std::vector<ConnexionBanc>& connexions,
                 const std::vector<LecturesBanc>& lectures) {
        Executer("BEGIN");
        Inserer("INSERT INTO compte VALUES (?, ?)", comptes.size(), [&](sqlite3_stmt* s, size_t i) {
            sqlite3_bind_int64(s, 1, int64_t(i));
            sqlite3_bind_text(s, 2, comptes[i].Login.c_str(), -1, SQLITE_TRANSIENT);
        });
        Inserer("INSERT INTO connexion VALUES (?, ?)", connexions.size(), [&](sqlite3_stmt* s, size_t i) {
            sqlite3_bind_int64(s, 1, int64_t(i));
            sqlite3_bind_int64(s, 2, connexions[i].Compte);
        });
        sqlite3_stmt* j = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO jour VALUES (?, ?, ?)", -1, &j, nullptr);
        // Unfolds the day masks into one row for each set bit, because SQL counts rows where the
        // tables count bits. Months are written from 1, as strftime numbers them.
        for (size_t i = 0; i < connexions.size(); ++i)
            for (int m = 0; m < 12; ++m)
                for (int d = 1; d <= 31; ++d) {
                    if (!(connexions[i].Jours[m] >> d & 1)) continue;
                    sqlite3_bind_int64(j, 1, int64_t(i));
                    sqlite3_bind_int64(j, 2, m + 1);
                    sqlite3_bind_int64(j, 3, d);
                    sqlite3_step(j);
                    // A statement that has been stepped must be reset before it can be bound again
                    // for the next row.
                    sqlite3_reset(j);
                }
        sqlite3_finalize(j);
        // The public is the literal 2 here and in the WHERE clauses of Calculer; the two must stay
        // equal or the page queries find nothing.
        Inserer("INSERT INTO lecture VALUES (?, 2, ?, ?)", lectures.size(), [&](sqlite3_stmt* s, size_t i) {
            sqlite3_bind_int64(s, 1, lectures[i].Page);
            sqlite3_bind_double(s, 2, lectures[i].Date);
            sqlite3_bind_int64(s, 3, lectures[i].Visites);
        });
        Executer("COMMIT");
        // Built once over the finished rows instead of being updated at each insert, and ready
        // before the first call to Calculer.
        Executer("CREATE INDEX jour_connexion ON jour (connexion)");
        Executer("CREATE INDEX lecture_date ON lecture (public, date)");
    }
    // The same figures: accounts, connected users, monthly totals and users, daily counts and the
    // year's and months' page hits; the number of rows read back.
    size_t Calculer(double debut) {
        size_t lignes = 0;
        // A connection weighs 1/n when n accounts share its login, so a person with two records is
        // not counted twice: two connected accounts on one login add 0.5 + 0.5 = 1 user. The
        // monthly days follow the same rule, 4 days and 2 days on a shared login giving 2 + 1 = 3.
        // ?1 appears twice but is a single parameter, and + 364 with BETWEEN covers 365 days, both
        // ends included.
        const char* requetes[] = {
            "SELECT COUNT(*) FROM (SELECT login FROM compte GROUP BY login)",
            "WITH poids AS (SELECT login, COUNT(*) AS n FROM compte GROUP BY login) "
            "SELECT SUM(1.0 / p.n) FROM connexion x JOIN compte c ON c.id = x.compte JOIN poids p ON p.login = c.login",
            "WITH poids AS (SELECT login, COUNT(*) AS n FROM compte GROUP BY login), "
            "parmois AS (SELECT j.connexion AS x, j.mois AS mois, COUNT(*) AS jours FROM jour j GROUP BY j.connexion, j.mois) "
            "SELECT m.mois, SUM(m.jours * 1.0 / p.n), SUM(1.0 / p.n) FROM parmois m JOIN connexion x ON x.id = m.x "
            "JOIN compte c ON c.id = x.compte JOIN poids p ON p.login = c.login GROUP BY m.mois",
            "SELECT mois, jour, COUNT(*) FROM jour GROUP BY mois, jour",
            "SELECT page, SUM(visites) FROM lecture WHERE public = 2 AND date BETWEEN ?1 AND ?1 + 364 GROUP BY page",
            "SELECT CAST(strftime('%m', date + 2415018.5) AS INTEGER), "
            "page, SUM(visites) FROM lecture WHERE public = 2 AND date BETWEEN ?1 AND ?1 + 364 GROUP BY 1, page",
        };
        for (const char* sql : requetes) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db_, sql, -1, &q, nullptr);
            // Four of the six queries have no parameter and report a count of 0; the two page
            // queries take the first day of the year.
            if (sqlite3_bind_parameter_count(q) > 0) sqlite3_bind_double(q, 1, debut);
            while (sqlite3_step(q) == SQLITE_ROW) ++lignes;
            sqlite3_finalize(q);
        }
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    template <class F>
    void Inserer(const char* sql, size_t n, F&& lier) {
        // The statement is prepared once for all n rows. The callback only binds the values of row
        // i; the step and the reset belong to this loop.
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        for (size_t i = 0; i < n; ++i) {
            lier(s, i);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    }
    sqlite3* db_ = nullptr;
};

void BM_PageResponsables2000Fiches3000Connexions(benchmark::State& etat) {
    // Static so that the directory outlives the function and stays valid for the environment
    // variables that name it. Values already set by the caller are kept, and both are in place
    // before the application and the modules start.
    static QTemporaryDir reglages;
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
    bench::ApplicationBanc("bench_statistiques_internet");
    InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
    DefinirTables();
    const uint32_t nombreFamilles = bench::Taille(2000u), nombreConnexions = bench::Taille(3000u, 20u);
    const int pages = 16, jours = bench::EssaiRapide() ? 20 : 365;
    CalendrierBase calendrier = LireCalendrier();
    calendrier.PremierJour = EncoderDate(2026, 9, 1);
    // The last day is included: 1 September 2026 + 364 is 31 August 2027, the 365 days that the
    // peer's BETWEEN also selects.
    calendrier.DernierJour = calendrier.PremierJour + 364;
    EcrireCalendrier(calendrier);
    OptionsPublicationDeclarerDefauts();

    // the guardians, their logins and passwords
    std::vector<CompteBanc> comptes;
    std::vector<uint32_t> identsFamilles;
    for (uint32_t i = 0; i < nombreFamilles; ++i) {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("FAMILLE" + std::to_string(i));
        // Records 0, 4, 8 and so on get a single login, although both names are filled in for
        // every record. With 2,000 records that makes 1,500 x 2 + 500 = 3,500 accounts, of which
        // 40 repeat the login of the record before.
        const bool second = i % 4 != 0;
        r.R[1].Nom.Affecter("SECOND" + std::to_string(i));
        if (!CreerResponsables(r)) {
            etat.SkipWithError("a guardians record refused");
            return;
        }
        // The record is created with its names first, then a copy of the current record receives
        // the coded logins and passwords and is written back. The plain login goes only to
        // comptes, for the peer to group on.
        Responsables image = ResponsablesCourant();
        for (int g = 0; g < (second ? 2 : 1); ++g) {
            // one record in fifty shares the login of the record before it
            const std::string login = g == 0 && i % 50 == 1 ? "LOGIN" + std::to_string(i - 1) + "_0" : "LOGIN" + std::to_string(i) + "_" + std::to_string(g);
            image.R[g].LoginCrypte.Affecter(TLogin::Coder(login, "").substr(0, 36));
            image.R[g].MotDePasse.Affecter(TMotDePasse::Coder("MDP" + std::to_string(i), "").substr(0, 16));
            comptes.push_back({i, g + 1, login});
        }
        if (!ModifierResponsables(image)) {
            etat.SkipWithError("a guardians record not changed");
            return;
        }
        // Pushed once for each record, so position i holds the ident of record i, and
        // CompteBanc::Famille can be turned into an ident below.
        identsFamilles.push_back(ResponsablesCourant().Ident);
    }

    // the connections and page hits, as the web server's records are read
    std::vector<ConnexionBanc> connexions;
    std::vector<uint8_t> octets;
    // A fixed seed gives the same data at each run. The product wraps modulo 2^32, and the shift
    // drops the eight low bits, which repeat quickly in a generator of this kind.
    uint32_t graine = 12345;
    const auto hasard = [&] { return graine = graine * 1103515245u + 12345u, graine >> 8; };
    for (uint32_t i = 0; i < nombreConnexions && i < comptes.size(); ++i) {
        // 7919 is prime, so the steps visit different accounts as long as their number is not a
        // multiple of it. With 3,500 accounts, connections 0, 1 and 2 take accounts 0, 919 and
        // 1838. The loop also stops at the number of accounts, before any could come back.
        ConnexionBanc c{uint32_t((i * 7919u) % comptes.size()), {}};
        for (int k = 0; k < 40; ++k) {
            // Days stop at 28 so that each one exists in every month. A day drawn twice sets the
            // same bit, so a connection has at most 40 distinct days.
            const int m = int(hasard() % 12) + 1, d = int(hasard() % 28) + 1;
            c.Jours[m - 1] |= uint32_t(1) << d;
        }
        // The 64 bytes of a connection record: its number at 0, the public at 4, the ident of the
        // guardians at 8, the rank at 12, then twelve masks of 4 bytes from 16 to the end. Bytes
        // not written stay zero.
        std::vector<uint8_t> d(64, 0);
        EcrireU32(i + 1, d.data());
        d[4] = kPublicParents;
        EcrireU32(identsFamilles[comptes[c.Compte].Famille], d.data() + 8);
        EcrireU32(uint32_t(comptes[c.Compte].Rang), d.data() + 12);
        for (int m = 0; m < 12; ++m) EcrireU32(c.Jours[m], d.data() + 16 + 4 * m);
        octets.insert(octets.end(), d.begin(), d.end());
        connexions.push_back(c);
    }
    {
        // The inner block ends the stream's life before octets is cleared and filled again for the
        // page hits.
        FluxBaseMemoire flux(octets);
        StatsUtilisateurInternetCharger(flux, uint32_t(connexions.size()));
    }
    OngletsDesEspacesInitialiser();
    // Takes the page kinds from the parents' tabs, skipping positions that give 0, and stops at
    // 16. If the tabs give fewer, the list is filled up with its own running length as the kind.
    std::vector<uint8_t> genres;
    for (uint32_t p = 0; p < kNombrePositionsOnglets && int(genres.size()) < pages; ++p)
        if (const uint8_t g = OngletDesEspaces(kPublicParents, p)) genres.push_back(g);
    while (int(genres.size()) < pages) genres.push_back(uint8_t(genres.size()));
    std::vector<LecturesBanc> lectures;
    octets.clear();
    for (int j = 0; j < jours; ++j)
        for (int p = 0; p < pages; ++p) {
            const LecturesBanc l{genres[p], calendrier.PremierJour + j, int32_t(hasard() % 200)};
            // The 32 bytes of a page record: number at 0, page at 4, public at 5, date at 8,
            // visits at 16. A full year gives 16 x 365 = 5,840 of them, including days with 0
            // visits.
            std::vector<uint8_t> d(32, 0);
            EcrireU32(uint32_t(lectures.size() + 1), d.data());
            d[4] = l.Page;
            d[5] = kPublicParents;
            EcrireDouble(l.Date, d.data() + 8);
            EcrireU32(uint32_t(l.Visites), d.data() + 16);
            octets.insert(octets.end(), d.begin(), d.end());
            lectures.push_back(l);
        }
    {
        FluxBaseMemoire flux(octets);
        StatsPageInternetCharger(flux, uint32_t(lectures.size()));
    }
    // Declared before the peer, hence destroyed after it: the database is closed before its
    // directory is removed.
    QTemporaryDir dossierPair;
    PairStatistiques pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(comptes, connexions, lectures);

    size_t elements = 0, lignesPair = 0;
    int32_t connectes = 0;
    // A fixed day inside the school year, so that the page does not change with the clock of the
    // machine.
    const TDateTime aujourdhui = EncoderDate(2027, 1, 15);
    // The tables are prepared again at each call, so their cost is part of the measure. The two
    // counts leave the lambda to be checked after the loop.
    const auto page = [&] {
        const TablesStatistiques t = PreparerTablesStatistiques();
        const std::vector<ElementStatistique> e = DecrirePageStatistiques(kPublicParents, t, aujourdhui);
        elements = e.size();
        connectes = NombreConnectes(kPublicParents);
        benchmark::DoNotOptimize(ResumeConnexions(kPublicParents));
    };
    // the page built and shown: a new document on the host, the elements added, built, laid out, painted
    TVyxPanel hote;
    hote.SetBounds(0, 0, 900, 1400);
    hote.show();
    // Handles the events left by show now, so that they do not fall inside the first measure.
    QApplication::processEvents();
    std::unique_ptr<TObjetGraphique> document;
    size_t elementsMontres = 0;
    const auto montree = [&] {
        // The old document is destroyed before the new one is made on the same host. Without this
        // line, make_unique would build the second while the first still existed.
        document.reset();
        document = std::make_unique<TObjetGraphique>(&hote);
        PreparerStatistiques();
        ConstruireStatistiques(kPublicParents, aujourdhui);
        document->Construire();
        document->Redimensionner(&hote);
        // Renders the host into an image, which brings the painting itself into the measured time.
        benchmark::DoNotOptimize(hote.grab());
        elementsMontres = document->Elements().size();
    };
    double msPage = 0, msPair = 0, msMontree = 0;
    // The benchmark's own time covers the three measures together; the separate figures are the
    // ms_ counters.
    for (auto _ : etat) {
        msPage = bench::Mesurer(page);
        msPair = bench::Mesurer([&] { lignesPair = pair.Calculer(calendrier.PremierJour); });
        msMontree = bench::Mesurer(montree);
    }
    // The document goes before the tables are released and while its host still exists.
    document.reset();
    if (elements != 27) etat.SkipWithError("the page does not hold its 27 elements");
    if (elementsMontres != 5) etat.SkipWithError("the page shown does not hold its 5 elements");
    if (connectes <= 0) etat.SkipWithError("no parent connected");
    if (lignesPair == 0) etat.SkipWithError("SQLite gives no row");
    // Compares the records held by the table with those that were encoded, so a record lost in
    // loading fails the run instead of making it look faster.
    if (StatsUtilisateurInternetCompter() != connexions.size()) etat.SkipWithError("a connection record not read");
    etat.counters["fiches"] = double(nombreFamilles);
    etat.counters["connexions"] = double(StatsUtilisateurInternetCompter());
    etat.counters["lectures"] = double(StatsPageInternetCompter());
    etat.counters["ms_page"] = msPage;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["ms_page_montree"] = msMontree;
    std::printf("\n%u fiches de responsables (%zu comptes), %u connexions, %u lectures de %d pages : page des responsables "
                "calculee en %.1f ms, construite et montree en %.1f ms (cible 500), %d parents connectes ; SQLite calcule les memes "
                "chiffres par GROUP BY en %.1f ms\n",
                nombreFamilles, comptes.size(), StatsUtilisateurInternetCompter(), StatsPageInternetCompter(), pages, msPage, msMontree,
                connectes, msPair);
    // Comes last because the counters and the printed line still read the counts from the tables.
    LibererTables();
}

} // namespace

BENCHMARK(BM_PageResponsables2000Fiches3000Connexions)->Unit(benchmark::kMillisecond)->Iterations(1);
