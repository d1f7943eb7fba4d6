// The recap list of absences and lateness over the whole school year, in each of the four counting
// modes: a copy of the demonstration base grown to 35 classes and 1,000 pupils, every class given a
// weekly timetable, then 50,000 absences of varied length and flags (a few places, a half-day, a day,
// several days; some starting in the half-day where the pupil's previous one ended, with the other
// flags) and 8,000 lateness, spread over the pupils and the year, one in ten on a closed day or a
// holiday. The rows built as the view builds them (the recaps' criteria at their defaults: every
// class and reason, no minimum, settled ones too), once per mode. Measured once, beside SQLite
// answering the same question with GROUP BY queries over the same absences and lateness: per pupil,
// the number of absences and lateness and the amounts in the mode, compared pupil by pupil (an
// error when they differ, the smoke run included). Targets: 1 s a mode, 3 s in course hours.
// Counters: pupils, absences, lateness, rows, milliseconds of the build and of SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AbsencesAnneeBanc.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "SqliteBanc.h"
#include "basefile/OuvertureBase.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

// The base's classes brought to `classes`, each with a timetable, and its pupils to `eleves`, the
// new ones spread over the classes; the pupils of the year given back.
std::vector<uint32_t> AgrandirEcoleBRL(size_t classes, size_t eleves) {
    for (size_t k = bench::ClassesNommeesBanc().size(); k < classes; ++k)
        if (!CreerClasse("R" + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = bench::ClassesNommeesBanc();
    if (toutes.empty()) return {};
    std::vector<uint8_t> avecCours(toutes.empty() ? 0 : *std::max_element(toutes.begin(), toutes.end()) + 1);
    ParcourirNumeros(UniteCours().Table(), [&] {
        if (CoursCourant().Classe < avecCours.size()) avecCours[CoursCourant().Classe] = 1;
        return false;
    });
    for (size_t i = 0; i < toutes.size(); ++i)
        if (!avecCours[toutes[i]] && !bench::DonnerEmploiDuTempsBanc(toutes[i], uint32_t(i))) return {};
    for (size_t i = bench::NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve("RECAP" + std::to_string(i), "Essai", toutes[i % toutes.size()], 40000)) return {};
    return bench::ElevesDeLAnneeBanc();
}

// The absences of the year, with reasons and flags; one in eight starts just after the pupil's
// previous one in the same half-day and takes the other flags, so that one half-day holds both
// sides of each pair.
bool AjouterAbsencesBRL(const std::vector<uint32_t>& eleves, uint32_t total, const bench::EcoleBanc& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsAbsence());
    bench::TirageAbsencesBanc t;
    t.graine = 20260901;
    t.suites = true;
    t.completer = [&motifs](Absence& r, std::mt19937& alea, bool suite, uint8_t precedents) {
        r.Motif = bench::TirerMotifBanc(motifs, alea, 4);
        const uint32_t drapeaux = alea();
        r.Recevable = suite ? uint8_t(!(precedents & 1)) : uint8_t(drapeaux & 1);
        r.HorsEtablissement = suite ? uint8_t(!(precedents & 2)) : uint8_t((drapeaux >> 1) % 5 == 0);
        r.CauseSante = suite ? uint8_t(!(precedents & 4)) : uint8_t((drapeaux >> 4) % 4 == 0);
        r.Regle = uint8_t((drapeaux >> 7) % 3 == 0);
    };
    return bench::AjouterAbsencesBanc(eleves, total, e.premiere, e.derniere, t);
}

// Lateness until the table holds `total`, on random places of the year, nine in ten moved on to a
// worked one.
bool AjouterRetardsBRL(const std::vector<uint32_t>& eleves, uint32_t total, const bench::EcoleBanc& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsRetard());
    std::mt19937 alea(20261001);
    for (uint32_t k = 0; UniteRetards().Compter() < total && k < 4 * total; ++k) {
        uint32_t place = e.premiere + alea() % (e.derniere - e.premiere + 1);
        if (alea() % 10 != 0)
            while (place < e.derniere && !EstPlaceOuvree(place)) ++place;
        const uint32_t motif = bench::TirerMotifBanc(motifs, alea, 3);
        RetardCreer(eleves[k % eleves.size()], place, motif, 0, "", int32_t(alea() % 40));
    }
    return UniteRetards().Compter() >= total;
}

