// The workload of a class over a week: on a copy of the demonstration base, the classes' courses get
// notebook entries week after week until the year holds 10,000 of them, and 15,000 works are spread
// over them (one or two each, due two to eight days after the lesson); then the workload of the first
// class with a timetable is built for one week of the middle of the year, the rows with their line
// counts at the widest size class's widths. Measured once: the build through the works' due-date
// index (the screen's), the walk of every course of the year that it replaced (same rows), and the
// peer, SQLite joining works, entries and courses (the works due in the week of the class's and its
// groups' courses, ordered by due day, subject and day given). Target: 100 ms.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "homework/ChargeDeTravail.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using HorlogeCC = std::chrono::steady_clock;

const size_t kEntreesCC = bench::Taille<size_t>(10000), kTravauxCC = bench::Taille<size_t>(15000);
constexpr int32_t kSemaineCC = 20;

double MsCC(HorlogeCC::time_point a, HorlogeCC::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// A class with fewer than 26 lessons a week gets lessons of the base's subjects in turn, every week.
void CompleterCoursCC() {
    const std::vector<uint32_t> matieres = bench::NumerosBanc(UniteMatieres());
    if (matieres.empty()) return;
    const int32_t ppj = std::max(1, PlacesParJourGrille()), places = ppj * std::max(1, NombreJoursOuvres());
    size_t m = 0;
    for (uint32_t classe : bench::NumerosBanc(UniteClasses())) {
        std::set<uint32_t> prises;
        ParcourirCoursDeClasse(classe, [&] {
            const Cours& c = CoursCourant();
            for (uint32_t p = 0; p < std::max<uint32_t>(1, c.Duree); ++p) prises.insert(c.Place + p);
            return false;
        });
        int32_t n = int32_t(prises.size());
        for (int32_t p = 0; p < places && n < 26; ++p) {
            if (prises.count(uint32_t(p)) || p % ppj >= std::min(ppj, 6)) continue;
            Cours r{};
            r.Classe = classe;
            r.Matiere = matieres[m++ % matieres.size()];
            r.Place = uint32_t(p);
            r.Duree = 1;
            r.Quinzaine = 2;
            for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
            if (CoursCreer(r)) ++n;
        }
    }
}

// The year's entries (one per lesson held, week after week) and works, through the mutators.
size_t RemplirAnneeCC() {
    CompleterCoursCC();
    std::vector<std::pair<uint32_t, int32_t>> lecons;
    ParcourirCoursDeStatut(kCoursNormal, [&] {
        if (CoursCourant().Matiere != 0) lecons.emplace_back(CoursNumeroCourant(), 0);
        return false;
    });
    struct Entree {
        uint32_t Numero;
        double Jour;
    };
    std::vector<Entree> entrees;
    for (int32_t w = 1; w <= 52 && entrees.size() < kEntreesCC; ++w)
        for (const auto& [c, _] : lecons) {
            if (entrees.size() >= kEntreesCC) break;
            const auto r = LireEnregistrement<Cours>(c);
            if (!r || !r->Semaines.Contient(w) || EstSeanceAnnuleeOuRemplacee(c, w)) continue;
            TypeDomaineHebdomadaire s{};
            s.Ajouter(w);
            if (!CreerCahierDeTexte("Le\xE7on " + std::to_string(entrees.size()), c, s)) continue;
            entrees.push_back({CahierDeTexteNumeroCourant(), std::floor(ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(r->Place), w)))});
        }
    size_t travaux = 0;
    for (size_t i = 0; travaux < kTravauxCC && !entrees.empty() && i < 4 * kTravauxCC; ++i) {
        const Entree& e = entrees[(i * 7919) % entrees.size()];
        const uint8_t genre = travaux % 3 == 0 ? kTravailAApprendre : kTravailAFaire;
        const std::string texte = "Exercice " + std::to_string(travaux) + (travaux % 4 == 0 ? " : relire la le\xE7on et faire les exercices de la fiche" : "");
        if (CreerTravailAFaire(texte, genre, e.Numero, e.Jour + 2 + double(i % 7))) ++travaux;
    }
    return entrees.size();
}

