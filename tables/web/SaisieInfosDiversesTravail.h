#pragma once
// What the entry panel and the modification dialog of an information item read beside the item:
// whether another item bears a title exactly, and how many classes and groups the item is addressed
// to. Each read keeps the items table's cursor where the list left it.
#include <cstdint>
#include <string>

namespace tvl {

// The record of an item other than `sauf` whose title is exactly `titre` (case counted), 0 when none.
uint32_t InformationDiverseDuTitreExact(const std::string& titre, uint32_t sauf);
uint32_t InformationDiverseNombreClasses(uint32_t infoDiverse);
uint32_t InformationDiverseNombreGroupes(uint32_t infoDiverse);

} // namespace tvl