// Per pupil, what a row holds.
struct MontantsBRL {
    int64_t absences = 0, total = 0, retards = 0;
    std::array<int64_t, 6> parts{}; // receivable, not, outside, inside, health, not
    bool operator==(const MontantsBRL&) const = default;
};

// The SQLite peer: beside the common part, the absences with their flags and stored report-card
// half-days, the lateness and the recaps' chosen classes and reasons.
class PairBRL : public bench::PairAbsencesBanc {
public:
    PairBRL() {
        Executer("CREATE TABLE demi_journee (id INTEGER PRIMARY KEY, apres_midi INTEGER, premiere INTEGER, derniere INTEGER)");
        Executer("CREATE TABLE absence (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, date_debut REAL, "
                 "date_fin REAL, recevable INTEGER, hors INTEGER, sante INTEGER, regle INTEGER, motif INTEGER, dj INTEGER)");
        Executer("CREATE TABLE retard (id INTEGER PRIMARY KEY, eleve INTEGER, place INTEGER, date REAL, motif INTEGER, regle INTEGER)");
        Executer("CREATE TABLE classe_choisie (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_absence_choisi (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_retard_choisi (id INTEGER PRIMARY KEY)");
    }

    void Charger(const bench::EcoleBanc& e) {
        CommencerChargement();
        ChargerDemiJournees(e.premiere / ppj_, e.derniere / ppj_, {"id", "apres_midi", "premiere", "derniere"});
        // every place of the worked half-days, so that the calculated mode counts each absent place once
        Executer("CREATE TABLE place_ouvree (id INTEGER PRIMARY KEY, pm INTEGER)");
        Executer("WITH RECURSIVE s(id, pm, derniere) AS (SELECT premiere, apres_midi, derniere FROM demi_journee "
                 "UNION ALL SELECT id + 1, pm, derniere FROM s WHERE id < derniere) INSERT INTO place_ouvree SELECT id, pm FROM s");
        ChargerAbsences({"id", "eleve", "debut", "fin", "date_debut", "date_fin", "recevable", "hors", "sante", "regle", "motif", "dj"});
        sqlite3_stmt* s = Preparer("INSERT INTO retard VALUES (?, ?, ?, ?, ?, ?)");
        for (uint32_t n : bench::NumerosBanc(UniteRetards()))
            if (const auto r = LireEnregistrement<Retard>(n)) {
                sqlite3_bind_int64(s, 1, n);
                sqlite3_bind_int64(s, 2, r->Eleve);
                sqlite3_bind_int64(s, 3, r->Place);
                sqlite3_bind_double(s, 4, ConvertirPlaceEnDate(r->Place));
                sqlite3_bind_int64(s, 5, r->Motif);
                sqlite3_bind_int64(s, 6, r->Regle);
                Pas(s);
            }
        sqlite3_finalize(s);
        ChargerPlacesCours(e.premiere, e.derniere);
        const CriteresRecapAbsRet& k = CriteresRecapitulatifs();
        ChargerEnsemble(k.Classes, "INSERT INTO classe_choisie VALUES (?)");
        ChargerEnsemble(k.MotifsAbsence, "INSERT INTO motif_absence_choisi VALUES (?)");
        ChargerEnsemble(k.MotifsRetard, "INSERT INTO motif_retard_choisi VALUES (?)");
        TerminerChargement();
    }

