#include "controls/ModulesControls.h"

#include "controls/Ressources.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Ressources", InitialiserRessources, FinaliserRessources},
    {"VclDialogue", InitialiserDialogue, FinaliserDialogue},
    {"VclSaisie", InitialiserSaisie, nullptr},
};
} // namespace

ListeModules ModulesControls() { return kModules; }

} // namespace tvl
