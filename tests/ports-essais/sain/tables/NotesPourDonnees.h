/*
 * Declares slots of several shapes (single, list, array, raw pointer) beside a plain flag, with
 * their shared instance.
 */
#pragma once
#include <array>
#include <functional>
#include <vector>
using TRappelNotes = std::function<void(unsigned)>;
struct NotesPourDonnees {
    std::function<bool(unsigned eleve)> ANotes = [](unsigned) { return false; };
    TRappelNotes Supprimer = [](unsigned) {};
    std::vector<std::function<void()>> Rafraichir;
    std::array<std::function<int()>, 2> Compter{};
    /* Null until filled, so it must be tested before a call. */
    unsigned (*Nombre)() = nullptr;
    bool Actif = false;
    void Vider() { Rafraichir.clear(); }
};
extern NotesPourDonnees NotesDonnees;