    // Per pupil record number, the amounts of the mode and the lateness of the window.
    std::map<uint32_t, MontantsBRL> Compter(uint8_t mode, const bench::EcoleBanc& e) {
        std::map<uint32_t, MontantsBRL> r;
        const int64_t nonRegles = CriteresRecapitulatifs().NonReglesSeulement ? 1 : 0;
        sqlite3_stmt* q = Preparer(Requete(mode).c_str());
        sqlite3_bind_int64(q, 1, e.premiere);
        sqlite3_bind_int64(q, 2, e.derniere);
        sqlite3_bind_int64(q, 3, nonRegles);
        while (sqlite3_step(q) == SQLITE_ROW) {
            MontantsBRL& m = r[uint32_t(sqlite3_column_int64(q, 0))];
            m.absences = sqlite3_column_int64(q, 1);
            m.total = sqlite3_column_int64(q, 2);
            for (int i = 0; i < 6; ++i) m.parts[size_t(i)] = sqlite3_column_int64(q, 3 + i);
        }
        sqlite3_finalize(q);
        q = Preparer(RequeteRetards().c_str());
        sqlite3_bind_int64(q, 1, e.premiere);
        sqlite3_bind_int64(q, 2, e.derniere);
        sqlite3_bind_int64(q, 3, nonRegles);
        while (sqlite3_step(q) == SQLITE_ROW) r[uint32_t(sqlite3_column_int64(q, 0))].retards = sqlite3_column_int64(q, 1);
        sqlite3_finalize(q);
        return r;
    }

private:
    // 100 x morning places / morning places of a day + 100 x afternoon places / afternoon places of a
    // day, rounded half to even, in integers: n / d with n = 100 (m x pa + a x pm), d = pm x pa; a
    // grid without a morning (an afternoon) counts only the other half.
    std::string Arrondi(const std::string& m, const std::string& a) const {
        const int64_t pm = midi_, pa = int64_t(ppj_) - midi_;
        std::string n, d;
        if (pm == 0) n = "100 * (" + a + ")", d = std::to_string(pa);
        else if (pa <= 0) n = "100 * (" + m + ")", d = std::to_string(pm);
        else n = "100 * ((" + m + ") * " + std::to_string(pa) + " + (" + a + ") * " + std::to_string(pm) + ")", d = std::to_string(pm * pa);
        const std::string q = "((" + n + ") / " + d + ")", r = "((" + n + ") % " + d + ")";
        return "(" + q + " + (2 * " + r + " > " + d + " OR (2 * " + r + " = " + d + " AND " + q + " % 2 = 1)))";
    }

