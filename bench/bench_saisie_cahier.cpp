// Showing a notebook entry after a click: on a copy of the demonstration base, the entry screen is
// docked on the week of a teacher of its first class; that teacher's course of week 5 gets an entry
// with a title, a content, 20 work items and 10 attached documents (links, so that no file is
// copied). Measured once: the mouse press on the course's cell of the week, through to the entry
// shown (title, content, attachment table and lines, the work list's rows, publication, access,
// navigation). The peer:
// SQLite fetching the same rows (the entry by course and week, its 20 work items in due-date order,
// its 10 documents through their links in label order) with prepared statements. Target: 50 ms.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>

#include "ClasseDemoBanc.h"
#include "Souris.h"
#include "controls/EtatFenetre.h"
#include "lessons/TvlGrille.h"
#include "homework/ListeTAFSaisieCahier.h"
#include "homework/SaisieCahier.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using HorlogeSC = std::chrono::steady_clock;

constexpr int32_t kSemaineSC = 5, kTravauxSC = 20, kDocumentsSC = 10;

double Ms(HorlogeSC::time_point a, HorlogeSC::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The same rows in SQLite: the entry, its work and its documents' links.
class PairSC {
public:
    explicit PairSC(const std::string& chemin) {
        sqlite3_open(chemin.c_str(), &db_);
        Executer("CREATE TABLE entree (ident INTEGER PRIMARY KEY, cours INTEGER, semaine INTEGER, titre TEXT, categorie INTEGER, "
                 "contenu TEXT, publie INTEGER)");
        Executer("CREATE UNIQUE INDEX entree_cours ON entree (cours, semaine)");
        Executer("CREATE TABLE travail (ident INTEGER PRIMARY KEY, entree INTEGER, echeance REAL, libelle TEXT, genre INTEGER)");
        Executer("CREATE INDEX travail_entree ON travail (entree, echeance)");
        Executer("CREATE TABLE document (ident INTEGER PRIMARY KEY, professeur INTEGER, nature INTEGER, libelle TEXT, adresse TEXT)");
        Executer("CREATE TABLE lien (ident INTEGER PRIMARY KEY, document INTEGER, travail INTEGER, entree INTEGER)");
        Executer("CREATE INDEX lien_entree ON lien (entree, document)");
        Executer("BEGIN");
        // other courses' entries around it, as a year holds them
        for (int c = 1; c <= 200; ++c)
            for (int s = 1; s <= 30; ++s)
                Executer(("INSERT INTO entree VALUES (NULL, " + std::to_string(c) + ", " + std::to_string(s) + ", 'x', 0, 'y', 0)").c_str());
        Executer("INSERT INTO entree VALUES (NULL, 1000, 5, 'Les fractions', 1, 'Cours sur les fractions', 0)");
        const std::string e = std::to_string(sqlite3_last_insert_rowid(db_));
        for (int i = 0; i < kTravauxSC; ++i)
            Executer(("INSERT INTO travail VALUES (NULL, " + e + ", " + std::to_string(46300 + i) + ", 'Exercice " + std::to_string(i) +
                      "', 2)").c_str());
        for (int i = 0; i < kDocumentsSC; ++i) {
            Executer(("INSERT INTO document VALUES (NULL, 1, 0, 'Site " + std::to_string(i) + "', 'https://exemple.fr/" +
                      std::to_string(i) + "')").c_str());
            Executer(("INSERT INTO lien VALUES (NULL, " + std::to_string(sqlite3_last_insert_rowid(db_)) + ", 0, " + e + ")").c_str());
        }
        Executer("COMMIT");
        sqlite3_prepare_v2(db_, "SELECT ident, titre, categorie, contenu, publie FROM entree WHERE cours = ? AND semaine = ?", -1, &entree_,
                           nullptr);
        sqlite3_prepare_v2(db_, "SELECT ident, echeance, libelle, genre FROM travail WHERE entree = ? ORDER BY echeance", -1, &travaux_,
                           nullptr);
        sqlite3_prepare_v2(db_,
                           "SELECT d.ident, d.nature, d.libelle FROM lien l JOIN document d ON d.ident = l.document "
                           "WHERE l.entree = ? AND l.travail = 0 ORDER BY d.professeur, d.libelle",
                           -1, &documents_, nullptr);
    }
    ~PairSC() {
        sqlite3_finalize(entree_);
        sqlite3_finalize(travaux_);
        sqlite3_finalize(documents_);
        sqlite3_close(db_);
    }
    // The rows read, as many as the screen shows.
    int Lire() {
        int lignes = 0;
        sqlite3_bind_int(entree_, 1, 1000);
        sqlite3_bind_int(entree_, 2, kSemaineSC);
        int64_t e = 0;
        if (sqlite3_step(entree_) == SQLITE_ROW) {
            e = sqlite3_column_int64(entree_, 0);
            lignes += sqlite3_column_bytes(entree_, 3) > 0 ? 1 : 0;
        }
        sqlite3_reset(entree_);
        for (sqlite3_stmt* s : {travaux_, documents_}) {
            sqlite3_bind_int64(s, 1, e);
            while (sqlite3_step(s) == SQLITE_ROW) lignes += sqlite3_column_bytes(s, 2) > 0 ? 1 : 0;
            sqlite3_reset(s);
        }
        return lignes;
    }

private:
    void Executer(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *entree_ = nullptr, *travaux_ = nullptr, *documents_ = nullptr;
};

void BM_AfficherCahierApresClic(benchmark::State& etat) {
    bench::ClasseDemoBanc& b = bench::ClasseDemoDuBanc("bench_saisie_cahier", 0, "CDT");
    if (b.classe == 0) {
        etat.SkipWithError("demonstration base missing or without a class");
        return;
    }
    // the class's first course that has a teacher, and that teacher
    uint32_t cours = 0, professeur = 0;
    ParcourirCoursDeStatut(kCoursNormal, [&] {
        const uint32_t c = CoursNumeroCourant();
        if (CoursCourant().Classe == b.classe && CoursCourant().Semaines.Contient(kSemaineSC) && LirePremierProfesseurCours(c)) {
            cours = c;
            professeur = LirePremierProfesseurCours(c);
        }
        return cours != 0;
    });
    const auto c = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!c) {
        etat.SkipWithError("no course with a teacher in week 5");
        return;
    }
    TypeDomaineHebdomadaire semaine{};
    semaine.Ajouter(kSemaineSC);
    if (!CahierDeTexteExiste(cours, semaine)) CreerCahierDeTexte("Les fractions", cours, semaine);
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ModifierContenuCahierDeTexte(CreerTexteChaine("Cours sur les fractions"));
    const double jour = std::floor(ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), kSemaineSC)));
    for (int i = 0; i < kTravauxSC; ++i) CreerTravailAFaire("Exercice " + std::to_string(i), kTravailAFaire, cahier, jour + 1 + i);
    for (int i = 0; i < kDocumentsSC; ++i) {
        DocumentJoint d{};
        d.Nature = kNatureDocumentLien;
        d.Professeur = professeur;
        d.Libelle.Affecter("Site " + std::to_string(i));
        d.Adresse.Affecter("https://exemple.fr/" + std::to_string(i));
        AjouterDocumentJoint(d, 0, cahier, false, jour);
    }
    QTemporaryDir dossierPair;
    PairSC pair(dossierPair.filePath("pair.sqlite").toStdString());

    // the screen per teacher on that teacher's week 5, another course chosen
    SelectionRessources[kVueRessourceProfesseurs].Remplacer(professeur);
    EtatCahier() = {};
    QWidget hote;
    hote.resize(1280, 760);
    hote.show();
    AfficherSaisieCahier(&hote, false);
    QApplication::processEvents();
    TFicheAffSaisieCahier* f = FicheSaisieCahier();
    // the day picked in the date picker's calendar
    if (f) f->SaisieDate->SetDate(jour);
    QApplication::processEvents();
    if (!f || !f->GrilleVyxProf || f->SemaineChoisie() != kSemaineSC) {
        RetirerSaisieCahier();
        etat.SkipWithError("the entry screen did not open on week 5");
        return;
    }
    TGrilleZoom* g = f->GrilleVyxProf.get();
    const int32_t ppj = PlacesParJourGrille();
    const TCoordonneeGrille cellule{int32_t(c->Place) / ppj - (g->PremierJour() - 1), int32_t(c->Place) % ppj};
    const vcl::TRect r = g->RectangleCellule(cellule);
    double ecran = 0, sqlite = 0;
    int lignesPair = 0;
    for (auto _ : etat) {
        const auto t0 = HorlogeSC::now();
        bench::Cliquer(g->PanelCellules(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        const auto t1 = HorlogeSC::now();
        lignesPair = pair.Lire();
        const auto t2 = HorlogeSC::now();
        ecran = Ms(t0, t1);
        sqlite = Ms(t1, t2);
    }
    TTableStockage* lignes = f->ListeTravaux() ? f->ListeTravaux()->TableLignes() : nullptr;
    const uint32_t lignesTravaux = lignes ? StockageNombreRecords(lignes) : 0;
    const bool montre = f->CahierAffiche() == cahier && LireDocumentsCahier().empty() && !LireSitesCahier().empty() &&
                        lignesTravaux >= uint32_t(kTravauxSC);
    RetirerSaisieCahier();
    if (!montre) etat.SkipWithError("the click did not show the entry with its work and documents");
    etat.counters["ms_ecran"] = ecran;
    etat.counters["ms_sqlite"] = sqlite;
    std::printf("\nclic puis entrée affichée (%d travaux, %d documents) : %.1f ms ; SQLite, les mêmes lignes (%d) : %.3f ms\n", kTravauxSC,
                kDocumentsSC, ecran, lignesPair, sqlite);
}
BENCHMARK(BM_AfficherCahierApresClic)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
