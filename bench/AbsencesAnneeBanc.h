#pragma once
// The school year of absences that the school-life benches measure beside SQLite: the base's classes
// given weekly timetables, the pupils of the year, absences walked through the year pupil by pupil;
// and what their SQLite peers load alike (the worked half-days, the absences, the pupils' course
// places), so that each peer keeps only its own tables and its own question.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "SqliteBanc.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl::bench {

// Today at the year's end, so that every period of the year is a past one.
inline double FinAnneeBanc() { return LireCalendrier().DernierJour + 0.5; }

// What a bench grows the base to: the classes, the pupils of the year, and the window, the year's
// first and last places.
struct EcoleBanc {
    size_t classes = 0;
    std::vector<uint32_t> eleves;
    uint32_t premiere = 0, derniere = 0;
};

// The bench's copy of the demonstration base (opened at the first call), today at the year's end,
// the window of the year; false when the base is missing or refused.
inline bool OuvrirAnneeBanc(const char* banc, EcoleBanc& e) {
    if (!ClasseDemoDuBanc(banc, 0, "").pret) return false;
    AujourdhuiPeriodes = FinAnneeBanc;
    const CalendrierBase cal = LireCalendrier();
    e.premiere = ConvertirDateEnPlace(cal.PremierJour);
    e.derniere = ConvertirDateEnDernierePlace(cal.DernierJour);
    return true;
}

// The classes of the base but the unnamed record that stands for none.
inline std::vector<uint32_t> ClassesNommeesBanc() {
    std::vector<uint32_t> r;
    std::string nom;
    for (uint32_t n : NumerosBanc(UniteClasses())) {
        LireNomClasse(n, nom);
        if (!nom.empty()) r.push_back(n);
    }
    return r;
}

// A weekly timetable for a class, up to `quota` courses: every open day, one or two places a course,
// a place in five left free, so that absences miss some course places and not others. `apres` is
// told of each course made (the current one) and may refuse it.
inline bool DonnerEmploiDuTempsBanc(uint32_t classe, uint32_t rang, uint32_t quota = UINT32_MAX,
                                    const std::function<bool()>& apres = {}) {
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
            if (!CoursCreer(r) || (apres && !apres())) return false;
            k += int32_t(r.Duree);
            ++faits;
        }
    return true;
}

// The sizes of the year measured: 35 classes, 1,000 pupils, 50,000 absences, the demonstration
// base's own counting in; the smoke run one class, ten pupils and 300 absences more than it holds.
inline size_t ClassesAnneeBanc() { return EssaiRapide() ? ClassesNommeesBanc().size() + 1 : 35; }
inline size_t ElevesAnneeBanc() {
    const size_t base = NumerosBanc(UniteEleves()).size();
    return EssaiRapide() ? base + 10 : std::max<size_t>(1000, base);
}
inline uint32_t NombreAbsencesAnneeBanc() { return std::max(Taille(50000u, 400u), UniteAbsences().Compter() + 300); }

// The pupils in some named class during the year, each once, by record number.
inline std::vector<uint32_t> ElevesDeLAnneeBanc() {
    const CalendrierBase cal = LireCalendrier();
    std::vector<uint32_t> r;
    for (uint32_t classe : ClassesNommeesBanc())
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) r.push_back(e);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// A reason of `motifs`, or none once in `sansMotif` (always when there is none).
inline uint32_t TirerMotifBanc(const std::vector<uint32_t>& motifs, std::mt19937& alea, uint32_t sansMotif) {
    return motifs.empty() || alea() % sansMotif == 0 ? 0 : motifs[alea() % motifs.size()];
}

// How a bench's absences are drawn: the seed, whether one in eight starts just after the pupil's
// previous one in the same half-day, and what the bench adds to each (reason, flags) from the same
// draw; `suite` tells an absence that starts just after the previous one, `precedents` that one's
// flags (receivable 1, outside 2, health 4).
struct TirageAbsencesBanc {
    uint32_t graine = 0;
    bool suites = false;
    std::function<void(Absence&, std::mt19937&, bool suite, uint8_t precedents)> completer;
};

