// The pupil-file view's rows and counters for 30 selected pupils over the school year: a copy of the
// demonstration base whose class of 30 pupils is given, per pupil, 10 absences, 5 lateness records,
// an exemption, 3 punishments, a sanction, 2 communications and 3 pupil files holding an absence, a
// punishment and a communication each. Every file's rows built with its items (as a printout asks)
// and the six counts with the class averages, as the view does at each refresh; measured once, beside
// SQLite answering the same rows and counts from the same records. Target: 100 ms.
// Counters: pupils, files, rows, milliseconds of the rows, of the counts and of SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "tables/UniteTable.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// Times the building of pupil-file rows and event counts against SQLite answering from copies of
// the same records. PreparerDE first creates the records in the open base and keeps only their
// numbers, grouped by kind. PairDE::Charger then reads those records back by number and copies
// them into indexed tables, so both sides work from the same data. The benchmark takes the three
// timings, compares the row total with the number of files and items created, and closes the base
// last. The creation helpers rely on the tables' current record, so a number has to be read before
// another creation in that table.
struct DonneesDE {
    std::vector<uint32_t> Dossiers, Elements, Absences, Retards, Dispenses, Punitions, Sanctions, Communications;
};

// Gives the number of the record the table is currently on, so it is called straight after a
// successful creation or move; any later move in that table would change the answer.
uint32_t NumeroDE(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// The records of each pupil, on open days spread over the year (place 1 of the day).
DonneesDE PreparerDE(const std::vector<uint32_t>& eleves) {
    // Works on whatever base is open, and adds a number to a list only when the creation
    // succeeded, so the list sizes can serve as the expected totals.
    DonneesDE d;
    // Default natures and subjects are created only when the base has none, and before the lookups
    // below, which need them to exist.
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
    if (NaturesSanctionNumeros().empty()) NaturesSanctionCreerParDefaut();
    if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
    const uint32_t nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    const uint32_t natureSanction = NaturesSanctionNumeros().empty() ? 0 : NaturesSanctionNumeros().front();
    // The move makes the first subject current; the next line reads its number from that position,
    // so the two stay in this order.
    ObjetsDossierAllerAuNieme(1, 0);
    const uint32_t objet = NumeroDE(UniteObjetsDossier());
    const double premier = std::floor(LireCalendrier().PremierJour);
    // Shared by all pupils through the lambda's capture. The step of 3 keeps it on multiples of 3
    // below 300, and remainders 0 and 1 by 7 are the weekend. If premier leaves remainder 2,
    // offset 3 is kept (5), 6 is skipped (8 % 7 = 1) and 9 is kept (4). Each pupil draws 25 dates,
    // so the walk starts over during the third pupil and dates repeat between pupils.
    int jour = 0;
    const auto prochainJour = [&] {
        // weekdays only, within the first 300 days
        do jour = (jour + 3) % 300;
        while (int(premier + jour) % 7 == 0 || int(premier + jour) % 7 == 1);
        return premier + jour;
    };
    for (uint32_t eleve : eleves) {
        // These three lists stay local to the pupil because the files below pick their items from
        // them by position; they join the overall lists at the end of the turn.
        std::vector<uint32_t> absences, punitions, communications;
        for (int i = 0; i < 10; ++i) {
            const uint32_t p = ConvertirDateEnPlace(prochainJour()) + 1;
            // The same place is given as start and end, so the absence covers a single place.
            if (AbsenceCreer(eleve, 0, p, p, 0)) absences.push_back(NumeroDE(UniteAbsences()));
        }
        for (int i = 0; i < 5; ++i)
            if (RetardCreer(eleve, ConvertirDateEnPlace(prochainJour()) + 1, 0, 0, "", 5)) d.Retards.push_back(NumeroDE(UniteRetards()));
        // Drawn once and kept, so that both ends of the exemption derive from the same day; a
        // second draw would move the start.
        const double debutDispense = prochainJour();
        if (DispenseCreer(eleve, 0, "", debutDispense, debutDispense + 14)) d.Dispenses.push_back(NumeroDE(UniteDispenses()));
        for (int i = 0; i < 3; ++i) {
            Punition p;
            PunitionVider(p);
            p.Eleve = eleve;
            p.Nature = nature;
            p.DateDemande = prochainJour();
            p.CommentaireDemande.Affecter("Travail non fait");
            if (PunitionCreer(p, false)) punitions.push_back(NumeroDE(UnitePunitions()));
        }
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = natureSanction;
        s.Date = prochainJour();
        if (SanctionCreer(s)) d.Sanctions.push_back(NumeroDE(UniteSanctions()));
        for (int i = 0; i < 2; ++i) {
            Communication c;
            CommunicationVider(c);
            c.Eleve = eleve;
            c.Date = prochainJour();
            c.Nom.Affecter("M. ESSAI");
            c.Texte.Affecter("Appel");
            if (CommunicationCreer(c)) communications.push_back(NumeroDE(UniteCommunications()));
        }
        for (int i = 0; i < 3; ++i) {
            Dossier f;
            DossierVider(f);
            f.Eleve = eleve;
            f.Objet = objet;
            f.Date = prochainJour();
            // A file that could not be created gets no items, as they would have no number to
            // refer to.
            if (!DossierCreer(f)) continue;
            const uint32_t dossier = NumeroDE(UniteDossiers());
            d.Dossiers.push_back(dossier);
            // File i takes absence i and punishment i, but there are only two communications, so
            // files 0, 1 and 2 take communications 0, 1 and 0. The at() calls throw if too few
            // records were created, instead of reading past the end.
            const std::pair<uint8_t, uint32_t> elements[] = {{kElementAbsence, absences.at(size_t(i))},
                                                             {kElementPunition, punitions.at(size_t(i))},
                                                             {kElementCommunication, communications.at(size_t(i) % 2)}};
            for (const auto& [genre, numero] : elements) {
                ElementDossier e;
                ElementDossierVider(e);
                e.Dossier = dossier;
                e.Genre = genre;
                // An item refers to its record by kind and number together; the number alone would
                // not tell which table to look in.
                e.Enregistrement = numero;
                if (ElementDossierCreer(e)) d.Elements.push_back(NumeroDE(UniteElementsDossier()));
            }
        }
        d.Absences.insert(d.Absences.end(), absences.begin(), absences.end());
        d.Punitions.insert(d.Punitions.end(), punitions.begin(), punitions.end());
        d.Communications.insert(d.Communications.end(), communications.begin(), communications.end());
    }
    return d;
}

// The peer: the same records in SQLite tables indexed by pupil (and the items by file).
class PairDE {
public:
    explicit PairDE(const std::string& chemin) { sqlite3_open(chemin.c_str(), &db_); }
    // The connection can close here because each statement prepared by this class is finalized in
    // the method that made it.
    ~PairDE() { sqlite3_close(db_); }
    // Expects an empty database, since it creates the tables, and the base still open, since the
    // records are read back by number. The list given fills both the class and the chosen pupils.
    void Charger(const DonneesDE& d, const std::vector<uint32_t>& eleves, uint32_t classe) {
        Executer("CREATE TABLE dossier (id INTEGER PRIMARY KEY, eleve INT, date REAL, extrait INT, objet INT)");
        // The column order follows the query in Repondre: equality on extrait, then the pupil,
        // then the date range.
        Executer("CREATE INDEX dossier_eleve ON dossier (extrait, eleve, date)");
        Executer("CREATE TABLE element (id INTEGER PRIMARY KEY, dossier INT, genre INT, enregistrement INT)");
        Executer("CREATE INDEX element_dossier ON element (dossier)");
        for (const char* t : {"absence", "retard", "dispense", "punition", "sanction", "communication"}) {
            Executer(("CREATE TABLE " + std::string(t) + " (id INTEGER PRIMARY KEY, eleve INT, date REAL)").c_str());
            Executer(("CREATE INDEX " + std::string(t) + "_eleve ON " + t + " (eleve, date)").c_str());
        }
        Executer("CREATE TABLE membre (classe INT, eleve INT)");
        Executer("CREATE TABLE choisi (eleve INTEGER PRIMARY KEY)");
        // One transaction around the inserts; otherwise SQLite would commit each of them
        // separately, which on a disk file is far slower.
        Executer("BEGIN");
        // Inserer binds parameter 1, the record number, so this function and the similar ones
        // start at 2.
        Inserer("INSERT INTO dossier VALUES (?, ?, ?, ?, ?)", d.Dossiers, [](uint32_t n, sqlite3_stmt* s) {
            const auto r = LireEnregistrement<Dossier>(n);
            sqlite3_bind_int64(s, 2, r->Eleve);
            sqlite3_bind_double(s, 3, r->Date);
            sqlite3_bind_int64(s, 4, r->Extrait);
            sqlite3_bind_int64(s, 5, r->Objet);
        });
        Inserer("INSERT INTO element VALUES (?, ?, ?, ?)", d.Elements, [](uint32_t n, sqlite3_stmt* s) {
            const auto r = LireEnregistrement<ElementDossier>(n);
            sqlite3_bind_int64(s, 2, r->Dossier);
            sqlite3_bind_int64(s, 3, r->Genre);
            sqlite3_bind_int64(s, 4, r->Enregistrement);
        });
        // Absences and lateness records store a place in the timetable; it is converted to a date
        // so that one range test suits all six tables.
        Evenements("absence", d.Absences, [](uint32_t n) {
            const auto r = LireEnregistrement<Absence>(n);
            return std::make_pair(r->Eleve, ConvertirPlaceEnDate(r->PlaceDebut));
        });
        Evenements("retard", d.Retards, [](uint32_t n) {
            const auto r = LireEnregistrement<Retard>(n);
            return std::make_pair(r->Eleve, ConvertirPlaceEnDate(r->Place));
        });
        Evenements("dispense", d.Dispenses, [](uint32_t n) {
            const auto r = LireEnregistrement<Dispense>(n);
            return std::make_pair(r->Eleve, r->Debut);
        });
        Evenements("punition", d.Punitions, [](uint32_t n) {
            const auto r = LireEnregistrement<Punition>(n);
            return std::make_pair(r->Eleve, r->DateDemande);
        });
        Evenements("sanction", d.Sanctions, [](uint32_t n) {
            const auto r = LireEnregistrement<Sanction>(n);
            return std::make_pair(r->Eleve, r->Date);
        });
        Evenements("communication", d.Communications, [](uint32_t n) {
            const auto r = LireEnregistrement<Communication>(n);
            return std::make_pair(r->Eleve, r->Date);
        });
        for (uint32_t e : eleves) {
            Executer(("INSERT INTO membre VALUES (" + std::to_string(classe) + ", " + std::to_string(e) + ")").c_str());
            Executer(("INSERT INTO choisi VALUES (" + std::to_string(e) + ")").c_str());
        }
        Executer("COMMIT");
    }
    // The rows (files and their items, in order) and the six counts of the chosen pupils and of
    // the class's; the number of rows.
    int64_t Repondre(double de, double a) {
        int64_t lignes = 0;
        sqlite3_stmt* q = nullptr;
        // The LEFT JOIN keeps a file without items, as one row whose item is NULL. Sorting by
        // pupil and date puts a file's rows side by side, as the files of one pupil were given
        // different dates.
        sqlite3_prepare_v2(db_,
                           "SELECT d.id, d.eleve, d.date, e.id, e.genre FROM dossier d JOIN choisi c ON c.eleve = d.eleve "
                           "LEFT JOIN element e ON e.dossier = d.id WHERE d.extrait = 1 AND d.date BETWEEN ?1 AND ?2 "
                           "ORDER BY d.eleve, d.date, e.id",
                           -1, &q, nullptr);
        sqlite3_bind_double(q, 1, de);
        // The upper bound is one day later because the last day arrives as a whole number: an
        // event at 0.4 of that day lies above a but below a + 1.
        sqlite3_bind_double(q, 2, a + 1);
        int64_t dernier = -1;
        while (sqlite3_step(q) == SQLITE_ROW) {
            const int64_t dossier = sqlite3_column_int64(q, 0);
            // A file counts once, when its number first appears, and each non-NULL item once more:
            // a file with three items comes back as three SQL rows and counts 1 + 3 = 4.
            lignes += dossier != dernier ? 1 : 0;
            lignes += sqlite3_column_type(q, 3) != SQLITE_NULL ? 1 : 0;
            dernier = dossier;
        }
        sqlite3_finalize(q);
        for (const char* t : {"absence", "retard", "dispense", "punition", "sanction", "communication"}) {
            // The table name is joined into the text because SQLite cannot bind identifiers; it
            // comes from the fixed list above. ?1 and ?2 appear in both subqueries but are bound
            // once. The average is an integer division: 300 absences over 30 members give 10.
            const std::string sql = std::string("SELECT (SELECT COUNT(*) FROM ") + t + " x JOIN choisi c ON c.eleve = x.eleve" +
                                    " WHERE x.date BETWEEN ?1 AND ?2), (SELECT COUNT(*) / (SELECT COUNT(*) FROM membre) FROM " + t +
                                    " x JOIN membre m ON m.eleve = x.eleve WHERE x.date BETWEEN ?1 AND ?2)";
            sqlite3_prepare_v2(db_, sql.c_str(), -1, &q, nullptr);
            sqlite3_bind_double(q, 1, de);
            sqlite3_bind_double(q, 2, a + 1);
            while (sqlite3_step(q) == SQLITE_ROW) comptes_.push_back(sqlite3_column_int64(q, 0));
            sqlite3_finalize(q);
        }
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Prepares the statement once and runs it for each number. The reset makes it ready to be
    // bound and run again; bindings survive a reset, so lier has to set all its parameters every
    // time.
    template <class Lier> void Inserer(const char* sql, const std::vector<uint32_t>& numeros, Lier lier) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        for (uint32_t n : numeros) {
            sqlite3_bind_int64(s, 1, n);
            lier(n, s);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
    }
    // Adapts a reader that returns a pupil and a date to the three-column form shared by the six
    // event tables. The temporary SQL string lives until Inserer returns.
    template <class Lire> void Evenements(const char* table, const std::vector<uint32_t>& numeros, Lire lire) {
        Inserer((std::string("INSERT INTO ") + table + " VALUES (?, ?, ?)").c_str(), numeros, [&](uint32_t n, sqlite3_stmt* s) {
            const auto [eleve, date] = lire(n);
            sqlite3_bind_int64(s, 2, eleve);
            sqlite3_bind_double(s, 3, date);
        });
    }
    sqlite3* db_ = nullptr;
    std::vector<int64_t> comptes_;
};

void BM_DossiersEleveSelection(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    const size_t nombre = bench::Taille<size_t>(30, 3);
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_dossiers_eleve", 30, "DOSSIER");
    if (!base.pret) {
        etat.SkipWithError("base de démonstration absente ou sans classe de 30 élèves");
        return;
    }
    // A copy, because it is cut down next while base.eleves must keep the whole class for SQLite.
    std::vector<uint32_t> eleves = base.eleves;
    // The minimum keeps resize from lengthening the list, which would add pupils numbered 0.
    eleves.resize(std::min(eleves.size(), nombre));
    const DonneesDE donnees = PreparerDE(eleves);
    const CalendrierBase cal = LireCalendrier();
    const double debut = std::floor(cal.PremierJour), fin = std::floor(cal.DernierJour);
    // Declared before pair so that it is destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir dossierPair;
    PairDE pair(dossierPair.filePath("pair.sqlite").toStdString());
    // Loaded outside the timed loop, so SQLite's time covers its queries and not the copying.
    pair.Charger(donnees, base.eleves, base.classe);
    double msLignes = 0, msComptes = 0, msPair = 0;
    int64_t lignesPair = 0;
    for (auto _ : etat) {
        // Each timing is assigned, not added up, so the figures reported are those of the last
        // round.
        msLignes = bench::Mesurer([&] { ConstruireLignesDossiersEleves(eleves, &debut, &fin, true); });
        msComptes = bench::Mesurer([&] { CompterEvenementsEleves(eleves); });
        msPair = bench::Mesurer([&] { lignesPair = pair.Repondre(debut, fin); });
    }
    // The count is read before the rows are released.
    const uint32_t lignes = LignesDossierNombre();
    LibererLignesDossier();
    // With 30 pupils and every creation successful, this is 90 files + 270 items = 360 rows.
    const uint32_t attendu = uint32_t(donnees.Dossiers.size() + donnees.Elements.size());
    // The counter at index 3 should be three per pupil, so 90 for 30 pupils. SQLite's row total is
    // reported beside ours but is not part of this test.
    if (lignes != attendu || CompteursEvenements[3] != int32_t(3 * eleves.size()))
        etat.SkipWithError("the rows or the counts are not those of the records made");
    const double ms = msLignes + msComptes;
    etat.counters["eleves"] = double(eleves.size());
    etat.counters["dossiers"] = double(donnees.Dossiers.size());
    etat.counters["lignes"] = lignes;
    etat.counters["lignes_sqlite"] = double(lignesPair);
    etat.counters["ms_lignes"] = msLignes;
    etat.counters["ms_compteurs"] = msComptes;
    etat.counters["ms_sqlite"] = msPair;
    // Our rows and counts together over SQLite's time, so 2 means we take twice as long; 0 stands
    // for a SQLite time that could not be divided by.
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf("\n%zu élèves, %zu dossiers : %u lignes en %.1f ms, six compteurs et moyennes en %.1f ms ; SQLite : %lld lignes et "
                "les comptes en %.1f ms\n",
                eleves.size(), donnees.Dossiers.size(), lignes, msLignes, msComptes, static_cast<long long>(lignesPair), msPair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

// A single round, since the records are made once before the loop; the useful figures are the
// counters, timed separately from the framework's own clock.
BENCHMARK(BM_DossiersEleveSelection)->Unit(benchmark::kMillisecond)->Iterations(1);
