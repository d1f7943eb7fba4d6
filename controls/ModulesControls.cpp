#include "controls/ModulesControls.h"

#include "controls/AffichageEnListe.h"
#include "controls/FichesSurDemande.h"
#include "controls/Ressources.h"
#include "controls/RessourcesListes.h"
#include "controls/VclDialogue.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Ressources", InitialiserRessources, FinaliserRessources},
    {"VclDialogue", InitialiserDialogue, FinaliserDialogue},
    {"RessourcesListes", InitialiserRessourcesListes, FinaliserRessourcesListes},
    {"AffichageEnListe", InitialiserAffichageEnListe, FinaliserAffichageEnListe},
    {"FichesSurDemande", nullptr, LibererFichesEnAttente},
};
} // namespace

ListeModules ModulesControls() { return kModules; }

} // namespace tvl