// Absences until the table holds `total`, on the places premiere..derniere: each pupil in turn walks
// on through the year by steps of random length, so that his absences never overlap; a few places, a
// half-day, a whole day or several days; nine in ten start on a worked place.
inline bool AjouterAbsencesBanc(const std::vector<uint32_t>& eleves, uint32_t total, uint32_t premiere, uint32_t derniere,
                                const TirageAbsencesBanc& t) {
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), midi = uint32_t(PremierePlaceApresMidiGrille());
    const uint32_t dejaLa = UniteAbsences().Compter();
    if (dejaLa >= total || eleves.empty()) return dejaLa >= total;
    const uint32_t parEleve = (total - dejaLa + uint32_t(eleves.size()) - 1) / uint32_t(eleves.size());
    const uint32_t pas = std::max<uint32_t>(2 * ppj, (derniere - premiere + 1) / (parEleve + 1));
    std::mt19937 alea(t.graine);
    std::vector<uint32_t> curseur(eleves.size(), premiere), finPrecedente(eleves.size(), 0);
    std::vector<uint8_t> precedents(eleves.size(), 0);
    for (uint32_t tour = 0; UniteAbsences().Compter() < total && tour < 2 * parEleve + 2; ++tour)
        for (size_t i = 0; i < eleves.size() && UniteAbsences().Compter() < total; ++i) {
            const uint32_t genre = alea() % 8;
            uint32_t debut = curseur[i] + alea() % (pas / 2 + 1), fin = debut;
            // nine in ten on a worked place, the others where they fall (closed days, holidays)
            if (alea() % 10 != 0)
                while (debut < derniere && !EstPlaceOuvree(debut)) ++debut;
            const uint32_t prec = finPrecedente[i];
            if (t.suites && genre == 0 && prec != 0 && prec + 1 <= DernierePlaceDemiJournee(prec)) {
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
            if (fin > derniere || debut <= prec) continue;
            Absence r;
            AbsenceInitialiserEnregistrement(r);
            r.Eleve = eleves[i];
            r.PlaceDebut = debut;
            r.PlaceFin = fin;
            r.DJBulletin = -1;
            if (t.completer) t.completer(r, alea, debut == prec + 1, precedents[i]);
            // a second absence of the pupil starting at one place is refused: the next step tries again
            if (!AbsenceCreerEnregistrement(r, false)) continue;
            precedents[i] = uint8_t(r.Recevable | r.HorsEtablissement << 1 | r.CauseSante << 2);
            finPrecedente[i] = fin;
            curseur[i] = fin + 1 + alea() % (pas / 2 + 1);
        }
    return UniteAbsences().Compter() >= total;
}

