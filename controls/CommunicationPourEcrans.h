#pragma once
// What the screens ask of communication (letters, their templates), installed by it.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct CommunicationPourEcrans {
    // The letters tab is active (the pupils list then lists nobody); unset, no.
    std::function<bool()> OngletCourriersActif = [] { return false; };
    // The text of a letter template's category; unset, its number.
    std::function<std::string(int32_t categorie)> TexteCategorieLettreType = [](int32_t n) { return std::to_string(n); };
    // The sending of text messages was interrupted by the user: the connection is cut; unset, nothing.
    std::function<void()> CouperConnexionSms = [] {};
};
extern CommunicationPourEcrans CommunicationEcrans;

} // namespace tvl
