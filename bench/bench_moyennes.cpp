// Every pupil's general and service averages with their ranks in the class, for one trimester and
// for the year (trimester coefficients 1, 1 and 2): 250, 1,000 or 4,000 pupils in 40 classes, 12
// services a class, 10 tests a service a trimester, every pupil marked in every test (360,000 marks
// at 1,000 pupils). Beside
// our computation over the tables, the same figures from SQLite (GROUP BY and RANK() over the same
// rows, in memory) and from one pass over a flat array: medians of rounds alternating ours and
// SQLite's, each from nothing kept. Then one
// mark typed over another after everything was computed: the pupil's service and general averages
// and his class's figures in that service, from what the averages keep. Last, the results' averages
// tables of the 40 classes (the year with its periods deployed) and their comparison, measured once
// beside SQLite's GROUP BY with the period rows. And the averages table's screen of one class of
// 35 with its 12 services (a school of that class alone), the year with its periods deployed, built
// and painted, beside the same GROUP BY over that class's marks. Last, the class averages printout
// of the 40 classes to PDF, beside the same GROUP BY and a plain PDF writer loop.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "NotesSqlBanc.h"
#include "Application.h"
#include "Essai.h"
#include "EcoleNotesBanc.h"
#include "ImprimantePdf.h"
#include "Mesure.h"
#include "PlancherPdf.h"
#include "basefile/ModulesBasefile.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "platform/windows/CodePages.h"
#include "print/ModulesPrint.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/EcnImpResultatClasseMoyenne.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/FicheResultats.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

constexpr int kClassesMoy = 40, kServicesMoy = 12, kDevoirsMoy = 10;
constexpr double kDatesMoy[3] = {45950, 46030, 46120};

// One mark as the flat array and SQLite hold it.
using LigneMoy = tvl::bench::NoteSqlBanc;

// A mark to type over: its pupil, test, class and service.
struct NoteATaper {
    uint32_t Eleve, Devoir, Classe, Service;
};

struct EcoleMoy {
    std::vector<uint32_t> Classes;
    std::vector<NoteATaper> ATaper;
    std::vector<std::vector<uint32_t>> Services; // by class
    std::vector<LigneMoy> Lignes;
    uint32_t Eleves = 0;
};

void PreparerMoyennes() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_moyennes");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        return true;
    }();
    (void)pret;
}

// The school: `classes` classes (40 unless said), the pupils shared out between them.
EcoleMoy RemplirEcole(uint32_t eleves, uint32_t classes = kClassesMoy) {
    EcoleMoy e;
    LibererTables();
    DefinirTables();
    tvl::bench::EcrireAnneeNotesBanc();
    std::vector<uint32_t> matieres, profs;
    tvl::bench::CreerMatieresProfesseursBanc(kServicesMoy, matieres, profs);
    for (uint32_t i = 0; i < classes; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "C%02u", i);
        CreerClasse(nom);
        const uint32_t classe = NumeroCourant(UniteClasses());
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        if (RelationsPeriodeClasseTrouver(classe, 3)) ModifierCoefficientRelationPeriodeClasse(0x200);
        e.Classes.push_back(classe);
        e.Services.push_back(tvl::bench::CreerServicesClasseBanc(classe, matieres, profs));
    }
    std::vector<std::vector<uint32_t>> elevesClasse(classes);
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        const size_t k = i % classes;
        if (!CreerEleve(nom, "Prenom", e.Classes[k], 40000)) continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        // The membership over the whole year, whatever the creation gave.
        CreerRelationClasseEleve(e.Classes[k], eleve, 45900, 46200);
        elevesClasse[k].push_back(eleve);
        ++e.Eleves;
    }
    for (size_t k = 0; k < e.Classes.size(); ++k)
        for (int s = 0; s < kServicesMoy; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsMoy; ++d) {
                    const uint32_t service = e.Services[k][size_t(s)];
                    if (!CreerDevoir(service, kNoteUn, false, kDatesMoy[p - 1] + d, false, false, "", kNoteVingt, false,
                                     {{service, p, 0}}))
                        continue;
                    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                    for (size_t j = 0; j < elevesClasse[k].size(); ++j) {
                        const int32_t centiemes = int32_t(((j * 37 + size_t(d) * 11 + size_t(s) * 7 + p) % 19 + 1) * 100 + (j % 4) * 25);
                        const TNote note = TNote((centiemes / 100) << 8 | (centiemes % 100));
                        if (!NoteDEleveCreer(note, elevesClasse[k][j], devoir, false)) continue;
                        e.Lignes.push_back({elevesClasse[k][j], e.Classes[k], uint32_t(s), p, centiemes});
                        if (p == 1 && d == kDevoirsMoy - 1 && size_t(s) == k % kServicesMoy && j == k % elevesClasse[k].size())
                            e.ATaper.push_back({elevesClasse[k][j], devoir, e.Classes[k], service});
                    }
                }
    return e;
}

