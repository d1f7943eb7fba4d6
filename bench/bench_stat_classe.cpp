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
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "basefile/OuvertureBase.h"
#include "dialogs/EtatVieScolaire.h"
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
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace {

// The new classes' courses, each given the next teacher of the base; the base's classes brought to
// `classes`, its courses to about `cours` and its pupils to `eleves`, the new ones spread over the
// classes; the pupils of the year given back.
std::vector<uint32_t> AgrandirEcoleBSC(size_t classes, size_t eleves, uint32_t cours) {
    const size_t avant = bench::ClassesNommeesBanc().size();
    for (size_t k = avant; k < classes; ++k)
        if (!CreerClasse("S" + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = bench::ClassesNommeesBanc();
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
        const auto professeur = [&] {
            return profs.empty() || CreerRelationCoursProfesseur(CoursNumeroCourant(), profs[prof++ % profs.size()]);
        };
        if (!bench::DonnerEmploiDuTempsBanc(toutes[i], uint32_t(i), std::min(quota, reste), professeur)) return {};
    }
    for (size_t i = bench::NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve("STAT" + std::to_string(i), "Essai", toutes[i % toutes.size()], 40000)) return {};
    return bench::ElevesDeLAnneeBanc();
}

// The absences of the year, with reasons.
bool AjouterAbsencesBSC(const std::vector<uint32_t>& eleves, uint32_t total, const bench::EcoleBanc& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsAbsence());
    bench::TirageAbsencesBanc t;
    t.graine = 20260902;
    t.completer = [&motifs](Absence& r, std::mt19937& alea, bool, uint8_t) { r.Motif = bench::TirerMotifBanc(motifs, alea, 4); };
    return bench::AjouterAbsencesBanc(eleves, total, e.premiere, e.derniere, t);
}

// The SQLite peer: beside the common part, each pupil's course at each worked place of the year
// (classes before groups) with the courses' teachers, and the chosen classes and reasons.
class PairBSC : public bench::PairAbsencesBanc {
public:
    PairBSC() {
        Executer("CREATE TABLE demi_journee (id INTEGER PRIMARY KEY, premiere INTEGER, derniere INTEGER)");
        Executer("CREATE TABLE absence (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, date_debut REAL, motif INTEGER)");
        Executer("CREATE TABLE classe_choisie (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_choisi (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE place_cours (eleve INTEGER, place INTEGER, cours INTEGER, PRIMARY KEY (eleve, place))");
        Executer("CREATE TABLE cours_prof (cours INTEGER, prof INTEGER)");
        Executer("CREATE INDEX cours_prof_cours ON cours_prof (cours)");
    }

    void Charger(const bench::EcoleBanc& e) {
        CommencerChargement();
        ChargerDemiJournees(e.premiere / ppj_, e.derniere / ppj_, {"id", "premiere", "derniere"});
        ChargerAbsences({"id", "eleve", "debut", "fin", "date_debut", "motif"});
        // the first course met at a place is the pupil's there
        sqlite3_stmt* s = Preparer("INSERT OR IGNORE INTO place_cours VALUES (?, ?, ?)");
        ParcourirSeancesEleves(e.premiere, e.derniere, [&](uint32_t eleve, const SeanceCours& c) {
            for (int32_t k = 0; k < c.Duree; ++k)
                if (const uint32_t p = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine); EstPlaceOuvree(p)) Lier(s, {eleve, p, c.Cours});
        });
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO cours_prof VALUES (?, ?)");
        for (uint32_t c : bench::NumerosBanc(UniteCours()))
            for (uint32_t p : ListerProfesseursDuCours(c)) Lier(s, {c, p});
        sqlite3_finalize(s);
        const CriteresRecapAbsRet& k = SelectionsAbsences[kCriteresStatistiquesAbsences];
        ChargerEnsemble(k.Classes, "INSERT INTO classe_choisie VALUES (?)");
        ChargerEnsemble(k.MotifsAbsence, "INSERT INTO motif_choisi VALUES (?)");
        TerminerChargement();
    }

    // (teacher, class) -> missed course places.
    std::map<std::pair<uint32_t, uint32_t>, int64_t> Compter(const bench::EcoleBanc& e) {
        std::map<std::pair<uint32_t, uint32_t>, int64_t> r;
        const std::string dj = DemiJournee("MAX(a.debut, ?1)"), dj2 = DemiJournee("MIN(a.fin, ?2)");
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
};

struct BancBSC {
    bench::EcoleBanc ecole;
    PairBSC pair;
    uint32_t absences = 0, cours = 0;
};

BancBSC* PreparerBSC() {
    static BancBSC b;
    static const bool pret = [] {
#ifdef TVL_BASE_DEMO
        bench::EcoleBanc& e = b.ecole;
        if (!bench::OuvrirAnneeBanc("bench_stat_classe", e)) return false;
        e.classes = bench::ClassesAnneeBanc();
        e.eleves = AgrandirEcoleBSC(e.classes, bench::ElevesAnneeBanc(),
                                    std::max<uint32_t>(bench::Taille(1200u, 10u), CompterCours() + 5));
        const uint32_t absences = bench::NombreAbsencesAnneeBanc();
        if (e.eleves.empty() || !AjouterAbsencesBSC(e.eleves, absences, e)) return false;
        // every class, reason and teacher, as a base opened afresh chooses them
        InitialiserDatesVieScolaire(VieScolaire);
        ReinitialiserSelectionsRecapitulatifs();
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
    const bench::EcoleBanc& e = b->ecole;
    CriteresRecapAbsRet& c = SelectionsAbsences[kCriteresStatistiquesAbsences];
    c.ChoixPourTaux = kTauxParProfesseur;
    c.LigneOuColonne = 1;
    c.Comptabilisation = kComptageHeuresCours;
    double ms = 0, msPair = 0;
    std::map<std::pair<uint32_t, uint32_t>, int64_t> pair;
    TableStatClasse table;
    for (auto _ : etat) {
        ms = bench::Mesurer([&] {
            table = ConstruireStatClasse(DemandeStatClasseDe(kVueTauxClasseAbs, LireCalendrier().PremierJour, LireCalendrier().DernierJour,
                                                             SelectionsAbsences[kCriteresStatistiquesAbsences]),
                                         ColonneTriStatClasse);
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
    auto ecart = [&](const char* quoi, uint32_t prof, uint32_t classe, int64_t attendu, int64_t lu) {
        if (attendu == lu) return;
        if (differentes++ < 5)
            std::printf("\n%s professeur %u classe %u : table %lld, SQLite %lld", quoi, prof, classe, static_cast<long long>(lu),
                        static_cast<long long>(attendu));
    };
    std::set<uint32_t> lignesProfs;
    for (const LigneStatClasse& l : table.Lignes) {
        const uint32_t prof = l.Ressource;
        lignesProfs.insert(prof);
        for (size_t k = 0; k < l.Cellules.size() && k < table.Classes.size(); ++k) {
            const CelluleStatClasse& x = l.Cellules[k];
            const uint32_t classe = table.Classes[k].Classe;
            ++cellules;
            const auto i = pair.find({prof, classe});
            const int64_t n = i == pair.end() ? 0 : i->second, total = parClasse[classe];
            ecart("cellule", prof, classe, total > 0 ? PourMilleBSC(n, total) : 0, x.Montant);
            ecart("montant", prof, classe, n > 0, x.AvaitMontant);
        }
        const int64_t n = parProf[prof];
        ecart("ligne", prof, 0, tout > 0 && n > 0 ? PourMilleBSC(n, tout) : 0, l.Part);
    }
    // every teacher the peer counts has its row
    for (const auto& [prof, n] : parProf)
        if (n > 0 && !lignesProfs.count(prof)) ++differentes;
    const uint32_t lignes = uint32_t(table.Lignes.size()), classes = uint32_t(table.Classes.size());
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
