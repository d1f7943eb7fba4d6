/*
 * Declares one struct of replaceable callables and the shared instance that callers and fillers
 * both reach.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
struct NotesPourDonnees {
    std::function<bool(uint32_t eleve, uint32_t classe)> ANotes = [](uint32_t, uint32_t) { return false; };
    /* No initialiser: calling it before a fill throws std::bad_function_call. */
    std::function<uint32_t(uint32_t eleve)> NombreDevoirs;
    std::function<std::string()> Libelle = [] { return std::string(); };
    std::function<int()> Rang = [] { return -1; };
    std::function<bool()> Ouvert = [] { return true; };
};
extern NotesPourDonnees NotesDonnees;
