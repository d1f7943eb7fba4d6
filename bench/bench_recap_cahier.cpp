// The notebook recap of a class over the year: on a copy of the demonstration base, the courses of
// every class get notebook entries week after week until the year holds 10,000 of them, each with a
// title and a content, and 15,000 works spread over them (one or two each); then the recap of the
// first class with a timetable is built for weeks 1 to 52 and every subject it is taught, with the
// options as they start (only filled entries, work shown, courses of the class's groups): the rows
// with their line counts at the widest size class's widths. Measured once, the build alone, also
// with every occurrence listed. The peer: SQLite joining the same entries, works and courses (the
// class's and its groups' courses, their entries of the year with their works in due-date order,
// ordered by day and place). Target: 300 ms.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using HorlogeRC = std::chrono::steady_clock;

// Loops and guards compare with these two constants, so the volume is changed here alone.
const size_t kEntreesRC = bench::Taille<size_t>(10000), kTravauxRC = bench::Taille<size_t>(15000);

// The double representation keeps the fraction, so a span of 1,500 microseconds gives 1.5 and not
// 1.
double MsRC(HorlogeRC::time_point a, HorlogeRC::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// One created entry: the record number of its course, the single week it covers and its own record
// number. The works need the first two to work out a due date, and the SQLite peer stores all
// three.
struct EntreeRC {
    uint32_t Cours;
    int32_t Semaine;
    uint32_t Numero;
};

// Every class given a week of 26 lessons over the year (subjects in turn) when it has fewer, so that
// the year can hold 10,000 entries.
void CompleterEmploisDuTemps() {
    std::vector<uint32_t> matieres = bench::NumerosBanc(UniteMatieres());
    // Without a subject the modulo below would divide by zero, so the timetables are left as they
    // are.
    if (matieres.empty()) return;
    const int32_t ppj = std::max(1, PlacesParJourGrille()), jours = std::max(1, NombreJoursOuvres());
    // Runs on from one class to the next, so a class starts with the subject after the last one
    // tried for the class before it.
    size_t m = 0;
    for (uint32_t classe : bench::NumerosBanc(UniteClasses())) {
        std::set<uint32_t> prises;
        ParcourirCoursDeClasse(classe, [&] {
            // Marks each place a lesson covers, a duration of 0 counting as one place: place 10
            // with duration 2 marks 10 and 11.
            for (uint32_t p = CoursCourant().Place; p < CoursCourant().Place + std::max<uint32_t>(1, CoursCourant().Duree); ++p) prises.insert(p);
            return false;
        });
        // The count starts from the distinct places already taken, not from the number of courses;
        // a class with 26 or more gets nothing.
        for (int32_t p = 0, n = int32_t(prises.size()); p < jours * ppj && n < 26; ++p) {
            // Only the first six places of a day are filled. With 10 places a day, place 15 has
            // rank 5 and is kept, while 16 to 19 are passed over and the next day starts at 20.
            if (prises.count(uint32_t(p)) || p % ppj >= std::min(ppj, 6)) continue;
            Cours r{};
            r.Classe = classe;
            r.Matiere = matieres[m++ % matieres.size()];
            r.Place = uint32_t(p);
            r.Duree = 1;
            r.Quinzaine = 2;
            // All 52 weeks are set, so the week test in RemplirAnnee accepts these courses
            // whatever week it has reached.
            for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
            // A refused course does not count towards the 26; the loop goes on to the next place,
            // with the next subject.
            if (CoursCreer(r)) ++n;
        }
    }
}

// The year's entries and works made through the tables' mutators; their list.
std::vector<EntreeRC> RemplirAnnee() {
    // Has to come before the courses are collected, otherwise the added lessons would get no
    // entries.
    CompleterEmploisDuTemps();
    std::vector<uint32_t> cours;
    ParcourirCoursDeStatut(kCoursNormal, [&] {
        if (CoursCourant().Matiere != 0) cours.push_back(CoursNumeroCourant());
        return false;
    });
    std::vector<EntreeRC> entrees;
    // Weeks are the outer loop, so the year fills from its start: with 500 usable courses a week,
    // 10,000 entries are reached in week 20 and the later weeks get none.
    for (int32_t w = 1; w <= 52 && entrees.size() < kEntreesRC; ++w)
        for (uint32_t c : cours) {
            // The outer condition is only tested between weeks; this one stops in the middle of a
            // week, at the exact total.
            if (entrees.size() >= kEntreesRC) break;
            const auto r = LireEnregistrement<Cours>(c);
            if (!r || !r->Semaines.Contient(w) || EstSeanceAnnuleeOuRemplacee(c, w)) continue;
            TypeDomaineHebdomadaire s{};
            s.Ajouter(w);
            // The literal is cut after \xE9 because the "a" that follows is a hexadecimal digit
            // and would be read as part of the escape.
            if (!CreerCahierDeTexte("S\xE9" "ance " + std::to_string(entrees.size()), c, s)) continue;
            // The number is read straight after the creation, while the new entry is the current
            // record; the content change below names no record either and relies on the same
            // state.
            const uint32_t e = CahierDeTexteNumeroCourant();
            ModifierContenuCahierDeTexte(CreerTexteChaine("Le cours de la semaine " + std::to_string(w) + " : lecture, exercices et correction."));
            entrees.push_back({c, w, e});
        }
    size_t travaux = 0;
    // Goes round the entries as often as needed: with 10,000 entries and 15,000 works, each
    // accepted at once, the first pass gives one to each entry and the second gives another to the
    // first 5,000. The empty test also protects the modulo.
    for (size_t i = 0; travaux < kTravauxRC && !entrees.empty(); ++i) {
        const EntreeRC& e = entrees[i % entrees.size()];
        // The course's place in the week and the entry's week give a place of the year, then a
        // date; floor drops the time of day.
        const double jour = std::floor(ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(LireEnregistrement<Cours>(e.Cours)->Place), e.Semaine)));
        const uint8_t genre = travaux % 3 == 0 ? kTravailAApprendre : kTravailAFaire;
        // The integer division gives the pass number, so the works of one entry fall due on
        // different days: entry 2,000 of 10,000 gets one 2 days after the lesson (i = 2,000) and
        // one 3 days after (i = 12,000).
        if (CreerTravailAFaire("Exercice " + std::to_string(travaux), genre, e.Numero, jour + 2 + double(i / entrees.size()))) ++travaux;
    }
    return entrees;
}

