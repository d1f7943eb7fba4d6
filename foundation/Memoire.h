#pragma once
// Zero-filled raw memory blocks, the storage under the value sets.
#include <cstddef>

namespace tvl {

// A new block of `taille` bytes filled with zeros; nullptr for 0.
void* AllouerMemoire(std::size_t taille);

// Resizes `bloc` from `ancienne` to `nouvelle` bytes: the first min(ancienne, nouvelle) bytes are
// kept, the rest is zero; 0 releases the block (nullptr); the same size leaves it as it is.
void ReallouerMemoire(void*& bloc, std::size_t ancienne, std::size_t nouvelle);

// Releases the block and sets it to nullptr; the size is not used.
void LibererMemoire(void*& bloc, std::size_t taille);

} // namespace tvl
