// The punishment list of every class over the school year: a copy of the demonstration base given
// 3,000 punishments (every nature, the reasons, teachers, staff and nobody asking, half the
// detentions and community work scheduled with a place, an hour and a supervisor), spread over the
// pupils of its classes and the year's open days. The list built as the screen builds it (each
// class's pupils over the year, each punishment through the criteria, its row's texts and ranks,
// the rows kept in sort order), then sorted on the class and the request date. Measured once,
// beside SQLite answering the same filter (period, natures, reasons, requesters) over the same
// memberships, in the same order. Target: 200 ms for the list.
// Counters: classes, pupils, punishments, rows, milliseconds of the build, of the sort and of SQLite, their
// ratio.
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
#include "SqliteBanc.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

// `total` punishments over the pupils of the base's classes; their record numbers.
std::vector<uint32_t> PreparerPunitionsLP(uint32_t total) {
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0)
        NaturesPunitionCreerParDefaut();
    if (LieuxDossierNombre() == 0)
        LieuxDossierCreerParDefaut();
    if (ObjetsDossierNombre() == 0)
        ObjetsDossierCreerParDefaut();
    const CalendrierBase cal = LireCalendrier();
    std::vector<uint32_t> eleves;
    for (uint32_t classe : bench::NumerosBanc(UniteClasses()))
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour))
            eleves.push_back(e);
    std::vector<uint32_t> professeurs, agents = bench::NumerosBanc(UniteAgents()),
                                       lieux = bench::NumerosBanc(UniteLieuxDossier()), objets, natures;
    for (uint32_t p : bench::NumerosBanc(UniteProfesseurs()))
        if (const auto r = LireEnregistrement<Professeur>(p); r && !r->Nom.Texte().empty())
            professeurs.push_back(p);
    for (uint32_t o : bench::NumerosBanc(UniteObjetsDossier()))
        if (const auto r = LireEnregistrement<ObjetDossier>(o); r && r->Categorie == 0)
            objets.push_back(o);
    for (uint8_t g = kGenrePunitionRetenue; g <= kGenrePunitionAutre; ++g)
        if (const uint32_t n = NaturePunitionDeGenre(g))
            natures.push_back(n);
    std::vector<double> jours;
    for (double d = std::trunc(cal.PremierJour); d <= cal.DernierJour; d += 1)
        if (AdministrationEcrans.EstJourOuvreAnnee(true, d))
            jours.push_back(d);
    if (eleves.empty() || professeurs.empty() || natures.empty() || jours.empty())
        return {};
    std::vector<uint32_t> faites;
    for (uint32_t k = 0; k < total; ++k) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleves[(k * 37) % eleves.size()];
        r.Nature = natures[k % natures.size()];
        r.DateDemande = jours[(k * 13) % jours.size()] + 0.4;
        if (!objets.empty() && k % 5 != 0)
            r.ObjetDossier = objets[k % objets.size()];
        if (k % 3 == 0)
            r.ProfesseurDemandeur = professeurs[k % professeurs.size()];
        else if (k % 3 == 1 && !agents.empty())
            r.AgentDemandeur = agents[k % agents.size()];
        r.Duree = 60;
        r.CommentaireDemande.Affecter("Copier le règlement\r\nle rendre signé");
        const uint8_t genre = NaturePunitionGenreDe(r.Nature);
        if ((genre == kGenrePunitionRetenue || genre == kGenrePunitionTIG) && k % 2 == 0) {
            r.DateExecution = jours[(k * 13 + 5) % jours.size()];
            r.PlaceExecution = int32_t(1 + k % 4);
            if (!lieux.empty())
                r.Lieu = lieux[k % lieux.size()];
            if (!agents.empty())
                r.AgentSurveillant = agents[(k + 1) % agents.size()];
        }
        if (!PunitionCreer(r, false))
            return {};
        faites.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
    }
    return faites;
}

