#pragma once
// The averages table built for the resource sub-view the main window shows (classes or groups).
#include <cstdint>
#include <vector>

#include "tables/notes/TableauMoyennes.h"

namespace tvl {

void TableauMoyennesConstruire(const std::vector<uint32_t>& ressources, bool silencieux);

} // namespace tvl
