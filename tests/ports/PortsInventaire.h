#pragma once
// The slots of every port of the built folders, as scripts/ports.py finds them in the headers, and
// the test that tells a slot still holding the default of its member initialiser.
#include <array>
#include <cstddef>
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
    const char* construite;   // with no install anywhere: the file defining a function of the slot's name
    bool (*parDefaut)();
};

// The figures of the inventory: ports, slots, slots without a member initialiser, loose hooks.
struct Decompte {
    int ports, fentes, sansDefaut, crochetsIsoles;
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
template <class R, class... A>
bool ParDefaut(R (*f)(A...), R (*d)(A...)) {
    return f == d;
}
// Arrays and vectors of functions: at their default while every element is.
template <class F, std::size_t N>
bool ParDefaut(const F (&f)[N], const F (&d)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (!ParDefaut(f[i], d[i])) return false;
    return true;
}
template <class F, std::size_t N>
bool ParDefaut(const std::array<F, N>& f, const std::array<F, N>& d) {
    for (std::size_t i = 0; i < N; ++i)
        if (!ParDefaut(f[i], d[i])) return false;
    return true;
}
template <class F>
bool ParDefaut(const std::vector<F>& f, const std::vector<F>& d) {
    if (f.size() != d.size()) return false;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (!ParDefaut(f[i], d[i])) return false;
    return true;
}

const std::vector<FentePort>& FentesPorts();
const std::vector<std::string>& DossiersConstruits();
// What the tree alone shows wrong: fills answering as the default, loose hooks, ports without a folder.
const std::vector<std::string>& EchecsStatiques();
const Decompte& DecompteStatique();

} // namespace essai_ports
