#pragma once
// The orders of the staff details: the four address lines, the country and the authorised
// senders. Each carries the details record's Ident, so that it can travel from a client to the
// station that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"

namespace tvl {

#define TVL_ORDRE_ADRESSE_INFOSAGENT(Classe)                                  \
    class Classe : public TOrdreReseau {                                      \
        TVL_CLASSE(Classe)                                                    \
    public:                                                                   \
        explicit Classe(TVierge v) : TOrdreReseau(v) {}                       \
        Classe(uint32_t infos, const std::string& texte);                     \
        TErreur* Executer() override;                                         \
    };

TVL_ORDRE_ADRESSE_INFOSAGENT(TOrdreModifierAdresse1InfosAgent)
TVL_ORDRE_ADRESSE_INFOSAGENT(TOrdreModifierAdresse2InfosAgent)
TVL_ORDRE_ADRESSE_INFOSAGENT(TOrdreModifierAdresse3InfosAgent)
TVL_ORDRE_ADRESSE_INFOSAGENT(TOrdreModifierAdresse4InfosAgent)
#undef TVL_ORDRE_ADRESSE_INFOSAGENT

// Only ever recreated from a peer's stream.
class TOrdreModifierPaysInfosAgent : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierPaysInfosAgent)
public:
    explicit TOrdreModifierPaysInfosAgent(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;
};

class TOrdreModifierExpediteursAutorisesInfosAgent : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierExpediteursAutorisesInfosAgent)
public:
    explicit TOrdreModifierExpediteursAutorisesInfosAgent(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierExpediteursAutorisesInfosAgent(uint32_t infos, uint8_t valeur);
    TErreur* Executer() override;
};

void InitialiserOrdresInfosAgent();

} // namespace tvl
