// Changing the displayed week of the week grid for a pupil, a class and a teacher: the day columns
// rebuild their blocks and the whole grid is painted offscreen into an image, beside a QTableView of
// the same size whose model is filled with the same cell texts and painted the same way. The base
// is a copy of the demonstration base whose first class gets a full week (one course an hour on
// every open half-day, two courses at once on two mornings), shared by two of its teachers. Counters: milliseconds of one
// week change and paint, the same for the table view, and their ratio. Target: 30 ms a change.
#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <algorithm>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "basefile/ModulesBasefile.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "controls/ModulesControls.h"
#include "lessons/TvlGrille.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/ModulesTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

// One size for the grid, the table view and both images, so the two paint the same number of
// pixels.
constexpr int kLargeurGS = 900, kHauteurGS = 620;

// Owns the folder of the copied base, which therefore lasts as long as this object. pret stays
// false until a class, a pupil and a teacher are all found.
struct BaseGS {
    bool pret = false;
    uint32_t classe = 0, eleve = 0, professeur = 0;
    QTemporaryDir dossier;
};

// The demonstration base's first class with a course at each place of its week that is free.
void CompleterSemaineGS(BaseGS& b) {
    std::vector<uint32_t> matieres, professeurs;
    // The first course that has a class decides which class is measured. Subjects are kept with
    // their repeats, so a frequent one comes back more often in the added week.
    ParcourirCoursDeStatut(kCoursNormal, [&] {
        const Cours& k = CoursCourant();
        if (b.classe == 0 && k.Classe != 0) b.classe = k.Classe;
        if (k.Matiere != 0) matieres.push_back(k.Matiere);
        for (uint32_t p : ListerProfesseursDuCours(CoursNumeroCourant())) professeurs.push_back(p);
        return false;
    });
    // Sorting brings equal numbers together, which unique needs to remove them: 7, 3, 7 becomes 3,
    // 7.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
    // Leaving here keeps the pupil at 0, so the base is not declared ready.
    if (b.classe == 0 || matieres.empty() || professeurs.empty()) return;
    // two teachers share the added week, so the teacher measured has a full one too
    professeurs.resize(std::min<size_t>(professeurs.size(), 2));
    b.professeur = professeurs.front();
    // Places are numbered through the whole week, day after day: with 20 places a day, place 23 is
    // the fourth of the second day.
    const int32_t parJour = PlacesParJourGrille(), jours = NombreJoursOuvres();
    // At least 1, since it is the step of the filling loop, which would not advance with 0.
    const int32_t parHeure = std::max(1, GrilleCourante().PlacesParHeure);
    std::vector<bool> prises(size_t(parJour * jours), false);
    // A place counts as taken whatever the weeks of the course that holds it, so an added course
    // never overlaps an existing one of the class. The bound on the vector's size stops a course
    // running past the week's end.
    for (uint32_t c : CoursDeLaClasse(b.classe)) {
        const std::optional<Cours> k = LireEnregistrement<Cours>(c);
        for (uint32_t p = k->Place; k && p < k->Place + k->Duree && p < prises.size(); ++p) prises[p] = true;
    }
    // The added courses hold in weeks 1 to 52, so each week the benchmark displays is full.
    TypeDomaineHebdomadaire annee{};
    for (int32_t s = 1; s <= 52; ++s) annee.Ajouter(s);
    size_t n = 0;
    for (int32_t place = 0; place + parHeure <= parJour * jours; place += parHeure) {
        bool libre = true;
        // An hour is kept only if each of its places is free and in an open half-day: at two
        // places an hour, the hour at place 4 needs 4 and 5.
        for (int32_t p = place; p < place + parHeure; ++p) libre = libre && !prises[size_t(p)] && !EstDemiJourneeNonOuvree(p);
        if (!libre) continue;
        Cours r{};
        r.Classe = b.classe;
        r.Matiere = matieres[n % matieres.size()];
        r.Place = uint32_t(place);
        r.Duree = uint32_t(parHeure);
        r.Quinzaine = 2;
        r.Semaines = annee;
        std::string salle = "S";
        // Rooms are numbered from S100, one more for each hour filled.
        salle += std::to_string(100 + n);
        r.Salle.Affecter(salle);
        // A refused course does not advance n, so the next free hour takes the same subject and
        // teacher.
        if (!CoursCreer(r)) continue;
        // The link uses the current course number and so must follow the creation directly. With
        // two teachers the hours alternate between them.
        CreerRelationCoursProfesseur(CoursNumeroCourant(), professeurs[n % professeurs.size()]);
        // a half-class course beside it on the first two mornings: blocks of two courses
        if (place % parJour < parHeure * 2 && place / parJour < 2) {
            // The same record is created a second time with the next subject, at the same place
            // and for the same class; the next teacher in turn takes it.
            r.Matiere = matieres[(n + 1) % matieres.size()];
            if (CoursCreer(r)) CreerRelationCoursProfesseur(CoursNumeroCourant(), professeurs[(n + 1) % professeurs.size()]);
        }
        ++n;
    }
    double debut = 0, fin = 0;
    // The range runs from date 0 to the first place of week 52, wide enough to find a pupil who
    // was in the class for only part of the year.
    fin = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(0, 52));
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(b.classe, debut, fin);
    b.eleve = eleves.empty() ? 0 : eleves.front();
}