// ---- our computation: the class figures once per (class, service), ranks from one sort.
double NotreCalcul(const EcoleMoy& e, bool annee, double& controle) {
    OublierMoyennesGardees();
    GardeContexteCalcul contexte;
    // The marks do not change during the computation: each pupil's service averages are computed
    // once, for the class's figures and again for his general average.
    GardeFiguresClasses figures;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(annee ? 1 : 2, annee ? 3 : 1);
    size_t resultats = 0;
    controle = 0;
    for (size_t k = 0; k < e.Classes.size(); ++k) {
        for (uint32_t service : e.Services[k]) {
            const FiguresClasse f =
                FiguresService(ContexteCalculAffiche(), e.Classes[k], 0, service, true, true);
            const std::vector<uint32_t> rangs = RangsDesFigures(f);
            resultats += rangs.size();
        }
        FiguresClasse g;
        if (annee) {
            // The general year average per pupil, ranked from the one list.
            for (uint32_t eleve : ElevesDeClasseEntreDates(e.Classes[k], 45900, 46200)) {
                const MoyennesTrois m =
                    MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), eleve, 0, e.Classes[k]);
                g.Eleves.push_back({eleve, m});
                ListeNotesAjouter(m.Ponderee, kNoteUn, false, false, false, kNoteVingt, false, g.Ponderees);
            }
        } else {
            g = FiguresGenerales(ContexteCalculAffiche(), e.Classes[k], 0);
        }
        resultats += RangsDesFigures(g).size();
        if (k == 0 && !g.Eleves.empty()) controle = NoteEnReel(g.Eleves.front().Moyennes.Ponderee);
    }
    return double(resultats);
}

// Every (pupil, service, period) average and rank, and each general one, one line each, for
// comparing two builds' figures, or the kept and indexed path with the plain one (no guard), each
// from nothing kept: written when TVL_MOYENNES_SORTIE names a file.
void EcrireMoyennes(const EcoleMoy& e, bool annee, bool garde, std::FILE* sortie) {
    OublierMoyennesGardees();
    GardeContexteCalcul contexte;
    std::optional<GardeFiguresClasses> figures;
    if (garde) figures.emplace();
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(annee ? 1 : 2, annee ? 3 : 1);
    const auto ecrire = [&](uint32_t classe, uint32_t service, const FiguresClasse& f) {
        const std::vector<uint32_t> rangs = RangsDesFigures(f);
        for (size_t i = 0; i < f.Eleves.size(); ++i) {
            const MoyennesTrois& m = f.Eleves[i].Moyennes;
            std::fprintf(sortie, "%s %u %u %u %04x %04x %04x %u\n", annee ? "annee" : "T1", classe, service, f.Eleves[i].Eleve,
                         unsigned(m.Brute), unsigned(m.Ponderee), unsigned(m.Troisieme), rangs[i]);
        }
        std::fprintf(sortie, "%s %u %u classe %04x %04x %04x\n", annee ? "annee" : "T1", classe, service, unsigned(f.Classe.Brute),
                     unsigned(f.Classe.Ponderee), unsigned(f.Classe.Troisieme));
    };
    for (size_t k = 0; k < e.Classes.size(); ++k) {
        for (uint32_t service : e.Services[k])
            ecrire(e.Classes[k], service,
                   FiguresService(ContexteCalculAffiche(), e.Classes[k], 0, service, true, true));
        if (annee) {
            for (uint32_t eleve : ElevesDeClasseEntreDates(e.Classes[k], 45900, 46200)) {
                const MoyennesTrois m =
                    MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), eleve, 0, e.Classes[k]);
                std::fprintf(sortie, "annee %u generale %u %04x %04x %04x\n", e.Classes[k], eleve, unsigned(m.Brute), unsigned(m.Ponderee),
                             unsigned(m.Troisieme));
            }
        } else {
            ecrire(e.Classes[k], 0, FiguresGenerales(ContexteCalculAffiche(), e.Classes[k], 0));
        }
    }
}

