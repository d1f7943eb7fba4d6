#pragma once
// The orders of the sub-families: creation, new name, new family, deletion of one or of an array.
// Each carries Idents, so that it can travel from a client to the station that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerSousFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreCreerSousFamille)
public:
    explicit TOrdreCreerSousFamille(TVierge v) : TOrdreReseau(v) {}
    // The family by record number; the new ident comes back in parameter 2.
    TOrdreCreerSousFamille(uint32_t famille, const std::string& nom);
    TErreur* Executer() override;
};

class TOrdreModifierNomSousFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierNomSousFamille)
public:
    explicit TOrdreModifierNomSousFamille(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierNomSousFamille(uint32_t sousFamille, const std::string& nom);
    TErreur* Executer() override;
};

// Only ever recreated from a peer's stream.
class TOrdreModifierFamilleSousFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierFamilleSousFamille)
public:
    explicit TOrdreModifierFamilleSousFamille(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;
};

class TOrdreSupprimerSousFamille : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerSousFamille)
public:
    explicit TOrdreSupprimerSousFamille(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerSousFamille(uint32_t sousFamille);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauSousFamille : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauSousFamille)
public:
    explicit TOrdreSupprimerTableauSousFamille(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of sub-family Idents is owned by the order.
    explicit TOrdreSupprimerTableauSousFamille(TTableauIndices* idents);
    ~TOrdreSupprimerTableauSousFamille() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

void InitialiserOrdresSousFamille();

} // namespace tvl
