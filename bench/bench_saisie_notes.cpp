// Typing the marks of a whole grid on the marks screen: one class of 35 pupils, one service with 20
// tests, every mark typed in its cell (two digits, then Enter, which writes the mark and opens the
// cell below). Measured for each mark: from the Enter key press to the next editor open, the row and
// the class strip computed again and repainted in between; beside it, the 16 ms of a 60 Hz frame and
// the 30 ms aimed at. Measured once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "Souris.h"
#include "basefile/ModulesBasefile.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/ListeServices.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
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

// Used to create the tests, to check the grid's columns, to loop over them and to count the marks
// expected, so the four stay in step when it changes.
constexpr uint32_t kDevoirsSN = 20;

// The work sits in the initialiser of a static, so a second call does nothing and the replaced
// hooks stay in place for the rest of the process.
void PreparerSN() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_saisie_notes");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks()});
        // Runs the procedure at once, in the caller, with no waiting screen around it.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        // Answers 1 without opening a box, which would otherwise hold up a run that nobody is
        // watching.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
        AdministrationEcrans.AutoriseSaisieNotes = [] { return true; };
        return true;
    }();
    (void)pret;
}

// Real key and mouse events through the widgets, as the keyboard and the mouse send them.
void ToucheSN(QWidget* w, int touche, const QString& texte = {}) {
    // sendEvent delivers synchronously: the widget's handler has finished when it returns, so
    // whatever Enter does in that handler falls inside the measured delay.
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

// Rebuilds the tables and returns the record number of the one service. Each NumeroCourant is read
// right after the creation it refers to, before another creation in that table can move the
// current record.
uint32_t RemplirSN(uint32_t eleves) {
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    CreerClasse("3A");
    const uint32_t classe = NumeroCourant(UniteClasses());
    ModifierGenreNotationClasseParHandle(classe, 1);
    CreerRelationsPeriodeClassePourClasse(classe);
    MetaMatieresCreer("M", "M", 1);
    CreerMatiere("Matiere", "MAT", NumeroCourant(UniteMetaMatieres()), 0, false);
    CreerProfesseur("PROF", "P");
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Matiere = NumeroCourant(UniteMatieres());
    r.Classe = classe;
    r.Professeur = NumeroCourant(UniteProfesseurs());
    ServicesCreer(r, nullptr, true);
    const uint32_t service = NumeroCourant(UniteServices());
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%03u", i);
        // A pupil who can't be created is skipped without a word here; the grid then has fewer
        // rows than asked for, and the row check in the bench stops the run.
        if (!CreerEleve(nom, "Prenom", classe, 40000)) continue;
        CreerRelationClasseEleve(classe, NumeroCourant(UniteEleves()), 45900, 46200);
    }
    // One test every three days: the first on 45910, the twentieth on 45910 + 19 * 3 = 45967,
    // within the calendar's first and last days.
    for (uint32_t d = 0; d < kDevoirsSN; ++d)
        CreerDevoir(service, kNoteUn, false, 45910 + d * 3, false, false, "", kNoteVingt, false, {{service, 1, 0}});
    return service;
}

// Left at namespace scope because the second benchmark prints what the first one measured.
std::vector<double> DelaisSN;
size_t NotesSN = 0, ElevesSN = 0;