// The three benchmarks share this one base: the first to run opens and fills it, and the others
// find the week already complete.
BaseGS& PreparerGS() {
    static BaseGS b;
    static bool fait = [] {
        static QTemporaryDir reglages;
        // Set before the application and the modules start, and only where the environment has no
        // value of its own.
        if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
        if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
        tvl::bench::ApplicationBanc("bench_grille_semaine");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
#ifdef TVL_BASE_DEMO
        // Without TVL_BASE_DEMO, or if the copy fails, pret stays false and each benchmark reports
        // itself skipped.
        if (bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, b.dossier)) {
            CompleterSemaineGS(b);
            b.pret = b.classe != 0 && b.eleve != 0 && b.professeur != 0;
        }
#endif
        return true;
    }();
    (void)fait;
    return b;
}

enum class RessourceGS { Eleve, Classe, Professeur };

// The pupil's grid comes from the general creation with its usage given, while the class and the
// teacher have their own. All three end with the same bounds, so their times compare.
std::unique_ptr<TGrilleZoom> CreerGrilleGS(RessourceGS r, const BaseGS& b, QWidget* hote, int32_t semaine) {
    std::unique_ptr<TGrilleZoom> g;
    const int32_t jours = NombreJoursOuvres();
    switch (r) {
        case RessourceGS::Eleve: GrilleZoomCreer(g, hote, false, 0, b.eleve, semaine, jours, UsageGrille::EmploiDuTempsEleve); break;
        case RessourceGS::Classe: CreerGrilleSemaineClasse(g, hote, 0, 0, b.classe, semaine, jours); break;
        case RessourceGS::Professeur: CreerGrilleSemaine(g, hote, 0, 0, b.professeur, semaine, jours); break;
    }
    g->SetBounds(0, 0, kLargeurGS, kHauteurGS);
    return g;
}

// Must be given the same kind the grid was created with. For a pupil, changing the week is not
// enough: the day columns are then given the pupil again.
void AllerSemaineGS(RessourceGS r, TGrilleZoom& g, int32_t semaine) {
    switch (r) {
        case RessourceGS::Eleve:
            GrilleZoomAllerSemaine(g, semaine, 0);
            GrilleZoomDefinirEleveJours(g);
            break;
        case RessourceGS::Classe: AfficherSemaineGrilleClasse(g, semaine, 0); break;
        case RessourceGS::Professeur: AfficherSemaineGrille(g, semaine, 0); break;
    }
}

// What the blocks of the grid write, cell by cell (the first line of each block's first course).
std::vector<std::vector<QString>> TextesGS(const TGrilleZoom& g) {
    // Starts with empty texts, so a cell without a course also clears what the previous week left
    // in the table view.
    std::vector<std::vector<QString>> t(size_t(g.RowCount()), std::vector<QString>(size_t(g.NombreJournees())));
    for (int32_t j = 0; j < g.NombreJournees(); ++j) {
        const TVyxJourneeCours* col = g.Journee(j);
        for (const auto& b : col->Blocs()) {
            // Courses in a block are numbered from 1, so an empty block has no first course to
            // read.
            if (b->NombreCours() == 0) continue;
            const std::optional<Cours> k = LireEnregistrement<Cours>(b->LireCours(1));
            if (!k) continue;
            // The row is the block's distance from its column's first place: start 23 in a column
            // that begins at 20 gives row 3. The lower bound of 1 avoids a remainder by zero.
            const int32_t ligne = (b->Debut() - col->PremierePlace()) % std::max(1, col->NombreCellules());
            // A start before the column's first place gives a negative remainder, and a column can
            // have more cells than the grid has rows; either would write outside t.
            if (ligne < 0 || ligne >= g.RowCount()) continue;
            std::string salle;
            CoursLireSalle(b->LireCours(1), salle);
            t[size_t(ligne)][size_t(j)] = vcl::AnsiToQString(LireLibelleMatiere(k->Matiere) + "\n" + salle);
        }
    }
    return t;
}

