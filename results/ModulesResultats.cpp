#include "results/ModulesResultats.h"

#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "results/core/EcnAffResultatProfesseurMoyenne.h"
#include "results/core/FicheResultats.h"

namespace tvl {

namespace {

// The teachers', groups' and classes' views before the tab that docks them; the teachers' sub-views
// after their container, which empties its table at its start.
constexpr Module kModules[] = {
    {"VuesResultatGroupeClasse", InitialiserVuesResultatGroupeClasse, FinaliserVuesResultatGroupeClasse},
    {"ResultatProfesseur", InitialiserResultatProfesseur, FinaliserResultatProfesseur},
    {"ResultatProfesseurMoyenne", InitialiserResultatProfesseurMoyenne, FinaliserResultatProfesseurMoyenne},
    {"OngletResultats", InitialiserOngletResultats, FinaliserOngletResultats},
};

} // namespace

ListeModules ModulesResultats() { return kModules; }

} // namespace tvl