// The same rows in SQLite.
class PairRC {
public:
    // Copies the rows out of the record tables, so the year must be filled first. The reading
    // query is prepared here too, which keeps its compilation out of the measured time.
    PairRC(const std::string& chemin, const std::vector<EntreeRC>& entrees, uint32_t classe) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE cours (id INTEGER PRIMARY KEY, classe INTEGER, matiere INTEGER, place INTEGER)");
        Executer("CREATE TABLE entree (id INTEGER PRIMARY KEY, cours INTEGER, semaine INTEGER, titre TEXT, contenu TEXT)");
        Executer("CREATE INDEX entree_cours ON entree (cours, semaine)");
        Executer("CREATE TABLE travail (id INTEGER PRIMARY KEY, entree INTEGER, echeance REAL, libelle TEXT, genre INTEGER)");
        Executer("CREATE INDEX travail_entree ON travail (entree, echeance)");
        // One transaction for all the inserts; otherwise SQLite would commit each of them
        // separately.
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO cours VALUES (?, ?, ?, ?)", -1, &s, nullptr);
        std::set<uint32_t> vus;
        for (const EntreeRC& e : entrees) {
            // A course comes back for every week it has an entry, but its id is a primary key and
            // goes in once.
            if (!vus.insert(e.Cours).second) continue;
            // A course that does not concern the class gets a shifted key, class 12 becoming
            // 1000012, so that the query on the class does not pick it up.
            const auto c = LireEnregistrement<Cours>(e.Cours);
            sqlite3_bind_int64(s, 1, e.Cours);
            // the class's own courses and those of the groups the recap walks share the class's key
            sqlite3_bind_int64(s, 2, CoursConcerneClasse(e.Cours, classe) ? classe : c->Classe + 1000000);
            sqlite3_bind_int64(s, 3, c->Matiere);
            sqlite3_bind_int64(s, 4, c->Place);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO entree VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (const EntreeRC& e : entrees) {
            const auto r = LireEnregistrement<CahierDeTexte>(e.Numero);
            std::string contenu;
            RecupererTexteChaine(r->Contenu, contenu);
            sqlite3_bind_int64(s, 1, e.Numero);
            sqlite3_bind_int64(s, 2, e.Cours);
            sqlite3_bind_int(s, 3, e.Semaine);
            // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the buffer need not
            // live until the step.
            sqlite3_bind_text(s, 4, r->Titre.Texte().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, contenu.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO travail VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr);
        // Walks the whole table, works already in the base included; those whose entry was not
        // copied find no match in the join and do not show.
        ParcourirNumeros(UniteTravauxAFaire().Table(), [&] {
            const TravailAFaire& t = TravailAFaireCourant();
            sqlite3_bind_int64(s, 1, StockageNumeroRecordCourant(UniteTravauxAFaire().Table()));
            sqlite3_bind_int64(s, 2, t.CahierDeTexte);
            sqlite3_bind_double(s, 3, t.DateEcheance);
            sqlite3_bind_text(s, 4, t.Libelle.Texte().c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 5, t.Genre);
            sqlite3_step(s);
            sqlite3_reset(s);
            return false;
        });
        sqlite3_finalize(s);
        Executer("COMMIT");
        // The left join keeps an entry without work as one row, and an entry with two works gives
        // two rows.
        sqlite3_prepare_v2(db_,
                           "SELECT e.id, e.semaine, c.place, c.matiere, e.titre, e.contenu, t.libelle, t.genre FROM cours c "
                           "JOIN entree e ON e.cours = c.id LEFT JOIN travail t ON t.entree = e.id "
                           "WHERE c.classe = ? ORDER BY e.semaine, c.place, t.echeance",
                           -1, &requete_, nullptr);
        classe_ = classe;
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    ~PairRC() {
        sqlite3_finalize(requete_);
        sqlite3_close(db_);
    }
    // Steps through every row and counts those with a title. Result columns are numbered from 0,
    // so 4 is the title, whereas parameters are numbered from 1. The final reset lets the query
    // run again.
    int Lire() {
        int lignes = 0;
        sqlite3_bind_int64(requete_, 1, classe_);
        while (sqlite3_step(requete_) == SQLITE_ROW) lignes += sqlite3_column_bytes(requete_, 4) > 0 ? 1 : 0;
        sqlite3_reset(requete_);
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* requete_ = nullptr;
    uint32_t classe_ = 0;
};

void BM_RecapCahierClasseAnnee(benchmark::State& etat) {
    bench::ClasseDemoBanc& b = bench::ClasseDemoDuBanc("bench_recap_cahier", 0, "RCD");
    if (b.classe == 0) {
        etat.SkipWithError("demonstration base missing or without a class");
        return;
    }
    // Static, so the base is filled once per process even if the function is entered again.
    static const std::vector<EntreeRC> entrees = RemplirAnnee();
    const uint32_t travaux = StockageNombreRecords(UniteTravauxAFaire().Table());
    PeriodeRecapCDT.Semaines = {};
    for (int32_t w = 1; w <= 52; ++w) PeriodeRecapCDT.Semaines.Ajouter(w);
    // Stays between the filling of the weeks and the reading of the period's dates for the subject
    // list.
    DonnerDatesRecap();
    InitialiserOptionsRecapCahierDeTexte();
    const CibleRecapCahierDeTexte cible{false, b.classe};
    std::vector<uint32_t> matieres;
    for (const MatiereListeRecap& m : ListerMatieresRecap(cible, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT)) matieres.push_back(m.Matiere);
    // std::unique only merges neighbours, hence the sort: 5, 3, 5 becomes 3, 5, 5, then 3, 5.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    DemandeRecapCahierDeTexte demande = DemandeRecapCahierDeTexteCourante(cible, matieres);
    // Declared before the peer, so it is destroyed after it: the database is closed before its
    // directory is removed.
    QTemporaryDir dossierPair;
    PairRC pair(dossierPair.filePath("pair.sqlite").toStdString(), entrees, b.classe);

    double remplies = 0, toutes = 0, sqlite = 0;
    uint32_t lignesRemplies = 0, lignesToutes = 0;
    int lignesPair = 0;
    for (auto _ : etat) {
        demande.Options.UniquementRemplis = true;
        const auto t0 = HorlogeRC::now();
        const std::vector<LigneRecapCahierDeTexte> lignesR = LignesRecapCahierDeTexte(demande);
        const auto t1 = HorlogeRC::now();
        lignesRemplies = uint32_t(lignesR.size());
        demande.Options.UniquementRemplis = false;
        // A fresh start time keeps the option change and the row count out of the second measure.
        const auto t2 = HorlogeRC::now();
        const std::vector<LigneRecapCahierDeTexte> lignesT = LignesRecapCahierDeTexte(demande);
        const auto t3 = HorlogeRC::now();
        lignesToutes = uint32_t(lignesT.size());
        lignesPair = pair.Lire();
        const auto t4 = HorlogeRC::now();
        // Assigned, not added up: with more than one iteration the counters would show the last
        // one only.
        remplies = MsRC(t0, t1);
        toutes = MsRC(t2, t3);
        sqlite = MsRC(t3, t4);
    }
    if (lignesRemplies == 0) etat.SkipWithError("the recap listed no row");
    // The benchmark's own time covers both builds and the SQLite read together; these counters
    // give them apart.
    etat.counters["ms_remplies"] = remplies;
    etat.counters["ms_toutes"] = toutes;
    etat.counters["ms_sqlite"] = sqlite;
    std::printf("\n%zu entrées, %u travaux ; récapitulatif de la classe sur l'année, entrées remplies : %.1f ms (%u lignes) ; "
                "toutes les séances : %.1f ms (%u lignes) ; SQLite, les mêmes entrées et travaux (%d lignes) : %.1f ms\n",
                entrees.size(), travaux, remplies, lignesRemplies, toutes, lignesToutes, lignesPair, sqlite);
}
BENCHMARK(BM_RecapCahierClasseAnnee)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