    // The absences counted (no minimum): settled ones unless not settled only, some worked place
    // inside the window, some chosen class of the pupil over the absence's dates, a chosen reason
    // (0 none); their span cut to the window.
    // Their report-card half-days as a window holding the whole absence reads them: the stored ones,
    // but one less when they are its raw half-days and its first half-day is where the pupil's
    // previous absence ended (that one counts it).
    std::string Retenues(bool bulletin = false) const {
        std::string dj = "0";
        std::string b = "WITH b AS (SELECT * FROM absence), ";
        if (bulletin) {
            b = "WITH b AS (SELECT *, LAG(fin) OVER (PARTITION BY eleve ORDER BY debut) AS fin_precedente FROM absence), ";
            dj = "CASE WHEN a.fin_precedente IS NOT NULL AND " + DemiJournee("a.fin_precedente") + " = " + DemiJournee("a.debut") +
                 " AND a.dj = 100 * (SELECT COUNT(*) FROM demi_journee h WHERE h.id BETWEEN " + DemiJournee("a.debut") + " AND " +
                 DemiJournee("a.fin") + ") THEN MAX(a.dj - 100, 0) ELSE a.dj END";
        }
        return b + "r AS (SELECT a.id, a.eleve, a.recevable, a.hors, a.sante, MAX(a.debut, ?1) AS s, MIN(a.fin, ?2) AS e, " + dj +
               " AS dj FROM b a WHERE a.debut <= ?2 AND a.fin >= ?1 AND a.fin >= a.debut AND (?3 = 0 OR a.regle = 0) "
               "AND EXISTS (SELECT 1 FROM demi_journee h WHERE h.id BETWEEN " +
               DemiJournee("MAX(a.debut, ?1)") + " AND " + DemiJournee("MIN(a.fin, ?2)") +
               ") AND EXISTS (SELECT 1 FROM appartenance m JOIN classe_choisie k ON k.id = m.classe WHERE m.eleve = a.eleve "
               "AND m.debut <= a.date_fin AND m.fin >= a.date_debut) AND a.motif IN (SELECT id FROM motif_absence_choisi)) ";
    }
    // The six columns of a per-absence amount x.
    static std::string Parts(const std::string& x) {
        return "SUM(CASE WHEN recevable = 1 THEN " + x + " ELSE 0 END), SUM(CASE WHEN recevable = 0 THEN " + x + " ELSE 0 END), " +
               "SUM(CASE WHEN hors = 1 THEN " + x + " ELSE 0 END), SUM(CASE WHEN hors = 0 THEN " + x + " ELSE 0 END), " +
               "SUM(CASE WHEN sante = 1 THEN " + x + " ELSE 0 END), SUM(CASE WHEN sante = 0 THEN " + x + " ELSE 0 END)";
    }
    // Each counted absence joined to the worked half-days it touches, with its places in each.
    std::string Touchees() const {
        return ", t AS (SELECT r.*, h.id AS hd, h.apres_midi AS pm, MIN(r.e, h.derniere) - MAX(r.s, h.premiere) + 1 AS n "
               "FROM r JOIN demi_journee h ON h.id BETWEEN " +
               DemiJournee("r.s") + " AND " + DemiJournee("r.e") + ") ";
    }
    std::string Requete(uint8_t mode) const {
        switch (mode) {
        case kComptageHeuresCours:
            // the distinct course places of the pupil inside the absence's span whose occurrence
            // starts on a worked place
            return Retenues() +
                   ", c AS (SELECT r.eleve, r.recevable, r.hors, r.sante, (SELECT COUNT(DISTINCT p.place) FROM place_cours p "
                   "JOIN demi_journee h ON h.id = " +
                   DemiJournee("p.premiere") +
                   " WHERE p.eleve = r.eleve AND p.place BETWEEN r.s AND r.e) AS n FROM r) "
                   "SELECT eleve, COUNT(*), SUM(n), " +
                   Parts("n") + " FROM c GROUP BY eleve";
        case kComptageDJBrutes: {
            // each worked half-day touched once per pupil, in each column and in the total
            auto distinctes = [](const std::string& condition) { return "COUNT(DISTINCT CASE WHEN " + condition + " THEN hd END)"; };
            return Retenues() + Touchees() + "SELECT eleve, COUNT(DISTINCT id), COUNT(DISTINCT hd), " + distinctes("recevable = 1") +
                   ", " + distinctes("recevable = 0") + ", " + distinctes("hors = 1") + ", " + distinctes("hors = 0") + ", " +
                   distinctes("sante = 1") + ", " + distinctes("sante = 0") + " FROM t GROUP BY eleve";
        }
        case kComptageDJCalculees: {
            // the pupil's distinct absent places of each column over the mornings and over the
            // afternoons, a place held by two absences counted once, one rounding per column
            auto distinctes = [](int pm, const std::string& condition) {
                return "COUNT(DISTINCT CASE WHEN pm = " + std::to_string(pm) + " AND " + condition + " THEN place END)";
            };
            std::string s = Retenues() +
                            ", t AS (SELECT r.eleve, r.id, r.recevable, r.hors, r.sante, p.id AS place, p.pm FROM r "
                            "JOIN place_ouvree p ON p.id BETWEEN r.s AND r.e), p AS (SELECT eleve, COUNT(DISTINCT id) AS absences";
            const char* conditions[] = {"recevable IN (0, 1)", "recevable = 1", "recevable = 0", "hors = 1",
                                        "hors = 0",            "sante = 1",     "sante = 0"};
            for (size_t i = 0; i < 7; ++i)
                s += ", " + distinctes(0, conditions[i]) + " AS m" + std::to_string(i) + ", " + distinctes(1, conditions[i]) + " AS a" +
                     std::to_string(i);
            s += " FROM t GROUP BY eleve) SELECT eleve, absences";
            for (size_t i = 0; i < 7; ++i) s += ", " + Arrondi("m" + std::to_string(i), "a" + std::to_string(i));
            return s + " FROM p";
        }
        default:
            // the report-card half-days stored on each absence
            return Retenues(true) + "SELECT eleve, COUNT(*), SUM(CASE WHEN recevable IN (0, 1) THEN dj ELSE 0 END), " + Parts("dj") +
                   " FROM r GROUP BY eleve";
        }
    }
    // Lateness on a worked place of the window, the pupil in some chosen class on its date, a chosen
    // reason (no minimum duration).
    std::string RequeteRetards() const {
        return "SELECT t.eleve, COUNT(*) FROM retard t JOIN demi_journee h ON h.id = " + DemiJournee("t.place") +
               " WHERE t.place BETWEEN ?1 AND ?2 AND (?3 = 0 OR t.regle = 0) AND EXISTS (SELECT 1 FROM appartenance m "
               "JOIN classe_choisie k ON k.id = m.classe WHERE m.eleve = t.eleve AND m.debut <= t.date AND m.fin >= t.date) "
               "AND t.motif IN (SELECT id FROM motif_retard_choisi) GROUP BY t.eleve";
    }
};

