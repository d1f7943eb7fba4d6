#pragma once
// Blocs de mémoire brute remplis de zéros, le stockage sous les ensembles de valeurs.
#include <cstddef>

namespace tvl {

// Un nouveau bloc de `taille` octets à zéro ; nullptr pour 0.
void* AllouerMemoire(std::size_t taille);

// Passe `bloc` de `ancienne` à `nouvelle` octets : les min(ancienne, nouvelle) premiers octets sont
// gardés, le reste est à zéro ; 0 libère le bloc (nullptr) ; la même taille le laisse tel quel.
void ReallouerMemoire(void*& bloc, std::size_t ancienne, std::size_t nouvelle);

// Libère le bloc et le met à nullptr ; la taille ne sert pas.
void LibererMemoire(void*& bloc, std::size_t taille);

} // namespace tvl
