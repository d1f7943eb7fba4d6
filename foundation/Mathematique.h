#pragma once
// Routines numériques : arrondis tolérants et comptage de bits.
#include <cstddef>
#include <cstdint>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TMethodesMathematique : public TClasseNonInstanciable {
    TVL_CLASSE(TMethodesMathematique)
public:

    // Mot de contrôle de l'unité flottante, à la manière x87 : seul le mode d'arrondi (bits 10 et
    // 11) est effectif ici, les autres bits valent ceux du mot par défaut.
    static uint16_t LireControleFPU();
    static void EcrireControleFPU(uint16_t mot);

    // Partie entière « floue » : une valeur à la tolérance près de l'entier suivant donne cet entier.
    // Bornée à ±2147483647.
    static int32_t PartieEntiere(double x);
    // 0 partie entière, 1 demi vers le haut, 2 plafond, autre : arrondi courant de l'unité flottante.
    static int32_t Arrondir(uint8_t mode, double x);

    static int32_t CompterBitsOctet(uint8_t octet);
    static int32_t CompterBits(const void* tampon, std::size_t nombreOctets);

    // Égalité à la tolérance des durées : |a − b| ≤ max(min(|a|, |b|) × 1e-12, 1e-12).
    static bool EgauxATolerance(double a, double b);
};

} // namespace tvl
