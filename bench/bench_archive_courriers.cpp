// The letters sent over a school year, as the archive page shows them in its pupils' tree: a copy of
// the demonstration base given 5,000 letters sent to pupils and 5,000 letters recorded as follow-ups
// of missed meals (each with its own archived file), spread over the pupils of its classes and the
// year's days. The rows built from the tables (the follow-ups' walk, the sent letters' walk, the class
// of each pupil on the letter's day, the group rows and the tree's order), then the page docked on
// a host rebuilt, put in tree mode and painted. Measured once, beside SQLite answering the same rows
// (the follow-ups one per file, the sent letters, the class on the day) with the class and pupil
// counts, in the tree's order. Target: 0.5 s for the page.
// Counters: letters, rows, milliseconds of the rows, of the page and of SQLite, their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "Mesure.h"
#include "SqliteBanc.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/EcnAffArchiveCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "dialogs/EtatVieScolaire.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlAffArchiveCourrier.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

std::string NomArchiveAC(uint32_t n) {
    char t[16];
    std::snprintf(t, sizeof t, "%08u.ACO", n);
    return t;
}

// `total` letters of each source over the pupils of the base's classes; false when the base lacks them.
bool PreparerCourriersAC(uint32_t total, uint32_t& modele) {
    const CalendrierBase cal = LireCalendrier();
    std::vector<uint32_t> eleves;
    for (uint32_t classe : bench::NumerosBanc(UniteClasses()))
        for (uint32_t e : ElevesDeClasseEntreDates(classe, cal.PremierJour, cal.DernierJour)) eleves.push_back(e);
    if (eleves.empty() || ActionDeSuiviCourrier() == 0) return false;
    if (!CreerLettreType("Banc archive", 1, 0, 0, "BANCARCH.COU", 0, true, false)) return false;
    modele = NumeroCourant(UniteLettresTypes());
    const double debut = std::trunc(cal.PremierJour), jours = std::max(1.0, std::trunc(cal.DernierJour) - debut);
    TCrochetTable crochet;
    for (uint32_t k = 0; k < total; ++k) {
        const uint32_t eleve = eleves[(k * 37) % eleves.size()];
        const double date = debut + std::fmod(k * 7.0, jours) + 0.4;
        if (!CreerAbsenceRepas(eleve, uint8_t(1 + k % 2), std::trunc(date))) return false;
        Suivi s{};
        SuiviVider(s);
        s.Genre = kSuiviAbsenceRepas;
        s.Reference = NumeroCourant(UniteAbsencesRepas());
        s.ActionEnvoi = ActionDeSuiviCourrier();
        s.LettreType = modele;
        s.DateEnvoi = date;
        s.FichierLettre.Affecter(NomArchiveAC(k + 1));
        if (!CreerSuivi(s)) return false;
        CourrierEnvoye r;
        CourrierEnvoyeInitialiser(r);
        r.Genre = kCourrierEleve;
        r.Destinataire = eleves[(k * 53 + 11) % eleves.size()];
        r.Date = debut + std::fmod(k * 11.0, jours) + 0.6;
        r.LettreType = modele;
        r.Titre.Affecter("M. PARENT");
        r.NomFichier.Affecter(NomArchiveAC(total + k + 1));
        if (!AjouterCourrierEnvoye(r)) return false;
    }
    return true;
}

