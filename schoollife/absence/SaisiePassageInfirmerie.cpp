#include "schoollife/absence/SaisiePassageInfirmerie.h"

namespace tvl {

int SaisirPassageInfirmerie(int, int, uint32_t, bool, bool, const std::string&, uint32_t, double, double) {
    return kPassageAnnule;
}

} // namespace tvl
