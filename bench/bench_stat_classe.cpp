// The absence shares per class and teacher over the whole school year: a copy of the demonstration
// base grown to 35 classes and 1,000 pupils, the new classes given weekly timetables until the base
// holds 1,200 courses, each new course given a teacher of the base in turn, then 50,000 absences of
// varied length (a few places, a half-day, a day, several days; nine in ten starting on a worked
// place) spread over the pupils and the year. The cross table built as view 5 builds it, teacher
// rows by class, every class, reason and teacher chosen, in course hours. Measured once, beside
// SQLite answering the same question with one GROUP BY query over the same absences: the missed
// course places per teacher and class, turned into the same per mille shares and compared cell by
// cell (an error when they differ, the smoke run included). Target: 3 s.
// Counters: classes, pupils, absences, courses, rows, cells, milliseconds of the build and of SQLite.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "SqliteBanc.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatClasseAbsRet.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace {

double FinAnneeBSC() { return LireCalendrier().DernierJour + 0.5; }

struct EcoleBSC {
    size_t classes = 0;
    std::vector<uint32_t> eleves;
    uint32_t premiere = 0, derniere = 0;
};

std::vector<uint32_t> ClassesNommeesBSC() {
    std::vector<uint32_t> r;
    std::string nom;
    for (uint32_t n : bench::NumerosBanc(UniteClasses())) {
        LireNomClasse(n, nom);
        if (!nom.empty()) r.push_back(n);
    }
    return r;
}

// Up to `quota` courses of one or two places over the open days, a place in five left free, each
// given the next teacher of the base.
bool DonnerEmploiDuTempsBSC(uint32_t classe, uint32_t rang, uint32_t quota, const std::vector<uint32_t>& profs, size_t& prof) {
    const int32_t ppj = PlacesParJourGrille(), jours = NombreJoursOuvres();
    uint32_t faits = 0;
    for (int32_t j = 0; j < jours && faits < quota; ++j)
        for (int32_t k = 0; k < ppj && faits < quota;) {
            if ((uint32_t(k + j) + rang) % 5 == 4) {
                ++k;
                continue;
            }
            Cours r{};
            r.Classe = classe;
            r.Place = uint32_t(j * ppj + k);
            r.Duree = (k + 1 < ppj && (uint32_t(k) + rang) % 3 == 0) ? 2 : 1;
            r.Quinzaine = 2;
            for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
            if (!CoursCreer(r)) return false;
            if (!profs.empty() && !CreerRelationCoursProfesseur(CoursNumeroCourant(), profs[prof++ % profs.size()])) return false;
            k += int32_t(r.Duree);
            ++faits;
        }
    return true;
}

