/*
 * Builds a school whose marks come out the same on each run, and starts what is needed to print
 * it. PreparerBancImpression goes first: it creates the application, starts the layers, then
 * replaces the interactive hooks and installs the printer. RemplirEcoleImpression then empties the
 * tables and rebuilds them from the calendar down to the marks, each step using the record numbers
 * of the earlier ones. Those numbers are read from a table's current record, so each is picked up
 * right after its creation.
 */
#pragma once
// The school and the PDF printer of the printout benches: every layer started, messages and wait
// windows answered at once, the printer writing a 600 dpi A4 PDF.
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ImprimantePdf.h"
#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "controls/VclDialogue.h"
#include "dialogs/ModulesDialogs.h"
#include "foundation/ModulesFondation.h"
#include "marks/ModulesMarks.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "objectdb/ModulesObjectdb.h"
#include "people/ModulesPeople.h"
#include "platform/PlatformModules.h"
#include "print/ModulesPrint.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/ModulesTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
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

namespace tvl::bench {

// Tests are dated 45950 + d, so four of them end on 45953, before the calendar's first bound of
// 45990; a larger count has to stay under it too.
constexpr int kServicesImpression = 12, kDevoirsImpression = 4;

// Every layer started once; the printer writes the run's PDF into `pdf`.
inline void PreparerBancImpression(const char* nom, const std::string& pdf) {
    // The static's initialiser runs on the first call only: a later call with another `nom` or
    // `pdf` changes nothing.
    static bool pret = [nom, pdf] {
        ApplicationBanc(nom);
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables(),
                            ModulesBasefile(), ModulesControls(), ModulesPeople(), ModulesDialogs(), ModulesPrint(),
                            ModulesMarks()});
        // Set once the layers are started, so that nothing they install while starting replaces
        // these hooks. The procedure runs in place and is finished when the hook returns.
        ControlesDonnees.PatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        // The text goes to stderr and the answer is 1 whatever the kind of message, so the measure
        // does not wait for a click.
        ProcAfficherMessage = [](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            std::fprintf(stderr, "message: %s\n", t.c_str());
            return 1;
        };
        InstallerImprimantePdf(pdf);
        return true;
    }();
    (void)pret;
}

// Classes of `taille` pupils, 12 services, 4 tests a service in T1, every pupil marked; avantMatieres
// runs once the periods exist, before anything else (the report-card benches make their template).
inline std::vector<uint32_t> RemplirEcoleImpression(uint32_t classes, uint32_t taille,
                                                    const std::function<void()>& avantMatieres = {}) {
    // Each call starts again from emptied tables; record numbers returned by an earlier call must
    // not be used after it.
    LibererTables();
    DefinirTables();
    CalendrierBase cal;
    cal.PremierJour = 45900;
    cal.DernierJour = 46200;
    cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
    EcrireCalendrier(cal);
    PeriodesCreerParDefaut();
    // An empty std::function throws when called, hence the test for the default argument.
    if (avantMatieres) avantMatieres();
    std::vector<uint32_t> matieres, profs;
    for (int i = 0; i < kServicesImpression; ++i) {
        const std::string n = "M" + std::to_string(i);
        MetaMatieresCreer(n, n, 1);
        // The subject is tied to the reference subject just created, still the current record of
        // its table.
        CreerMatiere("Matiere" + std::to_string(i), n, NumeroCourant(UniteMetaMatieres()), 0, false);
        matieres.push_back(NumeroCourant(UniteMatieres()));
        CreerProfesseur("PROF" + std::to_string(i), "P");
        profs.push_back(NumeroCourant(UniteProfesseurs()));
    }
    std::vector<uint32_t> sortie;
    for (uint32_t k = 0; k < classes; ++k) {
        CreerClasse("C" + std::to_string(k));
        const uint32_t classe = NumeroCourant(UniteClasses());
        sortie.push_back(classe);
        ModifierGenreNotationClasseParHandle(classe, 1);
        CreerRelationsPeriodeClassePourClasse(classe);
        std::vector<uint32_t> services;
        for (int i = 0; i < kServicesImpression; ++i) {
            Service r;
            ServicesInitialiserEnregistrement(r);
            // Subject i goes with teacher i, the two lists having been filled together above.
            r.Matiere = matieres[size_t(i)];
            r.Classe = classe;
            r.Professeur = profs[size_t(i)];
            ServicesCreer(r, nullptr, true);
            services.push_back(NumeroCourant(UniteServices()));
        }
        std::vector<uint32_t> eleves;
        for (uint32_t i = 0; i < taille; ++i) {
            // Room for the longest case: 3 letters, two 32-bit numbers of 10 digits and the final
            // zero make 24. Class 1, pupil 7 gives NOM01007.
            char nom[24];
            std::snprintf(nom, sizeof nom, "NOM%02u%03u", k, i);
            // A pupil who could not be created is left out of the list, so no mark is written for
            // a missing record.
            if (!CreerEleve(nom, "Prenom", classe, 40000)) continue;
            eleves.push_back(NumeroCourant(UniteEleves()));
            CreerRelationClasseEleve(classe, eleves.back(), 45900, 46200);
        }
        for (size_t s = 0; s < services.size(); ++s)
            for (int d = 0; d < kDevoirsImpression; ++d) {
                if (!CreerDevoir(services[s], kNoteUn, false, 45950 + d, false, false, "", kNoteVingt, false, {{services[s], 1, 0}}))
                    continue;
                const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
                // The mark's whole part, 1 to 19, sits above the low byte, which stays zero. For j
                // = 1, d = 2, s = 3: 37 + 22 + 21 = 80, 80 % 19 = 4, plus 1 is 5, stored as 5 << 8
                // = 1280. With every creation accepted a pupil gets 12 x 4 = 48 marks.
                for (size_t j = 0; j < eleves.size(); ++j)
                    NoteDEleveCreer(TNote(((j * 37 + size_t(d) * 11 + s * 7) % 19 + 1) << 8), eleves[j], devoir, false);
            }
    }
    return sortie;
}

} // namespace tvl::bench
