#pragma once
// The colour of a mark's gap to its grade-statistics reference, which the grade-statistics page and
// its printout both write.
#include <cstdint>

#include "foundation/ValeursNotes.h"

namespace tvl {

// Green 0x008000 when the value is above the reference by at least `ecartHaut` whole quarter
// points, red 0x0000FF when it is below (or equal) by at least `ecartBas`, else black 0; black
// when either is not a numeric mark.
uint32_t CouleurEcartZentil(TNote valeur, TNote reference, int32_t ecartHaut, int32_t ecartBas);
// The same with the base's gaps.
uint32_t CouleurEcartZentil(TNote valeur, TNote reference);

} // namespace tvl
