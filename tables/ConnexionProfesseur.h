#pragma once
// The teacher's login, once his password is checked.
#include <cstdint>

namespace tvl {

// Enters teacher mode as that teacher (a record number); false when no such record.
bool ConnecterProfesseur(uint32_t numero);

} // namespace tvl
