#include "results/ModulesResultats.h"

#include "results/core/CopieResultatsGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"

namespace tvl {

namespace {

// The groups' and classes' views before the tab that docks them.
constexpr Module kModules[] = {
    {"VuesResultatGroupeClasse", InitialiserVuesResultatGroupeClasse, FinaliserVuesResultatGroupeClasse},
    {"OngletResultats", InitialiserOngletResultats, FinaliserOngletResultats},
    {"CopieResultatsGroupeClasse", InitialiserCopieResultatsGroupeClasse, FinaliserCopieResultatsGroupeClasse},
};

} // namespace

ListeModules ModulesResultats() { return kModules; }

} // namespace tvl
