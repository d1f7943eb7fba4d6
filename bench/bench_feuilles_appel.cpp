// The call sheets of a whole day printed to PDF from the attendance menu's printout: a copy of the
// demonstration base given 30 more classes of 20 pupils, each with eight one-hour lessons on the
// same Tuesday (about 250 lessons, 5,000 pupil lines), every class chosen. Measured: the print
// button's work, from the lesson table built and the lines' texts computed to the PDF written.
// Beside it, the floor: a plain QPainter loop writing the same texts, one sheet a page, into a
// QPdfWriter. Target: 5 s for the day.
// Counters: lessons, lines, pages, milliseconds of the printout and of the floor, their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "ClasseDemoBanc.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "PlancherPdf.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/FeuilleAppel.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using HorlogeFA = std::chrono::steady_clock;

double MsFA(HorlogeFA::time_point a, HorlogeFA::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The day's classes and the Tuesday they are taught on; every class of the base.
struct JourneeFA {
    double Mardi = 0;
    std::vector<uint32_t> Classes;
};

// Adds classes, pupils and lessons to the open base, then lists its classes in j. The first
// refused creation returns false and leaves what was already created in place.
bool PreparerJourneeFA(JourneeFA& j, uint32_t classes, uint32_t eleves) {
    // Starting 15 days after the first day of the calendar, the date moves forward to the next day
    // of index 1, at most six days further on.
    j.Mardi = LireCalendrier().PremierJour + 15;
    while (CalculerIndiceJourDate(j.Mardi) != 1) j.Mardi += 1;
    uint32_t professeur = 0;
    // A callback that returns true ends the walk, so this keeps the first teacher found. Without
    // one the number stays 0 and the lessons are created with no teacher.
    ParcourirNumeros(UniteProfesseurs().Table(), [&] { return (professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table())) != 0; });
    // Number of grid places in an hour: 15 minutes a place gives 4. The inner max prevents a
    // division by zero, the outer one keeps at least one place when a place lasts more than an
    // hour.
    const uint32_t heure = uint32_t(std::max(1, 60 / std::max(1, MinutesParPlace())));
    // Lesson places run through the week from Monday's first one, numbered 0, so one day's worth
    // of places is where Tuesday begins.
    const uint32_t mardi = uint32_t(PlacesParJourGrille());
    for (uint32_t c = 0; c < classes; ++c) {
        char nom[24];
        std::snprintf(nom, sizeof nom, "BF%02u", c);
        if (!CreerClasse(nom)) return false;
        // Must be read before the pupils are created: it is the number of the class just made
        // current.
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (uint32_t i = 0; i < eleves; ++i) {
            char eleve[40];
            // Class and pupil numbers together make each name distinct: c = 3 and i = 12 give
            // APPEL03012.
            std::snprintf(eleve, sizeof eleve, "APPEL%02u%03u", c, i);
            if (!CreerEleve(eleve, "Banc", classe, 40000)) return false;
        }
        // Stops at eight lessons or at the end of the day, whichever comes first. With 4 places an
        // hour, a day of 40 places takes all eight, while a day of 30 takes seven.
        for (uint32_t k = 0; k < 8 && (k + 1) * heure <= uint32_t(PlacesParJourGrille()); ++k) {
            Cours r{};
            r.Classe = classe;
            // Lessons follow one another without a gap or overlap: with 40 places a day and 4 an
            // hour, k = 2 starts at place 48.
            r.Place = mardi + k * heure;
            r.Duree = heure;
            r.Quinzaine = 2;
            // The lesson is held in weeks 1 to 52, so the chosen Tuesday does not depend on a
            // particular week.
            for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
            r.Salle.Affecter("S" + std::to_string(k));
            if (!CoursCreer(r)) return false;
            // No lesson is passed: the teacher goes to the one just created, so this has to follow
            // CoursCreer directly.
            if (professeur) AjouterProfesseursAuCours({professeur});
        }
    }
    // Returning false carries the walk to its end, so the demonstration base's own classes are
    // listed beside the added ones.
    ParcourirNumeros(UniteClasses().Table(), [&] {
        j.Classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        return false;
    });
    return true;
}

// The lines as the form builds them, each as its five texts, and the pages' headings.
struct TextesFA {
    std::vector<std::array<QString, 5>> Lignes;
    uint32_t Lecons = 0;
};

// Has the form build its lines again with the page size of the printout, then copies them out as
// plain texts. The line list is created and released here, so the texts outlive it.
TextesFA LireTextesFA(TFicheImpAbsenceFeuilleAppel& f, uint32_t parPage) {
    TextesFA t;
    f.Lignes().Creer();
    f.ConstruireLignes(parPage);
    for (uint32_t n = 1; n <= f.Lignes().Nombre(); ++n) {
        if (!f.Lignes().Lire(n)) continue;
        const LigneFeuilleAppel& l = f.Lignes().Courante();
        // The entry is added before the kind of line is tested: a line of another kind stays as
        // five empty texts and still takes its row on the page.
        auto& v = t.Lignes.emplace_back();
        if (l.Genre == kLigneFeuilleEleve) {
            v = {win::ToQString(l.Eleve.Texte()), win::ToQString(l.Absence.Texte()), win::ToQString(l.Retard.Texte()),
                 win::ToQString(l.Exclusion.Texte()), win::ToQString(l.Infirmerie.Texte())};
            if (n == 1 || n % parPage == 1) ++t.Lecons;
        } else if (l.Genre == kLigneFeuilleFermeture) {
            // The closing line carries only the teachers' text, placed in the last column.
            v[4] = win::ToQString(l.Professeurs.Texte());
        }
    }
    f.Lignes().Liberer();
    return t;
}

