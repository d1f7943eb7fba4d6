#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules de l'administration : les droits des utilisateurs et ce qu'ils ouvrent aux écrans.
ListeModules ModulesAdmin();
} // namespace tvl
