#include "tables/utilisateurs/ModulesUtilisateurs.h"

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

namespace {
constexpr Module kModulesUtilisateurs[] = {
    {"AutorisationsProf", InitialiserAutorisationsProf, FinaliserAutorisationsProf},
    {"BaseUtilisateurs", InitialiserBaseUtilisateurs, FinaliserBaseUtilisateurs},
    {"ParametresUtilisateur", InitialiserParametresUtilisateur, FinaliserParametresUtilisateur},
};

// The folder's steps around the reading of a base.
constexpr PasseChargement kPassesUtilisateurs[] = {
    {MomentChargement::Verification, EtapeChargement::AutorisationsVerifier, [](const ContexteChargement&) {
         AutorisationsProfMettreAJourApresChargement();
     }},
};
} // namespace

ListeModules ModulesUtilisateurs() { return kModulesUtilisateurs; }

ListePasses PassesUtilisateurs() { return kPassesUtilisateurs; }

} // namespace tvl
