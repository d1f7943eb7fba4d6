/*
 * Lists the one module here, whose two functions set and reset the grids' state.
 */
#include "lessons/ModulesLessons.h"

#include "lessons/TvlGrille.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"TvlGrille", InitialiserGrillesZoom, FinaliserGrillesZoom},
};
} // namespace

ListeModules ModulesLessons() { return kModules; }

} // namespace tvl
