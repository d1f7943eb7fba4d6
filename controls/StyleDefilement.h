#pragma once
// The scroll bars a view shows, shared by the grids and the light HTML viewer.
#include <cstdint>

namespace tvl {

enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

} // namespace tvl
