#pragma once
// The orders of the classes table: the customised transcript of one class or of several, and the
// transcript template of a class. Each carries Idents, so that it can travel from a client to the
// station that executes it.
#include <cstdint>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreModifierRelevePersonnaliseClasse : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierRelevePersonnaliseClasse)
public:
    explicit TOrdreModifierRelevePersonnaliseClasse(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierRelevePersonnaliseClasse(uint32_t identClasse, bool personnalise);
    TErreur* Executer() override;
};

class TOrdreModifierRelevePersonnaliseTableauClasses : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierRelevePersonnaliseTableauClasses)
public:
    explicit TOrdreModifierRelevePersonnaliseTableauClasses(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of Idents is owned by the order.
    TOrdreModifierRelevePersonnaliseTableauClasses(TTableauIndices* identsClasses, bool personnalise);
    ~TOrdreModifierRelevePersonnaliseTableauClasses() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

class TOrdreModifierMaquetteReleveClasse : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierMaquetteReleveClasse)
public:
    explicit TOrdreModifierMaquetteReleveClasse(TVierge v) : TOrdreReseau(v) {}
    TOrdreModifierMaquetteReleveClasse(uint32_t identClasse, uint32_t identMaquette);
    TErreur* Executer() override;
};

} // namespace tvl
