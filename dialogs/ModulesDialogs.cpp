#include "dialogs/ModulesDialogs.h"

#include "dialogs/ColonnesListes.h"
#include "dialogs/PeriodeAbsence.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"ColonnesListes", InitialiserColonnesListes, FinaliserColonnesListes},
    {"PeriodeAbsence", InitialiserPeriodeAbsence, FinaliserPeriodeAbsence},
};
} // namespace

ListeModules ModulesDialogs() { return kModules; }

} // namespace tvl
