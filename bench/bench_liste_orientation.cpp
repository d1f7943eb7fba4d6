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

constexpr int kClassesLo = 12, kServicesLo = 12, kDevoirsLo = 3;
constexpr double kDatesLo[3] = {45950, 46030, 46120};

struct EcoleLo {
    uint32_t Niveau = 0;
    std::vector<uint32_t> Classes;
    std::vector<std::vector<uint32_t>> Eleves; // by class
    uint32_t Notes = 0;
};

void PreparerListeOrientation() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_liste_orientation");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) {
            p();
        };
        return true;
    }();
    (void)pret;
}

void EntreeLo(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint8_t avis) {
    if (!CreerOrientationEleve(eleve, genre, voeu, 2))
        return;
    OrientationEleve r = OrientationEleveCourante();
    r.Orientation = orientation;
    r.Avis = avis;
    ModifierOrientationEleve(r);
}

EcoleLo RemplirEcoleLo(uint32_t eleves) {
    EcoleLo e;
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
    bench::CreerMatieresProfesseursBanc(kServicesLo, matieres, profs);
    e.Eleves.resize(kClassesLo);
    std::vector<std::vector<uint32_t>> services(kClassesLo);
    for (int k = 0; k < kClassesLo; ++k) {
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
        const size_t k = i % kClassesLo;
        if (!CreerEleve(nom, "Prenom", e.Classes[k], 40000))
            continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(e.Classes[k], eleve, 45900, 46200);
        e.Eleves[k].push_back(eleve);
        const auto o = [&](uint32_t j) { return orientations[(i + j) % orientations.size()]; };
        EntreeLo(eleve, 1, 1, o(0), uint8_t(i % 5));
        if (i % 2)
            EntreeLo(eleve, 1, 3, o(1), 1);
        EntreeLo(eleve, 2, 1, o(2), uint8_t((i + 1) % 5));
        EntreeLo(eleve, 3, 1, o(0), 0);
        EntreeLo(eleve, 4, 1, o(1), 0);
        EntreeLo(eleve, 6, 1, o(1), 0);
    }
    for (size_t k = 0; k < e.Classes.size(); ++k)
        for (int s = 0; s < kServicesLo; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsLo; ++d) {
                    const uint32_t service = services[k][size_t(s)];
                    if (!CreerDevoir(service, kNoteUn, false, kDatesLo[p - 1] + d, false, false, "",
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
    return e;
}

void BM_ListeOrientationNiveau(benchmark::State& state) {
    PreparerListeOrientation();
    const uint32_t eleves = tvl::bench::Taille<uint32_t>(uint32_t(state.range(0)), 24);
    const EcoleLo e = RemplirEcoleLo(eleves);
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