struct BancBRL {
    bench::EcoleBanc ecole;
    PairBRL pair;
    uint32_t absences = 0, retards = 0;
};

// Once per process: the base grown and filled, the peer loaded.
BancBRL* PreparerBRL() {
    static BancBRL b;
    static const bool pret = [] {
#ifdef TVL_BASE_DEMO
        bench::EcoleBanc& e = b.ecole;
        if (!bench::OuvrirAnneeBanc("bench_recap_liste", e)) return false;
        e.classes = bench::ClassesAnneeBanc();
        e.eleves = AgrandirEcoleBRL(e.classes, bench::ElevesAnneeBanc());
        // the demonstration base's own lateness count in; a smoke run adds a few to them
        const uint32_t absences = bench::NombreAbsencesAnneeBanc();
        const uint32_t retards = std::max(bench::Taille(8000u, 100u), UniteRetards().Compter() + 100);
        if (e.eleves.empty() || !AjouterAbsencesBRL(e.eleves, absences, e) || !AjouterRetardsBRL(e.eleves, retards, e))
            return false;
        b.absences = UniteAbsences().Compter();
        b.retards = UniteRetards().Compter();
        b.pair.Charger(e);
        return e.derniere > e.premiere;
#else
        return false;
#endif
    }();
    return pret ? &b : nullptr;
}

// The rows of the list, per pupil record number.
std::map<uint32_t, MontantsBRL> LireLignesBRL(size_t& lignes) {
    std::map<uint32_t, MontantsBRL> r;
    lignes = 0;
    for (const LigneRecapListeAbsRet& l : RecapListeAbsRet.Lignes.Lignes()) {
        ++lignes;
        if (l.Eleve == 0) continue;
        MontantsBRL& m = r[StockageRecordALaPosition(UniteEleves().Table(), l.Eleve, UniteEleves().Description().IndexNom)];
        m.absences = l.Absences;
        m.total = l.Total;
        m.retards = l.Retards;
        m.parts = {l.Recevable, l.NonRecevable, l.HorsEtab, l.DansEtab, l.Sante, l.NonSante};
    }
    return r;
}

// What the list shows from the peer's counts: a pupil whose absences total 0 is left out, and
// comes back with his lateness alone when he has some.
std::map<uint32_t, MontantsBRL> AttenduBRL(const std::map<uint32_t, MontantsBRL>& pair) {
    std::map<uint32_t, MontantsBRL> r;
    for (const auto& [eleve, m] : pair) {
        MontantsBRL v = m;
        if (v.total <= 0) v = MontantsBRL{0, 0, m.retards, {}};
        if (v.total > 0 || v.retards > 0) r[eleve] = v;
    }
    return r;
}

const char* const kNomsModesBRL[] = {"heures de cours", "demi-journées brutes", "demi-journées calculées", "demi-journées bulletin"};

