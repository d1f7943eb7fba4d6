#include "controls/VieScolairePourEcrans.h"

#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

VieScolairePourEcrans VieScolaireEcrans;

TypeDomaineHebdomadaire SemaineDuJourEcrans() {
    TypeDomaineHebdomadaire semaines;
    DomaineSemaineDuJour(semaines);
    return semaines;
}

} // namespace tvl
