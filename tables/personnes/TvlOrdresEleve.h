#pragma once
// The orders of the pupils table: the first-aid certificate of one pupil or of several, and the
// midday or evening meal of several. Each carries Idents, so that it can travel from a client to the
// station that executes it.
#include <cstdint>
#include <vector>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreModifierTitulaireAFPSEleve : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierTitulaireAFPSEleve)
public:
    explicit TOrdreModifierTitulaireAFPSEleve(TVierge v) : TOrdreReseau(v) {}
    // The pupil by its record number.
    TOrdreModifierTitulaireAFPSEleve(uint32_t eleve, bool titulaire);
    TErreur* Executer() override;
};

// What the three orders over an array of pupil Idents share (the array is owned by the order); no
// class of its own: each order's parent is TOrdreReseauTavelin.
class TOrdreTableauEleves : public TOrdreReseauTavelin {
public:
    explicit TOrdreTableauEleves(TVierge v) : TOrdreReseauTavelin(v) {}
    ~TOrdreTableauEleves() override;

protected:
    explicit TOrdreTableauEleves(TTableauIndices* identsEleves) : possede_(identsEleves) {}
    // The parameters, set once the order's own class is known (from the final constructor).
    void Remplir(bool valeur);
    // The pupils still present, as record numbers in the array's order.
    std::vector<uint32_t> Eleves();

private:
    TTableauIndices* possede_ = nullptr;
};

class TOrdreModifierTitulaireAFPSTableauEleves : public TOrdreTableauEleves {
    TVL_CLASSE(TOrdreModifierTitulaireAFPSTableauEleves)
public:
    explicit TOrdreModifierTitulaireAFPSTableauEleves(TVierge v) : TOrdreTableauEleves(v) {}
    TOrdreModifierTitulaireAFPSTableauEleves(TTableauIndices* identsEleves, bool valeur) : TOrdreTableauEleves(identsEleves) { Remplir(valeur); }
    TErreur* Executer() override;
};

class TOrdreModifierRepasMidiTableauEleves : public TOrdreTableauEleves {
    TVL_CLASSE(TOrdreModifierRepasMidiTableauEleves)
public:
    explicit TOrdreModifierRepasMidiTableauEleves(TVierge v) : TOrdreTableauEleves(v) {}
    TOrdreModifierRepasMidiTableauEleves(TTableauIndices* identsEleves, bool valeur) : TOrdreTableauEleves(identsEleves) { Remplir(valeur); }
    TErreur* Executer() override;
};

class TOrdreModifierRepasSoirTableauEleves : public TOrdreTableauEleves {
    TVL_CLASSE(TOrdreModifierRepasSoirTableauEleves)
public:
    explicit TOrdreModifierRepasSoirTableauEleves(TVierge v) : TOrdreTableauEleves(v) {}
    TOrdreModifierRepasSoirTableauEleves(TTableauIndices* identsEleves, bool valeur) : TOrdreTableauEleves(identsEleves) { Remplir(valeur); }
    TErreur* Executer() override;
};


} // namespace tvl