// ---- one typed mark: the entry's write (the test's statistics computed again), then what the
// marks grid shows of it, from what is kept of the first trimester. Each figure is checked against
// the same computed from nothing. Answers the times in milliseconds, sorted.
std::vector<double> NotesTapees(const EcoleMoy& e, std::string& erreur) {
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    OublierMoyennesGardees();
    for (uint32_t classe : e.Classes)
        FiguresGenerales(ContexteCalculAffiche(), classe, 0);
    struct Vu {
        MoyennesTrois Service, Generale;
        std::vector<uint32_t> Rangs;
        TNote Classe;
    };
    const auto voir = [](const NoteATaper& n) {
        const FiguresClasse f = FiguresService(ContexteCalculAffiche(), n.Classe, 0, n.Service, true, true);
        return Vu{MoyennesEleveService(n.Eleve, n.Service, 0, n.Classe, true, true),
                  MoyenneGeneraleEleve(ContexteCalculAffiche(), n.Eleve, 0, n.Classe), RangsDesFigures(f),
                  f.Classe.Ponderee};
    };
    std::vector<double> temps;
    for (const NoteATaper& n : e.ATaper) {
        if (!NotesDEleveChercher(n.Devoir, n.Eleve)) continue;
        const TNote avant = NoteDEleveCourante().Note, apres = TNote(avant == TNote(20 << 8) ? 3 << 8 : 20 << 8);
        Vu vu;
        temps.push_back(Mesurer([&] {
            NoteDEleveSaisirValeur(apres);
            vu = voir(n);
        }));
        if (!NotesDEleveChercher(n.Devoir, n.Eleve) || NoteDEleveCourante().Note != apres) erreur = "la note tap\xE9" "e n'est pas \xE9" "crite";
        OublierMoyennesGardees();
        const Vu frais = voir(n);
        if (frais.Service.Ponderee != vu.Service.Ponderee || frais.Generale.Ponderee != vu.Generale.Ponderee ||
            frais.Rangs != vu.Rangs || frais.Classe != vu.Classe)
            erreur = "les moyennes gard\xE9" "es diff\xE8rent du calcul complet";
        for (uint32_t classe : e.Classes)
            FiguresGenerales(ContexteCalculAffiche(), classe, 0);
    }
    std::sort(temps.begin(), temps.end());
    return temps;
}

// ---- one pass over a flat array.
double CalculPlat(const EcoleMoy& e, bool annee, double& controle) {
    const size_t n = e.Eleves + 8;
    uint32_t maxEleve = 0;
    for (const LigneMoy& l : e.Lignes) maxEleve = std::max(maxEleve, l.Eleve);
    std::vector<int64_t> somme(size_t(maxEleve + 1) * kServicesMoy * 3, 0);
    std::vector<int32_t> nombre(somme.size(), 0), classeDe(maxEleve + 1, -1);
    (void)n;
    for (const LigneMoy& l : e.Lignes) {
        if (!annee && l.Periode != 1) continue;
        const size_t i = (size_t(l.Eleve) * kServicesMoy + l.Service) * 3 + (l.Periode - 1);
        somme[i] += l.Centiemes;
        nombre[i] += 1;
        classeDe[l.Eleve] = int32_t(l.Classe);
    }
    const double coefficients[3] = {1, 1, 2};
    std::vector<double> generale(maxEleve + 1, -1), service(size_t(maxEleve + 1) * kServicesMoy, -1);
    for (uint32_t el = 0; el <= maxEleve; ++el) {
        if (classeDe[el] < 0) continue;
        double g = 0;
        int gn = 0;
        for (int s = 0; s < kServicesMoy; ++s) {
            double a = 0, c = 0;
            for (int p = 0; p < (annee ? 3 : 1); ++p) {
                const size_t i = (size_t(el) * kServicesMoy + size_t(s)) * 3 + size_t(p);
                if (nombre[i] == 0) continue;
                const double m = std::round(double(somme[i]) / nombre[i]) / 100;
                a += m * (annee ? coefficients[p] : 1);
                c += annee ? coefficients[p] : 1;
            }
            if (c == 0) continue;
            service[size_t(el) * kServicesMoy + size_t(s)] = a / c;
            g += a / c;
            ++gn;
        }
        if (gn) generale[el] = g / gn;
    }
    // Ranks by class: one sort per class and service.
    size_t resultats = 0;
    std::vector<std::vector<uint32_t>> parClasse(size_t(*std::max_element(e.Classes.begin(), e.Classes.end())) + 1);
    for (uint32_t el = 0; el <= maxEleve; ++el)
        if (classeDe[el] >= 0) parClasse[size_t(classeDe[el])].push_back(el);
    std::vector<double> v;
    const auto classer = [&](const std::vector<uint32_t>& eleves, const std::function<double(uint32_t)>& val) {
        v.clear();
        for (uint32_t el : eleves) v.push_back(val(el));
        std::vector<double> tri = v;
        std::sort(tri.begin(), tri.end(), std::greater<>());
        for (double x : v) resultats += size_t(std::lower_bound(tri.begin(), tri.end(), x, std::greater<>()) - tri.begin()) + 1 > 0;
    };
    for (const auto& eleves : parClasse) {
        if (eleves.empty()) continue;
        for (int s = 0; s < kServicesMoy; ++s)
            classer(eleves, [&](uint32_t el) { return service[size_t(el) * kServicesMoy + size_t(s)]; });
        classer(eleves, [&](uint32_t el) { return generale[el]; });
    }
    controle = parClasse[e.Classes[0]].empty() ? 0 : generale[parClasse[e.Classes[0]].front()];
    return double(resultats);
}

