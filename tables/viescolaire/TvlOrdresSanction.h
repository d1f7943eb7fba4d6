#pragma once
// The orders of the sanctions table: the duration with its kind, the duration kind alone (only
// ever received) and the starting half-day. Each carries the sanction's Ident.
#include <cstdint>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TOrdreModifierDureeSanction : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierDureeSanction)
public:
    explicit TOrdreModifierDureeSanction(TVierge v) : TOrdreReseau(v) {}
    // The sanction by record number: its Ident is stored.
    TOrdreModifierDureeSanction(uint32_t sanction, uint8_t genre, double duree);
    TErreur* Executer() override;
};

class TOrdreModifierGenreDureeSanction : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierGenreDureeSanction)
public:
    explicit TOrdreModifierGenreDureeSanction(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;
};

class TOrdreModifierDemiJourneeDebutSanction : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierDemiJourneeDebutSanction)
public:
    explicit TOrdreModifierDemiJourneeDebutSanction(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierDemiJourneeDebutSanction(uint32_t sanction, uint8_t demiJournee);
    TErreur* Executer() override;
};

void InitialiserOrdresSanction();
void FinaliserOrdresSanction();

} // namespace tvl