// The same works, entries and courses in SQLite; the class's courses and its groups' are listed for
// the class in a table of their own, as the walk of the class and its groups finds them.
class PairCC {
public:
    PairCC(const std::string& chemin, uint32_t classe) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE cours (id INTEGER PRIMARY KEY, matiere INTEGER, place INTEGER)");
        Executer("CREATE TABLE cours_classe (classe INTEGER, cours INTEGER, PRIMARY KEY (classe, cours))");
        Executer("CREATE TABLE entree (id INTEGER PRIMARY KEY, cours INTEGER, semaine INTEGER)");
        Executer("CREATE TABLE travail (id INTEGER PRIMARY KEY, entree INTEGER, echeance REAL, libelle TEXT, genre INTEGER)");
        Executer("CREATE INDEX travail_echeance ON travail (echeance)");
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO cours VALUES (?, ?, ?)", -1, &s, nullptr);
        ParcourirCours([&] {
            sqlite3_bind_int64(s, 1, CoursNumeroCourant());
            sqlite3_bind_int64(s, 2, CoursCourant().Matiere);
            sqlite3_bind_int64(s, 3, CoursCourant().Place);
            sqlite3_step(s);
            sqlite3_reset(s);
            return false;
        });
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO cours_classe VALUES (?, ?)", -1, &s, nullptr);
        const CalendrierBase annee = LireCalendrier();
        ParcourirCoursDeClasseEtGroupes(
            classe,
            [&] {
                if (CoursCourant().Statut == kCoursPermanence) return false;
                sqlite3_bind_int64(s, 1, classe);
                sqlite3_bind_int64(s, 2, CoursNumeroCourant());
                sqlite3_step(s);
                sqlite3_reset(s);
                return false;
            },
            false, annee.PremierJour, annee.DernierJour);
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO entree VALUES (?, ?, ?)", -1, &s, nullptr);
        ParcourirNumeros(UniteCahiersDeTexte().Table(), [&] {
            const CahierDeTexte& e = CahierDeTexteCourant();
            sqlite3_bind_int64(s, 1, StockageNumeroRecordCourant(UniteCahiersDeTexte().Table()));
            sqlite3_bind_int64(s, 2, e.Cours);
            sqlite3_bind_int(s, 3, TMethodesDomaine::PremiereSemaine(e.Semaines));
            sqlite3_step(s);
            sqlite3_reset(s);
            return false;
        });
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO travail VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr);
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
        sqlite3_prepare_v2(db_,
                           "SELECT t.id, t.echeance, c.matiere, e.semaine, c.place, t.libelle, t.genre FROM travail t "
                           "JOIN entree e ON e.id = t.entree JOIN cours c ON c.id = e.cours "
                           "JOIN cours_classe k ON k.cours = c.id AND k.classe = ? "
                           "WHERE t.echeance >= ? AND t.echeance < ? + 1 ORDER BY t.echeance, c.matiere, e.semaine, c.place",
                           -1, &requete_, nullptr);
        classe_ = classe;
    }
    ~PairCC() {
        sqlite3_finalize(requete_);
        sqlite3_close(db_);
    }
    int Lire(double debut, double fin) {
        int lignes = 0;
        sqlite3_bind_int64(requete_, 1, classe_);
        sqlite3_bind_double(requete_, 2, debut);
        sqlite3_bind_double(requete_, 3, fin);
        while (sqlite3_step(requete_) == SQLITE_ROW) lignes += sqlite3_column_bytes(requete_, 5) > 0 ? 1 : 0;
        sqlite3_reset(requete_);
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* requete_ = nullptr;
    uint32_t classe_ = 0;
};

// The works of the rows.
size_t TravauxDesLignesCC(const std::vector<LigneChargeDeTravail>& lignes) {
    size_t n = 0;
    for (const LigneChargeDeTravail& l : lignes) n += l.AApprendre.size() + l.AFaire.size();
    return n;
}