// ---- SQLite: the same rows in memory, GROUP BY and RANK().
struct BaseSqlMoy {
    sqlite3* Db = nullptr;
    ~BaseSqlMoy() { sqlite3_close(Db); }
};

void ChargerSql(BaseSqlMoy& b, const EcoleMoy& e) {
    sqlite3_open(":memory:", &b.Db);
    sqlite3_exec(b.Db, "CREATE TABLE notes(eleve INTEGER, classe INTEGER, service INTEGER, periode INTEGER, note INTEGER);"
                       "CREATE TABLE coef(periode INTEGER PRIMARY KEY, c REAL);"
                       "INSERT INTO coef VALUES (1, 1), (2, 1), (3, 2);",
                 nullptr, nullptr, nullptr);
    tvl::bench::ChargerNotesSqlBanc(b.Db, e.Lignes);
}

double CalculSql(BaseSqlMoy& b, bool annee, double& controle, bool periodes = false) {
    const char* trimestre =
        "WITH s AS (SELECT eleve, classe, service, ROUND(AVG(note)) / 100.0 AS moy FROM notes WHERE periode = 1"
        " GROUP BY eleve, classe, service),"
        " g AS (SELECT eleve, classe, AVG(moy) AS moy FROM s GROUP BY eleve, classe)"
        " SELECT 0, eleve, service, moy, RANK() OVER (PARTITION BY classe, service ORDER BY moy DESC) FROM s"
        " UNION ALL SELECT 1, eleve, classe, moy, RANK() OVER (PARTITION BY classe ORDER BY moy DESC) FROM g"
        " ORDER BY 1, 3, 2";
    const char* annuel =
        "WITH p AS (SELECT eleve, classe, service, periode, ROUND(AVG(note)) / 100.0 AS moy FROM notes"
        " GROUP BY eleve, classe, service, periode),"
        " s AS (SELECT eleve, classe, service, SUM(moy * c) / SUM(c) AS moy FROM p JOIN coef USING (periode)"
        " GROUP BY eleve, classe, service),"
        " g AS (SELECT eleve, classe, AVG(moy) AS moy FROM s GROUP BY eleve, classe)"
        " SELECT 0, eleve, service, moy, RANK() OVER (PARTITION BY classe, service ORDER BY moy DESC) FROM s"
        " UNION ALL SELECT 1, eleve, classe, moy, RANK() OVER (PARTITION BY classe ORDER BY moy DESC) FROM g"
        " ORDER BY 1, 3, 2";
    // The averages tables: each pupil's general average of each period and of their mean, ranked in
    // the class, and each class's average in each subject beside the other classes'.
    const char* tableaux =
        "WITH p AS (SELECT eleve, classe, service, periode, ROUND(AVG(note)) / 100.0 AS moy FROM notes"
        " GROUP BY eleve, classe, service, periode),"
        " s AS (SELECT eleve, classe, service, SUM(moy * c) / SUM(c) AS moy FROM p JOIN coef USING (periode)"
        " GROUP BY eleve, classe, service),"
        " g AS (SELECT eleve, classe, AVG(moy) AS moy FROM s GROUP BY eleve, classe),"
        " gp AS (SELECT eleve, classe, periode, AVG(moy) AS moy FROM p GROUP BY eleve, classe, periode),"
        " gm AS (SELECT eleve, classe, SUM(moy * c) / SUM(c) AS moy FROM gp JOIN coef USING (periode) GROUP BY eleve, classe),"
        " cs AS (SELECT classe, service, AVG(moy) AS moy FROM s GROUP BY classe, service)"
        " SELECT 1, eleve, classe, moy, RANK() OVER (PARTITION BY classe ORDER BY moy DESC) FROM gm"
        " UNION ALL SELECT 2, eleve, periode, moy, 0 FROM gp"
        " UNION ALL SELECT 3, eleve, service, moy, 0 FROM s"
        " UNION ALL SELECT 4, classe, service, moy, 0 FROM cs"
        " UNION ALL SELECT 5, classe, 0, AVG(moy), 0 FROM g GROUP BY classe"
        " ORDER BY 1, 3, 2";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(b.Db, periodes ? tableaux : annee ? annuel : trimestre, -1, &st, nullptr);
    size_t n = 0;
    controle = 0;
    bool premier = true;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        if (sqlite3_column_int(st, 0) == 1 && premier) {
            controle = sqlite3_column_double(st, 3);
            premier = false;
        }
    }
    sqlite3_finalize(st);
    return double(n);
}

