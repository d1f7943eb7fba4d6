#pragma once
// The orders of the companies: the four address lines and the country. Each carries the
// company's Ident, so that it can travel from a client to the station that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"

namespace tvl {

#define TVL_ORDRE_ADRESSE_ENTREPRISE(Classe)                                  \
    class Classe : public TOrdreReseau {                                      \
        TVL_CLASSE(Classe)                                                    \
    public:                                                                   \
        explicit Classe(TVierge v) : TOrdreReseau(v) {}                       \
        Classe(uint32_t entreprise, const std::string& texte);                \
        TErreur* Executer() override;                                         \
    };

TVL_ORDRE_ADRESSE_ENTREPRISE(TOrdreModifierAdresse1Entreprise)
TVL_ORDRE_ADRESSE_ENTREPRISE(TOrdreModifierAdresse2Entreprise)
TVL_ORDRE_ADRESSE_ENTREPRISE(TOrdreModifierAdresse3Entreprise)
TVL_ORDRE_ADRESSE_ENTREPRISE(TOrdreModifierAdresse4Entreprise)
#undef TVL_ORDRE_ADRESSE_ENTREPRISE

// Only ever recreated from a peer's stream.
class TOrdreModifierPaysEntreprise : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierPaysEntreprise)
public:
    explicit TOrdreModifierPaysEntreprise(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;
};

} // namespace tvl