// The SQLite peer: classes, pupils, memberships with their dates, punishments, and the criteria's
// sets as tables.
class PairLP {
public:
    explicit PairLP(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_classe ON appartenance (classe)");
        Executer("CREATE TABLE punition (id INTEGER PRIMARY KEY, eleve INTEGER, nature INTEGER, objet "
                 "INTEGER, professeur INTEGER, "
                 "agent INTEGER, demande REAL, execution REAL, duree INTEGER)");
        Executer("CREATE INDEX punition_eleve ON punition (eleve, demande)");
        for (const char* f : {"f_nature", "f_objet", "f_aucun", "f_professeur", "f_agent", "f_classe"})
            Executer(("CREATE TABLE " + std::string(f) + " (id INTEGER PRIMARY KEY)").c_str());
    }
    ~PairLP() { sqlite3_close(db_); }
    void Charger(const std::vector<uint32_t>& punitions, const CriteresPunition& c) {
        Executer("BEGIN");
        bench::ChargerClassesElevesBanc(db_);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO punition VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (uint32_t n : punitions) {
            const auto p = LireEnregistrement<Punition>(n);
            if (!p)
                continue;
            const int64_t v[] = {
                n, p->Eleve, p->Nature, p->ObjetDossier, p->ProfesseurDemandeur, p->AgentDemandeur};
            for (int i = 0; i < 6; ++i)
                sqlite3_bind_int64(s, i + 1, v[i]);
            sqlite3_bind_double(s, 7, p->DateDemande);
            sqlite3_bind_double(s, 8, p->DateExecution);
            sqlite3_bind_int64(s, 9, p->Duree);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        const std::pair<const char*, const LongSet*> ensembles[] = {
            {"f_nature", &c.Natures},         {"f_objet", &c.Objets},     {"f_aucun", &c.Aucun},
            {"f_professeur", &c.Professeurs}, {"f_agent", &c.Personnels}, {"f_classe", &c.Classes}};
        for (const auto& [table, e] : ensembles) {
            sqlite3_prepare_v2(db_, ("INSERT INTO " + std::string(table) + " VALUES (?)").c_str(), -1, &s,
                               nullptr);
            for (uint32_t i = 1; i <= e->Nombre; ++i) {
                sqlite3_bind_int64(s, 1, (*e)[i]);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        }
        Executer("COMMIT");
    }
    // The rows of the list, by class name and request day; their number.
    int64_t Lister(double de, double a) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(
            db_,
            "SELECT c.nom, e.nom, p.id, p.demande, p.execution, p.duree "
            "FROM (SELECT DISTINCT classe, eleve FROM appartenance WHERE debut <= ?2 AND fin >= ?1 "
            "      AND classe IN (SELECT id FROM f_classe)) m "
            "JOIN classe c ON c.id = m.classe JOIN eleve e ON e.id = m.eleve "
            "JOIN punition p ON p.eleve = m.eleve AND p.demande BETWEEN ?1 AND ?2 "
            "WHERE p.nature IN (SELECT id FROM f_nature) AND p.objet IN (SELECT id FROM f_objet) "
            "AND CASE WHEN p.agent <> 0 THEN p.agent IN (SELECT id FROM f_agent) "
            "WHEN p.professeur <> 0 THEN p.professeur IN (SELECT id FROM f_professeur) "
            "ELSE EXISTS (SELECT 1 FROM f_aucun) END "
            "ORDER BY c.nom COLLATE NOCASE, CAST(p.demande AS INTEGER)",
            -1, &q, nullptr);
        sqlite3_bind_double(q, 1, de);
        sqlite3_bind_double(q, 2, a);
        int64_t n = 0;
        while (sqlite3_step(q) == SQLITE_ROW)
            ++n;
        sqlite3_finalize(q);
        return n;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_ListePunitionsAnnee(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_liste_punitions", 0, "");
    const uint32_t total = bench::Taille(3000u, 100u);
    const std::vector<uint32_t> punitions = base.pret ? PreparerPunitionsLP(total) : std::vector<uint32_t>{};
    if (punitions.size() < total) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    // every class, nature, reason and requester, the whole year by request date
    CriteresPunition c;
    CriteresPunitionInitialiser(c, true);
    const CalendrierBase cal = LireCalendrier();
    c.DemandeDe = std::trunc(cal.PremierJour);
    c.DemandeA = std::trunc(cal.DernierJour) + 1;
    QTemporaryDir dossierPair;
    PairLP pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(punitions, c);
    LignesPunitionsEcran table;
    DesignerLignesPunitions(&table);
    double msConstruction = 0, msTri = 0, msPair = 0;
    int64_t lignesPair = 0;
    for (auto _ : etat) {
        msConstruction = bench::Mesurer([&] { ConstruireLignesPunitionsClasses(c); });
        msTri = bench::Mesurer([&] { TrierLignesPunitions("ColNomClasse", "ColDateDemandePunition"); });
        msPair = bench::Mesurer([&] { lignesPair = pair.Lister(c.DemandeDe, c.DemandeA); });
    }
    const uint32_t lignes = LignesPunitionsNombre();
    // in sort order: classes by name, then request days
    bool range = true;
    std::pair<uint32_t, uint32_t> precedente{0, 0};
    for (uint32_t p = 1; p <= lignes && range; ++p) {
        const auto l = LignePunitionALaPosition(p);
        const std::pair<uint32_t, uint32_t> cle{l ? l->CleTri1 : 0, l ? l->CleTri2 : 0};
        range = l && cle >= precedente;
        precedente = cle;
    }
    LibererLignesPunitions();
    DesignerLignesPunitions(nullptr);
    CriteresPunitionLiberer(c);
    // a pupil listed in two classes takes his row once, under the first class walked
    if (lignes == 0 || !range || int64_t(lignes) > lignesPair)
        etat.SkipWithError("the list and the peer disagree");
    const double ms = msConstruction + msTri;
    const std::vector<uint32_t> classes = bench::NumerosBanc(UniteClasses());
    std::vector<uint32_t> eleves;
    for (uint32_t classe : classes)
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour))
            eleves.push_back(e);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    etat.counters["classes"] = double(classes.size());
    etat.counters["eleves"] = double(eleves.size());
    etat.counters["punitions"] = double(punitions.size());
    etat.counters["lignes"] = lignes;
    etat.counters["lignes_sqlite"] = double(lignesPair);
    etat.counters["ms_construction"] = msConstruction;
    etat.counters["ms_tri"] = msTri;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? ms / msPair : 0;
    std::printf(
        "\n%zu classes, %zu élèves, %zu punitions : %u lignes construites en %.0f ms, triées en %.0f ms ; "
        "SQLite : %lld lignes en %.1f ms\n",
        classes.size(), eleves.size(), punitions.size(), lignes, msConstruction, msTri,
        static_cast<long long>(lignesPair), msPair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_ListePunitionsAnnee)->Unit(benchmark::kMillisecond)->Iterations(1);
