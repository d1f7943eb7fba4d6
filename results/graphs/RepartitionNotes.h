#pragma once
// How a list of pupils' averages spreads over twenty one-point intervals, with its bounds, its
// fullest interval and its plain average: what every results graph draws as a service's box.
#include <array>
#include <cstdint>

#include "foundation/ValeursNotes.h"

namespace tvl {

// Graph values from here up are codes, not marks.
constexpr TNote kPremierCodeRepartition = 0xFFF3;
constexpr int kNombreIntervallesRepartition = 20;

struct TypeRepartitionNotes {
    int16_t Basse = 0;             // whole part of the lowest value
    int16_t Haute = 0;             // whole part of the highest, plus 1 when it has hundredths
    uint32_t PlusGrandCompte = 0;  // the fullest interval's count
    TNote Moyenne = kNoteSansValeur;
    // interval k counts the values from k.00 to k.99; a whole highest value counts in the one below
    std::array<uint16_t, kNombreIntervallesRepartition> Intervalles{};
};

// An optional service averaging below 10.00 has no value: 0xFFFE, no counts, bounds 0.
void CalculerRepartitionNotes(TypeRepartitionNotes& repartition, bool facultatif, const TListeNotes& liste);
void LibererRepartitionNotes(TypeRepartitionNotes& repartition);

} // namespace tvl
