#pragma once
// The orders of the transcript templates: creation, new name, one order per option, deletion of
// one template or of an array. Each carries Idents, so that it can travel from a client to the
// station that carries it out.
#include <cstdint>
#include <string>

#include "recordstore/OrdresReseau.h"
#include "tables/notes/TvlMaquetteReleve.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerMaquetteReleve : public TOrdreReseau {
    TVL_CLASSE(TOrdreCreerMaquetteReleve)
public:
    explicit TOrdreCreerMaquetteReleve(TVierge v) : TOrdreReseau(v) {}
    // The new ident comes back in parameter 1.
    explicit TOrdreCreerMaquetteReleve(const std::string& nom);
    TErreur* Executer() override;
};

class TOrdreModifierLibelleMaquetteReleve : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierLibelleMaquetteReleve)
public:
    explicit TOrdreModifierLibelleMaquetteReleve(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierLibelleMaquetteReleve(uint32_t maquette, const std::string& nom);
    TErreur* Executer() override;
};

#define TVL_ORDRE_OPTION_MAQUETTE_RELEVE(Nom, Defaut)                    \
    class TOrdreModifier##Nom##MaquetteReleve : public TOrdreReseau {    \
        TVL_CLASSE(TOrdreModifier##Nom##MaquetteReleve)                  \
    public:                                                              \
        explicit TOrdreModifier##Nom##MaquetteReleve(TVierge v) : TOrdreReseau(v) {} \
        TOrdreModifier##Nom##MaquetteReleve(uint32_t maquette, bool valeur); \
        TErreur* Executer() override;                                    \
    };
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_ORDRE_OPTION_MAQUETTE_RELEVE)
#undef TVL_ORDRE_OPTION_MAQUETTE_RELEVE

class TOrdreSupprimerMaquetteReleve : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerMaquetteReleve)
public:
    explicit TOrdreSupprimerMaquetteReleve(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerMaquetteReleve(uint32_t maquette);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauMaquetteReleve : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauMaquetteReleve)
public:
    explicit TOrdreSupprimerTableauMaquetteReleve(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of template Idents is owned by the order.
    explicit TOrdreSupprimerTableauMaquetteReleve(TTableauIndices* idents);
    ~TOrdreSupprimerTableauMaquetteReleve() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

// The option order of option i (0 to 22, disk order) for the template; nullptr out of range.
TOrdreReseau* CreerOrdreOptionMaquetteReleve(uint32_t option, uint32_t maquette, bool valeur);

void InitialiserOrdresMaquetteReleve();

} // namespace tvl
