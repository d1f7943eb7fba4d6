#pragma once
// The automatic copy is the station's setting, kept in its registry: what a test changes there goes
// back when the guard goes, and the windows of the next tests find it as it was.
#include <cstdint>

#include "controls/ParametresSession.h"

namespace essai_coquille {

struct GardeSauvegardeAutomatique {
    tvl::TRegistre r{"SauvegardeAutomatique"};
    const bool active = r.LireBooleen("Active", true);
    const int32_t intervalle = r.LireEntier("Intervalle", 2);
    ~GardeSauvegardeAutomatique() {
        r.EcrireBooleen("Active", active);
        r.EcrireEntier("Intervalle", intervalle);
        r.Enregistrer();
    }
};

} // namespace essai_coquille
