/*
 * Gives the program two constant tables for subjects and services: the modules with their start
 * and finish functions, and the steps run at set moments of a base's loading. Three of the five
 * steps call the same repair of missing reference subjects, each at its own moment; the others
 * convert the correspondences and correct the period coefficients. The two accessors only hand out
 * the tables and run none of the functions.
 */
#include "tables/services/ModulesServices.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/services/UnitesServices.h"

namespace tvl {

namespace {
constexpr Module kModulesServices[] = {
    {"SurMatieres", InitialiserSurMatieres, FinaliserSurMatieres},
    {"Matieres", InitialiserMatieres, FinaliserMatieres},
    {"CorrespondancesMetaMatiere", InitialiserCorrespondancesMetaMatiere, FinaliserCorrespondancesMetaMatiere},
    {"UnitesServices", InitialiserUnitesServices, FinaliserUnitesServices},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesServices[] = {
    {MomentChargement::ApresAutreBase, EtapeChargement::MatieresReparerAutreBase, [](const ContexteChargement&) {
         // Data taken over from another base: only the reference-subject repair.
         MatieresAttribuerMetaMatieresManquantes();
     }},
    {MomentChargement::Apres, EtapeChargement::MatieresConversionForcee, [](const ContexteChargement& contexte) {
         // The condition comes from the context of this load, unlike the check step below, which
         // reads the global ConversionEnCours.
         if (contexte.ConversionForcee) MatieresAttribuerMetaMatieresManquantes();
     }},
    {MomentChargement::Apres, EtapeChargement::Correspondances, [](const ContexteChargement&) {
         CorrespondancesMetaMatiereConvertirApresChargement();
     }},
    {MomentChargement::Verification, EtapeChargement::MatieresVerifier, [](const ContexteChargement&) {
         // Outside a conversion this step does nothing, so a check alone does not attribute
         // reference subjects.
         if (ConversionEnCours) MatieresAttribuerMetaMatieresManquantes();
     }},
    {MomentChargement::Verification, EtapeChargement::ServicesVerifier, [](const ContexteChargement&) {
         RelationsPeriodeServiceCorrigerCoefficients();
     }},
};
} // namespace

ListeModules ModulesServices() { return kModulesServices; }

ListePasses PassesServices() { return kPassesServices; }

} // namespace tvl
