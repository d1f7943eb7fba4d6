#pragma once
// Small builders of option trees for the tests.
#include "print/options/Proprietes.h"

namespace tvl::test {

// Adds an empty sub-tree at chemin; the tree owns it.
inline TProprietes& AjouterArbre(TProprietes& t, const char* chemin) {
    auto* sous = new TProprietes();
    TValeur v;
    ConstruireValeurProprietes(sous, v);
    t.Ajouter(chemin, v);
    return *sous;
}

} // namespace tvl::test
