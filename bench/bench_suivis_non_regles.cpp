// The unsettled follow-ups of every class over the school year: a copy of the demonstration base grown
// to 32 classes of 30 pupils, given absences, lateness and meal absences (about half settled) until the
// follow-ups table holds 60,000 follow-ups: each fact its empty one, made with it, two facts in three a
// sending, one in three a reception too, one in seven expanded. The row table built as the unsettled
// view builds it (each class's pupils over the year, each unsettled fact and its follow-ups, for a
// user logged in who may enter absences, the base open for modification), then sorted on the pupil
// and the class. Measured once, beside SQLite answering the same question over the same facts and
// follow-ups: the unsettled facts of every class joined to their follow-ups, ordered by pupil name,
// class and fact date. Target: 1 s for the view.
// Counters: classes, pupils, facts, follow-ups, rows, milliseconds of the build, of the sort and of
// SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "SqliteBanc.h"
#include "admin/ModulesAdmin.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tests/ComptesEssai.h"

using namespace tvl;

namespace {

uint32_t NumeroCourantSNR(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

// Every class of the base over the year, brought to `classes` classes of `parClasse` pupils.
std::vector<uint32_t> AgrandirEcoleSNR(size_t classes, size_t parClasse, const CalendrierBase& cal) {
    for (size_t k = bench::NumerosBanc(UniteClasses()).size(); k < classes; ++k)
        if (!CreerClasse("S" + std::to_string(100 + k))) return {};
    const std::vector<uint32_t> toutes = bench::NumerosBanc(UniteClasses());
    for (uint32_t classe : toutes) {
        // each class's pupils in one bracket, as an import writes them
        TCrochetTable crochet;
        for (size_t i = ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour).size(); i < parClasse; ++i)
            CreerEleve("SUIVI" + std::to_string(classe) + "X" + std::to_string(i), "Essai", classe, 40000);
    }
    return toutes;
}

// A follow-up of the fact with a sending (the call) or a reception (the parents' visit).
bool AjouterActionSNR(uint8_t genre, uint32_t fait, bool envoi, uint32_t action, uint32_t agent, double date) {
    Suivi s;
    SuiviVider(s);
    s.Genre = genre;
    s.Reference = fait;
    if (envoi) {
        s.ActionEnvoi = action;
        s.AgentEnvoi = agent;
        s.DateEnvoi = date;
        s.InterlocuteurEnvoi.Affecter("Mme MERE");
        s.Commentaire.Affecter("appel du matin");
    } else {
        s.ActionReception = action;
        s.AgentReception = agent;
        s.DateReception = date;
        s.Commentaire.Affecter("venue des parents");
    }
    return CreerSuivi(s);
}

struct FaitsSNR {
    uint32_t faits = 0, regles = 0;
};

// Facts over the pupils of those classes, one open day each in turn for each pupil, until the
// follow-ups table holds `total`.
FaitsSNR PreparerFaitsSNR(const std::vector<uint32_t>& classes, uint32_t total, const CalendrierBase& cal) {
    FaitsSNR r;
    if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
    if (!ActionsDeSuiviTrouverParLibelleEtEnvoi("Appel famille", 1)) {
        if (!ActionDeSuiviCreer("Appel famille", "APF", 90) || !ActionDeSuiviModifierEnvoi(1)) return r;
    }
    const uint32_t appel = NumeroCourantSNR(UniteActionsDeSuivi());
    if (!ActionsDeSuiviTrouverParLibelleEtEnvoi("Venue des parents", 0)) {
        if (!ActionDeSuiviCreer("Venue des parents", "VEN", 91)) return r;
    }
    const uint32_t visite = NumeroCourantSNR(UniteActionsDeSuivi());
    const std::vector<uint32_t> agents = bench::NumerosBanc(UniteAgents());
    std::vector<uint32_t> eleves;
    for (uint32_t classe : classes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) eleves.push_back(e);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    // the open days whose two half-days are open: an absence in the morning, a lateness after noon
    std::vector<double> jours;
    const uint32_t apresMidi = uint32_t(std::max(1, PremierePlaceApresMidiGrille()));
    for (double d = std::trunc(cal.PremierJour); d <= cal.DernierJour; d += 1) {
        const uint32_t p = ConvertirDateEnPlace(d);
        if (p != 0 && EstPlaceOuvree(p) && EstPlaceOuvree(p + apresMidi)) jours.push_back(d);
    }
    if (eleves.empty() || agents.empty() || jours.empty()) return r;
    // the facts and their follow-ups written in brackets of a thousand facts, not each committed alone
    constexpr uint32_t kFaitsParCrochet = 1000;
    std::optional<TCrochetTable> crochet;
    for (uint32_t k = 0; UniteSuivis().Compter() < total && k < 40 * total; ++k) {
        if (k % kFaitsParCrochet == 0) {
            crochet.reset();
            crochet.emplace();
        }
        const uint32_t eleve = eleves[k % eleves.size()];
        const uint32_t rang = k / uint32_t(eleves.size());
        const double jour = jours[(k % eleves.size() * 7 + rang) % jours.size()];
        const uint32_t place = ConvertirDateEnPlace(jour);
        const bool regle = (k / 3) % 2 == 0;
        uint8_t genre = kSuiviAbsence;
        bool fait = false;
        if (k % 10 < 4) {
            fait = AbsenceCreer(eleve, 0, place, place + 1, 0) && (!regle || AbsenceModifierReglement(true));
        } else if (k % 10 < 7) {
            genre = kSuiviRetard;
            fait = RetardCreer(eleve, place + apresMidi, 0, 0, "", 5) && (!regle || RetardModifierReglement(true));
        } else {
            genre = kSuiviAbsenceRepas;
            fait = CreerAbsenceRepas(eleve, 1, jour) && (!regle || ModifierReglementAbsenceRepas(true));
        }
        if (!fait) continue;
        const uint32_t numero = genre == kSuiviAbsence ? NumeroCourantSNR(UniteAbsences())
                                : genre == kSuiviRetard ? NumeroCourantSNR(UniteRetards())
                                                        : NumeroCourantSNR(UniteAbsencesRepas());
        ++r.faits;
        r.regles += regle ? 1 : 0;
        const uint32_t agent = agents[k % agents.size()];
        if (k % 3 >= 1 && !AjouterActionSNR(genre, numero, true, appel, agent, jour + 1.4)) return r;
        if (k % 3 == 2 && !AjouterActionSNR(genre, numero, false, visite, agent, jour + 2.5)) return r;
        if (k % 7 == 0) {
            const std::vector<uint32_t> suivis = SuivisDuFait(genre, numero);
            if (suivis.empty() || !StockageAllerAuRecord(UniteSuivis().Table(), suivis.front()) ||
                !ModifierDeploiementSuivi(true))
                return r;
        }
    }
    return r;
}

// The SQLite peer, in memory: classes, pupils, memberships, the facts of the three kinds in one
// table with their settled flag, and the follow-ups.
class PairSNR {
public:
    PairSNR() {
        sqlite3_open(":memory:", &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_eleve ON appartenance (eleve, classe)");
        Executer("CREATE TABLE fait (genre INTEGER, id INTEGER, eleve INTEGER, debut REAL, regle INTEGER, "
                 "PRIMARY KEY (genre, id))");
        Executer("CREATE INDEX fait_non_regle ON fait (eleve, debut) WHERE regle = 0");
        Executer("CREATE TABLE suivi (id INTEGER PRIMARY KEY, genre INTEGER, reference INTEGER, action_envoi INTEGER, "
                 "agent_envoi INTEGER, date_envoi REAL, interlocuteur TEXT, action_reception INTEGER, agent_reception "
                 "INTEGER, date_reception REAL, commentaire TEXT, deploye INTEGER)");
        Executer("CREATE INDEX suivi_fait ON suivi (genre, reference)");
    }
    ~PairSNR() { sqlite3_close(db_); }
    PairSNR(const PairSNR&) = delete;
    PairSNR& operator=(const PairSNR&) = delete;

    void Charger() {
        Executer("BEGIN");
        bench::ChargerClassesElevesBanc(db_);
        sqlite3_stmt* s = Preparer("INSERT INTO fait VALUES (?, ?, ?, ?, ?)");
        auto fait = [&](uint8_t genre, uint32_t n, uint32_t eleve, double debut, bool regle) {
            sqlite3_bind_int64(s, 1, genre);
            sqlite3_bind_int64(s, 2, n);
            sqlite3_bind_int64(s, 3, eleve);
            sqlite3_bind_double(s, 4, debut);
            sqlite3_bind_int64(s, 5, regle ? 1 : 0);
            Pas(s);
        };
        for (uint32_t n : bench::NumerosBanc(UniteAbsences()))
            if (const auto a = LireEnregistrement<Absence>(n))
                fait(kSuiviAbsence, n, a->Eleve, ConvertirPlaceEnDateHeure(a->PlaceDebut, false), a->Regle != 0);
        for (uint32_t n : bench::NumerosBanc(UniteRetards()))
            if (const auto a = LireEnregistrement<Retard>(n))
                fait(kSuiviRetard, n, a->Eleve, ConvertirPlaceEnDateHeure(a->Place, false), a->Regle != 0);
        for (uint32_t n : bench::NumerosBanc(UniteAbsencesRepas()))
            if (const auto a = LireEnregistrement<AbsenceRepas>(n)) fait(kSuiviAbsenceRepas, n, a->Eleve, a->Date, a->Regle != 0);
        sqlite3_finalize(s);
        s = Preparer("INSERT INTO suivi VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (uint32_t n : bench::NumerosBanc(UniteSuivis()))
            if (const auto r = LireEnregistrement<Suivi>(n)) {
                const int64_t v[] = {n, r->Genre, r->Reference, r->ActionEnvoi, r->AgentEnvoi};
                for (int i = 0; i < 5; ++i) sqlite3_bind_int64(s, i + 1, v[i]);
                sqlite3_bind_double(s, 6, r->DateEnvoi);
                const std::string interlocuteur = r->InterlocuteurEnvoi.Texte(), commentaire = r->Commentaire.Texte();
                sqlite3_bind_text(s, 7, interlocuteur.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(s, 8, r->ActionReception);
                sqlite3_bind_int64(s, 9, r->AgentReception);
                sqlite3_bind_double(s, 10, r->DateReception);
                sqlite3_bind_text(s, 11, commentaire.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(s, 12, r->Deploye);
                Pas(s);
            }
        sqlite3_finalize(s);
        Executer("COMMIT");
        Executer("ANALYZE");
    }
    // The follow-ups of the unsettled facts of every class over [de, a], each pupil under one class of
    // the period (the lowest record number), by pupil name, class and fact date; their number and
    // that of the facts.
    std::pair<int64_t, int64_t> Lister(double de, double a) {
        sqlite3_stmt* q = Preparer(
            "SELECT e.nom, c.nom, f.genre, f.id, f.debut, s.id, s.action_envoi, s.agent_envoi, s.date_envoi, "
            "s.interlocuteur, s.action_reception, s.agent_reception, s.date_reception, s.commentaire "
            "FROM (SELECT eleve, MIN(classe) AS classe FROM appartenance WHERE debut <= ?2 AND fin >= ?1 GROUP BY eleve) m "
            "JOIN eleve e ON e.id = m.eleve JOIN classe c ON c.id = m.classe "
            "JOIN fait f ON f.eleve = m.eleve AND f.regle = 0 AND f.debut < ?2 + 1 AND f.debut >= ?1 "
            "JOIN suivi s ON s.genre = f.genre AND s.reference = f.id "
            "ORDER BY e.nom COLLATE NOCASE, c.nom COLLATE NOCASE, f.debut, f.genre, f.id, s.id");
        sqlite3_bind_double(q, 1, std::trunc(de));
        sqlite3_bind_double(q, 2, std::trunc(a));
        int64_t lignes = 0, faits = 0;
        std::pair<int64_t, int64_t> precedent{-1, -1};
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++lignes;
            const std::pair<int64_t, int64_t> f{sqlite3_column_int64(q, 2), sqlite3_column_int64(q, 3)};
            if (f != precedent) ++faits;
            precedent = f;
        }
        sqlite3_finalize(q);
        return {lignes, faits};
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* Preparer(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        return s;
    }
    static void Pas(sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3* db_ = nullptr;
};

void BM_SuivisNonReglesAnnee(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_suivis_non_regles", 0, "");
    if (!base.pret) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    // the program's rights, which the administration's module gives the screens
    for (const Module& m : ModulesAdmin())
        if (std::string(m.nom) == "DroitsFonctionnels") m.initialiser();
    // a user of the office who may enter absences, the base open for modification
    essai::ConnexionDonnees connexion;
    if (!connexion.ConnecterSansFenetre(essai::kSecretaire) || !AdministrationEcrans.AutoriseSaisieAbsences() ||
        !AdministrationEcrans.AccesModification()) {
        etat.SkipWithError("connexion");
        return;
    }
    const CalendrierBase cal = LireCalendrier();
    const uint32_t total = bench::Taille(60000u, 600u);
    const std::vector<uint32_t> classes = AgrandirEcoleSNR(bench::EssaiRapide() ? 8 : 32, 30, cal);
    const FaitsSNR faits = classes.empty() ? FaitsSNR{} : PreparerFaitsSNR(classes, total, cal);
    const uint32_t suivis = UniteSuivis().Compter();
    if (suivis < total) {
        etat.SkipWithError("faits ou suivis refusés");
        return;
    }
    PairSNR pair;
    pair.Charger();
    EtatSuivis = {};
    EtatSuivis.Vue = kVueSuivisNonRegles;
    const PeriodeSuivis periode{cal.PremierJour, cal.DernierJour};
    double msConstruction = 0, msTri = 0, msPair = 0;
    std::pair<int64_t, int64_t> pairLignes{0, 0};
    for (auto _ : etat) {
        msConstruction = bench::Mesurer([&] { ConstruireLignesSuivisClasses(classes, periode); });
        msTri = bench::Mesurer([&] { TrierLignesSuivis(kTriSuivisEleve, kTriSuivisClasse); });
        msPair = bench::Mesurer([&] { pairLignes = pair.Lister(cal.PremierJour, cal.DernierJour); });
    }
    // in sort order, each row of an unsettled fact, one head row per fact
    const std::vector<LigneSuivi> lignes = LignesSuivisDansLOrdre();
    bool range = true;
    int64_t tetes = 0;
    std::pair<uint32_t, uint32_t> precedente{0, 0};
    for (const LigneSuivi& l : lignes) {
        const std::pair<uint32_t, uint32_t> cle{l.CleTri1, l.CleTri2};
        range = range && cle >= precedente && !LigneFaitRegle(l);
        precedente = cle;
        tetes += l.NumeroSuivi == l.PremierSuivi ? 1 : 0;
    }
    LibererLignesSuivis();
    EtatSuivis = {};
    if (lignes.empty() || !range || tetes != pairLignes.second || int64_t(lignes.size()) > pairLignes.first)
        etat.SkipWithError("the view and the peer disagree");
    const double ms = msConstruction + msTri;
    std::vector<uint32_t> eleves;
    for (uint32_t classe : classes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) eleves.push_back(e);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    const uint32_t tousFaits = UniteAbsences().Compter() + UniteRetards().Compter() + UniteAbsencesRepas().Compter();
    etat.counters["classes"] = double(classes.size());
    etat.counters["eleves"] = double(eleves.size());
    etat.counters["faits"] = double(tousFaits);
    etat.counters["faits_regles_crees"] = double(faits.regles);
    etat.counters["suivis"] = double(suivis);
    etat.counters["lignes"] = double(lignes.size());
    etat.counters["faits_non_regles"] = double(tetes);
    etat.counters["lignes_sqlite"] = double(pairLignes.first);
    etat.counters["ms_construction"] = msConstruction;
    etat.counters["ms_tri"] = msTri;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf("\n%zu classes, %zu élèves, %u faits (%u créés, %u réglés), %u suivis : %zu lignes (%lld faits non réglés) "
                "construites en %.0f ms, triées en %.0f ms ; SQLite : %lld lignes en %.1f ms\n",
                classes.size(), eleves.size(), tousFaits, faits.faits, faits.regles, suivis, lignes.size(),
                static_cast<long long>(tetes), msConstruction, msTri, static_cast<long long>(pairLignes.first), msPair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_SuivisNonReglesAnnee)->Unit(benchmark::kMillisecond)->Iterations(1);
