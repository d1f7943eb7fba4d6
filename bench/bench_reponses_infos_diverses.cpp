// The answers mode of a news item on a copy of the demonstration base grown to 1,000 pupils spread
// over its classes: a yes/no item addressed to every class, 600 pupils answered (yes, no, both in
// turn). The answers tree is built (every class, level and pupil counted) and its screen docked on a
// host and painted, first as it opens (everyone and the levels), then with every level and class
// opened. Beside it, in the same run: SQLite counting the same answers by class and by level (each
// pupil once in his level) from the same rows. Target: 300 ms for the mode built and painted.
// Counters: pupils, answers, rows, milliseconds of the mode (first round and median), opened, SQLite.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "marks/ReponsesInfo.h"
#include "marks/saisie/EcnDevoir.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/ReponsesInfosDiversesInternet.h"

using namespace tvl;

namespace {

struct ReponseBanc {
    uint32_t eleve, classe, niveau;
    int choix; // 0 none, 1 yes, 2 no
};

// The SQLite peer: the pupils' classes and their answers, counted by class and by level.
class PairReponses {
public:
    explicit PairReponses(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE appartenance (eleve INTEGER, classe INTEGER, niveau INTEGER, PRIMARY KEY (eleve, classe)) WITHOUT ROWID");
        Executer("CREATE TABLE reponse (eleve INTEGER PRIMARY KEY, choix INTEGER)");
        Executer("CREATE INDEX appartenance_classe ON appartenance (classe)");
    }
    ~PairReponses() { sqlite3_close(db_); }
    void Charger(const std::vector<ReponseBanc>& lignes) {
        Executer("BEGIN");
        sqlite3_stmt* a = nullptr;
        sqlite3_stmt* r = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO appartenance VALUES (?, ?, ?)", -1, &a, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO reponse VALUES (?, ?)", -1, &r, nullptr);
        for (const ReponseBanc& l : lignes) {
            sqlite3_bind_int64(a, 1, l.eleve);
            sqlite3_bind_int64(a, 2, l.classe);
            sqlite3_bind_int64(a, 3, l.niveau);
            sqlite3_step(a);
            sqlite3_reset(a);
            if (l.choix == 0) continue;
            sqlite3_bind_int64(r, 1, l.eleve);
            sqlite3_bind_int64(r, 2, l.choix);
            sqlite3_step(r);
            sqlite3_reset(r);
        }
        sqlite3_finalize(a);
        sqlite3_finalize(r);
        Executer("COMMIT");
    }
    // Answered, concerned, yes and no of every class, then of every level: how many rows.
    size_t Compter() {
        size_t lignes = 0;
        for (const char* sql : {"SELECT a.classe, COUNT(r.eleve), COUNT(*), SUM(r.choix = 1), SUM(r.choix = 2) FROM appartenance a "
                                "LEFT JOIN reponse r ON r.eleve = a.eleve GROUP BY a.classe",
                                "SELECT n.niveau, COUNT(r.eleve), COUNT(*), SUM(r.choix = 1), SUM(r.choix = 2) FROM "
                                "(SELECT eleve, MIN(niveau) AS niveau FROM appartenance GROUP BY eleve) n "
                                "LEFT JOIN reponse r ON r.eleve = n.eleve GROUP BY n.niveau"}) {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db_, sql, -1, &q, nullptr);
            while (sqlite3_step(q) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_int64(q, 1) + sqlite3_column_int64(q, 3));
                ++lignes;
            }
            sqlite3_finalize(q);
        }
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_ModeReponses1000Eleves600Reponses(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_reponses_infos_diverses", 0, "");
    if (!base.pret) {
        etat.SkipWithError("demonstration base missing");
        return;
    }
    const uint32_t nombreEleves = bench::Taille(1000u, 40u), nombreReponses = bench::Taille(600u, 24u);
    const std::vector<uint32_t> classes = bench::NumerosBanc(UniteClasses());
    if (classes.empty()) {
        etat.SkipWithError("no class");
        return;
    }
    const double jour = ReponsesInfoAujourdhui();
    for (uint32_t i = StockageNombreRecords(UniteEleves().Table()), k = 0; i < nombreEleves; ++i, ++k) {
        char nom[32];
        std::snprintf(nom, sizeof nom, "BANC%04u", i);
        if (!CreerEleve(nom, "Essai", classes[k % classes.size()], 40000)) {
            etat.SkipWithError("a pupil refused");
            return;
        }
    }
    if (!InformationDiverseCreer(0, 0, "Sortie de fin d'annee", "Viendrez-vous ?", "La direction", kReponseOuiNon, jour, jour - 10,
                                 jour + 60, true, 0, 100)) {
        etat.SkipWithError("the item refused");
        return;
    }
    const uint32_t info = InformationDiverseCouranteNumero();
    // the tree's reference day: today, brought into the school year
    const double dansAnnee = DateDansAnneeScolaire(jour);
    std::vector<ReponseBanc> lignes;
    for (uint32_t c : classes) {
        if (!CreerRelationInfoDiverseClasse(c, info)) {
            etat.SkipWithError("a class link refused");
            return;
        }
        const auto classe = LireEnregistrement<Classe>(UniteClasses(), c);
        for (uint32_t e : ElevesDeClasseEntreDates(c, dansAnnee, dansAnnee)) lignes.push_back({e, c, classe ? classe->Niveau : 0, 0});
    }
    uint32_t reponses = 0;
    for (ReponseBanc& l : lignes) {
        if (reponses >= nombreReponses) break;
        if (ReponseQuestionnaireDe(info, l.eleve)) continue;
        l.choix = 1 + int(reponses % 2);
        uint8_t choix[7] = {uint8_t(1u << l.choix)};
        if (!ReponseQuestionnaireCreer(info, l.eleve, choix, jour - 1, 0, reponses % 3 == 0)) {
            etat.SkipWithError("an answer refused");
            return;
        }
        ++reponses;
    }
    // a pupil in two classes answered once: the peer holds his answer once
    for (ReponseBanc& l : lignes)
        if (l.choix == 0)
            if (const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(info, l.eleve)))
                l.choix = r->ReponseEnumere[0] & 2 ? 1 : 2;
    QTemporaryDir dossierPair;
    PairReponses pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(lignes);

    QWidget hote;
    hote.resize(520, 900);
    hote.show();
    QApplication::processEvents();
    size_t lignesMontrees = 0, lignesOuvertes = 0, lignesPair = 0;
    std::string tous;
    auto mode = [&] {
        StockageAllerAuRecord(UniteInformationsDiverses().Table(), info);
        AfficherReponsesInfosDiverses(&hote);
        ActualiserReponsesInfosDiverses();
        benchmark::DoNotOptimize(hote.grab());
        TFicheInternetReponsesInfosDiverses* f = FicheInternetReponsesInfosDiverses;
        lignesMontrees = f ? f->Lignes.size() : 0;
        if (f && !f->Lignes.empty()) tous = ReponsesInfoTexteReponses(f->Lignes.front().Ligne);
    };
    // every level, then every class, opened as the double clicks open them, and painted
    auto ouvrir = [&] {
        TFicheInternetReponsesInfosDiverses* f = FicheInternetReponsesInfosDiverses;
        if (!f) return;
        for (int32_t genre : {kReponsesNiveau, kReponsesClasse}) {
            std::vector<uint32_t> numeros;
            for (const LigneArbreReponsesInfo& l : f->Lignes)
                if (l.Ligne.Genre == genre && !l.Ligne.Deployee) numeros.push_back(l.Numero);
            for (uint32_t n : numeros) ReponsesInfoBasculerDeploiement(n);
            f->Relire(0);
        }
        benchmark::DoNotOptimize(hote.grab());
        lignesOuvertes = f->Lignes.size();
    };
    // the tree taken away and forgotten: the next round opens it as the user first sees it
    auto fermer = [] {
        MasquerReponsesInfosDiverses();
        FinaliserReponsesInfosDiversesInternet();
        QApplication::processEvents();
    };
    std::vector<double> premier;
    bench::Medianes med, medOuvert;
    const int tours = bench::EssaiRapide() ? 1 : 9;
    for (auto _ : etat) {
        premier.push_back(bench::Mesurer(mode));
        fermer();
        med = bench::MedianesAlternees(tours, mode, [&] { lignesPair = pair.Compter(); }, fermer);
        medOuvert = bench::MedianesAlternees(
            tours, [&] { mode(); ouvrir(); }, [&] { lignesPair = pair.Compter(); }, fermer);
    }
    std::vector<uint32_t> distincts;
    uint32_t repondus = 0;
    for (const ReponseBanc& l : lignes)
        if (std::find(distincts.begin(), distincts.end(), l.eleve) == distincts.end()) {
            distincts.push_back(l.eleve);
            repondus += l.choix != 0;
        }
    const std::string attendu = std::to_string(repondus) + "/" + std::to_string(distincts.size()) + " ";
    if (tous != attendu) etat.SkipWithError("the total row does not count each pupil once");
    if (reponses != nombreReponses) etat.SkipWithError("fewer answers than asked");
    if (lignesOuvertes <= distincts.size()) etat.SkipWithError("the opened tree does not show every pupil");
    if (lignesPair < classes.size()) etat.SkipWithError("SQLite does not count every class");
    etat.counters["eleves"] = double(StockageNombreRecords(UniteEleves().Table()));
    etat.counters["concernes"] = double(lignes.size());
    etat.counters["reponses"] = double(reponses);
    etat.counters["lignes_ouvertes"] = double(lignesOuvertes);
    etat.counters["ms_mode_premiere"] = premier.empty() ? 0 : premier.front();
    etat.counters["ms_mode"] = med.notre;
    etat.counters["ms_mode_ouvert"] = medOuvert.notre;
    etat.counters["ms_sqlite"] = med.pair;
    std::printf("\n%u eleves dont %zu concernes, %u reponses (%s dans la ligne Tous, attendu %s) : mode reponses construit et peint en "
                "%.1f ms (premiere fois %.1f ms, %zu lignes), tout ouvert en %.1f ms (%zu lignes), cible 300 ; SQLite compte par classe "
                "et par niveau en %.2f ms (%zu lignes)\n",
                StockageNombreRecords(UniteEleves().Table()), lignes.size(), reponses, tous.c_str(), attendu.c_str(), med.notre,
                premier.empty() ? 0.0 : premier.front(), lignesMontrees, medOuvert.notre, lignesOuvertes, med.pair, lignesPair);
    FermerBase();
#else
    etat.SkipWithError("built without the demonstration base");
#endif
}

} // namespace

BENCHMARK(BM_ModeReponses1000Eleves600Reponses)->Unit(benchmark::kMillisecond)->Iterations(1);