// The SQLite peer: classes, pupils, memberships, the template, the follow-ups and the sent letters.
class PairAC {
public:
    explicit PairAC(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT)");
        Executer("CREATE TABLE appartenance (classe INTEGER, eleve INTEGER, debut REAL, fin REAL)");
        Executer("CREATE INDEX appartenance_eleve ON appartenance (eleve)");
        Executer("CREATE TABLE lettre (id INTEGER PRIMARY KEY, libelle TEXT)");
        Executer("CREATE TABLE suivi (id INTEGER PRIMARY KEY, eleve INTEGER, date REAL, lettre INTEGER, fichier TEXT, action INTEGER)");
        Executer("CREATE INDEX suivi_date ON suivi (date)");
        Executer("CREATE TABLE envoi (id INTEGER PRIMARY KEY, eleve INTEGER, date REAL, lettre INTEGER, fichier TEXT, titre TEXT)");
        Executer("CREATE INDEX envoi_date ON envoi (date)");
    }
    ~PairAC() { sqlite3_close(db_); }
    void Charger(uint32_t modele) {
        Executer("BEGIN");
        bench::ChargerClassesElevesBanc(db_);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO lettre VALUES (?, 'Banc archive')", -1, &s, nullptr);
        sqlite3_bind_int64(s, 1, modele);
        sqlite3_step(s);
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO suivi VALUES (?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (uint32_t n : bench::NumerosBanc(UniteSuivis()))
            if (const auto r = LireEnregistrement<Suivi>(n); r && r->Genre == kSuiviAbsenceRepas && r->LettreType) {
                const auto fait = LireEnregistrement<AbsenceRepas>(r->Reference);
                sqlite3_bind_int64(s, 1, n);
                sqlite3_bind_int64(s, 2, fait ? fait->Eleve : 0);
                sqlite3_bind_double(s, 3, r->DateEnvoi);
                sqlite3_bind_int64(s, 4, r->LettreType);
                sqlite3_bind_text(s, 5, r->FichierLettre.Texte().c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(s, 6, r->ActionEnvoi);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db_, "INSERT INTO envoi VALUES (?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
        for (uint32_t n : bench::NumerosBanc(UniteCourriersEnvoyes()))
            if (const auto r = LireEnregistrement<CourrierEnvoye>(n); r && r->Genre == kCourrierEleve) {
                sqlite3_bind_int64(s, 1, n);
                sqlite3_bind_int64(s, 2, r->Destinataire);
                sqlite3_bind_double(s, 3, r->Date);
                sqlite3_bind_int64(s, 4, r->LettreType);
                sqlite3_bind_text(s, 5, r->NomFichier.Texte().c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(s, 6, r->Titre.Texte().c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        sqlite3_finalize(s);
        Executer("COMMIT");
    }
    // The tree's rows: letters, then the class and pupil counts, in the tree's order; their number.
    int64_t Lister(double de, double a, uint32_t action) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(
            db_,
            "WITH l AS (SELECT eleve, MIN(date) AS date, lettre, fichier, '' AS titre FROM suivi "
            "           WHERE action = ?3 AND lettre <> 0 AND date BETWEEN ?1 AND ?2 GROUP BY fichier "
            "           UNION ALL SELECT eleve, date, lettre, fichier, titre FROM envoi WHERE date BETWEEN ?1 AND ?2), "
            "r AS (SELECT COALESCE((SELECT c.nom FROM appartenance m JOIN classe c ON c.id = m.classe "
            "                       WHERE m.eleve = l.eleve AND m.debut <= l.date AND m.fin >= CAST(l.date AS INTEGER) LIMIT 1), "
            "                      'Sans classe') AS classe, e.nom AS nom, t.libelle AS modele, l.date AS date, l.fichier AS fichier, "
            "              l.titre AS titre "
            "       FROM l JOIN eleve e ON e.id = l.eleve LEFT JOIN lettre t ON t.id = l.lettre) "
            "SELECT classe, nom, 3 AS niveau, modele, date, fichier, titre, 1 FROM r "
            "UNION ALL SELECT classe, '', 1, '', 0, '', '', COUNT(*) FROM r GROUP BY classe COLLATE NOCASE "
            "UNION ALL SELECT classe, nom, 2, '', 0, '', '', COUNT(*) FROM r GROUP BY classe COLLATE NOCASE, nom COLLATE NOCASE "
            "ORDER BY 1 COLLATE NOCASE, 2 COLLATE NOCASE, 3, 4 COLLATE NOCASE",
            -1, &q, nullptr);
        sqlite3_bind_double(q, 1, de);
        sqlite3_bind_double(q, 2, a);
        sqlite3_bind_int64(q, 3, action);
        int64_t n = 0;
        while (sqlite3_step(q) == SQLITE_ROW) ++n;
        sqlite3_finalize(q);
        return n;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
};

void BM_ArchiveCourriersAnnee(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_archive_courriers", 0, "");
    const uint32_t total = bench::Taille(5000u, 50u);
    uint32_t modele = 0;
    if (!base.pret || !PreparerCourriersAC(total, modele)) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    AdministrationEcrans.AutoriseAccesCourriersResponsables = [] { return true; };
    const CalendrierBase cal = LireCalendrier();
    const double de = std::trunc(cal.PremierJour), a = std::trunc(cal.DernierJour);
    VieScolaire.DateDebut = de;
    VieScolaire.DateFin = a;
    QTemporaryDir dossierPair;
    PairAC pair(dossierPair.filePath("pair.sqlite").toStdString());
    pair.Charger(modele);
    QWidget hote;
    hote.resize(1400, 900);
    GroupeArchiveCourant = kGroupeArchiveEleves;
    AfficherArchiveCourrier(&hote);
    hote.show();
    double msLignes = 0, msPage = 0, msPair = 0;
    size_t lignes = 0;
    int64_t lignesPair = 0;
    for (auto _ : etat) {
        msLignes = bench::Mesurer([&] { lignes = ConstruireLignesArchiveCourrier(kCourrierEleve, de, a).size(); });
        msPage = bench::Mesurer([&] {
            ReconstruireListeArchive();
            AppliquerNiveauArchive(3);
            benchmark::DoNotOptimize(hote.grab());
        });
        msPair = bench::Mesurer([&] { lignesPair = pair.Lister(de, a + 1, ActionDeSuiviCourrier()); });
    }
    const int32_t visibles = NombreLignesVisiblesArchive();
    MasquerArchiveCourrier();
    // the page shows every row of the tree; SQLite's count is printed beside it
    if (lignes == 0 || visibles != int32_t(lignes)) etat.SkipWithError("the page does not show the rows built");
    etat.counters["courriers"] = double(2 * total);
    etat.counters["lignes"] = double(lignes);
    etat.counters["lignes_sqlite"] = double(lignesPair);
    etat.counters["ms_lignes"] = msLignes;
    etat.counters["ms_page"] = msPage;
    etat.counters["ms_sqlite"] = msPair;
    etat.counters["x_sqlite"] = msPair > 0 ? msPage / msPair : 0;
    std::printf("\n%u courriers : %zu lignes construites en %.0f ms, page reconstruite et peinte en %.0f ms ; SQLite : %lld lignes en %.1f ms\n",
                2 * total, lignes, msLignes, msPage, static_cast<long long>(lignesPair), msPair);
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_ArchiveCourriersAnnee)->Unit(benchmark::kMillisecond)->Iterations(1);
