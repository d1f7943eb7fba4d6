#pragma once
// The orders of the punishments table: a punishment's circumstance text changed, for one punishment
// or for an array of them. Each carries Idents, so that it can travel from a client to the station
// that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreModifierCirconstancePunition : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierCirconstancePunition)
public:
    explicit TOrdreModifierCirconstancePunition(TVierge v) : TOrdreReseau(v) {}
    // The punishment given by its record number; the order carries its Ident.
    TOrdreModifierCirconstancePunition(uint32_t numeroPunition, const std::string& circonstance);
    TErreur* Executer() override;
};

class TOrdreModifierCirconstanceTableauPunitions : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierCirconstanceTableauPunitions)
public:
    explicit TOrdreModifierCirconstanceTableauPunitions(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of Idents is owned by the order.
    TOrdreModifierCirconstanceTableauPunitions(TTableauIndices* idents, const std::string& circonstance);
    ~TOrdreModifierCirconstanceTableauPunitions() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

void InitialiserOrdresPunition();
void FinaliserOrdresPunition();

} // namespace tvl
