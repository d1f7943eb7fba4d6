// The composition of the teachers' web space on a copy of the demonstration base given 200 teachers'
// profiles (each with its flags under every tab): the screen docked on a host and painted (the
// columns and rows read from the options tree), then one click on the first profile's "Notes"
// top-level tab, which spreads to its five sub-tabs and writes the six flags, the screen shown again
// as the tree now holds it. Measured once, beside SQLite reading the same flags (one row a profile
// and a tab) in the grid's order and writing the six flags in one transaction. Targets: 300 ms for
// the opening, 100 ms for the click.
// Counters: profiles, rows, milliseconds of the opening, of the click and of SQLite's two steps.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "Souris.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/CompositionSite.h"

using namespace tvl;

namespace {

// `nombre` profiles with the web space and every web right the tabs ask, and their flags.
bool PreparerProfilsCS(uint32_t nombre) {
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    for (int octet : {0, 8, 28, 39, 41}) web[octet] = 1;
    TCrochetTable crochet;
    for (uint32_t i = 0; i < nombre; ++i) {
        char nom[32];
        std::snprintf(nom, sizeof nom, "Profil banc %03u", i);
        if (!CreerAutorisationProfesseur(nom, horsLigne, enseignant, web)) return false;
        DeclarerNonPublieProfilCourant();
    }
    return true;
}

// The SQLite peer: one row per profile and tab, the tab's place in the grid beside it.
class PairCS {
public:
    explicit PairCS(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE drapeau (profil INTEGER, onglet INTEGER, rang INTEGER, accessible INTEGER, publie INTEGER, "
                 "PRIMARY KEY (profil, onglet))");
    }
    ~PairCS() { sqlite3_close(db_); }
    void Charger(const CompositionWeb& c) {
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO drapeau VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (size_t k = 0; k < c.Colonnes.size(); ++k)
            for (size_t r = 0; r < c.Lignes.size(); ++r) {
                sqlite3_bind_int64(s, 1, c.Colonnes[k].Cle);
                sqlite3_bind_int64(s, 2, c.Lignes[r].Onglet);
                sqlite3_bind_int64(s, 3, int64_t(r));
                sqlite3_bind_int64(s, 4, c.Lignes[r].Modifiable[k]);
                sqlite3_bind_int64(s, 5, c.Lignes[r].Publie[k]);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        sqlite3_finalize(s);
        Executer("COMMIT");
    }
    // Every flag in the grid's order, the opening's reads: how many rows.
    int64_t Lire() {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_, "SELECT profil, onglet, accessible, publie FROM drapeau ORDER BY rang, profil", -1, &q, nullptr);
        int64_t n = 0, publies = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            ++n;
            publies += sqlite3_column_int64(q, 3);
        }
        sqlite3_finalize(q);
        benchmark::DoNotOptimize(publies);
        return n;
    }
    // The click: the six flags of one profile written in one transaction.
    void Ecrire(uint32_t profil, const std::vector<uint32_t>& onglets, bool publie) {
        Executer("BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE drapeau SET publie = ? WHERE profil = ? AND onglet = ?", -1, &s, nullptr);
        for (uint32_t o : onglets) {
            sqlite3_bind_int64(s, 1, publie);
            sqlite3_bind_int64(s, 2, profil);
            sqlite3_bind_int64(s, 3, o);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        Executer("COMMIT");
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_CompositionProfesseurs200Profils(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_composition_site", 0, "");
    const uint32_t nombre = bench::Taille(200u, 5u);
    if (!base.pret || !PreparerProfilsCS(nombre)) {
        etat.SkipWithError("demonstration base missing or refused");
        return;
    }
    const uint32_t profils = NombreProfilsProfesseurs();
    const CompositionWeb avant = DonnerCompositionProfesseurs();
    // the first column's "Notes" tab and its sub-tabs
    int ligneNotes = -1;
    std::vector<uint32_t> onglets;
    for (size_t r = 0; r < avant.Lignes.size() && ligneNotes < 0; ++r)
        if (avant.Lignes[r].Onglet == Onglet_General_Notes && avant.Lignes[r].Premier) ligneNotes = int(r);
    for (size_t r = size_t(std::max(ligneNotes, 0)); ligneNotes >= 0 && r < avant.Lignes.size(); ++r) {
        if (int(r) != ligneNotes && avant.Lignes[r].Premier) break;
        onglets.push_back(avant.Lignes[r].Onglet);
    }
    // the first profile that may change the tab and its five sub-tabs, where they are published
    int colonne = -1;
    for (size_t k = 0; ligneNotes >= 0 && k < avant.Colonnes.size() && colonne < 0; ++k) {
        bool tous = true;
        for (size_t r = size_t(ligneNotes); r < size_t(ligneNotes) + onglets.size(); ++r)
            tous = tous && avant.Lignes[r].Modifiable[k] && avant.Lignes[r].Publie[k];
        if (tous) colonne = int(k);
    }
    if (ligneNotes < 0 || onglets.size() != 6 || colonne < 0) {
        etat.SkipWithError("no Notes tab with five sub-tabs that a profile may change");
        return;
    }
    QTemporaryDir dossierPair;
    PairCS pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(avant);
    TVyxPanel hote;
    hote.resize(1400, 900);
    hote.show();
    double msOuverture = 0, msClic = 0, msLire = 0, msEcrire = 0;
    int64_t lus = 0;
    bool ecrit = false;
    for (auto _ : etat) {
        msOuverture = bench::Mesurer([&] {
            AfficherCompositionSiteProfesseurPublication(&hote);
            benchmark::DoNotOptimize(hote.grab());
        });
        QApplication::processEvents();
        TVyxStringList* liste = hote.findChild<TVyxStringList*>("ListeOngletSite");
        if (!liste) break;
        vcl::TRect r;
        liste->RectangleCellule(colonne, ligneNotes + liste->FixedRows(), r);
        msClic = bench::Mesurer([&] {
            bench::Cliquer(liste->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            // the refresh that follows the tree's change, then the paint
            QApplication::processEvents();
            benchmark::DoNotOptimize(hote.grab());
        });
        msLire = bench::Mesurer([&] { lus = pair.Lire(); });
        msEcrire = bench::Mesurer([&] { pair.Ecrire(avant.Colonnes[size_t(colonne)].Cle, onglets, false); });
    }
    // the six flags of the first profile are written
    const uint32_t espace = OptionsPublicationNoeud(0, "Espace", kEspaceProfesseurs);
    ecrit = true;
    for (uint32_t o : onglets)
        ecrit = ecrit && LireBooleenOption(OptionsPublicationChercherDescendant(espace, "Onglet", o), "NonPublie", avant.Colonnes[size_t(colonne)].Cle);
    MasquerCompositionSiteProfesseurPublication();
    if (!ecrit) etat.SkipWithError("the click did not unpublish the six tabs");
    etat.counters["profils"] = double(profils);
    etat.counters["lignes"] = double(avant.Lignes.size());
    etat.counters["ms_ouverture"] = msOuverture;
    etat.counters["ms_clic"] = msClic;
    etat.counters["ms_sqlite_lire"] = msLire;
    etat.counters["ms_sqlite_ecrire"] = msEcrire;
    std::printf("\n%u profils, %zu onglets : composition ouverte en %.0f ms (cible 300), clic sur six onglets en %.0f ms (cible 100) ; "
                "SQLite : %lld drapeaux lus en %.1f ms, six ecrits en %.1f ms\n",
                profils, avant.Lignes.size(), msOuverture, msClic, static_cast<long long>(lus), msLire, msEcrire);
    FermerBase();
#else
    etat.SkipWithError("built without the demonstration base");
#endif
}

} // namespace

BENCHMARK(BM_CompositionProfesseurs200Profils)->Unit(benchmark::kMillisecond)->Iterations(1);
