#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// The users, their groups' rights and their own settings.
ListeModules ModulesUtilisateurs();
// Its steps around the reading of a base.
ListePasses PassesUtilisateurs();
} // namespace tvl
