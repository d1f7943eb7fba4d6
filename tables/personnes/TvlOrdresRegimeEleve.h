#pragma once
// The order that clears the boarding flag of a regime. No routine of the program creates it; it is
// registered so that a request carrying it can be carried out.
#include <cstdint>
#include <memory>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TOrdreModifierInternatRegimeEleve : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierInternatRegimeEleve)
public:
    explicit TOrdreModifierInternatRegimeEleve(TVierge v) : TOrdreReseau(v) {}
    // The regime by its record number.
    explicit TOrdreModifierInternatRegimeEleve(uint32_t regime);
    uint32_t IdentRegime() { return GetCardinal(0); }
    TErreur* Executer() override;
};

void InitialiserOrdresRegimeEleve();
void FinaliserOrdresRegimeEleve();

} // namespace tvl