void BM_ChargeDeTravailClasseSemaine(benchmark::State& etat) {
    bench::ClasseDemoBanc& b = bench::ClasseDemoDuBanc("bench_charge_cahier", 0, "CCD");
    if (b.classe == 0) {
        etat.SkipWithError("demonstration base missing or without a class");
        return;
    }
    static const size_t entrees = RemplirAnneeCC();
    const uint32_t travaux = StockageNombreRecords(UniteTravauxAFaire().Table());
    // the week of the middle of the year's works (week 20 at full size)
    {
        const std::vector<uint32_t> numeros = bench::NumerosBanc(UniteTravauxAFaire());
        const auto milieu = numeros.empty() ? std::nullopt : LireEnregistrement<TravailAFaire>(numeros[numeros.size() / 2]);
        const double jour = milieu ? milieu->DateEcheance : ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, kSemaineCC));
        PeriodeRecapCDT.Semaines = TMethodesDomaine::DomaineEntreDates(jour, jour, OrigineGrille());
        if (!bench::EssaiRapide()) {
            PeriodeRecapCDT.Semaines = {};
            PeriodeRecapCDT.Semaines.Ajouter(kSemaineCC);
        }
    }
    DonnerDatesRecap();
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(PeriodeRecapCDT.Semaines);
    const DemandeChargeDeTravail demande{b.classe, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, {}};
    // the class's share of the year: its entries and their works
    size_t entreesClasse = 0, travauxClasse = 0;
    {
        const CalendrierBase annee = LireCalendrier();
        ParcourirCoursDeClasseEtGroupes(
            b.classe,
            [&] {
                for (uint32_t e : CahiersDeTexteDuCours(CoursNumeroCourant())) {
                    ++entreesClasse;
                    travauxClasse += CahierDeTexteCompterTravaux(e);
                }
                return false;
            },
            false, annee.PremierJour, annee.DernierJour);
    }
    QTemporaryDir dossierPair;
    PairCC pair(dossierPair.filePath("pair.sqlite").toStdString(), b.classe);

    double index = 0, cours = 0, sqlite = 0;
    uint32_t lignesIndex = 0, lignesCours = 0;
    size_t travauxIndex = 0, travauxCours = 0;
    int lignesPair = 0;
    // one untimed pass of each, so that neither is measured on cold caches
    LignesChargeDeTravailParCours(demande);
    LignesChargeDeTravail(demande);
    pair.Lire(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin);
    for (auto _ : etat) {
        const auto t0 = HorlogeCC::now();
        const std::vector<LigneChargeDeTravail> parIndex = LignesChargeDeTravail(demande);
        const auto t1 = HorlogeCC::now();
        lignesIndex = uint32_t(parIndex.size());
        travauxIndex = TravauxDesLignesCC(parIndex);
        const auto t2 = HorlogeCC::now();
        const std::vector<LigneChargeDeTravail> parCours = LignesChargeDeTravailParCours(demande);
        const auto t3 = HorlogeCC::now();
        lignesCours = uint32_t(parCours.size());
        travauxCours = TravauxDesLignesCC(parCours);
        const auto t4 = HorlogeCC::now();
        lignesPair = pair.Lire(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin);
        const auto t5 = HorlogeCC::now();
        index = MsCC(t0, t1);
        cours = MsCC(t2, t3);
        sqlite = MsCC(t4, t5);
    }
    if (travauxIndex == 0) etat.SkipWithError("the workload listed no work");
    if (lignesIndex != lignesCours || travauxIndex != travauxCours || int(travauxIndex) != lignesPair)
        etat.SkipWithError("the builds and the peer do not list the same works");
    etat.counters["ms_index"] = index;
    etat.counters["ms_cours"] = cours;
    etat.counters["ms_sqlite"] = sqlite;
    std::printf("\n%zu entr\xC3\xA9" "es, %u travaux (la classe et ses groupes : %zu entr\xC3\xA9" "es, %zu travaux) ; charge de travail de la classe, semaine %d : par l'index des \xC3\xA9" "ch\xC3\xA9" "ances %.2f ms "
                "(%u lignes, %zu travaux) ; par les cours de l'ann\xC3\xA9" "e %.2f ms (%u lignes) ; SQLite (%d travaux) : %.2f ms\n",
                entrees, travaux, entreesClasse, travauxClasse, semaine, index, lignesIndex, travauxIndex, cours, lignesCours, lignesPair, sqlite);
}
BENCHMARK(BM_ChargeDeTravailClasseSemaine)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
