#pragma once
// The orders of the staff-discipline links. Each carries Idents, so that it can travel from a
// client to the station that carries it out.
#include <cstdint>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerRelationAgentDiscipline : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreCreerRelationAgentDiscipline)
public:
    explicit TOrdreCreerRelationAgentDiscipline(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of discipline Idents is owned by the order.
    TOrdreCreerRelationAgentDiscipline(uint32_t identAgent, TTableauIndices* identsDisciplines);
    ~TOrdreCreerRelationAgentDiscipline() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

class TOrdreSupprimerRelationAgentDiscipline : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerRelationAgentDiscipline)
public:
    explicit TOrdreSupprimerRelationAgentDiscipline(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerRelationAgentDiscipline(uint32_t identLien);
    TErreur* Executer() override;
};

class TOrdreSupprimerTabRelationAgentDiscipline : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTabRelationAgentDiscipline)
public:
    explicit TOrdreSupprimerTabRelationAgentDiscipline(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of link Idents is owned by the order.
    explicit TOrdreSupprimerTabRelationAgentDiscipline(TTableauIndices* idents);
    ~TOrdreSupprimerTabRelationAgentDiscipline() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

void InitialiserOrdresRelationAgentDiscipline();
void FinaliserOrdresRelationAgentDiscipline();

} // namespace tvl