// Builds the data once, then lets a timer type into whichever editor is open while the loop clicks
// the top of each column to start its chain of Enters.
void BM_SaisieGrilleNotes(benchmark::State& etat) {
    PreparerSN();
    const uint32_t eleves = bench::Taille(35u, 4u);
    const uint32_t service = RemplirSN(eleves);
    GardeContexteCalcul contexte;
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, 1);
    QWidget hote;
    hote.resize(1500, 1000);
    hote.show();
    for (auto _ : etat) {
        AfficherNotesDansPanneau(&hote);
        SelectionServices.Services = {service};
        ActualiserAffichageNotes();
        TFicheAffichageNote* f = FicheAffichageNote;
        // Checked before any typing, since a grid of another size would give delays that don't
        // describe the intended load.
        if (!f || f->Grille.Lignes.size() != eleves || f->Grille.Colonnes.size() != kDevoirsSN) {
            etat.SkipWithError("grille incomplète");
            break;
        }
        DelaisSN.clear();
        auto t0 = std::chrono::steady_clock::now();
        bool attente = false;
        uint32_t tape = 0;
        // Each editor: the delay since the previous Enter, then two digits and Enter.
        QTimer minuteur;
        // Captures the locals by reference. The timer is declared after them, so it is destroyed
        // first and can't fire on dead variables.
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieNoteOuCoefficient* champ = ChampSaisieNote.data();
            // The timer keeps firing while the same editor is open; the property marks it as
            // answered, so each editor gets one mark.
            if (!champ || champ->property("snRepondu").toBool()) return;
            champ->setProperty("snRepondu", true);
            if (attente) DelaisSN.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            // The marks run from 5 to 19 and start again: the first is 5, the sixth 10, the
            // sixteenth 5. The count carries on across columns.
            const std::string note = std::to_string(5 + tape % 15);
            ++tape;
            for (char c : note) ToucheSN(champ, Qt::Key_0 + (c - '0'), QString(QChar(c)));
            // Restarted after the digits and before Enter, so typing the digits isn't counted but
            // all the work Enter sets off is.
            t0 = std::chrono::steady_clock::now();
            attente = true;
            ToucheSN(champ, Qt::Key_Return, "\r");
        });
        // A zero interval fires whenever the event loop has no other events waiting, so a new
        // editor is noticed with little added delay.
        minuteur.start(0);
        auto* liste = f->ListeEleves->Liste;
        for (uint32_t d = 0; d < kDevoirsSN; ++d) {
            const int col = liste->LirePositionAfficheeColonne(f->NumeroPremiereColonneDevoir() + int(d)) - 1;
            // Keeps up to two columns in view to the left of the target, without going below the
            // fixed columns.
            liste->EcrirePremiereColVisible(std::max(liste->FixedCols(), col - 2));
            // The previous column's Enters scrolled the grid down: its first pupil back in view.
            liste->EcrirePremiereLigneVisible(liste->FixedRows());
            // Read after both scrolls, because the cell's place on screen depends on them.
            const vcl::TRect r = liste->CalculerRectangleCellule(col, 3);
            attente = false;  // a new column starts with a click, not with Enter
            bench::Cliquer(liste->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), true);
            // the last row's Enter: written, then the chain ends without another editor
        }
        // Stopped before the panel is taken down, so nothing more is typed while it closes.
        minuteur.stop();
        NotesSN = NotesDEleveNombre();
        // With 35 pupils, 35 * 20 = 700 marks must exist. The tables are filled once, before the
        // loop, so this count suits a single iteration.
        if (NotesSN != size_t(eleves) * kDevoirsSN) etat.SkipWithError("des notes manquent");
        ElevesSN = eleves;
        RetirerNotesDuPanneau();
    }
}

void ResumeSaisieNotes(benchmark::State& etat) {
    for (auto _ : etat) {
    }
    std::vector<double> d = DelaisSN;
    std::sort(d.begin(), d.end());
    // Takes the element at q times the count, rounded down and held to the last index: with 680
    // delays, 0.5 reads index 340 and 1.0 reads 679, not 680. No delays gives 0.
    const auto quantile = [&](double q) { return d.empty() ? 0.0 : d[std::min(d.size() - 1, size_t(q * double(d.size())))]; };
    std::printf("\n%zu élèves, %u devoirs, %zu notes écrites, %zu délais mesurés\n", ElevesSN, kDevoirsSN, NotesSN, d.size());
    std::printf("| mesure | temps (ms) | rapport à l'image de 16 ms | rapport à la cible de 30 ms |\n|---|---:|---:|---:|\n");
    for (const auto& [nom, q] : {std::pair{"médiane", 0.5}, std::pair{"p95", 0.95}, std::pair{"le plus lent", 1.0}})
        std::printf("| %s | %.1f | %.2f | %.2f |\n", nom, quantile(q), quantile(q) / 16, quantile(q) / 30);
}

} // namespace

// Registered before the summary, which needs its results; run alone, the summary prints zeros.
BENCHMARK(BM_SaisieGrilleNotes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ResumeSaisieNotes)->Iterations(1);
