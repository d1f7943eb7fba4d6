#pragma once
// A users group's rights as the base keeps them, on its own so that the administration's port
// names it without the users' base.
#include <cstdint>

namespace tvl {

using TEnsembleDroits = uint8_t[32]; // bit n: bit (n mod 8) of byte (n div 8)

} // namespace tvl
