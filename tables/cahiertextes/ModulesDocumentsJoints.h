#pragma once
#include "platform/Modules.h"

namespace tvl {
// The notebook's attached documents, their links, their folder and their transfer trace.
ListeModules ModulesDocumentsJoints();
} // namespace tvl
