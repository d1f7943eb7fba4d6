#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// Guidance's reference tables: orientations, natures, their level links, statistics models, zones,
// languages, receiving establishments and their links.
ListeModules ModulesOrientation();
// Their repairs once a base is opened.
ListePasses PassesOrientation();
// Fills the slots of `OrientationDonnees` that these tables answer (the module start does it).
void InstallerOrientationDonnees();
} // namespace tvl
