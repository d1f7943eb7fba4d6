#pragma once
// Tableaux de dates et heures.
#include "foundation/ArrayOfDouble.h"

namespace tvl {

struct TMethodesElementTDateTime : TMethodesElementReel {
    static int Comparer(double a, double b, void*, int32_t);
    static std::string Tracer(double e, uint8_t option, TCustomTraceur* traceur);
};

TVL_DECLARER_TABLEAUX(TDateTime, TMethodesElementTDateTime)

} // namespace tvl
