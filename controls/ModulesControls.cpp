#include "controls/ModulesControls.h"

#include "controls/Ressources.h"
#include "controls/VclDialogue.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Ressources", InitialiserRessources, FinaliserRessources},
    {"VclDialogue", InitialiserDialogue, FinaliserDialogue},
};
} // namespace

ListeModules ModulesControls() { return kModules; }

} // namespace tvl