std::vector<uint32_t> AgrandirEcoleBSC(size_t classes, size_t eleves, uint32_t cours, const CalendrierBase& cal) {
    const size_t avant = ClassesNommeesBSC().size();
    for (size_t k = avant; k < classes; ++k)
        if (!CreerClasse("S" + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = ClassesNommeesBSC();
    if (toutes.empty()) return {};
    std::vector<uint32_t> profs;
    for (uint32_t p : bench::NumerosBanc(UniteProfesseurs()))
        if (!FormaterNomPrenomProfesseur(p, false, false).empty()) profs.push_back(p);
    const uint32_t nouvelles = uint32_t(toutes.size() - std::min(avant, toutes.size()));
    const uint32_t deja = CompterCours();
    const uint32_t quota = nouvelles && cours > deja ? (cours - deja + nouvelles - 1) / nouvelles : 0;
    size_t prof = 0;
    for (size_t i = avant; i < toutes.size(); ++i) {
        const uint32_t reste = cours > CompterCours() ? cours - CompterCours() : 0;
        if (!DonnerEmploiDuTempsBSC(toutes[i], uint32_t(i), std::min(quota, reste), profs, prof)) return {};
    }
    for (size_t i = bench::NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve("STAT" + std::to_string(i), "Essai", toutes[i % toutes.size()], 40000)) return {};
    std::vector<uint32_t> r;
    for (uint32_t classe : toutes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) r.push_back(e);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Absences until the table holds `total`, each pupil walking on through the year so that his own
// never overlap.
bool AjouterAbsencesBSC(const std::vector<uint32_t>& eleves, uint32_t total, const EcoleBSC& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsAbsence());
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), midi = uint32_t(PremierePlaceApresMidiGrille());
    const uint32_t dejaLa = UniteAbsences().Compter();
    if (dejaLa >= total || eleves.empty()) return dejaLa >= total;
    const uint32_t parEleve = (total - dejaLa + uint32_t(eleves.size()) - 1) / uint32_t(eleves.size());
    const uint32_t pas = std::max<uint32_t>(2 * ppj, (e.derniere - e.premiere + 1) / (parEleve + 1));
    std::mt19937 alea(20260902);
    std::vector<uint32_t> curseur(eleves.size(), e.premiere), finPrecedente(eleves.size(), 0);
    for (uint32_t tour = 0; UniteAbsences().Compter() < total && tour < 2 * parEleve + 2; ++tour)
        for (size_t i = 0; i < eleves.size() && UniteAbsences().Compter() < total; ++i) {
            const uint32_t genre = alea() % 8;
            uint32_t debut = curseur[i] + alea() % (pas / 2 + 1), fin = debut;
            if (alea() % 10 != 0)
                while (debut < e.derniere && !EstPlaceOuvree(debut)) ++debut;
            if (genre <= 3) {
                fin = debut + alea() % 3;
            } else if (genre <= 5) {
                debut = PremierePlaceDemiJournee(debut);
                fin = DernierePlaceDemiJournee(debut);
            } else if (genre == 6) {
                debut = debut / ppj * ppj;
                fin = debut + ppj - 1;
            } else {
                debut = debut / ppj * ppj + (alea() % 2 ? midi : 0);
                fin = (debut / ppj + 1 + alea() % 3) * ppj + ppj - 1;
            }
            if (fin > e.derniere || debut <= finPrecedente[i]) continue;
            Absence r;
            AbsenceInitialiserEnregistrement(r);
            r.Eleve = eleves[i];
            r.Motif = motifs.empty() || alea() % 4 == 0 ? 0 : motifs[alea() % motifs.size()];
            r.PlaceDebut = debut;
            r.PlaceFin = fin;
            r.DJBulletin = -1;
            if (!AbsenceCreerEnregistrement(r, false)) continue;
            finPrecedente[i] = fin;
            curseur[i] = fin + 1 + alea() % (pas / 2 + 1);
        }
    return UniteAbsences().Compter() >= total;
}

// The SQLite peer, in memory: the absences with their read end, the memberships, the chosen sets,
// the worked half-days of the window (the calendar unrolled) and each pupil's course at each worked
// place of the year (the timetable unrolled by the program: occurrences held, classes before
// groups, exemptions left out), with the courses' teachers.
class PairBSC {
public:
    PairBSC() {
        sqlite3_open(":memory:", &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_eleve ON appartenance (eleve, debut)");
        Executer("CREATE TABLE demi_journee (id INTEGER PRIMARY KEY, premiere INTEGER, derniere INTEGER)");
        Executer("CREATE TABLE absence (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, date_debut REAL, motif INTEGER)");
        Executer("CREATE TABLE classe_choisie (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_choisi (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE place_cours (eleve INTEGER, place INTEGER, cours INTEGER, PRIMARY KEY (eleve, place))");
        Executer("CREATE TABLE cours_prof (cours INTEGER, prof INTEGER)");
        Executer("CREATE INDEX cours_prof_cours ON cours_prof (cours)");
    }
    ~PairBSC() { sqlite3_close(db_); }
    PairBSC(const PairBSC&) = delete;
    PairBSC& operator=(const PairBSC&) = delete;

    void Charger(const EcoleBSC& e) {
        ppj_ = uint32_t(PlacesParJourGrille());
        midi_ = uint32_t(PremierePlaceApresMidiGrille());
        Executer("BEGIN");
        bench::ChargerClassesElevesBanc(db_);
        sqlite3_stmt* s = Preparer("INSERT INTO demi_journee VALUES (?, ?, ?)");
        for (uint32_t j = e.premiere / ppj_; j <= e.derniere / ppj_; ++j)
            for (uint32_t pm = 0; pm < 2; ++pm) {
                const uint32_t premiere = j * ppj_ + (pm ? midi_ : 0), derniere = pm ? j * ppj_ + ppj_ - 1 : j * ppj_ + midi_ - 1;
                if ((pm ? ppj_ <= midi_ : midi_ == 0) || !EstPlaceOuvree(premiere)) continue;
                Lier(s, {int64_t(j) * 2 + pm, premiere, derniere});
            }
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO absence VALUES (?, ?, ?, ?, ?, ?)");
        TTableStockage* ta = UniteAbsences().Table();
        for (uint32_t n : bench::NumerosBanc(UniteAbsences())) {
            if (!StockageAllerAuRecord(ta, n)) continue;
            const Absence a = AbsenceCourante();
            sqlite3_bind_int64(s, 1, n);
            sqlite3_bind_int64(s, 2, a.Eleve);
            sqlite3_bind_int64(s, 3, a.PlaceDebut);
            sqlite3_bind_int64(s, 4, AbsenceDonnerPlaceFin());
            sqlite3_bind_double(s, 5, ConvertirPlaceEnDate(a.PlaceDebut));
            sqlite3_bind_int64(s, 6, a.Motif);
            Pas(s);
        }
        sqlite3_finalize(s);
        s = Preparer("INSERT OR IGNORE INTO place_cours VALUES (?, ?, ?)");
        const double de = ConvertirPlaceEnDate(e.premiere), a = ConvertirPlaceEnDate(e.derniere);
        const int32_t pps = 7 * int32_t(ppj_);
        std::vector<SeanceCours> seances;
        {
            TPositionSauvee garde(UniteEleves().Table());
            for (uint32_t eleve : bench::NumerosBanc(UniteEleves())) {
                seances.clear();
                SeancesEleve(eleve, de, a, int32_t(e.premiere) / pps + 1, int32_t(e.derniere) / pps + 1, seances);
                if (seances.empty() || !StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
                for (const SeanceCours& c : seances) {
                    if (c.Duree <= 0 || (c.Matiere && EleveEstDispenseSeance(c.Matiere, c.PlaceSemaine, c.Semaine))) continue;
                    for (int32_t k = 0; k < c.Duree; ++k)
                        if (const uint32_t p = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine); EstPlaceOuvree(p)) Lier(s, {eleve, p, c.Cours});
                }
            }
        }
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO cours_prof VALUES (?, ?)");
        for (uint32_t c : bench::NumerosBanc(UniteCours()))
            for (uint32_t p : ListerProfesseursDuCours(c)) Lier(s, {c, p});
        sqlite3_finalize(s);
        const CriteresRecapAbsRet& k = SelectionsAbsences[kCriteresStatistiquesAbsences];
        for (auto [ensemble, sql] : {std::pair{&k.Classes, "INSERT INTO classe_choisie VALUES (?)"},
                                     std::pair{&k.MotifsAbsence, "INSERT INTO motif_choisi VALUES (?)"}}) {
            s = Preparer(sql);
            for (uint32_t i = 1; i <= ensemble->Nombre; ++i) Lier(s, {(*ensemble)[i]});
            sqlite3_finalize(s);
        }
        Executer("COMMIT");
        Executer("ANALYZE");
    }

    // (teacher, class) -> missed course places.
    std::map<std::pair<uint32_t, uint32_t>, int64_t> Compter(const EcoleBSC& e) {
        std::map<std::pair<uint32_t, uint32_t>, int64_t> r;
        const std::string dj = [this](const std::string& p) {
            return "((" + p + ") / " + std::to_string(ppj_) + " * 2 + ((" + p + ") % " + std::to_string(ppj_) + " >= " + std::to_string(midi_) + "))";
        }("MAX(a.debut, ?1)");
        const std::string dj2 = "((MIN(a.fin, ?2)) / " + std::to_string(ppj_) + " * 2 + ((MIN(a.fin, ?2)) % " + std::to_string(ppj_) +
                                " >= " + std::to_string(midi_) + "))";
        const std::string sql =
            "WITH r AS (SELECT a.eleve, m.classe, MAX(a.debut, ?1) AS s, MIN(a.fin, ?2) AS e FROM absence a "
            "JOIN appartenance m ON m.eleve = a.eleve AND m.debut <= a.date_debut AND m.fin >= a.date_debut "
            "JOIN classe_choisie k ON k.id = m.classe "
            "WHERE a.debut <= ?2 AND a.fin >= ?1 AND a.fin >= a.debut AND a.motif IN (SELECT id FROM motif_choisi) "
            "AND EXISTS (SELECT 1 FROM demi_journee h WHERE h.id BETWEEN " + dj + " AND " + dj2 + ")) "
            "SELECT cp.prof, r.classe, COUNT(*) FROM r JOIN place_cours p ON p.eleve = r.eleve AND p.place BETWEEN r.s AND r.e "
            "JOIN cours_prof cp ON cp.cours = p.cours GROUP BY cp.prof, r.classe";
        sqlite3_stmt* q = Preparer(sql.c_str());
        sqlite3_bind_int64(q, 1, e.premiere);
        sqlite3_bind_int64(q, 2, e.derniere);
        while (sqlite3_step(q) == SQLITE_ROW)
            r[{uint32_t(sqlite3_column_int64(q, 0)), uint32_t(sqlite3_column_int64(q, 1))}] = sqlite3_column_int64(q, 2);
        sqlite3_finalize(q);
        return r;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* Preparer(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) std::fprintf(stderr, "SQLite : %s\n", sqlite3_errmsg(db_));
        return s;
    }
    static void Pas(sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    static void Lier(sqlite3_stmt* s, std::initializer_list<int64_t> v) {
        int i = 0;
        for (int64_t x : v) sqlite3_bind_int64(s, ++i, x);
        Pas(s);
    }
    sqlite3* db_ = nullptr;
    uint32_t ppj_ = 1, midi_ = 0;
};

struct BancBSC {
    EcoleBSC ecole;
    PairBSC pair;
    uint32_t absences = 0, cours = 0;
};

BancBSC* PreparerBSC() {
    static BancBSC b;
    static const bool pret = [] {
#ifdef TVL_BASE_DEMO
        bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_stat_classe", 0, "");
        if (!base.pret) return false;
        AujourdhuiPeriodes = FinAnneeBSC;
        const CalendrierBase cal = LireCalendrier();
        EcoleBSC& e = b.ecole;
        e.premiere = ConvertirDateEnPlace(cal.PremierJour);
        e.derniere = ConvertirDateEnDernierePlace(cal.DernierJour);
        const size_t classesBase = ClassesNommeesBSC().size(), elevesBase = bench::NumerosBanc(UniteEleves()).size();
        e.classes = bench::EssaiRapide() ? classesBase + 1 : 35;
        e.eleves = AgrandirEcoleBSC(e.classes, bench::EssaiRapide() ? elevesBase + 10 : 1000,
                                    std::max<uint32_t>(bench::Taille(1200u, 10u), CompterCours() + 5), cal);
        const uint32_t absences = std::max(bench::Taille(50000u, 400u), UniteAbsences().Compter() + 300);
        if (e.eleves.empty() || !AjouterAbsencesBSC(e.eleves, absences, e)) return false;
        // every class, reason and teacher, as a base opened afresh chooses them
        SelectionsAbsencesReinitialiser();
        b.absences = UniteAbsences().Compter();
        b.cours = CompterCours();
        b.pair.Charger(e);
        return e.derniere > e.premiere;
#else
        return false;
#endif
    }();
    return pret ? &b : nullptr;
}

uint32_t PourMilleBSC(int64_t m, int64_t t) { return uint32_t(std::nearbyint(double(m) / double(t) * 1000.0)); }

void BM_StatClasseProfesseursAnnee(benchmark::State& etat) {
    BancBSC* b = PreparerBSC();
    if (!b) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    const EcoleBSC& e = b->ecole;
    CriteresRecapAbsRet& c = SelectionsAbsences[kCriteresStatistiquesAbsences];
    c.ChoixPourTaux = kTauxParProfesseur;
    c.LigneOuColonne = 1;
    c.Comptabilisation = kComptageHeuresCours;
    InitialiserContexteStatClasse();
    double ms = 0, msPair = 0;
    std::map<std::pair<uint32_t, uint32_t>, int64_t> pair;
    for (auto _ : etat) {
        ms = bench::Mesurer([&] {
            RemplirContexteStatClasse(kVueTauxClasseAbs, LireCalendrier().PremierJour, LireCalendrier().DernierJour);
            ConstruireStatClasseAbsRet();
        });
        msPair = bench::Mesurer([&] { pair = b->pair.Compter(e); });
    }
    // the peer's counts as shares of each class's total, and of the whole for rows and classes
    std::map<uint32_t, int64_t> parClasse, parProf;
    int64_t tout = 0;
    for (const auto& [k, n] : pair) {
        parProf[k.first] += n;
        parClasse[k.second] += n;
        tout += n;
    }
    size_t cellules = 0, differentes = 0;
    TTableStockage* tc = StatClasseAbsRet.Cellules;
    TTableStockage* tl = StatClasseAbsRet.Lignes;
    auto ecart = [&](const char* quoi, uint32_t prof, uint32_t classe, int64_t attendu, int64_t lu) {
        if (attendu == lu) return;
        if (differentes++ < 5)
            std::printf("\n%s professeur %u classe %u : table %lld, SQLite %lld", quoi, prof, classe, static_cast<long long>(lu),
                        static_cast<long long>(attendu));
    };
    if (tc && tl) {
        ParcourirNumeros(tc, [&] {
            const CelluleStatClasse k = EnregistrementCourant<CelluleStatClasse>(tc);
            const uint32_t prof = StockageRecordALaPosition(UniteProfesseurs().Table(), k.Cle, kIndexProfesseursStatClasse);
            const uint32_t classe = StockageRecordALaPosition(UniteClasses().Table(), k.Classe, kIndexClassesStatClasse);
            ++cellules;
            const auto i = pair.find({prof, classe});
            const int64_t n = i == pair.end() ? 0 : i->second, total = parClasse[classe];
            ecart("cellule", prof, classe, total > 0 ? PourMilleBSC(n, total) : 0, k.Montant);
            ecart("montant", prof, classe, n > 0, k.AvaitMontant);
            return false;
        });
        ParcourirNumeros(tl, [&] {
            const LigneStatClasse l = EnregistrementCourant<LigneStatClasse>(tl);
            const uint32_t prof = StockageRecordALaPosition(UniteProfesseurs().Table(), l.Cle, kIndexProfesseursStatClasse);
            const int64_t n = parProf[prof];
            ecart("ligne", prof, 0, tout > 0 && n > 0 ? PourMilleBSC(n, tout) : 0, l.Part);
            return false;
        });
    }
    // every teacher the peer counts has its row
    for (const auto& [prof, n] : parProf)
        if (n > 0 && !(tl && StockagePositionDuRecord(UniteProfesseurs().Table(), prof, kIndexProfesseursStatClasse))) ++differentes;
    const uint32_t lignes = NombreLignesStatClasse(), classes = NombreClassesStatClasse();
    LibererContexteStatClasse();
    if (pair.empty() || differentes != 0) etat.SkipWithError("the class shares and SQLite disagree");
    etat.counters["classes"] = double(classes);
    etat.counters["eleves"] = double(e.eleves.size());
    etat.counters["absences"] = b->absences;
    etat.counters["cours"] = b->cours;
    etat.counters["lignes"] = lignes;
    etat.counters["cellules"] = double(cellules);
    etat.counters["places_manquees"] = double(tout);
    etat.counters["differentes"] = double(differentes);
    etat.counters["ms_table"] = ms;
    etat.counters["ms_sqlite"] = msPair;
    std::printf("\n%u classes, %zu élèves, %u absences, %u cours : %u lignes, %zu cellules en %.0f ms ; SQLite : %lld places manquées "
                "en %.1f ms ; %zu différences\n",
                classes, e.eleves.size(), b->absences, b->cours, lignes, cellules, ms, static_cast<long long>(tout), msPair, differentes);
    FermerBase();
}

} // namespace

BENCHMARK(BM_StatClasseProfesseursAnnee)->Unit(benchmark::kMillisecond)->Iterations(1);
