#pragma once
// The orders of the family links: creation, deletion of one or of an array. Each carries Idents,
// so that it can travel from a client to the station that carries it out.
#include <cstdint>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerRelationFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreCreerRelationFamille)
public:
    explicit TOrdreCreerRelationFamille(TVierge v) : TOrdreReseau(v) {}
    // Sub-family and element by record number; the new ident comes back in parameter 2.
    TOrdreCreerRelationFamille(uint32_t sousFamille, uint32_t element);
    TErreur* Executer() override;
};

class TOrdreSupprimerRelationFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerRelationFamille)
public:
    explicit TOrdreSupprimerRelationFamille(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerRelationFamille(uint32_t lien);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauRelationFamille : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauRelationFamille)
public:
    explicit TOrdreSupprimerTableauRelationFamille(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of link Idents is owned by the order.
    explicit TOrdreSupprimerTableauRelationFamille(TTableauIndices* idents);
    ~TOrdreSupprimerTableauRelationFamille() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

void InitialiserOrdresRelationFamille();

} // namespace tvl
