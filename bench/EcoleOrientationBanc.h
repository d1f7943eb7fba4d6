/*
 * Starts the layers, then fills a school in which records depend only on the number of pupils
 * asked for. PreparerBancOrientation comes before RemplirEcoleOrientationBanc, which empties the
 * tables and creates the year, level, orientations, subjects and classes, then the pupils with
 * their orientation entries, and last the tests and marks. The marks wait until the pupil lists
 * are complete, because each test walks the whole list of its class. The returned structure keeps
 * the record numbers, so that a bench need not search for them.
 */
#pragma once
// The guidance benches' school: a level of twelve classes, 12 services a class, 3 trimesters of 3
// tests marking every pupil, each pupil with family requests of both steps, an opinion, a decision
// and an effective orientation. One maker, so that the benches measure the same records.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "EcoleNotesBanc.h"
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

namespace tvl::bench {

// The layers the guidance benches run on, started once per executable.
inline void PreparerBancOrientation(const char* nom) {
    // Done on the first call only; the name given by later calls is ignored.
    static bool pret = [nom] {
        ApplicationBanc(nom);
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(),
                            ModulesTables(), ModulesBasefile(), ModulesControls(), ModulesMarks()});
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) {
            p();
        };
        return true;
    }();
    (void)pret;
}

constexpr int kClassesOrientationBanc = 12, kServicesOrientationBanc = 12, kDevoirsOrientationBanc = 3;
// First test date of each trimester; d adds 0 to 2 days. The dates 45950-45952, 46030-46032 and
// 46120-46122 fall on either side of the year's bounds 45990 and 46080, and the last ones stay
// before 46180.
constexpr double kDatesOrientationBanc[3] = {45950, 46030, 46120};

// Eleves[k] and Services[k] belong to Classes[k]; the three lists keep the same class order.
struct EcoleOrientationBanc {
    uint32_t Niveau = 0;
    std::vector<uint32_t> Classes;
    std::vector<std::vector<uint32_t>> Eleves; // by class
    std::vector<std::vector<uint32_t>> Services; // by class, in subject order
    // Marks actually created, refused ones not counted.
    uint32_t Notes = 0;
};

// Creates one entry for the pupil, then completes it with its orientation and opinion, which the
// creation call does not take.
inline void EntreeOrientationBanc(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint8_t avis) {
    // Leaving here matters: after a refused creation the current record would not be the new
    // entry, and the lines below would write over another one.
    if (!CreerOrientationEleve(eleve, genre, voeu, 2))
        return;
    // `r` is a local copy; the two fields reach the table only through ModifierOrientationEleve.
    OrientationEleve r = OrientationEleveCourante();
    r.Orientation = orientation;
    r.Avis = avis;
    ModifierOrientationEleve(r);
}

// `eleves` is the total for the school, not the size of a class.
inline EcoleOrientationBanc RemplirEcoleOrientationBanc(uint32_t eleves) {
    EcoleOrientationBanc e;
    LibererTables();
    DefinirTables();
    EcrireAnneeNotesBanc();
    e.Niveau = CreerNiveauModifiable("ORIENTLO");
    std::vector<uint32_t> orientations;
    for (const char* code : {"2GT", "CAP", "BEP", "REDOUB", "1ERE", "APPRENT"}) {
        OrientationsCreer(code, 1);
        orientations.push_back(NumeroCourant(UniteOrientations()));
    }
    std::vector<uint32_t> matieres, profs;
    CreerMatieresProfesseursBanc(kServicesOrientationBanc, matieres, profs);
    e.Eleves.resize(kClassesOrientationBanc);
    std::vector<std::vector<uint32_t>> services(kClassesOrientationBanc);
    for (int k = 0; k < kClassesOrientationBanc; ++k) {
        char nom[8];
        std::snprintf(nom, sizeof nom, "3O%02d", k);
        CreerClasse(nom);
        const uint32_t classe = NumeroCourant(UniteClasses());
        // Written only when the new class does not already have the level. The call takes no class
        // number, so it has to come while this class is still the current one.
        if (ClasseCourante().Niveau != e.Niveau)
            ModifierNiveauClasse(e.Niveau);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        e.Classes.push_back(classe);
        services[size_t(k)] = CreerServicesClasseBanc(classe, matieres, profs);
    }
    for (uint32_t i = 0; i < eleves; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "NOM%05u", i);
        // Pupils are dealt out in turn: pupil 14 goes to class 2, and 360 pupils make 30 a class.
        const size_t k = i % kClassesOrientationBanc;
        if (!CreerEleve(nom, "Prenom", e.Classes[k], 40000))
            continue;
        const uint32_t eleve = NumeroCourant(UniteEleves());
        CreerRelationClasseEleve(e.Classes[k], eleve, 45900, 46200);
        e.Eleves[k].push_back(eleve);
        // Shifts the choice with the pupil and wraps round the six codes: for i = 5, o(0) is
        // APPRENT, o(1) is 2GT and o(2) is CAP.
        const auto o = [&](uint32_t j) { return orientations[(i + j) % orientations.size()]; };
        EntreeOrientationBanc(eleve, 1, 1, o(0), uint8_t(i % 5));
        // Odd pupils get a second entry of kind 1, so they hold six entries against five for even
        // ones.
        if (i % 2)
            EntreeOrientationBanc(eleve, 1, 3, o(1), 1);
        EntreeOrientationBanc(eleve, 2, 1, o(2), uint8_t((i + 1) % 5));
        EntreeOrientationBanc(eleve, 3, 1, o(0), 0);
        EntreeOrientationBanc(eleve, 4, 1, o(1), 0);
        EntreeOrientationBanc(eleve, 6, 1, o(1), 0);
    }
    // 12 classes x 12 services x 3 trimesters x 3 tests make 1296 tests, and 108 marks a pupil
    // when nothing is refused.
    for (size_t k = 0; k < e.Classes.size(); ++k)
        for (int s = 0; s < kServicesOrientationBanc; ++s)
            for (uint32_t p = 1; p <= 3; ++p)
                for (int d = 0; d < kDevoirsOrientationBanc; ++d) {
                    const uint32_t service = services[k][size_t(s)];
                    if (!CreerDevoir(service, kNoteUn, false, kDatesOrientationBanc[p - 1] + d, false, false, "",
                                     kNoteVingt, false, {{service, p, 0}}))
                        continue;
                    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                    for (uint32_t eleve : e.Eleves[k]) {
                        // Whole part from 3 to 19, with 0, 25, 50 or 75 in the low byte. For pupil
                        // record 10, s = 2, p = 1, d = 1: 79 % 17 + 3 = 14 and 11 % 4 x 25 = 75,
                        // stored as 14 << 8 | 75 = 3659.
                        const uint32_t unites = (eleve * 7 + uint32_t(s) * 3 + p * 2 + uint32_t(d)) % 17 + 3;
                        if (NoteDEleveCreer(TNote(unites << 8 | ((eleve + uint32_t(d)) % 4) * 25), eleve,
                                            devoir, false))
                            ++e.Notes;
                    }
                }
    e.Services = services;
    return e;
}

} // namespace tvl::bench
