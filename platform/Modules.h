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
    void Initialiser(std::initializer_list<ListeModules> couches);
    // Finalises the initialised modules, last first, telling each name first when asked. Safe to
    // call twice.
    void Finaliser(const std::function<void(const char* nom)>& avantChaque = {});

private:
    std::vector<const Module*> faits_;
};

// The process's own sequence.
void InitialiserModules(std::initializer_list<ListeModules> couches);
void FinaliserModules(const std::function<void(const char* nom)>& avantChaque = {});

} // namespace tvl
