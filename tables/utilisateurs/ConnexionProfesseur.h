#pragma once
// The teacher's login, once his password is checked.
#include <cstdint>

namespace tvl {

// Enters teacher mode as that teacher (a record number), his head-teacher flags read from the
// classes; false when no such record.
bool ConnecterProfesseur(uint32_t numero);
// The connected teacher's head-teacher flags, from the classes as they stand.
void ActualiserProfesseurConnectePrincipal();

} // namespace tvl
