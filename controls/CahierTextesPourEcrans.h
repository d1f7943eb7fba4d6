#pragma once
// What the screens ask of the homework notebook, installed by it.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

enum class GenreListe : uint8_t;
class TCustomGrilleZoom;

struct CahierTextesPourEcrans {
    // While the notebook's recap of homework given is shown, the lists keep only the classes (groups)
    // where the teacher has a course. By default everything is listed.
    std::function<bool(GenreListe genre, uint32_t numero)> RetenirDansListes = [](GenreListe, uint32_t) { return true; };
    // While the notebook entry screen is open: its week grid, where a course chosen on any grid is
    // refreshed first, and the screen taking that course. Closed: no grid, nothing taken.
    std::function<TCustomGrilleZoom*()> GrilleSaisie = [] { return static_cast<TCustomGrilleZoom*>(nullptr); };
    std::function<void(uint32_t cours)> PrendreCoursChoisi = [](uint32_t) {};
};
extern CahierTextesPourEcrans CahierTextesEcrans;

} // namespace tvl