// The common part of the SQLite peers, in memory. Time as the program counts it: places (day x places
// per day + slot); a half-day numbered day x 2 + (afternoon); the worked half-days in a table, which
// is the calendar (weekdays, half-days worked, holidays) unrolled; the absences with their read end;
// each pupil's course places, the timetable unrolled by the program (classes and groups, weeks held,
// cancellations, exemptions). A peer makes the tables demi_journee and absence with the columns it
// reads, and adds its own tables and questions.
class PairAbsencesBanc {
public:
    PairAbsencesBanc() {
        sqlite3_open(":memory:", &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_eleve ON appartenance (eleve, debut)");
    }
    ~PairAbsencesBanc() { sqlite3_close(db_); }
    PairAbsencesBanc(const PairAbsencesBanc&) = delete;
    PairAbsencesBanc& operator=(const PairAbsencesBanc&) = delete;

protected:
    // The load's start: the grid read, a transaction opened, the classes, pupils and memberships in.
    void CommencerChargement() {
        ppj_ = uint32_t(PlacesParJourGrille());
        midi_ = uint32_t(PremierePlaceApresMidiGrille());
        Executer("BEGIN");
        ChargerClassesElevesBanc(db_);
    }
    void TerminerChargement() {
        Executer("COMMIT");
        Executer("ANALYZE");
    }
    // The worked half-days of the days premierJour..dernierJour into the peer's table demi_journee,
    // the columns it has among id, apres_midi, premiere, derniere (its first and last places): each
    // peer keeps the narrow rows its questions were measured on.
    void ChargerDemiJournees(uint32_t premierJour, uint32_t dernierJour, std::initializer_list<std::string> colonnes) {
        sqlite3_stmt* s = Preparer(Insertion("demi_journee", colonnes).c_str());
        for (uint32_t j = premierJour; j <= dernierJour; ++j)
            for (uint32_t pm = 0; pm < 2; ++pm) {
                const uint32_t premiere = j * ppj_ + (pm ? midi_ : 0), derniere = pm ? j * ppj_ + ppj_ - 1 : j * ppj_ + midi_ - 1;
                if ((pm ? ppj_ <= midi_ : midi_ == 0) || !EstPlaceOuvree(premiere)) continue;
                int i = 0;
                for (const std::string& c : colonnes) {
                    const int64_t v = c == "id" ? int64_t(j) * 2 + pm : c == "apres_midi" ? pm : c == "premiere" ? premiere : derniere;
                    sqlite3_bind_int64(s, ++i, v);
                }
                Pas(s);
            }
        sqlite3_finalize(s);
    }
    // Every absence into the peer's table absence, the columns it has among id, eleve, debut, fin (the
    // read end), date_debut, date_fin, recevable, hors, sante, regle, motif, dj (the stored
    // report-card half-days).
    void ChargerAbsences(std::initializer_list<std::string> colonnes) {
        sqlite3_stmt* s = Preparer(Insertion("absence", colonnes).c_str());
        TTableStockage* ta = UniteAbsences().Table();
        for (uint32_t n : NumerosBanc(UniteAbsences())) {
            if (!StockageAllerAuRecord(ta, n)) continue;
            const Absence a = AbsenceCourante();
            const uint32_t fin = AbsenceDonnerPlaceFin();
            int i = 0;
            for (const std::string& c : colonnes) {
                ++i;
                if (c == "date_debut" || c == "date_fin") {
                    sqlite3_bind_double(s, i, ConvertirPlaceEnDate(c == "date_debut" ? a.PlaceDebut : fin));
                    continue;
                }
                const int64_t v = c == "id"          ? n
                                  : c == "eleve"     ? a.Eleve
                                  : c == "debut"     ? a.PlaceDebut
                                  : c == "fin"       ? fin
                                  : c == "recevable" ? a.Recevable
                                  : c == "hors"      ? a.HorsEtablissement
                                  : c == "sante"     ? a.CauseSante
                                  : c == "regle"     ? a.Regle
                                  : c == "motif"     ? a.Motif
                                                     : AbsenceDJBulletin();
                sqlite3_bind_int64(s, i, v);
            }
            Pas(s);
        }
        sqlite3_finalize(s);
    }
    // Each pupil's course occurrences meeting the places premiere..derniere, those he is exempted from
    // left out, the pupil current while `f` is told of them.
    template <class F> void ParcourirSeancesEleves(uint32_t premiere, uint32_t derniere, F f) {
        const double de = ConvertirPlaceEnDate(premiere), a = ConvertirPlaceEnDate(derniere);
        const int32_t pps = 7 * int32_t(ppj_);
        std::vector<SeanceCours> seances;
        TPositionSauvee garde(UniteEleves().Table());
        for (uint32_t eleve : NumerosBanc(UniteEleves())) {
            seances.clear();
            SeancesEleve(eleve, de, a, int32_t(premiere) / pps + 1, int32_t(derniere) / pps + 1, seances);
            if (seances.empty() || !StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
            for (const SeanceCours& c : seances)
                if (c.Duree > 0 && !EleveEstDispenseSeance(c.Matiere, c.PlaceSemaine, c.Semaine)) f(eleve, c);
        }
    }
    // Table place_cours: each pupil's course places, beside each the first place of its occurrence
    // (which counts only when it is worked).
    void ChargerPlacesCours(uint32_t premiere, uint32_t derniere) {
        Executer("CREATE TABLE place_cours (eleve INTEGER, place INTEGER, premiere INTEGER)");
        Executer("CREATE INDEX place_cours_eleve ON place_cours (eleve, place)");
        sqlite3_stmt* s = Preparer("INSERT INTO place_cours VALUES (?, ?, ?)");
        ParcourirSeancesEleves(premiere, derniere, [&](uint32_t eleve, const SeanceCours& c) {
            const uint32_t p = ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, c.Semaine);
            for (int32_t k = 0; k < c.Duree; ++k) Lier(s, {eleve, ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + k, c.Semaine), p});
        });
        sqlite3_finalize(s);
    }
    // The members of a chosen set into a table of one column.
    void ChargerEnsemble(const LongSet& ensemble, const char* sql) {
        sqlite3_stmt* s = Preparer(sql);
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) Lier(s, {ensemble[i]});
        sqlite3_finalize(s);
    }

    static std::string Insertion(const char* table, std::initializer_list<std::string> colonnes) {
        std::string noms, valeurs;
        for (const std::string& c : colonnes) {
            noms += (noms.empty() ? "" : ", ") + c;
            valeurs += valeurs.empty() ? "?" : ", ?";
        }
        return std::string("INSERT INTO ") + table + " (" + noms + ") VALUES (" + valeurs + ")";
    }

    // The half-day of a place, in SQL.
    std::string DemiJournee(const std::string& place) const {
        return "((" + place + ") / " + std::to_string(ppj_) + " * 2 + ((" + place + ") % " + std::to_string(ppj_) + " >= " +
               std::to_string(midi_) + "))";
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

// The base's classes brought to `classes` (the new ones named `prefixe` and a number), each without a
// course given a weekly timetable, and its pupils to `eleves` (named `nom` and a number, spread over
// the classes); the pupils of the year given back, none when a step fails.
inline std::vector<uint32_t> AgrandirEcoleBanc(size_t classes, size_t eleves, const std::string& prefixe, const std::string& nom,
                                               const std::string& prenom) {
    for (size_t k = ClassesNommeesBanc().size(); k < classes; ++k)
        if (!CreerClasse(prefixe + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = ClassesNommeesBanc();
    if (toutes.empty()) return {};
    std::vector<uint8_t> avecCours(*std::max_element(toutes.begin(), toutes.end()) + 1);
    ParcourirNumeros(UniteCours().Table(), [&] {
        if (CoursCourant().Classe < avecCours.size()) avecCours[CoursCourant().Classe] = 1;
        return false;
    });
    for (size_t i = 0; i < toutes.size(); ++i)
        if (!avecCours[toutes[i]] && !DonnerEmploiDuTempsBanc(toutes[i], uint32_t(i))) return {};
    for (size_t i = NumerosBanc(UniteEleves()).size(); i < eleves; ++i)
        if (!CreerEleve(nom + std::to_string(i), prenom, toutes[i % toutes.size()], 40000)) return {};
    return ElevesDeLAnneeBanc();
}

// Lateness until the table holds `total`, the pupils in turn, each on a worked place of the year
// drawn from `graine`, two in three with a reason.
inline bool AjouterRetardsBanc(const std::vector<uint32_t>& eleves, uint32_t total, const EcoleBanc& e, uint32_t graine) {
    const std::vector<uint32_t> motifs = NumerosBanc(UniteMotifsRetard());
    std::mt19937 alea(graine);
    for (uint32_t k = 0; UniteRetards().Compter() < total && k < 4 * total; ++k) {
        uint32_t place = e.premiere + alea() % (e.derniere - e.premiere + 1);
        while (place < e.derniere && !EstPlaceOuvree(place)) ++place;
        RetardCreer(eleves[k % eleves.size()], place, TirerMotifBanc(motifs, alea, 3), 0, "", int32_t(alea() % 40));
    }
    return UniteRetards().Compter() >= total;
}

// The year the school-life printout benches print: the demonstration base's copy opened, today at
// the year's end, the school grown to the measured classes and pupils (the new ones named after
// `prefixe` and `nom`), absences until the table holds 20,000 (the smoke run 100 more than the base
// holds), each with a reason drawn first (none once in four) and then what `completer` adds from the
// same draw, and lateness until 5,000 (the smoke run 50 more). Null when the year is ready, else why
// the bench is skipped.
inline const char* PreparerAnneeImpressionBanc(const char* banc, EcoleBanc& e, const std::string& prefixe, const std::string& nom,
                                               uint32_t graineAbsences, uint32_t graineRetards,
                                               const std::function<void(Absence&, std::mt19937&)>& completer) {
    if (!OuvrirAnneeBanc(banc, e)) return "base de démonstration absente ou refusée";
    e.classes = ClassesAnneeBanc();
    e.eleves = AgrandirEcoleBanc(e.classes, ElevesAnneeBanc(), prefixe, nom, "Banc");
    const std::vector<uint32_t> motifs = NumerosBanc(UniteMotifsAbsence());
    TirageAbsencesBanc t;
    t.graine = graineAbsences;
    t.completer = [&motifs, &completer](Absence& r, std::mt19937& alea, bool, uint8_t) {
        r.Motif = TirerMotifBanc(motifs, alea, 4);
        if (completer) completer(r, alea);
    };
    const uint32_t absences = std::max(Taille(20000u, 300u), UniteAbsences().Compter() + 100);
    const uint32_t retards = std::max(Taille(5000u, 100u), UniteRetards().Compter() + 50);
    if (e.eleves.empty() || !AjouterAbsencesBanc(e.eleves, absences, e.premiere, e.derniere, t) ||
        !AjouterRetardsBanc(e.eleves, retards, e, graineRetards))
        return "école non agrandie";
    return nullptr;
}

} // namespace tvl::bench
