#include "people/ModulesPeople.h"

#include "people/AffichageEleve.h"
#include "people/DonneeClasse.h"
#include "people/DonneeMatiere.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"

namespace tvl {

namespace {

void InitialiserEcransClasses() {
    InscrireListesRessources();
    InscrireFicheServices();
}

void FinaliserEcransClasses() {
    FinaliserDonneeClasse();
    FinaliserAffichageEleve();
    FermerDonneeMatiere();
    FinaliserFicheServices();
    FinaliserListesRessources();
    TrombinoscopeListes = {};
    ColonnesListes = {};
    BulletinsListes = {};
    CahierTexteListes = {};
    RecapitulatifsListes = {};
}

constexpr Module kModules[] = {
    {"EcransClasses", InitialiserEcransClasses, FinaliserEcransClasses},
};

} // namespace

ListeModules ModulesPeople() { return kModules; }

} // namespace tvl
