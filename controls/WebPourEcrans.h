#pragma once
// What the screens ask of the web publication (its information items and the families' answers),
// installed by the web folder from its own start. Unset: no item, no class or group linked, no answer.
#include <cstdint>
#include <functional>

namespace tvl {

// A family's answer to an information item, for a pupil.
struct ReponseInfoEleve {
    double Date = 0;       // the day it was given
    uint32_t Porte = 0;    // a field of the answer record carried for the answers screen
    uint64_t Choix = 0;    // bit n: choice n (0 to 55)
    uint8_t Drapeau = 0;
};

struct WebPourEcrans {
    // The kind of the current information item (1: a flat display of its answers).
    std::function<uint8_t()> GenreInfoCourante = [] { return uint8_t(0); };
    // The classes (the groups) linked to the current item, as record numbers, until the action
    // answers True.
    std::function<void(const std::function<bool(uint32_t classe)>& action)> InfoParcourirClasses =
        [](const std::function<bool(uint32_t)>&) {};
    std::function<void(const std::function<bool(uint32_t groupe)>& action)> InfoParcourirGroupes =
        [](const std::function<bool(uint32_t)>&) {};
    // The pupil's answer to the current item (pupil by record number); False when he gave none.
    std::function<bool(uint32_t eleve, ReponseInfoEleve& reponse)> ReponseEleve = [](uint32_t, ReponseInfoEleve&) {
        return false;
    };
};
extern WebPourEcrans WebEcrans;

} // namespace tvl