struct MesureMoy {
    double Nous = 0, Sql = 0, Plat = 0;
    double ControleNous = 0, ControleSql = 0, ControlePlat = 0;
};
// What one school size gave.
struct TailleMoy {
    MesureMoy Trimestre, Annee;
    std::vector<double> TempsNotesTapees;
    size_t Notes = 0;
    uint32_t Eleves = 0;
    // The school's making through the tables' routines, each record in its own bracket.
    double MiseEnPlace = 0;
};
std::vector<TailleMoy> Tailles;
// Rounds of each computation, ours and SQLite's alternated, each from nothing kept.
constexpr int kToursMoy = 5;

void BM_Moyennes(benchmark::State& etat) {
    PreparerMoyennes();
    EcoleMoy e;
    TailleMoy t;
    t.MiseEnPlace = Mesurer([&] { e = RemplirEcole(bench::Taille(uint32_t(etat.range(0)), 80u)); });
    t.Notes = e.Lignes.size();
    t.Eleves = e.Eleves;
    if (t.Notes != size_t(e.Eleves) * kServicesMoy * kDevoirsMoy * 3) etat.SkipWithError("des notes manquent");
    BaseSqlMoy b;
    ChargerSql(b, e);
    const int tours = bench::EssaiRapide() ? 1 : kToursMoy;
    for (auto _ : etat) {
        for (bool annee : {false, true}) {
            MesureMoy& m = annee ? t.Annee : t.Trimestre;
            double n = 0, nSql = 0;
            const bench::Medianes md = bench::MedianesAlternees(
                tours, [&] { n = NotreCalcul(e, annee, m.ControleNous); }, [&] { nSql = CalculSql(b, annee, m.ControleSql); });
            m.Nous = md.notre;
            m.Sql = md.pair;
            if (n != double(e.Eleves) * (kServicesMoy + 1)) etat.SkipWithError("des r\xE9sultats manquent");
            if (nSql != double(e.Eleves) * (kServicesMoy + 1)) etat.SkipWithError("des r\xE9sultats SQL manquent");
            std::vector<double> plats;
            for (int i = 0; i < tours; ++i) plats.push_back(Mesurer([&] { n = CalculPlat(e, annee, m.ControlePlat); }));
            m.Plat = bench::Mediane(plats);
        }
    }
    if (const char* chemin = std::getenv("TVL_MOYENNES_SORTIE"))
        for (bool garde : {true, false})
            if (std::FILE* sortie = std::fopen(
                    (std::string(chemin) + "." + std::to_string(etat.range(0)) + (garde ? ".garde" : ".sans")).c_str(), "w")) {
                for (bool annee : {false, true}) EcrireMoyennes(e, annee, garde, sortie);
                std::fclose(sortie);
            }
    std::string erreur;
    t.TempsNotesTapees = NotesTapees(e, erreur);
    if (!erreur.empty()) etat.SkipWithError(erreur.c_str());
    etat.counters["notes"] = double(t.Notes);
    Tailles.push_back(std::move(t));
}

// ---- the results' averages tables, built quietly as a printout builds them: each class's table
// of the year with its periods deployed (a row per pupil and one per pupil and period), then the 40
// classes compared (a row per class, a column per reference subject). Answers the rows built.
double NosTableaux(const EcoleMoy& e, double& controle) {
    OublierMoyennesGardees();
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    ConteneurResultatsAffiche = true;
    TEtatTableauMoyennes etat;
    EtatTableauMoyennesCourant = &etat;
    EtatTableauResultatsCourant = &etat.Colonnes;
    double lignes = 0;
    controle = 0;
    for (uint32_t classe : e.Classes) {
        TableauMoyennesConstruire(3, {classe}, true);
        const std::vector<LigneMoyennesLue> l = LignesTableauMoyennes(kIndexMoyennesLibelle);
        lignes += double(l.size());
        if (classe == e.Classes.front() && !l.empty()) controle = NoteEnReel(l.front().Ligne.MoyenneDesPeriodes);
    }
    TableauMoyennesConstruire(3, e.Classes, true);
    lignes += double(LignesTableauMoyennes(kIndexMoyennesLibelle).size());
    TableauMoyennesLiberer();
    EtatTableauMoyennesCourant = nullptr;
    EtatTableauResultatsCourant = nullptr;
    ConteneurResultatsAffiche = false;
    return lignes;
}

