// The guidance list of a level of twelve classes of 30 pupils (360), 12 services a class, 3
// trimesters of 3 tests, every pupil marked in every test (38,880 marks), each pupil with family
// requests of both steps, an opinion, a decision and an effective orientation: the list of every
// class of the level built and shown (docked in a host of the main window's size and painted once),
// measured once, beside the same yearly general averages computed alone, pupil by pupil. The
// averages of both are compared pupil by pupil.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application.h"
#include "Essai.h"
#include "EcoleNotesBanc.h"
#include "EcoleOrientationBanc.h"
#include "Mesure.h"
#include "basefile/ModulesBasefile.h"
#include "controls/EtatFenetre.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "guidance/ListeOrientation.h"
#include "marks/ModulesMarks.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/CatalogueTables.h"
#include "tables/ModulesTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/temps/CalendrierAnnee.h"

using namespace tvl;

namespace {

void BM_ListeOrientationNiveau(benchmark::State& state) {
    bench::PreparerBancOrientation("bench_liste_orientation");
    const uint32_t eleves = tvl::bench::Taille<uint32_t>(uint32_t(state.range(0)), 24);
    const bench::EcoleOrientationBanc e = bench::RemplirEcoleOrientationBanc(eleves);
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    SelectionRessources[kVueRessourceClasses].Remplacer(e.Classes.front());
    QWidget hote;
    hote.resize(1024, 700);
    hote.show();
    for (auto _ : state) {
        // the list of the first class docks first; the level's is the one measured
        OublierMoyennesGardees();
        ActiverListeOrientation(&hote, 0);
        TFicheListeOrientation* f = FicheListeOrientation;
        if (!f) {
            state.SkipWithError("the list did not dock");
            break;
        }
        OublierMoyennesGardees();
        const double tListe = tvl::bench::Mesurer([&] {
            f->ComboClasse->setCurrentIndex(0);
            f->ComboClasseChange(0);
            hote.grab();
        });
        std::map<uint32_t, TNote> liste;
        for (const LigneOrientation& l : f->Lignes)
            liste[l.Eleve] = l.Moyenne;
        DesactiverListeOrientation();
        OublierMoyennesGardees();
        std::map<uint32_t, TNote> seules;
        const double tSeules = tvl::bench::Mesurer([&] {
            GardeMoyennesEleves garde;
            const ContexteCalcul k = ContexteCalculDuGenre(1);
            for (size_t c = 0; c < e.Classes.size(); ++c)
                for (uint32_t eleve : e.Eleves[c])
                    seules[eleve] = MoyenneGeneraleEleveAnnee(k, eleve, 0, e.Classes[c]).Ponderee;
        });
        state.SetIterationTime(tListe / 1000.0);
        if (liste != seules || liste.size() != eleves) {
            state.SkipWithError(
                ("rows or averages that differ from the averages alone: " + std::to_string(liste.size()))
                    .c_str());
            break;
        }
        state.counters["eleves"] = double(liste.size());
        state.counters["notes"] = double(e.Notes);
        state.counters["liste_ms"] = tListe;
        state.counters["moyennes_seules_ms"] = tSeules;
        state.counters["rapport"] = tSeules > 0 ? tListe / tSeules : 0;
        state.counters["cible_1500ms"] = tListe <= 1500 ? 1 : 0;
    }
    LibererTables();
}
BENCHMARK(BM_ListeOrientationNiveau)->Arg(360)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
