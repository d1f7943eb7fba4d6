#pragma once
// What the screens ask of the people screens. The people folder fills it from its module start.
#include <cstdint>
#include <functional>

namespace tvl {

struct PersonnesPourEcrans {
    // The class change dialog of the current pupil who has marks; False (nothing changed) by default.
    std::function<bool(uint32_t classe)> ChangerEleveDeClasse = [](uint32_t) { return false; };
    // The pupil screen shows the pupils under their groups; by default not.
    std::function<bool()> ModeGroupeAffichageEleve = [] { return false; };
};
extern PersonnesPourEcrans PersonnesEcrans;

} // namespace tvl
