#include "tables/utilisateurs/ModulesUtilisateurs.h"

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
} // namespace

ListeModules ModulesUtilisateurs() { return kModulesUtilisateurs; }

} // namespace tvl
