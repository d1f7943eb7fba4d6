#pragma once
// The slots of every port of the built folders, as scripts/ports.py finds them in the headers, and
// the test that tells a slot still holding the default of its member initialiser.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace essai_ports {

struct FentePort {
    const char* port;         // the struct
    const char* instance;     // its extern instance
    const char* fente;        // the slot
    const char* fournisseur;  // the folder that must fill it ("" when the providers' file names none)
    const char* declarant;    // the folder whose header declares it
    bool (*parDefaut)();
};

// A slot is at its default when it holds the same callable as a default-made struct: both empty,
// or the same closure type (a lambda's type is its own), or the same function pointer.
template <class R, class... A>
bool ParDefaut(const std::function<R(A...)>& f, const std::function<R(A...)>& d) {
    if (!f || !d) return !f && !d;
    if (f.target_type() != d.target_type()) return false;
    using Pointeur = R (*)(A...);
    if (auto* pf = f.template target<Pointeur>()) return *pf == *d.template target<Pointeur>();
    return true;
}
template <class P>
bool ParDefaut(P* f, P* d) {
    return f == d;
}

const std::vector<FentePort>& FentesPorts();
const std::vector<std::string>& DossiersConstruits();
const std::vector<std::string>& PortsSansFournisseur();

} // namespace essai_ports