// Every row of every class's table against the report card's figures, after the timings: the year
// row's mean of its periods and its rank, each period row's general average. Answers what differs.
std::string VerifierTableaux(const EcoleMoy& e) {
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    ConteneurResultatsAffiche = true;
    TEtatTableauMoyennes etat;
    EtatTableauMoyennesCourant = &etat;
    EtatTableauResultatsCourant = &etat.Colonnes;
    const ContexteCalcul k = ContexteCalculAffiche();
    std::string erreur;
    for (uint32_t classe : e.Classes) {
        TableauMoyennesConstruire(3, {classe}, true);
        FiguresClasse annuelles;
        for (uint32_t eleve : ElevesDeClasseEntreDates(classe, 45900, 46200))
            annuelles.Eleves.push_back({eleve, MoyenneGeneraleEleveAnnee(k, eleve, 0, classe)});
        const std::vector<uint32_t> rangs = RangsDesFigures(annuelles);
        for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesLibelle)) {
            if (l.Ligne.Periode != 0) {
                if (l.Ligne.Moyenne != MoyenneGeneraleEleve(ContexteCalculPeriode(k, 2, l.Ligne.Periode), l.Ligne.Ressource, 0, classe).Ponderee)
                    erreur = "une ligne de p\xE9riode diff\xE8re du bulletin";
                continue;
            }
            for (size_t i = 0; i < annuelles.Eleves.size(); ++i)
                if (annuelles.Eleves[i].Eleve == l.Ligne.Ressource &&
                    (l.Ligne.MoyenneDesPeriodes != annuelles.Eleves[i].Moyennes.Ponderee || l.Ligne.Rang != rangs[i]))
                    erreur = "une ligne de l'ann\xE9" "e diff\xE8re du bulletin";
        }
    }
    TableauMoyennesLiberer();
    EtatTableauMoyennesCourant = nullptr;
    EtatTableauResultatsCourant = nullptr;
    ConteneurResultatsAffiche = false;
    return erreur;
}

// One measure beside SQLite's as docs/benchmarks.md lays it out: the rows each side gave, the times,
// their ratio and the two controls.
void ImprimerContreSql(benchmark::State& etat, const char* titre, double lignes, double nSql, double nous, double sql, double controle,
                       double controleSql) {
    std::printf("| %s | notre code (ms) | SQLite (ms) | nous / SQLite | contrôle (nous, SQLite) |\n|---|---:|---:|---:|---|\n", titre);
    std::printf("| %.0f lignes ; %.0f lignes SQL | %.1f | %.1f | %.2f | %.2f, %.2f |\n", lignes, nSql, nous, sql, nous / sql, controle, controleSql);
    etat.counters["nous_ms"] = nous;
    etat.counters["sqlite_ms"] = sql;
}

void BM_TableauxResultats(benchmark::State& etat) {
    PreparerMoyennes();
    EcoleMoy e;
    const double miseEnPlace = Mesurer([&] { e = RemplirEcole(bench::Taille(uint32_t(etat.range(0)), 80u)); });
    BaseSqlMoy b;
    ChargerSql(b, e);
    for (auto _ : etat) {
        double lignes = 0, nSql = 0, controle = 0, controleSql = 0;
        const double nous = Mesurer([&] { lignes = NosTableaux(e, controle); });
        const double sql = Mesurer([&] { nSql = CalculSql(b, true, controleSql, true); });
        // a pupil's year row and three period rows in his class's table, a row per class compared
        if (lignes != double(e.Eleves) * 4 + double(e.Classes.size())) etat.SkipWithError("des lignes manquent");
        std::printf("\n%u élèves, %zu notes, mise en place %.0f ms ; une mesure de chaque\n", e.Eleves, e.Lignes.size(), miseEnPlace);
        ImprimerContreSql(etat, "tableaux de moyennes (40 classes, périodes déployées, et leur comparaison)", lignes, nSql, nous, sql, controle,
                          controleSql);
    }
    const std::string erreur = VerifierTableaux(e);
    if (!erreur.empty()) etat.SkipWithError(erreur.c_str());
}

