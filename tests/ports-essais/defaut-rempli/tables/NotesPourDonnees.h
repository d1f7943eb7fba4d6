/*
 * Declares a struct of replaceable callables and its shared instance; NombreDevoirs alone starts
 * empty, the others with a default.
 */
#pragma once
#include <cstdint>
#include <functional>
struct NotesPourDonnees {
    std::function<bool(uint32_t eleve, uint32_t classe)> ANotes = [](uint32_t, uint32_t) { return false; };
    std::function<uint32_t(uint32_t eleve)> NombreDevoirs;
    std::function<void()> Rafraichir = [] {};
};
extern NotesPourDonnees NotesDonnees;
