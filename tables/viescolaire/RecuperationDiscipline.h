#pragma once
// The recovery of the punishments and sanctions of another copy of the base (a backup read into a
// spare base slot): what the copy holds and this base lost is made again here, its pupils, natures,
// staff and other references found by their idents, which both copies share.
#include <cstdint>

namespace tvl {

// The punishments and sanctions held by the base of that slot.
uint32_t PunitionsSanctionsNombreDans(int base);
// Every punishment and sanction of the source slot whose ident this base lacks and whose pupil it
// has, created here under a new ident.
void PunitionsSanctionsCopierDepuis(int source);

} // namespace tvl
