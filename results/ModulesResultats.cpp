#include "results/ModulesResultats.h"

namespace tvl {

// Nothing of the results starts yet: their tables are the marks model's (tables/notes).
ListeModules ModulesResultats() { return {}; }

} // namespace tvl
