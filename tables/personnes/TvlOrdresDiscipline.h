#pragma once
// The orders of the disciplines table. Each carries Idents, so that it can travel from a client to
// the station that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerDiscipline : public TOrdreReseau {
    TVL_CLASSE(TOrdreCreerDiscipline)
public:
    explicit TOrdreCreerDiscipline(TVierge v) : TOrdreReseau(v) {}
    TOrdreCreerDiscipline(const std::string& code, const std::string& libelle);
    // The new discipline's Ident, in the answer.
    uint32_t IdentDiscipline() { return GetCardinal(0); }
    TErreur* Executer() override;
};

class TOrdreModifierCodeDiscipline : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierCodeDiscipline)
public:
    explicit TOrdreModifierCodeDiscipline(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierCodeDiscipline(uint32_t identDiscipline, const std::string& code);
    TErreur* Executer() override;
};

class TOrdreModifierLibelleDiscipline : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierLibelleDiscipline)
public:
    explicit TOrdreModifierLibelleDiscipline(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierLibelleDiscipline(uint32_t identDiscipline, const std::string& libelle);
    TErreur* Executer() override;
};

class TOrdreSupprimerDiscipline : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerDiscipline)
public:
    explicit TOrdreSupprimerDiscipline(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerDiscipline(uint32_t identDiscipline);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauDiscipline : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauDiscipline)
public:
    explicit TOrdreSupprimerTableauDiscipline(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of Idents is owned by the order.
    explicit TOrdreSupprimerTableauDiscipline(TTableauIndices* idents);
    ~TOrdreSupprimerTableauDiscipline() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

void InitialiserOrdresDiscipline();
void FinaliserOrdresDiscipline();

} // namespace tvl