void BM_FeuillesAppelJourneePdf(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    bench::ClasseDemoBanc& base = bench::ClasseDemoDuBanc("bench_feuilles_appel", 0, "");
    // The work runs directly, without the waiting window.
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    std::vector<std::string> messages;
    // Each message is kept and answered at once, with OK when the box has that button and Yes
    // otherwise, so that the printout never waits for a click.
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(t);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    const std::string pdf = bench::FichierPdfBanc("bench_feuilles_appel.pdf");
    bench::InstallerImprimantePdf(pdf);
    JourneeFA j;
    const uint32_t classes = bench::Taille(30u, 2u), eleves = bench::Taille(20u, 5u);
    if (!base.pret || !PreparerJourneeFA(j, classes, eleves)) {
        etat.SkipWithError("base de démonstration absente ou refusée");
        return;
    }
    // The selection is set before the form is created, and covers every class listed in j.
    SelectionRessources[kVueRessourceClasses].Definir(j.Classes);
    std::vector<double> programme, plancher;
    ResultatPassage dernier;
    TextesFA textes;
    int pagesPlancher = 0;
    for (auto _ : etat) {
        TFicheImpAbsenceFeuilleAppel f(false);
        f.show();
        f.SaisieDate->SetDate(j.Mardi);
        // The handler is called by hand after the date is set, since no user closes the calendar
        // here.
        f.SaisieDateCloseUp();
        // Only the printing itself is timed; creating the form and choosing the day are already
        // done.
        const auto t0 = HorlogeFA::now();
        f.Imprimer(false);
        programme.push_back(MsFA(t0, HorlogeFA::now()));
        // A copy, because the counters read it after the form has gone.
        dernier = f.DernierPassage;
        if (dernier.Pages <= 0) {
            etat.SkipWithError("aucune page écrite");
            break;
        }
        // The texts are gathered before t1, so the floor pays for drawing and writing them but not
        // for computing them.
        textes = LireTextesFA(f, dernier.LignesParPage);
        const TQRVCLReport& r = f.QRVCLReport1;
        bench::PagePlancher page;
        page.Titre = win::ToQString(TraduireCle("EcnImpAbsenceFeuilleAppelTitrePage"));
        page.LignesParPage = dernier.LignesParPage;
        // Row height, margins and lines per page come from the real report, so that both files
        // share the same layout.
        page.HauteurLigne = r.HauteurLigne;
        page.HautCorps = r.TopMargin() + 5 * r.HauteurLigne;
        page.Gauche = r.LeftMargin();
        const double largeur = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
        // The parts 500 and four times 400 add up to 2100, so the five columns fill the width
        // between the margins exactly.
        page.Largeurs = {largeur * 500 / 2100, largeur * 400 / 2100, largeur * 400 / 2100, largeur * 400 / 2100, largeur * 400 / 2100};
        const QString fichier = QString::fromStdString(bench::FichierPdfBanc("bench_feuilles_appel_plancher.pdf"));
        const auto t1 = HorlogeFA::now();
        // The drawing loop numbers its lines from 1 and the vector from 0, hence the ligne - 1.
        pagesPlancher = bench::EcrirePlancherPdf(
            fichier, page, uint32_t(textes.Lignes.size()), [&](uint32_t ligne, size_t c) { return textes.Lignes[ligne - 1][c]; },
            [](size_t c) {
                static const char* kTitres[] = {"Eleve", "Absence", "Retard", "Exclusion", "Infirmerie"};
                return QString(kTitres[c]);
            });
        plancher.push_back(MsFA(t1, HorlogeFA::now()));
        f.Close();
    }
    // A message during the run marks the whole benchmark as failed, with the first one as its
    // reason.
    if (!messages.empty()) etat.SkipWithError(("message : " + messages.front()).c_str());
    const auto moyenne = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        // An empty list gives 0, which happens for the floor when the loop stopped because no page
        // was written.
        return v.empty() ? 0.0 : s / double(v.size());
    };
    etat.counters["lecons"] = textes.Lecons;
    etat.counters["lignes"] = double(dernier.Lignes);
    etat.counters["pages"] = dernier.Pages;
    etat.counters["pages_plancher"] = pagesPlancher;
    etat.counters["ms_programme"] = moyenne(programme);
    etat.counters["ms_plancher"] = moyenne(plancher);
    etat.counters["x_plancher"] = moyenne(plancher) > 0 ? moyenne(programme) / moyenne(plancher) : 0;
    FermerBase();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_FeuillesAppelJourneePdf)->Unit(benchmark::kMillisecond)->Iterations(1);
