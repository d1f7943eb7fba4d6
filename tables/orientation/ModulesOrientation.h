#pragma once
#include "platform/Modules.h"

namespace tvl {
// Guidance's reference tables: orientations, natures, their level links, statistics models.
ListeModules ModulesOrientation();
// Fills the slots of `OrientationDonnees` that these tables answer (the module start does it).
void InstallerOrientationDonnees();
} // namespace tvl
