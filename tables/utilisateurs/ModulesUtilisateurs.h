#pragma once
#include "platform/Modules.h"

namespace tvl {
// The users, their groups' rights and their own settings.
ListeModules ModulesUtilisateurs();
} // namespace tvl
