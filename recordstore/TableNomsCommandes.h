#pragma once
// The command-name table: one full 32-bit command code per entry, with its name.
#include <cstdint>
#include <span>
#include <string_view>

namespace tvl {

struct EntreeNomCommande {
    uint32_t Code;
    const char* Nom;
};

// Every entry, codes ascending.
std::span<const EntreeNomCommande> EntreesNomsCommandes();

// The name of an exact code; empty when the table does not hold it.
std::string_view ChercherNomCommande(uint32_t code);

} // namespace tvl
