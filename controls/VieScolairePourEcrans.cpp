/*
 * Defines the screens' shared hooks and reads the current week from TablesDonnees.
 */
#include "controls/VieScolairePourEcrans.h"

#include "recordstore/TablesPourDonnees.h"

namespace tvl {

VieScolairePourEcrans VieScolaireEcrans;

TypeDomaineHebdomadaire SemaineDuJourEcrans() { return TablesDonnees.SemaineDuJour(); }

} // namespace tvl