void BM_RecapListeAnnee(benchmark::State& etat) {
    const uint8_t mode = uint8_t(etat.range(0));
    BancBRL* b = PreparerBRL();
    if (!b) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    const bench::EcoleBanc& e = b->ecole;
    // the context as the view takes it at a refresh: the window and the recaps' criteria
    const CriteresRecapAbsRet& c = CriteresRecapitulatifs();
    RecapListeAbsRet.PremierePlace = e.premiere;
    RecapListeAbsRet.DernierePlace = e.derniere;
    for (auto [de, vers] : {std::pair{&c.Classes, &RecapListeAbsRet.Classes}, std::pair{&c.MotifsAbsence, &RecapListeAbsRet.MotifsAbsence},
                            std::pair{&c.MotifsRetard, &RecapListeAbsRet.MotifsRetard}}) {
        LongSetLiberer(*vers);
        LongSetCopier(*de, *vers);
    }
    RecapListeAbsRet.Comptabilisation = mode;
    RecapListeAbsRet.MinimumParEleveActif = c.MinimumParEleveActif;
    RecapListeAbsRet.MinimumParEleve = c.MinimumParEleve;
    RecapListeAbsRet.NonReglesSeulement = c.NonReglesSeulement;
    RecapListeAbsRet.MinimumParAbsenceActif = c.MinimumParAbsenceActif;
    RecapListeAbsRet.MinimumParAbsence = c.MinimumParAbsence;
    RecapListeAbsRetActif = &RecapListeAbsRet;
    double ms = 0, msPair = 0;
    std::map<uint32_t, MontantsBRL> pair;
    for (auto _ : etat) {
        ms = bench::Mesurer([] { ConstruireRecapListeAbsRet(CriteresRecapitulatifs()); });
        msPair = bench::Mesurer([&] { pair = b->pair.Compter(mode, e); });
    }
    size_t lignes = 0;
    const std::map<uint32_t, MontantsBRL> liste = LireLignesBRL(lignes);
    RecapListeAbsRetActif = nullptr;
    LibererTableRecapListeAbsRet();
    const std::map<uint32_t, MontantsBRL> attendu = AttenduBRL(pair);
    // pupil by pupil, and the columns' sums
    MontantsBRL sommeListe, sommePair;
    auto ajouter = [](MontantsBRL& s, const MontantsBRL& m) {
        s.absences += m.absences;
        s.total += m.total;
        s.retards += m.retards;
        for (size_t i = 0; i < 6; ++i) s.parts[i] += m.parts[i];
    };
    for (const auto& [n, m] : liste) ajouter(sommeListe, m);
    for (const auto& [n, m] : attendu) ajouter(sommePair, m);
    size_t differents = 0;
    for (const auto& [n, m] : attendu) {
        const auto i = liste.find(n);
        if (i != liste.end() && i->second == m) continue;
        if (differents++ == 0) {
            const MontantsBRL l = i == liste.end() ? MontantsBRL{} : i->second;
            std::printf("\nélève %u, liste / SQLite : absences %lld/%lld total %lld/%lld retards %lld/%lld parts", n,
                        static_cast<long long>(l.absences), static_cast<long long>(m.absences), static_cast<long long>(l.total),
                        static_cast<long long>(m.total), static_cast<long long>(l.retards), static_cast<long long>(m.retards));
            for (size_t k = 0; k < 6; ++k)
                std::printf(" %lld/%lld", static_cast<long long>(l.parts[k]), static_cast<long long>(m.parts[k]));
            std::printf("\n");
        }
    }
    for (const auto& [n, m] : liste) differents += attendu.count(n) ? 0 : 1;
    if (attendu.empty() || differents != 0) etat.SkipWithError("the recap list and SQLite disagree");
    etat.counters["eleves"] = double(e.eleves.size());
    etat.counters["absences"] = b->absences;
    etat.counters["retards"] = b->retards;
    etat.counters["lignes"] = double(lignes);
    etat.counters["eleves_differents"] = double(differents);
    etat.counters["total"] = double(sommeListe.total);
    etat.counters["total_sqlite"] = double(sommePair.total);
    etat.counters["ms_liste"] = ms;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf("\n%s : %zu classes, %zu élèves, %u absences, %u retards : %zu lignes en %.0f ms (total %lld, %lld absences, "
                "%lld retards) ; SQLite : %zu élèves en %.1f ms (total %lld, %lld absences, %lld retards) ; %zu élèves différents\n",
                kNomsModesBRL[mode & 3], e.classes, e.eleves.size(), b->absences, b->retards, lignes, ms,
                static_cast<long long>(sommeListe.total), static_cast<long long>(sommeListe.absences),
                static_cast<long long>(sommeListe.retards), attendu.size(), msPair, static_cast<long long>(sommePair.total),
                static_cast<long long>(sommePair.absences), static_cast<long long>(sommePair.retards), differents);
    if (mode == kComptageDJBulletin) FermerBase();
}

} // namespace

BENCHMARK(BM_RecapListeAnnee)
    ->ArgName("mode")
    ->Arg(kComptageHeuresCours)
    ->Arg(kComptageDJBrutes)
    ->Arg(kComptageDJCalculees)
    ->Arg(kComptageDJBulletin)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
