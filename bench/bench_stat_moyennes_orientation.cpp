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

constexpr int kClassesSmo = 12, kServicesSmo = 12, kDevoirsSmo = 3;
constexpr double kDatesSmo[3] = {45950, 46030, 46120};

struct EcoleSmo {
    uint32_t Niveau = 0;
    std::vector<uint32_t> Classes;
    std::vector<std::vector<uint32_t>> Eleves; // by class
    std::vector<std::vector<uint32_t>> Services; // by class, in subject order
    uint32_t Notes = 0;
};

void PreparerStatMoyennesOrientation() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_stat_moyennes_orientation");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) {
            p();
        };
        return true;
    }();
    (void)pret;
}

void EntreeSmo(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint8_t avis) {
    if (!CreerOrientationEleve(eleve, genre, voeu, 2))
        return;
    OrientationEleve r = OrientationEleveCourante();
    r.Orientation = orientation;
    r.Avis = avis;
    ModifierOrientationEleve(r);
}

EcoleSmo RemplirEcoleSmo(uint32_t eleves) {
    EcoleSmo e;
    LibererTables();
    DefinirTables();
    bench::EcrireAnneeNotesBanc();
    e.Niveau = CreerNiveauModifiable("ORIENTLO");
    std::vector<uint32_t> orientations;
    for (const char* code : {"2GT", "CAP", "BEP", "REDOUB", "1ERE", "APPRENT"}) {
        OrientationsCreer(code, 1);
        orientations.push_back(NumeroCourant(UniteOrientations()));
    }
    std::vector<uint32_t> matieres, profs;
    bench::CreerMatieresProfesseursBanc(kServicesSmo, matieres, profs);
    e.Eleves.resize(kClassesSmo);
    std::vector<std::vector<uint32_t>> services(kClassesSmo);
    for (int k = 0; k < kClassesSmo; ++k) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "3O%02d", k);
        CreerClasse(nom);
        const uint32_t classe = NumeroCourant(UniteClasses());
        if (ClasseCourante().Niveau != e.Niveau)
            ModifierNiveauClasse(e.Niveau);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        e.Classes.push_back(classe);
        services[size_t(k)] = bench::CreerServicesClasseBanc(classe, matieres, profs);
    }
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        const size_t k = i % kClassesSmo;
        if (!CreerEleve(nom, "Prenom", e.Classes[k], 40000))
            continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(e.Classes[k], eleve, 45900, 46200);
        e.Eleves[k].push_back(eleve);
        const auto o = [&](uint32_t j) { return orientations[(i + j) % orientations.size()]; };
        EntreeSmo(eleve, 1, 1, o(0), uint8_t(i % 5));
        if (i % 2)
            EntreeSmo(eleve, 1, 3, o(1), 1);
        EntreeSmo(eleve, 2, 1, o(2), uint8_t((i + 1) % 5));
        EntreeSmo(eleve, 3, 1, o(0), 0);
        EntreeSmo(eleve, 4, 1, o(1), 0);
        EntreeSmo(eleve, 6, 1, o(1), 0);
    }
    for (size_t k = 0; k < e.Classes.size(); ++k)
        for (int s = 0; s < kServicesSmo; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsSmo; ++d) {
                    const uint32_t service = services[k][size_t(s)];
                    if (!CreerDevoir(service, kNoteUn, false, kDatesSmo[p - 1] + d, false, false, "",
                                     kNoteVingt, false, {{service, p, 0}}))
                        continue;
                    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                    for (uint32_t eleve : e.Eleves[k]) {
                        const uint32_t unites = (eleve * 7 + uint32_t(s) * 3 + p * 2 + uint32_t(d)) % 17 + 3;
                        if (NoteDEleveCreer(TNote(unites << 8 | ((eleve + uint32_t(d)) % 4) * 25), eleve,
                                            devoir, false))
                            ++e.Notes;
                    }
                }
    e.Services = services;
    return e;
}

void BM_StatMoyennesOrientationParMatiere(benchmark::State& state) {
    PreparerStatMoyennesOrientation();
    const uint32_t eleves = tvl::bench::Taille<uint32_t>(uint32_t(state.range(0)), 24);
    const EcoleSmo e = RemplirEcoleSmo(eleves);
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
        bool memes = s.Lignes.size() == size_t(kServicesSmo) && s.Orientations.size() == 6;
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
