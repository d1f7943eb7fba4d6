// The averages observed by orientation, subject by subject, for a level of twelve classes of 30
// pupils (360), 12 services a class, 3 trimesters of 3 tests, every pupil marked in every test
// (38,880 marks), each pupil decided by the council (six orientations): the statistics built once,
// nothing kept at the start, beside the same year averages of every pupil in every service and his
// period averages computed alone. The lowest and highest of each subject and orientation are checked
// against the averages alone.
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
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
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"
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

void BM_StatMoyennesOrientationParMatiere(benchmark::State& state) {
    bench::PreparerBancOrientation("bench_stat_moyennes_orientation");
    const uint32_t eleves = tvl::bench::Taille<uint32_t>(uint32_t(state.range(0)), 24);
    const bench::EcoleOrientationBanc e = bench::RemplirEcoleOrientationBanc(eleves);
    for (auto _ : state) {
        DemandeStatMoyennes d;
        d.Niveau = e.Niveau;
        d.Genre = 4;
        OublierMoyennesGardees();
        StatMoyennesOrientation s;
        const double tStat = tvl::bench::Mesurer([&] { s = CalculerStatMoyennesOrientation(d); });
        OublierMoyennesGardees();
        // by subject (its label) and orientation: the year averages alone; the period averages too
        std::map<std::pair<std::string, uint32_t>, std::vector<TNote>> seules;
        size_t periodes = 0;
        const double tSeules = tvl::bench::Mesurer([&] {
            GardeMoyennesEleves garde;
            const ContexteCalcul k = ContexteCalculDuGenre(1);
            for (size_t c = 0; c < e.Classes.size(); ++c)
                for (uint32_t eleve : e.Eleves[c]) {
                    uint32_t orientation = 0;
                    OrientationEleveEtapeStat(eleve, 4, orientation);
                    for (size_t m = 0; m < e.Services[c].size(); ++m) {
                        const uint32_t service = e.Services[c][m];
                        seules[{"Matiere" + std::to_string(m), orientation}].push_back(
                            MoyennesEleveServiceAnnee(k, eleve, service, 0, e.Classes[c]).Ponderee);
                        for (uint32_t p : {kPeriodeT1, kPeriodeT2, kPeriodeT3})
                            periodes += NoteEstNumerique(
                                MoyennesEleveServicePeriode(k, eleve, service, 0, e.Classes[c], 2, p).Ponderee);
                    }
                }
        });
        state.SetIterationTime(tStat / 1000.0);
        bool memes = s.Lignes.size() == size_t(bench::kServicesOrientationBanc) && s.Orientations.size() == 6;
        for (const LigneStatMoyennes& l : s.Lignes)
            for (size_t o = 0; memes && o < s.Orientations.size(); ++o) {
                const std::vector<TNote>& v = seules[{l.Nom, s.Orientations[o]}];
                memes = !v.empty() && l.Basse[o] == *std::min_element(v.begin(), v.end()) &&
                        l.Haute[o] == *std::max_element(v.begin(), v.end());
            }
        if (!memes) {
            state.SkipWithError("rows, lowest or highest that differ from the averages alone");
            break;
        }
        state.counters["eleves"] = double(eleves);
        state.counters["notes"] = double(e.Notes);
        state.counters["moyennes_periodes"] = double(periodes);
        state.counters["stat_ms"] = tStat;
        state.counters["moyennes_seules_ms"] = tSeules;
        state.counters["rapport"] = tSeules > 0 ? tStat / tSeules : 0;
        state.counters["cible_3000ms"] = tStat <= 3000 ? 1 : 0;
    }
    LibererTables();
}
BENCHMARK(BM_StatMoyennesOrientationParMatiere)->Arg(360)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
