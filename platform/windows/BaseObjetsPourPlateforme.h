#pragma once
// What the platform layer asks of the object base (objectdb), installed by objectdb at its start.
// The struct of foundation's requests is BaseObjetsPourDonnees (foundation/): its slots carry
// foundation's types, which this layer cannot name.
#include <functional>
#include <string>

#include "platform/windows/ResourceModules.h"

namespace tvl::win {

struct BaseObjetsPourPlateforme {
    // The resource module of the executable, given its file name: the translation layer's language
    // module; 0 (the executable serves its own resources) while none is installed.
    std::function<ModuleHandle(const std::string& moduleFileName)> LoadResourceModule = [](const std::string&) {
        return ModuleHandle(0);
    };
};
extern BaseObjetsPourPlateforme BaseObjetsPlateforme;

} // namespace tvl::win
