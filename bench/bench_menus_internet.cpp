// The canteen menus page on a copy of the demonstration base: a month of 31 days whose 62 meals
// (lunch and dinner) each hold six dishes, one of each kind, among 300. The month grid is built,
// filled as the menus grid fills it (every meal in date order, six lines each, the line's text the
// names of the meal's dishes of that line's kind in name order, the public holidays shaded) and
// painted. Beside it, in the same run: SQLite joining the same rows (meals × links × dishes, sorted
// by date, kind and name) into the same 372 texts. Target: 150 ms for the page.
// Counters: meals, dishes, milliseconds of the page (first round and median) and of SQLite.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/web/TvlCantine.h"
#include "web/TableauMensuel.h"

using namespace tvl;

namespace {

constexpr uint32_t kIndexDateRepasBanc = 3;

// The menus grid's filling: six items per meal, the holidays shaded.
class TTableauMenusBanc : public TTableauMensuel {
public:
    using TTableauMensuel::TTableauMensuel;
    void RemplirElements() override {
        TTableStockage* t = UniteRepas().Table();
        if (!t) return;
        TPositionSauvee position(t);
        for (bool ok = StockageAllerAuPremier(t, kIndexDateRepasBanc); ok; ok = StockageAllerAuSuivant(t, kIndexDateRepasBanc)) {
            const uint32_t numero = StockageNumeroRecordCourant(t);
            const RepasCantine repas = RepasCourant();
            for (int ligne = 1; ligne <= 6; ++ligne) {
                ElementTableauMensuel e;
                e.objet = numero;
                e.date = e.debut = e.fin = repas.Date;
                e.ligne = ligne;
                e.titre = repas.Nom.Texte();
                TexteAlimentsDuRepas(numero, PlatDeLigneMenu(ligne), " / ", e.texte);
                e.publie = repas.Publie != 0;
                AjouterElement(e);
            }
        }
        ParcourirDemiJournees([](TDateTime d, vcl::TColor& couleur) {
            if (EstJourFerie(std::floor(d))) couleur = kCouleurFermeMensuelle;
        });
    }
};

struct MenuBanc {
    double date;
    std::string nom;
    std::vector<uint32_t> plats;  // indexes in the dishes list
};
struct PlatBanc {
    std::string nom;
    uint8_t genre;
};

// The SQLite peer: the three tables and their join, each text built as the grid builds it.
class PairMenus {
public:
    explicit PairMenus(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE plat (id INTEGER PRIMARY KEY, nom TEXT COLLATE NOCASE UNIQUE, genre INTEGER)");
        Executer("CREATE TABLE repas (id INTEGER PRIMARY KEY, date REAL UNIQUE, nom TEXT, publie INTEGER)");
        Executer("CREATE TABLE lien (repas INTEGER, plat INTEGER, PRIMARY KEY (repas, plat)) WITHOUT ROWID");
    }
    ~PairMenus() { sqlite3_close(db_); }
    void Charger(const std::vector<PlatBanc>& plats, const std::vector<MenuBanc>& menus) {
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO plat VALUES (?, ?, ?)", -1, &s, nullptr);
        for (size_t i = 0; i < plats.size(); ++i) {
            sqlite3_bind_int64(s, 1, int64_t(i + 1));
            sqlite3_bind_text(s, 2, plats[i].nom.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(s, 3, plats[i].genre);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO repas VALUES (?, ?, ?, 1)", -1, &s, nullptr);
        sqlite3_stmt* l = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO lien VALUES (?, ?)", -1, &l, nullptr);
        for (size_t i = 0; i < menus.size(); ++i) {
            sqlite3_bind_int64(s, 1, int64_t(i + 1));
            sqlite3_bind_double(s, 2, menus[i].date);
            sqlite3_bind_text(s, 3, menus[i].nom.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
            for (uint32_t p : menus[i].plats) {
                sqlite3_bind_int64(l, 1, int64_t(i + 1));
                sqlite3_bind_int64(l, 2, int64_t(p + 1));
                sqlite3_step(l);
                sqlite3_reset(l);
            }
        }
        sqlite3_finalize(s);
        sqlite3_finalize(l);
        Executer("COMMIT");
    }
    // The texts of every (meal, kind), joined by " / " in name order: how many texts.
    size_t Joindre() {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT r.id, r.date, r.nom, p.genre, p.nom FROM repas r JOIN lien l ON l.repas = r.id "
                           "JOIN plat p ON p.id = l.plat ORDER BY r.date, p.genre, p.nom",
                           -1, &q, nullptr);
        textes_.clear();
        int64_t repas = -1, genre = -1;
        while (sqlite3_step(q) == SQLITE_ROW) {
            const int64_t r = sqlite3_column_int64(q, 0), g = sqlite3_column_int64(q, 3);
            const char* nom = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
            if (r != repas || g != genre) {
                textes_.emplace_back();
                repas = r;
                genre = g;
            } else {
                textes_.back() += " / ";
            }
            textes_.back() += nom;
        }
        sqlite3_finalize(q);
        return textes_.size();
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    std::vector<std::string> textes_;
};

void BM_PageMenus62Repas300Plats(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_menus_internet", 0, "");
    if (!base.pret) {
        etat.SkipWithError("demonstration base missing");
        return;
    }
    const uint32_t nombrePlats = bench::Taille(300u, 12u);
    const int jours = bench::EssaiRapide() ? 3 : 31;
    // October of the base's school year: 31 days
    int32_t a, m, j;
    DecoderDate(Maintenant(), a, m, j);
    const TDateTime premiere = EncoderDate(m >= 8 ? a : a - 1, 9, 1);
    const TDateTime octobre = EncoderDate(m >= 8 ? a : a - 1, 10, 1);
    std::vector<PlatBanc> plats;
    std::vector<uint32_t> numerosPlats;
    for (uint32_t i = 0; i < nombrePlats; ++i) {
        char nom[64];
        std::snprintf(nom, sizeof nom, "Plat %03u de la cantine", (i * 7919u) % nombrePlats);
        plats.push_back({nom, uint8_t(i % 6)});
        if (!CreerAliment(nom, plats.back().genre)) {
            etat.SkipWithError("a dish refused");
            return;
        }
        numerosPlats.push_back(StockageNumeroRecordCourant(UniteAliments().Table()));
    }
    std::vector<MenuBanc> menus;
    for (int jour = 0; jour < jours; ++jour)
        for (int demi = 0; demi < 2; ++demi) {
            MenuBanc menu{octobre + jour + 0.5 * demi, demi ? "D\xEEner du " + std::to_string(jour + 1) : "D\xE9jeuner du " + std::to_string(jour + 1), {}};
            if (!CreerRepas(menu.nom, true, menu.date)) {
                etat.SkipWithError("a meal refused");
                return;
            }
            const uint32_t numero = StockageNumeroRecordCourant(UniteRepas().Table());
            LongSet liens;
            LongSetInitialiser(liens);
            // one dish of each kind: the line's text holds one name
            const uint32_t rang = uint32_t(menus.size()) * 6u;
            for (uint32_t k = 0; k < 6; ++k) {
                const uint32_t p = ((rang / 6 + k * 11u) % (nombrePlats / 6)) * 6 + k;
                menu.plats.push_back(p);
                LongSetAjouter(numerosPlats[p], liens);
            }
            CreerRelationsRepasAliments(liens, numero);
            LongSetLiberer(liens);
            menus.push_back(std::move(menu));
        }
    QTemporaryDir dossierPair;
    PairMenus pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(plats, menus);

    ParametresTableauMensuel p;
    p.editable = true;
    p.lignesParJour = 6;
    p.premiereDate = premiere;
    p.derniereDate = premiere + 363;
    QWidget hote;
    hote.resize(1400, 900);
    hote.show();
    QApplication::processEvents();
    std::unique_ptr<TTableauMenusBanc> grille;
    size_t elements = 0, textes = 0;
    auto page = [&] {
        grille = std::make_unique<TTableauMenusBanc>(&hote, p);
        grille->setGeometry(0, 0, 1400, 900);
        int32_t ao, mo, jo;
        DecoderDate(octobre, ao, mo, jo);
        grille->ChangerDeMois(ao, mo);
        grille->Redimensionner(1400);
        benchmark::DoNotOptimize(hote.grab());
        elements = grille->Elements().size();
    };
    std::vector<double> premier;
    bench::Medianes med;
    for (auto _ : etat) {
        premier.push_back(bench::Mesurer(page));
        grille.reset();
        med = bench::MedianesAlternees(bench::EssaiRapide() ? 1 : 9, page, [&] { textes = pair.Joindre(); }, [&] { grille.reset(); });
    }
    if (elements != menus.size() * 6) etat.SkipWithError("the grid does not hold six lines per meal");
    if (textes != menus.size() * 6) etat.SkipWithError("SQLite does not give six texts per meal");
    etat.counters["repas"] = double(menus.size());
    etat.counters["plats"] = double(nombrePlats);
    etat.counters["ms_page_premiere"] = premier.empty() ? 0 : premier.front();
    etat.counters["ms_page"] = med.notre;
    etat.counters["ms_sqlite"] = med.pair;
    std::printf("\n%zu repas de six plats parmi %u : page des menus remplie et peinte en %.1f ms (premiere fois %.1f ms, cible 150) ; "
                "SQLite joint les memes lignes en %.2f ms\n",
                menus.size(), nombrePlats, med.notre, premier.empty() ? 0.0 : premier.front(), med.pair);
    FermerBase();
#else
    etat.SkipWithError("built without the demonstration base");
#endif
}

} // namespace

BENCHMARK(BM_PageMenus62Repas300Plats)->Unit(benchmark::kMillisecond)->Iterations(1);