// The screen: docked in an off-screen host of the main window's size, the table of the class
// refreshed (built from nothing kept) and the window painted into a picture. Answers the lines shown.
double NotreEcranMoyennes(QWidget& hote, double& controle) {
    OublierMoyennesGardees();
    ActualiserResultatGroupeClasseMoyenne();
    QImage image(hote.size(), QImage::Format_ARGB32);
    hote.render(&image);
    controle = 0;
    if (EtatResultatGroupeClasseMoyenne()) {
        const std::vector<LigneMoyennesLue> l = LignesTableauMoyennes(kIndexMoyennesAffichage);
        if (!l.empty()) controle = NoteEnReel(l.front().Ligne.MoyenneDesPeriodes);
    }
    return double(NombreLignesResultatGroupeClasseMoyenne() * SousLignesResultatGroupeClasseMoyenne());
}

// One class of 35 pupils and its 12 services (the school of this one class), the year with its
// periods deployed, measured once beside SQLite's GROUP BY over the class's marks.
void BM_EcranTableauMoyennes(benchmark::State& etat) {
    PreparerMoyennes();
    const uint32_t eleves = bench::EssaiRapide() ? 5 : 35;
    const EcoleMoy e = RemplirEcole(eleves, 1);
    const uint32_t classe = e.Classes.front();
    BaseSqlMoy b;
    ChargerSql(b, e);
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    const int vue = VueRessourceCourante;
    VueRessourceCourante = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    PeriodesMoyennesAffichees = true;
    QWidget hote;
    hote.resize(1280, 760);
    hote.show();
    AfficherResultatGroupeClasseMoyenne(&hote);
    for (auto _ : etat) {
        double lignes = 0, nSql = 0, controle = 0, controleSql = 0;
        const double nous = Mesurer([&] { lignes = NotreEcranMoyennes(hote, controle); });
        const double sql = Mesurer([&] { nSql = CalculSql(b, true, controleSql, true); });
        // a year row and three period rows a pupil
        if (lignes != double(e.Eleves) * 4) etat.SkipWithError("des lignes manquent \xE0 l'\xE9" "cran");
        std::printf("\nune classe de %u élèves, %d services, %zu notes ; une mesure de chaque\n", e.Eleves, kServicesMoy, e.Lignes.size());
        ImprimerContreSql(etat, "tableau des moyennes à l'écran (année, périodes déployées), construit et peint", lignes, nSql, nous, sql,
                          controle, controleSql);
    }
    MasquerResultatGroupeClasseMoyenne();
    PeriodesMoyennesAffichees = false;
    VueRessourceCourante = vue;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{});
}

