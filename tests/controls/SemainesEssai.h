#pragma once
// Week sets written as ranges, and their text, for the tests of the week controls.
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/Domaine.h"

namespace tvl::essai {

inline TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> plages) {
    TypeDomaineHebdomadaire d{};
    for (auto [de, a] : plages)
        for (int w = de; w <= a; ++w) d.Ajouter(w);
    return d;
}

inline std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 55); }

} // namespace tvl::essai

// Inside tvl this namespace hides ::essai, which holds the other test helpers (the hooks' guard,
// the artefacts' folder): `essai::` reaches them through it as well.
namespace essai {}
namespace tvl::essai {
using namespace ::essai;
}
