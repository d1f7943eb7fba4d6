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
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "SqliteBanc.h"
#include "basefile/OuvertureBase.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

double FinAnneeBRL() { return LireCalendrier().DernierJour + 0.5; }

struct EcoleBRL {
    size_t classes = 0;
    std::vector<uint32_t> eleves;
    uint32_t premiere = 0, derniere = 0; // the window: the year's first and last places
};

// A weekly timetable for a class that has none: every open day, one or two places a course, a free
// place now and then, so that absences miss some course places and not others.
bool DonnerEmploiDuTempsBRL(uint32_t classe, uint32_t rang) {
    const int32_t ppj = PlacesParJourGrille(), jours = NombreJoursOuvres();
    for (int32_t j = 0; j < jours; ++j)
        for (int32_t k = 0; k < ppj;) {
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
            k += int32_t(r.Duree);
        }
    return true;
}

// The classes of the base but the unnamed record that stands for none.
std::vector<uint32_t> ClassesNommeesBRL() {
    std::vector<uint32_t> r;
    std::string nom;
    for (uint32_t n : bench::NumerosBanc(UniteClasses())) {
        LireNomClasse(n, nom);
        if (!nom.empty()) r.push_back(n);
    }
    return r;
}

// The base's classes brought to `classes`, each with a timetable, and its pupils to `eleves`, the
// new ones spread over the classes; the pupils of the year given back.
std::vector<uint32_t> AgrandirEcoleBRL(size_t classes, size_t eleves, const CalendrierBase& cal) {
    for (size_t k = ClassesNommeesBRL().size(); k < classes; ++k)
        if (!CreerClasse("R" + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = ClassesNommeesBRL();
    if (toutes.empty()) return {};
    std::vector<uint8_t> avecCours(toutes.empty() ? 0 : *std::max_element(toutes.begin(), toutes.end()) + 1);
    ParcourirNumeros(UniteCours().Table(), [&] {
        if (CoursCourant().Classe < avecCours.size()) avecCours[CoursCourant().Classe] = 1;
        return false;
    });
    for (size_t i = 0; i < toutes.size(); ++i)
        if (!avecCours[toutes[i]] && !DonnerEmploiDuTempsBRL(toutes[i], uint32_t(i))) return {};
    for (size_t i = bench::NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve("RECAP" + std::to_string(i), "Essai", toutes[i % toutes.size()], 40000)) return {};
    std::vector<uint32_t> r;
    for (uint32_t classe : toutes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) r.push_back(e);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Absences until the table holds `total`: each pupil in turn walks on through the year by steps of
// random length, so that his absences never overlap; a few places, a half-day, a whole day or
// several days, one in eight starting just after his previous one in the same half-day; nine in ten
// start on a worked place.
bool AjouterAbsencesBRL(const std::vector<uint32_t>& eleves, uint32_t total, const EcoleBRL& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsAbsence());
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), midi = uint32_t(PremierePlaceApresMidiGrille());
    const uint32_t dejaLa = UniteAbsences().Compter();
    if (dejaLa >= total || eleves.empty()) return dejaLa >= total;
    const uint32_t parEleve = (total - dejaLa + uint32_t(eleves.size()) - 1) / uint32_t(eleves.size());
    const uint32_t pas = std::max<uint32_t>(2 * ppj, (e.derniere - e.premiere + 1) / (parEleve + 1));
    std::mt19937 alea(20260901);
    std::vector<uint32_t> curseur(eleves.size(), e.premiere), finPrecedente(eleves.size(), 0);
    std::vector<uint8_t> precedents(eleves.size(), 0);
    for (uint32_t tour = 0; UniteAbsences().Compter() < total && tour < 2 * parEleve + 2; ++tour)
        for (size_t i = 0; i < eleves.size() && UniteAbsences().Compter() < total; ++i) {
            const uint32_t genre = alea() % 8;
            uint32_t debut = curseur[i] + alea() % (pas / 2 + 1), fin = debut;
            // nine in ten on a worked place, the others where they fall (closed days, holidays)
            if (alea() % 10 != 0)
                while (debut < e.derniere && !EstPlaceOuvree(debut)) ++debut;
            const uint32_t prec = finPrecedente[i];
            if (genre == 0 && prec != 0 && prec + 1 <= DernierePlaceDemiJournee(prec)) {
                debut = prec + 1;
                fin = debut + alea() % (DernierePlaceDemiJournee(prec) - prec);
            } else if (genre <= 3) {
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
            if (fin > e.derniere || debut <= prec) continue;
            Absence r;
            AbsenceInitialiserEnregistrement(r);
            r.Eleve = eleves[i];
            r.Motif = motifs.empty() || alea() % 4 == 0 ? 0 : motifs[alea() % motifs.size()];
            r.PlaceDebut = debut;
            r.PlaceFin = fin;
            r.DJBulletin = -1;
            const uint32_t drapeaux = alea();
            // the one just after takes the other flags: one half-day holds both sides of each pair
            const bool suite = debut == prec + 1;
            r.Recevable = suite ? uint8_t(!(precedents[i] & 1)) : uint8_t(drapeaux & 1);
            r.HorsEtablissement = suite ? uint8_t(!(precedents[i] & 2)) : uint8_t((drapeaux >> 1) % 5 == 0);
            r.CauseSante = suite ? uint8_t(!(precedents[i] & 4)) : uint8_t((drapeaux >> 4) % 4 == 0);
            r.Regle = uint8_t((drapeaux >> 7) % 3 == 0);
            // a second absence of the pupil starting at one place is refused: the next step tries again
            if (!AbsenceCreerEnregistrement(r, false)) continue;
            precedents[i] = uint8_t(r.Recevable | r.HorsEtablissement << 1 | r.CauseSante << 2);
            finPrecedente[i] = fin;
            curseur[i] = fin + 1 + alea() % (pas / 2 + 1);
        }
    return UniteAbsences().Compter() >= total;
}

// Lateness until the table holds `total`, on random places of the year, nine in ten moved on to a
// worked one.
bool AjouterRetardsBRL(const std::vector<uint32_t>& eleves, uint32_t total, const EcoleBRL& e) {
    const std::vector<uint32_t> motifs = bench::NumerosBanc(UniteMotifsRetard());
    std::mt19937 alea(20261001);
    for (uint32_t k = 0; UniteRetards().Compter() < total && k < 4 * total; ++k) {
        uint32_t place = e.premiere + alea() % (e.derniere - e.premiere + 1);
        if (alea() % 10 != 0)
            while (place < e.derniere && !EstPlaceOuvree(place)) ++place;
        const uint32_t motif = motifs.empty() || alea() % 3 == 0 ? 0 : motifs[alea() % motifs.size()];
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

// The SQLite peer, in memory. Time as the program counts it: places (day x places per day + slot);
// a half-day numbered day x 2 + (afternoon); the worked half-days of the window in a table, which is
// the calendar (weekdays, half-days worked, holidays) unrolled. The absences with their read end,
// flags and stored report-card half-days; the lateness; each pupil's course places over the year,
// the timetable unrolled (classes and groups, weeks held, cancellations, exemptions) by the program.
class PairBRL {
public:
    PairBRL() {
        sqlite3_open(":memory:", &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_eleve ON appartenance (eleve, debut)");
        Executer("CREATE TABLE demi_journee (id INTEGER PRIMARY KEY, apres_midi INTEGER, premiere INTEGER, derniere INTEGER)");
        Executer("CREATE TABLE absence (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, date_debut REAL, "
                 "date_fin REAL, recevable INTEGER, hors INTEGER, sante INTEGER, regle INTEGER, motif INTEGER, dj INTEGER)");
        Executer("CREATE TABLE retard (id INTEGER PRIMARY KEY, eleve INTEGER, place INTEGER, date REAL, motif INTEGER, regle INTEGER)");
        Executer("CREATE TABLE classe_choisie (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_absence_choisi (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE motif_retard_choisi (id INTEGER PRIMARY KEY)");
        Executer("CREATE TABLE place_cours (eleve INTEGER, place INTEGER, premiere INTEGER)");
        Executer("CREATE INDEX place_cours_eleve ON place_cours (eleve, place)");
    }
    ~PairBRL() { sqlite3_close(db_); }
    PairBRL(const PairBRL&) = delete;
    PairBRL& operator=(const PairBRL&) = delete;

    void Charger(const EcoleBRL& e) {
        ppj_ = uint32_t(PlacesParJourGrille());
        midi_ = uint32_t(PremierePlaceApresMidiGrille());
        Executer("BEGIN");
        bench::ChargerClassesElevesBanc(db_);
        sqlite3_stmt* s = Preparer("INSERT INTO demi_journee VALUES (?, ?, ?, ?)");
        for (uint32_t j = e.premiere / ppj_; j <= e.derniere / ppj_; ++j)
            for (uint32_t pm = 0; pm < 2; ++pm) {
                const uint32_t premiere = j * ppj_ + (pm ? midi_ : 0), derniere = pm ? j * ppj_ + ppj_ - 1 : j * ppj_ + midi_ - 1;
                if ((pm ? ppj_ <= midi_ : midi_ == 0) || !EstPlaceOuvree(premiere)) continue;
                Lier(s, {int64_t(j) * 2 + pm, pm, premiere, derniere});
            }
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO absence VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        TTableStockage* ta = UniteAbsences().Table();
        for (uint32_t n : bench::NumerosBanc(UniteAbsences())) {
            if (!StockageAllerAuRecord(ta, n)) continue;
            const Absence a = AbsenceCourante();
            const uint32_t fin = AbsenceDonnerPlaceFin();
            sqlite3_bind_int64(s, 1, n);
            sqlite3_bind_int64(s, 2, a.Eleve);
            sqlite3_bind_int64(s, 3, a.PlaceDebut);
            sqlite3_bind_int64(s, 4, fin);
            sqlite3_bind_double(s, 5, ConvertirPlaceEnDate(a.PlaceDebut));
            sqlite3_bind_double(s, 6, ConvertirPlaceEnDate(fin));
            const int64_t v[] = {a.Recevable, a.HorsEtablissement, a.CauseSante, a.Regle, a.Motif, AbsenceDJBulletin()};
            for (int i = 0; i < 6; ++i) sqlite3_bind_int64(s, 7 + i, v[i]);
            Pas(s);
        }
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO retard VALUES (?, ?, ?, ?, ?, ?)");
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
        ChargerPlacesCours(e);
        const CriteresRecapAbsRet& k = CriteresRecapitulatifs();
        for (auto [ensemble, sql] : {std::pair{&k.Classes, "INSERT INTO classe_choisie VALUES (?)"},
                                     std::pair{&k.MotifsAbsence, "INSERT INTO motif_absence_choisi VALUES (?)"},
                                     std::pair{&k.MotifsRetard, "INSERT INTO motif_retard_choisi VALUES (?)"}}) {
            s = Preparer(sql);
            for (uint32_t i = 1; i <= ensemble->Nombre; ++i) Lier(s, {(*ensemble)[i]});
            sqlite3_finalize(s);
        }
        Executer("COMMIT");
        Executer("ANALYZE");
    }

    // Per pupil record number, the amounts of the mode and the lateness of the window.
    std::map<uint32_t, MontantsBRL> Compter(uint8_t mode, const EcoleBRL& e) {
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
    // Each pupil's course places: the first place of the course's occurrence (counted only when it
    // is worked) beside each of its places.
    void ChargerPlacesCours(const EcoleBRL& e) {
        sqlite3_stmt* s = Preparer("INSERT INTO place_cours VALUES (?, ?, ?)");
        const double de = ConvertirPlaceEnDate(e.premiere), a = ConvertirPlaceEnDate(e.derniere);
        const int32_t pps = 7 * int32_t(ppj_);
        std::vector<SeanceCours> seances;
        TPositionSauvee garde(UniteEleves().Table());
        for (uint32_t eleve : bench::NumerosBanc(UniteEleves())) {
            seances.clear();
            SeancesEleve(eleve, de, a, int32_t(e.premiere) / pps + 1, int32_t(e.derniere) / pps + 1, seances);
            if (seances.empty() || !StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
            for (const SeanceCours& c : seances) {
                if (c.Duree <= 0 || EleveEstDispenseSeance(c.Matiere, c.PlaceSemaine, c.Semaine)) continue;
                const uint32_t premiere = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, c.Semaine);
                for (int32_t k = 0; k < c.Duree; ++k)
                    Lier(s, {eleve, ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine), premiere});
            }
        }
        sqlite3_finalize(s);
    }

    // The half-day of a place, in SQL.
    std::string DemiJournee(const std::string& place) const {
        return "((" + place + ") / " + std::to_string(ppj_) + " * 2 + ((" + place + ") % " + std::to_string(ppj_) +
               " >= " + std::to_string(midi_) + "))";
    }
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
            // the absent places of each column summed over the mornings and over the afternoons, one
            // rounding per column
            auto somme = [](int pm, const std::string& condition) {
                return "SUM(CASE WHEN pm = " + std::to_string(pm) + " AND " + condition + " THEN n ELSE 0 END)";
            };
            std::string s = Retenues() + Touchees() + ", p AS (SELECT eleve, COUNT(DISTINCT id) AS absences";
            const char* conditions[] = {"recevable IN (0, 1)", "recevable = 1", "recevable = 0", "hors = 1",
                                        "hors = 0",            "sante = 1",     "sante = 0"};
            for (size_t i = 0; i < 7; ++i)
                s += ", " + somme(0, conditions[i]) + " AS m" + std::to_string(i) + ", " + somme(1, conditions[i]) + " AS a" + std::to_string(i);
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

struct BancBRL {
    EcoleBRL ecole;
    PairBRL pair;
    uint32_t absences = 0, retards = 0;
};

// Once per process: the base grown and filled, the peer loaded.
BancBRL* PreparerBRL() {
    static BancBRL b;
    static const bool pret = [] {
#ifdef TVL_BASE_DEMO
        bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_recap_liste", 0, "");
        if (!base.pret) return false;
        AujourdhuiPeriodes = FinAnneeBRL;
        const CalendrierBase cal = LireCalendrier();
        EcoleBRL& e = b.ecole;
        e.premiere = ConvertirDateEnPlace(cal.PremierJour);
        e.derniere = ConvertirDateEnDernierePlace(cal.DernierJour);
        const size_t classesBase = ClassesNommeesBRL().size(), elevesBase = bench::NumerosBanc(UniteEleves()).size();
        // the smoke run: one class more, ten pupils in it
        e.classes = bench::EssaiRapide() ? classesBase + 1 : 35;
        e.eleves = AgrandirEcoleBRL(e.classes, bench::EssaiRapide() ? elevesBase + 10 : 1000, cal);
        // the demonstration base's own absences and lateness count in; a smoke run adds a few to them
        const uint32_t absences = std::max(bench::Taille(50000u, 400u), UniteAbsences().Compter() + 300);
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
    TTableStockage* t = RecapListeAbsRet.Table;
    if (!t) return r;
    ParcourirNumeros(t, [&] {
        const LigneRecapListeAbsRet& l = LigneCouranteRecapListe();
        ++lignes;
        if (l.Eleve == 0) return false;
        MontantsBRL& m = r[StockageRecordALaPosition(UniteEleves().Table(), l.Eleve, UniteEleves().Description().IndexNom)];
        m.absences = l.Absences;
        m.total = l.Total;
        m.retards = l.Retards;
        m.parts = {l.Recevable, l.NonRecevable, l.HorsEtab, l.DansEtab, l.Sante, l.NonSante};
        return false;
    });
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
    const EcoleBRL& e = b->ecole;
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
        ms = bench::Mesurer([] { ConstruireRecapListeAbsRet(); });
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