// The class averages printout of the 40 classes (the year, 12 services), per class, "Tout", to PDF:
// each class's table built for the printout and laid out, every page drawn into the PDF. Beside it,
// measured once each: SQLite's GROUP BY giving the same figures, and the plain QPdfWriter loop
// writing the printed pupils' texts (name, general average and the 12 service cells) at the same
// rows. The control: the first pupil's year average, the same on the three sides.
void BM_ImpressionMoyennesClasses(benchmark::State& etat) {
    PreparerMoyennes();
    static const bool impression = [] {
        InitialiserModules({ModulesPrint()});
        return true;
    }();
    (void)impression;
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    const std::string pdf = bench::FichierPdfBanc("bench_impression_moyennes.pdf");
    bench::InstallerImprimantePdf(pdf);
    VyxPrinter().SetPrinterIndex(0);
    EcoleMoy e;
    const double miseEnPlace = Mesurer([&] { e = RemplirEcole(bench::Taille(1000u, 80u)); });
    BaseSqlMoy b;
    ChargerSql(b, e);
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    const int vue = VueRessourceCourante;
    VueRessourceCourante = kVueRessourceClasses;
    PageResultatsCourante = 2;
    // the screen: its table of the first class, as the docked view holds it
    TEtatTableauMoyennes ecran;
    EtatTableauMoyennesCourant = &ecran;
    EtatTableauResultatsCourant = &ecran.Colonnes;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.Classes.front()});
    TableauMoyennesConstruire(3, {e.Classes.front()}, true);
    double controle = 0;
    if (const std::vector<LigneMoyennesLue> l = LignesTableauMoyennes(kIndexMoyennesLibelle); !l.empty()) controle = NoteEnReel(l.front().Ligne.Moyenne);
    for (auto _ : etat) {
        ResultatPassage passage;
        uint32_t lignesParPage = 0;
        // from nothing kept, as the other tables' measures
        OublierMoyennesGardees();
        const double nous = Mesurer([&] {
            TFicheImpResultatClasseMoyenne f;
            f.FormShow();
            f.QRVCLImprimante1->CocherRessourceTout(true);
            f.Imprimer(false);
            passage = f.DernierPassage;
            lignesParPage = passage.LignesParPage;
        });
        double controleSql = 0;
        const double sql = Mesurer([&] { CalculSql(b, true, controleSql, true); });
        if (passage.Pages <= 0) {
            etat.SkipWithError("aucune page écrite");
            break;
        }
        // the floor: the pupils' rows of every class, their texts as printed, at the same rows a page
        std::vector<std::vector<QString>> textes;
        for (uint32_t classe : e.Classes) {
            TableauMoyennesConstruire(3, {classe}, true);
            const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
            for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage)) {
                if (l.Ligne.Periode != 0) continue;
                std::vector<QString> t{win::ToQString(l.Ligne.Libelle.Texte()), win::ToQString(NoteDuTableauEnTexte(l.Ligne.Moyenne))};
                for (size_t j = 0; j < colonnes.size(); ++j) t.push_back(win::ToQString(TexteCelluleMoyenne(j, l.Listes, colonnes[j])));
                textes.push_back(std::move(t));
            }
        }
        TableauMoyennesConstruire(3, {e.Classes.front()}, true);
        bench::PagePlancher page;
        page.Titre = QStringLiteral("Moyenne g\u00e9n\u00e9rale");
        page.LignesParPage = std::max(1u, lignesParPage > 8 ? lignesParPage - 8 : 1u);
        page.HauteurLigne = 40;
        page.HautCorps = 300;
        page.Largeurs.assign(1, 315);
        page.Largeurs.resize(2 + kServicesMoy, 90);
        int pagesPlancher = 0;
        const QString plancher = QString::fromStdString(bench::FichierPdfBanc("bench_impression_moyennes_plancher.pdf"));
        const double plat = Mesurer([&] {
            pagesPlancher = bench::EcrirePlancherPdf(plancher, page, uint32_t(textes.size()),
                                                     [&](uint32_t i, size_t c) { return c < textes[i - 1].size() ? textes[i - 1][c] : QString(); });
        });
        std::printf("\n%u élèves, %zu notes, mise en place %.0f ms ; une mesure de chaque\n", e.Eleves, e.Lignes.size(), miseEnPlace);
        std::printf("| impression des moyennes des classes (par classe, Tout) | notre code (ms) | SQLite (ms) | QPdfWriter (ms) | pages (nous, plancher) |"
                    " contrôle (nous, SQLite) |\n|---|---:|---:|---:|---|---|\n");
        std::printf("| %zu classes, %u lignes imprimées | %.1f | %.1f | %.1f | %d, %d | %.2f, %.2f |\n", e.Classes.size(), passage.Lignes, nous, sql,
                    plat, passage.Pages, pagesPlancher, controle, controleSql);
        etat.counters["nous_ms"] = nous;
        etat.counters["sqlite_ms"] = sql;
        etat.counters["plancher_ms"] = plat;
        etat.counters["pages"] = passage.Pages;
    }
    TableauMoyennesLiberer();
    EtatTableauMoyennesCourant = nullptr;
    EtatTableauResultatsCourant = nullptr;
    VueRessourceCourante = vue;
    PageResultatsCourante = 0;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{});
}

void ResumeMoyennes(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    for (const TailleMoy& taille : Tailles) {
        std::printf("\n%u élèves, %zu notes, mise en place %.0f ms ; médianes de %d tours alternés\n", taille.Eleves, taille.Notes,
                    taille.MiseEnPlace, kToursMoy);
        std::printf("| calcul | notre code (ms) | SQLite (ms) | tableau plat (ms) | nous / SQLite | nous / plat |"
                    " contrôle (nous, SQLite, plat) |\n");
        std::printf("|---|---:|---:|---:|---:|---:|---|\n");
        for (const auto& [nom, m] : {std::pair{"un trimestre", taille.Trimestre}, std::pair{"l'année", taille.Annee}})
            if (m.Nous > 0)
                std::printf("| %s | %.1f | %.1f | %.2f | %.2f | %.0f | %.2f, %.2f, %.2f |\n", nom, m.Nous, m.Sql, m.Plat, m.Nous / m.Sql,
                            m.Nous / m.Plat, m.ControleNous, m.ControleSql, m.ControlePlat);
        const std::vector<double>& t = taille.TempsNotesTapees;
        if (!t.empty())
            std::printf("\nune note tapée (%zu notes) : médiane %.2f ms, 95e centile %.2f ms, la plus lente %.2f ms\n", t.size(),
                        t[t.size() / 2], t[std::min(t.size() - 1, t.size() * 95 / 100)], t.back());
    }
}

} // namespace

BENCHMARK(BM_Moyennes)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeMoyennes)->Iterations(1);
BENCHMARK(BM_TableauxResultats)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EcranTableauMoyennes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImpressionMoyennesClasses)->Unit(benchmark::kMillisecond)->Iterations(1);