void ChangerSemaine(benchmark::State& etat, RessourceGS r) {
    BaseGS& b = PreparerGS();
    if (!b.pret) {
        etat.SkipWithError("demonstration base missing or without a class timetable");
        return;
    }
    QWidget hote;
    hote.resize(kLargeurGS, kHauteurGS);
    // Declared after its parent widget, so it is destroyed first and leaves the parent's children;
    // the parent then does not delete it again.
    std::unique_ptr<TGrilleZoom> g = CreerGrilleGS(r, b, &hote, 3);
    // Shown before the loop, which keeps the first layout out of the measured passes.
    hote.show();
    QImage image(kLargeurGS, kHauteurGS, QImage::Format_ARGB32_Premultiplied);
    // the peer: a table view as large, one column a day, one row a place
    QTableView vue;
    // Sized from the grid, so the texts gathered later fit it cell for cell.
    QStandardItemModel modele(g->RowCount(), g->NombreJournees());
    vue.setModel(&modele);
    vue.resize(kLargeurGS, kHauteurGS);
    // Stretched headers bring every column and row into view, so the table paints the whole week
    // as the grid does.
    vue.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vue.verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    vue.show();
    QImage imageVue(kLargeurGS, kHauteurGS, QImage::Format_ARGB32_Premultiplied);
    const int32_t semaines[] = {3, 4, 5, 6, 7, 8, 9, 10};
    double grille = 0, table = 0;
    int64_t tours = 0, blocs = 0;
    for (auto _ : etat) {
        const int32_t semaine = semaines[size_t(tours % 8)];
        auto t0 = Horloge::now();
        AllerSemaineGS(r, *g, semaine);
        // Paints into the image during the call, instead of waiting for the event loop, so the
        // painting falls between the two clock readings.
        g->render(&image);
        auto t1 = Horloge::now();
        // Gathering the texts and counting the blocks is work for the comparison, kept out of the
        // library's time and of both clocks.
        etat.PauseTiming();
        const std::vector<std::vector<QString>> textes = TextesGS(*g);
        for (int32_t j = 0; j < g->NombreJournees(); ++j) blocs += g->Journee(j)->NombreBlocs();
        etat.ResumeTiming();
        auto t2 = Horloge::now();
        // Every cell is written, empty ones included, so the table view has a full change of
        // content to handle like the grid.
        for (size_t ligne = 0; ligne < textes.size(); ++ligne)
            for (size_t j = 0; j < textes[ligne].size(); ++j) modele.setData(modele.index(int(ligne), int(j)), textes[ligne][j]);
        vue.render(&imageVue);
        auto t3 = Horloge::now();
        // The two durations add up separately. The library's own time covers both, so the grid's
        // cost is to be read in ms_grille.
        grille += std::chrono::duration<double, std::milli>(t1 - t0).count();
        table += std::chrono::duration<double, std::milli>(t3 - t2).count();
        ++tours;
    }
    // Avoids dividing by zero when no pass ran.
    if (tours == 0) return;
    // An empty grid would paint quickly and give a flattering figure, so it is reported as an
    // error.
    if (blocs == 0) etat.SkipWithError("no block shown");
    etat.counters["ms_grille"] = grille / double(tours);
    etat.counters["ms_qtableview"] = table / double(tours);
    etat.counters["x_qtableview"] = table > 0 ? grille / table : 0;
    // Mean number of blocks shown a week, which tells how full the painted grid was.
    etat.counters["blocs"] = double(blocs) / double(tours);
    etat.counters["cours_prof"] = double(CompterCoursProfesseur(b.professeur));
    etat.counters["cours_classe"] = double(CoursDeLaClasse(b.classe).size());
}

void BM_SemaineEleve(benchmark::State& etat) { ChangerSemaine(etat, RessourceGS::Eleve); }
void BM_SemaineClasse(benchmark::State& etat) { ChangerSemaine(etat, RessourceGS::Classe); }
void BM_SemaineProfesseur(benchmark::State& etat) { ChangerSemaine(etat, RessourceGS::Professeur); }
// No fixed iteration count: the library chooses it, and the weeks go round from 3 to 10 as often
// as needed.
BENCHMARK(BM_SemaineEleve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SemaineClasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SemaineProfesseur)->Unit(benchmark::kMillisecond);

} // namespace
