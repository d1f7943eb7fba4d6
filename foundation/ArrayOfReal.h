/*
 * Takes the remaining element methods from TMethodesElementReel and redeclares comparison and
 * tracing, which hide any inherited versions.
 */
#pragma once
// Tableaux de réels (Real).
#include "foundation/ArrayOfDouble.h"

namespace tvl {

struct TMethodesElementReal : TMethodesElementReel {
    static int Comparer(double a, double b, void*, int32_t);
    static std::string Tracer(double e, uint8_t option, TCustomTraceur* traceur);
};

TVL_DECLARER_TABLEAUX(Real, TMethodesElementReal)

} // namespace tvl
