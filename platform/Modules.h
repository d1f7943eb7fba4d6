#pragma once
// Ordered initialisation and finalisation of the program's modules. Each layer hands out its list
// (constant data, no static constructor); the program and the test main initialise the lists in
// layer order and finalise everything in reverse.
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace tvl {

struct Module {
    const char* nom;
    void (*initialiser)();
    void (*finaliser)();
};

using ListeModules = std::span<const Module>;

class SequenceModules {
public:
    // Initialises every module of every list, in order; a module already initialised is skipped.
    void Initialiser(std::initializer_list<ListeModules> couches) { Initialiser(std::span(couches.begin(), couches.size())); }
    void Initialiser(std::span<const ListeModules> couches);
    // Finalises the initialised modules, last first, telling each name first when asked. Safe to
    // call twice.
    void Finaliser(const std::function<void(const char* nom)>& avantChaque = {});

private:
    std::vector<const Module*> faits_;
};

// The process's own sequence.
void InitialiserModules(std::initializer_list<ListeModules> couches);
void InitialiserModules(std::span<const ListeModules> couches);
void FinaliserModules(const std::function<void(const char* nom)>& avantChaque = {});


// The module lists of every layer, lowest first, as each folder's CMakeLists.txt names its own: the
// build writes this routine into each executable, for the program up to the last layer and for each
// test executable up to its own layer.
std::vector<ListeModules> ModulesDesCouches();
inline void InitialiserModulesDesCouches() {
    const std::vector<ListeModules> couches = ModulesDesCouches();
    InitialiserModules(std::span<const ListeModules>(couches));
}

} // namespace tvl
